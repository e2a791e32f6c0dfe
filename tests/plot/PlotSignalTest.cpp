/*
 * Checks how a curve column lays out one signal: fitting and checking its scale values, the scale
 * labels and caption above it, how samples map to points on and off the scale, how samples spread
 * over depth pages, the grid and metre lines, the soil-class bands and the depth axes. The
 * fixture's column helper builds a TPlotSignal at (2, 2) cm over the sounding in cpt. recordPage
 * and printPages print one or several pages into recording devices, and the tests read back lines,
 * rects, texts and images in page units of 0.01 cm.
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

// Column at (2, 2) cm: 200 x 200 page units.
constexpr double X = 2, Y = 2;
// X and Y in page units, at 100 units per centimetre.
constexpr int XU = 200, YU = 200;

class PlotSignalTest : public ::testing::Test
{
  protected:
    // A curve column W x H cm over the sounding's first signal of `kind`, the
    // top of page 1 at level `start`, `metresPerCm` metres per centimetre.
    std::unique_ptr<TPlotSignal> column(PageCanvas *canvas, TSignalIdent kind, int W = 4, int H = 23,
                                        double start = 0, double groundLevel = 0, double metresPerCm = 1)
    {
        auto c = std::make_unique<TPlotSignal>(cpt.getSignal(kind), canvas, X, Y, W, H, &settings, &cpt);
        c->setVerticalStartValue(start);
        c->setGroundLevel(groundLevel);
        c->setVerticalEndValue(start - H * metresPerCm);
        // The column plots from ground level only when both the start and the ground are 0; any
        // other pair plots from a reference level.
        c->PlotFromGroundLevel = start == 0 && groundLevel == 0;
        return c;
    }

    // The command logs of pages 1 .. pages of a column made by `make`.
    template <class Make> std::vector<std::unique_ptr<RecordingPaintDevice>> printPages(int pages, Make make)
    {
        return recordPages([&](PageStore &store) {
            auto c = make(&store.Canvas());
            // One column prints pages 1 to `pages` in order, with NewPage before each page after
            // the first, so each page's commands end up in their own log.
            for (int p = 1; p <= pages; ++p) {
                if (p > 1)
                    store.NewPage();
                c->print(p);
            }
        });
    }

    TScriptedMainWindow state;
    TCpt cpt;
    TSettings settings;
};

} // namespace

TEST_F(PlotSignalTest, FitGraphRoundsTheScaleToWholeTenthsPerCentimetre)
{
    struct Case {
        double start, end;
        int width;
        double fitted;
    };
    // The expected ends follow start + width x (span per cm cut down to tenths). For example, 7.3
    // over 4 cm is 1.825, cut to 1.8, giving 7.2; 1.5 over 6 is 0.25, cut to 0.2, giving 1.2. A
    // span of 0.01 over 5 is below a tenth per cm and stays as it is. -1 to 4 over 5 is 1 per cm,
    // giving 4.
    for (const Case &c : {Case{0, 7.3, 4, 7.2}, Case{0, 1.5, 6, 1.2}, Case{0, 0.01, 5, 0.01},
                          Case{0, 10, 4, 10}, Case{-1, 4, 5, 4}}) {
        // No signal, canvas or settings are given: fitting works on the stored values alone.
        TPlotSignal column(nullptr, nullptr, X, Y, c.width, 23);
        column.setHorizontalStartValue(c.start);
        column.setHorizontalEndValue(c.end);
        column.fitGraph();
        EXPECT_DOUBLE_EQ(column.getHorizontalEndValue(), c.fitted) << c.end << " on " << c.width;
    }
}

TEST_F(PlotSignalTest, SettersRefuseBadValuesAndKeepTheOldOne)
{
    TPlotSignal column(nullptr, nullptr, X, Y, 4, 23);
    EXPECT_EQ(column.getHorizontalStartValue(), 0);
    // The defaults are a horizontal range of 0 to 0.1, pen width 3, a solid pen and no depth axis.
    EXPECT_EQ(column.getHorizontalEndValue(), 0.1);
    EXPECT_EQ(column.getPenWidth(), 3);
    EXPECT_EQ(column.getPenStyle(), psSolid);
    EXPECT_FALSE(column.VerticalScale);

    // Zero or negative positions and sizes are refused, so the values passed to the constructor
    // remain.
    column.setXPosition(0);
    column.setYPosition(-1);
    column.setWidth(0);
    column.setHeigth(-2);
    EXPECT_EQ(column.getXPosition(), X);
    EXPECT_EQ(column.getYPosition(), Y);
    EXPECT_EQ(column.getWidth(), 4);
    EXPECT_EQ(column.getHeigth(), 23);

    column.setVerticalStartValue(-3);
    column.setVerticalEndValue(-3); // not below the start
    // An end equal to the start is refused, and the end keeps its default of 0.
    EXPECT_EQ(column.getVerticalEndValue(), 0);
    column.setVerticalEndValue(-26);
    EXPECT_EQ(column.getPosVerticalEndValue(), -26);

    column.setHorizontalStartValue(5);
    column.setHorizontalEndValue(5); // not above the start
    // The refused end leaves the earlier 0.1, even though 0.1 is now below the start of 5.
    EXPECT_EQ(column.getHorizontalEndValue(), 0.1);
    column.setHorizontalEndValue(20);
    EXPECT_EQ(column.getHorizontalEndValue(), 20);

    // Made with width 0 (more kinds than centimetres), the width stays 0.
    TPlotSignal narrow(nullptr, nullptr, X, Y, 0, 23);
    EXPECT_EQ(narrow.getWidth(), 0);
}

TEST_F(PlotSignalTest, ScaleLabelsFollowTheEndValue)
{
    addSamples(addQc(cpt), 0, 1, 1, [](double) { return 1.0; });
    struct Case {
        double start, end;
        int width;
        std::vector<QString> labels;
    };
    // Labels stand at each centimetre, stepping by span over width. The decimals follow the end:
    // 10 gives one decimal, 0.5 gives two and 40 gives none.
    for (const Case &c : {Case{0, 10, 4, {"0.0", "2.5", "5.0", "7.5", "10.0"}},
                          Case{0, 0.5, 5, {"0.00", "0.10", "0.20", "0.30", "0.40", "0.50"}},
                          Case{0, 40, 4, {"0", "10", "20", "30", "40"}}}) {
        const auto log = recordPage([&](PageCanvas &canvas) {
            auto col = column(&canvas, TSignalIdent::qc, c.width);
            col->setHorizontalStartValue(c.start);
            col->setHorizontalEndValue(c.end);
            col->print(1);
        });
        for (int i = 0; i <= c.width; ++i) {
            const auto found = log->textsEqual(c.labels[std::size_t(i)]);
            ASSERT_EQ(found.size(), 1u) << c.labels[std::size_t(i)].toStdString();
            // Label i stands 0.1 cm left of grid line i and 0.4 cm above the column top, in 5
            // points.
            EXPECT_EQ(found[0].p1, QPointF(XU + 100 * i - 10, YU - 40));
            EXPECT_EQ(found[0].points, 5);
            EXPECT_EQ(found[0].angle, 0);
        }
    }
}

TEST_F(PlotSignalTest, LargeScaleNumbersAreTurnedTwentyDegrees)
{
    addSamples(addQc(cpt), 0, 1, 1, [](double) { return 1.0; });
    for (double end : {12000.0, 9000.0}) {
        const auto log = recordPage([&](PageCanvas &canvas) {
            auto col = column(&canvas, TSignalIdent::qc, 4);
            col->setHorizontalEndValue(end);
            col->print(1);
        });
        const auto last = log->textsEqual(rtl::FloatToStr(end));
        ASSERT_EQ(last.size(), 1u);
        // An end of 10000 or more turns the number 20 degrees and moves its start 0.1 cm further
        // left and 0.1 cm lower than an upright label.
        if (end >= 10000) {
            EXPECT_NEAR(last[0].angle, 20, 1e-9);
            EXPECT_EQ(last[0].p1, QPointF(XU + 400 - 20, YU - 30));
        } else {
            EXPECT_EQ(last[0].angle, 0);
            EXPECT_EQ(last[0].p1, QPointF(XU + 400 - 10, YU - 40));
        }
        // The caption after the scale is upright again.
        const auto caption = log->textsEqual("Cone resistance in MPa (qc)");
        ASSERT_EQ(caption.size(), 1u);
        EXPECT_EQ(caption[0].angle, 0);
    }
}

TEST_F(PlotSignalTest, OffScaleSamplesRunAlongTheEdgeWithAMarkEveryFiftieth)
{
    // 120 samples above the end, 1 cm apart.
    addSamples(addQc(cpt), 0, 1.19, 1, [](double) { return 25.0; });
    const auto log = recordPage([&](PageCanvas &canvas) {
        auto col = column(&canvas, TSignalIdent::qc, 4);
        col->setHorizontalEndValue(20);
        col->print(1);
    });
    const auto marks = log->textsEqual("25 ->");
    // 120 samples reach a 50th and a 100th sample but no 150th, so there are two marks.
    ASSERT_EQ(marks.size(), 2u);
    // After the 50th sample (at 0.49 m) and the 100th (0.99 m): y - 0.25 cm.
    EXPECT_EQ(marks[0].p1, QPointF(XU + 400 - 190, YU + 49 - 25));
    EXPECT_EQ(marks[1].p1, QPointF(XU + 400 - 190, YU + 99 - 25));

    // One line per sample, less the two that start where the pen went back
    // to the edge after a mark (no length, nothing recorded).
    const auto curve = linesIn(*log, Qt::red);
    ASSERT_EQ(curve.size(), 118u);
    // The first sample of the page starts from the column's top-left corner.
    EXPECT_EQ(curve[0].p1, QPointF(XU, YU));
    // Every line after the first runs along the right edge, where off-scale values are clamped.
    for (std::size_t i = 1; i < curve.size(); ++i) {
        EXPECT_EQ(curve[i].p1.x(), XU + 400);
        EXPECT_EQ(curve[i].p2.x(), XU + 400);
    }
    // The 120th sample lies at 1.19 m, which is 119 units down.
    EXPECT_EQ(curve.back().p2.y(), YU + 119);
}

TEST_F(PlotSignalTest, SamplesBelowTheStartGoToTheLeftEdgeWithoutMarks)
{
    // 100 samples from 0 to 0.99 m, all below the horizontal start of 0.
    addSamples(addQc(cpt), 0, 0.99, 1, [](double) { return -1.0; });
    const auto log = recordPage([&](PageCanvas &canvas) { column(&canvas, TSignalIdent::qc)->print(1); });
    EXPECT_TRUE(textsStarting(*log, "0 ->").empty());
    EXPECT_TRUE(textsStarting(*log, "-1 ->").empty());
    // Each line ends at the left edge, and no "->" mark is written for values under the start.
    for (const DrawCommand &l : linesIn(*log, Qt::red))
        EXPECT_EQ(l.p2.x(), XU);
}

TEST_F(PlotSignalTest, OnScaleSamplesMapLinearly)
{
    TSignal &qc = addQc(cpt);
    qc.AddSignalValueGef(0, 0, 0);
    // Worked: 10 on a scale of 0 to 20 is half of the 400 units, so 200; depth 1 m at 1 m per cm
    // is 100 units down.
    qc.AddSignalValueGef(10, 1, 1);
    qc.AddSignalValueGef(20, 2, 2);
    const auto log = recordPage([&](PageCanvas &canvas) {
        auto col = column(&canvas, TSignalIdent::qc, 4);
        col->setHorizontalEndValue(20);
        col->print(1);
    });
    // The first sample moves the pen (its line to itself has no length).
    const auto curve = linesIn(*log, Qt::red);
    ASSERT_EQ(curve.size(), 2u);
    EXPECT_EQ(curve[0].p1, QPointF(XU, YU));
    EXPECT_EQ(curve[0].p2, QPointF(XU + 200, YU + 100));
    EXPECT_EQ(curve[1].p2, QPointF(XU + 400, YU + 200));
    EXPECT_EQ(curve[1].penWidth, 3);
    EXPECT_EQ(curve[1].penStyle, Qt::SolidLine);
}

TEST_F(PlotSignalTest, PagesAndCurvesFollowTheSamplePositions)
{
    // Span 23 m on every case.
    struct Case {
        const char *name;
        double from, to, stepCm;
        int pages;
        bool corrected; // depths shortened by an inclination
    };
    // Pages follow the deepest depth over 23 m per page: 50 m needs 3 pages, 29.99 m needs 2. The
    // corrected case reaches 47 x 0.97 = 45.59 m in depth, so its pages follow Depth and not
    // Length, giving 2.
    for (const Case &c :
         {Case{"1 cm to 50 m", 0, 50, 1, 3, false}, Case{"2 cm at odd cm to 30 m", 0.01, 29.99, 2, 2, false},
          Case{"0.5 cm to 30 m", 0, 30, 0.5, 2, false}, Case{"1.0 m to 23.5 m", 1.0, 23.5, 2, 2, false},
          Case{"corrected depths to 47 m", 0, 47, 2, 2, true}}) {
        TCpt sounding;
        TSignal &qc = addQc(sounding);
        addSamples(qc, c.from, c.to, c.stepCm, [](double d) { return 5 + 4 * std::sin(d); });
        // Only Depth is shortened; Length keeps the sampled value.
        if (c.corrected)
            for (TSampleList::reference s : qc.ValueList)
                s.Depth = s.Length * 0.97;
        auto make = [&](PageCanvas *canvas) {
            auto col = std::make_unique<TPlotSignal>(&qc, canvas, X, Y, 4, 23, &settings, &sounding);
            col->setVerticalEndValue(-23);
            col->setHorizontalEndValue(10);
            return col;
        };
        // The page count is asked of a column with no canvas.
        EXPECT_EQ(make(nullptr)->getPages(), c.pages) << c.name;
        const auto pages = printPages(c.pages, make);
        // Units from the top of page 1 down to the first and the deepest sample.
        const double firstUnits = qc.ValueList.front().Depth * 100;
        const double lastUnits = qc.ValueList.back().Depth * 100;
        // Plus 0.5 units, this gap is the tolerance, because a page edge may fall between two
        // samples.
        const double gap = c.stepCm; // units between samples at 1 m per cm
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const auto curve = linesIn(*pages[p], Qt::red);
            ASSERT_FALSE(curve.empty()) << c.name << " page " << p + 1;
            double top = 1e9, bottom = -1e9;
            for (const DrawCommand &l : curve)
                for (const QPointF &pt : {l.p1, l.p2}) {
                    EXPECT_GE(pt.y(), YU) << c.name << " page " << p + 1;
                    EXPECT_LE(pt.y(), YU + 2300) << c.name << " page " << p + 1;
                    EXPECT_GE(pt.x(), XU);
                    EXPECT_LE(pt.x(), XU + 400);
                    top = std::min(top, pt.y());
                    bottom = std::max(bottom, pt.y());
                }
            // Each page carries on where the last one stopped, down to the
            // deepest sample on the last page.
            const double pageTop = 2300.0 * double(p);
            // On page 1 the curve begins at the first sample. Later pages begin at their top,
            // because the curve carries on from the page before.
            EXPECT_NEAR(top - YU, std::max(firstUnits - pageTop, 0.0), gap + 0.5)
                << c.name << " page " << p + 1;
            const double expectedBottom = p + 1 == pages.size() ? lastUnits - pageTop : 2300;
            EXPECT_NEAR(bottom - YU, expectedBottom, gap + 0.5) << c.name << " page " << p + 1;
        }
    }
}

TEST_F(PlotSignalTest, PageOneStartsAtThePreDrillSampleUnlessThePreDrillIsPlotted)
{
    // 201 samples from 0 to 2 m, at 1 cm apart.
    addSamples(addQc(cpt), 0, 2, 1, [](double) { return 5.0; });
    for (bool plotPredrill : {false, true}) {
        const auto log = recordPage([&](PageCanvas &canvas) {
            auto col = column(&canvas, TSignalIdent::qc);
            col->setHorizontalEndValue(10);
            col->setPredrill(0.5);
            col->PlotPredrill = plotPredrill;
            col->print(1);
        });
        const auto curve = linesIn(*log, Qt::red);
        ASSERT_FALSE(curve.empty());
        // Without PlotPredrill the curve starts at 0.5 m, 50 units down. It draws 151 samples from
        // 0.50 to 2.00 m, which is 150 lines. With it, all 201 samples give 200 lines, since the
        // first sample's line has no length.
        EXPECT_EQ(curve.front().p1.y(), plotPredrill ? YU : YU + 50);
        EXPECT_EQ(curve.size(), plotPredrill ? 200u : 150u);
    }
}

TEST_F(PlotSignalTest, ReferenceLevelShiftsTheCurveByTheGroundOffset)
{
    // Ground level -3.4: the top of page 1 at -3, the ground 0.4 cm lower.
    addSamples(addQc(cpt), 0, 0.1, 1, [](double) { return 0.0; });
    const auto log = recordPage([&](PageCanvas &canvas) {
        // The top lies at -3 and the ground at -3.4, at 1 m per cm.
        auto col = column(&canvas, TSignalIdent::qc, 4, 23, -3, -3.4);
        col->print(1);
    });
    const auto curve = linesIn(*log, Qt::red);
    ASSERT_FALSE(curve.empty());
    // The sample at depth 0 lies at the ground, 40 units down, and its value of 0 lies on the left
    // edge.
    EXPECT_EQ(curve.front().p1, QPointF(XU, YU + 40));
}

TEST_F(PlotSignalTest, ColumnOfWidthZeroDrawsNothing)
{
    addSamples(addQc(cpt), 0, 5, 1, [](double) { return 5.0; });
    const auto log = recordPage([&](PageCanvas &canvas) {
        // A width of 0 gives no commands at all, not even from the depth axis or fitGraph.
        auto col = column(&canvas, TSignalIdent::qc, 0);
        col->VerticalScale = true;
        col->fitGraph();
        col->print(1);
    });
    EXPECT_TRUE(log->commands().empty());
}

TEST_F(PlotSignalTest, GridLinesAndFifthMetreLines)
{
    addSamples(addQc(cpt), 0, 1, 1, [](double) { return 1.0; });
    for (bool grid : {false, true}) {
        const auto log = recordPage([&](PageCanvas &canvas) {
            auto col = column(&canvas, TSignalIdent::qc, 4, 23, -3, -3.4);
            col->Grid = grid;
            col->print(1);
        });
        // Grid lines are the grey lines, checked below to be dotted with pen width 1.
        const auto dotted = linesIn(*log, ColorToQColor(clGray));
        // 4 x 4 - 1 vertical and 23 x 4 - 1 horizontal quarter lines.
        EXPECT_EQ(dotted.size(), grid ? 15u + 91u : 0u);
        for (const DrawCommand &l : dotted) {
            EXPECT_EQ(l.penStyle, Qt::DotLine);
            EXPECT_EQ(l.penWidth, 1);
        }
        // Metre lines: -3 - i divisible by 5 at i = 2, 7, 12, ... are one unit wider.
        for (const DrawCommand &l : linesIn(*log, Qt::black)) {
            if (l.p1.y() != l.p2.y() || l.p1.x() != XU || l.p2.x() != XU + 400)
                continue;
            // i counts whole centimetres below the top, so the line's level is -3 - i.
            const int i = int((l.p1.y() - YU) / 100);
            // The base width is 1, or 2 with the grid on, and one unit wider at multiples of 5 m.
            // For example, i = 2 gives level -5 and width 2 or 3.
            EXPECT_EQ(l.penWidth, (grid ? 2 : 1) + ((-3 - i) % 5 == 0 ? 1 : 0)) << i;
        }
    }
}

TEST_F(PlotSignalTest, SoilBandsInColourOrGreyWithTheNameOfALongRun)
{
    TSignal &soil = addSignal(cpt, TSignalIdent::soilfr, "Soil classification", "soil", clBlack);
    // A run of 21 samples of class 6, then 20 of class 9.
    addSamples(soil, 0, 0.20, 1, [](double) { return 6.0; });
    addSamples(soil, 0.21, 0.40, 1, [](double) { return 9.0; });
    for (TColor colour : {clBlack, clBlue}) {
        const auto log = recordPage([&](PageCanvas &canvas) {
            // A TPlotSoil column. A colour of clBlack selects grey shades for the classes, and any
            // other colour selects coloured ones.
            TPlotSoil col(&soil, &canvas, X, Y, 4, 23);
            col.setVerticalEndValue(-23);
            col.setColor(colour);
            col.print(1);
        });
        const bool grey = colour == clBlack;
        // Class 6 is grey 0x9F or yellow, and class 9 is black or clGray. The band draws one line
        // per sample.
        const auto sixes = linesIn(*log, grey ? QColor(0x9F, 0x9F, 0x9F) : QColor(Qt::yellow));
        ASSERT_EQ(sixes.size(), 21u);
        // The band runs from 0.25 to 2.25 cm inside the column, at pen width 3.
        EXPECT_EQ(sixes[0].p1, QPointF(XU + 25, YU));
        EXPECT_EQ(sixes[0].p2, QPointF(XU + 225, YU));
        EXPECT_EQ(sixes[0].penWidth, 3);
        std::size_t nines = 0;
        for (const DrawCommand &l : linesIn(*log, ColorToQColor(grey ? clBlack : clGray)))
            if (l.p1.x() == XU + 25 && l.p2.x() == XU + 225)
                ++nines;
        EXPECT_EQ(nines, 20u);
        // The name beside the 21st sample of the run; the run of 20 has none.
        const auto names = log->textsEqual("(6) sands");
        ASSERT_EQ(names.size(), 1u);
        // The name stands 2.3 cm right of the column, 20 units above the 21st sample at 0.20 m, in
        // 5 points. A run of 20 gets no name.
        EXPECT_EQ(names[0].p1, QPointF(XU + 230, YU + 20 - 20));
        EXPECT_EQ(names[0].points, 5);
        EXPECT_TRUE(log->textsEqual("(9) very stiff fine grained").empty());
        // The soil frame: two lines over the full height.
        const auto lines = log->lines();
        // The soil frame's two vertical lines sit on the band's edges and span the full 23 cm.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const DrawCommand &l) {
                                    return (l.p1.x() == XU + 25 || l.p1.x() == XU + 225) && l.p1.y() == YU &&
                                           l.p2.y() == YU + 2300;
                                }),
                  2);
    }
}

TEST_F(PlotSignalTest, SoilTableKeepsThePreviousClassOutsideItsRange)
{
    TColor colour = 0;
    QString name;
    // A class in range returns true and fills in both the colour and the name.
    EXPECT_TRUE(TPlotSoil::SoilClass(3, false, colour, name));
    EXPECT_EQ(colour, clMoneyGreen);
    EXPECT_EQ(name, "(3) clays-clay to silty clay");
    EXPECT_TRUE(TPlotSoil::SoilClass(1, true, colour, name));
    EXPECT_EQ(colour, clWhite);
    // A class outside the range returns false and leaves both outputs as the class-1 call set
    // them.
    EXPECT_FALSE(TPlotSoil::SoilClass(10, false, colour, name));
    EXPECT_FALSE(TPlotSoil::SoilClass(-1, false, colour, name));
    EXPECT_EQ(colour, clWhite);
    EXPECT_EQ(name, "(1) sensitive, fine grained");
}

TEST_F(PlotSignalTest, TemperatureCaptionFallsBackToTheShortCaptionWhenTooWide)
{
    TSignal &t = addSignal(cpt, TSignalIdent::Temperature, "Temperature", "T", clGreen);
    addSamples(t, 0, 1, 1, [](double) { return 12.0; });
    PageCanvas measure;
    measure.Font.Size = 8;
    // The width in units of the long caption at 8 points.
    const int needed = measure.TextWidth("Temperature °C");
    // Integer division gives, for a need of 250 units, a fitting width of 3 cm (300 units) and a
    // width of 2 cm that is too narrow.
    const int fits = needed / 100 + 1, tooNarrow = needed / 100;
    // At least 1 cm keeps the narrow column from having width 0, which would draw nothing at all.
    ASSERT_GE(tooNarrow, 1);
    for (int width : {fits, tooNarrow}) {
        const auto log = recordPage([&](PageCanvas &canvas) {
            auto col = column(&canvas, TSignalIdent::Temperature, width);
            col->print(1);
        });
        const QString expected = width == fits ? QStringLiteral("Temperature °C") : QStringLiteral("T");
        const auto caption = log->textsEqual(expected);
        ASSERT_EQ(caption.size(), 1u) << width;
        // The caption stands 1 cm above the top, at the left edge, in 8 points.
        EXPECT_EQ(caption[0].p1, QPointF(XU, YU - 100));
        EXPECT_EQ(caption[0].points, 8);
    }
}

TEST_F(PlotSignalTest, CaptionIsTranslatedInThePlotLanguage)
{
    addSamples(addQc(cpt), 0, 1, 1, [](double) { return 1.0; });
    const auto log = recordPage([&](PageCanvas &canvas) {
        auto col = column(&canvas, TSignalIdent::qc, 12);
        col->Language = "plotDutch";
        col->print(1);
    });
    EXPECT_TRUE(hasText(*log, "Conusweerstand in MPa (qc)"));
    // The caption's box.
    bool box = false;
    for (const DrawCommand &r : log->rects())
        box = box ||
              (r.p1 == QPointF(XU - 10, YU - 110) && r.p2 == QPointF(XU + 1200, YU - 50) && r.penWidth == 3);
    EXPECT_TRUE(box);
}

TEST_F(PlotSignalTest, DepthAxisLabelsAndCaption)
{
    addSamples(addQc(cpt), 0, 1, 1, [](double) { return 1.0; });
    const auto log = recordPage([&](PageCanvas &canvas) {
        auto col = column(&canvas, TSignalIdent::qc, 4, 23, 0, 0, 2);
        col->VerticalScale = true;
        // Page 2 is printed alone, so its start comes only from the page number and the scale.
        col->print(2);
    });
    // Page 2 at 2 m per cm starts at -46.
    const auto top = log->textsEqual("-46");
    ASSERT_EQ(top.size(), 1u);
    // Depth labels are bold, 6 points, and end 0.1 cm left of the column.
    EXPECT_NEAR(top[0].p1.x() + top[0].textWidth, XU - 10, 1); // right-aligned at X - 0.1
    EXPECT_TRUE(top[0].bold);
    EXPECT_EQ(top[0].points, 6);
    // The bottom of page 2 is -46 - 23 x 2 = -92.
    EXPECT_TRUE(hasText(*log, "-92"));
    const auto caption = log->textsEqual("<- Depth in m below ground level (G.L.)");
    ASSERT_EQ(caption.size(), 1u);
    EXPECT_NEAR(caption[0].angle, 90, 1e-9);
    // The upward caption starts 1.3 cm left of the column and 8.5 cm down. Its box spans 1.4 to
    // 0.8 cm left of the column and 2.5 to 9 cm down.
    EXPECT_EQ(caption[0].p1, QPointF(XU - 130, YU + 850));
    EXPECT_EQ(caption[0].points, 8);
    bool box = false;
    for (const DrawCommand &r : log->rects())
        box = box || (r.p1 == QPointF(XU - 140, YU + 250) && r.p2 == QPointF(XU - 80, YU + 900));
    EXPECT_TRUE(box);
}

TEST_F(PlotSignalTest, DoubleDepthAxisFromGroundLevel)
{
    addSamples(addQc(cpt), 0, 1, 1, [](double) { return 1.0; });
    cpt.GroundLevel = -1.5;
    cpt.PlotDblDepthAxes = true;
    settings.StartPlotAt = "Groundlevel";
    // The second axis is drawn in this test with both the sounding's flag and the settings' flag
    // turned on.
    settings.PlotDoubleDepthAxis = true;
    const auto log = recordPage([&](PageCanvas &canvas) {
        auto col = column(&canvas, TSignalIdent::qc);
        col->VerticalScale = true;
        col->print(1);
    });
    // Level 0 below ground is -1.50 against the reference; no caption then.
    const auto second = log->textsEqual("-1.50");
    ASSERT_EQ(second.size(), 1u);
    // The labels of the second axis end 0.8 cm left of the column.
    EXPECT_NEAR(second[0].p1.x() + second[0].textWidth, XU - 80, 1);
    EXPECT_TRUE(textsStarting(*log, "<- ").empty());
    bool axisLine = false;
    for (const DrawCommand &l : log->lines())
        axisLine = axisLine || (l.p1 == QPointF(XU - 70, YU - 150) && l.p2 == QPointF(XU - 70, YU + 2370));
    EXPECT_TRUE(axisLine);
}
