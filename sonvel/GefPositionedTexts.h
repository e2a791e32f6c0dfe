#pragma once
// Positioned report texts and the escaping of header texts.
//
// A positioned text is a REPORTTEXT entry with the explanation "pi" whose
// text reads
//     x; y; "tekst"; "velinfo"; "fontinfo"; "fontsize"; "hoek"
// with x and y as "%lf" and each of the five texts escaped.
//
// Escaping puts a backslash before "#", "," and a backslash, the characters
// that end or begin something in a header line; unescaping undoes it, turns
// "\t" into a tab and leaves "\n" as the two characters it is.
#include "GefRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sonvel
{

std::string addSlashes(std::string_view text);
std::string removeSlashes(std::string_view text);

// Highest REPORTTEXT number a positioned text may take.
constexpr int32_t kMaxPositionedText = 1500;

// Stores REPORTTEXT n as a positioned text (text mode). n itself, with
// nothing stored, when n exceeds 1500; otherwise the store's result (the
// store refuses a number below 1 with error 36).
int32_t putPositionedText(GefRecord &record, int32_t n, double x, double y, const char *const texts[5]);

// The parts of REPORTTEXT n read as a positioned text: x and y (0.0 when they
// cannot be read) and the contents of the first five pairs of double quotes,
// trimmed and unescaped (none when there is no such pair).
struct GefPositionedText {
    double x = 0.0;
    double y = 0.0;
    std::optional<std::string> texts[5];
};
GefPositionedText readPositionedText(const GefRecord &record, int32_t n);

// The first REPORTTEXT from n (1 when n is below 1) up to 1499 whose
// explanation begins with "pi"; -1 when none.
int32_t nextPositionedText(const GefRecord &record, int32_t n);

// The first REPORTTEXT number from n (1 when n is below 1) that is not
// stored; -1 when that is 1500 or more.
int32_t nextFreeReportText(const GefRecord &record, int32_t n);

// Forgets every REPORTTEXT whose explanation is "pi" in any letter case.
void clearPositionedTexts(GefRecord &record);

} // namespace sonvel
