// The keyword store as the header reader uses it: every field a text.
#include "GefKeywordStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace sonvel;

// One error copied out of the record: its code, level and message text. The defaulted == lets
// whole vectors of them be compared in one EXPECT_EQ.
struct Recorded {
    int32_t code;
    int32_t level;
    std::string message;
    bool operator==(const Recorded &) const = default;
};

// Prints a Recorded so that gtest can show which entry differs when two vectors do not match.
std::ostream &operator<<(std::ostream &os, const Recorded &r)
{
    return os << "{" << r.code << ", " << r.level << ", \"" << r.message << "\"}";
}

class GefKeywordStoreTest : public ::testing::Test
{
  protected:
    // Stores one keyword line, with every field given as text, through storeText into the
    // fixture's record. It returns storeText's result, which the tests below expect to be 1 for a
    // known keyword and 0 for an unknown one.
    int line(const char *name, std::initializer_list<const char *> fields)
    {
        return storeText(record, name, fields);
    }

    // Copies every recorded error, in the order recorded, into a Recorded. The text comes from
    // record.errors.message, so the tests compare whole messages, including the leading " GEF
    // 100:".
    std::vector<Recorded> errors() const
    {
        std::vector<Recorded> out;
        for (size_t i = 0; i < record.errors.size(); ++i) {
            const GefErrorRecord &r = record.errors.at(i);
            out.push_back({r.code, r.level, record.errors.message(r)});
        }
        return out;
    }

    // n defaults to 0, the instance the tests read for keywords written without a serial number.
    const GefInstance &get(GefKey key, int32_t n = 0) const { return record.instance(key, n); }

    // gtest builds a new fixture for each test, so every test starts from a fresh record; line()
    // writes it, and get() and errors() read it.
    GefRecord record;
};

TEST_F(GefKeywordStoreTest, NumberedLineStoresItsFields)
{
    // The first field, "2", is the serial number and picks instance 2. The other three become
    // fields 1 to 3, and presence has one bit per stored field.
    EXPECT_EQ(line("COLUMNINFO", {"2", "m", "penetration length", "1"}), 1);
    const GefInstance &info = get(GefKey::COLUMNINFO, 2);
    EXPECT_TRUE(info.given);
    EXPECT_EQ(info.presence, 0b111);
    EXPECT_STREQ(info.text(1), "m");
    EXPECT_STREQ(info.text(2), "penetration length");
    EXPECT_EQ(info.intValue(3), 1);
    EXPECT_TRUE(errors().empty());
}

TEST_F(GefKeywordStoreTest, SerialNumberOutOfRange)
{
    // 251 is one past COLUMNINFO's bound of 250, and 0 is one below MEASUREMENTTEXT's bound of 1.
    // The two errors carry different levels, 2 and 3, and the refused line stores nothing at
    // instance 0.
    line("COLUMNINFO", {"251", "m", "x", "1"});
    line("MEASUREMENTTEXT", {"0", "x", "y"});
    EXPECT_EQ(
        errors(),
        (std::vector<Recorded>{
            {36, 2, " GEF 100: The number for keyword COLUMNINFO is outside the interval (1, 250).\n"},
            {36, 3,
             " GEF 100: The number for keyword MEASUREMENTTEXT is outside the interval (1, 1500).\n"}}));
    EXPECT_FALSE(get(GefKey::MEASUREMENTTEXT, 0).given);
}

TEST_F(GefKeywordStoreTest, SurplusFieldIsStoredAndReported)
{
    // The surplus "7" is reported as error 56, with a count of 2 fields after the serial number,
    // yet the value -9999 is still stored. COMMENT reports error 34 instead, with its limit of 1,
    // and keeps its first text.
    line("COLUMNVOID", {"2", "-9999", "7"});
    EXPECT_EQ(get(GefKey::COLUMNVOID, 2).number(1), -9999.0);
    line("COMMENT", {"before comma", "after comma"});
    EXPECT_STREQ(get(GefKey::COMMENT, 1).text(1), "before comma");
    line("LASTSCAN", {"10", ""}); // an empty surplus text does not count
    line("SCANTIME", {"0.5", "1", "x"});
    EXPECT_EQ(errors(),
              (std::vector<Recorded>{
                  {56, 3, " GEF 100: Too many parameters (2) in keyword COLUMNVOID, serial number 2.\n"},
                  {34, 3, " GEF 100: In keyword COMMENT more parameters than allowed (=1) are found.\n"},
                  {56, 3, " GEF 100: Too many parameters (2) in keyword SCANTIME, serial number 1.\n"}}));
}

TEST_F(GefKeywordStoreTest, FieldsNotGivenTakeTheirDefaults)
{
    // An empty field still marks the line as given but leaves the field absent, so intValue
    // returns the default, 1.
    line("FIRSTSCAN", {""});
    EXPECT_TRUE(get(GefKey::FIRSTSCAN).given);
    EXPECT_FALSE(get(GefKey::FIRSTSCAN).has(1));
    EXPECT_EQ(get(GefKey::FIRSTSCAN).intValue(1), 1);

    // Five empty fields give presence 0 and the defaults 0.0, 1.0, 1 and INT32_MAX for fields 1 to
    // 4.
    line("COLUMNAMPLIFIER", {"1", "", "", "", "", ""});
    const GefInstance &amplifier = get(GefKey::COLUMNAMPLIFIER, 1);
    EXPECT_EQ(amplifier.presence, 0);
    EXPECT_EQ(amplifier.number(1), 0.0);
    EXPECT_EQ(amplifier.number(2), 1.0);
    EXPECT_EQ(amplifier.intValue(3), 1);
    EXPECT_EQ(amplifier.intValue(4), 2147483647);

    line("COLUMNOFFSET", {"1", "3"});
    EXPECT_EQ(get(GefKey::COLUMNOFFSET, 1).number(2), 0.0);
    EXPECT_TRUE(errors().empty());
}

TEST_F(GefKeywordStoreTest, TimecolumnCodeAndUnit)
{
    // Fields not written read as their defaults, 1 and "s". A later line that gives field 3
    // replaces its value and sets bit 2 of presence.
    line("TIMECOLUMN", {"3"});
    EXPECT_EQ(get(GefKey::TIMECOLUMN).intValue(2), 1);
    EXPECT_STREQ(get(GefKey::TIMECOLUMN).text(3), "s");
    EXPECT_EQ(get(GefKey::TIMECOLUMN).presence, 0b001);

    line("TIMECOLUMN", {"3", "", "min"});
    EXPECT_EQ(get(GefKey::TIMECOLUMN).intValue(2), 1);
    EXPECT_STREQ(get(GefKey::TIMECOLUMN).text(3), "min");
    EXPECT_EQ(get(GefKey::TIMECOLUMN).presence, 0b101);
}

TEST_F(GefKeywordStoreTest, ResetDefaultsBeforeAnyStore)
{
    // Defaults hold before any store. Field 3 is -1 for COLUMNINFO but 1 for COLUMNAMPLIFIER, and
    // TIMECOLUMN's field 2 reads -1 here, whereas it reads 1 once a TIMECOLUMN line is stored.
    EXPECT_EQ(get(GefKey::COLUMNINFO, 7).intValue(3), -1);
    EXPECT_EQ(get(GefKey::COLUMNAMPLIFIER, 7).intValue(3), 1);
    EXPECT_EQ(get(GefKey::TIMECOLUMN).intValue(2), -1);
    EXPECT_FALSE(get(GefKey::COLUMNINFO, 7).given);
}

TEST_F(GefKeywordStoreTest, SecondGefidIsRefused)
{
    // Keyword names match whatever their case, so the lowercase line counts as a repeat. It is
    // refused with error 24 at level 1, and field 2 keeps the first line's 1.
    line("GEFID", {"1", "1", "0"});
    line("gefid", {"1", "0", "0"});
    EXPECT_EQ(get(GefKey::GEFID).intValue(2), 1);
    EXPECT_EQ(errors(), (std::vector<Recorded>{{24, 1, " GEF 100:\tRepeated keyword encountered: GEFID\n"}}));
}

TEST_F(GefKeywordStoreTest, ScanFrequencyIsKeptAsScanTime)
{
    // A frequency of 0 records error 57 and stores nothing. A frequency of 50 Hz is kept as
    // SCANTIME instance 1, with a time of 1/50 s as a float; field 2 reads 1, but presence marks
    // only field 1.
    line("SCANFREQUENCY", {"0"});
    EXPECT_FALSE(get(GefKey::SCANTIME, 1).given);
    line("SCANFREQUENCY", {"50"});
    const GefInstance &entry = get(GefKey::SCANTIME, 1);
    EXPECT_EQ(entry.floatValue(1), 1.0f / 50.0f);
    EXPECT_EQ(entry.intValue(2), 1);
    EXPECT_EQ(entry.presence, 0b01);
    EXPECT_EQ(errors(), (std::vector<Recorded>{
                            {57, 4, " GEF 100: A scanfrequency of 0 Hz is silly. It is skipped.\n"}}));
}

TEST_F(GefKeywordStoreTest, UnknownKeyword)
{
    // An unknown keyword returns 0 and records error 4; a known keyword written in lower case
    // returns 1.
    EXPECT_EQ(line("COLUMNX", {"3"}), 0);
    EXPECT_EQ(line("column", {"3"}), 1);
    EXPECT_EQ(get(GefKey::COLUMN).intValue(1), 3);
    EXPECT_EQ(errors(), (std::vector<Recorded>{{4, 3, " GEF 100: Unknown keyword COLUMNX found.\n"}}));
}

TEST_F(GefKeywordStoreTest, RepeatedLineReplacesFieldsAndPresence)
{
    // A repeated line replaces every field. Its empty fields clear their presence bits, so only
    // field 3 stays marked.
    line("COMPANYID", {"Firm", "123", "31"});
    line("COMPANYID", {"", "", "49"});
    const GefInstance &company = get(GefKey::COMPANYID);
    EXPECT_EQ(company.presence, 0b100);
    EXPECT_STREQ(company.text(1), ""); // an empty text replaces the text
    EXPECT_EQ(company.intValue(3), 49);
}

TEST_F(GefKeywordStoreTest, NumbersIgnoreTheProcessLocale)
{
    // The values must read as the same doubles as the C++ literals, whatever decimal separator the
    // process locale uses.
    line("ZID", {"31000", "1.14", "0.01"});
    EXPECT_EQ(get(GefKey::ZID).number(2), 1.14);
    line("MEASUREMENTVAR", {"1", "1500.000000", "mm2", "area"});
    EXPECT_EQ(get(GefKey::MEASUREMENTVAR, 1).floatValue(1), 1500.0f);
}

TEST_F(GefKeywordStoreTest, CharFieldIsBlankWhenEmpty)
{
    // Unlike the empty fields above, an empty character field counts as present and reads as a
    // blank. Of "!x", only the first character is kept.
    line("COLUMNSEPARATOR", {""});
    EXPECT_EQ(get(GefKey::COLUMNSEPARATOR).charValue(1), ' ');
    EXPECT_TRUE(get(GefKey::COLUMNSEPARATOR).has(1));
    line("RECORDSEPARATOR", {"!x"});
    EXPECT_EQ(get(GefKey::RECORDSEPARATOR).charValue(1), '!');
}

TEST_F(GefKeywordStoreTest, YearWrittenShort)
{
    // Two of the three lines record error 25, at levels 4 and 3. The year is stored as written, so
    // "04" reads back as 4.
    line("FILEDATE", {"2004", "3", "14"});
    line("FILEDATE", {"04", "3", "14"});
    line("STARTDATE", {"0", "0", "1"});
    EXPECT_EQ(get(GefKey::FILEDATE).intValue(1), 4);
    EXPECT_EQ(errors(), (std::vector<Recorded>{{25, 4, " GEF 100:\tThe year should be written as yyyy.\n"},
                                               {25, 3, " GEF 100:\tThe year should be written as yyyy.\n"}}));
}

TEST_F(GefKeywordStoreTest, StructureEntryByKeywordName)
{
    // The first field names a keyword, and that name picks the instance: MEASUREMENTTEXT gives
    // instance 32. A name that is not a keyword lands at instance 0.
    line("STRUCTURETEXT", {"MEASUREMENTTEXT", "a", "b", "c", "d", "e", "f", "g", "h"});
    const GefInstance &entry = get(GefKey::STRUCTURETEXT, 32);
    EXPECT_TRUE(entry.given);
    EXPECT_STREQ(entry.text(1), "MEASUREMENTTEXT");
    EXPECT_STREQ(entry.text(9), "h");
    EXPECT_EQ(entry.presence, 0xFF);
    line("STRUCTURETYPE", {"NOSUCHKEYWORD", "x"});
    EXPECT_TRUE(get(GefKey::STRUCTURETYPE, 0).given);
}

TEST_F(GefKeywordStoreTest, ValueModeSwitchByName)
{
    // A record starts in Binary mode. "string" switches it to Text, "number" is refused and leaves
    // the mode as it was, and "Getal" switches it back to Binary.
    EXPECT_EQ(record.valueMode(), GefValueMode::Binary);
    EXPECT_TRUE(record.setValueMode("string"));
    EXPECT_EQ(record.valueMode(), GefValueMode::Text);
    EXPECT_FALSE(record.setValueMode("number"));
    EXPECT_EQ(record.valueMode(), GefValueMode::Text);
    EXPECT_TRUE(record.setValueMode("Getal"));
    EXPECT_EQ(record.valueMode(), GefValueMode::Binary);
    // The text-mode store keeps the mode the caller had.
    line("COLUMN", {"2"});
    EXPECT_EQ(record.valueMode(), GefValueMode::Binary);
}

TEST_F(GefKeywordStoreTest, ColumnOfAQuantityNumber)
{
    // The lookup returns the first column whose COLUMNINFO field 3 holds the quantity number, so
    // quantity 2 gives column 2 rather than 3. Quantity 11 sits in column 4, past COLUMN's 3, and
    // gives 0. Quantity -1 matches column 1, whose field 3 keeps its default of -1.
    line("COLUMN", {"3"});
    line("COLUMNINFO", {"2", "MPa", "qc", "2"});
    line("COLUMNINFO", {"3", "MPa", "qc again", "2"});
    line("COLUMNINFO", {"4", "m", "beyond COLUMN", "11"});
    EXPECT_EQ(record.columnOfQuantity(2), 2);
    EXPECT_EQ(record.columnOfQuantity(11), 0);
    EXPECT_EQ(record.columnOfQuantity(-1), 1); // column 1 was never given
}

TEST_F(GefKeywordStoreTest, ResetKeepsErrorsButForgetsTheLast)
{
    // reset clears the stored keywords but keeps the one error from COLUMNX, and lastCode then
    // reads -1.
    line("COLUMNX", {"3"});
    line("COLUMN", {"3"});
    record.reset();
    EXPECT_FALSE(record.given(GefKey::COLUMN));
    EXPECT_EQ(record.errors.size(), 1u);
    EXPECT_EQ(record.errors.lastCode(), -1);
}

} // namespace
