/*
 * Builds a Data tab's cells from the shown signals' sample lists plus, per value column, a compact
 * map from rows to sample indices; a cell's text is formatted only when Text asks for it. The
 * one-list constructor tries the cheap layout, where the rows are the first signal's samples. It
 * falls back to gathered rows with lengths of their own when some sample finds no row there. Both
 * paths end in PlacesOf, whose map SampleAt reads.
 */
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
    // samples and each value column needs only where its samples stand.
    const std::size_t rows = FSamples.front().size();
    for (std::size_t c = 1; c < FSamples.size(); ++c) {
        // at[r] is this signal's sample at row r's length, negative for none; a placed count
        // unlike the signal's own size means a sample found no single row there.
        const std::vector<int> at = SamplesAtSameLength(*shown.front(), *shown[c]);
        const auto placed = std::size_t(std::count_if(at.begin(), at.end(), [](int k) { return k >= 0; }));
        if (placed != FSamples[c].size()) {
            // Places built for earlier columns counted the first signal's rows; the gathered rows
            // replace them all.
            FPlaces.clear();
            TakeRows(SampleRowsByLength(shown));
            return;
        }
        FPlaces.push_back(PlacesOf(rows, [&at](std::size_t r) { return at[r]; }));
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
    // Non-empty FLengths tells Text and WidestTexts to read lengths from here rather than from the
    // first signal.
    FRows = rows.size();
    FLengths.reserve(rows.size());
    for (const TSampleRow &row : rows)
        FLengths.push_back(row.Length);
    for (std::size_t c = 1; c < FSamples.size(); ++c)
        FPlaces.push_back(PlacesOf(rows.size(), [&rows, c](std::size_t r) { return rows[r].Samples[c]; }));
}

template <typename SampleOf>
TDataTableCells::TPlaces TDataTableCells::PlacesOf(std::size_t rows, SampleOf sampleOf)
{
    TPlaces places;
    std::int64_t next = 0;
    std::size_t lastPlaced = 0;
    for (std::size_t r = 0; r < rows; ++r) {
        const std::int64_t sample = sampleOf(r);
        // Samples that follow on row by row need no storage. For example, samples 0, -1, 1, 2, -1,
        // -1 over six rows record gaps 1, 4 and 5 and end with next at 3 and lastPlaced at 3.
        if (sample == next) {
            ++next;
            lastPlaced = r;
        } else if (sample < 0) {
            places.Gaps.push_back(std::int32_t(r));
        } else {
            places.Gaps.clear();
            places.SampleOf.reserve(rows);
            for (std::size_t each = 0; each < rows; ++each)
                places.SampleOf.push_back(std::int32_t(sampleOf(each)));
            return places;
        }
    }
    // The rows after the last sample hold none without being told.
    places.Placed = next;
    // In the example, gaps 4 and 5 lie after row 3 and go, leaving gap 1 with Placed 3; with
    // nothing placed, every gap goes.
    while (!places.Gaps.empty() && (next == 0 || std::size_t(places.Gaps.back()) > lastPlaced))
        places.Gaps.pop_back();
    places.Gaps.shrink_to_fit();
    return places;
}

std::int64_t TDataTableCells::SampleAt(std::size_t c, std::size_t r) const
{
    const TPlaces &places = FPlaces[c - 1];
    if (!places.SampleOf.empty())
        return places.SampleOf[r];
    const auto gap = std::lower_bound(places.Gaps.begin(), places.Gaps.end(), std::int32_t(r));
    if (gap != places.Gaps.end() && std::size_t(*gap) == r)
        return -1;
    // Gaps before r are r's offset from its sample. With gap 1, row 3 holds sample 2, while row 4
    // would be sample 3, which is not below Placed, so it holds none.
    const std::int64_t sample = std::int64_t(r) - (gap - places.Gaps.begin());
    return sample < places.Placed ? sample : -1;
}

QString TDataTableCells::Text(int col, int row) const
{
    if (row < 1 || std::size_t(row) > FRows || col < 0 || std::size_t(col) >= FSamples.size())
        return QString();
    const std::size_t r = std::size_t(row - 1);
    // With no lengths of its own, row r is sample r of the first signal.
    const bool alongFirst = FLengths.empty();
    if (col == 0)
        return MyFormatFloatToStrFixedDotSap(alongFirst ? double(FSamples.front()[r].Length) : FLengths[r],
                                             fi4_3);
    const std::size_t c = std::size_t(col);
    const std::int64_t sample = SampleAt(c, r);
    const TSampleList &samples = FSamples[c];
    // A sample index past the list also answers an empty cell.
    if (sample < 0 || std::size_t(sample) >= samples.size())
        return QString();
    return MyFormatFloatToStrFixedDotSap(samples[std::size_t(sample)].Value, FFormats[c]);
}

QStringList TDataTableCells::WidestTexts(int col) const
{
    if (FRows == 0 || col < 0 || std::size_t(col) >= FSamples.size())
        return {};
    double least = 0, most = 0;
    TFormatId format = fi4_3;
    if (col == 0 && !FLengths.empty()) {
        const auto [low, high] = std::minmax_element(FLengths.begin(), FLengths.end());
        least = *low;
        most = *high;
    } else if (col == 0) {
        // Reached only when the rows are the first signal's samples, all FRows of them.
        const TSampleList &rows = FSamples.front();
        least = most = rows.front().Length;
        for (std::size_t r = 0; r < FRows; ++r) {
            least = std::min<double>(least, rows[r].Length);
            most = std::max<double>(most, rows[r].Length);
        }
    } else {
        // Every sample of a value column stands in a row.
        const TSampleList &samples = FSamples[std::size_t(col)];
        if (samples.empty())
            return {};
        const auto [low, high] = std::minmax_element(samples.Values(), samples.Values() + samples.size());
        least = *low;
        most = *high;
        format = FFormats[std::size_t(col)];
    }
    QStringList texts{MyFormatFloatToStrFixedDotSap(least, format)};
    // Equal extremes give a single text.
    if (most != least)
        texts << MyFormatFloatToStrFixedDotSap(most, format);
    return texts;
}
