// "Select full scale": the full scale of a magnetometer cone and whether an interface
// was used. "Use" answers for this sounding; "Use for all" (also Escape) answers every
// magnetometer sounding read later in the run, until "Use" is pressed again. The
// choice stays from one showing to the next. One instance for the whole run.
#pragma once

#include "platform/widgets/ChoiceDialogs.h"

class TRadioGroup;

class TSelectMagFSDialogForm : public TChoiceDialog
{
    Q_OBJECT
  public:
    explicit TSelectMagFSDialogForm(QWidget *parent = nullptr);

    // Items "100.000 nT", "250.000 nT", "GP digital magneto cone".
    TRadioGroup *MagnFSRadioGroup;
    // "Interface used".
    QCheckBox *IntefaceUsedCheckBox;
};
