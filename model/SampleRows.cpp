#include "model/SampleRows.h"

#include "model/sounding.h"

#include <algorithm>

namespace
{

// Each sample's place among the scans at its length: as the list keeps it, else its
// place among the list's own samples at that length.
class TPlacesAtLength
{
  public:
    explicit TPlacesAtLength(const TSampleList &Samples) : kept(Samples.PlacesAtLength()) {}

    // Asked for every sample in order, with its length.
    std::uint32_t operator()(std::size_t j, double length)
    {
        own = j > 0 && SameLength(last, length) ? own + 1 : 0;
        last = length;
        return kept ? (*kept)[j] : own;
    }

  private:
    const std::vector<std::uint32_t> *kept;
    std::uint32_t own = 0;
    double last = 0;
};

// The one rule of a sample's row, for the merge of a signal into the rows and for the
// pairs of a derived signal with an input: a sample at Length, AtLength-th among the
// scans there, passes the rows from Next on that it has no part in (those before its
// length, and, where the rows' places among the scans at a length count (RowPlaces not
// null), those at it of scans before its own), and joins the row it reaches when that
// stands at its length (and place); else it stands in a row of its own before that
// one. RowLength gives a row's length.
template <class TRowLength>
bool JoinsRow(std::size_t &Next, std::size_t Rows, const TRowLength &RowLength,
              const std::uint32_t *RowPlaces, double Length, std::uint32_t AtLength)
{
    while (Next < Rows && (RowLength(Next) < Length - SameLengthTolerance ||
                           (RowPlaces && SameLength(RowLength(Next), Length) && RowPlaces[Next] < AtLength)))
        ++Next;
    return Next < Rows && SameLength(RowLength(Next), Length) && (!RowPlaces || RowPlaces[Next] == AtLength);
}

} // namespace

std::vector<TSampleRow> SampleRowsByLength(const std::vector<const TSignal *> &Signals)
{
    // Each signal is merged into the rows of the signals before it in one pass: a row
    // not passed yet has no sample of this signal, so a sample joins the first such row
    // at its length (one that keeps its places among the scans at a length, the row of
    // its place), or makes a row of its own just before it. A signal at the lengths of
    // the rows (the usual case) is written into them where they are; only one that adds
    // rows has them merged into a new list.
    std::vector<TSampleRow> rows;
    std::vector<TSampleRow> merged;
    // Each row's place among the scans at its length.
    std::vector<std::uint32_t> rowPlaces;
    std::vector<std::uint32_t> mergedPlaces;
    const std::size_t count = Signals.size();
    for (std::size_t s = 0; s < count; ++s) {
        const TSampleList &samples = Signals[s]->ValueList;
        // Where each sample goes: the row it joins, or the row before which it gets a
        // row of its own.
        std::vector<std::size_t> place(samples.size(), 0);
        std::vector<char> joins(samples.size(), 0);
        std::vector<std::uint32_t> samplePlaces(samples.size(), 0);
        TPlacesAtLength placeAtLength(samples);
        const std::uint32_t *places = samples.PlacesAtLength() ? rowPlaces.data() : nullptr;
        const auto rowLength = [&rows](std::size_t r) { return rows[r].Length; };
        std::size_t added = 0;
        std::size_t next = 0;
        for (std::size_t j = 0; j < samples.size(); ++j) {
            const double length = samples[j].Length;
            const std::uint32_t atLength = samplePlaces[j] = placeAtLength(j, length);
            // Rows this signal has no sample in stay empty for it.
            const bool joined = JoinsRow(next, rows.size(), rowLength, places, length, atLength);
            place[j] = next;
            if (joined) {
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
        mergedPlaces.clear();
        mergedPlaces.reserve(rows.size() + added);
        next = 0;
        const auto keepRow = [&] {
            mergedPlaces.push_back(rowPlaces[next]);
            merged.push_back(std::move(rows[next++]));
        };
        for (std::size_t j = 0; j < samples.size(); ++j) {
            while (next < place[j])
                keepRow();
            if (!joins[j]) {
                merged.push_back(ownRow(j));
                mergedPlaces.push_back(samplePlaces[j]);
                continue;
            }
            rows[next].Samples[s] = int(j);
            keepRow();
        }
        while (next < rows.size())
            keepRow();
        rows.swap(merged);
        rowPlaces.swap(mergedPlaces);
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
    // Where the rod stood, equal lengths are the same scan only where the two keep the
    // same places among the scans at a length.
    const bool samePlaces =
        !input.PlacesAtLength() || derived.PlacesAtLength() == input.PlacesAtLength() ||
        (derived.PlacesAtLength() && input.PlacesAtLength() &&
         std::equal(input.PlacesAtLength()->begin(), input.PlacesAtLength()->begin() + std::ptrdiff_t(common),
                    derived.PlacesAtLength()->begin()));
    if (same == common && samePlaces) {
        for (std::size_t i = 0; i < common; ++i)
            result[i] = int(i);
        return result;
    }
    // The derived samples give the rows in their order; an input sample joins the row
    // not passed yet at its length and its place among the scans there, or stands in a
    // row of its own before the next one.
    const bool byPlace = input.PlacesAtLength() != nullptr;
    std::vector<std::uint32_t> rowPlaces;
    if (byPlace) {
        rowPlaces.resize(derived.size());
        TPlacesAtLength derivedPlace(derived);
        for (std::size_t i = 0; i < derived.size(); ++i)
            rowPlaces[i] = derivedPlace(i, derived[i].Length);
    }
    const std::vector<std::uint32_t> *inputPlaces = input.PlacesAtLength();
    const std::uint32_t *places = byPlace ? rowPlaces.data() : nullptr;
    const auto rowLength = [&derived](std::size_t r) { return double(derived[r].Length); };
    std::size_t next = 0;
    for (std::size_t j = 0; j < input.size(); ++j) {
        const std::uint32_t atLength = byPlace ? (*inputPlaces)[j] : 0;
        if (JoinsRow(next, derived.size(), rowLength, places, input[j].Length, atLength))
            result[next++] = int(j);
    }
    return result;
}
