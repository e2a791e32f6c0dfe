// Zero-one dissipation files that are broken in the ways files from the field and from
// elsewhere are: each read ends in the open routine's message, quickly, and a read
// that fails leaves the test and its sounding as they were.
#include "gefio/DispImport.h"

#include "MalformedInput.h"
#include "model/MySysUtils.h"
#include "model/dissipation.h"
#include "support/ScriptedMainWindow.h"

#include <QElapsedTimer>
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
         malformed::Bytes("Cpt : S1\x00\xFF.012\nDepth: 5.0\n0|400|\n"), NotReadable},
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
