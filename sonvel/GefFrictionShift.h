#pragma once
// The scans the friction shift takes its values from. For every scan i the
// search walks j = i, i + 1, ... with s = |L[j] - L[i]| and e = |s - b|: it
// takes scan j when e < 0.01, and gives up (scan i stays void) when, for
// j > 0, e is not smaller than the e of scan j - 1 and s > b + 0.021.
//
// Walked scan by scan that is quadratic where the lengths swing around the
// sleeve distance. Here every scan j is turned into the set of lengths L[i]
// for which it ends the search (a few intervals, widened a little so that
// rounding cannot hide one); a sweep along the lengths keeps the scans whose
// sets hold the current length, and each search from it asks those for the
// first j >= i; the walk's own test then decides, so the result is the walk's
// to the bit.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace sonvel
{

constexpr int64_t kNoSource = -1;

// For every scan, the scan whose value it takes, or kNoSource. The searches
// are walked scan by scan until walkBudget steps are spent, then the sweep
// takes over.
std::vector<int64_t> frictionShiftSources(std::span<const double> length, double offset, size_t walkBudget);
std::vector<int64_t> frictionShiftSources(std::span<const double> length, double offset);

} // namespace sonvel
