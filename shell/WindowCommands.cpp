/*
 * Connects five main-window actions and holds the commands behind them, all working on the main
 * window's MDI area. Paste and centre consider only sounding windows that report Bound, and centre
 * relies on SoundingForms listing the active window first. Tiling gathers the visible,
 * non-minimised subwindows itself, active first, and splits the viewport into equal bands; cascade
 * goes through TMainWindow::CascadeWindows to CascadeDocumentWindows.
 */
#include "shell/WindowCommands.h"

#include "editor/formsounding.h"
#include "platform/Translation.h"
#include "platform/widgets/CommandGuard.h"
#include "platform/widgets/MdiCascade.h"
#include "shell/FormMainWindow.h"
#include "shell/OneOrAllForm.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalBlocker>
#include <QTabBar>

using i18n::_;

void ConnectWindowCommands(TMainWindow &Main)
{
    ConnectCommand(Main.PastCPTAction, &Main, [&Main] { PasteCPT1Click(Main); });
    ConnectCommand(Main.Centre, &Main, [&Main] { CentreExecute(Main); });
    ConnectCommand(Main.TileHAction, &Main, [&Main] { TileWindowsHorizontally(*Main.MdiArea); });
    ConnectCommand(Main.TileVAction, &Main, [&Main] { TileWindowsVertically(*Main.MdiArea); });
    ConnectCommand(Main.CascadeAction, &Main, [&Main] { Main.CascadeWindows(); });
}

// The one cascade of the program, as the open routine arranges new windows.
void TMainWindow::CascadeWindows()
{
    CascadeDocumentWindows(*MdiArea);
}

// ---------------------------------------------------------------- paste

void PasteCPT1Click(TMainWindow &Main)
{
    TSoundingForm *form = Main.ActiveSoundingForm();
    if (!form || !form->Bound()) {
        Main.ShowInformation(_("There is no CPT-file opened"));
        return;
    }
    form->Addcpttosounding1Click();
}

// ---------------------------------------------------------------- centre

namespace
{

void CentreWindow(TSoundingForm &Form)
{
    Form.fssounding()->CentreMagnetoSignals();
    Form.RedrawSheets();
    {
        // currentChanged is blocked while the index moves and the change handler is then called by
        // hand, so it runs exactly once, also when the magneto tab was already current and no
        // signal would have come.
        const QSignalBlocker blocker(Form.PrintPreviewTabControl);
        Form.PrintPreviewTabControl->setCurrentIndex(Form.TabindexMagXYZDutchPlot);
    }
    Form.PrintPreviewTabControlChange();
}

} // namespace

void CentreExecute(TMainWindow &Main)
{
    QList<TSoundingForm *> forms;
    for (TSoundingForm *form : Main.SoundingForms())
        if (form->Bound())
            forms << form;
    if (forms.isEmpty())
        return;
    bool all = false;
    // The question is asked only with two or more bound windows; a single one is centred without
    // asking.
    if (forms.size() >= 2) {
        TOneOrAllForm_Form question(&Main);
        question.setWindowTitle(_("Centre magneto"));
        if (question.exec() != QDialog::Accepted)
            return;
        // Item 1 is read as all windows; any other item centres one window.
        all = question.ItemIndex() == 1;
    }
    // SoundingForms lists the active window first.
    if (!all)
        forms = {forms.first()};
    for (TSoundingForm *form : forms)
        CentreWindow(*form);
}

// ---------------------------------------------------------------- tiling

namespace
{

// The windows that show, the active one first, then down the stacking order.
QList<QMdiSubWindow *> WindowsToArrange(QMdiArea &Area)
{
    QList<QMdiSubWindow *> windows;
    QMdiSubWindow *active = Area.activeSubWindow();
    if (active && active->isVisible() && !active->isMinimized())
        windows << active;
    // StackingOrder runs from bottom to top, so walking it backwards adds the topmost windows
    // first, after the active one.
    const QList<QMdiSubWindow *> stack = Area.subWindowList(QMdiArea::StackingOrder);
    for (auto window = stack.rbegin(); window != stack.rend(); ++window)
        if (*window != active && (*window)->isVisible() && !(*window)->isMinimized())
            windows << *window;
    return windows;
}

// Window i of n gets band i of the length, the bands meeting without gaps.
void Arrange(QMdiArea &Area, bool stacked)
{
    const QList<QMdiSubWindow *> windows = WindowsToArrange(Area);
    const int n = int(windows.size());
    if (n == 0)
        return;
    // Each maximised window leaves that state before it gets its band.
    for (QMdiSubWindow *window : windows)
        if (window->isMaximized())
            window->showNormal();
    const QRect area = Area.viewport()->rect();
    const int length = stacked ? area.height() : area.width();
    for (int i = 0; i < n; ++i) {
        // Integer bands: a length of 1000 over 3 windows gives bounds 0, 333, 666 and 1000, sizes
        // 333, 333 and 334; each band starts where the last ended, so rounding leaves no gap.
        const int from = length * i / n;
        const int to = length * (i + 1) / n;
        windows[i]->setGeometry(stacked ? QRect(area.left(), area.top() + from, area.width(), to - from)
                                        : QRect(area.left() + from, area.top(), to - from, area.height()));
    }
}

} // namespace

void TileWindowsHorizontally(QMdiArea &Area)
{
    // Horizontal tiling stacks the bands: each window the full width, one above the other.
    Arrange(Area, true);
}

void TileWindowsVertically(QMdiArea &Area)
{
    // Vertical tiling puts the bands side by side, each window the full height.
    Arrange(Area, false);
}
