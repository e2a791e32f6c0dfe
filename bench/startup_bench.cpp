// Start-up to the first sheet: the program started afresh on AZZ158, as a user
// starts it with a file (RunTarvane, the code main() runs), until the sheet of
// that file has been painted in its window. Each iteration is a child process
// (this program started again) that runs the program's own start; an event
// filter installed as the application is made answers the start's dialogs as a
// user would (a click closes the splash at once, the friction-ratio question is
// answered Yes; the ORG copy's progress runs its course) and, once a print preview with pages has painted,
// writes the child's CPU time (user + system), its page faults and the moment, and ends the child there.
// Reported: medians of the children beside the target, and the load average of the machine during the run. No
// time is judged here.
#include "platform/widgets/ImportRfForm.h"
#include "platform/widgets/PrintPreview.h"
#include "shell/OrgCopy.h"
#include "shell/ProgramEntry.h"
#include "shell/StartupScreen.h"
#include "support/SampleFolder.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace
{

constexpr const char *Azz158 = "AZZ158_gem_rotterdam.gef";
// Set in a child's environment: the file it writes its figures into.
constexpr const char *ReportVariable = "TARVANE_STARTUP_BENCH_REPORT";

// CTest's one-shot run sets TARVANE_BENCH_QUICK: one child instead of five.
bool QuickRun()
{
    return std::getenv("TARVANE_BENCH_QUICK") != nullptr;
}

double MonotonicSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

double Seconds(const timeval &time)
{
    return double(time.tv_sec) + double(time.tv_usec) * 1e-6;
}

// ---------------------------------------------------------------- the child

// Writes the child's figures and ends it at once: what follows the first sheet
// (the rest of the session, closing) is not start-up, and ending here also leaves
// no settings file behind.
[[noreturn]] void ReportAndExit()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double now = MonotonicSeconds();
    int status = 1;
    if (const char *report = std::getenv(ReportVariable)) {
        std::ofstream out(report);
        out.precision(9);
        out << Seconds(usage.ru_utime) << ' ' << Seconds(usage.ru_stime) << ' ' << now << ' '
            << usage.ru_minflt << ' ' << usage.ru_majflt << '\n';
        status = out ? 0 : 1;
    }
    std::_Exit(status);
}

// Answers the dialogs of the start and watches for the first painted sheet.
class StartWatcher : public QObject
{
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            // Only a modal dialog waits for an answer (a progress form runs its course).
            auto *dialog = qobject_cast<QDialog *>(watched);
            if (dialog && dialog->isModal())
                Answer(*dialog);
        } else if (event->type() == QEvent::Paint && !FSheetPainted) {
            // A preview paints its pages on its viewport, a child of its own.
            auto *widget = qobject_cast<QWidget *>(watched);
            auto *preview = widget ? qobject_cast<TPrintPreview *>(widget->parentWidget()) : nullptr;
            if (preview && preview->TotalPages() > 0) {
                FSheetPainted = true;
                // Once this paint has been done.
                QTimer::singleShot(0, this, [] { ReportAndExit(); });
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    // As a user answers, once the dialog is on screen; a dialog nobody expects ends
    // the child with its name, so that the benchmark never waits for ever.
    static void Answer(QDialog &dialog)
    {
        if (qobject_cast<TStartupScreen *>(&dialog)) {
            // A click on the version text closes the splash before its second is up.
            QTimer::singleShot(0, &dialog, [&dialog] { dialog.accept(); });
            return;
        }
        if (auto *question = qobject_cast<TImportRfForm *>(&dialog)) {
            QTimer::singleShot(0, question, [question] { question->YesButton->click(); });
            return;
        }
        // The copy into ORG shows its progress and closes itself.
        if (qobject_cast<TCopyProgessDlg *>(&dialog))
            return;
        std::fprintf(stderr, "an unexpected dialog at start: %s \"%s\"\n", dialog.metaObject()->className(),
                     qPrintable(dialog.windowTitle()));
        std::_Exit(3);
    }

    bool FSheetPainted = false;
};

// Runs as the application is made, before the program's own start.
void WatchTheStart()
{
    qApp->installEventFilter(new StartWatcher(qApp));
}

int Child(int argc, char **argv)
{
    qAddPreRoutine(WatchTheStart);
    RunTarvane(argc, argv);
    // The program ended without painting a sheet.
    std::fprintf(stderr, "the program ended before its first sheet was painted\n");
    return 2;
}

// ---------------------------------------------------------------- the benchmark

struct StartFigures {
    double cpuSeconds = -1;  // user + system, up to the first sheet
    double wallSeconds = -1; // from the start of the child to its first sheet
    double pageFaults = -1;
    bool ok = false;
};

// A folder made at start for whatever the children write, removed at the end.
std::string &ScratchFolder()
{
    static std::string folder;
    return folder;
}

// One start: a fresh copy of the file (opening it writes an ORG copy beside it)
// and an empty configuration folder (no settings file of the user's: the start of
// a first run, the same each time).
StartFigures StartOnce(const std::string &sample, int run)
{
    namespace fs = std::filesystem;
    StartFigures figures;
    const fs::path folder = fs::path(ScratchFolder()) / ("run" + std::to_string(run));
    std::error_code error;
    fs::remove_all(folder, error);
    fs::create_directories(folder / "config", error);
    fs::create_directories(folder / "runtime", error);
    fs::permissions(folder / "runtime", fs::perms::owner_all, error);
    const fs::path file = folder / Azz158;
    if (!fs::copy_file(sample, file, error))
        return figures;
    const std::string report = (folder / "report.txt").string();

    std::vector<std::string> environment = {std::string(ReportVariable) + "=" + report,
                                            "XDG_CONFIG_HOME=" + (folder / "config").string(),
                                            "XDG_RUNTIME_DIR=" + (folder / "runtime").string()};
    for (char **variable = environ; *variable != nullptr; ++variable) {
        const std::string entry = *variable;
        if (entry.rfind("XDG_CONFIG_HOME=", 0) != 0 && entry.rfind("XDG_RUNTIME_DIR=", 0) != 0)
            environment.push_back(entry);
    }
    std::vector<char *> envp;
    for (std::string &entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = "/proc/self/exe", argument = file.string();
    char *argv[] = {program.data(), argument.data(), nullptr};

    const double start = MonotonicSeconds();
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv, envp.data()) != 0)
        return figures;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return figures;
    double user = -1, system = -1, end = 0, minor = 0, major = 0;
    std::ifstream(report) >> user >> system >> end >> minor >> major;
    if (user < 0 || system < 0)
        return figures;
    figures.cpuSeconds = user + system;
    figures.wallSeconds = end - start;
    figures.pageFaults = minor + major;
    figures.ok = true;
    return figures;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double LoadAverage()
{
    double load[1] = {-1};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

void BM_StartupToFirstSheetAzz158(benchmark::State &state)
{
    if (!samples::present()) {
        state.SkipWithError(samples::missingText().c_str());
        return;
    }
    const std::string sample = samples::path(Azz158);
    std::vector<double> cpu, wall, faults, load;
    int run = 0;
    for (auto _ : state) {
        load.push_back(LoadAverage());
        const StartFigures figures = StartOnce(sample, run++);
        if (!figures.ok) {
            state.SkipWithError("the program did not reach its first sheet (see its messages above)");
            return;
        }
        cpu.push_back(figures.cpuSeconds);
        wall.push_back(figures.wallSeconds);
        faults.push_back(figures.pageFaults);
    }
    load.push_back(LoadAverage());
    state.counters["cpu_s"] = Median(cpu);
    state.counters["wall_s"] = Median(wall);
    state.counters["target_cpu_s"] = 0.4;
    state.counters["page_faults"] = Median(faults);
    state.counters["load1"] = Median(load);
}
BENCHMARK(BM_StartupToFirstSheetAzz158)->Unit(benchmark::kMillisecond)->Iterations(QuickRun() ? 1 : 5);

} // namespace

// A missing sample folder skips the benchmark, unless the run requires the samples
// (CI), where it fails.
int main(int argc, char **argv)
{
    // The children inherit it.
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (std::getenv(ReportVariable) != nullptr)
        return Child(argc, argv);
    if (!samples::present() && samples::required()) {
        std::fprintf(stderr, "%s (TARVANE_REQUIRE_SAMPLES=1)\n", samples::missingText().c_str());
        return 1;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvane-startup-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::fprintf(stderr, "no temporary folder in %s\n", std::filesystem::temp_directory_path().c_str());
        return 1;
    }
    ScratchFolder() = pattern;
    benchmark::Initialize(&argc, argv);
    int status = 0;
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        status = 1;
    else
        benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
    return status;
}
