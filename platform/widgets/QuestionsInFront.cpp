#include "platform/widgets/QuestionsInFront.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

TQuestionsInFront::TQuestionsInFront()
{
    qApp->installEventFilter(this);
}

TQuestionsInFront::~TQuestionsInFront()
{
    qApp->removeEventFilter(this);
}

bool TQuestionsInFront::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::WindowBlocked && type != QEvent::WindowUnblocked) || !watched->isWidgetType())
        return false;
    auto *window = static_cast<QWidget *>(watched);
    if (!window->isWindow() || !window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) ||
        !window->windowHandle())
        return false;
    // Only the native window steps back: the widget keeps its own flags, which say
    // what it is again once unblocked (changing the widget's flags would hide it).
    window->windowHandle()->setFlag(Qt::WindowStaysOnTopHint, type == QEvent::WindowUnblocked);
    return false;
}
