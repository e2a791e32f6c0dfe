// The derived-signal factories: every property a factory fixes, the IdentSet bit, the
// translated captions and the plot-type dependent caption of the vertical gradient.
#include "model/CreateNewSignals.h"

#include "platform/Translation.h"
#include "support/ScriptedMainWindow.h"

#include <gtest/gtest.h>

namespace
{

using I = TSignalIdent;

// One row per factory: the name shown when a check fails, the factory, and every property the
// factory must fix on the signal it returns.
struct FactoryRow {
    const char *Name;
    // A factory takes the TCpt, appends a new signal to its SignalList and returns a pointer to
    // it. The list holds the signal, as the front().get() check shows.
    TSignal *(*Factory)(TCpt &);
    TSignalIdent Ident;
    TCalcMethod Method;
    TFormatId Format;
    // Only the Rf row and the three magnetic difference rows expect the signal to be stored in the
    // file.
    bool StoreInFile;
    std::uint32_t Color;
    // 0 for the cone-derived signals, 360 for the three angle signals and 100000 for the other
    // magnetic signals.
    double MaxValue;
    const char *LongCaption;
    const char *ShortCaption;
};

// The colour value most cone-derived rows expect.
constexpr std::uint32_t DarkBlue = 0x7D3F00;

// clang-format off
const FactoryRow Rows[] = {
    {"createQT_A", createQT_A, I::Qt_a, calcm35, fi4_3, false, DarkBlue, 0, "Total force (Qt) in kN", "Qt in kN"},
    {"createI_RES", createI_RES, I::i_res, calcm37, fi4_1, false, DarkBlue, 0, "Inclination in ° (I) ", "I in °"},
    {"createQST", createQST, I::Qst, calcm36, fi4_3, false, DarkBlue, 0, "Total friction (Qst) in kN", "Qst in kN"},
    {"createRF", createRF, I::Rf, calcm33, fi4_3, true, 0, 0, "Friction ratio (Rf) in %", "Rf in %"},
    {"createU0", createU0, I::u0, calcm12, fi4_3, false, DarkBlue, 0, "Equilibrium pore pressure (u0) in MPa", "uo in MPa"},
    {"createUQC", createUQC, I::uqc, calcm13, fi4_3, false, DarkBlue, 0, "Dynamic pore pressure ratio (u/qc) in MPa", "u/qc in MPa"},
    {"createQT", createQT, I::Qt, calcm11, fi4_3, false, DarkBlue, 0, "Corrected cone resistance (qt) in MPa", "qt in MPa"},
    {"createDU", createDU, I::du, calcm16, fi4_3, false, DarkBlue, 0, "Excess pore pressure (du) in MPa", "du in MPa"},
    {"createQE", createQE, I::qe, calcm17, fi4_3, false, DarkBlue, 0, "Effective cone resistance (qe) in MPa", "qe in MPa"},
    {"createRovztotal", createRovztotal, I::rovztotal, calcm18, fi4_3, false, DarkBlue, 0, "Total vertical stress (rov;z) in kPa", "rov;z in kPa"},
    {"createRovzeffective", createRovzeffective, I::rovzeffective, calcm19, fi4_3, false, DarkBlue, 0, "Effective vertical stress (rov;z`) in kPa", "rov;z` in kPa"},
    {"createQN", createQN, I::qn, calcm20, fi4_3, false, DarkBlue, 0, "Net cone resistance (qn) in MPa", "qn in MPa"},
    {"createBQ", createBQ, I::bq, calcm21, fi4_3, false, DarkBlue, 0, "Pore pressure ratio (Bq)", "Bq in %"},
    {"createQNorm", createQNorm, I::qnorm, calcm22, fi4_3, false, DarkBlue, 0, "Normalised cone resistance (qnorm) [Qt]", "qnorm in MPa"},
    {"createFNorm", createFNorm, I::fnorm, calcm23, fi4_3, false, DarkBlue, 0, "Normalised friction ratio (fnorm) in %", "fnorm in %"},
    {"createDRMin", createDRMin, I::drmin, calcm24, fi4_3, false, DarkBlue, 0, "Relative density (consolidated) in %", "DR in %"},
    {"createDRMax", createDRMax, I::drmax, calcm25, fi4_3, false, DarkBlue, 0, "Relative density (over-consolidated) in %", "DR in %"},
    {"createIC", createIC, I::ic, calcm29, fi4_3, false, DarkBlue, 0, "Soil behaviour type index (Ic)", "Ic"},
    {"createIFA", createIFA, I::IFA, calcm26, fi4_3, false, DarkBlue, 0, "Internal friction angle in degrees", "IFA in °"},
    {"createSumin", createSumin, I::sumin, calcm27, fi4_3, false, DarkBlue, 0, "Min. Undrained shear strength (Su) in kPa", "Su(min) in kPa"},
    {"createSumax", createSumax, I::sumax, calcm28, fi4_3, false, DarkBlue, 0, "Max. Undrained shear strength (Su) in kPa", "Su(max) in kPa"},
    {"createSumin_qt", createSumin_qt, I::sumin_qt, calcm27qt, fi4_3, false, DarkBlue, 0, "Min. Undrained shear strength (Su) in kPa", "Su(min) in kPa [su=f(qt,rovz)]"},
    {"createSumax_qt", createSumax_qt, I::sumax_qt, calcm28qt, fi4_3, false, DarkBlue, 0, "Max. Undrained shear strength (Su) in kPa", "Su(max) in kPa [su=f(qt,rovz)]"},
    {"createSOILFR", createSOILFR, I::soilfr, calcm31, fi4_3, false, DarkBlue, 0, "Soil Classification (using Fr)", "Soil"},
    {"createSOILBQ", createSOILBQ, I::soilbq, calcm30, fi4_3, false, DarkBlue, 0, "Soil Classification (using Bq)", "Soil Bq"},
    {"createSOILAVG", createSOILAVG, I::soilavg, calcm32, fi4_3, false, DarkBlue, 0, "Soil Classification (avg. of Fr and Bq)", "Soil (avg. Fr and Bq)"},
    {"createN60", createN60, I::n60, calcm34, fi4_3, false, DarkBlue, 0, "Equivalent SPT N60 Value", "N60 Value"},
    {"CreateSoundingSpeed", CreateSoundingSpeed, I::SoundingSpeed, calcm38, fi4_3, false, DarkBlue, 0, "Sounding speed in cm/s", "Sounding speed"},
    {"CreateMagResultant_B2", CreateMagResultant_B2, I::MagResultant_B2, calcm1001, fi4_0, false, 0x0000FF, 100000, "B2 resultant (down) [nT]", "B2 res. (down) [nT]"},
    {"CreateMagResultant_B1", CreateMagResultant_B1, I::MagResultant_B1, calcm1004, fi4_0, false, 0x0000FF, 100000, "B1 resultant (up) [nT]", "B1 res. (up) [nT]"},
    {"CreateVertMagGradient", CreateVertMagGradient, I::VertMagGradient, calcm1002, fi4_0, false, 0x008000, 100000, "Vertical and total magnetic field gradient [nT/cm]*1000 (Vertical = green, Total = red)", "Vertical gradient [nT/cm]"},
    {"CreateTotalMagGradient", CreateTotalMagGradient, I::TotalMagGradient, calcm1003, fi4_0, false, 0x008000, 100000, "Total magnetic field gradient [nT/cm]", "Total gradient [nT/cm]"},
    {"CreateMag_X2_X1", CreateMag_X2_X1, I::MagX2_X1_diff, calcm1011, fi4_0, true, 0, 100000, "X-direction magnetic field Diff [nT]", "Mag X Diff [nT]"},
    {"CreateMag_Y2_Y1", CreateMag_Y2_Y1, I::MagY2_Y1_diff, calcm1012, fi4_0, true, 0x008000, 100000, "Y-direction magnetic field Diff [nT]", "Mag Y Diff[nT]"},
    {"CreateMag_Z2_Z1", CreateMag_Z2_Z1, I::MagZ2_Z1_diff, calcm1013, fi4_0, true, 0xFF0000, 100000, "Z-direction magnetic field [nT]", "Mag Z Diff  [nT]"},
    {"CreateMag_MagResultantH1", CreateMag_MagResultantH1, I::MagResultant_Hor_H1, calcm1007, fi4_0, false, 0xFF0000, 100000, "Total horizontaal sensor up", "Hor up  [nT]"},
    {"CreateMag_MagResultantH2", CreateMag_MagResultantH2, I::MagResultant_Hor_H2, calcm1008, fi4_0, false, 0xFF0000, 100000, "Total horizontaal sensor down", "Hor down  [nT]"},
    {"CreateMag_MagResultantH1_Angle", CreateMag_MagResultantH1_Angle, I::MagResultant_Hor_H1_inc, calcm1009, fi4_0, false, 0xFF0000, 360, "Horizontal angle upper sensor [°]", "Hor angle up [°]"},
    {"CreateMag_MagResultantH2_Angle", CreateMag_MagResultantH2_Angle, I::MagResultant_Hor_H2_inc, calcm1010, fi4_0, false, 0xFF0000, 360, "Horizontal angle lower sensor [°]", "Hor angle down [°]"},
    {"CreateMag_H2_inc_Min_H2_inc", CreateMag_H2_inc_Min_H2_inc, I::MagResultant_H2_inc_Min_MagResultant_Hor_H1_inc, calcm1014, fi4_0, false, 0xFF0000, 360, "H2 angle - H1 angle [°]", "H2 angle - H1 angle [°]"},
    {"CreateMag_B2_min_B1", CreateMag_B2_min_B1, I::MagResultant_B2_B1, calcm1005, fi4_0, false, 0xFF0000, 100000, "B2 - B1 [nT]", "B2 - B1 [nT]"},
};
// clang-format on

struct LanguageReset {
    // The destructor restores English when the test's scope ends, even when an assertion leaves
    // the test early.
    ~LanguageReset() { i18n::UseLanguage(QStringLiteral("en")); }
};

class CreateNewSignalsTest : public ::testing::Test
{
  protected:
    // Supplies the program state the factories read, such as the plot type CreateVertMagGradient
    // uses.
    TScriptedMainWindow state;
};

TEST_F(CreateNewSignalsTest, EachFactoryFixesItsKindMethodFormatColourAndCaptions)
{
    // Pins the table at 41 rows, so a row dropped or duplicated by an edit fails here.
    ASSERT_EQ(std::size(Rows), 41u);
    for (const FactoryRow &row : Rows) {
        SCOPED_TRACE(row.Name);
        // A fresh TCpt for each row, so SignalList and IdentSet hold only this factory's signal.
        TCpt cpt;
        TSignal *signal = row.Factory(cpt);
        ASSERT_NE(signal, nullptr);
        ASSERT_EQ(cpt.SignalList.size(), 1u);
        EXPECT_EQ(cpt.SignalList.front().get(), signal);
        // TSignalSet().set(ident) builds a set holding only that bit, so any extra bit a factory
        // sets fails the check.
        EXPECT_EQ(cpt.IdentSet, TSignalSet().set(row.Ident));
        EXPECT_EQ(signal->SignalIdent, row.Ident);
        EXPECT_EQ(signal->CalcMethod, row.Method);
        EXPECT_EQ(signal->FormatId, row.Format);
        EXPECT_EQ(signal->StoreInFile, row.StoreInFile);
        EXPECT_EQ(signal->Color, row.Color);
        EXPECT_EQ(signal->MaxValue, row.MaxValue);
        // Captions are read from UTF-8 because some contain the degree sign.
        EXPECT_EQ(signal->SignalUnitStr, QString::fromUtf8(row.LongCaption));
        EXPECT_EQ(signal->ShortSignalUnitStr, QString::fromUtf8(row.ShortCaption));
        // What the constructor gives stays.
        EXPECT_TRUE(signal->ValueList.empty());
        // Every factory leaves the source at channel 1.
        EXPECT_EQ(signal->SignalSource, ch1);
        EXPECT_TRUE(signal->UseDepth);
        EXPECT_FALSE(signal->Shifted);
    }
}

TEST_F(CreateNewSignalsTest, InclinationCaptionKeepsItsTrailingBlank)
{
    TCpt cpt;
    const QString caption = createI_RES(cpt)->SignalUnitStr;
    // "Inclination in ° (I) " has 21 units: 11 letters, 4 blanks, "in", the degree sign and "(I)".
    // A count of 22 would mean the degree sign was split into two bytes.
    EXPECT_EQ(caption.size(), 21);
    EXPECT_TRUE(caption.endsWith(QLatin1Char(' ')));
}

// Factories do not check for an existing signal. A second call adds another one, getSignal returns
// the first match in list order, and the ident bit is set once.
TEST_F(CreateNewSignalsTest, CalledTwiceMakesTwoSignalsAndLookupsFindTheFirst)
{
    TCpt cpt;
    TSignal *first = createSumin(cpt);
    TSignal *second = createSumin(cpt);
    createSumax(cpt);
    EXPECT_NE(first, second);
    EXPECT_EQ(cpt.SignalList.size(), 3u);
    EXPECT_EQ(cpt.getSignal(I::sumin), first);
    // Three signals but two bits, because IdentSet records kinds, not counts.
    EXPECT_EQ(cpt.IdentSet, TSignalSet().set(I::sumin).set(I::sumax));
}

TEST_F(CreateNewSignalsTest, VerticalGradientCaptionFollowsThePlotTypeAtCreation)
{
    TCpt cpt;
    // Under InternationalPlot the long caption is the short text, "Vertical gradient [nT/cm]".
    state.SetPlotType(InternationalPlot);
    TSignal *international = CreateVertMagGradient(cpt);
    EXPECT_EQ(international->SignalUnitStr, "Vertical gradient [nT/cm]");
    // DutchPlot gives the long caption, the same one the table expects under the fixture's default
    // state.
    state.SetPlotType(DutchPlot);
    TSignal *dutch = CreateVertMagGradient(cpt);
    EXPECT_EQ(dutch->SignalUnitStr,
              "Vertical and total magnetic field gradient [nT/cm]*1000 (Vertical = green, Total = red)");
    // A later change of the plot type leaves existing signals alone.
    EXPECT_EQ(international->SignalUnitStr, "Vertical gradient [nT/cm]");
}

// Captions stay English whatever the program speaks: each sheet translates the stored
// caption into its own plot language, which only works from the English key.
TEST_F(CreateNewSignalsTest, CaptionsStayEnglishUnderEveryProgramLanguage)
{
    // Declared before the language switch, so English comes back when the test ends whatever
    // happens in between.
    LanguageReset reset;
    i18n::UseLanguage(QStringLiteral("nl"));
    TCpt cpt;
    EXPECT_EQ(createRF(cpt)->SignalUnitStr, QStringLiteral("Friction ratio (Rf) in %"));
    // The second createRF call adds a second Rf signal to the same cpt, which this test does not
    // check.
    EXPECT_EQ(createRF(cpt)->ShortSignalUnitStr, QStringLiteral("Rf in %"));
    EXPECT_EQ(CreateMagResultant_B2(cpt)->SignalUnitStr, QStringLiteral("B2 resultant (down) [nT]"));
}

} // namespace
