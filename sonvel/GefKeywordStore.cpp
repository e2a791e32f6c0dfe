/*
 * Turns one keyword and up to nine raw arguments into a stored instance of a GefRecord, whether
 * the arguments are text or binary values. storeKeyword looks up the key and its spec, picks the
 * instance slot for the keyword's shape, converts each argument through convert into a Converted,
 * runs checks for particular keywords, and then lets applyFields write the numbers, texts and
 * presence bits. Problems go to record.errors as a number and a level; only an unknown keyword
 * returns 0. storeBinary and storeText switch the record's value mode around one call and restore
 * it afterwards.
 */
#include "GefKeywordStore.h"

#include "GefNumbers.h"
#include "GefWrite.h"

#include <cstring>

namespace sonvel
{

namespace
{

// A field after conversion, before it replaces the stored one.
struct Converted {
    // present becomes the field's presence bit. number holds integer, float, double and char
    // values alike, with a char kept as its character code.
    bool present = false;
    double number = 0;
    const char *text = nullptr; // nullptr keeps the stored text
};

Converted convertText(GefFieldType type, const char *arg)
{
    Converted c;
    if (arg == nullptr)
        return c;
    switch (type) {
    case GefFieldType::Int:
    case GefFieldType::Long:
        // An empty string counts as absent and stores 0. Char fields below are always present,
        // with an empty string read as ' '.
        c.present = *arg != '\0';
        c.number = c.present ? parseInt(arg) : 0;
        break;
    case GefFieldType::Float:
        c.present = *arg != '\0';
        c.number = c.present ? parseFloat(arg) : 0;
        break;
    case GefFieldType::Double:
        c.present = *arg != '\0';
        c.number = c.present ? parseDouble(arg) : 0;
        break;
    case GefFieldType::Char:
        c.present = true;
        c.number = *arg != '\0' ? *arg : ' ';
        break;
    case GefFieldType::Text:
        c.present = *arg != '\0';
        // The pointer is kept even for "", so an empty text overwrites the stored one while its
        // presence bit stays clear.
        c.text = arg;
        break;
    }
    return c;
}

Converted convertBinary(GefFieldType type, const void *arg)
{
    if (arg == nullptr)
        return {};
    Converted c;
    switch (type) {
    // Int and Long are both read through an int32_t pointer.
    case GefFieldType::Int:
    case GefFieldType::Long:
        c.present = true;
        c.number = *static_cast<const int32_t *>(arg);
        break;
    case GefFieldType::Float:
        c.present = true;
        c.number = *static_cast<const float *>(arg);
        break;
    case GefFieldType::Double:
        c.present = true;
        c.number = *static_cast<const double *>(arg);
        break;
    case GefFieldType::Char:
    case GefFieldType::Text:
        return convertText(type, static_cast<const char *>(arg));
    }
    return c;
}

Converted convert(const GefRecord &record, GefFieldType type, const void *arg)
{
    if (record.valueMode() == GefValueMode::Text)
        return convertText(type, static_cast<const char *>(arg));
    return convertBinary(type, arg);
}

// The serial number of a numbered keyword; never a presence bit.
int32_t serialNumber(const GefRecord &record, const void *arg)
{
    // A missing serial number gives 0, which the range check in storeKeyword rejects.
    if (arg == nullptr)
        return 0;
    if (record.valueMode() == GefValueMode::Text)
        return parseInt(static_cast<const char *>(arg));
    return *static_cast<const int32_t *>(arg);
}

// An argument beyond the allowed ones counts when it holds something.
bool surplusGiven(const GefRecord &record, const void *arg)
{
    if (arg == nullptr)
        return false;
    // In binary mode any non-null pointer counts; in text mode only a non-empty string does.
    return record.valueMode() == GefValueMode::Binary || *static_cast<const char *>(arg) != '\0';
}

// A year of 0 with a month or day, or a year below 1000: the year was written
// with too few digits.
bool yearTooShort(const std::array<Converted, 9> &f)
{
    const double year = f[0].number, month = f[1].number, day = f[2].number;
    // Fields 0 to 2 are year, month and day. 98-3-1 and 0-3-1 are too short, while 0-0-0 is not.
    return (year == 0 && (month != 0 || day != 0)) || (year != 0 && year < 1000);
}

void applyFields(GefInstance &target, const GefKeywordSpec &spec, const std::array<Converted, 9> &converted)
{
    uint8_t presence = 0;
    // Only the spec's fields are touched; any fields beyond fieldCount keep what they held.
    for (int i = 0; i < spec.fieldCount; ++i) {
        const GefFieldSpec &f = spec.fields[size_t(i)];
        const Converted &c = converted[size_t(i)];
        GefField &stored = target.fields[size_t(i)];
        if (f.type == GefFieldType::Text) {
            if (c.text != nullptr)
                stored.text = std::string(c.text);
        } else {
            // Numbers are always overwritten, using the default when one exists and the field is
            // absent, and otherwise the converted value or 0.
            stored.number = c.number;
            if (!c.present && f.hasDefault)
                stored.number = f.defaultValue;
        }
        // Presence has eight bits, so a ninth field is stored but never marked present.
        if (c.present && i < 8)
            presence |= uint8_t(1u << i);
    }
    target.given = true;
    // Presence is replaced rather than merged, so storing the same instance again clears the bits
    // of fields it leaves out.
    target.presence = presence;
}

} // namespace

int storeKeyword(GefRecord &record, const char *name, const GefArgs &args)
{
    const GefKey key = lookupKeyword(name);
    if (key == GefKey::None) {
        record.errors.recordText(4, name, 0, 0, kGefMinor);
        return 0;
    }
    const GefKeywordSpec &spec = *keywordSpec(key);

    // Only the first GEFID is kept; any later one is refused with a severe error.
    if (key == GefKey::GEFID && record.given(GefKey::GEFID)) {
        record.errors.record(24, key, 0, 0, kGefSevere);
        return 1;
    }

    int32_t n = 0;
    size_t firstField = 0;
    switch (spec.shape) {
    case GefShape::Single:
        break;
    case GefShape::Numbered:
        n = serialNumber(record, args[0]);
        if (n < 1 || n > spec.maxNumber) {
            record.errors.record(36, key, 1, spec.maxNumber, spec.rangeLevel);
            return 1;
        }
        // The serial number takes args[0], so the fields start at args[1].
        firstField = 1;
        break;
    case GefShape::Structure: {
        // The first text names the keyword the entry describes; it is stored
        // as field 1 as well.
        const char *described = static_cast<const char *>(args[0]);
        // The slot is the code of the described keyword, which is where the header writer's
        // structureLines looks entries up.
        n = described != nullptr ? code(lookupKeyword(described)) : 0;
        break;
    }
    case GefShape::List:
        break; // the slot is chosen once the fields are known
    }

    std::array<Converted, 9> converted{};
    for (int i = 0; i < spec.fieldCount && firstField + size_t(i) < args.size(); ++i)
        converted[size_t(i)] = convert(record, spec.fields[size_t(i)].type, args[firstField + size_t(i)]);

    if (key == GefKey::FILEDATE || key == GefKey::STARTDATE) {
        if (yearTooShort(converted))
            record.errors.record(25, key, 0, 0, key == GefKey::FILEDATE ? kGefWarning : kGefMinor);
    }
    if (key == GefKey::SCANFREQUENCY) {
        if (isZero(converted[0].number)) {
            record.errors.recordText(57, "A scanfrequency of 0 Hz is silly. It is skipped.", 0, 0,
                                     kGefWarning);
            return 1;
        }
        // The frequency is stored as its period, computed in float precision, so 4 Hz becomes
        // 0.25.
        converted[0].number = double(1.0f / float(converted[0].number));
    }
    if (spec.shape == GefShape::List) {
        // The slot is taken only after the checks above, so a skipped scan frequency uses no slot.
        n = record.firstFreeSlot(key);
        if (n == 0)
            return 1; // all slots used: the line is dropped
    }

    GefInstance *target = record.writableInstance(key, n);
    if (target == nullptr)
        return 1;
    applyFields(*target, spec, converted);

    if (key == GefKey::TIMECOLUMN && !target->has(2) && !target->has(3))
        target->fields[2].text = std::string("s");

    // spec.allowed is the index of the first argument beyond the allowed ones, and a negative
    // value turns the check off. The surplus is reported but the keyword stays stored.
    if (spec.allowed >= 0 && size_t(spec.allowed) < args.size() &&
        surplusGiven(record, args[size_t(spec.allowed)])) {
        if (spec.shape == GefShape::Single || key == GefKey::COMMENT)
            record.errors.record(34, key, spec.allowed, 0, kGefMinor);
        else
            record.errors.record(56, key, n, spec.allowed, kGefMinor);
    }

    if (key == GefKey::REPORTDATAFORMAT) {
        // The formats are built only when COLUMN was stored before REPORTDATAFORMAT. Otherwise a
        // severe error is recorded, but REPORTDATAFORMAT itself stays stored.
        if (record.given(GefKey::COLUMN))
            buildColumnFormats(record);
        else
            record.errors.record(35, key, 0, 0, kGefSevere);
    }
    return 1;
}

int storeBinary(GefRecord &record, const char *name, const GefArgs &args)
{
    const GefValueMode previous = record.valueMode();
    record.setValueMode(GefValueMode::Binary);
    const int result = storeKeyword(record, name, args);
    // The previous mode is restored, so a binary call never changes how later calls are read.
    record.setValueMode(previous);
    return result;
}

int storeText(GefRecord &record, const char *name, std::initializer_list<const char *> fields)
{
    GefArgs args{};
    size_t i = 0;
    for (const char *f : fields) {
        // Fields after the ninth are ignored, and unfilled arguments stay nullptr, which means
        // missing.
        if (i < args.size())
            args[i++] = f;
    }
    const GefValueMode previous = record.valueMode();
    record.setValueMode(GefValueMode::Text);
    const int result = storeKeyword(record, name, args);
    record.setValueMode(previous);
    return result;
}

} // namespace sonvel
