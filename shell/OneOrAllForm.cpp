/*
 * Builds a two-choice dialog. Its radio buttons share RadioGroup1, so checking one unchecks the
 * other. ItemIndex and SetItemIndex map the buttons to 0 and 1, and the button box's Ok and Cancel
 * end exec with accept or reject.
 */
#include "shell/OneOrAllForm.h"

#include "platform/Translation.h"
#include "platform/widgets/FormTexts.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using i18n::_;

TOneOrAllForm_Form::TOneOrAllForm_Form(QWidget *parent) : QDialog(parent)
{
    auto *layout = new QVBoxLayout(this);
    RadioGroup1 = new QGroupBox(this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto *items = new QVBoxLayout(RadioGroup1);
    FThisCpt = new QRadioButton(RadioGroup1);
    FAll = new QRadioButton(RadioGroup1);
    items->addWidget(FThisCpt);
    items->addWidget(FAll);
    layout->addWidget(RadioGroup1);

    auto *buttons = new QDialogButtonBox(this);
    // The button texts are set once here, unlike the radio items, which showEvent sets on every
    // show.
    buttons->addButton(_("Ok"), QDialogButtonBox::AcceptRole);
    buttons->addButton(_("Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Each new form starts on "For this CPT".
    SetItemIndex(0);
}

int TOneOrAllForm_Form::ItemIndex() const
{
    return FAll->isChecked() ? 1 : 0;
}

// Any index other than 1, including 2 or -1, checks "For this CPT".
void TOneOrAllForm_Form::SetItemIndex(int index)
{
    (index == 1 ? FAll : FThisCpt)->setChecked(true);
}

// The items are filled anew, in the current language, each time the form is shown; the
// caller's caption ("Centre magneto") is longer than the items in some languages.
void TOneOrAllForm_Form::showEvent(QShowEvent *event)
{
    FThisCpt->setText(_("For this CPT"));
    FAll->setText(_("Use for all"));
    KeepTitleWhole(this);
    QDialog::showEvent(event);
}
