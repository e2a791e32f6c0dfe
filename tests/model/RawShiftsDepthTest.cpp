// Sleeve, conductivity and magnetometer shifts, depth from the depth signal and from
// the inclination, the rebuilt resultant inclination and the centred magnetometer.
#include "model/ModelError.h"
#include "model/sounding.h"
#include "support/ScriptedMainWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace
{

using Values = std::vector<double>;

// Samples at 1 cm from `start` metres; readings, value and computed value alike.
TSignal *addSignal(TCpt &cpt, TSignalIdent ident, const Values &values, double start = 0)
{
    // Each sample i sits at start + i/100 metres for Length and Depth alike, so with an interval
    // of 1 cm one sample is one centimetre. Srcvalue2 is the reading plus 1000, which is why the
    // sleeve test expects i + 1008 after a shift by 8. Time is the index.
    auto signal = std::make_unique<TSignal>();
    signal->SignalIdent = ident;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double length = start + i / 100.0;
        signal->AddSignalValue(values[i], values[i] + 1000, length, length);
        // Value and RealValue are set to the reading whatever AddSignalValue put there, so
        // valuesOf gives back exactly the input values.
        signal->ValueList.back().Value = values[i];
        signal->ValueList.back().RealValue = values[i];
        signal->ValueList.back().Time = i;
    }
    // The kind is marked in IdentSet as well as added. The CorrectDepth tests show that a marked
    // kind without a signal counts as a signal without samples.
    cpt.IdentSet.set(ident);
    return cpt.AddSignal(std::move(signal));
}

// Gives 0, 1, …, count−1, so after a shift by n samples the first value is n and the size is count
// − n.
Values ramp(int count)
{
    Values result;
    for (int i = 0; i < count; ++i)
        result.push_back(i);
    return result;
}

Values valuesOf(const TSignal &signal)
{
    Values result;
    for (const TValueRecord &sample : signal.ValueList)
        result.push_back(sample.Value);
    return result;
}

Values depthsOf(const TSignal &signal)
{
    Values result;
    for (const TValueRecord &sample : signal.ValueList)
        result.push_back(sample.Depth);
    return result;
}

// Depths come from sums of steps times cosines (0.01·cos 60° = 0.005), so they are compared within
// 1e-12 rather than bit for bit.
void expectNear(const Values &actual, const Values &expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-12) << "sample " << i;
}

// Each test gets a fresh sounding with its default depth interval. The cases below that set no
// interval shift by exactly the centimetres asked.
class RawShiftsDepthTest : public ::testing::Test
{
  protected:
    TScriptedMainWindow state;
    TCpt cpt;
};

// --- ShiftFS --------------------------------------------------------------------------

TEST_F(RawShiftsDepthTest, ShiftFSMovesSleeveReadingsUpAndKeepsThem)
{
    TSignal *fs = addSignal(cpt, TSignalIdent::fs, ramp(20));
    // With the default interval, 8 cm is 8 samples. Sample i takes the readings of sample i+8, and
    // 20 − 8 = 12 samples are left.
    cpt.ShiftFS(8);
    ASSERT_EQ(fs->ValueList.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        const TValueRecord &sample = fs->ValueList[i];
        EXPECT_EQ(sample.Value, i + 8.0);
        EXPECT_EQ(sample.RealValue, i + 8.0);
        EXPECT_EQ(sample.Srcvalue1, i + 8.0);
        EXPECT_EQ(sample.Srcvalue2, i + 1008.0);
        // Position and time stay with the sample.
        EXPECT_DOUBLE_EQ(sample.Length, i / 100.0);
        EXPECT_DOUBLE_EQ(sample.Depth, i / 100.0);
        EXPECT_EQ(sample.Time, i);
    }
}

TEST_F(RawShiftsDepthTest, ShiftFSRoundsTheSampleCountHalfToEven)
{
    struct Case {
        double cm;
        double interval;
        double firstValue;
    };
    // The sample count is cm / interval rounded half to even. 2.5 gives 2, 3.5 gives 4, 2.4 gives
    // 2, 8/2 gives 4, and 0 and 0.4 give 0. Since ramp values equal their index, the first value
    // is that count and the size is 20 minus it.
    const Case cases[] = {{2.5, 1, 2}, {3.5, 1, 4}, {2.4, 1, 2}, {8, 2, 4}, {0, 1, 0}, {0.4, 1, 0}};
    for (const Case &c : cases) {
        TCpt sounding;
        sounding.DepthInterval_cm = c.interval;
        TSignal *fs = addSignal(sounding, TSignalIdent::fs, ramp(20));
        sounding.ShiftFS(c.cm);
        // Value is read through double, because a list sample is compared here as a number.
        EXPECT_EQ(double(fs->ValueList.front().Value), c.firstValue) << c.cm << " / " << c.interval;
        EXPECT_EQ(fs->ValueList.size(), 20 - c.firstValue) << c.cm << " / " << c.interval;
    }
}

TEST_F(RawShiftsDepthTest, ShiftFSShiftsEveryFsSignalOnEveryCall)
{
    TSignal *qc = addSignal(cpt, TSignalIdent::qc, ramp(10));
    TSignal *fs = addSignal(cpt, TSignalIdent::fs, ramp(10));
    TSignal *second = addSignal(cpt, TSignalIdent::fs, ramp(6));
    TSignal *tooShort = addSignal(cpt, TSignalIdent::fs, ramp(2));
    cpt.ShiftFS(3);
    cpt.ShiftFS(3);
    EXPECT_EQ(valuesOf(*fs), (Values{6, 7, 8, 9}));
    EXPECT_EQ(valuesOf(*second), Values{});
    EXPECT_EQ(valuesOf(*tooShort), (Values{0, 1}));
    EXPECT_EQ(valuesOf(*qc), ramp(10));
    EXPECT_FALSE(fs->Shifted);
}

TEST_F(RawShiftsDepthTest, ShiftsWithoutIntervalAreErrors)
{
    // An interval of 0 throws before any sample is dropped, so the list still holds all 10. The
    // same holds for the magnetometer shift.
    cpt.DepthInterval_cm = 0;
    TSignal *fs = addSignal(cpt, TSignalIdent::fs, ramp(10));
    EXPECT_THROW(cpt.ShiftFS(8), EModelError);
    EXPECT_EQ(fs->ValueList.size(), 10u);
    addSignal(cpt, TSignalIdent::MagX, ramp(10));
    EXPECT_THROW(cpt.ShiftMagEc(36), EModelError);

    // A shift down the rod would read before the first sample.
    cpt.DepthInterval_cm = 1;
    // A negative count of samples is refused with an exception.
    EXPECT_THROW(cpt.ShiftFS(-2), EModelError);
}

// --- ShiftMagEc -----------------------------------------------------------------------

TEST_F(RawShiftsDepthTest, ShiftMagEcShiftsEachSignalOnce)
{
    using enum TSignalIdent;
    // Only the magnetometer axes and Ec_GeoPoint are shifted; Er_GeoPoint and the sleeve are left
    // alone. The second call finds Shifted set and does nothing, so 10 − 3 = 7 values remain, not
    // 4.
    TSignal *mx = addSignal(cpt, MagX, ramp(10));
    TSignal *mz2 = addSignal(cpt, MagZ2, ramp(10));
    TSignal *ec = addSignal(cpt, Ec_GeoPoint, ramp(10));
    TSignal *er = addSignal(cpt, Er_GeoPoint, ramp(10));
    TSignal *sleeve = addSignal(cpt, fs, ramp(10));
    cpt.ShiftMagEc(3);
    cpt.ShiftMagEc(3);
    for (TSignal *shifted : {mx, mz2, ec}) {
        EXPECT_EQ(valuesOf(*shifted), (Values{3, 4, 5, 6, 7, 8, 9}));
        EXPECT_TRUE(shifted->Shifted);
        // The values move while positions stay, so the first sample keeps length 0.
        EXPECT_DOUBLE_EQ(shifted->ValueList[0].Length, 0);
    }
    EXPECT_EQ(valuesOf(*er), ramp(10));
    EXPECT_EQ(valuesOf(*sleeve), ramp(10));

    // A signal added later is shifted by the next call.
    TSignal *my = addSignal(cpt, MagY, ramp(10));
    // MagY was not yet marked Shifted, so it drops 3 to 7 samples; MagX, already marked, stays at
    // 7.
    cpt.ShiftMagEc(3);
    EXPECT_EQ(my->ValueList.size(), 7u);
    EXPECT_EQ(mx->ValueList.size(), 7u);
}

TEST_F(RawShiftsDepthTest, ShiftMagEcLeavesEmptyAndShortSignalsAsTheyAre)
{
    // Signals too short to shift are still marked Shifted, so a later call will not touch them
    // either.
    TSignal *empty = addSignal(cpt, TSignalIdent::MagX, {});
    TSignal *shortSignal = addSignal(cpt, TSignalIdent::MagY, ramp(2));
    cpt.DepthInterval_cm = 1;
    cpt.ShiftMagEc(5);
    EXPECT_TRUE(empty->ValueList.empty());
    EXPECT_EQ(valuesOf(*shortSignal), (Values{0, 1}));
    EXPECT_TRUE(empty->Shifted);
    EXPECT_TRUE(shortSignal->Shifted);
}

// --- UpdateDepthValues ----------------------------------------------------------------

TEST_F(RawShiftsDepthTest, UpdateDepthValuesTakesTheDepthSignalsValues)
{
    TSignal *qc = addSignal(cpt, TSignalIdent::qc, ramp(4));
    // The qc samples take the depth signal's values sample by sample. The fourth has no
    // counterpart and keeps its own depth, 3/100 = 0.03.
    TSignal *depth = addSignal(cpt, TSignalIdent::Depth_Signal, {0.5, 0.6, 0.7});
    cpt.UpdateDepthValues();
    expectNear(depthsOf(*depth), {0.5, 0.6, 0.7});
    // The sample without a depth keeps its own.
    expectNear(depthsOf(*qc), {0.5, 0.6, 0.7, 0.03});
}

TEST_F(RawShiftsDepthTest, UpdateDepthValuesWithoutDepthSignalChangesNothing)
{
    TSignal *qc = addSignal(cpt, TSignalIdent::qc, ramp(3));
    // Without a depth signal even a hand-set depth of 9 survives.
    qc->ValueList[1].Depth = 9;
    cpt.UpdateDepthValues();
    expectNear(depthsOf(*qc), {0, 9, 0.02});
}

// --- UpdateIRes -----------------------------------------------------------------------

TEST_F(RawShiftsDepthTest, UpdateIResRebuildsFromTheTwoAxes)
{
    // The rebuilt i_res is only as long as the shorter axis, here 2 samples. Its value is sqrt(3²
    // + 4²) = 5, the axes go to Srcvalue1 and Srcvalue2, RealValue is 0, and positions come from
    // i_x, which starts at 1 m, hence 1.01. The second value is sqrt(0² + 2²) = 2.
    TSignal *ires = addSignal(cpt, TSignalIdent::i_res, {9, 9, 9, 9});
    addSignal(cpt, TSignalIdent::i_x, {3, 0, 6}, 1);
    // i_y is shorter: only the pairs that exist are rebuilt.
    addSignal(cpt, TSignalIdent::i_y, {4, 2});
    cpt.UpdateIRes();
    ASSERT_EQ(ires->ValueList.size(), 2u);
    EXPECT_EQ(double(ires->ValueList[0].Value), 5);
    EXPECT_EQ(double(ires->ValueList[0].Srcvalue1), 3);
    EXPECT_EQ(double(ires->ValueList[0].Srcvalue2), 4);
    EXPECT_EQ(double(ires->ValueList[0].RealValue), 0);
    EXPECT_DOUBLE_EQ(ires->ValueList[1].Length, 1.01);
    EXPECT_DOUBLE_EQ(ires->ValueList[1].Depth, 1.01);
    EXPECT_EQ(double(ires->ValueList[1].Value), 2);
}

TEST_F(RawShiftsDepthTest, UpdateIResNeedsAllThree)
{
    // With i_y missing, i_res keeps its old value 9.
    TSignal *ires = addSignal(cpt, TSignalIdent::i_res, {9});
    addSignal(cpt, TSignalIdent::i_x, {3});
    cpt.UpdateIRes();
    EXPECT_EQ(valuesOf(*ires), Values{9});
}

// --- CorrectDepth ---------------------------------------------------------------------

TEST_F(RawShiftsDepthTest, CorrectDepthOfAVerticalSoundingKeepsItsLengths)
{
    // An inclination of 0 gives cos 0 = 1, so depth steps equal length steps. A second call gives
    // the same depths, not doubled ones.
    TSignal *ires = addSignal(cpt, TSignalIdent::i_res, {0, 0, 0}, 1.0);
    TSignal *qc = addSignal(cpt, TSignalIdent::qc, {1, 2, 3}, 1.0);
    cpt.CorrectDepth();
    expectNear(depthsOf(*ires), {1.00, 1.01, 1.02});
    expectNear(depthsOf(*qc), {1.00, 1.01, 1.02});
    cpt.CorrectDepth();
    expectNear(depthsOf(*qc), {1.00, 1.01, 1.02});
}

TEST_F(RawShiftsDepthTest, CorrectDepthAddsTheVerticalPartOfEachStep)
{
    // The first depth stays 0, and each 0.01 m step at 60° adds 0.005. Repeating the call does not
    // compound the correction.
    TSignal *qc = addSignal(cpt, TSignalIdent::qc, {1, 2, 3});
    addSignal(cpt, TSignalIdent::i_res, {60, 60, 60});
    cpt.CorrectDepth();
    expectNear(depthsOf(*qc), {0, 0.005, 0.010});
    cpt.CorrectDepth();
    expectNear(depthsOf(*qc), {0, 0.005, 0.010});

    // The inclination of each sample counts from that sample on; lengths stay.
    TCpt varying;
    // The step into sample k uses the inclination of sample k. So 0.5 becomes 0.5 + 0.01·cos 0 =
    // 0.51, then + 0.01·cos 60 = 0.515, then + 0.01 = 0.525. The first sample's 90° adds nothing,
    // and the interval of 2 plays no part.
    varying.DepthInterval_cm = 2;
    TSignal *fs = addSignal(varying, TSignalIdent::fs, {1, 2, 3, 4}, 0.5);
    addSignal(varying, TSignalIdent::i_res, {90, 0, 60, 0}, 0.5);
    varying.CorrectDepth();
    // Each step along the rod adds its own vertical part, whatever the interval says:
    // no depth passes its length.
    expectNear(depthsOf(*fs), {0.5, 0.51, 0.515, 0.525});
    EXPECT_DOUBLE_EQ(fs->ValueList[3].Length, 0.53);
}

TEST_F(RawShiftsDepthTest, CorrectDepthPrefersTheTwoAxes)
{
    // The axes win over i_res's zeros. Samples 1 and 2 give sqrt(36² + 48²) = 60°, and sample 3
    // reuses the last known 60°, so each step adds 0.005.
    TSignal *qc = addSignal(cpt, TSignalIdent::qc, {1, 2, 3, 4});
    addSignal(cpt, TSignalIdent::i_res, {0, 0, 0, 0});
    addSignal(cpt, TSignalIdent::i_x, {0, 36, 36, 36});
    // sqrt(36² + 48²) = 60; the fourth sample has no Y: its depth goes on as steep as
    // the last inclination known.
    addSignal(cpt, TSignalIdent::i_y, {0, 48, 48});
    cpt.CorrectDepth();
    expectNear(depthsOf(*qc), {0, 0.005, 0.010, 0.015});
}

TEST_F(RawShiftsDepthTest, CorrectDepthWithoutInclinationChangesNothing)
{
    TSignal *qc = addSignal(cpt, TSignalIdent::qc, {1, 2, 3});
    // A hand-set depth of 7, beyond the length 0.02, survives both calls, because no inclination
    // samples exist either way.
    qc->ValueList[2].Depth = 7;
    // Kinds in the set whose signals have gone count as signals without samples.
    cpt.IdentSet.set(TSignalIdent::i_x).set(TSignalIdent::i_y);
    cpt.CorrectDepth();
    expectNear(depthsOf(*qc), {0, 0.01, 7});
    cpt.IdentSet.reset(TSignalIdent::i_x).reset(TSignalIdent::i_y);
    cpt.CorrectDepth();
    expectNear(depthsOf(*qc), {0, 0.01, 7});
}

TEST_F(RawShiftsDepthTest, CorrectDepthSkipsDepthsAlreadyCorrected)
{
    TSignal *qc = addSignal(cpt, TSignalIdent::qc, {1, 2, 3});
    addSignal(cpt, TSignalIdent::Depth_Signal, {0, 0.01, 0.02});
    addSignal(cpt, TSignalIdent::i_res, {60, 60, 60});
    // The last depth 0.015 no longer matches the uncorrected depth 0.02, and every depth is left
    // as it stands. Sample 1 keeps 0.01 rather than the 0.005 that 60° would give.
    qc->ValueList[2].Depth = 0.015;
    cpt.CorrectDepth();
    expectNear(depthsOf(*qc), {0, 0.01, 0.015});
}

TEST_F(RawShiftsDepthTest, CorrectDepthWithALongerDepthSignal)
{
    TSignal *qc = addSignal(cpt, TSignalIdent::qc, {1, 2});
    // The depth signal's 48 extra samples do not stop the correction. Only qc's two samples are
    // worked out, to {0, 0.005}.
    addSignal(cpt, TSignalIdent::Depth_Signal, ramp(50));
    addSignal(cpt, TSignalIdent::i_res, {60, 60, 60});
    cpt.CorrectDepth();
    expectNear(depthsOf(*qc), {0, 0.005});

    // Its last sample that the first signal has is already corrected: nothing happens.
    TCpt corrected;
    TSignal *fs = addSignal(corrected, TSignalIdent::fs, {1, 2});
    // Sample 1's depth 0.001 differs from its length 0.01, so the sounding counts as corrected and
    // nothing moves.
    fs->ValueList[1].Depth = 0.001;
    addSignal(corrected, TSignalIdent::Depth_Signal, ramp(50));
    addSignal(corrected, TSignalIdent::i_res, {60, 60});
    corrected.CorrectDepth();
    expectNear(depthsOf(*fs), {0, 0.001});
}

// The sounding window's depth-corrected copy changes depths alone: its signals keep
// the sounding's value and reading columns without copies, and the signals that
// shared their positions share the corrected ones, worked out once.
TEST_F(RawShiftsDepthTest, ADepthCorrectedCopySharesAllButTheDepths)
{
    using samplelist::TField;
    TSignal *qc = addSignal(cpt, TSignalIdent::qc, {1, 2, 3, 4});
    TSignal *fs = addSignal(cpt, TSignalIdent::fs, {5, 6, 7, 8});
    addSignal(cpt, TSignalIdent::i_res, {60, 60, 60, 60});
    TSignal *shorter = addSignal(cpt, TSignalIdent::u2, {9, 10});
    // Precondition: fs shares qc's positions, so the copy can be checked to keep that sharing
    // after the correction.
    ASSERT_TRUE(fs->ValueList.SharePositionsWith(qc->ValueList));

    const std::unique_ptr<TCpt> copy = cpt.clone();
    copy->CorrectDepth();
    // SignalList follows the order of addSignal. Index 2 is i_res, so qc, fs and u2 are 0, 1 and
    // 3.
    const TSampleList &copiedQc = copy->SignalList[0]->ValueList;
    const TSampleList &copiedFs = copy->SignalList[1]->ValueList;
    const TSampleList &copiedShorter = copy->SignalList[3]->ValueList;
    expectNear(depthsOf(*copy->SignalList[0]), {0, 0.005, 0.010, 0.015});
    expectNear(depthsOf(*copy->SignalList[3]), {0, 0.005});
    // The original keeps its uncorrected depths; only the copy's positions were rewritten.
    expectNear(depthsOf(*qc), {0, 0.01, 0.02, 0.03});
    EXPECT_TRUE(copiedFs.SamePositionsAs(copiedQc));
    EXPECT_FALSE(copiedQc.SamePositionsAs(qc->ValueList));
    EXPECT_FALSE(copiedShorter.SamePositionsAs(copiedQc));
    for (const TField field :
         {TField::Value, TField::RealValue, TField::Time, TField::Srcvalue1, TField::Srcvalue2}) {
        for (const auto &[original, copied] :
             {std::pair{&qc->ValueList, &copiedQc}, std::pair{&shorter->ValueList, &copiedShorter}}) {
            const TSharedColumn &column = original->Column(field);
            // An empty column holds nothing to share, so the check is made only for columns that
            // hold numbers.
            EXPECT_TRUE(column.empty() || copied->Column(field).sharedWith(column)) << int(field);
        }
    }
}

TEST_F(RawShiftsDepthTest, CorrectDepthOfAnEmptySounding)
{
    // A sounding with no signals, and then one whose only samples belong to the inclination, goes
    // through without a throw and without samples appearing.
    cpt.CorrectDepth();
    addSignal(cpt, TSignalIdent::qc, {});
    addSignal(cpt, TSignalIdent::i_res, {60});
    cpt.CorrectDepth();
    EXPECT_TRUE(cpt.SignalList.front()->ValueList.empty());
}

// --- CentreMagnetoSignals -------------------------------------------------------------

TEST_F(RawShiftsDepthTest, CentringTakesTheLastNonZeroMagXReading)
{
    // MagX's last nonzero reading is at k = 2. Each axis subtracts its own value at k from samples
    // 0…k and leaves later samples alone: MagX gives 3−5, 4−5, 5−5; MagY subtracts 30; MagZ
    // subtracts −3. RealValue keeps the raw 3.
    TSignal *mx = addSignal(cpt, TSignalIdent::MagX, {3, 4, 5, 0, 0});
    TSignal *my = addSignal(cpt, TSignalIdent::MagY, {10, 20, 30, 40, 50});
    TSignal *mz = addSignal(cpt, TSignalIdent::MagZ, {-1, -2, -3, -4, -5});
    cpt.CentreMagnetoSignals();
    EXPECT_EQ(valuesOf(*mx), (Values{-2, -1, 0, 0, 0}));
    EXPECT_EQ(valuesOf(*my), (Values{-20, -10, 0, 40, 50}));
    EXPECT_EQ(valuesOf(*mz), (Values{2, 1, 0, -4, -5}));
    EXPECT_EQ(double(mx->ValueList[0].RealValue), 3);
}

TEST_F(RawShiftsDepthTest, CentringOfTheSecondSensorUsesTheSameIndex)
{
    // k comes from MagX (k = 1) and is used for the second sensor too, although MagX2 is nonzero
    // at sample 2. MagX2 loses 0, MagY2 loses 2 and MagZ2 loses 6, on samples 0 and 1 only.
    addSignal(cpt, TSignalIdent::MagX, {3, 4, 0});
    addSignal(cpt, TSignalIdent::MagY, {1, 1, 1});
    addSignal(cpt, TSignalIdent::MagZ, {1, 1, 1});
    TSignal *mx2 = addSignal(cpt, TSignalIdent::MagX2, {7, 0, 9});
    TSignal *my2 = addSignal(cpt, TSignalIdent::MagY2, {1, 2, 3});
    TSignal *mz2 = addSignal(cpt, TSignalIdent::MagZ2, {5, 6, 7});
    cpt.CentreMagnetoSignals();
    EXPECT_EQ(valuesOf(*mx2), (Values{7, 0, 9}));
    EXPECT_EQ(valuesOf(*my2), (Values{-1, 0, 3}));
    EXPECT_EQ(valuesOf(*mz2), (Values{-1, 0, 7}));
}

TEST_F(RawShiftsDepthTest, CentringNeedsThreeAxesOfTwoSamples)
{
    TSignal *mx = addSignal(cpt, TSignalIdent::MagX, {3, 4});
    addSignal(cpt, TSignalIdent::MagY, {3, 4});
    // A MagZ of one sample is too short, and no axis is changed.
    addSignal(cpt, TSignalIdent::MagZ, {3});
    cpt.CentreMagnetoSignals();
    EXPECT_EQ(valuesOf(*mx), (Values{3, 4}));
}

TEST_F(RawShiftsDepthTest, CentringWithAllZeroOrShortAxes)
{
    // Here k = 3: MagX loses 6 and MagZ loses 8 on all four samples. MagY has no sample 3 and is
    // left as it is.
    TSignal *mx = addSignal(cpt, TSignalIdent::MagX, {0, 0, 0, 6});
    TSignal *my = addSignal(cpt, TSignalIdent::MagY, {1, 2});
    TSignal *mz = addSignal(cpt, TSignalIdent::MagZ, {5, 6, 7, 8});
    cpt.CentreMagnetoSignals();
    // k = 3: MagY has no sample 3 and is left as it is.
    EXPECT_EQ(valuesOf(*mx), (Values{-6, -6, -6, 0}));
    EXPECT_EQ(valuesOf(*my), (Values{1, 2}));
    EXPECT_EQ(valuesOf(*mz), (Values{-3, -2, -1, 0}));

    TCpt zeros;
    // With MagX all zero, k falls to 0. Only sample 0 is centred, so MagY's 4 becomes 0 and its 5
    // stays.
    TSignal *zx = addSignal(zeros, TSignalIdent::MagX, {0, 0});
    TSignal *zy = addSignal(zeros, TSignalIdent::MagY, {4, 5});
    addSignal(zeros, TSignalIdent::MagZ, {0, 0});
    zeros.CentreMagnetoSignals();
    EXPECT_EQ(valuesOf(*zx), (Values{0, 0}));
    EXPECT_EQ(valuesOf(*zy), (Values{0, 5}));
}

} // namespace
