// What both GEF writers do alike: the number texts of the header read back as the
// values, the company a file names, and a sounding without samples is refused before
// a file is written.
#include "gefio/GefExport.h"

#include "GefExportTestSounding.h"
#include "gefio/gefimport.h"
#include "support/ScriptedMainWindow.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <charconv>
#include <gtest/gtest.h>
#include <string>

using namespace gef_export_test;

namespace
{

enum class Writer { Bro, Standard };

class GefExportBothWritersTest : public ::testing::TestWithParam<Writer>
{
  protected:
    GefExportBothWritersTest()
    {
        state.GefFileType = GetParam() == Writer::Bro ? GEF_Bro : GEFStandard;
        FillHeader(sounding);
    }

    void AddLengthAndQc()
    {
        AddSignal(sounding, TSignalIdent::PenetrationLength_Signal, true, {{0, 0}, {0.02, 0.02}});
        AddSignal(sounding, TSignalIdent::qc, true, {{0, 1.5}, {0.02, 2.0}});
    }

    QStringList WriteLines()
    {
        TExportGef exporter(state.GefFileType);
        if (GetParam() == Writer::Bro)
            exporter.Write_my_GefFile(sounding, path, nullptr);
        else
            exporter.WriteGefFile(sounding, path, nullptr);
        return ReadLines(path);
    }

    QStringList WriteTestLines()
    {
        const auto test = MakeTest(sounding, 5, QStringLiteral("1"));
        TExportGef exporter(state.GefFileType);
        const QString testPath = dir.filePath(QStringLiteral("CPT01.D01"));
        if (GetParam() == Writer::Bro)
            exporter.Write_my_DispGefFile(*test, sounding, testPath, path);
        else
            exporter.WriteDispGefFile(*test, sounding, testPath, path);
        return ReadLines(DispFileName(testPath));
    }

    TScriptedMainWindow state;
    TCpt sounding;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("CPT01.GEF"));
};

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
        const double expected = GetParam() == Writer::Bro ? c.Value : c.StandardValue;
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
            if (GetParam() == Writer::Bro)
                exporter.Write_my_GefFile(empty, path, nullptr);
            else
                exporter.WriteGefFile(empty, path, nullptr);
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

INSTANTIATE_TEST_SUITE_P(BothWriters, GefExportBothWritersTest,
                         ::testing::Values(Writer::Bro, Writer::Standard),
                         [](const ::testing::TestParamInfo<Writer> &info) {
                             return std::string(info.param == Writer::Bro ? "BRO" : "standard");
                         });

} // namespace
