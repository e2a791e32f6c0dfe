/*
 * Keeps positioned texts as numbered REPORTTEXT entries whose explanation is "pi". The text field
 * holds the position and five quoted, backslash-escaped parts, e.g. 1.000000; 2.500000; "a\,b";
 * ""; ""; ""; "". putPositionedText writes that form and readPositionedText takes it apart again.
 * The next-number and clear functions scan the REPORTTEXT numbers for entries with or without the
 * marker. The C entry points fetch the current record, turn allocation failures into 0 or null,
 * and return texts through a static buffer per getter.
 */
#include "GefPositionedTexts.h"

#include "GefDataBlock.h"
#include "GefFormat.h"
#include "GefKeywordStore.h"
#include "GefText.h"
#include "sonvel_texts.h"

#include <cstring>
#include <new>
#include <string>

namespace sonvel
{

namespace
{

// The explanation that marks a REPORTTEXT entry as a positioned text.
constexpr const char *kPositionedExplanation = "pi";

bool isSpace(char c)
{
    // The C-locale white-space set: a space and '\t' through '\r'.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

const char *skipSpace(const char *p, const char *end)
{
    while (p < end && isSpace(*p))
        ++p;
    return p;
}

// "%lf ; %lf" at the start of the text; a part that cannot be read stays 0.
void readPosition(std::string_view text, double &x, double &y)
{
    const char *p = text.data(), *end = text.data() + text.size();
    p = skipSpace(p, end);
    const char *q = scanNumber(p, end, x);
    // With no number at the start, x and y stay untouched.
    if (q == p)
        return;
    p = skipSpace(q, end);
    // y is read only after a ';' separator.
    if (p == end || *p != ';')
        return;
    p = skipSpace(p + 1, end);
    scanNumber(p, end, y);
}

} // namespace

std::string addSlashes(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Example: "a,b#c" becomes "a\,b\#c", and a backslash is doubled, so removeSlashes can
        // undo it.
        if (c == '#' || c == ',' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

std::string removeSlashes(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\\' || i + 1 == text.size()) {
            out += c; // a backslash at the very end stays
            continue;
        }
        const char next = text[++i];
        // An escaped n stays as the two characters backslash and n, an escaped t becomes a real
        // tab, and any other escaped character is kept alone; e.g. "a\,b" gives "a,b".
        if (next == 'n')
            out += "\\n";
        else if (next == 't')
            out += '\t';
        else
            out += next;
    }
    return out;
}

int32_t putPositionedText(GefRecord &record, int32_t n, double x, double y, const char *const texts[5])
{
    // A number above kMaxPositionedText stores nothing and returns n itself.
    if (n > kMaxPositionedText)
        return n;
    std::string escaped[5];
    // Missing texts are written as empty quoted parts.
    for (int i = 0; i < 5; ++i)
        escaped[i] = addSlashes(texts[i] != nullptr ? texts[i] : "");
    // %lf writes six decimals, so x = 12.5 is stored as 12.500000.
    const std::string text =
        formatC("%lf; %lf; \"%s\"; \"%s\"; \"%s\"; \"%s\"; \"%s\"", x, y, escaped[0].c_str(),
                escaped[1].c_str(), escaped[2].c_str(), escaped[3].c_str(), escaped[4].c_str());
    const std::string number = std::to_string(n);
    return storeText(record, "REPORTTEXT", {number.c_str(), text.c_str(), kPositionedExplanation});
}

GefPositionedText readPositionedText(const GefRecord &record, int32_t n)
{
    GefPositionedText result;
    // Field 1 is the text and field 2 the explanation; a number with no stored text gives the
    // default result.
    const char *stored = record.instance(GefKey::REPORTTEXT, n).text(1);
    if (stored == nullptr)
        return result;
    const std::string_view text(stored);
    readPosition(text, result.x, result.y);
    size_t p = 0;
    // Parts come from successive quote pairs, and once no pair remains the rest stay unset.
    for (auto &part : result.texts) {
        const size_t open = text.find('"', p);
        if (open == std::string_view::npos)
            break;
        const size_t close = text.find('"', open + 1);
        if (close == std::string_view::npos)
            break;
        // Trimmed inside the quotes, then unescaped.
        part = removeSlashes(trimmedField(text.substr(open + 1, close - open - 1)));
        p = close + 1;
    }
    return result;
}

int32_t nextPositionedText(const GefRecord &record, int32_t n)
{
    // Starts at n itself (1 for anything lower) and stops below kMaxPositionedText; e.g. with
    // positioned texts at 3 and 7, n = 4 gives 7 and n = 8 gives -1. The marker test compares only
    // the first two characters, case-sensitively.
    for (int32_t k = n < 1 ? 1 : n; k < kMaxPositionedText; ++k) {
        const GefInstance &in = record.instance(GefKey::REPORTTEXT, k);
        const char *explanation = in.text(2);
        if (in.given && explanation != nullptr && std::strncmp(explanation, kPositionedExplanation, 2) == 0)
            return k;
    }
    return -1;
}

int32_t nextFreeReportText(const GefRecord &record, int32_t n)
{
    for (int32_t k = n < 1 ? 1 : n; k < kMaxPositionedText; ++k) {
        // The first REPORTTEXT number from n on that has no stored entry, or -1 when all are used.
        if (!record.given(GefKey::REPORTTEXT, k))
            return k;
    }
    return -1;
}

void clearPositionedTexts(GefRecord &record)
{
    // Runs up to kMaxPositionedText inclusive and matches the whole explanation in any case, so
    // both "PI" and "pi" entries are cleared.
    for (int32_t k = 1; k <= kMaxPositionedText; ++k) {
        const GefInstance &in = record.instance(GefKey::REPORTTEXT, k);
        if (in.given && equalsIgnoringCase(in.text(2), "PI"))
            record.clearInstance(GefKey::REPORTTEXT, k);
    }
}

} // namespace sonvel

using namespace sonvel;

namespace
{

// One returned text of the positioned-text getters: each getter its own buffer.
const char *positionedTextPart(GefTextBuffer &buffer, int32_t n, int part)
{
    const GefRecord *record = currentRecord();
    if (record == nullptr)
        return nullptr;
    try {
        const auto &text = readPositionedText(*record, n).texts[part];
        // An unset part yields null, not an empty string.
        return text ? buffer.keep(*text) : nullptr;
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

} // namespace

SONVEL_API int32_t put_pi(int32_t n, double x, double y, const char *tekst, const char *velinfo,
                          const char *fontinfo, const char *fontsize, const char *hoek)
{
    GefRecord *record = currentRecord();
    if (record == nullptr)
        return 0;
    const char *const texts[5] = {tekst, velinfo, fontinfo, fontsize, hoek};
    try {
        return putPositionedText(*record, n, x, y, texts);
    } catch (const std::bad_alloc &) {
        return 0;
    }
}

SONVEL_API double get_pi_x(int32_t n)
{
    const GefRecord *record = currentRecord();
    try {
        // 0.0 when there is no record or memory runs out.
        return record != nullptr ? readPositionedText(*record, n).x : 0.0;
    } catch (const std::bad_alloc &) {
        return 0.0;
    }
}

SONVEL_API double get_pi_y(int32_t n)
{
    const GefRecord *record = currentRecord();
    try {
        return record != nullptr ? readPositionedText(*record, n).y : 0.0;
    } catch (const std::bad_alloc &) {
        return 0.0;
    }
}

SONVEL_API const char *get_pi_tekst(int32_t n)
{
    // Static and used only by this getter, so a call of another getter does not touch the text
    // returned here.
    static GefTextBuffer buffer;
    return positionedTextPart(buffer, n, 0);
}

SONVEL_API const char *get_pi_velinfo(int32_t n)
{
    static GefTextBuffer buffer;
    return positionedTextPart(buffer, n, 1);
}

SONVEL_API const char *get_pi_fontinfo(int32_t n)
{
    static GefTextBuffer buffer;
    return positionedTextPart(buffer, n, 2);
}

SONVEL_API const char *get_pi_fontsize(int32_t n)
{
    static GefTextBuffer buffer;
    return positionedTextPart(buffer, n, 3);
}

SONVEL_API const char *get_pi_hoek(int32_t n)
{
    static GefTextBuffer buffer;
    return positionedTextPart(buffer, n, 4);
}

SONVEL_API int32_t get_pi_nextnr(int32_t n)
{
    const GefRecord *record = currentRecord();
    // -1 when there is no record.
    return record != nullptr ? nextPositionedText(*record, n) : -1;
}

SONVEL_API int32_t get_reptxt_nextnr(int32_t n)
{
    const GefRecord *record = currentRecord();
    return record != nullptr ? nextFreeReportText(*record, n) : -1;
}

SONVEL_API int32_t clear_all_reptxt_pi(void)
{
    GefRecord *record = currentRecord();
    if (record == nullptr)
        return 0;
    clearPositionedTexts(*record);
    return 1;
}

SONVEL_API const char *gg_add_slash(const char *text)
{
    static GefTextBuffer buffer;
    // Null input gives null rather than an empty text.
    if (text == nullptr)
        return nullptr;
    try {
        return buffer.keep(addSlashes(text));
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

SONVEL_API const char *gg_remove_slash(const char *text)
{
    static GefTextBuffer buffer;
    if (text == nullptr)
        return nullptr;
    try {
        return buffer.keep(removeSlashes(text));
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}
