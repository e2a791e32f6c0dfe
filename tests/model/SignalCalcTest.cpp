// Raw readings to engineering values: the calculator's formulas and TCpt::Calculate,
// which applies them per signal and leaves the derived methods alone.
#include "model/SignalCalc.h"
#include "model/ModelError.h"
#include "model/sounding.h"
#include "support/ScriptedMainWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace
{

using Readings = std::vector<std::pair<double, double>>;

// Builds a raw signal from (first, second) reading pairs, hands it to cpt through AddSignal and
// returns the pointer AddSignal gives back, so tests can inspect the stored samples after
// Calculate; the ident is also set in cpt.IdentSet.
TSignal *addRawSignal(TCpt &cpt, TSignalIdent ident, TCalcMethod method, const Readings &readings,
                      TSignalSource source = ch1)
{
    auto signal = std::make_unique<TSignal>();
    signal->SignalIdent = ident;
    signal->CalcMethod = method;
    signal->SignalSource = source;
    // Both later arguments step by 0.01 per sample (0, 0.01, 0.02…), the step the depth test sums.
    for (std::size_t i = 0; i < readings.size(); ++i)
        signal->AddSignalValue(readings[i].first, readings[i].second, i / 100.0, i / 100.0);
    cpt.IdentSet.set(ident);
    return cpt.AddSignal(std::move(signal));
}

// Writes the values in field order: for the two-axis formulas the first three are X (minus, zero,
// plus) and the last three Y; for calcm3 they are the readings at 0, 5, …, 25 degrees.
void setTable(TChannel4Cal &cal, std::initializer_list<double> table)
{
    double *tableFields[] = {&cal.Slope0_or_Xmin20,  &cal.Slope5_or_X0,  &cal.Slope10_or_X20,
                             &cal.Slope15_or_Ymin20, &cal.Slope20_or_Y0, &cal.Slope25_or_Y20};
    int i = 0;
    for (double value : table)
        *tableFields[i++] = value;
}

class SignalCalcTest : public ::testing::Test
{
  protected:
    TScriptedMainWindow state;
    TCpt cpt;
    TCalcValue calc;
    // Bound from cpt, which is declared above it, so cpt is already constructed when this
    // reference is initialised.
    TConeInfoObject &cone = *cpt.ConeInformation;
};

// The ordinals are not in name order (calcm27qt comes after calcm28), so reordering the
// enumerators would change what stored files mean.
TEST_F(SignalCalcTest, MethodOrdinalsAreThoseStoredInFiles)
{
    EXPECT_EQ(calcm28, 27);
    EXPECT_EQ(calcm27qt, 28);
    EXPECT_EQ(calcm28qt, 29);
    EXPECT_EQ(calcm29, 30);
    EXPECT_EQ(calcm39, 40);
    EXPECT_EQ(calcm1000, 43);
    EXPECT_EQ(Calcm2000, 58);
    EXPECT_EQ(Calcm3000, 61);
    EXPECT_EQ(Calcm4000, 62);
}

TEST_F(SignalCalcTest, OneAxisInclinationBySixPointTable)
{
    setTable(cone.Channel4Cal(), {1, 2, 3, 4, 5, 6});
    struct Case {
        double reading;
        double degrees;
    };
    // In these cases v is a third of the reading; e.g. 7.5 gives v = 2.5, halfway from t1 = 2 (5
    // degrees) to t2 = 3 (10 degrees), so 7.5 degrees.
    const Case cases[] = {
        {7.5, 7.5},  // v = 2.5, between 5 and 10 degrees
        {18, 25},    // v = 6: the top of the table
        {30, 25},    // beyond the top
        {-3, 0},     // negative readings
        {1.5, -2.5}, // v = 0.5, below the 0-degree reading: extrapolated
        {3, 0},      // v = 1, exactly t0
        {15, 20},    // v = 5, exactly t4
        {16.5, 22.5},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(calc.calcm3(cone.Channel4Cal(), c.reading), c.degrees) << c.reading;
}

// Expected value uses the float-rounded t0: reading 0.6 gives v = 0.2, interpolated from t0 (0
// degrees) towards t1 = 1 (5 degrees).
TEST_F(SignalCalcTest, OneAxisTableIsReadInSinglePrecision)
{
    // 0.1 is not a single-precision number; a reading of exactly 3 x 0.1 lies just
    // above the rounded t0 of 0.100000001490116.
    setTable(cone.Channel4Cal(), {0.1, 1, 2, 3, 4, 5});
    const double t0 = static_cast<float>(0.1);
    EXPECT_DOUBLE_EQ(calc.calcm3(cone.Channel4Cal(), 0.6), 5 * (0.2 - t0) / (1 - t0));
}

// Reading 3 gives v = 1, below t0 = 2, and would be extrapolated through the zero-width first
// interval; the second table also flattens t1 to t2.
TEST_F(SignalCalcTest, OneAxisZeroWidthIntervalGivesZero)
{
    // The first interval divides by t1 - t0 = 0: v = 1 would be -infinity, v = t0 NaN.
    setTable(cone.Channel4Cal(), {2, 2, 3, 4, 5, 6});
    EXPECT_EQ(calc.calcm3(cone.Channel4Cal(), 3), 0);
    setTable(cone.Channel4Cal(), {2, 2, 2, 4, 5, 6});
    EXPECT_EQ(calc.calcm3(cone.Channel4Cal(), 0.5), 0);
    // Reading 9 gives v = 3, halfway from t2 = 2 (10 degrees) to t3 = 4 (15 degrees): 12.5.
    EXPECT_DOUBLE_EQ(calc.calcm3(cone.Channel4Cal(), 9), 12.5);
}

// Each side of zero scales by its own interval: reading 9 gives v = 3, 20 × (3 − 2) / (4 − 2) =
// 10; reading 3 gives v = 1, 20 × (1 − 2) / (2 − 1) = −20.
TEST_F(SignalCalcTest, TwoAxisInclinationHasOneSlopeEachSide)
{
    setTable(cone.Channel4Cal(), {1, 2, 4, 10, 20, 40});
    for (auto [reading, degrees] : Readings{{9, 10}, {3, -20}, {18, 40}, {6, 0}}) {
        EXPECT_DOUBLE_EQ(calc.calcm6(cone.Channel4Cal(), reading), degrees) << reading;
    }
    // Y: m 10, z 20, p 40.
    EXPECT_DOUBLE_EQ(calc.calcm7(cone.Channel4Cal(), 90), 10);
    EXPECT_DOUBLE_EQ(calc.calcm7(cone.Channel4Cal(), 30), -20);

    // p = z: no slope, no angle.
    setTable(cone.Channel4Cal(), {1, 2, 2, 0, 0, 0});
    EXPECT_EQ(calc.calcm6(cone.Channel4Cal(), 30), 0);
    EXPECT_EQ(calc.calcm7(cone.Channel4Cal(), 30), 0);
}

// Here m = z, so the minus side has no slope: v = 3 above zero still gives 10, but v = 1 below
// zero throws instead of returning 0 as the p = z case above does.
TEST_F(SignalCalcTest, TwoAxisInclinationBelowZeroWithoutSlopeIsAnError)
{
    setTable(cone.Channel4Cal(), {2, 2, 4, 0, 0, 0});
    EXPECT_DOUBLE_EQ(calc.calcm6(cone.Channel4Cal(), 9), 10);
    EXPECT_THROW(calc.calcm6(cone.Channel4Cal(), 3), EModelError);
}

// Resultant is the square root of the sum of squares of the Y angle (first reading) and the X
// angle (second reading).
TEST_F(SignalCalcTest, ResultantInclinationTakesXFromTheSecondReading)
{
    // X: m 1, z 2, p 4; Y: m 10, z 20, p 40.
    setTable(cone.Channel4Cal(), {1, 2, 4, 10, 20, 40});
    // s1 = 90 is 10 degrees about Y; s2 = 18 is 40 degrees about X. Swapped, the
    // readings would give 20 x (30 - 2) / 2 and 20 x (6 - 20) / 10.
    EXPECT_DOUBLE_EQ(calc.calcm8(cone.Channel4Cal(), 90, 18), std::sqrt(10.0 * 10 + 40 * 40));
}

// Channel 2 reading 2000 × 0.001 = 2, channel 1 reading 100 × 0.01 = 1, area ratio 10 / 160 =
// 0.0625, so (2 / 0.0625 − 1) × 0.0625 = 1.9375.
TEST_F(SignalCalcTest, SubtractionConeFriction)
{
    cone.Channel1Cal().SingleCalValue = 0.01;
    cone.Channel2Cal().SingleCalValue = 0.001;
    cone.Channel1Cal().Area = 10;
    cone.Channel2Cal().Area = 160;
    EXPECT_DOUBLE_EQ(calc.calcm2(cone, 2000, 100), 1.9375);
}

TEST_F(SignalCalcTest, ZeroAreaIsAnErrorForSubtractionFormulas)
{
    cone.Channel1Cal().SingleCalValue = 0.01;
    cone.Channel2Cal().SingleCalValue = 0.001;
    // Each pair has at least one zero area, which throws for a subtraction cone and is ignored for
    // a compression cone.
    for (auto [area1, area2] : Readings{{10, 0}, {0, 160}, {0, 0}}) {
        cone.Channel1Cal().Area = area1;
        cone.Channel2Cal().Area = area2;
        cone.SetConeType(ctSubtraction);
        EXPECT_THROW(calc.calcm2(cone, 2000, 100), EModelError);
        EXPECT_THROW(calc.calcm4(cone, 2000, 100), EModelError);
        // Other cones do not use the areas.
        cone.SetConeType(ctCompression);
        // Compression cone: F = 500 × 0.001 = 0.5, Q = 100 × 0.01 = 1, ratio 100 × 0.5 / 1 = 50.
        EXPECT_DOUBLE_EQ(calc.calcm4(cone, 500, 100), 50);
    }
}

TEST_F(SignalCalcTest, FrictionRatio)
{
    cone.Channel1Cal().SingleCalValue = 1;
    cone.Channel2Cal().SingleCalValue = 1;
    struct Case {
        double F;
        double Q;
        double ratio;
    };
    // Ratio is 100 F / Q, clamped to the range 0 to 100; Q = 0 gives the top of the range.
    const Case cases[] = {
        {1, 0, 100},   // no cone resistance
        {-1, 10, 0},   // negative friction
        {20, 10, 100}, // F = 2 Q: limited
        {0.2, 10, 2},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(calc.calcm4(cone, c.F, c.Q), c.ratio) << c.F << " " << c.Q;

    // A subtraction cone takes the cone's part out of channel 2 first: F = 1.9375,
    // Q = 1 as in the friction above.
    cone.SetConeType(ctSubtraction);
    cone.Channel1Cal().SingleCalValue = 0.01;
    cone.Channel2Cal().SingleCalValue = 0.001;
    cone.Channel1Cal().Area = 10;
    cone.Channel2Cal().Area = 160;
    // F = 1.9375 and Q = 1 give 193.75, clamped to 100.
    EXPECT_DOUBLE_EQ(calc.calcm4(cone, 2000, 100), 100);
    // Reading 200 gives F = 0.2 before the subtraction, so (3.2 − 1) × 0.0625 = 0.1375 and a ratio
    // of 13.75.
    EXPECT_DOUBLE_EQ(calc.calcm4(cone, 200, 100), 100 * ((0.2 / 0.0625 - 1) * 0.0625) / 1);
}

TEST_F(SignalCalcTest, MagnetometerAxisByFullScale)
{
    struct Case {
        TMagnetoFullScale fullScale;
        bool interface;
        double nT;
    };
    // For the two mT ranges the flag makes a factor of three; the digital sensor ignores it, and
    // the custom range gives 0.
    const Case cases[] = {
        {MagFS_100mT, true, 20000},   {MagFS_100mT, false, 60000}, {MagFS_250mT, true, 50000},
        {MagFS_250mT, false, 150000}, {MagFS_GP_Dig, true, 1800},  {MagFS_GP_Dig, false, 1800},
        {Magfs_Custom_mT, true, 0},   {Magfs_Custom_mT, false, 0},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(calc.calcm1000(c.fullScale, c.interface, 18000), c.nT) << c.fullScale << c.interface;
}

TEST_F(SignalCalcTest, TemperatureAndTimeFormulas)
{
    EXPECT_DOUBLE_EQ(calc.Calcm2000(TTemp_GP, 5490), 20);
    for (TTemperatureCalcMethod type : {TTemp_ADA1, TTemp_ADA2, TTemp_ADA3})
        EXPECT_DOUBLE_EQ(calc.Calcm2000(type, 6000), 20);
    EXPECT_DOUBLE_EQ(calc.Calcm2001(5625), 200.0 / 3);
    EXPECT_DOUBLE_EQ(calc.Calcm2002(6000), 20);
    EXPECT_DOUBLE_EQ(calc.calcm39(50, 3), 3.5);
}

// --- TCpt::Calculate ------------------------------------------------------------------

TEST_F(SignalCalcTest, CalculateAppliesEachSignalsMethodAndSource)
{
    // Each channel has a different factor, so every case's result shows which channel's
    // calibration was applied.
    cone.Channel1Cal().SingleCalValue = 0.5;
    cone.Channel2Cal().SingleCalValue = 0.25;
    cone.Channel3Cal().SingleCalValue = 2;
    cone.Channel4Cal().SingleCalValue = 3;
    cone.Channel5Cal().SingleCalValue = 4;
    cpt.MagnetoFullScale = MagFS_GP_Dig;
    cpt.TempSensorType = TTemp_ADA1;

    const Readings readings{{10, 7}, {20, 9}};
    struct Case {
        TCalcMethod method;
        TSignalSource source;
        std::vector<double> expected;
    };
    // calcm1 scales the first reading by its source's factor (10 × 0.5 = 5); ch6 and timepos give
    // 0. The calcm39 row gives the second reading plus a hundredth of the first, 7 + 10 / 100 =
    // 7.1, matching calcm39(50, 3) = 3.5.
    const std::vector<Case> cases = {
        {calcm1, ch1, {5, 10}},
        {calcm1, ch2, {2.5, 5}},
        {calcm1, ch3, {20, 40}},
        {calcm1, ch4, {30, 60}},
        {calcm1, ch5, {40, 80}},
        {calcm1, ch6, {0, 0}},
        {calcm1, timepos, {0, 0}},
        {calcm9, ch3, {2, 4}},
        {calcm10, ch1, {10, 20}},
        {calcm5, ch1, {6, 9.5}},
        {calcm39, ch1, {7.1, 9.2}},
        {calcm1000, ch6, {1, 2}},
        {Calcm2000, ch6, {10.0 / 300, 20.0 / 300}},
        {Calcm2002, ch8, {10.0 / 300, 20.0 / 300}},
    };
    std::vector<TSignal *> made;
    for (const Case &c : cases)
        made.push_back(addRawSignal(cpt, TSignalIdent::NoSignal, c.method, readings, c.source));

    // One Calculate call processes every signal added above.
    cpt.Calculate();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        ASSERT_EQ(made[i]->ValueList.size(), 2u);
        for (std::size_t j = 0; j < 2; ++j) {
            const TValueRecord &sample = made[i]->ValueList[j];
            EXPECT_DOUBLE_EQ(sample.Value, cases[i].expected[j]) << "case " << i << " sample " << j;
            // After Calculate the unfiltered value equals the stored value.
            EXPECT_EQ(sample.RealValue, sample.Value) << "case " << i;
        }
    }
}

TEST_F(SignalCalcTest, CalculateLeavesDerivedAndUnevaluatedMethodsAlone)
{
    // These methods are not computed from a signal's own readings, so Calculate must keep the
    // preset 3 and 4.
    for (TCalcMethod method : {calcm11, calcm15, calcm27qt, calcm28qt, calcm38, calcm100, calcm200, calcm1001,
                               calcm1006, calcm1014, Calcm4000}) {
        TSignal *signal = addRawSignal(cpt, TSignalIdent::NoSignal, method, {{10, 7}});
        signal->ValueList[0].Value = 3;
        signal->ValueList[0].RealValue = 4;
    }
    cpt.Calculate();
    for (const auto &signal : cpt.SignalList) {
        EXPECT_EQ(double(signal->ValueList[0].Value), 3) << signal->CalcMethod;
        EXPECT_EQ(double(signal->ValueList[0].RealValue), 4) << signal->CalcMethod;
    }
}

TEST_F(SignalCalcTest, CalculateRecomputesFromTheReadings)
{
    cone.Channel1Cal().SingleCalValue = 0.5;
    TSignal *qc = addRawSignal(cpt, TSignalIdent::qc, calcm1, {{10, 0}});
    cpt.Calculate();
    // Overwrites the result between calls; the next Calculate starts again from the reading, 10 ×
    // 0.5 = 5.
    qc->ValueList[0].Value = 99; // a filter
    cpt.Calculate();
    EXPECT_EQ(double(qc->ValueList[0].Value), 5);
}

TEST_F(SignalCalcTest, AReadingThatGivesNoNumberStopsCalculateWithTheSamplesBeforeItStored)
{
    cone.Channel1Cal().SingleCalValue = 0.5;
    // The infinite second reading throws; sample 0 already holds 5, and sample 2 keeps its preset
    // 7 and 8, so processing stopped before reaching it.
    TSignal *qc = addRawSignal(cpt, TSignalIdent::qc, calcm1,
                               {{10, 0}, {std::numeric_limits<double>::infinity(), 0}, {30, 0}});
    // A filtered sample after it: its value and unfiltered value stay apart.
    qc->ValueList[2].Value = 7;
    qc->ValueList[2].RealValue = 8;
    EXPECT_THROW(cpt.Calculate(), EModelError);
    EXPECT_EQ(double(qc->ValueList[0].Value), 5);
    EXPECT_EQ(double(qc->ValueList[0].RealValue), 5);
    EXPECT_EQ(double(qc->ValueList[2].Value), 7);
    EXPECT_EQ(double(qc->ValueList[2].RealValue), 8);
}

// The first sample's Value is kept while its RealValue is 0; each later sample adds its step times
// the cosine of the tilt.
TEST_F(SignalCalcTest, DepthFromInclinationIsSummedFromTheSecondSample)
{
    // A table without slopes: every angle is 0, so each sample adds 1 cm.
    TSignal *depth = addRawSignal(cpt, TSignalIdent::NoSignal, Calcm3000, {{5, 5}, {5, 5}, {5, 5}});
    depth->ValueList[0].Value = 0.5;
    cpt.Calculate();
    EXPECT_EQ(double(depth->ValueList[0].Value), 0.5);
    EXPECT_EQ(double(depth->ValueList[0].RealValue), 0);
    EXPECT_DOUBLE_EQ(depth->ValueList[1].Value, 0.01);
    EXPECT_DOUBLE_EQ(depth->ValueList[2].Value, 0.02);
    EXPECT_DOUBLE_EQ(depth->ValueList[2].RealValue, 0.02);

    // 60 degrees about X (s2) halves the step; Y (s1) at its zero reading adds nothing.
    setTable(cone.Channel4Cal(), {-20, 0, 20, -20, 0, 20});
    // s2 = 180 gives v = 60, so 20 × 60 / 20 = 60 degrees and cos 60° = 0.5 halves each 0.01 step;
    // s1 = 0 gives v = 0, the zero reading.
    TSignal *tilted = addRawSignal(cpt, TSignalIdent::NoSignal, Calcm3000, {{0, 180}, {0, 180}, {0, 180}});
    cpt.Calculate();
    EXPECT_NEAR(tilted->ValueList[1].Value, 0.005, 1e-12);
    EXPECT_NEAR(tilted->ValueList[2].Value, 0.010, 1e-12);
}

TEST_F(SignalCalcTest, CalculateRaisesInsteadOfStoringNonNumbers)
{
    // Channel 2 area 0 on a subtraction cone.
    cone.SetConeType(ctSubtraction);
    cone.Channel1Cal().Area = 10;
    cone.Channel2Cal().Area = 0;
    addRawSignal(cpt, TSignalIdent::fs, calcm2, {{2000, 100}});
    EXPECT_THROW(cpt.Calculate(), EModelError);

    // A separate cpt, so the first failure does not bear on this one; calcm10 passes the infinite
    // reading through, and the throw leaves the sample at 0.
    TCpt other;
    TSignal *infinite = addRawSignal(other, TSignalIdent::NoSignal, calcm10, {{HUGE_VAL, 0}});
    EXPECT_THROW(other.Calculate(), EModelError);
    EXPECT_EQ(double(infinite->ValueList[0].Value), 0);
}

} // namespace
