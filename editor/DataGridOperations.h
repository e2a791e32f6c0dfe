// What the data editor does to its grid's cells (TDataGridCells): paste, calculate,
// interpolate, add, delete and centre. They change the cell texts only; the sounding
// changes when the editor writes its grid back.
#pragma once

#include "editor/DataGridCells.h"

namespace data_grid
{

// Clipboard text from the selection's top-left cell on: tabs part columns, line ends
// rows; a comma is a decimal point; other characters that are no part of a number are
// dropped, and an empty value becomes "0".
void Paste(TDataGridCells &Cells, const TGridRect &Selection, const QString &Text);
// Operation "Selection" writes the value text into every selected cell; "Selection /",
// "Selection *", "Selection -" and "Selection +" apply the value to every selected
// number (a division by 0, or of 0, leaves the cell).
void Calculate(TDataGridCells &Cells, const TGridRect &Selection, const QString &Operation,
               const QString &ValueText);
// The cells between the selection's top and bottom cell of its left column, straight
// between those two numbers; false (and nothing changed) when either is no number.
bool Interpolate(TDataGridCells &Cells, const TGridRect &Selection);

// Count rows of zeros, Step metres apart: before the first row (the rows below move
// down and lengthen), after each column's last value, or at Row (the rows from there
// move down). The length conversions throw EConvertError.
void AddSamplesAtBegin(TDataGridCells &Cells, int Count, double Step);
void AddSamplesAtEnd(TDataGridCells &Cells, int Count, double Step);
void AddSamplesAt(TDataGridCells &Cells, int Row, int Count, double Step);

// Count rows away: the first ones, each column's last values, or from Row on.
void DeleteSamplesAtBegin(TDataGridCells &Cells, int Count);
void DeleteSamplesAtEnd(TDataGridCells &Cells, int Count);
void DeleteSamplesAt(TDataGridCells &Cells, int Row, int Count);

// The column's values less its last value.
void CentreColumn(TDataGridCells &Cells, int Col);

} // namespace data_grid
