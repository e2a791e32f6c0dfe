// The ribbon's commands on the sounding windows of the real main window: signal toggles,
// sheet settings, the signal boxes of the page-layout plot, zoom and plot-settings
// files. Windows are opened as the Open command opens them (added and shown, then
// bound), from copies of the bundled example.
#include "DialogAnswers.h"
#include "RibbonFixture.h"

#include "editor/formsounding.h"
#include "model/sounding.h"
#include "platform/Translation.h"
#include "platform/widgets/PrintPreview.h"
#include "platform/widgets/Ribbon.h"
#include "shell/NewCptForm.h"
#include "shell/NewSounding.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTemporaryDir>
#include <functional>

using namespace ribbon_test;

namespace
{

// ---------------------------------------------------------------- signal toggles

TEST_F(RibbonTest, ATogglesFlagReachesEveryWindowOnlyWhileChangeForAllIsOn)
{
    TSoundingForm *a = Open("a.gef");
    TSoundingForm *b = Open("b.gef");
    ASSERT_EQ(W->ActiveSoundingForm(), b);
    ASSERT_TRUE(W->qcCheckAction->isChecked());

    W->qcCheckAction->trigger();
    EXPECT_FALSE(b->Settings.qcplot);
    EXPECT_FALSE(a->Settings.qcplot);

    W->ChangeForAllAction->trigger();
    EXPECT_FALSE(W->ChangeForAllBool);
    W->qcCheckAction->trigger();
    EXPECT_TRUE(b->Settings.qcplot);
    EXPECT_FALSE(a->Settings.qcplot);
}

TEST_F(RibbonTest, AToggleOfASignalTheActiveWindowLacksIsUnavailableAndSaysWhy)
{
    TSoundingForm *a = Open("a.gef");
    TSoundingForm *b = OpenInMemory(QcFsSounding(Path("b.gef")));
    ASSERT_EQ(W->ActiveSoundingForm(), b);
    ASSERT_EQ(b->fssounding()->getSignal(TSignalIdent::Rf), nullptr);
    a->Settings.fsplot = false;
    b->Settings.fsplot = true;

    // It would draw nothing: it is greyed and tells why.
    EXPECT_FALSE(W->FricRatAction->isEnabled());
    EXPECT_EQ(W->FricRatAction->statusTip(), i18n::_("The active sounding has no such signal"));
    EXPECT_TRUE(W->fsCheckAction->isEnabled());
    EXPECT_TRUE(W->fsCheckAction->statusTip().isEmpty());
    W->FricRatAction->trigger();
    EXPECT_FALSE(b->Settings.rfplot);
    EXPECT_FALSE(a->Settings.fsplot);
}

// The ribbon's box of a toggle.
TRibbonCheck *BoxOf(TMainWindow &w, QAction *action)
{
    for (TRibbonGroup *group : w.TarvaneRibbon->Groups())
        for (QWidget *item : group->Items())
            if (auto *check = qobject_cast<TRibbonCheck *>(item); check && check->Action() == action)
                return check;
    return nullptr;
}

// The page-kind tabs of the window's sheets.
QStringList KindTabs(const TSoundingForm &form)
{
    QStringList tabs;
    for (int i = 0; i < form.PrintPreviewTabControl->count(); ++i)
        tabs << form.PrintPreviewTabControl->tabText(i);
    return tabs;
}

// Total friction and total force on a sounding made with "New" (qc and Qt, Qst derived
// from them) beside one without them, with "Change for all" on: each box shows whether
// its curve or page is drawn, through a second click and a language switch, never
// changes the other, and is greyed with its reason where the active sounding lacks it.
TEST_F(RibbonTest, TotalFrictionAndTotalForceShowWhatTheSheetsDraw)
{
    ASSERT_TRUE(W->ChangeForAllBool);
    TSoundingForm *other = Open("a.gef");
    TNewCptForm entries;
    entries.Button1Click();
    TSoundingForm *made = OpenInMemory(MakeManualSounding(entries, Path("n.gef")));
    ASSERT_EQ(W->ActiveSoundingForm(), made);
    ASSERT_NE(made->fssounding()->getSignal(TSignalIdent::Qst), nullptr);
    ASSERT_EQ(other->fssounding()->getSignal(TSignalIdent::Qst), nullptr);
    ASSERT_EQ(other->fssounding()->getSignal(TSignalIdent::Qt_a), nullptr);

    struct Toggle {
        QAction *Action;
        bool TSettings::*Flag;
        QStringList Tabs;
    };
    const Toggle toggles[] = {
        {W->Total_frictionAction, &TSettings::qstplot, {"qc Qst "}},
        {W->Total_forceAction, &TSettings::qt_aplot, {"qc ", "Qt "}},
    };
    const QStringList plain{"qc "};
    for (const Toggle &toggle : toggles) {
        SCOPED_TRACE(toggle.Action->objectName().toStdString());
        TRibbonCheck *box = BoxOf(*W, toggle.Action);
        ASSERT_NE(box, nullptr);
        const Toggle &otherToggle = &toggle == &toggles[0] ? toggles[1] : toggles[0];
        TRibbonCheck *otherBox = BoxOf(*W, otherToggle.Action);
        ASSERT_TRUE(box->isEnabled());
        ASSERT_FALSE(box->isChecked());
        ASSERT_EQ(KindTabs(*made), plain);

        box->click();
        EXPECT_TRUE(made->Settings.*toggle.Flag);
        EXPECT_EQ(KindTabs(*made), toggle.Tabs);
        EXPECT_TRUE(box->isChecked());
        EXPECT_TRUE(toggle.Action->isChecked());
        EXPECT_FALSE(otherBox->isChecked());

        // A language switch keeps what the boxes show.
        for (void (TMainWindowState::*switchTo)() :
             {&TMainWindowState::nl1Click, &TMainWindowState::endefault1Click}) {
            (W.get()->*switchTo)();
            EXPECT_TRUE(box->isChecked());
            EXPECT_FALSE(otherBox->isChecked());
            EXPECT_EQ(KindTabs(*made), toggle.Tabs);
        }

        box->click();
        EXPECT_FALSE(made->Settings.*toggle.Flag);
        EXPECT_EQ(KindTabs(*made), plain);
        EXPECT_FALSE(box->isChecked());
        EXPECT_FALSE(otherBox->isChecked());
    }

    // The other window lacks both signals: both toggles are greyed and say why.
    W->MdiArea->setActiveSubWindow(other);
    ASSERT_EQ(W->ActiveSoundingForm(), other);
    for (const Toggle &toggle : toggles) {
        SCOPED_TRACE(toggle.Action->objectName().toStdString());
        TRibbonCheck *box = BoxOf(*W, toggle.Action);
        EXPECT_FALSE(box->isEnabled());
        EXPECT_FALSE(box->isChecked());
        EXPECT_EQ(box->toolTip(), i18n::_("The active sounding has no such signal"));
    }
    made->SaveToGef = TSaveAtClose::No;
}

TEST_F(RibbonTest, AToggleWithoutAWindowDisablesItselfUntilAWindowWithItsSignalIsActive)
{
    W->qcCheckAction->trigger();
    W->MagXAction->trigger();
    EXPECT_FALSE(W->qcCheckAction->isEnabled());
    EXPECT_FALSE(W->MagXAction->isEnabled());
    TSoundingForm *a = Open("a.gef");
    ASSERT_EQ(a->fssounding()->getSignal(TSignalIdent::MagX), nullptr);
    EXPECT_TRUE(W->qcCheckAction->isEnabled());
    EXPECT_FALSE(W->MagXAction->isEnabled());
}

// ---------------------------------------------------------------- sheet settings

TEST_F(RibbonTest, SheetSettingsReachEveryWindowWhateverChangeForAllSays)
{
    TSoundingForm *a = Open("a.gef");
    TSoundingForm *b = Open("b.gef");
    W->ChangeForAllAction->trigger();
    ASSERT_FALSE(W->ChangeForAllBool);

    W->GridAction->trigger();
    EXPECT_TRUE(a->Settings.Grid);
    EXPECT_TRUE(b->Settings.Grid);

    W->WaterOrCollapseRibbonComboBox->setCurrentIndex(2);
    EXPECT_EQ(b->Settings.WaterCollapseIcon, wcCollapse);
    EXPECT_EQ(a->Settings.WaterCollapseIcon, wcNone);

    W->RefLevelRibbonComboBox->setCurrentIndex(2);
    for (TSoundingForm *form : {a, b}) {
        EXPECT_EQ(form->Settings.StartPlotAt, "Groundlevel");
        EXPECT_TRUE(form->Settings.PlotDoubleDepthAxis);
        EXPECT_TRUE(form->fssounding()->StartAtGroundLevel);
        EXPECT_TRUE(form->fssounding()->PlotDblDepthAxes);
    }

    W->PapersizeRibbonComboBox->setCurrentIndex(2);
    for (TSoundingForm *form : {a, b}) {
        EXPECT_EQ(form->Settings.PlotSize, ps_a3_5);
        EXPECT_EQ(form->PrintPreview1->PaperType(), pA3);
    }

    W->PlotLangRibbonComboBox->setCurrentIndex(3);
    W->VertScaleRibbonComboBox->setCurrentIndex(1);
    for (TSoundingForm *form : {a, b}) {
        EXPECT_EQ(form->Settings.PlotLanguage, "plotFrench");
        EXPECT_EQ(form->Settings.Scale, cm_2m);
    }

    // The zero line stays with the active window.
    W->DrawZeroLevelLineAction->trigger();
    EXPECT_TRUE(b->Settings.ZeroLevelLine);
    EXPECT_FALSE(a->Settings.ZeroLevelLine);
}

TEST_F(RibbonTest, CorrectDepthUntickedPlacesTheActiveSoundingByLength)
{
    TSoundingForm *a = Open("a.gef");
    TSoundingForm *b = Open("b.gef");
    ASSERT_TRUE(W->CorrectDepthAction->isChecked());
    W->CorrectDepthAction->trigger();
    for (const auto &signal : b->fssounding()->SignalList)
        EXPECT_FALSE(signal->UseDepth);
    for (const auto &signal : a->fssounding()->SignalList)
        EXPECT_TRUE(signal->UseDepth);
    EXPECT_FALSE(W->OptionChecked(TMainOption::CorrectDepth));
}

TEST_F(RibbonTest, AWindowOpenedWithOtherSheetSettingsHandsThemToTheOthers)
{
    TSoundingForm *a = Open("a.gef");
    ASSERT_EQ(a->Settings.PlotSize, ps_a4);
    WritePlotSettings("b.gef", [](TSettings &s) {
        s.PlotSize = ps_a3;
        s.PlotLanguage = "plotGerman";
    });
    TSoundingForm *b = Open("b.gef");
    EXPECT_EQ(b->Settings.PlotSize, ps_a3);
    EXPECT_EQ(a->Settings.PlotSize, ps_a3);
    EXPECT_EQ(a->PrintPreview1->PaperType(), pA3);
    EXPECT_EQ(a->Settings.PlotLanguage, "plotGerman");
    EXPECT_EQ(W->TarvaneRibbon->DocumentName(), "b.gef");
    EXPECT_EQ(W->PapersizeRibbonComboBox->currentIndex(), 1);
    EXPECT_EQ(W->PlotLangRibbonComboBox->currentIndex(), 2);

    int commands = 0;
    for (QComboBox *box :
         {W->WaterOrCollapseRibbonComboBox, W->PlotLangRibbonComboBox, W->RefLevelRibbonComboBox,
          W->PapersizeRibbonComboBox, W->OrientationRibbonComboBox, W->VertScaleRibbonComboBox})
        QObject::connect(box, &QComboBox::currentIndexChanged, [&commands] { ++commands; });
    W->MdiArea->setActiveSubWindow(a);
    EXPECT_EQ(W->TarvaneRibbon->DocumentName(), "a.gef");
    EXPECT_EQ(commands, 0);
}

TEST_F(RibbonTest, TheDissipationGroupActsOnTheActiveWindowOnly)
{
    TSoundingForm *a = Open("a.gef");
    TSoundingForm *b = Open("b.gef");
    ASSERT_TRUE(b->Settings.UseCalcUi);
    W->UiIsUBeginAction->trigger();
    EXPECT_FALSE(b->Settings.UseCalcUi);
    EXPECT_TRUE(a->Settings.UseCalcUi);
    EXPECT_TRUE(W->UiBeginEdit->isEnabled());

    W->UiBeginEdit->setText("12.5");
    EXPECT_EQ(b->Settings.OwnUi, 12.5);
    W->UiBeginEdit->setText("12,x");
    EXPECT_EQ(b->Settings.OwnUi, 12.5);
    EXPECT_EQ(a->Settings.OwnUi, 0);
}

// ---------------------------------------------------------------- page-layout plot

TEST_F(RibbonTest, SignalBoxesShowThePageAndAChoiceReachesTheOtherWindows)
{
    W->SetPlotType(InternationalPlot);
    TSoundingForm *a = Open("a.gef");
    TSoundingForm *b = Open("b.gef");
    b->Pages.front()->setSignalArray(ArrayOfTSignalIdent{TSignalIdent::qc, TSignalIdent::fs});
    b->drawParameters();
    EXPECT_EQ(W->Signal1RibbonComboBox->currentText(), TCpt::getSignalStr(TSignalIdent::qc));
    EXPECT_EQ(W->Signal2RibbonComboBox->currentText(), TCpt::getSignalStr(TSignalIdent::fs));
    EXPECT_EQ(W->Signal3RibbonComboBox->currentText(), "");
    EXPECT_EQ(W->Signal4RibbonComboBox->currentText(), "");
    EXPECT_EQ(b->Pages.front()->SignalArray(), (ArrayOfTSignalIdent{TSignalIdent::qc, TSignalIdent::fs}));
    // Showing the page ran no box command: the other window kept its page.
    EXPECT_EQ(a->Pages.front()->SignalArray(), ArrayOfTSignalIdent{TSignalIdent::qc});

    const QString u2 = TCpt::getSignalStr(TSignalIdent::u2);
    W->Signal3RibbonComboBox->setCurrentIndex(W->Signal3RibbonComboBox->findText(u2));
    const ArrayOfTSignalIdent three{TSignalIdent::qc, TSignalIdent::fs, TSignalIdent::u2};
    EXPECT_EQ(b->Pages.front()->SignalArray(), three);
    ASSERT_EQ(a->Pages.size(), 1u);
    EXPECT_EQ(a->Pages.front()->SignalArray(), three);
    EXPECT_NE(a->Pages.front().get(), b->Pages.front().get());
}

// ---------------------------------------------------------------- showing a window

// The checks a window's settings show follow the window shown; the zero line, the
// preliminary flag and the icon box are not shown.
TEST_F(RibbonTest, SwitchingWindowsShowsEachWindowsSettingsAndChangesNeither)
{
    TSoundingForm *a = Open("a.gef");
    TSoundingForm *b = Open("b.gef");
    a->Settings.Color = false;
    a->Settings.qcplot = false;
    a->Settings.UseCalcUi = false;
    a->Settings.DispColor = false;
    const auto saved = [this](TSoundingForm *form, const QString &name) {
        form->Settings.exportXML(Path(name), true);
        return ReadFile(Path(name));
    };
    const QByteArray aBefore = saved(a, "a-before.xml");
    const QByteArray bBefore = saved(b, "b-before.xml");
    int commands = 0;
    for (QComboBox *box : W->TarvaneRibbon->findChildren<QComboBox *>())
        QObject::connect(box, &QComboBox::currentIndexChanged, [&commands] { ++commands; });

    for (int round = 0; round < 2; ++round) {
        W->MdiArea->setActiveSubWindow(a);
        EXPECT_FALSE(W->ColorPlotAction->isChecked());
        EXPECT_FALSE(W->ColorPPDAction->isChecked());
        EXPECT_FALSE(W->qcCheckAction->isChecked());
        EXPECT_TRUE(W->UiBeginEdit->isEnabled());

        W->MdiArea->setActiveSubWindow(b);
        EXPECT_TRUE(W->ColorPlotAction->isChecked());
        EXPECT_TRUE(W->ColorPPDAction->isChecked());
        EXPECT_TRUE(W->qcCheckAction->isChecked());
        EXPECT_FALSE(W->UiBeginEdit->isEnabled());
    }
    EXPECT_EQ(commands, 0);
    EXPECT_EQ(saved(a, "a-after.xml"), aBefore);
    EXPECT_EQ(saved(b, "b-after.xml"), bBefore);
}

// The sheet boxes are shared by every window: showing a window whose boxes show
// other items than the rest hands its whole sheet group (colour included) on, as
// choosing those items would.
TEST_F(RibbonTest, ShowingAWindowWithOtherSheetBoxesHandsThemOn)
{
    TSoundingForm *a = Open("a.gef");
    TSoundingForm *b = Open("b.gef");
    a->Settings.PlotSize = ps_a3;
    a->Settings.PlotLanguage = "plotGerman";
    a->Settings.Scale = cm5_m;
    a->Settings.Color = false;

    W->MdiArea->setActiveSubWindow(a);
    EXPECT_EQ(W->PapersizeRibbonComboBox->currentIndex(), 1);
    EXPECT_EQ(W->PlotLangRibbonComboBox->currentIndex(), 2);
    EXPECT_EQ(W->VertScaleRibbonComboBox->currentIndex(), 3);
    EXPECT_EQ(b->Settings.PlotSize, ps_a3);
    EXPECT_EQ(b->Settings.PlotLanguage, "plotGerman");
    EXPECT_EQ(b->Settings.Scale, cm5_m);
    EXPECT_FALSE(b->Settings.Color);

    W->MdiArea->setActiveSubWindow(b);
    EXPECT_EQ(W->PapersizeRibbonComboBox->currentIndex(), 1);
    EXPECT_EQ(a->Settings.PlotSize, ps_a3);
}

// What a command writes into the window is what showing the window reads back, for
// every check and sheet box of the ribbon that holds a window setting: an element the
// show leaves out, or shows from another setting, fails here.
TEST_F(RibbonTest, EveryCheckAndSheetBoxShowsTheSettingItsCommandWrites)
{
    TSoundingForm *a = OpenInMemory(EverySignalSounding(Path("all.gef")));
    W->ChangeForAllAction->setChecked(false);
    W->ChangeForAllBool = false;
    // Not settings of the window: program options, the answers for all windows, the
    // sounding's own depth correction; the zero line and the preliminary flag are
    // changed from the ribbon but not shown.
    const QList<QAction *> notShown = {
        W->ChangeForAllAction, W->CorrectDepthAction, W->MovingAverageAction,    W->MagnetometerAction,
        W->Ec_ConusAction,     W->DraftAction,        W->DrawZeroLevelLineAction};
    int checked = 0;
    for (QAction *action : W->findChildren<QAction *>(Qt::FindDirectChildrenOnly)) {
        if (!action->isCheckable() || notShown.contains(action))
            continue;
        SCOPED_TRACE(action->objectName().toStdString());
        if (!action->isEnabled()) {
            // Only the hidden water-level check has no command.
            EXPECT_EQ(action, W->WaterlevelAction);
            continue;
        }
        const bool before = action->isChecked();
        const TSettings unchanged = a->Settings;
        action->trigger();
        ASSERT_NE(action->isChecked(), before);
        W->ShowSettings(unchanged);
        EXPECT_EQ(action->isChecked(), before);
        W->ShowSettings(a->Settings);
        EXPECT_NE(action->isChecked(), before);
        ++checked;
    }
    EXPECT_EQ(checked, 12 + 31);

    // The icon box, the zoom and the signal boxes of the page-layout plot show no
    // settings.
    const QList<QComboBox *> notSettings = {W->WaterOrCollapseRibbonComboBox, W->ZoomRibbonComboBox,
                                            W->Signal1RibbonComboBox,         W->Signal2RibbonComboBox,
                                            W->Signal3RibbonComboBox,         W->Signal4RibbonComboBox};
    int boxes = 0;
    for (QComboBox *box : W->TarvaneRibbon->findChildren<QComboBox *>()) {
        if (notSettings.contains(box))
            continue;
        ++boxes;
        for (int item = box->count() - 1; item >= 0; --item) {
            SCOPED_TRACE(box->objectName().toStdString() + " item " + std::to_string(item));
            box->setCurrentIndex(item);
            const TSettings chosen = a->Settings;
            W->ShowSettings(TSettings());
            W->ShowSettings(chosen);
            EXPECT_EQ(box->currentIndex(), item);
        }
    }
    EXPECT_EQ(boxes, 5);
}

TEST_F(RibbonTest, ASignalToggleIsAvailableExactlyWhenTheActiveSoundingHasItsSignal)
{
    auto cpt = QcFsSounding(Path("a.gef"));
    AddSignalOfKind(*cpt, TSignalIdent::u1);
    AddSignalOfKind(*cpt, TSignalIdent::Temperature);
    OpenInMemory(std::move(cpt));
    // qc and fs come with the sounding; u1 is one of the three pore pressures.
    for (QAction *present : {W->qcCheckAction, W->fsCheckAction, W->DyPoPressAction, W->TemperatureAction})
        EXPECT_TRUE(present->isEnabled()) << present->objectName().toStdString();
    for (QAction *absent : {W->InclinatAction, W->Total_frictionAction, W->Total_forceAction,
                            W->ConductivityAction, W->MagXAction})
        EXPECT_FALSE(absent->isEnabled()) << absent->objectName().toStdString();
    // The module toggles switch a cone module on, whatever the sounding holds.
    EXPECT_TRUE(W->Ec_ConusAction->isEnabled());
    EXPECT_TRUE(W->MagnetometerAction->isEnabled());
}

// ---------------------------------------------------------------- zoom

TEST_F(RibbonTest, ZoomActsOnThePreviewOfTheShownTab)
{
    TSoundingForm *a = Open("a.gef");
    a->PageControl_Charts_data->setCurrentIndex(1);
    const int before = a->PrintPreview1->Zoom();
    W->ZoomRibbonComboBox->setCurrentIndex(W->ZoomRibbonComboBox->findText("75%"));
    EXPECT_EQ(a->PrintPreview1->Zoom(), before);

    a->PageControl_Charts_data->setCurrentIndex(0);
    W->ZoomRibbonComboBox->setCurrentIndex(W->ZoomRibbonComboBox->findText("50%"));
    EXPECT_EQ(a->PrintPreview1->Zoom(), 50);
    W->ZoomRibbonComboBox->setEditText("55 percent");
    EXPECT_EQ(a->PrintPreview1->Zoom(), 50);

    W->FitHeightAction->trigger();
    EXPECT_EQ(a->PrintPreview1->ZoomState(), TPrintPreview::zsZoomToFit);
    W->FitWidthAction->trigger();
    EXPECT_EQ(a->PrintPreview1->ZoomState(), TPrintPreview::zsZoomToWidth);
}

// The box shows the zoom the active window's sheets are shown at, not its first item.
TEST_F(RibbonTest, TheZoomBoxShowsTheActiveWindowsZoom)
{
    TSoundingForm *a = Open("a.gef");
    const auto shown = [this] { return W->ZoomRibbonComboBox->currentText(); };
    EXPECT_EQ(shown(), QString::number(a->PrintPreview1->Zoom()) + "%");
    a->PrintPreview1->SetZoom(98);
    EXPECT_EQ(shown(), "98%");
    a->Zoom1->trigger();
    EXPECT_EQ(shown(), "123%");
    // Shown, the zoom is no command: the preview keeps it.
    EXPECT_EQ(a->PrintPreview1->Zoom(), 123);

    TSoundingForm *b = Open("b.gef");
    b->PrintPreview1->SetZoom(40);
    EXPECT_EQ(shown(), "40%");
    W->MdiArea->setActiveSubWindow(a);
    EXPECT_EQ(shown(), "123%");
    EXPECT_EQ(b->PrintPreview1->Zoom(), 40);
}

// ---------------------------------------------------------------- plot-settings files

TEST_F(RibbonTest, PlotSettingsSavedFromOneWindowAndLoadedIntoAnother)
{
    TSoundingForm *a = Open("a.gef");
    TSoundingForm *b = Open("b.gef");
    a->Settings.qcmax = 33;
    a->Settings.remarkondepth = "sand";
    a->Settings.remarkondepth_depth = 2;
    W->MdiArea->setActiveSubWindow(a);
    {
        DialogAnswers save({ChooseFile(Path("saved.xml"))});
        W->SavePlotSettingsAction->trigger();
    }
    ASSERT_TRUE(QFile::exists(Path("saved.xml")));

    W->ProjectDir = Folder.path();
    W->MdiArea->setActiveSubWindow(b);
    QString startFolder;
    {
        DialogAnswers load({[&](QDialog &dialog) {
            startFolder = static_cast<QFileDialog &>(dialog).directory().absolutePath();
            ChooseFile(Path("saved.xml"))(dialog);
        }});
        W->LoadPlotSettingsAction->trigger();
    }
    EXPECT_EQ(startFolder, QDir(Folder.path()).absolutePath());
    EXPECT_EQ(b->Settings.qcmax, 33);
    b->Settings.exportXML(Path("b.xml"), true);
    // Reading a file with sheet offsets gives 0.7 cm for both; the rest is A's file.
    EXPECT_EQ(WithoutOffsets(ReadFile(Path("b.xml"))), WithoutOffsets(ReadFile(Path("saved.xml"))));
    EXPECT_TRUE(ReadFile(Path("saved.xml")).contains("sand"));
    EXPECT_TRUE(Messages.Messages().empty());
}

// Without a project folder the save dialog proposes the sounding's own folder.
TEST_F(RibbonTest, SavingPlotSettingsWithoutAProjectFolderProposesTheSoundingsFolder)
{
    TSoundingForm *a = Open("a.gef");
    W->ProjectDir.clear();
    QString proposed;
    {
        DialogAnswers save({[&](QDialog &dialog) {
            proposed = static_cast<QFileDialog &>(dialog).selectedFiles().value(0);
            dialog.reject();
        }});
        W->SavePlotSettingsAction->trigger();
    }
    EXPECT_EQ(proposed, QFileInfo(a->fssounding()->FileName).absoluteDir().filePath("Settings.xml"));
}

TEST_F(RibbonTest, PlotSettingsFilesNeedAWindow)
{
    W->SavePlotSettingsAction->trigger();
    W->LoadPlotSettingsAction->trigger();
    ASSERT_EQ(Messages.Messages().size(), 2u);
    EXPECT_EQ(Messages.Messages()[0].Text, "There is no file opened");
    EXPECT_EQ(Messages.Messages()[1].Text, "There is no CPT-file opened");
}

} // namespace
