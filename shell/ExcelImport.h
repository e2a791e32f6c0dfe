// "Importing from Excel ": a new sounding from the first worksheet of an .xlsx
// workbook. Column A holds the depth in metres (taken as the penetration length too),
// each following column one chosen signal, in the order qc, fs, u, I res, Qst, Qt, with
// only the chosen signals taking a column:
//
//        A        B      C
//   1    Depth                     <- rows above the data (titles, units) are passed
//   2    [m]                          over; the data start in one of rows 1 to 10
//   3    0.02     1.25   0.011
//   4    0.04     1.31   0.012     <- the data end above the first row whose column A
//                                     is no number greater than 0
//
// The sounding gets the chosen file name and opens in a new window; nothing is written
// until it is saved. Old binary workbooks (.xls) are refused with a message.
#pragma once

#include "platform/RunTime.h"
#include "platform/XlsxReader.h"

#include <QString>
#include <functional>
#include <stdexcept>

class TCpt;
class TGefImport;
class TMainWindow;

namespace excelimport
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

// The name proposed for the new sounding: the workbook's folder + "ExcelCPT " +
// year-month-day + " " + hour "h" minute "m" second "s.GEF", without leading zeros.
QString ProposedFileName(const QString &Workbook, rtl::TDateTime Now);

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

} // namespace excelimport

// The command: the workbook, the sounding's file name and the signal choice, then the
// new sounding window. A workbook that cannot be read, or a cell that holds no number,
// ends in an error message naming the workbook and leaves no window.
void Import2Click(TMainWindow &Main);
