/*
 * Carries out the coordinate and UXO commands over the sounding windows of a TCoordinateContext.
 * Each command first narrows the context's windows to those holding a sounding, asks the user
 * through the context's Ask object, and then builds file lines from the soundings and writes them.
 * The coordinate list and the bore plan share ExportList and differ only in title, suffix and line
 * builder. The UXO exports fill the UXO form's grid, let the user edit it, and write one file per
 * checked component from the grid's cells. Every write result goes through
 * exportwriting::Reported, whose answer decides whether the status text is set.
 */
#include "shell/CoordinateCommands.h"

#include "editor/UxoExportDialog.h"
#include "editor/formsounding.h"
#include "exchange/ExportFiles.h"
#include "exchange/UxoFiles.h"
#include "gefio/GefExport.h"
#include "model/CPTUtilRouts.h"
#include "model/MainWindowState.h"
#include "model/sounding.h"
#include "platform/RunTime.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"
#include "shell/ExportWriting.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <algorithm>
#include <memory>

using i18n::_;

namespace
{

// The windows that hold a sounding, in order.
QList<TSoundingForm *> SoundingWindows(const TCoordinateContext &context)
{
    // Null entries and windows whose fssounding() is null are dropped, so every caller below can
    // dereference fssounding() on what this returns.
    QList<TSoundingForm *> windows;
    for (TSoundingForm *form : context.Windows)
        if (form && form->fssounding())
            windows << form;
    return windows;
}

// Keeps the order of the windows, so line i of an export belongs to window i.
QList<const TCpt *> Soundings(const QList<TSoundingForm *> &windows)
{
    QList<const TCpt *> soundings;
    for (TSoundingForm *form : windows)
        soundings << form->fssounding();
    return soundings;
}

// Turns a textfile::writeLines failure into a failure result that carries the file name and the
// reason writeLines gave; a success carries no text.
exportfiles::TWriteResult WriteList(const QString &FileName, const QStringList &lines)
{
    QString reason;
    if (!textfile::writeLines(FileName, lines, &reason))
        return exportfiles::TWriteResult::FailureText(
            QStringLiteral("Cannot write %1: %2").arg(FileName, reason));
    return exportfiles::TWriteResult::Done();
}

// Export coordinates and Bore plan: the first sounding's project name and `suffix`
// proposed, the chosen file written.
void ExportList(const TCoordinateContext &context, const QString &title, const QString &suffix,
                QStringList (*lines)(const QList<const TCpt *> &))
{
    const QList<TSoundingForm *> windows = SoundingWindows(context);
    if (windows.isEmpty())
        return;
    // The proposal comes from the first window only. For example, project name "P1", suffix
    // "_bore_plan.csv" and Folder "C:/work" give "C:/work/P1_bore_plan.csv"; with an empty Folder
    // it stays "P1_bore_plan.csv".
    QString proposed = windows.first()->fssounding()->ProjectName + suffix;
    if (!context.Folder.isEmpty())
        proposed = QDir(context.Folder).filePath(proposed);
    QString FileName;
    if (!context.Ask->ExportFileName(title, proposed, FileName))
        return;
    // The status text is set only when Reported returns true; a failed write leaves the status
    // text unchanged.
    if (exportwriting::Reported(WriteList(FileName, lines(Soundings(windows)))))
        windows.first()->Program().SetStatusText(QStringLiteral("CSV-file saved - ") + FileName);
}

// ------------------------------------------------------------------ UXO

enum class TUxoVariant { Vallon, Sensys };

// Grid columns of the UXO form. Row 0 holds the captions, so window i sits in row i + 1.
enum TUxoColumn { JobNumberColumn = 0, CptNumberColumn = 1, XOffsetColumn = 2, YOffsetColumn = 3 };

// Ties a TUxoForm checkbox, reached through a member pointer, to the file suffix and to the
// signals that component exports.
struct TUxoComponent {
    QCheckBox *TUxoForm::*Box;
    const char *Suffix;
    // The difference of the two sensors when the cone has the second one.
    TSignalIdent SecondSensor;
    // Exported when the sounding has the SecondSensor signal; Otherwise is exported when it does
    // not.
    TSignalIdent WithSecond;
    TSignalIdent Otherwise;
};

// In the order the files are written.
const TUxoComponent UxoComponents[] = {
    {&TUxoForm::MagXCheckBox, ".magX.uxo", TSignalIdent::MagX2, TSignalIdent::MagX2_X1_diff,
     TSignalIdent::MagX},
    {&TUxoForm::MagZCheckBox, ".magZ.uxo", TSignalIdent::MagZ2, TSignalIdent::MagZ2_Z1_diff,
     TSignalIdent::MagZ},
    {&TUxoForm::MagYCheckBox, ".magY.uxo", TSignalIdent::MagY2, TSignalIdent::MagY2_Y1_diff,
     TSignalIdent::MagY},
    {&TUxoForm::MagResultantCheckBox, ".magResultant.uxo", TSignalIdent::MagResultant_B1,
     TSignalIdent::MagResultant_B2_B1, TSignalIdent::MagResultant_B2},
};

// Picks WithSecond or Otherwise by whether the sounding has the SecondSensor signal. It returns
// null when the chosen signal is absent, and callers skip such soundings.
const TSignal *ComponentSignal(const TCpt &cpt, const TUxoComponent &component)
{
    return cpt.getSignal(cpt.getSignal(component.SecondSensor) ? component.WithSecond : component.Otherwise);
}

// One row per window from row 1; Vallon also takes the offsets from the soundings,
// Sensys keeps what the offset cells hold.
void FillUxoGrid(TUxoForm &form, const QList<TSoundingForm *> &windows, TUxoVariant variant)
{
    // One grid row per window plus the caption row, so three windows give four rows.
    form.SetRowCount(int(windows.size()) + 1);
    form.SetCells(JobNumberColumn, 0, _("Project number"));
    form.SetCells(CptNumberColumn, 0, _("CPT number"));
    form.SetCells(XOffsetColumn, 0, _("x Offset [m]"));
    form.SetCells(YOffsetColumn, 0, _("y Offset [m]"));
    for (int i = 0; i < windows.size(); ++i) {
        const TCpt &cpt = *windows[i]->fssounding();
        const int row = i + 1;
        form.SetCells(JobNumberColumn, row, cpt.JobNumber);
        form.SetCells(CptNumberColumn, row, cpt.SoundingNr);
        // For Sensys the offset cells are not touched, so a reused form keeps whatever was typed
        // there before.
        if (variant == TUxoVariant::Vallon) {
            form.SetCells(XOffsetColumn, row, cpt.LocalGrid_X_Offset);
            form.SetCells(YOffsetColumn, row, cpt.LocalGrid_Y_Offset);
        }
    }
}

// The lines of one component's file: the header from the first sounding, then the
// samples of every sounding with the offsets and CPT numbers of its grid row.
QStringList UxoFileLines(const TUxoForm &form, const QList<TSoundingForm *> &windows, TUxoVariant variant,
                         const TUxoComponent &component, const QStringList &CptNumbers)
{
    // The header comes from the first window even when that window has no signal for this
    // component.
    const TCpt &first = *windows.first()->fssounding();
    QStringList lines = variant == TUxoVariant::Vallon ? UxoHeaderLinesVallon(first)
                                                       : UxoHeaderLinesSensys(first, CptNumbers);
    for (int i = 0; i < windows.size(); ++i) {
        const TSignal *signal = ComponentSignal(*windows[i]->fssounding(), component);
        // A skipped window keeps its index, so the rows stay aligned with the grid: if window 2
        // lacks the signal, rows 1 and 3 are written.
        if (!signal)
            continue;
        const int row = i + 1;
        // The offsets are read from the grid as the user left it, not from the sounding, for both
        // variants.
        const QString XOff = UxoOffsetText(form.Cells(XOffsetColumn, row));
        const QString YOff = UxoOffsetText(form.Cells(YOffsetColumn, row));
        // Vallon gets the text of the CPT number cell, where Sensys gets the row number.
        if (variant == TUxoVariant::Vallon)
            lines += UxoDataLinesVallon(signal, XOff, form.Cells(CptNumberColumn, row), YOff);
        else
            lines += UxoDataLinesSensys(signal, XOff, row, YOff);
    }
    return lines;
}

// One file per checked component, each written whole in one go: a write that fails
// (a full disk) leaves the file that was there, is shown, and ends the export. The
// status names the files written; with no component checked it says that none was.
void WriteUxoFiles(const TUxoForm &form, const QList<TSoundingForm *> &windows, TUxoVariant variant,
                   const QString &base)
{
    // The CPT numbers of rows 1 to n, after the user's edits; every Sensys header receives them.
    QStringList CptNumbers;
    for (int row = 1; row <= windows.size(); ++row)
        CptNumbers << form.Cells(CptNumberColumn, row);
    QStringList written;
    for (const TUxoComponent &component : UxoComponents) {
        if (!(form.*component.Box)->isChecked())
            continue;
        // Base "C:/data/S1" gives "C:/data/S1.magX.uxo", then .magZ, .magY and .magResultant, in
        // the order of UxoComponents.
        const QString FileName = base + QLatin1String(component.Suffix);
        if (!exportwriting::Reported(
                WriteUXO_File(FileName, UxoFileLines(form, windows, variant, component, CptNumbers))))
            return;
        written << FileName;
    }
    TSoundingFormHost &program = windows.first()->Program();
    if (written.isEmpty())
        program.ShowInformation(_("No component was chosen: no UXO file was written."));
    else
        program.SetStatusText(QStringLiteral("UXO-file(s) saved - ") + exportwriting::WrittenFiles(written));
}

void ExportUxo(const TCoordinateContext &context, TUxoVariant variant)
{
    const QList<TSoundingForm *> windows = SoundingWindows(context);
    if (windows.isEmpty())
        return;
    // Files of headers alone are not written; a sounding without samples among others
    // adds no lines, as one without magnetometer signals.
    const bool anySamples = std::any_of(windows.cbegin(), windows.cend(), [](TSoundingForm *form) {
        return exportfiles::HasSamples(*form->fssounding());
    });
    // Refused before the form or any file dialog opens, so the user is asked nothing.
    if (!anySamples) {
        MainWindow->ShowError(SaveFailureMessage(ENoSamplesToSave(NoSamplesToSaveText().toStdString())));
        return;
    }
    // own deletes a form made here when the function returns, on every path. context.Uxo is not
    // owned, and its grid carries over between exports.
    std::unique_ptr<TUxoForm> own;
    TUxoForm *form = context.Uxo;
    if (!form) {
        own = std::make_unique<TUxoForm>();
        form = own.get();
    }
    const bool vallon = variant == TUxoVariant::Vallon;
    FillUxoGrid(*form, windows, variant);
    form->setWindowTitle(vallon ? _("Export UXO Vallon") : _("Export UXO Sensys"));
    // Leaving the form with anything but "Save" ends the export before the file name is asked.
    if (!context.Ask->ExportUxo(*form))
        return;
    QString base;
    // The proposal is the first sounding's file name, and each component's suffix is appended to
    // the chosen base.
    if (!context.Ask->UxoFileName(vallon ? _("Save UXO Vallon") : _("Save UXO Sensys"),
                                  windows.first()->fssounding()->FileName, base))
        return;
    WriteUxoFiles(*form, windows, variant, base);
}

// Returns false on Cancel and also when the dialog is accepted with no file selected; otherwise it
// returns the first selected file.
bool AskFile(QFileDialog *dialog, QString &chosen)
{
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return false;
    chosen = dialog->selectedFiles().first();
    return true;
}

bool AskSaveFile(QFileDialog *dialog, const QString &title, const QString &proposed, QString &chosen)
{
    dialog->setWindowTitle(title);
    dialog->setLabelText(QFileDialog::Accept, QStringLiteral("Save"));
    const QFileInfo file(proposed);
    // QFileInfo gives "." as the path of a bare name such as "P1.csv". In that case the dialog
    // keeps its current folder and only the name is preselected.
    if (!file.path().isEmpty() && file.path() != QLatin1String("."))
        dialog->setDirectory(file.absolutePath());
    dialog->selectFile(file.fileName());
    return AskFile(dialog, chosen);
}

} // namespace

// ------------------------------------------------------------------ the dialogs

TDialogCoordinateQuestions::TDialogCoordinateQuestions(QFileDialog *ImportCoorFileOpenDialog,
                                                       QFileDialog *ExportCoorFileOpenDialog,
                                                       QFileDialog *UxoSaveDialog)
    : FImportCoorFileOpenDialog(ImportCoorFileOpenDialog),
      FExportCoorFileOpenDialog(ExportCoorFileOpenDialog), FUxoSaveDialog(UxoSaveDialog)
{
}

bool TDialogCoordinateQuestions::ImportFileName(QString &chosen)
{
    return AskFile(FImportCoorFileOpenDialog, chosen);
}

bool TDialogCoordinateQuestions::ExportFileName(const QString &title, const QString &proposed,
                                                QString &chosen)
{
    return AskSaveFile(FExportCoorFileOpenDialog, title, proposed, chosen);
}

bool TDialogCoordinateQuestions::ExportUxo(TUxoForm &form)
{
    // Any result other than Accepted counts as Cancel.
    return form.exec() == QDialog::Accepted;
}

bool TDialogCoordinateQuestions::UxoFileName(const QString &title, const QString &proposed, QString &chosen)
{
    FUxoSaveDialog->setWindowTitle(title);
    // Unlike ExportFileName, the whole proposal goes to selectFile without the folder being set
    // first.
    FUxoSaveDialog->selectFile(proposed);
    return AskFile(FUxoSaveDialog, chosen);
}

// ------------------------------------------------------------------ the commands

QStringList CoordinateListLines(const QList<const TCpt *> &soundings)
{
    // Number "S1", x 155000.5, y 463000 and ground level -1.25 give "S1;155000.5;463000;-1.25".
    QStringList lines;
    for (const TCpt *cpt : soundings)
        lines << cpt->SoundingNr + QLatin1Char(';') + rtl::FloatToStr(cpt->XID_EW) + QLatin1Char(';') +
                     rtl::FloatToStr(cpt->YID_NS) + QLatin1Char(';') + rtl::FloatToStr(cpt->GroundLevel);
    return lines;
}

QStringList BorePlanLines(const QList<const TCpt *> &soundings)
{
    // Because the decimal sign is a comma, ';' stays the only field separator: x 12.5 is written
    // as "12,5" after its XID_EW_Str prefix.
    const QChar comma = QLatin1Char(',');
    QStringList lines;
    for (const TCpt *cpt : soundings)
        lines << cpt->XID_EW_Str + rtl::FloatToStr(cpt->XID_EW, comma) + QLatin1Char(';') + cpt->YID_NS_Str +
                     rtl::FloatToStr(cpt->YID_NS, comma) + QLatin1Char(';') + cpt->SoundingNr;
    return lines;
}

void ImportCoorActionExecute(const TCoordinateContext &context)
{
    const QList<TSoundingForm *> windows = SoundingWindows(context);
    if (windows.isEmpty())
        return;
    QString FileName;
    if (context.Ask->ImportFileName(FileName)) {
        // One reading of the list for all windows.
        QStringList numbers;
        for (TSoundingForm *form : windows)
            numbers << form->fssounding()->SoundingNr;
        // Each window's number is looked up in the result map, so windows sharing a number all
        // receive the same coordinates.
        const std::map<QString, TXYZ> found = GetXYZcoors(FileName, numbers);
        for (TSoundingForm *form : windows) {
            TCpt &cpt = *form->fssounding();
            const auto it = found.find(cpt.SoundingNr);
            // Windows whose number is not in the file keep their coordinates.
            if (it != found.end()) {
                cpt.XID_EW = it->second.X;
                cpt.YID_NS = it->second.Y;
                cpt.GroundLevel = it->second.Z;
            }
        }
        // Only a file that matches none of the windows is reported; a partial match passes
        // silently.
        if (found.empty())
            MainWindow->ShowInformation(
                _("%1 holds no coordinates of the open soundings").arg(QFileInfo(FileName).fileName()));
    }
    // The redraw and the header refresh also run when the file question was cancelled. Either
    // callback may be empty and is then skipped.
    if (context.RedrawAll)
        context.RedrawAll();
    if (context.ShowInHeaderEditor && context.Active && context.Active->fssounding())
        context.ShowInHeaderEditor(context.Active);
}

void ExportXYZActionExecute(const TCoordinateContext &context)
{
    ExportList(context, QStringLiteral("Save"), QStringLiteral(".csv"), &CoordinateListLines);
}

void BorePlanActionExecute(const TCoordinateContext &context)
{
    ExportList(context, QStringLiteral("Save bore plan"), QStringLiteral("_bore_plan.csv"), &BorePlanLines);
}

void UXO_export_Vallon_ActionExecute(const TCoordinateContext &context)
{
    ExportUxo(context, TUxoVariant::Vallon);
}

void UXO_export_Sensys_ActionExecute(const TCoordinateContext &context)
{
    ExportUxo(context, TUxoVariant::Sensys);
}
