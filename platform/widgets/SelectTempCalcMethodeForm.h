// "Temperature sensor": the kind of temperature sensor of a cone, asked for each
// temperature signal the zero-one reader makes. "Use" answers this once; "Use for all"
// (also Escape) answers every later one of the run, until "Use" is pressed again. The
// choice stays from one showing to the next. One instance for the whole run.
#pragma once

#include "platform/widgets/ChoiceDialogs.h"

class TRadioGroup;

class TSelectTempCalcMethodeForm : public TChoiceDialog
{
    Q_OBJECT
  public:
    explicit TSelectTempCalcMethodeForm(QWidget *parent = nullptr);

    // Items "Geopoint conus" (the GeoPoint cone) and "KRxCFPTxy temperature sensor"
    // (the temperature cones of the zero-one cone list, preselected).
    TRadioGroup *TSensorTypeRadioGroup;
};
