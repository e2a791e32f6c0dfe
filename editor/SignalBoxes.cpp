#include "editor/SignalBoxes.h"

#include <QCheckBox>

#include <algorithm>

namespace
{

QCheckBox *MakeBox(QWidget *parent, const char *name, const char *text, bool checked)
{
    // The Latin-1 text is the caption as it stands; it is not translated.
    auto *box = new QCheckBox(QString::fromLatin1(text), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(checked);
    return box;
}

} // namespace

void TSignalBoxes::MakeSignalBoxes(QWidget *Parent, const TSignalChoice &Ticked)
{
    qccheck = MakeBox(Parent, "qccheck", "qc", Ticked[0]);
    fscheck = MakeBox(Parent, "fscheck", "fs", Ticked[1]);
    ucheck = MakeBox(Parent, "ucheck", "u", Ticked[2]);
    irescheck = MakeBox(Parent, "irescheck", "I res", Ticked[3]);
    QstCheck = MakeBox(Parent, "QstCheck", "Qst", Ticked[4]);
    QtCheck = MakeBox(Parent, "QtCheck", "Qt", Ticked[5]);
}

std::array<QCheckBox *, 6> TSignalBoxes::SignalBoxes() const
{
    return {qccheck, fscheck, ucheck, irescheck, QstCheck, QtCheck};
}

void TSignalBoxes::TakeSignalBoxes()
{
    const std::array<QCheckBox *, 6> boxes = SignalBoxes();
    // Overwrites all six flags at once; until this runs, the choice is the one given to the
    // constructor.
    std::transform(boxes.begin(), boxes.end(), FTaken.begin(),
                   [](const QCheckBox *box) { return box->isChecked(); });
}

int TSignalBoxes::GetSignalCount() const
{
    // Counts the flags of the taken choice, not the current box states; qc and Qst taken gives 2.
    return int(std::count(FTaken.begin(), FTaken.end(), true));
}
