/*
 * Turns TDateTime values into text by a pattern and reads dates and times back, using the
 * separators, patterns and month names of TFormatSettings. formatInto decodes the value once and
 * walks the pattern one run of letters at a time. It recurses into the settings' own patterns for
 * "c", "t" and five or more "d", but only at depth zero. TryStrToDate splits numbers on the date
 * separator and orders them by the first date letter of ShortDateFormat. TryStrToTime uses
 * TimeScanner to read hour, minute, second and fraction. The Str forms wrap the Try forms and
 * throw EConvertError on failure.
 */
#include "platform/DateTexts.h"

#include <cmath>

namespace rtl
{

namespace
{

const char *const kShortDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char *const kLongDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};

QString padded(int value, int width)
{
    // The width only pads; a longer number is kept whole, so padded(2024, 2) is "2024".
    QString s = QString::number(value);
    while (s.size() < width) {
        s.prepend(QLatin1Char('0'));
    }
    return s;
}

// Number of times c repeats at position i of s (case-insensitive).
int runLength(const QString &s, int i)
{
    const QChar c = s[i].toLower();
    int n = 0;
    while (i + n < s.size() && s[i + n].toLower() == c) {
        ++n;
    }
    return n;
}

void formatInto(QString &out, const QString &format, TDateTime value, const TFormatSettings &fs, int depth)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
    DecodeDateTime(value, year, month, day, hour, minute, second, msec);
    // An am/pm marker anywhere makes hours 12-hour.
    const QString lower = format.toLower();
    // The whole pattern is checked once, so an "am/pm" at the end still turns an earlier "hh" into
    // 12-hour form.
    const bool twelveHour = lower.contains(QLatin1String("am/pm")) || lower.contains(QLatin1String("a/p"));
    bool lastWasHour = false;
    int i = 0;
    const int n = format.size();
    while (i < n) {
        const QChar c = format[i];
        const QChar lc = c.toLower();
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // An unterminated quote takes the rest of the pattern as literal text and ends the
            // loop.
            int end = format.indexOf(c, i + 1);
            if (end < 0) {
                end = n;
            }
            out += format.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        if (lc == QLatin1Char('a')) {
            if (lower.mid(i, 5) == QLatin1String("am/pm")) {
                out += hour < 12 ? QStringLiteral("am") : QStringLiteral("pm");
                // Only the case of the first letter decides, so "Am/pm" gives "AM" or "PM".
                if (format[i].isUpper()) {
                    out.chop(2), out += hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
                }
                i += 5;
                continue;
            }
            if (lower.mid(i, 3) == QLatin1String("a/p")) {
                out += hour < 12 ? QStringLiteral("a") : QStringLiteral("p");
                if (format[i].isUpper()) {
                    out[out.size() - 1] = out[out.size() - 1].toUpper();
                }
                i += 3;
                continue;
            }
        }
        // A letter that is not a pattern letter, such as a lone "a", reaches the default case and
        // is copied as a literal.
        const int run = runLength(format, i);
        switch (lc.unicode()) {
        case 'y':
            // One or two "y" give the last two digits (2024 gives "24"); three or more give four
            // digits.
            out += run <= 2 ? padded(year % 100, 2) : padded(year, 4);
            i += run;
            break;
        case 'm':
            // An "m" right after an hour, with only literals between, means minutes. In "hh:mm"
            // the ":" keeps lastWasHour set, while "mm" alone or "mmm" is the month.
            if (lastWasHour && run <= 2) {
                out += padded(minute, run);
            } else if (run == 1 || run == 2) {
                out += padded(month, run);
            } else if (run == 3) {
                out += fs.ShortMonthNames.value(month - 1);
            } else {
                out += fs.LongMonthNames.value(month - 1);
            }
            i += run;
            lastWasHour = false;
            continue;
        case 'd': {
            const int weekday = WeekdayOf(year, month, day); // 0 = Sunday
            if (run <= 2) {
                out += padded(day, run);
            } else if (run == 3) {
                out += QLatin1String(kShortDayNames[weekday]);
            } else if (run == 4) {
                out += QLatin1String(kLongDayNames[weekday]);
            } else if (depth == 0) {
                formatInto(out, fs.ShortDateFormat, value, fs, depth + 1);
            }
            i += run;
            break;
        }
        case 'h': {
            int h = hour;
            if (twelveHour) {
                // On the 12-hour clock, midnight and noon show as 12 and 13:00 shows as 1.
                h = hour % 12 == 0 ? 12 : hour % 12;
            }
            out += padded(h, std::min(run, 2));
            i += run;
            lastWasHour = true;
            continue;
        }
        case 'n':
            out += padded(minute, std::min(run, 2));
            i += run;
            break;
        case 's':
            out += padded(second, std::min(run, 2));
            i += run;
            break;
        case 'z':
            // With fewer than three "z" the milliseconds are not padded, so 5 ms gives "5", not
            // "005".
            out += run >= 3 ? padded(msec, 3) : QString::number(msec);
            i += run;
            break;
        case 'c':
            if (depth == 0) {
                formatInto(out, fs.ShortDateFormat, value, fs, depth + 1);
                // A value at midnight gets no time part and formats as the date alone.
                if (hour != 0 || minute != 0 || second != 0) {
                    out += QLatin1Char(' ');
                    formatInto(out, fs.LongTimeFormat, value, fs, depth + 1);
                }
            }
            i += 1;
            break;
        case 't':
            if (depth == 0) {
                formatInto(out, fs.LongTimeFormat, value, fs, depth + 1);
            }
            i += 1;
            break;
        case '/':
            out += fs.DateSeparator;
            i += 1;
            break;
        case ':':
            out += fs.TimeSeparator;
            i += 1;
            continue;
        default:
            out += c;
            i += 1;
            continue; // literals keep a preceding hour in force ("hh:mm")
        }
        // Pattern letters other than "m" and "h" clear the hour flag, and so does "/". So in
        // "hh/mm" the "mm" is the month.
        lastWasHour = false;
    }
}

} // namespace

QString FormatDateTime(const QString &format, TDateTime value, const TFormatSettings &fs)
{
    QString out;
    // An empty pattern is treated as "c".
    formatInto(out, format.isEmpty() ? QStringLiteral("c") : format, value, fs, 0);
    return out;
}

QString DateToStr(TDateTime value, const TFormatSettings &fs)
{
    return FormatDateTime(fs.ShortDateFormat, value, fs);
}

QString TimeToStr(TDateTime value, const TFormatSettings &fs)
{
    return FormatDateTime(fs.LongTimeFormat, value, fs);
}

QString DateTimeToStr(TDateTime value, const TFormatSettings &fs)
{
    return FormatDateTime(QStringLiteral("c"), value, fs);
}

bool TryStrToDate(const QString &text, TDateTime &date, const TFormatSettings &fs)
{
    // Numbers separated by the date separator; blanks allowed around them.
    QList<int> numbers;
    QList<int> widths;
    int i = 0;
    const int n = text.size();
    while (true) {
        while (i < n && text[i] == QLatin1Char(' ')) {
            ++i;
        }
        int value = 0, width = 0;
        // A digit run stops at nine digits so that value cannot overflow an int; a longer run
        // leaves digits behind, and these fail the end check.
        while (i < n && text[i].unicode() >= '0' && text[i].unicode() <= '9' && width < 9) {
            value = value * 10 + (text[i].unicode() - '0');
            ++width;
            ++i;
        }
        if (width == 0) {
            return false;
        }
        numbers << value;
        widths << width;
        while (i < n && text[i] == QLatin1Char(' ')) {
            ++i;
        }
        // A separator is consumed only while fewer than three numbers have been read, so a third
        // separator ends the scan and then fails on i != n.
        if (i < n && text[i] == fs.DateSeparator && numbers.size() < 3) {
            ++i;
            continue;
        }
        break;
    }
    // A single number is not a date, and any text left after the last number fails too.
    if (i != n || numbers.size() < 2) {
        return false;
    }
    // Order of day, month and year from the first letter of the short date format.
    QChar order = QLatin1Char('d');
    for (const QChar c : fs.ShortDateFormat) {
        const QChar lc = c.toLower();
        if (lc == QLatin1Char('d') || lc == QLatin1Char('m') || lc == QLatin1Char('y')) {
            order = lc;
            break;
        }
    }
    int currentYear = 0, currentMonth = 0, currentDay = 0;
    DecodeDate(Now(), currentYear, currentMonth, currentDay);
    int year = currentYear, month = 0, day = 0, yearWidth = 4;
    // With two numbers the year is the current one, and both the "m" and the "y" order read month
    // first, then day.
    if (numbers.size() == 2) {
        if (order == QLatin1Char('m')) {
            month = numbers[0], day = numbers[1];
        } else if (order == QLatin1Char('y')) {
            month = numbers[0], day = numbers[1];
        } else {
            day = numbers[0], month = numbers[1];
        }
    } else if (order == QLatin1Char('m')) {
        month = numbers[0], day = numbers[1], year = numbers[2], yearWidth = widths[2];
    } else if (order == QLatin1Char('y')) {
        year = numbers[0], month = numbers[1], day = numbers[2], yearWidth = widths[0];
    } else {
        day = numbers[0], month = numbers[1], year = numbers[2], yearWidth = widths[2];
    }
    // With the year 2024 and a window of 50, window is 1974. So "24" first becomes 1924 and then
    // 2024 because it lies below 1974, while "80" stays 1980. A window of 0 puts every two-digit
    // year in the current century. A year written with more digits, like "0024", stays year 24.
    if (yearWidth <= 2) {
        int window = currentYear - fs.TwoDigitYearCenturyWindow;
        year += window / 100 * 100;
        if (fs.TwoDigitYearCenturyWindow > 0 && year < window) {
            year += 100;
        }
    }
    // A month or day out of range, or a year outside 1..9999, fails here.
    return TryEncodeDate(year, month, day, date);
}

TDateTime StrToDate(const QString &text, const TFormatSettings &fs)
{
    TDateTime date = 0;
    if (!TryStrToDate(text, date, fs)) {
        throw EConvertError("'" + text.toStdString() + "' is not a valid date");
    }
    return date;
}

namespace
{

// The scanner of time texts: each step skips the blanks before what it reads.
struct TimeScanner {
    // Only a reference is held, so the scanner must not outlive the text it reads.
    const QString &text;
    int i = 0;

    void skipBlanks()
    {
        while (i < text.size() && text[i] == QLatin1Char(' ')) {
            ++i;
        }
    }
    bool scanChar(QChar c)
    {
        skipBlanks();
        if (i < text.size() && text[i] == c) {
            ++i;
            return true;
        }
        return false;
    }
    bool scanWord(const QString &word)
    {
        skipBlanks();
        if (text.mid(i, word.size()).compare(word, Qt::CaseInsensitive) == 0) {
            i += word.size();
            return true;
        }
        return false;
    }
    // At most four digits are taken; the rest stays for the next step.
    bool scanNumber(int &number, int &width)
    {
        skipBlanks();
        const int start = i;
        int n = 0;
        // The loop stops once the value reaches 1000. Leading zeros keep the value small, so they
        // do not bring that limit closer.
        while (i < text.size() && text[i].unicode() >= '0' && text[i].unicode() <= '9' && n < 1000) {
            n = n * 10 + (text[i].unicode() - '0');
            ++i;
        }
        width = i - start;
        if (width == 0) {
            return false;
        }
        number = n;
        return true;
    }
    // -1 for none, else the hours added to a 12-hour clock.
    int scanAmPm()
    {
        if (scanWord(QStringLiteral("AM"))) {
            return 0;
        }
        if (scanWord(QStringLiteral("PM"))) {
            return 12;
        }
        return -1;
    }
};

} // namespace

bool TryStrToTime(const QString &text, TDateTime &time, const TFormatSettings &fs)
{
    TimeScanner scan{text};
    // AM or PM may come first; if it does not, it is tried again after the number parts.
    int baseHour = scan.scanAmPm();
    int hour = 0, minute = 0, second = 0, msec = 0, width = 0;
    if (!scan.scanNumber(hour, width)) {
        return false;
    }
    if (scan.scanChar(fs.TimeSeparator)) {
        if (!scan.scanNumber(minute, width)) {
            return false;
        }
        if (scan.scanChar(fs.TimeSeparator)) {
            if (!scan.scanNumber(second, width)) {
                return false;
            }
            if (scan.scanChar(fs.DecimalSeparator)) {
                if (!scan.scanNumber(msec, width)) {
                    return false;
                }
                // The fraction is read as decimal digits: "5" is 500 ms, "25" is 250 ms, and three
                // or more digits are taken as milliseconds unchanged, out-of-range values being
                // rejected by TryEncodeTime.
                msec *= width == 1 ? 100 : width == 2 ? 10 : 1;
            }
        }
    }
    if (baseHour < 0) {
        baseHour = scan.scanAmPm();
    }
    if (baseHour >= 0) {
        // With AM or PM the hour must be 1 to 12: 12 AM becomes 0, 12 PM stays 12, and 3 PM
        // becomes 15.
        if (hour == 0 || hour > 12) {
            return false;
        }
        hour = hour % 12 + baseHour;
    }
    scan.skipBlanks();
    // Anything left after the blanks, including a second AM or PM, means the text is not a time.
    if (scan.i != text.size()) {
        return false;
    }
    // The ranges are checked here; hour 24 passes only as 24:00:00.000.
    return TryEncodeTime(hour, minute, second, msec, time);
}

TDateTime StrToTime(const QString &text, const TFormatSettings &fs)
{
    TDateTime time = 0;
    if (!TryStrToTime(text, time, fs)) {
        throw EConvertError("'" + text.toStdString() + "' is not a valid time");
    }
    return time;
}

} // namespace rtl
