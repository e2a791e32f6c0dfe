// A read-only grid whose cells are all given by a cell source, addressed as a
// TStringGrid's: (column, row) from (0, 0), row 0 the column headings, column 0 the
// row headings, cell (0, 0) the corner, the counts including them.
//
// It keeps nothing per cell and nothing per row beyond what the view needs to lay out
// rows of one height (a few bytes in its row headings): the source is asked for the
// texts of the cells shown, read or copied, each time. Only the texts of row 0 (the
// corner and the column headings) are its own.
#pragma once

#include "platform/widgets/GridHeadings.h"
#include "platform/widgets/TypedRowSearch.h"

#include <QString>
#include <QStringList>
#include <QTableView>

#include <functional>
#include <vector>

class TSourceGridModel;

class TSourceGrid : public QTableView, public grid_headings::TColumnWidths<TSourceGrid>
{
    Q_OBJECT
  public:
    explicit TSourceGrid(QWidget *parent = nullptr);
    ~TSourceGrid() override;

    // Counts with the fixed row and column; at least 1 each.
    int ColCount() const;
    void SetColCount(int count);
    int RowCount() const;
    void SetRowCount(int count);

    // Empty outside the grid.
    QString Cells(int col, int row) const;
    // The corner and the column headings (row 0); other cells are the source's alone,
    // a text set on them is ignored.
    void SetCells(int col, int row, const QString &text);

    // The texts of the cells and row headings, by (column, row) as Cells counts them
    // (rows from 1). Empty: those cells are empty.
    using TCellSource = std::function<QString(int col, int row)>;
    void SetCellSource(TCellSource source);
    bool HasCellSource() const;

    // The headings, the corner and the source go, and with them the current cell and
    // the selection; the counts stay.
    void Clear();

    // Typing goes to the next cell of the current column whose text starts with what
    // was typed, as in any table.
    void keyboardSearch(const QString &search) override;

  protected:
    // Copy (Ctrl+C) takes the current cell's text.
    void keyPressEvent(QKeyEvent *event) override;

  private:
    TSourceGridModel *FModel;
    QString FCorner;
    // Where typing goes: what was typed, and since when.
    TTypedRowSearch FSearch;
};
