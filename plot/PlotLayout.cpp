/*
 * Draws the standard title block, the sheet outline and the remark boxes in centimetres.
 * TPlotLayout's constructor fixes the block position, translates the labels and copies the values
 * from the sounding. print then draws, in order, the optional watermark, the outline, the ruled
 * lines, the texts, the logo and a cone sketch. All positions already include the offsets, so
 * every primitive receives zero offsets. TPlotRemarks draws one box for the first remark and a
 * second box only when a second remark exists.
 */
#include "plot/PlotLayout.h"

#include "model/SoundingUtils.h"
#include "model/factors.h"
#include "model/sounding.h"
#include "platform/PageCanvas.h"
#include "platform/RunTime.h"
#include "platform/Translation.h"
#include "plot/MyCanvasRout.h"

TPlotLayout::TPlotLayout(PageCanvas *ACanvas, const TCpt *ASounding, double XPos, double YPos,
                         const QImage *ABitmap, TPrinterOrientation APrinterOrientation,
                         TPaperType APaperType, const QString &ALanguage, double AYOffcm)
    : PrinterOrientation(APrinterOrientation), PaperType(APaperType), Language(ALanguage), FCanvas(ACanvas),
      FSounding(ASounding), FLogoBitmap(ABitmap), FYOffcm(AYOffcm)
{
    // Here the block would stand 0.3 cm below the outline's bottom edge.
    if ((PaperType == pA3 && PrinterOrientation == poLandscape) ||
        (PaperType == pA4 && PrinterOrientation == poPortrait))
        YPos -= 0.3;
    // The setters ignore values of 0 or less, so such a position keeps the member's initial value.
    setXPosition(XPos);
    setYPosition(YPos);

    // Every label gets " :" appended; TestStr is translated without it.
    auto label = [this](const char *text) { return i18n::dgettext(Language, text) + QStringLiteral(" :"); };
    DateStr = label("Date");
    ConeStr = label("Cone no.");
    ProjectNoStr = label("Project no.");
    TestNoStr = label("CPT no.");
    ProjectStr = label("Project");
    LocationStr = label("Location");
    PositionStr = label("Position");
    WLStr = label("W.L.");
    GLStr = label("G.L.");
    PDStr = label("Pre drill");
    TestStr = i18n::dgettext(Language, "Test according ");

    // Without a sounding, every value string keeps its initial content.
    if (!FSounding)
        return;
    const TCpt &cpt = *FSounding;
    DateValue = rtl::DateToStr(cpt.StartDate);
    ConeValue = cpt.ConeNumber;
    ProjectNoValue = cpt.JobNumber;
    TestNoValue = cpt.SoundingNr;
    ProjectValue = cpt.ProjectName;
    LocationValue = cpt.Location;
    // A position is written only when both coordinates are non-zero; otherwise PositionValue stays
    // as it was.
    if (cpt.XID_EW != 0 && cpt.YID_NS != 0) {
        const QString x = rtl::FloatToStr(cpt.XID_EW), y = rtl::FloatToStr(cpt.YID_NS);
        // Geographic coordinates read latitude first.
        PositionValue =
            (cpt.XYIDSystemCode == GCS ? y + QStringLiteral(", ") + x : x + QStringLiteral(", ") + y) +
            QStringLiteral(" ") + CoordinateSystemText(cpt);
    }
    GLValue = rtl::FloatToStrF(cpt.GroundLevel, rtl::ffGeneral, 4, 2) + QStringLiteral(" ") +
              HeightSystemText(cpt, 15);
    WLValue = rtl::FloatToStrF(cpt.Waterlevel, rtl::ffGeneral, 3, 2);
    PDValue = rtl::FloatToStrF(cpt.PreDrill, rtl::ffGeneral, 3, 2);
}

void TPlotLayout::setXPosition(double Value)
{
    if (Value > 0)
        FXPosition = Value;
}

void TPlotLayout::setYPosition(double Value)
{
    if (Value > 0)
        FYPosition = Value;
}

int TPlotLayout::Getcm(double Cm) const
{
    return GetcmX(Cm);
}

void TPlotLayout::print(int PageNr, int TotalPages, bool Draft)
{
    if (!FCanvas)
        return;
    // Example: page 2 of 5 gives "2/5".
    PageStr = QString::number(PageNr) + QStringLiteral("/") + QString::number(TotalPages);
    if (Draft)
        printWatermark();
    // Resets the colour after the silver watermark, so the block text is black.
    FCanvas->Font.Color = clBlack;
    printOutline();
    printLines();
    printStrings();
    printLogo();
    printCone();
}

void TPlotLayout::printWatermark()
{
    double dx = 0, dy = 0;
    if (PaperType == pA3 && PrinterOrientation == poLandscape) {
        dx = 15;
        dy = -9;
    } else if (PaperType == pA3) {
        dx = 8;
        dy = -16;
    } else if (PaperType == pA4 && PrinterOrientation == poLandscape) {
        dx = 7;
        dy = -4;
    } else if (PaperType == pA4) {
        dx = 3;
        dy = -9;
    } else {
        return;
    }
    // 450 tenths of a degree is a 45° turn, and the text is drawn in 72-point bold silver. Paper
    // types other than A3 and A4 get no watermark.
    TextOutRotateCM(*FCanvas, FXPosition + dx, FYPosition + dy, 450, i18n::dgettext(Language, "Preliminary"),
                    72, fsBold, clSilver, 0, 0);
}

void TPlotLayout::printOutline()
{
    double width = 0, height = 0;
    // A paper type other than A3 or A4 gets no outline.
    if (PaperType == pA4) {
        width = PrinterOrientation == poLandscape ? 27.7 : 19.2;
        height = PrinterOrientation == poLandscape ? 19 : 27.7;
    } else if (PaperType == pA3) {
        width = PrinterOrientation == poLandscape ? 40 : 27.7;
        height = PrinterOrientation == poLandscape ? 27.7 : 40;
    } else {
        return;
    }
    // Only the outline: a filled rectangle would cover the watermark drawn
    // before it.
    const TBrushStyle brushStyle = FCanvas->Brush.Style;
    FCanvas->Brush.Style = bsClear;
    // The outline's top edge is FYOffcm, not the block position, and the pen width is 3.
    RectangleCM(*FCanvas, FXPosition, FYOffcm, FXPosition + width, FYOffcm + height, 3, clBlack, psSolid, 0,
                0);
    FCanvas->Brush.Style = brushStyle;
}

void TPlotLayout::printLines()
{
    struct Line {
        double x1, y1, x2, y2;
    };
    // Coordinates are centimetres from the block's top-left corner, and the block is 19 × 2.5 cm.
    // The line at x = 5.2 closes off the logo box, which runs from 0.1 to 5.1.
    static constexpr Line lines[] = {
        {0, 0, 19, 0},        {19, 0, 19, 2.5},   {5.2, 0, 5.2, 2.5}, {6.8, 0, 6.8, 1},
        {10.5, 0.5, 10.5, 1}, {18, 2, 18, 2.5},   {5.2, 1, 19, 1},    {14, 0, 14, 2.5},
        {6.8, 0.5, 19, 0.5},  {14, 1.5, 19, 1.5}, {14, 2, 19, 2},
    };
    for (const Line &l : lines)
        DrawLineCM(*FCanvas, FXPosition + l.x1, FYPosition + l.y1, FXPosition + l.x2, FYPosition + l.y2, 2,
                   clBlack, psSolid, 0, 0);
}

void TPlotLayout::printStrings()
{
    struct Entry {
        // Entries hold references to the member strings, so the array is valid only inside this
        // call.
        const QString &text;
        double dx, dy;
        int size;
        TFontStyles style;
    };
    const TFontStyles bold = fsBold;
    const Entry entries[] = {
        {TestStr, 7, 0.1, 6, {}},
        {GLStr, 7, 0.6, 6, {}},
        {PDStr, 14.2, 0.1, 6, {}},
        {WLStr, 10.8, 0.6, 6, {}},
        {DateStr, 14.2, 0.6, 6, {}},
        {ConeStr, 14.2, 1.1, 6, {}},
        {ProjectNoStr, 14.2, 1.6, 6, {}},
        {TestNoStr, 14.2, 2.1, 6, {}},
        {PDValue, 16, 0.1, 6, bold},
        {WLValue, 11.6, 0.6, 6, bold},
        {GLValue, 7.8, 0.6, 6, bold},
        {DateValue, 16, 0.6, 6, bold},
        {ConeValue, 16, 1.1, 6, bold},
        {ProjectNoValue, 16, 1.6, 6, bold},
        {TestNoValue, 16, 2.1, 6, bold},
        {PageStr, 18.2, 2.1, 6, bold},
        {ProjectStr, 5.4, 1.1, 6, {}},
        {LocationStr, 5.4, 1.55, 6, {}},
        {PositionStr, 5.4, 2.0, 6, {}},
        {ProjectValue, 7.1, 1.1, 10, bold},
        {LocationValue, 7.1, 1.55, 10, bold},
        {PositionValue, 7.1, 2.0, 10, bold},
    };
    for (const Entry &e : entries)
        TextoutCM(*FCanvas, e.text, FXPosition + e.dx, FYPosition + e.dy, e.size, e.style, clBlack, 0, 0);
    // Clears the bold style left by the last entries, so later text starts plain.
    FCanvas->Font.Style = {};
}

void TPlotLayout::printLogo()
{
    if (!FLogoBitmap || FLogoBitmap->isNull())
        return;
    int left = Getcm(FXPosition + 0.1), top = Getcm(FYPosition + 0.1);
    int right = Getcm(FXPosition + 5.1), bottom = Getcm(FYPosition + 2.4);
    const double boxWidth = right - left, boxHeight = bottom - top;
    const double w = FLogoBitmap->width(), h = FLogoBitmap->height();
    // Example: a 500 × 230 unit box and a 1000 × 200 logo give fh = 0.5 and fv = 1.15. The else
    // branch then draws it 100 units high, moved down by 65.
    const double fh = boxWidth / w, fv = boxHeight / h;
    // Kept in proportion and centred in the box.
    if (fh > fv) {
        const int drawn = int(rtl::Round(fv * w));
        left += int(rtl::Round((boxWidth - fv * w) / 2));
        right = left + drawn;
    } else {
        const int drawn = int(rtl::Round(fh * h));
        top += int(rtl::Round((boxHeight - fh * h) / 2));
        bottom = top + drawn;
    }
    FCanvas->StretchDraw(left, top, right, bottom, *FLogoBitmap);
}

void TPlotLayout::printCone()
{
    // In page units from the cone's tip.
    const int px = Getcm(FXPosition + 5.3), py = Getcm(FYPosition + 0.35);
    PageCanvas &c = *FCanvas;
    c.Pen.Color = clBlack;
    c.Pen.Style = psSolid;
    c.Font.Size = 5;
    c.Font.Style = {};
    c.Font.Color = clBlack;
    auto moveTo = [&](int dx, int dy) { c.MoveTo(px + dx, py + dy); };
    auto lineTo = [&](int dx, int dy) { c.LineTo(px + dx, py + dy); };

    if (FSounding) {
        const std::pair<TSignalIdent, const char *> filters[] = {
            {TSignalIdent::u1, " u1"}, {TSignalIdent::u2, " u2"}, {TSignalIdent::u3, " u3"}};
        // Every filter signal present draws the same mark and label at the same place, so a later
        // one overwrites an earlier one.
        for (const auto &[kind, text] : filters) {
            if (!FSounding->getSignal(kind))
                continue;
            c.Pen.Width = 1;
            moveTo(25, -15);
            lineTo(25, -25);
            lineTo(30, -25);
            c.TextOut(px + 31, py - 32, QString::fromLatin1(text));
        }
    }

    c.Pen.Width = 2;
    // The cone body is closed back at its tip (0, 0).
    moveTo(0, 0);
    lineTo(20, -10);
    lineTo(100, -10);
    lineTo(105, 10);
    lineTo(20, 10);
    lineTo(0, 0);

    c.Pen.Width = 1;
    moveTo(25, -10);
    lineTo(25, 10);
    moveTo(80, -10);
    lineTo(80, 10);
    moveTo(0, 10);
    lineTo(0, 45);
    lineTo(30, 45);
    moveTo(25, 15);
    lineTo(25, 25);
    lineTo(30, 25);

    // The numbers are written over the blanks of the unit texts.
    const QString unit = QStringLiteral("           cm²");
    // The upper line is filled with the sleeve area and the lower line with the tip area; without
    // factors only the units are shown.
    c.TextOut(px + 31, py + 17, unit);
    c.TextOut(px + 31, py + 40, unit);
    if (FSounding && FSounding->factors) {
        c.TextOut(px + 31, py + 17, QStringLiteral(" ") + rtl::FloatToStr(FSounding->factors->getSleeveCm()));
        c.TextOut(px + 31, py + 40, QStringLiteral(" ") + rtl::FloatToStr(FSounding->factors->getTipCm()));
    }
}

TPlotRemarks::TPlotRemarks(PageCanvas *ACanvas, const QString &Remark1, const QString &Remark2, double XPos,
                           double YPos, int Width, int Heigth)
    : FCanvas(ACanvas), FWidth(Width), FHeigth(Heigth), FXPosition(XPos), FYPosition(YPos), FRemark1(Remark1),
      FRemark2(Remark2)
{
}

int TPlotRemarks::Getcm(double Cm) const
{
    return GetcmX(Cm);
}

void TPlotRemarks::print()
{
    if (!FCanvas)
        return;
    // The int width and height are used directly as centimetres.
    const double X = FXPosition, Y = FYPosition, W = FWidth, H = FHeigth;
    // Example: with Y = 0 and H = 2, the first box spans 0 to 1 and the second spans 1.1 to 2.1.
    RectangleCM(*FCanvas, X, Y, X + W, Y + H / 2, 1, clBlack, psSolid, 0, 0);
    TextoutCM(*FCanvas, FRemark1, X + 0.2, Y + 0.1, 8, {}, clBlack, 0, 0);
    // An empty second remark leaves only the first, half-height box.
    if (FRemark2.isEmpty())
        return;
    RectangleCM(*FCanvas, X, Y + H / 2 + 0.1, X + W, Y + H + 0.1, 1, clBlack, psSolid, 0, 0);
    TextoutCM(*FCanvas, FRemark2, X + 0.2, Y + 0.7, 8, {}, clBlack, 0, 0);
}
