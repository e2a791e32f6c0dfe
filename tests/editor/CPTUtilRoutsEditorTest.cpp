// The routines on windows: the signal toggles' plot-flag switch and the project-tree
// lookup.
#include "editor/CPTUtilRoutsEditor.h"
#include "editor/formsounding.h"
#include "support/ScriptedMainWindow.h"

#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

namespace
{

// Counts the redraws instead of drawing.
class CountingSoundingForm : public TSoundingForm
{
  public:
    // Standard counts drawGraph calls and PageLayout counts drawGraph2 calls, so a test can tell
    // which of the two redraws a switch asked for; neither draws anything.
    void drawGraph() override { ++Standard; }
    void drawGraph2() override { ++PageLayout; }
    int Standard = 0;
    int PageLayout = 0;
};

// Builds a form bound to a sounding with one signal per listed kind, in the order given, so each
// test chooses which kinds are present.
std::unique_ptr<CountingSoundingForm> WindowWith(std::initializer_list<TSignalIdent> kinds)
{
    auto form = std::make_unique<CountingSoundingForm>();
    auto sounding = std::make_unique<TCpt>();
    for (TSignalIdent kind : kinds) {
        auto signal = std::make_unique<TSignal>();
        signal->SignalIdent = kind;
        sounding->AddSignal(std::move(signal));
    }
    form->sounding(std::move(sounding));
    // Count the redraws after the binding's own.
    form->Standard = 0;
    form->PageLayout = 0;
    return form;
}

// Every flag of the settings, to see which one changed.
std::vector<bool> Flags(const TSettings &settings)
{
    std::vector<bool> flags;
    // Reads every flag index from 0 to PlotFlagCount-1 through plotFlag, so a change to any flag
    // shows up as a differing vector, even one the case table does not name.
    for (int f = 0; f < PlotFlagCount; ++f)
        flags.push_back(settings.plotFlag(TPlotFlag(f)));
    return flags;
}

TEST(SelectaSignalForAPlot, SetsTheFlagOfAPresentKindAndRedraws)
{
    TScriptedMainWindow state;
    auto form = WindowWith({TSignalIdent::qc, TSignalIdent::Rf});
    form->Settings.rfplot = true;
    // Rf is present, so switching it off returns true, clears rfplot and redraws the standard
    // sheet once; the page-layout sheet is not drawn.
    EXPECT_TRUE(SelectaSignalForAPlot(form.get(), false, TSignalIdent::Rf));
    EXPECT_FALSE(form->Settings.rfplot);
    EXPECT_EQ(form->Standard, 1);
    EXPECT_EQ(form->PageLayout, 0);

    // With the international plot type set on the scripted main window state, the same switch
    // redraws through drawGraph2: Standard stays at 1 and PageLayout reaches 1.
    state.SetPlotType(InternationalPlot);
    EXPECT_TRUE(SelectaSignalForAPlot(form.get(), true, TSignalIdent::Rf));
    EXPECT_TRUE(form->Settings.rfplot);
    EXPECT_EQ(form->Standard, 1);
    EXPECT_EQ(form->PageLayout, 1);
}

TEST(SelectaSignalForAPlot, KindsThatShareAFlag)
{
    TScriptedMainWindow state;
    using enum TSignalIdent;
    // Each row pairs a signal kind with the TSettings flag it must set, through a pointer to
    // member, so one loop can clear, switch and check any flag.
    const struct {
        TSignalIdent kind;
        bool TSettings::*flag;
    } cases[] = {
        {qc_a, &TSettings::qcplot},
        {fs_SubCone, &TSettings::fsplot},
        {u3, &TSettings::uplot},
        {drmax, &TSettings::drnonconsplot},
        {drmin, &TSettings::drplot},
        {soilavg, &TSettings::soilplot},
        {SoundingSpeed, &TSettings::vsplot},
        {MagZ2, &TSettings::MagnetoXYZplot},
        {Temperature, &TSettings::TemperaturePlot},
        {Qt_Hydr, &TSettings::qt_Hydr_plot},
    };
    for (const auto &c : cases) {
        auto form = WindowWith({c.kind});
        // The flag is cleared first so the later check proves the call set it; expected is the
        // whole flag vector with that flag off.
        form->Settings.*c.flag = false;
        std::vector<bool> expected = Flags(form->Settings);
        EXPECT_TRUE(SelectaSignalForAPlot(form.get(), true, c.kind)) << int(c.kind);
        EXPECT_TRUE(form->Settings.*c.flag) << int(c.kind);
        // Nothing else changed.
        form->Settings.*c.flag = false;
        EXPECT_EQ(Flags(form->Settings), expected) << int(c.kind);
    }
}

TEST(SelectaSignalForAPlot, AKindWithoutAFlagStillRedraws)
{
    TScriptedMainWindow state;
    // Both kinds are present but move no flag; each call still returns true and redraws once, so
    // Standard ends at 2.
    auto form = WindowWith({TSignalIdent::i_x, TSignalIdent::i_y});
    const std::vector<bool> before = Flags(form->Settings);
    EXPECT_TRUE(SelectaSignalForAPlot(form.get(), true, TSignalIdent::i_x));
    EXPECT_TRUE(SelectaSignalForAPlot(form.get(), false, TSignalIdent::i_y));
    EXPECT_EQ(Flags(form->Settings), before);
    EXPECT_EQ(form->Standard, 2);
}

TEST(SelectaSignalForAPlot, AbsentKindOrNoSoundingWindowChangesNothing)
{
    TScriptedMainWindow state;
    auto form = WindowWith({TSignalIdent::qc});
    form->Settings.rfplot = true;
    // Rf is absent from a sounding holding only qc, so the call returns false, leaves rfplot on
    // and draws nothing.
    EXPECT_FALSE(SelectaSignalForAPlot(form.get(), false, TSignalIdent::Rf));
    EXPECT_TRUE(form->Settings.rfplot);
    EXPECT_EQ(form->Standard, 0);

    // A form never given a sounding, a plain QWidget that is no sounding form, and a null pointer
    // each give false.
    CountingSoundingForm empty;
    EXPECT_FALSE(SelectaSignalForAPlot(&empty, false, TSignalIdent::qc));
    QWidget other;
    EXPECT_FALSE(SelectaSignalForAPlot(&other, false, TSignalIdent::qc));
    EXPECT_FALSE(SelectaSignalForAPlot(nullptr, false, TSignalIdent::qc));
}

TEST(GetSubmap, FirstFolderNodeWithThatPath)
{
    // Two folder items carry the path /p/sub/: one nested under the root, one as a later top-level
    // item; the nested one is expected, so a node's children are searched before its later
    // siblings.
    TCPTFileInfo project("/p/", false, Unknown);
    TCPTFileInfo fileInSub("/p/sub/S1.GEF", true, GEF);
    TCPTFileInfo sub("/p/sub/", false, Unknown);
    TCPTFileInfo subAgain("/p/sub/", false, Unknown);
    QTreeWidget tree;
    auto *root = new QTreeWidgetItem(&tree, {"p"});
    SetCPTFileInfo(root, &project);
    auto *file = new QTreeWidgetItem(root, {"S1.GEF"});
    SetCPTFileInfo(file, &fileInSub);
    auto *folder = new QTreeWidgetItem(root, {"sub"});
    SetCPTFileInfo(folder, &sub);
    auto *second = new QTreeWidgetItem(&tree, {"sub"});
    SetCPTFileInfo(second, &subAgain);
    // An item with no file info attached must be passed over.
    new QTreeWidgetItem(&tree, {"no entry"});

    EXPECT_EQ(GetSubmap("/p/sub/", &tree), folder);
    EXPECT_EQ(GetSubmap("/p/", &tree), root);
    // Paths compare with letter case: /P/ finds nothing, just as a path no item carries.
    EXPECT_EQ(GetSubmap("/P/", &tree), nullptr);
    EXPECT_EQ(GetSubmap("/q/", &tree), nullptr);
}

} // namespace
