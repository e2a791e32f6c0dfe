// The keyword accessors of the C interface, generated from the table in
// GefAccessorTable.h, and the few whose rules the table cannot express.
#include "GefAccessors.h"

#include "GefAccessorTable.h"
#include "GefKeywordStore.h"
#include "sonvel_keywords.h"

namespace sonvel::accessors
{

// Accepts n when it lies in the range's bounds. Otherwise it records the range's error as a minor
// error and returns false. Because refuse only runs on the right of ||, nothing is recorded for an
// accepted number. For example, Upto250 with n = 300 records error 6 with 300 and 250. Range::One
// accepts any n, including the 0 that unnumbered getters pass. Range::Child refuses without
// recording anything.
bool numberInRange(GefRecord &record, Range range, int32_t n)
{
    // Always yields false, so "test || refuse(...)" is false exactly when the error has been
    // recorded.
    auto refuse = [&](int32_t code, int64_t bound) {
        record.errors.record(code, GefKey::None, n, bound, kGefMinor);
        return false;
    };
    switch (range) {
    case Range::One:
        return true;
    case Range::Upto1500:
        return (n >= 1 && n <= 1500) || refuse(6, 1500);
    case Range::Upto250:
        return (n >= 1 && n <= 250) || refuse(6, 250);
    case Range::Upto57:
        return (n >= 1 && n <= 57) || refuse(6, 57);
    case Range::Column: {
        // A COLUMN above 250 does not make room for more column entries.
        const int32_t columns = record.columnCount();
        // The accepted upper bound is the smaller of COLUMN and 250, but the error always reports
        // COLUMN. With COLUMN = 300 and n = 260, error 7 is recorded with 260 and 300.
        return (n >= 1 && n <= columns && n <= 250) || refuse(7, columns);
    }
    case Range::Column250:
        return (n >= 1 && n <= 250) || refuse(7, 250);
    case Range::Child:
        return n >= 1 && n <= 1500;
    }
    // Reached only for a value outside the enumerators.
    return false;
}

// Decides from the policy whether the getter returns the stored field or the absent value. Under
// GivenOrError6, an entry that is given but lacks the field's presence bit returns false without
// recording anything. Under Given, the field is not looked at.
bool fieldReadable(GefRecord &record, const GefInstance &in, int32_t n, int field, Policy policy)
{
    switch (policy) {
    case Policy::Bit:
        return in.has(field);
    case Policy::Given:
        return in.given;
    case Policy::BitOrError7:
        if (in.has(field))
            return true;
        record.errors.record(7, GefKey::None, n, record.columnCount(), kGefMinor);
        return false;
    case Policy::GivenOrError6:
        if (!in.given) {
            record.errors.record(6, GefKey::None, n, 250, kGefMinor);
            return false;
        }
        return in.has(field);
    }
    return false;
}

// Gives 1 when n passes the range check and the keyword or entry n is given. An out-of-range
// number records its error, gives 0, and record.given is then not asked.
int32_t readFlag(GefRecord &record, GefKey key, Range range, int32_t n)
{
    return numberInRange(record, range, n) && record.given(key, n) ? 1 : 0;
}

// Like readFlag, but it tests the presence bit of one field of entry n instead of whether the
// entry is given.
int32_t readFieldFlag(GefRecord &record, GefKey key, Range range, int32_t n, int field)
{
    return numberInRange(record, range, n) && record.instance(key, n).has(field) ? 1 : 0;
}

} // namespace sonvel::accessors

using namespace sonvel;
using namespace sonvel::accessors;

// ---- Preprocessor machinery that walks the table -------------------------

#define SV_EXPAND(...) __VA_ARGS__
// Two levels, so the arguments expand before pasting. For example, SV_CAT(SV_EACH_, SV_COUNT(a,
// b)) becomes SV_EACH_2 rather than a paste with the unexpanded SV_COUNT call.
#define SV_CAT(a, b) SV_CAT_I(a, b)
#define SV_CAT_I(a, b) a##b
// Counts one to nine arguments by pushing the descending list right. For SV_COUNT(x, y), N falls
// on 2. An empty list counts as 1.
#define SV_COUNT(...) SV_COUNT_I(__VA_ARGS__, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define SV_COUNT_I(_1, _2, _3, _4, _5, _6, _7, _8, _9, N, ...) N

// M(context, tuple) for every tuple.
#define SV_EACH(M, c, ...) SV_CAT(SV_EACH_, SV_COUNT(__VA_ARGS__))(M, c, __VA_ARGS__)
// Each level applies M to its first tuple and recurses on the rest with no separator, since every
// M expands to whole function definitions.
#define SV_EACH_1(M, c, a) M(c, a)
#define SV_EACH_2(M, c, a, ...) M(c, a) SV_EACH_1(M, c, __VA_ARGS__)
#define SV_EACH_3(M, c, a, ...) M(c, a) SV_EACH_2(M, c, __VA_ARGS__)
#define SV_EACH_4(M, c, a, ...) M(c, a) SV_EACH_3(M, c, __VA_ARGS__)
#define SV_EACH_5(M, c, a, ...) M(c, a) SV_EACH_4(M, c, __VA_ARGS__)
#define SV_EACH_6(M, c, a, ...) M(c, a) SV_EACH_5(M, c, __VA_ARGS__)
#define SV_EACH_7(M, c, a, ...) M(c, a) SV_EACH_6(M, c, __VA_ARGS__)
#define SV_EACH_8(M, c, a, ...) M(c, a) SV_EACH_7(M, c, __VA_ARGS__)
#define SV_EACH_9(M, c, a, ...) M(c, a) SV_EACH_8(M, c, __VA_ARGS__)

// M tuple for every tuple, separated by commas.
#define SV_JOIN(M, ...) SV_CAT(SV_JOIN_, SV_COUNT(__VA_ARGS__))(M, __VA_ARGS__)
// "M a" with a parenthesised tuple becomes a macro call, e.g. M (Float, g, 2, Bit, x, y). The
// commas suit parameter lists and brace initialisers.
#define SV_JOIN_1(M, a) M a
#define SV_JOIN_2(M, a, ...) M a, SV_JOIN_1(M, __VA_ARGS__)
#define SV_JOIN_3(M, a, ...) M a, SV_JOIN_2(M, __VA_ARGS__)
#define SV_JOIN_4(M, a, ...) M a, SV_JOIN_3(M, __VA_ARGS__)
#define SV_JOIN_5(M, a, ...) M a, SV_JOIN_4(M, __VA_ARGS__)
#define SV_JOIN_6(M, a, ...) M a, SV_JOIN_5(M, __VA_ARGS__)
#define SV_JOIN_7(M, a, ...) M a, SV_JOIN_6(M, __VA_ARGS__)
#define SV_JOIN_8(M, a, ...) M a, SV_JOIN_7(M, __VA_ARGS__)
#define SV_JOIN_9(M, a, ...) M a, SV_JOIN_8(M, __VA_ARGS__)

// Field types in the interface.
#define SV_CTYPE_Int int32_t
// Long fields share int32_t, so they are read through fieldAs<int32_t>.
#define SV_CTYPE_Long int32_t
#define SV_CTYPE_Float float
#define SV_CTYPE_Double double
#define SV_CTYPE_Char char
#define SV_CTYPE_Text const char *

// How a setter hands a field to the keyword store in binary mode.
#define SV_STOREARG_Int(f) &f
#define SV_STOREARG_Long(f) &f
#define SV_STOREARG_Float(f) &f
#define SV_STOREARG_Double(f) &f
#define SV_STOREARG_Char(f) GefCharArg(f).text
#define SV_STOREARG_Text(f) f

// The number argument of the getters and setters, by range.
#define SV_GETPARAM_One void
// Unnumbered getters take no argument and pass 0 as their number.
#define SV_GETPARAM_NUM int32_t number
#define SV_NUMBER_One 0
#define SV_NUMBER_NUM number
#define SV_SETPARAM_One
// The trailing comma lets the field parameters follow; unnumbered setters get neither the number
// nor the comma.
#define SV_SETPARAM_NUM int32_t n,
#define SV_SETARG_One
#define SV_SETARG_NUM &n,
#define SV_ONE_OR_NUM_One One
#define SV_ONE_OR_NUM_Upto1500 NUM
#define SV_ONE_OR_NUM_Upto250 NUM
#define SV_ONE_OR_NUM_Upto57 NUM
#define SV_ONE_OR_NUM_Column NUM
#define SV_ONE_OR_NUM_Column250 NUM
#define SV_ONE_OR_NUM_Child NUM
// Turns a range name into a variant of a prefix. For example, SV_BY_RANGE(SV_GETPARAM_, Upto250)
// gives SV_GETPARAM_NUM, which is "int32_t number", and Range One gives SV_GETPARAM_One, which is
// "void".
#define SV_BY_RANGE(what, range) SV_CAT(what, SV_CAT(SV_ONE_OR_NUM_, range))

// ---- The expansions of a table row ----------------------------------------

#define SV_PARAM(type, getter, field, policy, absent, outOfRange) SV_CTYPE_##type SV_CAT(f, field)
#define SV_STOREARG(type, getter, field, policy, absent, outOfRange) SV_STOREARG_##type(SV_CAT(f, field))

// Builds the exported setter. With no current record it returns 0. Otherwise it hands storeBinary
// the keyword name as a string, with the number's address first for numbered keywords, then the
// fields in table order.
#define SV_SETTER_GEN(range, KEY, setter, ...)                                                               \
    SONVEL_API int32_t setter(SV_BY_RANGE(SV_SETPARAM_, range) SV_JOIN(SV_PARAM, __VA_ARGS__))               \
    {                                                                                                        \
        GefRecord *record = currentRecord();                                                                 \
        return record != nullptr                                                                             \
                   ? storeBinary(*record, #KEY,                                                              \
                                 {SV_BY_RANGE(SV_SETARG_, range) SV_JOIN(SV_STOREARG, __VA_ARGS__)})         \
                   : 0;                                                                                      \
    }
// Forces range One, so a plain setter takes no number even when its keyword is numbered.
#define SV_SETTER_PLAIN(range, KEY, setter, ...) SV_SETTER_GEN(One, KEY, setter, __VA_ARGS__)
// Emits no setter for the row.
#define SV_SETTER_CUSTOM(range, KEY, setter, ...)

// SV_EXPAND strips the parentheses of the context and the tuple. The extra SV_GETTER_I level
// rescans the result so the list splits into the eight parameters of SV_GETTER_II instead of
// arriving as one argument.
#define SV_GETTER(context, tuple) SV_GETTER_I(SV_EXPAND context, SV_EXPAND tuple)
#define SV_GETTER_I(...) SV_GETTER_II(__VA_ARGS__)
// A getter returns outOfRange when there is no current record or the number fails its range check.
// It returns absent when the policy refuses the field, and the stored field otherwise.
#define SV_GETTER_II(range, KEY, type, getter, field, policy, absent, outOfRange)                            \
    SONVEL_API SV_CTYPE_##type getter(SV_BY_RANGE(SV_GETPARAM_, range))                                      \
    {                                                                                                        \
        const int32_t n = SV_BY_RANGE(SV_NUMBER_, range);                                                    \
        return readField<SV_CTYPE_##type>(currentRecord(), GefKey::KEY, Range::range, n, field,              \
                                          Policy::policy, absent, outOfRange);                               \
    }

// One table row gives a setter of its kind, a flag that returns 1 or 0 from readFlag, and a getter
// for each field tuple after the flag name.
#define SV_KEYWORD(range, KEY, kind, setter, flag, ...)                                                      \
    SV_SETTER_##kind(range, KEY, setter, __VA_ARGS__) SONVEL_API int32_t flag(                               \
        SV_BY_RANGE(SV_GETPARAM_, range))                                                                    \
    {                                                                                                        \
        GefRecord *record = currentRecord();                                                                 \
        return record != nullptr                                                                             \
                   ? readFlag(*record, GefKey::KEY, Range::range, SV_BY_RANGE(SV_NUMBER_, range))            \
                   : 0;                                                                                      \
    }                                                                                                        \
    SV_EACH(SV_GETTER, (range, KEY), __VA_ARGS__)

// The field flag always takes a number, whatever the range; it returns 0 without a current record.
#define SV_FIELD_FLAG(range, KEY, getter, field)                                                             \
    SONVEL_API int32_t getter(int32_t n)                                                                     \
    {                                                                                                        \
        GefRecord *record = currentRecord();                                                                 \
        return record != nullptr ? readFieldFlag(*record, GefKey::KEY, Range::range, n, field) : 0;          \
    }

// Forwards to an existing getter. Its shape is spelt ONE or NUM directly, and SV_NUMBER_ONE is
// empty, so an unnumbered alias calls getter().
#define SV_ALIAS(shape, type, alias, getter)                                                                 \
    SONVEL_API SV_CTYPE_##type alias(SV_GETPARAM_##shape)                                                    \
    {                                                                                                        \
        return getter(SV_NUMBER_##shape);                                                                    \
    }
#define SV_GETPARAM_ONE void
#define SV_GETPARAM_NUM int32_t number
#define SV_NUMBER_ONE
#define SV_NUMBER_NUM number

// The table invokes each row through whichever of the three expanders the row names.
SONVEL_ACCESSOR_TABLE(SV_KEYWORD, SV_FIELD_FLAG, SV_ALIAS)

// ---- Accessors with rules of their own ------------------------------------

SONVEL_API int32_t set_dataconversion(int32_t n, int32_t qn_old, int32_t scan, const char *method,
                                      const char *info_method, const char *unit_new, const char *quantity_new,
                                      int32_t qn_new, const char *explanation)
{
    GefRecord *record = currentRecord();
    // With no current record nothing is checked or stored.
    if (record == nullptr)
        return 0;
    // Checks run in this order, and each failure returns what errors.record gives back, without
    // storing.
    if (n < 1 || n > 250)
        return record->errors.record(6, GefKey::None, n, 250, kGefError);
    if (scan <= 0)
        return record->errors.recordText(42, "Zero or negative scan numbers are not allowed", 0, 0,
                                         kGefError);
    // The upper bound on scan is enforced only once the number of scans is known.
    if (record->data.scansKnown && scan > record->data.scans)
        return record->errors.record(6, GefKey::None, n, record->data.scans, kGefError);
    // Arguments follow the keyword's field order, with the number first.
    return storeBinary(
        *record, "DATACONVERSION",
        {&n, &qn_old, &scan, method, info_method, unit_new, quantity_new, &qn_new, explanation});
}

// The first argument was a serial number once; entries now take the first
// free place.
SONVEL_API int32_t set_scantime(int32_t /*ignored*/, float waarde, int32_t beginscan)
{
    GefRecord *record = currentRecord();
    // The first parameter is not used, so only the value and the begin scan reach the store.
    return record != nullptr ? storeBinary(*record, "SCANTIME", {&waarde, &beginscan}) : 0;
}

SONVEL_API float get_scanfreq_waarde(int32_t n)
{
    // The frequency is the reciprocal of the scan time; 0.5 seconds gives 2.0.
    const float seconds = get_scantime_waarde(n);
    // An absent or zero scan time yields the absent value, which also keeps the division away from
    // zero.
    if (seconds == kAbsentFloat || seconds == 0.0f)
        return kAbsentFloat;
    return 1.0f / seconds;
}
