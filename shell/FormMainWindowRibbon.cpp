// The ribbon commands that act on the sounding windows: signal toggles, the sheet and
// dissipation settings of the page "Plot settings", the signal boxes of the page-layout
// plot, zoom and the plot-settings files.
//
// The ribbon shows the settings of one window at a time (ShowSettings, from the tables
// below); showing runs no command. The boxes' items are matched by index, as the shown
// texts are translated.
#include "shell/FormMainWindow.h"

#include "editor/CPTUtilRoutsEditor.h"
#include "editor/SheetSettingBoxes.h"
#include "editor/formsounding.h"
#include "model/sounding.h"
#include "platform/RunTime.h"
#include "platform/Translation.h"
#include "platform/widgets/CommandGuard.h"
#include "platform/widgets/PrintPreview.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>

using i18n::_;

namespace
{

// The tab indexes of the sounding window's chart page control that ZoomRibbonComboBoxChange tells
// apart: the zoom box drives PrintPreview1 on TabGraph and DissipationPrintPreview on
// TabDissipation, and any other tab ignores it.
constexpr int TabGraph = 0;
constexpr int TabDissipation = 2;

// The box's command runs through the one net of every command.
void OnIndexChange(QComboBox *box, QObject *context, std::function<void()> handler)
{
    // The handler is moved into the lambda, so each connection owns its own copy. Because
    // `context` is given, Qt drops the connection when that object is destroyed. Every index
    // change, including one made in code without a blocker, runs the handler through RunCommand.
    QObject::connect(box, &QComboBox::currentIndexChanged, context,
                     [handler = std::move(handler)] { RunCommand(handler); });
    box->setEnabled(true);
}

// A check of the ribbon and the setting it shows.
struct TShownCheck {
    // Member pointers into TMainActions keep the tables constant. ShowSettings resolves each one
    // against `this` at run time, so one table serves the window whichever actions it holds.
    QAction *TMainActions::*Action;
    bool TSettings::*Setting;
};

// The sheet and dissipation groups, shown in either plot.
const TShownCheck SettingChecks[] = {
    {&TMainActions::ColorPlotAction, &TSettings::Color},
    {&TMainActions::GridAction, &TSettings::Grid},
    {&TMainActions::WaterlevelAction, &TSettings::Waterlevel},
    {&TMainActions::ShowendvaluesAction, &TSettings::EndValues},
    {&TMainActions::PlotChartinPredrilAction, &TSettings::PlotPredrill},
    {&TMainActions::OverlapAction, &TSettings::Overlap},
    {&TMainActions::ColorPPDAction, &TSettings::DispColor},
    {&TMainActions::PPDIncPrintAction, &TSettings::IncludeDispInPrint},
    {&TMainActions::ppd_U_sigAction, &TSettings::dispuplot},
    {&TMainActions::ppd_qc_Action, &TSettings::dispqcplot},
    {&TMainActions::PPDAutoCalcScaleUAction, &TSettings::DispUCalcVertical},
    {&TMainActions::UiIsUBeginAction, &TSettings::UseCalcUi},
    {&TMainActions::UoCalcValAction, &TSettings::UseCalcUo},
};

// The signal toggles, shown in the standard plot only (the page-layout plot hides
// them). The two module toggles of the page "Start" show a plot flag too: the
// conductivity module the permittivity flag, the magnetometer the MagXYZ flag.
const TShownCheck SignalChecks[] = {
    {&TMainActions::Equivalent_SPT_N60_valueAction, &TSettings::n60plot},
    {&TMainActions::Soil_behaviour_type_index_A4_onlyAction, &TSettings::icplot},
    {&TMainActions::Undrained_shear_strengthAction, &TSettings::suplot},
    {&TMainActions::Undrained_shear_strength_qt_Action, &TSettings::suplot_qt},
    {&TMainActions::Effective_cone_resistanceAction, &TSettings::qeplot},
    {&TMainActions::Total_vertical_stressAction, &TSettings::rovztotalplot},
    {&TMainActions::Effective_vertical_stressAction, &TSettings::rovzeffectiveplot},
    {&TMainActions::Net_cone_resistanceAction, &TSettings::qnplot},
    {&TMainActions::Pore_pressure_ratioAction, &TSettings::bqplot},
    {&TMainActions::Normalised_cone_resistanceAction, &TSettings::qnormplot},
    {&TMainActions::Normalised_local_frictionAction, &TSettings::fnormplot},
    {&TMainActions::Soil_classification_A4_onlyAction, &TSettings::soilplot},
    {&TMainActions::Relative_density_normally_consolidatedAction, &TSettings::drplot},
    {&TMainActions::Relative_density_normally_over_consolidatedAction, &TSettings::drnonconsplot},
    {&TMainActions::Internal_friction_angle_IFAAction2, &TSettings::IFAplot},
    {&TMainActions::Excess_pore_pressureAction, &TSettings::duplot},
    {&TMainActions::Corrected_cone_resistanceAction, &TSettings::qtplot},
    {&TMainActions::Dynamic_pore_pressure_ratioAction, &TSettings::uqcplot},
    {&TMainActions::Equilibrium_pore_pressureAction, &TSettings::u0plot},
    {&TMainActions::DyPoPressAction, &TSettings::uplot},
    {&TMainActions::InclinatAction, &TSettings::Iresplot},
    {&TMainActions::FricRatAction, &TSettings::rfplot},
    {&TMainActions::fsCheckAction, &TSettings::fsplot},
    {&TMainActions::qcCheckAction, &TSettings::qcplot},
    {&TMainActions::Total_frictionAction, &TSettings::qstplot},
    {&TMainActions::Total_forceAction, &TSettings::qt_aplot},
    {&TMainActions::Sounding_speedAction, &TSettings::vsplot},
    {&TMainActions::ConductivityAction, &TSettings::ecplot},
    {&TMainActions::PermitivityAction, &TSettings::erplot},
    {&TMainActions::Ec_ConusAction, &TSettings::erplot},
    {&TMainActions::MagXAction, &TSettings::MagnetoXYZplot},
    {&TMainActions::MagnetometerAction, &TSettings::MagnetoXYZplot},
    {&TMainActions::TemperatureAction, &TSettings::TemperaturePlot},
};

// The sheet boxes and the choice each one shows.
const std::pair<QComboBox * TMainActions::*, TSheetBox> ShownSheetBoxes[] = {
    {&TMainActions::RefLevelRibbonComboBox, TSheetBox::StartLevel},
    {&TMainActions::PlotLangRibbonComboBox, TSheetBox::PlotLanguage},
    {&TMainActions::PapersizeRibbonComboBox, TSheetBox::PaperSize},
    {&TMainActions::OrientationRibbonComboBox, TSheetBox::Orientation},
    {&TMainActions::VertScaleRibbonComboBox, TSheetBox::VerticalScale},
};

} // namespace

// A check's command runs on `triggered`, which setChecked does not raise; the checks
// are not blocked, as the ribbon's buttons follow their actions' change signal (the
// two module toggles also keep their program option). A box's command runs on any
// change of its item, so its signals are blocked while it is set.
void TMainWindow::ShowSettings(const TSettings &settings)
{
    // Each check is reached through its member pointer. For example, GridAction takes
    // settings.Grid. The sheet and dissipation checks are set before the early return below, so
    // they follow the window under every plot type.
    for (const auto &[action, setting] : SettingChecks)
        (this->*action)->setChecked(settings.*setting);
    for (const auto &[box, choice] : ShownSheetBoxes) {
        QComboBox *combo = this->*box;
        // SheetBoxItem gives the item for this choice. An index below 0, or at or past the box's
        // count, leaves the box showing whatever it showed before, so a stale item can remain
        // visible.
        const int item = SheetBoxItem(choice, settings);
        if (item < 0 || item >= combo->count())
            continue;
        // The blocker lives only for this iteration. Each box is silenced just while its own index
        // is set, and its signals return when the blocker goes out of scope.
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(item);
    }
    // Under InternationalPlot the function stops here. The signal toggles, their availability and
    // the two own-value edits are left as they were.
    if (PlotType() == InternationalPlot)
        return;
    // PermitivityAction and Ec_ConusAction both read erplot, and MagXAction and MagnetometerAction
    // both read MagnetoXYZplot, so each pair always shows the same check.
    for (const auto &[action, setting] : SignalChecks)
        (this->*action)->setChecked(settings.*setting);
    // Availability is worked out again for the window just shown, since the toggles may have been
    // greyed for a window that had other signals.
    EnableSignalToggles();
    ShowOwnValueEdit(UiBeginEdit, settings.UseCalcUi);
    ShowOwnValueEdit(UoOwnEdit, settings.UseCalcUo);
}

// A calculated value makes the edit disabled, with a light grey base of 0xF0 in each channel. An
// own value makes it enabled, with a white base.
void TMainWindow::ShowOwnValueEdit(QLineEdit *edit, bool calculated)
{
    edit->setEnabled(!calculated);
    // The palette is copied and only its Base role is changed, so the edit's other colours stay as
    // they were.
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, calculated ? QColor(0xF0, 0xF0, 0xF0) : QColor(Qt::white));
    edit->setPalette(palette);
}

void TMainWindow::ConnectRibbonCommands()
{
    using K = TSignalIdent;
    // This table drives both the toggle commands and EnableSignalToggles. Ec_ConusAction and
    // MagnetometerAction appear in SignalChecks but not here, so they get no signal command and
    // EnableSignalToggles never greys them.
    FSignalToggles = {
        {qcCheckAction, {K::qc}},
        {fsCheckAction, {K::fs}},
        // All three pore pressures share one flag.
        {DyPoPressAction, {K::u2, K::u1, K::u3}},
        {InclinatAction, {K::i_res}},
        {Total_frictionAction, {K::Qst}},
        {Total_forceAction, {K::Qt_a}},
        {MagXAction, {K::MagX}},
        {TemperatureAction, {K::Temperature}},
        {ConductivityAction, {K::Ec_GeoPoint}},
        {PermitivityAction, {K::Er_GeoPoint}},
        {FricRatAction, {K::Rf}},
        {Equilibrium_pore_pressureAction, {K::u0}},
        {Dynamic_pore_pressure_ratioAction, {K::uqc}},
        {Corrected_cone_resistanceAction, {K::Qt}},
        {Effective_cone_resistanceAction, {K::qe}},
        {Net_cone_resistanceAction, {K::qn}},
        {Excess_pore_pressureAction, {K::du}},
        {Total_vertical_stressAction, {K::rovztotal}},
        {Effective_vertical_stressAction, {K::rovzeffective}},
        {Pore_pressure_ratioAction, {K::bq}},
        {Normalised_cone_resistanceAction, {K::qnorm}},
        {Normalised_local_frictionAction, {K::fnorm}},
        {Soil_classification_A4_onlyAction, {K::soilfr}},
        {Internal_friction_angle_IFAAction2, {K::IFA}},
        {Relative_density_normally_consolidatedAction, {K::drmin}},
        {Relative_density_normally_over_consolidatedAction, {K::drmax}},
        {Undrained_shear_strengthAction, {K::sumin}},
        {Soil_behaviour_type_index_A4_onlyAction, {K::ic}},
        {Equivalent_SPT_N60_valueAction, {K::n60}},
        {Undrained_shear_strength_qt_Action, {K::sumin_qt}},
        {Sounding_speedAction, {K::SoundingSpeed}},
    };
    // The init-captures copy the toggle and its kinds into the lambda. C++17 lambdas cannot
    // capture structured bindings directly, and the copies stay valid even if FSignalToggles is
    // reassigned later.
    for (const auto &[toggle, kinds] : FSignalToggles)
        ConnectCommand(toggle, this,
                       [this, toggle = toggle, kinds = kinds] { SignalToggleExecute(toggle, kinds); });
    // Only activations whose subwindow is a TSoundingForm refresh the toggles and the zoom box. A
    // null window, which Qt sends when no window is active, leaves both as they were.
    connect(MdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *window) {
        if (qobject_cast<TSoundingForm *>(window)) {
            EnableSignalToggles();
            ShowActiveZoom();
        }
    });

    // This list is the set of sheet checks that have commands. DraftAction and
    // DrawZeroLevelLineAction get commands here but are not set by ShowSettings. WaterlevelAction
    // is set by ShowSettings but has no command here.
    const std::pair<QAction *, bool TSettings::*> sheetChecks[] = {
        {GridAction, &TSettings::Grid},
        {ColorPlotAction, &TSettings::Color},
        {ShowendvaluesAction, &TSettings::EndValues},
        {OverlapAction, &TSettings::Overlap},
        {PlotChartinPredrilAction, &TSettings::PlotPredrill},
        {DraftAction, &TSettings::DraftPlot},
        {DrawZeroLevelLineAction, &TSettings::ZeroLevelLine},
    };
    for (const auto &[check, setting] : sheetChecks)
        ConnectCommand(check, this,
                       [this, check = check, setting = setting] { SheetCheckExecute(check, setting); });
    ConnectCommand(CorrectDepthAction, this, [this] { CorrectDepthActionExecute(); });

    // Every sheet box, and the water or collapse box, runs its command through OnIndexChange, so
    // each one shares RunCommand's handling.
    OnIndexChange(WaterOrCollapseRibbonComboBox, this, [this] { WaterOrCollapseRibbonComboBoxChange(); });
    OnIndexChange(PlotLangRibbonComboBox, this, [this] { PlotLangRibbonComboBoxChange(); });
    OnIndexChange(RefLevelRibbonComboBox, this, [this] { RefLevelRibbonComboBoxChange(); });
    OnIndexChange(PapersizeRibbonComboBox, this, [this] { PapersizeRibbonComboBoxChange(); });
    OnIndexChange(OrientationRibbonComboBox, this, [this] { OrientationRibbonComboBoxChange(); });
    OnIndexChange(VertScaleRibbonComboBox, this, [this] { VertScaleRibbonComboBoxChange(); });
    // All four signal boxes share one handler, which reads the four boxes together whichever one
    // changed.
    for (QComboBox *box :
         {Signal1RibbonComboBox, Signal2RibbonComboBox, Signal3RibbonComboBox, Signal4RibbonComboBox})
        OnIndexChange(box, this, [this] { Signal1RibbonComboBoxChange(); });
    // The zoom box reacts to text, not to index. A typed value therefore runs the command too, and
    // ZoomRibbonComboBoxChange maps the text back to a list item.
    connect(ZoomRibbonComboBox, &QComboBox::currentTextChanged, this,
            [this] { RunCommand([this] { ZoomRibbonComboBoxChange(); }); });
    ZoomRibbonComboBox->setEnabled(true);

    // The third field says whether a change redraws the dissipation graph. Only IncludeDispInPrint
    // is false, so that check changes the setting alone.
    const std::tuple<QAction *, bool TSettings::*, bool> dissipationChecks[] = {
        {ColorPPDAction, &TSettings::DispColor, true},
        {PPDIncPrintAction, &TSettings::IncludeDispInPrint, false},
        {PPDAutoCalcScaleUAction, &TSettings::DispUCalcVertical, true},
        {ppd_U_sigAction, &TSettings::dispuplot, true},
        {ppd_qc_Action, &TSettings::dispqcplot, true},
        {UiIsUBeginAction, &TSettings::UseCalcUi, true},
        {UoCalcValAction, &TSettings::UseCalcUo, true},
    };
    for (const auto &[check, setting, redraw] : dissipationChecks)
        ConnectCommand(check, this, [this, check = check, setting = setting, redraw = redraw] {
            DissipationCheckExecute(check, setting, redraw);
        });
    // textChanged fires on every keystroke and on every setText. Each partial entry is therefore
    // read and drawn at once.
    connect(UiBeginEdit, &QLineEdit::textChanged, this,
            [this] { RunCommand([this] { UiBeginEditChange(); }); });
    connect(UoOwnEdit, &QLineEdit::textChanged, this, [this] { RunCommand([this] { UoOwnEditChange(); }); });
    UiBeginEdit->setEnabled(true);
    UoOwnEdit->setEnabled(true);

    ConnectCommand(FitHeightAction, this, [this] { FitHeightActionExecute(); });
    ConnectCommand(FitWidthAction, this, [this] { FitWidthActionExecute(); });
    ConnectCommand(SavePlotSettingsAction, this, [this] { Savesettings1Click(); });
    ConnectCommand(LoadPlotSettingsAction, this, [this] { Loadsettings1Click(); });
    ConnectCommand(Filter, this, [this] { filter1Click(); });
}

// If there is no active window, or it has no sounding, every toggle becomes available. Otherwise a
// toggle is available when any of its kinds has a signal. For example, DyPoPressAction stays
// enabled if only u1 exists.
void TMainWindow::EnableSignalToggles()
{
    const TSoundingForm *form = ActiveSoundingForm();
    const TCpt *sounding = form ? form->fssounding() : nullptr;
    for (const auto &[toggle, kinds] : FSignalToggles) {
        // Starting from `!sounding` and using `||` means that, with no sounding, available is
        // already true. getSignal is then never called on a null pointer.
        bool available = !sounding;
        for (TSignalIdent kind : kinds)
            available = available || sounding->getSignal(kind) != nullptr;
        SetSignalToggleAvailable(toggle, available);
    }
}

void TMainWindow::SetSignalToggleAvailable(QAction *toggle, bool available)
{
    toggle->setEnabled(available);
    // A greyed toggle says why; an empty tip shows the toggle's caption again.
    const QString hint = available ? QString() : _("The active sounding has no such signal");
    toggle->setToolTip(hint);
    toggle->setStatusTip(hint);
}

// ---------------------------------------------------------------- signal toggles

void TMainWindow::SignalToggleExecute(QAction *Toggle, const std::vector<TSignalIdent> &Kinds)
{
    // With no sounding window at all, the toggle greys itself and no plot flag changes.
    if (SoundingForms().isEmpty()) {
        Toggle->setEnabled(false);
        return;
    }
    TSoundingForm *form = ActiveSoundingForm();
    // Every kind of the toggle gets the toggle's new check state, so u2, u1 and u3 always switch
    // together.
    for (TSignalIdent kind : Kinds)
        SelectaSignalForAPlot(form, Toggle->isChecked(), kind);
    if (ChangeForAllBool && form)
        form->ChangParameterButtonClick();
}

// ---------------------------------------------------------------- sheet settings

namespace
{

// The window the sheet and dissipation commands act on: the active one, once bound.
TSoundingForm *BoundForm(TSoundingForm *form)
{
    // Only a bound window is returned. For an unbound one, the sheet, dissipation, signal-box and
    // settings-file commands do nothing, or they show their "no file" message.
    return form && form->Bound() ? form : nullptr;
}

} // namespace

void TMainWindow::SheetCheckExecute(QAction *Check, bool TSettings::*Setting)
{
    TSoundingForm *form = BoundForm(ActiveSoundingForm());
    if (!form)
        return;
    // The setting is written before PlotChangeAllButtonClick, so the value passed on to the other
    // windows is the new one.
    form->Settings.*Setting = Check->isChecked();
    form->PlotChangeAllButtonClick();
}

void TMainWindow::CorrectDepthActionExecute()
{
    TSoundingForm *form = BoundForm(ActiveSoundingForm());
    if (!form)
        return;
    // Depth correction is switched on the sounding itself, not in Settings, before the plots are
    // redone.
    form->fssounding()->EnableDepthCorrection(CorrectDepthAction->isChecked());
    form->PlotChangeAllButtonClick();
}

void TMainWindow::WaterOrCollapseRibbonComboBoxChange()
{
    // The settings reader writes the box while a window is being bound: that window is
    // not drawn yet and keeps what it read.
    TSoundingForm *form = BoundForm(ActiveSoundingForm());
    if (!form)
        return;
    // Item 0 maps to wcNone, item 1 to wcWater and item 2 to wcCollapse. Any other index, for
    // example -1 from a cleared box, gives wcNone.
    const TWaterCollapseIcon icons[] = {wcNone, wcWater, wcCollapse};
    const int index = WaterOrCollapseRibbonComboBox->currentIndex();
    form->Settings.WaterCollapseIcon = index >= 0 && index < 3 ? icons[index] : wcNone;
    // Only this window's sheets are redrawn. The water or collapse choice is not passed on to the
    // other windows.
    form->RedrawSheets();
}

void TMainWindow::PlotLangRibbonComboBoxChange()
{
    TSoundingForm *form = BoundForm(ActiveSoundingForm());
    if (!form)
        return;
    TakeSheetBoxItem(TSheetBox::PlotLanguage, PlotLangRibbonComboBox->currentIndex(), form->Settings);
    form->PlotChangeAllButtonClick();
}

void TMainWindow::RefLevelRibbonComboBoxChange()
{
    TSoundingForm *form = BoundForm(ActiveSoundingForm());
    if (!form)
        return;
    const int index = RefLevelRibbonComboBox->currentIndex();
    // An out-of-range index skips taking the item but still runs PlotChangeAllButtonClick below.
    if (index >= 0 && index < RefLevelRibbonComboBox->count()) {
        TakeSheetBoxItem(TSheetBox::StartLevel, index, form->Settings);
        // The sounding keeps its own copies of the start level and the double-axis flag, so they
        // are refreshed from the settings just taken. The comparison is exact and case-sensitive:
        // only "Groundlevel" starts the plot at ground level.
        form->fssounding()->StartAtGroundLevel = form->Settings.StartPlotAt == QLatin1String("Groundlevel");
        form->fssounding()->PlotDblDepthAxes = form->Settings.PlotDoubleDepthAxis;
    }
    form->PlotChangeAllButtonClick();
}

void TMainWindow::PapersizeRibbonComboBoxChange()
{
    TSoundingForm *form = BoundForm(ActiveSoundingForm());
    if (!form)
        return;
    const int index = PapersizeRibbonComboBox->currentIndex();
    if (index >= 0 && index < PapersizeRibbonComboBox->count()) {
        TakeSheetBoxItem(TSheetBox::PaperSize, index, form->Settings);
        // ps_a4 selects pA4 paper in the preview. Every other plot size selects pA3.
        form->PrintPreview1->SetPaperType(form->Settings.PlotSize == ps_a4 ? pA4 : pA3);
    }
    form->PlotChangeAllButtonClick();
}

void TMainWindow::OrientationRibbonComboBoxChange()
{
    TSoundingForm *form = BoundForm(ActiveSoundingForm());
    if (!form)
        return;
    TakeSheetBoxItem(TSheetBox::Orientation, OrientationRibbonComboBox->currentIndex(), form->Settings);
    form->PlotChangeAllButtonClick();
}

void TMainWindow::VertScaleRibbonComboBoxChange()
{
    TSoundingForm *form = BoundForm(ActiveSoundingForm());
    if (!form)
        return;
    TakeSheetBoxItem(TSheetBox::VerticalScale, VertScaleRibbonComboBox->currentIndex(), form->Settings);
    form->PlotChangeAllButtonClick();
}

// ---------------------------------------------------------------- dissipation settings

void TMainWindow::DissipationCheckExecute(QAction *Check, bool TSettings::*Setting, bool Redraw)
{
    TSoundingForm *form = BoundForm(ActiveSoundingForm());
    if (!form)
        return;
    // For the two calculate checks, the matching own-value edit is greyed or released together
    // with the setting, so the edit matches the check at once.
    const bool checked = Check->isChecked();
    form->Settings.*Setting = checked;
    if (Check == UiIsUBeginAction)
        ShowOwnValueEdit(UiBeginEdit, checked);
    else if (Check == UoCalcValAction)
        ShowOwnValueEdit(UoOwnEdit, checked);
    if (Redraw)
        form->drawDispGraph();
}

namespace
{

// A text that is no number leaves the value as it was.
void ReadOwnValue(const QLineEdit *edit, double &value)
{
    // If TryStrToFloat fails, number is discarded and the stored value is kept.
    double number = 0;
    if (rtl::TryStrToFloat(edit->text(), number))
        value = number;
}

} // namespace

void TMainWindow::UiBeginEditChange()
{
    TSoundingForm *form = BoundForm(ActiveSoundingForm());
    if (!form)
        return;
    // The settings are drawn before the dissipation graph, so the graph is drawn after the own
    // value has been shown.
    ReadOwnValue(UiBeginEdit, form->Settings.OwnUi);
    form->drawSettings();
    form->drawDispGraph();
}

void TMainWindow::UoOwnEditChange()
{
    TSoundingForm *form = BoundForm(ActiveSoundingForm());
    if (!form)
        return;
    ReadOwnValue(UoOwnEdit, form->Settings.OwnUo);
    form->drawSettings();
    form->drawDispGraph();
}

// ---------------------------------------------------------------- plot pages

void TMainWindow::Signal1RibbonComboBoxChange()
{
    TSoundingForm *form = BoundForm(ActiveSoundingForm());
    if (!form)
        return;
    // Names are taken in box order and empty texts are skipped. For example, boxes showing "qc",
    // "", "fs", "" give the list {"qc", "fs"}.
    QStringList names;
    for (QComboBox *box :
         {Signal1RibbonComboBox, Signal2RibbonComboBox, Signal3RibbonComboBox, Signal4RibbonComboBox})
        if (!box->currentText().isEmpty())
            names << box->currentText();
    // A current index of -1, meaning no tab, becomes page 0. An index past Pages skips
    // setSignalArray, but the window is still redrawn below.
    const int index = std::max(0, form->PrintPreviewTabControl->currentIndex());
    if (index < int(form->Pages.size()))
        form->Pages[std::size_t(index)]->setSignalArray(names);
    form->drawGraph2();
    {
        // The selected page is set back with signals blocked, so its change handler does not run
        // from setCurrentIndex. It then runs exactly once, explicitly, on the line after.
        const QSignalBlocker blocker(form->PrintPreviewTabControl);
        form->PrintPreviewTabControl->setCurrentIndex(index);
    }
    form->PrintPreviewTabControlChange();
    form->ChangeFormAllParamsButtonClick();
}

// ---------------------------------------------------------------- zoom

void TMainWindow::ZoomRibbonComboBoxChange()
{
    // The item index selects the percentage. For example, the sixth item gives index 5, which is
    // 100 percent. A typed text that matches no item gives -1, and nothing changes.
    const int percents[] = {10, 25, 30, 50, 75, 100, 125, 150, 175, 200};
    const int index = ZoomRibbonComboBox->findText(ZoomRibbonComboBox->currentText());
    TSoundingForm *form = ActiveSoundingForm();
    if (!form || index < 0 || index >= 10)
        return;
    // Only the graph tab and the dissipation tab take a zoom. On any other tab the box's value is
    // dropped.
    const int tab = form->PageControl_Charts_data->currentIndex();
    try {
        if (tab == TabGraph)
            form->PrintPreview1->SetZoom(percents[index]);
        else if (tab == TabDissipation)
            form->DissipationPrintPreview->SetZoom(percents[index]);
    } catch (...) {
        // The preview keeps the zoom it had.
    }
}

void TMainWindow::FitHeightActionExecute()
{
    // Fit height and fit width act on every sounding window, bound or not, in the order
    // SoundingForms gives.
    for (TSoundingForm *form : SoundingForms())
        form->ZoomToFit1Click();
}

void TMainWindow::FitWidthActionExecute()
{
    for (TSoundingForm *form : SoundingForms())
        form->ZoomToFitWidth1Click();
}

// ---------------------------------------------------------------- plot-settings files

void TMainWindow::Savesettings1Click()
{
    TSoundingForm *form = BoundForm(ActiveSoundingForm());
    if (!form) {
        ShowInformation(_("There is no file opened"));
        return;
    }
    // Without a project folder the dialog would propose the root: the sounding's own
    // folder is where its settings belong, else the user's documents.
    QString folder = ProjectDir;
    // If the project folder is missing or is not a directory, the sounding's folder is used
    // instead. For example, FileName "/work/a.gef" gives "/work". An unnamed sounding falls back
    // to the user's documents folder.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = form->fssounding()->FileName.isEmpty()
                     ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                     : QFileInfo(form->fssounding()->FileName).absolutePath();
    SaveXML->setDirectory(folder);
    SaveXML->selectFile(QDir(folder).filePath(QStringLiteral("Settings.xml")));
    // A cancelled dialog, or one with no selection, writes nothing.
    if (SaveXML->exec() != QDialog::Accepted || SaveXML->selectedFiles().isEmpty())
        return;
    form->Settings.exportXML(SaveXML->selectedFiles().first(), true);
}

void TMainWindow::filter1Click()
{
    TSoundingForm *form = BoundForm(ActiveSoundingForm());
    if (!form) {
        ShowInformation(_("There is no CPT-file opened"));
        return;
    }
    form->Filter1Click();
}

void TMainWindow::Loadsettings1Click()
{
    TSoundingForm *form = BoundForm(ActiveSoundingForm());
    if (!form) {
        ShowInformation(_("There is no CPT-file opened"));
        return;
    }
    // The window's own OpenXML dialog is used here, not the main window's OpenXML member.
    QFileDialog *dialog = form->OpenXML();
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    // The loaded settings are drawn in order: settings, parameters, scale, then sheets.
    // ShareSheetSettings runs last, after this window has been redrawn from the file.
    form->Settings.importXML(dialog->selectedFiles().first(), form->fssounding());
    form->drawSettings();
    form->drawParameters();
    form->drawScale();
    form->RedrawSheets();
    form->ShareSheetSettings();
}
