// The formulas of the derived signals, one sample at a time, with the program's
// default constants.
#include "model/ModelError.h"
#include "model/SignalCalc.h"

#include "support/ScriptedMainWindow.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{

// A fresh state and calculator for each test. The formulas read their constants from
// state.ConstValues, which later tests change through state.
class DerivedFormulasTest : public ::testing::Test
{
  protected:
    TScriptedMainWindow state;
    TCalcValue calc;
};

// Each lambda captures calc by reference. The tolerance 5e-5 allows for expected values rounded to
// about six figures, such as 67.2718.
TEST_F(DerivedFormulasTest, SingleSampleFormulasWithDefaultConstants)
{
    const struct {
        const char *name;
        std::function<double()> formula;
        double expected;
    } cases[] = {
        {"calcm11", [&] { return calc.calcm11(10, 0.5, 0.8); }, 10.1},
        {"calcm13", [&] { return calc.calcm13(0.5, 10); }, 0.05},
        {"calcm13 qc 0", [&] { return calc.calcm13(0.5, 0); }, 0},
        {"calcm14", [&] { return calc.calcm14(0.1, 0.5, 1.5); }, 0.85},
        {"calcm16", [&] { return calc.calcm16(0.5, 0.02); }, 0.48},
        {"calcm17", [&] { return calc.calcm17(10, 0.5); }, 9.5},
        {"calcm19", [&] { return calc.calcm19(50, 0.02); }, 30},
        {"calcm20", [&] { return calc.calcm20(10.1, 50); }, 10.05},
        {"calcm20 no stress", [&] { return calc.calcm20(10.1, 0); }, 0},
        {"calcm21", [&] { return calc.calcm21(0.5, 10); }, 0.05},
        {"calcm21 qn 0", [&] { return calc.calcm21(0.5, 0); }, 0},
        {"calcm22", [&] { return calc.calcm22(10.05, 30); }, 335},
        {"calcm22 no stress", [&] { return calc.calcm22(10.05, 0); }, 0},
        {"calcm23", [&] { return calc.calcm23(0.1, 10.05); }, 0.995025},
        {"calcm23 qn 0", [&] { return calc.calcm23(0.1, 0); }, 0},
        {"calcm24", [&] { return calc.calcm24(10, 100); }, 67.2718},
        {"calcm24 qc 0", [&] { return calc.calcm24(0, 100); }, 0},
        {"calcm25", [&] { return calc.calcm25(10, 100); }, 56.6667},
        {"calcm25 no stress", [&] { return calc.calcm25(10, 0); }, 0},
        {"calcm26 class 6", [&] { return calc.calcm26(10, 100, 6); }, 40.0916},
        {"calcm26 class 5", [&] { return calc.calcm26(10, 100, 5); }, 35.0916},
        {"calcm26 class 4", [&] { return calc.calcm26(10, 100, 4); }, 32.5916},
        {"calcm26 class 3", [&] { return calc.calcm26(10, 100, 3); }, 0},
        {"calcm26 no stress", [&] { return calc.calcm26(10, 0, 6); }, 0},
        {"calcm27", [&] { return calc.calcm27(1, 100); }, 45},
        {"calcm28", [&] { return calc.calcm28(1, 100); }, 75},
        {"calcm27qt", [&] { return calc.calcm27qt(1, 100); }, 45},
        {"calcm28qt", [&] { return calc.calcm28qt(1, 100); }, 75},
        {"calcm29", [&] { return calc.calcm29(100, 1); }, 1.91031},
        {"calcm29 qnorm 0", [&] { return calc.calcm29(0, 1); }, 4},
        {"calcm29 fnorm 0", [&] { return calc.calcm29(100, 0); }, 4},
        {"calcm30", [&] { return calc.calcm30(10, 0); }, 4},
        {"calcm31", [&] { return calc.calcm31(5, 1); }, 3},
        {"calcm32", [&] { return calc.calcm32(5, 6); }, 6},
        {"calcm33", [&] { return calc.calcm33(0.11, 11); }, 1},
        {"calcm33 no qc", [&] { return calc.calcm33(0.11, 0); }, 0},
        {"calcm34", [&] { return calc.calcm34(10, 2.3); }, 23.5294},
        {"calcm34 ic 4.6", [&] { return calc.calcm34(10, 4.6); }, 0},
        {"calcm35", [&] { return calc.calcm35(10, 2); }, 12},
        {"calcm36", [&] { return calc.calcm36(10, 12); }, 2},
        {"calcm37", [&] { return calc.calcm37(3, 4); }, 5},
        {"calcm200", [&] { return calc.calcm200(10.2, 10); }, 0.2},
        {"calcm1001", [&] { return calc.calcm1001(2, 3, 6); }, 7},
        {"calcm1002", [&] { return calc.calcm1002(7, 4); }, 3},
        {"calcm1005", [&] { return calc.calcm1005(7, 4); }, 3},
        {"calcm1008", [&] { return calc.calcm1008(3, 4); }, 5},
        {"calcm1013", [&] { return calc.calcm1013(7, 4); }, 3},
        {"calcm1014", [&] { return calc.calcm1014(30, 10); }, 20},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(c.formula(), c.expected, 5e-5) << c.name;
}

// Ic = sqrt((A - log10 Q)^2 + (log10 F + B)^2). Every row has Q and F away from 1, so
// both logarithms count, and the constants change between rows, so a flipped sign or a
// constant read into the other's place gives another number.
TEST_F(DerivedFormulasTest, SoilBehaviourTypeIndexShowsEveryTerm)
{
    const struct {
        double A, B, Q, F, expected;
    } cases[] = {
        {3.47, 1.22, 37.5, 2.4, 2.4810025094413675},
        {2.9, 1.7, 37.5, 2.4, 2.466874923685249},
        {3.47, 1.22, 0.5, 0.3, 3.8349244154193447},
        {3.47, 1.22, 250, 4.2, 2.1323415700957655},
    };
    // Each row sets both constants before computing, so no row depends on the one before. The
    // 1e-12 tolerance matches the full-precision expected values.
    for (const auto &c : cases) {
        state.ConstValues->f_icA = c.A;
        state.ConstValues->f_icB = c.B;
        EXPECT_NEAR(calc.calcm29(c.Q, c.F), c.expected, 1e-12)
            << "A " << c.A << " B " << c.B << " Q " << c.Q << " F " << c.F;
    }
}

// A zero divisor constant must give exactly 0, never infinity or NaN. The equality checks are
// exact for that reason.
TEST_F(DerivedFormulasTest, ZeroDivisorsOfConstantsGiveZero)
{
    TConstValues &constants = *state.ConstValues;
    constants.f_SuNkmin = 0;
    constants.f_SuNkmax = 0;
    constants.f_N60Pa = 0;
    constants.f_drCmin = 0;
    EXPECT_EQ(calc.calcm27(1, 100), 0);
    EXPECT_EQ(calc.calcm28(1, 100), 0);
    EXPECT_EQ(calc.calcm27qt(0.1, 100), 0);
    EXPECT_EQ(calc.calcm34(10, 2.3), 0);
    EXPECT_EQ(calc.calcm34(0, 2.3), 0);
    EXPECT_EQ(calc.calcm24(10, 100), 0);
}

// The second argument picks the dry table when true and the saturated table when false. At a 1 cm
// interval the result is the band weight divided by 100: Rf 0.5 gives 19 and 21, so 0.19 and 0.21,
// and a 2 cm interval doubles that to 0.38.
TEST_F(DerivedFormulasTest, UnitWeightBandsCompareLikeTheStoredLimits)
{
    // Per-sample rise of the total stress at a 1 cm interval with the default weights.
    const struct {
        double rf;
        double above;
        double below;
    } cases[] = {
        {0.5, 0.19, 0.21},  {0.6, 0.19, 0.21},  {0.7, 0.18, 0.20},  {0.8, 0.17, 0.20}, {1.1, 0.165, 0.20},
        {1.4, 0.165, 0.20}, {1.5, 0.185, 0.20}, {2, 0.18, 0.19},    {3, 0.16, 0.20},   {4, 0.14, 0.145},
        {5, 0.13, 0.13},    {10, 0.11, 0.11},   {-0.1, 0.01, 0.01}, {0, 0.19, 0.21},
    };
    for (const auto &c : cases) {
        EXPECT_NEAR(calc.calcm18(c.rf, true, 1), c.above, 1e-12) << "Rf " << c.rf;
        EXPECT_NEAR(calc.calcm18(c.rf, false, 1), c.below, 1e-12) << "Rf " << c.rf;
    }
    EXPECT_NEAR(calc.calcm18(0.5, true, 2), 0.38, 1e-12);
}

// calcm38 keeps its ten-sample window inside calc, so the order of calls matters. 1 cm per 0.5 s
// is 2 cm/s, and one such value among nine zeros averages to 0.2.
TEST_F(DerivedFormulasTest, SoundingSpeedAveragesOverTenSamples)
{
    // Sample times 0, 0.5, 1.0, 1.5 s at 1 cm: 2 cm/s entering a window of zeros.
    const double times[] = {0, 0.5, 1.0, 1.5};
    const double expected[] = {0, 0.2, 0.4, 0.6};
    for (int k = 0; k < 4; ++k) {
        // The first sample has no earlier time and is given 0, so its speed is 0.
        const double previous = k == 0 ? 0 : times[k - 1];
        EXPECT_NEAR(calc.calcm38(k, times[k], previous, 1, true), expected[k], 1e-12) << k;
    }
    // Twelve samples later only the ten newest count.
    for (int k = 4; k < 16; ++k)
        calc.calcm38(k, k * 0.5, (k - 1) * 0.5, 1, true);
    EXPECT_NEAR(calc.calcm38(16, 8, 7.5, 1, true), 2, 1e-12);
    // Sample 0 starts afresh.
    EXPECT_NEAR(calc.calcm38(0, 0.5, 0, 1, true), 0.2, 1e-12);
    // Without the moving average: the plain speed, 0 for time standing still or going back.
    EXPECT_EQ(calc.calcm38(1, 1.0, 0.5, 1, false), 2);
    EXPECT_EQ(calc.calcm38(1, 0.5, 1.0, 1, false), 0);
}

// Angles run from 0 to 360, counted from the positive x axis towards positive y: (2, 2√3) gives
// 60, and (0, 0) gives 0.
TEST_F(DerivedFormulasTest, HorizontalAngleByQuadrantAndAxis)
{
    const struct {
        double x, y, angle;
    } cases[] = {
        {1, 1, 45}, {-1, 1, 135}, {-1, -1, 225}, {1, -1, 315}, {1, 0, 0},
        {0, 1, 90}, {-1, 0, 180}, {0, -1, 270},  {0, 0, 0},    {2, 2 * std::sqrt(3.0), 60},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(TCalcValue::HorizontalAngle(c.x, c.y), c.angle, 1e-9) << c.x << ", " << c.y;
    EXPECT_NEAR(calc.calcm1009(-1, -1), 225, 1e-9);
    EXPECT_NEAR(calc.calcm1010(1, -1), 315, 1e-9);
}

TEST_F(DerivedFormulasTest, HorizontalAngleOfTinyReadingsIsAnArithmeticFailure)
{
    // Squaring 1e-160 leaves a subnormal whose root is a hair below the reading.
    const double x = 1e-160;
    // Guards the premise: the test only means something where the root of the subnormal comes out
    // below the reading, so the ratio exceeds 1.
    ASSERT_GT(x / std::sqrt(x * x), 1.0);
    // For such a reading HorizontalAngle must throw EModelError rather than return an angle.
    EXPECT_THROW(TCalcValue::HorizontalAngle(x, 0), EModelError);
}

} // namespace
