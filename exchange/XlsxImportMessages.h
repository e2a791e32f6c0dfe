// The texts of the spreadsheet import: why a sheet or a column is refused or passed
// over, and what the import says of the columns and rows it read. Each text is made
// from what the decision found (XlsxImport.cpp); none looks at the sheet or decides.
#pragma once

#include "exchange/XlsxColumnTable.h"

#include <QString>
#include <QStringList>
#include <cstddef>
#include <utility>
#include <vector>

namespace xlsximport
{

// A cell as Excel names it: "B12".
QString CellReference(int row, int column);

// The refusal of a cell whose formula was never computed: the workbook was written
// by a program that stores formulas without their values.
QString FormulaWithoutValueText(const xlsx::TXlsxCell &cell, int row, int column);

// The refusal of a number with a decimal comma stored as text.
QString CommaDecimalText(const xlsx::TXlsxCell &cell, int row, int column);

// The refusal of a data cell that holds no number.
QString NoNumberText(const xlsx::TXlsxCell &cell, int row, int column);

// Their names in messages, by the order of ChosenInOrder.
constexpr const char *SignalNames[6] = {"qc", "fs", "u", "I res", "Qst", "Qt"};

// The data start in `row`, below row 10, and the import looks for them from `from`.
QString DataBelowRowTenText(int row, int from);

// The sheet holds no length in `column` from row `from` to row 10.
QString NoDataText(const QString &sheet, int column, int from);

// How to head the column of lengths so that the import finds it.
QString LengthHeadingHint();

// Why column A, taken for the length because no heading names one, holds no lengths
// (its Fault): "it starts at 46371.4 in row 2, deeper than any sounding starts", "it
// goes from 1.2 in row 1 to 1.16 in row 3".
QString ColumnANotLengthsText(const TTableColumn &columnA);

// A column of lengths whose heading gives another unit of length than metres.
QString OtherLengthUnitText(const TTableColumn &column);

// A column taken for the lengths whose heading gives no unit of length at all ("°",
// "s", "MPa").
QString NotALengthUnitText(const TTableColumn &column);

// The column of `signal` (by the order of ChosenInOrder) whose heading gives another
// unit than the import reads it in (`expected`: "MPa", "°", "kN").
QString SignalUnitText(const TTableColumn &column, std::size_t signal, const QString &expected);

// The same of a column read as `signal` by its place, whose heading does not name it.
QString PlaceUnitText(const TTableColumn &column, std::size_t signal, const QString &expected);

// Why a column is no column of lengths, as a phrase of the messages: "holds the same
// value in every row", "names a level below a datum, not a depth below the surface".
QString LengthsFaultPhrase(const TLengthsFault &fault);

// What the import says of a column a heading names as a length or depth that it
// passes over, and why ("Column D, headed "Water depth [m]", holds the same value in
// every row: it is not read as the depth.").
QString PassedOverText(const TTableColumn &column, const TLengthsFault &why);

// Column A, named by its heading as the length or a depth and passed over, refused:
// it holds negative values from its first row to its last; it falls from its first
// row to its last (a level); or, with `why`, it holds no lengths for another reason.
QString NegativeColumnAText(const TTableColumn &columnA);
QString FallingColumnAText(const TTableColumn &columnA);
QString NamedColumnAText(const TTableColumn &columnA, const TLengthsFault &why);

// Column A under a row of headings that names no length or depth, refused: its
// heading names something else (a row number, a time, an inclination), or it holds
// row numbers.
QString ColumnANamesOtherText(int headings, const TTableColumn &columnA);
QString ColumnARowNumbersText(int headings, const TTableColumn &columnA);

// The refusals of the pore pressure: several columns headed by u alone (`columns`, by
// their letters), or pore pressures other than u2 (`held`: "u1", "u3").
QString SeveralPorePressuresText(int headings, const QStringList &columns);
QString OtherPorePressuresText(const QStringList &held);

// What a row of headings names, column by column, for the refusals: "the length in
// column A, qc in column C, a friction ratio in column B".
QString HeadingsNameText(int headings, const std::vector<const TTableColumn *> &named);

// The refusal of a row of headings that names no length or depth over a column A
// headed by a signal, followed by what the row names and the layouts the import reads.
QString NoLengthHeadingText(int headings, const std::vector<const TTableColumn *> &named);

// A chosen `signal` that no heading names, whose place in the layout without headings
// (`place`) holds a column whose heading names something else, or one that holds
// nothing over the data rows first to last; and the refusal made of those sentences
// (`refusals`) for the `refused` signals, saying how to go on and what the headings
// name.
QString PlaceNamesOtherText(int headings, const QString &signal, const TTableColumn &place);
QString PlaceEmptyText(int headings, const QString &signal, const TTableColumn &place, int first, int last);
QString PlaceRefusalText(int headings, const QStringList &refusals, const QStringList &refused,
                         const std::vector<const TTableColumn *> &named);

// The note of a chosen signal that no heading names, read from its place.
QString ReadByPlaceText(const TTableColumn &place, const QString &signal);

// The note of hidden rows among the data rows read, as runs from-to.
QString HiddenRowsReadText(const std::vector<std::pair<int, int>> &runs);

// The refusal of a hidden column that the import would read by its place, as `what`
// ("the length", "qc"); and the note of one read by its heading.
QString HiddenByPositionText(int column, const QString &what);
QString HiddenReadText(const TTableColumn &column, const QString &what);

// "the length and the depth", "the length", "the depth": what a column was read as.
QString LengthAndDepthName(bool length, bool depth);

// The notes of the columns read as the length and the depth where a heading moved them
// from column A.
QString ColumnsReadText(const TTableColumn &length, const TTableColumn &depth);

// The sheet read, the first one not hidden, and the hidden ones passed over in front of
// it.
QString SheetReadText(const QString &sheet, const QStringList &hiddenBefore);

// The rows below the end of the data that hold numbers in the columns read: the data
// read from First to Last end above `end`, and `runs` of rows further down hold
// numbers.
QString LeftOutRowsText(int first, int last, const QString &endCell, int end,
                        const std::vector<std::pair<int, int>> &runs);

} // namespace xlsximport
