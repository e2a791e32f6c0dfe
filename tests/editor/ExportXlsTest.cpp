// The spreadsheet writers of the export chooser, driven as the export commands drive
// them (save dialog answered by the test), and the signal choice of the spreadsheet
// import.
#include "SoundingFormFixture.h"
#include "shell/DialogAnswers.h"

#include "editor/ExportSignalsDialog.h"
#include "editor/SpreadsheetSignalsDialog.h"
#include "support/XlsxDump.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace
{

using namespace sounding_form_test;
using xlsx_dump::Cell;

class ExportXlsTest : public SoundingFormTest
{
  protected:
    void SetUp() override
    {
        SoundingFormTest::SetUp();
        Export.ShowWorkbook = [this](const QString &fileName) { Shown << fileName; };
    }

    // The chooser bound to the window's sounding with qc chosen and confirmed.
    void Bind(TSoundingForm &window)
    {
        Export.Initiate(window.fssounding(), &window.Settings, TExportSoundingForm::DefaultMax);
        Export.updateParameters(window.Settings);
        Export.qcselect->setChecked(true);
        Export.SetExportBool(true);
    }

    // Answers the next save dialog with a file name (or cancels it with an empty one),
    // noting what it proposed.
    void AnswerSaveDialog(const QString &answer)
    {
        QTimer::singleShot(0, &Export, [this, answer] {
            QFileDialog *dialog = Export.ExcelSaveDialog;
            Proposed << dialog->directory().absolutePath() + "/" +
                            dialog->selectedFiles().value(0).section('/', -1);
            if (answer.isEmpty()) {
                dialog->reject();
            } else {
                ChooseInFileDialog(*dialog, QFileInfo(answer).fileName());
            }
        });
    }

    TExportSoundingForm Export;
    QStringList Shown;
    QStringList Proposed;
};

TEST_F(ExportXlsTest, WritesTheWorkbookUnderTheProposedName)
{
    TSoundingForm window;
    window.sounding(MakeSounding(InFolder("S1.GEF"), 1));
    Bind(window);
    const QString file = InFolder("S1.GEF.xlsx");
    EXPECT_TRUE(Export.exportXls(5, file, false));
    EXPECT_EQ(Shown, QStringList{file});
    const QJsonObject book = xlsx_dump::Read(file);
    EXPECT_EQ(Cell(book, "Data S1.GEF", "C1")["v"].toString(), "qc [MPa]");
    // 51 samples, every fifth: indices 0 to 50.
    EXPECT_EQ(book["max_row"].toObject()["Data S1.GEF"].toInt(), 12);
}

TEST_F(ExportXlsTest, NothingWithoutOkInTheChooser)
{
    TSoundingForm window;
    window.sounding(MakeSounding(InFolder("S1.GEF"), 1));
    Bind(window);
    Export.SetExportBool(false);
    EXPECT_FALSE(Export.exportXls(1, InFolder("S1.GEF.xlsx"), true));
    EXPECT_FALSE(QFile::exists(InFolder("S1.GEF.xlsx")));
    EXPECT_TRUE(Shown.isEmpty());
}

TEST_F(ExportXlsTest, TheSaveDialogNamesTheFileOrCancelsTheExport)
{
    TSoundingForm window;
    window.sounding(MakeSounding(InFolder("S1.GEF"), 1));
    Bind(window);
    const QString proposed = InFolder("S1.GEF.xlsx");

    AnswerSaveDialog(QString());
    EXPECT_FALSE(Export.exportXls(1, proposed, true));
    EXPECT_EQ(QDir(Folder.path()).entryList({"*.xlsx"}, QDir::Files), QStringList());

    AnswerSaveDialog(InFolder("other.xlsx"));
    EXPECT_TRUE(Export.exportXls(1, proposed, true));
    EXPECT_EQ(Proposed, QStringList({proposed, proposed}));
    EXPECT_EQ(QDir(Folder.path()).entryList({"*.xlsx"}, QDir::Files), QStringList{"other.xlsx"});
    EXPECT_EQ(Shown, QStringList{InFolder("other.xlsx")});
}

TEST_F(ExportXlsTest, AWorkbookThatCannotBeWrittenIsAnError)
{
    TSoundingForm window;
    window.sounding(MakeSounding(InFolder("S1.GEF"), 1));
    Bind(window);
    EXPECT_FALSE(Export.exportXls(1, InFolder("missing/S1.GEF.xlsx"), false));
    ASSERT_EQ(State.texts(TScriptedMainWindow::MessageKind::Error).size(), 1u);
    EXPECT_TRUE(Shown.isEmpty());
}

TEST_F(ExportXlsTest, OneWorkbookPerDissipationTest)
{
    TSoundingForm window;
    window.sounding(MakeSounding(InFolder("S1.GEF"), 1));
    for (const char *name : {"D1.GEF", "D2.GEF"}) {
        auto test = std::make_unique<TDissipation>(window.fssounding());
        test->DFileName = InFolder(name);
        test->TestNumber = QStringLiteral("1");
        test->Depth = 0.5;
        test->addValue(0, 0.1, 5);
        test->addValue(1, 0.2, 6);
        window.sounding(std::move(test));
    }
    Bind(window);

    // The second test's dialog is cancelled: that test alone is skipped.
    AnswerSaveDialog(InFolder("D1.GEF.xlsx"));
    QTimer::singleShot(50, &Export, [this] { AnswerSaveDialog(QString()); });
    EXPECT_EQ(Export.PPDexportXls(&window), 1);
    EXPECT_EQ(Proposed, QStringList({InFolder("D1.GEF.xlsx"), InFolder("D2.GEF.xlsx")}));
    EXPECT_EQ(Shown, QStringList{InFolder("D1.GEF.xlsx")});

    const QJsonObject book = xlsx_dump::Read(InFolder("D1.GEF.xlsx"));
    const QString h = QStringLiteral("Header D1.GEF");
    EXPECT_EQ(Cell(book, h, "A17")["v"].toString(), "Dissipation test file");
    EXPECT_EQ(Cell(book, h, "B17")["v"].toString(), "D1.GEF");
    EXPECT_EQ(Cell(book, h, "A18")["v"].toString(), "Dissipation  test number");
    EXPECT_EQ(Cell(book, "Data D1.GEF", "A1")["v"].toString(), "Time [sec]");
    EXPECT_EQ(Cell(book, "Data D1.GEF", "C3")["v"].toDouble(), 6.0);
    EXPECT_FALSE(QFile::exists(InFolder("D2.GEF.xlsx")));
}

TEST_F(ExportXlsTest, AWindowWithoutTestsWritesNothing)
{
    TSoundingForm window;
    window.sounding(MakeSounding(InFolder("S1.GEF"), 1));
    Bind(window);
    EXPECT_EQ(Export.PPDexportXls(&window), 0);
    EXPECT_TRUE(Proposed.isEmpty());
    EXPECT_EQ(QDir(Folder.path()).entryList({"*.xlsx"}, QDir::Files), QStringList());
}

TEST(SignalSelect, OkTakesTheBoxesTheCloseBoxNothing)
{
    TSignalSelect form;
    EXPECT_EQ(form.windowTitle(), "SignalSelect");
    EXPECT_EQ(form.SelectLabel->text(), "Select Signals");
    EXPECT_TRUE(form.SelectLabel->font().bold());
    EXPECT_EQ(form.irescheck->text(), "I res");
    EXPECT_EQ(form.Button1->text(), "Ok");
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    // Nothing is set before "Ok".
    EXPECT_FALSE(form.qcbool());
    EXPECT_EQ(form.GetSignalCount(), 0);

    QTimer::singleShot(0, &form, [&form] { form.close(); });
    EXPECT_EQ(form.exec(), QDialog::Rejected);
    EXPECT_EQ(form.GetSignalCount(), 0);

    QTimer::singleShot(0, &form, [&form] { form.Button1->click(); });
    EXPECT_EQ(form.exec(), QDialog::Accepted);
    EXPECT_TRUE(form.qcbool());
    EXPECT_TRUE(form.qstbool());
    EXPECT_FALSE(form.fsbool() || form.ubool() || form.iresbool() || form.qt_abool());
    EXPECT_EQ(form.GetSignalCount(), 2);

    form.fscheck->setChecked(true);
    form.QtCheck->setChecked(true);
    form.QstCheck->setChecked(false);
    QTimer::singleShot(0, &form, [&form] { form.Button1->click(); });
    form.exec();
    EXPECT_TRUE(form.fsbool() && form.qt_abool() && form.qcbool());
    EXPECT_FALSE(form.qstbool());
    EXPECT_EQ(form.GetSignalCount(), 3);
}

} // namespace
