// Zero-one dissipation files that are broken in the ways files from the field and from
// elsewhere are: each read ends in the open routine's message, quickly, and a read
// that fails leaves the test and its sounding as they were.
#include "gefio/DispImport.h"

#include "MalformedInput.h"
#include "model/MySysUtils.h"
#include "model/dissipation.h"
#include "support/ScriptedMainWindow.h"

#include <QElapsedTimer>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

namespace
{

const char *const Opened = "*.D*-DISSIPATION-file opened";
const char *const NotDissipation = "This is not a valid *.D*-DISSIPATION-file";
const char *const NotReadable = "This is not a valid GEF-file";

QByteArray Fixture(const char *Name)
{
    QFile file(QStringLiteral(TARVANE_TEST_DATA_DIR "/zero_one_cfip_sounding_with_dissipation/") +
               QLatin1String(Name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

const QByteArray Header = "Cpt : S1.012\nDepth: 5.0\n";

// The open routine's status text for this outcome of the reader.
QString OpenWith(TDispImport &Reader)
{
    return malformed::StatusOf([&] { return Reader.import() ? Opened : NotDissipation; }, NotReadable);
}

void FillTestBefore(TDissipation &Test)
{
    Test.Depth = 9;
    Test.TestNumber = QStringLiteral("T-before");
    Test.ValueList.push_back({1, 2, 3});
}

void ExpectTestAsBefore(const TDissipation &Test)
{
    EXPECT_EQ(Test.Depth, 9);
    EXPECT_EQ(Test.TestNumber, "T-before");
    ASSERT_EQ(Test.ValueList.size(), 1u);
    EXPECT_EQ(double(Test.ValueList[0].Value), 2);
}

struct Case {
    const char *What;
    QByteArray Test;
    const char *Message;
    std::size_t Samples = 0;
    bool TooLarge = false;
};

// The test file of each case beside the fixture's sounding; the sounding is read by
// the test's reader, into a sounding that held another one before.
TEST(ZeroOneDissipationMalformed, EachEndsInItsMessageAndAFailureLeavesTestAndSounding)
{
    TScriptedMainWindow state;
    const Case cases[] = {
        {"a time of 2,000,000,000 seconds", Header + "2000000000|400|\n", Opened, 1},
        {"a data line cut off after its time", Header + "0|400|\n120", NotDissipation},
        {"a data line cut off after its first bar", Header + "0|400|\n120|", Opened, 2},
        {"a data line of 100,000 digits", Header + malformed::LongText(100000, '7') + "|400|\n",
         NotDissipation},
        // Past the line limit of the line readers.
        {"a depth line of 100,000 characters", "Cpt : S1.012\n" + malformed::LongText(100000) + "\n0|400|\n",
         NotDissipation},
        {"bytes 0x00 and 0xFF in the sounding's name",
         malformed::Bytes("Cpt : S1\x00\xFF.012\nDepth: 5.0\n0|400|\n"), NotDissipation},
        {"bytes 0x00 and 0xFF in the depth", malformed::Bytes("Cpt : S1.012\nDepth: \x00\xFF\n0|400|\n"),
         Opened, 1},
        {"an empty file", QByteArray(), NotReadable},
        {"a file above 1 GiB", Header + "0|400|\n", NotDissipation, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        malformed::Folder folder;
        folder.Write(QStringLiteral("S1.012"), Fixture("S1.012"));
        folder.Write(QStringLiteral("S1.112"), Fixture("S1.112"));
        const QString file = c.TooLarge ? folder.WriteTooLarge(QStringLiteral("S1.D01"), c.Test)
                                        : folder.Write(QStringLiteral("S1.D01"), c.Test);
        // A sounding that has signals is not read again; an empty one is.
        TCpt sounding;
        malformed::FillBefore(sounding);
        sounding.SignalList.clear();
        TDissipation test(&sounding);
        FillTestBefore(test);
        TDispImport reader(file, &sounding, &test);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(OpenWith(reader), QString::fromLatin1(c.Message));
        EXPECT_LT(clock.elapsed(), 5000);
        if (c.Message == Opened) {
            EXPECT_EQ(test.ValueList.size(), c.Samples);
            EXPECT_EQ(sounding.OneFileName(), folder.Path(QStringLiteral("S1.012")));
            continue;
        }
        ExpectTestAsBefore(test);
        EXPECT_EQ(sounding.ClientName, "Client before");
        EXPECT_EQ(sounding.OneFileName(), "before.gef");
        EXPECT_EQ(sounding.ConeInformation->Channel3Cal().SingleCalValue, 4);
        EXPECT_TRUE(sounding.SignalList.empty());
    }
}

TEST(ZeroOneDissipationMalformed, AFailedTestOfASoundingReadBeforeLeavesBoth)
{
    TScriptedMainWindow state;
    malformed::Folder folder;
    const QString file = folder.Write(QStringLiteral("S1.D01"), Header + "0|400|\n10|x|\nnot a time|3|\n");
    TCpt sounding;
    malformed::FillBefore(sounding);
    TDissipation test(&sounding);
    FillTestBefore(test);
    TDispImport reader(file, &sounding, &test);
    EXPECT_EQ(OpenWith(reader), QString::fromLatin1(NotDissipation));
    ExpectTestAsBefore(test);
    malformed::ExpectAsBefore(sounding);
}

} // namespace

// What the reader says when it does not read a test: the file it could not read (the
// test's, or its sounding's zero or one file) and why, with the line where there is
// one; the open routine shows it after its status text.
TEST(ZeroOneDissipationMalformed, EachRefusalNamesItsFileAndItsCause)
{
    TScriptedMainWindow state;
    QList<QByteArray> zeroLines = Fixture("S1.012").split('\n');
    zeroLines[7] = "\r";
    const QByteArray zeroWithoutStartTime = zeroLines.join('\n');
    const QByteArray converted = "CONVERTED\n\n\n\n\n\nCone              :KL1CFIP.12\n\n\n\n"
                                 "Cone kind         :C\nChannels          :four\n";
    QByteArray utf16 = "\xFF\xFE";
    for (const char c : Header + "0|400|\n")
        utf16 += QByteArray(1, c) + '\0';
    const struct {
        const char *What;
        QByteArray Test;
        QByteArray Zero; // no zero file when empty
        bool OneFile;
        QString Reason;
    } cases[] = {
        {"a NUL byte in the sounding's name", malformed::Bytes("Cpt : S1\x00.012\nDepth: 5.0\n0|400|\n"),
         Fixture("S1.012"), true,
         "S1.D01 has a NUL byte in its first line, which no file of its kind has: it is not read."},
        {"a NUL byte after the sounding's name", malformed::Bytes("Cpt : S1.012\x00\nDepth: 5.0\n0|400|\n"),
         Fixture("S1.012"), true,
         "S1.D01 has a NUL byte in its first line, which no file of its kind has: it is not read."},
        {"UTF-16 text", utf16, Fixture("S1.012"), true,
         "S1.D01 is UTF-16 text, not the Windows-1252 text of a file of its kind: it is not read."},
        {"a sounding whose zero file is missing", Header + "0|400|\n", QByteArray(), true,
         "S1.012 could not be read: " + QString::fromLocal8Bit(std::strerror(ENOENT))},
        {"a zero file whose start time line is blank", Header + "0|400|\n", zeroWithoutStartTime, true,
         "S1.012, line 8: the start time \"\" is not a time"},
        {"a converted zero file whose channel count is no number", Header + "0|400|\n", converted, true,
         "S1.012, line 12: the number of channels \"four\" is not a whole number"},
        {"a zero file of neither layout", Header + "0|400|\n", "Name              :Acme\n", true,
         "S1.012 is no zero file: its first line holds neither \"Client\" nor only \"CONVERTED\""},
        {"a sounding without its one file", Header + "0|400|\n", Fixture("S1.012"), false,
         "S1.012 has no data file: S1.112 is missing"},
        {"a line that is no sample", Header + "0|400|\n\n10|380|\nten|3|\n", Fixture("S1.012"), true,
         "S1.D01, line 6: \"ten|3|\" is no sample (a whole number of seconds, \"|\" and a count)"},
        {"a sample line of 100 digits", Header + malformed::LongText(100, '7') + "|400|\n", Fixture("S1.012"),
         true,
         "S1.D01, line 3: \"" + QString(40, QLatin1Char('7')) + QChar(0x2026) +
             "\" is no sample (a whole number of seconds, \"|\" and a count)"},
        {"no sample", Header, Fixture("S1.012"), true, "S1.D01 holds no sample"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        malformed::Folder folder;
        if (!c.Zero.isEmpty())
            folder.Write(QStringLiteral("S1.012"), c.Zero);
        if (c.OneFile)
            folder.Write(QStringLiteral("S1.112"), Fixture("S1.112"));
        TCpt sounding;
        TDissipation test(&sounding);
        TDispImport reader(folder.Write(QStringLiteral("S1.D01"), c.Test), &sounding, &test);
        QString reason;
        try {
            EXPECT_FALSE(reader.import());
            reason = reader.RefusalReason();
        } catch (const std::exception &e) {
            // The sounding's zero file throws, as it does when it is opened by itself.
            reason = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(reason, c.Reason);
        EXPECT_TRUE(test.ValueList.empty());
    }
}
