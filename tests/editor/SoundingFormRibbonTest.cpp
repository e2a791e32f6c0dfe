// The sounding window's settings in the ribbon (drawParameters, the signal boxes of the
// page-layout plot, the items of the sheet boxes), the rules drawSettings applies to the
// settings, and the sheet settings a window bound with other ones hands to the others.
#include "RecordingHost.h"
#include "SoundingFormFixture.h"

#include "platform/widgets/PrintPreview.h"

#include "editor/SheetSettingBoxes.h"

#include <functional>

using namespace sounding_form_test;

namespace
{

// Windows in these tests report what they show to Host, a TRecordingHost whose counters and copies
// the tests read back.
class SoundingFormRibbonTest : public SoundingFormTest
{
  protected:
    // A window bound to a sounding of qc and fs (and `extra` kinds), shown by the host.
    std::unique_ptr<TSoundingForm> Bound(std::initializer_list<TSignalIdent> extra = {})
    {
        auto cpt = MakeSounding(InFolder("x.GEF"));
        for (TSignalIdent kind : extra)
            AddSamples(AddSignal(*cpt, kind, TCpt::getSignalStr(kind), fi4_2), 10, 1);
        auto form = std::make_unique<TSoundingForm>(&Host);
        // The host lists only this window, so sheet settings have no other window to go to.
        Host.Forms = {form.get()};
        form->sounding(std::move(cpt));
        return form;
    }

    TRecordingHost Host;
};

// ---------------------------------------------------------------- the sheet boxes

TEST(SheetSettingBoxes, EachBoxShowsItsSettingAndAChoiceSetsItBack)
{
    struct Case {
        TSheetBox Box;
        std::function<void(TSettings &)> Set;
        // Each case sets one box's setting and names the item that box must show.
        int Item; // -1: no item shows it
    };
    const Case cases[] = {
        {TSheetBox::StartLevel, [](TSettings &s) { s.StartPlotAt = "Referencelevel"; }, 0},
        {TSheetBox::StartLevel, [](TSettings &s) { s.StartPlotAt = "Groundlevel"; }, 1},
        {TSheetBox::StartLevel,
         [](TSettings &s) {
             s.StartPlotAt = "Groundlevel";
             s.PlotDoubleDepthAxis = true;
         },
         2},
        {TSheetBox::StartLevel, [](TSettings &s) { s.StartPlotAt = "Somewhere"; }, -1},
        {TSheetBox::PlotLanguage, [](TSettings &s) { s.PlotLanguage = "plotDutch"; }, 0},
        {TSheetBox::PlotLanguage, [](TSettings &s) { s.PlotLanguage = "plotEnglish"; }, 1},
        {TSheetBox::PlotLanguage, [](TSettings &s) { s.PlotLanguage = "plotGerman"; }, 2},
        {TSheetBox::PlotLanguage, [](TSettings &s) { s.PlotLanguage = "plotFrench"; }, 3},
        {TSheetBox::PlotLanguage, [](TSettings &s) { s.PlotLanguage = "plotKlingon"; }, -1},
        {TSheetBox::PaperSize, [](TSettings &s) { s.PlotSize = ps_a4; }, 0},
        {TSheetBox::PaperSize, [](TSettings &s) { s.PlotSize = ps_a3; }, 1},
        {TSheetBox::PaperSize, [](TSettings &s) { s.PlotSize = ps_a3_5; }, 2},
        {TSheetBox::PaperSize, [](TSettings &s) { s.PlotSize = ps_letter; }, -1},
        {TSheetBox::Orientation, [](TSettings &s) { s.PlotOrientation = "poPortrait"; }, 0},
        {TSheetBox::Orientation, [](TSettings &s) { s.PlotOrientation = "poLandscape"; }, 1},
        {TSheetBox::VerticalScale, [](TSettings &s) { s.Scale = cm_m; }, 0},
        {TSheetBox::VerticalScale, [](TSettings &s) { s.Scale = cm_2m; }, 1},
        {TSheetBox::VerticalScale, [](TSettings &s) { s.Scale = cm2_m; }, 2},
        {TSheetBox::VerticalScale, [](TSettings &s) { s.Scale = cm5_m; }, 3},
    };
    for (const Case &c : cases) {
        TSettings settings;
        c.Set(settings);
        EXPECT_EQ(SheetBoxItem(c.Box, settings), c.Item) << int(c.Box) << " item " << c.Item;
        if (c.Item < 0)
            continue;
        // The user's choice of that item, on settings that showed another one, gives
        // the settings back.
        TSettings chosen;
        // Each of these values is one that no item shows, so the box starts from a different state
        // than the case expects.
        chosen.PlotLanguage = "plotKlingon";
        chosen.PlotSize = ps_letter;
        chosen.StartPlotAt = "Somewhere";
        chosen.PlotOrientation = "poSideways";
        // Every scale has an item, so Scale gets an item other than the case's: cm5_m (item 3)
        // when the case is item 0, else cm_m (item 0).
        chosen.Scale = c.Item == 0 ? cm5_m : cm_m;
        TakeSheetBoxItem(c.Box, c.Item, chosen);
        EXPECT_EQ(SheetBoxItem(c.Box, chosen), c.Item) << int(c.Box) << " item " << c.Item;
    }
}

TEST(SheetSettingBoxes, AChoiceOutOfRangeChangesNothing)
{
    for (TSheetBox box : SheetBoxes) {
        TSettings settings;
        // -1 and 4 lie outside the items, which run 0 to 3 at most. After both calls, every box
        // must still show what default settings show.
        TakeSheetBoxItem(box, -1, settings);
        TakeSheetBoxItem(box, 4, settings);
        for (TSheetBox other : SheetBoxes)
            EXPECT_EQ(SheetBoxItem(other, settings), SheetBoxItem(other, TSettings())) << int(box);
    }
}

TEST(SheetSettingBoxes, OnlySettingsAnItemShowsDifferFromTheShownOnes)
{
    const TSettings shown;
    TSettings same;
    // Grid belongs to no box, and letter paper has no item, so neither counts as a difference.
    same.Grid = !shown.Grid;
    same.PlotSize = ps_letter; // no item shows it: the box keeps what it shows
    EXPECT_FALSE(SheetBoxesDiffer(shown, same));
    for (TSheetBox box : SheetBoxes) {
        TSettings other;
        // Picks item 2 when the shown settings show 1, else item 1, so `other` always differs from
        // `shown` in this box.
        TakeSheetBoxItem(box, SheetBoxItem(box, shown) == 1 ? 2 : 1, other);
        EXPECT_TRUE(SheetBoxesDiffer(shown, other)) << int(box);
    }
}

// ---------------------------------------------------------------- the window

TEST_F(SoundingFormRibbonTest, TheWindowShowsItsOwnSettings)
{
    auto form = Bound();
    form->Settings.Color = false;
    form->Settings.PlotSize = ps_a3_5;
    form->Settings.PlotLanguage = "plotGerman";
    // Shows counts the host's show calls; exactly one drawParameters must add exactly one.
    const int before = Host.Shows;
    form->drawParameters();
    EXPECT_EQ(Host.Shows, before + 1);
    ASSERT_TRUE(Host.Shown.has_value());
    EXPECT_FALSE(Host.Shown->Color);
    EXPECT_EQ(Host.Shown->PlotSize, ps_a3_5);
    EXPECT_EQ(Host.Shown->PlotLanguage, "plotGerman");
}

TEST_F(SoundingFormRibbonTest, FlagsOfSignalsTheSoundingLacksAreSwitchedOff)
{
    // The sounding has qc, fs, Ec_GeoPoint and u3, so the flags for n60 and er have no signal
    // behind them, while ec and u do.
    auto form = Bound({TSignalIdent::Ec_GeoPoint, TSignalIdent::u3});
    form->Settings.n60plot = true;
    form->Settings.ecplot = true;
    form->Settings.erplot = true;
    form->Settings.uplot = true;
    form->drawParameters();
    EXPECT_FALSE(form->Settings.n60plot);
    EXPECT_TRUE(form->Settings.ecplot);
    EXPECT_FALSE(form->Settings.erplot);
    // Any of the three pore pressures keeps the one flag.
    EXPECT_TRUE(form->Settings.uplot);
    EXPECT_TRUE(form->Settings.qcplot);
    // What is shown is what the window keeps.
    EXPECT_FALSE(Host.Shown->n60plot);
    EXPECT_TRUE(Host.Shown->ecplot);
    EXPECT_FALSE(Host.Shown->erplot);
}

TEST_F(SoundingFormRibbonTest, SignalBoxesShowTheSelectedPage)
{
    // The page-layout plot uses the page signal boxes instead of the standard plot's flags.
    State.SetPlotType(InternationalPlot);
    auto form = Bound({TSignalIdent::u2});
    form->Pages.front()->setSignalArray(ArrayOfTSignalIdent{TSignalIdent::qc, TSignalIdent::fs});
    form->Settings.n60plot = true;
    form->drawParameters();

    QStringList names;
    // The box items are the names of the sounding's signals in list order, skipping any signal
    // whose name is empty.
    for (const auto &signal : form->fssounding()->SignalList)
        if (!TCpt::getSignalStr(signal->SignalIdent).isEmpty())
            names << TCpt::getSignalStr(signal->SignalIdent);
    EXPECT_EQ(Host.SignalBoxItems, names);
    EXPECT_EQ(Host.SignalBoxText[0], TCpt::getSignalStr(TSignalIdent::qc));
    EXPECT_EQ(Host.SignalBoxText[1], TCpt::getSignalStr(TSignalIdent::fs));
    // The page holds two signals, so the third and fourth boxes are left empty.
    EXPECT_EQ(Host.SignalBoxText[2], "");
    EXPECT_EQ(Host.SignalBoxText[3], "");
    // Showing the page leaves its signal list as it was set.
    EXPECT_EQ(form->Pages.front()->SignalArray(), (ArrayOfTSignalIdent{TSignalIdent::qc, TSignalIdent::fs}));
    // The standard plot's flags are left alone in the page-layout plot.
    EXPECT_TRUE(form->Settings.n60plot);
}

TEST_F(SoundingFormRibbonTest, AnEmptyPageListGetsAPageOfQc)
{
    State.SetPlotType(InternationalPlot);
    auto form = Bound();
    form->Pages.clear();
    form->drawParameters();
    // drawParameters fills an empty page list with a single page of qc alone.
    ASSERT_EQ(form->Pages.size(), 1u);
    EXPECT_EQ(form->Pages.front()->SignalArray(), ArrayOfTSignalIdent{TSignalIdent::qc});
}

TEST_F(SoundingFormRibbonTest, PageLayoutScalesOtherThanOneToHundredStartAtGroundLevel)
{
    State.SetPlotType(InternationalPlot);
    for (const auto &[scale, start] : {std::pair{cm_2m, "Groundlevel"}, std::pair{cm_m, "Referencelevel"}}) {
        // Each pass starts from an empty XML folder holding only the file written for it.
        QDir(InFolder("XML")).removeRecursively();
        QDir().mkpath(InFolder("XML"));
        TSettings file;
        file.Scale = scale;
        file.StartPlotAt = "Referencelevel";
        file.exportXML(InFolder("XML/x.GEF.xml"), false);
        auto form = Bound();
        // Both files say Referencelevel; only cm_m keeps it, and cm_2m is moved to Groundlevel.
        EXPECT_EQ(form->Settings.StartPlotAt, start) << int(scale);
    }
}

TEST_F(SoundingFormRibbonTest, StandardSheetsArePortraitOnTheSettingsPaper)
{
    TSettings file;
    file.PlotOrientation = "poLandscape";
    file.PlotSize = ps_a3_5;
    QDir().mkpath(InFolder("XML"));
    file.exportXML(InFolder("XML/x.GEF.xml"), false);
    auto form = Bound();
    // The landscape orientation in the file is replaced by portrait, while the paper size is kept.
    EXPECT_EQ(form->Settings.PlotOrientation, "poPortrait");
    EXPECT_EQ(form->PrintPreview1->PaperType(), pA3);
    // The a3_5 size maps to preview paper pA3 and shows as item 2 in the paper box.
    EXPECT_EQ(SheetBoxItem(TSheetBox::PaperSize, *Host.Shown), 2);
}

// ---------------------------------------------------------------- other windows

class SheetSettingsOfOtherWindowsTest : public SoundingFormRibbonTest
{
  protected:
    // A second window, bound to "b.GEF" with this plot-settings file, active and first
    // in the host's list.
    std::unique_ptr<TSoundingForm> BindSecond(TSoundingForm &first, const TSettings &file)
    {
        QDir().mkpath(InFolder("XML"));
        // Written before binding so the second window reads these settings as it binds.
        file.exportXML(InFolder("XML/b.GEF.xml"), false);
        auto second = std::make_unique<TSoundingForm>(&Host);
        // The second window is listed first and the first window after it, so the first window is
        // an "other" one when the second binds.
        Host.Forms = {second.get(), &first};
        second->sounding(MakeSounding(InFolder("b.GEF")));
        return second;
    }
};

TEST_F(SheetSettingsOfOtherWindowsTest, AWindowBoundWithOtherSheetBoxesHandsItsSheetGroupToTheOthers)
{
    auto first = Bound();
    ASSERT_EQ(first->Settings.PlotSize, ps_a4);
    TSettings file;
    file.PlotSize = ps_a3;
    file.Grid = true;
    file.ZeroLevelLine = true;
    auto second = BindSecond(*first, file);
    // The first window takes the sheet group when the second binds: its paper size, its preview
    // paper and its grid all follow.
    EXPECT_EQ(second->Settings.PlotSize, ps_a3);
    EXPECT_EQ(first->Settings.PlotSize, ps_a3);
    EXPECT_EQ(first->PrintPreview1->PaperType(), pA3);
    EXPECT_TRUE(first->Settings.Grid);
    // The reference zero line is no part of the sheet group.
    EXPECT_FALSE(first->Settings.ZeroLevelLine);
}

TEST_F(SheetSettingsOfOtherWindowsTest, ShowingAWindowOrBindingOneWithTheSameSheetBoxesChangesNoOther)
{
    auto first = Bound();
    TSettings file;
    file.Grid = !first->Settings.Grid;
    file.PlotSize = ps_letter; // no item shows it
    auto second = BindSecond(*first, file);
    // The files differ only in Grid, which no box shows, and in letter paper, which no item shows.
    // So the first window keeps its own grid and its a4.
    EXPECT_NE(first->Settings.Grid, second->Settings.Grid);
    EXPECT_EQ(first->Settings.PlotSize, ps_a4);

    // Activating a window shows it, whatever the others hold.
    second->Settings.PlotSize = ps_a3;
    second->Settings.PlotLanguage = "plotFrench";
    // Calling drawParameters on each window in turn only shows that window's settings; it does not
    // hand them to the other window.
    second->drawParameters();
    first->drawParameters();
    EXPECT_EQ(first->Settings.PlotSize, ps_a4);
    // The first window keeps its own language and paper even after the second window was shown
    // with French and a3.
    EXPECT_EQ(first->Settings.PlotLanguage, "plotEnglish");
    EXPECT_EQ(second->Settings.PlotSize, ps_a3);
}

} // namespace
