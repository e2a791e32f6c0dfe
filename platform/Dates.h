// Dates and times as days since 1899-12-30 (the fraction is the time of day), as the
// Delphi run time counts them: the calendar, encoding and decoding, and the clock.
#pragma once

#include <cstdint>

namespace rtl
{

// Days since 1899-12-30; the fraction is the time of day.
using TDateTime = double;

bool IsLeapYear(int year);
int DaysInAMonth(int year, int month);
bool IsValidDate(int year, int month, int day);
bool IsValidTime(int hour, int minute, int second, int msec);
// The day of the week of a valid date, 0 for Sunday.
int WeekdayOf(int year, int month, int day);

bool TryEncodeDate(int year, int month, int day, TDateTime &date);
TDateTime EncodeDate(int year, int month, int day); // EConvertError
bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime &time);
TDateTime EncodeTime(int hour, int minute, int second, int msec); // EConvertError
void DecodeDate(TDateTime date, int &year, int &month, int &day);
void DecodeTime(TDateTime time, int &hour, int &minute, int &second, int &msec);
void DecodeDateTime(TDateTime value, int &year, int &month, int &day, int &hour, int &minute, int &second,
                    int &msec);

// The clock: local wall time, or the time a test has set.
TDateTime Now();
TDateTime Date(); // Now without the time of day
void setClockForTests(TDateTime now);
void resetClockForTests();

} // namespace rtl
