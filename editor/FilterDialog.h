// "Filter graph": smooths the measured signals of the active sounding, or of every
// open sounding, with the sounding's spike filter, chooses which signals the filter
// treats, and undoes all filtering and shifting. Which signals are treated are
// program-wide switches, so the choice also governs the filtering of files opened
// later; a click writes its switch at once, and Cancel does not undo it.
#pragma once

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QPushButton;
class TCpt;
class TSoundingForm;

class TFilterDialog : public QDialog
{
    Q_OBJECT
  public:
    explicit TFilterDialog(QWidget *parent = nullptr);

    // The active window's sounding and its depth-corrected copy (either may be
    // nullptr); before the dialog is shown.
    void addSounding(TCpt *ASounding, TCpt *SoundingCorectedDepth);
    // The windows "Filter all cpt's" walks, in the main window's order; the active one
    // is the first.
    void SetSoundingForms(const QList<TSoundingForm *> &Forms) { FForms = Forms; }

    // "Filter single", "Filter all cpt's", "Reset initial values", "Cancel".
    void OKBtnClick();
    void Button2Click();
    void Button1Click();
    void CancelBtnClick();

    // The factor, 1 to 1000; 0 when the text is no such whole number.
    int FilterFactor() const;

    QComboBox *filterfactor;
    QCheckBox *filterqccheck;
    QCheckBox *filterfscheck;
    QCheckBox *filterucheck;
    QCheckBox *filterqstqtcheck;
    QCheckBox *Filter_ires_CheckBox;
    QCheckBox *IRes_MAVG_CheckBox;
    QCheckBox *Mag_AMVG_CheckBox;
    QPushButton *OKBtn;
    QPushButton *Button2;
    QPushButton *Button1;
    QPushButton *CancelBtn;

  protected:
    void showEvent(QShowEvent *event) override;

  private:
    TCpt *F_Sounding = nullptr;
    TCpt *F_SoundingCorectedDepth = nullptr;
    QList<TSoundingForm *> FForms;
};
