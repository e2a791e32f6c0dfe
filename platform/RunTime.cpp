/*
 * Run-time helpers over Qt strings, with 1-based indices and TDateTime day counts. Floats become
 * text through a Decimal of at most 15 significant digits, which the general, fixed and exponent
 * forms, FormatFloat's picture sections and Format's specifiers all write from. Text becomes
 * numbers through an exact shortcut before std::from_chars. Dates count days from 1899-12-30 on
 * days-since-1970 arithmetic, and date and time texts are written and read by TFormatSettings.
 * Throwing forms raise EConvertError; the Try forms return false and leave their output unchanged.
 * setClockForTests pins Now, which TryStrToDate also reads for a missing year.
 */
#include "platform/RunTime.h"

#include <QDateTime>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace rtl
{

namespace
{

// --- Decimal digits -------------------------------------------------------------------

// A finite value as decimal digits: value = sign * 0.d1d2d3... * 10^pointPos.
// An empty digit string is zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    // E.g. 123.45 is digits "12345" with pointPos 3; 0.0012 is "12" with pointPos -2.
    int pointPos = 0;

    // A zero still carries negative from signbit, so writers test isZero before writing a minus.
    bool isZero() const { return digits.empty(); }
};

// The significant digits kept throughout, the count a double always carries through a decimal
// round trip.
constexpr int kMaxDigits = 15;

// The value at 15 significant digits (correctly rounded from the binary value).
Decimal toDecimal(double value)
{
    Decimal d;
    // signbit keeps the sign of -0.0, which a comparison with zero would lose.
    d.negative = std::signbit(value);
    if (value == 0) {
        return d;
    }
    char buf[64];
    // Scientific form with 14 digits after the point gives exactly 15 significant digits; e.g. 0.1
    // gives 1.00000000000000e-01, so digits "1" and pointPos -1 + 1 = 0 once trailing zeros are
    // dropped.
    auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, kMaxDigits - 1);
    std::string text(buf, res.ptr);
    const auto e = text.find('e');
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') {
            d.digits += text[i];
        }
    }
    int exponent = 0;
    // A '+' after the e is skipped because from_chars does not accept one; a '-' is read with the
    // number.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    d.pointPos = exponent + 1;
    // Trailing zeros go, so digits.size() is the count of significant digits that matter.
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    return d;
}

// Keeps `keep` significant digits, rounding the decimal digits half away from zero.
void roundDigits(Decimal &d, int keep)
{
    // keep counts from the first significant digit, so keep = pointPos + n rounds at n decimals.
    if (d.isZero() || keep >= int(d.digits.size())) {
        return;
    }
    // The rounding place lies left of the first digit, so the value is below half a unit there:
    // 0.0006 at two decimals has pointPos -3, keep -1, and becomes zero.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    // Only the first dropped digit decides, giving half away from zero on the decimal digits; e.g.
    // 0.006 at two decimals has keep 0, rounds up, and the carry below makes it 0.01.
    const bool up = d.digits[std::size_t(keep)] >= '5';
    d.digits.resize(std::size_t(keep));
    if (up) {
        int i = keep - 1;
        // Trailing nines become zeros; when all were nines a leading 1 is added and the point
        // moves, e.g. "995" with pointPos 3 kept to two digits becomes "1" with pointPos 4, that
        // is 1000.
        while (i >= 0 && d.digits[std::size_t(i)] == '9') {
            d.digits[std::size_t(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[std::size_t(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.pointPos;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
}

char digitAt(const Decimal &d, int index)
{
    // Positions outside the stored digits read as '0', which fills large integer parts and
    // decimals beyond the last digit.
    return index >= 0 && index < int(d.digits.size()) ? d.digits[std::size_t(index)] : '0';
}

QString specialText(double value)
{
    // Only called for non-finite values, so anything that is not NaN is an infinity.
    if (std::isnan(value)) {
        return QStringLiteral("NAN");
    }
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// Integer digits of d (at least "0"), with thousands groups when `thousands` is not null.
QString integerPart(const Decimal &d, QChar thousands, int minDigits = 1)
{
    QString s;
    // Writes max(pointPos, minDigits) digits ending at the point, so a value below one gives "0"
    // and minDigits adds leading zeros. A separator goes before each group of three counted from
    // the right: 1234567 gives 1,234,567.
    const int count = std::max(d.pointPos, minDigits);
    for (int i = 0; i < count; ++i) {
        // Negative for the leading zeros that minDigits adds beyond the value's own digits.
        const int index = d.pointPos - count + i;
        if (!thousands.isNull() && i > 0 && (count - i) % 3 == 0) {
            s += thousands;
        }
        s += QLatin1Char(digitAt(d, index));
    }
    return s;
}

QString decimalPart(const Decimal &d, int decimals)
{
    QString s;
    // E.g. 0.05 (digits "5", pointPos -1) with three decimals gives "050", read from positions -1,
    // 0 and 1.
    for (int i = 0; i < decimals; ++i) {
        s += QLatin1Char(digitAt(d, d.pointPos + i));
    }
    return s;
}

QString exponentText(int exponent, int minDigits, bool plusSign)
{
    // E.g. (5, 3, true) gives "+005" and (-12, 0, false) gives "-12".
    QString s = exponent < 0 ? QStringLiteral("-") : (plusSign ? QStringLiteral("+") : QString());
    QString number = QString::number(std::abs(exponent));
    while (number.size() < minDigits) {
        number.prepend(QLatin1Char('0'));
    }
    return s + number;
}

// d already rounded; writes d.ddddE[-]x with all significant digits.
QString scientific(const Decimal &d, QChar decimal, int expDigits, bool plusSign, int mantissaDigits)
{
    QString s;
    s += QLatin1Char(digitAt(d, 0));
    if (mantissaDigits > 1) {
        s += decimal;
        for (int i = 1; i < mantissaDigits; ++i) {
            s += QLatin1Char(digitAt(d, i));
        }
    }
    // 0.d1d2... times 10^p is d1.d2... times 10^(p-1), hence pointPos - 1; e.g. digits "12345"
    // with pointPos 4 and five mantissa digits give 1.2345E3 with no minimum exponent digits.
    return s + QLatin1Char('E') + exponentText(d.pointPos - 1, expDigits, plusSign);
}

// Rounds to precision significant digits, then writes scientific when the integer part would need
// more digits than the precision or five zeros follow the point. E.g. 0.00001 has pointPos -4 and
// prints 0.00001, while 0.000001 has pointPos -5 and prints 1E-6.
QString general(double value, int precision, int expDigits, QChar decimal)
{
    if (!std::isfinite(value)) {
        return specialText(value);
    }
    precision = std::clamp(precision, 1, kMaxDigits);
    Decimal d = toDecimal(value);
    roundDigits(d, precision);
    if (d.isZero()) {
        // A value that rounds to zero prints a bare "0", so -0.0 loses its sign.
        return QStringLiteral("0");
    }
    QString s = d.negative ? QStringLiteral("-") : QString();
    if (d.pointPos > precision || d.pointPos < -4) {
        // The mantissa shows just the significant digits, no trailing zeros.
        return s + scientific(d, decimal, std::clamp(expDigits, 0, 4), false, int(d.digits.size()));
    }
    s += integerPart(d, QChar());
    // The digits that lie after the point, none for a whole number.
    const int decimals = int(d.digits.size()) - d.pointPos;
    if (decimals > 0) {
        s += decimal + decimalPart(d, decimals);
    }
    return s;
}

// A value with more integer digits than the precision goes to general, so 1e20 at precision 15
// prints 1E20. Otherwise it rounds at the asked decimals, never past the precision's significant
// digits, and decimalPart pads with zeros: 2.5 with three decimals gives 2.500.
QString fixed(double value, int precision, int decimals, QChar decimal, QChar thousands)
{
    if (!std::isfinite(value)) {
        return specialText(value);
    }
    precision = std::clamp(precision, 1, kMaxDigits);
    decimals = std::clamp(decimals, 0, 18);
    Decimal d = toDecimal(value);
    if (d.pointPos > precision) {
        return general(value, precision, 0, decimal);
    }
    roundDigits(d, std::min(precision, d.pointPos + decimals));
    // A value that rounds to zero drops its minus: -0.001 at two decimals gives 0.00.
    QString s = d.negative && !d.isZero() ? QStringLiteral("-") : QString();
    s += integerPart(d, thousands);
    if (decimals > 0) {
        s += decimal + decimalPart(d, decimals);
    }
    return s;
}

// Always precision mantissa digits, zero-padded, and an exponent with its sign.
QString exponent(double value, int precision, int expDigits, QChar decimal)
{
    if (!std::isfinite(value)) {
        return specialText(value);
    }
    precision = std::clamp(precision, 1, kMaxDigits);
    Decimal d = toDecimal(value);
    roundDigits(d, precision);
    QString s = d.negative && !d.isZero() ? QStringLiteral("-") : QString();
    if (d.isZero()) {
        // Zero gets pointPos 1 so its exponent is 0: zero at precision 3 with expDigits 3 gives
        // 0.00E+000.
        d.pointPos = 1;
    }
    return s + scientific(d, decimal, std::clamp(expDigits, 0, 4), true, precision);
}

} // namespace

TFormatSettings::TFormatSettings()
    : ShortMonthNames{QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
                      QStringLiteral("Apr"), QStringLiteral("May"), QStringLiteral("Jun"),
                      QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"),
                      QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")},
      LongMonthNames{QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
                     QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
                     QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
                     QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")}
{
}

const TFormatSettings &DefaultFormatSettings()
{
    // Built once, on first use, and shared by every caller.
    static const TFormatSettings fs;
    return fs;
}

// --- Rounding -------------------------------------------------------------------------

namespace
{
// Takes an already integral double; the range is tested before the cast because converting an
// out-of-range double to an integer is undefined. E.g. 1e19 gives the maximum, and -2^63 itself
// passes to the cast exactly.
std::int64_t saturate(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    // 2^63 is exact as a double; everything from there on is out of range.
    if (value >= 9223372036854775808.0) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value < -9223372036854775808.0) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return std::int64_t(value);
}
} // namespace

std::int64_t Round(double value)
{
    // nearbyint rounds in the current rounding mode, by default to nearest with ties to even.
    return saturate(std::nearbyint(value));
}
std::int64_t Trunc(double value)
{
    // E.g. -2.7 gives -2.
    return saturate(std::trunc(value));
}

// --- Number to text -------------------------------------------------------------------

QString IntToStr(std::int64_t value)
{
    return QString::number(value);
}

QString FloatToStr(double value, const TFormatSettings &fs)
{
    // Fifteen significant digits: 0.1 gives 0.1, and 1e15, with sixteen integer digits, gives
    // 1E15.
    return general(value, kMaxDigits, 0, fs.DecimalSeparator);
}

QString FloatToStr(double value, QChar decimalSeparator)
{
    return general(value, kMaxDigits, 0, decimalSeparator);
}

QString FloatToStrF(double value, TFloatFormat format, int precision, int digits, const TFormatSettings &fs)
{
    // digits is the minimum exponent digits for the general and exponent forms and the number of
    // decimals for fixed and number; ffNumber differs from ffFixed only by the thousands
    // separator.
    switch (format) {
    case ffGeneral:
        return general(value, precision, digits, fs.DecimalSeparator);
    case ffExponent:
        return exponent(value, precision, digits, fs.DecimalSeparator);
    case ffFixed:
        return fixed(value, precision, digits, fs.DecimalSeparator, QChar());
    case ffNumber:
        return fixed(value, precision, digits, fs.DecimalSeparator, fs.ThousandSeparator);
    }
    // Only reached for a value outside the enumeration, which gives empty text.
    return {};
}

QString FloatToStrF(double value, TFloatFormat format, int precision, int digits, QChar decimalSeparator)
{
    // Everything but the decimal separator is a default-constructed TFormatSettings, including the
    // thousands separator ffNumber writes.
    TFormatSettings fs;
    fs.DecimalSeparator = decimalSeparator;
    return FloatToStrF(value, format, precision, digits, fs);
}

// --- FormatFloat ----------------------------------------------------------------------

namespace
{

// One section of a picture format, analysed.
struct Picture {
    QString section;
    int integerZeros = 0;   // forced integer digits ("0" and what follows it)
    int integerDigits = 0;  // "0" and "#" before the decimal point
    int minDecimals = 0;    // "0" after the point
    int maxDecimals = 0;    // "0" and "#" after the point
    bool thousands = false; // "," among the integer placeholders
    // Set by an E or e followed directly by a sign; expDigits counts the zeros after that sign.
    bool scientific = false;
    bool expPlus = false;
    int expDigits = 0;
    int firstDigit = -1; // index in section of the first and last placeholder
    int lastDigit = -1;
};

Picture analyse(const QString &section)
{
    // One pass over the section. Quoted text is skipped; placeholders before the point are integer
    // digits, those after it decimals, and minDecimals reaches the last 0, so "0.0#0" needs three
    // decimals. Only quotes are still read after the exponent. E.g. "#,##0.00" gives integerDigits
    // 4, integerZeros 1, thousands, and two decimals both minimum and maximum.
    Picture p;
    p.section = section;
    bool afterPoint = false;
    bool seenZero = false;
    for (int i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const int end = section.indexOf(c, i + 1);
            // An unclosed quote runs to the end of the section.
            i = end < 0 ? section.size() : end;
            continue;
        }
        if (p.scientific) {
            continue;
        }
        if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (p.firstDigit < 0) {
                p.firstDigit = i;
            }
            p.lastDigit = i;
            if (afterPoint) {
                ++p.maxDecimals;
                if (c == QLatin1Char('0')) {
                    p.minDecimals = p.maxDecimals;
                }
            } else {
                ++p.integerDigits;
                // Every placeholder from the first "0" on is a forced digit.
                seenZero = seenZero || c == QLatin1Char('0');
                if (seenZero) {
                    ++p.integerZeros;
                }
            }
        } else if (c == QLatin1Char('.') && !afterPoint) {
            afterPoint = true;
            // A point before any digit starts the number there, so "$.00" still has "$" as leading
            // literal text.
            if (p.firstDigit < 0) {
                p.firstDigit = i;
            }
            p.lastDigit = i;
        } else if (c == QLatin1Char(',') && !afterPoint) {
            p.thousands = true;
        } else if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && i + 1 < section.size() &&
                   (section[i + 1] == QLatin1Char('+') || section[i + 1] == QLatin1Char('-'))) {
            p.scientific = true;
            p.expPlus = section[i + 1] == QLatin1Char('+');
            int j = i + 2;
            while (j < section.size() && section[j] == QLatin1Char('0')) {
                ++p.expDigits;
                ++j;
            }
            // The exponent's zeros are part of the number, so trailing literals start after them;
            // i lands on the last one and the loop's increment steps past.
            p.lastDigit = j - 1;
            i = j - 1;
        }
    }
    return p;
}

// Text of the literals of section[from, to), quotes removed, placeholders skipped.
QString literals(const QString &s, int from, int to)
{
    // applyPicture passes only the text before firstDigit and after lastDigit, so characters
    // between placeholders are not written.
    QString out;
    for (int i = from; i < to; ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            int end = s.indexOf(c, i + 1);
            if (end < 0) {
                end = s.size();
            }
            out += s.mid(i + 1, end - i - 1);
            i = end;
        } else {
            out += c;
        }
    }
    return out;
}

// Scientific rounds to integerDigits + maxDecimals significant digits and moves the point so that
// exactly integerDigits, at least one, stand before it, the exponent taking the shift: 1234.5 with
// "0.00E+00" gives 1.23E+03. Fixed rounds at maxDecimals places and writes no integer digits below
// one unless a 0 asks for them, so 0.5 with "#.##" gives .5.
QString applyPicture(const Picture &p, const Decimal &value, bool minus, const TFormatSettings &fs)
{
    if (p.firstDigit < 0) {
        // No placeholders: the section is literal text.
        return literals(p.section, 0, p.section.size());
    }
    Decimal d = value;
    QString number;
    if (p.scientific) {
        const int intDigits = std::max(p.integerDigits, 1);
        int exp = 0;
        if (!d.isZero()) {
            roundDigits(d, intDigits + p.maxDecimals);
            exp = d.pointPos - intDigits;
            d.pointPos = intDigits;
        }
        // A zero still shows one digit, and a 0 placeholder forces its digits.
        number = integerPart(d, QChar(), std::max(p.integerZeros, d.isZero() ? 1 : 0));
        QString decimals = decimalPart(d, p.maxDecimals);
        // Optional decimals that came out as zeros are trimmed down to the ones a 0 placeholder
        // asks for.
        while (decimals.size() > p.minDecimals && decimals.endsWith(QLatin1Char('0'))) {
            decimals.chop(1);
        }
        if (!decimals.isEmpty()) {
            number += fs.DecimalSeparator + decimals;
        }
        number += QLatin1Char('E') + exponentText(exp, p.expDigits, p.expPlus);
    } else {
        roundDigits(d, d.pointPos + p.maxDecimals);
        QString integer;
        if (d.pointPos > 0) {
            // E.g. 5 with "000" has integerZeros 3 and gives 005.
            integer = integerPart(d, p.thousands ? fs.ThousandSeparator : QChar(), p.integerZeros);
        } else if (p.integerZeros > 0) {
            integer = QString(p.integerZeros, QLatin1Char('0'));
        }
        QString decimals = decimalPart(d, p.maxDecimals);
        while (decimals.size() > p.minDecimals && decimals.endsWith(QLatin1Char('0'))) {
            decimals.chop(1);
        }
        number = integer;
        if (!decimals.isEmpty()) {
            number += fs.DecimalSeparator + decimals;
        }
    }
    // Checked after rounding, so -0.004 with "0.00" prints 0.00 without a minus.
    const bool zero = d.isZero();
    return literals(p.section, 0, p.firstDigit) + (minus && !zero ? QStringLiteral("-") : QString()) +
           number + literals(p.section, p.lastDigit + 1, p.section.size());
}

QStringList splitSections(const QString &format)
{
    // Semicolons inside quotes stay text, so '"a;b"0;-0' gives two sections. There is always at
    // least one section, and "0;;" gives three, two of them empty.
    QStringList sections;
    QString current;
    QChar quote;
    for (const QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote) {
                quote = QChar();
            }
            current += c;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            current += c;
        } else if (c == QLatin1Char(';')) {
            sections << current;
            current.clear();
        } else {
            current += c;
        }
    }
    sections << current;
    return sections;
}

} // namespace

QString FormatFloat(const QString &format, double value, const TFormatSettings &fs)
{
    // Sections are positive;negative;zero. The zero section wins when the value rounds to zero
    // under the first section's picture. The negative section gets the magnitude unsigned, so any
    // minus must be literal text in it. Empty sections fall back to the first, which writes its
    // own minus. E.g. "0.0;(0.0);zero" turns -1.25 into (1.3) and 0.01 into zero.
    if (!std::isfinite(value)) {
        return specialText(value);
    }
    if (format.isEmpty()) {
        return FloatToStr(value, fs);
    }
    const QStringList sections = splitSections(format);
    const Decimal d = toDecimal(value);

    // Does the value round to zero in the first section?
    Picture first = analyse(sections[0]);
    Decimal rounded = d;
    if (first.scientific) {
        roundDigits(rounded, std::max(first.integerDigits, 1) + first.maxDecimals);
    } else {
        roundDigits(rounded, rounded.pointPos + first.maxDecimals);
    }
    if (rounded.isZero() && sections.size() >= 3 && !sections[2].isEmpty()) {
        // Applied to a zero Decimal, so placeholders in the zero section print zeros.
        return applyPicture(analyse(sections[2]), Decimal{}, false, fs);
    }
    if (d.negative && !d.isZero() && sections.size() >= 2 && !sections[1].isEmpty()) {
        Decimal positive = d;
        positive.negative = false;
        return applyPicture(analyse(sections[1]), positive, false, fs);
    }
    return applyPicture(first, d, d.negative, fs);
}

QString FormatFloat(const QString &format, double value, QChar decimalSeparator)
{
    TFormatSettings fs;
    fs.DecimalSeparator = decimalSeparator;
    return FormatFloat(format, value, fs);
}

// --- Format ---------------------------------------------------------------------------

QString Format(const QString &format, std::initializer_list<FormatArg> args, const TFormatSettings &fs)
{
    // Walks the format once, copying text and expanding each specifier with the next argument. An
    // index before a colon moves the argument cursor so later specifiers continue from there, and
    // * takes a width or precision from the next argument. Missing arguments, a wrong argument
    // type or an unknown type letter throw EConvertError.
    const FormatArg *argv = args.begin();
    const int argc = int(args.size());
    int next = 0;
    // Always throws, so code after a fail() call never runs with a bad argument.
    auto fail = [&format]() {
        throw EConvertError("Format '" + format.toStdString() + "' invalid or incompatible with argument");
    };
    auto takeInt = [&]() -> std::int64_t {
        if (next >= argc) {
            fail();
        }
        const auto *v = std::get_if<std::int64_t>(&argv[next++].value());
        if (!v) {
            fail();
        }
        return *v;
    };

    QString out;
    const int n = format.size();
    int i = 0;
    while (i < n) {
        const QChar c = format[i];
        if (c != QLatin1Char('%')) {
            out += c;
            ++i;
            continue;
        }
        ++i;
        if (i < n && format[i] == QLatin1Char('%')) {
            out += QLatin1Char('%');
            ++i;
            continue;
        }
        // [index:][-][width][.prec]type
        auto readNumber = [&](std::optional<int> &number) {
            if (i < n && format[i] == QLatin1Char('*')) {
                number = int(takeInt());
                ++i;
                return;
            }
            int value = 0;
            bool any = false;
            // Only ASCII digits count; QChar::isDigit alone would accept digits of other scripts.
            while (i < n && format[i].isDigit() && format[i].unicode() < 128) {
                value = value * 10 + (format[i].unicode() - '0');
                any = true;
                ++i;
            }
            if (any) {
                number = value;
            }
        };
        std::optional<int> first;
        readNumber(first);
        if (i < n && format[i] == QLatin1Char(':')) {
            // E.g. "%s %0:s" writes the first argument twice: the index sets the cursor back to 0.
            next = first.value_or(0);
            first.reset();
            ++i;
        }
        bool left = false;
        // A minus is only read before the width, so "%-8s" pads on the right.
        if (!first && i < n && format[i] == QLatin1Char('-')) {
            left = true;
            ++i;
        }
        std::optional<int> width = first;
        if (!width) {
            readNumber(width);
        }
        std::optional<int> prec;
        if (i < n && format[i] == QLatin1Char('.')) {
            ++i;
            readNumber(prec);
            // A point without digits is precision 0: "%.f" writes no decimals.
            if (!prec) {
                prec = 0;
            }
        }
        if (i >= n) {
            fail();
        }
        // Type letters are read case-insensitively.
        const QChar type = format[i++].toLower();
        if (next >= argc) {
            fail();
        }
        const auto &arg = argv[next++].value();
        QString text;
        const auto *integer = std::get_if<std::int64_t>(&arg);
        const auto *real = std::get_if<double>(&arg);
        const auto *string = std::get_if<QString>(&arg);
        switch (type.unicode()) {
        case 'd':
        case 'u': {
            if (!integer) {
                fail();
            }
            std::int64_t v = *integer;
            if (type == QLatin1Char('u') && v < 0) {
                // Unsigned reads the low 32 bits: -1 prints as 4294967295.
                v = std::int64_t(std::uint32_t(v));
            }
            // Negated in unsigned arithmetic so the smallest int64 has a magnitude; precision pads
            // after the sign, so "%.4d" of -7 gives -0007.
            const std::uint64_t magnitude = v < 0 ? std::uint64_t(0) - std::uint64_t(v) : std::uint64_t(v);
            QString digits = QString::number(magnitude);
            while (prec && digits.size() < *prec) {
                digits.prepend(QLatin1Char('0'));
            }
            text = (v < 0 ? QStringLiteral("-") : QString()) + digits;
            break;
        }
        case 'x': {
            if (!integer) {
                fail();
            }
            // The 64-bit two's-complement pattern in upper case: -1 gives FFFFFFFFFFFFFFFF.
            text = QString::number(std::uint64_t(*integer), 16).toUpper();
            while (prec && text.size() < *prec) {
                text.prepend(QLatin1Char('0'));
            }
            break;
        }
        case 's':
            if (!string) {
                fail();
            }
            // Precision cuts a string to that many characters.
            text = prec ? string->left(*prec) : *string;
            break;
        case 'e':
        case 'f':
        case 'g':
        case 'n': {
            if (!real) {
                fail();
            }
            if (type == QLatin1Char('e')) {
                // e and g default to 15 digits with at least three exponent digits, f and n to two
                // decimals: "%e" of 1234.5 gives 1.23450000000000E+003.
                text = exponent(*real, prec.value_or(kMaxDigits), 3, fs.DecimalSeparator);
            } else if (type == QLatin1Char('f')) {
                text = fixed(*real, kMaxDigits, prec.value_or(2), fs.DecimalSeparator, QChar());
            } else if (type == QLatin1Char('g')) {
                text = general(*real, prec.value_or(kMaxDigits), 3, fs.DecimalSeparator);
            } else {
                text = fixed(*real, kMaxDigits, prec.value_or(2), fs.DecimalSeparator, fs.ThousandSeparator);
            }
            break;
        }
        default:
            fail();
        }
        // Width pads with spaces and never shortens the text.
        if (width && text.size() < *width) {
            const QString pad(*width - text.size(), QLatin1Char(' '));
            text = left ? text + pad : pad + text;
        }
        out += text;
    }
    return out;
}

// --- Text to number -------------------------------------------------------------------

namespace
{

// The powers of ten a double holds exactly.
constexpr std::array<double, 23> kExactPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// The largest integer below which every integer is a double.
constexpr std::uint64_t kExactMantissaLimit = std::uint64_t(1) << 53;
// Digits an unsigned 64-bit number takes without overflowing.
constexpr int kMantissaDigitsHeld = 19;

// A plain decimal ("-12.345": a sign, digits with at most one separator, nothing
// else) of few enough digits that they and the power of ten they are divided by are
// exact doubles: the one rounding of the division gives the nearest double, as the
// general conversion does, only sooner. False for any other text.
bool TryPlainDecimal(QStringView text, double &value, QChar decimalSeparator)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    const bool negative = n > 0 && text[0] == QLatin1Char('-');
    if (n > 0 && (negative || text[0] == QLatin1Char('+'))) {
        ++i;
    }
    std::uint64_t mantissa = 0;
    int digits = 0;
    int fractionDigits = 0;
    bool point = false;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= '0' && c <= '9') {
            mantissa = mantissa * 10 + (c - '0');
            ++digits;
            fractionDigits += point ? 1 : 0;
            // More than 19 digits could overflow the 64-bit accumulator, so such text goes to the
            // general path; leading zeros count as digits.
            if (digits > kMantissaDigitsHeld) {
                return false;
            }
        } else if (c == decimalSeparator.unicode() && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // A mantissa up to 2^53 and at most 22 fraction digits keep both operands exact: "-12.345" is
    // 12345 divided by 1e3, rounded once. A lone sign has no digits and is refused.
    if (digits == 0 || mantissa > kExactMantissaLimit || fractionDigits >= int(kExactPowersOfTen.size())) {
        return false;
    }
    const double magnitude = double(mantissa) / kExactPowersOfTen[std::size_t(fractionDigits)];
    value = negative ? -magnitude : magnitude;
    return true;
}

} // namespace

bool TryStrToFloat(QStringView text, double &value, QChar decimalSeparator)
{
    // Any text the shortcut refuses, with blanks or an exponent say, is read by the grammar below.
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
    // Only spaces are allowed around the number; with separator ',' the text " -1,5e3 " becomes
    // -1.5e3.
    while (i < n && text[i] == QLatin1Char(' ')) {
        ++i;
    }
    // A '+' is dropped because from_chars does not accept one.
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
    // The mantissa needs a digit, so "." or "e5" alone fail.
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
        // An e needs digits after it: "1e" and "1e+" fail.
        if (exponentDigits == 0) {
            return false;
        }
    }
    while (i < n && text[i] == QLatin1Char(' ')) {
        ++i;
    }
    // Anything else left, such as a second separator or letters, refuses the whole text.
    if (i != n) {
        return false;
    }
    double result = 0;
    const auto res = std::from_chars(ascii, ascii + length, result);
    // Overflow such as 1e400 fails; underflow such as 1e-400 becomes a zero with the text's sign.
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
    // An empty text, blanks only or a lone sign fail.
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
        // (kMin + digit) / 10 rounds toward zero, which for a negative is upward, so the test
        // holds exactly when result * 10 - digit would fall below the minimum. E.g.
        // "-9223372036854775808" fits, while "9223372036854775808" reaches the minimum and fails
        // on the sign below.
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
    // Read as 64 bits first, so a value outside int is refused rather than wrapped.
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

// --- Dates ----------------------------------------------------------------------------

namespace
{

constexpr std::int64_t kMSecsPerDay = 86400000;

// Days from 0001-01-01 (day 1) as the proleptic Gregorian calendar counts them; the
// day count of 1899-12-30 is subtracted to get TDateTime.
constexpr std::int64_t daysFromCivil(int y, int m, int d)
{
    // The year is shifted to start in March so the leap day falls at its end. doy counts days from
    // 1 March by the (153 * m + 2) / 5 pattern of month lengths, and doe counts days within the
    // 400-year era. E.g. 1970-01-01: y 1969, era 4, yoe 369, doy 306, doe 135080, and 4 * 146097 +
    // 135080 - 719468 = 0.
    y -= m <= 2;
    // Floor division, so years before 0 fall into the era below.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = int(y - era * 400);
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468; // days since 1970-01-01
}

void civilFromDays(std::int64_t z, int &y, int &m, int &d)
{
    // The inverse of daysFromCivil: z counts days since 1970-01-01 and is first moved to the era
    // arithmetic's origin.
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = int(z - era * 146097);
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    // January and February were counted at the end of the March year, so they belong to the next
    // civil year.
    y = int(yoe + era * 400) + (m <= 2);
}

// Equals -25569, so 1970-01-01 is TDateTime 25569.
constexpr std::int64_t kEpochOffset = daysFromCivil(1899, 12, 30); // relative to 1970-01-01

// When set, Now returns this instead of the clock.
std::optional<TDateTime> clockForTests;

} // namespace

bool IsLeapYear(int year)
{
    // E.g. 1900 is not a leap year, 2000 is.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInAMonth(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        // Outside 1..12 the answer is 0, so no day is valid in such a month.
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
    // 24:00:00.000 is allowed as the end of a day and encodes as 1.0.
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
    // Whole milliseconds of the day, at most 86400000, fit an int; e.g. 12:00 gives 43200000 /
    // 86400000 = 0.5.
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
    // Rounded to whole milliseconds first, so a value a hair below a millisecond's boundary in
    // binary does not lose that millisecond.
    const std::int64_t total = saturate(std::nearbyint(value * double(kMSecsPerDay)));
    // Division truncates toward zero and the remainder's magnitude is taken.
    days = total / kMSecsPerDay;
    msecs = std::abs(total % kMSecsPerDay);
}
} // namespace

void DecodeDate(TDateTime date, int &year, int &month, int &day)
{
    std::int64_t days = 0, msecs = 0;
    split(date, days, msecs);
    // The offset turns TDateTime days into days since 1970-01-01.
    civilFromDays(days + kEpochOffset, year, month, day);
}

void DecodeTime(TDateTime time, int &hour, int &minute, int &second, int &msec)
{
    std::int64_t days = 0, msecs = 0;
    split(time, days, msecs);
    msec = int(msecs % 1000);
    second = int(msecs / 1000 % 60);
    minute = int(msecs / 60000 % 60);
    // msecs is below one day, so hour is at most 23 here.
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
    // The local date and time, each encoded and added.
    return EncodeDate(d.year(), d.month(), d.day()) + EncodeTime(t.hour(), t.minute(), t.second(), t.msec());
}

TDateTime Date()
{
    // Toward zero, which for dates after 1899-12-30 is midnight of the day.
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

// --- Date texts -----------------------------------------------------------------------

namespace
{

const char *const kShortDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char *const kLongDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};

// Never cuts: padded(2024, 2) stays 2024.
QString padded(int value, int width)
{
    QString s = QString::number(value);
    while (s.size() < width) {
        s.prepend(QLatin1Char('0'));
    }
    return s;
}

// Number of times c repeats at position i of s (case-insensitive).
int runLength(const QString &s, int i)
{
    // Case is ignored, so "Mm" is one run of two.
    const QChar c = s[i].toLower();
    int n = 0;
    while (i + n < s.size() && s[i + n].toLower() == c) {
        ++n;
    }
    return n;
}

// Decodes value once, then reads the format left to right. Quoted text is copied, am/pm and a/p
// write the half of the day, each run of one letter is one field, and '/' and ':' become the
// separators. c, t and five or more d expand the short date or long time format, but only at depth
// 0, so settings that contain them do not recurse.
void formatInto(QString &out, const QString &format, TDateTime value, const TFormatSettings &fs, int depth)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
    DecodeDateTime(value, year, month, day, hour, minute, second, msec);
    // An am/pm marker anywhere makes hours 12-hour.
    const QString lower = format.toLower();
    // Decided before the loop, so "h:nn am/pm" writes 12-hour hours even though the marker follows
    // them.
    const bool twelveHour = lower.contains(QLatin1String("am/pm")) || lower.contains(QLatin1String("a/p"));
    bool lastWasHour = false;
    int i = 0;
    const int n = format.size();
    while (i < n) {
        const QChar c = format[i];
        const QChar lc = c.toLower();
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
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
                // The case of the marker's first letter sets the output's: "AM/PM" gives PM,
                // "am/pm" gives pm.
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
        const int run = runLength(format, i);
        switch (lc.unicode()) {
        case 'y':
            // One or two y give two digits, three or more four.
            out += run <= 2 ? padded(year % 100, 2) : padded(year, 4);
            i += run;
            break;
        case 'm':
            // m right after an hour, with only literals between, means minutes, so "hh:mm" writes
            // minutes while "dd/mm" writes the month; three and four m give the short and long
            // month names.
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
            // daysFromCivil counts from 1970-01-01, a Thursday: day 0 gives (0 + 11) % 7 = 4. The
            // + 11 keeps a negative remainder positive.
            const int weekday = int(((daysFromCivil(year, month, day) % 7) + 11) % 7); // 0 = Sunday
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
                // 0 and 12 both show as 12, and 13:00 shows as 1.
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
            // z writes the milliseconds unpadded, zzz or more pads them to three digits.
            out += run >= 3 ? padded(msec, 3) : QString::number(msec);
            i += run;
            break;
        case 'c':
            if (depth == 0) {
                formatInto(out, fs.ShortDateFormat, value, fs, depth + 1);
                // The time is left out at exactly midnight; milliseconds alone do not bring it in.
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
        // Reached only by the cases that break, so any field but an hour, minute or literal ends
        // the hour's hold on a following m.
        lastWasHour = false;
    }
}

} // namespace

QString FormatDateTime(const QString &format, TDateTime value, const TFormatSettings &fs)
{
    QString out;
    // An empty format writes as "c".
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
    // Reads two or three numbers separated by the date separator and orders them by the first d, m
    // or y of the short date format, day first when it has none. Only two numbers take the current
    // year, so with "dd/mm/yyyy" the text "5/3" is 5 March of this year.
    while (true) {
        while (i < n && text[i] == QLatin1Char(' ')) {
            ++i;
        }
        int value = 0, width = 0;
        // At most nine digits, so the number fits an int; a tenth digit is no separator and fails
        // the text below.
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
        // A third separator is not taken, so the text fails on it.
        if (i < n && text[i] == fs.DateSeparator && numbers.size() < 3) {
            ++i;
            continue;
        }
        break;
    }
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
    if (yearWidth <= 2) {
        // The century comes from the current year minus the window, moved up one century when the
        // year falls before that start. If that start is 1974, "30" gives 1930, below it, so 2030,
        // and "80" gives 1980. With a window of 0 the two digits land in the current century.
        int window = currentYear - fs.TwoDigitYearCenturyWindow;
        year += window / 100 * 100;
        if (fs.TwoDigitYearCenturyWindow > 0 && year < window) {
            year += 100;
        }
    }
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
    // A reference, so the scanner must not outlive the text it reads.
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
        // Stops once n reaches 1000: "12345" reads 1234 and leaves 5 for the next step.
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
    // Reads an AM or PM before or after the numbers, an hour with optional minutes, seconds and a
    // fraction after the decimal separator. With a marker the hour must be 1 to 12: "2:05 pm" is
    // 14:05 and "12 AM" is 0:00.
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
                // The fraction is read as digits after the point: "5" is 500 ms and "25" is 250
                // ms.
                msec *= width == 1 ? 100 : width == 2 ? 10 : 1;
            }
        }
    }
    if (baseHour < 0) {
        baseHour = scan.scanAmPm();
    }
    if (baseHour >= 0) {
        if (hour == 0 || hour > 12) {
            return false;
        }
        // 12 becomes 0 before the half is added, so 12 PM is 12 and 12 AM is 0.
        hour = hour % 12 + baseHour;
    }
    scan.skipBlanks();
    // Any text left after the time fails it.
    if (scan.i != text.size()) {
        return false;
    }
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

// --- 1-based strings ------------------------------------------------------------------

QString Copy(const QString &s, int index, int count)
{
    // An index below 1 starts at the first character and a count past the end is cut:
    // Copy("abcdef", 3, 10) gives "cdef".
    if (index < 1) {
        index = 1;
    }
    if (count <= 0 || index > s.size()) {
        return {};
    }
    return s.mid(index - 1, std::min<qsizetype>(count, s.size() - index + 1));
}

void Delete(QString &s, int index, int count)
{
    // An index outside the text or a count of zero or less leaves s unchanged.
    if (index < 1 || index > s.size() || count <= 0) {
        return;
    }
    s.remove(index - 1, std::min<qsizetype>(count, s.size() - index + 1));
}

int Pos(const QString &sub, const QString &s)
{
    // indexOf's -1 plus one gives 0 when sub is absent; an empty sub also gives 0.
    if (sub.isEmpty()) {
        return 0;
    }
    return int(s.indexOf(sub)) + 1;
}

QString Trim(const QString &s)
{
    int begin = 0;
    int end = s.size();
    // Every code unit up to and including the space goes, so tabs, line breaks and other control
    // characters are trimmed too.
    while (begin < end && s[begin].unicode() <= ' ') {
        ++begin;
    }
    while (end > begin && s[end - 1].unicode() <= ' ') {
        --end;
    }
    return s.mid(begin, end - begin);
}

} // namespace rtl
