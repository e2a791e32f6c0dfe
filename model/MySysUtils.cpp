/*
 * Implements the shared text, number and date helpers on the rtl run-time functions, whose Pos,
 * Copy and Delete count characters from 1. Number parsing and formatting always pass "." as the
 * decimal sign rather than a locale separator. ExtractDateTime and GetParameterFromLines cut text
 * by those 1-based positions.
 */
#include "model/MySysUtils.h"

#include "platform/TextFile.h"

#include <QStringList>

using rtl::Copy;
using rtl::Delete;
using rtl::Pos;
using rtl::Trim;

double StrToFloatDef(const QString &Str, double Default)
{
    // Either decimal sign is accepted: the program's format is decimal ".", so only the
    // first "," becomes "."; a second one makes the text fail.
    QString text = Str;
    // For example, "3,5" becomes "3.5" and gives 3.5; "1,2,3" becomes "1.2,3", which fails and
    // gives Default.
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma >= 0)
        text[comma] = QLatin1Char('.');
    double value = 0;
    if (rtl::TryStrToFloat(text, value, QLatin1Char('.')))
        return value;
    return Default;
}

bool IsNumber(const QString &AStr)
{
    double value = 0;
    // No comma conversion here, unlike StrToFloatDef.
    return rtl::TryStrToFloat(AStr, value, QLatin1Char('.'));
}

QString MakeStrFixedLengthWithSpaceAfter(int ALenght, const QString &Str)
{
    return Str.leftJustified(ALenght, QLatin1Char(' '));
}

QString MyFormatFloatToStrFixedDotSap(double Value, TFormatId FormatID)
{
    // Precision stays 6 unless fi4_8 raises it to 10; fi4_0, fi5_0 and any format not listed give
    // no decimals, so 12.345 with fi4_1 gives "12.3".
    int precision = 6;
    int digits = 0;
    switch (FormatID) {
    case fi4_0:
    case fi5_0:
        digits = 0;
        break;
    case fi4_1:
        digits = 1;
        break;
    case fi4_2:
        digits = 2;
        break;
    case fi4_3:
        digits = 3;
        break;
    case fi4_4:
        digits = 4;
        break;
    case fi4_8:
        precision = 10;
        digits = 8;
        break;
    }
    return rtl::FloatToStrF(Value, rtl::ffFixed, precision, digits, QLatin1Char('.'));
}

namespace
{
QString TwoDigits(int value)
{
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}
} // namespace

QString GetDateTimeString()
{
    int year, month, day, hour, minute, second, msec;
    rtl::DecodeDateTime(rtl::Now(), year, month, day, hour, minute, second, msec);
    // TwoDigits pads with a leading zero, so month 3, day 5, hour 9, minute 7 and second 3 give
    // "-03-05 09_07_03" after the year.
    return QString::number(year) + QLatin1Char('-') + TwoDigits(month) + QLatin1Char('-') + TwoDigits(day) +
           QLatin1Char(' ') + TwoDigits(hour) + QLatin1Char('_') + TwoDigits(minute) + QLatin1Char('_') +
           TwoDigits(second);
}

rtl::TDateTime ExtractDateTime(const QString &TimeDate)
{
    QString s = TimeDate;
    bool error = false;
    bool datePresent = false;
    bool timePresent = false;
    int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;

    auto toInt = [&error](const QString &text) {
        int value = 0;
        if (!rtl::TryStrToInt(text, value))
            error = true;
        return value;
    };

    // Day: the text before a "-" within the first three characters.
    int n = Pos(QStringLiteral("-"), s);
    int m = Pos(QStringLiteral("-"), Copy(s, 1, 3));
    if (n > 0) {
        // For "dd-mm-...", n and m are both 3 and Copy takes characters 1 to 2; when the first "-"
        // lies past the third character, m is 0, the copy is empty and toInt sets error.
        day = toInt(Trim(Copy(s, n - m + 1, m - 1)));
        Delete(s, 1, m);
    }
    // Month likewise, then four characters of year and the blank after them.
    n = Pos(QStringLiteral("-"), s);
    m = Pos(QStringLiteral("-"), Copy(s, 1, 3));
    if (n > 0) {
        month = toInt(Trim(Copy(s, n - m + 1, m - 1)));
        Delete(s, 1, m);
        // The year is the four characters after the month's "-", and deleting five also removes
        // the blank before the time.
        year = toInt(Trim(Copy(s, 1, 4)));
        Delete(s, 1, 5);
        datePresent = true;
    }
    // Hour: the two characters before the first ":".
    int p = Pos(QStringLiteral(":"), s);
    if (p > 0) {
        // Two digits are assumed before ":": with "hh:nn:ss" left, the hour is characters 1 to 2
        // and Delete removes "hh:".
        hour = toInt(Trim(Copy(s, p - 2, 2)));
        Delete(s, p - 2, 3);
    }
    // Minute before the second ":", second after it.
    p = Pos(QStringLiteral(":"), s);
    if (p > 0) {
        minute = toInt(Trim(Copy(s, p - 2, 2)));
        Delete(s, p - 2, 3);
        // After "nn:" is deleted, the seconds start where the minutes did, at p - 2; taking three
        // characters lets Trim drop a trailing blank.
        second = toInt(Trim(Copy(s, p - 2, 3)));
        timePresent = true;
    }

    // Any unreadable field, or a text with neither part, gives the current time rather than a
    // partial value.
    if (error || (!datePresent && !timePresent))
        return rtl::Now();
    rtl::TDateTime date = 0;
    rtl::TDateTime time = 0;
    if (datePresent && !rtl::TryEncodeDate(year, month, day, date))
        return rtl::Now();
    if (timePresent && !rtl::TryEncodeTime(hour, minute, second, 0, time))
        return rtl::Now();
    // With only one part present, the other stays 0 and adds nothing.
    return date + time;
}

QString GetParameterFromTextFile(const QString &parameter, const QString &Filename, int ParameterValuePos)
{
    QStringList lines;
    QString reason;
    if (!textfile::readLines(Filename, lines, &reason))
        throw EInOutError(reason.toStdString());
    return GetParameterFromLines(parameter, lines, ParameterValuePos);
}

QString GetParameterFromLines(const QString &parameter, const QStringList &Lines, int ParameterValuePos)
{
    for (const QString &line : Lines) {
        // Pos returns 1 or more for a match anywhere in the line, and the first matching line
        // wins; passing line.size() as the count takes the rest of the line.
        if (Pos(parameter, line) > 0)
            return Copy(line, ParameterValuePos, line.size());
    }
    return QString();
}
