/*
 * Builds a new sounding from an Excel workbook. Import2Click asks in turn for the workbook, for
 * the GEF file name (proposed in the workbook's folder) and for the signals; a cancel at any of
 * these ends the command without a message. The first worksheet is then read, the chosen signals
 * are matched to columns and the rows go into a TCpt through a TGefImport reader while a progress
 * bar advances, after which the signals and derived values are calculated. The sounding gets a
 * window only when every step succeeds; on any failure an error is shown and the unique_ptr
 * discards it.
 */
#include "shell/ExcelImport.h"

#include "editor/SpreadsheetSignalsDialog.h"
#include "editor/formsounding.h"
#include "exchange/XlsxImport.h"
#include "gefio/gefimport.h"
#include "model/sounding.h"
#include "platform/Translation.h"
#include "platform/widgets/ProgressForm.h"
#include "shell/FormMainWindow.h"
#include "shell/NewSounding.h"
#include "shell/OpenFiles.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QProgressBar>
#include <algorithm>
#include <memory>
#include <optional>

namespace excelimport
{
QString ProposedFileName(const QString &Workbook, rtl::TDateTime Now)
{
    // The file goes in the workbook's own folder, whatever folder the save dialog showed last.
    const QString name = QStringLiteral("ExcelCPT ") + MadeAtText(Now) + QStringLiteral(".GEF");
    return QDir(QFileInfo(Workbook).absolutePath()).filePath(name);
}
} // namespace excelimport

namespace
{

using i18n::_;
using namespace excelimport;
using namespace xlsximport;

QString AskFile(QFileDialog &dialog)
{
    // An empty result covers both a cancelled dialog and an accepted one with no file selected;
    // callers stop on either.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

// The signal choice; nothing when it was closed without "Ok".
std::optional<TExcelSignals> AskSignals(TMainWindow &Main)
{
    // The unique_ptr deletes the dialog on every return, so it does not linger as a child of the
    // main window.
    auto form = std::make_unique<TSignalSelect>(&Main);
    if (form->exec() != QDialog::Accepted)
        return std::nullopt;
    TExcelSignals chosen;
    chosen.qc = form->qcbool();
    chosen.fs = form->fsbool();
    chosen.u = form->ubool();
    chosen.ires = form->iresbool();
    chosen.qst = form->qstbool();
    chosen.qt_a = form->qt_abool();
    return chosen;
}

void ShowImportFailure(TMainWindow &Main, const QString &Workbook, const QString &reason)
{
    Main.ShowError(_("The Excel workbook could not be imported") + QLatin1Char('\n') + Workbook +
                   QLatin1Char('\n') + reason);
}

} // namespace

void Import2Click(TMainWindow &Main)
{
    Main.OpenExcel->setDirectory(Main.ProjectDir);
    const QString workbook = AskFile(*Main.OpenExcel);
    if (workbook.isEmpty())
        return;

    const QString proposed = ProposedFileName(workbook, rtl::Now());
    // Presets the save dialog on the proposed name; the user may still change folder and name.
    Main.SaveGef->setDirectory(QFileInfo(proposed).absolutePath());
    Main.SaveGef->selectFile(QFileInfo(proposed).fileName());
    const QString fileName = AskFile(*Main.SaveGef);
    if (fileName.isEmpty())
        return;

    const std::optional<TExcelSignals> chosen = AskSignals(Main);
    if (!chosen)
        return;

    xlsx::TXlsxSheet sheet;
    QString reason;
    // The workbook is read before any sounding exists, so a failure here has nothing to clean up.
    if (!xlsx::ReadFirstWorksheet(workbook, sheet, &reason)) {
        // The reader's reason starts with the workbook's name.
        Main.ShowError(_("The Excel workbook could not be imported") + QLatin1Char('\n') + reason);
        return;
    }

    // The sounding is built apart and only a complete one gets a window.
    auto sounding = std::make_unique<TCpt>();
    // The reader fills the sounding through the raw pointer while the unique_ptr keeps ownership
    // until the window takes it.
    TGefImport reader(fileName, sounding.get());
    // What the import says of the sheet it read: the sheet, the columns, the rows left out.
    QString note;
    try {
        TProgressForm progress(&Main);
        progress.setWindowTitle(_("Importing from Excel"));
        progress.show();
        TSheetColumns columns;
        QString refusal;
        if (!FindColumns(sheet, *chosen, columns, refusal)) {
            progress.close();
            ShowImportFailure(Main, workbook, refusal);
            return;
        }
        note = ReadingNoteText(sheet, columns);
        // One step per row and signal, e.g. 200 rows and 3 signals give 600; max(1, …) keeps a
        // range above zero, since a 0..0 range turns QProgressBar into a busy indicator.
        progress.ProgressBar1->setMaximum(std::max(1, columns.LastRow * chosen->Count()));
        progress.ProgressBar1->setValue(0);
        ReadColumns(sheet, columns, reader, *sounding, [&progress] {
            // Clamped at the maximum in case ReadColumns calls back more often than the estimate.
            progress.ProgressBar1->setValue(
                std::min(progress.ProgressBar1->value() + 1, progress.ProgressBar1->maximum()));
        });
        progress.close();
        // The calculations run only once every row is in the sounding.
        reader.CalcSignals();
        sounding->Calculate();
        sounding->CalculateDerived();
    } catch (const std::exception &e) {
        ShowImportFailure(Main, workbook, QString::fromStdString(e.what()));
        return;
    }

    // Only the name is set; nothing is written until the user saves.
    sounding->SetOneFileName(fileName);
    TSoundingForm *form = MakeSoundingWindow(Main);
    form->sounding(std::move(sounding));
    form->show();
    Main.CascadeWindows();
    // Said once the sounding is there to be looked at.
    if (!note.isEmpty())
        Main.ShowInformation(note);
}
