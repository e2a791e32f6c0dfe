/*
 * Drives the signal feeders (Plot_qc, Plot_fs, Plot_Rf and the rest) that walk a signal's samples
 * onto a TCPTPlot. It checks the lines and texts they draw, where they leave the pen, and the
 * end-value records they fill for the end text boxes. Signals are built from rows of length, depth
 * and value and handed to the fixture's sounding. feed replays the driver's order of
 * FirstPointsForNewPlot and then the feeder, and returns the recorded commands. Further tests
 * check that offsets shift every command uniformly, that monochrome keeps the geometry, and that a
 * real sounding plots over two 24 m pages.
 */
#include "plot/PlotRoutines.h"
#include "CPTplotTestSupport.h"
#include "gefio/gefimport.h"
#include "model/SettingsXML.h"
#include "support/Samples.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <set>

using namespace cptplot_test;

namespace
{

struct Row {
    double length, depth, value;
};

// Each row is added through AddSignalValueGef in the order value, length, depth. The kind is
// marked in IdentSet before the sounding takes ownership, and the returned reference points at the
// stored signal.
TSignal &addSignal(TCpt &cpt, TSignalIdent ident, const std::vector<Row> &rows)
{
    auto signal = std::make_unique<TSignal>();
    signal->SignalIdent = ident;
    for (const Row &r : rows)
        signal->AddSignalValueGef(r.value, r.length, r.depth);
    cpt.IdentSet.set(ident);
    return *cpt.AddSignal(std::move(signal));
}

// Samples every centimetre from `from` to `to` metres, depth equal to length.
std::vector<Row> everyCentimetre(double from, double to, double value)
{
    std::vector<Row> rows;
    // Rounding the bounds to whole centimetres avoids floating error, and both ends are included:
    // 0 to 2 gives 201 rows.
    for (int cm = int(std::lround(from * 100)); cm <= int(std::lround(to * 100)); ++cm)
        rows.push_back({cm / 100.0, cm / 100.0, value});
    return rows;
}

// v of each sample as metres below the top of the page: depth plus 1.
std::vector<Row> atDepths(std::initializer_list<std::pair<double, double>> depthValues)
{
    std::vector<Row> rows;
    for (const auto &[depth, value] : depthValues)
        rows.push_back({depth, depth, value});
    return rows;
}

// Lines that go on where the last one ended in the same direction, as one:
// the dashed line draws a dash piece by piece along the curve's points.
std::vector<Line> joined(const std::vector<Line> &lines)
{
    // Consecutive segments that share an endpoint and have a zero cross product are merged. For
    // example, (700,250)-(700,255) followed by (700,255)-(700,260) becomes (700,250)-(700,260).
    std::vector<Line> out;
    for (const Line &l : lines) {
        if (!out.empty() && out.back().to == l.from) {
            const QPointF a = out.back().to - out.back().from;
            const QPointF b = l.to - l.from;
            if (a.x() * b.y() == a.y() * b.x()) {
                out.back().to = l.to;
                continue;
            }
        }
        out.push_back(l);
    }
    return out;
}

using FeederFunction = void (*)(const TCpt &, int, const TSignal &, TCPTPlot &, PageCanvas &, bool, bool);

class PlotRoutinesTest : public CPTplotFixture
{
  protected:
    // Feeds the signal as the driver does: new curve, then the feeder.
    std::unique_ptr<RecordingPaintDevice> feed(FeederFunction feeder, const TSignal &signal,
                                               bool startAtGroundLevel = true, bool doNotPlotPredrill = false)
    {
        // FirstPointsForNewPlot runs before every feeder so that each call starts a fresh curve;
        // the page number passed is always 1.
        return draw([&](PageCanvas &c) {
            plot.FirstPointsForNewPlot();
            feeder(cpt, 1, signal, plot, c, startAtGroundLevel, doNotPlotPredrill);
        });
    }
};

} // namespace

TEST_F(PlotRoutinesTest, WalkStartsBelowThePredrilledPartWhenThatIsNotDrawn)
{
    cpt.PreDrill = 0.5;
    const TSignal &qc = addSignal(cpt, TSignalIdent::qc, everyCentimetre(0, 2, 10));
    // Index 50 is the sample at 0.5 m: row 1.5.
    EXPECT_EQ(linesOf(*feed(Plot_qc, qc, true, true)).front().from, QPointF(700, 200));
    // PlotPredrill on: from the first sample.
    EXPECT_EQ(linesOf(*feed(Plot_qc, qc, true, false)).front().from, QPointF(700, 150));
    // No sample reaches the pre-drill depth: from the first sample.
    cpt.PreDrill = 5;
    EXPECT_EQ(linesOf(*feed(Plot_qc, qc, true, true)).front().from, QPointF(700, 150));
}

TEST_F(PlotRoutinesTest, StartIndexOfTheFirstSignalServesEverySignal)
{
    cpt.PreDrill = 0.5;
    addSignal(cpt, TSignalIdent::qc, everyCentimetre(0, 2, 10));
    // A signal whose rows start 30 cm lower: its index 50 lies at 0.8 m.
    const TSignal &u2 = addSignal(cpt, TSignalIdent::u2, everyCentimetre(0.3, 2, 0.5));
    EXPECT_EQ(linesOf(*feed(Plot_u, u2, true, true)).front().from.y(), 230);

    // A signal that ends before that index feeds nothing and records 0 at v = 0.
    const TSignal &fs = addSignal(cpt, TSignalIdent::fs, everyCentimetre(0, 0.3, 0.1));
    plot.DepthStart = 24;
    plot.DepthEnd = 48;
    const auto log = feed(Plot_fs, fs, true, true);
    EXPECT_TRUE(log->lines().empty());
    EXPECT_EQ(plot.FsEndStr, "fs");
    EXPECT_EQ(plot.FsEndValueStr, "0.00");
    // The position is 0 minus DepthStart 24.
    EXPECT_EQ(plot.FsEndPosVar, -24);
}

TEST_F(PlotRoutinesTest, VerticalCoordinateOfASample)
{
    cpt.GroundLevel = 1.2;
    // Length 3.1 along the rod, 3.0 deep.
    TSignal &qc = addSignal(cpt, TSignalIdent::qc, {{3.1, 3.0, 10}, {4.1, 4.0, 10}});
    // From the height reference: 3.0 m deep under a ground level of +1.2 is v = 1.8.
    auto lines = linesOf(*feed(Plot_qc, qc, false));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], (Line{{700, 330}, {700, 430}}));
    EXPECT_DOUBLE_EQ(plot.QcEndPosVar, 4.0 - 1.2);
    // From ground level.
    EXPECT_EQ(linesOf(*feed(Plot_qc, qc, true)).front().from.y(), 450);
    // A signal placed by its length.
    qc.UseDepth = false;
    // Placed by length, the sample at 3.1 m plots 10 units (0.1 m) lower than the depth of 3.0 m.
    EXPECT_EQ(linesOf(*feed(Plot_qc, qc, true)).front().from.y(), 460);
}

TEST_F(PlotRoutinesTest, IFABreaksAtValuesOfZeroOrLess)
{
    const TSignal &ifa =
        addSignal(cpt, TSignalIdent::IFA, atDepths({{1, 4}, {2, 5}, {3, 0}, {4, -1}, {5, 6}, {6, 7}}));
    const std::vector<Line> pieces{{{400, 250}, {450, 350}}, {{500, 650}, {550, 750}}};
    // The values 0 and -1 end the curve, so only the pieces from 1 to 2 m and from 5 to 6 m are
    // drawn.
    EXPECT_EQ(linesOf(*feed(Plot_IFA, ifa)), pieces);
    // The same values through an ordinary feeder: one curve, lifted only
    // where it goes below the scale.
    EXPECT_EQ(linesOf(*feed(Plot_qt, ifa)).size(), 4u);
}

TEST_F(PlotRoutinesTest, SoilRunsRestartAtEachChangeOfValue)
{
    TSettings settings;
    // Builds a fresh sounding with one soil sample every 0.1 m and returns each drawn text with
    // its y.
    auto labelsOf = [&](const std::vector<double> &classes) {
        std::vector<Row> rows;
        for (std::size_t i = 0; i < classes.size(); ++i)
            rows.push_back({0.1 * double(i), 0.1 * double(i), classes[i]});
        TCpt sounding;
        const TSignal &soil = addSignal(sounding, TSignalIdent::soilfr, rows);
        const auto log = draw([&](PageCanvas &c) {
            plot.FirstPointsForNewPlot();
            Plot_Soil(sounding, 1, soil, plot, c, true, false, 0, settings);
        });
        std::vector<std::pair<QString, double>> out;
        for (const DrawCommand &t : log->texts())
            out.push_back({t.text, t.p1.y()});
        return out;
    };
    // 3 x 19, then 5, then 3 x 20: only the third run is named, at its
    // twentieth sample (v = 3.9).
    std::vector<double> classes(19, 3);
    classes.push_back(5);
    classes.insert(classes.end(), 20, 3);
    const auto named = labelsOf(classes);
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named[0].first, "(3) clays-clay to silty clay");
    EXPECT_EQ(named[0].second, GetcmY(3.9 + 1 - 0.15 + 0.5));
    // The run counter starts from a previous value of 0.
    const auto zeros = labelsOf(std::vector<double>(20, 0));
    ASSERT_EQ(zeros.size(), 1u);
    EXPECT_EQ(zeros[0].first, "(0) not defined");
    EXPECT_EQ(zeros[0].second, GetcmY(1.9 + 1 - 0.15 + 0.5));
    EXPECT_TRUE(labelsOf(std::vector<double>(19, 0)).empty());
}

TEST_F(PlotRoutinesTest, SleeveFrictionIsOneDashedLinePrintedAfterTheWalk)
{
    const TSignal &fs = addSignal(cpt, TSignalIdent::fs, everyCentimetre(1, 2, 0.25));
    const auto log = feed(Plot_fs, fs);
    // The curve runs from y 250 to 350; the dashes are 10 units long with 10-unit gaps, and the
    // last one ends at 340.
    const std::vector<Line> dashes{{{700, 250}, {700, 260}},
                                   {{700, 270}, {700, 280}},
                                   {{700, 290}, {700, 300}},
                                   {{700, 310}, {700, 320}},
                                   {{700, 330}, {700, 340}}};
    EXPECT_EQ(joined(linesOf(*log)), dashes);
    // Dashing comes from the geometry the feeder draws; each piece is drawn with a solid pen.
    for (const DrawCommand &l : log->lines()) {
        EXPECT_EQ(l.penColor, QColor(Qt::blue));
        EXPECT_EQ(l.penWidth, 2);
        EXPECT_EQ(l.penStyle, Qt::SolidLine);
    }
    EXPECT_EQ(plot.FsEndValueStr, "0.25");
    EXPECT_DOUBLE_EQ(plot.FsEndPosVar, 2);

    plot.ColorPlot = false;
    const auto black = feed(Plot_Qst, fs);
    // Plot_Qst draws the same dashes, but in black when ColorPlot is off.
    EXPECT_EQ(joined(linesOf(*black)), dashes);
    EXPECT_EQ(black->lines()[0].penColor, QColor(Qt::black));
}

TEST_F(PlotRoutinesTest, InclinationAtTheRoundedCentimetre)
{
    const TSignal &incl =
        addSignal(cpt, TSignalIdent::i_res, atDepths({{3.996, 1.25}, {4.5, 1.5}, {5.0, 2}}));
    // Labels appear for 3.996 m, which rounds to 4.00, and for 5.0 m, but not for 4.5 m; the value
    // 1.25 shows as 1.3.
    EXPECT_EQ(textsOf(*feed(Plot_inclination, incl)), (std::vector<QString>{"1.3", "2.0"}));
    EXPECT_EQ(plot.InclinationEndStr, "I");
    EXPECT_EQ(plot.InclinationEndValueStr, "2.00");
    EXPECT_EQ(plot.InclinationEndPosVar, 5);
}

TEST_F(PlotRoutinesTest, EndRecordOfEachFeeder)
{
    struct Case {
        const char *name;
        FeederFunction feeder;
        const QString *label;
        const QString *value;
        const double *position;
        const char *expectedLabel;
    };
    // Several feeders write into the qc record under the label "qc"; only Plot_qc_a uses its own
    // label.
    const Case cases[] = {
        {"Plot_qc", Plot_qc, &plot.QcEndStr, &plot.QcEndValueStr, &plot.QcEndPosVar, "qc"},
        {"Plot_qc_a", Plot_qc_a, &plot.QcEndStr, &plot.QcEndValueStr, &plot.QcEndPosVar, "qc_a"},
        {"Plot_vs", Plot_vs, &plot.QcEndStr, &plot.QcEndValueStr, &plot.QcEndPosVar, "qc"},
        {"Plot_MagXYZ", Plot_MagXYZ, &plot.QcEndStr, &plot.QcEndValueStr, &plot.QcEndPosVar, "qc"},
        {"Plot_Ec_Plot", Plot_Ec_Plot, &plot.QcEndStr, &plot.QcEndValueStr, &plot.QcEndPosVar, "qc"},
        {"Plot_Er_Plot", Plot_Er_Plot, &plot.QcEndStr, &plot.QcEndValueStr, &plot.QcEndPosVar, "qc"},
        {"Plot_Temperature", Plot_Temperature, &plot.QcEndStr, &plot.QcEndValueStr, &plot.QcEndPosVar, "qc"},
        {"Plot_u", Plot_u, &plot.UEndStr, &plot.UEndValueStr, &plot.UEndPosVar, "u"},
        {"Plot_fs", Plot_fs, &plot.FsEndStr, &plot.FsEndValueStr, &plot.FsEndPosVar, "fs"},
        {"Plot_inclination", Plot_inclination, &plot.InclinationEndStr, &plot.InclinationEndValueStr,
         &plot.InclinationEndPosVar, "I"},
    };
    // The last sample lies below the page: it is recorded all the same.
    const TSignal &signal = addSignal(cpt, TSignalIdent::qc, atDepths({{10, 5}, {30, 12.3456}}));
    const TSignal &large = addSignal(cpt, TSignalIdent::qc, atDepths({{10, 1234.567}}));
    plot.DepthStart = 2;
    plot.DepthEnd = 26;
    for (const Case &cc : cases) {
        SCOPED_TRACE(cc.name);
        feed(cc.feeder, signal);
        EXPECT_EQ(*cc.label, cc.expectedLabel);
        EXPECT_EQ(*cc.value, "12.35");
        // Position 28 is the last depth 30 minus DepthStart 2. The value 12.3456 is written as
        // 12.35 and 1234.567 as 1234.60.
        EXPECT_EQ(*cc.position, 28);
        feed(cc.feeder, large);
        EXPECT_EQ(*cc.value, "1234.60");
    }
}

TEST_F(PlotRoutinesTest, FeedersThatRecordNoEndValueLeaveTheRecordsAlone)
{
    const TSignal &signal = addSignal(cpt, TSignalIdent::qc, atDepths({{10, 5}, {30, 7}}));
    for (FeederFunction feeder :
         {Plot_qt, Plot_du, Plot_qe, Plot_Qt_a, Plot_IFA, Plot_u0, Plot_Qst, Plot_Rf, Plot_uqc}) {
        feed(feeder, signal);
        // These feeders leave the end values empty, and QcEndStr keeps its default "qc".
        EXPECT_EQ(plot.QcEndStr, "qc");
        EXPECT_TRUE(plot.QcEndValueStr.isEmpty());
        EXPECT_TRUE(plot.FsEndValueStr.isEmpty());
        EXPECT_TRUE(plot.UEndValueStr.isEmpty());
        EXPECT_TRUE(plot.InclinationEndValueStr.isEmpty());
    }
}

TEST_F(PlotRoutinesTest, WherePlacesThePenBeforeTheWalk)
{
    const TSignal &empty = addSignal(cpt, TSignalIdent::qc, {});
    plot.RightScaleTopFSStartValue = -2;
    struct Case {
        FeederFunction feeder;
        QPoint pen;
    };
    // With an empty signal only the initial pen move shows. Left-scale feeders move to (200, 150)
    // and Rf to (1850, 250). Plot_uqc and Plot_inclination leave the pen where MoveTo put it.
    const Case cases[] = {
        {Plot_qc, QPoint(200, 150)},  {Plot_u0, QPoint(200, 150)}, {Plot_fs, QPoint(200, 150)},
        {Plot_Rf, QPoint(1850, 250)}, {Plot_uqc, QPoint(7, 7)},    {Plot_inclination, QPoint(7, 7)},
    };
    for (const Case &cc : cases) {
        PageStore store;
        store.BeginDoc();
        store.Canvas().MoveTo(7, 7);
        cc.feeder(cpt, 1, empty, plot, store.Canvas(), true, false);
        EXPECT_EQ(store.Canvas().PenPos(), cc.pen);
        store.EndDoc();
    }
    TSettings settings;
    PageStore store;
    store.BeginDoc();
    Plot_Soil(cpt, 1, empty, plot, store.Canvas(), true, false, 0, settings);
    EXPECT_EQ(store.Canvas().PenPos(), QPoint(1850, 250));
    store.EndDoc();
}

TEST_F(PlotRoutinesTest, EndBoxFromTheFeeder)
{
    const TSignal &qc = addSignal(cpt, TSignalIdent::qc, atDepths({{23.8, 11}, {23.9, 12.3456}}));
    const auto log = draw([&](PageCanvas &c) {
        plot.FirstPointsForNewPlot();
        Plot_qc(cpt, 1, qc, plot, c, true, false);
        plot.DrawEndQcTextBox(c);
    });
    const auto texts = textsOf(*log);
    // The last qc sample, 12.3456, gives the one box text "qc = 12.35".
    EXPECT_EQ(texts, std::vector<QString>{"qc = 12.35"});

    // A derived signal whose last value is not a number: no box, no failure.
    const TSignal &nan = addSignal(cpt, TSignalIdent::qe, atDepths({{23.9, std::nan("")}}));
    std::unique_ptr<RecordingPaintDevice> none;
    EXPECT_NO_THROW(none = draw([&](PageCanvas &c) {
                        // Plot_vs fills the qc record; a NaN end value makes DrawEndQcTextBox draw
                        // neither text nor frame.
                        Plot_vs(cpt, 1, nan, plot, c, true, false);
                        plot.DrawEndQcTextBox(c);
                    }));
    EXPECT_TRUE(none->texts().empty());
    EXPECT_TRUE(none->rects().empty());
}

TEST_F(PlotRoutinesTest, SheetDrawnTwiceWithOtherOffsetsMovesEveryCommand)
{
    const TSignal &qc =
        addSignal(cpt, TSignalIdent::qc, atDepths({{1, 5}, {2, 12}, {3, 40}, {4, -1}, {5, 8}}));
    const TSignal &fs = addSignal(cpt, TSignalIdent::fs, atDepths({{1, 0.1}, {3, 0.3}, {5, 0.2}}));
    const TSignal &rf = addSignal(cpt, TSignalIdent::Rf, atDepths({{1, 2}, {3, 14}, {5, 4}}));
    // The whole sheet is drawn with the given offsets. Going from (0.5, 0.5) to (1.5, 0.75) cm
    // must move each command by (100, 25) units.
    auto sheet = [&](double XOffcm, double YOffcm) {
        plot.XOffcm = XOffcm;
        plot.YOffcm = YOffcm;
        return draw([&](PageCanvas &c) {
            plot.DrawDepthScale(c, &cpt);
            plot.DrawTopScaleLeft(c, TSignalIdent::qc);
            plot.DrawTopScaleRight(c);
            plot.DrawBottomScaleLeft(c);
            plot.FirstPointsForNewPlot();
            Plot_qc(cpt, 1, qc, plot, c, true, false);
            Plot_fs(cpt, 1, fs, plot, c, true, false);
            Plot_Rf(cpt, 1, rf, plot, c, true, false);
            plot.DrawEndQcTextBox(c);
            plot.DrawEndFsTextBox(c);
        });
    };
    const auto near = sheet(0.5, 0.5);
    const auto far = sheet(1.5, 0.75);
    const auto &a = near->commands();
    const auto &b = far->commands();
    ASSERT_EQ(a.size(), b.size());
    ASSERT_GT(a.size(), 50u);
    const QPointF shift(100, 25);
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "command " << i << " " << a[i].text.toStdString());
        EXPECT_EQ(b[i].kind, a[i].kind);
        EXPECT_EQ(b[i].p1, a[i].p1 + shift);
        EXPECT_EQ(b[i].text, a[i].text);
        // For text commands only the anchor point is compared.
        if (a[i].kind != DrawCommand::Text) {
            EXPECT_EQ(b[i].p2, a[i].p2 + shift);
        }
    }
}

TEST_F(PlotRoutinesTest, BlackAndWhiteSheetKeepsItsGeometry)
{
    const TSignal &qc = addSignal(cpt, TSignalIdent::qc, everyCentimetre(1, 3, 8));
    const TSignal &fs = addSignal(cpt, TSignalIdent::fs, everyCentimetre(1, 3, 0.35));
    const TSignal &rf = addSignal(cpt, TSignalIdent::Rf, everyCentimetre(1, 3, 3));
    auto sheet = [&](bool colour) {
        plot.ColorPlot = colour;
        return draw(
            [&](PageCanvas &c) {
                plot.DrawTopScaleLeft(c, TSignalIdent::qc);
                plot.FirstPointsForNewPlot();
                Plot_qc(cpt, 1, qc, plot, c, true, false);
                Plot_fs(cpt, 1, fs, plot, c, true, false);
                Plot_Rf(cpt, 1, rf, plot, c, true, false);
            },
            colour ? QStringLiteral("curves-colour.png") : QStringLiteral("curves-black-white.png"));
    };
    const auto colour = sheet(true);
    const auto black = sheet(false);
    // Colour changes only the pens: the lines and texts match, and the colour run uses red, blue
    // and orange while the black run uses black alone.
    EXPECT_EQ(linesOf(*black), linesOf(*colour));
    EXPECT_EQ(textsOf(*black), textsOf(*colour));
    std::set<QRgb> colours, blacks;
    for (const DrawCommand &l : colour->lines())
        colours.insert(l.penColor.rgb());
    for (const DrawCommand &l : black->lines())
        blacks.insert(l.penColor.rgb());
    EXPECT_EQ(colours,
              (std::set<QRgb>{QColor(Qt::red).rgb(), QColor(Qt::blue).rgb(), QColor(255, 128, 0).rgb()}));
    EXPECT_EQ(blacks, std::set<QRgb>{QColor(Qt::black).rgb()});
}

TEST(PlotRoutinesRealFile, QcFsAndRfOfASoundingOnTwoPages)
{
    SKIP_WITHOUT_SAMPLES();
    TScriptedMainWindow state;
    QTemporaryDir dir;
    const QString file = dir.filePath("2323535_BR03.GEF");
    ASSERT_TRUE(QFile::copy(samples::qpath("2323535_BR03.GEF"), file));
    TCpt cpt;
    TGefImport importer(file, &cpt);
    ASSERT_TRUE(importer.my_GEF_import());
    importer.CalcSignals();
    cpt.Calculate();
    cpt.CalculateDerived();
    const TSignal *qc = cpt.getSignal(TSignalIdent::qc);
    const TSignal *fs = cpt.getSignal(TSignalIdent::fs);
    const TSignal *rf = cpt.getSignal(TSignalIdent::Rf);
    ASSERT_TRUE(qc && fs && rf);

    // The global paper flags and the out-of-range state are reset first, so earlier tests do not
    // change this drawing.
    PaperSizeFlags = TPaperSizeFlags();
    ResetOutOfRange();
    PageStore store;
    store.BeginDoc();
    TCPTPlot plot(QStringLiteral("plotEnglish"), &cpt);
    plot.LeftCurveUnitsMax = 17.5;
    plot.GroundLevel = cpt.GroundLevel;
    plot.PreDrill = cpt.PreDrill;
    for (int page = 1; page <= 2; ++page) {
        if (page > 1)
            store.NewPage();
        PageCanvas &c = store.Canvas();
        // Each page covers 24 m: 0 to 24 on the first page, 24 to 48 on the second.
        plot.DepthStart = (page - 1) * 24;
        plot.DepthEnd = plot.DepthStart + 24;
        plot.FirstPage = page == 1;
        plot.PageNumber = page;
        plot.DrawDepthScale(c, &cpt);
        plot.DrawTopScaleLeft(c, TSignalIdent::qc);
        plot.DrawTopScaleRight(c);
        plot.DrawBottomScaleLeft(c);
        plot.FirstPointsForNewPlot();
        Plot_qc(cpt, page, *qc, plot, c, true, true);
        Plot_fs(cpt, page, *fs, plot, c, true, true);
        Plot_Rf(cpt, page, *rf, plot, c, true, true);
        // The end boxes are drawn once, on the last page, after its curves.
        if (page == 2) {
            plot.DrawEndQcTextBox(c);
            plot.DrawEndFsTextBox(c);
        }
    }
    store.EndDoc();
    ASSERT_EQ(store.PageCount(), 2);
    for (int page = 0; page < 2; ++page)
        renderPage(store, page, 1.0, outputDir() + QStringLiteral("/2323535_BR03_page%1.png").arg(page + 1));

    const auto first = RecordingPaintDevice::record(store, 0);
    const auto second = RecordingPaintDevice::record(store, 1);
    EXPECT_FALSE(first->textsEqual("0").empty());
    // The top of the first page is labelled "0", never "-0".
    EXPECT_TRUE(first->textsEqual("-0").empty());
    EXPECT_FALSE(second->textsEqual("-24").empty());
    EXPECT_FALSE(second->textsEqual("-48").empty());
    int boxes = 0;
    for (const QString &text : textsOf(*second))
        if (text.startsWith("qc = "))
            ++boxes;
    // Exactly one qc end box appears on the second page.
    EXPECT_EQ(boxes, 1);
    // Curves on both pages: the sounding reaches 34 m.
    EXPECT_GT(first->lines().size(), 500u);
    EXPECT_GT(second->lines().size(), 200u);
    // The run leaves no messages in the scripted window.
    EXPECT_TRUE(state.messages().empty());
}
