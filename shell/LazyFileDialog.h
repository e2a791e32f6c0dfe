// A file dialog of the main window that is made when it is first used. Qt's own
// file dialog builds its whole form as it is made (views, models, a thread that
// reads the folder it starts in), and the main window keeps ten of them: made at
// the start they cost the program a good part of its start-up, for dialogs most
// sessions never show.
//
// It stands where the dialog's pointer stood: `->`, `*` and a QFileDialog pointer
// make the dialog, with its settings, on first use. Copies share the one dialog.
// The folder the main window gives all its dialogs is kept until the dialog exists.
#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QFileDialog;

class TLazyFileDialog
{
  public:
    // Makes the dialog, with every setting it starts with, when first used.
    using TMake = std::function<QFileDialog *()>;

    TLazyFileDialog() = default;
    explicit TLazyFileDialog(TMake make);

    // The dialog, made now if it was not yet; null before a maker was given.
    QFileDialog *Get() const;
    QFileDialog *operator->() const { return Get(); }
    QFileDialog &operator*() const { return *Get(); }
    operator QFileDialog *() const { return Get(); }

    bool Made() const { return FState && FState->Made; }

    // The folder the dialog shows: at once when it exists, else as it is made.
    void SetDirectory(const QString &folder);

  private:
    struct TState {
        TMake Make;
        bool Made = false;
        // Null once the dialog's owner has deleted it.
        QPointer<QFileDialog> Dialog;
        std::optional<QString> Folder;
    };
    std::shared_ptr<TState> FState;
};
