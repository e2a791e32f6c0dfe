// Opening, preparing and closing the record, and the data matrix.
#include "SonvelTestSupport.h"

#include <cfloat>
#include <string>

namespace
{

// Text of error 1011. The 300 equals the 3 × 100 cells of the matrix opened by the tests below.
const std::string kProductTooLarge300 =
    " GEF-DATA: The product of columns and scans exceeds the maximum allowable value of 300.\n"
    "           Decrease either the number of scans or columns.\n";

using LifecycleTest = GefLibraryTest;

TEST_F(LifecycleTest, EditingPreparesHeaderAndZeroMatrix)
{
    // Besides the matrix, the editing init sets GEFID 1,1,0 and a default procedure code, and it
    // records no error.
    ASSERT_EQ(init_gef_for_editing(3, 100), 1);
    EXPECT_EQ(get_column(), 3);
    EXPECT_EQ(get_lastscan(), 100);
    EXPECT_EQ(get_gefid_release(), 1);
    EXPECT_EQ(get_gefid_versie(), 1);
    EXPECT_EQ(get_gefid_update(), 0);
    EXPECT_STREQ(get_procedurecode_code(), "GEF-CPT-Report");
    EXPECT_EQ(get_procedurecode_release(), 1);
    EXPECT_EQ(get_procedurecode_versie(), 0);
    EXPECT_EQ(get_procedurecode_update(), 0);
    EXPECT_STREQ(get_procedurecode_isoref(), "-");
    EXPECT_EQ(get_nr_scans(), 100);
    for (int32_t c = 1; c <= 3; ++c) {
        // Every cell starts at 0.0. Checking the first and last scan of each column covers both
        // ends of the allocation.
        EXPECT_EQ(get_data(c, 1), 0.0);
        EXPECT_EQ(get_data(c, 100), 0.0);
    }
    EXPECT_TRUE(takeErrors().empty());
    EXPECT_EQ(get_last_error_code(), -1);
}

TEST_F(LifecycleTest, DataCellsAreColumnMajorAndIndependent)
{
    ASSERT_EQ(init_gef_for_editing(3, 4), 1);
    // c * 10 + s gives each cell its own value (column 2, scan 3 holds 23), so any overlap between
    // cells would show when read back.
    for (int32_t c = 1; c <= 3; ++c)
        for (int32_t s = 1; s <= 4; ++s)
            set_data(c, s, c * 10.0 + s);
    for (int32_t c = 1; c <= 3; ++c)
        for (int32_t s = 1; s <= 4; ++s)
            EXPECT_EQ(get_data(c, s), c * 10.0 + s) << c << "," << s;
    EXPECT_TRUE(takeErrors().empty());
}

TEST_F(LifecycleTest, ColumnBeyondMatrixIsRefusedAtLevel2)
{
    ASSERT_EQ(init_gef_for_editing(3, 100), 1);
    // 4 columns × 100 scans = 400 cells, more than the 300 allocated. set_column still returns 1,
    // but it records 1011 at level 2 and keeps 3 columns.
    EXPECT_EQ(set_column(4), 1);
    EXPECT_EQ(get_last_error_code(), 1011);
    EXPECT_EQ(get_error_level_last(), 2);
    EXPECT_EQ(takeErrors(), (std::vector<GefError>{{1011, kProductTooLarge300}}));
    EXPECT_EQ(get_column(), 3);

    EXPECT_EQ(set_column(2), 1);
    EXPECT_EQ(get_column(), 2);
    EXPECT_TRUE(takeErrors().empty());
}

TEST_F(LifecycleTest, LastscanBeyondMatrixIsRefusedAtLevel1)
{
    ASSERT_EQ(init_gef_for_editing(3, 100), 1);
    // 3 × 101 = 303 cells exceed 300. The same message is recorded, this time at level 1, and
    // LASTSCAN stays 100.
    EXPECT_EQ(set_lastscan(101), 1);
    EXPECT_EQ(get_error_level_last(), 1);
    EXPECT_EQ(takeErrors(), (std::vector<GefError>{{1011, kProductTooLarge300}}));
    EXPECT_EQ(get_lastscan(), 100);
}

TEST_F(LifecycleTest, SmallerLastscanChangesTheKeywordOnly)
{
    ASSERT_EQ(init_gef_for_editing(3, 100), 1);
    set_data(2, 100, 7.5);
    // Lowering LASTSCAN keeps the 100-scan matrix and its contents; get_nr_scans still counts the
    // allocated scans.
    EXPECT_EQ(set_lastscan(50), 1);
    EXPECT_EQ(get_lastscan(), 50);
    EXPECT_EQ(get_nr_scans(), 100);
    EXPECT_EQ(get_data(2, 100), 7.5);
}

TEST_F(LifecycleTest, CellOutsideTheMatrixRecordsErrorAndStoresNothing)
{
    struct Case {
        int32_t column, scan;
        GefError error;
    };
    // Columns 0 and 4 and scans 0 and 101 fall just outside the 3 × 100 matrix. The column cases
    // expect error 7 and the scan cases error 38.
    const Case cases[] = {
        {0, 1, {7, " GEF 100: The column required: 0 is outside the interval (1,  250)\n"}},
        {4, 1, {7, " GEF 100: The column required: 4 is outside the interval (1,  250)\n"}},
        {1, 0, {38, " GEF 100: Scan number 0 is outside the interval (1, 100).\n"}},
        {1, 101, {38, " GEF 100: Scan number 101 is outside the interval (1, 100).\n"}},
    };
    ASSERT_EQ(init_gef_for_editing(3, 100), 1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.error.text);
        // A read out of range returns DBL_MAX and records a level-3 error. The set_data that
        // follows records the same error again, so each case leaves two records.
        EXPECT_EQ(get_data(c.column, c.scan), DBL_MAX);
        EXPECT_EQ(get_error_level_last(), 3);
        set_data(c.column, c.scan, 5.0);
        EXPECT_EQ(takeErrors(), (std::vector<GefError>{c.error, c.error}));
    }
    // Nothing landed in a neighbouring cell.
    for (int32_t c = 1; c <= 3; ++c)
        for (int32_t s = 1; s <= 100; ++s)
            ASSERT_EQ(get_data(c, s), 0.0);
}

TEST_F(LifecycleTest, MatrixTooLargeIsRefusedWithoutMarkingScansKnown)
{
    // 100000 × 100000 cells × 8 bytes = 8·10¹⁰ bytes, reported as 78125000 KB (bytes / 1024). No
    // matrix is kept, so get_nr_scans stays −1.
    EXPECT_EQ(init_gef_for_editing(100000, 100000), 0);
    EXPECT_EQ(get_error_level_last(), 1);
    EXPECT_EQ(takeErrors(),
              (std::vector<GefError>{
                  {22, " GEF 100:\tUnsufficient memory is available to store 78125000 Kbytes of data.\n"}}));
    EXPECT_EQ(get_nr_scans(), -1);

    // With no matrix, both the write and the read record an error, two in all.
    set_data(1, 1, 1.0);
    EXPECT_EQ(get_data(1, 1), DBL_MAX);
    EXPECT_EQ(takeErrors().size(), 2u);
}

TEST_F(LifecycleTest, SizeLimitIsCountedInCellsNotIn32BitBytes)
{
    // 65536 x 65536 x 8 bytes wraps to 0 in 32 bits.
    EXPECT_EQ(init_gef_for_editing(65536, 65536), 0);
    // The size comes from the cell count: 65536² × 8 / 1024 = 33554432 KB, not the wrapped 0.
    EXPECT_EQ(get_last_error_code(), 22);
    EXPECT_STREQ(get_last_error_text(),
                 " GEF 100:\tUnsufficient memory is available to store 33554432 Kbytes of data.\n");
    // 2147483647² × 8 / 1024, truncated, gives 36028796985409536 KB, which needs 64-bit arithmetic
    // throughout.
    EXPECT_EQ(init_gef_for_editing(2147483647, 2147483647), 0);
    EXPECT_STREQ(get_last_error_text(),
                 " GEF 100:\tUnsufficient memory is available to store 36028796985409536 Kbytes of data.\n");
    // A negative column count is refused with the same code 22 and leaves no matrix.
    EXPECT_EQ(init_gef_for_editing(-1, 10), 0);
    EXPECT_EQ(get_last_error_code(), 22);
    EXPECT_EQ(get_nr_scans(), -1);
}

TEST_F(LifecycleTest, EmptyMatrixIsValid)
{
    // A dissipation test without samples.
    ASSERT_EQ(init_gef_for_editing(3, 0), 1);
    // Zero scans give an empty matrix, and the init counts as a success with no error.
    EXPECT_EQ(get_nr_scans(), 0);
    EXPECT_EQ(get_column(), 3);
    EXPECT_EQ(get_lastscan(), 0);
    EXPECT_TRUE(takeErrors().empty());
}

TEST_F(LifecycleTest, GeneralInitStoresNoProcedurecode)
{
    // init_gef_general sets the sizes and GEFID like the editing init but leaves the procedure
    // code unset. A size that is too large is refused the same way.
    ASSERT_EQ(init_gef_general(2, 5), 1);
    EXPECT_EQ(get_column(), 2);
    EXPECT_EQ(get_lastscan(), 5);
    EXPECT_EQ(get_gefid_flag(), 1);
    EXPECT_EQ(get_procedurecode_flag(), 0);
    EXPECT_EQ(get_nr_scans(), 5);
    EXPECT_EQ(get_data(2, 5), 0.0);
    EXPECT_EQ(init_gef_general(100000, 100000), 0);
    EXPECT_EQ(get_last_error_code(), 22);
    EXPECT_EQ(get_nr_scans(), -1);
}

TEST_F(LifecycleTest, NewInitForgetsThePreviousRecord)
{
    ASSERT_EQ(init_gef_for_editing(2, 2), 1);
    set_fileowner("first");
    set_data(1, 1, 3.0);
    // A second init replaces the record, so the header fields and data of the first are gone.
    ASSERT_EQ(init_gef_for_editing(1, 3), 1);
    EXPECT_EQ(get_fileowner_flag(), 0);
    EXPECT_EQ(get_data(1, 1), 0.0);
    EXPECT_EQ(get_nr_scans(), 3);
}

TEST_F(LifecycleTest, GefidAboveSupportedVersionIsRefused)
{
    ASSERT_EQ(init_gef(), 1);
    // GEFID 1,2,0 is newer than 1,1,0. The call returns 1, records 42 at level 2 and leaves GEFID
    // unset.
    EXPECT_EQ(set_gefid(1, 2, 0), 1);
    EXPECT_EQ(get_error_level_last(), 2);
    EXPECT_EQ(takeErrors(),
              (std::vector<GefError>{
                  {42, " GEF 100: Unsupported ID, GEFID is currently supported up to 1, 1, 0\n"}}));
    EXPECT_EQ(get_gefid_flag(), 0);
}

TEST_F(LifecycleTest, TheHeaderIsTheRecordWhileOpen)
{
    EXPECT_NE(the_header(), nullptr);
    free_gef();
    EXPECT_EQ(the_header(), nullptr);
    // Reopens a record so the test ends with one open, as it began.
    ASSERT_EQ(init_gef(), 1);
}

// Every export answers safely without a record: before init_gef and after
// free_gef.
TEST(LifecycleWithoutRecord, ExportsAreSafeAndAnswerAbsent)
{
    // A plain TEST has no fixture, so round 0 runs before any init_gef. Round 1 runs after the
    // init_gef and free_gef pair at the end of round 0.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "before init_gef" : "after free_gef");
        EXPECT_EQ(the_header(), nullptr);
        // With no record, each setter returns 0 and each getter returns its absent value (DBL_MAX,
        // −1, nullptr, 32767, −4 or FLT_MAX). The error queries answer as for an empty store, and
        // free_gef returns 1.
        EXPECT_EQ(init_gef_for_editing(2, 2), 0);
        EXPECT_EQ(set_column(3), 0);
        EXPECT_EQ(set_fileowner("x"), 0);
        EXPECT_EQ(set_measurementtext(1, "a", "b"), 0);
        set_data(1, 1, 2.0);
        EXPECT_EQ(get_data(1, 1), DBL_MAX);
        EXPECT_EQ(get_nr_scans(), -1);
        EXPECT_EQ(get_column(), 32767);
        EXPECT_EQ(get_fileowner(), nullptr);
        EXPECT_EQ(get_columninfo_nummer(4), -4);
        EXPECT_EQ(get_columnvoid(1), DBL_MAX);
        EXPECT_EQ(get_measurementtext_flag(1), 0);
        EXPECT_EQ(get_scanfreq_waarde(1), FLT_MAX);
        EXPECT_EQ(get_error_code(), 0);
        EXPECT_STREQ(get_error_text(0), "-");
        EXPECT_EQ(get_last_error_code(), -1);
        EXPECT_STREQ(get_last_error_text(), "-");
        EXPECT_EQ(get_error_level_all(), -1);
        EXPECT_EQ(get_error_level_recent(), -1);
        EXPECT_EQ(get_error_level_last(), -1);
        EXPECT_EQ(write_error_log("/tmp/never-written.log"), 0);
        EXPECT_EQ(free_gef(), 1);
        if (round == 0) {
            ASSERT_EQ(init_gef(), 1);
            ASSERT_EQ(free_gef(), 1);
        }
    }
}

} // namespace
