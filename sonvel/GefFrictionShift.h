#pragma once
// The scans the friction shift takes its values from. For every scan i the
// search walks j = i, i + 1, ... with s = |L[j] - L[i]| and e = |s - b|: it
// takes scan j when e < 0.01, and gives up (scan i stays void) when, for
// j > 0, e is not smaller than the e of scan j - 1 and s > b + 0.021.
//
// Walked scan by scan that is quadratic where the lengths swing around the
// sleeve distance. Here the searches are walked while they end soon; past a
// budget of steps the rest are made together, scan by scan: at scan j each
// search still open asks whether j ends it. A test of a distance against a
// bound answers once one way and then the other as the length grows, so the
// searches that j ends lie in runs along their lengths, found exactly, without
// a margin. Where the walk's two e's differ only by their rounding, the
// searches j ends are those whose distance to j lies far enough into its
// rounding cell, and they are asked in that order (GefFrictionShiftSlots.h).
// The result is the walk's to the bit.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace sonvel
{

constexpr int64_t kNoSource = -1;

// For every scan, the scan whose value it takes, or kNoSource. The searches
// are walked scan by scan until walkBudget steps are spent, then the rest are
// made together.
std::vector<int64_t> frictionShiftSources(std::span<const double> length, double offset, size_t walkBudget);
std::vector<int64_t> frictionShiftSources(std::span<const double> length, double offset);

} // namespace sonvel
