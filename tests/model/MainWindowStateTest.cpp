/*
 * Tests the main-window state that is reached through the global MainWindow pointer. They use
 * TScriptedMainWindow, which answers dialogs from scripted answer lists, records messages and
 * status texts, and counts how often each question was asked. Each scripted answer is a triple of
 * chosen item, checkbox and "use for all", and the answers are used up in order. The tests cover
 * the start values, language switching, how "use for all" answers are remembered and which of them
 * BeginOpenCommand forgets.
 */
#include "support/ScriptedMainWindow.h"

#include "platform/Translation.h"

#include <gtest/gtest.h>

namespace
{
// The window lives in an inner block so the test can check that MainWindow points at it while it
// exists and is cleared once it is destroyed.
TEST(MainWindowState, IsReachedThroughMainWindowWithItsStartValues)
{
    {
        TScriptedMainWindow window;
        // ASSERT rather than EXPECT, because every later check dereferences MainWindow.
        ASSERT_EQ(MainWindow, &window);
        ASSERT_NE(MainWindow->ConstValues, nullptr);
        EXPECT_EQ(MainWindow->ConstValues->f_shiftfscm, 8);
        EXPECT_EQ(MainWindow->PlotType(), DutchPlot);
        EXPECT_EQ(MainWindow->GefFileType, GEFStandard);
        EXPECT_TRUE(MainWindow->ProjectDir.isEmpty());
        EXPECT_TRUE(MainWindow->CompanyLogo.isEmpty());
        EXPECT_EQ(MainWindow->WindowsSaperator, QLatin1Char('.'));
        EXPECT_EQ(MainWindow->WindowsThousandSeparator, QLatin1Char(','));
        EXPECT_TRUE(MainWindow->ChangeForAllBool);
        EXPECT_FALSE(MainWindow->OpenZeroOneWithMagSignalsXYZ);
        // At start, moving average and depth correction are checked; magnetometer, conductivity
        // module and preliminary are not.
        EXPECT_TRUE(MainWindow->OptionChecked(TMainOption::MovingAverage));
        EXPECT_TRUE(MainWindow->OptionChecked(TMainOption::CorrectDepth));
        EXPECT_FALSE(MainWindow->OptionChecked(TMainOption::Magnetometer));
        EXPECT_FALSE(MainWindow->OptionChecked(TMainOption::ConductivityModule));
        EXPECT_FALSE(MainWindow->OptionChecked(TMainOption::Preliminary));

        MainWindow->SetPlotType(InternationalPlot);
        EXPECT_EQ(MainWindow->PlotType(), InternationalPlot);
        MainWindow->SetStatusText("GEF-file opened");
        EXPECT_EQ(MainWindow->StatusText(), "GEF-file opened");
        // StatusTexts keeps every text that was set, so the test checks the history as well as the
        // current text.
        EXPECT_EQ(window.StatusTexts, std::vector<QString>{"GEF-file opened"});
    }
    // This runs only after the window's scope has ended, so the window's destruction must have
    // reset the global pointer.
    EXPECT_EQ(MainWindow, nullptr);
}

// Each language click changes the window's language and also the translation module's current
// language; be1Click gives French.
TEST(MainWindowState, LanguageSwitchesFollowTheTranslation)
{
    TScriptedMainWindow window;
    window.nl1Click();
    EXPECT_EQ(window.MyGetCurrentLanguage(), TLanguageType::nl);
    EXPECT_EQ(i18n::GetCurrentLanguage(), "nl");
    window.de1Click();
    EXPECT_EQ(window.MyGetCurrentLanguage(), TLanguageType::de);
    window.be1Click();
    EXPECT_EQ(window.MyGetCurrentLanguage(), TLanguageType::fr);
    // "pt" has no language type of its own, so the window reports English.
    window.SwitchLanguage("pt");
    EXPECT_EQ(window.MyGetCurrentLanguage(), TLanguageType::en);
    window.endefault1Click();
    EXPECT_EQ(window.MyGetCurrentLanguage(), TLanguageType::en);
}

// With no sounding open, saving the defaults yields exactly one information message and nothing
// else.
TEST(MainWindowState, SaveSettingsAsDefaultWithoutASoundingWindowOnlySaysSo)
{
    TScriptedMainWindow window;
    window.Savesettingsasdefault1Click();
    ASSERT_EQ(window.messages().size(), 1u);
    EXPECT_EQ(window.messages()[0].Kind, TScriptedMainWindow::MessageKind::Information);
    EXPECT_EQ(window.messages()[0].Text, "There is no CPT-file opened");
}

TEST(MainWindowState, UseForAllAnswerIsNotAskedAgain)
{
    TScriptedMainWindow window;
    // One scripted answer per question is enough: with "use for all" set, later calls must not use
    // up another answer.
    window.FsAreaAnswers = {{1, false, true}};
    window.MagnetoFullScaleAnswers = {{2, true, true}};
    window.TemperatureSensorAnswers = {{0, false, true}};

    for (int file = 0; file < 3; ++file) {
        // Three files in a row ask each question only once, and they get back the first answer,
        // including the full-scale checkbox.
        EXPECT_EQ(window.SelectFsArea("fs area for: C10"), 1);
        const TChoiceAnswer fullScale = window.SelectMagnetoFullScale();
        EXPECT_EQ(fullScale.ItemIndex, 2);
        EXPECT_TRUE(fullScale.Checked);
        EXPECT_EQ(window.SelectTemperatureSensor(), 0);
    }
    EXPECT_EQ(window.FsAreaAsked, 1);
    EXPECT_EQ(window.MagnetoFullScaleAsked, 1);
    EXPECT_EQ(window.TemperatureSensorAsked, 1);
    // The caption given on the first and only asking call is the one recorded.
    EXPECT_EQ(window.LastFsAreaCaption, "fs area for: C10");
}

TEST(MainWindowState, UseAsksAgainAndPresetsTheLastChoice)
{
    TScriptedMainWindow window;
    // Unscripted questions keep the preset: 225 cm², 100.000 nT without interface,
    // and the temperature sensor of the maker's cones.
    EXPECT_EQ(window.SelectFsArea("fs area"), 0);
    // Each of these unscripted calls still counts as asked, because no "use for all" is in effect.
    EXPECT_EQ(window.SelectMagnetoFullScale().ItemIndex, 0);
    EXPECT_FALSE(window.SelectMagnetoFullScale().Checked);
    EXPECT_EQ(window.SelectTemperatureSensor(), 1);

    window.MagnetoFullScaleAnswers = {{1, true, false}};
    EXPECT_EQ(window.SelectMagnetoFullScale().ItemIndex, 1);
    // Asked again, with the last choice preset.
    const TChoiceAnswer again = window.SelectMagnetoFullScale();
    EXPECT_EQ(again.ItemIndex, 1);
    EXPECT_TRUE(again.Checked);
    // Calls at 91, 92, 96 and 98 each asked, giving 4.
    EXPECT_EQ(window.MagnetoFullScaleAsked, 4);
}

// BeginOpenCommand forgets "use for all" only for the sleeve area and the friction ratio. The
// magnetometer full scale and the temperature sensor stay remembered across open commands.
TEST(MainWindowState, OpenCommandAsksSleeveAreaAndFrictionRatioAgainOnly)
{
    TScriptedMainWindow window;
    window.FsAreaAnswers = {{1, false, true}, {0, false, false}};
    window.MagnetoFullScaleAnswers = {{1, false, true}};
    window.TemperatureSensorAnswers = {{0, false, true}};
    // Friction ratio answers: item 0 with "use for all" imports (true); the later item 1 without
    // it declines (false).
    window.ImportRfAnswers = {{0, false, true}, {1, false, false}};

    window.BeginOpenCommand();
    window.SelectFsArea("fs area");
    window.SelectMagnetoFullScale();
    window.SelectTemperatureSensor();
    EXPECT_TRUE(window.ImportFrictionRatio());
    // The second call reuses the remembered yes without asking, so ImportRfAsked is still 1 here.
    EXPECT_TRUE(window.ImportFrictionRatio());

    window.BeginOpenCommand();
    EXPECT_FALSE(window.FsAreaUseForAll());
    EXPECT_FALSE(window.ImportRfUseForAll());
    EXPECT_TRUE(window.MagnetoFullScaleUseForAll());
    EXPECT_TRUE(window.TemperatureSensorUseForAll());
    EXPECT_EQ(window.SelectFsArea("fs area"), 0);
    EXPECT_EQ(window.SelectMagnetoFullScale().ItemIndex, 1);
    EXPECT_EQ(window.SelectTemperatureSensor(), 0);
    EXPECT_FALSE(window.ImportFrictionRatio());

    // The sleeve area and friction ratio questions were asked once per open command; the other two
    // only in the first one.
    EXPECT_EQ(window.FsAreaAsked, 2);
    EXPECT_EQ(window.MagnetoFullScaleAsked, 1);
    EXPECT_EQ(window.TemperatureSensorAsked, 1);
    EXPECT_EQ(window.ImportRfAsked, 2);
}

// A No given with "use for all" is returned for every later file without asking, until
// BeginOpenCommand clears it.
TEST(MainWindowState, FrictionRatioNoForAllIsKeptUntilTheNextOpenCommand)
{
    TScriptedMainWindow window;
    window.ImportRfAnswers = {{1, false, true}};
    for (int file = 0; file < 4; ++file)
        EXPECT_FALSE(window.ImportFrictionRatio());
    EXPECT_EQ(window.ImportRfAsked, 1);

    // Closed with "Use for all" checked but no button: No, also for the next files.
    window.BeginOpenCommand();
    // Item -1 means the dialog was closed without pressing a button.
    window.ImportRfAnswers = {{-1, false, true}};
    EXPECT_FALSE(window.ImportFrictionRatio());
    EXPECT_FALSE(window.ImportFrictionRatio());
    EXPECT_EQ(window.ImportRfAsked, 2);

    // Yes without "Use for all" asks again.
    window.ImportRfAnswers = {{0, false, false}, {0, false, false}};
    window.BeginOpenCommand();
    EXPECT_TRUE(window.ImportFrictionRatio());
    EXPECT_TRUE(window.ImportFrictionRatio());
    // Neither answer has "use for all", so both calls ask: 2 + 2 = 4.
    EXPECT_EQ(window.ImportRfAsked, 4);
}

// BeginOpenCommand copies the Magnetometer option into OpenZeroOneWithMagSignalsXYZ. Changing the
// option afterwards has no effect until the next open command.
TEST(MainWindowState, OpenCommandTakesOverTheMagnetometerOption)
{
    TScriptedMainWindow window;
    window.SetOptionChecked(TMainOption::Magnetometer, true);
    EXPECT_FALSE(window.OpenZeroOneWithMagSignalsXYZ);
    window.BeginOpenCommand();
    EXPECT_TRUE(window.OpenZeroOneWithMagSignalsXYZ);
    window.SetOptionChecked(TMainOption::Magnetometer, false);
    EXPECT_TRUE(window.OpenZeroOneWithMagSignalsXYZ);
    window.BeginOpenCommand();
    EXPECT_FALSE(window.OpenZeroOneWithMagSignalsXYZ);
}

// Confirmations take their answers from ConfirmationAnswers in order, and mrCancel once the list
// is empty. Each call is recorded as a message together with its button set.
TEST(MainWindowState, ScriptedConfirmationsAreRecordedAndAnsweredInOrder)
{
    TScriptedMainWindow window;
    window.ConfirmationAnswers = {mrNo};
    EXPECT_EQ(window.ShowConfirmation("Closing CPT..  Save file?", mbYes | mbNo | mbCancel), mrNo);
    EXPECT_EQ(window.ShowConfirmation("again", mbYes | mbNo), mrCancel);
    ASSERT_EQ(window.messages().size(), 2u);
    EXPECT_EQ(window.messages()[0].Buttons, unsigned(mbYes | mbNo | mbCancel));
}
} // namespace
