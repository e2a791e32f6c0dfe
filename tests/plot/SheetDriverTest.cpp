// The standard sheet driver: a sounding drawn as its series of sheets into a
// page store, with the tabs it reports; and the remarks on depth.
#include "plot/PlotRoutines.h"

#include "CPTplotTestSupport.h"
#include "model/SettingsXML.h"
#include "platform/Translation.h"
#include "plot/UnplottableValues.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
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

TEST_F(SheetDriverTest, EveryCurveStartsAtItsFirstSample)
{
    // u2 follows u1 on the pore-pressure sheet, and u1 starts below the scale:
    // neither is joined to the pen placement at the top-left corner of the
    // curve area, above the sounding.
    addSignal(cpt, TSignalIdent::u1, 10, -0.3);
    addSignal(cpt, TSignalIdent::u2, 10, 0.3);
    addSignal(cpt, TSignalIdent::sumin, 10, 500);
    addSignal(cpt, TSignalIdent::sumax, 10, 500);
    settings.uplot = settings.suplot = true;
    draw();
    ASSERT_EQ(store.PageCount(), 3);
    const double xL = GetcmX(CPTplot::xL + 0.5);
    const double top = GetcmY(1 + 0.5);
    for (int i : {1, 2})
        for (const DrawCommand &l : page(i)->lines())
            if (l.penWidth == 2 && (l.p1 == QPointF(xL, top) || l.p2 == QPointF(xL, top)))
                ADD_FAILURE() << "page " << i << ": a line from the corner to " << l.p2.x() << ","
                              << l.p2.y();
    // u2 itself is drawn: from its first sample at 0 m down its value.
    const double x = GetcmX(CPTplot::xL + 5 + 0.5);
    EXPECT_TRUE(hasLine(*page(1), Line{{x, top}, {x, double(GetcmY(1.1 + 0.5))}}));
}

TEST_F(SheetDriverTest, PorePressuresOfTwoOrThreeFiltersEachInTheirOwnPenWithALegend)
{
    addSignal(cpt, TSignalIdent::u1, 10, 0.1);
    addSignal(cpt, TSignalIdent::u2, 10, 0.3);
    addSignal(cpt, TSignalIdent::u3, 10, 0.5);
    settings.uplot = true;
    const auto curvePens = [&](int i) {
        std::map<double, std::pair<QRgb, Qt::PenStyle>> pens;
        const double top = GetcmY(1 + 0.5);
        for (const DrawCommand &l : page(i)->lines())
            if (l.penWidth == 2 && l.p1.x() == l.p2.x() && l.p1.y() >= top && l.p1.y() != l.p2.y() &&
                l.p1.x() > GetcmX(CPTplot::xL + 0.5))
                pens[l.p1.x()] = {l.penColor.rgb(), l.penStyle};
        return pens;
    };
    const auto at = [](double u) { return double(GetcmX(CPTplot::xL + (u + 0.2) * 10 + 0.5)); };
    draw();
    ASSERT_EQ(store.PageCount(), 2);
    auto pens = curvePens(1);
    EXPECT_EQ(pens[at(0.1)].first, QColor(0, 128, 0).rgb());
    EXPECT_EQ(pens[at(0.3)].first, QColor(Qt::red).rgb());
    EXPECT_EQ(pens[at(0.5)].first, QColor(128, 0, 128).rgb());
    for (const char *name : {"u1", "u2", "u3"})
        EXPECT_EQ(page(1)->textsEqual(name).size(), 1u) << name;

    // In black and white the three are told apart by their line style.
    settings.Color = false;
    draw();
    pens = curvePens(1);
    EXPECT_EQ(pens[at(0.1)], std::make_pair(QColor(Qt::black).rgb(), Qt::DashLine));
    EXPECT_EQ(pens[at(0.3)], std::make_pair(QColor(Qt::black).rgb(), Qt::SolidLine));
    EXPECT_EQ(pens[at(0.5)], std::make_pair(QColor(Qt::black).rgb(), Qt::DashDotLine));

    // One pore pressure keeps the sheet's curve colour and needs no legend; the
    // next sheet kind keeps its own colour.
    cpt = TCpt();
    addSignal(cpt, TSignalIdent::u2, 10, 0.3);
    addSignal(cpt, TSignalIdent::qe, 10, 5);
    settings.Color = true;
    settings.qeplot = true;
    draw();
    ASSERT_EQ(store.PageCount(), 3);
    EXPECT_EQ(curvePens(1)[at(0.3)].first, QColor(Qt::red).rgb());
    EXPECT_TRUE(page(1)->textsEqual("u2").empty());
    EXPECT_EQ(curvePens(2)[double(GetcmX(CPTplot::xL + 2.5 + 0.5))].first, QColor(Qt::red).rgb());
}

// The equilibrium pore pressure reads on the pore-pressure scale and is named on the
// caption row, whether a measured pore pressure is drawn with it or not.
TEST_F(SheetDriverTest, EquilibriumPorePressureReadsOnThePorePressureScaleWithItsName)
{
    struct Case {
        const char *What;
        std::vector<TSignalIdent> PorePressures;
        bool UToggle;
        // The caption of the top-left scale and the names the legend lists.
        QString Caption;
        std::vector<QString> Legend;
    };
    using K = TSignalIdent;
    const QString u0Caption = QStringLiteral("caption %1").arg(Ord(K::u0));
    const QString u2Caption = QStringLiteral("caption %1").arg(Ord(K::u2));
    const Case cases[] = {
        {"no measured pore pressure", {}, false, u0Caption, {"u0"}},
        {"no measured pore pressure, u's toggle on", {}, true, u0Caption, {"u0"}},
        {"u2 with its toggle off", {K::u2}, false, u0Caption, {"u0"}},
        {"u2 with its toggle on", {K::u2}, true, u2Caption, {"u2", "u0"}},
        {"u1 and u2 with their toggle on", {K::u1, K::u2}, true, u2Caption, {"u1", "u2", "u0"}},
    };
    // What stands above the curve area: the scale labels (bold) and the caption row.
    const auto top = [](const RecordingPaintDevice &log, bool bold) {
        std::vector<QString> texts;
        for (const DrawCommand &t : log.texts())
            if (t.p1.y() < GetcmY(1 + 0.5) && t.bold == bold && t.points == 9)
                texts.push_back(t.text);
        return texts;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        cpt = TCpt();
        settings = TSettings();
        settings.XOffcm = settings.YOffcm = 0.5;
        settings.StartPlotAt = "Groundlevel";
        settings.qcplot = true;
        settings.uplot = c.UToggle;
        settings.u0plot = true;
        addSignal(cpt, K::qc, 10, 5);
        for (TSignalIdent u : c.PorePressures)
            addSignal(cpt, u, 10, 0.3);
        addSignal(cpt, K::u0, 10, 0.1);
        tabs = RecordingTabs();
        draw();
        ASSERT_EQ(store.PageCount(), 2);
        const auto sheet = page(1);
        // The scale of u: -0.2 to 0.8 MPa over 10 cm, a label a centimetre.
        const std::vector<QString> labels = top(*sheet, true);
        ASSERT_FALSE(labels.empty());
        EXPECT_EQ(labels.front(), "-0.1");
        EXPECT_EQ(labels.back(), "1.3");
        EXPECT_EQ(std::count(labels.begin(), labels.end(), QString("30")), 0);
        const std::vector<QString> captionRow = top(*sheet, false);
        ASSERT_FALSE(captionRow.empty());
        EXPECT_EQ(captionRow.front(), c.Caption);
        EXPECT_EQ(std::vector<QString>(captionRow.begin() + 1, captionRow.end()), c.Legend);
        // The curve of u0 lies at 0.1 MPa on that scale: 3 cm from the scale's start.
        const double x = GetcmX(CPTplot::xL + 3 + 0.5);
        const std::vector<DrawCommand> lines = sheet->lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const DrawCommand &l) {
            return l.penStyle == Qt::DotLine && std::abs(l.p1.x() - x) <= 1 && l.p1.x() == l.p2.x();
        }));
    }
}

// Each signal toggle of the ribbon on a sounding that has its signal: the
// toggle's plot flag (found as the toggle finds it) adds the signal's page
// kind or its curve on the main sheet, and the signal's values are what that
// page draws (the page changes with them).
TEST_F(SheetDriverTest, EverySignalToggleDrawsItsSignal)
{
    struct Toggle {
        const char *Action;
        TSignalIdent Kind;
        // The tabs with the toggle on; the toggle's page is the last tab's.
        std::vector<QString> Tabs;
        double Value, OtherValue;
    };
    using K = TSignalIdent;
    const Toggle toggles[] = {
        {"qcCheckAction", K::qc, {"qc "}, 5, 10},
        {"fsCheckAction", K::fs, {"qc fs "}, 0.1, 0.3},
        {"DyPoPressAction", K::u2, {"qc ", "u "}, 0.1, 0.3},
        {"InclinatAction", K::i_res, {"qc I "}, 1, 3},
        {"Total_frictionAction", K::Qst, {"qc Qst "}, 10, 30},
        {"Total_forceAction", K::Qt_a, {"qc ", "Qt "}, 10, 30},
        {"MagXAction", K::MagX, {"qc ", "Mx ", ""}, 1000, 5000},
        {"TemperatureAction", K::Temperature, {"qc ", "Temp. "}, 10, 20},
        {"ConductivityAction", K::Ec_GeoPoint, {"qc ", "Ec"}, 100, 300},
        {"PermitivityAction", K::Er_GeoPoint, {"qc ", "Er "}, 10, 30},
        {"FricRatAction", K::Rf, {"qc Rf "}, 1, 3},
        {"Equilibrium_pore_pressureAction", K::u0, {"qc ", "uo "}, 0.1, 0.3},
        {"Dynamic_pore_pressure_ratioAction", K::uqc, {"qc ", "u/qc "}, 1, 3},
        {"Corrected_cone_resistanceAction", K::Qt, {"qc ", "qt "}, 5, 10},
        {"Effective_cone_resistanceAction", K::qe, {"qc ", "qe "}, 5, 10},
        {"Net_cone_resistanceAction", K::qn, {"qc ", "qn "}, 5, 10},
        {"Excess_pore_pressureAction", K::du, {"qc ", "du "}, 0.1, 0.3},
        {"Total_vertical_stressAction", K::rovztotal, {"qc ", "rov;z "}, 100, 300},
        {"Effective_vertical_stressAction", K::rovzeffective, {"qc ", "rov;z` "}, 100, 300},
        {"Pore_pressure_ratioAction", K::bq, {"qc ", "Bq "}, 0.1, 0.3},
        {"Normalised_cone_resistanceAction", K::qnorm, {"qc ", "qnorm "}, 100, 300},
        {"Normalised_local_frictionAction", K::fnorm, {"qc ", "fnorm "}, 1, 3},
        {"Soil_classification_A4_onlyAction", K::soilfr, {"qc ", "soil "}, 3, 5},
        {"Internal_friction_angle_IFAAction2", K::IFA, {"qc ", "IFA "}, 10, 30},
        {"Relative_density_normally_consolidatedAction", K::drmin, {"qc ", "Dr(cons) "}, 20, 60},
        {"Relative_density_normally_over_consolidatedAction", K::drmax, {"qc ", "Dr(over-cons) "}, 20, 60},
        {"Undrained_shear_strengthAction", K::sumin, {"qc ", "Su "}, 100, 300},
        {"Soil_behaviour_type_index_A4_onlyAction", K::ic, {"qc ", "Ic "}, 1, 3},
        {"Equivalent_SPT_N60_valueAction", K::n60, {"qc ", "N60 "}, 10, 30},
        {"Undrained_shear_strength_qt_Action", K::sumin_qt, {"qc ", "Su "}, 100, 300},
        {"Sounding_speedAction", K::SoundingSpeed, {"qc ", "vs "}, 1, 3},
    };
    for (const Toggle &toggle : toggles) {
        SCOPED_TRACE(toggle.Action);
        const std::optional<TPlotFlag> flag = plotFlagOfToggleKind(toggle.Kind);
        ASSERT_TRUE(flag);
        const auto drawWith = [&](bool on, double value) {
            cpt = TCpt();
            settings = TSettings();
            settings.StartPlotAt = "Groundlevel";
            if (toggle.Kind != K::qc) {
                addSignal(cpt, K::qc, 10, 5);
                settings.qcplot = true;
            } else {
                settings.qcplot = false;
            }
            addSignal(cpt, toggle.Kind, 10, value);
            settings.setPlotFlag(*flag, on);
            tabs = RecordingTabs();
            draw();
        };
        drawWith(false, toggle.Value);
        EXPECT_EQ(tabs.kindTabs, std::vector<QString>{toggle.Kind == K::qc ? "" : "qc "});
        drawWith(true, toggle.Value);
        EXPECT_EQ(tabs.kindTabs, toggle.Tabs);
        const int drawnOn = int(toggle.Tabs.size()) - (toggle.Kind == K::MagX ? 2 : 1);
        ASSERT_LT(drawnOn, store.PageCount());
        const std::vector<Line> lines = linesOf(*page(drawnOn));
        const std::vector<QString> texts = textsOf(*page(drawnOn));
        drawWith(true, toggle.OtherValue);
        EXPECT_TRUE(lines != linesOf(*page(drawnOn)) || texts != textsOf(*page(drawnOn)));
    }
}

// What the sheets read, one case per label: what was mended, and what stays
// as the sheets always printed it.
TEST_F(SheetDriverTest, LabelsOfTheSheets)
{
    struct Case {
        const char *What;
        std::function<void(TCpt &, TSettings &)> Setup;
        // The page and the text it shows, and a text it does not show.
        int Page;
        QString Shown, NotShown;
    };
    using K = TSignalIdent;
    const Case cases[] = {
        {"a named height system in brackets",
         [](TCpt &c, TSettings &s) {
             c.Zid = NAP;
             s.StartPlotAt = "Referencelevel";
         },
         0, "Depth in m to reference level (NAP)", ""},
        {"a file without a height system (ZID code 00000) gets no empty brackets",
         [](TCpt &c, TSettings &s) {
             c.Zid = Own;
             c.ZidSystem.clear();
             s.StartPlotAt = "Referencelevel";
         },
         0, "Depth in m to reference level", "Depth in m to reference level ()"},
        {"the soil sheet numbered in levels says so",
         [](TCpt &c, TSettings &s) {
             c.Zid = NAP;
             s.StartPlotAt = "Referencelevel";
             s.soilplot = true;
         },
         1, "Depth in m to reference level (NAP)", "Depth in m below ground level (G.L.)"},
        {"the soil sheet from ground level", [](TCpt &, TSettings &s) { s.soilplot = true; }, 1,
         "Depth in m below ground level (G.L.)", "Depth in m to reference level"},
        // Kept: depths below ground are numbered negative, beside the levels.
        {"double depth axes number the depth negative",
         [](TCpt &c, TSettings &s) {
             c.GroundLevel = 1.5;
             c.PlotDblDepthAxes = true;
             c.StartAtGroundLevel = true;
             s.PlotDoubleDepthAxis = true;
         },
         0, "-5", "5"},
        // Kept: the vertical stress sheet's tab names the stress as its caption does.
        {"vertical stress", [](TCpt &, TSettings &s) { s.rovztotalplot = true; }, 1, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        cpt = TCpt();
        settings = TSettings();
        settings.StartPlotAt = "Groundlevel";
        addSignal(cpt, K::qc, 10, 5);
        addSignal(cpt, K::soilfr, 10, 3);
        addSignal(cpt, K::rovztotal, 10, 100);
        settings.qcplot = true;
        c.Setup(cpt, settings);
        tabs = RecordingTabs();
        draw();
        ASSERT_LT(c.Page, store.PageCount());
        const auto log = page(c.Page);
        if (!c.Shown.isEmpty()) {
            EXPECT_EQ(log->textsEqual(c.Shown).size(), 1u) << c.Shown.toStdString();
        }
        if (!c.NotShown.isEmpty()) {
            EXPECT_TRUE(log->textsEqual(c.NotShown).empty()) << c.NotShown.toStdString();
        }
    }
    EXPECT_EQ(tabs.kindTabs, (std::vector<QString>{"qc ", "rov;z "}));
}

TEST_F(SheetDriverTest, InclinationAtEveryWholeMetreAlsoWhenNoSampleLiesOnOne)
{
    addSignal(cpt, TSignalIdent::qc, 10, 5);
    // A depth-corrected sounding: samples at 0.05, 0.15, ... 10.05 m.
    auto inclination = std::make_unique<TSignal>();
    inclination->SignalIdent = TSignalIdent::i_res;
    for (int k = 0; k <= 100; ++k)
        inclination->AddSignalValueGef(2, 0.05 + k / 10.0, 0.05 + k / 10.0);
    cpt.IdentSet.set(TSignalIdent::i_res);
    cpt.AddSignal(std::move(inclination));
    settings.qcplot = settings.Iresplot = true;
    draw();
    // The first sample past each of the metres 1 to 10 stands for it.
    const auto values = page(0)->textsEqual("2.0");
    ASSERT_EQ(values.size(), 10u);
    std::set<double> rows;
    for (const DrawCommand &t : values)
        rows.insert(t.p1.y());
    EXPECT_EQ(rows.size(), 10u);
}

TEST_F(SheetDriverTest, AValueNoSheetCanShowIsLeftOutAndTold)
{
    TSignal &qc = addSignal(cpt, TSignalIdent::qc, 10, 5);
    settings.qcplot = true;
    draw();
    const double x = GetcmX(CPTplot::xL + 2.5 + 0.5);
    EXPECT_TRUE(hasLine(*page(0), Line{{x, 640}, {x, 650}}));
    EXPECT_EQ(UnplottableCount(), 0);

    // An undeclared void of 1E300 at 5 m, and a value that is no number.
    qc.ValueList[50].Value = 1e300;
    qc.ValueList[70].Value = std::nan("");
    draw();
    // The curve runs on from 4.9 to 5.1 m instead of to the edge of the sheet.
    EXPECT_TRUE(hasLine(*page(0), Line{{x, 640}, {x, 660}}));
    EXPECT_FALSE(hasLine(*page(0), Line{{x, 640}, {x, 650}}));
    const double xmax = GetcmX(CPTplot::xL + 17.5 + 0.5);
    for (const DrawCommand &l : page(0)->lines())
        if (l.penWidth == 2 && l.penColor == QColor(Qt::red)) {
            EXPECT_NE(l.p2.x(), xmax);
        }
    // Counted for the window that drew them, which tells the user: once per
    // depth page and sheet kind drawn, here one.
    EXPECT_EQ(UnplottableCount(), 2);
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
