// The number texts and rounding of the run-time unit. The same table must hold in the
// run under a comma-decimal process locale.
#include "platform/RunTime.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

using namespace rtl;

// Round takes halves to the even neighbour (2.5 to 2, 3.5 to 4), while Trunc drops the fraction
// toward zero; 1e10 + 0.5 rounds to the even 1e10, and 1e30 gives the int64 maximum for both.
TEST(RunTimeRound, HalfToEvenAndTrunc)
{
    struct Case {
        double value;
        std::int64_t round;
        std::int64_t trunc;
    };
    const Case cases[] = {
        {2.5, 2, 2},
        {3.5, 4, 3},
        {-2.5, -2, -2},
        {-3.5, -4, -3},
        {0.5, 0, 0},
        {1.5, 2, 1},
        {2.6, 3, 2},
        {-2.6, -3, -2},
        {-0.4, 0, 0},
        {1e10 + 0.5, 10000000000, 10000000000},
        {1e30, std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max()},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Round(c.value), c.round) << c.value;
        EXPECT_EQ(Trunc(c.value), c.trunc) << c.value;
    }
    // NaN has no nearest integer and rounds to 0.
    EXPECT_EQ(Round(std::nan("")), 0);
}

TEST(RunTimeFloatToStr, GeneralFormWithFifteenDigits)
{
    struct Case {
        double value;
        const char *text;
    };
    // Plain decimals are used down to 0.00001, and 0.000005 switches to "5E-6" with no exponent
    // sign or padding; 15 integer digits stay plain while 1e15 and above use the exponent. 0.1 +
    // 0.2 shows "0.3" because rounding to 15 significant digits hides the binary error, and the
    // last case, just under 1e-5, rounds up to it and stays plain.
    const Case cases[] = {
        {16.5, "16.5"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {-0.0, "0"},
        {0.0, "0"},
        {0.0001, "0.0001"},
        {0.00001, "0.00001"},
        {0.000005, "5E-6"},
        {-0.000005, "-5E-6"},
        {1.5e-10, "1.5E-10"},
        {1e15, "1E15"},
        {1e16, "1E16"},
        {1.25e20, "1.25E20"},
        {999999999999999.0, "999999999999999"},
        {123456789012345678.0, "1.23456789012346E17"},
        {0.1 + 0.2, "0.3"},
        {19.0, "19"},
        {0.105, "0.105"},
        {-12.75, "-12.75"},
        {100.0, "100"},
        {1e-5 * 0.99999999999999999, "0.00001"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(FloatToStr(c.value), QString::fromLatin1(c.text)) << c.text;
    }
    // The separator is a parameter; the default is '.'.
    EXPECT_EQ(FloatToStr(16.5, QChar(',')), QStringLiteral("16,5"));
    // Infinity and NaN are written as upper-case words, not digits.
    EXPECT_EQ(FloatToStr(std::numeric_limits<double>::infinity()), QStringLiteral("INF"));
    EXPECT_EQ(FloatToStr(std::nan("")), QStringLiteral("NAN"));
}

TEST(RunTimeFloatToStrF, FixedGeneralExponentNumber)
{
    struct Case {
        double value;
        TFloatFormat format;
        // Significant digits the value is rounded to before any decimals are written.
        int precision;
        // Decimal places for ffFixed and ffNumber; for ffExponent it is the least count of
        // exponent digits, so 2 gives "E+03" and 0 gives "E-4".
        int digits;
        const char *text;
    };
    // ffGeneral uses the exponent when the integer part has more digits than the precision:
    // 1234.5678 at 3 digits becomes "1.23E3", while 0.5678 stays "0.568". ffNumber groups the
    // integer digits by thousands, and -999.5 rounds away from zero to "-1,000".
    const Case cases[] = {
        // Decimal digits at 15 significant digits, rounded half away from zero.
        {1.25, ffFixed, 15, 1, "1.3"},
        {2.675, ffFixed, 15, 2, "2.68"},
        {12.345, ffFixed, 15, 2, "12.35"},
        {-1.25, ffFixed, 15, 1, "-1.3"},
        {1.005, ffFixed, 15, 2, "1.01"},
        // Rounded to the precision first, decimals beyond it are zeros.
        {12.3456, ffFixed, 4, 2, "12.35"},
        {15.23456, ffFixed, 4, 6, "15.230000"},
        {12.34567, ffFixed, 6, 3, "12.346"},
        {123.456789, ffFixed, 6, 4, "123.4570"},
        {0.1, ffFixed, 10, 8, "0.10000000"},
        {1234.5678, ffFixed, 6, 3, "1234.570"},
        {999.96, ffFixed, 6, 1, "1000.0"},
        {0.006, ffFixed, 6, 2, "0.01"},
        {0.004, ffFixed, 6, 2, "0.00"},
        {3.0, ffFixed, 6, 0, "3"},
        // A result that rounds to zero has no minus sign.
        {-0.0004, ffFixed, 6, 3, "0.000"},
        {-0.0, ffFixed, 6, 2, "0.00"},
        // An integer part longer than the precision gives the general form.
        {1234567.0, ffFixed, 6, 0, "1.23457E6"},
        {1234567.0, ffFixed, 6, 3, "1.23457E6"},
        {123456.0, ffFixed, 6, 1, "123456.0"},
        {1234.5678, ffGeneral, 3, 0, "1.23E3"},
        {0.5678, ffGeneral, 3, 0, "0.568"},
        {12.0, ffGeneral, 3, 0, "12"},
        {1234.5, ffExponent, 4, 2, "1.235E+03"},
        {-0.00012345, ffExponent, 3, 0, "-1.23E-4"},
        {1234567.891, ffNumber, 15, 2, "1,234,567.89"},
        {-999.5, ffNumber, 15, 0, "-1,000"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits), QString::fromLatin1(c.text))
            << c.text;
    }
    // The separator parameter changes only the decimal sign.
    EXPECT_EQ(FloatToStrF(2.675, ffFixed, 15, 2, QChar(',')), QStringLiteral("2,68"));
}

TEST(RunTimeFormatFloat, PictureFormats)
{
    struct Case {
        const char *format;
        double value;
        const char *text;
    };
    // '0' forces a digit and '#' shows one only if needed, so "#" with 0 gives an empty text; "0"
    // with -2.5 gives "-3", half away from zero unlike Round. "E+00" always writes the exponent
    // sign and pads to two digits, while "E-0" writes only a minus. Sections split by ';' serve
    // negative and zero values, and 0.01 under "0.0" rounds to 0.0 and so takes the zero section.
    const Case cases[] = {
        {"0.00", 2.675, "2.68"},
        {"0.00", -0.001, "0.00"},
        {"0.00", 1234.5, "1234.50"},
        {"#0.0##", 1.5, "1.5"},
        {"#0.0##", 1.23456, "1.235"},
        {"#0.0##", 0.25, "0.25"},
        {"#,##0.0", 1234567.25, "1,234,567.3"},
        {"000", 7, "007"},
        {"#", 0, ""},
        {"0", -2.5, "-3"},
        {"0.000E+00", 1234.5, "1.235E+03"},
        {"0.000E+00", 0.00012345, "1.235E-04"},
        {"0.0E-0", 1234.5, "1.2E3"},
        {"0.0 'm'", 3.25, "3.3 m"},
        {"0.0;(0.0)", -3.25, "(3.3)"},
        {"0.0;(0.0);'zero'", 0.01, "zero"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(FormatFloat(QString::fromLatin1(c.format), c.value), QString::fromLatin1(c.text))
            << c.format;
    }
    // As elsewhere, the separator parameter changes only the decimal sign.
    EXPECT_EQ(FormatFloat(QStringLiteral("0.00"), 2.675, QChar(',')), QStringLiteral("2,68"));
}

TEST(RunTimeFormat, Specifiers)
{
    // The width is a minimum: 12.3 is wider than 3 and is written whole.
    EXPECT_EQ(Format(QStringLiteral("%3.1f"), {2.25}), QStringLiteral("2.3"));
    EXPECT_EQ(Format(QStringLiteral("%3.1f"), {12.25}), QStringLiteral("12.3"));
    EXPECT_EQ(Format(QStringLiteral("%6.1f|"), {2.25}), QStringLiteral("   2.3|"));
    // A '-' flag pads on the right instead of the left.
    EXPECT_EQ(Format(QStringLiteral("%-6.1f|"), {2.25}), QStringLiteral("2.3   |"));
    EXPECT_EQ(Format(QStringLiteral("%.2f"), {-0.001}), QStringLiteral("0.00"));
    // %f with no precision writes two decimals.
    EXPECT_EQ(Format(QStringLiteral("%f"), {1.0}), QStringLiteral("1.00"));
    EXPECT_EQ(Format(QStringLiteral("%d of %d"), {3, 12}), QStringLiteral("3 of 12"));
    // Precision on %d pads with zeros to that many digits; width pads with blanks.
    EXPECT_EQ(Format(QStringLiteral("%.3d|%5d|%-5d|"), {7, -42, 42}), QStringLiteral("007|  -42|42   |"));
    EXPECT_EQ(Format(QStringLiteral("%s=%s"), {"a", QStringLiteral("é")}), QStringLiteral("a=é"));
    // "%1:s" picks argument 1 by index, so the output reverses the order.
    EXPECT_EQ(Format(QStringLiteral("%1:s %0:s"), {"b", "a"}), QStringLiteral("a b"));
    EXPECT_EQ(Format(QStringLiteral("%g"), {0.5}), QStringLiteral("0.5"));
    // %e writes 15 significant digits and a signed three-digit exponent.
    EXPECT_EQ(Format(QStringLiteral("%e"), {1234.5}), QStringLiteral("1.23450000000000E+003"));
    EXPECT_EQ(Format(QStringLiteral("%n"), {1234567.891}), QStringLiteral("1,234,567.89"));
    // %x writes hexadecimal in upper case.
    EXPECT_EQ(Format(QStringLiteral("%x"), {255}), QStringLiteral("FF"));
    EXPECT_EQ(Format(QStringLiteral("100%%"), {}), QStringLiteral("100%"));
    // '*' takes the width from the argument list: 4 is the width and 7 the value.
    EXPECT_EQ(Format(QStringLiteral("%*d"), {4, 7}), QStringLiteral("   7"));
    const QStringList list{"a", "b"};
    // Both qsizetype and std::size_t arguments are accepted by %d.
    EXPECT_EQ(Format(QStringLiteral("%d/%d"), {list.size(), std::size_t(3)}), QStringLiteral("2/3"));
    TFormatSettings comma;
    comma.DecimalSeparator = QChar(',');
    EXPECT_EQ(Format(QStringLiteral("%.1f"), {2.25}, comma), QStringLiteral("2,3"));

    // An argument of the wrong kind, too few arguments or an unknown specifier each throw
    // EConvertError.
    EXPECT_THROW(Format(QStringLiteral("%d"), {1.5}), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("%f"), {1}), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("%s %s"), {"a"}), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("%q"), {1}), EConvertError);
}

TEST(RunTimeStrToFloat, Grammar)
{
    struct Case {
        const char *text;
        bool ok;
        double value;
    };
    // Only spaces may surround the number, so a tab fails; the mantissa needs a digit on one side
    // of the point, an exponent needs digits after its letter, and "1e-400" reads as 0 while
    // "1e400" fails. Words, hexadecimal and a comma under the default separator are refused.
    const Case cases[] = {
        {"12.5", true, 12.5},      {" 7 ", true, 7},    {"1e3", true, 1000}, {"1E+3", true, 1000},
        {"-2.5e-2", true, -0.025}, {"+4", true, 4},     {".5", true, 0.5},   {"5.", true, 5},
        {"0.1", true, 0.1},        {"1e-400", true, 0}, {"", false, 0},      {" ", false, 0},
        {".", false, 0},           {"-", false, 0},     {"12,5", false, 0},  {"1,234.5", false, 0},
        {"1.2.3", false, 0},       {"1e", false, 0},    {"1e+", false, 0},   {"e3", false, 0},
        {"inf", false, 0},         {"nan", false, 0},   {"0x10", false, 0},  {"1 2", false, 0},
        {"12a", false, 0},         {"1e400", false, 0}, {"\t5", false, 0},
    };
    for (const Case &c : cases) {
        double value = -99;
        EXPECT_EQ(TryStrToFloat(QString::fromLatin1(c.text), value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
        // Every failure gives the default -1 instead.
        EXPECT_EQ(StrToFloatDef(QString::fromLatin1(c.text), -1), c.ok ? c.value : -1) << c.text;
    }
    // A null text (no characters and no storage) is no number either.
    double unread = -99;
    EXPECT_FALSE(TryStrToFloat(QString(), unread));
    EXPECT_FALSE(TryStrToFloat(QStringView(), unread));
    // A failed reading leaves the output untouched.
    EXPECT_EQ(unread, -99);
    // The separator is a parameter; the other sign is then not accepted.
    EXPECT_EQ(StrToFloatDef(QStringLiteral("12,5"), -1, QChar(',')), 12.5);
    EXPECT_EQ(StrToFloatDef(QStringLiteral("12.5"), -1, QChar(',')), -1);
    EXPECT_EQ(StrToFloat(QStringLiteral("3.25")), 3.25);
    EXPECT_THROW(StrToFloat(QStringLiteral("abc")), EConvertError);
}

namespace
{

// The text-to-number conversion as it was written first: the text normalised into a
// std::string for std::from_chars. The reader of data fields must give what it gave,
// bit for bit, for every text.
bool ReferenceStrToFloat(const QString &text, double &value, QChar decimalSeparator)
{
    // Builds an ASCII copy for std::from_chars: leading spaces skipped, '+' dropped, '-' kept, and
    // the given separator written as '.'.
    std::string ascii;
    int i = 0;
    const int n = int(text.size());
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        if (text[i] == QLatin1Char('-'))
            ascii += '-';
        ++i;
    }
    // Only digits are counted, so "." or "-." leaves zero and fails.
    int mantissaDigits = 0;
    bool point = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c.unicode() >= '0' && c.unicode() <= '9') {
            ascii += char(c.unicode());
            ++mantissaDigits;
        } else if (c == decimalSeparator && !point) {
            // Only the first separator is taken; a second one ends the loop, and the end check
            // then refuses "1.2.3".
            ascii += '.';
            point = true;
        } else {
            break;
        }
    }
    if (mantissaDigits == 0)
        return false;
    bool negativeExponent = false;
    // The exponent sign is optional but at least one digit must follow, so "1e" and "1e+" fail.
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ascii += 'e';
        ++i;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
            negativeExponent = text[i] == QLatin1Char('-');
            if (negativeExponent)
                ascii += '-';
            ++i;
        }
        int exponentDigits = 0;
        while (i < n && text[i].unicode() >= '0' && text[i].unicode() <= '9') {
            ascii += char(text[i].unicode());
            ++exponentDigits;
            ++i;
        }
        if (exponentDigits == 0)
            return false;
    }
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    // Anything left after the trailing spaces, such as "12a" or "5\t", means no number.
    if (i != n)
        return false;
    double result = 0;
    const auto res = std::from_chars(ascii.data(), ascii.data() + ascii.size(), result);
    // Out of range with a negative exponent is an underflow and becomes zero; with no negative
    // exponent it is an overflow and fails.
    if (res.ec == std::errc::result_out_of_range) {
        if (!negativeExponent)
            return false;
        // ascii starts with '-' when the text had a minus, so "-1e-400" gives -0.0, which the bit
        // comparison tells apart from 0.0.
        result = ascii[0] == '-' ? -0.0 : 0.0;
    } else if (res.ec != std::errc() || res.ptr != ascii.data() + ascii.size()) {
        return false;
    }
    value = result;
    return true;
}

} // namespace

TEST(RunTimeStrToFloat, PartOfATextReadsAsTheWholeTextDid)
{
    // Texts with many digits or many blanks, compared like the short ones.
    const QString longDigits = QString(70, QLatin1Char('9')) + QStringLiteral(".5");
    const QString longFraction = QStringLiteral("0.") + QString(80, QLatin1Char('3')) + QStringLiteral("e-2");
    const QString longBlanks =
        QString(65, QLatin1Char(' ')) + QStringLiteral("-1.25") + QString(10, QLatin1Char(' '));
    const QStringList texts{
        QStringLiteral("12.5"),
        QStringLiteral("-0"),
        QStringLiteral("-0.0e5"),
        QStringLiteral("+0.1"),
        QStringLiteral("  -2.5E-2  "),
        QStringLiteral("1e-400"),
        QStringLiteral("-1e-400"),
        QStringLiteral("1e400"),
        QStringLiteral("4.9406564584124654e-324"),
        QStringLiteral("2.2250738585072011e-308"),
        QStringLiteral("1.7976931348623157e308"),
        QStringLiteral("1.7976931348623159e308"),
        QStringLiteral("0.30000000000000004"),
        QStringLiteral("9007199254740993"),
        QStringLiteral("00012.34000"),
        QStringLiteral("12,5"),
        QStringLiteral("1,234.5"),
        QStringLiteral(""),
        QStringLiteral(" "),
        QStringLiteral("+"),
        QStringLiteral("-."),
        QStringLiteral("1e"),
        QStringLiteral("1e+"),
        QStringLiteral("1.2.3"),
        QStringLiteral("--1"),
        QStringLiteral("inf"),
        QStringLiteral("nan"),
        QStringLiteral("0x1p3"),
        QStringLiteral("\t5"),
        QStringLiteral("5\t"),
        QStringLiteral("1 2"),
        QStringLiteral("12a"),
        QStringLiteral("\u0661"),
        QStringLiteral("\u00a0") + QStringLiteral("1"),
        longDigits,
        longFraction,
        longBlanks,
        longDigits + QStringLiteral("x"),
        // Where the quick reading of plain decimals gives way to the general one.
        QStringLiteral("9007199254740992"),
        QStringLiteral("9007199254740993"),
        QStringLiteral("900719925474099.3"),
        QStringLiteral("1234567890123456789"),
        QStringLiteral("12345678901234567890"),
        QStringLiteral("0.0000000000000000000001"),
        QStringLiteral("0.00000000000000000000001"),
        QStringLiteral("-0.00"),
        QStringLiteral("-.5"),
        QStringLiteral("+5."),
    };
    // Each text is read with both separators, so "12,5" is a number under ',' and not under '.'.
    for (const QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        for (const QString &text : texts) {
            double expected = -99;
            const bool expectedOk = ReferenceStrToFloat(text, expected, separator);
            // The text alone, and the same text as a field standing between others
            // ("x|...|y"), read without copying it.
            const QString line = QStringLiteral("7|") + text + QStringLiteral("|8");
            // The view stops where the text stops, with "|8" right behind it in memory; a reader
            // that looked past the view's size would see those characters.
            const QStringView field = QStringView(line).mid(2, text.size());
            for (const QStringView view : {QStringView(text), field}) {
                double value = -99;
                EXPECT_EQ(TryStrToFloat(view, value, separator), expectedOk) << text.toStdString();
                // Comparing bit patterns tells -0.0 from 0.0, and on failure both sides must still
                // hold -99, so the reader must not write the value when it fails.
                EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected))
                    << text.toStdString();
            }
            double whole = -99;
            // The QString overload must agree as well.
            EXPECT_EQ(TryStrToFloat(text, whole, separator), expectedOk) << text.toStdString();
            EXPECT_EQ(std::bit_cast<std::uint64_t>(whole), std::bit_cast<std::uint64_t>(expected))
                << text.toStdString();
        }
    }
}

// The numbers of data lines: every count of digits up to twenty, the separator at
// every place, both signs, digits that make the last bit of the double a close call.
TEST(RunTimeStrToFloat, PlainDecimalsReadBitForBitAsTheReference)
{
    // Twenty digits, taken from the start and from the end of this string.
    const std::string digits = "98765432109876543210";
    for (std::size_t count = 1; count <= digits.size(); ++count) {
        // The point goes at every place, from ".987" (point 0) to "987." (point equal to count);
        // 20 counts, 2 to 21 places each, 3 signs and 2 bodies give 1380 texts.
        for (std::size_t point = 0; point <= count; ++point) {
            for (const char *sign : {"", "-", "+"}) {
                for (const std::string &body :
                     {digits.substr(0, count), digits.substr(digits.size() - count)}) {
                    const QString text = QString::fromLatin1(sign) +
                                         QString::fromStdString(body.substr(0, point)) + QLatin1Char('.') +
                                         QString::fromStdString(body.substr(point));
                    double expected = -99;
                    const bool expectedOk = ReferenceStrToFloat(text, expected, QLatin1Char('.'));
                    double value = -99;
                    EXPECT_EQ(TryStrToFloat(text, value, QLatin1Char('.')), expectedOk) << text.toStdString();
                    EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected))
                        << text.toStdString();
                }
            }
        }
    }
}

// Leading spaces are accepted but trailing ones are not, unlike the float reading; 2147483648 is
// one past the int range and fails.
TEST(RunTimeStrToInt, Grammar)
{
    struct Case {
        const char *text;
        bool ok;
        int value;
    };
    const Case cases[] = {
        {"42", true, 42},
        {"-42", true, -42},
        {"+7", true, 7},
        {"  7", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"7 ", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"1.0", false, 0},
        {"1e3", false, 0},
        {"abc", false, 0},
    };
    for (const Case &c : cases) {
        int value = -99;
        EXPECT_EQ(TryStrToInt(QString::fromLatin1(c.text), value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
        EXPECT_EQ(StrToIntDef(QString::fromLatin1(c.text), -1), c.ok ? c.value : -1) << c.text;
    }
    // The int64 minimum reads exactly, and one more than the maximum throws.
    EXPECT_EQ(StrToInt64(QStringLiteral("-9223372036854775808")), std::numeric_limits<std::int64_t>::min());
    EXPECT_THROW(StrToInt64(QStringLiteral("9223372036854775808")), EConvertError);
    EXPECT_THROW(StrToInt(QStringLiteral("x")), EConvertError);
    EXPECT_EQ(IntToStr(-12), QStringLiteral("-12"));
}

TEST(RunTimeStrings, OneBasedCopyDeletePos)
{
    // Copy counts from 1: start 2 and length 3 give "bcd", and a length past the end is cut at the
    // end.
    EXPECT_EQ(Copy(QStringLiteral("abcdef"), 2, 3), QStringLiteral("bcd"));
    EXPECT_EQ(Copy(QStringLiteral("abcdef"), 5, 10), QStringLiteral("ef"));
    // A start below 1 is taken as 1, a start past the end or a negative length gives an empty
    // text.
    EXPECT_EQ(Copy(QStringLiteral("abcdef"), 0, 2), QStringLiteral("ab"));
    EXPECT_EQ(Copy(QStringLiteral("abcdef"), -5, 2), QStringLiteral("ab"));
    EXPECT_EQ(Copy(QStringLiteral("abcdef"), 7, 1), QString());
    EXPECT_EQ(Copy(QStringLiteral("abcdef"), 2, -1), QString());
    QString s = QStringLiteral("abcdef");
    Delete(s, 2, 2);
    EXPECT_EQ(s, QStringLiteral("adef"));
    Delete(s, 3, 100);
    EXPECT_EQ(s, QStringLiteral("ad"));
    // Delete with a start of 0 or past the end changes nothing.
    Delete(s, 0, 1);
    Delete(s, 5, 1);
    EXPECT_EQ(s, QStringLiteral("ad"));
    // Pos gives the 1-based place of the first match, 0 when there is none or the searched-for
    // text is empty.
    EXPECT_EQ(Pos(QStringLiteral(":"), QStringLiteral("10:20")), 3);
    EXPECT_EQ(Pos(QStringLiteral("x"), QStringLiteral("10:20")), 0);
    EXPECT_EQ(Pos(QString(), QStringLiteral("10:20")), 0);
    // Tabs, carriage returns and line feeds are trimmed as well as spaces.
    EXPECT_EQ(Trim(QStringLiteral("\t a b \r\n")), QStringLiteral("a b"));
}
