// The program: the application, the main window and the forms made at start-up,
// then the message loop until the main window has closed. Every command-line
// argument is a file to open.
#pragma once

#include "platform/widgets/MessageBoxes.h"
#include "platform/widgets/QuestionsInFront.h"
#include "shell/FormMainWindow.h"

#include <memory>

class TEditConstValues;
class TIntervalPathForm;
class TUxoForm;

int RunTarvane(int argc, char **argv);

// The main window as the program makes it, shown maximised, with the forms of the
// start-up and the message boxes over it, in front of every window of the program;
// the application must exist. Undone when it goes.
class TProgramWindows
{
  public:
    explicit TProgramWindows(const TMainWindowOptions &options);
    ~TProgramWindows();
    TProgramWindows(const TProgramWindows &) = delete;
    TProgramWindows &operator=(const TProgramWindows &) = delete;

    TMainWindow &MainWindow() { return *FMainWindow; }

  private:
    TMessageBoxPresenter FMessageBoxes;
    TQuestionsInFront FQuestionsInFront;
    std::unique_ptr<TMainWindow> FMainWindow;
    std::unique_ptr<TIntervalPathForm> FIntervalPathForm;
    std::unique_ptr<TEditConstValues> FEditConstValues;
    std::unique_ptr<TUxoForm> FUxoForm;
};
