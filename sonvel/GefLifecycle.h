#pragma once
// The data matrix of the record and the setters whose rules depend on it.
#include "GefRecord.h"

#include <cstdint>
#include <span>

namespace sonvel
{

// Largest matrix the library allocates: its byte count must stay below 2 GiB.
constexpr int64_t kMaxMatrixCells = 268435455;

// Allocates a zeroed matrix of columns x scans and makes the scans known.
// When the size is refused or memory runs out it records error 22 (the size
// in KiB), leaves the data block without matrix and returns false.
bool allocateMatrix(GefRecord &record, int32_t columns, int32_t scans);

// The scans of column c as one run of the matrix. Records error 2 (COLUMN
// not given), 7 (c outside 1..COLUMN) or 8 (scans unknown) and returns an
// empty span when there is no such column data.
std::span<double> columnData(GefRecord &record, int32_t column);

// The setters of GEFID, COLUMN and LASTSCAN with their own rules; each returns
// the keyword store's result, or the error store's when it refuses.
int setGefid(GefRecord &record, int32_t release, int32_t versie, int32_t update);
int setColumn(GefRecord &record, int32_t columns);
int setLastscan(GefRecord &record, int32_t scans);

} // namespace sonvel
