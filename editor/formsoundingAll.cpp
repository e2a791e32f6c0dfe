// Commands that carry one group of this window's settings into every open sounding
// window, and the two buttons that add and remove plot pages of the page-layout plot.
#include "editor/formsounding.h"

#include "editor/FormChangeForAll.h"
#include "editor/SheetSettingBoxes.h"
#include "model/MainWindowState.h"
#include "platform/Translation.h"

#include <iterator>

using i18n::_;

namespace
{

// The sheet group: how the sheets look, whatever is plotted on them.
void CopySheetGroup(const TSettings &from, TSettings &to)
{
    for (bool TSettings::*flag :
         {&TSettings::Color, &TSettings::Grid, &TSettings::GridMM, &TSettings::EndValues,
          &TSettings::Waterlevel, &TSettings::Overlap, &TSettings::PlotPredrill, &TSettings::DraftPlot,
          &TSettings::PlotDoubleDepthAxis})
        to.*flag = from.*flag;
    to.PlotLanguage = from.PlotLanguage;
    to.PlotSize = from.PlotSize;
    to.PlotOrientation = from.PlotOrientation;
    to.Scale = from.Scale;
    to.StartPlotAt = from.StartPlotAt;
    to.YOffcm = from.YOffcm;
    to.XOffcm = from.XOffcm;
    to.WaterCollapseIcon = from.WaterCollapseIcon;
}

// The plot flags of the signals, the temperature, magnetometer, conductivity and
// permittivity flags included.
constexpr bool TSettings::*PlotFlags[] = {
    &TSettings::unormplot,      &TSettings::n60plot,
    &TSettings::icplot,         &TSettings::suplot,
    &TSettings::suplot_qt,      &TSettings::qeplot,
    &TSettings::rovztotalplot,  &TSettings::rovzeffectiveplot,
    &TSettings::qnplot,         &TSettings::bqplot,
    &TSettings::qnormplot,      &TSettings::fnormplot,
    &TSettings::soilplot,       &TSettings::vsplot,
    &TSettings::drplot,         &TSettings::drnonconsplot,
    &TSettings::IFAplot,        &TSettings::duplot,
    &TSettings::rtplot,         &TSettings::ftplot,
    &TSettings::qtplot,         &TSettings::uqcplot,
    &TSettings::u0plot,         &TSettings::uplot,
    &TSettings::Iresplot,       &TSettings::rfplot,
    &TSettings::fsplot,         &TSettings::qcplot,
    &TSettings::qstplot,        &TSettings::qt_aplot,
    &TSettings::ecplot,         &TSettings::erplot,
    &TSettings::MagnetoXYZplot, &TSettings::TemperaturePlot,
};

// The scale ranges "Scale for all" carries; the inclination, dissipation, soil and
// su(qt) ranges stay with each window.
constexpr double TSettings::*ScaleRanges[] = {
    &TSettings::qcmin,    &TSettings::qcmax,    &TSettings::fsmin,    &TSettings::fsmax,
    &TSettings::rfmin,    &TSettings::rfmax,    &TSettings::umin,     &TSettings::umax,
    &TSettings::rovzmin,  &TSettings::rovzmax,  &TSettings::uqcmin,   &TSettings::uqcmax,
    &TSettings::bqmin,    &TSettings::bqmax,    &TSettings::ifamin,   &TSettings::ifamax,
    &TSettings::icmin,    &TSettings::icmax,    &TSettings::sumin2,   &TSettings::sumax2,
    &TSettings::drmin2,   &TSettings::drmax2,   &TSettings::n60min,   &TSettings::n60max,
    &TSettings::fnormmin, &TSettings::fnormmax, &TSettings::qnormmin, &TSettings::qnormmax,
    &TSettings::qstmin,   &TSettings::qstmax,   &TSettings::tempmin,  &TSettings::tempmax,
    &TSettings::magmin,   &TSettings::magmax,   &TSettings::magXmin,  &TSettings::magXmax,
    &TSettings::magYmin,  &TSettings::magYmax,  &TSettings::magZmin,  &TSettings::magZmax,
    &TSettings::ecmin,    &TSettings::ecmax,    &TSettings::ermin,    &TSettings::ermax,
};
static_assert(std::size(ScaleRanges) == 44);
static_assert(std::size(PlotFlags) == 34);

// At most this many plot pages are made with "+".
constexpr std::size_t MaxPlotPages = 10;

} // namespace

QList<TSoundingForm *> TSoundingForm::OpenSoundingForms()
{
    if (FHost)
        return FHost->SoundingForms();
    return {this};
}

void TSoundingForm::RedrawSheets()
{
    if (PageLayoutPlot())
        drawGraph2();
    else
        drawGraph();
}

void TSoundingForm::PlotChangeAllButtonClick()
{
    for (TSoundingForm *target : OpenSoundingForms()) {
        if (!target->fssounding())
            continue;
        CopySheetGroup(Settings, target->Settings);
        // A window already flagged as depth-corrected keeps the flag.
        if (!target->Settings.DepthCorrected && Settings.DepthCorrected) {
            target->Settings.DepthCorrected = true;
            target->fssounding()->DepthCorrected = true;
        }
        target->fssounding()->StartAtGroundLevel = Settings.StartPlotAt == QLatin1String("Groundlevel");
        target->fssounding()->PlotDblDepthAxes = Settings.PlotDoubleDepthAxis;
        target->drawSettings();
        // The window that is being bound was drawn a moment ago with these settings.
        if (target == this && FDrawnWhileBinding && *FDrawnWhileBinding == SheetBoxState())
            continue;
        target->RedrawSheets();
        target->drawDispGraph();
        target->drawData();
    }
}

void TSoundingForm::ShareSheetSettings()
{
    for (TSoundingForm *other : OpenSoundingForms())
        if (other != this && other->Bound() && SheetBoxesDiffer(other->Settings, Settings)) {
            PlotChangeAllButtonClick();
            return;
        }
}

void TSoundingForm::ChangParameterButtonClick()
{
    for (TSoundingForm *target : OpenSoundingForms()) {
        if (!target->fssounding())
            continue;
        for (bool TSettings::*flag : PlotFlags)
            target->Settings.*flag = Settings.*flag;
        // Switches off what the target's sounding lacks, and shows the target in the
        // ribbon.
        target->drawParameters();
        target->RedrawSheets();
    }
    ShowInRibbonAgain();
}

// The copy showed each window in the ribbon in turn; the ribbon shows the window the
// command came from again, so that its checks and boxes tell what its own sheets show
// (another window may lack a signal this one has, and have its flag switched off).
void TSoundingForm::ShowInRibbonAgain()
{
    if (FHost)
        FHost->ShowSettings(Settings);
}

void TSoundingForm::ChangeScaleButtonClick()
{
    for (TSoundingForm *target : OpenSoundingForms()) {
        if (!target->fssounding())
            continue;
        for (double TSettings::*range : ScaleRanges)
            target->Settings.*range = Settings.*range;
        target->drawScale();
        target->RedrawSheets();
    }
}

void TSoundingForm::ChangeFormAllParamsButtonClick()
{
    for (TSoundingForm *target : OpenSoundingForms()) {
        if (target == this || !target->fssounding())
            continue;
        // Each window owns its pages: the target gets copies.
        target->Pages.clear();
        for (const auto &page : Pages) {
            auto copy = std::make_unique<TPage>();
            copy->setSounding(target->fssounding());
            copy->setSignalArray(page->SignalArray());
            target->Pages.push_back(std::move(copy));
        }
        target->drawParameters();
        target->RedrawSheets();
    }
}

void TSoundingForm::ChangeHeaderProjectButtonClick()
{
    const int open = FHost ? int(FHost->SoundingForms().size()) : 1;
    if (open == 0)
        Program().ShowInformation(_("There is no CPT-file opened"));
    else if (open == 1)
        Program().ShowInformation(_("There is just one CPT-file opened"));
    else {
        TChangeForAllForm dialog(FHost, this);
        dialog.exec();
    }
}

// ------------------------------------------------------------------- plot pages

void TSoundingForm::AddPageButtonClick()
{
    if (!F_Sounding || Pages.size() >= MaxPlotPages)
        return;
    auto qcOnly = std::make_unique<TPage>();
    qcOnly->setSounding(F_Sounding.get());
    qcOnly->setSignalArray(ArrayOfTSignalIdent{TSignalIdent::qc});
    Pages.push_back(std::move(qcOnly));
    drawParameters();
    drawGraph2();
}

void TSoundingForm::RemovePageButtonClick()
{
    if (!F_Sounding || Pages.size() <= 1)
        return;
    Pages.pop_back();
    drawGraph2();
}
