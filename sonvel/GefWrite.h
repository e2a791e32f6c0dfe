#pragma once
// Writing the record as a GEF file (header, then the data block as text or
// binary values), and the per-column output formats of REPORTDATAFORMAT,
// which the header's COLUMNMINMAX lines and the text data block use.
#include "GefRecord.h"

#include <optional>
#include <string>
#include <string_view>

namespace sonvel
{

// Most columns a GEF file can have.
constexpr int32_t kMaxGefColumns = 250;

// The printf format of a REPORTDATAFORMAT token: E, F or G (either case)
// and the width and precision become "%8.3lf" and the like, I and a width
// "%5.0lf"; nullopt for anything else.
std::optional<std::string> outputFormat(std::string_view token);

// Rebuilds the per-column output formats from the stored REPORTDATAFORMAT
// text: token k for column k, the last token for the columns up to COLUMN
// after it. A token that is not a format records error 23 (level 3) and
// gives the column "%g".
void buildColumnFormats(GefRecord &record);

// The REPORTDATAFORMAT check: true when every token of the stored text is a
// format; otherwise error 23 (level 3) for every other token, and false.
bool reportDataFormatValid(GefRecord &record);

// Gives REPORTCODE and PROCEDURECODE of a CPT report converted from 1.0.0
// on reading the version 1, once, on the write that follows.
void stampConvertedVersion(GefRecord &record);

// write_gef: the header and the data block into fileName, which is replaced
// only when everything was written. It stores OS "DOS", DATAFORMAT "ASCII"
// or "BINAIR" and, for binary output, DATATYPE "DOUBLE" when DATATYPE has
// no value; these stay in the record.
bool writeGef(GefRecord &record, const char *fileName);

} // namespace sonvel
