// The reading of the spreadsheet import: a new sounding's signals from the first
// worksheet of an .xlsx workbook. Column A holds the depth in metres (taken as the
// penetration length too), each following column one chosen signal, in the order qc,
// fs, u, I res, Qst, Qt, with only the chosen signals taking a column:
//
//        A        B      C
//   1    Depth                     <- rows above the data (titles, units) are passed
//   2    [m]                          over; the data start in one of rows 1 to 10
//   3    0.02     1.25   0.011
//   4    0.04     1.31   0.012     <- the data end above the first row whose column A
//                                     is no number greater than 0
//
// A sheet whose row above the data heads its columns the way the import knows is read
// by its headings: the data sheet of the program's own spreadsheet export, which heads
// its columns "Length [m]", "Depth [m]" and each signal's caption ("Cone resistance
// (qc) in MPa"), or a sheet that names its signals by their symbols ("qc [MPa]"). A
// signal without a sample at a length has no cell there:
//
//        A            B           C        D
//   1    Length [m]   Depth [m]   ...(qc)  ...(fs)   <- a row of headings: each chosen
//   2    0.00         0.00        0.51                  signal is read from the column
//   3    0.02         0.02        0.55     0.004        its heading names, lengths and
//                                                       depths from theirs
//
// Any other text above the data is a title ("Depth", "Cone resistance", "Sleeve
// friction" over columns A to C) and the sheet is read by position as above.
//
// The import makes one pore pressure, u2. A heading names it by "u2", or by "u" alone
// (the export heads u2 "Dynamic pore pressure (u) in MPa" and the other two "(u1)" and
// "(u3)"); a sheet that holds u1 or u3 but no u2, or several columns headed "u" alone,
// is refused with the reason rather than read with another pore pressure as u2.
//
// The length is read from the column whose heading names a length or depth by one of
// its words, wherever the word stands: length, lengte, Länge, longueur, penetration,
// depth, diepte, Tiefe, profondeur, profundidad or z, and the Dutch and German words
// joined with them (Sondeerlengte, Sondeertrajectlengte, Eindringtiefe); "_", "/" and
// brackets break words ("depth_m", "Depth/m"), so "Corrected depth [m]" and "Diepte
// t.o.v. maaiveld" name a depth. A heading naming the length goes before one naming a
// depth: "Sondeerlengte [m] | z [m NAP]" reads the length from the first, and a depth
// beside it that falls (a level) is passed over, the length being the depth too. The
// column read as the length is refused when it falls (a level), holds negative values,
// or its heading gives another unit than metres ("cm", "CM", "(feet)"). A row of
// headings that names none leaves the length and depth in column A, as in the layout
// without headings, unless the row names qc or fs and column A has a heading of its
// own ("Nr | qc | fs"; a unit alone, "m" or "[m]", is none): then the sheet is refused,
// naming column A's heading. Column A is taken by position only when its values rise
// from the surface (from a start no deeper than 1,000 m): a column of dates or a level
// that falls is refused, naming column A and why. A heading or title of qc or fs that
// gives another unit than MPa ("qc [kPa]") refuses the sheet, naming the unit: no unit
// is converted.
//
// A sheet with a row of headings whose columns the import cannot place (a chosen
// signal no heading names, or column A headed by a signal and no length or depth
// heading) is refused with a message that describes the layouts read: a depth column
// is never taken for a signal. A sheet in which no data rows are found is refused
// with the reason, naming the sheet, row or cell: a formula stored without its value,
// a number with a decimal comma stored as text, data that start below row 10, or a
// first sheet without data (a cover sheet in front of the data).
//
#pragma once

#include "platform/XlsxReader.h"

#include <QString>
#include <array>
#include <functional>
#include <stdexcept>

class TCpt;
class TGefImport;

namespace xlsximport
{

// The signals the columns hold, as the signal choice answered.
struct TExcelSignals {
    bool qc = false;
    bool fs = false;
    bool u = false;
    bool ires = false;
    bool qst = false;
    bool qt_a = false;
    int Count() const { return int(qc) + int(fs) + int(u) + int(ires) + int(qst) + int(qt_a); }
};

// A cell of a data row that cannot be read as a number.
class EExcelImportError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

// Where a sheet keeps what the import reads, and from which rows.
struct TSheetColumns {
    int LengthColumn = 1;
    int DepthColumn = 1;
    int FirstRow = 0;
    int LastRow = 0;
    // Per signal, in the order qc, fs, u, I res, Qst, Qt: its column, 0 when not read.
    std::array<int, 6> SignalColumn{};
    // A sheet with headings leaves a cell empty where a signal has no sample; in one
    // without, an empty cell is 0.
    bool Headed = false;
};

// The text of the refusal of a sheet whose headings the import does not know,
// describing the layouts it reads.
QString UnknownLayoutText(const QString &detail);

// The symbol of a signal the import knows ("qc", "fs", "u", "u1", "u2", "u3", "I",
// "Qst", "Qt") that a heading names, alone or in brackets, compared as written: the
// first one, or empty. "Cone resistance (qc) in MPa" gives "qc"; "(u/qc)", "(I(x))",
// "qt" and a unit in square brackets ("[Qt]") name none.
QString SymbolOfHeading(const QString &heading);

// The columns and rows of the sheet for the chosen signals. A sheet with a row of
// headings above its data (see above) is read by them: it needs a heading naming
// each chosen signal, or it is refused (False, with the reason). Any other sheet has
// the depth in column A and the chosen signals from column B on. A sheet without
// data rows, or whose data end at a formula without its value, is refused with the
// reason; True gives at least one data row.
bool FindColumns(const xlsx::TXlsxSheet &Sheet, const TExcelSignals &Signals, TSheetColumns &Columns,
                 QString &Reason);

// The rows below the end of the data (an empty row halfway down ends them) that hold
// numbers in the columns read, which the import leaves out: a note naming them for
// the user, or empty when there are none.
QString RowsLeftOutText(const xlsx::TXlsxSheet &Sheet, const TSheetColumns &Columns);

// Makes the signals of the columns with the reader's factories and appends a sample
// per data row; see ReadSignals.
void ReadColumns(const xlsx::TXlsxSheet &Sheet, const TSheetColumns &Columns, TGefImport &Reader,
                 TCpt &Sounding, const std::function<void()> &Step = {});

// The first of rows 1 to 10 whose column-A value, as text, reads as a number greater
// than 0; 0 when there is none. The text is that of the stored value (a number in
// FloatToStr form), not the one Excel displays, which follows the cell's number format
// and the user's locale: "1,5" shown for 1.5 would otherwise not be taken for a number.
int FirstDataRow(const xlsx::TXlsxSheet &Sheet);
// The last row, from First down, before the first whose column A is no number greater
// than 0.
int LastDataRow(const xlsx::TXlsxSheet &Sheet, int First);

// Makes the chosen signals with the reader's factories and appends one sample per
// data row (the value of the signal's column, depth and length from column A); an
// empty cell gives 0. With two data rows or more the sounding's DepthInterval_cm
// becomes the first step of column A in whole centimetres. Throws EExcelImportError
// for a cell that holds no number. Step is called once per sample.
void ReadSignals(const xlsx::TXlsxSheet &Sheet, int First, int Last, const TExcelSignals &Signals,
                 TGefImport &Reader, TCpt &Sounding, const std::function<void()> &Step = {});

} // namespace xlsximport
