// The APB importer: signals from the declared channels, one sample per data line with
// the file's missing-value mark, the header, and the year-first date and time.
#include "exchange/APB_MAG_XMLImport.h"

#include "ExchangeTestFiles.h"
#include "exchange/XMLNode.h"
#include "model/CPTUtilRouts.h"
#include "support/ScriptedMainWindow.h"

#include <QDir>
#include <gtest/gtest.h>

using exchange_test::Fixture;
using exchange_test::Replaced;
using exchange_test::WriteFile;

namespace
{

using enum TSignalIdent;

// Every import here starts from this fixture, or from a copy with one text replaced.
constexpr const char *kFile = "apb_mag_x_z_incl_x_two_data_lines.xml";

// Restores the clock when the test ends, even if an assertion returns early, so a fixed clock does
// not reach later tests.
struct ClockReset {
    ~ClockReset() { rtl::resetClockForTests(); }
};

class APBImportTest : public ::testing::Test
{
  protected:
    // Each call imports into the fixture's one sounding, so signals from an earlier call in the
    // same test would remain.
    bool Read(const QString &path)
    {
        TAPB_MAG_XMLImport importer(path, &sounding);
        return importer.import();
    }
    // Each call writes over the same t.xml in the temporary folder.
    QString Variant(const QByteArray &before, const QByteArray &after)
    {
        return WriteFile(dir, QStringLiteral("t.xml"), Replaced(kFile, before, after));
    }
    // An absent signal counts as 0, so a test can check a missing signal without a null check.
    std::size_t Count(TSignalIdent ident) const
    {
        const TSignal *signal = sounding.getSignal(ident);
        return signal ? signal->ValueList.size() : 0;
    }
    // at() throws when the index is past the last sample, so a missing sample fails the test
    // instead of reading past the list.
    TValueRecord Sample(TSignalIdent ident, std::size_t index) const
    {
        return sounding.getSignal(ident)->ValueList.at(index);
    }

    TScriptedMainWindow state;
    TCpt sounding;
    QTemporaryDir dir;
};

// Three of the declared channels become signals and MagY does not. MAG X gets one sample per data
// line: the depths 0.02 and "0,04" read as 0.02 and 0.04, and Length equals Depth.
TEST_F(APBImportTest, SamplesOfTheDeclaredChannels)
{
    ASSERT_TRUE(Read(Fixture(kFile)));
    ASSERT_EQ(sounding.SignalList.size(), 3u);
    EXPECT_TRUE(sounding.IdentSet.test(MagX));
    EXPECT_TRUE(sounding.IdentSet.test(MagZ));
    EXPECT_TRUE(sounding.IdentSet.test(i_x));
    EXPECT_FALSE(sounding.IdentSet.test(MagY));

    // An unreadable reading repeats the last one; the depth takes either decimal sign.
    ASSERT_EQ(Count(MagX), 2u);
    EXPECT_DOUBLE_EQ(Sample(MagX, 0).Srcvalue1, 500);
    EXPECT_DOUBLE_EQ(Sample(MagX, 0).Depth, 0.02);
    EXPECT_DOUBLE_EQ(Sample(MagX, 0).Length, 0.02);
    EXPECT_DOUBLE_EQ(Sample(MagX, 1).Srcvalue1, 500);
    EXPECT_DOUBLE_EQ(Sample(MagX, 1).Srcvalue2, 0);
    EXPECT_DOUBLE_EQ(Sample(MagX, 1).Depth, 0.04);
    EXPECT_DOUBLE_EQ(Sample(MagX, 1).Length, 0.04);
    // The missing-value mark on the first line: nothing to repeat yet.
    ASSERT_EQ(Count(MagZ), 1u);
    EXPECT_DOUBLE_EQ(Sample(MagZ, 0).Srcvalue1, 0);
    // Inclinations are stored as read.
    ASSERT_EQ(Count(i_x), 1u);
    EXPECT_DOUBLE_EQ(Sample(i_x, 0).Srcvalue1, 1.234);
    EXPECT_DOUBLE_EQ(Sample(i_x, 0).Depth, 0.02);
}

// MAG X with number 38 matches neither MAG X (37) nor MAG Y (38, see the table test), so the pair
// is skipped and MagZ alone is read.
TEST_F(APBImportTest, ChannelCodeAndNumberMustBothMatch)
{
    ASSERT_TRUE(Read(Variant("ChannelCode=\"MAG X\" Value=\"37\"", "ChannelCode=\"MAG X\" Value=\"38\"")));
    EXPECT_EQ(sounding.getSignal(MagX), nullptr);
    EXPECT_EQ(sounding.getSignal(MagY), nullptr);
    EXPECT_EQ(Count(MagZ), 1u);
}

// "Mag Z" is not "MAG Z", so no MagZ signal is made.
TEST_F(APBImportTest, CodesAreCaseSensitive)
{
    ASSERT_TRUE(Read(Variant("ChannelCode=\"MAG Z\"", "ChannelCode=\"Mag Z\"")));
    EXPECT_EQ(sounding.getSignal(MagZ), nullptr);
}

// Each ChannelId entry makes a signal, even a repeat, so three signals become four.
TEST_F(APBImportTest, ChannelListedTwiceMakesTwoSignals)
{
    ASSERT_TRUE(Read(Variant("<ChannelId ChannelCode=\"MAG Z\" Value=\"39\" />",
                             "<ChannelId ChannelCode=\"MAG Z\" Value=\"39\" />"
                             "<ChannelId ChannelCode=\"MAG Z\" Value=\"39\" />")));
    EXPECT_EQ(sounding.SignalList.size(), 4u);
}

// The TEMPERATURE channel is replaced by the MAG Y and MAG INCLINATION Y channels, giving all five
// signals of the table. The import is repeated under each plot type, because only the long unit
// text depends on it.
TEST_F(APBImportTest, SignalsOfTheTable)
{
    const QByteArray all = "<ChannelId ChannelCode=\"MAG Y\" Value=\"38\" />"
                           "<ChannelId ChannelCode=\"MAG INCLINATION Y\" Value=\"41\" />";
    const QString path = Variant("<ChannelId ChannelCode=\"TEMPERATURE\" Value=\"42\" />", all);
    struct Expected {
        TSignalIdent Ident;
        std::uint32_t Color;
        const char *Dutch;
        const char *International;
        const char *Short;
    };
    const Expected table[] = {
        {MagX, 0x000000,
         "XYZ-direction magnetic field [nT]*1000 (X = Black, Y = Green, Z = Blue, Resultant = Red)",
         "X-direction magnetic field [nT]", "nT"},
        {MagY, 0x008000, "Y-direction magnetic field [nT]*1000", "Y-direction magnetic field [nT]", "nT"},
        {MagZ, 0xFF0000, "Z-direction magnetic field [nT]*1000", "Z-direction magnetic field [nT]", "nT"},
        {i_x, 0xFF00FF, "Inclination X in ° (I(x))", "Inclination X in ° (I(x))", "I(x) in °"},
        {i_y, 0xFF00FF, "Inclination Y in ° (I(y))", "Inclination Y in ° (I(y))", "I(y) in °"},
    };
    for (TPlotType plotType : {DutchPlot, InternationalPlot}) {
        state.SetPlotType(plotType);
        TCpt cpt;
        TAPB_MAG_XMLImport importer(path, &cpt);
        ASSERT_TRUE(importer.import());
        for (const Expected &e : table) {
            const TSignal *signal = cpt.getSignal(e.Ident);
            ASSERT_NE(signal, nullptr);
            EXPECT_EQ(signal->Color, e.Color);
            EXPECT_EQ(signal->CalcMethod, calcm10);
            EXPECT_EQ(signal->FormatId, fi4_3);
            EXPECT_TRUE(signal->StoreInFile);
            EXPECT_EQ(signal->SignalUnitStr,
                      QString::fromUtf8(plotType == DutchPlot ? e.Dutch : e.International));
            EXPECT_EQ(signal->ShortSignalUnitStr, QString::fromUtf8(e.Short));
        }
    }
}

// The file is copied into a subfolder. OneFileName keeps the full path, while JobNumber is the
// file name alone. TestNr 17 becomes the sounding number, and ReferenceLevel 3 the ground level.
TEST_F(APBImportTest, Header)
{
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    const QString path = WriteFile(dir, QStringLiteral("folder/t.xml"), exchange_test::ReadFixture(kFile));
    ASSERT_TRUE(Read(path));
    EXPECT_EQ(sounding.OneFileName(), path);
    EXPECT_EQ(sounding.JobNumber, "t.xml");
    EXPECT_EQ(sounding.SoundingNr, "17");
    EXPECT_DOUBLE_EQ(sounding.GroundLevel, 3);
    EXPECT_EQ(sounding.Operator, "Piet");
    EXPECT_EQ(sounding.ConeNumber, "MG-0815");
    EXPECT_EQ(sounding.ConeInformation->ConeSerialnr(), "MG-0815");
    // DiamTip (10) goes to the first channel's area and DiamMantle (150) to the second's.
    EXPECT_DOUBLE_EQ(sounding.ConeInformation->Channel1Cal().Area, 10);
    EXPECT_DOUBLE_EQ(sounding.ConeInformation->Channel2Cal().Area, 150);
    // StartDate and StartTime both hold the whole moment, date plus time, not one part each.
    const rtl::TDateTime when = rtl::EncodeDate(2016, 3, 21) + rtl::EncodeTime(14, 5, 37, 0);
    EXPECT_DOUBLE_EQ(sounding.StartDate, when);
    EXPECT_DOUBLE_EQ(sounding.StartTime, when);
}

// Each pair changes one attribute. A missing ReferenceLevel or BaseData Id fails like a bad
// number: import() throws EConvertError instead of returning false.
TEST_F(APBImportTest, IntegersThatAreNoIntegersFail)
{
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"TestNr=\"17\"", "TestNr=\"x\""},
        {"DiamTip=\"10\"", "DiamTip=\"\""},
        {"DiamMantle=\"150\"", "DiamMantle=\"15.0\""},
        {"ReferenceLevel=\"3\"", ""},
        {"ChannelCode=\"TEMPERATURE\" Value=\"42\"", "ChannelCode=\"TEMPERATURE\" Value=\"t\""},
        {"SeqNr=\"2\"", "SeqNr=\"two\""},
        {"<BaseData Id=\"1\" Prefix=\"D\" Value=\"0,04\" />", "<BaseData Prefix=\"D\" Value=\"0,04\" />"},
        {"<ChannelData Id=\"42\"", "<ChannelData Id=\"4 2\""},
    };
    for (const auto &[before, after] : cases) {
        TCpt cpt;
        TAPB_MAG_XMLImport importer(Variant(before, after), &cpt);
        EXPECT_THROW(importer.import(), rtl::EConvertError) << after.toStdString();
    }
}

TEST_F(APBImportTest, FileThatIsNotWellFormedFails)
{
    const QByteArray whole = exchange_test::ReadFixture(kFile);
    // Cutting the last 20 bytes leaves the document unclosed, so the import throws EXMLDocError.
    TAPB_MAG_XMLImport importer(WriteFile(dir, QStringLiteral("t.xml"), whole.left(whole.size() - 20)),
                                &sounding);
    EXPECT_THROW(importer.import(), EXMLDocError);
}

// The open routine knows the file by its first line alone: the fixture is one, the same
// document behind an XML declaration is not.
TEST_F(APBImportTest, FirstLineMakesTheFileKind)
{
    // The fixture starts directly with its root element. The same text behind a declaration line
    // is not taken for an APB file.
    EXPECT_TRUE(Is_it_APB_mag_file(Fixture(kFile)));
    const QString declared = WriteFile(dir, QStringLiteral("declared.xml"),
                                       "<?xml version=\"1.0\"?>\n" + exchange_test::ReadFixture(kFile));
    EXPECT_FALSE(Is_it_APB_mag_file(declared));
}

TEST(APBExtractDateTime, Table)
{
    ClockReset reset;
    // The clock is fixed so that each text that cannot be read yields this known moment.
    const rtl::TDateTime now = rtl::EncodeDate(2026, 7, 1) + rtl::EncodeTime(9, 8, 7, 0);
    rtl::setClockForTests(now);
    const rtl::TDateTime day = rtl::EncodeDate(2016, 3, 21);
    const rtl::TDateTime time = rtl::EncodeTime(14, 5, 37, 0);
    // A space may stand for the T, and the month may have one digit. Seconds 2.5 round to 2 and
    // 3.5 to 4. Month 13, February 30, hour 25, a letter in the year, or a date or time with a
    // part missing all give the fixed "now".
    const std::pair<const char *, rtl::TDateTime> cases[] = {
        {"2016-03-21T14:05:37", day + time},
        {"2016-03-21 14:05:37", day + time},
        {"2016-03-21", day},
        {"14:05:37", time},
        // Seconds are rounded half to even.
        {"2016-03-21T14:05:2.5", day + rtl::EncodeTime(14, 5, 2, 0)},
        {"14:05:3.5", rtl::EncodeTime(14, 5, 4, 0)},
        {"2016-3-21", day},
        {"", now},
        {"2016-13-21", now},
        {"2016-02-30", now},
        {"2016-03-21T25:05:37", now},
        {"20x6-03-21", now},
        {"21-03", now},
        {"14:05", now},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_DOUBLE_EQ(TAPB_MAG_XMLImport::ExtractDateTime(QString::fromLatin1(text)), expected) << text;
}

} // namespace
