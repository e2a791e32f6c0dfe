// What must not compile about the handles of a sample list, one case to each
// `#if defined(...)` line below, with the words the compiler's message must hold
// (tests/model/compile_cases/CheckCases.cmake compiles the file once with no case,
// which must compile, then once with each case defined, which must stop with those
// words). Without a case the file uses every handle as it is meant to be used.
#include "model/SampleList.h"

#include <algorithm>
#include <optional>
#include <vector>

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
        const auto writer = list.Sources1();
        total += *writer.data();
        double &kept = writer[1];
        kept += 1.0;
    }
    list.ComputedValues()[0] = 2.0;
    list.Sources1()[0] += 1;
    list.Sources2()[0] = list.Sources1()[0] * 2.0;
    total += list.Sources1()[0] < 0.5 ? 1.0 : 0.0;
    total += std::min(double(list[0].Value), 1.0);
    std::vector<TSampleList::reference> samples{list[0], list[1]};
    samples.emplace_back(list[2]);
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
    samples.erase(samples.begin());
#elif defined(REFERENCE_OPTIONAL)         // stops with: held in std::optional is written, not bound again
    std::optional<TSampleList::reference> held;
    held.emplace(list[0]);
    held = list[1];
#endif
    return total;
}
