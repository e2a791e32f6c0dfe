/*
 * Applies the header's DATACONVERSION entries to the data matrix in place. convertData checks that
 * the matrix holds COLUMN by scans cells before Conversion::run takes over. Run works in order.
 * recognise removes entries with an unknown method. setRanges drops the entries outside
 * FIRSTSCAN..LASTSCAN and gives each remaining one the scans up to the next entry of its group.
 * apply converts the target column. moveNames copies the new names into COLUMNINFO and removes the
 * entry. Last, COLUMNMINMAX is recomputed once for each changed column. volt2phys records error 22
 * when memory runs out.
 */
#include "GefConversion.h"

#include "GefDataBlock.h"
#include "GefNumbers.h"
#include "GefText.h"
#include "sonvel_conversion.h"

#include <algorithm>
#include <map>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sonvel
{

namespace
{

// The codes double as group keys in setRanges. kUser entries are recognised, yet are never applied
// or removed.
enum Method { kUser = 0, kAdd = 1, kSubstract = 2, kMultiply = 3, kRatio = 4, kPolynomial = 5, kOffset = 6 };
constexpr int kUnknownMethod = -1;

int methodCode(const char *method)
{
    // upperCopy makes the match case-insensitive, so "add" and "Add" both give kAdd.
    const std::string m = upperCopy(method);
    // Spelled so in every file that uses it.
    static const std::pair<const char *, int> kMethods[] = {
        {"ADD", kAdd},     {"SUBSTRACT", kSubstract},   {"MULTIPLY", kMultiply},
        {"RATIO", kRatio}, {"POLYNOMIAL", kPolynomial}, {"OFFSET", kOffset}};
    for (const auto &[name, code] : kMethods) {
        if (m == name)
            return code;
    }
    // Any method beginning with USER counts, for instance "USER2" or "user".
    if (m.compare(0, 4, "USER") == 0)
        return kUser;
    return kUnknownMethod;
}

// The parts of info_method: separated by ";" or line ends, runs of them
// counting as one, each part trimmed.
std::vector<std::string> parts(const char *info)
{
    std::vector<std::string> out;
    const std::string text = info != nullptr ? info : "";
    size_t p = 0;
    while (p < text.size()) {
        const size_t end = std::min(text.find_first_of(";\n", p), text.size());
        // An empty stretch is skipped, so ";;" separates like ";". A stretch of blanks only still
        // yields an empty part. Example: "3; 1.5 ;;2" gives "3", "1.5", "2".
        if (end > p) {
            std::string part = text.substr(p, end - p);
            const size_t first = part.find_first_not_of(" \t\r\v\f");
            const size_t last = part.find_last_not_of(" \t\r\v\f");
            out.push_back(first == std::string::npos ? std::string() : part.substr(first, last - first + 1));
        }
        p = end + 1;
    }
    return out;
}

// A part read as "%d": an optional sign and at least one digit.
std::optional<int32_t> integerPart(const std::vector<std::string> &ps, size_t i)
{
    if (i >= ps.size())
        return std::nullopt;
    const std::string &s = ps[i];
    size_t p = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
    // Checked before parseInt, so that text such as "x" or "-" is rejected instead of being read
    // as some number.
    if (p >= s.size() || s[p] < '0' || s[p] > '9')
        return std::nullopt;
    return parseInt(s.c_str());
}

std::optional<double> numberPart(const std::vector<std::string> &ps, size_t i)
{
    if (i >= ps.size())
        return std::nullopt;
    const std::string &s = ps[i];
    double v = 0;
    // scanNumber returning the start means nothing was read. Text left after the number is not
    // checked.
    if (scanNumber(s.data(), s.data() + s.size(), v) == s.data())
        return std::nullopt;
    return v;
}

struct Entry {
    // number is the DATACONVERSION instance, scan is its field 2, and endScan is the first scan
    // the entry no longer converts.
    int32_t number = 0;
    int method = kUnknownMethod;
    int64_t scan = 0;
    int64_t endScan = 0;
};

class Conversion
{
  public:
    explicit Conversion(GefRecord &record) : record_(record), scans_(record.data.scans) {}

    int32_t run()
    {
        int32_t result = 1;
        std::vector<Entry> entries = recognise(result);
        setRanges(entries);
        std::vector<int32_t> changed;
        for (const Entry &e : entries) {
            // Entries that setRanges cleared fail the given test here, and USER entries are passed
            // over.
            if (!record_.given(GefKey::DATACONVERSION, e.number) || e.method == kUser)
                continue;
            // Field 1 is the quantity number of the column to convert. Without such a column the
            // result is 0, which apply refuses.
            const int32_t column = record_.columnOfQuantity(entry(e).intValue(1));
            if (!apply(e, column)) {
                // A failed entry stays in the header, and the remaining entries still run.
                result = 0;
                continue;
            }
            moveNames(e, column);
            changed.push_back(column);
        }
        // Sorted and deduplicated, so a column converted by several entries gets its minimum and
        // maximum once.
        std::sort(changed.begin(), changed.end());
        changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
        for (int32_t c : changed) {
            if (record_.given(GefKey::COLUMNMINMAX, c))
                recomputeColumnMinMax(record_, c);
        }
        return result;
    }

  private:
    const GefInstance &entry(const Entry &e) const
    {
        return record_.instance(GefKey::DATACONVERSION, e.number);
    }

    std::vector<Entry> recognise(int32_t &result)
    {
        std::vector<Entry> entries;
        const int32_t last = record_.lastNumber(GefKey::DATACONVERSION);
        for (int32_t n = 1; n <= last; ++n) {
            const GefInstance &in = record_.instance(GefKey::DATACONVERSION, n);
            if (!in.given)
                continue;
            const int method = methodCode(in.text(3));
            if (method == kUnknownMethod) {
                record_.errors.recordText(42, "Illegal method of dataconversion", 0, 0, kGefWarning);
                record_.clearInstance(GefKey::DATACONVERSION, n);
                result = 0;
                continue;
            }
            // scans_ + 1 means up to the last scan; setRanges narrows this for all but the last
            // entry of a group.
            entries.push_back(Entry{n, method, in.intValue(2), scans_ + 1});
        }
        return entries;
    }

    // Each entry converts up to the scan of the next entry of the same method
    // and column. The entries of a group are taken in scan order, so that
    // entries listed out of order still convert each scan once.
    void setRanges(std::vector<Entry> &entries)
    {
        const GefInstance &firstScan = record_.instance(GefKey::FIRSTSCAN);
        const GefInstance &lastScan = record_.instance(GefKey::LASTSCAN);
        const int64_t first = firstScan.given ? firstScan.intValue(1) : 1;
        const int64_t last = lastScan.given ? lastScan.intValue(1) : scans_;
        // A group is a (method, target quantity number) pair, so ADD and MULTIPLY on one column
        // keep separate ranges.
        std::map<std::pair<int, int32_t>, std::vector<Entry *>> groups;
        for (Entry &e : entries) {
            if (e.method != kUser)
                groups[{e.method, entry(e).intValue(1)}].push_back(&e);
        }
        for (auto &[key, group] : groups) {
            std::vector<Entry *> kept;
            for (Entry *e : group) {
                // A cleared entry stays in entries with its endScan unchanged; run skips it
                // because it is no longer given.
                if (e->scan < first || e->scan > last)
                    record_.clearInstance(GefKey::DATACONVERSION, e->number);
                else
                    kept.push_back(e);
            }
            std::stable_sort(kept.begin(), kept.end(),
                             [](const Entry *a, const Entry *b) { return a->scan < b->scan; });
            for (size_t i = 0; i < kept.size(); ++i)
                kept[i]->endScan = i + 1 < kept.size() ? kept[i + 1]->scan : scans_ + 1;
        }
    }

    // Needs column in 1..COLUMN; convertData has checked that the matrix holds every such column.
    double *values(int32_t column) { return record_.data.matrix.data() + int64_t(column - 1) * scans_; }

    bool hasVoid(int32_t column) const { return record_.given(GefKey::COLUMNVOID, column); }
    double voidOf(int32_t column) const { return record_.instance(GefKey::COLUMNVOID, column).number(1); }
    bool isVoid(int32_t column, double v) const
    {
        return hasVoid(column) && !differsFromVoid(v, voidOf(column));
    }

    bool apply(const Entry &e, int32_t c1)
    {
        if (c1 == 0)
            return false;
        const std::vector<std::string> info = parts(entry(e).text(4));
        // A start scan of 0 or below is clamped to scan 1, and an end past the data is clamped to
        // the last scan.
        const int64_t from = std::max<int64_t>(e.scan, 1);
        const int64_t to = std::min<int64_t>(e.endScan - 1, scans_);
        double *v1 = values(c1);
        switch (e.method) {
        case kAdd:
        case kSubstract:
        case kMultiply:
        case kRatio: {
            // The first part is the quantity number of the second operand column; the scans are
            // paired one to one.
            const std::optional<int32_t> q2 = integerPart(info, 0);
            const int32_t c2 = q2 ? record_.columnOfQuantity(*q2) : 0;
            if (c2 == 0)
                return false;
            const double *v2 = values(c2);
            for (int64_t s = from; s <= to; ++s)
                v1[s - 1] = combine(e.method, c1, c2, v1[s - 1], v2[s - 1]);
            return true;
        }
        case kPolynomial: {
            const std::optional<int32_t> count = integerPart(info, 0);
            // count coefficients follow the count, so "3;a;b;c" needs four parts; fewer fails
            // before anything changes.
            if (!count || *count < 1 || size_t(*count) >= info.size())
                return false;
            std::vector<double> k;
            for (int32_t i = 1; i <= *count; ++i) {
                const std::optional<double> coefficient = numberPart(info, size_t(i));
                if (!coefficient)
                    return false;
                k.push_back(*coefficient);
            }
            for (int64_t s = from; s <= to; ++s) {
                double &x = v1[s - 1];
                if (isVoid(c1, x))
                    continue;
                // Horner's scheme with k[0] as the constant term. Example: "3;1;2;0.5" at x = 2: y
                // = 0.5, then 0.5*2+2 = 3, then 3*2+1 = 7.
                double y = k.back();
                for (size_t i = k.size() - 1; i-- > 0;)
                    y = y * x + k[i];
                x = y;
            }
            return true;
        }
        case kOffset: {
            const std::optional<int32_t> t = integerPart(info, 0);
            // Part 1 is a reference scan, and it must exist and hold a non-void value.
            if (!t || *t < 1 || *t > scans_ || isVoid(c1, v1[*t - 1]))
                return false;
            // Part 2 is the value the reference scan should get; it defaults to 0. Example: a
            // reference value of 1.2 gives d = -1.2. d is fixed before the loop, so changing the
            // reference cell inside it does no harm.
            const double d = numberPart(info, 1).value_or(0.0) - v1[*t - 1];
            for (int64_t s = from; s <= to; ++s) {
                if (!isVoid(c1, v1[s - 1]))
                    v1[s - 1] += d;
            }
            return true;
        }
        default:
            return false;
        }
    }

    double combine(int method, int32_t c1, int32_t c2, double u, double w)
    {
        bool valid = true;
        if (isVoid(c1, u)) {
            valid = false;
        } else if (isVoid(c2, w)) {
            valid = false;
            // When the first column has no void value of its own, it gets the second column's, so
            // that the result written for a void operand is recognised as void later.
            if (!hasVoid(c1)) {
                // The first column takes over the void value it now holds.
                const double v = voidOf(c2);
                GefInstance *in = record_.writableInstance(GefKey::COLUMNVOID, c1);
                if (in != nullptr) {
                    in->given = true;
                    in->presence = 1;
                    in->fields[0].number = v;
                }
            }
        }
        if (!valid)
            return voidOf(c1);
        switch (method) {
        case kAdd:
            return u + w;
        case kSubstract:
            return u - w;
        case kMultiply:
            return u * w;
        default:
            // Division by a value isZero accepts yields the void value instead of an infinity.
            return isZero(w) ? voidOf(c1) : u / w;
        }
    }

    void moveNames(const Entry &e, int32_t column)
    {
        // Held by value, apart from the store that writableInstance and clearInstance change
        // below.
        const GefInstance conversion = entry(e);
        GefInstance *info = record_.writableInstance(GefKey::COLUMNINFO, column);
        if (info != nullptr) {
            // Fields 5, 6 and 7, when present, replace the first three COLUMNINFO fields and set
            // presence bits 1, 2 and 4.
            if (conversion.has(5)) {
                info->fields[0].text = std::string(conversion.text(5));
                info->presence |= 1u;
            }
            if (conversion.has(6)) {
                info->fields[1].text = std::string(conversion.text(6));
                info->presence |= 2u;
            }
            if (conversion.has(7)) {
                info->fields[2].number = conversion.number(7);
                info->presence |= 4u;
            }
        }
        // With the entry removed, a second volt2phys does not convert the same column again.
        record_.clearInstance(GefKey::DATACONVERSION, e.number);
    }

    GefRecord &record_;
    int64_t scans_;
};

} // namespace

int32_t convertData(GefRecord &record)
{
    const GefDataBlock &data = record.data;
    // Refuses a matrix smaller than COLUMN times scans, which the raw pointer arithmetic in
    // values() relies on.
    if (!data.scansKnown || !data.matrixPresent || int64_t(record.columnCount()) * data.scans > data.cells())
        return 0;
    return Conversion(record).run();
}

} // namespace sonvel

using namespace sonvel;

SONVEL_API int32_t volt2phys(int32_t /*ignored*/)
{
    GefRecord *record = currentRecord();
    if (record == nullptr)
        return 0;
    try {
        return convertData(*record);
    } catch (const std::bad_alloc &) {
        record->errors.record(22, GefKey::None, 0, 0, kGefSevere);
        return 0;
    }
}
