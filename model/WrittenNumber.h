// One number of a column handed out for writing, as the writer of an expression
// (`List.Sources1()[i] = x`) or a const writer (one passed on as
// `const TColumnWriter &`) gives it: it reads and writes as the number within the
// expression that made it, and has no address. A pointer or a reference to it would
// outlive the writer, and write into the column after the list was given its new
// version, or after a copy of the list came to share the column: the list's own
// number would not change. Taking its address, binding a reference to it, or using
// it through a name (`auto x = List.Sources1()[i]`) does not compile, with a message
// that says to keep the writer under a name that is not const, whose numbers are
// plain references.
#pragma once

#include <concepts>
#include <utility>

namespace samplelist
{

#define TARVANE_WRITTEN_NUMBER_KEPT                                                                          \
    "a number of the column writer of an expression (List.Sources1()[i]), or of a const one (passed on as "  \
    "const TColumnWriter &), has no address and is read and written within that expression: a pointer to "   \
    "it, or a reference or a name bound to it, could outlive the writer; keep the writer under a name that " \
    "is not const (auto values = List.Sources1(); double &number = values[i])"

template <class Number> class TWrittenNumber
{
  public:
    explicit TWrittenNumber(Number &ANumber) : number(ANumber) {}
    TWrittenNumber(const TWrittenNumber &) = delete;

    // Each use through a name (an lvalue) stops the compiler.
    operator Number() const && { return number; }
    operator Number() const & { return Kept(), number; }
    // What `Number &n = ...` and `const Number &n = ...` find; a plain read takes the
    // conversion above, which is no template.
    template <std::same_as<Number> T> operator T &() const { return Kept(), number; }
    template <class T = Number> Number *operator&() const { return Kept<T>(), &number; }

    Number operator=(Number value) && { return number = value; }
    Number operator=(Number value) & { return Kept(), number = value; }
    Number operator=(TWrittenNumber &&other) && { return number = other.number; }
    Number operator=(TWrittenNumber &&other) & { return Kept(), number = other.number; }
    Number operator=(const TWrittenNumber &other) && { return Kept(), number = other.number; }
    Number operator=(const TWrittenNumber &other) & { return Kept(), number = other.number; }
    // Taken as it is, so that no built-in operator on the reference above is as good
    // a match (clang would find the two ambiguous for a number of another type).
    template <std::convertible_to<Number> T> Number operator+=(T &&value) &&
    {
        return number += Number(std::forward<T>(value));
    }
    template <std::convertible_to<Number> T> Number operator+=(T &&value) &
    {
        return Kept(), number += Number(std::forward<T>(value));
    }
    template <std::convertible_to<Number> T> Number operator-=(T &&value) &&
    {
        return number -= Number(std::forward<T>(value));
    }
    template <std::convertible_to<Number> T> Number operator-=(T &&value) &
    {
        return Kept(), number -= Number(std::forward<T>(value));
    }
    template <std::convertible_to<Number> T> Number operator*=(T &&value) &&
    {
        return number *= Number(std::forward<T>(value));
    }
    template <std::convertible_to<Number> T> Number operator*=(T &&value) &
    {
        return Kept(), number *= Number(std::forward<T>(value));
    }
    template <std::convertible_to<Number> T> Number operator/=(T &&value) &&
    {
        return number /= Number(std::forward<T>(value));
    }
    template <std::convertible_to<Number> T> Number operator/=(T &&value) &
    {
        return Kept(), number /= Number(std::forward<T>(value));
    }

  private:
    template <class T = Number> static constexpr void Kept()
    {
        static_assert(sizeof(T) == 0, TARVANE_WRITTEN_NUMBER_KEPT);
    }

    Number &number;
};

} // namespace samplelist
