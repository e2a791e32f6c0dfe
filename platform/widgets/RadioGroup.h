// A captioned group of radio buttons chosen by index, as the small choice dialogs use
// it: one item is always selected once an index has been set.
#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

class TRadioGroup : public QGroupBox
{
    Q_OBJECT
  public:
    TRadioGroup(const QString &caption, const QStringList &items, QWidget *parent = nullptr);

    // -1 when no item is selected.
    int ItemIndex() const;
    // An index outside the items clears the selection.
    void SetItemIndex(int index);
    QRadioButton *Item(int index) const;
    int Count() const;

  private:
    QButtonGroup *FButtons;
};
