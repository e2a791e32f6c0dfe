// The Data tab's cells: the values of the shown signals by row, as texts when asked.
#include "editor/DataTableCells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{

std::unique_ptr<TSignal> MakeSignal(TFormatId format,
                                    std::initializer_list<std::pair<double, double>> samples)
{
    auto signal = std::make_unique<TSignal>();
    signal->FormatId = format;
    for (const auto &[length, value] : samples)
        signal->AddSignalValueGef(value, length, length);
    return signal;
}

TEST(DataTableCells, EachCellInItsSignalsFormatAndEmptyWithoutASample)
{
    const auto length = MakeSignal(fi4_2, {{0.02, 0.02}, {0.04, 0.04}, {0.06, 0.06}});
    const auto qc = MakeSignal(fi4_3, {{0.02, 1.23456}, {0.06, 12.5}});
    const auto fs = MakeSignal(fi4_4, {{0.04, 0.1}, {0.06, 0.25}});
    const std::vector<const TSignal *> shown{length.get(), qc.get(), fs.get()};
    const TDataTableCells cells(shown, SampleRowsByLength(shown));
    ASSERT_EQ(cells.Rows(), 3);
    const struct {
        int Col, Row;
        const char *Text;
    } expected[] = {
        {0, 1, "0.020"}, {0, 3, "0.060"},  {1, 1, "1.235"},  {1, 2, ""}, {1, 3, "12.500"},
        {2, 1, ""},      {2, 2, "0.1000"}, {2, 3, "0.2500"}, {0, 0, ""}, {1, 0, ""},
        {0, 4, ""},      {3, 1, ""},       {-1, 1, ""},
    };
    for (const auto &cell : expected)
        EXPECT_EQ(cells.Text(cell.Col, cell.Row), QString::fromUtf8(cell.Text))
            << cell.Col << ", " << cell.Row;
}

TEST(DataTableCells, TheValuesAreThoseOfTheFill)
{
    auto length = MakeSignal(fi4_2, {{0.02, 0.02}});
    auto qc = MakeSignal(fi4_1, {{0.02, 3}});
    const std::vector<const TSignal *> shown{length.get(), qc.get()};
    const TDataTableCells cells(shown, SampleRowsByLength(shown));
    qc->ValueList.front().Value = 4;
    qc.reset();
    EXPECT_EQ(cells.Text(1, 1), "3.0");
}

// Gathering the rows itself, the table shows what it shows with the rows of
// SampleRowsByLength: at the reference's lengths sample by sample (all, or only the
// first of them), with a void, with lengths the reference lacks.
TEST(DataTableCells, RowsOfItsOwnAreTheRowsByLength)
{
    using TSamples = std::initializer_list<std::pair<double, double>>;
    const TSamples along = {{0.02, 1}, {0.04, 2}, {0.06, 3}};
    const struct {
        const char *Name;
        TSamples Qc, Fs;
    } cases[] = {
        {"every sample at the reference's lengths", along, {{0.02, 0.1}, {0.04, 0.2}, {0.06, 0.3}}},
        {"the first samples only", along, {{0.02, 0.1}, {0.04, 0.2}}},
        {"a void", along, {{0.02, 0.1}, {0.06, 0.3}}},
        {"lengths the reference lacks", along, {{0.02, 0.1}, {0.05, 0.2}, {0.08, 0.3}}},
        {"more samples than the reference", {{0.02, 1}}, {{0.02, 0.1}, {0.04, 0.2}}},
    };
    for (const auto &c : cases) {
        const auto length = MakeSignal(fi4_2, {{0.02, 0.02}, {0.04, 0.04}, {0.06, 0.06}});
        const auto qc = MakeSignal(fi4_3, c.Qc);
        const auto fs = MakeSignal(fi4_4, c.Fs);
        const std::vector<const TSignal *> shown{length.get(), qc.get(), fs.get()};
        const TDataTableCells own(shown);
        const TDataTableCells given(shown, SampleRowsByLength(shown));
        ASSERT_EQ(own.Rows(), given.Rows()) << c.Name;
        for (int row = 0; row <= given.Rows() + 1; ++row)
            for (int col = -1; col <= 3; ++col)
                EXPECT_EQ(own.Text(col, row), given.Text(col, row)) << c.Name << ": " << col << ", " << row;
    }
    // Without lengths, no rows.
    const auto none = MakeSignal(fi4_2, {});
    const auto qc = MakeSignal(fi4_3, along);
    EXPECT_EQ(TDataTableCells(std::vector<const TSignal *>{none.get(), qc.get()}).Rows(), 0);
}

// Voids at the start, in the middle, side by side and at the end of a column, and a
// column without samples: each row shows its own length's value or nothing, whether
// the table gathers its rows or is given them.
TEST(DataTableCells, VoidsAnywhereLeaveOnlyTheirOwnCellsEmpty)
{
    const auto length = MakeSignal(fi4_2, {{0.02, 0.02},
                                           {0.04, 0.04},
                                           {0.06, 0.06},
                                           {0.08, 0.08},
                                           {0.10, 0.10},
                                           {0.12, 0.12},
                                           {0.14, 0.14},
                                           {0.16, 0.16}});
    const auto qc = MakeSignal(fi4_1, {{0.04, 1}, {0.06, 2}, {0.10, 3}, {0.12, 4}});
    const auto fs = MakeSignal(fi4_1, {});
    const auto u2 = MakeSignal(fi4_1, {{0.02, 5}, {0.16, 6}});
    const auto rf = MakeSignal(fi4_1, {{0.02, 7}, {0.04, 8}, {0.06, 9}, {0.08, 10}, {0.10, 11}, {0.12, 12}});
    const std::vector<const TSignal *> shown{length.get(), qc.get(), fs.get(), u2.get(), rf.get()};
    // Row by row: qc, fs, u2, Rf.
    const std::vector<std::vector<const char *>> expected = {
        {"", "", "5.0", "7.0"},  {"1.0", "", "", "8.0"},  {"2.0", "", "", "9.0"}, {"", "", "", "10.0"},
        {"3.0", "", "", "11.0"}, {"4.0", "", "", "12.0"}, {"", "", "", ""},       {"", "", "6.0", ""},
    };
    const TDataTableCells own(shown);
    const TDataTableCells given(shown, SampleRowsByLength(shown));
    for (const TDataTableCells *cells : {&own, &given}) {
        ASSERT_EQ(cells->Rows(), 8);
        for (int row = 1; row <= 8; ++row)
            for (int col = 1; col <= 4; ++col)
                EXPECT_EQ(cells->Text(col, row), expected[std::size_t(row - 1)][std::size_t(col - 1)])
                    << (cells == &own ? "own" : "given") << ": " << col << ", " << row;
        EXPECT_EQ(cells->Text(1, 9), "");
    }
}

// Rows given with a column's samples out of their order (qc), or its last sample left
// out (fs), show the samples the rows name.
TEST(DataTableCells, GivenRowsNameTheSamplesShown)
{
    const auto length = MakeSignal(fi4_2, {{0.02, 0.02}, {0.04, 0.04}, {0.06, 0.06}});
    const auto qc = MakeSignal(fi4_1, {{0.02, 1}, {0.04, 2}, {0.06, 3}});
    const auto fs = MakeSignal(fi4_1, {{0.02, 4}, {0.04, 5}, {0.06, 6}});
    const std::vector<const TSignal *> shown{length.get(), qc.get(), fs.get()};
    const std::vector<TSampleRow> rows = {
        {0.02, {0, 2, 0}}, {0.04, {1, 0, 1}}, {0.06, {2, -1, -1}}, {0.08, {-1, 1, -1}}};
    const TDataTableCells cells(shown, rows);
    ASSERT_EQ(cells.Rows(), 4);
    const struct {
        int Col, Row;
        const char *Text;
    } expected[] = {
        {0, 4, "0.080"}, {1, 1, "3.0"}, {1, 2, "1.0"}, {1, 3, ""}, {1, 4, "2.0"},
        {2, 1, "4.0"},   {2, 2, "5.0"}, {2, 3, ""},    {2, 4, ""},
    };
    for (const auto &cell : expected)
        EXPECT_EQ(cells.Text(cell.Col, cell.Row), cell.Text) << cell.Col << ", " << cell.Row;
}

// The sounding changed after the fill, sample by sample or a whole column at once:
// the table keeps what it was filled with.
TEST(DataTableCells, TheValuesStayThoseOfTheFillWhateverChangesThem)
{
    const auto length = MakeSignal(fi4_2, {{0.02, 0.02}, {0.04, 0.04}});
    const auto qc = MakeSignal(fi4_1, {{0.02, 3}, {0.04, 5}});
    const TDataTableCells cells(std::vector<const TSignal *>{length.get(), qc.get()});
    qc->ValueList[0].Value = 4;
    {
        auto values = qc->ValueList.ComputedValues();
        std::fill_n(values.data(), 2, 6.0);
    }
    length->ValueList[1].Length = 0.05;
    EXPECT_EQ(cells.Text(1, 1), "3.0");
    EXPECT_EQ(cells.Text(1, 2), "5.0");
    EXPECT_EQ(cells.Text(0, 2), "0.040");
}

TEST(DataTableCells, NoRows)
{
    const auto length = MakeSignal(fi4_2, {});
    const std::vector<const TSignal *> shown{length.get()};
    const TDataTableCells cells(shown, {});
    EXPECT_EQ(cells.Rows(), 0);
    EXPECT_EQ(cells.Text(0, 1), "");
    EXPECT_EQ(cells.WidestTexts(0), QStringList());
}

// The texts a column is measured by hold its longest wherever it lies: those of its
// smallest and largest number in its format, the lengths with three decimals, whether
// the rows are the first signal's samples or gathered, with a void in the column.
TEST(DataTableCells, TheWidestTextsOfAColumnHoldItsLongest)
{
    const auto length = MakeSignal(fi4_2, {{0.02, 0.02}, {0.04, 0.04}, {0.06, 0.06}, {12.5, 12.5}});
    const auto qc = MakeSignal(fi4_3, {{0.02, 1.5}, {0.04, -123.25}, {12.5, 2}});
    const auto ec = MakeSignal(fi4_8, {{0.04, 3.1}, {0.06, 3.2}});
    // Lengths only it has: the rows are gathered.
    const auto fs = MakeSignal(fi4_4, {{0.03, 0.5}});
    const struct {
        const char *what;
        std::vector<const TSignal *> shown;
        int col;
        QStringList texts;
    } cases[] = {
        {"the lengths", {length.get(), qc.get()}, 0, {"0.020", "12.500"}},
        {"a far negative number among the others", {length.get(), qc.get()}, 1, {"-123.250", "2.000"}},
        {"eight decimals, with voids", {length.get(), ec.get()}, 1, {"3.10000000", "3.20000000"}},
        {"a single number", {length.get(), fs.get()}, 1, {"0.5000"}},
        {"the lengths gathered", {length.get(), fs.get()}, 0, {"0.020", "12.500"}},
        {"no such column", {length.get(), qc.get()}, 2, {}},
    };
    for (const auto &c : cases) {
        const TDataTableCells cells(c.shown);
        EXPECT_EQ(cells.WidestTexts(c.col), c.texts) << c.what;
    }
}

} // namespace
