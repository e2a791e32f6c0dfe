#pragma once
// Column operations of the C interface: appending an empty column, deleting a
// column with its column keywords, COLUMNMINMAX from the data, and a new
// empty data block. The append and the minimum/maximum themselves are in
// GefColumns.h, which the CPT operations share.
#include "GefRecord.h"

#include <cstdint>

namespace sonvel
{

// add_data_column: appends a column of zeros with COLUMNINFO and
// COLUMNMINMAX, then stores its COLUMNVOID. The new column's number; 0 when
// the append fails.
int32_t addDataColumn(GefRecord &record, const char *unit, const char *quantity, int32_t quantityNumber,
                      double voidValue);

// delete_column: removes column c and its column keywords; later columns and
// their keywords move down by one. Refused with error 7 (c outside
// 1..COLUMN, level 1), 1013 (c is TIMECOLUMN's column) or 1014 (c feeds a
// COLUMNPOWERSUPPLY), both level 3. 1 after deleting, else 0.
int32_t deleteColumn(GefRecord &record, int32_t column);

// calc_all_columnminmax: COLUMNMINMAX of every column 1..COLUMN. The number
// of columns plus one.
int32_t calcAllColumnMinMax(GefRecord &record);

// create_new_empty_datablock: a matrix of zeros of columns x scans, LASTSCAN
// scans. Refused with error 1003 (columns outside 1..250) or 1015 (scans 0
// or less), level 1; error 22 when memory runs out. 1 or 0.
int32_t createEmptyDataBlock(GefRecord &record, int32_t columns, int32_t scans);

} // namespace sonvel
