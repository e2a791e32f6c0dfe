// Page kinds, depth pages and depth windows of the standard sheet series.
#include "plot/PlotRoutines.h"

#include "model/SettingsXML.h"
#include "model/sounding.h"
#include "platform/RunTime.h"
#include "plot/CPTplot.h"
#include "plot/MyCanvasRout.h"

#include <cmath>
#include <cstdint>

namespace
{

// A page kind is drawn when one of its clauses holds: one of the clause's
// signal kinds is present and one of its flags is on.
struct Clause {
    std::vector<TSignalIdent> Signals;
    std::vector<bool TSettings::*> Flags;
};

struct PageKindRule {
    TPageKind Kind;
    std::vector<Clause> Clauses;
    // Drawn on the A4 form only (letter paper uses it too).
    bool A4Only = false;
};

using S = TSignalIdent;

const std::vector<PageKindRule> &pageKindRules()
{
    static const std::vector<PageKindRule> rules = {
        {TPageKind::Main, {}},
        // The equilibrium pore pressure and the net cone resistance are drawn on
        // these sheets only: their own toggles open them too.
        {TPageKind::PorePressure,
         {{{S::u1, S::u2, S::u3}, {&TSettings::uplot}}, {{S::u0}, {&TSettings::u0plot}}}},
        {TPageKind::CorrectedCone, {{{S::Qt_a}, {&TSettings::qt_aplot}}, {{S::Qt}, {&TSettings::qtplot}}}},
        {TPageKind::ExcessPorePressure, {{{S::du}, {&TSettings::duplot}}, {{S::uqc}, {&TSettings::uqcplot}}}},
        {TPageKind::EffectiveCone, {{{S::qe}, {&TSettings::qeplot}}}},
        {TPageKind::VerticalStress,
         {{{S::rovztotal}, {&TSettings::rovztotalplot}},
          {{S::rovzeffective}, {&TSettings::rovzeffectiveplot}}}},
        {TPageKind::NetCone, {{{S::qn}, {&TSettings::qnplot}}, {{S::bq}, {&TSettings::bqplot}}}},
        {TPageKind::Normalised,
         {{{S::qnorm}, {&TSettings::qnormplot}}, {{S::fnorm}, {&TSettings::fnormplot}}}},
        {TPageKind::SoilBehaviourIndex, {{{S::ic}, {&TSettings::icplot}}}, true},
        {TPageKind::ShearStrength, {{{S::sumin, S::sumax}, {&TSettings::suplot}}}},
        {TPageKind::ShearStrengthQt, {{{S::sumin_qt, S::sumax_qt}, {&TSettings::suplot_qt}}}},
        {TPageKind::RelativeDensity,
         {{{S::drmax, S::drmin}, {&TSettings::drplot, &TSettings::drnonconsplot}}}},
        {TPageKind::N60, {{{S::n60}, {&TSettings::n60plot}}}},
        {TPageKind::SoundingSpeed, {{{S::SoundingSpeed}, {&TSettings::vsplot}}}},
        {TPageKind::SoilClassification, {{{S::soilfr, S::soilbq, S::soilavg}, {&TSettings::soilplot}}}, true},
        {TPageKind::ConductivityBounds, {{{S::L_Ec, S::U_Ec}, {&TSettings::ecplot}}}},
        {TPageKind::ResistivityBounds, {{{S::L_Er, S::U_Er}, {&TSettings::erplot}}}},
        {TPageKind::Magnetometer, {{{S::MagX, S::MagY, S::MagZ}, {&TSettings::MagnetoXYZplot}}}},
        {TPageKind::MagneticGradients, {{{S::MagX, S::MagY, S::MagZ}, {&TSettings::MagnetoXYZplot}}}},
        {TPageKind::Conductivity, {{{S::Ec_GeoPoint}, {&TSettings::ecplot}}}},
        {TPageKind::Resistivity, {{{S::Er_GeoPoint}, {&TSettings::erplot}}}},
        {TPageKind::Temperature, {{{S::Temperature}, {&TSettings::TemperaturePlot}}}},
        {TPageKind::IFA, {{{S::IFA}, {&TSettings::IFAplot}}}},
    };
    return rules;
}

// Present means the sounding has a signal of that kind in its list: the
// driver draws what the list holds, so counting and drawing agree.
bool present(const TCpt &ACpt, TSignalIdent AKind)
{
    return ACpt.getSignal(AKind) != nullptr;
}

bool tallPaper()
{
    return PaperSizeFlags.PlotA3Bool || PaperSizeFlags.PlotA3_5Bool;
}

// Metres of depth on one sheet.
int pageLength()
{
    return tallPaper() ? 37 : 24;
}

bool fromGroundLevel(const TSettings &ASettings)
{
    return ASettings.StartPlotAt == QLatin1String("Groundlevel");
}

} // namespace

bool PageKindDrawn(TPageKind AKind, const TCpt &ACpt, const TSettings &ASettings)
{
    const PageKindRule &rule = pageKindRules().at(std::size_t(AKind));
    if (rule.Kind == TPageKind::Main)
        return true;
    if (rule.A4Only && tallPaper())
        return false;
    for (const Clause &clause : rule.Clauses) {
        bool flag = false;
        for (bool TSettings::*f : clause.Flags)
            flag = flag || ASettings.*f;
        if (!flag)
            continue;
        for (TSignalIdent kind : clause.Signals)
            if (present(ACpt, kind))
                return true;
    }
    return false;
}

std::vector<TPageKind> PageKindsOfRun(const TCpt &ACpt, const TSettings &ASettings)
{
    std::vector<TPageKind> kinds;
    for (const PageKindRule &rule : pageKindRules())
        if (PageKindDrawn(rule.Kind, ACpt, ASettings))
            kinds.push_back(rule.Kind);
    return kinds;
}

int SeriesStart(const TCpt &ACpt, const TSettings &ASettings)
{
    if (fromGroundLevel(ASettings))
        return 0;
    return int(std::ceil(ACpt.GroundLevel));
}

int GetNumberOfPages(const TCpt &ACpt, const TSettings &ASettings)
{
    if (ACpt.SignalList.empty() || ACpt.SignalList.front()->ValueList.empty())
        return 1;
    // Centimetres of the series: the penetration length of the last sample,
    // and from the reference level the part between the series start and the
    // ground surface above the first sample.
    std::int64_t T = rtl::Round(100 * ACpt.SignalList.front()->ValueList.back().Length);
    if (!fromGroundLevel(ASettings))
        T += rtl::Round(100 * (SeriesStart(ACpt, ASettings) - ACpt.GroundLevel));
    if (T <= 0)
        return 0;
    const std::int64_t L = 100 * pageLength();
    // With overlap every page after the first starts 4 m higher, so a deep
    // sounding needs those metres once more.
    if (ASettings.Overlap && T > L)
        T += 400;
    return int((T + L - 1) / L);
}

void SetPageSettings(TCPTPlot &ACPTPlot, int PageNo, double DepthStart, double /*DepthEnd*/, bool Overlap)
{
    double S = DepthStart;
    if (Overlap && PageNo > 1)
        S += 4;
    const int L = pageLength();
    ACPTPlot.DepthStart = double(PageNo - 1) * L - S;
    ACPTPlot.DepthEnd = ACPTPlot.DepthStart + L;
    ACPTPlot.FirstPage = PageNo == 1;
    ACPTPlot.PageNumber = PageNo;
}

int TotalPages(const TCpt &ACpt, const TSettings &ASettings)
{
    const int pages = std::max(GetNumberOfPages(ACpt, ASettings), 1);
    return int(PageKindsOfRun(ACpt, ASettings).size()) * pages;
}
