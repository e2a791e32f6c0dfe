/*
 * Changes the grid's cell texts in place. Paste, Calculate, Interpolate, CentreColumn and the
 * zeros of new rows are written as text through the grid. Moving rows goes through Move, which
 * carries each cell's number along with its text. Adding and deleting resize the grid's row count
 * and shift the cells column by column; they start at row 1 and never leave fewer than one row, so
 * the caption row stays.
 */
#include "editor/DataGridOperations.h"

#include "platform/widgets/StringGrid.h"

#include <algorithm>

namespace data_grid
{

void Paste(TDataGridCells &Cells, const TGridRect &Selection, const QString &Text)
{
    TStringGrid *grid = Cells.Grid();
    int col = Selection.Left;
    int row = Selection.Top;
    QString collected;
    bool pending = false;
    // Writes what was collected into the current cell, or "0" when nothing was, as between two
    // tabs in a row. Clearing pending means a text that ends with a line end writes no extra cell.
    auto write = [&] {
        grid->SetCells(col, row, collected.isEmpty() ? QStringLiteral("0") : collected);
        collected.clear();
        pending = false;
    };
    for (int i = 0; i < Text.size(); ++i) {
        const QChar c = Text[i];
        if (c == QLatin1Char('\t')) {
            write();
            ++col;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // Spreadsheets end rows with CR LF, Linux clipboards with LF alone.
            if (c == QLatin1Char('\r') && i + 1 < Text.size() && Text[i + 1] == QLatin1Char('\n'))
                ++i;
            write();
            ++row;
            col = Selection.Left;
        } else if (c == QLatin1Char(',')) {
            // A comma becomes a point, so a pasted "1,5" is written as "1.5". Spaces, units and
            // other letters are dropped, so "12 m" becomes "12".
            collected += QLatin1Char('.');
            pending = true;
        } else if (c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('+') ||
                   c == QLatin1Char('e') || c == QLatin1Char('E')) {
            collected += c;
            pending = true;
        }
    }
    // A single value copied without a line end.
    if (pending)
        write();
}

void Calculate(TDataGridCells &Cells, const TGridRect &Selection, const QString &Operation,
               const QString &ValueText)
{
    TStringGrid *grid = Cells.Grid();
    double value = 0;
    // The value is parsed once. When it is no number, the arithmetic operations leave every cell,
    // but "Selection" still writes the raw text.
    const bool valueOk = StrictNumber(ValueText, value);
    for (int col = Selection.Left; col <= Selection.Right; ++col) {
        for (int row = Selection.Top; row <= Selection.Bottom; ++row) {
            if (Operation == QLatin1String("Selection")) {
                grid->SetCells(col, row, ValueText);
                continue;
            }
            double cell = 0;
            // Reads the shown text, not the number behind the cell, so a cell with text that is no
            // strict number is skipped. For example, with cell 2.5 and value 2, "Selection *"
            // writes "5".
            if (!valueOk || !StrictNumber(grid->Cells(col, row), cell))
                continue;
            if (Operation == QLatin1String("Selection /")) {
                // Besides a zero divisor, a cell that holds 0 is also left as it is.
                if (cell != 0 && value != 0)
                    grid->SetCells(col, row, GeneralText(cell / value));
            } else if (Operation == QLatin1String("Selection *")) {
                grid->SetCells(col, row, GeneralText(cell * value));
            } else if (Operation == QLatin1String("Selection -")) {
                grid->SetCells(col, row, GeneralText(cell - value));
            } else if (Operation == QLatin1String("Selection +")) {
                grid->SetCells(col, row, GeneralText(cell + value));
            }
        }
    }
}

bool Interpolate(TDataGridCells &Cells, const TGridRect &Selection)
{
    TStringGrid *grid = Cells.Grid();
    double a = 0;
    double b = 0;
    if (!StrictNumber(grid->Cells(Selection.Left, Selection.Top), a) ||
        !StrictNumber(grid->Cells(Selection.Left, Selection.Bottom), b))
        return false;
    // Only the left column is used, and its top and bottom cells stay as they are. For example,
    // with Top 2 = 10 and Bottom 6 = 30, span is 4 and rows 3, 4 and 5 get 15, 20 and 25. With Top
    // equal to Bottom the loop does not run, so nothing is divided by 0.
    const int span = Selection.Bottom - Selection.Top;
    for (int r = Selection.Top + 1; r < Selection.Bottom; ++r)
        grid->SetCells(Selection.Left, r, GeneralText(a + double(r - Selection.Top) / span * (b - a)));
    return true;
}

namespace
{

// The rows from First on move Count rows down, their lengths Count steps longer.
void MoveRowsDown(TDataGridCells &Cells, int First, int Count, double Step)
{
    TStringGrid *grid = Cells.Grid();
    const int columns = grid->ColCount();
    // The grid grows first and the copy runs from the bottom up, so each source row is read before
    // anything is written over it. Rows First to First + Count - 1 keep their old cells; the
    // callers overwrite them. For example, with Count 2 and Step 1, a row at 5.0 lands two rows
    // down at 7.0.
    grid->SetRowCount(grid->RowCount() + Count);
    for (int r = grid->RowCount() - 1; r >= First + Count; --r) {
        const double length = Cells.RowLength(r - Count) + Count * Step;
        Cells.SetGeneral(0, r, length);
        for (int c = 1; c < columns; ++c)
            Cells.Move(c, r - Count, r);
    }
}

// A row of zeros at Row with the given length.
void ZeroRow(TDataGridCells &Cells, int Row, double Length)
{
    // The zeros are plain text with no number behind them.
    Cells.SetGeneral(0, Row, Length);
    for (int c = 1; c < Cells.Grid()->ColCount(); ++c)
        Cells.Grid()->SetCells(c, Row, QStringLiteral("0"));
}

// The rows from First + Count on move Count rows up, over the rows from First; the last
// Count rows go.
void MoveRowsUp(TDataGridCells &Cells, int First, int Count)
{
    TStringGrid *grid = Cells.Grid();
    const int rows = grid->RowCount();
    // Column 0 is not moved: the lengths stay on their rows and the values slide up under them.
    for (int c = 1; c < grid->ColCount(); ++c)
        for (int r = First; r <= rows - Count - 1; ++r)
            Cells.Move(c, r + Count, r);
    grid->SetRowCount(std::max(1, rows - Count));
}

} // namespace

void AddSamplesAtBegin(TDataGridCells &Cells, int Count, double Step)
{
    if (Count <= 0)
        return;
    MoveRowsDown(Cells, 1, Count, Step);
    // The new lengths count from zero, whatever the first old length was. For example, with Count
    // 2, Step 0.5 and an old first row at 1.0, the new rows are 0.5 and 1.0 and the old first row
    // moves to 2.0.
    for (int i = 1; i <= Count; ++i)
        ZeroRow(Cells, i, i * Step);
}

void AddSamplesAtEnd(TDataGridCells &Cells, int Count, double Step)
{
    if (Count <= 0)
        return;
    TStringGrid *grid = Cells.Grid();
    const int columns = grid->ColCount();
    const int oldRows = grid->RowCount();
    grid->SetRowCount(oldRows + Count);
    for (int r = oldRows; r < oldRows + Count; ++r) {
        // The length continues from the row above. In a grid with no data rows, the first new
        // length is Step.
        const double length = (r > 1 ? Cells.RowLength(r - 1) : 0) + Step;
        Cells.SetGeneral(0, r, length);
        for (int c = 1; c < columns; ++c)
            grid->SetCells(c, Cells.LastFilledRow(c, r - 1) + 1, QStringLiteral("0"));
    }
}

void AddSamplesAt(TDataGridCells &Cells, int Row, int Count, double Step)
{
    if (Count <= 0 || Row < 1)
        return;
    MoveRowsDown(Cells, Row, Count, Step);
    // The new rows continue from the row above them, so a sounding that starts below
    // ground or has gaps keeps its lengths in order.
    const double base = Row > 1 ? Cells.RowLength(Row - 1) : 0;
    for (int k = 0; k < Count; ++k)
        ZeroRow(Cells, Row + k, base + (k + 1) * Step);
}

void DeleteSamplesAtBegin(TDataGridCells &Cells, int Count)
{
    if (Count <= 0)
        return;
    MoveRowsUp(Cells, 1, Count);
}

void DeleteSamplesAtEnd(TDataGridCells &Cells, int Count)
{
    if (Count <= 0)
        return;
    TStringGrid *grid = Cells.Grid();
    const int rows = grid->RowCount();
    for (int c = 1; c < grid->ColCount(); ++c) {
        // Each of the last Count rows clears the last filled cell at or above it, so every column
        // loses its last Count values even where they end higher up. For example, with 10 data
        // rows and Count 2, a column ending at row 7 loses rows 7 and 6. Rows 9 and 10, lengths
        // included, then go.
        for (int r = rows - 1; r >= std::max(1, rows - Count); --r) {
            const int last = Cells.LastFilledRow(c, r);
            if (last >= 1)
                grid->SetCells(c, last, QString());
        }
    }
    grid->SetRowCount(std::max(1, rows - Count));
}

void DeleteSamplesAt(TDataGridCells &Cells, int Row, int Count)
{
    if (Count <= 0 || Row < 1)
        return;
    MoveRowsUp(Cells, Row, Count);
}

void CentreColumn(TDataGridCells &Cells, int Col)
{
    TStringGrid *grid = Cells.Grid();
    const int last = Cells.LastFilledRow(Col, grid->RowCount() - 1);
    if (last < 1)
        return;
    double reference = 0;
    // When the last cell is no strict number the reference is 0, and the numbers are only written
    // again in the general form.
    if (!StrictNumber(grid->Cells(Col, last), reference))
        reference = 0;
    // Subtracts the last value from each: 3, 5 and 4 become -1, 1 and 0. Cells with text that is
    // no strict number stay as they are.
    for (int r = 1; r <= last; ++r) {
        double value = 0;
        if (StrictNumber(grid->Cells(Col, r), value))
            grid->SetCells(Col, r, GeneralText(value - reference));
    }
}

} // namespace data_grid
