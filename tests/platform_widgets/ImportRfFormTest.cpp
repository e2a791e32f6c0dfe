// The friction-ratio question: texts, focus, and the keys that answer it.
#include "platform/widgets/ImportRfForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// Runs the dialog modally; `act` runs once it is shown.
int ExecWith(TImportRfForm &form, const std::function<void()> &act)
{
    // The zero-delay timer fires inside the event loop that exec() starts, so act runs once the
    // dialog is up and modal. Because the form is the timer's context, the call belongs to the
    // form. The value returned is exec's result code.
    QTimer::singleShot(0, &form, act);
    return form.exec();
}

void PressKey(TImportRfForm &form, Qt::Key key)
{
    // The key goes where the user's key would go: to the focused control first.
    QWidget *target = form.focusWidget() ? form.focusWidget() : &form;
    // sendEvent delivers the key at once, before PressKey returns.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

TEST(ImportRfForm, TextsAndLayout)
{
    TImportRfForm form;
    EXPECT_EQ(form.windowTitle(), "Information");
    EXPECT_EQ(form.Label1->text(), "Importing friction ratio (Rf) from GEF-file?");
    EXPECT_EQ(form.UseForallCheckBox->text(), "Use for all");
    EXPECT_EQ(form.YesButton->text(), "Yes");
    EXPECT_EQ(form.NoButton->text(), "No");
    // At least the form's own size, and wide enough for the whole question.
    EXPECT_GE(form.width(), 268);
    // The height is fixed at 91, while the width may grow beyond 268 to fit the label's text.
    EXPECT_EQ(form.height(), 91);
    EXPECT_GE(form.Label1->width(), form.Label1->sizeHint().width());
    EXPECT_LE(form.Label1->geometry().right(), form.width());
    // Both buttons are 113 × 25 at y 60. No starts at 142, that is Yes's right edge 15 + 113 = 128
    // plus a gap of 14.
    EXPECT_EQ(form.YesButton->geometry(), QRect(15, 60, 113, 25));
    EXPECT_EQ(form.NoButton->geometry(), QRect(142, 60, 113, 25));
}

TEST(ImportRfForm, EscapeAnswersYesWithTheFocusOnYes)
{
    TImportRfForm form;
    QWidget *focused = nullptr;
    // The focus is read inside act because the dialog chooses it only when shown.
    const int result = ExecWith(form, [&] {
        focused = form.focusWidget();
        PressKey(form, Qt::Key_Escape);
    });
    EXPECT_EQ(focused, form.YesButton);
    // Escape answers Yes: the dialog is accepted and records Yes alone.
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(form.YesClicked());
    EXPECT_FALSE(form.NoClicked());
}

TEST(ImportRfForm, EnterAnswersNoEvenWithYesFocused)
{
    // Return and keypad Enter both answer No, which rejects the dialog, even though the focused
    // button is Yes.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        TImportRfForm form;
        const int result = ExecWith(form, [&] {
            // This checks that the focus really is on Yes before the key is sent.
            ASSERT_EQ(form.focusWidget(), form.YesButton);
            PressKey(form, key);
        });
        EXPECT_EQ(result, QDialog::Rejected) << key;
        EXPECT_TRUE(form.NoClicked()) << key;
        EXPECT_FALSE(form.YesClicked()) << key;
    }
}

TEST(ImportRfForm, CloseBoxAnswersNo)
{
    TImportRfForm form;
    // The close box rejects the dialog without recording Yes.
    const int result = ExecWith(form, [&] { form.close(); });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_FALSE(form.YesClicked());
}

TEST(ImportRfForm, UseForAllFollowsTheCheckBoxAndShowingClearsIt)
{
    TImportRfForm form;
    ExecWith(form, [&] {
        // The check box is ticked before No ends the dialog, so after exec returns UseForAll is
        // true and NoClicked is set.
        form.UseForallCheckBox->click();
        form.NoButton->click();
    });
    EXPECT_TRUE(form.UseForAll());
    EXPECT_TRUE(form.NoClicked());

    // Shown again, it starts from a cleared answer.
    bool checkedWhenShown = true;
    bool useForAllWhenShown = true;
    // The values are read inside act, after the new showing has reset them but before Yes ends the
    // dialog.
    ExecWith(form, [&] {
        checkedWhenShown = form.UseForallCheckBox->isChecked();
        useForAllWhenShown = form.UseForAll();
        form.YesButton->click();
    });
    EXPECT_FALSE(checkedWhenShown);
    EXPECT_FALSE(useForAllWhenShown);
    EXPECT_TRUE(form.YesClicked());
    EXPECT_FALSE(form.NoClicked());

    // InitImportRfForm performs the same reset without showing the form: the check box is cleared
    // and the earlier Yes is dropped.
    form.UseForallCheckBox->setChecked(true);
    form.InitImportRfForm();
    EXPECT_FALSE(form.UseForallCheckBox->isChecked());
    EXPECT_FALSE(form.YesClicked());
}

} // namespace
