// A run the user waits for (an open, an import, an export, the drawing of many
// pages): the busy cursor while it lasts, and once it has taken longer than a
// moment a progress form that follows the run's reports (platform/Progress.h).
// A run inside another keeps the outer one's form, whose figure covers both.
// What the user clicked or typed while a run that lasted held it back is dropped
// when the run ends (DropHeldBackInput), not carried out after it.
#pragma once

#include "platform/Progress.h"
#include "platform/widgets/ProgressForm.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

class TBusyRun : public progress::TListener
{
  public:
    // Whether a click on the progress form asks the run to stop. A run that can stop
    // shows its form modal to the whole program and lets the user's input through
    // to it while it lasts; the other windows take none meanwhile.
    enum TStopping { CannotStop, StopsOnClick };

    TBusyRun(QWidget *parent, const QString &caption, TStopping stopping = CannotStop);
    ~TBusyRun() override;
    TBusyRun(const TBusyRun &) = delete;
    TBusyRun &operator=(const TBusyRun &) = delete;

    void Show(int percent) override;
    bool StopAsked() const override;
    // The progress form, once the run has shown one.
    TProgressForm *Form() const { return FForm; }

  private:
    QPointer<QWidget> Parent;
    QString Caption;
    TStopping Stopping;
    QElapsedTimer Clock;
    // Gone with its parent, should the parent go first.
    QPointer<TProgressForm> FForm;
    // The listener before this run: this run listens only when there was none.
    progress::TListener *Before = nullptr;
    bool Listening = false;
};

// Input the user made while the program held it back (a run that lets Qt process
// only other events, or none, leaves clicks, keys and the closing of windows waiting
// in the window system's queue) is taken from that queue and dropped: a click on
// "Close all" made during an export would close the windows once it ended. What
// else waits is processed as usual.
void DropHeldBackInput();

// While a question or a message waits for the user inside a busy run: the normal
// cursor over it, and the busy one again afterwards.
class TBusyPause
{
  public:
    TBusyPause();
    ~TBusyPause();
    TBusyPause(const TBusyPause &) = delete;
    TBusyPause &operator=(const TBusyPause &) = delete;

  private:
    int Paused = 0;
};
