#include "model/SampleRows.h"

#include "model/sounding.h"

#include <cmath>

namespace
{

bool SameLength(double a, double b)
{
    return std::fabs(a - b) <= SameLengthTolerance;
}

} // namespace

std::vector<TSampleRow> SampleRowsByLength(const std::vector<const TSignal *> &Signals)
{
    std::vector<TSampleRow> rows;
    const std::size_t count = Signals.size();
    for (std::size_t s = 0; s < count; ++s) {
        std::size_t cursor = 0;
        const std::vector<TValueRecord> &samples = Signals[s]->ValueList;
        for (std::size_t j = 0; j < samples.size(); ++j) {
            const double length = samples[j].Length;
            // Rows this signal has no sample in stay empty for it.
            while (cursor < rows.size() && rows[cursor].Length < length - SameLengthTolerance)
                ++cursor;
            if (cursor < rows.size() && SameLength(rows[cursor].Length, length) &&
                rows[cursor].Samples[s] < 0) {
                rows[cursor].Samples[s] = int(j);
                ++cursor;
                continue;
            }
            TSampleRow row;
            row.Length = length;
            row.Samples.assign(count, -1);
            row.Samples[s] = int(j);
            rows.insert(rows.begin() + std::ptrdiff_t(cursor), std::move(row));
            ++cursor;
        }
    }
    return rows;
}

std::vector<int> SamplesAtSameLength(const TSignal &Derived, const TSignal &Input)
{
    std::vector<int> result(Derived.ValueList.size(), -1);
    for (const TSampleRow &row : SampleRowsByLength({&Derived, &Input})) {
        if (row.Samples[0] >= 0)
            result[std::size_t(row.Samples[0])] = row.Samples[1];
    }
    return result;
}
