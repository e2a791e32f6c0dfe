/*
 * Tests the numeric, text, date and file helpers: fixed-decimal float formatting, lenient and
 * strict number parsing, right padding, formatting and parsing of dates and times against a fixed
 * test clock, and reading one value from a header text file. Most tests are tables of inputs and
 * expected results that share one rule.
 */
#include "model/MySysUtils.h"
#include "platform/TextFile.h"

#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace
{
struct FixedCase {
    double value;
    TFormatId format;
    const char *text;
};

TEST(MyFormatFloatToStrFixedDotSap, RoundsToSignificantDigitsThenWritesTheDecimals)
{
    const FixedCase cases[] = {
        {12.34567, fi4_3, "12.346"},
        {123.456789, fi4_4, "123.4570"},
        {0.1, fi4_8, "0.10000000"},
        {1234.5678, fi4_3, "1234.570"},
        {-0.0004, fi4_3, "0.000"},
        {1.25, fi4_1, "1.3"},
        {2.675, fi4_2, "2.68"},
        {-3.5, fi4_0, "-4"},
        {20, fi5_0, "20"},
        {1234567, fi4_0, "1.23457E6"},
        {0.123456789012, fi4_8, "0.12345679"},
        {0, fi4_2, "0.00"},
    };
    for (const FixedCase &c : cases)
        EXPECT_EQ(MyFormatFloatToStrFixedDotSap(c.value, c.format), QString::fromLatin1(c.text))
            << c.value << " format " << c.format;
}

// Comma and dot are both accepted as the decimal sign, with surrounding blanks and an exponent
// allowed. Grouping separators, two separators, empty text, "inf", hex and inner blanks all return
// the default, here -1.
TEST(ModelStrToFloatDef, ReadsEitherDecimalSignAndFallsBack)
{
    struct Case {
        const char *text;
        double value;
    };
    const Case cases[] = {
        {"12,5", 12.5}, {"12.5", 12.5}, {" 7 ", 7},  {"1e3", 1000}, {"-0,25", -0.25}, {"1,234.5", -1},
        {"1,5,0", -1},  {"", -1},       {"inf", -1}, {"abc", -1},   {"1 000", -1},    {"0x10", -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StrToFloatDef(QString::fromLatin1(c.text), -1), c.value) << c.text;
}

// Unlike StrToFloatDef, only the dot is accepted as the decimal sign, though blanks and an
// exponent are allowed.
TEST(IsNumber, AcceptsOnlyTheProgramFormat)
{
    EXPECT_TRUE(IsNumber("12.5"));
    EXPECT_TRUE(IsNumber(" -3E2 "));
    EXPECT_FALSE(IsNumber("12,5"));
    EXPECT_FALSE(IsNumber(""));
    EXPECT_FALSE(IsNumber("nan"));
}

TEST(MakeStrFixedLengthWithSpaceAfter, PadsButNeverCuts)
{
    EXPECT_EQ(MakeStrFixedLengthWithSpaceAfter(5, "ab"), "ab   ");
    EXPECT_EQ(MakeStrFixedLengthWithSpaceAfter(1, "ab"), "ab");
    // A width equal to or below the text's length returns the text unchanged.
    EXPECT_EQ(MakeStrFixedLengthWithSpaceAfter(2, "ab"), "ab");
    EXPECT_EQ(MakeStrFixedLengthWithSpaceAfter(3, ""), "   ");
}

// Fixes the clock at a known instant so that "now" can be compared exactly; TearDown puts the real
// clock back for the other tests.
class ClockTest : public ::testing::Test
{
  protected:
    const rtl::TDateTime now = rtl::EncodeDate(2023, 7, 4) + rtl::EncodeTime(9, 5, 3, 0);
    void SetUp() override { rtl::setClockForTests(now); }
    void TearDown() override { rtl::resetClockForTests(); }
};

using GetDateTimeStringTest = ClockTest;

TEST_F(GetDateTimeStringTest, PadsEveryPartButTheYear)
{
    // With the clock at 2023-07-04 09:05:03, every part except the year is padded to two digits,
    // and the time uses underscores.
    EXPECT_EQ(GetDateTimeString(), "2023-07-04 09_05_03");
}

using ExtractDateTimeTest = ClockTest;

// The date is read day-month-year with an optional time; one-digit day and month are accepted, so
// "1-5-2020" is 11 days before 12 May.
TEST_F(ExtractDateTimeTest, ReadsDateAndTimeByPosition)
{
    struct Case {
        const char *text;
        rtl::TDateTime expected;
    };
    const rtl::TDateTime may12 = rtl::EncodeDate(2020, 5, 12);
    const Case cases[] = {
        {"12-05-2020", may12},
        {"12-05-2020 10:20:35", may12 + rtl::EncodeTime(10, 20, 35, 0)},
        // Seconds that end in 0 and a blank after the last ":" read as written.
        {"12-05-2020 10:20:30", may12 + rtl::EncodeTime(10, 20, 30, 0)},
        {"12-05-2020 10:20: 5", may12 + rtl::EncodeTime(10, 20, 5, 0)},
        {"1-5-2020 08:07:09", may12 - 11 + rtl::EncodeTime(8, 7, 9, 0)},
        {"10:20:35", rtl::EncodeTime(10, 20, 35, 0)},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(ExtractDateTime(QString::fromLatin1(c.text)), c.expected) << c.text;
}

// Bad digits, month 13, 31 February, hour 25, empty or incomplete text and year-first order all
// return the clock's now instead of failing.
TEST_F(ExtractDateTimeTest, GivesNowForWhatItCannotRead)
{
    const char *texts[] = {"xx-05-2020", "12-13-2020", "31-02-2021", "12-05-2020 25:00:00",
                           "",           "12-05",      "2020-05-12", "no date"};
    for (const char *text : texts)
        EXPECT_EQ(ExtractDateTime(QString::fromLatin1(text)), now) << text;
}

TEST(GetParameterFromTextFile, TakesTheRestOfTheFirstMatchingLine)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("header.000");
    ASSERT_TRUE(
        textfile::writeLines(path, {"Client Name       : Gemeente", "Cone type         : F7.5CKEHTG/V",
                                    "Cone type         : second", "Température       : 12°"}));

    // The key matches anywhere in a line (see "pérature") and the first matching line wins. The
    // value starts at the 1-based column given, 21 here, just after ": ".
    EXPECT_EQ(GetParameterFromTextFile("Cone type", path, 21), "F7.5CKEHTG/V");
    EXPECT_EQ(GetParameterFromTextFile("pérature", path, 21), "12°");
    // A start column past the line's end, or a key found on no line, gives an empty string.
    EXPECT_EQ(GetParameterFromTextFile("Cone type", path, 100), "");
    EXPECT_EQ(GetParameterFromTextFile("Depth", path, 1), "");
}

TEST(GetParameterFromTextFile, ThrowsWhenTheFileCannotBeRead)
{
    // An unreadable file throws EInOutError instead of returning an empty value.
    EXPECT_THROW(GetParameterFromTextFile("x", QStringLiteral("/nonexistent/folder/file.000"), 1),
                 EInOutError);
}
} // namespace
