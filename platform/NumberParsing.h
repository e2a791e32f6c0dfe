// Text to number with the grammars of the Delphi run time: StrToFloat, StrToInt and
// their Try and Def forms. The decimal separator is given, never taken from the locale.
#pragma once

#include "platform/FormatSettings.h"

#include <QChar>
#include <QString>
#include <QStringView>
#include <cstdint>

namespace rtl
{

// Grammar: blanks, optional sign, digits with at most one decimal separator (at least
// one digit), optional E/e with optional sign and digits, blanks. Nothing else: no
// grouping, no "inf"/"nan", no hex.
bool TryStrToFloat(const QString &text, double &value, QChar decimalSeparator = QLatin1Char('.'));
// The same on part of a text (a field of a line), without copying it.
bool TryStrToFloat(QStringView text, double &value, QChar decimalSeparator = QLatin1Char('.'));
bool TryStrToFloat(const QString &text, double &value, const TFormatSettings &fs);
// Reads the plain decimal ("-12.345": a sign, digits with at most one separator) that
// starts at `from`, as TryStrToFloat would read it alone; the end of what it read, or
// null when the characters there are none or more digits than it reads this way (then
// TryStrToFloat reads the field). A reader of fields checks what follows.
const char16_t *ReadPlainDecimal(const char16_t *from, const char16_t *end, double &value,
                                 QChar decimalSeparator = QLatin1Char('.'));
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

} // namespace rtl
