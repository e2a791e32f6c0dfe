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

TEST(DataTableCells, NoRows)
{
    const auto length = MakeSignal(fi4_2, {});
    const std::vector<const TSignal *> shown{length.get()};
    const TDataTableCells cells(shown, {});
    EXPECT_EQ(cells.Rows(), 0);
    EXPECT_EQ(cells.Text(0, 1), "");
}

} // namespace
