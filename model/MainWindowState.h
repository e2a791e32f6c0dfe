// The program-wide state read through the global MainWindow: the constants, plot type,
// GEF variant, the separators saved at start, the option toggles, the status text and
// the choice questions the readers ask; the project folder and the logo, which only
// the shell reads and hands on. It lives below the user interface: the shell's
// main window derives from it and adds the widgets through the virtual hooks; tests
// derive a class that answers from a script.
#pragma once

#include "model/ConstValues.h"
#include "model/ProgramTypes.h"
#include "platform/Messages.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <memory>

// User-interface languages.
enum class TLanguageType { nl, en, de, fr, it, es };

// The option toggles of the main window.
enum class TMainOption {
    MovingAverage,      // "Moving average": always checked, never offered to the user
    CorrectDepth,       // "Correct depth with inclination"
    Magnetometer,       // "Magnetometer"
    ConductivityModule, // "Conductivity module"
    Preliminary,        // "Preliminary"
};

// The confirmation hooks speak the message layer's buttons and answers.
using msg::mbCancel, msg::mbNo, msg::mbNoToAll, msg::mbOK, msg::mbYes, msg::mbYesToAll;
using msg::mrCancel, msg::mrNo, msg::mrNone, msg::mrNoToAll, msg::mrOk, msg::mrYes, msg::mrYesToAll;
using msg::TModalResult;
using msg::TMsgDlgBtn;
using msg::TMsgDlgButtons;

// What a choice question was answered with.
struct TChoiceAnswer {
    int ItemIndex = 0;      // the selected item
    bool Checked = false;   // the dialog's check box (full scale: "Interface used")
    bool UseForAll = false; // "Use for all" was pressed (friction ratio: its check box)
};

class TMainWindowState
{
  public:
    TMainWindowState();
    virtual ~TMainWindowState();
    TMainWindowState(const TMainWindowState &) = delete;
    TMainWindowState &operator=(const TMainWindowState &) = delete;

    // Made before anything else of the state, owned by it.
    const std::unique_ptr<TConstValues> ConstValues;

    TPlotType PlotType() const { return F_PlotType; }
    // The shell also shows the ribbon groups of that plot type; no sheet is redrawn.
    virtual void SetPlotType(TPlotType value);

    TGefFileType GefFileType = GEFStandard;
    QString ProjectDir;
    // Path of the logo bitmap printed on every sheet (the shell loads it for the window).
    QString CompanyLogo;
    // The user's separators, saved before the program forces decimal "." and thousands
    // ","; the plot-settings files are written and read with them.
    QChar WindowsSaperator = QLatin1Char('.');
    QChar WindowsThousandSeparator = QLatin1Char(',');
    bool ChangeForAllBool = true;
    // The Magnetometer option as taken over by the last Open command.
    bool OpenZeroOneWithMagSignalsXYZ = false;

    bool OptionChecked(TMainOption option) const;
    // The shell also updates the option's ribbon toggle.
    virtual void SetOptionChecked(TMainOption option, bool checked);

    // The current translation language.
    TLanguageType MyGetCurrentLanguage() const;
    // Switches the translation language ("en", "nl", "de", "fr"); the shell also
    // retranslates the main window, the header editor and every sounding window.
    virtual void SwitchLanguage(const QString &code);
    void endefault1Click() { SwitchLanguage(QStringLiteral("en")); }
    void nl1Click() { SwitchLanguage(QStringLiteral("nl")); }
    void de1Click() { SwitchLanguage(QStringLiteral("de")); }
    void be1Click() { SwitchLanguage(QStringLiteral("fr")); }

    // The one status text (panel 1 of the status bar).
    const QString &StatusText() const { return F_StatusText; }
    virtual void SetStatusText(const QString &text);

    // Text of the ribbon box "Water or collapse level icon"; the shell applies it to
    // the active sounding window.
    const QString &WaterOrCollapseText() const { return F_WaterOrCollapseText; }
    virtual void SetWaterOrCollapseText(const QString &text);

    // The ribbon's document name: the file name of the active sounding, without folder.
    const QString &DocumentName() const { return F_DocumentName; }
    virtual void SetDocumentName(const QString &name);
    // Whether "Correct depth with inclination" can be used: only for a sounding that is
    // not depth-corrected already.
    bool CorrectDepthEnabled() const { return F_CorrectDepthEnabled; }
    virtual void SetCorrectDepthEnabled(bool enabled);

    // Start folder of the open and save dialogs of soundings and plot settings.
    const QString &FileDialogsFolder() const { return F_FileDialogsFolder; }
    virtual void SetFileDialogsFolder(const QString &folder);

    // Writes the per-user program settings file; the shell does it.
    virtual void SaveProgramSettings();
    // Makes the active sounding window's plot settings the user's default; without a
    // sounding window, as here, it only says so.
    virtual void Savesettingsasdefault1Click();

    virtual void ShowInformation(const QString &text) = 0;
    virtual void ShowError(const QString &text) = 0;
    virtual TModalResult ShowConfirmation(const QString &text, TMsgDlgButtons buttons) = 0;

    // --- Choice questions of the readers -------------------------------------------
    // Each is asked only while its "Use for all" answer is not set; otherwise the last
    // choice is used again.

    // Sleeve area of a 15 cm² cone of unknown type; `caption` heads the choice.
    // Items: FsAreaItems.
    int SelectFsArea(const QString &caption);
    // Full scale of a magnetometer cone (items: MagnetoFullScaleItems) and whether an
    // interface was used (Checked).
    TChoiceAnswer SelectMagnetoFullScale();
    // Kind of temperature sensor; items: TemperatureSensorItems.
    int SelectTemperatureSensor();
    // "Importing friction ratio (Rf) from GEF-file?": True for Yes.
    bool ImportFrictionRatio();

    bool FsAreaUseForAll() const { return F_FsAreaUseForAll; }
    bool MagnetoFullScaleUseForAll() const { return F_MagnetoFullScaleUseForAll; }
    bool TemperatureSensorUseForAll() const { return F_TemperatureSensorUseForAll; }
    bool ImportRfUseForAll() const { return F_ImportRfUseForAll; }
    // Forgets the friction-ratio answer.
    void InitImportRfForm();
    // Forgets the sleeve-area question's "Use for all".
    void ClearFsAreaUseForAll() { F_FsAreaUseForAll = false; }
    // The start of every Open command: the sleeve-area and friction-ratio questions
    // are asked again, the Magnetometer option is taken over for zero-one files. The
    // full-scale and temperature answers stay for the whole run.
    void BeginOpenCommand();

    static const QStringList FsAreaItems;
    static const QStringList MagnetoFullScaleItems;
    static const QStringList TemperatureSensorItems;

  protected:
    // The questions themselves: show the choice preset with `current` and return what
    // was chosen. A choice closed without either button keeps UseForAll False.
    virtual TChoiceAnswer AskFsArea(const QString &caption, const TChoiceAnswer &current) = 0;
    virtual TChoiceAnswer AskMagnetoFullScale(const TChoiceAnswer &current) = 0;
    virtual TChoiceAnswer AskTemperatureSensor(const TChoiceAnswer &current) = 0;
    // ItemIndex 0 for Yes (also Escape), 1 for No, -1 when closed otherwise (counts
    // as No); UseForAll is the state of the check box "Use for all".
    virtual TChoiceAnswer AskImportRf() = 0;

  private:
    TPlotType F_PlotType = DutchPlot;
    bool F_Options[5] = {true, true, false, false, false};
    QString F_StatusText;
    QString F_WaterOrCollapseText;
    QString F_DocumentName;
    bool F_CorrectDepthEnabled = true;
    QString F_FileDialogsFolder;

    TChoiceAnswer F_FsArea{0, false, false};
    TChoiceAnswer F_MagnetoFullScale{0, false, false};
    TChoiceAnswer F_TemperatureSensor{1, false, false};
    bool F_FsAreaUseForAll = false;
    bool F_MagnetoFullScaleUseForAll = false;
    bool F_TemperatureSensorUseForAll = false;
    bool F_ImportRfUseForAll = false;
    bool F_ImportRfYesClicked = false;
    bool F_ImportRfNoClicked = false;
};

// The one program-wide state, set by its constructor.
extern TMainWindowState *MainWindow;
