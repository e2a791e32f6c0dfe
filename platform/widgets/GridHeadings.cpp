#include "platform/widgets/GridHeadings.h"

#include "platform/widgets/GridCorner.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QTableView>

namespace grid_headings
{

void SetUp(QTableView &grid, const QString *corner)
{
    QHeaderView *rows = grid.verticalHeader();
    rows->setSectionsClickable(true);
    rows->setHighlightSections(true);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    rows->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Rows of one height: the view keeps no size of its own for each row.
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(grid.fontMetrics().height() + 4);
    SetColWidth(grid, 0, 64);
    if (auto *button = grid.findChild<QAbstractButton *>())
        new TGridCorner(button, corner);
}

int DefaultColWidth(const QTableView &grid)
{
    return grid.horizontalHeader()->defaultSectionSize();
}

void SetDefaultColWidth(QTableView &grid, int width)
{
    QHeaderView *columns = grid.horizontalHeader();
    columns->setDefaultSectionSize(width);
    for (int c = 0; c < columns->count(); ++c)
        columns->resizeSection(c, width);
}

int ColWidth(const QTableView &grid, int col)
{
    // The row headings are held at their width: their least width is it.
    return col == 0 ? grid.verticalHeader()->minimumWidth() : grid.columnWidth(col - 1);
}

void SetColWidth(QTableView &grid, int col, int width)
{
    if (col == 0)
        grid.verticalHeader()->setFixedWidth(width);
    else
        grid.setColumnWidth(col - 1, width);
}

} // namespace grid_headings
