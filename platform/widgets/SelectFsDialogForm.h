// "Select fs area": the sleeve area of a 15 cm² cone whose type the zero-one reader
// does not know. "Use" answers for this sounding; "Use for all" (also Escape) for the
// further files of the Open command, which clears the answer again at its start. The
// choice itself stays from one showing to the next. Every showing asks anew. One
// instance for the whole run.
#pragma once

#include "platform/widgets/ChoiceDialogs.h"

class TRadioGroup;

class TSelectFsDialogForm : public TChoiceDialog
{
    Q_OBJECT
  public:
    explicit TSelectFsDialogForm(QWidget *parent = nullptr);

    // Items "225 cm²", "200 cm²"; the reader sets the caption to name the cone.
    TRadioGroup *S15AreaRadioGroup;
    // "Use" (Enter) and "Use for all" (Escape), by the names the form has always had.
    QPushButton *const Button1 = UseButton;
    QPushButton *const Button2 = UseForAllButton;
};
