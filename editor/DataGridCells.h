// The cells of the data editor's grid: column 0 holds the length of each row in metres,
// columns 1 and up the signal values, row 0 the captions (columns and rows counted as
// the grid counts them, with its headings). The cells are kept as numbers in a store
// the grid shows (TDataGridStore); a cell made from a number keeps that number beside
// its rounded text; while the text is unchanged, conversions and the write-back take
// the number, so showing a value never rounds it.
#pragma once

#include "editor/DataGridStore.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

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
    // The grid's data cells and row headings from now on kept in a store of these cells.
    explicit TDataGridCells(TStringGrid *Grid);

    TStringGrid *Grid() const { return FGrid; }

    // All cells empty, a column per format (column 0 the lengths).
    void Reset(std::vector<TDataGridStore::TNumberText> Formats);
    // The cell shows the number in its column's format, or in the general form.
    void SetValue(int Col, int Row, double Value);
    void SetGeneral(int Col, int Row, double Value);
    // The number behind the cell while its text is unchanged, else its text read strictly.
    bool Number(int Col, int Row, double &Value) const;
    // The cell shows no text.
    bool IsEmpty(int Col, int Row) const;
    // Copies a cell of the column to another row: text and the number behind it.
    void Move(int Col, int FromRow, int ToRow);
    // The length in a row, by the strict conversion (EConvertError).
    double RowLength(int Row) const;
    // Texts of the column among which is the widest it shows (TDataGridStore::WidestTexts).
    QStringList WidestTexts(int Col) const;
    // The last row from Row upwards whose cell in the column has text; 0 when none has.
    int LastFilledRow(int Col, int Row) const;
    // Counts every change of the cells and rows (TDataGridStore::Changes).
    std::uint64_t Changes() const;

  private:
    TStringGrid *FGrid;
    std::shared_ptr<TDataGridStore> FStore;
};
