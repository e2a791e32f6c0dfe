// Scale labels, depth labels and end-value boxes of the standard sheet.
#include "plot/CPTplot.h"

#include "model/sounding.h"
#include "platform/PageCanvas.h"
#include "platform/RunTime.h"
#include "plot/MyCanvasRout.h"

#include <algorithm>
#include <cmath>

using namespace CPTplot;

namespace
{

// The labels are written on white cells.
void whiteBrush(PageCanvas &ACanvas)
{
    // Solid white, so each label covers the grid lines behind its text.
    ACanvas.Brush.Style = bsSolid;
    ACanvas.Brush.Color = clWhite;
}

bool isWhole(double value)
{
    return std::trunc(value) == value;
}

bool tallPaper()
{
    return PaperSizeFlags.PlotA3Bool || PaperSizeFlags.PlotA3_5Bool;
}

} // namespace

// The brush is set before the FS check, so a zero full scale still leaves a white solid brush. The
// label count m is 15, or 10 when any right scale is on, or 26 on A3; it is 21 when A3 comes with
// the top right scale, or whenever the bottom right scale is on. Label n is centred at column n +
// xL.
void TCPTPlot::DrawTopScaleLeft(PageCanvas &ACanvas, TSignalIdent SignalID)
{
    whiteBrush(ACanvas);
    const TColor colour = ColorPlot ? LeftScaleTopColor : clBlack;
    const double FS = LeftScaleTopFSValue;
    const double s = LeftScaleTopFSStartValue;
    if (FS == 0)
        return;
    const bool A3 = PaperSizeFlags.PlotA3Bool;
    int m = RightScaleTopEnabled || RightScaleBottomEnabled ? 10 : 15;
    if (A3)
        m = 26;
    if ((A3 && RightScaleTopEnabled) || RightScaleBottomEnabled)
        m = 21;
    // The magnetometer and gradient sheets count in thousands.
    const bool thousands = SignalID == TSignalIdent::MagX || SignalID == TSignalIdent::VertMagGradient;
    for (int n = 1; n <= m; ++n) {
        // In doubles: -0.2 + 0.1 x 2 must come out as exactly 0.
        const double value = thousands ? FS / 10000 * n + s / 1000 : FS / 10 * n + s;
        TextoutCenterCM(ACanvas, rtl::FloatToStrF(value, rtl::ffGeneral, 4, 0), n + xL, 0.6, 9, fsBold,
                        colour, XOffcm, YOffcm);
    }
}

// Drawn only when the top right scale is on and the bottom right one is off. Five labels run from
// RightScaleEnd() leftwards, one per cm.
void TCPTPlot::DrawTopScaleRight(PageCanvas &ACanvas)
{
    if (!RightScaleTopEnabled || RightScaleBottomEnabled)
        return;
    whiteBrush(ACanvas);
    const TColor colour = ColorPlot ? RightScaleTopColor : clBlack;
    if (RightScaleTopFSValue == 0)
        return;
    const double step = RightScaleTopFSValue / 5;
    for (int n = 1; n <= 5; ++n) {
        const double value = step * n + RightScaleTopFSStartValue;
        // A whole step prints plainly; otherwise one decimal is shown. Example: FS 2.5 gives a
        // step of 0.5 and labels 0.5, 1.0 and so on up to 2.5.
        const QString text =
            isWhole(step) ? rtl::FloatToStr(value) : rtl::FloatToStrF(value, rtl::ffFixed, 3, 1);
        TextoutCenterCM(ACanvas, text, RightScaleEnd() - n, 0.6, 9, fsBold, colour, XOffcm, YOffcm);
    }
}

void TCPTPlot::DrawBottomScaleLeft(PageCanvas &ACanvas)
{
    if (!LeftScaleBottomEnabled)
        return;
    whiteBrush(ACanvas);
    const TColor colour = ColorPlot ? LeftScaleBottomColor : clBlack;
    if (LeftScaleBottomFSValue == 0)
        return;
    // Seven labels, or five with the top right scale on, or 13 on A3, spaced 2 cm apart.
    int m = RightScaleTopEnabled ? 5 : 7;
    if (PaperSizeFlags.PlotA3Bool)
        m = 13;
    const double y = tallPaper() ? 38.1 : 25.1;
    const double step = LeftScaleBottomFSValue / 5;
    for (int n = 1; n <= m; ++n) {
        const double value = step * n + LeftScaleBottomFSStartValue;
        const QString text =
            isWhole(step) ? rtl::FloatToStr(value) : rtl::FloatToStrF(value, rtl::ffFixed, 3, 2);
        TextoutCenterCM(ACanvas, text, 2 * n + xL, y, 9, fsBold, colour, XOffcm, YOffcm);
    }
}

// H truncates the page height, and H + 1 labels are drawn one per cm from y 1. Example: DepthStart
// 0, DepthEnd 20 and H 20 give 0, -1, and so on to -20.
void TCPTPlot::DrawDepthScale(PageCanvas &ACanvas, const TCpt *ACpt)
{
    whiteBrush(ACanvas);
    const double window = DepthEnd - DepthStart;
    if (window == 0)
        return;
    const int H = int(PageHeight());
    const double x = tallPaper() ? 1.404225 : 1.454225;
    // The sounding's own flags decide, not the settings' copies.
    const bool levels = ACpt && ACpt->StartAtGroundLevel && ACpt->PlotDblDepthAxes;
    for (int n = 0; n <= H; ++n) {
        // Minus the vertical coordinate of the metre line: depths below ground
        // print negative, levels above the reference positive.
        const double value = -DepthStart - window / H * n;
        TextoutRightMidCM(ACanvas, rtl::FloatToStrF(value, rtl::ffGeneral, 3, 0), x, n + 1, 7, fsBold,
                          clBlack, XOffcm, YOffcm);
        // The level axis adds the sounding's ground level to each value and skips the last row.
        if (levels && n < H)
            TextoutRightMidCM(ACanvas, rtl::FloatToStrF(ACpt->GroundLevel + value, rtl::ffFixed, 5, 2),
                              1.004225, n + 1, 7, fsBold, clBlack, XOffcm, YOffcm);
    }
}

// A negative position means the signal has no end value on this page.
void TCPTPlot::drawEndTextBox(PageCanvas &ACanvas, const QString &Label, const QString &ValueStr,
                              double PosVar, double Column)
{
    float P = float(PosVar);
    if (P < 0)
        return;
    // The last value of a derived signal can be NaN or infinite: its text is
    // no number, and such a value gets no box.
    double value;
    if (!rtl::TryStrToFloat(ValueStr, value) || !std::isfinite(value))
        return;
    const double window = DepthEnd - DepthStart;
    if (window == 0)
        return;
    const QString text = Label + QStringLiteral(" = ") + ValueStr;
    const double L = GetStrLengthCM(text, ACanvas, 8, {});
    const double H = PageHeight();
    // Held above the bottom of the curve area for the last 0.6 m.
    P = float(std::min(double(P), H - 0.6));
    const double y = P / window * H + 0.5;
    const double cx = Column + xL;
    RectangleCM(ACanvas, cx - 0.15 - L / 2, y + 1.1, cx + 0.15 + L / 2, y + 1.5, lwcnst3, clBlack, psSolid,
                XOffcm, YOffcm);
    TextoutCM(ACanvas, text, cx - L / 2, y + 1.15, 8, {}, clBlack, XOffcm, YOffcm);
}

void TCPTPlot::DrawEndQcTextBox(PageCanvas &ACanvas)
{
    drawEndTextBox(ACanvas, QcEndStr, QcEndValueStr, QcEndPosVar, 3);
}

void TCPTPlot::DrawEndFsTextBox(PageCanvas &ACanvas)
{
    drawEndTextBox(ACanvas, FsEndStr, FsEndValueStr, FsEndPosVar, 1);
}

void TCPTPlot::DrawEndUTextBox(PageCanvas &ACanvas)
{
    drawEndTextBox(ACanvas, UEndStr, UEndValueStr, UEndPosVar, 1);
}

void TCPTPlot::DrawEndI_resTextBox(PageCanvas &ACanvas)
{
    // The inclination box stands in column 21.3 on A3 and 11.3 otherwise.
    drawEndTextBox(ACanvas, InclinationEndStr, InclinationEndValueStr, InclinationEndPosVar,
                   PaperSizeFlags.PlotA3Bool ? 21.3 : 11.3);
}
