/*
 * The shared dialog is built on the first Get, which also hands it a folder that SetDirectory
 * stored earlier. After that, folder changes go straight to the dialog, unless its owner has
 * deleted it.
 */
#include "shell/LazyFileDialog.h"

#include <QFileDialog>

TLazyFileDialog::TLazyFileDialog(TMake make) : FState(std::make_shared<TState>())
{
    FState->Make = std::move(make);
}

QFileDialog *TLazyFileDialog::Get() const
{
    if (!FState)
        return nullptr;
    // Made once: a dialog its owner has deleted is not made again.
    if (!FState->Made) {
        FState->Made = true;
        FState->Dialog = FState->Make();
        if (FState->Dialog && FState->Folder)
            FState->Dialog->setDirectory(*FState->Folder);
        FState->Folder.reset();
    }
    return FState->Dialog;
}

void TLazyFileDialog::SetDirectory(const QString &folder)
{
    if (!FState)
        return;
    if (FState->Made) {
        if (FState->Dialog)
            FState->Dialog->setDirectory(folder);
    } else {
        FState->Folder = folder;
    }
}
