#include "shell/ProgramEntry.h"

#include "editor/UxoExportDialog.h"
#include "platform/MemoryReuse.h"
#include "platform/widgets/CommandGuard.h"
#include "shell/EditConstValuesForm.h"
#include "shell/IntervalPathForm.h"

#include <QGuiApplication>
#include <QScreen>

int RunTarvane(int argc, char **argv)
{
    KeepFreedMemoryForReuse();
    TGuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvane"));
    // Kept for a help file that no command opens.
    app.setProperty("HelpFile", QStringLiteral("helpfile/Tarvane.chm"));

    TMainWindowOptions options;
    options.StartFiles = QApplication::arguments().mid(1);
    TProgramWindows windows(options);
    return app.exec();
}

TProgramWindows::TProgramWindows(const TMainWindowOptions &options)
{
    msg::SetMessagePresenter(&FMessageBoxes);
    FMainWindow = std::make_unique<TMainWindow>(options);
    FMessageBoxes.SetParent(FMainWindow.get());

    // The forms of the start-up, in their order, as far as they exist.
    FIntervalPathForm = std::make_unique<TIntervalPathForm>();
    IntervalPathForm = FIntervalPathForm.get();
    FEditConstValues = std::make_unique<TEditConstValues>(FMainWindow.get());
    EditConstValues = FEditConstValues.get();
    FUxoForm = std::make_unique<TUxoForm>(FMainWindow.get());
    UxoForm = FUxoForm.get();

    // Maximised; also where no window manager maximises windows.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        FMainWindow->setGeometry(screen->availableGeometry());
    FMainWindow->showMaximized();
}

// The forms go before the main window they belong to, the message boxes last.
TProgramWindows::~TProgramWindows()
{
    IntervalPathForm = nullptr;
    EditConstValues = nullptr;
    UxoForm = nullptr;
    msg::SetMessagePresenter(nullptr);
}
