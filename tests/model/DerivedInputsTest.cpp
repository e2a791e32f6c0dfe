// The sounding window asks for the derived signals at every redraw: they are computed
// again when something they read has changed since the last computation, and only then.
#include "model/DerivedInputs.h"
#include "model/ConstValues.h"
#include "model/CreateNewSignals.h"
#include "model/factors.h"

#include "support/ScriptedMainWindow.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace
{

using I = TSignalIdent;

// Builds a measured signal with sample i at 0.5 × (i + 1) m in both length and depth, so five
// values lie at 0.5, 1.0, … 2.5 m. It marks the kind in IdentSet before handing the signal to the
// sounding and returns the pointer AddSignal gives back.
TSignal *AddMeasured(TCpt &cpt, I kind, const std::vector<double> &values)
{
    auto signal = std::make_unique<TSignal>();
    signal->SignalIdent = kind;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double length = 0.5 * double(i + 1);
        signal->AddSignalValueGef(values[i], length, length);
    }
    cpt.IdentSet.set(kind);
    return cpt.AddSignal(std::move(signal));
}

// Lets the factory create a derived signal in the sounding and gives it one placeholder per sample
// of `along`. Each placeholder has 1.0 in both inputs and `along`'s length and depth.
TSignal *AddDerived(TCpt &cpt, TSignal *(*factory)(TCpt &), const TSignal &along)
{
    TSignal *signal = factory(cpt);
    for (const TValueRecord &sample : along.ValueList)
        signal->AddSignalValue(1.0, 1.0, sample.Length, sample.Depth);
    return signal;
}

// qc, fs, u2 and sample times with derived signals that read the water level, the
// sampling interval, the constants, the measurement variables and the moving average.
struct TSounding {
    TSounding()
    {
        // The water level and the interval are inputs the derived signals read, and 50 cm matches
        // the 0.5 m spacing AddMeasured uses. With the level at -1, the test expects u0 at the
        // third sample (1.5 m) to be 0.005.
        cpt.Waterlevel = -1;
        cpt.DepthInterval_cm = 50;
        qc = AddMeasured(cpt, I::qc, {5, 6, 7, 8, 9});
        AddMeasured(cpt, I::fs, {0.05, 0.06, 0.07, 0.08, 0.09});
        AddMeasured(cpt, I::u2, {0.1, 0.1, 0.2, 0.2, 0.3});
        const TSignal *time = AddMeasured(cpt, I::SampleTime, {0, 0.5, 1.0, 1.5, 2.0});
        // Four factories are laid along qc and the sounding speed along the sample times, so the
        // CreateSoundingSpeed signal comes last in `derived` and `derived.back()` picks it out.
        for (auto factory : {createRF, createQT, createU0, createRovztotal})
            derived.push_back(AddDerived(cpt, factory, *qc));
        derived.push_back(AddDerived(cpt, CreateSoundingSpeed, *time));
    }

    // The versions of the derived signals' samples: a computation writes them all.
    std::vector<std::uint64_t> DerivedVersions() const
    {
        // One version per derived signal, in the order of `derived`; two unequal vectors mean some
        // signal's samples were rewritten in between.
        std::vector<std::uint64_t> versions;
        for (const TSignal *signal : derived)
            versions.push_back(signal->ValueList.ContentVersion());
        return versions;
    }

    // Compares computations by result rather than by version.
    std::vector<std::vector<double>> DerivedValues() const
    {
        std::vector<std::vector<double>> values;
        for (const TSignal *signal : derived) {
            values.emplace_back();
            for (const TValueRecord &sample : signal->ValueList)
                values.back().push_back(sample.Value);
        }
        return values;
    }

    TCpt cpt;
    TSignal *qc = nullptr;
    std::vector<TSignal *> derived;
};

class CalculateDerivedWhenChangedTest : public ::testing::Test
{
  protected:
    // Program-wide state with the constants and options the lambdas change; as a fixture member it
    // exists before any TSounding is built in a test body.
    TScriptedMainWindow state;
};

TEST_F(CalculateDerivedWhenChangedTest, ComputesTheFirstTimeAndThenOnlyAfterAChange)
{
    TSounding sounding;
    TCpt &cpt = sounding.cpt;
    cpt.CalculateDerivedWhenChanged();
    EXPECT_DOUBLE_EQ(cpt.getSignal(I::u0)->ValueList[2].Value, 0.005);
    // Snapshot after the first computation; equal versions after the next two calls mean neither
    // of them rewrote a sample.
    const std::vector<std::uint64_t> computed = sounding.DerivedVersions();
    cpt.CalculateDerivedWhenChanged();
    cpt.CalculateDerivedWhenChanged();
    EXPECT_EQ(sounding.DerivedVersions(), computed);
    // The water table 1 m lower.
    cpt.Waterlevel = -2;
    cpt.CalculateDerivedWhenChanged();
    // At -2 the third sample (1.5 m) gets 0, and the fifth (2.5 m) gets the 0.005 the third had
    // before.
    EXPECT_DOUBLE_EQ(cpt.getSignal(I::u0)->ValueList[2].Value, 0);
    EXPECT_DOUBLE_EQ(cpt.getSignal(I::u0)->ValueList[4].Value, 0.005);
}

// Each thing the formulas read, changed after a computation, makes the next call
// compute again: a whole computation, which one more would not change.
TEST_F(CalculateDerivedWhenChangedTest, EveryInputChangedComputesAgain)
{
    using TChange = std::function<void(TSounding &)>;
    const std::vector<std::pair<const char *, TChange>> changes = {
        {"a sample of an input", [](TSounding &s) { s.qc->ValueList[1].Value = 16; }},
        {"a sample removed", [](TSounding &s) { s.qc->ValueList.erase(s.qc->ValueList.end() - 1); }},
        {"the water level", [](TSounding &s) { s.cpt.Waterlevel = -0.5; }},
        {"the sampling interval", [](TSounding &s) { s.cpt.DepthInterval_cm = 20; }},
        {"a formula constant", [this](TSounding &) { state.ConstValues->f_gammadry06 += 1; }},
        {"the moving average",
         [this](TSounding &) {
             // Toggled rather than set, so this is a change whatever the option's current state;
             // the Qt bit entry below is toggled for the same reason.
             state.SetOptionChecked(TMainOption::MovingAverage,
                                    !state.OptionChecked(TMainOption::MovingAverage));
         }},
        {"the net area ratio", [](TSounding &s) { s.cpt.factors->MeasureVar3 = 0.5; }},
        {"the cone-to-sleeve distance", [](TSounding &s) { s.cpt.factors->MeasureVar5 = 20; }},
        {"the sleeve area", [](TSounding &s) { s.cpt.ConeInformation->Channel2Cal().Area += 1; }},
        {"a kind", [](TSounding &s) { s.cpt.IdentSet.set(I::Qt, !s.cpt.IdentSet.test(I::Qt)); }},
        {"a signal's method", [](TSounding &s) { s.derived.back()->CalcMethod = calcm1; }},
        {"a signal added",
         [](TSounding &s) {
             AddMeasured(s.cpt, I::Temperature, {1, 2});
         }},
    };
    // A fresh TSounding per case keeps the changes from adding up. The unconditional
    // CalculateDerived gives every case the same computed baseline.
    for (const auto &[name, change] : changes) {
        SCOPED_TRACE(name);
        TSounding sounding;
        sounding.cpt.CalculateDerived();
        const std::vector<std::uint64_t> computed = sounding.DerivedVersions();
        change(sounding);
        sounding.cpt.CalculateDerivedWhenChanged();
        EXPECT_NE(sounding.DerivedVersions(), computed);
        const std::vector<std::vector<double>> values = sounding.DerivedValues();
        // A forced computation yielding the same values shows the conditional call had done a
        // whole computation.
        sounding.cpt.CalculateDerived();
        EXPECT_EQ(sounding.DerivedValues(), values);
    }
}

} // namespace
