// Rounding of doubles to 64-bit integers as the Delphi run time does it.
#pragma once

#include <cstdint>

namespace rtl
{

// Half to even: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2. Round and Trunc saturate at the 64-bit
// range and give 0 for NaN.
std::int64_t Round(double value);
// Toward zero.
std::int64_t Trunc(double value);

} // namespace rtl
