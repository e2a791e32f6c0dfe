/*
 * Base of the small choice dialogs: the constructor makes and wires the two buttons, and a
 * subclass builds its group, then calls LayOut and, when it wants, FixBorder. Each button sets
 * F_UseForAll before closing the dialog, and callers read the answer through UseForAll().
 */
#include "platform/widgets/ChoiceDialogs.h"

#include "platform/Translation.h"
#include "platform/widgets/FormTexts.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TChoiceDialog::TChoiceDialog(const char *Name, const char *Title, bool AsksAnew, QWidget *parent)
    : QDialog(parent), UseButton(new QPushButton(i18n::N_("Use"), this)),
      UseForAllButton(new QPushButton(i18n::N_("Use for all"), this)), FAsksAnew(AsksAnew)
{
    setObjectName(QLatin1String(Name));
    setWindowTitle(QString::fromUtf8(Title));
    UseButton->setDefault(true);
    connect(UseButton, &QPushButton::clicked, this, &TChoiceDialog::UseButtonClick);
    connect(UseForAllButton, &QPushButton::clicked, this, &TChoiceDialog::UseForAllButtonClick);
}

void TChoiceDialog::LayOut(QWidget *Group, QCheckBox *CheckBox)
{
    auto *column = new QVBoxLayout(this);
    column->addWidget(Group);
    if (CheckBox)
        column->addWidget(CheckBox);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(UseButton);
    buttons->addWidget(UseForAllButton);
    column->addLayout(buttons);
}

void TChoiceDialog::FixBorder()
{
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// rect() is the dialog's own size at local origin, so its centre lands on the centre of the
// primary screen's free area; with no primary screen the dialog stays where it is.
void TChoiceDialog::showEvent(QShowEvent *event)
{
    ShowFormTextsTranslated(this);
    if (FAsksAnew)
        F_UseForAll = false;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void TChoiceDialog::keyPressEvent(QKeyEvent *event)
{
    // A plain Escape presses "Use for all" instead of only closing the dialog.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        UseForAllButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TChoiceDialog::UseButtonClick()
{
    F_UseForAll = false;
    accept();
}

void TChoiceDialog::UseForAllButtonClick()
{
    F_UseForAll = true;
    // The dialog ends rejected; closing the window also rejects but leaves the answer as it was,
    // so only UseForAll() tells the two apart.
    reject();
}
