// The samples of one signal, stored field by field. A sounding holds some twenty
// signals of up to hundreds of thousands of samples, most of them derived, so a
// sample takes only what it needs:
// - Length and Depth are one column shared (copy on write) by the signals whose
//   positions are equal bit for bit (the derived signals are placed along qc);
// - RealValue has a column only once it differs from Value in some sample;
// - Time, Srcvalue1 and Srcvalue2 have a column only once one of them is not 0;
// - Value, RealValue, Time, Srcvalue1 and Srcvalue2 are a column each, shared
//   (copy on write) by the lists that hold the same numbers: a copy of a list (the
//   sounding window's depth-corrected copy of a sounding changes the depths alone),
//   a derived signal whose Srcvalue1 is its input's Value, a measured signal whose
//   Value is its reading. A write copies the one column it changes, and a column
//   written whole is made new instead of copied.
// Reads and writes keep the syntax of a record: `List[i].Value = x`. An element is
// a proxy (a view of the list, not a copy); a whole sample as a value is a
// TValueRecord. A sample kept under a name is bound as a TSampleList::reference (or
// const_reference), which says that it is a view; one bound with `auto` (also the
// loop variable of `for (auto s : List)`) does not compile where it is read or
// written, with a message that names TSampleList::reference. No handle of a sample
// is copied or moved (see samplelist::TSampleRef): the list's own samples are
// exchanged and reordered through its expressions and iterators, never through
// handles kept elsewhere.
#pragma once

#include "model/SharedColumn.h"
#include "model/WrittenNumber.h"

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

// One sample. Depth equals Length until a depth correction replaces it.
class TValueRecord
{
  public:
    TValueRecord() = default;
    TValueRecord(double ASrcvalue1, double ASrcvalue2, double ALength, double ADepth)
        : Length(ALength), Srcvalue1(ASrcvalue1), Srcvalue2(ASrcvalue2), Depth(ADepth)
    {
    }
    TValueRecord clone() const { return *this; }

    double Time = 0;
    double Length = 0;
    double Srcvalue1 = 0;
    double Srcvalue2 = 0;
    // The computed value, kept unfiltered.
    double RealValue = 0;
    // The working value after filters, shifts and centring: what is shown and written.
    double Value = 0;
    double Depth = 0;
};

class TSampleList;

namespace samplelist
{

enum class TField { Time, Length, Srcvalue1, Srcvalue2, RealValue, Value, Depth };

// How a handle of a sample was bound. `List[i]` and `*it` give a Temporary one: a view
// of the list that reads and writes as the expression itself (`List[i].Value = x`).
// Kept under a name it would be a view where a copy was meant (`auto before =
// List[i]` changes with the list), so no read or write through a name compiles. The
// name is one given with `auto`, or a reference parameter of a function the sample or
// field was handed to (std::min's, or those through which std::stable_sort passes a
// sample on). A Named one (TSampleList::reference) is bound by name, and says where
// it is bound that it is a view.
enum class TBinding { Temporary, Named };

// How a handle, or a field of one, is reached where it is used. The list gives its
// handles as const temporaries, so that its expression is a const rvalue; a name is an
// lvalue, and a name moved (`std::move(before)`) an rvalue that is not const. (A name
// declared const and cast back to an rvalue looks like the expression: no type tells
// them apart.)
enum class TUse { Expression, Name, MovedName };

// The messages of a sample, and of a field of one, of `List[i]` or `*it` read or
// written through a name (see TBinding).
#define TARVANE_SAMPLE_KEPT_UNDER_A_NAME                                                                     \
    "a sample of List[i] or *it read or written through a name (or the name moved) is a view of the list, "  \
    "not a copy: kept with auto, or by a reference parameter (std::stable_sort passes samples on by "        \
    "reference), it changes with the list; bind it as TSampleList::reference (or const_reference) to read "  \
    "and write the list, or as TValueRecord to keep a copy (copy the samples into TValueRecords to sort "    \
    "them)"
#define TARVANE_FIELD_KEPT_UNDER_A_NAME                                                                      \
    "a field of List[i] or *it read or written through a name (or the name moved) is a view of the list, "   \
    "not a number: passed to a reference parameter (std::min's, std::max's), pass its number, "              \
    "double(List[i].Value); of a sample kept with auto, bind it as TSampleList::reference (or "              \
    "const_reference) to read and write the list, or as TValueRecord to keep a copy"
// The message of a sample of the list copied or moved: the one rule of its handles.
#define TARVANE_SAMPLE_NOT_COPIED                                                                            \
    "a sample of the list (List[i], *it, a TSampleList::reference) names a place in the list: it is "        \
    "neither copied nor moved, is swapped only as the list's own expression (swap(List[i], List[j])), and "  \
    "is assigned only from a value; kept by a name, a container (std::vector, std::array, std::pair, a "     \
    "struct) or an algorithm (std::reverse, std::shuffle, std::partition, std::iter_swap, "                  \
    "std::ranges::swap), a copy would change with the list, and would write one sample's values into "       \
    "another's place, as a container of them does when it erases or reorders: keep the samples' indices; "   \
    "to read and write a sample through a name, bind it as TSampleList::reference; to keep its values, "     \
    "copy them (sample.clone(), a TValueRecord)"
// The message of a TSampleList::reference assigned from, or swapped with, another
// sample of an expression.
#define TARVANE_REFERENCE_ASSIGNED_A_REFERENCE                                                               \
    "a TSampleList::reference is assigned only from a value: assigned from, or swapped with, another "       \
    "sample, it writes that sample's values into its own place in the list, as assigning or reordering a "   \
    "container of references would: to write the list, assign a value (sample = other.clone()); to keep "    \
    "or reorder samples, keep their indices or TValueRecords"

// True when both hold the same bits (0 and -0 differ, a NaN equals itself).
inline bool SameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

template <class List, TBinding B> class TSampleRef;

// One field of one sample; List is TSampleList or const TSampleList. Made only as a
// member of a sample's handle, never copied, so that `auto x = List[i].Value` cannot
// keep a reference where a number was meant. Of a Temporary sample it reads and writes
// as the expression only (see TUse); of a Named one, however it is reached.
template <class List, TField F, TBinding B> class TFieldRef
{
    static constexpr bool Named = B == TBinding::Named;
    friend class TSampleRef<List, B>;

  public:
    TFieldRef(const TFieldRef &) = delete;

    operator double() const && { return read(); }
    operator double() const & { return Expect<TUse::Name>(), read(); }
    operator double() && { return Expect<TUse::MovedName>(), read(); }
    // `cond ? field : 0` would convert the field to an integer (the 0 decides the
    // type of a conditional with a class): it does not compile; write 0.0.
    template <std::integral T> operator T() const = delete;

    const TFieldRef &operator=(double value) const && { return write(value); }
    const TFieldRef &operator=(double value) const & { return Expect<TUse::Name>(), write(value); }
    const TFieldRef &operator=(double value) && { return Expect<TUse::MovedName>(), write(value); }
    // The same field of another sample, read as it was reached (List[i].Value =
    // List[j].Value).
    const TFieldRef &operator=(const TFieldRef &other) const &
    {
        return Expect<TUse::Name>(), write(double(other));
    }
    template <class Other>
    requires std::same_as<std::remove_cvref_t<Other>, TFieldRef>
    const TFieldRef &operator=(Other &&other) const && { return write(double(std::forward<Other>(other))); }
    template <class Other>
    requires std::same_as<std::remove_cvref_t<Other>, TFieldRef>
    const TFieldRef &operator=(Other &&other) &&
    {
        return Expect<TUse::MovedName>(), write(double(std::forward<Other>(other)));
    }
    const TFieldRef &operator+=(double value) const && { return write(read() + value); }
    const TFieldRef &operator+=(double value) const & { return Expect<TUse::Name>(), write(read() + value); }
    const TFieldRef &operator+=(double value) && { return Expect<TUse::MovedName>(), write(read() + value); }
    const TFieldRef &operator-=(double value) const && { return write(read() - value); }
    const TFieldRef &operator-=(double value) const & { return Expect<TUse::Name>(), write(read() - value); }
    const TFieldRef &operator-=(double value) && { return Expect<TUse::MovedName>(), write(read() - value); }
    const TFieldRef &operator*=(double value) const && { return write(read() * value); }
    const TFieldRef &operator*=(double value) const & { return Expect<TUse::Name>(), write(read() * value); }
    const TFieldRef &operator*=(double value) && { return Expect<TUse::MovedName>(), write(read() * value); }
    const TFieldRef &operator/=(double value) const && { return write(read() / value); }
    const TFieldRef &operator/=(double value) const & { return Expect<TUse::Name>(), write(read() / value); }
    const TFieldRef &operator/=(double value) && { return Expect<TUse::MovedName>(), write(read() / value); }

  private:
    TFieldRef(List *AList, std::size_t AIndex) : list(AList), index(AIndex) {}
    template <TUse U> static constexpr void Expect()
    {
        static_assert(Named || U == TUse::Expression, TARVANE_FIELD_KEPT_UNDER_A_NAME);
    }
    double read() const { return list->template get<F>(index); }
    const TFieldRef &write(double value) const
    {
        list->template set<F>(index, value);
        return *this;
    }

    List *list;
    std::size_t index;
};

// Arithmetic and comparisons with a field read it as a double. They are spelled out
// because the deleted integer conversion above is a candidate for every built-in
// operator on integers, which leaves `field < 0.5` ambiguous between the built-in
// operators on double and on int (so clang says; g++ happens to pick double). An
// exact match here is better than any built-in operator reached by a conversion.
template <class T> struct IsFieldRef : std::false_type {
};
template <class List, TField F, TBinding B> struct IsFieldRef<TFieldRef<List, F, B>> : std::true_type {
};
template <class T>
concept FieldRef = IsFieldRef<std::remove_cvref_t<T>>::value;
template <class T>
concept FieldOperand = FieldRef<T> || std::is_arithmetic_v<std::remove_cvref_t<T>>;
template <class A, class B>
concept FieldOperands = FieldOperand<A> && FieldOperand<B> &&(FieldRef<A> || FieldRef<B>);

// A field as its double, read as it was handed to the operator (see TBinding); a
// number as it is, so that mixed operations convert as the built-in operators on
// double do.
template <class T> auto OperandValue(T &&x)
{
    if constexpr (FieldRef<T>)
        return double(std::forward<T>(x));
    else
        return x;
}

template <class A, class B>
requires FieldOperands<A, B>
auto operator+(A &&a, B &&b)
{
    return OperandValue(std::forward<A>(a)) + OperandValue(std::forward<B>(b));
}
template <class A, class B>
requires FieldOperands<A, B>
auto operator-(A &&a, B &&b)
{
    return OperandValue(std::forward<A>(a)) - OperandValue(std::forward<B>(b));
}
template <class A, class B>
requires FieldOperands<A, B>
auto operator*(A &&a, B &&b)
{
    return OperandValue(std::forward<A>(a)) * OperandValue(std::forward<B>(b));
}
template <class A, class B>
requires FieldOperands<A, B>
auto operator/(A &&a, B &&b)
{
    return OperandValue(std::forward<A>(a)) / OperandValue(std::forward<B>(b));
}
template <class A, class B>
requires FieldOperands<A, B>
bool operator==(A &&a, B &&b)
{
    return OperandValue(std::forward<A>(a)) == OperandValue(std::forward<B>(b));
}
template <class A, class B>
requires FieldOperands<A, B>
bool operator!=(A &&a, B &&b)
{
    return OperandValue(std::forward<A>(a)) != OperandValue(std::forward<B>(b));
}
template <class A, class B>
requires FieldOperands<A, B>
bool operator<(A &&a, B &&b)
{
    return OperandValue(std::forward<A>(a)) < OperandValue(std::forward<B>(b));
}
template <class A, class B>
requires FieldOperands<A, B>
bool operator>(A &&a, B &&b)
{
    return OperandValue(std::forward<A>(a)) > OperandValue(std::forward<B>(b));
}
template <class A, class B>
requires FieldOperands<A, B>
bool operator<=(A &&a, B &&b)
{
    return OperandValue(std::forward<A>(a)) <= OperandValue(std::forward<B>(b));
}
template <class A, class B>
requires FieldOperands<A, B>
bool operator>=(A &&a, B &&b)
{
    return OperandValue(std::forward<A>(a)) >= OperandValue(std::forward<B>(b));
}
template <class A>
requires FieldRef<A>
double operator-(A &&a)
{
    return -double(std::forward<A>(a));
}
template <class A>
requires FieldRef<A>
double operator+(A &&a)
{
    return double(std::forward<A>(a));
}
// A number plus, minus, times or by a field, in place.
template <class T, class B>
requires std::is_arithmetic_v<T> && FieldRef<B> T &operator+=(T &a, B &&b)
{
    return a += double(std::forward<B>(b));
}
template <class T, class B>
requires std::is_arithmetic_v<T> && FieldRef<B> T &operator-=(T &a, B &&b)
{
    return a -= double(std::forward<B>(b));
}
template <class T, class B>
requires std::is_arithmetic_v<T> && FieldRef<B> T &operator*=(T &a, B &&b)
{
    return a *= double(std::forward<B>(b));
}
template <class T, class B>
requires std::is_arithmetic_v<T> && FieldRef<B> T &operator/=(T &a, B &&b)
{
    return a /= double(std::forward<B>(b));
}

// One sample of a list: its fields by name, and the whole sample as a value. The one
// rule of its handles is in its constructors: a handle is made by the list alone
// (`List[i]`, `*it`, and a TSampleList::reference bound to one of them), and is never
// copied or moved. Every function that takes another handle takes it by value, so
// that only the list's expression gets there: C++ passes that without a copy, or, as
// the algorithms hand it on (`*a = std::move(*b)`, std::ranges::swap), as a const
// rvalue, the one other way in; a handle held by a name, a container or an algorithm
// would be copied or moved, and stops the compiler (TARVANE_SAMPLE_NOT_COPIED). So
// `List[i] = List[j]`, `swap(List[i], List[j])` and std::sort over the list exchange
// samples, and a container of handles, reordered or assigned, never does. A
// Temporary one reads and writes only as the expression itself (see TUse).
template <class List, TBinding B> class TSampleRef
{
    static constexpr bool Named = B == TBinding::Named;
    template <class, TBinding> friend class TSampleRef;
    template <class> friend class TSampleIterator;
    friend class ::TSampleList;

    TSampleRef(List *AList, std::size_t AIndex)
        : Time(AList, AIndex), Length(AList, AIndex), Srcvalue1(AList, AIndex), Srcvalue2(AList, AIndex),
          RealValue(AList, AIndex), Value(AList, AIndex), Depth(AList, AIndex), list(AList), index(AIndex)
    {
    }

  public:
    TSampleRef(const TSampleRef &other) : TSampleRef(other.list, other.index) { ExpectNotCopied(); }
    TSampleRef(TSampleRef &&other) requires(!Named) : TSampleRef(other.list, other.index)
    {
        ExpectNotCopied();
    }
    // Not even declared movable, so that std::swap, which would move one sample into a
    // handle of the same place and lose it, is no candidate.
    TSampleRef(TSampleRef &&) requires Named = delete;
    // The list's expression handed on (see above).
    TSampleRef(const TSampleRef &&other) : TSampleRef(other.list, other.index)
    {
        if constexpr (Named)
            ExpectNotCopied();
    }
    // A sample of the list bound by name: `TSampleList::reference s = List[i]`, also
    // `TSampleList::const_reference s = List[i]` of a list that is not const.
    template <class OtherList, TBinding Other>
    requires(!std::is_same_v<TSampleRef, TSampleRef<OtherList, Other>> &&
             std::is_convertible_v<OtherList *, List *>) TSampleRef(TSampleRef<OtherList, Other> other)
        : TSampleRef(other.list, other.index)
    {
    }

    operator TValueRecord() const && { return record(); }
    operator TValueRecord() const & { return Expect<TUse::Name>(), record(); }
    operator TValueRecord() && { return Expect<TUse::MovedName>(), record(); }
    TValueRecord clone() const && { return record(); }
    TValueRecord clone() const & { return Expect<TUse::Name>(), record(); }
    TValueRecord clone() && { return Expect<TUse::MovedName>(), record(); }

    // Assigns the values (not the place): the sample becomes equal to the other. A
    // sample bound by name is assigned a value only (see ExpectValueAssigned); one of
    // an expression also another sample of an expression (`List[i] = List[j]`).
    const TSampleRef &operator=(const TValueRecord &other) const && { return assign(other); }
    const TSampleRef &operator=(const TValueRecord &other) const &
    {
        return Expect<TUse::Name>(), assign(other);
    }
    const TSampleRef &operator=(const TValueRecord &other) &&
    {
        return Expect<TUse::MovedName>(), assign(other);
    }
    const TSampleRef &operator=(TSampleRef other) const && { return assignSample(other); }
    const TSampleRef &operator=(TSampleRef other) const &
    {
        return Expect<TUse::Name>(), assignSample(other);
    }
    const TSampleRef &operator=(TSampleRef other) &&
    {
        return Expect<TUse::MovedName>(), assignSample(other);
    }
    template <class Other, TBinding OtherB>
    requires(!std::is_same_v<TSampleRef, TSampleRef<Other, OtherB>>) const TSampleRef &
    operator=(TSampleRef<Other, OtherB> other) const &&
    {
        return assignSample(other);
    }
    template <class Other, TBinding OtherB>
    requires(!std::is_same_v<TSampleRef, TSampleRef<Other, OtherB>>) const TSampleRef &
    operator=(TSampleRef<Other, OtherB> other) const &
    {
        return Expect<TUse::Name>(), assignSample(other);
    }
    template <class Other, TBinding OtherB>
    requires(!std::is_same_v<TSampleRef, TSampleRef<Other, OtherB>>) const TSampleRef &
    operator=(TSampleRef<Other, OtherB> other) &&
    {
        return Expect<TUse::MovedName>(), assignSample(other);
    }

    // Value and RealValue together: what a computation stores, what a shift moves.
    void SetComputed(double value) const && { list->setValues(index, value, value); }
    void SetComputed(double value) const & { Expect<TUse::Name>(), list->setValues(index, value, value); }
    void SetComputed(double value) && { Expect<TUse::MovedName>(), list->setValues(index, value, value); }
    void SetValues(double value, double realValue) const && { list->setValues(index, value, realValue); }
    void SetValues(double value, double realValue) const &
    {
        Expect<TUse::Name>(), list->setValues(index, value, realValue);
    }
    void SetValues(double value, double realValue) &&
    {
        Expect<TUse::MovedName>(), list->setValues(index, value, realValue);
    }

    // Exchanges the values of the two samples (each keeps its place): what
    // `using std::swap; swap(a, b)`, std::ranges::swap and the algorithms call on the
    // list's own iterators. Taken by value, as every handle is: two samples kept under
    // names are not swapped, nor two bound by name (see ExpectValueAssigned).
    friend void swap(TSampleRef a, TSampleRef b)
    {
        ExpectValueAssigned();
        const TValueRecord held = a.record();
        a.assign(b.record());
        b.assign(held);
    }

    TFieldRef<List, TField::Time, B> Time;
    TFieldRef<List, TField::Length, B> Length;
    TFieldRef<List, TField::Srcvalue1, B> Srcvalue1;
    TFieldRef<List, TField::Srcvalue2, B> Srcvalue2;
    TFieldRef<List, TField::RealValue, B> RealValue;
    TFieldRef<List, TField::Value, B> Value;
    TFieldRef<List, TField::Depth, B> Depth;

  private:
    static constexpr void ExpectNotCopied() { static_assert(B != B, TARVANE_SAMPLE_NOT_COPIED); }
    template <TUse U> static constexpr void Expect()
    {
        static_assert(Named || U == TUse::Expression, TARVANE_SAMPLE_KEPT_UNDER_A_NAME);
    }
    // A sample bound by name is assigned from a value, or by a call that says it
    // writes (SetComputed, SetValues), never from another sample: a container of them
    // would assign its elements one from another when it is assigned, and swap them
    // as std::reverse or std::shuffle reorders it, which would write the samples'
    // values into the other places in the list (a list's 5 6 7 8 made 7 8 7 8) where
    // the references were meant to be bound again.
    static constexpr void ExpectValueAssigned()
    {
        static_assert(!Named, TARVANE_REFERENCE_ASSIGNED_A_REFERENCE);
    }
    TValueRecord record() const { return list->record(index); }
    // The values of the other sample, handed over by value (the list's expression).
    template <class Other, TBinding OtherB>
    const TSampleRef &assignSample(const TSampleRef<Other, OtherB> &other) const
    {
        ExpectValueAssigned();
        return assign(other.record());
    }
    const TSampleRef &assign(const TValueRecord &other) const
    {
        list->setRecord(index, other);
        return *this;
    }

    List *list;
    std::size_t index;
};

template <class List> class TSampleIterator
{
  public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = TValueRecord;
    using difference_type = std::ptrdiff_t;
    // Const, as the list gives its samples (see TUse).
    using reference = const TSampleRef<List, TBinding::Temporary>;
    // `it->Value = x` writes the sample the iterator is at.
    struct pointer {
        TSampleRef<List, TBinding::Named> ref;
        TSampleRef<List, TBinding::Named> *operator->() { return &ref; }
    };

    TSampleIterator() = default;
    TSampleIterator(List *AList, std::size_t AIndex) : list(AList), index(AIndex) {}
    operator TSampleIterator<const List>() const { return {list, index}; }

    reference operator*() const { return {list, index}; }
    pointer operator->() const { return {{list, index}}; }
    reference operator[](difference_type n) const { return {list, std::size_t(difference_type(index) + n)}; }
    TSampleIterator &operator++()
    {
        ++index;
        return *this;
    }
    TSampleIterator operator++(int)
    {
        TSampleIterator old = *this;
        ++index;
        return old;
    }
    TSampleIterator &operator--()
    {
        --index;
        return *this;
    }
    TSampleIterator operator--(int)
    {
        TSampleIterator old = *this;
        --index;
        return old;
    }
    TSampleIterator &operator+=(difference_type n)
    {
        index = std::size_t(difference_type(index) + n);
        return *this;
    }
    TSampleIterator &operator-=(difference_type n) { return *this += -n; }
    friend TSampleIterator operator+(TSampleIterator it, difference_type n) { return it += n; }
    friend TSampleIterator operator+(difference_type n, TSampleIterator it) { return it += n; }
    friend TSampleIterator operator-(TSampleIterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(const TSampleIterator &a, const TSampleIterator &b)
    {
        return difference_type(a.index) - difference_type(b.index);
    }
    friend bool operator==(const TSampleIterator &a, const TSampleIterator &b) { return a.index == b.index; }
    friend auto operator<=>(const TSampleIterator &a, const TSampleIterator &b)
    {
        return a.index <=> b.index;
    }

    std::size_t position() const { return index; }

  private:
    List *list = nullptr;
    std::size_t index = 0;
};

// Stops the program, saying which rule of the handed-out columns was broken.
[[noreturn]] void StopOnColumnWriterRule(const char *what);

// A whole column of a list handed out for writing (ComputedValues, Sources1, ...),
// written by index like the numbers it stands for. While it lives the list is being
// written: it is not copied, moved, resized, destroyed, asked its content version,
// nor are its columns shared, by it or by another list (a copy or a share would hold
// the numbers this writer goes on writing); every build stops on each. When it ends
// the list has a new version. A writer that fills the column (what the column held
// is not kept) writes every sample: debug builds check it when the writer ends. Its
// numbers' addresses are had from a writer kept under a name that is not const
// alone (`auto values = a.ComputedValues()`): `data()` of the writer of an expression
// (`a.Sources1().data()`) or of a const one (a writer passed on as
// `const TColumnWriter &`) does not compile, and their numbers have none
// (`a.Sources1()[i]` reads and writes in its expression, see TWrittenNumber), since
// either could outlive the writer.
#define TARVANE_WRITER_POINTER_KEPT                                                                          \
    "the numbers of a column writer are reached through the writer kept under a name that is not const "     \
    "(auto values = List.ComputedValues(); values.data()): a pointer taken from a writer of an expression, " \
    "or from a const one (passed on as const TColumnWriter &), outlives the writer"
class [[nodiscard]] TColumnWriter
{
  public:
    TColumnWriter(const TColumnWriter &) = delete;
    TColumnWriter &operator=(const TColumnWriter &) = delete;
    ~TColumnWriter();

    double &operator[](std::size_t i) & { return numbers[i]; }
    TWrittenNumber<double> operator[](std::size_t i) const & { return TWrittenNumber<double>(numbers[i]); }
    TWrittenNumber<double> operator[](std::size_t i) const && { return TWrittenNumber<double>(numbers[i]); }
    double *data() & { return numbers; }
    template <class T = double> T *data() const &
    {
        static_assert(sizeof(T) == 0, TARVANE_WRITER_POINTER_KEPT);
        return numbers;
    }
    template <class T = double> T *data() const &&
    {
        static_assert(sizeof(T) == 0, TARVANE_WRITER_POINTER_KEPT);
        return numbers;
    }
    std::size_t size() const { return count; }

  private:
    friend class ::TSampleList;
    enum class TFill { Kept, Whole };
    TColumnWriter(TSampleList &AList, double *ANumbers, std::size_t ACount, TFill AFill)
        : list(AList), numbers(ANumbers), count(ACount), fill(AFill)
    {
    }

    TSampleList &list;
    double *numbers;
    std::size_t count;
    TFill fill;
};

} // namespace samplelist

// A sample bound by name held in std::optional would be written, not bound again,
// when the optional is assigned (`held = List[j]` writes sample j's values into the
// sample held): no such optional compiles.
namespace std
{
template <class List> class optional<samplelist::TSampleRef<List, samplelist::TBinding::Named>>
{
    static_assert(sizeof(List) == 0, "a TSampleList::reference held in std::optional is written, not bound "
                                     "again, when the optional is assigned (held = List[j] writes sample j's "
                                     "values into the sample held): hold the sample's index, or a "
                                     "TValueRecord to keep a copy");
};
} // namespace std

class TSampleList
{
  public:
    // Where a sample lies: its length along the rod and its depth.
    struct TPosition {
        double Length;
        double Depth;
    };
    using TPositions = std::vector<TPosition>;

    using value_type = TValueRecord;
    using size_type = std::size_t;
    // A sample bound by name, for writing: `TSampleList::reference s = List[i]`.
    using reference = samplelist::TSampleRef<TSampleList, samplelist::TBinding::Named>;
    using const_reference = samplelist::TSampleRef<const TSampleList, samplelist::TBinding::Named>;
    // What `List[i]` and `*it` give, const (see samplelist::TUse): writes as the
    // expression itself only.
    using element = samplelist::TSampleRef<TSampleList, samplelist::TBinding::Temporary>;
    using const_element = samplelist::TSampleRef<const TSampleList, samplelist::TBinding::Temporary>;
    using iterator = samplelist::TSampleIterator<TSampleList>;
    using const_iterator = samplelist::TSampleIterator<const TSampleList>;

    TSampleList() = default;
    TSampleList(const TSampleList &) = default;
    TSampleList &operator=(const TSampleList &) = default;
    TSampleList(TSampleList &&other) noexcept { swap(other); }
    TSampleList &operator=(TSampleList &&other) noexcept
    {
        TSampleList moved(std::move(other));
        swap(moved);
        return *this;
    }
    void swap(TSampleList &other) noexcept;

    std::size_t size() const { return values.size(); }
    bool empty() const { return values.empty(); }
    void reserve(std::size_t count);
    void clear();
    void resize(std::size_t count);
    void push_back(const TValueRecord &sample)
    {
        reshaped();
        forgetPlacesAtLength();
        const std::size_t count = size();
        if (positions.use_count() > 1) [[unlikely]]
            ownPositions();
        positions->push_back({sample.Length, sample.Depth});
        // Before the first sample an empty column is no sign of RealValue equal to Value.
        const bool ownRealValue =
            !realValues.empty() || !samplelist::SameBits(sample.RealValue, sample.Value);
        if (realValues.empty() && ownRealValue) [[unlikely]]
            materializeRealValues();
        if (ownRealValue)
            realValues.own().push_back(sample.RealValue);
        values.own().push_back(sample.Value);
        if (!times.empty() || !samplelist::SameBits(sample.Time, 0.0))
            appendOptional(times, count, sample.Time);
        if (!sources1.empty() || !samplelist::SameBits(sample.Srcvalue1, 0.0))
            appendOptional(sources1, count, sample.Srcvalue1);
        if (!sources2.empty() || !samplelist::SameBits(sample.Srcvalue2, 0.0))
            appendOptional(sources2, count, sample.Srcvalue2);
    }
    const element emplace_back(double ASrcvalue1, double ASrcvalue2, double ALength, double ADepth)
    {
        push_back(TValueRecord(ASrcvalue1, ASrcvalue2, ALength, ADepth));
        return back();
    }
    iterator insert(const_iterator at, const TValueRecord &sample)
    {
        insertAt(at.position(), sample);
        return {this, at.position()};
    }
    iterator erase(const_iterator at) { return erase(at, at + 1); }
    iterator erase(const_iterator first, const_iterator last);
    // Appends samples with the readings ASrcvalue1 and ASrcvalue2 (Time, RealValue
    // and Value 0) at the positions of the reference's samples from this list's
    // count up to ALimit.
    void AppendAtPositionsOf(const TSampleList &AReference, std::size_t ALimit, double ASrcvalue1,
                             double ASrcvalue2);
    // Appends the first `count` readings of one column of a data block: a sample
    // holding readings[k] as Srcvalue1 (Time, Srcvalue2, RealValue and Value 0) at the
    // position of row rowsOf[k] (rising) of the block's rows; with rowsOf empty, of row
    // k (the column has a reading on every row). An empty list that takes every row
    // shares the rows instead of copying them. An empty list that skips rows keeps each
    // sample's place among the rows at its length (PlacesAtLength) where one is not the
    // first.
    void AppendReadings(const std::shared_ptr<TPositions> &rows, const std::vector<std::uint32_t> &rowsOf,
                        const std::vector<double> &readings, std::size_t count);
    // Removes the samples whose flag is set (one flag per sample), keeping the order
    // of the others.
    void RemoveFlagged(const std::vector<bool> &flags);

    const element operator[](std::size_t i) { return {this, i}; }
    const const_element operator[](std::size_t i) const { return {this, i}; }
    const element at(std::size_t i)
    {
        checkIndex(i);
        return {this, i};
    }
    const const_element at(std::size_t i) const
    {
        checkIndex(i);
        return {this, i};
    }
    const element front() { return {this, 0}; }
    const const_element front() const { return {this, 0}; }
    const element back() { return {this, size() - 1}; }
    const const_element back() const { return {this, size() - 1}; }
    iterator begin() { return {this, 0}; }
    iterator end() { return {this, size()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // --- whole columns, for the passes that go through every sample ---------------
    // Value of every sample.
    const double *Values() const { return values.data(); }
    // Value of every sample for writing the computed value of each: RealValue follows
    // Value in every sample from now on. The caller writes every sample's value (what
    // the column held is not kept).
    samplelist::TColumnWriter ComputedValues()
    {
        realValues.release();
        return handOut(values.fresh(size()), TFill::Whole);
    }
    // Srcvalue1 respectively Srcvalue2 of every sample for writing (0 where unset).
    samplelist::TColumnWriter Sources1() { return handOut(ownedSources(sources1), TFill::Kept); }
    samplelist::TColumnWriter Sources2() { return handOut(ownedSources(sources2), TFill::Kept); }
    // The same for a caller that writes every sample's: what the column held is not
    // kept.
    samplelist::TColumnWriter FillSources1() { return handOut(sources1.fresh(size()), TFill::Whole); }
    samplelist::TColumnWriter FillSources2() { return handOut(sources2.fresh(size()), TFill::Whole); }
    // Srcvalue1 respectively Srcvalue2 of every sample becomes the Value of the input's
    // sample of the same index; the input holds at least as many samples. The column
    // is the input's (shared) when the input holds as many.
    void Sources1FromValuesOf(const TSampleList &input) { sourcesFromValuesOf(sources1, input); }
    void Sources2FromValuesOf(const TSampleList &input) { sourcesFromValuesOf(sources2, input); }
    // Each column of this list that holds what a column met before holds (the same
    // count, bit for bit) shares that column from now on; the others are remembered.
    // What the list holds, and so its content version, stays the same.
    void ShareEqualColumns(TEqualColumns &met);
    // The column of a field other than Length and Depth, for seeing what it shares
    // (empty where RealValue equals Value, or the field is 0, in every sample).
    const TSharedColumn &Column(samplelist::TField field) const;
    // Sets every sample's Depth to depthOf(its Length), in order.
    template <class DepthOf> void SetDepthsByLength(DepthOf depthOf)
    {
        changed();
        ownPositions();
        for (TPosition &at : *positions)
            at.Depth = depthOf(at.Length);
    }
    // Takes the source's positions as its own: the caller knows that they are what
    // this list's would be (the same count of samples at the same places).
    void TakePositionsOf(const TSampleList &source)
    {
        changed();
        positions = source.positions;
        placesAtLength = source.placesAtLength;
    }

    // Where a rod stands, a file holds several scans at one length, and a column with
    // a void in one of them holds fewer samples there than the scans: for each sample,
    // how many scans of its file before it stood at its length (in one run of lengths
    // equal within SameLengthTolerance), so that it is paired with its own scan. Null
    // where the list keeps none: each sample then takes its place among the list's own
    // samples at its length (the first 0, the next 1). Kept while the samples keep
    // their order and lengths; a sample added, removed or moved lets it go.
    const std::vector<std::uint32_t> *PlacesAtLength() const { return placesAtLength.get(); }

    // True when both lists hold one column of positions (shared): the same lengths
    // and depths, without comparing them.
    bool SamePositionsAs(const TSampleList &other) const { return positions == other.positions; }
    // The column of positions the list holds, as a key: lists with the same key share
    // their positions now (while the list does not change).
    const void *PositionsKey() const { return positions.get(); }

    // Shares the positions of the other list when they are equal bit for bit; True
    // when they are shared now.
    bool SharePositionsWith(const TSampleList &other);

    // What the list holds, as a number: two lists (this one at two moments, or a list
    // and its copy) with the same version hold the same samples. Any change of a
    // sample, or a sample added or removed, gives the list a new version; a column
    // handed out for writing gives it one when the writer ends. Never 0.
    std::uint64_t ContentVersion() const
    {
        expectNoColumnWriter("asked its content version");
        if (version == 0)
            version = NewContentVersion();
        return version;
    }

    // --- the proxies' access -------------------------------------------------------
    template <samplelist::TField F> double get(std::size_t i) const
    {
        using samplelist::TField;
        if constexpr (F == TField::Length)
            return (*positions)[i].Length;
        else if constexpr (F == TField::Depth)
            return (*positions)[i].Depth;
        else if constexpr (F == TField::Value)
            return values[i];
        else if constexpr (F == TField::RealValue)
            return realValues.empty() ? values[i] : realValues[i];
        else
            return optional<F>().empty() ? 0.0 : optional<F>()[i];
    }
    template <samplelist::TField F> void set(std::size_t i, double value)
    {
        using samplelist::SameBits;
        using samplelist::TField;
        if constexpr (F == TField::Length || F == TField::Depth) {
            changed();
            TPosition &at = (*positions)[i];
            double &slot = F == TField::Length ? at.Length : at.Depth;
            if (F == TField::Length && !SameBits(slot, value))
                forgetPlacesAtLength();
            if (positions.use_count() > 1) {
                if (SameBits(slot, value))
                    return;
                ownPositions();
                (F == TField::Length ? (*positions)[i].Length : (*positions)[i].Depth) = value;
                return;
            }
            slot = value;
        } else if constexpr (F == TField::Value) {
            changed();
            if (realValues.empty() && !SameBits(values[i], value))
                materializeRealValues();
            values.own()[i] = value;
        } else if constexpr (F == TField::RealValue) {
            changed();
            if (realValues.empty()) {
                if (SameBits(values[i], value))
                    return;
                materializeRealValues();
            }
            realValues.own()[i] = value;
        } else {
            changed();
            TSharedColumn &column = optional<F>();
            if (column.empty()) [[unlikely]] {
                if (SameBits(value, 0.0))
                    return;
                materializeOptional(column);
            }
            column.own()[i] = value;
        }
    }
    void setValues(std::size_t i, double value, double realValue)
    {
        changed();
        if (realValues.empty() && !samplelist::SameBits(value, realValue))
            materializeRealValues();
        values.own()[i] = value;
        if (!realValues.empty())
            realValues.own()[i] = realValue;
    }
    TValueRecord record(std::size_t i) const;
    void setRecord(std::size_t i, const TValueRecord &sample);

  private:
    template <samplelist::TField F> const TSharedColumn &optional() const
    {
        using samplelist::TField;
        if constexpr (F == TField::Time)
            return times;
        else if constexpr (F == TField::Srcvalue1)
            return sources1;
        else
            return sources2;
    }
    template <samplelist::TField F> TSharedColumn &optional()
    {
        return const_cast<TSharedColumn &>(std::as_const(*this).optional<F>());
    }

    void appendOptional(TSharedColumn &column, std::size_t count, double value)
    {
        if (column.empty()) [[unlikely]] {
            if (samplelist::SameBits(value, 0.0))
                return;
            materializeOptional(column, count);
        }
        column.own().push_back(value);
    }
    // The rare steps of the writes and appends above, kept out of their way.
    // Gives an optional field a column of `count` zeros (all samples by default).
    void materializeOptional(TSharedColumn &column, std::size_t count);
    void materializeOptional(TSharedColumn &column) { materializeOptional(column, size()); }
    // Gives RealValue a column of its own, equal to Value so far.
    void materializeRealValues();
    std::vector<double> &ownedSources(TSharedColumn &column)
    {
        if (column.empty())
            materializeOptional(column);
        return column.own();
    }
    using TFill = samplelist::TColumnWriter::TFill;
    samplelist::TColumnWriter handOut(std::vector<double> &column, TFill fill);
    friend class samplelist::TColumnWriter;
    void columnWriterEnded(const samplelist::TColumnWriter &writer);
    // Stops when a column handed out for writing is still being written.
    void expectNoColumnWriter(const char *what) const { liveWriters.expectNone(what); }
    // A change of the samples' count or of the columns themselves.
    void reshaped()
    {
        expectNoColumnWriter("changed in size or columns");
        changed();
    }
    void sourcesFromValuesOf(TSharedColumn &column, const TSampleList &input);
    // Throws std::out_of_range past the last sample.
    void checkIndex(std::size_t i) const;
    // Makes the position column this list's own before it changes.
    void ownPositions();
    void insertAt(std::size_t at, const TValueRecord &sample);
    // The samples are about to change: the next ContentVersion is a new one.
    void changed() { version = 0; }
    // The samples' order or lengths change.
    void forgetPlacesAtLength()
    {
        if (placesAtLength) [[unlikely]]
            placesAtLength.reset();
    }
    static std::uint64_t NewContentVersion();

    // How many columns handed out for writing are being written. A list is copied
    // only while none is (the copy starts with none); first, so that the check comes
    // before anything is copied.
    struct TLiveWriters {
        TLiveWriters() = default;
        TLiveWriters(const TLiveWriters &other) { other.expectNone("copied"); }
        TLiveWriters &operator=(const TLiveWriters &other)
        {
            other.expectNone("copied");
            expectNone("assigned to");
            return *this;
        }
        // A list ends after its writers: their end writes into it.
        ~TLiveWriters() { expectNone("destroyed"); }
        void expectNone(const char *what) const
        {
            if (count != 0) [[unlikely]]
                samplelist::StopOnColumnWriterRule(what);
        }
        int count = 0;
    };
    TLiveWriters liveWriters;
    std::shared_ptr<TPositions> positions = std::make_shared<TPositions>();
    // Value, RealValue, Time, Srcvalue1 and Srcvalue2 of every sample, each shared
    // until written.
    TSharedColumn values;
    // Empty: RealValue equals Value in every sample.
    TSharedColumn realValues;
    // Empty: the field is 0 in every sample.
    TSharedColumn times;
    TSharedColumn sources1;
    TSharedColumn sources2;
    // See PlacesAtLength; shared with copies, never written once made.
    std::shared_ptr<const std::vector<std::uint32_t>> placesAtLength;
    // 0: not asked for since the last change. Copied with the samples.
    mutable std::uint64_t version = 0;
};
