// What the text exports share: which samples make the data rows, the value a signal
// holds on a row, the number and date texts of the files, and the one way they are
// written (Windows-1252, CR LF, replaced only when complete, a failure reported).
#pragma once

#include "model/sounding.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace exportfiles
{

// The sample indices of an export with a step of `interval` samples out of `count`:
// every multiple of the step and always the last one. A step below 1 counts as 1 (the
// export-settings dialog gives 0 when the user types an interval smaller than the
// sampling interval).
std::vector<std::size_t> ExportedRowIndices(std::size_t count, int interval);

// The working value of the signal on data row `row`; none when there is no signal or
// it has no sample there. Rows are the sample indices of the signal that
// leads the export; every exported column is read through here.
std::optional<double> ValueOnRow(const TSignal *ASignal, std::size_t row);

// The value rounded to four significant digits and written with `decimals` decimals
// ("15.230000", "0.13"); an integer part of more than four digits gives the general
// form with four significant digits instead.
QString FixedText(double value, int decimals);

// Day, month and year joined by ".", without leading zeros: "12.3.2021".
QString DayMonthYearText(rtl::TDateTime date);

// Writes the lines, each ended by CR LF, in Windows-1252, replacing the file only when
// every byte landed. On failure the old file stays, the error is shown through the
// program-wide state and the result is False.
bool WriteExportLines(const QString &FileName, const QStringList &lines);

// The message shown when an export file cannot be written.
QString WriteFailureText(const QString &FileName, const QString &reason);

} // namespace exportfiles
