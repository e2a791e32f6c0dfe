// The rows of a worksheet the spreadsheet import reads: the numbers its cells stand
// for, the data rows, and the signals made from the columns found (see XlsxImport.h).
#pragma once

#include "exchange/XlsxImport.h"

#include <QString>
#include <array>
#include <optional>

namespace xlsximport
{

// Rows searched for the first data row.
constexpr int FirstRowSearchEnd = 10;

// The number a column-A cell stands for, as Excel's value compared with 0: a number,
// a text that reads as one, a boolean as -1 or 0; nothing for an empty cell, an error
// or other text.
std::optional<double> DepthOf(const xlsx::TXlsxCell &cell);

// A text that reads as a number once its decimal comma is a point: "0,02".
bool IsCommaDecimalText(const xlsx::TXlsxCell &cell);

// The six signals the import makes, by the order of the signal choice.
std::array<bool, 6> ChosenInOrder(const TExcelSignals &Signals);

// The layout without headings: the chosen signals in columns B, C, ... in their order.
void PlaceSignalsFromColumnB(const TExcelSignals &Signals, TSheetColumns &Columns);

// The text of a cell of a row of headings, every kind of space a plain one, trimmed;
// empty for any other cell.
QString HeadingText(const xlsx::TXlsxSheet &Sheet, int row, int column);

// A cell of a column of lengths as a number: 0 where it holds none.
double LengthOf(const xlsx::TXlsxSheet &Sheet, int row, int column);

} // namespace xlsximport
