// The reading of the spreadsheet import: finding the data rows, the columns by a row
// of headings or by position, and reading the chosen columns, on sheets built in
// memory.
#include "exchange/XlsxImport.h"
#include "gefio/gefimport.h"
#include "model/sounding.h"
#include "support/ScriptedMainWindow.h"

#include <gtest/gtest.h>

namespace
{

using namespace xlsximport;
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

class ExcelSheetTest : public ::testing::Test
{
  protected:
    TScriptedMainWindow State;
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
        EXPECT_EQ(double(qc->ValueList[i].Depth), 0.02 * double(i + 1));
        EXPECT_EQ(double(qc->ValueList[i].Length), 0.02 * double(i + 1));
        EXPECT_EQ(double(qc->ValueList[i].Value), 1 + 0.02 * double(i + 1));
        // Qst takes the second column, C.
        EXPECT_EQ(double(qst->ValueList[i].Value), 0.02 * double(i + 1) / 10);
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
    EXPECT_EQ(double(qc->ValueList[1].Value), 0.0);
    EXPECT_EQ(double(qc->ValueList[2].Value), 2.5);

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

TEST_F(ExcelSheetTest, TheIntervalIsTheFirstStepToTheNearestCentimetre)
{
    // Steps between lengths in binary come out a hair short of the centimetres
    // they are, 0.30 - 0.28 as 0.0199999...
    struct Case {
        double first, second, intervalCm;
    };
    for (const Case &c :
         {Case{0.28, 0.30, 2}, Case{0.10, 0.15, 5}, Case{1.00, 1.02, 2}, Case{3.0, 3.1, 10}}) {
        xlsx::TXlsxSheet sheet;
        sheet.SetCell(1, 1, Num(c.first));
        sheet.SetCell(1, 2, Num(1));
        sheet.SetCell(2, 1, Num(c.second));
        sheet.SetCell(2, 2, Num(2));
        TCpt cpt;
        TGefImport reader(QString(), &cpt);
        TExcelSignals qcOnly;
        qcOnly.qc = true;
        ReadSignals(sheet, 1, 2, qcOnly, reader, cpt);
        EXPECT_EQ(cpt.DepthInterval_cm, c.intervalCm) << c.first << " to " << c.second;
    }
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
    EXPECT_EQ(double(qc->ValueList[0].Length), 0.0);
    EXPECT_EQ(double(qc->ValueList[1].Depth), 0.019);
    EXPECT_EQ(double(qc->ValueList[3].Value), 4.0);
    // No sample where the sheet has no cell.
    ASSERT_EQ(fs->ValueList.size(), 3u);
    EXPECT_EQ(double(fs->ValueList[0].Length), 0.02);
    EXPECT_EQ(double(fs->ValueList[0].Value), 0.01);
}

TEST_F(ExcelSheetTest, HeadingsThatDoNotPlaceTheColumnsAreRefused)
{
    struct Case {
        const char *what;
        std::vector<std::pair<int, const char *>> headings;
        const char *reason;
    };
    const Case cases[] = {
        {"no length or depth, column A headed by a signal",
         {{1, "qc"}, {2, "fs"}},
         "none of them is Length or Depth"},
        {"no length or depth heading, and no fs", {{1, "Sondering"}, {2, "qc"}}, "none of them names fs"},
        {"no fs", {{1, "Depth"}, {2, "qc"}, {3, "Wrijving"}}, "none of them names fs"},
        {"Dutch headings that name qc but not fs",
         {{1, "Diepte"}, {2, "qc"}, {3, "Wrijving"}},
         "none of them names fs"},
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
    // Titles and units in column A alone head a sheet without headings, and so do
    // titles beside it that name no signal: the sheet is read by position.
    TExcelSignals qcOnly;
    qcOnly.qc = true;
    xlsx::TXlsxSheet titled = DepthSheet(3, 2);
    titled.SetCell(1, 1, Txt("Diepte"));
    titled.SetCell(1, 2, Txt("Conus"));
    titled.SetCell(1, 3, Txt("Wrijving"));
    for (const xlsx::TXlsxSheet &sheet : {DepthSheet(3, 2), titled}) {
        TSheetColumns columns;
        QString reason;
        ASSERT_TRUE(FindColumns(sheet, qcOnly, columns, reason)) << reason.toStdString();
        EXPECT_FALSE(columns.Headed);
        EXPECT_EQ(columns.FirstRow, 3);
        EXPECT_EQ(columns.SignalColumn[0], 2);
    }
}

TEST_F(ExcelSheetTest, SymbolsOfHeadings)
{
    const std::pair<const char *, const char *> cases[] = {
        {"Cone resistance in MPa (qc)", "qc"},
        {"Dynamic pore pressure (u) in MPa", "u"},
        {"Dynamic pore pressure (u1) in MPa", "u1"},
        {"u2 [MPa]", "u2"},
        {"Inclination in \u00B0 (I)", "I"},
        {"Total force (Qt) in kN", "Qt"},
        // A unit in square brackets is no symbol, nor are other signals' symbols.
        {"Normalised cone resistance (qnorm) [Qt]", ""},
        {"Corrected cone resistance (qt) in MPa", ""},
        {"Dynamic pore pressure ratio (u/qc) in MPa", ""},
        {"Inclination X in \u00B0 (I(x))", ""},
        {"Cone resistance", ""},
    };
    for (const auto &[heading, symbol] : cases)
        EXPECT_EQ(SymbolOfHeading(QString::fromUtf8(heading)), QString::fromUtf8(symbol)) << heading;
}

} // namespace
