/*
 * Builds the full-scale dialog from a three-item radio group with its first item preselected and
 * an interface check box.
 */
#include "platform/widgets/SelectMagFSDialogForm.h"

#include "platform/Translation.h"
#include "platform/widgets/RadioGroup.h"

#include <QCheckBox>

using i18n::N_;

TSelectMagFSDialogForm::TSelectMagFSDialogForm(QWidget *parent)
    : TChoiceDialog("SelectMagFSDialogForm", N_("Select full scale"), false, parent)
{
    MagnFSRadioGroup =
        new TRadioGroup(N_("Full scale value Magnetometer"),
                        {N_("100.000 nT"), N_("250.000 nT"), N_("GP digital magneto cone")}, this);
    MagnFSRadioGroup->SetItemIndex(0);
    // The check box goes into LayOut's second slot, which the other choice forms leave null.
    IntefaceUsedCheckBox = new QCheckBox(N_("Interface used"), this);
    LayOut(MagnFSRadioGroup, IntefaceUsedCheckBox);
}
