// The commands of the ribbon group "Save as" that write a sounding to another format:
// PDF and JPEG of the sheets, tab-separated and iDat text, spreadsheet workbooks of the
// sounding and of its dissipation tests, and AGS 3. Each works on the
// active sounding window or, when the user says so, on every open one in the main
// window's order; the export folder and other defaults come from the first window.
//
// The handlers take what they need of the main window as a TExportContext, and ask the
// user through TExportQuestions: the main window answers with its dialogs, tests from
// a script. Status texts and messages go through the program-wide state; they are the
// same in every language; the status names the file (or the folder and files) written.
// Only what was written is reported: after a writer's failure (shown as its message)
// no success text follows. A file that is there already is replaced only when the user
// says so, unless a save dialog asked about it.
#pragma once

#include <QList>
#include <QString>
#include <functional>

class QFileDialog;
class QWidget;
class TExportSoundingForm;
class TIntervalPathForm;
class TSoundingForm;

class TExportQuestions
{
  public:
    enum TOneOrAll { Cancelled = -1, ThisSounding = 0, AllSoundings = 1 };

    virtual ~TExportQuestions() = default;
    // "One or all" with the caption given (already translated).
    virtual TOneOrAll OneOrAll(const QString &caption) = 0;
    // The export settings, prepared by the caller; True when confirmed with "Ok".
    virtual bool ExportSettings(TIntervalPathForm &form) = 0;
    // The PDF (respectively JPEG) save dialog proposing `proposed`; False on Cancel.
    virtual bool PdfFileName(const QString &proposed, QString &chosen) = 0;
    virtual bool JpgFileName(const QString &proposed, QString &chosen) = 0;
    // A folder, starting in `start`; False on Cancel.
    virtual bool Folder(const QString &start, QString &chosen) = 0;
    // The signal chooser shown modally; True when confirmed with "Ok".
    virtual bool ChooseSignals(TExportSoundingForm &chooser) = 0;
};

// The questions asked with the main window's dialogs.
class TDialogExportQuestions : public TExportQuestions
{
  public:
    TDialogExportQuestions(QWidget *owner, QFileDialog *SavePDFDialog, QFileDialog *SaveJpgDialog,
                           QFileDialog *SelectProjectDir);
    TOneOrAll OneOrAll(const QString &caption) override;
    bool ExportSettings(TIntervalPathForm &form) override;
    bool PdfFileName(const QString &proposed, QString &chosen) override;
    bool JpgFileName(const QString &proposed, QString &chosen) override;
    bool Folder(const QString &start, QString &chosen) override;
    bool ChooseSignals(TExportSoundingForm &chooser) override;

  private:
    QWidget *FOwner;
    QFileDialog *FSavePDFDialog;
    QFileDialog *FSaveJpgDialog;
    QFileDialog *FSelectProjectDir;
};

struct TExportContext {
    // Owner of the signal choosers the commands make.
    QWidget *Owner = nullptr;
    // Every sounding window, in the main window's order, and the active one (null
    // when none is active).
    QList<TSoundingForm *> Windows;
    TSoundingForm *Active = nullptr;
    TExportQuestions *Ask = nullptr;
    // The export settings dialog made at start-up; without one the exports take every
    // sample into the first window's folder.
    TIntervalPathForm *IntervalPath = nullptr;
    // How a written workbook is shown; empty: the desktop's program for .xlsx files.
    // False when it could not be shown.
    std::function<bool(const QString &FileName)> ShowWorkbook;
};

// What the export settings are asked for: which controls the dialog shows.
enum class TSettingsExport { Ascii, IDat, Cpt };

// The folder and step an export writes with.
struct TExportTarget {
    QString Folder;
    int Interval = 1;
    bool ViewFileName = false;
    // The dialog was closed without "Ok" (Escape, its close box): the export ends.
    bool Cancelled = false;
};

// The export settings of Ascii, IDat and the spreadsheet export: preset from the first
// window (its folder, its sampling interval in whole centimetres), asked, the hidden
// controls shown again. A dialog closed without "Ok" cancels the export; without a
// dialog, or when asking fails, the export takes every sample into the first window's
// folder.
TExportTarget AskExportSettings(const TExportContext &context, TSettingsExport kind);

// The file the one-window PDF (JPEG) export proposes: the sounding's file name with
// "." and its job number, whose extension is then replaced: "D/p/S1.GEF" with job
// "J7" gives "D/p/S1.GEF.PDF". The separators of a job number become "_", so that the
// name stays in the sounding's folder: job "../../x" gives "D/p/S1.GEF..._..PDF".
QString ProposedSheetFileName(const QString &SoundingFileName, const QString &JobNumber,
                              const QString &extension);

// The question asked before an export writes over a file that is there already.
QString ReplaceQuestionText(const QString &FileName);

// "&PDF", "&JPG", "&Ascii", "IDa&t", "&CPT", "D&issipation" and "A&GS Export".
void pdf1Click(const TExportContext &context);
void jpg1Click(const TExportContext &context);
void Ascii1Click(const TExportContext &context);
void iDatAsciiExportAllMenuItemClick(const TExportContext &context);
void excel1Click(const TExportContext &context);
void PPDtoExcelActionExecute(const TExportContext &context);
void Ags1Click(const TExportContext &context);
