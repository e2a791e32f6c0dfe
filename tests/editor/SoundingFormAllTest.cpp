// Copying one window's settings into every open sounding window, and the "+" and "-"
// buttons of the page-layout plot.
#include "RecordingHost.h"
#include "SoundingFormFixture.h"

#include "platform/widgets/PrintPreview.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTabBar>

using namespace sounding_form_test;

namespace
{

// Add passes the host to each form's constructor and lists the form there, so the copy-to-all
// buttons reach every form listed.
class SoundingFormAllTest : public SoundingFormTest
{
  protected:
    // Windows on soundings of qc and fs, listed by the host in this order (the first
    // is the active one).
    TSoundingForm &Add(const QString &name)
    {
        // FForms owns the forms and Host.Forms only points at them, so clearing Host.Forms hides a
        // form from the copies without destroying it.
        FForms.push_back(std::make_unique<TSoundingForm>(&Host));
        TSoundingForm &form = *FForms.back();
        Host.Forms << &form;
        form.sounding(MakeSounding(InFolder(name)));
        return form;
    }

    TRecordingHost Host;

  private:
    // Declared after Host, so the forms are destroyed before the host they were given.
    std::vector<std::unique_ptr<TSoundingForm>> FForms;
};

TEST_F(SoundingFormAllTest, SheetGroupReachesEveryWindowZeroLineAndRemarksStay)
{
    TSoundingForm &a = Add("a.GEF");
    TSoundingForm &b = Add("b.GEF");
    a.Settings.PlotSize = ps_a3;
    a.Settings.PlotLanguage = "plotGerman";
    a.Settings.Grid = true;
    a.Settings.XOffcm = 2.5;
    a.Settings.WaterCollapseIcon = wcWater;
    a.Settings.StartPlotAt = "Groundlevel";
    a.Settings.PlotDoubleDepthAxis = true;
    a.Settings.ZeroLevelLine = true;
    a.Settings.remarkondepth = "from a";
    a.Settings.DispColor = false;
    b.Settings.remarkondepth = "kept";

    // b takes the paper size, which also sets its preview's paper to A3, the plot language, grid,
    // offset and water icon, and StartPlotAt and PlotDoubleDepthAxis land on b's sounding; the
    // zero line, the remark and DispColor stay b's own.
    a.PlotChangeAllButtonClick();
    EXPECT_EQ(b.Settings.PlotSize, ps_a3);
    EXPECT_EQ(b.PrintPreview1->PaperType(), pA3);
    EXPECT_EQ(b.Settings.PlotLanguage, "plotGerman");
    EXPECT_TRUE(b.Settings.Grid);
    EXPECT_EQ(b.Settings.XOffcm, 2.5);
    EXPECT_EQ(b.Settings.WaterCollapseIcon, wcWater);
    EXPECT_TRUE(b.fssounding()->StartAtGroundLevel);
    EXPECT_TRUE(b.fssounding()->PlotDblDepthAxes);
    EXPECT_FALSE(b.Settings.ZeroLevelLine);
    EXPECT_EQ(b.Settings.remarkondepth, "kept");
    EXPECT_TRUE(b.Settings.DispColor);
}

TEST_F(SoundingFormAllTest, DepthCorrectedIsGivenNeverTakenAway)
{
    const struct {
        bool source, target, result;
    } cases[] = {{true, false, true}, {false, true, true}, {false, false, false}};
    for (const auto &c : cases) {
        // Each round lists only its new pair, so its a is the active first window; forms of
        // earlier rounds live on in FForms.
        Host.Forms.clear();
        TSoundingForm &a = Add("a.GEF");
        TSoundingForm &b = Add("b.GEF");
        a.Settings.DepthCorrected = c.source;
        b.Settings.DepthCorrected = c.target;
        b.fssounding()->DepthCorrected = c.target;
        a.PlotChangeAllButtonClick();
        EXPECT_EQ(b.Settings.DepthCorrected, c.result) << c.source << c.target;
        EXPECT_EQ(b.fssounding()->DepthCorrected, c.result) << c.source << c.target;
    }
}

TEST_F(SoundingFormAllTest, PlotFlagsAreCopiedAndThenLimitedToTheTargetsSignals)
{
    TSoundingForm &a = Add("a.GEF");
    TSoundingForm &b = Add("b.GEF");
    a.Settings.qcplot = false;
    a.Settings.fsplot = true;
    a.Settings.n60plot = true;
    a.Settings.ZeroLevelLine = true;
    // qcplot and fsplot arrive as set in a, but n60plot set at a comes back off at b, and the zero
    // line is not carried.
    a.ChangParameterButtonClick();
    EXPECT_FALSE(b.Settings.qcplot);
    EXPECT_TRUE(b.Settings.fsplot);
    EXPECT_FALSE(b.Settings.n60plot);
    EXPECT_FALSE(b.Settings.ZeroLevelLine);
}

TEST_F(SoundingFormAllTest, ScaleForAllKeepsTheRangesItDoesNotCarry)
{
    TSoundingForm &a = Add("a.GEF");
    TSoundingForm &b = Add("b.GEF");
    a.Settings.qcmax = 40;
    a.Settings.ermin = -3;
    a.Settings.imax = 99;
    a.Settings.sumax2_qt = 77;
    a.Settings.udispmax = 55;
    // qcmax and ermin are carried; imax, sumax2_qt and udispmax keep b's own values.
    a.ChangeScaleButtonClick();
    EXPECT_EQ(b.Settings.qcmax, 40);
    EXPECT_EQ(b.Settings.ermin, -3);
    EXPECT_EQ(b.Settings.imax, 15);
    EXPECT_EQ(b.Settings.sumax2_qt, 1000);
    EXPECT_EQ(b.Settings.udispmax, 200);
}

TEST_F(SoundingFormAllTest, PagesReachTheOthersAsTheirOwnCopies)
{
    TSoundingForm &a = Add("a.GEF");
    TSoundingForm &b = Add("b.GEF");
    a.Pages.front()->setSignalArray(ArrayOfTSignalIdent{TSignalIdent::qc, TSignalIdent::fs});
    a.AddPageButtonClick();
    // b ends with two pages of its own whose signal arrays equal a's; changing a's first page
    // afterwards leaves b's as copied.
    a.ChangeFormAllParamsButtonClick();
    ASSERT_EQ(b.Pages.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(b.Pages[i]->SignalArray(), a.Pages[i]->SignalArray());
        EXPECT_NE(b.Pages[i].get(), a.Pages[i].get());
    }
    a.Pages.front()->setSignalArray(ArrayOfTSignalIdent{TSignalIdent::fs});
    EXPECT_EQ(b.Pages.front()->SignalArray(), (ArrayOfTSignalIdent{TSignalIdent::qc, TSignalIdent::fs}));
}

TEST_F(SoundingFormAllTest, EditAllNeedsTwoWindows)
{
    TSoundingForm &a = Add("a.GEF");
    Host.Forms.clear();
    // With no window listed and then with a alone, each press only tells why it stops, so exactly
    // these two information texts appear, in this order.
    a.ChangeHeaderProjectButtonClick();
    Host.Forms = {&a};
    a.ChangeHeaderProjectButtonClick();
    const std::vector<QString> expected = {"There is no CPT-file opened",
                                           "There is just one CPT-file opened"};
    EXPECT_EQ(State.texts(TScriptedMainWindow::MessageKind::Information), expected);
}

TEST_F(SoundingFormAllTest, PlusAddsAPageOfQcUpToTenMinusKeepsOne)
{
    State.SetPlotType(InternationalPlot);
    TSoundingForm &a = Add("a.GEF");
    // Minus on the only page keeps it.
    a.RemovePageButtonClick();
    EXPECT_EQ(a.Pages.size(), 1u);

    a.AddPageButtonClick();
    ASSERT_EQ(a.Pages.size(), 2u);
    a.Pages[1]->setSignalArray(ArrayOfTSignalIdent{TSignalIdent::fs});
    // Plus adds a page showing qc alone, whatever the page before it shows.
    a.AddPageButtonClick();
    ASSERT_EQ(a.Pages.size(), 3u);
    EXPECT_EQ(a.Pages[2]->SignalArray(), ArrayOfTSignalIdent{TSignalIdent::qc});
    EXPECT_EQ(a.PrintPreviewTabControl->count(), 3);
    // The last page goes, whichever is selected.
    a.PrintPreviewTabControl->setCurrentIndex(1);
    // Selecting the second tab does not change which page goes: the third one, with qc, is removed
    // and the fs page stays.
    a.RemovePageButtonClick();
    ASSERT_EQ(a.Pages.size(), 2u);
    EXPECT_EQ(a.Pages[1]->SignalArray(), ArrayOfTSignalIdent{TSignalIdent::fs});
    EXPECT_EQ(a.PrintPreviewTabControl->count(), 2);

    while (a.Pages.size() < 10)
        a.AddPageButtonClick();
    // The eleventh press is ignored: ten pages is the most plus makes.
    a.AddPageButtonClick();
    EXPECT_EQ(a.Pages.size(), 10u);
}

TEST_F(SoundingFormAllTest, PlusDoesNothingOnTwelvePagesFromAFile)
{
    State.SetPlotType(InternationalPlot);
    TPageList pages;
    for (int i = 0; i < 12; ++i) {
        pages.push_back(std::make_unique<TPage>());
        pages.back()->setSignalArray(ArrayOfTSignalIdent{TSignalIdent::fs});
    }
    TSettings file;
    file.setPages(&pages);
    // The pages are written as the XML file for a.GEF in the XML folder, which Add's form then
    // loads, giving more pages than plus would ever make.
    QDir().mkpath(InFolder("XML"));
    file.exportXML(InFolder("XML/a.GEF.xml"), false);
    TSoundingForm &a = Add("a.GEF");
    ASSERT_EQ(a.Pages.size(), 12u);
    a.AddPageButtonClick();
    EXPECT_EQ(a.Pages.size(), 12u);
}

TEST_F(SoundingFormAllTest, ThePageButtonsSitInThePreviewsBottomRightCorner)
{
    State.SetPlotType(InternationalPlot);
    TSoundingForm &a = Add("a.GEF");
    // The window is shown and events processed so the layout gives the preview and the buttons
    // their real geometry.
    a.resize(500, 400);
    a.show();
    QCoreApplication::processEvents();
    const QRect pages = a.PrintPreview1->viewport()->geometry();
    EXPECT_EQ(a.PlotDelButton->geometry().bottomRight(), pages.bottomRight());
    // The plus button sits 25 pixels left of the minus button with the same size; both are
    // children of the preview, so they lie on top of its page area.
    EXPECT_EQ(a.PlotAddButton->geometry(), a.PlotDelButton->geometry().translated(-25, 0));
    EXPECT_EQ(a.PlotDelButton->size(), QSize(25, 25));
    EXPECT_TRUE(a.PlotAddButton->isVisible());
    EXPECT_EQ(a.PlotAddButton->parentWidget(), a.PrintPreview1);
}

} // namespace
