// The reading of the spreadsheet import: finding the data rows, the columns by a row
// of headings or by position, and reading the chosen columns, on sheets built in
// memory.
#include "exchange/XlsxImport.h"
#include "gefio/gefimport.h"
#include "model/sounding.h"
#include "support/ScriptedMainWindow.h"

#include "platform/RunTime.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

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

    // A number with a decimal comma stored as text gets the advice column A gets.
    const std::pair<const char *, const char *> texts[] = {
        {"n/a", "Cell B5 holds no number: n/a"},
        {"2,5",
         "Cell B5 holds \"2,5\" as a text with a decimal comma, and the import reads numbers. Store the "
         "values of column B as numbers (or write them with a decimal point)."},
    };
    for (const auto &[text, reason] : texts) {
        sheet.SetCell(5, 2, Txt(text));
        TCpt other;
        TGefImport otherReader(QString(), &other);
        try {
            ReadSignals(sheet, 3, 5, qcOnly, otherReader, other);
            ADD_FAILURE() << "a text in a data cell was read: " << text;
        } catch (const EExcelImportError &e) {
            EXPECT_STREQ(e.what(), reason);
        }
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
         "Row 1 holds headings, but none of them is Length or Depth. The headings of row 1 name qc in column "
         "A, fs in column B."},
        {"no length or depth heading, and no fs but a row number at its place",
         {{1, "Sondering"}, {2, "qc"}, {3, "Nr"}},
         "No heading in row 1 names fs, and column C, where fs stands without a heading, is headed \"Nr\", "
         "which names a row number. If the sheet holds no fs, untick fs in the signal choice when you import "
         "it again. The headings of row 1 name qc in "
         "column B, a row number in column C."},
        {"no fs, a friction ratio",
         {{1, "Depth"}, {2, "qc"}, {3, "Wrijvingsgetal [%]"}},
         "is headed \"Wrijvingsgetal [%]\", which names a friction ratio. If the sheet holds no fs, untick "
         "fs "
         "in the signal choice when you import it again. The "
         "headings of row 1 name a depth in column A, qc in column B, a friction ratio in column C."},
        {"Dutch headings that name qc in words but not fs",
         {{1, "Diepte"}, {2, "Conusweerstand"}, {3, "Tijd [s]"}},
         "is headed \"Tijd [s]\", which names a time or date. If the sheet holds no fs, untick fs in the "
         "signal choice when you import it again. The "
         "headings of row 1 name a depth in column A, qc in column B, a time or date in column C."},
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
        EXPECT_TRUE(reason.contains("the length from the column headed Length [m] or Depth [m]")) << c.what;
    }
    // Titles and units in column A alone head a sheet without headings, and so do
    // titles beside it that name no signal: the sheet is read by position.
    TExcelSignals qcOnly;
    qcOnly.qc = true;
    xlsx::TXlsxSheet titled = DepthSheet(3, 2);
    titled.SetCell(1, 1, Txt("Sondering S12"));
    titled.SetCell(1, 2, Txt("Einddiepte 1,00 m"));
    for (const xlsx::TXlsxSheet &sheet : {DepthSheet(3, 2), titled}) {
        TSheetColumns columns;
        QString reason;
        ASSERT_TRUE(FindColumns(sheet, qcOnly, columns, reason)) << reason.toStdString();
        EXPECT_FALSE(columns.Headed);
        EXPECT_EQ(columns.FirstRow, 3);
        EXPECT_EQ(columns.SignalColumn[0], 2);
    }
}

// Headings over columns A, B, ... and three rows of numbers below them that rise in
// every column.
xlsx::TXlsxSheet HeadedSheet(const std::vector<const char *> &headings)
{
    xlsx::TXlsxSheet sheet;
    for (std::size_t c = 0; c < headings.size(); ++c)
        sheet.SetCell(1, int(c) + 1, Txt(QString::fromUtf8(headings[c])));
    for (int row = 2; row <= 4; ++row)
        for (int column = 1; column <= int(headings.size()); ++column)
            sheet.SetCell(row, column, Num(0.02 * row + column));
    return sheet;
}

// A row that names the signals, by symbol or in words, heads the columns: each chosen
// signal is read from the column whose heading names it, wherever it stands, and a
// column whose heading names something else is never read as a signal.
TEST_F(ExcelSheetTest, AHeadingRowPlacesEachSignalWhereverItStands)
{
    struct Case {
        std::vector<const char *> headings;
        int qc, fs, u; // 0: not chosen or not read
    };
    const Case cases[] = {
        {{"Diepte [m]", "Wrijvingsgetal [%]", "Conusweerstand [MPa]", "Plaatselijke wrijving [MPa]"},
         3,
         4,
         0},
        {{"Tiefe [m]", "H\u00f6he [m NN]", "Spitzenwiderstand [MPa]", "Mantelreibung [MPa]"}, 3, 4, 0},
        {{"Profondeur (m)", "Inclinaison (\u00b0)", "R\u00e9sistance de pointe (MPa)",
          "Frottement lat\u00e9ral (MPa)"},
         3,
         4,
         0},
        {{"Depth [m]", "Sleeve friction [MPa]", "Friction ratio [%]", "Cone resistance [MPa]"}, 4, 2, 0},
        {{"Diepte", "Conus", "Wrijving"}, 2, 3, 0},
        {{"Diepte", "Wrijvingsweerstand", "Conusweerstand"}, 3, 2, 0},
        // A symbol before words: the corrected cone resistance is no qc.
        {{"Depth [m]", "Corrected cone resistance [MPa]", "fs [MPa]", "qc [MPa]"}, 4, 3, 0},
        {{"Depth [m]", "Gecorrigeerde conusweerstand [MPa]", "Conusweerstand [MPa]", "Wrijving [MPa]"},
         3,
         4,
         0},
        // The one pore pressure named in words; a pore pressure ratio is none.
        {{"Diepte [m]", "Waterspanningsverhouding [-]", "Conus", "Wrijving", "Waterspanning [MPa]"}, 3, 4, 5},
    };
    for (const Case &c : cases) {
        const xlsx::TXlsxSheet sheet = HeadedSheet(c.headings);
        TExcelSignals chosen;
        chosen.qc = true;
        chosen.fs = true;
        chosen.u = c.u != 0;
        TSheetColumns columns;
        QString reason;
        const std::string what = c.headings[1];
        ASSERT_TRUE(FindColumns(sheet, chosen, columns, reason)) << what << ": " << reason.toStdString();
        EXPECT_TRUE(columns.Headed) << what;
        EXPECT_EQ(columns.LengthColumn, 1) << what;
        EXPECT_EQ(columns.SignalColumn[0], c.qc) << what;
        EXPECT_EQ(columns.SignalColumn[1], c.fs) << what;
        EXPECT_EQ(columns.SignalColumn[2], c.u) << what;
    }
    // A pore pressure of another kind, named by its symbol or in words, is no u2.
    const xlsx::TXlsxSheet others =
        HeadedSheet({"Depth [m]", "Cone resistance (qc) in MPa", "Equilibrium pore pressure (u0) in MPa",
                     "Hydrostatische waterspanning [MPa]"});
    TExcelSignals qcU;
    qcU.qc = true;
    qcU.u = true;
    TSheetColumns columns;
    QString reason;
    EXPECT_FALSE(FindColumns(others, qcU, columns, reason));
    EXPECT_TRUE(
        reason.startsWith("No heading in row 1 names u, and column C, where u stands without a heading, is "
                          "headed \"Equilibrium "
                          "pore pressure (u0) in MPa\", which names a quantity computed from the signals. If "
                          "the sheet holds no "
                          "u, untick u in the signal choice when you import it again. The headings of row 1 "
                          "name a depth in column A, qc in column B, a quantity computed from the "
                          "signals in column C, a quantity computed from the signals in column D."))
        << reason.toStdString();
}

// A heading decides only what it names. A chosen signal that no heading names is read
// from its place in the layout without headings (B, C, ... in the order of the chosen
// signals) where that column's heading names nothing the import knows, and said; a
// place that holds a column whose heading names something else refuses the sheet,
// naming it and how to go on. And a heading names no more than its words say.
TEST_F(ExcelSheetTest, AHeadingDecidesOnlyWhatItNames)
{
    struct Case {
        const char *what;
        std::vector<const char *> headings;
        const char *chosen; // signals by their letters: q qc, f fs, u, i I res, s Qst
        // Column values in rows 2 to 4 other than HeadedSheet's rising ones.
        std::map<int, std::vector<double>> values;
        // The columns read as the length, qc, fs, u, I res and Qst; length 0: refused.
        std::array<int, 6> read;
        const char *said; // a text of the note or refusal; nullptr: nothing is said
        std::function<void(xlsx::TXlsxSheet &)> adjust = {};
    };
    const std::vector<double> deep{1500.02, 1500.04, 1500.06};
    const std::vector<double> constant{150, 150, 150};
    const Case cases[] = {
        // The layout without headings under words no list holds, or none.
        {"fs under an unknown word",
         {"Diepte [m]", "Conusweerstand [MPa]", "Mantelwrijving [MPa]"},
         "qf",
         {},
         {1, 2, 3, 0, 0, 0},
         "Column C, headed \"Mantelwrijving [MPa]\", is read as fs by its place: no heading names fs."},
        {"qc under an unknown word",
         {"Diepte [m]", "Puntweerstand [MPa]", "Plaatselijke wrijving [MPa]"},
         "qf",
         {},
         {1, 2, 3, 0, 0, 0},
         "Column B, headed \"Puntweerstand [MPa]\", is read as qc by its place: no heading names qc."},
        {"fs without a heading",
         {"Depth [m]", "qc [MPa]", ""},
         "qf",
         {},
         {1, 2, 3, 0, 0, 0},
         "Column C, without a heading, is read as fs by its place: no heading names fs."},
        {"u under an unknown word",
         {"Tiefe [m]", "Spitzenwiderstand [MPa]", "Mantelreibung [MPa]", "Porewater pressure [MPa]"},
         "qfu",
         {},
         {1, 2, 3, 4, 0, 0},
         "Column D, headed \"Porewater pressure [MPa]\", is read as u by its place"},
        // The place holds a column whose heading names something else.
        {"fs's place names qc",
         {"Diepte [m]", "Wrijvingsgetal [%]", "Conusweerstand [MPa]", "Mantelwrijving [MPa]"},
         "qf",
         {},
         {},
         "No heading in row 1 names fs, and column C, where fs stands without a heading, is headed "
         "\"Conusweerstand [MPa]\", which names qc. If the sheet holds no fs, untick fs in the signal choice "
         "when you import it again. The headings of row 1 "
         "name a depth in column A, a friction ratio in column B, qc in column C."},
        {"the default choice on a sheet without Qst",
         {"Length [m]", "Depth [m]", "Cone resistance (qc) in MPa", "Sleeve friction (fs) in MPa"},
         "qs",
         {},
         {},
         "No heading in row 1 names Qst, and column C, where Qst stands without a heading, is headed \"Cone "
         "resistance (qc) in MPa\", which names qc. If the sheet holds no Qst, untick Qst in the signal "
         "choice when you import it again"},
        {"qc's place holds an inclination",
         {"Depth [m]", "Helling [\u00b0]", "Weerstand [MPa]", "fs [MPa]"},
         "qf",
         {},
         {},
         "column B, where qc stands without a heading, is headed \"Helling [\u00b0]\", which names an "
         "inclination."},
        {"an empty place",
         {"Depth [m]", "qc [MPa]"},
         "qs",
         {},
         {},
         "No heading in row 1 names Qst, and column C, where Qst stands without a heading, holds nothing in "
         "rows 2 to 4."},
        {"a unit under an unknown word read by its place",
         {"Diepte [m]", "Conusweerstand [MPa]", "Kracht [MPa]"},
         "qs",
         {},
         {},
         "Column C, headed \"Kracht [MPa]\", is read as Qst by its place, and its heading gives MPa, where "
         "the import reads Qst in kN: it converts no units. If the sheet holds no Qst, untick Qst in the "
         "signal "
         "choice when you import it again."},
        // An inclination in degrees names I res.
        {"I res as an inclination",
         {"Depth [m]", "qc [MPa]", "Inclination [deg]"},
         "qi",
         {},
         {1, 2, 0, 0, 3, 0},
         nullptr},
        {"I res as a Helling",
         {"Diepte [m]", "Helling X [\u00b0]", "Conusweerstand [MPa]", "Helling [\u00b0]"},
         "qi",
         {},
         {1, 3, 0, 0, 4, 0},
         nullptr},
        // Where lengths start and their units.
        {"a named length from 1,500 m",
         {"Depth [m]", "qc [MPa]", "fs [MPa]"},
         "qf",
         {{1, deep}},
         {1, 2, 3, 0, 0, 0},
         nullptr},
        {"a constant column in cm before the depth",
         {"Grondwaterdiepte [cm]", "Diepte [m]", "qc [MPa]"},
         "q",
         {{1, constant}},
         {2, 3, 0, 0, 0, 0},
         "Column A, headed \"Grondwaterdiepte [cm]\", holds the same value in every row: it is not read as "
         "the depth."},
        {"a depth in cm beside the length",
         {"Sondeerlengte [m]", "Diepte [cm]", "qc [MPa]"},
         "q",
         {},
         {},
         "Column B, headed \"Diepte [cm]\", holds lengths in cm, and the import reads lengths in metres."},
        // A heading names no more than its words say.
        {"a non-breaking space",
         {"Depth [m]", "fs\u00a0[MPa]", "qc\u202f[MPa]"},
         "q",
         {},
         {1, 3, 0, 0, 0, 0},
         nullptr},
        {"a corrected cone resistance after its words",
         {"Diepte [m]", "Conusweerstand gecorrigeerd [MPa]", "Conusweerstand [MPa]", "Wrijving [MPa]"},
         "qf",
         {},
         {1, 3, 4, 0, 0, 0},
         nullptr},
        {"qc said to be corrected",
         {"Depth [m]", "qc corrected [MPa]", "fs [MPa]", "qc [MPa]"},
         "qf",
         {},
         {1, 4, 3, 0, 0, 0},
         nullptr},
        {"a cone type",
         {"Diepte [m]", "Conus type", "Conusweerstand [MPa]", "Wrijving"},
         "qf",
         {},
         {1, 3, 4, 0, 0, 0},
         nullptr},
        {"a cone number",
         {"Diepte [m]", "Conus-nr", "Conus [MPa]", "Wrijving"},
         "qf",
         {},
         {1, 3, 4, 0, 0, 0},
         nullptr},
        {"the total friction",
         {"Diepte [m]", "Conusweerstand [MPa]", "Totale wrijving [kN]", "Wrijving [MPa]"},
         "qfs",
         {},
         {1, 2, 4, 0, 0, 3},
         nullptr},
        // Of two columns that name one signal, the visible one; hidden rows are said.
        {"a hidden qc before a visible one",
         {"Depth [m]", "qc [MPa]", "qc [MPa]"},
         "q",
         {},
         {1, 3, 0, 0, 0, 0},
         "These rows of the data are hidden, and the import read them: 3.",
         [](xlsx::TXlsxSheet &sheet) {
             sheet.SetColumnsHidden(2, 2);
             sheet.SetRowsHidden(3, 3);
         }},
    };
    for (const Case &c : cases) {
        xlsx::TXlsxSheet sheet = HeadedSheet(c.headings);
        for (const auto &[column, held] : c.values)
            for (int i = 0; i < 3; ++i)
                sheet.SetCell(2 + i, column, Num(held[std::size_t(i)]));
        if (c.adjust)
            c.adjust(sheet);
        const QString chosenLetters = QString::fromLatin1(c.chosen);
        TExcelSignals chosen;
        chosen.qc = chosenLetters.contains('q');
        chosen.fs = chosenLetters.contains('f');
        chosen.u = chosenLetters.contains('u');
        chosen.ires = chosenLetters.contains('i');
        chosen.qst = chosenLetters.contains('s');
        TSheetColumns columns;
        QString reason;
        const bool found = FindColumns(sheet, chosen, columns, reason);
        EXPECT_EQ(found, c.read[0] != 0) << c.what << ": " << reason.toStdString();
        const QString said = found ? ReadingNoteText(sheet, columns) : reason;
        if (found) {
            EXPECT_EQ(columns.LengthColumn, c.read[0]) << c.what;
            for (std::size_t s = 0; s < 5; ++s)
                EXPECT_EQ(columns.SignalColumn[s], c.read[s + 1]) << c.what << ", signal " << s;
        }
        if (c.said)
            EXPECT_TRUE(said.contains(QString::fromUtf8(c.said))) << c.what << ": " << said.toStdString();
        else
            EXPECT_TRUE(said.isEmpty()) << c.what << ": " << said.toStdString();
    }
}

// Row numbers in front of a column headed the way users head the length: the length
// and depth are read from it when a word of its heading names them, wherever the word
// stands. Where no heading names them, nothing names column A otherwise, and the sheet
// is refused naming column A's heading.
TEST_F(ExcelSheetTest, TheLengthIsTheColumnAWordOfItsHeadingNames)
{
    const std::pair<const char *, bool> cases[] = {
        // Several words, the length's or the depth's among them.
        {"Depth below ground level [m]", true},
        {"Diepte t.o.v. maaiveld [m]", true},
        {"Corrected depth [m]", true},
        {"Gecorrigeerde diepte [m]", true},
        {"Gemeten sondeerlengte (m)", true},
        {"Penetration length [m]", true},
        {"Penetration depth [m]", true},
        // One word, in the program's languages and as users write them.
        {"Length", true},
        {"lengte", true},
        {"L\u00C4NGE [m]", true},
        {"Laenge", true},
        {"Long. [m]", true},
        {"Longueur (m)", true},
        {"Penetration [m]", true},
        {"Penetratie", true},
        {"Sondeerlengte", true},
        {"Sondeertrajectlengte [m]", true},
        {"Penetratielengte [m]", true},
        {"Eindringtiefe [m]", true},
        {"depth", true},
        {"Diepte", true},
        {"Tiefe [m]", true},
        {"Profondeur (m)", true},
        {"Profundidad (m)", true},
        {"z", true},
        {"Z [m]", true},
        // "_", "/" and brackets break words.
        {"depth_m", true},
        {"Depth/m", true},
        {"Depth(m)", true},
        {"Sondeerlengte[m]", true},
        // Headings that name no length.
        {"Penetration force [kN]", false},
        {"Penetration rate [mm/s]", false},
        {"Lengthwise", false},
        {"Sondering", false},
    };
    TExcelSignals chosen;
    chosen.qc = true;
    chosen.fs = true;
    for (const auto &[heading, names] : cases) {
        TSheetColumns columns;
        QString reason;
        const bool found =
            FindColumns(HeadedSheet({"Nr", heading, "qc [MPa]", "fs [MPa]"}), chosen, columns, reason);
        EXPECT_EQ(found, names) << heading << ": " << reason.toStdString();
        if (names) {
            EXPECT_EQ(columns.LengthColumn, 2) << heading;
            EXPECT_EQ(columns.DepthColumn, 2) << heading;
            EXPECT_EQ(columns.SignalColumn[0], 3) << heading;
        } else {
            EXPECT_EQ(reason,
                      "No heading in row 1 names the length or the depth, and column A, headed \"Nr\", is "
                      "not taken for it: its heading names something else. Head the column of lengths "
                      "\"Length [m]\" or \"Depth [m]\" so that the import finds it wherever it stands.")
                << heading;
        }
    }
}

// A length beside a depth: the depth is read where it rises and never lies deeper
// than the length (the program's own export); a depth beside the length that falls,
// or whose heading names a level, is passed over, the length being the depth too, and
// the import says so. Only the column read as the length refuses the sheet when it
// falls.
TEST_F(ExcelSheetTest, ADepthBesideTheLengthIsPassedOverWhenItFalls)
{
    struct Case {
        const char *what;
        const char *depthHeading;
        double depthStart, depthStep, lengthStep;
        int depthColumn;
        const char *said; // a text of the note or refusal; nullptr: nothing is said
    };
    const Case cases[] = {
        {"both rise", "Diepte [m]", 4.9, 0.02, 0.02, 2, nullptr},
        {"the depth falls", "Diepte [m]", 1, -0.02, 0.02, 1,
         "Column B, headed \"Diepte [m]\", falls from 1 in row 2 to 0.98 in row 3: it is not read as the "
         "depth."},
        {"a level that rises", "z [m NAP]", 1, 0.02, 0.02, 1,
         "Column B, headed \"z [m NAP]\", names a level below a datum, not a depth below the surface: it is "
         "not read as the depth."},
        {"a level that falls", "z [m NAP]", 1, -0.02, 0.02, 1, "headed \"z [m NAP]\", names a level"},
        {"a depth deeper than the length", "Diepte [m]", 5.5, 0.02, 0.02, 1,
         "Column B, headed \"Diepte [m]\", lies deeper than the length beside it (5.5 in row 2, where the "
         "length is 5): it is not read as the depth."},
        {"the length falls", "z [m NAP]", 1, 0.02, -0.02, 0,
         "Column A, headed \"Sondeerlengte [m]\", falls from 5 in row 2 to 4.96 in row 4: it holds levels"},
    };
    for (const Case &c : cases) {
        xlsx::TXlsxSheet sheet = HeadedSheet({"Sondeerlengte [m]", c.depthHeading, "qc [MPa]"});
        for (int row = 2; row <= 4; ++row) {
            sheet.SetCell(row, 1, Num(5 + c.lengthStep * (row - 2)));
            sheet.SetCell(row, 2, Num(c.depthStart + c.depthStep * (row - 2)));
        }
        TExcelSignals qcOnly;
        qcOnly.qc = true;
        TSheetColumns columns;
        QString reason;
        EXPECT_EQ(FindColumns(sheet, qcOnly, columns, reason), c.depthColumn != 0) << c.what;
        if (c.depthColumn == 0) {
            EXPECT_TRUE(reason.startsWith(QString::fromUtf8(c.said)))
                << c.what << ": " << reason.toStdString();
            continue;
        }
        EXPECT_EQ(columns.LengthColumn, 1) << c.what;
        EXPECT_EQ(columns.DepthColumn, c.depthColumn) << c.what;
        const QString note = ReadingNoteText(sheet, columns);
        if (!c.said) {
            EXPECT_TRUE(note.isEmpty()) << c.what << ": " << note.toStdString();
            continue;
        }
        EXPECT_TRUE(note.startsWith("Column A, headed \"Sondeerlengte [m]\", was read as the length and the "
                                    "depth.\nColumn B, "))
            << c.what << ": " << note.toStdString();
        EXPECT_TRUE(note.contains(QString::fromUtf8(c.said))) << c.what << ": " << note.toStdString();
    }
}

// Values first, words second: a column a heading names as the length or depth is read
// so only when it holds lengths, a number in every data row, none negative, rising; any
// other is passed over, naming it and why. Where none holds lengths, column A is read by
// position when it does.
TEST_F(ExcelSheetTest, AColumnIsTheLengthOnlyWhenItsValuesAreLengths)
{
    // The columns' values in rows 2 to 5: lengths, a constant, a column with a gap,
    // inclination readings, a falling column, an empty one, row numbers.
    const std::map<std::string, std::vector<std::optional<double>>> values{
        {"lengths", {0.02, 0.04, 0.06, 0.08}},
        {"constant", {1.5, 1.5, 1.5, 1.5}},
        {"gap", {0.02, std::nullopt, 0.06, 0.08}},
        {"inclination", {0.3, 0.7, 0.2, 0.9}},
        {"falling", {0.08, 0.06, 0.04, 0.02}},
        {"empty", {std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
        {"row numbers", {1, 2, 3, 4}},
        {"negative", {-0.02, 0.02, 0.04, 0.06}},
    };
    struct Column {
        const char *heading;
        const char *values;
    };
    struct Case {
        std::vector<Column> columns; // qc and fs follow them
        int length, depth;           // 0: refused
        const char *said;            // a text of the note or refusal; nullptr: nothing is said
    };
    const Case cases[] = {
        {{{"Sondeerlengte [m]", "lengths"}, {"Water depth [m]", "constant"}},
         1,
         1,
         "Column B, headed \"Water depth [m]\", holds the same value in every row: it is not read as the "
         "depth."},
        {{{"Sondeerlengte [m]", "lengths"}, {"Inclination z [deg]", "inclination"}},
         1,
         1,
         "Column B, headed \"Inclination z [deg]\", names an inclination, not a depth below the surface: it "
         "is "
         "not read as the depth."},
        {{{"Sondeerlengte [m]", "lengths"}, {"Diepte [m]", "gap"}},
         1,
         1,
         "Column B, headed \"Diepte [m]\", holds no number in row 3: it is not read as the depth."},
        {{{"Sondeerlengte [m]", "lengths"}, {"Diepte [m]", "empty"}},
         1,
         1,
         "Column B, headed \"Diepte [m]\", holds no number in row 2: it is not read as the depth."},
        {{{"Sondeerlengte [m]", "lengths"}, {"Diepte [m]", "negative"}},
         1,
         1,
         "Column B, headed \"Diepte [m]\", holds a negative value in row 2 (-0.02): it is not read as the "
         "depth."},
        {{{"Predrill depth [m]", "constant"}, {"Depth [m]", "lengths"}},
         2,
         2,
         "Column B, headed \"Depth [m]\", was read as the length and the depth.\nColumn A, headed \"Predrill "
         "depth [m]\", holds the same value in every row: it is not read as the depth."},
        {{{"Nr", "row numbers"}, {"Sondeerlengte [m]", "lengths"}},
         2,
         2,
         "Column B, headed \"Sondeerlengte [m]\", was read as the length and the depth."},
        // Where no heading names a column of lengths, column A is read by position.
        {{{"", "lengths"}, {"Water depth [m]", "constant"}},
         1,
         1,
         "headed \"Water depth [m]\", holds the same"},
        {{{"Teufe [m]", "lengths"}, {"Waterdiepte [m]", "falling"}},
         1,
         1,
         "headed \"Waterdiepte [m]\", falls"},
        {{{"Nr", "row numbers"}, {"Diepte [m]", "empty"}},
         0,
         0,
         "column A, headed \"Nr\", is not taken for it: its heading names something else. Head the column of "
         "lengths \"Length [m]\" or \"Depth [m]\" so that the import finds it wherever it stands.\nColumn B, "
         "headed \"Diepte [m]\", holds no number in rows 2 to 10: it is not read as the depth."},
        {{{"Einddiepte [m]", "constant"}},
         0,
         0,
         "Column A, headed \"Einddiepte [m]\", holds the same value in every row: it holds no lengths that "
         "rise from the surface, and no other column is headed as the length or the depth."},
        // Column A under a heading the import does not know holds row numbers.
        {{{"Meetpunt", "row numbers"}},
         0,
         0,
         "column A, headed \"Meetpunt\", is not taken for it: it holds row numbers (1 in row 2 to 4 in row "
         "5)."},
        // The own export's layout: the length in A, the depth in B, nothing said.
        {{{"Length [m]", "lengths"}, {"Depth [m]", "lengths"}}, 1, 2, nullptr},
    };
    TExcelSignals chosen;
    chosen.qc = true;
    chosen.fs = true;
    for (const Case &c : cases) {
        xlsx::TXlsxSheet sheet;
        std::string what;
        int column = 1;
        for (const Column &given : c.columns) {
            sheet.SetCell(1, column, Txt(QString::fromUtf8(given.heading)));
            const std::vector<std::optional<double>> held = values.at(given.values);
            for (int i = 0; i < 4; ++i)
                if (held[std::size_t(i)])
                    sheet.SetCell(2 + i, column, Num(*held[std::size_t(i)]));
            what += std::string(given.heading) + " (" + given.values + ") | ";
            ++column;
        }
        sheet.SetCell(1, column, Txt("qc [MPa]"));
        sheet.SetCell(1, column + 1, Txt("fs [MPa]"));
        for (int i = 0; i < 4; ++i) {
            sheet.SetCell(2 + i, column, Num(1.5));
            sheet.SetCell(2 + i, column + 1, Num(0.01));
        }
        TSheetColumns columns;
        QString reason;
        const bool read = FindColumns(sheet, chosen, columns, reason);
        EXPECT_EQ(read, c.length != 0) << what << ": " << reason.toStdString();
        const QString said = read ? ReadingNoteText(sheet, columns) : reason;
        if (read) {
            EXPECT_EQ(columns.LengthColumn, c.length) << what;
            EXPECT_EQ(columns.DepthColumn, c.depth) << what;
            EXPECT_EQ(columns.SignalColumn[0], column) << what;
            EXPECT_EQ(columns.FirstRow, 2) << what;
            EXPECT_EQ(columns.LastRow, 5) << what;
        }
        if (c.said)
            EXPECT_TRUE(said.contains(QString::fromUtf8(c.said))) << what << ": " << said.toStdString();
        else
            EXPECT_TRUE(said.isEmpty()) << what << ": " << said.toStdString();
    }
}

// The falls a column of lengths may have: where the rods were pulled back and pushed
// on, the length goes back a few centimetres below the deepest length before it; a
// column that falls back further (an inclination in degrees, a cone resistance) holds
// no lengths.
// One rule for column A by position, with headings and without, for a column headed as
// the length and for a depth beside it.
TEST_F(ExcelSheetTest, AColumnOfLengthsFallsBackOnlyAsFarAsRodsPulledBack)
{
    // Lengths 0.02 m apart from 0.02 in 50 rows, some replaced: by step (from 0). Each
    // the number of its decimal text, as the reader gives it: 0.40 - 0.30 is then
    // 0.10000000000000003, a hair further than 10 cm.
    const auto decimal = [](double value) { return std::round(value * 1e4) / 1e4; };
    const auto length = [&](int step) { return decimal(0.02 * (step + 1)); };
    struct Case {
        const char *what;
        std::map<int, double> replaced;
        // Where it falls back too far, by steps: from the deepest before to the row
        // that lies more than 10 cm above it, and its value; 0 and 0 for a column of
        // lengths.
        int deepest, back;
        const char *to;
    };
    const Case cases[] = {
        {"no fall", {}, 0, 0, ""},
        {"1 cm back in 5 of 49 steps",
         {{8, length(7) - 0.01},
          {16, length(15) - 0.01},
          {24, length(23) - 0.01},
          {32, length(31) - 0.01},
          {40, length(39) - 0.01}},
         0,
         0,
         ""},
        {"10 cm back, as far as rods pulled back go", {{20, length(19) - 0.1}}, 0, 0, ""},
        {"9 cm back over two steps", {{20, length(19) - 0.045}, {21, length(19) - 0.09}}, 0, 0, ""},
        {"11 cm back", {{20, length(19) - 0.11}}, 19, 20, "0.29"},
        {"12 cm back over two steps of 6 cm",
         {{20, length(19) - 0.06}, {21, length(19) - 0.12}},
         19,
         21,
         "0.28"},
    };
    // The headings above the data (none: the layout without headings), and the column
    // whose values the case replaces.
    struct Layout {
        const char *what;
        std::vector<const char *> headings;
        int replacedColumn;
    };
    const Layout layouts[] = {
        {"without headings", {}, 1},
        {"column A under a heading the import does not know", {"Teufe [m]", "qc [MPa]"}, 1},
        {"column A headed as the length", {"Sondeerlengte [m]", "qc [MPa]"}, 1},
        {"a depth beside the length", {"Sondeerlengte [m]", "Diepte [m]", "qc [MPa]"}, 2},
    };
    TExcelSignals qcOnly;
    qcOnly.qc = true;
    for (const Layout &layout : layouts) {
        const int first = layout.headings.empty() ? 1 : 2;
        const int qcColumn = std::max<int>(2, int(layout.headings.size()));
        for (const Case &c : cases) {
            xlsx::TXlsxSheet sheet;
            for (std::size_t h = 0; h < layout.headings.size(); ++h)
                sheet.SetCell(1, int(h) + 1, Txt(layout.headings[h]));
            for (int step = 0; step < 50; ++step) {
                const auto replaced = c.replaced.find(step);
                for (int column = 1; column < qcColumn; ++column)
                    sheet.SetCell(first + step, column,
                                  Num(column == layout.replacedColumn && replaced != c.replaced.end()
                                          ? decimal(replaced->second)
                                          : length(step)));
                sheet.SetCell(first + step, qcColumn, Num(1.5));
            }
            TSheetColumns read;
            QString reason;
            const bool found = FindColumns(sheet, qcOnly, read, reason);
            const std::string what = std::string(layout.what) + ", " + c.what;
            const QString said = found ? ReadingNoteText(sheet, read) : reason;
            if (c.back == 0) {
                EXPECT_TRUE(found) << what << ": " << reason.toStdString();
                EXPECT_EQ(read.DepthColumn, layout.replacedColumn) << what;
                EXPECT_TRUE(said.isEmpty()) << what << ": " << said.toStdString();
                continue;
            }
            // A depth beside the length is passed over, column A refused.
            EXPECT_EQ(found, layout.replacedColumn != 1) << what << ": " << reason.toStdString();
            if (found) {
                EXPECT_EQ(read.DepthColumn, 1) << what;
            }
            const QString fault =
                QStringLiteral("falls back from 0.4 in row %1 to %2 in row %3, further than "
                               "rods pulled back go (0.1 m)")
                    .arg(first + c.deepest)
                    .arg(QString::fromUtf8(c.to))
                    .arg(first + c.back);
            EXPECT_TRUE(said.contains(fault)) << what << ": " << said.toStdString();
        }
    }
}

// Column A under a heading the import does not know is read by position when it holds
// lengths that rise from a start no deeper than any sounding starts: 1,000 m.
TEST_F(ExcelSheetTest, ColumnAStartsNoDeeperThanAThousandMetres)
{
    struct Case {
        double start;
        bool read;
    };
    TExcelSignals qcOnly;
    qcOnly.qc = true;
    for (const char *heading : {"", "Teufe [m]"}) {
        for (const Case &c :
             {Case{999.98, true}, Case{1000, true}, Case{1000.02, false}, Case{4000, false}}) {
            xlsx::TXlsxSheet sheet;
            sheet.SetCell(1, 1, Txt(heading));
            sheet.SetCell(1, 2, Txt("qc [MPa]"));
            for (int i = 0; i < 3; ++i) {
                sheet.SetCell(2 + i, 1, Num(c.start + 0.02 * i));
                sheet.SetCell(2 + i, 2, Num(1.5));
            }
            TSheetColumns columns;
            QString reason;
            EXPECT_EQ(FindColumns(sheet, qcOnly, columns, reason), c.read)
                << heading << " " << c.start << ": " << reason.toStdString();
            if (!c.read) {
                EXPECT_TRUE(
                    reason.contains(QStringLiteral("it starts at %1 in row 2, deeper than any sounding "
                                                   "starts (1000 m).")
                                        .arg(rtl::FloatToStr(c.start))))
                    << reason.toStdString();
            }
        }
    }
    // In the layout without headings too.
    for (const Case &c : {Case{1000, true}, Case{1000.02, false}}) {
        xlsx::TXlsxSheet sheet;
        for (int i = 0; i < 3; ++i) {
            sheet.SetCell(1 + i, 1, Num(c.start + 0.02 * i));
            sheet.SetCell(1 + i, 2, Num(1.5));
        }
        TSheetColumns columns;
        QString reason;
        EXPECT_EQ(FindColumns(sheet, qcOnly, columns, reason), c.read)
            << c.start << ": " << reason.toStdString();
    }
}

// The units a heading gives: a length in other units than metres and a qc or fs in
// other units than MPa are refused, naming the unit as the heading writes it, without
// regard to case; metres and MPa in their other spellings are read.
TEST_F(ExcelSheetTest, UnitsOtherThanMetresAndMPaAreRefused)
{
    struct Case {
        const char *length, *qc, *fs;
        const char *refusal;
    };
    const Case cases[] = {
        {"Depth [m]", "qc [MPa]", "fs [MPa]", nullptr},
        {"Depth [M]", "qc (MPA)", "fs [Mpa]", nullptr},
        {"Depth (in m)", "qc [N/mm\u00B2]", "fs [MN/m2]", nullptr},
        {"Depth [m below surface]", "Cone resistance (qc) in MPa", "fs", nullptr},
        {"Depth/m", "qc", "fs (MPa)", nullptr},
        // Column A headed by a unit alone: the lengths by position, in their unit.
        {"m", "qc [MPa]", "fs [MPa]", nullptr},
        {"[m]", "qc [MPa]", "fs [MPa]", nullptr},
        {"cm", "qc [MPa]", "fs [MPa]", "Column A, headed \"cm\", holds lengths in cm"},
        {"(CM)", "qc [MPa]", "fs [MPa]", "Column A, headed \"(CM)\", holds lengths in CM"},
        {"Depth [cm]", "qc", "fs", "Column A, headed \"Depth [cm]\", holds lengths in cm"},
        {"Depth [CM]", "qc", "fs", "holds lengths in CM"},
        {"Depth (feet)", "qc", "fs", "holds lengths in feet"},
        {"Depth (foot)", "qc", "fs", "holds lengths in foot"},
        {"Depth [inch]", "qc", "fs", "holds lengths in inch"},
        {"Depth (in)", "qc", "fs", "holds lengths in in"},
        {"Depth (ft)", "qc", "fs", "holds lengths in ft"},
        {"Depth [mm]", "qc", "fs", "holds lengths in mm"},
        {"depth_cm", "qc", "fs", "holds lengths in cm"},
        {"Depth/ft", "qc", "fs", "holds lengths in ft"},
        {"Depth [m]", "qc [kPa]", "fs [MPa]",
         "Column B, headed \"qc [kPa]\", holds qc in kPa, and the import reads qc in MPa: it converts no "
         "units."},
        {"Depth [m]", "qc (KPA)", "fs", "holds qc in KPA"},
        {"Depth [m]", "qc [bar]", "fs", "holds qc in bar"},
        {"Depth [m]", "qc [kN/m\u00B2]", "fs", "holds qc in kN/m\u00B2"},
        {"Depth [m]", "qc [kg/cm2]", "fs", "holds qc in kg/cm2"},
        {"Depth [m]", "qc in kPa", "fs", "holds qc in kPa"},
        {"Depth [m]", "qc [tsf]", "fs", "holds qc in tsf"},
        {"Depth [m]", "qc [MPa]", "fs [kPa]", "Column C, headed \"fs [kPa]\", holds fs in kPa"},
        {"Depth [m]", "qc [%]", "fs", "Column B, headed \"qc [%]\", holds qc in %"},
        {"Depth [m]", "Conusweerstand [kPa]", "Wrijving", "holds qc in kPa"},
        // A column of lengths in no unit of length.
        {"Depth [s]", "qc", "fs",
         "Column A, headed \"Depth [s]\", holds values in s, and the import reads lengths in metres."},
        {"[\u00b0]", "qc", "fs",
         "Column A, headed \"[\u00b0]\", holds values in \u00b0, and the import reads "
         "lengths in metres."},
        {"t (s)", "qc", "fs", "Column A, headed \"t (s)\", holds values in s"},
    };
    TExcelSignals chosen;
    chosen.qc = true;
    chosen.fs = true;
    for (const Case &c : cases) {
        TSheetColumns columns;
        QString reason;
        const std::string what = std::string(c.length) + " | " + c.qc + " | " + c.fs;
        EXPECT_EQ(FindColumns(HeadedSheet({c.length, c.qc, c.fs}), chosen, columns, reason),
                  c.refusal == nullptr)
            << what << ": " << reason.toStdString();
        if (c.refusal) {
            EXPECT_TRUE(reason.contains(QString::fromUtf8(c.refusal)))
                << what << ": " << reason.toStdString();
        }
    }
    // u2 in MPa as qc and fs are, I res in degrees, Qst and Qt in kN, as the program
    // holds them; each in another unit is refused.
    struct Other {
        bool TExcelSignals::*signal;
        const char *heading;
        const char *refusal;
    };
    const Other others[] = {
        {&TExcelSignals::u, "u2 [MPa]", nullptr},
        {&TExcelSignals::u, "u2 [kPa]",
         "Column B, headed \"u2 [kPa]\", holds u2 in kPa, and the import reads u2 in MPa: it converts no "
         "units."},
        {&TExcelSignals::u, "Waterspanning (kPa)", "holds u2 in kPa"},
        {&TExcelSignals::ires, "Inclination in \u00b0 (I)", nullptr},
        {&TExcelSignals::ires, "I [deg]", nullptr},
        {&TExcelSignals::ires, "I [rad]", "holds I res in rad, and the import reads I res in \u00b0"},
        {&TExcelSignals::qst, "Total friction (Qst) in kN", nullptr},
        {&TExcelSignals::qst, "Qst [MN]", "holds Qst in MN, and the import reads Qst in kN"},
        {&TExcelSignals::qt_a, "Qt [kN]", nullptr},
        {&TExcelSignals::qt_a, "Qt [N]", "holds Qt in N"},
    };
    for (const Other &c : others) {
        TExcelSignals one;
        one.*c.signal = true;
        TSheetColumns columns;
        QString reason;
        EXPECT_EQ(FindColumns(HeadedSheet({"Depth [m]", c.heading}), one, columns, reason),
                  c.refusal == nullptr)
            << c.heading << ": " << reason.toStdString();
        if (c.refusal) {
            EXPECT_TRUE(reason.contains(QString::fromUtf8(c.refusal)))
                << c.heading << ": " << reason.toStdString();
        }
    }
}

// The rows below the end of the data that hold numbers in the columns read are named,
// in runs, and only those.
TEST_F(ExcelSheetTest, RowsLeftOutBelowTheDataAreNamed)
{
    struct Case {
        const char *what;
        std::vector<std::pair<int, TXlsxCell>> below; // row and the cell of column B (qc)
        bool inColumnA;
        const char *rows; // empty: nothing is said
    };
    const Case cases[] = {
        {"nothing below", {}, true, ""},
        {"a footer text below", {{9, Txt("Einde")}}, true, ""},
        {"numbers in an unread column", {}, false, ""},
        {"runs of rows",
         {{8, Num(1)}, {10, Num(1)}, {11, Txt("2.5")}, {12, Num(1)}, {14, Num(1)}},
         true,
         ": 8, 10 to 12, 14. Delete row 7 if they belong to the same sounding."},
    };
    TExcelSignals qcOnly;
    qcOnly.qc = true;
    for (const Case &c : cases) {
        // Depths in rows 3 to 6, row 7 empty.
        xlsx::TXlsxSheet sheet = DepthSheet(3, 4);
        for (const auto &[row, cell] : c.below)
            sheet.SetCell(row, c.inColumnA ? 2 : 4, cell);
        if (!c.inColumnA)
            sheet.SetCell(9, 4, Num(1));
        TSheetColumns columns;
        QString reason;
        ASSERT_TRUE(FindColumns(sheet, qcOnly, columns, reason)) << c.what << ": " << reason.toStdString();
        const QString note = RowsLeftOutText(sheet, columns);
        if (!*c.rows) {
            EXPECT_TRUE(note.isEmpty()) << c.what << ": " << note.toStdString();
            continue;
        }
        EXPECT_TRUE(note.startsWith("The import read rows 3 to 6: the data end above cell A7, which holds no "
                                    "length."))
            << c.what << ": " << note.toStdString();
        EXPECT_TRUE(note.endsWith(QString::fromUtf8(c.rows))) << c.what << ": " << note.toStdString();
    }
    // A long sheet of single rows names the first runs.
    xlsx::TXlsxSheet sheet = DepthSheet(3, 4);
    for (int row = 8; row <= 40; row += 2)
        sheet.SetCell(row, 1, Num(1));
    TSheetColumns columns;
    QString reason;
    ASSERT_TRUE(FindColumns(sheet, qcOnly, columns, reason));
    EXPECT_TRUE(RowsLeftOutText(sheet, columns).contains(": 8, 10, 12, 14, 16, 18, 20, 22, \u2026."))
        << RowsLeftOutText(sheet, columns).toStdString();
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
