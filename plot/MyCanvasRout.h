// Drawing in centimetres. Sheets are laid out in centimetres from their own
// origin (x to the right, y downwards) and drawn onto pages of 0.1 mm units;
// every primitive adds the sheet offsets XOffcm and YOffcm before it
// converts, GetcmX(x + XOffcm), rounding half to even.
//
// The primitives leave the pen, brush and font as they set them. A
// coordinate that is not a finite number (or lies beyond the range of page
// units) is not drawn.
#pragma once

#include "platform/Graphics.h"
#include "platform/PageCanvas.h"

#include <QString>

// Round(cm x 100), half to even; 0 for a value that has no unit position.
int GetcmX(double cm);
int GetcmY(double cm);
// The same conversion, False when the value is not finite or out of range.
bool CmToUnits(double cm, int &units);
// Round half to even of a value already in units, with the same check.
bool RoundToUnits(double value, int &units);

void DrawLineCM(PageCanvas &ACanvas, double x1, double y1, double x2, double y2, int PenWidth, TColor Color,
                TPenStyle Style, double XOffcm, double YOffcm);
void RectangleCM(PageCanvas &ACanvas, double X1, double Y1, double X2, double Y2, int PenWidth, TColor Color,
                 TPenStyle Style, double XOffcm, double YOffcm);
void RectangleFillCM(PageCanvas &ACanvas, double X1, double Y1, double X2, double Y2, TColor Color,
                     TBrushStyle Style, double XOffcm, double YOffcm);
void TextoutCM(PageCanvas &ACanvas, const QString &Astr, double x, double y, int Size, TFontStyles AStyle,
               TColor Color, double XOffcm, double YOffcm);
// Right edge at x, vertical middle at y.
void TextoutRightMidCM(PageCanvas &ACanvas, const QString &Astr, double x, double y, int Size,
                       TFontStyles AStyle, TColor Color, double XOffcm, double YOffcm);
// Centred on x, top at y.
void TextoutCenterCM(PageCanvas &ACanvas, const QString &Astr, double x, double y, int Size,
                     TFontStyles AStyle, TColor Color, double XOffcm, double YOffcm);
// Turned counter-clockwise by Ang tenths of a degree about its own top-left
// corner at (X, Y); the canvas font stays upright for the next call.
void TextOutRotateCM(PageCanvas &ACanvas, double X, double Y, int Ang, const QString &S, int Size,
                     TFontStyles AStyle, TColor Color, double XOffcm, double YOffcm);
// Top-left at (x, y) in the largest size from Size down to MinSize in which the text
// ends before Right; in MinSize a longer text is cut off at Right. Gives the size used.
int TextoutFitCM(PageCanvas &ACanvas, const QString &Astr, double x, double y, double Right, int Size,
                 int MinSize, TFontStyles AStyle, TColor Color, double XOffcm, double YOffcm);
// Width of the text in centimetres in that size and style.
double GetStrLengthCM(const QString &AStr, PageCanvas &ACanvas, int Size, TFontStyles AStyle);

// Paper of the standard sheet being drawn. Written at the start of each
// standard-sheet run and kept between runs; the page-layout plot and the
// dissipation sheet do not read it.
struct TPaperSizeFlags {
    bool PlotA3Bool = false;
    bool PlotA3_5Bool = false;
};
extern TPaperSizeFlags PaperSizeFlags;
