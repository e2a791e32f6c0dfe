/*
 * Builds, at compile time, one table of keyword layouts indexed by keyword code, and answers three
 * questions from it: the layout of a code, the code of a name that may be abbreviated, and the
 * name of a code for messages. The helper builders fill a GefKeywordSpec from a shape and a field
 * list and derive the allowed argument count from that shape. The family builders give the shared
 * layouts of the CODE, TEXT, VAR and STRUCTURE keywords. Name lookup walks a separate fixed order
 * rather than code order, so an abbreviation resolves to the first keyword in that order that it
 * begins.
 */
#include "GefKeywordTable.h"

#include <initializer_list>

namespace sonvel
{

namespace
{

using T = GefFieldType;

// A field with no default value to fill in when a line leaves it out.
constexpr GefFieldSpec field(T type, const char *name)
{
    return GefFieldSpec{type, name, false, 0};
}

// The default is held as a double for every field type; an integer default such as 2147483647 is
// exactly representable there.
constexpr GefFieldSpec field(T type, const char *name, double defaultValue)
{
    return GefFieldSpec{type, name, true, defaultValue};
}

// Copies the fields in their given order into the fixed array of nine, so fieldCount ends equal to
// the list size. No entry of the table has more than nine fields, and the structure keywords have
// exactly nine. rangeLevel defaults to 3, and among the entries only COLUMNINFO passes 2.
constexpr GefKeywordSpec keyword(GefKey key, const char *name, GefShape shape, int32_t maxNumber,
                                 int32_t allowed, std::initializer_list<GefFieldSpec> fields,
                                 int32_t rangeLevel = 3)
{
    GefKeywordSpec spec;
    spec.key = key;
    spec.name = name;
    spec.shape = shape;
    spec.maxNumber = maxNumber;
    spec.allowed = allowed;
    spec.rangeLevel = rangeLevel;
    for (const GefFieldSpec &f : fields)
        spec.fields[size_t(spec.fieldCount++)] = f;
    return spec;
}

// A single keyword takes exactly as many arguments as it has fields; e.g. FILEDATE with jaar,
// maand and dag allows 3.
constexpr GefKeywordSpec single(GefKey key, const char *name, std::initializer_list<GefFieldSpec> fields)
{
    return keyword(key, name, GefShape::Single, 0, int32_t(fields.size()), fields);
}

// Numbered keywords allow the serial number and their fields.
constexpr GefKeywordSpec numbered(GefKey key, const char *name, int32_t maxNumber,
                                  std::initializer_list<GefFieldSpec> fields, int32_t rangeLevel = 3)
{
    // Example: COLUMNINFO has three fields, so allowed is 4, which is the serial number plus
    // eenheid, grootheid and nummer.
    return keyword(key, name, GefShape::Numbered, maxNumber, int32_t(fields.size()) + 1, fields, rangeLevel);
}

// The families that share one layout.
constexpr GefKeywordSpec codeKeyword(GefKey key, const char *name)
{
    // Five fields, so each CODE keyword allows five arguments.
    return single(key, name,
                  {field(T::Text, "code"), field(T::Int, "release"), field(T::Int, "versie"),
                   field(T::Int, "update"), field(T::Text, "isoref")});
}

constexpr GefKeywordSpec textKeyword(GefKey key, const char *name)
{
    // Numbered up to 1500 with two fields, so three arguments are allowed once the serial number
    // is counted.
    return numbered(key, name, 1500, {field(T::Text, "tekst"), field(T::Text, "toelichting")});
}

constexpr GefKeywordSpec varKeyword(GefKey key, const char *name)
{
    // Numbered up to 1500 with three fields, so four arguments are allowed.
    return numbered(key, name, 1500,
                    {field(T::Float, "waarde"), field(T::Text, "eenheid"), field(T::Text, "grootheid")});
}

// Shared by CHILD (numbered, seven arguments with the serial number) and PARENT (single, six
// arguments).
constexpr std::initializer_list<GefFieldSpec> kReferenceFields = {
    field(T::Text, "reference"), field(T::Double, "value"), field(T::Text, "unit"),
    field(T::Text, "quantity"),  field(T::Int, "qn"),       field(T::Text, "explanation")};

constexpr GefKeywordSpec structureKeyword(GefKey key, const char *name)
{
    // Allowed is -1, so the argument count is not tested; maxNumber 57 equals kLastKeywordCode,
    // since the first field names a keyword whose code picks the entry.
    return keyword(key, name, GefShape::Structure, 57, -1,
                   {field(T::Text, "type1"), field(T::Text, "type2"), field(T::Text, "type3"),
                    field(T::Text, "type4"), field(T::Text, "type5"), field(T::Text, "type6"),
                    field(T::Text, "type7"), field(T::Text, "type8"), field(T::Text, "type9")});
}

constexpr auto buildTable()
{
    // One slot per code 0..57; the slots that no put fills (0, 20 and 57) keep a null name, which
    // keywordSpec reads as no keyword.
    std::array<GefKeywordSpec, kLastKeywordCode + 1> table{};
    // Each spec lands at the index of its own code, so the order of the put calls below does not
    // matter.
    auto put = [&table](const GefKeywordSpec &spec) { table[size_t(code(spec.key))] = spec; };
    using K = GefKey;
    put(single(K::GEFID, "GEFID",
               {field(T::Int, "release"), field(T::Int, "versie"), field(T::Int, "update")}));
    put(single(K::FILEOWNER, "FILEOWNER", {field(T::Text, "text")}));
    put(single(K::FILEDATE, "FILEDATE",
               {field(T::Int, "jaar"), field(T::Int, "maand"), field(T::Int, "dag")}));
    put(single(K::PROJECTID, "PROJECTID",
               {field(T::Text, "type"), field(T::Text, "nummer"), field(T::Text, "subproject")}));
    put(single(K::COLUMN, "COLUMN", {field(T::Int, "columns")}));
    put(numbered(K::COLUMNINFO, "COLUMNINFO", 250,
                 {field(T::Text, "eenheid"), field(T::Text, "grootheid"), field(T::Int, "nummer")}, 2));
    put(codeKeyword(K::ANALYSISCODE, "ANALYSISCODE"));
    put(textKeyword(K::ANALYSISTEXT, "ANALYSISTEXT"));
    put(varKeyword(K::ANALYSISVAR, "ANALYSISVAR"));
    put(codeKeyword(K::FILINGCODE, "FILINGCODE"));
    put(textKeyword(K::FILINGTEXT, "FILINGTEXT"));
    put(varKeyword(K::FILINGVAR, "FILINGVAR"));
    put(single(K::COMPANYID, "COMPANYID",
               {field(T::Text, "naam"), field(T::Text, "nummer"), field(T::Int, "landcode")}));
    put(numbered(K::CHILD, "CHILD", 1500, kReferenceFields));
    // COMMENT is a list of up to 1500 lines with one text field each.
    put(keyword(K::COMMENT, "COMMENT", GefShape::List, 1500, 1, {field(T::Text, "text")}));
    // DATACONVERSION is numbered but built directly, so its argument count stays untested (-1)
    // instead of the fields-plus-one rule.
    put(keyword(K::DATACONVERSION, "DATACONVERSION", GefShape::Numbered, 250, -1,
                {field(T::Int, "qn_old"), field(T::Long, "scan"), field(T::Text, "method"),
                 field(T::Text, "info_method"), field(T::Text, "unit_new"), field(T::Text, "quantity_new"),
                 field(T::Int, "qn_new"), field(T::Text, "explanation")}));
    put(single(K::DATAFORMAT, "DATAFORMAT", {field(T::Text, "text")}));
    put(single(K::DATATYPE, "DATATYPE", {field(T::Text, "text")}));
    // FIRSTSCAN gets 1 when the scan is not given.
    put(single(K::FIRSTSCAN, "FIRSTSCAN", {field(T::Long, "scan", 1)}));
    // Omitted fields take their defaults; eindscan defaults to 2147483647, the largest 32-bit
    // integer, so no scan number reaches past it.
    put(numbered(K::COLUMNAMPLIFIER, "COLUMNAMPLIFIER", 250,
                 {field(T::Float, "nulstand", 0), field(T::Float, "versterking", 1.0),
                  field(T::Long, "beginscan", 1), field(T::Long, "eindscan", 2147483647),
                  field(T::Text, "eenheid")}));
    put(numbered(K::COLUMNVOID, "COLUMNVOID", 250, {field(T::Double, "void")}));
    put(numbered(K::COLUMNMINMAX, "COLUMNMINMAX", 250, {field(T::Double, "min"), field(T::Double, "max")}));
    put(numbered(K::COLUMNOFFSET, "COLUMNOFFSET", 250,
                 {field(T::Long, "scan"), field(T::Double, "waarde", 0.0)}));
    put(single(K::COLUMNSEPARATOR, "COLUMNSEPARATOR", {field(T::Char, "separator")}));
    put(single(K::COLUMNTEXT, "COLUMNTEXT", {field(T::Int, "schakelaar"), field(T::Text, "tekst")}));
    put(numbered(K::COLUMNPOWERSUPPLY, "COLUMNPOWERSUPPLY", 250,
                 {field(T::Float, "offset", 0), field(T::Float, "versterking", 1.0),
                  field(T::Int, "voedingskolom"), field(T::Text, "eenheid")}));
    put(single(K::LASTSCAN, "LASTSCAN", {field(T::Long, "scan")}));
    put(single(K::XYID, "XYID",
               {field(T::Int, "kaarttype"), field(T::Double, "x"), field(T::Double, "y"),
                field(T::Double, "epsx"), field(T::Double, "epsy")}));
    put(single(K::ZID, "ZID",
               {field(T::Int, "hoogtetype"), field(T::Double, "z"), field(T::Double, "epsz")}));
    put(codeKeyword(K::MEASUREMENTCODE, "MEASUREMENTCODE"));
    put(textKeyword(K::MEASUREMENTTEXT, "MEASUREMENTTEXT"));
    put(varKeyword(K::MEASUREMENTVAR, "MEASUREMENTVAR"));
    put(codeKeyword(K::SPECIMENCODE, "SPECIMENCODE"));
    put(textKeyword(K::SPECIMENTEXT, "SPECIMENTEXT"));
    put(varKeyword(K::SPECIMENVAR, "SPECIMENVAR"));
    put(single(K::OBJECTID, "OBJECTID", {field(T::Long, "id")}));
    // PARENT takes the same six reference fields as CHILD but as one instance; 6 is the count
    // single would derive anyway.
    put(keyword(K::PARENT, "PARENT", GefShape::Single, 0, 6, kReferenceFields));
    put(single(K::EQUIPMENT, "EQUIPMENT", {field(T::Text, "text")}));
    put(codeKeyword(K::PROCEDURECODE, "PROCEDURECODE"));
    put(single(K::TESTID, "TESTID", {field(T::Text, "text")}));
    put(single(K::PROJECTNAME, "PROJECTNAME", {field(T::Text, "text")}));
    put(codeKeyword(K::REPORTCODE, "REPORTCODE"));
    put(textKeyword(K::REPORTTEXT, "REPORTTEXT"));
    put(varKeyword(K::REPORTVAR, "REPORTVAR"));
    put(single(K::REPORTDATAFORMAT, "REPORTDATAFORMAT", {field(T::Text, "text")}));
    put(single(K::RECORDSEPARATOR, "RECORDSEPARATOR", {field(T::Char, "separator")}));
    // A frequency is kept as the scan time 1/f in the scan-time list.
    put(keyword(K::SCANFREQUENCY, "SCANFREQUENCY", GefShape::List, 250, 2,
                {field(T::Float, "frequency"), field(T::Long, "beginscan", 1)}));
    // SCANTIME mirrors SCANFREQUENCY: a list of 250 two-field lines with beginscan defaulting to
    // 1.
    put(keyword(K::SCANTIME, "SCANTIME", GefShape::List, 250, 2,
                {field(T::Float, "waarde"), field(T::Long, "beginscan", 1)}));
    put(single(K::STARTDATE, "STARTDATE",
               {field(T::Int, "jaar"), field(T::Int, "maand"), field(T::Int, "dag")}));
    put(single(K::STARTTIME, "STARTTIME",
               {field(T::Int, "uur"), field(T::Int, "minuut"), field(T::Float, "seconde")}));
    // Both structure keywords share one nine-text layout.
    put(structureKeyword(K::STRUCTURETEXT, "STRUCTURETEXT"));
    put(structureKeyword(K::STRUCTURETYPE, "STRUCTURETYPE"));
    put(single(K::OS, "OS", {field(T::Text, "text")}));
    put(single(K::LANGUAGE, "LANGUAGE", {field(T::Text, "text")}));
    put(single(K::TIMECOLUMN, "TIMECOLUMN",
               {field(T::Int, "kolom"), field(T::Int, "code", 1), field(T::Text, "eenheid")}));
    return table;
}

// Evaluated at compile time, so the table needs no start-up code and lookups read constant data.
constexpr auto kTable = buildTable();

// An abbreviation names the first keyword in this order that it begins.
constexpr GefKey kLookupOrder[] = {
    GefKey::GEFID,
    GefKey::FILEOWNER,
    GefKey::FILEDATE,
    GefKey::PROJECTID,
    GefKey::COLUMN,
    GefKey::COLUMNINFO,
    GefKey::ANALYSISCODE,
    GefKey::ANALYSISTEXT,
    GefKey::ANALYSISVAR,
    GefKey::FILINGCODE,
    GefKey::FILINGTEXT,
    GefKey::FILINGVAR,
    GefKey::CHILD,
    GefKey::COMPANYID,
    GefKey::COMMENT,
    GefKey::DATACONVERSION,
    GefKey::DATAFORMAT,
    GefKey::DATATYPE,
    GefKey::FIRSTSCAN,
    GefKey::COLUMNAMPLIFIER,
    GefKey::COLUMNVOID,
    GefKey::COLUMNMINMAX,
    GefKey::COLUMNOFFSET,
    GefKey::COLUMNSEPARATOR,
    GefKey::COLUMNTEXT,
    GefKey::COLUMNPOWERSUPPLY,
    GefKey::LASTSCAN,
    GefKey::XYID,
    GefKey::ZID,
    GefKey::MEASUREMENTCODE,
    GefKey::MEASUREMENTTEXT,
    GefKey::MEASUREMENTVAR,
    GefKey::SPECIMENCODE,
    GefKey::SPECIMENTEXT,
    GefKey::SPECIMENVAR,
    GefKey::OBJECTID,
    GefKey::EQUIPMENT,
    GefKey::PARENT,
    GefKey::PROCEDURECODE,
    GefKey::TESTID,
    GefKey::PROJECTNAME,
    GefKey::REPORTCODE,
    GefKey::REPORTTEXT,
    GefKey::REPORTVAR,
    GefKey::REPORTDATAFORMAT,
    GefKey::RECORDSEPARATOR,
    GefKey::SCANFREQUENCY,
    GefKey::SCANTIME,
    GefKey::STARTDATE,
    GefKey::STARTTIME,
    GefKey::STRUCTURETEXT,
    GefKey::STRUCTURETYPE,
    GefKey::OS,
    GefKey::LANGUAGE,
    GefKey::TIMECOLUMN,
};

// Only ASCII a..z are raised; the table names are all upper case, so this makes the match
// case-insensitive on the given side.
char upperAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

// The given name equals the first characters of the keyword name.
bool begins(const char *keywordName, const char *given)
{
    // Fails as soon as the keyword name ends before the given text; e.g. "FILE" begins FILEOWNER,
    // while "GEFIDX" begins nothing.
    for (; *given != '\0'; ++given, ++keywordName) {
        if (*keywordName == '\0' || upperAscii(*given) != *keywordName)
            return false;
    }
    return true;
}

} // namespace

const GefKeywordSpec *keywordSpec(GefKey key)
{
    const int32_t c = code(key);
    // Codes outside 1..56 and the unfilled code 20 have no layout; 57 (EOH) is excluded even
    // though the table has a slot for it.
    if (c < 1 || c >= kLastKeywordCode || kTable[size_t(c)].name == nullptr)
        return nullptr;
    // The pointer refers to the static table and stays valid for the life of the program.
    return &kTable[size_t(c)];
}

GefKey lookupKeyword(const char *name)
{
    if (name == nullptr)
        return GefKey::None;
    // Walks kLookupOrder, not code order; e.g. "C" and "COL" give COLUMN. "COLUMNS" passes COLUMN,
    // which is too short, and the other COLUMN keywords to reach COLUMNSEPARATOR, and "SCANFREQ"
    // gives SCANFREQUENCY.
    for (GefKey key : kLookupOrder) {
        if (begins(kTable[size_t(code(key))].name, name))
            return key;
    }
    return GefKey::None;
}

std::string keywordName(int32_t c)
{
    // Checked before the table because this message name differs from the table name
    // SCANFREQUENCY.
    if (c == code(GefKey::SCANFREQUENCY))
        return "SCANFREQ";
    // EOH, KOLOMMEN and SCANS have no table entry, so their names are given here.
    if (c == code(GefKey::EOH))
        return "EOH";
    if (c == code(GefKey::KOLOMMEN))
        return "KOLOMMEN";
    if (c == code(GefKey::SCANS))
        return "SCANS";
    // Any other int is cast to GefKey, and keywordSpec rejects codes out of range, so e.g. 20 or
    // -5 falls through to the text below.
    if (const GefKeywordSpec *spec = keywordSpec(GefKey(c)))
        return spec->name;
    // e.g. code 20 gives "Undefined (key)word: code is 20".
    return "Undefined (key)word: code is " + std::to_string(c);
}

} // namespace sonvel
