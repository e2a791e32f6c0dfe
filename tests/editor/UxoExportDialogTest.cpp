// The UXO export dialog: its boxes and Save button, and its grid with the heading row.
#include "editor/UxoExportDialog.h"

#include <QCheckBox>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(UxoExportForm, OnlyMagZCheckedAndSaveOfferedWhenABoxIsChecked)
{
    // Before it is shown, the dialog has only MagZ checked and Save disabled. Showing it enables
    // Save, because a box is already checked.
    TUxoForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Export UXO file"));
    EXPECT_TRUE(form.MagZCheckBox->isChecked());
    EXPECT_FALSE(form.MagXCheckBox->isChecked());
    EXPECT_FALSE(form.MagYCheckBox->isChecked());
    EXPECT_FALSE(form.MagResultantCheckBox->isChecked());
    EXPECT_FALSE(form.SaveButton->isEnabled());

    form.show();
    EXPECT_TRUE(form.SaveButton->isEnabled());
    // With MagZ cleared no box is checked. The loop then shows that each box alone is enough to
    // enable Save.
    form.MagZCheckBox->click();
    EXPECT_FALSE(form.SaveButton->isEnabled());
    for (QCheckBox *box :
         {form.MagResultantCheckBox, form.MagXCheckBox, form.MagYCheckBox, form.MagZCheckBox}) {
        box->click();
        EXPECT_TRUE(form.SaveButton->isEnabled());
        box->click();
        EXPECT_FALSE(form.SaveButton->isEnabled());
    }
    form.MagYCheckBox->click();
    form.SaveButton->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST(UxoExportForm, GridRowsKeepTheirCellsWhenTheCountChanges)
{
    TUxoForm form;
    // The second index is the row: with three rows, row 3 is beyond. The first index reaches 5
    // ("last"), and the writes at 6 and at row 3 are the ones past the grid.
    form.SetRowCount(3);
    EXPECT_EQ(form.RowCount(), 3);
    form.SetCells(1, 0, QStringLiteral("CPT number"));
    form.SetCells(2, 1, QStringLiteral("1.5"));
    form.SetCells(5, 2, QStringLiteral("last"));
    form.SetCells(6, 2, QStringLiteral("beyond"));
    form.SetCells(0, 3, QStringLiteral("beyond"));
    EXPECT_EQ(form.Cells(1, 0), QStringLiteral("CPT number"));
    EXPECT_EQ(form.Cells(2, 1), QStringLiteral("1.5"));
    EXPECT_EQ(form.Cells(5, 2), QStringLiteral("last"));
    EXPECT_EQ(form.Cells(3, 1), QString());
    // Shrinking to two rows drops row 2. Growing back to four brings it back empty, while row 1
    // keeps "1.5".
    form.SetRowCount(2);
    form.SetRowCount(4);
    EXPECT_EQ(form.Cells(2, 1), QStringLiteral("1.5"));
    EXPECT_EQ(form.Cells(5, 2), QString());
}
