// One column of numbers shared (copy on write) by the lists that hold the same
// numbers: a copy of a list, a derived signal whose inputs are the values of other
// signals, two signals that happen to hold the same numbers. A write makes the column
// the writer's own first; a column about to be written whole is made new instead of
// copied.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

class TSharedColumn
{
  public:
    using TNumbers = std::vector<double>;

    // Empty: no numbers, and no room kept for any.
    TSharedColumn() : numbers(Nothing()) {}

    const TNumbers &read() const { return *numbers; }
    bool empty() const { return numbers->empty(); }
    std::size_t size() const { return numbers->size(); }
    const double *data() const { return numbers->data(); }
    double operator[](std::size_t i) const { return (*numbers)[i]; }

    // The numbers for a change that keeps them: copied first while another holds them.
    TNumbers &own()
    {
        if (numbers.use_count() > 1) [[unlikely]]
            copyOut();
        return *numbers;
    }
    // `count` numbers for a writer that writes every one of them: while another holds
    // the column a new one is made instead of a copy, so what they hold before the
    // writer writes them is left open.
    TNumbers &fresh(std::size_t count);
    // No numbers at all (what it held stays with those that share it).
    void release() { numbers = Nothing(); }

    // Holds what the other holds, from now on sharing it.
    void shareWith(const TSharedColumn &other) { numbers = other.numbers; }
    // True when both hold one column of numbers (shared), none of them empty.
    bool sharedWith(const TSharedColumn &other) const { return numbers == other.numbers && !empty(); }
    // The same numbers (count and bits), shared or not.
    bool sameNumbersAs(const TSharedColumn &other) const;

    void swap(TSharedColumn &other) noexcept { numbers.swap(other.numbers); }

  private:
    // The one empty column all empty columns share: never written (a write owns first).
    static const std::shared_ptr<TNumbers> &Nothing();
    void copyOut();

    std::shared_ptr<TNumbers> numbers;
};

// Columns met so far, so that a column equal (count and bits) to one met before
// shares it instead of holding its own copy.
class TEqualColumns
{
  public:
    // Makes the column share an equal one met before, or remembers it. An empty
    // column is left alone.
    void share(TSharedColumn &column);

  private:
    // What is compared first: the count, the first, middle and last numbers' bits.
    using TKey = std::tuple<std::size_t, std::uint64_t, std::uint64_t, std::uint64_t>;
    static TKey KeyOf(const TSharedColumn &column);

    std::map<TKey, std::vector<TSharedColumn>> met;
};
