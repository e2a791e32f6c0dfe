// Depth markers and the cone symbol of the standard sheet, read from the
// command log of a recorded page (offsets 0.5).
#include "CPTplotTestSupport.h"

#include "model/SettingsXML.h"

using namespace cptplot_test;

namespace
{

// Converts centimetre coordinates with the same at() used by the expected points, so lines compare
// exactly.
Line lineAt(double x1, double y1, double x2, double y2)
{
    return {at(x1, y1), at(x2, y2)};
}

// Checks membership only, for logs in which the order of the lines is not pinned.
bool contains(const std::vector<Line> &lines, const Line &l)
{
    return std::find(lines.begin(), lines.end(), l) != lines.end();
}

class CPTplotMarkersTest : public CPTplotFixture
{
  protected:
    // By default every test plots from ground level, so depth 0 is the top of the curve area at y
    // 1 and each metre adds 1 cm.
    CPTplotMarkersTest()
    {
        settings.StartPlotAt = "Groundlevel";
        plot.PlotBeginZero = true;
    }
    // A series from the height reference, ground level +2.3: page 1 from +3.
    void referenceSeries()
    {
        // Top level +3 and ground level +2.3 put the ground 0.7 cm below the top. The 24 m window
        // runs from +3 down to -21.
        settings.StartPlotAt = "Referencelevel";
        plot.PlotBeginZero = false;
        plot.GroundLevel = 2.3;
        plot.DepthStart = -3;
        plot.DepthEnd = 21;
    }
    // Each page covers 24 m, so page 2 runs from 24 m to 48 m. FirstPage is true only for n == 1.
    void page(int n)
    {
        plot.PageNumber = n;
        plot.FirstPage = n == 1;
        plot.DepthStart = (n - 1) * 24;
        plot.DepthEnd = plot.DepthStart + 24;
    }
    TSettings settings;
};

} // namespace

TEST_F(CPTplotMarkersTest, CasingBarOnTheFirstPageOnly)
{
    settings.CasingDepth = 3.5;
    // A 3.5 m casing becomes a yellow filled bar 0.3 cm wide, running from y 1 to y 4.5. It has
    // four outline lines and one bold label rotated 90 degrees.
    const auto log = draw([&](PageCanvas &c) { plot.DrawCasingInPlot(c, settings); });
    const auto rects = shapesOf(*log);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_TRUE(rects[0].isFill());
    EXPECT_EQ(rects[0].brushColor, QColor(Qt::yellow));
    EXPECT_EQ(rects[0].p1, at(0.5, 1));
    EXPECT_EQ(rects[0].p2, at(0.8, 4.5));
    const auto lines = linesOf(*log);
    EXPECT_EQ(lines.size(), 4u);
    EXPECT_TRUE(contains(lines, lineAt(0.509907, 1, 0.815851, 1)));
    EXPECT_TRUE(contains(lines, lineAt(0.815851, 4.5, 0.509907, 4.5)));
    const auto texts = log->texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Casing tube have been used til a depth of 3.5 m");
    EXPECT_EQ(texts[0].angle, 90);
    EXPECT_EQ(texts[0].points, 7);
    EXPECT_TRUE(texts[0].bold);
    // Longer than the bar: it starts below the bar's end, at its left side.
    PageCanvas measure;
    // L is the label length in cm, measured on a fresh canvas.
    const double L = GetStrLengthCM(texts[0].text, measure, 8, {});
    ASSERT_GT(L, 3.5);
    // The rotated label is anchored at the bar end plus its own length: 1 + 3.5 + L.
    EXPECT_EQ(texts[0].p1, at(0.509907, 1 + 3.5 + L));

    // Nothing is drawn on a later page, and nothing is drawn on page 1 once the casing depth is 0.
    page(2);
    EXPECT_TRUE(draw([&](PageCanvas &c) { plot.DrawCasingInPlot(c, settings); })->commands().empty());
    settings.CasingDepth = 0;
    page(1);
    EXPECT_TRUE(draw([&](PageCanvas &c) { plot.DrawCasingInPlot(c, settings); })->commands().empty());
}

// With a second depth axis, the bar moves to x -0.3, left of the usual origin.
TEST_F(CPTplotMarkersTest, CasingBarBesideTheSecondDepthColumn)
{
    settings.CasingDepth = 3.5;
    settings.PlotDoubleDepthAxis = true;
    const auto log = draw([&](PageCanvas &c) { plot.DrawCasingInPlot(c, settings); });
    EXPECT_EQ(shapesOf(*log)[0].p1, at(-0.3, 1));
    EXPECT_TRUE(contains(linesOf(*log), lineAt(-0.305944, 1, 0, 1)));
}

// Both bar routines leave Brush.Style as they found it (bsClear survives), but they always end
// with Brush.Color set to clWhite. Red is set again before the second call to show this.
TEST_F(CPTplotMarkersTest, BarsKeepTheBrushStyleAndLeaveItWhite)
{
    settings.CasingDepth = 3.5;
    plot.PreDrilledValueStr = "0.50";
    PageStore store;
    store.BeginDoc();
    PageCanvas &c = store.Canvas();
    c.Brush.Style = bsClear;
    c.Brush.Color = clRed;
    plot.DrawCasingInPlot(c, settings);
    EXPECT_EQ(c.Brush.Style, bsClear);
    EXPECT_EQ(c.Brush.Color, clWhite);
    c.Brush.Color = clRed;
    plot.DrawPredrillBarInPlot(c, settings);
    EXPECT_EQ(c.Brush.Style, bsClear);
    EXPECT_EQ(c.Brush.Color, clWhite);
    store.EndDoc();
}

TEST_F(CPTplotMarkersTest, ReferenceSeriesPlacesTheGroundSurfaceBelowTheTop)
{
    referenceSeries();
    settings.CasingDepth = 3.5;
    // In the reference series the casing still measures from the ground: from 1.7 to 1.7 + 3.5 =
    // 5.2.
    const auto casing = draw([&](PageCanvas &c) { plot.DrawCasingInPlot(c, settings); });
    // O = 0.7: the bar reaches from the ground down to 3.5 m below it.
    EXPECT_EQ(shapesOf(*casing)[0].p1, at(0.5, 1.7));
    EXPECT_EQ(shapesOf(*casing)[0].p2, at(0.8, 5.2));

    const auto ground = draw([&](PageCanvas &c) { plot.DrawGroundLevel(c); });
    // The ground symbol is one horizontal stroke from x 6.2 back to 1.5 at y 1.7, then 13 hatch
    // strokes, each going 0.2 cm down and 0.2 cm sideways. All of them use pen width 3.
    const auto lines = linesOf(*ground);
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], lineAt(6.2, 1.7, 1.5, 1.7));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].from.y(), u(1.7));
        EXPECT_EQ(lines[i].to.y(), u(1.9));
    }
    EXPECT_EQ(lines[1], lineAt(5.4, 1.7, 5.6, 1.9));
    EXPECT_EQ(lines[13], lineAt(6.2, 1.7, 6.0, 1.9));
    for (const DrawCommand &l : ground->lines())
        EXPECT_EQ(l.penWidth, 3);

    // On a whole metre the metre line shows the level: only the hatching.
    plot.GroundLevel = 2;
    // At GroundLevel 2 the horizontal stroke is left out, leaving the 13 hatch strokes.
    EXPECT_EQ(draw([&](PageCanvas &c) { plot.DrawGroundLevel(c); })->lines().size(), 13u);
    // From ground level the ground is the top of the first page.
    plot.PlotBeginZero = true;
    plot.DepthStart = 0;
    // From ground level with DepthStart 0, the hatching starts at y 1. Page 2 draws no ground.
    EXPECT_EQ(linesOf(*draw([&](PageCanvas &c) { plot.DrawGroundLevel(c); }))[0], lineAt(5.4, 1, 5.6, 1.2));
    page(2);
    EXPECT_TRUE(draw([&](PageCanvas &c) { plot.DrawGroundLevel(c); })->commands().empty());
}

TEST_F(CPTplotMarkersTest, PredrillBarAndItsLabel)
{
    plot.PreDrilledValueStr = "0.50";
    // A 0.50 m predrill is a black filled bar 0.2 cm wide from y 1 to y 1.5, followed by a white
    // label box with pen width 3.
    const auto log = draw([&](PageCanvas &c) { plot.DrawPredrillBarInPlot(c, settings); });
    const auto rects = shapesOf(*log);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_TRUE(rects[0].isFill());
    EXPECT_EQ(rects[0].brushColor, QColor(Qt::black));
    EXPECT_EQ(rects[0].p1, at(1.534029, 1));
    EXPECT_EQ(rects[0].p2, at(1.737992, 1.5));
    EXPECT_EQ(log->lines().size(), 4u);
    // Under a metre the label box stands at 1.98.
    const QString text = "0.50 m Predrilled";
    PageCanvas measure;
    const double L = GetStrLengthCM(text, measure, 8, {});
    // The label box is centred on x 9.004225, with 0.15 cm padding on each side of the text. It
    // spans y 1.58 to 1.98, and the text sits 0.05 cm inside the box.
    EXPECT_EQ(rects[1].p1, at(8.854225 - L / 2, 1.58));
    EXPECT_EQ(rects[1].p2, at(9.154225 + L / 2, 1.98));
    EXPECT_EQ(rects[1].penWidth, 3);
    EXPECT_EQ(rects[1].brushColor, QColor(Qt::white));
    const auto texts = log->texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, text);
    EXPECT_EQ(texts[0].p1, at(9.004225 - L / 2, 1.63));

    struct Case {
        const char *depth;
        TPlotSize size;
        bool label;
    };
    // Whether the label appears depends on both the depth and the paper. A 3 m predrill is
    // labelled on A4 and A3 but not on ps_a3_5 or letter. "0" and a non-number draw no label.
    const Case cases[] = {
        {"24", ps_a4, true},    // bar to the bottom, still labelled
        {"23.6", ps_a4, false}, // yb 24.6
        {"3", ps_a4, true},     {"3", ps_a3_5, false}, {"3", ps_letter, false},
        {"3", ps_a3, true},     {"0", ps_a4, false}, // nothing at all
        {"x", ps_a4, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.depth);
        SCOPED_TRACE(int(c.size));
        settings.PlotSize = c.size;
        plot.PreDrilledValueStr = c.depth;
        const auto drawn = draw([&](PageCanvas &canvas) { plot.DrawPredrillBarInPlot(canvas, settings); });
        EXPECT_EQ(drawn->texts().size(), c.label ? 1u : 0u);
    }
    // The bar stops at the bottom of the curve area.
    settings.PlotSize = ps_a4;
    // A 30 m predrill on A4 is cut off at y 25, the end of the 24 m curve area.
    plot.PreDrilledValueStr = "30";
    EXPECT_EQ(draw([&](PageCanvas &c) { plot.DrawPredrillBarInPlot(c, settings); })->rects()[0].p2,
              at(1.737992, 25));
}

TEST_F(CPTplotMarkersTest, PredrillLabelOfTheSoilSheet)
{
    plot.PreDrilledValueStr = "2.50";
    // On the soil sheet only the label is drawn: one box, with its top at 3.1 for a 2.5 m predrill
    // and the text 0.05 cm lower.
    const auto log = draw([&](PageCanvas &c) { plot.DrawPreDrilledTextBox(c, settings); });
    const QString text = "2.50 m Predrilled";
    PageCanvas measure;
    const double L = GetStrLengthCM(text, measure, 8, {});
    ASSERT_EQ(shapesOf(*log).size(), 1u);
    EXPECT_EQ(shapesOf(*log)[0].p1, at(8.854225 - L / 2, 3.1));
    EXPECT_EQ(log->texts()[0].p1, at(9.004225 - L / 2, 3.15));
    // Close under the top it is held at 0.95.
    plot.PreDrilledValueStr = "0.20";
    EXPECT_EQ(draw([&](PageCanvas &c) { plot.DrawPreDrilledTextBox(c, settings); })->rects()[0].p2.y(),
              u(1.95));
    // No number, no label.
    plot.PreDrilledValueStr = "deep";
    EXPECT_TRUE(draw([&](PageCanvas &c) { plot.DrawPreDrilledTextBox(c, settings); })->commands().empty());
}

TEST_F(CPTplotMarkersTest, WaterLevelBelowGround)
{
    // A water level of -1.2 from ground level gives y 1 + 1.2 = 2.2. There is a long stroke to x
    // 4.6, then a triangle of strokes, each 0.1 cm lower and shorter. Level -25 lies past the 24 m
    // window, so nothing is drawn.
    const auto log = draw([&](PageCanvas &c) { plot.DrawWaterLevel(c, -1.2); });
    const auto lines = linesOf(*log);
    EXPECT_EQ(lines, (std::vector<Line>{lineAt(1.5, 2.2, 4.6, 2.2), lineAt(4.6, 2.2, 5.4, 2.2),
                                        lineAt(4.7, 2.3, 5.3, 2.3), lineAt(4.8, 2.4, 5.2, 2.4),
                                        lineAt(4.9, 2.5, 5.1, 2.5), lineAt(5.0, 2.6, 5.05, 2.6)}));
    for (const DrawCommand &l : log->lines())
        EXPECT_EQ(l.penWidth, 3);
    EXPECT_TRUE(draw([&](PageCanvas &c) { plot.DrawWaterLevel(c, -25); })->commands().empty());
}

// The water level is below ground in both series: from the height reference
// the symbol stands where the collapse symbol of the same level stands, not
// GroundLevel metres off.
TEST_F(CPTplotMarkersTest, WaterLevelOfAReferenceSeriesStandsAtTheCollapseLevel)
{
    referenceSeries();
    // Ground +2.3 and -1.2 give level 1.1. Counted from the top at +3, that is 1 + 1.9 = 2.9.
    const auto water = draw([&](PageCanvas &c) { plot.DrawWaterLevel(c, -1.2); });
    ASSERT_FALSE(water->lines().empty());
    EXPECT_EQ(linesOf(*water)[0], lineAt(1.5, 2.9, 4.6, 2.9));

    // Setting a CollapseBitmap makes the collapse marker draw it as an image with its corner at
    // (4.6, 2.9).
    QImage icon(20, 30, QImage::Format_RGB32);
    icon.fill(Qt::gray);
    plot.CollapseBitmap = &icon;
    const auto collapse = draw([&](PageCanvas &c) { plot.DrawHoleCollapseDepth(c, -1.2, settings); });
    EXPECT_EQ(linesOf(*collapse), (std::vector<Line>{lineAt(1.5, 2.9, 4.6, 2.9)}));
    const auto images = collapse->images();
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].p1, at(4.6, 2.9));
    EXPECT_EQ(images[0].p2, QPointF(u(5.1145), GetcmY(1.9) + GetcmY(0.5 + 1.714)));
    // The printed value is a level against the reference.
    const auto texts = collapse->texts();
    ASSERT_EQ(texts.size(), 1u);
    // The printed level is 2.3 - 1.2 = 1.10, measured against the reference.
    EXPECT_EQ(texts[0].text, "CPT test hole refilled at a depth of 1.10 m");
    EXPECT_EQ(texts[0].p1, at(1.7, 2.5));
    EXPECT_EQ(texts[0].points, 7);
}

TEST_F(CPTplotMarkersTest, HoleCollapseFromGroundLevel)
{
    // From ground level, -1.2 is printed as given and the line is at 2.2. This fixture sets no
    // CollapseBitmap, so no image is drawn.
    const auto log = draw([&](PageCanvas &c) { plot.DrawHoleCollapseDepth(c, -1.2, settings); });
    EXPECT_EQ(linesOf(*log), (std::vector<Line>{lineAt(1.5, 2.2, 4.6, 2.2)}));
    EXPECT_EQ(log->texts()[0].text, "CPT test hole refilled at a depth of -1.20 m");
    // No icon: the line and text only.
    EXPECT_TRUE(log->images().empty());
}

TEST_F(CPTplotMarkersTest, ZeroLevelLineAndRemarksOnDepthWithinTheWindow)
{
    referenceSeries();
    // Level 0 is 3 m below the top (+3), so it lands at y 4, as a blue dotted line of width 9.
    // Level 4 lies above the top, so nothing is drawn.
    const auto zero = draw([&](PageCanvas &c) { plot.DrawZeroLevelLine(c, 0); });
    const auto lines = zero->lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].p1, at(1.5, 4));
    EXPECT_EQ(lines[0].p2, at(CPTplot::xL + 17.5, 4));
    EXPECT_EQ(lines[0].penWidth, 9);
    EXPECT_EQ(lines[0].penStyle, Qt::DotLine);
    EXPECT_EQ(lines[0].penColor, QColor(Qt::blue));
    EXPECT_TRUE(draw([&](PageCanvas &c) { plot.DrawZeroLevelLine(c, 4); })->commands().empty());

    // Level -1 maps to y 5. The line runs to the label centre at 8.004225, and the box hangs 0.4
    // cm below the line, padded by 0.15 cm on each side. Level -22 lies past -21, so nothing is
    // drawn.
    const auto remark = draw([&](PageCanvas &c) { plot.DrawRemarkonDepth(c, "clay", -1, 5); });
    PageCanvas measure;
    const double L = GetStrLengthCM("clay", measure, 8, {});
    EXPECT_EQ(linesOf(*remark)[0], lineAt(1.5, 5, 8.004225, 5));
    const auto box = shapesOf(*remark);
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0].p1, at(8.004225 - 0.15 - L / 2, 5));
    EXPECT_EQ(box[0].p2, at(8.004225 + 0.15 + L / 2, 5.4));
    EXPECT_EQ(remark->texts()[0].p1, at(8.004225 - L / 2, 5.05));
    EXPECT_TRUE(draw([&](PageCanvas &c) { plot.DrawRemarkonDepth(c, "deep", -22, 5); })->commands().empty());
}

TEST_F(CPTplotMarkersTest, ConeSymbol)
{
    // drawCone works in raw device units, so its points are plain QPointF values and not at()
    // results. The two numbers are printed with a leading space, as " 15" and " 225".
    const auto log = draw([&](PageCanvas &c) { plot.drawCone(c, 15, 225, false, true, false); });
    EXPECT_EQ(textsOf(*log), (std::vector<QString>{" u2", QStringLiteral("           cm\u00B2"),
                                                   QStringLiteral("           cm\u00B2"), " 225", " 15"}));
    const auto texts = log->texts();
    EXPECT_EQ(texts[0].p1, QPointF(91, 2552));
    EXPECT_EQ(texts[1].p1, QPointF(91, 2601));
    EXPECT_EQ(texts[3].p1, QPointF(91, 2601));
    EXPECT_EQ(texts[4].p1, QPointF(91, 2624));
    EXPECT_EQ(texts[4].points, 5);
    const auto lines = linesOf(*log);
    // Filter marker, outline from the tip at (60, 2584), sleeve limits, leaders.
    EXPECT_EQ(lines[0], (Line{QPointF(85, 2569), QPointF(85, 2559)}));
    EXPECT_EQ(lines[2], (Line{QPointF(60, 2584), QPointF(80, 2574)}));
    EXPECT_EQ(lines[6], (Line{QPointF(80, 2594), QPointF(60, 2584)}));
    EXPECT_EQ(lines.size(), 2u + 5u + 2u + 2u + 2u);
    EXPECT_EQ(log->lines()[2].penWidth, 2);
    EXPECT_EQ(log->lines()[7].penWidth, 1);

    // Two filters share one place; A3 moves the cone down.
    PaperSizeFlags.PlotA3Bool = true;
    const auto both = draw([&](PageCanvas &c) { plot.drawCone(c, 10, 150, true, true, false); });
    EXPECT_EQ(both->textsEqual(" u1")[0].p1, QPointF(91, GetcmY(0.5 + 38.344988) - 32));
    EXPECT_EQ(both->textsEqual(" u2")[0].p1, both->textsEqual(" u1")[0].p1);
}
