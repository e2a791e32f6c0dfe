// The dialog "Choose parameters (signals)": one row per signal group with a check box,
// a description and whether the group is measured or derived. The export and print
// commands bind it to a sounding and its window's plot settings, pre-tick it from the
// plot flags, let the user choose, and then hand the chosen kinds to a writer. The
// same choice can be bound to every other open sounding in turn (Initiate keeps it).
#pragma once

#include "model/SettingsXML.h"
#include "model/sounding.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QFileDialog;
class TSoundingForm;
class QGroupBox;
class QLabel;
class QPushButton;

class TExportSoundingForm : public QDialog
{
    Q_OBJECT

  public:
    static constexpr int RowCount = 37;
    // The limit every caller passes; all boxes together add 43 kinds at most.
    static constexpr int DefaultMax = 50;

    explicit TExportSoundingForm(QWidget *parent = nullptr);

    // Binds the sounding and its window's settings (neither owned) and the limit of
    // kinds, and clears ExportBool; the kinds chosen so far stay.
    void Initiate(TCpt *ASounding, TSettings *ASettings, int AMax);
    // Ticks each box whose kind the sounding has from its plot flag; a box whose kind
    // is missing is disabled and its plot flag in ASettings cleared, which the window
    // saves with its settings later.
    void updateParameters(TSettings &ASettings);

    const TSignalSet &Signals() const { return FSignals; }
    // How many kinds have been added to Signals.
    int PubNumber() const { return Number; }
    // True once the user confirmed with "Ok"; a command exporting several soundings
    // with one choice sets it again after each Initiate.
    bool ExportBool() const { return FExportBool; }
    void SetExportBool(bool Value) { FExportBool = Value; }

    TCpt *Sounding() const { return F_Sounding; }
    TSettings *Settings() const { return F_Settings; }

    // Writes the tab-separated table of the chosen signals, every `interval`-th sample,
    // when ExportBool is True. True when the file was written; False when nothing was to
    // be written or the file could not be written (then the error has been shown).
    bool exportAscii(const QString &AFileName, int interval);
    // Writes the iDat text of the bound sounding whatever was chosen. True when written
    // or when the sounding has no signals; False when qc, fs or the friction ratio is
    // missing (a message says so) or the file could not be written.
    bool exportAsciiIdat(const QString &AFileName);

    // Writes every page of the window's sheet preview as a JPEG image: Filename with its
    // extension replaced by "-1.jpg", "-2.jpg", ... under a "Jpg export" progress form.
    // Dissipation sheets are never written. True when every page was written (also when
    // there is none); False after a page that could not be written (the error has been
    // shown; the pages before it stay).
    bool exportJpg(const QString &Filename, TSoundingForm *ASoundingForm);
    // Writes the window's sheet preview as one PDF document AFileName; when the window
    // has dissipation tests it then switches to its "Dissipation graph" tab, draws them
    // and writes their sheets as AFileName with its extension replaced by ".DIS.PDF".
    // The window stays on that tab. OpenPDF is accepted and has no effect. True when
    // every document was written; False after a failure (the error has been shown).
    bool exportSynPDF(const QString &AFileName, bool OpenPDF, TSoundingForm *AFormSounding);
    // Writes the bound sounding as an .xlsx workbook (header and data sheet) when
    // ExportBool is True, every `interval`-th sample (a step below 1 counts as 1).
    // With ViewFileName the save dialog shows Filename first and its Cancel writes
    // nothing. The written workbook is handed to ShowWorkbook. True when written; a
    // workbook that cannot be written has been shown as an error.
    bool exportXls(int interval, const QString &Filename, bool ViewFileName);
    // The file the last workbook of exportXls was written as (the name the save dialog
    // gave, when it was shown).
    QString LastWorkbook() const { return FLastWorkbook; }
    // Writes each dissipation test of the window as a workbook of its own, the save
    // dialog proposing the test's file name + ".xlsx" in the sounding's folder; a
    // cancelled dialog skips that test. The header values come from the bound
    // sounding (bind the window's sounding first). Returns how many were written, and
    // their file names in Written when given.
    int PPDexportXls(TSoundingForm *AFormSounding, QStringList *Written = nullptr);

    // "Excel file|*.xlsx".
    QFileDialog *ExcelSaveDialog;
    // Shows a written workbook to the user: the desktop's program for .xlsx files.
    std::function<void(const QString &FileName)> ShowWorkbook;

    QGroupBox *SelectPlotSignalBox;
    QPushButton *OkButton;
    QPushButton *CancelButton;
    // The Greek letters before "u", "v;z" and "v;z'" (not translated).
    QLabel *deltalabel;
    QLabel *rolabel1;
    QLabel *rolabel2;

    QCheckBox *qcselect;
    QCheckBox *fsselect;
    QCheckBox *rfselect;
    QCheckBox *Iresselect;
    QCheckBox *uselect;
    QCheckBox *u0select;
    QCheckBox *uqcselect;
    QCheckBox *qtselect;
    QCheckBox *qeselect;
    QCheckBox *qnselect;
    QCheckBox *duselect;
    QCheckBox *rovztotalselect;
    QCheckBox *rovzeffectiveselect;
    QCheckBox *bqselect;
    QCheckBox *qnormselect;
    QCheckBox *fnormselect;
    QCheckBox *soilselect;
    QCheckBox *IFAselect;
    QCheckBox *drselect;
    QCheckBox *drnonconsselect;
    QCheckBox *suselect;
    QCheckBox *Su_f_qtCheckBox;
    QCheckBox *icselect;
    QCheckBox *n60select;
    QCheckBox *qstselect;
    QCheckBox *Qt_aselect;
    QCheckBox *vsselect;
    QCheckBox *TemperatureCheckBox;
    QCheckBox *MxCheckBox;
    QCheckBox *MyCheckBox;
    QCheckBox *MzCheckBox;
    QCheckBox *MresultantCheckBox;
    QCheckBox *MVGradCheckBox;
    QCheckBox *MTgradCheckBox;
    QCheckBox *EcCheckBox;
    QCheckBox *ErCheckBox;
    QCheckBox *GammaCheckBox;

  private:
    // A box's state changed, by the user or by code: adds or removes its kinds.
    void SelectBoxToggled(std::size_t row, bool checked);
    // The kinds ticking the row's box adds to the bound sounding's export.
    std::vector<TSignalIdent> KindsToAdd(std::size_t row) const;
    // Whether the bound sounding has what the row's box exports.
    bool RowPresent(std::size_t row) const;
    void OkButtonClick();
    void CancelButtonClick();

    TCpt *F_Sounding = nullptr;
    TSettings *F_Settings = nullptr;
    TSignalSet FSignals;
    int Number = 0;
    int Max = DefaultMax;
    bool FExportBool = false;
    QString FLastWorkbook;
    // What each ticked box added, so that unticking removes exactly that.
    std::array<std::vector<TSignalIdent>, RowCount> FAdded;
};

// The chooser of the export command that is running; null between commands.
extern TExportSoundingForm *ExportSoundingForm;
