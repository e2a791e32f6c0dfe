#pragma once
// Reading a GEF file into the record: the version test of the first line, the
// header grammar, then the data block and its corrections, and for a CPT
// report of version 1.0.0 the conversion to what 1.1.0 demands.
//
// Header grammar. A keyword line is "#", optional blanks, the keyword, anything
// up to "=", then fields separated by "," or a line end; a "#" ends the line
// and begins the next. So text on a following line that does not begin with
// "#" adds fields to the keyword before it. A separator preceded by one
// backslash (or by three) belongs to the field; the backslashes stay in the
// text. Each scan for "#", the keyword and "=" gives up 1024 bytes after the
// start of the line. The header ends with the line of keyword EOH; the data
// block starts behind the line end of its first field.
#include "GefInputFile.h"
#include "GefRecord.h"

#include <cstdint>
#include <span>

namespace sonvel
{

// The first line names an accepted GEF version: "GEFID" and "=" within its
// first 254 bytes, then "%d, %d, %d" giving 1, 0, 0 or 1, 1, 0.
bool acceptedVersion(std::span<const char> bytes);

enum class HeaderEnd {
    Eoh,        // the EOH line was read
    FailedLine, // a line broke a limit; what follows is taken as data
    EndOfFile,  // the bytes ended before an EOH line
};

struct HeaderResult {
    HeaderEnd end = HeaderEnd::Eoh;
    size_t dataStart = 0; // offset of the first byte after the header
};

// Stores every keyword line of the header (in text mode; the record's value
// mode is kept) and DATATYPE "REAL8" when the header gives none. The header
// is read from the start of the bytes the input holds, which stay held;
// dataStart counts from there.
HeaderResult readHeader(GefRecord &record, GefInputFile &input);

// read_gef: 1 when header and data were read; 0 with the reasons in the
// error store.
int32_t readGef(GefRecord &record, const char *fileName);

} // namespace sonvel
