#include "shell/ProgramEntry.h"

#include "editor/UxoExportDialog.h"
#include "platform/MemoryReuse.h"
#include "platform/widgets/CommandGuard.h"
#include "platform/widgets/MessageBoxes.h"
#include "shell/EditConstValuesForm.h"
#include "shell/FormMainWindow.h"
#include "shell/IntervalPathForm.h"

#include <QGuiApplication>
#include <QScreen>
#include <memory>

int RunTarvane(int argc, char **argv)
{
    KeepFreedMemoryForReuse();
    TGuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvane"));
    // Kept for a help file that no command opens.
    app.setProperty("HelpFile", QStringLiteral("helpfile/Tarvane.chm"));

    TMessageBoxPresenter messageBoxes;
    msg::SetMessagePresenter(&messageBoxes);

    TMainWindowOptions options;
    options.StartFiles = QApplication::arguments().mid(1);
    TMainWindow mainWindow(options);
    messageBoxes.SetParent(&mainWindow);

    // The forms of the start-up, in their order, as far as they exist.
    auto intervalPathForm = std::make_unique<TIntervalPathForm>();
    IntervalPathForm = intervalPathForm.get();
    auto editConstValues = std::make_unique<TEditConstValues>(&mainWindow);
    EditConstValues = editConstValues.get();
    auto uxoForm = std::make_unique<TUxoForm>(&mainWindow);
    UxoForm = uxoForm.get();

    // Maximised; also where no window manager maximises windows.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        mainWindow.setGeometry(screen->availableGeometry());
    mainWindow.showMaximized();
    const int result = app.exec();
    IntervalPathForm = nullptr;
    EditConstValues = nullptr;
    UxoForm = nullptr;
    msg::SetMessagePresenter(nullptr);
    return result;
}
