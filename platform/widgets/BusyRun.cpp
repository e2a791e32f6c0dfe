#include "platform/widgets/BusyRun.h"

#include "platform/widgets/ProgressForm.h"

#include <QApplication>
#include <QCursor>
#include <QProgressBar>

namespace
{

// A run shorter than this shows only the busy cursor: a form that flashes up
// and goes again is more disturbing than none.
constexpr qint64 FormAfterMs = 500;

} // namespace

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
