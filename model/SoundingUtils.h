// Sounding routines shared by readers, writers, sheets and the shell: signal lookup,
// pore-pressure presence, the first sample below the pre-drill depth and the texts of
// the rig types and of the coordinate and height systems.
#pragma once

#include "model/sounding.h"

#include <QString>

// The first signal of that kind; nullptr when none (the same lookup as TCpt::getSignal).
TSignal *GetASignal(const TCpt &ACpt, TSignalIdent ASignalIdent);
// Position (from 0) of the first signal of that kind in the signal list; -1 when none.
int GetSignalPosInList(const TCpt &ACpt, TSignalIdent ASignalIdent);
// True when the sounding has a u1, u2 or u3 signal.
bool UPressent(const TCpt &ACpt);
// Index of the first sample of the first signal whose Length is at least Predrill_m;
// 0 when no sample reaches it or the sounding has no signal.
int GetStartIndexPreDrill(const TCpt &ACpt, double Predrill_m);
// Index of the first sample whose Length equals Predrill_m exactly; 0 when none or
// when ASignal is nullptr.
int GetStartIndexPreDrill_OnSignal(const TSignal *ASignal, double Predrill_m);
// The rig type as the GEF files write it (the "file" context of the catalogues, English
// in every language); empty for ut_OtherTypeOfRig.
QString GetUnit_TypeStr(TUnit_type AUnitType);
// The coordinate system as shown in title blocks: the code's name, or the sounding's
// own text for OwnC.
QString CoordinateSystemText(const TCpt &ACpt);
// The height system as shown in title blocks: the code's name, or the sounding's own
// text cut to AOwnMaxLength characters for Own (the room differs per title block).
QString HeightSystemText(const TCpt &ACpt, int AOwnMaxLength);
