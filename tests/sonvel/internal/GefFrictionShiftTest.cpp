// The friction shift's sources found through the interval tree are those of the
// scan-by-scan walk, to the scan, on many random soundings.
#include "GefFrictionShift.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace
{

using namespace sonvel;

// The walk as written: for every scan i, scans j = i, i + 1, ...
std::vector<int64_t> walked(const std::vector<double> &length, double b)
{
    std::vector<int64_t> sources(length.size(), kNoSource);
    for (size_t i = 0; i < length.size(); ++i) {
        for (size_t j = i; j < length.size(); ++j) {
            const double s = std::fabs(length[j] - length[i]);
            const double e = std::fabs(s - b);
            if (e < 0.01) {
                sources[i] = int64_t(j);
                break;
            }
            if (j > 0 && e >= std::fabs(std::fabs(length[j - 1] - length[i]) - b) && s > b + 0.021)
                break;
        }
    }
    return sources;
}

// Lengths of one of several kinds: rising with noise, swinging around the
// sleeve distance, on a coarse grid (ties and exact bounds), now and then a
// value that is not finite.
std::vector<double> randomLengths(std::mt19937_64 &random, double b)
{
    std::uniform_int_distribution<int> kindOf(0, 4), sizeOf(1, 300);
    std::uniform_real_distribution<double> unit(0, 1);
    const int kind = kindOf(random);
    const int n = sizeOf(random);
    std::vector<double> length(static_cast<size_t>(n));
    double at = unit(random);
    for (int k = 0; k < n; ++k) {
        switch (kind) {
        case 0:
            at += 0.02 * unit(random) - 0.004;
            length[size_t(k)] = at;
            break;
        case 1:
            length[size_t(k)] = (k % 2 == 0 ? 0.0 : b + 0.05) + 0.03 * (unit(random) - 0.5);
            break;
        case 2:
            length[size_t(k)] = std::round(unit(random) * 40) / 100;
            break;
        case 3:
            length[size_t(k)] = (unit(random) - 0.5) * 3;
            break;
        default:
            length[size_t(k)] = std::round(unit(random) * 20) * 0.011 - 0.1;
            break;
        }
        if (unit(random) < 0.01) {
            const double odd[] = {std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(), 1e300};
            length[size_t(k)] = odd[random() % 4];
        }
    }
    return length;
}

TEST(GefFrictionShiftTest, TreeFindsTheSourcesOfTheWalkOnRandomSoundings)
{
    std::mt19937_64 random(20261213);
    const double offsets[] = {0.1, 0.08, 0.0, -0.05, 0.011, 0.2, 1e-12};
    for (int round = 0; round < 3000; ++round) {
        const double b = offsets[size_t(round) % std::size(offsets)];
        const std::vector<double> length = randomLengths(random, b);
        SCOPED_TRACE("round " + std::to_string(round));
        const std::vector<int64_t> expected = walked(length, b);
        // Budget 0: the tree from the first scan on; and the walk with its budget.
        ASSERT_EQ(frictionShiftSources(length, b, 0), expected);
        ASSERT_EQ(frictionShiftSources(length, b), expected);
    }
}

TEST(GefFrictionShiftTest, OffsetThatIsNotFiniteTakesNoScan)
{
    const std::vector<double> length = {0.0, 0.1, 0.2, 0.3};
    for (const double b : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(frictionShiftSources(length, b), walked(length, b));
        EXPECT_EQ(frictionShiftSources(length, b, 0), walked(length, b));
    }
}

TEST(GefFrictionShiftTest, LengthsSwingingAroundTheSleeveDistanceEndEachSearchSoon)
{
    // 0 and 0.15 m in turn: every walk from 0 m runs to the end of the data.
    std::vector<double> length(20000);
    for (size_t k = 0; k < length.size(); ++k)
        length[k] = k % 2 == 0 ? 0.0 : 0.15;
    const std::vector<int64_t> sources = frictionShiftSources(length, 0.1);
    EXPECT_EQ(sources.front(), kNoSource);
    // From 0.15 m the scan one on at 0 m is 0.15 away too; nothing is within 0.01 of 0.1.
    const std::vector<double> small(length.begin(), length.begin() + 2000);
    EXPECT_EQ(frictionShiftSources(small, 0.1), walked(small, 0.1));
}

} // namespace
