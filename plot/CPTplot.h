// The standard ("Dutch") CPT sheet. One TCPTPlot draws every sheet of one
// run: the driver fills its title-block values, scale settings and depth
// window per sheet, and the curve feeders hand it one sample at a time.
//
// Sheet geometry (centimetres from the sheet origin, offsets added on
// drawing): the curve area runs from y = 1 to y = H + 1, one metre of depth
// per centimetre, with H = 24, or 37 on the A3 and A3_5 papers; its left
// edge is xL. The top-left and bottom-left scales take 10 cm for one full
// scale from xL; the top-right scale takes 5 cm leftwards from xL + 17.5
// (xL + 27 on A3).
#pragma once

#include "platform/Graphics.h"

#include <QImage>
#include <QString>

#include <cstdint>

class PageCanvas;
class TCpt;
class TDotLine;
class TSettings;
enum class TSignalIdent : std::uint8_t;

namespace CPTplot
{
// Many figures of the sheet are a round figure times this one.
constexpr double Old_gridcnst1_inverse = 1.019813519367797;
constexpr double gridcnst1 = 1;
// The three pen widths of the sheet.
constexpr int lwcnst1 = 1;
constexpr int lwcnst2 = 2;
constexpr int lwcnst3 = 3;
// Left edge of the curve area.
constexpr double xL = 1.475 * Old_gridcnst1_inverse;
// Curve width the top-right scale counts from: xL + 17.5, or xL + 27 on A3.
constexpr double RightScaleWidthA4 = 17.5;
constexpr double RightScaleWidthA3 = 27;
// Consecutive top-left samples beyond full scale that earn a note.
constexpr int OutOfRangeNoteCount = 50;
} // namespace CPTplot

// The count of consecutive top-left samples beyond full scale. It is shared
// by the top-left curves of every sheet and run, so the samples of one note
// may come from two pages.
struct TOutOfRangeState {
    int out_of_range = 0;
    // Reset with the counter; nothing reads it.
    double out_of_range_value = 0;
};
extern TOutOfRangeState OutOfRangeState;
// Back to the state at program start (tests).
void ResetOutOfRange();

class TCPTPlot
{
  public:
    // Texts of the sheet are translated with the plot-text domain ALanguage
    // here, once. The sounding is borrowed.
    TCPTPlot(const QString &ALanguage, TCpt *ASounding);

    // --- geometry --------------------------------------------------------------------
    // Page height H in cm (metres of depth per sheet) from the paper flags.
    static double PageHeight();
    // Right edge of the top-right scale: xL + 17.5, or xL + 27 on A3.
    static double RightScaleEnd();
    // The row of vertical coordinate Depth on a curve area PageRows high:
    // False (and nothing may be drawn) when it lies outside 1 .. PageRows + 1
    // or the depth window is empty.
    bool RowOf(double Depth, double PageRows, double &Ycm) const;
    // Page units of a curve point: GetcmX(x + XOffcm) and
    // GetcmY(Ycm) + GetcmY(YOffcm), the two parts of y rounded apart.
    bool CurvePoint(double x, double Ycm, int &X, int &Y) const;

    // --- curves, one sample per call -------------------------------------------------
    // The next sample of each curve starts with a move.
    void FirstPointsForNewPlot();
    void SetCusorToLeftScaleBegin(PageCanvas &ACanvas);
    void SetCusorToRightScaleBegin(PageCanvas &ACanvas);
    // Depth is the vertical coordinate in m (positive downwards), Value in the
    // unit of the scale.
    void PlotLeftScaleTop(double Depth, double Value, PageCanvas &ACanvas);
    void PlotLeftScaleBottom(double Depth, double Value, PageCanvas &ACanvas);
    // Adds the point to the dashed line, held to the edges of the scale.
    void PlotLeftScaleBottomDotted(double Depth, double Value, PageCanvas &ACanvas, TDotLine &ADotLine);
    void PlotRightScaleTop(double Depth, double Value, PageCanvas &ACanvas);
    // One soil class in column SoilID (0, 1, 2); Sample counts the samples of
    // the current run of equal classes from 1.
    void PlotRightScaleBottom(double Depth, double Value, PageCanvas &ACanvas, int SoilID, int Sample,
                              const TSettings &ASettings);
    // Depth in centimetres: the value is written at each whole metre.
    void PlotInclinationValue(int Depth, double Value, PageCanvas &ACanvas);

    // --- scale labels, depth labels and end values ------------------------------------
    void DrawTopScaleLeft(PageCanvas &ACanvas, TSignalIdent SignalID);
    void DrawTopScaleRight(PageCanvas &ACanvas);
    void DrawBottomScaleLeft(PageCanvas &ACanvas);
    // Levels of the metre lines; with double depth axes (from ground level)
    // also the level against the height reference.
    void DrawDepthScale(PageCanvas &ACanvas, const TCpt *ACpt);
    void DrawEndQcTextBox(PageCanvas &ACanvas);
    void DrawEndFsTextBox(PageCanvas &ACanvas);
    void DrawEndUTextBox(PageCanvas &ACanvas);
    void DrawEndI_resTextBox(PageCanvas &ACanvas);

    // --- data, in the order of the sheet's fields --------------------------------------
    TCpt *CPT;
    double XOffcm = 0.5;
    double YOffcm = 0.5;
    QString DateStr, ConeStr, ProjectNoStr, TestNoStr, ProjectStr, LocationStr;
    // The two lines of the remark box.
    QString Remark, Remark2;
    QString CoordinateX, CoordinateY, CoordinateSystem;
    // Page label, "3/8".
    QString PageStr;
    QString FPositionStr;
    QString DateValueStr, ConeValueStr, ProjectNoValueStr, TestNoValueStr, ProjectValueStr, LocationValueStr;
    // The test-standard line.
    QString RegulationStr;
    // Captions of the four scales.
    QString TopScaleLeftStr, TopScaleRightStr, BottomScaleLeftStr, InclinationScaleStr;
    QString RefLevelStr, RefLevelValueStr, RefLevelStandardStr;
    // Depth-axis captions: below ground level, and to the reference level.
    QString DepthScaleStr, FDepthScaleStr2;
    QString PreliminaryStr;
    // Plot-text domain of every translated text the object draws.
    QString FLanguage;
    bool PlotBeginZero = false;
    bool ColorPlot = true;
    bool GridPlot = false;
    // Kept, not drawn.
    bool GridMMPlot = false;
    // Kept; the drawing reads the paper flags.
    bool PlotA3 = false;
    bool RightScaleTopEnabled = true;
    bool RightScaleBottomEnabled = false;
    bool LeftScaleBottomEnabled = true;
    bool FirstPage = true;
    TColor LeftScaleTopColor = clRed;
    TColor RightScaleTopColor = 0x0080FF;
    TColor LeftScaleBottomColor = clBlue;
    // Full scale: the value range over the width of the scale.
    double LeftScaleTopFSValue = 20;
    double RightScaleTopFSValue = 10;
    double LeftScaleBottomFSValue = 0.5;
    // Value at the start of each scale.
    double LeftScaleTopFSStartValue = 0;
    double RightScaleTopFSStartValue = 0;
    double LeftScaleBottomFSStartValue = 0;
    // Vertical coordinate (m) at the top and at the bottom of the curve area.
    double DepthStart = 0;
    double DepthEnd = 24;
    bool DepthScaleNegative = true;
    // Borrowed; none for no picture.
    const QImage *LogoBitmap = nullptr;
    const QImage *CollapseBitmap = nullptr;
    bool InclinationEnabled = true;
    QString PreDrilledStr, PreDrilledValueStr;
    // End-value boxes: label, value text (a number) and the vertical
    // coordinate of the curve's last sample below DepthStart (negative: no
    // sample on this sheet).
    QString QcEndStr, QcEndValueStr;
    double QcEndPosVar = 0;
    QString FsEndStr, FsEndValueStr;
    double FsEndPosVar = 0;
    QString UEndStr, UEndValueStr;
    double UEndPosVar = 0;
    QString InclinationEndStr, InclinationEndValueStr;
    double InclinationEndPosVar = 0;
    // Depth page, from 1.
    int PageNumber = 1;
    // Width of the curve area in cm.
    float LeftCurveUnitsMax = 11;
    // Zero readings; stored, drawn by no sheet.
    QString ZerValuePar1Str, ZerValuePar2Str, ZerValuePar3Str, BeforeStr, AfterStr;
    QString ZerValuePar1BeforeStr, ZerValuePar2BeforeStr, ZerValuePar3BeforeStr;
    QString ZerValuePar1AfterStr, ZerValuePar2AfterStr, ZerValuePar3AfterStr;
    QString CollapseHoleStr;
    // The next point of that curve starts a new line.
    bool TopScaleLeftFirtsPoint = true;
    bool TopScaleRightFirtsPoint = true;
    bool BottomScaleFirtsPoint = true;
    double PreDrill = 0;
    double GroundLevel = 0;
    // The top-right curve lies on its full-scale border.
    bool RightTopBorderReached = false;
    // Not read by the drawing: the casing bar takes the settings' depth.
    double CasingDepth = 0;
    QString CasingStr;
    // Points of the title-block labels.
    int FixedTxtSizeBottom = 6;
    bool DraftPlot = false;

  private:
    QString tr(const char *text) const;
    // The top-left and bottom-left curves, which run along the left or right
    // edge where the value leaves the scale; the top-left one counts the
    // samples beyond full scale for its note.
    void plotLeftScale(double Depth, double Value, PageCanvas &ACanvas, double FS, double Start,
                       bool &FirstPoint, bool CountOutOfRange);
    void drawEndTextBox(PageCanvas &ACanvas, const QString &Label, const QString &ValueStr, double PosVar,
                        double Column);
};
