// The sampling interval the program's own GEF reader finds from a sounding's lengths.
#include "gefio/MyGEF_routines.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{

// The median of the steps (of an even count, the mean of the two in the middle); the
// steps are reordered.
double MedianStep(std::vector<double> &Steps)
{
    const auto middle = Steps.begin() + std::ptrdiff_t(Steps.size() / 2);
    std::nth_element(Steps.begin(), middle, Steps.end());
    if (Steps.size() % 2 != 0)
        return *middle;
    return (*std::max_element(Steps.begin(), middle) + *middle) / 2;
}

// The interval of a sounding from its first step, the median of its steps and its mean
// step: the first step where it stands for the sounding, within 15 % of the median
// step; elsewhere the mean step, which sums per scan to the right length (a first step
// of 7.1 cm before irregular steps of 4.3 cm gave a stress half as large again as the
// sounding's own steps do). The two are compared in whole micrometres: lengths written
// to the millimetre come back a hair off (5.30 - 5.29 is 0.0099999...), and where a
// file starts must not decide which interval it gets.
TMyGefReader::TSamplingInterval IntervalOfSteps(double First, double Median, double Mean)
{
    constexpr double bandPercent = 15;
    const double first = std::round(First * 1e6);
    const double median = std::round(Median * 1e6);
    const bool firstStands =
        100 * first >= (100 - bandPercent) * median && 100 * first <= (100 + bandPercent) * median;
    if (firstStands || !std::isfinite(Mean) || Mean <= 0)
        return {First, First, false};
    return {Mean, First, true};
}

} // namespace

TMyGefReader::TSamplingInterval TMyGefReader::SamplingIntervalOfLengths(const std::vector<double> &Lengths,
                                                                        double LengthVoid)
{
    // A file without a step between two scans (a single scan) is taken to be sampled
    // at the usual 2 cm.
    constexpr double defaultInterval = 0.02;
    const TSamplingInterval usual{defaultInterval, defaultInterval, false};
    // A first step over 20 cm is taken for a gap at the start (a pre-drilled top): the
    // step after it is the interval.
    constexpr double largestFirstStep = 0.2;
    if (Lengths.empty())
        return usual;
    // The lengths in file order; next is the one to take next.
    std::size_t next = 0;
    const auto lengthOf = [&](std::size_t scan) { return Lengths[scan]; };
    double previous = lengthOf(next++);
    // The length the last step found starts at.
    double stepStart = previous;
    // The steps from scan to scan. One that is not positive is no step: a first length
    // that is void (999.999) or no number, or lengths that repeat while the rod stands.
    const auto nextStep = [&]() -> std::optional<double> {
        while (next < Lengths.size()) {
            const double length = lengthOf(next++);
            const double step = length - previous;
            stepStart = previous;
            previous = length;
            if (step > 0)
                return step;
        }
        return std::nullopt;
    };
    std::optional<double> first = nextStep();
    if (first && *first > largestFirstStep)
        first = nextStep();
    if (!first)
        return usual;

    // The sounding's steps from the scan the first step starts at: a gap above it (a
    // pre-drilled top) is no step of the sounding.
    std::vector<double> steps;
    steps.reserve(Lengths.size() - next + 2);
    std::int64_t scans = 0;
    double from = 0;
    double last = 0;
    const auto take = [&](double length) {
        // A void or unreadable length is no scan of the length.
        if (!std::isfinite(length) || (LengthVoid != 0 && length == LengthVoid))
            return;
        if (scans++ == 0)
            from = length;
        else if (length > last)
            steps.push_back(length - last);
        last = length;
    };
    take(stepStart);
    take(previous);
    for (; next < Lengths.size(); ++next)
        take(lengthOf(next));
    if (steps.empty())
        return {*first, *first, false};
    const double typical = MedianStep(steps);
    const double mean = (last - from) / double(scans - 1);
    return IntervalOfSteps(*first, typical, mean);
}
