// The standard sheet driver: a sounding drawn as its series of sheets, page
// kind after page kind, depth page after depth page, and the remarks on
// depth of each sheet.
#include "plot/PlotRoutines.h"

#include "model/ConstValues.h"
#include "model/MainWindowState.h"
#include "model/SettingsXML.h"
#include "model/factors.h"
#include "model/sounding.h"
#include "platform/PageStore.h"
#include "platform/Progress.h"
#include "platform/Translation.h"
#include "platform/VectorState.h"
#include "plot/CPTplot.h"
#include "plot/MyCanvasRout.h"
#include "plot/PageSamples.h"
#include "plot/UnplottableValues.h"

// --- remarks on depth ----------------------------------------------------------------

void DrawAllRemarks(const TSettings &ASettings, PageCanvas &ACanvas, TCPTPlot &ACPTPlot)
{
    // With the double depth axis the line marks the zero of the height
    // reference, else the ground surface.
    const double groundLevel = ACPTPlot.CPT ? ACPTPlot.CPT->GroundLevel : 0;
    const double zero = ASettings.PlotDoubleDepthAxis ? -groundLevel : 0;
    if (ASettings.ZeroLevelLine)
        ACPTPlot.DrawZeroLevelLine(ACanvas, zero);
    const struct {
        const QString &Text;
        double Depth;
        int XPos;
    } remarks[] = {
        {ASettings.remarkondepth1, ASettings.remarkondepth1_depth, ASettings.remarkondepth1_xpos},
        {ASettings.remarkondepth2, ASettings.remarkondepth2_depth, ASettings.remarkondepth2_xpos},
        {ASettings.remarkondepth3, ASettings.remarkondepth3_depth, ASettings.remarkondepth3_xpos},
        {ASettings.remarkondepth4, ASettings.remarkondepth4_depth, ASettings.remarkondepth4_xpos},
        {ASettings.remarkondepth5, ASettings.remarkondepth5_depth, ASettings.remarkondepth5_xpos},
    };
    for (const auto &remark : remarks)
        if (!remark.Text.isEmpty())
            ACPTPlot.DrawRemarkonDepth(ACanvas, remark.Text, remark.Depth, remark.XPos);
}

// --- the driver ----------------------------------------------------------------------

namespace
{

// The part of a standard sheets' run the depth-page tabs take when they are made anew.
constexpr double TabsShare = 0.1;

using Feeder = void (*)(const TCpt &, int, const TSignal &, TCPTPlot &, PageCanvas &, bool, bool);

// One curve of a page kind: the signal drawn when its flag is on, the feeder
// that draws it and its piece of the kind's tab caption.
struct SheetCurve {
    TSignalIdent Signal;
    bool TSettings::*Flag;
    // None for a soil column.
    Feeder Feed;
    const char *Caption;
    // Soil columns 0, 1, 2; -1 for a curve.
    int SoilColumn = -1;
    // The top-left colour set before the curve (magnetometer sheets).
    bool SetsColour = false;
    TColor Colour = clBlack;
    // The pen is placed on the top-right scale first.
    bool PenToRightScale = false;
};

enum class Layout { FirstSignal, FixedKind, SoilForm };
// Depth symbols on the first page: ground level, water or collapse and the
// cone; the pore-pressure sheet shows the water symbol whatever the water
// level switch says; some kinds show the cone only.
enum class Symbols { Full, FullWithWater, Cone };
enum class Extra { None, PorePressure, ICIndex, LegendSu, LegendSuQt, LegendDr, SoilLegend, Magnetometer };

struct SheetKind {
    TPageKind Kind;
    void (*Settings)(TCPTPlot &, const TSettings &);
    Layout Form;
    TSignalIdent FixedKind;
    Symbols FirstPageSymbols;
    std::vector<SheetCurve> Curves;
    Extra Extras;
};

using S = TSignalIdent;
using T = TSettings;

SheetCurve soilColumn(TSignalIdent ASignal, int AColumn, const char *ACaption)
{
    return {ASignal, &T::soilplot, nullptr, ACaption, AColumn};
}

SheetCurve coloured(TSignalIdent ASignal, TColor AColour, const char *ACaption)
{
    return {ASignal, &T::MagnetoXYZplot, Plot_MagXYZ, ACaption, -1, true, AColour};
}

const std::vector<SheetCurve> &mainCurves()
{
    static const std::vector<SheetCurve> curves = {
        {S::qc, &T::qcplot, Plot_qc, "qc "},     {S::qc_a, &T::qcplot, Plot_qc_a, "qc "},
        {S::fs, &T::fsplot, Plot_fs, "fs "},     {S::Rf, &T::rfplot, Plot_Rf, "Rf "},
        {S::Qst, &T::qstplot, Plot_Qst, "Qst "}, {S::i_res, &T::Iresplot, Plot_inclination, "I "},
    };
    return curves;
}

// The kinds after the main sheet, in drawing order.
const std::vector<SheetKind> &sheetKinds()
{
    static const std::vector<SheetKind> kinds = {
        {TPageKind::PorePressure,
         SetPPSettings,
         Layout::FirstSignal,
         S::NoSignal,
         Symbols::FullWithWater,
         {{S::u1, &T::uplot, Plot_u, "u "},
          {S::u2, &T::uplot, Plot_u, "u "},
          {S::u3, &T::uplot, Plot_u, "u "},
          {S::i_res, &T::Iresplot, Plot_inclination, ""},
          {S::u0, &T::u0plot, Plot_u0, "uo "}},
         Extra::PorePressure},
        {TPageKind::CorrectedCone,
         SetCorrectSettings,
         Layout::FirstSignal,
         S::NoSignal,
         Symbols::Full,
         {{S::Qt_a, &T::qt_aplot, Plot_Qt_a, "Qt "}, {S::Qt, &T::qtplot, Plot_qt, "qt "}},
         Extra::None},
        {TPageKind::ExcessPorePressure,
         SetDuSettings,
         Layout::FirstSignal,
         S::NoSignal,
         Symbols::Full,
         {{S::du, &T::duplot, Plot_du, "du "},
          {S::uqc, &T::uqcplot, Plot_uqc, "u/qc ", -1, false, clBlack, true}},
         Extra::None},
        {TPageKind::EffectiveCone,
         SetQeSettings,
         Layout::FirstSignal,
         S::NoSignal,
         Symbols::Full,
         {{S::qe, &T::qeplot, Plot_qe, "qe "}},
         Extra::None},
        {TPageKind::VerticalStress,
         SetRovzSettings,
         Layout::FirstSignal,
         S::NoSignal,
         Symbols::Full,
         {{S::rovztotal, &T::rovztotalplot, Plot_qc, "rov;z "},
          {S::rovzeffective, &T::rovzeffectiveplot, Plot_fs, "rov;z` "}},
         Extra::None},
        {TPageKind::NetCone,
         SetbqSettings,
         Layout::FirstSignal,
         S::NoSignal,
         Symbols::Full,
         {{S::qn, &T::qnplot, Plot_qc, "qn "}, {S::bq, &T::bqplot, Plot_Rf, "Bq "}},
         Extra::None},
        {TPageKind::Normalised,
         SetqfnormSettings,
         Layout::FirstSignal,
         S::NoSignal,
         Symbols::Full,
         {{S::qnorm, &T::qnormplot, Plot_qc, "qnorm "}, {S::fnorm, &T::fnormplot, Plot_Rf, "fnorm "}},
         Extra::None},
        {TPageKind::SoilBehaviourIndex,
         SetIcSettings,
         Layout::FirstSignal,
         S::NoSignal,
         Symbols::Full,
         {{S::ic, &T::icplot, Plot_qc, "Ic "}},
         Extra::ICIndex},
        {TPageKind::ShearStrength,
         SetSuSettings,
         Layout::FirstSignal,
         S::NoSignal,
         Symbols::Full,
         {{S::sumin, &T::suplot, Plot_qc, "Su "}, {S::sumax, &T::suplot, Plot_qc, ""}},
         Extra::LegendSu},
        {TPageKind::ShearStrengthQt,
         SetSuSettings,
         Layout::FirstSignal,
         S::NoSignal,
         Symbols::Full,
         {{S::sumin_qt, &T::suplot_qt, Plot_qc, "Su "}, {S::sumax_qt, &T::suplot_qt, Plot_qc, ""}},
         Extra::LegendSuQt},
        {TPageKind::RelativeDensity,
         SetDrSettings,
         Layout::FirstSignal,
         S::NoSignal,
         Symbols::Full,
         {{S::drmax, &T::drnonconsplot, Plot_fs, "Dr(over-cons) "},
          {S::drmin, &T::drplot, Plot_qc, "Dr(cons) "}},
         Extra::LegendDr},
        {TPageKind::N60,
         Setn60Settings,
         Layout::FirstSignal,
         S::NoSignal,
         Symbols::Full,
         {{S::n60, &T::n60plot, Plot_qc, "N60 "}},
         Extra::None},
        {TPageKind::SoundingSpeed,
         SetSoundingSpeedSettings,
         Layout::FirstSignal,
         S::NoSignal,
         Symbols::Full,
         {{S::SoundingSpeed, &T::vsplot, Plot_vs, "vs "}},
         Extra::None},
        {TPageKind::SoilClassification,
         SetSoilSettings,
         Layout::SoilForm,
         S::NoSignal,
         Symbols::Cone,
         {soilColumn(S::soilfr, 0, "soil "), soilColumn(S::soilbq, 1, ""), soilColumn(S::soilavg, 2, "")},
         Extra::SoilLegend},
        // The lower bounds are dashed, on the bottom-left scale.
        {TPageKind::ConductivityBounds,
         SetEcSettings,
         Layout::SoilForm,
         S::NoSignal,
         Symbols::Cone,
         {{S::L_Ec, &T::ecplot, Plot_fs, "l_ec "}, {S::U_Ec, &T::ecplot, Plot_qc, "u_ec "}},
         Extra::None},
        {TPageKind::ResistivityBounds,
         SetErSettings,
         Layout::FirstSignal,
         S::NoSignal,
         Symbols::Cone,
         {{S::L_Er, &T::erplot, Plot_fs, "l_er "}, {S::U_Er, &T::erplot, Plot_qc, "u_er "}},
         Extra::None},
        {TPageKind::Magnetometer,
         SetMagXYZSettings,
         Layout::FixedKind,
         S::MagX,
         Symbols::Cone,
         {coloured(S::MagX, clBlack, "Mx "), coloured(S::MagY, clGreen, "My "),
          coloured(S::MagZ, clBlue, "Mz "), coloured(S::MagResultant_B2, clRed, "Mag.resultant ")},
         Extra::Magnetometer},
        {TPageKind::MagneticGradients,
         SetMagGradientSettings,
         Layout::FixedKind,
         S::VertMagGradient,
         Symbols::Cone,
         {coloured(S::VertMagGradient, clGreen, "Vert. gradient "),
          coloured(S::TotalMagGradient, clRed, "Tot. gradient ")},
         Extra::None},
        {TPageKind::Conductivity,
         SetEc_PlotSettings,
         Layout::FirstSignal,
         S::NoSignal,
         Symbols::Full,
         {{S::Ec_GeoPoint, &T::ecplot, Plot_Ec_Plot, "Ec"}},
         Extra::None},
        {TPageKind::Resistivity,
         SetEr_PlotSettings,
         Layout::FirstSignal,
         S::NoSignal,
         Symbols::Full,
         {{S::Er_GeoPoint, &T::erplot, Plot_Er_Plot, "Er "}},
         Extra::None},
        {TPageKind::Temperature,
         SetTemperatureSettings,
         Layout::FirstSignal,
         S::NoSignal,
         Symbols::Full,
         {{S::Temperature, &T::TemperaturePlot, Plot_Temperature, "Temp. "}},
         Extra::None},
        {TPageKind::IFA,
         SetIFASettings,
         Layout::FirstSignal,
         S::NoSignal,
         Symbols::Cone,
         {{S::IFA, &T::IFAplot, Plot_IFA, "IFA "}},
         Extra::None},
    };
    return kinds;
}

// Pore pressures measured at two or three filter positions share one scale:
// each gets its own colour and, on a black-and-white sheet, its own line
// style, and the sheet names them in a legend.
struct PorePressurePen {
    TSignalIdent Signal;
    const char *Label;
    TColor Color;
    TPenStyle Style;
};
constexpr PorePressurePen PorePressurePens[] = {
    {S::u1, "u1", clGreen, psDash},
    {S::u2, "u2", clRed, psSolid},
    {S::u3, "u3", clPurple, psDashDot},
};

const PorePressurePen *porePressurePen(TSignalIdent AKind)
{
    for (const PorePressurePen &pen : PorePressurePens)
        if (pen.Signal == AKind)
            return &pen;
    return nullptr;
}

const SheetKind *sheetKind(TPageKind AKind)
{
    for (const SheetKind &kind : sheetKinds())
        if (kind.Kind == AKind)
            return &kind;
    return nullptr;
}

bool present(const TCpt &ACpt, TSignalIdent AKind)
{
    return ACpt.getSignal(AKind) != nullptr;
}

// One drawing run. The sheet object is made for the run and reused for
// every sheet of every kind.
class SheetRun
{
  public:
    SheetRun(TCpt &ACpt, TSettings &ASettings, const QImage *ABitMap, const QImage *CollapseBMP,
             PageStore &AStore, TStandardSheetTabs &ATabs)
        : cpt(ACpt), settings(ASettings), logo(ABitMap), store(AStore), tabs(ATabs),
          plot(ASettings.PlotLanguage, &ACpt), groundLevel(ACpt.GroundLevel),
          groundStart(ASettings.StartPlotAt == QLatin1String("Groundlevel")),
          doNotPlotPredrill(!ASettings.PlotPredrill)
    {
        prepareSheetObject(CollapseBMP);
    }

    void run()
    {
        // The series window, stored with the settings.
        const int start = SeriesStart(cpt, settings);
        settings.DepthStart = start;
        settings.DepthEnd = start - 24;
        PaperSizeFlags.PlotA3Bool = settings.PlotSize == ps_a3;
        PaperSizeFlags.PlotA3_5Bool = settings.PlotSize == ps_a3_5;
        setPageWindow(1);

        firstPageSymbols(Symbols::Full, true);

        pages = GetNumberOfPages(cpt, settings);
        {
            // A long sounding's hundreds of depth-page tabs, made anew, take a while.
            const progress::TStep making(0, TabsShare);
            tabs.ClearDepthPageTabs();
            if (pages > 0) {
                tabs.ShowDepthPageTabs();
                for (int n = 1; n <= pages; ++n) {
                    progress::Report(n - 1, pages);
                    tabs.AddDepthPageTab(QString::number(n));
                }
            }
        }
        pages = std::max(pages, 1);
        total = TotalPages(cpt, settings);

        const progress::TStep drawing(TabsShare, 1);
        drawMainSheets();
        for (TPageKind kind : PageKindsOfRun(cpt, settings))
            if (const SheetKind *sheet = sheetKind(kind))
                drawSheets(*sheet);
    }

  private:
    void prepareSheetObject(const QImage *CollapseBMP)
    {
        const TConstValues *constants = MainWindow ? MainWindow->ConstValues.get() : nullptr;
        if (constants && constants->standardbool())
            plot.RegulationStr = constants->standard();
        else
            plot.RegulationStr += cpt.TestStandardName;
        plot.CollapseBitmap = CollapseBMP;
        plot.XOffcm = settings.XOffcm;
        plot.YOffcm = settings.YOffcm;
        plot.ColorPlot = settings.Color;
        plot.DraftPlot = settings.DraftPlot;
        plot.GridPlot = settings.Grid;
        plot.GridMMPlot = settings.GridMM;
        plot.GroundLevel = cpt.GroundLevel;
        plot.PreDrill = cpt.PreDrill;
        plot.PreDrilledStr = i18n::dgettext(settings.PlotLanguage, settings.PredrillText);
        plot.Remark = cpt.Remark;
        plot.Remark2 = cpt.Remark2;
        plot.PlotBeginZero = groundStart;
    }

    PageCanvas &canvas() { return store.Canvas(); }

    void setPageWindow(int n)
    {
        SetPageSettings(plot, n, settings.DepthStart, settings.DepthEnd, settings.Overlap);
    }

    // The depth symbols of a kind's first page. They draw in the current pen
    // colour and come before the form, whose grid and frame lie over them.
    void firstPageSymbols(Symbols ASymbols, bool AConeWithRange)
    {
        PageCanvas &c = canvas();
        c.Pen.Color = clBlack;
        if (!settings.RangeIsset && ASymbols != Symbols::Cone) {
            plot.DrawGroundLevel(c);
            plot.GroundLevel = groundLevel;
            switch (settings.WaterCollapseIcon) {
            case wcWater:
                if (settings.Waterlevel || ASymbols == Symbols::FullWithWater)
                    plot.DrawWaterLevel(c, cpt.Waterlevel);
                break;
            case wcCollapse:
                plot.DrawHoleCollapseDepth(c, cpt.Waterlevel, settings);
                break;
            case wcNone:
                break;
            }
        }
        if (!settings.RangeIsset || AConeWithRange)
            plot.drawCone(c, cpt.factors->getTipCm(), cpt.factors->getSleeveCm(), present(cpt, S::u1),
                          present(cpt, S::u2), present(cpt, S::u3));
    }

    // Page label: the sheet's place in the document and the run's total.
    QString pageLabel() const { return QStringLiteral("%1/%2").arg(store.PageCount() + 1).arg(total); }

    // The pore pressures the pore-pressure sheet draws, when more than one.
    std::vector<const PorePressurePen *> distinctPorePressures() const
    {
        std::vector<const PorePressurePen *> pens;
        if (settings.uplot)
            for (const PorePressurePen &pen : PorePressurePens)
                if (present(cpt, pen.Signal))
                    pens.push_back(&pen);
        if (pens.size() < 2)
            pens.clear();
        return pens;
    }

    // Draws the curves of the sheet's kind in the order of the sounding's
    // signals and returns the sheet's tab caption. Every signal is a curve of
    // its own: it starts at its first sample, never joined to the curve before.
    QString drawCurves(const std::vector<SheetCurve> &ACurves, int n, bool ADistinctPorePressures = false)
    {
        QString caption;
        PageCanvas &c = canvas();
        for (const std::unique_ptr<TSignal> &signal : cpt.SignalList) {
            for (const SheetCurve &curve : ACurves) {
                if (curve.Signal != signal->SignalIdent || !(settings.*curve.Flag))
                    continue;
                plot.FirstPointsForNewPlot();
                if (curve.SetsColour)
                    plot.LeftScaleTopColor = curve.Colour;
                const TColor colour = plot.LeftScaleTopColor;
                const PorePressurePen *pen = ADistinctPorePressures ? porePressurePen(curve.Signal) : nullptr;
                if (pen) {
                    plot.LeftScaleTopColor = pen->Color;
                    plot.LeftScaleTopStyle = pen->Style;
                }
                if (curve.PenToRightScale)
                    plot.SetCusorToRightScaleBegin(c);
                if (curve.Feed)
                    curve.Feed(cpt, n, *signal, plot, c, groundStart, doNotPlotPredrill);
                else
                    Plot_Soil(cpt, n, *signal, plot, c, groundStart, doNotPlotPredrill, curve.SoilColumn,
                              settings);
                if (pen) {
                    plot.LeftScaleTopColor = colour;
                    plot.LeftScaleTopStyle = psSolid;
                }
                caption += QString::fromUtf8(curve.Caption);
                break;
            }
        }
        return caption;
    }

    void drawMainSheets()
    {
        for (int n = 1; n <= pages; ++n) {
            if (n > 1)
                store.NewPage();
            progress::Report(store.PageCount() - 1, total);
            // Qt's recording of the page before may have left the wide vector state in use.
            vectorstate::ClearUpperState();
            PageCanvas &c = canvas();
            plot.PageStr = pageLabel();
            plot.GroundLevel = groundLevel;
            SetInfoOnPlot(plot, cpt, c, logo);
            setPageWindow(n);
            SetqcrffsSettings(plot, settings);
            if (!cpt.SignalList.empty())
                plot.DrawCPTPlotLayout(c, cpt.SignalList.front()->SignalIdent);
            const QString caption = drawCurves(mainCurves(), n);
            if (n == 1)
                tabs.AddPageKindTab(caption);
            plot.DrawCPTPlotLayoutAfter(c, settings);
            DrawAllRemarks(settings, c, plot);
        }
        PageCanvas &c = canvas();
        if (!cpt.Remark.isEmpty())
            plot.DrawRemarks(c);
        if (settings.EndValues) {
            if (present(cpt, S::qc) && settings.qcplot)
                plot.DrawEndQcTextBox(c);
            if (present(cpt, S::fs) && settings.fsplot)
                plot.DrawEndFsTextBox(c);
            if (present(cpt, S::i_res) && settings.Iresplot)
                plot.DrawEndI_resTextBox(c);
        }
        DrawAllRemarks(settings, c, plot);
    }

    void drawSheets(const SheetKind &AKind)
    {
        const bool distinctPens = AKind.Extras == Extra::PorePressure && !distinctPorePressures().empty();
        for (int n = 1; n <= pages; ++n) {
            store.NewPage();
            progress::Report(store.PageCount() - 1, total);
            // Qt's recording of the page before may have left the wide vector state in use.
            vectorstate::ClearUpperState();
            PageCanvas &c = canvas();
            if (n == 1 && !settings.RangeIsset) {
                // The symbols belong to the first page's window.
                setPageWindow(1);
                firstPageSymbols(AKind.FirstPageSymbols, false);
            }
            plot.PageStr = pageLabel();
            plot.GroundLevel = groundLevel;
            AKind.Settings(plot, settings);
            SetInfoOnPlot(plot, cpt, c, logo);
            setPageWindow(n);
            switch (AKind.Form) {
            case Layout::FirstSignal:
                if (!cpt.SignalList.empty())
                    plot.DrawCPTPlotLayout(c, cpt.SignalList.front()->SignalIdent);
                break;
            case Layout::FixedKind:
                plot.DrawCPTPlotLayout(c, AKind.FixedKind);
                break;
            case Layout::SoilForm:
                plot.DrawCPTSoilPlotLayout(c, settings);
                break;
            }
            const QString caption = drawCurves(AKind.Curves, n, distinctPens);
            finishSheet(AKind, n, caption);
        }
        if (!cpt.Remark.isEmpty())
            plot.DrawRemarks(canvas());
    }

    void finishSheet(const SheetKind &AKind, int n, const QString &ACaption)
    {
        PageCanvas &c = canvas();
        if (AKind.Extras == Extra::ICIndex)
            plot.drawICIndex(c);
        if (AKind.Extras == Extra::SoilLegend)
            plot.DrawLegenda(c, settings);
        if (n == 1) {
            const int index = tabs.AddPageKindTab(ACaption);
            if (AKind.Extras == Extra::Magnetometer)
                tabs.SetTabindexMagXYZDutchPlot(index);
        }
        if (AKind.Extras == Extra::SoilLegend) {
            plot.DrawPreDrilledTextBox(c, settings);
            return;
        }
        plot.DrawCPTPlotLayoutAfter(c, settings);
        DrawAllRemarks(settings, c, plot);
        switch (AKind.Extras) {
        case Extra::LegendSu:
            plot.DrawLegendaSu(false, c, settings);
            break;
        case Extra::LegendSuQt:
            plot.DrawLegendaSu(true, c, settings);
            break;
        case Extra::LegendDr:
            plot.DrawLegendaDr(c, settings);
            break;
        case Extra::PorePressure:
            drawPorePressureLegend();
            if (n == pages) {
                DrawAllRemarks(settings, c, plot);
                if (settings.EndValues) {
                    if (settings.uplot)
                        plot.DrawEndUTextBox(c);
                    if (present(cpt, S::i_res) && settings.Iresplot)
                        plot.DrawEndI_resTextBox(c);
                }
            }
            break;
        default:
            break;
        }
    }

    // Names the curves of the pore-pressure sheet beside its caption: the measured
    // pore pressures when they are several, and every curve when the equilibrium pore
    // pressure is drawn, which has a scale of its own but shares the caption row.
    void drawPorePressureLegend()
    {
        std::vector<TCPTPlot::TCurveLegendEntry> entries;
        const std::vector<const PorePressurePen *> distinct = distinctPorePressures();
        for (const PorePressurePen *pen : distinct)
            entries.push_back({QString::fromLatin1(pen->Label), pen->Color, pen->Style});
        const bool u0 = settings.u0plot && present(cpt, S::u0);
        if (u0) {
            if (distinct.empty() && settings.uplot)
                for (const PorePressurePen &pen : PorePressurePens)
                    if (present(cpt, pen.Signal))
                        entries.push_back({QString::fromLatin1(pen.Label), plot.LeftScaleTopColor, psSolid});
            entries.push_back({QStringLiteral("u0"), plot.LeftScaleBottomColor, psDot});
        }
        if (!entries.empty())
            plot.DrawCurveLegend(canvas(), entries);
    }

    TCpt &cpt;
    TSettings &settings;
    const QImage *logo;
    PageStore &store;
    TStandardSheetTabs &tabs;
    TCPTPlot plot;
    const double groundLevel;
    const bool groundStart;
    const bool doNotPlotPredrill;
    int pages = 1;
    int total = 0;
};

} // namespace

void PlotASounding(TCpt &ACpt, TSettings &ASettings, const QImage *ABitMap, const QImage *CollapseBMP,
                   PageStore &APrintPreview, TStandardSheetTabs &ASoundingForm)
{
    vectorstate::ClearUpperState();
    BeginUnplottableCount();
    // The sounding stays as it is while its pages are drawn: each page's curves find
    // their samples by depth.
    const TPageSamplesScope pageSamples;
    SheetRun(ACpt, ASettings, ABitMap, CollapseBMP, APrintPreview, ASoundingForm).run();
}
