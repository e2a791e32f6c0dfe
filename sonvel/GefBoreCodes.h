#pragma once
// Bore reports (REPORTCODE GEF-BORE-Report): the table of code texts read
// from a code-text file, the expansion of NEN 5104 layer codes into their
// parts and into readable text, and the additional strings made from the
// soil component columns.
//
// A layer code is a main soil letter with admixtures and grades: "Zs1h2" is
// sand (Z), slightly silty (s1), moderately humic (h2). Codes starting with
// VM, GS or ZK have a two-letter main soil.
#include "GefRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sonvel
{

// COLUMNINFO quantity numbers of a bore report.
constexpr int32_t kLayerTop = 1;
constexpr int32_t kLayerBottom = 2;

// Most codes a code table holds.
constexpr size_t kMaxCodeTexts = 1023;

// load_codetexts: replaces the record's code table by the codes of the file.
// False with error 3001 (level 11) when the file cannot be opened, error 22
// (level 1) when memory runs out; the table is empty then.
bool loadCodeTexts(GefRecord &record, const char *fileName);

// One line of a code-text file, already cut at its comment: the code and its
// description; none for a line without a code.
std::optional<GefCodeText> parseCodeTextLine(std::string_view line);

// "NBE" or "GM" in any letter case: no soil at all.
bool isNoSoilCode(std::string_view code);

// Where a code gets a blank inserted when it is split into its parts.
enum class GefSplitUse {
    Text,      // gbr_code2text
    Parts,     // gbr_NEN5104_splits
    LayerCheck // the layer-code check of the bore report check
};

// The code with a blank before each character at a split position of its
// use, trailing blanks dropped.
std::string splitCode(std::string_view code, GefSplitUse use);

// gbr_code2text: the descriptions of the code's parts from the code table,
// joined with the separator (", " for nullptr).
std::string codeToText(const GefCodeTable &table, const char *code, const char *separator);

// Whether a layer code (the first token of a layer description) is a valid
// NEN 5104 code.
bool isValidLayerCode(std::string_view code);

// gbr_is_gbr: REPORTCODE "GEF-BORE-Report" (or with underscores) in any case.
bool isBoreReport(const GefRecord &record);

// The additional strings of a scan: "K%=12", "ZM=0.250 mm" and the like, one
// for each component column (quantity numbers 3 to 8) with a value there.
std::vector<std::string> additionalStrings(const GefRecord &record, int32_t scan);

// A column after the first with a component quantity number (3 to 9);
// without one gbr_get_additional_string gives only empty texts.
bool hasComponentColumn(const GefRecord &record);

} // namespace sonvel
