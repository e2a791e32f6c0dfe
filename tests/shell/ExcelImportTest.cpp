// "Importing from Excel ": finding the data rows and reading the chosen columns, on
// sheets built in memory, and the whole command on workbooks written here, with its
// three dialogs answered by the test.
#include "DialogAnswers.h"
#include "ShellFixture.h"

#include "editor/SpreadsheetSignalsDialog.h"
#include "editor/formsounding.h"
#include "exchange/XlsxExport.h"
#include "gefio/gefimport.h"
#include "model/sounding.h"
#include "shell/ExcelImport.h"
#include "support/MainRoad.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QMdiArea>
#include <QPushButton>
#include <functional>
#include <locale.h>
#include <xlsxwriter.h>

namespace
{

using namespace excelimport;
using xlsx::TXlsxCell;

TXlsxCell Num(double value)
{
    TXlsxCell c;
    c.Kind = TXlsxCell::Number;
    c.NumberValue = value;
    return c;
}

TXlsxCell Txt(const QString &text)
{
    TXlsxCell c;
    c.Kind = TXlsxCell::Text;
    c.TextValue = text;
    return c;
}

// Column A: "Depth", "[m]", then depths 0.02, 0.04, ... from row `first`, `rows` of
// them; column B qc = 1 + depth, column C fs = depth / 10.
xlsx::TXlsxSheet DepthSheet(int first, int rows)
{
    xlsx::TXlsxSheet sheet;
    sheet.SetCell(1, 1, Txt("Depth"));
    sheet.SetCell(2, 1, Txt("[m]"));
    for (int i = 0; i < rows; ++i) {
        const double depth = 0.02 * (i + 1);
        sheet.SetCell(first + i, 1, Num(depth));
        sheet.SetCell(first + i, 2, Num(1 + depth));
        sheet.SetCell(first + i, 3, Num(depth / 10));
    }
    return sheet;
}

class ExcelSheetTest : public ShellTest
{
  protected:
    std::unique_ptr<TMainWindow> Main = MakeWindow();
};

TEST_F(ExcelSheetTest, FirstAndLastDataRows)
{
    struct Case {
        int first, rows;
        int foundFirst, foundLast;
    };
    for (const Case &c : {Case{3, 5, 3, 7}, Case{10, 2, 10, 11}, Case{11, 2, 0, 0}, Case{1, 1, 1, 1}}) {
        xlsx::TXlsxSheet sheet = DepthSheet(c.first, c.rows);
        if (c.first <= 2)
            sheet.SetCell(1, 1, Num(0.02));
        EXPECT_EQ(FirstDataRow(sheet), c.foundFirst) << c.first;
        if (c.foundFirst) {
            EXPECT_EQ(LastDataRow(sheet, c.foundFirst), c.foundLast) << c.first;
        }
    }
    // Column A ends at a zero, a negative depth, a text that is no number or an error.
    for (const TXlsxCell &end : {Num(0), Num(-0.1), Txt("end"), TXlsxCell{TXlsxCell::Error, 0, "#N/A"}}) {
        xlsx::TXlsxSheet sheet = DepthSheet(3, 5);
        sheet.SetCell(5, 1, end);
        EXPECT_EQ(LastDataRow(sheet, 3), 4) << end.ValueText().toStdString();
    }
    // A text that reads as a number counts as one, in rows 1 to 10 and below.
    xlsx::TXlsxSheet sheet = DepthSheet(4, 3);
    sheet.SetCell(3, 1, Txt("0.5"));
    sheet.SetCell(7, 1, Txt(" 0.08"));
    EXPECT_EQ(FirstDataRow(sheet), 3);
    EXPECT_EQ(LastDataRow(sheet, 3), 7);
}

TEST_F(ExcelSheetTest, ChosenColumnsBecomeSignals)
{
    const xlsx::TXlsxSheet sheet = DepthSheet(3, 5);
    TCpt cpt;
    TGefImport reader(QString(), &cpt);
    TExcelSignals chosen;
    chosen.qc = true;
    chosen.qst = true;
    int steps = 0;
    ReadSignals(sheet, 3, 7, chosen, reader, cpt, [&steps] { ++steps; });
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(cpt.DepthInterval_cm, 2);
    const TSignal *qc = cpt.getSignal(TSignalIdent::qc);
    const TSignal *qst = cpt.getSignal(TSignalIdent::Qst);
    ASSERT_TRUE(qc && qst);
    EXPECT_FALSE(cpt.getSignal(TSignalIdent::fs));
    ASSERT_EQ(qc->ValueList.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(qc->ValueList[i].Depth, 0.02 * double(i + 1));
        EXPECT_EQ(qc->ValueList[i].Length, 0.02 * double(i + 1));
        EXPECT_EQ(qc->ValueList[i].Value, 1 + 0.02 * double(i + 1));
        // Qst takes the second column, C.
        EXPECT_EQ(qst->ValueList[i].Value, 0.02 * double(i + 1) / 10);
    }
}

TEST_F(ExcelSheetTest, EmptyCellsAreZeroTextsThatAreNoNumberFail)
{
    xlsx::TXlsxSheet sheet = DepthSheet(3, 3);
    sheet.SetCell(4, 2, TXlsxCell());
    sheet.SetCell(5, 2, Txt("2.5"));
    TExcelSignals qcOnly;
    qcOnly.qc = true;
    TCpt cpt;
    TGefImport reader(QString(), &cpt);
    ReadSignals(sheet, 3, 5, qcOnly, reader, cpt);
    const TSignal *qc = cpt.getSignal(TSignalIdent::qc);
    ASSERT_TRUE(qc);
    EXPECT_EQ(qc->ValueList[1].Value, 0.0);
    EXPECT_EQ(qc->ValueList[2].Value, 2.5);

    sheet.SetCell(5, 2, Txt("n/a"));
    TCpt other;
    TGefImport otherReader(QString(), &other);
    try {
        ReadSignals(sheet, 3, 5, qcOnly, otherReader, other);
        FAIL() << "a text in a data cell was read";
    } catch (const EExcelImportError &e) {
        EXPECT_STREQ(e.what(), "Cell B5 holds no number: n/a");
    }
}

TEST_F(ExcelSheetTest, OneDataRowKeepsTheDefaultInterval)
{
    const xlsx::TXlsxSheet sheet = DepthSheet(3, 1);
    TCpt cpt;
    const double defaultInterval = cpt.DepthInterval_cm;
    TGefImport reader(QString(), &cpt);
    TExcelSignals qcOnly;
    qcOnly.qc = true;
    ReadSignals(sheet, 3, 3, qcOnly, reader, cpt);
    EXPECT_EQ(cpt.DepthInterval_cm, defaultInterval);
}

// The data sheet of the program's own export: Length, Depth and the signals' captions
// in row 1; fs without a sample at the first length; data from row 2, the first length 0.
xlsx::TXlsxSheet ExportedSheet()
{
    xlsx::TXlsxSheet sheet;
    sheet.SetCell(1, 1, Txt("Length [m]"));
    sheet.SetCell(1, 2, Txt("Depth [m]"));
    sheet.SetCell(1, 3, Txt("Cone resistance in MPa (qc)"));
    sheet.SetCell(1, 4, Txt("Friction ratio (Rf) in %"));
    sheet.SetCell(1, 5, Txt("Sleeve friction (fs) in MPa"));
    for (int i = 0; i < 4; ++i) {
        sheet.SetCell(2 + i, 1, Num(0.02 * i));
        sheet.SetCell(2 + i, 2, Num(0.02 * i - 0.001));
        sheet.SetCell(2 + i, 3, Num(1 + i));
        sheet.SetCell(2 + i, 4, Num(0.5));
        if (i > 0)
            sheet.SetCell(2 + i, 5, Num(0.01 * i));
    }
    return sheet;
}

TEST_F(ExcelSheetTest, TheOwnExportIsReadByItsHeadings)
{
    TExcelSignals chosen;
    chosen.qc = true;
    chosen.fs = true;
    TSheetColumns columns;
    QString reason;
    ASSERT_TRUE(FindColumns(ExportedSheet(), chosen, columns, reason)) << reason.toStdString();
    EXPECT_TRUE(columns.Headed);
    EXPECT_EQ(columns.LengthColumn, 1);
    EXPECT_EQ(columns.DepthColumn, 2);
    EXPECT_EQ(columns.FirstRow, 2);
    EXPECT_EQ(columns.LastRow, 5);
    EXPECT_EQ(columns.SignalColumn[0], 3);
    EXPECT_EQ(columns.SignalColumn[1], 5);

    TCpt cpt;
    TGefImport reader(QString(), &cpt);
    ReadColumns(ExportedSheet(), columns, reader, cpt);
    const TSignal *qc = cpt.getSignal(TSignalIdent::qc);
    const TSignal *fs = cpt.getSignal(TSignalIdent::fs);
    ASSERT_TRUE(qc && fs);
    ASSERT_EQ(qc->ValueList.size(), 4u);
    EXPECT_EQ(qc->ValueList[0].Length, 0.0);
    EXPECT_EQ(qc->ValueList[1].Depth, 0.019);
    EXPECT_EQ(qc->ValueList[3].Value, 4.0);
    // No sample where the sheet has no cell.
    ASSERT_EQ(fs->ValueList.size(), 3u);
    EXPECT_EQ(fs->ValueList[0].Length, 0.02);
    EXPECT_EQ(fs->ValueList[0].Value, 0.01);
}

TEST_F(ExcelSheetTest, HeadingsThatDoNotPlaceTheColumnsAreRefused)
{
    struct Case {
        const char *what;
        std::vector<std::pair<int, const char *>> headings;
        const char *reason;
    };
    const Case cases[] = {
        {"no length or depth", {{1, "Sondering"}, {2, "qc"}}, "none of them is Length or Depth"},
        {"no fs", {{1, "Depth"}, {2, "qc"}, {3, "Wrijving"}}, "none of them names fs"},
        {"depth and qc only named in another language",
         {{1, "Diepte"}, {2, "Conus"}, {3, "Wrijving"}},
         "none of them names qc, fs"},
    };
    for (const Case &c : cases) {
        xlsx::TXlsxSheet sheet;
        for (const auto &[column, text] : c.headings)
            sheet.SetCell(1, column, Txt(text));
        for (int row = 2; row <= 4; ++row)
            for (int column = 1; column <= 3; ++column)
                sheet.SetCell(row, column, Num(0.02 * row + column));
        TExcelSignals chosen;
        chosen.qc = true;
        chosen.fs = true;
        TSheetColumns columns;
        QString reason;
        EXPECT_FALSE(FindColumns(sheet, chosen, columns, reason)) << c.what;
        EXPECT_TRUE(reason.contains(QLatin1String(c.reason))) << c.what << ": " << reason.toStdString();
        EXPECT_TRUE(reason.contains("Length [m], Depth [m]")) << c.what;
    }
    // Titles and units in column A alone head a sheet without headings.
    TSheetColumns columns;
    QString reason;
    TExcelSignals qcOnly;
    qcOnly.qc = true;
    ASSERT_TRUE(FindColumns(DepthSheet(3, 2), qcOnly, columns, reason));
    EXPECT_FALSE(columns.Headed);
    EXPECT_EQ(columns.FirstRow, 3);
    EXPECT_EQ(columns.SignalColumn[0], 2);
}

TEST(ExcelImportName, ProposedNameWithoutLeadingZeros)
{
    EXPECT_EQ(ProposedFileName("/data/book.xlsx", rtl::EncodeDate(2024, 3, 5) + rtl::EncodeTime(7, 8, 9, 0)),
              "/data/ExcelCPT 2024-3-5 7h8m9s.GEF");
}

// ---------------------------------------------------------------- the command

// libxlsxwriter writes numbers with printf, so the workbooks are written under the "C"
// numeric rules on this thread (the tests also run under a comma locale).
class CNumbers
{
  public:
    CNumbers() : FC(newlocale(LC_NUMERIC_MASK, "C", duplocale(LC_GLOBAL_LOCALE))), FOld(uselocale(FC)) {}
    ~CNumbers()
    {
        uselocale(FOld);
        freelocale(FC);
    }

  private:
    locale_t FC;
    locale_t FOld;
};

class ExcelImportTest : public ShellTest
{
  protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(FDir.isValid());
        Main = MakeWindow();
        rtl::setClockForTests(rtl::EncodeDate(2024, 3, 5) + rtl::EncodeTime(7, 8, 9, 0));
    }
    void TearDown() override
    {
        rtl::resetClockForTests();
        ShellTest::TearDown();
    }

    QString Path(const QString &name) const { return FDir.filePath(name); }

    // A workbook whose first sheet is filled by `fill`; its strings are shared strings.
    QString Workbook(const QString &name, const std::function<void(lxw_worksheet *)> &fill)
    {
        const CNumbers c;
        const QString path = Path(name);
        lxw_workbook *book = workbook_new(QFile::encodeName(path).constData());
        fill(workbook_add_worksheet(book, "Sheet1"));
        // A second sheet that must not be read.
        worksheet_write_number(workbook_add_worksheet(book, "Sheet2"), 2, 0, 99, nullptr);
        EXPECT_EQ(workbook_close(book), LXW_NO_ERROR);
        return path;
    }

    // Depth, "[m]", 0.02 to 0.10 with qc and fs; the last depth a formula with its value.
    QString DepthWorkbook(const QString &name)
    {
        return Workbook(name, [](lxw_worksheet *s) {
            worksheet_write_string(s, 0, 0, "Depth", nullptr);
            worksheet_write_string(s, 1, 0, "[m]", nullptr);
            for (int i = 0; i < 5; ++i) {
                const double depth = 0.02 * (i + 1);
                if (i < 4)
                    worksheet_write_number(s, 2 + i, 0, depth, nullptr);
                else
                    worksheet_write_formula_num(s, 2 + i, 0, "=A6+0.02", nullptr, depth);
                worksheet_write_number(s, 2 + i, 1, 1 + depth, nullptr);
                worksheet_write_number(s, 2 + i, 2, depth / 10, nullptr);
            }
        });
    }

    // Runs the command, answering the workbook, the sounding's name (as proposed) and
    // the signal choice (qc, fs; or closed without "Ok").
    void Import(const QString &workbook, bool chooseOk = true, bool withFs = true)
    {
        DialogAnswers answers({ChooseFile(workbook),
                               [this](QDialog &d) {
                                   ProposedName = static_cast<QFileDialog &>(d).selectedFiles().value(0);
                                   QMetaObject::invokeMethod(&d, "accept");
                               },
                               [chooseOk, withFs](QDialog &d) {
                                   auto &select = static_cast<TSignalSelect &>(d);
                                   EXPECT_EQ(SignalSelect, &select);
                                   select.fscheck->setChecked(withFs);
                                   select.QstCheck->setChecked(false);
                                   if (chooseOk)
                                       select.Button1->click();
                                   else
                                       select.close();
                               }});
        Import2Click(*Main);
        EXPECT_EQ(SignalSelect, nullptr);
    }

    QList<TSoundingForm *> Windows() const
    {
        QList<TSoundingForm *> forms;
        for (QMdiSubWindow *w : Main->MdiArea->subWindowList())
            if (auto *f = qobject_cast<TSoundingForm *>(w))
                forms << f;
        return forms;
    }

    std::unique_ptr<TMainWindow> Main;
    QTemporaryDir FDir;
    QString ProposedName;
};

TEST_F(ExcelImportTest, ANewWindowWithTheChosenSignals)
{
    Import(DepthWorkbook("book.xlsx"));
    EXPECT_EQ(ProposedName, Path("ExcelCPT 2024-3-5 7h8m9s.GEF"));
    ASSERT_EQ(Windows().size(), 1);
    TSoundingForm *form = Windows().front();
    const TCpt *cpt = form->fssounding();
    ASSERT_TRUE(cpt);
    EXPECT_EQ(cpt->FileName, ProposedName);
    EXPECT_EQ(form->windowTitle(), ProposedName);
    EXPECT_EQ(cpt->DepthInterval_cm, 2);
    const TSignal *qc = cpt->getSignal(TSignalIdent::qc);
    const TSignal *fs = cpt->getSignal(TSignalIdent::fs);
    ASSERT_TRUE(qc && fs);
    ASSERT_EQ(qc->ValueList.size(), 5u);
    ASSERT_EQ(fs->ValueList.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const double depth = 0.02 * double(i + 1);
        EXPECT_DOUBLE_EQ(qc->ValueList[i].Depth, depth);
        EXPECT_DOUBLE_EQ(qc->ValueList[i].Value, 1 + depth);
        EXPECT_DOUBLE_EQ(fs->ValueList[i].Value, depth / 10);
    }
    EXPECT_TRUE(Messages.Messages().empty());
    EXPECT_FALSE(QFile::exists(ProposedName));
}

TEST_F(ExcelImportTest, OnlyQcChosenIgnoresColumnC)
{
    Import(DepthWorkbook("book.xlsx"), true, false);
    ASSERT_EQ(Windows().size(), 1);
    const TCpt *cpt = Windows().front()->fssounding();
    EXPECT_TRUE(cpt->getSignal(TSignalIdent::qc));
    EXPECT_FALSE(cpt->getSignal(TSignalIdent::fs));
}

TEST_F(ExcelImportTest, ATextInADataCellIsAnErrorAndLeavesNoWindow)
{
    const QString book = Workbook("text.xlsx", [](lxw_worksheet *s) {
        worksheet_write_number(s, 0, 0, 0.02, nullptr);
        worksheet_write_number(s, 1, 0, 0.04, nullptr);
        worksheet_write_number(s, 0, 1, 1.5, nullptr);
        worksheet_write_string(s, 1, 1, "broken", nullptr);
    });
    Import(book);
    EXPECT_TRUE(Windows().isEmpty());
    ASSERT_EQ(Messages.Messages().size(), 1u);
    const QString text = Messages.Messages().front().Text;
    EXPECT_EQ(Messages.Messages().front().Type, msg::mtError);
    EXPECT_TRUE(text.contains(book)) << text.toStdString();
    EXPECT_TRUE(text.contains("Cell B2 holds no number: broken")) << text.toStdString();
}

TEST_F(ExcelImportTest, AnOldBinaryWorkbookIsRefusedWithAMessage)
{
    const QString book = Path("old.xls");
    QFile file(book);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(1024, '\0'));
    file.close();
    Import(book);
    EXPECT_TRUE(Windows().isEmpty());
    ASSERT_EQ(Messages.Messages().size(), 1u);
    EXPECT_TRUE(Messages.Messages().front().Text.contains(".xls"))
        << Messages.Messages().front().Text.toStdString();
}

TEST_F(ExcelImportTest, TheSignalChoiceClosedWithoutOkEndsTheCommand)
{
    Import(DepthWorkbook("book.xlsx"), false);
    EXPECT_TRUE(Windows().isEmpty());
    EXPECT_TRUE(Messages.Messages().empty());
}

TEST_F(ExcelImportTest, NoDataInTheFirstTenRowsEndsQuietly)
{
    const QString book = Workbook("late.xlsx", [](lxw_worksheet *s) {
        worksheet_write_string(s, 0, 0, "Depth", nullptr);
        worksheet_write_number(s, 10, 0, 0.02, nullptr);
        worksheet_write_number(s, 10, 1, 1.5, nullptr);
    });
    Import(book);
    EXPECT_TRUE(Windows().isEmpty());
    EXPECT_TRUE(Messages.Messages().empty());
}

TEST_F(ExcelImportTest, TheOwnExportedWorkbookComesBackWithEachValueAtItsLength)
{
    // A sounding whose fs lacks the first three lengths and whose qc lacks one.
    TCpt exported;
    ASSERT_TRUE(mainroad::Open(
        QStringLiteral(TARVANE_TEST_DATA_DIR
                       "/gef_qc_fs_u2_fs_void_first_three_rows_u2_void_middle_qc_void_once.gef"),
        exported, *Main));
    exported.FileName = Path("S1.GEF");
    const QString book = Path("S1.GEF.xlsx");
    ASSERT_TRUE(xlsxexport::WriteWorkbook(
        book,
        xlsxexport::SoundingWorkbook(exported, TSignalSet().set(TSignalIdent::qc).set(TSignalIdent::fs), 1),
        {}, nullptr));
    Import(book);
    ASSERT_EQ(Windows().size(), 1);
    EXPECT_TRUE(Messages.Messages().empty());
    const TCpt *imported = Windows().front()->fssounding();
    for (TSignalIdent kind : {TSignalIdent::qc, TSignalIdent::fs}) {
        const TSignal *before = exported.getSignal(kind);
        const TSignal *after = imported->getSignal(kind);
        ASSERT_TRUE(before && after);
        ASSERT_EQ(after->ValueList.size(), before->ValueList.size())
            << TCpt::getSignalStr(kind).toStdString();
        for (std::size_t i = 0; i < before->ValueList.size(); ++i) {
            EXPECT_EQ(after->ValueList[i].Length, before->ValueList[i].Length);
            EXPECT_EQ(after->ValueList[i].Value, before->ValueList[i].Value);
        }
    }
    // The depth column was not taken for qc.
    EXPECT_NE(imported->getSignal(TSignalIdent::qc)->ValueList[0].Value,
              exported.getSignal(TSignalIdent::qc)->ValueList[0].Depth);
}

TEST_F(ExcelImportTest, AWorkbookWithHeadingsItDoesNotKnowIsRefused)
{
    const QString book = Workbook("foreign.xlsx", [](lxw_worksheet *s) {
        worksheet_write_string(s, 0, 0, "Sondering", nullptr);
        worksheet_write_string(s, 0, 1, "Conus", nullptr);
        worksheet_write_string(s, 0, 2, "Wrijving", nullptr);
        for (int i = 1; i <= 3; ++i) {
            worksheet_write_number(s, i, 0, 0.02 * i, nullptr);
            worksheet_write_number(s, i, 1, 1.5, nullptr);
            worksheet_write_number(s, i, 2, 0.01, nullptr);
        }
    });
    Import(book);
    EXPECT_TRUE(Windows().isEmpty());
    ASSERT_EQ(Messages.Messages().size(), 1u);
    EXPECT_EQ(Messages.Messages().front().Type, msg::mtError);
    const QString text = Messages.Messages().front().Text;
    EXPECT_TRUE(text.contains(book)) << text.toStdString();
    EXPECT_TRUE(text.contains("none of them is Length or Depth")) << text.toStdString();
    EXPECT_TRUE(text.contains("Length [m], Depth [m]")) << text.toStdString();
}

} // namespace
