/*
 * Owns the data matrix of the current record and the C entry points that create, size, fill, read
 * and free it. The matrix is one zeroed vector stored column by column, so a column's scans form
 * one run and columnData can hand it out as a span. allocateMatrix sets matrixPresent, scansKnown
 * and scans, and cellFor, columnData and the COLUMN and LASTSCAN setters then check against those.
 * init_gef creates the record that the other entry points fetch through currentRecord, so it (or
 * init_gef_general, which calls it) must run first.
 */
#include "GefLifecycle.h"

#include "GefFormat.h"
#include "GefKeywordStore.h"
#include "GefLargePages.h"
#include "sonvel_keywords.h"
#include "sonvel_lifecycle.h"

#include <limits>
#include <new>

namespace sonvel
{

namespace
{

// Returned by get_data when there is no record or no such cell.
constexpr double kAbsentDouble = std::numeric_limits<double>::max();

// The matrix element of column c, scan s, after the range checks that
// set_data and get_data share; nullptr (with the error recorded) otherwise.
double *cellFor(GefRecord &record, int32_t column, int32_t scan)
{
    GefDataBlock &data = record.data;
    if (column < 1 || column > record.columnCount()) {
        // The bound in this message has always been 250, whatever COLUMN is.
        record.errors.record(7, GefKey::None, column, 250, kGefMinor);
        return nullptr;
    }
    // Unknown scans count as 0, so every scan number then fails the range test.
    const int32_t scans = data.scansKnown ? data.scans : 0;
    if (scan < 1 || scan > scans) {
        record.errors.record(38, GefKey::None, scan, scans, kGefMinor);
        return nullptr;
    }
    // Column-major: with 10 scans, column 2 scan 4 is index 1*10 + 3 = 13.
    const int64_t index = int64_t(column - 1) * scans + (scan - 1);
    // Guards against a column or scan count larger than the allocated matrix.
    if (!data.matrixPresent || index >= data.cells()) {
        record.errors.record(1002, GefKey::None, 0, 0, kGefSevere);
        return nullptr;
    }
    return &data.matrix[size_t(index)];
}

} // namespace

bool allocateMatrix(GefRecord &record, int32_t columns, int32_t scans)
{
    GefDataBlock &data = record.data;
    // Cleared first, so that every failure path leaves no matrix and unknown scans.
    data.matrix = {};
    data.matrixPresent = false;
    data.scansKnown = false;
    data.scans = 0;
    // The product is taken in 64 bits, so two 32-bit counts cannot overflow it.
    const int64_t cells = int64_t(columns) * int64_t(scans);
    // Negative counts and sizes above kMaxMatrixCells are refused without an attempt to allocate.
    bool allocated = columns >= 0 && scans >= 0 && cells <= kMaxMatrixCells;
    if (allocated) {
        try {
            // Reserved first, so that the memory can take the hint before
            // the zeros touch it.
            data.matrix.reserve(size_t(cells));
            adviseLargePages(data.matrix.data(), size_t(cells) * sizeof(double));
            data.matrix.assign(size_t(cells), 0.0);
        } catch (const std::bad_alloc &) {
            allocated = false;
        }
    }
    if (!allocated) {
        // cells x 8 bytes / 1024, without overflowing for any two 32-bit counts.
        record.errors.record(22, GefKey::None, cells / 128, 0, kGefSevere);
        return false;
    }
    // Set only after success, so matrixPresent implies a matrix of exactly columns x scans.
    data.matrixPresent = true;
    data.scansKnown = true;
    data.scans = scans;
    return true;
}

std::span<double> columnData(GefRecord &record, int32_t column)
{
    GefDataBlock &data = record.data;
    if (!record.given(GefKey::COLUMN)) {
        record.errors.recordText(2, "", 0, 0, kGefSevere);
        return {};
    }
    // Unlike cellFor, this message reports the current column count as its bound.
    if (column < 1 || column > record.columnCount()) {
        record.errors.record(7, GefKey::None, column, record.columnCount(), kGefMinor);
        return {};
    }
    if (!data.scansKnown || !data.matrixPresent) {
        record.errors.record(8, GefKey::None, 0, 0, kGefSevere);
        return {};
    }
    // Start of the column's run; e.g. column 3 with 100 scans starts at 200.
    const int64_t begin = int64_t(column - 1) * data.scans;
    // Rejects a COLUMN value that has outgrown the matrix.
    if (begin + data.scans > data.cells()) {
        record.errors.record(8, GefKey::None, 0, 0, kGefSevere);
        return {};
    }
    return std::span<double>(data.matrix.data() + begin, size_t(data.scans));
}

int setGefid(GefRecord &record, int32_t release, int32_t versie, int32_t update)
{
    // Each part must be at most 1, 1 and 0 respectively; e.g. 1, 0, 0 is stored, while 1, 1, 1 or
    // 2, 0, 0 is refused with error 42.
    if (release <= 1 && versie <= 1 && update <= 0)
        return storeBinary(record, "GEFID", {&release, &versie, &update});
    return record.errors.recordText(
        42, formatC("Unsupported ID, GEFID is currently supported up to %d, %d, %d", 1, 1, 0), 0, 0,
        kGefError);
}

int setColumn(GefRecord &record, int32_t columns)
{
    const GefDataBlock &data = record.data;
    const int64_t scans = data.scansKnown ? data.scans : 0;
    // With a matrix present, refuses a column count that needs more cells than it holds; e.g. a 4
    // x 100 matrix (400 cells) accepts 3 or 4 columns but refuses 5. Without a matrix, any value
    // is stored.
    if (data.matrixPresent && int64_t(columns) * scans > data.cells())
        return record.errors.record(1011, GefKey::None, data.cells(), 0, kGefError);
    return storeBinary(record, "COLUMN", {&columns});
}

int setLastscan(GefRecord &record, int32_t scans)
{
    const GefDataBlock &data = record.data;
    // The same test for scans against the current column count, but graded severe; it stores
    // LASTSCAN only and leaves data.scans unchanged.
    if (data.matrixPresent && int64_t(record.columnCount()) * scans > data.cells())
        return record.errors.record(1011, GefKey::None, data.cells(), 0, kGefSevere);
    return storeBinary(record, "LASTSCAN", {&scans});
}

} // namespace sonvel

using namespace sonvel;

SONVEL_API int32_t init_gef(void)
{
    GefRecord *record = createRecord();
    if (record == nullptr)
        return 0;
    // A new record starts with no pending version update and no write progress.
    record->pendingVersionUpdate = false;
    record->writeProgress = {};
    return 1;
}

SONVEL_API void *the_header(void)
{
    // The record as an opaque pointer, or whatever currentRecord gives when none exists.
    return currentRecord();
}

SONVEL_API int32_t init_gef_for_editing(int32_t columns, int32_t scans)
{
    GefRecord *record = currentRecord();
    // Needs a record made by init_gef; this call does not create one.
    if (record == nullptr)
        return 0;
    record->reset();
    record->pendingVersionUpdate = false;
    // The matrix is made before setColumn and setLastscan, so their size checks compare against
    // the new matrix and pass.
    if (!allocateMatrix(*record, columns, scans))
        return 0;
    record->data.scanTexts.reset(scans);
    setColumn(*record, columns);
    setLastscan(*record, scans);
    setGefid(*record, 1, 1, 0);
    // The result of set_procedurecode becomes the result of the whole call.
    return set_procedurecode("GEF-CPT-Report", 1, 0, 0, "-");
}

SONVEL_API int32_t init_gef_general(int32_t columns, int32_t scans)
{
    if (init_gef() == 0)
        return 0;
    GefRecord &record = *currentRecord();
    record.reset();
    record.pendingVersionUpdate = false;
    // Stored directly, before the matrix exists, so the setter checks do not apply; if allocation
    // then fails, these values stay stored while the function returns 0.
    storeBinary(record, "COLUMN", {&columns});
    storeBinary(record, "LASTSCAN", {&scans});
    if (!allocateMatrix(record, columns, scans))
        return 0;
    record.data.scanTexts.reset(scans);
    const int32_t release = 1, versie = 1, update = 0;
    storeBinary(record, "GEFID", {&release, &versie, &update});
    return 1;
}

SONVEL_API int32_t set_gefid(int32_t release, int32_t versie, int32_t update)
{
    GefRecord *record = currentRecord();
    // 0 when no record exists.
    return record != nullptr ? setGefid(*record, release, versie, update) : 0;
}

SONVEL_API int32_t set_column(int32_t columns)
{
    GefRecord *record = currentRecord();
    return record != nullptr ? setColumn(*record, columns) : 0;
}

SONVEL_API int32_t set_lastscan(int32_t scans)
{
    GefRecord *record = currentRecord();
    return record != nullptr ? setLastscan(*record, scans) : 0;
}

SONVEL_API void set_data(int32_t column, int32_t scan, double value)
{
    GefRecord *record = currentRecord();
    if (record == nullptr)
        return;
    // An out-of-range cell only records an error, and nothing is written.
    if (double *cell = cellFor(*record, column, scan))
        *cell = value;
}

SONVEL_API double get_data(int32_t column, int32_t scan)
{
    GefRecord *record = currentRecord();
    if (record == nullptr)
        return kAbsentDouble;
    const double *cell = cellFor(*record, column, scan);
    return cell != nullptr ? *cell : kAbsentDouble;
}

SONVEL_API int32_t get_nr_scans(void)
{
    GefRecord *record = currentRecord();
    // -1 when there is no record or the scans are unknown.
    return record != nullptr && record->data.scansKnown ? record->data.scans : -1;
}

SONVEL_API int32_t free_gef(void)
{
    // Always reports success.
    destroyRecord();
    return 1;
}
