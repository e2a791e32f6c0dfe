/*
 * Serves the grid's texts through a table model that shifts grid coordinates by one: view (row r,
 * column c) is grid (c + 1, r + 1), so the fixed row and column become the view's headers. The
 * model keeps only a row count, the column headings and the cell source, and asks the source for
 * every plain cell and row heading whenever the view wants one. TSourceGrid forwards counts,
 * headings and the source to the model and keeps the corner text itself. Typed search and copying
 * read through the same source.
 */
#include "platform/widgets/SourceGrid.h"

#include "platform/widgets/GridHeadings.h"

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStringList>

#include <algorithm>

// The view's model: the plain cells and the row headings asked of the source when
// the view wants them, the column headings kept. Its rows and columns are the grid's
// without the fixed ones.
class TSourceGridModel : public QAbstractTableModel
{
  public:
    explicit TSourceGridModel(QObject *parent) : QAbstractTableModel(parent) {}

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        // A flat table: only the root index has rows and columns.
        return parent.isValid() ? 0 : FRows;
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(FHeadings.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return QVariant();
        // Each view position maps one step into the grid; for example view row 4, column 2 asks
        // the source for (3, 5).
        return Shown(SourceText(index.column() + 1, index.row() + 1));
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole || section < 0)
            return QVariant();
        if (orientation == Qt::Horizontal)
            return section < FHeadings.size() ? Shown(FHeadings[section]) : QVariant();
        // The vertical header is grid column 0, so header section 0 asks the source for (0, 1).
        return Shown(SourceText(0, section + 1));
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        // Cells can be selected but never edited.
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

    void SetRows(int rows)
    {
        // Negative counts clamp to 0, and an equal count emits nothing; for example going from 3
        // to 5 inserts view rows 3 and 4.
        rows = std::max(0, rows);
        if (rows > FRows) {
            beginInsertRows(QModelIndex(), FRows, rows - 1);
            FRows = rows;
            endInsertRows();
        } else if (rows < FRows) {
            beginRemoveRows(QModelIndex(), rows, FRows - 1);
            FRows = rows;
            endRemoveRows();
        }
    }

    void SetColumns(int columns)
    {
        columns = std::max(0, columns);
        const int before = int(FHeadings.size());
        if (columns > before) {
            beginInsertColumns(QModelIndex(), before, columns - 1);
            // New columns start with empty headings.
            FHeadings.resize(columns);
            endInsertColumns();
        } else if (columns < before) {
            beginRemoveColumns(QModelIndex(), columns, before - 1);
            FHeadings.resize(columns);
            endRemoveColumns();
        }
    }

    QString Heading(int column) const { return column < FHeadings.size() ? FHeadings[column] : QString(); }
    void SetHeading(int column, const QString &text)
    {
        // The caller must pass a column below the column count; SetCells ensures this by checking
        // col against ColCount.
        FHeadings[column] = text;
        emit headerDataChanged(Qt::Horizontal, column, column);
    }

    // The source's text of a cell or row heading (rows from 1); empty outside the grid.
    QString SourceText(int col, int row) const
    {
        // col may equal the heading count because source columns start at 1; with 3 headings,
        // columns 0 to 3 are valid.
        if (!FSource || col < 0 || row < 1 || col > FHeadings.size() || row > FRows)
            return QString();
        return FSource(col, row);
    }
    bool HasSource() const { return bool(FSource); }
    void SetSource(TSourceGrid::TCellSource source)
    {
        FSource = std::move(source);
        // Every text may have changed, no row or column has.
        if (FRows > 0 && !FHeadings.isEmpty())
            emit dataChanged(index(0, 0), index(FRows - 1, int(FHeadings.size()) - 1), {Qt::DisplayRole});
        // Row headings come from the source too, so the vertical header is refreshed as well.
        if (FRows > 0)
            emit headerDataChanged(Qt::Vertical, 0, FRows - 1);
    }

    // No headings and no source: the view forgets its current cell and selection.
    void Clear()
    {
        beginResetModel();
        // Headings are blanked rather than removed, so the column count stays.
        std::fill(FHeadings.begin(), FHeadings.end(), QString());
        FSource = nullptr;
        endResetModel();
    }

  private:
    // An empty cell shows nothing at all, as a cell that was never given a text.
    static QVariant Shown(const QString &text) { return text.isEmpty() ? QVariant() : QVariant(text); }

    int FRows = 0;
    QStringList FHeadings;
    TSourceGrid::TCellSource FSource;
};

TSourceGrid::TSourceGrid(QWidget *parent) : QTableView(parent), FModel(new TSourceGridModel(this))
{
    // The model is parented to the grid and goes with it.
    setModel(FModel);
    grid_headings::SetUp(*this, &FCorner);
}

TSourceGrid::~TSourceGrid() = default;

int TSourceGrid::ColCount() const
{
    // Adds 1 for the column of row headings, so an empty model still reports 1.
    return FModel->columnCount() + 1;
}

void TSourceGrid::SetColCount(int count)
{
    // Counts below 1 clamp to 1; for example 5 gives the model 4 columns.
    FModel->SetColumns(std::max(1, count) - 1);
}

int TSourceGrid::RowCount() const
{
    return FModel->rowCount() + 1;
}

void TSourceGrid::SetRowCount(int count)
{
    FModel->SetRows(std::max(1, count) - 1);
}

QString TSourceGrid::Cells(int col, int row) const
{
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount())
        return QString();
    // Row 0 is never the source's: it holds the corner and the headings kept here.
    if (row == 0)
        return col == 0 ? FCorner : FModel->Heading(col - 1);
    return FModel->SourceText(col, row);
}

void TSourceGrid::SetCells(int col, int row, const QString &text)
{
    if (row != 0 || col < 0 || col >= ColCount())
        return;
    if (col > 0) {
        FModel->SetHeading(col - 1, text);
        return;
    }
    FCorner = text;
    // The corner text is not in the model, so the corner button is repainted to show it.
    if (auto *corner = findChild<QAbstractButton *>())
        corner->update();
}

void TSourceGrid::SetCellSource(TCellSource source)
{
    FModel->SetSource(std::move(source));
}

bool TSourceGrid::HasCellSource() const
{
    return FModel->HasSource();
}

void TSourceGrid::Clear()
{
    FModel->Clear();
    // The model reset leaves the corner alone, so it is cleared here.
    SetCells(0, 0, QString());
}

void TSourceGrid::keyboardSearch(const QString &search)
{
    // Qt's own search reads the model's texts of every row: the source is asked only
    // until a row matches.
    if (FModel->columnCount() == 0)
        return;
    const QModelIndex current = currentIndex();
    // Without a current cell, the search runs in the first column starting before row 0.
    const int col = current.isValid() ? current.column() : 0;
    // The lambda reads the source one row at a time; a negative result leaves the current cell
    // where it is.
    const int row = FSearch.Next(search, current.isValid() ? current.row() : -1, FModel->rowCount(),
                                 [&](int at) { return FModel->SourceText(col + 1, at + 1); });
    if (row >= 0)
        setCurrentIndex(FModel->index(row, col));
}

void TSourceGrid::keyPressEvent(QKeyEvent *event)
{
    const QModelIndex current = currentIndex();
    if (event == QKeySequence::Copy && current.isValid()) {
        // Cells counts the fixed row and column, hence the added 1 on both view coordinates.
        QGuiApplication::clipboard()->setText(Cells(current.column() + 1, current.row() + 1));
        event->accept();
        return;
    }
    // Every other key keeps the table's own handling.
    QTableView::keyPressEvent(event);
}
