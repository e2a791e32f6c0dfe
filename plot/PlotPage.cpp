/*
 * Builds and prints one page-layout sheet. PlotPageFrame picks the orientation and the column box
 * from the settings' orientation text and the paper. The TPlotPage constructor then makes the
 * title block below that box, an optional remarks strip, and one column for each page kind the
 * sounding carries, each set up from the settings. Print draws the title block, then every column
 * for one depth page, with the depth remarks on the column that has the vertical scale, and
 * finally the remarks boxes. setCanvas points every part at a fresh page between prints.
 */
#include "plot/PlotPage.h"

#include "model/MainWindowState.h"
#include "model/PlotPage.h"
#include "model/SettingsXML.h"
#include "model/sounding.h"
#include "plot/PlotLayout.h"
#include "plot/PlotSignal.h"

#include <cmath>

namespace
{

bool isSoilKind(TSignalIdent AKind)
{
    return AKind == TSignalIdent::soilfr || AKind == TSignalIdent::soilbq || AKind == TSignalIdent::soilavg;
}

// Kinds from 80 up have no signal of their own.
bool soundingHas(const TCpt &ASounding, TSignalIdent AKind)
{
    // The kind's number is checked before the set is tested. Kinds from 80 up are therefore
    // dropped from the sheet without ever being looked up in IdentSet.
    return Ord(AKind) < 80 && ASounding.IdentSet.test(AKind);
}

} // namespace

TPlotPageFrame PlotPageFrame(const TSettings &ASettings, TPaperType APaperType, const TPage &APage)
{
    TPlotPageFrame frame;
    if (ASettings.PlotOrientation == QStringLiteral("poLandscape")) {
        frame.Orientation = poLandscape;
        // For example, A4 landscape gives a 25 x 14 cm box and A3 landscape gives 37 x 23 cm.
        frame.BoxWidth = APaperType == pA3 ? 37 : 25;
        frame.BoxHeight = APaperType == pA3 ? 23 : 14;
    } else {
        frame.Orientation = poPortrait;
        frame.BoxWidth = APaperType == pA3 ? 25 : 16;
        frame.BoxHeight = APaperType == pA3 ? 35 : 23;
    }
    // This is integer division. A 16 cm portrait A4 box with 3 kinds gives 5 cm columns, and the 1
    // cm left over stays empty.
    frame.Width = frame.BoxWidth / APage.getSignalCount();
    // Both corners sit 1.5 cm inside the settings' sheet offsets.
    frame.XPos = ASettings.XOffcm + 1.5;
    frame.YPos = ASettings.YOffcm + 1.5;
    frame.Heigth = frame.BoxHeight;
    return frame;
}

TPlotPage::TPlotPage(PageCanvas *ACanvas, const TCpt &ASounding, const TSettings &ASettings,
                     const TPage &APage, double XPos, double YPos, int Width, int Heigth,
                     const QImage *ABitMap, TPrinterOrientation APrinterOrientation, TPaperType APaperType)
    : FSettings(ASettings), FSounding(ASounding)
{
    // The title block starts 1.5 cm left of the first column and 1 cm below the box's bottom edge
    // (YPos + Heigth + 1).
    FPlotLayout = std::make_unique<TPlotLayout>(ACanvas, &ASounding, XPos - 1.5, YPos + Heigth + 1, ABitMap,
                                                APrinterOrientation, APaperType, ASettings.PlotLanguage,
                                                ASettings.YOffcm);
    // Without a main window, TestStr keeps what the layout's constructor gave it. If the standard
    // flag is set, the constants' text replaces it; otherwise the sounding's standard name is
    // appended.
    if (MainWindow) {
        const TConstValues &constants = *MainWindow->ConstValues;
        if (constants.standardbool())
            FPlotLayout->TestStr = constants.standard();
        else
            FPlotLayout->TestStr += ASounding.TestStandardName;
    }

    const int count = APage.getSignalCount();
    int h = Heigth;
    // The strip exists only when the first remark has text. It is 1 cm high, its top is 0.5 cm
    // above the box bottom, and the columns lose 1 cm of height to make room for it.
    if (!ASounding.Remark.isEmpty()) {
        FPlotRemarks = std::make_unique<TPlotRemarks>(ACanvas, ASounding.Remark, ASounding.Remark2, XPos,
                                                      YPos + Heigth - 0.5, Width * count, 1);
        h = Heigth - 1;
    }

    const bool fromReference = ASettings.StartPlotAt == QStringLiteral("Referencelevel");
    // In reference-level mode the columns start at the ground level rounded up to a whole metre: a
    // ground level of 2.3 starts at 3. Otherwise they start at 0.
    const double start = fromReference ? std::ceil(ASounding.GroundLevel) : 0;
    const double groundLevel = fromReference ? ASounding.GroundLevel : 0;
    for (int Nr = 0; Nr < count; ++Nr) {
        const TSignalIdent kind = APage.getSignal(Nr);
        if (!soundingHas(ASounding, kind))
            continue;
        // The position comes from Nr, not from a count of columns made, so a skipped kind leaves
        // an empty slot. With Width 5, Nr 2 lands at XPos + 11.
        const double x = XPos + Nr * (Width + 0.5);
        const TSignal *signal = ASounding.getSignal(kind);
        std::unique_ptr<TPlotSignal> column;
        // Soil columns are built without the settings and the sounding that other columns receive.
        if (isSoilKind(kind))
            column = std::make_unique<TPlotSoil>(signal, ACanvas, x, YPos, Width, h);
        else
            column =
                std::make_unique<TPlotSignal>(signal, ACanvas, x, YPos, Width, h, &ASettings, &ASounding);
        column->setHorizontalStartValue(ASettings.getMin(kind));
        column->setHorizontalEndValue(ASettings.getMax(kind));
        column->setWaterLevel(ASounding.Waterlevel);
        column->Language = ASettings.PlotLanguage;
        column->WaterLevelBool = ASettings.Waterlevel;
        column->PlotFromGroundLevel = ASettings.StartPlotAt == QStringLiteral("Groundlevel");
        column->setVerticalStartValue(start);
        column->setGroundLevel(groundLevel);
        column->setPredrill(ASounding.PreDrill);
        column->PlotPredrill = ASettings.PlotPredrill;
        // At 1 m per cm, a 23 cm column runs from start down to start - 23.
        column->setVerticalEndValue(start - h * ScaleMetresPerCm(ASettings.Scale));
        column->PrinterOrientation = APrinterOrientation;
        column->PaperType = APaperType;
        column->Grid = ASettings.Grid;
        // Black also selects the grey palette of soil columns.
        if (!ASettings.Color)
            column->setColor(clBlack);
        // Only the column at page position 0 gets the scale. If that kind is skipped, no column
        // gets it, and no depth remarks are drawn.
        column->VerticalScale = Nr == 0;
        FPlotSignals.push_back(std::move(column));
    }
}

TPlotPage::~TPlotPage() = default;

int TPlotPage::getPages() const
{
    return FPlotSignals.empty() ? 0 : FPlotSignals.front()->getPages();
}

void TPlotPage::setCanvas(PageCanvas *ACanvas)
{
    // Call this after the store opens a new page, before the next Print.
    FPlotLayout->setCanvas(ACanvas);
    if (FPlotRemarks)
        FPlotRemarks->setCanvas(ACanvas);
    for (const auto &column : FPlotSignals)
        column->setCanvas(ACanvas);
}

void TPlotPage::Print(const QImage *CollapseBMP, int PageNr, int RunningNr, int TotalPages)
{
    FPlotLayout->print(RunningNr, TotalPages, FSettings.DraftPlot);
    for (const auto &column : FPlotSignals) {
        // Soil columns get neither the collapse icon nor the depth remarks.
        if (dynamic_cast<TPlotSoil *>(column.get())) {
            column->print(PageNr);
            continue;
        }
        if (column->VerticalScale)
            column->setCollapseBMP(CollapseBMP ? *CollapseBMP : QImage());
        column->print(PageNr);
        if (column->VerticalScale)
            DrawAllRemarks(FSettings, *column, PageNr, &FSounding);
    }
    if (FPlotRemarks)
        FPlotRemarks->print();
}

void DrawAllRemarks(const TSettings &ASettings, TPlotSignal &APlotSignal, int Page, const TCpt *ASounding)
{
    // With a double depth axis and a sounding, the zero line lies at minus the ground level;
    // otherwise it lies at 0.
    const double zeroLevel = ASettings.PlotDoubleDepthAxis && ASounding ? -ASounding->GroundLevel : 0;
    if (ASettings.ZeroLevelLine)
        APlotSignal.DrawZeroLevelLine(Page, zeroLevel);
    struct Remark {
        // These are references into the settings, which outlive the array because the array lives
        // only for this call.
        const QString &text;
        double depth;
        int xpos;
    };
    const Remark remarks[] = {
        {ASettings.remarkondepth1, ASettings.remarkondepth1_depth, ASettings.remarkondepth1_xpos},
        {ASettings.remarkondepth2, ASettings.remarkondepth2_depth, ASettings.remarkondepth2_xpos},
        {ASettings.remarkondepth3, ASettings.remarkondepth3_depth, ASettings.remarkondepth3_xpos},
        {ASettings.remarkondepth4, ASettings.remarkondepth4_depth, ASettings.remarkondepth4_xpos},
        {ASettings.remarkondepth5, ASettings.remarkondepth5_depth, ASettings.remarkondepth5_xpos},
    };
    // Remarks are drawn in order 1 to 5, and any remark with empty text is skipped.
    for (const Remark &r : remarks)
        if (!r.text.isEmpty())
            APlotSignal.DrawRemarkonDepth(r.text, r.xpos, Page, r.depth);
}
