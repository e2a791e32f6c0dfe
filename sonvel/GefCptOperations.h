#pragma once
// Operations on the data of a cone penetration test, and the conversion of a
// CPT report of version 1.0.0 to what version 1.1.0 of the standard demands.
#include "GefCptReport.h"
#include "GefRecord.h"

#include <cstdint>

namespace sonvel
{

// Converts the record from one CPT report version to another; only 1.0.0 to
// 1.1.0 is known (error 58 at level 12 for anything else). The length
// column, and the depth column when there is one, become positive; a falling
// length column is turned round, with an information record at level 14.
// MEASUREMENTTEXT 9 and ZID get values when absent, and the next write
// stamps version 1.1.0. 1 after converting; 0 otherwise.
int32_t convertCptReport(GefRecord &record, const ReportVersion &from, const ReportVersion &to);

int32_t calcRf(GefRecord &record, int32_t correct);
// Shifts the column of quantity number 3 (friction) or 4 (friction ratio).
int32_t shiftFrictionColumn(GefRecord &record, int32_t quantityNumber);
int32_t addCorrectedDepth(GefRecord &record);
int32_t preExcavate(GefRecord &record, bool keepSign);
int32_t orderColumnsByQuantity(GefRecord &record);
int32_t addTimeColumn(GefRecord &record, int32_t quantityNumber);

} // namespace sonvel
