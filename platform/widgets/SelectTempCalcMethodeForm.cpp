#include "platform/widgets/SelectTempCalcMethodeForm.h"

#include "platform/Translation.h"
#include "platform/widgets/ChoiceDialogs.h"
#include "platform/widgets/FormTexts.h"
#include "platform/widgets/RadioGroup.h"

#include <QPushButton>

using i18n::N_;

TSelectTempCalcMethodeForm::TSelectTempCalcMethodeForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SelectTempCalcMethodeForm"));
    setWindowTitle(N_("Temperature sensor"));
    TSensorTypeRadioGroup = new TRadioGroup(N_("Select temperature sensor type"),
                                            {N_("Geopoint conus"), N_("KRxCFPTxy temperature sensor")}, this);
    TSensorTypeRadioGroup->SetItemIndex(1);
    UseButton = new QPushButton(N_("Use"), this);
    UseForAllButton = new QPushButton(N_("Use for all"), this);
    UseButton->setDefault(true);
    choice::LayOut(*this, TSensorTypeRadioGroup, nullptr, UseButton, UseForAllButton);

    connect(UseButton, &QPushButton::clicked, this, &TSelectTempCalcMethodeForm::UseButtonClick);
    connect(UseForAllButton, &QPushButton::clicked, this, &TSelectTempCalcMethodeForm::UseForAllButtonClick);
}

void TSelectTempCalcMethodeForm::showEvent(QShowEvent *event)
{
    ShowFormTextsTranslated(this);
    choice::CentreOnScreen(*this);
    QDialog::showEvent(event);
}

void TSelectTempCalcMethodeForm::keyPressEvent(QKeyEvent *event)
{
    if (!choice::EscapeClicks(event, UseForAllButton))
        QDialog::keyPressEvent(event);
}

void TSelectTempCalcMethodeForm::UseButtonClick()
{
    F_UseForAll = false;
    accept();
}

void TSelectTempCalcMethodeForm::UseForAllButtonClick()
{
    F_UseForAll = true;
    reject();
}
