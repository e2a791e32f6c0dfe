/*
 * Tests three choice dialogs and the radio group they use. For each dialog the tests check its
 * texts and preset choice, which answer Escape and Enter give, and what the close box leaves
 * behind. They also check whether "Use for all" survives a new showing: the fs dialog clears it,
 * the other two keep it. The helpers send keys the way a user types them and read a group's item
 * texts in index order, so the tests can compare whole lists.
 */
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/SelectFsDialogForm.h"
#include "platform/widgets/SelectMagFSDialogForm.h"
#include "platform/widgets/SelectTempCalcMethodeForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace
{

// A key as the user types it: to the focused control, from which it travels up to the
// dialog when the control does not take it.
void Press(QDialog &dialog, int key)
{
    // Sending the key to the focused control lets that control handle it first; a key it ignores
    // then travels up to the dialog. With no focus, the dialog gets the key directly.
    QWidget *target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

// Items reads Count() texts through Item(i), in index order, so they compare with one QStringList.
QStringList Items(const TRadioGroup &group)
{
    QStringList items;
    for (int i = 0; i < group.Count(); ++i)
        items << group.Item(i)->text();
    return items;
}

} // namespace

TEST(ChoiceDialogs, TextsAndPresetChoices)
{
    TSelectFsDialogForm fs;
    EXPECT_EQ(fs.windowTitle(), "Select fs area");
    EXPECT_EQ(fs.S15AreaRadioGroup->title(), "fs area");
    EXPECT_EQ(Items(*fs.S15AreaRadioGroup), QStringList({"225 cm²", "200 cm²"}));
    // The fs dialog starts on its first area, while the temperature dialog further down starts on
    // its second sensor, index 1.
    EXPECT_EQ(fs.S15AreaRadioGroup->ItemIndex(), 0);
    EXPECT_EQ(fs.Button1->text(), "Use");
    EXPECT_EQ(fs.Button2->text(), "Use for all");
    EXPECT_TRUE(fs.Button1->isDefault());
    // A new dialog does not have "Use for all" set.
    EXPECT_FALSE(fs.UseForAll());

    TSelectMagFSDialogForm mag;
    EXPECT_EQ(mag.windowTitle(), "Select full scale");
    EXPECT_EQ(mag.MagnFSRadioGroup->title(), "Full scale value Magnetometer");
    EXPECT_EQ(Items(*mag.MagnFSRadioGroup),
              QStringList({"100.000 nT", "250.000 nT", "GP digital magneto cone"}));
    EXPECT_EQ(mag.MagnFSRadioGroup->ItemIndex(), 0);
    EXPECT_EQ(mag.IntefaceUsedCheckBox->text(), "Interface used");
    EXPECT_FALSE(mag.IntefaceUsedCheckBox->isChecked());
    EXPECT_TRUE(mag.UseButton->isDefault());
    EXPECT_FALSE(mag.UseForAll());

    TSelectTempCalcMethodeForm temperature;
    EXPECT_EQ(temperature.windowTitle(), "Temperature sensor");
    EXPECT_EQ(temperature.TSensorTypeRadioGroup->title(), "Select temperature sensor type");
    EXPECT_EQ(Items(*temperature.TSensorTypeRadioGroup),
              QStringList({"Geopoint conus", "KRxCFPTxy temperature sensor"}));
    EXPECT_EQ(temperature.TSensorTypeRadioGroup->ItemIndex(), 1);
    EXPECT_TRUE(temperature.UseButton->isDefault());
    EXPECT_FALSE(temperature.UseForAll());
}

// Escape does not merely reject: each dialog hides with UseForAll set. The mag case shows that the
// choice made before Escape stays.
TEST(ChoiceDialogs, EscapePressesUseForAll)
{
    TSelectFsDialogForm fs;
    fs.show();
    Press(fs, Qt::Key_Escape);
    EXPECT_TRUE(fs.UseForAll());
    EXPECT_FALSE(fs.isVisible());

    TSelectMagFSDialogForm mag;
    mag.show();
    mag.MagnFSRadioGroup->SetItemIndex(1);
    Press(mag, Qt::Key_Escape);
    EXPECT_TRUE(mag.UseForAll());
    EXPECT_FALSE(mag.isVisible());
    EXPECT_EQ(mag.MagnFSRadioGroup->ItemIndex(), 1);

    TSelectTempCalcMethodeForm temperature;
    temperature.show();
    Press(temperature, Qt::Key_Escape);
    EXPECT_TRUE(temperature.UseForAll());
    EXPECT_FALSE(temperature.isVisible());
}

TEST(ChoiceDialogs, EnterPressesUse)
{
    TSelectFsDialogForm fs;
    fs.show();
    fs.S15AreaRadioGroup->SetItemIndex(1);
    // Return presses "Use": the dialog is accepted, UseForAll stays false and the second area
    // remains chosen.
    Press(fs, Qt::Key_Return);
    EXPECT_EQ(fs.result(), QDialog::Accepted);
    EXPECT_FALSE(fs.UseForAll());
    EXPECT_EQ(fs.S15AreaRadioGroup->ItemIndex(), 1);

    // "Use" takes back an earlier "Use for all".
    TSelectMagFSDialogForm mag;
    // UseForAll is set first so the test can show that "Use" clears it.
    mag.SetUseForAll(true);
    mag.show();
    Press(mag, Qt::Key_Return);
    EXPECT_EQ(mag.result(), QDialog::Accepted);
    EXPECT_FALSE(mag.UseForAll());

    TSelectTempCalcMethodeForm temperature;
    temperature.SetUseForAll(true);
    temperature.show();
    // The keypad Enter key answers the same as Return.
    Press(temperature, Qt::Key_Enter);
    EXPECT_EQ(temperature.result(), QDialog::Accepted);
    EXPECT_FALSE(temperature.UseForAll());
}

TEST(ChoiceDialogs, TheCloseBoxLeavesTheAnswerAndKeepsTheChoice)
{
    TSelectMagFSDialogForm mag;
    mag.show();
    mag.MagnFSRadioGroup->SetItemIndex(2);
    mag.IntefaceUsedCheckBox->setChecked(true);
    // close() acts like the close box: the dialog hides with UseForAll still false, and the group
    // index and check box keep what the user set.
    mag.close();
    EXPECT_FALSE(mag.isVisible());
    EXPECT_FALSE(mag.UseForAll());
    EXPECT_EQ(mag.MagnFSRadioGroup->ItemIndex(), 2);
    EXPECT_TRUE(mag.IntefaceUsedCheckBox->isChecked());

    TSelectTempCalcMethodeForm temperature;
    temperature.show();
    temperature.TSensorTypeRadioGroup->SetItemIndex(0);
    temperature.close();
    EXPECT_FALSE(temperature.UseForAll());
    EXPECT_EQ(temperature.TSensorTypeRadioGroup->ItemIndex(), 0);
}

TEST(ChoiceDialogs, EveryShowingOfTheFsDialogAsksAnew)
{
    TSelectFsDialogForm fs;
    fs.show();
    // Button2 is "Use for all", so the click sets the answer.
    fs.Button2->click();
    EXPECT_TRUE(fs.UseForAll());
    // Showing the fs dialog again clears the earlier answer, and a close afterwards does not set
    // it again.
    fs.show();
    EXPECT_FALSE(fs.UseForAll());
    fs.close();
    EXPECT_FALSE(fs.UseForAll());

    // The other two keep theirs over a showing.
    TSelectMagFSDialogForm mag;
    // The mag dialog keeps a "Use for all" that was set before it was shown.
    mag.SetUseForAll(true);
    mag.show();
    EXPECT_TRUE(mag.UseForAll());
}

TEST(RadioGroup, ItemIndex)
{
    // The group starts with no item chosen, which reads as -1. A click on an item and SetItemIndex
    // both move the index, and SetItemIndex(-1) clears it without blocking a later choice.
    TRadioGroup group("Caption", {"a", "b", "c"});
    EXPECT_EQ(group.ItemIndex(), -1);
    group.SetItemIndex(2);
    EXPECT_EQ(group.ItemIndex(), 2);
    group.Item(0)->click();
    EXPECT_EQ(group.ItemIndex(), 0);
    group.SetItemIndex(-1);
    EXPECT_EQ(group.ItemIndex(), -1);
    group.SetItemIndex(1);
    EXPECT_EQ(group.ItemIndex(), 1);
}
