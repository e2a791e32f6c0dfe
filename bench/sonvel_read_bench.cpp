// read_gef throughput on a large text GEF file: the largest real sample with
// its data rows repeated to about 100,000 scans. Reports bytes per second.
#include "sonvel.h"
#include "support/SampleFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace
{

constexpr int kScans = 100000;

// Writes the generated file once per run into a private temporary folder.
class LargeGefFile
{
  public:
    LargeGefFile()
    {
        std::ifstream in(samples::path("2323535_BR03.GEF"), std::ios::binary);
        std::stringstream whole;
        whole << in.rdbuf();
        const std::string text = whole.str();
        const size_t eoh = text.find("#EOH=");
        const size_t dataStart = eoh == std::string::npos ? std::string::npos : text.find('\n', eoh);
        if (dataStart == std::string::npos)
            return;
        const std::string header = text.substr(0, dataStart + 1);
        const std::string rows = text.substr(dataStart + 1);
        const long rowsPerCopy = std::count(rows.begin(), rows.end(), '\n');
        if (rowsPerCopy == 0)
            return;

        std::string pattern = (std::filesystem::temp_directory_path() / "sonvel-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        folder_ = pattern;
        path_ = folder_ + "/large.gef";
        std::ofstream out(path_, std::ios::binary);
        out << header;
        for (long scans = 0; scans < kScans; scans += rowsPerCopy)
            out << rows;
        out.close();
        bytes_ = int64_t(std::filesystem::file_size(path_));
    }
    ~LargeGefFile()
    {
        std::error_code ignored;
        if (!folder_.empty())
            std::filesystem::remove_all(folder_, ignored);
    }
    const std::string &path() const { return path_; }
    int64_t bytes() const { return bytes_; }
    const std::string &folder() const { return folder_; }

  private:
    std::string folder_;
    std::string path_;
    int64_t bytes_ = 0;
};

void BM_ReadLargeGef(benchmark::State &state)
{
    if (!samples::present()) {
        state.SkipWithError(samples::missingText().c_str());
        return;
    }
    static const LargeGefFile file;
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
    if (scans < kScans)
        state.SkipWithError("the data block was not read completely");
    state.SetBytesProcessed(state.iterations() * file.bytes());
    state.counters["scans"] = scans;
}
BENCHMARK(BM_ReadLargeGef)->Unit(benchmark::kMillisecond);

} // namespace

// A missing sample folder skips the benchmark, unless the run requires the
// samples (CI), where it fails.
int main(int argc, char **argv)
{
    if (!samples::present() && samples::required()) {
        std::fprintf(stderr, "%s (TARVANE_REQUIRE_SAMPLES=1)\n", samples::missingText().c_str());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
