// The separators and patterns of the run-time conversions (number texts, text to
// number, date texts) and the error they raise. Nothing reads the process locale:
// the defaults are "." for decimals, "," for thousands and day-month-year dates with "-".
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace rtl
{

// A text that is not a number, integer or date, or an invalid date or time.
class EConvertError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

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

} // namespace rtl
