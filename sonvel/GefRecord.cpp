/*
 * Keeps each keyword's instances in a slot vector per keyword code, with index 0 standing for a
 * key that has no spec. The vector stays empty until the first write, which sizes it to the
 * keyword's last number plus one. A read of an instance that was never stored gets shared static
 * reset defaults, so reads never allocate. The process-wide record lives in a static holder that
 * createRecord fills and destroyRecord empties.
 */
#include "GefRecord.h"

#include <algorithm>
#include <new>

namespace sonvel
{

namespace
{

// What a keyword holds after the reset before anything is stored: mostly
// zeros and null texts, with three values that readers of the record rely on.
const GefInstance &resetDefaults(size_t index)
{
    // Built once, on the first call, and shared by every read of an unstored instance.
    static const auto defaults = [] {
        std::array<GefInstance, kLastKeywordCode + 1> d{};
        d[size_t(code(GefKey::COLUMNINFO))].fields[2].number = -1;     // nummer
        d[size_t(code(GefKey::COLUMNAMPLIFIER))].fields[2].number = 1; // beginscan
        d[size_t(code(GefKey::TIMECOLUMN))].fields[1].number = -1;     // code
        return d;
    }();
    // An index beyond the table falls back to the all-zero defaults of index 0.
    return defaults[index < defaults.size() ? index : 0];
}

int32_t firstNumber(const GefKeywordSpec &spec)
{
    switch (spec.shape) {
    case GefShape::Numbered:
    case GefShape::List:
        return 1;
    case GefShape::Single:
    case GefShape::Structure:
        return 0;
    }
    return 0;
}

int32_t lastNumberOf(const GefKeywordSpec &spec)
{
    switch (spec.shape) {
    case GefShape::Numbered:
    case GefShape::List:
        return spec.maxNumber;
    case GefShape::Structure:
        return kLastKeywordCode;
    case GefShape::Single:
        return 0;
    }
    return 0;
}

std::unique_ptr<GefRecord> &recordHolder()
{
    static std::unique_ptr<GefRecord> record;
    return record;
}

} // namespace

size_t GefRecord::storageIndex(GefKey key)
{
    // SCANFREQUENCY lines are kept as scan times in the scan-time list.
    if (key == GefKey::SCANFREQUENCY)
        key = GefKey::SCANTIME;
    // Returns 0 for a key without a spec, and every member treats index 0 as "no storage".
    return keywordSpec(key) != nullptr ? size_t(code(key)) : 0;
}

int32_t GefRecord::lastNumber(GefKey key) const
{
    const size_t index = storageIndex(key);
    // For SCANFREQUENCY this is the last number of SCANTIME's spec, since both share one storage.
    return index != 0 ? lastNumberOf(*keywordSpec(GefKey(index))) : -1;
}

const GefInstance &GefRecord::instance(GefKey key, int32_t n) const
{
    const size_t index = storageIndex(key);
    if (index == 0)
        return resetDefaults(0);
    const GefKeywordSpec &spec = *keywordSpec(GefKey(index));
    if (spec.shape == GefShape::Single)
        n = 0;
    // An n outside the keyword's range reads as its defaults rather than failing.
    if (n < firstNumber(spec) || n > lastNumberOf(spec))
        return resetDefaults(index);
    const auto &slots = instances_[index];
    // The vector is empty before the first write, and a slot is null until its instance is
    // written.
    if (size_t(n) >= slots.size() || !slots[size_t(n)])
        return resetDefaults(index);
    return *slots[size_t(n)];
}

GefInstance *GefRecord::writableInstance(GefKey key, int32_t n)
{
    const size_t index = storageIndex(key);
    if (index == 0)
        return nullptr;
    const GefKeywordSpec &spec = *keywordSpec(GefKey(index));
    if (spec.shape == GefShape::Single)
        n = 0;
    if (n < firstNumber(spec) || n > lastNumberOf(spec))
        return nullptr;
    auto &slots = instances_[index];
    // Sized so that n indexes the slot directly; a numbered keyword with maxNumber 10 gets 11
    // slots, and slot 0 stays unused.
    if (slots.empty())
        slots.resize(size_t(lastNumberOf(spec)) + 1);
    auto &slot = slots[size_t(n)];
    // A new instance starts as a copy of the defaults, so a fresh COLUMNINFO entry already holds
    // -1 in field 3.
    if (!slot)
        slot = std::make_unique<GefInstance>(resetDefaults(index));
    return slot.get();
}

void GefRecord::clearInstance(GefKey key, int32_t n)
{
    const size_t index = storageIndex(key);
    if (index == 0)
        return;
    if (keywordSpec(GefKey(index))->shape == GefShape::Single)
        n = 0;
    auto &slots = instances_[index];
    // Only the allocated slots bound n here, not the spec, so a negative or unallocated n does
    // nothing.
    if (n >= 0 && size_t(n) < slots.size())
        slots[size_t(n)].reset();
}

void GefRecord::swapInstances(GefKey key, int32_t a, int32_t b)
{
    GefInstance *first = writableInstance(key, a);
    GefInstance *second = writableInstance(key, b);
    // When either number lies outside the storage, nothing is swapped.
    if (first != nullptr && second != nullptr)
        std::swap(*first, *second);
}

int32_t GefRecord::firstFreeSlot(GefKey key) const
{
    // Straight through the storage: every COMMENT line of a header looks for
    // its slot here, and a file may hold millions of them once the slots are
    // all taken.
    const int32_t last = lastNumber(key);
    // A single keyword (0) or an unknown key (-1) has no list slots.
    if (last <= 0)
        return 0;
    const auto &slots = instances_[storageIndex(key)];
    for (int32_t n = 1; n <= last; ++n) {
        // A slot counts as free when it was never created, or was created by writableInstance
        // without being given.
        if (size_t(n) >= slots.size() || !slots[size_t(n)] || !slots[size_t(n)]->given)
            return n;
    }
    return 0;
}

bool GefRecord::setValueMode(const char *name)
{
    // Only the name is upper-cased, so the constants it is compared with must be written in upper
    // case.
    auto equalsIgnoringCase = [](const char *a, const char *b) {
        for (; *a != '\0' && *b != '\0'; ++a, ++b) {
            const char ua = (*a >= 'a' && *a <= 'z') ? char(*a - 'a' + 'A') : *a;
            if (ua != *b)
                return false;
        }
        // Both strings must end together, so "STRINGS" is not "STRING".
        return *a == *b;
    };
    if (name == nullptr)
        return false;
    if (equalsIgnoringCase(name, "STRING")) {
        valueMode_ = GefValueMode::Text;
        return true;
    }
    if (equalsIgnoringCase(name, "GETAL")) {
        valueMode_ = GefValueMode::Binary;
        return true;
    }
    return false;
}

int32_t GefRecord::columnCount() const
{
    const GefInstance &column = instance(GefKey::COLUMN);
    return column.given ? column.intValue(1) : 0;
}

int32_t GefRecord::columnOfQuantity(int32_t qn) const
{
    // Capped at the COLUMNINFO storage, so a COLUMN value above it never reads beyond it.
    const int32_t last = std::min(columnCount(), lastNumber(GefKey::COLUMNINFO));
    for (int32_t c = 1; c <= last; ++c) {
        if (instance(GefKey::COLUMNINFO, c).intValue(3) == qn)
            return c;
    }
    return 0;
}

void GefRecord::reset()
{
    errors.forgetLast();
    for (auto &slots : instances_)
        slots.clear();
    valueMode_ = GefValueMode::Binary;
    data = GefDataBlock{};
    columnFormats = {};
    writeProgress = {};
}

GefRecord *currentRecord()
{
    return recordHolder().get();
}

GefRecord *createRecord()
{
    auto &holder = recordHolder();
    // An existing record is returned as it is, with its content kept.
    if (!holder) {
        try {
            holder = std::make_unique<GefRecord>();
        } catch (const std::bad_alloc &) {
            return nullptr;
        }
    }
    return holder.get();
}

void destroyRecord()
{
    // After this, currentRecord returns nullptr until createRecord runs again.
    recordHolder().reset();
}

} // namespace sonvel
