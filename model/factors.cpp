/*
 * Sets a sounding's measurement variables from the program constants and gives cone and sleeve
 * areas in whole cm².
 */
#include "model/factors.h"

#include "model/ConstValues.h"
#include "model/MainWindowState.h"
#include "platform/RunTime.h"

TFactors::TFactors()
{
    const TConstValues &constants = *MainWindow->ConstValues;
    MeasureVar3 = constants.f_AlphaTip;
    MeasureVar4 = constants.f_AlphaSleeve;
    MeasureVar5 = constants.f_shiftfscm;
    MeasureVar42 = constants.f_shift_module_signals;
    MeasureVar12 = 0;
}

int TFactors::getTipCm() const
{
    // For example, 1500 / 100 = 15 cm².
    return static_cast<int>(rtl::Round(MeasureVar1 / 100));
}

int TFactors::getSleeveCm() const
{
    return static_cast<int>(rtl::Round(MeasureVar2 / 100));
}
