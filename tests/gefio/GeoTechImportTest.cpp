// Geotech cone files: header keys, records, the sleeve shift, and files that are not
// cone files.
#include "gefio/GeoTechImport.h"

#include "GefTestFiles.h"
#include "model/ModelError.h"
#include "model/MySysUtils.h"
#include "model/factors.h"
#include "support/ScriptedMainWindow.h"

#include <gtest/gtest.h>

using gef_test::Fixture;
using gef_test::WriteFile;

namespace
{

using enum TSignalIdent;

struct ClockReset {
    ~ClockReset() { rtl::resetClockForTests(); }
};

class GeoTechImportTest : public ::testing::Test
{
  protected:
    bool Read(const QString &path)
    {
        TGeoTechImport importer(path, &sounding);
        return importer.import();
    }
    QString Written(const QByteArray &content) { return WriteFile(dir, QStringLiteral("cone.cpt"), content); }
    TValueRecord Sample(TSignalIdent ident, std::size_t index) const
    {
        return sounding.getSignal(ident)->ValueList.at(index);
    }
    std::size_t Count(TSignalIdent ident) const
    {
        const TSignal *signal = sounding.getSignal(ident);
        return signal ? signal->ValueList.size() : 0;
    }

    TScriptedMainWindow state;
    TCpt sounding;
    QTemporaryDir dir;
};

TEST_F(GeoTechImportTest, HeaderOfTheFixture)
{
    const QString path = Fixture("geotech_cone_header_and_three_records.cpt");
    ASSERT_TRUE(Read(path));
    EXPECT_EQ(sounding.OneFileName(), path);
    EXPECT_DOUBLE_EQ(sounding.StartDate, rtl::EncodeDate(2011, 5, 12) + rtl::EncodeTime(8, 30, 0, 0));
    EXPECT_EQ(sounding.Operator, "Jan");
    EXPECT_EQ(sounding.ConeInformation->ConeSerialnr(), "1234");
    EXPECT_EQ(sounding.ConeNumber, "1234");
    EXPECT_DOUBLE_EQ(sounding.ConeInformation->Channel1Cal().Area, 10);
    EXPECT_DOUBLE_EQ(sounding.ConeInformation->Channel2Cal().Area, 225);
    // A 225 cm² sleeve: the constants' distance for that sleeve.
    EXPECT_DOUBLE_EQ(sounding.factors->MeasureVar5, state.ConstValues->f_shiftfscm15);
    EXPECT_DOUBLE_EQ(sounding.factors->MeasureVar3, 0.8);
    EXPECT_EQ(sounding.SoundingNr, "S1");
    EXPECT_EQ(sounding.JobNumber, "J1");
    // The shell sets the measurement variables of the areas, not the reader.
    EXPECT_DOUBLE_EQ(sounding.factors->MeasureVar1, 0);
}

TEST_F(GeoTechImportTest, RecordsOfTheFixture)
{
    ASSERT_TRUE(Read(Fixture("geotech_cone_header_and_three_records.cpt")));
    ASSERT_EQ(sounding.SignalList.size(), 5u);
    const TSignalIdent order[] = {qc, fs, u2, i_res, SoundingSpeed};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(sounding.SignalList[i]->SignalIdent, order[i]) << i;

    // D=1.20,QC=3.5,FS=45,U=120,TA=0.4,B=20,
    struct Expected {
        TSignalIdent Ident;
        double Value;
    };
    for (const Expected &e : {Expected{qc, 3.5}, {fs, 0.045}, {u2, 0.12}, {i_res, 0.4}, {SoundingSpeed, 2}}) {
        const TValueRecord sample = Sample(e.Ident, 0);
        EXPECT_DOUBLE_EQ(sample.Srcvalue1, e.Value) << TCpt::getSignalStr(e.Ident).toStdString();
        EXPECT_DOUBLE_EQ(sample.Srcvalue2, 0);
        EXPECT_DOUBLE_EQ(sample.Length, 1.2);
        EXPECT_DOUBLE_EQ(sample.Depth, 1.2);
    }
    // D=0 adds nothing; the last record has U=-999999 (no value) and ends "B=20"
    // without the comma (no speed).
    EXPECT_EQ(Count(qc), 2u);
    EXPECT_DOUBLE_EQ(Sample(qc, 1).Srcvalue1, 3.6);
    EXPECT_DOUBLE_EQ(Sample(qc, 1).Length, 1.22);
    EXPECT_EQ(Count(fs), 2u);
    EXPECT_EQ(Count(u2), 1u);
    EXPECT_EQ(Count(i_res), 2u);
    EXPECT_EQ(Count(SoundingSpeed), 1u);
    // 100 × (1.22 - 1.20), as it comes out in binary: no rounding to whole centimetres.
    EXPECT_EQ(sounding.DepthInterval_cm, 100 * (1.22 - 1.20));
    EXPECT_NE(sounding.DepthInterval_cm, 2.0);
}

TEST_F(GeoTechImportTest, SignalsAreTheGefSignalsAndTheSpeed)
{
    ASSERT_TRUE(Read(Fixture("geotech_cone_header_and_three_records.cpt")));
    const TSignal &qcSignal = *sounding.getSignal(qc);
    EXPECT_EQ(qcSignal.SignalUnitStr, "Cone resistance in MPa (qc)");
    EXPECT_EQ(qcSignal.Color, 0x0000FFu);
    EXPECT_EQ(sounding.getSignal(fs)->FormatId, fi4_4);
    EXPECT_EQ(sounding.getSignal(i_res)->FormatId, fi4_1);
    EXPECT_EQ(sounding.getSignal(u2)->ShortSignalUnitStr, "u2 in MPa");

    const TSignal &speed = *sounding.getSignal(SoundingSpeed);
    EXPECT_EQ(speed.CalcMethod, calcm10);
    EXPECT_EQ(speed.Color, 0x7D3F00u);
    EXPECT_EQ(speed.FormatId, fi4_3);
    EXPECT_EQ(speed.SignalUnitStr, "Sounding speed in cm/s");
    EXPECT_EQ(speed.ShortSignalUnitStr, "Sounding speed");
    EXPECT_TRUE(speed.StoreInFile);
    for (TSignalIdent ident : {qc, fs, u2, i_res, SoundingSpeed})
        EXPECT_TRUE(sounding.IdentSet.test(ident));
}

TEST_F(GeoTechImportTest, SignalsAreMadeAtTheirFirstValue)
{
    const QString path = Written("MC=10,MD=150,MA=0.7,\r\n#\r\nD=1.00,QC=2.0,\r\nD=1.02,QC=2.1,FS=30,\r\n"
                                 "QC=9.9,FS=99,\r\nD=abc,QC=9.9,\r\nD=-999999,QC=9.9,\r\n");
    ASSERT_TRUE(Read(path));
    ASSERT_EQ(sounding.SignalList.size(), 2u);
    EXPECT_EQ(sounding.SignalList[0]->SignalIdent, qc);
    EXPECT_EQ(sounding.SignalList[1]->SignalIdent, fs);
    // Records without a readable depth add nothing.
    EXPECT_EQ(Count(qc), 2u);
    ASSERT_EQ(Count(fs), 1u);
    EXPECT_DOUBLE_EQ(Sample(fs, 0).Srcvalue1, 0.030);
    EXPECT_DOUBLE_EQ(Sample(fs, 0).Depth, 1.02);
    // Another sleeve than 225 cm² keeps the default distance.
    EXPECT_DOUBLE_EQ(sounding.factors->MeasureVar5, state.ConstValues->f_shiftfscm);
}

TEST_F(GeoTechImportTest, SleeveFrictionIsShiftedWhateverTheConstantsSay)
{
    state.ConstValues->f_shiftfsbool = false;
    // 2 cm records, sleeve 8 cm above the tip: fs moves up by 4 records.
    QByteArray content = "MC=10,MD=150,MA=0.7,\r\n#\r\n";
    for (int i = 0; i < 6; ++i)
        content += QStringLiteral("D=%1,QC=1,FS=%2,\r\n").arg(1 + 0.02 * i).arg(10 * (i + 1)).toLatin1();
    ASSERT_TRUE(Read(Written(content)));
    EXPECT_DOUBLE_EQ(sounding.factors->MeasureVar5, 8);
    ASSERT_EQ(Count(fs), 2u);
    EXPECT_DOUBLE_EQ(Sample(fs, 0).Srcvalue1, 0.050);
    EXPECT_DOUBLE_EQ(Sample(fs, 0).Length, 1.0);
    EXPECT_DOUBLE_EQ(Sample(fs, 1).Srcvalue1, 0.060);
    EXPECT_EQ(Count(qc), 6u);
    // The records' depths, read once for both, stay the cone resistance's.
    EXPECT_DOUBLE_EQ(Sample(qc, 0).Length, 1.0);
    EXPECT_DOUBLE_EQ(Sample(qc, 5).Depth, 1.1);
}

// A channel without a reading on a record between two with one lies at the depths of
// its own records; the others keep theirs.
TEST_F(GeoTechImportTest, AChannelMissingARecordKeepsItsOwnDepths)
{
    ASSERT_TRUE(Read(Written("MC=10,MD=150,MA=0.7,\r\n#\r\nD=1.00,QC=2.0,TA=1,\r\nD=1.02,QC=2.1,\r\n"
                             "D=1.04,QC=2.2,TA=3,\r\nD=1.06,QC=2.3,TA=4,\r\n")));
    ASSERT_EQ(Count(i_res), 3u);
    const double depths[] = {1.00, 1.04, 1.06};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(Sample(i_res, i).Length, depths[i]) << i;
        EXPECT_DOUBLE_EQ(Sample(i_res, i).Srcvalue1, i == 0 ? 1.0 : double(i + 2)) << i;
    }
    ASSERT_EQ(Count(qc), 4u);
    EXPECT_DOUBLE_EQ(Sample(qc, 1).Length, 1.02);
    EXPECT_DOUBLE_EQ(Sample(qc, 3).Srcvalue1, 2.3);
}

TEST_F(GeoTechImportTest, ValuesRunToTheNextComma)
{
    EXPECT_EQ(TGeoTechImport::GetMeasValueStr("QC=", "D=1.2,QC=3.5,FS=4,"), "3.5");
    EXPECT_EQ(TGeoTechImport::GetMeasValueStr("B=", "D=1.2,B=20"), "");
    EXPECT_EQ(TGeoTechImport::GetMeasValueStr("U=", "D=1.2,QC=3.5,"), "");
    EXPECT_EQ(TGeoTechImport::GetMeasValueStr("QC=", "QC=,D=1"), "");

    const QString path = Written("HQ=Piet,HN=77\r\nHQ=Klaas,\r\nHK=,HJ=J 9,\r\n#\r\n");
    EXPECT_EQ(TGeoTechImport::GetValueStr("HQ=", path), "Piet");
    // The first line holding the key wins, even without a comma after the value.
    EXPECT_EQ(TGeoTechImport::GetValueStr("HN=", path), "");
    EXPECT_EQ(TGeoTechImport::GetValueStr("HK=", path), "");
    EXPECT_EQ(TGeoTechImport::GetValueStr("HJ=", path), "J 9");
    EXPECT_EQ(TGeoTechImport::GetValueStr("MC=", path), "");
    EXPECT_EQ(TGeoTechImport::GetValueStr("HQ=", dir.filePath("absent.cpt")), "");
}

TEST_F(GeoTechImportTest, AKeyOnTheLastLineIsFound)
{
    // A header without the "#" line and without a line end after its last key.
    ASSERT_TRUE(Read(Written("MC=10,MD=150,\r\nMA=0.75,")));
    EXPECT_DOUBLE_EQ(sounding.factors->MeasureVar3, 0.75);
    EXPECT_TRUE(sounding.SignalList.empty());
}

// Each refusal names the file and why.
TEST_F(GeoTechImportTest, RequiredAreasMustBeNumbers)
{
    const struct {
        const char *File;
        const char *Refusal;
    } cases[] = {
        {"MC=abc,MD=150,MA=0.7,\r\n#\r\n",
         "cone.cpt holds \"abc\" after MC=, which is no number: it is not read."},
        {"MC=10,MD=150,\r\n#\r\n", "cone.cpt has no number after MA=: it is not read."},
        {"MC=10,MD=,MA=0.7,\r\n#\r\n", "cone.cpt has no number after MD=: it is not read."},
        {"MC=10 cm2,MD=150,MA=0.7,\r\n#\r\n",
         "cone.cpt holds \"10 cm2\" after MC=, which is no number: it is not read."},
        // No comma after the ratio: its value reads as empty.
        {"MC=10,MD=150,MA=0.7\r\n#\r\n", "cone.cpt has no number after MA=: it is not read."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.File);
        TCpt cpt;
        TGeoTechImport importer(Written(c.File), &cpt);
        try {
            importer.import();
            ADD_FAILURE() << "read";
        } catch (const rtl::EConvertError &e) {
            EXPECT_STREQ(e.what(), c.Refusal);
        }
    }
    TGeoTechImport missing(dir.filePath("absent.cpt"), &sounding);
    try {
        missing.import();
        ADD_FAILURE() << "read";
    } catch (const rtl::EConvertError &e) {
        EXPECT_STREQ(e.what(), "absent.cpt does not exist: it is not read.");
    }
    // Depths a hair above 0 make an interval that shifts the sleeve past any number.
    TGeoTechImport tiny(
        Written("MC=10,MD=150,MA=0.7,\r\n#\r\nD=1e-320,QC=1,FS=1,\r\nD=2e-320,QC=1,FS=1,\r\n"), &sounding);
    try {
        tiny.import();
        ADD_FAILURE() << "read";
    } catch (const EModelError &e) {
        EXPECT_STREQ(e.what(), "cone.cpt: Invalid floating point operation");
    }
}

// A first record at the depth of the one before, or above it, makes no step: the file
// opens with the interval a GEF file of these depths gets, and the open's computations
// run on it.
TEST_F(GeoTechImportTest, AFirstStepThatIsNotPositiveIsNoStep)
{
    const QByteArray header = "MC=10,MD=150,MA=0.7,\r\n#\r\n";
    const struct {
        const char *What;
        std::vector<double> Depths;
        double Interval;
    } cases[] = {
        {"a step", {1.00, 1.05, 1.10}, 5},
        {"the first depth repeated", {1.00, 1.00, 1.02, 1.04}, 2},
        {"the second depth above the first", {1.05, 1.00, 1.05, 1.10}, 5},
        // No step at all: the GEF reader's usual 2 cm.
        {"one depth only", {1.00, 1.00}, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        QByteArray records;
        for (const double depth : c.Depths)
            records += "D=" + QByteArray::number(depth) + ",QC=3,FS=30,\r\n";
        sounding = TCpt();
        TGeoTechImport importer(Written(header + records), &sounding);
        ASSERT_TRUE(importer.import());
        EXPECT_NEAR(sounding.DepthInterval_cm, c.Interval, 1e-9);
        ASSERT_EQ(Count(qc), c.Depths.size());
        for (std::size_t i = 0; i < c.Depths.size(); ++i)
            EXPECT_DOUBLE_EQ(Sample(qc, i).Length, c.Depths[i]);
        EXPECT_NO_THROW({
            importer.CalcSignals();
            sounding.Calculate();
            sounding.CalculateDerived();
        });
    }
}

TEST_F(GeoTechImportTest, StartDate)
{
    ClockReset reset;
    const rtl::TDateTime now = rtl::EncodeDate(2024, 2, 3) + rtl::EncodeTime(4, 5, 6, 0);
    rtl::setClockForTests(now);
    struct Case {
        const char *Text;
        rtl::TDateTime Expected;
    };
    const Case cases[] = {
        {"12-05-2011 08:30:00", rtl::EncodeDate(2011, 5, 12) + rtl::EncodeTime(8, 30, 0, 0)},
        {"12-05-2011", rtl::EncodeDate(2011, 5, 12)},
        // The first "-" lies beyond the first three characters.
        {"2011-05-12", now},
        {"31-02-2011 08:30:00", now},
        {"", now},
    };
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(TGeoTechImport::ExtractDateTime(QLatin1String(c.Text)), c.Expected) << c.Text;
        TCpt cpt;
        TGeoTechImport importer(Written(QByteArray("HD=") + c.Text + ",MC=10,MD=150,MA=0.7,\r\n#\r\n"), &cpt);
        ASSERT_TRUE(importer.import());
        EXPECT_DOUBLE_EQ(cpt.StartDate, c.Expected) << c.Text;
    }
}

} // namespace
