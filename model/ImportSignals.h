// The measured signals of a zero-one sounding, made from its cone configuration: a
// zero-one field file carries raw channel readings only, and which channel holds which
// quantity follows from the cone's set of signals.
#pragma once

#include "model/ProgramTypes.h"

class TCpt;

// Replaces the sounding's signals by empty measured signals for its cone, each with
// its source channel, calculation method and calibration range, stored in files.
// IdentSet only gains kinds. Asks the temperature-sensor question for a cone with a
// temperature channel and the full-scale question for a magnetometer cone, through the
// program-wide state; the magnetometer captions follow PlotType.
void FillSignalListFromConeInfo(TCpt &ASounding, TPlotType PlotType);
