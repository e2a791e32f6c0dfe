// Sounding routines: lookups by kind, pore-pressure presence, the pre-drill start
// index and the rig-type texts.
#include "model/SoundingUtils.h"

#include "platform/Translation.h"

#include "support/ScriptedMainWindow.h"

#include <gtest/gtest.h>

namespace
{

class SoundingUtilsTest : public ::testing::Test
{
  protected:
    // Each sample gets value 1 and a depth half a metre below its length. This way a routine
    // reading Length cannot pass by reading Depth instead.
    TSignal *add(TSignalIdent ident, std::initializer_list<double> lengths = {})
    {
        auto signal = std::make_unique<TSignal>();
        signal->SignalIdent = ident;
        for (double length : lengths)
            signal->AddSignalValueGef(1, length, length + 0.5);
        cpt.IdentSet.set(ident);
        return cpt.AddSignal(std::move(signal));
    }

    TScriptedMainWindow state;
    TCpt cpt;
};

// Both look for the first signal of a kind: GetASignal returns it or nullptr, and
// GetSignalPosInList returns its index or -1.
TEST_F(SoundingUtilsTest, LookupsByKind)
{
    EXPECT_EQ(GetASignal(cpt, TSignalIdent::qc), nullptr);
    EXPECT_EQ(GetSignalPosInList(cpt, TSignalIdent::qc), -1);

    add(TSignalIdent::PenetrationLength_Signal);
    TSignal *qc = add(TSignalIdent::qc);
    add(TSignalIdent::fs);
    add(TSignalIdent::qc);
    EXPECT_EQ(GetASignal(cpt, TSignalIdent::qc), qc);
    EXPECT_EQ(GetSignalPosInList(cpt, TSignalIdent::qc), 1);
    EXPECT_EQ(GetSignalPosInList(cpt, TSignalIdent::PenetrationLength_Signal), 0);
    EXPECT_EQ(GetSignalPosInList(cpt, TSignalIdent::u2), -1);
}

TEST_F(SoundingUtilsTest, PorePressurePresence)
{
    add(TSignalIdent::qc);
    EXPECT_FALSE(UPressent(cpt));
    // IdentSet alone does not count: a signal must be there.
    cpt.IdentSet.set(TSignalIdent::u2);
    EXPECT_FALSE(UPressent(cpt));
    // The IdentSet of withU is never set, so presence comes from a u1, u2 or u3 signal in the list
    // alone.
    for (TSignalIdent u : {TSignalIdent::u1, TSignalIdent::u2, TSignalIdent::u3}) {
        TCpt withU;
        auto signal = std::make_unique<TSignal>();
        signal->SignalIdent = u;
        withU.AddSignal(std::move(signal));
        EXPECT_TRUE(UPressent(withU)) << Ord(u);
    }
}

// With no signals the result is 0. The first signal's lengths are searched: an exact 1.0 gives 1
// and 1.2 gives 2, the first length past it. A depth of 0 gives 0, and 5, beyond every sample,
// also gives 0.
TEST_F(SoundingUtilsTest, StartIndexPreDrillUsesTheFirstSignalsLength)
{
    EXPECT_EQ(GetStartIndexPreDrill(cpt, 1.0), 0);

    add(TSignalIdent::PenetrationLength_Signal, {0.5, 1.0, 1.5, 2.0});
    add(TSignalIdent::qc, {1.5, 2.0});
    EXPECT_EQ(GetStartIndexPreDrill(cpt, 1.0), 1);
    EXPECT_EQ(GetStartIndexPreDrill(cpt, 1.2), 2);
    EXPECT_EQ(GetStartIndexPreDrill(cpt, 0), 0);
    EXPECT_EQ(GetStartIndexPreDrill(cpt, 5), 0);
}

// Only an exact length counts here: 1.5 gives 2, while 1.2, which matches no sample, gives 0, as
// does a null signal.
TEST_F(SoundingUtilsTest, StartIndexPreDrillOnSignalComparesExactly)
{
    const TSignal *signal = add(TSignalIdent::qc, {0.5, 1.0, 1.5});
    EXPECT_EQ(GetStartIndexPreDrill_OnSignal(signal, 1.5), 2);
    EXPECT_EQ(GetStartIndexPreDrill_OnSignal(signal, 1.2), 0);
    EXPECT_EQ(GetStartIndexPreDrill_OnSignal(nullptr, 1.0), 0);
}

TEST_F(SoundingUtilsTest, RigTypeTexts)
{
    EXPECT_EQ(GetUnit_TypeStr(ut_Crawler_based), "Crawler based");
    EXPECT_EQ(GetUnit_TypeStr(ut_Stand_alone), "Free standing");
    EXPECT_EQ(GetUnit_TypeStr(ut_Trailer), "Trailer-based");
    EXPECT_EQ(GetUnit_TypeStr(ut_Truck), "Truck-based");
    EXPECT_EQ(GetUnit_TypeStr(ut_Crawler_truck), "Based on truck with additional tracks");
    EXPECT_EQ(GetUnit_TypeStr(ut_OtherTypeOfRig), "");
    EXPECT_EQ(GetUnit_TypeStr(ut_RigType_unknown), "Unknown rig type");
}

// The rig type is written into GEF files and read back by its text: it stays English
// in every language, so a file saved under one language opens under another.
TEST_F(SoundingUtilsTest, RigTypeTextsStayEnglishInEveryLanguage)
{
    i18n::UseLanguage("nl");
    const QString crawler = GetUnit_TypeStr(ut_Crawler_based);
    const QString other = GetUnit_TypeStr(ut_OtherTypeOfRig);
    // English is restored before checking, so a failed expectation does not leave later tests
    // running in Dutch.
    i18n::UseLanguage("en");
    EXPECT_EQ(crawler, "Crawler based");
    EXPECT_EQ(other, "");
}

} // namespace
