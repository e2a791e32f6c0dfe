#pragma once
// Column operations on the data matrix that several units share: the void
// rules of the CPT operations, appending a column, and COLUMNMINMAX computed
// from the data.
#include "GefRecord.h"

#include <cstdint>
#include <optional>
#include <span>

namespace sonvel
{

// Rule A: v is void for a column whose void value is w. A void value of 0
// matches nothing.
bool isVoidRuleA(double v, double w);

// Rule B: as rule A, but a tiny void value also matches a tiny value. A void
// value of exactly 0 still matches nothing, or the surface reading of a
// length column voided with 0 would vanish.
bool isVoidRuleB(double v, double w);

// The values of column c, one per scan, without recording anything; empty
// when there are none (no such column, scans unknown, no matrix).
std::span<const double> columnValues(const GefRecord &record, int32_t column);

// The COLUMNVOID value of column c when that is given.
std::optional<double> columnVoid(const GefRecord &record, int32_t column);

// Stores COLUMNMINMAX c in binary mode, whatever mode the record is in.
void storeColumnMinMax(GefRecord &record, int32_t column, double minimum, double maximum);

// Computes the smallest and largest value of column c, leaving out values
// that are void by rule A when the column has a void value, and stores them
// as COLUMNMINMAX c when at least one value counts. 1, also when none counts;
// 0 (with the column data's error) for a column that cannot be read.
int calcColumnMinMax(GefRecord &record, int32_t column);

// Appends a column holding the given values (one per scan) to the matrix:
// COLUMN grows by one, the new column gets COLUMNINFO (unit, quantity name,
// quantity number) and COLUMNMINMAX of its values. The number of the new
// column; 0 when there is no matrix or memory runs out (error 22).
int32_t appendColumn(GefRecord &record, const char *unit, const char *quantity, int32_t quantityNumber,
                     std::span<const double> values);

} // namespace sonvel
