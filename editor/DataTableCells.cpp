#include "editor/DataTableCells.h"

#include "model/MySysUtils.h"

#include <algorithm>

TDataTableCells::TDataTableCells(const std::vector<const TSignal *> &shown)
{
    TakeSignals(shown);
    // A table without lengths has no rows.
    if (FSamples.empty() || FSamples.front().empty())
        return;
    // Where every sample of every signal finds its row among the first signal's
    // samples (voids leave gaps, none adds a row), the rows are the first signal's
    // samples and each value column needs only the sample of each row.
    const std::size_t rows = FSamples.front().size();
    const std::size_t columns = FSamples.size() - 1;
    bool alongFirst = true;
    for (std::size_t c = 1; c <= columns && alongFirst; ++c) {
        const std::vector<int> at = SamplesAtSameLength(*shown.front(), *shown[c]);
        const auto placed = std::size_t(std::count_if(at.begin(), at.end(), [](int k) { return k >= 0; }));
        if (placed != FSamples[c].size()) {
            alongFirst = false;
            break;
        }
        bool sameIndex = true;
        for (std::size_t r = 0; r < rows && sameIndex; ++r)
            sameIndex = at[r] == (r < FSamples[c].size() ? int(r) : -1);
        if (sameIndex && FSampleOf.empty())
            continue;
        // The columns before, which stood at their rows' indexes, say so too.
        if (FSampleOf.empty()) {
            FSampleOf.resize(rows * columns);
            for (std::size_t before = 1; before < c; ++before)
                for (std::size_t r = 0; r < rows; ++r)
                    FSampleOf[r * columns + before - 1] = r < FSamples[before].size() ? std::int32_t(r) : -1;
        }
        for (std::size_t r = 0; r < rows; ++r)
            FSampleOf[r * columns + c - 1] = at[r];
    }
    if (!alongFirst) {
        FSampleOf.clear();
        TakeRows(SampleRowsByLength(shown));
        return;
    }
    FRows = rows;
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
    const std::int64_t sample =
        FSampleOf.empty() ? std::int64_t(r) : FSampleOf[r * (FSamples.size() - 1) + c - 1];
    const TSampleList &samples = FSamples[c];
    if (sample < 0 || std::size_t(sample) >= samples.size())
        return QString();
    return MyFormatFloatToStrFixedDotSap(samples[std::size_t(sample)].Value, FFormats[c]);
}
