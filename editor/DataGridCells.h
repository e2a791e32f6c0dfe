// The cells of the data editor's grid: column 0 holds the length of each row in metres,
// columns 1 and up the signal values, row 0 the captions (columns and rows counted as
// the grid counts them, with its headings). A cell made from a number keeps that
// number beside its rounded text; while the text is unchanged, conversions and the
// write-back take the number, so showing a value never rounds it.
#pragma once

#include <QString>

class QTableWidgetItem;
class TStringGrid;

// A block of grid cells, (column, row) as the grid counts them.
struct TGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// A number as the grid shows a computed one: general, decimal ".".
QString GeneralText(double Value);
// A cell's text as a number, decimal "." only.
bool StrictNumber(const QString &Text, double &Value);

class TDataGridCells
{
  public:
    explicit TDataGridCells(TStringGrid *Grid) : FGrid(Grid) {}

    TStringGrid *Grid() const { return FGrid; }

    // A cell's text with the number it was made from.
    void SetNumber(int Col, int Row, const QString &Text, double Value);
    // The number behind the cell while its text is unchanged, else its text read strictly.
    bool Number(int Col, int Row, double &Value) const;
    // Copies text and the number behind it.
    void Move(int FromCol, int FromRow, int ToCol, int ToRow);
    // The length in a row, by the strict conversion (EConvertError).
    double RowLength(int Row) const;
    // The last row from Row upwards whose cell in the column has text; 0 when none has.
    int LastFilledRow(int Col, int Row) const;

  private:
    // The item behind a cell: a data cell, or in column 0 the row heading.
    QTableWidgetItem *Item(int Col, int Row) const;
    // The item of a data cell; none in column 0 and row 0.
    QTableWidgetItem *DataItem(int Col, int Row) const;

    TStringGrid *FGrid;
};
