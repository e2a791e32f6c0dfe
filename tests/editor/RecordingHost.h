// A main window for sounding windows under test: it lists the windows the test gives it
// and records what the windows write into the ribbon. Boxes run no command here.
#pragma once

#include "editor/SoundingFormHost.h"

#include <QMap>
#include <array>

class TRecordingHost : public TSoundingFormHost
{
  public:
    QList<TSoundingForm *> Forms;
    // The last state written per element.
    QMap<QString, bool> Checked;
    QMap<QString, int> ComboIndex;
    QMap<QString, bool> EditEnabled;
    QMap<QString, bool> ToggleAvailable;
    QMap<QString, QColor> EditColour;
    QStringList SignalBoxItems;
    std::array<QString, 4> SignalBoxText;
    // Every box write, in order ("PapersizeRibbonComboBox=2").
    QStringList ComboWrites;
    // The tool forms docked into the left panel, in order.
    QList<TDockClient *> LeftDocked;

    QList<TSoundingForm *> SoundingForms() const override { return Forms; }
    TSoundingForm *ActiveSoundingForm() const override { return Forms.value(0); }
    void SetActionChecked(const QString &actionName, bool checked) override { Checked[actionName] = checked; }
    void SetComboIndex(const QString &boxName, int index) override
    {
        ComboIndex[boxName] = index;
        ComboWrites << boxName + "=" + QString::number(index);
    }
    void SetSignalToggleAvailable(const QString &actionName, bool available) override
    {
        ToggleAvailable[actionName] = available;
    }
    void SetSignalBoxItems(const QStringList &names) override { SignalBoxItems = names; }
    void SetSignalBoxText(int box, const QString &text) override
    {
        SignalBoxText.at(std::size_t(box - 1)) = text;
    }
    void SetEditState(const QString &editName, bool enabled, const QColor &colour) override
    {
        EditEnabled[editName] = enabled;
        EditColour[editName] = colour;
    }
    void ShowInLeftDockPanel(TDockClient *Form) override { LeftDocked << Form; }
};
