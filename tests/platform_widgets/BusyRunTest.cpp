#include "platform/widgets/BusyRun.h"
#include "platform/widgets/ProgressForm.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QProgressBar>
#include <QThread>
#include <gtest/gtest.h>

namespace
{

bool BusyCursorShown()
{
    return QApplication::overrideCursor() != nullptr &&
           QApplication::overrideCursor()->shape() == Qt::WaitCursor;
}

} // namespace

// The busy cursor lasts as long as the run, an inner run included, and the
// outer run alone listens to the reports.
TEST(BusyRun, BusyCursorForTheRunAndOneListenerForNestedRuns)
{
    ASSERT_EQ(progress::Listener(), nullptr);
    {
        TBusyRun outer(nullptr, QStringLiteral("large.gef"));
        EXPECT_TRUE(BusyCursorShown());
        EXPECT_EQ(progress::Listener(), &outer);
        {
            const TBusyRun inner(nullptr, QStringLiteral("sheets"));
            EXPECT_TRUE(BusyCursorShown());
            EXPECT_EQ(progress::Listener(), &outer);
        }
        EXPECT_TRUE(BusyCursorShown());
        // Early reports show no form: a short run only shows the cursor.
        progress::Report(1, 10);
        EXPECT_EQ(outer.Form(), nullptr);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(progress::Listener(), nullptr);
}

// A run that lasts shows its progress in a form captioned with what it works on,
// which goes with the run.
TEST(BusyRun, ALongRunShowsItsProgressInAForm)
{
    TBusyRun run(nullptr, QStringLiteral("large.gef"));
    QThread::msleep(600);
    progress::Report(3, 4);
    ASSERT_NE(run.Form(), nullptr);
    EXPECT_TRUE(run.Form()->isVisible());
    EXPECT_EQ(run.Form()->windowTitle(), QStringLiteral("large.gef"));
    EXPECT_EQ(run.Form()->ProgressBar1->value(), 75);
}

// A click on the form of a run that can stop asks it to stop; the form is modal to
// the whole program meanwhile. The form of any other run takes no notice of clicks.
TEST(BusyRun, AClickOnTheFormStopsOnlyARunThatCanStop)
{
    for (const TBusyRun::TStopping stopping : {TBusyRun::StopsOnClick, TBusyRun::CannotStop}) {
        const bool canStop = stopping == TBusyRun::StopsOnClick;
        SCOPED_TRACE(canStop ? "can stop" : "cannot stop");
        TBusyRun run(nullptr, QStringLiteral("large.gef"), stopping);
        QThread::msleep(600);
        progress::Report(1, 4);
        ASSERT_NE(run.Form(), nullptr);
        EXPECT_EQ(run.Form()->windowModality(), canStop ? Qt::ApplicationModal : Qt::NonModal);
        EXPECT_FALSE(progress::StopAsked());
        QMouseEvent click(QEvent::MouseButtonPress, QPointF(5, 5), run.Form()->mapToGlobal(QPointF(5, 5)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(run.Form(), &click);
        EXPECT_EQ(progress::StopAsked(), canStop);
    }
    EXPECT_FALSE(progress::StopAsked());
}

// A question inside a run has the normal cursor; the run's busy cursor returns after.
TEST(BusyRun, AQuestionInsideARunHasTheNormalCursor)
{
    {
        const TBusyRun outer(nullptr, QStringLiteral("large.gef"));
        const TBusyRun inner(nullptr, QStringLiteral("sheets"));
        {
            const TBusyPause answering;
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        }
        EXPECT_TRUE(BusyCursorShown());
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
