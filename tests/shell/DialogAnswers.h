// Answers the modal dialogs a test sets off, by timer, as a user would.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTimer>
#include <functional>
#include <vector>

// Answers each modal dialog that opens while it lives with the next step; a dialog
// beyond the steps is closed and counted, so a question asked once too often fails
// the test instead of waiting for ever. Without steps every dialog is closed. With a
// class name only dialogs of that class are answered (others, such as a progress
// dialog, run their course).
class DialogAnswers
{
  public:
    explicit DialogAnswers(std::vector<std::function<void(QDialog &)>> steps = {},
                           const char *onlyClass = nullptr)
        : FSteps(std::move(steps))
    {
        QObject::connect(&FTimer, &QTimer::timeout, [this, onlyClass] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || (onlyClass && !dialog->inherits(onlyClass)))
                return;
            ++Shown;
            if (FNext < FSteps.size())
                FSteps[FNext++](*dialog);
            else
                dialog->close();
        });
        FTimer.start(10);
    }

    int Shown = 0;

  private:
    std::vector<std::function<void(QDialog &)>> FSteps;
    std::size_t FNext = 0;
    QTimer FTimer;
};

inline void Press(QDialog &dialog, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &press);
}
