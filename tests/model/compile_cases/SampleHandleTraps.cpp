// What must not compile about the handles of a sample list, one case to each
// `#if defined(...)` line below, with the words the compiler's message must hold
// (tests/model/compile_cases/CheckCases.cmake compiles the file once with no case,
// which must compile, then once with each case defined, which must stop with those
// words). Without a case the file uses every handle as it is meant to be used.
#include "model/SampleList.h"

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
    }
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
#endif
    return total;
}
