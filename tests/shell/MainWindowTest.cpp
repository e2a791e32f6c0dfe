/*
 * Checks the shell's main window as the ShellTest fixture builds it. The tests cover the state it
 * starts in without a settings file, how the plot type rearranges the ribbon's tabs and groups,
 * which actions are enabled and where they are placed, and how option toggles and throwing
 * commands behave. They also check where status texts and state messages go, and how file dialogs
 * and start files are set up. The helpers read the ribbon back: whether a group is shown, the
 * shown tab captions, and how many places show an action.
 */
#include "ShellFixture.h"

#include "platform/widgets/CommandGuard.h"
#include "platform/widgets/Ribbon.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <stdexcept>

namespace
{

bool GroupShown(TMainWindow &w, const char *caption)
{
    // A caption with no group fails the expectation, naming the caption, and counts as hidden.
    TRibbonGroup *group = w.TarvaneRibbon->FindGroup(caption);
    EXPECT_NE(group, nullptr) << caption;
    return group && !group->isHidden();
}

QStringList TabCaptions(TMainWindow &w)
{
    // Every page is listed in order, including pages whose shown caption is empty, as under the
    // international plot.
    QStringList captions;
    for (int i = 0; i < w.TarvaneRibbon->PageCount(); ++i)
        captions << w.TarvaneRibbon->ShownPageCaption(i);
    return captions;
}

// Every ribbon item (and menu entry) that shows the action.
int PlacesOf(TMainWindow &w, QAction *action)
{
    // Counts each ribbon button or check box bound to the action. The count of the action among
    // the application menu's items is then added.
    int places = 0;
    for (TRibbonGroup *group : w.TarvaneRibbon->Groups())
        for (QWidget *item : group->Items()) {
            auto *button = qobject_cast<TRibbonButton *>(item);
            auto *check = qobject_cast<TRibbonCheck *>(item);
            if ((button && button->Action() == action) || (check && check->Action() == action))
                ++places;
        }
    return places + int(w.TarvaneRibbon->MenuItems().count(action));
}

} // namespace

TEST_F(ShellTest, StartWithoutSettingsFile)
{
    auto w = MakeWindow();
    w->show();
    EXPECT_EQ(MainWindow, w.get());
    EXPECT_EQ(w->TarvaneRibbon->Caption(), "Tarvane V2.70");
    EXPECT_EQ(w->windowTitle(), "Tarvane V2.70");
    EXPECT_TRUE(w->ChangeForAllAction->isChecked());
    EXPECT_TRUE(w->ChangeForAllBool);
    EXPECT_TRUE(w->CorrectDepthAction->isChecked());
    EXPECT_TRUE(w->OptionChecked(TMainOption::CorrectDepth));
    EXPECT_TRUE(w->MovingAverageAction->isChecked());
    // The moving-average option starts checked but is shown nowhere: invisible and placed in no
    // ribbon group or menu.
    EXPECT_FALSE(w->MovingAverageAction->isVisible());
    EXPECT_EQ(PlacesOf(*w, w->MovingAverageAction), 0);
    EXPECT_FALSE(w->MagnetometerAction->isChecked());
    EXPECT_FALSE(w->Ec_ConusAction->isChecked());
    EXPECT_FALSE(w->DraftAction->isChecked());

    EXPECT_EQ(TabCaptions(*w), QStringList({"Start", "Measured signals", "Calculated signals 1",
                                            "Calculated signals 2", "Plot settings", "Dissipation"}));
    // "Calculated signals" and "Calculated Signals" are two different captions, and both are
    // looked up.
    for (const char *group : {"Measured signals", "Calculated signals", "Calculated Signals", "Change",
                              "Magneto", "Filter", "Sounding speed"})
        EXPECT_TRUE(GroupShown(*w, group)) << group;
    for (const char *group : {"Signal 1", "Signal 2", "Signal 3", "Signal 4"})
        EXPECT_FALSE(GroupShown(*w, group)) << group;

    EXPECT_TRUE(w->ProjectDir.isEmpty());
    EXPECT_TRUE(w->LastUsedDir.isEmpty());
    EXPECT_EQ(w->PlotType(), DutchPlot);
    EXPECT_EQ(w->GefFileType, GEFStandard);
    // The user's separators are kept (the de_DE run gives ","), nothing else changes.
    EXPECT_EQ(w->WindowsSaperator, QLocale::system().decimalPoint().at(0));
    // A start without a settings file shows no message at all.
    EXPECT_EQ(Messages.Messages().size(), 0u);
}

TEST_F(ShellTest, PlotTypeRearrangesTheRibbonBothWays)
{
    auto w = MakeWindow();
    w->SetPlotType(InternationalPlot);
    // Under the international plot the second page becomes "Signals", the next two show empty
    // captions, and the four "Signal" groups replace the measured and calculated ones.
    EXPECT_EQ(TabCaptions(*w), QStringList({"Start", "Signals", "", "", "Plot settings", "Dissipation"}));
    for (const char *group :
         {"Signal 1", "Signal 2", "Signal 3", "Signal 4", "Change", "Magneto", "Filter", "Sounding speed"})
        EXPECT_TRUE(GroupShown(*w, group)) << group;
    for (const char *group : {"Measured signals", "Calculated signals", "Calculated Signals"})
        EXPECT_FALSE(GroupShown(*w, group)) << group;

    w->SetPlotType(DutchPlot);
    EXPECT_EQ(TabCaptions(*w), QStringList({"Start", "Measured signals", "Calculated signals 1",
                                            "Calculated signals 2", "Plot settings", "Dissipation"}));
    EXPECT_TRUE(GroupShown(*w, "Calculated Signals"));
    EXPECT_FALSE(GroupShown(*w, "Signal 3"));
}

TEST_F(ShellTest, RibbonItemsWithoutACommandAreDisabled)
{
    auto w = MakeWindow();
    // Commands of this window: the check boxes of the state, "Preferences..." and "Exit".
    EXPECT_TRUE(w->ChangeForAllAction->isEnabled());
    EXPECT_TRUE(w->SettingsFactorsAction->isEnabled());
    EXPECT_TRUE(w->MagnetometerAction->isEnabled());
    EXPECT_TRUE(w->Ec_ConusAction->isEnabled());
    EXPECT_TRUE(w->ExitAction->isEnabled());
    EXPECT_TRUE(w->Open->isEnabled());
    EXPECT_TRUE(w->ViewCPTInfoAction->isEnabled());
    EXPECT_TRUE(w->ViewallprojectsAction->isEnabled());
    // The signal toggles, sheet settings, zoom, plot-settings files, the window
    // commands, the filter, saving, New and printing.
    for (QAction *action : {w->qcCheckAction, w->GridAction, w->FitWidthAction, w->LoadPlotSettingsAction,
                            w->Centre, w->PastCPTAction, w->TileHAction, w->TileVAction, w->CascadeAction,
                            w->Filter, w->Save, w->SaveAsAction, w->SaveAllAction, w->CloseW,
                            w->CloseAllAction, w->NewAction, w->Print, w->PrintallAction, w->PrintDataAction})
        EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
    EXPECT_TRUE(w->PapersizeRibbonComboBox->isEnabled());
    // Commands that arrive later.
    for (QAction *action : {w->LoadProjectsAction})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    // Every placed action appears once, "Open" and "Save" also in the application menu.
    EXPECT_EQ(PlacesOf(*w, w->GridAction), 1);
    // Save is placed twice, in the ribbon and in the application menu. It is also the quick-access
    // bar's single item.
    EXPECT_EQ(PlacesOf(*w, w->Save), 2);
    EXPECT_EQ(w->TarvaneRibbon->QuickAccessItems().size(), 1);
    EXPECT_EQ(w->TarvaneRibbon->QuickAccessItems()[0]->Action(), w->Save);
}

TEST_F(ShellTest, OptionTogglesFlipBeforeTheirHandlerAndFeedTheState)
{
    auto w = MakeWindow();
    // This starts true, so seeing false proves the handler ran after the check had already
    // flipped.
    bool seenChecked = true;
    QObject::connect(w->ChangeForAllAction, &QAction::triggered,
                     [&] { seenChecked = w->ChangeForAllAction->isChecked(); });
    w->ChangeForAllAction->trigger();
    EXPECT_FALSE(seenChecked);
    EXPECT_FALSE(w->ChangeForAllBool);
    w->ChangeForAllAction->trigger();
    EXPECT_TRUE(w->ChangeForAllBool);

    w->MagnetometerAction->trigger();
    EXPECT_TRUE(w->OptionChecked(TMainOption::Magnetometer));
    // The option state and the action stay in step both ways: triggering the action sets the
    // option, and setting the option checks the action.
    w->SetOptionChecked(TMainOption::ConductivityModule, true);
    EXPECT_TRUE(w->Ec_ConusAction->isChecked());
}

TEST_F(ShellTest, AThrowingCommandShowsItsFailureAndTheNextCommandRuns)
{
    auto w = MakeWindow();
    // The command's exception is caught and shown as one error message with the exception's text.
    ConnectCommand(w->LoadProjectsAction, w.get(), [] { throw std::runtime_error("The disk is full"); });
    w->LoadProjectsAction->trigger();
    ASSERT_EQ(Messages.Messages().size(), 1u);
    EXPECT_EQ(Messages.Messages()[0].Type, msg::mtError);
    EXPECT_EQ(Messages.Messages()[0].Text, "The disk is full");

    // A later command still runs and its effect takes place, with no further message.
    w->ChangeForAllAction->trigger();
    EXPECT_FALSE(w->ChangeForAllBool);
    EXPECT_EQ(Messages.Messages().size(), 1u);
}

TEST_F(ShellTest, StatusTextGoesToTheSecondPanel)
{
    auto w = MakeWindow();
    w->SetStatusText("GEF-file opened");
    EXPECT_EQ(w->StatusPanel1->text(), "GEF-file opened");
    EXPECT_TRUE(w->StatusPanel0->text().isEmpty());
    EXPECT_EQ(w->StatusText(), "GEF-file opened");
}

TEST_F(ShellTest, StateMessagesGoThroughTheMessageLayer)
{
    auto w = MakeWindow();
    // The queued answer is what the confirmation returns. The message layer also records the
    // buttons that were offered.
    Messages.Answer(mrNoToAll);
    EXPECT_EQ(MainWindow->ShowConfirmation("Closing CPT..  Save file?", mbYes | mbNo | mbNoToAll), mrNoToAll);
    MainWindow->ShowInformation("There is no CPT-file opened");
    ASSERT_EQ(Messages.Messages().size(), 2u);
    EXPECT_EQ(Messages.Messages()[0].Buttons, mbYes | mbNo | mbNoToAll);
    EXPECT_EQ(Messages.Messages()[1].Type, msg::mtInformation);
}

// The sounding windows ask the main window itself, never the program-wide state.
TEST_F(ShellTest, TheWindowsAreAnsweredFromTheMainWindowsOwnState)
{
    auto w = MakeWindow();
    w->ProjectDir = QStringLiteral("/projects/harbour");
    w->CompanyLogo = QStringLiteral("/projects/logo.bmp");
    w->GefFileType = GEF_Bro;
    w->SetPlotType(InternationalPlot);
    w->SetOptionChecked(TMainOption::Preliminary, true);
    const TSoundingFormHost &host = *w;
    // The program-wide pointer is nulled while the host is asked, so every answer must come from
    // the window itself. It is put back afterwards.
    TMainWindowState *const programWide = MainWindow;
    MainWindow = nullptr;
    EXPECT_EQ(host.ProjectFolder(), "/projects/harbour");
    EXPECT_EQ(host.CompanyLogoFile(), "/projects/logo.bmp");
    EXPECT_EQ(host.GefVariant(), GEF_Bro);
    EXPECT_EQ(host.PlotType(), InternationalPlot);
    EXPECT_TRUE(host.OptionChecked(TMainOption::Preliminary));
    EXPECT_TRUE(host.SavesAtClose());
    MainWindow = programWide;
}

TEST_F(ShellTest, FileDialogsMatchAnyLetterCase)
{
    auto w = MakeWindow();
    EXPECT_EQ(w->SaveGef->nameFilters(),
              QStringList({"Gef file (*.GEF) (*.GEF)", "Ags file (*.AGS) (*.AGS)"}));
    EXPECT_EQ(w->SaveGef->defaultSuffix(), "GEF");
    EXPECT_EQ(w->OpenExcel->nameFilters(), QStringList({"excel 2007 file (*.xlsx)", "excel-file (*.xls)"}));
    // No dialog filters by letter case, so *.GEF also matches lower-case names.
    for (QFileDialog *dialog : {w->OpenZQM, w->SaveGef, w->OpenXML, w->SaveXML, w->OpenExcel})
        EXPECT_FALSE(dialog->filter() & QDir::CaseSensitive) << dialog->objectName().toStdString();
    EXPECT_EQ(w->OpenZQM->fileMode(), QFileDialog::ExistingFiles);
}

TEST_F(ShellTest, FirstShowSetsTheDialogFoldersToTheProjectFolder)
{
    QTemporaryDir project;
    // LastUsedDir is taken from the settings at construction. The dialogs get the project folder
    // only when the window is first shown. Paths are compared canonically because temporary
    // folders may be reached through links.
    WriteSettings("<ProjectDir>" + project.path() + "</ProjectDir><Taskbar>True</Taskbar>");
    auto w = MakeWindow();
    EXPECT_EQ(w->LastUsedDir, project.path());
    w->show();
    EXPECT_EQ(QDir(w->OpenZQM->directory()).canonicalPath(), QDir(project.path()).canonicalPath());
    EXPECT_EQ(QDir(w->SaveXML->directory()).canonicalPath(), QDir(project.path()).canonicalPath());
    EXPECT_EQ(w->FileDialogsFolder(), project.path());
}

TEST_F(ShellTest, StartFilesGoToTheOpenCommandUpToTheFirstEmptyOne)
{
    QTemporaryDir folder;
    TMainWindowOptions options;
    options.ShowSplash = false;
    // The empty second argument ends the list, so b.gef is never tried.
    options.StartFiles = {folder.path() + "/a.gef", "", folder.path() + "/b.gef"};
    TMainWindow w(options);
    // Before the window is shown no start file has been handed over, and nothing has been added to
    // the recent list.
    EXPECT_TRUE(w.StartFile.isEmpty());
    EXPECT_TRUE(w.TarvaneRibbon->RecentItems().isEmpty());
    w.show();
    // Each file up to the first empty argument goes to the Open command in turn, which
    // takes it out of StartFile: a.gef, which does not exist, is the last one tried.
    EXPECT_TRUE(w.StartFile.isEmpty());
    EXPECT_EQ(w.StatusText(), "This is not a valid GEF-file: a.gef - does not exist");
}

TEST(NumpadDecimal, BecomesACommaOnlyUnderADecimalComma)
{
    // The keypad period becomes a comma only when the separator is ','. The main-keyboard period
    // never does, and neither does the keypad Delete that Num Lock off produces.
    const QKeyEvent keypadDot(QEvent::KeyPress, Qt::Key_Period, Qt::KeypadModifier, ".");
    const QKeyEvent mainDot(QEvent::KeyPress, Qt::Key_Period, Qt::NoModifier, ".");
    const QKeyEvent keypadDelete(QEvent::KeyPress, Qt::Key_Delete, Qt::KeypadModifier); // Num Lock off
    EXPECT_FALSE(TMainWindow::NumpadDecimalBecomesComma(keypadDot, '.'));
    EXPECT_TRUE(TMainWindow::NumpadDecimalBecomesComma(keypadDot, ','));
    EXPECT_FALSE(TMainWindow::NumpadDecimalBecomesComma(mainDot, ','));
    EXPECT_FALSE(TMainWindow::NumpadDecimalBecomesComma(keypadDelete, ','));
}
