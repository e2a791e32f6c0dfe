// GEF sounding import, the header: keywords, measurement texts and variables, BRO
// items, and whole real files.
#include "gefio/GefExportShared.h"
#include "gefio/gefimport.h"
#include "support/Samples.h"

#include "GefTestFiles.h"
#include "model/MySysUtils.h"
#include "model/factors.h"
#include "support/ScriptedMainWindow.h"

#include <gtest/gtest.h>

using gef_test::Fixture;
using gef_test::Sample;
using gef_test::WriteFile;

namespace
{

using enum TSignalIdent;

class GefHeaderTest : public ::testing::Test
{
  protected:
    bool Read(const QString &path)
    {
        TGefImport importer(path, &sounding);
        return importer.my_GEF_import();
    }
    // A small sounding file with the given header lines and two scans.
    QString Written(const QByteArray &headerLines)
    {
        return WriteFile(dir, "header.gef",
                         "#GEFID= 1, 1, 0\r\n#COLUMN= 2\r\n#COLUMNINFO= 1, m, length, 1\r\n"
                         "#COLUMNINFO= 2, MPa, qc, 2\r\n#LASTSCAN= 2\r\n" +
                             headerLines + "#EOH=\r\n0.00 1.0\r\n0.02 1.1\r\n");
    }
    int Count(TSignalIdent ident) const
    {
        const TSignal *signal = sounding.getSignal(ident);
        return signal ? int(signal->ValueList.size()) : -1;
    }

    TScriptedMainWindow state;
    TCpt sounding;
    QTemporaryDir dir;
};

TEST_F(GefHeaderTest, MinimalSampleWithFrictionRatio)
{
    SKIP_WITHOUT_SAMPLES();
    state.ImportRfAnswers.push_back({0, false, false});
    ASSERT_TRUE(Read(Sample("minimal.gef")));
    EXPECT_EQ(state.ImportRfAsked, 1);
    ASSERT_EQ(sounding.SignalList.size(), 4u);
    EXPECT_EQ(sounding.SignalList[0]->SignalIdent, PenetrationLength_Signal);
    EXPECT_EQ(sounding.SignalList[1]->SignalIdent, qc);
    EXPECT_EQ(sounding.SignalList[2]->SignalIdent, fs);
    EXPECT_EQ(sounding.SignalList[3]->SignalIdent, Rf);
    // 2 cm sampling and the sleeve 10 cm above the tip: fs and Rf lose 5 scans.
    EXPECT_EQ(Count(PenetrationLength_Signal), 695);
    EXPECT_EQ(Count(qc), 695);
    EXPECT_EQ(Count(fs), 690);
    EXPECT_EQ(Count(Rf), 690);
    EXPECT_DOUBLE_EQ(sounding.DepthInterval_cm, 2);

    EXPECT_EQ(sounding.OneFileName(), Sample("minimal.gef"));
    EXPECT_EQ(sounding.SoundingNr, "CPT000000019537");
    EXPECT_DOUBLE_EQ(sounding.StartDate, rtl::EncodeDate(1999, 2, 5));
    EXPECT_DOUBLE_EQ(sounding.StartTime, rtl::EncodeTime(10, 3, 59, 0));
    EXPECT_DOUBLE_EQ(sounding.GroundLevel, -1.58);
    EXPECT_EQ(sounding.Zid, NAP);
    EXPECT_EQ(sounding.XYIDSystemCode, RD);
    EXPECT_DOUBLE_EQ(sounding.XID_EW, 98169);
    EXPECT_DOUBLE_EQ(sounding.YID_NS, 463861.917);
    EXPECT_DOUBLE_EQ(sounding.PreDrill, 1.0);
    EXPECT_TRUE(sounding.UsePreDrill);
    EXPECT_FALSE(sounding.UseWaterlevel);
    EXPECT_DOUBLE_EQ(sounding.factors->MeasureVar5, 10);
    EXPECT_DOUBLE_EQ(sounding.PenetrationLength, 15.14);
    EXPECT_EQ(sounding.Operator, "Basisregistratie Ondergrond");
    EXPECT_EQ(sounding.JobNumber, "BRO, -,");
    EXPECT_EQ(sounding.ConeNumber, "'CKR10/1-324'");
    EXPECT_EQ(sounding.Application_class, Application_class_3);

    const TValueRecord &first = sounding.getSignal(qc)->ValueList.front();
    EXPECT_DOUBLE_EQ(first.Srcvalue1, 0.053);
    EXPECT_DOUBLE_EQ(first.Length, 1.0);
    EXPECT_DOUBLE_EQ(first.Depth, 1.0);
    EXPECT_DOUBLE_EQ(sounding.getSignal(Rf)->ValueList.front().Srcvalue1, 1.5);
}

TEST_F(GefHeaderTest, BlankValuedSeparatorReadsTheColumns)
{
    SKIP_WITHOUT_SAMPLES();
    state.ImportRfAnswers.push_back({1, false, false});
    ASSERT_TRUE(Read(Sample("cpt.gef")));
    const TSignal *cone = sounding.getSignal(qc);
    ASSERT_NE(cone, nullptr);
    ASSERT_EQ(cone->ValueList.size(), 76u);
    EXPECT_DOUBLE_EQ(cone->ValueList[0].Srcvalue1, 0.007);
    EXPECT_DOUBLE_EQ(cone->ValueList[1].Srcvalue1, 0.765);
    EXPECT_DOUBLE_EQ(cone->ValueList[1].Length, 0.02);
    EXPECT_NEAR(sounding.DepthInterval_cm, 2, 1e-9);
    EXPECT_EQ(sounding.getSignal(Rf), nullptr);
    // The children are named as written, with ".gef" kept.
    EXPECT_EQ(*sounding.ChildFileNames, QStringList({"dis1.gef", "dis2.gef"}));
    EXPECT_EQ(sounding.CompanyAdres, "NL005621409B08");
    EXPECT_EQ(sounding.MT43, LMETZ);
}

TEST_F(GefHeaderTest, EveryColumnOfCptGefBecomesItsSignal)
{
    SKIP_WITHOUT_SAMPLES();
    // Most COLUMNINFO lines have no blank after "="; columns 30 and 31 name no quantity.
    // No column but the first is a penetration length.
    state.ImportRfAnswers.push_back({1, false, false});
    ASSERT_TRUE(Read(Sample("cpt.gef")));
    std::vector<TSignalIdent> idents;
    for (const auto &signal : sounding.SignalList)
        idents.push_back(signal->SignalIdent);
    const std::vector<TSignalIdent> expected = {PenetrationLength_Signal,
                                                qc,
                                                fs,
                                                u1,
                                                u2,
                                                u3,
                                                i_res,
                                                i_x,
                                                i_y,
                                                Depth_Signal,
                                                SampleTime,
                                                Ec_GeoPoint,
                                                MagX,
                                                MagY,
                                                MagZ};
    EXPECT_EQ(idents, expected);
    const TSignal *inclinationX = sounding.getSignal(i_x);
    ASSERT_EQ(inclinationX->ValueList.size(), 76u);
    EXPECT_DOUBLE_EQ(inclinationX->ValueList[1].Srcvalue1, -8.0);
    EXPECT_DOUBLE_EQ(sounding.getSignal(MagZ)->ValueList[1].Srcvalue1, 0.00286);
}

TEST_F(GefHeaderTest, TabSeparatedDataWithoutSeparatorLine)
{
    SKIP_WITHOUT_SAMPLES();
    // tabs.gef: length, qc and depth split by tabs, and no COLUMNSEPARATOR.
    ASSERT_TRUE(Read(Sample("tabs.gef")));
    ASSERT_EQ(Count(qc), 16);
    ASSERT_EQ(Count(Depth_Signal), 16);
    const TValueRecord &first = sounding.getSignal(qc)->ValueList.front();
    EXPECT_DOUBLE_EQ(first.Srcvalue1, 2.0);
    EXPECT_DOUBLE_EQ(first.Length, 0.5);
    EXPECT_DOUBLE_EQ(first.Depth, 0.5);
    EXPECT_DOUBLE_EQ(sounding.getSignal(PenetrationLength_Signal)->ValueList.front().Srcvalue1, 0.5);
    EXPECT_DOUBLE_EQ(sounding.getSignal(Depth_Signal)->ValueList.front().Srcvalue1, 0.5);
    const TValueRecord &last = sounding.getSignal(qc)->ValueList.back();
    EXPECT_DOUBLE_EQ(last.Srcvalue1, 35.0);
    EXPECT_DOUBLE_EQ(last.Length, 30.0);
    // The first step, 1.5 m, is taken for a gap: the step after it, 1 cm, is the first
    // step. Its steps from there alternate between 1 cm and metres (their median half
    // a metre), so 1 cm does not stand for it: the mean step, 28 m over 14, is.
    EXPECT_NEAR(sounding.DepthInterval_cm, 200, 1e-9);
}

TEST_F(GefHeaderTest, LastScanFarPastTheDataReadsTheScansThere)
{
    // LASTSCAN 2000000000 over three scans; the sleeve is one scan above the tip.
    ASSERT_TRUE(Read(Fixture("gef_cpt_lastscan_2000000000_three_scans.gef")));
    EXPECT_EQ(Count(PenetrationLength_Signal), 3);
    ASSERT_EQ(Count(qc), 3);
    EXPECT_EQ(Count(fs), 2);
    const TValueRecord &last = sounding.getSignal(qc)->ValueList.back();
    EXPECT_DOUBLE_EQ(last.Srcvalue1, 5.4);
    EXPECT_DOUBLE_EQ(last.Length, 1.04);
    EXPECT_DOUBLE_EQ(sounding.getSignal(fs)->ValueList.back().Srcvalue1, 0.06);
}

TEST_F(GefHeaderTest, AlignedKeywordsOpenWithAllScans)
{
    SKIP_WITHOUT_SAMPLES();
    ASSERT_TRUE(Read(Sample("AZZ158_gem_rotterdam.gef")));
    EXPECT_EQ(Count(qc), 2980);
    EXPECT_EQ(sounding.SoundingNr, "AZZ158");
    EXPECT_EQ(sounding.Remark, "Conustype: Cil.elec k");
    EXPECT_DOUBLE_EQ(sounding.StartDate, rtl::EncodeDate(2007, 10, 15));
}

TEST_F(GefHeaderTest, HeaderFixture)
{
    TConstValues &constants = *state.ConstValues;
    constants.f_MT101_naam = "Registry owner";
    constants.f_MT101_kvk = "11111111";
    constants.f_CompanyName = "Our company";
    constants.f_CompanyNumber = "22222222";
    constants.setStandardbool(false);
    ASSERT_TRUE(Read(Fixture("gef_header_truck_rig_file_date_only.gef")));

    EXPECT_EQ(sounding.SoundingNr, "S01");
    EXPECT_EQ(sounding.JobNumber, "P-2019-1, 3");
    EXPECT_EQ(sounding.ProjectName, "Bridge");
    EXPECT_EQ(sounding.ClientName, "Client X");
    EXPECT_EQ(sounding.Location, "Utrecht");
    EXPECT_EQ(sounding.ConeNumber, "C10-123");
    // With the preferences' standard check off the sounding keeps its own text.
    EXPECT_EQ(sounding.TestStandardName, "ISO 22476-1");
    EXPECT_EQ(sounding.Application_class, Application_class_2);

    EXPECT_EQ(sounding.CPT_Unit_name, "Rig A");
    EXPECT_EQ(sounding.CapacityOfTheRig, 200);
    EXPECT_EQ(sounding.Unit_type, ut_Truck);
    EXPECT_EQ(sounding.Reaction_force, rf_Anchoring);

    EXPECT_EQ(sounding.CalibrationDate, "2018-12-01");
    EXPECT_EQ(sounding.MT11_unusual_circumstances, "Rain");
    EXPECT_TRUE(sounding.MT20);
    EXPECT_FALSE(sounding.MT21); // "Yes" is not "JA"
    EXPECT_EQ(sounding.MT42, MDGN);
    EXPECT_EQ(sounding.MT43, LRG2);

    EXPECT_EQ(sounding.MT101_naam, "Registry owner");
    EXPECT_EQ(sounding.MT101_kvk, "11111111");
    EXPECT_EQ(sounding.Delivery_framework, "public task");
    EXPECT_EQ(sounding.Acquisition_framework, "");
    EXPECT_EQ(sounding.MT104_naam, "Operator Ltd");
    EXPECT_EQ(sounding.MT104_kvk, "87654321");
    EXPECT_EQ(sounding.MT106_naam, "Our company");
    EXPECT_EQ(sounding.MT106_kvk, "22222222");
    EXPECT_EQ(sounding.Surface_qualification, "raised ground");
    EXPECT_TRUE(sounding.MT109);
    EXPECT_FALSE(sounding.MT110);

    // No STARTDATE: the file date, and the absent BRO dates take it too.
    const rtl::TDateTime fileDate = rtl::EncodeDate(2019, 1, 2);
    EXPECT_DOUBLE_EQ(sounding.StartDate, fileDate);
    EXPECT_DOUBLE_EQ(sounding.MT105, fileDate);
    EXPECT_DOUBLE_EQ(sounding.MT107, rtl::EncodeDate(2019, 1, 10));
    EXPECT_DOUBLE_EQ(sounding.MT112, fileDate);
    EXPECT_DOUBLE_EQ(sounding.MT114, fileDate);
    EXPECT_DOUBLE_EQ(sounding.StartTime, rtl::EncodeTime(8, 30, 14, 0));

    EXPECT_EQ(sounding.Operator, "J. Janssen");
    EXPECT_EQ(sounding.CompanyName, "Sonderbedrijf B.V.");
    EXPECT_EQ(sounding.CompanyAdres, "12345678");
    EXPECT_EQ(sounding.CompanyAreaCode, 31);
    EXPECT_EQ(sounding.Remark, "first remark");
    EXPECT_EQ(sounding.Remark2, "second remark");
    EXPECT_EQ(sounding.Zid, TAW);
    EXPECT_DOUBLE_EQ(sounding.GroundLevel, 2.5);
    EXPECT_EQ(sounding.ZidSystem, "NAP height");
    EXPECT_EQ(sounding.XYIDSystemCode, RD);
    EXPECT_DOUBLE_EQ(sounding.XID_EW, 136000.5);
    EXPECT_DOUBLE_EQ(sounding.YID_NS, 455000.25);
    EXPECT_EQ(sounding.XYIDSystem, "RD new");
    // A child's folders are dropped: it is looked for beside the sounding.
    EXPECT_EQ(*sounding.ChildFileNames, QStringList({"T001.dis.GEF", "T002.GEF"}));

    const TFactors &factors = *sounding.factors;
    EXPECT_DOUBLE_EQ(factors.MeasureVar1, 1000);
    EXPECT_DOUBLE_EQ(factors.MeasureVar2, 15000);
    EXPECT_DOUBLE_EQ(sounding.ConeInformation->Channel1Cal().Area, 10);
    EXPECT_DOUBLE_EQ(sounding.ConeInformation->Channel2Cal().Area, 150);
    EXPECT_DOUBLE_EQ(factors.MeasureVar5, 8);
    EXPECT_DOUBLE_EQ(sounding.PreDrill, 0);
    EXPECT_FALSE(sounding.UsePreDrill);
    EXPECT_FALSE(sounding.UseWaterlevel);
    EXPECT_EQ(sounding.StopCriteria_other, "casing stuck");
    EXPECT_EQ(Count(qc), 3);
}

TEST_F(GefHeaderTest, RigTexts)
{
    struct Row {
        QByteArray text;
        QString name;
        int capacity;
        TUnit_type type;
        TReactionForce force;
    };
    const Row rows[] = {
        {"Rig A; Truck-based 20 Ton; Anchoring used", "Rig A", 200, ut_Truck, rf_Anchoring},
        {"Rig B; Free standing 5 Ton; No anchoring", "Rig B", 50, ut_Stand_alone, rf_Ballast},
        // Of three digits only the last two are read.
        {"Rig C; Crawler based 120 Ton; No anchoring", "Rig C", 200, ut_Crawler_based, rf_Ballast},
        {"sondeerapparaat X; N ton; geen verankering", "sondeerapparaat X", 0, ut_RigType_unknown,
         rf_unknown},
        // Without ";" the name stays as it was.
        {"ONBEKEND", "unchanged", 0, ut_RigType_unknown, rf_unknown},
    };
    for (const Row &row : rows) {
        sounding.CPT_Unit_name = "unchanged";
        sounding.CapacityOfTheRig = -1;
        ASSERT_TRUE(Read(Written("#MEASUREMENTTEXT= 5, " + row.text + "\r\n")));
        EXPECT_EQ(sounding.CPT_Unit_name, row.name) << row.text.toStdString();
        EXPECT_EQ(sounding.CapacityOfTheRig, row.capacity) << row.text.toStdString();
        EXPECT_EQ(sounding.Unit_type, row.type) << row.text.toStdString();
        EXPECT_EQ(sounding.Reaction_force, row.force) << row.text.toStdString();
    }
}

TEST_F(GefHeaderTest, YesFlagsAreJaInAnyCase)
{
    struct Row {
        QByteArray text;
        bool expected;
    };
    const Row rows[] = {{"ja", true},   {"JA", true},   {"Ja", true},
                        {" ja ", true}, {"yes", false}, {"nee", false}};
    for (const Row &row : rows) {
        ASSERT_TRUE(Read(Written("#MEASUREMENTTEXT= 20, " + row.text + "\r\n#MEASUREMENTTEXT= 110, " +
                                 row.text + ", expert correction\r\n")));
        EXPECT_EQ(sounding.MT20, row.expected) << row.text.toStdString();
        EXPECT_EQ(sounding.MT110, row.expected) << row.text.toStdString();
    }
}

TEST_F(GefHeaderTest, StandardTextWhenThePreferencesAskForIt)
{
    ASSERT_TRUE(state.ConstValues->standardbool());
    ASSERT_TRUE(Read(Written("#MEASUREMENTTEXT= 6, ISO 22476-1 Application class 1 plus\r\n")));
    EXPECT_EQ(sounding.TestStandardName, "ISO 22476-1 Application class 1 plus");
    EXPECT_EQ(sounding.Application_class, Application_class_1_plus);
}

TEST_F(GefHeaderTest, MeasurementVariablesAndLevels)
{
    sounding.Zid = LLWS;
    sounding.XYIDSystemCode = GK;
    sounding.UsePreDrill = true;
    sounding.UseWaterlevel = true;
    ASSERT_TRUE(Read(Written("#MEASUREMENTVAR= 5, 100, mm, distance\r\n"
                             "#MEASUREMENTVAR= 13, 0, m, pre-excavated depth\r\n"
                             "#MEASUREMENTVAR= 17, 2, -, stop criterion\r\n"
                             "#MEASUREMENTVAR= 41, 12.5, km, mileage\r\n"
                             "#ZID= 12345, 1.0\r\n#XYID= 4, 1, 2\r\n")));
    EXPECT_DOUBLE_EQ(sounding.factors->MeasureVar5, 10);
    EXPECT_DOUBLE_EQ(sounding.factors->MeasureVar17, 2);
    EXPECT_DOUBLE_EQ(sounding.factors->MeasureVar41, 12.5);
    EXPECT_EQ(sounding.StopCriteria_other, "");
    EXPECT_FALSE(sounding.UsePreDrill);
    EXPECT_FALSE(sounding.UseWaterlevel);
    // Unknown codes leave the systems as they were.
    EXPECT_EQ(sounding.Zid, LLWS);
    EXPECT_EQ(sounding.XYIDSystemCode, GK);
    EXPECT_DOUBLE_EQ(sounding.GroundLevel, 1.0);

    ASSERT_TRUE(Read(Written("#MEASUREMENTVAR= 14, -1.25, m, water level\r\n")));
    EXPECT_DOUBLE_EQ(sounding.Waterlevel, -1.25);
    EXPECT_TRUE(sounding.UseWaterlevel);
}

// The height systems by their ZID codes, row by row, both ways: each code read into a
// sounding that held another system, and each system written as its code.
TEST_F(GefHeaderTest, EveryHeightCodeMapsToItsOwnSystem)
{
    const struct {
        int code;
        TZidLevel level;
    } rows[] = {
        {0, Own}, {1, LLWS}, {31000, NAP}, {32000, OstL}, {32001, TAW}, {49000, NNULL},
    };
    for (const auto &row : rows) {
        // A system that the row does not name, so a code that changes nothing fails too.
        sounding.Zid = row.level == Own ? NAP : Own;
        ASSERT_TRUE(Read(Written("#ZID= " + QByteArray::number(row.code) + ", 1.0\r\n"))) << row.code;
        EXPECT_EQ(sounding.Zid, row.level) << "code " << row.code;
        EXPECT_EQ(gefexport::ZidCode(row.level), row.code) << "system " << int(row.level);
    }
}

TEST_F(GefHeaderTest, NoScansReturnsFalseWithoutSignals)
{
    const QString path = WriteFile(dir, "empty.gef",
                                   "#GEFID= 1, 1, 0\r\n#COLUMN= 2\r\n#COLUMNINFO= 1, m, length, 1\r\n"
                                   "#COLUMNINFO= 2, MPa, qc, 2\r\n#LASTSCAN= 0\r\n#TESTID= E1\r\n"
                                   "#EOH=\r\n0.00 1.0\r\n");
    sounding.SoundingNr = "before";
    EXPECT_FALSE(Read(path));
    EXPECT_TRUE(sounding.SignalList.empty());
    // A file without scans is not opened: the sounding keeps its header.
    EXPECT_EQ(sounding.SoundingNr, "before");
    EXPECT_EQ(sounding.OneFileName(), "");
    // The file was let go: it can be opened again at once.
    EXPECT_FALSE(Read(path));
}

TEST_F(GefHeaderTest, ImpossibleDatesAndTimesEndTheRead)
{
    EXPECT_THROW(Read(Written("#STARTDATE= 2019, 02, 31\r\n")), rtl::EConvertError);
    EXPECT_THROW(Read(Written("#STARTTIME= 10, 03, 59.7\r\n")), rtl::EConvertError);
    EXPECT_THROW(Read(Written("#MEASUREMENTTEXT= 105, 2019, 13, 01\r\n")), rtl::EConvertError);
    EXPECT_TRUE(sounding.SignalList.empty());
}

// The open command reads a file to see its report code and hands those lines to the
// import: the import reads them and not the file, once, and only for that file.
TEST_F(GefHeaderTest, LinesReadBeforeServeTheirOwnFileOnce)
{
    const QByteArray header = "#GEFID= 1, 1, 0\r\n#COLUMN= 2\r\n#COLUMNINFO= 1, m, length, 1\r\n"
                              "#COLUMNINFO= 2, MPa, qc, 2\r\n#LASTSCAN= 2\r\n#EOH=\r\n";
    const QString path = WriteFile(dir, "read-before.gef", header + "0.00 1.0\r\n0.02 1.1\r\n");
    const QString other = WriteFile(dir, "other.gef", header + "0.00 3.0\r\n0.02 3.1\r\n");
    TMyGefReader looked;
    looked.open_my_gef_to_read(path);
    const TGefFileText read = looked.FileText();
    looked.close_my_gef_to_read();
    // The file changes after the look: the import still reads what the look read.
    WriteFile(dir, "read-before.gef", header + "0.00 2.0\r\n0.02 2.1\r\n");
    const auto firstQc = [](const TCpt &cpt) -> double {
        return cpt.getSignal(qc)->ValueList.front().Srcvalue1;
    };

    TGefImport importer(path, &sounding);
    importer.UseFileReadBefore(read);
    ASSERT_TRUE(importer.my_GEF_import());
    EXPECT_EQ(firstQc(sounding), 1.0);
    // Used once: the next read of the file is the file as it is then.
    sounding.ClearSignalList();
    ASSERT_TRUE(importer.my_GEF_import());
    EXPECT_EQ(firstQc(sounding), 2.0);

    // Lines of another file are not taken for this one.
    TCpt another;
    TGefImport elsewhere(other, &another);
    elsewhere.UseFileReadBefore(read);
    ASSERT_TRUE(elsewhere.my_GEF_import());
    EXPECT_EQ(firstQc(another), 3.0);
}

TEST_F(GefHeaderTest, AMissingFileRaises)
{
    EXPECT_THROW(Read(dir.filePath("absent.gef")), EInOutError);
}

} // namespace

namespace
{

TEST(GefRealSamples, EverySoundingSampleOpens)
{
    SKIP_WITHOUT_SAMPLES();
    struct Row {
        const char *name;
        std::size_t signalCount;
        std::size_t qcSamples;
    };
    // Three samples are cut-off excerpts whose LASTSCAN counts scans they no longer
    // hold: only the lines there are read.
    const Row rows[] = {
        {"2323535_BR03.GEF", 5, 1700},
        {"AZZ158_gem_rotterdam.gef", 6, 2980},
        {"CPT-F3b-i3-23913-completion-CPT.GEF", 15, 586},
        // LASTSCAN 2519 with 20 data lines.
        {"Exception_NoLength.gef", 5, 20},
        {"cpt.gef", 15, 76},
        // LASTSCAN 1251 with 22 data lines.
        {"gef_file_short.gef", 2, 22},
        // LASTSCAN 3511 with 12 data lines.
        {"header.gef", 8, 12},
        {"minimal.gef", 3, 695},
        {"tabs.gef", 3, 16},
    };
    for (const Row &row : rows) {
        TScriptedMainWindow state;
        TCpt sounding;
        TGefImport importer(Sample(row.name), &sounding);
        ASSERT_TRUE(importer.my_GEF_import()) << row.name;
        EXPECT_EQ(sounding.SignalList.size(), row.signalCount) << row.name;
        ASSERT_NE(sounding.getSignal(qc), nullptr) << row.name;
        EXPECT_EQ(sounding.getSignal(qc)->ValueList.size(), row.qcSamples) << row.name;
    }
}

} // namespace
