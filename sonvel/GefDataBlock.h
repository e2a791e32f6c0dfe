#pragma once
// The data block of a GEF file, read into the record's matrix, and the column
// corrections a header may ask for (COLUMNPOWERSUPPLY, COLUMNAMPLIFIER,
// COLUMNOFFSET).
//
// A text block is a stream of numbers, C to a record (C is COLUMN). Six
// layouts follow from the separator keywords:
//   A  neither separator       values after any white space
//   B  COLUMNSEPARATOR         every value, the last of a record too, is
//                              followed at once by the column separator
//   C  RECORDSEPARATOR         as A; after a record white space, then the
//                              record separator
//   D  both separators         as B; the record separator follows at once
//   E  COLUMNTEXT, RECORDSEP.  as A; after a record a free text up to the
//                              record separator
//   F  COLUMNTEXT, both        as B, with the text of E
// The count of records is not known beforehand, so the values go to a
// temporary file first and into the matrix once it can be allocated.
//
// A binary block (DATAFORMAT other than "ASCII") holds C values of DATATYPE
// per scan, little-endian unless OS names something other than "DOS".
#include "GefInputFile.h"
#include "GefRecord.h"

#include <cstdint>
#include <span>

namespace sonvel
{

// Reads the data block from start (within the bytes the input holds) to the
// end of the file. On success the matrix, the number of scans and, for
// COLUMNTEXT 1, the per-scan texts are set; false when the block is refused
// (the reasons are in the error store).
bool readDataBlock(GefRecord &record, GefInputFile &input, const char *start);

// Applies COLUMNPOWERSUPPLY, COLUMNAMPLIFIER and COLUMNOFFSET to the matrix,
// each once: an applied entry is removed from the header. COLUMNMINMAX of
// every changed column that has one is computed anew.
void applyColumnCorrections(GefRecord &record);

// COLUMNMINMAX c from the data, leaving out the void values when the column
// has COLUMNVOID; unchanged when no value counts.
void recomputeColumnMinMax(GefRecord &record, int32_t column);

// The number at the start of [p, end), read as the C library's strtod does in
// the "C" locale, but without "inf", "nan" and hexadecimal forms: an optional
// sign, digits with an optional point, an optional exponent. The end of the
// number, or p when there is none.
const char *scanNumber(const char *p, const char *end, double &value);

} // namespace sonvel
