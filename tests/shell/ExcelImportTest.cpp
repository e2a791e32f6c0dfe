// "Importing from Excel ": the proposed file name, and the whole command on workbooks
// written here, with its three dialogs answered by the test (the reading itself:
// tests/exchange/XlsxImportTest.cpp).
#include "DialogAnswers.h"
#include "ShellFixture.h"

#include "editor/SpreadsheetSignalsDialog.h"
#include "editor/formsounding.h"
#include "exchange/XlsxExport.h"
#include "gefio/gefimport.h"
#include "model/sounding.h"
#include "shell/ExcelImport.h"
#include "support/MainRoad.h"

#include <QApplication>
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

// The proposed name lies in the workbook's folder and carries the clock's time stamp with no
// leading zeros: month 3, day 5 and the time 7:08:09 each stay as short as they can ("3-5",
// "7h8m9s"), and the extension is the upper-case ".GEF".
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
    // LC_NUMERIC of a copy of the global locale is switched to "C" and installed for this thread
    // only by uselocale, which hands back the thread's previous locale; FC is declared before
    // FOld, so it is built before uselocale reads it.
    CNumbers() : FC(newlocale(LC_NUMERIC_MASK, "C", duplocale(LC_GLOBAL_LOCALE))), FOld(uselocale(FC)) {}
    ~CNumbers()
    {
        // The previous locale goes back in place before FC is freed, since a locale may not be
        // freed while it is still the thread's current one.
        uselocale(FOld);
        freelocale(FC);
    }

  private:
    // The "C" numeric locale this guard owns and frees.
    locale_t FC;
    // The thread's locale before the guard, restored when it is destroyed.
    locale_t FOld;
};

// Each test gets a fresh main window, a temporary folder for its workbooks and a fixed clock, so
// the names derived from the time are known in advance.
class ExcelImportTest : public ShellTest
{
  protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // Every workbook is written into FDir, so a folder that could not be made stops the test
        // here.
        ASSERT_TRUE(FDir.isValid());
        Main = MakeWindow();
        // With the clock fixed, the proposed name is the one ANewWindowWithTheChosenSignals
        // compares against; TearDown undoes this.
        rtl::setClockForTests(rtl::EncodeDate(2024, 3, 5) + rtl::EncodeTime(7, 8, 9, 0));
    }
    void TearDown() override
    {
        // Later tests must not run on the fixed clock.
        rtl::resetClockForTests();
        ShellTest::TearDown();
    }

    // Full path of a file in this test's temporary folder.
    QString Path(const QString &name) const { return FDir.filePath(name); }

    // A workbook whose first sheet is filled by `fill`; its strings are shared strings.
    QString Workbook(const QString &name, const std::function<void(lxw_worksheet *)> &fill)
    {
        // The guard lives until the function returns, so it also covers workbook_close, where the
        // numbers are written out.
        const CNumbers c;
        const QString path = Path(name);
        // encodeName gives the path in the file-system encoding the C library expects.
        lxw_workbook *book = workbook_new(QFile::encodeName(path).constData());
        fill(workbook_add_worksheet(book, "Sheet1"));
        // A second sheet that must not be read.
        worksheet_write_number(workbook_add_worksheet(book, "Sheet2"), 2, 0, 99, nullptr);
        // EXPECT rather than ASSERT, because gtest's ASSERT returns from the function and only
        // compiles in one returning void; a failed close is still reported and the path still
        // returned.
        EXPECT_EQ(workbook_close(book), LXW_NO_ERROR);
        return path;
    }

    // Depth, "[m]", 0.02 to 0.10 with qc and fs; the last depth a formula with its value.
    QString DepthWorkbook(const QString &name)
    {
        // Rows 1 and 2 hold the headings, rows 3 to 7 the data; in row 7 the depth is a formula
        // with the stored result 0.10 (A6 holds 0.08, plus 0.02), and the tests expect that stored
        // result to be read.
        return Workbook(name, [](lxw_worksheet *s) {
            worksheet_write_string(s, 0, 0, "Depth", nullptr);
            worksheet_write_string(s, 1, 0, "[m]", nullptr);
            for (int i = 0; i < 5; ++i) {
                const double depth = 0.02 * (i + 1);
                // The first four depths are plain numbers: i = 0 to 3 gives 0.02, 0.04, 0.06 and
                // 0.08.
                if (i < 4)
                    worksheet_write_number(s, 2 + i, 0, depth, nullptr);
                else
                    worksheet_write_formula_num(s, 2 + i, 0, "=A6+0.02", nullptr, depth);
                // Column B (qc) holds 1 + depth and column C (fs) depth / 10: for i = 0, 1.02 and
                // 0.002.
                worksheet_write_number(s, 2 + i, 1, 1 + depth, nullptr);
                worksheet_write_number(s, 2 + i, 2, depth / 10, nullptr);
            }
        });
    }

    // Runs the command, answering the workbook, the sounding's name (as proposed) and
    // the signal choice (qc, fs; or closed without "Ok").
    void Import(const QString &workbook, bool chooseOk = true, bool withFs = true)
    {
        // One handler per dialog, in the order the command opens them: the workbook to read, the
        // name of the new sounding, then the signal choice.
        DialogAnswers answers({ChooseFile(workbook),
                               [this](QDialog &d) {
                                   // The first selected file is what the name dialog proposes; it
                                   // is recorded and accepted unchanged, so the sounding takes
                                   // exactly that name.
                                   ProposedName = static_cast<QFileDialog &>(d).selectedFiles().value(0);
                                   QMetaObject::invokeMethod(&d, "accept");
                               },
                               [chooseOk, withFs](QDialog &d) {
                                   // The third dialog is taken to be the signal choice; the check
                                   // below confirms it is the modal widget at that moment.
                                   auto &select = static_cast<TSignalSelect &>(d);
                                   EXPECT_EQ(QApplication::activeModalWidget(), &select);
                                   // Only fs and the Qst box are set here; qc is left as the
                                   // dialog shows it.
                                   select.fscheck->setChecked(withFs);
                                   select.QstCheck->setChecked(false);
                                   // Button1 is the "Ok" of the choice; close() leaves it without
                                   // accepting, which the command treats as the end.
                                   if (chooseOk)
                                       select.Button1->click();
                                   else
                                       select.close();
                               }});
        // Runs the import command on the main window; the handlers above answer its dialogs as
        // they come up.
        Import2Click(*Main);
        // Every dialog of the command must have closed by the time it returns, whatever the
        // answers.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }

    // Sounding windows in the MDI area; qobject_cast yields null for sub-windows of any other
    // type, which are left out.
    QList<TSoundingForm *> Windows() const
    {
        QList<TSoundingForm *> forms;
        for (QMdiSubWindow *w : Main->MdiArea->subWindowList())
            if (auto *f = qobject_cast<TSoundingForm *>(w))
                forms << f;
        return forms;
    }

    // Made anew in SetUp for each test.
    std::unique_ptr<TMainWindow> Main;
    // Its files are removed with it when the fixture ends.
    QTemporaryDir FDir;
    // Filled by the name dialog's handler during Import.
    QString ProposedName;
};

TEST_F(ExcelImportTest, ANewWindowWithTheChosenSignals)
{
    Import(DepthWorkbook("book.xlsx"));
    // The name lies in the workbook's folder and carries the fixed clock's time.
    EXPECT_EQ(ProposedName, Path("ExcelCPT 2024-3-5 7h8m9s.GEF"));
    ASSERT_EQ(Windows().size(), 1);
    TSoundingForm *form = Windows().front();
    const TCpt *cpt = form->fssounding();
    ASSERT_TRUE(cpt);
    // Both the sounding and its window title take the accepted name.
    EXPECT_EQ(cpt->FileName, ProposedName);
    EXPECT_EQ(form->windowTitle(), ProposedName);
    // The depths step by 0.02 m, hence a sampling interval of 2 cm.
    EXPECT_EQ(cpt->DepthInterval_cm, 2);
    const TSignal *qc = cpt->getSignal(TSignalIdent::qc);
    const TSignal *fs = cpt->getSignal(TSignalIdent::fs);
    ASSERT_TRUE(qc && fs);
    ASSERT_EQ(qc->ValueList.size(), 5u);
    ASSERT_EQ(fs->ValueList.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const double depth = 0.02 * double(i + 1);
        // Sample i holds depth 0.02 (i + 1), qc 1 + depth and fs depth / 10; the fifth depth is
        // the formula's stored result.
        EXPECT_DOUBLE_EQ(qc->ValueList[i].Depth, depth);
        EXPECT_DOUBLE_EQ(qc->ValueList[i].Value, 1 + depth);
        EXPECT_DOUBLE_EQ(fs->ValueList[i].Value, depth / 10);
    }
    EXPECT_TRUE(Messages.Messages().empty());
    // The import only opens a window: nothing is written under the proposed name.
    EXPECT_FALSE(QFile::exists(ProposedName));
}

TEST_F(ExcelImportTest, OnlyQcChosenIgnoresColumnC)
{
    Import(DepthWorkbook("book.xlsx"), true, false);
    ASSERT_EQ(Windows().size(), 1);
    const TCpt *cpt = Windows().front()->fssounding();
    EXPECT_TRUE(cpt->getSignal(TSignalIdent::qc));
    // With fs unticked, column C is not taken as any signal.
    EXPECT_FALSE(cpt->getSignal(TSignalIdent::fs));
}

TEST_F(ExcelImportTest, ATextInADataCellIsAnErrorAndLeavesNoWindow)
{
    // No headings: the data start in row 1, with A1 0.02, A2 0.04, B1 1.5, and B2 holding text.
    const QString book = Workbook("text.xlsx", [](lxw_worksheet *s) {
        worksheet_write_number(s, 0, 0, 0.02, nullptr);
        worksheet_write_number(s, 1, 0, 0.04, nullptr);
        worksheet_write_number(s, 0, 1, 1.5, nullptr);
        worksheet_write_string(s, 1, 1, "broken", nullptr);
    });
    Import(book);
    // A text among the numbers refuses the whole import, leaving no half-read window.
    EXPECT_TRUE(Windows().isEmpty());
    ASSERT_EQ(Messages.Messages().size(), 1u);
    const QString text = Messages.Messages().front().Text;
    EXPECT_EQ(Messages.Messages().front().Type, msg::mtError);
    EXPECT_TRUE(text.contains(book)) << text.toStdString();
    // The message names the workbook, the cell in Excel's letters and the text found there.
    EXPECT_TRUE(text.contains("Cell B2 holds no number: broken")) << text.toStdString();
}

TEST_F(ExcelImportTest, AnOldBinaryWorkbookIsRefusedWithAMessage)
{
    const QString book = Path("old.xls");
    QFile file(book);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Eight fixed leading bytes and 1024 zero bytes under an ".xls" name; the test expects a
    // refusal whose message names ".xls" and no window.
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
    // Closing the choice is a cancel, not an error: no message is left.
    EXPECT_TRUE(Messages.Messages().empty());
}

// An import that finds nothing to read says why (the reasons:
// tests/exchange/XlsxReadBackTest.cpp) and makes no window.
TEST_F(ExcelImportTest, NoDataInTheFirstTenRowsIsAnErrorNamingTheRow)
{
    // Only a heading in A1 and one data row at sheet row 11, past the first ten rows.
    const QString book = Workbook("late.xlsx", [](lxw_worksheet *s) {
        worksheet_write_string(s, 0, 0, "Depth", nullptr);
        worksheet_write_number(s, 10, 0, 0.02, nullptr);
        worksheet_write_number(s, 10, 1, 1.5, nullptr);
    });
    Import(book);
    EXPECT_TRUE(Windows().isEmpty());
    ASSERT_EQ(Messages.Messages().size(), 1u);
    EXPECT_EQ(Messages.Messages().front().Type, msg::mtError);
    const QString text = Messages.Messages().front().Text;
    EXPECT_TRUE(text.contains(book)) << text.toStdString();
    // The message names row 11, where the data actually start.
    EXPECT_TRUE(text.contains("start in row 11")) << text.toStdString();
}

TEST_F(ExcelImportTest, TheOwnExportedWorkbookComesBackWithEachValueAtItsLength)
{
    // A sounding whose fs lacks the first three lengths and whose qc lacks one.
    TCpt exported;
    // The GEF test file, whose name tells which samples are void, is opened into a sounding.
    ASSERT_TRUE(mainroad::Open(
        QStringLiteral(TARVANE_TEST_DATA_DIR
                       "/gef_qc_fs_u2_fs_void_first_three_rows_u2_void_middle_qc_void_once.gef"),
        exported, *Main));
    // The sounding is given a name in the test folder before it is exported.
    exported.FileName = Path("S1.GEF");
    const QString book = Path("S1.GEF.xlsx");
    // The workbook holds qc and fs; reading it back goes through the same command a user runs.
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
        // The counts must match, so a void sample is neither dropped nor filled in.
        ASSERT_EQ(after->ValueList.size(), before->ValueList.size())
            << TCpt::getSignalStr(kind).toStdString();
        for (std::size_t i = 0; i < before->ValueList.size(); ++i) {
            // Each value comes back at its own length, so the void samples of the export keep
            // their places.
            EXPECT_EQ(double(after->ValueList[i].Length), double(before->ValueList[i].Length));
            EXPECT_EQ(double(after->ValueList[i].Value), double(before->ValueList[i].Value));
        }
    }
    // The depth column was not taken for qc.
    EXPECT_NE(double(imported->getSignal(TSignalIdent::qc)->ValueList[0].Value),
              double(exported.getSignal(TSignalIdent::qc)->ValueList[0].Depth));
}

// A row above the data that names no signal is a title: the sheet is read by position.
// One that names the signals, by symbol or in words, is read by its headings (the
// length in column A when no heading names it), and refused when a chosen signal has
// no column, naming what the headings name.
TEST_F(ExcelImportTest, TitlesAreReadByPositionHeadingsThatCannotBePlacedAreRefused)
{
    // A1 holds a title word and B1, C1 the given headings; rows 2 to 4 hold lengths 0.02, 0.04,
    // 0.06, qc 1.5 and fs 0.01.
    const auto book = [this](const QString &name, const char *qcHeading, const char *fsHeading) {
        return Workbook(name, [qcHeading, fsHeading](lxw_worksheet *s) {
            worksheet_write_string(s, 0, 0, "Sondering", nullptr);
            worksheet_write_string(s, 0, 1, qcHeading, nullptr);
            worksheet_write_string(s, 0, 2, fsHeading, nullptr);
            for (int i = 1; i <= 3; ++i) {
                worksheet_write_number(s, i, 0, 0.02 * i, nullptr);
                worksheet_write_number(s, i, 1, 1.5, nullptr);
                worksheet_write_number(s, i, 2, 0.01, nullptr);
            }
        });
    };
    qsizetype windows = 0;
    // The first pair names no signal, so row 1 is a title and the sheet is read by position; the
    // second names qc by symbol and fs in words, so it is read by its headings; both must give the
    // same sounding.
    for (const auto &[qcHeading, fsHeading] :
         {std::pair{"S12", "Einddiepte 1,00 m"}, std::pair{"qc", "Wrijving"}}) {
        Import(book(QStringLiteral("%1.xlsx").arg(qcHeading), qcHeading, fsHeading));
        // Each successful import adds exactly one window.
        ASSERT_EQ(Windows().size(), ++windows) << qcHeading;
        EXPECT_TRUE(Messages.Messages().empty()) << qcHeading;
        const TCpt *imported = Windows().back()->fssounding();
        for (const auto &[kind, value] :
             {std::pair{TSignalIdent::qc, 1.5}, std::pair{TSignalIdent::fs, 0.01}}) {
            const TSignal *signal = imported->getSignal(kind);
            ASSERT_TRUE(signal);
            ASSERT_EQ(signal->ValueList.size(), 3u);
            for (std::size_t i = 0; i < 3; ++i) {
                // The lengths come from column A in both layouts, because no heading names the
                // length.
                EXPECT_EQ(double(signal->ValueList[i].Length), 0.02 * double(i + 1));
                EXPECT_EQ(double(signal->ValueList[i].Value), value);
            }
        }
    }

    // C1 names a friction ratio rather than fs, so fs, a chosen signal, has no column.
    const QString headed = book("headed.xlsx", "qc", "Wrijvingsgetal [%]");
    Import(headed);
    // The refused import adds no window.
    EXPECT_EQ(Windows().size(), windows);
    ASSERT_EQ(Messages.Messages().size(), 1u);
    EXPECT_EQ(Messages.Messages().front().Type, msg::mtError);
    const QString text = Messages.Messages().front().Text;
    EXPECT_TRUE(text.contains(headed)) << text.toStdString();
    EXPECT_TRUE(
        text.contains("No heading in row 1 names fs, and column C, where fs stands without a heading, is "
                      "headed \"Wrijvingsgetal [%]\", which names a friction ratio. If the sheet holds no "
                      "fs, untick fs in the signal choice when you import it again. The headings of row 1 "
                      "name qc in column B, a friction "
                      "ratio in column C."))
        << text.toStdString();
}

// A hidden sheet in front of the data is passed over, and the import says which sheet
// it read once the sounding's window is open.
TEST_F(ExcelImportTest, AHiddenFirstSheetIsPassedOverWithAWord)
{
    // Written here rather than through Workbook, which always puts the data in the first sheet.
    const CNumbers c;
    const QString book = Path("hidden.xlsx");
    lxw_workbook *workbook = workbook_new(QFile::encodeName(book).constData());
    // Old comes first and holds values, 0.5 and 99, that must not be read.
    lxw_worksheet *old = workbook_add_worksheet(workbook, "Old");
    worksheet_write_number(old, 0, 0, 0.5, nullptr);
    worksheet_write_number(old, 0, 1, 99, nullptr);
    lxw_worksheet *data = workbook_add_worksheet(workbook, "Data");
    for (int i = 0; i < 3; ++i) {
        worksheet_write_number(data, lxw_row_t(i), 0, 0.02 * (i + 1), nullptr);
        worksheet_write_number(data, lxw_row_t(i), 1, 1.5, nullptr);
        worksheet_write_number(data, lxw_row_t(i), 2, 0.01, nullptr);
    }
    // Data becomes the active sheet before Old is hidden, so the hidden sheet is not the active
    // one.
    worksheet_activate(data);
    worksheet_hide(old);
    ASSERT_EQ(workbook_close(workbook), LXW_NO_ERROR);
    Import(book);
    ASSERT_EQ(Windows().size(), 1);
    const TSignal *qc = Windows().front()->fssounding()->getSignal(TSignalIdent::qc);
    ASSERT_TRUE(qc);
    ASSERT_EQ(qc->ValueList.size(), 3u);
    // 1.5 comes from Data; Old's 99 was passed over.
    EXPECT_EQ(double(qc->ValueList[0].Value), 1.5);
    ASSERT_EQ(Messages.Messages().size(), 1u);
    // The word about the hidden sheet is information, not an error.
    EXPECT_EQ(Messages.Messages().front().Type, msg::mtInformation);
    EXPECT_EQ(Messages.Messages().front().Text, "The import read the worksheet \"Data\", the first one that "
                                                "is not hidden, and passed over the hidden "
                                                "worksheets in front of it: \"Old\".");
}

// Sheets as users make them: a column in front of the lengths, which a heading names,
// is passed over, and the import says which column it read; a level that falls from
// above its datum is refused, naming column A and why, and makes no window.
TEST_F(ExcelImportTest, TheLengthIsTheColumnItsHeadingNamesAndALevelIsRefused)
{
    // A first column with its heading and values running from firstValue by firstStep per row.
    struct Case {
        const char *name;
        const char *first;
        double firstValue, firstStep;
        bool named; // "Sondeerlengte [m]" after the first column
    };
    // The date-like column stays constant and Nr counts 1, 2, 3, each followed by a named length;
    // z [m NAP] falls 0.02 per row with no length beside it.
    const Case cases[] = {
        {"date-first.xlsx", "Datum", 46371, 0, true},
        {"nr-first.xlsx", "Nr", 1, 1, true},
        {"z-nap.xlsx", "z [m NAP]", 1.2, -0.02, false},
    };
    qsizetype windows = 0;
    for (const Case &c : cases) {
        const QString book = Workbook(c.name, [&c](lxw_worksheet *s) {
            // column advances after each heading, so with a named length the qc and fs headings
            // sit one column further right.
            lxw_col_t column = 0;
            worksheet_write_string(s, 0, column++, c.first, nullptr);
            if (c.named)
                worksheet_write_string(s, 0, column++, "Sondeerlengte [m]", nullptr);
            worksheet_write_string(s, 0, column++, "qc [MPa]", nullptr);
            worksheet_write_string(s, 0, column, "fs [MPa]", nullptr);
            // Fifty data rows, sheet rows 2 to 51.
            for (int i = 0; i < 50; ++i) {
                column = 0;
                // For z [m NAP], row 2 holds 1.2 and row 51 holds 1.2 - 0.02 * 49 = 0.22, the
                // numbers the refusal quotes.
                worksheet_write_number(s, lxw_row_t(i + 1), column++, c.firstValue + c.firstStep * i,
                                       nullptr);
                if (c.named)
                    worksheet_write_number(s, lxw_row_t(i + 1), column++, 0.02 * (i + 1), nullptr);
                worksheet_write_number(s, lxw_row_t(i + 1), column++, 1.5, nullptr);
                worksheet_write_number(s, lxw_row_t(i + 1), column, 0.01, nullptr);
            }
        });
        Import(book);
        // Without a named length, column A is a falling level and the import is refused.
        if (!c.named) {
            EXPECT_EQ(Windows().size(), windows) << c.name;
            ASSERT_EQ(Messages.Messages().size(), 1u) << c.name;
            EXPECT_EQ(Messages.Messages().front().Type, msg::mtError);
            EXPECT_EQ(
                Messages.Messages().front().Text,
                "The Excel workbook could not be imported\n" + book +
                    "\nColumn A, headed \"z [m NAP]\", falls from 1.2 in row 2 to 0.22 in row 51: it holds "
                    "levels, not lengths that rise from the surface. The import reads the penetration length "
                    "or the depth below the surface.");
            // Cleared so the next case starts with no message.
            Messages.Clear();
            continue;
        }
        ASSERT_EQ(Windows().size(), ++windows) << c.name;
        // Said once the window is open: the length is not where the layout without
        // headings has it.
        ASSERT_EQ(Messages.Messages().size(), 1u) << c.name;
        EXPECT_EQ(Messages.Messages().front().Type, msg::mtInformation);
        // The named length in column B is read for both the length and the depth.
        EXPECT_EQ(Messages.Messages().front().Text,
                  "Column B, headed \"Sondeerlengte [m]\", was read as the length and the depth.");
        Messages.Clear();
        const TCpt *imported = Windows().back()->fssounding();
        const TSignal *qc = imported->getSignal(TSignalIdent::qc);
        ASSERT_TRUE(qc);
        ASSERT_EQ(qc->ValueList.size(), 50u) << c.name;
        for (std::size_t i = 0; i < 50; ++i) {
            // Length and depth are both 0.02 (i + 1): they follow column B, not the first column.
            EXPECT_EQ(double(qc->ValueList[i].Length), 0.02 * double(i + 1)) << c.name << " " << i;
            EXPECT_EQ(double(qc->ValueList[i].Depth), 0.02 * double(i + 1)) << c.name << " " << i;
        }
        // 2 cm from the 0.02 m steps of column B.
        EXPECT_EQ(imported->DepthInterval_cm, 2) << c.name;
    }
}

// A length beside a level: the level is passed over. The import says so, and names the
// rows below an empty row, which it does not read, once the sounding's window is open.
TEST_F(ExcelImportTest, ALevelBesideTheLengthIsPassedOverAndRowsLeftOutAreNamed)
{
    const QString book = Workbook("level.xlsx", [](lxw_worksheet *s) {
        // The length first, then a level, then qc and fs.
        const char *headings[] = {"Sondeerlengte [m]", "z [m NAP]", "qc [MPa]", "fs [MPa]"};
        for (lxw_col_t column = 0; column < 4; ++column)
            worksheet_write_string(s, 0, column, headings[column], nullptr);
        for (int i = 0; i < 50; ++i) {
            // Row 27 of the sheet is left empty.
            if (i == 25)
                continue;
            const lxw_row_t row = lxw_row_t(i + 1);
            worksheet_write_number(s, row, 0, 0.02 * (i + 1), nullptr);
            // The level is 1.2 minus the length, falling as the length rises.
            worksheet_write_number(s, row, 1, 1.2 - 0.02 * (i + 1), nullptr);
            worksheet_write_number(s, row, 2, 1.5, nullptr);
            worksheet_write_number(s, row, 3, 0.01, nullptr);
        }
    });
    Import(book);
    ASSERT_EQ(Windows().size(), 1);
    const TSignal *qc = Windows().front()->fssounding()->getSignal(TSignalIdent::qc);
    ASSERT_TRUE(qc);
    // Reading stops at the empty row: 25 samples, rows 2 to 26.
    ASSERT_EQ(qc->ValueList.size(), 25u);
    for (std::size_t i = 0; i < 25; ++i) {
        EXPECT_EQ(double(qc->ValueList[i].Length), 0.02 * double(i + 1)) << i;
        EXPECT_EQ(double(qc->ValueList[i].Depth), 0.02 * double(i + 1)) << i;
    }
    ASSERT_EQ(Messages.Messages().size(), 1u);
    EXPECT_EQ(Messages.Messages().front().Type, msg::mtInformation);
    // Three sentences in one message: the length column read, the level passed over, and the rows
    // left out below the empty row.
    EXPECT_EQ(Messages.Messages().front().Text,
              "Column A, headed \"Sondeerlengte [m]\", was read as the length and the depth.\nColumn B, "
              "headed \"z [m "
              "NAP]\", names a level below a datum, not a depth below the surface: it is not read as the "
              "depth.\nThe "
              "import read rows 2 to 26: the data end above cell A27, which holds no length. Further down, "
              "these rows "
              "hold numbers and were not read: 28 to 51. Delete row 27 if they belong to the same sounding.");
}

} // namespace
