// The sounding window and the main window's ribbon: the window's settings shown in the
// ribbon, the rules that tie the settings to the sheet preview, the zoom of the
// previews and the window's texts after a language switch.
#include "editor/formsounding.h"

#include "model/MainWindowState.h"
#include "platform/Translation.h"
#include "platform/widgets/PrintPreview.h"
#include "platform/widgets/SourceGrid.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <vector>

using i18n::_;

namespace
{

constexpr int TabGraph = 0;
constexpr int TabDissipation = 2;

// Standard plot: a plot flag whose signal the sounding lacks is switched off; it would
// draw nothing.
struct TSignalFlag {
    std::vector<TSignalIdent> Kinds; // present when the sounding has any of them
    bool TSettings::*Setting;
};

const std::vector<TSignalFlag> &SignalFlags()
{
    using K = TSignalIdent;
    static const std::vector<TSignalFlag> flags = {
        {{K::n60}, &TSettings::n60plot},
        {{K::ic}, &TSettings::icplot},
        {{K::sumin}, &TSettings::suplot},
        {{K::sumin_qt}, &TSettings::suplot_qt},
        {{K::qe}, &TSettings::qeplot},
        {{K::rovztotal}, &TSettings::rovztotalplot},
        {{K::rovzeffective}, &TSettings::rovzeffectiveplot},
        {{K::qn}, &TSettings::qnplot},
        {{K::bq}, &TSettings::bqplot},
        {{K::qnorm}, &TSettings::qnormplot},
        {{K::fnorm}, &TSettings::fnormplot},
        {{K::soilfr}, &TSettings::soilplot},
        {{K::drmin}, &TSettings::drplot},
        {{K::drmax}, &TSettings::drnonconsplot},
        {{K::IFA}, &TSettings::IFAplot},
        {{K::du}, &TSettings::duplot},
        {{K::Qt}, &TSettings::qtplot},
        {{K::uqc}, &TSettings::uqcplot},
        {{K::u0}, &TSettings::u0plot},
        {{K::u1, K::u2, K::u3}, &TSettings::uplot},
        {{K::i_res}, &TSettings::Iresplot},
        {{K::Rf}, &TSettings::rfplot},
        {{K::fs}, &TSettings::fsplot},
        {{K::qc}, &TSettings::qcplot},
        {{K::Qst}, &TSettings::qstplot},
        {{K::Qt_a}, &TSettings::qt_aplot},
        {{K::SoundingSpeed}, &TSettings::vsplot},
        {{K::Ec_GeoPoint}, &TSettings::ecplot},
        {{K::Er_GeoPoint}, &TSettings::erplot},
        {{K::MagX}, &TSettings::MagnetoXYZplot},
        {{K::Temperature}, &TSettings::TemperaturePlot},
    };
    return flags;
}

} // namespace

bool TSoundingForm::PageLayoutPlot() const
{
    return Program().PlotType() == InternationalPlot;
}

// ------------------------------------------------------------------- settings -> ribbon

void TSoundingForm::drawParameters()
{
    if (!F_Sounding)
        return;
    if (!PageLayoutPlot())
        for (const TSignalFlag &flag : SignalFlags()) {
            bool present = false;
            for (TSignalIdent kind : flag.Kinds)
                present = present || F_Sounding->IdentSet.test(kind);
            if (!present)
                Settings.*flag.Setting = false;
        }
    if (FHost)
        FHost->ShowSettings(Settings);
    if (!PageLayoutPlot())
        return;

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
        const QString name = n >= k ? TCpt::getSignalStr(kinds[std::size_t(k - 1)]) : QString();
        if (FHost)
            FHost->SetSignalBoxText(k, name);
    }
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
    // Qt's print dialog takes its texts in the language of the moment it is made and
    // keeps them: it is made again at its next use (the printer keeps the choices).
    delete FPrinterSetupDialog;
    FPrinterSetupDialog = nullptr;
    // The table's heads, when the table shows the sounding's columns as they are.
    if (F_Bound && F_Sounding) {
        const std::vector<const TSignal *> shown = DataTabSignals(*F_Sounding);
        if (!F_Sounding->SignalList.empty() && int(shown.size()) == DataGrid->ColCount())
            SetDataTabHeads(shown);
    }
}
