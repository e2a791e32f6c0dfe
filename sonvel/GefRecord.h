#pragma once
// The one GEF record of the process: every header keyword with its fields,
// the data matrix and the error store. Header content reaches it only through
// the keyword store (GefKeywordStore.h).
#include "GefErrors.h"
#include "GefKeywordTable.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sonvel
{

// One field of a keyword instance. Numbers of every type are kept as a double,
// which holds each int, float and char value exactly; text fields keep their
// own copy, or none (the null text).
struct GefField {
    double number = 0;
    std::optional<std::string> text;
};

// One keyword, one numbered entry of a keyword, or one list element.
struct GefInstance {
    bool given = false;   // stored at least once since the reset
    uint8_t presence = 0; // bit n-1: field n (1..8) was given by the latest store
    std::array<GefField, 9> fields{};

    bool has(int field) const { return field >= 1 && field <= 8 && (presence >> (field - 1)) & 1; }
    double number(int field) const { return fields[size_t(field - 1)].number; }
    int32_t intValue(int field) const { return static_cast<int32_t>(number(field)); }
    float floatValue(int field) const { return static_cast<float>(number(field)); }
    char charValue(int field) const { return static_cast<char>(number(field)); }
    // The stored text, nullptr for the null text.
    const char *text(int field) const
    {
        const auto &t = fields[size_t(field - 1)].text;
        return t ? t->c_str() : nullptr;
    }
};

// The texts of the scans of a data block with COLUMNTEXT; most scans have
// none, so only the texts are held.
class GefScanTexts
{
  public:
    void reset(int32_t scans)
    {
        texts_.clear();
        scans_ = scans > 0 ? scans : 0;
    }
    int32_t scans() const { return scans_; }
    // nullptr when the scan has no text or lies outside 1..scans.
    const std::string *text(int32_t scan) const
    {
        const auto it = texts_.find(scan);
        return it != texts_.end() ? &it->second : nullptr;
    }
    void setText(int32_t scan, std::string text)
    {
        if (scan >= 1 && scan <= scans_)
            texts_[scan] = std::move(text);
    }

  private:
    int32_t scans_ = 0;
    std::map<int32_t, std::string> texts_;
};

// The data matrix: doubles, column-major. Column c, scan s (both from 1) is
// element (c - 1) * scans + (s - 1).
struct GefDataBlock {
    bool scansKnown = false;
    int32_t scans = 0;
    bool matrixPresent = false;
    std::vector<double> matrix; // its size is the number of cells allocated
    GefScanTexts scanTexts;

    int64_t cells() const { return int64_t(matrix.size()); }
};

// The code texts of bore reports, read from a code-text file: each code with
// its description (none when the file gave none), in file order.
struct GefCodeText {
    std::string code;
    std::optional<std::string> description;
};

struct GefCodeTable {
    std::vector<GefCodeText> entries;
    std::string fileName;
};

enum class GefValueMode {
    Text,   // every field arrives as a character string (header lines)
    Binary, // every field arrives as a pointer to a value of its type (set_ exports)
};

class GefRecord
{
  public:
    // The instance that holds a keyword (n is ignored for single keywords);
    // a never-stored instance reads as the reset defaults, not given.
    const GefInstance &instance(GefKey key, int32_t n = 0) const;
    // The same for changing it; created when needed. nullptr when n lies
    // outside the keyword's storage.
    GefInstance *writableInstance(GefKey key, int32_t n = 0);
    bool given(GefKey key, int32_t n = 0) const { return instance(key, n).given; }
    // Forgets an instance: not given, no fields, its texts released.
    void clearInstance(GefKey key, int32_t n = 0);
    void swapInstances(GefKey key, int32_t a, int32_t b);
    // Highest n the storage of a numbered keyword, list or structure takes.
    int32_t lastNumber(GefKey key) const;
    // First list slot (COMMENT, SCANTIME) that is not given; 0 when all are.
    int32_t firstFreeSlot(GefKey key) const;

    GefValueMode valueMode() const { return valueMode_; }
    void setValueMode(GefValueMode mode) { valueMode_ = mode; }
    // "STRING" selects text mode, "GETAL" binary mode (any letter case);
    // any other name changes nothing.
    bool setValueMode(const char *name);

    // The COLUMN value when COLUMN is given, else 0.
    int32_t columnCount() const;
    // First column 1..COLUMN whose COLUMNINFO nummer equals qn; 0 when none.
    int32_t columnOfQuantity(int32_t qn) const;

    // Clears every keyword and the column formats, selects binary mode,
    // forgets the data block and the last error; the recorded errors stay.
    void reset();

    GefDataBlock data;
    GefErrorStore errors;
    // Loaded by load_codetexts; a reset of the record leaves it alone.
    GefCodeTable codeTexts;
    // The printf format of each data column 1..250 that REPORTDATAFORMAT
    // gives (GefWrite.h); none for a column that it does not reach.
    std::array<std::optional<std::string>, 251> columnFormats;
    // Set when a 1.0.0 CPT report was converted on reading; the next write
    // stamps the new version.
    bool pendingVersionUpdate = false;
    // Who hears how far the writing of the data block has come
    // (set_write_progress); none after a reset.
    struct WriteProgress {
        void (*callback)(int64_t rowsWritten, int64_t rows, void *context) = nullptr;
        void *context = nullptr;
    } writeProgress;

  private:
    static size_t storageIndex(GefKey key);

    std::array<std::vector<std::unique_ptr<GefInstance>>, kLastKeywordCode + 1> instances_;
    GefValueMode valueMode_ = GefValueMode::Binary;
};

// The process-wide record: nullptr before init_gef and after free_gef.
GefRecord *currentRecord();
// Creates the record when there is none; nullptr when memory runs out.
GefRecord *createRecord();
void destroyRecord();

} // namespace sonvel
