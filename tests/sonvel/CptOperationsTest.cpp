// The CPT data operations: friction ratio, friction shift, corrected depth,
// pre-excavation, column order and the time column.
#include "ReadTestSupport.h"

#include <cmath>

namespace
{

class CptOperationsTest : public GefReadTest
{
  protected:
    // Columns with the given quantity numbers; the first holds the lengths.
    void columns(std::initializer_list<int32_t> quantities, const std::vector<double> &lengths)
    {
        ASSERT_EQ(init_gef_for_editing(int32_t(quantities.size()), int32_t(lengths.size())), 1);
        int32_t c = 1;
        for (int32_t qn : quantities) {
            set_columninfo(c, "-", "column", qn);
            ++c;
        }
        for (size_t s = 0; s < lengths.size(); ++s)
            set_data(1, int32_t(s + 1), lengths[s]);
    }

    void fill(int32_t column, double value)
    {
        for (int32_t s = 1; s <= get_nr_scans(); ++s)
            set_data(column, s, value);
    }

    static std::vector<double> steps(int count, double step)
    {
        std::vector<double> v;
        for (int i = 0; i < count; ++i)
            v.push_back(i * step);
        return v;
    }
};

TEST_F(CptOperationsTest, FrictionRatioOverTheSleeveWindow)
{
    columns({1, 2, 3}, steps(51, 0.02));
    fill(2, 10.0);
    fill(3, 0.1);
    set_data(3, 30, 0.0);
    EXPECT_EQ(qn2column(4), 0);
    ASSERT_EQ(calc_rf(0), 1);
    ASSERT_EQ(get_column(), 4);
    EXPECT_EQ(qn2column(4), 4);
    EXPECT_STREQ(get_columninfo_eenheid(4), "%");
    EXPECT_STREQ(get_columninfo_grootheid(4), "Wrijvingsgetal");
    EXPECT_EQ(get_columnvoid(4), 0.0);
    // No window reaches below the surface before 0.08 m.
    for (int32_t s = 1; s <= 4; ++s)
        EXPECT_EQ(get_data(4, s), 0.0) << s;
    EXPECT_NEAR(get_data(4, 5), 1.0, 1e-12);
    EXPECT_NEAR(get_data(4, 26), 1.0, 1e-12);
    EXPECT_EQ(get_data(4, 30), 0.0); // no friction, no ratio
    // The window of the last scans passes the end of the sounding.
    EXPECT_EQ(get_data(4, 51), 0.0);
    EXPECT_EQ(get_columnvoid(1), -10000000.0);
    EXPECT_EQ(get_columnvoid(2), -10000000.0);
    EXPECT_EQ(get_columnvoid(3), -10000000.0);
    EXPECT_EQ(get_measurementvar_flag(5), 0);
    EXPECT_EQ(calc_rf(0), 0);
    EXPECT_TRUE(takeErrors().empty());
}

// Lengths 1/4096 m apart put 550 scans in each sleeve window of 0.134 m; the
// cone values of scan 1001 on are twice as high. The same for 20000 scans,
// which once took seconds.
TEST_F(CptOperationsTest, FrictionRatioOverWindowsOfManyScans)
{
    for (const int scans : {3000, 20000}) {
        SCOPED_TRACE(scans);
        columns({1, 2, 3}, steps(scans, 1.0 / 4096));
        fill(2, 10.0);
        fill(3, 0.1);
        for (int32_t s = 1001; s <= scans; ++s)
            set_data(2, s, 20.0);
        ASSERT_EQ(calc_rf(0), 1);
        // Scan 1001 averages scans 727 to 1276: 274 of them hold 10, 276 hold 20.
        EXPECT_NEAR(get_data(4, 1001), 0.1 * 100 / ((274 * 10.0 + 276 * 20.0) / 550), 1e-9);
        EXPECT_NEAR(get_data(4, 2001), 0.5, 1e-9);
        EXPECT_EQ(get_data(4, 10), 0.0);
        free_gef();
        ASSERT_EQ(init_gef(), 1);
    }
}

TEST_F(CptOperationsTest, FrictionRatioLeavesVoidAndNegativeConeValuesOut)
{
    columns({1, 2, 3}, steps(51, 0.02));
    fill(2, 10.0);
    fill(3, 0.1);
    set_columnvoid(2, -1.0);
    for (int32_t s = 20; s <= 30; s += 2)
        set_data(2, s, -1.0);
    set_data(2, 21, -5.0);
    ASSERT_EQ(calc_rf(0), 1);
    EXPECT_NEAR(get_data(4, 26), 1.0, 1e-12);
    EXPECT_EQ(get_columnvoid(2), -1.0);
}

TEST_F(CptOperationsTest, CorrectedFrictionRatioStoresTheDefaultSleeveDistance)
{
    columns({1, 2, 3}, steps(51, 0.02));
    fill(2, 10.0);
    fill(3, 0.1);
    ASSERT_EQ(calc_rf(1), 1);
    EXPECT_EQ(get_measurementvar_waarde(5), 100.0f);
    EXPECT_STREQ(get_measurementvar_eenheid(5), "mm");
    EXPECT_STREQ(get_measurementvar_grootheid(5), "afstand van de tip tot midden wrijvingsmantel");
    // Shifted by 0.1 m, the first window lies below the surface until 0.18 m.
    EXPECT_EQ(get_data(4, 9), 0.0);
    EXPECT_NEAR(get_data(4, 10), 1.0, 1e-12);
}

TEST_F(CptOperationsTest, FrictionRatioNeedsLengthConeAndFriction)
{
    for (auto quantities : {std::initializer_list<int32_t>{5, 2, 3}, {1, 5, 3}, {1, 2, 5}, {1, 3, 4}}) {
        columns(quantities, steps(5, 0.02));
        EXPECT_EQ(calc_rf(1), 0);
        EXPECT_EQ(get_column(), 3);
        EXPECT_EQ(get_measurementvar_flag(5), 0);
    }
}

TEST_F(CptOperationsTest, FrictionShiftMovesValuesUpByTheSleeveDistance)
{
    columns({1, 3}, steps(51, 0.02));
    for (int32_t s = 1; s <= 51; ++s)
        set_data(2, s, s);
    set_columnminmax(2, 1, 51);
    ASSERT_EQ(gca_shift_friction(), 1);
    EXPECT_EQ(get_data(2, 1), 6.0);
    EXPECT_EQ(get_data(2, 46), 51.0);
    EXPECT_EQ(get_data(2, 47), -10000000.0);
    EXPECT_EQ(get_columnvoid(2), -10000000.0);
    EXPECT_STREQ(get_measurementvar_grootheid(5),
                 "Verstekwaarde afstand van de tip tot midden wrijvingsmantel");
    // The stated range follows the shifted data.
    EXPECT_EQ(get_columnminmax_min(2), 6.0);
    EXPECT_EQ(get_columnminmax_max(2), 51.0);
    EXPECT_EQ(gca_shift_rf(), 0);
}

// The rods halt at 0.2 m for 2000 scans: every scan there takes the friction
// of the first scan at 0.3 m, and the search through the halt stays quick.
TEST_F(CptOperationsTest, FrictionShiftThroughALongHalt)
{
    std::vector<double> lengths;
    for (int k = 0; k <= 10; ++k)
        lengths.push_back(k * 0.02);
    lengths.insert(lengths.end(), 2000, 0.2);
    for (int k = 1; k <= 20; ++k)
        lengths.push_back(0.2 + k * 0.02);
    columns({1, 2, 3}, lengths);
    for (int32_t s = 1; s <= get_nr_scans(); ++s)
        set_data(3, s, s);
    ASSERT_EQ(gca_shift_friction(), 1);
    EXPECT_EQ(get_data(3, 6), 11.0);    // 0.1 m takes 0.2 m, the halt's first scan
    EXPECT_EQ(get_data(3, 11), 2016.0); // 0.2 m takes 0.3 m
    EXPECT_EQ(get_data(3, 1000), 2016.0);
    EXPECT_EQ(get_data(3, 2011), 2016.0);
    EXPECT_EQ(get_data(3, 2031), -10000000.0); // nothing 0.1 m further
}

TEST_F(CptOperationsTest, FrictionRatioShiftUsesMeasurementVar5)
{
    columns({1, 4}, steps(11, 0.02));
    for (int32_t s = 1; s <= 11; ++s)
        set_data(2, s, s);
    set_measurementvar(5, 40.0f, "mm", "afstand");
    ASSERT_EQ(gca_shift_rf(), 1);
    EXPECT_EQ(get_data(2, 1), 3.0);
    EXPECT_EQ(get_data(2, 9), 11.0);
    EXPECT_EQ(get_data(2, 10), -10000000.0);
    EXPECT_EQ(get_columnminmax_flag(2), 0);
}

TEST_F(CptOperationsTest, ShiftWithoutLengthColumnDoesNothing)
{
    columns({5, 3}, steps(5, 0.02));
    set_data(2, 1, 3.0);
    EXPECT_EQ(gca_shift_friction(), 0);
    EXPECT_EQ(get_data(2, 1), 3.0);
    EXPECT_EQ(get_measurementvar_flag(5), 0);
}

TEST_F(CptOperationsTest, CorrectedDepthFromTheResultantInclination)
{
    columns({1, 8}, {0.0, 1.0, 2.0});
    fill(2, 60.0);
    ASSERT_EQ(gca_add_diepte(), 1);
    EXPECT_STREQ(get_columninfo_grootheid(3), "Diepte");
    EXPECT_STREQ(get_columninfo_eenheid(3), "m");
    EXPECT_EQ(get_columninfo_nummer(3), 11);
    EXPECT_NEAR(get_data(3, 1), 0.0, 1e-12);
    EXPECT_NEAR(get_data(3, 2), 0.5, 1e-12);
    EXPECT_NEAR(get_data(3, 3), 1.0, 1e-12);
    EXPECT_NEAR(get_columnminmax_max(3), 1.0, 1e-12);
    // A depth column exists now: nothing more to do.
    EXPECT_EQ(gca_add_diepte(), 1);
    EXPECT_EQ(get_column(), 3);
}

TEST_F(CptOperationsTest, CorrectedDepthPrefersTheTwoAxes)
{
    columns({1, 8, 9, 10}, {0.0, 1.0, 2.0});
    fill(2, 60.0);
    fill(3, 45.0);
    fill(4, 0.0);
    ASSERT_EQ(gca_add_diepte(), 1);
    EXPECT_NEAR(get_data(5, 3), 2.0 / std::sqrt(2.0), 1e-12);
}

TEST_F(CptOperationsTest, CorrectedDepthKeepsVoidLengthsVoid)
{
    columns({1, 8}, {0.0, -1.0, 2.0, 3.0});
    set_columnvoid(1, -1.0);
    fill(2, 0.0);
    set_columnvoid(2, 99.0);
    set_data(2, 4, 99.0); // void inclination counts as vertical
    ASSERT_EQ(gca_add_diepte(), 1);
    EXPECT_EQ(get_columnvoid(3), -1.0);
    EXPECT_EQ(get_data(3, 2), -1.0);
    EXPECT_NEAR(get_data(3, 3), 2.0, 1e-12);
    EXPECT_NEAR(get_data(3, 4), 3.0, 1e-12);
    EXPECT_NEAR(get_columnminmax_min(3), 0.0, 1e-12);
}

TEST_F(CptOperationsTest, CorrectedDepthNeedsLengthAndInclination)
{
    columns({1, 2}, {0.0, 1.0});
    EXPECT_EQ(gca_add_diepte(), 0);
    columns({9, 10}, {0.0, 1.0});
    EXPECT_EQ(gca_add_diepte(), 0);
}

TEST_F(CptOperationsTest, PreExcavatedDepthWithAndWithoutItsSign)
{
    columns({1}, {1.0, 2.0, -99.0});
    set_columnvoid(1, -99.0);
    set_measurementvar(13, -0.5f, "m", "voorgeboord");
    ASSERT_EQ(gca_pre_excavate(), 1);
    EXPECT_DOUBLE_EQ(get_data(1, 1), 1.5);
    EXPECT_DOUBLE_EQ(get_data(1, 2), 2.5);
    EXPECT_DOUBLE_EQ(get_data(1, 3), -99.0); // a void length stays void
    EXPECT_DOUBLE_EQ(get_columnminmax_min(1), 1.5);
    EXPECT_DOUBLE_EQ(get_columnminmax_max(1), 2.5);
    ASSERT_EQ(gca_pre_excavate_corr(), 1);
    EXPECT_DOUBLE_EQ(get_data(1, 1), 1.0);
}

TEST_F(CptOperationsTest, PreExcavatedDepthIsSubtractedFromAFallingColumn)
{
    columns({1}, {-1.0, -2.0});
    set_measurementvar(13, 0.5f, "m", "voorgeboord");
    ASSERT_EQ(gca_pre_excavate(), 1);
    EXPECT_DOUBLE_EQ(get_data(1, 1), -1.5);
}

TEST_F(CptOperationsTest, PreExcavationNeedsItsVariableAndTwoScans)
{
    columns({1}, {1.0, 2.0});
    EXPECT_EQ(gca_pre_excavate(), 0);
    set_measurementvar(13, 0.5f, "m", "voorgeboord");
    set_lastscan(1);
    EXPECT_EQ(gca_pre_excavate(), 0);
    columns({1}, {1.0});
    set_measurementvar(13, 0.5f, "m", "voorgeboord");
    EXPECT_EQ(gca_pre_excavate(), 0);
    EXPECT_DOUBLE_EQ(get_data(1, 1), 1.0);
}

TEST_F(CptOperationsTest, ColumnsSortedByQuantityNumberWithTheirKeywords)
{
    ASSERT_EQ(init_gef_for_editing(3, 2), 1);
    set_columninfo(1, "MPa", "friction", 3);
    set_columninfo(2, "m", "length", 1);
    set_columninfo(3, "MPa", "cone", 2);
    set_columnvoid(1, -3.0);
    set_columnvoid(3, -2.0);
    set_columnpowersupply(2, 0.0f, 1.0f, 1, "V");
    set_timecolumn(3, 1, "s");
    for (int32_t c = 1; c <= 3; ++c)
        for (int32_t s = 1; s <= 2; ++s)
            set_data(c, s, c * 10 + s);
    ASSERT_EQ(gcr_shift_columns(), 1);
    EXPECT_STREQ(get_columninfo_grootheid(1), "length");
    EXPECT_STREQ(get_columninfo_grootheid(2), "cone");
    EXPECT_STREQ(get_columninfo_grootheid(3), "friction");
    EXPECT_EQ(get_data(1, 2), 22.0);
    EXPECT_EQ(get_data(2, 1), 31.0);
    EXPECT_EQ(get_data(3, 2), 12.0);
    EXPECT_EQ(get_columnvoid_flag(1), 0);
    EXPECT_EQ(get_columnvoid(2), -2.0);
    EXPECT_EQ(get_columnvoid(3), -3.0);
    EXPECT_EQ(get_columnpowersupply_flag(1), 1);
    EXPECT_EQ(get_columnpowersupply_voedingskolom(1), 3);
    EXPECT_EQ(get_columnpowersupply_flag(2), 0);
    EXPECT_EQ(get_timecolumn_kolom(), 2);
}

// Past column 250 no column has COLUMNINFO: those columns sort as -1 and keep
// their order among the others that do.
TEST_F(CptOperationsTest, ColumnsPastTheLastColumnInfoSortAsMinusOne)
{
    ASSERT_EQ(init_gef_for_editing(252, 1), 1);
    for (int32_t c = 1; c <= 252; ++c)
        set_data(c, 1, c);
    set_columninfo(1, "-", "a", 3);
    set_columninfo(2, "-", "b", 1);
    set_columninfo(3, "-", "c", -5);
    ASSERT_EQ(gcr_shift_columns(), 1);
    const std::vector<std::pair<int32_t, double>> placeAndOldColumn = {
        {1, 3}, {2, 4}, {248, 250}, {249, 251}, {250, 252}, {251, 2}, {252, 1}};
    for (const auto &[place, old] : placeAndOldColumn)
        EXPECT_EQ(get_data(place, 1), old) << "place " << place;
    EXPECT_STREQ(get_columninfo_grootheid(1), "c");
    EXPECT_EQ(get_columninfo_flag(2), 0);
}

// A data block of fewer values than one record leaves no scan, whatever
// COLUMN says; the column operations then finish at once.
TEST_F(CptOperationsTest, ColumnOperationsOnTwoBillionColumnsWithoutScans)
{
    ASSERT_EQ(readText(gefFile("#COLUMN= 2000000000\n#COLUMNINFO= 1, m, lengte, 1\n"
                               "#COLUMNINFO= 2, MPa, conus, -3\n",
                               "1 2\n")),
              1);
    ASSERT_EQ(get_nr_scans(), 0);
    EXPECT_EQ(calc_all_columnminmax(), 2000000001);
    ASSERT_EQ(gcr_shift_columns(), 1);
    EXPECT_STREQ(get_columninfo_grootheid(1), "conus");
    EXPECT_EQ(get_columninfo_flag(2), 0);
}

TEST_F(CptOperationsTest, ColumnOrderRefusesQuantityNumberZero)
{
    ASSERT_EQ(init_gef_for_editing(2, 1), 1);
    set_columninfo(1, "-", "b", 2);
    set_columninfo(2, "-", "a", 0);
    EXPECT_EQ(gcr_shift_columns(), 0);
    EXPECT_STREQ(get_columninfo_grootheid(1), "b");
}

TEST_F(CptOperationsTest, TimeColumnFromAScanFrequencyLine)
{
    ASSERT_EQ(readText(gefFile("#COLUMN= 1\n#COLUMNINFO= 1, m, lengte, 1\n#SCANFREQUENCY= 2\n"
                               "#STARTDATE= 2020, 1, 2\n#STARTTIME= 10, 0, 0\n",
                               "0\n0.02\n0.04\n0.06\n")),
              1);
    ASSERT_EQ(maak_tijdkolom(12), 1);
    EXPECT_EQ(get_column(), 2);
    for (int32_t s = 1; s <= 4; ++s)
        EXPECT_DOUBLE_EQ(get_data(2, s), (s - 1) * 0.5) << s;
    EXPECT_STREQ(get_columninfo_grootheid(2), "Tijd");
    EXPECT_STREQ(get_columninfo_eenheid(2), "s");
    EXPECT_EQ(get_columninfo_nummer(2), 12);
    EXPECT_EQ(get_timecolumn_kolom(), 2);
    EXPECT_EQ(get_timecolumn_code(), 1);
    EXPECT_STREQ(get_timecolumn_eenheid(), "s");
    EXPECT_EQ(maak_tijdkolom(12), 0); // TIMECOLUMN exists now
}

TEST_F(CptOperationsTest, TimeColumnWithScanTimesOutOfOrder)
{
    columns({1}, steps(5, 0.02));
    set_startdate(2020, 1, 2);
    set_starttime(10, 0, 0.0f);
    set_scantime(0, 0.5f, 3);
    set_scantime(0, 1.0f, 2);
    set_scantime(0, 9.0f, 5); // begins at the last scan: removed
    ASSERT_EQ(maak_tijdkolom(12), 1);
    const double expected[] = {0.0, 0.0, 1.0, 1.5, 2.0};
    for (int32_t s = 1; s <= 5; ++s)
        EXPECT_DOUBLE_EQ(get_data(2, s), expected[s - 1]) << s;
    EXPECT_EQ(get_scantime_beginscan(1), 2);
    EXPECT_EQ(get_scantime_beginscan(2), 3);
    EXPECT_EQ(get_scantime_flag(3), 0);
}

// A scan time of a file may begin at any scan number; the time runs from
// scan 1 all the same, without a walk from minus two billion up to it.
TEST_F(CptOperationsTest, TimeColumnFromAScanTimeBeginningFarBeforeScanOne)
{
    ASSERT_EQ(readText(gefFile("#COLUMN= 1\n#SCANTIME= 0.5, -2000000000\n#STARTDATE= 2020, 1, 2\n"
                               "#STARTTIME= 10, 0, 0\n",
                               "1\n2\n3\n")),
              1);
    ASSERT_EQ(maak_tijdkolom(12), 1);
    const double expected[] = {0.0, 0.5, 1.0};
    for (int32_t s = 1; s <= 3; ++s)
        EXPECT_DOUBLE_EQ(get_data(2, s), expected[s - 1]) << s;
}

// COLUMN of the largest count, with a data block too short for one record:
// no column can be appended, and COLUMN stays what the file said.
TEST_F(CptOperationsTest, NoColumnIsAppendedPastTheLargestColumnCount)
{
    ASSERT_EQ(
        readText(gefFile("#COLUMN= 2147483647\n#COLUMNINFO= 1, m, lengte, 1\n#COLUMNINFO= 2, MPa, qc, 2\n"
                         "#COLUMNINFO= 3, MPa, fs, 3\n#COLUMNINFO= 4, graden, helling, 8\n",
                         "1 2\n")),
        1);
    ASSERT_EQ(get_nr_scans(), 0);
    EXPECT_EQ(calc_rf(0), 0);
    EXPECT_EQ(gca_add_diepte(), 0);
    EXPECT_EQ(add_data_column("-", "extra", 20, 0.0), 0);
    EXPECT_EQ(get_column(), 2147483647);
}

TEST_F(CptOperationsTest, TimeColumnNeedsScanTimesBeforeTheLastScanAndAStart)
{
    columns({1}, steps(3, 0.02));
    set_scantime(0, 0.5f, 1);
    EXPECT_EQ(maak_tijdkolom(12), 0); // no start date and time
    set_startdate(2020, 1, 2);
    set_starttime(10, 0, 0.0f);
    columns({1}, steps(3, 0.02));
    set_startdate(2020, 1, 2);
    set_starttime(10, 0, 0.0f);
    set_scantime(0, 0.5f, 3);
    EXPECT_EQ(maak_tijdkolom(12), 0);
    EXPECT_EQ(get_column(), 1);
}

} // namespace
