// read_gef throughput: on a large text GEF file (the largest real sample with its
// data rows repeated to 100,000 scans, and to about 100 MB), and over all real
// samples (their total bytes over the total time). MB/s counts 10^6 bytes; Google
// Benchmark's own bytes_per_second prints in units of 1024.
#include "GefLibraryBench.h"
#include "LargeGefFile.h"
#include "sonvel.h"
#include "support/SampleFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

constexpr long kScans = 100000;
// Rows of the sample are about 72 bytes: this many make a file of about 100 MB.
constexpr long kScans100MB = 1390000;

void SetMegabytesPerSecond(benchmark::State &state, int64_t bytesPerIteration)
{
    state.counters["MB/s"] = benchmark::Counter(double(bytesPerIteration) * double(state.iterations()) / 1e6,
                                                benchmark::Counter::kIsRate);
    state.SetBytesProcessed(int64_t(state.iterations()) * bytesPerIteration);
}

void ReadGeneratedFile(benchmark::State &state, const benchfiles::LargeGefFile &file)
{
    if (file.bytes() == 0) {
        state.SkipWithError("the sample could not be turned into a large file");
        return;
    }
    // The reader's temporary files go beside the generated file.
    setenv("TMP", file.folder().c_str(), 1);
    int32_t scans = 0;
    for (auto _ : state) {
        init_gef();
        benchmark::DoNotOptimize(read_gef(file.path().c_str()));
        scans = get_nr_scans();
        free_gef();
    }
    if (scans < file.scans()) {
        state.SkipWithError("the data block was not read completely");
        return;
    }
    SetMegabytesPerSecond(state, file.bytes());
    state.counters["scans"] = scans;
    state.counters["MB"] = double(file.bytes()) / 1e6;
}

void BM_ReadLargeGef(benchmark::State &state)
{
    if (!samples::present()) {
        state.SkipWithError(samples::missingText().c_str());
        return;
    }
    static const benchfiles::LargeGefFile file(kScans);
    ReadGeneratedFile(state, file);
}
BENCHMARK(BM_ReadLargeGef)->Unit(benchmark::kMillisecond);

void BM_ReadGef100MB(benchmark::State &state)
{
    if (!samples::present()) {
        state.SkipWithError(samples::missingText().c_str());
        return;
    }
    static const benchfiles::LargeGefFile file(kScans100MB);
    ReadGeneratedFile(state, file);
}
BENCHMARK(BM_ReadGef100MB)->Unit(benchmark::kMillisecond);

// Every GEF file in the sample folder, read in place; the reader's temporary
// files go to a folder of its own.
void BM_ReadSamples(benchmark::State &state)
{
    if (!samples::present()) {
        state.SkipWithError(samples::missingText().c_str());
        return;
    }
    std::vector<std::string> files;
    int64_t bytes = 0;
    for (const auto &entry : std::filesystem::directory_iterator(samples::dir())) {
        std::string extension = entry.path().extension().string();
        for (char &c : extension)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        if (entry.is_regular_file() && extension == ".gef") {
            files.push_back(entry.path().string());
            bytes += int64_t(entry.file_size());
        }
    }
    std::sort(files.begin(), files.end());
    const std::string folder = benchfiles::MakeScratchFolder();
    if (files.empty() || folder.empty()) {
        state.SkipWithError("no samples to read");
        return;
    }
    setenv("TMP", folder.c_str(), 1);
    for (auto _ : state) {
        for (const std::string &file : files) {
            init_gef();
            benchmark::DoNotOptimize(read_gef(file.c_str()));
            free_gef();
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    SetMegabytesPerSecond(state, bytes);
    state.counters["files"] = double(files.size());
}
BENCHMARK(BM_ReadSamples)->Unit(benchmark::kMillisecond);

// AZZ158 alone, the sounding of the open-road benchmark.
void BM_ReadAzz158(benchmark::State &state)
{
    if (!samples::present()) {
        state.SkipWithError(samples::missingText().c_str());
        return;
    }
    const std::string file = samples::path("AZZ158_gem_rotterdam.gef");
    const std::string folder = benchfiles::MakeScratchFolder();
    if (folder.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    setenv("TMP", folder.c_str(), 1);
    for (auto _ : state) {
        init_gef();
        benchmark::DoNotOptimize(read_gef(file.c_str()));
        free_gef();
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    SetMegabytesPerSecond(state, int64_t(std::filesystem::file_size(file)));
}
BENCHMARK(BM_ReadAzz158)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return benchfiles::RunGefLibraryBenchmarks(argc, argv);
}
