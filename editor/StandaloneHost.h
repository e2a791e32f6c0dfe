// The host of a sounding window that has no main window (a window made without a
// host, the filter dialog without windows): no other windows, no ribbon, no docks, and
// what the program says to the window is the program-wide state's, read at the moment
// of asking (tests make a new state for each test). Without any state there are no
// messages, the standard plot, no logo, no options, and a close that does not save.
#pragma once

#include "editor/SoundingFormHost.h"

class TStandaloneHost : public TSoundingFormHost
{
  public:
    // The one host of every window made without one.
    static TStandaloneHost &Instance();

    QList<TSoundingForm *> SoundingForms() const override { return {}; }
    TSoundingForm *ActiveSoundingForm() const override { return nullptr; }
    void ShowSettings(const TSettings &settings) override { (void)settings; }
    void SetSignalBoxItems(const QStringList &names) override { (void)names; }
    void SetSignalBoxText(int box, const QString &text) override
    {
        (void)box;
        (void)text;
    }
    void ShowInLeftDockPanel(TDockClient *Form) override { (void)Form; }

    TPlotType PlotType() const override;
    QString CompanyLogoFile() const override;
    QString ProjectFolder() const override;
    bool OptionChecked(TMainOption option) const override;
    TGefFileType GefVariant() const override;
    // Not without any state: there is nothing to ask with.
    bool SavesAtClose() const override;
    void SetStatusText(const QString &text) override;
    void SetDocumentName(const QString &name) override;
    void SetCorrectDepthEnabled(bool enabled) override;
    void ShowInformation(const QString &text) override;
    void ShowError(const QString &text) override;
    TModalResult ShowConfirmation(const QString &text, TMsgDlgButtons buttons) override;
};
