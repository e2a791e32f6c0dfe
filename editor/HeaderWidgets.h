// The small editors the header editor and the change-for-all dialog make alike (boxes,
// edits, check boxes, date pickers, each named for the tests and the style sheets),
// and the day count the sounding keeps its dates in, as the date pickers show it.
#pragma once

#include "platform/RunTime.h"

#include <QDate>
#include <QStringList>
#include <QTime>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QWidget;

namespace header_widgets
{

// A drop-down list: a typed text has no stored value.
QComboBox *DropDown(QWidget *parent, const char *name);
// A box that also takes typed text; a typed text is never added to the items.
QComboBox *TextBox(QWidget *parent, const char *name);
// Adds the items (English keys) in the current language.
void AddItems(QComboBox *box, const QStringList &items);
QLineEdit *Edit(QWidget *parent, const char *name);
QCheckBox *CheckBox(QWidget *parent, const char *name);
QPushButton *Button(QWidget *parent, const char *name);
// A date picker with a calendar that reaches back to the dates old files hold.
QDateEdit *DatePicker(QWidget *parent, const char *name);

// The item index of a stored enumeration value; values without an item select nothing.
int ItemIndex(int value, const QComboBox *box);

// Dates and times of the day count (days since 1899-12-30, the time of day as the
// fraction).
QDate ToDate(rtl::TDateTime value);
rtl::TDateTime FromDate(const QDate &date);
QTime ToTime(double value);
double FromTime(const QTime &time);

} // namespace header_widgets
