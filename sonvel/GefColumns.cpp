/*
 * Holds the column helpers shared by several units: the two void rules, reading one column out of
 * the matrix, and computing and storing COLUMNMINMAX. It also appends a column, which grows the
 * matrix and stores COLUMN, COLUMNINFO, COLUMNMINMAX and, when REPORTDATAFORMAT is given, an
 * output format. The matrix is column-major: column c takes the scans cells starting at (c - 1) *
 * scans.
 */
#include "GefColumns.h"

#include "GefKeywordStore.h"
#include "GefLifecycle.h"

#include <cmath>
#include <limits>
#include <new>
#include <vector>

namespace sonvel
{

namespace
{

// Void values smaller in magnitude than this are not compared relatively, since dividing by them
// would be meaningless.
constexpr double kTiny = 1e-40;

bool matchesRelatively(double v, double w)
{
    // Example: w = -9999 and v = -9999.0000001 give |1 - v/w| of about 1e-11, which is below
    // 1e-10, so they match.
    return std::fabs(w) >= kTiny && std::fabs(1.0 - v / w) < 1e-10;
}

struct MinMax {
    // Sentinels that any real reading replaces; the any flag, not these values, tells whether
    // something counted.
    double minimum = 1e300;
    double maximum = -1e300;
    bool any = false;
};

MinMax minMaxOf(std::span<const double> values, std::optional<double> voidValue)
{
    MinMax m;
    for (double v : values) {
        if (voidValue && isVoidRuleA(v, *voidValue))
            continue;
        m.minimum = std::min(m.minimum, v);
        m.maximum = std::max(m.maximum, v);
        m.any = true;
    }
    return m;
}

// With REPORTDATAFORMAT the new column needs an output format too: the wide
// one for the first two columns, else the one of the column before when the
// two before it agree.
void giveOutputFormat(GefRecord &record, int32_t column)
{
    auto &formats = record.columnFormats;
    // formats is indexed by column number, so the column must be below formats.size(); index 0
    // goes unused.
    if (!record.given(GefKey::REPORTDATAFORMAT) || column < 1 || size_t(column) >= formats.size())
        return;
    if (column <= 2)
        formats[size_t(column)] = "%13.5le";
    else if (formats[size_t(column - 1)] == formats[size_t(column - 2)])
        formats[size_t(column)] = formats[size_t(column - 1)];
    else
        formats[size_t(column)].reset();
}

} // namespace

bool isVoidRuleA(double v, double w)
{
    if (matchesRelatively(v, w))
        return true;
    // With w = 0 the test |v| < 0 never holds, so 0 voids nothing. With w = 1e-45, v = 1e-46
    // matches.
    return std::fabs(w) < kTiny && std::fabs(v) < std::fabs(w);
}

bool isVoidRuleB(double v, double w)
{
    if (matchesRelatively(v, w))
        return true;
    // Unlike rule A, this covers v = 0 for a tiny nonzero w. Example: w = 1e-45, v = 0 matches.
    return w != 0.0 && std::fabs(w) < kTiny && std::fabs(v) < kTiny;
}

std::span<const double> columnValues(const GefRecord &record, int32_t column)
{
    const GefDataBlock &data = record.data;
    if (!data.scansKnown || !data.matrixPresent || column < 1 || column > record.columnCount())
        return {};
    // Example: with 100 scans, column 3 starts at cell 200.
    const int64_t begin = int64_t(column - 1) * data.scans;
    // Guards against a COLUMN larger than the matrix really holds.
    if (data.scans <= 0 || begin + data.scans > data.cells())
        return {};
    return std::span<const double>(data.matrix.data() + begin, size_t(data.scans));
}

std::optional<double> columnVoid(const GefRecord &record, int32_t column)
{
    const GefInstance &in = record.instance(GefKey::COLUMNVOID, column);
    if (!in.given)
        return std::nullopt;
    return in.number(1);
}

void storeColumnMinMax(GefRecord &record, int32_t column, double minimum, double maximum)
{
    storeBinary(record, "COLUMNMINMAX", {&column, &minimum, &maximum});
}

int calcColumnMinMax(GefRecord &record, int32_t column)
{
    const GefDataBlock &data = record.data;
    // A present but empty data block with the column in range counts as done, with nothing to
    // store.
    const bool noScans = data.scansKnown && data.matrixPresent && data.scans == 0 &&
                         record.given(GefKey::COLUMN) && column >= 1 && column <= record.columnCount();
    if (noScans)
        return 1;
    const std::span<double> values = columnData(record, column);
    if (values.empty())
        return 0;
    const MinMax m = minMaxOf(values, columnVoid(record, column));
    // When every value is void, no COLUMNMINMAX is stored, yet the result is still 1.
    if (m.any)
        storeColumnMinMax(record, column, m.minimum, m.maximum);
    return 1;
}

int32_t appendColumn(GefRecord &record, const char *unit, const char *quantity, int32_t quantityNumber,
                     std::span<const double> values)
{
    GefDataBlock &data = record.data;
    // Exactly one value per scan is needed; any other length is refused before anything changes.
    if (!data.scansKnown || !data.matrixPresent || values.size() != size_t(data.scans))
        return 0;
    const int32_t columns = record.columnCount();
    const int64_t scans = data.scans;
    // Counts are 64-bit, so that COLUMN times scans cannot overflow 32 bits.
    const int64_t oldCells = int64_t(columns) * scans;
    const int64_t newCells = (int64_t(columns) + 1) * scans;
    // A data block without scans takes any COLUMN, the largest count too;
    // that one cannot grow.
    if (columns < 0 || columns == std::numeric_limits<int32_t>::max() || oldCells > data.cells())
        return 0;
    std::vector<double> matrix;
    // The size cap is checked before reserve. Going over it and a failed reserve both lead to the
    // same error 22.
    bool allocated = newCells <= kMaxMatrixCells;
    if (allocated) {
        try {
            matrix.reserve(size_t(newCells));
        } catch (const std::bad_alloc &) {
            allocated = false;
        }
    }
    if (!allocated) {
        // The cell count asked for, divided by 128, is recorded with the error.
        record.errors.record(22, GefKey::None, newCells / 128, 0, kGefSevere);
        return 0;
    }
    // Because the matrix is column-major, the new column is simply the tail. The new matrix is
    // built completely before it replaces the old one, so a failure above leaves the data
    // untouched.
    matrix.assign(data.matrix.begin(), data.matrix.begin() + oldCells);
    matrix.insert(matrix.end(), values.begin(), values.end());
    data.matrix = std::move(matrix);

    const int32_t column = columns + 1;
    // COLUMN is stored first so that the new column counts as existing. columnVoid below then
    // finds a COLUMNVOID stored for it in advance, and its void values stay out of the minimum and
    // maximum.
    storeBinary(record, "COLUMN", {&column});
    storeBinary(record, "COLUMNINFO", {&column, unit, quantity, &quantityNumber});
    const MinMax m = minMaxOf(values, columnVoid(record, column));
    if (m.any)
        storeColumnMinMax(record, column, m.minimum, m.maximum);
    giveOutputFormat(record, column);
    return column;
}

} // namespace sonvel
