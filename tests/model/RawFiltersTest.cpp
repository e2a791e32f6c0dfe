// Spike filter, moving average and the filter switches of the program constants.
#include "model/ConstValues.h"
#include "model/sounding.h"
#include "support/ScriptedMainWindow.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using Values = std::vector<double>;

// Samples sit at depth i/100. Value and RealValue are both overwritten with the raw number, so the
// filters start from known values whatever AddSignalValue computes.
std::unique_ptr<TSignal> makeSignal(TSignalIdent ident, const Values &values)
{
    auto signal = std::make_unique<TSignal>();
    signal->SignalIdent = ident;
    for (std::size_t i = 0; i < values.size(); ++i) {
        signal->AddSignalValue(values[i], 0, i / 100.0, i / 100.0);
        signal->ValueList.back().Value = values[i];
        signal->ValueList.back().RealValue = values[i];
    }
    return signal;
}

// The kind also goes into IdentSet, because TCpt::Filter leaves kinds outside the set alone. The
// returned pointer belongs to the sounding.
TSignal *addSignal(TCpt &cpt, TSignalIdent ident, const Values &values)
{
    cpt.IdentSet.set(ident);
    return cpt.AddSignal(makeSignal(ident, values));
}

// Collects only the filtered Value; RealValue is checked on its own.
Values valuesOf(const TSignal &signal)
{
    Values result;
    for (const TValueRecord &sample : signal.ValueList)
        result.push_back(sample.Value);
    return result;
}

// One pass replaces a centre sample that stands above or below both sides, with two samples on
// each side, e.g. 5, 5, 9, 5, 5 becomes all 5. qc, Qt_a, Qst, fs and i_res lose peaks and valleys,
// the pore pressures only valleys, and other kinds nothing.
TEST(RawFiltersTest, SpikeFilterOnePass)
{
    using enum TSignalIdent;
    struct Case {
        TSignalIdent ident;
        Values in;
        Values out;
    };
    const Case cases[] = {
        {qc, {5, 5, 9, 5, 5}, {5, 5, 5, 5, 5}},
        {qc, {5, 5, 1, 5, 5}, {5, 5, 5, 5, 5}},
        {Qt_a, {5, 5, 9, 5, 5}, {5, 5, 5, 5, 5}},
        {Qst, {5, 5, 1, 5, 5}, {5, 5, 5, 5, 5}},
        {fs, {5, 5, 9, 5, 5}, {5, 5, 5, 5, 5}},
        {i_res, {5, 5, 9, 5, 5}, {5, 5, 5, 5, 5}},
        // Pore pressures lose valleys only.
        {u2, {5, 5, 9, 5, 5}, {5, 5, 9, 5, 5}},
        {u2, {5, 5, 1, 5, 5}, {5, 5, 5, 5, 5}},
        {u1, {5, 5, 1, 5, 5}, {5, 5, 5, 5, 5}},
        {u3, {5, 5, 1, 5, 5}, {5, 5, 5, 5, 5}},
        // Other kinds keep their spikes.
        {i_x, {5, 5, 9, 5, 5}, {5, 5, 9, 5, 5}},
        {i_y, {5, 5, 1, 5, 5}, {5, 5, 1, 5, 5}},
        {Rf, {5, 5, 9, 5, 5}, {5, 5, 9, 5, 5}},
        // The two samples at each end are never changed.
        {qc, {9, 1, 5, 1, 9}, {9, 1, 5, 1, 9}},
        {qc, {1, 5, 5, 5, 9}, {1, 5, 5, 5, 9}},
        // Fewer than five samples.
        {qc, {5, 5, 9, 5}, {5, 5, 9, 5}},
        // Equal values stay equal.
        {fs, {3, 3, 3, 3, 3, 3}, {3, 3, 3, 3, 3, 3}},
        // In place: a filtered sample is the neighbour of the next centre
        // (0, 0, 10 -> 0; then 0 between 0, 0, 10, 0 -> 5; then 10 -> 2.5).
        {qc, {0, 0, 10, 0, 10, 0, 0}, {0, 0, 0, 5, 2.5, 0, 0}},
    };
    for (const Case &c : cases) {
        auto signal = makeSignal(c.ident, c.in);
        signal->Filter(1);
        EXPECT_EQ(valuesOf(*signal), c.out)
            << TCpt::getSignalStr(c.ident).toStdString() << " " << c.in.size();
        // The computed value stays for Reset.
        EXPECT_EQ(double(signal->ValueList[2].RealValue), c.in[2]);
    }
}

// Filter(n) gives the same result as n single passes, and Filter(0) does nothing.
TEST(RawFiltersTest, SpikeFilterRepeatsPerPass)
{
    auto once = makeSignal(TSignalIdent::qc, {0, 0, 10, 0, 10, 0, 0});
    auto twice = makeSignal(TSignalIdent::qc, {0, 0, 10, 0, 10, 0, 0});
    auto never = makeSignal(TSignalIdent::qc, {0, 0, 10, 0, 10, 0, 0});
    once->Filter(1);
    once->Filter(1);
    twice->Filter(2);
    never->Filter(0);
    EXPECT_EQ(valuesOf(*twice), valuesOf(*once));
    EXPECT_EQ(valuesOf(*never), (Values{0, 0, 10, 0, 10, 0, 0}));
}

// Trailing mean of each sample and up to n-1 earlier ones: sample 1 is (1+2)/2 = 1.5 and sample 3
// is (2+3+4)/3 = 3.
TEST(RawFiltersTest, MovingAverageTrails)
{
    auto signal = makeSignal(TSignalIdent::i_res, {1, 2, 3, 4});
    signal->FilterMAVG(3);
    EXPECT_EQ(valuesOf(*signal), (Values{1, 1.5, 2, 3}));
    EXPECT_EQ(double(signal->ValueList[3].RealValue), 4);

    // A second run starts afresh although the history holds the first run's values.
    signal->FilterMAVG(2);
    // Averaged over 2 from the first run's output: (1+1.5)/2 = 1.25 and (2+3)/2 = 2.5.
    EXPECT_EQ(valuesOf(*signal), (Values{1, 1.25, 1.75, 2.5}));
}

// Only i_res, i_x, i_y and the magnetometer axes MagX to MagZ2 are averaged; other kinds,
// including the difference kind MagX2_X1_diff, keep their values.
TEST(RawFiltersTest, MovingAverageOnlyForInclinationAndMagnetometer)
{
    using enum TSignalIdent;
    for (TSignalIdent ident : {i_res, i_x, i_y, MagX, MagY, MagZ, MagX2, MagY2, MagZ2}) {
        auto signal = makeSignal(ident, {2, 4});
        signal->FilterMAVG(2);
        EXPECT_EQ(valuesOf(*signal), (Values{2, 3})) << TCpt::getSignalStr(ident).toStdString();
    }
    for (TSignalIdent ident : {qc, fs, u2, Ec_GeoPoint, MagX2_X1_diff}) {
        auto signal = makeSignal(ident, {2, 4});
        signal->FilterMAVG(2);
        EXPECT_EQ(valuesOf(*signal), (Values{2, 4})) << TCpt::getSignalStr(ident).toStdString();
    }
}

TEST(RawFiltersTest, MovingAverageWindowIsClampedToTheHistory)
{
    Values ramp;
    for (int i = 0; i < 300; ++i)
        ramp.push_back(i);
    auto signal = makeSignal(TSignalIdent::MagX, ramp);
    signal->FilterMAVG(1000);
    // Sample 299: the mean of the 256 samples 44 .. 299.
    EXPECT_DOUBLE_EQ(signal->ValueList[299].Value, (44 + 299) / 2.0);
    // Early samples average all that exist so far: sample 9 is the mean of 0 to 9, which is 4.5.
    EXPECT_DOUBLE_EQ(signal->ValueList[9].Value, 4.5);
}

// A zero or negative window leaves the values unchanged.
TEST(RawFiltersTest, MovingAverageWithoutWindowChangesNothing)
{
    auto signal = makeSignal(TSignalIdent::i_res, {1, 2, 3});
    signal->FilterMAVG(0);
    signal->FilterMAVG(-3);
    EXPECT_EQ(valuesOf(*signal), (Values{1, 2, 3}));
}

// --- TCpt::Filter ---------------------------------------------------------------------

class SoundingFilterTest : public ::testing::Test
{
  protected:
    // The flags live in the constants of the scripted window that MainWindow points to, which
    // TCpt::Filter reads.
    SoundingFilterTest()
    {
        // Every switch off; each test turns on what it needs.
        TConstValues &c = constants();
        c.f_filterqc = c.f_filterfs = c.f_filteru = c.f_filterqstqt = false;
        c.f_filter_ires = c.f_filter_ires_MAVG = c.f_filter_magneto_MAVG = false;
    }
    TConstValues &constants() { return *state.ConstValues; }

    // Declared before cpt, so it is built first and destroyed last.
    TScriptedMainWindow state;
    TCpt cpt;
    const Values spike{5, 5, 9, 5, 5};
    const Values valley{5, 5, 1, 5, 5};
    const Values flat{5, 5, 5, 5, 5};
};

TEST_F(SoundingFilterTest, PoreSwitchFiltersU2Only)
{
    TSignal *u1 = addSignal(cpt, TSignalIdent::u1, valley);
    constants().f_filteru = true;
    // Only u1 exists here, and f_filteru does not cover it, so its valley stays even though Filter
    // on the signal itself would remove it.
    cpt.Filter(1);
    EXPECT_EQ(valuesOf(*u1), valley);

    TSignal *u2 = addSignal(cpt, TSignalIdent::u2, valley);
    TSignal *u3 = addSignal(cpt, TSignalIdent::u3, valley);
    cpt.Filter(1);
    // Only u2 is despiked; u1 and u3 keep their valleys.
    EXPECT_EQ(valuesOf(*u2), flat);
    EXPECT_EQ(valuesOf(*u1), valley);
    EXPECT_EQ(valuesOf(*u3), valley);
}

// Each flag on its own despikes just its kinds; f_filterqstqt covers both Qst and Qt_a. The member
// pointer picks the flag for each case.
TEST_F(SoundingFilterTest, EachSwitchFiltersItsKinds)
{
    using enum TSignalIdent;
    struct Case {
        bool TConstValues::*flag;
        std::vector<TSignalIdent> filtered;
    };
    const Case cases[] = {
        {&TConstValues::f_filterqc, {qc}},
        {&TConstValues::f_filterfs, {fs}},
        {&TConstValues::f_filterqstqt, {Qst, Qt_a}},
        {&TConstValues::f_filter_ires, {i_res}},
    };
    for (const Case &c : cases) {
        TCpt sounding;
        for (TSignalIdent ident : {qc, fs, Qst, Qt_a, i_res})
            addSignal(sounding, ident, spike);
        constants().*c.flag = true;
        sounding.Filter(1);
        // Switched off again so that the next case starts with every flag off.
        constants().*c.flag = false;
        for (const auto &signal : sounding.SignalList) {
            const bool expected =
                std::find(c.filtered.begin(), c.filtered.end(), signal->SignalIdent) != c.filtered.end();
            EXPECT_EQ(valuesOf(*signal), expected ? flat : spike)
                << TCpt::getSignalStr(signal->SignalIdent).toStdString();
        }
    }
}

TEST_F(SoundingFilterTest, KindsMissingFromIdentSetAreNotFiltered)
{
    // qc is added without its IdentSet bit, so Filter must skip it.
    TSignal *qc = cpt.AddSignal(makeSignal(TSignalIdent::qc, spike));
    // A kind in the set whose signal has gone must not be touched either.
    cpt.IdentSet.set(TSignalIdent::fs);
    constants().f_filterqc = constants().f_filterfs = true;
    cpt.Filter(1);
    EXPECT_EQ(valuesOf(*qc), spike);
}

TEST_F(SoundingFilterTest, InclinationIsDespikedThenAveraged)
{
    TSignal *ires = addSignal(cpt, TSignalIdent::i_res, {5, 5, 9, 5, 5});
    TSignal *ix = addSignal(cpt, TSignalIdent::i_x, {5, 5, 9, 5, 5});
    constants().f_filter_ires = true;
    constants().f_filter_ires_MAVG = true;
    // f_filter_ires despikes i_res only, while f_filter_ires_MAVG averages i_res and i_x over the
    // pass count.
    cpt.Filter(2);
    // Despiked to all 5, then averaged over 2: still 5.
    EXPECT_EQ(valuesOf(*ires), flat);
    // i_x keeps its spike but is averaged.
    EXPECT_EQ(valuesOf(*ix), (Values{5, 5, 7, 7, 5}));
}

// Magnetometer averaging runs only when a MagX signal exists, and then it covers the other axes
// too.
TEST_F(SoundingFilterTest, MagnetometerAveragedOnlyWithMagX)
{
    TSignal *my = addSignal(cpt, TSignalIdent::MagY, {2, 4});
    constants().f_filter_magneto_MAVG = true;
    cpt.Filter(2);
    EXPECT_EQ(valuesOf(*my), (Values{2, 4}));

    TSignal *mx = addSignal(cpt, TSignalIdent::MagX, {2, 4});
    TSignal *mz2 = addSignal(cpt, TSignalIdent::MagZ2, {6, 8});
    cpt.Filter(2);
    // Window 2: (2+4)/2 = 3 and (6+8)/2 = 7.
    EXPECT_EQ(valuesOf(*mx), (Values{2, 3}));
    EXPECT_EQ(valuesOf(*my), (Values{2, 3}));
    EXPECT_EQ(valuesOf(*mz2), (Values{6, 7}));
}

// With every flag off, even Filter(3) leaves spikes in place and does not average the
// magnetometer.
TEST_F(SoundingFilterTest, NothingSwitchedOnChangesNothing)
{
    TSignal *qc = addSignal(cpt, TSignalIdent::qc, spike);
    TSignal *mx = addSignal(cpt, TSignalIdent::MagX, spike);
    cpt.Filter(3);
    EXPECT_EQ(valuesOf(*qc), spike);
    EXPECT_EQ(valuesOf(*mx), spike);
}

} // namespace
