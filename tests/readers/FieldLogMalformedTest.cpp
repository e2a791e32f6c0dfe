// Field log files that are broken in the ways files from the field and from elsewhere
// are: each read ends in the open routine's message, quickly, and a read that fails
// leaves the sounding (and a dissipation test) as they were.
#include "gefio/BRSImport.h"

#include "MalformedInput.h"
#include "model/MySysUtils.h"
#include "model/dissipation.h"
#include "platform/IniFile.h"
#include "support/ScriptedMainWindow.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace
{

const char *const Opened = "BRS-file opened";
const char *const NotReadable = "Error opening a BRS-file";

QByteArray FixtureFile()
{
    QFile file(QStringLiteral(TARVANE_TEST_DATA_DIR "/field_log_qc_fs_u2_and_one_dissipation_test.BRS"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The fixture with one text replaced; the text must be there.
QByteArray FixtureWith(const QByteArray &Old, const QByteArray &New)
{
    QByteArray bytes = FixtureFile();
    EXPECT_TRUE(bytes.contains(Old)) << Old.toStdString();
    return bytes.replace(Old, New);
}

// The open routine's status text for this outcome of the reader, the dissipation
// tests read as it reads them.
QString OpenWith(TBRSImport &Reader, TCpt &Sounding, std::vector<std::unique_ptr<TDissipation>> &Tests)
{
    return malformed::StatusOf(
        [&] {
            if (!Reader.import())
                return NotReadable;
            const QStringList tests = Reader.NumberOfPPDsQXBlogfile(Reader.FileName());
            for (int number = 1; number <= tests.size(); ++number) {
                Tests.push_back(std::make_unique<TDissipation>(&Sounding));
                Reader.ImportPPDQXBLogfile(Tests.back().get(), &Sounding, Reader.FileName(), number);
            }
            return Opened;
        },
        NotReadable);
}

struct Case {
    const char *What;
    QByteArray File;
    const char *Message;
    // Signals and dissipation tests of a read that succeeds.
    std::size_t Signals = 0;
    std::size_t Tests = 0;
    bool TooLarge = false;
};

TEST(FieldLogMalformed, EachEndsInItsMessageAndAFailureLeavesTheSounding)
{
    TScriptedMainWindow state;
    // The fixture: length, depth, qc, fs, u2 and the sample time; one test; 12 sections.
    const Case cases[] = {
        {"a channel list declaring 2,000,000,000 channels", FixtureWith("Count=3", "Count=2000000000"),
         Opened, 6, 1},
        {"2,000,000,000 dissipation tests declared",
         FixtureWith("[PPDT]\r\nCount=1", "[PPDT]\r\nCount=2000000000"), Opened, 6, 12},
        {"a data line cut off", FixtureWith("14;0.02;0.03;5.7;0.06;0.11;", "14;0.02;0.0"), Opened, 6, 1},
        {"a file cut off in its first section", "[General]\r\nSoftware_vers", NotReadable},
        // Past the line limit of the line readers.
        {"a data line of 100,000 characters",
         FixtureWith("14;0.02;0.03;5.7;0.06;0.11;",
                     "14;0.02;0.03;5.7;0.06;0.11;" + malformed::LongText(100000, '1')),
         NotReadable},
        {"a ground level of 100,000 characters",
         FixtureWith("Ground_level=1.25", "Ground_level=" + malformed::LongText(100000, '1')), NotReadable},
        {"bytes 0x00 and 0xFF in the ground level",
         FixtureWith("Ground_level=1.25", malformed::Bytes("Ground_level=1\x00\xFF")), NotReadable},
        {"bytes 0x00 and 0xFF in the operator",
         FixtureWith("Operator=Jan", malformed::Bytes("Operator=\x00\xFF")), Opened, 6, 1},
        {"an empty file", QByteArray(), NotReadable},
        {"a file above 1 GiB", FixtureFile(), NotReadable, 0, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        malformed::Folder folder;
        const QString file = c.TooLarge ? folder.WriteTooLarge(QStringLiteral("S1.BRS"), c.File)
                                        : folder.Write(QStringLiteral("S1.BRS"), c.File);
        TCpt sounding;
        malformed::FillBefore(sounding);
        if (c.Message == Opened)
            sounding.SignalList.clear();
        TBRSImport reader(file, &sounding);
        std::vector<std::unique_ptr<TDissipation>> tests;
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(OpenWith(reader, sounding, tests), QString::fromLatin1(c.Message));
        EXPECT_LT(clock.elapsed(), 5000);
        if (c.Message != Opened) {
            malformed::ExpectAsBefore(sounding);
            continue;
        }
        EXPECT_EQ(sounding.SignalList.size(), c.Signals);
        EXPECT_EQ(tests.size(), c.Tests);
    }
}

TEST(FieldLogMalformed, ATestWithAStartTimeThatIsNoTimeLeavesSoundingAndTest)
{
    TScriptedMainWindow state;
    malformed::Folder folder;
    const QString file = folder.Write("S1.BRS", FixtureWith("Start_time=08:30:00", "Start_time=\xFF"));
    TCpt sounding;
    malformed::FillBefore(sounding);
    TDissipation test(&sounding);
    test.Depth = 9;
    TBRSImport reader(file, &sounding);
    EXPECT_THROW(reader.ImportPPDQXBLogfile(&test, &sounding, file, 1), rtl::EConvertError);
    malformed::ExpectAsBefore(sounding);
    EXPECT_EQ(test.Depth, 9);
    EXPECT_TRUE(test.ValueList.empty());
    EXPECT_TRUE(test.DFileName.isEmpty());
}

TEST(FieldLogMalformed, TheIniReaderRefusesAFileAbove1GiB)
{
    malformed::Folder folder;
    const QString file = folder.WriteTooLarge("S1.BRS", "[General]\r\nSoftware_version=1\r\n");
    QElapsedTimer clock;
    clock.start();
    const TMemIniFile ini(file);
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(ini.ErrorText(), textfile::tooLargeText(file));
    EXPECT_FALSE(ini.SectionExists("General"));
}

TEST(FieldLogMalformed, ACountOfTestsIsBoundByTheSectionsOfTheFile)
{
    TScriptedMainWindow state;
    malformed::Folder folder;
    // Three sections (General, PPDT, PPDT1): at most three tests, the missing ones empty.
    const QString file = folder.Write(
        "S1.BRS", "[General]\r\nSoftware_version=1\r\n[PPDT]\r\nCount=2147483647\r\n[PPDT1]\r\nLength=2\r\n");
    TCpt sounding;
    TBRSImport reader(file, &sounding);
    EXPECT_EQ(reader.NumberOfPPDsQXBlogfile(file),
              (QStringList{"1 At depth 2.00", "2 At depth 0.00", "3 At depth 0.00"}));
}

} // namespace
