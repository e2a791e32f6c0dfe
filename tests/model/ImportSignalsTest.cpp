// Measured signals of a zero-one sounding from its cone: the set table, the templates,
// and the full-scale and temperature questions asked through the program-wide state.
#include "model/ImportSignals.h"
#include "model/sounding.h"
#include "support/ScriptedMainWindow.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using enum TSignalIdent;
using Kinds = std::vector<TSignalIdent>;

// Kinds in list order, so the expectations also check the order in which the import builds the
// signals.
Kinds kindsOf(const TCpt &cpt)
{
    Kinds result;
    for (const auto &signal : cpt.SignalList)
        result.push_back(signal->SignalIdent);
    return result;
}

// Kinds as ordinal numbers, for failure messages.
std::string names(const Kinds &kinds)
{
    std::string result;
    for (TSignalIdent kind : kinds)
        result += std::to_string(Ord(kind)) + " ";
    return result;
}

class ImportSignalsTest : public ::testing::Test
{
  protected:
    // Channels 1 to 5 get ranges 101 to 105, so a signal's MaxValue shows which channel's range it
    // took.
    ImportSignalsTest()
    {
        // Distinct ranges per channel show where each MaxValue comes from.
        TConeInfoObject &cone = *cpt.ConeInformation;
        cone.Channel1Cal().MaxValue = 101;
        cone.Channel2Cal().MaxValue = 102;
        cone.Channel3Cal().MaxValue = 103;
        cone.Channel4Cal().MaxValue = 104;
        cone.Channel5Cal().MaxValue = 105;
    }

    // Sets the cone's signal set and rebuilds the signal list from the cone. Tests call it
    // repeatedly on one sounding, each call replacing the previous list.
    void fill(TZQMConeSignals set, TPlotType plotType = DutchPlot)
    {
        cpt.ConeInformation->SetConeSignals(set);
        FillSignalListFromConeInfo(cpt, plotType);
    }

    TScriptedMainWindow state;
    TCpt cpt;
};

TEST_F(ImportSignalsTest, SetTable)
{
    using S = TZQMConeSignals;
    struct Case {
        S set;
        Kinds kinds;
    };
    // The ordered kinds each set gives. The sets with an empty list build no measured signals, and
    // reusing one sounding across cases relies on each fill replacing the list rather than adding
    // to it.
    const Case cases[] = {
        {S::C, {qc, SampleTime}},
        {S::CT_C, {qc, Qst, SampleTime}},
        {S::CT_D, {qc, Qt_a}},
        {S::CT_A, {qc_a, Qt_a, SampleTime}},
        {S::CF, {qc, fs, SampleTime}},
        {S::CFT_D, {qc, Qt_a, fs}},
        {S::CFIT, {qc, fs, i_res, SampleTime, Temperature}},
        {S::CFI, {qc, fs, i_res, SampleTime}},
        {S::CFIP, {qc, fs, i_res, u2, SampleTime}},
        {S::CFIPT, {qc, fs, i_res, u2, SampleTime, Temperature}},
        {S::CFP, {qc, fs, u2, SampleTime}},
        {S::CFIIP, {qc, fs, i_x, i_y, u2, SampleTime}},
        {S::CFIIPT, {qc, fs, i_x, i_y, u2, SampleTime, Temperature}},
        {S::CFII, {qc, fs, i_x, i_y, SampleTime}},
        {S::CFIPF, {qc, fs, i_res, u2, SampleTime, Qt_a}},
        {S::CFIIPTF, {qc, fs, i_x, i_y, u2, SampleTime, Temperature, Qt_a}},
        {S::CFIIT, {qc, fs, i_x, i_y, SampleTime, Temperature}},
        {S::NoSignals, {}},
        {S::P, {}},
        {S::CFTemp, {}},
        {S::CI, {}},
        {S::CFIPE, {}},
        {S::CFIPS, {}},
        {S::CP, {}},
        {S::FF, {}},
        {S::CFIE, {}},
        {S::CFIIPF, {}},
    };
    for (const Case &c : cases) {
        fill(c.set);
        // On failure, prints the set's number and the kinds actually built.
        EXPECT_EQ(kindsOf(cpt), c.kinds) << static_cast<int>(c.set) << ": " << names(kindsOf(cpt));
    }
}

TEST_F(ImportSignalsTest, SubtractionConeWithPoreAndInclination)
{
    // Rf and MagZ2 are set beforehand to show that filling adds kinds to IdentSet while leaving
    // existing ones set.
    cpt.ConeInformation->SetConeType(ctSubtraction);
    cpt.IdentSet.set(Rf).set(MagZ2);
    fill(TZQMConeSignals::CFIP);

    ASSERT_EQ(kindsOf(cpt), (Kinds{qc, fs, i_res, u2, SampleTime}));
    // Per signal in list order: fs gets calcm2 on this cone, i_res comes from channel 4 and u2
    // from channel 3, and each MaxValue follows its channel's range. The sample time, with source
    // timepos, takes channel 1's 101.
    const TCalcMethod methods[] = {calcm1, calcm2, calcm3, calcm9, calcm39};
    const TSignalSource sources[] = {ch1, ch2, ch4, ch3, timepos};
    const double ranges[] = {101, 102, 104, 103, 101};
    const TFormatId formats[] = {fi4_3, fi4_4, fi4_1, fi4_3, fi4_3};
    const std::uint32_t colours[] = {0x0000FF, 0xFF0000, 0xFF00FF, 0x008000, 0xFF0000};
    for (std::size_t i = 0; i < cpt.SignalList.size(); ++i) {
        const TSignal &signal = *cpt.SignalList[i];
        EXPECT_TRUE(signal.StoreInFile) << i;
        EXPECT_EQ(signal.CalcMethod, methods[i]) << i;
        EXPECT_EQ(signal.SignalSource, sources[i]) << i;
        EXPECT_EQ(signal.MaxValue, ranges[i]) << i;
        EXPECT_EQ(signal.FormatId, formats[i]) << i;
        EXPECT_EQ(signal.Color, colours[i]) << i;
        EXPECT_TRUE(signal.ValueList.empty()) << i;
        EXPECT_TRUE(cpt.IdentSet.test(signal.SignalIdent)) << i;
    }
    // Earlier kinds stay in the set.
    EXPECT_TRUE(cpt.IdentSet.test(Rf));
    EXPECT_TRUE(cpt.IdentSet.test(MagZ2));

    const TSignal &qc = *cpt.SignalList[0];
    EXPECT_EQ(qc.SignalUnitStr, "Cone resistance (qc) in MPa");
    EXPECT_EQ(qc.ShortSignalUnitStr, "qc in MPa");
    // No trailing blank, unlike the derived inclination.
    EXPECT_EQ(cpt.SignalList[2]->SignalUnitStr, QStringLiteral("Inclination in ° (I)"));
    EXPECT_EQ(cpt.SignalList[2]->ShortSignalUnitStr, QStringLiteral("I in °"));
    EXPECT_EQ(cpt.SignalList[3]->SignalUnitStr, "Dynamic pore pressure (u) in MPa");
    EXPECT_EQ(cpt.SignalList[4]->SignalUnitStr, "Sample time in s (vs)");
    EXPECT_EQ(cpt.SignalList[4]->ShortSignalUnitStr, "vs in s");
    // For this set neither the temperature nor the full-scale question is asked.
    EXPECT_EQ(state.TemperatureSensorAsked, 0);
    EXPECT_EQ(state.MagnetoFullScaleAsked, 0);
}

TEST_F(ImportSignalsTest, FrictionMethodFollowsTheConeButSubtractionSetAlwaysSubtracts)
{
    // On a compression cone CF reads the friction with calcm1, but CFT_D gives calcm2 regardless
    // of the cone type.
    cpt.ConeInformation->SetConeType(ctCompression);
    fill(TZQMConeSignals::CF);
    EXPECT_EQ(cpt.getSignal(fs)->CalcMethod, calcm1);
    fill(TZQMConeSignals::CFT_D);
    EXPECT_EQ(cpt.getSignal(fs)->CalcMethod, calcm2);
}

TEST_F(ImportSignalsTest, TotalForceSourceAndRangeBySet)
{
    struct Case {
        TZQMConeSignals set;
        TSignalSource source;
        double range;
    };
    // Total force sits on channel 2 with its 102 for the three T sets and on channel 5 for CFIPF.
    // For CFIIPTF it sits on channel 7 but still takes channel 5's 105.
    const Case cases[] = {
        {TZQMConeSignals::CT_D, ch2, 102},    {TZQMConeSignals::CT_A, ch2, 102},
        {TZQMConeSignals::CFT_D, ch2, 102},   {TZQMConeSignals::CFIPF, ch5, 105},
        {TZQMConeSignals::CFIIPTF, ch7, 105},
    };
    for (const Case &c : cases) {
        fill(c.set);
        const TSignal &qt = *cpt.getSignal(Qt_a);
        EXPECT_EQ(qt.SignalSource, c.source) << static_cast<int>(c.set);
        EXPECT_EQ(qt.MaxValue, c.range) << static_cast<int>(c.set);
        EXPECT_EQ(qt.CalcMethod, calcm1);
        EXPECT_EQ(qt.Color, 0x008000u);
        EXPECT_EQ(qt.SignalUnitStr, "Total force (Qt) in kN");
    }
    // Cone resistance on channel 2 takes that channel's range.
    fill(TZQMConeSignals::CT_D);
    EXPECT_EQ(cpt.getSignal(qc)->SignalSource, ch2);
    EXPECT_EQ(cpt.getSignal(qc)->MaxValue, 102);
    fill(TZQMConeSignals::CT_A);
    EXPECT_EQ(cpt.getSignal(qc_a)->SignalSource, ch1);
    EXPECT_EQ(cpt.getSignal(qc_a)->MaxValue, 101);
}

TEST_F(ImportSignalsTest, TwoAxisInclinationWithTemperatureAndTotalForce)
{
    // Eight signals, with both inclination axes on channels 4 and 5, a temperature, and the total
    // force last.
    fill(TZQMConeSignals::CFIIPTF);
    ASSERT_EQ(cpt.SignalList.size(), 8u);
    const TSignal &ix = *cpt.getSignal(i_x);
    const TSignal &iy = *cpt.getSignal(i_y);
    EXPECT_EQ(ix.SignalSource, ch4);
    EXPECT_EQ(ix.CalcMethod, calcm6);
    EXPECT_EQ(iy.SignalSource, ch5);
    EXPECT_EQ(iy.CalcMethod, calcm7);
    // Y takes its range from channel 4 all the same.
    EXPECT_EQ(iy.MaxValue, 104);
    // Magenta in this set; refilled with CFIIP below, both axes get colour 0.
    EXPECT_EQ(ix.Color, 0xFF00FFu);
    EXPECT_EQ(iy.Color, 0xFF00FFu);
    EXPECT_EQ(iy.SignalUnitStr, QStringLiteral("Inclination y [°] (I(y))"));
    EXPECT_EQ(iy.ShortSignalUnitStr, QStringLiteral("I(y) in °"));

    const TSignal &qt = *cpt.SignalList[7];
    EXPECT_EQ(qt.SignalIdent, Qt_a);
    EXPECT_EQ(qt.SignalSource, ch7);
    EXPECT_EQ(qt.MaxValue, 105);

    const TSignal &temperature = *cpt.getSignal(Temperature);
    EXPECT_EQ(temperature.CalcMethod, Calcm2000);
    // The temperature takes channel 3's range and follows one question to the scripted sensor
    // prompt.
    EXPECT_EQ(temperature.MaxValue, 103);
    EXPECT_EQ(temperature.ShortSignalUnitStr, QStringLiteral("t (°C)"));
    EXPECT_EQ(state.TemperatureSensorAsked, 1);

    fill(TZQMConeSignals::CFIIP);
    EXPECT_EQ(cpt.getSignal(i_x)->Color, 0u);
    EXPECT_EQ(cpt.getSignal(i_y)->Color, 0u);
}

TEST_F(ImportSignalsTest, TemperatureSensorChoice)
{
    // Unanswered, the question keeps its preset: the second item.
    fill(TZQMConeSignals::CFIT);
    // With no queued answer the type is TTemp_ADA1, read from channel 6, and this fill counts as
    // the first question.
    EXPECT_EQ(cpt.TempSensorType, TTemp_ADA1);
    EXPECT_EQ(cpt.getSignal(Temperature)->SignalSource, ch6);

    // Item 0 with "use for all" in the third field: the second question turns this sounding's ADA3
    // into TTemp_GP, read from channel 5.
    state.TemperatureSensorAnswers.push_back({0, false, true});
    TCpt first;
    first.ConeInformation->SetConeSignals(TZQMConeSignals::CFIPT);
    first.TempSensorType = TTemp_ADA3;
    FillSignalListFromConeInfo(first, DutchPlot);
    EXPECT_EQ(first.TempSensorType, TTemp_GP);
    EXPECT_EQ(first.getSignal(Temperature)->SignalSource, ch5);
    EXPECT_EQ(state.TemperatureSensorAsked, 2);

    // "Use for all": the next sounding is not asked and gets the same.
    TCpt second;
    // The remembered GP overrides this sounding's ADA2 without a third question.
    second.ConeInformation->SetConeSignals(TZQMConeSignals::CFIIT);
    second.TempSensorType = TTemp_ADA2;
    FillSignalListFromConeInfo(second, DutchPlot);
    EXPECT_EQ(state.TemperatureSensorAsked, 2);
    EXPECT_EQ(second.TempSensorType, TTemp_GP);
    EXPECT_EQ(second.getSignal(Temperature)->SignalSource, ch5);
}

TEST_F(ImportSignalsTest, MagnetometerAfterTheFullScaleQuestion)
{
    cpt.Magnetometer = true;
    cpt.MagnetoInterfaceUsed = false;
    // Item 1 with the interface on; the fill copies both into the sounding, whose interface flag
    // starts off.
    state.MagnetoFullScaleAnswers.push_back({1, true, false});
    fill(TZQMConeSignals::CFIPE, DutchPlot);

    EXPECT_EQ(state.MagnetoFullScaleAsked, 1);
    // CFIPE builds no cone signals, so only the three axes on channels 6 to 8 remain.
    ASSERT_EQ(kindsOf(cpt), (Kinds{MagX, MagY, MagZ}));
    EXPECT_EQ(cpt.MagnetoFullScale, MagFS_250mT);
    EXPECT_TRUE(cpt.MagnetoInterfaceUsed);
    const TSignalSource sources[] = {ch6, ch7, ch8};
    const char *shortCaptions[] = {"X-direction [nT]", "Y-direction [nT]", "Z-direction [nT]"};
    for (std::size_t i = 0; i < 3; ++i) {
        const TSignal &axis = *cpt.SignalList[i];
        EXPECT_EQ(axis.SignalSource, sources[i]);
        EXPECT_EQ(axis.CalcMethod, calcm1000);
        EXPECT_EQ(axis.MaxValue, 100000);
        EXPECT_EQ(axis.FormatId, fi4_0);
        EXPECT_EQ(axis.Color, 0x008000u);
        EXPECT_TRUE(axis.StoreInFile);
        EXPECT_EQ(axis.ShortSignalUnitStr, shortCaptions[i]);
    }
    // With the Dutch plot the first axis carries a caption for all three plus the resultant, and
    // the captions are marked *1000. The international plot below gives plain per-axis captions.
    EXPECT_EQ(cpt.SignalList[0]->SignalUnitStr,
              "XYZ-direction magnetic field [nT]*1000 (X = Black, Y = Green, Z = Blue, Resultant = Red)");
    EXPECT_EQ(cpt.SignalList[1]->SignalUnitStr, "Y-direction magnetic field [nT]*1000");
    EXPECT_EQ(cpt.SignalList[2]->SignalUnitStr, "Z-direction magnetic field [nT]*1000");

    fill(TZQMConeSignals::CFIPE, InternationalPlot);
    EXPECT_EQ(cpt.SignalList[0]->SignalUnitStr, "X-direction magnetic field [nT]");
    EXPECT_EQ(cpt.SignalList[1]->SignalUnitStr, "Y-direction magnetic field [nT]");
    EXPECT_EQ(cpt.SignalList[2]->SignalUnitStr, "Z-direction magnetic field [nT]");
}

TEST_F(ImportSignalsTest, FullScaleChoices)
{
    cpt.Magnetometer = true;
    struct Case {
        int item;
        bool interface;
        TMagnetoFullScale fullScale;
    };
    // Starting from a custom scale: an answer without a choice keeps it.
    const Case cases[] = {{-1, true, Magfs_Custom_mT},
                          {0, false, MagFS_100mT},
                          {2, true, MagFS_GP_Dig},
                          {1, false, MagFS_250mT}};
    for (const Case &c : cases) {
        // Reset to the custom scale before each case so only the answer decides. Item -1 keeps
        // that scale while the interface flag still follows the answer, and items 0, 1 and 2 pick
        // 100 mT, 250 mT and MagFS_GP_Dig.
        cpt.MagnetoFullScale = Magfs_Custom_mT;
        state.MagnetoFullScaleAnswers.push_back({c.item, c.interface, false});
        fill(TZQMConeSignals::CF);
        EXPECT_EQ(cpt.MagnetoFullScale, c.fullScale) << c.item;
        EXPECT_EQ(cpt.MagnetoInterfaceUsed, c.interface) << c.item;
        // The axes follow CF's own three signals.
        EXPECT_EQ(kindsOf(cpt), (Kinds{qc, fs, SampleTime, MagX, MagY, MagZ})) << c.item;
    }

    // "Use for all" repeats the last answer without asking.
    state.MagnetoFullScaleAnswers.push_back({2, true, true});
    fill(TZQMConeSignals::CF);
    const int asked = state.MagnetoFullScaleAsked;
    TCpt next;
    next.Magnetometer = true;
    FillSignalListFromConeInfo(next, DutchPlot);
    EXPECT_EQ(state.MagnetoFullScaleAsked, asked);
    EXPECT_EQ(next.MagnetoFullScale, MagFS_GP_Dig);
    EXPECT_TRUE(next.MagnetoInterfaceUsed);
}

TEST_F(ImportSignalsTest, HydraulicAndConductivityModules)
{
    cpt.HydraulicSensor = true;
    cpt.Magnetometer = true;
    cpt.Ec_Conus = true;
    fill(TZQMConeSignals::CF);
    // The order is CF's signals, the hydraulic total force, the three axes, then the Ec cone's
    // three signals; the indices 3 and 7 to 9 below rely on it.
    ASSERT_EQ(kindsOf(cpt),
              (Kinds{qc, fs, SampleTime, Qt_a, MagX, MagY, MagZ, Er_GeoPoint, Ec_GeoPoint, Temperature}));
    const TSignal &hydraulic = *cpt.SignalList[3];
    EXPECT_EQ(hydraulic.SignalSource, ch7);
    EXPECT_EQ(hydraulic.CalcMethod, Calcm2001);
    // The hydraulic total force reads channel 7 with Calcm2001 but takes channel 2's range.
    EXPECT_EQ(hydraulic.MaxValue, 102);

    struct Expected {
        TSignalSource source;
        double range;
        const char *caption;
    };
    // Expected ranges 100, 100000 and 100, none of them among the fixture's 101 to 105.
    const Expected ec[] = {
        {ch6, 100, "Permitivity"}, {ch7, 100000, "Conductivity in S/m"}, {ch8, 100, "Temperature"}};
    for (std::size_t i = 0; i < 3; ++i) {
        const TSignal &signal = *cpt.SignalList[7 + i];
        EXPECT_EQ(signal.SignalSource, ec[i].source) << i;
        EXPECT_EQ(signal.CalcMethod, Calcm2002) << i;
        EXPECT_EQ(signal.MaxValue, ec[i].range) << i;
        EXPECT_EQ(signal.FormatId, fi4_0) << i;
        EXPECT_EQ(signal.SignalUnitStr, ec[i].caption) << i;
        EXPECT_TRUE(signal.StoreInFile) << i;
    }
    // The Ec cone's temperature needs no sensor question.
    EXPECT_EQ(state.TemperatureSensorAsked, 0);
}

TEST_F(ImportSignalsTest, RebuildReplacesTheSignals)
{
    fill(TZQMConeSignals::CFIP);
    TSignal *oldQc = cpt.getSignal(qc);
    // A sample put in the old qc must not survive: after the rebuild the new qc is empty.
    oldQc->AddSignalValue(1, 2, 0, 0);
    fill(TZQMConeSignals::C);
    EXPECT_EQ(kindsOf(cpt), (Kinds{qc, SampleTime}));
    EXPECT_TRUE(cpt.getSignal(qc)->ValueList.empty());
    // Kinds are never taken out of the set.
    EXPECT_TRUE(cpt.IdentSet.test(u2));
}

} // namespace
