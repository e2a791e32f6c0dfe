/*
 * Draws one column of a sheet for one depth page. print lays down the frame and fits the value
 * range to whole tenths per centimetre. It then draws the scales, caption, grid and curve, and in
 * the depth-axis column it adds the casing and pre-drill bars before the curve and the water,
 * collapse and ground-level symbols after it. Every vertical placement goes through span,
 * pageStart, levelOnPage or sampleOnPage, so each drawing method maps a level or sample to a page
 * and a sheet y the same way. TPlotSoil reuses the caption, paging and frame, but replaces the
 * curve with one coloured stroke per sample and draws its frame over those strokes.
 */
#include "plot/PlotSignal.h"

#include "model/SettingsXML.h"
#include "model/SoundingUtils.h"
#include "model/sounding.h"
#include "platform/PageCanvas.h"
#include "platform/RunTime.h"
#include "platform/Translation.h"
#include "plot/MyCanvasRout.h"
#include "plot/UnplottableValues.h"

#include <algorithm>
#include <cmath>

namespace
{

// Samples exactly on a page boundary belong to both pages; this keeps
// rounding noise of the levels from moving them off.
constexpr double LevelTolerance = 1e-9;

// One class of the soil table, indexed by class number: the colour, the grey used when the column
// colour is black, and the printed name.
struct SoilRow {
    TColor colour;
    TColor grey;
    const char *name;
};

// Soil behaviour classes; the names are printed as they stand, untranslated.
constexpr SoilRow SoilTable[] = {
    {clWhite, clWhite, "(0) not defined"},
    {0x808040, clWhite, "(1) sensitive, fine grained"},
    {clGreen, 0xF7F7F7, "(2) organic soils-peats"},
    {clMoneyGreen, 0xE5E5E5, "(3) clays-clay to silty clay"},
    {0x57AE00, 0xD7D7D7, "(4) clayey silt to silty clay"},
    {0x12DDED, 0xBCBCBC, "(5) sand mixtures"},
    {clYellow, 0x9F9F9F, "(6) sands"},
    {0xA4D0D2, 0x828282, "(7) gravelly sand to sand"},
    {0x79D3DB, 0x5A5A5A, "(8) very stiff sand to clayey sand"},
    {clGray, clBlack, "(9) very stiff fine grained"},
};

} // namespace

// Any scale other than the three listed, cm_m included, gives 1 metre per centimetre; cm_2m gives
// 2, so 20 cm of paper cover 40 m.
double ScaleMetresPerCm(TScale AScale)
{
    switch (AScale) {
    case cm_2m:
        return 2;
    case cm2_m:
        return 0.5;
    case cm5_m:
        return 0.2;
    case cm_m:
        break;
    }
    return 1;
}

// Stores the borrowed settings and sounding after delegation; the column does not own them and
// reads them again on each print.
TPlotSignal::TPlotSignal(const TSignal *ASignal, PageCanvas *ACanvas, double XPos, double YPos, int Width,
                         int Heigth, const TSettings *Settings, const TCpt *ACpt)
    : TPlotSignal(ASignal, ACanvas, XPos, YPos, Width, Heigth)
{
    FSettings = Settings;
    Fcpt = ACpt;
}

// Each geometry value passes through its setter, so a zero or negative one leaves the default 0,
// and a zero width later makes print draw nothing. The colour comes from the signal when there is
// one, else stays black.
TPlotSignal::TPlotSignal(const TSignal *ASignal, PageCanvas *ACanvas, double XPos, double YPos, int Width,
                         int Heigth)
    : FSignal(ASignal), FCanvas(ACanvas)
{
    setXPosition(XPos);
    setYPosition(YPos);
    setWidth(Width);
    setHeigth(Heigth);
    if (FSignal)
        FColor = TColor(FSignal->Color);
}

TPlotSignal::~TPlotSignal() = default;

int TPlotSignal::Getcm(double Cm) const
{
    return GetcmX(Cm);
}

void TPlotSignal::setXPosition(double Value)
{
    if (Value > 0)
        FXPosition = Value;
}

void TPlotSignal::setYPosition(double Value)
{
    if (Value > 0)
        FYPosition = Value;
}

void TPlotSignal::setWidth(int Value)
{
    if (Value > 0)
        FWidth = Value;
}

void TPlotSignal::setHeigth(int Value)
{
    if (Value > 0)
        FHeigth = Value;
}

// The check compares with the current start, so set the start first: with the default start 0, an
// end of -10 is taken, but an end of 5 is refused and the old end kept.
void TPlotSignal::setVerticalEndValue(double Value)
{
    if (Value < FVerticalStartValue)
        FVerticalEndValue = Value;
}

// A fitted end equal to the start, which fitGraph produces for a range under 0.05 per centimetre,
// is refused here too.
void TPlotSignal::setHorizontalEndValue(double Value)
{
    if (Value > FHorizontalStartValue)
        FHorizontalEndValue = Value;
}

// Depth or length along the test, chosen by the signal's UseDepth flag.
double TPlotSignal::samplePosition(const TValueRecord &ASample) const
{
    return FSignal->UseDepth ? ASample.Depth : ASample.Length;
}

// The interval is half-open, so a level exactly on a page boundary belongs to the lower page only:
// with start 0 and end -10, level -10 is on page 2, not page 1.
bool TPlotSignal::levelOnPage(double Level, int Page) const
{
    const double top = pageStart(Page);
    return top - span() < Level && Level <= top;
}

// Unlike levelOnPage, both page ends are included within LevelTolerance, so a boundary sample
// draws at the bottom of one page and the top of the next. Example: start 0, end -10, height 20
// (0.5 m per cm), ground -2, position 3 gives distance 5, on page 1, and y = Y + 6 + 4 = Y + 10
// cm.
bool TPlotSignal::sampleOnPage(double Position, int Page, double &y) const
{
    // Metres from the top of page 1 down to the sample.
    const double distance = Position + (FVerticalStartValue - FGroundLevel);
    if (distance < span() * (Page - 1) - LevelTolerance || distance > span() * Page + LevelTolerance)
        return false;
    // Each later page moves the sample up by one column height: in the example above, position 8
    // (distance 10) lands at Y + 20 on page 1 and at Y on page 2.
    y = FYPosition + Position / metresPerCm() + groundOffset() - double(Page - 1) * FHeigth;
    return true;
}

int TPlotSignal::getPages() const
{
    // Without a signal, samples, height or a positive span, there is a single page.
    if (!FSignal || FSignal->ValueList.empty() || FHeigth <= 0 || span() <= 0)
        return 1;
    double deepest = samplePosition(FSignal->ValueList.front());
    for (TSampleList::const_reference sample : FSignal->ValueList)
        deepest = std::max(deepest, samplePosition(sample));
    const double distance = deepest + (FVerticalStartValue - FGroundLevel);
    // The tolerance keeps a deepest sample exactly at a page end from opening an empty page:
    // distance 20 with span 10 gives 2 pages, and distance 25 gives 3.
    const double pages = std::ceil((distance - LevelTolerance) / span());
    // A NaN count fails the comparison and also gives 1; the cap keeps the int conversion in
    // range.
    if (!(pages > 1))
        return 1;
    return int(std::min(pages, 1e6));
}

void TPlotSignal::fitGraph()
{
    if (FWidth <= 0)
        return;
    // Whole tenths per centimetre, rounded: start 0, end 8.3 and width 4 give 20.75, rounded to
    // 21, so the end becomes 8.4 and each centimetre covers 2.1.
    const double step = double(rtl::Round((FHorizontalEndValue - FHorizontalStartValue) / FWidth * 10));
    setHorizontalEndValue(FHorizontalStartValue + FWidth * step / 10);
}

void TPlotSignal::moveTo(double x, double y)
{
    int ux, uy;
    // A coordinate that CmToUnits refuses skips the move and leaves the pen where it was; lineTo
    // below does the same.
    if (CmToUnits(x, ux) && CmToUnits(y, uy))
        FCanvas->MoveTo(ux, uy);
}

void TPlotSignal::lineTo(double x, double y)
{
    int ux, uy;
    if (CmToUnits(x, ux) && CmToUnits(y, uy))
        FCanvas->LineTo(ux, uy);
}

void TPlotSignal::line(double x1, double y1, double x2, double y2, int PenWidth, TColor Color,
                       TPenStyle Style)
{
    DrawLineCM(*FCanvas, x1, y1, x2, y2, PenWidth, Color, Style, 0, 0);
}

// --- Drawing one depth page ----------------------------------------------------------

void TPlotSignal::printFrame()
{
    // Only the outline: a soil column draws its frame over its bands, and a
    // draft's watermark lies under every column.
    const TBrushStyle brushStyle = FCanvas->Brush.Style;
    FCanvas->Brush.Style = bsClear;
    RectangleCM(*FCanvas, FXPosition, FYPosition, FXPosition + FWidth, FYPosition + FHeigth, 3, clBlack,
                psSolid, 0, 0);
    // Restores the caller's brush style, so later fills are not left clear.
    FCanvas->Brush.Style = brushStyle;
}

void TPlotSignal::print(int Page)
{
    if (!FCanvas || FWidth <= 0)
        return;
    printFrame();
    // Must run before the horizontal scale and the curve, since both read the fitted end.
    fitGraph();
    // The bars are drawn before the grid and curve, so those lie over them.
    if (VerticalScale && FSettings) {
        DrawCasingInPlot(*FCanvas, *FSettings, Page);
        DrawPreDrillInPlot(*FCanvas, *FSettings, Page);
    }
    if (VerticalScale)
        printVerticalScale(Page);
    printHorizontalScale();
    printCaption();
    printHorizontalGrid(Page);
    printVerticalGrid();
    drawGraph(Page);
    // Water, collapse and ground symbols come after the curve, so they lie on top. The water
    // symbol needs the settings' Waterlevel flag, not WaterLevelBool.
    if (VerticalScale && FSettings) {
        if (FSettings->WaterCollapseIcon == wcWater && FSettings->Waterlevel)
            drawWaterLevel(Page);
        if (FSettings->WaterCollapseIcon == wcCollapse)
            DrawHoleCollapseDepth(Page);
        drawGroundLevel(Page);
    }
}

void TPlotSignal::printVerticalGrid()
{
    const double X = FXPosition, Y = FYPosition;
    // Dotted quarter-centimetre lines leave out the frame edges: a 5 cm column gets 19 dotted and
    // 4 solid inner lines.
    if (Grid)
        for (int j = 1; j < 4 * FWidth; ++j)
            line(X + j * 0.25, Y, X + j * 0.25, Y + FHeigth, 1, clGray, psDot);
    for (int i = 1; i < FWidth; ++i)
        line(X + i, Y, X + i, Y + FHeigth, Grid ? 2 : 1, clBlack, psSolid);
}

void TPlotSignal::printHorizontalGrid(int Page)
{
    const double X = FXPosition, Y = FYPosition;
    if (Grid)
        for (int j = 1; j < 4 * FHeigth; ++j)
            line(X, Y + j * 0.25, X + FWidth, Y + j * 0.25, 1, clGray, psDot);
    // Every fifth metre line is one unit wider.
    const std::int64_t top = rtl::Round(FVerticalStartValue) - rtl::Round((Page - 1) * span());
    // Runs up to FHeigth, so the bottom frame edge is drawn again as a grid line.
    for (int i = 1; i <= FHeigth; ++i) {
        const int width = (Grid ? 2 : 1) + ((top - i) % 5 == 0 ? 1 : 0);
        line(X, Y + i, X + FWidth, Y + i, width, clBlack, psSolid);
    }
}

void TPlotSignal::printHorizontalScale()
{
    const double start = FHorizontalStartValue, end = FHorizontalEndValue;
    // Two decimals up to an end of 1, one up to 10, none above: start 0, end 8.4 over 4 cm gives
    // labels 0.0, 2.1, 4.2, 6.3 and 8.4.
    const int decimals = end <= 1 ? 2 : (end <= 10 ? 1 : 0);
    const bool turned = end >= 10000 || start <= -10000;
    for (int i = 0; i <= FWidth; ++i) {
        const double value = start + i * (end - start) / FWidth;
        const QString text = rtl::FloatToStrF(value, rtl::ffFixed, 10, decimals);
        const double x = FXPosition + i - 0.1, y = FYPosition - 0.4;
        // Long numbers would run into each other: they are turned 20 degrees.
        if (turned)
            TextOutRotateCM(*FCanvas, x - 0.1, y + 0.1, 200, text, 5, {}, clBlack, 0, 0);
        else
            TextoutCM(*FCanvas, text, x, y, 5, {}, clBlack, 0, 0);
    }
}

void TPlotSignal::printCaption()
{
    const double X = FXPosition, Y = FYPosition;
    // The caption box is drawn even when there is no signal.
    RectangleCM(*FCanvas, X - 0.1, Y - 1.1, X + FWidth, Y - 0.5, 3, clBlack, psSolid, 0, 0);
    if (!FSignal)
        return;
    QString caption = i18n::dgettext(Language, FSignal->SignalUnitStr);
    if (FSignal->SignalIdent == TSignalIdent::Temperature)
        caption += QStringLiteral(" °C");
    // The font is set before measuring, so TextWidth sees the printed size. The full unit name
    // gives way to the short one once it is as wide as FWidth * 100 units.
    FCanvas->Font.Size = 8;
    FCanvas->Font.Style = {};
    if (FCanvas->TextWidth(caption) >= FWidth * 100)
        caption = i18n::dgettext(Language, FSignal->ShortSignalUnitStr);
    TextoutCM(*FCanvas, caption, X, Y - 1.0, 8, {}, clBlack, 0, 0);
}

void TPlotSignal::printVerticalScale(int Page)
{
    const double X = FXPosition, Y = FYPosition;
    const double k = metresPerCm();
    // The second label column appears only when plotting from ground level, with the setting on
    // and a sounding present.
    const bool doubled = FSettings && Fcpt && FSettings->StartPlotAt == QStringLiteral("Groundlevel") &&
                         FSettings->PlotDoubleDepthAxis;
    for (int i = 0; i <= FHeigth; ++i) {
        // One label per centimetre: start 0, end -10 and height 20 give 0.5 m per step, so page 2
        // is labelled -10, -10.5 .. -20.
        const double value = pageStart(Page) - i * k;
        TextoutRightMidCM(*FCanvas, rtl::FloatToStrF(value, rtl::ffGeneral, 3, 1), X - 0.1, Y + i, 6, fsBold,
                          clBlack, 0, 0);
        // Adds the sounding's ground level, with two decimals, 0.7 cm further left.
        if (doubled)
            TextoutRightMidCM(*FCanvas, rtl::FloatToStrF(value + Fcpt->GroundLevel, rtl::ffFixed, 5, 2),
                              X - 0.8, Y + i, 6, fsBold, clBlack, 0, 0);
    }
    // The divider's length depends only on paper and orientation; other paper types get no
    // divider.
    if (Fcpt && Fcpt->PlotDblDepthAxes) {
        double length = 0;
        if (PaperType == pA3)
            length = PrinterOrientation == poLandscape ? 23.7 : 36;
        else if (PaperType == pA4)
            length = PrinterOrientation == poLandscape ? 15 : 23.7;
        if (length > 0)
            line(X - 0.7, Y - 1.5, X - 0.7, Y + length, 1, clBlack, psSolid);
    }
    // With the second label column, the rotated axis caption is left out.
    if (doubled)
        return;
    const QString caption =
        i18n::dgettext(Language, PlotFromGroundLevel ? QStringLiteral("Depth in m below ground level (G.L.)")
                                                     : QStringLiteral("Depth in m to reference level"));
    RectangleCM(*FCanvas, X - 1.4, Y + 2.5, X - 0.8, Y + 9, 1, clBlack, psSolid, 0, 0);
    // The Arial font name stays set on the canvas after this.
    FCanvas->Font.Name = QStringLiteral("Arial");
    TextOutRotateCM(*FCanvas, X - 1.3, Y + 8.5, 900, QStringLiteral("<- ") + caption, 8, {}, clBlack, 0, 0);
}

void TPlotSignal::drawGraph(int Page)
{
    if (!FSignal || FSignal->ValueList.empty())
        return;
    const double X = FXPosition, Y = FYPosition, W = FWidth;
    const double start = FHorizontalStartValue, end = FHorizontalEndValue;
    FCanvas->Pen.Color = FColor;
    FCanvas->Pen.Width = FPenWidth;
    FCanvas->Pen.Style = FPenStyle;

    // On page 1 the curve starts at the pre-drill depth unless asked otherwise.
    const std::size_t first =
        Page == 1 && !PlotPredrill
            ? std::size_t(std::max(0, GetStartIndexPreDrill_OnSignal(FSignal, FPreDrill)))
            : 0;
    // Counts samples off the scale on either side; every 50th above the end
    // writes the largest value seen since the last mark.
    int offScale = 0;
    double largest = 0;
    bool firstOfPage = true;
    for (std::size_t i = first; i < FSignal->ValueList.size(); ++i) {
        TSampleList::const_reference sample = FSignal->ValueList[i];
        double y;
        // Samples off this page are skipped without touching the pen.
        if (!sampleOnPage(samplePosition(sample), Page, y))
            continue;
        const double value = sample.Value;
        // Unplottable values are noted and skipped, so the next drawn point joins the previous one
        // across the gap.
        if (IsUnplottable(value)) {
            NoteUnplottable();
            continue;
        }
        if (start <= value && value <= end) {
            // Linear map onto the column: start 0, end 8.4 and width 4 put the value 2.1 at X + 1.
            const double x = X + W * (value - start) / (end - start);
            // The first drawn sample of the page moves there first, so no line comes from the
            // pen's earlier place.
            if (firstOfPage)
                moveTo(x, y);
            lineTo(x, y);
        } else {
            ++offScale;
            if (value > largest)
                largest = value;
            if (value > end && offScale >= 50) {
                TextoutCM(*FCanvas, rtl::FloatToStrF(largest, rtl::ffGeneral, 5, 3) + QStringLiteral(" ->"),
                          X + W - 1.9, y - 0.25, 8, {}, clBlack, 0, 0);
                // Moves back to the edge after the label, so the next stroke starts at the border.
                moveTo(X + W, y);
                offScale = 0;
                largest = 0;
            }
            if (firstOfPage)
                moveTo(X, Y);
            // Off-scale samples are clamped to the right edge when above the end and to the left
            // edge otherwise, so the curve runs along the border.
            lineTo(value > end ? X + W : X, y);
        }
        firstOfPage = false;
    }
}

// --- Depth markers -------------------------------------------------------------------

double TPlotSignal::settingsMetresPerCm(const TSettings &ASettings) const
{
    // Takes the scale from the settings, not from this column's span and height.
    return ScaleMetresPerCm(ASettings.Scale);
}

void TPlotSignal::drawDepthBar(PageCanvas &ACanvas, const TSettings &ASettings, int Page, double Depth,
                               double Left, double Right, TColor Fill, const QString &Text, bool PreDrillBar)
{
    const double X = FXPosition, Y = FYPosition;
    const double k = settingsMetresPerCm(ASettings);
    const double groundLevel = Fcpt ? Fcpt->GroundLevel : FGroundLevel;
    // Centimetres from the column top down to the ground when plotting from the reference level; 0
    // otherwise.
    const double s = ASettings.StartPlotAt == QStringLiteral("Referencelevel")
                         ? (FVerticalStartValue - groundLevel) / k
                         : 0;
    const TBrushStyle brushStyle = ACanvas.Brush.Style;
    // Bottom of the bar below the column top. A bar that ends above this
    // page has nothing to show here.
    double b = (Depth - span() * (Page - 1)) / k + s;
    // Example: 0.5 m per cm, offset 4 cm and casing 6 m give b = 16 cm on page 1 and -4 on page 2,
    // so page 2 draws nothing. A casing of 15 m gives 14 cm on page 2.
    if (b > 0) {
        // Clipped to the page height in centimetres. The bar starts at the ground on page 1 and at
        // the page top on later pages.
        b = std::min(b, span() / k);
        const double t = Page == 1 ? s : 0;
        RectangleFillCM(ACanvas, Left, Y + t, Right, Y + b, Fill, bsSolid, 0, 0);
        line(Left, Y + t, Right, Y + t, 1, clBlack, psSolid);
        line(Right, Y + t, Right, Y + b, 1, clBlack, psSolid);
        line(Right, Y + b, Left, Y + b, 1, clBlack, psSolid);
        line(Left, Y + b, Left, Y + t, 1, clBlack, psSolid);

        const double L = GetStrLengthCM(Text, ACanvas, 8, {});
        const double o = Depth / k;
        // Rotated text is centred on the bar when it fits (o 12 and L 5 start it at 8.5) and
        // placed below the bar end otherwise. A start past the page bottom centres it on the page
        // instead.
        double ty = o >= L ? o / 2 + L / 2 : o + L;
        if (ty > span() / k)
            ty = (span() / k) / 2 + L / 2;
        if (Page == 1) {
            ACanvas.Brush.Style = bsClear;
            if (PreDrillBar) {
                const QString fontName = ACanvas.Font.Name;
                // The text is white when it fits within the black pre-drill bar and black when it
                // runs past it.
                TextOutRotateCM(ACanvas, X, Y + ty, 900, Text, 5, {}, o >= L ? clWhite : clBlack, 0, 0);
                ACanvas.Font.Name = fontName;
            } else {
                TextOutRotateCM(ACanvas, X - 1.8, Y + ty, 900, Text, 7, {}, clBlack, 0, 0);
            }
        }
    }
    // On every path the brush colour is left white and the style restored, even when no bar is
    // drawn.
    ACanvas.Brush.Color = clWhite;
    ACanvas.Brush.Style = brushStyle;
}

void TPlotSignal::DrawCasingInPlot(PageCanvas &ACanvas, const TSettings &ASettings, int Page)
{
    const double c = ASettings.CasingDepth;
    // A casing depth of 0 draws nothing.
    if (c == 0)
        return;
    const QString text =
        i18n::dgettext(Language, QStringLiteral("Casing tube have been used til a depth of")) +
        QStringLiteral(" ") + rtl::FloatToStrF(c, rtl::ffFixed, 5, 1) + QStringLiteral(" m");
    // Yellow bar 0.3 cm wide, between 1.8 and 1.5 cm left of the column.
    drawDepthBar(ACanvas, ASettings, Page, c, FXPosition - 1.8, FXPosition - 1.5, clYellow, text, false);
}

void TPlotSignal::DrawPreDrillInPlot(PageCanvas &ACanvas, const TSettings &ASettings, int Page)
{
    const double c = FPreDrill;
    if (c == 0)
        return;
    const QString text = i18n::dgettext(Language, QStringLiteral("Predrilled to a depth of")) +
                         QStringLiteral(" ") + rtl::FloatToStrF(c, rtl::ffFixed, 5, 1) + QStringLiteral(" m");
    // Black bar 0.2 cm wide along the column's left edge.
    drawDepthBar(ACanvas, ASettings, Page, c, FXPosition, FXPosition + 0.2, clBlack, text, true);
}

void TPlotSignal::drawWaterLevel(int Page)
{
    // Example: ground -2 and water -3 give level -5, 10 cm below the top of page 1 at 0.5 m per
    // cm.
    const double w = FGroundLevel + FWaterLevel;
    if (!levelOnPage(w, Page))
        return;
    const double X = FXPosition, Y = FYPosition + (pageStart(Page) - w) / metresPerCm();
    struct Stroke {
        double x1, y1, x2, y2;
    };
    // A 2.1 cm line up to the symbol, then lines that shorten in 0.1 cm steps downward, forming a
    // wedge.
    for (const Stroke &s :
         {Stroke{0, 0, 2.1, 0}, Stroke{2.1, 0, 2.9, 0}, Stroke{2.2, 0.1, 2.8, 0.1},
          Stroke{2.3, 0.2, 2.7, 0.2}, Stroke{2.4, 0.3, 2.6, 0.3}, Stroke{2.5, 0.4, 2.55, 0.4}})
        line(X + s.x1, Y + s.y1, X + s.x2, Y + s.y2, 3, clBlack, psSolid);
}

void TPlotSignal::DrawHoleCollapseDepth(int Page)
{
    const double w = FGroundLevel + FWaterLevel;
    if (!levelOnPage(w, Page))
        return;
    const double X = FXPosition, Y = FYPosition + (pageStart(Page) - w) / metresPerCm();
    int left, top, right, bottom;
    // The icon is stretched into the box only when all four corners convert; the text is written
    // either way.
    if (CmToUnits(X + 2.2, left) && CmToUnits(Y, top) && CmToUnits(X + 2.7145, right) &&
        CmToUnits(Y + 0.714, bottom))
        FCanvas->StretchDraw(left, top, right, bottom, FCollapseBMP);
    const QString text = i18n::dgettext(Language, QStringLiteral("CPT test hole refilled at a depth of")) +
                         QStringLiteral(" ") + rtl::FloatToStrF(w, rtl::ffFixed, 5, 2) + QStringLiteral(" m");
    TextoutCM(*FCanvas, text, X + 2.8, Y + 0.2, 7, {}, clBlack, 0, 0);
}

void TPlotSignal::drawGroundLevel(int Page)
{
    const double g = FGroundLevel;
    if (!levelOnPage(g, Page))
        return;
    // Uses the settings' scale when present, else the column's own. The y is measured from
    // FVerticalStartValue.
    const double k = FSettings ? settingsMetresPerCm(*FSettings) : metresPerCm();
    const double X = FXPosition, Y = FYPosition + (FVerticalStartValue - g) / k;
    line(X, Y, X + 3.8, Y, 3, clBlack, psSolid);
    // Hatch strokes slanting down to the right between 3.0 and 3.8 cm; the list below slants the
    // other way.
    for (int a = 0; a <= 8; ++a)
        line(X + 3.0 + a * 0.1, Y, X + 3.2 + a * 0.1, Y + 0.2, 3, clBlack, psSolid);
    for (double a : {3.5, 3.6, 3.7, 3.7, 3.8})
        line(X + a, Y, X + a - 0.2, Y + 0.2, 3, clBlack, psSolid);
}

void TPlotSignal::DrawRemarkonDepth(const QString &Remark, int XPos, int Page, double Depth)
{
    if (!levelOnPage(Depth, Page))
        return;
    // Distance below the page top. The centre works out to X + XPos - 0.525, from X - 0.525 at
    // XPos 1 to X + 14.475 at 15.
    const double X = FXPosition, Y = FYPosition + std::abs(Depth - pageStart(Page)) / metresPerCm();
    const double L = GetStrLengthCM(Remark, *FCanvas, 8, {});
    const double l = XPos - 3;
    // Box and text stand at the end of the leader.
    const double centre = X + l + 2.475;
    // Dotted leader from the column edge, with a two-stroke arrowhead at that edge.
    line(X, Y, centre, Y, 7, clBlack, psDot);
    line(X, Y, X + 0.2, Y + 0.1, 7, clBlack, psDot);
    line(X, Y, X + 0.2, Y - 0.1, 7, clBlack, psDot);
    // The box is 0.3 cm wider than the text and hangs 0.5 cm below the leader.
    const double half = (L + 0.3) / 2;
    RectangleCM(*FCanvas, centre - half, Y, centre + half, Y + 0.5, 3, clBlack, psSolid, 0, 0);
    TextoutCenterCM(*FCanvas, Remark, centre, Y + 0.1, 7, fsBold, clBlack, 0, 0);
}

void TPlotSignal::DrawZeroLevelLine(int Page, double Depth)
{
    if (!levelOnPage(Depth, Page))
        return;
    const double y = FYPosition + std::abs(Depth - pageStart(Page)) / metresPerCm();
    // Stops 0.025 cm short of the right edge.
    line(FXPosition, y, FXPosition + FWidth - 0.025, y, 10, clBlue, psDot);
}

// --- Soil columns --------------------------------------------------------------------

bool TPlotSoil::SoilClass(int Class, bool Grey, TColor &Color, QString &Name)
{
    // Any other class returns false and leaves Color and Name as they were, so drawGraph keeps the
    // previous sample's colour and name.
    if (Class < 0 || Class > 9)
        return false;
    const SoilRow &row = SoilTable[Class];
    Color = Grey ? row.grey : row.colour;
    Name = QString::fromLatin1(row.name);
    return true;
}

double TPlotSoil::samplePosition(const TValueRecord &ASample) const
{
    // Always length along the test, whatever the signal's UseDepth says.
    return ASample.Length;
}

void TPlotSoil::print(int Page)
{
    if (!FCanvas || FWidth <= 0)
        return;
    if (VerticalScale)
        printVerticalScale(Page);
    printCaption();
    drawGraph(Page);
    // The frame and the two dividers come after the bands, so they lie over them. No grid, value
    // scale or markers are drawn.
    printFrame();
    line(FXPosition + 0.25, FYPosition, FXPosition + 0.25, FYPosition + FHeigth, 3, clBlack, psSolid);
    line(FXPosition + 2.25, FYPosition, FXPosition + 2.25, FYPosition + FHeigth, 3, clBlack, psSolid);
}

void TPlotSoil::drawGraph(int Page)
{
    if (!FSignal || FSignal->ValueList.empty())
        return;
    // Until the first valid class, the stroke is black and the name empty.
    const bool grey = FColor == clBlack;
    TColor colour = clBlack;
    QString name;
    // Counts equal samples after the first of a run; the name goes beside
    // the 21st sample of a run.
    int run = 0;
    double previous = 0;
    for (TSampleList::const_reference sample : FSignal->ValueList) {
        double y;
        if (!sampleOnPage(samplePosition(sample), Page, y))
            continue;
        // The value is rounded to the nearest class.
        SoilClass(int(rtl::Round(sample.Value)), grey, colour, name);
        line(FXPosition + 0.25, y, FXPosition + 2.25, y, FPenWidth, colour, FPenStyle);
        // Only samples on this page count. previous starts at 0, so leading class-0 samples
        // already form a run, and a run of 25 equal samples prints its name once, at the 21st.
        run = sample.Value != previous ? 0 : run + 1;
        previous = sample.Value;
        if (run == 20)
            TextoutCM(*FCanvas, name, FXPosition + 2.3, y - 0.2, 5, {}, clBlack, 0, 0);
    }
}
