// The spreadsheet writing of the export commands, driven as the commands drive it (the
// save dialog answered by the test).
#include "editor/ExportSignalsDialog.h"
#include "editor/SoundingFormFixture.h"
#include "shell/DialogAnswers.h"
#include "shell/ExportWriting.h"
#include "support/XlsxDump.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QProgressBar>

namespace
{

using namespace sounding_form_test;
using xlsx_dump::Cell;

// The fixture keeps one export chooser for the window under test and collects two lists over a
// test: every file name handed to the show callback, and every path a save dialog proposed. Each
// test checks these lists after its call.
class ExportWorkbooksTest : public SoundingFormTest
{
  protected:
    // The chooser bound to the window's sounding with qc chosen and confirmed.
    void Bind(TSoundingForm &window)
    {
        Chooser.Initiate(window.fssounding(), &window.Settings, TExportSoundingForm::DefaultMax);
        Chooser.updateParameters(window.Settings);
        // Ticking qc gives the export a signal to write. Its heading "qc [MPa]" is what the first
        // test finds in cell C1 of the data sheet.
        Chooser.qcselect->setChecked(true);
        Chooser.SetExportBool(true);
    }

    // The save dialog's answer: a file name, or an empty one to cancel it; what it
    // proposed is noted.
    std::function<void(QDialog &)> SaveAs(const QString &answer)
    {
        // The lambda records the proposed path before it answers. That path is the dialog's folder
        // plus the text after the last '/' of its first selected file. An empty answer rejects the
        // dialog, which cancels the export.
        return [this, answer](QDialog &shown) {
            auto &dialog = static_cast<QFileDialog &>(shown);
            Proposed << dialog.directory().absolutePath() + "/" +
                            dialog.selectedFiles().value(0).section('/', -1);
            if (answer.isEmpty())
                dialog.reject();
            else
                ChooseInFileDialog(dialog, QFileInfo(answer).fileName());
        };
    }

    // Passes the chooser's current signal set and count, with the given depth interval, to the
    // same writer the commands use. With viewFileName true a save dialog asks for the name. The
    // result is the path written, or empty when the dialog was cancelled or the write failed.
    QString Workbook(TSoundingForm &window, int interval, const QString &file, bool viewFileName)
    {
        const TExportSoundingForm::TChoice choice = Chooser.Choice();
        return exportwriting::WriteWorkbook(nullptr, *window.fssounding(), choice.Signals, choice.Count,
                                            interval, file, viewFileName, Show);
    }

    TExportSoundingForm Chooser;
    QStringList Shown;
    QStringList Proposed;
    // The default answer reports the workbook as opened. A test can replace it to make opening
    // fail.
    exportwriting::TShowWorkbook Show = [this](const QString &fileName) {
        Shown << fileName;
        return true;
    };
};

TEST_F(ExportWorkbooksTest, WritesTheWorkbookUnderTheProposedName)
{
    TSoundingForm window;
    window.sounding(MakeSounding(InFolder("S1.GEF"), 1));
    Bind(window);
    const QString file = InFolder("S1.GEF.xlsx");
    EXPECT_EQ(Workbook(window, 5, file, false), file);
    EXPECT_EQ(Shown, QStringList{file});
    // The data sheet is named after the sounding's file name. With interval 5 the samples 0, 5, …,
    // 50 give 11 rows, and the heading row makes the 12 checked below.
    const QJsonObject book = xlsx_dump::Read(file);
    EXPECT_EQ(Cell(book, "Data S1.GEF", "C1")["v"].toString(), "qc [MPa]");
    // 51 samples, every fifth: indices 0 to 50.
    EXPECT_EQ(book["max_row"].toObject()["Data S1.GEF"].toInt(), 12);
}

// A workbook that no program could be started for stays written, and the user is
// told it could not be opened.
TEST_F(ExportWorkbooksTest, AWorkbookThatCannotBeOpenedIsToldOf)
{
    TSoundingForm window;
    window.sounding(MakeSounding(InFolder("S1.GEF"), 1));
    Bind(window);
    const QString file = InFolder("S1.GEF.xlsx");
    // Returning false makes the workbook count as written but not openable.
    Show = [this](const QString &fileName) {
        Shown << fileName;
        return false;
    };
    EXPECT_EQ(Workbook(window, 5, file, false), file);
    EXPECT_EQ(Shown, QStringList{file});
    // A non-empty file on disk shows the failed opening left the written workbook in place.
    EXPECT_TRUE(QFileInfo(file).size() > 0);
    EXPECT_EQ(State.texts(TScriptedMainWindow::MessageKind::Error),
              std::vector<QString>{file +
                                   " is written, but could not be opened: no program to show it could be "
                                   "started."});
}

// Nothing else runs while a workbook is written: the progress form must paint itself,
// or it stands empty until the export ends.
TEST_F(ExportWorkbooksTest, TheProgressFormPaintsWhileTheWorkbookIsWritten)
{
    TSoundingForm window;
    window.sounding(MakeSounding(InFolder("S1.GEF"), 200));
    Bind(window);
    // Counts the paint events that reach a progress bar whose top window is titled "Excel export".
    // Returning false lets every event pass on unchanged.
    struct TBarPaints : QObject {
        int count = 0;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            const auto *bar = qobject_cast<QProgressBar *>(watched);
            if (event->type() == QEvent::Paint && bar != nullptr &&
                bar->window()->windowTitle() == QLatin1String("Excel export"))
                ++count;
            return false;
        }
    } paints;
    // The filter is installed on the application, so it also sees widgets created during the
    // write. It is removed right after the write, so only paints made during the export are
    // counted.
    qApp->installEventFilter(&paints);
    const QString file = InFolder("S1.GEF.xlsx");
    EXPECT_EQ(Workbook(window, 1, file, false), file);
    qApp->removeEventFilter(&paints);
    EXPECT_GT(paints.count, 0);
}

TEST_F(ExportWorkbooksTest, TheSaveDialogNamesTheFileOrCancelsTheExport)
{
    TSoundingForm window;
    window.sounding(MakeSounding(InFolder("S1.GEF"), 1));
    Bind(window);
    const QString proposed = InFolder("S1.GEF.xlsx");
    {
        // The answers apply only inside this block, in order, to dialogs of class QFileDialog.
        // Here the first dialog is cancelled, so the call returns empty and no .xlsx file appears.
        DialogAnswers answers({SaveAs(QString())}, "QFileDialog");
        EXPECT_EQ(Workbook(window, 1, proposed, true), QString());
    }
    EXPECT_EQ(QDir(Folder.path()).entryList({"*.xlsx"}, QDir::Files), QStringList());

    {
        DialogAnswers answers({SaveAs(InFolder("other.xlsx"))}, "QFileDialog");
        // The returned path is the name chosen in the dialog, not the one passed in as proposed.
        EXPECT_EQ(Workbook(window, 1, proposed, true), InFolder("other.xlsx"));
    }
    // Both dialogs proposed the same name, the one passed as file, whatever answer followed.
    EXPECT_EQ(Proposed, QStringList({proposed, proposed}));
    EXPECT_EQ(QDir(Folder.path()).entryList({"*.xlsx"}, QDir::Files), QStringList{"other.xlsx"});
    // Only the workbook that was written reaches the show callback; the cancelled export shows
    // nothing.
    EXPECT_EQ(Shown, QStringList{InFolder("other.xlsx")});
}

TEST_F(ExportWorkbooksTest, AWorkbookThatCannotBeWrittenIsAnError)
{
    TSoundingForm window;
    window.sounding(MakeSounding(InFolder("S1.GEF"), 1));
    Bind(window);
    // The folder "missing" does not exist under the test folder, so the write fails without a
    // dialog. It reports one error and shows nothing.
    const QString file = InFolder("missing/S1.GEF.xlsx");
    EXPECT_EQ(Workbook(window, 1, file, false), QString());
    const auto errors = State.texts(TScriptedMainWindow::MessageKind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].startsWith("File could not be saved\n" + file)) << errors[0].toStdString();
    EXPECT_TRUE(Shown.isEmpty());
}

// A sounding of more scans than a sheet holds rows is refused at once, naming the
// limit, before the save dialog asks a name and before any workbook is built.
TEST_F(ExportWorkbooksTest, ASoundingASheetCannotHoldIsRefusedAtOnce)
{
    TCpt cpt;
    cpt.FileName = InFolder("S1.GEF");
    TSignal &qc = AddSignal(cpt, TSignalIdent::qc, "qc [MPa]", fi4_3);
    // This gives 1,100,000 qc samples. At interval 1 they need 1,100,000 rows plus a heading,
    // which is 1,100,001 against the 1,048,576 rows an xlsx worksheet allows.
    for (int i = 0; i < 1100000; ++i)
        qc.AddSignalValueGef(5, 0.02 * i, 0.02 * i);
    const QString file = InFolder("S1.GEF.xlsx");
    {
        // Every dialog is closed as a failure of the test.
        DialogAnswers unasked({}, "QFileDialog");
        EXPECT_EQ(exportwriting::WriteWorkbook(nullptr, cpt, TSignalSet().set(TSignalIdent::qc), 1, 1, file,
                                               true, Show),
                  QString());
    }
    const auto errors = State.texts(TScriptedMainWindow::MessageKind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0],
              "File could not be saved\n" + file +
                  "\nThe data sheet would take 1100001 rows, a heading row and one row per exported "
                  "sample, and a worksheet holds at most 1048576 rows. Export the sounding with a "
                  "larger depth interval.");
    EXPECT_TRUE(Shown.isEmpty());
    EXPECT_EQ(QDir(Folder.path()).entryList({"*.xlsx"}, QDir::Files), QStringList());
}

TEST_F(ExportWorkbooksTest, OneWorkbookPerDissipationTest)
{
    TSoundingForm window;
    window.sounding(MakeSounding(InFolder("S1.GEF"), 1));
    // Each of the two dissipation tests, D1.GEF and D2.GEF, gets two readings, so each has a data
    // sheet of its own.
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
    DialogAnswers answers({SaveAs(InFolder("D1.GEF.xlsx")), SaveAs(QString())}, "QFileDialog");
    EXPECT_EQ(exportwriting::WriteDissipationWorkbooks(nullptr, *window.fssounding(), window,
                                                       Chooser.PubNumber(), Show),
              QStringList{InFolder("D1.GEF.xlsx")});
    EXPECT_EQ(Proposed, QStringList({InFolder("D1.GEF.xlsx"), InFolder("D2.GEF.xlsx")}));
    EXPECT_EQ(Shown, QStringList{InFolder("D1.GEF.xlsx")});

    const QJsonObject book = xlsx_dump::Read(InFolder("D1.GEF.xlsx"));
    const QString h = QStringLiteral("Header D1.GEF");
    // Rows 17 and 18 of the header sheet carry the test's file name and its test number.
    EXPECT_EQ(Cell(book, h, "A17")["v"].toString(), "Dissipation test file");
    EXPECT_EQ(Cell(book, h, "B17")["v"].toString(), "D1.GEF");
    EXPECT_EQ(Cell(book, h, "A18")["v"].toString(), "Dissipation  test number");
    EXPECT_EQ(Cell(book, "Data D1.GEF", "A1")["v"].toString(), "Time [sec]");
    // Row 1 is the heading, so row 3 is the second reading, and its third column holds the 6 given
    // to the second addValue.
    EXPECT_EQ(Cell(book, "Data D1.GEF", "C3")["v"].toDouble(), 6.0);
    EXPECT_FALSE(QFile::exists(InFolder("D2.GEF.xlsx")));
}

// With no dissipation test in the window, no save dialog is opened, so nothing is proposed and no
// file is written.
TEST_F(ExportWorkbooksTest, AWindowWithoutTestsWritesNothing)
{
    TSoundingForm window;
    window.sounding(MakeSounding(InFolder("S1.GEF"), 1));
    Bind(window);
    EXPECT_TRUE(exportwriting::WriteDissipationWorkbooks(nullptr, *window.fssounding(), window,
                                                         Chooser.PubNumber(), Show)
                    .isEmpty());
    EXPECT_TRUE(Proposed.isEmpty());
    EXPECT_EQ(QDir(Folder.path()).entryList({"*.xlsx"}, QDir::Files), QStringList());
}

} // namespace
