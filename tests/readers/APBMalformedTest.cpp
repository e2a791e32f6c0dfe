// The APB magneto-cone file against malformed input: a file that cannot be read ends
// in the error the open routine reports as not a valid APB file, with the sounding
// as it was, even when the fault lies past the first data lines.
#include "XmlMalformedInputs.h"

#include "exchange/APB_MAG_XMLImport.h"
#include "exchange/XMLNode.h"
#include "model/sounding.h"
#include "support/ScriptedMainWindow.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

using enum TSignalIdent;

const QByteArray Opening =
    "<APBTest TestOperator=\"Piet\" ReferenceLevel=\"3\" DiamTip=\"10\" DiamMantle=\"150\" "
    "TestNr=\"17\" DateAndTime=\"2016-03-21T14:05:37\" MagnetoNr=\"MG-0815\">";

QByteArray line(int number, const QByteArray &depth, const QByteArray &readings)
{
    return "<DataLine SeqNr=\"" + QByteArray::number(number) + "\"><BaseData Id=\"1\" Prefix=\"D\" Value=\"" +
           depth + "\" />" + readings + "</DataLine>\r\n";
}

QByteArray document(const QByteArray &children)
{
    return Opening +
           "\r\n<ChannelId ChannelCode=\"MAG X\" Value=\"37\" />\r\n"
           "<ChannelId ChannelCode=\"MAG INCLINATION X\" Value=\"40\" />\r\n" +
           children + "</APBTest>\r\n";
}

const QByteArray Good = document(line(1, "0.02", "<ChannelData Id=\"37\" Value=\"0.5\" />") +
                                 line(2, "0.04", "<ChannelData Id=\"40\" Value=\"1.5\" />"));

// The parts of a sounding an import fills.
struct Snapshot {
    QString FileName, Operator, SoundingNr, JobNumber, ConeNumber;
    double GroundLevel, StartDate;
    std::size_t Signals;
    std::size_t Samples;

    explicit Snapshot(const TCpt &cpt)
        : FileName(cpt.OneFileName()), Operator(cpt.Operator), SoundingNr(cpt.SoundingNr),
          JobNumber(cpt.JobNumber), ConeNumber(cpt.ConeNumber), GroundLevel(cpt.GroundLevel),
          StartDate(cpt.StartDate), Signals(cpt.SignalList.size()), Samples(0)
    {
        for (const auto &signal : cpt.SignalList)
            Samples += signal->ValueList.size();
    }
    bool operator==(const Snapshot &) const = default;
};

class APBMalformed : public ::testing::Test
{
  protected:
    APBMalformed()
    {
        sounding.SetOneFileName("/before/sounding.gef");
        sounding.Operator = "Jan";
        sounding.JobNumber = "before";
    }

    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }

    // Imports the file; the error it ended in, empty when it ended well.
    std::string read(const QString &file)
    {
        TAPB_MAG_XMLImport reader(file, &sounding);
        try {
            EXPECT_TRUE(reader.import());
        } catch (const EXMLDocError &e) {
            return std::string("EXMLDocError: ") + e.what();
        } catch (const rtl::EConvertError &e) {
            return std::string("EConvertError: ") + e.what();
        }
        return {};
    }

    TScriptedMainWindow state;
    QTemporaryDir dir;
    TCpt sounding;
};

TEST_F(APBMalformed, TheGoodFileIsRead)
{
    xml_malformed::writeFile(path("good.xml"), Good);
    EXPECT_EQ(read(path("good.xml")), "");
    EXPECT_EQ(sounding.SignalList.size(), 2u);
    EXPECT_EQ(sounding.getSignal(MagX)->ValueList.size(), 1u);
    EXPECT_EQ(sounding.JobNumber, "good.xml");
}

TEST_F(APBMalformed, NoDocumentFailsAndLeavesTheSounding)
{
    const Snapshot before(sounding);
    for (const xml_malformed::Case &c : xml_malformed::unreadable(Good, Opening)) {
        SCOPED_TRACE(c.name);
        xml_malformed::writeFile(path("bad.xml"), c.bytes);
        EXPECT_EQ(read(path("bad.xml")).rfind("EXMLDocError: " + path("bad.xml").toStdString(), 0), 0u);
        EXPECT_TRUE(Snapshot(sounding) == before);
    }
}

// Above 16 MiB, more than any test holds (here above 1 GiB, sparse).
TEST_F(APBMalformed, AFileAboveItsLimitIsRefusedUnread)
{
    const Snapshot before(sounding);
    xml_malformed::writeOversizeFile(path("huge.xml"), Good);
    const std::string error = read(path("huge.xml"));
    EXPECT_NE(error.find("huge.xml is larger than 16 MiB"), std::string::npos) << error;
    EXPECT_TRUE(Snapshot(sounding) == before);
}

// A fault in a late data line used to leave the header and the earlier samples in the
// sounding; the whole file is read before the sounding takes any of it.
TEST_F(APBMalformed, ABadNumberAnywhereLeavesTheSounding)
{
    const QByteArray good = line(1, "0.02", "<ChannelData Id=\"37\" Value=\"0.5\" />");
    const xml_malformed::Case cases[] = {
        {"SeqNr of the last line not an integer",
         document(good + "<DataLine SeqNr=\"two\"><BaseData Id=\"1\" Value=\"0.04\" /></DataLine>")},
        {"BaseData without its Id",
         document(good + "<DataLine SeqNr=\"2\"><BaseData Value=\"0.04\" /></DataLine>")},
        {"ChannelData Id of 100,000 digits",
         document(good +
                  line(2, "0.04", "<ChannelData Id=\"" + QByteArray(100000, '9') + "\" Value=\"1\" />"))},
        {"SeqNr declaring more lines than an integer holds",
         document(good + line(2, "0.04", "").replace("SeqNr=\"2\"", "SeqNr=\"99999999999\""))},
        {"TestNr missing", document(good).replace("TestNr=\"17\" ", "")},
    };
    const Snapshot before(sounding);
    for (const xml_malformed::Case &c : cases) {
        SCOPED_TRACE(c.name);
        xml_malformed::writeFile(path("bad.xml"), c.bytes);
        EXPECT_EQ(read(path("bad.xml")).rfind("EConvertError: ", 0), 0u);
        EXPECT_TRUE(Snapshot(sounding) == before);
    }
}

// The file's counts are not taken from it: a huge "NrOfSubTests" or sequence number,
// or a channel number of 2,000,000,000, allocate nothing and are passed over.
TEST_F(APBMalformed, HugeCountsAndNumbersArePassedOver)
{
    xml_malformed::writeFile(
        path("counts.xml"),
        document(line(2000000000, "0.02",
                      "<ChannelData Id=\"2000000000\" Value=\"1\" /><ChannelData Id=\"37\" Value=\"0.5\" />"))
            .replace("TestNr=\"17\"", "TestNr=\"17\" NrOfSubTests=\"2000000000\""));
    EXPECT_EQ(read(path("counts.xml")), "");
    ASSERT_EQ(sounding.SignalList.size(), 2u);
    EXPECT_EQ(sounding.getSignal(MagX)->ValueList.size(), 1u);
}

// Long texts are taken whole; a long reading is no reading.
TEST_F(APBMalformed, ValuesOf100000Characters)
{
    xml_malformed::writeFile(
        path("long.xml"),
        document(line(1, QByteArray(100000, '1'),
                      "<ChannelData Id=\"40\" Value=\"" + QByteArray(100000, '7') + "x\" />"))
            .replace("TestOperator=\"Piet\"", "TestOperator=\"" + QByteArray(100000, 'P') + "\""));
    EXPECT_EQ(read(path("long.xml")), "");
    EXPECT_EQ(sounding.Operator.size(), 100000);
    ASSERT_EQ(sounding.getSignal(i_x)->ValueList.size(), 1u);
    EXPECT_EQ(double(sounding.getSignal(i_x)->ValueList[0].Srcvalue1), 0); // missing: nothing to repeat
}

} // namespace
