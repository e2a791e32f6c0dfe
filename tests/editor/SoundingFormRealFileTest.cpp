// Real soundings read in place by the GEF importer and bound to a window. The window
// images under the build tree are for the eye.
#include "SoundingFormFixture.h"
#include "support/Samples.h"

#include "editor/DataEditor.h"
#include "gefio/gefimport.h"
#include "platform/widgets/PrintPreview.h"
#include "platform/widgets/SourceGrid.h"
#include "plot/PlotRoutines.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>

using namespace sounding_form_test;

namespace
{

// Folder under the build tree for the window images. mkpath creates any missing parents and also
// succeeds when the folder already exists, so every save can call this first.
QString OutputDir()
{
    const QString dir = QStringLiteral(TARVANE_BUILD_DIR "/test-output/editor");
    QDir().mkpath(dir);
    return dir;
}

// The tabs the driver reports, written down.
class RecordedTabs : public TStandardSheetTabs
{
  public:
    // The driver clears the depth captions before reporting them again, so DepthPages ends up
    // holding only the last set reported.
    void ClearDepthPageTabs() override { DepthPages.clear(); }
    void ShowDepthPageTabs() override {}
    void AddDepthPageTab(const QString &ACaption) override { DepthPages << ACaption; }
    // Returns the new tab's index, which is its position in Kinds: the first kind added gets 0,
    // the third gets 2.
    int AddPageKindTab(const QString &ACaption) override
    {
        Kinds << ACaption;
        return int(Kinds.size()) - 1;
    }
    // The index the driver reports is dropped here; the test checks the window's own
    // TabindexMagXYZDutchPlot instead.
    void SetTabindexMagXYZDutchPlot(int) override {}
    QStringList DepthPages;
    QStringList Kinds;
};

QStringList TabTexts(const QTabBar &tabs)
{
    // Captions are collected in bar order so they compare directly with the lists RecordedTabs
    // wrote down.
    QStringList texts;
    for (int i = 0; i < tabs.count(); ++i)
        texts << tabs.tabText(i);
    return texts;
}

// The sounding as the open routine leaves it.
std::unique_ptr<TCpt> ReadSounding(const QString &fileName)
{
    auto cpt = std::make_unique<TCpt>();
    TGefImport importer(fileName, cpt.get());
    // A failed import yields nullptr, so the caller's ASSERT_NE stops at that file before the
    // later steps run on a partly read sounding.
    if (!importer.my_GEF_import())
        return nullptr;
    importer.CalcSignals();
    cpt->Calculate();
    cpt->CalculateDerived();
    return cpt;
}

TEST_F(SoundingFormTest, RealSoundingsAreShownWithTheirSheetsAndData)
{
    SKIP_WITHOUT_SAMPLES();
    // The user's default plot settings switch the pore pressures and the magnetometer on
    // besides qc, fs and Rf.
    {
        // The defaults file is written before any window in the loop is made, so every window
        // starts from these flags.
        TSettings defaults;
        defaults.fsplot = defaults.rfplot = defaults.uplot = defaults.MagnetoXYZplot = true;
        QDir().mkpath(QFileInfo(TSoundingForm::DefaultPlotSettingsFileName()).path());
        defaults.exportXML(TSoundingForm::DefaultPlotSettingsFileName(), false);
    }
    for (const char *name : {"minimal.gef", "CPT-F3b-i3-23913-completion-CPT.GEF"}) {
        SCOPED_TRACE(name);
        const QString fileName = (samples::qdir() + QLatin1Char('/')) + name;
        std::unique_ptr<TCpt> cpt = ReadSounding(fileName);
        ASSERT_NE(cpt, nullptr);
        // Penetration length is the reference when present, else the first signal. Its sample
        // count sets how many rows the data grid must have.
        const TSignal *reference = cpt->getSignal(TSignalIdent::PenetrationLength_Signal);
        if (!reference)
            reference = cpt->SignalList.front().get();
        const int samples = int(reference->ValueList.size());
        ASSERT_GT(samples, 0);

        TSoundingForm form;
        form.resize(1100, 800);
        form.show();
        // The window takes the sounding; from here on it is reached only through
        // form.fssounding().
        form.sounding(std::move(cpt));
        EXPECT_EQ(form.windowTitle(), fileName);

        // The preview holds what the driver draws for the window's sounding and settings.
        PageStore store;
        // Drawing the window's sounding with the window's Settings into a separate store gives the
        // expected page count and tab captions without relying on the window's preview.
        RecordedTabs driver;
        store.BeginDoc();
        PlotASounding(*form.fssounding(), form.Settings, nullptr, nullptr, store, driver);
        store.EndDoc();
        EXPECT_FALSE(form.PrintPreview1->Busy());
        EXPECT_EQ(form.PrintPreview1->TotalPages(), store.PageCount());
        EXPECT_EQ(form.PrintPreview1->CurrentPage(), 1);
        EXPECT_EQ(TabTexts(*form.PrintPreviewTabControl), driver.Kinds);
        EXPECT_EQ(TabTexts(*form.PlotsPageTabControl), driver.DepthPages);
        EXPECT_EQ(driver.Kinds.value(0), "qc fs Rf ");
        // One page per kind for each depth page; for example, 3 kinds and 2 depth pages give 6
        // pages.
        EXPECT_EQ(form.PrintPreview1->TotalPages(), driver.Kinds.size() * driver.DepthPages.size());
        int magnetometer = -1;
        // Ends with the index of the last kind whose caption starts with "Mx ", or -1 if there is
        // none.
        for (int i = 0; i < driver.Kinds.size(); ++i)
            if (driver.Kinds[i].startsWith("Mx "))
                magnetometer = i;
        if (form.fssounding()->getSignal(TSignalIdent::MagX)) {
            // It must be above 0 because index 0 is always the "qc fs Rf " kind checked above.
            ASSERT_GT(magnetometer, 0);
            EXPECT_EQ(form.TabindexMagXYZDutchPlot, magnetometer);
        }

        // One heading row plus one row per sample; for example, 500 samples give 501 rows.
        EXPECT_EQ(form.DataGrid->RowCount(), samples + 1);
        EXPECT_GE(form.DataGrid->ColCount(), 2);

        form.PrintPreview1->ZoomToWidth();
        // At width zoom, the page fills the viewport less one PageMargin on each side, within one
        // pixel of rounding.
        EXPECT_NEAR(form.PrintPreview1->PageRect().width(),
                    form.PrintPreview1->viewport()->width() - 2 * TPrintPreview::PageMargin, 1);
        // The scroll bars follow their ranges through the event loop.
        QCoreApplication::processEvents();
        form.grab().save(OutputDir() + "/window-" + QString::fromLatin1(name) + ".png");
        // Index 1 is the data tab, so the second image shows the grid.
        form.PageControl_Charts_data->setCurrentIndex(1);
        form.grab().save(OutputDir() + "/window-data-" + QString::fromLatin1(name) + ".png");
    }
}

// The data editor on real soundings of many signals opens at its own size with every
// value and heading whole.
TEST_F(SoundingFormTest, TheDataEditorShowsTheValuesOfARealSoundingWhole)
{
    SKIP_WITHOUT_SAMPLES();
    for (const char *name : {"cpt.gef", "CPT-F3b-i3-23913-completion-CPT.GEF"}) {
        SCOPED_TRACE(name);
        std::unique_ptr<TCpt> cpt = ReadSounding(samples::qpath(name));
        ASSERT_NE(cpt, nullptr);
        TSoundingForm form;
        form.sounding(std::move(cpt));
        // The QPointer turns null if the editor is deleted, so ASSERT_TRUE also fails when no
        // editor is left open.
        QPointer<TEditDataNewForm> editor = form.EditClick();
        ASSERT_TRUE(editor);
        // Pending events are handled so the editor's layout has settled before its columns are
        // measured.
        QCoreApplication::processEvents();
        // The lengths and fifteen signals.
        EXPECT_EQ(editor->DataGridEdit->ColCount(), 16);
        ExpectEveryColumnShowsItsTextsWhole(*editor->DataGridEdit);
        editor->grab().save(OutputDir() + "/data-editor-" + QString::fromLatin1(name) + ".png");
        editor->CancelButtonClick();
    }
}

TEST_F(SoundingFormTest, RealDissipationTestIsDrawnOnItsTab)
{
    SKIP_WITHOUT_SAMPLES();
    std::unique_ptr<TCpt> cpt = ReadSounding(samples::qpath("CPT-F3b-i3-23913-completion-CPT.GEF"));
    ASSERT_NE(cpt, nullptr);
    TSoundingForm form;
    form.resize(1100, 800);
    form.show();
    form.sounding(std::move(cpt));
    // The dissipation test belongs to the window's sounding, and the DISS file is read against
    // that same sounding.
    auto test = std::make_unique<TDissipation>(form.fssounding());
    TGefImport importer(samples::qpath("CPT-F3b-i3-23913-completion-DISS.GEF"), form.fssounding());
    ASSERT_TRUE(importer.my_GEF_ImportDisp(test.get()));
    // The depth is read before the test is moved into the window, since `test` is empty after the
    // move.
    const double depth = test->Depth;
    form.sounding(std::move(test));
    // Binding a dissipation test makes tab 2 of the chart/data control visible.
    EXPECT_TRUE(form.PageControl_Charts_data->isTabVisible(2));

    form.PageControl_Charts_data->setCurrentIndex(2);
    EXPECT_EQ(form.DissipationPrintPreview->TotalPages(), 1);
    ASSERT_EQ(form.DissipationTabControl->count(), 1);
    // The single dissipation tab is captioned with the test's depth as FloatToStr writes it.
    EXPECT_EQ(form.DissipationTabControl->tabText(0), rtl::FloatToStr(depth));
    form.DissipationPrintPreview->ZoomToFit();
    QCoreApplication::processEvents();
    form.grab().save(OutputDir() + "/window-dissipation.png");
}

} // namespace
