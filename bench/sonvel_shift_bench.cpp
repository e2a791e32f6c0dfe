// The GEF library's friction shift (gca_shift_friction) on soundings of
// 1,000,000 scans: ordinary ones (the largest real sample's rows repeated, a
// steady 2 cm rise, noise over 3 m, a 10 m saw-tooth), where each search ends
// within a few scans, and hostile ones, where every search would run to the
// last scan if asked scan by scan: lengths a hair from a bound of the walk's
// tests, swinging around the sleeve distance, lengths 2b apart in turn after
// many others, and a run down a few doubles at a time. Each file is read once;
// the time is that of one call, "peak MB" the process's peak resident memory
// during the calls (the read record included) and "added MB" that peak above
// what the process held before them. TARVANE_BENCH_QUICK (the test run) makes the
// soundings a hundred times shorter.
#include "GefLibraryBench.h"
#include "LargeGefFile.h"
#include "sonvel.h"
#include "support/SampleFolder.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

long Scans()
{
    return std::getenv("TARVANE_BENCH_QUICK") != nullptr ? 10000 : 1000000;
}

// A line of /proc/self/status in KiB ("VmHWM:", "VmRSS:"); -1 when missing.
long OwnMemoryKiB(const char *key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(key, 0) == 0)
            return std::atol(line.c_str() + std::strlen(key));
    }
    return -1;
}

// The peak resident memory starts afresh from the present one.
bool ResetPeakMemory()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    return bool(clear);
}

// A GEF file of penetration length, cone resistance and sleeve friction, the
// lengths given, written to every digit they have.
class ShapeFile
{
  public:
    explicit ShapeFile(const std::vector<double> &length)
    {
        folder_ = benchfiles::MakeScratchFolder();
        if (folder_.empty())
            return;
        path_ = folder_ + "/shape.gef";
        std::FILE *out = std::fopen(path_.c_str(), "w");
        if (out == nullptr)
            return;
        std::fprintf(out,
                     "#GEFID= 1, 1, 0\n#COLUMN= 3\n#COLUMNINFO= 1, m, penetration length, 1\n"
                     "#COLUMNINFO= 2, MPa, qc, 2\n#COLUMNINFO= 3, MPa, fs, 3\n#LASTSCAN= %zu\n#EOH=\n",
                     length.size());
        for (size_t k = 0; k < length.size(); ++k)
            std::fprintf(out, "%.17g %.3f %.4f\n", length[k], 1.0 + double(k % 50) * 0.1,
                         0.01 + double(k % 7) * 0.001);
        scans_ = std::fclose(out) == 0 ? long(length.size()) : 0;
    }
    ~ShapeFile()
    {
        std::error_code ignored;
        if (!folder_.empty())
            std::filesystem::remove_all(folder_, ignored);
    }
    const std::string &path() const { return path_; }
    const std::string &folder() const { return folder_; }
    long scans() const { return scans_; }

  private:
    std::string folder_, path_;
    long scans_ = 0;
};

// Reads the file once, then shifts its friction column in every iteration.
void ShiftFriction(benchmark::State &state, const std::string &path, const std::string &folder, long scans)
{
    if (scans == 0) {
        state.SkipWithError("the sounding could not be written");
        return;
    }
    setenv("TMP", folder.c_str(), 1);
    init_gef();
    // The real sample gives 0 for a data conversion it names but does not
    // need; its scans are read.
    read_gef(path.c_str());
    if (get_nr_scans() < scans) {
        free_gef();
        state.SkipWithError("the sounding was not read whole");
        return;
    }
    const long before = OwnMemoryKiB("VmRSS:");
    const bool peakKnown = ResetPeakMemory();
    for (auto _ : state)
        benchmark::DoNotOptimize(gca_shift_friction());
    const long peak = OwnMemoryKiB("VmHWM:");
    free_gef();
    state.counters["scans"] = double(scans);
    if (peakKnown && before >= 0 && peak >= 0) {
        state.counters["peak MB"] = double(peak) / 1024;
        state.counters["added MB"] = double(peak - before) / 1024;
    }
}

// The lengths of one shape, made once per run of the program.
void ShiftShape(benchmark::State &state, const char *name, const std::function<double(long, long)> &lengthAt)
{
    static std::vector<std::pair<std::string, std::unique_ptr<ShapeFile>>> made;
    ShapeFile *file = nullptr;
    for (const auto &[madeName, madeFile] : made) {
        if (madeName == name)
            file = madeFile.get();
    }
    if (file == nullptr) {
        const long scans = Scans();
        std::vector<double> length(size_t(scans), 0.0);
        for (long k = 0; k < scans; ++k)
            length[size_t(k)] = lengthAt(k, scans);
        made.emplace_back(name, std::make_unique<ShapeFile>(length));
        file = made.back().second.get();
    }
    ShiftFriction(state, file->path(), file->folder(), file->scans());
}

// A number from k alone, evenly spread in [0, 1).
double Spread(long k)
{
    return double((uint64_t(k) * 0x9E3779B97F4A7C15ull) >> 11) * 0x1p-53;
}

void BM_ShiftRealSoundingRepeated(benchmark::State &state)
{
    if (!samples::present()) {
        state.SkipWithError(samples::missingText().c_str());
        return;
    }
    static const benchfiles::LargeGefFile file(Scans());
    ShiftFriction(state, file.path(), file.folder(), file.scans());
}
BENCHMARK(BM_ShiftRealSoundingRepeated)->Unit(benchmark::kMillisecond);

void BM_ShiftRising(benchmark::State &state)
{
    ShiftShape(state, "rising", [](long k, long) { return 0.02 * double(k); });
}
BENCHMARK(BM_ShiftRising)->Unit(benchmark::kMillisecond);

void BM_ShiftNoiseOverThreeMetres(benchmark::State &state)
{
    ShiftShape(state, "noise", [](long k, long) { return 3 * Spread(k); });
}
BENCHMARK(BM_ShiftNoiseOverThreeMetres)->Unit(benchmark::kMillisecond);

void BM_ShiftSawTooth(benchmark::State &state)
{
    ShiftShape(state, "saw-tooth", [](long k, long) { return 0.01 * double(k % 1000); });
}
BENCHMARK(BM_ShiftSawTooth)->Unit(benchmark::kMillisecond);

// Lengths a hair above 0 (each its own, below 1e-13) and 0.0899999999999 in
// turn: from either, the other lies a hair short of the window 0.1 +- 0.01.
void BM_ShiftNearMissOfTheWindow(benchmark::State &state)
{
    ShiftShape(state, "near miss of the window",
               [](long k, long) { return k % 2 == 0 ? 1e-19 * double(k + 1) : 0.0899999999999; });
}
BENCHMARK(BM_ShiftNearMissOfTheWindow)->Unit(benchmark::kMillisecond);

// The same a hair short of the far bound b + 0.021.
void BM_ShiftNearMissOfTheFarBound(benchmark::State &state)
{
    ShiftShape(state, "near miss of the far bound",
               [](long k, long) { return k % 2 == 0 ? 1e-19 * double(k + 1) : 0.1209999999999; });
}
BENCHMARK(BM_ShiftNearMissOfTheFarBound)->Unit(benchmark::kMillisecond);

// 0 and 0.15 m in turn, each a little deeper than the one before.
void BM_ShiftSwingingAroundTheSleeve(benchmark::State &state)
{
    ShiftShape(state, "swinging", [](long k, long) { return (k % 2 == 0 ? 0.0 : 0.15) + double(k) * 1e-7; });
}
BENCHMARK(BM_ShiftSwingingAroundTheSleeve)->Unit(benchmark::kMillisecond);

// Half the scans at lengths near 1 cm, then lengths 2b apart in turn, to six
// decimals: whether e at the later one is below e at the earlier turns on the
// rounding of the distances.
void BM_ShiftTwoOffsetsApartAfterManyLengths(benchmark::State &state)
{
    ShiftShape(state, "two offsets apart", [](long k, long scans) {
        const double p = std::round(Spread(k / 2) * 1e4) * 1e-6;
        return k < scans / 2 ? 0.01 + double(k) * 1e-9 : (k % 2 == 0 ? p : p + 0.2);
    });
}
BENCHMARK(BM_ShiftTwoOffsetsApartAfterManyLengths)->Unit(benchmark::kMillisecond);

// Half the scans near -5 cm, then a run from 12 cm down by a double or three
// at a time: from each of the first, two lengths in a row lie so close that
// their distances may round to one.
void BM_ShiftFewDoublesApartAfterManyLengths(benchmark::State &state)
{
    ShiftShape(state, "few doubles apart", [](long k, long scans) {
        return k < scans / 2 ? -0.05 - double(k) * 1e-10
                             : 0.12 - double((k - scans / 2) / 2) * 0x1p-54 - double(k % 2) * 0x1p-56;
    });
}
BENCHMARK(BM_ShiftFewDoublesApartAfterManyLengths)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return benchfiles::RunGefLibraryBenchmarks(argc, argv);
}
