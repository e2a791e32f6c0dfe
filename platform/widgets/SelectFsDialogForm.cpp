/*
 * Builds the fs area dialog: one radio group with two sleeve areas, the first preselected, laid
 * out with no second control.
 */
#include "platform/widgets/SelectFsDialogForm.h"

#include "platform/Translation.h"
#include "platform/widgets/RadioGroup.h"

using i18n::N_;

TSelectFsDialogForm::TSelectFsDialogForm(QWidget *parent)
    : TChoiceDialog("SelectFsDialogForm", N_("Select fs area"), true, parent)
{
    S15AreaRadioGroup = new TRadioGroup(N_("fs area"), {N_("225 cm²"), N_("200 cm²")}, this);
    S15AreaRadioGroup->SetItemIndex(0);
    LayOut(S15AreaRadioGroup, nullptr);
    // The fs dialog keeps its size.
    FixBorder();
}
