#include "GefRead.h"

#include "GefCptOperations.h"
#include "GefCptReport.h"
#include "GefDataBlock.h"
#include "GefFormat.h"
#include "GefKeywordStore.h"
#include "GefKeywordTable.h"
#include "GefNumbers.h"
#include "GefText.h"
#include "sonvel_read.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

namespace sonvel
{

namespace
{

// The header was once read in chunks of this size, re-read at the start of a
// line, so no line reaches further than this.
constexpr size_t kChunk = 20000;
// Every scan for "#", the keyword and "=" gives up this far into a line.
constexpr size_t kLineLimit = 1024;
// Field buffers hold this many characters.
constexpr size_t kFieldLength = 1023;
// The keyword and eleven fields; the store takes nine of them.
constexpr size_t kFieldSlots = 12;
constexpr size_t kVersionLineLength = 254;

char upper(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

// A separator at position i of the field f ends it unless a backslash before
// it escapes it: one backslash, or three; two cancel each other.
bool escaped(const char *f, size_t i)
{
    if (i == 0)
        return false;
    if (i == 1)
        return f[0] == '\\';
    if (i == 2)
        return f[1] == '\\' && f[0] != '\\';
    if (f[i - 1] != '\\')
        return false;
    return f[i - 2] != '\\' || f[i - 3] == '\\';
}

enum class FieldEnd { Separator, LineEnd };

// Reads one field from p: up to an unescaped comma or line feed (consumed) or
// "#" (left for the next line), or the end of the window.
FieldEnd readField(const char *base, size_t &p, size_t windowEnd, std::string &field)
{
    const size_t start = p;
    for (; p < windowEnd; ++p) {
        const char c = base[p];
        if ((c == ',' || c == '#' || c == '\n') && !escaped(base + start, p - start)) {
            if (c == '#')
                return FieldEnd::LineEnd;
            ++p;
            return FieldEnd::Separator;
        }
        if (field.size() < kFieldLength)
            field += c;
    }
    return FieldEnd::LineEnd;
}

enum class LineStatus { Stored, Eoh, Failed, EndOfFile };

struct LineResult {
    LineStatus status = LineStatus::Stored;
    size_t next = 0;
};

// Scans from p while pred holds, up to the line limit or the window end.
// Found: stopped on a byte where pred fails. Otherwise the caller tells the
// end of the file from a line that is too long.
enum class Scan { Found, Limit, EndOfFile };

template <typename Pred>
Scan scan(const char *base, size_t &p, size_t limit, size_t windowEnd, size_t size, Pred pred)
{
    const size_t stop = std::min(limit, windowEnd);
    while (p < stop && pred(base[p]))
        ++p;
    if (p < stop)
        return Scan::Found;
    return p == size ? Scan::EndOfFile : Scan::Limit;
}

// A place given on a numbered system code (ZID height system, XYID map): code 0
// is an own reference level or grid.
bool namedPlace(const char *code)
{
    return code != nullptr && *code != '\0' && parseInt(code) != 0;
}

// A file may give its place more than once (a marine sounding: "#ZID= 00000,
// 0.00" under its reference level, then "#ZID= 31000, -17.69"). The first line
// in a named system is kept, else the first line: a later line takes the
// place of an earlier one only when it names a system the earlier does not.
bool keepsEarlierPlace(const GefRecord &record, const char *keyword, const char *code)
{
    const GefKey key = lookupKeyword(keyword);
    if (key != GefKey::ZID && key != GefKey::XYID)
        return false;
    const GefInstance &stored = record.instance(key);
    if (!stored.given)
        return false;
    const bool storedNamed = stored.has(1) && stored.intValue(1) != 0;
    return storedNamed || !namedPlace(code);
}

LineResult parseLine(GefRecord &record, std::span<const char> bytes, size_t lineStart)
{
    const char *base = bytes.data();
    const size_t size = bytes.size();
    const size_t windowEnd = std::min(size, lineStart + kChunk);
    const size_t limit = lineStart + kLineLimit;
    size_t p = lineStart;
    auto fail = [&](int32_t code, int32_t level, const std::string &keyword) {
        if (code == 14)
            record.errors.recordText(code, keyword, 0, 0, level);
        else
            record.errors.record(code, GefKey::None, 0, 0, level);
        record.errors.record(10, GefKey::None, 0, 0, kGefError);
        return LineResult{LineStatus::Failed, p};
    };

    Scan s = scan(base, p, limit, windowEnd, size, [](char c) { return c != '#'; });
    if (s == Scan::EndOfFile)
        return {LineStatus::EndOfFile, p};
    if (s == Scan::Limit)
        return fail(11, kGefError, {});
    ++p;
    s = scan(base, p, limit, windowEnd, size, [](char c) { return static_cast<signed char>(c) <= 32; });
    if (s == Scan::EndOfFile)
        return {LineStatus::EndOfFile, p};
    if (s == Scan::Limit)
        return fail(12, kGefError, {});
    const size_t keywordStart = p;
    s = scan(base, p, limit, windowEnd, size, [](char c) { return c != ' ' && c != '\t' && c != '='; });
    if (s == Scan::EndOfFile)
        return {LineStatus::EndOfFile, p};
    if (s == Scan::Limit)
        return fail(13, kGefMinor, {});
    const std::string keyword = trimmedField(std::string(base + keywordStart, p - keywordStart));
    s = scan(base, p, limit, windowEnd, size, [](char c) { return c != '='; });
    if (s == Scan::EndOfFile)
        return {LineStatus::EndOfFile, p};
    if (s == Scan::Limit)
        return fail(14, kGefMinor, keyword);
    ++p;

    std::string upperKeyword = keyword;
    for (char &c : upperKeyword)
        c = upper(c);
    if (upperKeyword == "EOH") {
        std::string field;
        readField(base, p, windowEnd, field);
        return {LineStatus::Eoh, p};
    }

    std::array<std::string, kFieldSlots> slots;
    slots[0] = keyword;
    for (size_t k = 1;; ++k) {
        std::string field;
        const FieldEnd end = readField(base, p, windowEnd, field);
        if (k < kFieldSlots)
            slots[k] = trimmedField(field);
        if (end == FieldEnd::LineEnd) {
            // A line end escaped inside the last field does not join the
            // next line to it.
            if (k - 1 < kFieldSlots) {
                std::string &before = slots[k - 1];
                before = before.substr(0, before.find_first_of("\r\n"));
            }
            break;
        }
    }
    if (keepsEarlierPlace(record, slots[0].c_str(), slots[1].c_str()))
        return {LineStatus::Stored, p};
    GefArgs args{};
    for (size_t i = 0; i < args.size(); ++i)
        args[i] = slots[i + 1].c_str();
    storeKeyword(record, slots[0].c_str(), args);
    return {LineStatus::Stored, p};
}

// sscanf's "%d": white space, an optional sign, at least one digit.
bool scanInt(const std::string &text, size_t &p, int32_t &value)
{
    while (p < text.size() && (text[p] == ' ' || (text[p] >= '\t' && text[p] <= '\r')))
        ++p;
    bool negative = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-'))
        negative = text[p++] == '-';
    if (p >= text.size() || text[p] < '0' || text[p] > '9')
        return false;
    int64_t v = 0;
    for (; p < text.size() && text[p] >= '0' && text[p] <= '9'; ++p)
        v = std::min<int64_t>(v * 10 + (text[p] - '0'), int64_t(1) << 32);
    value = int32_t(std::clamp<int64_t>(negative ? -v : v, INT32_MIN, INT32_MAX));
    return true;
}

// False, with the reason recorded, when the file could not be read or is too
// large, also when that shows only on the way through it.
bool inputRead(GefRecord &record, const GefInputFile &input, const char *name)
{
    switch (input.status()) {
    case GefInputFile::Status::Good:
        return true;
    case GefInputFile::Status::CannotRead:
        record.errors.recordText(5, name, 0, 0, kGefSevere);
        return false;
    case GefInputFile::Status::TooLarge:
        record.errors.record(22, GefKey::None, input.bytesRead() / 1024, 0, kGefSevere);
        return false;
    }
    return false;
}

int32_t levelOrError(GefRecord &record)
{
    const int32_t level = record.errors.levelRecent();
    return level > 0 ? level : kGefError;
}

} // namespace

bool acceptedVersion(std::span<const char> bytes)
{
    std::string line;
    for (size_t i = 0; i < bytes.size() && i < kVersionLineLength; ++i) {
        const char c = bytes[i];
        if (c == '\0')
            break;
        line += upper(c);
        if (c == '\n')
            break;
    }
    if (line.find("GEFID") == std::string::npos)
        return false;
    const size_t equals = line.find('=');
    if (equals == std::string::npos)
        return false;
    size_t p = equals + 1;
    std::array<int32_t, 3> v{};
    for (size_t i = 0; i < v.size(); ++i) {
        if (i > 0) {
            if (p >= line.size() || line[p] != ',')
                return false;
            ++p;
        }
        if (!scanInt(line, p, v[i]))
            return false;
    }
    return v[0] == 1 && (v[1] == 0 || v[1] == 1) && v[2] == 0;
}

HeaderResult readHeader(GefRecord &record, GefInputFile &input)
{
    const GefValueMode previous = record.valueMode();
    record.setValueMode(GefValueMode::Text);
    HeaderResult result;
    size_t position = 0;
    for (;;) {
        // A line is never read beyond kChunk bytes from its start; one byte
        // more tells that the file goes on.
        input.hold(input.begin(), position + kChunk + 1);
        const std::span<const char> bytes(input.begin(), input.end());
        const LineResult line = parseLine(record, bytes, position);
        position = line.next;
        if (line.status == LineStatus::Stored)
            continue;
        if (line.status == LineStatus::Eoh)
            result.end = HeaderEnd::Eoh;
        else if (line.status == LineStatus::Failed)
            result.end = HeaderEnd::FailedLine;
        else {
            result.end = HeaderEnd::EndOfFile;
            record.errors.record(10, GefKey::None, 0, 0, kGefError);
        }
        break;
    }
    result.dataStart = position;
    if (!record.given(GefKey::DATATYPE))
        storeText(record, "DATATYPE", {"REAL8"});
    record.setValueMode(previous);
    return result;
}

int32_t readGef(GefRecord &record, const char *fileName)
{
    record.reset();
    const char *name = fileName != nullptr ? fileName : "";
    GefInputFile input;
    try {
        input.open(fileName);
    } catch (const std::bad_alloc &) {
        record.errors.record(22, GefKey::None, input.bytesRead() / 1024, 0, kGefSevere);
        return 0;
    }
    if (!inputRead(record, input, name))
        return 0;

    if (!acceptedVersion(std::span<const char>(input.begin(), input.end()))) {
        record.errors.record(9, GefKey::None, 0, 0, kGefSevere);
        record.errors.recordText(37, name, 0, 0, levelOrError(record));
        return 0;
    }
    const HeaderResult header = readHeader(record, input);
    if (!inputRead(record, input, name) || header.end == HeaderEnd::EndOfFile)
        return 0;
    const bool dataRead = readDataBlock(record, input, input.begin() + header.dataStart);
    if (!inputRead(record, input, name))
        return 0;
    if (!dataRead) {
        record.errors.recordText(1001, name, 0, 0, levelOrError(record));
        return 0;
    }
    applyColumnCorrections(record);

    if (!isCptReport(record))
        return 1;
    const ReportVersion version = cptReportVersion(record);
    if (version.release == 1 && version.version == 1 && version.update == 0)
        return 1;
    if (version.release == -1 || version.version == -1 || version.update == -1) {
        record.errors.recordText(2005,
                                 formatC("Illegal release %d, version %d, or update %d.", version.release,
                                         version.version, version.update),
                                 0, 0, kStandardSevere);
        return 0;
    }
    return convertCptReport(record, version, ReportVersion{1, 1, 0});
}

} // namespace sonvel

using namespace sonvel;

SONVEL_API int32_t read_gef(const char *file_name)
{
    GefRecord *record = currentRecord();
    if (record == nullptr)
        return 0;
    try {
        return readGef(*record, file_name);
    } catch (const std::bad_alloc &) {
        record->errors.record(22, GefKey::None, 0, 0, kGefSevere);
        return 0;
    }
}
