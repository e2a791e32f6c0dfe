#include "platform/widgets/ChoiceDialogs.h"

#include <QCheckBox>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace choice
{

void LayOut(QDialog &Dialog, QWidget *Group, QCheckBox *CheckBox, QPushButton *Use, QPushButton *UseForAll)
{
    auto *column = new QVBoxLayout(&Dialog);
    column->addWidget(Group);
    if (CheckBox)
        column->addWidget(CheckBox);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Use);
    buttons->addWidget(UseForAll);
    column->addLayout(buttons);
}

void FixBorder(QDialog &Dialog)
{
    Dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void CentreOnScreen(QDialog &Dialog)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        Dialog.move(screen->availableGeometry().center() - Dialog.rect().center());
}

bool EscapeClicks(const QKeyEvent *Event, QAbstractButton *Button)
{
    const Qt::KeyboardModifiers modifiers = Event->modifiers() & ~Qt::KeypadModifier;
    if (Event->key() != Qt::Key_Escape || modifiers != Qt::NoModifier)
        return false;
    Button->click();
    return true;
}

} // namespace choice
