// What must not compile about the handles of a sample list, one case to each
// `#if defined(...)` line below, with the words the compiler's message must hold
// (tests/model/compile_cases/CheckCases.cmake compiles the file once with no case,
// which must compile, then once with each case defined, which must stop with those
// words). Without a case the file uses every handle as it is meant to be used.
#include "model/SampleList.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <optional>
#include <random>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

namespace
{
// A sample kept beside a number: assigned whole, it assigns its sample.
struct TKeptSample {
    TSampleList::reference Sample;
    int Number;
};

// A writer passed on as const: it writes its numbers, and has no address for them.
void WriteThrough(const samplelist::TColumnWriter &writer, double value)
{
    writer[0] = value;
    writer[1] += writer[0] * 2.0;
#if defined(CONST_WRITER_NUMBER_ADDRESS) // stops with: has no address
    double *number = &writer[0];
    *number = 3.0;
#elif defined(CONST_WRITER_NUMBER_BOUND) // stops with: has no address
    double &number = writer[0];
    number = 3.0;
#elif defined(CONST_WRITER_POINTER_KEPT) // stops with: outlives the writer
    double *numbers = writer.data();
    numbers[0] = 3.0;
#endif
}
} // namespace

double Cases(TSampleList &list)
{
    double total = 0;
    TSampleList::reference kept = list[0];
    kept.Value = 1.0;
    const TValueRecord copy = list[0];
    total += copy.Value + list[0].Value;
    for (TSampleList::const_reference sample : std::as_const(list))
        total += sample.Length;
    {
        auto writer = list.Sources1();
        total += *writer.data();
        double &kept = writer[1];
        kept += 1.0;
        WriteThrough(writer, 1.0);
    }
    {
        const auto writer = list.Sources2();
        writer[0] = 2.0;
        total += writer[0];
    }
    list.ComputedValues()[0] = 2.0;
    list.Sources1()[0] += 1;
    list.Sources2()[0] = list.Sources1()[0] * 2.0;
    total += list.Sources1()[0] < 0.5 ? 1.0 : 0.0;
    total += std::min(double(list[0].Value), 1.0);
    kept = list[1].clone();
    TKeptSample beside{list[0], 1};
    const TKeptSample other{list[1], 2};
    std::pair<TSampleList::reference, int> pair{list[0], 1};
    std::tuple<TSampleList::reference, int> tuple{list[0], 1};
    std::array<TSampleList::reference, 2> array{list[0], list[1]};
    std::variant<TSampleList::reference, int> variant{list[0]};
    kept = array[1].clone();
    list[2] = array[0].clone();
    list[3] = list[2];
    total += beside.Sample.Value + other.Sample.Value + pair.first.Value + std::get<0>(tuple).Value +
             array[1].Value + std::get<0>(variant).Value;
    // Values copy as values; the list's own samples are exchanged and reordered
    // through its expressions and iterators.
    std::vector<TValueRecord> values{list[0], list[1]};
    values.push_back(list[2].clone());
    std::reverse(values.begin(), values.end());
    std::array<TValueRecord, 2> records{list[0], array[1].clone()};
    std::swap(records[0], records[1]);
    list[1] = records[0];
    {
        using std::swap;
        swap(list[0], list[1]);
    }
    std::ranges::swap(list[0], list[1]);
    std::iter_swap(list.begin(), list.begin() + 1);
    *list.begin() = *(list.begin() + 1);
    list.begin()[1] = list[0];
    std::sort(list.begin(), list.end(),
              [](const TValueRecord &a, const TValueRecord &b) { return a.Value < b.Value; });
    std::reverse(list.begin(), list.end());
    std::rotate(list.begin(), list.begin() + 1, list.end());
    std::shuffle(list.begin(), list.end(), std::mt19937(7));
    std::partition(list.begin(), list.end(), [](const TValueRecord &sample) { return sample.Value < 1.0; });
    std::nth_element(list.begin(), list.begin() + 1, list.end(),
                     [](const TValueRecord &a, const TValueRecord &b) { return a.Time < b.Time; });
    total += values[0].Value + records[1].Value;
#if defined(AUTO_SAMPLE_READ) // stops with: bind it as TSampleList::reference
    auto before = list[0];
    list[0].Value = 99.0;
    total += before.Value;
#elif defined(CONST_AUTO_SAMPLE_COMPARED) // stops with: bind it as TSampleList::reference
    const auto before = list[0];
    list[0].Value = 99.0;
    total += before.Value == 99.0 ? 1.0 : 0.0;
#elif defined(AUTO_SAMPLE_WRITTEN)        // stops with: bind it as TSampleList::reference
    auto sample = list[0];
    sample.Value = 2.0;
#elif defined(AUTO_SAMPLE_COPIED)         // stops with: bind it as TSampleList::reference
    auto sample = list[0];
    const TValueRecord held = sample;
    total += held.Value;
#elif defined(AUTO_SAMPLE_SET)            // stops with: bind it as TSampleList::reference
    auto sample = list[0];
    sample.SetComputed(2.0);
#elif defined(LOOP_BY_VALUE)              // stops with: bind it as TSampleList::reference
    for (auto sample : list)
        total += sample.Value;
#elif defined(LOOP_BY_CONST_REFERENCE)    // stops with: bind it as TSampleList::reference
    for (const auto &sample : list)
        total += sample.Depth * 2.0;
#elif defined(AUTO_SAMPLE_ASSIGNED_FROM)  // stops with: bind it as TSampleList::reference
    auto before = list[0];
    list[1] = before;
#elif defined(WRITER_POINTER_KEPT)        // stops with: outlives the writer
    double *numbers = list.Sources1().data();
    numbers[0] = 3.0;
#elif defined(WRITER_NUMBER_ADDRESS)      // stops with: has no address
    double *number = &list.Sources1()[0];
    *number = 3.0;
#elif defined(WRITER_NUMBER_BOUND)        // stops with: has no address
    double &number = list.Sources1()[0];
    number = 3.0;
#elif defined(WRITER_NUMBER_BY_AUTO)      // stops with: has no address
    auto number = list.Sources1()[0];
    total += number;
#elif defined(FIELDS_TO_STD_MIN)          // stops with: pass its number, double(List[i].Value)
    total += std::min(list[0].Value, list[1].Value);
#elif defined(SAMPLES_STABLE_SORTED)      // stops with: std::stable_sort passes samples on by reference
    std::stable_sort(list.begin(), list.end(),
                     [](const TValueRecord &a, const TValueRecord &b) { return a.Value < b.Value; });
#elif defined(REFERENCES_ERASED)          // stops with: as a container of them does when it erases
    std::vector<TSampleList::reference> samples{list[0], list[1]};
    samples.erase(samples.begin());
#elif defined(REFERENCE_OPTIONAL)         // stops with: held in std::optional is written, not bound again
    std::optional<TSampleList::reference> held;
    held.emplace(list[0]);
    held = list[1];
#elif defined(REFERENCE_ASSIGNED)         // stops with: is assigned only from a value
    kept = array[1];
#elif defined(REFERENCE_ASSIGNED_SAMPLE)  // stops with: is assigned only from a value
    kept = list[1];
#elif defined(REFERENCES_COPIED)          // stops with: is assigned only from a value
    std::vector<TSampleList::reference> samples{list[0], list[1]};
    const std::vector<TSampleList::reference> others{list[2], list[3]};
    samples = others;
#elif defined(REFERENCES_LISTED)          // stops with: is assigned only from a value
    std::vector<TSampleList::reference> samples;
    samples = {list[2], list[3]};
#elif defined(REFERENCES_ASSIGNED)        // stops with: is assigned only from a value
    std::vector<TSampleList::reference> samples;
    const std::array<TSampleList::reference, 2> others{list[2], list[3]};
    samples.assign(others.begin(), others.end());
#elif defined(STRUCT_ASSIGNED)            // stops with: is assigned only from a value
    beside = other;
#elif defined(PAIR_ASSIGNED)              // stops with: is assigned only from a value
    pair = std::pair<TSampleList::reference, int>{list[1], 2};
#elif defined(TUPLE_ASSIGNED)             // stops with: is assigned only from a value
    const std::tuple<TSampleList::reference, int> next{list[1], 2};
    tuple = next;
#elif defined(ARRAY_ASSIGNED)             // stops with: is assigned only from a value
    const std::array<TSampleList::reference, 2> next{list[2], list[3]};
    array = next;
#elif defined(VARIANT_ASSIGNED)           // stops with: is assigned only from a value
    const std::variant<TSampleList::reference, int> next{list[1]};
    variant = next;
#elif defined(REFERENCES_REVERSED)        // stops with: is assigned only from a value
    std::reverse(array.begin(), array.end());
#elif defined(REFERENCES_SHUFFLED)        // stops with: is assigned only from a value
    std::shuffle(array.begin(), array.end(), std::mt19937(7));
#elif defined(REFERENCES_SWAPPED)         // stops with: is assigned only from a value
    using std::swap;
    swap(array[0], array[1]);
#elif defined(ELEMENTS_LISTED)            // stops with: it is neither copied nor moved
    std::vector<TSampleList::element> samples{list[0], list[1]};
#elif defined(ELEMENTS_REVERSED)          // stops with: it is neither copied nor moved
    std::array<TSampleList::element, 2> samples{list[0], list[1]};
    std::reverse(samples.begin(), samples.end());
#elif defined(ELEMENTS_SHUFFLED)          // stops with: it is neither copied nor moved
    std::array<TSampleList::element, 2> samples{list[0], list[1]};
    std::shuffle(samples.begin(), samples.end(), std::mt19937(7));
#elif defined(ELEMENTS_PARTITIONED)       // stops with: it is neither copied nor moved
    std::array<TSampleList::element, 2> samples{list[0], list[1]};
    std::partition(samples.begin(), samples.end(),
                   [](TSampleList::const_reference s) { return s.Value < 1.0; });
#elif defined(ELEMENTS_ITER_SWAPPED)      // stops with: it is neither copied nor moved
    std::array<TSampleList::element, 2> samples{list[0], list[1]};
    std::iter_swap(samples.begin(), samples.begin() + 1);
#elif defined(ELEMENT_ARRAYS_SWAPPED)     // stops with: it is neither copied nor moved
    std::array<TSampleList::element, 2> first{list[0], list[1]};
    std::array<TSampleList::element, 2> second{list[2], list[3]};
    first.swap(second);
#elif defined(AUTO_SAMPLES_SWAPPED)       // stops with: it is neither copied nor moved
    auto a = list[0];
    auto b = list[1];
    using std::swap;
    swap(a, b);
#elif defined(AUTO_SAMPLES_STD_SWAPPED)   // stops with: it is neither copied nor moved
    auto a = list[0];
    auto b = list[1];
    std::swap(a, b);
#elif defined(AUTO_SAMPLES_RANGES_SWAP)   // stops with: it is neither copied nor moved
    auto a = list[0];
    auto b = list[1];
    std::ranges::swap(a, b);
#elif defined(AUTO_SAMPLE_MOVED_INTO)     // stops with: it is neither copied nor moved
    auto before = list[0];
    list[0].Value = 99.0;
    list[1] = std::move(before);
#elif defined(AUTO_SAMPLE_MOVED_WRITTEN)  // stops with: through a name (or the name moved)
    auto before = list[0];
    list[0].Value = 99.0;
    std::move(before).Value = 123.0;
#elif defined(AUTO_SAMPLE_MOVED_READ)     // stops with: through a name (or the name moved)
    auto before = list[0];
    list[0].Value = 99.0;
    const TValueRecord held = std::move(before);
    total += held.Value;
#elif defined(REFERENCE_COPIED)           // stops with: it is neither copied nor moved
    TSampleList::reference again = kept;
    again.Value = 3.0;
#elif defined(SAMPLE_ASSIGNED_REFERENCE)  // stops with: it is neither copied nor moved
    list[1] = kept;
#endif
    return total;
}
