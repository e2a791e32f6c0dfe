// The sounding window: binding a sounding (plot-settings file, flags, caption), binding
// dissipation tests, activation.
#include "SoundingFormFixture.h"

#include "platform/XmlFile.h"
#include "platform/widgets/SourceGrid.h"

#include <QFileDialog>
#include <QMdiArea>
#include <QTabWidget>

#include <QTimer>
#include <functional>

using namespace sounding_form_test;

namespace
{

// Writes a plot-settings file whose settings differ from the defaults as `change` says.
void WriteSettings(const QString &fileName, const std::function<void(TSettings &)> &change)
{
    // The tests write into an XML subfolder that does not exist yet, so its folder is created
    // before the file is exported.
    QDir().mkpath(QFileInfo(fileName).path());
    // Starts from default-constructed settings, so the written file differs from the defaults only
    // in what `change` sets.
    TSettings settings;
    change(settings);
    settings.exportXML(fileName, true);
}

// Gives an empty array when the file cannot be opened, so comparing the bytes before and after a
// save still works and fails visibly if the file vanished.
QByteArray ReadBytes(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An extension equal to GEF in any letter case keeps the name and gets ".xml"; any other extension
// gets ".GEF.xml", e.g. "/d/x.012" becomes "/d/XML/x.012.GEF.xml". Only the last extension counts,
// so "x.dc.GEF" is a GEF name.
TEST(SoundingFormPaths, PlotSettingsFileByExtension)
{
    const struct {
        const char *sounding;
        const char *settings;
    } cases[] = {
        {"/d/x.GEF", "/d/XML/x.GEF.xml"},       {"/d/x.gef", "/d/XML/x.gef.xml"},
        {"/d/x.Gef", "/d/XML/x.Gef.xml"},       {"/d/x.012", "/d/XML/x.012.GEF.xml"},
        {"/d/x.dc.GEF", "/d/XML/x.dc.GEF.xml"}, {"/d/x.cpt", "/d/XML/x.cpt.GEF.xml"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TSoundingForm::PlotSettingsFileName(c.sounding), c.settings) << c.sounding;
}

// For x.GEF only XML/x.GEF.xml is read. PlotSize becomes a3 while the language stays "plotEnglish"
// and qcmax stays 20, although x.GEF.GEF.xml holds 55.
TEST_F(SoundingFormTest, ReadsThePlotSettingsFileTheSoundingsNameSelects)
{
    WriteSettings(InFolder("XML/x.GEF.xml"), [](TSettings &s) { s.PlotSize = ps_a3; });
    WriteSettings(InFolder("XML/x.012.GEF.xml"), [](TSettings &s) { s.PlotLanguage = "plotGerman"; });
    // The name a ".GEF" sounding does not select: read only when its own is missing.
    WriteSettings(InFolder("XML/x.GEF.GEF.xml"), [](TSettings &s) { s.qcmax = 55; });
    // y.GEF has no XML/y.GEF.xml, so this file is the fallback and its qcmax of 66 is the value
    // read.
    WriteSettings(InFolder("XML/y.GEF.GEF.xml"), [](TSettings &s) { s.qcmax = 66; });

    TSoundingForm gef;
    gef.sounding(MakeSounding(InFolder("x.GEF")));
    EXPECT_EQ(gef.Settings.PlotSize, ps_a3);
    EXPECT_EQ(gef.Settings.PlotLanguage, "plotEnglish");
    EXPECT_EQ(gef.Settings.qcmax, 20);

    TSoundingForm other;
    other.sounding(MakeSounding(InFolder("x.012")));
    EXPECT_EQ(other.Settings.PlotLanguage, "plotGerman");
    EXPECT_EQ(other.Settings.PlotSize, ps_a4);

    TSoundingForm onlyTheOtherName;
    onlyTheOtherName.sounding(MakeSounding(InFolder("y.GEF")));
    EXPECT_EQ(onlyTheOtherName.Settings.qcmax, 66);
}

// A settings file lying beside the sounding, not in XML, is moved into the XML folder under its
// selected name, and its qcmax of 33 replaces the default 20.
TEST_F(SoundingFormTest, AnOlderFileBesideTheSoundingMovesIntoTheXmlFolderAndIsRead)
{
    WriteSettings(InFolder("x.GEF.xml"), [](TSettings &s) { s.qcmax = 33; });
    TSoundingForm form;
    form.sounding(MakeSounding(InFolder("x.GEF")));
    EXPECT_EQ(form.Settings.qcmax, 33);
    EXPECT_FALSE(QFile::exists(InFolder("x.GEF.xml")));
    EXPECT_TRUE(QFile::exists(InFolder("XML/x.GEF.xml")));
}

// The older file of a non-GEF sounding keeps its name in the XML folder, which is not
// the name the extension selects; it is read all the same.
TEST_F(SoundingFormTest, AnOlderFileOfANonGefSoundingIsReadAfterTheMove)
{
    WriteSettings(InFolder("x.012.xml"), [](TSettings &s) { s.qcmax = 44; });
    TSoundingForm form;
    form.sounding(MakeSounding(InFolder("x.012")));
    EXPECT_TRUE(QFile::exists(InFolder("XML/x.012.xml")));
    EXPECT_EQ(form.Settings.qcmax, 44);
}

// The path is asserted first so that the file written next lands where the window looks for the
// user's defaults.
TEST_F(SoundingFormTest, WithoutAFileTheUsersDefaultFileIsRead)
{
    ASSERT_EQ(TSoundingForm::DefaultPlotSettingsFileName(), Config.path() + "/Tarvane/settings.xml");
    WriteSettings(TSoundingForm::DefaultPlotSettingsFileName(), [](TSettings &s) { s.qcmax = 30; });
    TSoundingForm form;
    form.sounding(MakeSounding(InFolder("x.GEF")));
    EXPECT_EQ(form.Settings.qcmax, 30);
}

// Preliminary is checked so that DraftPlot is expected to be set. Binding with no file at all
// creates no XML folder and leaves a single page that plots qc alone.
TEST_F(SoundingFormTest, WithoutAnyFileTheBuiltInDefaultsAndOneQcPage)
{
    State.SetOptionChecked(TMainOption::Preliminary, true);
    TSoundingForm form;
    form.sounding(MakeSounding(InFolder("x.GEF")));
    EXPECT_EQ(form.Settings.qcmax, 20);
    ASSERT_EQ(form.Pages.size(), 1u);
    EXPECT_EQ(form.Pages[0]->SignalArray(), ArrayOfTSignalIdent{TSignalIdent::qc});
    EXPECT_TRUE(form.Settings.DraftPlot);
    EXPECT_FALSE(QDir(InFolder("XML")).exists());
}

// A truncated document is written on purpose. The binding still completes, with the default a4
// size and the single qc page.
TEST_F(SoundingFormTest, AnUnreadableSettingsFileKeepsTheDefaults)
{
    QDir().mkpath(InFolder("XML"));
    QFile broken(InFolder("XML/x.GEF.xml"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("<Settings><PlotSize>");
    broken.close();
    TSoundingForm form;
    form.sounding(MakeSounding(InFolder("x.GEF")));
    EXPECT_TRUE(form.Bound());
    EXPECT_EQ(form.Settings.PlotSize, ps_a4);
    EXPECT_EQ(form.Pages.size(), 1u);
}

// A file refused for its size may be the user's only copy of the sheets' settings:
// saving the window (as Save, Save all and closing do) leaves it as it is.
TEST_F(SoundingFormTest, ASettingsFileRefusedForItsSizeIsNotWrittenOver)
{
    const QString file = InFolder("XML/x.GEF.xml");
    WriteSettings(file, [](TSettings &s) { s.qcmax = 33; });
    QFile huge(file);
    // Growing the file by one byte past MaxSettingsFileSize is enough for it to be refused. Its
    // bytes are taken after the resize, so the later comparison covers the padding too.
    ASSERT_TRUE(huge.resize(xmlfile::MaxSettingsFileSize + 1));
    const QByteArray before = ReadBytes(file);

    TSoundingForm form;
    form.sounding(MakeSounding(InFolder("x.GEF")));
    // The refusal is reported exactly once, with the text xmlfile gives for this path, and qcmax
    // stays at the default 20 instead of the file's 33.
    ASSERT_EQ(State.messages().size(), 1u);
    EXPECT_EQ(State.messages()[0].Text, xmlfile::settingsTooLargeText(file));
    EXPECT_EQ(form.Settings.qcmax, 20);
    form.SaveSettings();
    EXPECT_EQ(ReadBytes(file), before);

    // Saved under another name, the window writes its settings there as always.
    TSoundingForm other;
    other.sounding(MakeSounding(InFolder("y.GEF")));
    // The refused name belongs to another file than this window's own, so the save still goes
    // ahead and creates XML/y.GEF.xml.
    other.Settings.FileRefusedForSize = file;
    other.SaveSettings();
    EXPECT_TRUE(QFile::exists(InFolder("XML/y.GEF.xml")));
}

TEST_F(SoundingFormTest, PagesOfTheFileReplaceTheQcPage)
{
    // Writes a default file only so that WriteSettings creates the XML folder. The block below
    // then writes over it with two pages.
    WriteSettings(InFolder("XML/x.GEF.xml"), [](TSettings &) {});
    // A file with two pages, written through a window's page list.
    {
        TPageList pages;
        TSettings settings;
        // The settings export the pages of this list, so pushing pages onto it decides what the
        // file holds.
        settings.setPages(&pages);
        for (const auto &kinds : {ArrayOfTSignalIdent{TSignalIdent::qc, TSignalIdent::fs},
                                  ArrayOfTSignalIdent{TSignalIdent::fs}}) {
            pages.push_back(std::make_unique<TPage>());
            pages.back()->setSignalArray(kinds);
        }
        settings.exportXML(InFolder("XML/x.GEF.xml"), true);
    }
    TSoundingForm form;
    form.sounding(MakeSounding(InFolder("x.GEF")));
    ASSERT_EQ(form.Pages.size(), 2u);
    EXPECT_EQ(form.Pages[1]->SignalArray(), ArrayOfTSignalIdent{TSignalIdent::fs});
}

// Only the lower-case ".dc" mark flags a depth-corrected sounding; "S1.DC.GEF" is plain.
// Activation then follows the active window: Correct depth is disabled for the flagged one, and
// the document name is the file name without its folder.
TEST_F(SoundingFormTest, DepthCorrectedNameFlagsSettingsAndSoundingAndDisablesCorrectDepth)
{
    // The area is declared first, so it outlives the two windows created with new and handed to it
    // by addSubWindow; Qt deletes them with the area.
    QMdiArea area;
    auto *flagged = new TSoundingForm;
    flagged->sounding(MakeSounding(InFolder("S1.dc.GEF")));
    auto *plain = new TSoundingForm;
    plain->sounding(MakeSounding(InFolder("S1.DC.GEF")));
    EXPECT_TRUE(flagged->Settings.DepthCorrected);
    EXPECT_TRUE(flagged->fssounding()->DepthCorrected);
    EXPECT_FALSE(plain->Settings.DepthCorrected);
    EXPECT_FALSE(plain->fssounding()->DepthCorrected);

    area.addSubWindow(flagged);
    area.addSubWindow(plain);
    area.show();
    area.setActiveSubWindow(flagged);
    EXPECT_FALSE(State.CorrectDepthEnabled());
    EXPECT_EQ(State.DocumentName(), "S1.dc.GEF");
    area.setActiveSubWindow(plain);
    EXPECT_TRUE(State.CorrectDepthEnabled());
    EXPECT_EQ(State.DocumentName(), "S1.DC.GEF");
    area.setActiveSubWindow(flagged);
    EXPECT_FALSE(State.CorrectDepthEnabled());
}

// The name and the disabled Correct depth are set beforehand, so any change made by activating or
// clicking an unbound window would show.
TEST_F(SoundingFormTest, ActivatingAnUnboundWindowChangesNothing)
{
    QMdiArea area;
    State.SetDocumentName("kept");
    State.SetCorrectDepthEnabled(false);
    auto *form = new TSoundingForm;
    area.addSubWindow(form);
    area.show();
    area.setActiveSubWindow(form);
    form->FormActivate();
    form->FormClick();
    EXPECT_EQ(State.DocumentName(), "kept");
    EXPECT_FALSE(State.CorrectDepthEnabled());
}

// The file asks for both plots, but a sounding built without fs turns both off. With fs and an
// added Rf signal, both are kept.
TEST_F(SoundingFormTest, ASoundingWithoutFsPlotsNeitherFsNorRf)
{
    WriteSettings(InFolder("XML/x.GEF.xml"), [](TSettings &s) {
        s.fsplot = true;
        s.rfplot = true;
    });
    TSoundingForm without;
    without.sounding(MakeSounding(InFolder("x.GEF"), 10, false));
    EXPECT_FALSE(without.Settings.fsplot);
    EXPECT_FALSE(without.Settings.rfplot);

    // The ribbon keeps the Rf plot only for a sounding with an Rf signal.
    auto withFsAndRf = MakeSounding(InFolder("x.GEF"), 10, true);
    AddSamples(AddSignal(*withFsAndRf, TSignalIdent::Rf, "Rf [%]", fi4_1), 10, 2);
    TSoundingForm with;
    with.sounding(std::move(withFsAndRf));
    EXPECT_TRUE(with.Settings.fsplot);
    EXPECT_TRUE(with.Settings.rfplot);
}

// The caption is a waiting text until the binding, then the sounding's full path. The document
// name is the file name alone. The file's StartPlotAt "Groundlevel" and PlotDoubleDepthAxis become
// flags on the sounding.
TEST_F(SoundingFormTest, BindingSetsCaptionSaveAnswerDocumentNameAndSoundingFlags)
{
    WriteSettings(InFolder("XML/x.GEF.xml"), [](TSettings &s) {
        s.StartPlotAt = "Groundlevel";
        s.PlotDoubleDepthAxis = true;
    });
    TSoundingForm form;
    EXPECT_EQ(form.windowTitle(), "Opening CPT... Please wait...");
    EXPECT_FALSE(form.Bound());
    form.sounding(MakeSounding(InFolder("x.GEF")));
    EXPECT_TRUE(form.Bound());
    EXPECT_EQ(form.windowTitle(), InFolder("x.GEF"));
    EXPECT_EQ(form.SaveToGef, TSaveAtClose::Ask);
    EXPECT_EQ(State.DocumentName(), "x.GEF");
    EXPECT_TRUE(form.fssounding()->StartAtGroundLevel);
    EXPECT_TRUE(form.fssounding()->PlotDblDepthAxes);
}

// Reading the settings sets the water/collapse box, whose command redraws the active
// window: during a binding that redraw finds the window unbound and draws nothing.
class RedrawingMainWindow : public TScriptedMainWindow
{
  public:
    // Redraws the window the test marks active, then records whether it was bound and how many
    // grid rows it had after the first. This catches a redraw that runs halfway through a binding.
    void SetWaterOrCollapseText(const QString &text) override
    {
        TScriptedMainWindow::SetWaterOrCollapseText(text);
        if (Active) {
            Active->drawGraph();
            Active->drawData();
            BoundWhenRedrawn.push_back(Active->Bound());
            GridRowsWhenRedrawn.push_back(Active->DataGrid->RowCount() - 1);
        }
    }
    // Set by the test to a window it owns; null skips the redraw.
    TSoundingForm *Active = nullptr;
    std::vector<bool> BoundWhenRedrawn;
    std::vector<int> GridRowsWhenRedrawn;
};

// The box is set exactly once while binding. At that moment the window is still unbound and its
// grid has no rows past the first. Only after sounding() returns does the grid fill.
TEST_F(SoundingFormTest, TheWaterBoxCommandDoesNotReenterABindingInProgress)
{
    WriteSettings(InFolder("XML/x.GEF.xml"), [](TSettings &s) { s.WaterCollapseIcon = wcCollapse; });
    RedrawingMainWindow state;
    TSoundingForm form;
    state.Active = &form;
    form.sounding(MakeSounding(InFolder("x.GEF")));
    EXPECT_EQ(state.WaterOrCollapseText(), "Collapse level");
    EXPECT_EQ(state.BoundWhenRedrawn, std::vector<bool>{false});
    EXPECT_EQ(state.GridRowsWhenRedrawn, std::vector<int>{0});
    EXPECT_EQ(form.Settings.WaterCollapseIcon, wcCollapse);
    EXPECT_GT(form.DataGrid->RowCount(), 1);
}

// A second call to sounding() on a bound window is ignored: the sounding pointer and the caption
// stay those of a.GEF.
TEST_F(SoundingFormTest, TheWindowIsBoundOnce)
{
    TSoundingForm form;
    form.sounding(MakeSounding(InFolder("a.GEF")));
    TCpt *first = form.fssounding();
    form.sounding(MakeSounding(InFolder("b.GEF")));
    EXPECT_EQ(form.fssounding(), first);
    EXPECT_EQ(form.windowTitle(), InFolder("a.GEF"));
}

// The copy exists only after binding. It is a separate object with as many signals and qc samples
// as the original. A later change to the original reaches it only through UpdateClone.
TEST_F(SoundingFormTest, TheDepthCorrectedCopyIsAFullCopyRebuiltOnRequest)
{
    TSoundingForm form;
    EXPECT_EQ(form.SoundingCorectedDepth(), nullptr);
    form.sounding(MakeSounding(InFolder("x.GEF")));
    TCpt *copy = form.SoundingCorectedDepth();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, form.fssounding());
    EXPECT_EQ(copy->SignalList.size(), form.fssounding()->SignalList.size());
    EXPECT_EQ(copy->getSignal(TSignalIdent::qc)->ValueList.size(),
              form.fssounding()->getSignal(TSignalIdent::qc)->ValueList.size());
    form.fssounding()->SoundingNr = "S2";
    form.UpdateClone();
    EXPECT_EQ(form.SoundingCorectedDepth()->SoundingNr, "S2");
}

// All three tabs exist once bound, with the dissipation graph hidden. Binding a first dissipation
// shows it, and a second only grows DissipationList without adding a tab.
TEST_F(SoundingFormTest, TheDissipationTabAppearsWithTheFirstTest)
{
    TSoundingForm form;
    form.sounding(MakeSounding(InFolder("x.GEF")));
    QTabWidget *tabs = form.PageControl_Charts_data;
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), "Graph");
    EXPECT_EQ(tabs->tabText(1), "Data");
    EXPECT_EQ(tabs->tabText(2), "Dissipation graph");
    EXPECT_TRUE(tabs->isTabVisible(0));
    EXPECT_TRUE(tabs->isTabVisible(1));
    EXPECT_FALSE(tabs->isTabVisible(2));

    form.sounding(std::make_unique<TDissipation>(form.fssounding()));
    EXPECT_TRUE(tabs->isTabVisible(2));
    EXPECT_EQ(tabs->count(), 3);
    form.sounding(std::make_unique<TDissipation>(form.fssounding()));
    EXPECT_TRUE(tabs->isTabVisible(2));
    EXPECT_EQ(tabs->count(), 3);
    EXPECT_EQ(form.DissipationList.size(), 2u);
}

// Each dialog is made on first use and the same one is returned later. Their filters ignore letter
// case, and both accept only an existing file.
TEST_F(SoundingFormTest, OpenDialogsMatchAnyLetterCase)
{
    TSoundingForm form;
    QFileDialog *xml = form.OpenXML();
    EXPECT_EQ(form.OpenXML(), xml);
    EXPECT_EQ(xml->nameFilters(), QStringList{"SettingFile (.xml) (*.xml)"});
    EXPECT_EQ(xml->defaultSuffix(), "xml");
    EXPECT_EQ(form.OpenExtendedGef()->nameFilters(), QStringList{"Gef (*.GEF)"});
    EXPECT_EQ(form.OpenExtendedGef()->defaultSuffix(), "GEF");
    for (QFileDialog *dialog : {xml, form.OpenExtendedGef()}) {
        EXPECT_FALSE(dialog->filter() & QDir::CaseSensitive);
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    }
}

} // namespace

// Every window has one icon: a window without its own gets a new icon from the style at
// each paint, whose scaled pixmaps filled the pixmap cache a little more with every
// window opened and closed.
TEST_F(SoundingFormTest, EveryWindowSharesOneIcon)
{
    // Equal cache keys show both windows hold the same icon data, not two icons drawn alike.
    TSoundingForm first(nullptr);
    TSoundingForm second(nullptr);
    EXPECT_FALSE(first.windowIcon().isNull());
    EXPECT_EQ(first.windowIcon().cacheKey(), second.windowIcon().cacheKey());
}
