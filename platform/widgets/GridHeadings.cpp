/*
 * Sets up and sizes the headings and columns of a QTableView addressed as a string grid:
 * string-grid column 0 is the vertical header's fixed width, column c is view column c - 1. Widths
 * that show a text are asked of the style, as header sections or item cells. TMeasure caches each
 * width per text and builds its style options once, so one instance shared over all columns
 * measures a repeated text once. Bulk resizes run inside a TSectionsResized, which turns the
 * header's updates off until all sizes are set.
 */
#include "platform/widgets/GridHeadings.h"

#include "platform/widgets/GridCorner.h"

#include <QAbstractButton>
#include <QHash>
#include <QHeaderView>
#include <QStringList>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <algorithm>
#include <optional>

namespace grid_headings
{

namespace
{

// Measures texts as the headings and the cells of one grid show them, each text once.
class TMeasure
{
  public:
    // The caches last as long as the instance. WidthToShow makes a new one per call, so only
    // WidthsToShow reuses them.
    explicit TMeasure(const QTableView &grid) : Grid(grid) {}

    int Heading(const QHeaderView &headings, const QString &text)
    {
        const bool rows = headings.orientation() == Qt::Vertical;
        // Row and column headings have separate caches and options, since their headers differ in
        // orientation.
        QHash<QString, int> &known = rows ? RowHeadings : ColumnHeadings;
        if (const auto found = known.constFind(text); found != known.cend())
            return *found;
        std::optional<QStyleOptionHeader> &option = rows ? RowOption : ColumnOption;
        if (!option) {
            option.emplace();
            option->initFrom(&headings);
            option->orientation = headings.orientation();
            // The heading of the current row or column is drawn in bold: room for that
            // too, as the table's own headings measure themselves.
            QFont bold = headings.font();
            bold.setBold(true);
            option->fontMetrics = QFontMetrics(bold);
        }
        option->text = text;
        const int width = headings.style()
                              ->sizeFromContents(QStyle::CT_HeaderSection, &*option, QSize(), &headings)
                              .width();
        known.insert(text, width);
        return width;
    }

    int Cell(const QString &text)
    {
        if (const auto found = Cells.constFind(text); found != Cells.cend())
            return *found;
        if (!CellOption) {
            CellOption.emplace();
            CellOption->initFrom(&Grid);
            CellOption->font = Grid.font();
            // Only the display text is counted; no check, icon or decoration features are set.
            CellOption->features = QStyleOptionViewItem::HasDisplay;
        }
        CellOption->text = text;
        // The grid line beside the cell, as the table measures its columns.
        const int line = Grid.showGrid() ? 1 : 0;
        const int width =
            Grid.style()->sizeFromContents(QStyle::CT_ItemViewItem, &*CellOption, QSize(), &Grid).width() +
            line;
        Cells.insert(text, width);
        return width;
    }

    int Column(int col, const QString &heading, const QStringList &texts)
    {
        // In column 0 the heading (the corner's text) and every text are measured as row headings.
        // Elsewhere the heading is measured as a column heading and the texts as cells. With no
        // texts, the heading's width is the result.
        const QHeaderView &headings = col == 0 ? *Grid.verticalHeader() : *Grid.horizontalHeader();
        int width = Heading(headings, heading);
        for (const QString &text : texts)
            width = std::max(width, col == 0 ? Heading(headings, text) : Cell(text));
        return width;
    }

  private:
    const QTableView &Grid;
    std::optional<QStyleOptionHeader> ColumnOption, RowOption;
    std::optional<QStyleOptionViewItem> CellOption;
    QHash<QString, int> ColumnHeadings, RowHeadings, Cells;
};

// While it lives, sections resized lay out nothing: a section resized in a shown
// heading finds its place among all the sections before it, each time.
class TSectionsResized
{
  public:
    explicit TSectionsResized(QHeaderView &headings) : Headings(headings), Updating(headings.updatesEnabled())
    {
        // Updates are turned back on only by a guard that turned them off, so a header whose
        // updates were already off stays that way.
        if (Updating)
            Headings.setUpdatesEnabled(false);
    }
    ~TSectionsResized()
    {
        if (!Updating)
            return;
        Headings.setUpdatesEnabled(true);
        // The header is repainted once, after all sections are sized.
        Headings.viewport()->update();
    }
    TSectionsResized(const TSectionsResized &) = delete;
    TSectionsResized &operator=(const TSectionsResized &) = delete;

  private:
    QHeaderView &Headings;
    bool Updating;
};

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
    // A font 16 pixels high gives rows 20 high.
    rows->setDefaultSectionSize(grid.fontMetrics().height() + 4);
    SetColWidth(grid, 0, 64);
    // The first QAbstractButton child is taken as the corner button, and the TGridCorner is
    // parented to it. Without such a button the corner stays plain.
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
    const TSectionsResized resized(*columns);
    columns->setDefaultSectionSize(width);
    // Existing sections do not follow a new default size, so each one is resized.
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
    // setFixedWidth sets the minimum and maximum alike, which is what ColWidth reads back.
    if (col == 0)
        grid.verticalHeader()->setFixedWidth(width);
    else
        grid.setColumnWidth(col - 1, width);
}

void SetColWidths(QTableView &grid, const std::vector<int> &widths)
{
    if (widths.empty())
        return;
    // widths[0] is set outside the guard because it sizes the vertical header, not the guarded
    // one.
    SetColWidth(grid, 0, widths.front());
    QHeaderView *columns = grid.horizontalHeader();
    const TSectionsResized resized(*columns);
    // Widths beyond the last column are ignored, and columns beyond the last width keep theirs.
    // With 3 view columns and 5 widths, count is 4, so widths[1] to widths[3] go to sections 0 to
    // 2.
    const int count = std::min(columns->count() + 1, int(widths.size()));
    for (int col = 1; col < count; ++col)
        columns->resizeSection(col - 1, widths[std::size_t(col)]);
}

int WidthToShow(const QTableView &grid, int col, const QString &heading, const QStringList &texts)
{
    // A fresh TMeasure is made here, so nothing is cached between calls.
    return TMeasure(grid).Column(col, heading, texts);
}

std::vector<int> WidthsToShow(const QTableView &grid, const QStringList &headings,
                              const std::vector<QStringList> &texts)
{
    TMeasure measure(grid);
    std::vector<int> widths;
    widths.reserve(texts.size());
    for (std::size_t col = 0; col < texts.size(); ++col)
        widths.push_back(measure.Column(int(col), headings.value(qsizetype(col)), texts[col]));
    return widths;
}

} // namespace grid_headings
