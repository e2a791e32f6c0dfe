// A sheet of the page-layout plot: one plot page (TPage) of a sounding drawn
// as columns side by side, one per signal kind of the page that the sounding
// has, with a title block below, an optional remarks box between the two and
// the sheet outline. A deep sounding needs several depth pages; the sheet is
// printed once per depth page, each time on a fresh page of the store.
//
// Calling order, per TPage at index i of the window's page list:
//   frame = PlotPageFrame(settings, store paper, page)   (orientation, sizes)
//   TPlotPage sheet(canvas, ..., frame.XPos, frame.YPos, frame.Width, frame.Heigth, ...)
//   n = sheet.getPages()
//   for PageNr 1 .. n: sheet.Print(collapse, PageNr, i * n + PageNr, n * page count),
//   then, unless it was the very last page of the document, a new page and setCanvas.
#pragma once

#include "platform/PageStore.h"

#include <QImage>
#include <QString>

#include <memory>
#include <vector>

class PageCanvas;
class TCpt;
class TPage;
class TPlotLayout;
class TPlotRemarks;
class TPlotSignal;
class TSettings;

// Where the columns of a plot page go, from the settings' orientation text
// and the paper of the page store.
struct TPlotPageFrame {
    // The orientation the page store takes for the sheet.
    TPrinterOrientation Orientation = poPortrait;
    // The box of the columns, remarks strip included (cm).
    int BoxWidth = 0;
    int BoxHeight = 0;
    // One column: box width div the number of kinds (0 when there are more
    // kinds than centimetres: such columns draw nothing).
    int Width = 0;
    // Top-left corner of the first column (cm) and the height of the box.
    double XPos = 0;
    double YPos = 0;
    int Heigth = 0;
};

TPlotPageFrame PlotPageFrame(const TSettings &ASettings, TPaperType APaperType, const TPage &APage);

class TPlotPage
{
  public:
    // XPos, YPos: top-left corner of the first column; Width: one column;
    // Heigth: the column area including the remarks strip. The logo is
    // borrowed; sounding and settings are read, never changed.
    TPlotPage(PageCanvas *ACanvas, const TCpt &ASounding, const TSettings &ASettings, const TPage &APage,
              double XPos, double YPos, int Width, int Heigth, const QImage *ABitMap,
              TPrinterOrientation APrinterOrientation, TPaperType APaperType);
    ~TPlotPage();
    TPlotPage(const TPlotPage &) = delete;
    TPlotPage &operator=(const TPlotPage &) = delete;

    // Depth pages of the sheet: those of its first column; 0 without columns.
    int getPages() const;
    // Draws depth page PageNr (from 1) on the current canvas, labelled
    // "RunningNr/TotalPages". The collapse icon is borrowed.
    void Print(const QImage *CollapseBMP, int PageNr, int RunningNr, int TotalPages);
    // Everything draws on ACanvas from now on.
    void setCanvas(PageCanvas *ACanvas);

    // The columns in page order (skipped positions have none).
    const std::vector<std::unique_ptr<TPlotSignal>> &Columns() const { return FPlotSignals; }
    const TPlotLayout &Layout() const { return *FPlotLayout; }
    bool HasRemarks() const { return FPlotRemarks != nullptr; }

  private:
    std::vector<std::unique_ptr<TPlotSignal>> FPlotSignals;
    std::unique_ptr<TPlotLayout> FPlotLayout;
    std::unique_ptr<TPlotRemarks> FPlotRemarks;
    const TSettings &FSettings;
    const TCpt &FSounding;
};

// Draws the zero-level line and the five remarks on depth of the settings
// into the column (the one with the depth axis) on depth page Page.
void DrawAllRemarks(const TSettings &ASettings, TPlotSignal &APlotSignal, int Page, const TCpt *ASounding);
