#include "model/SampleRows.h"

#include "model/sounding.h"

#include <algorithm>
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
        const TSampleList &samples = Signals[s]->ValueList;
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
    // SampleRowsByLength of the two signals, with each row held in place instead of in
    // a list of its own: this runs for every input of every derived signal.
    struct TPairRow {
        double Length;
        int Derived;
        int Input;
    };
    const TSampleList &derived = Derived.ValueList;
    const TSampleList &input = Input.ValueList;
    // Most derived signals stand at the very lengths of their input (placed along
    // it, trimmed at the end): then sample i pairs with sample i, which is what the
    // rows below come to.
    const std::size_t common = std::min(derived.size(), input.size());
    std::size_t same = 0;
    while (same < common && derived[same].Length == input[same].Length)
        ++same;
    if (same == common) {
        std::vector<int> result(derived.size(), -1);
        for (std::size_t i = 0; i < common; ++i)
            result[i] = int(i);
        return result;
    }
    std::vector<TPairRow> rows;
    rows.reserve(derived.size() + input.size());
    // The first signal's samples give the rows in their order.
    for (std::size_t j = 0; j < derived.size(); ++j)
        rows.push_back({derived[j].Length, int(j), -1});
    std::size_t cursor = 0;
    for (std::size_t j = 0; j < input.size(); ++j) {
        const double length = input[j].Length;
        while (cursor < rows.size() && rows[cursor].Length < length - SameLengthTolerance)
            ++cursor;
        if (cursor < rows.size() && SameLength(rows[cursor].Length, length) && rows[cursor].Input < 0) {
            rows[cursor].Input = int(j);
            ++cursor;
            continue;
        }
        rows.insert(rows.begin() + std::ptrdiff_t(cursor), TPairRow{length, -1, int(j)});
        ++cursor;
    }
    std::vector<int> result(derived.size(), -1);
    for (const TPairRow &row : rows) {
        if (row.Derived >= 0)
            result[std::size_t(row.Derived)] = row.Input;
    }
    return result;
}
