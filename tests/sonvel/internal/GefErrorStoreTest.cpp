// Message formatting and the limits of the error store.
#include "GefErrors.h"
#include "GefKeywordTable.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace sonvel;

// Records one minor finding in a fresh store and returns its formatted message, so each
// expectation tests the formatting of a single record.
std::string messageOf(int32_t code, GefKey keyword, int64_t number, int64_t field)
{
    GefErrorStore store;
    store.record(code, keyword, number, field, kGefMinor);
    return store.message(store.at(0));
}

// The same with free text in the keyword slot; "comment" comes out as COMMENT, while "depth of its
// top" stays as written.
std::string messageOf(int32_t code, const char *text, int64_t number, int64_t field)
{
    GefErrorStore store;
    store.recordText(code, text, number, field, kGefMinor);
    return store.message(store.at(0));
}

// The number and field values pick the template: number 0 leaves out the serial number, field 0
// turns "field N is missing" into "Keyword is missing", and char values print as characters.
TEST(GefErrorStore, MessagesFillTheirFieldsInOrder)
{
    EXPECT_EQ(messageOf(43, GefKey::MEASUREMENTVAR, 5, 2),
              " GEF 100: In keyword MEASUREMENTVAR, serial number 5, field 2 is missing.\n");
    EXPECT_EQ(messageOf(43, GefKey::COMPANYID, 0, 3),
              " GEF 100: In keyword COMPANYID, field 3 is missing.\n");
    EXPECT_EQ(messageOf(43, GefKey::FILEOWNER, 0, 0), " GEF 100: Keyword FILEOWNER is missing.\n");
    EXPECT_EQ(messageOf(2007, GefKey::ZID, 0, 0),
              " GEF-CPT-Report 110: Keyword ZID is mandatory, however not present in your data\n");
    EXPECT_EQ(messageOf(49, GefKey::COLUMNSEPARATOR, '#', 0),
              " GEF 100: In COLUMNSEPARATOR the separator used: '#' is invalid.\n");
    EXPECT_EQ(messageOf(50, GefKey::None, ';', ';'),
              " GEF 100: Columnseparator ';' equal to recordseparator ';' is not allowed.\n");
    EXPECT_EQ(messageOf(34, "comment", 1, 0),
              " GEF 100: In keyword COMMENT more parameters than allowed (=1) are found.\n");
    EXPECT_EQ(messageOf(56, GefKey::SCANFREQUENCY, 3, 2),
              " GEF 100: Too many parameters (2) in keyword SCANFREQ, serial number 3.\n");
    EXPECT_EQ(messageOf(3035, GefKey::None, 2, 0),
              " GEF-BORE-Report 100: Gap/Overlap between layers 2 and 3.\n");
    EXPECT_EQ(
        messageOf(3200, "depth of its top", 1, 11),
        " GEF-BORE-Report 100 NEN5119: For sample 1 (specimenvar 11) the depth of its top is missing.\n");
    EXPECT_EQ(messageOf(26, GefKey::COLUMNINFO, 4, 0),
              " GEF 100: Repeated keyword #COLUMNINFO detected, referring to column: 4.\n ");
    EXPECT_EQ(messageOf(22, GefKey::None, 78125000, 0),
              " GEF 100:\tUnsufficient memory is available to store 78125000 Kbytes of data.\n");
    // A key value with no name prints its raw code in the message.
    EXPECT_EQ(messageOf(36, GefKey(20), 1, 5),
              " GEF 100: The number for keyword Undefined (key)word: code is 20 is "
              "outside the interval (1, 5).\n");
    // An unknown code falls back to a general message that still names the code.
    EXPECT_EQ(messageOf(999, GefKey::None, 0, 0),
              " Clueless. Unknown error corresponding to error code 999 occured.\n ");
}

// Text longer than the limit is cut to 127 characters, both in the record and in the message built
// from it.
TEST(GefErrorStore, TextsAndMessagesKeepTheirLimits)
{
    const std::string longText(300, 'x');
    GefErrorStore store;
    store.recordText(42, longText.c_str(), 0, 0, kGefError);
    EXPECT_EQ(store.at(0).text, std::string(127, 'x'));
    // For code 42 the message is the prefix, the stored text and a newline.
    EXPECT_EQ(store.message(store.at(0)), " GEF 100: " + std::string(127, 'x') + "\n");
}

// record returns 1 while there is room and 0 once 1000 records are stored; a refused record leaves
// the size unchanged.
TEST(GefErrorStore, FullStoreRefusesFurtherRecords)
{
    GefErrorStore store;
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(store.record(8, GefKey::None, 0, 0, kGefSevere), 1);
    EXPECT_EQ(store.record(8, GefKey::None, 0, 0, kGefSevere), 0);
    EXPECT_EQ(store.size(), 1000u);
}

// levelAll gives 3 over a standard-minor and a GEF-warning record; after a standard-severe record
// levelRecent gives 1 and lastLevel gives 11.
TEST(GefErrorStore, LevelClassesCountTheStandardLevels)
{
    GefErrorStore store;
    store.record(2005, GefKey::None, 0, 0, kStandardMinor);
    store.record(1004, GefKey::None, 0, 0, kGefWarning);
    EXPECT_EQ(store.levelAll(), 3);
    store.record(2004, GefKey::None, 0, 0, kStandardSevere);
    EXPECT_EQ(store.levelRecent(), 1);
    EXPECT_EQ(store.lastLevel(), 11);
}

} // namespace
