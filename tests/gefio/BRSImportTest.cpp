// The maker's field log files: header, instrument, channels, data lines, inclination,
// dissipation tests, and the variants of real logs that the reader must survive.
#include "gefio/BRSImport.h"

#include "GefTestFiles.h"
#include "model/MySysUtils.h"
#include "model/dissipation.h"
#include "model/factors.h"
#include "platform/IniFile.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"
#include "support/ScriptedMainWindow.h"

#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utility>

using gef_test::Fixture;
using gef_test::WriteFile;

namespace
{

using enum TSignalIdent;

// The field log most tests read or edit. Variant replaces its lines, and many expected values in
// HeaderOfTheFixture and SignalsAndDataOfTheFixture come from it.
constexpr const char *kFixture = "field_log_qc_fs_u2_and_one_dissipation_test.BRS";

// A file's time to the nanosecond, and set so: the reader tells a rewritten log by it.
timespec ModifiedAt(const QString &path)
{
    struct stat status {
    };
    // stat must succeed; st_mtim carries the modification time with its nanoseconds.
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    return status.st_mtim;
}

void SetModified(const QString &path, timespec modified)
{
    // utimensat takes the access time first and the modification time second; both get the same
    // value.
    const timespec times[2] = {modified, modified};
    EXPECT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    // Reading the time back checks that the file system keeps nanoseconds. Without that, the tests
    // that keep a changed log's time would not show what they claim.
    const timespec now = ModifiedAt(path);
    EXPECT_EQ(now.tv_sec, modified.tv_sec);
    EXPECT_EQ(now.tv_nsec, modified.tv_nsec);
}

// The fixture's raw bytes, CR LF line ends included. A failed open is recorded and gives empty
// bytes.
QByteArray FixtureBytes()
{
    QFile file(Fixture(kFixture));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

class BRSImportTest : public ::testing::Test
{
  protected:
    // A new importer for each read fills the fixture's sounding; the result is what import
    // returns.
    bool Read(const QString &path)
    {
        TBRSImport importer(path, &sounding);
        return importer.import();
    }
    // The fixture with one line replaced by another (an empty replacement drops it);
    // the line must be there.
    QString Variant(const QByteArray &line, const QByteArray &replacement)
    {
        QByteArray bytes = FixtureBytes();
        // The CR LF belongs to the match, and QByteArray::replace changes every occurrence, not
        // only the first.
        const QByteArray from = line + "\r\n";
        EXPECT_TRUE(bytes.contains(from)) << line.toStdString();
        // An empty replacement removes the line with its CR LF. Any other replacement gets a CR LF
        // added, so one holding "\r\n" puts in several lines.
        bytes.replace(from, replacement.isEmpty() ? QByteArray() : replacement + "\r\n");
        // Every variant goes to variant.BRS and replaces the one before, so a variant must be read
        // before the next is made.
        return WriteFile(dir, QStringLiteral("variant.BRS"), bytes);
    }
    // A log with the given channel sections, Format and data lines.
    QString Channels(const QByteArray &channels, int count, const QByteArray &format, const QByteArray &lines,
                     bool ch3 = true)
    {
        // The smallest log the reader takes: a software version, which
        // WithoutSoftwareVersionNothingIsRead shows is needed, and the zero shifts.
        QByteArray bytes = "[General]\r\nSoftware_version=1\r\n[Zeroshifts_before_penetration_mV]\r\n";
        // ch3=false leaves out the ch3 zero shift, which PorePressureChannelsNeedTheirZeroShift
        // shows the pore-pressure channels depend on.
        if (ch3)
            bytes += "ch3=0\r\n";
        bytes += "[ChannelList]\r\nCount=" + QByteArray::number(count) + "\r\n" + channels;
        // Samples=9 whatever the number of lines given; the tests that read these logs get one
        // sample per data line.
        bytes += "[Data]\r\nFormat=" + format + "\r\nSamples=9\r\n" + lines;
        return WriteFile(dir, QStringLiteral("channels.BRS"), bytes);
    }
    const TSignal &Signal(TSignalIdent ident) const
    {
        // A missing signal fails the expectation and returns a static empty signal. The caller's
        // checks then fail instead of dereferencing null.
        const TSignal *signal = sounding.getSignal(ident);
        EXPECT_NE(signal, nullptr) << TCpt::getSignalStr(ident).toStdString();
        static const TSignal none;
        return signal ? *signal : none;
    }
    // The Srcvalue1 of each sample, in list order.
    std::vector<double> Values(const TSignal &signal) const
    {
        std::vector<double> values;
        for (const TValueRecord &sample : signal.ValueList)
            values.push_back(sample.Srcvalue1);
        return values;
    }
    // Each signal's kind in list order, duplicates kept, so comparing these also checks the order
    // of the signals.
    std::vector<TSignalIdent> Kinds() const
    {
        std::vector<TSignalIdent> kinds;
        for (const auto &signal : sounding.SignalList)
            kinds.push_back(signal->SignalIdent);
        return kinds;
    }

    TScriptedMainWindow state;
    TCpt sounding;
    QTemporaryDir dir;
};

TEST_F(BRSImportTest, HeaderOfTheFixture)
{
    const QString path = Fixture(kFixture);
    ASSERT_TRUE(Read(path));
    // The sounding records the path it was read from.
    EXPECT_EQ(sounding.OneFileName(), path);
    EXPECT_EQ(sounding.CPT_Unit_name, "Unit 7");
    EXPECT_EQ(sounding.MT104_naam, "Veldwerk BV");
    EXPECT_EQ(sounding.MT106_naam, "Veldwerk BV");
    EXPECT_EQ(sounding.CapacityOfTheRig, 200);
    EXPECT_EQ(sounding.ProjectName, "P");
    EXPECT_EQ(sounding.JobNumber, "J1");
    EXPECT_EQ(sounding.Operator, "Jan");
    EXPECT_EQ(sounding.SoundingNr, "CPT01");
    EXPECT_EQ(sounding.ClientName, "Klant");
    EXPECT_EQ(sounding.MT1015, "Glycerine");
    EXPECT_EQ(sounding.Location, "Dijk");
    // Date and time are compared as encoded values.
    EXPECT_DOUBLE_EQ(sounding.StartDate, rtl::EncodeDate(2020, 5, 12));
    EXPECT_DOUBLE_EQ(sounding.StartTime, rtl::EncodeTime(8, 30, 0, 0));
    EXPECT_DOUBLE_EQ(sounding.PreDrill, 0.5);
    EXPECT_TRUE(sounding.UsePreDrill);
    EXPECT_DOUBLE_EQ(sounding.Waterlevel, 1.5);
    EXPECT_DOUBLE_EQ(sounding.GroundLevel, 1.25);
    EXPECT_DOUBLE_EQ(sounding.YID_NS, 123456.78);
    EXPECT_EQ(sounding.YID_NS_Str, "N");
    // A lower-case "e" is not the east side, and "987.6e" is no number.
    EXPECT_DOUBLE_EQ(sounding.XID_EW, 0);
    EXPECT_EQ(sounding.XID_EW_Str, "");
    // "ü" is one Windows-1252 byte in the file.
    EXPECT_EQ(sounding.XYIDSystem, "Gauss-Krüger: coordinate system");
    EXPECT_EQ(sounding.XYIDSystemCode, GK);
    EXPECT_EQ(sounding.Zid, NAP);
    EXPECT_EQ(sounding.Application_class, Application_class_2);
    EXPECT_DOUBLE_EQ(sounding.DepthInterval_cm, 1);

    EXPECT_EQ(sounding.ConeNumber, "S123");
    EXPECT_EQ(sounding.CalibrationDate, "01-01-2020");
    const TFactors &factors = *sounding.factors;
    // MeasureVar1 is the channel 1 area times 100: area 10 gives 1000, just as channel 2's area
    // 150 gives 15000.
    EXPECT_DOUBLE_EQ(factors.MeasureVar1, 1000);
    EXPECT_DOUBLE_EQ(factors.MeasureVar2, 15000);
    EXPECT_DOUBLE_EQ(factors.MeasureVar3, 0.8);
    // MeasureVar4 comes from the program's constants, not from the log.
    EXPECT_DOUBLE_EQ(factors.MeasureVar4, state.ConstValues->f_AlphaSleeve);
    // MeasureVar5 is the sleeve distance in the log divided by 10;
    // FilterPositionDistancesAndApplicationClass traces 80 to 8.
    EXPECT_DOUBLE_EQ(factors.MeasureVar5, 8);
    // MeasureVar7, 8 and 9 mark the filter at u1, u2 or u3 with a single 1; 0, 1, 0 is the u2
    // place.
    EXPECT_DOUBLE_EQ(factors.MeasureVar7, 0);
    EXPECT_DOUBLE_EQ(factors.MeasureVar8, 1);
    EXPECT_DOUBLE_EQ(factors.MeasureVar9, 0);
    EXPECT_DOUBLE_EQ(factors.MeasureVar42, 4);
    EXPECT_DOUBLE_EQ(sounding.ConeInformation->Channel1Cal().Area, 10);
    EXPECT_DOUBLE_EQ(sounding.ConeInformation->Channel2Cal().Area, 150);

    // The last status text reports the import.
    ASSERT_FALSE(state.StatusTexts.empty());
    EXPECT_EQ(state.StatusTexts.back(), "BRS cpt file imported");
}

TEST_F(BRSImportTest, SignalsAndDataOfTheFixture)
{
    ASSERT_TRUE(Read(Fixture(kFixture)));
    // The length and depth signals come first, then the channels in list order, and the
    // sample-time signal last.
    EXPECT_EQ(Kinds(), (std::vector{PenetrationLength_Signal, Depth_Signal, qc, fs, u2, SampleTime}));

    // 12;0.01;0.01;5.5;0.05;0.1;  and  14;0.02;0.03;5.7;0.06;0.11;
    EXPECT_EQ(Values(Signal(PenetrationLength_Signal)), (std::vector{0.01, 0.02}));
    EXPECT_EQ(Values(Signal(Depth_Signal)), (std::vector{0.01, 0.03}));
    EXPECT_EQ(Values(Signal(qc)), (std::vector{5.5, 5.7}));
    EXPECT_EQ(Values(Signal(fs)), (std::vector{0.05, 0.06}));
    EXPECT_EQ(Values(Signal(u2)), (std::vector{0.1, 0.11}));
    // No "Sample time" title: the time is the first column.
    EXPECT_EQ(Values(Signal(SampleTime)), (std::vector{12.0, 14.0}));
    // Every signal's sample holds the length and depth of its line, here the second line's 0.02
    // and 0.03, with Srcvalue2 0.
    for (TSignalIdent ident : {PenetrationLength_Signal, Depth_Signal, qc, fs, u2, SampleTime}) {
        const TValueRecord &second = Signal(ident).ValueList.at(1);
        EXPECT_DOUBLE_EQ(second.Length, 0.02) << TCpt::getSignalStr(ident).toStdString();
        EXPECT_DOUBLE_EQ(second.Depth, 0.03) << TCpt::getSignalStr(ident).toStdString();
        EXPECT_DOUBLE_EQ(second.Srcvalue2, 0);
        EXPECT_EQ(Signal(ident).CalcMethod, calcm10);
        EXPECT_TRUE(Signal(ident).StoreInFile);
    }
    // The penetration length is the last sample's length.
    EXPECT_DOUBLE_EQ(sounding.PenetrationLength, 0.02);

    const TSignal &qcSignal = Signal(qc);
    EXPECT_EQ(qcSignal.SignalUnitStr, "Cone resistance [MPa]");
    EXPECT_EQ(qcSignal.ShortSignalUnitStr, "qc in MPa");
    EXPECT_EQ(qcSignal.Color, 0x0000FFu);
    EXPECT_EQ(qcSignal.FormatId, fi4_3);
    EXPECT_EQ(Signal(fs).FormatId, fi4_4);
    EXPECT_EQ(Signal(fs).Color, 0xFF0000u);
    EXPECT_EQ(Signal(u2).Color, 0x008000u);
    EXPECT_EQ(Signal(PenetrationLength_Signal).SignalUnitStr, "Pentration length in m");
    EXPECT_EQ(Signal(PenetrationLength_Signal).ShortSignalUnitStr, "Length m");
    EXPECT_EQ(Signal(Depth_Signal).SignalUnitStr, "Depth in m");
    EXPECT_EQ(Signal(SampleTime).SignalUnitStr, "Sampletime in s");
    EXPECT_EQ(Signal(SampleTime).ShortSignalUnitStr, "Sampletime");
    // The channels are present kinds; the reader's own length, depth and time signals
    // are only appended.
    for (TSignalIdent ident : {qc, fs, u2})
        EXPECT_TRUE(sounding.IdentSet.test(ident));
    for (TSignalIdent ident : {PenetrationLength_Signal, Depth_Signal, SampleTime})
        EXPECT_FALSE(sounding.IdentSet.test(ident));
}

// The data lines are read from the file as they come, the rest of the log before: the
// section may stand anywhere, its Format after its lines, among comments and blank
// lines; every entry after its first two is a line of data, and a second section of
// that name is not read.
TEST_F(BRSImportTest, DataSectionAnywhereInTheLog)
{
    const QByteArray fixture = FixtureBytes();
    // The fixture's data section runs from [Data] up to [PPDT]; it is cut out and put back in the
    // forms below.
    const qsizetype begin = fixture.indexOf("[Data]");
    const qsizetype end = fixture.indexOf("[PPDT]");
    const QByteArray format = "Format=Time;Length [m];Depth [m];QC;FS;U2;";
    // The lines hold a comment, a blank line, spaces around a line and a bare LF; only the two
    // data lines give samples.
    const QByteArray lines =
        "12;0.01;0.01;5.5;0.05;0.1;\r\n; a comment\r\n\r\n 14;0.02;0.03;5.7;0.06;0.11; \n";
    // The log without its data section, followed by a lower-case [data] section at the end. Its
    // line of nines would show in the lengths and times if it were read.
    const QByteArray rest =
        fixture.left(begin) + fixture.mid(end) + "[data]\r\n" + format + "\r\nSamples=1\r\n9;9;9;9;9;9;\r\n";
    // The second case spells the header [ DATA ] with spaces and starts it with Samples and Count.
    // Its Format at the end still names the columns of the lines before it.
    const struct {
        const char *What;
        QByteArray Data;
        std::vector<double> Lengths, Times;
    } cases[] = {
        {"first in the file", "[Data]\r\n" + format + "\r\nSamples=2\r\n" + lines, {0.01, 0.02}, {12, 14}},
        // "Format=Time;..." is a line of zeros: "Length [m]" is no number.
        {"its Format after its lines",
         "[ DATA ]\r\nSamples=2\r\nCount=2\r\n" + lines + format + "\r\n",
         {0.01, 0.02, 0},
         {12, 14, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        // A fresh sounding per case, so the samples of the previous case do not add up.
        sounding = TCpt();
        ASSERT_TRUE(Read(WriteFile(dir, QStringLiteral("anywhere.BRS"), c.Data + rest)));
        EXPECT_EQ(Kinds(), (std::vector{PenetrationLength_Signal, Depth_Signal, qc, fs, u2, SampleTime}));
        EXPECT_EQ(Values(Signal(PenetrationLength_Signal)), c.Lengths);
        EXPECT_EQ(Values(Signal(SampleTime)), c.Times);
        // u2 has as many samples as there are lengths, the zero line included.
        EXPECT_EQ(Values(Signal(u2)).size(), c.Lengths.size());
    }
}

// The data lines are read from the file a second time. A log that changed in between
// is refused for it, and the sounding is left as it was: never a sounding of two files,
// nor a part of one. Here the change keeps the file's size and time, and the log's
// sections were read before (for its tests): only the second read can tell.
TEST_F(BRSImportTest, ALogChangedBetweenItsReadsIsRefused)
{
    const QByteArray fixture = FixtureBytes();
    // Everything before the data lines, ending in Samples=2.
    const QByteArray head = fixture.left(fixture.indexOf("[Data]")) +
                            "[Data]\r\nFormat=Time;Length [m];Depth [m];QC;FS;U2;\r\nSamples=2\r\n";
    const QByteArray tail = fixture.mid(fixture.indexOf("[PPDT]"));
    // Two data lines, a comment at the limit on a line's length and a short one.
    const QByteArray first = "12;0.01;0.01;5.5;0.05;0.1;\r\n";
    const QByteArray second = "14;0.02;0.03;5.7;0.06;0.11;\r\n";
    // The long comment is MaxReadableLineLength characters before its CR LF, right at the limit.
    // The short one is 28 bytes with its CR LF.
    const QByteArray longComment = ";" + QByteArray(textfile::MaxReadableLineLength - 1, 'x') + "\r\n";
    const QByteArray comment = ";xxxxxxxxxxxxxxxxxxxxxxxxx\r\n";
    const QByteArray data = first + second + longComment + comment;
    const QString changed = QStringLiteral("S1.BRS changed while it was read: it is not read.");
    const struct {
        const char *What;
        QByteArray Data;
        QString Refusal;
    } cases[] = {
        {"unchanged", data, QString()},
        {"a data line made a comment", ";" + first.mid(1) + second + longComment + comment, changed},
        {"a comment made a data line", first + second + longComment + "16;0.03;0.04;5.9;0.07;0.2;\r\n",
         changed},
        {"two lines made one past the limit on a line's length",
         first + second + longComment.chopped(2) + "xx" + comment,
         QStringLiteral(
             "S1.BRS changed while it was read: S1.BRS has a line longer than 10000 characters, which "
             "no file of its kind has: it is not read.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        ASSERT_EQ(c.Data.size(), data.size());
        // Each case starts from the unchanged log.
        const QString path = WriteFile(dir, QStringLiteral("S1.BRS"), head + data + tail);
        sounding = TCpt();
        TBRSImport importer(path, &sounding);
        // Counting the dissipation tests reads the log's sections now, before the change.
        ASSERT_EQ(importer.NumberOfPPDsQXBlogfile(path).size(), 1);
        // The time before the change, put back after it.
        const timespec modified = ModifiedAt(path);
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(head + c.Data + tail);
        }
        SetModified(path, modified);

        // A refusal arrives as EInOutError; the text stays empty when import returns.
        QString refusal;
        try {
            EXPECT_TRUE(importer.import());
        } catch (const EInOutError &e) {
            refusal = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(refusal.toStdString(), c.Refusal.toStdString());
        // Unchanged, both data lines are read; refused, the sounding has no signals at all.
        if (c.Refusal.isEmpty())
            EXPECT_EQ(Values(Signal(PenetrationLength_Signal)).size(), 2U);
        else
            EXPECT_TRUE(sounding.SignalList.empty());
    }
}

// What the seam does to the log once its sections were read, before its data lines
// are read again: once, then nothing.
struct TReplacement {
    // Nothing leaves the log alone, Renamed writes a new file and renames it over the log, and
    // Rewritten writes into the log itself.
    enum { Nothing, Renamed, Rewritten } How = Nothing;
    QByteArray Bytes;
    // The time set on the written file.
    timespec Modified{};
};
// The seam is a plain function, so the test hands it the replacement through this global.
TReplacement Replacement;

void ReplaceTheLog(const QString &FileName)
{
    // Taking the replacement and leaving Nothing behind makes the seam act once. The test reads
    // How afterwards to see that the seam ran.
    const TReplacement r = std::exchange(Replacement, {});
    if (r.How == TReplacement::Nothing)
        return;
    // Renamed: another file takes the name, as an editor or a copy saves it.
    const QString target = r.How == TReplacement::Renamed ? FileName + QStringLiteral(".new") : FileName;
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // All the bytes must be written, so the replacement keeps the original's size.
        ASSERT_EQ(file.write(r.Bytes), r.Bytes.size());
    }
    // The time goes on the written file before the rename, which leaves it unchanged. The file
    // renamed in is another inode carrying the chosen time.
    SetModified(target, r.Modified);
    if (r.How == TReplacement::Renamed) {
        ASSERT_EQ(::rename(QFile::encodeName(target).constData(), QFile::encodeName(FileName).constData()),
                  0);
    }
}

// Removes the seam and clears the replacement when the test ends, even when an ASSERT leaves it
// early, so other tests read logs without it.
struct SeamReset {
    ~SeamReset()
    {
        setFieldLogReadForTests(nullptr);
        Replacement = {};
    }
};

// A log replaced or rewritten between the read of its sections and the read of its
// data lines is refused: never the header of one file with the data of another (here
// its qc and fs columns swapped). Each replacement keeps the number of data lines and
// the size; what tells it is the file's identity, or its time, down to a nanosecond.
TEST_F(BRSImportTest, ALogReplacedBetweenItsReadsIsRefused)
{
    SeamReset reset;
    setFieldLogReadForTests(&ReplaceTheLog);
    const QByteArray log = FixtureBytes();
    // The QC and FS titles are exchanged: same size and line count, but qc and fs come from each
    // other's columns.
    QByteArray swapped = log;
    swapped.replace("Format=Time;Length [m];Depth [m];QC;FS;U2;",
                    "Format=Time;Length [m];Depth [m];FS;QC;U2;");
    ASSERT_NE(swapped, log);
    ASSERT_EQ(swapped.size(), log.size());
    // Half a second past a whole second, so one nanosecond more is a different time.
    const timespec written{1'700'000'000, 500'000'000};
    const QString changed = QStringLiteral("S1.BRS changed while it was read: it is not read.");
    // Each replaced case leaves one sign. The first is a later time, the second only another inode
    // with the same time to the nanosecond, and the third the same inode one nanosecond later.
    const struct {
        const char *What;
        TReplacement Replacement;
        QString Refusal;
    } cases[] = {
        {"left alone", {TReplacement::Nothing, {}, {}}, QString()},
        {"renamed over it, written later",
         {TReplacement::Renamed, swapped, {written.tv_sec + 2, 0}},
         changed},
        {"renamed over it with its time to the nanosecond",
         {TReplacement::Renamed, swapped, written},
         changed},
        {"rewritten in place a nanosecond later",
         {TReplacement::Rewritten, swapped, {written.tv_sec, written.tv_nsec + 1}},
         changed},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        const QString path = WriteFile(dir, QStringLiteral("S1.BRS"), log);
        // The log gets the known time before each read.
        SetModified(path, written);
        Replacement = c.Replacement;
        sounding = TCpt();
        QString refusal;
        try {
            EXPECT_TRUE(Read(path));
        } catch (const EInOutError &e) {
            refusal = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(Replacement.How, TReplacement::Nothing) << "the seam was not called";
        EXPECT_EQ(refusal.toStdString(), c.Refusal.toStdString());
        if (c.Refusal.isEmpty()) {
            // Left alone, qc and fs hold the fixture's columns, not swapped ones.
            EXPECT_EQ(Values(Signal(qc)), (std::vector{5.5, 5.7}));
            EXPECT_EQ(Values(Signal(fs)), (std::vector{0.05, 0.06}));
        } else {
            EXPECT_TRUE(sounding.SignalList.empty());
        }
    }
}

TEST_F(BRSImportTest, WithoutSoftwareVersionNothingIsRead)
{
    // The line removed, and the line left with no value.
    for (const QByteArray &replacement : {QByteArray(), QByteArray("Software_version=")}) {
        TCpt cpt;
        // Import refuses and leaves the sounding as it was, file name included.
        TBRSImport importer(Variant("Software_version=3.1.4", replacement), &cpt);
        EXPECT_FALSE(importer.import());
        EXPECT_TRUE(cpt.SignalList.empty());
        EXPECT_EQ(cpt.ProjectName, "");
        EXPECT_EQ(cpt.OneFileName(), "");
        // The dissipation import of the same log refuses too and records no child file.
        TDissipation test(&cpt);
        EXPECT_FALSE(
            importer.ImportPPDQXBLogfile(&test, &cpt, Variant("Software_version=3.1.4", replacement), 1));
        EXPECT_TRUE(test.ValueList.empty());
        EXPECT_TRUE(cpt.ChildFileNames->isEmpty());
    }
    // An absent file gives false, not an exception.
    EXPECT_FALSE(Read(dir.filePath("absent.BRS")));
    // No status text is set in any of these cases.
    EXPECT_TRUE(state.StatusTexts.empty());
}

TEST_F(BRSImportTest, StrictGroundLevelAndStartTime)
{
    const QString badLevel = Variant("Ground_level=1.25", "Ground_level=1,25 m");
    // A ground level that is not a plain number throws instead of reading as 0.
    EXPECT_THROW(Read(badLevel), rtl::EConvertError);
    const QString badTime = Variant("Start_time=08:30:00", "Start_time=half past eight");
    EXPECT_THROW(Read(badTime), rtl::EConvertError);
    TCpt cpt;
    TDissipation test(&cpt);
    TBRSImport importer(badTime, &cpt);
    // The dissipation import reads the start time as well and throws the same way.
    EXPECT_THROW(importer.ImportPPDQXBLogfile(&test, &cpt, badTime, 1), rtl::EConvertError);

    // Absent, both are fine: ground level 0, start time untouched.
    TCpt absent;
    absent.StartTime = 0.25;
    TBRSImport(Variant("Ground_level=1.25", ""), &absent).import();
    EXPECT_DOUBLE_EQ(absent.GroundLevel, 0);
    TCpt noTime;
    noTime.StartTime = 0.25;
    // An empty value counts as absent: StartTime keeps the 0.25 set before the import.
    ASSERT_TRUE(TBRSImport(Variant("Start_time=08:30:00", "Start_time="), &noTime).import());
    EXPECT_DOUBLE_EQ(noTime.StartTime, 0.25);
}

TEST_F(BRSImportTest, Coordinates)
{
    struct Case {
        const char *Line;
        double YID_NS, XID_EW;
        const char *NS, *EW;
    };
    // For N_S the side letter is taken before or after the number, and "n" reads as N. "north"
    // gives side N with value 0.
    const Case cases[] = {
        {"Coor_N_S=123456.78n", 123456.78, 0, "N", ""},
        {"Coor_N_S=S 4567.5", 4567.5, 0, "S", ""},
        {"Coor_N_S=north", 0, 0, "N", ""},
        {"Coor_E_W=987.6E", 123456.78, 987.6, "N", "E"},
        {"Coor_E_W=W98", 123456.78, 98, "N", "W"},
        // The rest must be a number with a decimal point.
        {"Coor_E_W=12,5", 123456.78, 0, "N", ""},
    };
    // Each case replaces only its own key's line, so the other coordinate keeps the fixture's. N_S
    // cases keep XID_EW 0 with an empty side from 987.6e, and E_W cases keep 123456.78 N.
    for (const Case &c : cases) {
        const QByteArray line(c.Line);
        const QByteArray key = line.left(line.indexOf('='));
        const QByteArray fixtureLine = key == "Coor_N_S" ? "Coor_N_S=123456.78N" : "Coor_E_W=987.6e";
        TCpt cpt;
        ASSERT_TRUE(TBRSImport(Variant(fixtureLine, line), &cpt).import());
        EXPECT_DOUBLE_EQ(cpt.YID_NS, c.YID_NS) << c.Line;
        EXPECT_DOUBLE_EQ(cpt.XID_EW, c.XID_EW) << c.Line;
        EXPECT_EQ(cpt.YID_NS_Str, QLatin1String(c.NS)) << c.Line;
        EXPECT_EQ(cpt.XID_EW_Str, QLatin1String(c.EW)) << c.Line;
    }
}

TEST_F(BRSImportTest, CoordinateSystemsAndReferenceLevels)
{
    // The fixture's line as its bytes stand, ü as \xFC; each case replaces it.
    const QByteArray systemLine = "Coor_system=Gauss-Kr\xFCger: coordinate system";
    struct SystemCase {
        QByteArray Line;
        TCoordinateLevel Code;
        const char16_t *System;
    };
    // System names are matched with case, so "spcs" is unknown yet still becomes the system text.
    // "Other, namely:" takes the text of the following Own_coor line as the system.
    const SystemCase systems[] = {
        {"Coor_system=RD Rijksdriehoeksco\xF6rdinatensysteem (The Netherlands)", RD,
         u"RD Rijksdriehoekscoördinatensysteem (The Netherlands)"},
        {"Coor_system=Belgian Bessel: coordinate system", BB, u"Belgian Bessel: coordinate system"},
        {"Coor_system=UTM-9N: coordinate system", UTM9N, u"UTM-9N: coordinate system"},
        {"Coor_system=SPCS", SPCS, u"SPCS"},
        {"Coor_system=Other, namely:\r\nOwn_coor=Lokaal grid", OwnC, u"Lokaal grid"},
        // Unknown texts keep the sounding's default system.
        {"Coor_system=spcs", RD, u"spcs"},
    };
    for (const SystemCase &c : systems) {
        TCpt cpt;
        ASSERT_TRUE(TBRSImport(Variant(systemLine, c.Line), &cpt).import());
        EXPECT_EQ(cpt.XYIDSystemCode, c.Code) << c.Line.toStdString();
        EXPECT_EQ(cpt.XYIDSystem, QString::fromUtf16(c.System)) << c.Line.toStdString();
    }

    struct LevelCase {
        QByteArray Line;
        TZidLevel Zid;
    };
    // Levels are matched with case as well: "taw" and a missing line both give NAP.
    const LevelCase levels[] = {
        {"Ref_Level=Own reference level", Own},
        {"Ref_Level=Low Low Water Spring", LLWS},
        {"Ref_Level=Ostend Level", OstL},
        {"Ref_Level=TAW", TAW},
        {"Ref_Level=Normal Null", NNULL},
        {"Ref_Level=taw", NAP},
        {"", NAP},
    };
    for (const LevelCase &c : levels) {
        TCpt cpt;
        // TAW beforehand, so the NAP of the last two cases is set by the reader, not left over.
        cpt.Zid = TAW;
        ASSERT_TRUE(TBRSImport(Variant("Ref_Level=NAP", c.Line), &cpt).import());
        EXPECT_EQ(cpt.Zid, c.Zid) << c.Line.toStdString();
    }
}

// The field software writes these names in English; the log reads the same whatever
// language the program speaks, although the header editor shows the words translated.
TEST_F(BRSImportTest, CoordinateSystemAndOwnLevelInEveryLanguage)
{
    struct LanguageReset {
        // Back to English at the end, however the loop ends.
        ~LanguageReset() { i18n::UseLanguage(QStringLiteral("en")); }
    } reset;
    // The fixture's lines replaced; each variant is read before the next is written.
    const QByteArray systemLine = "Coor_system=Gauss-Kr\xFCger: coordinate system";
    for (const char *language : {"en", "nl", "de", "fr"}) {
        i18n::UseLanguage(QString::fromLatin1(language));
        TCpt cpt;
        ASSERT_TRUE(
            TBRSImport(Variant(systemLine, "Coor_system=Geographic Coordinate System"), &cpt).import())
            << language;
        EXPECT_EQ(cpt.XYIDSystemCode, GCS) << language;
        EXPECT_EQ(cpt.XYIDSystem, QStringLiteral("Geographic Coordinate System")) << language;
        // The own reference level and an own grid read the same in each language.
        TCpt level;
        ASSERT_TRUE(TBRSImport(Variant("Ref_Level=NAP", "Ref_Level=Own reference level"), &level).import())
            << language;
        EXPECT_EQ(level.Zid, Own) << language;
        TCpt grid;
        ASSERT_TRUE(
            TBRSImport(Variant(systemLine, "Coor_system=Other, namely:\r\nOwn_coor=Grid 4"), &grid).import())
            << language;
        EXPECT_EQ(grid.XYIDSystemCode, OwnC) << language;
        EXPECT_EQ(grid.XYIDSystem, QStringLiteral("Grid 4")) << language;
    }
}

TEST_F(BRSImportTest, FilterPositionDistancesAndApplicationClass)
{
    struct FilterCase {
        QByteArray Line;
        double Var7, Var8, Var9;
    };
    const QByteArray operatorLine = "Operator=Jan";
    // Each case adds the filter line after the operator line. u1 and U3 are both recognized, cone
    // marks no filter, and the unchanged log gives the u2 place.
    for (const FilterCase &c : {FilterCase{"Operator=Jan", 0, 1, 0},
                                {"Operator=Jan\r\nPosition of pore pressure filter=u1", 1, 0, 0},
                                {"Operator=Jan\r\nPosition of pore pressure filter=U3", 0, 0, 1},
                                {"Operator=Jan\r\nPosition of pore pressure filter=cone", 0, 0, 0}}) {
        TCpt cpt;
        ASSERT_TRUE(TBRSImport(Variant(operatorLine, c.Line), &cpt).import());
        EXPECT_DOUBLE_EQ(cpt.factors->MeasureVar7, c.Var7) << c.Line.toStdString();
        EXPECT_DOUBLE_EQ(cpt.factors->MeasureVar8, c.Var8) << c.Line.toStdString();
        EXPECT_DOUBLE_EQ(cpt.factors->MeasureVar9, c.Var9) << c.Line.toStdString();
    }

    const QByteArray sleeveLine = "Distance between tip and centre of friction sleeve=80";
    struct DistanceCase {
        QByteArray Line;
        double Var5, Var42;
    };
    // The extra module's distance rounds half to even: 45 mm gives 4 cm, 55 mm 6 cm.
    for (const DistanceCase &c :
         {DistanceCase{sleeveLine + "\r\nDistance between tip and extra sensor module=45", 8, 4},
          {sleeveLine + "\r\nDistance between tip and extra sensor module=55", 8, 6},
          {sleeveLine + "\r\nDistance between tip and extra sensor module=0x40", 8, 6},
          {"Distance between tip and centre of friction sleeve=75", 7.5, 4},
          {"", 7, 4}}) {
        // The sleeve distance is divided by 10: 80 gives 8, 75 gives 7.5, and with no line it is
        // 7. The module's 45 and 55 give 4.5 and 5.5 before rounding. Without an added line,
        // MeasureVar42 keeps the fixture's 4.
        TCpt cpt;
        ASSERT_TRUE(TBRSImport(Variant(sleeveLine, c.Line), &cpt).import());
        EXPECT_DOUBLE_EQ(cpt.factors->MeasureVar5, c.Var5) << c.Line.toStdString();
        EXPECT_DOUBLE_EQ(cpt.factors->MeasureVar42, c.Var42) << c.Line.toStdString();
    }

    // Only the eight classes exist; anything else is class 3.
    struct ClassCase {
        QByteArray Line;
        TApplicationclass Class;
    };
    for (const ClassCase &c : {ClassCase{"Application class=0", Application_class_1_plus},
                               {"Application class=7", Application_class_7},
                               {"Application class=9", Application_class_3},
                               {"Application class=-1", Application_class_3},
                               {"Application class=two", Application_class_3},
                               {"", Application_class_3}}) {
        TCpt cpt;
        ASSERT_TRUE(TBRSImport(Variant("Application class=2", c.Line), &cpt).import());
        EXPECT_EQ(cpt.Application_class, c.Class) << c.Line.toStdString();
    }
}

TEST_F(BRSImportTest, ChannelWithoutAreaKeepsTheConesAreas)
{
    // Absent, zero and negative areas leave channel 1's area and MeasureVar1 as set above. qc is
    // still read, and channel 2 still gives 15000.
    for (const QByteArray &line : {QByteArray(), QByteArray("Area=0"), QByteArray("Area=-10")}) {
        TCpt cpt;
        cpt.ConeInformation->Channel1Cal().Area = 15;
        cpt.factors->MeasureVar1 = 1500;
        ASSERT_TRUE(TBRSImport(Variant("Area=10", line), &cpt).import());
        EXPECT_DOUBLE_EQ(cpt.ConeInformation->Channel1Cal().Area, 15) << line.toStdString();
        EXPECT_DOUBLE_EQ(cpt.factors->MeasureVar1, 1500) << line.toStdString();
        EXPECT_NE(cpt.getSignal(qc), nullptr);
        EXPECT_DOUBLE_EQ(cpt.factors->MeasureVar2, 15000);
    }
    // A large area is multiplied without overflow.
    TCpt cpt;
    // 2147483646 times 100 is 214748364600, beyond a 32-bit int.
    ASSERT_TRUE(TBRSImport(Variant("Area=10", "Area=2147483646"), &cpt).import());
    EXPECT_DOUBLE_EQ(cpt.factors->MeasureVar1, 214748364600.0);
}

TEST_F(BRSImportTest, ChannelWithoutTitleHasNoSamples)
{
    // Without the U2 title the u2 channel still makes a signal, with no samples, and the other
    // columns read as before.
    ASSERT_TRUE(Read(
        Variant("Format=Time;Length [m];Depth [m];QC;FS;U2;", "Format=Time;Length [m];Depth [m];QC;FS;")));
    EXPECT_TRUE(Signal(u2).ValueList.empty());
    EXPECT_EQ(Values(Signal(qc)), (std::vector{5.5, 5.7}));
    EXPECT_EQ(Values(Signal(SampleTime)), (std::vector{12.0, 14.0}));

    // A last title without its ";" is not found either.
    TCpt cpt;
    // "U2" at the end without ";" is not matched, so u2 is empty again while fs keeps its two
    // samples.
    ASSERT_TRUE(TBRSImport(Variant("Format=Time;Length [m];Depth [m];QC;FS;U2;",
                                   "Format=Time;Length [m];Depth [m];QC;FS;U2"),
                           &cpt)
                    .import());
    EXPECT_TRUE(cpt.getSignal(u2)->ValueList.empty());
    EXPECT_EQ(cpt.getSignal(fs)->ValueList.size(), 2u);
}

TEST_F(BRSImportTest, EmptyFormatReadsNoColumn)
{
    ASSERT_TRUE(Read(Variant("Format=Time;Length [m];Depth [m];QC;FS;U2;", "Format=")));
    // No titles: no length or depth signal, only the channel and time signals, all empty, and a
    // penetration length of 0.
    EXPECT_EQ(Kinds(), (std::vector{qc, fs, u2, SampleTime}));
    for (const auto &signal : sounding.SignalList)
        EXPECT_TRUE(signal->ValueList.empty());
    EXPECT_DOUBLE_EQ(sounding.PenetrationLength, 0);
}

TEST_F(BRSImportTest, PorePressureChannelsNeedTheirZeroShift)
{
    // Types 1, 303, 4 and 305 are qc, u1, u2 and u3, as ChannelCodes lists.
    const QByteArray channels = "[Signal1]\r\nType=1\r\n[Signal2]\r\nType=303\r\n[Signal3]\r\nType=4\r\n"
                                "[Signal4]\r\nType=305\r\n";
    const QByteArray format = "Time;Length [m];QC;U1;U2;U3;";
    const QByteArray lines = "1;0.1;2.0;0.01;0.02;0.03;\r\n";
    // Without the ch3 zero shift none of u1, u2 or u3 is kept. The format has no depth title, so
    // there is no depth signal either.
    ASSERT_TRUE(Read(Channels(channels, 4, format, lines, false)));
    EXPECT_EQ(Kinds(), (std::vector{PenetrationLength_Signal, qc, SampleTime}));

    TCpt withShift;
    ASSERT_TRUE(TBRSImport(Channels(channels, 4, format, lines, true), &withShift).import());
    // With the zero shift the signals are length, qc, u1, u2, u3 and time, and the pore pressures
    // are read unscaled.
    ASSERT_EQ(withShift.SignalList.size(), 6u);
    EXPECT_DOUBLE_EQ(withShift.getSignal(u1)->ValueList.at(0).Srcvalue1, 0.01);
    EXPECT_DOUBLE_EQ(withShift.getSignal(u2)->ValueList.at(0).Srcvalue1, 0.02);
    EXPECT_DOUBLE_EQ(withShift.getSignal(u3)->ValueList.at(0).Srcvalue1, 0.03);
    EXPECT_EQ(withShift.getSignal(u3)->ShortSignalUnitStr, "u3 in MPa");
}

TEST_F(BRSImportTest, InclinationComponentsGiveTheResultant)
{
    // Types 6 and 7 are i_x and i_y.
    const QByteArray channels = "[Signal1]\r\nType=6\r\nSignalUnitStr=Inclination X\r\n"
                                "[Signal2]\r\nType=7\r\nSignalUnitStr=Inclination Y\r\n";
    ASSERT_TRUE(Read(Channels(channels, 2, "Time;Length [m];Depth [m];Incl. X;Incl. Y;",
                              "5;0.5;0.48;3;4;\r\n6;0.6;0.58;-6;8;\r\n")));
    // The resultant is appended after the time signal.
    EXPECT_EQ(Kinds(), (std::vector{PenetrationLength_Signal, Depth_Signal, i_x, i_y, SampleTime, i_res}));
    const TSignal &resultant = Signal(i_res);
    // The resultant is the root of the summed squared components: 3 and 4 give 5, and -6 and 8
    // give 10. Each sample takes its line's length and depth.
    EXPECT_EQ(Values(resultant), (std::vector{5.0, 10.0}));
    EXPECT_DOUBLE_EQ(resultant.ValueList[1].Length, 0.6);
    EXPECT_DOUBLE_EQ(resultant.ValueList[1].Depth, 0.58);
    EXPECT_EQ(resultant.Color, 0xFF00FFu);
    EXPECT_EQ(resultant.SignalUnitStr, "Inclination [°]");
    EXPECT_EQ(Signal(i_x).ShortSignalUnitStr, "I(x) in °");
    EXPECT_EQ(Signal(i_x).Color, 0x0000FFu);

    // An i_y channel without a column: no samples to pair, no resultant samples.
    TCpt cpt;
    // Only the X title is in this format.
    ASSERT_TRUE(TBRSImport(Channels(channels, 2, "Time;Length [m];Incl. X;", "5;0.5;3;\r\n"), &cpt).import());
    ASSERT_NE(cpt.getSignal(i_res), nullptr);
    EXPECT_TRUE(cpt.getSignal(i_res)->ValueList.empty());
}

TEST_F(BRSImportTest, MagnetometerAxesOfTwoSensors)
{
    // The plot type is set before reading; the captions checked below are those read under it.
    state.SetPlotType(InternationalPlot);
    // Codes 11001 to 11006 are MagX to MagZ2. 999 and 998 are unknown codes whose captions decide,
    // as in ChannelCodes.
    const QByteArray channels =
        "[Signal1]\r\nType=11001\r\n[Signal2]\r\nType=11002\r\n[Signal3]\r\nType=11003\r\n"
        "[Signal4]\r\nType=11004\r\n[Signal5]\r\nType=11005\r\n[Signal6]\r\nType=11006\r\n"
        "[Signal7]\r\nType=999\r\nSignalUnitStr=MagZ lower\r\n"
        "[Signal8]\r\nType=998\r\nSignalUnitStr=Tilt\r\n";
    // Each axis title appears twice, with 11 to 13 in the first set and 21 to 23 in the second.
    ASSERT_TRUE(Read(Channels(channels, 8, "Time;Length [m];MagX;MagY;MagZ;MagX;MagY;MagZ;",
                              "1;0.1;11;12;13;21;22;23;\r\n")));
    // The unknown code naming no axis makes no signal; the one naming MagZ is a
    // second MagZ, which takes the readings of the lower MagZ title.
    EXPECT_EQ(Kinds(), (std::vector{PenetrationLength_Signal, MagX, MagY, MagZ, MagX2, MagY2, MagZ2, MagZ,
                                    SampleTime}));
    EXPECT_EQ(Values(Signal(MagX)), std::vector{11.0});
    EXPECT_EQ(Values(Signal(MagY)), std::vector{12.0});
    // Indexing tells the two MagZ signals apart: position 3 is the code 11003 channel, left empty,
    // and position 7 the one from code 999.
    EXPECT_TRUE(sounding.SignalList[3]->ValueList.empty());
    EXPECT_EQ(Values(*sounding.SignalList[7]), std::vector{13.0});
    // MagX2 and MagY2 take the second title of their axis; MagZ2 its second title too.
    EXPECT_EQ(Values(Signal(MagX2)), std::vector{21.0});
    EXPECT_EQ(Values(Signal(MagY2)), std::vector{22.0});
    EXPECT_EQ(Values(Signal(MagZ2)), std::vector{23.0});

    EXPECT_EQ(Signal(MagX).SignalUnitStr, "X-direction magnetic field [nT]");
    EXPECT_EQ(Signal(MagX).ShortSignalUnitStr, "Bx sensor down [nT]");
    EXPECT_EQ(Signal(MagX).Color, 0xFF0000u);
    EXPECT_EQ(Signal(MagY2).ShortSignalUnitStr, "By sensor up [nT]");
    EXPECT_EQ(Signal(MagY2).SignalUnitStr, "");
}

TEST_F(BRSImportTest, TitlesLengthTotalForceAndTemperatures)
{
    // Types 12, 12002, 112 and 13001 are Temperature, Ec_Temp, SampleTime and Gamma_radiation.
    const QByteArray channels = "[Signal1]\r\nType=12\r\n[Signal2]\r\nType=12002\r\n[Signal3]\r\nType=112\r\n"
                                "[Signal4]\r\nType=13001\r\n";
    // Titles are searched upper-cased; "Qt Hydr. [kN]" must be written exactly.
    ASSERT_TRUE(
        Read(Channels(channels, 4, "Time;Length [m];Qt Hydr. [kN];Temp. cone;Temp. module;Sample time;Gamma;",
                      "7;0.2;15;10.5;11.5;70;300;\r\n")));
    // Qt_Hydr, which no channel section names, comes first. There is no depth title, so no depth
    // signal. SampleTime appears twice: the code 112 channel and the appended time signal.
    EXPECT_EQ(Kinds(), (std::vector{Qt_Hydr, PenetrationLength_Signal, Temperature, Ec_Temp, SampleTime,
                                    Gamma_radiation, SampleTime}));
    EXPECT_EQ(Values(Signal(Qt_Hydr)), std::vector{15.0});
    EXPECT_EQ(Signal(Qt_Hydr).ShortSignalUnitStr, "Qt in kN");
    EXPECT_EQ(Signal(Qt_Hydr).SignalUnitStr, "");
    EXPECT_TRUE(sounding.IdentSet.test(Qt_Hydr));
    // The cone temperature 10.5 and the module temperature 11.5 sit in the columns of the first
    // and second "Temp." title.
    EXPECT_EQ(Values(Signal(Temperature)), std::vector{10.5});
    EXPECT_EQ(Values(Signal(Ec_Temp)), std::vector{11.5});
    EXPECT_EQ(Signal(Ec_Temp).Color, 0x800000u);
    EXPECT_EQ(Signal(Ec_Temp).ShortSignalUnitStr, "EC temp. in [°C]");
    // The channel of code 112 takes the samples; the appended time signal stays empty.
    EXPECT_EQ(Values(*sounding.SignalList[4]), std::vector{70.0});
    EXPECT_TRUE(sounding.SignalList[6]->ValueList.empty());
    EXPECT_EQ(Values(Signal(Gamma_radiation)), std::vector{300.0});
    // The first signal is Qt_Hydr: its last sample gives the penetration length.
    EXPECT_DOUBLE_EQ(sounding.PenetrationLength, 0.2);

    // Without "Length [m]" there is no length signal, but column 2 is still the length.
    TCpt cpt;
    // Count=1 with the same sections gives two signals; the only titles are "Len" and "Temp.".
    ASSERT_TRUE(TBRSImport(Channels(channels, 1, "Time;Len;Temp.;", "7;0.25;9;\r\n"), &cpt).import());
    ASSERT_EQ(cpt.SignalList.size(), 2u);
    EXPECT_DOUBLE_EQ(cpt.getSignal(Temperature)->ValueList.at(0).Length, 0.25);
    // With no depth title the depth equals the length, 0.25.
    EXPECT_DOUBLE_EQ(cpt.getSignal(Temperature)->ValueList.at(0).Depth, 0.25);
}

TEST_F(BRSImportTest, SleeveAndModuleShifts)
{
    // Seven 1 cm lines, sleeve 3 cm above the tip, magnetometer module 2 cm.
    const QByteArray channels = "[Signal1]\r\nType=2\r\n[Signal2]\r\nType=11001\r\n";
    // Line i holds time i, length 0.0i, fs i and MagX 10i.
    QByteArray lines;
    for (int i = 1; i <= 7; ++i)
        lines += QByteArray::number(i) + ";0.0" + QByteArray::number(i) + ";" + QByteArray::number(i) + ";" +
                 QByteArray::number(10 * i) + ";\r\n";
    // The Instrument section goes after the data, at the end of the log.
    QByteArray bytes = "[Instrument]\r\nDistance between tip and centre of friction sleeve=30\r\n"
                       "Distance between tip and extra sensor module=20\r\n";
    const QString path = Channels(channels, 2, "Time;Length [m];FS;MagX;", lines);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(bytes);
    file.close();

    ASSERT_TRUE(Read(path));
    // The 30 mm sleeve is three 1 cm lines, so fs drops its first three samples and keeps 4 to 7.
    // The 20 mm module drops two, leaving 30 to 70.
    EXPECT_EQ(Values(Signal(fs)), (std::vector{4.0, 5.0, 6.0, 7.0}));
    EXPECT_EQ(Values(Signal(MagX)), (std::vector{30.0, 40.0, 50.0, 60.0, 70.0}));

    // With the sleeve shift off, fs keeps all seven while MagX is still shifted.
    state.ConstValues->f_shiftfsbool = false;
    TCpt unshifted;
    ASSERT_TRUE(TBRSImport(path, &unshifted).import());
    EXPECT_EQ(unshifted.getSignal(fs)->ValueList.size(), 7u);
    EXPECT_EQ(unshifted.getSignal(MagX)->ValueList.size(), 5u);
}

TEST_F(BRSImportTest, ColumnSearch)
{
    struct Case {
        const char *Format;
        const char *Search;
        int First, Second;
    };
    // Positions count from 1, and 0 means not found; GetBRSPosValue2 gives the second match. A
    // title must be followed by ";", and the search ignores case. A title in the sixteenth field
    // is not found, as the cases with fifteen and sixteen fields show.
    const Case cases[] = {
        {"Time;Length [m];Depth [m];QC;FS;U2;", "QC", 4, 0},
        {"Time;Length [m];Depth [m];QC;FS;U2;", "Length [m]", 2, 0},
        {"Time;Length [m];Depth [m];QC;FS;U2;", "U2", 6, 0},
        {"Time;Length [m];Depth [m];QC;FS;U2", "U2", 0, 0},
        // "X" is found in "MAX" too.
        {"Time;Max force;Incl. X;", "X", 2, 3},
        {"Time;Temp. cone;temp. module;", "TEMP.", 2, 3},
        {"1;2;3;4;5;6;7;8;9;10;11;12;13;14;QC 15;QC 16;", "QC", 15, 0},
        {"1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;QC 16;", "QC", 0, 0},
        {"", "QC", 0, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(TBRSImport::GetBRSPosValue(QLatin1String(c.Format), QLatin1String(c.Search)), c.First)
            << c.Format << " / " << c.Search;
        EXPECT_EQ(TBRSImport::GetBRSPosValue2(QLatin1String(c.Format), QLatin1String(c.Search)), c.Second)
            << c.Format << " / " << c.Search;
    }

    struct Field {
        const char *Line;
        int Position;
        double Value;
    };
    // Fields count from 1, and the last needs no ";". A missing, empty or unreadable field, or
    // position 0, gives 0, and a decimal comma reads like a point.
    const Field fields[] = {
        {"12;0.01;0.02;5.5;", 4, 5.5},
        {"12;0.01;0.02;5.5", 4, 5.5},
        {"12;0.01;0.02;5.5;", 5, 0},
        {"12;0.01;0.02;5.5;", 9, 0},
        {"12;0,25;", 2, 0.25},
        {"12;;x;", 2, 0},
        {"12;;x;", 3, 0},
        {"12;0.01;", 0, 0},
    };
    for (const Field &f : fields)
        EXPECT_DOUBLE_EQ(TBRSImport::GetValueFromBrsDataline(QLatin1String(f.Line), f.Position), f.Value)
            << f.Line << " field " << f.Position;
}

TEST_F(BRSImportTest, ChannelCodes)
{
    struct Case {
        int Code;
        const char *Caption;
        std::optional<TSignalIdent> Kind;
    };
    // 0 gives NoSignal, but an unknown code without an axis name gives no value at all. Codes 2
    // and 3 both give fs. A known code wins over its caption. An unknown code takes the axis its
    // caption names, in any case, with MagY over MagX and MagZ over MagX when two are named.
    const Case cases[] = {
        {0, "", NoSignal},
        {1, "", qc},
        {2, "", fs},
        {3, "", fs},
        {4, "", u2},
        {5, "", i_res},
        {6, "", i_x},
        {7, "", i_y},
        {12, "", Temperature},
        {14, "", Qst},
        {15, "", Qt},
        {101, "", qc_a},
        {103, "", Qt_a},
        {112, "", SampleTime},
        {201, "", Rf},
        {303, "", u1},
        {305, "", u3},
        {11001, "", MagX},
        {11002, "", MagY},
        {11003, "", MagZ},
        {11004, "", MagX2},
        {11005, "", MagY2},
        {11006, "", MagZ2},
        {12001, "", Ec_GeoPoint},
        {12002, "", Ec_Temp},
        {13001, "", Gamma_radiation},
        {1, "MagZ", qc},
        {42, "magx", MagX},
        {42, "MagX or MagY", MagY},
        {42, "MAGZ MAGX", MagZ},
        {42, "Tilt", std::nullopt},
        {2147483647, "", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GetSignalIdent(c.Code, QLatin1String(c.Caption)), c.Kind) << c.Code << " " << c.Caption;
}

TEST_F(BRSImportTest, DissipationTests)
{
    const QString path = Fixture(kFixture);
    TBRSImport importer(path, &sounding);
    ASSERT_TRUE(importer.import());
    // Each test is listed by number and by depth to two decimals.
    EXPECT_EQ(importer.NumberOfPPDsQXBlogfile(path), QStringList{QStringLiteral("1 At depth 5.00")});

    TDissipation test(&sounding);
    ASSERT_TRUE(importer.ImportPPDQXBLogfile(&test, &sounding, path, 1));
    // The test's file name is the log's path with .D, its number and .GEF, and it joins the
    // sounding's child file names.
    EXPECT_EQ(test.DFileName, path + ".D1.GEF");
    EXPECT_EQ(*sounding.ChildFileNames, QStringList{path + ".D1.GEF"});
    EXPECT_DOUBLE_EQ(test.Depth, 5.0);
    EXPECT_EQ(test.TestNumber, "1");
    ASSERT_EQ(test.ValueList.size(), 2u);
    // The second sample has no cone resistance of its own: the first one's carries over.
    EXPECT_DOUBLE_EQ(test.ValueList[0].Time, 10);
    EXPECT_DOUBLE_EQ(test.ValueList[0].Value, 0.12);
    EXPECT_DOUBLE_EQ(test.ValueList[0].QcValue, 4.0);
    EXPECT_DOUBLE_EQ(test.ValueList[1].Time, 20);
    EXPECT_DOUBLE_EQ(test.ValueList[1].Value, 0.10);
    EXPECT_DOUBLE_EQ(test.ValueList[1].QcValue, 4.0);
}

TEST_F(BRSImportTest, SeveralDissipationTests)
{
    QByteArray bytes = FixtureBytes();
    // Count is raised to 3 and a section for the second test is added; the third test gets no
    // section.
    bytes.replace("[PPDT]\r\nCount=1\r\n", "[PPDT]\r\nCount=3\r\n");
    bytes += "[PPDT2]\r\nLength=12.345\r\nSamples=1\r\nStart=0\r\nS1U=9\r\nInterval=1\r\nS1qc=1\r\nS1T=5\r\n"
             "S3T=7\r\nS2T=x\r\n";
    const QString path = WriteFile(dir, QStringLiteral("tests.BRS"), bytes);
    TBRSImport importer(path, &sounding);
    // 12.345 is listed as 12.35, and the third test, having no section, at depth 0.00.
    EXPECT_EQ(importer.NumberOfPPDsQXBlogfile(path),
              (QStringList{QStringLiteral("1 At depth 5.00"), QStringLiteral("2 At depth 12.35"),
                           QStringLiteral("3 At depth 0.00")}));

    // A new parent: importing a test fills the parent's header from the log without import being
    // called.
    TCpt parent;
    TDissipation second(&parent);
    ASSERT_TRUE(importer.ImportPPDQXBLogfile(&second, &parent, path, 2));
    EXPECT_EQ(parent.OneFileName(), path);
    EXPECT_EQ(parent.ProjectName, "P");
    EXPECT_EQ(parent.JobNumber, "J1");
    EXPECT_EQ(parent.SoundingNr, "CPT01");
    EXPECT_DOUBLE_EQ(parent.StartDate, rtl::EncodeDate(2020, 5, 12));
    EXPECT_DOUBLE_EQ(parent.StartTime, rtl::EncodeTime(8, 30, 0, 0));
    EXPECT_EQ(second.TestNumber, "2");
    EXPECT_DOUBLE_EQ(second.Depth, 12.345);
    // Samples from the fifth entry: "S1U=9" is the fourth and is not read; the time
    // that is no integer counts as 0.
    ASSERT_EQ(second.ValueList.size(), 2u);
    EXPECT_DOUBLE_EQ(second.ValueList[0].Time, 5);
    EXPECT_DOUBLE_EQ(second.ValueList[0].Value, 0);
    EXPECT_DOUBLE_EQ(second.ValueList[0].QcValue, 1);
    EXPECT_DOUBLE_EQ(second.ValueList[1].Time, 0);

    TDissipation third(&parent);
    ASSERT_TRUE(importer.ImportPPDQXBLogfile(&third, &parent, path, 3));
    // A test without its section still imports, with no samples and depth 0.
    EXPECT_TRUE(third.ValueList.empty());
    EXPECT_DOUBLE_EQ(third.Depth, 0);
    // Only the imported tests 2 and 3 are children, in the order they were imported.
    EXPECT_EQ(*parent.ChildFileNames, (QStringList{path + ".D2.GEF", path + ".D3.GEF"}));
}

} // namespace
