// Title-block values and the scale settings of the page kinds.
#include "plot/PlotRoutines.h"

#include "model/SettingsXML.h"
#include "model/sounding.h"
#include "platform/PageCanvas.h"
#include "platform/RunTime.h"
#include "plot/CPTplot.h"
#include "plot/MyCanvasRout.h"
#include "support/ScriptedMainWindow.h"

#include <gtest/gtest.h>

namespace
{

// Adds a signal with one sample at depth 0 and the given caption as its unit text. It returns the
// stored signal, so a test can change it afterwards, as the temperature colour does.
TSignal &addSignal(TCpt &cpt, TSignalIdent ident, const QString &caption = QString())
{
    auto signal = std::make_unique<TSignal>();
    signal->SignalIdent = ident;
    signal->SignalUnitStr = caption;
    signal->AddSignalValueGef(1, 0, 0);
    cpt.IdentSet.set(ident);
    // AddSignal's return is dereferenced, which relies on it handing back the signal now owned by
    // the sounding.
    return *cpt.AddSignal(std::move(signal));
}

class SheetSettingsTest : public ::testing::Test
{
  protected:
    // The plot is built with a pointer to cpt. This works because cpt is declared before plot and
    // so is constructed first.
    SheetSettingsTest() : plot(QStringLiteral("plotEnglish"), &cpt) { PaperSizeFlags = TPaperSizeFlags(); }
    ~SheetSettingsTest() override { PaperSizeFlags = TPaperSizeFlags(); }

    // Fills the title block of the shared plot from cpt, measuring on a fresh PageCanvas. It must
    // be called again after every change to cpt.
    void info()
    {
        PageCanvas measuring;
        SetInfoOnPlot(plot, cpt, measuring, nullptr);
    }

    TScriptedMainWindow state;
    TCpt cpt;
    TSettings settings;
    // Must stay declared after cpt, whose address its constructor takes.
    TCPTPlot plot;
};

TEST_F(SheetSettingsTest, TitleBlockValues)
{
    cpt.ConeNumber = "C10-123";
    cpt.JobNumber = "P-17";
    // The leading and trailing blanks are expected to be trimmed from the test number.
    cpt.SoundingNr = "  BR03 ";
    cpt.ProjectName = "Dike";
    cpt.Location = "Delft";
    cpt.StartDate = rtl::EncodeDate(2019, 3, 5);
    cpt.CasingDepth = 3.5;
    info();
    EXPECT_EQ(plot.ConeValueStr, "C10-123");
    // Dates come out as day-month-year without leading zeros, so 5 March 2019 becomes 5-3-2019.
    EXPECT_EQ(plot.DateValueStr, "5-3-2019");
    EXPECT_EQ(plot.ProjectNoValueStr, "P-17");
    EXPECT_EQ(plot.TestNoValueStr, "BR03");
    EXPECT_EQ(plot.ProjectValueStr, "Dike");
    EXPECT_EQ(plot.LocationValueStr, "Delft");
    EXPECT_EQ(plot.CasingDepth, 3.5);
    EXPECT_EQ(plot.LogoBitmap, nullptr);

    cpt.StartDate = rtl::EncodeDate(2021, 11, 23);
    // A second call must overwrite the earlier date, not keep it.
    info();
    EXPECT_EQ(plot.DateValueStr, "23-11-2021");
}

TEST_F(SheetSettingsTest, GroundLevelAndPreDrillTexts)
{
    const std::pair<double, const char *> levels[] = {
        {-1.5, "-1.50"}, {2, "2.00"}, {0, "0.00"}, {12.345, "12.35"}};
    // Each level is written back into the same cpt and read out again, so every row also checks
    // that the value is replaced.
    for (const auto &[level, text] : levels) {
        cpt.GroundLevel = level;
        info();
        EXPECT_EQ(plot.RefLevelValueStr, text) << level;
    }
    // The depth markers read the pre-drill text back as a number.
    const std::pair<double, const char *> preDrills[] = {{0, ""},       {1, "1"},          {1.25, "1.25"},
                                                         {0.5, "0.50"}, {12.345, "12.30"}, {24, "24"}};
    for (const auto &[depth, text] : preDrills) {
        cpt.PreDrill = depth;
        info();
        EXPECT_EQ(plot.PreDrilledValueStr, text) << depth;
    }
}

// Under GCS the east-west value goes to CoordinateY and the north-south value to CoordinateX, each
// behind its prefix text. Under RD the east-west value goes to CoordinateX, and 463000 prints
// without decimals.
TEST_F(SheetSettingsTest, CoordinatesAndSystems)
{
    cpt.XID_EW_Str = "E ";
    cpt.XID_EW = 4.9;
    cpt.YID_NS_Str = "N ";
    cpt.YID_NS = 52.1;
    cpt.XYIDSystemCode = GCS;
    info();
    EXPECT_EQ(plot.CoordinateY, "E 4.9");
    EXPECT_EQ(plot.CoordinateX, "N 52.1");
    EXPECT_EQ(plot.CoordinateSystem, "GCS");

    cpt.XID_EW_Str = "";
    cpt.XID_EW = 155000.25;
    cpt.YID_NS_Str = "";
    cpt.YID_NS = 463000;
    cpt.XYIDSystemCode = RD;
    info();
    EXPECT_EQ(plot.CoordinateX, "155000.25");
    EXPECT_EQ(plot.CoordinateY, "463000");
    EXPECT_EQ(plot.CoordinateSystem, "RD");

    const std::pair<TCoordinateLevel, const char *> systems[] = {
        {SPCS, "SPCS"}, {UTM3N, "UTM3N"}, {UTM9N, "UTM9N"}, {BB, "BB"}, {GK, "GK"}, {OwnC, "Site grid"}};
    // For OwnC the system name is the free text in XYIDSystem; the other codes print their own
    // names.
    cpt.XYIDSystem = "Site grid";
    for (const auto &[code, name] : systems) {
        cpt.XYIDSystemCode = code;
        info();
        EXPECT_EQ(plot.CoordinateSystem, name);
    }

    const std::pair<TZidLevel, const char *> heights[] = {
        {NAP, "NAP"}, {LLWS, "LLWS"}, {OstL, "OstL"}, {TAW, "TAW"}, {NNULL, "NNULL"}};
    for (const auto &[zid, name] : heights) {
        cpt.Zid = zid;
        info();
        EXPECT_EQ(plot.RefLevelStandardStr, name);
    }
}

// A 60-character own height system is cut to 48 characters on A4 and A3_5 and kept whole on A3.
TEST_F(SheetSettingsTest, OwnHeightSystemIsCutToTheTitleBlock)
{
    cpt.Zid = Own;
    cpt.ZidSystem = QString(60, QLatin1Char('h'));
    info();
    EXPECT_EQ(plot.RefLevelStandardStr.size(), 48);
    PaperSizeFlags.PlotA3_5Bool = true;
    info();
    EXPECT_EQ(plot.RefLevelStandardStr.size(), 48);
    // The flags are reset first so that the A3_5 flag set above does not stay on next to A3.
    PaperSizeFlags = TPaperSizeFlags();
    PaperSizeFlags.PlotA3Bool = true;
    info();
    EXPECT_EQ(plot.RefLevelStandardStr.size(), 60);
}

// On the main sheet qc runs 0 to 20 MPa, Rf has a full scale of 10 and fs of 0.5. The curve area
// on A4 stays 17.5 units wide even with the top-right scale on, and is 27 on A3.
TEST_F(SheetSettingsTest, MainSheetScales)
{
    settings.fsplot = settings.rfplot = settings.Iresplot = true;
    SetqcrffsSettings(plot, settings);
    EXPECT_EQ(plot.TopScaleLeftStr, "Cone resistance in MPa (qc)");
    EXPECT_EQ(plot.LeftScaleTopFSValue, 20);
    EXPECT_EQ(plot.LeftScaleTopFSStartValue, 0);
    // The flag alone decides on the main sheet.
    EXPECT_TRUE(plot.RightScaleTopEnabled);
    EXPECT_EQ(plot.TopScaleRightStr, "Friction ratio (%)");
    EXPECT_EQ(plot.RightScaleTopFSValue, 10);
    EXPECT_TRUE(plot.LeftScaleBottomEnabled);
    EXPECT_EQ(plot.BottomScaleLeftStr, "Sleeve friction (fs) in MPa");
    EXPECT_EQ(plot.LeftScaleBottomFSValue, 0.5);
    EXPECT_TRUE(plot.InclinationEnabled);
    EXPECT_FALSE(plot.RightScaleBottomEnabled);
    // The main sheet keeps its width with the top-right scale.
    EXPECT_EQ(plot.LeftCurveUnitsMax, 17.5f);

    // Qst overrides fs when present.
    settings.qstplot = true;
    // The qstplot flag alone leaves fs on the bottom-left scale, because no Qst signal exists yet.
    SetqcrffsSettings(plot, settings);
    EXPECT_EQ(plot.BottomScaleLeftStr, "Sleeve friction (fs) in MPa");
    // Once Qst exists, its caption and a full scale of 50 replace those of fs.
    addSignal(cpt, TSignalIdent::Qst, "Total sleeve friction (Qst) in kN");
    SetqcrffsSettings(plot, settings);
    EXPECT_EQ(plot.BottomScaleLeftStr, "Total sleeve friction (Qst) in kN");
    EXPECT_EQ(plot.LeftScaleBottomFSValue, 50);
    // The sheet's own plot language translates the Qst caption.
    settings.PlotLanguage = "plotDutch";
    SetqcrffsSettings(plot, settings);
    EXPECT_EQ(plot.BottomScaleLeftStr, "Totale zijdelingse wrijvingsweerstand (Qst) in kN");

    // With every main-sheet flag off, all scales and the inclination go off, and the title is
    // empty.
    settings.qcplot = settings.fsplot = settings.rfplot = settings.Iresplot = settings.qstplot = false;
    settings.PlotSize = ps_a3;
    SetqcrffsSettings(plot, settings);
    EXPECT_EQ(plot.TopScaleLeftStr, "");
    EXPECT_FALSE(plot.RightScaleTopEnabled);
    EXPECT_FALSE(plot.LeftScaleBottomEnabled);
    EXPECT_FALSE(plot.InclinationEnabled);
    EXPECT_EQ(plot.LeftCurveUnitsMax, 27.f);
}

// Full scale is max minus min and the scale starts at min. For example, -0.2 to 0.8 gives 1.0 from
// -0.2, and 5 to 20 gives 15 from 5. EXPECT_DOUBLE_EQ allows for the rounding of that subtraction.
TEST_F(SheetSettingsTest, ScaleRunsFromMinToMax)
{
    addSignal(cpt, TSignalIdent::u2, "Pore pressure (u2) in MPa");
    settings.uplot = true;
    struct Case {
        double min, max, fullScale, start;
    };
    const Case cases[] = {{-0.2, 0.8, 1.0, -0.2}, {0, 20, 20, 0}, {5, 20, 15, 5}, {-1, 4, 5, -1}};
    for (const Case &c : cases) {
        settings.umin = c.min;
        settings.umax = c.max;
        SetPPSettings(plot, settings);
        EXPECT_DOUBLE_EQ(plot.LeftScaleTopFSValue, c.fullScale) << c.min << " " << c.max;
        EXPECT_EQ(plot.LeftScaleTopFSStartValue, c.start);
    }
}

// The top-left title takes u2 when present, and u1 otherwise; u3 never titles it here.
TEST_F(SheetSettingsTest, PorePressureSheet)
{
    addSignal(cpt, TSignalIdent::u1, "Pore pressure (u1) in MPa");
    addSignal(cpt, TSignalIdent::u3, "Pore pressure (u3) in MPa");
    settings.uplot = true;
    // Without u2, u1 titles the scale.
    SetPPSettings(plot, settings);
    EXPECT_EQ(plot.TopScaleLeftStr, "Pore pressure (u1) in MPa");
    addSignal(cpt, TSignalIdent::u2, "Pore pressure (u2) in MPa");
    SetPPSettings(plot, settings);
    EXPECT_EQ(plot.TopScaleLeftStr, "Pore pressure (u2) in MPa");
    EXPECT_FALSE(plot.RightScaleTopEnabled);
    EXPECT_FALSE(plot.LeftScaleBottomEnabled);

    // Its curve area stays inside the frame also with Rf on and I off.
    settings.rfplot = true;
    settings.Iresplot = false;
    SetPPSettings(plot, settings);
    EXPECT_EQ(plot.LeftCurveUnitsMax, 17.5f);
    settings.PlotSize = ps_a3;
    SetPPSettings(plot, settings);
    EXPECT_EQ(plot.LeftCurveUnitsMax, 27.f);

    // u0 needs both its flag and its signal to open the bottom-left scale, here with a full scale
    // of 1.0.
    settings.u0plot = true;
    addSignal(cpt, TSignalIdent::u0, "Hydrostatic pressure (u0) in MPa");
    SetPPSettings(plot, settings);
    EXPECT_TRUE(plot.LeftScaleBottomEnabled);
    EXPECT_EQ(plot.BottomScaleLeftStr, "Hydrostatic pressure (u0) in MPa");
    EXPECT_DOUBLE_EQ(plot.LeftScaleBottomFSValue, 1.0);
}

// The flag alone does not open the top-right uqc scale; its signal must exist too. Once it opens,
// its range is -1 to 4.
TEST_F(SheetSettingsTest, CurveWidthFollowsTheTopRightScale)
{
    addSignal(cpt, TSignalIdent::du, "Excess pore pressure (du) in MPa");
    settings.duplot = true;
    SetDuSettings(plot, settings);
    EXPECT_FALSE(plot.RightScaleTopEnabled);
    EXPECT_EQ(plot.LeftCurveUnitsMax, 17.5f);
    settings.uqcplot = true;
    SetDuSettings(plot, settings);
    EXPECT_FALSE(plot.RightScaleTopEnabled);
    addSignal(cpt, TSignalIdent::uqc, "u/qc");
    SetDuSettings(plot, settings);
    EXPECT_TRUE(plot.RightScaleTopEnabled);
    EXPECT_EQ(plot.TopScaleRightStr, "u/qc");
    EXPECT_EQ(plot.RightScaleTopFSValue, 5);
    EXPECT_EQ(plot.RightScaleTopFSStartValue, -1);
    // An open top-right scale narrows the curve area on A4 from 17.5 to 12 units.
    EXPECT_EQ(plot.LeftCurveUnitsMax, 12.f);
    settings.PlotSize = ps_a3;
    SetDuSettings(plot, settings);
    // On A3 it narrows from 27 to 22 units, and A3_5 keeps the A4 width of 12.
    EXPECT_EQ(plot.LeftCurveUnitsMax, 22.f);
    settings.PlotSize = ps_a3_5;
    SetDuSettings(plot, settings);
    EXPECT_EQ(plot.LeftCurveUnitsMax, 12.f);
}

// Each setter must reset every scale it does not use, since the same plot passes through the kinds
// one after another.
TEST_F(SheetSettingsTest, NothingCarriesOverFromTheKindBefore)
{
    settings.fsplot = settings.rfplot = settings.Iresplot = true;
    SetqcrffsSettings(plot, settings);
    ASSERT_TRUE(plot.LeftScaleBottomEnabled && plot.RightScaleTopEnabled && plot.InclinationEnabled);
    addSignal(cpt, TSignalIdent::qe, "Effective cone resistance (qe) in MPa");
    settings.qeplot = true;
    SetQeSettings(plot, settings);
    EXPECT_EQ(plot.TopScaleLeftStr, "Effective cone resistance (qe) in MPa");
    EXPECT_FALSE(plot.LeftScaleBottomEnabled);
    EXPECT_FALSE(plot.RightScaleTopEnabled);
    EXPECT_FALSE(plot.RightScaleBottomEnabled);
    EXPECT_FALSE(plot.InclinationEnabled);

    // The soil sheet switches its columns on with its signal, and sets no range.
    addSignal(cpt, TSignalIdent::soilfr, "Soil (Qt,Fr)");
    settings.soilplot = true;
    // The soil setter leaves the top-left range alone, so the 7 written here must survive it.
    plot.LeftScaleTopFSValue = 7;
    SetSoilSettings(plot, settings);
    EXPECT_TRUE(plot.RightScaleBottomEnabled);
    EXPECT_EQ(plot.TopScaleLeftStr, "Soil (Qt,Fr)");
    // Switching soilplot off closes the columns again and clears the title.
    EXPECT_EQ(plot.LeftScaleTopFSValue, 7);
    settings.soilplot = false;
    SetSoilSettings(plot, settings);
    EXPECT_FALSE(plot.RightScaleBottomEnabled);
    EXPECT_EQ(plot.TopScaleLeftStr, "");
}

// Each row applies one setter twice to a fresh sheet: first with its flag off, expecting nothing
// opened, then with the flag on. bq shows -0.2 to 0.8, MagX shows -160000 to 40000, and the
// gradient shows -800 to 200.
TEST_F(SheetSettingsTest, TablesOfTheOtherKinds)
{
    struct Case {
        const char *name;
        void (*apply)(TCPTPlot &, const TSettings &);
        TSignalIdent signal;
        bool TSettings::*flag;
        // Which scale the signal lands on: 0 top-left, 1 top-right, 2 bottom-left.
        int scale;
        double fullScale, start;
    };
    // The flags that open the relative density scales here are drplot for drmin and drnonconsplot
    // for drmax.
    const Case cases[] = {
        {"Qt", SetCorrectSettings, TSignalIdent::Qt, &TSettings::qtplot, 0, 20, 0},
        // Qt_a is a force, ranged like Qst.
        {"Qt_a", SetCorrectSettings, TSignalIdent::Qt_a, &TSettings::qt_aplot, 0, 50, 0},
        {"rovztotal", SetRovzSettings, TSignalIdent::rovztotal, &TSettings::rovztotalplot, 0, 500, 0},
        {"rovzeffective", SetRovzSettings, TSignalIdent::rovzeffective, &TSettings::rovzeffectiveplot, 2, 500,
         0},
        {"qn", SetbqSettings, TSignalIdent::qn, &TSettings::qnplot, 0, 20, 0},
        {"bq", SetbqSettings, TSignalIdent::bq, &TSettings::bqplot, 1, 1.0, -0.2},
        {"qnorm", SetqfnormSettings, TSignalIdent::qnorm, &TSettings::qnormplot, 0, 500, 0},
        {"fnorm", SetqfnormSettings, TSignalIdent::fnorm, &TSettings::fnormplot, 1, 10, 0},
        {"ic", SetIcSettings, TSignalIdent::ic, &TSettings::icplot, 0, 5, 0},
        {"drmin", SetDrSettings, TSignalIdent::drmin, &TSettings::drplot, 0, 100, 0},
        {"drmax", SetDrSettings, TSignalIdent::drmax, &TSettings::drnonconsplot, 2, 100, 0},
        {"n60", Setn60Settings, TSignalIdent::n60, &TSettings::n60plot, 0, 50, 0},
        {"vs", SetSoundingSpeedSettings, TSignalIdent::SoundingSpeed, &TSettings::vsplot, 0, 5, 0},
        {"U_Ec", SetEcSettings, TSignalIdent::U_Ec, &TSettings::ecplot, 0, 500, 0},
        {"L_Ec", SetEcSettings, TSignalIdent::L_Ec, &TSettings::ecplot, 2, 500, 0},
        {"U_Er", SetErSettings, TSignalIdent::U_Er, &TSettings::erplot, 0, 100, 0},
        {"L_Er", SetErSettings, TSignalIdent::L_Er, &TSettings::erplot, 2, 100, 0},
        {"MagX", SetMagXYZSettings, TSignalIdent::MagX, &TSettings::MagnetoXYZplot, 0, 200000, -160000},
        {"gradient", SetMagGradientSettings, TSignalIdent::VertMagGradient, &TSettings::MagnetoXYZplot, 0,
         1000, -800},
        {"Ec", SetEc_PlotSettings, TSignalIdent::Ec_GeoPoint, &TSettings::ecplot, 0, 500, 0},
        {"IFA", SetIFASettings, TSignalIdent::IFA, &TSettings::IFAplot, 0, 50, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TCpt sounding;
        TCPTPlot sheet(QStringLiteral("plotEnglish"), &sounding);
        TSettings flags;
        // With qcplot off as well, the first apply is expected to leave the top-left title empty
        // and both other scales closed.
        flags.qcplot = false;
        addSignal(sounding, c.signal, QStringLiteral("caption of ") + c.name);
        c.apply(sheet, flags);
        EXPECT_EQ(sheet.TopScaleLeftStr, "");
        EXPECT_FALSE(sheet.RightScaleTopEnabled);
        EXPECT_FALSE(sheet.LeftScaleBottomEnabled);
        flags.*c.flag = true;
        c.apply(sheet, flags);
        const QString caption = QStringLiteral("caption of ") + c.name;
        // Each scale has its own checks. A top-right landing also narrows the A4 curve area to 12
        // units, and a bottom-left landing leaves the top-right scale closed.
        switch (c.scale) {
        case 0:
            EXPECT_EQ(sheet.TopScaleLeftStr, caption);
            EXPECT_DOUBLE_EQ(sheet.LeftScaleTopFSValue, c.fullScale);
            EXPECT_EQ(sheet.LeftScaleTopFSStartValue, c.start);
            break;
        case 1:
            EXPECT_TRUE(sheet.RightScaleTopEnabled);
            EXPECT_EQ(sheet.TopScaleRightStr, caption);
            EXPECT_DOUBLE_EQ(sheet.RightScaleTopFSValue, c.fullScale);
            EXPECT_EQ(sheet.RightScaleTopFSStartValue, c.start);
            EXPECT_EQ(sheet.LeftCurveUnitsMax, 12.f);
            break;
        case 2:
            EXPECT_TRUE(sheet.LeftScaleBottomEnabled);
            EXPECT_FALSE(sheet.RightScaleTopEnabled);
            EXPECT_EQ(sheet.BottomScaleLeftStr, caption);
            EXPECT_DOUBLE_EQ(sheet.LeftScaleBottomFSValue, c.fullScale);
            EXPECT_EQ(sheet.LeftScaleBottomFSStartValue, c.start);
            break;
        }
    }
}

// No Su signal is added: suplot_qt alone titles the sheet, and sumax2 sets its full scale.
TEST_F(SheetSettingsTest, ShearStrengthNeedsOnlyItsFlag)
{
    SetSuSettings(plot, settings);
    EXPECT_EQ(plot.TopScaleLeftStr, "");
    settings.suplot_qt = true;
    settings.sumax2 = 800;
    SetSuSettings(plot, settings);
    EXPECT_EQ(plot.TopScaleLeftStr, "Undrained shear strength (Su) in kPa");
    EXPECT_EQ(plot.LeftScaleTopFSValue, 800);
}

// A fresh plot starts with a red top-left colour. Kinds that set no colour keep whatever the kind
// before them left.
TEST_F(SheetSettingsTest, TitlesWithASuffixAndTheColoursOfTheirKinds)
{
    settings.erplot = settings.TemperaturePlot = settings.MagnetoXYZplot = true;
    addSignal(cpt, TSignalIdent::Er_GeoPoint, "Permittivity");
    TSignal &temperature = addSignal(cpt, TSignalIdent::Temperature, "Temperature");
    temperature.Color = 0x123456;

    // Colours carry over to the kinds that set none.
    EXPECT_EQ(plot.LeftScaleTopColor, clRed);
    // The temperature scale takes its signal's colour, a title in °C and a full scale of 30.
    SetTemperatureSettings(plot, settings);
    EXPECT_EQ(plot.TopScaleLeftStr, QString::fromUtf8("Temperature (\u00B0C)"));
    EXPECT_EQ(plot.LeftScaleTopColor, 0x123456);
    EXPECT_EQ(plot.LeftScaleTopFSValue, 30);
    // IFAplot is off and no IFA signal exists, yet the temperature colour must still be there
    // afterwards.
    SetIFASettings(plot, settings);
    EXPECT_EQ(plot.LeftScaleTopColor, 0x123456);
    // The permittivity title gets a suffix after its caption and a black scale.
    SetEr_PlotSettings(plot, settings);
    EXPECT_EQ(plot.TopScaleLeftStr, QString::fromUtf8("Permittivity \u0190r"));
    EXPECT_EQ(plot.LeftScaleTopColor, clBlack);

    // Without MagX the first magnetometer signal present titles the sheet.
    plot.LeftScaleTopColor = clRed;
    addSignal(cpt, TSignalIdent::MagZ, "Magnetic field Z in nT");
    addSignal(cpt, TSignalIdent::MagY, "Magnetic field Y in nT");
    // MagY titles the sheet although MagZ was added first, so the choice follows a fixed order of
    // the signals, not the order they were added.
    SetMagXYZSettings(plot, settings);
    EXPECT_EQ(plot.TopScaleLeftStr, "Magnetic field Y in nT");
    EXPECT_EQ(plot.LeftScaleTopFSValue, 200000);
    EXPECT_EQ(plot.LeftScaleTopColor, clBlack);
    addSignal(cpt, TSignalIdent::MagX, "Magnetic field X in nT");
    SetMagXYZSettings(plot, settings);
    EXPECT_EQ(plot.TopScaleLeftStr, "Magnetic field X in nT");
    addSignal(cpt, TSignalIdent::TotalMagGradient, "Total gradient");
    // The gradient sheet takes the total gradient's caption, with a range of -800 to 200.
    SetMagGradientSettings(plot, settings);
    EXPECT_EQ(plot.TopScaleLeftStr, "Total gradient");
    EXPECT_EQ(plot.LeftScaleTopFSValue, 1000);
    EXPECT_EQ(plot.LeftScaleTopFSStartValue, -800);
}

} // namespace
