/*
 * Tests TPPDPlot, the dissipation sheet's drawing class, one part at a time on a landscape A4
 * page. Each case builds a fresh plot, sets its scale bounds or colour flag, calls one drawing
 * method, and then compares the recorded lines, texts and images with fixed page coordinates. The
 * coordinates fit a time axis with 401 units per decade. On that axis 1000 s lands at 1525 and
 * 10000 s at 1926. The pressure axis bottom sits at 1532.
 */
#include "plot/DispPlot.h"
#include "PlotTestCommon.h"
#include "model/SettingsXML.h"
#include "platform/PageStore.h"
#include "plot/MyCanvasRout.h"
#include "plot/PrintLine.h"
#include "support/RecordingPaintDevice.h"
#include "support/ScriptedMainWindow.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// One landscape A4 page drawn by the function; its command log.
std::unique_ptr<RecordingPaintDevice> sheet(const std::function<void(PageCanvas &)> &draw)
{
    // Unlike the dissipation fixture, nothing is rendered to PNG here. Only page 0's command log
    // is kept.
    PageStore store;
    store.SetOrientation(poLandscape);
    store.BeginDoc();
    draw(store.Canvas());
    store.EndDoc();
    return RecordingPaintDevice::record(store, 0);
}

using plot_test::Line;
using plot_test::linesOf;
using plot_test::textsOf;

bool hasText(const RecordingPaintDevice &log, const QString &text)
{
    return !log.textsEqual(text).empty();
}

class DispPlotTest : public ::testing::Test
{
  protected:
    TScriptedMainWindow state;
    // Default settings, passed to DrawPPDPlotLayout. The draft test switches on DraftPlot.
    TSettings settings;
};

} // namespace

TEST_F(DispPlotTest, DefaultsOfANewSheet)
{
    TPPDPlot plot;
    EXPECT_EQ(plot.XOffcm, 1.235);
    EXPECT_EQ(plot.YOffcm, 0.72);
    EXPECT_EQ(plot.LeftScaleMin, 700);
    EXPECT_EQ(plot.LeftScaleMax, 900);
    EXPECT_EQ(plot.RightScaleMin, 0);
    EXPECT_EQ(plot.RightScaleMax, 0);
    EXPECT_FALSE(plot.ColorPlot);
    EXPECT_EQ(plot.LeftScaleColor, clGreen);
    EXPECT_EQ(plot.RegulationStr, "Test according ISO 22476-1");
    EXPECT_EQ(plot.PPDNoStr, "RESULTS DISSIPATION TEST NO :");
    EXPECT_EQ(plot.UStartValueStr, "+0.022 MPa");
}

TEST_F(DispPlotTest, VerticalScaleFitsTheRange)
{
    struct Case {
        double max, min, axisMin, axisMax;
    };
    // Each case gives max then min in MPa, and the expected axis bounds in kPa. Even equal or
    // nearly equal inputs (0.05/0.05, 0.31/0.3) get a span of 200 kPa.
    for (const Case &c : {Case{0.085, 0.012, 0, 200}, Case{0.2, -0.1, -100, 300}, Case{2.5, 0.5, 400, 4600},
                          Case{0.35, 0.06, 0, 400}, Case{0.31, 0.3, 300, 500}, Case{0.05, 0.05, 50, 250},
                          Case{1.6, 0.1, 0, 2000}}) {
        TPPDPlot plot;
        plot.SetVertScale(c.max, c.min);
        EXPECT_EQ(plot.LeftScaleMin, c.axisMin) << c.max << " " << c.min;
        EXPECT_EQ(plot.LeftScaleMax, c.axisMax) << c.max << " " << c.min;
    }
}

TEST_F(DispPlotTest, CurvePointsMapTimeAndPressure)
{
    const auto log = sheet([](PageCanvas &c) {
        TPPDPlot plot;
        plot.LeftScaleMin = 0;
        plot.LeftScaleMax = 200;
        plot.SetCusorToFirstPoint(0.000001, 0.1, c, true); // left of the axis: held at its edge
        plot.PlotCurvePoint(0, 0.3, c);                    // time 0 draws nothing
        plot.PlotCurvePoint(1000, 0.1, c);
        plot.PlotCurvePoint(1000, 0.25, c); // above the axis maximum: nothing, the pen stays
        plot.PlotCurvePoint(10000, 0.05, c);
        plot.PlotCurvePoint(1e9, 0.05, c); // past the last decade: held at the right edge
    });
    // Time 1000 s is at x 1525 and 10000 s at 1926, so a decade is 401 units. The left edge 322 is
    // three decades below 1000 s, and the right edge 2728 two decades above 10000 s. On the 0 to
    // 200 kPa axis, 0.1 MPa is at y 868 and 0.05 MPa at 1200, half as far above the 1532 bottom.
    EXPECT_EQ(linesOf(*log),
              (std::vector<Line>{
                  {{322, 868}, {1525, 868}}, {{1525, 868}, {1926, 1200}}, {{1926, 1200}, {2728, 1200}}}));
    for (const DrawCommand &c : log->lines()) {
        EXPECT_EQ(c.penWidth, 3);
        EXPECT_EQ(c.penColor, QColor(Qt::black));
    }
}

TEST_F(DispPlotTest, ConeResistanceCurveInColourAndDashed)
{
    const auto coloured = sheet([](PageCanvas &c) {
        TPPDPlot plot;
        plot.ColorPlot = true;
        plot.RightScaleMax = 20;
        // Not colour-checked here: with time 0 neither this call nor the next adds a point, so
        // exactly one line is expected.
        plot.SetCusorToFirstPoint(0, 10, c, false); // time 0: nothing
        plot.PlotQcPoint(0, 25, c);                 // time 0: to the left edge without the range test
        plot.PlotQcPoint(1000, 10, c);
    });
    const auto lines = coloured->lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].p1.x(), 322);
    EXPECT_LT(lines[0].p1.y(), GetcmY(DispPlot::GraphTop + 0.72)); // above the axis
    EXPECT_EQ(lines[0].p2, QPointF(1525, 868));
    EXPECT_EQ(lines[0].penColor, QColor(Qt::blue));
    EXPECT_EQ(lines[0].penWidth, 2);

    const auto dashed = sheet([](PageCanvas &c) {
        TPPDPlot plot;
        plot.RightScaleMax = 20;
        TDotLine line(c, clBlack, 2);
        // With a TDotLine the points are collected, not drawn. The time-0 call only moves the
        // canvas pen, which is why the count is 2.
        plot.PlotQcPoint(0, 10, c, line); // moves the canvas pen only
        plot.PlotQcPoint(1000, 10, c, line);
        plot.PlotQcPoint(1000, 30, c, line); // off the axis: not added
        plot.PlotQcPoint(2000, 10, c, line);
        EXPECT_EQ(line.PointCount(), 2);
        line.Print();
    });
    // 121 units in dashes of 10 with gaps of 10.
    EXPECT_EQ(linesOf(*dashed), (std::vector<Line>{{{1525, 868}, {1535, 868}},
                                                   {{1545, 868}, {1555, 868}},
                                                   {{1565, 868}, {1575, 868}},
                                                   {{1585, 868}, {1595, 868}},
                                                   {{1605, 868}, {1615, 868}},
                                                   {{1625, 868}, {1635, 868}},
                                                   {{1645, 868}, {1646, 868}}}));
    for (const DrawCommand &c : dashed->lines()) {
        EXPECT_EQ(c.penColor, QColor(Qt::black));
        EXPECT_EQ(c.penWidth, 2);
    }
}

TEST_F(DispPlotTest, TimeLineStandsOnTheAxisBottom)
{
    const auto log = sheet([](PageCanvas &c) {
        TPPDPlot plot;
        plot.ColorPlot = true;
        plot.LeftScaleMin = 0;
        plot.LeftScaleMax = 400;
        plot.PlotTLine(123.5, 0.2, "T50 = 123.5 sec", c);
    });
    const auto lines = log->lines();
    ASSERT_EQ(lines.size(), 1u);
    // 0.2 MPa on a 0 to 400 kPa axis is halfway up (868). The pen stays black even though
    // ColorPlot is on.
    EXPECT_EQ(lines[0].p1, QPointF(1161, 1532));
    EXPECT_EQ(lines[0].p2, QPointF(1161, 868));
    EXPECT_EQ(lines[0].penColor, QColor(Qt::black));
    EXPECT_EQ(lines[0].penWidth, 2);
    const auto label = log->textsEqual("T50 = 123.5 sec");
    ASSERT_EQ(label.size(), 1u);
    // The 8-point label is placed 20 units right of and 20 units above the line's top end.
    EXPECT_NEAR(label[0].p1.x(), 1181, 1e-6);
    EXPECT_NEAR(label[0].p1.y(), 848, 1e-6);
    EXPECT_EQ(label[0].points, 8);
}

TEST_F(DispPlotTest, LogoKeepsItsProportions)
{
    struct Case {
        QSize size;
        QPointF topLeft, bottomRight;
    };
    // The logo is scaled into a 645 × 250 box centred at (456.5, 1799), keeping its proportions. A
    // 200 × 100 image is limited by height (about 501 × 250). A 645 × 100 image keeps its size. A
    // 100 × 200 image becomes 125 × 250.
    for (const Case &c :
         {Case{QSize(200, 100), {206, 1674}, {707, 1924}}, Case{QSize(645, 100), {134, 1749}, {779, 1849}},
          Case{QSize(100, 200), {394, 1674}, {519, 1924}}}) {
        QImage logo(c.size, QImage::Format_RGB32);
        logo.fill(Qt::red);
        const auto log = sheet([&](PageCanvas &canvas) {
            TPPDPlot plot;
            plot.LogoBitmap = &logo;
            plot.DrawLogoBitmap(canvas);
        });
        const auto images = log->images();
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0].p1, c.topLeft) << c.size.width();
        EXPECT_EQ(images[0].p2, c.bottomRight) << c.size.width();
    }
    // A plot without a logo bitmap draws nothing at all.
    const auto none = sheet([](PageCanvas &canvas) { TPPDPlot().DrawLogoBitmap(canvas); });
    EXPECT_TRUE(none->commands().empty());
}

TEST_F(DispPlotTest, LayoutDrawsFormScalesAndGrid)
{
    const auto log = sheet([this](PageCanvas &c) {
        TPPDPlot plot;
        plot.LeftScaleMin = 0;
        plot.LeftScaleMax = 200;
        plot.RightScaleMin = 0;
        plot.RightScaleMax = 20;
        plot.DrawPPDPlotLayout(c, settings);
    });
    const auto texts = textsOf(*log);
    for (const char *label : {"0",
                              "50",
                              "100",
                              "150",
                              "200",
                              "10",
                              "1000",
                              "100000",
                              "5",
                              "Time in Seconds",
                              "Date",
                              "Project no.",
                              "CPT no.",
                              "Test depth",
                              "Water level",
                              "Project",
                              "Location",
                              "Ubegin",
                              "Uo",
                              "+0.022 MPa",
                              "RESULTS DISSIPATION TEST NO :"})
        EXPECT_TRUE(hasText(*log, label)) << label;
    EXPECT_FALSE(hasText(*log, "Preliminary"));

    // Left labels right-aligned at x 1.852470, vertically centred on their grid line.
    const auto label150 = log->textsEqual("150");
    ASSERT_EQ(label150.size(), 1u);
    EXPECT_NEAR(label150[0].p1.x() + label150[0].textWidth, 309, 1.0);
    const auto bottom = log->textsEqual("10");
    ASSERT_FALSE(bottom.empty());
    // 723 is one decade (401) right of the 322 left edge, so the 10 s label is centred on its
    // tick.
    EXPECT_NEAR(bottom[0].p1.x() + bottom[0].textWidth / 2, 723, 1.0);
    EXPECT_NEAR(bottom[0].p1.y(), 1547, 1e-6);

    // Both axis titles read upwards and share one height.
    const auto left = log->textsEqual("Pore Pressure (u) [kPa]");
    const auto right = log->textsEqual("Cone Resistance (qc) [MPa]");
    ASSERT_EQ(left.size(), 1u);
    ASSERT_EQ(right.size(), 1u);
    EXPECT_NEAR(left[0].angle, 90, 1e-9);
    EXPECT_NEAR(right[0].angle, 90, 1e-9);
    EXPECT_EQ(left[0].p1.y(), right[0].p1.y());
    const int titleWidth = qRound(left[0].textWidth);
    EXPECT_EQ(left[0].p1.y(), GetcmY((titleWidth / 100.0 / 2 + 5.844996) * 1.36211 + 0.72));

    // The grid runs from the axis maximum to one step below the minimum.
    int gridLines = 0;
    bool lastGridLine = false;
    for (const DrawCommand &c : log->lines()) {
        if (c.p1.x() == 322 && c.p2.x() == 2728 && c.p1.y() == c.p2.y()) {
            ++gridLines;
            if (c.p1.y() == 1598) {
                lastGridLine = true;
                EXPECT_EQ(c.penWidth, 1);
            }
            if (c.p1.y() == 868) {
                EXPECT_EQ(c.penWidth, 3);
            }
        }
    }
    EXPECT_EQ(gridLines, 22);
    EXPECT_TRUE(lastGridLine);

    // Black and white: the cone-resistance sample line is dashed.
    bool dashedSample = false;
    // ColorPlot is off by default, so the legend sample for cone resistance is drawn dashed,
    // black, width 5.
    for (const DrawCommand &c : log->lines())
        if (c.p1 == QPointF(GetcmX(27.037884 + 1.235), GetcmY(4.7 + 0.72)))
            dashedSample = c.penStyle == Qt::DashLine && c.penColor == QColor(Qt::black) && c.penWidth == 5;
    EXPECT_TRUE(dashedSample);
}

TEST_F(DispPlotTest, DraftSheetShowsTheWatermark)
{
    settings.DraftPlot = true;
    const auto log = sheet([this](PageCanvas &c) {
        TPPDPlot plot;
        // With PlotQc off, the right-hand axis title is left out.
        plot.PlotQc = false;
        plot.DrawPPDPlotLayout(c, settings);
    });
    const auto mark = log->textsEqual("Preliminary");
    ASSERT_EQ(mark.size(), 1u);
    EXPECT_NEAR(mark[0].angle, 27.5, 1e-9);
    EXPECT_EQ(mark[0].points, 89);
    EXPECT_TRUE(mark[0].bold);
    EXPECT_EQ(mark[0].textColor, QColor(192, 192, 192));
    EXPECT_FALSE(hasText(*log, "Cone Resistance (qc) [MPa]"));
}

TEST_F(DispPlotTest, ScaleValuesFromBottomToTopInTheirColours)
{
    const auto log = sheet([](PageCanvas &c) {
        TPPDPlot plot;
        plot.ColorPlot = true;
        plot.LeftScaleMin = 700;
        plot.LeftScaleMax = 900;
        plot.RightScaleMin = 0;
        plot.RightScaleMax = 20;
        plot.DrawLeftScale(c);
        plot.DrawRightScale(c);
    });
    // In colour the pressure labels are dark green and the cone-resistance labels blue. Left and
    // right scales are written from bottom to top, five labels each.
    EXPECT_EQ(textsOf(*log),
              (std::vector<QString>{"700", "750", "800", "850", "900", "0", "5", "10", "15", "20"}));
    const std::vector<DrawCommand> texts = log->texts();
    ASSERT_EQ(texts.size(), 10u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(texts[i].textColor, QColor(Qt::darkGreen)) << i;
        EXPECT_EQ(texts[i + 5].textColor, QColor(Qt::blue)) << i;
        // The i-th label of each scale sits on the same grid height. Each later label is higher on
        // the page, that is, has a smaller y.
        EXPECT_EQ(texts[i].p1.y(), texts[i + 5].p1.y()) << i;
        if (i > 0) {
            EXPECT_LT(texts[i].p1.y(), texts[i - 1].p1.y()) << i;
        }
    }
    EXPECT_LT(texts[0].p1.x(), texts[5].p1.x());
}
