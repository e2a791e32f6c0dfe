// A shared column is copied before a write that keeps what it holds, made new for a
// write of every number, and shared with an equal column only when the two hold the
// same count of numbers bit for bit.
#include "model/SharedColumn.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace
{

TSharedColumn ColumnOf(const std::vector<double> &numbers)
{
    TSharedColumn column;
    column.own() = numbers;
    return column;
}

TEST(SharedColumn, AWriteReachesOnlyTheWriter)
{
    const TSharedColumn original = ColumnOf({1, 2, 3});
    TSharedColumn kept = original;
    TSharedColumn rewritten = original;
    ASSERT_TRUE(kept.sharedWith(original));

    kept.own()[1] = 20;
    EXPECT_EQ(kept.read(), (std::vector<double>{1, 20, 3}));
    EXPECT_EQ(original.read(), (std::vector<double>{1, 2, 3}));
    EXPECT_FALSE(kept.sharedWith(original));

    // Written whole: a new column of the count, the shared one untouched.
    std::vector<double> &fresh = rewritten.fresh(4);
    EXPECT_EQ(fresh.size(), 4u);
    EXPECT_NE(rewritten.data(), original.data());
    EXPECT_EQ(original.read(), (std::vector<double>{1, 2, 3}));

    // A column nobody shares is written where it is.
    const double *where = kept.data();
    kept.own()[0] = 10;
    EXPECT_EQ(kept.fresh(3).data(), where);

    rewritten.release();
    EXPECT_TRUE(rewritten.empty());
    EXPECT_EQ(original.size(), 3u);
}

// Two empty columns share the one empty column without being written through it.
TEST(SharedColumn, EmptyColumnsStayEmptyWhenAnotherIsWritten)
{
    TSharedColumn first, second;
    first.own().push_back(5);
    EXPECT_TRUE(second.empty());
    EXPECT_TRUE(TSharedColumn().empty());
    EXPECT_FALSE(TSharedColumn().sharedWith(TSharedColumn())) << "empty columns share nothing";
}

TEST(EqualColumns, SharesOnlyTheSameCountOfTheSameBits)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct TCase {
        const char *name;
        std::vector<double> first, second;
        bool shared;
    };
    const TCase cases[] = {
        {"equal", {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, true},
        {"equal but for a number the first checks skip", {1, 2, 3, 4, 5}, {1, 9, 3, 4, 5}, false},
        {"one longer", {1, 2, 3, 4}, {1, 2, 3, 4, 4}, false},
        {"0 and -0", {0, 0, 0, 0, 0}, {0, -0.0, 0, 0, 0}, false},
        {"NaN holds the same bits as NaN", {nan, 1, nan}, {nan, 1, nan}, true},
        {"a single number", {7}, {7}, true},
        {"empty", {}, {}, false},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        TSharedColumn first = ColumnOf(c.first), second = ColumnOf(c.second);
        TEqualColumns met;
        met.share(first);
        met.share(second);
        EXPECT_EQ(second.sharedWith(first), c.shared);
        // What each holds is the same either way.
        EXPECT_EQ(first.size(), c.first.size());
        EXPECT_EQ(second.size(), c.second.size());
        EXPECT_TRUE(second.sameNumbersAs(ColumnOf(c.second)));
    }
}

// Of several columns met, each shares the first equal one met before it.
TEST(EqualColumns, EachSharesTheFirstEqualColumnMet)
{
    TSharedColumn a = ColumnOf({1, 2, 3}), b = ColumnOf({1, 5, 3}), c = ColumnOf({1, 2, 3}),
                  d = ColumnOf({1, 5, 3});
    TEqualColumns met;
    for (TSharedColumn *column : {&a, &b, &c, &d})
        met.share(*column);
    EXPECT_TRUE(c.sharedWith(a));
    EXPECT_TRUE(d.sharedWith(b));
    EXPECT_FALSE(b.sharedWith(a));
}

} // namespace
