/*
 * Implements the day count behind TDateTime by converting between calendar dates and a signed
 * count of days from 1970-01-01. kEpochOffset shifts that count so that day zero is 1899-12-30.
 * The file also covers validation, time-of-day fractions and the clock. Encoding checks ranges
 * first, and the non-Try forms throw EConvertError. Decoding splits a value into whole days and
 * milliseconds after rounding. Now returns the time set by setClockForTests until
 * resetClockForTests clears it.
 */
#include "platform/Dates.h"

#include "platform/FormatSettings.h"
#include "platform/Rounding.h"

#include <QDateTime>

#include <cmath>
#include <optional>

namespace rtl
{

namespace
{

constexpr std::int64_t kMSecsPerDay = 86400000;

// Days from 0001-01-01 (day 1) as the proleptic Gregorian calendar counts them; the
// day count of 1899-12-30 is subtracted to get TDateTime.
constexpr std::int64_t daysFromCivil(int y, int m, int d)
{
    // The year is taken to start in March so that 29 February falls at its end. January and
    // February count with the previous year, and doy counts days from 1 March.
    y -= m <= 2;
    // Eras of 400 years (146097 days) repeat the calendar exactly; the subtraction makes the
    // division round down for negative years.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = int(y - era * 400);
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468; // days since 1970-01-01
}

void civilFromDays(std::int64_t z, int &y, int &m, int &d)
{
    // Inverse of daysFromCivil: shift to a March-based day count, find the era, the year of the
    // era and the day of the year, then derive the month and day.
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = int(z - era * 146097);
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = int(yoe + era * 400) + (m <= 2);
}

// 1899-12-30 lies 25569 days before 1970-01-01, so this is -25569 and 1970-01-01 encodes as 25569.
constexpr std::int64_t kEpochOffset = daysFromCivil(1899, 12, 30); // relative to 1970-01-01

std::optional<TDateTime> clockForTests;

} // namespace

bool IsLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInAMonth(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool IsValidDate(int year, int month, int day)
{
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInAMonth(year, month);
}

bool IsValidTime(int hour, int minute, int second, int msec)
{
    return (hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 && msec >= 0 &&
            msec < 1000) ||
           (hour == 24 && minute == 0 && second == 0 && msec == 0);
}

bool TryEncodeDate(int year, int month, int day, TDateTime &date)
{
    if (!IsValidDate(year, month, day)) {
        return false;
    }
    date = double(daysFromCivil(year, month, day) - kEpochOffset);
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime date = 0;
    if (!TryEncodeDate(year, month, day, date)) {
        throw EConvertError("Invalid argument to date encode");
    }
    return date;
}

bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime &time)
{
    if (!IsValidTime(hour, minute, second, msec)) {
        return false;
    }
    // 24:00 encodes as 1.0, a full day, and 12:00 as 0.5.
    time = double(((hour * 60 + minute) * 60 + second) * 1000 + msec) / double(kMSecsPerDay);
    return true;
}

TDateTime EncodeTime(int hour, int minute, int second, int msec)
{
    TDateTime time = 0;
    if (!TryEncodeTime(hour, minute, second, msec, time)) {
        throw EConvertError("Invalid argument to time encode");
    }
    return time;
}

namespace
{
// Whole days and milliseconds of the day. Negative values count days back from
// 1899-12-30 with a positive time of day (-1.25 is 1899-12-29 06:00).
void split(TDateTime value, std::int64_t &days, std::int64_t &msecs)
{
    // Rounding to whole milliseconds first keeps a product just below a whole millisecond from
    // decoding one millisecond short.
    const std::int64_t total = Round(value * double(kMSecsPerDay));
    days = total / kMSecsPerDay;
    msecs = std::abs(total % kMSecsPerDay);
}
} // namespace

void DecodeDate(TDateTime date, int &year, int &month, int &day)
{
    std::int64_t days = 0, msecs = 0;
    split(date, days, msecs);
    civilFromDays(days + kEpochOffset, year, month, day);
}

void DecodeTime(TDateTime time, int &hour, int &minute, int &second, int &msec)
{
    std::int64_t days = 0, msecs = 0;
    split(time, days, msecs);
    msec = int(msecs % 1000);
    second = int(msecs / 1000 % 60);
    minute = int(msecs / 60000 % 60);
    // msecs stays below one day, so the hour ranges from 0 to 23; a value of 1.0 decodes as 00:00
    // of the next day.
    hour = int(msecs / 3600000);
}

void DecodeDateTime(TDateTime value, int &year, int &month, int &day, int &hour, int &minute, int &second,
                    int &msec)
{
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, minute, second, msec);
}

TDateTime Now()
{
    if (clockForTests) {
        return *clockForTests;
    }
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    // Built from the local date and time fields, so the clock has millisecond resolution.
    return EncodeDate(d.year(), d.month(), d.day()) + EncodeTime(t.hour(), t.minute(), t.second(), t.msec());
}

TDateTime Date()
{
    return std::trunc(Now());
}

void setClockForTests(TDateTime now)
{
    clockForTests = now;
}
void resetClockForTests()
{
    clockForTests.reset();
}

int WeekdayOf(int year, int month, int day)
{
    // daysFromCivil is 0 on 1970-01-01, a Thursday. Adding 11 (4 plus 7) keeps the sum
    // non-negative for remainders down to -6; for example, 1969-12-31 gives (-1 + 11) % 7 = 3, a
    // Wednesday.
    return int(((daysFromCivil(year, month, day) % 7) + 11) % 7);
}

} // namespace rtl
