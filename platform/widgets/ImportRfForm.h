// The question "Importing friction ratio (Rf) from GEF-file?", asked by the GEF reader
// for a friction-ratio column. "Use for all" keeps the answer for the further files of
// one Open command; the program-wide state keeps that answer, this dialog only asks.
// Its texts are not translated.
//
// Keys as the program has always had them: Escape answers Yes, Enter answers No (also
// with Yes focused), the close box No.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class TImportRfForm : public QDialog
{
    Q_OBJECT

  public:
    explicit TImportRfForm(QWidget *parent = nullptr);

    bool UseForAll() const { return F_UseForAll; }
    bool YesClicked() const { return F_YesClicked; }
    bool NoClicked() const { return F_NoClicked; }

    // Clears the answer and unchecks "Use for all".
    void InitImportRfForm();

    QLabel *Label1;
    QCheckBox *UseForallCheckBox;
    QPushButton *YesButton;
    QPushButton *NoButton;

  protected:
    // FormShow: starts from a cleared answer with the focus on Yes.
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

  private:
    void FitQuestion();
    void YesButtonClick();
    void NoButtonClick();
    void UseForallCheckBoxClick();

    bool F_UseForAll = false;
    bool F_YesClicked = false;
    bool F_NoClicked = false;
};
