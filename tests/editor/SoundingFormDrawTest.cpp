// Drawing into the sounding window's previews: the data table, the dissipation sheets,
// the page-layout sheets, the tab strips and the tab changes.
#include "SoundingFormFixture.h"

#include "gefio/gefimport.h"

#include "platform/Translation.h"
#include "platform/widgets/PrintPreview.h"
#include "platform/widgets/SourceGrid.h"
#include "support/RecordingPaintDevice.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

using namespace sounding_form_test;

namespace
{

// Counts the redraws; draws nothing.
class CountingSoundingForm : public TSoundingForm
{
  public:
    // Replace the drawing entirely, so only the number of calls is seen and no sheets are made.
    void drawGraph() override { ++Standard; }
    void drawGraph2() override { ++PageLayout; }
    int Standard = 0;
    int PageLayout = 0;
};

// Adds one sample per pair in the given order, with the length as both arguments after the value.
void AddValues(TSignal &signal, std::initializer_list<std::pair<double, double>> lengthAndValue)
{
    for (const auto &[length, value] : lengthAndValue)
        signal.AddSignalValueGef(value, length, length);
}

// Length and qc become columns; i_res and Rf, the latter added with the false flag, get none, as
// the data-table tests check.
std::unique_ptr<TCpt> DataTableSounding(const QString &fileName)
{
    auto cpt = std::make_unique<TCpt>();
    cpt->FileName = fileName;
    AddValues(AddSignal(*cpt, TSignalIdent::PenetrationLength_Signal, "Length", fi4_2),
              {{0.02, 0.02}, {0.04, 0.04}});
    AddValues(AddSignal(*cpt, TSignalIdent::qc, "qc [MPa]", fi4_3), {{0.02, 1.23456}, {0.04, 2}});
    AddValues(AddSignal(*cpt, TSignalIdent::i_res, "I [deg]", fi4_1), {{0.02, 1}, {0.04, 2}});
    AddValues(AddSignal(*cpt, TSignalIdent::Rf, "Rf [%]", fi4_1, false), {{0.02, 1}, {0.04, 2}});
    return cpt;
}

TEST_F(SoundingFormTest, DataTableHasOneColumnPerSignalStoredInFiles)
{
    TSoundingForm form;
    // The grid's width is set before the sounding is bound because the column widths are computed
    // from it when the table is filled.
    form.DataGrid->resize(815, 300);
    form.sounding(DataTableSounding(InFolder("x.GEF")));
    const TSourceGrid &grid = *form.DataGrid;
    ASSERT_EQ(grid.ColCount(), 2);
    // Three rows: the heading row and one per length sample.
    ASSERT_EQ(grid.RowCount(), 3);
    // Cells takes column, then row; the length heading gets its unit after the signal name.
    EXPECT_EQ(grid.Cells(0, 0), "Length m");
    EXPECT_EQ(grid.Cells(1, 0), "qc [MPa]");
    EXPECT_EQ(grid.Cells(0, 1), "0.020");
    EXPECT_EQ(grid.Cells(0, 2), "0.040");
    // 1.23456 with three decimals reads 1.235.
    EXPECT_EQ(grid.Cells(1, 1), "1.235");
    EXPECT_EQ(grid.Cells(1, 2), "2.000");
    // The resultant inclination and Rf (not stored in files) get no column.
    EXPECT_EQ(grid.ColWidth(0), 75);
    // (815 - 110) / 1 column
    EXPECT_EQ(grid.DefaultColWidth(), 705);
    EXPECT_FALSE(grid.isHidden());
}

TEST_F(SoundingFormTest, DataTableColumnWidthIsRoundedHalfToEven)
{
    TSoundingForm form;
    form.sounding(DataTableSounding(InFolder("x.GEF")));
    // A second stored column makes two.
    AddValues(AddSignal(*form.fssounding(), TSignalIdent::fs, "fs [MPa]", fi4_4), {{0.02, 0.1}, {0.04, 0.2}});
    // (815 - 110) / 2 = 352.5 rounds to the even 352, and (817 - 110) / 2 = 353.5 rounds to the
    // even 354, so rounding half up would fail the first case.
    for (const auto &[width, expected] : {std::pair{815, 352}, std::pair{817, 354}}) {
        form.DataGrid->resize(width, 300);
        form.drawData();
        ASSERT_EQ(form.DataGrid->ColCount(), 3);
        EXPECT_EQ(form.DataGrid->DefaultColWidth(), expected) << width;
        EXPECT_EQ(form.DataGrid->ColWidth(1), expected) << width;
        // The fs value 0.2 shows with four decimals.
        EXPECT_EQ(form.DataGrid->Cells(2, 2), "0.2000");
    }
}

TEST_F(SoundingFormTest, DataTableWithoutPenetrationLengthTakesTheFirstSignalsLengths)
{
    auto cpt = std::make_unique<TCpt>();
    cpt->FileName = InFolder("x.GEF");
    // Without a penetration length signal the rows come from qc, the first signal: three rows
    // below the heading; i_res has a single value and no column.
    AddValues(AddSignal(*cpt, TSignalIdent::qc, "qc [MPa]", fi4_3), {{0.5, 3}, {0.52, 4}, {0.54, 5}});
    AddValues(AddSignal(*cpt, TSignalIdent::i_res, "I [deg]", fi4_1), {{0.5, 1}});
    TSoundingForm form;
    form.sounding(std::move(cpt));
    ASSERT_EQ(form.DataGrid->ColCount(), 2);
    EXPECT_EQ(form.DataGrid->RowCount(), 4);
    EXPECT_EQ(form.DataGrid->Cells(0, 3), "0.540");
    EXPECT_EQ(form.DataGrid->Cells(1, 3), "5.000");
}

TEST_F(SoundingFormTest, DataTableHeadingsAreTranslated)
{
    // The language is set before the table is made, so the headings are German; English is
    // restored at once so the rest of the test, and later tests, run in English.
    i18n::UseLanguage("de");
    TSoundingForm form;
    form.sounding(DataTableSounding(InFolder("x.GEF")));
    i18n::UseLanguage("en");
    // Whole (it was cut to ten letters, "Eindringlä"), its column as wide as it needs.
    const QString head = QString::fromUtf8("Eindringlänge m");
    EXPECT_EQ(form.DataGrid->Cells(0, 0), head);
    // The first column is widened past its usual 75 to fit the whole heading.
    EXPECT_GT(form.DataGrid->ColWidth(0), form.DataGrid->fontMetrics().horizontalAdvance(head));
}

TEST_F(SoundingFormTest, ASoundingWithoutSignalsHidesTheDataTable)
{
    TSoundingForm form;
    auto cpt = std::make_unique<TCpt>();
    cpt->FileName = InFolder("x.GEF");
    // A sounding with no signals hides the grid instead of showing an empty table.
    form.sounding(std::move(cpt));
    EXPECT_TRUE(form.DataGrid->isHidden());
}

TEST_F(SoundingFormTest, DissipationSheetsOnePagePerTestCaptionedWithTheDepth)
{
    TSoundingForm form;
    form.sounding(MakeSounding(InFolder("x.GEF"), 15));
    // Without tests the document is opened and closed: one blank page, no tab.
    form.drawDispGraph();
    EXPECT_EQ(form.DissipationPrintPreview->TotalPages(), 1);
    EXPECT_EQ(form.DissipationTabControl->count(), 0);

    // Three tests are added deepest first: the tabs keep the order they were added in, not depth
    // order, and show the depth without trailing zeros, so 3.0 reads 3.
    for (double depth : {12.5, 3.0, 0.1}) {
        auto test = std::make_unique<TDissipation>(form.fssounding());
        test->Depth = depth;
        // Fifty readings per test, time rising by 10 and value falling by 0.005.
        for (int t = 0; t < 50; ++t)
            test->addValue(t * 10, 0.4 - t * 0.005, 5);
        form.sounding(std::move(test));
    }
    form.drawDispGraph();
    ASSERT_EQ(form.DissipationTabControl->count(), 3);
    EXPECT_EQ(form.DissipationTabControl->tabText(0), "12.5");
    EXPECT_EQ(form.DissipationTabControl->tabText(1), "3");
    EXPECT_EQ(form.DissipationTabControl->tabText(2), "0.1");
    EXPECT_EQ(form.DissipationPrintPreview->TotalPages(), 3);
    EXPECT_FALSE(form.DissipationPrintPreview->Busy());
    // The dissipation sheets are laid out landscape.
    EXPECT_EQ(form.DissipationPrintPreview->Store().PageOrientation(0), poLandscape);

    form.DissipationTabControl->setCurrentIndex(2);
    // Tab index 2 selects page 3, since CurrentPage counts from 1.
    EXPECT_EQ(form.DissipationPrintPreview->CurrentPage(), 3);
    // A second run replaces pages and tabs.
    form.drawDispGraph();
    EXPECT_EQ(form.DissipationTabControl->count(), 3);
    EXPECT_EQ(form.DissipationPrintPreview->TotalPages(), 3);
}

TEST_F(SoundingFormTest, ChoosingATabRedrawsTheSheetsAndTheDissipationTabItsSheets)
{
    CountingSoundingForm form;
    form.sounding(MakeSounding(InFolder("x.GEF")));
    auto test = std::make_unique<TDissipation>(form.fssounding());
    test->Depth = 4;
    test->addValue(0, 0.3, 5);
    test->addValue(10, 0.2, 5);
    form.sounding(std::move(test));
    // sounding() may already have drawn, so the count starts from zero here.
    form.Standard = 0;

    // Tab 1 draws the standard sheets once and no dissipation pages yet; tab 2 draws the standard
    // sheets again and the one dissipation page; back on tab 0 with the international plot type
    // only the page-layout sheets are drawn.
    form.PageControl_Charts_data->setCurrentIndex(1);
    EXPECT_EQ(form.Standard, 1);
    EXPECT_EQ(form.DissipationPrintPreview->TotalPages(), 0);
    form.PageControl_Charts_data->setCurrentIndex(2);
    EXPECT_EQ(form.Standard, 2);
    EXPECT_EQ(form.DissipationPrintPreview->TotalPages(), 1);
    State.SetPlotType(InternationalPlot);
    form.PageControl_Charts_data->setCurrentIndex(0);
    EXPECT_EQ(form.Standard, 2);
    EXPECT_EQ(form.PageLayout, 1);
}

// Draws the sheets as the window does and counts the runs.
class RedrawCountingForm : public TSoundingForm
{
  public:
    // Unlike CountingSoundingForm, the real drawing still runs, so the sheets exist and the form
    // can tell whether they are out of date.
    void drawGraph() override
    {
        ++Standard;
        TSoundingForm::drawGraph();
    }
    void drawGraph2() override
    {
        ++PageLayout;
        TSoundingForm::drawGraph2();
    }
    int Standard = 0;
    int PageLayout = 0;
};

// Graph to Data and back: the sheets are drawn again only when something they show
// changed in between without drawing them at once.
TEST_F(SoundingFormTest, ChoosingATabRedrawsTheSheetsOnlyWhenWhatTheyShowChanged)
{
    struct Case {
        const char *change;
        std::function<void(RedrawCountingForm &, TScriptedMainWindow &)> make;
        int standard;
        int pageLayout;
    };
    // Each case changes one thing while the Data tab is shown; the counts are the redraws over the
    // following Graph, Data, Graph switches, at most one, since nothing changes during the second
    // round trip.
    const std::vector<Case> cases = {
        {"nothing", [](RedrawCountingForm &, TScriptedMainWindow &) {}, 0, 0},
        {"a qc value",
         [](RedrawCountingForm &form, TScriptedMainWindow &) {
             // Changes the fourth qc sample's value in the bound sounding.
             form.fssounding()->getSignal(TSignalIdent::qc)->ValueList[3].Value = 7.5;
         },
         1, 0},
        {"the standard the sheets print",
         [](RedrawCountingForm &, TScriptedMainWindow &state) {
             // Setting both the standard text and its flag is the change the sheets print.
             state.ConstValues->setStandard(QStringLiteral("ISO 22476-1"));
             state.ConstValues->setStandardbool(true);
         },
         1, 0},
        {"the sheets from ground level",
         [](RedrawCountingForm &form, TScriptedMainWindow &) {
             form.fssounding()->StartAtGroundLevel = !form.fssounding()->StartAtGroundLevel;
         },
         1, 0},
        {"the draft mark",
         [](RedrawCountingForm &form, TScriptedMainWindow &) {
             form.Settings.DraftPlot = !form.Settings.DraftPlot;
         },
         1, 0},
        {"the plot type",
         [](RedrawCountingForm &, TScriptedMainWindow &state) { state.SetPlotType(InternationalPlot); }, 0,
         1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.change);
        // Each case starts with the Dutch plot type, since the last case switches State to
        // international.
        State.SetPlotType(DutchPlot);
        RedrawCountingForm form;
        form.sounding(MakeSounding(InFolder("x.GEF")));
        // Sheets exist before the first switch, so a later redraw can only come from the change.
        ASSERT_GT(form.PrintPreview1->TotalPages(), 0);
        // Drawing done by sounding() is not counted.
        form.Standard = 0;

        form.PageControl_Charts_data->setCurrentIndex(1);
        c.make(form, State);
        form.PageControl_Charts_data->setCurrentIndex(0);
        form.PageControl_Charts_data->setCurrentIndex(1);
        form.PageControl_Charts_data->setCurrentIndex(0);
        EXPECT_EQ(form.Standard, c.standard);
        EXPECT_EQ(form.PageLayout, c.pageLayout);
        EXPECT_GT(form.PrintPreview1->TotalPages(), 0);
    }
}

// A drawing that failed leaves no sheets to keep: the next tab change draws them.
TEST_F(SoundingFormTest, ATabChangeAfterAFailedDrawingDrawsTheSheets)
{
    State.SetPlotType(InternationalPlot);
    RedrawCountingForm form;
    form.sounding(MakeSounding(InFolder("x.GEF")));
    // The page-layout drawing done by sounding() is not counted.
    form.PageLayout = 0;
    // A logo file that cannot be read stops the page-layout sheets before they are drawn.
    const QString logo = InFolder("logo.png");
    {
        QFile unreadable(logo);
        ASSERT_TRUE(unreadable.open(QIODevice::WriteOnly));
        // The file exists but holds text, so it cannot be read as an image; the block closes it
        // before it is used.
        unreadable.write("not an image");
    }
    State.CompanyLogo = logo;
    // drawGraph2 is counted (1) before it throws and leaves the sheets undrawn.
    EXPECT_THROW(form.RedrawSheets(), ELogoFileError);
    State.CompanyLogo.clear();
    // With the logo cleared, this switch draws the page-layout sheets (2), and going back to Graph
    // does not draw them again.
    form.PageControl_Charts_data->setCurrentIndex(1);
    EXPECT_EQ(form.PageLayout, 2);
    form.PageControl_Charts_data->setCurrentIndex(0);
    EXPECT_EQ(form.PageLayout, 2);
}

// The sizes of the images drawn on the first dissipation sheet.
std::vector<QSize> DissipationImages(TSoundingForm &form)
{
    // Records page 0 of the dissipation store and keeps the size of every image drawn on it.
    std::vector<QSize> sizes;
    for (const DrawCommand &c :
         RecordingPaintDevice::record(form.DissipationPrintPreview->Store(), 0)->images())
        sizes.push_back(c.imageSize);
    return sizes;
}

TEST_F(SoundingFormTest, TheCompanyLogoFileWhenItExistsElseTheBuiltInLogo)
{
    TSoundingForm form;
    form.sounding(MakeSounding(InFolder("x.GEF")));
    auto test = std::make_unique<TDissipation>(form.fssounding());
    test->addValue(1, 0.3, 5);
    test->addValue(10, 0.2, 5);
    form.sounding(std::move(test));

    form.drawDispGraph();
    // With no company logo set, the only image is the built-in logo at its own size.
    EXPECT_EQ(DissipationImages(form), std::vector<QSize>{form.LogoToDisplay.size()});

    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(InFolder("logo.png")));
    State.CompanyLogo = InFolder("logo.png");
    form.drawDispGraph();
    // The company logo is drawn at its file's size, 40 by 20.
    EXPECT_EQ(DissipationImages(form), std::vector<QSize>{QSize(40, 20)});

    State.CompanyLogo = InFolder("missing.png");
    form.drawDispGraph();
    // A logo path that names no file falls back to the built-in logo.
    EXPECT_EQ(DissipationImages(form), std::vector<QSize>{form.LogoToDisplay.size()});
}

// The standard sheets go on without the logo, on the paper the settings ask for; the
// page-layout and dissipation sheets stop before they draw anything.
TEST_F(SoundingFormTest, AnUnreadableLogoFile)
{
    QFile bad(InFolder("logo.bmp"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    TSoundingForm form;
    form.sounding(MakeSounding(InFolder("x.GEF")));
    auto test = std::make_unique<TDissipation>(form.fssounding());
    test->addValue(1, 0.3, 5);
    form.sounding(std::move(test));
    form.drawDispGraph();
    // Pages of a successful drawing, to check that the failed one below keeps them.
    const int dissipationPages = form.DissipationPrintPreview->TotalPages();

    State.CompanyLogo = InFolder("logo.bmp");
    // ps_a3_5 draws on A3 paper: 2970 by 4200 page units, portrait.
    form.Settings.PlotSize = ps_a3_5;
    EXPECT_NO_THROW(form.drawGraph());
    EXPECT_EQ(form.PrintPreview1->PaperType(), pA3);
    EXPECT_EQ(form.PrintPreview1->Store().PageSize(0), QSize(2970, 4200));
    EXPECT_FALSE(form.PrintPreview1->Busy());

    // The page-layout sheets throw on the unreadable logo and do not leave the preview busy.
    EXPECT_THROW(form.drawGraph2(), ELogoFileError);
    EXPECT_FALSE(form.PrintPreview1->Busy());
    EXPECT_THROW(form.drawDispGraph(), ELogoFileError);
    // The failed dissipation drawing keeps the earlier page and its single tab.
    EXPECT_EQ(form.DissipationPrintPreview->TotalPages(), dissipationPages);
    EXPECT_EQ(form.DissipationTabControl->count(), 1);
}

TEST_F(SoundingFormTest, StandardSheetsFillBothStripsAndTheTabsChooseThePage)
{
    // u2 is added so the u plot has a signal to draw.
    auto cpt = MakeSounding(InFolder("x.GEF"), 30);
    AddSamples(AddSignal(*cpt, TSignalIdent::u2, "u2 [MPa]", fi4_3), 30, 0.1);
    TSoundingForm form;
    form.sounding(std::move(cpt));
    form.Settings.fsplot = true;
    form.Settings.uplot = true;
    form.drawGraph();

    EXPECT_TRUE(form.PlotAddButton->isHidden());
    ASSERT_EQ(form.PrintPreviewTabControl->count(), 2);
    // qc and fs share the first plot and u gets the second; each caption has a space after each
    // name.
    EXPECT_EQ(form.PrintPreviewTabControl->tabText(0), "qc fs ");
    EXPECT_EQ(form.PrintPreviewTabControl->tabText(1), "u ");
    ASSERT_EQ(form.PlotsPageTabControl->count(), 2);
    EXPECT_EQ(form.PlotsPageTabControl->tabText(1), "2");
    // Four pages: two plots, each two depth pages deep, stored plot by plot.
    EXPECT_EQ(form.PrintPreview1->TotalPages(), 4);
    EXPECT_EQ(form.PrintPreview1->Store().PageOrientation(0), poPortrait);

    form.PrintPreviewTabControl->setCurrentIndex(1);
    form.PlotsPageTabControl->setCurrentIndex(1);
    // Plot tab 1, depth tab 1 gives page 1 * 2 + 1 + 1 = 4; depth tab 0 then gives 3.
    EXPECT_EQ(form.PrintPreview1->CurrentPage(), 4);
    form.PlotsPageTabControl->setCurrentIndex(0);
    EXPECT_EQ(form.PrintPreview1->CurrentPage(), 3);

    // A redraw selects the first tabs again and keeps the tabs it made.
    form.Settings.PlotSize = ps_a3;
    form.drawGraph();
    EXPECT_EQ(form.PrintPreviewTabControl->currentIndex(), 0);
    EXPECT_EQ(form.PlotsPageTabControl->currentIndex(), 0);
    EXPECT_EQ(form.PrintPreviewTabControl->count(), 2);
    EXPECT_EQ(form.PrintPreview1->PaperType(), pA3);
    // The redraw returns to the first page.
    EXPECT_EQ(form.PrintPreview1->CurrentPage(), 1);
}

// Tabs made while the Data page is shown (a signal ticked there) are laid out when
// the Graph page comes back: the strip is as tall as its tabs, not as it was.
TEST_F(SoundingFormTest, TabsMadeBehindTheDataPageShowWhenTheGraphComesBack)
{
    auto cpt = MakeSounding(InFolder("x.GEF"), 30);
    AddSamples(AddSignal(*cpt, TSignalIdent::u2, "u2 [MPa]", fi4_3), 30, 0.1);
    TSoundingForm form;
    form.sounding(std::move(cpt));
    form.resize(1200, 900);
    form.show();
    // The first drawing makes one plot tab, and events are processed so its strip is laid out
    // while visible.
    form.drawGraph();
    QApplication::processEvents();
    ASSERT_EQ(form.PrintPreviewTabControl->count(), 1);

    form.PageControl_Charts_data->setCurrentIndex(1);
    form.Settings.fsplot = true;
    form.Settings.uplot = true;
    // Redrawn while the Data page is shown, the strips now get two tabs each.
    form.drawGraph();
    form.PageControl_Charts_data->setCurrentIndex(0);
    QApplication::processEvents();

    for (QTabBar *strip : {form.PrintPreviewTabControl, form.PlotsPageTabControl}) {
        SCOPED_TRACE(strip->objectName().toStdString());
        ASSERT_EQ(strip->count(), 2);
        // Each strip is at least as tall as its size hint once the Graph page is back and events
        // have run.
        EXPECT_GE(strip->height(), strip->sizeHint().height());
    }
}

TEST_F(SoundingFormTest, UnboundWindowDrawsNothing)
{
    TSoundingForm form;
    // None of the drawing calls needs a bound sounding; each returns without making pages.
    form.drawGraph();
    form.drawGraph2();
    form.drawDispGraph();
    form.drawData();
    EXPECT_EQ(form.PrintPreview1->TotalPages(), 0);
    EXPECT_EQ(form.DissipationPrintPreview->TotalPages(), 0);
    EXPECT_TRUE(form.PlotAddButton->isHidden());
}

// Two plot pages, each three depth pages deep.
class PageLayoutTest : public SoundingFormTest
{
  protected:
    // Every test here draws page-layout sheets with drawGraph2.
    void SetUp() override
    {
        SoundingFormTest::SetUp();
        State.SetPlotType(InternationalPlot);
    }
};

TEST_F(PageLayoutTest, RightAndLeftTabsChooseThePreviewPage)
{
    TSoundingForm form;
    form.sounding(MakeSounding(InFolder("x.GEF"), 60));
    auto second = std::make_unique<TPage>();
    second->setSignalArray(ArrayOfTSignalIdent{TSignalIdent::qc, TSignalIdent::fs});
    form.Pages.push_back(std::move(second));
    // The form's first page plus this second one give two plot tabs.
    form.drawGraph2();

    // Six pages: two plot pages times three depth pages.
    EXPECT_EQ(form.PrintPreview1->TotalPages(), 6);
    ASSERT_EQ(form.PrintPreviewTabControl->count(), 2);
    EXPECT_EQ(form.PrintPreviewTabControl->tabText(1), form.Pages[1]->getString());
    ASSERT_EQ(form.PlotsPageTabControl->count(), 3);
    EXPECT_EQ(form.PlotsPageTabControl->tabText(2), "3");
    EXPECT_EQ(form.PrintPreview1->CurrentPage(), 1);

    form.PrintPreviewTabControl->setCurrentIndex(1);
    // Plot tab 1 starts at page 1 * 3 + 1 = 4; depth tab 2 gives 6; going back to plot tab 0 keeps
    // depth tab 2, so page 3.
    EXPECT_EQ(form.PrintPreview1->CurrentPage(), 4);
    form.PlotsPageTabControl->setCurrentIndex(2);
    EXPECT_EQ(form.PrintPreview1->CurrentPage(), 6);
    form.PrintPreviewTabControl->setCurrentIndex(0);
    EXPECT_EQ(form.PrintPreview1->CurrentPage(), 3);

    // A redraw starts again at the first tabs.
    form.drawGraph2();
    EXPECT_EQ(form.PrintPreviewTabControl->currentIndex(), 0);
    EXPECT_EQ(form.PlotsPageTabControl->currentIndex(), 0);
    EXPECT_EQ(form.PrintPreview1->CurrentPage(), 1);
}

// Column frames: outlined rectangles as high as the column area.
std::vector<QRectF> ColumnFrames(const PageStore &store, int page, int heightCm)
{
    // Keeps only outlines, not fills, whose height is within 1.5 units of heightCm * 100.
    std::vector<QRectF> frames;
    for (const DrawCommand &c : RecordingPaintDevice::record(store, page)->rects())
        if (!c.isFill() && qAbs(c.p2.y() - c.p1.y() - heightCm * 100) < 1.5)
            frames.push_back(QRectF(c.p1, c.p2));
    return frames;
}

TEST_F(PageLayoutTest, ColumnsFollowTheSettingsOrientationAndThePreviewsPaper)
{
    using enum TSignalIdent;
    // orientation is the settings' text; "anything" is no known value and gives portrait.
    const struct {
        const char *orientation;
        TPaperType paper;
        ArrayOfTSignalIdent kinds;
        TPrinterOrientation pageOrientation;
        int columnCm, heightCm;
    } cases[] = {
        {"poLandscape", pA3, {qc, fs}, poLandscape, 18, 23},
        {"poLandscape", pA4, {qc, fs}, poLandscape, 12, 14},
        {"poPortrait", pA4, {qc, fs, Rf, u2, i_res, Qst}, poPortrait, 2, 23},
        {"anything", pA3, {qc, fs, Rf}, poPortrait, 8, 35},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.columnCm);
        TSoundingForm form;
        form.sounding(MakeSounding(InFolder("x.GEF"), 5));
        // The paper comes from the preview, not from the settings.
        form.PrintPreview1->SetPaperType(c.paper);
        form.Settings.PlotOrientation = c.orientation;
        form.Pages.front()->setSignalArray(c.kinds);
        form.drawGraph2();
        const PageStore &store = form.PrintPreview1->Store();
        ASSERT_EQ(store.PageCount(), 1);
        EXPECT_EQ(store.PageOrientation(0), c.pageOrientation);
        EXPECT_EQ(store.PageSize(0), PageStore::PaperSize(c.paper, c.pageOrientation));
        // The sounding has qc and fs: two columns, whatever the other kinds.
        const std::vector<QRectF> frames = ColumnFrames(store, 0, c.heightCm);
        ASSERT_EQ(frames.size(), 2u);
        // The first column starts 1.5 cm right of the settings' offset and each next one column
        // width plus 0.5 cm further, so 18 cm columns on A3 landscape put the second 1850 units
        // after the first.
        const double left = (form.Settings.XOffcm + 1.5) * 100;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            EXPECT_NEAR(frames[i].width(), c.columnCm * 100, 1.5) << i;
            EXPECT_NEAR(frames[i].left(), left + i * (c.columnCm + 0.5) * 100, 1.5) << i;
        }
    }
}

TEST_F(PageLayoutTest, PlotPageButtonsOnlyWithThePageLayoutPlot)
{
    TSoundingForm form;
    form.show();
    form.sounding(MakeSounding(InFolder("x.GEF")));
    // Shown with the page-layout plot as soon as a sounding is bound; isVisibleTo checks
    // visibility within the shown form.
    EXPECT_TRUE(form.PlotAddButton->isVisibleTo(&form));
    EXPECT_TRUE(form.PlotDelButton->isVisibleTo(&form));
    EXPECT_EQ(form.PlotAddButton->text(), "+");
    EXPECT_EQ(form.PlotDelButton->toolTip(), "Delete last plot page");
    form.drawGraph();
    // Standard sheets hide both buttons, and page-layout sheets show them again.
    EXPECT_FALSE(form.PlotAddButton->isVisibleTo(&form));
    EXPECT_FALSE(form.PlotDelButton->isVisibleTo(&form));
    form.drawGraph2();
    EXPECT_TRUE(form.PlotAddButton->isVisibleTo(&form));
}

} // namespace

namespace
{

// A void leaves its cell empty and every later value on the row of its own length.
TEST_F(SoundingFormTest, DataTableLeavesVoidCellsEmpty)
{
    auto cpt = std::make_unique<TCpt>();
    // A GEF file read through the importer, with its derived signals computed, gives length, qc,
    // fs and Rf columns.
    TGefImport importer(QStringLiteral(TARVANE_TEST_DATA_DIR
                                       "/gef_qc_fs_every_2cm_fs_void_at_108_110_length_void_at_120.gef"),
                        cpt.get());
    ASSERT_TRUE(importer.my_GEF_import());
    importer.CalcSignals();
    cpt->Calculate();
    cpt->CalculateDerived();
    TSoundingForm form;
    form.sounding(std::move(cpt));
    const TSourceGrid &grid = *form.DataGrid;
    // Length, qc, fs, Rf; 19 rows: the row of the void length is left out.
    ASSERT_EQ(grid.ColCount(), 4);
    ASSERT_EQ(grid.RowCount(), 20);
    // Finds the row whose length cell matches exactly, skipping the heading row, or gives -1 when
    // no row has that length.
    const auto row = [&grid](const char *length) {
        for (int r = 1; r < grid.RowCount(); ++r)
            if (grid.Cells(0, r) == QLatin1String(length))
                return r;
        return -1;
    };
    for (const char *length : {"1.080", "1.100"}) {
        ASSERT_GT(row(length), 0) << length;
        EXPECT_FALSE(grid.Cells(1, row(length)).isEmpty()) << length;
        // At these lengths qc is shown, but the fs void leaves fs and the Rf computed from it
        // empty.
        EXPECT_EQ(grid.Cells(2, row(length)), "") << length;
        EXPECT_EQ(grid.Cells(3, row(length)), "") << length;
    }
    EXPECT_EQ(grid.Cells(2, row("1.120")), "0.0070");
    EXPECT_EQ(grid.Cells(3, row("1.120")), "0.438");
    // No row for the void length 1.200; the table goes on at 1.220.
    EXPECT_EQ(row("1.200"), -1);
    EXPECT_EQ(grid.Cells(1, row("1.220")), "2.100");
}

// The table shows the derived signals of the data it shows. The data editor writes into
// the window's sounding and the table is filled again before the sheets are drawn
// (which compute the derived signals): the friction ratio must not be the one of the
// data before the edit.
TEST_F(SoundingFormTest, DataTableShowsTheDerivedSignalsOfTheDataItShows)
{
    // Imports the file, optionally doubling qc before the derived signals are computed, so the
    // result matches a sounding opened with doubled qc.
    const auto read = [](bool doubleQc) {
        auto cpt = std::make_unique<TCpt>();
        TGefImport importer(QStringLiteral(TARVANE_TEST_DATA_DIR
                                           "/gef_qc_fs_every_2cm_fs_void_at_108_110_length_void_at_120.gef"),
                            cpt.get());
        EXPECT_TRUE(importer.my_GEF_import());
        importer.CalcSignals();
        cpt->Calculate();
        if (doubleQc)
            for (TSampleList::reference sample : cpt->getSignal(TSignalIdent::qc)->ValueList)
                sample.SetComputed(2 * sample.Value);
        cpt->CalculateDerived();
        return cpt;
    };
    TSoundingForm edited;
    edited.sounding(read(false));
    // Doubles qc in the bound sounding after its derived signals were computed, as the data editor
    // does, then refills the table.
    for (TSampleList::reference sample : edited.fssounding()->getSignal(TSignalIdent::qc)->ValueList)
        sample.SetComputed(2 * sample.Value);
    edited.drawData();
    TSoundingForm opened;
    opened.sounding(read(true));

    const TSourceGrid &grid = *edited.DataGrid;
    ASSERT_EQ(grid.ColCount(), 4);
    ASSERT_EQ(grid.RowCount(), opened.DataGrid->RowCount());
    EXPECT_EQ(grid.Cells(3, 0), "Rf in %");
    // Every cell, Rf included, must equal the table of the sounding opened with doubled qc, so
    // drawData recomputed the derived signals from the edited qc.
    for (int r = 1; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c)
            EXPECT_EQ(grid.Cells(c, r), opened.DataGrid->Cells(c, r)) << c << ", " << r;
}

} // namespace

namespace
{

TEST_F(SoundingFormTest, ValuesLeftOutOfTheSheetsAreToldOncePerWindow)
{
    auto cpt = std::make_unique<TCpt>();
    cpt->FileName = InFolder("x.GEF");
    // The 1e300 qc value at length 1.02 is too large to draw.
    AddValues(AddSignal(*cpt, TSignalIdent::qc, "qc [MPa]", fi4_3), {{1, 3}, {1.02, 1e300}, {1.04, 5}});
    TSoundingForm form;
    form.Settings.qcplot = true;
    form.sounding(std::move(cpt));
    form.drawGraph();
    State.SetPlotType(InternationalPlot);
    form.drawGraph2();
    // Both the standard and the page-layout drawing leave the value out, but the message appears
    // once for the window.
    EXPECT_EQ(State.texts(TScriptedMainWindow::MessageKind::Information),
              std::vector<QString>{i18n::_("Values too large to draw were left out of the sheet")});
}

} // namespace
