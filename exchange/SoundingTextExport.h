// The two plain-text exports of a sounding.
//
// Tab-separated table: six header lines ("Project number: J1", ... "Cone number: C7"),
// an empty line, the column heads ("Depth" and the short names of the chosen signals)
// and one line per exported length: the penetration length with 2 decimals, then each
// chosen signal's value at that length with 6 decimals, an empty field where it has
// no sample. Every field, the last one too, is followed by a tab, which is what
// spreadsheet imports of these files have always been given.
//
// iDat: the German exchange text that the soil-mechanics programs over there read.
// Seven header lines in German, an empty line, "Tiefe qc fs fs/qc Neigung", a line of
// units, then one line per length in fields of eight characters without separators:
// depth, qc, fs, friction ratio and, when the sounding has one, the inclination; a
// channel without a sample at that length leaves its field blank.
#pragma once

#include "exchange/ExportFiles.h"
#include "model/sounding.h"

#include <QString>
#include <QStringList>

namespace textexport
{

// The lines of the tab-separated table of the signals in `Signals` (in the order of
// the sounding's list). The rows are the lengths of the first signal of the list and
// of the chosen ones; every `interval`-th row is written, and the last.
QStringList TabSeparatedLines(const TCpt &ASounding, const TSignalSet &Signals, int interval);

// Writes that table as FileName; Failed when it cannot be written, and without a file
// when the sounding has no sample.
exportfiles::TWriteResult ExportTabSeparated(const QString &FileName, const TCpt &ASounding,
                                             const TSignalSet &Signals, int interval);

// The message shown when a sounding lacks qc, fs or the friction ratio for iDat.
inline constexpr const char *IdatNeedsQcFsRfText =
    "The iDat ASCII export function only supports CPTs with contain qc,fs at the moment";

// True when the sounding has qc, fs and the friction ratio, which every iDat line needs.
bool CanExportIdat(const TCpt &ASounding);

// The lines of the iDat text; the sounding must pass CanExportIdat.
QStringList IdatLines(const TCpt &ASounding);

// Writes the iDat text as FileName. A sounding without a sample creates no file and is
// Failed (NoSamplesFailure); without qc, fs or the friction ratio it creates no file
// and is Refused with IdatNeedsQcFsRfText; a file that cannot be written is Failed.
exportfiles::TWriteResult ExportIdat(const QString &FileName, const TCpt &ASounding);

} // namespace textexport
