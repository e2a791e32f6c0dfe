// Rows of samples taken together by their penetration length.
#include "model/SampleRows.h"
#include "model/sounding.h"

#include <gtest/gtest.h>

namespace
{

std::unique_ptr<TSignal> SignalAt(std::initializer_list<double> lengths)
{
    auto signal = std::make_unique<TSignal>();
    for (const double length : lengths)
        signal->AddSignalValueGef(length * 10, length, length);
    return signal;
}

struct RowsCase {
    const char *What;
    std::initializer_list<double> First;
    std::initializer_list<double> Second;
    // Per row: its length and the sample index of each signal (-1: none).
    std::vector<std::tuple<double, int, int>> Rows;
};

TEST(SampleRows, LengthsMeetOnOneRow)
{
    const RowsCase cases[] = {
        {"same lengths: one row per index",
         {1.00, 1.02, 1.04},
         {1.00, 1.02, 1.04},
         {{1.00, 0, 0}, {1.02, 1, 1}, {1.04, 2, 2}}},
        {"voids in the second",
         {1.00, 1.02, 1.04, 1.06},
         {1.00, 1.06},
         {{1.00, 0, 0}, {1.02, 1, -1}, {1.04, 2, -1}, {1.06, 3, 1}}},
        {"the second starts above and ends below",
         {1.02},
         {1.00, 1.02, 1.04},
         {{1.00, -1, 0}, {1.02, 0, 1}, {1.04, -1, 2}}},
        {"off the grid by 1 cm",
         {1.00, 1.02},
         {1.01, 1.03},
         {{1.00, 0, -1}, {1.01, -1, 0}, {1.02, 1, -1}, {1.03, -1, 1}}},
        {"within half a millimetre", {1.0000, 1.0200}, {1.0004, 1.0196}, {{1.0000, 0, 0}, {1.0200, 1, 1}}},
        {"a repeated length stays two rows",
         {1.00, 1.00, 1.02},
         {1.00, 1.00, 1.02},
         {{1.00, 0, 0}, {1.00, 1, 1}, {1.02, 2, 2}}},
        {"no samples", {}, {1.00}, {{1.00, -1, 0}}},
    };
    for (const RowsCase &c : cases) {
        SCOPED_TRACE(c.What);
        const auto first = SignalAt(c.First);
        const auto second = SignalAt(c.Second);
        const std::vector<TSampleRow> rows = SampleRowsByLength({first.get(), second.get()});
        ASSERT_EQ(rows.size(), c.Rows.size());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const auto &[length, a, b] = c.Rows[r];
            EXPECT_NEAR(rows[r].Length, length, 1e-12) << r;
            EXPECT_EQ(rows[r].Samples, (std::vector<int>{a, b})) << r;
        }
    }
}

TEST(SampleRows, SamplesAtTheSameLength)
{
    const auto derived = SignalAt({1.00, 1.02, 1.04, 1.06});
    const auto input = SignalAt({1.00, 1.06, 1.08});
    EXPECT_EQ(SamplesAtSameLength(*derived, *input), (std::vector<int>{0, -1, -1, 1}));
}

} // namespace
