#pragma once
// Whether the record is a CPT report, and which version of the CPT report
// standard it claims: REPORTCODE "GEF-CPT-Report" decides, else a
// PROCEDURECODE whose code contains "CPT-REPORT".
#include "GefRecord.h"

#include <cstdint>

namespace sonvel
{

struct ReportVersion {
    int32_t release = -1; // -1: not given
    int32_t version = -1;
    int32_t update = -1;
};

// Records error 2005 at level 12 for a PROCEDURECODE of version 1.1 or later
// whose code is not exactly "GEF-CPT-Report", which is then no CPT report.
bool isCptReport(GefRecord &record);

// Each number from REPORTCODE when its code is "GEF-CPT-Report" and the field
// is given, else from a CPT PROCEDURECODE, else -1.
ReportVersion cptReportVersion(const GefRecord &record);

} // namespace sonvel
