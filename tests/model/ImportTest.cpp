// The reader base: which derived signals a sounding gets from its measured ones, how
// many placeholder samples each carries, and their extension after appended data.
#include "model/import.h"

#include "model/CreateNewSignals.h"
#include "model/factors.h"
#include "support/ScriptedMainWindow.h"

#include <gtest/gtest.h>

// Kinds by name in failure messages.
static void PrintTo(TSignalIdent kind, std::ostream *os)
{
    *os << Ord(kind) << " " << TCpt::getSignalStr(kind).toStdString();
}

namespace
{

using I = TSignalIdent;

// Its import does nothing and succeeds, so CalcSignals and FillDerivedSignalsAfterCPTPast run on
// signals the tests build by hand.
class TTestImport : public TImport
{
  public:
    explicit TTestImport(TCpt *ASounding) : TImport(ASounding) {}
    bool import() override { return true; }
};

// A measured signal of `count` samples 1 cm apart, starting at 1 cm.
TSignal *addMeasured(TCpt &cpt, I kind, int count)
{
    auto signal = std::make_unique<TSignal>();
    signal->SignalIdent = kind;
    for (int i = 0; i < count; ++i) {
        const double length = (i + 1) / 100.0;
        // Value i + 1 at length (i + 1) / 100 and depth 0.5 m deeper, so sample 10 sits at 0.11 m
        // length and 0.61 m depth.
        signal->AddSignalValueGef(i + 1, length, length + 0.5);
    }
    cpt.IdentSet.set(kind);
    return cpt.AddSignal(std::move(signal));
}

// Kinds from index `first` on, past the measured signals a test added.
std::vector<I> kindsFrom(const TCpt &cpt, std::size_t first)
{
    std::vector<I> kinds;
    for (std::size_t i = first; i < cpt.SignalList.size(); ++i)
        kinds.push_back(cpt.SignalList[i]->SignalIdent);
    return kinds;
}

std::size_t countOf(const TCpt &cpt, I kind)
{
    const TSignal *signal = cpt.getSignal(kind);
    // size_t(-1) for a missing signal, so no expected count can match it.
    return signal ? signal->ValueList.size() : std::size_t(-1);
}

class ImportTest : public ::testing::Test
{
  protected:
    // Trims 8 samples with 1 cm samples: 100 measured give 92 derived.
    ImportTest() { state.ConstValues->f_shiftfscm = 8; }

    void calcSignals()
    {
        TTestImport reader(&cpt);
        reader.CalcSignals();
    }

    TScriptedMainWindow state;
    TCpt cpt;
};

TEST_F(ImportTest, ConeFrictionAndPorePressureGiveTheFullSet)
{
    addMeasured(cpt, I::qc, 100);
    addMeasured(cpt, I::fs, 100);
    addMeasured(cpt, I::u2, 100);
    calcSignals();

    const std::vector<I> expected = {
        I::Rf,    I::u0,       I::uqc,      I::Qt,     I::du,     I::qe,      I::rovztotal, I::rovzeffective,
        I::qn,    I::bq,       I::qnorm,    I::fnorm,  I::drmin,  I::drmax,   I::ic,        I::sumin,
        I::sumax, I::sumin_qt, I::sumax_qt, I::soilfr, I::soilbq, I::soilavg, I::IFA,       I::n60};
    // The derived kinds follow the three measured signals in exactly this order, and each is
    // marked in IdentSet.
    EXPECT_EQ(kindsFrom(cpt, 3), expected);
    for (std::size_t i = 3; i < cpt.SignalList.size(); ++i) {
        const TSignal &signal = *cpt.SignalList[i];
        // Qt has 92 samples, and sumin_qt and sumax_qt lose another 8 to keep 84.
        const bool fromTrimmedQt = signal.SignalIdent == I::sumin_qt || signal.SignalIdent == I::sumax_qt;
        EXPECT_EQ(signal.ValueList.size(), fromTrimmedQt ? 84u : 92u)
            << TCpt::getSignalStr(signal.SignalIdent).toStdString();
        EXPECT_TRUE(cpt.IdentSet.test(signal.SignalIdent));
    }
    // Placeholders: 1.0 in both inputs, at the reference's positions.
    const TValueRecord &sample = cpt.getSignal(I::Rf)->ValueList[10];
    EXPECT_EQ(sample.Srcvalue1, 1.0);
    EXPECT_EQ(sample.Srcvalue2, 1.0);
    EXPECT_EQ(sample.Value, 0);
    EXPECT_DOUBLE_EQ(sample.Length, 0.11);
    EXPECT_DOUBLE_EQ(sample.Depth, 0.61);
}

TEST_F(ImportTest, TrimmedSamplesRoundHalfToEvenWithTheProgramConstant)
{
    const struct {
        double shiftfscm;
        double interval;
        std::size_t rfCount;
    } cases[] = {{8, 1, 92}, {2.5, 1, 98}, {3.5, 1, 96}, {8, 2, 96}, {0, 1, 100}, {-4, 1, 100}, {8, 0, 0}};
    for (const auto &c : cases) {
        TCpt sounding;
        state.ConstValues->f_shiftfscm = c.shiftfscm;
        sounding.DepthInterval_cm = c.interval;
        // The sounding's own sleeve offset plays no part.
        sounding.factors->MeasureVar5 = 20;
        addMeasured(sounding, I::qc, 100);
        addMeasured(sounding, I::fs, 100);
        TTestImport(&sounding).CalcSignals();
        EXPECT_EQ(countOf(sounding, I::Rf), c.rfCount) << c.shiftfscm << " cm at " << c.interval << " cm";
    }
}

TEST_F(ImportTest, ConeResistanceAloneGivesOnlyTheHydrostaticPressure)
{
    addMeasured(cpt, I::qc, 100);
    calcSignals();
    // Without fs only u0 follows qc, trimmed to 92.
    EXPECT_EQ(kindsFrom(cpt, 1), std::vector<I>{I::u0});
    EXPECT_EQ(countOf(cpt, I::u0), 92u);
}

TEST_F(ImportTest, InclinationAxesWithoutConeResistance)
{
    addMeasured(cpt, I::i_x, 50);
    addMeasured(cpt, I::i_y, 50);
    calcSignals();
    // Without qc the axes still give i_res at their full 50 samples, plus a u0 trimmed to 42.
    EXPECT_EQ(kindsFrom(cpt, 2), (std::vector<I>{I::i_res, I::u0}));
    EXPECT_EQ(countOf(cpt, I::i_res), 50u);
    EXPECT_EQ(countOf(cpt, I::u0), 42u);
}

TEST_F(ImportTest, TotalFrictionGivesTotalForceAndNoResultantInclination)
{
    addMeasured(cpt, I::qc, 100);
    addMeasured(cpt, I::Qst, 100);
    addMeasured(cpt, I::i_x, 100);
    addMeasured(cpt, I::i_y, 100);
    calcSignals();
    // With Qst present no i_res is made from the axes, and Qt_a keeps all 100 samples.
    EXPECT_EQ(kindsFrom(cpt, 4), (std::vector<I>{I::Qt_a, I::u0}));
    EXPECT_EQ(countOf(cpt, I::Qt_a), 100u);
}

TEST_F(ImportTest, TotalForceGivesTotalFriction)
{
    addMeasured(cpt, I::qc, 100);
    addMeasured(cpt, I::Qt_a, 100);
    calcSignals();
    // Measured total force gives Qst, also untrimmed.
    EXPECT_EQ(kindsFrom(cpt, 2), (std::vector<I>{I::Qst, I::u0}));
    EXPECT_EQ(countOf(cpt, I::Qst), 100u);
}

TEST_F(ImportTest, ShortSoundingGetsEmptyTrimmedSignals)
{
    // With 5 samples the 8-sample trim leaves nothing. The signals exist but are empty, since a
    // missing one would give size_t(-1).
    addMeasured(cpt, I::qc, 5);
    addMeasured(cpt, I::fs, 5);
    calcSignals();
    EXPECT_EQ(countOf(cpt, I::Rf), 0u);
    EXPECT_EQ(countOf(cpt, I::u0), 0u);
    EXPECT_EQ(countOf(cpt, I::soilfr), 0u);
}

TEST_F(ImportTest, ReaderSignalsOfADerivedKind)
{
    // A reader that brought Rf itself gets no second one, but the kinds of the later
    // steps are made again.
    addMeasured(cpt, I::qc, 100);
    addMeasured(cpt, I::Rf, 100);
    addMeasured(cpt, I::u0, 100);
    calcSignals();
    // The derived part starts with a new u0 but holds no second Rf.
    const std::vector<I> expected = {I::u0,    I::rovztotal, I::rovzeffective, I::qn,    I::qnorm,
                                     I::drmin, I::drmax,     I::sumin,         I::sumax, I::IFA};
    EXPECT_EQ(kindsFrom(cpt, 3), expected);
    // Lookups find the reader's own u0.
    EXPECT_EQ(countOf(cpt, I::u0), 100u);
}

TEST_F(ImportTest, MissingReferenceMakesNothing)
{
    addMeasured(cpt, I::qc, 100);
    addMeasured(cpt, I::fs, 100);
    // The kinds stay in IdentSet when the signals are cleared.
    cpt.ClearSignalList();
    // With no signal to refer to, nothing is built and no derived kind is marked.
    calcSignals();
    EXPECT_TRUE(cpt.SignalList.empty());
    EXPECT_FALSE(cpt.IdentSet.test(I::Rf));
    EXPECT_FALSE(cpt.IdentSet.test(I::u0));
}

TEST_F(ImportTest, SampleTimeGivesTheSoundingSpeed)
{
    addMeasured(cpt, I::qc, 100);
    addMeasured(cpt, I::SampleTime, 100);
    calcSignals();
    // The sample time adds the sounding speed after u0, trimmed like the others.
    EXPECT_EQ(kindsFrom(cpt, 2), (std::vector<I>{I::u0, I::SoundingSpeed}));
    EXPECT_EQ(countOf(cpt, I::SoundingSpeed), 92u);
}

TEST_F(ImportTest, MagnetometerResultsOfOneAndTwoSensors)
{
    cpt.Magnetometer = true;
    for (I kind : {I::MagX, I::MagY, I::MagZ})
        addMeasured(cpt, kind, 30);
    calcSignals();
    // One sensor gives five results after the axes, all at the full 30 samples, and no u0.
    EXPECT_EQ(kindsFrom(cpt, 3), (std::vector<I>{I::MagResultant_B2, I::VertMagGradient, I::TotalMagGradient,
                                                 I::MagResultant_Hor_H2, I::MagResultant_Hor_H2_inc}));
    EXPECT_EQ(countOf(cpt, I::MagResultant_B2), 30u);

    TCpt twoSensors;
    twoSensors.Magnetometer = true;
    for (I kind : {I::MagX, I::MagY, I::MagZ, I::MagX2, I::MagY2, I::MagZ2})
        addMeasured(twoSensors, kind, 30);
    TTestImport(&twoSensors).CalcSignals();
    // A second sensor adds eight results after the six axes and the five one-sensor signals, hence
    // index 11. Every signal after the axes keeps 30 samples.
    EXPECT_EQ(kindsFrom(twoSensors, 11),
              (std::vector<I>{I::MagResultant_B1, I::MagX2_X1_diff, I::MagY2_Y1_diff, I::MagZ2_Z1_diff,
                              I::MagResultant_Hor_H1, I::MagResultant_Hor_H1_inc, I::MagResultant_B2_B1,
                              I::MagResultant_H2_inc_Min_MagResultant_Hor_H1_inc}));
    for (std::size_t i = 6; i < twoSensors.SignalList.size(); ++i)
        EXPECT_EQ(twoSensors.SignalList[i]->ValueList.size(), 30u);
}

TEST_F(ImportTest, MagnetometerFlagWithAMissingAxisSkipsOnlyItsSignals)
{
    cpt.Magnetometer = true;
    addMeasured(cpt, I::MagX, 30);
    addMeasured(cpt, I::MagZ, 30);
    calcSignals();
    // Without MagY the vertical gradient is left out, and the other four are still made.
    EXPECT_EQ(kindsFrom(cpt, 2), (std::vector<I>{I::MagResultant_B2, I::TotalMagGradient,
                                                 I::MagResultant_Hor_H2, I::MagResultant_Hor_H2_inc}));

    // Without the flag and without MagX nothing of the magnetometer is made.
    TCpt plain;
    addMeasured(plain, I::MagY, 30);
    addMeasured(plain, I::MagZ, 30);
    TTestImport(&plain).CalcSignals();
    EXPECT_TRUE(kindsFrom(plain, 2).empty());
}

TEST_F(ImportTest, ExtensionAfterGrowingTheConeResistance)
{
    addMeasured(cpt, I::qc, 100);
    addMeasured(cpt, I::fs, 100);
    addMeasured(cpt, I::u2, 100);
    addMeasured(cpt, I::MagX, 100);
    TTestImport reader(&cpt);
    reader.CalcSignals();
    // Extension must add no signals, and this count is checked after qc grows.
    const std::size_t signalCount = cpt.SignalList.size();

    // Appended data that arrives as new signals leaves the first qc as it was.
    addMeasured(cpt, I::qc, 150);
    // getSignal does not find this second qc, so Rf stays at 92; being last in the list, pop_back
    // removes it again.
    reader.FillDerivedSignalsAfterCPTPast();
    EXPECT_EQ(countOf(cpt, I::Rf), 92u);
    cpt.SignalList.pop_back();

    TSignal *qc = cpt.getSignal(I::qc);
    // qc grows from 100 to 150 samples, at 1.01 to 1.50 m.
    for (int i = 100; i < 150; ++i)
        qc->AddSignalValueGef(i + 1, (i + 1) / 100.0, (i + 1) / 100.0);
    reader.FillDerivedSignalsAfterCPTPast();
    EXPECT_EQ(cpt.SignalList.size(), signalCount);
    // These grow to 150 − 8 = 142, while sumin_qt and sumax_qt stay at 84 and the magnetometer
    // result at 100.
    for (I kind :
         {I::Rf,    I::u0,     I::uqc,    I::Qt,      I::du,    I::qe,    I::rovztotal, I::rovzeffective,
          I::qn,    I::bq,     I::qnorm,  I::fnorm,   I::drmin, I::drmax, I::ic,        I::sumin,
          I::sumax, I::soilfr, I::soilbq, I::soilavg, I::IFA,   I::n60})
        EXPECT_EQ(countOf(cpt, kind), 142u) << TCpt::getSignalStr(kind).toStdString();
    EXPECT_EQ(countOf(cpt, I::sumin_qt), 84u);
    EXPECT_EQ(countOf(cpt, I::sumax_qt), 84u);
    EXPECT_EQ(countOf(cpt, I::MagResultant_B2), 100u);
    // The new placeholders again have 1.0 inputs at qc's positions, so sample 120 sits at 1.21 m.
    const TValueRecord &added = cpt.getSignal(I::Rf)->ValueList[120];
    EXPECT_EQ(added.Srcvalue1, 1.0);
    EXPECT_DOUBLE_EQ(added.Length, 1.21);

    // Running it again adds nothing.
    reader.FillDerivedSignalsAfterCPTPast();
    EXPECT_EQ(countOf(cpt, I::Rf), 142u);
}

TEST_F(ImportTest, ExtensionOfTheTotalForceKeepsEverySample)
{
    // Qt_a, made from Qst, grows with qc to all 30 samples, while u0 keeps its 8-sample trim at
    // 22.
    addMeasured(cpt, I::qc, 20);
    addMeasured(cpt, I::Qst, 20);
    TTestImport reader(&cpt);
    reader.CalcSignals();
    TSignal *qc = cpt.getSignal(I::qc);
    for (int i = 20; i < 30; ++i)
        qc->AddSignalValueGef(1, (i + 1) / 100.0, (i + 1) / 100.0);
    reader.FillDerivedSignalsAfterCPTPast();
    EXPECT_EQ(countOf(cpt, I::Qt_a), 30u);
    EXPECT_EQ(countOf(cpt, I::u0), 22u);
}

} // namespace
