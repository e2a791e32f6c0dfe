// Answers the modal dialogs a test sets off, by timer, as a user would.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

// Answers each modal dialog that opens while it lives with the next step; a dialog
// beyond the steps is closed and counted, so a question asked once too often fails
// the test instead of waiting for ever. Without steps every dialog is closed. With a
// class name only dialogs of that class are answered (others, such as a progress
// dialog, run their course).
//
// Each showing of a dialog is answered once: a dialog still open after its answer
// fails the test and is cancelled, instead of taking the next step (which would
// hide why the first answer did not take).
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
            if (dialog == FAnswered) {
                ADD_FAILURE() << "The dialog " << dialog->metaObject()->className() << " \""
                              << dialog->windowTitle().toStdString()
                              << "\" is still open after its answer; it is cancelled.";
                dialog->done(QDialog::Rejected);
                return;
            }
            ++Shown;
            // The showing ends when the dialog finishes; the same object shown again
            // is a new question.
            FAnswered = dialog;
            QObject::connect(
                dialog, &QDialog::finished, &FTimer, [this] { FAnswered = nullptr; },
                Qt::SingleShotConnection);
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
    QPointer<QDialog> FAnswered;
    QTimer FTimer;
};

inline void Press(QDialog &dialog, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &press);
}

// Chooses files in Qt's own file dialog and confirms them, as a user who types the
// names into the name box and presses Enter. Names without a folder are taken in
// the dialog's folder; for a full name the dialog first goes to its folder, when
// that exists, as a user would (the dialog reads a folder in the background and
// rewrites the name box from it). Several names are chosen together.
// QFileDialog::selectFile leaves the name box alone while it has the focus (and
// Accept then sees the old name, or none), so the names go into the box itself; a
// row still selected in the list would win over the typed names, so the selection
// is cleared first. A dialog that does not take the names fails the test and is
// cancelled.
inline void ChooseInFileDialog(QFileDialog &dialog, const QStringList &names)
{
    auto *nameBox = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    auto *list = dialog.findChild<QAbstractItemView *>(QStringLiteral("listView"));
    if (!nameBox || !list) {
        ADD_FAILURE() << "Not Qt's own file dialog: " << dialog.windowTitle().toStdString();
        dialog.reject();
        return;
    }
    QStringList typed = names;
    if (names.size() > 1)
        for (QString &name : typed)
            name = QLatin1Char('"') + name + QLatin1Char('"');
    const QFileInfo first(names.value(0));
    if (first.isAbsolute() && first.dir().exists())
        dialog.setDirectory(first.absolutePath());
    list->selectionModel()->clear();
    nameBox->setText(typed.join(QLatin1Char(' ')));
    // The dialog's own accept (QFileDialog declares it protected), as Enter calls it.
    QMetaObject::invokeMethod(&dialog, "accept");
    if (dialog.isVisible()) {
        ADD_FAILURE() << "The file dialog \"" << dialog.windowTitle().toStdString() << "\" did not take "
                      << nameBox->text().toStdString() << "; it is cancelled.";
        dialog.reject();
    }
}

inline void ChooseInFileDialog(QFileDialog &dialog, const QString &name)
{
    ChooseInFileDialog(dialog, QStringList{name});
}

// A step that chooses this file in the file dialog it answers.
inline std::function<void(QDialog &)> ChooseFile(const QString &name)
{
    return [name](QDialog &dialog) {
        auto *files = qobject_cast<QFileDialog *>(&dialog);
        if (!files) {
            ADD_FAILURE() << "Expected a file dialog for " << name.toStdString() << ", got "
                          << dialog.metaObject()->className();
            dialog.reject();
            return;
        }
        ChooseInFileDialog(*files, name);
    };
}
