// The writing of the export commands: what the user chose (a sounding window, the
// signals of the chooser, a file name, an interval) written by the exchange writers,
// with the busy cursor and a progress form where it lasts. The writers show nothing;
// these tell the user through the program-wide state why a file was not written (the
// same texts as ever) and return whether it was. A sounding without a single sample is
// never written: each export then shows the reason the GEF writers give and writes
// nothing. The dissipation exports ask that of the tests alone: a test holds its data
// whatever the sounding holds.
#pragma once

#include "exchange/ExportFiles.h"
#include "model/sounding.h"

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class TSoundingForm;

namespace exportwriting
{

// True when the writer wrote; otherwise shows the result's message, as an error when
// the file could not be written, as a notice when the writer refused.
bool Reported(const exportfiles::TWriteResult &result);

// What a status text names of the files an export wrote: the folder and their names
// ("/p/: S1.GEF.TXT, S2.GEF.TXT"), or the one file written by its full name.
QString WrittenInFolder(const QString &folder, const QStringList &files);
QString WrittenFiles(const QStringList &files);

// How a written workbook is shown to the user; empty: the desktop's program for .xlsx
// files. False when it could not be shown: the user is told so.
using TShowWorkbook = std::function<bool(const QString &FileName)>;

// The tab-separated table of the chosen signals, every `interval`-th sample.
bool WriteTabSeparated(const QString &FileName, const TCpt &ASounding, const TSignalSet &Signals,
                       int interval);
// The iDat text of the sounding, whatever was chosen; a sounding without signals is
// done without a file, one without qc, fs or the friction ratio is refused.
bool WriteIdat(const QString &FileName, const TCpt &ASounding);

// Every page of the window's sheet preview as a JPEG image: Filename with its extension
// replaced by "-1.jpg", "-2.jpg", ... under a "Jpg export" progress form. Dissipation
// sheets are never written. True when every page was written (also when there is
// none), their files then added to `written`; False after a page that could not be
// written (the folder keeps what it held).
bool WriteJpg(QWidget *owner, const QString &Filename, TSoundingForm &form, QStringList &written);

// The window's sheet preview as one PDF document FileName; when the window has
// dissipation tests it then switches to its "Dissipation graph" tab, draws them and
// writes their sheets as FileName with its extension replaced by ".DIS.PDF". The window
// stays on that tab. Each document is refused, with its reason, only when what it shows
// has no sample: the sounding's when the sounding has none, the tests' when no test
// has one. Each document written is added to `written`; true when every one was.
bool WritePdf(QWidget *owner, const QString &FileName, TSoundingForm &form, QStringList &written);

// The sounding as an .xlsx workbook (header and data sheet) of the chosen signals
// (`chosen` of them), every `interval`-th sample (a step below 1 counts as 1). With
// ViewFileName the save dialog shows FileName first and its Cancel writes nothing.
// Returns the file written (the name the save dialog gave, when it was shown), shown
// to the user by ShowWorkbook; empty when nothing was written. A sounding whose data
// sheet would take more rows than a worksheet holds is refused at once, before the
// save dialog, naming the limit.
QString WriteWorkbook(QWidget *owner, const TCpt &ASounding, const TSignalSet &Signals, int chosen,
                      int interval, const QString &FileName, bool ViewFileName,
                      const TShowWorkbook &ShowWorkbook);

// Each dissipation test of the window as a workbook of its own, the save dialog
// proposing the test's file name + ".xlsx" in the sounding's folder; a cancelled
// dialog skips that test, and a test without samples is refused (its reason shown)
// without a dialog. The header values come from ASounding; `chosen` (the kinds
// the chooser preset) sizes the progress. Returns the files written, each shown by
// ShowWorkbook.
QStringList WriteDissipationWorkbooks(QWidget *owner, const TCpt &ASounding, TSoundingForm &form, int chosen,
                                      const TShowWorkbook &ShowWorkbook);

} // namespace exportwriting
