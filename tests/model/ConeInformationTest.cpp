// The cone configuration: its uneven defaults and the channel types a set of cone
// signals implies.
#include "model/ConeInformation.h"

#include <gtest/gtest.h>

namespace
{

// The top-level channel types all default to void, while the per-channel calibration records carry
// their own types: inclination for channel 4, general use for channels 1 and 3, and void for
// channel 5. Both sets are checked because they are separate fields and can disagree.
TEST(ConeInformationTest, NewConfigurationHasItsDefaults)
{
    TConeInfoObject cone;
    EXPECT_EQ(cone.ConeSignals(), TZQMConeSignals::NoSignals);
    EXPECT_EQ(cone.ConeType(), ctCompression);
    EXPECT_EQ(cone.Channel3Type(), ch3Void);
    EXPECT_EQ(cone.Channel4Type(), ch4Void);
    EXPECT_EQ(cone.Channel5Type(), ch5Void);
    // Channel 4's calibration record names its type field Channel4Type, not ChannelType as the
    // other records do.
    EXPECT_EQ(cone.Channel4Cal().Channel4Type, ch4Inclination);
    EXPECT_EQ(cone.Channel1Cal().ChannelType, chGeneralUse);
    EXPECT_EQ(cone.Channel3Cal().ChannelType, chGeneralUse);
    EXPECT_EQ(cone.Channel5Cal().ChannelType, chVoid);
    EXPECT_TRUE(cone.Channel1Cal().Store);
    EXPECT_TRUE(cone.Channel4Cal().View);
    EXPECT_TRUE(cone.Channel5Cal().Store);
    EXPECT_TRUE(cone.ViewRf());
    EXPECT_TRUE(cone.ViewQt());
    EXPECT_FALSE(cone.BidirectionalIncl());
    EXPECT_TRUE(cone.ConeSerialnr().isEmpty());
}

// LoadDefaults resets only part of the object. It clears Area, Slope25_or_Y20 and LastZeroValue,
// resets channel 1's calibration type, the cone signals and Channel5Type, and leaves the single
// calibration values, channel 5's calibration type and the serial number as they were.
TEST(ConeInformationTest, LoadDefaultsKeepsSingleCalValuesAndChannel5Type)
{
    TConeInfoObject cone;
    cone.Channel1Cal().SingleCalValue = 0.25;
    cone.Channel1Cal().Area = 1000;
    cone.Channel1Cal().ChannelType = chSingleCalvalue;
    cone.Channel4Cal().SingleCalValue = 0.5;
    cone.Channel4Cal().Slope25_or_Y20 = 6;
    cone.Channel5Cal().ChannelType = chSingleCalvalue;
    cone.Channel5Cal().LastZeroValue = 3;
    // CFIPT sets Channel5Type to temperature, so the later void check proves that LoadDefaults
    // resets it.
    cone.SetConeSignals(TZQMConeSignals::CFIPT);
    cone.SetConeSerialnr("S1");

    cone.LoadDefaults();
    EXPECT_EQ(cone.Channel1Cal().SingleCalValue, 0.25);
    EXPECT_EQ(cone.Channel1Cal().Area, 0);
    EXPECT_EQ(cone.Channel1Cal().ChannelType, chGeneralUse);
    EXPECT_EQ(cone.Channel4Cal().SingleCalValue, 0.5);
    EXPECT_EQ(cone.Channel4Cal().Slope25_or_Y20, 0);
    // Channel 5's calibration type survives LoadDefaults while channel 1's does not.
    EXPECT_EQ(cone.Channel5Cal().ChannelType, chSingleCalvalue);
    EXPECT_EQ(cone.Channel5Cal().LastZeroValue, 0);
    EXPECT_EQ(cone.ConeSignals(), TZQMConeSignals::NoSignals);
    EXPECT_EQ(cone.Channel5Type(), ch5Void);
    EXPECT_EQ(cone.ConeSerialnr(), "S1");
}

// Each row gives the types expected after SetConeSignals. Where a row repeats the starting FFD,
// general-use or FFD value, the setter has left that channel alone. For example, CFIP sets
// channels 3 and 4 and keeps channel 5 at FFD, CFIPE also sets conductivity, and C, CFIIPTF and
// NoSignals change nothing.
TEST(ConeInformationTest, ConeSignalsSetTheChannelTypesTheyImply)
{
    struct Case {
        TZQMConeSignals coneSignals;
        TChannel3Type channel3;
        TChannel4Type channel4;
        TChannel5Type channel5;
    };
    // Starting from channel types a reader might have set, so "unchanged" shows.
    const Case cases[] = {
        {TZQMConeSignals::CFI, ch3FFD, ch4Inclination, ch5FFD},
        {TZQMConeSignals::CFIP, ch3PP, ch4Inclination, ch5FFD},
        {TZQMConeSignals::CFIPE, ch3PP, ch4Inclination, ch5Conductivity},
        {TZQMConeSignals::CFIPT, ch3PP, ch4Inclination, ch5Temperature},
        {TZQMConeSignals::CFIIPT, ch3PP, ch4Inclination, ch5Temperature},
        {TZQMConeSignals::C, ch3FFD, ch4GeneralUse, ch5FFD},
        {TZQMConeSignals::CFIIPTF, ch3FFD, ch4GeneralUse, ch5FFD},
        {TZQMConeSignals::NoSignals, ch3FFD, ch4GeneralUse, ch5FFD},
    };
    for (const Case &c : cases) {
        // Labels each failure with the signal set as a plain number.
        SCOPED_TRACE(static_cast<int>(c.coneSignals));
        TConeInfoObject cone;
        // These starting types differ from the void defaults, so a channel the setter skips keeps
        // a visible value.
        cone.SetChannel3Type(ch3FFD);
        cone.SetChannel4Type(ch4GeneralUse);
        cone.SetChannel5Type(ch5FFD);
        cone.SetConeSignals(c.coneSignals);
        EXPECT_EQ(cone.ConeSignals(), c.coneSignals);
        EXPECT_EQ(cone.Channel3Type(), c.channel3);
        EXPECT_EQ(cone.Channel4Type(), c.channel4);
        EXPECT_EQ(cone.Channel5Type(), c.channel5);
    }
}

// SetConeSignals acts on each call by itself: CFIP leaves channel 5 void on a fresh cone, and a
// following CFIPT then sets it to temperature.
TEST(ConeInformationTest, CfipThenCfiptSetsTemperatureOnlyThen)
{
    TConeInfoObject cone;
    cone.SetConeSignals(TZQMConeSignals::CFIP);
    EXPECT_EQ(cone.Channel3Type(), ch3PP);
    EXPECT_EQ(cone.Channel4Type(), ch4Inclination);
    EXPECT_EQ(cone.Channel5Type(), ch5Void);
    cone.SetConeSignals(TZQMConeSignals::CFIPT);
    EXPECT_EQ(cone.Channel5Type(), ch5Temperature);

    // A fresh cone given C keeps all three types void, because C implies none of them.
    TConeInfoObject plain;
    plain.SetConeSignals(TZQMConeSignals::C);
    EXPECT_EQ(plain.Channel3Type(), ch3Void);
    EXPECT_EQ(plain.Channel4Type(), ch4Void);
    EXPECT_EQ(plain.Channel5Type(), ch5Void);
}

TEST(ConeInformationTest, AssignToCopiesCalibrationsByValue)
{
    TConeInfoObject source;
    source.SetConeType(ctSubtraction);
    source.SetConeSignals(TZQMConeSignals::CFIIP);
    source.SetZQMConeTypeStr("KR1");
    source.Channel2Cal().Area = 15000;
    source.Channel4Cal().Slope5_or_X0 = 2;

    TConeInfoObject dest;
    // AssignTo copies the cone type, the signals, the type string and the calibration records.
    source.AssignTo(dest);
    EXPECT_EQ(dest.ConeType(), ctSubtraction);
    EXPECT_EQ(dest.ConeSignals(), TZQMConeSignals::CFIIP);
    EXPECT_EQ(dest.ZQMConeTypeStr(), "KR1");
    EXPECT_EQ(dest.Channel2Cal().Area, 15000);
    EXPECT_EQ(dest.Channel4Cal().Slope5_or_X0, 2);

    // Changing dest's channel 2 area afterwards leaves source at 15000, so the two objects do not
    // share calibration storage.
    dest.Channel2Cal().Area = 10000;
    EXPECT_EQ(source.Channel2Cal().Area, 15000);
}

} // namespace
