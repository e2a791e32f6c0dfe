/*
 * Turns a TMessage into a modal QMessageBox and turns the answer back into an mr result. The
 * message type picks the icon. The button flags pick the standard buttons through ButtonTable,
 * which is also used to put the program's captions on them. ResultOf maps the pressed button to
 * the value the caller receives.
 */
#include "platform/widgets/MessageBoxes.h"

#include "platform/widgets/BusyRun.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <utility>

using namespace msg;

namespace
{

// There is one row per flag the box can show; a flag not listed here adds no button.
const std::pair<TMsgDlgBtn, QMessageBox::StandardButton> ButtonTable[] = {
    {mbYes, QMessageBox::Yes},
    {mbNo, QMessageBox::No},
    {mbOK, QMessageBox::Ok},
    {mbCancel, QMessageBox::Cancel},
    {mbYesToAll, QMessageBox::YesToAll},
    {mbNoToAll, QMessageBox::NoToAll},
};

int ResultOf(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Yes:
        return mrYes;
    case QMessageBox::No:
        return mrNo;
    case QMessageBox::Ok:
        return mrOk;
    case QMessageBox::YesToAll:
        return mrYesToAll;
    case QMessageBox::NoToAll:
        return mrNoToAll;
    default:
        // Any other button counts as Cancel.
        return mrCancel;
    }
}

} // namespace

int TMessageBoxPresenter::Present(const TMessage &message)
{
    const TBusyPause reading;
    QMessageBox::Icon icon = QMessageBox::Information;
    switch (message.Type) {
    case mtInformation:
        break;
    case mtError:
        icon = QMessageBox::Critical;
        break;
    case mtConfirmation:
        icon = QMessageBox::Question;
        break;
    case mtWarning:
        icon = QMessageBox::Warning;
        break;
    }
    // When no parent was given, the box uses whichever window is active at that moment.
    QPointer<QWidget> parent = FParent ? FParent : QApplication::activeWindow();
    QMessageBox box(icon, TitleOf(message.Type), message.Text, QMessageBox::NoButton, parent);
    QMessageBox::StandardButtons buttons;
    for (const auto &[flag, button] : ButtonTable)
        if (message.Buttons & flag)
            buttons |= button;
    // If no listed flag is set, the box still offers OK.
    if (!buttons)
        buttons = QMessageBox::Ok;
    box.setStandardButtons(buttons);
    // The buttons speak the program language, whatever Qt's own catalogue holds.
    for (const auto &[flag, button] : ButtonTable)
        if (QAbstractButton *shown = box.button(button))
            shown->setText(ButtonCaption(flag));
    // Escape and the close box answer Cancel where the box offers it.
    if (message.Buttons & mbCancel)
        box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    // No button was clicked: the result is Cancel when Cancel was offered, otherwise OK when OK
    // was offered, otherwise Cancel.
    if (!clicked)
        return (message.Buttons & mbCancel) ? mrCancel : (message.Buttons & mbOK ? mrOk : mrCancel);
    return ResultOf(box.standardButton(clicked));
}
