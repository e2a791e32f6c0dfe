// A grid of texts addressed as (column, row) from (0, 0), whose row 0 and
// column 0 are fixed: they stay in view while the rest scrolls. Row 0 is shown
// as the column headings, column 0 as the row headings and cell (0, 0) in the
// corner, so the counts include them: a grid of 3 columns and 5 rows shows 2
// columns and 4 rows of plain cells.
#pragma once

#include <QStringList>
#include <QTableWidget>

class TStringGrid : public QTableWidget
{
    Q_OBJECT
  public:
    explicit TStringGrid(QWidget *parent = nullptr);

    // Counts with the fixed row and column; at least 1 each.
    int ColCount() const { return columnCount() + 1; }
    void SetColCount(int count);
    int RowCount() const { return rowCount() + 1; }
    void SetRowCount(int count);

    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString &text);

    // Width of the plain columns (new columns take it too).
    int DefaultColWidth() const;
    void SetDefaultColWidth(int width);
    // Width of a column; column 0 is the fixed one.
    int ColWidth(int col) const;
    void SetColWidth(int col, int width);

    // A cell's editor is open.
    bool Editing() const { return state() == QAbstractItemView::EditingState; }

  private:
    QTableWidgetItem *HeaderItem(bool horizontal, int section);
    QString FCorner;
    int FFixedColWidth = 64;
};
