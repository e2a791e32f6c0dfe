// What the readers' small choice dialogs share: a radio group, an optional check box
// and the buttons "Use" (Enter) and "Use for all" (Escape) side by side, centred on
// the screen, texts translated at each showing. "Use" answers for this once and takes
// back an earlier "Use for all"; "Use for all" closes the dialog with the answer for the
// later questions of the run. The choice stays from one showing to the next.
#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

class TChoiceDialog : public QDialog
{
    Q_OBJECT
  public:
    bool UseForAll() const { return F_UseForAll; }
    void SetUseForAll(bool Value) { F_UseForAll = Value; }

    QPushButton *const UseButton;
    QPushButton *const UseForAllButton;

  protected:
    // AsksAnew: every showing clears the "Use for all" answer.
    TChoiceDialog(const char *Name, const char *Title, bool AsksAnew, QWidget *parent);

    // The group above, the check box (if any) below it, then the two buttons.
    void LayOut(QWidget *Group, QCheckBox *CheckBox);
    // The dialog's size follows its contents and the user cannot change it.
    void FixBorder();

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

  private:
    void UseButtonClick();
    void UseForAllButtonClick();

    const bool FAsksAnew;
    bool F_UseForAll = false;
};
