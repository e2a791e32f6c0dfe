/*
 * Reads the data block of a GEF record into a column-major matrix of doubles and applies the
 * column corrections its header keywords ask for. A DATAFORMAT other than ASCII sends the rest of
 * the input to readBinary, which decodes each value by DATATYPE with the byte order taken from OS.
 * Text data goes through two passes: readValues scans numbers with scanNumber into a temporary
 * values file, and any column texts into a texts file, while counting values. readText then sizes
 * the matrix from that count, and fillMatrix and fillTexts read the files back.
 * applyColumnCorrections rewrites columns by COLUMNPOWERSUPPLY, COLUMNAMPLIFIER and COLUMNOFFSET,
 * skipping void values, and refreshes COLUMNMINMAX for the columns it changed.
 */
#include "GefDataBlock.h"

#include "GefKeywordStore.h"
#include "GefLifecycle.h"
#include "GefNumbers.h"
#include "GefTemporaryFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <unistd.h>
#include <vector>

namespace sonvel
{

namespace
{

// In the first column of a record this byte ends pass 1. Elsewhere it is skipped only in a layout
// with no separators and no column texts.
constexpr char kCtrlZ = 26;
// The same limit sizes the read buffer in fillTexts and is the number reported with error 1008.
constexpr size_t kTextLimit = 1024; // a column text and its record separator stay below this

// Error texts keep the names the temporary files have always had.
constexpr const char *kValuesName = "gef.bin";
constexpr const char *kTextsName = "gef.tk";

// The same six characters as isspace in the C locale, tested without the locale and without
// isspace's undefined behaviour on negative char values.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Folds only a to z. A null on either side compares unequal, and the last test fails when one
// string is a prefix of the other.
bool equalsIgnoringCase(const char *a, const char *b)
{
    if (a == nullptr || b == nullptr)
        return false;
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        const char ua = (*a >= 'a' && *a <= 'z') ? char(*a - 'a' + 'A') : *a;
        const char ub = (*b >= 'a' && *b <= 'z') ? char(*b - 'a' + 'A') : *b;
        if (ua != ub)
            return false;
    }
    return *a == *b;
}

// Values of pass 1, written in blocks.
class ValueWriter
{
  public:
    explicit ValueWriter(std::FILE *file) : file_(file) {}
    // A write fault is only kept in failed_ here; it shows in the result of the next flush.
    void put(double v)
    {
        buffer_[count_++] = v;
        if (count_ == buffer_.size())
            flush();
    }
    // The count is reset even after a fault. The result is false if this block or any earlier one
    // failed to write, or if fflush fails.
    bool flush()
    {
        if (count_ > 0 && std::fwrite(buffer_.data(), sizeof(double), count_, file_) != count_)
            failed_ = true;
        count_ = 0;
        return !failed_ && std::fflush(file_) == 0;
    }

  private:
    std::FILE *file_;
    // On the stack: a buffer from the heap, freed after every read, can make
    // the allocator hand the memory back and fetch fresh pages next time.
    std::array<double, 4096> buffer_;
    size_t count_ = 0;
    bool failed_ = false;
};

// kUnknownCode marks a COLUMNTEXT without a RECORDSEPARATOR and becomes error 21 in reportPassOne.
enum Outcome {
    kUnknownCode = -1,
    kNoTemporaryFile = 0,
    kDone = 1,
    kUnknownEntry = 2,
    kNoColumnSeparator = 3,
    kNoRecordSeparator = 4,
    kTextTooLong = 5,
    kWriteFailed = 6, // the temporary file could not take the values
};

// Filled in readText from COLUMNSEPARATOR, RECORDSEPARATOR and COLUMNTEXT. Each char counts only
// where its flag is set.
struct Layout {
    bool columnSeparator = false;
    char columnSeparatorChar = 0;
    bool recordSeparator = false;
    char recordSeparatorChar = 0;
    bool columnText = false;
};

// values counts every value written, so after a fault it also locates it: scan values / columns +
// 1, column values % columns + 1.
struct PassOne {
    Outcome outcome = kDone;
    int64_t values = 0;
};

// Bytes held ahead of a value before it is scanned: no number of a real file
// comes near this, and a column text with its record separator fits.
constexpr size_t kLookahead = 4096;
// holdAhead(kLookahead) before a column text must bring in a whole text with its separator.
static_assert(kLookahead > kTextLimit);
// scanNumber looks at most this many bytes past the end of what it takes (an
// "e", a sign and a digit): a number that ends closer to the end of the bytes
// held may go on in the bytes not read yet.
constexpr ptrdiff_t kScanPastNumber = 3;

// Pass 1: every value to the values file, every non-empty column text to the
// texts file, until the end of the data or the first fault.
PassOne readValues(GefInputFile &input, const char *start, int32_t columns, const Layout &layout,
                   std::FILE *valuesFile, std::FILE *textsFile)
{
    ValueWriter writer(valuesFile);
    PassOne result;
    const char *p = start;
    const char *end = input.end();
    // At least count bytes from p on, fewer only at the end of the file.
    auto holdAhead = [&](size_t count) {
        if (size_t(end - p) < count && !input.atEnd()) {
            p = input.hold(p, count);
            end = input.end();
        }
    };
    // Skips the bytes for which skip holds; false at the end of the file.
    auto skipWhile = [&](auto skip) {
        for (;;) {
            while (p < end && skip(*p))
                ++p;
            if (p < end)
                return true;
            if (input.atEnd())
                return false;
            holdAhead(kLookahead);
        }
    };
    // A reference, so finish hands back the count reached at whatever point pass 1 stops.
    int64_t &n = result.values;
    // Flushes the last partial block on every way out, so the values file holds all n counted
    // values even when pass 1 stops on a fault. A flush fault overrides the outcome.
    auto finish = [&](Outcome outcome) {
        if (!writer.flush())
            outcome = kWriteFailed;
        result.outcome = outcome;
        return result;
    };

    for (;;) {
        for (int32_t column = 0; column < columns; ++column) {
            double value = 0;
            for (;;) {
                // Running out of bytes between values ends pass 1 as done, even within a record.
                // readText then warns with 1004 and drops the partial record.
                if (!skipWhile([](char c) { return isSpace(c); }))
                    return finish(kDone);
                holdAhead(kLookahead);
                const char *after = scanNumber(p, end, value);
                // A number ending within 3 bytes of the held end may go on in unread bytes.
                // Doubling the hold and scanning again makes "1.5e" followed by an unread "3" read
                // as 1.5e3, not as 1.5 and a stray "e".
                while (end - after < kScanPastNumber && !input.atEnd()) {
                    holdAhead(size_t(end - p) * 2);
                    after = scanNumber(p, end, value);
                }
                if (after != p) {
                    p = after;
                    break;
                }
                // Not a number. Ctrl-Z at the start of a record ends the data, and mid-record it
                // is skipped only in the plain layout. Any other byte is an unknown entry.
                const char c = *p++;
                if (c == kCtrlZ && column == 0)
                    return finish(kDone);
                const bool plainLayout =
                    !layout.columnSeparator && !layout.recordSeparator && !layout.columnText;
                if (c == kCtrlZ && plainLayout)
                    continue;
                return finish(kUnknownEntry);
            }
            if (layout.columnSeparator) {
                // A file that ends right after its last value simply ends.
                if (p < end && *p != layout.columnSeparatorChar)
                    return finish(kNoColumnSeparator);
                if (p < end)
                    ++p;
            }
            // The value is counted only after its separator checks out, so n at a separator fault
            // still points at the faulty column.
            writer.put(value);
            ++n;
        }

        // At most kLookahead bytes are held, more than any allowed text takes, so reaching end in
        // the loop below means the file itself has ended.
        if (layout.columnText) {
            holdAhead(kLookahead);
            std::string text;
            for (;;) {
                if (p == end)
                    break;
                const char c = *p++;
                if (c == layout.recordSeparatorChar)
                    break;
                text += c;
                // The +1 is the terminating zero written with the text. A text of 1022 characters
                // passes, while the 1023rd character stops pass 1 with kTextTooLong.
                if (text.size() + 1 >= kTextLimit)
                    return finish(kTextTooLong);
            }
            if (!text.empty()) {
                // n is already past this record, so n / columns - 1 is its scan from 0. With 3
                // columns, after the second record n = 6 gives index 1.
                const int32_t index = int32_t(n / columns - 1);
                // The length includes the zero that c_str supplies, and fillTexts relies on it.
                const int32_t length = int32_t(text.size() + 1);
                if (std::fwrite(&index, sizeof index, 1, textsFile) != 1 ||
                    std::fwrite(&length, sizeof length, 1, textsFile) != 1 ||
                    std::fwrite(text.c_str(), 1, size_t(length), textsFile) != size_t(length))
                    return finish(kWriteFailed);
            }
            // Pass 1 ends only when nothing follows; otherwise the next record starts at p.
            holdAhead(1);
            if (p == end)
                return finish(kDone);
        } else if (layout.recordSeparator) {
            // With a column separator, the one after the last value has already been taken, so the
            // record separator must follow at once. Without one, blanks and line ends are skipped
            // first.
            if (!layout.columnSeparator) {
                if (!skipWhile([](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }))
                    return finish(kDone);
            }
            holdAhead(1);
            if (p == end)
                return finish(kDone);
            if (*p != layout.recordSeparatorChar)
                return finish(kNoRecordSeparator);
            ++p;
        }
    }
}

// The outcome of pass 1 as the error store shows it; false for a failure.
bool reportPassOne(GefRecord &record, const PassOne &pass, int32_t columns)
{
    const int64_t n = pass.values;
    // Positions are from 1. With 4 columns and n = 9, an unknown entry or missing column separator
    // is reported at scan 3, column 2.
    switch (pass.outcome) {
    case kDone:
        return true;
    case kNoTemporaryFile:
        record.errors.record(20, GefKey::None, 0, 0, kGefError);
        return false;
    case kUnknownEntry:
        record.errors.record(1005, GefKey::None, n / columns + 1, n % columns + 1, kGefWarning);
        return false;
    case kNoColumnSeparator:
        record.errors.record(1006, GefKey::None, n / columns + 1, n % columns + 1, kGefError);
        return false;
    case kNoRecordSeparator:
        // Reported with the count of values read, not a scan number.
        record.errors.record(1007, GefKey::None, n, 0, kGefError);
        return false;
    case kTextTooLong:
        // When a text is read, n is a whole number of records, so n / columns is the scan whose
        // text was too long.
        record.errors.record(1008, GefKey::None, n / columns, int64_t(kTextLimit), kGefWarning);
        return false;
    case kWriteFailed:
        record.errors.recordText(40, kValuesName, 0, 0, kGefSevere);
        return false;
    case kUnknownCode:
        break;
    }
    // kUnknownCode, and any outcome not listed, ends here as error 21.
    record.errors.record(21, GefKey::None, 0, 0, kGefError);
    return false;
}

// Pass 2: the values file into the matrix, column-major.
bool fillMatrix(GefRecord &record, std::FILE *valuesFile, int32_t columns)
{
    // Pass 1 left the file position at the end.
    if (std::fseek(valuesFile, 0, SEEK_SET) != 0) {
        record.errors.recordText(5, kValuesName, 0, 0, kGefSevere);
        return false;
    }
    const int64_t scans = record.data.scans;
    double *matrix = record.data.matrix.data();
    std::array<double, 4096> block;
    int64_t scan = 0;
    int32_t column = 0;
    // Reads scans * columns values, which can be fewer than were written, so a trailing partial
    // record is dropped.
    for (int64_t left = scans * columns; left > 0;) {
        const size_t wanted = size_t(std::min<int64_t>(left, int64_t(block.size())));
        if (std::fread(block.data(), sizeof(double), wanted, valuesFile) != wanted) {
            record.errors.recordText(5, kValuesName, 0, 0, kGefSevere);
            return false;
        }
        for (size_t i = 0; i < wanted; ++i) {
            // The file runs scan by scan and the matrix column by column. Column c of scan s goes
            // to c * scans + s, counting from 0.
            matrix[column * scans + scan] = block[i];
            if (++column == columns) {
                column = 0;
                ++scan;
            }
        }
        left -= int64_t(wanted);
    }
    return true;
}

// Pass 2 for the texts: each record of the texts file to its scan.
bool fillTexts(GefRecord &record, std::FILE *textsFile)
{
    if (std::fseek(textsFile, 0, SEEK_SET) != 0) {
        record.errors.recordText(5, kTextsName, 0, 0, kGefSevere);
        return false;
    }
    int32_t index = 0, length = 0;
    std::vector<char> text(kTextLimit);
    while (std::fread(&index, sizeof index, 1, textsFile) == 1) {
        // A length outside 1..kTextLimit counts as a read fault, which keeps the read within text.
        if (std::fread(&length, sizeof length, 1, textsFile) != 1 || length < 1 ||
            size_t(length) > kTextLimit ||
            std::fread(text.data(), 1, size_t(length), textsFile) != size_t(length)) {
            record.errors.recordText(5, kTextsName, 0, 0, kGefSevere);
            return false;
        }
        // Terminates the text even if the last byte stored is not zero.
        text[size_t(length) - 1] = '\0';
        // index + 1 turns the index from 0 written in pass 1 into a scan number from 1.
        record.data.scanTexts.setText(index + 1, std::string(text.data()));
    }
    return true;
}

bool readText(GefRecord &record, GefInputFile &input, const char *start, int32_t columns)
{
    Layout layout;
    const GefInstance &columnSeparator = record.instance(GefKey::COLUMNSEPARATOR);
    const GefInstance &recordSeparator = record.instance(GefKey::RECORDSEPARATOR);
    const GefInstance &columnText = record.instance(GefKey::COLUMNTEXT);
    layout.columnSeparator = columnSeparator.given;
    layout.columnSeparatorChar = columnSeparator.charValue(1);
    layout.recordSeparator = recordSeparator.given;
    layout.recordSeparatorChar = recordSeparator.charValue(1);
    // Any nonzero COLUMNTEXT makes pass 1 read texts, but only the value 1 keeps them. With other
    // values the texts are written to the temporary file and never read back.
    const int32_t textSwitch = columnText.given ? columnText.intValue(1) : 0;
    layout.columnText = textSwitch != 0;

    GefTemporaryFile values, texts;
    PassOne pass;
    // A failed create records error 40 here, and error 20 follows through reportPassOne.
    if (!values.create(kValuesName)) {
        record.errors.recordText(40, kValuesName, 0, 0, kGefSevere);
        pass.outcome = kNoTemporaryFile;
    } else if (layout.columnText && !texts.create(kTextsName)) {
        record.errors.recordText(40, kTextsName, 0, 0, kGefSevere);
        pass.outcome = kNoTemporaryFile;
    } else if (layout.columnText && !layout.recordSeparator) {
        pass.outcome = kUnknownCode;
    } else {
        pass = readValues(input, start, columns, layout, values.file(), texts.file());
    }
    if (!reportPassOne(record, pass, columns))
        return false;

    if (pass.values % columns != 0)
        record.errors.record(1004, GefKey::None, 0, 0, kGefWarning);
    const int64_t scans = pass.values / columns;
    if (scans > std::numeric_limits<int32_t>::max()) {
        record.errors.record(22, GefKey::None, scans * columns / 128, 0, kGefSevere);
        return false;
    }
    // The matrix size is known only after pass 1 has counted the values, which is why the values
    // go through a temporary file.
    if (!allocateMatrix(record, columns, int32_t(scans)))
        return false;
    if (textSwitch == 1)
        record.data.scanTexts.reset(int32_t(scans));

    if (!fillMatrix(record, values.file(), columns))
        return false;
    // Failing to remove a temporary file is only a warning; the data is already in the record.
    if (!values.remove())
        record.errors.recordText(41, kValuesName, 0, 0, kGefWarning);
    if (textSwitch == 1) {
        if (!fillTexts(record, texts.file()))
            return false;
        if (!texts.remove())
            record.errors.recordText(41, kTextsName, 0, 0, kGefWarning);
    }
    return true;
}

enum class BinaryType { Int16, Int32, Float, Double, None };

// A null or unknown name gives None, since equalsIgnoringCase is false for null.
BinaryType binaryType(const char *name)
{
    if (equalsIgnoringCase(name, "INT") || equalsIgnoringCase(name, "INT2"))
        return BinaryType::Int16;
    if (equalsIgnoringCase(name, "INT4") || equalsIgnoringCase(name, "LONG"))
        return BinaryType::Int32;
    if (equalsIgnoringCase(name, "FLOAT") || equalsIgnoringCase(name, "REAL4"))
        return BinaryType::Float;
    if (equalsIgnoringCase(name, "DOUBLE") || equalsIgnoringCase(name, "REAL8"))
        return BinaryType::Double;
    return BinaryType::None;
}

// The fallback of 4 is not reached from readBinary, which stops on None first.
size_t sizeOf(BinaryType type)
{
    switch (type) {
    case BinaryType::Int16:
        return 2;
    case BinaryType::Int32:
    case BinaryType::Float:
        return 4;
    case BinaryType::Double:
        return 8;
    case BinaryType::None:
        break;
    }
    return 4;
}

// Bytes are put into little-endian order first, reversed when the file says otherwise, then built
// up from the least significant byte, so the host's byte order does not matter. Int16 bytes 0x34
// 0x12 give 0x1234 = 4660, or 0x3412 when reversed.
double binaryValue(const char *bytes, BinaryType type, bool reversed)
{
    unsigned char b[8];
    const size_t size = sizeOf(type);
    for (size_t i = 0; i < size; ++i)
        b[i] = static_cast<unsigned char>(reversed ? bytes[size - 1 - i] : bytes[i]);
    switch (type) {
    case BinaryType::Int16: {
        // Going through uint16_t lets 0xFFFF come out as -1.
        const int16_t v = int16_t(uint16_t(b[0] | (b[1] << 8)));
        return v;
    }
    case BinaryType::Int32: {
        const int32_t v =
            int32_t(uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24));
        return v;
    }
    case BinaryType::Float: {
        const uint32_t bits =
            uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
        float v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    case BinaryType::Double: {
        uint64_t bits = 0;
        for (int i = 7; i >= 0; --i)
            bits = (bits << 8) | b[i];
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    case BinaryType::None:
        break;
    }
    return 0;
}

bool readBinary(GefRecord &record, std::span<const char> bytes, int32_t columns)
{
    const BinaryType type = binaryType(record.instance(GefKey::DATATYPE).text(1));
    if (type == BinaryType::None) {
        // Nothing of such a block could be read; an empty matrix of the size
        // the block suggests would pass for data.
        record.errors.recordText(42, "Illegal datatype", 0, 0, kGefError);
        return false;
    }
    const GefInstance &os = record.instance(GefKey::OS);
    // Bytes are little-endian when OS is absent or DOS, and taken as big-endian for any other OS.
    const bool reversed = os.given && !equalsIgnoringCase(os.text(1), "DOS");
    const int64_t recordBytes = int64_t(columns) * int64_t(sizeOf(type));
    // Trailing bytes short of a whole record are ignored.
    const int64_t scans = int64_t(bytes.size()) / recordBytes;
    if (scans > std::numeric_limits<int32_t>::max() || scans * columns > kMaxMatrixCells) {
        record.errors.record(22, GefKey::None, scans * columns / 128, 0, kGefSevere);
        return false;
    }
    if (!allocateMatrix(record, columns, int32_t(scans)))
        return false;
    double *matrix = record.data.matrix.data();
    const char *p = bytes.data();
    // p steps by one value size, so the bytes are read scan by scan and placed column by column.
    for (int64_t s = 0; s < scans; ++s) {
        for (int32_t c = 0; c < columns; ++c, p += sizeOf(type))
            matrix[c * scans + s] = binaryValue(p, type, reversed);
    }
    return true;
}

// value is set even when the keyword is not given, so callers must check the result first.
bool voidValue(const GefRecord &record, int32_t column, double &value)
{
    const GefInstance &in = record.instance(GefKey::COLUMNVOID, column);
    value = in.number(1);
    return in.given;
}

// The values of column c as one run of the matrix (c within 1..columns).
double *columnValues(GefRecord &record, int32_t column)
{
    return record.data.matrix.data() + int64_t(column - 1) * record.data.scans;
}

// Applies f to every value of scans first..last (from 1) of column c that is
// not the column's void value.
template <typename F> void forNonVoid(GefRecord &record, int32_t column, int64_t first, int64_t last, F f)
{
    double voidV = 0;
    const bool hasVoid = voidValue(record, column, voidV);
    double *values = columnValues(record, column);
    // first is raised to 1 but last is not checked here; each caller passes at most scans.
    for (int64_t s = std::max<int64_t>(first, 1); s <= last; ++s) {
        double &v = values[s - 1];
        if (hasVoid && !differsFromVoid(v, voidV))
            continue;
        // f gets the value and its scan from 1, and its result replaces the value in the matrix.
        v = f(v, s);
    }
}

} // namespace

const char *scanNumber(const char *p, const char *end, double &value)
{
    // One pass gathers the digits as an integer and its decimal exponent. A
    // number of at most 19 digits whose integer fits in 53 bits, with an
    // exponent of at most 22 either way, is that integer times or divided by
    // an exact power of ten: one correctly rounded operation gives the double
    // nearest to the text, the value strtod and from_chars give. Anything
    // else (long, huge or tiny numbers) goes to from_chars.
    const char *q = p;
    bool negative = false;
    if (q < end && (*q == '+' || *q == '-'))
        negative = *q++ == '-';
    const char *digits = q;
    // Up to 19 digits (leading zeros too) fit in 64 bits; more wrap around,
    // but such a number goes to from_chars.
    uint64_t mantissa = 0;
    size_t taken = 0;
    // Leading zeros count as taken digits too, so "0000000000000000001.5" leaves the fast path.
    for (; q < end && isDigit(*q); ++q, ++taken)
        mantissa = mantissa * 10 + uint64_t(*q - '0');
    int64_t exponent = 0;
    if (q < end && *q == '.') {
        ++q;
        // Each fractional digit lowers the exponent by one: "12.34" gives mantissa 1234 and
        // exponent -2.
        for (; q < end && isDigit(*q); ++q, ++taken, --exponent)
            mantissa = mantissa * 10 + uint64_t(*q - '0');
    }
    // A lone sign or a "." without digits takes nothing and returns p, which callers read as no
    // number.
    if (taken == 0)
        return p;
    const bool exact = taken <= 19;
    // An "e" not followed by digits, with or without a sign, is left unread: "5e" reads as 5 and q
    // stays before the "e".
    if (q < end && (*q == 'e' || *q == 'E')) {
        const char *e = q + 1;
        bool negativeExponent = false;
        if (e < end && (*e == '+' || *e == '-'))
            negativeExponent = *e++ == '-';
        if (e < end && isDigit(*e)) {
            int64_t written = 0;
            for (; e < end && isDigit(*e); ++e)
                written = written < 100000 ? written * 10 + (*e - '0') : written;
            exponent += negativeExponent ? -written : written;
            q = e;
        }
    }
    double v = 0;
    // "2.5e3" gives mantissa 25 and exponent -1 + 3 = 2, so 25 * 100 = 2500, one exact
    // multiplication.
    if (exact && mantissa <= (uint64_t(1) << 53) && exponent >= -22 && exponent <= 22) {
        static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        v = double(mantissa);
        v = exponent < 0 ? v / kPowersOfTen[-exponent] : v * kPowersOfTen[exponent];
    } else {
        // Parses from after the sign, which is applied below for both paths.
        const auto [ptr, ec] = std::from_chars(digits, q, v, std::chars_format::general);
        // Out of range becomes infinity when overflows holds for the text, else 0. Any other parse
        // error gives 0.
        if (ec == std::errc::result_out_of_range)
            v = overflows(digits, q) ? std::numeric_limits<double>::infinity() : 0.0;
        else if (ec != std::errc())
            v = 0;
    }
    value = negative ? -v : v;
    return q;
}

bool readDataBlock(GefRecord &record, GefInputFile &input, const char *start)
{
    const GefInstance &column = record.instance(GefKey::COLUMN);
    const int32_t columns = column.given ? column.intValue(1) : 0;
    if (columns <= 0) {
        // Without a column count there are no records to read.
        record.errors.record(35, GefKey::None, 0, 0, kGefSevere);
        return false;
    }
    const GefInstance &format = record.instance(GefKey::DATAFORMAT);
    // A DATAFORMAT that is absent or ASCII means text. Any other format reads the whole rest of
    // the input, held at once, as binary.
    if (format.given && !equalsIgnoringCase(format.text(1), "ASCII")) {
        start = input.holdAll(start);
        return readBinary(record, std::span<const char>(start, input.end()), columns);
    }
    return readText(record, input, start, columns);
}

void recomputeColumnMinMax(GefRecord &record, int32_t column)
{
    // The 1e300 sentinels are never stored: storing waits until any value was seen.
    double minimum = 1e300, maximum = -1e300;
    bool any = false;
    forNonVoid(record, column, 1, record.data.scans, [&](double v, int64_t) {
        minimum = std::min(minimum, v);
        maximum = std::max(maximum, v);
        any = true;
        return v;
    });
    if (any)
        storeBinary(record, "COLUMNMINMAX", {&column, &minimum, &maximum});
}

void applyColumnCorrections(GefRecord &record)
{
    GefDataBlock &data = record.data;
    const int64_t scans = data.scans;
    // Only columns that both the column count and the COLUMNINFO numbers cover are corrected.
    const int32_t columns = std::min(record.columnCount(), record.lastNumber(GefKey::COLUMNINFO));
    // Nothing changes without a matrix, or when the matrix holds fewer cells than columns * scans.
    if (!data.matrixPresent || columns <= 0 || int64_t(columns) * scans > data.cells())
        return;
    std::vector<bool> changed(size_t(columns) + 1, false);

    // Each correction runs over all columns before the next begins: power supply, amplifier, then
    // offset. The offset's reference value is therefore taken after amplification.
    for (int32_t c = 1; c <= columns; ++c) {
        const GefInstance &supply = record.instance(GefKey::COLUMNPOWERSUPPLY, c);
        if (!supply.given)
            continue;
        const int32_t k = supply.intValue(3);
        if (k < 1 || k > columns) {
            record.errors.record(7, GefKey::None, k, columns, kGefMinor);
            continue;
        }
        const double offset = supply.floatValue(1), gain = supply.floatValue(2);
        const double *supplyValues = columnValues(record, k);
        forNonVoid(record, c, 1, scans,
                   [&](double v, int64_t s) { return v / (gain * supplyValues[s - 1]) + offset; });
        record.clearInstance(GefKey::COLUMNPOWERSUPPLY, c);
        changed[size_t(c)] = true;
    }

    for (int32_t c = 1; c <= columns; ++c) {
        const GefInstance &amplifier = record.instance(GefKey::COLUMNAMPLIFIER, c);
        if (!amplifier.given)
            continue;
        const double zero = amplifier.floatValue(1), gain = amplifier.floatValue(2);
        // A negative first or last stands for the whole range. A last beyond the data is cut to
        // scans.
        int64_t first = amplifier.intValue(3), last = amplifier.intValue(4);
        if (first < 0)
            first = 1;
        if (last < 0 || last > scans)
            last = scans;
        // Zero 1 and gain 0.5 turn 10 into 10 * 0.5 + 1 = 6.
        forNonVoid(record, c, first, last, [&](double v, int64_t) { return v * gain + zero; });
        record.clearInstance(GefKey::COLUMNAMPLIFIER, c);
        changed[size_t(c)] = true;
    }

    for (int32_t c = 1; c <= columns; ++c) {
        const GefInstance &offset = record.instance(GefKey::COLUMNOFFSET, c);
        if (!offset.given)
            continue;
        const int32_t t = offset.intValue(1);
        if (t < 1 || t > scans) {
            record.errors.record(38, GefKey::None, t, scans, kGefMinor);
            continue;
        }
        // d moves the whole column so scan t takes the given value. Given 2.0 where scan t holds
        // 1.5, every non-void value gains 0.5.
        const double d = offset.number(2) - columnValues(record, c)[t - 1];
        forNonVoid(record, c, 1, scans, [&](double v, int64_t) { return v + d; });
        record.clearInstance(GefKey::COLUMNOFFSET, c);
        changed[size_t(c)] = true;
    }

    // Min and max are refreshed only for changed columns that already have COLUMNMINMAX.
    for (int32_t c = 1; c <= columns; ++c) {
        if (changed[size_t(c)] && record.given(GefKey::COLUMNMINMAX, c))
            recomputeColumnMinMax(record, c);
    }
}

} // namespace sonvel
