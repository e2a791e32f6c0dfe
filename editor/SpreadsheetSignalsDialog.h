// "SignalSelect": which signals the columns of a spreadsheet being imported hold. Six
// boxes, ticked qc and Qst at the start; the flags take the boxes' states only when
// "Ok" is pressed, so closing the window any other way leaves every flag off. The
// texts are the same in every program language.
#pragma once

#include "editor/SignalBoxes.h"

#include <QDialog>

class QLabel;
class QPushButton;

class TSignalSelect : public QDialog, public TSignalBoxes
{
    Q_OBJECT
  public:
    explicit TSignalSelect(QWidget *parent = nullptr);

    QLabel *SelectLabel;
    QPushButton *Button1;

  private:
    void Button1Click();
};
