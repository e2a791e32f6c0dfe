/*
 * Checks the constants object in two states: as construction leaves it and as Reset leaves it.
 * TearDown restores the real clock after every test, so a clock pinned by one test cannot reach
 * the next. Reset is expected to differ from construction in a few fields, to return most settings
 * to their defaults, and to keep a group of user settings exactly as they were.
 */
#include "model/ConstValues.h"

#include <gtest/gtest.h>

namespace
{
class ConstValuesTest : public ::testing::Test
{
  protected:
    // Runs after every test, including one that fails part-way, so the clock pinned before Reset
    // never outlives its test.
    void TearDown() override { rtl::resetClockForTests(); }
};

TEST_F(ConstValuesTest, CreateGivesTheBuiltInDefaults)
{
    TConstValues c;
    EXPECT_FALSE(c.f_correctdepthbool);
    EXPECT_FALSE(c.f_filterbool);
    EXPECT_TRUE(c.f_shiftfsbool);
    EXPECT_EQ(c.f_shiftfscm, 8);
    EXPECT_EQ(c.f_shiftfscm15, 10);
    EXPECT_TRUE(c.f_shiftECbool);
    EXPECT_EQ(c.f_shift_module_signals, 36);
    // All seven filter flags start off, and one combined check covers them.
    EXPECT_FALSE(c.f_filterqc || c.f_filterfs || c.f_filteru || c.f_filter_ires || c.f_filter_ires_MAVG ||
                 c.f_filter_magneto_MAVG || c.f_filterqstqt);
    EXPECT_EQ(c.f_filterfactor, 1);
    EXPECT_FALSE(c.f_SaveUxoInSeperateFiles);
    EXPECT_EQ(c.standard(), "Test according ISO 22476-1");
    EXPECT_TRUE(c.standardbool());

    // Ten bands per weight kind, with dry and saturated values of the same band sharing an index.
    // The loop names the band when a check fails.
    const double dry[] = {c.f_gammadry06, c.f_gammadry08, c.f_gammadry11, c.f_gammadry14,  c.f_gammadry20,
                          c.f_gammadry30, c.f_gammadry40, c.f_gammadry50, c.f_gammadry100, c.f_gammadry100p};
    // The weights are not in order of band, so every band must be checked by itself.
    const double expectedDry[] = {19, 18, 17, 16.5, 18.5, 18, 16, 14, 13, 11};
    const double saturated[] = {c.f_gammasaturated06,  c.f_gammasaturated08, c.f_gammasaturated11,
                                c.f_gammasaturated14,  c.f_gammasaturated20, c.f_gammasaturated30,
                                c.f_gammasaturated40,  c.f_gammasaturated50, c.f_gammasaturated100,
                                c.f_gammasaturated100p};
    const double expectedSaturated[] = {21, 20, 20, 20, 20, 19, 20, 14.5, 13, 11};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(dry[i], expectedDry[i]) << "dry band " << i;
        EXPECT_EQ(saturated[i], expectedSaturated[i]) << "saturated band " << i;
    }

    EXPECT_EQ(c.f_drAmin, 157);
    EXPECT_EQ(c.f_drAmax, 181);
    // The minimum and maximum B constants are both 0.55.
    EXPECT_EQ(c.f_drBmin, 0.55);
    EXPECT_EQ(c.f_drBmax, 0.55);
    EXPECT_EQ(c.f_drCmin, 2.41);
    EXPECT_EQ(c.f_drCmax, 2.61);
    EXPECT_EQ(c.f_SuNkmin, 12);
    EXPECT_EQ(c.f_SuNkmax, 20);
    EXPECT_EQ(c.f_phiA, 0.105);
    EXPECT_EQ(c.f_phiB, 0.16);
    EXPECT_EQ(c.f_icA, 3.47);
    EXPECT_EQ(c.f_icB, 1.22);
    EXPECT_EQ(c.f_N60Pa, 100);
    EXPECT_EQ(c.f_AlphaTip, 0.8);
    EXPECT_EQ(c.f_AlphaSleeve, 1);

    EXPECT_TRUE(c.CompanyName().isEmpty());
    EXPECT_TRUE(c.CompanyNumber().isEmpty());
    // LandCode is the only identity field with a value at construction. The time fields start at 0
    // rather than at the clock time.
    EXPECT_EQ(c.LandCode(), "31");
    EXPECT_EQ(c.f_MT105, 0);
    EXPECT_EQ(c.f_MT114, 0);
    EXPECT_FALSE(c.f_MT109);
    EXPECT_TRUE(c.f_MT101_naam.isEmpty());
    EXPECT_TRUE(c.f_MT1110.isEmpty());
}

TEST_F(ConstValuesTest, ResetDiffersFromCreateAndKeepsTheUserFields)
{
    // The clock is pinned so that the times Reset stamps can be compared exactly with now.
    const rtl::TDateTime now = rtl::EncodeDate(2024, 3, 5) + rtl::EncodeTime(14, 30, 15, 0);
    rtl::setClockForTests(now);

    TConstValues c;
    // Every field set in this block is expected to come through Reset unchanged, and the later
    // checks compare against these values.
    c.f_filterfactor = 3;
    c.setLandCode("49");
    c.f_shiftfscm = 9;
    c.f_shiftfscm15 = 12;
    c.f_shift_module_signals = 40;
    c.f_filterqc = true;
    c.f_filter_magneto_MAVG = true;
    c.f_SaveUxoInSeperateFiles = true;
    c.setStandardbool(false);
    c.setCompanyName("Firma");
    c.setCompanyNumber("1234");
    // Fields that Reset does give their value.
    c.f_filterbool = true;
    c.f_gammadry14 = 1;
    c.f_AlphaTip = 0.5;
    c.setStandard("Own standard");
    c.f_MT101_naam = "owner";
    c.f_MT109 = true;
    c.f_MT1020 = "x";

    c.Reset();

    // Reset gives 7 where construction gives 8, and turns correctdepthbool on where construction
    // leaves it off.
    EXPECT_EQ(c.f_shiftfscm, 7);
    EXPECT_TRUE(c.f_correctdepthbool);
    // All five time fields take the pinned clock, not 0 as construction gives.
    EXPECT_EQ(c.f_MT105, now);
    EXPECT_EQ(c.f_MT107, now);
    EXPECT_EQ(c.f_MT112, now);
    EXPECT_EQ(c.f_MT113, now);
    EXPECT_EQ(c.f_MT114, now);

    EXPECT_EQ(c.f_filterfactor, 3);
    EXPECT_EQ(c.LandCode(), "49");
    EXPECT_EQ(c.f_shiftfscm15, 12);
    EXPECT_EQ(c.f_shift_module_signals, 40);
    EXPECT_TRUE(c.f_filterqc);
    EXPECT_TRUE(c.f_filter_magneto_MAVG);
    EXPECT_TRUE(c.f_SaveUxoInSeperateFiles);
    // The standardbool switch is kept through Reset, while the standard text itself returns to its
    // default.
    EXPECT_FALSE(c.standardbool());
    EXPECT_EQ(c.CompanyName(), "Firma");
    EXPECT_EQ(c.CompanyNumber(), "1234");

    EXPECT_FALSE(c.f_filterbool);
    EXPECT_EQ(c.f_gammadry14, 16.5);
    EXPECT_EQ(c.f_AlphaTip, 0.8);
    EXPECT_EQ(c.standard(), "Test according ISO 22476-1");
    EXPECT_TRUE(c.f_MT101_naam.isEmpty());
    EXPECT_FALSE(c.f_MT109);
    EXPECT_TRUE(c.f_MT1020.isEmpty());
}
} // namespace
