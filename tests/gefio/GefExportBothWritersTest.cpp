// Both GEF writers over one table: whole files against their fixtures, each value on
// the row of its length, the dissipation file naming the CPT file written, the number
// texts of the header read back as the values, the company a file names, a sounding
// without samples refused before a file is written, a folder that cannot be written
// keeping the old file, names with accents and blanks as typed, and a failed write
// naming the file and the reason. Where the variants differ, the row says how.
#include "gefio/GefExport.h"

#include "GefExportTestSounding.h"
#include "gefio/gefimport.h"
#include "model/MySysUtils.h"
#include "support/ScriptedMainWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <charconv>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace gef_export_test;

namespace
{

using TSignalIdent::Depth_Signal;
using TSignalIdent::PenetrationLength_Signal;

using TWriteCpt = bool (TExportGef::*)(TCpt &, const QString &, const TDissipationList *);
using TWriteTest = bool (TExportGef::*)(const TDissipation &, TCpt &, const QString &, const QString &);

// One writer and what its files hold where the two variants differ.
struct TWriterRow {
    const char *Name;
    TGefFileType Type;
    TWriteCpt WriteCpt;
    TWriteTest WriteTest;
    // The standard file hands its variables to the GEF library as single-precision
    // floats, which hold seven significant digits.
    bool SinglePrecisionVariables;

    // A whole sounding (length and qc, two samples from WholeFrom) and its dissipation
    // test: the fixtures, whether a row at 0 m was added, lines named here too.
    double WholeFrom;
    double WholeSecondQc;
    const char *WholeFixture;
    const char *WholeTestFixture;
    bool WholeVoidRow;
    std::vector<const char *> WholeLines;
    std::vector<const char *> WholeData;

    // qc, fs without its last two samples, the Geotech speed (stored, no GEF quantity)
    // and the depth without its last sample.
    std::vector<const char *> RowsColumnInfo;
    const char *RowsColumn;
    std::vector<const char *> RowsVoids;
    std::vector<const char *> RowsData;

    // The dissipation file: the name it is given, the depth text of its PARENT line,
    // and the CPT file of a depth-corrected sounding named "X.012".
    const char *TestFile;
    const char *ParentDepth;
    const char *CorrectedOtherExtension;
};

const TWriterRow BroRow{
    .Name = "BRO",
    .Type = GEF_Bro,
    .WriteCpt = &TExportGef::Write_my_GefFile,
    .WriteTest = &TExportGef::Write_my_DispGefFile,
    .SinglePrecisionVariables = false,
    .WholeFrom = 0,
    .WholeSecondQc = 2.25,
    .WholeFixture = "gef_bro_length_qc_company_repaired_one_child.gef",
    .WholeTestFixture = "gef_bro_dissipation_two_samples.gef",
    .WholeVoidRow = false,
    .WholeLines = {"#PROJECTNAME= Unfortunately unknown", "#COMPANYID= ACME, Company number, 31",
                   "#MEASUREMENTTEXT= 6, ISO 22476-1 Application class 2, norm and class",
                   "#MEASUREMENTVAR= 3, 0.800, -, Net surface area quotient of cone tip",
                   "#MEASUREMENTVAR= 5, 80.00, mm, Cone distance to centre of friction casing",
                   "#MEASUREMENTVAR= 12, 4, -, electrical continue",
                   "#MEASUREMENTVAR= 16, 25.37, m, Penetration Length", "#REPORTDATAFORMAT= F6.3 F7.4",
                   "#MEASUREMENTTEXT= 100, Tarvane, V2.70"},
    .WholeData = {"0.0000 1.5000 ", "0.0200 2.2500 "},
    // The BRO file keeps the stored speed, with empty column texts.
    .RowsColumnInfo = {"#COLUMNINFO= 1, m, penetration length, 1", "#COLUMNINFO= 2, MPa, qc, 2",
                       "#COLUMNINFO= 3, MPa, fs, 3", "#COLUMNINFO= 4, , , 0", "#COLUMNINFO= 5, m, Depth, 11"},
    .RowsColumn = "#COLUMN= 5",
    .RowsVoids = {"#COLUMNVOID= 2, -9999.000000", "#COLUMNVOID= 3, -9999.000000",
                  "#COLUMNVOID= 4, -9999.000000", "#COLUMNVOID= 5, -9999.000000"},
    .RowsData = {"0.0000 1.0000 0.1000 20.0000 0.0000", "0.0200 2.0000 0.2000 21.0000 0.0199",
                 "0.0400 3.0000 -9999 22.0000 0.0398", "0.0600 4.0000 -9999 23.0000 -9999"},
    .TestFile = "T1.GEF",
    .ParentDepth = "5.00",
    .CorrectedOtherExtension = "X.012.dc.GEF",
};

const TWriterRow StandardRow{
    .Name = "standard",
    .Type = GEFStandard,
    .WriteCpt = &TExportGef::WriteGefFile,
    .WriteTest = &TExportGef::WriteDispGefFile,
    .SinglePrecisionVariables = true,
    .WholeFrom = 0.5,
    .WholeSecondQc = 2.0,
    .WholeFixture = "gef_standard_length_from_half_metre_qc_one_child.gef",
    .WholeTestFixture = "gef_standard_dissipation_two_samples.gef",
    .WholeVoidRow = true,
    .WholeLines = {"#COLUMN= 2", "#LASTSCAN= 3", "#COLUMNINFO= 1, m, Penetration length, 1",
                   "#COLUMNVOID= 2, -9999.000000", "#XYID= 31000, 155000, 463000, 0, 0",
                   "#ZID= 31000, 1.2340, 0.0001", "#MEASUREMENTVAR= 16, 25.37, m, Penetration Length",
                   "#REPORTCODE= GEF-CPT-Report, 1, 1, 0, -", "#DATATYPE= int2"},
    .WholeData = {"0.0000e+00 -9.9990e+03 ", "5.0000e-01 1.5000e+00 ", "5.2000e-01 2.0000e+00 "},
    // A kind without a GEF quantity gives no column at all.
    .RowsColumnInfo = {"#COLUMNINFO= 1, m, penetration length, 1", "#COLUMNINFO= 2, MPa, qc, 2",
                       "#COLUMNINFO= 3, MPa, fs, 3", "#COLUMNINFO= 4, m, Depth, 11"},
    .RowsColumn = "#COLUMN= 4",
    .RowsVoids = {"#COLUMNVOID= 3, -9999.000000", "#COLUMNVOID= 4, -9999.000000"},
    .RowsData = {"0.0000e+00 1.0000e+00 1.0000e-01 0.0000e+00 ",
                 "2.0000e-02 2.0000e+00 2.0000e-01 1.9900e-02 ",
                 "4.0000e-02 3.0000e+00 -9.9990e+03 3.9800e-02 ",
                 "6.0000e-02 4.0000e+00 -9.9990e+03 -9.9990e+03 "},
    .TestFile = "T1",
    .ParentDepth = "5",
    // No ".dc" for another extension.
    .CorrectedOtherExtension = "X.012.GEF",
};

QStringList Texts(const std::vector<const char *> &lines)
{
    QStringList texts;
    for (const char *line : lines)
        texts << QString::fromLatin1(line);
    return texts;
}

class GefExportBothWritersTest : public ::testing::TestWithParam<const TWriterRow *>
{
  protected:
    GefExportBothWritersTest()
    {
        state.GefFileType = Row().Type;
        rtl::setClockForTests(rtl::EncodeDate(2025, 1, 2) + rtl::EncodeTime(8, 0, 0, 0));
        FillHeader(sounding);
    }
    ~GefExportBothWritersTest() override { rtl::resetClockForTests(); }

    static const TWriterRow &Row() { return *GetParam(); }

    void AddLengthAndQc()
    {
        AddSignal(sounding, PenetrationLength_Signal, true, {{0, 0}, {0.02, 0.02}});
        AddSignal(sounding, TSignalIdent::qc, true, {{0, 1.5}, {0.02, 2.0}});
    }

    // The writer of the row on the sounding, as CPT01.GEF.
    void WriteCpt(TExportGef &exporter, TCpt &cpt, const QString &file,
                  const TDissipationList *tests = nullptr)
    {
        (exporter.*Row().WriteCpt)(cpt, file, tests);
    }
    void WriteTest(TExportGef &exporter, const TDissipation &test, const QString &file, const QString &parent)
    {
        (exporter.*Row().WriteTest)(test, sounding, file, parent);
    }

    QStringList WriteLines()
    {
        TExportGef exporter(state.GefFileType);
        WriteCpt(exporter, sounding, path);
        return ReadLines(path);
    }

    QStringList WriteTestLines()
    {
        const auto test = MakeTest(sounding, 5, QStringLiteral("1"));
        TExportGef exporter(state.GefFileType);
        const QString testPath = dir.filePath(QStringLiteral("CPT01.D01"));
        WriteTest(exporter, *test, testPath, path);
        return ReadLines(DispFileName(testPath));
    }

    void WriteOldFile()
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old bytes\r\n");
    }

    TScriptedMainWindow state;
    TCpt sounding;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("CPT01.GEF"));
};

TEST_P(GefExportBothWritersTest, WholeSoundingAndDissipationFile)
{
    const double from = Row().WholeFrom;
    AddSignal(sounding, PenetrationLength_Signal, true, {{from, from}, {from + 0.02, from + 0.02}});
    AddSignal(sounding, TSignalIdent::qc, true, {{from, 1.5}, {from + 0.02, Row().WholeSecondQc}});
    sounding.ChildFileNames->append("CPT01.D01");
    TDissipationList tests;
    tests.push_back(MakeTest(sounding, 5, "1"));
    TExportGef exporter(state.GefFileType);
    WriteCpt(exporter, sounding, path, &tests);
    WriteTest(exporter, *tests[0], dir.filePath("CPT01.D01"), path);

    ExpectFixtureBytes(path, Row().WholeFixture);
    ExpectFixtureBytes(dir.filePath("CPT01.D01.GEF"), Row().WholeTestFixture);
    EXPECT_EQ(exporter.VoidRow, Row().WholeVoidRow);
    // The save repaired the constants and the measurement variable 12.
    EXPECT_EQ(state.ConstValues->CompanyName(), "ACME");
    EXPECT_EQ(state.ConstValues->CompanyNumber(), "Company number");
    EXPECT_EQ(state.ConstValues->LandCode(), "31");
    EXPECT_DOUBLE_EQ(sounding.factors->MeasureVar12, 4);

    // The lines that matter most, also named here.
    const QStringList lines = ReadLines(path);
    for (const char *line : Row().WholeLines)
        EXPECT_TRUE(lines.contains(QLatin1String(line))) << line;
    // No water level without UseWaterlevel.
    EXPECT_TRUE(Starting(lines, "#MEASUREMENTVAR= 14,").isEmpty());
    EXPECT_EQ(DataLines(lines), Texts(Row().WholeData));
}

// The first signal is qc (no length signal), fs misses its last two samples, the depth
// its last one: each value stands on the row of its own length, a void elsewhere.
TEST_P(GefExportBothWritersTest, EachValueStandsOnTheRowOfItsLength)
{
    using enum TSignalIdent;
    AddSignal(sounding, qc, true, {{0, 1}, {0.02, 2}, {0.04, 3}, {0.06, 4}});
    AddSignal(sounding, fs, true, {{0, 0.1}, {0.02, 0.2}});
    AddSignal(sounding, SoundingSpeed, true, {{0, 20}, {0.02, 21}, {0.04, 22}, {0.06, 23}});
    AddSignal(sounding, Depth_Signal, true, {{0, 0}, {0.02, 0.0199}, {0.04, 0.0398}});
    const QStringList lines = WriteLines();
    EXPECT_EQ(Starting(lines, "#COLUMNINFO= "), Texts(Row().RowsColumnInfo));
    EXPECT_EQ(Starting(lines, "#COLUMN= "), QStringList{Row().RowsColumn});
    EXPECT_EQ(Starting(lines, "#COLUMNVOID= "), Texts(Row().RowsVoids));
    EXPECT_EQ(Starting(lines, "#LASTSCAN= "), QStringList{"#LASTSCAN= 4"});
    EXPECT_EQ(DataLines(lines), Texts(Row().RowsData));
}

TEST_P(GefExportBothWritersTest, DissipationFileNamesTheCptFileWritten)
{
    AddLengthAndQc();
    struct Case {
        const char *soundingFile;
        bool corrected;
        const char *cptFile;
    };
    const Case cases[] = {
        {"CPT01.GEF", false, "CPT01.GEF"},
        {"CPT01.GEF", true, "CPT01.GEF.dc.GEF"},
        {"X.012", true, Row().CorrectedOtherExtension},
        {"X.012", false, "X.012.GEF"},
    };
    for (const Case &c : cases) {
        QTemporaryDir folder;
        sounding.DepthCorrected = c.corrected;
        const QString soundingFile = folder.filePath(c.soundingFile);
        const auto test = MakeTest(sounding, 5, "1");
        TExportGef exporter(state.GefFileType);
        WriteCpt(exporter, sounding, soundingFile);
        WriteTest(exporter, *test, folder.filePath(Row().TestFile), soundingFile);
        QStringList expectedFiles{c.cptFile, "T1.GEF"};
        expectedFiles.sort();
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name), expectedFiles) << c.soundingFile;
        EXPECT_EQ(Starting(ReadLines(folder.filePath("T1.GEF")), "#PARENT= "),
                  QStringList{QStringLiteral("#PARENT= %1, %2, m, penetration length, 1, # of test")
                                  .arg(QLatin1String(c.cptFile), QLatin1String(Row().ParentDepth))});
    }
}

// The fields of a GEF keyword line as the format has them: the text after "= ",
// split at the commas, each field without its blanks.
QStringList GefFields(const QString &line)
{
    QStringList fields = line.mid(line.indexOf(QLatin1Char('=')) + 1).split(QLatin1Char(','));
    for (QString &field : fields)
        field = field.trimmed();
    return fields;
}

// A number text read as the C library reads it, not by our own number grammar.
double IndependentNumber(const QString &text)
{
    const std::string bytes = text.toStdString();
    double value = 0;
    const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    EXPECT_TRUE(error == std::errc() && end == bytes.data() + bytes.size()) << bytes << " is no number";
    return value;
}

// Each header number reads back as the value it stands for. The standard file hands
// its variables to the GEF library as single-precision floats, which hold seven
// significant digits: 123456.789 is kept as 123456.79 there.
TEST_P(GefExportBothWritersTest, MeasurementVariablesReadBackAsTheirValues)
{
    AddLengthAndQc();
    const struct {
        double Value;
        double StandardValue;
    } cases[] = {
        {20.47, 20.47}, {0.1, 0.1}, {1e-5, 1e-5},     {123456.789, 123456.79}, {-0.0125, -0.0125},
        {-3.25, -3.25}, {0, 0},     {1.5e-7, 1.5e-7}, {12.3456789, 12.345679},
    };
    for (const auto &c : cases) {
        sounding.PenetrationLength = c.Value;
        const QStringList lines = Starting(WriteLines(), QStringLiteral("#MEASUREMENTVAR= 16,"));
        ASSERT_EQ(lines.size(), 1) << c.Value;
        const QString text = GefFields(lines.front()).at(1);
        const double expected = Row().SinglePrecisionVariables ? c.StandardValue : c.Value;
        EXPECT_EQ(IndependentNumber(text), expected) << text.toStdString() << " for " << c.Value;
        // The text is C's: a point, and an exponent of at least two digits.
        EXPECT_FALSE(text.contains(QLatin1Char(','))) << text.toStdString();
        if (text.contains(QLatin1Char('e'))) {
            EXPECT_GE(text.size() - text.indexOf(QLatin1Char('e')) - 2, 2) << text.toStdString();
        }
    }
}

// The preferences' company goes into the file; while the preferences hold the
// placeholder texts (or nothing), the company the sounding was read with stays.
TEST_P(GefExportBothWritersTest, CompanyOfTheFileStaysWhileThePreferencesHoldPlaceholders)
{
    AddLengthAndQc();
    sounding.CompanyName = QStringLiteral("Sondeer B.V.");
    sounding.CompanyAdres = QStringLiteral("27084615");
    state.ConstValues->setLandCode(QStringLiteral("31"));
    const struct {
        const char *PreferencesName;
        const char *PreferencesNumber;
        int FileLandCode;
        const char *Expected;
    } cases[] = {
        {"Company name", "Company number", 32, "Sondeer B.V., 27084615, 32"},
        {"", "", 31, "Sondeer B.V., 27084615, 31"},
        {"Company name", "", 0, "Sondeer B.V., 27084615, 31"},
        {"Our Firm", "Company number", 32, "Our Firm, Company number, 31"},
        {"Company name", "12345678", 32, "Company name, 12345678, 31"},
        {"Our Firm", "12345678", 32, "Our Firm, 12345678, 31"},
    };
    for (const auto &c : cases) {
        state.ConstValues->setCompanyName(QString::fromLatin1(c.PreferencesName));
        state.ConstValues->setCompanyNumber(QString::fromLatin1(c.PreferencesNumber));
        sounding.CompanyAreaCode = c.FileLandCode;
        const QString expected = QStringLiteral("#COMPANYID= ") + QString::fromLatin1(c.Expected);
        EXPECT_EQ(Starting(WriteLines(), QStringLiteral("#COMPANYID=")), QStringList{expected})
            << c.PreferencesName << "/" << c.PreferencesNumber;
        EXPECT_EQ(Starting(WriteTestLines(), QStringLiteral("#COMPANYID=")), QStringList{expected})
            << "test file " << c.PreferencesName << "/" << c.PreferencesNumber;
    }
    // A sounding that names no company gets the preferences' texts.
    sounding.CompanyName.clear();
    state.ConstValues->setCompanyName(QString());
    state.ConstValues->setCompanyNumber(QString());
    EXPECT_EQ(Starting(WriteLines(), QStringLiteral("#COMPANYID=")),
              QStringList{QStringLiteral("#COMPANYID= Company name, Company number, 31")});
}

// The company read from a file is the one a save writes back.
TEST_P(GefExportBothWritersTest, CompanyComesBackAfterSaveAndReopen)
{
    AddLengthAndQc();
    sounding.CompanyName = QStringLiteral("Sondeer B.V.");
    sounding.CompanyAdres = QStringLiteral("27084615");
    sounding.CompanyAreaCode = 31;
    state.ConstValues->setCompanyName(QStringLiteral("Company name"));
    state.ConstValues->setCompanyNumber(QStringLiteral("Company number"));
    WriteLines();
    TCpt reopened;
    TGefImport importer(StandardCptFileName(path, false), &reopened);
    ASSERT_TRUE(importer.my_GEF_import());
    EXPECT_EQ(reopened.CompanyName, "Sondeer B.V.");
    EXPECT_EQ(reopened.CompanyAdres, "27084615");
    EXPECT_EQ(reopened.CompanyAreaCode, 31);
}

// A file without a data line is one no reader opens: the save says why and leaves the
// file that was there as it was.
TEST_P(GefExportBothWritersTest, ASoundingWithoutSamplesIsNotWritten)
{
    const QByteArray before = "an older file\r\n";
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(before);
    }
    const struct {
        const char *What;
        bool WithSignals;
    } cases[] = {{"no signals", false}, {"signals without samples", true}};
    for (const auto &c : cases) {
        TCpt empty;
        FillHeader(empty);
        if (c.WithSignals) {
            AddSignal(empty, TSignalIdent::PenetrationLength_Signal, true, {});
            AddSignal(empty, TSignalIdent::qc, true, {});
            AddSignal(empty, TSignalIdent::fs, true, {});
        }
        TExportGef exporter(state.GefFileType);
        try {
            WriteCpt(exporter, empty, path);
            ADD_FAILURE() << c.What << ": written";
        } catch (const ENoSamplesToSave &e) {
            EXPECT_EQ(SaveFailureMessage(e),
                      "File could not be saved\nThe sounding has no samples, so there is nothing to save.")
                << c.What;
        }
        EXPECT_EQ(ReadBytes(path), before) << c.What;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("CPT01.GEF")})
            << c.What;
    }
}

// A folder that cannot be written: neither file is written, the old one keeps its
// bytes, and nothing is left beside it.
TEST_P(GefExportBothWritersTest, AFolderThatCannotBeWrittenKeepsTheOldFile)
{
    WriteOldFile();
    AddLengthAndQc();
    const auto test = MakeTest(sounding, 5, "1");
    TExportGef exporter(state.GefFileType);
    {
        ReadOnlyFolder readOnly(dir.path());
        if (!readOnly.Active())
            GTEST_SKIP() << "the folder cannot be made read-only here";
        EXPECT_THROW(WriteCpt(exporter, sounding, path), EInOutError);
        EXPECT_THROW(WriteTest(exporter, *test, dir.filePath(Row().TestFile), path), EInOutError);
    }
    EXPECT_EQ(ReadBytes(path), "old bytes\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"CPT01.GEF"});
}

// A name is the user's, not a header text: the files are named as typed, with accents
// and blanks, in a folder named so too, written over when they are there, and open
// again by those names.
TEST_P(GefExportBothWritersTest, NamesWithAccentsAndBlanksAsTypedInAnyFolder)
{
    AddLengthAndQc();
    const struct {
        const char *Folder;
        const char *Sounding;
        const char *Test;
        const char *SoundingWritten;
    } cases[] = {
        {"Café", "Sondering Café Zuid één.gef", "Zoë één.D01", "Sondering Café Zuid één.gef"},
        {"Café/Zoë std", "Zoë std2", "Zoë std2 diss.GEF", "Zoë std2.GEF"},
        {"plain", "Zoë std2.gef", "T é.GEF", "Zoë std2.gef"},
    };
    for (const auto &c : cases) {
        const QString folder = dir.filePath(QString::fromUtf8(c.Folder));
        ASSERT_TRUE(QDir().mkpath(folder)) << c.Folder;
        const QString soundingFile = folder + QLatin1Char('/') + QString::fromUtf8(c.Sounding);
        const QString testFile = folder + QLatin1Char('/') + QString::fromUtf8(c.Test);
        const QString written = folder + QLatin1Char('/') + QString::fromUtf8(c.SoundingWritten);
        const QString testWritten = DispFileName(testFile);
        const auto test = MakeTest(sounding, 5, "1");
        // The second round writes over the first.
        for (int round = 0; round < 2; ++round) {
            TExportGef exporter(state.GefFileType);
            WriteCpt(exporter, sounding, soundingFile);
            WriteTest(exporter, *test, testFile, soundingFile);
        }
        QStringList expected{QFileInfo(written).fileName(), QFileInfo(testWritten).fileName()};
        expected.sort();
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected) << c.Folder;

        TCpt reopened;
        TGefImport importer(written, &reopened);
        ASSERT_TRUE(importer.my_GEF_import()) << c.Sounding;
        EXPECT_EQ(reopened.SignalList.front()->ValueList.size(), 2u) << c.Sounding;
        TDissipation reopenedTest(&reopened);
        importer.SetFileName(testWritten);
        ASSERT_TRUE(importer.my_GEF_ImportDisp(&reopenedTest)) << c.Test;
        EXPECT_EQ(reopenedTest.ValueList.size(), 2u) << c.Test;
        // The test names the sounding's file, accents and all.
        EXPECT_EQ(Starting(ReadLines(testWritten), "#PARENT= ").value(0).section(',', 0, 0),
                  QStringLiteral("#PARENT= ") + QFileInfo(written).fileName())
            << c.Test;
    }
}

// A file that cannot be written (its folder is a file here, which root cannot pass
// either) is named in the failure with the system's reason.
TEST_P(GefExportBothWritersTest, AFailedWriteNamesTheFileAndTheReason)
{
    AddLengthAndQc();
    WriteOldFile();
    const QString cptFile = path + QStringLiteral("/Zoë.GEF");
    const QString testFile = path + QStringLiteral("/Zoë D01.GEF");
    const auto test = MakeTest(sounding, 5, "1");
    TExportGef exporter(state.GefFileType);
    const struct {
        const char *What;
        QString File;
        std::function<void()> Write;
    } cases[] = {
        {"sounding", cptFile, [&] { WriteCpt(exporter, sounding, cptFile); }},
        {"test", testFile, [&] { WriteTest(exporter, *test, testFile, cptFile); }},
    };
    for (const auto &c : cases) {
        try {
            c.Write();
            ADD_FAILURE() << c.What << ": written";
        } catch (const EFileNotWritten &e) {
            EXPECT_EQ(e.FileName(), c.File) << c.What;
            EXPECT_EQ(SaveFailureMessage(e), "File could not be saved\n" + c.File + "\n" + e.Reason())
                << c.What;
            EXPECT_EQ(e.Reason(), qt_error_string(ENOTDIR)) << c.What;
        }
    }
    EXPECT_EQ(ReadBytes(path), "old bytes\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"CPT01.GEF"});
}

INSTANTIATE_TEST_SUITE_P(BothWriters, GefExportBothWritersTest, ::testing::Values(&BroRow, &StandardRow),
                         [](const ::testing::TestParamInfo<const TWriterRow *> &info) {
                             return std::string(info.param->Name);
                         });

} // namespace
