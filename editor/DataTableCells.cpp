#include "editor/DataTableCells.h"

#include "model/MySysUtils.h"

namespace
{

// True when every sample of the signal lies at the very length of the reference's
// sample of the same index: such a signal fills rows 0, 1, ... of the reference's rows.
bool AlongReference(const TSampleList &samples, const TSampleList &reference)
{
    if (samples.size() > reference.size())
        return false;
    for (std::size_t k = 0; k < samples.size(); ++k)
        if (!(samples[k].Length == reference[k].Length))
            return false;
    return true;
}

} // namespace

TDataTableCells::TDataTableCells(const std::vector<const TSignal *> &shown)
{
    TakeSignals(shown);
    // A table without lengths has no rows.
    if (FSamples.empty() || FSamples.front().empty())
        return;
    for (const TSampleList &samples : FSamples)
        if (!AlongReference(samples, FSamples.front())) {
            TakeRows(SampleRowsByLength(shown));
            return;
        }
    FRows = FSamples.front().size();
}

TDataTableCells::TDataTableCells(const std::vector<const TSignal *> &shown,
                                 const std::vector<TSampleRow> &rows)
{
    TakeSignals(shown);
    TakeRows(rows);
}

void TDataTableCells::TakeSignals(const std::vector<const TSignal *> &shown)
{
    FSamples.reserve(shown.size());
    for (const TSignal *signal : shown) {
        FSamples.push_back(signal->ValueList);
        FFormats.push_back(signal->FormatId);
    }
}

void TDataTableCells::TakeRows(const std::vector<TSampleRow> &rows)
{
    const std::size_t columns = FSamples.empty() ? 0 : FSamples.size() - 1;
    FRows = rows.size();
    FLengths.reserve(rows.size());
    FSampleOf.reserve(rows.size() * columns);
    for (const TSampleRow &row : rows) {
        FLengths.push_back(row.Length);
        for (std::size_t c = 1; c <= columns; ++c)
            FSampleOf.push_back(row.Samples[c]);
    }
}

QString TDataTableCells::Text(int col, int row) const
{
    if (row < 1 || std::size_t(row) > FRows || col < 0 || std::size_t(col) >= FSamples.size())
        return QString();
    const std::size_t r = std::size_t(row - 1);
    const bool alongFirst = FLengths.empty();
    if (col == 0)
        return MyFormatFloatToStrFixedDotSap(alongFirst ? double(FSamples.front()[r].Length) : FLengths[r],
                                             fi4_3);
    const std::size_t c = std::size_t(col);
    const std::int64_t sample = alongFirst ? std::int64_t(r) : FSampleOf[r * (FSamples.size() - 1) + c - 1];
    const TSampleList &samples = FSamples[c];
    if (sample < 0 || std::size_t(sample) >= samples.size())
        return QString();
    return MyFormatFloatToStrFixedDotSap(samples[std::size_t(sample)].Value, FFormats[c]);
}
