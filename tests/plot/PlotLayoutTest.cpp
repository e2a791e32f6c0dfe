/*
 * Checks the title block under the plot columns: the strings it derives from the sounding, where
 * it places texts, logo, cone sketch and watermark, and the remark boxes. The fixture fills a TCpt
 * with fixed header data. layout() builds a TPlotLayout on it for a canvas, or for nullptr when
 * only the derived strings are read. printed() prints page 3 of 8 on a fresh PageStore of the
 * chosen paper and returns that page's command log, optionally rendering it to an image and a PNG.
 * Positions are checked in units of 0.01 cm.
 */
#include "plot/PlotLayout.h"

#include "LayoutSheetFixtures.h"
#include "model/factors.h"
#include "platform/PageCanvas.h"
#include "platform/Translation.h"
#include "plot/MyCanvasRout.h"
#include "support/ScriptedMainWindow.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace layout_test;

namespace
{

class PlotLayoutTest : public ::testing::Test
{
  protected:
    PlotLayoutTest()
    {
        // These values give each header string a known form: the date shows as 05-03-2021 and the
        // ground level rounds to -1.235.
        cpt.StartDate = rtl::EncodeDate(2021, 3, 5);
        cpt.ConeNumber = "C10CFIIP.S123";
        cpt.JobNumber = "P-2041";
        cpt.SoundingNr = "CPT07";
        cpt.ProjectName = "Harbour extension";
        cpt.Location = "Quay 3";
        cpt.GroundLevel = -1.23456;
        cpt.Zid = NAP;
        cpt.Waterlevel = -1.25;
        cpt.PreDrill = 0.5;
    }

    // Title block for a column area `height` cm high under columns starting
    // at (2.5, 2.0), the offsets of settings with XOffcm 1 and YOffcm 0.5.
    TPlotLayout layout(PageCanvas *canvas, TPaperType paper = pA4,
                       TPrinterOrientation orientation = poPortrait, int height = 23)
    {
        // With height 23 the x and y arguments are 1.0 and 26.0, yet getYPosition reads 25.7
        // afterwards. A logo that was never loaded is passed as nullptr.
        return TPlotLayout(canvas, &cpt, 2.5 - 1.5, 2.0 + height + 1, logo.isNull() ? nullptr : &logo,
                           orientation, paper, language, 0.5);
    }

    // The command log of the printed block; `image` receives the page as drawn.
    std::unique_ptr<RecordingPaintDevice> printed(TPaperType paper = pA4,
                                                  TPrinterOrientation orientation = poPortrait,
                                                  int height = 23, bool draft = false,
                                                  const QString &png = QString(), QImage *image = nullptr)
    {
        PageStore store;
        store.SetPaperType(paper);
        store.SetOrientation(orientation);
        store.BeginDoc();
        // The TPlotLayout is a temporary, printed while the store's document is open; 3 and 8
        // appear as the page label "3/8".
        layout(&store.Canvas(), paper, orientation, height).print(3, 8, draft);
        store.EndDoc();
        if (image)
            *image = renderPage(store, 0, 1.0, png.isEmpty() ? QString() : outputDir() + "/" + png);
        return RecordingPaintDevice::record(store, 0);
    }

    TScriptedMainWindow state;
    TCpt cpt;
    QImage logo;
    // The gettext domain the block's labels are looked up in; LabelsFollowThePlotLanguage switches
    // it.
    QString language = "plotEnglish";
};

} // namespace

TEST_F(PlotLayoutTest, PositionShowsOnlyWithBothCoordinates)
{
    struct Case {
        double x, y;
        TCoordinateLevel system;
        const char *ownSystem;
        const char *expected;
    };
    // A 0 in either coordinate gives an empty position. GCS puts y before x (52.1, 4.9) while the
    // other systems keep x first, and OwnC shows the free-text system name instead of a code.
    for (const Case &c :
         {Case{0, 5, RD, "", ""}, Case{5, 0, RD, "", ""}, Case{4.9, 52.1, GCS, "", "52.1, 4.9 GCS"},
          Case{155000, 463000, RD, "", "155000, 463000 RD"},
          Case{125648.01, 479696.71, RD, "", "125648.01, 479696.71 RD"},
          Case{-12.5, 3, OwnC, "Site grid", "-12.5, 3 Site grid"},
          Case{500000, 5700000, UTM3N, "", "500000, 5700000 UTM3N"}}) {
        cpt.XID_EW = c.x;
        cpt.YID_NS = c.y;
        cpt.XYIDSystemCode = c.system;
        cpt.XYIDSystem = c.ownSystem;
        EXPECT_EQ(layout(nullptr).PositionValue, c.expected) << c.x << ", " << c.y;
    }
}

TEST_F(PlotLayoutTest, LevelsAndHeaderValues)
{
    TPlotLayout block = layout(nullptr);
    // Ground level is shown to three decimals followed by the height system, so -1.23456 gives
    // -1.235. Water level and pre-drill show no padding zeros.
    EXPECT_EQ(block.GLValue, "-1.235 NAP");
    EXPECT_EQ(block.WLValue, "-1.25");
    EXPECT_EQ(block.PDValue, "0.5");
    EXPECT_EQ(block.DateValue, "05-03-2021");
    EXPECT_EQ(block.ConeValue, "C10CFIIP.S123");
    EXPECT_EQ(block.ProjectNoValue, "P-2041");
    EXPECT_EQ(block.TestNoValue, "CPT07");
    EXPECT_EQ(block.ProjectValue, "Harbour extension");
    EXPECT_EQ(block.LocationValue, "Quay 3");
    EXPECT_EQ(block.TestStr, "Test according ");
    EXPECT_EQ(block.DateStr, "Date :");
    EXPECT_EQ(block.PDStr, "Pre drill :");

    cpt.Zid = Own;
    cpt.ZidSystem = "Local survey benchmark number 17"; // 32 characters
    cpt.GroundLevel = 12.5;
    // An own system's name is cut: the value is 20 characters, "12.5 " followed by the first 15 of
    // the name.
    EXPECT_EQ(layout(nullptr).GLValue, "12.5 Local survey be");
    cpt.Zid = TAW;
    EXPECT_EQ(layout(nullptr).GLValue, "12.5 TAW");
}

TEST_F(PlotLayoutTest, LabelsFollowThePlotLanguage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("nl/LC_MESSAGES"));
    QFile po(dir.filePath("plotDutch.po"));
    ASSERT_TRUE(po.open(QIODevice::WriteOnly));
    po.write("msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
             "msgid \"Date\"\nmsgstr \"Datum\"\n\n"
             "msgid \"Cone no.\"\nmsgstr \"Conus nr.\"\n\n"
             "msgid \"Test according \"\nmsgstr \"Proef volgens \"\n");
    po.close();
    // msgfmt must be on the path. The compiled catalogue goes under nl/LC_MESSAGES, named after
    // the language, which serves as the domain.
    ASSERT_EQ(QProcess::execute("msgfmt", {"-o", dir.filePath("nl/LC_MESSAGES/plotDutch.mo"), po.fileName()}),
              0);
    i18n::setLocaleDir(dir.path());
    language = "plotDutch";
    const TPlotLayout block = layout(nullptr);
    // The directory is reset right after construction. The block read its labels then, so the
    // checks below still see Dutch.
    i18n::setLocaleDir(QString());
    EXPECT_EQ(block.DateStr, "Datum :");
    EXPECT_EQ(block.ConeStr, "Conus nr. :");
    EXPECT_EQ(block.TestStr, "Proef volgens ");
    // A label without a translation stays in English. Date and Cone no. also get " :" appended
    // after translating.
    EXPECT_EQ(block.LocationStr, "Location :");
}

TEST_F(PlotLayoutTest, BlockSitsOnTheOutlinesBottomEdge)
{
    struct Case {
        TPaperType paper;
        TPrinterOrientation orientation;
        int height;      // column area
        int top;         // of the block, units
        QPointF outline; // bottom-right corner of the outline
    };
    // Outline from (X, YOffcm) = (100, 50).
    for (const Case &c : {Case{pA4, poPortrait, 23, 2570, {100 + 1920, 50 + 2770}},
                          Case{pA4, poLandscape, 14, 1700, {100 + 2770, 50 + 1900}},
                          Case{pA3, poLandscape, 23, 2570, {100 + 4000, 50 + 2770}},
                          Case{pA3, poPortrait, 35, 3800, {100 + 2770, 50 + 4000}}}) {
        const auto log = printed(c.paper, c.orientation, c.height);
        const auto lines = linesIn(*log, Qt::black);
        ASSERT_GE(lines.size(), 11u);
        // The first black line is the block's top edge, from x 100 to 2000 on every paper size.
        EXPECT_EQ(lines[0].p1, QPointF(100, c.top)) << c.paper << c.orientation;
        EXPECT_EQ(lines[0].p2, QPointF(2000, c.top));
        EXPECT_EQ(lines[1].p2, QPointF(2000, c.top + 250));
        EXPECT_EQ(lines[0].penWidth, 2);
        const auto rects = log->rects();
        // The outline is the rectangle starting at (100, 50) drawn with a 3-unit pen.
        const auto outline = std::find_if(rects.begin(), rects.end(), [](const DrawCommand &r) {
            return r.p1 == QPointF(100, 50) && r.penWidth == 3;
        });
        ASSERT_NE(outline, rects.end());
        EXPECT_EQ(outline->p2, c.outline);
        // An outline only: the watermark under it stays visible.
        EXPECT_EQ(outline->brushStyle, Qt::NoBrush);
    }
}

TEST_F(PlotLayoutTest, StringsOfTheBlock)
{
    const auto log = printed();
    const double x = 100, y = 2570;
    struct Case {
        const char *text;
        double dx, dy;
        int points;
        bool bold;
    };
    // Offsets are in cm from the block corner (1, 25.7) cm, which is (100, 2570) units. Project
    // and location are the only 10-point texts, and labels are regular while values are bold.
    for (const Case &c : {Case{"3/8", 18.2, 2.1, 6, true}, Case{"Test according ", 7, 0.1, 6, false},
                          Case{"G.L. :", 7, 0.6, 6, false}, Case{"-1.235 NAP", 7.8, 0.6, 6, true},
                          Case{"W.L. :", 10.8, 0.6, 6, false}, Case{"-1.25", 11.6, 0.6, 6, true},
                          Case{"05-03-2021", 16, 0.6, 6, true}, Case{"CPT no. :", 14.2, 2.1, 6, false},
                          Case{"CPT07", 16, 2.1, 6, true}, Case{"Project :", 5.4, 1.1, 6, false},
                          Case{"Harbour extension", 7.1, 1.1, 10, true}, Case{"Quay 3", 7.1, 1.55, 10, true},
                          Case{"Position :", 5.4, 2.0, 6, false}}) {
        const auto found = log->textsEqual(c.text);
        ASSERT_EQ(found.size(), 1u) << c.text;
        EXPECT_EQ(found[0].p1, QPointF(x + GetcmX(c.dx), y + GetcmY(c.dy))) << c.text;
        EXPECT_EQ(found[0].points, c.points) << c.text;
        EXPECT_EQ(found[0].bold, c.bold) << c.text;
    }
}

TEST_F(PlotLayoutTest, LogoKeepsItsProportionsCentredInItsBox)
{
    // Box (X + 0.1, Y + 0.1)-(X + 5.1, Y + 2.4): 500 x 230 units from (110, 2580).
    // A tall logo is 230 / 400 x 100 = 57.49999... units wide in doubles.
    struct Case {
        QSize pixels;
        QPointF p1, p2;
    };
    // The wide logo scales to the box width, 500 × 125, and moves down by (230 − 125) / 2 = 52.5,
    // which becomes 52. The tall one scales to height 230 and moves across by (500 − 57.5) / 2 =
    // 221.25, which becomes 221.
    for (const Case &c : {Case{{400, 100}, {110, 2580 + 52}, {610, 2580 + 52 + 125}},
                          Case{{100, 400}, {110 + 221, 2580}, {110 + 221 + 57, 2810}}}) {
        logo = QImage(c.pixels, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        const auto images = printed()->images();
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0].p1, c.p1) << c.pixels.width();
        EXPECT_EQ(images[0].p2, c.p2) << c.pixels.width();
    }
}

TEST_F(PlotLayoutTest, ConeSketchShowsTheFiltersAndAreas)
{
    cpt.factors->MeasureVar1 = 1000;  // 10 cm²
    cpt.factors->MeasureVar2 = 15000; // 150 cm²
    addSignal(cpt, TSignalIdent::u2, "Pore pressure u2 in MPa", "u2", clBlue);
    const auto log = printed();
    // The cone tip is the block corner (1, 25.7) cm plus (5.3, 0.35) cm, which is (630, 2605)
    // units; every sketch position below is relative to it.
    const QPointF P(GetcmX(1.0 + 5.3), GetcmY(25.7 + 0.35));
    const auto u2 = log->textsEqual(" u2");
    ASSERT_EQ(u2.size(), 1u);
    // Only u2 has a signal, so only its filter is labelled and the u1 and u3 labels are absent.
    EXPECT_EQ(u2[0].p1, P + QPointF(31, -32));
    EXPECT_EQ(u2[0].points, 5);
    EXPECT_TRUE(log->textsEqual(" u1").empty());
    EXPECT_TRUE(log->textsEqual(" u3").empty());
    EXPECT_EQ(log->textsEqual("           cm²").size(), 2u);
    const auto sleeve = log->textsEqual(" 150");
    ASSERT_EQ(sleeve.size(), 1u);
    EXPECT_EQ(sleeve[0].p1, P + QPointF(31, 17));
    const auto tip = log->textsEqual(" 10");
    ASSERT_EQ(tip.size(), 1u);
    EXPECT_EQ(tip[0].p1, P + QPointF(31, 40));
    // The cone's outline from its tip.
    bool outline = false;
    for (const DrawCommand &l : linesIn(*log, Qt::black))
        outline = outline || (l.p1 == P && l.p2 == P + QPointF(20, -10) && l.penWidth == 2);
    EXPECT_TRUE(outline);
    // The filter mark.
    bool mark = false;
    for (const DrawCommand &l : linesIn(*log, Qt::black))
        mark = mark || (l.p1 == P + QPointF(25, -15) && l.p2 == P + QPointF(25, -25) && l.penWidth == 1);
    EXPECT_TRUE(mark);
}

TEST_F(PlotLayoutTest, DraftSheetsCarryTheWatermark)
{
    QImage a, b;
    const auto plain = printed(pA4, poPortrait, 23, false, "layout-block.png", &a);
    EXPECT_TRUE(plain->textsEqual("Preliminary").empty());
    const auto draft = printed(pA4, poPortrait, 23, true, "layout-block-draft.png", &b);
    const auto mark = draft->textsEqual("Preliminary");
    ASSERT_EQ(mark.size(), 1u);
    // The watermark is anchored 300 units right of and 900 units above the block corner, at 45
    // degrees, in 72-point bold silver.
    EXPECT_EQ(mark[0].p1, QPointF(100 + 300, 2570 - 900));
    EXPECT_NEAR(mark[0].angle, 45, 1e-9);
    EXPECT_EQ(mark[0].points, 72);
    EXPECT_TRUE(mark[0].bold);
    EXPECT_EQ(mark[0].textColor, ColorToQColor(clSilver));

    // On paper the watermark stays visible: the images differ inside the outline.
    ASSERT_FALSE(a.isNull());
    ASSERT_EQ(a.size(), b.size());
    // Every second pixel of a 1000 × 700 area is sampled, counting those that differ from the
    // plain sheet and are silver in the draft. More than 1000 shows the text was painted and not
    // covered.
    int silver = 0;
    for (int y = 1000; y < 1700; y += 2)
        for (int x = 400; x < 1400; x += 2)
            if (a.pixel(x, y) != b.pixel(x, y) && QColor(b.pixel(x, y)) == ColorToQColor(clSilver))
                ++silver;
    EXPECT_GT(silver, 1000);
}

TEST_F(PlotLayoutTest, RemarkBoxes)
{
    for (const QString &second : {QString(), QStringLiteral("Second remark")}) {
        const auto log = recordPage([&](PageCanvas &canvas) {
            // x 2.0 cm, y 24.5 cm and width 15 cm give a 0.5 cm high box from (200, 2450) to
            // (1700, 2500), with its text 0.2 cm in and 0.1 cm down.
            TPlotRemarks remarks(&canvas, "A", second, 2.0, 24.5, 15, 1);
            remarks.print();
        });
        const auto rects = log->rects();
        std::vector<DrawCommand> boxes;
        // Only outlined rectangles count as boxes; fills are skipped.
        for (const DrawCommand &r : rects)
            if (!r.isFill())
                boxes.push_back(r);
        // The second box exists only with a second remark, 0.1 cm below the first at (200,
        // 2510)-(1700, 2560).
        ASSERT_EQ(boxes.size(), second.isEmpty() ? 1u : 2u);
        EXPECT_EQ(boxes[0].p1, QPointF(200, 2450));
        EXPECT_EQ(boxes[0].p2, QPointF(1700, 2500));
        EXPECT_EQ(boxes[0].penWidth, 1);
        const auto first = log->textsEqual("A");
        ASSERT_EQ(first.size(), 1u);
        EXPECT_EQ(first[0].p1, QPointF(220, 2460));
        EXPECT_EQ(first[0].points, 8);
        if (!second.isEmpty()) {
            EXPECT_EQ(boxes[1].p1, QPointF(200, 2510));
            EXPECT_EQ(boxes[1].p2, QPointF(1700, 2560));
            const auto text = log->textsEqual(second);
            ASSERT_EQ(text.size(), 1u);
            EXPECT_EQ(text[0].p1, QPointF(220, 2520));
        }
    }
}

TEST_F(PlotLayoutTest, SettersAcceptOnlyPositiveValues)
{
    TPlotLayout block = layout(nullptr);
    EXPECT_DOUBLE_EQ(block.getXPosition(), 1.0);
    EXPECT_DOUBLE_EQ(block.getYPosition(), 25.7);
    // Zero and negative values are ignored, so the old positions stay.
    block.setXPosition(0);
    block.setYPosition(-4);
    EXPECT_DOUBLE_EQ(block.getXPosition(), 1.0);
    EXPECT_DOUBLE_EQ(block.getYPosition(), 25.7);
    block.setXPosition(3);
    EXPECT_EQ(block.getXPosition(), 3);
    // Getcm converts like GetcmX: 0.125 cm is 12.5 units and rounds to the even 12.
    EXPECT_EQ(block.Getcm(0.125), 12);
}
