// The standard GEF writer through the GEF library where it differs from the BRO one:
// the variables and texts handed over, the length column, the BRO items, a dissipation
// file of one sample or none, and the refusals of the library. What both writers do is
// tested over both in GefExportBothWritersTest.cpp.
#include "gefio/GefExport.h"

#include "GefExportTestSounding.h"
#include "model/MySysUtils.h"
#include "sonvel/sonvel.h"
#include "support/ScriptedMainWindow.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace gef_export_test;

namespace
{

using TSignalIdent::Depth_Signal;
using TSignalIdent::PenetrationLength_Signal;

// Each test gets a fresh fixture: a window state set to standard GEF, a sounding with its header
// filled, and a temporary directory; path is built from dir, so dir must stay declared above path,
// because members are initialised in declaration order.
class GefExportStandardTest : public ::testing::Test
{
  protected:
    GefExportStandardTest()
    {
        state.GefFileType = GEFStandard;
        FillHeader(sounding);
    }

    // Adds two scans 0.02 m apart, with each length equal to its own position; first = 0 gives
    // lengths 0 and 0.02 with qc 1.5 and 2.0.
    void AddLengthAndQc(double first)
    {
        AddSignal(sounding, PenetrationLength_Signal, true, {{first, first}, {first + 0.02, first + 0.02}});
        AddSignal(sounding, TSignalIdent::qc, true, {{first, 1.5}, {first + 0.02, 2.0}});
    }
    // The exporter is built from state.GefFileType at each call, so a test that changes the type
    // between calls switches the writer; a null tests pointer writes no dissipation tests.
    QStringList WriteLines(const TDissipationList *tests = nullptr)
    {
        TExportGef exporter(state.GefFileType);
        exporter.WriteGefFile(sounding, path, tests);
        return ReadLines(path);
    }

    TScriptedMainWindow state;
    TCpt sounding;
    QTemporaryDir dir;
    const QString path = dir.filePath("CPT01.GEF");
};

TEST_F(GefExportStandardTest, MeasurementVariables)
{
    AddLengthAndQc(0);
    sounding.UseWaterlevel = true;
    sounding.Waterlevel = -1.5;
    sounding.factors->MeasureVar12 = 2.5;
    sounding.factors->MeasureVar33 = 0.25;
    sounding.factors->MeasureVar36 = 7;
    // Only the measurement variable lines are kept, so the checks below do not depend on their
    // order or on the other header lines.
    const QStringList vars = Starting(WriteLines(), "#MEASUREMENTVAR= ");
    for (const char *line :
         {"#MEASUREMENTVAR= 12, 2.500000, -, mechanical continue",
          "#MEASUREMENTVAR= 14, -1.500000, m, WaterLevel",
          "#MEASUREMENTVAR= 20, 0.000000, MPa, Zero measurement cone before penetration test",
          "#MEASUREMENTVAR= 30, 0.000000, degrees, Zero measurement inclination before "
          "penetration test",
          "#MEASUREMENTVAR= 33, 0.250000, degrees, Zero measurement inclination NS after "
          "penetration test",
          "#MEASUREMENTVAR= 36, 7.000000, -, MeasureVar36"})
        EXPECT_TRUE(vars.contains(QLatin1String(line))) << line;
    // Zero readings after 30 only when given.
    EXPECT_TRUE(Starting(vars, "#MEASUREMENTVAR= 31,").isEmpty());
}

TEST_F(GefExportStandardTest, LengthColumnAnnouncedAsLength)
{
    // A depth signal but no length signal: column 1 still holds lengths.
    AddSignal(sounding, Depth_Signal, true, {{0, 0}, {0.02, 0.019}});
    AddSignal(sounding, TSignalIdent::qc, true, {{0, 1}, {0.02, 2}});
    const QStringList lines = WriteLines();
    EXPECT_EQ(Starting(lines, "#COLUMNINFO= "),
              (QStringList{"#COLUMNINFO= 1, m, penetration length, 1", "#COLUMNINFO= 2, MPa, qc, 2",
                           "#COLUMNINFO= 3, m, Depth, 11"}));
    // Columns follow the header order: length, qc, then depth, each value in four-decimal exponent
    // form with a trailing space.
    EXPECT_EQ(DataLines(lines),
              (QStringList{"0.0000e+00 1.0000e+00 0.0000e+00 ", "2.0000e-02 2.0000e+00 1.9000e-02 "}));
}

TEST_F(GefExportStandardTest, TextsReachTheLibraryAsWindows1252OnOneLine)
{
    AddLengthAndQc(0);
    AddSignal(sounding, TSignalIdent::Temperature, true, {{0, 11}, {0.02, 12}});
    sounding.Remark = "line one\r\nline two";
    // The comma operator runs the write first and then hands path on, so the raw bytes are read to
    // check their encoding rather than decoded lines.
    const QByteArray bytes = ReadBytes((WriteLines(), path));
    EXPECT_TRUE(bytes.contains("#COLUMNINFO= 3, \xB0"
                               "C, Temp, 129\r\n"));
    // The CR LF inside the remark becomes two spaces, so the text stays on one header line: "line
    // one  line two".
    EXPECT_TRUE(bytes.contains("#MEASUREMENTTEXT= 22, line one  line two, Remarks (1)\r\n"));
}

TEST_F(GefExportStandardTest, BroItemsWhenTheProgramWritesBro)
{
    AddLengthAndQc(0);
    sounding.Operator = "J. Smith";
    // Changing the state after construction still takes effect, because WriteLines passes the
    // current type to a new exporter.
    state.GefFileType = GEF_Bro;
    const QStringList lines = WriteLines();
    EXPECT_TRUE(lines.contains("#MEASUREMENTTEXT= 105, 2024, 2, 1"));
    EXPECT_TRUE(lines.contains("#MEASUREMENTTEXT= 1002, J. Smith, equipment operator"));
    state.GefFileType = GEFStandard;
    // Back on the standard writer, no line starts with item 105.
    EXPECT_TRUE(Starting(WriteLines(), "#MEASUREMENTTEXT= 10").filter("#MEASUREMENTTEXT= 105").isEmpty());
}

// A dissipation file of one sample, and of none.
TEST_F(GefExportStandardTest, DissipationFileOfOneSampleAndOfNone)
{
    AddLengthAndQc(0);
    // The same T2.GEF is written first with one sample and then with none, and each pass checks
    // the file it has just written.
    for (int samples : {1, 0}) {
        TDissipation test(&sounding);
        test.Depth = 3;
        test.TestNumber = "2";
        if (samples)
            test.ValueList.push_back({5, 0.1, 2});
        // MeasureVar12 = 1 is written as "mechanical discontinue", where 2.5 in
        // MeasurementVariables gave "mechanical continue".
        sounding.factors->MeasureVar12 = 1;
        TExportGef exporter(state.GefFileType);
        exporter.WriteDispGefFile(test, sounding, dir.filePath("T2.GEF"), path);
        const QStringList lines = ReadLines(dir.filePath("T2.GEF"));
        EXPECT_TRUE(lines.contains("#COLUMN= 3"));
        // LASTSCAN equals the sample count, so it is 1 on the first pass and 0 on the second.
        EXPECT_TRUE(lines.contains(QStringLiteral("#LASTSCAN= %1").arg(samples)));
        EXPECT_TRUE(lines.contains("#MEASUREMENTVAR= 12, 1.000000, -, mechanical discontinue"));
        EXPECT_EQ(DataLines(lines).size(), samples);
    }
}

TEST_F(GefExportStandardTest, EmptyTextsAreNoRefusal)
{
    // A new sounding: empty texts, unknown positioning methods, own systems.
    TCpt fresh;
    fresh.MT42 = MethVerPos_unknown;
    fresh.MT43 = MethHorPos_unknown;
    fresh.Zid = Own;
    fresh.XYIDSystemCode = OwnC;
    AddSignal(fresh, TSignalIdent::qc, true, {{0, 1}});
    TDissipation test(&fresh);
    // Both writers must accept the empty and unknown values without throwing, for the sounding
    // file and for the dissipation file.
    for (TGefFileType type : {GEFStandard, GEF_Bro}) {
        state.GefFileType = type;
        TExportGef exporter(state.GefFileType);
        EXPECT_NO_THROW(exporter.WriteGefFile(fresh, path, nullptr));
        EXPECT_NO_THROW(exporter.WriteDispGefFile(test, fresh, dir.filePath("T1"), path));
    }
    // path now holds the GEF_Bro output of the last pass, where item 42 is written with an empty
    // text.
    EXPECT_TRUE(ReadLines(path).contains("#MEASUREMENTTEXT= 42, , method for the determination of the zid"));
}

// The file is written first so the test can show that a refused save leaves its bytes untouched.
TEST_F(GefExportStandardTest, RefusedRecordsKeepTheOldFile)
{
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old bytes\r\n");
    }
    AddLengthAndQc(0);
    // More columns than the library writes.
    for (int i = 0; i < 250; ++i)
        AddSignal(sounding, TSignalIdent::qc, true, {{0, 1}, {0.02, 2}});
    TExportGef exporter(state.GefFileType);
    EXPECT_THROW(exporter.WriteGefFile(sounding, path, nullptr), EInOutError);
    EXPECT_EQ(ReadBytes(path), "old bytes\r\n");
    // No temporary or hidden file is left next to the old one after the refusal.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"CPT01.GEF"});
    // The library's record was let go: the next save starts afresh.
    EXPECT_EQ(get_nr_scans(), -1);
    // Keeping only the first two signals leaves the length and qc columns, which the library
    // accepts.
    sounding.SignalList.resize(2);
    EXPECT_TRUE(exporter.WriteGefFile(sounding, path, nullptr));
    // The successful save replaces the old bytes and begins with the GEFID line.
    EXPECT_TRUE(ReadBytes(path).startsWith("#GEFID= 1, 1, 0\r\n"));
}

} // namespace
