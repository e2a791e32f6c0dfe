#pragma once
// The GEF header keywords: their codes, names, field layouts and the name
// lookup. The table drives the keyword store, so a keyword's layout is
// written down once.
#include <array>
#include <cstdint>
#include <string>

namespace sonvel
{

// Keyword codes. Code 20 is not assigned; EOH ends the header and is never
// stored; KOLOMMEN and SCANS exist only as names in messages.
enum class GefKey : int32_t {
    None = 0,
    GEFID = 1,
    FILEOWNER = 2,
    FILEDATE = 3,
    PROJECTID = 4,
    COLUMN = 5,
    COLUMNINFO = 6,
    ANALYSISCODE = 7,
    ANALYSISTEXT = 8,
    ANALYSISVAR = 9,
    FILINGCODE = 10,
    FILINGTEXT = 11,
    FILINGVAR = 12,
    COMPANYID = 13,
    CHILD = 14,
    COMMENT = 15,
    DATACONVERSION = 16,
    DATAFORMAT = 17,
    DATATYPE = 18,
    FIRSTSCAN = 19,
    COLUMNAMPLIFIER = 21,
    COLUMNVOID = 22,
    COLUMNMINMAX = 23,
    COLUMNOFFSET = 24,
    COLUMNSEPARATOR = 25,
    COLUMNTEXT = 26,
    COLUMNPOWERSUPPLY = 27,
    LASTSCAN = 28,
    XYID = 29,
    ZID = 30,
    MEASUREMENTCODE = 31,
    MEASUREMENTTEXT = 32,
    MEASUREMENTVAR = 33,
    SPECIMENCODE = 34,
    SPECIMENTEXT = 35,
    SPECIMENVAR = 36,
    OBJECTID = 37,
    PARENT = 38,
    EQUIPMENT = 39,
    PROCEDURECODE = 40,
    TESTID = 41,
    PROJECTNAME = 42,
    REPORTCODE = 43,
    REPORTTEXT = 44,
    REPORTVAR = 45,
    REPORTDATAFORMAT = 46,
    RECORDSEPARATOR = 47,
    SCANFREQUENCY = 48,
    SCANTIME = 49,
    STARTDATE = 50,
    STARTTIME = 51,
    STRUCTURETEXT = 52,
    STRUCTURETYPE = 53,
    OS = 54,
    LANGUAGE = 55,
    TIMECOLUMN = 56,
    EOH = 57,
    KOLOMMEN = 100,
    SCANS = 101,
};

constexpr int32_t code(GefKey key)
{
    return static_cast<int32_t>(key);
}

// Highest code that the record stores.
constexpr int32_t kLastKeywordCode = 57;

enum class GefFieldType : uint8_t { Int, Long, Float, Double, Char, Text };

// How the instances of a keyword are addressed.
enum class GefShape : uint8_t {
    Single,    // one instance
    Numbered,  // the first field argument is the serial number 1..maxNumber
    List,      // each line takes the first free of maxNumber slots
    Structure, // the first field names a keyword, whose code selects the entry
};

struct GefFieldSpec {
    GefFieldType type = GefFieldType::Int;
    const char *name = nullptr;
    bool hasDefault = false; // stored when the field is not given
    double defaultValue = 0;
};

struct GefKeywordSpec {
    GefKey key = GefKey::None;
    const char *name = nullptr;
    GefShape shape = GefShape::Single;
    int32_t maxNumber = 0;  // serial numbers, list slots or structure entries
    int32_t allowed = -1;   // field arguments allowed, serial number included; -1: not tested
    int32_t rangeLevel = 3; // level of a serial number out of range
    int32_t fieldCount = 0;
    std::array<GefFieldSpec, 9> fields{};
};

// Layout of a keyword that the record stores (codes 1..56 except 20);
// nullptr for any other code.
const GefKeywordSpec *keywordSpec(GefKey key);

// Keyword name to code, GefKey::None when unknown: a case-insensitive
// abbreviation names the first keyword of the lookup order that it begins.
GefKey lookupKeyword(const char *name);

// Code to name for messages; "Undefined (key)word: code is %d" for codes
// without a keyword. Code 48 is named "SCANFREQ".
std::string keywordName(int32_t code);

} // namespace sonvel
