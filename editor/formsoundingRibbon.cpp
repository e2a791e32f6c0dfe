// The sounding window and the main window's ribbon: the window's settings shown in the
// ribbon, the rules that tie the settings to the sheet preview, the zoom of the
// previews and the window's texts after a language switch.
#include "editor/formsounding.h"

#include "model/MainWindowState.h"
#include "platform/Translation.h"
#include "platform/widgets/PrintPreview.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <cstring>
#include <initializer_list>
#include <vector>

using i18n::_;

namespace
{

constexpr int TabGraph = 0;
constexpr int TabDissipation = 2;

bool PageLayoutPlot()
{
    return MainWindow && MainWindow->PlotType() == InternationalPlot;
}

// Ribbon actions that show a setting of the sheet and dissipation groups.
struct TCheckedSetting {
    const char *Action;
    bool TSettings::*Setting;
};

const TCheckedSetting CheckedSettings[] = {
    {"ColorPlotAction", &TSettings::Color},
    {"GridAction", &TSettings::Grid},
    {"WaterlevelAction", &TSettings::Waterlevel},
    {"ShowendvaluesAction", &TSettings::EndValues},
    {"PlotChartinPredrilAction", &TSettings::PlotPredrill},
    {"OverlapAction", &TSettings::Overlap},
    {"ColorPPDAction", &TSettings::DispColor},
    {"PPDIncPrintAction", &TSettings::IncludeDispInPrint},
    {"ppd_U_sigAction", &TSettings::dispuplot},
    {"ppd_qc_Action", &TSettings::dispqcplot},
    {"PPDAutoCalcScaleUAction", &TSettings::DispUCalcVertical},
    {"UiIsUBeginAction", &TSettings::UseCalcUi},
    {"UoCalcValAction", &TSettings::UseCalcUo},
};

// Standard plot: a flag whose signal the sounding lacks is switched off; the toggles
// show the flags. Rows in this order: the Conductivity-module toggle ends with the
// permittivity row.
struct TSignalRow {
    std::vector<TSignalIdent> Kinds; // present when the sounding has any of them
    bool TSettings::*Setting;
    std::vector<const char *> Actions;
};

const std::vector<TSignalRow> &SignalRows()
{
    using K = TSignalIdent;
    static const std::vector<TSignalRow> rows = {
        {{K::n60}, &TSettings::n60plot, {"Equivalent_SPT_N60_valueAction"}},
        {{K::ic}, &TSettings::icplot, {"Soil_behaviour_type_index_A4_onlyAction"}},
        {{K::sumin}, &TSettings::suplot, {"Undrained_shear_strengthAction"}},
        {{K::sumin_qt}, &TSettings::suplot_qt, {"Undrained_shear_strength_qt_Action"}},
        {{K::qe}, &TSettings::qeplot, {"Effective_cone_resistanceAction"}},
        {{K::rovztotal}, &TSettings::rovztotalplot, {"Total_vertical_stressAction"}},
        {{K::rovzeffective}, &TSettings::rovzeffectiveplot, {"Effective_vertical_stressAction"}},
        {{K::qn}, &TSettings::qnplot, {"Net_cone_resistanceAction"}},
        {{K::bq}, &TSettings::bqplot, {"Pore_pressure_ratioAction"}},
        {{K::qnorm}, &TSettings::qnormplot, {"Normalised_cone_resistanceAction"}},
        {{K::fnorm}, &TSettings::fnormplot, {"Normalised_local_frictionAction"}},
        {{K::soilfr}, &TSettings::soilplot, {"Soil_classification_A4_onlyAction"}},
        {{K::drmin}, &TSettings::drplot, {"Relative_density_normally_consolidatedAction"}},
        {{K::drmax}, &TSettings::drnonconsplot, {"Relative_density_normally_over_consolidatedAction"}},
        {{K::IFA}, &TSettings::IFAplot, {"Internal_friction_angle_IFAAction2"}},
        {{K::du}, &TSettings::duplot, {"Excess_pore_pressureAction"}},
        {{K::Qt}, &TSettings::qtplot, {"Corrected_cone_resistanceAction"}},
        {{K::uqc}, &TSettings::uqcplot, {"Dynamic_pore_pressure_ratioAction"}},
        {{K::u0}, &TSettings::u0plot, {"Equilibrium_pore_pressureAction"}},
        {{K::u1, K::u2, K::u3}, &TSettings::uplot, {"DyPoPressAction"}},
        {{K::i_res}, &TSettings::Iresplot, {"InclinatAction"}},
        {{K::Rf}, &TSettings::rfplot, {"FricRatAction"}},
        {{K::fs}, &TSettings::fsplot, {"fsCheckAction"}},
        {{K::qc}, &TSettings::qcplot, {"qcCheckAction"}},
        {{K::Qst}, &TSettings::qstplot, {"Total_frictionAction"}},
        {{K::Qt_a}, &TSettings::qt_aplot, {"Total_forceAction"}},
        {{K::SoundingSpeed}, &TSettings::vsplot, {"Sounding_speedAction"}},
        {{K::Ec_GeoPoint}, &TSettings::ecplot, {"Ec_ConusAction", "ConductivityAction"}},
        {{K::Er_GeoPoint}, &TSettings::erplot, {"Ec_ConusAction", "PermitivityAction"}},
        {{K::MagX}, &TSettings::MagnetoXYZplot, {"MagnetometerAction", "MagXAction"}},
        {{K::Temperature}, &TSettings::TemperaturePlot, {"TemperatureAction"}},
    };
    return rows;
}

// The module toggles of the page "Start" share rows with signal toggles; they switch
// a cone module on, whatever the sounding holds.
bool IsModuleToggle(const char *action)
{
    return std::strcmp(action, "Ec_ConusAction") == 0 || std::strcmp(action, "MagnetometerAction") == 0;
}

// Item index of a text in a fixed list; -1 when none.
int IndexOf(const QString &text, std::initializer_list<const char *> items)
{
    int index = 0;
    for (const char *item : items) {
        if (text == QLatin1String(item))
            return index;
        ++index;
    }
    return -1;
}

} // namespace

// ------------------------------------------------------------------- settings -> ribbon

void TSoundingForm::drawParameters()
{
    if (!F_Sounding)
        return;
    auto check = [this](const char *action, bool checked) {
        if (FHost)
            FHost->SetActionChecked(QString::fromLatin1(action), checked);
    };
    // Each write of a box whose item differs runs that box's command.
    auto select = [this](const char *box, int index) {
        if (FHost && index >= 0)
            FHost->SetComboIndex(QString::fromLatin1(box), index);
    };

    for (const TCheckedSetting &row : CheckedSettings)
        check(row.Action, Settings.*row.Setting);

    if (Settings.PlotDoubleDepthAxis)
        select("RefLevelRibbonComboBox", 2);
    else
        select("RefLevelRibbonComboBox", IndexOf(Settings.StartPlotAt, {"Referencelevel", "Groundlevel"}));
    select("PlotLangRibbonComboBox",
           IndexOf(Settings.PlotLanguage, {"plotDutch", "plotEnglish", "plotGerman", "plotFrench"}));
    switch (Settings.PlotSize) {
    case ps_a4:
        select("PapersizeRibbonComboBox", 0);
        break;
    case ps_a3:
        select("PapersizeRibbonComboBox", 1);
        break;
    case ps_a3_5:
        select("PapersizeRibbonComboBox", 2);
        break;
    case ps_letter:
        break;
    }
    select("OrientationRibbonComboBox", IndexOf(Settings.PlotOrientation, {"poPortrait", "poLandscape"}));
    select("VertScaleRibbonComboBox", int(Settings.Scale));

    if (PageLayoutPlot()) {
        QStringList names;
        for (const auto &signal : F_Sounding->SignalList) {
            const QString name = TCpt::getSignalStr(signal->SignalIdent);
            if (!name.isEmpty())
                names << name;
        }
        if (FHost)
            FHost->SetSignalBoxItems(names);
        drawParameters2();
        InitIntPlotSignals();
        return;
    }

    for (const TSignalRow &row : SignalRows()) {
        bool present = false;
        for (TSignalIdent kind : row.Kinds)
            present = present || F_Sounding->IdentSet.test(kind);
        if (!present)
            Settings.*row.Setting = false;
        // The toggle draws when the sounding holds the signal its command looks for.
        bool drawable = false;
        for (TSignalIdent kind : row.Kinds)
            drawable = drawable || F_Sounding->getSignal(kind) != nullptr;
        for (const char *action : row.Actions) {
            check(action, Settings.*row.Setting);
            if (FHost && !IsModuleToggle(action))
                FHost->SetSignalToggleAvailable(QString::fromLatin1(action), drawable);
        }
    }

    if (FHost) {
        auto editState = [this](const char *edit, bool calculated) {
            FHost->SetEditState(QString::fromLatin1(edit), !calculated,
                                calculated ? QColor(0xF0, 0xF0, 0xF0) : QColor(Qt::white));
        };
        editState("UiBeginEdit", Settings.UseCalcUi);
        editState("UoOwnEdit", Settings.UseCalcUo);
    }
}

void TSoundingForm::drawParameters2()
{
    if (!Pages.empty())
        return;
    auto qcOnly = std::make_unique<TPage>();
    qcOnly->setSounding(F_Sounding.get());
    qcOnly->setSignalArray(ArrayOfTSignalIdent{TSignalIdent::qc});
    Pages.push_back(std::move(qcOnly));
}

void TSoundingForm::InitIntPlotSignals()
{
    const int index = std::max(0, PrintPreviewTabControl->currentIndex());
    ArrayOfTSignalIdent kinds;
    if (index < int(Pages.size()))
        kinds = Pages[std::size_t(index)]->SignalArray();
    const int n = int(kinds.size());
    for (int k = 1; k <= 4; ++k) {
        // The box's command sees the raised flag and leaves the page alone.
        TextSet = true;
        const QString name = n >= k ? TCpt::getSignalStr(kinds[std::size_t(k - 1)]) : QString();
        if (FHost)
            FHost->SetSignalBoxText(k, name);
    }
    TextSet = true;
    TextSetTimeoutTimer->start();
}

void TSoundingForm::TextSetTimeoutTimerTimer()
{
    TextSet = false;
    TextSetTimeoutTimer->stop();
}

// ------------------------------------------------------------------- settings -> preview

void TSoundingForm::drawSettings()
{
    const TPrinterOrientation orientation =
        PageLayoutPlot() && Settings.PlotOrientation == QLatin1String("poLandscape") ? poLandscape
                                                                                     : poPortrait;
    if (FAppliedOrientation != orientation) {
        FAppliedOrientation = orientation;
        Settings.PlotOrientation =
            orientation == poLandscape ? QStringLiteral("poLandscape") : QStringLiteral("poPortrait");
    }
    if (Settings.PlotSize != ps_letter && FAppliedPaperSize != Settings.PlotSize) {
        FAppliedPaperSize = Settings.PlotSize;
        PrintPreview1->SetPaperType(Settings.PlotSize == ps_a4 ? pA4 : pA3);
    }
    if (PageLayoutPlot() && FAppliedScale != Settings.Scale) {
        FAppliedScale = Settings.Scale;
        // The start at the reference level is offered only at 1 cm = 1 m.
        if (Settings.Scale != cm_m)
            Settings.StartPlotAt = QStringLiteral("Groundlevel");
    }
}

// The window shows neither header data nor scale values of its own; the header editor
// does. Callers still ask the window to refresh after such changes.
void TSoundingForm::drawHeader2() {}

void TSoundingForm::drawScale() {}

// ------------------------------------------------------------------- zoom

void TSoundingForm::ZoomToFit1Click()
{
    const int tab = PageControl_Charts_data->currentIndex();
    if (tab == TabGraph)
        PrintPreview1->ZoomToFit();
    else if (tab == TabDissipation)
        DissipationPrintPreview->ZoomToFit();
}

void TSoundingForm::ZoomToFitWidth1Click()
{
    const int tab = PageControl_Charts_data->currentIndex();
    if (tab == TabGraph)
        PrintPreview1->ZoomToWidth();
    else if (tab == TabDissipation)
        DissipationPrintPreview->ZoomToWidth();
}

// ------------------------------------------------------------------- language

void TSoundingForm::TranslateTexts()
{
    PageControl_Charts_data->setTabText(0, _("Graph"));
    PageControl_Charts_data->setTabText(1, _("Data"));
    PageControl_Charts_data->setTabText(2, _("Dissipation graph"));
    DataGroupBox->setTitle(_("Data"));
    EditButton->setText(_("Edit"));
    PlotAddButton->setToolTip(_("Add a plot page"));
    PlotDelButton->setToolTip(_("Delete last plot page"));
    TranslatePreviewMenus();
    setWindowTitle(F_Sounding ? F_Sounding->FileName : _("Opening CPT... Please wait..."));
}
