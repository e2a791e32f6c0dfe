// Run-time routines for number texts, rounding, dates and 1-based strings, behaving
// as the Delphi run time does (the program's files and sheets rely on it). Nothing here
// reads the process locale: separators and formats come from TFormatSettings, whose
// defaults are "." for decimals, "," for thousands and day-month-year dates with "-".
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <variant>

namespace rtl
{

// A text that is not a number, integer or date, or an invalid date or time.
class EConvertError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

// Days since 1899-12-30; the fraction is the time of day.
using TDateTime = double;

struct TFormatSettings {
    QChar DecimalSeparator = QLatin1Char('.');
    QChar ThousandSeparator = QLatin1Char(',');
    QChar DateSeparator = QLatin1Char('-');
    QChar TimeSeparator = QLatin1Char(':');
    // Patterns of FormatDateTime; "/" stands for DateSeparator and ":" for TimeSeparator.
    QString ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString LongTimeFormat = QStringLiteral("hh:nn:ss");
    // January first; used by "mmm" and "mmmm".
    QStringList ShortMonthNames;
    QStringList LongMonthNames;
    // A two-digit year read by StrToDate lies within this many years of the current one.
    int TwoDigitYearCenturyWindow = 50;

    TFormatSettings();
};

// The locale-free defaults described above.
const TFormatSettings &DefaultFormatSettings();

// --- Rounding -------------------------------------------------------------------------

// Half to even: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2. Round and Trunc saturate at the 64-bit
// range and give 0 for NaN.
std::int64_t Round(double value);
// Toward zero.
std::int64_t Trunc(double value);

// --- Number to text -------------------------------------------------------------------

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber };

QString IntToStr(std::int64_t value);

// General form with 15 significant digits: "16.5", "0.00001", "5E-6", "1E15".
QString FloatToStr(double value, const TFormatSettings &fs = DefaultFormatSettings());
QString FloatToStr(double value, QChar decimalSeparator);

// ffGeneral: shortest of fixed and scientific at `precision` digits, `digits` is the
//            minimum exponent width; ffExponent: d.ddddE+dd with precision digits
//            and at least `digits` exponent digits; ffFixed: `digits` decimals after
//            rounding to `precision` significant digits (general form when the integer
//            part is longer than precision); ffNumber: as ffFixed with thousands groups.
QString FloatToStrF(double value, TFloatFormat format, int precision, int digits,
                    const TFormatSettings &fs = DefaultFormatSettings());
QString FloatToStrF(double value, TFloatFormat format, int precision, int digits, QChar decimalSeparator);

// Picture formats: "0.00", "#0.0##", "#,##0.0", "0.000E+00", up to three sections
// separated by ";" (positive;negative;zero), literals in quotes.
QString FormatFloat(const QString &format, double value, const TFormatSettings &fs = DefaultFormatSettings());
QString FormatFloat(const QString &format, double value, QChar decimalSeparator);

// One argument of Format.
class FormatArg
{
  public:
    FormatArg(int v) : value_(std::int64_t(v)) {}
    FormatArg(unsigned v) : value_(std::int64_t(v)) {}
    FormatArg(long v) : value_(std::int64_t(v)) {}
    FormatArg(long long v) : value_(std::int64_t(v)) {}
    FormatArg(unsigned long v) : value_(std::int64_t(v)) {}
    FormatArg(unsigned long long v) : value_(std::int64_t(v)) {}
    FormatArg(double v) : value_(v) {}
    FormatArg(const QString &v) : value_(v) {}
    FormatArg(const char *v) : value_(QString::fromUtf8(v)) {}
    FormatArg(QChar v) : value_(QString(v)) {}

    const std::variant<std::int64_t, double, QString> &value() const { return value_; }

  private:
    std::variant<std::int64_t, double, QString> value_;
};

// Delphi Format: %[index:][-][width][.prec]type with types d u s f g e n x and %%;
// width and precision may be "*" (taken from the arguments).
// Throws EConvertError when the format and the arguments do not match.
QString Format(const QString &format, std::initializer_list<FormatArg> args,
               const TFormatSettings &fs = DefaultFormatSettings());

// --- Text to number -------------------------------------------------------------------

// Grammar: blanks, optional sign, digits with at most one decimal separator (at least
// one digit), optional E/e with optional sign and digits, blanks. Nothing else: no
// grouping, no "inf"/"nan", no hex.
bool TryStrToFloat(const QString &text, double &value, QChar decimalSeparator = QLatin1Char('.'));
// The same on part of a text (a field of a line), without copying it.
bool TryStrToFloat(QStringView text, double &value, QChar decimalSeparator = QLatin1Char('.'));
bool TryStrToFloat(const QString &text, double &value, const TFormatSettings &fs);
double StrToFloat(const QString &text, QChar decimalSeparator = QLatin1Char('.')); // EConvertError
double StrToFloat(const QString &text, const TFormatSettings &fs);                 // EConvertError
double StrToFloatDef(const QString &text, double defaultValue, QChar decimalSeparator = QLatin1Char('.'));
double StrToFloatDef(const QString &text, double defaultValue, const TFormatSettings &fs);

// Grammar: leading blanks, optional sign, decimal digits; must fit in 32 bits.
bool TryStrToInt(const QString &text, int &value);
int StrToInt(const QString &text); // EConvertError
int StrToIntDef(const QString &text, int defaultValue);
bool TryStrToInt64(const QString &text, std::int64_t &value);
std::int64_t StrToInt64(const QString &text); // EConvertError

// --- Dates ----------------------------------------------------------------------------

bool IsLeapYear(int year);
int DaysInAMonth(int year, int month);
bool IsValidDate(int year, int month, int day);
bool IsValidTime(int hour, int minute, int second, int msec);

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

// --- 1-based strings ------------------------------------------------------------------

// Copy(s, index, count): count characters from the 1-based index; any index and count
// are accepted (out of range gives the part that exists, possibly empty).
QString Copy(const QString &s, int index, int count);
// Removes count characters from the 1-based index; nothing when index is out of range.
void Delete(QString &s, int index, int count);
// 1-based position of the first sub in s; 0 when absent.
int Pos(const QString &sub, const QString &s);
// Removes blanks and control characters (code <= 32) at both ends.
QString Trim(const QString &s);

} // namespace rtl
