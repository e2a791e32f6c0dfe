/*
 * Draws the pore-pressure dissipation sheet: its frame, title block, axis titles, grid and scales,
 * and curves of pore pressure and cone resistance against the log of time. XOfTime,
 * YOfPorePressure and YOfConeResistance map values to sheet centimetres, scaled by c1; XOffcm and
 * YOffcm are added only when a position becomes canvas units. SetVertScale sets the LeftScaleMin
 * and LeftScaleMax bounds used both by the left scale labels and by every pore-pressure point. A
 * curve starts with SetCusorToFirstPoint and continues with PlotCurvePoint or PlotQcPoint. Points
 * outside the vertical axis are skipped, and times beyond the graph are drawn at its edge.
 */
#include "plot/DispPlot.h"

#include "model/MainWindowState.h"
#include "model/SettingsXML.h"
#include "platform/PageCanvas.h"
#include "platform/RunTime.h"
#include "platform/Translation.h"
#include "plot/MyCanvasRout.h"
#include "plot/PrintLine.h"

#include <algorithm>
#include <cmath>

using namespace DispPlot;

namespace
{

// Height of the vertical axis (20 grid steps) and its top margin (2 steps).
constexpr double AxisHeight = 9.74166;
constexpr double AxisTop = 0.974166;
// Spacing of the horizontal grid lines, counted down from GraphTop.
constexpr double GridStep = 0.663461;
// Spacing of the six thick vertical lines drawn across the graph.
constexpr double DecadeStep = 4.009144;

// Keeps x within GraphLeft to GraphRight, so a time beyond the scale is drawn on the graph's edge.
double clampToGraph(double x)
{
    // A NaN stays NaN and is then not drawn.
    if (x < GraphLeft)
        return GraphLeft;
    if (x > GraphRight)
        return GraphRight;
    return x;
}

// The bounds are inclusive. A NaN y counts as inside, because both comparisons are false for it.
bool insideAxis(double y)
{
    return !(y < GraphTop || y > GraphBottom);
}

// The five values of a vertical scale, from Min at the bottom of the graph to Max
// at its top, right-aligned at x.
void drawScaleValues(PageCanvas &ACanvas, double Min, double Max, double x, TColor Colour, double XOffcm,
                     double YOffcm)
{
    ACanvas.Brush.Style = bsSolid;
    ACanvas.Brush.Color = clWhite;
    for (int i = 0; i <= 4; ++i) {
        // Label 0 is Min at GraphBottom, and each further label stands 3.317303 cm higher.
        // Example: Min 0 and Max 200 give 0, 50, 100, 150 and 200.
        const double value = i * (Max - Min) / 4 + Min;
        TextoutRightMidCM(ACanvas, rtl::FloatToStr(value), x, GraphBottom - 3.317303 * i, 9, {}, Colour,
                          XOffcm, YOffcm);
    }
}

} // namespace

// The date string is today's date. The regulation text is taken from the constants only when a
// main window exists; otherwise it stays empty.
TPPDPlot::TPPDPlot() : DateValueStr(rtl::DateToStr(rtl::Date()))
{
    if (MainWindow)
        RegulationStr = MainWindow->ConstValues->standard();
}

// log10 of zero is minus infinity, so the callers treat X 0 as their own case. XOfTime(10^i)
// equals the x that DrawBottomScale uses for label i.
double TPPDPlot::XOfTime(double Seconds)
{
    return (std::log10(Seconds) * c3 + 1.46) * c1;
}

double TPPDPlot::YOfPorePressure(double MPa) const
{
    // Pore pressure in MPa is turned into kPa; LeftScaleMax maps to AxisTop and LeftScaleMin to
    // AxisTop + AxisHeight, all times c1.
    return ((LeftScaleMax - MPaTokPa * MPa) / (LeftScaleMax - LeftScaleMin) * AxisHeight + AxisTop) * c1;
}

double TPPDPlot::YOfConeResistance(double MPa) const
{
    // Cone resistance is compared in MPa directly with the right scale bounds.
    return ((RightScaleMax - MPa) / (RightScaleMax - RightScaleMin) * AxisHeight + AxisTop) * c1;
}

// In a monochrome plot every curve is black, whatever colour is asked for.
void TPPDPlot::setCurvePen(PageCanvas &ACanvas, int Width, TColor Colour) const
{
    ACanvas.Pen.Width = Width;
    ACanvas.Pen.Style = psSolid;
    ACanvas.Pen.Color = ColorPlot ? Colour : clBlack;
}

// Draws only when both coordinates convert to canvas units; otherwise the pen stays where it was.
void TPPDPlot::lineTo(PageCanvas &ACanvas, double x, double y) const
{
    int ux, uy;
    if (CmToUnits(x + XOffcm, ux) && CmToUnits(y + YOffcm, uy))
        ACanvas.LineTo(ux, uy);
}

void TPPDPlot::moveTo(PageCanvas &ACanvas, double x, double y) const
{
    int ux, uy;
    if (CmToUnits(x + XOffcm, ux) && CmToUnits(y + YOffcm, uy))
        ACanvas.MoveTo(ux, uy);
}

// R is the range in kPa. The smallest i from 1 to 10 with 150·i ≥ R gives a scale 200·i wide whose
// minimum is a multiple of 50·i at or below MinMPa. Example: Max 0.2 and Min -0.1 give R 300, so i
// 2; then b -1 and k -1, so the scale runs from -100 to 300.
void TPPDPlot::SetVertScale(double MaxMPa, double MinMPa)
{
    const double R = (MaxMPa - MinMPa) * MPaTokPa;
    for (int i = 1; i <= 10; ++i) {
        // (0.2 - (-0.1)) x 1000 is 300.00000000000006 in doubles: a range that
        // is meant to fit exactly must not take the next step.
        if (150.0 * i >= R - 1e-9) {
            const double b = MPaTokPa * MinMPa / (50.0 * i);
            const double k = std::floor(b);
            LeftScaleMin = 50.0 * i * k;
            LeftScaleMax = 50.0 * i * k + 200.0 * i;
            return;
        }
    }
    // For ranges over 1500 kPa the bounds are set directly. Example: Max 2 and Min 0 give r 2000
    // and m 2000, so the scale runs from -100 to 4100.
    const double r = double(rtl::Round(10 * std::abs(MaxMPa - MinMPa))) * 100;
    const double m = double(rtl::Round(10 * MaxMPa)) * 100;
    LeftScaleMin = m - r - 100;
    LeftScaleMax = m + r + 100;
}

void TPPDPlot::DrawPPDPlotLayout(PageCanvas &ACanvas, const TSettings &ASettings)
{
    const QString &language = ASettings.PlotLanguage;
    auto tr = [&language](const QString &text) { return i18n::dgettext(language, text); };
    const double x0 = XOffcm;
    const double y0 = YOffcm;
    ACanvas.Font.Name = QStringLiteral("Arial");

    // Set on every call, so the draft text follows the plot language.
    PreliminaryStr = tr(QStringLiteral("Preliminary"));
    if (ASettings.DraftPlot)
        TextOutRotateCM(ACanvas, 6, 9.8, 275, PreliminaryStr, 89, fsBold, clSilver, x0, y0);

    struct TitleRow {
        const QString &label;
        const QString &value;
        double labelX, colonX, valueX, y;
    };
    // The rows hold references to the members, so each value shows what the member holds at
    // drawing time.
    const TitleRow rows[] = {
        {DateStr, DateValueStr, 18.933329, 21.248916, 21.521338, 15.991161},
        {ProjectNoStr, ProjectNoValueStr, 18.933329, 21.248916, 21.521338, 16.530556},
        {CptNoStr, CptNoValueStr, 18.933329, 21.248916, 21.521338, 17.069952},
        {DepthStr, DepthValueStr, 18.933329, 21.248916, 21.521338, 17.609347},
        {WaterLevelStr, WaterLevelValueStr, 18.933329, 21.248916, 21.521338, 18.148743},
        {ProjectStr, ProjectValueStr, 6.946761, 8.581293, 8.853715, 17.012743},
        {LocationStr, LocationValueStr, 6.946761, 8.581293, 8.853715, 17.830009},
    };
    for (const TitleRow &row : rows) {
        TextoutCM(ACanvas, tr(row.label), row.labelX, row.y, 7, {}, clBlack, x0, y0);
        TextoutCM(ACanvas, QStringLiteral(":"), row.colonX, row.y, 9, {}, clBlack, x0, y0);
        TextoutCM(ACanvas, row.value, row.valueX, row.y, 9, {}, clBlack, x0, y0);
    }
    TextoutCenterCM(ACanvas, tr(RegulationStr), 12.640381, 16.059266, 9, {}, clBlack, x0, y0);

    const QString heading = tr(PPDNoStr);
    TextoutCM(ACanvas, heading, 3.269064, 0.476739, 10, {}, clBlack, x0, y0);
    const double headingLength = GetStrLengthCM(heading, ACanvas, 10, {});
    // The number follows the heading with a 0.2 cm gap, using the heading's measured length.
    TextoutCM(ACanvas, PPDNoValueStr, 3.269064 + headingLength + 0.2, 0.476739, 10, {}, clBlack, x0, y0);

    // Both axis titles are centred by the length of the left one.
    const QString leftTitle = tr(VertScaleTitle);
    const double titleLength = GetStrLengthCM(leftTitle, ACanvas, 9, {});
    const double t = (titleLength / 2 + 5.844996) * c1;
    if (PlotU) {
        TextOutRotateCM(ACanvas, 0.136211, t, 900, leftTitle, 9, {}, clBlack, x0, y0);
        // A short vertical mark next to each title keys its curve: green for the left scale, and
        // blue for the right one, or black dashed in monochrome.
        DrawLineCM(ACanvas, 0.408633, 4.7, 0.408633, 5.2, 5, ColorPlot ? clGreen : clBlack, psSolid, x0, y0);
    }
    if (PlotQc) {
        TextOutRotateCM(ACanvas, 26.697356, t, 900, tr(RightVertScaleTitle), 9, {}, clBlack, x0, y0);
        if (ColorPlot)
            DrawLineCM(ACanvas, 27.037884, 4.7, 27.037884, 5.2, 5, clBlue, psSolid, x0, y0);
        else
            DrawLineCM(ACanvas, 27.037884, 4.7, 27.037884, 5.2, 5, clBlack, psDash, x0, y0);
    }

    TextoutCM(ACanvas, UStartStr, 20.295439, 0.136211, 9, {}, clBlack, x0, y0);
    TextoutCM(ACanvas, QStringLiteral(":"), 22.474815, 0.136211, 9, {}, clBlack, x0, y0);
    TextoutCM(ACanvas, UStartValueStr, 22.747237, 0.136211, 9, {}, clBlack, x0, y0);
    TextoutCM(ACanvas, UEndStr, 20.295439, 0.799672, 9, {}, clBlack, x0, y0);
    TextoutCM(ACanvas, QStringLiteral(":"), 22.474815, 0.799672, 9, {}, clBlack, x0, y0);
    TextoutCM(ACanvas, UEndValueStr, 22.747237, 0.799672, 9, {}, clBlack, x0, y0);

    TextoutCenterCM(ACanvas, tr(HorScaleTitle), 14.165944, 15.395805, 9, {}, clBlack, x0, y0);

    // The scale labels are drawn before the frame and grid lines, so those lines are drawn over
    // the labels' white cells.
    DrawBottomScale(ACanvas);
    if (PlotU)
        DrawLeftScale(ACanvas);
    if (PlotQc)
        DrawRightScale(ACanvas);

    auto line = [&](double xa, double ya, double xb, double yb, int width) {
        DrawLineCM(ACanvas, xa, ya, xb, yb, width, clBlack, psSolid, x0, y0);
    };
    line(0, 0, 27.2422, 0, 3);
    line(26.043543, 0, 26.043543, 15.923066, 3);
    line(0, 18.620044, 27.2422, 18.620044, 3);
    line(0, 18.620044, 0, 0, 3);
    line(0, 15.923066, 27.2422, 15.923066, 3);
    line(0.653813, 0, 0.653813, 15.923066, 1);
    line(GraphLeft, GraphBottom, GraphLeft, 15.923055, 1);
    line(GraphLeft, 0, GraphLeft, GraphTop, 1);
    line(20.023017, 0, 20.023017, GraphTop, 1);
    line(20.023017, 0.663461, GraphRight, 0.663461, 1);
    line(6.640286, 15.923055, 6.640286, 18.620044, 1);
    line(6.640286, 16.586516, 18.606423, 16.586516, 1);
    for (double y : {16.462461, 17.001857, 17.541253, 18.080648})
        line(18.606423, y, 27.2422, y, 1);
    line(18.606423, 15.923055, 18.606423, 18.620044, 1);
    // The grid runs one step below the axis minimum (k = 21).
    for (int k = 0; k <= 21; ++k) {
        const double y = GraphTop + GridStep * k;
        line(GraphLeft, y, GraphRight, y, k % 5 == 0 ? 3 : 1);
    }
    for (int k = 0; k <= 5; ++k) {
        const double x = GraphLeft + DecadeStep * k;
        line(x, GraphTop, x, GraphBottom, 3);
    }
    line(27.2422, 0, 27.2422, 18.606423, 3);
    line(26.629251, 0, 26.629251, 15.923066, 1);

    DrawHorLogScale(ACanvas);
}

// Fits the logo into 645 by 250 canvas units while keeping its aspect, centring it along the spare
// side. Example: a 125 by 50 bitmap gives fx 5.16 and fy 5, so it is drawn 625 wide with a margin
// of 10 on each side.
void TPPDPlot::DrawLogoBitmap(PageCanvas &ACanvas)
{
    if (!LogoBitmap || LogoBitmap->isNull())
        return;
    int left = GetcmX(XOffcm + 0.1);
    int top = GetcmY(YOffcm + 16.023851);
    int right = left + 645;
    int bottom = top + 250;
    const double fx = 645.0 / LogoBitmap->width();
    const double fy = 250.0 / LogoBitmap->height();
    if (fx > fy) {
        const int margin = int(rtl::Round((645 - LogoBitmap->width() * fy) / 2));
        left += margin;
        right -= margin;
    } else {
        const int margin = int(rtl::Round((250 - LogoBitmap->height() * fx) / 2));
        top += margin;
        bottom -= margin;
    }
    ACanvas.StretchDraw(left, top, right, bottom, *LogoBitmap);
}

// The pen is set even when X is 0, but the cursor is then left where it was. MPaToKPaBool picks
// the pore-pressure axis; otherwise the cone-resistance axis is used.
void TPPDPlot::SetCusorToFirstPoint(double X, double Y, PageCanvas &ACanvas, bool MPaToKPaBool)
{
    setCurvePen(ACanvas, 3, LeftScaleColor);
    if (X == 0)
        return;
    const double x = XOfTime(X);
    const double y = MPaToKPaBool ? YOfPorePressure(Y) : YOfConeResistance(Y);
    if (!insideAxis(y))
        return;
    moveTo(ACanvas, clampToGraph(x), y);
}

// Always plots against the pore-pressure scale.
void TPPDPlot::PlotCurvePoint(double X, double Y, PageCanvas &ACanvas)
{
    setCurvePen(ACanvas, 3, LeftScaleColor);
    if (X == 0)
        return;
    const double y = YOfPorePressure(Y);
    if (!insideAxis(y))
        return;
    lineTo(ACanvas, clampToGraph(XOfTime(X)), y);
}

// At time zero the pen is moved to the left edge at that height, so the line from the next point
// starts there, and no height is returned.
std::optional<double> TPPDPlot::QcPointHeight(double X, double Y, PageCanvas &ACanvas) const
{
    setCurvePen(ACanvas, 2, clBlue);
    const double y = YOfConeResistance(Y);
    if (X == 0) {
        moveTo(ACanvas, GraphLeft, y);
        return std::nullopt;
    }
    if (!insideAxis(y))
        return std::nullopt;
    return y;
}

void TPPDPlot::PlotQcPoint(double X, double Y, PageCanvas &ACanvas)
{
    if (const std::optional<double> y = QcPointHeight(X, Y, ACanvas))
        lineTo(ACanvas, clampToGraph(XOfTime(X)), *y);
}

// Collects the point into ADotLine in canvas units instead of drawing it.
void TPPDPlot::PlotQcPoint(double X, double Y, PageCanvas &ACanvas, TDotLine &ADotLine)
{
    const std::optional<double> y = QcPointHeight(X, Y, ACanvas);
    if (!y)
        return;
    int ux, uy;
    if (CmToUnits(clampToGraph(XOfTime(X)) + XOffcm, ux) && CmToUnits(*y + YOffcm, uy))
        ADotLine.AddPoint(ux, uy);
}

// A vertical line from the bottom of the graph up to the point, with the label 0.2 cm to the right
// of it and 0.2 cm above it.
void TPPDPlot::PlotTLine(double X, double Y, const QString &TLabel, PageCanvas &ACanvas)
{
    const double x = clampToGraph(XOfTime(X));
    const double y = YOfPorePressure(Y);
    DrawLineCM(ACanvas, x, GraphBottom, x, y, 2, clBlack, psSolid, XOffcm, YOffcm);
    ACanvas.Font.Color = clBlack;
    ACanvas.Font.Size = 8;
    int ux, uy;
    if (CmToUnits(x + 0.2 + XOffcm, ux) && CmToUnits(y - 0.2 + YOffcm, uy))
        ACanvas.TextOut(ux, uy, TLabel);
}

void TPPDPlot::DrawLeftScale(PageCanvas &ACanvas)
{
    drawScaleValues(ACanvas, LeftScaleMin, LeftScaleMax, 1.852470, ColorPlot ? LeftScaleColor : clBlack,
                    XOffcm, YOffcm);
}

void TPPDPlot::DrawRightScale(PageCanvas &ACanvas)
{
    drawScaleValues(ACanvas, RightScaleMin, RightScaleMax, 26.506661, ColorPlot ? clBlue : clBlack, XOffcm,
                    YOffcm);
}

// Label i stands at XOfTime(10^i) and reads BottomScaleMax / 10^(6-i). Example: BottomScaleMax
// 100000 gives 10, 100, 1000, 10000 and 100000.
void TPPDPlot::DrawBottomScale(PageCanvas &ACanvas)
{
    ACanvas.Brush.Style = bsSolid;
    ACanvas.Brush.Color = clWhite;
    for (int i = 1; i <= 5; ++i) {
        const double value = BottomScaleMax / std::pow(10.0, 6 - i);
        TextoutCenterCM(ACanvas, rtl::FloatToStr(value), (c3 * i + 1.46) * c1, 14.746134, 9, {}, clBlack,
                        XOffcm, YOffcm);
    }
}

// For each decade from 1 to 100000, ticks at 2 to 9 times the decade run from GraphBottom to y
// 14.396134. The ticks at 1.5 and 2.5 times the decade end at 14.496134 instead.
void TPPDPlot::DrawHorLogScale(PageCanvas &ACanvas)
{
    auto tick = [&](double seconds, double top) {
        const double x = XOfTime(seconds);
        DrawLineCM(ACanvas, x, GraphBottom, x, top, 1, clBlack, psSolid, XOffcm, YOffcm);
    };
    for (int e = 0; e <= 5; ++e) {
        const double decade = std::pow(10.0, e);
        for (int i = 2; i <= 9; ++i)
            tick(i * decade, 14.396134);
        tick(1.5 * decade, 14.496134);
        tick(2.5 * decade, 14.496134);
    }
}
