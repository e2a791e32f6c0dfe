// Text to number with the grammars of the Delphi run time: StrToFloat, StrToInt and
// their Try and Def forms. The decimal separator is given, never taken from the locale.
#pragma once

#include "platform/FormatSettings.h"

#include <QChar>
#include <QString>
#include <QStringView>
#include <array>
#include <cstddef>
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

namespace plaindecimal
{

// The powers of ten a double holds exactly.
inline constexpr std::array<double, 23> ExactPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// The largest integer below which every integer is a double.
inline constexpr std::uint64_t ExactMantissaLimit = std::uint64_t(1) << 53;
// Digits an unsigned 64-bit number takes without overflowing.
inline constexpr int MantissaDigitsHeld = 19;

} // namespace plaindecimal

// Reads the plain decimal ("-12.345": a sign, digits with at most one separator) that
// starts at `from`, as TryStrToFloat would read it alone; the end of what it read, or
// null when the characters there are none or more digits than it reads this way (then
// TryStrToFloat reads the field). A reader of fields checks what follows. Inline: the
// readers of data lines call it for every field.
inline const char16_t *ReadPlainDecimal(const char16_t *from, const char16_t *end, double &value,
                                        QChar decimalSeparator = QLatin1Char('.'))
{
    const char16_t *p = from;
    const bool negative = p < end && *p == u'-';
    if (p < end && (negative || *p == u'+')) {
        ++p;
    }
    // The digits before and after the separator run into one mantissa; one more
    // digit than it holds is refused below, so a wrapped mantissa is never used.
    const auto isDigit = [](char16_t c) { return unsigned(c - u'0') < 10; };
    std::uint64_t mantissa = 0;
    const char16_t *const integerStart = p;
    while (p < end && isDigit(*p)) {
        mantissa = mantissa * 10 + unsigned(*p - u'0');
        ++p;
    }
    const std::ptrdiff_t integerDigits = p - integerStart;
    std::ptrdiff_t fractionDigits = 0;
    if (p < end && *p == decimalSeparator.unicode()) {
        const char16_t *const fractionStart = ++p;
        while (p < end && isDigit(*p)) {
            mantissa = mantissa * 10 + unsigned(*p - u'0');
            ++p;
        }
        fractionDigits = p - fractionStart;
    }
    const std::ptrdiff_t digits = integerDigits + fractionDigits;
    if (digits == 0 || digits > plaindecimal::MantissaDigitsHeld ||
        mantissa > plaindecimal::ExactMantissaLimit ||
        fractionDigits >= std::ptrdiff_t(plaindecimal::ExactPowersOfTen.size())) {
        return nullptr;
    }
    const double magnitude = double(mantissa) / plaindecimal::ExactPowersOfTen[std::size_t(fractionDigits)];
    value = negative ? -magnitude : magnitude;
    return p;
}

} // namespace rtl
