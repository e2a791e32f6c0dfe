// Real soundings read with the GEF importer and drawn through the whole
// standard sheet driver. The PNG files under the build tree are for the eye.
#include "plot/PlotRoutines.h"
#include "support/Samples.h"

#include "CPTplotTestSupport.h"
#include "gefio/gefimport.h"
#include "model/SettingsXML.h"

#include <QRegularExpression>

#include <algorithm>

using namespace cptplot_test;

namespace
{

// Records the tabs the driver reports: the depth-page captions and the page-kind captions, each
// appended in the order they arrive.
class Tabs : public TStandardSheetTabs
{
  public:
    void ClearDepthPageTabs() override { depthTabs.clear(); }
    void ShowDepthPageTabs() override {}
    void AddDepthPageTab(const QString &ACaption) override { depthTabs.push_back(ACaption); }
    int AddPageKindTab(const QString &ACaption) override
    {
        kindTabs.push_back(ACaption);
        // Returns the new caption's index, so the first kind tab is 0 and the second is 1.
        return int(kindTabs.size()) - 1;
    }
    void SetTabindexMagXYZDutchPlot(int AIndex) override { magnetometerTab = AIndex; }

    std::vector<QString> depthTabs, kindTabs;
    // Stays -1 unless the driver reports a magnetometer tab index.
    int magnetometerTab = -1;
};

// Reads the named GEF file from the samples folder into cpt, then runs the signal and derived
// calculations in that order. ASSERT_TRUE returns only from this helper, so each caller checks
// HasFatalFailure before going on.
void read(TCpt &cpt, const char *name)
{
    TGefImport importer((samples::qdir() + QLatin1Char('/')) + QLatin1String(name), &cpt);
    ASSERT_TRUE(importer.my_GEF_import());
    importer.CalcSignals();
    cpt.Calculate();
    cpt.CalculateDerived();
}

class SheetDriverRealFiles : public ::testing::Test
{
  protected:
    // Paper size flags and the out-of-range state are global, so they are reset both before and
    // after each test to keep one test's run from leaking into the next.
    SheetDriverRealFiles()
    {
        PaperSizeFlags = TPaperSizeFlags();
        ResetOutOfRange();
    }
    ~SheetDriverRealFiles() override
    {
        PaperSizeFlags = TPaperSizeFlags();
        ResetOutOfRange();
    }

    // BeginDoc and EndDoc bracket one whole sounding; each stored page is then written at half
    // scale as prefix_pageN.png, with N counted from 1.
    void draw(const QString &pngPrefix)
    {
        store.BeginDoc();
        PlotASounding(cpt, settings, nullptr, nullptr, store, tabs);
        store.EndDoc();
        for (int i = 0; i < store.PageCount(); ++i)
            renderPage(store, i, 0.5,
                       outputDir() + QStringLiteral("/%1_page%2.png").arg(pngPrefix).arg(i + 1));
    }

    // Every page: its label n/total, nothing right of the curve area, and the
    // texts the title block must show.
    void checkPages(const QString &soundingNr)
    {
        const int total = store.PageCount();
        // The curve area ends 17.5 cm right of xL, shifted by the sheet's X offset and converted
        // to device units.
        const double rightEdge = GetcmX(CPTplot::xL + 17.5 + settings.XOffcm);
        for (int i = 0; i < total; ++i) {
            SCOPED_TRACE(i + 1);
            const auto log = RecordingPaintDevice::record(store, i);
            // The page label, such as "2/2" on the second of two pages, must appear exactly once.
            EXPECT_EQ(log->textsEqual(QStringLiteral("%1/%2").arg(i + 1).arg(total)).size(), 1u);
            EXPECT_FALSE(log->textsEqual(soundingNr).empty());
            EXPECT_FALSE(log->textsEqual("Test according ISO 22476-1").empty());
            for (const DrawCommand &l : log->lines())
                EXPECT_LE(std::max(l.p1.x(), l.p2.x()), rightEdge)
                    << l.p1.x() << "," << l.p1.y() << " - " << l.p2.x() << "," << l.p2.y();
        }
    }

    TScriptedMainWindow state;
    TCpt cpt;
    TSettings settings;
    PageStore store;
    Tabs tabs;
};

TEST_F(SheetDriverRealFiles, BR03FromGroundLevelAndFromTheReferenceLevel)
{
    SKIP_WITHOUT_SAMPLES();
    read(cpt, "2323535_BR03.GEF");
    ASSERT_FALSE(HasFatalFailure());
    settings.qcplot = settings.fsplot = settings.rfplot = true;
    for (const char *start : {"Groundlevel", "Referencelevel"}) {
        SCOPED_TRACE(start);
        settings.StartPlotAt = start;
        // AddPageKindTab and AddDepthPageTab only append, so the tabs are reset before each of the
        // two runs.
        tabs = Tabs();
        draw(QStringLiteral("driver_BR03_%1").arg(start));
        ASSERT_EQ(store.PageCount(), 2);
        EXPECT_EQ(tabs.kindTabs, std::vector<QString>{"qc fs Rf "});
        EXPECT_EQ(tabs.depthTabs, (std::vector<QString>{"1", "2"}));
        checkPages("BR03");
    }
    // From the reference level the sheets show levels: the series starts at
    // the metre above the ground level of -2.05.
    EXPECT_EQ(settings.DepthStart, -2);
    // The settings now hold the window of the last run, from the reference level: 24 m from -2
    // down to -26.
    EXPECT_EQ(settings.DepthEnd, -26);
    EXPECT_TRUE(state.messages().empty());
}

TEST_F(SheetDriverRealFiles, EveryFlagOnACompletionSounding)
{
    SKIP_WITHOUT_SAMPLES();
    read(cpt, "CPT-F3b-i3-23913-completion-CPT.GEF");
    ASSERT_FALSE(HasFatalFailure());
    // Sets every plot flag the table lists through its member pointer, so every sheet kind the
    // sounding can show is drawn.
    for (const TPlotFlagInfo &info : plotFlagTable())
        settings.*info.field = true;
    settings.EndValues = true;
    draw(QStringLiteral("driver_completion"));
    const std::vector<TPageKind> kinds = PageKindsOfRun(cpt, settings);
    const int pages = GetNumberOfPages(cpt, settings);
    // Every sheet kind is drawn on every depth page, so the store holds kinds times depth pages.
    ASSERT_EQ(store.PageCount(), int(kinds.size()) * pages);
    EXPECT_EQ(tabs.kindTabs.size(), kinds.size());
    EXPECT_EQ(int(tabs.depthTabs.size()), pages);
    EXPECT_GT(kinds.size(), 5u);
    // Every kind drawn has curves, so every tab names some.
    for (const QString &caption : tabs.kindTabs)
        EXPECT_FALSE(caption.isEmpty());
    // checkPages matches whole texts, so the number is trimmed before comparing.
    checkPages(cpt.SoundingNr.trimmed());
    EXPECT_TRUE(state.messages().empty());
}

} // namespace
