// A grid of texts addressed as (column, row) from (0, 0), whose row 0 and
// column 0 are fixed: they stay in view while the rest scrolls. Row 0 is shown
// as the column headings, column 0 as the row headings and cell (0, 0) in the
// corner, so the counts include them: a grid of 3 columns and 5 rows shows 2
// columns and 4 rows of plain cells.
//
// A grid of many cells (a long sounding's samples) need not keep a text per cell:
// a cell source gives the text of each cell that has none of its own when it is
// shown or read, so only the cells in view are ever made into texts. A grid that is
// edited keeps its cells in a cell store instead: texts set on its cells, typed or
// pasted, go into the store, and its rows come and go with the grid's.
#pragma once

#include "platform/widgets/GridHeadings.h"
#include "platform/widgets/TypedRowSearch.h"

#include <QStringList>
#include <QTableWidget>

#include <functional>
#include <memory>
#include <vector>

// The cells of an edited grid, by (column, row) as TStringGrid::Cells counts them:
// rows from 1, column 0 the row headings. It holds as many rows as the grid has
// data rows.
class TCellStore
{
  public:
    virtual ~TCellStore() = default;
    virtual QString Text(int col, int row) const = 0;
    virtual void SetText(int col, int row, const QString &text) = 0;
    // Count empty rows come in before Row; Count rows from Row on go.
    virtual void InsertRows(int row, int count) = 0;
    virtual void RemoveRows(int row, int count) = 0;
};

class TStringGrid : public QTableWidget, public grid_headings::TColumnWidths<TStringGrid>
{
    Q_OBJECT
  public:
    explicit TStringGrid(QWidget *parent = nullptr);
    ~TStringGrid() override;

    // Counts with the fixed row and column; at least 1 each.
    int ColCount() const { return columnCount() + 1; }
    void SetColCount(int count);
    int RowCount() const { return rowCount() + 1; }
    void SetRowCount(int count);

    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString &text);

    // The texts of the cells and row headings that were given none with SetCells,
    // by (column, row) as Cells counts them; it is asked for the cells shown, read
    // (Cells) or copied, each time. Empty: such cells are empty.
    using TCellSource = std::function<QString(int col, int row)>;
    void SetCellSource(TCellSource source);
    bool HasCellSource() const { return bool(FCellSource); }
    // The source's text of a cell without a text of its own, else an empty text.
    QString SourceText(int col, int row) const;

    // The store of the data cells and row headings (the source of their texts, and
    // where SetCells puts them); none: the grid keeps its own. The grid holds no item
    // of its own for these cells, but for the current cell one that reads and writes
    // the store, so that item() and editItem() reach it.
    void SetCellStore(std::shared_ptr<TCellStore> store);
    TCellStore *CellStore() const { return FCellStore.get(); }
    // The store's texts were changed behind the grid: shows them once control is
    // back in the event loop.
    void StoreChanged();

    // Typing goes to the next cell of the current column whose text starts with what
    // was typed, as in any table; with a source, its texts are searched too.
    void keyboardSearch(const QString &search) override;

    // The least width of a column that shows its heading (row 0; the corner for column
    // 0) and these texts of its cells whole (the widths of every column, and setting
    // them: grid_headings::TColumnWidths).
    int WidthToShow(int col, const QStringList &texts) const;

    // A cell's editor is open.
    bool Editing() const { return state() == QAbstractItemView::EditingState; }
    // Ends an open cell edit, storing what was typed, as Enter does.
    void EndEdit();

  protected:
    // Copy (Ctrl+C) takes the current cell's text, from the source too.
    void keyPressEvent(QKeyEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

  private:
    friend class TStoreItem;
    QTableWidgetItem *HeaderItem(bool horizontal, int section);
    // The item of the current cell that stands for the store's cell; the one before
    // goes.
    void PlaceCurrentItem();
    void ShowStoreChanges();
    QString FCorner;
    TCellSource FCellSource;
    std::shared_ptr<TCellStore> FCellStore;
    // The current cell's item over the store, and whether rows are coming or going
    // (no item is placed then: the table is between two states).
    QTableWidgetItem *FCurrentItem = nullptr;
    bool FRowsChanging = false;
    bool FRepaintPending = false;
    // Where typing goes: what was typed, and since when.
    TTypedRowSearch FSearch;
};
