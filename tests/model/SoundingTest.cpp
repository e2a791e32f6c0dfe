// The sounding record: defaults, signal lookup and names, sample lookup by position,
// and the copy that shares the cone, the measurement variables and the file list.
#include "model/sounding.h"

#include "model/ConstValues.h"
#include "model/factors.h"
#include "support/ScriptedMainWindow.h"

#include <gtest/gtest.h>

namespace
{

// Each sample gets AddSignalValueGef(length * 10, length, length), so its value is ten times its
// length and its depth equals its length; a length of 0.01 gives the value 0.1 that the clone test
// reads back.
std::unique_ptr<TSignal> makeSignal(TSignalIdent ident, std::initializer_list<double> lengths)
{
    auto signal = std::make_unique<TSignal>();
    signal->SignalIdent = ident;
    for (double length : lengths)
        signal->AddSignalValueGef(length * 10, length, length);
    return signal;
}

// Adds a signal as readers do: the caller keeps IdentSet.
TSignal *addSignal(TCpt &cpt, TSignalIdent ident, std::initializer_list<double> lengths = {})
{
    // The bit is set first because AddSignal leaves IdentSet untouched. The returned pointer is
    // the signal as the sounding now holds it, so callers can change its samples afterwards.
    cpt.IdentSet.set(ident);
    return cpt.AddSignal(makeSignal(ident, lengths));
}

// Each test gets its own TScriptedMainWindow for its whole run; the constants test reads its
// ConstValues.
class SoundingTest : public ::testing::Test
{
  protected:
    TScriptedMainWindow state;
};

TEST_F(SoundingTest, NewSoundingHasTheDocumentedDefaults)
{
    // The clock is pinned only while the sounding is built, so every date it stamps can be
    // compared exactly with this one instant. It is reset straight after, so later code sees the
    // real clock again.
    const rtl::TDateTime created = rtl::EncodeDate(2021, 3, 4) + rtl::EncodeTime(5, 6, 7, 0);
    rtl::setClockForTests(created);
    TCpt cpt;
    rtl::resetClockForTests();

    EXPECT_EQ(cpt.DepthInterval_cm, 1);
    EXPECT_EQ(cpt.CompanyAreaCode, 31);
    EXPECT_EQ(cpt.TestStandardName, "ISO 22476-1");
    EXPECT_EQ(cpt.XYIDSystemCode, RD);
    EXPECT_EQ(cpt.Zid, NAP);
    EXPECT_EQ(cpt.Reaction_force, rf_Ballast);
    EXPECT_EQ(cpt.Application_class, Application_class_1_plus);
    EXPECT_EQ(cpt.Unit_type, ut_Crawler_based);
    EXPECT_EQ(cpt.MagnetoFullScale, MagFS_100mT);
    EXPECT_EQ(cpt.TempSensorType, TTemp_GP);
    EXPECT_EQ(cpt.MT42, MAH2);
    EXPECT_EQ(cpt.MT43, LDGP);
    EXPECT_FALSE(cpt.DepthCorrected);
    EXPECT_TRUE(cpt.IdentSet.none());
    EXPECT_TRUE(cpt.SignalList.empty());
    EXPECT_TRUE(cpt.ChildFileNames->isEmpty());
    EXPECT_TRUE(cpt.SignalStringList.isEmpty());
    ASSERT_NE(cpt.ConeInformation, nullptr);
    ASSERT_NE(cpt.factors, nullptr);

    // All nine date fields take the build instant, while the two time fields below stay at 0 and
    // do not read the clock.
    for (rtl::TDateTime date :
         {cpt.Date_measurement_horizontal_location, cpt.Date_measurement_vertical_location, cpt.StartDate,
          cpt.EndTime, cpt.MT105, cpt.MT107, cpt.MT112, cpt.MT113, cpt.MT114})
        EXPECT_DOUBLE_EQ(date, created);
    EXPECT_EQ(cpt.StartTime, 0);
    EXPECT_EQ(cpt.LowestPointTime, 0);
}

// AddSignalValue stores two source numbers, a length and a depth, and leaves Value, RealValue and
// Time at 0. AddSignalValueGef stores its one number both as Srcvalue1 and as Value, with
// Srcvalue2 and RealValue at 0.
TEST_F(SoundingTest, NewSignalAndSamplesHaveTheirDefaults)
{
    TSignal signal;
    EXPECT_EQ(signal.SignalIdent, TSignalIdent::PenetrationLength_Signal);
    EXPECT_EQ(signal.SignalSource, ch1);
    EXPECT_EQ(signal.CalcMethod, calcm1);
    EXPECT_EQ(signal.FormatId, fi4_0);
    EXPECT_TRUE(signal.UseDepth);
    EXPECT_FALSE(signal.Shifted);
    EXPECT_FALSE(signal.StoreInFile);

    signal.AddSignalValue(3, 4, 1.5, 1.4);
    signal.AddSignalValueGef(7, 2.5, 2.4);
    const TValueRecord &raw = signal.ValueList[0];
    EXPECT_EQ(raw.Srcvalue1, 3);
    EXPECT_EQ(raw.Srcvalue2, 4);
    EXPECT_EQ(raw.Length, 1.5);
    EXPECT_EQ(raw.Depth, 1.4);
    EXPECT_EQ(raw.Value, 0);
    EXPECT_EQ(raw.RealValue, 0);
    EXPECT_EQ(raw.Time, 0);
    const TValueRecord &engineering = signal.ValueList[1];
    EXPECT_EQ(engineering.Srcvalue1, 7);
    EXPECT_EQ(engineering.Value, 7);
    EXPECT_EQ(engineering.Srcvalue2, 0);
    EXPECT_EQ(engineering.RealValue, 0);
    // The last sample gives 7, and a signal without samples gives 0 rather than failing.
    EXPECT_EQ(signal.GetLastMeasValue(), 7);
    EXPECT_EQ(TSignal().GetLastMeasValue(), 0);
}

// Reset copies RealValue back into Value and leaves the source numbers alone. Here Value goes from
// 9 back to 5, while Srcvalue1 stays 1.
TEST_F(SoundingTest, ResetRestoresTheComputedValueOnly)
{
    TSignal signal;
    signal.AddSignalValue(1, 2, 0.01, 0.01);
    signal.ValueList[0].RealValue = 5;
    signal.ValueList[0].Value = 9;
    signal.Reset();
    EXPECT_EQ(double(signal.ValueList[0].Value), 5);
    EXPECT_EQ(double(signal.ValueList[0].Srcvalue1), 1);
}

// A target before the first sample gives 0, not -1. A target past the last sample gives -1. Among
// several near samples the earliest one in reach wins: for 0.5, index 1 (0.495) is returned ahead
// of the exact 0.5 at index 2, and 0.49, a centimetre away, is not taken.
TEST_F(SoundingTest, GetIdOfDepthUsesAStrictWindowAndTheFirstMatch)
{
    TSignal late;
    late.AddSignalValueGef(1, 0.02, 0.02);
    late.AddSignalValueGef(1, 0.03, 0.03);
    EXPECT_EQ(late.GetIdOfDepth(0), 0);

    TSignal close;
    close.AddSignalValueGef(1, 0.49, 0.49);
    close.AddSignalValueGef(1, 0.495, 0.495);
    close.AddSignalValueGef(1, 0.5, 0.5);
    EXPECT_EQ(close.GetIdOfDepth(0.5), 1);

    TSignal shortSignal;
    for (int cm = 0; cm <= 200; ++cm)
        shortSignal.AddSignalValueGef(1, cm / 100.0, cm / 100.0);
    EXPECT_EQ(shortSignal.GetIdOfDepth(3), -1);
    // Samples sit one per centimetre from 0, so 1.5 m is sample 150.
    EXPECT_EQ(shortSignal.GetIdOfDepth(1.5), 150);
}

// Depths become 0.99, 1.00, 1.01 and 1.02 while lengths stay 1.00 to 1.03. So 1.01 is found at
// index 2 by depth and at index 1 by length.
TEST_F(SoundingTest, GetIdOfDepthFindsByLengthWhenDepthIsNotUsed)
{
    TCpt cpt;
    TSignal *signal = addSignal(cpt, TSignalIdent::qc, {1.00, 1.01, 1.02, 1.03});
    // A depth correction places every sample one centimetre higher.
    for (TSampleList::reference sample : signal->ValueList)
        sample.Depth = sample.Length - 0.01;

    EXPECT_EQ(signal->GetIdOfDepth(1.01), 2);
    // Turning depth correction off clears UseDepth on the signals the sounding already holds.
    // Lookups then use Length.
    cpt.EnableDepthCorrection(false);
    EXPECT_FALSE(signal->UseDepth);
    EXPECT_EQ(signal->GetIdOfDepth(1.01), 1);
}

// With two qc signals around an fs, getSignal returns the first and GetsignalSecond the later one.
// Both give nullptr for a kind with no signal.
TEST_F(SoundingTest, LookupsByKindFindTheFirstAndTheLast)
{
    TCpt cpt;
    EXPECT_EQ(cpt.getSignal(TSignalIdent::qc), nullptr);
    EXPECT_EQ(cpt.GetsignalSecond(TSignalIdent::qc), nullptr);

    TSignal *first = addSignal(cpt, TSignalIdent::qc);
    addSignal(cpt, TSignalIdent::fs);
    TSignal *second = addSignal(cpt, TSignalIdent::qc);
    EXPECT_EQ(cpt.getSignal(TSignalIdent::qc), first);
    EXPECT_EQ(cpt.GetsignalSecond(TSignalIdent::qc), second);
    EXPECT_EQ(cpt.getSignal(TSignalIdent::u2), nullptr);
}

// AddSignal does not mark the kind, and ClearSignalList does not unmark it. The sample count
// follows the signal list only: 3 before the clear, 0 after.
TEST_F(SoundingTest, IdentSetIsKeptByTheCallerAndNeverShrinks)
{
    TCpt cpt;
    cpt.AddSignal(makeSignal(TSignalIdent::qc, {0.01, 0.02, 0.03}));
    EXPECT_FALSE(cpt.IdentSet.test(TSignalIdent::qc));
    EXPECT_EQ(cpt.GetSamplesCount(), 3);

    cpt.IdentSet.set(TSignalIdent::qc);
    cpt.ClearSignalList();
    EXPECT_TRUE(cpt.SignalList.empty());
    EXPECT_TRUE(cpt.IdentSet.test(TSignalIdent::qc));
    EXPECT_EQ(cpt.GetSamplesCount(), 0);
}

// Only the first signal in the list is counted: 2 samples, even though the qc signal after it has
// 3.
TEST_F(SoundingTest, SamplesCountIsThatOfTheFirstSignal)
{
    TCpt cpt;
    addSignal(cpt, TSignalIdent::PenetrationLength_Signal, {0.01, 0.02});
    addSignal(cpt, TSignalIdent::qc, {0.01, 0.02, 0.03});
    EXPECT_EQ(cpt.GetSamplesCount(), 2);
}

// Each kind has a display name and an XML name, and these can differ ("Qt hydr." and "qt_hydr").
// Length, depth, rt and QcPlusFs have empty names in both.
TEST_F(SoundingTest, SignalNames)
{
    struct Case {
        TSignalIdent ident;
        const char *shortName;
        const char *xmlName;
    };
    const Case cases[] = {
        {TSignalIdent::PenetrationLength_Signal, "", ""},
        {TSignalIdent::Depth_Signal, "", ""},
        {TSignalIdent::qc, "qc", "qc"},
        {TSignalIdent::Qt_a, "Qt", "Qt"},
        {TSignalIdent::Qt_Hydr, "Qt hydr.", "qt_hydr"},
        {TSignalIdent::Qt, "qt", "qt"},
        {TSignalIdent::i_res, "I", "I"},
        {TSignalIdent::n60, "N60", "N60"},
        {TSignalIdent::drmax, "Dr_cons", "Dr_cons"},
        {TSignalIdent::drmin, "Dr_over-cons", "Dr_over-cons"},
        {TSignalIdent::rt, "", ""},
        {TSignalIdent::u0, "uo", "uo"},
        {TSignalIdent::SoundingSpeed, "vs", "vs"},
        {TSignalIdent::Ec_Temp, "Ec Temperature", "EC_Temperature"},
        {TSignalIdent::QcPlusFs, "", ""},
        {TSignalIdent::MagResultant_B1, "B1 resultant (up)", "MagRt_up"},
        {TSignalIdent::MagResultant_B2, "B2 resultant (down)", "MagRt_down"},
        {TSignalIdent::MagResultant_B2_B1, "B2 - B1", "Mag_B2_B1"},
        {TSignalIdent::VertMagGradient, "Vertical magnetic field gradient",
         "Vertical magnetic field gradient"},
        {TSignalIdent::VertMagGradient_Z2_Z1, "Bz2 - Bz1", "Bz2_min_Bz1"},
        {TSignalIdent::MagResultant_H2_inc_Min_MagResultant_Hor_H1_inc, "Angle H2 - Angle H1",
         "Angle_H2_min_Angle_H1"},
        {TSignalIdent::Gamma_radiation, "Gamma radiation", "Gamma_radiation"},
    };
    for (const Case &c : cases) {
        // The ordinal is traced so that a failing row names its kind.
        SCOPED_TRACE(Ord(c.ident));
        EXPECT_EQ(TCpt::getSignalStr(c.ident), QString::fromUtf8(c.shortName));
        EXPECT_EQ(TCpt::getSignalStrXML(c.ident), QString::fromUtf8(c.xmlName));
    }
}

// These numbers are the ones stored in files, so inserting or reordering enumerators would make
// existing files read as other kinds. SignalIdentOf turns a stored number back into a kind.
TEST_F(SoundingTest, OrdinalsAreThoseStoredInFiles)
{
    EXPECT_EQ(Ord(TSignalIdent::qc), 2);
    EXPECT_EQ(Ord(TSignalIdent::NoSignal), 19);
    EXPECT_EQ(Ord(TSignalIdent::QcPlusFs), 55);
    EXPECT_EQ(Ord(TSignalIdent::Gamma_radiation), 76);
    EXPECT_EQ(SignalIdentOf(46), TSignalIdent::SoundingSpeed);
    EXPECT_EQ(static_cast<int>(Calcm4000), 62);
    EXPECT_EQ(static_cast<int>(calcm39), 40);
    EXPECT_EQ(static_cast<int>(calcm1014), 57);
    EXPECT_EQ(static_cast<int>(Unknown), 5);
    EXPECT_EQ(static_cast<int>(GK), 7);
}

// Only the XML name matches, and case counts: neither the display name "Qt hydr." nor "QT_HYDR"
// finds the signal.
TEST_F(SoundingTest, SignalPressentComparesXmlNamesWithCase)
{
    TCpt cpt;
    addSignal(cpt, TSignalIdent::Qt_Hydr);
    EXPECT_TRUE(cpt.SignalPressent("qt_hydr"));
    EXPECT_FALSE(cpt.SignalPressent("Qt hydr."));
    EXPECT_FALSE(cpt.SignalPressent("QT_HYDR"));
    EXPECT_FALSE(cpt.SignalPressent("qc"));
}

// Each call appends one name per signal in list order without clearing first, so two calls leave
// four entries.
TEST_F(SoundingTest, CreateSignalStringListAppends)
{
    TCpt cpt;
    addSignal(cpt, TSignalIdent::qc);
    addSignal(cpt, TSignalIdent::fs);
    cpt.CreateSignalStringList();
    cpt.CreateSignalStringList();
    EXPECT_EQ(cpt.SignalStringList, QStringList({"qc", "fs", "qc", "fs"}));
}

// A cloned signal keeps its identity, source, format, units, scale and colour. The averaging
// buffer, Shifted and UseDepth go back to their defaults.
TEST_F(SoundingTest, SignalCloneDropsFilterStateAndPlacement)
{
    TSignal source;
    source.SignalIdent = TSignalIdent::u2;
    source.StoreInFile = true;
    source.SignalSource = ch3;
    source.CalcMethod = calcm9;
    source.FormatId = fi4_3;
    source.SignalUnitStr = "Dynamic pore pressure (u) in MPa";
    source.ShortSignalUnitStr = "u2 in MPa";
    source.MaxValue = 2;
    source.ZeroPointBeforeEngUnit = 0.1;
    source.ZeroPointAfterEngUnit = 0.2;
    source.Color = 0x008000;
    source.CalcValue = 4.5;
    source.AMVGBuffer[0] = 3;
    source.Shifted = true;
    source.UseDepth = false;
    source.AddSignalValue(1, 2, 0.5, 0.4);
    source.ValueList[0].Time = 12;
    source.ValueList[0].RealValue = 6;
    source.ValueList[0].Value = 7;

    const std::unique_ptr<TSignal> copy = source.clone();
    EXPECT_EQ(copy->SignalIdent, TSignalIdent::u2);
    EXPECT_TRUE(copy->StoreInFile);
    EXPECT_EQ(copy->SignalSource, ch3);
    EXPECT_EQ(copy->CalcMethod, calcm9);
    EXPECT_EQ(copy->FormatId, fi4_3);
    EXPECT_EQ(copy->SignalUnitStr, source.SignalUnitStr);
    EXPECT_EQ(copy->ShortSignalUnitStr, source.ShortSignalUnitStr);
    EXPECT_EQ(copy->MaxValue, 2);
    EXPECT_EQ(copy->ZeroPointBeforeEngUnit, 0.1);
    EXPECT_EQ(copy->ZeroPointAfterEngUnit, 0.2);
    EXPECT_EQ(copy->Color, 0x008000u);
    EXPECT_EQ(copy->CalcValue, 4.5);
    // The averaging buffer starts at zero again even though the source held 3.
    EXPECT_EQ(copy->AMVGBuffer[0], 0);
    EXPECT_FALSE(copy->Shifted);
    EXPECT_TRUE(copy->UseDepth);

    // Samples are copied field by field, including Time, RealValue and the already computed Value.
    ASSERT_EQ(copy->ValueList.size(), 1u);
    const TValueRecord &sample = copy->ValueList[0];
    EXPECT_EQ(sample.Time, 12);
    EXPECT_EQ(sample.Length, 0.5);
    EXPECT_EQ(sample.Srcvalue1, 1);
    EXPECT_EQ(sample.Srcvalue2, 2);
    EXPECT_EQ(sample.RealValue, 6);
    EXPECT_EQ(sample.Value, 7);
    EXPECT_EQ(sample.Depth, 0.4);
}

// Header fields are copied, a set of fields returns to new-sounding defaults, and signals are
// copied deeply. IdentSet is rebuilt from the copied signals. The cone, the factors and the child
// file list are shared with the source and stay alive after the source is destroyed.
TEST_F(SoundingTest, CloneCopiesHeaderKeepsDefaultsAndSharesThreeObjects)
{
    auto source = std::make_unique<TCpt>();
    source->ClientName = "Client";
    source->SoundingNr = "S01";
    source->GroundLevel = 1.25;
    source->DepthInterval_cm = 2;
    source->XYIDSystemCode = GK;
    source->Zid = TAW;
    source->MT20 = true;
    source->MT1110 = "last delivery text";
    source->MT105 = 40000;
    source->Application_class = Application_class_3;
    source->UsePreDrill = true;
    source->FileName = "/data/S01.GEF";

    source->DepthCorrected = true;
    source->TempSensorType = TTemp_ADA1;
    source->HydraulicSensor = true;
    source->Ec_Conus = true;
    source->MagnetoFullScale = MagFS_250mT;
    source->MT42 = MWP3;
    source->Reaction_force = rf_Anchoring;
    source->Delivery_framework = "framework";
    source->SignalStringList = QStringList({"qc"});
    source->ChildFileNames->append("S01_PPD1.GEF");

    addSignal(*source, TSignalIdent::PenetrationLength_Signal, {0.01, 0.02});
    addSignal(*source, TSignalIdent::qc, {0.01, 0.02});
    // A kind whose signal is gone stays in the source's set but not in the copy's.
    source->IdentSet.set(TSignalIdent::u2);

    std::unique_ptr<TCpt> copy = source->clone();

    EXPECT_EQ(copy->ClientName, "Client");
    EXPECT_EQ(copy->SoundingNr, "S01");
    EXPECT_EQ(copy->GroundLevel, 1.25);
    EXPECT_EQ(copy->DepthInterval_cm, 2);
    EXPECT_EQ(copy->XYIDSystemCode, GK);
    EXPECT_EQ(copy->Zid, TAW);
    EXPECT_TRUE(copy->MT20);
    EXPECT_EQ(copy->MT1110, "last delivery text");
    EXPECT_EQ(copy->MT105, 40000);
    EXPECT_EQ(copy->Application_class, Application_class_3);
    EXPECT_TRUE(copy->UsePreDrill);
    EXPECT_EQ(copy->OneFileName(), "/data/S01.GEF");

    // None of these settings are carried over; each reads as on a freshly built sounding.
    EXPECT_FALSE(copy->DepthCorrected);
    EXPECT_EQ(copy->TempSensorType, TTemp_GP);
    EXPECT_FALSE(copy->HydraulicSensor);
    EXPECT_FALSE(copy->Ec_Conus);
    EXPECT_EQ(copy->MagnetoFullScale, MagFS_100mT);
    EXPECT_EQ(copy->MT42, MAH2);
    EXPECT_EQ(copy->Reaction_force, rf_Ballast);
    EXPECT_TRUE(copy->Delivery_framework.isEmpty());
    EXPECT_TRUE(copy->SignalStringList.isEmpty());

    // Both signals are copied in their order, and the copy's IdentSet holds only kinds that have a
    // signal.
    ASSERT_EQ(copy->SignalList.size(), 2u);
    EXPECT_EQ(copy->SignalList[1]->SignalIdent, TSignalIdent::qc);
    EXPECT_TRUE(copy->IdentSet.test(TSignalIdent::qc));
    EXPECT_TRUE(copy->IdentSet.test(TSignalIdent::PenetrationLength_Signal));
    EXPECT_FALSE(copy->IdentSet.test(TSignalIdent::u2));

    // The cone and the child file list are the same objects; the factors are shown to be shared
    // through a write.
    EXPECT_EQ(copy->ConeInformation, source->ConeInformation);
    EXPECT_EQ(copy->ChildFileNames, source->ChildFileNames);
    copy->factors->MeasureVar3 = 0.7;
    EXPECT_EQ(source->factors->MeasureVar3, 0.7);
    copy->ConeInformation->SetConeSerialnr("C123");
    EXPECT_EQ(source->ConeInformation->ConeSerialnr(), "C123");
    copy->ChildFileNames->append("S01_PPD2.GEF");
    // The source had one child file and the copy appended a second, so the shared list holds 2.
    EXPECT_EQ(source->ChildFileNames->size(), 2);

    // Writing the copy's sample leaves the source at 0.1 (0.01 × 10), and appending to the copy
    // leaves the source with two samples.
    copy->getSignal(TSignalIdent::qc)->ValueList[0].Value = 99;
    EXPECT_DOUBLE_EQ(source->getSignal(TSignalIdent::qc)->ValueList[0].Value, 0.1);
    copy->getSignal(TSignalIdent::qc)->AddSignalValueGef(3, 0.03, 0.03);
    EXPECT_EQ(source->getSignal(TSignalIdent::qc)->ValueList.size(), 2u);

    // Destroying the source does not free the shared objects; the copy still reads the values
    // written through it.
    source.reset();
    EXPECT_EQ(copy->factors->MeasureVar3, 0.7);
    EXPECT_EQ(copy->ConeInformation->ConeSerialnr(), "C123");
    EXPECT_EQ(copy->ChildFileNames->size(), 2);
}

// InitCptWithConstValues copies each delivery field that the constants hold onto the sounding.
TEST_F(SoundingTest, InitCptWithConstValuesTakesTheDeliveryDefaults)
{
    TConstValues &constants = *state.ConstValues;
    constants.f_MT11_unusual_circumstances = "none";
    constants.f_MT101_kvk = "12345678";
    constants.f_MT104_naam = "Surveyor";
    constants.f_MT107 = 44000;
    constants.f_MT110 = true;
    constants.f_MT115 = "first";
    constants.f_MT1020 = "middle";
    constants.f_MT1110 = "last";

    TCpt cpt;
    cpt.MT104_kvk = "kept";
    cpt.InitCptWithConstValues(constants);
    EXPECT_EQ(cpt.MT11_unusual_circumstances, "none");
    EXPECT_EQ(cpt.MT101_kvk, "12345678");
    EXPECT_EQ(cpt.MT104_naam, "Surveyor");
    EXPECT_EQ(cpt.MT107, 44000);
    EXPECT_TRUE(cpt.MT110);
    EXPECT_EQ(cpt.MT115, "first");
    EXPECT_EQ(cpt.MT1020, "middle");
    EXPECT_EQ(cpt.MT1110, "last");
    // The constants hold no default for the number of party 104.
    EXPECT_EQ(cpt.MT104_kvk, "kept");
}

// The folder keeps its trailing slash and the name is the rest. A path without a folder gives an
// empty FilePath. IsFile and the file type are stored as passed.
TEST_F(SoundingTest, FileInfoSplitsFolderAndName)
{
    const TCPTFileInfo file("/home/user/project/S01.GEF", true, GEF_PPD);
    EXPECT_EQ(file.FilePath, "/home/user/project/");
    EXPECT_EQ(file.FileName, "S01.GEF");
    EXPECT_EQ(file.CPTFileType, GEF_PPD);
    EXPECT_TRUE(file.IsFile);

    const TCPTFileInfo bare("S02.GEF", false, Unknown);
    EXPECT_EQ(bare.FilePath, "");
    EXPECT_EQ(bare.FileName, "S02.GEF");
    EXPECT_FALSE(bare.IsFile);
}

} // namespace
