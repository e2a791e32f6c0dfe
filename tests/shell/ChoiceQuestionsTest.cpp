// The readers' choice questions answered in the real dialogs of the main window.
#include "DialogAnswers.h"
#include "ShellFixture.h"

#include "model/ImportSignals.h"
#include "model/sounding.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/SelectFsDialogForm.h"
#include "platform/widgets/SelectMagFSDialogForm.h"
#include "platform/widgets/SelectTempCalcMethodeForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>

namespace
{

// Filling the signal list from the cone's signals is what asks the choice questions, so each test
// reads the answers off the returned sounding's fields.
std::unique_ptr<TCpt> ConeSounding(TZQMConeSignals coneSignals, bool magnetometer)
{
    auto cpt = std::make_unique<TCpt>();
    cpt->ConeInformation->SetConeSignals(coneSignals);
    cpt->Magnetometer = magnetometer;
    FillSignalListFromConeInfo(*cpt, DutchPlot);
    return cpt;
}

} // namespace

// Each dialog's radio group holds the state's item list in the same order, compared item by item;
// the dialogs are built hidden, as children of the window.
TEST_F(ShellTest, TheChoiceDialogsOfferTheStatesItems)
{
    auto w = MakeWindow();
    for (int i = 0; i < TMainWindowState::FsAreaItems.size(); ++i)
        EXPECT_EQ(w->SelectFsDialogForm->S15AreaRadioGroup->Item(i)->text(),
                  TMainWindowState::FsAreaItems[i]);
    for (int i = 0; i < TMainWindowState::MagnetoFullScaleItems.size(); ++i)
        EXPECT_EQ(w->SelectMagFSDialogForm->MagnFSRadioGroup->Item(i)->text(),
                  TMainWindowState::MagnetoFullScaleItems[i]);
    for (int i = 0; i < TMainWindowState::TemperatureSensorItems.size(); ++i)
        EXPECT_EQ(w->SelectTempCalcMethodeForm->TSensorTypeRadioGroup->Item(i)->text(),
                  TMainWindowState::TemperatureSensorItems[i]);
    EXPECT_FALSE(w->SelectFsDialogForm->isVisible());
    EXPECT_EQ(w->SelectFsDialogForm->parent(), w.get());
}

TEST_F(ShellTest, EscapeInTheFullScaleDialogAnswersTheRestOfTheRun)
{
    auto w = MakeWindow();
    // One scripted answer, for the first dialog shown: item 1 and the interface check box, then
    // Escape; Shown counts the dialogs that appeared.
    DialogAnswers answers({[](QDialog &dialog) {
        auto &mag = static_cast<TSelectMagFSDialogForm &>(dialog);
        mag.MagnFSRadioGroup->Item(1)->click();
        mag.IntefaceUsedCheckBox->click();
        Press(dialog, Qt::Key_Escape);
    }});
    auto first = ConeSounding(TZQMConeSignals::CF, true);
    // Item 1 of the full-scale list gives 250 mT, and Escape keeps both choices and marks them for
    // every later sounding rather than discarding them.
    EXPECT_EQ(first->MagnetoFullScale, MagFS_250mT);
    EXPECT_TRUE(first->MagnetoInterfaceUsed);
    EXPECT_TRUE(w->MagnetoFullScaleUseForAll());

    // A new Open command does not clear it.
    w->BeginOpenCommand();
    // Both later soundings, of another cone, take the kept answer without a dialog, so Shown stays
    // at 1.
    for (int i = 0; i < 2; ++i) {
        auto later = ConeSounding(TZQMConeSignals::CFIP, true);
        EXPECT_EQ(later->MagnetoFullScale, MagFS_250mT);
        EXPECT_TRUE(later->MagnetoInterfaceUsed);
    }
    EXPECT_EQ(answers.Shown, 1);
}

TEST_F(ShellTest, TheCloseBoxOfTheTemperatureDialogAnswersOnce)
{
    auto w = MakeWindow();
    int presetAtSecond = -1;
    // The first answer picks item 0 and leaves by the close box; the second records which item the
    // dialog opened on before pressing Return.
    DialogAnswers answers({
        [](QDialog &dialog) {
            static_cast<TSelectTempCalcMethodeForm &>(dialog).TSensorTypeRadioGroup->Item(0)->click();
            dialog.close();
        },
        [&presetAtSecond](QDialog &dialog) {
            presetAtSecond =
                static_cast<TSelectTempCalcMethodeForm &>(dialog).TSensorTypeRadioGroup->ItemIndex();
            Press(dialog, Qt::Key_Return);
        },
    });
    auto first = ConeSounding(TZQMConeSignals::CFIT, false);
    // Item 0 gives the GP sensor type and puts the temperature signal on channel 5, but closing
    // the dialog does not answer for later soundings.
    EXPECT_EQ(first->TempSensorType, TTemp_GP);
    ASSERT_NE(first->getSignal(TSignalIdent::Temperature), nullptr);
    EXPECT_EQ(first->getSignal(TSignalIdent::Temperature)->SignalSource, ch5);
    EXPECT_FALSE(w->TemperatureSensorUseForAll());

    // The second sounding asks again, and the dialog opens on the item picked the first time.
    auto second = ConeSounding(TZQMConeSignals::CFIIT, false);
    EXPECT_EQ(answers.Shown, 2);
    EXPECT_EQ(presetAtSecond, 0);
    EXPECT_EQ(second->TempSensorType, TTemp_GP);
}

TEST_F(ShellTest, TheFsDialogNamesTheConeAndAsksAgainAtTheNextOpenCommand)
{
    auto w = MakeWindow();
    QString title;
    int presetAtSecond = -1;
    // The first answer records the group's caption, picks item 1 and leaves by Button2, which
    // answers the rest of this Open command; the second records the preset and presses Return.
    DialogAnswers answers({
        [&title](QDialog &dialog) {
            auto &fs = static_cast<TSelectFsDialogForm &>(dialog);
            title = fs.S15AreaRadioGroup->title();
            fs.S15AreaRadioGroup->Item(1)->click();
            fs.Button2->click();
        },
        [&presetAtSecond](QDialog &dialog) {
            presetAtSecond = static_cast<TSelectFsDialogForm &>(dialog).S15AreaRadioGroup->ItemIndex();
            Press(dialog, Qt::Key_Return);
        },
    });
    w->BeginOpenCommand();
    EXPECT_EQ(w->SelectFsArea("fs area for:KL5W.7"), 1);
    EXPECT_EQ(title, "fs area for:KL5W.7");
    // Within the same Open command the first reply answers this cone too, with no dialog.
    EXPECT_EQ(w->SelectFsArea("fs area for:KL5W.8"), 1);
    EXPECT_EQ(answers.Shown, 1);
    // The caption stays as the last question set it.
    EXPECT_EQ(w->SelectFsDialogForm->S15AreaRadioGroup->title(), "fs area for:KL5W.7");

    // A new Open command asks again, preset to item 1; Return answers only this question, so
    // use-for-all stays off.
    w->BeginOpenCommand();
    EXPECT_EQ(w->SelectFsArea("fs area for:KL5W.9"), 1);
    EXPECT_EQ(answers.Shown, 2);
    EXPECT_EQ(presetAtSecond, 1);
    EXPECT_FALSE(w->FsAreaUseForAll());
}
