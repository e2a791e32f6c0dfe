/*
 * Builds export tables whose rows pair each length with the sample of every distinct column
 * signal, picks the rows a stepped export keeps, formats numbers and dates, and wraps the outcome
 * of each write in TWriteResult. TExportTable maps columns onto distinct signals once in its
 * constructor; after that, Depth and Value only index into the rows that SampleRowsByLength built.
 */
#include "exchange/ExportFiles.h"

#include "gefio/GefExport.h"
#include "model/dissipation.h"
#include "platform/RunTime.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <cmath>

namespace exportfiles
{

std::vector<std::size_t> ExportedRowIndices(std::size_t count, int interval)
{
    const std::size_t step = interval < 1 ? 1 : std::size_t(interval);
    std::vector<std::size_t> rows;
    // For count 10 and interval 4 the rows are 0, 4 and 8, and then the last row, 9, is added; a
    // count of 0 gives no rows.
    for (std::size_t k = 0; k < count; k += step)
        rows.push_back(k);
    if (count > 0 && rows.back() != count - 1)
        rows.push_back(count - 1);
    return rows;
}

TExportTable::TExportTable(const std::vector<const TSignal *> &Columns)
{
    for (const TSignal *signal : Columns) {
        if (!signal) {
            FColumnSignal.push_back(-1);
            continue;
        }
        // A signal in two columns takes one place in the rows.
        const auto known = std::find(FSignals.begin(), FSignals.end(), signal);
        // For columns A, B and A, FSignals holds A and B, and FColumnSignal holds 0, 1 and 0.
        FColumnSignal.push_back(int(known - FSignals.begin()));
        if (known == FSignals.end())
            FSignals.push_back(signal);
    }
    FRows = SampleRowsByLength(FSignals);
}

double TExportTable::Depth(std::size_t row) const
{
    const TSampleRow &r = FRows[row];
    for (std::size_t s = 0; s < FSignals.size(); ++s) {
        // FSignals keeps the order in which signals first appear among the columns, so the first
        // column with a sample wins; a row where no signal has a sample falls back to its length.
        if (r.Samples[s] >= 0)
            return FSignals[s]->ValueList[std::size_t(r.Samples[s])].Depth;
    }
    return r.Length;
}

std::optional<double> TExportTable::Value(std::size_t row, std::size_t column) const
{
    const int s = FColumnSignal[column];
    if (s < 0)
        return std::nullopt;
    const int sample = FRows[row].Samples[std::size_t(s)];
    if (sample < 0)
        return std::nullopt;
    const double value = FSignals[std::size_t(s)]->ValueList[std::size_t(sample)].Value;
    // NaN and infinite values count as no value.
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

QString FixedText(double value, int decimals)
{
    return rtl::FloatToStrF(value, rtl::ffFixed, 4, decimals);
}

QString DayMonthYearText(rtl::TDateTime date)
{
    int year = 0;
    int month = 0;
    int day = 0;
    rtl::DecodeDate(date, year, month, day);
    // The numbers are not padded, so 3 March 2021 gives "3.3.2021".
    return QStringLiteral("%1.%2.%3").arg(day).arg(month).arg(year);
}

bool HasSamples(const TCpt &ASounding)
{
    return std::any_of(ASounding.SignalList.cbegin(), ASounding.SignalList.cend(),
                       [](const auto &signal) { return !signal->ValueList.empty(); });
}

TWriteResult NoSamplesFailure(const QString &FileName)
{
    return TWriteResult::Failure(FileName, NoSamplesToSaveText());
}

bool HasSamples(const TDissipation &ATest)
{
    return !ATest.ValueList.empty();
}

TWriteResult NoTestSamplesFailure(const QString &FileName)
{
    return TWriteResult::Failure(FileName, NoTestSamplesToSaveText());
}

TWriteResult WriteExportLines(const QString &FileName, const QStringList &lines)
{
    QString reason;
    // writeLines fills the reason only on failure, and that reason becomes part of the message.
    if (textfile::writeLines(FileName, lines, &reason))
        return TWriteResult::Done();
    return TWriteResult::Failure(FileName, reason);
}

} // namespace exportfiles
