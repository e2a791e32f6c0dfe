// What the table exports share: the data rows (one per length, each signal's value at
// that length), which of them an export with a step takes, the number and date texts
// of the files, the one way they are written (Windows-1252, CR LF, replaced only
// when complete) and what every writer of exchange gives back instead of showing a
// message itself.
#pragma once

#include "gefio/GefExport.h"
#include "model/SampleRows.h"
#include "model/sounding.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class TDissipation;

namespace exportfiles
{

// The rows of an export: every length at which one of the signals has a sample, in
// the order of the lengths, each signal's sample at that length or none. A GEF file
// leaves out a void value, so one signal (the sleeve friction at the top, a pore
// pressure lost for a while) may lack samples the others have: its cell of such a row
// stays empty, and no value ever moves to a neighbour's length.
class TExportTable
{
  public:
    // The signals of the columns, in order; a null signal gives a column without values.
    explicit TExportTable(const std::vector<const TSignal *> &Columns);

    std::size_t RowCount() const { return FRows.size(); }
    double Length(std::size_t row) const { return FRows[row].Length; }
    // The corrected depth of the row: that of the first column with a sample there.
    double Depth(std::size_t row) const;
    // The working value of the column's signal on the row; none where the signal has
    // no sample there or its value is no number.
    std::optional<double> Value(std::size_t row, std::size_t column) const;

  private:
    std::vector<const TSignal *> FSignals;
    // Per column its place in FSignals, or -1 for a column without a signal.
    std::vector<int> FColumnSignal;
    std::vector<TSampleRow> FRows;
};

// The row indices of an export with a step of `interval` rows out of `count`: every
// multiple of the step and always the last one. A step below 1 counts as 1 (the
// export-settings dialog gives 0 when the user types an interval smaller than the
// sampling interval).
std::vector<std::size_t> ExportedRowIndices(std::size_t count, int interval);

// The value rounded to four significant digits and written with `decimals` decimals
// ("15.230000", "0.13"); an integer part of more than four digits gives the general
// form with four significant digits instead.
QString FixedText(double value, int decimals);

// Day, month and year joined by ".", without leading zeros: "12.3.2021".
QString DayMonthYearText(rtl::TDateTime date);

// What a writer did. The writers show nothing: their caller (a command of the shell)
// tells the user Message, as an error when the file could not be written, as a notice
// when the writer refused to write it.
struct TWriteResult {
    enum TKind { Written, Failed, Refused };
    TKind Kind = Written;
    QString Message;

    // Written, or nothing was to be written.
    static TWriteResult Done() { return {}; }
    // The file could not be written: FileNotSavedText of the file and the reason, as
    // the GEF writers tell it.
    static TWriteResult Failure(const QString &FileName, const QString &reason)
    {
        return {Failed, FileNotSavedText(FileName, reason)};
    }
    // The file could not be written, told in a text of the writer's own.
    static TWriteResult FailureText(const QString &text) { return {Failed, text}; }
    // Nothing was written, for the reason the text gives.
    static TWriteResult Refusal(const QString &text) { return {Refused, text}; }

    explicit operator bool() const { return Kind == Written; }
};

// Whether any signal of the sounding has a sample. One that has none (its only data
// line could not be read) gives files of headings without data, which no export writes.
bool HasSamples(const TCpt &ASounding);
// Whether the dissipation test has a sample: one without gives a sheet or workbook of
// headings only.
bool HasSamples(const TDissipation &ATest);

// The failure of an export of a sounding without samples: the reason the GEF writers
// give, with the file that was not written.
TWriteResult NoSamplesFailure(const QString &FileName);
// The same for a dissipation test without samples.
TWriteResult NoTestSamplesFailure(const QString &FileName);

// Writes the lines, each ended by CR LF, in Windows-1252, replacing the file only when
// every byte landed. On failure the old file stays.
TWriteResult WriteExportLines(const QString &FileName, const QStringList &lines);

} // namespace exportfiles
