/*
 * Tests four shell dialogs on their own, without a main window: the interval-and-folder form, the
 * one-or-all choice, the progress form and the startup screen. Each test builds a form, shows it,
 * drives it by setting its widgets or sending it mouse events through Click, and then reads its
 * fields, widgets or dialog result back. StepFor builds a fresh interval form for each case, so no
 * step or text carries from one case to the next.
 */
#include "platform/widgets/ProgressForm.h"
#include "shell/IntervalPathForm.h"
#include "shell/OneOrAllForm.h"
#include "shell/StartupScreen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{

// Sends a left press and then a release at the widget's centre straight to the widget, so the
// widget gets a click wherever it is on screen; the release reports no button still held, as a
// real release does.
void Click(QWidget *widget)
{
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    const QPointF global = widget->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

// Runs the dialog's OK step for a typed interval and returns the step.
int StepFor(int samplingInterval, const QString &typed)
{
    // A new form on each call, so the step the form remembers from an earlier OK cannot leak into
    // this case.
    TIntervalPathForm form;
    // N is set before show, since showing fills the interval list from it.
    form.F_CptDepthInterval = samplingInterval;
    form.show();
    form.DepthIntervalComboBox->setEditText(typed);
    form.OkButtonClick();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    return form.f_DepthInterval;
}

} // namespace

TEST(IntervalPathForm, StepFromTheTypedInterval)
{
    struct Case {
        int n;
        const char *typed;
        int step;
    };
    // The table expects the typed interval divided by N and rounded, with halves going to the even
    // number (5/2 gives 2, 7/2 gives 4, 3/2 gives 2). N of 0 or below takes the typed number as it
    // is ({0,"10"} gives 10, {-3,"5"} gives 5). Text that is not a number, empty text, and a
    // quotient that rounds to zero ({20,"5"} gives 0.25) all give 1.
    const Case cases[] = {
        {2, "10", 5}, {2, "5", 2},   {2, "3", 2},   {2, "1", 1},  {2, "abc", 1}, {1, "10", 10},
        {2, "7", 4},  {0, "10", 10}, {0, "abc", 1}, {-3, "5", 5}, {20, "5", 1},  {2, "", 1},
    };
    // The message names N and the text, so a failing row can be told apart from the others.
    for (const Case &c : cases)
        EXPECT_EQ(StepFor(c.n, c.typed), c.step) << "N " << c.n << " text \"" << c.typed << "\"";
}

TEST(IntervalPathForm, ShowingFillsTheIntervalsAndTheFolder)
{
    TIntervalPathForm form;
    // Before the first show, the step is 1 and the file-name view is off.
    EXPECT_EQ(form.f_DepthInterval, 1);
    EXPECT_FALSE(form.F_ViewFileName);
    form.F_CptDepthInterval = 2;
    form.F_path = "/data/project/";
    form.show();
    QStringList items;
    for (int i = 0; i < form.DepthIntervalComboBox->count(); ++i)
        items << form.DepthIntervalComboBox->itemText(i);
    // With N of 2 the list is N times 1, 2, 5, 10 and 20, and N itself is the current text.
    EXPECT_EQ(items, QStringList({"2", "4", "10", "20", "40"}));
    EXPECT_EQ(form.DepthIntervalComboBox->currentText(), "2");
    EXPECT_EQ(form.PathEdit->text(), "/data/project/");
    // The folder can be read in the box but not edited there.
    EXPECT_TRUE(form.PathEdit->isReadOnly());
}

TEST(IntervalPathForm, TheCloseBoxKeepsThePreviousValues)
{
    TIntervalPathForm form;
    form.F_CptDepthInterval = 2;
    form.show();
    form.DepthIntervalComboBox->setEditText("10");
    form.ViewFileNameCheckBox->setChecked(true);
    // OK with 10 typed and N of 2 stores the step 5 and the checked box.
    form.OkButtonClick();
    ASSERT_EQ(form.f_DepthInterval, 5);

    form.show();
    form.DepthIntervalComboBox->setEditText("40");
    form.ViewFileNameCheckBox->setChecked(false);
    // The close box must reject the dialog and leave the edited 40 and the cleared box unstored.
    form.close();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(form.f_DepthInterval, 5);
    EXPECT_TRUE(form.F_ViewFileName);
}

TEST(OneOrAllForm, OffersThisOrAllWithThisPreselected)
{
    TOneOrAllForm_Form form;
    form.setWindowTitle("PDF Export");
    form.show();
    const QList<QRadioButton *> items = form.RadioGroup1->findChildren<QRadioButton *>();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), "For this CPT");
    EXPECT_EQ(items[1]->text(), "Use for all");
    // ItemIndex follows the checked radio button, and the first one is checked on show.
    EXPECT_EQ(form.ItemIndex(), 0);
    items[1]->click();
    EXPECT_EQ(form.ItemIndex(), 1);
}

TEST(ProgressForm, AClickAnywhereAsksToStop)
{
    TProgressForm form;
    form.show();
    EXPECT_FALSE(form.Cancel);
    Click(form.ProgressBar1);
    EXPECT_TRUE(form.Cancel);

    // A second form, so a click on the form itself is checked apart from the click on its bar.
    TProgressForm other;
    other.show();
    Click(&other);
    EXPECT_TRUE(other.Cancel);
}

TEST(StartupScreen, ShowsTheVersionInItsLayout)
{
    TStartupScreen splash;
    // The version label sits at the bottom right: 329 + 83 reaches the width of 412, and 267 + 39
    // ends one pixel above the height of 307.
    EXPECT_EQ(splash.size(), QSize(412, 307));
    EXPECT_EQ(splash.StartUpLMDMemo->text(), "V2.70");
    EXPECT_EQ(splash.StartUpLMDMemo->geometry(), QRect(329, 267, 83, 39));
    EXPECT_EQ(splash.Image1->geometry(), splash.Panel1->rect());
    EXPECT_EQ(splash.Timer1->interval(), 1000);
    // The one-second timer must not run before the screen is shown.
    EXPECT_FALSE(splash.Timer1->isActive());
}

TEST(StartupScreen, ClosesByItselfAfterOneSecond)
{
    TStartupScreen splash;
    QElapsedTimer clock;
    clock.start();
    // A guard in case it never closes.
    QTimer::singleShot(5000, &splash, &QDialog::reject);
    // exec runs until the screen accepts itself; the guard rejects it at 5000 ms, so a screen that
    // never closes ends with Rejected instead of hanging.
    const int result = splash.exec();
    const qint64 elapsed = clock.elapsed();
    EXPECT_EQ(result, QDialog::Accepted);
    // The bounds leave room for timer slack around the 1000 ms interval.
    EXPECT_GE(elapsed, 900);
    EXPECT_LT(elapsed, 4000);
}

TEST(StartupScreen, AClickOnTheVersionClosesItAtOnceButNotOnThePicture)
{
    TStartupScreen splash;
    splash.show();
    Click(splash.Image1);
    // A click on the picture leaves the screen open; only the version label accepts.
    EXPECT_TRUE(splash.isVisible());
    Click(splash.StartUpLMDMemo);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(splash.result(), QDialog::Accepted);
}
