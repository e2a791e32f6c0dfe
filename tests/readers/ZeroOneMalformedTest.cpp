// Zero-one field files that are broken in the ways files from the field and from
// elsewhere are: each read ends in the open routine's message, quickly, and a read
// that fails leaves the sounding it was given as it was.
#include "gefio/ZqmImport.h"

#include "MalformedInput.h"
#include "model/MySysUtils.h"
#include "support/ScriptedMainWindow.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace
{

const char *const Opened = "Zero-One-file opened";
const char *const NotZeroOne = "This is not a valid Zero-One-file";
const char *const NotReadable = "This is not a valid GEF-file";

QByteArray FixtureZeroFile()
{
    QFile file(QStringLiteral(TARVANE_TEST_DATA_DIR "/zero_one_cfip_sounding_with_dissipation/S1.012"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The fixture's zero file with line N (from 1) replaced; beyond its end, added.
QByteArray ZeroFileWith(int N, const QByteArray &Line)
{
    QList<QByteArray> lines = FixtureZeroFile().split('\n');
    while (lines.size() < N)
        lines << QByteArray();
    lines[N - 1] = Line;
    return lines.join('\n');
}

// The first N lines of the fixture's zero file.
QByteArray ZeroFileCutAfter(int N)
{
    return FixtureZeroFile().split('\n').mid(0, N).join('\n');
}

QByteArray ConvertedZeroFile(const QByteArray &Channels)
{
    return "CONVERTED\nJob number        :J2\nJob description   :D\nLocation          :There\n\n"
           "Sounding number   :S2\nCone              :KL1CFIP.12\nPredrilled depth  :1.5\n\n\n"
           "Cone kind         :C\nChannels          :" +
           Channels +
           "\nStart date        :01-02-2020  10:11:12\nGround level      :-0.75\n"
           "Water level       :-1.5\nChannel 1         :2.5\nChannel 2         :2.5\nChannel 3         :2.5\n"
           "Slope 0 Degrees   :1\nSlope 5 Degrees   :2\nSlope 10 Degrees  :3\nSlope 15 Degrees  :4\n"
           "Slope 20 Degrees  :5\nSlope 25 Degrees  :6\n";
}

const QByteArray GoodOneFile = "100|20|30|40|12|50|\n101|21|31|41|13|51|\n";

// The open routine's status text for this outcome of the reader.
QString OpenWith(TZqmImport &Reader)
{
    return malformed::StatusOf([&] { return Reader.import() ? Opened : NotZeroOne; }, NotReadable);
}

struct Case {
    const char *What;
    QByteArray Zero;
    QByteArray One;
    const char *Message;
    // Samples per signal of a read that succeeds.
    std::size_t Samples = 0;
    bool ZeroTooLarge = false;
    bool OneTooLarge = false;
};

TEST(ZeroOneMalformed, EachEndsInItsMessageAndAFailureLeavesTheSounding)
{
    TScriptedMainWindow state;
    const Case cases[] = {
        {"converted header declaring 2,000,000,000 channels", ConvertedZeroFile("2000000000"), GoodOneFile,
         Opened, 2},
        {"zero file cut off before the start time", ZeroFileCutAfter(7), GoodOneFile, NotReadable},
        {"one file whose last line is cut off", FixtureZeroFile(), GoodOneFile + "102|22|3", Opened, 3},
        {"start time of 100,000 characters",
         ZeroFileWith(8, "Start Time        :" + malformed::LongText(100000)), GoodOneFile, NotReadable},
        // Past the line limit of the line readers, in either file.
        {"one-file line of 100,000 fields", FixtureZeroFile(), malformed::LongText(100000, '|'), NotReadable},
        {"cone text of 100,000 characters",
         ZeroFileWith(3, "Cone Number       :" + malformed::LongText(100000)), GoodOneFile, NotReadable},
        {"bytes 0x00 and 0xFF in the client name",
         ZeroFileWith(1, malformed::Bytes("Client Name       :\x00\xFF")), GoodOneFile, Opened, 2},
        {"bytes 0x00 and 0xFF in the start time",
         ZeroFileWith(8, malformed::Bytes("Start Time        :\x00\xFF")), GoodOneFile, NotReadable},
        {"empty zero file", QByteArray(), GoodOneFile, NotZeroOne},
        {"empty one file", FixtureZeroFile(), QByteArray(), Opened, 1},
        {"zero file above 1 GiB", FixtureZeroFile(), GoodOneFile, NotReadable, 0, true},
        // A one file that is there but cannot be read fails as a zero file does.
        {"one file above 1 GiB", FixtureZeroFile(), GoodOneFile, NotReadable, 0, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        malformed::Folder folder;
        const QString zero = c.ZeroTooLarge ? folder.WriteTooLarge(QStringLiteral("S1.012"), c.Zero)
                                            : folder.Write(QStringLiteral("S1.012"), c.Zero);
        const QString one = c.OneTooLarge ? folder.WriteTooLarge(QStringLiteral("S1.112"), c.One)
                                          : folder.Write(QStringLiteral("S1.112"), c.One);
        TCpt sounding;
        malformed::FillBefore(sounding);
        TZqmImport reader(zero, one, &sounding, true);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(OpenWith(reader), QString::fromLatin1(c.Message));
        EXPECT_LT(clock.elapsed(), 5000);
        if (c.Message != Opened) {
            malformed::ExpectAsBefore(sounding);
            continue;
        }
        ASSERT_FALSE(sounding.SignalList.empty());
        for (const auto &signal : sounding.SignalList)
            EXPECT_EQ(signal->ValueList.size(), c.Samples) << signal->SignalUnitStr.toStdString();
    }
}

TEST(ZeroOneMalformed, AChannelCountIsStoredNotAllocated)
{
    TScriptedMainWindow state;
    malformed::Folder folder;
    TCpt sounding;
    TZqmImport reader(folder.Write("C.012", ConvertedZeroFile("2000000000")),
                      folder.Write("C.112", "1|2|3|4|5|\n"), &sounding, true);
    ASSERT_TRUE(reader.import());
    EXPECT_EQ(sounding.NrChannels, 2000000000);
    for (const auto &signal : sounding.SignalList)
        EXPECT_EQ(signal->ValueList.size(), 1u);
}

TEST(ZeroOneMalformed, TheTimeFieldOfALongLineIsReadInOneWalk)
{
    // 100,000 fields: the time field is the last, found without cutting the line
    // field by field.
    QString line;
    for (int k = 1; k <= 100000; ++k)
        line += QString::number(k % 10) + QLatin1Char('|');
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(GetValueFromDigitiserLine(line, GetTimepos(line)), 0);
    EXPECT_EQ(GetValueFromDigitiserLine(line, 99999), 9);
    EXPECT_EQ(GetValueFromDigitiserLine(line, 100001), 0);
    EXPECT_LT(clock.elapsed(), 1000);
}

} // namespace
