// The printed form of the standard sheet: watermark, grid, metre lines,
// frame, title block, scale captions, the reference-level box, the logo, the
// remark box and the form of the soil-classification sheet.
//
// Three papers: A4 (letter uses it), A3, and A3_5, which is A4 wide and A3
// high. The figures below are the sheet's own; many are a round figure times
// Old_gridcnst1_inverse.
#include "plot/CPTplot.h"

#include "model/SettingsXML.h"
#include "model/sounding.h"
#include "platform/PageCanvas.h"
#include "platform/RunTime.h"
#include "plot/MyCanvasRout.h"

#include <algorithm>
#include <cstdint>

using namespace CPTplot;

namespace
{

enum class Paper { A4, A3, A3_5 };

Paper paper()
{
    if (PaperSizeFlags.PlotA3Bool)
        return Paper::A3;
    if (PaperSizeFlags.PlotA3_5Bool)
        return Paper::A3_5;
    return Paper::A4;
}

bool tallPaper()
{
    return paper() != Paper::A4;
}

// Drawing in sheet centimetres with the sheet's offsets.
struct Sheet {
    PageCanvas &c;
    double XOff, YOff;

    void line(double x1, double y1, double x2, double y2, int w, TColor colour = clBlack,
              TPenStyle style = psSolid) const
    {
        DrawLineCM(c, x1, y1, x2, y2, w, colour, style, XOff, YOff);
    }
    void text(const QString &s, double x, double y, int size, TFontStyles style = {}) const
    {
        TextoutCM(c, s, x, y, size, style, clBlack, XOff, YOff);
    }
    void rotated(const QString &s, double x, double y, int angle, int size, TFontStyles style,
                 TColor colour) const
    {
        TextOutRotateCM(c, x, y, angle, s, size, style, colour, XOff, YOff);
    }
    double width(const QString &s, int size) const { return GetStrLengthCM(s, c, size, {}); }
    // A bold value whose cell ends at Right: smaller when it would run past it.
    void fitted(const QString &s, double x, double y, double Right, int size) const
    {
        TextoutFitCM(c, s, x, y, Right, size, SmallestFittedSize, fsBold, clBlack, XOff, YOff);
    }
    // Smaller than the labels' default size a value can't be read on paper.
    static constexpr int SmallestFittedSize = 6;
};

// The test-number cell ends at the page-number box; its line keeps a little room.
constexpr double TestNoCellRight = 17.846737 - 0.05;
// The cells above it end at the frame, on every paper: a registry's cone number
// ("F7.5CKEH2W1-2/B P10-1701-1713") is longer than the cell.
constexpr double TitleBlockRight = 18.988928 - 0.05;

struct FrameLine {
    double x1, y1, x2, y2;
    int w;
};

// The depth-axis separator: further right when the sounding has two depth
// columns (depth and level).
constexpr double SingleAxisX = 0.509907;
constexpr double DoubleAxisX = 1.019814;

// The A4 frame with its title-block cells; the separator is added apart.
constexpr FrameLine FrameA4[] = {
    {1.504225, 25, 18.988928, 25, 3},
    {0, 0, 18.988928, 0, 3},
    {18.988928, 0, 18.988928, 28, 3},
    {0, 28, 18.988928, 28, 3},
    {0, 0, 0, 28, 3},
    {0, 26.000146, 18.988928, 26.000146, 2},
    // 7: the depth-axis separator
    {1.504225, 1, 1.504225, 25, 3},
    {1.504225, 1.000437, 18.988928, 1.000437, 3},
    {1.504225, 0.499709, 18.988928, 0.499709, 1},
    {1.504225, 0, 1.504225, 1.000437, 1},
    {1.504225, 25, 1.504225, 26, 1},
    {1.504225, 25.5, 18.988928, 25.5, 1},
    {0, 24.980332, 1.019814, 24.980332, 1},
    {4.997086, 26, 4.997086, 28, 1},
    {4.997086, 26.5, 13.971445, 26.5, 1},
    {13.971445, 26, 13.971445, 28, 1},
    {13.971445, 26.4, 18.988928, 26.4, 1},
    {13.971445, 26.8, 18.988928, 26.8, 1},
    {13.971445, 27.37, 18.988928, 27.37, 1},
    {17.846737, 27.4, 17.846737, 28, 1},
};
constexpr double SeparatorBottomA4 = 24.980332;

void drawFrameA4(const Sheet &s, bool doubleAxes)
{
    for (std::size_t i = 0; i < std::size(FrameA4); ++i) {
        if (i == 6)
            s.line(doubleAxes ? DoubleAxisX : SingleAxisX, 0, doubleAxes ? DoubleAxisX : SingleAxisX,
                   SeparatorBottomA4, 1);
        const FrameLine &l = FrameA4[i];
        s.line(l.x1, l.y1, l.x2, l.y2, l.w);
    }
}

// The 41 cm high frame of A3 and A3_5; the title-block cells keep the A4
// width on both.
void drawFrameTall(const Sheet &s, bool doubleAxes, bool A3)
{
    const double R = A3 ? 28.483392 : 18.988928;
    const double separator = doubleAxes ? DoubleAxisX : SingleAxisX;
    const FrameLine lines[] = {
        {0, 0, R, 0, 3},
        {R, 0, R, 41, 3},
        {0, 41, R, 41, 3},
        {0, 0, 0, 41, 3},
        {0, 39.007867, R, 39.007867, 2},
        {separator, 0, separator, 38.039044, 1},
        {1.504225, 1, 1.504225, 38, 3},
        {1.504225, 1.000437, R, 1.000437, 3},
        {1.504225, 0.499709, R, 0.499709, 1},
        {1.504225, 0, 1.504225, 1.000437, 1},
        {1.504225, 38.5, R, 38.5, 1},
        {0, 38.039044, A3 ? 1.019814 : 1, 38.039044, 1},
        {4.997086, 39, 4.997086, 41, 1},
        {4.997086, 39.5, 13.971445, 39.5, 1},
        {13.971445, 39, 13.971445, 41, 1},
        {13.971445, 39.4, 18.988928, 39.4, 1},
        {13.971445, 39.8, 18.988928, 39.8, 1},
        {13.971445, 40.37, 18.988928, 40.37, 1},
        {17.846737, 40.4, 17.846737, 41, 1},
        {18.988928, 39, 18.988928, 41, 1},
    };
    for (const FrameLine &l : lines)
        s.line(l.x1, l.y1, l.x2, l.y2, l.w);
}

// An arrow along a caption: the shaft and two head lines to its tip.
void arrow(const Sheet &s, double x1, double y1, double x2, double y2, double hx1, double hy1, double hx2,
           double hy2, TColor colour)
{
    s.line(x1, y1, x2, y2, lwcnst2, colour);
    s.line(hx1, hy1, x2, y2, lwcnst2, colour);
    s.line(hx2, hy2, x2, y2, lwcnst2, colour);
}

// Canvas y of the top of the curve area's vertical lines.
constexpr double GridTop = 1.000437;

} // namespace

// --- the form of every sheet but the soil sheet ---------------------------------------------

void TCPTPlot::DrawCPTPlotLayout(PageCanvas &ACanvas, TSignalIdent SignalID)
{
    const Sheet s{ACanvas, XOffcm, YOffcm};
    const Paper p = paper();
    const bool tall = tallPaper();
    const bool A3 = p == Paper::A3;
    const bool doubleAxes = CPT && CPT->PlotDblDepthAxes;

    // 1. The watermark of a preliminary sheet.
    PreliminaryStr = tr("Preliminary");
    if (DraftPlot) {
        if (A3)
            s.rotated(PreliminaryStr, 10, 20, 450, 72, fsBold, clSilver);
        else
            s.rotated(PreliminaryStr, 5, 16, 450, 72, fsBold, clSilver);
    }
    ACanvas.Font.Color = clBlack;

    // 2. Depth labels.
    DrawDepthScale(ACanvas, CPT);

    // 3. The fine grid: quarter and half centimetres.
    if (GridPlot) {
        const int n = tall ? 148 : 96;
        const int m = A3 ? 148 : 96;
        const double right = A3 ? 28.452797 : 18.988928;
        const double bottom = tall ? 37.988054 : 24.985431;
        const auto line = [&](double x1, double y1, double x2, double y2) {
            s.line(x1, y1, x2, y2, lwcnst1, clSilver);
        };
        for (int i = 1; i <= n; ++i)
            line(xL, 1 + 0.25 * i, right, 1 + 0.25 * i);
        for (std::int64_t k = 3; k <= rtl::Round(0.75 * m) - 1; ++k)
            line(1 + 0.25 * double(k), GridTop, 1 + 0.25 * double(k), bottom);
        for (std::int64_t j = 1; j <= rtl::Round(n / 2.0); ++j)
            line(xL, 1 + 0.5 * double(j), right, 1 + 0.5 * double(j));
        for (std::int64_t l = 1; l <= rtl::Round(0.75 * m / 2) - 1; ++l)
            line(1 + 0.5 * double(l), GridTop, 1 + 0.5 * double(l), bottom);
    }

    // 4. Metre lines; every fifth metre of depth or level bold.
    {
        const int count = tall ? 37 : 23;
        const double right = A3 ? 28.452797 : 18.968531;
        const std::int64_t start = rtl::Round(DepthStart);
        for (int i = 1; i <= count; ++i) {
            if ((start + i) % 5 == 0)
                s.line(xL, i + 1, right, i + 1, lwcnst3, clBlack);
            else
                s.line(xL, i + 1, right, i + 1, lwcnst1, clGray);
        }
    }

    // 5. Centimetre columns, bold at 6.5 and 11.5.
    {
        const int count = A3 ? 27 : 16;
        const double bottom = tall ? 37.988054 : 24.985431;
        for (int j = 2; j <= count; ++j) {
            if ((j - 1) % 5 == 0 && j <= 12)
                s.line(j + 0.5, GridTop, j + 0.5, bottom, lwcnst3, clBlack);
            else
                s.line(j + 0.5, GridTop, j + 0.5, bottom, lwcnst1, clGray);
        }
    }

    // 6. The title block.
    ACanvas.Font.Name = QStringLiteral("Arial");
    if (tall)
        drawTitleBlockTall(ACanvas, A3);
    else
        drawTitleBlockA4(ACanvas);

    // 7. Frame.
    if (tall)
        drawFrameTall(s, doubleAxes, A3);
    else
        drawFrameA4(s, doubleAxes);

    // 8. Top-left caption, its colour and an arrow along the scale.
    drawTopLeftCaption(ACanvas, 2.651515, 3.251515, 3.161422, clGray);

    // 9. Top-right caption, ending at r, its arrow pointing left.
    if (RightScaleTopEnabled) {
        const double r = A3 ? 27.076049 : 18.050699;
        const double Lr = s.width(TopScaleRightStr, 9);
        s.text(TopScaleRightStr, r - Lr, 0.101981, 9);
        s.line(r + 0.2, 0.305944, r + 0.8, 0.305944, lwcnst3, ColorPlot ? RightScaleTopColor : clBlack);
        const double tip = r - Lr - 0.9;
        s.line(tip, 0.305944, r - Lr - 0.2, 0.305944, lwcnst2);
        s.line(r - Lr - 0.8, 0.203963, tip, 0.305944, lwcnst2);
        s.line(r - Lr - 0.8, 0.407925, tip, 0.305944, lwcnst2);
    }

    // 10. Bottom-left caption with its dashed sample.
    if (LeftScaleBottomEnabled) {
        const double yb = tall ? 38.5 : 25.5;
        s.text(BottomScaleLeftStr, 2.447552, yb + 0.05, 9);
        if (ColorPlot)
            s.line(1.631702, yb + 0.3, 2.24359, yb + 0.3, lwcnst3, LeftScaleBottomColor, psDash);
        else
            s.line(1.631702, yb + 0.3, 2.24359, yb + 0.3, lwcnst1, clBlack, psDash);
        const double Lb = s.width(BottomScaleLeftStr, 9);
        arrow(s, Lb + 2.651515, yb + 0.3, Lb + 3.251515, yb + 0.3, Lb + 3.161422, yb + 0.2, Lb + 3.161422,
              yb + 0.4, clBlack);
    }

    // 11. Inclination caption with its small box.
    if (InclinationEnabled) {
        const double yi = tall ? 38.5 : 25.5;
        const double X1 = A3 ? 22.843823 : 12.645688;
        RectangleCM(ACanvas, X1, yi + 0.1, X1 + 0.3, yi + 0.4, lwcnst2, clBlack, psSolid, XOffcm, YOffcm);
        s.text(InclinationScaleStr, X1 + 0.5, yi + 0.05, 9);
        s.text(QStringLiteral("x"), X1 + 0.1, yi + 0.1, 7);
    }

    // 12. Depth-axis caption, reading upwards, and its arrow downwards. Two
    // depth columns from ground level leave no room for a caption.
    {
        const double y = tall ? 22 : 13;
        if (!PlotBeginZero)
            s.rotated(referenceLevelCaption(), 0.101981, y, 900, 9, {}, clBlack);
        else if (!doubleAxes)
            s.rotated(DepthScaleStr, 0.101981, y, 900, 9, {}, clBlack);
        if (!doubleAxes)
            arrow(s, 0.305944, y + 0.2, 0.305944, y + 0.8, 0.203963, y + 0.7, 0.407925, y + 0.7, clBlack);
    }

    // 13. The three lines at the right of the curve area.
    const double bottom = tall ? 37.988054 : 24.999709;
    s.line(16.504662, GridTop, 16.504662, bottom, lwcnst3, clBlack);
    s.line(17.504079, GridTop, 17.504079, bottom, lwcnst1, clGray);
    s.line(18.504516, GridTop, 18.504516, bottom, lwcnst1, clGray);

    // 14. Centimetre divisions of the top-right scale.
    if (RightScaleTopEnabled) {
        static constexpr double OnA3[] = {24, 25, 26, 27, 28};
        static constexpr double OnA4[] = {14.004079, 15.004516, 16.003934, 17.004371, 18.003788};
        for (double x : A3 ? OnA3 : OnA4)
            s.line(x, GridTop, x, bottom, lwcnst1, clGray);
    }

    // 15. Scale labels.
    DrawTopScaleLeft(ACanvas, SignalID);
    DrawTopScaleRight(ACanvas);
    DrawBottomScaleLeft(ACanvas);
}

void TCPTPlot::drawTopLeftCaption(PageCanvas &ACanvas, double ShaftFrom, double ShaftTo, double HeadFrom,
                                  TColor ArrowColor)
{
    const Sheet s{ACanvas, XOffcm, YOffcm};
    s.text(TopScaleLeftStr, 2.447552, 0.101981, 9);
    s.line(1.631702, 0.305944, 2.24359, 0.305944, lwcnst3, ColorPlot ? LeftScaleTopColor : clBlack);
    const double Lc = s.width(TopScaleLeftStr, 9);
    arrow(s, Lc + ShaftFrom, 0.305944, Lc + ShaftTo, 0.305944, Lc + HeadFrom, 0.203963, Lc + HeadFrom,
          0.407925, ArrowColor);
}

void TCPTPlot::DrawCurveLegend(PageCanvas &ACanvas, const std::vector<TCurveLegendEntry> &Entries)
{
    const Sheet s{ACanvas, XOffcm, YOffcm};
    // After the caption's arrow, on the caption row: sample, gap, name.
    double x = s.width(TopScaleLeftStr, 9) + 3.7;
    for (const TCurveLegendEntry &entry : Entries) {
        s.line(x, 0.305944, x + 0.6, 0.305944, lwcnst3, ColorPlot ? entry.Color : clBlack, entry.Style);
        s.text(entry.Label, x + 0.75, 0.101981, 9);
        x += 0.75 + s.width(entry.Label, 9) + 0.5;
    }
}

QString TCPTPlot::referenceLevelCaption() const
{
    // A sounding without a named height system (ZID code 00000) gets no
    // empty brackets.
    if (RefLevelStandardStr.trimmed().isEmpty())
        return FDepthScaleStr2;
    return FDepthScaleStr2 + QStringLiteral(" (") + RefLevelStandardStr + QStringLiteral(")");
}

bool TCPTPlot::hasPosition() const
{
    return CoordinateX != QLatin1String("0") || CoordinateY != QLatin1String("0");
}

void TCPTPlot::drawTitleBlockA4(PageCanvas &ACanvas)
{
    const Sheet s{ACanvas, XOffcm, YOffcm};
    const int label = FixedTxtSizeBottom;
    const QString colon = QStringLiteral(":");
    struct Row {
        const QString &label;
        const QString &value;
        double y;
        int valueSize;
    };
    // The right-hand block.
    const Row right[] = {
        {DateStr, DateValueStr, 26.05, 9},
        {ConeStr, ConeValueStr, 26.45, 9},
        {ProjectNoStr, ProjectNoValueStr, 26.9, 10},
        {TestNoStr, TestNoValueStr, 27.5, 10},
    };
    for (const Row &r : right) {
        s.text(r.label, 14.073427, r.y, label);
        s.text(colon, 15.705128, r.y, label);
        // BRO test numbers ("CPT012345678901") are longer than the cell.
        if (&r.value == &TestNoValueStr)
            s.fitted(r.value, 15.909091, r.y, TestNoCellRight, r.valueSize);
        else if (&r.value == &ConeValueStr)
            s.fitted(r.value, 15.909091, r.y, TitleBlockRight, r.valueSize);
        else
            s.text(r.value, 15.909091, r.y, r.valueSize, fsBold);
    }
    s.text(PageStr, 18.050699, 27.5, 10, fsBold);
    s.text(RegulationStr, 6.118881, 26.1, 9);

    // The middle block: project and location, and the position when the
    // sounding has coordinates.
    const auto middle = [&](const QString &text, int size, const QString &value, double y) {
        s.text(text, 5.099068, y, size);
        s.text(colon, 6.322844, y, label);
        s.text(value, 6.526807, y, 10, fsBold);
    };
    if (hasPosition()) {
        middle(ProjectStr, label, ProjectValueStr, 26.6);
        middle(LocationStr, label, LocationValueStr, 27.1);
        middle(FPositionStr, 8,
               CoordinateX + QStringLiteral(", ") + CoordinateY + QStringLiteral(" ") + CoordinateSystem,
               27.6);
    } else {
        middle(ProjectStr, label, ProjectValueStr, 26.7);
        middle(LocationStr, label, LocationValueStr, 27.4);
    }
}

void TCPTPlot::drawTitleBlockTall(PageCanvas &ACanvas, bool A3)
{
    const Sheet s{ACanvas, XOffcm, YOffcm};
    const int label = FixedTxtSizeBottom;
    const QString colon = QStringLiteral(":");
    // The same columns as on A4, 13 cm lower; the colons of date and cone
    // stand a little lower than their labels.
    s.text(DateStr, 14.073427, 39.05, label);
    s.text(colon, 15.705128, 39.1, label);
    s.text(DateValueStr, 15.909091, 39.05, 9, fsBold);
    s.text(ConeStr, 14.073427, 39.45, label);
    s.text(colon, 15.705128, 39.5, label);
    s.fitted(ConeValueStr, 15.909091, 39.45, TitleBlockRight, 9);
    s.text(ProjectNoStr, 14.073427, 39.9, label);
    s.text(colon, 15.705128, 39.9, label);
    s.text(ProjectNoValueStr, 15.909091, 39.9, 10, fsBold);
    s.text(TestNoStr, 14.073427, 40.5, label);
    s.text(colon, 15.705128, 40.5, label);
    s.fitted(TestNoValueStr, 15.909091, 40.5, TestNoCellRight, 10);
    s.text(PageStr, 18.050699, 40.5, 10, fsBold);
    s.text(RegulationStr, 6.118881, 39.1, 9);

    if (hasPosition()) {
        s.text(ProjectStr, 5.099068, 39.6, label);
        s.text(colon, 6.322844, 39.6, label);
        s.text(LocationStr, 5.099068, 40.0, label);
        s.text(colon, 6.322844, 40.1, label);
        s.text(FPositionStr, 5.099068, A3 ? 40.5 : 40.6, label);
        s.text(colon, 6.322844, 40.6, label);
        s.text(ProjectValueStr, A3 ? 6.656126 : 6.526807, 39.6, 10, fsBold);
        s.text(LocationValueStr, 6.526807, 40.1, 10, fsBold);
        const QString separator = A3 ? QStringLiteral("; ") : QStringLiteral(", ");
        s.text(CoordinateX + separator + CoordinateY + QStringLiteral(" ") + CoordinateSystem, 6.526807, 40.6,
               10, fsBold);
    } else {
        s.text(ProjectStr, 5.099068, 39.7, label);
        s.text(colon, 6.322844, 39.7, label);
        s.text(ProjectValueStr, 6.526807, 39.7, 10, fsBold);
        s.text(LocationStr, 5.099068, 40.4, label);
        s.text(colon, 6.322844, 40.4, label);
        s.text(LocationValueStr, 6.526807, 40.4, 10, fsBold);
    }
}

// --- after the curves ---------------------------------------------------------------

void TCPTPlot::DrawCPTPlotLayoutAfter(PageCanvas &ACanvas, const TSettings &ASettings)
{
    if (FirstPage) {
        // The reference-level box hides the curves under it; long texts run
        // on past it.
        const Sheet s{ACanvas, XOffcm, YOffcm};
        const double a = s.width(RefLevelStr, 9);
        const double b = s.width(RefLevelValueStr, 9);
        const double c = s.width(RefLevelStandardStr, 9);
        const double T = std::min(a + b + c + 3, PaperSizeFlags.PlotA3Bool ? 22.0 : 12.5);
        const double x = 6.504371;
        RectangleFillCM(ACanvas, x, 1, x + T, 1.5, clWhite, bsSolid, XOffcm, YOffcm);
        RectangleCM(ACanvas, x, 1, x + T, 1.5, lwcnst3, clBlack, psSolid, XOffcm, YOffcm);
        const double tx = 6.934732;
        s.text(RefLevelStr, tx, 1.05, 9);
        s.text(QStringLiteral(":"), tx + a + 0.1, 1.05, 9);
        s.text(RefLevelValueStr, tx + a + 0.9, 1.05, 9);
        s.text(QStringLiteral("m ") + RefLevelStandardStr, tx + a + b + 1.2, 1.05, 9);
    }
    DrawCasingInPlot(ACanvas, ASettings);
    DrawPredrillBarInPlot(ACanvas, ASettings);
}

// --- logo and remarks ---------------------------------------------------------------

void TCPTPlot::DrawLogoBitmap(PageCanvas &ACanvas)
{
    if (!LogoBitmap || LogoBitmap->isNull())
        return;
    const double h = tallPaper() ? 39 : 26;
    int left = GetcmX(XOffcm + 0.1);
    int right = GetcmX(XOffcm + 4.9);
    int top = GetcmY(h + YOffcm + 0.1);
    int bottom = GetcmY(h + YOffcm + 1.95);
    const double w = LogoBitmap->width();
    const double hp = LogoBitmap->height();
    const double fx = (right - left) / w;
    const double fy = (bottom - top) / hp;
    // In proportion, centred; the margins round half to even on both sides.
    if (fx > fy) {
        const int margin = int(rtl::Round((right - left - w * fy) / 2));
        left += margin;
        right -= margin;
    } else {
        const int margin = int(rtl::Round((bottom - top - hp * fx) / 2));
        top += margin;
        bottom -= margin;
    }
    ACanvas.StretchDraw(left, top, right, bottom, *LogoBitmap);
}

void TCPTPlot::DrawRemarks(PageCanvas &ACanvas)
{
    double a = 8, b = 25;
    if (PaperSizeFlags.PlotA3_5Bool) {
        b = 38;
    } else if (PaperSizeFlags.PlotA3Bool) {
        a = 17.5;
        b = 38;
    }
    Remark = Remark.left(35);
    Remark2 = Remark2.left(35);
    const Sheet s{ACanvas, XOffcm, YOffcm};
    // The box takes the current brush and covers the curves beneath.
    if (!Remark2.isEmpty()) {
        RectangleCM(ACanvas, a, b - 1.2, a + 11, b, lwcnst2, clBlack, psSolid, XOffcm, YOffcm);
        s.text(Remark, a + 0.3, b - 1.1, 10);
        s.text(Remark2, a + 0.3, b - 0.6, 10);
    } else {
        RectangleCM(ACanvas, a, b - 0.7, a + 11, b, lwcnst2, clBlack, psSolid, XOffcm, YOffcm);
        s.text(Remark, a + 0.3, b - 0.6, 10);
    }
}

// --- the soil sheet -----------------------------------------------------------------

void TCPTPlot::DrawCPTSoilPlotLayout(PageCanvas &ACanvas, const TSettings &ASettings)
{
    const Sheet s{ACanvas, XOffcm, YOffcm};
    const int label = FixedTxtSizeBottom;
    const QString colon = QStringLiteral(":");
    ACanvas.Font.Name = QStringLiteral("Arial");

    // 1. Title-block labels.
    s.text(DateStr, 14.073427, 26.05, label);
    s.text(colon, 15.705128, 26.1, label);
    s.text(ConeStr, 14.073427, 26.45, label);
    s.text(colon, 15.705128, 26.5, label);
    s.text(ProjectNoStr, 14.073427, 26.9, label);
    s.text(colon, 15.705128, 26.9, label);
    s.text(TestNoStr, 14.073427, 27.5, label);
    s.text(colon, 15.705128, 27.5, label);
    s.text(RegulationStr, 6.118881, 26.1, 9);
    s.text(ProjectStr, 5, 26.6, label);
    s.text(colon, 6.322844, 26.6, label);
    s.text(LocationStr, 5.099068, 27.0, label);
    s.text(colon, 6.322844, 27.0, label);
    s.text(FPositionStr, 5.099068, 27.5, label);
    s.text(colon, 6.322844, 27.5, label);

    // 2. The top-left caption, its arrow black.
    drawTopLeftCaption(ACanvas, 2.6, 3.2, 3.1, clBlack);

    // 3. The watermark keeps the text the run's last main form stored.
    if (DraftPlot)
        s.rotated(PreliminaryStr, 3.467366, 19.5, 450, 72, fsBold, clSilver);

    // 4. The depth caption, whatever the depth-axis settings.
    // The depth labels count levels when the series starts at the reference
    // level: the caption says so, as on the other sheets.
    s.rotated(PlotBeginZero ? DepthScaleStr : referenceLevelCaption(), 0.101981, 13, 900, 9, {}, clBlack);
    arrow(s, 0.305944, 13.2, 0.305944, 13.8, 0.203963, 13.7, 0.407925, 13.7, clBlack);

    // 5. Values; the position always, without its system.
    s.text(DateValueStr, 15.909091, 26.05, 9, fsBold);
    s.fitted(ConeValueStr, 15.909091, 26.45, TitleBlockRight, 9);
    s.text(ProjectNoValueStr, 15.909091, 26.9, 10, fsBold);
    s.fitted(TestNoValueStr, 15.909091, 27.5, TestNoCellRight, 10);
    s.text(ProjectValueStr, 6.526807, 26.6, 10, fsBold);
    s.text(LocationValueStr, 6.526807, 27.0, 10, fsBold);
    s.text(CoordinateX + QStringLiteral(", ") + CoordinateY, 6.526807, 27.5, 10, fsBold);
    s.text(PageStr, 18.050699, 27.5, 10, fsBold);

    // 6. The A4 frame with one depth column, and the edges of the three soil
    // columns (2-4, 7-9, 12-14).
    drawFrameA4(s, false);
    for (double x : {2.0, 4.0, 7.0, 9.0, 12.0, 14.0})
        s.line(x, GridTop, x, 24.999709, lwcnst3);

    // 7.
    DrawCasingInPlot(ACanvas, ASettings);
    DrawDepthScale(ACanvas, CPT);
    DrawPreDrilledTextBox(ACanvas, ASettings);
}
