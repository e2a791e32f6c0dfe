// Number texts and comparisons; the test main has set the process locale
// from the environment, so a comma-decimal locale shows up here.
#include "GefNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{

using namespace sonvel;

// parseDouble skips leading whitespace, reads a leading decimal number and ignores what follows.
// An incomplete exponent is dropped ("1e" gives 1). A comma ends the number whatever the process
// locale ("12,5" gives 12). Hexadecimal, inf, nan and texts without digits give 0.
TEST(GefNumbers, ParseDoubleReadsDecimalNumbersOnly)
{
    struct Case {
        const char *text;
        double value;
    } const cases[] = {
        {"1.5", 1.5},     {"  -2.5e3xyz", -2500.0},
        {"+.25", 0.25},   {"7.", 7.0},
        {"1e", 1.0},      {"12,5", 12.0},
        {"", 0.0},        {"abc", 0.0},
        {"0x1A", 0.0},    {"inf", 0.0},
        {"nan", 0.0},     {"-", 0.0},
        {".", 0.0},       {"\t\r\n 3", 3.0},
        {"1e-400", 0.0},  {"-9999.000000", -9999.0},
        {"0.1", 0.1},     {"123456.7", 123456.7},
        {"1E+02", 100.0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parseDouble(c.text), c.value) << c.text;
    // A null text reads as 0, like an empty one.
    EXPECT_EQ(parseDouble(nullptr), 0.0);
    EXPECT_EQ(parseDouble("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(parseDouble("-1e400"), -std::numeric_limits<double>::infinity());
    // Values too small for a double come out as 0, as "1e-400" does in the table.
    EXPECT_EQ(parseDouble("0.000001e-320"), 0.0);
    // The mantissa's own digits count toward overflow: 100000e305 is 1e310, beyond the double
    // range, even though the written exponent is below 308.
    EXPECT_EQ(parseDouble("100000e305"), std::numeric_limits<double>::infinity());
}

TEST(GefNumbers, ParseFloatRoundsToTheNearestFloat)
{
    EXPECT_EQ(parseFloat("0.1"), 0.1f);
    EXPECT_EQ(parseFloat("50"), 50.0f);
    // The value fits a double but not a float, so it rounds to float infinity. nan still reads as
    // 0.
    EXPECT_EQ(parseFloat("1e39"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(parseFloat("nan"), 0.0f);
}

// Reading stops at the first non-digit, so "1.9" gives 1 and "0x10" gives 0. Values beyond the
// int32 range clamp to its limits.
TEST(GefNumbers, ParseIntTakesTheLeadingInteger)
{
    struct Case {
        const char *text;
        int32_t value;
    } const cases[] = {
        {"42", 42},
        {"  -7", -7},
        {"+3", 3},
        {"12abc", 12},
        {"1.9", 1},
        {"", 0},
        {"x1", 0},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
        {"0x10", 0},
        {" 31000", 31000},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parseInt(c.text), c.value) << c.text;
}

TEST(GefNumbers, Comparisons)
{
    EXPECT_TRUE(isZero(0.0));
    EXPECT_TRUE(isZero(-0.0));
    EXPECT_FALSE(isZero(1e-300));

    // Values within a tiny relative distance of the void count as the void: -9999 × (1 + 1e-12)
    // does not differ from -9999.
    EXPECT_FALSE(differsFromVoid(-9999.0, -9999.0));
    EXPECT_FALSE(differsFromVoid(-9999.0 * (1 + 1e-12), -9999.0));
    EXPECT_TRUE(differsFromVoid(-9998.0, -9999.0));
    EXPECT_TRUE(differsFromVoid(0.0, 0.0)); // a void value of 0 never matches
    // Both values are tiny here, and such a pair is expected not to differ even though they are
    // 1e9 apart in ratio.
    EXPECT_FALSE(differsFromVoid(1e-210, 1e-201));

    // The check is exact enough that 1e-16 counts as 0 and 1e-14 does not, both near zero and near
    // 1.
    EXPECT_TRUE(equalWithin1e15(0.0, 0.0));
    EXPECT_TRUE(equalWithin1e15(1e-16, 0.0));
    EXPECT_FALSE(equalWithin1e15(1e-14, 0.0));
    EXPECT_TRUE(equalWithin1e15(1.0, 1.0));
    EXPECT_FALSE(equalWithin1e15(1.0 + 1e-14, 1.0));

    // The tolerance is the third argument: 1.000001 is within 1e-5 of 1, and 1.0001 is not. Near 0
    // the tolerance works the same way: 1e-6 passes and 1e-4 fails.
    EXPECT_TRUE(equalWithin(1.000001, 1.0, 1e-5));
    EXPECT_FALSE(equalWithin(1.0001, 1.0, 1e-5));
    EXPECT_TRUE(equalWithin(0.0, 0.0, 1e-5));
    EXPECT_TRUE(equalWithin(1e-6, 0.0, 1e-5));
    EXPECT_FALSE(equalWithin(1e-4, 0.0, 1e-5));
}

} // namespace
