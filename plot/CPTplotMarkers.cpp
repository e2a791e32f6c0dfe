// Depth markers of the standard sheet (casing and pre-drill bars, water
// level, hole collapse, ground level, the reference zero line and remarks on
// a depth) and the cone symbol.
//
// The bars count in metres from the top of the curve area, one metre per
// centimetre: on the first page of a series that starts at the height
// reference the ground surface lies O cm below that top.
#include "plot/CPTplot.h"

#include "model/SettingsXML.h"
#include "platform/PageCanvas.h"
#include "platform/RunTime.h"
#include "plot/MyCanvasRout.h"

#include <algorithm>
#include <cmath>

using namespace CPTplot;

namespace
{

// True only when the setting StartPlotAt equals the text "Referencelevel" exactly; the comparison
// is case-sensitive, and any other value counts as a series from the top of the sounding.
bool fromReferenceLevel(const TSettings &ASettings)
{
    return ASettings.StartPlotAt == QLatin1String("Referencelevel");
}

// Draws the four sides of a rectangle as lines.
void outline(PageCanvas &ACanvas, double x1, double y1, double x2, double y2, double XOffcm, double YOffcm)
{
    DrawLineCM(ACanvas, x1, y1, x2, y1, lwcnst1, clBlack, psSolid, XOffcm, YOffcm);
    DrawLineCM(ACanvas, x2, y1, x2, y2, lwcnst1, clBlack, psSolid, XOffcm, YOffcm);
    DrawLineCM(ACanvas, x2, y2, x1, y2, lwcnst1, clBlack, psSolid, XOffcm, YOffcm);
    DrawLineCM(ACanvas, x1, y2, x1, y1, lwcnst1, clBlack, psSolid, XOffcm, YOffcm);
}

} // namespace

// Extra rows between the top of the curve area and depth zero on a series plotted from the height
// reference; zero otherwise. Example on page 1 with DepthStart -3 and GroundLevel 1: 0 - (-3) - 1
// = 2.
double TCPTPlot::referenceOffset(const TSettings &ASettings) const
{
    if (!fromReferenceLevel(ASettings))
        return 0;
    return (DepthEnd - DepthStart) * (PageNumber - 1) - DepthStart - GroundLevel;
}

// Depth d as rows below the top of this page: the depth covered by earlier pages is taken off and
// the reference offset added. Example with a window of 20, page 2, d 25 and no offset: 25 - 20 =
// 5.
double TCPTPlot::rowOfDepth(double d, const TSettings &ASettings) const
{
    return d - (DepthEnd - DepthStart) * (PageNumber - 1) + referenceOffset(ASettings);
}

// A casing depth of zero means no casing is drawn. The yellow bar runs from the top of the curve
// area, at y 1, down to the casing depth or to the bottom of the page's window, whichever comes
// first.
void TCPTPlot::DrawCasingInPlot(PageCanvas &ACanvas, const TSettings &ASettings)
{
    const double CD = ASettings.CasingDepth;
    if (CD == 0)
        return;
    // The min also returns when the window itself is under 0.1.
    const double window = DepthEnd - DepthStart;
    // Ended on an earlier page.
    if (std::min(rowOfDepth(CD, ASettings), window) < 0.1)
        return;
    // The brush style is restored at the end, because the label below is drawn with a clear brush.
    const TBrushStyle style = ACanvas.Brush.Style;
    const bool doubleAxis = ASettings.PlotDoubleDepthAxis;
    // Only the first page shifts the bar's top by the reference offset; later pages start it at
    // the top of the curve area.
    const double top = PageNumber == 1 ? 1 + referenceOffset(ASettings) : 1;
    const double bottom = std::min(1 + rowOfDepth(CD, ASettings), 1 + window);
    // With the double depth axis the bar stands left of the axis, from -0.3 to 0; otherwise from
    // 0.5 to 0.8.
    RectangleFillCM(ACanvas, doubleAxis ? -0.3 : 0.5, top, doubleAxis ? 0 : 0.8, bottom, clYellow, bsSolid,
                    XOffcm, YOffcm);
    const double left = doubleAxis ? -0.305944 : 0.509907;
    const double right = doubleAxis ? 0 : 0.815851;
    outline(ACanvas, left, top, right, bottom, XOffcm, YOffcm);

    ACanvas.Brush.Style = bsClear;
    const QString text =
        CasingStr + QStringLiteral(" ") + rtl::FloatToStrF(CD, rtl::ffFixed, 5, 1) + QStringLiteral(" m");
    // The length is measured at size 8, although the text is drawn at size 7. Example: CD 6 and L
    // 2 put the text at 1 + (6 + 2) / 2 = 5; CD 1.5 and L 2 put it at 1 + 1.5 + 2 = 4.5.
    const double L = GetStrLengthCM(text, ACanvas, 8, {});
    // Along the bar when it is long enough, else below its end.
    if (PageNumber == 1)
        TextOutRotateCM(ACanvas, left, CD >= L ? 1 + (CD + L) / 2 : 1 + CD + L, 900, text, 7, fsBold, clBlack,
                        XOffcm, YOffcm);
    ACanvas.Brush.Color = clWhite;
    ACanvas.Brush.Style = style;
}

// A PreDrilledValueStr that does not parse as a number gives PD 0, so no bar and no label are
// drawn.
void TCPTPlot::DrawPredrillBarInPlot(PageCanvas &ACanvas, const TSettings &ASettings)
{
    // The depth as the title block printed it, three significant digits.
    const double PD = rtl::StrToFloatDef(PreDrilledValueStr, 0);
    if (PD == 0)
        return;
    const double window = DepthEnd - DepthStart;
    const double row = rowOfDepth(PD, ASettings);
    if (std::min(row, window) < 0.1)
        return;
    const TBrushStyle style = ACanvas.Brush.Style;
    const double top = PageNumber == 1 ? 1 + referenceOffset(ASettings) : 1;
    // The bar is clamped to the page height, while the label position below is clamped to the
    // depth window.
    const double bottom = std::min(1 + row, PageHeight() + 1);
    RectangleFillCM(ACanvas, 1.534029, top, 1.737992, bottom, clBlack, bsSolid, XOffcm, YOffcm);
    outline(ACanvas, 1.534029, top, 1.737992, bottom, XOffcm, YOffcm);

    const QString text = PreDrilledValueStr + QStringLiteral(" m ") + PreDrilledStr;
    const double L = GetStrLengthCM(text, ACanvas, 8, {});
    ACanvas.Brush.Color = clWhite;
    double yb = std::min(1 + row, 1 + window);
    // Under a metre the label stands just below the top of the curve area.
    if (PD < 1)
        yb = 1.98;
    // Only A4 and A3 get a label; on A3.5 and letter it is never drawn. On A4 the label needs yb
    // under 24.53 or PD exactly 24, and on A3 yb under 37 or PD exactly 37.
    const bool labelled = (ASettings.PlotSize == ps_a4 && (yb < 24.53 || PD == 24)) ||
                          (ASettings.PlotSize == ps_a3 && (yb < 37 || PD == 37));
    if (labelled) {
        // The box is centred on x 9.004225 with 0.15 cm of room on each side of the text, and its
        // bottom edge is at yb.
        RectangleCM(ACanvas, 8.854225 - L / 2, yb - 0.4, 9.154225 + L / 2, yb, lwcnst3, clBlack, psSolid,
                    XOffcm, YOffcm);
        TextoutCM(ACanvas, text, 9.004225 - L / 2, yb - 0.35, 8, {}, clBlack, XOffcm, YOffcm);
    }
    ACanvas.Brush.Color = clWhite;
    ACanvas.Brush.Style = style;
}

// Does nothing when the depth string is empty or not a number.
void TCPTPlot::DrawPreDrilledTextBox(PageCanvas &ACanvas, const TSettings &ASettings)
{
    if (PreDrilledValueStr.isEmpty())
        return;
    double depth;
    if (!rtl::TryStrToFloat(PreDrilledValueStr, depth))
        return;
    // The row is measured without the reference offset; a depth that ended on an earlier page gets
    // no box.
    double r = depth - (DepthEnd - DepthStart) * (PageNumber - 1);
    if (r < 0.1)
        return;
    const QString text = PreDrilledValueStr + QStringLiteral(" m ") + PreDrilledStr;
    const double L = GetStrLengthCM(text, ACanvas, 8, {});
    // When the page starts at 0 and not from the reference, the GroundLevel added here cancels the
    // one taken off next. Example: depth 4 on page 1 with DepthStart 0 and GroundLevel 1.5 keeps r
    // = 4.
    if (DepthStart == 0 && !fromReferenceLevel(ASettings))
        r += GroundLevel;
    r = r - DepthStart - GroundLevel;
    // The floor keeps the box, from r + 0.6 to r + 1.0, at or below 1.55 to 1.95.
    if (r < 0.95)
        r = 0.95;
    RectangleCM(ACanvas, 8.854225 - L / 2, r + 0.6, 9.154225 + L / 2, r + 1.0, lwcnst3, clBlack, psSolid,
                XOffcm, YOffcm);
    TextoutCM(ACanvas, text, 9.004225 - L / 2, r + 0.65, 8, {}, clBlack, XOffcm, YOffcm);
}

// The level's vertical coordinate b must lie inside the page's depth window, and a zero window is
// skipped to avoid dividing by zero. Example: DepthStart 0, DepthEnd 20 and b 5 put the mark a
// quarter of PageHeight() down.
void TCPTPlot::DrawWaterLevel(PageCanvas &ACanvas, double WaterLevel)
{
    ACanvas.Pen.Width = lwcnst3;
    // The water level lies below ground; on a series from the height
    // reference the ground itself lies GroundLevel above v = 0.
    const double G = PlotBeginZero ? 0 : -GroundLevel;
    const double b = G - WaterLevel;
    const double window = DepthEnd - DepthStart;
    if (b < DepthStart || b > DepthEnd || window == 0)
        return;
    const double q = (b - DepthStart) / window * PageHeight();
    // Canvas y of a stroke dy below the level: the row and the offset
    // rounded apart.
    const auto line = [&](double x1, double x2, double dy) {
        const int y = GetcmY(q) + GetcmY(YOffcm + 1 + dy);
        ACanvas.MoveTo(GetcmX(x1 + XOffcm), y);
        ACanvas.LineTo(GetcmX(x2 + XOffcm), y);
    };
    // One horizontal line, then four shorter strokes each 0.1 lower and 0.1 narrower on each side,
    // ending in a 0.05 stub, form the downward triangle of the water mark.
    line(1.5, 4.6, 0);
    line(4.6, 5.4, 0);
    line(4.7, 5.3, 0.1);
    line(4.8, 5.2, 0.2);
    line(4.9, 5.1, 0.3);
    line(5.0, 5.05, 0.4);
}

// The printed value gets GroundLevel added on a series from the height reference. Unlike the water
// level, only a level above DepthStart or a zero window is skipped.
void TCPTPlot::DrawHoleCollapseDepth(PageCanvas &ACanvas, double WaterLevel, const TSettings &ASettings)
{
    ACanvas.Pen.Width = lwcnst3;
    const double printed = fromReferenceLevel(ASettings) ? WaterLevel + GroundLevel : WaterLevel;
    const double G = PlotBeginZero ? 0 : -GroundLevel;
    const double b = G - WaterLevel;
    const double window = DepthEnd - DepthStart;
    if (b < DepthStart || window == 0)
        return;
    const double q = (b - DepthStart) / window * PageHeight();
    const double y0 = q + 1;
    DrawLineCM(ACanvas, 1.5, y0, 4.6, y0, lwcnst3, ACanvas.Pen.Color, ACanvas.Pen.Style, XOffcm, YOffcm);
    // The optional bitmap is stretched into a 0.5145 by 0.714 cm box at the right end of the line.
    if (CollapseBitmap)
        ACanvas.StretchDraw(GetcmX(XOffcm + 4.6), GetcmY(q) + GetcmY(YOffcm + 1), GetcmX(XOffcm + 5.1145),
                            GetcmY(q) + GetcmY(YOffcm + 1.714), *CollapseBitmap);
    TextoutCM(ACanvas,
              CollapseHoleStr + QStringLiteral(" ") + rtl::FloatToStrF(printed, rtl::ffFixed, 5, 2) +
                  QStringLiteral(" m"),
              1.7, q + 0.6, 7, {}, clBlack, XOffcm, YOffcm);
}

// Skipped when the ground lies above the page's window.
void TCPTPlot::DrawGroundLevel(PageCanvas &ACanvas)
{
    ACanvas.Pen.Width = lwcnst3;
    const double G = PlotBeginZero ? 0 : -GroundLevel;
    if (G < DepthStart)
        return;
    const double r = G - DepthStart;
    const double y0 = 1 + r;
    const TColor colour = ACanvas.Pen.Color;
    const TPenStyle style = ACanvas.Pen.Style;
    const auto line = [&](double x1, double y1, double x2, double y2) {
        DrawLineCM(ACanvas, x1, y1, x2, y2, lwcnst3, colour, style, XOffcm, YOffcm);
    };
    // On a whole metre the metre line already shows the level.
    if (r != std::trunc(r))
        line(6.2, y0, 1.5, y0);
    // Nine strokes slanting down to the right from x 5.4 to 6.2, then four slanting down to the
    // left from 5.9 to 6.2, hatch the ground below the line.
    for (int k = 0; k <= 8; ++k) {
        const double x = 5.4 + 0.1 * k;
        line(x, y0, x + 0.2, y0 + 0.2);
    }
    for (int k = 0; k <= 3; ++k) {
        const double x = 5.9 + 0.1 * k;
        line(x, y0, x - 0.2, y0 + 0.2);
    }
}

// Depth counts negative downwards and must satisfy -DepthEnd < Depth <= -DepthStart. Example:
// DepthStart 0, DepthEnd 20 and Depth -5 give q = 5 / 20 × PageHeight().
void TCPTPlot::DrawZeroLevelLine(PageCanvas &ACanvas, double Depth)
{
    const double window = DepthEnd - DepthStart;
    if (!(-DepthEnd < Depth && Depth <= -DepthStart) || window == 0)
        return;
    const double q = std::abs(Depth + DepthStart) / window * PageHeight();
    DrawLineCM(ACanvas, 1.5, q + 1, RightScaleEnd(), q + 1, 9, clBlue, psDot, XOffcm, YOffcm);
}

// Takes the same depth range as the zero line. The remark is drawn as a line from the axis at x
// 1.5 with an arrowhead there, and a box centred on column c just below the line.
void TCPTPlot::DrawRemarkonDepth(PageCanvas &ACanvas, const QString &Remark, double Depth, int XPos)
{
    const double window = DepthEnd - DepthStart;
    if (!(-DepthEnd < Depth && Depth <= -DepthStart) || window == 0)
        return;
    const double L = GetStrLengthCM(Remark, ACanvas, 8, {});
    const double q = std::abs(Depth + DepthStart) / window * PageHeight();
    const double y0 = q + 1;
    const double c = XPos + 1.5 + xL;
    const auto line = [&](double x1, double y1, double x2, double y2) {
        DrawLineCM(ACanvas, x1, y1, x2, y2, 7, clBlack, psSolid, XOffcm, YOffcm);
    };
    line(1.5, y0, c, y0);
    line(1.5, y0, 1.7, y0 + 0.1);
    line(1.5, y0, 1.7, y0 - 0.1);
    RectangleCM(ACanvas, c - 0.15 - L / 2, y0, c + 0.15 + L / 2, y0 + 0.4, lwcnst3, clBlack, psSolid, XOffcm,
                YOffcm);
    TextoutCM(ACanvas, Remark, c - L / 2, y0 + 0.05, 7, fsBold, clBlack, XOffcm, YOffcm);
}

// The coordinates in the lists are canvas units relative to the cone tip, not centimetres; only
// the tip itself is converted from cm.
void TCPTPlot::drawCone(PageCanvas &ACanvas, double Area1, double Area2, bool U1Bool, bool U2Bool,
                        bool U3Bool)
{
    const bool tall = PaperSizeFlags.PlotA3Bool || PaperSizeFlags.PlotA3_5Bool;
    // Page units from the tip.
    const int x0 = GetcmX(XOffcm + 0.1);
    const int y0 = GetcmY(YOffcm + (tall ? 38.344988 : 25.342366));
    ACanvas.Pen.Width = lwcnst1;
    ACanvas.Pen.Color = clBlack;
    ACanvas.Font.Size = 5;
    ACanvas.Font.Color = clBlack;
    const auto polyline = [&](std::initializer_list<QPoint> points) {
        const QPoint *p = points.begin();
        ACanvas.MoveTo(x0 + p->x(), y0 + p->y());
        for (++p; p != points.end(); ++p)
            ACanvas.LineTo(x0 + p->x(), y0 + p->y());
    };
    // One place for the filters the cone has: two of them write over each
    // other.
    const struct {
        bool present;
        const char *label;
    } filters[] = {{U1Bool, " u1"}, {U2Bool, " u2"}, {U3Bool, " u3"}};
    for (const auto &f : filters) {
        if (!f.present)
            continue;
        polyline({{25, -15}, {25, -25}, {30, -25}});
        ACanvas.TextOut(x0 + 31, y0 - 32, QString::fromLatin1(f.label));
    }
    ACanvas.Pen.Width = lwcnst2;
    // Cone body: the tip at the origin, a shoulder at x 20, and the back end at x 100 to 105.
    polyline({{0, 0}, {20, -10}, {100, -10}, {105, 10}, {20, 10}, {0, 0}});
    ACanvas.Pen.Width = lwcnst1;
    polyline({{25, -10}, {25, 10}});
    polyline({{80, -10}, {80, 10}});
    // The leaders for the two areas: the lower one (y +40) is labelled with Area1, the upper one
    // (y +17) with Area2.
    polyline({{0, 10}, {0, 45}, {30, 45}});
    polyline({{25, 15}, {25, 25}, {30, 25}});
    // The unit first, then the number over its blanks: the text cells are
    // opaque.
    const QString unit = QStringLiteral("           cm\u00B2");
    ACanvas.TextOut(x0 + 31, y0 + 17, unit);
    ACanvas.TextOut(x0 + 31, y0 + 40, unit);
    ACanvas.TextOut(x0 + 31, y0 + 17, QStringLiteral(" ") + rtl::FloatToStr(Area2));
    ACanvas.TextOut(x0 + 31, y0 + 40, QStringLiteral(" ") + rtl::FloatToStr(Area1));
}
