// "Progress": a progress bar for a long run. A click anywhere on the form asks the
// run to stop; the form stops nothing itself, each caller reads Cancel.
#pragma once

#include <QDialog>

class QProgressBar;

class TProgressForm : public QDialog
{
    Q_OBJECT
  public:
    explicit TProgressForm(QWidget *parent = nullptr);

    QProgressBar *ProgressBar1;
    bool Cancel = false;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};
