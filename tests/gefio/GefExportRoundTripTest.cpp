// Soundings written with both GEF writers and read back with our own GEF import come
// back with the same signals: real GEF files of others, and our fixture that holds one
// column of every kind the import knows.
#include "gefio/GefExport.h"
#include "support/Samples.h"

#include "GefExportTestSounding.h"
#include "gefio/gefimport.h"
#include "model/SampleRows.h"
#include "model/SoundingUtils.h"
#include "model/factors.h"
#include "sonvel/sonvel.h"
#include "support/IrregularGef.h"
#include "support/Samples.h"
#include "support/ScriptedMainWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>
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
    TExportGef exporter(writer == Writer::Bro ? GEF_Bro : GEFStandard);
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

// A header field of the sounding as a text, so one table covers texts, numbers and
// choices alike. Numbers are given with the precision a file keeps of them.
struct HeaderField {
    const char *Name;
    std::function<QString(const TCpt &)> Text;
    // Whether the writer writes it: the BRO items only in the BRO-delivery file, the
    // texts of a user-defined height or coordinate system only with such a system.
    std::function<bool(const TCpt &, Writer)> Written = [](const TCpt &, Writer) { return true; };
    // What comes back where it is not the field itself.
    std::function<QString(const TCpt &)> Back = nullptr;
};

QString Number(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QString Day(rtl::TDateTime date)
{
    int year = 0, month = 0, day = 0;
    rtl::DecodeDate(date, year, month, day);
    return QStringLiteral("%1-%2-%3").arg(year).arg(month).arg(day);
}

// The standard a file names without the application class the writers append to it,
// for the class comes back as the sounding's class.
QString StandardWithoutClass(const TCpt &sounding)
{
    QString text = sounding.TestStandardName;
    const QString classText = GetCptClassStr(sounding.Application_class);
    if (text.endsWith(classText))
        text.chop(classText.size());
    return text.trimmed();
}

// Every header field the writers write and the reader reads back.
const std::vector<HeaderField> &HeaderFields()
{
    const auto bro = [](const TCpt &, Writer writer) { return writer == Writer::Bro; };
    const auto text = [](QString TCpt::*field) { return [field](const TCpt &s) { return s.*field; }; };
    const auto var = [](double TFactors::*field, int decimals) {
        return [field, decimals](const TCpt &s) { return Number(s.factors.get()->*field, decimals); };
    };
    static const std::vector<HeaderField> fields = {
        {"test id", text(&TCpt::SoundingNr)},
        {"project id", text(&TCpt::JobNumber)},
        {"project name", text(&TCpt::ProjectName)},
        {"client", text(&TCpt::ClientName)},
        {"location", text(&TCpt::Location)},
        {"cone", text(&TCpt::ConeNumber)},
        {"calibration date", text(&TCpt::CalibrationDate)},
        {"saturation fluid", text(&TCpt::MT1015), [](const TCpt &s, Writer) { return UPressent(s); }},
        {"standard", StandardWithoutClass},
        {"application class", [](const TCpt &s) { return QString::number(int(s.Application_class)); }},
        {"rig name", text(&TCpt::CPT_Unit_name)},
        {"rig capacity", [](const TCpt &s) { return QString::number(s.CapacityOfTheRig); }},
        {"anchoring", [](const TCpt &s) { return QString::number(int(s.Reaction_force)); }},
        {"rig type", [](const TCpt &s) { return QString::number(int(s.Unit_type)); }},
        {"unusual circumstances", text(&TCpt::MT11_unusual_circumstances)},
        {"zero drift corrected", [](const TCpt &s) { return QString::number(s.MT20); }},
        {"interruptions processed", [](const TCpt &s) { return QString::number(s.MT21); }},
        {"remark 1", text(&TCpt::Remark)},
        {"remark 2", text(&TCpt::Remark2)},
        {"zid method", [](const TCpt &s) { return QString::number(int(s.MT42)); }},
        {"xyid method", [](const TCpt &s) { return QString::number(int(s.MT43)); }},
        // The company stands in for an operator nobody named.
        {"operator", text(&TCpt::Operator), [](const TCpt &, Writer) { return true; },
         [](const TCpt &s) { return s.Operator.isEmpty() ? s.CompanyName : s.Operator; }},
        {"company", text(&TCpt::CompanyName)},
        {"company number", text(&TCpt::CompanyAdres)},
        // A file without a country code gets the preferences' in its COMPANYID.
        {"company country", [](const TCpt &s) { return QString::number(s.CompanyAreaCode); },
         [](const TCpt &, Writer) { return true; },
         [](const TCpt &s) {
             return s.CompanyAreaCode != 0 ? QString::number(s.CompanyAreaCode)
                                           : MainWindow->ConstValues->LandCode();
         }},
        {"start date", [](const TCpt &s) { return Day(s.StartDate); }},
        {"start time", [](const TCpt &s) { return QString::number(rtl::Round(s.StartTime * 86400)); }},
        {"height system", [](const TCpt &s) { return QString::number(int(s.Zid)); }},
        {"own height system", text(&TCpt::ZidSystem), [](const TCpt &s, Writer) { return s.Zid == Own; }},
        {"ground level", [](const TCpt &s) { return Number(s.GroundLevel, 3); }},
        {"coordinate system", [](const TCpt &s) { return QString::number(int(s.XYIDSystemCode)); }},
        {"own coordinate system", text(&TCpt::XYIDSystem),
         [](const TCpt &s, Writer) { return s.XYIDSystemCode == OwnC; }},
        {"x", [](const TCpt &s) { return Number(s.XID_EW, 3); }},
        {"y", [](const TCpt &s) { return Number(s.YID_NS, 3); }},
        {"pre-drilled depth", [](const TCpt &s) { return Number(s.PreDrill, 3); }},
        {"pre-drilled", [](const TCpt &s) { return QString::number(s.UsePreDrill); }},
        {"water level", [](const TCpt &s) { return s.UseWaterlevel ? Number(s.Waterlevel, 3) : QString(); }},
        {"penetration length", [](const TCpt &s) { return Number(s.PenetrationLength, 3); }},
        {"cone tip area", var(&TFactors::MeasureVar1, 1)},
        {"sleeve area", var(&TFactors::MeasureVar2, 1)},
        {"cone area quotient", var(&TFactors::MeasureVar3, 3)},
        {"sleeve area quotient", var(&TFactors::MeasureVar4, 3)},
        {"sleeve distance", var(&TFactors::MeasureVar5, 3)},
        {"stop criterion", var(&TFactors::MeasureVar17, 0)},
        {"measurement variable 6", var(&TFactors::MeasureVar6, 3)},
        {"measurement variable 7", var(&TFactors::MeasureVar7, 3)},
        {"measurement variable 8", var(&TFactors::MeasureVar8, 3)},
        {"measurement variable 9", var(&TFactors::MeasureVar9, 3)},
        {"measurement variable 10", var(&TFactors::MeasureVar10, 3)},
        {"measurement variable 11", var(&TFactors::MeasureVar11, 3)},
        {"measurement variable 15", var(&TFactors::MeasureVar15, 3)},
        {"measurement variable 18", var(&TFactors::MeasureVar18, 3)},
        {"measurement variable 19", var(&TFactors::MeasureVar19, 3)},
        {"measurement variable 20", var(&TFactors::MeasureVar20, 3)},
        {"measurement variable 21", var(&TFactors::MeasureVar21, 3)},
        {"measurement variable 22", var(&TFactors::MeasureVar22, 3)},
        {"measurement variable 23", var(&TFactors::MeasureVar23, 3)},
        {"measurement variable 24", var(&TFactors::MeasureVar24, 3)},
        {"measurement variable 25", var(&TFactors::MeasureVar25, 3)},
        {"measurement variable 26", var(&TFactors::MeasureVar26, 3)},
        {"measurement variable 27", var(&TFactors::MeasureVar27, 3)},
        {"measurement variable 28", var(&TFactors::MeasureVar28, 3)},
        {"measurement variable 29", var(&TFactors::MeasureVar29, 3)},
        {"measurement variable 30", var(&TFactors::MeasureVar30, 3)},
        {"measurement variable 31", var(&TFactors::MeasureVar31, 3)},
        {"measurement variable 32", var(&TFactors::MeasureVar32, 3)},
        {"measurement variable 33", var(&TFactors::MeasureVar33, 3)},
        {"measurement variable 34", var(&TFactors::MeasureVar34, 3)},
        {"measurement variable 35", var(&TFactors::MeasureVar35, 3)},
        {"measurement variable 36", var(&TFactors::MeasureVar36, 3)},
        {"measurement variable 37", var(&TFactors::MeasureVar37, 3)},
        {"measurement variable 38", var(&TFactors::MeasureVar38, 3)},
        {"measurement variable 39", var(&TFactors::MeasureVar39, 3)},
        {"measurement variable 40", var(&TFactors::MeasureVar40, 3)},
        {"measurement variable 41", var(&TFactors::MeasureVar41, 3)},
        {"children", [](const TCpt &s) { return QString::number(s.ChildFileNames->size()); }},
        {"registry company", text(&TCpt::MT101_naam), bro},
        {"registry company number", text(&TCpt::MT101_kvk), bro},
        {"delivery framework", text(&TCpt::Delivery_framework), bro},
        {"acquisition framework", text(&TCpt::Acquisition_framework), bro},
        {"surveyor", text(&TCpt::MT104_naam), bro},
        {"surveyor number", text(&TCpt::MT104_kvk), bro},
        {"survey date", [](const TCpt &s) { return Day(s.MT105); }, bro},
        {"processor", text(&TCpt::MT106_naam), bro},
        {"processor number", text(&TCpt::MT106_kvk), bro},
        {"processing date", [](const TCpt &s) { return Day(s.MT107); }, bro},
        {"surface", text(&TCpt::Surface_qualification), bro},
        {"dissipation test", [](const TCpt &s) { return QString::number(s.MT109); }, bro},
        {"expert correction", [](const TCpt &s) { return QString::number(s.MT110); }, bro},
        {"extra investigation", [](const TCpt &s) { return QString::number(s.MT111); }, bro},
        {"date 112", [](const TCpt &s) { return Day(s.MT112); }, bro},
        {"date 113", [](const TCpt &s) { return Day(s.MT113); }, bro},
        {"date 114", [](const TCpt &s) { return Day(s.MT114); }, bro},
    };
    return fields;
}

// Every header field comes back as it was opened.
void ExpectSameHeader(const TCpt &original, const TCpt &reread, Writer writer, const std::string &what)
{
    for (const HeaderField &field : HeaderFields()) {
        if (!field.Written(original, writer))
            continue;
        const QString expected = field.Back ? field.Back(original) : field.Text(original);
        EXPECT_EQ(field.Text(reread).toStdString(), expected.toStdString()) << what << ": " << field.Name;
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
        // A file of nothing but voids opens without a sample: there is nothing to save,
        // and the save says so.
        if (std::all_of(original.Sounding->SignalList.begin(), original.Sounding->SignalList.end(),
                        [](const auto &signal) { return signal->ValueList.empty(); })) {
            EXPECT_THROW(Save(writer, *original.Sounding, original.Tests, dir.filePath("voids.gef")),
                         std::exception)
                << what;
            return;
        }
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
        ExpectSameHeader(*original.Sounding, *reread.Sounding, writer, what);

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
            EXPECT_EQ(test.TestNumber, original.Tests[i]->TestNumber) << what;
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
    const std::vector<double> irregular = irregular_gef::Lengths();
    const struct {
        const char *File;
        const char *Shape;
        double Interval_cm;
        std::size_t FsSamples;
        // The file's text, for a file written here rather than a fixture.
        QByteArray Text = {};
    } cases[] = {
        {"gef_quoted_header_fs_rf_every_2cm_last_three_rows_void.gef",
         "rows of voids below the last reading: fs and Rf, shortened by the sleeve offset, end above the "
         "last "
         "row written, and keep their samples when reopened",
         2, 7},
        {"gef_zone_only_at_0m_then_irregular_lengths_from_6cm.gef",
         "a row at 0 m with only a column the program makes no signal of: no reading, so the steps are taken "
         "from the first reading, before and after a save (12, 9, 10 and 10 cm: the first more than 15 % off "
         "the median, so their mean, 10.25 cm)",
         10.25, 4},
        {"gef_qc_fs_first_row_length_void_999_999_then_every_6cm.gef",
         "a first row whose length is void (999.999): no sample, so no step is taken from it", 6, 6},
        {"gef_qc_fs_one_scan_at_30cm.gef",
         "a single scan has no step: the default interval, not the step from 30 cm down to it", 2, 1},
        {"gef_qc_fs_rf_length_void_0_first_row_at_0m_qc_only_irregular_steps.gef",
         "a length void declared as 0 and a first row at 0 m with qc only: the row is read, so the steps are "
         "taken from 0 m (the first, 6 cm, far from their 7.5 cm median: their mean, 0.74 m over 8)",
         9.25, 7},
        {"gef_qc_fs_first_row_all_void_at_0m_then_every_2cm_from_1cm_qc_void_at_1cm.gef",
         "a first row of voids at 0 m is passed over, a row with one value void is not: 2 cm", 2, 3},
        {"gef_qc_fs_rf_sleeve_distance_0mm_every_2cm.gef",
         "a sleeve distance of 0 mm drops no fs sample, and is written so that the reopened file does not "
         "take the preferences' distance",
         2, 8},
        {"void_row_at_3cm_between_readings.gef",
         "a row at 3 cm with qc and fs void and a value only in a column the program does not read: no "
         "reading, yet the interval is taken from the step to it; written back as a row of voids, it keeps "
         "2 cm (the sleeve, 2 cm above the tip, drops the last reading)",
         2, 2,
         "#GEFID= 1, 1, 0\r\n#FILEOWNER= Sondeer B.V.\r\n#COLUMN= 4\r\n"
         "#COLUMNINFO= 1, m, sondeertrajectlengte, 1\r\n#COLUMNINFO= 2, MPa, conusweerstand, 2\r\n"
         "#COLUMNINFO= 3, MPa, plaatselijke wrijving, 3\r\n#COLUMNINFO= 4, -, zone Robertson, 99\r\n"
         "#COLUMNVOID= 2, -9999\r\n#COLUMNVOID= 3, -9999\r\n#COLUMNVOID= 4, -9999\r\n#LASTSCAN= 5\r\n"
         "#MEASUREMENTVAR= 5, 20, mm, afstand conus tot midden kleefmantel\r\n"
         "#REPORTCODE= GEF-CPT-Report, 1, 1, 0\r\n#TESTID= S9\r\n#EOH=\r\n"
         "0.00 -9999 -9999 -9999\r\n0.01 0.410 0.004 3\r\n0.03 -9999 -9999 4\r\n0.05 0.520 0.006 3\r\n"
         "0.07 0.610 0.007 3\r\n"},
        {"irregular_steps_from_5mm.gef",
         "first steps of millimetres, then irregular steps of about 6 cm: the mean step, from the first scan "
         "(the sleeve, 10 cm above the tip, drops two readings)",
         100 * irregular_gef::MeanStep(irregular), irregular.size() - 2, irregular_gef::Sounding(irregular)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Shape);
        QString file = QStringLiteral(TARVANE_TEST_DATA_DIR "/") + QLatin1String(c.File);
        if (!c.Text.isEmpty()) {
            QDir().mkpath(dir.filePath(QStringLiteral("shapes")));
            file = dir.filePath(QStringLiteral("shapes/") + QLatin1String(c.File));
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            ASSERT_EQ(out.write(c.Text), c.Text.size());
        }
        Opened original;
        ASSERT_TRUE(Open(file, original)) << c.File;
        EXPECT_NEAR(original.Sounding->DepthInterval_cm, c.Interval_cm, 1e-9) << c.File;
        const TSignal *fs = original.Sounding->getSignal(TSignalIdent::fs);
        ASSERT_NE(fs, nullptr) << c.File;
        EXPECT_EQ(fs->ValueList.size(), c.FsSamples) << c.File;
        RoundTrip(file);
    }
}

// Where the rod stood at the last reading's length, rows of voids before, between and
// after the scans there: the two in front of a reading at that length lie between
// readings and are saved and read back in their places, as every such row is; the one
// after the last reading lies below it and is not written.
TEST_P(GefExportRoundTripTest, RowsOfVoidsAmongTheScansAtTheLastLength)
{
    const QString file = QStringLiteral(
        TARVANE_TEST_DATA_DIR "/gef_qc_fs_rows_of_voids_before_between_and_after_scans_at_last_length.gef");
    // Each row's length and how many readings at it stand before it.
    const std::vector<std::pair<double, std::uint32_t>> kept{{0.14, 0}, {0.18, 0}, {0.18, 1}};
    const auto expectKept = [&](const TCpt &sounding, const char *what) {
        SCOPED_TRACE(what);
        ASSERT_EQ(sounding.RowsWithoutReading.size(), kept.size());
        for (std::size_t i = 0; i < kept.size(); ++i) {
            EXPECT_NEAR(sounding.RowsWithoutReading[i].Length, kept[i].first, 1e-9) << i;
            EXPECT_EQ(sounding.RowsWithoutReading[i].ReadingsBefore, kept[i].second) << i;
        }
        const TSignal *qc = sounding.getSignal(TSignalIdent::qc);
        ASSERT_NE(qc, nullptr);
        std::vector<double> lengths;
        for (const TValueRecord &sample : qc->ValueList)
            lengths.push_back(std::round(sample.Length * 1000) / 1000);
        EXPECT_EQ(lengths, (std::vector<double>{0.10, 0.12, 0.16, 0.18, 0.18}));
    };
    Opened original;
    ASSERT_TRUE(Open(file, original));
    expectKept(*original.Sounding, "opened");
    TDissipationList none;
    const QString written =
        Save(GetParam(), *original.Sounding, none, dir.filePath(QStringLiteral("voids.gef")));
    // The saved data lines: each one's length, and whether it holds a reading.
    QStringList rows;
    bool data = false;
    for (const QString &line : ReadLines(written)) {
        if (data && !line.trimmed().isEmpty()) {
            const QStringList fields =
                line.split(QRegularExpression(QStringLiteral("[ ;]+")), Qt::SkipEmptyParts);
            const bool reading = fields.size() > 1 && fields[1].toDouble() > -9999;
            rows << QString::number(fields.value(0).toDouble(), 'f', 2) + (reading ? "" : " void");
        }
        data = data || line.startsWith(QLatin1String("#EOH="));
    }
    // The row at 0 m is the one a writer puts in front.
    EXPECT_EQ(rows.join(", ").toStdString(),
              "0.00 void, 0.10, 0.12, 0.14 void, 0.16, 0.18 void, 0.18, 0.18 void, 0.18");
    Opened reread;
    ASSERT_TRUE(Open(written, reread));
    expectKept(*reread.Sounding, "saved and opened");
}

// Header fields a save once changed: each is written where the reader takes it from
// (an empty text as the placeholder other programs expect) and comes back as it was
// opened.
TEST_P(GefExportRoundTripTest, HeaderFieldsThatASaveChanged)
{
    const QString source =
        QStringLiteral(TARVANE_TEST_DATA_DIR "/") +
        QStringLiteral("gef_qc_operator_in_fileowner_company_in_companyid_no_project_name.gef");
    const struct {
        const char *Field;
        QString TCpt::*Member;
        const char *Opened;
        const char *Line;
    } cases[] = {
        {"operator", &TCpt::Operator, "J. de Vries", "#FILEOWNER= J. de Vries"},
        {"company", &TCpt::CompanyName, "Sondeer B.V.", "#COMPANYID= Sondeer B.V., 27084615, 31"},
        {"project name", &TCpt::ProjectName, "", "#PROJECTNAME= Unfortunately unknown"},
        {"test id", &TCpt::SoundingNr, "", "#TESTID= Unfortunately unknown"},
    };
    Opened original;
    ASSERT_TRUE(Open(source, original));
    const QString written =
        Save(GetParam(), *original.Sounding, original.Tests, dir.filePath(QStringLiteral("S.GEF")));
    const QStringList lines = ReadLines(written);
    Opened reread;
    ASSERT_TRUE(Open(written, reread));
    for (const auto &c : cases) {
        EXPECT_EQ((*original.Sounding).*c.Member, QString::fromLatin1(c.Opened)) << c.Field;
        EXPECT_TRUE(lines.contains(QString::fromLatin1(c.Line))) << c.Field << ": " << c.Line;
        EXPECT_EQ((*reread.Sounding).*c.Member, QString::fromLatin1(c.Opened)) << c.Field;
    }
    // Without an operator the company is the file's owner.
    original.Sounding->Operator.clear();
    const QString again =
        Save(GetParam(), *original.Sounding, original.Tests, dir.filePath(QStringLiteral("T.GEF")));
    EXPECT_TRUE(ReadLines(again).contains(QStringLiteral("#FILEOWNER= Sondeer B.V.")));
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
    ASSERT_LT(double(sounding->getSignal(TSignalIdent::qc)->ValueList.back().Depth), 0.52);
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

// A million scans whose lengths, written to five significant figures, repeat from
// 1,000 m on (a tenth of a metre there, 2 cm steps), with voids in qc and fs now on one
// scan at a length, now on another, and now and then a row of voids: saved and
// reopened, every scan comes back with its own values, each once.
TEST_P(GefExportRoundTripShapes, AMillionScansAtRepeatedLengthsComeBackScanForScan)
{
    constexpr int Scans = 1000000;
    const auto lengthText = [](int i) { return QByteArray::number(0.02 * (i + 1), 'e', 4); };
    const auto length = [&](int i) { return lengthText(i).toDouble(); };
    const auto rowOfVoids = [](int i) { return i % 10007 == 5; };
    const auto qcVoid = [&](int i) { return i % 101 == 3 || rowOfVoids(i); };
    const auto fsVoid = [&](int i) { return (i % 103 == 7 && i % 101 != 3) || rowOfVoids(i); };
    const auto qc = [](int i) { return 1 + (i % 997) * 0.001; };
    const auto fs = [](int i) { return 0.01 + (i % 89) * 0.0001; };
    QByteArray text = "#GEFID= 1, 1, 0\r\n#COLUMN= 3\r\n#COLUMNINFO= 1, m, penetration length, 1\r\n"
                      "#COLUMNINFO= 2, MPa, cone resistance, 2\r\n#COLUMNINFO= 3, MPa, local friction, 3\r\n"
                      "#COLUMNVOID= 2, -9999\r\n#COLUMNVOID= 3, -9999\r\n"
                      "#MEASUREMENTVAR= 5, 0, mm, distance cone to centre of friction sleeve\r\n"
                      "#REPORTCODE= GEF-CPT-Report, 1, 1, 0\r\n#TESTID= M1\r\n#EOH=\r\n";
    text.reserve(40 * Scans);
    for (int i = 0; i < Scans; ++i)
        text += lengthText(i) + ' ' + QByteArray::number(qcVoid(i) ? -9999.0 : qc(i), 'f', 4) + ' ' +
                QByteArray::number(fsVoid(i) ? -9999.0 : fs(i), 'f', 4) + "\r\n";
    const QString source = dir.filePath(QStringLiteral("million.gef"));
    {
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(text), text.size());
    }
    text = QByteArray();
    Opened opened;
    ASSERT_TRUE(Open(source, opened));
    sounding = std::move(opened.Sounding);
    ASSERT_GT(length(Scans - 1), 1000);
    const Opened reread = SavedAndOpened("million_saved.gef");
    const TCpt &back = *reread.Sounding;
    const std::vector<TSampleRow> rows = SampleRowsByLength(
        {back.SignalList.front().get(), back.getSignal(TSignalIdent::qc), back.getSignal(TSignalIdent::fs)});
    int readings = 0;
    for (int i = 0; i < Scans; ++i)
        readings += rowOfVoids(i) ? 0 : 1;
    ASSERT_EQ(rows.size(), std::size_t(readings));
    EXPECT_EQ(back.RowsWithoutReading.size(), std::size_t(Scans - readings));
    const TSampleList &qcBack = back.getSignal(TSignalIdent::qc)->ValueList;
    const TSampleList &fsBack = back.getSignal(TSignalIdent::fs)->ValueList;
    int wrong = 0;
    std::size_t r = 0;
    for (int i = 0; i < Scans && wrong < 5; ++i) {
        if (rowOfVoids(i))
            continue;
        const TSampleRow &row = rows[r++];
        const auto same = [&](int sample, bool isVoid, const TSampleList &samples, double value) {
            return isVoid ? sample < 0
                          : sample >= 0 && std::fabs(samples[std::size_t(sample)].Value - value) < 5e-5;
        };
        if (std::fabs(row.Length - length(i)) < 5e-5 && same(row.Samples[1], qcVoid(i), qcBack, qc(i)) &&
            same(row.Samples[2], fsVoid(i), fsBack, fs(i)))
            continue;
        ++wrong;
        ADD_FAILURE() << "scan " << i << " at " << length(i) << " m";
    }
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
