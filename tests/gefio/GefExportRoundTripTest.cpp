// Soundings written with both GEF writers and read back with our own GEF import come
// back with the same signals: real GEF files of others, and our fixture that holds one
// column of every kind the import knows.
#include "gefio/GefExport.h"
#include "support/Samples.h"

#include "GefExportTestSounding.h"
#include "gefio/gefimport.h"
#include "sonvel/sonvel.h"
#include "support/Samples.h"
#include "support/ScriptedMainWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

using namespace gef_export_test;

namespace
{

enum class Writer { Bro, Standard };

const char *NameOf(Writer writer)
{
    return writer == Writer::Bro ? "BRO" : "standard";
}

// The sounding and its dissipation tests as the program opens them.
struct Opened {
    std::unique_ptr<TCpt> Sounding = std::make_unique<TCpt>();
    TDissipationList Tests;
};

bool Open(const QString &path, Opened &opened)
{
    TGefImport importer(path, opened.Sounding.get());
    try {
        if (!importer.my_GEF_import())
            return false;
    } catch (const std::exception &) {
        return false;
    }
    importer.CalcSignals();
    opened.Sounding->Calculate();
    const QString folder = QFileInfo(path).absolutePath() + QLatin1Char('/');
    for (const QString &child : *opened.Sounding->ChildFileNames) {
        auto test = std::make_unique<TDissipation>(opened.Sounding.get());
        importer.SetFileName(folder + child);
        if (QFileInfo(folder + child).isFile() && importer.my_GEF_ImportDisp(test.get()))
            opened.Tests.push_back(std::move(test));
        else
            opened.Tests.push_back(nullptr);
    }
    return true;
}

// Writes the sounding and its tests as the save command does; returns the CPT file.
QString Save(Writer writer, TCpt &sounding, const TDissipationList &tests, const QString &fileName)
{
    TExportGef exporter;
    const QString folder = QFileInfo(fileName).absolutePath() + QLatin1Char('/');
    if (writer == Writer::Bro)
        exporter.Write_my_GefFile(sounding, fileName, &tests);
    else
        exporter.WriteGefFile(sounding, fileName, &tests);
    for (std::size_t i = 0; i < tests.size(); ++i) {
        if (!tests[i])
            continue;
        const QString testFile = folder + textfile::fileNamePart(sounding.ChildFileNames->at(qsizetype(i)));
        if (writer == Writer::Bro)
            exporter.Write_my_DispGefFile(*tests[i], sounding, testFile, fileName);
        else
            exporter.WriteDispGefFile(*tests[i], sounding, testFile, fileName);
    }
    return writer == Writer::Bro ? BroCptFileName(fileName, sounding.DepthCorrected)
                                 : StandardCptFileName(fileName, sounding.DepthCorrected);
}

// The precision a value comes back with: the BRO-delivery file writes four decimals
// of at most seven significant digits, the library five significant digits.
bool Near(double expected, double actual, Writer writer, double absolute)
{
    const double tolerance =
        writer == Writer::Bro ? std::max(absolute, 5e-7 * std::fabs(expected)) : 5e-5 * std::fabs(expected);
    return std::fabs(expected - actual) <= tolerance + 1e-12;
}

// Every signal stored in the first sounding comes back in the second with its kind,
// its number of samples, and each sample's length, depth and value; the depth
// interval comes back too.
void ExpectSameStoredSignals(const TCpt &original, const TCpt &reread, Writer writer, const std::string &what)
{
    EXPECT_NEAR(reread.DepthInterval_cm, original.DepthInterval_cm, 1e-6) << what << ": depth interval";
    std::map<TSignalIdent, int> seen;
    for (const auto &signal : original.SignalList) {
        if (!signal->StoreInFile)
            continue;
        // The n-th signal of a kind is matched with the n-th of that kind. Column 1 is
        // the one length signal a file has (a reader that cannot read a column's
        // quantity makes a length signal of it too).
        const int n = seen[signal->SignalIdent]++;
        if (signal->SignalIdent == TSignalIdent::PenetrationLength_Signal && n > 0)
            continue;
        const TSignal *back = nullptr;
        int k = 0;
        for (const auto &candidate : reread.SignalList) {
            if (candidate->SignalIdent == signal->SignalIdent && k++ == n) {
                back = candidate.get();
                break;
            }
        }
        const std::string kind = what + " kind " + std::to_string(Ord(signal->SignalIdent));
        ASSERT_NE(back, nullptr) << kind << ": missing";
        ASSERT_EQ(back->ValueList.size(), signal->ValueList.size()) << kind;
        int differences = 0;
        for (std::size_t j = 0; j < signal->ValueList.size() && differences < 5; ++j) {
            const TValueRecord &a = signal->ValueList[j];
            const TValueRecord &b = back->ValueList[j];
            const bool same = Near(a.Length, b.Length, writer, 0.00005) &&
                              Near(a.Depth, b.Depth, writer, 0.00005) &&
                              Near(a.Value, b.Value, writer, 0.00005);
            if (!same) {
                ++differences;
                ADD_FAILURE() << kind << " sample " << j << ": length " << a.Length << " depth " << a.Depth
                              << " value " << a.Value << " came back as " << b.Length << ", " << b.Depth
                              << ", " << b.Value;
            }
        }
    }
}

QString MeasurementText6(const QString &path)
{
    for (const QString &line : ReadLines(path))
        if (line.startsWith(QLatin1String("#MEASUREMENTTEXT= 6,")))
            return line;
    return {};
}

class GefExportRoundTripTest : public ::testing::TestWithParam<Writer>
{
  protected:
    GefExportRoundTripTest() { state.GefFileType = GetParam() == Writer::Bro ? GEF_Bro : GEFStandard; }

    // Opens the file, saves it into the temporary folder, opens what was saved and
    // compares; then saves and reopens twice more for the standard text.
    void RoundTrip(const QString &source)
    {
        const Writer writer = GetParam();
        const std::string what = QFileInfo(source).fileName().toStdString() + " " + NameOf(writer);
        Opened original;
        ASSERT_TRUE(Open(source, original)) << what << ": does not open";
        ++opened;
        // A file without tests that open gets one, so every sounding is saved with a child.
        if (std::none_of(original.Tests.begin(), original.Tests.end(),
                         [](const auto &t) { return t != nullptr; })) {
            original.Sounding->ChildFileNames->append(QStringLiteral("T1.D01"));
            original.Tests.push_back(MakeTest(*original.Sounding, 1.5, QStringLiteral("1")));
        }
        const QString fileName = dir.filePath(QFileInfo(source).fileName());
        const QString written = Save(writer, *original.Sounding, original.Tests, fileName);
        ASSERT_TRUE(QFileInfo(written).isFile()) << what << ": not written";

        Opened reread;
        ASSERT_TRUE(Open(written, reread)) << what;
        ExpectSameStoredSignals(*original.Sounding, *reread.Sounding, writer, what);

        if (writer == Writer::Standard) {
            ASSERT_TRUE(init_gef());
            EXPECT_EQ(read_gef(textfile::toCp1252(written).constData()), 1)
                << what << ": " << get_last_error_text();
            free_gef();
        }

        // Each test opens by itself, bringing its sounding.
        for (std::size_t i = 0; i < original.Tests.size(); ++i) {
            if (!original.Tests[i])
                continue;
            const QString testFile = DispFileName(
                dir.filePath(textfile::fileNamePart(original.Sounding->ChildFileNames->at(qsizetype(i)))));
            TCpt sounding;
            TDissipation test(&sounding);
            TGefImport importer(testFile, &sounding);
            ASSERT_TRUE(importer.my_GEF_ImportDisp(&test)) << what << " test " << i;
            EXPECT_EQ(sounding.OneFileName(), written) << what;
            EXPECT_FALSE(sounding.SignalList.empty()) << what;
            const auto &values = original.Tests[i]->ValueList;
            ASSERT_EQ(test.ValueList.size(), values.size()) << what;
            for (std::size_t n = 0; n < values.size(); ++n) {
                EXPECT_TRUE(Near(values[n].Time, test.ValueList[n].Time, writer, 0.005)) << what;
                EXPECT_TRUE(Near(values[n].Value, test.ValueList[n].Value, writer, 0.00005)) << what;
            }
            EXPECT_TRUE(Near(original.Tests[i]->Depth, test.Depth, writer, 0.005)) << what;
        }

        // The standard text stays as it is over two more saves.
        const QString text6 = MeasurementText6(written);
        EXPECT_FALSE(text6.isEmpty()) << what;
        QString previous = written;
        for (int cycle = 1; cycle <= 2; ++cycle) {
            Opened again;
            ASSERT_TRUE(Open(previous, again)) << what;
            const QString folder = dir.filePath(QStringLiteral("save%1").arg(cycle));
            QDir().mkpath(folder);
            previous = Save(writer, *again.Sounding, again.Tests,
                            folder + QLatin1Char('/') + QFileInfo(previous).fileName());
            EXPECT_EQ(MeasurementText6(previous), text6) << what << " save " << cycle + 1;
        }
    }

    TScriptedMainWindow state;
    QTemporaryDir dir;
    int opened = 0;
};

// The soundings of a folder (dissipation reports come with their soundings).
QStringList SoundingsIn(const QString &folder)
{
    QStringList soundings;
    const QDir dir(folder);
    for (const QString &file : dir.entryList({"*.gef"}, QDir::Files, QDir::Name)) {
        TMyGefReader reader;
        reader.open_my_gef_to_read(dir.filePath(file));
        // Dissipation tests open another way; bore reports and files without
        // COLUMNINFO are refused.
        const bool sounding =
            !reader.IsDissipationReport() && !reader.IsBoreReport() && reader.LastDescribedColumn() > 0;
        reader.close_my_gef_to_read();
        if (sounding)
            soundings << dir.filePath(file);
    }
    return soundings;
}

TEST_P(GefExportRoundTripTest, RealSoundings)
{
    SKIP_WITHOUT_SAMPLES();
    // The text the preferences give for the standard is the one a file of ours carries.
    state.ConstValues->setStandardbool(true);
    const QStringList files = SoundingsIn(samples::qdir());
    ASSERT_GE(files.size(), 8);
    for (const QString &file : files)
        RoundTrip(file);
    EXPECT_EQ(opened, files.size());
}

TEST_P(GefExportRoundTripTest, OurFixtures)
{
    state.ConstValues->setStandardbool(true);
    const QStringList files = SoundingsIn(QStringLiteral(TARVANE_TEST_DATA_DIR));
    ASSERT_GE(files.size(), 10);
    for (const QString &file : files)
        RoundTrip(file);
    EXPECT_EQ(opened, files.size());
}

// Small files of shapes that a save once changed, each opened, saved with both writers
// and opened again: every stored sample, the interval and the values come back. The
// interval and the fs samples of the first opening are pinned too.
TEST_P(GefExportRoundTripTest, ShapesThatASaveChanged)
{
    state.ConstValues->setStandardbool(true);
    const struct {
        const char *File;
        const char *Shape;
        double Interval_cm;
        std::size_t FsSamples;
    } cases[] = {
        {"gef_quoted_header_fs_rf_every_2cm_last_three_rows_void.gef",
         "rows of voids below the last reading: fs and Rf, shortened by the sleeve offset, end above the "
         "last "
         "row written, and keep their samples when reopened",
         2, 7},
        {"gef_zone_only_at_0m_then_irregular_lengths_from_6cm.gef",
         "a row at 0 m with only a column the program makes no signal of: no reading, so the interval is the "
         "step between the first readings, before and after a save",
         12, 4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Shape);
        const QString file = QStringLiteral(TARVANE_TEST_DATA_DIR "/") + QLatin1String(c.File);
        Opened original;
        ASSERT_TRUE(Open(file, original)) << c.File;
        EXPECT_NEAR(original.Sounding->DepthInterval_cm, c.Interval_cm, 1e-9) << c.File;
        const TSignal *fs = original.Sounding->getSignal(TSignalIdent::fs);
        ASSERT_NE(fs, nullptr) << c.File;
        EXPECT_EQ(fs->ValueList.size(), c.FsSamples) << c.File;
        RoundTrip(file);
    }
}

// Soundings built here, each with the shape that lost data on a save: opened as the
// program opens them after a save with each writer, every stored signal is as it was.
class GefExportRoundTripShapes : public GefExportRoundTripTest
{
  protected:
    // Adds a signal of count samples from the length on, every step metres.
    TSignal *Series(TSignalIdent kind, double from, double step, int count, double value)
    {
        auto signal = std::make_unique<TSignal>();
        signal->SignalIdent = kind;
        signal->StoreInFile = true;
        for (int i = 0; i < count; ++i) {
            const double length = std::round((from + i * step) * 10000) / 10000;
            // The length signal's value is the length itself.
            const bool isLength = kind == TSignalIdent::PenetrationLength_Signal;
            signal->AddSignalValueGef(isLength ? length : value + 0.01 * (i % 5), length, length);
        }
        sounding->IdentSet.set(kind);
        return sounding->AddSignal(std::move(signal));
    }

    // Writes the sounding with the test's writer and opens what was written.
    Opened SavedAndOpened(const char *name)
    {
        TDissipationList none;
        const QString written = Save(GetParam(), *sounding, none, dir.filePath(QString::fromLatin1(name)));
        Opened reread;
        EXPECT_TRUE(Open(written, reread)) << name;
        return reread;
    }

    // The signal of that kind in the reopened sounding, compared with the original.
    void ExpectSignalBack(const TCpt &reread, TSignalIdent kind, const std::string &what)
    {
        const TSignal *original = sounding->getSignal(kind);
        const TSignal *back = reread.getSignal(kind);
        ASSERT_NE(back, nullptr) << what;
        ASSERT_EQ(back->ValueList.size(), original->ValueList.size()) << what;
        for (std::size_t j = 0; j < back->ValueList.size(); ++j) {
            EXPECT_TRUE(Near(original->ValueList[j].Length, back->ValueList[j].Length, GetParam(), 0.00005))
                << what;
            EXPECT_TRUE(Near(original->ValueList[j].Depth, back->ValueList[j].Depth, GetParam(), 0.00005))
                << what;
            EXPECT_TRUE(Near(original->ValueList[j].Value, back->ValueList[j].Value, GetParam(), 0.00005))
                << what;
        }
    }

    std::unique_ptr<TCpt> sounding = std::make_unique<TCpt>();
};

TEST_P(GefExportRoundTripShapes, FromTenCentimetresEveryTwo)
{
    sounding->DepthInterval_cm = 2;
    Series(TSignalIdent::PenetrationLength_Signal, 0.10, 0.02, 12, 0);
    Series(TSignalIdent::qc, 0.10, 0.02, 12, 1.5);
    Series(TSignalIdent::u2, 0.10, 0.02, 12, 0.02);
    const Opened reread = SavedAndOpened("from10cm.gef");
    ExpectSameStoredSignals(*sounding, *reread.Sounding, GetParam(), "from 10 cm");
}

TEST_P(GefExportRoundTripShapes, EveryCentimetre)
{
    sounding->DepthInterval_cm = 1;
    Series(TSignalIdent::PenetrationLength_Signal, 0.50, 0.01, 12, 0);
    Series(TSignalIdent::qc, 0.50, 0.01, 12, 1.5);
    const Opened reread = SavedAndOpened("every1cm.gef");
    ExpectSameStoredSignals(*sounding, *reread.Sounding, GetParam(), "every 1 cm");
}

TEST_P(GefExportRoundTripShapes, InclinedDepthsComeBack)
{
    sounding->DepthInterval_cm = 2;
    Series(TSignalIdent::PenetrationLength_Signal, 0.30, 0.02, 12, 0);
    Series(TSignalIdent::qc, 0.30, 0.02, 12, 1.5);
    Series(TSignalIdent::i_res, 0.30, 0.02, 12, 8);
    sounding->CorrectDepth(true);
    ASSERT_LT(sounding->getSignal(TSignalIdent::qc)->ValueList.back().Depth, 0.52);
    const Opened reread = SavedAndOpened("inclined.gef");
    ExpectSameStoredSignals(*sounding, *reread.Sounding, GetParam(), "inclined");
}

// The length column lacks 0 m where qc has a reading: qc keeps it.
TEST_P(GefExportRoundTripShapes, AReadingWhereTheLengthSignalHasNone)
{
    sounding->DepthInterval_cm = 2;
    Series(TSignalIdent::PenetrationLength_Signal, 0.02, 0.02, 10, 0);
    Series(TSignalIdent::qc, 0.00, 0.02, 11, 1.5);
    const Opened reread = SavedAndOpened("lengthvoid.gef");
    ExpectSignalBack(*reread.Sounding, TSignalIdent::qc, "qc");
}

// A signal 1 cm off the grid of the others keeps every sample; the rows it adds make
// the reopened interval 1 cm.
TEST_P(GefExportRoundTripShapes, ASignalOffTheGridByOneCentimetre)
{
    sounding->DepthInterval_cm = 2;
    Series(TSignalIdent::PenetrationLength_Signal, 0.10, 0.02, 10, 0);
    Series(TSignalIdent::qc, 0.10, 0.02, 10, 1.5);
    Series(TSignalIdent::u2, 0.11, 0.02, 10, 0.02);
    const Opened reread = SavedAndOpened("offgrid.gef");
    ExpectSignalBack(*reread.Sounding, TSignalIdent::qc, "qc");
    ExpectSignalBack(*reread.Sounding, TSignalIdent::u2, "u2");
}

INSTANTIATE_TEST_SUITE_P(BothWriters, GefExportRoundTripShapes,
                         ::testing::Values(Writer::Bro, Writer::Standard),
                         [](const ::testing::TestParamInfo<Writer> &info) {
                             return std::string(NameOf(info.param));
                         });

INSTANTIATE_TEST_SUITE_P(BothWriters, GefExportRoundTripTest,
                         ::testing::Values(Writer::Bro, Writer::Standard),
                         [](const ::testing::TestParamInfo<Writer> &info) {
                             return std::string(NameOf(info.param));
                         });

} // namespace
