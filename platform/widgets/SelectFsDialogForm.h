// "Select fs area": the sleeve area of a 15 cm² cone whose type the zero-one reader
// does not know. "Use" answers for this sounding; "Use for all" (also Escape) for the
// further files of the Open command, which clears the answer again at its start. The
// choice itself stays from one showing to the next. One instance for the whole run.
#pragma once

#include <QDialog>

class QPushButton;
class TRadioGroup;

class TSelectFsDialogForm : public QDialog
{
    Q_OBJECT
  public:
    explicit TSelectFsDialogForm(QWidget *parent = nullptr);

    bool UseForAll() const { return F_UseForAll; }
    void SetUseForAll(bool Value) { F_UseForAll = Value; }

    // Items "225 cm²", "200 cm²"; the reader sets the caption to name the cone.
    TRadioGroup *S15AreaRadioGroup;
    // "Use" (Enter) and "Use for all" (Escape).
    QPushButton *Button1;
    QPushButton *Button2;

  protected:
    // FormShow: every showing asks anew.
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

  private:
    void Button2Click();

    bool F_UseForAll = false;
};
