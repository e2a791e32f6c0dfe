/*
 * Carries out the sample list's changes of shape (reserve, clear, resize, erase, insert, the
 * appends, flagged removal), its column writers and its sharing of positions and columns. Every
 * change of count or columns first calls reshaped, which stops the program while a writer lives
 * and clears the cached content version. Positions are made the list's own (ownPositions) and a
 * column through own() before either is written, so a list sharing them keeps its numbers. An
 * optional column stays empty while every sample reads 0 (RealValue: its Value), and is filled
 * with zeros for the earlier samples only once a number differs.
 */
#include "model/SampleList.h"

#include "model/SampleRows.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

using samplelist::SameBits;

namespace
{

using TNumbers = TSharedColumn::TNumbers;

// Inserts `value` into an optional column (empty: 0 everywhere) of `count` samples.
void insertOptional(TSharedColumn &column, std::size_t count, std::size_t at, double value)
{
    // A zero into an empty column stores nothing, since empty already reads 0 everywhere;
    // otherwise the column gets `count` zeros first, so that after the insert it holds count + 1
    // samples. Example: count 3, at 1, value 2.5 gives 0 2.5 0 0.
    if (column.empty()) {
        if (SameBits(value, 0.0))
            return;
        column.own().assign(count, 0.0);
    }
    TNumbers &numbers = column.own();
    numbers.insert(numbers.begin() + std::ptrdiff_t(at), value);
}

void eraseFrom(TSharedColumn &column, std::size_t first, std::size_t last)
{
    // An empty column reads 0 in every sample, so erasing from it changes nothing.
    if (column.empty())
        return;
    TNumbers &numbers = column.own();
    numbers.erase(numbers.begin() + std::ptrdiff_t(first), numbers.begin() + std::ptrdiff_t(last));
}

// Of a column that may be empty (0 everywhere), with zeros past its end.
void resizeOptional(TSharedColumn &column, std::size_t count)
{
    // A non-empty column grows with zeros or is cut; an empty one still reads 0 at any count.
    if (!column.empty())
        column.own().resize(count, 0.0);
}

// What a column written whole holds before the writer writes it, in debug builds: a
// NaN that no computation gives, so that a sample left unwritten is found when the
// writer ends (a column of the list's own would keep its old numbers there, a new one
// zeros, and neither would show).
[[maybe_unused]] constexpr std::uint64_t UnwrittenBits = 0x7ff4'0bad'0bad'0badULL;

// Release builds leave the column as it was; only debug builds fill it with the marker.
void MarkUnwritten([[maybe_unused]] std::vector<double> &column)
{
#ifndef NDEBUG
    std::fill(column.begin(), column.end(), std::bit_cast<double>(UnwrittenBits));
#endif
}

void ExpectEveryNumberWritten([[maybe_unused]] const double *numbers, [[maybe_unused]] std::size_t count)
{
#ifndef NDEBUG
    for (std::size_t i = 0; i < count; ++i) {
        // Compared bit for bit because a NaN never equals itself under ==.
        if (SameBits(numbers[i], std::bit_cast<double>(UnwrittenBits))) [[unlikely]] {
            std::fprintf(stderr,
                         "Sample %zu of %zu of a column handed out to be written whole was not written\n", i,
                         count);
            std::abort();
        }
    }
#endif
}

} // namespace

// Stops in every build, not only debug ones.
void samplelist::StopOnColumnWriterRule(const char *what)
{
    std::fprintf(stderr, "A sample list was %s while a column handed out for writing was being written\n",
                 what);
    std::abort();
}

samplelist::TColumnWriter::~TColumnWriter()
{
    list.columnWriterEnded(*this);
}

samplelist::TColumnWriter TSampleList::handOut(std::vector<double> &column, TFill fill)
{
    // The version is cleared and the writer counted before the column is handed out: from here on,
    // reshaping, copying or asking the version stops the program until the writer ends.
    changed();
    ++liveWriters.count;
    if (fill == TFill::Whole)
        MarkUnwritten(column);
    return {*this, column.data(), column.size(), fill};
}

void TSampleList::columnWriterEnded(const samplelist::TColumnWriter &writer)
{
    // Whatever was written, the list takes a new version at the next ContentVersion.
    --liveWriters.count;
    changed();
    if (writer.fill == TFill::Whole)
        ExpectEveryNumberWritten(writer.numbers, writer.count);
}

void TSampleList::checkIndex(std::size_t i) const
{
    if (i >= size())
        throw std::out_of_range("sample index out of range");
}

std::uint64_t TSampleList::NewContentVersion()
{
    // One counter for the whole program, so two lists never get the same version by chance.
    // fetch_add returns the value before the increment, so the first version is 1 and none is 0.
    // Relaxed order is enough: only uniqueness is needed.
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

void TSampleList::swap(TSampleList &other) noexcept
{
    // Both lists are checked before anything is exchanged. liveWriters itself is not swapped,
    // since both counts are 0 here.
    expectNoColumnWriter("moved or swapped");
    other.expectNoColumnWriter("moved or swapped");
    std::swap(version, other.version);
    positions.swap(other.positions);
    values.swap(other.values);
    realValues.swap(other.realValues);
    times.swap(other.times);
    sources1.swap(other.sources1);
    sources2.swap(other.sources2);
    placesAtLength.swap(other.placesAtLength);
}

void TSampleList::materializeOptional(TSharedColumn &column, std::size_t count)
{
    TNumbers &numbers = column.own();
    // At least count + 1, so that the push_back that follows an append's materialization does not
    // reallocate.
    numbers.reserve(std::max(values.read().capacity(), count + 1));
    numbers.assign(count, 0.0);
}

void TSampleList::materializeRealValues()
{
    TNumbers &numbers = realValues.own();
    numbers.reserve(values.read().capacity());
    // A copy of Value, so every sample's RealValue reads as it did while the column was empty.
    numbers.assign(values.read().begin(), values.read().end());
}

void TSampleList::sourcesFromValuesOf(TSharedColumn &column, const TSampleList &input)
{
    reshaped();
    input.expectNoColumnWriter("made to share its values");
    const std::size_t count = size();
    // An input of the same count lends its values column whole; a longer one gives a new column of
    // its first `count` values.
    if (input.size() == count) {
        column.shareWith(input.values);
        return;
    }
    std::copy_n(input.Values(), count, column.fresh(count).data());
}

void TSampleList::ShareEqualColumns(TEqualColumns &met)
{
    expectNoColumnWriter("made to share its columns");
    // Positions are not among these; they are shared through SharePositionsWith.
    for (TSharedColumn *column : {&values, &realValues, &times, &sources1, &sources2})
        met.share(*column);
}

const TSharedColumn &TSampleList::Column(samplelist::TField field) const
{
    using samplelist::TField;
    switch (field) {
    case TField::RealValue:
        return realValues;
    case TField::Time:
        return times;
    case TField::Srcvalue1:
        return sources1;
    case TField::Srcvalue2:
        return sources2;
    // Length, Depth and Value all give the Value column.
    default:
        return values;
    }
}

void TSampleList::ownPositions()
{
    // A count above 1 means another list holds these positions; it keeps the old vector and this
    // list gets a copy.
    if (positions.use_count() > 1)
        positions = std::make_shared<TPositions>(*positions);
}

void TSampleList::reserve(std::size_t count)
{
    expectNoColumnWriter("changed in size or columns");
    ownPositions();
    positions->reserve(count);
    // Room for more samples is a change of the column too: a list that shares it must
    // not see it move.
    values.own().reserve(count);
}

void TSampleList::clear()
{
    reshaped();
    forgetPlacesAtLength();
    // A shared vector is left to its other holders and replaced by a new one; one held alone is
    // swapped with an empty vector, which also gives back its memory.
    if (positions.use_count() > 1)
        positions = std::make_shared<TPositions>();
    else
        TPositions().swap(*positions);
    for (TSharedColumn *column : {&values, &realValues, &times, &sources1, &sources2})
        column->release();
}

void TSampleList::resize(std::size_t count)
{
    // An unchanged count keeps the content version and the places at length.
    if (count == size())
        return;
    reshaped();
    forgetPlacesAtLength();
    ownPositions();
    positions->resize(count, TPosition{0, 0});
    values.own().resize(count, 0.0);
    for (TSharedColumn *column : {&realValues, &times, &sources1, &sources2})
        resizeOptional(*column, count);
}

TSampleList::iterator TSampleList::erase(const_iterator first, const_iterator last)
{
    const std::size_t from = first.position(), to = last.position();
    // An empty range changes nothing and keeps the version; the result is the iterator at `from`.
    if (from < to) {
        reshaped();
        forgetPlacesAtLength();
        ownPositions();
        positions->erase(positions->begin() + std::ptrdiff_t(from), positions->begin() + std::ptrdiff_t(to));
        for (TSharedColumn *column : {&values, &realValues, &times, &sources1, &sources2})
            eraseFrom(*column, from, to);
    }
    return {this, from};
}

namespace
{

template <class T> void compact(std::vector<T> &column, const std::vector<bool> &flags, std::size_t first)
{
    // Samples before the first flagged one stay where they are. Example: flags 0 1 0 1 with first
    // 1 keep samples 0 and 2. flags holds one entry per sample.
    std::size_t kept = first;
    for (std::size_t k = first; k < column.size(); ++k) {
        if (!flags[k])
            column[kept++] = column[k];
    }
    column.resize(kept);
}

void compact(TSharedColumn &column, const std::vector<bool> &flags, std::size_t first)
{
    if (!column.empty())
        compact(column.own(), flags, first);
}

// For each of the first `count` rows of rowsOf, how many rows before it stand at its
// length (in the run of lengths equal within SameLengthTolerance it ends); null where
// every one is the first at its length, as in a sounding whose rod never stood.
std::shared_ptr<const std::vector<std::uint32_t>>
PlacesOfRows(const TSampleList::TPositions &rows, const std::vector<std::uint32_t> &rowsOf, std::size_t count)
{
    std::shared_ptr<std::vector<std::uint32_t>> places;
    std::uint32_t place = 0;
    std::size_t row = 0;
    // Walks the rows up to rowsOf[k], counting each row whose length equals the one before.
    // Example: row lengths 1 1 1 2 and rowsOf 0 2 3 give places 0 2 0; the vector is made (all
    // zeros) only at the first nonzero place.
    for (std::size_t k = 0; k < count; ++k) {
        for (; row < rowsOf[k]; ++row)
            place = SameLength(rows[row + 1].Length, rows[row].Length) ? place + 1 : 0;
        if (place == 0)
            continue;
        if (!places)
            places = std::make_shared<std::vector<std::uint32_t>>(count, 0);
        (*places)[k] = place;
    }
    return places;
}

} // namespace

void TSampleList::AppendAtPositionsOf(const TSampleList &AReference, std::size_t ALimit, double ASrcvalue1,
                                      double ASrcvalue2)
{
    reshaped();
    const std::size_t count = size();
    // The version is cleared even when nothing is appended.
    if (ALimit <= count)
        return;
    // Samples placed along the reference from its first are paired as its are.
    if (count == 0 && AReference.placesAtLength)
        placesAtLength = ALimit == AReference.size()
                             ? AReference.placesAtLength
                             : std::make_shared<const std::vector<std::uint32_t>>(
                                   AReference.placesAtLength->begin(),
                                   AReference.placesAtLength->begin() + std::ptrdiff_t(ALimit));
    else
        forgetPlacesAtLength();
    // Taking the reference's every sample from an empty list shares its positions instead of
    // copying them.
    if (count == 0 && ALimit == AReference.size()) {
        positions = AReference.positions;
    } else {
        ownPositions();
        positions->insert(positions->end(), AReference.positions->begin() + std::ptrdiff_t(count),
                          AReference.positions->begin() + std::ptrdiff_t(ALimit));
    }
    values.own().resize(ALimit, 0.0);
    resizeOptional(realValues, ALimit);
    resizeOptional(times, ALimit);
    const auto appendReadings = [&](TSharedColumn &column, double value) {
        // An empty column with a zero reading stays empty; otherwise it gets zeros for the `count`
        // samples before and the reading for each new one.
        if (column.empty() && SameBits(value, 0.0))
            return;
        TNumbers &numbers = column.own();
        if (numbers.empty()) {
            numbers.reserve(ALimit);
            numbers.assign(count, 0.0);
        }
        numbers.resize(ALimit, value);
    };
    // Placeholders give both the same reading: one column holds them.
    if (sources1.empty() && sources2.empty() && SameBits(ASrcvalue1, ASrcvalue2)) {
        appendReadings(sources1, ASrcvalue1);
        sources2.shareWith(sources1);
        return;
    }
    appendReadings(sources1, ASrcvalue1);
    appendReadings(sources2, ASrcvalue2);
}

void TSampleList::AppendReadings(const std::shared_ptr<TPositions> &rows,
                                 const std::vector<std::uint32_t> &rowsOf,
                                 const std::vector<double> &readings, std::size_t count)
{
    reshaped();
    const std::size_t before = size();
    const std::size_t after = before + count;
    forgetPlacesAtLength();
    // Only an empty list takes places from the rows; a list that already holds samples keeps none.
    if (before == 0 && !rowsOf.empty())
        placesAtLength = PlacesOfRows(*rows, rowsOf, count);
    // Rising row numbers as many as the rows are every row, in order.
    if (before == 0 && count == rows->size()) {
        positions = rows;
    } else {
        ownPositions();
        positions->reserve(after);
        if (rowsOf.empty())
            positions->insert(positions->end(), rows->begin(), rows->begin() + std::ptrdiff_t(count));
        else
            for (std::size_t k = 0; k < count; ++k)
                positions->push_back((*rows)[rowsOf[k]]);
    }
    values.own().resize(after, 0.0);
    // sources1 is left out here: it takes the readings below.
    for (TSharedColumn *column : {&realValues, &times, &sources2})
        resizeOptional(*column, after);
    const auto first = readings.begin(), last = readings.begin() + std::ptrdiff_t(count);
    // All-zero readings into an empty sources1 leave it empty, as it reads 0 already.
    if (sources1.empty() && std::all_of(first, last, [](double reading) { return SameBits(reading, 0.0); }))
        return;
    TNumbers &numbers = sources1.own();
    if (numbers.empty()) {
        numbers.reserve(after);
        numbers.assign(before, 0.0);
    }
    numbers.insert(numbers.end(), first, last);
}

void TSampleList::RemoveFlagged(const std::vector<bool> &flags)
{
    std::size_t first = 0;
    // No flag set: the list, its version and its places stay as they were.
    while (first < size() && !flags[first])
        ++first;
    if (first == size())
        return;
    reshaped();
    ownPositions();
    compact(*positions, flags, first);
    for (TSharedColumn *column : {&values, &realValues, &times, &sources1, &sources2})
        compact(*column, flags, first);
    if (placesAtLength) {
        // The places are shared with copies and never written, so a changed copy replaces them.
        auto places = std::make_shared<std::vector<std::uint32_t>>(*placesAtLength);
        compact(*places, flags, first);
        placesAtLength = std::move(places);
    }
}

void TSampleList::insertAt(std::size_t at, const TValueRecord &sample)
{
    reshaped();
    forgetPlacesAtLength();
    const std::size_t count = size();
    ownPositions();
    positions->insert(positions->begin() + std::ptrdiff_t(at), TPosition{sample.Length, sample.Depth});
    // RealValue needs its own column when it already has one or when this sample's RealValue
    // differs from its Value. It is materialized before Value's insert, since it copies Values:
    // both columns then take the new sample at `at` once.
    const bool ownRealValue = !realValues.empty() || !SameBits(sample.RealValue, sample.Value);
    if (realValues.empty() && ownRealValue)
        materializeRealValues();
    if (ownRealValue) {
        TNumbers &numbers = realValues.own();
        numbers.insert(numbers.begin() + std::ptrdiff_t(at), sample.RealValue);
    }
    TNumbers &numbers = values.own();
    numbers.insert(numbers.begin() + std::ptrdiff_t(at), sample.Value);
    insertOptional(times, count, at, sample.Time);
    insertOptional(sources1, count, at, sample.Srcvalue1);
    insertOptional(sources2, count, at, sample.Srcvalue2);
}

TValueRecord TSampleList::record(std::size_t i) const
{
    // get reads an empty column as 0, or RealValue as the sample's Value.
    TValueRecord sample;
    sample.Time = get<samplelist::TField::Time>(i);
    sample.Length = (*positions)[i].Length;
    sample.Srcvalue1 = get<samplelist::TField::Srcvalue1>(i);
    sample.Srcvalue2 = get<samplelist::TField::Srcvalue2>(i);
    sample.RealValue = get<samplelist::TField::RealValue>(i);
    sample.Value = values[i];
    sample.Depth = (*positions)[i].Depth;
    return sample;
}

void TSampleList::setRecord(std::size_t i, const TValueRecord &sample)
{
    using samplelist::TField;
    set<TField::Length>(i, sample.Length);
    set<TField::Depth>(i, sample.Depth);
    // Value and RealValue are written together, so a RealValue column is made only where the two
    // differ, not at a passing difference between the old Value and the new one.
    setValues(i, sample.Value, sample.RealValue);
    set<TField::Time>(i, sample.Time);
    set<TField::Srcvalue1>(i, sample.Srcvalue1);
    set<TField::Srcvalue2>(i, sample.Srcvalue2);
}

bool TSampleList::SharePositionsWith(const TSampleList &other)
{
    // One vector held by both: shared already.
    if (positions == other.positions)
        return true;
    // The same lengths are other scans where the two lists skip other scans at one.
    if (placesAtLength != other.placesAtLength &&
        !(placesAtLength && other.placesAtLength && *placesAtLength == *other.placesAtLength))
        return false;
    // Equal counts, at least one sample and the same bytes: 0 and -0 differ here, and NaNs of the
    // same bits match. Two empty lists give false.
    if (positions->size() != other.positions->size() || positions->empty() ||
        std::memcmp(positions->data(), other.positions->data(), positions->size() * sizeof(TPosition)) != 0)
        return false;
    positions = other.positions;
    return true;
}
