// Legends of the standard sheet and the form of the soil sheet, read from the
// command log of a recorded page (offsets 0.5).
#include "CPTplotTestSupport.h"

#include "model/ConstValues.h"
#include "model/SettingsXML.h"

using namespace cptplot_test;

namespace
{

class CPTplotLegendsTest : public CPTplotFixture
{
  protected:
    TSettings settings;
};

} // namespace

// With the default settings the qc formula and both cone factors are printed, inside exactly one
// framing rectangle of pen width 3 that is 3 cm wide and 2 cm tall. The last text line sits 0.2 cm
// in from the box's left edge and 1.2 cm below its top edge (21.7 + 1.2 = 22.9).
TEST_F(CPTplotLegendsTest, ShearStrengthFormulaWithTheConeFactors)
{
    const auto log = draw([&](PageCanvas &c) { plot.DrawLegendaSu(false, c, settings); });
    EXPECT_EQ(textsOf(*log), (std::vector<QString>{QStringLiteral("Su = (qc-\u03C3v_z)/Nk"), "Nk(min) = 12.0",
                                                   "Nk(max) = 20.0"}));
    const auto rects = shapesOf(*log);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].p1, at(15.504225, 21.7));
    EXPECT_EQ(rects[0].p2, at(18.504225, 23.7));
    EXPECT_EQ(rects[0].penWidth, 3);
    EXPECT_EQ(findText(*log, "Nk(max) = 20.0")->p1, at(15.704225, 22.9));
    EXPECT_EQ(findText(*log, "Nk(max) = 20.0")->points, 8);

    // From corrected cone resistance; the constants as they stand now.
    state.ConstValues->f_SuNkmin = 14.25;
    // Passing true puts qt in place of qc in the formula. The factor is printed with one decimal,
    // so 14.25 must come out as "14.3".
    const auto qt = draw([&](PageCanvas &c) { plot.DrawLegendaSu(true, c, settings); });
    EXPECT_TRUE(findText(*qt, QStringLiteral("Su = (qt-\u03C3v_z)/Nk")));
    EXPECT_TRUE(findText(*qt, "Nk(min) = 14.3"));
}

// Each paper size fixes one left edge shared by both legends, and the relative density box always
// has a y 1.5 cm less than the shear strength box (21.7 against 20.2). A4 and letter give the same
// place. A3 shifts both boxes by 9 cm in x and 12 cm in y, while ps_a3_5 keeps the A4 x and takes
// the A3 y.
TEST_F(CPTplotLegendsTest, LegendBoxesByPaper)
{
    struct Case {
        TPlotSize size;
        QPointF su, dr;
    };
    const Case cases[] = {
        {ps_a4, at(15.504225, 21.7), at(15.504225, 20.2)},
        {ps_letter, at(15.504225, 21.7), at(15.504225, 20.2)},
        {ps_a3, at(24.504225, 33.7), at(24.504225, 32.2)},
        {ps_a3_5, at(15.504225, 33.7), at(15.504225, 32.2)},
    };
    for (const Case &c : cases) {
        // The enum value is traced so that a failure inside the loop names its paper size.
        SCOPED_TRACE(int(c.size));
        settings.PlotSize = c.size;
        EXPECT_EQ(
            draw([&](PageCanvas &canvas) { plot.DrawLegendaSu(false, canvas, settings); })->rects()[0].p1,
            c.su);
        EXPECT_EQ(draw([&](PageCanvas &canvas) { plot.DrawLegendaDr(canvas, settings); })->rects()[0].p1,
                  c.dr);
    }
}

TEST_F(CPTplotLegendsTest, RelativeDensityFormulaAndConstants)
{
    const auto log = draw([&](PageCanvas &c) { plot.DrawLegendaDr(c, settings); });
    EXPECT_EQ(textsOf(*log),
              (std::vector<QString>{QStringLiteral("Dr = (1/C2)*LN(qc/(C0*\u03C3v_z'^C1))"),
                                    "Consolidated:", "C0 = 157.00", "C1 = 0.55", "C2 = 2.41",
                                    "Over consolidated:", "C0 = 181.00", "C1 = 0.55", "C2 = 2.61"}));
    const auto texts = log->texts();
    // Index 0 is the formula and is skipped. Every later line is at x 15.604225 with a 0.3 cm
    // pitch, starting 0.5 cm past y 20.2. For example, i = 8 gives 20.2 + 0.5 + 2.1 = 22.8.
    for (std::size_t i = 1; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(texts[i].p1, at(15.604225, 20.2 + 0.5 + 0.3 * double(i - 1)));
        EXPECT_EQ(texts[i].points, 5);
    }
    // The density box has the same 3 cm width as the shear box and is 3 cm tall (20.2 to 23.2).
    EXPECT_EQ(shapesOf(*log)[0].p2, at(18.504225, 23.2));
}

// Draws on a live canvas between BeginDoc and EndDoc, instead of through draw(), so the font state
// left on the canvas after each legend can be read directly.
TEST_F(CPTplotLegendsTest, LegendsLeaveTheCharacterSetAsTheyFoundIt)
{
    PageStore store;
    store.BeginDoc();
    PageCanvas &c = store.Canvas();
    plot.DrawLegendaSu(false, c, settings);
    EXPECT_EQ(c.Font.Charset, PageCanvas::DEFAULT_CHARSET);
    plot.DrawLegendaDr(c, settings);
    EXPECT_EQ(c.Font.Charset, PageCanvas::DEFAULT_CHARSET);
    EXPECT_EQ(c.Font.Name, "Arial");
    store.EndDoc();
}

TEST_F(CPTplotLegendsTest, SoilClassesInTheirColoursOrBlack)
{
    // The same legend is drawn twice: first with the fixture's default ColorPlot, then with
    // ColorPlot turned off.
    const auto colour = draw([&](PageCanvas &c) { plot.DrawLegenda(c, settings); });
    plot.ColorPlot = false;
    const auto black = draw([&](PageCanvas &c) { plot.DrawLegenda(c, settings); });

    // The soil-class labels are the only texts that are kept here, picked out by their leading
    // '('.
    const auto classTexts = [](const RecordingPaintDevice &log) {
        std::vector<DrawCommand> out;
        for (const DrawCommand &t : log.texts())
            if (t.text.startsWith('('))
                out.push_back(t);
        return out;
    };
    const auto inColour = classTexts(*colour);
    const auto inBlack = classTexts(*black);
    ASSERT_EQ(inColour.size(), 10u);
    ASSERT_EQ(inBlack.size(), 10u);
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(inBlack[k].text, CPTplot::SoilClasses[k].Label);
        // The labels stack at a 0.3 cm pitch from y 21.1, so the last class, k = 9, lands at 21.1
        // + 2.7 = 23.8.
        EXPECT_EQ(inBlack[k].p1, at(14.404225, 21.1 + 0.3 * k));
        EXPECT_EQ(inBlack[k].points, 5);
        EXPECT_TRUE(inBlack[k].bold);
        EXPECT_EQ(inBlack[k].textColor, QColor(Qt::black));
        // Class 0 is named in black although its strokes are white.
        EXPECT_EQ(inColour[k].textColor,
                  k == 0 ? QColor(Qt::black) : ColorToQColor(CPTplot::SoilClasses[k].Color));
    }
    // Checks class 4 against a literal colour instead of the table, so a change to the table entry
    // fails here as well.
    EXPECT_EQ(inColour[4].textColor, ColorToQColor(0x57AE00));
    const auto box = shapesOf(*black);
    ASSERT_EQ(box.size(), 1u);
    // The legend frame is 4.4 cm wide and 3.5 cm tall, drawn with pen width 2 instead of the 3
    // used by the formula legends.
    EXPECT_EQ(box[0].p1, at(14.304225, 21.4));
    EXPECT_EQ(box[0].p2, at(18.704225, 24.9));
    EXPECT_EQ(box[0].penWidth, 2);
    EXPECT_EQ(findText(*black, "Soil (Average)")->p1, at(12, 0.611888));
    EXPECT_TRUE(findText(*black, "Soil behaviour type classification after Robertson 1990"));
}

TEST_F(CPTplotLegendsTest, SoilBehaviourIndexZones)
{
    // drawICIndex takes no settings; it gives nine zone texts and five tick lines.
    const auto log = draw([&](PageCanvas &c) { plot.drawICIndex(c); });
    EXPECT_EQ(log->texts().size(), 9u);
    const DrawCommand *peat = findText(*log, "Organic soils-peats");
    ASSERT_TRUE(peat);
    EXPECT_EQ(peat->p1, at(9, 25.138403));
    EXPECT_EQ(peat->points, 4);
    const auto ticks = log->lines();
    ASSERT_EQ(ticks.size(), 5u);
    EXPECT_EQ(ticks[0].p1, at(4.2, 24.985431));
    EXPECT_EQ(ticks[4].p2, at(8.7, 25));
}

TEST_F(CPTplotLegendsTest, SoilSheetFormHasColumnsButNoGrid)
{
    // GridPlot is switched on so that the check below proves the soil form draws no grid: no line
    // may be silver or gray.
    plot.GridPlot = true;
    plot.CoordinateX = "0";
    plot.CoordinateY = "0";
    plot.CoordinateSystem = "RD";
    const auto log = draw([&](PageCanvas &c) { plot.DrawCPTSoilPlotLayout(c, settings); },
                          QStringLiteral("soil_form.png"));
    std::vector<double> columns;
    for (const DrawCommand &l : log->lines()) {
        EXPECT_NE(l.penColor, ColorToQColor(clSilver));
        EXPECT_NE(l.penColor, ColorToQColor(clGray));
        // A column edge is any vertical line spanning the full curve height, from 1.000437 to
        // 24.999709. Its x is collected in device units.
        if (l.p1.x() == l.p2.x() && l.p1.y() == u(1.000437) && l.p2.y() == u(24.999709)) {
            EXPECT_EQ(l.penWidth, 3);
            columns.push_back(l.p1.x());
        }
    }
    // The left edge of the curve area, then the edges of the three soil columns.
    EXPECT_EQ(columns, (std::vector<double>{200, 250, 450, 750, 950, 1250, 1450}));
    // The position always, without the coordinate system.
    const DrawCommand *position = findText(*log, "0, 0");
    // The position text holds only X and Y; the "RD" system set above is not printed.
    ASSERT_TRUE(position);
    EXPECT_EQ(position->p1, at(6.526807, 27.5));
    EXPECT_EQ(findText(*log, "Project")->p1, at(5, 26.6));
    // The depth caption says what the labels count: levels, from the reference
    // level (a sounding without a height system gets no brackets).
    EXPECT_TRUE(findText(*log, "Depth in m to reference level"));
    // With PlotBeginZero the caption changes from a reference-level depth to a depth below ground
    // level.
    plot.PlotBeginZero = true;
    const auto fromGround = draw([&](PageCanvas &c) { plot.DrawCPTSoilPlotLayout(c, settings); });
    EXPECT_TRUE(findText(*fromGround, "Depth in m below ground level (G.L.)"));
}

TEST_F(CPTplotLegendsTest, SoilSheetWatermarkIsTheTextTheMainFormStored)
{
    plot.DraftPlot = true;
    // Order matters here. Before any main layout has been drawn, the soil form has no watermark;
    // after one DrawCPTPlotLayout call on the same plot, it repeats "Preliminary" once, at 45
    // degrees.
    EXPECT_TRUE(draw([&](PageCanvas &c) { plot.DrawCPTSoilPlotLayout(c, settings); })
                    ->textsEqual("Preliminary")
                    .empty());
    draw([&](PageCanvas &c) { plot.DrawCPTPlotLayout(c, TSignalIdent::qc); });
    const auto log = draw([&](PageCanvas &c) { plot.DrawCPTSoilPlotLayout(c, settings); });
    const auto marks = log->textsEqual("Preliminary");
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].p1, at(3.467366, 19.5));
    EXPECT_NEAR(marks[0].angle, 45, 1e-9);
}
