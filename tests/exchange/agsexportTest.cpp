// The AGS 3 file of small soundings, read back group by group by a reader that follows
// the AGS 3.1 rules (tests/exchange/AgsReader.h), the columns the channels give, and
// that reader on an AGS file of another maker.
#include "exchange/agsexport.h"

#include "AgsReader.h"
#include "ExportTestSounding.h"
#include "platform/TextFile.h"
#include "support/Samples.h"
#include "support/ScriptedMainWindow.h"

#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace
{

using enum TSignalIdent;
using export_test::AddSignal;
using export_test::FileBytes;
using Kind = TScriptedMainWindow::MessageKind;
using ags_reader::TAgsFile;
using ags_reader::TAgsGroup;

// Each test gets a fresh fixture: the sounding it fills, a scripted main window whose messages
// several tests check stay empty, and a temporary directory that holds every file ReadBack writes.
class AgsExportTest : public ::testing::Test
{
  protected:
    // The example sounding with one sample of qc, fs, u2 and the inclination.
    void MakeExample()
    {
        // The header fills what the lines below leave unset; the expected PROJ values, HOLE_ID S12
        // and STCN_REF C7 in ReadBackGroupByGroup come from it.
        export_test::SetExampleHeader(sounding);
        sounding.GroundLevel = 1.25;
        sounding.PenetrationLength = 20.5;
        sounding.Remark = QStringLiteral("R1");
        sounding.Remark2 = QStringLiteral("R2");
        sounding.XYIDSystem = QStringLiteral("RD");
        sounding.XID_EW = 155000.25;
        sounding.YID_NS = 463000.5;
        sounding.Operator = QStringLiteral("Op");
        // A level of -1.5 is written as the water strike depth 1.5 in WSTK, as
        // WaterStrikeIsADepthBelowGround checks case by case.
        sounding.Waterlevel = -1.5;
        // One sample each at length 0.02. The STCN row shows qc 1.5 as 1.5 MN/m2, but fs 0.0071 as
        // 7.1 and u2 0.05 as 50 kN/m2, a factor of 1000, while the inclination 0.3 stays 0.3 deg.
        AddSignal(sounding, qc, {0.02}, {1.5});
        AddSignal(sounding, fs, {0.02}, {0.0071});
        AddSignal(sounding, u2, {0.02}, {0.05});
        AddSignal(sounding, i_res, {0.02}, {0.3});
    }
    // The exported lines without a file, for checks on the raw text before any reading.
    QStringList Lines() const { return TAGSExport::Lines(sounding); }
    // The file written and read back; a broken rule fails the test.
    TAgsFile ReadBack() { return ReadBack(sounding); }
    // Every call writes the same S12.AGS, so a later call replaces the file of an earlier one. The
    // checks use EXPECT, not ASSERT, so a failed export or a reader problem is reported and the
    // test still gets what was read. The problems are joined one per line into the failure
    // message.
    TAgsFile ReadBack(const TCpt &cpt)
    {
        const QString path = dir.filePath(QStringLiteral("S12.AGS"));
        EXPECT_TRUE(TAGSExport().Export(path, cpt));
        TAgsFile file = ags_reader::ReadFile(path);
        EXPECT_TRUE(file.Problems.isEmpty()) << file.Problems.join(QLatin1Char('\n')).toStdString();
        return file;
    }

    TScriptedMainWindow state;
    TCpt sounding;
    QTemporaryDir dir;
};

TEST_F(AgsExportTest, ReadBackGroupByGroup)
{
    MakeExample();
    const TAgsFile file = ReadBack();
    // ASSERT stops the test before the loop indexes four groups when fewer came back.
    ASSERT_EQ(file.Groups.size(), 4);
    struct Group {
        const char *name;
        QStringList headings;
        QStringList units;
        QList<QStringList> rows;
    };
    // In each group the units line starts with <UNITS> under the first heading and holds one unit
    // per heading. HOLE_REM joins Remark and Remark2 with one space, and STCN_REF is the cone
    // number.
    const Group expected[] = {
        {"PROJ",
         {"PROJ_ID", "PROJ_NAME", "PROJ_LOC", "PROJ_CLNT", "PROJ_DATE", "PROJ_AGS"},
         {"<UNITS>", "", "", "", "dd/mm/yyyy", ""},
         {{"J1", "J1", "Delft", "Acme", "12/03/2021", "3"}}},
        {"HOLE",
         {"HOLE_ID", "HOLE_GL", "HOLE_FDEP", "HOLE_REM", "HOLE_LETT", "HOLE_LOCX", "HOLE_LOCY", "HOLE_CREW"},
         {"<UNITS>", "m", "m", "", "", "m", "m", ""},
         {{"S12", "1.25", "20.5", "R1 R2", "RD", "155000.25", "463000.5", "Op"}}},
        {"STCN",
         {"HOLE_ID", "STCN_DPTH", "STCN_REF", "STCN_RES", "STCN_FRES", "STCN_PWP1", "STCN_SLP1"},
         {"<UNITS>", "m", "", "MN/m2", "kN/m2", "kN/m2", "deg"},
         {{"S12", "0.02", "C7", "1.5", "7.1", "50", "0.3"}}},
        {"WSTK", {"HOLE_ID", "WSTK_DEP"}, {"<UNITS>", "m"}, {{"S12", "1.5"}}},
    };
    // Groups are compared in file order, so a group written in another position fails here.
    for (int g = 0; g < 4; ++g) {
        const TAgsGroup &group = file.Groups[g];
        EXPECT_EQ(group.Name, QLatin1String(expected[g].name));
        EXPECT_EQ(group.Headings, expected[g].headings) << expected[g].name;
        EXPECT_EQ(group.Units, expected[g].units) << expected[g].name;
        EXPECT_EQ(group.Rows, expected[g].rows) << expected[g].name;
    }
    // Each group, the last one too, ends in a blank line; lines end in CR LF.
    const QByteArray bytes = FileBytes(dir.filePath(QStringLiteral("S12.AGS")));
    // Four groups give four CR LF pairs, each followed directly by another CR LF: one blank line
    // after each group.
    EXPECT_EQ(bytes.count("\r\n\r\n"), 4);
    // The file ends in the WSTK data row and the blank line after it, with nothing further.
    EXPECT_TRUE(bytes.endsWith("\"S12\",\"1.5\"\r\n\r\n"));
    // Every LF has a CR before it, so no line ends in a bare LF.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    EXPECT_TRUE(state.messages().empty());
}

// Tests the reader, not the exporter: if the reader accepted this layout, the empty-Problems check
// in ReadBack would prove nothing about blank lines and units lines.
TEST_F(AgsExportTest, TheReaderRefusesGroupsThatRunTogether)
{
    // The layout without blank lines and units lines: an AGS 3.1 reader takes the
    // second group line for a data line of the first group.
    const TAgsFile file = ags_reader::Read("\"**PROJ\"\r\n\"*PROJ_ID\",\"*PROJ_AGS\"\r\n\"J1\",\"3\"\r\n"
                                           "\"**HOLE\"\r\n\"*HOLE_ID\"\r\n\"S1\"\r\n");
    // The reader reports the run-together layout and keeps only PROJ, taking the HOLE lines as
    // PROJ data.
    EXPECT_FALSE(file.Problems.isEmpty());
    EXPECT_EQ(file.Groups.size(), 1);
}

TEST_F(AgsExportTest, TheReaderReadsAnotherMakersFile)
{
    // Skipped when the sample files are not available.
    SKIP_WITHOUT_SAMPLES();
    const TAgsFile file = ags_reader::ReadFile(samples::qpath("AGS3.ags"));
    // A file this exporter did not write must also read without problems.
    EXPECT_TRUE(file.Problems.isEmpty()) << file.Problems.join(QLatin1Char('\n')).toStdString();
    const TAgsGroup *project = file.Group(QStringLiteral("PROJ"));
    ASSERT_TRUE(project);
    EXPECT_EQ(project->Headings.size(), 14);
    // Units are indexed in line with the headings, so the eighth column carries the date format.
    EXPECT_EQ(project->Units.value(7), QStringLiteral("dd/mm/yyyy"));
    ASSERT_EQ(project->Rows.size(), 1);
    EXPECT_EQ(project->Field(0, QStringLiteral("PROJ_DATE")), QStringLiteral("10/04/2015"));
    EXPECT_EQ(project->Field(0, QStringLiteral("PROJ_AGS")), QStringLiteral("3.1"));
    // The question-mark heading is looked up with the mark as part of its name.
    EXPECT_EQ(project->Field(0, QStringLiteral("?PROJ_PROD")), QStringLiteral("Atkins"));
}

TEST_F(AgsExportTest, ColumnsFromTheChannelsPresent)
{
    struct Case {
        const char *name;
        std::vector<TSignalIdent> kinds;
        QStringList headings;
        QStringList row;
    };
    // Each channel's sample value is its ordinal, so the row shows which one was taken.
    const QStringList keys{"HOLE_ID", "STCN_DPTH", "STCN_REF", "STCN_RES"};
    // Each value equals its ordinal, so the scaling shows in the row. qc's 2 stays 2 MN/m2, and
    // fs's 6 becomes 6000. u1's 9 and u3's 11 become 9000 and 11000 kN/m2, while i_x 17 and i_y 18
    // stay as they are. With i_x and i_y present, SLP1 and SLP2 hold them and i_res appears
    // nowhere. Every case has qc, so STCN_RES is in every heading list.
    const Case cases[] = {
        {"qc and fs", {qc, fs}, keys + QStringList{"STCN_FRES"}, {"S", "1", "C", "2", "6000"}},
        {"x and y inclinations",
         {qc, i_res, i_x, i_y},
         keys + QStringList{"STCN_SLP1", "STCN_SLP2"},
         {"S", "1", "C", "2", "17", "18"}},
        {"pore pressures u1 and u2: one column from u1",
         {qc, u1, u2},
         keys + QStringList{"STCN_PWP1"},
         {"S", "1", "C", "2", "9000"}},
        {"u3 alone", {qc, u3}, keys + QStringList{"STCN_PWP1"}, {"S", "1", "C", "2", "11000"}},
    };
    // Each case starts from a new sounding with only its number S and cone C set, so HOLE_ID is S
    // and STCN_REF is C. The single sample at length 1.0 gives STCN_DPTH 1.
    for (const Case &c : cases) {
        TCpt cpt;
        cpt.SoundingNr = QStringLiteral("S");
        cpt.ConeNumber = QStringLiteral("C");
        for (TSignalIdent kind : c.kinds)
            AddSignal(cpt, kind, {1.0}, {double(Ord(kind))});
        // ReadBack overwrites S12.AGS on every pass.
        const TAgsFile file = ReadBack(cpt);
        const TAgsGroup *stcn = file.Group(QStringLiteral("STCN"));
        ASSERT_TRUE(stcn) << c.name;
        EXPECT_EQ(stcn->Headings, c.headings) << c.name;
        ASSERT_EQ(stcn->Rows.size(), 1) << c.name;
        EXPECT_EQ(stcn->Rows[0], c.row) << c.name;
    }
}

TEST_F(AgsExportTest, EveryRowHasTheHeadingsColumnsWithSeveralPorePressures)
{
    MakeExample();
    // u1 0.04 joins the example's u2 0.05. The single pore-pressure field becomes 40, from u1, and
    // the row keeps one field per heading.
    AddSignal(sounding, u1, {0.02}, {0.04});
    const TAgsFile file = ReadBack();
    const TAgsGroup *stcn = file.Group(QStringLiteral("STCN"));
    ASSERT_TRUE(stcn);
    // One pore-pressure field, from the first of u1, u2, u3 present.
    EXPECT_EQ(stcn->Rows, (QList<QStringList>{{"S12", "0.02", "C7", "1.5", "7.1", "40", "0.3"}}));
}

TEST_F(AgsExportTest, ChannelsWithoutASampleAtALengthLeaveTheirFieldEmpty)
{
    // fs ends after the first length, u2 after the second; the inclination starts at
    // the second and has a length that qc lacks.
    export_test::SetExampleHeader(sounding);
    AddSignal(sounding, qc, {0, 0.02, 0.04}, {1, 2, 3});
    AddSignal(sounding, fs, {0}, {0.01});
    AddSignal(sounding, u2, {0, 0.02}, {0.1, 0.2});
    AddSignal(sounding, i_res, {0.02, 0.03, 0.04}, {1, 1.5, 2});
    const TAgsFile file = ReadBack();
    const TAgsGroup *stcn = file.Group(QStringLiteral("STCN"));
    ASSERT_TRUE(stcn);
    // There is one row per length found in any channel, in ascending order. 0.03 comes only from
    // the inclination, so qc is empty there too. fs 0.01 shows as 10, and u2 0.1 and 0.2 as 100
    // and 200.
    EXPECT_EQ(stcn->Rows, (QList<QStringList>{{"S12", "0", "C7", "1", "10", "100", ""},
                                              {"S12", "0.02", "C7", "2", "", "200", "1"},
                                              {"S12", "0.03", "C7", "", "", "", "1.5"},
                                              {"S12", "0.04", "C7", "3", "", "", "2"}}));
}

TEST_F(AgsExportTest, QuoteInsideAValueIsDoubled)
{
    MakeExample();
    sounding.Remark = QStringLiteral("12\" pipe");
    sounding.Operator = QStringLiteral("\"Op\"");
    // Each quote inside a value is written twice. The remark 12" pipe becomes 12"" pipe, and the
    // operator "Op" becomes """Op""": the field's own quote followed by the doubled one.
    EXPECT_TRUE(Lines().contains(
        QStringLiteral(R"("S12","1.25","20.5","12"" pipe R2","RD","155000.25","463000.5","""Op""")")));
    // Reading back undoes the doubling.
    const TAgsFile file = ReadBack();
    const TAgsGroup *hole = file.Group(QStringLiteral("HOLE"));
    ASSERT_TRUE(hole);
    EXPECT_EQ(hole->Field(0, QStringLiteral("HOLE_REM")), QStringLiteral("12\" pipe R2"));
    EXPECT_EQ(hole->Field(0, QStringLiteral("HOLE_CREW")), QStringLiteral("\"Op\""));
}

TEST_F(AgsExportTest, ALongRemarkGoesOnInContinuationLines)
{
    MakeExample();
    // 351 characters with a quote after the first 150, longer than the 240 a line may hold.
    sounding.Remark = QString(150, QLatin1Char('a')) + QStringLiteral("\"") + QString(200, QLatin1Char('b'));
    sounding.Remark2 = QStringLiteral("end");
    const QStringList lines = Lines();
    // Every line, continuation lines included, holds at most 240 characters.
    for (const QString &line : lines)
        EXPECT_LE(line.size(), 240) << line.toStdString();
    // The overflow goes on in lines that start with the <CONT> field.
    EXPECT_TRUE(std::any_of(lines.cbegin(), lines.cend(), [](const QString &line) {
        return line.startsWith(QStringLiteral("\"<CONT>\""));
    }));
    const TAgsFile file = ReadBack();
    const TAgsGroup *hole = file.Group(QStringLiteral("HOLE"));
    ASSERT_TRUE(hole);
    // Continuation lines add to the one HOLE row instead of making rows of their own. The whole
    // remark comes back with its quote undoubled, joined with Remark2.
    ASSERT_EQ(hole->Rows.size(), 1);
    EXPECT_EQ(hole->Field(0, QStringLiteral("HOLE_REM")), sounding.Remark + QStringLiteral(" end"));
    // The field after the split remark is still in its own column.
    EXPECT_EQ(hole->Field(0, QStringLiteral("HOLE_CREW")), QStringLiteral("Op"));
}

TEST_F(AgsExportTest, EmptyRemarksGiveOneBlank)
{
    MakeExample();
    sounding.Remark.clear();
    sounding.Remark2.clear();
    // Two empty remarks still get the separating space, so HOLE_REM is one blank rather than
    // empty.
    EXPECT_EQ(ReadBack().Group(QStringLiteral("HOLE"))->Field(0, QStringLiteral("HOLE_REM")),
              QStringLiteral(" "));
}

TEST_F(AgsExportTest, WaterStrikeIsADepthBelowGround)
{
    struct Case {
        double level;
        const char *depth;
    };
    // A sounding without a sample is not written at all.
    AddSignal(sounding, qc, {0.02}, {1.5});
    // The depth is the level negated: -1.5 gives 1.5, and 0.25 above ground gives -0.25. Both
    // zeros, the negative one too, give "0" rather than "-0".
    for (const Case &c : {Case{-1.5, "1.5"}, Case{0.0, "0"}, Case{-0.0, "0"}, Case{0.25, "-0.25"}}) {
        sounding.Waterlevel = c.level;
        // Each pass reuses the fixture's sounding and rewrites S12.AGS.
        EXPECT_EQ(ReadBack().Group(QStringLiteral("WSTK"))->Field(0, QStringLiteral("WSTK_DEP")),
                  QLatin1String(c.depth))
            << c.level;
    }
}

TEST_F(AgsExportTest, WithoutQcGroupsAndHeadingsOnly)
{
    export_test::SetExampleHeader(sounding);
    AddSignal(sounding, fs, {0, 0.02}, {0.01, 0.02});
    const TAgsFile file = ReadBack();
    // Without qc the file still has all four groups.
    ASSERT_EQ(file.Groups.size(), 4);
    const TAgsGroup *stcn = file.Group(QStringLiteral("STCN"));
    ASSERT_TRUE(stcn);
    // The STCN headings follow the channels present, here fs alone, so STCN_RES is absent.
    EXPECT_EQ(stcn->Headings, (QStringList{"HOLE_ID", "STCN_DPTH", "STCN_REF", "STCN_FRES"}));
    // No rows are written, although fs has two samples.
    EXPECT_TRUE(stcn->Rows.isEmpty());
}

TEST_F(AgsExportTest, TargetThatCannotBeWritten)
{
    MakeExample();
    // A plain file stands where the export expects a directory, so the target path below it cannot
    // be created.
    const QString blocker = dir.filePath(QStringLiteral("plain-file"));
    ASSERT_TRUE(textfile::writeText(blocker, QStringLiteral("x")));
    const exportfiles::TWriteResult result =
        TAGSExport().Export(blocker + QStringLiteral("/S12.AGS"), sounding);
    // The failure comes back in the result, with a message naming the file, and no message goes to
    // the main window.
    EXPECT_EQ(result.Kind, exportfiles::TWriteResult::Failed);
    EXPECT_TRUE(result.Message.contains(QStringLiteral("S12.AGS")));
    EXPECT_TRUE(state.messages().empty());
}

} // namespace
