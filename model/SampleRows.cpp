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
    // Each signal is merged into the rows of the signals before it in one pass: a row
    // not passed yet has no sample of this signal, so a sample joins the first such row
    // at its length, or makes a row of its own just before it. A signal at the lengths
    // of the rows (the usual case) is written into them where they are; only one that
    // adds rows has them merged into a new list.
    std::vector<TSampleRow> rows;
    std::vector<TSampleRow> merged;
    const std::size_t count = Signals.size();
    for (std::size_t s = 0; s < count; ++s) {
        const TSampleList &samples = Signals[s]->ValueList;
        // Where each sample goes: the row it joins, or the row before which it gets a
        // row of its own.
        std::vector<std::size_t> place(samples.size(), 0);
        std::vector<char> joins(samples.size(), 0);
        std::size_t added = 0;
        std::size_t next = 0;
        for (std::size_t j = 0; j < samples.size(); ++j) {
            const double length = samples[j].Length;
            // Rows this signal has no sample in stay empty for it.
            while (next < rows.size() && rows[next].Length < length - SameLengthTolerance)
                ++next;
            place[j] = next;
            if (next < rows.size() && SameLength(rows[next].Length, length)) {
                joins[j] = 1;
                ++next;
            } else
                ++added;
        }
        const auto ownRow = [&](std::size_t j) {
            TSampleRow row;
            row.Length = samples[j].Length;
            row.Samples.assign(count, -1);
            row.Samples[s] = int(j);
            return row;
        };
        if (added == 0) {
            for (std::size_t j = 0; j < samples.size(); ++j)
                rows[place[j]].Samples[s] = int(j);
            continue;
        }
        merged.clear();
        merged.reserve(rows.size() + added);
        next = 0;
        for (std::size_t j = 0; j < samples.size(); ++j) {
            while (next < place[j])
                merged.push_back(std::move(rows[next++]));
            if (!joins[j]) {
                merged.push_back(ownRow(j));
                continue;
            }
            rows[next].Samples[s] = int(j);
            merged.push_back(std::move(rows[next++]));
        }
        while (next < rows.size())
            merged.push_back(std::move(rows[next++]));
        rows.swap(merged);
        // The old list's room is not needed again at this size.
        merged = std::vector<TSampleRow>();
    }
    return rows;
}

std::vector<int> SamplesAtSameLength(const TSignal &Derived, const TSignal &Input)
{
    // SampleRowsByLength of the two signals, of which only the pairs are kept: this
    // runs for every input of every derived signal.
    const TSampleList &derived = Derived.ValueList;
    const TSampleList &input = Input.ValueList;
    std::vector<int> result(derived.size(), -1);
    // Most derived signals stand at the very lengths of their input (placed along
    // it, trimmed at the end): then sample i pairs with sample i, which is what the
    // merge below comes to.
    const std::size_t common = std::min(derived.size(), input.size());
    std::size_t same = 0;
    while (same < common && derived[same].Length == input[same].Length)
        ++same;
    if (same == common) {
        for (std::size_t i = 0; i < common; ++i)
            result[i] = int(i);
        return result;
    }
    // The derived samples give the rows in their order; an input sample joins the first
    // row not passed yet at its length, or stands in a row of its own before it.
    std::size_t next = 0;
    for (std::size_t j = 0; j < input.size(); ++j) {
        const double length = input[j].Length;
        while (next < derived.size() && derived[next].Length < length - SameLengthTolerance)
            ++next;
        if (next < derived.size() && SameLength(derived[next].Length, length))
            result[next++] = int(j);
    }
    return result;
}
