// The standard sheet driver: a sounding drawn as its series of sheets into a
// page store, with the tabs it reports; and the remarks on depth.
#include "plot/PlotRoutines.h"

#include "CPTplotTestSupport.h"
#include "model/SettingsXML.h"
#include "platform/Translation.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <set>

using namespace cptplot_test;

namespace
{

// The tabs as the sounding window would show them.
class RecordingTabs : public TStandardSheetTabs
{
  public:
    void ClearDepthPageTabs() override
    {
        depthTabs.clear();
        ++clears;
    }
    void ShowDepthPageTabs() override { shown = true; }
    void AddDepthPageTab(const QString &ACaption) override { depthTabs.push_back(ACaption); }
    int AddPageKindTab(const QString &ACaption) override
    {
        kindTabs.push_back(ACaption);
        return int(kindTabs.size()) - 1;
    }
    void SetTabindexMagXYZDutchPlot(int AIndex) override { magnetometerTab = AIndex; }

    std::vector<QString> depthTabs, kindTabs;
    bool shown = false;
    int clears = 0;
    int magnetometerTab = -1;
};

// A signal with a sample every 10 cm from 0 to `depth` m.
TSignal &addSignal(TCpt &cpt, TSignalIdent ident, double depth, double value)
{
    auto signal = std::make_unique<TSignal>();
    signal->SignalIdent = ident;
    signal->SignalUnitStr = QStringLiteral("caption %1").arg(Ord(ident));
    for (int dm = 0; dm <= int(std::lround(depth * 10)); ++dm)
        signal->AddSignalValueGef(value, dm / 10.0, dm / 10.0);
    cpt.IdentSet.set(ident);
    return *cpt.AddSignal(std::move(signal));
}

class SheetDriverTest : public ::testing::Test
{
  protected:
    SheetDriverTest()
    {
        PaperSizeFlags = TPaperSizeFlags();
        ResetOutOfRange();
        settings.XOffcm = 0.5;
        settings.YOffcm = 0.5;
        settings.StartPlotAt = "Groundlevel";
        settings.qcplot = settings.fsplot = settings.rfplot = false;
    }
    ~SheetDriverTest() override
    {
        PaperSizeFlags = TPaperSizeFlags();
        ResetOutOfRange();
    }

    void draw(const QImage *logo = nullptr)
    {
        store.BeginDoc();
        PlotASounding(cpt, settings, logo, nullptr, store, tabs);
        store.EndDoc();
    }

    std::unique_ptr<RecordingPaintDevice> page(int index) const
    {
        return RecordingPaintDevice::record(store, index);
    }

    std::vector<QString> labels() const
    {
        std::vector<QString> out;
        for (int i = 0; i < store.PageCount(); ++i) {
            const auto log = page(i);
            QString label;
            for (const DrawCommand &t : log->texts())
                if (t.text.contains('/') && t.bold && t.points == 10)
                    label = t.text;
            out.push_back(label);
        }
        return out;
    }

    TScriptedMainWindow state;
    TCpt cpt;
    TSettings settings;
    PageStore store;
    RecordingTabs tabs;
};

bool hasLine(const RecordingPaintDevice &log, const Line &line)
{
    const auto lines = linesOf(log);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(SheetDriverTest, MainSheetOnTwoDepthPages)
{
    addSignal(cpt, TSignalIdent::qc, 30, 10);
    addSignal(cpt, TSignalIdent::fs, 30, 0.1);
    addSignal(cpt, TSignalIdent::Rf, 30, 1);
    addSignal(cpt, TSignalIdent::u2, 30, 0.1);
    settings.qcplot = settings.fsplot = settings.rfplot = true;
    settings.DepthStart = 7;
    settings.DepthEnd = 3;
    draw();
    EXPECT_EQ(tabs.kindTabs, std::vector<QString>{"qc fs Rf "});
    EXPECT_EQ(tabs.depthTabs, (std::vector<QString>{"1", "2"}));
    EXPECT_TRUE(tabs.shown);
    EXPECT_EQ(tabs.clears, 1);
    ASSERT_EQ(store.PageCount(), 2);
    EXPECT_EQ(labels(), (std::vector<QString>{"1/2", "2/2"}));
    // The series window is written back.
    EXPECT_EQ(settings.DepthStart, 0);
    EXPECT_EQ(settings.DepthEnd, -24);
    // Page 2 carries the depths 24 to 48.
    EXPECT_FALSE(page(1)->textsEqual("-48").empty());
}

TEST_F(SheetDriverTest, PorePressureSheetShowsTheWaterLevelWhateverTheSwitch)
{
    addSignal(cpt, TSignalIdent::qc, 30, 10);
    addSignal(cpt, TSignalIdent::fs, 30, 0.1);
    addSignal(cpt, TSignalIdent::Rf, 30, 1);
    addSignal(cpt, TSignalIdent::u2, 30, 0.1);
    settings.qcplot = settings.fsplot = settings.rfplot = settings.uplot = true;
    settings.WaterCollapseIcon = wcWater;
    settings.Waterlevel = false;
    cpt.Waterlevel = -1.2;
    draw();
    ASSERT_EQ(store.PageCount(), 4);
    EXPECT_EQ(tabs.kindTabs, (std::vector<QString>{"qc fs Rf ", "u "}));
    EXPECT_EQ(labels(), (std::vector<QString>{"1/4", "2/4", "3/4", "4/4"}));
    const Line level{{200, 270}, {510, 270}};
    const Line lastStroke{{550, 310}, {555, 310}};
    for (int i : {0, 1, 3}) {
        EXPECT_FALSE(hasLine(*page(i), level)) << i;
        EXPECT_FALSE(hasLine(*page(i), lastStroke)) << i;
    }
    EXPECT_TRUE(hasLine(*page(2), level));
    EXPECT_TRUE(hasLine(*page(2), lastStroke));
    // Black, and drawn before the form, whose lines and labels cover it.
    const auto pore = page(2);
    const auto &commands = pore->commands();
    const auto at = [&](auto predicate) {
        return std::find_if(commands.begin(), commands.end(), predicate) - commands.begin();
    };
    const auto levelAt = at([&](const DrawCommand &c) {
        return c.kind == DrawCommand::Line && Line{c.p1, c.p2} == level;
    });
    EXPECT_EQ(commands[std::size_t(levelAt)].penColor, QColor(Qt::black));
    EXPECT_LT(levelAt,
              at([](const DrawCommand &c) { return c.kind == DrawCommand::Text && c.text == "-1"; }));

    // With the switch on the main sheet shows it too.
    settings.Waterlevel = true;
    tabs = RecordingTabs();
    draw();
    EXPECT_TRUE(hasLine(*page(0), level));
    EXPECT_FALSE(hasLine(*page(1), level));
}

TEST_F(SheetDriverTest, RemarksOnDepthOnEverySheetAndTwiceOnTheLastMainAndPorePressureSheets)
{
    addSignal(cpt, TSignalIdent::qc, 30, 10);
    addSignal(cpt, TSignalIdent::u2, 30, 0.1);
    addSignal(cpt, TSignalIdent::qe, 30, 10);
    addSignal(cpt, TSignalIdent::soilfr, 30, 3);
    settings.qcplot = settings.uplot = settings.qeplot = settings.soilplot = true;
    // A level of -30 m lies on the second depth page of each kind.
    settings.remarkondepth3 = "clay";
    settings.remarkondepth3_depth = -30;
    draw();
    ASSERT_EQ(store.PageCount(), 8);
    std::vector<std::size_t> remarks;
    for (int i = 0; i < 8; ++i)
        remarks.push_back(page(i)->textsEqual("clay").size());
    // Main, pore pressure, effective cone resistance, soil classification.
    EXPECT_EQ(remarks, (std::vector<std::size_t>{0, 2, 0, 2, 0, 1, 0, 0}));
}

TEST_F(SheetDriverTest, TestStandardAndPreDrillTexts)
{
    addSignal(cpt, TSignalIdent::qc, 10, 10);
    settings.qcplot = true;
    cpt.TestStandardName = "NEN 5140";
    cpt.PreDrill = 0.5;
    settings.PredrillText = "Predrilled";
    state.ConstValues->setStandard("Test according NEN-EN-ISO 22476-1 class 2");
    draw();
    EXPECT_EQ(page(0)->textsEqual("Test according NEN-EN-ISO 22476-1 class 2").size(), 1u);
    EXPECT_EQ(page(0)->textsEqual("0.50 m Predrilled").size(), 1u);

    state.ConstValues->setStandardbool(false);
    settings.PlotLanguage = "plotDutch";
    draw();
    EXPECT_EQ(page(0)->textsEqual(i18n::dgettext("plotDutch", "Test according ") + "NEN 5140").size(), 1u);
    EXPECT_EQ(page(0)->textsEqual("0.50 m " + i18n::dgettext("plotDutch", "Predrilled")).size(), 1u);
}

TEST_F(SheetDriverTest, SeriesFromTheMetreAboveGroundLevel)
{
    cpt.GroundLevel = 2.3;
    settings.StartPlotAt = "Referencelevel";
    addSignal(cpt, TSignalIdent::qc, 23.5, 10);
    settings.qcplot = true;
    settings.PlotSize = ps_a3;
    draw();
    EXPECT_EQ(settings.DepthStart, 3);
    EXPECT_EQ(settings.DepthEnd, -21);
    EXPECT_EQ(store.PageCount(), 1);
    EXPECT_FALSE(page(0)->textsEqual("3").empty());

    settings.PlotSize = ps_a4;
    tabs = RecordingTabs();
    draw();
    EXPECT_EQ(settings.DepthStart, 3);
    EXPECT_EQ(settings.DepthEnd, -21);
    ASSERT_EQ(store.PageCount(), 2);
    EXPECT_EQ(tabs.depthTabs, (std::vector<QString>{"1", "2"}));
    EXPECT_FALSE(page(1)->textsEqual("-21").empty());
    EXPECT_FALSE(page(1)->textsEqual("-45").empty());
}

TEST_F(SheetDriverTest, A3PagesOfTwoKinds)
{
    addSignal(cpt, TSignalIdent::qc, 48, 10);
    addSignal(cpt, TSignalIdent::u1, 48, 0.1);
    addSignal(cpt, TSignalIdent::ic, 48, 2);
    settings.qcplot = settings.uplot = settings.icplot = true;
    settings.PlotSize = ps_a3;
    draw();
    EXPECT_EQ(labels(), (std::vector<QString>{"1/4", "2/4", "3/4", "4/4"}));
    EXPECT_EQ(tabs.kindTabs, (std::vector<QString>{"qc ", "u "}));
    EXPECT_EQ(settings.DepthStart, 0);
    EXPECT_EQ(settings.DepthEnd, -24);

    // The soil behaviour index is an A4 sheet; letter paper uses that form.
    settings.PlotSize = ps_letter;
    tabs = RecordingTabs();
    draw();
    EXPECT_EQ(tabs.kindTabs, (std::vector<QString>{"qc ", "u ", "Ic "}));
    EXPECT_EQ(labels().back(), "6/6");
}

TEST_F(SheetDriverTest, MagnetometerSheets)
{
    addSignal(cpt, TSignalIdent::qc, 10, 10);
    for (TSignalIdent kind :
         {TSignalIdent::MagX, TSignalIdent::MagY, TSignalIdent::MagZ, TSignalIdent::MagResultant_B2,
          TSignalIdent::VertMagGradient, TSignalIdent::TotalMagGradient})
        addSignal(cpt, kind, 10, 1000);
    settings.qcplot = settings.MagnetoXYZplot = true;
    draw();
    EXPECT_EQ(tabs.kindTabs,
              (std::vector<QString>{"qc ", "Mx My Mz Mag.resultant ", "Vert. gradient Tot. gradient "}));
    EXPECT_EQ(tabs.magnetometerTab, 1);
    ASSERT_EQ(store.PageCount(), 3);
    // Each curve in its own colour: the value 1000 lies at the same place on
    // every axis, so the four curves lie over each other.
    const double x = GetcmX(CPTplot::xL + 8.05 + 0.5);
    std::set<QRgb> colours;
    for (const DrawCommand &l : page(1)->lines())
        if (l.penWidth == 2 && l.p1.x() == x && l.p2.x() == x && l.p1.y() != l.p2.y())
            colours.insert(l.penColor.rgb());
    for (const QColor c : {QColor(Qt::black), QColor(0, 128, 0), QColor(Qt::blue), QColor(Qt::red)})
        EXPECT_TRUE(colours.count(c.rgb())) << c.name().toStdString();

    // In black and white every curve is black.
    settings.Color = false;
    draw();
    for (const DrawCommand &l : page(1)->lines())
        if (l.p1.x() == x && l.p2.x() == x && l.p1.y() != l.p2.y()) {
            EXPECT_EQ(l.penColor, QColor(Qt::black));
        }

    // Without a magnetometer sheet the window's index stays.
    settings.MagnetoXYZplot = false;
    tabs.magnetometerTab = 7;
    tabs.kindTabs.clear();
    draw();
    EXPECT_EQ(tabs.magnetometerTab, 7);
}

TEST_F(SheetDriverTest, ASecondCurveOfTheFirstKindsStartsFromThePenPlacement)
{
    // The pore-pressure sheet starts its curves anew once per sheet, so u2
    // joins the pen placement at the top-left corner of the curve area.
    addSignal(cpt, TSignalIdent::u1, 10, 0.3);
    addSignal(cpt, TSignalIdent::u2, 10, 0.3);
    addSignal(cpt, TSignalIdent::sumin, 10, 500);
    addSignal(cpt, TSignalIdent::sumax, 10, 500);
    settings.uplot = settings.suplot = true;
    draw();
    ASSERT_EQ(store.PageCount(), 3);
    const int xL = GetcmX(CPTplot::xL + 0.5);
    const Line u2Start{{double(xL), 150}, {double(GetcmX(CPTplot::xL + 5 + 0.5)), 150}};
    EXPECT_TRUE(hasLine(*page(1), u2Start));
    // The shear strength sheet starts each curve anew.
    const Line suStart{{double(xL), 150}, {double(GetcmX(CPTplot::xL + 5 + 0.5)), 150}};
    EXPECT_FALSE(hasLine(*page(2), suStart));
}

TEST_F(SheetDriverTest, ASoundingWithoutSignals)
{
    settings.ZeroLevelLine = true;
    QImage logo(40, 10, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    draw(&logo);
    ASSERT_EQ(store.PageCount(), 1);
    EXPECT_EQ(tabs.kindTabs, std::vector<QString>{""});
    EXPECT_EQ(tabs.depthTabs, std::vector<QString>{"1"});
    const auto log = page(0);
    EXPECT_EQ(log->images().size(), 1u);
    // The reference-level box, and the zero-level line twice: at the end of
    // the sheet and once more after the last main sheet.
    EXPECT_FALSE(log->textsEqual("G.L.").empty());
    int zeroLines = 0;
    for (const DrawCommand &l : log->lines())
        if (l.penWidth == 9)
            ++zeroLines;
    EXPECT_EQ(zeroLines, 2);
    // No form: no depth labels.
    EXPECT_TRUE(log->textsEqual("-24").empty());
}

TEST_F(SheetDriverTest, EndValuesOnTheLastMainSheet)
{
    addSignal(cpt, TSignalIdent::qc, 30, 12.3456);
    addSignal(cpt, TSignalIdent::fs, 30, 0.1);
    settings.qcplot = settings.fsplot = settings.EndValues = true;
    draw();
    ASSERT_EQ(store.PageCount(), 2);
    EXPECT_TRUE(page(0)->textsEqual("qc = 12.35").empty());
    EXPECT_EQ(page(1)->textsEqual("qc = 12.35").size(), 1u);
    EXPECT_EQ(page(1)->textsEqual("fs = 0.10").size(), 1u);
}

TEST_F(SheetDriverTest, ASetRangeDrawsNoGroundLevelSymbolsButTheCone)
{
    addSignal(cpt, TSignalIdent::qc, 30, 10);
    addSignal(cpt, TSignalIdent::u2, 30, 0.1);
    settings.qcplot = settings.uplot = true;
    settings.WaterCollapseIcon = wcWater;
    cpt.Waterlevel = -1.2;
    settings.RangeIsset = true;
    draw();
    // Every depth page is drawn.
    ASSERT_EQ(store.PageCount(), 4);
    EXPECT_EQ(tabs.depthTabs, (std::vector<QString>{"1", "2"}));
    const Line level{{200, 270}, {510, 270}};
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(hasLine(*page(i), level)) << i;
    // The cone symbol's filter marker of u2: only on the main sheet.
    EXPECT_EQ(page(0)->textsEqual(" u2").size(), 1u);
    EXPECT_TRUE(page(2)->textsEqual(" u2").empty());
}

// --- remarks on depth ----------------------------------------------------------------

class RemarksOnDepthTest : public CPTplotFixture
{
  protected:
    TSettings settings;
};

TEST_F(RemarksOnDepthTest, NumberedRemarksWithATextInOrder)
{
    settings.remarkondepth = "never";
    settings.remarkondepth2 = "second";
    settings.remarkondepth2_depth = -2;
    settings.remarkondepth2_xpos = 3;
    settings.remarkondepth4 = "fourth";
    settings.remarkondepth4_depth = -5;
    settings.remarkondepth5_depth = -6;
    const auto log = draw([&](PageCanvas &c) { DrawAllRemarks(settings, c, plot); });
    EXPECT_EQ(textsOf(*log), (std::vector<QString>{"second", "fourth"}));
    // Two boxes, each outlined (the text cells are filled without one).
    const auto rects = log->rects();
    EXPECT_EQ(std::count_if(rects.begin(), rects.end(), [](const DrawCommand &r) { return !r.isFill(); }), 2);
    EXPECT_TRUE(log->textsEqual("never").empty());

    settings.remarkondepth2.clear();
    settings.remarkondepth4.clear();
    EXPECT_TRUE(draw([&](PageCanvas &c) { DrawAllRemarks(settings, c, plot); })->commands().empty());
}

TEST_F(RemarksOnDepthTest, ZeroLevelLineAtTheReferenceZeroOrTheGroundSurface)
{
    cpt.GroundLevel = 3.2;
    settings.ZeroLevelLine = true;
    auto zeroLineY = [&] {
        const auto log = draw([&](PageCanvas &c) { DrawAllRemarks(settings, c, plot); });
        std::vector<double> ys;
        for (const DrawCommand &l : log->lines())
            if (l.penWidth == 9)
                ys.push_back(l.p1.y());
        return ys;
    };
    // Window 0-24 from ground level: the reference zero is 3.2 m down.
    settings.PlotDoubleDepthAxis = true;
    EXPECT_EQ(zeroLineY(), std::vector<double>{470});
    settings.PlotDoubleDepthAxis = false;
    EXPECT_EQ(zeroLineY(), std::vector<double>{150});
    settings.ZeroLevelLine = false;
    EXPECT_TRUE(zeroLineY().empty());
}

} // namespace
