/*
 * Centimetre drawing primitives for a PageCanvas. Each coordinate gets its offset added and is
 * multiplied by 100 into page units. All conversions go through RoundToUnits, which turns a value
 * that is not finite or does not fit an int into a failure. Each primitive first sets the pen,
 * brush or font, then converts every point it needs, and draws only if all of them converted.
 */
#include "plot/MyCanvasRout.h"

#include <climits>
#include <cmath>

// The single shared instance; both flags start false.
TPaperSizeFlags PaperSizeFlags;

bool CmToUnits(double cm, int &units)
{
    // Example: 0.125 cm gives 12.5 units, which rounds to 12.
    return RoundToUnits(cm * 100, units);
}

bool RoundToUnits(double value, int &units)
{
    // nearbyint follows the current floating-point rounding mode, which is round-half-to-even in
    // the default mode. The range check keeps the int conversion defined, and NaN or infinity
    // fails isfinite.
    const double v = std::nearbyint(value);
    if (!std::isfinite(v) || v < double(INT_MIN) || v > double(INT_MAX))
        return false;
    units = int(v);
    return true;
}

int GetcmX(double cm)
{
    int units = 0;
    // On failure this returns 0, which cannot be told apart from a real 0. The drawing primitives
    // therefore use CmToUnits instead.
    return CmToUnits(cm, units) ? units : 0;
}

int GetcmY(double cm)
{
    // Both axes use the same scale.
    return GetcmX(cm);
}

namespace
{

bool pointToUnits(double x, double y, double XOffcm, double YOffcm, int &ux, int &uy)
{
    // The && stops early, so y is not converted when x already failed.
    return CmToUnits(x + XOffcm, ux) && CmToUnits(y + YOffcm, uy);
}

void setPen(PageCanvas &ACanvas, int PenWidth, TColor Color, TPenStyle Style)
{
    ACanvas.Pen.Width = PenWidth;
    ACanvas.Pen.Color = Color;
    ACanvas.Pen.Style = Style;
}

void setFont(PageCanvas &ACanvas, int Size, TFontStyles AStyle, TColor Color)
{
    ACanvas.Font.Color = Color;
    ACanvas.Font.Size = Size;
    ACanvas.Font.Style = AStyle;
}

} // namespace

void DrawLineCM(PageCanvas &ACanvas, double x1, double y1, double x2, double y2, int PenWidth, TColor Color,
                TPenStyle Style, double XOffcm, double YOffcm)
{
    setPen(ACanvas, PenWidth, Color, Style);
    int ax, ay, bx, by;
    // Both corners must convert; otherwise nothing is drawn, but the pen keeps its new settings.
    if (!pointToUnits(x1, y1, XOffcm, YOffcm, ax, ay) || !pointToUnits(x2, y2, XOffcm, YOffcm, bx, by))
        return;
    ACanvas.MoveTo(ax, ay);
    ACanvas.LineTo(bx, by);
}

void RectangleCM(PageCanvas &ACanvas, double X1, double Y1, double X2, double Y2, int PenWidth, TColor Color,
                 TPenStyle Style, double XOffcm, double YOffcm)
{
    setPen(ACanvas, PenWidth, Color, Style);
    int ax, ay, bx, by;
    if (!pointToUnits(X1, Y1, XOffcm, YOffcm, ax, ay) || !pointToUnits(X2, Y2, XOffcm, YOffcm, bx, by))
        return;
    ACanvas.Rectangle(ax, ay, bx, by);
}

void RectangleFillCM(PageCanvas &ACanvas, double X1, double Y1, double X2, double Y2, TColor Color,
                     TBrushStyle Style, double XOffcm, double YOffcm)
{
    // FillRect paints with the brush, so the pen is left untouched.
    ACanvas.Brush.Color = Color;
    ACanvas.Brush.Style = Style;
    int ax, ay, bx, by;
    if (!pointToUnits(X1, Y1, XOffcm, YOffcm, ax, ay) || !pointToUnits(X2, Y2, XOffcm, YOffcm, bx, by))
        return;
    ACanvas.FillRect(ax, ay, bx, by);
}

void TextoutCM(PageCanvas &ACanvas, const QString &Astr, double x, double y, int Size, TFontStyles AStyle,
               TColor Color, double XOffcm, double YOffcm)
{
    setFont(ACanvas, Size, AStyle, Color);
    int X, Y;
    if (!pointToUnits(x, y, XOffcm, YOffcm, X, Y))
        return;
    ACanvas.TextOut(X, Y, Astr);
}

int TextoutFitCM(PageCanvas &ACanvas, const QString &Astr, double x, double y, double Right, int Size,
                 int MinSize, TFontStyles AStyle, TColor Color, double XOffcm, double YOffcm)
{
    int size = Size;
    // Each test calls GetStrLengthCM, which changes the canvas font size. Example: Size 10 and
    // MinSize 6 with a text that first fits at 8 stops at 8.
    while (size > MinSize && x + GetStrLengthCM(Astr, ACanvas, size, AStyle) > Right)
        --size;
    setFont(ACanvas, size, AStyle, Color);
    int X, Y, R;
    // The right edge is converted as well; if it fails, the chosen size is still returned but
    // nothing is drawn.
    if (!pointToUnits(x, y, XOffcm, YOffcm, X, Y) || !CmToUnits(Right + XOffcm, R))
        return size;
    // The width is measured again in units after setFont, so only a text still too wide at MinSize
    // goes to TextRect, which clips it at R - 1.
    if (X + ACanvas.TextWidth(Astr) <= R)
        ACanvas.TextOut(X, Y, Astr);
    else
        ACanvas.TextRect(QRect(QPoint(X, Y), QPoint(R - 1, Y + ACanvas.TextHeight(Astr))), X, Y, Astr);
    return size;
}

void TextoutRightMidCM(PageCanvas &ACanvas, const QString &Astr, double x, double y, int Size,
                       TFontStyles AStyle, TColor Color, double XOffcm, double YOffcm)
{
    setFont(ACanvas, Size, AStyle, Color);
    int X, Y;
    if (!pointToUnits(x, y, XOffcm, YOffcm, X, Y))
        return;
    // The whole width is subtracted for the right edge and half the height, by integer division,
    // for the vertical middle.
    ACanvas.TextOut(X - ACanvas.TextWidth(Astr), Y - ACanvas.TextHeight(Astr) / 2, Astr);
}

void TextoutCenterCM(PageCanvas &ACanvas, const QString &Astr, double x, double y, int Size,
                     TFontStyles AStyle, TColor Color, double XOffcm, double YOffcm)
{
    setFont(ACanvas, Size, AStyle, Color);
    int X, Y;
    if (!pointToUnits(x, y, XOffcm, YOffcm, X, Y))
        return;
    // Half the width is subtracted by integer division, so an odd width shifts the text half a
    // unit.
    ACanvas.TextOut(X - ACanvas.TextWidth(Astr) / 2, Y, Astr);
}

void TextOutRotateCM(PageCanvas &ACanvas, double X, double Y, int Ang, const QString &S, int Size,
                     TFontStyles AStyle, TColor Color, double XOffcm, double YOffcm)
{
    // The font is set field by field here, the same three fields that setFont sets.
    ACanvas.Font.Size = Size;
    ACanvas.Font.Style = AStyle;
    ACanvas.Font.Color = Color;
    int ux, uy;
    if (!pointToUnits(X, Y, XOffcm, YOffcm, ux, uy))
        return;
    ACanvas.TextOutRotated(ux, uy, Ang, S);
}

double GetStrLengthCM(const QString &AStr, PageCanvas &ACanvas, int Size, TFontStyles AStyle)
{
    ACanvas.Font.Size = Size;
    ACanvas.Font.Style = AStyle;
    // TextExtent gives page units, and dividing by 100 turns them into centimetres; only size and
    // style are set, not colour.
    return ACanvas.TextExtent(AStr).width() / 100.0;
}
