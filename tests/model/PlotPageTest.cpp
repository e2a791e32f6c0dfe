/*
 * Tests TPage, which holds an ordered list of signal kinds, and its two name tables: display names
 * shown in the window and XML names stored in files. The tests set the list from kinds or from
 * names, then read it back by position, by name in both directions and as a comma-joined caption.
 * They also cover what happens with unknown names and with longer, shorter and empty name lists.
 */
#include "model/PlotPage.h"
#include "model/sounding.h"
#include "platform/Translation.h"

#include <gtest/gtest.h>

// The kinds by their bare names; Qt, one of them, hides Qt's namespace in here.
namespace kinds
{
using enum TSignalIdent;

namespace
{

// Builds a page through the kind-array overload of setSignalArray, so no name lookup takes part.
TPage pageOf(const ArrayOfTSignalIdent &kinds)
{
    TPage page;
    page.setSignalArray(kinds);
    return page;
}

} // namespace

// A new page reports one position reading NoSignal, although its stored array is empty.
TEST(PlotPage, NewPageHasOnePositionReadingNoSignal)
{
    TPage page;
    EXPECT_EQ(page.getSignalCount(), 1);
    EXPECT_EQ(page.getSignal(0), NoSignal);
    EXPECT_EQ(page.getString(), QString());
    EXPECT_TRUE(page.getSignalArray().empty());
}

// Indexes below zero or at the count give NoSignal rather than failing.
TEST(PlotPage, GetSignalOutsideTheStoredKindsIsNoSignal)
{
    const TPage page = pageOf({qc, fs});
    EXPECT_EQ(page.getSignal(-1), NoSignal);
    EXPECT_EQ(page.getSignal(0), qc);
    EXPECT_EQ(page.getSignal(1), fs);
    EXPECT_EQ(page.getSignal(page.getSignalCount()), NoSignal);
}

// Names are looked up as display names. An unknown one leaves the kind already at its position (fs
// at index 1), and extra names lengthen the list.
TEST(PlotPage, UnknownDisplayNameKeepsTheKindAtItsPosition)
{
    TPage page = pageOf({qc, fs});
    // "EC_Temperature" is a file name, not a display name.
    page.setSignalArray(QStringList{"qc", "EC_Temperature", "Rf"});
    EXPECT_EQ(page.getSignalArray(), (ArrayOfTSignalIdent{qc, fs, Rf}));
}

// With the XML overload, a new position whose name is unknown starts as PenetrationLength_Signal.
TEST(PlotPage, NewPositionsStartAsTheFirstKind)
{
    TPage page;
    // "Qt hydr." is a display name, not a file name.
    page.setSignalArrayXML(QStringList{"qc", "Qt hydr."});
    EXPECT_EQ(page.getSignalArray(), (ArrayOfTSignalIdent{qc, PenetrationLength_Signal}));
}

// The list is cut to the number of names given, so the kinds beyond it are dropped.
TEST(PlotPage, ShorterListDropsTheTail)
{
    TPage page = pageOf({qc, fs, Rf});
    page.setSignalArrayXML(QStringList{"u2"});
    EXPECT_EQ(page.getSignalArray(), (ArrayOfTSignalIdent{u2}));
}

// An empty name list leaves the page unchanged under both overloads.
TEST(PlotPage, EmptyListChangesNothing)
{
    TPage page = pageOf({qc, fs});
    page.setSignalArray(QStringList{});
    page.setSignalArrayXML(QStringList{});
    EXPECT_EQ(page.getSignalArray(), (ArrayOfTSignalIdent{qc, fs}));
}

// nullopt means the table has no such name. The display and XML tables differ, a kind may have
// several accepted names in one table, and matching is exact, letter case included.
TEST(PlotPage, NamesAcceptedFromTheWindowAndFromTheFile)
{
    struct Case {
        const char *name;
        std::optional<TSignalIdent> display;
        std::optional<TSignalIdent> xml;
    };
    const Case cases[] = {
        {"qc", qc, qc},
        {"Qt hydr.", Qt_Hydr, std::nullopt},
        {"qt_hydr", Qt_Hydr, Qt_Hydr},
        // Letter case counts: "Qt" is Qt_a, "qt" is Qt.
        {"Qt", Qt_a, Qt_a},
        {"qt", Qt, Qt},
        {"QC", std::nullopt, std::nullopt},
        {"uo", u0, u0},
        {"u0", std::nullopt, std::nullopt},
        {"EC_Temperature", std::nullopt, Ec_Temp},
        {"Ec Temperature", Ec_Temp, std::nullopt},
        {"Mag_Z2_Z1", VertMagGradient_Z2_Z1, VertMagGradient_Z2_Z1},
        {"Bz2_min_Bz1", std::nullopt, VertMagGradient_Z2_Z1},
        {"Bz2 - Bz1", VertMagGradient_Z2_Z1, VertMagGradient_Z2_Z1},
        {"Vert.gradient", VertMagGradient, VertMagGradient},
        {"Vertical magnetic field gradient", VertMagGradient, VertMagGradient},
        {"Total magnetic field gradient", TotalMagGradient, TotalMagGradient},
        {"Specific_resistance", Specific_resistance, Specific_resistance},
        {"Specific resistance", Specific_resistance, std::nullopt},
        {"Magnetic field Resultant", std::nullopt, MagResultant_B2},
        {"B1 resultant (up)", MagResultant_B1, std::nullopt},
        {"B2 - B1", MagResultant_B2_B1, MagResultant_B2_B1},
        {"Angle H2 - Angle H1", MagResultant_H2_inc_Min_MagResultant_Hor_H1_inc, std::nullopt},
        {"Angle_H2_min_Angle_H1", std::nullopt, MagResultant_H2_inc_Min_MagResultant_Hor_H1_inc},
        {"Gamma radiation", Gamma_radiation, std::nullopt},
        {"Gamma_radiation", std::nullopt, Gamma_radiation},
        {"??", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(TPage::kindOfDisplayName(c.name), c.display) << c.name;
        EXPECT_EQ(TPage::kindOfXMLName(c.name), c.xml) << c.name;
    }
}

TEST(PlotPage, EveryNameOfAKindLeadsBackToIt)
{
    for (int ord = 0; ord < SignalIdentCount; ++ord) {
        const TSignalIdent kind = SignalIdentOf(ord);
        if (TPage::displayName(kind) != "??") {
            EXPECT_EQ(TPage::kindOfDisplayName(TPage::displayName(kind)), kind) << ord;
        }
        if (TPage::xmlName(kind) != "??") {
            EXPECT_EQ(TPage::kindOfXMLName(TPage::xmlName(kind)), kind) << ord;
        }
        // The window's list of the sounding's signals shows their short names.
        if (!TCpt::getSignalStr(kind).isEmpty()) {
            EXPECT_EQ(TPage::kindOfDisplayName(TCpt::getSignalStr(kind)), kind) << ord;
        }
    }
}

TEST(PlotPage, ElementNamesFollowTheTable)
{
    const TPage page = pageOf({Ec_Temp, VertMagGradient_Z2_Z1, u0, rt});
    EXPECT_EQ(page.getStringElem(0), "??");
    EXPECT_EQ(page.getStringElemXML(0), "EC_Temperature");
    EXPECT_EQ(page.getStringElem(1), "Mag_Z2_Z1");
    EXPECT_EQ(page.getStringElemXML(1), "Bz2_min_Bz1");
    EXPECT_EQ(page.getStringElem(2), "uo");
    EXPECT_EQ(page.getStringElemXML(2), "uo");
    EXPECT_EQ(page.getStringElemXML(3), "??");
}

// The caption joins display names with commas and keeps a slot for a kind with an empty name
// ("qc,,fs"). Translatable names go through i18n::_, so the expectation follows the current
// language.
TEST(PlotPage, CaptionJoinsPiecesWithCommas)
{
    EXPECT_EQ(pageOf({qc, sumin_qt, fs}).getString(), "qc,,fs");
    EXPECT_EQ(pageOf({MagResultant_B1, MagResultant_B2}).getString(), "MagRt up,MagRt down");
    EXPECT_EQ(pageOf({Qt_a, Qt, u0}).getString(), "Qt,qt,uo");
    EXPECT_EQ(pageOf({sumax_qt}).getString(), "");
    EXPECT_EQ(pageOf({Temperature, VertMagGradient, TotalMagGradient}).getString(),
              i18n::_("Temperature") + "," + i18n::_("Vert.gradient") + "," + i18n::_("Total.gradient"));
}

} // namespace kinds
