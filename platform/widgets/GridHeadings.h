// The headings and column widths of a grid addressed as a string grid: row 0 is the
// column headings, column 0 the row headings (the view's vertical header, kept at a
// fixed width), cell (0, 0) the corner. The grid of texts and the Data tab's grid set
// themselves up and keep their widths through these, so that both look and measure
// alike.
#pragma once

#include <QStringList>

#include <cstddef>
#include <vector>

class QTableView;

namespace grid_headings
{

// Clickable row headings that follow the current row, headings aligned left, no
// editing until the grid allows it, rows of one height, row headings 64 wide, and the
// corner painted with the text `corner` points to (read at each paint).
void SetUp(QTableView &grid, const QString *corner);

// Width of the plain columns (new columns take it too).
int DefaultColWidth(const QTableView &grid);
void SetDefaultColWidth(QTableView &grid, int width);
// Width of a column; column 0 is the row headings.
int ColWidth(const QTableView &grid, int col);
void SetColWidth(QTableView &grid, int col, int width);
// The widths of the columns from column 0 on, set in one pass: the headings are laid
// out once, not once for each column (which took seconds for tens of thousands).
void SetColWidths(QTableView &grid, const std::vector<int> &widths);
// The least width of a column that shows its heading and these texts whole: in column 0
// the heading is the corner's text and the texts are row headings, in the others the
// texts are cells.
int WidthToShow(const QTableView &grid, int col, const QString &heading, const QStringList &texts);
// The same for every column from column 0 on (a heading and texts each), in one pass
// that measures a text once however many columns show it.
std::vector<int> WidthsToShow(const QTableView &grid, const QStringList &headings,
                              const std::vector<QStringList> &texts);

// The column widths of a grid class (a QTableView addressed as a string grid, whose
// Cells(col, 0) are its headings), for it to derive from: the grid of texts and the
// Data tab's grid give them alike.
template <class Grid> class TColumnWidths
{
  public:
    // Width of the plain columns (new columns take it too).
    int DefaultColWidth() const { return grid_headings::DefaultColWidth(view()); }
    void SetDefaultColWidth(int width) { grid_headings::SetDefaultColWidth(view(), width); }
    // Width of a column; column 0 is the fixed one.
    int ColWidth(int col) const { return grid_headings::ColWidth(view(), col); }
    void SetColWidth(int col, int width) { grid_headings::SetColWidth(view(), col, width); }
    // The widths of the columns from column 0 on, set in one pass.
    void SetColWidths(const std::vector<int> &widths) { grid_headings::SetColWidths(view(), widths); }
    // The least widths of the columns from column 0 on that show their headings (row 0;
    // the corner for column 0) and the texts[col] of their cells whole, in one pass.
    std::vector<int> WidthsToShow(const std::vector<QStringList> &texts) const
    {
        QStringList headings;
        for (std::size_t col = 0; col < texts.size(); ++col)
            headings << grid().Cells(int(col), 0);
        return grid_headings::WidthsToShow(view(), headings, texts);
    }

  private:
    const Grid &grid() const { return static_cast<const Grid &>(*this); }
    const QTableView &view() const { return grid(); }
    QTableView &view() { return static_cast<Grid &>(*this); }
};

} // namespace grid_headings
