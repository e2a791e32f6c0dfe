// The untouched copy of every GEF file the program opens: before the file is read it
// is copied once into the folder "ORG" beside it ("D:/cpt/S1.GEF" → "D:/cpt/ORG/S1.GEF").
// A copy that exists is never replaced, so ORG keeps each file as it came from the
// field, whatever the program writes back over it later. Files whose name ends in
// ".ORG.GEF" (any letter case) are copies already and are not copied again.
//
// The copy runs in 16 KiB blocks under the "Copy progress" dialog. Between blocks the
// event loop runs so the dialog repaints and its Cancel button is heard; the dialog is
// window-modal, so nothing but Cancel reaches the program meanwhile. The bytes go to a
// temporary file in ORG that takes the copy's name only when complete: a failed or
// cancelled copy leaves nothing behind, and the next opening tries again.
#pragma once

#include <QDialog>
#include <QObject>
#include <QString>

class QProgressBar;
class QPushButton;

class TCopyProgessDlg : public QDialog
{
    Q_OBJECT
  public:
    explicit TCopyProgessDlg(QWidget *parent = nullptr);

    QProgressBar *ProgressBar;
    QPushButton *CancelButton;

    // Cancel has been pressed.
    bool CancelIt() const { return fCancel; }
    void CancelButtonClick();

  protected:
    // Escape and the close box ask to cancel too; the copy closes the dialog.
    void reject() override;

  private:
    void FormCreate();

    bool fCancel = false;
};

class TFileCopy : public QObject
{
    Q_OBJECT
  public:
    explicit TFileCopy(QObject *AOwner = nullptr);

    QString FileSource;
    QString FileDestination;
    // The window the progress dialog blocks while it shows; nullptr: none.
    QWidget *DialogParent = nullptr;

    // Copies FileSource to FileDestination.
    virtual void CopyFile();
    // The copy itself; returns when it is complete or cancelled. Throws EInOutError
    // when the source cannot be opened or read or the destination cannot be made or
    // written; no destination file remains then, nor after a cancel.
    void DoCopyFile(const QString &SrcFile, const QString &DstFile);

    static constexpr qint64 BufferSize = 16384;
};

// Where the copy of AFile lives: its folder, "ORG/", its name.
QString OrgCopyName(const QString &AFile);

// True when AFile is itself such a copy (its name ends in ".ORG.GEF", any case).
bool IsOrgCopyName(const QString &AFile);

// Keeps the copy of the GEF file AFile in ORG unless it is a copy itself or a copy of
// that name exists; creates ORG when missing. Returns when done, skipped or cancelled;
// throws EInOutError with the system's reason when ORG cannot be made or the copy
// fails, and then removes an ORG it made for this copy.
void KeepOrgCopy(const QString &AFile, QWidget *DialogParent);
