// "Select full scale": the full scale of a magnetometer cone and whether an interface
// was used. "Use" answers for this sounding; "Use for all" (also Escape) answers every
// magnetometer sounding read later in the run, until "Use" is pressed again. The
// choice stays from one showing to the next. One instance for the whole run.
#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;
class TRadioGroup;

class TSelectMagFSDialogForm : public QDialog
{
    Q_OBJECT
  public:
    explicit TSelectMagFSDialogForm(QWidget *parent = nullptr);

    bool UseForAll() const { return F_UseForAll; }
    void SetUseForAll(bool Value) { F_UseForAll = Value; }

    // Items "100.000 nT", "250.000 nT", "GP digital magneto cone".
    TRadioGroup *MagnFSRadioGroup;
    // "Interface used".
    QCheckBox *IntefaceUsedCheckBox;
    QPushButton *UseButton;
    QPushButton *UseForAllButton;

  protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

  private:
    void UseButtonClick();
    void UseForAllButtonClick();

    bool F_UseForAll = false;
};
