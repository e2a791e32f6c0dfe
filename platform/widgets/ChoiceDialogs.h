// What the readers' small choice dialogs share: their layout (a radio group, an
// optional check box, the buttons "Use" and "Use for all" side by side), centring on
// the screen, and Escape pressing "Use for all" instead of only closing the dialog.
#pragma once

class QAbstractButton;
class QCheckBox;
class QDialog;
class QKeyEvent;
class QPushButton;
class QWidget;

namespace choice
{

void LayOut(QDialog &Dialog, QWidget *Group, QCheckBox *CheckBox, QPushButton *Use, QPushButton *UseForAll);
// The dialog's size follows its contents and the user cannot change it.
void FixBorder(QDialog &Dialog);
void CentreOnScreen(QDialog &Dialog);
// Clicks Button for a plain Escape; True when it did.
bool EscapeClicks(const QKeyEvent *Event, QAbstractButton *Button);

} // namespace choice
