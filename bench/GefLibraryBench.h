// The end of main of the GEF library's benchmarks (sonvel_read_bench,
// sonvel_shift_bench): a missing sample folder skips the benchmarks that need
// it, unless the run requires the samples (CI), where it fails.
#pragma once

#include "LargeGefFile.h"
#include "support/SampleFolder.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace benchfiles
{

inline int RunGefLibraryBenchmarks(int argc, char **argv)
{
    if (!samples::present() && samples::required()) {
        std::fprintf(stderr, "%s (TARVANE_REQUIRE_SAMPLES=1)\n", samples::missingText().c_str());
        return 1;
    }
    BaseTempFolder();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace benchfiles
