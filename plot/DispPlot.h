// The dissipation sheet: one landscape page per test with a logarithmic time
// axis from 1 s to 1,000,000 s, the pore pressure in kPa on the left axis,
// the cone resistance in MPa on the right, a title block under the graph and
// the start and end pore pressures in the top-right corner.
//
// Every centimetre figure of the sheet is a base figure multiplied by c1;
// the figures below are those products. Coordinates are sheet centimetres
// with XOffcm and YOffcm added.
#pragma once

#include "platform/Graphics.h"

#include <QImage>
#include <QString>
#include <optional>

class PageCanvas;
class TDotLine;
class TSettings;

namespace DispPlot
{
constexpr double c1 = 1.36211;
// Grid step of the vertical axis before c1: 20 steps make the axis height.
constexpr double c2 = 0.487083;
// Width of one decade of the time axis before c1.
constexpr double c3 = 2.94333333;
constexpr double c4 = 0.396;
constexpr bool NewPPD_Scaling = false;
constexpr double MPaTokPa = 1000;

// Graph edges: t = 1 s and t = 10^6 s; axis maximum and minimum.
constexpr double GraphLeft = 1.988681;
constexpr double GraphRight = 26.043543;
constexpr double GraphTop = 1.326921;
constexpr double GraphBottom = 14.596134;
} // namespace DispPlot

class TPPDPlot
{
  public:
    TPPDPlot();

    // Chooses the pore-pressure axis for values between MinMPa and MaxMPa.
    void SetVertScale(double MaxMPa, double MinMPa);
    // The printed form: title block, titles, scales, grid and frame.
    void DrawPPDPlotLayout(PageCanvas &ACanvas, const TSettings &ASettings);
    void DrawLogoBitmap(PageCanvas &ACanvas);
    // Moves the pen to the first point of a curve: a pore pressure when
    // MPaToKPaBool, else a cone resistance.
    void SetCusorToFirstPoint(double X, double Y, PageCanvas &ACanvas, bool MPaToKPaBool);
    // X is a time in s, Y a pore pressure or cone resistance in MPa.
    void PlotCurvePoint(double X, double Y, PageCanvas &ACanvas);
    void PlotQcPoint(double X, double Y, PageCanvas &ACanvas);
    void PlotQcPoint(double X, double Y, PageCanvas &ACanvas, TDotLine &ADotLine);
    // A vertical line at time X from the axis bottom up to pore pressure Y,
    // labelled to its upper right.
    void PlotTLine(double X, double Y, const QString &TLabel, PageCanvas &ACanvas);
    void DrawLeftScale(PageCanvas &ACanvas);
    void DrawRightScale(PageCanvas &ACanvas);
    void DrawBottomScale(PageCanvas &ACanvas);
    void DrawHorLogScale(PageCanvas &ACanvas);

    // Sheet positions (cm, before the offsets) of a time, a pore pressure
    // and a cone resistance.
    static double XOfTime(double Seconds);
    double YOfPorePressure(double MPa) const;
    double YOfConeResistance(double MPa) const;

    double XOffcm = 1.235;
    double YOffcm = 0.72;
    bool PlotU = true;
    bool PlotQc = true;
    QString DateStr = QStringLiteral("Date");
    QString ProjectNoStr = QStringLiteral("Project no.");
    QString CptNoStr = QStringLiteral("CPT no.");
    QString PPDNoStr = QStringLiteral("RESULTS DISSIPATION TEST NO :");
    QString ProjectStr = QStringLiteral("Project");
    QString LocationStr = QStringLiteral("Location");
    QString DepthStr = QStringLiteral("Test depth");
    QString WaterLevelStr = QStringLiteral("Water level");
    QString VertScaleTitle = QStringLiteral("Pore Pressure (u) [kPa]");
    QString RightVertScaleTitle = QStringLiteral("Cone Resistance (qc) [MPa]");
    QString HorScaleTitle = QStringLiteral("Time in Seconds");
    QString UStartStr = QStringLiteral("Ubegin");
    QString UEndStr = QStringLiteral("Uo");
    QString DateValueStr;
    QString ProjectNoValueStr = QStringLiteral("0000");
    QString CptNoValueStr = QStringLiteral("1");
    QString ProjectValueStr = QStringLiteral("Project");
    QString PPDNoValueStr = QStringLiteral("1");
    QString LocationValueStr = QStringLiteral("Location");
    QString DepthValueStr = QStringLiteral("0 m");
    QString WaterLevelValueStr = QStringLiteral("0");
    QString RegulationStr;
    QString UStartValueStr = QStringLiteral("+0.022 MPa");
    QString UEndValueStr = QStringLiteral("+0.022 MPa");
    double BottomScaleMin = 1;
    double BottomScaleMax = 1000000;
    double LeftScaleMin = 700;
    double LeftScaleMax = 900;
    double RightScaleMax = 0;
    double RightScaleMin = 0;
    bool LogBottomScale = true;
    // Borrowed; none for no logo.
    const QImage *LogoBitmap = nullptr;
    QString PreliminaryStr;
    bool ColorPlot = false;
    TColor LeftScaleColor = clGreen;

  private:
    void setCurvePen(PageCanvas &ACanvas, int Width, TColor Colour) const;
    void lineTo(PageCanvas &ACanvas, double x, double y) const;
    void moveTo(PageCanvas &ACanvas, double x, double y) const;
    // The qc curve's pen set; a point at time 0 starts the curve at the axis's left edge.
    // The height of a point to draw, none for such a start or a point off the axis.
    std::optional<double> QcPointHeight(double X, double Y, PageCanvas &ACanvas) const;
};
