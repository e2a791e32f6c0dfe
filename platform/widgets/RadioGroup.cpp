/*
 * Wraps a QButtonGroup whose button ids are the item indexes, so selecting an item, reading the
 * selection and looking up a button all use that id.
 */
#include "platform/widgets/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

TRadioGroup::TRadioGroup(const QString &caption, const QStringList &items, QWidget *parent)
    : QGroupBox(caption, parent), FButtons(new QButtonGroup(this))
{
    auto *layout = new QVBoxLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], this);
        FButtons->addButton(button, i);
        layout->addWidget(button);
    }
}

int TRadioGroup::ItemIndex() const
{
    return FButtons->checkedId();
}

void TRadioGroup::SetItemIndex(int index)
{
    if (QAbstractButton *button = FButtons->button(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group cannot be emptied by unchecking its checked button.
    FButtons->setExclusive(false);
    if (QAbstractButton *checked = FButtons->checkedButton())
        checked->setChecked(false);
    // The group is made exclusive again, so clicks keep exactly one item selected.
    FButtons->setExclusive(true);
}

QRadioButton *TRadioGroup::Item(int index) const
{
    // Returns nullptr for an index that has no button.
    return qobject_cast<QRadioButton *>(FButtons->button(index));
}

int TRadioGroup::Count() const
{
    return static_cast<int>(FButtons->buttons().size());
}
