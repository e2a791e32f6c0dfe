// The main window: the ribbon, the document area that holds the sounding windows,
// the status bar, and the program-wide state that every part of the program reads
// through the global MainWindow.
#pragma once

#include "editor/SoundingFormHost.h"
#include "model/MainWindowState.h"
#include "model/SettingsXML.h"
#include "shell/LazyFileDialog.h"
#include "shell/MainActions.h"

#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <memory>
#include <vector>

class QFileDialog;
class QKeyEvent;
class QLabel;
class QMimeData;
class QMdiArea;
class QMdiSubWindow;
class TImportRfForm;
class TSelectFsDialogForm;
class TSelectMagFSDialogForm;
class TSelectTempCalcMethodeForm;
class TSoundingForm;
class QTreeWidget;
class TCPTHeaderDockForm;
class TNewCptForm;
class QPrintDialog;
class QPrinter;
class TDockClient;
class TDockPanel;
class TDockSite;
class TDragDockObject;
class TViewPrjDockForm;

struct TMainWindowOptions {
    // The splash is shown inside the creation; tests build the window without it.
    bool ShowSplash = true;
    // Files to open at the first show (the command-line arguments).
    QStringList StartFiles;
    // The program settings file to read; empty: the per-user file.
    QString SettingsFileName;
};

class TMainWindow : public QMainWindow, public TMainWindowState, public TMainActions, public TSoundingFormHost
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

    // Made when first used (see LazyFileDialog.h).
    TLazyFileDialog OpenZQM;
    TLazyFileDialog SaveGef;
    TLazyFileDialog OpenXML;
    TLazyFileDialog SaveXML;
    TLazyFileDialog OpenExcel;
    TLazyFileDialog SelectProjectDir;
    TLazyFileDialog SavePDFDialog;
    TLazyFileDialog SaveJpgDialog;
    TLazyFileDialog ImportCoorFileOpenDialog;
    TLazyFileDialog ExportCoorFileOpenDialog;

    // The dock sites of the tool forms, one on each side; width 0 while hidden.
    TDockPanel *LeftDockPanel;
    TDockPanel *RightDockPanel;

    // The readers' choice dialogs, made hidden at start-up and kept for the whole run.
    TSelectFsDialogForm *SelectFsDialogForm;
    TSelectMagFSDialogForm *SelectMagFSDialogForm;
    TSelectTempCalcMethodeForm *SelectTempCalcMethodeForm;
    TImportRfForm *ImportRfForm;
    // "New CPT", made at start-up and kept with the user's last entries.
    TNewCptForm *NewCptForm;
    // The printer "Print all graphs" prints on and its dialog (page numbers allowed),
    // made when first asked for: a printer loads the system's print services.
    QPrinter *Printer();
    QPrintDialog *PrinterSetupDialog();

    // --- what a sounding window asks of the program, answered from this state
    TPlotType PlotType() const override { return TMainWindowState::PlotType(); }
    QString CompanyLogoFile() const override { return CompanyLogo; }
    QString ProjectFolder() const override { return ProjectDir; }
    bool OptionChecked(TMainOption option) const override { return TMainWindowState::OptionChecked(option); }
    TGefFileType GefVariant() const override { return GefFileType; }
    bool SavesAtClose() const override { return true; }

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
    // The Open command (shell/OpenFiles.h): the file of StartFile, else the files
    // chosen in the Open dialog.
    void OpenFileClick();
    // Opens one file into a new sounding window (shell/OpenFiles.h).
    void OpenCPTFile(const QString &AFile) override;
    // "&CPT Info": the header editor docked into the left panel.
    void ViewCPTInfoActionExecute();
    // "&View all projects": the project tree filled, the project view docked into the
    // right panel.
    void ViewallprojectsActionExecute();
    // Fills the tree with the project folder's files (shell/ProjectTree.h).
    void ViewallprojectsInTreeview(QTreeWidget *ATreeView);
    // Shows a panel (the left one 350, the right one 200 pixels wide) and Client with
    // it, or hides it (width 0) unless more than one docked form still shows in it.
    void ShowDockPanel(TDockPanel *APanel, bool MakeVisible, QWidget *Client);

    // --- events of the dock panels (the right panel shares the left one's drop,
    // site-information and undock handlers)
    bool LeftDockPanelDockOver(TDragDockObject &Source, const QPoint &ScreenPos);
    bool RightDockPanelDockOver(TDragDockObject &Source, const QPoint &ScreenPos);
    void LeftDockPanelDockDrop(TDockPanel *Panel);
    bool LeftDockPanelGetSiteInfo(TDockClient *Client) const;
    void LeftDockPanelUnDock(TDockPanel *Panel, TDockClient *Client);

    // --- drops of project-view nodes on the document area
    // Accepts the project view's drag data.
    bool FormDragOver(const QMimeData *Data) const;
    // Opens each dropped file entry, in the order of the tree.
    void FormDragDrop(const QMimeData *Data);
    void ChangeForAllActionExecute();
    // "Preferences...": the preferences dialog, then the active sounding window redrawn.
    void factors1Click();
    void ExitActionExecute();

    // --- what the sounding windows ask of the main window
    // The sounding windows, the active one first, then down the stacking order: the
    // one order of every command on all windows.
    QList<TSoundingForm *> SoundingForms() const override;
    TSoundingForm *ActiveSoundingForm() const override;
    // Sets the ribbon from the tables of FormMainWindowRibbon.cpp.
    void ShowSettings(const TSettings &settings) override;
    void SetSignalBoxItems(const QStringList &names) override;
    void SetSignalBoxText(int box, const QString &text) override;
    void ShowInLeftDockPanel(TDockClient *Form) override;
    void RestoreHeaderEditor(TDockClient *Form) override;
    void TileVertical() override;
    int ClientWidth() const override;
    int ClientHeightBelowRibbon() const override;
    QWidget *AdoptDocumentWindow(QWidget *Window) override;
    void ReleaseDocumentWindow(QWidget *Window) override;
    void KeepDocumentLayout() override;
    void RestoreDocumentLayout() override;
    // The caption of ScrollPositionAction; the zoom box shows the active window's zoom.
    void SetZoomCaption(const QString &caption) override;
    // "&Cascade" (shell/WindowCommands.h).
    void CascadeWindows();

    // --- ribbon commands on the sounding windows (FormMainWindowRibbon.cpp)
    // A signal toggle: the plot flag of the kinds in the active window; with "Change
    // for all" on, every window takes over the active window's plot flags.
    void SignalToggleExecute(QAction *Toggle, const std::vector<TSignalIdent> &Kinds);
    // A check of the sheet group: the setting in the active window, then the sheet
    // group into every window.
    void SheetCheckExecute(QAction *Check, bool TSettings::*Setting);
    void CorrectDepthActionExecute();
    void WaterOrCollapseRibbonComboBoxChange();
    void PlotLangRibbonComboBoxChange();
    void RefLevelRibbonComboBoxChange();
    void PapersizeRibbonComboBoxChange();
    void OrientationRibbonComboBoxChange();
    void VertScaleRibbonComboBoxChange();
    // A check of the dissipation group: the active window only.
    void DissipationCheckExecute(QAction *Check, bool TSettings::*Setting, bool Redraw);
    void UiBeginEditChange();
    void UoOwnEditChange();
    // The four signal boxes of the page-layout plot: the selected plot page.
    void Signal1RibbonComboBoxChange();
    void ZoomRibbonComboBoxChange();
    void FitHeightActionExecute();
    void FitWidthActionExecute();
    // "Save plot settings...", "Load plot settings...".
    void Savesettings1Click();
    void Loadsettings1Click();
    // "Fil&ter": the active window's filter dialog.
    void filter1Click();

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
    // Every lazily made file dialog of the main window.
    std::vector<TLazyFileDialog *> FileDialogs();
    void CreateDockPanels();
    void ConnectCommands();
    void ConnectRibbonCommands();
    // The toggles disable themselves without a window; a window that becomes active
    // makes them available again.
    void EnableSignalToggles();
    // A greyed toggle says why.
    void SetSignalToggleAvailable(QAction *toggle, bool available);
    // An own-value edit of the dissipation group is greyed while the value is
    // calculated.
    void ShowOwnValueEdit(QLineEdit *edit, bool calculated);
    QAction *OptionAction(TMainOption option) const;

    QStringList FStartFiles;
    bool FShown = false;
    // The two tool forms, made with the main window; floating they are windows of
    // their own, so the main window frees them itself.
    QPointer<TViewPrjDockForm> FViewPrjDockForm;
    QPointer<TCPTHeaderDockForm> FCPTHeaderDockForm;
    std::unique_ptr<QPrinter> FPrinter;
    QPrintDialog *FPrinterSetupDialog = nullptr;
    // The signal toggles with the kinds they switch.
    std::vector<std::pair<QAction *, std::vector<TSignalIdent>>> FSignalToggles;
    // The user closed the header editor: the program does not show it again of its own
    // accord ("&CPT Info" does).
    bool FHeaderEditorClosedByUser = false;
    // The document windows' frames as KeepDocumentLayout found them.
    struct TKeptDocumentWindow {
        QPointer<QMdiSubWindow> Frame;
        QRect Geometry;
        Qt::WindowStates State;
    };
    std::vector<TKeptDocumentWindow> FKeptLayout;
    // The active one among them.
    QPointer<QMdiSubWindow> FKeptActive;
    // The zoom box shows the zoom of the active window's preview, without running.
    void ShowActiveZoom();
};
