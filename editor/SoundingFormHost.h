// What a sounding window asks of the main window that holds it: the list of open
// sounding windows, the ribbon that shows the active window's settings, opening
// files dropped on the window, and what the program says to the window (plot type,
// logo, project folder, options, status, messages). The shell's
// main window implements it and hands itself to every window it makes; the editor
// knows the main window only through this, and its tests through a recording fake.
//
// Showing runs no command: what the ribbon shows never flows back into a window.
// Copying one window's settings into the others is the window's own explicit call
// (formsoundingAll.cpp).
#pragma once

#include "model/MainWindowState.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;
class TDockClient;
class TSettings;
class TSoundingForm;

class TSoundingFormHost
{
  public:
    virtual ~TSoundingFormHost() = default;

    // The open sounding windows, the active one first, then down the stacking order.
    // Other document windows (a docked data editor) are not among them.
    virtual QList<TSoundingForm *> SoundingForms() const = 0;
    // The active document window when it is a sounding window, else nullptr.
    virtual TSoundingForm *ActiveSoundingForm() const = 0;

    // The ribbon's checks and boxes show these settings: the sheet and dissipation
    // groups always; in the standard plot also the signal toggles (available when the
    // active window's sounding has their signal) and the own-value edits of the
    // dissipation group (greyed while the value is calculated). Runs no command.
    virtual void ShowSettings(const TSettings &settings) = 0;
    // Refills the four signal boxes of the page-layout plot: boxes 2 to 4 start with an
    // empty item, then every name goes into all four. Runs no command.
    virtual void SetSignalBoxItems(const QStringList &names) = 0;
    // Shows the item with this text in signal box `box` (1 to 4); the empty text in box
    // 1 shows no item. Runs no command.
    virtual void SetSignalBoxText(int box, const QString &text) = 0;

    // Opens a file (full path) in a new sounding window of its own, by the main
    // window's open routine; the answers given "for all" stay as the last Open command
    // left them. A host that opens no files (a window under test) ignores it.
    virtual void OpenCPTFile(const QString &AFile) { (void)AFile; }
    // The sheet preview's zoom in percent, as a whole number ("125"), for the main
    // window to keep. A host without it ignores it.
    virtual void SetZoomCaption(const QString &caption) { (void)caption; }
    // Shows a tool form (the header editor) and docks it into the main window's left
    // dock panel, filling it.
    virtual void ShowInLeftDockPanel(TDockClient *Form) = 0;
    // The same, when the program shows the header editor of its own accord (a sounding
    // is bound, the data editor is done): a header editor the user closed stays closed
    // until the user asks for it again.
    virtual void RestoreHeaderEditor(TDockClient *Form) { ShowInLeftDockPanel(Form); }

    // --- the data editor's "Dock window"
    // Lays the document windows side by side ("&Tile vertical").
    virtual void TileVertical() {}
    // The main window's client width, and its client height less the ribbon's, in
    // pixels: the room the document windows share.
    virtual int ClientWidth() const { return 0; }
    virtual int ClientHeightBelowRibbon() const { return 0; }
    // Takes a top-level window in as a document window and returns the frame that
    // now holds it, to be placed like any document window; nullptr when the host has
    // no document area. ReleaseDocumentWindow takes it out again: the window is a
    // window of its own again, its frame is gone.
    virtual QWidget *AdoptDocumentWindow(QWidget *Window)
    {
        (void)Window;
        return nullptr;
    }
    virtual void ReleaseDocumentWindow(QWidget *Window) { (void)Window; }
    // Keeps the place, size and state (maximized, minimized) of every document window
    // as they are now; RestoreDocumentLayout gives each window still open them back.
    // The docked data editor keeps them before it tiles the windows and puts them back
    // as it is done.
    virtual void KeepDocumentLayout() {}
    virtual void RestoreDocumentLayout() {}

    // --- what the program says to the window
    // Every host answers for itself: the main window from its own state, a window
    // without the main window from the program-wide state (TStandaloneHost), a test's
    // host as its test sets it up.
    virtual TPlotType PlotType() const = 0;
    // The logo file printed on every sheet; empty for none.
    virtual QString CompanyLogoFile() const = 0;
    // The project folder the open dialogs start in.
    virtual QString ProjectFolder() const = 0;
    virtual bool OptionChecked(TMainOption option) const = 0;
    // The GEF variant a sounding is saved as.
    virtual TGefFileType GefVariant() const = 0;
    // Whether a window's close asks to save and writes its files; a window that may not
    // (nothing to ask with) just closes.
    virtual bool SavesAtClose() const = 0;
    virtual void SetStatusText(const QString &text) = 0;
    virtual void SetDocumentName(const QString &name) = 0;
    virtual void SetCorrectDepthEnabled(bool enabled) = 0;
    virtual void ShowInformation(const QString &text) = 0;
    virtual void ShowError(const QString &text) = 0;
    virtual TModalResult ShowConfirmation(const QString &text, TMsgDlgButtons buttons) = 0;
};
