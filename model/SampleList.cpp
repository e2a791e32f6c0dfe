#include "model/SampleList.h"

#include <atomic>
#include <cstring>
#include <stdexcept>

using samplelist::SameBits;

namespace
{

using TColumn = std::vector<double>;

// Inserts `value` into an optional column (empty: 0 everywhere) of `count` samples.
void insertOptional(TColumn &column, std::size_t count, std::size_t at, double value)
{
    if (column.empty()) {
        if (SameBits(value, 0.0))
            return;
        column.assign(count, 0.0);
    }
    column.insert(column.begin() + std::ptrdiff_t(at), value);
}

void eraseOptional(TColumn &column, std::size_t first, std::size_t last)
{
    if (!column.empty())
        column.erase(column.begin() + std::ptrdiff_t(first), column.begin() + std::ptrdiff_t(last));
}

void resizeOptional(TColumn &column, std::size_t count)
{
    if (!column.empty())
        column.resize(count, 0.0);
}

} // namespace

std::uint64_t samplelist::TStorageGeneration::next()
{
    // The next stamp to give, for the whole run: never one given before.
    static std::atomic<std::uint64_t> Next{1};
    return Next.fetch_add(1, std::memory_order_relaxed);
}

void TSampleList::checkIndex(std::size_t i) const
{
    if (i >= size())
        throw std::out_of_range("sample index out of range");
}

void TSampleList::swap(TSampleList &other) noexcept
{
    positions.swap(other.positions);
    values.swap(other.values);
    realValues.swap(other.realValues);
    times.swap(other.times);
    sources1.swap(other.sources1);
    sources2.swap(other.sources2);
    generation.swap(other.generation);
}

void TSampleList::materializeOptional(std::vector<double> &column, std::size_t count)
{
    column.reserve(std::max(values.capacity(), count + 1));
    column.assign(count, 0.0);
}

void TSampleList::materializeRealValues()
{
    realValues.reserve(values.capacity());
    realValues.assign(values.begin(), values.end());
}

void TSampleList::ownPositions()
{
    if (positions.use_count() > 1) {
        positions = std::make_shared<TPositions>(*positions);
        generation.renew();
    }
}

void TSampleList::reserve(std::size_t count)
{
    ownPositions();
    positions->reserve(count);
    values.reserve(count);
    generation.renew();
}

void TSampleList::clear()
{
    if (positions.use_count() > 1)
        positions = std::make_shared<TPositions>();
    else
        TPositions().swap(*positions);
    release(values);
    release(realValues);
    release(times);
    release(sources1);
    release(sources2);
    generation.renew();
}

void TSampleList::resize(std::size_t count)
{
    if (count == size())
        return;
    ownPositions();
    positions->resize(count, TPosition{0, 0});
    values.resize(count, 0.0);
    resizeOptional(realValues, count);
    resizeOptional(times, count);
    resizeOptional(sources1, count);
    resizeOptional(sources2, count);
    generation.renew();
}

TSampleList::iterator TSampleList::erase(const_iterator first, const_iterator last)
{
    const std::size_t from = first.position(), to = last.position();
    if (from < to) {
        ownPositions();
        positions->erase(positions->begin() + std::ptrdiff_t(from), positions->begin() + std::ptrdiff_t(to));
        values.erase(values.begin() + std::ptrdiff_t(from), values.begin() + std::ptrdiff_t(to));
        eraseOptional(realValues, from, to);
        eraseOptional(times, from, to);
        eraseOptional(sources1, from, to);
        eraseOptional(sources2, from, to);
        generation.renew();
    }
    return {this, from};
}

namespace
{

template <class T> void compact(std::vector<T> &column, const std::vector<bool> &flags, std::size_t first)
{
    if (column.empty())
        return;
    std::size_t kept = first;
    for (std::size_t k = first; k < column.size(); ++k) {
        if (!flags[k])
            column[kept++] = column[k];
    }
    column.resize(kept);
}

} // namespace

void TSampleList::AppendAtPositionsOf(const TSampleList &AReference, std::size_t ALimit, double ASrcvalue1,
                                      double ASrcvalue2)
{
    const std::size_t count = size();
    if (ALimit <= count)
        return;
    generation.renew();
    if (count == 0 && ALimit == AReference.size()) {
        positions = AReference.positions;
    } else {
        ownPositions();
        positions->insert(positions->end(), AReference.positions->begin() + std::ptrdiff_t(count),
                          AReference.positions->begin() + std::ptrdiff_t(ALimit));
    }
    values.resize(ALimit, 0.0);
    if (!realValues.empty())
        realValues.resize(ALimit, 0.0);
    if (!times.empty())
        times.resize(ALimit, 0.0);
    const auto appendReadings = [&](std::vector<double> &column, double value) {
        if (column.empty() && SameBits(value, 0.0))
            return;
        if (column.empty()) {
            column.reserve(ALimit);
            column.assign(count, 0.0);
        }
        column.resize(ALimit, value);
    };
    appendReadings(sources1, ASrcvalue1);
    appendReadings(sources2, ASrcvalue2);
}

void TSampleList::AppendReadings(const std::shared_ptr<TPositions> &rows,
                                 const std::vector<std::uint32_t> &rowsOf,
                                 const std::vector<double> &readings, std::size_t count)
{
    const std::size_t before = size();
    const std::size_t after = before + count;
    generation.renew();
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
    values.resize(after, 0.0);
    if (!realValues.empty())
        realValues.resize(after, 0.0);
    if (!times.empty())
        times.resize(after, 0.0);
    if (!sources2.empty())
        sources2.resize(after, 0.0);
    const auto first = readings.begin(), last = readings.begin() + std::ptrdiff_t(count);
    if (sources1.empty()) {
        if (std::all_of(first, last, [](double reading) { return SameBits(reading, 0.0); }))
            return;
        sources1.reserve(after);
        sources1.assign(before, 0.0);
    }
    sources1.insert(sources1.end(), first, last);
}

void TSampleList::RemoveFlagged(const std::vector<bool> &flags)
{
    std::size_t first = 0;
    while (first < size() && !flags[first])
        ++first;
    if (first == size())
        return;
    ownPositions();
    compact(*positions, flags, first);
    compact(values, flags, first);
    compact(realValues, flags, first);
    compact(times, flags, first);
    compact(sources1, flags, first);
    compact(sources2, flags, first);
    generation.renew();
}

void TSampleList::insertAt(std::size_t at, const TValueRecord &sample)
{
    const std::size_t count = size();
    ownPositions();
    positions->insert(positions->begin() + std::ptrdiff_t(at), TPosition{sample.Length, sample.Depth});
    const bool ownRealValue = !realValues.empty() || !SameBits(sample.RealValue, sample.Value);
    if (realValues.empty() && ownRealValue)
        materializeRealValues();
    if (ownRealValue)
        realValues.insert(realValues.begin() + std::ptrdiff_t(at), sample.RealValue);
    values.insert(values.begin() + std::ptrdiff_t(at), sample.Value);
    insertOptional(times, count, at, sample.Time);
    insertOptional(sources1, count, at, sample.Srcvalue1);
    insertOptional(sources2, count, at, sample.Srcvalue2);
    generation.renew();
}

TValueRecord TSampleList::record(std::size_t i) const
{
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
    setValues(i, sample.Value, sample.RealValue);
    set<TField::Time>(i, sample.Time);
    set<TField::Srcvalue1>(i, sample.Srcvalue1);
    set<TField::Srcvalue2>(i, sample.Srcvalue2);
}

bool TSampleList::SharePositionsWith(const TSampleList &other)
{
    if (positions == other.positions)
        return true;
    if (positions->size() != other.positions->size() || positions->empty() ||
        std::memcmp(positions->data(), other.positions->data(), positions->size() * sizeof(TPosition)) != 0)
        return false;
    positions = other.positions;
    generation.renew();
    return true;
}
