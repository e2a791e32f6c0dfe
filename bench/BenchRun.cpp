/*
 * Holds the state and helpers shared by the benchmark programs that spawn themselves as children.
 * The scratch folder path and the list of failures are function-local statics. MakeScratchFolder
 * must run before any child report path is built, because ChildReport, FreshChildReport and
 * LastChildFailure all derive their paths from that folder. Fail adds to the failures, and
 * RunBenchmarks reads them after the run to set the exit status, then deletes the folder.
 */
#include "BenchRun.h"

#include "LargeGefFile.h"
#include "support/SampleFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

extern char **environ;

namespace benchrun
{

namespace
{

// A static inside a function is built on first use, so it does not depend on the order in which
// other files' statics are initialised.
std::string &Folder()
{
    static std::string folder;
    return folder;
}

std::vector<std::string> &Failures()
{
    static std::vector<std::string> failures;
    return failures;
}

} // namespace

bool QuickRun()
{
    // The environment is read only once, so a later setenv does not switch modes in the middle of
    // a run.
    static const bool quick = std::getenv("TARVANE_BENCH_QUICK") != nullptr;
    return quick;
}

long Scaled(long size)
{
    // For example, 100000 becomes 1000, and 50 would become 0 but is raised to 1.
    return QuickRun() ? std::max(1L, size / 100) : size;
}

int ChildTimeLimitSeconds(int seconds)
{
    // For example, 300 is capped at 120, while 30 stays 30.
    return QuickRun() ? std::min(seconds, 120) : seconds;
}

double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    // For example, tv_sec 2 and tv_nsec 500000000 give 2.5.
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

long OwnMemoryKiB(const char *key)
{
    std::ifstream status("/proc/self/status");
    const size_t length = std::strlen(key);
    // The key carries its colon, so a longer key with the same start does not match; strtol skips
    // the spaces before the number and stops at " kB".
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, length, key) == 0)
            return std::strtol(line.c_str() + length, nullptr, 10);
    return -1;
}

bool ResetPeakMemory()
{
    std::ofstream clear("/proc/self/clear_refs");
    // On Linux, writing "5" to clear_refs resets VmHWM to the current resident size.
    clear << "5";
    clear.close();
    // Closing flushes the write, so the stream's state after close shows whether the kernel
    // accepted it.
    return bool(clear);
}

double LoadAverage()
{
    double load[1] = {-1};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    // For example, {3,1,2} sorts to 1,2,3 and gives 2, while {4,1,3,2} gives (2+3)/2 = 2.5.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void DefaultToOffscreen()
{
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    // An empty value counts as unset.
    if (platform == nullptr || *platform == '\0')
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

bool SamplesRequiredButMissing()
{
    if (samples::present() || !samples::required())
        return false;
    std::fprintf(stderr, "%s (TARVANE_REQUIRE_SAMPLES=1)\n", samples::missingText().c_str());
    return true;
}

const std::string &ScratchFolder()
{
    return Folder();
}

bool MakeScratchFolder()
{
    // If the folder cannot be made, the path stays empty, and ScratchFolder returns that empty
    // path.
    Folder() = benchfiles::MakeScratchFolder();
    if (!Folder().empty())
        return true;
    std::fprintf(stderr, "no temporary folder in %s\n", benchfiles::BaseTempFolder().c_str());
    return false;
}

namespace
{

std::string ChildReport()
{
    return ScratchFolder() + "/child-report.txt";
}

std::string FailureBeside(const std::string &report)
{
    return report + ".why";
}

} // namespace

std::string FreshChildReport()
{
    const std::string report = ChildReport();
    // Both old files are removed first, so a report left by an earlier child is not read as this
    // child's.
    std::filesystem::remove(report);
    std::filesystem::remove(FailureBeside(report));
    return report;
}

void TellChildFailure(const std::string &report, const std::string &why)
{
    std::ofstream(FailureBeside(report)) << why << '\n';
}

std::string LastChildFailure()
{
    std::ifstream in(FailureBeside(ChildReport()));
    std::string why;
    if (!std::getline(in, why) || why.empty())
        return "it gave no reason (it crashed, was killed or wrote no figures)";
    return why;
}

bool RunSelf(std::vector<std::string> arguments, char *const *environment)
{
    // /proc/self/exe starts this same binary, whatever argv[0] held.
    arguments.insert(arguments.begin(), "/proc/self/exe");
    std::vector<char *> argv;
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environment) != 0)
        return false;
    int status = 0;
    // The result is true only for a normal exit with status 0; a child killed by a signal counts
    // as a failure.
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool RunSelf(std::vector<std::string> arguments)
{
    return RunSelf(std::move(arguments), environ);
}

void Fail(benchmark::State &state, const std::string &why)
{
    state.SkipWithError(why.c_str());
    Failures().push_back(why);
}

int RunBenchmarks(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    int status = 0;
    // With arguments it does not recognise, no benchmark runs and the status is 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        status = 1;
    else
        benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!Failures().empty()) {
        std::fprintf(stderr, "%zu benchmark(s) failed:\n", Failures().size());
        for (const std::string &why : Failures())
            std::fprintf(stderr, "  %s\n", why.c_str());
        status = 1;
    }
    // The error_code overload keeps a failed removal from throwing at the end of main.
    std::error_code ignored;
    std::filesystem::remove_all(ScratchFolder(), ignored);
    return status;
}

} // namespace benchrun
