// Keyword names and codes.
#include "GefKeywordTable.h"

#include <gtest/gtest.h>

namespace
{

using namespace sonvel;

// Ties go by table order: an abbreviation, in any letter case, maps to the first keyword whose
// name it begins. So "C" gives COLUMN and "COLUMNI" gives COLUMNINFO. A text that runs past every
// keyword, such as "COLUMNX" or "SCANFREQUENCYX", gives None. The empty string begins every name,
// so it takes the first stored keyword, GEFID.
TEST(GefKeywordTable, LookupTakesTheFirstKeywordAnAbbreviationBegins)
{
    struct Case {
        const char *name;
        GefKey key;
    } const cases[] = {
        {"COLUMN", GefKey::COLUMN},
        {"column", GefKey::COLUMN},
        {"C", GefKey::COLUMN},
        {"COL", GefKey::COLUMN},
        // "COLUMNS" begins COLUMNSEPARATOR, the first keyword it abbreviates.
        {"COLUMNS", GefKey::COLUMNSEPARATOR},
        {"COLUMNX", GefKey::None},
        {"COLUMNI", GefKey::COLUMNINFO},
        {"CH", GefKey::CHILD},
        {"PA", GefKey::PARENT},
        {"P", GefKey::PROJECTID},
        {"E", GefKey::EQUIPMENT},
        {"", GefKey::GEFID},
        {"EOH", GefKey::None},
        {"ScanFreq", GefKey::SCANFREQUENCY},
        {"SCANFREQUENCYX", GefKey::None},
        {"timecolumn", GefKey::TIMECOLUMN},
        {"STRUCTURE", GefKey::STRUCTURETEXT},
        {"KOLOMMEN", GefKey::None},
    };
    for (const Case &c : cases)
        EXPECT_EQ(lookupKeyword(c.name), c.key) << c.name;
    // A null name is expected to give None, the same as an unknown name.
    EXPECT_EQ(lookupKeyword(nullptr), GefKey::None);
}

TEST(GefKeywordTable, EveryStoredKeywordIsFoundByItsFullName)
{
    // Walks each code from 1 up to, but not including, kLastKeywordCode. For each one it checks
    // the round trip: the spec's key gives back the code, the spec's full name looks up that key,
    // and keywordName prints that name.
    for (int32_t c = 1; c < kLastKeywordCode; ++c) {
        const GefKeywordSpec *spec = keywordSpec(GefKey(c));
        // Code 20 is expected to have no spec, so it is checked for null and skipped.
        if (c == 20) {
            EXPECT_EQ(spec, nullptr);
            continue;
        }
        ASSERT_NE(spec, nullptr) << c;
        EXPECT_EQ(code(spec->key), c);
        EXPECT_EQ(lookupKeyword(spec->name), GefKey(c)) << spec->name;
        // Code 48 is the one code whose printed name differs from its stored spec name.
        EXPECT_EQ(keywordName(c), c == 48 ? "SCANFREQ" : spec->name);
    }
}

TEST(GefKeywordTable, NamesOfCodesWithoutKeyword)
{
    // keywordName also answers for codes that have no spec. Codes with a fixed name get that name,
    // and any other code gets a message that carries the code.
    EXPECT_EQ(keywordName(57), "EOH");
    EXPECT_EQ(keywordName(100), "KOLOMMEN");
    EXPECT_EQ(keywordName(101), "SCANS");
    EXPECT_EQ(keywordName(20), "Undefined (key)word: code is 20");
    EXPECT_EQ(keywordName(0), "Undefined (key)word: code is 0");
}

TEST(GefKeywordTable, AllowedFieldCounts)
{
    struct Case {
        GefKey key;
        int32_t allowed;
    } const cases[] = {
        {GefKey::COLUMNINFO, 4},        {GefKey::ANALYSISTEXT, 3},
        {GefKey::MEASUREMENTVAR, 4},    {GefKey::CHILD, 7},
        {GefKey::COMMENT, 1},           {GefKey::COLUMNAMPLIFIER, 6},
        {GefKey::COLUMNVOID, 2},        {GefKey::PARENT, 6},
        {GefKey::SCANTIME, 2},          {GefKey::DATACONVERSION, -1},
        {GefKey::STRUCTURETEXT, -1},    {GefKey::XYID, 5},
        {GefKey::COLUMNPOWERSUPPLY, 5}, {GefKey::TIMECOLUMN, 3},
    };
    // The spec pointer is used without a null check, so every key listed here must have a spec.
    for (const Case &c : cases)
        EXPECT_EQ(keywordSpec(c.key)->allowed, c.allowed) << keywordName(code(c.key));
}

} // namespace
