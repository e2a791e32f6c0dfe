// Dates as day counts from 1899-12-30, their texts, and the clock tests can set.
#include "platform/RunTime.h"

#include <gtest/gtest.h>

using namespace rtl;

namespace
{
// Puts the real clock back at scope exit, so a failed expectation cannot leave the fixed time in
// place for later tests.
struct ClockReset {
    ~ClockReset() { resetClockForTests(); }
};
} // namespace

TEST(RunTimeDates, EncodeAndDecodeDayCounts)
{
    struct Case {
        int year, month, day;
        // Day count from 1899-12-30: 1900-01-01 is 2, and 1900-03-01 is 61 because 1900 has no 29
        // February (2 + 30 + 28 + 1).
        double serial;
    };
    const Case cases[] = {
        {1899, 12, 30, 0},   {1899, 12, 31, 1},    {1900, 1, 1, 2},
        {1900, 3, 1, 61},    {2000, 2, 29, 36585}, {2020, 5, 12, 43963},
        {2021, 3, 5, 44260}, {1, 1, 1, -693593},   {9999, 12, 31, 2958465},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(EncodeDate(c.year, c.month, c.day), c.serial) << c.year << "-" << c.month << "-" << c.day;
        // The date is decoded with three quarters of a day added away from zero, so the time part
        // must not move the day.
        int y = 0, m = 0, d = 0;
        // Before 1899-12-30 the sign belongs to the day count; the fraction is still the time of day.
        DecodeDate(c.serial >= 0 ? c.serial + 0.75 : c.serial - 0.75, y, m, d);
        EXPECT_EQ(y, c.year);
        EXPECT_EQ(m, c.month);
        EXPECT_EQ(d, c.day);
    }
    TDateTime date = 0;
    // The Try form returns false for 29 February 2021, month 13, day 0 and year 0 rather than
    // throwing; EncodeDate throws EConvertError for the same kind of input.
    EXPECT_FALSE(TryEncodeDate(2021, 2, 29, date));
    EXPECT_FALSE(TryEncodeDate(2020, 13, 1, date));
    EXPECT_FALSE(TryEncodeDate(2020, 1, 0, date));
    EXPECT_FALSE(TryEncodeDate(0, 1, 1, date));
    EXPECT_TRUE(IsValidDate(2000, 2, 29));
    // 1900 is divisible by 100 but not by 400, so it is no leap year; 2000 is divisible by 400.
    EXPECT_FALSE(IsValidDate(1900, 2, 29));
    EXPECT_THROW(EncodeDate(2020, 13, 12), EConvertError);
}

TEST(RunTimeDates, TimeOfDay)
{
    const TDateTime t = EncodeTime(10, 20, 35, 250);
    int h = 0, n = 0, s = 0, ms = 0;
    DecodeTime(t, h, n, s, ms);
    EXPECT_EQ(h, 10);
    EXPECT_EQ(n, 20);
    EXPECT_EQ(s, 35);
    EXPECT_EQ(ms, 250);
    // The time is the fraction of a day: 12 of 24 hours gives exactly 0.5.
    EXPECT_EQ(EncodeTime(12, 0, 0, 0), 0.5);
    EXPECT_THROW(EncodeTime(10, 60, 0, 0), EConvertError);
    TDateTime time = 0;
    EXPECT_FALSE(TryEncodeTime(25, 0, 0, 0, time));

    // Before 1899-12-30 the fraction still counts forward from midnight.
    int y = 0, m = 0, d = 0;
    // -1.25 is day -1 (1899-12-29) plus a quarter day counted forward, which is 06:00.
    DecodeDateTime(-1.25, y, m, d, h, n, s, ms);
    EXPECT_EQ(d, 29);
    EXPECT_EQ(h, 6);
    // A time a hair before midnight rounds to the next day at whole milliseconds.
    DecodeDateTime(EncodeDate(2020, 5, 12) + 0.99999999999, y, m, d, h, n, s, ms);
    // The fraction is less than one millisecond short of a whole day, so rounding to whole
    // milliseconds carries it into 13 May at hour 0.
    EXPECT_EQ(d, 13);
    EXPECT_EQ(h, 0);
}

TEST(RunTimeDates, TextsOfDates)
{
    // 2021-03-05 09:07:03.045, a Friday, gives every format token in the table something to show.
    const TDateTime value = EncodeDate(2021, 3, 5) + EncodeTime(9, 7, 3, 45);
    struct Case {
        const char *format;
        const char *text;
    };
    // "/" in a format writes the date separator, '-' by default, so "d/m/yy" gives "5-3-21"; "mm"
    // right after "hh" means minutes, and "c" is the date and then the time.
    const Case cases[] = {
        {"dd-mm-yyyy", "05-03-2021"},
        {"d/m/yy", "5-3-21"},
        {"yyyy-mm-dd hh_nn_ss", "2021-03-05 09_07_03"},
        {"hh:mm:ss", "09:07:03"},
        {"h:n:s.zzz", "9:7:3.045"},
        {"d mmm yyyy", "5 Mar 2021"},
        {"dddd d mmmm", "Friday 5 March"},
        {"ddd", "Fri"},
        {"hh:nn am/pm", "09:07 am"},
        {"'Date' dd", "Date 05"},
        {"c", "05-03-2021 09:07:03"},
        {"ddddd", "05-03-2021"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(FormatDateTime(QString::fromLatin1(c.format), value), QString::fromLatin1(c.text))
            << c.format;
    }
    // With am/pm, 15:00 shows as hour 3, and "hh" pads it to "03".
    EXPECT_EQ(FormatDateTime(QStringLiteral("hh am/pm"), EncodeTime(15, 0, 0, 0)), QStringLiteral("03 pm"));
    EXPECT_EQ(DateToStr(value), QStringLiteral("05-03-2021"));
    EXPECT_EQ(TimeToStr(value), QStringLiteral("09:07:03"));
    // A value with no time part gives the date alone.
    EXPECT_EQ(DateTimeToStr(EncodeDate(2021, 3, 5)), QStringLiteral("05-03-2021"));
    TFormatSettings dots;
    dots.DateSeparator = QChar('.');
    // Only the date separator is changed here, and the date text follows it.
    EXPECT_EQ(DateToStr(value, dots), QStringLiteral("05.03.2021"));
}

TEST(RunTimeDates, StrToDateFollowsShortDateFormat)
{
    ClockReset reset;
    // The clock is fixed because a two-digit year and a missing year are read against today's
    // date.
    setClockForTests(EncodeDate(2024, 6, 1));
    struct Case {
        const char *text;
        bool ok;
        int year, month, day;
    };
    // With today in 2024, "73" reads as 2073 and "74" as 1974, and "05-03" takes the year 2024; an
    // impossible day, another separator, a month name and a trailing extra number are all refused.
    const Case cases[] = {
        {"05-03-2021", true, 2021, 3, 5},
        {"5-3-2021", true, 2021, 3, 5},
        {" 5 - 3 - 2021 ", true, 2021, 3, 5},
        {"05-03-21", true, 2021, 3, 5},
        {"05-03-73", true, 2073, 3, 5},
        {"05-03-74", true, 1974, 3, 5},
        {"05-03", true, 2024, 3, 5},
        {"31-02-2021", false, 0, 0, 0},
        {"05.03.2021", false, 0, 0, 0},
        {"5-Mar-2021", false, 0, 0, 0},
        {"", false, 0, 0, 0},
        {"05-03-2021-1", false, 0, 0, 0},
    };
    for (const Case &c : cases) {
        // -1 is left in place so that a failed reading shows; the value is only compared when the
        // reading succeeds.
        TDateTime date = -1;
        EXPECT_EQ(TryStrToDate(QString::fromLatin1(c.text), date), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(date, EncodeDate(c.year, c.month, c.day)) << c.text;
        }
    }
    TFormatSettings ymd;
    // A year-first format makes the first number the year, and single-digit month and day are
    // still accepted.
    ymd.ShortDateFormat = QStringLiteral("yyyy/mm/dd");
    ymd.DateSeparator = QChar('/');
    EXPECT_EQ(StrToDate(QStringLiteral("2021/3/5"), ymd), EncodeDate(2021, 3, 5));
    EXPECT_THROW(StrToDate(QStringLiteral("x")), EConvertError);
}

TEST(RunTimeDates, StrToTimeReadsHoursMinutesSecondsAndMilliseconds)
{
    struct Case {
        const char *text;
        bool ok;
        int hour, minute, second, msec;
    };
    // With am/pm, 12 AM reads as hour 0 and 12 PM as 12, and 13 PM is refused; blanks around the
    // parts are allowed, a dot is not a time separator, and a trailing colon or stray word fails.
    const Case cases[] = {
        {"14:25:33", true, 14, 25, 33, 0},
        {" 14 : 25 : 33 ", true, 14, 25, 33, 0},
        {"14:25", true, 14, 25, 0, 0},
        {"7", true, 7, 0, 0, 0},
        {"14:25:33.5", true, 14, 25, 33, 500},
        {"14:25:33.25", true, 14, 25, 33, 250},
        {"2:05 pm", true, 14, 5, 0, 0},
        {"AM 12:30", true, 0, 30, 0, 0},
        {"12:00 PM", true, 12, 0, 0, 0},
        {"", false, 0, 0, 0, 0},
        {"   ", false, 0, 0, 0, 0},
        {"14:", false, 0, 0, 0, 0},
        {"14:25 x", false, 0, 0, 0, 0},
        {"25:00:00", false, 0, 0, 0, 0},
        {"14:60", false, 0, 0, 0, 0},
        {"13:00 PM", false, 0, 0, 0, 0},
        {"14.25.33", false, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        TDateTime time = -1;
        EXPECT_EQ(TryStrToTime(QString::fromLatin1(c.text), time), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(time, EncodeTime(c.hour, c.minute, c.second, c.msec)) << c.text;
        }
    }
    // An empty text is no time, and the throwing form raises EConvertError.
    EXPECT_THROW(StrToTime(QString()), EConvertError);
}

TEST(RunTimeClock, TestsSetAndResetTheClock)
{
    ClockReset reset;
    const TDateTime fixed = EncodeDate(2020, 5, 12) + EncodeTime(10, 20, 35, 0);
    setClockForTests(fixed);
    EXPECT_EQ(Now(), fixed);
    // Date is the fixed moment with its time of day dropped.
    EXPECT_EQ(Date(), EncodeDate(2020, 5, 12));
    resetClockForTests();
    // The real clock: some time after this code was written.
    EXPECT_GT(Now(), EncodeDate(2024, 1, 1));
    // After the reset Now reads the system clock, which must differ from the fixed value.
    EXPECT_NE(Now(), fixed);
}
