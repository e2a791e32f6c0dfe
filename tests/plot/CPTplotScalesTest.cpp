/*
 * Checks a plot sheet's scale labels and its end-of-curve value boxes. Each part is drawn on a
 * recording canvas, and the recorded text and rectangle commands are compared with the expected
 * strings, fonts, colours and page positions. Each fixture helper runs one scale method through
 * draw and returns the recording. Between calls, tests change the plot's fields or the global
 * PaperSizeFlags to see how the labels follow. Positions go through GetcmX and GetcmY, which turn
 * centimetres on the sheet into page units (about a hundred per centimetre: 2 + xL + 0.5 gives
 * about 400), with the 0.5 cm sheet offset added by hand.
 */
#include "CPTplotTestSupport.h"

#include <cmath>

using namespace cptplot_test;

namespace
{

class CPTplotScalesTest : public CPTplotFixture
{
  protected:
    // Defaults to qc; tests pass other signals because the label format depends on the signal, for
    // example MagX labels are written in thousands.
    std::unique_ptr<RecordingPaintDevice> topLeft(TSignalIdent signal = TSignalIdent::qc)
    {
        return draw([&](PageCanvas &c) { plot.DrawTopScaleLeft(c, signal); });
    }
    std::unique_ptr<RecordingPaintDevice> topRight()
    {
        return draw([&](PageCanvas &c) { plot.DrawTopScaleRight(c); });
    }
    std::unique_ptr<RecordingPaintDevice> bottomLeft()
    {
        return draw([&](PageCanvas &c) { plot.DrawBottomScaleLeft(c); });
    }
    std::unique_ptr<RecordingPaintDevice> depthScale()
    {
        return draw([&](PageCanvas &c) { plot.DrawDepthScale(c, &cpt); });
    }
};

// Builds the expected labels in the same QString type that textsOf yields, so the vectors compare
// element by element and in order.
std::vector<QString> labels(std::initializer_list<const char *> texts)
{
    std::vector<QString> out;
    for (const char *t : texts)
        out.push_back(QString::fromLatin1(t));
    return out;
}

// The page x a text is centred on.
double centreOf(const DrawCommand &text)
{
    return text.p1.x() + text.textWidth / 2;
}

// Width of a text on the sheet, in centimetres, measured as the sheet does.
double lengthCM(const QString &text, int size)
{
    PageCanvas measure;
    return GetStrLengthCM(text, measure, size, {});
}

} // namespace

TEST_F(CPTplotScalesTest, TopLeftLabelsOfTheMainSheet)
{
    // Default A4 sheet with the top-right scale on: full scale 20 over 10 cm gives a label every 2
    // MPa, one per centimetre, so label i is centred on xL + i + 1 ("2" on xL + 1, "20" on xL +
    // 10).
    const auto log = topLeft();
    EXPECT_EQ(textsOf(*log), labels({"2", "4", "6", "8", "10", "12", "14", "16", "18", "20"}));
    const auto texts = log->texts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(centreOf(texts[i]), GetcmX(int(i) + 1 + CPTplot::xL + 0.5), 1.0);
        EXPECT_EQ(texts[i].p1.y(), 110);
        EXPECT_EQ(texts[i].points, 9);
        EXPECT_TRUE(texts[i].bold);
        EXPECT_EQ(texts[i].textColor, QColor(Qt::red));
    }
    // On white cells.
    ASSERT_FALSE(log->rects().empty());
    // Only the first rectangle is checked, and it must be the white background under the labels.
    EXPECT_EQ(log->rects().front().brushColor, QColor(Qt::white));

    // With the top-right scale off, the left scale takes the freed width: 15 labels, the last "30"
    // on xL + 15 = 16.504225. ColorPlot false turns the text black.
    plot.RightScaleTopEnabled = false;
    plot.ColorPlot = false;
    const auto wide = topLeft();
    const auto more = wide->texts();
    ASSERT_EQ(more.size(), 15u);
    EXPECT_EQ(more.back().text, "30");
    EXPECT_NEAR(centreOf(more.back()), GetcmX(16.504225 + 0.5), 1.0);
    EXPECT_EQ(more.back().textColor, QColor(Qt::black));
}

TEST_F(CPTplotScalesTest, PorePressureLabelsPrintAPlainZero)
{
    plot.RightScaleTopEnabled = false;
    // Full scale 1.0 from -0.2 gives a step of 0.1 per centimetre, with the first label at -0.2 +
    // 0.1. The label reached from -0.2 in two steps of 0.1 must read exactly "0".
    plot.LeftScaleTopFSValue = 1.0;
    plot.LeftScaleTopFSStartValue = -0.2;
    EXPECT_EQ(textsOf(*topLeft()), labels({"-0.1", "0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7",
                                           "0.8", "0.9", "1", "1.1", "1.2", "1.3"}));
}

TEST_F(CPTplotScalesTest, NumberOfTopLeftLabels)
{
    struct Case {
        bool a3, a3_5, rightTop, rightBottom;
        std::size_t count;
    };
    // On A4 and A3_5 the count is 10 with the top-right scale on and 15 with it off. On A4 the
    // bottom-right scale raises it to 21 whether the top-right one is on or not. A3 gives 26 with
    // both right scales off and 21 with the top-right one on.
    const Case cases[] = {
        {false, false, true, false, 10}, {false, false, false, false, 15}, {false, false, false, true, 21},
        {false, false, true, true, 21},  {true, false, false, false, 26},  {true, false, true, false, 21},
        {false, true, true, false, 10},  {false, true, false, false, 15},
    };
    for (const Case &cc : cases) {
        SCOPED_TRACE(testing::Message() << "A3 " << cc.a3 << " A3_5 " << cc.a3_5 << " top right "
                                        << cc.rightTop << " bottom right " << cc.rightBottom);
        // Both paper flags are set in every case, so no case inherits the previous case's paper.
        PaperSizeFlags = {cc.a3, cc.a3_5};
        plot.RightScaleTopEnabled = cc.rightTop;
        plot.RightScaleBottomEnabled = cc.rightBottom;
        EXPECT_EQ(topLeft()->texts().size(), cc.count);
    }
}

TEST_F(CPTplotScalesTest, MagnetometerAndGradientSheetsLabelInThousands)
{
    // Full scale 200000 from -160000 gives steps of 20000, so the first label stands for -140000.
    // MagX writes it in thousands as "-140", qc in exponent form as "-1.4E5".
    plot.LeftScaleTopFSValue = 200000;
    plot.LeftScaleTopFSStartValue = -160000;
    EXPECT_EQ(textsOf(*topLeft(TSignalIdent::MagX)).front(), "-140");
    EXPECT_EQ(textsOf(*topLeft(TSignalIdent::qc)).front(), "-1.4E5");
    // Steps of 100 from -800 put the first label at -700, which the vertical gradient writes as
    // "-0.7".
    plot.LeftScaleTopFSValue = 1000;
    plot.LeftScaleTopFSStartValue = -800;
    EXPECT_EQ(textsOf(*topLeft(TSignalIdent::VertMagGradient)).front(), "-0.7");
}

TEST_F(CPTplotScalesTest, TopRightLabelsRunLeftwardsFromTheRightEdge)
{
    // Friction-ratio labels count leftwards from RightScaleEnd (xL + 17.5 on A4). Full scale 10
    // over 5 cm gives 2 % per centimetre, so "2" sits on 19.004 - 1 and "10" on 19.004 - 5.
    const auto log = topRight();
    EXPECT_EQ(textsOf(*log), labels({"2", "4", "6", "8", "10"}));
    const auto texts = log->texts();
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_NEAR(centreOf(texts[0]), GetcmX(18.0042249 + 0.5), 1.0);
    EXPECT_NEAR(centreOf(texts[4]), GetcmX(14.0042249 + 0.5), 1.0);
    EXPECT_EQ(texts[0].textColor, ColorToQColor(0x0080FF));
    EXPECT_TRUE(texts[0].bold);

    // Full scale 8 gives steps of 1.6, and all five labels then carry one decimal, so the last
    // reads "8.0".
    plot.RightScaleTopFSValue = 8;
    EXPECT_EQ(textsOf(*topRight()), labels({"1.6", "3.2", "4.8", "6.4", "8.0"}));

    // A3 counts from xL + 27.
    PaperSizeFlags.PlotA3Bool = true;
    EXPECT_NEAR(centreOf(topRight()->texts().front()), GetcmX(27.5042249 + 0.5), 1.0);
}

TEST_F(CPTplotScalesTest, TopRightLabelsOnlyForTheFrictionRatioScale)
{
    // Labels appear only when the top-right scale is on and the bottom-right one is off.
    plot.RightScaleTopEnabled = false;
    EXPECT_TRUE(topRight()->texts().empty());
    plot.RightScaleTopEnabled = true;
    plot.RightScaleBottomEnabled = true;
    EXPECT_TRUE(topRight()->texts().empty());
}

TEST_F(CPTplotScalesTest, BottomLeftLabelsEveryTwoCentimetres)
{
    // Full scale 0.5 over 10 cm gives one label per 2 cm, in steps of 0.1 with two decimals, at y
    // 2560 below the 24 m window.
    const auto log = bottomLeft();
    EXPECT_EQ(textsOf(*log), labels({"0.10", "0.20", "0.30", "0.40", "0.50"}));
    const auto texts = log->texts();
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_NEAR(centreOf(texts[0]), GetcmX(2 + CPTplot::xL + 0.5), 1.0);
    EXPECT_EQ(texts[0].p1.y(), 2560);
    EXPECT_EQ(texts[0].textColor, QColor(Qt::blue));

    // Without the top-right scale the bottom-left labels run on to 0.70 at xL + 14.
    plot.RightScaleTopEnabled = false;
    EXPECT_EQ(textsOf(*bottomLeft()), labels({"0.10", "0.20", "0.30", "0.40", "0.50", "0.60", "0.70"}));

    // Full scale 5 gives whole steps, written without decimals.
    plot.LeftScaleBottomFSValue = 5;
    EXPECT_EQ(textsOf(*bottomLeft()), labels({"1", "2", "3", "4", "5", "6", "7"}));

    // A3 adds 13 m to the window, so the labels move 1300 units down to 3860, and the wider sheet
    // holds 13 labels. A3_5 moves them down the same way.
    PaperSizeFlags.PlotA3Bool = true;
    const auto a3 = bottomLeft()->texts();
    EXPECT_EQ(a3.size(), 13u);
    EXPECT_EQ(a3.front().p1.y(), 3860);
    PaperSizeFlags = {false, true};
    EXPECT_EQ(bottomLeft()->texts().front().p1.y(), 3860);

    plot.LeftScaleBottomEnabled = false;
    EXPECT_TRUE(bottomLeft()->texts().empty());
}

TEST_F(CPTplotScalesTest, DepthLabelsOfTheMetreLines)
{
    // Window 20 to 44 m gives one label per metre line, 25 in all. They are negated because
    // DepthScaleNegative is on by default.
    plot.DepthStart = 20;
    plot.DepthEnd = 44;
    const auto log = depthScale();
    const auto texts = log->texts();
    ASSERT_EQ(texts.size(), 25u);
    EXPECT_EQ(texts.front().text, "-20");
    EXPECT_EQ(texts.back().text, "-44");
    // Right-aligned on 1.454225, vertically centred on the metre line.
    EXPECT_NEAR(texts.front().p1.x() + texts.front().textWidth, 195, 1.0);
    EXPECT_EQ(texts.front().points, 7);
    EXPECT_TRUE(texts.front().bold);
    PageCanvas measure;
    measure.Font.Size = 7;
    measure.Font.Style = fsBold;
    // The first metre line is at 150 (one row plus the 0.5 cm offset) and the last, 24 cm lower,
    // at 2550. Half the height of the bold 7-point text is subtracted to centre each label on its
    // line.
    EXPECT_EQ(texts.front().p1.y(), 150 - measure.TextHeight("-20") / 2);
    EXPECT_EQ(texts.back().p1.y(), 2550 - measure.TextHeight("-44") / 2);

    // A window starting at -3 m labels its first line "3", so the sign flip also turns negative
    // depths positive.
    plot.DepthStart = -3;
    plot.DepthEnd = 21;
    EXPECT_EQ(textsOf(*depthScale()).front(), "3");

    // The A3 window 0 to 37 m gives 38 labels, right-aligned at 190 instead of 195.
    PaperSizeFlags.PlotA3Bool = true;
    plot.DepthStart = 0;
    plot.DepthEnd = 37;
    const auto a3 = depthScale()->texts();
    ASSERT_EQ(a3.size(), 38u);
    EXPECT_EQ(a3.back().text, "-37");
    EXPECT_NEAR(a3.front().p1.x() + a3.front().textWidth, 190, 1.0);
}

TEST_F(CPTplotScalesTest, SecondDepthColumnWithDoubleAxesFromGroundLevel)
{
    // With double axes from ground level, each depth line also gets the level GroundLevel minus
    // depth with two decimals, e.g. 2.3 - 1 = 1.30. The last line at 24 m carries only its depth,
    // giving 25 + 24 = 49 texts.
    cpt.GroundLevel = 2.3;
    cpt.StartAtGroundLevel = true;
    cpt.PlotDblDepthAxes = true;
    const auto texts = textsOf(*depthScale());
    // 25 depths and 24 levels, written in pairs.
    ASSERT_EQ(texts.size(), 49u);
    EXPECT_EQ(texts[0], "0");
    EXPECT_EQ(texts[1], "2.30");
    EXPECT_EQ(texts[2], "-1");
    EXPECT_EQ(texts[3], "1.30");
    EXPECT_EQ(texts[46], "-23");
    EXPECT_EQ(texts[47], "-20.70");
    EXPECT_EQ(texts[48], "-24");

    // Switching off either condition falls back to the single depth column.
    cpt.PlotDblDepthAxes = false;
    EXPECT_EQ(depthScale()->texts().size(), 25u);
    cpt.PlotDblDepthAxes = true;
    cpt.StartAtGroundLevel = false;
    EXPECT_EQ(depthScale()->texts().size(), 25u);
}

TEST_F(CPTplotScalesTest, ZeroFullScaleOrEmptyWindowWritesNoLabels)
{
    plot.LeftScaleTopFSValue = 0;
    plot.RightScaleTopFSValue = 0;
    plot.LeftScaleBottomFSValue = 0;
    EXPECT_TRUE(topLeft()->texts().empty());
    EXPECT_TRUE(topRight()->texts().empty());
    EXPECT_TRUE(bottomLeft()->texts().empty());
    // Equal start and end leave no window to label.
    plot.DepthStart = plot.DepthEnd = 5;
    EXPECT_TRUE(depthScale()->texts().empty());
}

TEST_F(CPTplotScalesTest, EndBoxUnderTheLastSample)
{
    // A sample at 23.9 m is held 0.6 m above the 24 m bottom, so the text top lands at 23.4 + 0.5
    // + 1.15 + 0.5 = 25.55 cm (2555). The outline runs from 0.05 cm above the text top to 0.35 cm
    // below it.
    plot.QcEndValueStr = "12.35";
    plot.QcEndPosVar = 23.9;
    const auto log = draw([&](PageCanvas &c) { plot.DrawEndQcTextBox(c); });
    const double L = lengthCM("qc = 12.35", 8);
    // The column centre is xL + 3, and the box is the text width plus 0.15 cm on each side.
    const double cx = 4.5042249;
    // Held 0.6 m above the bottom: placed as for 23.4 m.
    const auto rects = log->rects();
    const auto outline =
        std::find_if(rects.begin(), rects.end(), [](const DrawCommand &r) { return !r.isFill(); });
    ASSERT_NE(outline, rects.end());
    EXPECT_EQ(outline->p1, QPointF(GetcmX(cx - 0.15 - L / 2 + 0.5), 2550));
    EXPECT_EQ(outline->p2, QPointF(GetcmX(cx + 0.15 + L / 2 + 0.5), 2590));
    EXPECT_EQ(outline->penWidth, 3);
    EXPECT_EQ(outline->penColor, QColor(Qt::black));
    const auto texts = log->texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "qc = 12.35");
    EXPECT_EQ(texts[0].points, 8);
    EXPECT_FALSE(texts[0].bold);
    EXPECT_EQ(texts[0].p1, QPointF(GetcmX(cx - L / 2 + 0.5), 2555));
}

TEST_F(CPTplotScalesTest, EndBoxColumns)
{
    // The fs and u boxes share the column centred at 300.4 (xL + 1 plus offset), and the
    // inclination box sits at 1330.4. Their y follows the same 0.5 + 1.15 + 0.5 rule as the qc
    // box.
    plot.FsEndStr = "fs";
    plot.FsEndValueStr = "0.12";
    plot.FsEndPosVar = 5;
    plot.UEndStr = "u";
    plot.UEndValueStr = "0.30";
    plot.UEndPosVar = 6;
    plot.InclinationEndStr = "I";
    plot.InclinationEndValueStr = "1.50";
    plot.InclinationEndPosVar = 7;
    auto centres = [&] {
        const auto log = draw([&](PageCanvas &c) {
            plot.DrawEndFsTextBox(c);
            plot.DrawEndUTextBox(c);
            plot.DrawEndI_resTextBox(c);
        });
        std::vector<std::pair<QString, QPointF>> out;
        for (const DrawCommand &t : log->texts())
            out.push_back({t.text, QPointF(centreOf(t), t.p1.y())});
        return out;
    };
    auto a4 = centres();
    ASSERT_EQ(a4.size(), 3u);
    EXPECT_EQ(a4[0].first, "fs = 0.12");
    EXPECT_NEAR(a4[0].second.x(), 300.4, 1.5);
    EXPECT_EQ(a4[0].second.y(), GetcmY(5 + 0.5 + 1.15 + 0.5));
    EXPECT_EQ(a4[1].first, "u = 0.30");
    EXPECT_NEAR(a4[1].second.x(), 300.4, 1.5);
    EXPECT_EQ(a4[2].first, "I = 1.50");
    EXPECT_NEAR(a4[2].second.x(), 1330.4, 1.5);

    // On A3 the window is 37 m high and the inclination column moves right.
    PaperSizeFlags.PlotA3Bool = true;
    // On A3 the 37 m sample is held at 36.4 m, 0.6 m above the new bottom, and the inclination
    // column moves 10 cm right to 2330.4.
    plot.DepthEnd = 37;
    plot.InclinationEndPosVar = 37;
    auto a3 = centres();
    ASSERT_EQ(a3.size(), 3u);
    EXPECT_NEAR(a3[2].second.x(), 2330.4, 1.5);
    EXPECT_EQ(a3[2].second.y(), GetcmY(36.4f + 0.5 + 1.15 + 0.5));
}

TEST_F(CPTplotScalesTest, NoEndBoxWithoutASampleOrAValueThatIsANumber)
{
    struct Case {
        const char *name;
        QString value;
        double position;
        double depthEnd;
    };
    // Each case removes one condition for the box: a sample position of -1, a value text formatted
    // from NaN or infinity, an empty value text, or a window with no height.
    const Case cases[] = {
        {"no sample on this sheet", "12.35", -1, 24},
        {"value not a number", rtl::FloatToStrF(std::nan(""), rtl::ffFixed, 5, 2), 3, 24},
        {"infinite value", rtl::FloatToStrF(HUGE_VAL, rtl::ffFixed, 5, 2), 3, 24},
        {"empty value text", "", 3, 24},
        {"empty window", "12.35", 3, 0},
    };
    for (const Case &cc : cases) {
        SCOPED_TRACE(cc.name);
        plot.QcEndValueStr = cc.value;
        plot.QcEndPosVar = cc.position;
        plot.DepthEnd = cc.depthEnd;
        std::unique_ptr<RecordingPaintDevice> log;
        // Drawing must neither throw nor emit any command, not even the outline.
        EXPECT_NO_THROW(log = draw([&](PageCanvas &c) { plot.DrawEndQcTextBox(c); }));
        ASSERT_TRUE(log);
        EXPECT_TRUE(log->commands().empty());
    }
}
