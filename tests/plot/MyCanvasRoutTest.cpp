/*
 * Checks the centimetre drawing primitives and the dashed-line printer by drawing on a fresh A4
 * page and reading back the recorded commands. drawn() runs BeginDoc, the drawing and EndDoc on a
 * new PageStore and returns the log of page 0. segments() reduces that log to line end points,
 * which Segment and PrintTo let gtest compare and print. Positions are in units of 0.01 cm,
 * rounded half to even, and each primitive adds its x and y offsets to the coordinates before
 * converting them.
 */
#include "plot/MyCanvasRout.h"
#include "platform/PageStore.h"
#include "plot/PrintLine.h"
#include "support/RecordingPaintDevice.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace
{

// Draws on one fresh A4 page and returns the command log of that page.
std::unique_ptr<RecordingPaintDevice> drawn(const std::function<void(PageCanvas &)> &draw)
{
    PageStore store;
    store.BeginDoc();
    draw(store.Canvas());
    store.EndDoc();
    return RecordingPaintDevice::record(store, 0);
}

// End points of one recorded line; the defaulted == lets whole vectors of segments be compared
// with EXPECT_EQ.
struct Segment {
    QPointF from, to;
    bool operator==(const Segment &) const = default;
};

std::vector<Segment> segments(const RecordingPaintDevice &log)
{
    std::vector<Segment> out;
    for (const DrawCommand &c : log.lines())
        out.push_back({c.p1, c.p2});
    return out;
}

// gtest finds this through argument lookup in the same namespace, so a failed comparison prints
// the points instead of raw bytes.
void PrintTo(const Segment &s, std::ostream *os)
{
    *os << "(" << s.from.x() << ", " << s.from.y() << ")-(" << s.to.x() << ", " << s.to.y() << ")";
}

} // namespace

TEST(MyCanvasRout, ConversionsRoundHalfToEven)
{
    struct Case {
        double cm;
        int units;
    };
    // Each case is cm times 100. 0.125 gives 12.5 and goes to the even 12, 0.375 gives 37.5 and
    // goes to 38, and -0.125 goes to -12. The double for 0.135 lies slightly above 0.135, so it
    // reaches 14.
    for (const Case &c : {Case{0.125, 12}, Case{0.375, 38}, Case{-0.125, -12}, Case{0.135, 14},
                          Case{1.954225, 195}, Case{0.601981, 60}, Case{26.043543, 2604}, Case{-3.5, -350}}) {
        EXPECT_EQ(GetcmX(c.cm), c.units) << c.cm;
        EXPECT_EQ(GetcmY(c.cm), c.units) << c.cm;
    }
    int units = 7;
    // Input that gives no finite int makes CmToUnits return false and leaves its output as it was,
    // here 7. GetcmX gives 0 for NaN.
    EXPECT_FALSE(CmToUnits(std::numeric_limits<double>::quiet_NaN(), units));
    EXPECT_FALSE(CmToUnits(std::numeric_limits<double>::infinity(), units));
    EXPECT_FALSE(CmToUnits(1e300, units));
    EXPECT_EQ(units, 7);
    EXPECT_EQ(GetcmX(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(MyCanvasRout, LinesAndRectanglesTakeTheOffsets)
{
    const auto log = drawn([](PageCanvas &c) {
        // The arguments are x1, y1, x2, y2 in cm, pen width, colour, style, then the x and y
        // offsets: (1 + 0.5, 2 + 0.5) cm becomes (150, 250) units.
        DrawLineCM(c, 1, 2, 3, 4, 3, clBlack, psSolid, 0.5, 0.5);
        c.Brush.Color = clYellow;
        // The y offset is negative here, so y 1 − 0.5 = 0.5 cm gives 50 and y 3 − 0.5 gives 250,
        // while x gets +0.5 at both corners.
        RectangleCM(c, 1, 1, 2, 3, 2, clRed, psDash, 0.5, -0.5);
        // Offsets of -1 cm put the fill at (-100, -100)-(0, 0), partly off the page.
        RectangleFillCM(c, 0, 0, 1, 1, clMoneyGreen, bsSolid, -1, -1);
    });
    const auto &cmds = log->commands();
    ASSERT_EQ(cmds.size(), 3u);

    EXPECT_EQ(cmds[0].kind, DrawCommand::Line);
    EXPECT_EQ(cmds[0].p1, QPointF(150, 250));
    EXPECT_EQ(cmds[0].p2, QPointF(350, 450));
    EXPECT_EQ(cmds[0].penColor, QColor(Qt::black));
    EXPECT_EQ(cmds[0].penWidth, 3);
    EXPECT_EQ(cmds[0].penStyle, Qt::SolidLine);

    // Outline in the pen, interior in the brush the canvas had.
    EXPECT_EQ(cmds[1].kind, DrawCommand::Rect);
    EXPECT_EQ(cmds[1].p1, QPointF(150, 50));
    EXPECT_EQ(cmds[1].p2, QPointF(250, 250));
    EXPECT_EQ(cmds[1].penColor, QColor(Qt::red));
    EXPECT_EQ(cmds[1].penWidth, 2);
    EXPECT_EQ(cmds[1].penStyle, Qt::DashLine);
    EXPECT_EQ(cmds[1].brushColor, QColor(Qt::yellow));

    // A fill has no outline; off the page is fine.
    EXPECT_TRUE(cmds[2].isFill());
    EXPECT_EQ(cmds[2].p1, QPointF(-100, -100));
    EXPECT_EQ(cmds[2].p2, QPointF(0, 0));
    EXPECT_EQ(cmds[2].brushColor, QColor(192, 220, 192));
}

TEST(MyCanvasRout, APointThatIsNotANumberIsNotDrawn)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const auto log = drawn([&](PageCanvas &c) {
        // Only this call is valid; every later one has a NaN or infinite coordinate or offset and
        // records nothing.
        DrawLineCM(c, 1, 1, 2, 2, 1, clBlack, psSolid, 0, 0);
        DrawLineCM(c, 1, nan, 2, 2, 1, clBlack, psSolid, 0, 0);
        DrawLineCM(c, 1, 1, inf, 2, 1, clBlack, psSolid, 0, 0);
        RectangleCM(c, nan, 1, 2, 2, 1, clBlack, psSolid, 0, 0);
        RectangleFillCM(c, 0, 0, 1, -inf, clBlack, bsSolid, 0, 0);
        TextoutCM(c, "x", nan, 1, 9, {}, clBlack, 0, 0);
        TextoutRightMidCM(c, "x", 1, 1, 9, {}, clBlack, nan, 0);
        TextoutCenterCM(c, "x", 1, 1, 9, {}, clBlack, 0, inf);
        TextOutRotateCM(c, 1, nan, 900, "x", 9, {}, clBlack, 0, 0);
        // The pen stays where the last good line ended.
        c.LineTo(300, 300);
    });
    EXPECT_EQ(segments(*log), (std::vector<Segment>{{{100, 100}, {200, 200}}, {{200, 200}, {300, 300}}}));
    EXPECT_TRUE(log->texts().empty());
    EXPECT_TRUE(log->rects().empty());
}

TEST(MyCanvasRout, TextsArePlacedByTheirCell)
{
    int w = 0, h = 0, wc = 0;
    double lengthCm = 0;
    const auto log = drawn([&](PageCanvas &c) {
        c.Font.Name = "Liberation Serif"; // the primitives never set the name
        // Right-aligned and centred in height: x 1.454225 + 0.5 = 1.954225 cm gives 195 units and
        // the text ends there, while y 5.5 cm gives 550, raised by half the text height.
        TextoutRightMidCM(c, "12", 1.454225, 5, 7, fsBold, clBlue, 0.5, 0.5);
        w = c.TextWidth("12");
        h = c.TextHeight("12");
        // Centred across only: x is the rounded anchor less half the width, and y is the anchor
        // itself, not moved by the height.
        TextoutCenterCM(c, "Time in Seconds", 14.165944, 15.395805, 9, {}, clBlack, 1.235, 0.72);
        wc = c.TextWidth("Time in Seconds");
        // GetStrLengthCM is the canvas text width divided by 100; the same 9-point font gives the
        // same width wc.
        lengthCm = GetStrLengthCM("Time in Seconds", c, 9, {});
        // Plain TextoutCM puts the top-left at the anchor: 18.933329 + 1.235 = 20.168329 cm gives
        // 2017, and 15.991161 + 0.72 = 16.711161 gives 1671.
        TextoutCM(c, "Date", 18.933329, 15.991161, 7, {}, clBlack, 1.235, 0.72);
    });
    const auto texts = log->texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "12");
    EXPECT_NEAR(texts[0].p1.x(), 195 - w, 1e-6);
    EXPECT_NEAR(texts[0].p1.y(), 550 - h / 2, 1e-6);
    EXPECT_EQ(texts[0].points, 7);
    EXPECT_TRUE(texts[0].bold);
    EXPECT_EQ(texts[0].textColor, QColor(Qt::blue));
    EXPECT_EQ(texts[0].family, "Liberation Serif");

    EXPECT_NEAR(texts[1].p1.x(), GetcmX(14.165944 + 1.235) - wc / 2, 1e-6);
    EXPECT_NEAR(texts[1].p1.y(), GetcmY(15.395805 + 0.72), 1e-6);
    EXPECT_EQ(texts[1].points, 9);
    EXPECT_DOUBLE_EQ(lengthCm, wc / 100.0);

    EXPECT_NEAR(texts[2].p1.x(), 2017, 1e-6);
    EXPECT_NEAR(texts[2].p1.y(), 1671, 1e-6);
    EXPECT_FALSE(texts[2].bold);
}

TEST(MyCanvasRout, AnEmptyRightAlignedTextWritesNothing)
{
    const auto log = drawn([](PageCanvas &c) { TextoutRightMidCM(c, "", 1, 1, 9, {}, clBlack, 0, 0); });
    EXPECT_TRUE(log->commands().empty());
}

TEST(MyCanvasRout, RotatedTextTurnsOnlyOnce)
{
    const auto log = drawn([](PageCanvas &c) {
        // The angle is in tenths of a degree, so 900 gives 90. The x is 0.101981 + 0.5 = 0.601981
        // cm, giving 60, and y 13.5 cm gives 1350.
        TextOutRotateCM(c, 0.101981, 13, 900, "Depth", 9, {}, clBlack, 0.5, 0.5);
        // This text sits between two rotated ones and must come out at angle 0, so no rotation is
        // left on the canvas.
        TextoutCM(c, "upright", 1, 1, 9, {}, clBlack, 0.5, 0.5);
        // 6 + 1.235 = 7.235 cm is 723.5 units and rounds to the even 724; 275 tenths make 27.5
        // degrees.
        TextOutRotateCM(c, 6, 9.8, 275, "Preliminary", 89, fsBold, clSilver, 1.235, 0.72);
    });
    const auto texts = log->texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_NEAR(texts[0].p1.x(), 60, 1e-6);
    EXPECT_NEAR(texts[0].p1.y(), 1350, 1e-6);
    EXPECT_NEAR(texts[0].angle, 90, 1e-9);
    EXPECT_EQ(texts[1].angle, 0);
    EXPECT_NEAR(texts[1].p1.x(), 150, 1e-6);
    EXPECT_NEAR(texts[2].angle, 27.5, 1e-9);
    EXPECT_NEAR(texts[2].p1.x(), 724, 1e-6);
    EXPECT_NEAR(texts[2].p1.y(), 1052, 1e-6);
    EXPECT_EQ(texts[2].points, 89);
    EXPECT_EQ(texts[2].textColor, QColor(192, 192, 192));
}

TEST(MyCanvasRout, TextCellIsFilledInTheCurrentBrush)
{
    const auto log = drawn([](PageCanvas &c) {
        // The solid yellow fill leaves yellow as the canvas brush, so the next text's cell is
        // filled with it from the text's corner (200, 200).
        RectangleFillCM(c, 0, 0, 1, 1, clYellow, bsSolid, 0, 0);
        TextoutCM(c, "A", 2, 2, 9, {}, clBlack, 0, 0);
        // bsClear leaves the brush clear, so text B gets no cell fill behind it.
        RectangleFillCM(c, 0, 0, 1, 1, clWhite, bsClear, 0, 0);
        TextoutCM(c, "B", 3, 3, 9, {}, clBlack, 0, 0);
    });
    const auto &cmds = log->commands();
    // fill, cell fill, text "A", text "B" (the clear brush fills nothing)
    ASSERT_EQ(cmds.size(), 4u);
    EXPECT_TRUE(cmds[1].isFill());
    EXPECT_EQ(cmds[1].p1, QPointF(200, 200));
    EXPECT_EQ(cmds[1].brushColor, QColor(Qt::yellow));
    EXPECT_EQ(cmds[2].text, "A");
    EXPECT_EQ(cmds[3].text, "B");
}

TEST(PrintLine, DashesRunOnAcrossVertices)
{
    struct Case {
        const char *name;
        std::vector<QPointF> points;
        std::vector<Segment> lines;
    };
    // Dashes run 10 units on and 10 off along the whole path. In the corner case the second dash
    // covers 20–25 on the first leg and 0–5 on the second, and the next dash covers 15–20 down the
    // second leg.
    const std::vector<Case> cases = {
        {"corner",
         {{0, 0}, {25, 0}, {25, 20}},
         {{{0, 0}, {10, 0}}, {{20, 0}, {25, 0}}, {{25, 0}, {25, 5}}, {{25, 15}, {25, 20}}}},
        {"one point", {{5, 5}}, {}},
        {"no point", {}, {}},
        {"upwards", {{0, 30}, {0, 0}}, {{{0, 30}, {0, 20}}, {{0, 10}, {0, 0}}}},
        {"repeated point keeps the phase",
         {{0, 0}, {5, 0}, {5, 0}, {15, 0}},
         {{{0, 0}, {5, 0}}, {{5, 0}, {10, 0}}}},
        {"diagonal", {{0, 0}, {30, 40}}, {{{0, 0}, {6, 8}}, {{12, 16}, {18, 24}}, {{24, 32}, {30, 40}}}},
    };
    // The diagonal is 50 long in direction (0.6, 0.8), so the on-stretches 0–10, 20–30 and 40–50
    // give the three segments. The repeated point adds no distance, so the dash begun at 0 carries
    // on to x = 10.
    for (const Case &c : cases) {
        const auto log = drawn([&](PageCanvas &canvas) {
            canvas.Pen.Style = psDot; // Print sets its own solid pen
            // Black with width 2; the loop below checks every recorded segment for that width and
            // a solid style.
            TDotLine line(canvas, clBlack, 2);
            for (const QPointF &p : c.points)
                line.AddPoint(p.x(), p.y());
            line.Print();
        });
        EXPECT_EQ(segments(*log), c.lines) << c.name;
        for (const DrawCommand &cmd : log->lines()) {
            EXPECT_EQ(cmd.penWidth, 2);
            EXPECT_EQ(cmd.penStyle, Qt::SolidLine);
        }
    }
}

TEST(PrintLine, OnePointMovesThePenThere)
{
    const auto log = drawn([](PageCanvas &c) {
        TDotLine line(c, clRed, 2);
        line.AddPoint(40.5, 70);
        line.Print();
        // The lone point becomes a pen move to (40, 70) with no line drawn; the pen position is in
        // whole units, so 40.5 lands on 40.
        EXPECT_EQ(c.PenPos(), QPoint(40, 70));
        // Filled is set after Print even though nothing was drawn.
        EXPECT_TRUE(line.Filled);
    });
    EXPECT_TRUE(log->lines().empty());
}
