// The friction shift's sources found through the sweep along the lengths, past runs of equal
// lengths and from lengths searched before, are those of the scan-by-scan walk, to
// the scan, on many random soundings.
#include "GefFrictionShift.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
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
// sleeve distance, on a coarse grid (ties and exact bounds), a few values over
// and over (runs, and lengths on the bound of the taken window), now and then a
// value that is not finite.
std::vector<double> randomLengths(std::mt19937_64 &random, double b)
{
    std::uniform_int_distribution<int> kindOf(0, 7), sizeOf(1, 300);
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
        case 4:
            length[size_t(k)] = std::round(unit(random) * 20) * 0.011 - 0.1;
            break;
        case 5: {
            const double few[] = {0.0, 1.0, 0.09, b - 0.01, b + 0.01};
            length[size_t(k)] = few[random() % std::size(few)];
            break;
        }
        case 6:
            // Runs of a few scans at 0 and at the bound of the window.
            length[size_t(k)] = (k / (1 + int(random() % 5))) % 2 == 0 ? 0.0 : b - 0.01;
            break;
        default:
            length[size_t(k)] = random() % 2 == 0 ? 0.0 : -0.0;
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

TEST(GefFrictionShiftTest, SweepFindsTheSourcesOfTheWalkOnRandomSoundings)
{
    std::mt19937_64 random(20261213);
    const double offsets[] = {0.1, 0.08, 0.0, -0.05, 0.011, 0.2, 1e-12, 1.01};
    for (int round = 0; round < 3000; ++round) {
        const double b = offsets[size_t(round) % std::size(offsets)];
        const std::vector<double> length = randomLengths(random, b);
        SCOPED_TRACE("round " + std::to_string(round));
        const std::vector<int64_t> expected = walked(length, b);
        // Budget 0: the sweep from the first scan on; the sweep from within a walk;
        // and the walk with its budget.
        ASSERT_EQ(frictionShiftSources(length, b, 0), expected);
        if (round % 4 == 0) {
            ASSERT_EQ(frictionShiftSources(length, b, 5), expected);
        }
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

TEST(GefFrictionShiftTest, LengthsOnTheBoundOfTheWindowEndEachSearchSoon)
{
    // 1 m from 0 m with a sleeve distance of 1.01 m lies on the bound of the
    // window, 0.01 from it: every scan at 1 m is a near miss for every search
    // from 0 m, which runs to the end of the data. So does every search along
    // 11000 scans at one length.
    std::vector<double> halves(20000);
    for (size_t k = 0; k < halves.size(); ++k)
        halves[k] = k < halves.size() / 2 ? 0.0 : 1.0;
    const std::vector<int64_t> sources = frictionShiftSources(halves, 1.01);
    EXPECT_EQ(std::count(sources.begin(), sources.end(), kNoSource), int64_t(sources.size()));
    const std::vector<double> small = {0.0, 0.0, 0.0, 1.0, 1.0, 1.0};
    EXPECT_EQ(frictionShiftSources(small, 1.01, 0), walked(small, 1.01));

    const std::vector<double> one(11000, 0.0);
    EXPECT_EQ(frictionShiftSources(one, 0.1), std::vector<int64_t>(one.size(), kNoSource));
}

// Lengths at a distance from A that is a bound of the walk's tests, and the
// doubles next to them: where the rounding of its distances decides.
std::vector<double> lengthsOnTheBounds(std::mt19937_64 &random, double a, double b)
{
    const double distances[] = {0.0, b - 0.01, b + 0.01, b + 0.021, -(b + 0.021), b, 2 * b, -b};
    std::uniform_int_distribution<int> sizeOf(2, 60), ulps(-2, 2);
    std::vector<double> length(static_cast<size_t>(sizeOf(random)));
    for (double &value : length) {
        value = a + distances[random() % std::size(distances)];
        for (int k = ulps(random); k != 0; k += k < 0 ? 1 : -1)
            value = std::nextafter(value, k < 0 ? -std::numeric_limits<double>::infinity()
                                                : std::numeric_limits<double>::infinity());
    }
    return length;
}

TEST(GefFrictionShiftTest, LengthsFarFromZeroAreSearchedAsTheWalkDoes)
{
    // Where the rounding of the walk's distances is coarser than it is near 0:
    // the random kinds moved far from 0 or scaled, and lengths on the bounds of
    // the tests around a far length.
    std::mt19937_64 random(20261215);
    const double shifts[] = {1e6, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, -1e15, 1e300};
    const double scales[] = {1e-6, 1e3, 1e8, 1e13, 1e15, 1e17, 1e150};
    for (int round = 0; round < 3000; ++round) {
        const double b = round % 3 == 0 ? 0.1 : round % 3 == 1 ? 0.011 : 1.01;
        std::vector<double> length;
        std::string kind;
        if (round % 3 == 2) {
            const double a = shifts[random() % std::size(shifts)];
            length = lengthsOnTheBounds(random, a, b);
            kind = "on the bounds around " + std::to_string(a);
        } else {
            length = randomLengths(random, b);
            const bool shifted = round % 2 == 0;
            const double by =
                shifted ? shifts[random() % std::size(shifts)] : scales[random() % std::size(scales)];
            for (double &value : length)
                value = shifted ? value + by : value * by;
            kind = (shifted ? "shifted by " : "scaled by ") + std::to_string(by);
        }
        SCOPED_TRACE("round " + std::to_string(round) + ", " + kind);
        const std::vector<int64_t> expected = walked(length, b);
        ASSERT_EQ(frictionShiftSources(length, b, 0), expected);
        ASSERT_EQ(frictionShiftSources(length, b), expected);
    }
}

TEST(GefFrictionShiftTest, OneHugeLengthWidensNoOtherScansSet)
{
    // Distinct lengths swinging around the sleeve distance: every search runs
    // to the last scan, whose 1e300 m gives every search up. The huge length
    // must not make every scan a near miss for every search.
    std::vector<double> length(20000);
    for (size_t k = 0; k < length.size(); ++k)
        length[k] = (k % 2 == 0 ? 0.0 : 0.15) + double(k) * 1e-7;
    length.back() = 1e300;
    const std::vector<int64_t> sources = frictionShiftSources(length, 0.1);
    EXPECT_EQ(std::count(sources.begin(), sources.end(), kNoSource), int64_t(sources.size()));
    const std::vector<double> small(length.end() - 2000, length.end());
    EXPECT_EQ(frictionShiftSources(small, 0.1), walked(small, 0.1));
}

} // namespace
