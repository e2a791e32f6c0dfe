/*
 * Checks TCPTPlot's defaults, its sheet geometry and how curve samples become page lines, notes
 * and labels, by drawing into a recording canvas and comparing the commands. feed is the common
 * driver: it resets the first-point state, places the pen at the start of the chosen scale, then
 * sends each (depth, value) sample to that scale's plot method, so the recorded lines are the
 * segments between drawn samples. Beyond-full-scale notes depend on the global OutOfRangeState
 * counter, which outlives a single plot object. Paper size comes from the global PaperSizeFlags. A
 * depth d in a window starting at 0 lands on y = 100 × (d + 1.5).
 */
#include "plot/CPTplot.h"
#include "CPTplotTestSupport.h"
#include "model/SettingsXML.h"
#include "plot/PrintLine.h"

#include <cmath>
#include <limits>

using namespace cptplot_test;

namespace
{

class CPTplotTest : public CPTplotFixture
{
};

// Selects which plot method feed calls and which scale start the pen is moved to.
enum class Scale { LeftTop, LeftBottom, RightTop };

struct Sample {
    // v is the depth in metres; value is the reading on the chosen scale.
    double v, value;
};

// One table row: setup adjusts a fresh plot, samples are fed on scale, and the recorded lines must
// equal expected in order.
struct CurveCase {
    const char *name;
    std::function<void(TCPTPlot &)> setup;
    Scale scale;
    std::vector<Sample> samples;
    std::vector<Line> expected;
};

void noSetup(TCPTPlot &) {}

void feed(TCPTPlot &plot, PageCanvas &c, Scale scale, const std::vector<Sample> &samples)
{
    // Called first so that each call of feed starts a new curve.
    plot.FirstPointsForNewPlot();
    // The top-right scale runs leftwards from the right edge, so its pen starts there; both left
    // scales start at xL.
    if (scale == Scale::RightTop)
        plot.SetCusorToRightScaleBegin(c);
    else
        plot.SetCusorToLeftScaleBegin(c);
    for (const Sample &s : samples) {
        switch (scale) {
        case Scale::LeftTop:
            plot.PlotLeftScaleTop(s.v, s.value, c);
            break;
        case Scale::LeftBottom:
            plot.PlotLeftScaleBottom(s.v, s.value, c);
            break;
        case Scale::RightTop:
            plot.PlotRightScaleTop(s.v, s.value, c);
            break;
        }
    }
}

} // namespace

TEST_F(CPTplotTest, ConstructorDefaults)
{
    EXPECT_EQ(plot.CPT, &cpt);
    EXPECT_EQ(plot.FLanguage, "plotEnglish");
    EXPECT_EQ(plot.XOffcm, 0.5);
    EXPECT_EQ(plot.YOffcm, 0.5);
    EXPECT_EQ(plot.FixedTxtSizeBottom, 6);
    EXPECT_EQ(plot.CollapseHoleStr, "CPT test hole refilled at a depth of");
    EXPECT_EQ(plot.CasingStr, "Casing tube have been used til a depth of");
    EXPECT_EQ(plot.DateStr, "Date");
    EXPECT_EQ(plot.ConeStr, "Cone no.");
    EXPECT_EQ(plot.ProjectNoStr, "Project no.");
    EXPECT_EQ(plot.TestNoStr, "CPT no.");
    EXPECT_EQ(plot.ProjectStr, "Project");
    EXPECT_EQ(plot.LocationStr, "Location");
    EXPECT_EQ(plot.FPositionStr, "Position");
    EXPECT_EQ(plot.RegulationStr, "Test according ");
    EXPECT_EQ(plot.TopScaleLeftStr, "Cone resistance in MPa (qc)");
    EXPECT_EQ(plot.TopScaleRightStr, "Friction ratio (%)");
    EXPECT_EQ(plot.BottomScaleLeftStr, "Sleeve friction (fs) in MPa");
    EXPECT_EQ(plot.InclinationScaleStr, "Inclination in (degr)");
    EXPECT_EQ(plot.RefLevelStr, "G.L.");
    EXPECT_EQ(plot.RefLevelValueStr, "--.--");
    EXPECT_EQ(plot.DepthScaleStr, "Depth in m below ground level (G.L.)");
    EXPECT_EQ(plot.FDepthScaleStr2, "Depth in m to reference level");
    EXPECT_EQ(plot.PreDrilledStr, "Predrilled");
    EXPECT_EQ(plot.QcEndStr, "qc");
    EXPECT_TRUE(plot.PreliminaryStr.isEmpty());
    EXPECT_TRUE(plot.PreDrilledValueStr.isEmpty());
    EXPECT_TRUE(plot.ZerValuePar1Str.isEmpty());
    EXPECT_TRUE(plot.ColorPlot);
    EXPECT_TRUE(plot.RightScaleTopEnabled);
    EXPECT_FALSE(plot.RightScaleBottomEnabled);
    EXPECT_TRUE(plot.LeftScaleBottomEnabled);
    EXPECT_TRUE(plot.FirstPage);
    EXPECT_EQ(plot.LeftScaleTopColor, clRed);
    EXPECT_EQ(plot.RightScaleTopColor, 0x0080FF);
    EXPECT_EQ(plot.LeftScaleBottomColor, clBlue);
    EXPECT_EQ(plot.LeftScaleTopFSValue, 20);
    EXPECT_EQ(plot.RightScaleTopFSValue, 10);
    EXPECT_EQ(plot.LeftScaleBottomFSValue, 0.5);
    EXPECT_EQ(plot.DepthStart, 0);
    EXPECT_EQ(plot.DepthEnd, 24);
    EXPECT_TRUE(plot.DepthScaleNegative);
    EXPECT_TRUE(plot.InclinationEnabled);
    EXPECT_EQ(plot.PageNumber, 1);
    EXPECT_TRUE(plot.TopScaleLeftFirtsPoint);
    EXPECT_TRUE(plot.TopScaleRightFirtsPoint);
    EXPECT_TRUE(plot.BottomScaleFirtsPoint);
    EXPECT_FALSE(plot.PlotBeginZero);
    EXPECT_FALSE(plot.DraftPlot);

    // A newly built plot starts with 11 cm of curve width; the table cases below set 17.5
    // themselves.
    TCPTPlot fresh(QStringLiteral("plotEnglish"), &cpt);
    EXPECT_EQ(fresh.LeftCurveUnitsMax, 11.0f);
}

TEST_F(CPTplotTest, TextsAreTranslatedWithThePlotLanguageExceptTheFixedOnes)
{
    // The shipped Dutch catalogue.
    TCPTPlot dutch(QStringLiteral("plotDutch"), &cpt);
    // Scale titles come from the plotDutch catalogue, while RefLevelValueStr and QcEndStr stay the
    // same in both languages.
    EXPECT_EQ(dutch.TopScaleLeftStr, "Conusweerstand in MPa (qc)");
    EXPECT_EQ(dutch.TopScaleRightStr, "Wrijvingsgetal (%)");
    EXPECT_EQ(dutch.RefLevelValueStr, "--.--");
    EXPECT_EQ(dutch.QcEndStr, "qc");
}

TEST_F(CPTplotTest, GeometryOfTheCurveArea)
{
    // A3_5 only changes the height; A3 also moves the top-right scale end from xL + 17.5 to xL +
    // 27.
    EXPECT_DOUBLE_EQ(CPTplot::xL, 1.5042249410675);
    EXPECT_EQ(TCPTPlot::PageHeight(), 24);
    EXPECT_DOUBLE_EQ(TCPTPlot::RightScaleEnd(), 19.0042249410675);
    PaperSizeFlags.PlotA3_5Bool = true;
    EXPECT_EQ(TCPTPlot::PageHeight(), 37);
    // The top-right scale keeps the A4 width on A3_5.
    EXPECT_DOUBLE_EQ(TCPTPlot::RightScaleEnd(), 19.0042249410675);
    PaperSizeFlags = {true, false};
    EXPECT_EQ(TCPTPlot::PageHeight(), 37);
    EXPECT_DOUBLE_EQ(TCPTPlot::RightScaleEnd(), 28.5042249410675);
}

TEST_F(CPTplotTest, CurvePointsOnThePage)
{
    // For A3 the paper flag and the window height must change together.
    const auto a3 = [](TCPTPlot &p) {
        PaperSizeFlags.PlotA3Bool = true;
        p.DepthEnd = 37;
    };
    // Rf full scale 10 spans 5 cm left of RightScaleEnd, so 5 lies at 17.0 cm (1700) and 12 is
    // held at the border 14.5 cm (1450). Further samples beyond full scale add no lines, and the
    // curve resumes from the border at the last such depth.
    const auto rf = [](TCPTPlot &p) {
        p.RightScaleTopFSValue = 10;
        p.RightScaleTopFSStartValue = 0;
    };
    // u from -0.2 spans 10 cm, so 0 lies 2 cm right of xL (400). -0.3 is below the start and only
    // moves the pen to the left edge, so the next line starts at x 200.
    const auto u = [](TCPTPlot &p) {
        p.LeftScaleTopFSValue = 1.0;
        p.LeftScaleTopFSStartValue = -0.2;
    };
    // First case: 10 of full scale 20 is half of 10 cm, so x = xL + 5 + 0.5 (700). At 24.01 m the
    // sample lies past the window and is not drawn, so the sample at 23 m, value 5 (x 450), joins
    // from the 24 m point.
    const CurveCase cases[] = {
        // qc 10 at 12 m: xL + 5 and row 13, the two parts of y rounded apart.
        {"qc window 0-24",
         noSetup,
         Scale::LeftTop,
         {{12, 10}, {24, 10}, {24.01, 10}, {23, 5}},
         {{{700, 1350}, {700, 2550}}, {{700, 2550}, {450, 2450}}}},
        {"qc above the window is skipped",
         noSetup,
         Scale::LeftTop,
         {{-0.01, 10}, {1, 10}, {2, 10}},
         {{{700, 250}, {700, 350}}}},
        {"Rf beyond full scale is drawn to the border once",
         rf,
         Scale::RightTop,
         {{1, 5}, {2, 12}, {3, 12}, {4, 12}, {5, 5}},
         {{{1700, 250}, {1450, 350}}, {{1450, 550}, {1700, 650}}}},
        {"Rf on A3 stops at xL + 22",
         [&](TCPTPlot &p) {
             // On A3 the Rf border is 5 cm left of xL + 27 plus offset, so 12 is held at 2400 and
             // 5 lies at 2650.
             a3(p);
             rf(p);
         },
         Scale::RightTop,
         {{1, 5}, {2, 12}, {3, 12}, {4, 5}},
         {{{2650, 250}, {2400, 350}}, {{2400, 450}, {2650, 550}}}},
        {"Rf beyond full scale from the start keeps its first point",
         rf,
         Scale::RightTop,
         {{1, 12}, {2, 12}, {3, 5}, {4, 5}},
         {{{1700, 450}, {1700, 550}}}},
        {"negative Rf runs along the right edge",
         rf,
         Scale::RightTop,
         {{1, 5}, {2, -1}},
         {{{1700, 250}, {1950, 350}}}},
        {"u below the scale start only carries the pen",
         u,
         Scale::LeftTop,
         {{1, 0}, {2, -0.3}, {3, -0.3}, {4, 0}},
         {{{200, 450}, {400, 550}}}},
        {"u starting below the scale starts at its first sample on the left edge",
         u,
         Scale::LeftTop,
         {{1, -0.3}, {2, 0}},
         {{{200, 250}, {400, 350}}}},
        {"scale from 5 with full scale 15",
         [](TCPTPlot &p) {
             // Start 5 with span 15: 5 lands on xL (200) and 20 on xL + 10 (1200).
             p.LeftScaleTopFSValue = 15;
             p.LeftScaleTopFSStartValue = 5;
         },
         Scale::LeftTop,
         {{1, 5}, {2, 20}},
         {{{200, 250}, {1200, 350}}}},
        {"Rf scale from 1 with full scale 5",
         [](TCPTPlot &p) {
             // Start 1 with span 5, measured over 5 cm from the right edge: 3.5 is 2.5 cm left of
             // 19.004 (1700), and 1 lies on the edge (1950).
             p.RightScaleTopFSValue = 5;
             p.RightScaleTopFSStartValue = 1;
         },
         Scale::RightTop,
         {{1, 3.5}, {2, 1}},
         {{{1700, 250}, {1950, 350}}}},
        {"bottom-left curve runs along the right edge",
         noSetup,
         Scale::LeftBottom,
         {{1, 0.25}, {2, 0.5}, {3, 2}},
         {{{700, 250}, {1200, 350}}, {{1200, 350}, {1950, 450}}}},
        {"zero full scale draws nothing",
         [](TCPTPlot &p) { p.LeftScaleTopFSValue = 0; },
         Scale::LeftTop,
         {{1, 5}, {2, 6}},
         {}},
        {"zero full scale of the top-right scale draws nothing",
         [](TCPTPlot &p) { p.RightScaleTopFSValue = 0; },
         Scale::RightTop,
         {{1, 5}, {2, 6}},
         {}},
        {"zero full scale of the bottom-left scale draws nothing",
         [](TCPTPlot &p) { p.LeftScaleBottomFSValue = 0; },
         Scale::LeftBottom,
         {{1, 0.1}, {2, 0.2}},
         {}},
        {"empty window draws nothing",
         [](TCPTPlot &p) { p.DepthEnd = p.DepthStart = 3; },
         Scale::LeftTop,
         {{3, 5}, {3, 6}},
         {}},
        {"a value that is no number draws nothing",
         noSetup,
         Scale::LeftTop,
         {{1, 5}, {2, std::nan("")}, {3, 5}},
         {{{450, 250}, {450, 450}}}},
    };
    for (const CurveCase &cc : cases) {
        SCOPED_TRACE(cc.name);
        // Each case gets default paper flags and a new plot object. The 17.5 cm width is set
        // before the case's own setup, so a setup can still change it.
        PaperSizeFlags = TPaperSizeFlags();
        TCPTPlot p(QStringLiteral("plotEnglish"), &cpt);
        p.LeftCurveUnitsMax = 17.5;
        cc.setup(p);
        const auto log = draw([&](PageCanvas &c) { feed(p, c, cc.scale, cc.samples); });
        EXPECT_EQ(linesOf(*log), cc.expected);
    }
}

TEST_F(CPTplotTest, CurvePensFollowTheColourSwitch)
{
    const auto log = draw([&](PageCanvas &c) {
        // Five two-sample curves give one line each: qc, fs and Rf in colour, then qc and Rf with
        // ColorPlot off.
        feed(plot, c, Scale::LeftTop, {{1, 5}, {2, 5}});
        feed(plot, c, Scale::LeftBottom, {{1, 0.1}, {2, 0.1}});
        plot.RightScaleTopFSValue = 10;
        feed(plot, c, Scale::RightTop, {{1, 5}, {2, 5}});
        plot.ColorPlot = false;
        feed(plot, c, Scale::LeftTop, {{1, 5}, {2, 5}});
        feed(plot, c, Scale::RightTop, {{1, 5}, {2, 5}});
    });
    const auto lines = log->lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].penColor, QColor(Qt::red));
    EXPECT_EQ(lines[0].penWidth, 2);
    EXPECT_EQ(lines[0].penStyle, Qt::SolidLine);
    EXPECT_EQ(lines[1].penColor, QColor(Qt::blue));
    EXPECT_EQ(lines[1].penStyle, Qt::DotLine);
    EXPECT_EQ(lines[2].penColor, QColor(255, 128, 0));
    EXPECT_EQ(lines[2].penWidth, 3);
    EXPECT_EQ(lines[3].penColor, QColor(Qt::black));
    EXPECT_EQ(lines[4].penColor, QColor(Qt::black));
    EXPECT_EQ(lines[4].penWidth, 3);
}

TEST_F(CPTplotTest, FiftySamplesBeyondFullScaleEarnOneNote)
{
    // 17.5 cm hold 35 MPa at full scale 20: a scale of 10 puts 31.24 beyond.
    plot.LeftScaleTopFSValue = 10;
    // Fifty samples at 31.24, all beyond full scale: the fiftieth triggers a single note with the
    // value at one decimal followed by an arrow.
    const auto log = draw([&](PageCanvas &c) {
        std::vector<Sample> samples;
        for (int i = 1; i <= 50; ++i)
            samples.push_back({1 + 0.1 * i, 31.24});
        feed(plot, c, Scale::LeftTop, samples);
    });
    const auto texts = log->texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "31.2 ->");
    EXPECT_EQ(texts[0].p1.x(), 1800);
    // Row of the fiftieth sample (v = 6) less 0.25 cm, plus the offset.
    EXPECT_EQ(texts[0].p1.y(), 675 + 50);
    EXPECT_EQ(texts[0].points, 9);
    EXPECT_FALSE(texts[0].bold);
    EXPECT_EQ(texts[0].textColor, QColor(Qt::black));
    // Every line is held at the right edge, 1950, which is xL + 17.5 plus the offset.
    for (const Line &l : linesOf(*log)) {
        EXPECT_EQ(l.from.x(), 1950);
        EXPECT_EQ(l.to.x(), 1950);
    }
    // Writing the note sets the shared counter back to zero.
    EXPECT_EQ(OutOfRangeState.out_of_range, 0);
}

TEST_F(CPTplotTest, OneSampleInRangeRestartsTheCount)
{
    plot.LeftScaleTopFSValue = 10;
    const auto log = draw([&](PageCanvas &c) {
        std::vector<Sample> samples;
        for (int i = 1; i <= 50; ++i)
            samples.push_back({1 + 0.1 * i, i == 25 ? 10.0 : 31.24});
        feed(plot, c, Scale::LeftTop, samples);
    });
    EXPECT_TRUE(log->texts().empty());
    EXPECT_EQ(OutOfRangeState.out_of_range, 25);
}

TEST_F(CPTplotTest, TheCountRunsOnOverSheetsAndRuns)
{
    // Every sample lies at 5 m and reads 40, beyond the 35 that 17.5 cm hold at full scale 20.
    auto beyond = [&](TCPTPlot &p, int count) {
        return draw([&](PageCanvas &c) {
            std::vector<Sample> samples(std::size_t(count), Sample{5, 40});
            feed(p, c, Scale::LeftTop, samples);
        });
    };
    EXPECT_TRUE(beyond(plot, 30)->texts().empty());
    // A new sheet object of a later run.
    TCPTPlot next(QStringLiteral("plotEnglish"), &cpt);
    next.LeftCurveUnitsMax = 17.5;
    // 30 samples on the first plot plus 20 on this one reach 50, so the count is kept outside the
    // plot object.
    const auto log = beyond(next, 20);
    EXPECT_EQ(textsOf(*log), std::vector<QString>{"40 ->"});
    // Samples outside the window do not count.
    ResetOutOfRange();
    const auto outside = draw([&](PageCanvas &c) {
        // At 30 m these samples lie below the 24 m window.
        feed(next, c, Scale::LeftTop, std::vector<Sample>(60, Sample{30, 40}));
    });
    EXPECT_TRUE(outside->texts().empty());
    EXPECT_EQ(OutOfRangeState.out_of_range, 0);
}

TEST_F(CPTplotTest, DashedBottomCurveCollectsClampedPoints)
{
    const auto log = draw([&](PageCanvas &c) {
        // PlotLeftScaleBottomDotted adds points to dashes, and dashes.Print draws them as lines
        // afterwards.
        TDotLine dashes(c, clBlue, 2);
        plot.FirstPointsForNewPlot();
        plot.ColorPlot = false;
        // -0.1 is held to xL and 2 to the right edge; the sample at 30 m lies outside the window
        // and adds no point, which leaves 3 points.
        for (const Sample &s : std::vector<Sample>{{1, -0.1}, {2, 0.25}, {3, 2}, {30, 0.25}})
            plot.PlotLeftScaleBottomDotted(s.v, s.value, c, dashes);
        EXPECT_EQ(dashes.PointCount(), 3);
        EXPECT_FALSE(plot.BottomScaleFirtsPoint);
        // With ColorPlot off, the canvas pen is left black after plotting.
        EXPECT_EQ(c.Pen.Color, clBlack);
        dashes.Print();
    });
    // Held to xL and to the right edge: the dashes run from (200, 250) via
    // (700, 350) to (1950, 450).
    const auto lines = linesOf(*log);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().from, QPointF(200, 250));
    EXPECT_EQ(lines.back().to.x(), 1950);
}

TEST_F(CPTplotTest, DashedBottomCurveCountsFromTheScaleStart)
{
    plot.LeftScaleBottomFSValue = 0.5;
    plot.LeftScaleBottomFSStartValue = 0.1;
    const auto log = draw([&](PageCanvas &c) {
        TDotLine dashes(c, clBlue, 2);
        plot.FirstPointsForNewPlot();
        plot.PlotLeftScaleBottomDotted(1, 0.35, c, dashes);
        plot.PlotLeftScaleBottomDotted(2, 0.1, c, dashes);
        dashes.Print();
    });
    // 0.35 lies half the full scale past the start, xL + 5; the start value itself on xL.
    const auto lines = linesOf(*log);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().from, QPointF(700, 250));
    EXPECT_EQ(lines.back().to, QPointF(200, 350));
}

TEST_F(CPTplotTest, SoilColumnColoursAndRunLabels)
{
    TSettings settings;
    plot.ColorPlot = false; // the strokes keep their colours
    const auto log = draw([&](PageCanvas &c) {
        plot.FirstPointsForNewPlot();
        plot.PlotRightScaleBottom(1, 4.5, c, 0, 1, settings);
        plot.PlotRightScaleBottom(1.1, 4.5, c, 0, 2, settings);
        plot.PlotRightScaleBottom(1.2, 5.5, c, 0, 1, settings);
        // The run of 20 samples of value 3 in column 1 earns the single run label "(3) …". The 19
        // samples in column 2 get strokes but no label.
        for (int i = 1; i <= 20; ++i)
            plot.PlotRightScaleBottom(2 + 0.1 * i, 3, c, 1, i, settings);
        for (int i = 1; i <= 19; ++i)
            plot.PlotRightScaleBottom(5 + 0.1 * i, 7, c, 2, i, settings);
        // Below the soil sheet's 24 rows: nothing.
        plot.PlotRightScaleBottom(24.5, 7, c, 2, 20, settings);
    });
    const auto lines = log->lines();
    ASSERT_EQ(lines.size(), 2u + 20u + 19u);
    // Class 4 (4.5 to even) and class 6 (5.5 to even).
    EXPECT_EQ(lines[0].penColor, ColorToQColor(0x57AE00));
    EXPECT_EQ(lines[1].penColor, ColorToQColor(clYellow));
    EXPECT_EQ(lines[0].penWidth, 2);
    // A stroke from c - 0.25 to c + 1.66 at the row, offsets added.
    EXPECT_EQ(lines[0].p1, QPointF(325, 260));
    EXPECT_EQ(lines[0].p2, QPointF(516, 260));
    // Column 1 strokes start 5 cm further right than column 0 strokes.
    EXPECT_EQ(lines[2].p1.x(), 825);
    EXPECT_EQ(lines[2].penColor, ColorToQColor(clMoneyGreen));
    const auto texts = log->texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "(3) clays-clay to silty clay");
    EXPECT_EQ(texts[0].points, 4);
    EXPECT_EQ(texts[0].p1, QPointF(960, 535));
}

TEST_F(CPTplotTest, InclinationAtWholeMetres)
{
    const auto log = draw([&](PageCanvas &c) {
        // Only the calls at 400 and 2400 write a value, with one decimal and 100 units lower; the
        // calls at 350, 0 and 2500 write nothing.
        plot.PlotInclinationValue(400, 1.25, c);
        plot.PlotInclinationValue(350, 2.0, c);
        plot.PlotInclinationValue(0, 2.0, c);
        // The column counts 27 rows for the 24 metres of an A4 page.
        plot.PlotInclinationValue(2400, 0.04, c);
        plot.PlotInclinationValue(2500, 0.04, c);
    });
    const auto texts = log->texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "1.3");
    EXPECT_EQ(texts[0].p1, QPointF(GetcmX(12.4 * CPTplot::Old_gridcnst1_inverse + 0.5), 500));
    EXPECT_EQ(texts[0].points, 9);
    EXPECT_EQ(texts[1].text, "0.0");
    EXPECT_EQ(texts[1].p1.y(), 2500);
}

TEST_F(CPTplotTest, PenPlacementBeforeACurve)
{
    PageStore store;
    store.BeginDoc();
    PageCanvas &c = store.Canvas();
    plot.SetCusorToLeftScaleBegin(c);
    // The left scale starts at xL plus the offset, on the top row of the window.
    EXPECT_EQ(c.PenPos(), QPoint(200, 150));
    plot.RightScaleTopFSStartValue = -1;
    plot.GroundLevel = 0.5;
    plot.PreDrill = 1.5;
    plot.SetCusorToRightScaleBegin(c);
    // x = 19.0042 - 1 / 2, y = 1 + 2 / 24 x 24 + 1.
    EXPECT_EQ(c.PenPos(), QPoint(1900, 450));
    // With a zero full scale the pen is left at (1900, 450).
    plot.RightScaleTopFSValue = 0;
    plot.SetCusorToRightScaleBegin(c);
    EXPECT_EQ(c.PenPos(), QPoint(1900, 450));
    store.EndDoc();
}
