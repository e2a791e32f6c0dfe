/*
 * Edits the columns of a GEF record: it appends a zero-filled data column, deletes a column,
 * computes column minima and maxima, and creates an empty data block. Deleting keeps the record
 * consistent in order: it shifts the entries of the per-column keywords, renumbers the column
 * references held by COLUMNPOWERSUPPLY and TIMECOLUMN, moves the matrix data left, and only then
 * lowers COLUMN. Each exported C function at the end works on currentRecord(), returns 0 when
 * there is none and turns an allocation failure into 0.
 */
#include "GefColumnOperations.h"

#include "GefColumns.h"
#include "GefKeywordStore.h"
#include "GefLifecycle.h"
#include "GefWrite.h"
#include "sonvel_columns.h"

#include <algorithm>
#include <new>
#include <vector>

namespace sonvel
{

namespace
{

// The keywords whose entries belong to a column and move with it.
constexpr GefKey kColumnKeywords[] = {GefKey::COLUMNINFO,      GefKey::COLUMNVOID,
                                      GefKey::COLUMNMINMAX,    GefKey::COLUMNOFFSET,
                                      GefKey::COLUMNAMPLIFIER, GefKey::COLUMNPOWERSUPPLY};

constexpr int kSupplyColumnField = 3; // COLUMNPOWERSUPPLY voedingskolom
constexpr int kTimeColumnField = 1;   // TIMECOLUMN kolom

// True when any given COLUMNPOWERSUPPLY entry names this column as its supply column; such a
// column cannot be deleted.
bool feedsPowerSupply(const GefRecord &record, int32_t column)
{
    for (int32_t n = 1; n <= kMaxGefColumns; ++n) {
        const GefInstance &supply = record.instance(GefKey::COLUMNPOWERSUPPLY, n);
        if (supply.given && supply.intValue(kSupplyColumnField) == column)
            return true;
    }
    return false;
}

// Entry c of the keyword goes; entries c + 1 .. 250 take the place before
// theirs, each as it is (given flag, presence bits, fields).
void removeEntry(GefRecord &record, GefKey key, int32_t column)
{
    // Entries past the last one have no slot to remove, so nothing is shifted.
    if (column > kMaxGefColumns)
        return;
    // Example: with column 2, entry 3 moves to slot 2 and entry 4 to slot 3, and so on; the last
    // slot is then cleared because its content now sits one slot lower.
    for (int32_t k = column; k < kMaxGefColumns; ++k) {
        if (record.given(key, k + 1))
            *record.writableInstance(key, k) = record.instance(key, k + 1);
        else
            record.clearInstance(key, k);
    }
    record.clearInstance(key, kMaxGefColumns);
}

// A column number stored in a field: one lower when it lies above c.
void lowerAbove(GefInstance &in, int field, int32_t column)
{
    GefField &f = in.fields[size_t(field - 1)];
    // Example: after deleting column 3, a reference to column 5 becomes 4. A reference equal to
    // the deleted column never gets here, because deleteColumn refuses such a column first.
    if (in.given && f.number > column)
        f.number -= 1;
}

// The data of columns c + 1 .. C move one column to the left; the matrix
// keeps its size.
void moveDataLeft(GefRecord &record, int32_t column, int32_t columns)
{
    GefDataBlock &data = record.data;
    if (!data.scansKnown || !data.matrixPresent)
        return;
    const int64_t scans = data.scans;
    // The matrix stores the columns one after another, each one scans long. The copy is skipped
    // when the stated column count would reach past the cells.
    if (int64_t(columns) * scans > data.cells())
        return;
    const auto begin = data.matrix.begin();
    // Example: with 10 scans, column 2 and 4 columns, cells 20..39 go to 10..29. A forward copy is
    // sound because the target starts before the source, and the last column keeps its old values.
    std::copy(begin + int64_t(column) * scans, begin + int64_t(columns) * scans,
              begin + int64_t(column - 1) * scans);
}

} // namespace

int32_t addDataColumn(GefRecord &record, const char *unit, const char *quantity, int32_t quantityNumber,
                      double voidValue)
{
    const GefDataBlock &data = record.data;
    if (!data.scansKnown || !data.matrixPresent)
        return 0;
    std::vector<double> zeros;
    try {
        // The new column gets one zero for each scan.
        zeros.assign(size_t(data.scans), 0.0);
    } catch (const std::bad_alloc &) {
        record.errors.record(22, GefKey::None, int64_t(data.scans) / 128, 0, kGefSevere);
        return 0;
    }
    const int32_t column = appendColumn(record, unit, quantity, quantityNumber, zeros);
    // The void value is stored only when appendColumn reports a new column number.
    if (column != 0)
        storeBinary(record, "COLUMNVOID", {&column, &voidValue});
    return column;
}

int32_t deleteColumn(GefRecord &record, int32_t column)
{
    // All refusals come before any change, so a rejected delete leaves the record as it was.
    const int32_t columns = record.columnCount();
    if (column < 1 || column > columns) {
        record.errors.record(7, GefKey::None, column, columns, kGefSevere);
        return 0;
    }
    // This reference stays valid after the edits below, so it is still used for the renumbering
    // further on.
    const GefInstance &timeColumn = record.instance(GefKey::TIMECOLUMN);
    if (timeColumn.given && timeColumn.intValue(kTimeColumnField) == column) {
        record.errors.record(1013, GefKey::None, column, 0, kGefMinor);
        return 0;
    }
    if (feedsPowerSupply(record, column)) {
        record.errors.record(1014, GefKey::None, column, 0, kGefMinor);
        return 0;
    }

    for (GefKey key : kColumnKeywords)
        removeEntry(record, key, column);
    for (int32_t n = 1; n <= kMaxGefColumns; ++n) {
        if (record.given(GefKey::COLUMNPOWERSUPPLY, n))
            lowerAbove(*record.writableInstance(GefKey::COLUMNPOWERSUPPLY, n), kSupplyColumnField, column);
    }
    if (timeColumn.given)
        lowerAbove(*record.writableInstance(GefKey::TIMECOLUMN), kTimeColumnField, column);
    moveDataLeft(record, column, columns);
    const int32_t fewer = columns - 1;
    // COLUMN is lowered last, after the keyword entries and the data have moved.
    storeBinary(record, "COLUMN", {&fewer});
    return 1;
}

int32_t calcAllColumnMinMax(GefRecord &record)
{
    const int32_t columns = std::max(record.columnCount(), 0);
    for (int32_t c = 1; c <= columns; ++c) {
        calcColumnMinMax(record, c);
        // Beyond 250 there is nothing to store; once the error store is full
        // the remaining columns could not even be reported, and without a
        // scan they do nothing at all (COLUMN may then be any number).
        const bool noScans = record.data.scansKnown && record.data.scans == 0;
        if (c >= kMaxGefColumns && (noScans || record.errors.size() >= GefErrorStore::kCapacity))
            break;
    }
    // Returns the count plus one, for example 4 for 3 columns, or 1 when the count is zero or
    // negative. The value stays at INT32_MAX so it cannot overflow.
    return columns < INT32_MAX ? columns + 1 : columns;
}

int32_t createEmptyDataBlock(GefRecord &record, int32_t columns, int32_t scans)
{
    if (columns < 1 || columns > kMaxGefColumns) {
        record.errors.record(1003, GefKey::None, record.columnCount(), 0, kGefSevere);
        return 0;
    }
    if (scans <= 0) {
        record.errors.record(1015, GefKey::None, columns, 0, kGefSevere);
        return 0;
    }
    // The matrix is sized by the COLUMN value; whether COLUMN counts as given
    // stays as it was.
    if (GefInstance *column = record.writableInstance(GefKey::COLUMN))
        column->fields[0].number = columns;
    // COLUMN and LASTSCAN are set before the allocation, so a failed allocation returns 0 with
    // both already changed.
    storeBinary(record, "LASTSCAN", {&scans});
    if (!allocateMatrix(record, columns, scans))
        return 0;
    // One scan text slot is kept for each scan.
    record.data.scanTexts.reset(scans);
    return 1;
}

} // namespace sonvel

using namespace sonvel;

SONVEL_API int32_t add_data_column(const char *eenheid, const char *grootheid, int32_t quantity_number,
                                   double void_value)
{
    GefRecord *record = currentRecord();
    try {
        // Catching bad_alloc here means an allocation failure returns 0 to the caller instead of
        // throwing.
        return record != nullptr ? addDataColumn(*record, eenheid, grootheid, quantity_number, void_value)
                                 : 0;
    } catch (const std::bad_alloc &) {
        return 0;
    }
}

SONVEL_API int32_t delete_column(int32_t column)
{
    GefRecord *record = currentRecord();
    try {
        return record != nullptr ? deleteColumn(*record, column) : 0;
    } catch (const std::bad_alloc &) {
        return 0;
    }
}

SONVEL_API int32_t calc_columnminmax(int32_t column)
{
    GefRecord *record = currentRecord();
    try {
        return record != nullptr ? calcColumnMinMax(*record, column) : 0;
    } catch (const std::bad_alloc &) {
        return 0;
    }
}

SONVEL_API int32_t calc_all_columnminmax(void)
{
    GefRecord *record = currentRecord();
    try {
        return record != nullptr ? calcAllColumnMinMax(*record) : 0;
    } catch (const std::bad_alloc &) {
        return 0;
    }
}

SONVEL_API int32_t create_new_empty_datablock(int32_t columns, int32_t scans)
{
    GefRecord *record = currentRecord();
    try {
        return record != nullptr ? createEmptyDataBlock(*record, columns, scans) : 0;
    } catch (const std::bad_alloc &) {
        return 0;
    }
}
