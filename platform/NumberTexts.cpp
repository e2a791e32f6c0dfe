/*
 * Turns doubles and integers into text: general, fixed, number and exponent forms, picture formats
 * and a printf-like Format. Every float path first reduces the value to a Decimal of at most 15
 * significant digits and rounds it with roundDigits. It then builds the text with integerPart,
 * decimalPart and scientific, which read digits by position and supply zeros outside the stored
 * ones. FormatFloat splits a picture into positive, negative and zero sections and analyses each
 * into a Picture before applying it. Format walks its % specifiers over the argument list and
 * throws EConvertError on any mismatch.
 */
#include "platform/NumberTexts.h"

#include <charconv>
#include <cmath>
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
    // Kept without trailing zeros by toDecimal and roundDigits, so its length is the count of
    // significant digits.
    std::string digits;
    // Where the point stands relative to the digits: 123.45 is "12345" with pointPos 3, and 0.001
    // is "1" with pointPos -2.
    int pointPos = 0;

    bool isZero() const { return digits.empty(); }
};

// The significant digits every conversion starts from, and the upper bound that precisions are
// clamped to.
constexpr int kMaxDigits = 15;

// The value at 15 significant digits (correctly rounded from the binary value).
Decimal toDecimal(double value)
{
    Decimal d;
    d.negative = std::signbit(value);
    // Zero of either sign returns empty digits but keeps the sign bit, so -0.0 is negative; the
    // writers test isZero before adding a minus.
    if (value == 0) {
        return d;
    }
    char buf[64];
    // Fourteen digits after the point in scientific form give 15 significant ones: 1234.5 becomes
    // "1.23450000000000e+03".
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
    // Skips a "+" in the exponent, which from_chars does not accept. The d.ddd form has one digit
    // before the point and Decimal has none, so pointPos is the exponent plus one (e+03 gives 4).
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    d.pointPos = exponent + 1;
    // Trailing zeros are dropped: "123450000000000" becomes "12345".
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    return d;
}

// Keeps `keep` significant digits, rounding the decimal digits half away from zero.
void roundDigits(Decimal &d, int keep)
{
    // Nothing is dropped when keep covers every digit. A negative keep means the first digit lies
    // at least two places below the last kept one, so the value rounds to zero: 0.006 at one
    // decimal gives keep -1.
    if (d.isZero() || keep >= int(d.digits.size())) {
        return;
    }
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    // Rounds on the first dropped digit alone, and a keep of 0 can still round up: 0.6 at no
    // decimals becomes "1" with pointPos 1.
    const bool up = d.digits[std::size_t(keep)] >= '5';
    d.digits.resize(std::size_t(keep));
    if (up) {
        int i = keep - 1;
        // Carries through nines; when every kept digit is a nine, a leading 1 is added and the
        // point moves. For 9.996 at two decimals, "999" carries to "1000" with pointPos 2, which
        // trims to "1", that is 10.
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
    // Indexes outside the stored digits read as "0". Negative ones are the zeros between the point
    // and the first digit, and those past the end are trailing zeros, so callers can pad freely.
    return index >= 0 && index < int(d.digits.size()) ? d.digits[std::size_t(index)] : '0';
}

QString specialText(double value)
{
    if (std::isnan(value)) {
        return QStringLiteral("NAN");
    }
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// Integer digits of d (at least "0"), with thousands groups when `thousands` is not null.
QString integerPart(const Decimal &d, QChar thousands, int minDigits = 1)
{
    QString s;
    // Writes at least minDigits digits, the missing ones being leading zeros read through digitAt:
    // 0.5 (pointPos 0) gives "0". With a separator, groups start before positions whose remaining
    // count is a multiple of three: "1,234,567".
    const int count = std::max(d.pointPos, minDigits);
    for (int i = 0; i < count; ++i) {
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
    // Starts at the point: 0.05 (digits "5", pointPos -1) with 3 decimals reads indexes -1, 0 and
    // 1 and gives "050".
    for (int i = 0; i < decimals; ++i) {
        s += QLatin1Char(digitAt(d, d.pointPos + i));
    }
    return s;
}

QString exponentText(int exponent, int minDigits, bool plusSign)
{
    // A minus for a negative exponent, a plus only when asked, and the digits zero-padded: (-5, 3,
    // true) gives "-005" and (3, 0, false) gives "3".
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
    // Writes exactly mantissaDigits digits, padding with zeros. The exponent is pointPos - 1
    // because one digit stands before the point: "12345" with pointPos 4 and 5 digits gives
    // "1.2345E3".
    QString s;
    s += QLatin1Char(digitAt(d, 0));
    if (mantissaDigits > 1) {
        s += decimal;
        for (int i = 1; i < mantissaDigits; ++i) {
            s += QLatin1Char(digitAt(d, i));
        }
    }
    return s + QLatin1Char('E') + exponentText(d.pointPos - 1, expDigits, plusSign);
}

QString general(double value, int precision, int expDigits, QChar decimal)
{
    if (!std::isfinite(value)) {
        return specialText(value);
    }
    precision = std::clamp(precision, 1, kMaxDigits);
    Decimal d = toDecimal(value);
    roundDigits(d, precision);
    if (d.isZero()) {
        return QStringLiteral("0");
    }
    QString s = d.negative ? QStringLiteral("-") : QString();
    // Scientific when the integer digits exceed the precision or the first significant digit lies
    // below 10^-5. So 0.00001 (pointPos -4) stays "0.00001", 0.000001 becomes "1E-6", and 1E15 at
    // precision 15 (pointPos 16) becomes "1E15".
    if (d.pointPos > precision || d.pointPos < -4) {
        return s + scientific(d, decimal, std::clamp(expDigits, 0, 4), false, int(d.digits.size()));
    }
    s += integerPart(d, QChar());
    // As many decimals as there are digits beyond the point: "12345" with pointPos 3 gives
    // "123.45", and "5" with pointPos -1 gives "0.05".
    const int decimals = int(d.digits.size()) - d.pointPos;
    if (decimals > 0) {
        s += decimal + decimalPart(d, decimals);
    }
    return s;
}

QString fixed(double value, int precision, int decimals, QChar decimal, QChar thousands)
{
    if (!std::isfinite(value)) {
        return specialText(value);
    }
    precision = std::clamp(precision, 1, kMaxDigits);
    decimals = std::clamp(decimals, 0, 18);
    Decimal d = toDecimal(value);
    // A value with more integer digits than the precision cannot be written in fixed form, so
    // general's form is used, with no exponent padding.
    if (d.pointPos > precision) {
        return general(value, precision, 0, decimal);
    }
    // Rounds at the requested decimals but never past precision significant digits: 123.456 with
    // precision 15 and 2 decimals keeps 5 digits, giving 123.46.
    roundDigits(d, std::min(precision, d.pointPos + decimals));
    // The minus is written only if something nonzero survives rounding: -0.001 with 2 decimals
    // gives "0.00".
    QString s = d.negative && !d.isZero() ? QStringLiteral("-") : QString();
    s += integerPart(d, thousands);
    if (decimals > 0) {
        s += decimal + decimalPart(d, decimals);
    }
    return s;
}

QString exponent(double value, int precision, int expDigits, QChar decimal)
{
    if (!std::isfinite(value)) {
        return specialText(value);
    }
    precision = std::clamp(precision, 1, kMaxDigits);
    Decimal d = toDecimal(value);
    roundDigits(d, precision);
    QString s = d.negative && !d.isZero() ? QStringLiteral("-") : QString();
    // Zero gets pointPos 1 so that its exponent reads 0. The mantissa is padded to precision
    // digits and the exponent always carries a sign, so 0 at precision 3 with 3 exponent digits
    // gives "0.00E+000".
    if (d.isZero()) {
        d.pointPos = 1;
    }
    return s + scientific(d, decimal, std::clamp(expDigits, 0, 4), true, precision);
}

} // namespace

// --- Number to text -------------------------------------------------------------------

QString IntToStr(std::int64_t value)
{
    return QString::number(value);
}

QString FloatToStr(double value, const TFormatSettings &fs)
{
    // Fifteen significant digits and unpadded exponents: 0.1 gives "0.1" and 1e20 gives "1E20".
    return general(value, kMaxDigits, 0, fs.DecimalSeparator);
}

QString FloatToStr(double value, QChar decimalSeparator)
{
    return general(value, kMaxDigits, 0, decimalSeparator);
}

QString FloatToStrF(double value, TFloatFormat format, int precision, int digits, const TFormatSettings &fs)
{
    // digits is the exponent's minimum width for the general and exponent forms, but the number of
    // decimals for the fixed and number forms; only the number form groups thousands.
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
    // A value outside the four formats gives an empty text.
    return {};
}

QString FloatToStrF(double value, TFloatFormat format, int precision, int digits, QChar decimalSeparator)
{
    // A copy of the defaults shares their month names; made anew, every number of a
    // table would build two lists of them.
    TFormatSettings fs = DefaultFormatSettings();
    fs.DecimalSeparator = decimalSeparator;
    return FloatToStrF(value, format, precision, digits, fs);
}

// --- FormatFloat ----------------------------------------------------------------------

namespace
{

// One section of a picture format, analysed.
struct Picture {
    // The raw section text, quotes included, from which literals copies the parts that are not
    // placeholders.
    QString section;
    int integerZeros = 0;   // forced integer digits ("0" and what follows it)
    int integerDigits = 0;  // "0" and "#" before the decimal point
    int minDecimals = 0;    // "0" after the point
    int maxDecimals = 0;    // "0" and "#" after the point
    bool thousands = false; // "," among the integer placeholders
    // Set by E or e followed by a sign; expDigits counts the zeros after that sign, and expPlus is
    // set when the sign is +.
    bool scientific = false;
    bool expPlus = false;
    int expDigits = 0;
    int firstDigit = -1; // index in section of the first and last placeholder
    int lastDigit = -1;
};

Picture analyse(const QString &section)
{
    Picture p;
    p.section = section;
    bool afterPoint = false;
    bool seenZero = false;
    for (int i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // A quoted run is skipped whole; an unclosed quote runs to the end of the section.
            const int end = section.indexOf(c, i + 1);
            i = end < 0 ? section.size() : end;
            continue;
        }
        // After the exponent nothing counts as a placeholder any more; the rest is left to
        // literals.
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
                // minDecimals is the position of the last "0" after the point: "0.0#0" gives 3 of
                // 3, and "0.0##" gives 1 of 3.
                if (c == QLatin1Char('0')) {
                    p.minDecimals = p.maxDecimals;
                }
            } else {
                // For example, "#0#" gives integerDigits 3 and integerZeros 2.
                ++p.integerDigits;
                // Every placeholder from the first "0" on is a forced digit.
                seenZero = seenZero || c == QLatin1Char('0');
                if (seenZero) {
                    ++p.integerZeros;
                }
            }
        } else if (c == QLatin1Char('.') && !afterPoint) {
            // The point is part of the placeholder span, so firstDigit and lastDigit cover it and
            // it is not copied as a literal.
            afterPoint = true;
            if (p.firstDigit < 0) {
                p.firstDigit = i;
            }
            p.lastDigit = i;
        } else if (c == QLatin1Char(',') && !afterPoint) {
            // Only marks grouping: integerPart then separates every three digits, whatever the
            // comma's place among the placeholders.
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
            // lastDigit covers the exponent's sign and zeros so they are not copied again as
            // literals; the loop resumes after them.
            p.lastDigit = j - 1;
            i = j - 1;
        }
    }
    return p;
}

// Text of the literals of section[from, to), quotes removed, placeholders skipped.
QString literals(const QString &s, int from, int to)
{
    // Copies every character of the range. A quoted run gives its inner text, and an unclosed
    // quote takes the rest: 'kg' gives kg.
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

QString applyPicture(const Picture &p, const Decimal &value, bool minus, const TFormatSettings &fs)
{
    if (p.firstDigit < 0) {
        // No placeholders: the section is literal text.
        return literals(p.section, 0, p.section.size());
    }
    Decimal d = value;
    QString number;
    if (p.scientific) {
        // Uses at least one integer digit. The digits are rounded to the integer plus decimal
        // places, then the point is moved so that exactly intDigits stand before it, and the
        // exponent makes up the shift. For example, 12345 with "0.00E+00" rounds to "123" with
        // exponent 5 - 1 = 4, giving "1.23E+04".
        const int intDigits = std::max(p.integerDigits, 1);
        int exp = 0;
        if (!d.isZero()) {
            roundDigits(d, intDigits + p.maxDecimals);
            exp = d.pointPos - intDigits;
            d.pointPos = intDigits;
        }
        // Zero still shows one integer digit; otherwise as many as the picture forces, padded with
        // leading zeros.
        number = integerPart(d, QChar(), std::max(p.integerZeros, d.isZero() ? 1 : 0));
        QString decimals = decimalPart(d, p.maxDecimals);
        // Trailing zeros beyond the forced decimals are dropped: "0.0#" writes 1.5 as "1.5" and 1
        // as "1.0".
        while (decimals.size() > p.minDecimals && decimals.endsWith(QLatin1Char('0'))) {
            decimals.chop(1);
        }
        if (!decimals.isEmpty()) {
            number += fs.DecimalSeparator + decimals;
        }
        number += QLatin1Char('E') + exponentText(exp, p.expDigits, p.expPlus);
    } else {
        // Rounds at maxDecimals places after the point: 2.345 with "0.00" keeps 3 digits and
        // becomes 2.35.
        roundDigits(d, d.pointPos + p.maxDecimals);
        QString integer;
        // Below one, the integer part is only the forced zeros: 0.5 gives ".50" with "#.00" and
        // "0.50" with "0.00".
        if (d.pointPos > 0) {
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
    // The sign is decided after rounding, so a value that rounds to zero gets no minus: -0.004
    // with "0.00" gives "0.00".
    const bool zero = d.isZero();
    // Literals before the first placeholder come first, then the sign, the number and the literals
    // after the last placeholder: "'$'0.00" on -1.5 gives "$-1.50".
    return literals(p.section, 0, p.firstDigit) + (minus && !zero ? QStringLiteral("-") : QString()) +
           number + literals(p.section, p.lastDigit + 1, p.section.size());
}

QStringList splitSections(const QString &format)
{
    // Splits at semicolons outside quotes, keeping the quotes for analyse and literals. The result
    // has at least one section, and "0;(0);'zero'" gives three.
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
    // The first section's rounding is tried on a copy only to decide whether the zero section
    // applies.
    Decimal rounded = d;
    if (first.scientific) {
        roundDigits(rounded, std::max(first.integerDigits, 1) + first.maxDecimals);
    } else {
        roundDigits(rounded, rounded.pointPos + first.maxDecimals);
    }
    // The zero section applies only when it is present and non-empty, and it writes a zero with no
    // sign. For example, 0.04 with "0.0;-0.0;'nil'" rounds to zero at one decimal and gives "nil".
    if (rounded.isZero() && sections.size() >= 3 && !sections[2].isEmpty()) {
        return applyPicture(analyse(sections[2]), Decimal{}, false, fs);
    }
    // A non-empty negative section gets the magnitude and no minus, so its literals carry the
    // sign: "0;(0)" on -3 gives "(3)".
    if (d.negative && !d.isZero() && sections.size() >= 2 && !sections[1].isEmpty()) {
        Decimal positive = d;
        positive.negative = false;
        return applyPicture(analyse(sections[1]), positive, false, fs);
    }
    return applyPicture(first, d, d.negative, fs);
}

QString FormatFloat(const QString &format, double value, QChar decimalSeparator)
{
    TFormatSettings fs = DefaultFormatSettings();
    fs.DecimalSeparator = decimalSeparator;
    return FormatFloat(format, value, fs);
}

// --- Format ---------------------------------------------------------------------------

QString Format(const QString &format, std::initializer_list<FormatArg> args, const TFormatSettings &fs)
{
    // next is the argument cursor: each conversion and each * takes the argument at the cursor and
    // moves it on, and an index prefix sets it.
    const FormatArg *argv = args.begin();
    const int argc = int(args.size());
    int next = 0;
    // Every mismatch, missing argument or unknown type throws EConvertError naming the format.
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
        // "%%" writes one percent sign and takes no argument.
        if (i < n && format[i] == QLatin1Char('%')) {
            out += QLatin1Char('%');
            ++i;
            continue;
        }
        // [index:][-][width][.prec]type
        auto readNumber = [&](std::optional<int> &number) {
            // A * takes this number from the next argument, which must be an integer, instead of
            // from the format.
            if (i < n && format[i] == QLatin1Char('*')) {
                number = int(takeInt());
                ++i;
                return;
            }
            int value = 0;
            bool any = false;
            // Only ASCII digits are read, since isDigit also accepts digits of other scripts.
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
        // A number followed by ":" is an argument index, not a width, and it moves the cursor. So
        // "%1:s %0:s" with "a", "b" gives "b a", and a bare ":" means index 0.
        if (i < n && format[i] == QLatin1Char(':')) {
            next = first.value_or(0);
            first.reset();
            ++i;
        }
        bool left = false;
        // A "-" asks for left alignment; it is looked for only when no width has been read yet.
        if (!first && i < n && format[i] == QLatin1Char('-')) {
            left = true;
            ++i;
        }
        std::optional<int> width = first;
        if (!width) {
            readNumber(width);
        }
        std::optional<int> prec;
        // A point with no number after it means precision 0.
        if (i < n && format[i] == QLatin1Char('.')) {
            ++i;
            readNumber(prec);
            if (!prec) {
                prec = 0;
            }
        }
        if (i >= n) {
            fail();
        }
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
            // u on a negative value reads its low 32 bits as unsigned: -1 gives 4294967295.
            if (type == QLatin1Char('u') && v < 0) {
                v = std::int64_t(std::uint32_t(v));
            }
            // The magnitude is taken in unsigned arithmetic so that the smallest int64 negates
            // without overflow.
            const std::uint64_t magnitude = v < 0 ? std::uint64_t(0) - std::uint64_t(v) : std::uint64_t(v);
            QString digits = QString::number(magnitude);
            // The precision is a minimum digit count, padded after the sign: "%.3d" on -7 gives
            // "-007".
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
            // Writes the hex of the 64-bit pattern in capitals, with no sign, so -1 gives sixteen
            // Fs; precision pads with leading zeros.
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
            // For strings the precision is a maximum length.
            text = prec ? string->left(*prec) : *string;
            break;
        case 'e':
        case 'f':
        case 'g':
        case 'n': {
            if (!real) {
                fail();
            }
            // e and g take the precision as significant digits (15 by default) with three-digit
            // exponents. f and n take it as decimals (2 by default), and n also groups thousands:
            // "%.2f" on 3.14159 gives "3.14".
            if (type == QLatin1Char('e')) {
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
        // The width pads with blanks on the left, or on the right after "-"; a longer text is not
        // cut.
        if (width && text.size() < *width) {
            const QString pad(*width - text.size(), QLatin1Char(' '));
            text = left ? text + pad : pad + text;
        }
        out += text;
    }
    return out;
}

} // namespace rtl
