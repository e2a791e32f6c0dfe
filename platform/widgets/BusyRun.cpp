#include "platform/widgets/BusyRun.h"

#include "platform/widgets/ProgressForm.h"

#include <QApplication>
#include <QCursor>
#include <QProgressBar>

#include <exception>

namespace
{

// A run shorter than this shows only the busy cursor: a form that flashes up
// and goes again is more disturbing than none.
constexpr qint64 FormAfterMs = 500;

// Eats the input delivered while it is installed: spontaneous events only, those that
// came from the window system; what the program sends itself passes.
class TInputEater : public QObject
{
  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::Close:
            if (event->spontaneous())
                return true;
            break;
        case QEvent::ShortcutOverride:
            // Taken as the focus widget's own key: no shortcut runs for it.
            if (event->spontaneous()) {
                event->accept();
                return true;
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

// The longest the held input is taken for: what the user makes after it is theirs.
constexpr int DropForMs = 100;

} // namespace

void DropHeldBackInput()
{
    if (QCoreApplication::instance() == nullptr)
        return;
    TInputEater eater;
    QCoreApplication::instance()->installEventFilter(&eater);
    QCoreApplication::processEvents(QEventLoop::AllEvents, DropForMs);
    QCoreApplication::instance()->removeEventFilter(&eater);
}

TBusyRun::TBusyRun(QWidget *parent, const QString &caption, TStopping stopping)
    : Parent(parent), Caption(caption), Stopping(stopping)
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    Clock.start();
    if (progress::Listener() == nullptr) {
        Before = progress::SetListener(this);
        Listening = true;
    }
}

TBusyRun::~TBusyRun()
{
    if (Listening)
        progress::SetListener(Before);
    delete FForm;
    // A run that lasted long enough for the user to click meanwhile; the outermost one
    // only, once for all, and not while a failure leaves it.
    if (Listening && std::uncaught_exceptions() == 0 && Clock.elapsed() >= FormAfterMs)
        DropHeldBackInput();
    QApplication::restoreOverrideCursor();
}

void TBusyRun::Show(int percent)
{
    if (FForm == nullptr) {
        if (Clock.elapsed() < FormAfterMs)
            return;
        FForm = new TProgressForm(Parent);
        FForm->setWindowTitle(Caption);
        FForm->ProgressBar1->setRange(0, 100);
        if (Stopping == StopsOnClick)
            FForm->setWindowModality(Qt::ApplicationModal);
        FForm->show();
    }
    FForm->ProgressBar1->setValue(percent);
    // The form paints now, in the middle of the run; what the user types or
    // clicks waits for the run's end, but for a click on the form of a run that
    // can stop (its modality keeps the input from every other window).
    QCoreApplication::processEvents(Stopping == StopsOnClick ? QEventLoop::AllEvents
                                                             : QEventLoop::ExcludeUserInputEvents);
}

bool TBusyRun::StopAsked() const
{
    return Stopping == StopsOnClick && FForm != nullptr && FForm->Cancel;
}

TBusyPause::TBusyPause()
{
    while (QApplication::overrideCursor() != nullptr) {
        QApplication::restoreOverrideCursor();
        ++Paused;
    }
}

TBusyPause::~TBusyPause()
{
    for (int i = 0; i < Paused; ++i)
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}
