// What the benchmark programs that measure in child processes share: the scratch
// folder their runs write into, this program started again as a child, the clocks
// and memory figures a child reports, the medians of the runs, and the end of
// main that runs the benchmarks and removes the folder. What each child does and
// reports stays with its benchmark.
#pragma once

#include <string>
#include <vector>

namespace benchmark
{
class State;
}

namespace benchrun
{

// The first argument that makes this program a child.
constexpr const char *ChildOption = "--child";

// CTest's one-shot run sets TARVANE_BENCH_QUICK: a large input shrinks a
// hundredfold, so that the run only shows that the benchmark still runs.
bool QuickRun();
long Scaled(long size);

// The longest a child waits for a step of its own: `seconds`, or two minutes at most
// in the quick run, whose children are done in seconds even on a loaded machine.
int ChildTimeLimitSeconds(int seconds);

// The CPU time this process has used, in seconds.
double ProcessCpuSeconds();

// A line of /proc/self/status in KiB (key "VmHWM:", the peak resident memory, or
// "VmRSS:", the present one); -1 when the system does not say.
long OwnMemoryKiB(const char *key);

// Starts the peak resident memory ("VmHWM:") afresh from the present one, so that
// the peak of one step can be read; false when the system does not allow it.
bool ResetPeakMemory();

// The machine's load average over the last minute; -1 when the system does not say.
double LoadAverage();

double Median(std::vector<double> values);

// Lets Qt draw without a screen, unless the caller chose a platform (the children
// inherit it).
void DefaultToOffscreen();

// True, with the message, when the samples are missing although the run requires
// them (CI); otherwise a missing sample folder skips the benchmarks.
bool SamplesRequiredButMissing();

// A folder made at start for whatever the runs write, removed by RunBenchmarks.
const std::string &ScratchFolder();
// Makes it; false, with the message, when no folder can be made.
bool MakeScratchFolder();

// The report file of a child in the scratch folder, removed so that a child that
// fails leaves none (and its reason with it).
std::string FreshChildReport();

// A child that fails writes why beside its report; the parent reads it back for the
// benchmark's error, which CTest's summary then shows without the child's output.
void TellChildFailure(const std::string &report, const std::string &why);
std::string LastChildFailure();

// Starts this program again with `arguments` after its name and the environment,
// and waits for it; true when it ended with 0.
bool RunSelf(std::vector<std::string> arguments, char *const *environment);
bool RunSelf(std::vector<std::string> arguments);

// Ends the benchmark with `why` as its error, as SkipWithError does, and fails the
// program: a child that did not bring its figures is a fault, not a skip (the
// samples absent are a skip). Google Benchmark itself ends with 0 either way.
void Fail(benchmark::State &state, const std::string &why);

// The end of main: runs the benchmarks named on the command line, then removes the
// scratch folder. The program's exit status: 1 when a benchmark failed.
int RunBenchmarks(int argc, char **argv);

} // namespace benchrun
