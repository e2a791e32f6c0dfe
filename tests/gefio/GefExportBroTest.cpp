// The BRO-delivery GEF writer where it differs from the standard one: the header lines
// a sounding's fields give, the decimals of its variables, the child lines and the
// columns it writes. What both writers do is tested over both in
// GefExportBothWritersTest.cpp.
#include "gefio/GefExport.h"

#include "GefExportTestSounding.h"
#include "gefio/gefimport.h"
#include "model/MySysUtils.h"
#include "support/ScriptedMainWindow.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace gef_export_test;

namespace
{

using TSignalIdent::Depth_Signal;
using TSignalIdent::PenetrationLength_Signal;

// Fixture for the BRO-delivery writer: each test starts from a sounding with a filled header, a
// file type of GEF_Bro and a clock pinned to one moment, and writes CPT01.GEF into its own
// temporary folder.
class GefExportBroTest : public ::testing::Test
{
  protected:
    // The type is set before any writer is built, because every TExportGef in these tests takes it
    // from state. The pinned clock keeps any date the writer takes from it the same on every run.
    // FillHeader gives the header texts that the expected lines compare against.
    GefExportBroTest()
    {
        state.GefFileType = GEF_Bro;
        rtl::setClockForTests(rtl::EncodeDate(2025, 1, 2) + rtl::EncodeTime(8, 0, 0, 0));
        FillHeader(sounding);
    }
    // Unpins the clock, so tests run after this one see the real time again.
    ~GefExportBroTest() override { rtl::resetClockForTests(); }

    // Adds two stored samples 2 cm apart. The length signal's value is the length itself. With
    // first = 0.6 the samples lie at 0.6 m and 0.62 m, with qc values 1.5 and 2.25, as the
    // void-row test's data lines show.
    void AddLengthAndQc(double first)
    {
        AddSignal(sounding, PenetrationLength_Signal, true, {{first, first}, {first + 0.02, first + 0.02}});
        AddSignal(sounding, TSignalIdent::qc, true, {{first, 1.5}, {first + 0.02, 2.25}});
    }
    // Writes the sounding as CPT01.GEF and returns the lines of the file written.
    QStringList WriteLines(const TDissipationList *tests = nullptr)
    {
        // A new exporter for each write, so nothing from an earlier write carries over.
        TExportGef exporter(state.GefFileType);
        exporter.Write_my_GefFile(sounding, path, tests);
        return ReadLines(path);
    }

    TScriptedMainWindow state;
    TCpt sounding;
    QTemporaryDir dir;
    // Declared after dir, so dir is already constructed when its filePath is called. Members are
    // initialised in the order they are declared.
    const QString path = dir.filePath("CPT01.GEF");
};

TEST_F(GefExportBroTest, HeaderLinesOfTheSoundingsFields)
{
    AddLengthAndQc(0);
    // A pore pressure signal makes the writer emit text 1015. The coordinate-code test checks that
    // without one the line is left out.
    AddSignal(sounding, TSignalIdent::u2, true, {{0, 0.1}});
    sounding.Zid = Own;
    sounding.ZidSystem = "Quay level";
    sounding.XYIDSystemCode = OwnC;
    sounding.XYIDSystem = "Site grid";
    // An empty text is written as the placeholder "Unfortunately unknown", as the expected 1015
    // line shows.
    sounding.MT1015 = "";
    sounding.MT11_unusual_circumstances = "frost";
    // The line break becomes two spaces, so the remark stays on one header line: "first  second".
    sounding.Remark = "first\r\nsecond";
    sounding.MT42 = MethVerPos_unknown;
    sounding.MT43 = LTA2;
    sounding.MT20 = true;
    sounding.Unit_type = ut_OtherTypeOfRig;
    sounding.OtherTypeOfRig = "Pontoon";
    sounding.CapacityOfTheRig = 215;
    sounding.Reaction_force = rf_Anchoring;
    sounding.factors->MeasureVar1 = 1000;
    sounding.factors->MeasureVar12 = 2.5;
    sounding.factors->MeasureVar17 = 6;
    sounding.factors->MeasureVar31 = 0.5;
    sounding.UseWaterlevel = true;
    sounding.Waterlevel = -1.5;
    sounding.PreDrill = 1.2;
    state.ConstValues->setStandardbool(true);
    // A text read back from a file of ours carries the class already.
    sounding.TestStandardName = "NEN-EN-ISO 22476-1 Application class 3";
    sounding.MT101_naam = "Registry";
    sounding.MT101_kvk = "";
    sounding.MT105 = rtl::EncodeDate(2023, 5, 7);
    // A zero date is written as the day that date zero decodes to, 1899, 12, 30.
    sounding.MT107 = 0;
    sounding.Surface_qualification = "maaiveld";
    sounding.MT109 = true;

    const QStringList lines = WriteLines();
    const QStringList expected = {
        "#MEASUREMENTTEXT= 8, Quay level, Own reference level",
        "#ZID= 0, 1.234, 0.000",
        "#XYID= 0, 155000.000, 463000.000",
        "#MEASUREMENTTEXT= 7, Site grid, Own coordinate system",
        "#MEASUREMENTTEXT= 1, Client B.V., Client",
        "#MEASUREMENTTEXT= 2, Unfortunately unknown, Name of the project",
        "#MEASUREMENTTEXT= 3, Delft, Location",
        "#MEASUREMENTTEXT= 4, C10-123, Cone Type",
        "#MEASUREMENTTEXT= 1014, 2024-01-15, date of last calibration of sensors",
        "#MEASUREMENTTEXT= 1015, Unfortunately unknown, saturation fluid used in pore pressure system (if "
        "piezocone) ",
        "#MEASUREMENTTEXT= 5, Rig 7;  Pontoon;  22 Ton; Anchoring used, Penetration equipment",
        "#MEASUREMENTTEXT= 6, NEN-EN-ISO 22476-1 Application class 2, norm and class",
        "#MEASUREMENTTEXT= 9, Ground level, Fixed horizontal reference level",
        "#MEASUREMENTTEXT= 11, frost, unusual circumstances",
        "#MEASUREMENTTEXT= 20, ja, correction method for zero drift / filtering",
        "#MEASUREMENTTEXT= 21, nee, processing method for interruptions",
        "#MEASUREMENTTEXT= 22, first  second, Remarks (1)",
        "#MEASUREMENTTEXT= 42, , method for the determination of the zid",
        "#MEASUREMENTTEXT= 43, LTA2, method for the determination of the xyid",
        "#MEASUREMENTTEXT= 100, Tarvane, V2.70",
        "#MEASUREMENTTEXT= 101, Registry, ",
        "#MEASUREMENTTEXT= 102, Unfortunately unknown, delivery framework",
        "#MEASUREMENTTEXT= 103, Unfortunately unknown, acquisition framework",
        "#MEASUREMENTTEXT= 104, Unfortunately unknown, ",
        "#MEASUREMENTTEXT= 105, 2023, 5, 7",
        "#MEASUREMENTTEXT= 106, Unfortunately unknown, ",
        "#MEASUREMENTTEXT= 107, 1899, 12, 30",
        "#MEASUREMENTTEXT= 108, maaiveld, hoedanigheid oppervlakte",
        "#MEASUREMENTTEXT= 109, ja, dissipation test",
        "#MEASUREMENTTEXT= 110, nee, conducted expert correction",
        "#MEASUREMENTTEXT= 111, nee, conducted extra investigation",
        "#MEASUREMENTTEXT= 112, 2024, 3, 12",
        "#MEASUREMENTTEXT= 113, 2024, 3, 13",
        "#MEASUREMENTTEXT= 114, 2024, 3, 14",
        "#MEASUREMENTVAR= 1, 1000, mm2, Nom. surface area of cone tip",
        "#MEASUREMENTVAR= 2, 150.00, cm2, Nom. surface area of friction casing",
        "#MEASUREMENTVAR= 3, 0.800, -, Net surface area quotient of cone tip",
        "#MEASUREMENTVAR= 5, 80.00, mm, Cone distance to centre of friction casing",
        // 2.5 rounds half to even to code 2; the value is written as it is, so that it
        // reads back unchanged.
        "#MEASUREMENTVAR= 12, 2.5, -, mechanical continue",
        "#MEASUREMENTVAR= 13, 1.20, m, Pre-excavated depth",
        "#MEASUREMENTVAR= 14, -1.50, m, WaterLevel",
        "#MEASUREMENTVAR= 16, 25.37, m, Penetration Length",
        "#MEASUREMENTVAR= 17, 6, -, Stop criteria: obstacle",
        "#MEASUREMENTVAR= 31, 0.50, degrees, Zero measurement inclination after penetration test",
    };
    // Only the run of lines starting at the first expected one is compared, so lines before and
    // after it are not pinned. If the first line is missing, the whole file is printed.
    const qsizetype from = lines.indexOf(expected.front());
    ASSERT_GE(from, 0) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.mid(from, expected.size()), expected);
}

TEST_F(GefExportBroTest, MeasureVariableTwelveAndCoordinateCodes)
{
    AddLengthAndQc(0);
    // A value of 5 for variable 12 leaves its line out, and the check that follows shows the
    // writer does not change the field itself.
    sounding.factors->MeasureVar12 = 5;
    // A code outside the enumeration still gives an XYID line, with 31000 as its code.
    sounding.XYIDSystemCode = static_cast<TCoordinateLevel>(42);
    sounding.Zid = TAW;
    const QStringList lines = WriteLines();
    EXPECT_TRUE(Starting(lines, "#MEASUREMENTVAR= 12,").isEmpty());
    EXPECT_DOUBLE_EQ(sounding.factors->MeasureVar12, 5);
    EXPECT_EQ(Starting(lines, "#XYID= "), QStringList{"#XYID= 31000, 155000.000, 463000.000"});
    EXPECT_EQ(Starting(lines, "#ZID= "), QStringList{"#ZID= 32001, 1.234, 0.000"});
    // No pore pressure: no saturation fluid; no water level without UseWaterlevel.
    EXPECT_TRUE(Starting(lines, "#MEASUREMENTTEXT= 1015,").isEmpty());
    EXPECT_TRUE(Starting(lines, "#MEASUREMENTVAR= 14,").isEmpty());
}

// Measurement variables keep the decimals of their table and get more where a value
// would otherwise not read back as it was.
TEST_F(GefExportBroTest, MeasureVariablesWriteTheDecimalsTheirValuesNeed)
{
    AddLengthAndQc(0);
    // Each case is one write. The zero reading goes to variable 20 and the length to variable 16,
    // each matched by its leading text only.
    const struct {
        double ZeroReading;
        double Length;
        const char *ZeroLine;
        const char *LengthLine;
    } cases[] = {
        {0.004, 33.8197, "#MEASUREMENTVAR= 20, 0.004, MPa,", "#MEASUREMENTVAR= 16, 33.8197, m,"},
        {0.25, 25.37, "#MEASUREMENTVAR= 20, 0.25, MPa,", "#MEASUREMENTVAR= 16, 25.37, m,"},
        {-0.0125, 12.3456789012345, "#MEASUREMENTVAR= 20, -0.0125, MPa,",
         "#MEASUREMENTVAR= 16, 12.3456789012345, m,"},
        {0.1, 1.0, "#MEASUREMENTVAR= 20, 0.10, MPa,", "#MEASUREMENTVAR= 16, 1.00, m,"},
    };
    // The fixture is reused across cases, so each write replaces the CPT01.GEF of the case before
    // it.
    for (const auto &c : cases) {
        sounding.factors->MeasureVar20 = c.ZeroReading;
        sounding.PenetrationLength = c.Length;
        const QStringList lines = WriteLines();
        EXPECT_EQ(Starting(lines, QString::fromLatin1(c.ZeroLine)).size(), 1) << c.ZeroLine;
        EXPECT_EQ(Starting(lines, QString::fromLatin1(c.LengthLine)).size(), 1) << c.LengthLine;
    }
}

TEST_F(GefExportBroTest, StandardTextStaysTheSameOverSaves)
{
    AddLengthAndQc(0);
    state.ConstValues->setStandardbool(true);
    // The reopened text is fed back into the sounding, so the second save starts from what a
    // reopen gives. Both saves must read back the same text and class 2.
    for (int save = 0; save < 2; ++save) {
        WriteLines();
        TCpt reopened;
        TGefImport importer(path, &reopened);
        ASSERT_TRUE(importer.my_GEF_import());
        EXPECT_EQ(reopened.TestStandardName, "ISO 22476-1 Application class 2");
        EXPECT_EQ(reopened.Application_class, Application_class_2);
        sounding.TestStandardName = reopened.TestStandardName;
    }
    EXPECT_EQ(Starting(ReadLines(path), "#MEASUREMENTTEXT= 6,"),
              QStringList{"#MEASUREMENTTEXT= 6, ISO 22476-1 Application class 2, norm and class"});
}

TEST_F(GefExportBroTest, ChildLines)
{
    AddLengthAndQc(0);
    *sounding.ChildFileNames = QStringList{"CPT01.D01", "sub/CPT01.gef", "CPT01.D03", "CPT01.D04"};
    TDissipationList tests;
    tests.push_back(MakeTest(sounding, 5.5, "1"));
    tests.push_back(MakeTest(sounding, 7.25, "2"));
    tests.push_back(nullptr);
    const QStringList lines = WriteLines(&tests);
    // The folder part of "sub/CPT01.gef" is dropped and its extension kept. The other names get
    // ".GEF" appended.
    EXPECT_EQ(Starting(lines, "#CHILD= "),
              (QStringList{"#CHILD= 1, CPT01.D01.GEF, 5.50, m, penetration length, 2, test 1",
                           "#CHILD= 2, CPT01.gef, 7.25, m, penetration length, 2, test 2",
                           // An empty test gives 0, a missing one the depth before.
                           "#CHILD= 3, CPT01.D03.GEF, 0.00, m, penetration length, 2, test 3",
                           "#CHILD= 4, CPT01.D04.GEF, 0.00, m, penetration length, 2, test 4"}));
    // Without a test list, every child depth is 0.00.
    EXPECT_TRUE(Starting(WriteLines(nullptr), "#CHILD= 2").first().contains("0.00"));
}

TEST_F(GefExportBroTest, DataStartingBelowZeroGetsARowAtZero)
{
    // Data starts at 0.6 m, so the writer sets VoidRow and writes a row at 0 m with voids in every
    // other column. LASTSCAN counts that row, giving 3.
    AddLengthAndQc(0.6);
    // The depth signal is not marked for storage in the file, yet it still becomes column 3, with
    // quantity number 11.
    AddSignal(sounding, Depth_Signal, false, {{0.6, 0.59}, {0.62, 0.61}});
    TExportGef exporter(state.GefFileType);
    exporter.Write_my_GefFile(sounding, path, nullptr);
    EXPECT_TRUE(exporter.VoidRow);
    const QStringList lines = ReadLines(path);
    EXPECT_EQ(Starting(lines, "#COLUMNINFO= "),
              (QStringList{"#COLUMNINFO= 1, m, penetration length, 1", "#COLUMNINFO= 2, MPa, qc, 2",
                           "#COLUMNINFO= 3, m, Depth, 11"}));
    EXPECT_EQ(Starting(lines, "#COLUMNVOID= "),
              (QStringList{"#COLUMNVOID= 2, -9999.000000", "#COLUMNVOID= 3, -9999.000000"}));
    EXPECT_EQ(Starting(lines, "#LASTSCAN= "), QStringList{"#LASTSCAN= 3"});
    EXPECT_EQ(Starting(lines, "#REPORTDATAFORMAT= "), QStringList{"#REPORTDATAFORMAT= F6.3 F7.4 F7.4"});
    EXPECT_EQ(DataLines(lines),
              (QStringList{"0.000 -9999 -9999 ", "0.6000 1.5000 0.5900", "0.6200 2.2500 0.6100"}));
}

TEST_F(GefExportBroTest, SignalsThatBecomeColumns)
{
    using enum TSignalIdent;
    AddLengthAndQc(0);
    // Stored or not, i_x and i_res become columns. Rf, MagY2 and MagX2_X1_diff get no COLUMNINFO
    // of their own; MagX is the only magnetic signal described.
    AddSignal(sounding, i_x, true, {{0, 1}, {0.02, 1}});
    AddSignal(sounding, i_res, false, {{0, 2}, {0.02, 2}});
    AddSignal(sounding, Rf, false, {{0, 3}, {0.02, 3}});
    AddSignal(sounding, MagX, true, {{0, 4}, {0.02, 4}});
    AddSignal(sounding, MagY2, true, {{0, 5}, {0.02, 5}});
    AddSignal(sounding, MagX2_X1_diff, true, {{0, 6}, {0.02, 6}});
    const QStringList lines = WriteLines();
    EXPECT_EQ(Starting(lines, "#COLUMNINFO= "),
              (QStringList{"#COLUMNINFO= 1, m, penetration length, 1", "#COLUMNINFO= 2, MPa, qc, 2",
                           "#COLUMNINFO= 3, degrees, i_x, 9", "#COLUMNINFO= 4, degrees, i_res, 8",
                           "#COLUMNINFO= 5, nT, Magnetic field X, 31"}));
    // Only the first data row is checked; it holds five values, one for each described column.
    EXPECT_EQ(DataLines(lines).first(), "0.0000 1.5000 1.0000 2.0000 6.0000 ");
}

} // namespace
