/*
 * Shows a grid of texts on a QTableWidget shifted by one: grid cell (col, row) is table cell (row
 * − 1, col − 1), row 0 holds the horizontal header items, column 0 the vertical ones, and (0, 0)
 * is FCorner. Cells and row headings with no item are painted and edited through SourceCells and
 * SourceRowHeadings, which ask SourceText and so the cell source. With a cell store,
 * PlaceCurrentItem keeps at most one TStoreItem, at the current cell, which reads and writes the
 * store. The model's row signals keep the store's rows in step, and FRowsChanging holds item
 * placement off between the about-to and done signals.
 */
#include "platform/widgets/StringGrid.h"

#include "platform/widgets/GridHeadings.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaProperty>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>

#include <algorithm>

namespace
{

// Shows the source's text in a cell that has no item of its own; with a cell store
// such a cell is edited in the store.
class SourceCells : public QStyledItemDelegate
{
  public:
    explicit SourceCells(TStringGrid *grid) : QStyledItemDelegate(grid), FGrid(grid) {}

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        if (!InStore(index)) {
            QStyledItemDelegate::setEditorData(editor, index);
            return;
        }
        // The editor's user property (a line edit's text, for one) takes the source's text; an
        // editor without a user property is left as it is.
        const QByteArray property = editor->metaObject()->userProperty().name();
        if (!property.isEmpty())
            editor->setProperty(property, FGrid->SourceText(index.column() + 1, index.row() + 1));
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        if (!InStore(index)) {
            QStyledItemDelegate::setModelData(editor, model, index);
            return;
        }
        const QByteArray property = editor->metaObject()->userProperty().name();
        // SetCells puts the text in the store and schedules a repaint; an editor without a user
        // property stores nothing.
        if (!property.isEmpty())
            FGrid->SetCells(index.column() + 1, index.row() + 1, editor->property(property).toString());
    }

  protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // A cell with an item shows the item's own data; only a cell without one takes the
        // source's text, and HasDisplay makes the style draw it.
        if (FGrid->item(index.row(), index.column()) != nullptr)
            return;
        option->text = FGrid->SourceText(index.column() + 1, index.row() + 1);
        if (!option->text.isEmpty())
            option->features |= QStyleOptionViewItem::HasDisplay;
    }

  private:
    // A cell of the store without an item: the table would make one of its own.
    bool InStore(const QModelIndex &index) const
    {
        return FGrid->CellStore() && FGrid->item(index.row(), index.column()) == nullptr;
    }

    TStringGrid *FGrid;
};

// The row headings: the source's text where a row has no heading item of its own.
class SourceRowHeadings : public QHeaderView
{
  public:
    explicit SourceRowHeadings(TStringGrid *grid) : QHeaderView(Qt::Vertical, grid), FGrid(grid) {}

  protected:
    void initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const override
    {
        QHeaderView::initStyleOptionForIndex(option, logicalIndex);
        // Header section logicalIndex is grid row logicalIndex + 1, and column 0 of the source
        // gives its heading.
        if (FGrid->HasCellSource() && FGrid->verticalHeaderItem(logicalIndex) == nullptr)
            option->text = FGrid->SourceText(0, logicalIndex + 1);
    }

  private:
    TStringGrid *FGrid;
};

} // namespace

// The current cell's item over a cell store: its text is the store's, and a text set on
// it (an edit ended) goes into the store.
class TStoreItem : public QTableWidgetItem
{
  public:
    explicit TStoreItem(TStringGrid *grid) : FGrid(grid) {}
    ~TStoreItem() override
    {
        // The table deletes this item itself when its cell is replaced or cleared; clearing the
        // pointer here keeps PlaceCurrentItem from deleting it a second time.
        if (FGrid->FCurrentItem == this)
            FGrid->FCurrentItem = nullptr;
    }

    QVariant data(int role) const override
    {
        // tableWidget() is null once the item has been taken out, so a detached item falls back to
        // its own data rather than using a row and column of -1.
        if (IsText(role) && tableWidget())
            return FGrid->SourceText(column() + 1, row() + 1);
        return QTableWidgetItem::data(role);
    }

    void setData(int role, const QVariant &value) override
    {
        if (IsText(role) && tableWidget())
            FGrid->SetCells(column() + 1, row() + 1, value.toString());
        else
            QTableWidgetItem::setData(role, value);
    }

  private:
    static bool IsText(int role) { return role == Qt::DisplayRole || role == Qt::EditRole; }
    TStringGrid *FGrid;
};

TStringGrid::TStringGrid(QWidget *parent) : QTableWidget(parent)
{
    setVerticalHeader(new SourceRowHeadings(this));
    grid_headings::SetUp(*this, &FCorner);
    // The store's rows follow the table's, however they come or go.
    for (auto changing :
         {&QAbstractItemModel::rowsAboutToBeInserted, &QAbstractItemModel::rowsAboutToBeRemoved})
        connect(model(), changing, this, [this] { FRowsChanging = true; });
    // Table rows first to last map to store rows from first + 1: with first 2 and last 4, three
    // rows go in at store row 3.
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) {
                FRowsChanging = false;
                if (FCellStore)
                    FCellStore->InsertRows(first + 1, last - first + 1);
                // The current index may have moved with the rows, so the item is placed again once
                // they have settled.
                PlaceCurrentItem();
            });
    connect(model(), &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int first, int last) {
                FRowsChanging = false;
                if (FCellStore)
                    FCellStore->RemoveRows(first + 1, last - first + 1);
                PlaceCurrentItem();
            });
}

TStringGrid::~TStringGrid()
{
    // The table deletes its items only once this grid is gone: the current cell's item
    // would reach into it then.
    FCellStore.reset();
    // With the store gone, no item is wanted, so this takes the current cell's item out and
    // deletes it now.
    PlaceCurrentItem();
}

void TStringGrid::SetColCount(int count)
{
    // The count includes the fixed column: 3 gives 2 table columns, and 1, 0 or any negative count
    // gives none.
    setColumnCount(std::max(1, count) - 1);
}

void TStringGrid::SetRowCount(int count)
{
    setRowCount(std::max(1, count) - 1);
}

QTableWidgetItem *TStringGrid::HeaderItem(bool horizontal, int section)
{
    return horizontal ? horizontalHeaderItem(section) : verticalHeaderItem(section);
}

QString TStringGrid::Cells(int col, int row) const
{
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount())
        return QString();
    if (col == 0 && row == 0)
        return FCorner;
    // Row 0 reads horizontal header sections, column 0 vertical ones, and the rest table items.
    const QTableWidgetItem *found = row == 0   ? horizontalHeaderItem(col - 1)
                                    : col == 0 ? verticalHeaderItem(row - 1)
                                               : item(row - 1, col - 1);
    // A heading without an item also falls to SourceText, which gives an empty text for row 0, so
    // column headings never come from the source.
    return found ? found->text() : SourceText(col, row);
}

void TStringGrid::SetCellSource(TCellSource source)
{
    FCellSource = std::move(source);
    // The table's own delegate otherwise: a grid of items.
    if (FCellSource && !dynamic_cast<SourceCells *>(itemDelegate()))
        setItemDelegate(new SourceCells(this));
    // Cells and row headings both read the source while painting, so both are repainted.
    viewport()->update();
    verticalHeader()->viewport()->update();
}

void TStringGrid::SetCellStore(std::shared_ptr<TCellStore> store)
{
    FCellStore = std::move(store);
    if (FCellStore)
        SetCellSource([cells = FCellStore](int col, int row) { return cells->Text(col, row); });
    else
        SetCellSource(nullptr);
    // The current cell's item is made or removed to match the new store.
    PlaceCurrentItem();
}

void TStringGrid::StoreChanged()
{
    // Any number of calls before control returns to the event loop make a single repaint.
    if (FRepaintPending)
        return;
    FRepaintPending = true;
    QMetaObject::invokeMethod(
        this, [this] { ShowStoreChanges(); }, Qt::QueuedConnection);
}

void TStringGrid::ShowStoreChanges()
{
    FRepaintPending = false;
    viewport()->update();
    verticalHeader()->viewport()->update();
}

void TStringGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // The edit of the cell left ends first, in the item it began in.
    QTableWidget::currentChanged(current, previous);
    PlaceCurrentItem();
}

void TStringGrid::PlaceCurrentItem()
{
    if (FRowsChanging)
        return;
    const QModelIndex current = currentIndex();
    const bool wanted = FCellStore && current.isValid();
    // An item already at the current cell is kept; any other is taken out of the table before it
    // is deleted, so the table holds no pointer to it. row() is -1 once it is out.
    if (QTableWidgetItem *placed = FCurrentItem) {
        const int at = row(placed);
        const int col = column(placed);
        if (wanted && at == current.row() && col == current.column())
            return;
        if (at >= 0)
            takeItem(at, col);
        // The item's destructor sets FCurrentItem back to null.
        delete placed;
    }
    // A cell that already has an item of its own keeps it.
    if (!wanted || item(current.row(), current.column()) != nullptr)
        return;
    FCurrentItem = new TStoreItem(this);
    setItem(current.row(), current.column(), FCurrentItem);
}

QString TStringGrid::SourceText(int col, int row) const
{
    // Column 0 is allowed for the row headings; row 0, the column headings, never comes from the
    // source.
    if (!FCellSource || col < 0 || row < 1 || col >= ColCount() || row >= RowCount())
        return QString();
    return FCellSource(col, row);
}

void TStringGrid::keyboardSearch(const QString &search)
{
    if (!FCellSource) {
        QTableWidget::keyboardSearch(search);
        return;
    }
    if (columnCount() == 0)
        return;
    const QModelIndex current = currentIndex();
    const int col = current.isValid() ? current.column() : 0;
    // Grid indices are one above table ones; with no current cell, -1 makes the search start at
    // row 0 without skipping.
    const int row = FSearch.Next(search, current.isValid() ? current.row() : -1, rowCount(),
                                 [&](int at) { return Cells(col + 1, at + 1); });
    if (row >= 0)
        setCurrentCell(row, col);
}

void TStringGrid::EndEdit()
{
    if (!Editing())
        return;
    // Committing before closing keeps what was typed; closing alone would drop it.
    if (QWidget *editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void TStringGrid::keyPressEvent(QKeyEvent *event)
{
    const QModelIndex current = currentIndex();
    // Cells gives the text the cell shows, from its item or from the source.
    if (FCellSource && event == QKeySequence::Copy && current.isValid()) {
        QGuiApplication::clipboard()->setText(Cells(current.column() + 1, current.row() + 1));
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void TStringGrid::SetCells(int col, int row, const QString &text)
{
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount())
        return;
    if (col == 0 && row == 0) {
        FCorner = text;
        // The corner is drawn by the table's corner button, which is repainted to show the new
        // text.
        if (auto *corner = findChild<QAbstractButton *>())
            corner->update();
        return;
    }
    // With a store, every cell from row 1 on, row headings included, goes into the store; only the
    // corner and the column headings stay with the grid.
    if (FCellStore && row > 0) {
        FCellStore->SetText(col, row, text);
        StoreChanged();
        return;
    }
    if (row == 0 || col == 0) {
        const bool horizontal = row == 0;
        const int section = horizontal ? col - 1 : row - 1;
        if (QTableWidgetItem *existing = HeaderItem(horizontal, section)) {
            existing->setText(text);
            return;
        }
        // A new heading gets its text before the table holds it: a change of a
        // heading the table holds makes it look the heading up among all of them.
        auto *made = new QTableWidgetItem(text);
        if (horizontal)
            setHorizontalHeaderItem(section, made);
        else
            setVerticalHeaderItem(section, made);
        return;
    }
    // Data cell (col, row) is table item (row − 1, col − 1).
    if (QTableWidgetItem *existing = item(row - 1, col - 1))
        existing->setText(text);
    else
        setItem(row - 1, col - 1, new QTableWidgetItem(text));
}

int TStringGrid::WidthToShow(int col, const QStringList &texts) const
{
    // The heading of column col is Cells(col, 0), the corner for column 0.
    return grid_headings::WidthToShow(*this, col, Cells(col, 0), texts);
}
