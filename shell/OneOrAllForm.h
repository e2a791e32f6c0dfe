// "One or all": whether a command works on the active sounding window or on every
// open one. The caller sets the caption, shows the form modally and frees it.
#pragma once

#include <QDialog>

class QGroupBox;
class QRadioButton;

class TOneOrAllForm_Form : public QDialog
{
    Q_OBJECT
  public:
    explicit TOneOrAllForm_Form(QWidget *parent = nullptr);

    // RadioGroup1: 0 "For this CPT", 1 "Use for all".
    int ItemIndex() const;
    void SetItemIndex(int index);

    QGroupBox *RadioGroup1;

  protected:
    void showEvent(QShowEvent *event) override;

  private:
    QRadioButton *FThisCpt;
    QRadioButton *FAll;
};
