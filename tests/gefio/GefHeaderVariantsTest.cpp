// GEF sounding import of header lines as other writers write them: tabs and blanks
// after values, a separator followed by a tab, comma lists without blanks, header lines
// in double quotes, UTF-8 text. Each reads the same sounding as the clean file.
#include "gefio/gefimport.h"

#include "GefTestFiles.h"
#include "model/MySysUtils.h"
#include "support/ScriptedMainWindow.h"

#include <QStringList>

#include <functional>
#include <gtest/gtest.h>

using gef_test::WriteFile;

namespace
{

using enum TSignalIdent;

// Two columns, length and qc, separated by ";"; three scans from 1.00 m.
const QByteArray kCleanHeader = "#GEFID= 1, 1, 0\r\n"
                                "#COLUMN= 2\r\n"
                                "#COLUMNINFO= 1, m, penetration length, 1\r\n"
                                "#COLUMNINFO= 2, MPa, cone resistance, 2\r\n"
                                "#COLUMNSEPARATOR= ;\r\n"
                                "#COLUMNVOID= 2, -9999\r\n"
                                "#LASTSCAN= 3\r\n"
                                "#STARTDATE= 2023, 10, 18\r\n"
                                "#TESTID= CPT012345678901\r\n"
                                "#ZID= 31000, -4.2500\r\n"
                                "#XYID= 31000, 114918.95, 400000.00\r\n"
                                "#MEASUREMENTTEXT= 3, Rotterdam\r\n"
                                "#EOH=\r\n";
// The lines are separated by ";" as the clean header's #COLUMNSEPARATOR states. A variant that
// changes the separator must convert these lines as well.
const QByteArray kData = "1.00;2.5\r\n1.02;2.6\r\n1.04;2.7\r\n";

// What a test compares: the header values the faults spoiled and every sample.
struct ReadSounding {
    QString SoundingNr, Location;
    // StartDate holds the value rtl::EncodeDate gives, so a correctly parsed date compares exactly
    // as a double.
    double StartDate = 0, GroundLevel = 0, X = 0, Y = 0;
    TZidLevel Zid = Own;
    TCoordinateLevel XY = OwnC;
    QStringList Samples; // "kind length value" per sample, signal by signal

    // The defaulted equality compares every field. One spoiled value fails the EXPECT_EQ against
    // the clean reading, and the operator<< below prints both sides.
    bool operator==(const ReadSounding &) const = default;
};

std::ostream &operator<<(std::ostream &out, const ReadSounding &s)
{
    // Zid and XY are streamed as int so that the enums print as numbers.
    return out << s.SoundingNr.toStdString() << " / " << s.Location.toStdString() << " / date " << s.StartDate
               << " / level " << s.GroundLevel << " / " << s.X << ", " << s.Y << " / zid " << int(s.Zid)
               << " / xy " << int(s.XY) << " / " << s.Samples.join(" | ").toStdString();
}

// Each header line between its start and its line end changed by Change.
QByteArray EachHeaderLine(const QByteArray &header,
                          const std::function<QByteArray(const QByteArray &)> &Change)
{
    QByteArray out;
    // Splitting on LF leaves each line's CR in place and an empty last piece after the final line
    // end; that empty piece is skipped.
    for (const QByteArray &line : header.split('\n')) {
        if (line.isEmpty())
            continue;
        const QByteArray text = line.endsWith('\r') ? line.chopped(1) : line;
        // "#EOH=" passes through untouched so the end of the header stays recognisable. Every
        // other line goes through Change with its CR removed, and CR LF is added back after the
        // changed text.
        out += (text.startsWith("#EOH=") ? text : Change(text)) + "\r\n";
    }
    return out;
}

class GefHeaderVariantsTest : public ::testing::Test
{
  protected:
    // Writes the bytes to variant.gef in the temporary folder, imports them into a fresh sounding
    // and copies out the compared values. A refused import is a non-fatal failure, so the
    // comparison still runs and shows what was read.
    ReadSounding Read(const QByteArray &bytes)
    {
        TCpt sounding;
        TGefImport importer(WriteFile(dir, "variant.gef", bytes), &sounding);
        EXPECT_TRUE(importer.my_GEF_import()) << importer.RefusalReason().toStdString();
        ReadSounding read;
        read.SoundingNr = sounding.SoundingNr;
        read.Location = sounding.Location;
        read.StartDate = sounding.StartDate;
        read.GroundLevel = sounding.GroundLevel;
        read.X = sounding.XID_EW;
        read.Y = sounding.YID_NS;
        read.Zid = sounding.Zid;
        read.XY = sounding.XYIDSystemCode;
        // Samples are listed signal by signal in SignalList order as kind number, length and raw
        // value. For the clean file, kind 0 is the length column with its length as value and kind
        // 2 is qc.
        for (const auto &signal : sounding.SignalList)
            for (const TValueRecord &v : signal->ValueList)
                read.Samples << QStringLiteral("%1 %2 %3")
                                    .arg(int(signal->SignalIdent))
                                    .arg(rtl::FloatToStr(v.Length), rtl::FloatToStr(v.Srcvalue1));
        return read;
    }

    TScriptedMainWindow state;
    QTemporaryDir dir;
};

TEST_F(GefHeaderVariantsTest, EveryVariantReadsLikeTheCleanFile)
{
    // Every variant below must equal this reading field for field.
    const ReadSounding clean = Read(kCleanHeader + kData);
    // The clean file itself, so that a variant can't pass by reading nothing.
    ASSERT_EQ(clean.SoundingNr, "CPT012345678901");
    ASSERT_EQ(clean.Location, "Rotterdam");
    ASSERT_EQ(clean.StartDate, rtl::EncodeDate(2023, 10, 18));
    ASSERT_EQ(clean.GroundLevel, -4.25);
    ASSERT_EQ(clean.X, 114918.95);
    ASSERT_EQ(clean.Y, 400000);
    ASSERT_EQ(clean.Zid, NAP);
    ASSERT_EQ(clean.XY, RD);
    ASSERT_EQ(clean.Samples,
              QStringList({"0 1 1", "0 1.02 1.02", "0 1.04 1.04", "2 1 2.5", "2 1.02 2.6", "2 1.04 2.7"}));

    struct Variant {
        const char *what;
        QByteArray bytes;
    };
    QByteArray withoutBlanks = kCleanHeader;
    // Dropping every ", " turns "2023, 10, 18" into "2023,10,18". The second replace moves the
    // blank in front of the "=".
    withoutBlanks.replace(", ", ",").replace("#STARTDATE= ", "#STARTDATE =");
    QByteArray tabSeparated = kCleanHeader;
    tabSeparated.replace("#COLUMNSEPARATOR= ;", "#COLUMNSEPARATOR=\t");
    QByteArray tabData = kData;
    // The data rows must follow the tab separator, or they would not split into two columns.
    tabData.replace(';', '\t');
    const Variant variants[] = {
        {"a tab after every value",
         EachHeaderLine(kCleanHeader, [](const QByteArray &l) { return l + "\t"; }) + kData},
        {"blanks and tabs after every value",
         EachHeaderLine(kCleanHeader, [](const QByteArray &l) { return l + " \t "; }) + kData},
        {"blanks and tabs around every list item", QByteArray(kCleanHeader).replace(", ", " \t, \t") + kData},
        {"comma lists without blanks", withoutBlanks + kData},
        {"header lines in double quotes, keywords aligned",
         EachHeaderLine(kCleanHeader,
                        [](const QByteArray &l) {
                            QByteArray aligned = l;
                            // Pads each keyword so its "=" lands at column 20. In "#ZID= ..." the
                            // "=" is at index 4, so 16 blanks go before "= ".
                            aligned.replace("= ", QByteArray(20 - qsizetype(l.indexOf('=')), ' ') + "= ");
                            return "\"" + aligned + "\"";
                        }) +
             kData},
        {"a separator that is nothing but a tab", tabSeparated + tabData},
        {"tabs and blanks before every value", QByteArray(kCleanHeader).replace("= ", "=\t  ") + kData},
    };
    for (const Variant &v : variants)
        EXPECT_EQ(Read(v.bytes), clean) << v.what;
}

TEST_F(GefHeaderVariantsTest, FaultsTheVariantsOnceCaused)
{
    // Each of these lines spoiled one value; the file otherwise as the clean one.
    struct Case {
        QByteArray clean, variant;
        std::function<void(const ReadSounding &)> check;
    };
    // This check is shared by the two start date cases.
    const auto startDate = [](const ReadSounding &s) {
        EXPECT_EQ(s.StartDate, rtl::EncodeDate(2023, 10, 18));
    };
    const Case cases[] = {
        {"#LASTSCAN= 3", "#LASTSCAN= 3\t", [](const ReadSounding &s) { EXPECT_EQ(s.Samples.size(), 6); }},
        {"#COLUMNSEPARATOR= ;", "#COLUMNSEPARATOR= ;\t",
         [](const ReadSounding &s) { EXPECT_TRUE(s.Samples.contains("2 1.04 2.7")); }},
        {"#STARTDATE= 2023, 10, 18", "#STARTDATE= 2023, 10, 18\t", startDate},
        {"#STARTDATE= 2023, 10, 18", "#STARTDATE =2023,10,18", startDate},
        {"#COLUMNINFO= 2, MPa, cone resistance, 2", "#COLUMNINFO= 2,MPa,cone resistance,2",
         [](const ReadSounding &s) { EXPECT_TRUE(s.Samples.contains("2 1 2.5")); }},
        {"#ZID= 31000, -4.2500", "#ZID= 31000,-4.2500",
         [](const ReadSounding &s) { EXPECT_EQ(s.GroundLevel, -4.25); }},
        {"#XYID= 31000, 114918.95, 400000.00", "#XYID= 31000,114918.95,400000.00",
         [](const ReadSounding &s) {
             EXPECT_EQ(s.X, 114918.95);
             EXPECT_EQ(s.Y, 400000);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.variant.toStdString());
        QByteArray header = kCleanHeader;
        // Guards against a case whose clean line is missing from the header; otherwise replace
        // would change nothing and the check would read the clean file.
        ASSERT_TRUE(header.contains(c.clean + "\r\n"));
        header.replace(c.clean + "\r\n", c.variant + "\r\n");
        // Each check looks only at the value its changed line feeds.
        c.check(Read(header + kData));
    }
}

TEST_F(GefHeaderVariantsTest, Utf8TextReadsAsUtf8AndOtherBytesAsWindows1252)
{
    // The literal is split in two because a hex escape consumes every following hex digit, and "e"
    // is one.
    const QByteArray utf8 = "\xC3\xA9\xC3\xA9n Stra\xC3\x9F"
                            "e";
    // More than the piece a file is read in: the whole file decides how it is read.
    QByteArray mebibyte;
    // The loop stops at the first size past 1048576 bytes, so whatever is appended after this
    // block lies beyond it in the file.
    while (mebibyte.size() <= (1 << 20))
        mebibyte += "#REMARK= " + QByteArray(10000, 'x') + "\r\n";
    const struct {
        const char *what;
        QByteArray location;
        // Header lines behind the location's, and bytes in front of the file.
        QByteArray later;
        QByteArray front;
        QString expected;
    } cases[] = {
        {"UTF-8", utf8, {}, {}, QStringLiteral("één Straße")},
        {"Windows-1252",
         "\xE9\xE9n Stra\xDF"
         "e",
         {},
         {},
         QStringLiteral("één Straße")},
        // Not valid UTF-8 as a whole: every byte is a Windows-1252 character.
        {"mixed", "\xC3\xA9\xE9n", {}, {}, QStringLiteral("Ã©én")},
        {"UTF-8, and a Windows-1252 byte a mebibyte further",
         utf8,
         mebibyte + "#REMARK= \xE9\r\n",
         {},
         QStringLiteral("Ã©Ã©n StraÃŸe")},
        {"UTF-8, and UTF-8 a mebibyte further",
         utf8,
         mebibyte + "#REMARK= " + utf8 + "\r\n",
         {},
         QStringLiteral("één Straße")},
        {"a byte-order mark in front of UTF-8", utf8, {}, "\xEF\xBB\xBF", QStringLiteral("één Straße")},
        {"plain ASCII", "Rotterdam", {}, {}, QStringLiteral("Rotterdam")},
    };
    for (const auto &c : cases) {
        QByteArray header = kCleanHeader;
        // The location takes the place of Rotterdam in measurement text 3, which the clean reading
        // maps to Location. The later lines follow it, and the front bytes go before the whole
        // file.
        header.replace("#MEASUREMENTTEXT= 3, Rotterdam\r\n",
                       "#MEASUREMENTTEXT= 3, " + c.location + "\r\n" + c.later);
        // The expected texts show one decoding chosen for the whole file. A single Windows-1252
        // byte past the mebibyte turns the earlier UTF-8 location into one character per byte. A
        // byte-order mark in front still reads as UTF-8.
        EXPECT_EQ(Read(c.front + header + kData).Location, c.expected) << c.what;
    }
}

} // namespace
