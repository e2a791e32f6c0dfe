// The main window: the ribbon, the document area that holds the sounding windows,
// the status bar, and the program-wide state that every part of the program reads
// through the global MainWindow.
#pragma once

#include "model/MainWindowState.h"
#include "shell/MainActions.h"

#include <QMainWindow>
#include <QStringList>

class QFileDialog;
class QKeyEvent;
class QLabel;
class QMdiArea;
class TSelectFsDialogForm;
class TSelectMagFSDialogForm;
class TSelectTempCalcMethodeForm;
class TSoundingForm;

struct TMainWindowOptions {
    // The splash is shown inside the creation; tests build the window without it.
    bool ShowSplash = true;
    // Files to open at the first show (the command-line arguments).
    QStringList StartFiles;
    // The program settings file to read; empty: the per-user file.
    QString SettingsFileName;
};

class TMainWindow : public QMainWindow, public TMainWindowState, public TMainActions
{
    Q_OBJECT
  public:
    explicit TMainWindow(const TMainWindowOptions &options = TMainWindowOptions());
    ~TMainWindow() override;

    // Start folder of the Open dialog: the folder of the last file opened.
    QString LastUsedDir;
    // The file that the next Open command opens without its dialog; emptied when taken.
    QString StartFile;
    // True from the creation until the first show.
    bool CheckAtStartup = true;

    QMdiArea *MdiArea;
    QLabel *StatusPanel0;
    QLabel *StatusPanel1;

    QFileDialog *OpenZQM;
    QFileDialog *SaveGef;
    QFileDialog *OpenXML;
    QFileDialog *SaveXML;
    QFileDialog *OpenExcel;
    QFileDialog *SelectProjectDir;
    QFileDialog *ImportCoorFileOpenDialog;
    QFileDialog *ExportCoorFileOpenDialog;

    // The readers' choice dialogs, made hidden at start-up and kept for the whole run.
    TSelectFsDialogForm *SelectFsDialogForm;
    TSelectMagFSDialogForm *SelectMagFSDialogForm;
    TSelectTempCalcMethodeForm *SelectTempCalcMethodeForm;

    // --- hooks of the program-wide state
    void SetPlotType(TPlotType value) override;
    void SetOptionChecked(TMainOption option, bool checked) override;
    void SwitchLanguage(const QString &code) override;
    void SetStatusText(const QString &text) override;
    void SetWaterOrCollapseText(const QString &text) override;
    void SetFileDialogsFolder(const QString &folder) override;
    void SetDocumentName(const QString &name) override;
    void SetCorrectDepthEnabled(bool enabled) override;
    // Throws EProgramSettingsError when the file cannot be written.
    void SaveProgramSettings() override;
    // Writes the active sounding window's plot settings, without remarks on depth, as
    // the user's default plot settings; throws ESettingsFileError when they cannot be
    // written.
    void Savesettingsasdefault1Click() override;
    void ShowInformation(const QString &text) override;
    void ShowError(const QString &text) override;
    TModalResult ShowConfirmation(const QString &text, TMsgDlgButtons buttons) override;

    // --- commands
    // The Open command; opening files arrives with the open routine. Until then the
    // file of StartFile is kept for it.
    void OpenFileClick();
    void ChangeForAllActionExecute();
    // "Preferences...": the preferences dialog, then the active sounding window redrawn.
    void factors1Click();
    void ExitActionExecute();

    // The document windows that are sounding windows, in the document area's order.
    QList<TSoundingForm *> SoundingForms() const;
    // The active document window when it is a sounding window, else nullptr.
    TSoundingForm *ActiveSoundingForm() const;

    // Translates the main window's texts into the current language.
    void TranslateTexts();

    // The numeric pad's decimal key types the program's decimal separator: a key that
    // must become a "," under a program decimal of ",". Under the program's "." (always,
    // in practice) it passes unchanged.
    static bool NumpadDecimalBecomesComma(const QKeyEvent &event, QChar programDecimal);

  protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  protected:
    TChoiceAnswer AskFsArea(const QString &caption, const TChoiceAnswer &current) override;
    TChoiceAnswer AskMagnetoFullScale(const TChoiceAnswer &current) override;
    TChoiceAnswer AskTemperatureSensor(const TChoiceAnswer &current) override;
    TChoiceAnswer AskImportRf() override;

  private:
    void FormCreate(const TMainWindowOptions &options);
    void FormShow();
    void FormClose(QCloseEvent *event);
    void CreateDialogs();
    void ConnectCommands();
    QAction *OptionAction(TMainOption option) const;

    QStringList FStartFiles;
    bool FShown = false;
};
