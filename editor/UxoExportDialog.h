// "Export UXO file": the grid in which the user checks the offsets and CPT numbers of
// the open soundings before a UXO100 export, and the magnetometer components to write.
// Made once at start-up; its boxes and cells keep what they hold from one export to
// the next. Its own texts stay English; the export commands set its caption and the
// grid headings in the program language.
#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;
class QTableWidget;

class TUxoForm : public QDialog
{
    Q_OBJECT
  public:
    explicit TUxoForm(QWidget *parent = nullptr);

    // Six columns, of which the export reads four: 0 job number, 1 CPT number, 2 x
    // offset, 3 y offset. Row 0 holds the headings, the soundings follow from row 1.
    QTableWidget *MagCptsStringGrid;
    QCheckBox *MagResultantCheckBox;
    QCheckBox *MagXCheckBox;
    QCheckBox *MagYCheckBox;
    QCheckBox *MagZCheckBox;
    QPushButton *SaveButton;
    QPushButton *CancelButton;

    // The grid in the rows and columns above; a cell that was never written is empty.
    int RowCount() const;
    void SetRowCount(int count);
    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString &text);

    // Save is offered only when there is something to write.
    void UpdateSaveButton();

  protected:
    void showEvent(QShowEvent *event) override;

  private:
    void FitColumns();
};

// Made at start-up, owned by the program entry; nullptr before.
extern TUxoForm *UxoForm;
