// "New CPT": the depth interval, penetration length and signals of a sounding made by
// hand. Made once at start-up and kept, so it shows the user's last entries.
#pragma once

#include "editor/SignalBoxes.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class TNewCptForm : public QDialog, public TSignalBoxes
{
    Q_OBJECT
  public:
    explicit TNewCptForm(QWidget *parent = nullptr);

    QComboBox *DepthIntervalComboBox;
    QLineEdit *PenLengthEdit;
    QCheckBox *QcPlusFsCheckBox;
    QPushButton *Button1;

    // The entries taken when "Ok" was pressed (the six signals: TSignalBoxes).
    double DepthInterval() const { return f_DepthInterval; }
    double PenLength() const { return f_PenLength; }
    bool QcPlusFs_abool() const { return f_QcPlusFs_abool; }

    // Takes the entries and closes with OK. An unreadable length gives 20 m, an
    // unreadable interval 5 cm; an interval or length of 0 or less is refused and the
    // dialog stays open.
    void Button1Click();
    void TranslateTexts();

  protected:
    // Made once at start: shown in the program language of the moment.
    void showEvent(QShowEvent *event) override;

  private:
    double f_DepthInterval = 20;
    double f_PenLength = 5;
    bool f_QcPlusFs_abool = false;

    class QGroupBox *FIntervalGroup;
    class QGroupBox *FLengthGroup;
    class QGroupBox *FSignalsGroup;
    class QLabel *FRefusal;
};
