/*
 * Every factory creates its widget with the given parent, so Qt deletes it together with that
 * parent, and sets the object name before returning. The date helpers convert between the day
 * count and QDate or QTime.
 */
#include "editor/HeaderWidgets.h"

#include "platform/Translation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace header_widgets
{

namespace
{

template <typename Widget> Widget *Named(QWidget *parent, const char *name)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

const QDate DayZero(1899, 12, 30);

} // namespace

QComboBox *DropDown(QWidget *parent, const char *name)
{
    return Named<QComboBox>(parent, name);
}

QComboBox *TextBox(QWidget *parent, const char *name)
{
    QComboBox *box = DropDown(parent, name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

void AddItems(QComboBox *box, const QStringList &items)
{
    for (const QString &item : items)
        box->addItem(i18n::_(item));
}

QLineEdit *Edit(QWidget *parent, const char *name)
{
    return Named<QLineEdit>(parent, name);
}

QCheckBox *CheckBox(QWidget *parent, const char *name)
{
    return Named<QCheckBox>(parent, name);
}

QPushButton *Button(QWidget *parent, const char *name)
{
    return Named<QPushButton>(parent, name);
}

QDateEdit *DatePicker(QWidget *parent, const char *name)
{
    auto *picker = Named<QDateEdit>(parent, name);
    picker->setMinimumDate(QDate(100, 1, 1));
    picker->setCalendarPopup(true);
    return picker;
}

int ItemIndex(int value, const QComboBox *box)
{
    // This is a range check only: a value of 3 on a three-item box gives -1.
    return value >= 0 && value < box->count() ? value : -1;
}

QDate ToDate(rtl::TDateTime value)
{
    // floor keeps whole days, so -0.5 becomes day -1, which is 1899-12-29.
    return DayZero.addDays(qint64(std::floor(value)));
}

rtl::TDateTime FromDate(const QDate &date)
{
    return rtl::TDateTime(DayZero.daysTo(date));
}

QTime ToTime(double value)
{
    const double fraction = value - std::floor(value);
    // The modulo keeps the milliseconds below a full day: a fraction of 0.9999999999 rounds to
    // 86400000 ms, which becomes 0, that is 00:00.
    return QTime(0, 0).addMSecs(int(rtl::Round(fraction * 86400000.0)) % 86400000);
}

double FromTime(const QTime &time)
{
    // For example, 12:00 gives 0.5.
    return time.msecsSinceStartOfDay() / 86400000.0;
}

} // namespace header_widgets
