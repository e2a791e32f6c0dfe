/*
 * Exercises TPlotPage, the object that lays out one plot page of a sounding as columns under a
 * title block and prints its depth pages. PlotPageFrame turns the orientation setting, the paper
 * and the number of kinds on a page into a box, a column width and an origin, and those values go
 * straight into the TPlotPage constructor. The fixture builds a sounding with qc and Rf only, so
 * any page that asks for fs shows what happens to a missing kind. printSheets runs BeginDoc, then
 * one sheet per page with NewPage and setCanvas between depth pages, then EndDoc.
 * RecordingPaintDevice then replays each stored page so that its draw commands can be checked.
 */
#include "plot/PlotPage.h"

#include "LayoutSheetFixtures.h"
#include "model/PlotPage.h"
#include "model/SettingsXML.h"
#include "platform/PageCanvas.h"
#include "plot/MyCanvasRout.h"
#include "plot/PlotLayout.h"
#include "plot/PlotSignal.h"
#include "support/ScriptedMainWindow.h"

#include <gtest/gtest.h>

using namespace layout_test;

namespace
{

// Builds a page whose signal array holds the given kinds in the given order; column slots follow
// that order.
TPage pageOf(std::initializer_list<TSignalIdent> kinds)
{
    TPage page;
    page.setSignalArray(ArrayOfTSignalIdent(kinds));
    return page;
}

// The calling order of the sounding window: per plot page a sheet in the
// box of the store's paper, its depth pages on consecutive pages of one
// document, labelled by their running number among all of them.
void printSheets(PageStore &store, const TCpt &cpt, const TSettings &settings,
                 const std::vector<TPage> &pages, const QImage *logo = nullptr,
                 const QImage *collapse = nullptr)
{
    // The store's orientation comes from the first page's frame and is set before BeginDoc; the
    // frames of later pages do not change it.
    store.SetOrientation(PlotPageFrame(settings, store.PaperType(), pages.front()).Orientation);
    store.BeginDoc();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const TPlotPageFrame frame = PlotPageFrame(settings, store.PaperType(), pages[i]);
        TPlotPage sheet(&store.Canvas(), cpt, settings, pages[i], frame.XPos, frame.YPos, frame.Width,
                        frame.Heigth, logo, frame.Orientation, store.PaperType());
        const int n = sheet.getPages();
        for (int PageNr = 1; PageNr <= n; ++PageNr) {
            // The third argument is the running number across all sheets and the fourth is the
            // total. With two sheets of two depth pages each, the second sheet's first page is
            // printed as 1*2+1 = 3 of 4.
            sheet.Print(collapse, PageNr, int(i) * n + PageNr, n * int(pages.size()));
            // A new page is opened only between pages and never after the last one, so the store
            // holds exactly as many pages as were printed. The sheet is then pointed at the
            // store's current canvas so the next page is drawn there.
            if (i + 1 < pages.size() || PageNr < n) {
                store.NewPage();
                sheet.setCanvas(&store.Canvas());
            }
        }
    }
    store.EndDoc();
}

class PlotPageTest : public ::testing::Test
{
  protected:
    PlotPageTest()
    {
        // These offsets put the title block at x 0.5 cm; the page-label test checks the label's
        // position against that.
        settings.XOffcm = 0.5;
        settings.YOffcm = 0.5;
        settings.StartPlotAt = "Groundlevel";
        cpt.SoundingNr = "CPT07";
        // qc and Rf follow smooth sine and cosine curves; no fs signal is added, which several
        // tests rely on for an empty slot.
        addSamples(addQc(cpt), 0, 30, 2, [](double d) { return 6 + 5 * std::sin(d); });
        addSamples(addSignal(cpt, TSignalIdent::Rf, "Friction ratio (%)", "Rf [%]", clGreen), 0, 30, 2,
                   [](double d) { return 3 + 2 * std::cos(d); });
    }

    // The sheet of the page as the window makes it on A4.
    std::unique_ptr<TPlotPage> sheet(const TPage &page, PageCanvas *canvas = nullptr, TPaperType paper = pA4)
    {
        // The frame is computed exactly as the window does it. The canvas may be null when a test
        // only inspects the columns and the layout.
        const TPlotPageFrame f = PlotPageFrame(settings, paper, page);
        return std::make_unique<TPlotPage>(canvas, cpt, settings, page, f.XPos, f.YPos, f.Width, f.Heigth,
                                           nullptr, f.Orientation, paper);
    }

    // The command logs of the printed pages; with a file name each page is
    // also drawn at half size into `images` and saved as <png>-<page>.png.
    std::vector<std::unique_ptr<RecordingPaintDevice>> printed(const std::vector<TPage> &pages,
                                                               const QString &png = QString(),
                                                               std::vector<QImage> *images = nullptr)
    {
        PageStore store;
        // Each page of the store is recorded after the whole document has been printed; with a
        // file name it is also rendered at half scale.
        printSheets(store, cpt, settings, pages);
        std::vector<std::unique_ptr<RecordingPaintDevice>> logs;
        for (int i = 0; i < store.PageCount(); ++i) {
            logs.push_back(RecordingPaintDevice::record(store, i));
            if (!png.isEmpty()) {
                const QImage image = renderPage(
                    store, i, 0.5, outputDir() + "/" + png + "-" + QString::number(i + 1) + ".png");
                if (images)
                    images->push_back(image);
            }
        }
        return logs;
    }

    TScriptedMainWindow state;
    TCpt cpt;
    TSettings settings;
};

} // namespace

TEST_F(PlotPageTest, BoxAndColumnWidthFromOrientationPaperAndKinds)
{
    // kinds is the number of entries on the page. The expected box size and column width are in
    // whole centimetres.
    struct Case {
        const char *orientation;
        TPaperType paper;
        int kinds;
        TPrinterOrientation expectedOrientation;
        int boxWidth, boxHeight, width;
    };
    // The column width is the box width divided by the kind count and rounded down: 16/3 = 5, 16/6
    // = 2, 25/2 = 12, 37/2 = 18, 25/3 = 8. An unknown orientation string falls back to portrait.
    // 17 kinds on a 16 cm box give width 0.
    for (const Case &c : {Case{"poPortrait", pA4, 3, poPortrait, 16, 23, 5},
                          Case{"poPortrait", pA4, 6, poPortrait, 16, 23, 2},
                          Case{"poLandscape", pA4, 2, poLandscape, 25, 14, 12},
                          Case{"poLandscape", pA3, 2, poLandscape, 37, 23, 18},
                          Case{"poPortrait", pA3, 3, poPortrait, 25, 35, 8},
                          Case{"anything else", pA4, 1, poPortrait, 16, 23, 16},
                          Case{"poPortrait", pA4, 0, poPortrait, 16, 23, 16}, // an empty page counts one
                          Case{"poPortrait", pA4, 17, poPortrait, 16, 23, 0}}) {
        settings.PlotOrientation = c.orientation;
        TPage page;
        // Only the count of kinds matters to the frame, so the page holds c.kinds copies of qc.
        page.setSignalArray(ArrayOfTSignalIdent(std::size_t(c.kinds), TSignalIdent::qc));
        const TPlotPageFrame f = PlotPageFrame(settings, c.paper, page);
        EXPECT_EQ(f.Orientation, c.expectedOrientation) << c.orientation << " " << c.kinds;
        EXPECT_EQ(f.BoxWidth, c.boxWidth) << c.orientation << " " << c.kinds;
        EXPECT_EQ(f.BoxHeight, c.boxHeight) << c.orientation << " " << c.kinds;
        EXPECT_EQ(f.Width, c.width) << c.orientation << " " << c.kinds;
        // In every case the height equals the box height and the origin stays at (2, 2).
        EXPECT_EQ(f.Heigth, c.boxHeight);
        EXPECT_DOUBLE_EQ(f.XPos, 2.0);
        EXPECT_DOUBLE_EQ(f.YPos, 2.0);
    }
}

TEST_F(PlotPageTest, MissingKindKeepsItsSlotEmpty)
{
    // The sounding has no fs.
    const auto s = sheet(pageOf({TSignalIdent::qc, TSignalIdent::fs, TSignalIdent::Rf}));
    const auto &columns = s->Columns();
    // fs gets no column, yet Rf keeps the x of the third slot (13.0) rather than moving up next to
    // qc.
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_DOUBLE_EQ(columns[0]->getXPosition(), 2.0);
    EXPECT_DOUBLE_EQ(columns[1]->getXPosition(), 13.0);
    for (const auto &c : columns) {
        EXPECT_DOUBLE_EQ(c->getYPosition(), 2.0);
        EXPECT_EQ(c->getWidth(), 5);
        EXPECT_EQ(c->getHeigth(), 23);
        EXPECT_EQ(c->getVerticalStartValue(), 0);
        // With the default scale the depth runs from 0 to -23 over a 23 cm column; cm_2m in the
        // next test doubles this to -46.
        EXPECT_EQ(c->getVerticalEndValue(), -23);
        EXPECT_TRUE(c->PlotFromGroundLevel);
    }
    // Only the first column carries the depth scale.
    EXPECT_TRUE(columns[0]->VerticalScale);
    EXPECT_FALSE(columns[1]->VerticalScale);
    // Horizontal ranges from the settings.
    EXPECT_EQ(columns[0]->getHorizontalEndValue(), settings.qcmax);
    EXPECT_EQ(columns[1]->getHorizontalEndValue(), settings.rfmax);
    EXPECT_FALSE(s->HasRemarks());
    EXPECT_EQ(s->getPages(), 2);

    // On the page: the frames, one depth axis.
    const auto logs = printed({pageOf({TSignalIdent::qc, TSignalIdent::fs, TSignalIdent::Rf})});
    ASSERT_EQ(logs.size(), 2u);
    std::vector<std::pair<QPointF, QPointF>> frames;
    for (const DrawCommand &r : logs[0]->rects())
        if (r.penWidth == 3 && r.p2.y() == 2500) {
            frames.emplace_back(r.p1, r.p2);
            EXPECT_EQ(r.brushStyle, Qt::NoBrush); // a frame does not paint over what lies under it
        }
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], std::make_pair(QPointF(200, 200), QPointF(700, 2500)));
    EXPECT_EQ(frames[1], std::make_pair(QPointF(1300, 200), QPointF(1800, 2500)));
    EXPECT_EQ(textsStarting(*logs[0], "<- ").size(), 1u);
    // The one depth label sits 130 units to the left of the first column's left edge at 200.
    EXPECT_EQ(textsStarting(*logs[0], "<- ")[0].p1.x(), 200 - 130);
}

TEST_F(PlotPageTest, ScaleFirstRemarkAndReferenceLevelSetTheColumns)
{
    settings.Scale = cm_2m;
    const TPage page = pageOf({TSignalIdent::qc, TSignalIdent::fs, TSignalIdent::Rf});
    EXPECT_EQ(sheet(page)->Columns()[0]->getVerticalEndValue(), -46);

    // A second remark alone makes no box.
    cpt.Remark2 = "Second";
    EXPECT_FALSE(sheet(page)->HasRemarks());

    // A first remark takes one centimetre off the columns: the height drops from 23 to 22, and at
    // cm_2m the end value drops from -46 to -44.
    cpt.Remark = "Hole collapsed at 12 m";
    const auto s = sheet(page);
    EXPECT_TRUE(s->HasRemarks());
    EXPECT_EQ(s->Columns()[0]->getHeigth(), 22);
    EXPECT_EQ(s->Columns()[0]->getVerticalEndValue(), -44);
    // The title block stays where it was.
    EXPECT_DOUBLE_EQ(s->Layout().getYPosition(), 25.7);
    const auto logs = printed({page});
    bool box = false;
    for (const DrawCommand &r : logs[0]->rects())
        box = box || (r.p1 == QPointF(200, 2450) && r.p2 == QPointF(200 + 1500, 2500) && r.penWidth == 1);
    EXPECT_TRUE(box);
    EXPECT_TRUE(hasText(*logs[0], "Hole collapsed at 12 m"));
    EXPECT_TRUE(hasText(*logs[0], "Second"));

    settings.StartPlotAt = "Referencelevel";
    // From the reference level the start value is the ground level rounded up to a whole metre:
    // -3.4 gives -3 and 2.3 gives 3. The range still spans 44 m.
    for (const auto &[groundLevel, start] :
         {std::pair{-3.4, -3.0}, std::pair{2.3, 3.0}, std::pair{0.0, 0.0}}) {
        cpt.GroundLevel = groundLevel;
        const auto r = sheet(page);
        EXPECT_EQ(r->Columns()[0]->getVerticalStartValue(), start) << groundLevel;
        EXPECT_EQ(r->Columns()[0]->getGroundLevel(), groundLevel);
        EXPECT_EQ(r->Columns()[0]->getVerticalEndValue(), start - 44);
        EXPECT_FALSE(r->Columns()[0]->PlotFromGroundLevel);
    }
}

TEST_F(PlotPageTest, PagesWithoutColumns)
{
    // An empty page: one position holding NoSignal.
    EXPECT_TRUE(sheet(TPage())->Columns().empty());
    // An empty page yields no columns and zero depth pages.
    EXPECT_EQ(sheet(TPage())->getPages(), 0);

    // Position 0 lacks its kind: no column carries the depth axis.
    const auto s = sheet(pageOf({TSignalIdent::fs, TSignalIdent::Rf}));
    ASSERT_EQ(s->Columns().size(), 1u);
    EXPECT_FALSE(s->Columns()[0]->VerticalScale);
    const auto logs = printed({pageOf({TSignalIdent::fs, TSignalIdent::Rf})});
    EXPECT_TRUE(textsStarting(*logs[0], "<- ").empty());
}

TEST_F(PlotPageTest, MoreKindsThanCentimetresDrawNoColumns)
{
    TPage page;
    page.setSignalArray(ArrayOfTSignalIdent(17, TSignalIdent::qc));
    // The 17 columns are still created but have width 0; printing draws only the title block.
    EXPECT_EQ(sheet(page)->Columns().size(), 17u);
    const auto logs = printed({page});
    ASSERT_EQ(logs.size(), 2u);
    // The title block, no column.
    EXPECT_TRUE(hasText(*logs[0], "1/2"));
    EXPECT_TRUE(linesIn(*logs[0], Qt::red).empty());
    EXPECT_TRUE(textsStarting(*logs[0], "<- ").empty());
    EXPECT_FALSE(hasText(*logs[0], "Cone resistance in MPa (qc)"));
}

TEST_F(PlotPageTest, MonochromeSheetsDrawBlackCurvesAndGreySoil)
{
    // The soil signal is given a red colour so that the colour switch can be seen on the soil
    // column as well.
    addSamples(addSignal(cpt, TSignalIdent::soilfr, "Soil classification", "soil", clRed), 0, 30, 2,
               [](double) { return 6.0; });
    const TPage page = pageOf({TSignalIdent::qc, TSignalIdent::soilfr});
    std::vector<QImage> colourImages, monochromeImages;
    for (bool colour : {true, false}) {
        settings.Color = colour;
        const auto s = sheet(page);
        // Turning colour off turns the qc column's colour to black. The second column is a soil
        // column either way.
        EXPECT_EQ(s->Columns()[0]->getColor(), colour ? clRed : clBlack);
        EXPECT_NE(dynamic_cast<const TPlotSoil *>(s->Columns()[1].get()), nullptr);
        const auto logs = printed({page}, colour ? "layout-colour" : "layout-monochrome",
                                  colour ? &colourImages : &monochromeImages);
        // Red curve lines and yellow soil strokes appear only in colour, and grey soil strokes
        // only in monochrome.
        EXPECT_EQ(linesIn(*logs[0], Qt::red).empty(), !colour);
        EXPECT_EQ(linesIn(*logs[0], QColor(0x9F, 0x9F, 0x9F)).empty(), colour);
        EXPECT_EQ(linesIn(*logs[0], Qt::yellow).empty(), !colour);
    }
    // On paper the curve changes colour inside the first column.
    const QImage &a = colourImages.front(), &b = monochromeImages.front();
    ASSERT_FALSE(a.isNull());
    ASSERT_EQ(a.size(), b.size());
    int reddish = 0, changed = 0;
    // Pixels are compared over a region that covers the first column in both half-scale renders; a
    // pixel counts as reddish if it is red in colour and dark in monochrome.
    for (int y = 100; y < 1250; ++y)
        for (int x = 100; x < 1050; ++x) {
            const QColor ca(a.pixel(x, y)), cb(b.pixel(x, y));
            if (ca != cb)
                ++changed;
            if (ca.red() > 200 && ca.green() < 80 && ca.blue() < 80 && cb.red() < 80)
                ++reddish;
        }
    EXPECT_GT(reddish, 500);
    // Smoothed edges differ between the two renders as well, so more pixels change than are
    // clearly red.
    EXPECT_GT(changed, reddish);
    // The soil bands stay visible under the column's frame: yellow on the
    // colour sheet, grey on the other (strokes from 10.75 to 12.75 cm).
    int yellow = 0, grey = 0;
    // At half scale one cm is 50 pixels, so x 545 to 630 spans 10.9 to 12.6 cm, inside the soil
    // strokes.
    for (int y = 110; y < 1240; ++y)
        for (int x = 545; x < 630; ++x) {
            // Smoothed strokes overlap: nearly the colour.
            const QColor ca(a.pixel(x, y)), cb(b.pixel(x, y));
            yellow += ca.red() > 240 && ca.green() > 240 && ca.blue() < 60;
            grey += std::abs(cb.red() - 0x9F) < 16 && std::abs(cb.green() - 0x9F) < 16 &&
                    std::abs(cb.blue() - 0x9F) < 16;
        }
    EXPECT_GT(yellow, 50000);
    EXPECT_GT(grey, 50000);
}

TEST_F(PlotPageTest, TestStandardLineFollowsTheConstants)
{
    cpt.TestStandardName = "NEN-EN-ISO 22476-1 class 2";
    const TPage page = pageOf({TSignalIdent::qc});
    // With the standard flag set, the constant's text is used as is; without it, the line is built
    // from the sounding's TestStandardName.
    state.ConstValues->setStandardbool(true);
    state.ConstValues->setStandard("Test according ISO 22476-1");
    EXPECT_EQ(sheet(page)->Layout().TestStr, "Test according ISO 22476-1");
    state.ConstValues->setStandardbool(false);
    EXPECT_EQ(sheet(page)->Layout().TestStr, "Test according NEN-EN-ISO 22476-1 class 2");
}

TEST_F(PlotPageTest, PageLabelsRunOverAllSheets)
{
    // Two sheets of two depth pages each give four pages, labelled 1/4 to 4/4 in print order.
    const auto logs = printed({pageOf({TSignalIdent::qc}), pageOf({TSignalIdent::Rf, TSignalIdent::qc})});
    ASSERT_EQ(logs.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const QString label = QString::number(i + 1) + "/4";
        const auto found = logs[std::size_t(i)]->textsEqual(label);
        ASSERT_EQ(found.size(), 1u) << i;
        // (X + 18.2, Y + 2.1) of the block at (0.5, 25.7).
        EXPECT_EQ(found[0].p1, QPointF(50 + 1820, 2570 + 210));
        EXPECT_TRUE(found[0].bold);
        EXPECT_EQ(found[0].points, 6);
    }
    // Page 2 of a sheet is its second depth page.
    EXPECT_TRUE(hasText(*logs[1], "-23"));
    EXPECT_TRUE(hasText(*logs[1], "-46"));
    EXPECT_FALSE(hasText(*logs[0], "-46"));
}

TEST_F(PlotPageTest, RemarksOnDepthAndZeroLineGoIntoTheDepthAxisColumn)
{
    // The remark without a number is not drawn. The remark at -5 m falls on the first page and the
    // one at -30 m on the second page (-23 to -46).
    settings.remarkondepth = "Not drawn";
    settings.remarkondepth_depth = -2;
    settings.remarkondepth1 = "Sand";
    settings.remarkondepth1_depth = -5;
    settings.remarkondepth1_xpos = 5;
    settings.remarkondepth3 = "Peat";
    settings.remarkondepth3_depth = -30;
    settings.remarkondepth3_xpos = 3;
    settings.ZeroLevelLine = true;
    settings.PlotDoubleDepthAxis = true;
    cpt.GroundLevel = 1.5; // the reference level lies 1.5 m below ground
    const auto logs = printed({pageOf({TSignalIdent::qc, TSignalIdent::Rf})});
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_TRUE(hasText(*logs[0], "Sand"));
    EXPECT_FALSE(hasText(*logs[0], "Peat"));
    EXPECT_TRUE(hasText(*logs[1], "Peat"));
    EXPECT_FALSE(hasText(*logs[0], "Not drawn"));
    // Leaders from the first column's left edge only.
    for (const DrawCommand &l : logs[0]->lines()) {
        // The remark leaders are the width-7 lines.
        if (l.penWidth == 7) {
            EXPECT_EQ(l.p1.x(), 200);
        }
    }
    const auto zero = linesIn(*logs[0], Qt::blue);
    ASSERT_EQ(zero.size(), 1u);
    // The reference level lies 1.5 m down, which is 1.5 cm at this scale, giving y 200 + 150. The
    // line ends 0.025 cm short of the right edge of the first 8 cm column (16 cm / 2 kinds).
    EXPECT_EQ(zero[0].p1, QPointF(200, 200 + 150));
    EXPECT_EQ(zero[0].p2, QPointF(GetcmX(2.0 + 8 - 0.025), 350));
    // The zero line is drawn on the first depth page only.
    EXPECT_TRUE(linesIn(*logs[1], Qt::blue).empty());
}

TEST_F(PlotPageTest, DepthAxisColumnTakesItsOwnCopyOfTheCollapseIcon)
{
    settings.WaterCollapseIcon = wcCollapse;
    cpt.Waterlevel = -2;
    QImage collapse(10, 14, QImage::Format_RGB32);
    collapse.fill(Qt::darkCyan);
    const TPage page = pageOf({TSignalIdent::qc, TSignalIdent::Rf});
    PageStore store;
    store.BeginDoc();
    {
        const auto s = sheet(page, &store.Canvas());
        s->Print(&collapse, 1, 1, 2);
        // After Print the caller's image is cleared, and the depth-axis column still holds a 10 x
        // 14 copy. The other column holds none.
        collapse = QImage(); // the caller's icon goes away
        EXPECT_EQ(s->Columns()[0]->CollapseBMP().size(), QSize(10, 14));
        EXPECT_TRUE(s->Columns()[1]->CollapseBMP().isNull());
    }
    store.EndDoc();
    const auto log = RecordingPaintDevice::record(store, 0);
    ASSERT_EQ(log->images().size(), 1u);
    // The icon lands at 2.2 cm right of the column corner and 2 cm down, at the 2 m water level.
    EXPECT_EQ(log->images()[0].p1, QPointF(200 + 220, 200 + 200));
    EXPECT_TRUE(hasText(*log, "CPT test hole refilled at a depth of -2.00 m"));
}
