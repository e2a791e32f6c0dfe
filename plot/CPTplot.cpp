#include "plot/CPTplot.h"

#include "model/SettingsXML.h"
#include "platform/PageCanvas.h"
#include "platform/RunTime.h"
#include "platform/Translation.h"
#include "plot/MyCanvasRout.h"
#include "plot/PrintLine.h"

#include <algorithm>
#include <cstdint>

using namespace CPTplot;

TOutOfRangeState OutOfRangeState;

void ResetOutOfRange()
{
    OutOfRangeState = TOutOfRangeState();
}

namespace
{

// The soil sheet exists on A4 only: its rows always take 24 cm.
constexpr double SoilPageRows = 24;

void setPen(PageCanvas &ACanvas, int Width, TColor Color, TPenStyle Style)
{
    ACanvas.Pen.Width = Width;
    ACanvas.Pen.Color = Color;
    ACanvas.Pen.Style = Style;
}

bool moveToCM(PageCanvas &ACanvas, double x, double y, double XOffcm, double YOffcm)
{
    int X, Y;
    if (!CmToUnits(x + XOffcm, X) || !CmToUnits(y + YOffcm, Y))
        return false;
    ACanvas.MoveTo(X, Y);
    return true;
}

} // namespace

TCPTPlot::TCPTPlot(const QString &ALanguage, TCpt *ASounding) : CPT(ASounding), FLanguage(ALanguage)
{
    CollapseHoleStr = tr("CPT test hole refilled at a depth of");
    CasingStr = tr("Casing tube have been used til a depth of");
    DateStr = tr("Date");
    ConeStr = tr("Cone no.");
    ProjectNoStr = tr("Project no.");
    TestNoStr = tr("CPT no.");
    ProjectStr = tr("Project");
    LocationStr = tr("Location");
    FPositionStr = tr("Position");
    RegulationStr = tr("Test according ");
    TopScaleLeftStr = tr("Cone resistance in MPa (qc)");
    TopScaleRightStr = tr("Friction ratio (%)");
    BottomScaleLeftStr = tr("Sleeve friction (fs) in MPa");
    InclinationScaleStr = tr("Inclination in (degr)");
    RefLevelStr = tr("G.L.");
    RefLevelValueStr = QStringLiteral("--.--");
    DepthScaleStr = tr("Depth in m below ground level (G.L.)");
    FDepthScaleStr2 = tr("Depth in m to reference level");
    PreDrilledStr = tr("Predrilled");
    QcEndStr = QStringLiteral("qc");
}

QString TCPTPlot::tr(const char *text) const
{
    return i18n::dgettext(FLanguage, text);
}

// --- geometry ------------------------------------------------------------------------

double TCPTPlot::PageHeight()
{
    return PaperSizeFlags.PlotA3Bool || PaperSizeFlags.PlotA3_5Bool ? 37 : 24;
}

double TCPTPlot::RightScaleEnd()
{
    return (PaperSizeFlags.PlotA3Bool ? RightScaleWidthA3 : RightScaleWidthA4) + xL;
}

bool TCPTPlot::RowOf(double Depth, double PageRows, double &Ycm) const
{
    // The window comes from the user's settings file: an empty one has no rows.
    const double window = DepthEnd - DepthStart;
    if (window == 0)
        return false;
    Ycm = (Depth - DepthStart) / window * PageRows + 1;
    return Ycm >= 1 && Ycm <= PageRows + 1;
}

bool TCPTPlot::CurvePoint(double x, double Ycm, int &X, int &Y) const
{
    int row, offset;
    if (!CmToUnits(x + XOffcm, X) || !CmToUnits(Ycm, row) || !CmToUnits(YOffcm, offset))
        return false;
    const std::int64_t y = std::int64_t(row) + offset;
    if (y < INT32_MIN || y > INT32_MAX)
        return false;
    Y = int(y);
    return true;
}

// --- curves --------------------------------------------------------------------------

void TCPTPlot::FirstPointsForNewPlot()
{
    TopScaleLeftFirtsPoint = true;
    TopScaleRightFirtsPoint = true;
    BottomScaleFirtsPoint = true;
}

void TCPTPlot::SetCusorToLeftScaleBegin(PageCanvas &ACanvas)
{
    moveToCM(ACanvas, xL, 1, XOffcm, YOffcm);
}

void TCPTPlot::SetCusorToRightScaleBegin(PageCanvas &ACanvas)
{
    // Where the value 0 lies on the top-right scale, at the row below the
    // pre-drilled part. A zero full scale or an empty window gives no finite
    // position, and the pen stays.
    const double E = -RightScaleTopFSStartValue;
    const double x = 19.0042249410675 - E / (RightScaleTopFSValue / 5);
    const double y = 1 + (GroundLevel + PreDrill - DepthStart) / (DepthEnd - DepthStart) * 24 + 1;
    moveToCM(ACanvas, x, y, XOffcm, YOffcm);
}

void TCPTPlot::plotLeftScale(double Depth, double Value, PageCanvas &ACanvas, double FS, double Start,
                             bool &FirstPoint, bool CountOutOfRange)
{
    double Ycm;
    if (FS == 0 || !RowOf(Depth, PageHeight(), Ycm))
        return;
    const double x = xL + (Value - Start) / FS * 10;
    const double xmax = double(LeftCurveUnitsMax) + xL;
    // Moves at the first point of a curve, else draws.
    auto moveOrLine = [&](double to) {
        int X, Y;
        if (!CurvePoint(to, Ycm, X, Y))
            return;
        if (FirstPoint) {
            ACanvas.MoveTo(X, Y);
            FirstPoint = false;
        } else {
            ACanvas.LineTo(X, Y);
        }
    };
    if (x >= xL && x <= xmax) {
        if (CountOutOfRange)
            ResetOutOfRange();
        moveOrLine(x);
    } else if (x > xmax) {
        moveOrLine(xmax);
        if (!CountOutOfRange)
            return;
        if (++OutOfRangeState.out_of_range < OutOfRangeNoteCount)
            return;
        int X, Y;
        if (CurvePoint(xmax - 1.5, Ycm - 0.25, X, Y)) {
            ACanvas.Font.Color = clBlack;
            ACanvas.Font.Size = 9;
            ACanvas.Font.Style = {};
            ACanvas.TextOut(X, Y, rtl::FloatToStrF(Value, rtl::ffGeneral, 3, 0) + QStringLiteral(" ->"));
        }
        OutOfRangeState.out_of_range = 0;
    } else if (x < xL) {
        // Samples below the scale only carry the pen along the left edge. A
        // curve starts at its first sample: a line from where the pen was
        // placed, the top of the curve area above the sounding, would show
        // values that were never measured.
        int X, Y;
        if (!CurvePoint(xL, Ycm, X, Y))
            return;
        ACanvas.MoveTo(X, Y);
        FirstPoint = false;
    }
}

void TCPTPlot::PlotLeftScaleTop(double Depth, double Value, PageCanvas &ACanvas)
{
    setPen(ACanvas, lwcnst2, ColorPlot ? LeftScaleTopColor : clBlack, LeftScaleTopStyle);
    plotLeftScale(Depth, Value, ACanvas, LeftScaleTopFSValue, LeftScaleTopFSStartValue,
                  TopScaleLeftFirtsPoint, true);
}

void TCPTPlot::PlotLeftScaleBottom(double Depth, double Value, PageCanvas &ACanvas)
{
    setPen(ACanvas, lwcnst2, ColorPlot ? LeftScaleBottomColor : clBlack, psDot);
    plotLeftScale(Depth, Value, ACanvas, LeftScaleBottomFSValue, LeftScaleBottomFSStartValue,
                  BottomScaleFirtsPoint, false);
}

void TCPTPlot::PlotLeftScaleBottomDotted(double Depth, double Value, PageCanvas &ACanvas, TDotLine &ADotLine)
{
    ACanvas.Pen.Color = ColorPlot ? LeftScaleBottomColor : clBlack;
    double Ycm;
    if (LeftScaleBottomFSValue == 0 || !RowOf(Depth, PageHeight(), Ycm))
        return;
    double x = xL + (Value - LeftScaleBottomFSStartValue) / LeftScaleBottomFSValue * 10;
    const double xmax = double(LeftCurveUnitsMax) + xL;
    // Held to the edges, so the dashes run on instead of breaking.
    if (x < xL)
        x = xL;
    else if (x > xmax)
        x = xmax;
    int X, Y;
    if (!CurvePoint(x, Ycm, X, Y))
        return;
    ADotLine.AddPoint(X, Y);
    BottomScaleFirtsPoint = false;
}

void TCPTPlot::PlotRightScaleTop(double Depth, double Value, PageCanvas &ACanvas)
{
    setPen(ACanvas, lwcnst3, ColorPlot ? RightScaleTopColor : clBlack, psSolid);
    double Ycm;
    if (RightScaleTopFSValue == 0 || !RowOf(Depth, PageHeight(), Ycm))
        return;
    const double xR = RightScaleEnd();
    const double xF = xR - 5;
    const double x = xR - (Value - RightScaleTopFSStartValue) / RightScaleTopFSValue * 5;
    auto point = [&](double to, int &X, int &Y) { return CurvePoint(to, Ycm, X, Y); };
    int X, Y;
    if (x >= xF) {
        // Below the start value the curve runs along the right border.
        if (!point(std::min(x, xR), X, Y))
            return;
        if (TopScaleRightFirtsPoint) {
            ACanvas.MoveTo(X, Y);
            TopScaleRightFirtsPoint = false;
        } else {
            ACanvas.LineTo(X, Y);
        }
        RightTopBorderReached = false;
    } else if (x < xF) {
        // Beyond full scale: drawn to the border once, then lifted until the
        // value comes back. A curve that starts out there keeps its first
        // point to come.
        if (!point(xF, X, Y))
            return;
        if (TopScaleRightFirtsPoint || RightTopBorderReached)
            ACanvas.MoveTo(X, Y);
        else
            ACanvas.LineTo(X, Y);
        RightTopBorderReached = true;
    }
}

void TCPTPlot::PlotRightScaleBottom(double Depth, double Value, PageCanvas &ACanvas, int SoilID, int Sample,
                                    const TSettings &ASettings)
{
    const std::int64_t soilClass = rtl::Round(Value);
    QString label;
    if (soilClass >= 0 && soilClass < std::int64_t(std::size(SoilClasses))) {
        const CPTplot::SoilClass &known = SoilClasses[soilClass];
        ACanvas.Pen.Color = known.Color;
        label = i18n::dgettext(ASettings.PlotLanguage, known.Label);
    }
    ACanvas.Pen.Width = lwcnst2;
    ACanvas.Pen.Style = psSolid;
    double Ycm;
    if (!RowOf(Depth, SoilPageRows, Ycm))
        return;
    const double c = SoilID * 5 + 3;
    // A run of one class is named once, at its twentieth sample.
    if (Sample == 20)
        TextoutCM(ACanvas, label, c + 1.1, Ycm - 0.15, 4, {}, clBlack, XOffcm, YOffcm);
    if (TopScaleRightFirtsPoint) {
        moveToCM(ACanvas, c, Ycm, XOffcm, YOffcm);
        TopScaleRightFirtsPoint = false;
    } else {
        DrawLineCM(ACanvas, c - 0.25, Ycm, c + 1.66, Ycm, lwcnst2, ACanvas.Pen.Color, psSolid, XOffcm,
                   YOffcm);
    }
}

void TCPTPlot::PlotInclinationValue(int Depth, double Value, PageCanvas &ACanvas)
{
    // The inclination column counts 27 rows on A4.
    const bool tall = PaperSizeFlags.PlotA3Bool || PaperSizeFlags.PlotA3_5Bool;
    const double rows = tall ? 37 : 27;
    const double window = DepthEnd - DepthStart;
    if (window == 0)
        return;
    const double Ycm = (Depth / 100.0 - DepthStart) / window * rows + 1;
    if (!(Ycm >= 1 && Ycm < rows + 2 && Depth > 100 * DepthStart && Depth % 100 == 0))
        return;
    const std::int64_t n = rtl::Round(Depth - 100 * DepthStart) / 100;
    const double x = (PaperSizeFlags.PlotA3Bool ? 22.4 : 12.4) * Old_gridcnst1_inverse;
    TextoutCM(ACanvas, rtl::Format(QStringLiteral("%3.1f"), {Value}), x, double(n) + 0.5, 9, {}, clBlack,
              XOffcm, YOffcm);
}
