// GEF dissipation tests, read as children of their sounding and by themselves, and
// the data paste.
#include "gefio/gefimport.h"
#include "support/Samples.h"

#include "GefTestFiles.h"
#include "model/dissipation.h"
#include "support/IrregularGef.h"
#include "support/ScriptedMainWindow.h"

#include <gtest/gtest.h>

using gef_test::Fixture;
using gef_test::Sample;
using gef_test::WriteFile;

namespace
{

using enum TSignalIdent;

// A sounding of length, qc and fs from 4.90 m to 5.10 m every 2 cm; qc = 10 × length.
const QByteArray kSounding = "#GEFID= 1, 1, 0\r\n#COLUMN= 3\r\n"
                             "#COLUMNINFO= 1, m, length, 1\r\n#COLUMNINFO= 2, MPa, qc, 2\r\n"
                             "#COLUMNINFO= 3, MPa, fs, 3\r\n#LASTSCAN= 11\r\n"
                             "#MEASUREMENTVAR= 5, 40, mm, distance\r\n#TESTID= S01\r\n#EOH=\r\n"
                             "4.90 49.0 0.1\r\n4.92 49.2 0.1\r\n4.94 49.4 0.1\r\n4.96 49.6 0.1\r\n"
                             "4.98 49.8 0.1\r\n5.00 50.0 0.1\r\n5.02 50.2 0.1\r\n5.04 50.4 0.1\r\n"
                             "5.06 50.6 0.1\r\n5.08 50.8 0.1\r\n5.10 51.0 0.1\r\n";

// A dissipation test as this program writes it: time, pore pressure, cone resistance.
QByteArray DissipationFile(const QByteArray &parent, int columns, const QByteArray &extra = "")
{
    // The header always declares time and pore pressure, declares cone resistance only for three
    // columns, and has a PARENT line that puts the test at 5.0 m below the named sounding file.
    // The extra lines go in just before #EOH, so a caller can add header keywords. Each of the
    // three data rows holds as many values as there are columns, which keeps both shapes
    // consistent with #COLUMN and #LASTSCAN= 3.
    QByteArray text = "#GEFID= 1, 1, 0\r\n#REPORTCODE= GEF-DISS-Report, 1, 0, 0\r\n#COLUMN= " +
                      QByteArray::number(columns) +
                      "\r\n#COLUMNINFO= 1, s, Time, 21\r\n#COLUMNINFO= 2, MPa, Pore pressure, 6\r\n";
    // The third COLUMNINFO line depends on the same columns > 2 check as the third value of each
    // data row below. If one changes without the other, #COLUMN no longer matches the lines.
    if (columns > 2)
        text += "#COLUMNINFO= 3, MPa, Cone resistance, 2\r\n";
    // The parent name is written exactly as given, so tests can pass a missing file, a path with
    // folders, or a name that differs from the sounding already read.
    text += "#PARENT= " + parent + ", 5.0, m, length\r\n#TESTID= 1\r\n#LASTSCAN= 3\r\n" + extra + "#EOH=\r\n";
    // In the three-column rows the last cone resistance is 999. ThreeColumnTestReadAsChild expects
    // this value to be replaced by the sounding's cone resistance at 5.0 m.
    if (columns > 2)
        text += "0 0.30 4.5\r\n10 0.20 4.4\r\n20 0.10 999\r\n";
    else
        text += "0 0.30\r\n10 0.20\r\n20 0.10\r\n";
    return text;
}

// Members are built in declaration order, so the scripted main window exists before the sounding
// and is destroyed after it. The temporary folder and the files written into it are removed when
// each test ends.
class GefDissipationTest : public ::testing::Test
{
  protected:
    // Collects the messages the importer shows; MissingSoundingFileIsNotRead and
    // MissingTestFileShowsTheMessage inspect them.
    TScriptedMainWindow state;
    TCpt sounding;
    QTemporaryDir dir;
};

// The sounding is read first and the test is read into it afterwards. The test's parent,
// elsewhere.GEF, names no existing file, so a pass shows that a sounding already holding signals
// is used as it is. With qc = 10 × length, the sounding's qc at the 5.0 m test depth is 50.0.
TEST_F(GefDissipationTest, ThreeColumnTestReadAsChild)
{
    const QString soundingFile = WriteFile(dir, "S01.GEF", kSounding);
    TGefImport importer(soundingFile, &sounding);
    ASSERT_TRUE(importer.my_GEF_import());
    sounding.Calculate();

    // The same importer is pointed at the test file; its file name is now the test's, which
    // DFileName takes below.
    importer.SetFileName(WriteFile(dir, "T1.GEF", DissipationFile("elsewhere.GEF", 3)));
    TDissipation test(&sounding);
    ASSERT_TRUE(importer.my_GEF_ImportDisp(&test));
    // A sounding read first keeps its own file name.
    EXPECT_EQ(sounding.OneFileName(), soundingFile);
    EXPECT_EQ(test.DFileName, importer.FileName());
    // The depth comes from the 5.0 in the PARENT line, not from any data column.
    EXPECT_DOUBLE_EQ(test.Depth, 5.0);
    // TESTID is kept as text.
    EXPECT_EQ(test.TestNumber, "1");
    ASSERT_EQ(test.ValueList.size(), 3u);
    EXPECT_DOUBLE_EQ(test.ValueList[1].Time, 10);
    EXPECT_DOUBLE_EQ(test.ValueList[1].Value, 0.20);
    EXPECT_DOUBLE_EQ(test.ValueList[1].QcValue, 4.4);
    // A void cone resistance takes the sounding's at the test depth.
    EXPECT_DOUBLE_EQ(test.ValueList[2].QcValue, 50.0);
    // Still the three signals from the sounding read: the dissipation test adds none.
    EXPECT_EQ(sounding.SignalList.size(), 3u);
}

// A test opened by itself reads its parent, S01.GEF, from the test's own folder. The sounding read
// that the open routine makes afterwards finds the signals already there and adds nothing, so
// three signals and 11 qc samples remain, (5.10 - 4.90) / 0.02 + 1 = 11.
TEST_F(GefDissipationTest, TwoColumnTestOpenedByItselfReadsItsSoundingOnce)
{
    WriteFile(dir, "S01.GEF", kSounding);
    TGefImport importer(WriteFile(dir, "T1.GEF", DissipationFile("S01.GEF", 2)), &sounding);
    TDissipation test(&sounding);
    ASSERT_TRUE(importer.my_GEF_ImportDisp(&test));
    EXPECT_EQ(sounding.OneFileName(), dir.filePath("S01.GEF"));
    EXPECT_EQ(sounding.SoundingNr, "S01");
    ASSERT_EQ(sounding.SignalList.size(), 3u);
    ASSERT_EQ(test.ValueList.size(), 3u);
    // The sounding's cone resistance at 5.0 m.
    EXPECT_DOUBLE_EQ(test.ValueList[0].QcValue, 50.0);
    // The two-column test has no cone resistance column, yet its pore pressures are still read row
    // by row.
    EXPECT_DOUBLE_EQ(test.ValueList[2].Value, 0.10);

    // The open routine then reads the sounding named in the test: already done.
    importer.SetFileName(sounding.OneFileName());
    // Returns true even though nothing is read again, as the two counts that follow show.
    EXPECT_TRUE(importer.my_GEF_import());
    EXPECT_EQ(sounding.SignalList.size(), 3u);
    EXPECT_EQ(sounding.getSignal(qc)->ValueList.size(), 11u);
}

// The Windows-style folders in the parent name are dropped, so S01.GEF is looked for in the test's
// own folder only.
TEST_F(GefDissipationTest, ParentFoldersAreDropped)
{
    WriteFile(dir, "S01.GEF", kSounding);
    TGefImport importer(WriteFile(dir, "T1.GEF", DissipationFile("..\\..\\S01.GEF", 3)), &sounding);
    TDissipation test(&sounding);
    ASSERT_TRUE(importer.my_GEF_ImportDisp(&test));
    EXPECT_EQ(sounding.OneFileName(), dir.path() + "/S01.GEF");
    EXPECT_EQ(sounding.SignalList.size(), 3u);
}

// A parent file that is not there makes the read fail quietly: no values, no signals and no
// message, unlike a missing test file in the next test.
TEST_F(GefDissipationTest, MissingSoundingFileIsNotRead)
{
    TGefImport importer(WriteFile(dir, "T1.GEF", DissipationFile("S02.GEF", 2)), &sounding);
    TDissipation test(&sounding);
    EXPECT_FALSE(importer.my_GEF_ImportDisp(&test));
    EXPECT_TRUE(test.ValueList.empty());
    EXPECT_TRUE(sounding.SignalList.empty());
    EXPECT_TRUE(state.messages().empty());
}

// A missing test file gives exactly one error message, naming its path. DFileName stays empty
// because the test file was never taken.
TEST_F(GefDissipationTest, MissingTestFileShowsTheMessage)
{
    TGefImport importer(dir.filePath("gone.GEF"), &sounding);
    TDissipation test(&sounding);
    EXPECT_FALSE(importer.my_GEF_ImportDisp(&test));
    const auto errors = state.texts(TScriptedMainWindow::MessageKind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Gef-disp-file is uncorrect. " + dir.filePath("gone.GEF") + " does not exist.");
    EXPECT_EQ(test.DFileName, "");
}

// With #LASTSCAN= 0 the read fails even though a data line follows. DFileName is already set by
// then, so the caller can still name the file.
TEST_F(GefDissipationTest, NoScansGivesFalseWithTheFileName)
{
    const QString path = WriteFile(
        dir, "T0.GEF", "#GEFID= 1, 1, 0\r\n#PARENT= S01.GEF, 5.0, m\r\n#LASTSCAN= 0\r\n#EOH=\r\n1 2\r\n");
    TGefImport importer(path, &sounding);
    TDissipation test(&sounding);
    EXPECT_FALSE(importer.my_GEF_ImportDisp(&test));
    EXPECT_EQ(test.DFileName, path);
    EXPECT_TRUE(test.ValueList.empty());
}

// #LASTSCAN counts scans that the file need not hold: 4 over one data line reads one value, and
// 2000000000 over two lines reads two; neither read fails. The first file has no COLUMNINFO, and
// its three values are expected as time, pore pressure and cone resistance in that order.
TEST_F(GefDissipationTest, LinesPastTheEndAreNotRead)
{
    const QString soundingFile = WriteFile(dir, "S01.GEF", kSounding);
    TGefImport importer(soundingFile, &sounding);
    ASSERT_TRUE(importer.my_GEF_import());
    sounding.Calculate();
    struct Row {
        QString file;
        std::size_t values;
    };
    const Row rows[] = {
        {WriteFile(dir, "T1.GEF",
                   "#COLUMN= 3\r\n#PARENT= S01.GEF, 5.0, m\r\n#LASTSCAN= 4\r\n#EOH=\r\n0 0.3 4.5\r\n"),
         1},
        {Fixture("gef_diss_lastscan_2000000000_two_scans.gef"), 2},
    };
    // One importer and one sounding serve both rows. Each row gets a fresh TDissipation, so its
    // values do not add up across rows.
    for (const Row &row : rows) {
        importer.SetFileName(row.file);
        TDissipation test(&sounding);
        ASSERT_TRUE(importer.my_GEF_ImportDisp(&test)) << row.file.toStdString();
        ASSERT_EQ(test.ValueList.size(), row.values) << row.file.toStdString();
        // The last values are 0.3 and 4.5 for the one-line file, and 0.2 and 4.4 for the fixture's
        // second scan.
        EXPECT_DOUBLE_EQ(test.ValueList.back().Value, row.values == 1 ? 0.3 : 0.2);
        EXPECT_DOUBLE_EQ(test.ValueList.back().QcValue, row.values == 1 ? 4.5 : 4.4);
    }
}

// The sample's sounding is found through the test and read first. A later sounding read must keep
// qc at 586 samples, with GetsignalSecond(qc) equal to getSignal(qc).
TEST_F(GefDissipationTest, RealTestOpenedByItselfFindsItsColumnsByQuantity)
{
    SKIP_WITHOUT_SAMPLES();
    // Columns: qc, u1, u2, u3, elapsed time (12); separator ":" and record end "!".
    TGefImport importer(Sample("CPT-F3b-i3-23913-completion-DISS.GEF"), &sounding);
    TDissipation test(&sounding);
    ASSERT_TRUE(importer.my_GEF_ImportDisp(&test));
    EXPECT_EQ(sounding.OneFileName(), Sample("CPT-F3b-i3-23913-completion-CPT.GEF"));
    EXPECT_EQ(sounding.getSignal(qc)->ValueList.size(), 586u);
    EXPECT_DOUBLE_EQ(test.Depth, 1);
    EXPECT_EQ(test.TestNumber, "CPT-F3b-i3-23913");
    ASSERT_EQ(test.ValueList.size(), 96u);
    EXPECT_DOUBLE_EQ(test.ValueList[0].Time, 11.9);
    EXPECT_DOUBLE_EQ(test.ValueList[0].Value, 0.116);
    EXPECT_DOUBLE_EQ(test.ValueList[0].QcValue, 43.599);

    importer.SetFileName(sounding.OneFileName());
    EXPECT_TRUE(importer.my_GEF_import());
    EXPECT_EQ(sounding.getSignal(qc)->ValueList.size(), 586u);
    EXPECT_EQ(sounding.GetsignalSecond(qc), sounding.getSignal(qc));
}

// The sample is read as a child of kSounding. It keeps its own PARENT depth of 39.98 m, although
// the sounding written here ends at 5.10 m.
TEST_F(GefDissipationTest, RealTestAsChildTakesTimeFromItsFirstColumn)
{
    SKIP_WITHOUT_SAMPLES();
    // Columns: elapsed time (12), qc, u1, u2; ";" separator with a trailing ";".
    TGefImport importer(WriteFile(dir, "S01.GEF", kSounding), &sounding);
    ASSERT_TRUE(importer.my_GEF_import());
    importer.SetFileName(Sample("example_diss.gef"));
    TDissipation test(&sounding);
    ASSERT_TRUE(importer.my_GEF_ImportDisp(&test));
    EXPECT_DOUBLE_EQ(test.Depth, 39.98);
    EXPECT_EQ(test.TestNumber, "CPT000000036524");
    ASSERT_EQ(test.ValueList.size(), 603u);
    EXPECT_DOUBLE_EQ(test.ValueList[1].Time, 1.1);
    EXPECT_DOUBLE_EQ(test.ValueList[1].Value, 0.379);
    EXPECT_DOUBLE_EQ(test.ValueList[1].QcValue, 35.348);
}

// A paste appends the file's qc and fs as new signals after the sounding's three. Its length and
// depth columns add no signal; every pasted sample takes both its depth and its length from the
// length column, so the second row gets 5.14 and not the depth column's 5.0.
TEST_F(GefDissipationTest, PasteAppendsNewSignals)
{
    TGefImport reader(WriteFile(dir, "S01.GEF", kSounding), &sounding);
    ASSERT_TRUE(reader.my_GEF_import());
    // The starting length that the paste grows: 4 scans at 2 cm give 5.1 + 0.02 × 3 = 5.16.
    sounding.PenetrationLength = 5.1;

    // An importer with no file name; the paste receives its path as an argument instead.
    TGefImport paste(QString(), &sounding);
    const QString pasted =
        WriteFile(dir, "more.gef",
                  "#COLUMN= 4\r\n#COLUMNINFO= 1, m, length, 1\r\n#COLUMNINFO= 2, MPa, qc, 2\r\n"
                  "#COLUMNINFO= 3, MPa, fs, 3\r\n#COLUMNINFO= 4, m, depth, 11\r\n"
                  "#LASTSCAN= 4\r\n#EOH=\r\n"
                  "5.12 60 0.2 5.0\r\n5.14 61 0.2 5.0\r\n5.16 62 0.2 5.0\r\n5.18 63 0.2 5.0\r\n");
    ASSERT_TRUE(paste.my_GEF_ImportExtended(pasted));
    // Three signals from the sounding plus the pasted qc and fs make five.
    ASSERT_EQ(sounding.SignalList.size(), 5u);
    EXPECT_EQ(sounding.SignalList[3]->SignalIdent, qc);
    EXPECT_EQ(sounding.SignalList[4]->SignalIdent, fs);
    // The sounding's own qc keeps its 11 samples.
    EXPECT_EQ(sounding.getSignal(qc)->ValueList.size(), 11u);
    const TSignal *second = sounding.GetsignalSecond(qc);
    ASSERT_EQ(second->ValueList.size(), 4u);
    // Depth and length are both the first column.
    EXPECT_DOUBLE_EQ(second->ValueList[1].Depth, 5.14);
    EXPECT_DOUBLE_EQ(second->ValueList[1].Length, 5.14);
    EXPECT_DOUBLE_EQ(second->ValueList[1].Srcvalue1, 61);
    // The sounding's sleeve offset, 4 cm at 2 cm: two scans.
    EXPECT_EQ(sounding.GetsignalSecond(fs)->ValueList.size(), 2u);
    EXPECT_NEAR(sounding.PenetrationLength, 5.1 + 0.02 * 3, 1e-9);
    // The interval stays at 2 cm, the step of the pasted lengths.
    EXPECT_NEAR(sounding.DepthInterval_cm, 2, 1e-9);
}

// No sounding is read first, so the pasted qc is the only qc signal. The growth counts the three
// data lines, 5.1 + 0.02 × 2 = 5.14, not the span between the scan numbers.
TEST_F(GefDissipationTest, PasteGrowsTheLengthByTheScansItRead)
{
    // Scan numbers from the lowest to the highest 32-bit value around three lines:
    // their difference does not fit in 32 bits, and the file holds three scans.
    sounding.PenetrationLength = 5.1;
    TGefImport paste(QString(), &sounding);
    ASSERT_TRUE(paste.my_GEF_ImportExtended(
        WriteFile(dir, "far.gef",
                  "#COLUMN= 2\r\n#COLUMNINFO= 1, m, length, 1\r\n#COLUMNINFO= 2, MPa, qc, 2\r\n"
                  "#FIRSTSCAN= -2147483648\r\n#LASTSCAN= 2147483647\r\n#EOH=\r\n"
                  "5.12 60\r\n5.14 61\r\n5.16 62\r\n")));
    ASSERT_EQ(sounding.getSignal(qc)->ValueList.size(), 3u);
    EXPECT_NEAR(sounding.PenetrationLength, 5.1 + 0.02 * 2, 1e-9);
}

// With no #LASTSCAN the paste returns false, and the empty sounding stays empty.
TEST_F(GefDissipationTest, PasteOfAFileWithoutScansAddsNothing)
{
    TGefImport paste(QString(), &sounding);
    EXPECT_FALSE(paste.my_GEF_ImportExtended(
        WriteFile(dir, "none.gef", "#COLUMN= 2\r\n#COLUMNINFO= 2, MPa, qc, 2\r\n#EOH=\r\n1 2\r\n")));
    EXPECT_TRUE(sounding.SignalList.empty());
}

// The paste reads a file's lines as the open reads them: the record separator is no
// part of the last value, a column it does not read throws no line away, a GEF 1.0.0
// file that counts downward and a depth written negative have positive lengths and
// interval, and the interval is the open's (first row of voids passed over, a length
// void of 0 read).
TEST_F(GefDissipationTest, PasteReadsTheLinesAsTheOpenDoes)
{
    const std::vector<double> irregular = irregular_gef::Lengths();
    const QString irregularFile = WriteFile(dir, "irregular.gef", irregular_gef::Sounding(irregular));
    // Each case names either a fixture or, when path is set, a file written here. A scans value
    // left at 0 means the file holds as many scans as qc samples.
    const struct {
        const char *file;
        std::size_t qcSamples;
        double firstLength, lastLength, lastQc, interval_cm;
        // The scans the file holds, when other than its qc samples.
        std::size_t scans = 0;
        // The file's path, for a file written here rather than a fixture.
        QString path = {};
    } cases[] = {
        {"gef_100_cpt_length_and_depth_negative_downward.gef", 4, 0.02, 0.08, 1.8, 2},
        {"gef_qc_semicolon_columns_declared_record_separator_after_last_value.gef", 3, 0.02, 0.06, 1.7, 2},
        {"gef_qc_fs_colon_columns_bang_after_fs_no_record_separator_line.gef", 4, 0.02, 0.08, 1.8, 2},
        {"gef_qc_temperature_text_in_unread_temperature_column.gef", 3, 0.02, 0.06, 1.7, 2},
        {"gef_depth_written_negative_qc_without_length_column.gef", 4, 0.02, 0.08, 1.8, 2},
        {"gef_qc_fs_rf_length_void_0_first_row_at_0m_qc_only_irregular_steps.gef", 9, 0, 0.74, 1.61, 9.25},
        {"gef_qc_fs_first_row_all_void_at_0m_then_every_2cm_from_1cm_qc_void_at_1cm.gef", 6, 0.03, 0.13,
         0.9302, 2, 8},
        // Irregular steps after a first one of millimetres: the mean step, as opened.
        {"irregular.gef", irregular.size(), 0.005, irregular.back(),
         1.5 + 0.3 * double((irregular.size() - 1) % 7), 100 * irregular_gef::MeanStep(irregular), 0,
         irregularFile},
    };
    // Every case pastes into its own sounding starting at 5.1 m, so no case sees another case's
    // signals.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        TCpt target;
        target.PenetrationLength = 5.1;
        TGefImport paste(QString(), &target);
        ASSERT_TRUE(paste.my_GEF_ImportExtended(c.path.isEmpty() ? Fixture(c.file) : c.path));
        const TSignal *pasted = target.getSignal(qc);
        ASSERT_NE(pasted, nullptr);
        ASSERT_EQ(pasted->ValueList.size(), c.qcSamples);
        // The first length and depth must match and be positive, even where the file counts
        // downward or writes its depths negative.
        EXPECT_DOUBLE_EQ(pasted->ValueList.front().Length, c.firstLength);
        EXPECT_DOUBLE_EQ(pasted->ValueList.front().Depth, c.firstLength);
        EXPECT_DOUBLE_EQ(pasted->ValueList.back().Length, c.lastLength);
        EXPECT_DOUBLE_EQ(pasted->ValueList.back().Srcvalue1, c.lastQc);
        EXPECT_NEAR(target.DepthInterval_cm, c.interval_cm, 1e-9);
        // The length grows by the interval over the scans read.
        const std::size_t scans = c.scans > 0 ? c.scans : c.qcSamples;
        // For the first case, 4 scans at 2 cm give 5.1 + 0.02 × 3 = 5.16. For the case with 8
        // scans and 6 qc samples, 5.1 + 0.02 × 7 = 5.24.
        EXPECT_NEAR(target.PenetrationLength, 5.1 + c.interval_cm / 100 * double(scans - 1), 1e-9);
    }
}

// A paste that reads nothing says why and leaves the sounding as it was: its signals,
// kinds, interval and length.
TEST_F(GefDissipationTest, APasteThatReadsNothingSaysWhyAndChangesNothing)
{
    // Header lines and two data lines shared by the cases; each case below leaves out or spoils
    // one part.
    const QByteArray described = "#COLUMNINFO= 1, m, length, 1\r\n#COLUMNINFO= 2, MPa, qc, 2\r\n";
    const QByteArray lines = "5.12 60\r\n5.14 61\r\n";
    const struct {
        const char *file;
        QByteArray text;
        QString reason;
    } cases[] = {
        {"no lastscan", "#COLUMN= 2\r\n" + described + "#EOH=\r\n" + lines, "has no #LASTSCAN"},
        {"no column", described + "#LASTSCAN= 2\r\n#EOH=\r\n" + lines, "has no #COLUMN"},
        {"column 2^31", "#COLUMN= 2147483648\r\n" + described + "#LASTSCAN= 2\r\n#EOH=\r\n" + lines,
         "has no usable #COLUMN"},
        {"length and depth only",
         "#COLUMN= 2\r\n#COLUMNINFO= 1, m, length, 1\r\n#COLUMNINFO= 2, m, depth, 11\r\n"
         "#LASTSCAN= 2\r\n#EOH=\r\n" +
             lines,
         "has no column of a quantity the program reads"},
        {"every value void",
         "#COLUMN= 2\r\n" + described + "#COLUMNVOID= 2, -9999\r\n#LASTSCAN= 2\r\n#EOH=\r\n" +
             "5.12 -9999\r\n5.14 -9999\r\n",
         "holds nothing but void values"},
        {"no line readable", "#COLUMN= 2\r\n" + described + "#LASTSCAN= 2\r\n#EOH=\r\nab cd\r\nef\r\n",
         "has no data line that could be read"},
    };
    // Reads the sounding and records its signal count, kinds, interval and length once. Every
    // refused paste is checked against this original state, not against what the previous case
    // left.
    TGefImport reader(WriteFile(dir, "S01.GEF", kSounding), &sounding);
    ASSERT_TRUE(reader.my_GEF_import());
    sounding.PenetrationLength = 5.1;
    const std::size_t signalsBefore = sounding.SignalList.size();
    const TSignalSet kinds = sounding.IdentSet;
    const double interval = sounding.DepthInterval_cm;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        TGefImport paste(QString(), &sounding);
        EXPECT_FALSE(
            paste.my_GEF_ImportExtended(WriteFile(dir, QString::fromLatin1(c.file) + ".gef", c.text)));
        // For the column count of 2147483648 the keyword is present, yet the reason given is that
        // no usable #COLUMN exists.
        EXPECT_EQ(paste.RefusalReason(), c.reason);
        EXPECT_EQ(sounding.SignalList.size(), signalsBefore);
        EXPECT_EQ(sounding.IdentSet, kinds);
        // An exact comparison: a refused paste must leave the interval exactly as it was.
        EXPECT_EQ(sounding.DepthInterval_cm, interval);
        EXPECT_EQ(sounding.PenetrationLength, 5.1);
    }
}

// The inclination columns become i_x and i_y, with no resultant i_res made from them, and qt hydr
// becomes Qt_Hydr. The length column adds no signal, so there are three signals in all.
TEST_F(GefDissipationTest, PasteTakesTheInclinationsAsTheyAre)
{
    TGefImport paste(QString(), &sounding);
    ASSERT_TRUE(paste.my_GEF_ImportExtended(WriteFile(
        dir, "incl.gef",
        "#COLUMN= 4\r\n#COLUMNINFO= 1, m, length, 1\r\n#COLUMNINFO= 2, deg, ix, 9\r\n"
        "#COLUMNINFO= 3, deg, iy, 10\r\n#COLUMNINFO= 4, kN, qt hydr, 136\r\n#LASTSCAN= 2\r\n#EOH=\r\n"
        "1.00 3 4 7\r\n1.02 3 4 7\r\n")));
    ASSERT_EQ(sounding.SignalList.size(), 3u);
    EXPECT_EQ(sounding.SignalList[0]->SignalIdent, i_x);
    EXPECT_EQ(sounding.SignalList[1]->SignalIdent, i_y);
    EXPECT_EQ(sounding.SignalList[2]->SignalIdent, Qt_Hydr);
    EXPECT_EQ(sounding.getSignal(i_res), nullptr);
}

} // namespace
