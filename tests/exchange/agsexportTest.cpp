// The AGS 3 file of small soundings, compared whole, and the columns the channels give.
#include "exchange/agsexport.h"

#include "ExportTestSounding.h"
#include "platform/TextFile.h"
#include "support/ScriptedMainWindow.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

using enum TSignalIdent;
using export_test::AddSignal;
using export_test::FileBytes;
using Kind = TScriptedMainWindow::MessageKind;

// The fields of an AGS line read back as a reader would: quoted fields, "" a quote.
QStringList ReadFields(const QString &line)
{
    QStringList fields;
    qsizetype i = 0;
    while (i < line.size()) {
        EXPECT_EQ(line[i], QLatin1Char('"')) << line.toStdString();
        QString field;
        for (++i; i < line.size(); ++i) {
            if (line[i] == QLatin1Char('"')) {
                if (i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
                    field += QLatin1Char('"');
                    ++i;
                    continue;
                }
                break;
            }
            field += line[i];
        }
        fields << field;
        i += 1; // closing quote
        if (i < line.size()) {
            EXPECT_EQ(line[i], QLatin1Char(',')) << line.toStdString();
            ++i;
        }
    }
    return fields;
}

class AgsExportTest : public ::testing::Test
{
  protected:
    // The example sounding with one sample of qc, fs, u2 and the inclination.
    void MakeExample()
    {
        export_test::SetExampleHeader(sounding);
        sounding.GroundLevel = 1.25;
        sounding.PenetrationLength = 20.5;
        sounding.Remark = QStringLiteral("R1");
        sounding.Remark2 = QStringLiteral("R2");
        sounding.XYIDSystem = QStringLiteral("RD");
        sounding.XID_EW = 155000.25;
        sounding.YID_NS = 463000.5;
        sounding.Operator = QStringLiteral("Op");
        sounding.Waterlevel = -1.5;
        AddSignal(sounding, qc, {0.02}, {1.5});
        AddSignal(sounding, fs, {0.02}, {0.0071});
        AddSignal(sounding, u2, {0.02}, {0.05});
        AddSignal(sounding, i_res, {0.02}, {0.3});
    }
    QStringList Lines() const { return TAGSExport::Lines(sounding); }

    TScriptedMainWindow state;
    TCpt sounding;
    QTemporaryDir dir;
};

TEST_F(AgsExportTest, FileWhole)
{
    MakeExample();
    const QString path = dir.filePath(QStringLiteral("S12.AGS"));
    ASSERT_TRUE(TAGSExport().Export(path, sounding));
    EXPECT_EQ(
        FileBytes(path),
        QByteArray("\"**PROJ\"\r\n"
                   "\"*PROJ_ID\",\"*PROJ_NAME\",\"*PROJ_LOC\",\"*PROJ_CLNT\",\"*PROJ_DATE\",\"*PROJ_AGS\"\r\n"
                   "\"J1\",\"J1\",\"Delft\",\"Acme\",\"12-03-2021\",\"3\"\r\n"
                   "\"**HOLE\"\r\n"
                   "\"*HOLE_ID\",\"*HOLE_GL\",\"*HOLE_FDEP\",\"*HOLE_REM\",\"*HOLE_LETT\",\"*HOLE_LOCX\","
                   "\"*HOLE_LOCY\",\"*HOLE_CREW\"\r\n"
                   "\"S12\",\"1.25\",\"20.5\",\"R1 R2\",\"RD\",\"155000.25\",\"463000.5\",\"Op\"\r\n"
                   "\"**STCN\"\r\n"
                   "\"*HOLE_ID\",\"*STCN_DPTH\",\"*STCN_REF\",\"*STCN_RES\",\"*STCN_FRES\",\"*STCN_PWP1\","
                   "\"*STCN_SLP1\"\r\n"
                   "\"S12\",\"0.02\",\"C7\",\"1.5\",\"7.1\",\"50\",\"0.3\"\r\n"
                   "\"**WSTK\"\r\n"
                   "\"*HOLE_ID\",\"*WSTK_DEP\"\r\n"
                   "\"S12\",\"1.5\"\r\n"));
    EXPECT_TRUE(state.messages().empty());
}

TEST_F(AgsExportTest, ColumnsFromTheChannelsPresent)
{
    struct Case {
        const char *name;
        std::vector<TSignalIdent> kinds;
        const char *heading;
        const char *row;
    };
    // Each channel's sample value is its ordinal, so the row shows which one was taken.
    const Case cases[] = {
        {"qc and fs",
         {qc, fs},
         R"("*HOLE_ID","*STCN_DPTH","*STCN_REF","*STCN_RES","*STCN_FRES")",
         R"("S","1","C","2","6000")"},
        {"x and y inclinations",
         {qc, i_res, i_x, i_y},
         R"("*HOLE_ID","*STCN_DPTH","*STCN_REF","*STCN_RES","*STCN_SLP1","*STCN_SLP2")",
         R"("S","1","C","2","17","18")"},
        {"pore pressures u1 and u2: one column from u1",
         {qc, u1, u2},
         R"("*HOLE_ID","*STCN_DPTH","*STCN_REF","*STCN_RES","*STCN_PWP1")",
         R"("S","1","C","2","9000")"},
        {"u3 alone",
         {qc, u3},
         R"("*HOLE_ID","*STCN_DPTH","*STCN_REF","*STCN_RES","*STCN_PWP1")",
         R"("S","1","C","2","11000")"},
    };
    for (const Case &c : cases) {
        TCpt cpt;
        cpt.SoundingNr = QStringLiteral("S");
        cpt.ConeNumber = QStringLiteral("C");
        for (TSignalIdent kind : c.kinds)
            AddSignal(cpt, kind, {1.0}, {double(Ord(kind))});
        const QStringList lines = TAGSExport::Lines(cpt);
        ASSERT_EQ(lines.size(), 12) << c.name;
        EXPECT_EQ(lines[7], QLatin1String(c.heading)) << c.name;
        EXPECT_EQ(lines[8], QLatin1String(c.row)) << c.name;
    }
}

TEST_F(AgsExportTest, EveryRowHasTheHeadingsColumnsWithSeveralPorePressures)
{
    MakeExample();
    AddSignal(sounding, u1, {0.02}, {0.04});
    const QStringList lines = Lines();
    EXPECT_EQ(ReadFields(lines[7]).size(), 7);
    // One pore-pressure field, from the first of u1, u2, u3 present.
    EXPECT_EQ(ReadFields(lines[8]), QStringList({"S12", "0.02", "C7", "1.5", "7.1", "40", "0.3"}));
}

TEST_F(AgsExportTest, ShortChannels)
{
    // fs ends early: its field reads 0. u2 ends early: the row ends before it.
    export_test::SetExampleHeader(sounding);
    AddSignal(sounding, qc, {0, 0.02, 0.04}, {1, 2, 3});
    AddSignal(sounding, fs, {0}, {0.01});
    AddSignal(sounding, u2, {0, 0.02}, {0.1, 0.2});
    AddSignal(sounding, i_res, {0, 0.02, 0.04}, {1, 1, 1});
    const QStringList lines = Lines();
    ASSERT_EQ(lines.size(), 14);
    EXPECT_EQ(lines[8], QStringLiteral(R"("S12","0","C7","1","10","100","1")"));
    EXPECT_EQ(lines[9], QStringLiteral(R"("S12","0.02","C7","2","0","200","1")"));
    EXPECT_EQ(lines[10], QStringLiteral(R"("S12","0.04","C7","3","0")"));
}

TEST_F(AgsExportTest, QuoteInsideAValueIsDoubled)
{
    MakeExample();
    sounding.Remark = QStringLiteral("12\" pipe");
    sounding.Operator = QStringLiteral("\"Op\"");
    const QStringList lines = Lines();
    EXPECT_EQ(lines[5],
              QStringLiteral(R"("S12","1.25","20.5","12"" pipe R2","RD","155000.25","463000.5","""Op""")"));
    const QStringList fields = ReadFields(lines[5]);
    ASSERT_EQ(fields.size(), 8);
    EXPECT_EQ(fields[3], QStringLiteral("12\" pipe R2"));
    EXPECT_EQ(fields[7], QStringLiteral("\"Op\""));
}

TEST_F(AgsExportTest, EmptyRemarksGiveOneBlank)
{
    MakeExample();
    sounding.Remark.clear();
    sounding.Remark2.clear();
    EXPECT_EQ(ReadFields(Lines()[5])[3], QStringLiteral(" "));
}

TEST_F(AgsExportTest, WaterStrikeIsADepthBelowGround)
{
    struct Case {
        double level;
        const char *depth;
    };
    for (const Case &c : {Case{-1.5, "1.5"}, Case{0.0, "0"}, Case{-0.0, "0"}, Case{0.25, "-0.25"}}) {
        sounding.Waterlevel = c.level;
        EXPECT_EQ(Lines().last(), QStringLiteral("\"\",\"%1\"").arg(QLatin1String(c.depth))) << c.level;
    }
}

TEST_F(AgsExportTest, WithoutQcGroupsAndHeadingsOnly)
{
    export_test::SetExampleHeader(sounding);
    AddSignal(sounding, fs, {0, 0.02}, {0.01, 0.02});
    const QStringList lines = Lines();
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[7], QStringLiteral(R"("*HOLE_ID","*STCN_DPTH","*STCN_REF","*STCN_FRES")"));
    EXPECT_EQ(lines[8], QStringLiteral(R"("**WSTK")"));
}

TEST_F(AgsExportTest, TargetThatCannotBeWritten)
{
    MakeExample();
    const QString blocker = dir.filePath(QStringLiteral("plain-file"));
    ASSERT_TRUE(textfile::writeText(blocker, QStringLiteral("x")));
    EXPECT_FALSE(TAGSExport().Export(blocker + QStringLiteral("/S12.AGS"), sounding));
    const auto errors = state.texts(Kind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("S12.AGS")));
}

} // namespace
