#include "platform/widgets/GridHeadings.h"

#include "platform/widgets/GridCorner.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QStringList>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <algorithm>

namespace grid_headings
{

namespace
{

int HeadingWidth(const QHeaderView &headings, const QString &text)
{
    QStyleOptionHeader option;
    option.initFrom(&headings);
    option.orientation = headings.orientation();
    option.text = text;
    // The heading of the current row or column is drawn in bold: room for that too, as
    // the table's own headings measure themselves.
    QFont bold = headings.font();
    bold.setBold(true);
    option.fontMetrics = QFontMetrics(bold);
    return headings.style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), &headings).width();
}

int CellWidth(const QTableView &grid, const QString &text)
{
    QStyleOptionViewItem option;
    option.initFrom(&grid);
    option.font = grid.font();
    option.text = text;
    option.features = QStyleOptionViewItem::HasDisplay;
    // The grid line beside the cell, as the table measures its columns.
    const int line = grid.showGrid() ? 1 : 0;
    return grid.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &grid).width() + line;
}

} // namespace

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

int WidthToShow(const QTableView &grid, int col, const QString &heading, const QStringList &texts)
{
    const QHeaderView &headings = col == 0 ? *grid.verticalHeader() : *grid.horizontalHeader();
    int width = HeadingWidth(headings, heading);
    for (const QString &text : texts)
        width = std::max(width, col == 0 ? HeadingWidth(headings, text) : CellWidth(grid, text));
    return width;
}

} // namespace grid_headings
