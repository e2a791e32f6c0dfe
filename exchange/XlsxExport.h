// The spreadsheet export: a sounding, or one of its dissipation tests, as an .xlsx
// workbook of two sheets.
//
//   "Data <file>"    row 1 the column heads (filled light yellow, thin borders, bold,
//                    turned 45 degrees), then one row per exported sample
//   "Header <file>"  A1:A<n> labels in red, B1:B<n> the values; the whole block
//                    filled light yellow, thin borders, bold
//
// The data sheet comes first and is the active one, as when Excel added it in front
// of the header sheet. Every column is as wide as its longest text. Levels,
// coordinates and lengths in the header are numbers (Excel made numbers of them when
// they were typed in as text); dates and times stay text.
#pragma once

#include "exchange/ExportFiles.h"
#include "model/dissipation.h"
#include "model/sounding.h"

#include <QString>
#include <functional>
#include <vector>

namespace xlsxexport
{

// Spreadsheet column letters of a column number: 1 "A", 26 "Z", 27 "AA", 702 "ZZ".
QString GetExcelColStr(int ColNum);

// A sheet name of Prefix and the file name of FilePath (folder left off), with the
// characters Excel refuses in sheet names replaced by "_" and cut to 31 characters.
QString SheetName(const QString &Prefix, const QString &FilePath);

// "NAP (31000)" and the like; empty for an own reference level.
QString ReferenceLevelText(TZidLevel Zid);

struct THeaderValue {
    enum TKind { Empty, Text, Number };
    TKind Kind = Empty;
    QString TextValue;
    double NumberValue = 0;
};

struct THeaderRow {
    QString Label;
    THeaderValue Value;
};

struct TDataColumn {
    QString Head;
    std::vector<double> Values;
};

struct TWorkbook {
    QString HeaderSheetName;
    QString DataSheetName;
    std::vector<THeaderRow> Header;
    std::vector<TDataColumn> Data;
};

// Rows 1 to 18 of a sounding's header sheet.
std::vector<THeaderRow> SoundingHeaderRows(const TCpt &ASounding);
// Rows 1 to 20 of a dissipation test's header sheet.
std::vector<THeaderRow> DissipationHeaderRows(const TCpt &ASounding, const TDissipation &ATest);

// The head of a signal's column on the data sheet: its caption. The three pore
// pressures share the caption "Dynamic pore pressure (u) in MPa", which names the
// import's pore pressure, u2; u1 and u3 name their own symbol in its place ("(u1)",
// "(u3)"), so that a workbook read back never takes one of them for u2.
QString DataColumnHead(const TSignal &ASignal);

// Length, depth and each signal of the sounding's list whose kind is in Signals, one
// row per length of the first signal and the chosen ones: each signal's value at that
// length, no cell where it has no sample. Rows 0, interval, 2 x interval, ... are
// taken (a step below 1 counts as 1).
std::vector<TDataColumn> SoundingDataColumns(const TCpt &ASounding, const TSignalSet &Signals, int interval);
// Time, pore pressure and cone resistance of every value of the test.
std::vector<TDataColumn> DissipationDataColumns(const TDissipation &ATest);

TWorkbook SoundingWorkbook(const TCpt &ASounding, const TSignalSet &Signals, int interval);
TWorkbook DissipationWorkbook(const TCpt &ASounding, const TDissipation &ATest);

// The progress maximum of a sounding workbook: the exported rows of the first signal,
// rounded half to even, times (PubNumber + 1), plus 15.
int SoundingProgressMax(const TCpt &ASounding, int interval, int PubNumber);

// Called with the progress position: 14 when the header sheet is written, and at the
// end 14 plus one step per data row of the first two columns and per value of every
// further column. On the way the positions rise with the work done: the cells take
// the first part of it, packing the workbook and reading it back the rest.
using TProgressPosition = std::function<void(int position)>;

// The most rows a worksheet holds.
constexpr std::size_t SheetRowLimit = 1048576;

// Why a data sheet of `dataRows` rows below its heading row cannot be written (a
// worksheet holds SheetRowLimit rows); empty when it can.
QString SheetRowsRefusal(std::size_t dataRows);
// The same for the sounding workbook of the chosen signals, told before it is built:
// from the samples of its signals, which each take a row of their own.
QString SoundingRowsRefusal(const TCpt &ASounding, const TSignalSet &Signals, int interval);

// Writes the workbook as FileName: built in memory, checked by reading it back, then
// written through the program's one safe writer. On failure, or when the program is
// killed on the way, the old file stays, no new file is left and the reason is given.
// A workbook a sheet cannot hold, or whose temporary files (libxlsxwriter's, in the
// folder TMPDIR names, else /tmp) have no room, is refused before it is written;
// temporary files that fail on the way give the system's reason, naming that folder.
bool WriteWorkbook(const QString &FileName, const TWorkbook &Workbook, const TProgressPosition &Progress,
                   QString *ErrorText);

// WriteWorkbook, a failure given as the message the user is shown.
exportfiles::TWriteResult ExportWorkbook(const QString &FileName, const TWorkbook &Workbook,
                                         const TProgressPosition &Progress);

} // namespace xlsxexport
