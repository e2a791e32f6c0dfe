// The friction shift's sources found through the sweep, scan by scan over the searches
// kept by their lengths, are those of the scan-by-scan walk, to the scan, on many
// random soundings, on lengths whose distances lie a hair from the walk's bounds, and
// where its two e's differ only by their rounding.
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

double nudged(double value, int steps)
{
    for (; steps > 0; --steps)
        value = std::nextafter(value, std::numeric_limits<double>::infinity());
    for (; steps < 0; ++steps)
        value = std::nextafter(value, -std::numeric_limits<double>::infinity());
    return value;
}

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
// and over (runs, and lengths on the bound of the taken window), a hair from a
// bound of the walk's tests, 2b apart as written to a few decimals, a few
// doubles apart in a row, now and then a value that is not finite.
std::vector<double> randomLengths(std::mt19937_64 &random, double b)
{
    std::uniform_int_distribution<int> kindOf(0, 11), sizeOf(1, 300);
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
        case 8: {
            // A hair above 0, and a hair within a bound of the tests from there.
            const double bounds[] = {b - 0.01, b + 0.01, b + 0.021, 2 * b};
            length[size_t(k)] =
                k % 2 == 0 ? 1e-13 * double(random() % 1000)
                           : bounds[random() % std::size(bounds)] + 1e-13 * (double(random() % 3) - 1);
            break;
        }
        case 9: {
            // Pairs 2b apart to four decimals, between lengths near the first.
            const double p = std::round(unit(random) * 100) / 10000;
            length[size_t(k)] = random() % 3 == 0 ? std::round(unit(random) * 800) / 10000
                                : k % 2 == 0      ? p
                                                  : std::round((p + 2 * b) * 10000) / 10000;
            break;
        }
        case 10:
            // A few doubles down at a time, from farther than the far bound.
            at = k == 0 ? b + 0.05 + unit(random) * 0.05 : nudged(at, -int(1 + random() % 3));
            length[size_t(k)] = random() % 4 == 0 ? unit(random) * 0.04 - 0.05 : at;
            break;
        case 11:
            // Around 0 and 2b, a few doubles off.
            length[size_t(k)] = random() % 3 == 0 ? unit(random) * b
                                                  : nudged(k % 2 == 0 ? 0.0 : 2 * b, int(random() % 5) - 2);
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

// Whether the sources of the scans from `from` on are those the walk finds
// in those scans alone: a search never looks back past its own scan.
::testing::AssertionResult lastScansAsWalked(const std::vector<double> &length, double b,
                                             const std::vector<int64_t> &sources, size_t count)
{
    const size_t from = length.size() - std::min(count, length.size());
    const std::vector<double> last(length.begin() + std::ptrdiff_t(from), length.end());
    std::vector<int64_t> expected = walked(last, b);
    for (int64_t &source : expected) {
        if (source != kNoSource)
            source += int64_t(from);
    }
    if (std::equal(expected.begin(), expected.end(), sources.begin() + std::ptrdiff_t(from)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the last " << last.size() << " scans differ from the walk";
}

TEST(GefFrictionShiftTest, NearMissesOfEachBoundEndNoSearchAndAskNoScanTwice)
{
    // Lengths a hair above 0, each its own, and in turn a length a hair short
    // of a bound of the walk's tests from there: every search runs to the last
    // scan. Distances written to 13 digits lie so near the bound that only the
    // rounded test tells them apart; asked scan by scan, 60,000 scans ask 1.8
    // billion tests.
    struct Shape {
        const char *name;
        double b, other;
    };
    const Shape shapes[] = {
        {"below the lower bound of the window", 0.1, 0.0899999999999},
        {"above the upper bound of the window", 0.1, 0.1100000000001},
        {"below the far bound", 0.1, 0.1209999999999},
        {"below the lower bound, offset 1.01", 1.01, 0.9999999999999},
    };
    for (const Shape &shape : shapes) {
        SCOPED_TRACE(shape.name);
        std::vector<double> length(60000);
        for (size_t k = 0; k < length.size(); ++k)
            length[k] = k % 2 == 0 ? 1e-19 * double(k + 1) : shape.other;
        const std::vector<int64_t> sources = frictionShiftSources(length, shape.b);
        EXPECT_EQ(std::count(sources.begin(), sources.end(), kNoSource), int64_t(sources.size()));
        EXPECT_TRUE(lastScansAsWalked(length, shape.b, sources, 2000));
        const std::vector<double> small(length.begin(), length.begin() + 2000);
        EXPECT_EQ(frictionShiftSources(small, shape.b, 0), walked(small, shape.b));
    }
}

// Soundings where the give-up test compares two e's that differ only by their
// rounding, so that which searches a scan ends turns on the last bits of
// their lengths: many lengths, each searched, pass many such scans; last,
// scans down to them by 5 mm take those that went on.
std::vector<double> roundingDecides(int kind, size_t scans, std::mt19937_64 &random, double b)
{
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<double> length(scans);
    const size_t searched = scans / 2;
    double p = 0, at = 0;
    for (size_t k = 0; k < scans; ++k) {
        double &value = length[k];
        switch (kind) {
        case 0: // lengths near 0.01 m, then 0 and 2b in turn
            value = k < searched ? 0.01 + double(k) * 1e-9 : (k % 2 == 0 ? 0.0 : 2 * b);
            break;
        case 1: // the same with pairs from a coarse grid and from six decimals
            if (k % 8 == 0)
                p = k % 16 == 0 ? double(k % 4096) * 0x1p-20 : std::round(unit(random) * 1e4) * 1e-6;
            value = k < searched ? 0.01 + double(k) * 1e-9 : (k % 2 == 0 ? p : p + 2 * b);
            break;
        case 2: // below 0, mirrored
            value = k < searched ? -0.01 - double(k) * 1e-9 : (k % 2 == 0 ? 0.0 : -2 * b);
            break;
        case 3: // the later length a few thousandths, the earlier 2b below it
            if (k % 4 == 0)
                p = unit(random) * 1e-3;
            value = k < searched ? -0.13 - unit(random) * 0.05 : (k % 2 == 0 ? p - 2 * b : p);
            break;
        case 4: // from farther than the far bound down by one or three half spacings
            at = k == searched ? 0.12 : at - (k % 2 == 0 ? 0x1p-56 : 3 * 0x1p-56);
            value = k < searched ? -0.05 - double(k) * 1e-10 : at;
            break;
        default: // past a length that is not a number, a far run down by a double or two
            at = k <= searched ? 0.35 + unit(random) * 0.1 : nudged(at, -1 - int(k % 2));
            value = k < searched ? 0.05 * double(k) / double(scans) : (k == searched ? std::nan("") : at);
            break;
        }
    }
    const auto range = std::minmax_element(length.begin(), length.begin() + std::ptrdiff_t(searched));
    const double low = *range.first, high = *range.second;
    if (length.back() > high) {
        for (double at = length.back() - 0.005; at > low + b - 0.015; at -= 0.005)
            length.push_back(at);
    } else {
        for (double at = length.back() + 0.005; at < high - b + 0.015; at += 0.005)
            length.push_back(at);
    }
    return length;
}

TEST(GefFrictionShiftTest, ScansWhereRoundingDecidesEndTheSearchesTheWalkEnds)
{
    std::mt19937_64 random(20261216);
    const char *kinds[] = {"0 and 2b",
                           "pairs 2b apart",
                           "mirrored",
                           "the later length near 0",
                           "a few doubles apart",
                           "past a length that is not a number"};
    for (int kind = 0; kind < int(std::size(kinds)); ++kind) {
        for (const double b : {0.1, 0.08, 0.125, 1.01}) {
            SCOPED_TRACE(std::string(kinds[kind]) + ", offset " + std::to_string(b));
            const std::vector<double> length = roundingDecides(kind, 3000, random, b);
            const std::vector<int64_t> expected = walked(length, b);
            ASSERT_EQ(frictionShiftSources(length, b, 0), expected);
            ASSERT_EQ(frictionShiftSources(length, b), expected);
            // Asked scan by scan, 40,000 scans ask about 400 million tests.
            if (b == 0.1) {
                const std::vector<double> large = roundingDecides(kind, 40000, random, b);
                EXPECT_TRUE(lastScansAsWalked(large, b, frictionShiftSources(large, b), 2000));
            }
        }
    }
}

TEST(GefFrictionShiftTest, ScanTwoOffsetsPastTheOneBeforeEndsTheSearchesTheWalkEnds)
{
    // Each length x between p and p + b meets scans at p and q = p + 2b: e at
    // q is (q - x) - b and e at p is b - (x - p), equal but for the rounding.
    // A search that goes on there goes on past every such pair and is taken
    // by the last scans, 2b down to b from p; one that gives up keeps no
    // source. Lengths with the spacing of x - p from 2^-20 to 2^-5; and two
    // whose rounding places are one double but whose tests differ, as x - p
    // lies in another binade.
    struct Pair {
        double b, p;
        int qSteps;
        bool mirrored;
    };
    const Pair pairs[] = {{0.1, 0.0123, 0, false},  {0.1, 0.0, 0, false}, {0.1, 0.0123, 1, true},
                          {0.08, 0.001, -1, false}, {1.01, 0.3, 0, true}, {0.125, 0.0, 0, false},
                          {0.2, 0.05, 0, true}};
    std::mt19937_64 random(20261217);
    for (const Pair &pair : pairs) {
        SCOPED_TRACE("p " + std::to_string(pair.p) + ", offset " + std::to_string(pair.b) +
                     (pair.mirrored ? ", mirrored" : ""));
        const double q = nudged(pair.p + 2 * pair.b, pair.qSteps);
        std::vector<double> between = {0x1.5790b2188f252p-5, 0x1.43d9a12417a94p-6};
        for (int k = 0; k < 1500; ++k)
            between.push_back(pair.p +
                              std::ldexp(1 + double(random() >> 12) * 0x1p-52, -5 - int(random() % 16)));
        std::vector<double> length;
        for (const double x : between) {
            length.push_back(x);
            length.push_back(pair.p);
            length.push_back(q);
        }
        for (double at = q - 0.001; at > pair.p + pair.b - 0.01; at -= 0.005)
            length.push_back(at);
        if (pair.mirrored) {
            for (double &value : length)
                value = -value;
        }
        const std::vector<int64_t> expected = walked(length, pair.b);
        ASSERT_EQ(frictionShiftSources(length, pair.b, 0), expected);
        // q exactly 2b from p: both ends of the walk are met, searches from
        // between p and q give up at q and others are taken. A double closer
        // or farther, the rounding mostly goes one way.
        int64_t taken = 0;
        for (size_t k = 0; k < 3 * between.size(); k += 3)
            taken += expected[k] != kNoSource ? 1 : 0;
        if (pair.qSteps == 0) {
            EXPECT_GT(taken, 10);
            EXPECT_LT(taken, int64_t(between.size()) - 10);
        }
    }
}

} // namespace
