// Broken and hostile GEF files through the sounding import, the dissipation import
// and the data paste: each is read, declined or refused as the open routine expects,
// and a file that is declined or refused leaves the sounding (or test) as it was.
#include "gefio/gefimport.h"
#include "model/MySysUtils.h"
#include "model/dissipation.h"
#include "model/factors.h"
#include "platform/TextFile.h"
#include "support/ScriptedMainWindow.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

namespace
{

using enum TSignalIdent;

QString WriteFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    EXPECT_EQ(file.write(bytes), bytes.size());
    return path;
}

// A file one byte above what any reader takes in; sparse, so it costs no disk.
QString WriteHugeFile(const QTemporaryDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_TRUE(file.resize(textfile::MaxReadableFileSize + 1));
    return path;
}

// A sounding of length and qc with the given header lines and data block.
QByteArray Sounding(const QByteArray &header, const QByteArray &data, const QByteArray &columns = "2")
{
    return "#GEFID= 1, 1, 0\r\n#COLUMN= " + columns +
           "\r\n#COLUMNINFO= 1, m, length, 1\r\n#COLUMNINFO= 2, MPa, qc, 2\r\n" + header + "#EOH=\r\n" + data;
}

// The bytes 0x00 and 0xFF among the text.
QByteArray WithZeroAndFf(const char *before, const char *between, const char *after)
{
    return QByteArray(before) + '\0' + QByteArray(between) + '\xFF' + QByteArray(after);
}

const QByteArray kThreeScans = "0.00 1.0\r\n0.02 1.1\r\n0.04 1.2\r\n";

// What the open routine makes of one read: the status text it shows (a declined file
// is named with the reason the importer gives).
enum class Outcome { Opened, Declined, NotValid };

const char *StatusOf(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Opened:
        return "GEF-file opened";
    case Outcome::Declined:
        return "This is not a valid GEF-file: the file - the importer's reason";
    case Outcome::NotValid:
        return "This is not a valid GEF-file";
    }
    return "";
}

class GefImportMalformedTest : public ::testing::Test
{
  protected:
    void SetUp() override { Reset(); }

    // What the sounding held before: every failed read must leave it so.
    void Reset()
    {
        sounding.ClearSignalList();
        sounding.SoundingNr = "before";
        sounding.SetOneFileName("before.gef");
        sounding.DepthInterval_cm = 3;
        sounding.factors->MeasureVar5 = 7;
        TGefImport maker(QString(), &sounding);
        maker.Create_qc()->AddSignalValue(2.5, 0, 1, 1);
    }

    void ExpectAsBefore() const
    {
        EXPECT_EQ(sounding.SoundingNr, "before");
        EXPECT_EQ(sounding.OneFileName(), "before.gef");
        EXPECT_DOUBLE_EQ(sounding.DepthInterval_cm, 3);
        EXPECT_DOUBLE_EQ(sounding.factors->MeasureVar5, 7);
        ASSERT_EQ(sounding.SignalList.size(), 1u);
        ASSERT_EQ(sounding.SignalList[0]->ValueList.size(), 1u);
        EXPECT_DOUBLE_EQ(sounding.SignalList[0]->ValueList[0].Srcvalue1, 2.5);
    }

    // Reads the file as the open routine does; the error text when it raised.
    Outcome Import(const QString &path, std::string *error = nullptr)
    {
        TGefImport importer(path, &sounding);
        try {
            return importer.my_GEF_import() ? Outcome::Opened : Outcome::Declined;
        } catch (const std::runtime_error &e) {
            if (error)
                *error = e.what();
            return Outcome::NotValid;
        }
    }

    TScriptedMainWindow state;
    TCpt sounding;
    QTemporaryDir dir;
};

TEST_F(GefImportMalformedTest, EachBrokenFileEndsAsTheOpenRoutineExpects)
{
    const QByteArray longLine(100000, 'x');
    // Blanks between two fields count as one.
    const QByteArray longDataLine = "0.04" + QByteArray(100000 - 7, ' ') + "1.3";
    struct Case {
        const char *what;
        QByteArray bytes;
        Outcome outcome;
        int qcSamples; // of the file's qc signal when opened
        double lastQc;
    };
    const Case cases[] = {
        {"LASTSCAN 2,000,000,000 over three scans reads the three",
         Sounding("#LASTSCAN= 2000000000\r\n", kThreeScans), Outcome::Opened, 3, 1.2},
        {"2,000,000,000 columns and scans", Sounding("#LASTSCAN= 2000000000\r\n", kThreeScans, "2000000000"),
         Outcome::NotValid, 0, 0},
        {"more columns than the scans hold", Sounding("#LASTSCAN= 3\r\n", kThreeScans, "100"),
         Outcome::NotValid, 0, 0},
        {"a data line cut within its last field",
         Sounding("#LASTSCAN= 3\r\n", "0.00 1.0\r\n0.02 1.1\r\n0.04 1."), Outcome::Opened, 3, 1.0},
        {"a data line cut before its last field gives no sample",
         Sounding("#LASTSCAN= 3\r\n", "0.00 1.0\r\n0.02 1.1\r\n0.04"), Outcome::Opened, 2, 1.1},
        {"a data line cut inside a number gives no sample",
         Sounding("#LASTSCAN= 3\r\n", "0.00 1.0\r\n0.02 1.1\r\n0.04 1.6060e"), Outcome::Opened, 2, 1.1},
        {"a header line of 100,000 characters, longer than any GEF file has",
         Sounding("#LASTSCAN= 3\r\n#MEASUREMENTTEXT= 3, " + longLine + "\r\n", kThreeScans),
         Outcome::NotValid, 0, 0},
        {"a header line of 20,000 characters, the longest read",
         Sounding("#LASTSCAN= 3\r\n#MEASUREMENTTEXT= 3, " + QByteArray(20000 - 21, 'x') + "\r\n",
                  kThreeScans),
         Outcome::Opened, 3, 1.2},
        {"a data line of 100,000 characters",
         Sounding("#LASTSCAN= 3\r\n", "0.00 1.0\r\n0.02 1.1\r\n" + longDataLine + "\r\n"), Outcome::Opened, 3,
         1.3},
        {"bytes 0x00 and 0xFF in a header value",
         Sounding("#LASTSCAN= 3\r\n" + WithZeroAndFf("#TESTID= A", "B", "\r\n"), kThreeScans),
         Outcome::Opened, 3, 1.2},
        {"bytes 0x00 and 0xFF in the LASTSCAN keyword",
         Sounding(WithZeroAndFf("#LAST", "SCAN", "= 3\r\n"), kThreeScans), Outcome::Declined, 0, 0},
        {"an impossible start date", Sounding("#LASTSCAN= 3\r\n#STARTDATE= 2019, 02, 31\r\n", kThreeScans),
         Outcome::NotValid, 0, 0},
        {"an empty file", QByteArray(), Outcome::Declined, 0, 0},
        {"no header end: refused, no line is known to be data",
         "#COLUMN= 2\r\n#COLUMNINFO= 1, m, length, 1\r\n#COLUMNINFO= 2, MPa, qc, 2\r\n#LASTSCAN= 3\r\n0.00 "
         "1.0\r\n",
         Outcome::Declined, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        const QString path = WriteFile(dir, "case.gef", c.bytes);
        const Outcome outcome = Import(path);
        EXPECT_STREQ(StatusOf(outcome), StatusOf(c.outcome));
        if (outcome != Outcome::Opened) {
            ExpectAsBefore();
            continue;
        }
        // The file's signals follow the one the sounding had.
        const TSignal *fileQc = sounding.GetsignalSecond(qc);
        ASSERT_NE(fileQc, sounding.SignalList[0].get());
        ASSERT_EQ(int(fileQc->ValueList.size()), c.qcSamples);
        if (c.qcSamples > 0) {
            EXPECT_DOUBLE_EQ(fileQc->ValueList.back().Srcvalue1, c.lastQc);
        }
    }
}

TEST_F(GefImportMalformedTest, ZeroAndFfBytesReachTheHeaderAsCharacters)
{
    const QString path =
        WriteFile(dir, "bytes.gef",
                  Sounding("#LASTSCAN= 3\r\n" + WithZeroAndFf("#TESTID= A", "B", "\r\n"), kThreeScans));
    ASSERT_EQ(Import(path), Outcome::Opened);
    EXPECT_EQ(sounding.SoundingNr, QStringLiteral("A") + QChar(0) + QStringLiteral("B") + QChar(0xFF));
}

TEST_F(GefImportMalformedTest, NegativeSleeveDistanceAddsNoScansToFs)
{
    // A sleeve a million kilometres below the tip: the offset that would drop the last
    // fs scans is negative, and must not read scans the file does not have.
    const QString path =
        WriteFile(dir, "sleeve.gef",
                  "#COLUMN= 3\r\n#COLUMNINFO= 1, m, length, 1\r\n#COLUMNINFO= 2, MPa, qc, 2\r\n"
                  "#COLUMNINFO= 3, MPa, fs, 3\r\n#MEASUREMENTVAR= 5, -1000000000000, mm, d\r\n"
                  "#LASTSCAN= 3\r\n#EOH=\r\n0.00 1 0.1\r\n0.02 1 0.2\r\n0.04 1 0.3\r\n");
    ASSERT_EQ(Import(path), Outcome::Opened);
    ASSERT_EQ(sounding.getSignal(fs)->ValueList.size(), 3u);
    EXPECT_DOUBLE_EQ(sounding.getSignal(fs)->ValueList.back().Srcvalue1, 0.3);
}

TEST_F(GefImportMalformedTest, TestNamedAgainIsOneChild)
{
    QByteArray children;
    for (int n = 1; n <= 2000; ++n)
        children += "#CHILD= " + QByteArray::number(n) + (n % 2 ? ", T1.GEF\r\n" : ", sub\\T2.GEF\r\n");
    const QString path = WriteFile(dir, "children.gef", Sounding("#LASTSCAN= 3\r\n" + children, kThreeScans));
    ASSERT_EQ(Import(path), Outcome::Opened);
    EXPECT_EQ(*sounding.ChildFileNames, (QStringList{"T1.GEF", "T2.GEF"}));
}

TEST_F(GefImportMalformedTest, FileAboveOneGibibyteIsRefusedWithItsSize)
{
    const QString path = WriteHugeFile(dir, "huge.gef");
    std::string error;
    EXPECT_EQ(Import(path, &error), Outcome::NotValid);
    EXPECT_NE(error.find(textfile::tooLargeText(path).toStdString()), std::string::npos) << error;
    ExpectAsBefore();
}

TEST_F(GefImportMalformedTest, PasteOfAFileWithTooManyColumnsChangesNothing)
{
    const QString path = WriteFile(
        dir, "paste.gef", Sounding("#LASTSCAN= 3\r\n", "1.00 2.0\r\n1.50 2.1\r\n1.52 2.2\r\n", "2000000000"));
    TGefImport importer(QString(), &sounding);
    EXPECT_THROW(importer.my_GEF_ImportExtended(path), EInOutError);
    ExpectAsBefore();
}

// --- Dissipation tests ------------------------------------------------------------------

QByteArray DissipationTest(const QByteArray &header, const QByteArray &data, const QByteArray &columns = "3")
{
    return "#GEFID= 1, 1, 0\r\n#REPORTCODE= GEF-DISS-Report, 1, 1, 0\r\n#COLUMN= " + columns +
           "\r\n#PARENT= S01.GEF, 5.0, m\r\n#TESTID= T9\r\n" + header + "#EOH=\r\n" + data;
}

class GefDissipationMalformedTest : public GefImportMalformedTest
{
  protected:
    void SetUp() override { ResetTest(); }

    void ResetTest()
    {
        Reset();
        test.DFileName = "before.GEF";
        test.Depth = 9;
        test.TestNumber = "before";
        test.ValueList.assign(1, {1, 0.5, 3});
    }

    void ExpectTestAsBefore(const QString &fileName = "before.GEF") const
    {
        EXPECT_EQ(test.DFileName, fileName);
        EXPECT_DOUBLE_EQ(test.Depth, 9);
        EXPECT_EQ(test.TestNumber, "before");
        ASSERT_EQ(test.ValueList.size(), 1u);
        EXPECT_DOUBLE_EQ(test.ValueList[0].Value, 0.5);
    }

    TDissipation test{&sounding};
};

TEST_F(GefDissipationMalformedTest, EachBrokenTestEndsAsTheOpenRoutineExpects)
{
    struct Case {
        const char *what;
        QByteArray bytes;
        Outcome outcome;
        std::size_t values; // read after the one the test had
        double lastQc = 4.4;
    };
    const QByteArray twoLines = "0 0.30 4.5\r\n10 0.25 4.4\r\n";
    const Case cases[] = {
        {"LASTSCAN 2,000,000,000 over two lines reads the two",
         DissipationTest("#LASTSCAN= 2000000000\r\n", twoLines), Outcome::Opened, 2},
        {"2,000,000,000 columns", DissipationTest("#LASTSCAN= 2\r\n", twoLines, "2000000000"),
         Outcome::Opened, 2},
        {"a data line cut before its last field: the field before again",
         DissipationTest("#LASTSCAN= 2\r\n", "0 0.30 4.5\r\n10 0.2"), Outcome::Opened, 2, 0.2},
        {"a data line of 100,000 characters",
         DissipationTest("#LASTSCAN= 2\r\n",
                         "0 0.30 4.5\r\n10 0.2" + QByteArray(100000 - 10, ' ') + "4.4\r\n"),
         Outcome::Opened, 2},
        {"bytes 0x00 and 0xFF in a header",
         DissipationTest("#LASTSCAN= 2\r\n" + WithZeroAndFf("#", "", "\r\n"), twoLines), Outcome::Opened, 2},
        {"an empty file", QByteArray(), Outcome::Declined, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ResetTest();
        const QString path = WriteFile(dir, "T9.GEF", c.bytes);
        TGefImport importer(path, &sounding);
        Outcome outcome = Outcome::NotValid;
        try {
            outcome = importer.my_GEF_ImportDisp(&test) ? Outcome::Opened : Outcome::Declined;
        } catch (const std::exception &) {
        }
        EXPECT_STREQ(StatusOf(outcome), StatusOf(c.outcome));
        if (outcome == Outcome::Opened) {
            ASSERT_EQ(test.ValueList.size(), 1 + c.values);
            EXPECT_EQ(test.TestNumber, "T9");
            EXPECT_DOUBLE_EQ(test.ValueList.back().QcValue, c.lastQc);
        } else {
            // A test without scans names its file, as a test that has them.
            ExpectTestAsBefore(path);
        }
        ExpectAsBefore();
    }
}

TEST_F(GefDissipationMalformedTest, TestAboveOneGibibyteIsRefusedAndKeepsItsValues)
{
    const QString path = WriteHugeFile(dir, "huge.GEF");
    TGefImport importer(path, &sounding);
    try {
        importer.my_GEF_ImportDisp(&test);
        ADD_FAILURE() << "a file above 1 GiB was read";
    } catch (const EInOutError &e) {
        EXPECT_NE(std::string(e.what()).find(textfile::tooLargeText(path).toStdString()), std::string::npos);
    }
    ExpectTestAsBefore();
    ExpectAsBefore();
}

// A test opened by itself reads its sounding first; where that sounding is refused,
// or gives the test no cone resistance, the test keeps what it had.
TEST_F(GefDissipationMalformedTest, TestWhoseSoundingFailsKeepsItsValues)
{
    TCpt empty;
    TDissipation alone(&empty);
    alone.TestNumber = "before";
    alone.ValueList.push_back({1, 0.5, 3});
    struct Case {
        const char *what;
        QByteArray parent;
        bool raises;
    };
    const Case cases[] = {
        {"a sounding declaring 2,000,000,000 columns",
         Sounding("#LASTSCAN= 3\r\n", kThreeScans, "2000000000"), true},
        {"a sounding without signals: refused, it describes no column",
         "#GEFID= 1, 1, 0\r\n#COLUMN= 0\r\n#LASTSCAN= 3\r\n#EOH=\r\n1\r\n2\r\n3\r\n", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(dir, "S01.GEF", c.parent);
        // Two columns: every value takes its cone resistance from the sounding.
        const QString path = WriteFile(
            dir, "T9.GEF",
            "#COLUMN= 2\r\n#PARENT= S01.GEF, 5.0, m\r\n#LASTSCAN= 2\r\n#EOH=\r\n0 0.3\r\n10 0.2\r\n");
        TGefImport importer(path, &empty);
        if (c.raises)
            EXPECT_ANY_THROW(importer.my_GEF_ImportDisp(&alone));
        else
            EXPECT_FALSE(importer.my_GEF_ImportDisp(&alone));
        EXPECT_EQ(alone.TestNumber, "before");
        ASSERT_EQ(alone.ValueList.size(), 1u);
        EXPECT_DOUBLE_EQ(alone.ValueList[0].Value, 0.5);
    }
}

} // namespace
