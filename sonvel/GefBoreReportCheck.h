#pragma once
// The bore report check of test_gef("GEF-BORE-Report"): the base rules of
// the bore report standard, the samples (NEN 5119), the header rules and
// layer codes of NEN 5104, and the layers with their yes/no items. Every
// finding is a record in the error store; the record is not changed.
#include "GefRecord.h"

namespace sonvel
{

// True when the record is a bore report and no part of the check failed.
// A record that is no bore report records error 3033 "This is not a Bore
// Report" at level 11.
bool checkBoreReport(GefRecord &record);

} // namespace sonvel
