// The tables of the GEF writers: GEF vocabulary of the signal kinds, the texts of
// positioning methods, stop criteria and application classes, the counts of columns and
// scans, and the names of the files written.
#include "gefio/GefExport.h"

#include "GefExportTestSounding.h"
#include "support/ScriptedMainWindow.h"

#include <gtest/gtest.h>

using gef_export_test::AddSignal;

namespace
{

using TSignalIdent::Depth_Signal;
using TSignalIdent::PenetrationLength_Signal;

// Each test gets its own TScriptedMainWindow, built before the test body runs and destroyed after
// it.
class GefExportTablesTest : public ::testing::Test
{
  protected:
    TScriptedMainWindow state;
};

TEST_F(GefExportTablesTest, SignalTable)
{
    // Each row gives a signal kind and the unit, quantity name and quantity number the GEF lookups
    // must return for it; name also labels a failing row.
    struct Row {
        TSignalIdent ident;
        QString unit;
        const char *name;
        int number;
    };
    using enum TSignalIdent;
    // Several kinds share a quantity number: the lower-sensor, upper-sensor and difference
    // magnetometer signals all give 31, 32 and 33 for X, Y and Z. The difference signals also
    // reuse the lower sensor's names. The last four rows expect an empty unit, an empty name and
    // number 0.
    const Row rows[] = {
        {PenetrationLength_Signal, "m", "Penetration length", 1},
        {Depth_Signal, "m", "Depth", 11},
        {qc, "MPa", "qc", 2},
        {Qt_a, "kN", "Qt", 128},
        {Qt_Hydr, "kN", "Qt hydraulic", 136},
        {fs, "MPa", "fs", 3},
        {Rf, "%", "Rf", 4},
        {u1, "MPa", "u1", 5},
        {u2, "MPa", "u2", 6},
        {u3, "MPa", "u3", 7},
        {Temperature, QStringLiteral("\u00B0C"), "Temp", 129},
        {Qst, "kN", "Qst", 127},
        {i_res, "degrees", "i_res", 8},
        {i_x, "degrees", "i_x", 9},
        {i_y, "degrees", "i_y", 10},
        {SampleTime, "Sec", "SampleTime", 12},
        {Ec_GeoPoint, "S/m", "Conductivity", 23},
        {Er_GeoPoint, "-", "Permitivity", 154},
        {L_Ec, "S", "L_Ec", 123},
        {U_Ec, "S", "U_Ec", 124},
        {L_Er, "S", "L_Er", 125},
        {U_Er, "S", "U_Er", 126},
        {MagX, "nT", "Magnetic field X", 31},
        {MagY, "nT", "Magnetic field Y", 32},
        {MagZ, "nT", "Magnetic field Z", 33},
        {MagX2, "nT", "Magnetic field X (upper sensor)", 31},
        {MagY2, "nT", "Magnetic field Y (upper sensor)", 32},
        {MagZ2, "nT", "Magnetic field Z (upper sensor)", 33},
        {MagX2_X1_diff, "nT", "Magnetic field X", 31},
        {MagY2_Y1_diff, "nT", "Magnetic field Y", 32},
        {MagZ2_Z1_diff, "nT", "Magnetic field Z", 33},
        {Gamma_radiation, "counts/s", "Gamma radiation", 230},
        // Kinds that never become a column.
        {qc_a, "", "", 0},
        {Qt, "", "", 0},
        {NoSignal, "", "", 0},
        {SoundingSpeed, "", "", 0},
    };
    // Only SignalIdent is set on a fresh TSignal. All three lookups must therefore answer from the
    // kind alone, with no samples present and StoreInFile left at its default.
    for (const Row &row : rows) {
        TSignal signal;
        signal.SignalIdent = row.ident;
        EXPECT_EQ(GetUnit(signal), row.unit) << row.name;
        EXPECT_EQ(GetQuantityName(signal), QLatin1String(row.name));
        EXPECT_EQ(GetQunatityNumber(signal), row.number) << row.name;
    }
}

TEST_F(GefExportTablesTest, TextsOfCodes)
{
    // Only a truly empty text is replaced. A single blank is not trimmed to empty and comes back
    // unchanged.
    EXPECT_EQ(TExportGef::EmptyStrReplacement(""), "Unfortunately unknown");
    EXPECT_EQ(TExportGef::EmptyStrReplacement(" "), " ");
    EXPECT_EQ(TExportGef::EmptyStrReplacement("P1"), "P1");

    // A known positioning method gives its own code name. The unknown member of each enum gives an
    // empty text rather than a placeholder.
    EXPECT_EQ(TExportGef::GetVerPosMethodeStr(MAH2), "MAH2");
    EXPECT_EQ(TExportGef::GetVerPosMethodeStr(MTA2), "MTA2");
    EXPECT_EQ(TExportGef::GetVerPosMethodeStr(MWP3), "MWP3");
    EXPECT_EQ(TExportGef::GetVerPosMethodeStr(MethVerPos_unknown), "");
    EXPECT_EQ(TExportGef::GetHorPosMethodeStr(LDGP), "LDGP");
    EXPECT_EQ(TExportGef::GetHorPosMethodeStr(LMETZ), "LMETZ");
    EXPECT_EQ(TExportGef::GetHorPosMethodeStr(LTA2), "LTA2");
    EXPECT_EQ(TExportGef::GetHorPosMethodeStr(MethHorPos_unknown), "");

    // Codes 9 and -1 give the same text as code 0, so codes past either end of the known range
    // read as end depth reached.
    EXPECT_EQ(GetStopCriteriaString(0), "Stop criteria: end depth reached");
    EXPECT_EQ(GetStopCriteriaString(3), "Stop criteria: max. Local sleeve friction value");
    EXPECT_EQ(GetStopCriteriaString(8), "Stop criteria: malfunction");
    EXPECT_EQ(GetStopCriteriaString(9), "Stop criteria: end depth reached");
    EXPECT_EQ(GetStopCriteriaString(-1), "Stop criteria: end depth reached");

    EXPECT_EQ(GetCptClassStr(Application_class_1_plus), "Application class 1 plus");
    EXPECT_EQ(GetCptClassStr(Application_class_1), "Application class 1");
    EXPECT_EQ(GetCptClassStr(Application_class_7), "Application class 7");
}

TEST_F(GefExportTablesTest, ColumnAndScanCounts)
{
    using enum TSignalIdent;
    TCpt sounding;
    // An empty sounding already counts one scan when the flag is true. Further down, three length
    // samples give 3 with false and 4 with true, so the flag adds one scan.
    EXPECT_EQ(GetScanCount(sounding, true), 1);
    AddSignal(sounding, PenetrationLength_Signal, true, {{0.6, 0.6}, {0.62, 0.62}, {0.64, 0.64}});
    AddSignal(sounding, qc, true, {{0.6, 1}, {0.62, 1}, {0.64, 1}});
    AddSignal(sounding, fs, true, {{0.6, 0.1}});
    // Not stored: no column.
    AddSignal(sounding, Rf, false, {{0.6, 1}});
    // Stored, but no GEF quantity.
    AddSignal(sounding, SoundingSpeed, true, {{0.6, 2}});
    // The three columns are length, qc and fs. Rf is not stored, and SoundingSpeed has quantity
    // number 0 in the table above, so neither counts. The scan count follows the longest stored
    // signal (three samples), not fs with its one.
    EXPECT_EQ(GetColCount(sounding), 3);
    EXPECT_EQ(GetScanCount(sounding, false), 3);
    EXPECT_EQ(GetScanCount(sounding, true), 4);

    // A depth signal is a column whether it is stored or not.
    AddSignal(sounding, Depth_Signal, false, {{0.6, 0.6}});
    // Depth adds a fourth column even though its StoreInFile is false.
    EXPECT_EQ(GetColCount(sounding), 4);
    // The resultant inclination goes with its X component even when not stored.
    AddSignal(sounding, i_x, true, {{0.6, 1}});
    AddSignal(sounding, i_res, false, {{0.6, 1}});
    // i_x and the unstored i_res add two columns: 4 + 2 = 6.
    EXPECT_EQ(GetColCount(sounding), 6);
    // The sensor differences replace the single magnetometer axes.
    AddSignal(sounding, MagX, true, {{0.6, 1}});
    AddSignal(sounding, MagZ2, true, {{0.6, 1}});
    // MagX and MagZ2 add two more columns, giving 8.
    EXPECT_EQ(GetColCount(sounding), 8);
    AddSignal(sounding, MagX2_X1_diff, true, {{0.6, 1}});
    // The difference signal adds one column, and MagX and MagZ2 stop counting: 8 + 1 - 2 = 7.
    EXPECT_EQ(GetColCount(sounding), 7);
}

TEST_F(GefExportTablesTest, FileNames)
{
    // name is the input path; bro and standard are the paths that BroCptFileName and
    // StandardCptFileName must return with the corrected flag.
    struct Case {
        const char *name;
        bool corrected;
        const char *bro;
        const char *standard;
    };
    // Without the flag, a name ending in ".GEF" stays as it is, and any other name gets ".GEF"
    // appended. With the flag, a GEF name (either letter case) gets ".dc.GEF" from both functions.
    // A non-GEF name gets ".dc.GEF" from the BRO name but only ".GEF" from the standard name.
    const Case cases[] = {
        {"/p/CPT01.GEF", false, "/p/CPT01.GEF", "/p/CPT01.GEF"},
        {"/p/CPT01.GEF", true, "/p/CPT01.GEF.dc.GEF", "/p/CPT01.GEF.dc.GEF"},
        {"/p/cpt01.gef", true, "/p/cpt01.gef.dc.GEF", "/p/cpt01.gef.dc.GEF"},
        {"/p/CPT01.GEF.dc.GEF", true, "/p/CPT01.GEF.dc.GEF", "/p/CPT01.GEF.dc.GEF"},
        // ".dc.GEF" is looked for in its exact letter case.
        {"/p/CPT01.DC.GEF", true, "/p/CPT01.DC.GEF.dc.GEF", "/p/CPT01.DC.GEF.dc.GEF"},
        {"/p/X.012", false, "/p/X.012.GEF", "/p/X.012.GEF"},
        {"/p/X.012", true, "/p/X.012.dc.GEF", "/p/X.012.GEF"},
        // A dot in a folder name is no extension.
        {"/p.GEF/CPT01", true, "/p.GEF/CPT01.dc.GEF", "/p.GEF/CPT01.GEF"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(BroCptFileName(c.name, c.corrected), QLatin1String(c.bro)) << c.name;
        EXPECT_EQ(StandardCptFileName(c.name, c.corrected), QLatin1String(c.standard)) << c.name;
    }
    // A non-GEF extension gets ".GEF" appended. "X.gef" is kept, so this check ignores letter
    // case, unlike the ".dc.GEF" check above.
    EXPECT_EQ(DispFileName("/p/CPT01.D01"), "/p/CPT01.D01.GEF");
    EXPECT_EQ(DispFileName("/p/X.gef"), "/p/X.gef");
}

} // namespace
