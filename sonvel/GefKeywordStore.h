#pragma once
// The keyword store: the one routine through which header content reaches the
// record, whether from a header line of a file or from a set_ export.
#include "GefRecord.h"

#include <array>
#include <initializer_list>

namespace sonvel
{

// Up to nine field arguments, the serial number of a numbered keyword first.
// In text mode each is a character string; in binary mode each points to a
// value of the field's type (int32_t, float, double), or to a character
// string for text and char fields. A missing field is nullptr.
using GefArgs = std::array<const void *, 9>;

// Stores the keyword in the record's current value mode. Returns 1, also when
// it recorded an error (the reason is in the error store); 0 only for an
// unknown keyword.
int storeKeyword(GefRecord &record, const char *name, const GefArgs &args);

// The same in binary mode, whatever mode the record is in; the mode is kept.
int storeBinary(GefRecord &record, const char *name, const GefArgs &args);

// The same in text mode, whatever mode the record is in; the mode is kept.
int storeText(GefRecord &record, const char *name, std::initializer_list<const char *> fields);

// A char field for binary mode: the character as a one-character string.
struct GefCharArg {
    explicit GefCharArg(char c) : text{c, '\0'} {}
    char text[2];
};

} // namespace sonvel
