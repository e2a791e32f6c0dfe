/*
 * Fills the input record from the sounding and the program-wide state, so MainWindow must be set
 * before any record is made.
 */
#include "model/DerivedInputs.h"

#include "model/MainWindowState.h"

TDerivedInputs::TDerivedInputs(const TCpt &ACpt)
    : Constants(*MainWindow->ConstValues),
      MovingAverage(MainWindow->OptionChecked(TMainOption::MovingAverage)), Waterlevel(ACpt.Waterlevel),
      DepthInterval_cm(ACpt.DepthInterval_cm), Factors(*ACpt.factors),
      SleeveArea(ACpt.ConeInformation->Channel2Cal().Area), Kinds(ACpt.IdentSet)
{
    Signals.reserve(ACpt.SignalList.size());
    // Entries follow SignalList order, so a reordered list compares unequal.
    for (const auto &signal : ACpt.SignalList)
        Signals.push_back(
            {signal.get(), signal->SignalIdent, signal->CalcMethod, signal->ValueList.ContentVersion()});
}
