// The dialog "Choose parameters (signals)": one row per signal group with a check box,
// a description and whether the group is measured or derived. The export and print
// commands bind it to a sounding and its window's plot settings, pre-tick it from the
// plot flags, let the user choose, and then hand the choice to their writers; the
// dialog itself only chooses. The same choice can be bound to every other open
// sounding in turn (Initiate keeps it).
#pragma once

#include "model/SettingsXML.h"
#include "model/sounding.h"

#include <QDialog>
#include <array>
#include <vector>

class QCheckBox;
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

    // What the user chose: the kinds, and how many the ticked boxes added.
    struct TChoice {
        TSignalSet Signals;
        int Count = 0;
    };
    TChoice Choice() const { return {FSignals, Number}; }
    const TSignalSet &Signals() const { return FSignals; }
    // How many kinds have been added to Signals.
    int PubNumber() const { return Number; }
    // True once the user confirmed with "Ok", until the next Initiate.
    bool ExportBool() const { return FExportBool; }
    void SetExportBool(bool Value) { FExportBool = Value; }

    TCpt *Sounding() const { return F_Sounding; }
    TSettings *Settings() const { return F_Settings; }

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
    // What each ticked box added, so that unticking removes exactly that.
    std::array<std::vector<TSignalIdent>, RowCount> FAdded;
};
