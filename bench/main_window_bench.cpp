// A long sounding opened as a user opens it: the main window as the program
// builds it, the Open command, its file dialog and the friction-ratio question
// answered as a user answers them, up to the moment the first sheet is painted;
// then the Data tab chosen, up to the moment its table is painted, and the Graph tab
// again, up to the moment its sheet is painted once more. Each run is a
// fresh child process (this program started again), so nothing of one run is warm
// in the next. Wall and CPU time and the child's peak memory, medians of the runs,
// beside their targets (the counters named target_...), with the load average of
// the machine while they ran; no time is judged here. Also "Edit" on the opened
// sounding: the data editor shown with all its rows, then cancelled, with the
// memory it takes and what stays after it closed; "Ok" after one typed value, against
// the open of the same sounding; "Edit" and "Dock window" on a sounding of many
// columns; and the longest stretch with nothing painted while a long sounding opens and
// while it is saved, in either GEF variant.
#include "BenchRun.h"
#include "LargeGefFile.h"
#include "editor/DataEditor.h"
#include "editor/formsounding.h"
#include "platform/MemoryReuse.h"
#include "platform/widgets/CommandGuard.h"
#include "platform/widgets/ImportRfForm.h"
#include "platform/widgets/PrintPreview.h"
#include "platform/widgets/ProgressForm.h"
#include "platform/widgets/SourceGrid.h"
#include "platform/widgets/StringGrid.h"
#include "shell/FormMainWindow.h"
#include "shell/ProgramEntry.h"
#include "support/ManyColumnsGef.h"
#include "support/SampleFolder.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

using namespace benchrun;

constexpr long LongSoundingScans = 200000;
// The sounding of 100 MB, and the longest a run may go with nothing painted: a window
// that changes nothing for longer looks hung.
constexpr long HundredMegabyteScans = 1390000;
constexpr double TargetLongestUnpaintedSeconds = 1;
// What a user should wait for the first sheet of a long sounding: the open road
// alone is about a microsecond per scan.
constexpr double TargetOpenSeconds = 5;
constexpr double TargetDataTabSeconds = 1;
// A tab switch that changes nothing the sheets show draws nothing again.
constexpr double TargetTabSwitchSeconds = 0.5;
// The data editor of a long sounding shown, in CPU seconds at 200,000 rows, and the
// memory it may add while shown.
constexpr double TargetEditCpuSeconds = 3;
constexpr double TargetEditMB = 150;

using Clock = std::chrono::steady_clock;

double WallSeconds()
{
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

// What a child measured of "Edit".
struct EditFigures {
    double wall = -1;     // "Edit" to the editor's grid painted, seconds
    double cpu = -1;      // the CPU time of the same
    double addedMB = -1;  // resident memory the shown editor added
    double keptMB = -1;   // resident memory still added once it was cancelled and gone
    double closedMB = -1; // resident memory still added by the open once the window closed
    bool ok = false;
};

// What a child measured of "Ok" after one typed value, beside the open.
struct OkFigures {
    double openWall = -1;   // Open command to the first sheet painted, seconds
    double openCpu = -1;    // the CPU time of the same
    double openPeakMB = -1; // peak resident memory when the sheet was painted
    double okWall = -1;     // "Ok" clicked to the click done (grid written, editor closed)
    double okCpu = -1;      // the CPU time of the same
    double sheetWall = -1;  // "Ok" clicked to the sheet painted again
    double sheetCpu = -1;   // the CPU time of the same
    double beforeMB = -1;   // resident memory with the editor shown, before "Ok"
    double okPeakMB = -1;   // peak resident memory from "Ok" to the sheet painted
    bool ok = false;
};

// What a child measured of "Edit" and "Dock window" on a sounding of many columns.
struct WideFigures {
    double editWall = -1;   // "Edit" to the editor's grid painted, seconds
    double editCpu = -1;    // the CPU time of the same
    double dockWall = -1;   // "Dock window" and the tiling to the grid painted again
    double dockCpu = -1;    // the CPU time of the same
    double resizeWall = -1; // the docked editor made wider to its grid painted again
    bool ok = false;
};

// What a child measured of the paints while a command ran.
struct StretchFigures {
    double wall = -1;    // the command to its end (the sheet painted, the save done), seconds
    double longest = -1; // the longest stretch with nothing painted in it, seconds
    // The figure the progress form showed as that stretch began and as it ended; -1
    // while no form was shown.
    int fromPercent = -1;
    int toPercent = -1;
    int paints = 0;
    bool ok = false;
};

// What one child measured.
struct WindowFigures {
    double openWall = -1;      // Open command to the first sheet painted, seconds
    double openCpu = -1;       // the CPU time of the same
    double openPeakMB = -1;    // peak resident memory when the sheet was painted
    double dataWall = -1;      // Data tab chosen to its table painted
    double dataCpu = -1;       // the CPU time of the same
    double dataPeakMB = -1;    // peak resident memory when the table was painted
    double graphWall = -1;     // Graph tab chosen again to its sheet painted
    double graphCpu = -1;      // the CPU time of the same
    double windowMB = -1;      // resident memory of the shown main window before the open
    int unexpectedDialogs = 0; // dialogs other than the file dialog and the question
    bool ok = false;
};

// ------------------------------------------------------------------ the child

// Answers the window's dialogs as a user does, every 10 ms: the file dialog with the
// file, the friction-ratio question with "No" (the button Enter presses); a message
// box is counted and closed. Other dialogs (the progress of the copy into ORG, the
// progress form) run their course.
class UserAnswers : public QObject
{
  public:
    explicit UserAnswers(const QString &file) : File(file)
    {
        connect(&Timer, &QTimer::timeout, this, [this] { Answer(); });
        Timer.start(10);
    }
    int Unexpected = 0;

  private:
    void Answer()
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (dialog == nullptr || dialog == Answered)
            return;
        Answered = dialog;
        if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
            auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            auto *list = files->findChild<QAbstractItemView *>(QStringLiteral("listView"));
            if (name != nullptr && list != nullptr) {
                files->setDirectory(QFileInfo(File).absolutePath());
                list->selectionModel()->clear();
                name->setText(QFileInfo(File).fileName());
                QMetaObject::invokeMethod(files, "accept");
                return;
            }
        }
        if (auto *question = qobject_cast<TImportRfForm *>(dialog)) {
            question->NoButton->click();
            return;
        }
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            ++Unexpected;
            std::fprintf(stderr, "an unexpected message \"%s\" was closed\n", qPrintable(box->text()));
            box->reject();
        }
    }

    QString File;
    QTimer Timer;
    QPointer<QDialog> Answered;
};

// Runs `action` once a user could act: no run going on (a run shows the busy cursor
// from its start to its end) and no dialog waiting for an answer. A watched paint can
// come inside a run, whose progress form has the program process what waits; a step
// taken there is one no user can take, as their input waits for the run's end and is
// dropped then. And while it is dropped, so is the closing of a window: Qt delivers
// close() of a window as the window system's event. "Ok" of the data editor clicked
// from a timer as a slow open ended lost the editor's closing that way, and the
// sheet was never drawn again.
void WhenUserCanAct(QObject *context, const std::function<void()> &action)
{
    if (QApplication::overrideCursor() == nullptr && QApplication::activeModalWidget() == nullptr) {
        action();
        return;
    }
    QTimer::singleShot(10, context, [context, action] { WhenUserCanAct(context, action); });
}

// Watches the paints: the first sheet is painted when the sheet preview paints a
// page of a finished document; the Data tab when its table paints. A callback runs
// once its paint is done and a user could act (WhenUserCanAct); its figures end
// when the paint was done.
class PaintWatch : public QObject
{
  public:
    std::function<void()> SheetPainted;
    std::function<void()> TablePainted;
    std::function<void()> EditorPainted;
    // When the paint of the running callback was done.
    double PaintedWall = 0;
    double PaintedCpu = 0;

    // What the child still waits for, for the message of a child that gives up.
    std::string Awaited() const
    {
        std::string awaited;
        const auto add = [&awaited](const char *what) {
            awaited += (awaited.empty() ? "" : " and ") + std::string(what);
        };
        if (SheetPainted)
            add("the sheet painted");
        if (TablePainted)
            add("the Data tab's table painted");
        if (EditorPainted)
            add("the data editor's grid painted");
        if (Pending > 0)
            add("the end of the run in which a watched paint came");
        return awaited.empty() ? "no paint" : awaited;
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        QObject *owner = watched->parent();
        if (auto *preview = qobject_cast<TPrintPreview *>(owner)) {
            if (SheetPainted && preview->objectName() == QLatin1String("PrintPreview1") && !preview->Busy() &&
                preview->TotalPages() > 0)
                Then(SheetPainted);
        } else if (auto *table = qobject_cast<TSourceGrid *>(owner)) {
            if (TablePainted && table->objectName() == QLatin1String("DataGrid"))
                Then(TablePainted);
        } else if (auto *grid = qobject_cast<TStringGrid *>(owner)) {
            if (EditorPainted && grid->objectName() == QLatin1String("DataGridEdit"))
                Then(EditorPainted);
        }
        return false;
    }

  private:
    // Once this paint is done, its moment noted; the callback once a user could act.
    void Then(std::function<void()> &callback)
    {
        ++Pending;
        QTimer::singleShot(0, this, [this, done = std::exchange(callback, nullptr)] {
            const double wall = WallSeconds();
            const double cpu = ProcessCpuSeconds();
            WhenUserCanAct(this, [this, wall, cpu, done] {
                --Pending;
                PaintedWall = wall;
                PaintedCpu = cpu;
                done();
            });
        });
    }

    int Pending = 0;
};

TSoundingForm *OpenSoundingWindow(const TMainWindow &main)
{
    for (QMdiSubWindow *window : main.MdiArea->subWindowList())
        if (auto *form = qobject_cast<TSoundingForm *>(window))
            return form;
    return nullptr;
}

// A child's program: the program's start (shell/ProgramEntry.cpp) without the splash,
// the user's answers for the file of the command line (argv[4]) and the paints
// watched. argv[2] names the child, argv[3] is the report file the child writes its
// figures into.
class ChildProgram
{
  public:
    ChildProgram(int &argc, char **argv)
        : App(argc, argv), Windows(Options()), Answers(QString::fromLocal8Bit(argv[4])), Kind(argv[2]),
          Report(argv[3])
    {
        QApplication::setApplicationName(QStringLiteral("Tarvane"));
        App.installEventFilter(&Watch);
    }
    TMainWindow &Main() { return Windows.MainWindow(); }
    // Ends the child's event loop with 1, saying why: the benchmark then fails with it.
    void Fail(const std::string &why) const
    {
        std::fprintf(stderr, "%s: %s\n", Kind.c_str(), why.c_str());
        TellChildFailure(Report, why);
        QApplication::exit(1);
    }
    // A child that waited this long for what it watches gives up, saying what did not come.
    void GiveUpAfter(int seconds)
    {
        const int limit = ChildTimeLimitSeconds(seconds);
        QTimer::singleShot(std::chrono::seconds(limit), &App, [this, limit] {
            Fail("gave up after " + std::to_string(limit) + " s waiting for " + Watch.Awaited());
        });
    }
    // The window would ask whether to save the sounding: once the figures are
    // written, the child ends here.
    [[noreturn]] static void End(int status)
    {
        std::fflush(nullptr);
        _exit(status);
    }

  private:
    static TMainWindowOptions Options()
    {
        TMainWindowOptions options;
        options.ShowSplash = false;
        return options;
    }
    // Before the application: the heap keeps freed memory as the program's start sets it.
    struct HeapAsAtStart {
        HeapAsAtStart() { KeepFreedMemoryForReuse(); }
    } Heap;

  public:
    TGuardedApplication App;
    TProgramWindows Windows;
    UserAnswers Answers;
    PaintWatch Watch;

  private:
    std::string Kind;
    std::string Report;
};

// The open of the file through the Open command and the Data tab. Writes its figures
// into the report file; exits 0 when both were painted.
int Child(int argc, char **argv)
{
    if (argc < 5)
        return 1;
    const char *report = argv[3];
    ChildProgram program(argc, argv);
    TMainWindow &mainWindow = program.Main();
    PaintWatch &watch = program.Watch;

    WindowFigures figures;
    double wallStart = 0, cpuStart = 0;
    const auto startClocks = [&] {
        wallStart = WallSeconds();
        cpuStart = ProcessCpuSeconds();
    };
    // Last, back to the Graph tab, up to its sheet painted again.
    const auto graphPainted = [&] {
        figures.graphWall = watch.PaintedWall - wallStart;
        figures.graphCpu = watch.PaintedCpu - cpuStart;
        QApplication::exit(0);
    };
    watch.TablePainted = [&] {
        figures.dataWall = watch.PaintedWall - wallStart;
        figures.dataCpu = watch.PaintedCpu - cpuStart;
        figures.dataPeakMB = double(OwnMemoryKiB("VmHWM:")) / 1024;
        TSoundingForm *form = OpenSoundingWindow(mainWindow);
        if (form == nullptr) {
            program.Fail("no sounding window once the Data tab was painted");
            return;
        }
        watch.SheetPainted = graphPainted;
        startClocks();
        form->PageControl_Charts_data->setCurrentWidget(form->TabSheet_cptChart);
    };
    watch.SheetPainted = [&] {
        figures.openWall = watch.PaintedWall - wallStart;
        figures.openCpu = watch.PaintedCpu - cpuStart;
        figures.openPeakMB = double(OwnMemoryKiB("VmHWM:")) / 1024;
        TSoundingForm *form = OpenSoundingWindow(mainWindow);
        if (form == nullptr) {
            program.Fail("no sounding window once its sheet was painted");
            return;
        }
        startClocks();
        form->PageControl_Charts_data->setCurrentWidget(form->TabSheet_cptData);
    };
    // The shown window settles first; then the user chooses Open.
    QTimer::singleShot(200, &mainWindow, [&] {
        figures.windowMB = double(OwnMemoryKiB("VmRSS:")) / 1024;
        startClocks();
        mainWindow.Open->trigger();
    });
    // A run that paints neither ends.
    program.GiveUpAfter(600);
    const int status = program.App.exec();
    figures.unexpectedDialogs = program.Answers.Unexpected;
    std::ofstream(report) << figures.openWall << ' ' << figures.openCpu << ' ' << figures.openPeakMB << ' '
                          << figures.dataWall << ' ' << figures.dataCpu << ' ' << figures.dataPeakMB << ' '
                          << figures.windowMB << ' ' << figures.unexpectedDialogs << ' ' << figures.graphWall
                          << ' ' << figures.graphCpu << '\n';
    ChildProgram::End(status);
}

// The file opened through the Open command as above; once its first sheet is painted,
// "Edit" up to the editor's grid painted, then "Cancel" and the editor gone.
int EditChild(int argc, char **argv)
{
    if (argc < 5)
        return 1;
    const char *report = argv[3];
    ChildProgram program(argc, argv);
    TMainWindow &mainWindow = program.Main();
    PaintWatch &watch = program.Watch;

    EditFigures figures;
    double wallStart = 0, cpuStart = 0, rssBefore = 0, rssBeforeOpen = 0;
    QPointer<TEditDataNewForm> editor;
    QPointer<TSoundingForm> window;
    watch.EditorPainted = [&] {
        figures.wall = watch.PaintedWall - wallStart;
        figures.cpu = watch.PaintedCpu - cpuStart;
        figures.addedMB = double(OwnMemoryKiB("VmRSS:")) / 1024 - rssBefore;
        if (editor.isNull()) {
            program.Fail("the data editor was gone once its grid was painted");
            return;
        }
        editor->CancelButton->click();
        // The closed editor is deleted by the event loop; then what stays is measured,
        // and again once the window was closed without saving.
        QTimer::singleShot(500, &mainWindow, [&] {
            figures.keptMB = double(OwnMemoryKiB("VmRSS:")) / 1024 - rssBefore;
            if (!editor.isNull() || window.isNull()) {
                program.Fail(!editor.isNull() ? "the data editor was still there half a second after Cancel"
                                              : "the sounding window was gone after Cancel");
                return;
            }
            window->SaveToGef = TSaveAtClose::No;
            window->close();
            QTimer::singleShot(500, &mainWindow, [&] {
                figures.closedMB = double(OwnMemoryKiB("VmRSS:")) / 1024 - rssBeforeOpen;
                if (!window.isNull()) {
                    program.Fail("the sounding window was still there half a second after it was closed");
                    return;
                }
                QApplication::exit(0);
            });
        });
    };
    watch.SheetPainted = [&] {
        TSoundingForm *form = OpenSoundingWindow(mainWindow);
        if (form == nullptr) {
            program.Fail("no sounding window once its sheet was painted");
            return;
        }
        window = form;
        rssBefore = double(OwnMemoryKiB("VmRSS:")) / 1024;
        wallStart = WallSeconds();
        cpuStart = ProcessCpuSeconds();
        editor = form->EditClick();
    };
    QTimer::singleShot(200, &mainWindow, [&] {
        rssBeforeOpen = double(OwnMemoryKiB("VmRSS:")) / 1024;
        mainWindow.Open->trigger();
    });
    program.GiveUpAfter(900);
    const int status = program.App.exec();
    std::ofstream(report) << figures.wall << ' ' << figures.cpu << ' ' << figures.addedMB << ' '
                          << figures.keptMB << ' ' << figures.closedMB << '\n';
    ChildProgram::End(status);
}

// The file opened through the Open command as above; once its first sheet is painted,
// "Edit"; once the editor's grid is painted, one value typed into its first data cell
// and "Ok", up to the click done and up to the sheet painted again.
int EditOkChild(int argc, char **argv)
{
    if (argc < 5)
        return 1;
    const char *report = argv[3];
    ChildProgram program(argc, argv);
    TMainWindow &mainWindow = program.Main();
    PaintWatch &watch = program.Watch;

    OkFigures figures;
    double wallStart = 0, cpuStart = 0;
    const auto startClocks = [&] {
        wallStart = WallSeconds();
        cpuStart = ProcessCpuSeconds();
    };
    QPointer<TEditDataNewForm> editor;
    const auto sheetAgain = [&] {
        figures.sheetWall = watch.PaintedWall - wallStart;
        figures.sheetCpu = watch.PaintedCpu - cpuStart;
        figures.okPeakMB = double(OwnMemoryKiB("VmHWM:")) / 1024;
        QApplication::exit(0);
    };
    watch.EditorPainted = [&] {
        if (editor.isNull()) {
            program.Fail("the data editor was gone once its grid was painted");
            return;
        }
        // As the cell's editor stores what was typed.
        editor->DataGridEdit->SetCells(1, 1, QStringLiteral("1.234"));
        QApplication::processEvents();
        figures.beforeMB = double(OwnMemoryKiB("VmRSS:")) / 1024;
        ResetPeakMemory();
        watch.SheetPainted = sheetAgain;
        startClocks();
        editor->OkButton->click();
        figures.okWall = WallSeconds() - wallStart;
        figures.okCpu = ProcessCpuSeconds() - cpuStart;
        // Ok closes the editor and draws the sheet again: an editor still shown would
        // leave the child waiting for a paint that never comes.
        if (!editor.isNull() && editor->isVisible())
            program.Fail("the data editor was still shown after Ok");
    };
    watch.SheetPainted = [&] {
        figures.openWall = watch.PaintedWall - wallStart;
        figures.openCpu = watch.PaintedCpu - cpuStart;
        figures.openPeakMB = double(OwnMemoryKiB("VmHWM:")) / 1024;
        TSoundingForm *form = OpenSoundingWindow(mainWindow);
        if (form == nullptr) {
            program.Fail("no sounding window once its sheet was painted");
            return;
        }
        editor = form->EditClick();
    };
    QTimer::singleShot(200, &mainWindow, [&] {
        startClocks();
        mainWindow.Open->trigger();
    });
    program.GiveUpAfter(900);
    const int status = program.App.exec();
    std::ofstream(report) << figures.openWall << ' ' << figures.openCpu << ' ' << figures.openPeakMB << ' '
                          << figures.okWall << ' ' << figures.okCpu << ' ' << figures.sheetWall << ' '
                          << figures.sheetCpu << ' ' << figures.beforeMB << ' ' << figures.okPeakMB << '\n';
    ChildProgram::End(status);
}

// A file of many columns opened through the Open command; once its first sheet is
// painted, "Edit" up to the editor's grid painted; then "Dock window" with its tiling
// up to the grid painted again, and the docked editor made wider up to the same.
int EditWideChild(int argc, char **argv)
{
    if (argc < 5)
        return 1;
    const char *report = argv[3];
    ChildProgram program(argc, argv);
    TMainWindow &mainWindow = program.Main();
    PaintWatch &watch = program.Watch;

    WideFigures figures;
    double wallStart = 0, cpuStart = 0;
    const auto startClocks = [&] {
        wallStart = WallSeconds();
        cpuStart = ProcessCpuSeconds();
    };
    QPointer<TEditDataNewForm> editor;
    const auto resized = [&] {
        figures.resizeWall = watch.PaintedWall - wallStart;
        QApplication::exit(0);
    };
    const auto docked = [&] {
        figures.dockWall = watch.PaintedWall - wallStart;
        figures.dockCpu = watch.PaintedCpu - cpuStart;
        QWidget *frame = editor.isNull() ? nullptr : editor->parentWidget();
        if (frame == nullptr) {
            program.Fail("the docked data editor has no frame");
            return;
        }
        watch.EditorPainted = resized;
        startClocks();
        frame->resize(frame->width() + 100, frame->height());
    };
    watch.EditorPainted = [&] {
        figures.editWall = watch.PaintedWall - wallStart;
        figures.editCpu = watch.PaintedCpu - cpuStart;
        if (editor.isNull()) {
            program.Fail("the data editor was gone once its grid was painted");
            return;
        }
        watch.EditorPainted = docked;
        startClocks();
        editor->DockWindowCheckBox->click();
        // The tiling that follows the docking, at once rather than after its delay.
        editor->Tile66ProTimer->stop();
        editor->Tile66ProTimerTimer();
    };
    watch.SheetPainted = [&] {
        TSoundingForm *form = OpenSoundingWindow(mainWindow);
        if (form == nullptr) {
            program.Fail("no sounding window once its sheet was painted");
            return;
        }
        startClocks();
        editor = form->EditClick();
    };
    QTimer::singleShot(200, &mainWindow, [&] { mainWindow.Open->trigger(); });
    program.GiveUpAfter(900);
    const int status = program.App.exec();
    std::ofstream(report) << figures.editWall << ' ' << figures.editCpu << ' ' << figures.dockWall << ' '
                          << figures.dockCpu << ' ' << figures.resizeWall << '\n';
    ChildProgram::End(status);
}

// Notes the paints of every window from Start to Stop: the longest stretch with none
// (the start and the stop end stretches too), and the progress form's figure at either
// end of it.
class StretchWatch : public QObject
{
  public:
    void Start()
    {
        Figures = StretchFigures();
        Figures.longest = 0;
        Started = Last = WallSeconds();
        LastPercent = ProgressShown();
        Watching = true;
    }
    // The end at `at` (now, or the moment the last paint watched was done).
    void Stop(double at = WallSeconds())
    {
        if (at > Last)
            Note(at);
        Watching = false;
        Figures.wall = at - Started;
    }
    StretchFigures Figures;

  protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (Watching && event->type() == QEvent::Paint) {
            ++Figures.paints;
            Note(WallSeconds());
        }
        return false;
    }

  private:
    void Note(double now)
    {
        const int percent = ProgressShown();
        if (now - Last > Figures.longest) {
            Figures.longest = now - Last;
            Figures.fromPercent = LastPercent;
            Figures.toPercent = percent;
        }
        Last = now;
        LastPercent = percent;
    }
    static int ProgressShown()
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *form = qobject_cast<TProgressForm *>(window); form != nullptr && form->isVisible())
                return form->ProgressBar1->value();
        return -1;
    }

    bool Watching = false;
    double Started = 0;
    double Last = 0;
    int LastPercent = -1;
};

// The file of the command line (argv[4]) opened through the Open command as a start file
// is (no file dialog), with every paint watched up to its first sheet painted; with
// argv[5] (the GEF variant, as a number), then saved with the Save command, watched
// from the command to its end. Writes the figures of the open or of the save.
int StretchesChild(int argc, char **argv)
{
    if (argc < 5)
        return 1;
    const char *report = argv[3];
    const bool save = argc >= 6;
    ChildProgram program(argc, argv);
    TMainWindow &mainWindow = program.Main();
    StretchWatch stretches;
    program.App.installEventFilter(&stretches);
    if (save)
        mainWindow.GefFileType = TGefFileType(std::atoi(argv[5]));
    program.Watch.SheetPainted = [&] {
        if (!save) {
            stretches.Stop(program.Watch.PaintedWall);
            QApplication::exit(0);
            return;
        }
        // The window settles; then the user chooses Save.
        QTimer::singleShot(200, &mainWindow, [&] {
            stretches.Start();
            mainWindow.Save->trigger();
            stretches.Stop();
            if (mainWindow.StatusText() != QLatin1String("GEF-file saved")) {
                program.Fail("the save said \"" + mainWindow.StatusText().toStdString() + "\"");
                return;
            }
            QApplication::exit(0);
        });
    };
    QTimer::singleShot(200, &mainWindow, [&] {
        mainWindow.StartFile = QString::fromLocal8Bit(argv[4]);
        if (!save)
            stretches.Start();
        mainWindow.Open->trigger();
    });
    program.GiveUpAfter(900);
    const int status = program.App.exec();
    const StretchFigures &figures = stretches.Figures;
    std::ofstream(report) << figures.wall << ' ' << figures.longest << ' ' << figures.fromPercent << ' '
                          << figures.toPercent << ' ' << figures.paints << '\n';
    ChildProgram::End(status);
}

// ------------------------------------------------------------------ the parent

WindowFigures RunChild(const std::string &file)
{
    const std::string report = FreshChildReport();
    WindowFigures figures;
    if (!RunSelf({ChildOption, "window-open", report, file}))
        return figures;
    std::ifstream in(report);
    in >> figures.openWall >> figures.openCpu >> figures.openPeakMB >> figures.dataWall >> figures.dataCpu >>
        figures.dataPeakMB >> figures.windowMB >> figures.unexpectedDialogs >> figures.graphWall >>
        figures.graphCpu;
    figures.ok = bool(in) && figures.openWall >= 0 && figures.dataWall >= 0 && figures.graphWall >= 0;
    return figures;
}

// Runs Child on a copy of the long sounding in a scratch folder of its own (opening
// writes beside the file), with the load average before and after added to Load.
template <typename Child>
auto OnCopy(const benchfiles::LargeGefFile &File, const std::string &Folder, std::vector<double> &Load,
            Child child)
{
    const std::string folder = ScratchFolder() + Folder;
    std::filesystem::create_directories(folder);
    const std::string copy = folder + "/long.gef";
    std::filesystem::copy_file(File.path(), copy);
    Load.push_back(LoadAverage());
    const auto figures = child(copy);
    Load.push_back(LoadAverage());
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return figures;
}

// The long sounding of the benchmark's argument (scaled), made once and kept while
// the runs ask for the same size; null, the run skipped with the reason, when the
// samples are absent or the file could not be made.
const benchfiles::LargeGefFile *LongSounding(benchmark::State &state)
{
    if (!samples::present()) {
        state.SkipWithError(samples::missingText().c_str());
        return nullptr;
    }
    const long scans = Scaled(long(state.range(0)));
    static std::unique_ptr<benchfiles::LargeGefFile> file;
    if (!file || file->scans() != scans)
        file = std::make_unique<benchfiles::LargeGefFile>(scans);
    if (file->bytes() == 0) {
        state.SkipWithError("the sample could not be turned into a large file");
        return nullptr;
    }
    return file.get();
}

// The long sounding (the largest sample's rows repeated to 200,000 scans, 84 depth
// pages) opened through the main window, each run in a fresh child; the file is
// copied into a folder of its own for each run, as opening writes beside it.
void BM_LongSoundingOpenToFirstSheet(benchmark::State &state)
{
    const benchfiles::LargeGefFile *file = LongSounding(state);
    if (!file)
        return;
    const long scans = file->scans();
    std::vector<double> openWall, openCpu, openPeak, dataWall, dataCpu, dataPeak, graphWall, graphCpu, window,
        load;
    int run = 0, unexpected = 0;
    for (auto _ : state) {
        const WindowFigures figures = OnCopy(*file, "/run" + std::to_string(run++), load, RunChild);
        if (!figures.ok) {
            Fail(state, "the child that opens the long sounding failed: " + LastChildFailure());
            return;
        }
        openWall.push_back(figures.openWall);
        openCpu.push_back(figures.openCpu);
        openPeak.push_back(figures.openPeakMB);
        dataWall.push_back(figures.dataWall);
        dataCpu.push_back(figures.dataCpu);
        dataPeak.push_back(figures.dataPeakMB);
        graphWall.push_back(figures.graphWall);
        graphCpu.push_back(figures.graphCpu);
        window.push_back(figures.windowMB);
        unexpected += figures.unexpectedDialogs;
    }
    state.counters["scans"] = double(scans);
    state.counters["file_MB"] = double(file->bytes()) / 1e6;
    state.counters["open_wall_s"] = Median(openWall);
    state.counters["open_cpu_s"] = Median(openCpu);
    state.counters["open_cpu_us_per_scan"] = Median(openCpu) * 1e6 / double(scans);
    state.counters["target_open_wall_s"] = TargetOpenSeconds;
    state.counters["open_peak_MB"] = Median(openPeak);
    state.counters["window_MB"] = Median(window);
    state.counters["data_tab_wall_s"] = Median(dataWall);
    state.counters["data_tab_cpu_s"] = Median(dataCpu);
    state.counters["target_data_tab_wall_s"] = TargetDataTabSeconds;
    state.counters["data_tab_peak_MB"] = Median(dataPeak);
    state.counters["graph_tab_wall_s"] = Median(graphWall);
    state.counters["graph_tab_cpu_s"] = Median(graphCpu);
    state.counters["target_tab_switch_wall_s"] = TargetTabSwitchSeconds;
    state.counters["load_avg"] = Median(load);
    state.counters["unexpected_dialogs"] = unexpected;
}
BENCHMARK(BM_LongSoundingOpenToFirstSheet)
    ->Arg(LongSoundingScans)
    ->Unit(benchmark::kSecond)
    ->Iterations(5)
    ->UseRealTime();
// The same open at 100,000 and 1,000,000 scans, once each: the CPU time per scan
// shows whether the open stays linear.
BENCHMARK(BM_LongSoundingOpenToFirstSheet)
    ->Name("BM_LongSoundingOpenPerScan")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

EditFigures RunEditChild(const std::string &file)
{
    const std::string report = FreshChildReport();
    EditFigures figures;
    if (!RunSelf({ChildOption, "window-edit", report, file}))
        return figures;
    std::ifstream in(report);
    in >> figures.wall >> figures.cpu >> figures.addedMB >> figures.keptMB >> figures.closedMB;
    figures.ok = bool(in) && figures.wall >= 0;
    return figures;
}

// "Edit" on a long sounding of 10,000, 50,000 and 200,000 scans, opened through the
// main window, each run in a fresh child: the editor shown with all its rows, the
// memory it adds, what is still added once it was cancelled, and what the open still
// adds once the window was closed.
void BM_LongSoundingEdit(benchmark::State &state)
{
    const benchfiles::LargeGefFile *file = LongSounding(state);
    if (!file)
        return;
    const long scans = file->scans();
    std::vector<double> wall, cpu, added, kept, closed, load;
    int run = 0;
    for (auto _ : state) {
        const EditFigures figures = OnCopy(*file, "/edit" + std::to_string(run++), load, RunEditChild);
        if (!figures.ok) {
            Fail(state, "the child that edits the long sounding failed: " + LastChildFailure());
            return;
        }
        wall.push_back(figures.wall);
        cpu.push_back(figures.cpu);
        added.push_back(figures.addedMB);
        kept.push_back(figures.keptMB);
        closed.push_back(figures.closedMB);
    }
    state.counters["scans"] = double(scans);
    state.counters["edit_wall_s"] = Median(wall);
    state.counters["edit_cpu_s"] = Median(cpu);
    state.counters["edit_cpu_us_per_row"] = Median(cpu) * 1e6 / double(scans);
    state.counters["target_edit_cpu_s_at_200000"] = TargetEditCpuSeconds;
    state.counters["edit_added_MB"] = Median(added);
    state.counters["target_edit_added_MB"] = TargetEditMB;
    state.counters["kept_after_cancel_MB"] = Median(kept);
    state.counters["kept_after_close_MB"] = Median(closed);
    state.counters["target_kept_after_close_MB"] = 100;
    state.counters["load_avg"] = Median(load);
}
BENCHMARK(BM_LongSoundingEdit)
    ->Arg(10000)
    ->Arg(50000)
    ->Arg(LongSoundingScans)
    ->Unit(benchmark::kSecond)
    ->Iterations(3)
    ->UseRealTime();

OkFigures RunEditOkChild(const std::string &file)
{
    const std::string report = FreshChildReport();
    OkFigures figures;
    if (!RunSelf({ChildOption, "window-edit-ok", report, file}))
        return figures;
    std::ifstream in(report);
    in >> figures.openWall >> figures.openCpu >> figures.openPeakMB >> figures.okWall >> figures.okCpu >>
        figures.sheetWall >> figures.sheetCpu >> figures.beforeMB >> figures.okPeakMB;
    figures.ok = bool(in) && figures.openWall >= 0 && figures.sheetWall >= 0;
    return figures;
}

// "Ok" after one value typed into the data editor of a long sounding of 200,000 and
// 1,000,000 scans, opened through the main window, each run in a fresh child: the
// time to the click done (the grid written into the sounding, the editor closed) and
// to the sheet painted again, and the peak memory from the click on, beside the open
// of the same sounding in the same child. Writing the grid back and what follows
// (the derived signals, the Data tab, the sheets) should take well under the open.
void BM_LongSoundingEditOk(benchmark::State &state)
{
    const benchfiles::LargeGefFile *file = LongSounding(state);
    if (!file)
        return;
    const long scans = file->scans();
    std::vector<double> openWall, openCpu, openPeak, okWall, okCpu, sheetWall, sheetCpu, before, okPeak, load;
    int run = 0;
    for (auto _ : state) {
        const OkFigures figures = OnCopy(*file, "/ok" + std::to_string(run++), load, RunEditOkChild);
        if (!figures.ok) {
            Fail(state,
                 "the child that clicks Ok in the long sounding's editor failed: " + LastChildFailure());
            return;
        }
        openWall.push_back(figures.openWall);
        openCpu.push_back(figures.openCpu);
        openPeak.push_back(figures.openPeakMB);
        okWall.push_back(figures.okWall);
        okCpu.push_back(figures.okCpu);
        sheetWall.push_back(figures.sheetWall);
        sheetCpu.push_back(figures.sheetCpu);
        before.push_back(figures.beforeMB);
        okPeak.push_back(figures.okPeakMB);
    }
    state.counters["scans"] = double(scans);
    state.counters["open_wall_s"] = Median(openWall);
    state.counters["open_cpu_s"] = Median(openCpu);
    state.counters["open_peak_MB"] = Median(openPeak);
    state.counters["ok_wall_s"] = Median(okWall);
    state.counters["ok_cpu_s"] = Median(okCpu);
    state.counters["ok_cpu_us_per_scan"] = Median(okCpu) * 1e6 / double(scans);
    state.counters["ok_to_sheet_wall_s"] = Median(sheetWall);
    state.counters["ok_to_sheet_cpu_s"] = Median(sheetCpu);
    state.counters["editor_shown_MB"] = Median(before);
    state.counters["ok_peak_MB"] = Median(okPeak);
    state.counters["load_avg"] = Median(load);
}
BENCHMARK(BM_LongSoundingEditOk)
    ->Arg(LongSoundingScans)
    ->Arg(1000000)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

WideFigures RunEditWideChild(const std::string &file)
{
    const std::string report = FreshChildReport();
    WideFigures figures;
    if (!RunSelf({ChildOption, "window-edit-wide", report, file}))
        return figures;
    std::ifstream in(report);
    in >> figures.editWall >> figures.editCpu >> figures.dockWall >> figures.dockCpu >> figures.resizeWall;
    figures.ok = bool(in) && figures.editWall >= 0 && figures.resizeWall >= 0;
    return figures;
}

// "Edit" on a file of length, qc, fs and 60,000 more columns over a few scans, opened
// through the main window, each run in a fresh child: the editor shown with a column
// per signal, then docked and tiled, then made wider. The columns are sized once
// when shown, in a time that grows with their number, not again on each resize.
void BM_WideSoundingEdit(benchmark::State &state)
{
    const int more = int(Scaled(long(state.range(0))));
    // Scans of one digit: a data line of 60,000 columns stays within what the reader
    // takes.
    const QByteArray text = manycolumns::GefFile(more, 9);
    const std::string folder = ScratchFolder() + "/wide";
    std::vector<double> editWall, editCpu, dockWall, dockCpu, resizeWall, load;
    for (auto _ : state) {
        std::filesystem::create_directories(folder);
        const std::string path = folder + "/wide.gef";
        std::ofstream(path, std::ios::binary).write(text.constData(), text.size());
        load.push_back(LoadAverage());
        const WideFigures figures = RunEditWideChild(path);
        load.push_back(LoadAverage());
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        if (!figures.ok) {
            Fail(state, "the child that edits the wide sounding failed: " + LastChildFailure());
            return;
        }
        editWall.push_back(figures.editWall);
        editCpu.push_back(figures.editCpu);
        dockWall.push_back(figures.dockWall);
        dockCpu.push_back(figures.dockCpu);
        resizeWall.push_back(figures.resizeWall);
    }
    state.counters["columns"] = double(more + 3);
    state.counters["edit_wall_s"] = Median(editWall);
    state.counters["edit_cpu_s"] = Median(editCpu);
    state.counters["dock_wall_s"] = Median(dockWall);
    state.counters["dock_cpu_s"] = Median(dockCpu);
    state.counters["resize_wall_s"] = Median(resizeWall);
    state.counters["target_edit_wall_s"] = 1;
    state.counters["load_avg"] = Median(load);
}
BENCHMARK(BM_WideSoundingEdit)->Arg(60000)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

StretchFigures RunStretchesChild(const std::string &file, const std::string &variant)
{
    const std::string report = FreshChildReport();
    StretchFigures figures;
    std::vector<std::string> arguments{ChildOption, "window-stretches", report, file};
    if (!variant.empty())
        arguments.push_back(variant);
    if (!RunSelf(arguments))
        return figures;
    std::ifstream in(report);
    in >> figures.wall >> figures.longest >> figures.fromPercent >> figures.toPercent >> figures.paints;
    figures.ok = bool(in) && figures.wall >= 0 && figures.longest >= 0;
    return figures;
}

// The runs of a stretches benchmark, each on a copy of the long sounding: the longest
// stretch with nothing painted of each run, its median and its worst, and the progress
// shown at either end of the worst (where the run goes quiet).
void MeasureStretches(benchmark::State &state, const std::string &variant)
{
    const benchfiles::LargeGefFile *file = LongSounding(state);
    if (!file)
        return;
    std::vector<double> wall, longest, load;
    StretchFigures worst;
    int run = 0;
    for (auto _ : state) {
        const StretchFigures figures =
            OnCopy(*file, "/stretches" + std::to_string(run++), load,
                   [&variant](const std::string &copy) { return RunStretchesChild(copy, variant); });
        if (!figures.ok) {
            Fail(state, "the child that opens or saves the long sounding failed: " + LastChildFailure());
            return;
        }
        wall.push_back(figures.wall);
        longest.push_back(figures.longest);
        if (figures.longest > worst.longest)
            worst = figures;
    }
    state.counters["scans"] = double(file->scans());
    state.counters["wall_s"] = Median(wall);
    state.counters["longest_unpainted_s"] = Median(longest);
    state.counters["longest_unpainted_worst_s"] = worst.longest;
    state.counters["worst_from_percent"] = worst.fromPercent;
    state.counters["worst_to_percent"] = worst.toPercent;
    state.counters["paints"] = worst.paints;
    state.counters["target_longest_unpainted_s"] = TargetLongestUnpaintedSeconds;
    state.counters["load_avg"] = Median(load);
}

// A sounding of 100 MB (1,390,000 scans) opened through the Open command, each run in a
// fresh child: the longest stretch with nothing painted, from the command to the first
// sheet painted.
void BM_LongSoundingOpenLongestUnpainted(benchmark::State &state)
{
    MeasureStretches(state, std::string());
}
BENCHMARK(BM_LongSoundingOpenLongestUnpainted)
    ->Arg(HundredMegabyteScans)
    ->Unit(benchmark::kSecond)
    ->Iterations(3)
    ->UseRealTime();

// A sounding of 1,000,000 scans opened, then saved with the Save command in the variant
// of the second argument (0 standard GEF, 1 BRO-delivery GEF), each run in a fresh
// child: the longest stretch with nothing painted, from the command to its end.
void BM_LongSoundingSaveLongestUnpainted(benchmark::State &state)
{
    MeasureStretches(state, std::to_string(state.range(1)));
}
BENCHMARK(BM_LongSoundingSaveLongestUnpainted)
    ->Args({1000000, GEFStandard})
    ->Args({1000000, GEF_Bro})
    ->Unit(benchmark::kSecond)
    ->Iterations(3)
    ->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    benchrun::DefaultToOffscreen();
    if (argc >= 3 && std::string(argv[1]) == benchrun::ChildOption && std::string(argv[2]) == "window-edit")
        return EditChild(argc, argv);
    if (argc >= 3 && std::string(argv[1]) == benchrun::ChildOption &&
        std::string(argv[2]) == "window-edit-ok")
        return EditOkChild(argc, argv);
    if (argc >= 3 && std::string(argv[1]) == benchrun::ChildOption &&
        std::string(argv[2]) == "window-edit-wide")
        return EditWideChild(argc, argv);
    if (argc >= 3 && std::string(argv[1]) == benchrun::ChildOption &&
        std::string(argv[2]) == "window-stretches")
        return StretchesChild(argc, argv);
    if (argc >= 2 && std::string(argv[1]) == benchrun::ChildOption)
        return Child(argc, argv);
    if (benchrun::SamplesRequiredButMissing() || !benchrun::MakeScratchFolder())
        return 1;
    // The children's per-user files (program settings, default plot settings) and
    // the GEF library's temporary files go there, not into the user's own folders.
    const std::string &folder = benchrun::ScratchFolder();
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    setenv("TMP", folder.c_str(), 1);
    return benchrun::RunBenchmarks(argc, argv);
}
