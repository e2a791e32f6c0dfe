// The road a user takes most often, measured in-process: opening AZZ158 (the
// report-code look, the import, raw and filtered signals, derived signals), and
// beside it a plain strtod pass over the same data block; drawing all standard
// sheets with every plot flag on into a page store; writing those pages as PDF
// and as JPEG; and the peak memory of a child process that opens a sounding of
// 100,000 scans. Figures only: no time is judged here.
#include "LargeGefFile.h"
#include "exchange/SheetPageExport.h"
#include "model/ConstValues.h"
#include "platform/MemoryReuse.h"
#include "support/MainRoad.h"
#include "support/SampleFolder.h"
#include "support/ScriptedMainWindow.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace
{

constexpr const char *Azz158 = "AZZ158_gem_rotterdam.gef";
constexpr int Azz158Scans = 2980;
constexpr long MemoryScans = 100000;
constexpr const char *MemoryChildOption = "--memory-child";

using Clock = std::chrono::steady_clock;

// A folder made at start for whatever the benchmarks write, removed at the end.
std::string &ScratchFolder()
{
    static std::string folder;
    return folder;
}

bool SkipWithoutSamples(benchmark::State &state)
{
    if (samples::present())
        return false;
    state.SkipWithError(samples::missingText().c_str());
    return true;
}

// The state the open road consults: the filter on, as a user who filters has it.
TScriptedMainWindow &State()
{
    static TScriptedMainWindow *state = [] {
        auto *made = new TScriptedMainWindow;
        made->ConstValues->f_filterbool = true;
        return made;
    }();
    return *state;
}

// A plain parse of the same numbers: every field of the data block through strtod.
double PlainParse(const std::string &text)
{
    const size_t eoh = text.find("#EOH");
    const char *p = text.c_str() + text.find('\n', eoh) + 1;
    double sum = 0;
    while (*p != '\0') {
        char *end = nullptr;
        const double value = std::strtod(p, &end);
        if (end == p)
            ++p;
        else {
            sum += value;
            p = end;
        }
    }
    return sum;
}

std::string ReadWhole(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream whole;
    whole << in.rdbuf();
    return whole.str();
}

// (b) One iteration: a fresh sounding and importer, the whole road, all freed.
void BM_OpenRoadAzz158(benchmark::State &state)
{
    if (SkipWithoutSamples(state))
        return;
    const QString path = QString::fromStdString(samples::path(Azz158));
    {
        TCpt sounding;
        mainroad::Open(path, sounding, State());
        const QString shortfall = mainroad::RoadShortfall(sounding, Azz158Scans);
        if (!shortfall.isEmpty()) {
            state.SkipWithError(shortfall.toStdString().c_str());
            return;
        }
    }
    const Clock::time_point roadStart = Clock::now();
    for (auto _ : state) {
        auto sounding = std::make_unique<TCpt>();
        benchmark::DoNotOptimize(mainroad::Open(path, *sounding, State()));
        benchmark::DoNotOptimize(sounding->SignalList.size());
    }
    const double road = std::chrono::duration<double>(Clock::now() - roadStart).count();

    // The plain parse, read from disk each time as the road reads it, as often.
    const std::string file = samples::path(Azz158);
    const Clock::time_point plainStart = Clock::now();
    for (benchmark::IterationCount i = 0; i < state.iterations(); ++i)
        benchmark::DoNotOptimize(PlainParse(ReadWhole(file)));
    const double plain = std::chrono::duration<double>(Clock::now() - plainStart).count();
    state.counters["plain_us"] = plain / double(state.iterations()) * 1e6;
    state.counters["road/plain"] = road / plain;
}
BENCHMARK(BM_OpenRoadAzz158)->Unit(benchmark::kMicrosecond);

// The sounding of (b), opened once for the drawing benchmarks.
TCpt *OpenedAzz158()
{
    static std::unique_ptr<TCpt> sounding = [] {
        auto made = std::make_unique<TCpt>();
        if (!mainroad::Open(QString::fromStdString(samples::path(Azz158)), *made, State()) ||
            !mainroad::RoadShortfall(*made, Azz158Scans).isEmpty())
            made.reset();
        return made;
    }();
    return sounding.get();
}

const QImage &Logo()
{
    static const QImage logo = mainroad::BuiltInLogo();
    return logo;
}

// (c) All standard sheets of AZZ158, every plot flag on, A4, from ground level.
void BM_AllSheetsAzz158(benchmark::State &state)
{
    if (SkipWithoutSamples(state))
        return;
    TCpt *sounding = OpenedAzz158();
    if (sounding == nullptr) {
        state.SkipWithError("AZZ158 did not open completely");
        return;
    }
    int pages = 0;
    for (auto _ : state) {
        TSettings settings = mainroad::AllFlagsSettings();
        PageStore store;
        mainroad::DrawAllSheets(*sounding, settings, &Logo(), store);
        pages = store.PageCount();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_AllSheetsAzz158)->Unit(benchmark::kMillisecond);

// The pages of (c), drawn once.
const PageStore *Azz158Pages()
{
    static std::unique_ptr<PageStore> store = [] {
        auto made = std::make_unique<PageStore>();
        if (TCpt *sounding = OpenedAzz158()) {
            TSettings settings = mainroad::AllFlagsSettings();
            mainroad::DrawAllSheets(*sounding, settings, &Logo(), *made);
        }
        return made;
    }();
    return store->PageCount() > 0 ? store.get() : nullptr;
}

// (d) Those pages as one PDF.
void BM_PdfAzz158(benchmark::State &state)
{
    if (SkipWithoutSamples(state))
        return;
    const PageStore *store = Azz158Pages();
    if (store == nullptr) {
        state.SkipWithError("no pages to write");
        return;
    }
    const QString file = QString::fromStdString(ScratchFolder() + "/AZZ158.pdf");
    for (auto _ : state) {
        QString reason;
        if (!sheetexport::WritePdf(file, *store, reason)) {
            state.SkipWithError(reason.toStdString().c_str());
            return;
        }
    }
    state.counters["pages"] = store->PageCount();
    state.counters["kB"] = double(std::filesystem::file_size(ScratchFolder() + "/AZZ158.pdf")) / 1e3;
}
BENCHMARK(BM_PdfAzz158)->Unit(benchmark::kMillisecond);

// (d) Those pages as JPEG, reported per page.
void BM_JpegAzz158(benchmark::State &state)
{
    if (SkipWithoutSamples(state))
        return;
    const PageStore *store = Azz158Pages();
    if (store == nullptr) {
        state.SkipWithError("no pages to write");
        return;
    }
    const QString file = QString::fromStdString(ScratchFolder() + "/AZZ158.jpg");
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        QString failedFile, reason;
        if (!sheetexport::WriteJpgPages(file, *store, {}, failedFile, reason)) {
            state.SkipWithError(reason.toStdString().c_str());
            return;
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.counters["pages"] = store->PageCount();
    state.counters["ms_per_page"] = seconds * 1e3 / double(state.iterations()) / store->PageCount();
}
BENCHMARK(BM_JpegAzz158)->Unit(benchmark::kMillisecond);

// The peak resident memory, in bytes, of this program started again as a child
// that opens the file (or, without one, opens nothing). The child reports its
// own peak: the ru_maxrss that wait4 gives would start from this process's
// size, as a spawned child shares its memory until it starts anew, and the
// difference of two children would then measure this process instead.
long ChildPeakBytes(const std::string &file)
{
    const std::string report = ScratchFolder() + "/child-peak.txt";
    std::filesystem::remove(report);
    std::vector<std::string> arguments = {"/proc/self/exe", MemoryChildOption, report};
    if (!file.empty())
        arguments.push_back(file);
    std::vector<char *> argv;
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    long peakKiB = -1;
    std::ifstream(report) >> peakKiB;
    return peakKiB < 0 ? -1 : peakKiB * 1024L;
}

// The peak resident memory of this process since it started (VmHWM), in KiB; -1
// when the system does not say.
long OwnPeakKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// (e) The memory a sounding of 100,000 scans takes after the road.
void BM_RoadMemory100kScans(benchmark::State &state)
{
    if (SkipWithoutSamples(state))
        return;
    static const benchfiles::LargeGefFile file(MemoryScans);
    if (file.bytes() == 0) {
        state.SkipWithError("the sample could not be turned into a large file");
        return;
    }
    long road = 0, nothing = 0;
    for (auto _ : state) {
        road = ChildPeakBytes(file.path());
        nothing = ChildPeakBytes({});
        if (road < 0 || nothing < 0) {
            state.SkipWithError("the child that opens the large file failed");
            return;
        }
    }
    const double bytes = double(road - nothing);
    state.counters["MB"] = bytes / 1e6;
    state.counters["bytes_per_scan"] = bytes / double(file.scans());
    state.counters["times_file"] = bytes / double(file.bytes());
}
BENCHMARK(BM_RoadMemory100kScans)->Unit(benchmark::kMillisecond)->Iterations(3);

// The child of (e): the same start as the benchmarks, then the road on the file
// when one is named; writes its peak memory (KiB) into the report file. Exits 0
// when the road made its sounding.
int MemoryChild(int argc, char **argv)
{
    KeepFreedMemoryForReuse();
    QGuiApplication application(argc, argv);
    TScriptedMainWindow &state = State();
    if (argc < 3)
        return 1;
    const auto reportPeak = [&] { return (std::ofstream(argv[2]) << OwnPeakKiB() << '\n') ? 0 : 1; };
    if (argc < 4)
        return reportPeak();
    TCpt sounding;
    if (!mainroad::Open(QString::fromLocal8Bit(argv[3]), sounding, state))
        return 1;
    const TSignal *qc = sounding.getSignal(TSignalIdent::qc);
    // The first row of each repetition of the sample has no cone resistance.
    if (qc == nullptr || long(qc->ValueList.size()) < MemoryScans - MemoryScans / 100) {
        std::fprintf(stderr, "the road made %zu qc samples of %ld scans\n",
                     qc ? qc->ValueList.size() : size_t(0), MemoryScans);
        return 1;
    }
    return reportPeak();
}

} // namespace

// A missing sample folder skips the benchmarks, unless the run requires the
// samples (CI), where it fails.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    if (argc >= 2 && std::strcmp(argv[1], MemoryChildOption) == 0)
        return MemoryChild(argc, argv);
    if (!samples::present() && samples::required()) {
        std::fprintf(stderr, "%s (TARVANE_REQUIRE_SAMPLES=1)\n", samples::missingText().c_str());
        return 1;
    }
    // The program's heap, as the program sets it at its start.
    KeepFreedMemoryForReuse();
    QGuiApplication application(argc, argv);
    // The program-wide state exists before any sounding does.
    State();
    const std::string folder = benchfiles::MakeScratchFolder();
    if (folder.empty()) {
        std::fprintf(stderr, "no temporary folder in %s\n", benchfiles::BaseTempFolder().c_str());
        return 1;
    }
    ScratchFolder() = folder;
    // The GEF library's temporary files go there too.
    setenv("TMP", folder.c_str(), 1);
    benchmark::Initialize(&argc, argv);
    int status = 0;
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        status = 1;
    else
        benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return status;
}
