/*
 * Keeps exceptions inside command handlers: RunCommand wraps one call and shows what it catches as
 * an error message, ConnectCommand routes an action's trigger through it, and TGuardedApplication
 * does the same for every event delivery.
 */
#include "platform/widgets/CommandGuard.h"

#include "platform/Messages.h"

#include <QAction>
#include <exception>

QString UnknownFailureText()
{
    return QStringLiteral("Unknown failure");
}

namespace
{

void ShowFailure(const QString &text)
{
    // An exception whose text is empty, or one that is no std::exception, shows the fallback text.
    msg::ShowError(text.isEmpty() ? UnknownFailureText() : text);
}

} // namespace

bool RunCommand(const std::function<void()> &handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception &e) {
        ShowFailure(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowFailure(QString());
    }
    return false;
}

void ConnectCommand(QAction *action, QObject *context, std::function<void()> handler)
{
    QObject::connect(action, &QAction::triggered, context,
                     [handler = std::move(handler)] { RunCommand(handler); });
    action->setEnabled(true);
}

TGuardedApplication::TGuardedApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool TGuardedApplication::notify(QObject *receiver, QEvent *event)
{
    bool handled = false;
    // A throwing delivery leaves handled false, so the event counts as not handled.
    RunCommand([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
