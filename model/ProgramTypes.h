// Program-wide choices that the model, the readers, the writers and the sheets share.
#pragma once

// Standard CPT sheets, or the user-arranged page-layout plot.
enum TPlotType { DutchPlot, InternationalPlot };

// The GEF variant that saving writes: standard GEF, or the variant for deliveries
// to the Dutch subsurface registry (BRO).
enum TGefFileType { GEFStandard, GEF_Bro };
