#pragma once
// The data block as a DIF spreadsheet file: a table of one vector per
// column, with a tuple of column names, one of units and one per scan.
#include "GefRecord.h"

#include <string>

namespace sonvel
{

// The contents of the DIF file, every line ending in CR LF. A value that is
// void by rule B becomes a blank string cell. Columns 1..COLUMN (at most 250);
// no scan rows when the matrix does not hold them all.
std::string difText(const GefRecord &record);

// write_dif: the file is replaced only when it was written completely.
// False, without an error record, when it could not be written; false with
// error 1003 when COLUMN exceeds 250.
bool writeDif(GefRecord &record, const char *fileName);

} // namespace sonvel
