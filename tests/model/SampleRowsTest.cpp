// Rows of samples taken together by their penetration length.
#include "model/SampleRows.h"
#include "model/sounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <random>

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

// Where the rod stood, a file holds several scans at one length; a column with a void
// in one of them is read with the rows it has, and each of its samples stays on the
// row of its own scan, in the rows and in the pairs with another column: one with a
// reading on every row, or one that lacks another scan there.
TEST(SampleRows, ASampleAtARepeatedLengthStaysOnItsOwnScan)
{
    const auto block = std::make_shared<TSampleList::TPositions>(
        TSampleList::TPositions{{1.00, 1.00}, {1.02, 1.02}, {1.02, 1.02}, {1.02, 1.02}, {1.04, 1.04}});
    const struct {
        const char *What;
        std::vector<std::uint32_t> RowsOf;
        // The rows of the first column; empty: every row.
        std::vector<std::uint32_t> FirstRowsOf = {};
    } cases[] = {
        {"the first scan at the length void", {0, 2, 3, 4}},
        {"the second void", {0, 1, 3, 4}},
        {"the first and the last void", {0, 2, 4}},
        {"only the last at the length", {3}},
        {"none at the length", {0, 4}},
        // The second column's first scan at the length is one the first column lacks:
        // a row of its own, not the row of the first column's next scan there.
        {"the second void, the first void in the first column", {0, 1, 3, 4}, {0, 2, 3, 4}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        const auto readingsOf = [](const std::vector<std::uint32_t> &rowsOf) {
            std::vector<double> readings;
            for (const std::uint32_t row : rowsOf)
                readings.push_back(10.0 * (row + 1));
            return readings;
        };
        TSignal first, some;
        if (c.FirstRowsOf.empty())
            first.ValueList.AppendReadings(block, {}, {1, 2, 3, 4, 5}, block->size());
        else
            first.ValueList.AppendReadings(block, c.FirstRowsOf, readingsOf(c.FirstRowsOf),
                                           c.FirstRowsOf.size());
        some.ValueList.AppendReadings(block, c.RowsOf, readingsOf(c.RowsOf), c.RowsOf.size());
        // Per row of the block, the index of each column's sample on it (-1: none).
        std::vector<int> inFirst(block->size(), -1), inSome(block->size(), -1);
        for (std::size_t k = 0; k < block->size(); ++k)
            inFirst[k] = c.FirstRowsOf.empty() ? int(k) : -1;
        for (std::size_t k = 0; k < c.FirstRowsOf.size(); ++k)
            inFirst[c.FirstRowsOf[k]] = int(k);
        for (std::size_t k = 0; k < c.RowsOf.size(); ++k)
            inSome[c.RowsOf[k]] = int(k);
        std::vector<std::vector<int>> expectedRows;
        std::vector<int> expected;
        for (std::size_t r = 0; r < block->size(); ++r) {
            if (inFirst[r] >= 0 || inSome[r] >= 0)
                expectedRows.push_back({inFirst[r], inSome[r]});
            if (inFirst[r] >= 0)
                expected.push_back(inSome[r]);
        }
        const std::vector<TSampleRow> rows = SampleRowsByLength({&first, &some});
        ASSERT_EQ(rows.size(), expectedRows.size());
        for (std::size_t r = 0; r < rows.size(); ++r)
            EXPECT_EQ(rows[r].Samples, expectedRows[r]) << r;
        EXPECT_EQ(SamplesAtSameLength(first, some), expected);
        // A copy keeps the places; a list placed along the column pairs as it does.
        TSignal copy, along;
        copy.ValueList = some.ValueList;
        along.ValueList.AppendAtPositionsOf(some.ValueList, some.ValueList.size(), 1, 1);
        EXPECT_EQ(SamplesAtSameLength(first, copy), expected);
        EXPECT_EQ(SamplesAtSameLength(first, along), expected);
    }
}

// What a list keeps of its samples' places among the scans at a length lasts while
// their order and lengths do, and follows the samples that stay.
TEST(SampleRows, PlacesAtALengthLastWhileTheSamplesStay)
{
    const auto block = std::make_shared<TSampleList::TPositions>(
        TSampleList::TPositions{{1.00, 1.00}, {1.02, 1.02}, {1.02, 1.02}, {1.04, 1.04}});
    const auto read = [&] {
        TSampleList samples;
        samples.AppendReadings(block, {0, 2, 3}, {1, 3, 4}, 3);
        return samples;
    };
    using TPlaces = std::vector<std::uint32_t>;
    EXPECT_EQ(*read().PlacesAtLength(), (TPlaces{0, 1, 0}));
    TSampleList none;
    none.AppendReadings(block, {0, 1, 3}, {1, 2, 4}, 3);
    EXPECT_EQ(none.PlacesAtLength(), nullptr) << "every sample the first scan at its length";
    const struct {
        const char *What;
        std::function<void(TSampleList &)> Change;
        std::optional<TPlaces> Places;
    } cases[] = {
        {"a value written", [](TSampleList &s) { s[1].Value = 7; }, TPlaces{0, 1, 0}},
        {"a depth written", [](TSampleList &s) { s[1].Depth = 7; }, TPlaces{0, 1, 0}},
        {"the same length written", [](TSampleList &s) { s[1].Length = 1.02; }, TPlaces{0, 1, 0}},
        {"a sample removed by its flag",
         [](TSampleList &s) {
             s.RemoveFlagged({true, false, false});
         },
         TPlaces{1, 0}},
        {"a length written", [](TSampleList &s) { s[1].Length = 1.03; }, std::nullopt},
        {"a sample added", [](TSampleList &s) { s.push_back(TValueRecord(0, 0, 1.06, 1.06)); }, std::nullopt},
        {"a sample erased", [](TSampleList &s) { s.erase(s.begin()); }, std::nullopt},
        {"a sample inserted", [](TSampleList &s) { s.insert(s.begin(), TValueRecord(0, 0, 0.98, 0.98)); },
         std::nullopt},
        {"resized", [](TSampleList &s) { s.resize(2); }, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        TSampleList samples = read();
        c.Change(samples);
        if (c.Places) {
            ASSERT_NE(samples.PlacesAtLength(), nullptr);
            EXPECT_EQ(*samples.PlacesAtLength(), *c.Places);
        } else
            EXPECT_EQ(samples.PlacesAtLength(), nullptr);
    }
    // Two columns at the same lengths of other scans do not share their positions.
    TSampleList first;
    first.AppendReadings(block, {0, 1, 3}, {1, 2, 4}, 3);
    TSampleList second = read();
    EXPECT_FALSE(second.SharePositionsWith(first));
}

// The rows as the rule states them, built one sample at a time: each sample joins the
// first row from its place on that is at its length and has none of its signal yet,
// else a row of its own is inserted there.
std::vector<TSampleRow> RowsOneInsertAtATime(const std::vector<const TSignal *> &columns)
{
    std::vector<TSampleRow> rows;
    for (std::size_t s = 0; s < columns.size(); ++s) {
        std::size_t cursor = 0;
        const TSampleList &samples = columns[s]->ValueList;
        for (std::size_t j = 0; j < samples.size(); ++j) {
            const double length = samples[j].Length;
            while (cursor < rows.size() && rows[cursor].Length < length - SameLengthTolerance)
                ++cursor;
            if (cursor < rows.size() && std::fabs(rows[cursor].Length - length) <= SameLengthTolerance &&
                rows[cursor].Samples[s] < 0) {
                rows[cursor++].Samples[s] = int(j);
                continue;
            }
            TSampleRow row;
            row.Length = length;
            row.Samples.assign(columns.size(), -1);
            row.Samples[s] = int(j);
            rows.insert(rows.begin() + std::ptrdiff_t(cursor++), std::move(row));
        }
    }
    return rows;
}

// Lengths on a 2 cm grid with voids, repeats, lengths off the grid and within the
// tolerance, and now and then one that goes back up, as files hold them.
std::unique_ptr<TSignal> UnevenSignal(std::mt19937 &random, int samples)
{
    auto signal = std::make_unique<TSignal>();
    std::uniform_int_distribution<int> pick(0, 9);
    double length = 1.0;
    for (int i = 0; i < samples; ++i) {
        switch (pick(random)) {
        case 0: // a void
            length += 0.02;
            continue;
        case 1: // the length again
            break;
        case 2: // off the grid
            length += 0.013;
            break;
        case 3: // within the tolerance of the grid
            length += 0.0204;
            break;
        case 4: // back up
            length -= 0.04;
            break;
        default:
            length = std::round((length + 0.02) * 50) / 50;
        }
        signal->AddSignalValueGef(length * 10, length, length);
    }
    return signal;
}

TEST(SampleRows, MergedRowsAreTheRowsOfOneInsertAtATime)
{
    std::mt19937 random(62);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        std::vector<std::unique_ptr<TSignal>> owned;
        std::vector<const TSignal *> columns;
        for (int s = 0; s < 1 + round % 4; ++s) {
            owned.push_back(UnevenSignal(random, round % 50 + s * 7));
            columns.push_back(owned.back().get());
        }
        const std::vector<TSampleRow> expected = RowsOneInsertAtATime(columns);
        const std::vector<TSampleRow> rows = SampleRowsByLength(columns);
        ASSERT_EQ(rows.size(), expected.size());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            EXPECT_EQ(double(rows[r].Length), double(expected[r].Length)) << r;
            EXPECT_EQ(rows[r].Samples, expected[r].Samples) << r;
        }
        if (columns.size() < 2)
            continue;
        // The pairs are those of the two columns' rows.
        std::vector<int> pairs(columns[0]->ValueList.size(), -1);
        for (const TSampleRow &row : RowsOneInsertAtATime({columns[0], columns[1]}))
            if (row.Samples[0] >= 0)
                pairs[std::size_t(row.Samples[0])] = row.Samples[1];
        EXPECT_EQ(SamplesAtSameLength(*columns[0], *columns[1]), pairs);
    }
}

} // namespace
