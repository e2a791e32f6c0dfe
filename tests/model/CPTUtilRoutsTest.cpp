/*
 * Checks how MyStr3ToDate reads day, month and year texts under a fixed clock, so that two-digit
 * years resolve the same on every run.
 */
#include "model/CPTUtilRouts.h"

#include <gtest/gtest.h>

namespace
{
class MyStr3ToDateTest : public ::testing::Test
{
  protected:
    void SetUp() override { rtl::setClockForTests(rtl::EncodeDate(2024, 6, 1)); }
    void TearDown() override { rtl::resetClockForTests(); }
};

TEST_F(MyStr3ToDateTest, ReadsDayMonthYearWithAnySeparator)
{
    const rtl::TDateTime march5 = rtl::EncodeDate(2021, 3, 5);
    const char *texts[] = {"05.03.2021", "5/3/2021",    "5-Mar-2021", "05-03-2021",
                           "5-MAR-2021", "05.mar.2021", "05-03-21"};
    for (const char *text : texts)
        EXPECT_EQ(MyStr3ToDate(QString::fromLatin1(text)), march5) << text;
}

TEST_F(MyStr3ToDateTest, TwoDigitYearsLieWithinFiftyYearsOfNow)
{
    // Against the fixed clock's year, 70 is read in the later century and 80 in the earlier one,
    // each within fifty years of now.
    EXPECT_EQ(MyStr3ToDate("01-01-70"), rtl::EncodeDate(2070, 1, 1));
    EXPECT_EQ(MyStr3ToDate("01-01-80"), rtl::EncodeDate(1980, 1, 1));
}

TEST_F(MyStr3ToDateTest, GivesZeroForATextThatIsNotADate)
{
    // An empty text, a day past the month's end, an unknown month name and month 13 all give 0.
    const char *texts[] = {"abc", "", "31-02-2021", "5-Mrz-2021", "05-13-2021"};
    for (const char *text : texts)
        EXPECT_EQ(MyStr3ToDate(QString::fromLatin1(text)), 0) << text;
}
} // namespace
