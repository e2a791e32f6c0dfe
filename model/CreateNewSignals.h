// One factory per derived signal kind. Each makes an empty signal with the kind's
// calculation method, number format, colour, full scale and captions, adds its kind to
// the sounding's IdentSet, appends it to the sounding (which owns it from then on) and
// returns it. The importer base calls them and fills the samples.
#pragma once

#include "model/sounding.h"

// Geotechnical signals: long captions (and the short caption of soilavg) follow the
// program language through the caption domain.
TSignal *createQT_A(TCpt &ASounding);
TSignal *createI_RES(TCpt &ASounding);
TSignal *createQST(TCpt &ASounding);
TSignal *createRF(TCpt &ASounding);
TSignal *createU0(TCpt &ASounding);
TSignal *createUQC(TCpt &ASounding);
TSignal *createQT(TCpt &ASounding);
TSignal *createDU(TCpt &ASounding);
TSignal *createQE(TCpt &ASounding);
TSignal *createRovztotal(TCpt &ASounding);
TSignal *createRovzeffective(TCpt &ASounding);
TSignal *createQN(TCpt &ASounding);
TSignal *createBQ(TCpt &ASounding);
TSignal *createQNorm(TCpt &ASounding);
TSignal *createFNorm(TCpt &ASounding);
TSignal *createDRMin(TCpt &ASounding);
TSignal *createDRMax(TCpt &ASounding);
TSignal *createIC(TCpt &ASounding);
TSignal *createIFA(TCpt &ASounding);
TSignal *createSumin(TCpt &ASounding);
TSignal *createSumax(TCpt &ASounding);
TSignal *createSumin_qt(TCpt &ASounding);
TSignal *createSumax_qt(TCpt &ASounding);
TSignal *createSOILFR(TCpt &ASounding);
TSignal *createSOILBQ(TCpt &ASounding);
TSignal *createSOILAVG(TCpt &ASounding);
TSignal *createN60(TCpt &ASounding);
TSignal *CreateSoundingSpeed(TCpt &ASounding);

// Magnetometer signals: captions as written, whatever the program language.
TSignal *CreateMagResultant_B2(TCpt &ASounding);
TSignal *CreateMagResultant_B1(TCpt &ASounding);
// The long caption follows the main window's plot type at the moment of creation.
TSignal *CreateVertMagGradient(TCpt &ASounding);
TSignal *CreateTotalMagGradient(TCpt &ASounding);
TSignal *CreateMag_X2_X1(TCpt &ASounding);
TSignal *CreateMag_Y2_Y1(TCpt &ASounding);
TSignal *CreateMag_Z2_Z1(TCpt &ASounding);
TSignal *CreateMag_MagResultantH1(TCpt &ASounding);
TSignal *CreateMag_MagResultantH2(TCpt &ASounding);
TSignal *CreateMag_MagResultantH1_Angle(TCpt &ASounding);
TSignal *CreateMag_MagResultantH2_Angle(TCpt &ASounding);
TSignal *CreateMag_H2_inc_Min_H2_inc(TCpt &ASounding);
TSignal *CreateMag_B2_min_B1(TCpt &ASounding);
