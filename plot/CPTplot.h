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
#include <vector>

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

// Soil behaviour classes 0 to 9: the colour of their strokes (kept on a
// black-and-white sheet) and their label, the English key of the plot texts.
struct SoilClass {
    TColor Color;
    const char *Label;
};
inline constexpr SoilClass SoilClasses[] = {
    {clWhite, "(0) not defined"},
    {0x808040, "(1) sensitive, fine grained"},
    {clGreen, "(2) organic soils-peats"},
    {clMoneyGreen, "(3) clays-clay to silty clay"},
    {0x57AE00, "(4) clayey silt to silty clay"},
    {0x12DDED, "(5) sand mixtures"},
    {clYellow, "(6) sands: clean sands to silty sands"},
    {0xA4D0D2, "(7) gravelly sand to sand"},
    {0x79D3DB, "(8) very stiff sand to clayey sand"},
    {clGray, "(9) very stiff fine grained"},
};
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

    // --- sheet form -------------------------------------------------------------------
    // The printed form of every sheet but the soil sheet, drawn before the
    // curves: watermark, depth labels, grid, metre lines, title block, frame,
    // scale captions and scale labels. SignalID is the kind of the sounding's
    // first signal (the magnetometer kinds label in thousands).
    void DrawCPTPlotLayout(PageCanvas &ACanvas, TSignalIdent SignalID);
    // After the curves: the reference-level box of the first page, then the
    // casing and pre-drill bars.
    void DrawCPTPlotLayoutAfter(PageCanvas &ACanvas, const TSettings &ASettings);
    // The whole form of the soil-classification sheet (A4), in place of
    // DrawCPTPlotLayout.
    void DrawCPTSoilPlotLayout(PageCanvas &ACanvas, const TSettings &ASettings);
    // One entry per curve that shares the top-left scale with others: its
    // colour (black on a black-and-white sheet) and line style as a sample,
    // then its name; written on the caption row after the top-left caption.
    struct TCurveLegendEntry {
        QString Label;
        TColor Color;
        TPenStyle Style;
    };
    void DrawCurveLegend(PageCanvas &ACanvas, const std::vector<TCurveLegendEntry> &Entries);
    // LogoBitmap in proportion, centred in the logo cell of the title block.
    void DrawLogoBitmap(PageCanvas &ACanvas);
    // Cuts Remark and Remark2 to 35 characters (the properties keep the cut
    // texts) and writes them in a box over the curves.
    void DrawRemarks(PageCanvas &ACanvas);

    // Legends: the soil-behaviour-index zones, the Su and Dr formulas with
    // their constants, and the soil classes of the soil sheet.
    void drawICIndex(PageCanvas &ACanvas);
    void DrawLegendaSu(bool qt_based, PageCanvas &ACanvas, const TSettings &ASettings);
    void DrawLegendaDr(PageCanvas &ACanvas, const TSettings &ASettings);
    void DrawLegenda(PageCanvas &ACanvas, const TSettings &ASettings);

    // Depth markers. The bars read the settings' casing depth and the
    // pre-drill depth held in PreDrilledValueStr.
    void DrawCasingInPlot(PageCanvas &ACanvas, const TSettings &ASettings);
    void DrawPredrillBarInPlot(PageCanvas &ACanvas, const TSettings &ASettings);
    // The pre-drill label of the soil sheet.
    void DrawPreDrilledTextBox(PageCanvas &ACanvas, const TSettings &ASettings);
    // WaterLevel is below ground, negative.
    void DrawHoleCollapseDepth(PageCanvas &ACanvas, double WaterLevel, const TSettings &ASettings);
    void DrawWaterLevel(PageCanvas &ACanvas, double WaterLevel);
    // Depth is a level, positive upwards.
    void DrawZeroLevelLine(PageCanvas &ACanvas, double Depth);
    // XPos is the remark's place, 1 to 15.
    void DrawRemarkonDepth(PageCanvas &ACanvas, const QString &Remark, double Depth, int XPos);
    void DrawGroundLevel(PageCanvas &ACanvas);
    // Tip and sleeve area in cm² and the pore-pressure filters of the cone.
    void drawCone(PageCanvas &ACanvas, double Area1, double Area2, bool U1Bool, bool U2Bool, bool U3Bool);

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
    // Line style of the top-left curves; the pore-pressure sheet tells its
    // curves apart by it on a black-and-white sheet.
    TPenStyle LeftScaleTopStyle = psSolid;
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

    // Sheet form: the title block of A4, and of A3 and A3_5; the top-left
    // caption with its colour sample and an arrow whose shaft runs from
    // Lc + ShaftFrom to Lc + ShaftTo (Lc the caption's width).
    void drawTitleBlockA4(PageCanvas &ACanvas);
    void drawTitleBlockTall(PageCanvas &ACanvas, bool A3);
    void drawTopLeftCaption(PageCanvas &ACanvas, double ShaftFrom, double ShaftTo, double HeadFrom,
                            TColor ArrowColor);
    // The title block shows a position row when either coordinate is not "0".
    bool hasPosition() const;
    // The depth-axis caption of a series that starts at the reference level.
    QString referenceLevelCaption() const;
    // Depth markers: the offset of the ground surface on a reference-level
    // series, and the row of depth d below the top of the curve area.
    double referenceOffset(const TSettings &ASettings) const;
    double rowOfDepth(double d, const TSettings &ASettings) const;
    // The top-left and bottom-left curves, which run along the left or right
    // edge where the value leaves the scale; the top-left one counts the
    // samples beyond full scale for its note.
    void plotLeftScale(double Depth, double Value, PageCanvas &ACanvas, double FS, double Start,
                       bool &FirstPoint, bool CountOutOfRange);
    void drawEndTextBox(PageCanvas &ACanvas, const QString &Label, const QString &ValueStr, double PosVar,
                        double Column);
};
