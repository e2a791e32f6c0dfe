/*
 * Tests the reader that turns a dissipation file into a TDissipation of a TCpt and loads the zero
 * file its first line names. Each case builds a fresh TCpt and test through the fixture's Read,
 * over either the shipped fixture file or lines written into a temporary folder beside copies of
 * the S1 zero files. The checks cover the parsed samples, depth and test number, the sounding
 * loaded with its calibration, and the failures. CheckIf_is_D_file, which decides from the first
 * line whether a file is a dissipation file, is tested separately.
 */
#include "ZeroOneTestFiles.h"

#include "gefio/DispImport.h"
#include "model/MySysUtils.h"
#include "model/dissipation.h"
#include "model/sounding.h"
#include "support/ScriptedMainWindow.h"

#include <gtest/gtest.h>

using namespace zeroone;

namespace
{

// Holds a scripted main window for the whole test and a temporary folder that the dissipation
// files and copied zero files share.
class DispImportTest : public ::testing::Test
{
  protected:
    // Reads the dissipation file into a new test of `cpt`.
    bool Read(const QString &file, TCpt &cpt, std::unique_ptr<TDissipation> &test)
    {
        // The test is replaced on each call and is given the sounding at construction, so a case
        // can read twice into one TCpt with two separate tests.
        test = std::make_unique<TDissipation>(&cpt);
        TDispImport reader(file, &cpt, test.get());
        return reader.import();
    }

    // Pulls one member of every sample through a member pointer, so a whole column is compared in
    // one EXPECT_EQ.
    static std::vector<double> Column(const TDissipation &test, double TDispValue::*field)
    {
        std::vector<double> values;
        for (const TDispValue &value : test.ValueList)
            values.push_back(value.*field);
        return values;
    }

    // The fixture sounding with a dissipation file of these lines.
    QString WithDissipation(const QStringList &lines, const QString &name = "S1.D01")
    {
        // Copies the two zero files only once, so a case that writes several dissipation files
        // reuses the same sounding files.
        for (const char *name : {"S1.012", "S1.112"})
            if (!QFile::exists(Files.Path(name)))
                Files.CopyFixture(name);
        return Files.Write(name, lines);
    }

    TScriptedMainWindow Window;
    Folder Files;
};

// With the fixture calibration each count becomes a quarter unit: 400, 380 and 350 give 100, 95
// and 87.5.
const QStringList FixtureLines = {"Project filename = C:\\old\\S1.012", "Depth: 5.0", "0|400|", "10|380|",
                                  "20|350|"};

} // namespace

TEST_F(DispImportTest, AFileOpenedAloneReadsItsSoundingFromItsOwnFolder)
{
    TCpt cpt;
    std::unique_ptr<TDissipation> test;
    const QString file = FixtureDir() + "/S1.D01";
    ASSERT_TRUE(Read(file, cpt, test));

    EXPECT_EQ(cpt.OneFileName(), FixtureDir() + "/S1.012");
    EXPECT_EQ(cpt.ClientName, "Acme");
    ASSERT_NE(cpt.getSignal(TSignalIdent::qc), nullptr);
    EXPECT_EQ(cpt.getSignal(TSignalIdent::qc)->ValueList.size(), 3u);
    // The sounding is computed: 100 counts × 2.5 / 1000 per MPa.
    EXPECT_NE(double(cpt.getSignal(TSignalIdent::qc)->ValueList[0].Value), 0);

    EXPECT_EQ(test->DFileName, file);
    EXPECT_EQ(test->Depth, 5.0);
    EXPECT_EQ(test->TestNumber, "01");
    EXPECT_EQ(Column(*test, &TDispValue::Time), (std::vector<double>{0, 10, 20}));
    EXPECT_EQ(Column(*test, &TDispValue::Value), (std::vector<double>{100, 95, 87.5}));
    EXPECT_EQ(test->UMax, 100);
    EXPECT_EQ(test->UMin, 87.5);
}

TEST_F(DispImportTest, EmptyLinesAreNoSamples)
{
    TCpt cpt;
    std::unique_ptr<TDissipation> test;
    QStringList lines = FixtureLines;
    // A blank line between samples and two blank lines at the end must add no zero samples.
    lines.insert(3, "");
    lines << ""
          << "";
    ASSERT_TRUE(Read(WithDissipation(lines), cpt, test));
    EXPECT_EQ(Column(*test, &TDispValue::Value), (std::vector<double>{100, 95, 87.5}));
}

TEST_F(DispImportTest, DataLines)
{
    struct Case {
        const char *line;
        bool ok;
        double time, u;
    };
    // The first field is the time and must parse, so an empty or non-numeric time makes the read
    // fail. A count that does not parse gives 0. The third field and the trailing bar are
    // optional, and 400.5 counts gives 100.125.
    const Case cases[] = {
        {"120|400|17|", true, 120, 100},
        {"120|400", true, 120, 100},
        {"120|x|", true, 120, 0},
        {"120|400.5|", true, 120, 100.125},
        {"x|400|", false, 0, 0},
        {"|400|", false, 0, 0},
        {"120", false, 0, 0},
        {" ", false, 0, 0},
    };
    for (const Case &c : cases) {
        TCpt cpt;
        std::unique_ptr<TDissipation> test;
        const bool ok = Read(WithDissipation({FixtureLines[0], FixtureLines[1], c.line}), cpt, test);
        EXPECT_EQ(ok, c.ok) << "\"" << c.line << "\"";
        // Values are checked only when the read succeeded as expected, so a failed read never
        // indexes an empty list.
        if (ok && c.ok) {
            ASSERT_EQ(test->ValueList.size(), 1u) << c.line;
            EXPECT_EQ(double(test->ValueList[0].Time), c.time) << c.line;
            EXPECT_EQ(double(test->ValueList[0].Value), c.u) << c.line;
        }
    }
}

TEST_F(DispImportTest, AFileWithoutSamplesIsNoTest)
{
    // Only a label line and a depth line, with or without trailing blanks, leave no samples, and
    // the read reports false.
    for (const QStringList &lines : {QStringList{FixtureLines[0], FixtureLines[1]},
                                     QStringList{FixtureLines[0], FixtureLines[1], "", ""}}) {
        TCpt cpt;
        std::unique_ptr<TDissipation> test;
        EXPECT_FALSE(Read(WithDissipation(lines), cpt, test)) << lines.size();
    }
}

TEST_F(DispImportTest, FirstLineLabels)
{
    // The label is matched in any case here, and the path it names is ignored. The zero file is
    // always looked for beside the dissipation file.
    const char *firstLines[] = {"Cpt : S1.012", "cpt : S1.012", "CPT : /elsewhere/S1.012",
                                "Project filename = S1.012", "Project filename = ..\\up\\S1.012"};
    for (const char *first : firstLines) {
        TCpt cpt;
        std::unique_ptr<TDissipation> test;
        EXPECT_TRUE(Read(WithDissipation({first, "Depth: 2", "5|100|"}), cpt, test)) << first;
        EXPECT_EQ(cpt.OneFileName(), Files.Path("S1.012")) << first;
        EXPECT_EQ(cpt.ClientName, "Acme") << first;
    }
}

TEST_F(DispImportTest, ASoundingAlreadyReadIsNotReadAgain)
{
    const QString file = WithDissipation(FixtureLines);
    TCpt cpt;
    std::unique_ptr<TDissipation> first;
    ASSERT_TRUE(Read(file, cpt, first));
    const std::size_t samples = cpt.getSignal(TSignalIdent::qc)->ValueList.size();

    // The counts are scaled with the calibration the sounding has now.
    cpt.ConeInformation->Channel3Cal().SingleCalValue = 5;
    std::unique_ptr<TDissipation> second;
    ASSERT_TRUE(Read(file, cpt, second));
    EXPECT_EQ(cpt.getSignal(TSignalIdent::qc)->ValueList.size(), samples);
    EXPECT_EQ(Column(*second, &TDispValue::Value), (std::vector<double>{200, 190, 175}));
}

TEST_F(DispImportTest, DepthAndTestNumber)
{
    struct Case {
        const char *name;
        const char *depthLine;
        double depth;
        const char *number;
    };
    // The test number is the text after the extension's leading letter, in either case. A depth
    // written with a decimal comma, or with no number at all, gives 0 without failing the read.
    const Case cases[] = {
        {"S1.D12", "Depth: 12.25", 12.25, "12"}, {"S1.D", "Depth: 3", 3, ""},
        {"S1.d7", "Depth:  4.5", 4.5, "7"},      {"S1.D02", "Depth: 4,5", 0, "02"},
        {"S1.D03", "Depth:", 0, "03"},
    };
    for (const Case &c : cases) {
        TCpt cpt;
        std::unique_ptr<TDissipation> test;
        ASSERT_TRUE(Read(WithDissipation({FixtureLines[0], c.depthLine, "1|1|"}, c.name), cpt, test))
            << c.name;
        EXPECT_EQ(test->Depth, c.depth) << c.name;
        EXPECT_EQ(test->TestNumber, c.number) << c.name;
    }
}

TEST_F(DispImportTest, Failures)
{
    TCpt cpt;
    std::unique_ptr<TDissipation> test;
    EXPECT_FALSE(Read(Files.Path("missing.D01"), cpt, test));
    // The file name is stored even when the file cannot be opened.
    EXPECT_EQ(test->DFileName, Files.Path("missing.D01"));

    // A sounding named but missing: the zero file cannot be read.
    const QString orphan = Files.Write("orphan.D01", {"Cpt : none.012", "Depth: 1", "1|1|"});
    // A named sounding whose zero file is absent throws instead of returning false.
    TCpt other;
    EXPECT_THROW(Read(orphan, other, test), EInOutError);
}

TEST(DispFileKind, FirstLineNamesAZeroFile)
{
    Folder files;
    struct Case {
        const char *first;
        bool ok;
    };
    // Unlike the reader, this check wants the label in exact case and spacing, though it may
    // appear after other text on the line.
    const Case cases[] = {
        {"Cpt : S1.012", true},   {"Project filename = S1.012", true},
        {"x Cpt : S1.012", true}, {"cpt : S1.012", false},
        {"Cpt: S1.012", false},   {"", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CheckIf_is_D_file(files.Write("T.D01", {c.first, "Depth: 1"})), c.ok) << c.first;
    EXPECT_FALSE(CheckIf_is_D_file(files.Path("missing.D01")));
    // Saved as UTF-16 text, little- or big-endian, with or without a byte-order mark:
    // the same first line, so that the open refuses it for what it is.
    for (const auto &[mark, littleEndian] :
         {std::pair{"\xFF\xFE", true}, std::pair{"", true}, std::pair{"\xFE\xFF", false}}) {
        // Each character of the text is widened to two bytes after an optional byte-order mark, so
        // the check must see through UTF-16 in either byte order.
        QByteArray bytes = mark;
        for (const char c : QByteArray("Project filename = S1.012\r\nDepth: 1\r\n"))
            bytes += littleEndian ? QByteArray(1, c) + '\0' : '\0' + QByteArray(1, c);
        QFile file(files.Path("U.D01"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        EXPECT_TRUE(CheckIf_is_D_file(file.fileName())) << mark;
    }
}
