// The messages of the spreadsheet import: why a sheet or a column is refused or
// passed over, and what the import says of the rows it left out.
#pragma once

#include "exchange/XlsxHeadingWords.h"
#include "exchange/XlsxImport.h"

#include <QString>
#include <cstddef>

namespace xlsximport
{

// A cell as Excel names it: "B12".
QString CellReference(int row, int column);

// The refusal of a cell whose formula was never computed: the workbook was written
// by a program that stores formulas without their values.
QString FormulaWithoutValueText(const xlsx::TXlsxCell &cell, int row, int column);

// The refusal of a number with a decimal comma stored as text.
QString CommaDecimalText(const xlsx::TXlsxCell &cell, int row, int column);

// Their names in messages.
constexpr const char *SignalNames[6] = {"qc", "fs", "u", "I res", "Qst", "Qt"};

// Why the sheet gives no data rows when their lengths are looked for in `column` from
// row `from` to row 10 (the layout without headings takes numbers above 0 only): the
// first cell there that holds a formula without its value or a number with a decimal
// comma stored as text, else the first row below row 10 with a length, else a sheet
// without any.
QString NoDataText(const xlsx::TXlsxSheet &Sheet, int column, int from, bool positiveOnly);

// How to head the column of lengths so that the import finds it.
QString LengthHeadingHint();

// Why column A, taken for the length because no heading names one, holds no lengths:
// its values must rise from the surface, from a start no deeper than any sounding
// starts. Empty when they do.
QString ColumnANotLengthText(const xlsx::TXlsxSheet &Sheet, const TSheetColumns &Columns);

// Why a column of lengths cannot be read: its heading gives another unit than metres.
// Empty when it does not.
QString OtherLengthUnitText(const QString &heading, int column);

// Why the column of qc or fs (`signal`, by the order of ChosenInOrder) cannot be read:
// its heading gives another unit than MPa, which the import would take for MPa.
QString OtherPressureUnitText(const QString &heading, int column, std::size_t signal);

// What the import says of a column a heading names as a length or depth that it
// passes over, and why ("Column D, headed "Water depth [m]", holds the same value in
// every row: it is not read as the depth.").
QString PassedOverText(int column, const QString &heading, TLengthName named, const QString &why);

// Why the column read as the length cannot be: its heading gives another unit than
// metres, it holds negative values (a depth written below 0: it starts at 0 or below
// and ends below 0) or it falls (a level). Empty when it can.
QString NamedLengthFaultText(const xlsx::TXlsxSheet &Sheet, const TSheetColumns &Columns, int headings,
                             int column);

} // namespace xlsximport
