#include "platform/NumberParsing.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace rtl
{

namespace
{

// A plain decimal ("-12.345": a sign, digits with at most one separator, nothing
// else) of few enough digits that they and the power of ten they are divided by are
// exact doubles: the one rounding of the division gives the nearest double, as the
// general conversion does, only sooner. False for any other text.
bool TryPlainDecimal(QStringView text, double &value, QChar decimalSeparator)
{
    const char16_t *const end = text.utf16() + text.size();
    double read = 0;
    const char16_t *const readEnd = ReadPlainDecimal(text.utf16(), end, read, decimalSeparator);
    // (An empty text has no characters at all: null is also its end.)
    if (readEnd == nullptr || readEnd != end) {
        return false;
    }
    value = read;
    return true;
}

} // namespace

bool TryStrToFloat(QStringView text, double &value, QChar decimalSeparator)
{
    if (TryPlainDecimal(text, value, decimalSeparator)) {
        return true;
    }
    // Normalise to an ASCII text with "." that std::from_chars reads, checking the
    // grammar on the way. Each character written stands for one read, so the text's
    // length is room enough; the numbers of data lines are short and are normalised
    // on the stack.
    constexpr qsizetype kShortText = 64;
    char shortText[kShortText];
    std::string longText;
    char *ascii = shortText;
    if (text.size() > kShortText) {
        longText.resize(std::size_t(text.size()));
        ascii = longText.data();
    }
    std::size_t length = 0;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == QLatin1Char(' ')) {
        ++i;
    }
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        if (text[i] == QLatin1Char('-')) {
            ascii[length++] = '-';
        }
        ++i;
    }
    int mantissaDigits = 0;
    bool point = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c.unicode() >= '0' && c.unicode() <= '9') {
            ascii[length++] = char(c.unicode());
            ++mantissaDigits;
        } else if (c == decimalSeparator && !point) {
            ascii[length++] = '.';
            point = true;
        } else {
            break;
        }
    }
    if (mantissaDigits == 0) {
        return false;
    }
    bool negativeExponent = false;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ascii[length++] = 'e';
        ++i;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
            negativeExponent = text[i] == QLatin1Char('-');
            if (negativeExponent) {
                ascii[length++] = '-';
            }
            ++i;
        }
        int exponentDigits = 0;
        while (i < n && text[i].unicode() >= '0' && text[i].unicode() <= '9') {
            ascii[length++] = char(text[i].unicode());
            ++exponentDigits;
            ++i;
        }
        if (exponentDigits == 0) {
            return false;
        }
    }
    while (i < n && text[i] == QLatin1Char(' ')) {
        ++i;
    }
    if (i != n) {
        return false;
    }
    double result = 0;
    const auto res = std::from_chars(ascii, ascii + length, result);
    if (res.ec == std::errc::result_out_of_range) {
        if (!negativeExponent) {
            return false;
        }
        // Too small for a double: zero, as the value is that close to it.
        result = ascii[0] == '-' ? -0.0 : 0.0;
    } else if (res.ec != std::errc() || res.ptr != ascii + length) {
        return false;
    }
    value = result;
    return true;
}

bool TryStrToFloat(const QString &text, double &value, QChar decimalSeparator)
{
    return TryStrToFloat(QStringView(text), value, decimalSeparator);
}

bool TryStrToFloat(const QString &text, double &value, const TFormatSettings &fs)
{
    return TryStrToFloat(text, value, fs.DecimalSeparator);
}

double StrToFloat(const QString &text, QChar decimalSeparator)
{
    double value = 0;
    if (!TryStrToFloat(text, value, decimalSeparator)) {
        throw EConvertError("'" + text.toStdString() + "' is not a valid floating point value");
    }
    return value;
}

double StrToFloat(const QString &text, const TFormatSettings &fs)
{
    return StrToFloat(text, fs.DecimalSeparator);
}

double StrToFloatDef(const QString &text, double defaultValue, QChar decimalSeparator)
{
    double value = 0;
    return TryStrToFloat(text, value, decimalSeparator) ? value : defaultValue;
}

double StrToFloatDef(const QString &text, double defaultValue, const TFormatSettings &fs)
{
    return StrToFloatDef(text, defaultValue, fs.DecimalSeparator);
}

bool TryStrToInt64(const QString &text, std::int64_t &value)
{
    int i = 0;
    const int n = text.size();
    while (i < n && text[i] == QLatin1Char(' ')) {
        ++i;
    }
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i == n) {
        return false;
    }
    // Accumulate negatively so that the smallest value fits.
    std::int64_t result = 0;
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < '0' || c > '9') {
            return false;
        }
        const int digit = c - '0';
        if (result < (kMin + digit) / 10) {
            return false;
        }
        result = result * 10 - digit;
    }
    if (!negative) {
        if (result == kMin) {
            return false;
        }
        result = -result;
    }
    value = result;
    return true;
}

bool TryStrToInt(const QString &text, int &value)
{
    std::int64_t wide = 0;
    if (!TryStrToInt64(text, wide) || wide < std::numeric_limits<int>::min() ||
        wide > std::numeric_limits<int>::max()) {
        return false;
    }
    value = int(wide);
    return true;
}

int StrToInt(const QString &text)
{
    int value = 0;
    if (!TryStrToInt(text, value)) {
        throw EConvertError("'" + text.toStdString() + "' is not a valid integer value");
    }
    return value;
}

int StrToIntDef(const QString &text, int defaultValue)
{
    int value = 0;
    return TryStrToInt(text, value) ? value : defaultValue;
}

std::int64_t StrToInt64(const QString &text)
{
    std::int64_t value = 0;
    if (!TryStrToInt64(text, value)) {
        throw EConvertError("'" + text.toStdString() + "' is not a valid integer value");
    }
    return value;
}

} // namespace rtl
