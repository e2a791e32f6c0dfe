/*
 * Handles the soil codes of bore reports. It loads a code-to-description table from a text file
 * into the current record and splits layer codes into parts by letter and grade. It also
 * translates codes into joined descriptions, checks layer codes against per-soil grading rules,
 * and builds component texts such as clay percentage or sand median from the data columns of one
 * scan. The exported functions fetch the current record and return 0, null or an empty text when
 * there is none or memory runs out. gbr_code2text uses whatever table load_codetexts last loaded,
 * which free_codetexts empties. Returned texts are held in a static buffer per function.
 */
#include "GefBoreCodes.h"

#include "GefColumns.h"
#include "GefFormat.h"
#include "GefInputFile.h"
#include "GefNumbers.h"
#include "GefText.h"
#include "sonvel_bore.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <new>
#include <span>

namespace sonvel
{

namespace
{

// A code-text line is read up to this many characters; the rest is dropped.
constexpr size_t kMaxLineLength = 1023;
// The stored file name is cut to this length.
constexpr size_t kMaxFileNameLength = 1024;
// Blanks and apostrophes separate the tokens of a code: 'Zs1h2' is quoted.
constexpr std::string_view kTokenSeparators = " '";
// Returned by codeToText when no part yields any text, including an empty code.
constexpr const char *kNoDescription = "Text is empty or contains unknown code";
// A layer code that splits into more parts than this is invalid.
constexpr size_t kMaxLayerParts = 10;

// Quantity numbers of the soil component columns.
constexpr int32_t kFirstComponent = 3; // clay percentage
// additionalStrings stops at the sand median. The gravel median only counts in hasComponentColumn,
// so a gravel-median column alone qualifies a record but yields no string.
constexpr int32_t kSandMedian = 8;     // sand median in mm
constexpr int32_t kLastComponent = 9;  // gravel median in mm

// unique_ptr calls this only for a non-null file.
struct FileCloser {
    void operator()(std::FILE *f) const { std::fclose(f); }
};

// Reads one line of at most kMaxLineLength characters; false at the end.
bool readLine(std::FILE *file, std::string &line)
{
    // The loop reads on past the limit, so the rest of an overlong line is consumed and the next
    // call starts on the next line. A last line without a newline still gives true; false comes
    // only when the end is met before any character. An empty line gives true with an empty
    // string.
    line.clear();
    int c = std::getc(file);
    if (c == EOF)
        return false;
    for (; c != EOF && c != '\n'; c = std::getc(file)) {
        if (line.size() < kMaxLineLength)
            line += char(c);
    }
    return true;
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    // substr clamps, so text shorter than the prefix just compares unequal.
    return text.substr(0, prefix.size()) == prefix;
}

bool twoLetterSoil(std::string_view upperCode)
{
    // Case-sensitive; it expects an upper-cased code.
    return startsWith(upperCode, "VM") || startsWith(upperCode, "GS") || startsWith(upperCode, "ZK");
}

// Whether a blank goes before character position. Single-letter codes split before every odd
// position, so "ZS1H2" becomes "Z S1 H2". Two-letter codes keep their pair: Text splits at 2, 4
// and 6, Parts also at 1 and 8, and LayerCheck at every even position from 2. So Text turns "ZKS1"
// into "ZK S1", and Parts turns "ZkS1G2" into "Z k S1 G2".
bool splitsBefore(size_t position, GefSplitUse use, bool twoLetters)
{
    switch (use) {
    case GefSplitUse::Text:
        return twoLetters ? position == 2 || position == 4 || position == 6 : position % 2 == 1;
    case GefSplitUse::Parts:
        return twoLetters ? position == 1 || position == 2 || position == 4 || position == 6 || position == 8
                          : position % 2 == 1;
    case GefSplitUse::LayerCheck:
        return twoLetters ? position >= 2 && position % 2 == 0 : position % 2 == 1;
    }
    return false;
}

// A first token that gbr_code2text expands: longer than three characters,
// a soil letter first, and not the code of no soil.
bool isSoilCode(std::string_view upperToken)
{
    // A leading apostrophe of a quoted code is skipped. For example, "ZS1", which has three
    // characters, is not expanded, while "ZS1H2" is.
    if (!upperToken.empty() && upperToken.front() == '\'')
        upperToken.remove_prefix(1);
    if (upperToken.size() <= 3 || upperToken.find(' ') != std::string_view::npos || isNoSoilCode(upperToken))
        return false;
    return std::string_view("KLVZG").find(upperToken.front()) != std::string_view::npos;
}

const GefCodeText *findCode(const GefCodeTable &table, const std::string &code)
{
    // Linear and case-sensitive; with duplicate codes the first entry wins.
    for (const GefCodeText &entry : table.entries) {
        if (entry.code == code)
            return &entry;
    }
    return nullptr;
}

// A part written Xk to Xm: the letter X, then a digit from k to m; further
// characters are not looked at.
bool graded(const std::string &part, char letter, int low, int high)
{
    // For example, graded("S3", 'S', 1, 4) is true and graded("S5", 'S', 1, 4) is false.
    return part.size() >= 2 && part[0] == letter && part[1] >= char('0' + low) && part[1] <= char('0' + high);
}

bool gravelly(const std::string &part)
{
    return graded(part, 'G', 1, 3);
}

bool humic(const std::string &part)
{
    return graded(part, 'H', 1, 3);
}

// The admixtures after the second part: with base b, fewer than b parts need
// none; b parts end in gravel or humus; b + 1 parts end in gravel, then humus.
bool admixturesValid(const std::vector<std::string> &parts, size_t base)
{
    // With base 3: ["K", "S2"] needs nothing, ["K", "S2", "G1"] ends in gravel, ["K", "S2", "G1",
    // "H1"] has gravel then humus, and five parts are refused.
    const size_t f = parts.size();
    if (f < base)
        return true;
    if (f == base)
        return gravelly(parts[f - 1]) || humic(parts[f - 1]);
    if (f == base + 1)
        return gravelly(parts[f - 2]) && humic(parts[f - 1]);
    return false;
}

bool oneOf(const std::string &part, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        if (part == name)
            return true;
    }
    return false;
}

// Truncated toward zero as a C cast does, kept inside 32 bits.
int32_t truncated(double value)
{
    // NaN gives 0 and values beyond 32 bits are clamped. For example, 12.9 gives 12 and -3.7 gives
    // -3.
    if (std::isnan(value))
        return 0;
    const double t = std::trunc(value);
    if (t <= double(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (t >= double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return int32_t(t);
}

std::string componentText(int32_t quantityNumber, double value)
{
    // Quantities 3 to 7 are percentages cut to whole numbers, so 3 with 41.8 gives "K%=41" (the
    // doubled percent sign prints one, as in printf formats). The sand median keeps three
    // decimals, as in "ZM=0.215 mm". Any other quantity gives an empty string.
    switch (quantityNumber) {
    case 3:
        return formatC("K%%=%d", truncated(value));
    case 4:
        return formatC("S%%=%d", truncated(value));
    case 5:
        return formatC("Z%%=%d", truncated(value));
    case 6:
        return formatC("G%%=%d", truncated(value));
    case 7:
        return formatC("H%%=%d", truncated(value));
    case kSandMedian:
        return formatC("ZM=%.3lf mm", value);
    default:
        return {};
    }
}

} // namespace

std::optional<GefCodeText> parseCodeTextLine(std::string_view line)
{
    // Leading semicolons are skipped and the code runs to the next semicolon. The description is
    // what lies between that and the last semicolon of the rest. So "ZS1;fine sand;" gives "ZS1"
    // and "fine sand", "ZS1;a;b" gives description "a", and "ZS1;;" or "ZS1" leaves the
    // description unset. An empty line or one of only semicolons gives no entry.
    const size_t begin = line.find_first_not_of(';');
    if (begin == std::string_view::npos)
        return std::nullopt;
    const size_t end = line.find(';', begin);
    GefCodeText entry;
    entry.code = std::string(line.substr(begin, end == std::string_view::npos ? line.npos : end - begin));
    if (end != std::string_view::npos) {
        std::string_view rest = line.substr(end + 1);
        const size_t last = rest.rfind(';');
        if (last != std::string_view::npos)
            rest = rest.substr(0, last);
        if (!rest.empty())
            entry.description = std::string(rest);
    }
    return entry;
}

bool loadCodeTexts(GefRecord &record, const char *fileName)
{
    GefCodeTable &table = record.codeTexts;
    // The old table is dropped first, so every failure leaves the record with an empty table.
    table = GefCodeTable{};
    const bool named = fileName != nullptr && *fileName != '\0';
    // Only a regular file, as every reader of the library opens: a named pipe would
    // hold the load for good, /dev/zero never ends.
    int64_t size = 0;
    // A null or empty name opens nothing and falls through to error 3001 with the placeholder
    // name.
    std::unique_ptr<std::FILE, FileCloser> file(named ? openRegularFile(fileName, size) : nullptr);
    if (!file) {
        record.errors.recordText(3001, named ? fileName : "Onbekend bestand", 0, 0, kStandardSevere);
        return false;
    }
    try {
        GefCodeTable loaded;
        // fileName is non-null here, since a file only opens for a named file.
        loaded.fileName = std::string(fileName).substr(0, kMaxFileNameLength);
        std::string line;
        // Lines after kMaxCodeTexts entries are left unread without any error.
        while (loaded.entries.size() < kMaxCodeTexts && readLine(file.get(), line)) {
            // A comment begins at "!"; "[" and "]" end the line as well.
            const size_t cut = line.find_first_of("![]\r\n");
            if (auto entry = parseCodeTextLine(std::string_view(line).substr(0, cut)))
                loaded.entries.push_back(std::move(*entry));
        }
        // A file that cannot be read to its end is no code file.
        if (std::ferror(file.get())) {
            record.errors.recordText(3001, fileName, 0, 0, kStandardSevere);
            return false;
        }
        // The table takes the entries only after the whole file has been read.
        table = std::move(loaded);
    } catch (const std::bad_alloc &) {
        // The error reports the bytes a full table would need.
        record.errors.record(22, GefKey::None, int64_t((kMaxCodeTexts + 1) * sizeof(GefCodeText)), 0,
                             kGefSevere);
        return false;
    }
    return true;
}

bool isNoSoilCode(std::string_view code)
{
    // Case-insensitive, so "nbe" and "gm" also count.
    const std::string upper = upperCopy(std::string(code).c_str());
    return upper == "NBE" || upper == "GM";
}

std::string splitCode(std::string_view code, GefSplitUse use)
{
    // Parts looks for the mixed-case spellings "Vm", "Gs" and "Zk" in the code as given, while
    // other uses look for upper-case pairs. An upper-case "VM" is therefore split letter by letter
    // in Parts mode.
    const bool twoLetters = use == GefSplitUse::Parts
                                ? startsWith(code, "Vm") || startsWith(code, "Gs") || startsWith(code, "Zk")
                                : twoLetterSoil(code);
    std::string out;
    for (size_t i = 0; i < code.size(); ++i) {
        if (i > 0 && splitsBefore(i, use, twoLetters))
            out += ' ';
        out += code[i];
    }
    // Removes only blanks that the code itself ended with, since inserted blanks always precede a
    // character.
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

std::string codeToText(const GefCodeTable &table, const char *code, const char *separator)
{
    // The code is upper-cased and tokenised. If its first token is a soil code, that token is
    // split into parts and the other tokens are appended, so "ZS1H2" is looked up as Z, S1 and H2.
    // Lookups compare upper-cased parts exactly, so only upper-case codes in the file can match.
    const std::string upper = upperCopy(code);
    const std::vector<std::string> tokens = splitFields(upper, kTokenSeparators);
    std::string working = upper;
    if (!tokens.empty() && isSoilCode(tokens.front())) {
        const bool quoted = !upper.empty() && upper.front() == '\'';
        std::string expanded;
        if (quoted)
            expanded += '\'';
        expanded += splitCode(tokens.front(), GefSplitUse::Text);
        for (size_t i = 1; i < tokens.size(); ++i)
            expanded += " " + tokens[i];
        if (quoted)
            expanded += '\'';
        working = std::move(expanded);
    }

    const std::string joint = separator != nullptr ? separator : ", ";
    std::string text;
    bool any = false;
    for (const std::string &part : splitFields(working, kTokenSeparators)) {
        const GefCodeText *entry = findCode(table, part);
        // A part whose entry has no description adds nothing, not even a separator.
        if (entry != nullptr && !entry->description)
            continue;
        if (any)
            text += joint;
        text += entry != nullptr ? *entry->description : part + "=???";
        any = true;
    }
    return any ? text : kNoDescription;
}

bool isValidLayerCode(std::string_view code)
{
    if (isNoSoilCode(code))
        return true;
    const std::string upper = upperCopy(std::string(code).c_str());
    if (upper.empty())
        return false;
    // For example, "ZS2H1" splits to Z, S2 and H1: the Z rule takes S2 as grade 2 and, with base
    // 3, accepts the trailing humus part.
    const std::vector<std::string> parts = splitFields(splitCode(upper, GefSplitUse::LayerCheck), " ");
    const size_t f = parts.size();
    if (f == 0 || f > kMaxLayerParts)
        return false;
    const bool twoLetters = twoLetterSoil(upper);
    const std::string none;
    const std::string &second = f >= 2 ? parts[1] : none;
    // The rule is chosen by the first letter, and two-letter soils have their own shorter forms.
    // For example, "ZKG1" splits to ZK and G1, which admixturesValid with base 2 accepts as ending
    // in gravel.
    switch (upper.front()) {
    case 'G':
        if (twoLetters)
            return parts[0] == "GS" && f <= 2 && (f < 2 || humic(second));
        return f >= 2 && f <= 3 && graded(second, 'Z', 1, 4) && (f < 3 || humic(parts[2]));
    case 'K':
        return f >= 2 && f <= 4 && (graded(second, 'S', 1, 4) || graded(second, 'Z', 1, 3)) &&
               admixturesValid(parts, 3);
    case 'L':
        return f >= 2 && f <= 4 && oneOf(second, {"Z1", "Z3"}) && admixturesValid(parts, 3);
    case 'V':
        if (twoLetters)
            return parts[0] == "VM" && f <= 2 && (f < 2 || gravelly(second));
        return f >= 2 && f <= 3 && oneOf(second, {"K1", "K3", "Z1", "Z3"}) && (f < 3 || gravelly(parts[2]));
    case 'Z':
        if (twoLetters)
            return parts[0] == "ZK" && f <= 3 && admixturesValid(parts, 2);
        return f >= 2 && f <= 4 && graded(second, 'S', 1, 4) && admixturesValid(parts, 3);
    default:
        return false;
    }
}

bool isBoreReport(const GefRecord &record)
{
    // Both spellings of the report code match, whatever their case.
    const GefInstance &reportCode = record.instance(GefKey::REPORTCODE);
    return reportCode.given && (equalsIgnoringCase(reportCode.text(1), "GEF-BORE-REPORT") ||
                                equalsIgnoringCase(reportCode.text(1), "GEF_BORE_REPORT"));
}

std::vector<std::string> additionalStrings(const GefRecord &record, int32_t scan)
{
    std::vector<std::string> strings;
    const GefDataBlock &data = record.data;
    // An unknown scan count or a scan outside 1..scans gives no strings.
    if (!data.scansKnown || scan < 1 || scan > data.scans)
        return strings;
    // Strings come in quantity order, which is the order that n indexes in
    // gbr_get_additional_string. Missing columns, empty columns and values equal to the column's
    // void value are skipped. For example, clay 12.0 and sand median 0.18 give "K%=12" and
    // "ZM=0.180 mm".
    for (int32_t qn = kFirstComponent; qn <= kSandMedian; ++qn) {
        const int32_t column = record.columnOfQuantity(qn);
        const std::span<const double> values = columnValues(record, column);
        if (column == 0 || values.empty())
            continue;
        const double value = values[size_t(scan - 1)];
        const std::optional<double> voidValue = columnVoid(record, column);
        if (voidValue && equalWithin1e15(value, *voidValue))
            continue;
        strings.push_back(componentText(qn, value));
    }
    return strings;
}

bool hasComponentColumn(const GefRecord &record)
{
    // Column 1 is not looked at; field 3 of each COLUMNINFO entry holds its quantity number.
    const int32_t last = std::min(record.columnCount(), record.lastNumber(GefKey::COLUMNINFO));
    for (int32_t c = 2; c <= last; ++c) {
        const int32_t qn = record.instance(GefKey::COLUMNINFO, c).intValue(3);
        if (qn >= kFirstComponent && qn <= kLastComponent)
            return true;
    }
    return false;
}

} // namespace sonvel

using namespace sonvel;

SONVEL_API int32_t load_codetexts(const char *file_name)
{
    GefRecord *record = currentRecord();
    // 1 only when a record exists and the file loaded; a failed load has already recorded its
    // error.
    return record != nullptr && loadCodeTexts(*record, file_name) ? 1 : 0;
}

SONVEL_API int32_t free_codetexts(void)
{
    GefRecord *record = currentRecord();
    if (record == nullptr)
        return 0;
    // The record's table is replaced with an empty one.
    record->codeTexts = GefCodeTable{};
    return 1;
}

SONVEL_API const char *gbr_code2text(const char *code, const char *separator)
{
    static GefTextBuffer buffer;
    const GefRecord *record = currentRecord();
    // Null without a record or when memory runs out; the result is otherwise held in this
    // function's buffer.
    if (record == nullptr)
        return nullptr;
    try {
        return buffer.keep(codeToText(record->codeTexts, code, separator));
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

SONVEL_API const char *gbr_NEN5104_splits(const char *code)
{
    static GefTextBuffer buffer;
    // A null or no-soil code returns the caller's own pointer, not a copy.
    if (code == nullptr || isNoSoilCode(code))
        return code;
    try {
        return buffer.keep(splitCode(code, GefSplitUse::Parts));
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

SONVEL_API int32_t gbr_get_nr_additional_strings(int32_t scan)
{
    const GefRecord *record = currentRecord();
    try {
        // The strings are built anew on each call just to be counted.
        return record != nullptr ? int32_t(additionalStrings(*record, scan).size()) : 0;
    } catch (const std::bad_alloc &) {
        return 0;
    }
}

SONVEL_API const char *gbr_get_additional_string(int32_t scan, int32_t n)
{
    static GefTextBuffer buffer;
    const GefRecord *record = currentRecord();
    // Every failure gives an empty text rather than null.
    if (record == nullptr)
        return buffer.keep("");
    try {
        if (!hasComponentColumn(*record))
            return buffer.keep("");
        const std::vector<std::string> strings = additionalStrings(*record, scan);
        // n counts from 1; any n outside the strings gives an empty text.
        return buffer.keep(n >= 1 && size_t(n) <= strings.size() ? strings[size_t(n - 1)] : "");
    } catch (const std::bad_alloc &) {
        return buffer.keep("");
    }
}

SONVEL_API int32_t gbr_is_gbr(void)
{
    const GefRecord *record = currentRecord();
    // 1 only when the current record's report code names a bore report.
    return record != nullptr && isBoreReport(*record) ? 1 : 0;
}
