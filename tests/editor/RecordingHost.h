// A main window for sounding windows under test: it lists the windows the test gives it
// and records what the windows show in the ribbon. What the program says to the
// windows is the test's program-wide state, as for a window without the main window.
#pragma once

#include "editor/StandaloneHost.h"
#include "model/SettingsXML.h"

#include <QStringList>
#include <array>
#include <optional>

class TRecordingHost : public TStandaloneHost
{
  public:
    QList<TSoundingForm *> Forms;
    // The settings shown last, and how often settings were shown.
    std::optional<TSettings> Shown;
    int Shows = 0;
    QStringList SignalBoxItems;
    std::array<QString, 4> SignalBoxText;
    // The tool forms docked into the left panel, in order.
    QList<TDockClient *> LeftDocked;

    QList<TSoundingForm *> SoundingForms() const override { return Forms; }
    TSoundingForm *ActiveSoundingForm() const override { return Forms.value(0); }
    void ShowSettings(const TSettings &settings) override
    {
        Shown = settings;
        ++Shows;
    }
    void SetSignalBoxItems(const QStringList &names) override { SignalBoxItems = names; }
    void SetSignalBoxText(int box, const QString &text) override
    {
        SignalBoxText.at(std::size_t(box - 1)) = text;
    }
    void ShowInLeftDockPanel(TDockClient *Form) override { LeftDocked << Form; }
};
