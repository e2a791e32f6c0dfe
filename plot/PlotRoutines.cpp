/*
 * Draws one signal of a sounding into a CPT plot. Each public Plot_ function pairs the signal with
 * a Feeder row that says where the pen starts, which TCPTPlot method receives the samples, whether
 * values of 0 or less break the curve, and which end-of-curve record to fill. walk starts below
 * the pre-drilled part when asked. When prefix counts show the depths rising, it narrows the walk
 * to the samples that can lie on the page, and it replays the unplottable notes and curve breaks
 * of the samples outside that window so the result matches a full walk. The dashed curve is
 * flushed before the end record is stored.
 */
#include "plot/PlotRoutines.h"

#include "model/SoundingUtils.h"
#include "model/sounding.h"
#include "platform/RunTime.h"
#include "plot/CPTplot.h"
#include "plot/PageSamples.h"
#include "plot/PrintLine.h"
#include "plot/UnplottableValues.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace
{

// None leaves the cursor wherever the previous drawing left it.
enum class PenStart { Left, Right, None };
enum class Curve { LeftTop, LeftBottom, LeftBottomDashed, RightTop, SoilColumn, Inclination };
enum class EndRecord { None, Qc, Fs, U, Inclination };

// One row of the feeder table.
struct Feeder {
    PenStart Pen;
    Curve Method;
    // A value of 0 or less is not fed and breaks the top-left curve there.
    bool BreakAtNonPositive;
    EndRecord End;
    const char *EndLabel;
};

// The qc, vs, MagXYZ, Ec, Er and Temperature plots all use this row. Each of them overwrites the
// same record labelled "qc", so the last one drawn owns it.
constexpr Feeder QcFeeder{PenStart::Left, Curve::LeftTop, false, EndRecord::Qc, "qc"};
constexpr Feeder QcAFeeder{PenStart::Left, Curve::LeftTop, false, EndRecord::Qc, "qc_a"};
constexpr Feeder LeftTopFeeder{PenStart::Left, Curve::LeftTop, false, EndRecord::None, nullptr};
// IFA is the only row that breaks its curve at values of 0 or less.
constexpr Feeder IFAFeeder{PenStart::Left, Curve::LeftTop, true, EndRecord::None, nullptr};
constexpr Feeder UFeeder{PenStart::Left, Curve::LeftTop, false, EndRecord::U, "u"};
constexpr Feeder U0Feeder{PenStart::Left, Curve::LeftBottom, false, EndRecord::None, nullptr};
constexpr Feeder FsFeeder{PenStart::Left, Curve::LeftBottomDashed, false, EndRecord::Fs, "fs"};
constexpr Feeder QstFeeder{PenStart::Left, Curve::LeftBottomDashed, false, EndRecord::None, nullptr};
constexpr Feeder RfFeeder{PenStart::Right, Curve::RightTop, false, EndRecord::None, nullptr};
// The uqc curve draws from wherever the cursor stands, because its pen is not moved.
constexpr Feeder UqcFeeder{PenStart::None, Curve::RightTop, false, EndRecord::None, nullptr};
constexpr Feeder SoilFeeder{PenStart::Right, Curve::SoilColumn, false, EndRecord::None, nullptr};
constexpr Feeder InclinationFeeder{PenStart::None, Curve::Inclination, false, EndRecord::Inclination, "I"};

// Only soil curves carry these arguments; the soil feed case dereferences them without a check.
struct SoilColumnArgs {
    int SoilId;
    const TSettings *Settings;
};

void storeEndRecord(TCPTPlot &CPTplot, const Feeder &feeder, double Value, double v)
{
    if (feeder.End == EndRecord::None)
        return;
    const QString label = QString::fromLatin1(feeder.EndLabel);
    const QString text = rtl::FloatToStrF(Value, rtl::ffFixed, 5, 2);
    // The position is relative to the page top: a last sample at v = 12.4 on a page starting at 10
    // gives 2.4.
    const double position = v - CPTplot.DepthStart;
    switch (feeder.End) {
    case EndRecord::None:
        break;
    case EndRecord::Qc:
        CPTplot.QcEndStr = label;
        CPTplot.QcEndValueStr = text;
        CPTplot.QcEndPosVar = position;
        break;
    case EndRecord::Fs:
        CPTplot.FsEndStr = label;
        CPTplot.FsEndValueStr = text;
        CPTplot.FsEndPosVar = position;
        break;
    case EndRecord::U:
        CPTplot.UEndStr = label;
        CPTplot.UEndValueStr = text;
        CPTplot.UEndPosVar = position;
        break;
    case EndRecord::Inclination:
        CPTplot.InclinationEndStr = label;
        CPTplot.InclinationEndValueStr = text;
        CPTplot.InclinationEndPosVar = position;
        break;
    }
}

std::int64_t floorMetreCm(std::int64_t cm)
{
    // This is floor division, so negative depths round down: -150 cm gives -200 while 250 gives
    // 200. Plain division would turn -150 into -100.
    const std::int64_t metres = cm / 100 - (cm % 100 < 0 ? 1 : 0);
    return metres * 100;
}

// The inclination is written at whole metres. Samples of a depth-corrected
// sounding seldom lie exactly on one, so the first sample past a whole metre
// stands for it; a sample on the metre is its own.
int inclinationDepth(double v, const std::optional<std::int64_t> &previousCm)
{
    // Example: after a previous fed sample at 197 cm, a sample at 203 cm is written at 200. The
    // next one, at 208 cm, has a previous of 203, which is not below 200, so it keeps 208. A first
    // sample with no previous keeps its own depth.
    const std::int64_t cm = rtl::Round(v * 100);
    const std::int64_t metre = floorMetreCm(cm);
    if (cm != metre && previousCm && *previousCm < metre)
        return int(metre);
    return int(cm);
}

// The curves whose samples off the page draw nothing but set the pen they would
// draw with (the depth check comes first in their plotting).
bool OffPageDrawsNothing(Curve method)
{
    // Soil and inclination curves are left out, so their windows always cover every sample from
    // i0.
    return method == Curve::LeftTop || method == Curve::LeftBottom || method == Curve::LeftBottomDashed ||
           method == Curve::RightTop;
}

// The samples [From, To) a walk goes through, and what those it passes by stand for.
struct PageWindow {
    std::size_t From = 0;
    std::size_t To = 0;
    const TSignalSampleCounts *Counts = nullptr;
};

// All samples from i0 on; within a drawing run that knows the signal's depths rise,
// those whose depth can lie on the page (with a margin: a sample too many only costs
// its depth check).
PageWindow pageWindow(const Feeder &feeder, const TCpt &ACpt, const TSignal &ASignal, const TCPTPlot &CPTplot,
                      bool StartAtGroundLevel, std::size_t i0)
{
    const TSampleList &samples = ASignal.ValueList;
    // The default window is every sample from i0, with To raised to i0 if i0 is past the end. Null
    // Counts tells walk there is nothing outside the window to replay.
    PageWindow window{i0, std::max(i0, samples.size()), nullptr};
    // A full walk is also used when the page is empty or upside down, because the depth bounds
    // below would not order the samples.
    if (!OffPageDrawsNothing(feeder.Method) || i0 >= samples.size() ||
        !(CPTplot.DepthEnd > CPTplot.DepthStart))
        return window;
    const TSignalSampleCounts *counts = TPageSamplesScope::Counts(ASignal, ASignal.UseDepth);
    // partition_point needs depths that do not fall, so the window is narrowed only when the
    // counts report rising depths.
    if (counts == nullptr || !counts->Rising)
        return window;
    // Depths are shifted exactly as walk's depthOf shifts them, so the window agrees with the
    // drawing's own depth checks.
    const double shift = StartAtGroundLevel ? 0 : ACpt.GroundLevel;
    // The margin is a millionth of the page height: a 0 to 20 m page widens by 2e-5 m, so a sample
    // exactly on an edge is not lost to rounding.
    const double margin = (CPTplot.DepthEnd - CPTplot.DepthStart) * 1e-6;
    const double top = CPTplot.DepthStart - margin;
    const double bottom = CPTplot.DepthEnd + margin;
    const auto depth = [&](const TSampleList::const_reference &sample) {
        return (ASignal.UseDepth ? double(sample.Depth) : double(sample.Length)) - shift;
    };
    const auto first = samples.begin() + std::ptrdiff_t(i0);
    // From is the first sample not above the top, and To is the first sample below the bottom.
    const auto from = std::partition_point(
        first, samples.end(), [&](TSampleList::const_reference sample) { return depth(sample) < top; });
    const auto to = std::partition_point(
        from, samples.end(), [&](TSampleList::const_reference sample) { return depth(sample) <= bottom; });
    window.From = std::size_t(from - samples.begin());
    window.To = std::size_t(to - samples.begin());
    window.Counts = counts;
    return window;
}

void walk(const Feeder &feeder, const TCpt &ACpt, const TSignal &ASignal, TCPTPlot &CPTplot,
          PageCanvas &ACanvas, bool StartAtGroundLevel, bool DoNotPlotPredrill,
          const std::optional<SoilColumnArgs> &soil = std::nullopt)
{
    // The pen is placed before any sample, including those only replayed from outside the window.
    if (feeder.Pen == PenStart::Left)
        CPTplot.SetCusorToLeftScaleBegin(ACanvas);
    else if (feeder.Pen == PenStart::Right)
        CPTplot.SetCusorToRightScaleBegin(ACanvas);

    // The signals of a sounding share their sample rows: the first one below
    // the pre-drilled part is found on the first signal and used on all.
    const std::size_t i0 = DoNotPlotPredrill ? std::size_t(GetStartIndexPreDrill(ACpt, ACpt.PreDrill)) : 0;
    const TSampleList &samples = ASignal.ValueList;
    const PageWindow window = pageWindow(feeder, ACpt, ASignal, CPTplot, StartAtGroundLevel, i0);

    // The dashed curve is collected on a TDotLine and drawn by its Print after the walk: blue in
    // colour plots, black otherwise.
    std::optional<TDotLine> dashes;
    if (feeder.Method == Curve::LeftBottomDashed)
        dashes.emplace(ACanvas, CPTplot.ColorPlot ? clBlue : clBlack, 2);

    double lastValue = 0;
    double lastV = 0;
    std::optional<std::int64_t> lastCm;
    // Every sample fed so far was left out: the curve has no last value.
    bool skippedAll = false;
    // Soil runs count consecutive equal class values among the fed samples: classes 3, 3, 5 give
    // runs 1, 2, 1.
    double previousClass = 0;
    int run = 0;
    const auto depthOf = [&](const TSampleList::const_reference &sample) {
        double v = ASignal.UseDepth ? double(sample.Depth) : double(sample.Length);
        if (!StartAtGroundLevel)
            v -= ACpt.GroundLevel;
        return v;
    };
    // A sample the curve is fed with: not left out, and not a break.
    const auto fed = [&](const TSampleList::const_reference &sample) {
        return !IsUnplottable(sample.Value) && !(feeder.BreakAtNonPositive && sample.Value <= 0);
    };
    const auto feed = [&](double v, double value) {
        switch (feeder.Method) {
        case Curve::LeftTop:
            CPTplot.PlotLeftScaleTop(v, value, ACanvas);
            break;
        case Curve::LeftBottom:
            CPTplot.PlotLeftScaleBottom(v, value, ACanvas);
            break;
        case Curve::LeftBottomDashed:
            CPTplot.PlotLeftScaleBottomDotted(v, value, ACanvas, *dashes);
            break;
        case Curve::RightTop:
            CPTplot.PlotRightScaleTop(v, value, ACanvas);
            break;
        case Curve::SoilColumn:
            run = value == previousClass ? run + 1 : 1;
            previousClass = value;
            CPTplot.PlotRightScaleBottom(v, value, ACanvas, soil->SoilId, run, *soil->Settings);
            break;
        case Curve::Inclination:
            CPTplot.PlotInclinationValue(inclinationDepth(v, lastCm), value, ACanvas);
            break;
        }
    };
    // The samples above the page: what they left out and where they broke the curve.
    if (const TSignalSampleCounts *counts = window.Counts) {
        // The counts are prefix sums read at indices up to the sample count. Their difference
        // between From and i0 is how many samples above the page were left out, and each is noted
        // so the tally matches a full walk.
        for (std::uint32_t k = counts->Unplottable[window.From] - counts->Unplottable[i0]; k > 0; --k)
            NoteUnplottable();
        // Any break above the page sets the break flag, just as the loop would have.
        if (feeder.BreakAtNonPositive && counts->NonPositive[window.From] > counts->NonPositive[i0])
            CPTplot.TopScaleLeftFirtsPoint = true;
    }
    bool fedOnPage = false;
    for (std::size_t i = window.From; i < window.To; ++i) {
        TSampleList::const_reference sample = samples[i];
        const double v = depthOf(sample);
        const double value = sample.Value;
        // A left-out value is noted and not fed, but unlike a value of 0 or less it does not break
        // the curve.
        if (IsUnplottable(value)) {
            NoteUnplottable();
            // skippedAll turns true only when the sample at i0 is left out, and it stays true
            // while the following samples are left out too.
            skippedAll = skippedAll || i == i0;
            continue;
        }
        skippedAll = false;
        if (feeder.BreakAtNonPositive && value <= 0) {
            // This flags the next fed sample as a first point of the top-left curve.
            CPTplot.TopScaleLeftFirtsPoint = true;
            continue;
        }
        feed(v, value);
        fedOnPage = true;
        lastValue = value;
        lastV = v;
        // The last fed depth in whole cm is what inclinationDepth compares against for the next
        // sample.
        lastCm = rtl::Round(v * 100);
    }
    // The samples below the page, and the last sample of the curve wherever it lies;
    // a curve fed only off the page still sets its pen, as each of its samples does.
    if (const TSignalSampleCounts *counts = window.Counts) {
        const std::size_t end = samples.size();
        for (std::uint32_t k = counts->Unplottable[end] - counts->Unplottable[window.To]; k > 0; --k)
            NoteUnplottable();
        if (feeder.BreakAtNonPositive && counts->NonPositive[end] > counts->NonPositive[window.To])
            CPTplot.TopScaleLeftFirtsPoint = true;
        std::optional<std::size_t> last;
        // The search runs backwards from the end for the last fed sample below the page, so the
        // record holds the signal's last value. Only if none exists there and nothing was fed on
        // the page does it search above the page.
        for (std::size_t i = end; i > window.To && !last; --i)
            if (fed(samples[i - 1]))
                last = i - 1;
        if (!last && !fedOnPage)
            for (std::size_t i = window.From; i > i0 && !last; --i)
                if (fed(samples[i - 1]))
                    last = i - 1;
        if (last) {
            lastValue = samples[*last].Value;
            lastV = depthOf(samples[*last]);
            // When nothing was fed on the page, the last fed sample is fed once so the pen ends
            // where a full walk leaves it. The break flag is restored afterwards, so this extra
            // feed leaves it as the samples set it.
            if (!fedOnPage) {
                const bool breaksBefore = CPTplot.TopScaleLeftFirtsPoint;
                feed(lastV, lastValue);
                CPTplot.TopScaleLeftFirtsPoint = breaksBefore;
            }
        }
        // This is recomputed over the whole range: with i0 at 10 and 15 samples, all 5 of them
        // left out gives true. An empty range gives false.
        skippedAll = end > i0 && counts->Unplottable[end] - counts->Unplottable[i0] == end - i0;
    }
    if (dashes)
        dashes->Print();
    // A walk that feeds nothing records the value 0 at v = 0. The record is
    // the signal's last sample even when it lies below this page. A curve
    // whose every value was left out gets a record above the page: no box.
    if (skippedAll)
        lastV = CPTplot.DepthStart - 1;
    storeEndRecord(CPTplot, feeder, lastValue, lastV);
}

} // namespace

// The int parameter is not used by any of the plot functions.
void Plot_qc(const TCpt &ACpt, int, const TSignal &ASignal, TCPTPlot &CPTplot, PageCanvas &ACanvas,
             bool StartAtGroundLevel, bool DoNotPlotPredrill)
{
    walk(QcFeeder, ACpt, ASignal, CPTplot, ACanvas, StartAtGroundLevel, DoNotPlotPredrill);
}

void Plot_qc_a(const TCpt &ACpt, int, const TSignal &ASignal, TCPTPlot &CPTplot, PageCanvas &ACanvas,
               bool StartAtGroundLevel, bool DoNotPlotPredrill)
{
    walk(QcAFeeder, ACpt, ASignal, CPTplot, ACanvas, StartAtGroundLevel, DoNotPlotPredrill);
}

void Plot_vs(const TCpt &ACpt, int, const TSignal &ASignal, TCPTPlot &CPTplot, PageCanvas &ACanvas,
             bool StartAtGroundLevel, bool DoNotPlotPredrill)
{
    walk(QcFeeder, ACpt, ASignal, CPTplot, ACanvas, StartAtGroundLevel, DoNotPlotPredrill);
}

void Plot_MagXYZ(const TCpt &ACpt, int, const TSignal &ASignal, TCPTPlot &CPTplot, PageCanvas &ACanvas,
                 bool StartAtGroundLevel, bool DoNotPlotPredrill)
{
    walk(QcFeeder, ACpt, ASignal, CPTplot, ACanvas, StartAtGroundLevel, DoNotPlotPredrill);
}

void Plot_Ec_Plot(const TCpt &ACpt, int, const TSignal &ASignal, TCPTPlot &CPTplot, PageCanvas &ACanvas,
                  bool StartAtGroundLevel, bool DoNotPlotPredrill)
{
    walk(QcFeeder, ACpt, ASignal, CPTplot, ACanvas, StartAtGroundLevel, DoNotPlotPredrill);
}

void Plot_Er_Plot(const TCpt &ACpt, int, const TSignal &ASignal, TCPTPlot &CPTplot, PageCanvas &ACanvas,
                  bool StartAtGroundLevel, bool DoNotPlotPredrill)
{
    walk(QcFeeder, ACpt, ASignal, CPTplot, ACanvas, StartAtGroundLevel, DoNotPlotPredrill);
}

void Plot_Temperature(const TCpt &ACpt, int, const TSignal &ASignal, TCPTPlot &CPTplot, PageCanvas &ACanvas,
                      bool StartAtGroundLevel, bool DoNotPlotPredrill)
{
    walk(QcFeeder, ACpt, ASignal, CPTplot, ACanvas, StartAtGroundLevel, DoNotPlotPredrill);
}

void Plot_qt(const TCpt &ACpt, int, const TSignal &ASignal, TCPTPlot &CPTplot, PageCanvas &ACanvas,
             bool StartAtGroundLevel, bool DoNotPlotPredrill)
{
    // The qt, du, qe and Qt_a curves draw top-left without storing an end record.
    walk(LeftTopFeeder, ACpt, ASignal, CPTplot, ACanvas, StartAtGroundLevel, DoNotPlotPredrill);
}

void Plot_du(const TCpt &ACpt, int, const TSignal &ASignal, TCPTPlot &CPTplot, PageCanvas &ACanvas,
             bool StartAtGroundLevel, bool DoNotPlotPredrill)
{
    walk(LeftTopFeeder, ACpt, ASignal, CPTplot, ACanvas, StartAtGroundLevel, DoNotPlotPredrill);
}

void Plot_qe(const TCpt &ACpt, int, const TSignal &ASignal, TCPTPlot &CPTplot, PageCanvas &ACanvas,
             bool StartAtGroundLevel, bool DoNotPlotPredrill)
{
    walk(LeftTopFeeder, ACpt, ASignal, CPTplot, ACanvas, StartAtGroundLevel, DoNotPlotPredrill);
}

void Plot_Qt_a(const TCpt &ACpt, int, const TSignal &ASignal, TCPTPlot &CPTplot, PageCanvas &ACanvas,
               bool StartAtGroundLevel, bool DoNotPlotPredrill)
{
    walk(LeftTopFeeder, ACpt, ASignal, CPTplot, ACanvas, StartAtGroundLevel, DoNotPlotPredrill);
}

void Plot_IFA(const TCpt &ACpt, int, const TSignal &ASignal, TCPTPlot &CPTplot, PageCanvas &ACanvas,
              bool StartAtGroundLevel, bool DoNotPlotPredrill)
{
    walk(IFAFeeder, ACpt, ASignal, CPTplot, ACanvas, StartAtGroundLevel, DoNotPlotPredrill);
}

void Plot_u(const TCpt &ACpt, int, const TSignal &ASignal, TCPTPlot &CPTplot, PageCanvas &ACanvas,
            bool StartAtGroundLevel, bool DoNotPlotPredrill)
{
    walk(UFeeder, ACpt, ASignal, CPTplot, ACanvas, StartAtGroundLevel, DoNotPlotPredrill);
}

void Plot_u0(const TCpt &ACpt, int, const TSignal &ASignal, TCPTPlot &CPTplot, PageCanvas &ACanvas,
             bool StartAtGroundLevel, bool DoNotPlotPredrill)
{
    walk(U0Feeder, ACpt, ASignal, CPTplot, ACanvas, StartAtGroundLevel, DoNotPlotPredrill);
}

void Plot_fs(const TCpt &ACpt, int, const TSignal &ASignal, TCPTPlot &CPTplot, PageCanvas &ACanvas,
             bool StartAtGroundLevel, bool DoNotPlotPredrill)
{
    walk(FsFeeder, ACpt, ASignal, CPTplot, ACanvas, StartAtGroundLevel, DoNotPlotPredrill);
}

void Plot_Qst(const TCpt &ACpt, int, const TSignal &ASignal, TCPTPlot &CPTplot, PageCanvas &ACanvas,
              bool StartAtGroundLevel, bool DoNotPlotPredrill)
{
    walk(QstFeeder, ACpt, ASignal, CPTplot, ACanvas, StartAtGroundLevel, DoNotPlotPredrill);
}

void Plot_Rf(const TCpt &ACpt, int, const TSignal &ASignal, TCPTPlot &CPTplot, PageCanvas &ACanvas,
             bool StartAtGroundLevel, bool DoNotPlotPredrill)
{
    walk(RfFeeder, ACpt, ASignal, CPTplot, ACanvas, StartAtGroundLevel, DoNotPlotPredrill);
}

void Plot_uqc(const TCpt &ACpt, int, const TSignal &ASignal, TCPTPlot &CPTplot, PageCanvas &ACanvas,
              bool StartAtGroundLevel, bool DoNotPlotPredrill)
{
    walk(UqcFeeder, ACpt, ASignal, CPTplot, ACanvas, StartAtGroundLevel, DoNotPlotPredrill);
}

void Plot_inclination(const TCpt &ACpt, int, const TSignal &ASignal, TCPTPlot &CPTplot, PageCanvas &ACanvas,
                      bool StartAtGroundLevel, bool DoNotPlotPredrill)
{
    // Inclination walks every sample from i0 and writes each value at a whole-metre depth where
    // one is passed.
    walk(InclinationFeeder, ACpt, ASignal, CPTplot, ACanvas, StartAtGroundLevel, DoNotPlotPredrill);
}

void Plot_Soil(const TCpt &ACpt, int, const TSignal &ASignal, TCPTPlot &CPTplot, PageCanvas &ACanvas,
               bool StartAtGroundLevel, bool DoNotPlotPredrill, int SoilId, const TSettings &ASettings)
{
    // The soil column's id and settings reach the feed case that draws it, together with the run
    // count.
    walk(SoilFeeder, ACpt, ASignal, CPTplot, ACanvas, StartAtGroundLevel, DoNotPlotPredrill,
         SoilColumnArgs{SoilId, &ASettings});
}
