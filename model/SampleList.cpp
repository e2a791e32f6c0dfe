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

void TSampleList::checkIndex(std::size_t i) const
{
    if (i >= size())
        throw std::out_of_range("sample index out of range");
}

std::uint64_t TSampleList::NewContentVersion()
{
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

void TSampleList::swap(TSampleList &other) noexcept
{
    std::swap(version, other.version);
    positions.swap(other.positions);
    columns.swap(other.columns);
}

void TSampleList::materializeOptional(std::vector<double> &column, std::size_t count)
{
    column.reserve(std::max(columns->values.capacity(), count + 1));
    column.assign(count, 0.0);
}

void TSampleList::materializeRealValues()
{
    TColumns &c = *columns;
    c.realValues.reserve(c.values.capacity());
    c.realValues.assign(c.values.begin(), c.values.end());
}

void TSampleList::ownColumns()
{
    if (columns.use_count() > 1)
        columns = std::make_shared<TColumns>(*columns);
}

void TSampleList::ownPositions()
{
    if (positions.use_count() > 1)
        positions = std::make_shared<TPositions>(*positions);
}

void TSampleList::reserve(std::size_t count)
{
    ownPositions();
    positions->reserve(count);
    // Room for more samples is a change of the columns too: a list that shares them
    // must not see them move.
    if (columns.use_count() > 1)
        ownColumns();
    columns->values.reserve(count);
}

void TSampleList::clear()
{
    changed();
    if (positions.use_count() > 1)
        positions = std::make_shared<TPositions>();
    else
        TPositions().swap(*positions);
    if (columns.use_count() > 1)
        columns = std::make_shared<TColumns>();
    else
        *columns = TColumns();
}

void TSampleList::resize(std::size_t count)
{
    if (count == size())
        return;
    TColumns &c = changeColumns();
    ownPositions();
    positions->resize(count, TPosition{0, 0});
    c.values.resize(count, 0.0);
    resizeOptional(c.realValues, count);
    resizeOptional(c.times, count);
    resizeOptional(c.sources1, count);
    resizeOptional(c.sources2, count);
}

TSampleList::iterator TSampleList::erase(const_iterator first, const_iterator last)
{
    const std::size_t from = first.position(), to = last.position();
    if (from < to) {
        TColumns &c = changeColumns();
        ownPositions();
        positions->erase(positions->begin() + std::ptrdiff_t(from), positions->begin() + std::ptrdiff_t(to));
        c.values.erase(c.values.begin() + std::ptrdiff_t(from), c.values.begin() + std::ptrdiff_t(to));
        eraseOptional(c.realValues, from, to);
        eraseOptional(c.times, from, to);
        eraseOptional(c.sources1, from, to);
        eraseOptional(c.sources2, from, to);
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
    TColumns &c = changeColumns();
    const std::size_t count = size();
    if (ALimit <= count)
        return;
    if (count == 0 && ALimit == AReference.size()) {
        positions = AReference.positions;
    } else {
        ownPositions();
        positions->insert(positions->end(), AReference.positions->begin() + std::ptrdiff_t(count),
                          AReference.positions->begin() + std::ptrdiff_t(ALimit));
    }
    c.values.resize(ALimit, 0.0);
    if (!c.realValues.empty())
        c.realValues.resize(ALimit, 0.0);
    if (!c.times.empty())
        c.times.resize(ALimit, 0.0);
    const auto appendReadings = [&](std::vector<double> &column, double value) {
        if (column.empty() && SameBits(value, 0.0))
            return;
        if (column.empty()) {
            column.reserve(ALimit);
            column.assign(count, 0.0);
        }
        column.resize(ALimit, value);
    };
    appendReadings(c.sources1, ASrcvalue1);
    appendReadings(c.sources2, ASrcvalue2);
}

void TSampleList::AppendReadings(const std::shared_ptr<TPositions> &rows,
                                 const std::vector<std::uint32_t> &rowsOf,
                                 const std::vector<double> &readings, std::size_t count)
{
    TColumns &c = changeColumns();
    const std::size_t before = size();
    const std::size_t after = before + count;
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
    c.values.resize(after, 0.0);
    if (!c.realValues.empty())
        c.realValues.resize(after, 0.0);
    if (!c.times.empty())
        c.times.resize(after, 0.0);
    if (!c.sources2.empty())
        c.sources2.resize(after, 0.0);
    const auto first = readings.begin(), last = readings.begin() + std::ptrdiff_t(count);
    if (c.sources1.empty()) {
        if (std::all_of(first, last, [](double reading) { return SameBits(reading, 0.0); }))
            return;
        c.sources1.reserve(after);
        c.sources1.assign(before, 0.0);
    }
    c.sources1.insert(c.sources1.end(), first, last);
}

void TSampleList::RemoveFlagged(const std::vector<bool> &flags)
{
    std::size_t first = 0;
    while (first < size() && !flags[first])
        ++first;
    if (first == size())
        return;
    TColumns &c = changeColumns();
    ownPositions();
    compact(*positions, flags, first);
    compact(c.values, flags, first);
    compact(c.realValues, flags, first);
    compact(c.times, flags, first);
    compact(c.sources1, flags, first);
    compact(c.sources2, flags, first);
}

void TSampleList::insertAt(std::size_t at, const TValueRecord &sample)
{
    TColumns &c = changeColumns();
    const std::size_t count = size();
    ownPositions();
    positions->insert(positions->begin() + std::ptrdiff_t(at), TPosition{sample.Length, sample.Depth});
    const bool ownRealValue = !c.realValues.empty() || !SameBits(sample.RealValue, sample.Value);
    if (c.realValues.empty() && ownRealValue)
        materializeRealValues();
    if (ownRealValue)
        c.realValues.insert(c.realValues.begin() + std::ptrdiff_t(at), sample.RealValue);
    c.values.insert(c.values.begin() + std::ptrdiff_t(at), sample.Value);
    insertOptional(c.times, count, at, sample.Time);
    insertOptional(c.sources1, count, at, sample.Srcvalue1);
    insertOptional(c.sources2, count, at, sample.Srcvalue2);
}

TValueRecord TSampleList::record(std::size_t i) const
{
    TValueRecord sample;
    sample.Time = get<samplelist::TField::Time>(i);
    sample.Length = (*positions)[i].Length;
    sample.Srcvalue1 = get<samplelist::TField::Srcvalue1>(i);
    sample.Srcvalue2 = get<samplelist::TField::Srcvalue2>(i);
    sample.RealValue = get<samplelist::TField::RealValue>(i);
    sample.Value = columns->values[i];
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
    return true;
}
