#pragma once
// The texts of single scans (COLUMNTEXT 1): a free text after the values of
// a scan, whose fields are separated by the column separator. Bore reports
// keep the description of a layer there.
#include "GefRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sonvel
{

// Longest text the item split takes; the rest is not looked at.
constexpr size_t kMaxItemText = 2051;

// The text of scan 1..scans; nullptr when the scan has none or lies outside.
const std::string *scanText(const GefRecord &record, int32_t scan);

// Field n (from 1) of the scan's text split at the column separator; runs of
// separators count as one and leading ones are skipped.
std::optional<std::string> scanTextField(const GefRecord &record, int32_t scan, int32_t n);

// Part n (from 1) of the text split at any of the separator characters, the
// same way; only the first 2051 characters of the text count.
std::optional<std::string> textItem(const char *text, int32_t n, const char *separators);

} // namespace sonvel
