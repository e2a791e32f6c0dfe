#include "GefWrite.h"

#include "GefChecks.h"
#include "GefFiles.h"
#include "GefFormat.h"
#include "GefHeaderWriter.h"
#include "GefKeywordStore.h"
#include "sonvel_write.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

namespace sonvel
{

namespace
{

// At most this much of a REPORTDATAFORMAT text is split into tokens.
constexpr size_t kFormatTextLength = 1024;
// Width and precision of an output format; wider ones are not formats.
constexpr size_t kMostFormatDigits = 3;
constexpr const char *kDefaultValueFormat = "%10.4e";

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

char upper(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(const char *text, const char *expected)
{
    if (text == nullptr)
        return false;
    for (; *text != '\0' && *expected != '\0'; ++text, ++expected) {
        if (upper(*text) != upper(*expected))
            return false;
    }
    return *text == *expected;
}

bool beginsIgnoringCase(const char *text, const char *prefix)
{
    if (text == nullptr)
        return false;
    for (; *prefix != '\0'; ++text, ++prefix) {
        if (*text == '\0' || upper(*text) != upper(*prefix))
            return false;
    }
    return true;
}

// The tokens of the stored REPORTDATAFORMAT text that name column formats.
std::vector<std::string> formatTokens(const GefRecord &record)
{
    const char *stored = record.instance(GefKey::REPORTDATAFORMAT).text(1);
    const std::string_view text(stored != nullptr ? stored : "");
    const std::string_view looked = text.substr(0, kFormatTextLength);
    std::vector<std::string> tokens;
    size_t i = 0;
    while (i < looked.size() && tokens.size() < size_t(kMaxGefColumns)) {
        while (i < looked.size() && isBlank(looked[i]))
            ++i;
        const size_t begin = i;
        while (i < looked.size() && !isBlank(looked[i]))
            ++i;
        if (i > begin)
            tokens.emplace_back(looked.substr(begin, i - begin));
    }
    return tokens;
}

// Skips a run of at most kMostFormatDigits digits; false when longer.
bool skipDigits(std::string_view text, size_t &i)
{
    const size_t begin = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    return i - begin <= kMostFormatDigits;
}

// The printf format of a column's values in the text data block: its output
// format when REPORTDATAFORMAT gave it one, else the default.
const char *valueFormat(const GefRecord &record, bool useColumnFormats, int32_t column)
{
    if (useColumnFormats && column >= 1 && column <= kMaxGefColumns) {
        const auto &format = record.columnFormats[size_t(column)];
        if (format)
            return format->c_str();
    }
    return kDefaultValueFormat;
}

std::string trimmedBlanks(const std::string &text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The file being written. A text GEF file ends every line in CR LF; a binary
// one is written as it is, so its header lines end in LF alone.
class GefOutput
{
  public:
    GefOutput(GefSafeFile &file, bool textMode) : file_(file), textMode_(textMode) {}

    void put(std::string_view text)
    {
        for (char c : text) {
            if (c == '\n' && textMode_)
                buffer_ += '\r';
            buffer_ += c;
        }
        if (buffer_.size() >= kFlushSize)
            flush();
    }

    bool flush()
    {
        if (!file_.write(buffer_))
            ok_ = false;
        buffer_.clear();
        return ok_;
    }

  private:
    static constexpr size_t kFlushSize = 1 << 16;
    GefSafeFile &file_;
    bool textMode_;
    bool ok_ = true;
    std::string buffer_;
};

// The C value types of a binary data block.
enum class BinaryType { Int16, Int32, Float, Double };

std::optional<BinaryType> binaryType(const char *datatype)
{
    struct Name {
        const char *name;
        BinaryType type;
    };
    constexpr Name kTypes[] = {{"INT", BinaryType::Int16},     {"INT2", BinaryType::Int16},
                               {"INT4", BinaryType::Int32},    {"LONG", BinaryType::Int32},
                               {"FLOAT", BinaryType::Float},   {"REAL4", BinaryType::Float},
                               {"DOUBLE", BinaryType::Double}, {"REAL8", BinaryType::Double}};
    for (const Name &t : kTypes) {
        if (equalsIgnoringCase(datatype, t.name))
            return t.type;
    }
    return std::nullopt;
}

// The nearest integer of the type, halves away from zero; values beyond the
// type's range are clamped, a value that is no number becomes 0.
template <typename Int> Int nearestInteger(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = std::round(value);
    if (rounded <= double(std::numeric_limits<Int>::min()))
        return std::numeric_limits<Int>::min();
    if (rounded >= double(std::numeric_limits<Int>::max()))
        return std::numeric_limits<Int>::max();
    return Int(rounded);
}

// The bytes of a value as a DOS machine holds it: least significant first.
template <typename Unsigned> void appendLittleEndian(std::string &out, Unsigned bits)
{
    for (size_t i = 0; i < sizeof(Unsigned); ++i)
        out += char((bits >> (8 * i)) & 0xFF);
}

void appendBinaryValue(std::string &out, BinaryType type, double value)
{
    switch (type) {
    case BinaryType::Int16:
        appendLittleEndian(out, uint16_t(nearestInteger<int16_t>(value)));
        break;
    case BinaryType::Int32:
        appendLittleEndian(out, uint32_t(nearestInteger<int32_t>(value)));
        break;
    case BinaryType::Float: {
        uint32_t bits;
        const float f = float(value);
        std::memcpy(&bits, &f, sizeof bits);
        appendLittleEndian(out, bits);
        break;
    }
    case BinaryType::Double: {
        uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        appendLittleEndian(out, bits);
        break;
    }
    }
}

class DataBlockWriter
{
  public:
    DataBlockWriter(GefRecord &record, GefOutput &out) : record_(record), out_(out) {}

    // The data of columns x rows; false when the values cannot be written.
    bool write(int32_t columns, int32_t rows)
    {
        if (equalsIgnoringCase(record_.instance(GefKey::DATAFORMAT).text(1), "BINAIR"))
            return writeBinary(columns, rows);
        writeText(columns, rows);
        return true;
    }

  private:
    // Rows between two words to the record's listener: often enough to be seen, a
    // small cost beside formatting the values.
    static constexpr int32_t kRowsPerProgress = 4096;

    void progress(int32_t written, int32_t rows) const
    {
        const GefRecord::WriteProgress &listener = record_.writeProgress;
        if (listener.callback != nullptr && (written % kRowsPerProgress == 0 || written == rows))
            listener.callback(written, rows, listener.context);
    }

    double value(int32_t column, int32_t row) const
    {
        return record_.data.matrix[size_t(int64_t(column - 1) * record_.data.scans + row)];
    }

    void writeText(int32_t columns, int32_t rows)
    {
        const bool formats = record_.given(GefKey::REPORTDATAFORMAT);
        const GefInstance &columnSeparator = record_.instance(GefKey::COLUMNSEPARATOR);
        const GefInstance &recordSeparator = record_.instance(GefKey::RECORDSEPARATOR);
        const GefInstance &columnText = record_.instance(GefKey::COLUMNTEXT);
        std::string line;
        if (!columnSeparator.given && !recordSeparator.given) {
            for (int32_t r = 0; r < rows; ++r) {
                progress(r, rows);
                line.clear();
                for (int32_t c = 1; c <= columns; ++c) {
                    line += formatC(valueFormat(record_, formats, c), value(c, r));
                    line += ' ';
                }
                line += '\n';
                out_.put(line);
            }
            progress(rows, rows);
            return;
        }
        const char separator = columnSeparator.given ? columnSeparator.charValue(1) : ' ';
        const std::string lineEnd =
            recordSeparator.given ? std::string(1, recordSeparator.charValue(1)) + "\n" : std::string(" \n");
        const bool scanTexts = columnText.given && columnText.intValue(1) == 1;
        for (int32_t r = 0; r < rows; ++r) {
            progress(r, rows);
            line.clear();
            for (int32_t c = 1; c <= columns; ++c) {
                const char *format = valueFormat(record_, formats, c);
                const std::string text = formatC(format, value(c, r));
                line += format == kDefaultValueFormat ? text : trimmedBlanks(text);
                line += separator;
            }
            if (scanTexts) {
                if (const std::string *text = record_.data.scanTexts.text(r + 1))
                    line += *text;
            }
            line += lineEnd;
            out_.put(line);
        }
        progress(rows, rows);
    }

    bool writeBinary(int32_t columns, int32_t rows)
    {
        if (!record_.instance(GefKey::DATATYPE).has(1))
            storeText(record_, "DATATYPE", {"DOUBLE"});
        const std::optional<BinaryType> type = binaryType(record_.instance(GefKey::DATATYPE).text(1));
        if (!type) {
            // Nothing to write the values as: no file rather than one without data.
            record_.errors.recordText(42, "Illegal datatype", 0, 0, kGefError);
            return false;
        }
        std::string bytes;
        for (int32_t r = 0; r < rows; ++r) {
            progress(r, rows);
            bytes.clear();
            for (int32_t c = 1; c <= columns; ++c)
                appendBinaryValue(bytes, *type, value(c, r));
            out_.put(bytes);
        }
        progress(rows, rows);
        return true;
    }

    GefRecord &record_;
    GefOutput &out_;
};

// OS, DATAFORMAT and DATATYPE as the file will say, then the header and the
// data block. False when there is no data block to write.
bool writeSteps(GefRecord &record, GefOutput &out, bool binary)
{
    const GefInstance &os = record.instance(GefKey::OS);
    if (!os.given || !equalsIgnoringCase(os.text(1), "DOS"))
        storeText(record, "OS", {"DOS"});
    const GefInstance &dataformat = record.instance(GefKey::DATAFORMAT);
    if (binary) {
        if (!equalsIgnoringCase(dataformat.text(1), "BINAIR"))
            storeText(record, "DATAFORMAT", {"BINAIR"});
        if (!record.instance(GefKey::DATATYPE).has(1))
            storeText(record, "DATATYPE", {"DOUBLE"});
    } else if (!dataformat.given || !equalsIgnoringCase(dataformat.text(1), "ASCII")) {
        storeText(record, "DATAFORMAT", {"ASCII"});
    }

    const GefDataBlock &data = record.data;
    const int32_t columns = record.columnCount();
    const bool known = record.given(GefKey::COLUMN) && data.scansKnown;
    // The matrix must hold every value of COLUMN x scans before any is read.
    const bool complete = known && data.matrixPresent && int64_t(columns) * data.scans <= data.cells();
    if (!known || !complete || columns > kMaxGefColumns) {
        if (known && columns > kMaxGefColumns)
            record.errors.record(1003, GefKey::None, columns, 0, kGefSevere);
        else
            record.errors.record(1002, GefKey::None, 0, 0, kGefSevere);
        out.put(gefHeaderText(record));
        return false;
    }
    out.put(gefHeaderText(record));
    int32_t rows = data.scans;
    const GefInstance &lastscan = record.instance(GefKey::LASTSCAN);
    if (lastscan.given && lastscan.intValue(1) < rows)
        rows = std::max(lastscan.intValue(1), 0);
    return DataBlockWriter(record, out).write(std::max(columns, 0), rows);
}

} // namespace

std::optional<std::string> outputFormat(std::string_view token)
{
    if (token.empty())
        return std::nullopt;
    const char kind = upper(token[0]);
    const std::string_view rest = token.substr(1);
    // Only flags, a width and (for E, F and G) a precision may follow the
    // letter: the token goes into a printf format.
    size_t i = 0;
    while (i < rest.size() && std::strchr("-+#0", rest[i]) != nullptr)
        ++i;
    if (!skipDigits(rest, i))
        return std::nullopt;
    if (kind != 'I' && i < rest.size() && rest[i] == '.') {
        ++i;
        if (!skipDigits(rest, i))
            return std::nullopt;
    }
    if (i != rest.size())
        return std::nullopt;
    if (kind == 'E' || kind == 'F' || kind == 'G')
        return "%" + std::string(rest) + "l" + lower(token[0]);
    if (kind == 'I')
        return "%" + std::string(rest) + ".0lf";
    return std::nullopt;
}

void buildColumnFormats(GefRecord &record)
{
    record.columnFormats = {};
    const std::vector<std::string> tokens = formatTokens(record);
    if (tokens.empty())
        return;
    std::vector<std::string> formats;
    for (const std::string &token : tokens) {
        std::optional<std::string> format = outputFormat(token);
        if (!format)
            record.errors.recordText(23, token, 0, 0, kGefMinor);
        formats.push_back(format ? *format : std::string("%g"));
    }
    const int32_t columns = std::min(std::max(record.columnCount(), int32_t(formats.size())), kMaxGefColumns);
    for (int32_t c = 1; c <= columns; ++c)
        record.columnFormats[size_t(c)] = formats[std::min(size_t(c), formats.size()) - 1];
}

bool reportDataFormatValid(GefRecord &record)
{
    bool valid = true;
    for (const std::string &token : formatTokens(record)) {
        if (!outputFormat(token)) {
            record.errors.recordText(23, token, 0, 0, kGefMinor);
            valid = false;
        }
    }
    return valid;
}

void stampConvertedVersion(GefRecord &record)
{
    auto stamp = [&record](GefKey key) {
        if (GefInstance *in = record.writableInstance(key)) {
            in->fields[2].number = 1; // versie
            in->presence |= uint8_t(1u << 2);
        }
    };
    const GefInstance &reportcode = record.instance(GefKey::REPORTCODE);
    if (reportcode.given && isCptReportCode(reportcode.text(1)))
        stamp(GefKey::REPORTCODE);
    const GefInstance &procedurecode = record.instance(GefKey::PROCEDURECODE);
    if (procedurecode.given && mentionsCptReport(procedurecode.text(1)))
        stamp(GefKey::PROCEDURECODE);
}

bool writeGef(GefRecord &record, const char *fileName)
{
    // The new file takes the target's place only once it is complete, so a
    // refused or failed write leaves an existing file as it was.
    GefSafeFile file;
    if (!file.open(fileName)) {
        record.errors.recordFileNotWritten(fileName, file.reason());
        errno = file.errorNumber();
        return false;
    }
    if (record.pendingVersionUpdate) {
        stampConvertedVersion(record);
        record.pendingVersionUpdate = false;
    }
    const GefInstance &dataformat = record.instance(GefKey::DATAFORMAT);
    const bool binary = dataformat.given && beginsIgnoringCase(dataformat.text(1), "BINA");
    GefOutput out(file, !binary);
    if (!writeSteps(record, out, binary)) {
        file.abandon();
        return false;
    }
    if (!out.flush() || !file.commit()) {
        record.errors.recordFileNotWritten(fileName, file.reason(), file.failedStep());
        // The caller may tell the user why (a full disk) from errno.
        errno = file.errorNumber();
        return false;
    }
    return true;
}

} // namespace sonvel

using namespace sonvel;

SONVEL_API void set_write_progress(sonvel_write_progress callback, void *context)
{
    if (GefRecord *record = currentRecord())
        record->writeProgress = {callback, context};
}

SONVEL_API int32_t write_gef(const char *file_name)
{
    GefRecord *record = currentRecord();
    if (record == nullptr)
        return 0;
    try {
        return writeGef(*record, file_name) ? 1 : 0;
    } catch (const std::bad_alloc &) {
        record->errors.recordText(40, file_name, 0, 0, kGefSevere);
        return 0;
    }
}
