/*
 * Keeps the error records of a GEF record, turns each into its message text and exports them
 * through C functions. Records enter through record, recordText or recordFileNotWritten, all
 * ending in store, which caps the count and the text length and remembers the last one. message
 * picks a format from the tables by code and fills its conversions in the order its fill letters
 * give. nextCode and nextText walk the records with two cursors of their own, the level queries
 * give the most severe class over all records or since the previous query, and writeLog writes
 * them grouped by level with CR LF line ends.
 */
#include "GefErrors.h"

#include "GefFiles.h"
#include "GefKeywordTable.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace sonvel
{

namespace
{

// How a message format is filled, one letter per conversion in order:
// t text, T text in capitals, n number, f field, c number as a character,
// C field as a character, p number + 1, x the error code, r the reason.
struct MessageFormat {
    // The error code this format answers; codes are looked up by linear search, the first match
    // winning.
    int32_t code;
    const char *format;
    // One letter per conversion of format, in order; the conversion letter in format itself is not
    // consulted, only this letter decides what is inserted.
    const char *fill;
};

// Messages in three forms: with a serial number, with a field only, or naming
// the keyword alone.
struct MissingFieldFormat {
    // Code looked up by message when the plain table has no entry for it.
    int32_t code;
    // Chosen when the record's number is nonzero.
    const char *withNumber;  // text, number, field
    // Chosen when the number is zero but the field is not; the keyword-only form is used when both
    // are zero.
    const char *withField;   // text, field
    const char *keywordOnly; // text
};

// Code 40 appears here too: its plain form is used whenever the record carries no reason.
constexpr MessageFormat kMessages[] = {
    {1, " GEF 100: Keyword %s is not allowed.\n", "t"},
    {2, " GEF 100: Number %s is unknown.\n", "t"},
    {3, " GEF 100: Keyword %s, number %d, field %d does not exist.\n", "tnf"},
    {4, " GEF 100: Unknown keyword %s found.\n", "t"},
    {5, " GEF 100: Cannot open file %s.\n", "t"},
    {6, " GEF 100: Column %ld is outside the interval (1, %d)", "nf"},
    {7, " GEF 100: The column required: %d is outside the interval (1,  %d)\n", "nf"},
    {8, " GEF 100: Unknown number of scans.\n", ""},
    {9, " GEF 100: Keyword GEFID is missing.\n", ""},
    {10, " GEF 100:\tKeyword EOH is missing.\n", ""},
    {11, " GEF 100: Line too long.\n", ""},
    {12, " GEF 100:\tNeither a keyword is found, nor EOH is encountered.\n", ""},
    {13, " GEF 100:\tIncomplete keyword.\n", ""},
    {14, " GEF 100:\tInfo of keyword %s is missing.\n", "t"},
    {20, " GEF 100:\tRecordseparator as required by keyword columntext is missing.\n", ""},
    {21, " GEF 100:\tUnknown return code, please contact the CUR.\n", ""},
    {22, " GEF 100:\tUnsufficient memory is available to store %ld Kbytes of data.\n", "n"},
    {23, " GEF 100:\tInvalid format field in reportdataformat: %s\n", "t"},
    {24, " GEF 100:\tRepeated keyword encountered: %s\n", "t"},
    {25, " GEF 100:\tThe year should be written as yyyy.\n", ""},
    {26, " GEF 100: Repeated keyword #%s detected, referring to column: %d.\n ", "tn"},
    {27, " GEF 100: Repeated keyword #%s detected, referring to number: %d.\n ", "tn"},
    {28, " GEF 100: Parameter %d of keyword %s is missing.\n", "nt"},
    {34, " GEF 100: In keyword %s more parameters than allowed (=%d) are found.\n", "Tn"},
    {35, " GEF 100: Unknown number of columns.\n", ""},
    {36, " GEF 100: The number for keyword %s is outside the interval (%d, %d).\n", "tnf"},
    {37, " GEF 100: Error found while reading the header of %s.\n", "t"},
    {38, " GEF 100: Scan number %ld is outside the interval (1, %ld).\n", "nf"},
    {39, " GEF 100: Keyword %s is missing\n", "t"},
    {40, " GEF 100: File %s cannot be opened.\n", "t"},
    {41, " GEF 100: File %s cannot be deleted.\n", "t"},
    {42, " GEF 100: %s\n", "t"},
    {44, " GEF 100: Binary data require the keywords DATATYPE and OS.\n", ""},
    {45, " GEF 100: Keyword %s nr. %d is not allowed (max=%d).\n", "tnf"},
    {46, " GEF 110: In keyword %s value, unit and quantity are either all mandatory or all optional\n", "t"},
    {47, " GEF 110: In keyword %s serial number %d fields previous to %d are missing.\n", "tnf"},
    {49, " GEF 100: In %s the separator used: '%c' is invalid.\n", "tc"},
    {50, " GEF 100: Columnseparator '%c' equal to recordseparator '%c' is not allowed.\n", "cC"},
    {51, " GEF 100: In startdate the number of the month %d is outside the interval (1, 12).\n", "n"},
    {52, " GEF 100: In startdate the number of the day %d is outside the interval (1, 31).\n", "n"},
    {53, " GEF 100: In starttime the hour %d is outside the interval (0, 23).\n", "n"},
    {54, " GEF 100: In starttime the minute %d is outside the interval (0, 59).\n", "n"},
    {55, " GEF 100: In starttime the second %d is outside the interval (0, 59).\n", "n"},
    {56, " GEF 100: Too many parameters (%d) in keyword %s, serial number %d.\n", "fTn"},
    {57, " GEF 100: %s\n", "t"},
    {58, " GEF 110: %s\n", "t"},
    {1001, " GEF-DATA: Errors found while reading the data block of %s.\n", "t"},
    {1002, " GEF-DATA: Number of columns and/or scans is unknown.\n", ""},
    {1003, " GEF-DATA: Too many columns to print.\n", ""},
    {1004, " GEF-DATA: Warning. Last scan processed, however still data remains. Ignored.\n", ""},
    {1005, " GEF-DATA: Unknown data entry is found in scan %d, column %d.\n", "nf"},
    {1006, " GEF-DATA: No valid columnseparator was found after scan %d, column %d\n", "nf"},
    {1007, " GEF-DATA: No valid recordseparator was found after %ld data fields.\n", "n"},
    {1008, " GEF-DATA: Columntext in scan %ld is too long (max = %d).\n", "nf"},
    {1009, " GEF 100: The number of scans read=%ld is not in agreement with LASTSCAN=%ld\n", "nf"},
    {1010, " GEF-DATA: No valid data found in column %d.\n", "n"},
    {1011,
     " GEF-DATA: The product of columns and scans exceeds the maximum allowable value of %ld.\n"
     "           Decrease either the number of scans or columns.\n",
     "n"},
    {1012, " GEF-DATA: %s\n", "t"},
    {1013, " GEF-DATA: Column %d is not deleted since it is referenced in TIMECOLUMN.\n", "n"},
    {1014, " GEF-DATA: Column %d is not deleted since it is referenced in COLUMNPOWERSUPPLY.\n", "n"},
    {1015, " GEF-DATA: Number of scans is negative.\n", ""},
    {2001, " GEF-CPT-Report 100: Required keyword #%s.\n", "t"},
    {2002, " GEF-CPT-Report 100: This is not a CPT-Report file: check #PROCEDURECODE or #REPORTCODE.\n", ""},
    {2003, " GEF-CPT-Report 100: Field %d in required keyword #%s is missing.\n", "nt"},
    {2004, " GEF-CPT-Report 100: Column 1 and 2 are mandatory. Missing or incomplete.\n", ""},
    {2005, " GEF-CPT-Report 110: %s\n", "t"},
    {2008, " GEF-CPT-Report 100: Penetration length must be in column 1.\n", ""},
    {2009, " GEF-CPT-Report 100: Cone resistance must be in column 2.\n", ""},
    {2010, " GEF-CPT-Report 100: %s.\n", "t"},
    {3001, " GEF-BORE-Report 100: GEF BORE code file: %s could not be read.\n", "t"},
    {3005, " GEF-BORE-Report 100: GEF BORE code expansion: %s invalid expansion scheme.\n", "t"},
    {3010, " GEF-BORE-Report 100: GEF BORE code: %s invalid.\n", "t"},
    {3020, " GEF-BORE-Report 100: GEF BORE code: %s not found.\n", "t"},
    {3030, " GEF-BORE-Report 100: Keyword columntext not found.\n", ""},
    {3031, " GEF-BORE-Report 100: Field 1 of keyword columntext not found.\n", ""},
    {3032, " GEF-BORE-Report 100: Field 1 of keyword columntext is not equal to 1.\n", ""},
    {3033, " GEF-BORE-Report 100: %s\n", "t"},
    {3035, " GEF-BORE-Report 100: Gap/Overlap between layers %d and %d.\n", "np"},
    {3036, " GEF-BORE-Report 100: In measurementtext %d %s\n", "nt"},
    {3037, " GEF-BORE-Report 100: %s.\n", "t"},
    {3133, " GEF-BORE-Report 100 NEN5104: %s\n", "t"},
    {3135, " GEF-BORE-Report 100 NEN5104: In core method %d the %s is missing.\n", "nt"},
    {3136, " GEF-BORE-Report 100 NEN5104: In scan %d the %s is missing.\n", "nt"},
    {3137, " GEF-BORE-Report 100 NEN5104: In scan %d the description %s is incorrect.\n", "nt"},
    {3200, " GEF-BORE-Report 100 NEN5119: For sample %d (specimenvar %d) the %s is missing.\n", "nft"},
    {3201, " GEF-BORE-Report 100 NEN5119: For sample %d (specimentext %d) the %s is missing.\n", "nft"},
    {3202, " GEF-BORE-Report 100 NEN5119: %s\n", "t"},
};

// Searched only after kMessages, so a code present in both would take the plain form.
constexpr MissingFieldFormat kMissingFieldMessages[] = {
    {43, " GEF 100: In keyword %s, serial number %d, field %d is missing.\n",
     " GEF 100: In keyword %s, field %d is missing.\n", " GEF 100: Keyword %s is missing.\n"},
    {48, " GEF 110: In keyword %s, serial number %d, field %d is missing.\n",
     " GEF 110: In keyword %s, field %d is missing.\n", " GEF 110: Keyword %s is missing.\n"},
    {2006, " GEF-CPT-Report 100: In %s serial number %d field %d is mandatory.\n",
     " GEF-CPT-Report 100: In %s field %d is mandatory.\n",
     " GEF-CPT-Report 100: Keyword %s is mandatory, however not present in your data\n"},
    {2007, " GEF-CPT-Report 110: In %s serial number %d field %d is mandatory.\n",
     " GEF-CPT-Report 110: In %s field %d is mandatory.\n",
     " GEF-CPT-Report 110: Keyword %s is mandatory, however not present in your data\n"},
    {3034, " GEF-BORE-Report 100: In keyword %s, serial number %d, field %d is missing.\n",
     " GEF-BORE-Report 100: In keyword %s, field %d is missing.\n",
     " GEF-BORE-Report 100: Keyword %s is missing.\n"},
    {3134, " GEF-BORE-Report 100 NEN5104: In keyword %s, serial number %d, field %d is missing.\n",
     " GEF-BORE-Report 100 NEN5104: In keyword %s, field %d is missing.\n",
     " GEF-BORE-Report 100 NEN5104: Keyword %s is missing.\n"},
};

// Error 40 when the reason is known: ": Too many levels of symbolic links",
// ": not a regular file (a named pipe)", with the step that failed: "opened", or one
// after it ("written", "synced", "closed", "renamed"), which a failed open must not
// be taken for.
constexpr const char *kFileNotWrittenFormat = " GEF 100: File %s cannot be %s: %s.\n";

// Filled with "x", so the unknown code itself appears in the text; used when neither table knows
// the code.
constexpr const char *kUnknownCodeFormat =
    " Clueless. Unknown error corresponding to error code %d occured.\n ";

// The order in which writeLog emits its sections: the four GEF levels, then the four STANDARD
// levels. A record whose level is not listed here never appears in the log.
constexpr std::array<int32_t, 8> kLogLevels = {1, 2, 3, 4, 11, 12, 13, 14};

// ASCII-only upper case, independent of the locale; bytes outside a to z are kept.
std::string upper(std::string text)
{
    for (char &c : text) {
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    }
    return text;
}

// Fills the %s, %d, %ld and %c conversions of a message format in order.
// Messages hold no real numbers, so no locale can change them.
std::string fill(const char *format, const char *order, const GefErrorRecord &record, const std::string &text)
{
    // Literal characters are copied; "%%" gives one percent sign; length modifiers such as the l
    // of %ld are skipped before the order letter is taken.
    std::string out;
    const char *next = order;
    for (const char *p = format; *p != '\0'; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        ++p;
        if (*p == '%') {
            out += '%';
            continue;
        }
        while (*p == 'l')
            ++p;
        // When the order string runs out, '?' falls to the default case and the conversion yields
        // nothing.
        const char what = *next != '\0' ? *next++ : '?';
        switch (what) {
        case 't':
            out += text;
            break;
        case 'T':
            out += upper(text);
            break;
        case 'n':
            out += std::to_string(record.number);
            break;
        case 'f':
            out += std::to_string(record.field);
            break;
        case 'p':
            out += std::to_string(record.number + 1);
            break;
        case 'x':
            out += std::to_string(record.code);
            break;
        case 'r':
            out += record.reason;
            break;
        case 's':
            out += record.step;
            break;
        case 'c':
            // c and C insert the number or field truncated to one char, as error 50 uses for the
            // two separator characters.
            out += char(record.number);
            break;
        case 'C':
            out += char(record.field);
            break;
        default:
            break;
        }
    }
    return out;
}

// Each LF becomes CR LF, so a message ending in "\n" ends in CR LF in the log.
void appendWithCrLf(std::string &out, std::string_view text)
{
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
}

} // namespace

// The label of a level in the log headings; an empty string for any level outside the eight known
// ones.
const char *levelName(int32_t level)
{
    switch (level) {
    case 1:
        return "GEF SEVERE";
    case 2:
        return "GEF ERROR";
    case 3:
        return "GEF MINOR";
    case 4:
        return "GEF WARNING";
    case 11:
        return "STANDARD SEVERE";
    case 12:
        return "STANDARD ERROR";
    case 13:
        return "STANDARD MINOR";
    case 14:
        return "STANDARD WARNING";
    default:
        return "";
    }
}

// Returns 1 when kept, 0 when the store already holds kCapacity records; a refused record does not
// become the last one either. The text is cut to kTextLength before it is copied into last_ and
// moved into the list.
int GefErrorStore::store(GefErrorRecord record)
{
    if (records_.size() >= kCapacity)
        return 0;
    if (record.text.size() > kTextLength)
        record.text.resize(kTextLength);
    last_ = record;
    hasLast_ = true;
    records_.push_back(std::move(record));
    return 1;
}

// A record naming a keyword keeps only its number; message later takes the keyword's name as its
// text. With GefKey::None it is stored as a text record with an empty text.
int GefErrorStore::record(int32_t code, GefKey keyword, int64_t number, int64_t field, int32_t level)
{
    GefErrorRecord r;
    r.code = code;
    r.keyword = static_cast<int32_t>(keyword);
    r.number = number;
    r.field = field;
    r.level = level;
    if (r.keyword == 0)
        return recordText(code, "", number, field, level);
    return store(std::move(r));
}

int GefErrorStore::recordText(int32_t code, const char *text, int64_t number, int64_t field, int32_t level)
{
    GefErrorRecord r;
    r.code = code;
    r.keyword = 0;
    r.number = number;
    r.field = field;
    r.level = level;
    r.text = text != nullptr ? text : "";
    return store(std::move(r));
}

// Error 40 with a reason, which makes message use the "cannot be <step>: <reason>" form; a null
// step is taken as "opened".
int GefErrorStore::recordFileNotWritten(const char *fileName, const std::string &reason, const char *step)
{
    GefErrorRecord r;
    r.code = 40;
    r.level = kGefSevere;
    r.text = fileName != nullptr ? fileName : "";
    r.reason = reason;
    r.step = step != nullptr ? step : "opened";
    return store(std::move(r));
}

// Only the last-error answers are cleared; the stored records and all cursors stay as they are.
void GefErrorStore::forgetLast()
{
    hasLast_ = false;
    last_ = GefErrorRecord{};
}

// The text for t and T is the keyword name when one is set, otherwise the stored text. Example:
// code 43 with number 0 and field 3 takes the withField form, "In keyword X, field 3 is missing".
// The result is cut to kMessageLength.
std::string GefErrorStore::message(const GefErrorRecord &record) const
{
    const std::string text = record.keyword != 0 ? keywordName(record.keyword) : record.text;
    std::string out;
    const auto plain = std::find_if(std::begin(kMessages), std::end(kMessages),
                                    [&](const MessageFormat &m) { return m.code == record.code; });
    const auto missing = std::find_if(std::begin(kMissingFieldMessages), std::end(kMissingFieldMessages),
                                      [&](const MissingFieldFormat &m) { return m.code == record.code; });
    if (record.code == 40 && !record.reason.empty()) {
        out = fill(kFileNotWrittenFormat, "tsr", record, text);
    } else if (plain != std::end(kMessages)) {
        out = fill(plain->format, plain->fill, record, text);
    } else if (missing != std::end(kMissingFieldMessages)) {
        if (record.number != 0)
            out = fill(missing->withNumber, "tnf", record, text);
        else if (record.field != 0)
            out = fill(missing->withField, "tf", record, text);
        else
            out = fill(missing->keywordOnly, "t", record, text);
    } else {
        out = fill(kUnknownCodeFormat, "x", record, text);
    }
    if (out.size() > kMessageLength)
        out.resize(kMessageLength);
    return out;
}

// Hands out each stored code once, in storage order, then 0 when all have been read; records
// stored later are still reached.
int32_t GefErrorStore::nextCode()
{
    if (codePosition_ >= records_.size())
        return 0;
    return records_[codePosition_++].code;
}

// Meant to be called with the code nextCode just gave; its cursor is separate from that of
// nextCode. Code 0 gives "-" and moves nothing. A code that does not match the record at the
// cursor skips that record and gives "Error encountered". The returned pointer is into
// messageBuffer_ and holds only until the next message is built.
const char *GefErrorStore::nextText(int32_t code)
{
    if (code == 0)
        return "-";
    if (textPosition_ >= records_.size() || records_[textPosition_].code != code) {
        if (textPosition_ < records_.size())
            ++textPosition_;
        return "Error encountered";
    }
    messageBuffer_ = message(records_[textPosition_++]);
    return messageBuffer_.c_str();
}

// -1 when nothing has been stored since construction or forgetLast.
int32_t GefErrorStore::lastCode() const
{
    return hasLast_ ? last_.code : -1;
}

const char *GefErrorStore::lastText()
{
    if (!hasLast_)
        return "-";
    messageBuffer_ = message(last_);
    return messageBuffer_.c_str();
}

int32_t GefErrorStore::lastLevel() const
{
    return hasLast_ ? last_.level : -1;
}

// Levels are compared by class, level modulo 10, so 1 and 11 are both class 1 and a lower class is
// more severe. Example: levels 12 and 4 give classes 2 and 4, so 2 is returned. -1 when no records
// lie in range. Either query moves the recent mark to the end, so levelRecent covers only records
// stored after the previous level query.
int32_t GefErrorStore::mostSevereFrom(size_t begin)
{
    int32_t best = -1;
    for (size_t i = begin; i < records_.size(); ++i) {
        const int32_t levelClass = records_[i].level % 10;
        if (best == -1 || levelClass < best)
            best = levelClass;
    }
    recentPosition_ = records_.size();
    return best;
}

int32_t GefErrorStore::levelAll()
{
    return mostSevereFrom(0);
}

int32_t GefErrorStore::levelRecent()
{
    return mostSevereFrom(recentPosition_);
}

// The log is written even when it is empty. A section heading appears only for levels that have
// records, and each message is followed by a blank line.
bool GefErrorStore::writeLog(const char *fileName)
{
    std::string log;
    for (int32_t level : kLogLevels) {
        const bool used = std::any_of(records_.begin(), records_.end(),
                                      [level](const GefErrorRecord &r) { return r.level == level; });
        if (!used)
            continue;
        appendWithCrLf(log, "*** Errorlevel: " + std::string(levelName(level)) + " (" +
                                std::to_string(level) + ") ***\n");
        for (const GefErrorRecord &r : records_) {
            if (r.level == level) {
                appendWithCrLf(log, message(r));
                appendWithCrLf(log, "\n");
            }
        }
        // When the store is full this note closes every section written, since records beyond
        // kCapacity were refused.
        if (records_.size() >= kCapacity)
            appendWithCrLf(log,
                           " Too many errors, only " + std::to_string(kCapacity) + " of them are logged.\n");
    }
    std::string reason;
    const char *step = nullptr;
    // The step tells which stage failed; left null it is recorded as "opened". The error 40 added
    // on failure is itself refused when the store is full.
    if (writeFileSafely(fileName, log, reason, &step))
        return true;
    recordFileNotWritten(fileName, reason, step);
    return false;
}

} // namespace sonvel

// The exports answer "no errors" when there is no record.

#include "GefRecord.h"
#include "sonvel_errors.h"

using namespace sonvel;

namespace
{

// Null when there is no current record; every export below then answers as if no error had been
// stored.
GefErrorStore *currentErrors()
{
    GefRecord *record = currentRecord();
    return record != nullptr ? &record->errors : nullptr;
}

} // namespace

SONVEL_API int32_t get_error_code(void)
{
    GefErrorStore *errors = currentErrors();
    return errors != nullptr ? errors->nextCode() : 0;
}

// Without a record the answers match those nextText gives for code 0 and for a code it cannot
// match.
SONVEL_API const char *get_error_text(int32_t code)
{
    GefErrorStore *errors = currentErrors();
    if (errors == nullptr)
        return code == 0 ? "-" : "Error encountered";
    return errors->nextText(code);
}

SONVEL_API int32_t get_last_error_code(void)
{
    GefErrorStore *errors = currentErrors();
    return errors != nullptr ? errors->lastCode() : -1;
}

SONVEL_API const char *get_last_error_text(void)
{
    GefErrorStore *errors = currentErrors();
    return errors != nullptr ? errors->lastText() : "-";
}

SONVEL_API int32_t get_error_level_all(void)
{
    GefErrorStore *errors = currentErrors();
    return errors != nullptr ? errors->levelAll() : -1;
}

SONVEL_API int32_t get_error_level_recent(void)
{
    GefErrorStore *errors = currentErrors();
    return errors != nullptr ? errors->levelRecent() : -1;
}

SONVEL_API int32_t get_error_level_last(void)
{
    GefErrorStore *errors = currentErrors();
    return errors != nullptr ? errors->lastLevel() : -1;
}

// 1 only when a current record exists and its log file was written; otherwise 0, with no file
// written when there is no record.
SONVEL_API int32_t write_error_log(const char *file_name)
{
    GefErrorStore *errors = currentErrors();
    return errors != nullptr && errors->writeLog(file_name) ? 1 : 0;
}
