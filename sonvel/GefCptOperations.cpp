#include "GefCptOperations.h"

#include "GefColumns.h"
#include "GefFormat.h"
#include "GefFrictionShift.h"
#include "GefKeywordStore.h"
#include "GefLifecycle.h"
#include "sonvel_cpt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <new>
#include <numeric>
#include <span>
#include <utility>
#include <vector>

namespace sonvel
{

namespace
{

// Quantity numbers of the CPT report standard.
constexpr int32_t kLength = 1;
constexpr int32_t kConeResistance = 2;
constexpr int32_t kFriction = 3;
constexpr int32_t kFrictionRatio = 4;
constexpr int32_t kInclinationResultant = 8;
constexpr int32_t kInclinationX = 9;
constexpr int32_t kInclinationY = 10;
constexpr int32_t kCorrectedDepth = 11;
// MEASUREMENTVAR numbers.
constexpr int32_t kConeArea = 1;
constexpr int32_t kSleeveArea = 2;
constexpr int32_t kTipToSleeve = 5;
constexpr int32_t kPreExcavated = 13;

constexpr double kPi = 3.1415926;
constexpr double kDegrees = 0.017453292519943295;
constexpr double kDefaultSleeveLength = 0.134; // m
constexpr double kDefaultTipToSleeve = 0.1;    // m
constexpr double kVoid = -10000000.0;
// A friction-ratio window of more scans than this (only a sounding whose
// lengths hardly change has one) takes its sum from running sums.
constexpr size_t kWindowAddedUp = 256;

bool haveData(const GefRecord &record)
{
    const GefDataBlock &data = record.data;
    return data.scansKnown && data.matrixPresent &&
           int64_t(record.columnCount()) * data.scans <= data.cells();
}

// The scans of a column found by quantity number (so within 1..COLUMN).
std::span<double> values(GefRecord &record, int32_t column)
{
    return std::span<double>(record.data.matrix.data() + int64_t(column - 1) * record.data.scans,
                             size_t(record.data.scans));
}

void setVoid(GefRecord &record, int32_t column, double value)
{
    storeBinary(record, "COLUMNVOID", {&column, &value});
}

// The column's void value; a column without one is given the default.
double voidOrDefault(GefRecord &record, int32_t column)
{
    if (const auto v = columnVoid(record, column))
        return *v;
    setVoid(record, column, kVoid);
    return kVoid;
}

// The distance from the cone tip to the middle of the sleeve in metres, from
// MEASUREMENTVAR 5; stored as 100 mm when absent.
double tipToSleeve(GefRecord &record, const char *quantity)
{
    const GefInstance &mv = record.instance(GefKey::MEASUREMENTVAR, kTipToSleeve);
    if (mv.given)
        return mv.floatValue(1) * 0.001;
    const int32_t n = kTipToSleeve;
    const float millimetres = 100;
    storeBinary(record, "MEASUREMENTVAR", {&n, &millimetres, "mm", quantity});
    return kDefaultTipToSleeve;
}

// Appends the values as a new column whose void value is given beforehand,
// so that COLUMNMINMAX leaves the void values out.
int32_t appendWithVoid(GefRecord &record, const char *unit, const char *quantity, int32_t quantityNumber,
                       std::span<const double> newValues, std::optional<double> voidValue)
{
    if (record.columnCount() == std::numeric_limits<int32_t>::max())
        return 0; // no column past the largest count (appendColumn refuses it too)
    const int32_t column = record.columnCount() + 1;
    if (voidValue)
        setVoid(record, column, *voidValue);
    const int32_t appended = appendColumn(record, unit, quantity, quantityNumber, newValues);
    if (appended == 0 && voidValue)
        record.clearInstance(GefKey::COLUMNVOID, column);
    return appended;
}

// Makes the column positive: turned round when it falls between the scans at
// a quarter and a half of the way (and then, for the length column, an
// information record), and every remaining negative value made positive.
void makePositive(GefRecord &record, int32_t column, bool inform)
{
    const std::span<double> v = values(record, column);
    const size_t n = v.size();
    std::optional<double> voidValue = columnVoid(record, column);
    bool changed = false;
    if (v[n / 2] - v[n / 4] < 0) {
        for (double &x : v)
            x = -x;
        changed = true;
        if (inform)
            record.errors.recordText(2005,
                                     "Information; Data succesfully converted into what GCR 1,1,0 demands.",
                                     0, 0, kStandardWarning);
        if (voidValue) {
            voidValue = -*voidValue;
            setVoid(record, column, *voidValue);
        }
    }
    for (double &x : v) {
        if (x < 0 && !(voidValue && isVoidRuleA(x, *voidValue))) {
            x = -x;
            changed = true;
        }
    }
    // Once, after both steps: a minimum taken between them would still be
    // the negative value the second step removes.
    if (changed && record.given(GefKey::COLUMNMINMAX, column))
        calcColumnMinMax(record, column);
}

// For calc_rf: k + 1 for the first scan k (from 0) whose length is at most
// a bound while the next one's is above it; 0 when there is none. Asked twice
// for every scan, so the answer comes from a segment tree over the lengths
// rather than from a walk from the first scan, which made a long sounding
// take minutes.
class SleeveBoundaries
{
  public:
    explicit SleeveBoundaries(std::span<const double> length)
    {
        // A pair of scans k, k + 1 holds the bounds from |length k| up to,
        // not including, |length k + 1|; only a rising pair holds any.
        std::vector<std::pair<double, double>> pairs;
        for (size_t k = 0; k + 1 < length.size(); ++k)
            pairs.emplace_back(std::fabs(length[k]), std::fabs(length[k + 1]));
        for (const auto &[low, high] : pairs) {
            if (low < high) {
                coordinates_.push_back(low);
                coordinates_.push_back(high);
            }
        }
        std::sort(coordinates_.begin(), coordinates_.end());
        coordinates_.erase(std::unique(coordinates_.begin(), coordinates_.end()), coordinates_.end());
        slots_ = coordinates_.size();
        firstPair_.assign(2 * slots_, kNone);
        for (size_t k = 0; k < pairs.size(); ++k) {
            const auto &[low, high] = pairs[k];
            if (low < high)
                mark(slotOf(low), slotOf(high), k);
        }
    }

    size_t operator()(double bound) const
    {
        // Slot j holds the bounds from coordinate j up to coordinate j + 1.
        const size_t above =
            size_t(std::upper_bound(coordinates_.begin(), coordinates_.end(), bound) - coordinates_.begin());
        if (above == 0 || std::isnan(bound))
            return 0;
        size_t first = kNone;
        for (size_t p = above - 1 + slots_; p > 0; p /= 2)
            first = std::min(first, firstPair_[p]);
        return first == kNone ? 0 : first + 1;
    }

  private:
    static constexpr size_t kNone = std::numeric_limits<size_t>::max();

    size_t slotOf(double coordinate) const
    {
        return size_t(std::lower_bound(coordinates_.begin(), coordinates_.end(), coordinate) -
                      coordinates_.begin());
    }

    // Pair k holds slots from .. to - 1.
    void mark(size_t from, size_t to, size_t k)
    {
        for (from += slots_, to += slots_; from < to; from /= 2, to /= 2) {
            if (from & 1) {
                firstPair_[from] = std::min(firstPair_[from], k);
                ++from;
            }
            if (to & 1) {
                --to;
                firstPair_[to] = std::min(firstPair_[to], k);
            }
        }
    }

    std::vector<double> coordinates_;
    size_t slots_ = 0;
    std::vector<size_t> firstPair_;
};

} // namespace

int32_t convertCptReport(GefRecord &record, const ReportVersion &from, const ReportVersion &to)
{
    const bool known = from.release == 1 && from.version == 0 && from.update == 0 && to.release == 1 &&
                       to.version == 1 && to.update == 0;
    if (!known) {
        record.errors.recordText(58,
                                 formatC("Unsupported source for conversion: %d, %d, %d or unsupported "
                                         "destination: %d, %d, %d",
                                         from.release, from.version, from.update, to.release, to.version,
                                         to.update),
                                 0, 0, kStandardError);
        return 0;
    }
    const int32_t length = record.columnOfQuantity(kLength);
    if (length == 0 || !haveData(record) || record.data.scans < 2)
        return 0;
    makePositive(record, length, true);
    if (const int32_t depth = record.columnOfQuantity(kCorrectedDepth))
        makePositive(record, depth, false);
    if (!record.given(GefKey::MEASUREMENTTEXT, 9))
        storeText(record, "MEASUREMENTTEXT", {"9", "Maaiveld", "Startniveau"});
    if (!record.given(GefKey::ZID)) {
        const int32_t system = 31000;
        const double height = 0.0, accuracy = 0.01;
        storeBinary(record, "ZID", {&system, &height, &accuracy});
    }
    record.pendingVersionUpdate = true;
    return 1;
}

int32_t calcRf(GefRecord &record, int32_t correct)
{
    const int32_t lengthColumn = record.columnOfQuantity(kLength);
    const int32_t coneColumn = record.columnOfQuantity(kConeResistance);
    const int32_t frictionColumn = record.columnOfQuantity(kFriction);
    if (frictionColumn == 0 || record.columnOfQuantity(kFrictionRatio) != 0)
        return 0;
    if (lengthColumn == 0 || coneColumn == 0 || !haveData(record))
        return 0;

    double sleeve = kDefaultSleeveLength;
    const GefInstance &coneArea = record.instance(GefKey::MEASUREMENTVAR, kConeArea);
    const GefInstance &sleeveArea = record.instance(GefKey::MEASUREMENTVAR, kSleeveArea);
    if (coneArea.has(1) && sleeveArea.has(1))
        sleeve =
            double(sleeveArea.floatValue(1)) / (2 * std::sqrt(double(coneArea.floatValue(1)) * kPi)) * 0.001;
    const double offset =
        correct == 0 ? 0.0 : tipToSleeve(record, "afstand van de tip tot midden wrijvingsmantel");

    voidOrDefault(record, lengthColumn);
    voidOrDefault(record, frictionColumn);
    const double coneVoid = voidOrDefault(record, coneColumn);

    const std::span<const double> length = values(record, lengthColumn);
    const std::span<const double> cone = values(record, coneColumn);
    const std::span<const double> friction = values(record, frictionColumn);
    std::vector<double> ratio(length.size(), 0.0);
    const double half = sleeve / 2;
    const SleeveBoundaries boundaryIndex(length);
    // The cone values that count, and running sums of them for windows too
    // long to add up one by one.
    std::vector<double> counted(cone.size(), 0.0), sums(cone.size() + 1, 0.0);
    std::vector<int64_t> counts(cone.size() + 1, 0);
    for (size_t k = 0; k < cone.size(); ++k) {
        const bool valid = !isVoidRuleA(cone[k], coneVoid) && cone[k] > 0;
        counted[k] = valid ? cone[k] : 0.0;
        sums[k + 1] = sums[k] + counted[k];
        counts[k + 1] = counts[k] + (valid ? 1 : 0);
    }
    for (size_t i = 0; i < length.size(); ++i) {
        const double centre = std::fabs(length[i]) - offset;
        const size_t opening = boundaryIndex(centre - half);
        const size_t closing = boundaryIndex(centre + half);
        if (opening == 0 || closing == 0 || closing < opening)
            continue;
        double sum = 0;
        const int64_t count = counts[closing + 1] - counts[opening];
        if (closing - opening < kWindowAddedUp) {
            for (size_t k = opening; k <= closing; ++k)
                sum += counted[k];
        } else {
            sum = sums[closing + 1] - sums[opening];
        }
        if (count > 0 && friction[i] > 0)
            ratio[i] = friction[i] * 100 / (sum / double(count));
    }
    return appendWithVoid(record, "%", "Wrijvingsgetal", kFrictionRatio, ratio, 0.0) != 0 ? 1 : 0;
}

int32_t shiftFrictionColumn(GefRecord &record, int32_t quantityNumber)
{
    const int32_t column = record.columnOfQuantity(quantityNumber);
    const int32_t lengthColumn = record.columnOfQuantity(kLength);
    if (column == 0 || lengthColumn == 0 || !haveData(record))
        return 0;
    const double offset = tipToSleeve(record, "Verstekwaarde afstand van de tip tot midden wrijvingsmantel");
    const std::span<double> shifted = values(record, column);
    std::vector<double> original;
    try {
        original.assign(shifted.begin(), shifted.end());
    } catch (const std::bad_alloc &) {
        record.errors.record(22, GefKey::None, int64_t(shifted.size()) / 128, 0, kGefSevere);
        return 0;
    }
    // The sources first: memory that runs out there leaves the column as it was.
    const std::vector<int64_t> sources = frictionShiftSources(values(record, lengthColumn), offset);
    std::fill(shifted.begin(), shifted.end(), kVoid);
    if (!columnVoid(record, column))
        setVoid(record, column, kVoid);

    for (size_t i = 0; i < sources.size(); ++i) {
        if (sources[i] != kNoSource)
            shifted[i] = original[size_t(sources[i])];
    }
    if (record.given(GefKey::COLUMNMINMAX, column))
        calcColumnMinMax(record, column);
    return 1;
}

int32_t addCorrectedDepth(GefRecord &record)
{
    if (record.columnOfQuantity(kCorrectedDepth) != 0)
        return 1;
    const int32_t lengthColumn = record.columnOfQuantity(kLength);
    if (lengthColumn == 0)
        return 0;
    const int32_t xColumn = record.columnOfQuantity(kInclinationX);
    const int32_t yColumn = record.columnOfQuantity(kInclinationY);
    const bool twoAxes = xColumn != 0 && yColumn != 0;
    const int32_t resultantColumn = twoAxes ? 0 : record.columnOfQuantity(kInclinationResultant);
    if ((!twoAxes && resultantColumn == 0) || !haveData(record))
        return 0;

    // An inclination equal to its column's void value counts as 0 degrees.
    auto angle = [&record](int32_t column, size_t k) {
        const double v = values(record, column)[k];
        const auto voidValue = columnVoid(record, column);
        return (voidValue && isVoidRuleB(v, *voidValue)) ? 0.0 : v * kDegrees;
    };
    const std::span<const double> length = values(record, lengthColumn);
    const std::optional<double> lengthVoid = columnVoid(record, lengthColumn);
    auto isVoid = [&](double v) { return lengthVoid && isVoidRuleB(v, *lengthVoid); };

    std::vector<double> depth(length.size());
    if (!depth.empty())
        depth[0] = length[0];
    double lastOffset = 0;
    for (size_t k = 1; k < length.size(); ++k) {
        if (isVoid(length[k])) {
            depth[k] = *lengthVoid;
            continue;
        }
        if (isVoid(length[k - 1])) {
            depth[k] = length[k] + lastOffset;
            continue;
        }
        const double step = length[k] - length[k - 1];
        if (twoAxes) {
            const double tx = std::tan(angle(xColumn, k)), ty = std::tan(angle(yColumn, k));
            depth[k] = depth[k - 1] + step / std::sqrt(tx * tx + ty * ty + 1);
        } else {
            depth[k] = depth[k - 1] + std::cos(angle(resultantColumn, k)) * step;
        }
        lastOffset = depth[k] - length[k];
    }
    return appendWithVoid(record, "m", "Diepte", kCorrectedDepth, depth, lengthVoid) != 0 ? 1 : 0;
}

int32_t preExcavate(GefRecord &record, bool keepSign)
{
    const GefInstance &excavated = record.instance(GefKey::MEASUREMENTVAR, kPreExcavated);
    const int32_t lengthColumn = record.columnOfQuantity(kLength);
    const GefInstance &lastScan = record.instance(GefKey::LASTSCAN);
    if (!excavated.given || lengthColumn == 0 || (lastScan.given && lastScan.intValue(1) == 1))
        return 0;
    if (!haveData(record) || record.data.scans < 2)
        return 0;
    double x = excavated.floatValue(1);
    if (!keepSign)
        x = std::fabs(x);
    const std::span<double> length = values(record, lengthColumn);
    const bool rising = length[1] - length[0] >= 0;
    const std::optional<double> voidValue = columnVoid(record, lengthColumn);
    for (double &v : length) {
        // A void value marks a missing reading; shifting it would make it data.
        if (voidValue && isVoidRuleA(v, *voidValue))
            continue;
        v = rising ? v + x : v - x;
    }
    calcColumnMinMax(record, lengthColumn);
    return 1;
}

int32_t orderColumnsByQuantity(GefRecord &record)
{
    if (!haveData(record))
        return 0;
    // COLUMN may be any number when the data block holds no scan; only the
    // columns that can have COLUMNINFO (at most 250) are looked at one by one.
    const int32_t columns = record.columnCount();
    const int32_t withEntries = std::max(std::min(columns, record.lastNumber(GefKey::COLUMNINFO)), 0);
    std::vector<int32_t> quantity(size_t(withEntries), -1);
    for (int32_t c = 1; c <= withEntries; ++c) {
        const GefInstance &info = record.instance(GefKey::COLUMNINFO, c);
        if (info.given)
            quantity[size_t(c - 1)] = info.intValue(3);
        if (quantity[size_t(c - 1)] == 0)
            return 0;
    }
    std::vector<int32_t> order(quantity.size());
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(),
                     [&](int32_t a, int32_t b) { return quantity[size_t(a - 1)] < quantity[size_t(b - 1)]; });

    // The columns past those have no COLUMNINFO, so they sort as -1 and keep
    // their order: they move as one block, placed behind the columns whose
    // quantity number is -1 or less.
    const int64_t rest = int64_t(columns) - withEntries;
    const size_t blockAt =
        size_t(std::partition_point(order.begin(), order.end(),
                                    [&](int32_t c) { return quantity[size_t(c - 1)] <= -1; }) -
               order.begin());
    std::vector<int64_t> positionOf(order.size() + 1, 0); // new place of columns 1..withEntries
    for (size_t n = 0; n < order.size(); ++n)
        positionOf[size_t(order[n])] = int64_t(n) + 1 + (n >= blockAt ? rest : 0);
    auto newPosition = [&](int64_t c) {
        return c <= withEntries ? positionOf[size_t(c)] : int64_t(blockAt) + (c - withEntries);
    };
    // The old column now at place n, 0 for a place in the block.
    auto oldColumnAt = [&](int64_t n) -> int32_t {
        if (n <= int64_t(blockAt))
            return order[size_t(n - 1)];
        if (n <= int64_t(blockAt) + rest)
            return 0;
        return order[size_t(n - 1 - rest)];
    };

    const int64_t scans = record.data.scans;
    if (scans > 0) {
        // Here the matrix bounds COLUMN.
        std::vector<double> matrix;
        try {
            matrix.resize(size_t(int64_t(columns) * scans));
        } catch (const std::bad_alloc &) {
            record.errors.record(22, GefKey::None, int64_t(columns) * scans / 128, 0, kGefSevere);
            return 0;
        }
        for (int64_t c = 1; c <= columns; ++c) {
            const double *from = record.data.matrix.data() + (c - 1) * scans;
            std::copy(from, from + scans, matrix.begin() + (newPosition(c) - 1) * scans);
        }
        std::copy(matrix.begin(), matrix.end(), record.data.matrix.begin());
    }

    for (GefKey key : {GefKey::COLUMNINFO, GefKey::COLUMNVOID, GefKey::COLUMNMINMAX, GefKey::COLUMNOFFSET,
                       GefKey::COLUMNAMPLIFIER, GefKey::COLUMNPOWERSUPPLY}) {
        std::vector<GefInstance> saved;
        for (int32_t c = 1; c <= withEntries; ++c)
            saved.push_back(record.instance(key, c));
        for (int32_t n = 1; n <= withEntries; ++n) {
            const int32_t old = oldColumnAt(n);
            if (old != 0 && saved[size_t(old - 1)].given)
                *record.writableInstance(key, n) = saved[size_t(old - 1)];
            else
                record.clearInstance(key, n);
        }
    }
    auto renumber = [&](GefInstance *in, int field) {
        const int32_t c = in->intValue(field);
        if (c >= 1 && c <= columns)
            in->fields[size_t(field - 1)].number = double(newPosition(c));
    };
    for (int32_t n = 1; n <= withEntries; ++n) {
        if (record.given(GefKey::COLUMNPOWERSUPPLY, n))
            renumber(record.writableInstance(GefKey::COLUMNPOWERSUPPLY, n), 3);
    }
    if (record.given(GefKey::TIMECOLUMN))
        renumber(record.writableInstance(GefKey::TIMECOLUMN), 1);
    return 1;
}

int32_t addTimeColumn(GefRecord &record, int32_t quantityNumber)
{
    const int32_t slots = record.lastNumber(GefKey::SCANTIME);
    bool anyEntry = false;
    for (int32_t n = 1; n <= slots; ++n)
        anyEntry = anyEntry || record.given(GefKey::SCANTIME, n);
    if (!anyEntry || !record.given(GefKey::STARTDATE) || !record.given(GefKey::STARTTIME) ||
        record.given(GefKey::TIMECOLUMN) || !haveData(record))
        return 0;

    const int64_t scans = record.data.scans;
    std::vector<GefInstance> entries;
    for (int32_t n = 1; n <= slots; ++n) {
        const GefInstance &in = record.instance(GefKey::SCANTIME, n);
        if (in.given && in.intValue(2) < scans)
            entries.push_back(in);
        record.clearInstance(GefKey::SCANTIME, n);
    }
    std::stable_sort(entries.begin(), entries.end(), [](const GefInstance &a, const GefInstance &b) {
        return a.intValue(2) < b.intValue(2);
    });
    for (size_t i = 0; i < entries.size(); ++i)
        *record.writableInstance(GefKey::SCANTIME, int32_t(i + 1)) = entries[i];
    if (entries.empty())
        return 0;

    std::vector<double> time(size_t(scans), 0.0);
    double total = 0;
    size_t inForce = 0;
    // A first entry may begin at any scan down to -2147483648; the time runs
    // from scan 1.
    for (int64_t s = std::max<int64_t>(entries[0].intValue(2), 1); s <= scans; ++s) {
        while (inForce + 1 < entries.size() && entries[inForce + 1].intValue(2) <= s)
            ++inForce;
        time[size_t(s - 1)] = total;
        total += entries[inForce].floatValue(1);
    }
    const int32_t column = appendColumn(record, "s", "Tijd", quantityNumber, time);
    if (column == 0)
        return 0;
    const int32_t code = 1;
    storeBinary(record, "TIMECOLUMN", {&column, &code, "s"});
    return 1;
}

} // namespace sonvel

using namespace sonvel;

namespace
{

// Runs an operation on the record; memory that runs out on the way is
// recorded instead of thrown at the caller.
template <typename F> int32_t onRecord(F operation)
{
    GefRecord *record = currentRecord();
    if (record == nullptr)
        return 0;
    try {
        return operation(*record);
    } catch (const std::bad_alloc &) {
        record->errors.record(22, GefKey::None, 0, 0, kGefSevere);
        return 0;
    }
}

} // namespace

SONVEL_API int32_t qn2column(int32_t quantity_number)
{
    return onRecord([&](GefRecord &r) { return r.columnOfQuantity(quantity_number); });
}

SONVEL_API int32_t calc_rf(int32_t correct)
{
    return onRecord([&](GefRecord &r) { return calcRf(r, correct); });
}

SONVEL_API int32_t gca_shift_friction(void)
{
    return onRecord([](GefRecord &r) { return shiftFrictionColumn(r, kFriction); });
}

SONVEL_API int32_t gca_shift_rf(void)
{
    return onRecord([](GefRecord &r) { return shiftFrictionColumn(r, kFrictionRatio); });
}

SONVEL_API int32_t gca_add_diepte(void)
{
    return onRecord([](GefRecord &r) { return addCorrectedDepth(r); });
}

SONVEL_API int32_t gca_pre_excavate(void)
{
    return onRecord([](GefRecord &r) { return preExcavate(r, false); });
}

SONVEL_API int32_t gca_pre_excavate_corr(void)
{
    return onRecord([](GefRecord &r) { return preExcavate(r, true); });
}

SONVEL_API int32_t gcr_shift_columns(void)
{
    return onRecord([](GefRecord &r) { return orderColumnsByQuantity(r); });
}

SONVEL_API int32_t maak_tijdkolom(int32_t quantity_number)
{
    return onRecord([&](GefRecord &r) { return addTimeColumn(r, quantity_number); });
}
