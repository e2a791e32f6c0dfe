#include "platform/widgets/BusyRun.h"
#include "platform/widgets/ProgressForm.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <gtest/gtest.h>
#include <optional>
#ifdef TARVANE_QT_GUI_PRIVATE
#include <qpa/qwindowsysteminterface.h>
#endif

namespace
{

bool BusyCursorShown()
{
    return QApplication::overrideCursor() != nullptr &&
           QApplication::overrideCursor()->shape() == Qt::WaitCursor;
}

#ifdef TARVANE_QT_GUI_PRIVATE
// Queues a click on the button and Space on it (which clicks it too) as the window
// system hands them over: they wait until the program takes input again.
void QueueTwoClicks(QPushButton &button)
{
    QWindow *window = button.window()->windowHandle();
    const QPointF at = button.mapTo(button.window(), button.rect().center());
    const QPointF global = button.mapToGlobal(button.rect().center());
    using Queued = QWindowSystemInterface::AsynchronousDelivery;
    QWindowSystemInterface::handleMouseEvent<Queued>(window, at, global, Qt::LeftButton, Qt::LeftButton,
                                                     QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Queued>(window, at, global, Qt::NoButton, Qt::LeftButton,
                                                     QEvent::MouseButtonRelease);
    QWindowSystemInterface::handleKeyEvent<Queued>(window, QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier,
                                                   QStringLiteral(" "));
    QWindowSystemInterface::handleKeyEvent<Queued>(window, QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier,
                                                   QStringLiteral(" "));
}
#endif

} // namespace

// What the user clicks and types while a run that lasts holds it back is dropped when
// the run ends, not carried out after it (a click on "Close all" during an export
// closed the windows once it ended); without a run the same input clicks.
TEST(BusyRun, InputHeldBackByALongRunIsDroppedWhenItEnds)
{
#ifndef TARVANE_QT_GUI_PRIVATE
    GTEST_SKIP() << "input is queued as the window system does through a private header of Qt "
                    "(qpa/qwindowsysteminterface.h, Debian's qt6-base-private-dev), which the build "
                    "did not find";
#else
    const struct {
        const char *name;
        std::optional<TBusyRun::TStopping> run;
        int clicks;
    } cases[] = {
        {"no run", std::nullopt, 2},
        {"a run that cannot stop", TBusyRun::CannotStop, 0},
        {"a run that can stop", TBusyRun::StopsOnClick, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.resize(200, 100);
        auto *button = new QPushButton(QStringLiteral("Close all"), &window);
        button->setGeometry(50, 30, 100, 40);
        int clicks = 0;
        QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
        window.show();
        window.activateWindow();
        button->setFocus();
        QCoreApplication::processEvents();
        {
            std::optional<TBusyRun> run;
            if (c.run) {
                run.emplace(nullptr, QStringLiteral("large.gef"), *c.run);
                QThread::msleep(600);
                progress::Report(1, 4);
                ASSERT_NE(run->Form(), nullptr);
            }
            QueueTwoClicks(*button);
            // The form paints and the input waits; the form of a run that can stop
            // takes input, but for its own only (whatever came after its last paint
            // waits as well).
            if (c.run == TBusyRun::CannotStop) {
                progress::Report(2, 4);
                EXPECT_EQ(clicks, 0);
            }
        }
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(clicks, c.clicks);
    }
#endif
}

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
