/*
 * Tests the dissipation-test sheet drawn by PlotAPPD and the routines behind it. The fixture fills
 * one sounding and one test with four samples whose pressure falls from 0.350 to 0.060 MPa. Its
 * settings compute the start pressure from the data and take a fixed equilibrium pressure of 0.05
 * MPa. Each test changes a few of these, draws one landscape page and checks the recorded
 * commands: texts, pen colours and widths, and line end points. The last test calls the point,
 * range and percentage routines directly on the same four samples.
 */
#include "plot/DispPlotRoutines.h"
#include "PlotTestCommon.h"
#include "model/SettingsXML.h"
#include "model/dissipation.h"
#include "model/sounding.h"
#include "platform/PageStore.h"
#include "platform/RunTime.h"
#include "plot/DispPlot.h"
#include "plot/MyCanvasRout.h"
#include "support/RecordingPaintDevice.h"
#include "support/ScriptedMainWindow.h"

#include "platform/Translation.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

using plot_test::outputDir;

class PlotAPPDTest : public ::testing::Test
{
  protected:
    PlotAPPDTest() : test(&cpt)
    {
        cpt.ClientName = "Harbour authority";
        cpt.JobNumber = "P-2041";
        cpt.SoundingNr = "CPT07";
        cpt.Location = "Quay 3";
        cpt.Waterlevel = -1.25;
        cpt.StartDate = rtl::EncodeDate(2021, 3, 5);
        test.Depth = 12.5;
        test.TestNumber = "2";
        // Each sample is time in seconds, pore pressure in MPa and the value GetFirstPointQC
        // returns as cone resistance. The pressure passes 0.2 MPa between 100 s and 147 s, and
        // 0.14 MPa between 147 s and 500 s; the expected T50 and T70 rest on these two brackets.
        for (const TDispValue &v : {TDispValue{0, 0.350, 10.0}, TDispValue{100, 0.250, 12.0},
                                    TDispValue{147, 0.150, 11.0}, TDispValue{500, 0.060, 9.0}})
            test.ValueList.push_back(v);
        // With UseCalcUi on, the start pressure comes from the first sample (0.350 MPa, labelled
        // Ubegin). With UseCalcUo off, OwnUo is printed as Uo.
        settings.UseCalcUi = true;
        settings.UseCalcUo = false;
        settings.OwnUo = 0.05;
        // These two percentages give the T50 and T70 labels and their vertical time lines.
        settings.TimeLine1 = 50;
        settings.TimeLine2 = 70;
    }

    // Draws the test on a landscape A4 page and returns its command log.
    std::unique_ptr<RecordingPaintDevice> draw(const QString &png = QString())
    {
        PageStore store;
        store.SetOrientation(poLandscape);
        store.BeginDoc();
        // The result is checked with EXPECT rather than ASSERT, so a false return is reported and
        // the log is still returned. A null logo image is passed as nullptr.
        EXPECT_TRUE(PlotAPPD(store.Canvas(), cpt, test, settings, logo.isNull() ? nullptr : &logo));
        store.EndDoc();
        // A PNG is written into outputDir only when a name is given, so most tests draw without
        // touching the disk.
        if (!png.isEmpty())
            renderPage(store, 0, 1.0, outputDir() + "/" + png);
        return RecordingPaintDevice::record(store, 0);
    }

    TScriptedMainWindow state;
    TCpt cpt;
    TDissipation test;
    TSettings settings;
    // Left null unless a test fills it, in which case draw passes it on and the page gets one
    // image.
    QImage logo;
};

// Only texts equal to the whole string count, so "2" does not match inside "12.5 m".
bool hasText(const RecordingPaintDevice &log, const QString &text)
{
    return !log.textsEqual(text).empty();
}

// Lines drawn in this pen.
std::vector<DrawCommand> linesIn(const RecordingPaintDevice &log, QColor colour, double width)
{
    std::vector<DrawCommand> out;
    // Colour and width are compared exactly. Curves are told apart by pen alone: width 3 green for
    // pressure, width 2 blue for cone resistance, width 2 black for time lines and dashes.
    for (const DrawCommand &c : log.lines())
        if (c.penColor == colour && c.penWidth == width)
            out.push_back(c);
    return out;
}

} // namespace

TEST_F(PlotAPPDTest, TitleBlockPressuresAndTimeLines)
{
    logo = QImage(200, 100, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    const auto log = draw("dissipation-colour.png");

    // T50: 0.05 + 0.5 × (0.35 − 0.05) = 0.2 MPa, which lies between the 100 s and 147 s samples.
    // T70: 0.05 + 0.3 × 0.3 = 0.14 MPa, which lies between 147 s and 500 s. Both expected times
    // are the midpoints of their brackets (123.5 and 323.5).
    for (const char *text : {"Test number: ", "2", "12.5 m", "-1.25", "Harbour authority", "P-2041", "CPT07",
                             "Quay 3", "05-03-2021", "Test according ISO 22476-1", "Ubegin", "0.350 MPa",
                             "Uo", "0.050 MPa", "T50 = 123.5 sec", "T70 = 323.5 sec", "Time in Seconds"})
        EXPECT_TRUE(hasText(*log, text)) << text;
    // UseCalcUi is on, so the start value is labelled Ubegin and never Ui.
    EXPECT_FALSE(hasText(*log, "Ui"));

    // The axis comes from the data (0.060 .. 0.350 MPa gives 0 .. 400 kPa).
    for (const char *label : {"0", "100", "200", "300", "400"})
        EXPECT_TRUE(hasText(*log, label)) << label;

    // T50 stands from the axis bottom up to 0.2 MPa, T70 up to 0.14 MPa.
    const auto timeLines = linesIn(*log, Qt::black, 2);
    ASSERT_EQ(timeLines.size(), 2u);
    // The bottom end of both lines is the same y, so they share the axis bottom. The top end is
    // higher for T50 because 0.2 MPa lies above 0.14 MPa.
    EXPECT_EQ(timeLines[0].p1, QPointF(1161, 1532));
    EXPECT_EQ(timeLines[0].p2, QPointF(1161, 868));
    EXPECT_EQ(timeLines[1].p1, QPointF(1329, 1532));
    EXPECT_EQ(timeLines[1].p2, QPointF(1329, 1067));

    // In colour: the pore pressure green, the cone resistance solid blue.
    EXPECT_EQ(linesIn(*log, QColor(0, 128, 0), 3).size(), 3u);
    // Four samples joined in order give three segments per curve, in both the green and the blue
    // pen.
    const auto qc = linesIn(*log, Qt::blue, 2);
    ASSERT_EQ(qc.size(), 3u);
    EXPECT_EQ(qc[0].penStyle, Qt::SolidLine);
    EXPECT_EQ(qc[0].p1.x(), 322); // the first sample is held at the left edge

    // The only image on the page is the logo filled in at the start of this test.
    EXPECT_EQ(log->images().size(), 1u);
}

TEST_F(PlotAPPDTest, OwnStartPressureIsLabelledUi)
{
    settings.UseCalcUi = false;
    settings.OwnUi = 0.3;
    const auto log = draw();
    EXPECT_TRUE(hasText(*log, "Ui"));
    EXPECT_TRUE(hasText(*log, "0.300 MPa"));
    EXPECT_FALSE(hasText(*log, "Ubegin"));
    // Vp = 0.05 + 0.25 x 0.5 = 0.175 MPa, passed between 100 s and 147 s.
    EXPECT_TRUE(hasText(*log, "T50 = 123.5 sec"));
}

TEST_F(PlotAPPDTest, BlackAndWhiteConeResistanceIsOneDashedPolyline)
{
    settings.DispColor = false;
    const auto log = draw("dissipation-black-white.png");
    EXPECT_TRUE(linesIn(*log, Qt::blue, 2).empty());
    EXPECT_TRUE(linesIn(*log, QColor(0, 128, 0), 3).empty());
    // Every dash of the curve: black, width 2, solid pen, at most 10 units,
    // with gaps between them.
    std::vector<DrawCommand> dashes;
    for (const DrawCommand &c : linesIn(*log, Qt::black, 2))
        if (c.p1.x() != c.p2.x()) // the two time lines are vertical
            dashes.push_back(c);
    ASSERT_GT(dashes.size(), 10u);
    for (std::size_t i = 0; i < dashes.size(); ++i) {
        EXPECT_EQ(dashes[i].penStyle, Qt::SolidLine);
        EXPECT_LE(QLineF(dashes[i].p1, dashes[i].p2).length(), 10.0 + 1.5);
        if (i > 0 && dashes[i].p1 != dashes[i - 1].p2) {
            EXPECT_GE(QLineF(dashes[i - 1].p2, dashes[i].p1).length(), 8.0);
        }
    }
}

TEST_F(PlotAPPDTest, EquilibriumPressureFromTheU0Signal)
{
    // With UseCalcUo on, the equilibrium pressure comes from a u0 signal when the sounding has
    // one. Otherwise OwnUo is used.
    settings.UseCalcUo = true;
    settings.OwnUo = 0.07;
    {
        const auto log = draw();
        EXPECT_TRUE(hasText(*log, "0.070 MPa")) << "no u0 signal: the user's value";
    }
    auto u0 = std::make_unique<TSignal>();
    u0->SignalIdent = TSignalIdent::u0;
    // 12.497 lies 0.003 m from the 12.5 m test depth and 12.48 lies 0.02 m away, so only the
    // middle sample is close enough.
    u0->AddSignalValueGef(0.120, 12.48, 12.48);
    u0->AddSignalValueGef(0.125, 12.497, 12.497);
    u0->AddSignalValueGef(0.140, 14.0, 14.0);
    cpt.AddSignal(std::move(u0));
    // The ident set is marked as well as the signal being added; the test sets up both.
    cpt.IdentSet.set(TSignalIdent::u0);
    {
        const auto log = draw();
        EXPECT_TRUE(hasText(*log, "0.125 MPa")) << "the sample within 0.009 m of the test depth";
    }
    // At 20 m no sample is within reach, so the expected value is that of the last sample, 14.0.
    test.Depth = 20;
    {
        const auto log = draw();
        EXPECT_TRUE(hasText(*log, "0.140 MPa")) << "no sample that close: the last one";
    }
}

TEST_F(PlotAPPDTest, ATestWithoutSamplesGetsTheBareSheet)
{
    test.ValueList.clear();
    settings.UseCalcUo = true; // and no u0 signal either
    // Although the fixture leaves UseCalcUi on, there are no samples to compute from, so the sheet
    // is expected to print OwnUi and OwnUo.
    settings.OwnUi = 0.4;
    settings.OwnUo = 0.1;
    const auto log = draw();
    EXPECT_TRUE(hasText(*log, "Time in Seconds"));
    EXPECT_TRUE(hasText(*log, "0.400 MPa"));
    EXPECT_TRUE(hasText(*log, "0.100 MPa"));
    EXPECT_TRUE(hasText(*log, "200")); // the settings' axis 0 .. 200 kPa
    EXPECT_TRUE(linesIn(*log, Qt::black, 2).empty());
    EXPECT_TRUE(linesIn(*log, QColor(0, 128, 0), 3).empty());
}

TEST_F(PlotAPPDTest, EqualBoundsOfAFixedAxisTakeTheDefaultRange)
{
    // A fixed axis takes its bounds from the settings. When min equals max on both axes, the
    // expected labels show a pressure axis of 0 to 200 kPa and a cone-resistance axis labelled up
    // to 40.
    settings.DispUCalcVertical = false;
    settings.udispmin = settings.udispmax = 100;
    settings.qcdispmin = settings.qcdispmax = 5;
    const auto log = draw();
    for (const char *label : {"0", "50", "150", "200", "10", "30", "40"})
        EXPECT_TRUE(hasText(*log, label)) << label;
    // 0.350 and 0.250 MPa lie above 200 kPa and are left out.
    EXPECT_EQ(linesIn(*log, QColor(0, 128, 0), 3).size(), 2u);
}

TEST_F(PlotAPPDTest, FixedAxisFromTheSettings)
{
    // Only the pressure bounds are set here. The expected labels match those the data-derived axis
    // gives in the first test.
    settings.DispUCalcVertical = false;
    settings.udispmin = 0;
    settings.udispmax = 400;
    const auto log = draw();
    for (const char *label : {"0", "100", "200", "300", "400"})
        EXPECT_TRUE(hasText(*log, label)) << label;
}

TEST_F(PlotAPPDTest, PressureThatNeverReachesTheLevelDrawsNoTimeLine)
{
    // Stays above Vp: no pair of samples brackets it.
    test.ValueList = {TDispValue{0, 0.35, 10}, TDispValue{10, 0.34, 10}, TDispValue{20, 0.33, 10}};
    const auto log = draw();
    EXPECT_TRUE(linesIn(*log, Qt::black, 2).empty());
    EXPECT_FALSE(hasText(*log, "T50 = 0 sec"));
}

TEST_F(PlotAPPDTest, SheetTextsUseThePlotLanguage)
{
    // A catalogue of our own, so the test does not depend on the shipped one.
    QTemporaryDir dir;
    // The catalogue must sit under <dir>/<language>/LC_MESSAGES and be named after the plot
    // language, which acts as the message domain.
    ASSERT_TRUE(QDir(dir.path()).mkpath("nl/LC_MESSAGES"));
    QFile po(dir.filePath("plotDutch.po"));
    ASSERT_TRUE(po.open(QIODevice::WriteOnly));
    // The empty msgid carries the header declaring UTF-8. The other four entries translate only
    // part of the sheet's texts.
    po.write("msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
             "msgid \"Time in Seconds\"\nmsgstr \"Tijd in seconden\"\n\n"
             "msgid \"Test number: \"\nmsgstr \"Testnummer: \"\n\n"
             "msgid \"Test depth\"\nmsgstr \"Testdiepte\"\n\n"
             "msgid \"Pore Pressure (u) [kPa]\"\nmsgstr \"Waterspanning (u) [kPa]\"\n");
    po.close();
    // Needs the gettext msgfmt tool on the PATH. The test stops if it is missing or fails.
    ASSERT_EQ(QProcess::execute("msgfmt", {"-o", dir.filePath("nl/LC_MESSAGES/plotDutch.mo"), po.fileName()}),
              0);
    i18n::setLocaleDir(dir.path());
    settings.PlotLanguage = "plotDutch";
    const auto log = draw();
    // The locale directory is reset right after drawing, so later tests get the default catalogues
    // again.
    i18n::setLocaleDir(QString());
    // Texts without an entry in this catalogue stay in English, next to the translated ones.
    for (const char *text : {"Tijd in seconden", "Testnummer: ", "Testdiepte", "Waterspanning (u) [kPa]",
                             "Cone Resistance (qc) [MPa]", "Ubegin", "Uo"})
        EXPECT_TRUE(hasText(*log, text)) << text;
    EXPECT_FALSE(hasText(*log, "Time in Seconds"));
}

TEST(DispPlotRoutines, PercentagesAndFirstPoints)
{
    TScriptedMainWindow state;
    TCpt cpt;
    TDissipation test(&cpt);
    test.ValueList = {TDispValue{0, 0.35, 10}, TDispValue{100, 0.25, 12}, TDispValue{147, 0.15, 11},
                      TDispValue{500, 0.06, 9}};
    double x = 0, y = 0;
    // The first sample is at time 0, yet x comes back as 0.000001, so the first point never sits
    // at zero time.
    GetFirstPoint(x, y, 1, 0, test);
    EXPECT_DOUBLE_EQ(x, 0.000001);
    EXPECT_DOUBLE_EQ(y, 0.35);
    GetFirstPointQC(x, y, test);
    EXPECT_DOUBLE_EQ(y, 10);
    GetLastPoint(x, y, 1, test);
    EXPECT_EQ(x, 500);
    EXPECT_EQ(y, 0.06);
    double maxValue = 0, minValue = 0;
    // Maximum and minimum are taken over the pressures only (0.35 and 0.06), not over the
    // cone-resistance column.
    GetMinMaxValue(maxValue, minValue, test);
    EXPECT_EQ(maxValue, 0.35);
    EXPECT_EQ(minValue, 0.06);

    EXPECT_DOUBLE_EQ(GetValueFromPercentage(50, 0.05, 0.35, test), 0.2);
    EXPECT_DOUBLE_EQ(GetValueFromPercentage(70, 0.05, 0.35, test), 0.14);
    // Rising pressure: the percentage counts from U0 upwards.
    EXPECT_DOUBLE_EQ(GetValueFromPercentage(70, 0.1, 0.05, test), 0.065);
    // When both pressures are equal, any percentage gives that same pressure.
    EXPECT_DOUBLE_EQ(GetValueFromPercentage(50, 0.2, 0.2, test), 0.2);
    EXPECT_EQ(GetTimeFromPercentage(50, 0.05, 0.35, test), 123.5);
    EXPECT_EQ(GetTimeFromPercentage(70, 0.05, 0.35, test), 323.5);
}
