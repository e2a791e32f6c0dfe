/*
 * Average chooses between two ways of summing a window. Narrow windows, whose ends cannot overflow
 * 64 bits, add the values directly and clamp indexes only at the ends of the series. Wider windows
 * count the clamped indexes before and after the series in floating point. They take the part
 * inside the series from RangeSum, which has MakeRunningSums build prefix tables on its first
 * call; the tables are mutable so the const methods can fill them lazily, once.
 */
#include "model/ClampedWindowAverage.h"

#include <algorithm>
#include <cmath>
#include <limits>

TClampedWindowAverage::TClampedWindowAverage(std::vector<double> Values) : FValues(std::move(Values)) {}

void TClampedWindowAverage::MakeRunningSums() const
{
    if (FRunningSumsMade)
        return;
    FRunningSumsMade = true;
    const std::size_t n = FValues.size();
    // Each table has one entry more than there are values: entry k covers the values before index
    // k, so entry 0 is zero and the range First..Last is entry Last + 1 minus entry First.
    FSums.assign(n + 1, 0);
    FCompensation.assign(n + 1, 0);
    FNotANumber.assign(n + 1, 0);
    FPlusInfinity.assign(n + 1, 0);
    FMinusInfinity.assign(n + 1, 0);
    for (std::size_t k = 0; k < n; ++k) {
        const double v = FValues[k];
        const bool finite = std::isfinite(v);
        // A value that is not finite adds 0 here and is counted below instead, so one infinity or
        // NaN does not spoil the sum of every later range.
        const long double add = finite ? v : 0.0L;
        const long double sum = FSums[k] + add;
        // Neumaier's step: what the rounding of `sum` lost.
        const long double lost =
            std::fabs(FSums[k]) >= std::fabs(add) ? (FSums[k] - sum) + add : (add - sum) + FSums[k];
        FSums[k + 1] = sum;
        FCompensation[k + 1] = FCompensation[k] + lost;
        FNotANumber[k + 1] = FNotANumber[k] + (std::isnan(v) ? 1 : 0);
        FPlusInfinity[k + 1] = FPlusInfinity[k] + (std::isinf(v) && v > 0 ? 1 : 0);
        FMinusInfinity[k + 1] = FMinusInfinity[k] + (std::isinf(v) && v < 0 ? 1 : 0);
    }
}

double TClampedWindowAverage::RangeSum(std::size_t First, std::size_t Last) const
{
    MakeRunningSums();
    const std::size_t end = Last + 1;
    // A NaN anywhere in the range makes the sum NaN; both infinities together give NaN too, as inf
    // - inf would.
    if (FNotANumber[end] != FNotANumber[First])
        return std::numeric_limits<double>::quiet_NaN();
    const bool plus = FPlusInfinity[end] != FPlusInfinity[First];
    const bool minus = FMinusInfinity[end] != FMinusInfinity[First];
    if (plus && minus)
        return std::numeric_limits<double>::quiet_NaN();
    if (plus)
        return std::numeric_limits<double>::infinity();
    if (minus)
        return -std::numeric_limits<double>::infinity();
    return double((FSums[end] - FSums[First]) + (FCompensation[end] - FCompensation[First]));
}

double TClampedWindowAverage::Average(std::int64_t Centre, std::int64_t Half) const
{
    if (Half < 0 || FValues.empty())
        return 0;
    const std::int64_t last = static_cast<std::int64_t>(FValues.size()) - 1;
    // These bounds keep Centre - Half and Centre + Half inside the 64-bit range on the direct
    // path.
    if (Half <= AddedUpHalfWidth && Centre > std::numeric_limits<std::int64_t>::min() + Half &&
        Centre < std::numeric_limits<std::int64_t>::max() - Half) {
        double sum = 0;
        if (Centre - Half >= 0 && Centre + Half <= last) {
            // Inside the series (nearly every sample): no index to clamp.
            const double *value = FValues.data() + (Centre - Half);
            for (std::int64_t i = 0; i <= 2 * Half; ++i)
                sum += value[i];
        } else {
            // For example, with 5 values, Centre 0 and Half 2, indexes -2..2 read values 0, 0, 0,
            // 1, 2 and the sum is divided by 5.
            for (std::int64_t i = Centre - Half; i <= Centre + Half; ++i)
                sum += FValues[static_cast<std::size_t>(std::clamp<std::int64_t>(i, 0, last))];
        }
        return sum / static_cast<double>(2 * Half + 1);
    }
    // Counts in floating point: Centre ± Half may lie beyond the 64-bit range.
    const double low = double(Centre) - double(Half);
    const double high = double(Centre) + double(Half);
    // Example: with 5 values (last 4), Centre 1 and Half 20, low is -19 and high is 21. Before
    // counts -19..-1 as 19, after counts 5..21 as 17, and RangeSum takes 0..4, five values, 41 in
    // all.
    const double before = std::max(0.0, std::min(high, -1.0) - low + 1);
    const double after = std::max(0.0, high - std::max(low, double(last) + 1) + 1);
    double sum = 0;
    if (before > 0)
        sum += before * FValues.front();
    if (after > 0)
        sum += after * FValues.back();
    // The indexes inside the series, if the window reaches it.
    const double first = std::max(low, 0.0);
    const double final = std::min(high, double(last));
    if (first <= final)
        sum += RangeSum(static_cast<std::size_t>(first), static_cast<std::size_t>(final));
    return sum / (2 * double(Half) + 1);
}
