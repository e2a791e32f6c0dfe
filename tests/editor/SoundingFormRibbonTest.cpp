// The sounding window's settings in the ribbon (drawParameters, the signal boxes of the
// page-layout plot) and the rules drawSettings applies to the settings.
#include "RecordingHost.h"
#include "SoundingFormFixture.h"

#include "platform/widgets/PrintPreview.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

using namespace sounding_form_test;

namespace
{

class SoundingFormRibbonTest : public SoundingFormTest
{
  protected:
    // A window bound to a sounding of qc and fs (and `extra` kinds), shown by the host.
    std::unique_ptr<TSoundingForm> Bound(std::initializer_list<TSignalIdent> extra = {})
    {
        auto cpt = MakeSounding(InFolder("x.GEF"));
        for (TSignalIdent kind : extra)
            AddSamples(AddSignal(*cpt, kind, TCpt::getSignalStr(kind), fi4_2), 10, 1);
        auto form = std::make_unique<TSoundingForm>(&Host);
        Host.Forms = {form.get()};
        form->sounding(std::move(cpt));
        return form;
    }

    TRecordingHost Host;
};

void WaitMs(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST_F(SoundingFormRibbonTest, PaperSizeBoxByPlotSizeLetterLeavesIt)
{
    auto form = Bound();
    const std::pair<TPlotSize, int> cases[] = {{ps_a4, 0}, {ps_a3, 1}, {ps_a3_5, 2}, {ps_letter, -1}};
    for (const auto &[size, index] : cases) {
        Host.ComboWrites.clear();
        form->Settings.PlotSize = size;
        form->drawParameters();
        if (index < 0)
            EXPECT_FALSE(Host.ComboWrites.join(' ').contains("Papersize")) << int(size);
        else
            EXPECT_TRUE(Host.ComboWrites.contains("PapersizeRibbonComboBox=" + QString::number(index)))
                << int(size);
    }
}

TEST_F(SoundingFormRibbonTest, SheetBoxesShowTheSettingsAndUnknownTextsLeaveThem)
{
    auto form = Bound();
    form->Settings.PlotLanguage = "plotGerman";
    form->Settings.PlotOrientation = "poLandscape";
    form->Settings.Scale = cm5_m;
    form->Settings.StartPlotAt = "Groundlevel";
    form->drawParameters();
    EXPECT_EQ(Host.ComboIndex["PlotLangRibbonComboBox"], 2);
    EXPECT_EQ(Host.ComboIndex["OrientationRibbonComboBox"], 1);
    EXPECT_EQ(Host.ComboIndex["VertScaleRibbonComboBox"], 3);
    EXPECT_EQ(Host.ComboIndex["RefLevelRibbonComboBox"], 1);
    form->Settings.PlotDoubleDepthAxis = true;
    form->drawParameters();
    EXPECT_EQ(Host.ComboIndex["RefLevelRibbonComboBox"], 2);

    Host.ComboWrites.clear();
    form->Settings.PlotDoubleDepthAxis = false;
    form->Settings.StartPlotAt = "Somewhere";
    form->Settings.PlotLanguage = "plotKlingon";
    form->drawParameters();
    EXPECT_FALSE(Host.ComboWrites.join(' ').contains("RefLevel"));
    EXPECT_FALSE(Host.ComboWrites.join(' ').contains("PlotLang"));
}

TEST_F(SoundingFormRibbonTest, ChecksShowTheSheetAndDissipationSettings)
{
    auto form = Bound();
    form->Settings.Color = false;
    form->Settings.DispColor = true;
    form->Settings.Waterlevel = false;
    form->Settings.UseCalcUi = true;
    form->Settings.UseCalcUo = false;
    form->drawParameters();
    EXPECT_FALSE(Host.Checked["ColorPlotAction"]);
    EXPECT_TRUE(Host.Checked["ColorPPDAction"]);
    EXPECT_FALSE(Host.Checked["WaterlevelAction"]);
    EXPECT_FALSE(Host.EditEnabled["UiBeginEdit"]);
    EXPECT_EQ(Host.EditColour["UiBeginEdit"], QColor(0xF0, 0xF0, 0xF0));
    EXPECT_TRUE(Host.EditEnabled["UoOwnEdit"]);
    EXPECT_EQ(Host.EditColour["UoOwnEdit"], QColor(Qt::white));
}

TEST_F(SoundingFormRibbonTest, FlagsOfSignalsTheSoundingLacksAreSwitchedOff)
{
    auto form = Bound({TSignalIdent::Ec_GeoPoint});
    form->Settings.n60plot = true;
    form->Settings.ecplot = true;
    form->Settings.erplot = true;
    form->drawParameters();
    EXPECT_FALSE(form->Settings.n60plot);
    EXPECT_FALSE(Host.Checked["Equivalent_SPT_N60_valueAction"]);
    EXPECT_TRUE(form->Settings.ecplot);
    EXPECT_TRUE(Host.Checked["ConductivityAction"]);
    // The permittivity row comes last and has no signal.
    EXPECT_FALSE(form->Settings.erplot);
    EXPECT_FALSE(Host.Checked["Ec_ConusAction"]);
    EXPECT_TRUE(Host.Checked["qcCheckAction"]);
}

TEST_F(SoundingFormRibbonTest, ConductivityModuleShowsThePermittivityFlag)
{
    auto form = Bound({TSignalIdent::Ec_GeoPoint, TSignalIdent::Er_GeoPoint});
    form->Settings.ecplot = false;
    form->Settings.erplot = true;
    form->drawParameters();
    EXPECT_FALSE(Host.Checked["ConductivityAction"]);
    EXPECT_TRUE(Host.Checked["PermitivityAction"]);
    EXPECT_TRUE(Host.Checked["Ec_ConusAction"]);
}

TEST_F(SoundingFormRibbonTest, SignalBoxesShowTheSelectedPageUnderTheGuard)
{
    State.SetPlotType(InternationalPlot);
    auto form = Bound({TSignalIdent::u2});
    form->Pages.front()->setSignalArray(ArrayOfTSignalIdent{TSignalIdent::qc, TSignalIdent::fs});
    form->drawParameters();

    QStringList names;
    for (const auto &signal : form->fssounding()->SignalList)
        if (!TCpt::getSignalStr(signal->SignalIdent).isEmpty())
            names << TCpt::getSignalStr(signal->SignalIdent);
    EXPECT_EQ(Host.SignalBoxItems, names);
    EXPECT_EQ(Host.SignalBoxText[0], TCpt::getSignalStr(TSignalIdent::qc));
    EXPECT_EQ(Host.SignalBoxText[1], TCpt::getSignalStr(TSignalIdent::fs));
    EXPECT_EQ(Host.SignalBoxText[2], "");
    EXPECT_EQ(Host.SignalBoxText[3], "");
    EXPECT_EQ(form->Pages.front()->SignalArray(), (ArrayOfTSignalIdent{TSignalIdent::qc, TSignalIdent::fs}));
    // The standard plot's rows are not touched in the page-layout plot.
    EXPECT_FALSE(Host.Checked.contains("qcCheckAction"));
    EXPECT_TRUE(form->TextSet);
    WaitMs(300);
    EXPECT_FALSE(form->TextSet);
}

TEST_F(SoundingFormRibbonTest, AnEmptyPageListGetsAPageOfQc)
{
    State.SetPlotType(InternationalPlot);
    auto form = Bound();
    form->Pages.clear();
    form->drawParameters();
    ASSERT_EQ(form->Pages.size(), 1u);
    EXPECT_EQ(form->Pages.front()->SignalArray(), ArrayOfTSignalIdent{TSignalIdent::qc});
}

TEST_F(SoundingFormRibbonTest, PageLayoutScalesOtherThanOneToHundredStartAtGroundLevel)
{
    State.SetPlotType(InternationalPlot);
    for (const auto &[scale, start] : {std::pair{cm_2m, "Groundlevel"}, std::pair{cm_m, "Referencelevel"}}) {
        QDir(InFolder("XML")).removeRecursively();
        QDir().mkpath(InFolder("XML"));
        TSettings file;
        file.Scale = scale;
        file.StartPlotAt = "Referencelevel";
        file.exportXML(InFolder("XML/x.GEF.xml"), false);
        auto form = Bound();
        EXPECT_EQ(form->Settings.StartPlotAt, start) << int(scale);
    }
}

TEST_F(SoundingFormRibbonTest, StandardSheetsArePortraitOnTheSettingsPaper)
{
    TSettings file;
    file.PlotOrientation = "poLandscape";
    file.PlotSize = ps_a3_5;
    QDir().mkpath(InFolder("XML"));
    file.exportXML(InFolder("XML/x.GEF.xml"), false);
    auto form = Bound();
    EXPECT_EQ(form->Settings.PlotOrientation, "poPortrait");
    EXPECT_EQ(form->PrintPreview1->PaperType(), pA3);
    EXPECT_EQ(Host.ComboIndex["PapersizeRibbonComboBox"], 2);
}

} // namespace

namespace
{

TEST_F(SoundingFormRibbonTest, ASignalToggleIsAvailableExactlyWhenTheSoundingHasItsSignal)
{
    auto form = Bound({TSignalIdent::u1, TSignalIdent::Temperature});
    form->drawParameters();
    // qc and fs come with the sounding; u1 is one of the three pore pressures.
    for (const char *present : {"qcCheckAction", "fsCheckAction", "DyPoPressAction", "TemperatureAction"})
        EXPECT_TRUE(Host.ToggleAvailable.value(present, false)) << present;
    for (const char *absent :
         {"InclinatAction", "Total_frictionAction", "Total_forceAction", "ConductivityAction", "MagXAction"})
        EXPECT_FALSE(Host.ToggleAvailable.value(absent, true)) << absent;
    // The module toggles switch a cone module on, whatever the sounding holds.
    EXPECT_FALSE(Host.ToggleAvailable.contains("Ec_ConusAction"));
    EXPECT_FALSE(Host.ToggleAvailable.contains("MagnetometerAction"));
}

} // namespace
