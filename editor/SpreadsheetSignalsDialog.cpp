#include "editor/SpreadsheetSignalsDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// The caption at the left of the box.
QCheckBox *MakeBox(QWidget *parent, const char *name, const char *caption, bool checked)
{
    auto *box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setLayoutDirection(Qt::RightToLeft);
    box->setChecked(checked);
    return box;
}

} // namespace

TSignalSelect::TSignalSelect(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SignalSelect"));
    setWindowTitle(QStringLiteral("SignalSelect"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *layout = new QVBoxLayout(this);
    SelectLabel = new QLabel(QStringLiteral("Select Signals"), this);
    QFont bold = SelectLabel->font();
    bold.setBold(true);
    SelectLabel->setFont(bold);
    layout->addWidget(SelectLabel);

    qccheck = MakeBox(this, "qccheck", "qc", true);
    fscheck = MakeBox(this, "fscheck", "fs", false);
    ucheck = MakeBox(this, "ucheck", "u", false);
    irescheck = MakeBox(this, "irescheck", "I res", false);
    QstCheck = MakeBox(this, "QstCheck", "Qst", true);
    QtCheck = MakeBox(this, "QtCheck", "Qt", false);
    for (QCheckBox *box : {qccheck, fscheck, ucheck, irescheck, QstCheck, QtCheck})
        layout->addWidget(box, 0, Qt::AlignLeft);

    Button1 = new QPushButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    layout->addWidget(Button1, 0, Qt::AlignHCenter);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    // A fixed border; shown modally, Qt centres it on its owner.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TSignalSelect::Button1Click()
{
    f_qcbool = qccheck->isChecked();
    f_fsbool = fscheck->isChecked();
    f_ubool = ucheck->isChecked();
    f_iresbool = irescheck->isChecked();
    f_qstbool = QstCheck->isChecked();
    f_qt_abool = QtCheck->isChecked();
    accept();
}

int TSignalSelect::GetSignalCount() const
{
    return int(f_qcbool) + int(f_fsbool) + int(f_ubool) + int(f_iresbool) + int(f_qstbool) + int(f_qt_abool);
}
