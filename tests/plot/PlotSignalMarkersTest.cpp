/*
 * Checks the markers a depth column draws beside its curve: the casing bar and its text, the
 * pre-drill bar and its text, the water-level and hole-collapse symbols, the ground-level symbol,
 * a remark at a depth and the zero-level line. Each test sets the sounding and the settings held
 * by the fixture. printPage then builds one 4 x 23 cm qc column at (2, 2) cm, prints a single
 * depth page into a recording device, and the test reads the draw commands back. Positions are
 * compared in page units of 0.01 cm, so the column's top-left corner is (200, 200).
 */
#include "plot/PlotSignal.h"

#include "LayoutSheetFixtures.h"
#include "model/SettingsXML.h"
#include "platform/PageCanvas.h"
#include "plot/MyCanvasRout.h"
#include "support/ScriptedMainWindow.h"

#include <gtest/gtest.h>

using namespace layout_test;

namespace
{

// The column with the depth axis at (2, 2) cm, 4 x 23 cm.
constexpr double X = 2, Y = 2;
// X and Y in page units, at 100 units per centimetre.
constexpr int XU = 200, YU = 200;

class PlotSignalMarkersTest : public ::testing::Test
{
  protected:
    PlotSignalMarkersTest()
    {
        // A constant qc curve gives every column samples to print. Starting at Groundlevel puts
        // depth 0 at the top of page 1 until a test calls fromReferenceLevel.
        addSamples(addQc(cpt), 0, 60, 10, [](double) { return 5.0; });
        settings.StartPlotAt = "Groundlevel";
    }

    // Plots from the reference level: the top of page 1 at Ceil(ground level).
    void fromReferenceLevel(double groundLevel)
    {
        cpt.GroundLevel = groundLevel;
        settings.StartPlotAt = "Referencelevel";
    }

    // Prints depth page `page` of the first column of a sheet at the settings' scale.
    std::unique_ptr<RecordingPaintDevice> printPage(int page)
    {
        auto pages = recordPages([&](PageStore &store) {
            const bool reference = settings.StartPlotAt == "Referencelevel";
            // Ceil of a negative ground level rounds towards zero: a ground of -3.4 gives a top at
            // -3, so the ground lies 0.4 m, or 40 units at 1 m per cm, below the top.
            const double start = reference ? std::ceil(cpt.GroundLevel) : 0;
            TPlotSignal col(cpt.getSignal(TSignalIdent::qc), &store.Canvas(), X, Y, 4, 23, &settings, &cpt);
            col.setVerticalStartValue(start);
            col.setGroundLevel(reference ? cpt.GroundLevel : 0);
            // The column spans 23 cm of the scale below its start, for example 46 m at 2 m per cm.
            col.setVerticalEndValue(start - 23 * ScaleMetresPerCm(settings.Scale));
            col.setHorizontalEndValue(20);
            col.setPredrill(cpt.PreDrill);
            col.setWaterLevel(cpt.Waterlevel);
            // PlotFromGroundLevel follows the same setting that chose the start, so the two cannot
            // disagree.
            col.PlotFromGroundLevel = !reference;
            col.VerticalScale = true;
            col.setCollapseBMP(collapse);
            // No NewPage is called, so whichever page is asked for is drawn into the first
            // recorded page, the one returned.
            col.print(page);
            // The remark and the zero line are drawn after print on the same canvas, and only when
            // a test switches them on.
            if (remark)
                col.DrawRemarkonDepth(remarkText, remarkXPos, page, remarkLevel);
            if (zeroLine)
                col.DrawZeroLevelLine(page, 0);
        });
        return std::move(pages.front());
    }

    // Predicts the length of a text in centimetres on a fresh canvas, so the tests can work out
    // where the rotated and centred texts must stand.
    static double textLengthCm(const QString &text)
    {
        PageCanvas measure;
        return GetStrLengthCM(text, measure, 8, {});
    }

    TScriptedMainWindow state;
    TCpt cpt;
    TSettings settings;
    // This 20 x 30 image is handed to setCollapseBMP and is the icon the collapse test expects to
    // find.
    QImage collapse = QImage(20, 30, QImage::Format_RGB32);
    bool remark = false;
    QString remarkText;
    int remarkXPos = 1;
    double remarkLevel = 0;
    bool zeroLine = false;
};

QString casingText(double metres)
{
    // ffFixed with precision 5 and 1 digit writes one decimal, so 3 becomes "3.0", the form the
    // column's text must match.
    return "Casing tube have been used til a depth of " + rtl::FloatToStrF(metres, rtl::ffFixed, 5, 1) + " m";
}

} // namespace

TEST_F(PlotSignalMarkersTest, CasingBarReachesTheCasingDepthOnItsPagesOnly)
{
    struct Case {
        const char *name;
        double casing, groundLevel;
        bool reference;
        int page;
        bool drawn;
        double top, bottom; // cm below the column top
    };
    // At 1 m per cm a page spans 23 m. So a casing of 30 m fills page 1 and reaches 7 cm into page
    // 2. From the reference level with ground -3.4, the top lies at -3, so a 3 m casing runs from
    // 0.4 to 3.4 cm.
    for (const Case &c :
         {Case{"3 m, page 1", 3, 0, false, 1, true, 0, 3}, Case{"3 m, page 2", 3, 0, false, 2, false, 0, 0},
          // The bar would end 1 m above page 2's top.
          Case{"22 m, page 2", 22, 0, false, 2, false, 0, 0},
          Case{"22 m, page 1", 22, 0, false, 1, true, 0, 22},
          Case{"30 m, page 1", 30, 0, false, 1, true, 0, 23},
          Case{"30 m, page 2", 30, 0, false, 2, true, 0, 7},
          Case{"3 m from the reference level", 3, -3.4, true, 1, true, 0.4, 3.4}}) {
        settings.CasingDepth = c.casing;
        // fromReferenceLevel changes the fixture for all later cases, so the reference case is
        // listed last and the others still print from ground level.
        if (c.reference)
            fromReferenceLevel(c.groundLevel);
        const auto log = printPage(c.page);
        const auto bars = fillsIn(*log, Qt::yellow);
        if (!c.drawn) {
            EXPECT_TRUE(bars.empty()) << c.name;
            EXPECT_TRUE(textsStarting(*log, "Casing").empty()) << c.name;
            continue;
        }
        ASSERT_EQ(bars.size(), 1u) << c.name;
        // The bar stands 1.8 to 1.5 cm left of the column, from x 20 to x 50 in units.
        EXPECT_EQ(bars[0].p1, QPointF(XU - 180, YU + GetcmY(c.top))) << c.name;
        EXPECT_EQ(bars[0].p2, QPointF(XU - 150, YU + GetcmY(c.bottom))) << c.name;
        // Outlined by four thin black lines.
        int outline = 0;
        // Counts the thin black lines whose two ends both sit on one of the bar's two x positions:
        // the four sides of its outline.
        for (const DrawCommand &l : linesIn(*log, Qt::black))
            if (l.penWidth == 1 && (l.p1.x() == XU - 180 || l.p1.x() == XU - 150) &&
                (l.p2.x() == XU - 180 || l.p2.x() == XU - 150))
                ++outline;
        EXPECT_EQ(outline, 4) << c.name;
        // The text stands on page 1 only, beside the bar, reading upwards.
        const auto text = log->textsEqual(casingText(c.casing));
        ASSERT_EQ(text.size(), c.page == 1 ? 1u : 0u) << c.name;
        if (c.page == 1) {
            const double L = textLengthCm(casingText(c.casing)), o = c.casing;
            // The upward text starts at its lower end. When the bar is at least as long as the
            // text, the text is centred on the bar; otherwise it starts L below the bar's end. For
            // example, L = 5 with a 3 m casing gives 8 cm.
            double ty = o >= L ? o / 2 + L / 2 : o + L;
            // A text that would run past the 23 cm column is centred on the column instead.
            if (ty > 23)
                ty = 23.0 / 2 + L / 2;
            // GetcmY(Y + ty) counts from the page top, which is the same as YU plus ty in units.
            EXPECT_EQ(text[0].p1, QPointF(XU - 180, GetcmY(Y + ty))) << c.name;
            EXPECT_NEAR(text[0].angle, 90, 1e-9);
            EXPECT_EQ(text[0].points, 7);
        }
    }
}

TEST_F(PlotSignalMarkersTest, PreDrillTextIsWhiteInsideTheBarAndBlackBelowIt)
{
    // The asserts below keep the text length between 0.5 and 6 cm. So 0.5 m falls in the
    // black-below branch and 6 m in the white-inside branch.
    for (double predrill : {0.5, 6.0}) {
        cpt.PreDrill = predrill;
        const auto log = printPage(1);
        const auto bars = fillsIn(*log, Qt::black);
        ASSERT_EQ(bars.size(), 1u) << predrill;
        // The bar is 0.2 cm wide, at the column's left edge, from the top down to the pre-drill
        // depth.
        EXPECT_EQ(bars[0].p1, QPointF(XU, YU));
        EXPECT_EQ(bars[0].p2, QPointF(XU + 20, YU + GetcmY(predrill)));

        const QString text =
            "Predrilled to a depth of " + rtl::FloatToStrF(predrill, rtl::ffFixed, 5, 1) + " m";
        const double L = textLengthCm(text);
        ASSERT_GT(L, 0.5);
        ASSERT_LT(L, 6.0);
        const auto written = log->textsEqual(text);
        ASSERT_EQ(written.size(), 1u);
        EXPECT_NEAR(written[0].angle, 90, 1e-9);
        EXPECT_EQ(written[0].points, 5);
        // A text longer than the bar starts L below the bar's end in black. Otherwise it is
        // centred inside the bar in white.
        if (predrill < L) {
            EXPECT_EQ(written[0].p1, QPointF(XU, GetcmY(Y + predrill + L)));
            EXPECT_EQ(written[0].textColor, QColor(Qt::black));
        } else {
            EXPECT_EQ(written[0].p1, QPointF(XU, GetcmY(Y + predrill / 2 + L / 2)));
            EXPECT_EQ(written[0].textColor, QColor(Qt::white));
        }
    }
}

TEST_F(PlotSignalMarkersTest, WaterLevelSymbolOnThePageOfItsLevel)
{
    settings.WaterCollapseIcon = wcWater;
    settings.Waterlevel = true;
    // cm_2m plots 2 m per cm, so page 1 runs from 0 to -46. A level of -2.5 lies 1.25 cm (125
    // units) down, and -50 lies 4 m, or 200 units, below page 2's top.
    settings.Scale = cm_2m;
    struct Case {
        double waterLevel, groundLevel;
        bool reference;
        int page;
        int y; // units below the column top; -1: not on this page
    };
    for (const Case &c :
         {Case{-2.5, 0, false, 1, 125}, Case{-50, 0, false, 1, -1}, Case{-50, 0, false, 2, 200},
          // From the reference level the symbol stands at ground level + water level:
          // -0.2, 1.6 cm below the top at 3.
          Case{-2.5, 2.3, true, 1, 160}}) {
        cpt.Waterlevel = c.waterLevel;
        if (c.reference)
            fromReferenceLevel(c.groundLevel);
        const auto log = printPage(c.page);
        bool symbol = false;
        // The symbol is a thick horizontal black line, 2.1 cm long, starting at the column's left
        // edge.
        for (const DrawCommand &l : linesIn(*log, Qt::black))
            if (l.penWidth == 3 && l.p1.x() == XU && l.p2.x() == XU + 210 && l.p1.y() == l.p2.y()) {
                symbol = true;
                EXPECT_EQ(l.p1.y(), YU + c.y) << c.waterLevel;
            }
        // A symbol must be found exactly when the case expects a position on this page.
        EXPECT_EQ(symbol, c.y >= 0) << c.waterLevel << " page " << c.page;
    }

    // Switched off in the settings: no symbol.
    settings.Waterlevel = false;
    cpt.Waterlevel = -2.5;
    // The reference case left StartPlotAt at Referencelevel. Resetting it puts -2.5 m back on page
    // 1, so only the switched-off setting can hide the symbol here.
    settings.StartPlotAt = "Groundlevel";
    const auto log = printPage(1);
    for (const DrawCommand &l : log->lines())
        EXPECT_FALSE(l.p1.x() == XU && l.p2.x() == XU + 210);
}

TEST_F(PlotSignalMarkersTest, HoleCollapseIconAndItsTextBesideIt)
{
    settings.WaterCollapseIcon = wcCollapse;
    settings.Waterlevel = false; // the collapse level does not ask for it
    cpt.Waterlevel = -2.5;
    const auto log = printPage(1);
    const auto images = log->images();
    ASSERT_EQ(images.size(), 1u);
    // The icon's top-left corner lies 2.2 cm right of the column, at the -2.5 m level, 2.5 cm down
    // at 1 m per cm.
    EXPECT_EQ(images[0].p1, QPointF(XU + 220, YU + 250));
    EXPECT_EQ(images[0].p2, QPointF(GetcmX(X + 2.7145), GetcmY(Y + 2.5 + 0.714)));
    const auto text = log->textsEqual("CPT test hole refilled at a depth of -2.50 m");
    ASSERT_EQ(text.size(), 1u);
    // The text starts 2.8 cm right of the column and 0.2 cm below the icon's top, in 7 points.
    EXPECT_EQ(text[0].p1, QPointF(XU + 280, YU + 270));
    EXPECT_EQ(text[0].points, 7);

    // From the reference level the number is the level on the axis.
    fromReferenceLevel(2.3);
    // Ground level 2.3 plus water level -2.5 gives -0.20.
    EXPECT_TRUE(hasText(*printPage(1), "CPT test hole refilled at a depth of -0.20 m"));
}

TEST_F(PlotSignalMarkersTest, GroundLevelSymbolAtTheGround)
{
    for (double groundLevel : {0.0, -3.4}) {
        if (groundLevel != 0)
            fromReferenceLevel(groundLevel);
        const auto log = printPage(1);
        // Between a top at -3 and a ground at -3.4 lie 0.4 m, which is 40 units.
        const int y = YU + (groundLevel == 0 ? 0 : 40);
        int hatches = 0;
        bool surface = false;
        for (const DrawCommand &l : linesIn(*log, Qt::black)) {
            if (l.penWidth != 3)
                continue;
            surface = surface || (l.p1 == QPointF(XU, y) && l.p2 == QPointF(XU + 380, y));
            if (l.p1.y() == y && l.p2.y() == y + 20)
                ++hatches;
        }
        EXPECT_TRUE(surface) << groundLevel;
        EXPECT_EQ(hatches, 14) << groundLevel;
        // Not on page 2.
        int onPage2 = 0;
        // Page 2 is printed with the same settings, so the second iteration checks the
        // reference-level case as well.
        for (const DrawCommand &l : linesIn(*printPage(2), Qt::black))
            if (l.p1 == QPointF(XU, y) && l.p2 == QPointF(XU + 380, y))
                ++onPage2;
        EXPECT_EQ(onPage2, 0);
    }
}

TEST_F(PlotSignalMarkersTest, RemarkOnDepthOnlyOnThePageOfItsLevel)
{
    // Start -3 and span 23: page 2 runs from -26 down to -49.
    fromReferenceLevel(-3.4);
    remark = true;
    remarkText = "Clay layer";
    remarkXPos = 5;
    remarkLevel = -27.5;
    EXPECT_TRUE(printPage(1)->textsEqual(remarkText).empty());

    const auto log = printPage(2);
    // -27.5 lies 1.5 m below page 2's top at -26, which is 150 units.
    const int y = YU + 150;
    // 2 + 2 + 2.475 = 6.475 cm from the page's left edge.
    const double centre = X + (5 - 3) + 2.475;
    std::vector<DrawCommand> leader;
    // The pen-7 lines form the leader: a dotted line from the column edge to the box centre, and
    // two arrowhead strokes ending 0.2 cm inside the edge.
    for (const DrawCommand &l : log->lines())
        if (l.penWidth == 7)
            leader.push_back(l);
    ASSERT_EQ(leader.size(), 3u);
    EXPECT_EQ(leader[0].p1, QPointF(XU, y));
    EXPECT_EQ(leader[0].p2, QPointF(GetcmX(centre), y));
    EXPECT_EQ(leader[0].penStyle, Qt::DotLine);
    EXPECT_EQ(leader[1].p2, QPointF(XU + 20, y + 10));
    EXPECT_EQ(leader[2].p2, QPointF(XU + 20, y - 10));

    // The box is as wide as the text plus 0.3 cm, centred on the same point, 0.5 cm tall and drawn
    // with pen width 3.
    const double half = (textLengthCm(remarkText) + 0.3) / 2;
    bool box = false;
    for (const DrawCommand &r : log->rects())
        box = box || (r.p1 == QPointF(GetcmX(centre - half), y) &&
                      r.p2 == QPointF(GetcmX(centre + half), y + 50) && r.penWidth == 3);
    EXPECT_TRUE(box);
    const auto text = log->textsEqual(remarkText);
    ASSERT_EQ(text.size(), 1u);
    // The text's centre may be off by one unit, because of how its start is rounded when it is
    // centred.
    EXPECT_NEAR(text[0].p1.x() + text[0].textWidth / 2, GetcmX(centre), 1);
    EXPECT_EQ(text[0].p1.y(), y + 10);
    EXPECT_TRUE(text[0].bold);
    EXPECT_EQ(text[0].points, 7);
}

TEST_F(PlotSignalMarkersTest, ZeroLevelLineIsABlueDottedLineAcrossTheColumn)
{
    fromReferenceLevel(2.3); // the top at level 3: level 0 lies 3 cm lower
    zeroLine = true;
    const auto log = printPage(1);
    const auto blue = linesIn(*log, Qt::blue);
    ASSERT_EQ(blue.size(), 1u);
    // Level 0 lies 3 cm below the top at 3, which is 300 units. The line stops 0.025 cm short of
    // the right edge.
    EXPECT_EQ(blue[0].p1, QPointF(XU, YU + 300));
    EXPECT_EQ(blue[0].p2, QPointF(GetcmX(X + 4 - 0.025), YU + 300));
    EXPECT_EQ(blue[0].penStyle, Qt::DotLine);
    EXPECT_EQ(blue[0].penWidth, 10);
    EXPECT_TRUE(linesIn(*printPage(2), Qt::blue).empty());
}
