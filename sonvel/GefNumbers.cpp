/*
 * Parses decimal numbers from text the same way in any locale and compares doubles with relative
 * tolerances. parseReal finds where a number starts and lets std::from_chars read it. On a range
 * error, it asks overflows whether the value was too large or too small.
 */
#include "GefNumbers.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace sonvel
{

namespace
{

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Skips white space and a sign; tells whether a decimal number starts there.
const char *numberStart(const char *text, bool &negative)
{
    const char *p = text;
    while (isSpace(*p))
        ++p;
    negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    // A number must begin with a digit, or with a point followed by a digit, so ".", "e5" and
    // "inf" give 0.
    if (isDigit(*p) || (*p == '.' && isDigit(p[1])))
        return p;
    return nullptr;
}

template <typename T> T parseReal(const char *text)
{
    if (text == nullptr)
        return 0;
    bool negative = false;
    const char *p = numberStart(text, negative);
    if (p == nullptr)
        return 0;
    const char *end = p + std::strlen(p);
    T value = 0;
    // The sign is already consumed, since from_chars rejects a leading '+'. It stops at the first
    // character that is not part of the number, so trailing text is ignored.
    auto [ptr, ec] = std::from_chars(p, end, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range)
        value = overflows(p, ptr) ? std::numeric_limits<T>::infinity() : T(0);
    else if (ec != std::errc())
        value = 0;
    // The sign is applied last, so "-1e999" gives negative infinity.
    return negative ? -value : value;
}

} // namespace

bool overflows(const char *p, const char *end)
{
    long long exponent = 0;
    bool seenPoint = false, seenDigit = false;
    const char *q = p;
    // exponent tracks the decimal position of the first significant digit: leading zeros before
    // the point do not count, and each zero after it lowers the position.
    for (; q < end && (isDigit(*q) || *q == '.'); ++q) {
        if (*q == '.') {
            seenPoint = true;
        } else if (!seenDigit && *q == '0') {
            if (seenPoint)
                --exponent;
        } else {
            if (!seenDigit && seenPoint)
                --exponent; // first significant digit after the point
            if (seenDigit && !seenPoint)
                ++exponent;
            seenDigit = true;
        }
    }
    // Example: "0.0012e-3" reaches -3 at the 1, then adds -3 for -6, which is not an overflow;
    // "123e306" gives 2 + 306 = 308, which is.
    if (q < end && (*q == 'e' || *q == 'E')) {
        ++q;
        bool negativeExponent = false;
        if (q < end && (*q == '+' || *q == '-'))
            negativeExponent = *q++ == '-';
        long long e = 0;
        // Stops growing past 100000, so a very long exponent cannot overflow the counter.
        for (; q < end && isDigit(*q); ++q)
            e = e < 100000 ? e * 10 + (*q - '0') : e;
        exponent += negativeExponent ? -e : e;
    }
    return exponent >= 0;
}

int32_t parseInt(const char *text)
{
    if (text == nullptr)
        return 0;
    const char *p = text;
    while (isSpace(*p))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    int64_t value = 0;
    // The magnitude saturates at 2^31 while digits accumulate, which lets "-2147483648" through
    // exactly; e.g. "99999999999" gives 2147483647 and "-99999999999" gives -2147483648.
    constexpr int64_t limit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
    for (; isDigit(*p); ++p) {
        value = value * 10 + (*p - '0');
        if (value > limit)
            value = limit;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int32_t>::max())
        value = std::numeric_limits<int32_t>::max();
    return int32_t(value);
}

double parseDouble(const char *text)
{
    return parseReal<double>(text);
}

float parseFloat(const char *text)
{
    return parseReal<float>(text);
}

bool isZero(double x)
{
    // True for both +0.0 and -0.0.
    return x == 0.0;
}

bool differsFromVoid(double x, double v)
{
    // For void values of magnitude at least 1e-200 the test is relative; e.g. -9999.0000001
    // matches a void of -9999, since they differ by about 1e-11 relatively.
    if (std::fabs(v) >= 1e-200)
        return std::fabs(1.0 - x / v) >= 1e-10;
    // Tiny or zero voids compare magnitudes instead, so with v = 0 every x, 0 included, differs.
    return std::fabs(x) >= std::fabs(v);
}

bool equalWithin1e15(double a, double b)
{
    if (isZero(a) && isZero(b))
        return true;
    if (isZero(b))
        return std::fabs(a) < 1e-15;
    // The tolerance is relative to b, so swapping the arguments can change the result.
    return std::fabs(1.0 - a / b) < 1e-15;
}

bool equalWithin(double a, double b, double t)
{
    if (!isZero(b))
        return std::fabs(1.0 - a / b) < t;
    return isZero(a) || std::fabs(a) < t;
}

} // namespace sonvel
