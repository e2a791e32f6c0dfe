#pragma once
// What every keyword accessor does, whatever its keyword: the number range
// check of numbered getters and the read of one field with its absent value.
// The accessors themselves are generated from GefAccessorTable.h.
#include "GefRecord.h"

#include <cfloat>
#include <cstdint>

namespace sonvel::accessors
{

// Values a getter returns for a field that was not given.
constexpr int32_t kAbsentInt = 32767;
constexpr int32_t kAbsentScan = 2147483647;
constexpr int32_t kAbsentObjectId = -2147483647;
constexpr float kAbsentFloat = FLT_MAX;
constexpr double kAbsentDouble = DBL_MAX;

// The numbers a numbered getter takes, and what it records outside them.
enum class Range {
    One,       // no number
    Upto1500,  // 1..1500, else error 6 with the number and 1500
    Upto250,   // 1..250, else error 6 with the number and 250
    Upto57,    // keyword codes 1..57, else error 6 with the number and 57
    Column,    // 1..COLUMN, else error 7 with the number and COLUMN
    Column250, // 1..250, else error 7 with the number and 250
    Child,     // 1..1500, nothing recorded outside
};

// When a getter returns the stored field rather than the absent value.
enum class Policy {
    Bit,           // the field's presence bit is set
    Given,         // the keyword or entry is given (one-field texts, scans, separators)
    BitOrError7,   // the presence bit; without it also error 7 with the number and COLUMN
    GivenOrError6, // the entry is given, else error 6 with the number and 250
};

// True when n lies in the range; otherwise records the range's error.
bool numberInRange(GefRecord &record, Range range, int32_t n);

int32_t readFlag(GefRecord &record, GefKey key, Range range, int32_t n);
int32_t readFieldFlag(GefRecord &record, GefKey key, Range range, int32_t n, int field);

template <typename T> T fieldAs(const GefInstance &in, int field);
template <> inline int32_t fieldAs<int32_t>(const GefInstance &in, int field)
{
    return in.intValue(field);
}
template <> inline float fieldAs<float>(const GefInstance &in, int field)
{
    return in.floatValue(field);
}
template <> inline double fieldAs<double>(const GefInstance &in, int field)
{
    return in.number(field);
}
template <> inline char fieldAs<char>(const GefInstance &in, int field)
{
    return in.charValue(field);
}
template <> inline const char *fieldAs<const char *>(const GefInstance &in, int field)
{
    return in.text(field);
}

// Whether the getter returns the stored field; records the absent-field
// errors of its policy.
bool fieldReadable(GefRecord &record, const GefInstance &in, int32_t n, int field, Policy policy);

template <typename T>
T readField(GefRecord *record, GefKey key, Range range, int32_t n, int field, Policy policy, T absent,
            T outOfRange)
{
    if (record == nullptr || !numberInRange(*record, range, n))
        return outOfRange;
    const GefInstance &in = record->instance(key, n);
    return fieldReadable(*record, in, n, field, policy) ? fieldAs<T>(in, field) : absent;
}

} // namespace sonvel::accessors
