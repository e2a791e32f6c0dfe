#include "GefDif.h"

#include "GefColumns.h"
#include "GefFiles.h"
#include "GefFormat.h"
#include "GefWrite.h"
#include "sonvel_columns.h"

#include <algorithm>
#include <new>

namespace sonvel
{

namespace
{

constexpr const char *kEnd = "\r\n";

void line(std::string &out, const std::string &text)
{
    out += text;
    out += kEnd;
}

void stringCell(std::string &out, const char *text)
{
    line(out, "1,0");
    line(out, std::string("\"") + (text != nullptr ? text : "") + "\"");
}

void beginTuple(std::string &out)
{
    line(out, "-1,0");
    line(out, "BOT");
}

// The scans whose values can be read for every column: none when the matrix
// does not hold all columns.
int32_t readableScans(const GefRecord &record, int32_t columns)
{
    const GefDataBlock &data = record.data;
    if (!data.scansKnown || !data.matrixPresent || data.scans <= 0)
        return 0;
    return int64_t(columns) * data.scans <= data.cells() ? data.scans : 0;
}

} // namespace

std::string difText(const GefRecord &record)
{
    const int32_t columns = std::clamp(record.columnCount(), 0, kMaxGefColumns);
    const int32_t scans = readableScans(record, columns);
    std::string out;
    line(out, "TABLE");
    line(out, "0,1");
    line(out, "\"VIDOVAVOZ\"");
    line(out, "VECTORS");
    line(out, formatC("0,%d", columns));
    line(out, "\"\"");
    line(out, "TUPLES");
    line(out, formatC("0,%ld", long(scans) + 2));
    line(out, "\"\"");
    line(out, "DATA");
    line(out, "0,0");
    line(out, "\"\"");

    beginTuple(out);
    for (int32_t c = 1; c <= columns; ++c)
        stringCell(out, record.instance(GefKey::COLUMNINFO, c).text(2));
    beginTuple(out);
    for (int32_t c = 1; c <= columns; ++c)
        stringCell(out, record.instance(GefKey::COLUMNINFO, c).text(1));

    const std::vector<double> &matrix = record.data.matrix;
    for (int32_t s = 0; s < scans; ++s) {
        beginTuple(out);
        for (int32_t c = 1; c <= columns; ++c) {
            const double value = matrix[size_t(int64_t(c - 1) * scans + s)];
            const std::optional<double> voidValue = columnVoid(record, c);
            if (voidValue && isVoidRuleB(value, *voidValue)) {
                stringCell(out, " ");
            } else {
                line(out, formatC("0,%lf", value));
                line(out, "V");
            }
        }
    }
    line(out, "-1,0");
    line(out, "EOD");
    return out;
}

bool writeDif(GefRecord &record, const char *fileName)
{
    // A GEF file has at most 250 columns; more cannot be written.
    if (record.columnCount() > kMaxGefColumns) {
        record.errors.record(1003, GefKey::None, record.columnCount(), 0, kGefSevere);
        return false;
    }
    // A file that cannot be made (or no name) gives 0 and no error record:
    // callers of the DIF export look only at the result.
    std::string reason;
    return writeFileSafely(fileName, difText(record), reason);
}

} // namespace sonvel

using namespace sonvel;

SONVEL_API int32_t write_dif(const char *file_name)
{
    GefRecord *record = currentRecord();
    if (record == nullptr)
        return 0;
    try {
        return writeDif(*record, file_name) ? 1 : 0;
    } catch (const std::bad_alloc &) {
        return 0;
    }
}
