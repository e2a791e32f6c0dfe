/*
 * Runs the main window's export commands: PDF and JPEG sheets, tab-separated and iDat text, Excel
 * workbooks, dissipation workbooks and AGS. Each command first requires an active sounding window,
 * then asks its questions through context.Ask, a TExportQuestions that TDialogExportQuestions
 * answers with dialogs, so the questions can be replaced. The chosen-signal exports ask in the
 * order settings, one-or-all, signals; the sheet exports ask one-or-all, then a file name or a
 * folder. Cancelling any question ends the command with nothing written. Writing is left to
 * exportwriting and the AGS exporter; results go to the status bar and, for some exports, a
 * message.
 */
#include "shell/ExportCommands.h"

#include "editor/ExportSignalsDialog.h"
#include "editor/formsounding.h"
#include "exchange/SheetPageExport.h"
#include "exchange/agsexport.h"
#include "model/MainWindowState.h"
#include "platform/RunTime.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"
#include "shell/ExportWriting.h"
#include "shell/IntervalPathForm.h"
#include "shell/OneOrAllForm.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <exception>
#include <functional>

using i18n::_;

namespace
{

using TOneOrAll = TExportQuestions::TOneOrAll;

// The folder part of a sounding's file name, with its separator.
QString FolderOf(const QString &FileName)
{
    // Cuts the name part off the end, so the folder keeps its trailing separator and a name can be
    // appended directly.
    return FileName.left(FileName.size() - textfile::fileNamePart(FileName).size());
}

QString InFolder(const QString &folder, const QString &name)
{
    // "C:/out" and "S1.PDF" give "C:/out/S1.PDF"; a folder already ending in a separator, or an
    // empty one, is joined as it stands.
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

// The windows that hold a sounding (all but one still being opened), in order.
QList<TSoundingForm *> SoundingWindows(const TExportContext &context)
{
    // Forms that are null or hold no sounding yet are skipped; falling back on the active window
    // keeps the list non-empty for callers that checked HaveActiveSounding, so first() has an
    // element.
    QList<TSoundingForm *> windows;
    for (TSoundingForm *form : context.Windows)
        if (form && form->fssounding())
            windows << form;
    if (windows.isEmpty())
        windows << context.Active;
    return windows;
}

// False, after the message, when no sounding window is active.
bool HaveActiveSounding(const TExportContext &context)
{
    if (context.Active && context.Active->fssounding())
        return true;
    MainWindow->ShowInformation(_("There is no CPT-file opened"));
    return false;
}

// Asked only when there is a choice.
TOneOrAll AskOneOrAll(const TExportContext &context, const char *caption)
{
    // With a single sounding the question is skipped and only this sounding is exported.
    if (SoundingWindows(context).size() < 2)
        return TOneOrAll::ThisSounding;
    return context.Ask->OneOrAll(_(caption));
}

// The status names what was written: the file of one sounding, the folder of all.
void Report(const QString &status, const QString &written, const QString &message)
{
    MainWindow->SetStatusText(status + QStringLiteral(" - ") + written);
    if (!message.isEmpty())
        MainWindow->ShowInformation(message);
}

// Whether an export may write over a file that is there already. The text exports of
// one sounding have one name (the iDat and the tab-separated table alike) and the
// spreadsheet and AGS exports write beside the sounding without a save dialog: the
// user is asked before one replaces a file. With several soundings the answer may
// hold for all the files that follow.
class TReplaceQuestion
{
  public:
    explicit TReplaceQuestion(bool several) : FSeveral(several) {}

    bool MayWrite(const QString &FileName)
    {
        // A file not yet there is written without asking; after "Yes to all" nothing more is
        // asked, and after "No to all" every existing file is skipped.
        if (!QFileInfo::exists(FileName) || FAll == mrYesToAll)
            return true;
        if (FAll == mrNoToAll)
            return false;
        // The "to all" buttons are offered only when several files follow.
        const TMsgDlgButtons buttons = FSeveral ? mbYes | mbNo | mbYesToAll | mbNoToAll : mbYes | mbNo;
        const TModalResult answer = MainWindow->ShowConfirmation(ReplaceQuestionText(FileName), buttons);
        // Only the "to all" answers are remembered; a plain Yes or No applies to this file alone.
        if (answer == mrYesToAll || answer == mrNoToAll)
            FAll = answer;
        return answer == mrYes || answer == mrYesToAll;
    }

  private:
    bool FSeveral;
    TModalResult FAll = mrNone;
};

// What distinguishes the PDF from the JPEG command.
struct TSheetExport {
    const char *Caption;
    QString Extension;
    // A member pointer called on context.Ask, so the PDF and JPEG commands each reach their own
    // save dialog through the same code.
    bool (TExportQuestions::*AskFileName)(const QString &, QString &);
    // Adds the files it wrote (the JPEG export one per page) to the list.
    std::function<bool(QWidget *owner, const QString &, TSoundingForm &, QStringList &)> Write;
    QString Status;
    QString MessageOne;
    QString MessageAll;
};

// No signals are chosen: the sheets are saved as the window shows them.
bool WriteSheets(const TExportContext &context, const TSheetExport &kind, TSoundingForm *form,
                 const QString &FileName, QStringList &written)
{
    return kind.Write(context.Owner, FileName, *form, written);
}

void ExportSheets(const TExportContext &context, const TSheetExport &kind)
{
    if (!HaveActiveSounding(context))
        return;
    const TOneOrAll choice = AskOneOrAll(context, kind.Caption);
    if (choice == TOneOrAll::Cancelled)
        return;
    if (choice == TOneOrAll::ThisSounding) {
        TSoundingForm *form = context.Active;
        const TCpt &cpt = *form->fssounding();
        QString FileName;
        // The proposed name is built from the sounding's file name and job number.
        if (!(context.Ask->*kind.AskFileName)(
                ProposedSheetFileName(cpt.FileName, cpt.JobNumber, kind.Extension), FileName))
            return;
        QStringList written;
        if (WriteSheets(context, kind, form, FileName, written))
            Report(kind.Status, exportwriting::WrittenFiles(written), kind.MessageOne);
        return;
    }
    QString folder;
    const QList<TSoundingForm *> windows = SoundingWindows(context);
    // The folder dialog starts in the first sounding's folder.
    if (!context.Ask->Folder(FolderOf(windows.first()->fssounding()->FileName), folder))
        return;
    bool allWritten = true;
    QStringList written;
    for (TSoundingForm *form : windows) {
        const QString name = textfile::fileNamePart(form->fssounding()->FileName) + kind.Extension;
        // The write comes before "&& allWritten", so every window is still written after a
        // failure; the report appears only when all succeeded.
        allWritten = WriteSheets(context, kind, form, InFolder(folder, name), written) && allWritten;
    }
    if (allWritten)
        Report(kind.Status, exportwriting::WrittenFiles(written), kind.MessageAll);
}

// A chooser the command makes, bound to the window's sounding.
void PrepareChooser(TExportSoundingForm &chooser, TSoundingForm &form)
{
    chooser.Initiate(form.fssounding(), &form.Settings, TExportSoundingForm::DefaultMax);
}

// What distinguishes the text and spreadsheet exports of the chosen signals.
struct TChosenSignalsExport {
    const char *Caption;
    QString Extension;
    QString Status;
    QString MessageOne;
    QString MessageAll;
};

// The text and iDat exports share caption, extension and status and differ only in their messages;
// the workbook export has no message for one sounding.
TChosenSignalsExport ChosenSignalsExport(TSettingsExport kind)
{
    switch (kind) {
    case TSettingsExport::Ascii:
        return {i18n::N_("ASCII Export"), QStringLiteral(".TXT"), QStringLiteral("Text-Documents exported"),
                QStringLiteral("Text-Document exported"), QStringLiteral("Text-Document exported")};
    case TSettingsExport::IDat:
        return {i18n::N_("ASCII Export"), QStringLiteral(".TXT"), QStringLiteral("Text-Documents exported"),
                QStringLiteral("IDat Text-Document exported"), QStringLiteral("IDat Text-Document exported")};
    case TSettingsExport::Cpt:
        break;
    }
    // One workbook is left to the user without a message.
    return {i18n::N_("Excel Export"), QStringLiteral(".xlsx"), QStringLiteral("Excel-document created"),
            QString(), QStringLiteral("Excel-file(s) exported")};
}

void ExportChosenSignals(const TExportContext &context, TSettingsExport kind)
{
    if (!HaveActiveSounding(context))
        return;
    const TChosenSignalsExport texts = ChosenSignalsExport(kind);
    // Interval, folder and file-name choice are asked before the one-or-all question.
    const TExportTarget target = AskExportSettings(context, kind);
    if (target.Cancelled)
        return;
    const TOneOrAll choice = AskOneOrAll(context, texts.Caption);
    if (choice == TOneOrAll::Cancelled)
        return;

    TSoundingForm *active = context.Active;
    TExportSoundingForm chooser(context.Owner);
    PrepareChooser(chooser, *active);
    // The chooser is preset from the active window's settings, and its choice applies to every
    // sounding exported.
    chooser.updateParameters(active->Settings);
    if (!context.Ask->ChooseSignals(chooser))
        return;
    const TExportSoundingForm::TChoice chosen = chooser.Choice();

    // A workbook whose name the user chose in the save dialog was asked about there.
    TReplaceQuestion replace(choice == TOneOrAll::AllSoundings);
    // When the user names a workbook in a save dialog (ViewFileName), that dialog already asked
    // about replacing, so no question is asked here; the text exports always ask.
    const bool askToReplace = kind != TSettingsExport::Cpt || !target.ViewFileName;
    QStringList writtenNames;
    const auto write = [&](const TCpt &cpt) {
        const QString FileName = target.Folder + textfile::fileNamePart(cpt.FileName) + texts.Extension;
        if (askToReplace && !replace.MayWrite(FileName))
            return true;
        QString written;
        switch (kind) {
        case TSettingsExport::Ascii:
            if (exportwriting::WriteTabSeparated(FileName, cpt, chosen.Signals, target.Interval))
                written = FileName;
            break;
        case TSettingsExport::IDat:
            if (exportwriting::WriteIdat(FileName, cpt))
                written = FileName;
            break;
        case TSettingsExport::Cpt:
            // WriteWorkbook returns the name it wrote, or an empty string on failure.
            written = exportwriting::WriteWorkbook(context.Owner, cpt, chosen.Signals, chosen.Count,
                                                   target.Interval, FileName, target.ViewFileName,
                                                   context.ShowWorkbook);
            break;
        }
        if (!written.isEmpty())
            writtenNames << written;
        return !written.isEmpty();
    };
    bool failed = false;
    if (choice == TOneOrAll::ThisSounding) {
        // For one sounding only the active window's sounding is written.
        failed = !write(*active->fssounding());
    } else {
        // One choice for all.
        for (TSoundingForm *form : SoundingWindows(context))
            failed = !write(*form->fssounding()) || failed;
    }
    // Nothing is reported when any write failed or when every file was skipped.
    if (failed || writtenNames.isEmpty())
        return;
    if (choice == TOneOrAll::ThisSounding)
        Report(texts.Status, writtenNames.first(), texts.MessageOne);
    else
        Report(texts.Status, exportwriting::WrittenInFolder(target.Folder, writtenNames), texts.MessageAll);
}

} // namespace

// ------------------------------------------------------------------ the dialogs

TDialogExportQuestions::TDialogExportQuestions(QWidget *owner, QFileDialog *SavePDFDialog,
                                               QFileDialog *SaveJpgDialog, QFileDialog *SelectProjectDir)
    : FOwner(owner), FSavePDFDialog(SavePDFDialog), FSaveJpgDialog(SaveJpgDialog),
      FSelectProjectDir(SelectProjectDir)
{
}

TExportQuestions::TOneOrAll TDialogExportQuestions::OneOrAll(const QString &caption)
{
    TOneOrAllForm_Form form(FOwner);
    form.setWindowTitle(caption);
    if (form.exec() != QDialog::Accepted)
        return Cancelled;
    // Item 1 means all soundings; any other index means this sounding.
    return form.ItemIndex() == 1 ? AllSoundings : ThisSounding;
}

bool TDialogExportQuestions::ExportSettings(TIntervalPathForm &form)
{
    return form.exec() == QDialog::Accepted;
}

namespace
{

bool AskFile(QFileDialog *dialog, const QString &proposed, QString &chosen)
{
    // The proposed name is preselected; the dialog keeps its own folder unless that name carries
    // one.
    dialog->selectFile(proposed);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return false;
    chosen = dialog->selectedFiles().first();
    return true;
}

} // namespace

bool TDialogExportQuestions::PdfFileName(const QString &proposed, QString &chosen)
{
    return AskFile(FSavePDFDialog, proposed, chosen);
}

bool TDialogExportQuestions::JpgFileName(const QString &proposed, QString &chosen)
{
    return AskFile(FSaveJpgDialog, proposed, chosen);
}

bool TDialogExportQuestions::Folder(const QString &start, QString &chosen)
{
    FSelectProjectDir->setDirectory(start);
    if (FSelectProjectDir->exec() != QDialog::Accepted || FSelectProjectDir->selectedFiles().isEmpty())
        return false;
    chosen = FSelectProjectDir->selectedFiles().first();
    return true;
}

bool TDialogExportQuestions::ChooseSignals(TExportSoundingForm &chooser)
{
    return chooser.exec() == QDialog::Accepted;
}

// ------------------------------------------------------------------ the commands

TExportTarget AskExportSettings(const TExportContext &context, TSettingsExport kind)
{
    // The form is seeded from the first sounding window, or from the active one when it is the
    // only window.
    const TCpt &first = *SoundingWindows(context).first()->fssounding();
    TExportTarget target;
    target.Folder = FolderOf(first.FileName);
    TIntervalPathForm *form = context.IntervalPath;
    // Without a form the target keeps its defaults: the first sounding's folder and not cancelled.
    if (!form)
        return target;
    try {
        form->F_path = target.Folder;
        // The sounding's interval is rounded to whole centimetres for the form.
        form->F_CptDepthInterval = int(rtl::Round(first.DepthInterval_cm));
        // The file-name check box is shown only for the workbook export, and the depth interval is
        // hidden for iDat, which is written without one.
        form->ViewFileNameCheckBox->setVisible(kind == TSettingsExport::Cpt);
        form->DepthIntervalGroup->setVisible(kind != TSettingsExport::IDat);
        if (context.Ask->ExportSettings(*form)) {
            target.Interval = form->f_DepthInterval;
            target.Folder = form->F_path;
            target.ViewFileName = form->F_ViewFileName;
        } else {
            target.Cancelled = true;
        }
    } catch (const std::exception &) {
        // An exception sets the interval to 1 and leaves Cancelled false, so the export continues.
        target.Interval = 1;
    }
    // The form serves every export, so both controls are made visible again before returning.
    form->ViewFileNameCheckBox->setVisible(true);
    form->DepthIntervalGroup->setVisible(true);
    return target;
}

QString ProposedSheetFileName(const QString &SoundingFileName, const QString &JobNumber,
                              const QString &extension)
{
    QString job = JobNumber;
    // Slashes in the job number become underscores before the job number is joined to the file
    // name, so it cannot add folder levels.
    job.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    return sheetexport::ChangeFileExt(SoundingFileName + QLatin1Char('.') + job, extension);
}

void pdf1Click(const TExportContext &context)
{
    const TSheetExport kind{
        i18n::N_("PDF Export"),
        QStringLiteral(".PDF"),
        &TExportQuestions::PdfFileName,
        &exportwriting::WritePdf,
        QStringLiteral("PDF-file(s) created"),
        QStringLiteral("PDF-file(s) created"),
        QStringLiteral("PDF-file(s) created"),
    };
    ExportSheets(context, kind);
}

void jpg1Click(const TExportContext &context)
{
    const TSheetExport kind{
        i18n::N_("JPG Export"),
        QStringLiteral(".JPG"),
        &TExportQuestions::JpgFileName,
        &exportwriting::WriteJpg,
        QStringLiteral("JPG-Image created"),
        QStringLiteral("JPG-File(s) exported"),
        QStringLiteral("JPG-file(s) exported"),
    };
    ExportSheets(context, kind);
}

void Ascii1Click(const TExportContext &context)
{
    ExportChosenSignals(context, TSettingsExport::Ascii);
}

void iDatAsciiExportAllMenuItemClick(const TExportContext &context)
{
    ExportChosenSignals(context, TSettingsExport::IDat);
}

void excel1Click(const TExportContext &context)
{
    ExportChosenSignals(context, TSettingsExport::Cpt);
}

// Every dissipation test of the active window, each into a workbook of its own that
// the writer asks for; a window without a test says so instead of doing nothing. The chooser is not shown:
// the tests have no signals to choose, but it is preset from the window's plot flags as the other exports do.
void PPDtoExcelActionExecute(const TExportContext &context)
{
    if (!HaveActiveSounding(context))
        return;
    TSoundingForm *active = context.Active;
    // A window without a dissipation test gets a message naming its file instead of an empty
    // workbook.
    if (active->DissipationList.empty()) {
        active->Program().ShowInformation(_("%1 has no dissipation test to export")
                                              .arg(textfile::fileNamePart(active->fssounding()->FileName)));
        return;
    }
    // The chooser is never shown; it is prepared only to supply PubNumber to the writer.
    TExportSoundingForm chooser(context.Owner);
    PrepareChooser(chooser, *active);
    chooser.updateParameters(active->Settings);
    const QStringList written = exportwriting::WriteDissipationWorkbooks(
        context.Owner, *active->fssounding(), *active, chooser.PubNumber(), context.ShowWorkbook);
    // The status lists every workbook written, and is set only when at least one was.
    if (!written.isEmpty())
        MainWindow->SetStatusText(QStringLiteral("Excel-document created - ") +
                                  written.join(QStringLiteral(", ")));
}

QString ReplaceQuestionText(const QString &FileName)
{
    return FileName + QStringLiteral(" already exists. Replace it?");
}

void Ags1Click(const TExportContext &context)
{
    if (!HaveActiveSounding(context))
        return;
    const TCpt &cpt = *context.Active->fssounding();
    const QString FileName = sheetexport::ChangeFileExt(cpt.FileName, QStringLiteral(".AGS"));
    // One file only, so the question offers just Yes and No.
    if (!TReplaceQuestion(false).MayWrite(FileName))
        return;
    // The status is set only when Reported accepts the exporter's result.
    if (exportwriting::Reported(TAGSExport().Export(FileName, cpt)))
        MainWindow->SetStatusText(QStringLiteral("AGS-file saved - ") + FileName);
}
