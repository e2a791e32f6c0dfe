// Page kinds, depth pages and depth windows of the standard sheet series,
// without a canvas.
#include "plot/PlotRoutines.h"

#include "model/SettingsXML.h"
#include "model/sounding.h"
#include "plot/CPTplot.h"
#include "plot/MyCanvasRout.h"
#include "support/ScriptedMainWindow.h"

#include <gtest/gtest.h>

#include <utility>

namespace
{

// Builds a signal with one sample at each given length, passing the length as both values after
// the leading 1, then hands ownership to the sounding. An empty list gives a signal with no
// samples at all.
void addSignal(TCpt &cpt, TSignalIdent ident, std::initializer_list<double> lengths)
{
    auto signal = std::make_unique<TSignal>();
    signal->SignalIdent = ident;
    for (double length : lengths)
        signal->AddSignalValueGef(1, length, length);
    // The ident set is filled next to the signal list. Clearing SignalList alone, as the
    // depth-page loop does, leaves earlier bits set.
    cpt.IdentSet.set(ident);
    cpt.AddSignal(std::move(signal));
}

class SheetPagesTest : public ::testing::Test
{
  protected:
    // PaperSizeFlags is global state. Resetting it on entry and exit keeps a paper() call in one
    // test from reaching the next.
    SheetPagesTest() { PaperSizeFlags = TPaperSizeFlags(); }
    ~SheetPagesTest() override { PaperSizeFlags = TPaperSizeFlags(); }

    // Keeps settings.PlotSize and the global paper flags in step. A4 and letter leave both flags
    // false, which is why letter pages come out like A4 pages.
    void paper(TPlotSize size)
    {
        settings.PlotSize = size;
        PaperSizeFlags.PlotA3Bool = size == ps_a3;
        PaperSizeFlags.PlotA3_5Bool = size == ps_a3_5;
    }

    // The windows of every depth page, as the driver sets them.
    std::vector<std::pair<double, double>> windows()
    {
        // The series start is computed once and handed to every page. The second start argument is
        // always the start minus 24, whatever the paper.
        const int start = SeriesStart(cpt, settings);
        std::vector<std::pair<double, double>> out;
        TCPTPlot plot(QStringLiteral("plotEnglish"), &cpt);
        // Walks every depth page from 1 to the page count. It also checks that SetPageSettings
        // numbers the page and marks only page 1 as the first.
        for (int n = 1; n <= GetNumberOfPages(cpt, settings); ++n) {
            SetPageSettings(plot, n, start, start - 24, settings.Overlap);
            EXPECT_EQ(plot.PageNumber, n);
            EXPECT_EQ(plot.FirstPage, n == 1);
            out.push_back({plot.DepthStart, plot.DepthEnd});
        }
        return out;
    }

    // Declared before cpt and settings, so it is built before them and destroyed after them.
    TScriptedMainWindow state;
    TCpt cpt;
    TSettings settings;
};

using Windows = std::vector<std::pair<double, double>>;

TEST_F(SheetPagesTest, DepthPagesAndTheirWindows)
{
    // One depth layout: the paper, where the series starts, the ground level, the deepest sample,
    // the two switches, and the windows expected from the driver.
    struct Case {
        const char *name;
        TPlotSize paper;
        bool fromGroundLevel;
        double groundLevel;
        double lastLength;
        bool overlap;
        bool rangeIsset;
        Windows expected;
    };
    // With overlap, each later page starts 4 m above the end of the one before: 0-24, then 20-44,
    // then 44-68. So 44 m fit exactly on two pages. A3 and A3_5 pages span 37 m.
    const Case cases[] = {
        {"24.00 m fill one A4 page", ps_a4, true, 0, 24.00, false, false, {{0, 24}}},
        {"24.01 m need a second", ps_a4, true, 0, 24.01, false, false, {{0, 24}, {24, 48}}},
        {"from the metre above ground level +2.3",
         ps_a4,
         false,
         2.3,
         23.50,
         false,
         false,
         {{-3, 21}, {21, 45}}},
        // The last sample lies at v 21.2, below the first page.
        {"ground level +2.7 loses nothing", ps_a4, false, 2.7, 23.90, false, false, {{-3, 21}, {21, 45}}},
        {"ground level -1.7: v 25 at 23.30 m", ps_a4, false, -1.7, 23.30, false, false, {{1, 25}}},
        {"ground level -1.7, deeper", ps_a4, false, -1.7, 23.31, false, false, {{1, 25}, {25, 49}}},
        {"from ground level the level adds nothing", ps_a4, true, 2.3, 23.50, false, false, {{0, 24}}},
        {"A3 pages of 37 m", ps_a3, true, 0, 48.00, false, false, {{0, 37}, {37, 74}}},
        {"A3_5 pages of 37 m", ps_a3_5, true, 0, 37.00, false, false, {{0, 37}}},
        {"letter as A4", ps_letter, true, 0, 30.00, false, false, {{0, 24}, {24, 48}}},
        {"overlap keeps the last 4 m", ps_a4, true, 0, 47.00, true, false, {{0, 24}, {20, 44}, {44, 68}}},
        {"overlap: 44 m fit two pages", ps_a4, true, 0, 44.00, true, false, {{0, 24}, {20, 44}}},
        {"overlap on a single page", ps_a4, true, 0, 24.00, true, false, {{0, 24}}},
        {"a set range draws every page", ps_a4, true, 0, 50.00, false, true, {{0, 24}, {24, 48}, {48, 72}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rebuilds qc alone, so only its three samples, and the last of them, decide the
        // depth.
        cpt.SignalList.clear();
        addSignal(cpt, TSignalIdent::qc, {0.0, c.lastLength / 2, c.lastLength});
        paper(c.paper);
        // StartPlotAt is matched as text: "Groundlevel" starts at 0, "Referencelevel" starts at
        // the metre from SeriesStart.
        settings.StartPlotAt = c.fromGroundLevel ? "Groundlevel" : "Referencelevel";
        settings.Overlap = c.overlap;
        settings.RangeIsset = c.rangeIsset;
        cpt.GroundLevel = c.groundLevel;
        // The windows drawn and the page count must agree, so a page counted but never given a
        // window shows up here.
        EXPECT_EQ(windows(), c.expected);
        EXPECT_EQ(GetNumberOfPages(cpt, settings), int(c.expected.size()));
    }
}

// Reference level rounds the ground level up to a whole metre: +2.3 becomes 3, -1.7 becomes -1,
// and a whole 2 stays 2. Ground level always starts at 0.
TEST_F(SheetPagesTest, SeriesStartsAtGroundLevelOrAtTheMetreAboveIt)
{
    cpt.GroundLevel = 2.3;
    settings.StartPlotAt = "Groundlevel";
    EXPECT_EQ(SeriesStart(cpt, settings), 0);
    settings.StartPlotAt = "Referencelevel";
    EXPECT_EQ(SeriesStart(cpt, settings), 3);
    cpt.GroundLevel = -1.7;
    EXPECT_EQ(SeriesStart(cpt, settings), -1);
    cpt.GroundLevel = 2;
    EXPECT_EQ(SeriesStart(cpt, settings), 2);
}

// With no signals, and again with a qc that has no samples, the count stays at one page. The 50 m
// of fs adds no pages here.
TEST_F(SheetPagesTest, ASoundingWithoutSamplesHasOnePage)
{
    EXPECT_EQ(GetNumberOfPages(cpt, settings), 1);
    addSignal(cpt, TSignalIdent::qc, {});
    addSignal(cpt, TSignalIdent::fs, {0, 50});
    EXPECT_EQ(GetNumberOfPages(cpt, settings), 1);
    EXPECT_EQ(TotalPages(cpt, settings), 1);
}

// qc reaching 30 m gives two A4 depth pages, and TotalPages multiplies them by the kinds drawn.
// Three kinds give 6 pages and five give 10. On A3 the 37 m page holds all 30 m, so three kinds
// give 3.
TEST_F(SheetPagesTest, PageKindsFollowFlagAndSignal)
{
    addSignal(cpt, TSignalIdent::qc, {0, 30});
    const auto kinds = [&] { return PageKindsOfRun(cpt, settings); };
    using K = TPageKind;
    // qc with default settings opens only the main sheet.
    EXPECT_EQ(kinds(), std::vector<K>{K::Main});

    // A flag whose signal is absent opens no kind.
    settings.uplot = settings.qtplot = settings.icplot = settings.MagnetoXYZplot = true;
    EXPECT_EQ(kinds(), std::vector<K>{K::Main});

    addSignal(cpt, TSignalIdent::u2, {0, 30});
    addSignal(cpt, TSignalIdent::Qt, {0, 30});
    // u2 with uplot opens the pore pressure kind, and Qt with qtplot opens the corrected cone.
    // icplot stays without its ic signal, so it opens nothing yet.
    EXPECT_EQ(kinds(), (std::vector<K>{K::Main, K::PorePressure, K::CorrectedCone}));
    EXPECT_EQ(TotalPages(cpt, settings), 6);

    // The magnetometer opens two kinds.
    addSignal(cpt, TSignalIdent::MagY, {0, 30});
    EXPECT_EQ(kinds(), (std::vector<K>{K::Main, K::PorePressure, K::CorrectedCone, K::Magnetometer,
                                       K::MagneticGradients}));
    // The flag is cleared so that the magnetometer kinds drop out of the lists checked below.
    settings.MagnetoXYZplot = false;

    // Relative density: either signal with either flag.
    addSignal(cpt, TSignalIdent::drmax, {0, 30});
    settings.drplot = true;
    EXPECT_TRUE(PageKindDrawn(K::RelativeDensity, cpt, settings));
    settings.drplot = false;
    EXPECT_FALSE(PageKindDrawn(K::RelativeDensity, cpt, settings));

    // The soil behaviour index and the soil classification are A4 sheets:
    // not drawn and not counted on A3 or A3_5, drawn on letter paper.
    addSignal(cpt, TSignalIdent::ic, {0, 30});
    addSignal(cpt, TSignalIdent::soilavg, {0, 30});
    settings.soilplot = true;
    const std::vector<K> withSoil{K::Main, K::PorePressure, K::CorrectedCone, K::SoilBehaviourIndex,
                                  K::SoilClassification};
    // The ic kind needs the icplot flag set earlier; the soil classification needs soilplot with
    // soilavg.
    EXPECT_EQ(kinds(), withSoil);
    paper(ps_a3);
    EXPECT_EQ(kinds(), (std::vector<K>{K::Main, K::PorePressure, K::CorrectedCone}));
    EXPECT_EQ(TotalPages(cpt, settings), 3);
    paper(ps_a3_5);
    EXPECT_EQ(TotalPages(cpt, settings), 3);
    paper(ps_letter);
    EXPECT_EQ(kinds(), withSoil);
    EXPECT_EQ(TotalPages(cpt, settings), 10);
}

// Each row pairs a kind with one signal that can open it and the flag that switches it on.
// Conductivity bounds and conductivity both hang on ecplot.
TEST_F(SheetPagesTest, EveryKindHasItsCondition)
{
    using K = TPageKind;
    struct Case {
        K kind;
        TSignalIdent signal;
        bool TSettings::*flag;
    };
    const Case cases[] = {
        {K::PorePressure, TSignalIdent::u1, &TSettings::uplot},
        {K::PorePressure, TSignalIdent::u3, &TSettings::uplot},
        {K::CorrectedCone, TSignalIdent::Qt_a, &TSettings::qt_aplot},
        {K::ExcessPorePressure, TSignalIdent::du, &TSettings::duplot},
        {K::ExcessPorePressure, TSignalIdent::uqc, &TSettings::uqcplot},
        {K::EffectiveCone, TSignalIdent::qe, &TSettings::qeplot},
        {K::VerticalStress, TSignalIdent::rovztotal, &TSettings::rovztotalplot},
        {K::VerticalStress, TSignalIdent::rovzeffective, &TSettings::rovzeffectiveplot},
        {K::NetCone, TSignalIdent::bq, &TSettings::bqplot},
        {K::Normalised, TSignalIdent::qnorm, &TSettings::qnormplot},
        {K::Normalised, TSignalIdent::fnorm, &TSettings::fnormplot},
        {K::ShearStrength, TSignalIdent::sumax, &TSettings::suplot},
        {K::ShearStrengthQt, TSignalIdent::sumin_qt, &TSettings::suplot_qt},
        {K::RelativeDensity, TSignalIdent::drmin, &TSettings::drnonconsplot},
        {K::N60, TSignalIdent::n60, &TSettings::n60plot},
        {K::SoundingSpeed, TSignalIdent::SoundingSpeed, &TSettings::vsplot},
        {K::ConductivityBounds, TSignalIdent::L_Ec, &TSettings::ecplot},
        {K::ResistivityBounds, TSignalIdent::U_Er, &TSettings::erplot},
        {K::Conductivity, TSignalIdent::Ec_GeoPoint, &TSettings::ecplot},
        {K::Resistivity, TSignalIdent::Er_GeoPoint, &TSettings::erplot},
        {K::Temperature, TSignalIdent::Temperature, &TSettings::TemperaturePlot},
        {K::IFA, TSignalIdent::IFA, &TSettings::IFAplot},
    };
    for (const Case &c : cases) {
        // The trace shows the ident as a number, so a failing row can be found in the table.
        SCOPED_TRACE(Ord(c.signal));
        // A fresh sounding and fresh settings per row keep the signals and flags of earlier rows
        // out.
        TCpt sounding;
        TSettings flags;
        addSignal(sounding, TSignalIdent::qc, {0, 10});
        addSignal(sounding, c.signal, {0, 10});
        // Default-constructed settings must leave each listed flag off, or the kind would already
        // be drawn.
        EXPECT_FALSE(PageKindDrawn(c.kind, sounding, flags));
        flags.*c.flag = true;
        EXPECT_TRUE(PageKindDrawn(c.kind, sounding, flags));
        // The new kind follows Main, with qc alone opening Main.
        EXPECT_EQ(PageKindsOfRun(sounding, flags), (std::vector<K>{K::Main, c.kind}));
    }
}

} // namespace
