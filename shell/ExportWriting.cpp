#include "shell/ExportWriting.h"

#include "editor/formsounding.h"
#include "exchange/SheetPageExport.h"
#include "exchange/SoundingTextExport.h"
#include "exchange/XlsxExport.h"
#include "model/MainWindowState.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"
#include "platform/widgets/BusyRun.h"
#include "platform/widgets/PrintPreview.h"
#include "platform/widgets/ProgressForm.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QUrl>
#include <algorithm>

using i18n::_;

namespace exportwriting
{

bool Reported(const exportfiles::TWriteResult &result)
{
    switch (result.Kind) {
    case exportfiles::TWriteResult::Written:
        return true;
    case exportfiles::TWriteResult::Failed:
        MainWindow->ShowError(result.Message);
        break;
    case exportfiles::TWriteResult::Refused:
        MainWindow->ShowInformation(result.Message);
        break;
    }
    return false;
}

QString WrittenInFolder(const QString &folder, const QStringList &files)
{
    QStringList names;
    for (const QString &file : files)
        names << textfile::fileNamePart(file);
    return folder + QStringLiteral(": ") + names.join(QStringLiteral(", "));
}

QString WrittenFiles(const QStringList &files)
{
    if (files.size() == 1)
        return files.first();
    const QString first = files.value(0);
    return WrittenInFolder(first.left(first.size() - textfile::fileNamePart(first).size()), files);
}

bool WriteTabSeparated(const QString &FileName, const TCpt &ASounding, const TSignalSet &Signals,
                       int interval)
{
    return Reported(textexport::ExportTabSeparated(FileName, ASounding, Signals, interval));
}

bool WriteIdat(const QString &FileName, const TCpt &ASounding)
{
    return Reported(textexport::ExportIdat(FileName, ASounding));
}

bool WriteJpg(QWidget *owner, const QString &Filename, TSoundingForm &form, QStringList &written)
{
    if (!exportfiles::HasSamples(*form.fssounding()))
        return Reported(exportfiles::NoSamplesFailure(Filename));
    const PageStore &pages = form.PrintPreview1->Store();
    const TBusyRun busy(owner, QFileInfo(Filename).fileName());
    TProgressForm progress(owner);
    progress.setWindowTitle(_("Jpg export"));
    progress.ProgressBar1->setRange(0, pages.PageCount());
    progress.ProgressBar1->setValue(0);
    progress.show();
    const exportfiles::TWriteResult result =
        sheetexport::WriteJpgPages(Filename, pages, [&](int done) { progress.ProgressBar1->setValue(done); });
    progress.close();
    if (!Reported(result))
        return false;
    for (int page = 1; page <= pages.PageCount(); ++page)
        written << sheetexport::JpgPageFileName(Filename, page);
    return true;
}

bool WritePdf(QWidget *owner, const QString &FileName, TSoundingForm &form, QStringList &written)
{
    const TBusyRun busy(owner, QFileInfo(FileName).fileName());
    // A dissipation test holds its data whatever the sounding holds: each document is
    // refused only for a lack of samples of its own.
    const bool soundingHasSamples = exportfiles::HasSamples(*form.fssounding());
    if (!soundingHasSamples)
        Reported(exportfiles::NoSamplesFailure(FileName));
    else if (!Reported(sheetexport::WritePdf(FileName, form.PrintPreview1->Store())))
        return false;
    else
        written << FileName;
    if (form.DissipationList.empty())
        return soundingHasSamples;
    const QString testsFileName = sheetexport::DissipationPdfFileName(FileName);
    if (std::none_of(form.DissipationList.cbegin(), form.DissipationList.cend(),
                     [](const auto &test) { return exportfiles::HasSamples(*test); }))
        return Reported(exportfiles::NoTestSamplesFailure(testsFileName));
    {
        // Showing the tab is all that is wanted here: its change handler would redraw
        // the sheets too.
        const QSignalBlocker quiet(form.PageControl_Charts_data);
        form.PageControl_Charts_data->setCurrentWidget(form.TabSheet_PPDChart);
    }
    form.drawDispGraph();
    if (!Reported(sheetexport::WritePdf(testsFileName, form.DissipationPrintPreview->Store())))
        return false;
    written << testsFileName;
    return soundingHasSamples;
}

namespace
{

// The progress form of one workbook, captioned "Excel export" and shown while it is
// written. Nothing else of the program runs meanwhile, so the form is painted when it
// shows and now and then as the bar moves; what the user types or clicks waits for
// the end of the export.
class TExcelProgress
{
  public:
    TExcelProgress(QWidget *owner, int maximum) : FForm(owner)
    {
        FForm.setWindowTitle(_("Excel export"));
        FForm.ProgressBar1->setMaximum(maximum);
        FForm.ProgressBar1->setValue(0);
        FForm.show();
        PaintNow();
    }
    xlsxexport::TProgressPosition Position()
    {
        return [this](int position) {
            FForm.ProgressBar1->setValue(std::min(position, FForm.ProgressBar1->maximum()));
            if (FSincePaint.elapsed() >= PaintEveryMs)
                PaintNow();
        };
    }

  private:
    static constexpr qint64 PaintEveryMs = 50;

    void PaintNow()
    {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        FSincePaint.start();
    }

    TProgressForm FForm;
    QElapsedTimer FSincePaint;
};

// The save dialog "Excel file|*.xlsx" proposing `proposed`: its answer, or an empty
// name when it was cancelled.
QString AskWorkbookName(QWidget *owner, const QString &proposed)
{
    QFileDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("ExcelSaveDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(_("Excel file (*.xlsx)"));
    dialog.setDefaultSuffix(QStringLiteral("xlsx"));
    const QFileInfo info(proposed);
    if (!info.path().isEmpty())
        dialog.setDirectory(info.absolutePath());
    dialog.selectFile(info.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

// The written workbook in the desktop's program for it; where none could be started
// (no such program, no desktop) the user is told, the workbook stays written.
void Show(const TShowWorkbook &ShowWorkbook, const QString &FileName)
{
    const bool shown =
        ShowWorkbook ? ShowWorkbook(FileName) : QDesktopServices::openUrl(QUrl::fromLocalFile(FileName));
    if (!shown)
        MainWindow->ShowError(
            _("%1 is written, but could not be opened: no program to show it could be started.")
                .arg(QDir::toNativeSeparators(FileName)));
}

} // namespace

QString WriteWorkbook(QWidget *owner, const TCpt &ASounding, const TSignalSet &Signals, int chosen,
                      int interval, const QString &FileName, bool ViewFileName,
                      const TShowWorkbook &ShowWorkbook)
{
    if (!exportfiles::HasSamples(ASounding)) {
        Reported(exportfiles::NoSamplesFailure(FileName));
        return QString();
    }
    // A sounding a sheet cannot hold is refused before anything is asked or built.
    if (const QString refusal = xlsxexport::SoundingRowsRefusal(ASounding, Signals, interval);
        !refusal.isEmpty()) {
        Reported(exportfiles::TWriteResult::Failure(FileName, refusal));
        return QString();
    }
    QString fileName = FileName;
    if (ViewFileName) {
        // There is no open workbook to leave to the user: Cancel writes nothing.
        fileName = AskWorkbookName(owner, FileName);
        if (fileName.isEmpty())
            return QString();
    }
    const TBusyRun busy(owner, QFileInfo(fileName).fileName());
    TExcelProgress progress(owner, xlsxexport::SoundingProgressMax(ASounding, interval, chosen));
    if (!Reported(xlsxexport::ExportWorkbook(
            fileName, xlsxexport::SoundingWorkbook(ASounding, Signals, interval), progress.Position())))
        return QString();
    Show(ShowWorkbook, fileName);
    return fileName;
}

QStringList WriteDissipationWorkbooks(QWidget *owner, const TCpt &ASounding, TSoundingForm &form, int chosen,
                                      const TShowWorkbook &ShowWorkbook)
{
    const QString folder = QFileInfo(ASounding.FileName).absolutePath();
    const auto proposedFor = [&folder](const TDissipation &test) {
        return QDir(folder).filePath(QFileInfo(test.DFileName).fileName() + QStringLiteral(".xlsx"));
    };
    QStringList written;
    for (const auto &test : form.DissipationList) {
        const QString proposed = proposedFor(*test);
        // A test holds its data whatever the sounding holds: only a test without a
        // sample of its own is refused, before its name is asked.
        if (!exportfiles::HasSamples(*test)) {
            Reported(exportfiles::NoTestSamplesFailure(proposed));
            continue;
        }
        const QString fileName = AskWorkbookName(owner, proposed);
        if (fileName.isEmpty())
            continue;
        const TBusyRun busy(owner, QFileInfo(fileName).fileName());
        TExcelProgress progress(owner, int(test->ValueList.size()) * (chosen + 1) + 15);
        if (Reported(xlsxexport::ExportWorkbook(fileName, xlsxexport::DissipationWorkbook(ASounding, *test),
                                                progress.Position()))) {
            written << fileName;
            Show(ShowWorkbook, fileName);
        }
    }
    return written;
}

} // namespace exportwriting
