// Soil behaviour classes of the friction-ratio and pore-pressure charts and their
// combination, including the limits that real files hit exactly (0.1, 1.4, -0.2).
#include "model/SoilClassification.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{

// qn is the normalised cone resistance and x the chart's second axis; 0 means outside every class.
struct ClassCase {
    double qn;
    double x;
    int expected;
};

TEST(SoilClassification, FrictionRatioChart)
{
    const ClassCase cases[] = {
        {1, 0.2, 1}, {1, 2, 2},   {5, 1, 3}, {10, 1, 4}, {10, 0.2, 5}, {30, 0.2, 6}, {300, 0.2, 7},
        {500, 2, 8}, {100, 4, 9}, {0, 1, 0}, {-1, 1, 0}, {5, 15, 0},   {5, 0.09, 0}, {5, 0.1, 1},
    };
    for (const ClassCase &c : cases)
        EXPECT_EQ(FRnClass(c.qn, c.x), c.expected) << "qn " << c.qn << " fn " << c.x;
}

TEST(SoilClassification, PorepressureChart)
{
    const ClassCase cases[] = {
        {2, 1.0, 1},   {3, -0.1, 3}, {10, 0, 4}, {20, 0, 5},    {50, 0, 6},   {300, 0, 7},   {100, -0.1, 0},
        {10, -0.2, 0}, {0, 0.5, 0},  {1, 0, 0},  {10000, 0, 0}, {10, 1.4, 1}, {10, 1.41, 0},
    };
    for (const ClassCase &c : cases)
        EXPECT_EQ(BQnClass(c.qn, c.x), c.expected) << "qn " << c.qn << " Bq " << c.x;
}

TEST(SoilClassification, BoundaryCurvesAtOne)
{
    // Tolerances pin each curve to four or five significant digits at x = 1 or x = 0.
    EXPECT_NEAR(FG(1), 3.0339, 1e-4);
    EXPECT_NEAR(FA(1), 967.08, 1e-2);
    EXPECT_NEAR(FB(1), 65.18, 1e-2);
    EXPECT_NEAR(FCa(1), 15.8616, 1e-4);
    EXPECT_NEAR(FD(1), 5.51235, 1e-5);
    EXPECT_NEAR(FE(1), 0.74239, 1e-5);
    EXPECT_NEAR(FFc(1), 374.4757, 1e-4);
    EXPECT_NEAR(F3(0), 5225.2, 0.1);
    EXPECT_NEAR(F4(0), 137.13, 0.01);
    EXPECT_NEAR(F2(0), 1.8614, 1e-4);
    EXPECT_NEAR(F5(0), 0.04306, 1e-5);
    EXPECT_NEAR(F13(0), 4.6661, 1e-4);
    EXPECT_NEAR(F11(0), 10.6916, 1e-4);
    // Power curves: 10 ^ (a log10 x + c).
    EXPECT_NEAR(FFa(10), std::pow(10.0, -2.3866 + 3.3177), 1e-9);
}

TEST(SoilClassification, CombinedClassRoundsHalfToEven)
{
    const struct {
        double bq;
        double fr;
        int expected;
    } cases[] = {
        {3, 4, 4}, {4, 5, 4}, {5, 6, 6}, {6, 7, 6}, {1, 2, 2}, {2, 3, 2}, {7, 8, 8},
        {8, 9, 8}, {5, 5, 5}, {4, 6, 0}, {0, 5, 0}, {5, 0, 0}, {0, 0, 0}, {1, 9, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CombinedSoilClass(c.bq, c.fr), c.expected) << c.bq << "/" << c.fr;
}

} // namespace
