// The ribbon commands that act on the sounding windows: signal toggles, the sheet and
// dissipation settings of the page "Plot settings", the signal boxes of the page-layout
// plot, zoom and the plot-settings files.
//
// The boxes run their command whenever their item changes, also when a sounding
// window writes its settings into them (binding, activation, a copy to all windows);
// that is how a window whose sheet settings differ from the ribbon's hands them to
// every window. Their items are matched by index, as the shown texts are translated.
#include "shell/FormMainWindow.h"

#include "editor/CPTUtilRoutsEditor.h"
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

constexpr int TabGraph = 0;
constexpr int TabDissipation = 2;

// The box's command runs through the one net of every command.
void OnIndexChange(QComboBox *box, QObject *context, std::function<void()> handler)
{
    QObject::connect(box, &QComboBox::currentIndexChanged, context,
                     [handler = std::move(handler)] { RunCommand(handler); });
    box->setEnabled(true);
}

} // namespace

void TMainWindow::ConnectRibbonCommands()
{
    using K = TSignalIdent;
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
    for (const auto &[toggle, kinds] : FSignalToggles)
        ConnectCommand(toggle, this,
                       [this, toggle = toggle, kinds = kinds] { SignalToggleExecute(toggle, kinds); });
    connect(MdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *window) {
        if (qobject_cast<TSoundingForm *>(window)) {
            EnableSignalToggles();
            ShowActiveZoom();
        }
    });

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

    OnIndexChange(WaterOrCollapseRibbonComboBox, this, [this] { WaterOrCollapseRibbonComboBoxChange(); });
    OnIndexChange(PlotLangRibbonComboBox, this, [this] { PlotLangRibbonComboBoxChange(); });
    OnIndexChange(RefLevelRibbonComboBox, this, [this] { RefLevelRibbonComboBoxChange(); });
    OnIndexChange(PapersizeRibbonComboBox, this, [this] { PapersizeRibbonComboBoxChange(); });
    OnIndexChange(OrientationRibbonComboBox, this, [this] { OrientationRibbonComboBoxChange(); });
    OnIndexChange(VertScaleRibbonComboBox, this, [this] { VertScaleRibbonComboBoxChange(); });
    for (QComboBox *box :
         {Signal1RibbonComboBox, Signal2RibbonComboBox, Signal3RibbonComboBox, Signal4RibbonComboBox})
        OnIndexChange(box, this, [this] { Signal1RibbonComboBoxChange(); });
    connect(ZoomRibbonComboBox, &QComboBox::currentTextChanged, this,
            [this] { RunCommand([this] { ZoomRibbonComboBoxChange(); }); });
    ZoomRibbonComboBox->setEnabled(true);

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

void TMainWindow::EnableSignalToggles()
{
    const TSoundingForm *form = ActiveSoundingForm();
    const TCpt *sounding = form ? form->fssounding() : nullptr;
    for (const auto &[toggle, kinds] : FSignalToggles) {
        bool available = !sounding;
        for (TSignalIdent kind : kinds)
            available = available || sounding->getSignal(kind) != nullptr;
        SetSignalToggleAvailable(toggle->objectName(), available);
    }
}

void TMainWindow::SetSignalToggleAvailable(const QString &actionName, bool available)
{
    auto *toggle = findChild<QAction *>(actionName);
    if (!toggle)
        return;
    toggle->setEnabled(available);
    // A greyed toggle says why; an empty tip shows the toggle's caption again.
    const QString hint = available ? QString() : _("The active sounding has no such signal");
    toggle->setToolTip(hint);
    toggle->setStatusTip(hint);
}

// ---------------------------------------------------------------- signal toggles

void TMainWindow::SignalToggleExecute(QAction *Toggle, const std::vector<TSignalIdent> &Kinds)
{
    if (SoundingForms().isEmpty()) {
        Toggle->setEnabled(false);
        return;
    }
    TSoundingForm *form = ActiveSoundingForm();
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
    return form && form->Bound() ? form : nullptr;
}

} // namespace

void TMainWindow::SheetCheckExecute(QAction *Check, bool TSettings::*Setting)
{
    TSoundingForm *form = BoundForm(ActiveSoundingForm());
    if (!form)
        return;
    form->Settings.*Setting = Check->isChecked();
    form->PlotChangeAllButtonClick();
}

void TMainWindow::CorrectDepthActionExecute()
{
    TSoundingForm *form = BoundForm(ActiveSoundingForm());
    if (!form)
        return;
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
    const TWaterCollapseIcon icons[] = {wcNone, wcWater, wcCollapse};
    const int index = WaterOrCollapseRibbonComboBox->currentIndex();
    form->Settings.WaterCollapseIcon = index >= 0 && index < 3 ? icons[index] : wcNone;
    form->RedrawSheets();
}

void TMainWindow::PlotLangRibbonComboBoxChange()
{
    TSoundingForm *form = BoundForm(ActiveSoundingForm());
    if (!form)
        return;
    const char *languages[] = {"plotDutch", "plotEnglish", "plotGerman", "plotFrench"};
    const int index = PlotLangRibbonComboBox->currentIndex();
    if (index >= 0 && index < 4)
        form->Settings.PlotLanguage = QString::fromLatin1(languages[index]);
    form->PlotChangeAllButtonClick();
}

void TMainWindow::RefLevelRibbonComboBoxChange()
{
    TSoundingForm *form = BoundForm(ActiveSoundingForm());
    if (!form)
        return;
    const int index = RefLevelRibbonComboBox->currentIndex();
    if (index >= 0 && index < 3) {
        const bool ground = index > 0;
        const bool both = index == 2;
        form->Settings.StartPlotAt =
            ground ? QStringLiteral("Groundlevel") : QStringLiteral("Referencelevel");
        form->Settings.PlotDoubleDepthAxis = both;
        form->fssounding()->StartAtGroundLevel = ground;
        form->fssounding()->PlotDblDepthAxes = both;
    }
    form->PlotChangeAllButtonClick();
}

void TMainWindow::PapersizeRibbonComboBoxChange()
{
    TSoundingForm *form = BoundForm(ActiveSoundingForm());
    if (!form)
        return;
    const TPlotSize sizes[] = {ps_a4, ps_a3, ps_a3_5};
    const int index = PapersizeRibbonComboBox->currentIndex();
    if (index >= 0 && index < 3) {
        form->Settings.PlotSize = sizes[index];
        form->PrintPreview1->SetPaperType(index == 0 ? pA4 : pA3);
    }
    form->PlotChangeAllButtonClick();
}

void TMainWindow::OrientationRibbonComboBoxChange()
{
    TSoundingForm *form = BoundForm(ActiveSoundingForm());
    if (!form)
        return;
    const int index = OrientationRibbonComboBox->currentIndex();
    if (index == 0)
        form->Settings.PlotOrientation = QStringLiteral("poPortrait");
    else if (index == 1)
        form->Settings.PlotOrientation = QStringLiteral("poLandscape");
    form->PlotChangeAllButtonClick();
}

void TMainWindow::VertScaleRibbonComboBoxChange()
{
    TSoundingForm *form = BoundForm(ActiveSoundingForm());
    if (!form)
        return;
    const TScale scales[] = {cm_m, cm_2m, cm2_m, cm5_m};
    const int index = VertScaleRibbonComboBox->currentIndex();
    if (index >= 0 && index < 4)
        form->Settings.Scale = scales[index];
    form->PlotChangeAllButtonClick();
}

// ---------------------------------------------------------------- dissipation settings

void TMainWindow::DissipationCheckExecute(QAction *Check, bool TSettings::*Setting, bool Redraw)
{
    TSoundingForm *form = BoundForm(ActiveSoundingForm());
    if (!form)
        return;
    const bool checked = Check->isChecked();
    form->Settings.*Setting = checked;
    // A calculated Ui or Uo greys its own-value edit.
    const QColor grey(0xF0, 0xF0, 0xF0);
    if (Check == UiIsUBeginAction)
        SetEditState(QStringLiteral("UiBeginEdit"), !checked, checked ? grey : QColor(Qt::white));
    else if (Check == UoCalcValAction)
        SetEditState(QStringLiteral("UoOwnEdit"), !checked, checked ? grey : QColor(Qt::white));
    if (Redraw)
        form->drawDispGraph();
}

namespace
{

// A text that is no number leaves the value as it was.
void ReadOwnValue(const QLineEdit *edit, double &value)
{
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
    // The other windows show their copied pages in the boxes while the copy runs.
    if (FSignalBoxesBusy)
        return;
    TSoundingForm *form = BoundForm(ActiveSoundingForm());
    if (!form)
        return;
    // The window is filling the boxes itself.
    if (form->TextSet) {
        form->TextSet = false;
        return;
    }
    QStringList names;
    for (QComboBox *box :
         {Signal1RibbonComboBox, Signal2RibbonComboBox, Signal3RibbonComboBox, Signal4RibbonComboBox})
        if (!box->currentText().isEmpty())
            names << box->currentText();
    const int index = std::max(0, form->PrintPreviewTabControl->currentIndex());
    if (index < int(form->Pages.size()))
        form->Pages[std::size_t(index)]->setSignalArray(names);
    form->drawGraph2();
    {
        const QSignalBlocker blocker(form->PrintPreviewTabControl);
        form->PrintPreviewTabControl->setCurrentIndex(index);
    }
    form->PrintPreviewTabControlChange();
    form->TextSet = false;
    FSignalBoxesBusy = true;
    try {
        form->ChangeFormAllParamsButtonClick();
    } catch (...) {
        FSignalBoxesBusy = false;
        throw;
    }
    FSignalBoxesBusy = false;
}

// ---------------------------------------------------------------- zoom

void TMainWindow::ZoomRibbonComboBoxChange()
{
    const int percents[] = {10, 25, 30, 50, 75, 100, 125, 150, 175, 200};
    const int index = ZoomRibbonComboBox->findText(ZoomRibbonComboBox->currentText());
    TSoundingForm *form = ActiveSoundingForm();
    if (!form || index < 0 || index >= 10)
        return;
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
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = form->fssounding()->FileName.isEmpty()
                     ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                     : QFileInfo(form->fssounding()->FileName).absolutePath();
    SaveXML->setDirectory(folder);
    SaveXML->selectFile(QDir(folder).filePath(QStringLiteral("Settings.xml")));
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
    QFileDialog *dialog = form->OpenXML();
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    form->Settings.importXML(dialog->selectedFiles().first(), form->fssounding());
    form->drawSettings();
    form->drawParameters();
    form->drawScale();
    form->RedrawSheets();
}
