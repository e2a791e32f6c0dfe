// The commands that work on the coordinates and magnetometer signals of every open
// sounding at once: "Impo&rt coordinates" (group "Files"), "&Export coordinates",
// "&Bore plan", "&UXO Vallon" and "U&XO Sensys" (group "Save as"). Each walks the
// sounding windows in the main window's order and does nothing without one.
//
// The handlers take what they need of the main window as a TCoordinateContext and ask
// the user through TCoordinateQuestions: the main window answers with its dialogs,
// tests from a script. The exports name the files they wrote in the status text; a
// coordinate list that cannot be read throws, and the command guard shows it; a file
// that cannot be written is shown as an error "Cannot write <file>: <reason>" (the UXO
// export then writes no further component). The UXO exports refuse, before they ask
// anything, when no open sounding has a sample, with the reason the GEF writers give.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QFileDialog;
class QWidget;
class TCpt;
class TSoundingForm;
class TUxoForm;

class TCoordinateQuestions
{
  public:
    virtual ~TCoordinateQuestions() = default;
    // The coordinate list to read; False on Cancel.
    virtual bool ImportFileName(QString &chosen) = 0;
    // The coordinate list or bore plan to write, with that title, proposing
    // `proposed` (a full name: the dialog shows its folder); False on Cancel.
    virtual bool ExportFileName(const QString &title, const QString &proposed, QString &chosen) = 0;
    // The UXO dialog shown modally, prepared by the caller; True when left with "Save".
    virtual bool ExportUxo(TUxoForm &form) = 0;
    // The base name of the UXO files, with that title, proposing `proposed`; False on
    // Cancel.
    virtual bool UxoFileName(const QString &title, const QString &proposed, QString &chosen) = 0;
};

// The questions asked with the main window's dialogs.
class TDialogCoordinateQuestions : public TCoordinateQuestions
{
  public:
    TDialogCoordinateQuestions(QFileDialog *ImportCoorFileOpenDialog, QFileDialog *ExportCoorFileOpenDialog,
                               QFileDialog *UxoSaveDialog);
    bool ImportFileName(QString &chosen) override;
    bool ExportFileName(const QString &title, const QString &proposed, QString &chosen) override;
    bool ExportUxo(TUxoForm &form) override;
    bool UxoFileName(const QString &title, const QString &proposed, QString &chosen) override;

  private:
    QFileDialog *FImportCoorFileOpenDialog;
    QFileDialog *FExportCoorFileOpenDialog;
    QFileDialog *FUxoSaveDialog;
};

struct TCoordinateContext {
    // Every sounding window, in the main window's order, and the active one (null
    // when none is active).
    QList<TSoundingForm *> Windows;
    TSoundingForm *Active = nullptr;
    TCoordinateQuestions *Ask = nullptr;
    // The UXO dialog made at start-up; without one the UXO exports make their own.
    TUxoForm *Uxo = nullptr;
    // The folder the coordinate list and the bore plan are proposed in (StartFolder.h);
    // empty: the name alone, in the folder the dialog shows.
    QString Folder;
    // After an import: every window redrawn, and the header editor given the active
    // window's sounding and refilled. The main window supplies both.
    std::function<void()> RedrawAll;
    std::function<void(TSoundingForm *)> ShowInHeaderEditor;
};

// The lines of the coordinate list: number ";" x ";" y ";" ground level, numbers in
// the shortest form with ".".
QStringList CoordinateListLines(const QList<const TCpt *> &soundings);
// The lines of the bore plan: x with its prefix ";" y with its prefix ";" number,
// numbers in the shortest form with ",".
QStringList BorePlanLines(const QList<const TCpt *> &soundings);

void ImportCoorActionExecute(const TCoordinateContext &context);
void ExportXYZActionExecute(const TCoordinateContext &context);
void BorePlanActionExecute(const TCoordinateContext &context);
void UXO_export_Vallon_ActionExecute(const TCoordinateContext &context);
void UXO_export_Sensys_ActionExecute(const TCoordinateContext &context);
