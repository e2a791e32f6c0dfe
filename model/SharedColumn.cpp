/*
 * Out-of-line parts of copy-on-write columns and of the pool that makes equal columns share one
 * vector. Every default column points at one static empty vector, so a shared count above one also
 * covers empty columns, and writes always take a vector of their own.
 */
#include "model/SharedColumn.h"

#include <bit>
#include <cstring>

const std::shared_ptr<TSharedColumn::TNumbers> &TSharedColumn::Nothing()
{
    static const std::shared_ptr<TNumbers> nothing = std::make_shared<TNumbers>();
    return nothing;
}

void TSharedColumn::copyOut()
{
    numbers = std::make_shared<TNumbers>(*numbers);
}

TSharedColumn::TNumbers &TSharedColumn::fresh(std::size_t count)
{
    // The shared empty vector always has a use count above one, so it is never resized. A sole
    // owner's resize keeps its earlier values in place.
    if (numbers.use_count() > 1)
        numbers = std::make_shared<TNumbers>(count);
    else
        numbers->resize(count);
    return *numbers;
}

bool TSharedColumn::sameNumbersAs(const TSharedColumn &other) const
{
    if (numbers == other.numbers)
        return true;
    // Bitwise comparison: 0.0 and -0.0 differ. The empty check keeps memcmp away from a possibly
    // null data pointer.
    return size() == other.size() &&
           (empty() || std::memcmp(data(), other.data(), size() * sizeof(double)) == 0);
}

TEqualColumns::TKey TEqualColumns::KeyOf(const TSharedColumn &column)
{
    const std::size_t count = column.size();
    const auto bits = [&column](std::size_t i) { return std::bit_cast<std::uint64_t>(column[i]); };
    // Called only for non-empty columns (share returns early), since count - 1 would wrap at zero.
    // For count 5 the indices are 0, 2 and 4.
    return {count, bits(0), bits(count / 2), bits(count - 1)};
}

void TEqualColumns::share(TSharedColumn &column)
{
    if (column.empty())
        return;
    std::vector<TSharedColumn> &candidates = met[KeyOf(column)];
    for (const TSharedColumn &candidate : candidates) {
        if (candidate.sameNumbersAs(column)) {
            column.shareWith(candidate);
            return;
        }
    }
    // The remembered copy shares the column's vector, so a later write to the column copies it out
    // first.
    candidates.push_back(column);
}
