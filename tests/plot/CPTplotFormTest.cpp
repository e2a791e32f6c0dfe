// The printed form of the standard sheet: grid, metre lines, centimetre
// columns, frame, captions, title block, reference-level box, logo and
// remark box, read from the command log of a recorded page (offsets 0.5).
#include "CPTplotTestSupport.h"

#include "model/SettingsXML.h"

#include <algorithm>
#include <set>

using namespace cptplot_test;

namespace
{

// Keeps, in drawing order, the logged lines that satisfy the predicate.
std::vector<DrawCommand> linesWhere(const RecordingPaintDevice &log,
                                    const std::function<bool(const DrawCommand &)> &keep)
{
    std::vector<DrawCommand> out;
    for (const DrawCommand &c : log.lines())
        if (keep(c))
            out.push_back(c);
    return out;
}

// Matches a line in either direction, comparing its end points as given.
bool hasLine(const RecordingPaintDevice &log, QPointF from, QPointF to)
{
    for (const DrawCommand &c : log.lines())
        if ((c.p1 == from && c.p2 == to) || (c.p1 == to && c.p2 == from))
            return true;
    return false;
}

// Measures text width in centimetres on a fresh canvas, with an empty style set, so plain captions
// can be measured independently of the drawing.
double lengthCM(const QString &text, int size)
{
    PageCanvas measure;
    return GetStrLengthCM(text, measure, size, {});
}

// Fixture that draws the standard form and returns the command log that the tests read.
class CPTplotFormTest : public CPTplotFixture
{
  protected:
    // Sets no fine grid, a start at ground level and a depth axis starting at zero; with these
    // defaults the form has one depth column with the ground-level caption, which other tests
    // change one at a time.
    CPTplotFormTest()
    {
        plot.GridPlot = false;
        cpt.StartAtGroundLevel = true;
        plot.PlotBeginZero = true;
    }
    // Records the qc layout; the optional name is passed through to draw.
    std::unique_ptr<RecordingPaintDevice> layout(const QString &png = QString())
    {
        return draw([&](PageCanvas &c) { plot.DrawCPTPlotLayout(c, TSignalIdent::qc); }, png);
    }
    // The form drawn as the one page of a store.
    void layoutPage(PageStore &store)
    {
        // Drawing must fall between BeginDoc and EndDoc, so the store holds a finished page 0 for
        // renderPage and record.
        store.BeginDoc();
        plot.DrawCPTPlotLayout(store.Canvas(), TSignalIdent::qc);
        store.EndDoc();
    }
    // Records the part drawn after the curves with the fixture's settings; this part holds the
    // reference-level box.
    std::unique_ptr<RecordingPaintDevice> after()
    {
        return draw([&](PageCanvas &c) { plot.DrawCPTPlotLayoutAfter(c, settings); });
    }
    TSettings settings;
};

// The dark pixels of a line of text on a page, the 20 rows from Top down: between Left
// and Right (less a pixel or two of the cell's line) and from Right on to End.
struct TLineInk {
    // Count of dark pixels inside the cell.
    int InCell = 0;
    // Count of dark pixels to the right of the cell's line.
    int Beyond = 0;
};
TLineInk InkOfLine(const QImage &page, int Top, int Left, int Right, int End)
{
    TLineInk ink;
    for (int y = Top; y < Top + 20; ++y) {
        // Stopping two pixels short of Right and restarting three past it keeps the cell's
        // vertical line out of both counts; a pixel counts as dark when its gray value is below
        // 128.
        for (int x = Left; x < Right - 2; ++x)
            ink.InCell += qGray(page.pixel(x, y)) < 128;
        for (int x = Right + 3; x < End; ++x)
            ink.Beyond += qGray(page.pixel(x, y)) < 128;
    }
    return ink;
}

// Horizontal lines from the curve area's left edge to the metre-line end.
std::vector<DrawCommand> metreLines(const RecordingPaintDevice &log, double right = 18.968531)
{
    // Only horizontal lines that start exactly at the curve area's left edge and end at the given
    // right end are kept, which excludes the grid and the frame.
    return linesWhere(log, [&](const DrawCommand &c) {
        return c.p1.y() == c.p2.y() && c.p1.x() == u(CPTplot::xL) && c.p2.x() == u(right);
    });
}

} // namespace

TEST_F(CPTplotFormTest, MetreLinesBoldEveryFifthMetreOfTheWindow)
{
    struct Case {
        double start;
        std::set<int> bold;
    };
    // The cases fit a line at y being bold when start + y - 1 is a multiple of 5: with start -3,
    // the line at y 4 is metre 0 and the line at y 9 is metre 5.
    const Case cases[] = {
        {0, {6, 11, 16, 21}},
        {-3, {4, 9, 14, 19, 24}},
        // 2.5 rounds half to even, to 2.
        {2.5, {4, 9, 14, 19, 24}},
        {2, {4, 9, 14, 19, 24}},
        // Remainders keep the sign of the dividend: -6 + 1 is no fifth metre.
        {-6, {2, 7, 12, 17, 22}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.start);
        plot.DepthStart = c.start;
        // A window of 24 metres yields the 23 lines from y 2 to 24.
        plot.DepthEnd = c.start + 24;
        const auto log = layout();
        const auto lines = metreLines(*log);
        ASSERT_EQ(lines.size(), 23u);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // The first metre line lies at y 2, and each following line lies one unit lower.
            const int y = int(i) + 2;
            SCOPED_TRACE(y);
            EXPECT_EQ(lines[i].p1.y(), u(y));
            if (c.bold.count(y)) {
                EXPECT_EQ(lines[i].penColor, QColor(Qt::black));
                EXPECT_EQ(lines[i].penWidth, 3);
            } else {
                EXPECT_EQ(lines[i].penColor, ColorToQColor(clGray));
                EXPECT_EQ(lines[i].penWidth, 1);
            }
        }
    }
}

TEST_F(CPTplotFormTest, FineGridOnlyWhenAsked)
{
    // The fine grid is the only part drawn in silver, so counting silver lines counts the grid.
    const auto silver = [](const RecordingPaintDevice &log) {
        return linesWhere(log, [](const DrawCommand &c) { return c.penColor == ColorToQColor(clSilver); });
    };
    EXPECT_TRUE(silver(*layout()).empty());

    plot.GridPlot = true;
    const auto a4 = layout(QStringLiteral("form_a4_grid.png"));
    const auto lines = silver(*a4);
    EXPECT_EQ(lines.size(), 248u);
    // The quarter-centimetre columns run from 1.75 to 18.75.
    const auto columns = linesWhere(*a4, [](const DrawCommand &c) {
        return c.penColor == ColorToQColor(clSilver) && c.p1.x() == c.p2.x();
    });
    ASSERT_FALSE(columns.empty());
    EXPECT_EQ(columns.front().p1, at(1.75, 1.000437));
    EXPECT_EQ(columns.front().p2, at(1.75, 24.985431));
    for (const DrawCommand &c : lines)
        EXPECT_EQ(c.penWidth, 1);

    // The A3 form is drawn with a deeper window, which adds grid lines.
    PaperSizeFlags.PlotA3Bool = true;
    plot.DepthEnd = 37;
    EXPECT_EQ(silver(*layout()).size(), 385u);
    // Resetting the flags first keeps A3 from staying set alongside A3_5.
    PaperSizeFlags = TPaperSizeFlags();
    PaperSizeFlags.PlotA3_5Bool = true;
    // 148 + 69 + 74 + 35
    EXPECT_EQ(silver(*layout()).size(), 326u);
}

TEST_F(CPTplotFormTest, CentimetreColumnsBoldAtSixAndElevenAndAHalf)
{
    const auto log = layout();
    const auto columns = linesWhere(*log, [](const DrawCommand &c) {
        return c.p1.x() == c.p2.x() && c.p1.y() == u(1.000437) && c.p2.y() == u(24.985431);
    });
    // Fifteen full-height columns at x 2.5, 3.5 … 16.5.
    ASSERT_EQ(columns.size(), 15u);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const double x = int(i) + 2.5;
        SCOPED_TRACE(x);
        EXPECT_EQ(columns[i].p1.x(), u(x));
        // The bold columns are black with width 3; the rest are gray with width 1.
        const bool bold = x == 6.5 || x == 11.5;
        EXPECT_EQ(columns[i].penWidth, bold ? 3 : 1);
        EXPECT_EQ(columns[i].penColor, bold ? QColor(Qt::black) : ColorToQColor(clGray));
    }
    // The three right-hand lines and the five divisions of the top-right scale.
    EXPECT_TRUE(hasLine(*log, at(16.504662, 1.000437), at(16.504662, 24.999709)));
    // These run down to 24.999709, past the centimetre columns' end at 24.985431.
    for (double x : {14.004079, 15.004516, 16.003934, 17.004371, 18.003788})
        EXPECT_TRUE(hasLine(*log, at(x, 1.000437), at(x, 24.999709))) << x;
    // Without the top-right scale, its division lines are not drawn.
    plot.RightScaleTopEnabled = false;
    EXPECT_FALSE(hasLine(*layout(), at(14.004079, 1.000437), at(14.004079, 24.999709)));
}

TEST_F(CPTplotFormTest, FrameOfEachPaper)
{
    const auto a4 = layout();
    EXPECT_TRUE(hasLine(*a4, at(0, 0), at(18.988928, 0)));
    EXPECT_TRUE(hasLine(*a4, at(0, 26.000146), at(18.988928, 26.000146)));
    EXPECT_TRUE(hasLine(*a4, at(0.509907, 0), at(0.509907, 24.980332)));
    // Short line in the title block at the page-number box's left edge.
    EXPECT_TRUE(hasLine(*a4, at(17.846737, 27.4), at(17.846737, 28)));

    PaperSizeFlags.PlotA3_5Bool = true;
    plot.DepthEnd = 37;
    const auto a3_5 = layout();
    EXPECT_TRUE(hasLine(*a3_5, at(0, 38.039044), at(1, 38.039044)));
    EXPECT_TRUE(hasLine(*a3_5, at(18.988928, 0), at(18.988928, 41)));

    PaperSizeFlags = TPaperSizeFlags();
    PaperSizeFlags.PlotA3Bool = true;
    const auto a3 = layout(QStringLiteral("form_a3.png"));
    // On A3 the bottom line of the depth column runs to 1.019814, twice its A3_5 length.
    EXPECT_TRUE(hasLine(*a3, at(0, 38.039044), at(1.019814, 38.039044)));
    EXPECT_TRUE(hasLine(*a3, at(28.483392, 0), at(28.483392, 41)));
    // The title-block cells keep the A4 width.
    EXPECT_TRUE(hasLine(*a3, at(18.988928, 39), at(18.988928, 41)));
}

TEST_F(CPTplotFormTest, DepthAxisSeparatorCaptionAndArrow)
{
    // The arrow's shaft is a short vertical line just left of the depth column's separator.
    const auto arrowShaft = [](const RecordingPaintDevice &log) {
        return hasLine(log, at(0.305944, 13.2), at(0.305944, 13.8));
    };
    // Texts rotated by 90 degrees are the depth-axis captions.
    const auto rotated = [](const RecordingPaintDevice &log) {
        std::vector<QString> out;
        for (const DrawCommand &c : log.texts())
            if (c.angle == 90)
                out.push_back(c.text);
        return out;
    };

    // One depth column from ground level.
    auto log = layout();
    EXPECT_EQ(rotated(*log), std::vector<QString>{"Depth in m below ground level (G.L.)"});
    EXPECT_TRUE(arrowShaft(*log));
    EXPECT_TRUE(hasLine(*log, at(0.509907, 0), at(0.509907, 24.980332)));

    // The sounding's flag, not the settings', asks for two depth columns.
    cpt.PlotDblDepthAxes = true;
    log = layout();
    EXPECT_TRUE(hasLine(*log, at(1.019814, 0), at(1.019814, 24.980332)));
    // With two depth columns the separator moves from 0.509907 to 1.019814, and the caption and
    // arrow are dropped.
    EXPECT_FALSE(hasLine(*log, at(0.509907, 0), at(0.509907, 24.980332)));
    EXPECT_TRUE(rotated(*log).empty());
    EXPECT_FALSE(arrowShaft(*log));

    // From the reference level: its caption, but no arrow with two columns.
    plot.PlotBeginZero = false;
    plot.RefLevelStandardStr = "NAP";
    log = layout();
    // The reference level's name comes from RefLevelStandardStr, inside the parentheses.
    EXPECT_EQ(rotated(*log), std::vector<QString>{"Depth in m to reference level (NAP)"});
    EXPECT_FALSE(arrowShaft(*log));
    const DrawCommand *caption = findText(*log, "Depth in m to reference level (NAP)");
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->points, 9);
}

TEST_F(CPTplotFormTest, ScaleCaptionsWithTheirSamplesAndArrows)
{
    const auto log = layout();
    const DrawCommand *left = findText(*log, "Cone resistance in MPa (qc)");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->p1, at(2.447552, 0.101981));
    EXPECT_EQ(left->points, 9);
    EXPECT_FALSE(left->bold);
    // The shaft starts 0.203963 past the caption's end and is 0.6 cm long, so its place depends on
    // the measured caption width.
    const double Lc = lengthCM("Cone resistance in MPa (qc)", 9);
    const auto shaft = linesWhere(*log, [&](const DrawCommand &c) {
        return c.p1 == at(Lc + 2.651515, 0.305944) && c.p2 == at(Lc + 3.251515, 0.305944);
    });
    ASSERT_EQ(shaft.size(), 1u);
    EXPECT_EQ(shaft[0].penColor, ColorToQColor(clGray));
    EXPECT_EQ(shaft[0].penWidth, 2);
    // One stroke of the arrowhead runs from above the line to the shaft's tip.
    EXPECT_TRUE(hasLine(*log, at(Lc + 3.161422, 0.203963), at(Lc + 3.251515, 0.305944)));
    // The coloured sample line sits left of the caption, red and 3 wide on a colour sheet.
    const auto sample = linesWhere(*log, [](const DrawCommand &c) {
        return c.p1 == at(1.631702, 0.305944) && c.p2 == at(2.24359, 0.305944);
    });
    ASSERT_EQ(sample.size(), 1u);
    EXPECT_EQ(sample[0].penColor, QColor(Qt::red));
    EXPECT_EQ(sample[0].penWidth, 3);

    // The top-right caption ends at 18.050699, its arrow points left.
    const double Lr = lengthCM("Friction ratio (%)", 9);
    const DrawCommand *right = findText(*log, "Friction ratio (%)");
    ASSERT_TRUE(right);
    // The caption is right-aligned so that it ends at 18.050699, and its left edge moves with its
    // width.
    EXPECT_EQ(right->p1, at(18.050699 - Lr, 0.101981));
    // The arrowhead lies 0.8 to 0.9 cm left of the caption's start.
    EXPECT_TRUE(hasLine(*log, at(18.050699 - Lr - 0.8, 0.203963), at(18.050699 - Lr - 0.9, 0.305944)));

    // Bottom-left: a dashed sample, thin and black on a black-and-white sheet.
    const DrawCommand *bottom = findText(*log, "Sleeve friction (fs) in MPa");
    ASSERT_TRUE(bottom);
    EXPECT_EQ(bottom->p1, at(2.447552, 25.55));
    // A black-and-white sheet draws the sample with a thin black dashed pen instead of colour.
    plot.ColorPlot = false;
    const auto black = layout();
    const auto dashed = linesWhere(
        *black, [](const DrawCommand &c) { return c.p1 == at(1.631702, 25.8) && c.p2 == at(2.24359, 25.8); });
    ASSERT_EQ(dashed.size(), 1u);
    EXPECT_EQ(dashed[0].penStyle, Qt::DashLine);
    EXPECT_EQ(dashed[0].penWidth, 1);
    EXPECT_EQ(dashed[0].penColor, QColor(Qt::black));

    // Inclination: a small box, its caption and an "x".
    const DrawCommand *x = findText(*log, "x");
    ASSERT_TRUE(x);
    EXPECT_EQ(x->p1, at(12.745688, 25.6));
    EXPECT_EQ(x->points, 7);
}

TEST_F(CPTplotFormTest, WatermarkOfAPreliminarySheet)
{
    // Without DraftPlot no watermark is drawn, although the text is set.
    EXPECT_FALSE(findText(*layout(), "Preliminary"));
    EXPECT_EQ(plot.PreliminaryStr, "Preliminary");
    plot.DraftPlot = true;
    const auto log = layout();
    const DrawCommand *mark = findText(*log, "Preliminary");
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->p1, at(5, 16));
    // Compared within a tolerance because the angle is a floating-point value.
    EXPECT_NEAR(mark->angle, 45, 1e-9);
    EXPECT_EQ(mark->points, 72);
    EXPECT_TRUE(mark->bold);
    EXPECT_EQ(mark->textColor, ColorToQColor(clSilver));
}

TEST_F(CPTplotFormTest, ReferenceLevelBoxOnTheFirstPage)
{
    plot.RefLevelStr = "G.L.";
    plot.RefLevelValueStr = "2.30";
    plot.RefLevelStandardStr = "NAP";
    const auto log = after();
    const double a = lengthCM("G.L.", 9), b = lengthCM("2.30", 9), c = lengthCM("NAP", 9);
    // The box's width is the three measured texts plus 3 cm; for example, texts of 1, 1.2 and 1 cm
    // give a 6.2 cm box.
    const double T = a + b + c + 3;
    const auto rects = shapesOf(*log);
    // The box is drawn as a white fill followed by a black outline 3 wide, both ending at the same
    // corner.
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_TRUE(rects[0].isFill());
    EXPECT_EQ(rects[0].brushColor, QColor(Qt::white));
    EXPECT_EQ(rects[0].p1, at(6.504371, 1));
    EXPECT_EQ(rects[0].p2, at(6.504371 + T, 1.5));
    EXPECT_FALSE(rects[1].isFill());
    EXPECT_EQ(rects[1].penWidth, 3);
    EXPECT_EQ(rects[1].penColor, QColor(Qt::black));
    EXPECT_EQ(rects[1].p2, at(6.504371 + T, 1.5));
    const DrawCommand *standard = findText(*log, "m NAP");
    ASSERT_TRUE(standard);
    // Placed 1.2 cm past the name and value, measured from 6.934732.
    EXPECT_EQ(standard->p1, at(6.934732 + a + b + 1.2, 1.05));
    EXPECT_EQ(textsOf(*log), (std::vector<QString>{"G.L.", ":", "2.30", "m NAP"}));

    // A long height-system name: the box stops at 12.5 cm, the text runs on.
    plot.RefLevelStandardStr = QString(60, 'W');
    const auto wide = after();
    // The box's width is capped at 12.5 cm, while the whole text is still drawn.
    EXPECT_EQ(shapesOf(*wide)[0].p2, at(6.504371 + 12.5, 1.5));
    EXPECT_TRUE(findText(*wide, "m " + QString(60, 'W')));

    plot.FirstPage = false;
    // On any later page nothing is drawn.
    EXPECT_TRUE(after()->commands().empty());
}

TEST_F(CPTplotFormTest, TitleBlockMiddleRowsFollowTheCoordinates)
{
    plot.ProjectValueStr = "Dike";
    plot.LocationValueStr = "Delft";
    plot.CoordinateSystem = "RD";
    plot.CoordinateX = "0";
    plot.CoordinateY = "0";
    auto log = layout();
    EXPECT_EQ(findText(*log, "Dike")->p1, at(6.526807, 26.7));
    EXPECT_EQ(findText(*log, "Delft")->p1, at(6.526807, 27.4));
    EXPECT_EQ(findText(*log, "Project")->p1, at(5.099068, 26.7));
    // A position of "0, 0" is treated as no position, so neither its label nor its value appears.
    EXPECT_FALSE(findText(*log, "Position"));
    EXPECT_FALSE(findText(*log, "0, 0 RD"));

    plot.CoordinateY = "12.5";
    log = layout();
    // With a position row, the project and location rows move up to make room for it: from 26.7
    // and 27.4 to 26.6 and 27.1, with the position row at 27.6.
    EXPECT_EQ(findText(*log, "Dike")->p1, at(6.526807, 26.6));
    EXPECT_EQ(findText(*log, "Delft")->p1, at(6.526807, 27.1));
    const DrawCommand *position = findText(*log, "0, 12.5 RD");
    ASSERT_TRUE(position);
    EXPECT_EQ(position->p1, at(6.526807, 27.6));
    EXPECT_EQ(position->points, 10);
    EXPECT_TRUE(position->bold);
    EXPECT_EQ(findText(*log, "Position")->points, 8);

    PaperSizeFlags.PlotA3Bool = true;
    plot.DepthEnd = 37;
    log = layout();
    // On A3 the coordinates are joined with "; " rather than ", ".
    const DrawCommand *a3 = findText(*log, "0; 12.5 RD");
    ASSERT_TRUE(a3);
    EXPECT_EQ(a3->p1, at(6.526807, 40.6));
    // On A3 the project value starts at a different x than on A4 and A3_5.
    EXPECT_EQ(findText(*log, "Dike")->p1, at(6.656126, 39.6));
    EXPECT_EQ(findText(*log, "Location")->p1, at(5.099068, 40.0));

    PaperSizeFlags = TPaperSizeFlags();
    PaperSizeFlags.PlotA3_5Bool = true;
    log = layout();
    EXPECT_EQ(findText(*log, "0, 12.5 RD")->p1, at(6.526807, 40.6));
    EXPECT_EQ(findText(*log, "Dike")->p1, at(6.526807, 39.6));
}

TEST_F(CPTplotFormTest, TitleBlockRightHandValues)
{
    plot.DateValueStr = "5-3-2019";
    plot.TestNoValueStr = "BR03";
    plot.PageStr = "3/8";
    const auto log = layout();
    const DrawCommand *date = findText(*log, "5-3-2019");
    ASSERT_TRUE(date);
    EXPECT_EQ(date->p1, at(15.909091, 26.05));
    EXPECT_EQ(date->points, 9);
    EXPECT_TRUE(date->bold);
    // The test number is drawn at 10 points, larger than the 9-point date.
    EXPECT_EQ(findText(*log, "BR03")->points, 10);
    EXPECT_EQ(findText(*log, "3/8")->p1, at(18.050699, 27.5));
    const DrawCommand *label = findText(*log, "Date");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->points, 6);
    EXPECT_FALSE(label->bold);
    EXPECT_EQ(label->family, "Arial");
}

TEST_F(CPTplotFormTest, LongTestNumberShrinksToItsCellThenIsClipped)
{
    // The cell of the test number ends at the page-number box.
    const double cellRight = u(17.846737);
    plot.PageStr = "1/1";

    // A BRO test number fits in a smaller size, at its place.
    plot.TestNoValueStr = "CPT012345678901";
    auto log = layout();
    const DrawCommand *number = findText(*log, "CPT012345678901");
    ASSERT_TRUE(number);
    EXPECT_EQ(number->p1, at(15.909091, 27.5));
    EXPECT_TRUE(number->bold);
    // The number shrinks from the normal 10 points, but no lower than 6.
    EXPECT_LT(number->points, 10);
    EXPECT_GE(number->points, 6);
    EXPECT_LE(number->p1.x() + number->textWidth, cellRight);
    // In one point more it would not have fitted.
    PageCanvas measure;
    // The available width is 17.846737 - 0.05 - 15.909091 = 1.887646 cm; the chosen size must be
    // the largest that fits in it.
    EXPECT_GT(GetStrLengthCM("CPT012345678901", measure, number->points + 1, fsBold),
              17.846737 - 0.05 - 15.909091);
    // The page number keeps its own size regardless of the test number.
    EXPECT_EQ(findText(*log, "1/1")->points, 10);

    // Too long even in the smallest size: nothing of it beyond the cell.
    plot.TestNoValueStr = QString(40, QLatin1Char('W'));
    // Clearing the page number leaves only the test number in that row, so any ink beyond the cell
    // can only come from it.
    plot.PageStr.clear();
    PageStore store;
    layoutPage(store);
    const TLineInk ink =
        InkOfLine(renderPage(store, 0), u(27.5), u(15.909091), int(cellRight), u(18.988928) - 3);
    EXPECT_GT(ink.InCell, 0);
    EXPECT_EQ(ink.Beyond, 0);
    log = RecordingPaintDevice::record(store, 0);
    // At the smallest size, 6 points, the text is clipped rather than shrunk further.
    EXPECT_EQ(findText(*log, plot.TestNoValueStr)->points, 6);
}

// A registry's cone number is longer than its cell, which ends at the frame: on every
// paper and on the soil sheet it is set smaller, at its place, and ends inside the frame;
// a short one keeps its size, and one too long even in the smallest size is clipped at
// the frame instead of running off the page.
TEST_F(CPTplotFormTest, LongConeNumberShrinksToItsCellOnEveryPaper)
{
    const QString cone = "F7.5CKE2W1-2/B-1701-1713";
    const double frame = u(18.988928);
    PageCanvas measure;
    // Precondition: at 9 points bold the number would cross the frame, so shrinking is actually
    // tested.
    ASSERT_GT(15.909091 + GetStrLengthCM(cone, measure, 9, fsBold), 18.988928);
    plot.ConeValueStr = cone;
    const struct {
        const char *sheet;
        bool a3, a3_5, soil;
        double y;
    } sheets[] = {
        {"A4", false, false, false, 26.45},
        {"A3", true, false, false, 39.45},
        {"A3_5", false, true, false, 39.45},
        {"soil", false, false, true, 26.45},
    };
    for (const auto &sheet : sheets) {
        SCOPED_TRACE(sheet.sheet);
        PaperSizeFlags = TPaperSizeFlags();
        PaperSizeFlags.PlotA3Bool = sheet.a3;
        PaperSizeFlags.PlotA3_5Bool = sheet.a3_5;
        // The A3 papers use the 37-metre window, as in the other tests, and A4 the 24-metre one.
        plot.DepthEnd = sheet.a3 || sheet.a3_5 ? 37 : 24;
        const auto log =
            sheet.soil ? draw([&](PageCanvas &c) { plot.DrawCPTSoilPlotLayout(c, settings); }) : layout();
        const DrawCommand *number = findText(*log, cone);
        ASSERT_TRUE(number);
        EXPECT_EQ(number->p1, at(15.909091, sheet.y));
        EXPECT_TRUE(number->bold);
        EXPECT_LT(number->points, 9);
        EXPECT_LE(number->p1.x() + number->textWidth, frame);
    }
    PaperSizeFlags = TPaperSizeFlags();
    plot.DepthEnd = 24;
    // A number that fits keeps 9 points.
    plot.ConeValueStr = "S15-CFII.951";
    {
        const auto log = layout();
        const DrawCommand *shortNumber = findText(*log, plot.ConeValueStr);
        ASSERT_TRUE(shortNumber);
        EXPECT_EQ(shortNumber->points, 9);
    }

    // Too long even in the smallest size: nothing of it beyond the frame.
    plot.ConeValueStr = QString(40, QLatin1Char('W'));
    PageStore store;
    layoutPage(store);
    const QImage page = renderPage(store, 0);
    // Beyond runs from past the frame to the page's right edge.
    const TLineInk ink = InkOfLine(page, u(26.45), u(15.909091), int(frame), page.width());
    EXPECT_GT(ink.InCell, 0);
    EXPECT_EQ(ink.Beyond, 0);
}

TEST_F(CPTplotFormTest, RemarkBoxCutsTheRemarksTo35Characters)
{
    const QString fifty = QString("0123456789").repeated(5);
    plot.Remark = fifty;
    const auto log = draw([&](PageCanvas &c) { plot.DrawRemarks(c); });
    // DrawRemarks shortens the Remark field itself, not only the drawn text.
    EXPECT_EQ(plot.Remark, fifty.left(35));
    const auto rects = shapesOf(*log);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].p1, at(8, 24.3));
    EXPECT_EQ(rects[0].p2, at(19, 25));
    EXPECT_EQ(rects[0].penWidth, 2);
    const DrawCommand *text = findText(*log, fifty.left(35));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->p1, at(8.3, 24.4));
    EXPECT_EQ(text->points, 10);

    plot.Remark2 = "second";
    PaperSizeFlags.PlotA3Bool = true;
    const auto two = draw([&](PageCanvas &c) { plot.DrawRemarks(c); });
    // On A3 the box moves down to 36.8, and the second remark sits below the first.
    EXPECT_EQ(shapesOf(*two)[0].p1, at(17.5, 36.8));
    EXPECT_EQ(findText(*two, "second")->p1, at(17.8, 37.4));
}

TEST_F(CPTplotFormTest, LogoKeepsItsProportionsInItsCell)
{
    struct Case {
        QSize image;
        QPointF from, to;
    };
    // Example: a 200×100 image keeps ratio 2 at the cell's full height of 185, so it is 370 wide,
    // centred with 55 on each side, giving x 115 to 485.
    const Case cases[] = {
        // The cell is (60, 2660)-(540, 2845).
        {QSize(200, 100), {115, 2660}, {485, 2845}},
        // 32.5 units free above and below: both margins round to 32.
        {QSize(400, 100), {60, 2692}, {540, 2813}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.image.width());
        QImage logo(c.image, QImage::Format_RGB32);
        logo.fill(Qt::blue);
        plot.LogoBitmap = &logo;
        const auto log = draw([&](PageCanvas &canvas) { plot.DrawLogoBitmap(canvas); });
        const auto images = log->images();
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0].p1, c.from);
        EXPECT_EQ(images[0].p2, c.to);
    }
    plot.LogoBitmap = nullptr;
    // Without a bitmap nothing is drawn.
    EXPECT_TRUE(draw([&](PageCanvas &canvas) { plot.DrawLogoBitmap(canvas); })->images().empty());
}

TEST_F(CPTplotFormTest, OffsetsMoveTheWholeForm)
{
    // Drawn with the grid so that the grid's lines move as well.
    plot.GridPlot = true;
    const auto first = layout();
    plot.XOffcm = 1.5;
    plot.YOffcm = 2.5;
    const auto moved = layout();
    const auto a = first->lines(), b = moved->lines();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Lines are paired by index, so both logs must draw in the same order; each line moves by
        // the same (100, 200) for offsets of 1.5 and 2.5 cm.
        EXPECT_EQ(b[i].p1 - a[i].p1, QPointF(100, 200));
        EXPECT_EQ(b[i].p2 - a[i].p2, QPointF(100, 200));
    }
}
