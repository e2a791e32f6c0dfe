/*
 * Builds the SignalSelect dialog: a bold heading, the six shared signal boxes and an Ok button
 * laid out in one column. Its TSignalBoxes base starts with an all-false choice. Only Button1Click
 * copies the ticks into that choice, before it accepts.
 */
#include "editor/SpreadsheetSignalsDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// TSignalChoice{} value-initialises all six flags to false, which is the choice left if the dialog
// closes without Ok.
TSignalSelect::TSignalSelect(QWidget *parent) : QDialog(parent), TSignalBoxes(TSignalChoice{})
{
    setObjectName(QStringLiteral("SignalSelect"));
    setWindowTitle(QStringLiteral("SignalSelect"));
    // Kept above other windows, with the context help button removed from the title bar.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *layout = new QVBoxLayout(this);
    SelectLabel = new QLabel(QStringLiteral("Select Signals"), this);
    QFont bold = SelectLabel->font();
    bold.setBold(true);
    SelectLabel->setFont(bold);
    layout->addWidget(SelectLabel);

    // qc and Qst ticked.
    MakeSignalBoxes(this, {true, false, false, false, true, false});
    // The caption at the left of the box.
    for (QCheckBox *box : SignalBoxes()) {
        // Right-to-left direction puts the caption before the box; the box is left-aligned in the
        // column.
        box->setLayoutDirection(Qt::RightToLeft);
        layout->addWidget(box, 0, Qt::AlignLeft);
    }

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
    // The ticks are taken before accept, so a caller that reads the flags after the dialog returns
    // sees them.
    TakeSignalBoxes();
    accept();
}
