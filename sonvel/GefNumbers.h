#pragma once
// Number texts and comparisons shared by the keyword store, the readers and
// the checks.
//
// The conversions read decimal numbers only, the way a GEF file writes them,
// whatever the process locale says: the C library's atoi/strtod family follows
// LC_NUMERIC (a German locale stops at the "." of "1.5") and also accepts hex,
// "inf" and "nan", which no GEF file means.
#include <cstdint>

namespace sonvel
{

// The decimal integer at the start of the text after white space, with an
// optional sign; 0 when there is none. Values beyond 32 bits are clamped.
int32_t parseInt(const char *text);

// The decimal floating-point number at the start of the text after white
// space (digits, an optional point, an optional exponent); 0 when there is
// none. Values too large for the type give infinity, too small give 0.
double parseDouble(const char *text);
float parseFloat(const char *text);

// For the digits [p, end) of a number that from_chars found out of range: true
// when it is too large (rather than too small), judged by the decimal exponent
// of its first significant digit.
bool overflows(const char *p, const char *end);

// All bits apart from the sign bit are zero.
bool isZero(double x);

// x is not the void value v (a void value of exactly 0 never matches).
bool differsFromVoid(double x, double v);

// a equals b within a relative 1e-15 (absolute when b is zero).
bool equalWithin1e15(double a, double b);

// a equals b within a relative tolerance t (absolute when b is zero).
bool equalWithin(double a, double b, double t);

} // namespace sonvel
