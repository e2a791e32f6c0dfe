// TCpt::CalculateDerived on whole soundings: one water table for pore pressures and
// stresses, the input rules, the averaged cone resistance, the sounding speed, fs from
// a total-force channel and the magnetometer results.
#include "model/ClampedWindowAverage.h"
#include "model/CreateNewSignals.h"
#include "model/factors.h"
#include "model/import.h"

#include "support/ScriptedMainWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <numeric>

namespace
{

using I = TSignalIdent;

class TTestImport : public TImport
{
  public:
    explicit TTestImport(TCpt *ASounding) : TImport(ASounding) {}
    bool import() override { return true; }
};

// A measured signal whose sample i lies at firstLength + i * step metres.
TSignal *addMeasured(TCpt &cpt, I kind, const std::vector<double> &values, double firstLength = 0.01,
                     double step = 0.01)
{
    auto signal = std::make_unique<TSignal>();
    signal->SignalIdent = kind;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double length = firstLength + static_cast<double>(i) * step;
        signal->AddSignalValueGef(values[i], length, length);
    }
    cpt.IdentSet.set(kind);
    return cpt.AddSignal(std::move(signal));
}

// A derived signal made by its factory, with placeholders at the given signal's positions.
TSignal *addDerived(TCpt &cpt, TSignal *(*factory)(TCpt &), const TSignal &reference)
{
    TSignal *signal = factory(cpt);
    for (const TValueRecord &sample : reference.ValueList)
        signal->AddSignalValue(1.0, 1.0, sample.Length, sample.Depth);
    return signal;
}

std::vector<double> valuesOf(const TCpt &cpt, I kind)
{
    std::vector<double> values;
    for (const TValueRecord &sample : cpt.getSignal(kind)->ValueList)
        values.push_back(sample.Value);
    return values;
}

void expectValues(const TCpt &cpt, I kind, const std::vector<double> &expected, double tolerance = 1e-9)
{
    const std::vector<double> values = valuesOf(cpt, kind);
    ASSERT_EQ(values.size(), expected.size()) << TCpt::getSignalStr(kind).toStdString();
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_NEAR(values[i], expected[i], tolerance)
            << TCpt::getSignalStr(kind).toStdString() << "[" << i << "]";
}

std::vector<double> rangeValues(int from, int to)
{
    std::vector<double> values;
    for (int v = from; v <= to; ++v)
        values.push_back(v);
    return values;
}

class CalculateDerivedTest : public ::testing::Test
{
  protected:
    TScriptedMainWindow state;
    TCpt cpt;
};

// Ground level 1 m above the reference, water 1 m below ground: u0, du and the total
// stress all switch at a penetration length of 1 m, whatever level the plot starts at.
TEST_F(CalculateDerivedTest, PorePressuresAndStressesShareOneWaterTable)
{
    for (bool startAtGroundLevel : {false, true}) {
        SCOPED_TRACE(startAtGroundLevel);
        TCpt sounding;
        sounding.GroundLevel = 1;
        sounding.Waterlevel = -1;
        sounding.StartAtGroundLevel = startAtGroundLevel;
        sounding.DepthInterval_cm = 50;
        state.ConstValues->f_shiftfscm = 0;
        addMeasured(sounding, I::qc, {5, 5, 5, 5, 5}, 0.5, 0.5);
        addMeasured(sounding, I::Rf, {0.5, 0.5, 0.5, 0.5, 0.5}, 0.5, 0.5);
        addMeasured(sounding, I::u2, {0.1, 0.1, 0.1, 0.1, 0.1}, 0.5, 0.5);
        TTestImport(&sounding).CalcSignals();
        sounding.CalculateDerived();

        expectValues(sounding, I::u0, {0, 0, 0.005, 0.01, 0.015});
        expectValues(sounding, I::du, {0.1, 0.1, 0.095, 0.09, 0.085});
        // 19 kN/m³ above the water, 21 below, over 50 cm per sample.
        expectValues(sounding, I::rovztotal, {9.5, 20, 30.5, 41, 51.5});
        expectValues(sounding, I::rovzeffective, {9.5, 20, 25.5, 31, 36.5});
    }
}

// The total vertical stress starts with the soil from the surface to the top of the
// first sample's step, weighed as that sample's soil (Rf 0.5: 19 kN/m³ dry above the
// water, 21 saturated below it), so that at the first sample it holds the soil down to
// its length; then each sample adds its own step as before. A sounding that starts
// within one interval of the surface starts at nothing, as it did.
TEST_F(CalculateDerivedTest, TotalStressWeighsTheSoilAboveTheFirstSample)
{
    const struct {
        const char *shape;
        double firstLength;
        // Where the friction ratio starts (the rows above it void), and the water.
        double rfFrom, waterDepth;
        double firstStress;
    } cases[] = {
        {"pre-drilled to 1 m, water 0.5 m down", 1.00, 1.00, 0.5, 19 * 0.5 + 21 * 0.5},
        {"from 0.02 m: unchanged", 0.02, 0.02, 0.5, 19 * 0.02},
        {"from 0.02 m with the water at the surface: unchanged", 0.02, 0.02, 0, 21 * 0.02},
        {"pre-drilled to 1 m, water 2 m down: all dry", 1.00, 1.00, 2, 19 * 1.00},
        {"pre-drilled to 1 m, water above the surface: all saturated", 1.00, 1.00, -0.3, 21 * 1.00},
        {"the friction ratio void down to 1.5 m of a sounding from 0.3 m", 0.30, 1.50, 0.5,
         19 * 0.5 + 21 * 1.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shape);
        TCpt sounding;
        sounding.Waterlevel = -c.waterDepth;
        sounding.StartAtGroundLevel = true;
        sounding.DepthInterval_cm = 2;
        state.ConstValues->f_shiftfscm = 0;
        const int count = 150;
        addMeasured(sounding, I::qc, std::vector<double>(count, 5), c.firstLength, 0.02);
        const int rfVoid = int(std::lround((c.rfFrom - c.firstLength) / 0.02));
        addMeasured(sounding, I::Rf, std::vector<double>(std::size_t(count - rfVoid), 0.5), c.rfFrom, 0.02);
        addMeasured(sounding, I::u2, std::vector<double>(count, 0.1), c.firstLength, 0.02);
        TTestImport(&sounding).CalcSignals();
        sounding.CalculateDerived();

        const TSignal *total = sounding.getSignal(I::rovztotal);
        ASSERT_EQ(total->ValueList.size(), std::size_t(count - rfVoid));
        EXPECT_NEAR(total->ValueList.front().Length, c.rfFrom, 1e-9);
        EXPECT_NEAR(total->ValueList.front().Value, c.firstStress, 1e-9);
        // Each sample below adds its own 2 cm.
        for (std::size_t k = 1; k < total->ValueList.size(); ++k) {
            const double gamma = c.waterDepth > total->ValueList[k].Length ? 19 : 21;
            ASSERT_NEAR(total->ValueList[k].Value - total->ValueList[k - 1].Value, gamma * 0.02, 1e-9) << k;
        }
        for (const TValueRecord &sample : sounding.getSignal(I::rovzeffective)->ValueList)
            EXPECT_GE(sample.Value, 0) << sample.Length;
    }
}

TEST_F(CalculateDerivedTest, TotalStressBandsAboveAndBelowTheWater)
{
    cpt.Waterlevel = -1;
    const std::vector<double> rf = {0.5, 0.6, 0.7, 0.8, 1.1, 1.4, 10, -0.1};
    // Above the water (lengths 0.01 .. 0.08 m), then the same at 1.01 m and below.
    std::vector<double> lengths;
    TSignal *rfSignal = addMeasured(cpt, I::Rf, rf);
    rfSignal->AddSignalValueGef(0.5, 1.01, 1.01);
    TSignal *stress = addDerived(cpt, createRovztotal, *rfSignal);
    cpt.CalculateDerived();

    const double rise[] = {0.19, 0.19, 0.18, 0.17, 0.165, 0.165, 0.11, 0.01, 0.21};
    double total = 0;
    for (std::size_t k = 0; k < std::size(rise); ++k) {
        total += rise[k];
        EXPECT_NEAR(stress->ValueList[k].Value, total, 1e-9) << k;
        EXPECT_EQ(double(stress->ValueList[k].RealValue), double(stress->ValueList[k].Value));
    }
    // The running sum restarts at every pass.
    cpt.CalculateDerived();
    EXPECT_NEAR(stress->ValueList.back().Value, total, 1e-9);
}

TEST_F(CalculateDerivedTest, CorrectedConeResistanceAddsNoPressureWhereU2Ends)
{
    cpt.factors->MeasureVar3 = 0.8;
    TSignal *qc = addMeasured(cpt, I::qc, {10, 10, 10});
    addMeasured(cpt, I::u2, {0.5, 0.5});
    TSignal *qt = addDerived(cpt, createQT, *qc);
    TSignal *qe = addDerived(cpt, createQE, *qc);
    cpt.CalculateDerived();
    expectValues(cpt, I::Qt, {10.1, 10.1, 10});
    // u2 is required by qe: where it ends it counts as 0 too.
    expectValues(cpt, I::qe, {9.5, 9.5, 10});
    EXPECT_EQ(double(qt->ValueList[2].Srcvalue2), 0);
    EXPECT_EQ(double(qe->ValueList[0].Srcvalue1), 10);
}

TEST_F(CalculateDerivedTest, LaterSignalOfAKindDecidesAndKeepHoldsTheEarlierOne)
{
    // No net area correction: qt is qc.
    cpt.factors->MeasureVar3 = 1;
    TSignal *qc = addMeasured(cpt, I::qc, {1, 1, 1});
    addMeasured(cpt, I::Qst, {0.5, 0.5, 0.5});
    addMeasured(cpt, I::qc, {2, 2});
    addDerived(cpt, createQT_A, *qc);
    addDerived(cpt, createQT, *qc);
    cpt.CalculateDerived();
    // Total force keeps what the first qc gave where the second one ends; the
    // corrected cone resistance reads the missing sample as 0.
    expectValues(cpt, I::Qt_a, {2.5, 2.5, 1.5});
    expectValues(cpt, I::Qt, {2, 2, 0});
}

TEST_F(CalculateDerivedTest, KeepRuleCarriesThePlaceholderAndThePreviousPass)
{
    TSignal *qc = addMeasured(cpt, I::qc, {10, 10});
    TSignal *qst = addMeasured(cpt, I::Qst, {0.5, 0.5, 0.5});
    TSignal *total = addDerived(cpt, createQT_A, *qst);
    cpt.CalculateDerived();
    // No qc sample 2: the placeholder's 1.0 stands in.
    expectValues(cpt, I::Qt_a, {10.5, 10.5, 1.5});
    // Then what the previous pass read.
    total->ValueList[2].Srcvalue1 = 7;
    cpt.CalculateDerived();
    EXPECT_DOUBLE_EQ(total->ValueList[2].Value, 7.5);
    qc->AddSignalValueGef(3, 0.03, 0.03);
    cpt.CalculateDerived();
    EXPECT_DOUBLE_EQ(total->ValueList[2].Value, 3.5);
}

TEST_F(CalculateDerivedTest, NetConeResistanceUsesQtWhenTheSoundingHasIt)
{
    TSignal *qc = addMeasured(cpt, I::qc, {10});
    addMeasured(cpt, I::rovztotal, {50});
    TSignal *qn = addDerived(cpt, createQN, *qc);
    cpt.CalculateDerived();
    EXPECT_DOUBLE_EQ(qn->ValueList[0].Value, 9.95);
    addMeasured(cpt, I::Qt, {10.1});
    cpt.CalculateDerived();
    EXPECT_DOUBLE_EQ(qn->ValueList[0].Value, 10.05);
}

TEST_F(CalculateDerivedTest, AveragedConeResistanceOverTheSleeve)
{
    cpt.factors->MeasureVar5 = 8;
    addMeasured(cpt, I::qc, rangeValues(1, 20));
    EXPECT_DOUBLE_EQ(cpt.CalcAvgQc(10), 11);
    EXPECT_DOUBLE_EQ(cpt.CalcAvgQc(0), 43.0 / 15);
    EXPECT_DOUBLE_EQ(cpt.CalcAvgQc(19), (8 * 20.0 + 13 + 14 + 15 + 16 + 17 + 18 + 19) / 15);

    // At a 2 cm interval the half-width is 4 samples.
    cpt.DepthInterval_cm = 2;
    EXPECT_DOUBLE_EQ(cpt.CalcAvgQc(0), (5 * 1.0 + 2 + 3 + 4 + 5) / 9);
    cpt.DepthInterval_cm = 1;

    cpt.factors->MeasureVar5 = 0;
    EXPECT_DOUBLE_EQ(cpt.CalcAvgQc(4), 5);
    cpt.factors->MeasureVar5 = 0.4; // rounds to 0: an empty sum
    EXPECT_EQ(cpt.CalcAvgQc(4), 0);

    TCpt withoutQc;
    EXPECT_EQ(withoutQc.CalcAvgQc(0), 0);
}

// The Part's sum, index by index.
double directAverage(const std::vector<double> &qc, std::int64_t centre, std::int64_t half)
{
    double sum = 0;
    for (std::int64_t i = centre - half; i <= centre + half; ++i)
        sum += qc[std::size_t(std::clamp<std::int64_t>(i, 0, std::int64_t(qc.size()) - 1))];
    return sum / double(2 * half + 1);
}

TEST_F(CalculateDerivedTest, WideWindowsInClosedFormEqualTheSumIndexByIndex)
{
    // A sounding of 921 samples of uneven cone resistance, windows of about 50
    // samples around every sample, the ends included.
    std::vector<double> qc;
    for (int k = 0; k < 921; ++k)
        qc.push_back(3 + 2.5 * std::sin(k * 0.37) + 0.001 * k + (k % 7 == 0 ? 12.0 : 0.0));
    const TClampedWindowAverage average(qc);
    for (const std::int64_t half : {16, 24, 25, 40}) {
        for (std::int64_t centre = -30; centre < 951; ++centre) {
            const double expected = directAverage(qc, centre, half);
            EXPECT_NEAR(average.Average(centre, half), expected, 1e-12 * std::fabs(expected))
                << "centre " << centre << ", half-width " << half;
        }
    }
    // Beyond any sounding: the end values weigh by their clamped counts.
    EXPECT_NEAR(average.Average(0, std::numeric_limits<std::int64_t>::max()), (qc.front() + qc.back()) / 2,
                1e-9);
    EXPECT_NEAR(average.Average(460, std::int64_t(1e12)),
                (1e12 - 460) / (2e12 + 1) * qc.front() + (1e12 - 460) / (2e12 + 1) * qc.back() +
                    std::accumulate(qc.begin(), qc.end(), 0.0) / (2e12 + 1),
                1e-9);
}

TEST_F(CalculateDerivedTest, SleeveDistanceFarBeyondAnyConeStillComputes)
{
    // MEASUREMENTVAR 5 of 1e30 mm: a window of more samples than a 64-bit count holds.
    cpt.factors->MeasureVar5 = 1e29;
    std::vector<double> qcValues, fsValues;
    for (int k = 0; k < 921; ++k) {
        qcValues.push_back(1 + 0.01 * k);
        fsValues.push_back(0.05);
    }
    TSignal *qc = addMeasured(cpt, I::qc, qcValues);
    addMeasured(cpt, I::fs, fsValues);
    TSignal *rf = addDerived(cpt, createRF, *qc);
    cpt.CalculateDerived();
    const double average = (qcValues.front() + qcValues.back()) / 2;
    EXPECT_NEAR(rf->ValueList[0].Value, 0.05 / average * 100, 1e-9);
    EXPECT_NEAR(rf->ValueList[920].Value, 0.05 / average * 100, 1e-9);
    for (const double m5 : {1e7 / 10, 1e8 / 10, 9.3e18}) {
        cpt.factors->MeasureVar5 = m5;
        cpt.CalculateDerived();
        EXPECT_TRUE(std::isfinite(rf->ValueList[460].Value)) << m5;
    }
}

TEST_F(CalculateDerivedTest, FrictionRatioOverTheAveragedConeResistance)
{
    cpt.factors->MeasureVar5 = 8;
    TSignal *qc = addMeasured(cpt, I::qc, rangeValues(1, 20));
    addMeasured(cpt, I::fs, std::vector<double>(19, 0.11));
    addDerived(cpt, createRF, *qc);
    cpt.CalculateDerived();
    const std::vector<double> rf = valuesOf(cpt, I::Rf);
    EXPECT_NEAR(rf[10], 1.0, 1e-12);
    EXPECT_NEAR(rf[0], 0.11 / (43.0 / 15) * 100, 1e-12);
    // fs ends one sample early: the friction ratio there is 0.
    EXPECT_EQ(rf[19], 0);
}

TEST_F(CalculateDerivedTest, SoundingSpeedFromTheSampleTimes)
{
    TSignal *time = addMeasured(cpt, I::SampleTime, {0, 0.5, 1.0, 1.5});
    addDerived(cpt, CreateSoundingSpeed, *time);
    cpt.CalculateDerived();
    expectValues(cpt, I::SoundingSpeed, {0, 0.2, 0.4, 0.6});
    // The window starts afresh on every pass.
    cpt.CalculateDerived();
    expectValues(cpt, I::SoundingSpeed, {0, 0.2, 0.4, 0.6});
}

TEST_F(CalculateDerivedTest, SleeveFrictionFromATotalForceChannel)
{
    addMeasured(cpt, I::qc, {10, 10, 10});
    addMeasured(cpt, I::fs, {5, 5, 5});
    TSignal *total = addMeasured(cpt, I::QcPlusFs, {10.1, 10.2, 10.3});
    total->CalcMethod = calcm200;
    cpt.CalculateDerived();
    expectValues(cpt, I::fs, {0.2, 0.3, 5});
    EXPECT_NEAR(cpt.getSignal(I::fs)->ValueList[1].RealValue, 0.3, 1e-12);
    expectValues(cpt, I::QcPlusFs, {10.1, 10.2, 10.3});
}

TEST_F(CalculateDerivedTest, FrictionAngleTakesTheClassOfTheFirstClassSignal)
{
    TSignal *qc = addMeasured(cpt, I::qc, {10, 10, 10});
    addMeasured(cpt, I::rovzeffective, {100, 100, 100});
    TSignal *angle = addDerived(cpt, createIFA, *qc);
    cpt.CalculateDerived();
    // No class signal at all: as class 0, no angle.
    expectValues(cpt, I::IFA, {0, 0, 0});

    addMeasured(cpt, I::soilfr, {6, 5, 4});
    addMeasured(cpt, I::soilfr, {3, 3, 3});
    cpt.CalculateDerived();
    expectValues(cpt, I::IFA, {40.0916, 35.0916, 32.5916}, 5e-5);

    // With soilavg in the sounding, its class decides.
    addMeasured(cpt, I::soilavg, {3, 6, 6});
    cpt.CalculateDerived();
    EXPECT_EQ(double(angle->ValueList[0].Value), 0);
    EXPECT_NEAR(angle->ValueList[1].Value, 40.0916, 5e-5);
}

TEST_F(CalculateDerivedTest, FullSetFromConeFrictionAndPorePressure)
{
    // qc 10, fs 0.1, u2 0.5 everywhere, 20 samples: every derived signal gets a
    // finite value and the classes follow the charts.
    state.ConstValues->f_shiftfscm = 8;
    cpt.factors->MeasureVar5 = 8;
    addMeasured(cpt, I::qc, std::vector<double>(20, 10));
    addMeasured(cpt, I::fs, std::vector<double>(20, 0.1));
    addMeasured(cpt, I::u2, std::vector<double>(20, 0.5));
    TTestImport(&cpt).CalcSignals();
    cpt.CalculateDerived();
    for (const auto &signal : cpt.SignalList) {
        for (const TValueRecord &sample : signal->ValueList)
            EXPECT_TRUE(std::isfinite(sample.Value)) << TCpt::getSignalStr(signal->SignalIdent).toStdString();
    }
    expectValues(cpt, I::Rf, std::vector<double>(12, 1.0));
    const double qt = 10 + 0.2 * 0.5;
    EXPECT_NEAR(valuesOf(cpt, I::Qt)[5], qt, 1e-12);
    const double stress = valuesOf(cpt, I::rovztotal)[5];
    // Water at ground level: saturated weight, 20 kN/m³ for Rf 1.
    EXPECT_NEAR(stress, 6 * 0.20, 1e-12);
    EXPECT_NEAR(valuesOf(cpt, I::qn)[5], qt - stress / 1000, 1e-12);
    EXPECT_NEAR(valuesOf(cpt, I::sumin_qt)[2], (1000 * qt - valuesOf(cpt, I::rovztotal)[2]) / 20, 1e-9);
    const std::vector<double> soilfr = valuesOf(cpt, I::soilfr);
    const std::vector<double> soilbq = valuesOf(cpt, I::soilbq);
    const std::vector<double> soilavg = valuesOf(cpt, I::soilavg);
    for (std::size_t k = 0; k < soilavg.size(); ++k) {
        EXPECT_GE(soilfr[k], 1);
        const double expected = (soilfr[k] == 0 || soilbq[k] == 0 || std::fabs(soilfr[k] - soilbq[k]) > 1)
                                    ? 0
                                    : std::nearbyint((soilfr[k] + soilbq[k]) / 2);
        EXPECT_EQ(soilavg[k], expected) << k;
    }
}

// A derived signal computed from its inputs' values at every index holds them as its
// readings without a copy, as a measured signal whose value is its reading holds one
// column; an edit of an input leaves the derived signal as it was until it is computed
// again. Sharing changes what no signal holds: nothing is computed again for it.
TEST_F(CalculateDerivedTest, DerivedSignalsShareTheirInputsValuesUntilAnInputChanges)
{
    using samplelist::TField;
    state.ConstValues->f_shiftfscm = 0;
    TSignal *qc = addMeasured(cpt, I::qc, {10, 11, 12, 13, 14});
    TSignal *u2 = addMeasured(cpt, I::u2, {0.1, 0.2, 0.3, 0.4, 0.5});
    TTestImport(&cpt).CalcSignals();
    const std::uint64_t qcVersion = qc->ValueList.ContentVersion();
    cpt.CalculateDerived();
    const TSignal *qt = cpt.getSignal(I::Qt);
    ASSERT_TRUE(qt);
    ASSERT_EQ(qt->ValueList.size(), 5u);
    EXPECT_TRUE(qt->ValueList.Column(TField::Srcvalue1).sharedWith(qc->ValueList.Column(TField::Value)));
    EXPECT_TRUE(qt->ValueList.Column(TField::Srcvalue2).sharedWith(u2->ValueList.Column(TField::Value)));
    EXPECT_TRUE(qc->ValueList.Column(TField::Value).sharedWith(qc->ValueList.Column(TField::Srcvalue1)));
    EXPECT_EQ(qc->ValueList.ContentVersion(), qcVersion);
    std::vector<std::uint64_t> versions;
    for (const auto &signal : cpt.SignalList)
        versions.push_back(signal->ValueList.ContentVersion());
    cpt.CalculateDerivedWhenChanged();
    for (std::size_t s = 0; s < versions.size(); ++s)
        EXPECT_EQ(cpt.SignalList[s]->ValueList.ContentVersion(), versions[s]) << s;

    const double area = 1 - cpt.factors->MeasureVar3;
    const double qtBefore = qt->ValueList[2].Value;
    EXPECT_DOUBLE_EQ(qtBefore, 12 + area * 0.3);
    qc->ValueList[2].Value = 20;
    EXPECT_EQ(double(qc->ValueList[2].Srcvalue1), 12) << "the reading stays";
    EXPECT_EQ(double(qt->ValueList[2].Srcvalue1), 12);
    EXPECT_EQ(double(qt->ValueList[2].Value), qtBefore);
    cpt.CalculateDerivedWhenChanged();
    EXPECT_EQ(double(qt->ValueList[2].Srcvalue1), 20);
    EXPECT_DOUBLE_EQ(qt->ValueList[2].Value, 20 + area * 0.3);
    EXPECT_EQ(double(qt->ValueList[3].Srcvalue1), 13);
    EXPECT_TRUE(qt->ValueList.Column(TField::Srcvalue1).sharedWith(qc->ValueList.Column(TField::Value)));
}

TEST_F(CalculateDerivedTest, MagnetometerResults)
{
    cpt.Magnetometer = true;
    addMeasured(cpt, I::MagX, {3, 1, -1});
    addMeasured(cpt, I::MagY, {4, 1, -1});
    addMeasured(cpt, I::MagZ, {12, 10, 7});
    addMeasured(cpt, I::MagX2, {1, 1, std::cos(10 * std::acos(-1.0) / 180)});
    addMeasured(cpt, I::MagY2, {1, -1, std::sin(10 * std::acos(-1.0) / 180)});
    addMeasured(cpt, I::MagZ2, {2, 2, 2});
    TTestImport(&cpt).CalcSignals();
    cpt.CalculateDerived();
    expectValues(cpt, I::MagResultant_B2, {13, std::sqrt(102.0), std::sqrt(51.0)});
    expectValues(cpt, I::VertMagGradient, {12, -2, -3});
    expectValues(cpt, I::TotalMagGradient, {13, std::sqrt(102.0) - 13, std::sqrt(51.0) - std::sqrt(102.0)});
    expectValues(cpt, I::MagResultant_Hor_H2, {5, std::sqrt(2.0), std::sqrt(2.0)});
    expectValues(cpt, I::MagResultant_Hor_H2_inc, {std::atan2(4.0, 3.0) * 180 / std::acos(-1.0), 45, 225});
    expectValues(cpt, I::MagResultant_B1, {std::sqrt(6.0), std::sqrt(6.0), std::sqrt(5.0)});
    expectValues(cpt, I::MagX2_X1_diff, {2, 0, -1 - std::cos(10 * std::acos(-1.0) / 180)});
    expectValues(cpt, I::MagZ2_Z1_diff, {10, 8, 5});
    expectValues(cpt, I::MagResultant_Hor_H1_inc, {45, 315, 10});
    expectValues(cpt, I::MagResultant_B2_B1,
                 {13 - std::sqrt(6.0), std::sqrt(102.0) - std::sqrt(6.0), std::sqrt(51.0) - std::sqrt(5.0)});
    const std::vector<double> h2 = valuesOf(cpt, I::MagResultant_Hor_H2_inc);
    expectValues(cpt, I::MagResultant_H2_inc_Min_MagResultant_Hor_H1_inc, {h2[0] - 45, 45 - 315, 225 - 10});
    // The raw inputs of the magnetometer results stay as the placeholders left them.
    EXPECT_EQ(double(cpt.getSignal(I::MagResultant_B2)->ValueList[0].Srcvalue1), 1.0);
}

TEST_F(CalculateDerivedTest, FailedUpperSensorAngleEndsOnlyItsOwnPass)
{
    cpt.Magnetometer = true;
    addMeasured(cpt, I::MagX, {1, 1, 1});
    addMeasured(cpt, I::MagY, {1, 1, 1});
    addMeasured(cpt, I::MagZ, {1, 1, 1});
    // A reading so small that its square loses precision.
    addMeasured(cpt, I::MagX2, {1, 1e-160, 1});
    addMeasured(cpt, I::MagY2, {1, 0, 1});
    addMeasured(cpt, I::MagZ2, {1, 1, 1});
    TTestImport(&cpt).CalcSignals();
    cpt.CalculateDerived();
    expectValues(cpt, I::MagResultant_Hor_H1_inc, {45, 0, 0});
    // The signals after it are computed as usual.
    expectValues(cpt, I::MagResultant_H2_inc_Min_MagResultant_Hor_H1_inc, {0, 45, 45});
}

} // namespace
