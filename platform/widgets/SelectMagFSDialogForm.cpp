#include "platform/widgets/SelectMagFSDialogForm.h"

#include "platform/Translation.h"
#include "platform/widgets/ChoiceDialogs.h"
#include "platform/widgets/RadioGroup.h"

#include <QCheckBox>
#include <QPushButton>

using i18n::_;

TSelectMagFSDialogForm::TSelectMagFSDialogForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SelectMagFSDialogForm"));
    setWindowTitle(_("Select full scale"));
    MagnFSRadioGroup =
        new TRadioGroup(_("Full scale value Magnetometer"),
                        {_("100.000 nT"), _("250.000 nT"), _("GP digital magneto cone")}, this);
    MagnFSRadioGroup->SetItemIndex(0);
    IntefaceUsedCheckBox = new QCheckBox(_("Interface used"), this);
    UseButton = new QPushButton(_("Use"), this);
    UseForAllButton = new QPushButton(_("Use for all"), this);
    UseButton->setDefault(true);
    choice::LayOut(*this, MagnFSRadioGroup, IntefaceUsedCheckBox, UseButton, UseForAllButton);

    connect(UseButton, &QPushButton::clicked, this, &TSelectMagFSDialogForm::UseButtonClick);
    connect(UseForAllButton, &QPushButton::clicked, this, &TSelectMagFSDialogForm::UseForAllButtonClick);
}

void TSelectMagFSDialogForm::showEvent(QShowEvent *event)
{
    choice::CentreOnScreen(*this);
    QDialog::showEvent(event);
}

void TSelectMagFSDialogForm::keyPressEvent(QKeyEvent *event)
{
    if (!choice::EscapeClicks(event, UseForAllButton))
        QDialog::keyPressEvent(event);
}

void TSelectMagFSDialogForm::UseButtonClick()
{
    F_UseForAll = false;
    accept();
}

void TSelectMagFSDialogForm::UseForAllButtonClick()
{
    F_UseForAll = true;
    reject();
}
