// The signal choice of the spreadsheet import.
#include "editor/SpreadsheetSignalsDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{

// One dialog is run three times. Closing rejects and sets nothing. Ok with the default boxes takes
// qc and qst. Ok after code changes the boxes takes fs, qt and qc, but not qst.
TEST(SignalSelect, OkTakesTheBoxesTheCloseBoxNothing)
{
    TSignalSelect form;
    // Caption, bold label, on-top window flag and button text as the user sees them.
    EXPECT_EQ(form.windowTitle(), "SignalSelect");
    EXPECT_EQ(form.SelectLabel->text(), "Select Signals");
    EXPECT_TRUE(form.SelectLabel->font().bold());
    EXPECT_EQ(form.irescheck->text(), "I res");
    EXPECT_EQ(form.Button1->text(), "Ok");
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    // Nothing is set before "Ok".
    EXPECT_FALSE(form.qcbool());
    // Before any Ok the getters read false and zero, even though the first Ok below shows that qc
    // and qst are ticked by default.
    EXPECT_EQ(form.GetSignalCount(), 0);

    // close() without Ok rejects the dialog, and the count stays 0.
    QTimer::singleShot(0, &form, [&form] { form.close(); });
    EXPECT_EQ(form.exec(), QDialog::Rejected);
    EXPECT_EQ(form.GetSignalCount(), 0);

    // Ok with no box changed: 2 = qc + qst.
    QTimer::singleShot(0, &form, [&form] { form.Button1->click(); });
    EXPECT_EQ(form.exec(), QDialog::Accepted);
    EXPECT_TRUE(form.qcbool());
    EXPECT_TRUE(form.qstbool());
    EXPECT_FALSE(form.fsbool() || form.ubool() || form.iresbool() || form.qt_abool());
    EXPECT_EQ(form.GetSignalCount(), 2);

    // The boxes are changed from code between runs. The getters follow them only at the next Ok.
    form.fscheck->setChecked(true);
    form.QtCheck->setChecked(true);
    form.QstCheck->setChecked(false);
    QTimer::singleShot(0, &form, [&form] { form.Button1->click(); });
    // The result is not checked here. The second Ok re-reads every box, so unticking qst clears
    // its getter.
    form.exec();
    EXPECT_TRUE(form.fsbool() && form.qt_abool() && form.qcbool());
    EXPECT_FALSE(form.qstbool());
    // 3 = qc, fs and qt.
    EXPECT_EQ(form.GetSignalCount(), 3);
}

} // namespace
