// "Export settings": the export folder and which samples an export writes (every
// n-th). Made once at start-up; the export commands set the folder and the
// sounding's sampling interval before showing it.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QToolButton;
class QGroupBox;

class TIntervalPathForm : public QDialog
{
    Q_OBJECT
  public:
    explicit TIntervalPathForm(QWidget *parent = nullptr);

    // Export folder; a folder chosen here ends in "/".
    QString F_path;
    // The sounding's sampling interval in whole centimetres.
    int F_CptDepthInterval = 1;
    // Result: export every n-th sample, never less than 1.
    int f_DepthInterval = 1;
    // Result: the box "View file name".
    bool F_ViewFileName = false;

    QGroupBox *DepthIntervalGroup;
    QComboBox *DepthIntervalComboBox;
    QLineEdit *PathEdit;
    QToolButton *PathSpeedButton;
    QCheckBox *ViewFileNameCheckBox;

    // "Ok": takes the results and closes with OK.
    void OkButtonClick();
    // "...": a folder dialog starting in F_path.
    void PathSpeedButtonClick();

  protected:
    void showEvent(QShowEvent *event) override;

  private:
    int SamplingInterval() const;
};

// Made at start-up, owned by the application.
extern TIntervalPathForm *IntervalPathForm;
