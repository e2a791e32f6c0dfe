// "SignalSelect": which signals the columns of a spreadsheet being imported hold. Six
// boxes, ticked qc and Qst at the start; the flags take the boxes' states only when
// "Ok" is pressed, so closing the window any other way leaves every flag off. The
// texts are the same in every program language.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class TSignalSelect : public QDialog
{
    Q_OBJECT
  public:
    explicit TSignalSelect(QWidget *parent = nullptr);

    bool qcbool() const { return f_qcbool; }
    bool fsbool() const { return f_fsbool; }
    bool ubool() const { return f_ubool; }
    bool iresbool() const { return f_iresbool; }
    bool qstbool() const { return f_qstbool; }
    bool qt_abool() const { return f_qt_abool; }

    // How many of the six flags are set (0 to 6).
    int GetSignalCount() const;

    QLabel *SelectLabel;
    QCheckBox *qccheck;
    QCheckBox *fscheck;
    QCheckBox *ucheck;
    QCheckBox *irescheck;
    QCheckBox *QstCheck;
    QCheckBox *QtCheck;
    QPushButton *Button1;

  private:
    void Button1Click();

    bool f_qcbool = false;
    bool f_fsbool = false;
    bool f_ubool = false;
    bool f_iresbool = false;
    bool f_qstbool = false;
    bool f_qt_abool = false;
};
