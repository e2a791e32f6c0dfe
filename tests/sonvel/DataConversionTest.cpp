// volt2phys: DATACONVERSION entries applied to the data.
#include "ReadTestSupport.h"

namespace
{

// Fixture that builds a two-column record for volt2phys. Its helpers use fatal assertions, and in
// gtest those return only from the helper, so the test body still runs after a failed setup.
class DataConversionTest : public GefReadTest
{
  protected:
    // Column 1 with quantity number 2, column 2 with quantity number 5.
    void twoColumns(int32_t scans, double first, double second)
    {
        ASSERT_EQ(init_gef_for_editing(2, scans), 1);
        set_columninfo(1, "V", "raw cone", 2);
        set_columninfo(2, "V", "supply", 5);
        for (int32_t s = 1; s <= scans; ++s) {
            set_data(1, s, first);
            set_data(2, s, second);
        }
    }

    // Adds conversion entry n from the given scan, with empty unit and quantity names. The info
    // selects the operand column by quantity number: "5" picks column 2, while "9" matches no
    // column and the entry is left in place.
    void entry(int32_t n, int32_t scan, const char *method, const char *info, int32_t qnNew = 2)
    {
        ASSERT_EQ(set_dataconversion(n, 2, scan, method, info, "", "", qnNew, ""), 1);
    }
};

TEST_F(DataConversionTest, PolynomialByHornersRule)
{
    twoColumns(1, 2.0, 0.0);
    // The info "3;1;2;0.5" holds a count of three coefficients, then 1, 2 and 0.5 from the
    // constant term up. So the raw 2.0 becomes 1 + 2·2 + 0.5·4 = 7.
    ASSERT_EQ(set_dataconversion(1, 2, 1, "polynomial", "3;1;2;0.5", "MPa", "conusweerstand", 7, "x"), 1);
    EXPECT_EQ(volt2phys(0), 1);
    EXPECT_DOUBLE_EQ(get_data(1, 1), 7.0);
    // The entry leaves the record and hands its names to the column.
    EXPECT_EQ(get_dataconversion_flag(1), 0);
    EXPECT_STREQ(get_columninfo_eenheid(1), "MPa");
    EXPECT_STREQ(get_columninfo_grootheid(1), "conusweerstand");
    EXPECT_EQ(get_columninfo_nummer(1), 7);
    EXPECT_TRUE(takeErrors().empty());
}

TEST_F(DataConversionTest, EntriesListedOutOfScanOrderConvertEachScanOnce)
{
    // Column 1 is 0 and column 2 is 1, so a scan converted twice would read 2. Every scan reading
    // 1 shows that the entries at scans 51 and 1 together cover each scan exactly once.
    twoColumns(100, 0.0, 1.0);
    entry(1, 51, "ADD", "5");
    entry(2, 1, "ADD", "5");
    EXPECT_EQ(volt2phys(0), 1);
    for (int32_t s = 1; s <= 100; ++s)
        ASSERT_DOUBLE_EQ(get_data(1, s), 1.0) << s;
}

TEST_F(DataConversionTest, EntriesInScanOrderSplitTheScans)
{
    // Column 1 starts at 10 and column 2 at 2. Scans 1 to 50 end at 10 − 2 = 8, and the expected
    // 16 for scans 51 to 100 equals (10 − 2) × 2.
    twoColumns(100, 10.0, 2.0);
    entry(1, 1, "SUBSTRACT", "5");
    // Two entries from one scan: the first ends where the second begins.
    entry(2, 51, "MULTIPLY", "5");
    entry(3, 51, "MULTIPLY", "5");
    EXPECT_EQ(volt2phys(0), 1);
    EXPECT_DOUBLE_EQ(get_data(1, 1), 8.0);
    EXPECT_DOUBLE_EQ(get_data(1, 50), 8.0);
    EXPECT_DOUBLE_EQ(get_data(1, 51), 16.0);
    EXPECT_DOUBLE_EQ(get_data(1, 100), 16.0);
}

TEST_F(DataConversionTest, RatioByZeroGivesTheVoidValue)
{
    // Scan 1 divides 6 by 0 and gets column 1's void value −99; scan 2 divides 6 by 3 and gets 2.
    twoColumns(2, 6.0, 0.0);
    set_data(2, 2, 3.0);
    set_columnvoid(1, -99.0);
    entry(1, 1, "RATIO", "5");
    EXPECT_EQ(volt2phys(0), 1);
    EXPECT_DOUBLE_EQ(get_data(1, 1), -99.0);
    EXPECT_DOUBLE_EQ(get_data(1, 2), 2.0);
}

TEST_F(DataConversionTest, VoidSecondValueGivesTheFirstColumnItsVoid)
{
    // At scan 1 the operand is void, so column 1 takes column 2's void value −1 and its void flag.
    // Scan 2 adds normally: 6 + 3 = 9.
    twoColumns(2, 6.0, -1.0);
    set_data(2, 2, 3.0);
    set_columnvoid(2, -1.0);
    entry(1, 1, "ADD", "5");
    EXPECT_EQ(volt2phys(0), 1);
    EXPECT_EQ(get_columnvoid_flag(1), 1);
    EXPECT_DOUBLE_EQ(get_columnvoid(1), -1.0);
    EXPECT_DOUBLE_EQ(get_data(1, 1), -1.0);
    EXPECT_DOUBLE_EQ(get_data(1, 2), 9.0);
}

TEST_F(DataConversionTest, OffsetMovesTheGivenScanToTheGivenValue)
{
    twoColumns(2, 0.5, 0.0);
    set_data(1, 2, 1.5);
    set_columnminmax(1, 0.5, 1.5);
    // The info " 1 ; 0 " (blanks are accepted) asks scan 1 to become 0. Its 0.5 is subtracted from
    // every scan, so 1.5 becomes 1.0 and the stored min and max shift from 0.5 and 1.5 to 0 and 1.
    entry(1, 1, "OFFSET", " 1 ; 0 ");
    EXPECT_EQ(volt2phys(0), 1);
    EXPECT_DOUBLE_EQ(get_data(1, 1), 0.0);
    EXPECT_DOUBLE_EQ(get_data(1, 2), 1.0);
    EXPECT_DOUBLE_EQ(get_columnminmax_min(1), 0.0);
    EXPECT_DOUBLE_EQ(get_columnminmax_max(1), 1.0);
}

TEST_F(DataConversionTest, UserMethodsStayUntouched)
{
    twoColumns(2, 1.0, 1.0);
    // A USERDEFINED entry stays in the record with flag 1 and leaves the data alone, while
    // volt2phys still returns 1.
    entry(1, 1, "USERDEFINED", "whatever");
    EXPECT_EQ(volt2phys(0), 1);
    EXPECT_EQ(get_dataconversion_flag(1), 1);
    EXPECT_DOUBLE_EQ(get_data(1, 1), 1.0);
}

TEST_F(DataConversionTest, UnknownMethodIsDroppedWithWarning42)
{
    twoColumns(2, 1.0, 1.0);
    // The DIVIDE entry is removed with warning 42 at level 4, so the ADD entry behind it is read
    // back as entry 1. That entry is applied (1 + 1 = 2), yet volt2phys returns 0.
    entry(1, 1, "DIVIDE", "5");
    entry(2, 1, "ADD", "5");
    EXPECT_EQ(volt2phys(0), 0);
    EXPECT_EQ(takeErrors(), (std::vector<GefError>{{42, " GEF 100: Illegal method of dataconversion\n"}}));
    EXPECT_EQ(get_error_level_last(), 4);
    EXPECT_EQ(get_dataconversion_flag(1), 0);
    EXPECT_DOUBLE_EQ(get_data(1, 1), 2.0);
}

TEST_F(DataConversionTest, EntriesThatCannotBeAppliedStay)
{
    struct Case {
        const char *method;
        const char *info;
    };
    // Each case fails without recording an error: quantity number 9 matches no column, and "x" is
    // not a number. The polynomial cases have a count of 0, fewer coefficients than the count, or
    // a non-number. The offset cases ask for scan 3 of only two scans, or give no info.
    const Case cases[] = {
        {"ADD", "9"},
        {"ADD", "x"},
        {"POLYNOMIAL", "0;1"},
        {"POLYNOMIAL", "3;1;2"},
        {"POLYNOMIAL", "2;1;x"},
        {"OFFSET", "3;0"},
        {"OFFSET", ""},
    };
    for (const Case &c : cases) {
        twoColumns(2, 1.0, 1.0);
        entry(1, 1, c.method, c.info);
        EXPECT_EQ(volt2phys(0), 0) << c.method << " " << c.info;
        EXPECT_EQ(get_dataconversion_flag(1), 1) << c.method << " " << c.info;
        EXPECT_DOUBLE_EQ(get_data(1, 1), 1.0) << c.method << " " << c.info;
    }
    EXPECT_TRUE(takeErrors().empty());
}

TEST_F(DataConversionTest, OffsetAtAVoidScanFails)
{
    twoColumns(2, -5.0, 1.0);
    set_columnvoid(1, -5.0);
    // Scan 1 holds column 1's void value −5, so there is no measured value to move to 0 and the
    // entry stays.
    entry(1, 1, "OFFSET", "1;0");
    EXPECT_EQ(volt2phys(0), 0);
    EXPECT_EQ(get_dataconversion_flag(1), 1);
}

TEST_F(DataConversionTest, NothingToConvertWithoutData)
{
    // Nothing has been set up in this test, so volt2phys reports 0.
    EXPECT_EQ(volt2phys(0), 0);
}

TEST_F(DataConversionTest, EntriesOutsideFirstAndLastScanAreDroppedSilently)
{
    // There is only one column, with quantity number 2, so MULTIPLY 2 multiplies column 1 by
    // itself. The entries at scans 1 and 4 lie outside FIRSTSCAN 2 and LASTSCAN 3 and vanish
    // without an error.
    ASSERT_EQ(readText(gefFile("#COLUMN= 1\n#COLUMNINFO= 1, V, raw, 2\n#FIRSTSCAN= 2\n#LASTSCAN= 3\n"
                               "#DATACONVERSION= 1, 2, 1, ADD, 2\n#DATACONVERSION= 2, 2, 4, ADD, 2\n"
                               "#DATACONVERSION= 3, 2, 2, MULTIPLY, 2\n",
                               "1\n2\n3\n4\n")),
              1);
    EXPECT_EQ(volt2phys(0), 1);
    EXPECT_EQ(get_dataconversion_flag(1), 0);
    EXPECT_EQ(get_dataconversion_flag(2), 0);
    EXPECT_EQ(get_dataconversion_flag(3), 0);
    // Only the MULTIPLY entry counted, from scan 2 on.
    EXPECT_DOUBLE_EQ(get_data(1, 1), 1.0);
    // Scan 2 gives 2 × 2 = 4, and the fourth data row gives 4 × 4 = 16; that row is converted even
    // though it lies past LASTSCAN.
    EXPECT_DOUBLE_EQ(get_data(1, 2), 4.0);
    EXPECT_DOUBLE_EQ(get_data(1, 4), 16.0);
    EXPECT_TRUE(takeErrors().empty());
}

TEST_F(DataConversionTest, EntryOfScanZeroIsDropped)
{
    // An entry at scan 0 is removed without touching the data, and volt2phys still returns 1.
    ASSERT_EQ(readText(gefFile("#COLUMN= 1\n#COLUMNINFO= 1, V, raw, 2\n#DATACONVERSION= 1, 2, 0, ADD, 2\n",
                               "1\n2\n")),
              1);
    EXPECT_EQ(volt2phys(0), 1);
    EXPECT_EQ(get_dataconversion_flag(1), 0);
    EXPECT_DOUBLE_EQ(get_data(1, 1), 1.0);
}

} // namespace
