#include "platform/widgets/SelectMagFSDialogForm.h"

#include "platform/Translation.h"
#include "platform/widgets/ChoiceDialogs.h"
#include "platform/widgets/FormTexts.h"
#include "platform/widgets/RadioGroup.h"

#include <QCheckBox>
#include <QPushButton>

using i18n::N_;

TSelectMagFSDialogForm::TSelectMagFSDialogForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SelectMagFSDialogForm"));
    setWindowTitle(N_("Select full scale"));
    MagnFSRadioGroup =
        new TRadioGroup(N_("Full scale value Magnetometer"),
                        {N_("100.000 nT"), N_("250.000 nT"), N_("GP digital magneto cone")}, this);
    MagnFSRadioGroup->SetItemIndex(0);
    IntefaceUsedCheckBox = new QCheckBox(N_("Interface used"), this);
    UseButton = new QPushButton(N_("Use"), this);
    UseForAllButton = new QPushButton(N_("Use for all"), this);
    UseButton->setDefault(true);
    choice::LayOut(*this, MagnFSRadioGroup, IntefaceUsedCheckBox, UseButton, UseForAllButton);

    connect(UseButton, &QPushButton::clicked, this, &TSelectMagFSDialogForm::UseButtonClick);
    connect(UseForAllButton, &QPushButton::clicked, this, &TSelectMagFSDialogForm::UseForAllButtonClick);
}

void TSelectMagFSDialogForm::showEvent(QShowEvent *event)
{
    ShowFormTextsTranslated(this);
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
