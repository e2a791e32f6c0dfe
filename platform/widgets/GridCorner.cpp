/*
 * An event filter on a table's corner button that replaces the button's own painting with a single
 * header section drawn by the style.
 */
#include "platform/widgets/GridCorner.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPainter>
#include <QStyleOptionHeader>

TGridCorner::TGridCorner(QAbstractButton *button, const QString *text)
    : QObject(button), FButton(button), FText(text)
{
    button->installEventFilter(this);
}

bool TGridCorner::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != FButton || event->type() != QEvent::Paint)
        return false;
    QStyleOptionHeader option;
    option.initFrom(FButton);
    // It is drawn enabled whatever the button's state.
    option.state |= QStyle::State_Enabled;
    option.rect = FButton->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.text = *FText;
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    QPainter painter(FButton);
    FButton->style()->drawControl(QStyle::CE_Header, &option, &painter, FButton);
    // Returning true stops the button painting itself over the heading.
    return true;
}
