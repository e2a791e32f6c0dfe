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
// A sheet whose row above the data names the signals, by their symbols ("qc [MPa]",
// the export's "Cone resistance (qc) in MPa") or in words ("Conusweerstand",
// "Spitzenwiderstand", "Résistance de pointe", "Sleeve friction", in the program's four
// languages), is read by its headings: each chosen signal from the column whose
// heading names it, wherever it stands, a visible column before a hidden one, a symbol
// before words. A column whose heading names something else (a friction ratio, a
// level, an inclination, a time, a row number: "Wrijvingsgetal [%]", "Höhe [m NN]",
// "Inclinaison (°)") is never read as a signal, but an inclination in degrees is read
// as I res. A heading decides only what it names: a chosen signal that no heading
// names is read from its place in the layout without headings (B, C, ... in the order
// of the chosen signals) where that column's heading names nothing the import knows
// (it is empty, or its words are in no list: "Mantelwrijving", "Tip resistance"), and
// the import says so; where the place holds a column whose heading names something
// else, is hidden or holds nothing, the sheet is refused naming it, what the headings
// name, and that the signal can be unticked in the signal choice. A signal without a
// sample at a length has no cell there:
//
//        A            B           C        D
//   1    Length [m]   Depth [m]   ...(qc)  ...(fs)   <- a row of headings: each chosen
//   2    0.00         0.00        0.51                  signal is read from the column
//   3    0.02         0.02        0.55     0.004        its heading names, lengths and
//                                                       depths from theirs
//
// Any other text above the data is a title ("Sondering S12 | Einddiepte 1,00 m") and
// the sheet is read by position as above. The cells of a row of units under the
// headings ("[m] | [kPa]", "m | kPa") give the columns' units.
//
// The import makes one pore pressure, u2. A heading names it by "u2", or by "u" alone
// (the export heads u2 "Dynamic pore pressure (u) in MPa" and the other two "(u1)" and
// "(u3)"), or, where no heading names a pore pressure by a symbol, in words; a sheet
// that holds u1 or u3 but no u2, or several columns headed "u" alone, is refused with
// the reason rather than read with another pore pressure as u2.
//
// Every column read has its unit checked first, from its heading, a row of units or
// words such as "in feet" and ", cm": lengths and depths in metres, qc, fs and u2 in
// MPa (also written N/mm² or MN/m²), I res in degrees, Qst and Qt in kN. A column in
// another unit refuses the sheet, naming the unit: no unit is converted.
//
// A heading names a length or a depth by one of its words, wherever the word stands:
// length, lengte, Länge, longueur, penetration, depth, diepte, Tiefe, profondeur,
// profundidad or z, and the Dutch and German words joined with them (Sondeerlengte,
// Sondeertrajectlengte, Eindringtiefe); "_", "/" and brackets break words ("depth_m",
// "Depth/m"). Such a column is read as the length or depth only where neither its
// heading nor its unit names a level, an inclination or a time ("z [m NAP]",
// "Inclination z [deg]", "Diepte t.o.v. NAP") and it holds lengths (LengthsFault in
// XlsxColumnTable.h): a number in every data row, negative only at its start above the
// surface in a column that ends at 0 or deeper, rising, falling back no further than
// rods pulled back do; column A read by its place also starts no deeper than 1,000 m. A
// column headed as a length in cm, mm or ft is refused naming its unit where it holds
// lengths, and passed over where its values are none. A depth beside the length must also never lie
// deeper than the length. A column named so that is none (a water depth the same in
// every row, an empty column, an inclination) is passed over, the length being the
// depth too, and the import says so with the rows it left out (ReadingNoteText), as
// it says which column it read where that is not column A. Where no column named so
// holds lengths, the length and depth are column A, as in the layout without
// headings, and the same rule holds for it: a column A whose own heading names it
// and holds no lengths is refused (a level that falls, negative values, the same
// value in every row), as is one under a heading that names a row number, date or
// time ("Nr", "Datum", "Tijd") or that holds row numbers (whole numbers rising by
// exactly 1), or one that is hidden.
//
// Nothing hidden is read without a word: the reader passes over hidden sheets for the
// first one shown, and the import says which it read; a hidden column is never read by
// its place, and one read by its heading is named, as are hidden rows among the data.
// Every kind of space in a heading is a space ("fs" and "[MPa]" joined by a
// non-breaking one).
//
// A sheet in which no data rows are found is refused with the reason, naming the
// sheet, row or cell: a formula stored without its value, a number with a decimal
// comma stored as text, data that start below row 10, or a first sheet without data
// (a cover sheet in front of the data).
//
#pragma once

#include "exchange/XlsxHeadingWords.h"
#include "platform/XlsxReader.h"

#include <QString>
#include <QStringList>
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
    // What the import says of the columns it read as the length and depth where a
    // heading moved them from column A, and of each column a heading names as a length
    // or depth that it passed over, and why.
    QStringList Notes;
};

// The columns and rows of the sheet for the chosen signals, decided from its table of
// columns (XlsxColumnTable.h). A sheet with a row of headings above its data (see
// above) is read by them: each chosen signal from the column a heading names, or from
// its place where that names nothing, else it is refused (False, with the reason). Any other sheet has the
// depth in column A and the chosen signals from column B on. A sheet without data rows, or whose data end at
// a formula without its value, is refused with the reason; True gives at least one data row.
bool FindColumns(const xlsx::TXlsxSheet &Sheet, const TExcelSignals &Signals, TSheetColumns &Columns,
                 QString &Reason);

// The rows below the end of the data (an empty row halfway down ends them) that hold
// numbers in the columns read, which the import leaves out: a note naming them for
// the user, or empty when there are none.
QString RowsLeftOutText(const xlsx::TXlsxSheet &Sheet, const TSheetColumns &Columns);

// What the import says once the sheet is read: the Notes on the columns, then the
// rows left out; empty when there is nothing to say.
QString ReadingNoteText(const xlsx::TXlsxSheet &Sheet, const TSheetColumns &Columns);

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
