/*
 * Builds the temperature sensor dialog from one radio group of two sensor kinds, laid out with no
 * second control.
 */
#include "platform/widgets/SelectTempCalcMethodeForm.h"

#include "platform/Translation.h"
#include "platform/widgets/RadioGroup.h"

using i18n::N_;

TSelectTempCalcMethodeForm::TSelectTempCalcMethodeForm(QWidget *parent)
    : TChoiceDialog("SelectTempCalcMethodeForm", N_("Temperature sensor"), false, parent)
{
    TSensorTypeRadioGroup = new TRadioGroup(N_("Select temperature sensor type"),
                                            {N_("Geopoint conus"), N_("KRxCFPTxy temperature sensor")}, this);
    // Index 1 preselects the second item, the KRxCFPTxy sensor, where the other choice forms start
    // at 0.
    TSensorTypeRadioGroup->SetItemIndex(1);
    LayOut(TSensorTypeRadioGroup, nullptr);
}
