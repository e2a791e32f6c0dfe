#include "platform/Rounding.h"

#include <cmath>
#include <limits>

namespace rtl
{

namespace
{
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
    return saturate(std::nearbyint(value));
}
std::int64_t Trunc(double value)
{
    return saturate(std::trunc(value));
}

} // namespace rtl
