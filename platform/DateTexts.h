// Dates and times as text and back, with the patterns and separators of
// TFormatSettings: FormatDateTime, DateToStr, StrToDate, StrToTime and their kin.
#pragma once

#include "platform/Dates.h"
#include "platform/FormatSettings.h"

#include <QString>

namespace rtl
{

// Patterns: d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz am/pm,
// "/" the date separator, ":" the time separator, quoted literals; "c" ShortDateFormat
// followed by LongTimeFormat when the time is not midnight.
QString FormatDateTime(const QString &format, TDateTime value,
                       const TFormatSettings &fs = DefaultFormatSettings());
QString DateToStr(TDateTime value, const TFormatSettings &fs = DefaultFormatSettings());
QString TimeToStr(TDateTime value, const TFormatSettings &fs = DefaultFormatSettings());
QString DateTimeToStr(TDateTime value, const TFormatSettings &fs = DefaultFormatSettings());

// Day, month and year in the order of ShortDateFormat, separated by DateSeparator;
// without the year the current year; two-digit years within the century window.
bool TryStrToDate(const QString &text, TDateTime &date, const TFormatSettings &fs = DefaultFormatSettings());
TDateTime StrToDate(const QString &text,
                    const TFormatSettings &fs = DefaultFormatSettings()); // EConvertError
// Hour, then optionally TimeSeparator and minute, TimeSeparator and second,
// DecimalSeparator and milliseconds; "AM" or "PM" (any letter case) before or after;
// blanks around the parts. Nothing else: "" and "14:25 x" are not times.
bool TryStrToTime(const QString &text, TDateTime &time, const TFormatSettings &fs = DefaultFormatSettings());
TDateTime StrToTime(const QString &text,
                    const TFormatSettings &fs = DefaultFormatSettings()); // EConvertError

} // namespace rtl
