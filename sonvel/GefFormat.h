#pragma once
// printf-style formatting exactly as the C library does it in the "C" locale,
// whatever locale the process has chosen: GEF files and messages always use
// "." as decimal separator and two-digit exponents ("1.0000e+01").
#include <cstdarg>
#include <string>

namespace sonvel
{

std::string formatC(const char *format, ...) __attribute__((format(printf, 1, 2)));
std::string formatCv(const char *format, va_list args);
// The system's words for an error number ("No space left on device"), as the C
// library gives them in the "C" locale.
std::string systemErrorText(int error);

} // namespace sonvel
