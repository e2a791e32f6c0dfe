// Geotech cone files that are broken in the ways files from the field and from
// elsewhere are: each read ends in the open routine's message, quickly, and a read
// that fails leaves the sounding it was given as it was.
#include "gefio/GeoTechImport.h"

#include "MalformedInput.h"
#include "model/MySysUtils.h"
#include "support/ScriptedMainWindow.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace
{

// The open routine shows no status text for a Geotech file it opened.
const char *const Opened = "";
const char *const NotReadable = "This is not a valid CPT-file";

const QByteArray Header = "HD=12-05-2011 08:30:00,HQ=Jan,HN=1234,\nMC=10,MD=150,MA=0.8,HK=S1,HJ=J1,\n#\n";

QString OpenWith(TGeoTechImport &Reader)
{
    return malformed::StatusOf([&] { return Reader.import() ? Opened : ""; }, NotReadable);
}

struct Case {
    const char *What;
    QByteArray File;
    const char *Message;
    // Samples of the qc signal of a read that succeeds.
    std::size_t QcSamples = 0;
    bool TooLarge = false;
};

// The format carries no count of records or channels: every record is a line of its own.
TEST(GeoTechMalformed, EachEndsInItsMessageAndAFailureLeavesTheSounding)
{
    TScriptedMainWindow state;
    const Case cases[] = {
        {"a header cut off in the net area ratio", "HQ=Jan,HN=1234,\nMC=10,MD=150,MA=0.", NotReadable},
        {"a record cut off in its cone resistance", Header + "D=1.20,QC=3.5,\nD=1.22,QC=3.", Opened, 1},
        // Past the line limit of the line readers.
        {"a record line of 100,000 characters",
         Header + "D=1.20,QC=3.5," + malformed::LongText(100000) + "\n", NotReadable},
        {"a header line of 100,000 characters",
         malformed::LongText(100000) + "\n" + Header + "D=1.20,QC=3.5,\n", NotReadable},
        {"bytes 0x00 and 0xFF in the cone area",
         malformed::Bytes("MC=1\x00\xFF,MD=150,MA=0.8,\n#\nD=1,QC=2,\n"), NotReadable},
        {"bytes 0x00 and 0xFF in the operator",
         malformed::Bytes("HQ=\x00\xFF,MC=10,MD=150,MA=0.8,\n#\nD=1,QC=2,\n"), Opened, 1},
        {"an empty file", QByteArray(), NotReadable},
        {"a file above 1 GiB", Header + "D=1.20,QC=3.5,\n", NotReadable, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        malformed::Folder folder;
        const QString file = c.TooLarge ? folder.WriteTooLarge(QStringLiteral("S1.cpt"), c.File)
                                        : folder.Write(QStringLiteral("S1.cpt"), c.File);
        TCpt sounding;
        malformed::FillBefore(sounding);
        if (c.Message == Opened)
            sounding.SignalList.clear();
        TGeoTechImport reader(file, &sounding);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(OpenWith(reader), QString::fromLatin1(c.Message));
        EXPECT_LT(clock.elapsed(), 5000);
        if (c.Message != Opened) {
            malformed::ExpectAsBefore(sounding);
            continue;
        }
        const TSignal *qc = sounding.getSignal(TSignalIdent::qc);
        ASSERT_NE(qc, nullptr);
        EXPECT_EQ(qc->ValueList.size(), c.QcSamples);
    }
}

} // namespace
