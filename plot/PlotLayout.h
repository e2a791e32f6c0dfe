// What a page-layout sheet draws besides its columns: the sheet outline, the
// title block with the sounding's header data and the page label, the
// company logo, a sketch of the cone with its areas and filter positions and
// the "Preliminary" watermark of draft sheets (TPlotLayout); and the two
// remark boxes between the columns and the title block (TPlotRemarks).
//
// The title block is 19 x 2.5 cm; its top-left corner is its position, and
// its left and bottom edges fall on the outline's.
#pragma once

#include "platform/PageStore.h"

#include <QImage>
#include <QString>

class PageCanvas;
class TCpt;

class TPlotLayout
{
  public:
    // Fills every text from the sounding (none: the values stay empty). On A3
    // landscape and A4 portrait the block stands 0.3 cm higher than YPos.
    TPlotLayout(PageCanvas *ACanvas, const TCpt *ASounding, double XPos, double YPos, const QImage *ABitmap,
                TPrinterOrientation APrinterOrientation, TPaperType APaperType, const QString &ALanguage,
                double AYOffcm);

    // The whole block for one depth page, labelled "PageNr/TotalPages";
    // Draft adds the watermark.
    void print(int PageNr, int TotalPages, bool Draft);

    double getXPosition() const { return FXPosition; }
    double getYPosition() const { return FYPosition; }
    // Only values above 0.
    void setXPosition(double Value);
    void setYPosition(double Value);
    int Getcm(double Cm) const;

    PageCanvas *Canvas() const { return FCanvas; }
    void setCanvas(PageCanvas *ACanvas) { FCanvas = ACanvas; }

    TPrinterOrientation PrinterOrientation = poPortrait;
    TPaperType PaperType = pA4;
    QString Language;

    // Labels, each translated and followed by " :".
    QString DateStr, ConeStr, ProjectNoStr, TestNoStr, ProjectStr, LocationStr, PositionStr, WLStr, GLStr,
        PDStr;
    // The test-standard line; the sheet completes or replaces it.
    QString TestStr;
    QString DateValue, ConeValue, ProjectNoValue, TestNoValue, ProjectValue, LocationValue, PositionValue,
        WLValue, GLValue, PDValue;
    QString PageStr;

  private:
    void printWatermark();
    void printOutline();
    void printLines();
    void printStrings();
    void printLogo();
    void printCone();

    PageCanvas *FCanvas = nullptr;
    const TCpt *FSounding = nullptr;
    double FXPosition = 0;
    double FYPosition = 0;
    const QImage *FLogoBitmap = nullptr;
    // Top edge of the outline: the settings' vertical sheet offset.
    double FYOffcm = 0;
};

class TPlotRemarks
{
  public:
    TPlotRemarks(PageCanvas *ACanvas, const QString &Remark1, const QString &Remark2, double XPos,
                 double YPos, int Width, int Heigth);

    // The first box always, the second only for a second remark.
    void print();
    int Getcm(double Cm) const;

    PageCanvas *Canvas() const { return FCanvas; }
    void setCanvas(PageCanvas *ACanvas) { FCanvas = ACanvas; }

  private:
    PageCanvas *FCanvas;
    int FWidth;
    int FHeigth;
    double FXPosition;
    double FYPosition;
    QString FRemark1;
    QString FRemark2;
};
