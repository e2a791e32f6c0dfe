#pragma once
// The checks of test_gef: the GEF header syntax, the CPT report standard and
// the data block. Each check runs all of its parts, leaves one error record
// per finding and reports whether none of its parts failed. Checks never
// change the record.
#include "GefRecord.h"

#include <cstdint>

namespace sonvel
{

// test_gef: the check the kind names ("HEADER" or "TAAL", "GEF-CPT-Report",
// "GEF-BORE-Report", "DATA", in any letter case). Any other kind records
// error 42 "This feature can not be tested." at level 4. 1 when the check
// passed, else 0.
int testGef(GefRecord &record, const char *kind);

bool checkHeader(GefRecord &record);
bool checkCptReport(GefRecord &record);
bool checkData(GefRecord &record);

// The recognition of CPT reports and their version is in GefCptReport.h.

// A report code that names the CPT report standard itself: "GEF-CPT-REPORT"
// or "GEF_CPT_REPORT" in any letter case.
bool isCptReportCode(const char *code);
// A procedure code that mentions it: contains "CPT-REPORT" or "CPT_REPORT"
// in any letter case.
bool mentionsCptReport(const char *code);

} // namespace sonvel
