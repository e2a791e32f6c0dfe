// One column of a page-layout sheet: a signal drawn over one depth page with
// its frame, grid, value scale and caption, and, in the sheet's first column
// only, the depth axis and the markers over it (casing and pre-drill bars,
// water-level or hole-collapse symbol, ground level, remarks on depth and the
// zero-level line). TPlotSoil draws a soil-classification signal as coloured
// bands with the class names.
//
// Lengths are sheet centimetres; the column's position already holds the
// sheet offsets. Levels are metres on the column's vertical axis: the top of
// depth page 1 is FVerticalStartValue, each page spans
// FVerticalStartValue - FVerticalEndValue metres, and a sample at depth d lies
// d metres below the column's ground level.
#pragma once

#include "model/SettingsXML.h"
#include "platform/Graphics.h"
#include "platform/PageStore.h"

#include <QImage>
#include <QString>

class PageCanvas;
class TCpt;
class TSignal;
class TValueRecord;

// Metres of depth per centimetre of paper at a vertical scale.
double ScaleMetresPerCm(TScale AScale);

class TPlotSignal
{
  public:
    // A curve column; settings and sounding are borrowed and may be absent.
    TPlotSignal(const TSignal *ASignal, PageCanvas *ACanvas, double XPos, double YPos, int Width, int Heigth,
                const TSettings *Settings, const TCpt *ACpt);
    // The same without settings and sounding (soil columns).
    TPlotSignal(const TSignal *ASignal, PageCanvas *ACanvas, double XPos, double YPos, int Width, int Heigth);
    virtual ~TPlotSignal();
    TPlotSignal(const TPlotSignal &) = delete;
    TPlotSignal &operator=(const TPlotSignal &) = delete;

    // Draws depth page Page (from 1). A column of width 0 (more kinds than
    // centimetres on the sheet) draws nothing.
    virtual void print(int Page);
    // Rounds the horizontal end so that each centimetre covers whole tenths.
    virtual void fitGraph();
    // Depth pages needed to reach the deepest sample; at least 1.
    int getPages() const;
    int Getcm(double Cm) const;

    PageCanvas *Canvas() const { return FCanvas; }
    void setCanvas(PageCanvas *ACanvas) { FCanvas = ACanvas; }

    // Positions and sizes only above 0, the vertical end only below the
    // start, the horizontal end only above the start; a refused value keeps
    // the old one.
    void setXPosition(double Value);
    void setYPosition(double Value);
    void setWidth(int Value);
    void setHeigth(int Value);
    void setVerticalStartValue(double Value) { FVerticalStartValue = Value; }
    void setVerticalEndValue(double Value);
    void setHorizontalStartValue(double Value) { FHorizontalStartValue = Value; }
    void setHorizontalEndValue(double Value);
    void setWaterLevel(double Value) { FWaterLevel = Value; }
    void setGroundLevel(double Value) { FGroundLevel = Value; }
    void setPredrill(double Value) { FPreDrill = Value; }
    void setColor(TColor Value) { FColor = Value; }
    void setPenStyle(TPenStyle Value) { FPenStyle = Value; }
    void setPenWidth(int Value) { FPenWidth = Value; }

    double getXPosition() const { return FXPosition; }
    double getYPosition() const { return FYPosition; }
    int getWidth() const { return FWidth; }
    int getHeigth() const { return FHeigth; }
    double getVerticalStartValue() const { return FVerticalStartValue; }
    double getVerticalEndValue() const { return FVerticalEndValue; }
    double getPosVerticalEndValue() const { return FVerticalEndValue; }
    double getHorizontalStartValue() const { return FHorizontalStartValue; }
    double getHorizontalEndValue() const { return FHorizontalEndValue; }
    double getWaterLevel() const { return FWaterLevel; }
    double getGroundLevel() const { return FGroundLevel; }
    double getPredrill() const { return FPreDrill; }
    TColor getColor() const { return FColor; }
    TPenStyle getPenStyle() const { return FPenStyle; }
    int getPenWidth() const { return FPenWidth; }

    bool Grid = false;
    // Set by the sheet; drawing reads the settings' flag instead.
    bool WaterLevelBool = false;
    // Draw the curve over the pre-drilled depth too.
    bool PlotPredrill = false;
    // The vertical axis counts from ground level (else from the reference level).
    bool PlotFromGroundLevel = false;
    // This column carries the depth axis and the depth markers.
    bool VerticalScale = false;
    TPrinterOrientation PrinterOrientation = poPortrait;
    TPaperType PaperType = pA4;
    // Text domain of the plot language.
    QString Language = QStringLiteral("plotEnglish");

    // The column's own copy of the hole-collapse icon.
    const QImage &CollapseBMP() const { return FCollapseBMP; }
    void setCollapseBMP(const QImage &ABitmap) { FCollapseBMP = ABitmap; }

    // Depth markers; each draws only when its level lies on page Page.
    // Casing and pre-drill bars reach from the ground (page 1) or the page top
    // down to the casing or pre-drill depth.
    void DrawCasingInPlot(PageCanvas &ACanvas, const TSettings &ASettings, int Page);
    void DrawPreDrillInPlot(PageCanvas &ACanvas, const TSettings &ASettings, int Page);
    // The water level is below ground, negative; its level on the axis is the
    // ground level plus the water level.
    void drawWaterLevel(int Page);
    void DrawHoleCollapseDepth(int Page);
    void drawGroundLevel(int Page);
    // Depth is a level on the column's axis, XPos the remark's place (1 .. 15).
    void DrawRemarkonDepth(const QString &Remark, int XPos, int Page, double Depth);
    void DrawZeroLevelLine(int Page, double Depth);

  protected:
    // Where a sample lies along the test, in metres.
    virtual double samplePosition(const TValueRecord &ASample) const;
    virtual void drawGraph(int Page);

    void printFrame();
    void printVerticalScale(int Page);
    void printHorizontalScale();
    void printCaption();
    void printHorizontalGrid(int Page);
    void printVerticalGrid();

    // Metres per depth page and per centimetre; level at the top of page p;
    // centimetres from the top of page 1 down to the ground.
    double span() const { return FVerticalStartValue - FVerticalEndValue; }
    double metresPerCm() const { return span() / FHeigth; }
    double pageStart(int Page) const { return FVerticalStartValue - span() * (Page - 1); }
    double groundOffset() const { return (FVerticalStartValue - FGroundLevel) / metresPerCm(); }
    // A level lies on page p when pageStart(p) - span < level <= pageStart(p).
    bool levelOnPage(double Level, int Page) const;
    // The sheet y of a sample at that position on page p, when it lies on it.
    bool sampleOnPage(double Position, int Page, double &y) const;
    // The scale's metres per centimetre and the distance in centimetres from
    // the column top to the ground, as the casing and pre-drill bars read
    // them from the settings.
    double settingsMetresPerCm(const TSettings &ASettings) const;
    void drawDepthBar(PageCanvas &ACanvas, const TSettings &ASettings, int Page, double Depth, double Left,
                      double Right, TColor Fill, const QString &Text, bool PreDrillBar);

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void line(double x1, double y1, double x2, double y2, int PenWidth, TColor Color, TPenStyle Style);

    const TSignal *FSignal = nullptr;
    PageCanvas *FCanvas = nullptr;
    TColor FColor = clBlack;
    TPenStyle FPenStyle = psSolid;
    int FPenWidth = 3;
    double FWaterLevel = 0;
    double FGroundLevel = 0;
    double FPreDrill = 0;
    int FWidth = 0;
    int FHeigth = 0;
    double FXPosition = 0;
    double FYPosition = 0;
    double FVerticalStartValue = 0;
    double FVerticalEndValue = 0;
    double FHorizontalStartValue = 0;
    double FHorizontalEndValue = 0.1;
    const TSettings *FSettings = nullptr;
    const TCpt *Fcpt = nullptr;
    QImage FCollapseBMP;
};

// A soil-classification column: a short coloured stroke per sample between
// X + 0.25 and X + 2.25 and the class name beside each long run of one class.
// A black column colour selects the grey palette.
class TPlotSoil : public TPlotSignal
{
  public:
    using TPlotSignal::TPlotSignal;

    void print(int Page) override;

    // Colour (or grey) and name of a soil class 0 .. 9; False for any other.
    static bool SoilClass(int Class, bool Grey, TColor &Color, QString &Name);

  protected:
    double samplePosition(const TValueRecord &ASample) const override;
    void drawGraph(int Page) override;
};
