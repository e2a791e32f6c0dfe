// Column operations of the C interface: adding, deleting, minimum and
// maximum, a new empty data block, and the DIF export of the data block.
#include "SonvelTestSupport.h"
#include "TempFolder.h"

#include <cfloat>
#include <string>
#include <vector>

namespace
{

// Fixture for the column operations; every test starts from the record given by GefLibraryTest,
// and threeColumns builds the common starting block on top of it.
class ColumnOperationsTest : public GefLibraryTest
{
  protected:
    // Three columns of four scans: column c holds c * 10 + scan; voids -1, -2, -3.
    void threeColumns()
    {
        // ASSERT_EQ in a void helper returns only from threeColumns, so a failed init leaves the
        // calling test running on whatever record exists.
        ASSERT_EQ(init_gef_for_editing(3, 4), 1);
        for (int32_t c = 1; c <= 3; ++c) {
            const std::string unit = "u" + std::to_string(c), name = "q" + std::to_string(c);
            set_columninfo(c, unit.c_str(), name.c_str(), c);
            // Voids -1, -2 and -3 lie below every data value (11 to 34), so no stored value counts
            // as void until a test writes one.
            set_columnvoid(c, -double(c));
            // The stated range matches the data, e.g. column 3 gets 31 to 34, which later tests
            // read back after a column moves.
            set_columnminmax(c, c * 10.0 + 1, c * 10.0 + 4);
            for (int32_t s = 1; s <= 4; ++s)
                set_data(c, s, c * 10.0 + s);
        }
        // Drains the error list so each test compares only the errors its own calls record.
        takeErrors();
    }
};

TEST_F(ColumnOperationsTest, DeletingAColumnMovesTheLaterOnesDown)
{
    threeColumns();
    // Offset on scan 2 of column 3; after deleting column 1 it must be found under column 2.
    set_columnoffset(3, 2, 0.5);
    set_columnamplifier(3, 0.25f, 2.0f, 1, 4, "V");
    // DATACONVERSION refers to quantity numbers, not column places, so deleting column 1 leaves
    // its 3 unchanged.
    set_dataconversion(1, 3, 1, "ADD", "1", "u", "q", 3, "-");
    // Deleting column 1 moves old column 2 to place 1 and old column 3 to place 2, keyword entries
    // and data alike.
    EXPECT_EQ(delete_column(1), 1);
    EXPECT_EQ(get_column(), 2);
    EXPECT_DOUBLE_EQ(get_columnvoid(2), -3.0);
    EXPECT_DOUBLE_EQ(get_columnvoid(1), -2.0);
    EXPECT_STREQ(get_columninfo_grootheid(1), "q2");
    EXPECT_STREQ(get_columninfo_eenheid(2), "u3");
    // The quantity number is carried with the entry and not renumbered: place 2 still reports 3.
    EXPECT_EQ(get_columninfo_nummer(2), 3);
    EXPECT_DOUBLE_EQ(get_columnminmax_max(2), 34.0);
    EXPECT_EQ(get_columnoffset_scan(2), 2);
    EXPECT_FLOAT_EQ(get_columnamplifier_versterking(2), 2.0f);
    EXPECT_STREQ(get_columnamplifier_eenheid(2), "V");
    // DATACONVERSION keeps its numbers.
    EXPECT_EQ(get_dataconversion_qn_old(1), 3);
    for (int32_t s = 1; s <= 4; ++s) {
        EXPECT_DOUBLE_EQ(get_data(1, s), 20.0 + s);
        EXPECT_DOUBLE_EQ(get_data(2, s), 30.0 + s);
    }
    EXPECT_EQ(takeErrors(), std::vector<GefError>{});
    // The last column's entries are gone.
    set_column(3);
    EXPECT_EQ(get_columnoffset_flag(3), 0);
    EXPECT_EQ(get_columnvoid_flag(3), 0);
    EXPECT_EQ(get_columninfo_flag(3), 0);
}

TEST_F(ColumnOperationsTest, DeletingKeepsGivenFlagsAndPresenceBits)
{
    threeColumns();
    // An empty unit is stored as not given, while the name and number are given.
    set_columninfo(3, "", "only a name", 7); // unit given empty: not present
    // After deleting column 2, old entry 3 lands at place 2 with the same mix: flag set, unit
    // absent, name and number kept.
    EXPECT_EQ(delete_column(2), 1);
    EXPECT_EQ(get_columninfo_flag(2), 1);
    EXPECT_EQ(get_columninfo_eenheid(2), nullptr);
    EXPECT_STREQ(get_columninfo_grootheid(2), "only a name");
    EXPECT_EQ(get_columninfo_nummer(2), 7);
    EXPECT_DOUBLE_EQ(get_columnvoid(1), -1.0); // columns before c stay
}

TEST_F(ColumnOperationsTest, DeletingLowersTimeAndSupplyColumnsAboveIt)
{
    ASSERT_EQ(init_gef_for_editing(5, 2), 1);
    // Neither TIMECOLUMN (5) nor either supply reference (4 and 1) points at column 3, so the
    // deletion below is allowed.
    set_timecolumn(5, 1, "s");
    set_columnpowersupply(2, 0.0f, 1.0f, 4, "V"); // column 2 fed by column 4
    set_columnpowersupply(4, 0.0f, 1.0f, 1, "V"); // column 4 fed by column 1
    EXPECT_EQ(delete_column(3), 1);
    EXPECT_EQ(get_column(), 4);
    // References above the deleted column drop by one: TIMECOLUMN 5 becomes 4 and supply source 4
    // becomes 3; source 1 stays 1.
    EXPECT_EQ(get_timecolumn_kolom(), 4);
    EXPECT_EQ(get_columnpowersupply_voedingskolom(2), 3);
    EXPECT_EQ(get_columnpowersupply_voedingskolom(3), 1); // entry 4 moved to 3, its supply below c
    EXPECT_EQ(get_columnpowersupply_flag(4), 0);
}

TEST_F(ColumnOperationsTest, RefusedDeletionsChangeNothing)
{
    threeColumns();
    // Column 2 is now the time column and column 3 feeds column 1, so neither may be deleted.
    set_timecolumn(2, 1, "s");
    set_columnpowersupply(1, 0.0f, 1.0f, 3, "V");
    takeErrors();

    // Refused with error 1013 at level 3.
    EXPECT_EQ(delete_column(2), 0);
    EXPECT_EQ(get_error_level_last(), 3);
    EXPECT_EQ(delete_column(3), 0);
    EXPECT_EQ(get_error_level_last(), 3);
    // Column 0 is outside 1 to 3: error 7, recorded at level 1 by delete_column.
    EXPECT_EQ(delete_column(0), 0);
    EXPECT_EQ(get_error_level_last(), 1);
    EXPECT_EQ(delete_column(4), 0);
    EXPECT_EQ(takeErrors(),
              (std::vector<GefError>{
                  {1013, " GEF-DATA: Column 2 is not deleted since it is referenced in TIMECOLUMN.\n"},
                  {1014, " GEF-DATA: Column 3 is not deleted since it is referenced in COLUMNPOWERSUPPLY.\n"},
                  {7, " GEF 100: The column required: 0 is outside the interval (1,  3)\n"},
                  {7, " GEF 100: The column required: 4 is outside the interval (1,  3)\n"}}));
    // After four refusals the count, voids and data are as threeColumns left them.
    EXPECT_EQ(get_column(), 3);
    EXPECT_DOUBLE_EQ(get_columnvoid(2), -2.0);
    EXPECT_DOUBLE_EQ(get_data(3, 4), 34.0);
}

TEST_F(ColumnOperationsTest, AddedColumnHoldsZerosWithItsKeywords)
{
    threeColumns();
    // Returns the new column count, 3 + 1 = 4; the new column takes the given unit, name, number
    // and void, with range 0 to 0.
    EXPECT_EQ(add_data_column("kPa", "waterspanning", 6, -9999.0), 4);
    EXPECT_EQ(get_column(), 4);
    EXPECT_STREQ(get_columninfo_eenheid(4), "kPa");
    EXPECT_STREQ(get_columninfo_grootheid(4), "waterspanning");
    EXPECT_EQ(get_columninfo_nummer(4), 6);
    EXPECT_DOUBLE_EQ(get_columnvoid(4), -9999.0);
    EXPECT_DOUBLE_EQ(get_columnminmax_min(4), 0.0);
    EXPECT_DOUBLE_EQ(get_columnminmax_max(4), 0.0);
    for (int32_t s = 1; s <= 4; ++s) {
        EXPECT_DOUBLE_EQ(get_data(4, s), 0.0);
        EXPECT_DOUBLE_EQ(get_data(3, s), 30.0 + s); // the old columns are kept
    }
    set_data(4, 2, 5.5);
    EXPECT_DOUBLE_EQ(get_data(4, 2), 5.5);
    EXPECT_TRUE(takeErrors().empty());
}

TEST_F(ColumnOperationsTest, AddingNeedsKnownScans)
{
    // With no scans known the column cannot be added: the call returns 0 and COLUMN stays not
    // given.
    EXPECT_EQ(add_data_column("m", "x", 1, 0.0), 0);
    EXPECT_EQ(get_column_flag(), 0);
}

TEST_F(ColumnOperationsTest, MinimumAndMaximumLeaveVoidValuesOut)
{
    threeColumns();
    // -2 is column 2's void, so scan 1 drops out and the minimum becomes scan 2's 22.
    set_data(2, 1, -2.0); // void
    set_data(2, 3, 100.0);
    EXPECT_EQ(calc_columnminmax(2), 1);
    EXPECT_DOUBLE_EQ(get_columnminmax_min(2), 22.0);
    EXPECT_DOUBLE_EQ(get_columnminmax_max(2), 100.0);

    // A column of void values only keeps its COLUMNMINMAX.
    for (int32_t s = 1; s <= 4; ++s)
        set_data(1, s, -1.0);
    // When every value is void, no new range is computed and the stated 11 to 14 from threeColumns
    // remains.
    EXPECT_EQ(calc_columnminmax(1), 1);
    EXPECT_DOUBLE_EQ(get_columnminmax_min(1), 11.0);

    set_data(3, 4, -50.0);
    // For three columns this returns 4, one more than COLUMN, as it does at 166 (count 0) and 179.
    EXPECT_EQ(calc_all_columnminmax(), 4);
    // -50 is not column 3's void (-3), so it counts; the maximum is now scan 3's 33.
    EXPECT_DOUBLE_EQ(get_columnminmax_min(3), -50.0);
    EXPECT_DOUBLE_EQ(get_columnminmax_max(3), 33.0);
    EXPECT_TRUE(takeErrors().empty());
}

TEST_F(ColumnOperationsTest, MinimumAndMaximumOfColumnsThatCannotBeRead)
{
    // On the fixture's record with no COLUMN, both calls fail, and together they record error 2
    // once.
    EXPECT_EQ(calc_columnminmax(1), 0);
    EXPECT_EQ(calc_all_columnminmax(), 1);
    EXPECT_EQ(takeErrors(), (std::vector<GefError>{{2, " GEF 100: Number  is unknown.\n"}}));

    threeColumns();
    EXPECT_EQ(calc_columnminmax(4), 0);
    // The same error 7 as delete_column records, here at level 3.
    EXPECT_EQ(get_error_level_last(), 3);
    EXPECT_EQ(takeErrors(), (std::vector<GefError>{
                                {7, " GEF 100: The column required: 4 is outside the interval (1,  3)\n"}}));

    // COLUMN without a data block: error 8 once per column.
    free_gef();
    // A fresh record with COLUMN 3 but no data block: each of the three columns records error 8,
    // and the count is still 4.
    ASSERT_EQ(init_gef(), 1);
    set_column(3);
    EXPECT_EQ(calc_all_columnminmax(), 4);
    const std::vector<GefError> errors = takeErrors();
    ASSERT_EQ(errors.size(), 3u);
    for (const GefError &e : errors)
        EXPECT_EQ(e, (GefError{8, " GEF 100: Unknown number of scans.\n"}));
}

TEST_F(ColumnOperationsTest, EmptyDataBlockOfZeros)
{
    threeColumns();
    // Replaces the 3 by 4 block with a 2 by 5 block of zeros; COLUMN, the scan count and LASTSCAN
    // follow the new sizes.
    EXPECT_EQ(create_new_empty_datablock(2, 5), 1);
    EXPECT_EQ(get_nr_scans(), 5);
    EXPECT_EQ(get_lastscan(), 5);
    EXPECT_EQ(get_column(), 2);
    for (int32_t c = 1; c <= 2; ++c) {
        for (int32_t s = 1; s <= 5; ++s)
            EXPECT_DOUBLE_EQ(get_data(c, s), 0.0);
    }
    // COLUMNTEXT entry 5 is accepted because the block now has five scans.
    set_columntext_text(5, "room for every scan");
    EXPECT_STREQ(get_columntext_text(5), "room for every scan");
    EXPECT_TRUE(takeErrors().empty());
}

TEST_F(ColumnOperationsTest, EmptyDataBlockRefusals)
{
    threeColumns();
    // Columns must lie in 1 to 250; 251 and 0 both give 1003 at level 1. Scan counts of 0 and -1
    // give 1015.
    EXPECT_EQ(create_new_empty_datablock(251, 10), 0);
    EXPECT_EQ(get_error_level_last(), 1);
    EXPECT_EQ(create_new_empty_datablock(0, 10), 0);
    EXPECT_EQ(create_new_empty_datablock(2, 0), 0);
    EXPECT_EQ(create_new_empty_datablock(2, -1), 0);
    EXPECT_EQ(takeErrors(), (std::vector<GefError>{{1003, " GEF-DATA: Too many columns to print.\n"},
                                                   {1003, " GEF-DATA: Too many columns to print.\n"},
                                                   {1015, " GEF-DATA: Number of scans is negative.\n"},
                                                   {1015, " GEF-DATA: Number of scans is negative.\n"}}));
    // Nothing changed.
    EXPECT_EQ(get_nr_scans(), 4);
    EXPECT_DOUBLE_EQ(get_data(3, 4), 34.0);

    // A block too large to hold: error 22, no matrix.
    EXPECT_EQ(create_new_empty_datablock(250, 2147483647), 0);
    const std::vector<GefError> errors = takeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, 22);
    // get_data(1, 1) now gives DBL_MAX instead of the old 11: unlike the refusals above, this
    // failure does not keep the old block.
    EXPECT_DOUBLE_EQ(get_data(1, 1), DBL_MAX);
}

// The settled case: COLUMN keeps whether it was given; only its value follows.
TEST_F(ColumnOperationsTest, EmptyDataBlockOnAFreshRecordLeavesColumnNotGiven)
{
    EXPECT_EQ(create_new_empty_datablock(2, 3), 1);
    // The block sets LASTSCAN as given, but COLUMN keeps its not-given flag.
    EXPECT_EQ(get_column_flag(), 0);
    EXPECT_EQ(get_lastscan_flag(), 1);
    EXPECT_EQ(get_nr_scans(), 3);
    // Gives COLUMN explicitly before writing to column 2.
    set_column(2);
    set_data(2, 3, 1.5);
    EXPECT_DOUBLE_EQ(get_data(2, 3), 1.5);
}

class DifTest : public GefLibraryTest
{
  protected:
    // Each test gets its own folder, so file names may repeat across tests.
    TempFolder folder;
};

TEST_F(DifTest, TwoColumnsThreeScansWithAVoid)
{
    ASSERT_EQ(init_gef_for_editing(2, 3), 1);
    set_columninfo(1, "m", "length", 1);
    set_columninfo(2, "MPa", "qc", 2);
    set_columnvoid(2, -9999.0);
    const double values[3][2] = {{0.0, 1.5}, {0.02, -9999.0}, {0.04, 2.25}};
    for (int32_t s = 1; s <= 3; ++s) {
        set_data(1, s, values[s - 1][0]);
        set_data(2, s, values[s - 1][1]);
    }
    const std::string path = folder.file("data.dif");
    ASSERT_EQ(write_dif(path.c_str()), 1);
    // TUPLES is 5: a row of names, a row of units, then the three scans. Each row opens with -1,0
    // BOT; a number is written as 0,value with six decimals then V; the void of scan 2 is written
    // as the string row 1,0 with a blank.
    const std::vector<std::string> lines = {"TABLE", "0,1", "\"VIDOVAVOZ\"", "VECTORS", "0,2", "\"\"",
                                            "TUPLES", "0,5", "\"\"", "DATA", "0,0", "\"\"",
                                            // names
                                            "-1,0", "BOT", "1,0", "\"length\"", "1,0", "\"qc\"",
                                            // units
                                            "-1,0", "BOT", "1,0", "\"m\"", "1,0", "\"MPa\"",
                                            // scans
                                            "-1,0", "BOT", "0,0.000000", "V", "0,1.500000", "V", //
                                            "-1,0", "BOT", "0,0.020000", "V", "1,0", "\" \"",    //
                                            "-1,0", "BOT", "0,0.040000", "V", "0,2.250000", "V", //
                                            "-1,0", "EOD"};
    std::string expected;
    for (const std::string &line : lines)
        expected += line + "\r\n";
    EXPECT_EQ(readBytes(path), expected);
    EXPECT_TRUE(takeErrors().empty());
}

TEST_F(DifTest, ColumnsWithoutInfoAndVoidsOfZero)
{
    ASSERT_EQ(init_gef_for_editing(1, 2), 1);
    set_columnvoid(1, 0.0); // a void value of 0 matches nothing
    set_data(1, 2, -1234567.5);
    const std::string path = folder.file("zero.dif");
    ASSERT_EQ(write_dif(path.c_str()), 1);
    const std::string text = readBytes(path);
    // Without COLUMNINFO the name and unit rows hold empty strings.
    EXPECT_NE(text.find("-1,0\r\nBOT\r\n1,0\r\n\"\"\r\n-1,0\r\nBOT\r\n1,0\r\n\"\"\r\n"), std::string::npos);
    EXPECT_NE(text.find("-1,0\r\nBOT\r\n0,0.000000\r\nV\r\n"), std::string::npos);
    EXPECT_NE(text.find("0,-1234567.500000\r\nV\r\n"), std::string::npos);
}

TEST_F(DifTest, FileThatCannotBeMadeGivesZeroWithoutAnErrorRecord)
{
    ASSERT_EQ(init_gef_for_editing(1, 1), 1);
    takeErrors();
    // A missing directory, a null path and an empty path each give 0.
    EXPECT_EQ(write_dif(folder.file("missing/data.dif").c_str()), 0);
    EXPECT_EQ(write_dif(nullptr), 0);
    EXPECT_EQ(write_dif(""), 0);
    EXPECT_TRUE(takeErrors().empty());
    // -1 shows no error was recorded on the record since it was made.
    EXPECT_EQ(get_last_error_code(), -1); // none recorded since the record was made
    // No partial file is left in the folder by any failed call.
    EXPECT_TRUE(folder.names().empty());
}

TEST_F(DifTest, ExistingFileIsReplacedOnlyByACompleteOne)
{
    ASSERT_EQ(init_gef_for_editing(1, 1), 1);
    const std::string path = folder.file("data.dif");
    writeBytes(path, "old contents");
    ASSERT_EQ(write_dif(path.c_str()), 1);
    EXPECT_EQ(readBytes(path).substr(0, 7), "TABLE\r\n");
    // Only the target name remains in the folder, with its old contents replaced by the full DIF
    // text.
    EXPECT_EQ(folder.names(), std::vector<std::string>{"data.dif"});
}

} // namespace
