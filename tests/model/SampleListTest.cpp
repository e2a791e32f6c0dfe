// The sample list stores its samples field by field, with columns that exist only
// when needed and positions shared between lists. Whatever it does inside, it must
// behave as a plain list of seven-field records: every operation is replayed on a
// std::vector<TValueRecord> and the two must hold the same bits afterwards.
#include "model/SampleList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace
{

using TPlain = std::vector<TValueRecord>;

// Every number of a column handed out for writing becomes `value`, through a writer
// passed on as const (whose numbers have no address).
void FillColumn(const samplelist::TColumnWriter &writer, double value)
{
    for (std::size_t i = 0; i < writer.size(); ++i)
        writer[i] = value;
}

std::uint64_t Bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

// Both hold the same samples, field for field and bit for bit.
void ExpectSame(const TPlain &plain, const TSampleList &list, const std::string &step)
{
    ASSERT_EQ(plain.size(), list.size()) << step;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const TValueRecord &p = plain[i];
        const TValueRecord s = list[i];
        const double fields[][2] = {{p.Time, s.Time},           {p.Length, s.Length},
                                    {p.Srcvalue1, s.Srcvalue1}, {p.Srcvalue2, s.Srcvalue2},
                                    {p.RealValue, s.RealValue}, {p.Value, s.Value},
                                    {p.Depth, s.Depth}};
        for (std::size_t f = 0; f < std::size(fields); ++f)
            ASSERT_EQ(Bits(fields[f][0]), Bits(fields[f][1])) << step << " sample " << i << " field " << f;
    }
}

// Values that test the "0 everywhere" and "RealValue equals Value" columns: plain
// numbers, 0, -0 (not the same bits as 0) and a NaN.
class TValues
{
  public:
    explicit TValues(unsigned seed) : random(seed) {}
    double next()
    {
        switch (pick(6)) {
        case 0:
            return 0.0;
        case 1:
            return -0.0;
        case 2:
            return std::numeric_limits<double>::quiet_NaN();
        default:
            return std::uniform_real_distribution<double>(-50, 50)(random);
        }
    }
    TValueRecord record()
    {
        TValueRecord r(next(), next(), next(), next());
        r.Time = pick(3) == 0 ? next() : 0.0;
        r.Value = next();
        r.RealValue = pick(2) == 0 ? r.Value : next();
        if (pick(3) == 0)
            r.Srcvalue1 = r.Srcvalue2 = 0;
        return r;
    }
    std::size_t pick(std::size_t count)
    {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    }

  private:
    std::mt19937 random;
};

void SetField(TSampleList::reference sample, TValueRecord &plain, std::size_t field, double value)
{
    switch (field) {
    case 0:
        sample.Time = value;
        plain.Time = value;
        break;
    case 1:
        sample.Length = value;
        plain.Length = value;
        break;
    case 2:
        sample.Srcvalue1 = value;
        plain.Srcvalue1 = value;
        break;
    case 3:
        sample.Srcvalue2 = value;
        plain.Srcvalue2 = value;
        break;
    case 4:
        sample.RealValue = value;
        plain.RealValue = value;
        break;
    case 5:
        sample.Value = value;
        plain.Value = value;
        break;
    default:
        sample.Depth = value;
        plain.Depth = value;
        break;
    }
}

TEST(SampleList, BehavesAsAListOfRecordsUnderEveryOperation)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        TValues values(seed);
        TPlain plain;
        TSampleList list;
        // A copy made along the way: changes to the list must not reach it.
        TPlain plainCopy;
        TSampleList copy;
        // The samples each content version stood for: a version seen again must stand
        // for the same samples.
        std::map<std::uint64_t, TPlain> versions;
        const auto expectVersionHolds = [&](const TSampleList &l, const TPlain &p, const std::string &step) {
            const std::uint64_t version = l.ContentVersion();
            EXPECT_NE(version, 0u) << step;
            EXPECT_EQ(l.ContentVersion(), version) << step;
            if (const auto seen = versions.find(version); seen != versions.end())
                ExpectSame(seen->second, l, step + " (an earlier holder of its version)");
            else
                versions.emplace(version, p);
        };
        for (int step = 0; step < 300; ++step) {
            const std::string name = "seed " + std::to_string(seed) + " step " + std::to_string(step);
            const std::size_t op = values.pick(12);
            const std::size_t n = plain.size();
            if (op <= 2 || n == 0) {
                const TValueRecord r = values.record();
                plain.push_back(r);
                list.push_back(r);
            } else if (op == 3) {
                const std::size_t at = values.pick(n + 1);
                const TValueRecord r = values.record();
                plain.insert(plain.begin() + std::ptrdiff_t(at), r);
                list.insert(list.begin() + std::ptrdiff_t(at), r);
            } else if (op == 4) {
                const std::size_t first = values.pick(n), last = first + values.pick(n - first + 1);
                plain.erase(plain.begin() + std::ptrdiff_t(first), plain.begin() + std::ptrdiff_t(last));
                list.erase(list.begin() + std::ptrdiff_t(first), list.begin() + std::ptrdiff_t(last));
            } else if (op == 5) {
                const std::size_t count = values.pick(n + 4);
                plain.resize(count);
                list.resize(count);
            } else if (op == 6) {
                const std::size_t i = values.pick(n);
                SetField(list[i], plain[i], values.pick(7),
                         values.pick(4) == 0 ? plain[i].Value : values.next());
            } else if (op == 7) {
                const std::size_t i = values.pick(n), from = values.pick(n);
                list[i] = list[from];
                plain[i] = plain[from];
            } else if (op == 8) {
                std::vector<bool> flags(n);
                for (std::size_t k = 0; k < n; ++k)
                    flags[k] = values.pick(4) == 0;
                list.RemoveFlagged(flags);
                TPlain kept;
                for (std::size_t k = 0; k < n; ++k)
                    if (!flags[k])
                        kept.push_back(plain[k]);
                plain = kept;
            } else if (op == 9) {
                const std::size_t how = values.pick(4);
                if (how == 1 && copy.size() >= n) {
                    // The copy's values as the list's readings: shared when as many.
                    const bool first = values.pick(2) == 0;
                    for (std::size_t k = 0; k < n; ++k)
                        (first ? plain[k].Srcvalue1 : plain[k].Srcvalue2) = plainCopy[k].Value;
                    if (first)
                        list.Sources1FromValuesOf(copy);
                    else
                        list.Sources2FromValuesOf(copy);
                } else if (how == 2) {
                    // Equal columns shared: nothing either holds changes, nor its version.
                    const std::uint64_t listVersion = list.ContentVersion(),
                                        copyVersion = copy.ContentVersion();
                    TEqualColumns met;
                    copy.ShareEqualColumns(met);
                    list.ShareEqualColumns(met);
                    EXPECT_EQ(list.ContentVersion(), listVersion) << name;
                    EXPECT_EQ(copy.ContentVersion(), copyVersion) << name;
                } else {
                    plainCopy = plain;
                    copy = list;
                }
            } else if (op == 11) {
                // The readings of a data block's column, on every row or on some, the
                // last ones dropped as the sleeve's are; now and then into an empty list
                // (which shares the rows when it takes them all).
                if (values.pick(3) == 0) {
                    plain.clear();
                    list.clear();
                }
                const auto rows = std::make_shared<TSampleList::TPositions>();
                std::vector<std::uint32_t> rowsOf;
                std::vector<double> readings;
                const bool everyRow = values.pick(2) == 0;
                const std::size_t count = values.pick(7);
                for (std::size_t k = 0; k < count; ++k) {
                    rows->push_back({values.next(), values.next()});
                    if (everyRow || values.pick(2) == 0) {
                        rowsOf.push_back(std::uint32_t(k));
                        readings.push_back(values.pick(3) == 0 ? 0.0 : values.next());
                    }
                }
                const std::size_t kept =
                    values.pick(2) == 0 ? readings.size() : values.pick(readings.size() + 1);
                for (std::size_t k = 0; k < kept; ++k)
                    plain.emplace_back(readings[k], 0.0, (*rows)[rowsOf[k]].Length, (*rows)[rowsOf[k]].Depth);
                // A reading on every row may also say so with no row numbers.
                if (everyRow && values.pick(2) == 0)
                    rowsOf.clear();
                list.AppendReadings(rows, rowsOf, readings, kept);
            } else {
                // Placeholders along a reference that extends the list.
                TPlain reference = plain;
                TSampleList referenceList = list;
                const std::size_t more = values.pick(5);
                for (std::size_t k = 0; k < more; ++k) {
                    const TValueRecord r = values.record();
                    reference.push_back(r);
                    referenceList.push_back(r);
                }
                const std::size_t limit = values.pick(reference.size() + 1);
                for (std::size_t k = plain.size(); k < limit; ++k)
                    plain.emplace_back(1.0, 1.0, reference[k].Length, reference[k].Depth);
                list.AppendAtPositionsOf(referenceList, limit, 1.0, 1.0);
            }
            ExpectSame(plain, list, name);
            ExpectSame(plainCopy, copy, name + " (copy)");
            expectVersionHolds(list, plain, name);
            expectVersionHolds(copy, plainCopy, name + " (copy)");
            if (HasFatalFailure() || HasFailure())
                return;
        }
    }
}

TEST(SampleList, SharesPositionsOnlyWhenEqualAndCopiesThemBeforeAChange)
{
    TSampleList first;
    for (int i = 0; i < 5; ++i)
        first.push_back(TValueRecord(i, 0, 0.02 * i, 0.019 * i));
    TSampleList second;
    for (int i = 0; i < 5; ++i)
        second.push_back(TValueRecord(-i, 0, 0.02 * i, 0.019 * i));
    TSampleList other;
    for (int i = 0; i < 5; ++i)
        other.push_back(TValueRecord(i, 0, 0.02 * i, -0.0));

    EXPECT_FALSE(other.SharePositionsWith(first));
    ASSERT_TRUE(second.SharePositionsWith(first));

    second[2].Depth = 7.5;
    EXPECT_EQ(double(first[2].Depth), 0.019 * 2);
    EXPECT_EQ(double(second[2].Depth), 7.5);
    EXPECT_EQ(double(second[3].Depth), 0.019 * 3);
    TSampleList third = first;
    third[1].Length = first[1].Length;
    third.push_back(TValueRecord(9, 9, 9, 9));
    EXPECT_EQ(first.size(), 5u);
    EXPECT_EQ(third.size(), 6u);
    EXPECT_EQ(double(third[5].Length), 9);
}

// Reads keep the content version; every way of writing gives a new one, also when
// the columns are written whole.
TEST(SampleList, EveryWriteGivesANewContentVersion)
{
    TSampleList list;
    for (int i = 0; i < 4; ++i)
        list.push_back(TValueRecord(i, 0, 0.02 * i, 0.02 * i));
    TSampleList other = list;
    const std::vector<std::pair<const char *, std::function<void()>>> writes = {
        {"Value", [&] { list[1].Value = 5; }},
        {"Depth of shared positions", [&] { list[2].Depth = 1; }},
        {"SetComputed", [&] { list[0].SetComputed(2); }},
        {"ComputedValues", [&] { FillColumn(list.ComputedValues(), 7.0); }},
        {"Sources1", [&] { list.Sources1()[0] = 1; }},
        {"Sources2", [&] { list.Sources2()[0] = 1; }},
        {"FillSources1", [&] { FillColumn(list.FillSources1(), 2.0); }},
        {"SetDepthsByLength", [&] { list.SetDepthsByLength([](double length) { return length / 2; }); }},
        {"TakePositionsOf", [&] { list.TakePositionsOf(other); }},
        {"sample assigned", [&] { list[0] = list[1]; }},
        {"erase", [&] { list.erase(list.begin()); }},
        {"push_back", [&] { list.push_back(TValueRecord(1, 1, 1, 1)); }},
        {"resize", [&] { list.resize(2); }},
        // A cache keyed on where the samples are kept would take this for the old list.
        {"refilled in place",
         [&] {
             const double *before = list.Values();
             list.erase(list.begin(), list.end());
             for (int i = 0; i < 4; ++i)
                 list.push_back(TValueRecord(9, 0, 0.02 * i, 0.02 * i));
             ASSERT_EQ(list.Values(), before) << "the refill moved the samples";
         }},
        {"clear", [&] { list.clear(); }},
    };
    for (const auto &[name, write] : writes) {
        const std::uint64_t before = list.ContentVersion();
        double sum = 0;
        for (const TValueRecord &sample : std::as_const(list))
            sum += sample.Value + sample.Depth;
        EXPECT_EQ(list.ContentVersion(), before) << name << " " << sum;
        write();
        EXPECT_NE(list.ContentVersion(), before) << name;
    }
    // A copy holds what the list held, under its version.
    const TSampleList copy = list;
    EXPECT_EQ(copy.ContentVersion(), list.ContentVersion());
}

TEST(SampleList, ValueAndRealValueStayApartOnceTheyDiffer)
{
    TSampleList list;
    list.push_back(TValueRecord(1, 2, 0.1, 0.1));
    list.push_back(TValueRecord(1, 2, 0.2, 0.2));
    list[0].SetComputed(3.5);
    list[1].SetComputed(4.5);
    EXPECT_EQ(double(list[0].RealValue), 3.5);
    // A filter changes Value alone: RealValue keeps the computed value.
    list[1].Value = 4.0;
    EXPECT_EQ(double(list[1].RealValue), 4.5);
    EXPECT_EQ(double(list[1].Value), 4.0);
    EXPECT_EQ(double(list[0].RealValue), 3.5);
    list[1].Value = list[1].RealValue;
    EXPECT_EQ(double(list[1].Value), 4.5);
    list[0].RealValue = -1;
    EXPECT_EQ(double(list[0].Value), 3.5);
    EXPECT_EQ(double(list[0].RealValue), -1);
}

TEST(SampleList, AtThrowsPastTheLastSample)
{
    TSampleList list;
    list.push_back(TValueRecord(1, 2, 3, 4));
    EXPECT_EQ(double(list.at(0).Depth), 4);
    EXPECT_THROW(list.at(1), std::out_of_range);
}

// Two samples of the list are exchanged in the list, whichever way the swap is called;
// the columns that exist only when needed follow the values. Two samples bound by
// name are not swapped (what std::reverse over references would do; see
// tests/model/compile_cases/).
TEST(SampleList, SwapExchangesTwoSamplesOfTheList)
{
    using TSwap = void (*)(TSampleList &);
    const std::pair<const char *, TSwap> ways[] = {
        {"swap found by ADL",
         [](TSampleList &list) {
             using std::swap;
             swap(list[0], list[1]);
         }},
        {"std::iter_swap", [](TSampleList &list) { std::iter_swap(list.begin(), list.begin() + 1); }},
    };
    for (const auto &[name, exchange] : ways) {
        TValueRecord first(1, 2, 0.1, 0.09);
        first.Time = 5;
        first.Value = 3;
        first.RealValue = 4;
        const TValueRecord second(0, 0, 0.2, 0.2);
        const TValueRecord third(7, 8, 0.3, 0.3);
        TSampleList list;
        for (const TValueRecord &sample : {first, second, third})
            list.push_back(sample);

        exchange(list);
        ExpectSame({second, first, third}, list, name);
    }
}

// The standard algorithms reorder the list through its own iterators as they reorder
// the same samples held as values: every field follows its sample, the columns that
// exist only when needed too. (A container of samples of the list is not reordered:
// see tests/model/compile_cases/.)
TEST(SampleList, AlgorithmsReorderTheListAsTheyReorderItsValues)
{
    const auto byValue = [](const TValueRecord &a, const TValueRecord &b) { return a.Value < b.Value; };
    const auto both = [](auto reorder) {
        return [reorder](TSampleList &list, TPlain &plain) {
            reorder(list);
            reorder(plain);
        };
    };
    const std::pair<const char *, std::function<void(TSampleList &, TPlain &)>> ways[] = {
        {"std::sort", both([&](auto &c) { std::sort(c.begin(), c.end(), byValue); })},
        {"std::reverse", both([](auto &c) { std::reverse(c.begin(), c.end()); })},
        {"std::rotate", both([](auto &c) { std::rotate(c.begin(), c.begin() + 2, c.end()); })},
        {"std::shuffle", both([](auto &c) { std::shuffle(c.begin(), c.end(), std::mt19937(5)); })},
        {"std::partition", both([](auto &c) {
             std::partition(c.begin(), c.end(), [](const TValueRecord &sample) { return sample.Value > 2; });
         })},
        {"std::nth_element",
         both([&](auto &c) { std::nth_element(c.begin(), c.begin() + 3, c.end(), byValue); })},
        {"std::ranges::swap", both([](auto &c) { std::ranges::swap(c[0], c[4]); })},
    };
    for (const auto &[name, reorder] : ways) {
        TPlain plain;
        for (int i = 0; i < 6; ++i) {
            TValueRecord sample(i % 2 ? 0 : i + 1, 0, 0.02 * i, 0.019 * i);
            sample.Value = double((i * 5) % 6);
            sample.RealValue = i == 3 ? -1 : sample.Value;
            sample.Time = i == 4 ? 7 : 0;
            plain.push_back(sample);
        }
        TSampleList list;
        for (const TValueRecord &sample : plain)
            list.push_back(sample);
        reorder(list, plain);
        ExpectSame(plain, list, name);
    }
}

// std::swap would move one sample into a proxy of the same place and lose it: it
// must not compile for bound samples. (Their own swap is declared, and stops the
// compiler with its message where it is called.)
template <class T>
concept StdSwappable = requires(T &a, T &b)
{
    std::swap(a, b);
};
static_assert(!StdSwappable<TSampleList::reference>);

TEST(SampleList, LoopByReferenceWritesIntoTheList)
{
    TSampleList list;
    for (int i = 0; i < 4; ++i)
        list.push_back(TValueRecord(i, 0, 0.02 * i, 0.02 * i));
    for (TSampleList::reference sample : list)
        sample.Depth = sample.Length - 0.01;
    for (std::size_t i = 0; i < list.size(); ++i)
        EXPECT_EQ(double(list[i].Depth), 0.02 * double(i) - 0.01) << i;
}

// A sample kept under a name by `auto` (also the loop variable of `for (auto s :
// list)`) neither reads nor writes (tests/model/compile_cases/ holds each way, which
// stops the compiler with a message naming TSampleList::reference); bound as a
// TSampleList::reference it writes, and so does the sample as the expression itself.
template <class S>
concept WritesInEveryWay = requires(S sample)
{
    sample.Value = 1.0;
    sample.Depth += 1.0;
    sample = TValueRecord();
    sample.SetComputed(1.0);
};
static_assert(WritesInEveryWay<TSampleList::reference>);
static_assert(requires(TSampleList & list) {
    list[0].Value = 1.0;
    list[0].Depth += 1.0;
    list[0] = TValueRecord();
    list[0].SetComputed(1.0);
    *list.begin() = TValueRecord();
    list.begin()->Value = 1.0;
});

TEST(SampleList, ASampleBoundByReferenceIsAViewAndACopyIsAValue)
{
    TSampleList list;
    for (int i = 0; i < 3; ++i)
        list.push_back(TValueRecord(i, 0, 0.02 * i, 0.02 * i));
    const TValueRecord before = list[1];
    TSampleList::const_reference view = list[1];
    list[1].Value = 99;
    EXPECT_EQ(before.Value, 0);
    EXPECT_EQ(double(view.Value), 99);
}

// Whether samples left unwritten by a writer that fills its column are found: debug
// builds only (it costs a pass over the column). The other rules stop every build.
#ifdef NDEBUG
constexpr bool UnwrittenSamplesChecked = false;
#else
constexpr bool UnwrittenSamplesChecked = true;
#endif

// A list of four samples whose Srcvalue1 and Value columns are its own, or shared
// with a copy that is gone (the shared case of a write: `shared` keeps the copy).
struct TWrittenList {
    explicit TWrittenList(bool shareColumns)
    {
        for (int i = 0; i < 4; ++i) {
            TValueRecord sample(1 + i, 0, 0.02 * i, 0.02 * i);
            sample.Value = sample.RealValue = 10 + i;
            list.push_back(sample);
        }
        if (shareColumns)
            shared = list;
    }
    TSampleList list, shared;
};

// A use of a list against a column still being written, and the words it stops with.
struct TColumnMisuse {
    const char *name;
    bool shareColumns;
    std::function<void(TSampleList &)> misuse;
    const char *stop;
};

void ExpectEachStops(const std::vector<TColumnMisuse> &misuses)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const auto &[name, shareColumns, misuse, stop] : misuses) {
        TWrittenList written(shareColumns);
        EXPECT_DEATH(misuse(written.list), stop) << name;
    }
}

// The ways of using a list against a column still being written, each of which went
// wrong without a word: a version asked during the write stayed the version of the
// written list (a cache keyed on it served stale values); a copy taken during the
// write changed with it; sharing the columns freed the one being written; another
// list that took the values of a list being written as its source column shared the
// column being written; a list that ended before its writer was written by the
// writer's end after it was freed. Each stops, saying why; what does not compile is
// in tests/model/compile_cases/.
TEST(SampleListDeathTest, StopsWhereAColumnBeingWrittenWouldGoWrong)
{
    ExpectEachStops({
        {"version asked during a write", false,
         [](TSampleList &l) {
             auto values = l.ComputedValues();
             std::fill_n(values.data(), values.size(), 1.0);
             (void)l.ContentVersion();
         },
         "asked its content version"},
        {"copied during a write", false,
         [](TSampleList &l) {
             const auto sources = l.Sources1();
             const TSampleList copy = l;
             sources[0] = copy[0].Srcvalue1 + 1;
         },
         "was copied while"},
        {"assigned during a write", false,
         [](TSampleList &l) {
             const auto sources = l.Sources2();
             TSampleList copy;
             copy = l;
         },
         "was copied while"},
        {"columns shared during a write", false,
         [](TSampleList &l) {
             TEqualColumns met;
             TSampleList equal = l;
             equal.ShareEqualColumns(met);
             const auto values = l.ComputedValues();
             for (std::size_t i = 0; i < l.size(); ++i)
                 values[i] = 10.0 + double(i);
             l.ShareEqualColumns(met);
         },
         "made to share its columns"},
        {"values taken as another list's source during a write", false,
         [](TSampleList &l) {
             const auto values = l.ComputedValues();
             FillColumn(values, 1.0);
             TSampleList other;
             other.resize(l.size());
             other.Sources1FromValuesOf(l);
         },
         "made to share its values"},
        {"the list ended before its writer", false,
         [](TSampleList &l) {
             auto copy = std::make_unique<TSampleList>(l);
             const auto sources = copy->Sources1();
             copy.reset();
         },
         "was destroyed while"},
        {"a sample added during a write", false,
         [](TSampleList &l) {
             const auto sources = l.Sources1();
             l.push_back(TValueRecord(1, 2, 3, 4));
         },
         "changed in size or columns"},
    });
}

// A fill that left samples out kept their old numbers in a list of its own and zeroed
// them in a shared one: it stops, naming the first sample left out.
TEST(SampleListDeathTest, StopsWhereAFillLeavesSamplesUnwritten)
{
    if (!UnwrittenSamplesChecked)
        GTEST_SKIP() << "the samples a fill left unwritten are looked for in debug builds only (a pass over "
                        "the column as the writer ends)";
    ExpectEachStops({
        {"a fill of some samples of its own column", false,
         [](TSampleList &l) {
             const auto sources = l.FillSources1();
             sources[0] = sources[1] = sources[3] = 5;
         },
         "Sample 2 of 4 of a column handed out to be written whole was not written"},
        {"a fill of some samples of a shared column", true,
         [](TSampleList &l) {
             const auto sources = l.FillSources1();
             sources[0] = sources[1] = sources[3] = 5;
         },
         "Sample 2 of 4 of a column handed out to be written whole was not written"},
        {"values computed for some samples", true, [](TSampleList &l) { l.ComputedValues()[3] = 5; },
         "Sample 0 of 4 of a column handed out to be written whole was not written"},
    });
}

// Columns written whole and written in part, with and without a copy sharing them:
// the written list holds what was written, the copy what it held.
TEST(SampleList, AWrittenColumnIsTheListsAloneAndWhatWasWritten)
{
    struct TWrite {
        const char *name;
        std::function<void(TSampleList &)> write;
        // The field written and what sample 2 holds in it afterwards.
        samplelist::TField field;
        double expected;
    };
    using samplelist::TField;
    const std::vector<TWrite> writes = {
        {"values computed", [](TSampleList &l) { FillColumn(l.ComputedValues(), -1.0); }, TField::Value, -1},
        {"Srcvalue1 filled", [](TSampleList &l) { FillColumn(l.FillSources1(), -2.0); }, TField::Srcvalue1,
         -2},
        {"Srcvalue2 kept but one", [](TSampleList &l) { l.Sources2()[1] = -3; }, TField::Srcvalue2, 0},
        {"Srcvalue1 kept but one", [](TSampleList &l) { l.Sources1()[2] = -4; }, TField::Srcvalue1, -4},
        // The number of a writer of an expression has no address, and is written all
        // the same: in place, and from another such number.
        {"Srcvalue2 written in place",
         [](TSampleList &l) {
             l.Sources2()[2] += 6;
             l.Sources2()[2] *= 0.5;
             l.Sources2()[2] -= 1;
         },
         TField::Srcvalue2, 2},
        {"Srcvalue1 from another number",
         [](TSampleList &l) { l.Sources1()[2] = l.Sources1()[1] * 2.0 + l.Sources1()[2]; }, TField::Srcvalue1,
         7},
    };
    for (const auto &[name, write, field, expected] : writes) {
        for (const bool shareColumns : {false, true}) {
            SCOPED_TRACE(std::string(name) + (shareColumns ? ", shared" : ", its own"));
            TWrittenList written(shareColumns);
            const TPlain before = TPlain(written.list.begin(), written.list.end());
            const std::uint64_t version = written.list.ContentVersion();
            write(written.list);
            EXPECT_NE(written.list.ContentVersion(), version);
            EXPECT_EQ(written.list.Column(field)[2], expected);
            if (shareColumns)
                ExpectSame(before, written.shared, "the copy");
        }
    }
}

// A list with room for more than it holds, so that a refill stays where it is.
TSampleList RoomyList(double value)
{
    TSampleList list;
    list.reserve(16);
    for (int i = 0; i < 4; ++i)
        list.push_back(TValueRecord(value, 0, 0.02 * i, 0.02 * i));
    return list;
}

// Two lists hold the same positions only while they share the column.
TEST(SampleList, SamePositionsOnlyWhileShared)
{
    TSampleList first = RoomyList(1);
    TSampleList second = RoomyList(2);
    EXPECT_FALSE(second.SamePositionsAs(first)) << "equal positions of their own";
    ASSERT_TRUE(second.SharePositionsWith(first));
    EXPECT_TRUE(second.SamePositionsAs(first));
    second[0].Length = 5;
    EXPECT_FALSE(second.SamePositionsAs(first));
    EXPECT_FALSE(TSampleList().SamePositionsAs(TSampleList())) << "two empty lists";
}

TPlain PlainOf(const TSampleList &list)
{
    return TPlain(list.begin(), list.end());
}

// Three lists that share columns: the input's values are the derived list's Srcvalue1
// and Srcvalue2, and a copy of the derived list shares all of its columns.
struct TSharingLists {
    TSharingLists()
    {
        for (int i = 0; i < 6; ++i) {
            TValueRecord sample(0, 0, 0.02 * i, 0.02 * i);
            sample.Value = sample.RealValue = 10 + i;
            sample.Time = i;
            input.push_back(sample);
            derived.push_back(TValueRecord(1, 1, 0.02 * i, 0.02 * i));
        }
        derived.Sources1FromValuesOf(input);
        derived.Sources2FromValuesOf(input);
        {
            const auto values = derived.ComputedValues();
            for (std::size_t i = 0; i < derived.size(); ++i)
                values[i] = 100.0 + double(i);
        }
        copy = derived;
    }

    TSampleList input, derived, copy;
};

// A write to a column that other lists share (the same column, or a copy's) changes
// the written list alone, whatever kind of write it is; the lists it did not write
// keep what they held and their content versions.
TEST(SampleList, AWriteToASharedColumnLeavesTheOtherListsAsTheyWere)
{
    using samplelist::TField;
    struct TWrite {
        const char *name;
        // The list written: 0 the input, 1 the derived list, 2 its copy.
        int target;
        std::function<void(TSampleList &)> write;
    };
    const std::vector<TWrite> writes = {
        {"Value of the input", 0, [](TSampleList &l) { l[2].Value = -5; }},
        {"RealValue of the input", 0, [](TSampleList &l) { l[2].RealValue = -5; }},
        {"a whole sample of the input", 0, [](TSampleList &l) { l[1] = l[4]; }},
        {"the input's values written whole", 0, [](TSampleList &l) { FillColumn(l.ComputedValues(), 3.0); }},
        {"Srcvalue1 of the derived list", 1, [](TSampleList &l) { l[3].Srcvalue1 = -1; }},
        {"Srcvalue2 of the derived list", 1, [](TSampleList &l) { l[3].Srcvalue2 = -1; }},
        {"Sources1 kept and written", 1, [](TSampleList &l) { l.Sources1()[0] = -2; }},
        {"Sources2 written whole", 1, [](TSampleList &l) { FillColumn(l.FillSources2(), 4.0); }},
        {"Value of the copy", 2, [](TSampleList &l) { l[0].SetComputed(-3); }},
        {"Time of the copy", 2, [](TSampleList &l) { l[5].Time = 8; }},
        {"resize smaller", 1, [](TSampleList &l) { l.resize(3); }},
        {"resize larger", 0, [](TSampleList &l) { l.resize(9); }},
        {"insert", 1, [](TSampleList &l) { l.insert(l.begin() + 2, TValueRecord(7, 8, 0.5, 0.5)); }},
        {"push_back", 0, [](TSampleList &l) { l.push_back(TValueRecord(7, 8, 0.5, 0.5)); }},
        {"erase", 1, [](TSampleList &l) { l.erase(l.begin() + 1, l.begin() + 3); }},
        {"clear", 0, [](TSampleList &l) { l.clear(); }},
        {"RemoveFlagged", 1,
         [](TSampleList &l) {
             l.RemoveFlagged({true, false, false, true, false, true});
         }},
        {"placeholders appended", 2,
         [](TSampleList &l) {
             TSampleList longer = l;
             longer.push_back(TValueRecord(0, 0, 0.5, 0.5));
             longer.push_back(TValueRecord(0, 0, 0.6, 0.6));
             l.AppendAtPositionsOf(longer, 8, 2.0, 3.0);
         }},
        {"sources taken from another list", 1,
         [](TSampleList &l) {
             TSampleList other = l;
             FillColumn(other.ComputedValues(), 6.0);
             l.Sources1FromValuesOf(other);
         }},
    };
    for (const auto &[name, target, write] : writes) {
        SCOPED_TRACE(name);
        TSharingLists lists;
        TSampleList *const all[] = {&lists.input, &lists.derived, &lists.copy};
        ASSERT_TRUE(lists.derived.Column(TField::Srcvalue1).sharedWith(lists.input.Column(TField::Value)));
        ASSERT_TRUE(lists.derived.Column(TField::Srcvalue2).sharedWith(lists.input.Column(TField::Value)));
        ASSERT_TRUE(lists.copy.Column(TField::Value).sharedWith(lists.derived.Column(TField::Value)));
        std::vector<TPlain> before;
        std::vector<std::uint64_t> versions;
        for (const TSampleList *list : all) {
            before.push_back(PlainOf(*list));
            versions.push_back(list->ContentVersion());
        }
        // What the written list holds afterwards, worked out on a list that shares
        // nothing.
        TSampleList alone;
        for (const TValueRecord &sample : before[std::size_t(target)])
            alone.push_back(sample);
        write(alone);

        write(*all[target]);
        for (int l = 0; l < 3; ++l) {
            if (l == target) {
                ExpectSame(PlainOf(alone), *all[l], "the written list");
                EXPECT_NE(all[l]->ContentVersion(), versions[std::size_t(l)]);
            } else {
                ExpectSame(before[std::size_t(l)], *all[l], "list " + std::to_string(l));
                EXPECT_EQ(all[l]->ContentVersion(), versions[std::size_t(l)]) << l;
            }
        }
    }
}

// A write copies the one column it changes: the others stay shared.
TEST(SampleList, AWriteToOneColumnKeepsTheOthersShared)
{
    using samplelist::TField;
    TSharingLists lists;
    lists.derived[2].Value = 0.5;
    EXPECT_TRUE(lists.derived.Column(TField::Srcvalue1).sharedWith(lists.input.Column(TField::Value)));
    EXPECT_TRUE(lists.derived.Column(TField::Srcvalue2).sharedWith(lists.input.Column(TField::Value)));
    EXPECT_FALSE(lists.copy.Column(TField::Value).sharedWith(lists.derived.Column(TField::Value)));
    lists.copy[1].Srcvalue1 = 0.25;
    EXPECT_TRUE(lists.copy.Column(TField::Srcvalue2).sharedWith(lists.input.Column(TField::Value)));
    EXPECT_FALSE(lists.copy.Column(TField::Srcvalue1).sharedWith(lists.input.Column(TField::Value)));
    EXPECT_EQ(double(lists.input[1].Value), 11);
    EXPECT_EQ(double(lists.derived[1].Srcvalue1), 11);
}

// Sources taken from a list with more samples are its first ones, copied.
TEST(SampleList, SourcesFromALongerListAreItsFirstValues)
{
    using samplelist::TField;
    TSharingLists lists;
    TSampleList shorter;
    for (int i = 0; i < 4; ++i)
        shorter.push_back(TValueRecord(1, 1, 0.02 * i, 0.02 * i));
    shorter.Sources2FromValuesOf(lists.input);
    EXPECT_FALSE(shorter.Column(TField::Srcvalue2).sharedWith(lists.input.Column(TField::Value)));
    for (std::size_t i = 0; i < shorter.size(); ++i) {
        EXPECT_EQ(double(shorter[i].Srcvalue2), double(lists.input[i].Value)) << i;
        EXPECT_EQ(double(shorter[i].Srcvalue1), 1) << i;
    }
}

// Sharing equal columns changes what no list holds: every content version stays, and
// a later write still reaches only the written list.
TEST(SampleList, SharingEqualColumnsKeepsWhatEachListHolds)
{
    using samplelist::TField;
    TSampleList first, second;
    for (int i = 0; i < 5; ++i) {
        TValueRecord sample(2.0 * i, 1, 0.02 * i, 0.02 * i);
        sample.Value = sample.RealValue = 2.0 * i;
        first.push_back(sample);
        // The second's values are the first's readings; its readings differ.
        sample.Srcvalue1 = -sample.Srcvalue1;
        second.push_back(sample);
    }
    const std::uint64_t firstVersion = first.ContentVersion(), secondVersion = second.ContentVersion();
    const TPlain firstPlain = PlainOf(first), secondPlain = PlainOf(second);
    TEqualColumns met;
    first.ShareEqualColumns(met);
    second.ShareEqualColumns(met);
    EXPECT_TRUE(first.Column(TField::Value).sharedWith(first.Column(TField::Srcvalue1)));
    EXPECT_TRUE(second.Column(TField::Value).sharedWith(first.Column(TField::Value)));
    EXPECT_TRUE(second.Column(TField::Srcvalue2).sharedWith(first.Column(TField::Srcvalue2)));
    EXPECT_FALSE(second.Column(TField::Srcvalue1).sharedWith(first.Column(TField::Srcvalue1)));
    EXPECT_EQ(first.ContentVersion(), firstVersion);
    EXPECT_EQ(second.ContentVersion(), secondVersion);
    ExpectSame(firstPlain, first, "first");
    ExpectSame(secondPlain, second, "second");

    first[3].Value = 99;
    EXPECT_EQ(double(first[3].Srcvalue1), 6);
    EXPECT_EQ(double(second[3].Value), 6);
    EXPECT_EQ(double(first[3].RealValue), 6);
}

} // namespace
