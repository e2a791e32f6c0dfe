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

// A report code that names the CPT report standard itself: "GEF-CPT-REPORT"
// or "GEF_CPT_REPORT" in any letter case.
bool isCptReportCode(const char *code);
// A procedure code that mentions it: contains "CPT-REPORT" or "CPT_REPORT"
// in any letter case.
bool mentionsCptReport(const char *code);

// Whether the record is a CPT report, by REPORTCODE or else PROCEDURECODE.
// A PROCEDURECODE of 1.1.0 or later other than the standard's own code
// records error 2005 at level 12 and is not recognised.
bool recogniseCptReport(GefRecord &record);

// The CPT report version: each number from REPORTCODE when it names the
// standard and has that field, else from PROCEDURECODE when it mentions the
// standard and has that field, else -1.
struct CptReportVersion {
    int32_t release = -1;
    int32_t version = -1;
    int32_t update = -1;
};
CptReportVersion cptReportVersion(const GefRecord &record);

} // namespace sonvel
