// "Remark edit": the five remarks on depth of a window's plot settings, one at a time.
// Each remark is a text, a level in metres and one of 15 horizontal positions on the
// sheet. The dialog keeps its English texts.
//
// Values reach the settings at two moments: when the choice box gets the focus (the
// remark chosen so far takes what the edits show) and on "OK". "Cancel" stores nothing
// more, but keeps what a return to the choice box stored.
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QSpinBox;
class TSettings;

class TRemarkEditDlg : public QDialog
{
    Q_OBJECT
  public:
    explicit TRemarkEditDlg(QWidget *parent = nullptr);

    // The settings whose remarks are edited; set before the dialog is shown. The
    // dialog does not own them.
    TSettings *Settings() const { return F_Settings; }
    void SetSettings(TSettings *ASettings) { F_Settings = ASettings; }

    // "Remark 1" .. "Remark 5"; none chosen when the dialog opens.
    QComboBox *RemarkNumberComboBox;
    // Level in metres, read with "." as decimal separator.
    QLineEdit *RemarkDepthEdit;
    QLineEdit *RemarkOnDepthEdit;
    // 1 to 15.
    QSpinBox *XposRemarkSpinEdit;

    void FormShow();
    // The choice box got the focus.
    void RemarkNumberComboBoxEnter();
    void RemarkNumberComboBoxChange();
    void OKBtnClick();

  protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    // The edits are available only while a remark is chosen.
    void CheckRemarkSelection();
    // The values shown into the chosen remark; nothing without a choice.
    void UpdateSetings();

    TSettings *F_Settings = nullptr;
};
