// "Remark edit": the five remarks on depth, stored when the choice box gets the focus
// and on "OK"; the level read with "." only.
#include "editor/RemarkEditDlg.h"

#include "model/SettingsXML.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace
{

// The fifteen fields of the five remarks, as one comparable row.
struct TRemarkRow {
    // Holds the three fields of each remark in its own array, where index i is remark i + 1,
    // matching index i of the choice box.
    QString text[5];
    double depth[5];
    int xpos[5];
    // The defaulted comparison compares the three arrays element by element, so one EXPECT covers
    // all fifteen fields and a change to any remark fails it.
    bool operator==(const TRemarkRow &) const = default;
};

TRemarkRow Remarks(const TSettings &s)
{
    return {{s.remarkondepth1, s.remarkondepth2, s.remarkondepth3, s.remarkondepth4, s.remarkondepth5},
            {s.remarkondepth1_depth, s.remarkondepth2_depth, s.remarkondepth3_depth, s.remarkondepth4_depth,
             s.remarkondepth5_depth},
            {s.remarkondepth1_xpos, s.remarkondepth2_xpos, s.remarkondepth3_xpos, s.remarkondepth4_xpos,
             s.remarkondepth5_xpos}};
}

// Remarks 1 to 3 get values and 4 and 5 keep the TSettings defaults; remark 3's position 0 lies
// below the position box's minimum of 1, which ChosenRemarkShowsItsValues relies on.
TSettings FilledSettings()
{
    TSettings s;
    s.remarkondepth1 = "clay";
    s.remarkondepth1_depth = 1.5;
    s.remarkondepth1_xpos = 3;
    s.remarkondepth2 = "peat";
    s.remarkondepth2_depth = 2.75;
    s.remarkondepth2_xpos = 4;
    s.remarkondepth3 = "gravel";
    s.remarkondepth3_depth = 10;
    s.remarkondepth3_xpos = 0;
    return s;
}

class RemarkEditDlgTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The settings are handed over before FormShow, and no remark is chosen afterwards.
        Dialog.SetSettings(&Settings);
        Dialog.FormShow();
    }
    // Fills the three edits only; nothing reaches Settings until RemarkNumberComboBoxEnter or
    // OKBtnClick stores them for the chosen remark.
    void Type(const QString &text, const QString &level, int xpos)
    {
        Dialog.RemarkOnDepthEdit->setText(text);
        Dialog.RemarkDepthEdit->setText(level);
        Dialog.XposRemarkSpinEdit->setValue(xpos);
    }

    // Declared before Dialog, so the settings the dialog writes into are built before it and
    // destroyed after it.
    TSettings Settings = FilledSettings();
    TRemarkEditDlg Dialog;
};

TEST_F(RemarkEditDlgTest, OkWithoutAChoiceChangesNothing)
{
    EXPECT_EQ(Dialog.RemarkNumberComboBox->currentIndex(), -1);
    EXPECT_EQ(Dialog.RemarkNumberComboBox->count(), 5);
    EXPECT_EQ(Dialog.RemarkNumberComboBox->itemText(4), "Remark 5");
    EXPECT_FALSE(Dialog.RemarkDepthEdit->isEnabled());
    EXPECT_FALSE(Dialog.RemarkOnDepthEdit->isEnabled());
    EXPECT_FALSE(Dialog.XposRemarkSpinEdit->isEnabled());
    const TRemarkRow before = Remarks(Settings);
    Type("sand", "3.5", 7);
    // With no remark chosen, neither storing path writes anything, though the dialog is still
    // accepted.
    Dialog.RemarkNumberComboBoxEnter();
    Dialog.OKBtnClick();
    EXPECT_EQ(Dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(Remarks(Settings) == before);
}

TEST_F(RemarkEditDlgTest, OkStoresTheChosenRemark)
{
    // Index 1 is remark 2; choosing it enables the edits, and Type then overwrites the values they
    // show.
    Dialog.RemarkNumberComboBox->setCurrentIndex(1);
    EXPECT_TRUE(Dialog.RemarkOnDepthEdit->isEnabled());
    Type("sand", "3.5", 7);
    TRemarkRow expected = Remarks(Settings);
    expected.text[1] = "sand";
    expected.depth[1] = 3.5;
    expected.xpos[1] = 7;
    Dialog.OKBtnClick();
    EXPECT_TRUE(Remarks(Settings) == expected);
}

TEST_F(RemarkEditDlgTest, ReturningToTheChoiceStoresWhatCancelThenKeeps)
{
    Dialog.RemarkNumberComboBox->setCurrentIndex(0);
    Type("silt", "0.8", 2);
    // Storing on the choice box's focus is what puts remark 1 into Settings; reject does not undo
    // it and does not store the rubble typed over remark 3.
    Dialog.RemarkNumberComboBoxEnter();
    Dialog.RemarkNumberComboBox->setCurrentIndex(2);
    // The edits now show remark 3.
    EXPECT_EQ(Dialog.RemarkOnDepthEdit->text(), "gravel");
    Type("rubble", "4", 9);
    Dialog.reject();

    EXPECT_EQ(Settings.remarkondepth1, "silt");
    EXPECT_EQ(Settings.remarkondepth1_depth, 0.8);
    EXPECT_EQ(Settings.remarkondepth1_xpos, 2);
    EXPECT_EQ(Settings.remarkondepth3, "gravel");
    EXPECT_EQ(Settings.remarkondepth3_depth, 10);
    EXPECT_EQ(Settings.remarkondepth3_xpos, 0);
}

TEST_F(RemarkEditDlgTest, LevelIsReadWithAPointOnly)
{
    const struct {
        const char *typed;
        double stored;
    } cases[] = {{"abc", 0}, {"3,5", 0}, {"", 0}, {"3.5", 3.5}, {"-1.25", -1.25}, {"2E1", 20}};
    Dialog.RemarkNumberComboBox->setCurrentIndex(3);
    for (const auto &c : cases) {
        // Starting from 99 each round shows that 0 was written, not that the old value stayed.
        Settings.remarkondepth4_depth = 99;
        Dialog.RemarkDepthEdit->setText(c.typed);
        Dialog.RemarkNumberComboBoxEnter();
        EXPECT_EQ(Settings.remarkondepth4_depth, c.stored) << c.typed;
    }
}

TEST_F(RemarkEditDlgTest, ChosenRemarkShowsItsValues)
{
    Dialog.RemarkNumberComboBox->setCurrentIndex(1);
    EXPECT_EQ(Dialog.RemarkOnDepthEdit->text(), "peat");
    EXPECT_EQ(Dialog.RemarkDepthEdit->text(), "2.75");
    EXPECT_EQ(Dialog.XposRemarkSpinEdit->value(), 4);
    Dialog.RemarkNumberComboBox->setCurrentIndex(2);
    // A whole depth shows without decimals.
    EXPECT_EQ(Dialog.RemarkDepthEdit->text(), "10");
    // The position box holds 1 to 15: a stored 0 shows and goes back as 1.
    EXPECT_EQ(Dialog.XposRemarkSpinEdit->value(), 1);
    Dialog.OKBtnClick();
    EXPECT_EQ(Settings.remarkondepth3_xpos, 1);
    EXPECT_EQ(Dialog.XposRemarkSpinEdit->minimum(), 1);
    EXPECT_EQ(Dialog.XposRemarkSpinEdit->maximum(), 15);
}

} // namespace
