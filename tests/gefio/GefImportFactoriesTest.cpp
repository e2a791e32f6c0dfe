// The GEF importer's signal factories and header decoders.
#include "gefio/gefimport.h"

#include "GefTestFiles.h"
#include "model/MySysUtils.h"
#include "support/ScriptedMainWindow.h"

#include <gtest/gtest.h>

namespace
{

using enum TSignalIdent;

// The importer is declared after the sounding it writes into, so the sounding exists when the
// importer is built. Its empty file name suits tests that only call factories;
// DepthAndLengthColumnsOfTheOpenFile sets a file later.
class GefFactoriesTest : public ::testing::Test
{
  protected:
    TScriptedMainWindow state;
    TCpt sounding;
    TGefImport importer{QString(), &sounding};
};

// One row per factory: the member to call and the signal it must make. Only Create_QcPlusFs
// differs in calc method, calcm200, and in StoreInFile being false.
struct FactoryRow {
    // Points to a TGefImport member that takes nothing and returns the new signal; it is called as
    // (importer.*row.factory)().
    TSignal *(TGefImport::*factory)();
    TSignalIdent ident;
    TCalcMethod calc;
    std::uint32_t color;
    TFormatId format;
    const char *caption;
    const char *shortCaption;
    bool store;
};

// The captions files have always carried, misspellings included.
const FactoryRow kFactoryRows[] = {
    {&TGefImport::Create_Penetration_Length_Signal, PenetrationLength_Signal, calcm10, 0x0000FF, fi4_3,
     "Pentration length in m", "Length m", true},
    {&TGefImport::Create_Depth_Signal, Depth_Signal, calcm10, 0x0000FF, fi4_3, "Depth in m", "Depth m", true},
    {&TGefImport::Create_qc, qc, calcm10, 0x0000FF, fi4_3, "Cone resistance in MPa (qc)", "qc in MPa", true},
    {&TGefImport::Create_fs, fs, calcm10, 0xFF0000, fi4_4, "Sleeve friction (fs) in MPa", "fs in MPa", true},
    {&TGefImport::Create_rf, Rf, calcm10, 0x000000, fi4_3, "Friction ratio (Rf) in %", "Rf in %", true},
    {&TGefImport::Create_u1, u1, calcm10, 0x008000, fi4_3, "Dynamic pore pressure (u) in MPa", "u1 in MPa",
     true},
    {&TGefImport::Create_u2, u2, calcm10, 0x008000, fi4_3, "Dynamic pore pressure (u) in MPa", "u2 in MPa",
     true},
    {&TGefImport::Create_u3, u3, calcm10, 0x008000, fi4_3, "Dynamic pore pressure (u) in MPa", "u3 in MPa",
     true},
    {&TGefImport::Create_inc_res, i_res, calcm10, 0xFF00FF, fi4_1, "Inclination in ° (I)", "I in °", true},
    {&TGefImport::Create_inc_x, i_x, calcm10, 0xFF00FF, fi4_3, "Inclination X in ° (I(x))", "I(x) in °",
     true},
    {&TGefImport::Create_inc_y, i_y, calcm10, 0xFF00FF, fi4_3, "Inclination Y in ° (I(y))", "I(y) in °",
     true},
    {&TGefImport::Create_qst, Qst, calcm10, 0xFF0000, fi4_3, "Total friction (Qst) in kN", "Qst in kN", true},
    {&TGefImport::Create_qt_a, Qt_a, calcm10, 0x000080, fi4_3, "Total force (Qt) in kN", "Qt in kN", true},
    {&TGefImport::Create_qt_hydr, Qt_Hydr, calcm10, 0x000080, fi4_3, "Total hydraulic forc in kN",
     "Qt hydr. in kN", true},
    {&TGefImport::Create_Gamma_signal, Gamma_radiation, calcm10, 0x000080, fi4_3, "Gamma radiation",
     "Counts/s", true},
    {&TGefImport::Create_SampleTime, SampleTime, calcm10, 0x0000FF, fi4_3, "Sampletime in s", "Sampletime",
     true},
    {&TGefImport::Create_UpperConductivity, U_Ec, calcm10, 0xFF0000, fi4_8, "Conductivity (Upper) (S/m)",
     "U_Ec in (S/m)", true},
    {&TGefImport::Create_LowerConductivity, L_Ec, calcm10, 0x0000FF, fi4_8, "Conductivity (Lower) (S/m)",
     "L_Ec in (S/m)", true},
    {&TGefImport::Create_UpperPermittivity, U_Er, calcm10, 0xFF0000, fi4_3,
     "Relative permittivity (Upper) (S/m)", "U_Er in (S/m)", true},
    {&TGefImport::Create_LowerPermittivity, L_Er, calcm10, 0x0000FF, fi4_3,
     "Relative permittivity (Lower) (S/m)", "L_Er in (S/m)", true},
    {&TGefImport::Create_QcPlusFs, QcPlusFs, calcm200, 0x0000FF, fi4_3, "qc + fs (MPa)", "qc + fs (MPa)",
     false},
    {&TGefImport::Create_MagX, MagX, calcm10, 0x000000, fi4_3,
     "XYZ-direction magnetic field [nT]*1000 (X = Black, Y = Green, Z = Blue, Resultant = Red)", "X [nT]",
     true},
    {&TGefImport::Create_MagY, MagY, calcm10, 0x008000, fi4_3, "Y-direction magnetic field [nT]*1000",
     "Y [nT]", true},
    {&TGefImport::Create_MagZ, MagZ, calcm10, 0xFF0000, fi4_3, "Z-direction magnetic field [nT]*1000",
     "Z [nT]", true},
    {&TGefImport::Create_Temperature, Temperature, calcm10, 0x0000FF, fi4_3, "Temperature", "°C", true},
    {&TGefImport::Create_Ec_GeoPoint, Ec_GeoPoint, calcm10, 0xFF0000, fi4_8, "Conductivity in S/m",
     "Conductivity in S/m", true},
    {&TGefImport::Create_Er_GeoPoint, Er_GeoPoint, calcm10, 0x0000FF, fi4_3, "Permitivity", "Permitivity",
     true},
};

// Each factory must append exactly one signal at the back of the list, mark its kind in IdentSet,
// and leave the signal empty with UseDepth on. The table's caption also serves as the failure
// message.
TEST_F(GefFactoriesTest, EveryFactoryMakesItsSignalAsTheTableSays)
{
    // Captions stay English whatever the program language.
    state.nl1Click();
    for (const FactoryRow &row : kFactoryRows) {
        // The list size before the call, so a factory that adds two signals or none fails the next
        // check.
        const std::size_t before = sounding.SignalList.size();
        // Calls the factory through the member pointer on the fixture's importer.
        TSignal *signal = (importer.*row.factory)();
        const QString what = QString::fromUtf8(row.caption);
        ASSERT_EQ(sounding.SignalList.size(), before + 1) << what.toStdString();
        EXPECT_EQ(sounding.SignalList.back().get(), signal);
        EXPECT_EQ(signal->SignalIdent, row.ident) << what.toStdString();
        EXPECT_TRUE(sounding.IdentSet.test(row.ident)) << what.toStdString();
        EXPECT_EQ(signal->CalcMethod, row.calc) << what.toStdString();
        EXPECT_EQ(signal->Color, row.color) << what.toStdString();
        EXPECT_EQ(signal->FormatId, row.format) << what.toStdString();
        EXPECT_EQ(signal->SignalUnitStr, what);
        EXPECT_EQ(signal->ShortSignalUnitStr, QString::fromUtf8(row.shortCaption)) << what.toStdString();
        EXPECT_EQ(signal->StoreInFile, row.store) << what.toStdString();
        EXPECT_TRUE(signal->UseDepth);
        EXPECT_TRUE(signal->ValueList.empty());
    }
    state.endefault1Click();
}

// Create_qc makes a second qc signal even when one is present. getSignal(qc) still returns the
// first one made, and the second sits at index 2, after fs.
TEST_F(GefFactoriesTest, FactoriesNeverLookForAnExistingSignal)
{
    TSignal *first = importer.Create_qc();
    importer.Create_fs();
    TSignal *second = importer.Create_qc();
    ASSERT_EQ(sounding.SignalList.size(), 3u);
    EXPECT_NE(first, second);
    EXPECT_EQ(sounding.getSignal(qc), first);
    EXPECT_EQ(sounding.SignalList[2].get(), second);
}

// MagX, MagY and MagZ take their captions from the plot type at the moment they are made.
// InternationalPlot gives plain [nT] captions, while a MagX made under DutchPlot gets the table's
// [nT]*1000 caption.
TEST_F(GefFactoriesTest, MagnetometerCaptionsFollowThePlotTypeWhenMade)
{
    state.SetPlotType(InternationalPlot);
    TSignal *x = importer.Create_MagX();
    TSignal *y = importer.Create_MagY();
    TSignal *z = importer.Create_MagZ();
    EXPECT_EQ(x->SignalUnitStr, "X-direction magnetic field [nT]");
    EXPECT_EQ(y->SignalUnitStr, "Y-direction magnetic field [nT]");
    EXPECT_EQ(z->SignalUnitStr, "Z-direction magnetic field [nT]");
    // A later switch leaves the captions made.
    state.SetPlotType(DutchPlot);
    EXPECT_EQ(x->SignalUnitStr, "X-direction magnetic field [nT]");
    EXPECT_EQ(importer.Create_MagX()->SignalUnitStr,
              "XYZ-direction magnetic field [nT]*1000 (X = Black, Y = Green, Z = Blue, Resultant = Red)");
}

// Both positioning decoders match the whole code exactly: lower case, a leading blank, an empty
// text or a dash give the unknown value.
TEST(GefDecoders, PositioningMethods)
{
    EXPECT_EQ(TGefImport::GetVerPosMethodeFromStr("MAH2"), MAH2);
    EXPECT_EQ(TGefImport::GetVerPosMethodeFromStr("MWP3"), MWP3);
    EXPECT_EQ(TGefImport::GetVerPosMethodeFromStr("mah2"), MethVerPos_unknown);
    EXPECT_EQ(TGefImport::GetVerPosMethodeFromStr(" MAH2"), MethVerPos_unknown);
    EXPECT_EQ(TGefImport::GetVerPosMethodeFromStr(""), MethVerPos_unknown);
    EXPECT_EQ(TGefImport::GetHorPosMethodeFromStr("LDGP"), LDGP);
    EXPECT_EQ(TGefImport::GetHorPosMethodeFromStr("LMETZ"), LMETZ);
    EXPECT_EQ(TGefImport::GetHorPosMethodeFromStr("LTA2"), LTA2);
    EXPECT_EQ(TGefImport::GetHorPosMethodeFromStr("ltA2"), MethHorPos_unknown);
    EXPECT_EQ(TGefImport::GetHorPosMethodeFromStr("-"), MethHorPos_unknown);
}

// The class is found in any letter case, after English "Application class" or Dutch "klasse", and
// "1 plus" must read as 1 plus rather than 1. A text with no class number, or an empty text, gives
// class 3.
TEST(GefDecoders, ApplicationClass)
{
    TScriptedMainWindow state;
    struct Row {
        const char *text;
        TApplicationclass expected;
    };
    const Row rows[] = {
        {"", Application_class_3},
        {"ISO 22476-1 Application class 1 plus", Application_class_1_plus},
        {"ISO 22476-1 Application class 1", Application_class_1},
        {"ISO 22476-1 Application class 7", Application_class_7},
        {"NEN 5140 klasse 2", Application_class_2},
        {"NEN-EN-ISO 22476-1 Klasse 1 Plus", Application_class_1_plus},
        {"NEN 5140 KLASSE 4", Application_class_4},
        {"NEN 5140 / klasse onbekend", Application_class_3},
        // Plain containment: class 12 reads as class 1.
        {"Application class 12", Application_class_1},
    };
    for (const Row &row : rows)
        EXPECT_EQ(GetCptClassFromStr(row.text), row.expected) << row.text;
}

// Rig types are recognised by wording within the text, whether it is a full rig line or a single
// phrase. ONBEKEND and the empty text give the unknown type.
TEST(GefDecoders, RigType)
{
    TScriptedMainWindow state;
    struct Row {
        const char *text;
        TUnit_type expected;
    };
    const Row rows[] = {
        {"Rig A; Crawler based 20 Ton; No anchoring", ut_Crawler_based},
        {"Rig A; Free standing 5 Ton; No anchoring", ut_Stand_alone},
        {"Trailer-based", ut_Trailer},
        {"Rig A; Truck-based 20 Ton; Anchoring used", ut_Truck},
        {"Based on truck with additional tracks", ut_Crawler_truck},
        {"Other, namely: pontoon", ut_OtherTypeOfRig},
        {"ONBEKEND", ut_RigType_unknown},
        {"", ut_RigType_unknown},
    };
    for (const Row &row : rows)
        EXPECT_EQ(GetUnit_TypeFromStr(row.text), row.expected) << row.text;
}

// The columns come in an unusual order, qc, length, depth, with bare LF line ends. Each value is
// placed by its COLUMNINFO quantity, not its position: the qc sample gets 1.0 as its value, 0.5 as
// its length and 0.4 as its depth.
TEST_F(GefFactoriesTest, DepthAndLengthColumnsOfTheOpenFile)
{
    QTemporaryDir dir;
    const QString path = gef_test::WriteFile(dir, "columns.gef",
                                             "#COLUMN= 3\n"
                                             "#COLUMNINFO= 1, MPa, qc, 2\n"
                                             "#COLUMNINFO= 2, m, length, 1\n"
                                             "#COLUMNINFO= 3, m, depth, 11\n"
                                             "#LASTSCAN= 1\n"
                                             "#EOH=\n"
                                             "1.0 0.5 0.4\n");
    // Outside a read there is no file to ask.
    EXPECT_THROW(importer.GetDepthColumnPos(3), EInOutError);
    importer.SetFileName(path);
    ASSERT_TRUE(importer.my_GEF_import());
    // qc, length and depth each make a signal: three in all.
    ASSERT_EQ(sounding.SignalList.size(), 3u);
    const TValueRecord &sample = sounding.getSignal(qc)->ValueList.at(0);
    EXPECT_DOUBLE_EQ(sample.Srcvalue1, 1.0);
    EXPECT_DOUBLE_EQ(sample.Length, 0.5);
    EXPECT_DOUBLE_EQ(sample.Depth, 0.4);
    // The depth signal's own value is the depth column, 0.4, not the length.
    EXPECT_DOUBLE_EQ(sounding.getSignal(Depth_Signal)->ValueList.at(0).Srcvalue1, 0.4);
}

} // namespace
