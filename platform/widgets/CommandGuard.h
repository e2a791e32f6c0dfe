// One net for every command: a handler that throws ends only its own command.
//
// Qt must never see an exception leave a slot (it cannot unwind through its event
// loop). Every command handler therefore runs through RunCommand, which catches
// what the handler throws and shows it as an error message with the failure's
// text; the program goes on with the next command. TGuardedApplication catches
// what still slips through event handlers as the last net.
#pragma once

#include <QApplication>
#include <functional>

class QAction;

// The text shown for a failure without a text of its own.
QString UnknownFailureText();

// Runs the handler; returns false when it failed (the failure has been shown).
bool RunCommand(const std::function<void()> &handler);

// Connects the action's trigger to the handler through RunCommand and makes the
// action available: an action without a handler stays disabled.
void ConnectCommand(QAction *action, QObject *context, std::function<void()> handler);

class TGuardedApplication : public QApplication
{
  public:
    TGuardedApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
