// The APB file binding: attributes, lists and nested elements of the fixture, and the
// integer attributes that refuse what is not an integer.
#include "exchange/APBTest.h"

#include "ExchangeTestFiles.h"
#include "platform/RunTime.h"

#include <gtest/gtest.h>

using exchange_test::Fixture;
using exchange_test::Replaced;
using exchange_test::WriteFile;

namespace
{

// Every test here reads this one fixture.
constexpr const char *kFile = "apb_mag_x_z_incl_x_two_data_lines.xml";

// Integer attributes come back as numbers. The rest come back as the file's text, so IsEmailed is
// the string "false", not a flag.
TEST(APBTest, RootAttributes)
{
    const TXMLAPBTestType test = LoadAPBTest(Fixture(kFile));
    EXPECT_EQ(test.Get_TestOperator(), "Piet");
    EXPECT_EQ(test.Get_ReferenceLevel(), 3);
    EXPECT_EQ(test.Get_TestClass(), 2);
    EXPECT_EQ(test.Get_DiamTip(), 10);
    EXPECT_EQ(test.Get_DiamMantle(), 150);
    EXPECT_EQ(test.Get_IsEmailed(), "false");
    EXPECT_EQ(test.Get_TestNr(), 17);
    EXPECT_EQ(test.Get_DateAndTime(), "2016-03-21T14:05:37");
    EXPECT_EQ(test.Get_MagnetoType(), "M3");
    EXPECT_EQ(test.Get_MagnetoNr(), "MG-0815");
    EXPECT_EQ(test.Get_StopCriterium(), "");
}

// Items keep the document's order. An index at the count throws std::out_of_range, and a list with
// no elements has a count of 0.
TEST(APBTest, ListsInDocumentOrder)
{
    const TXMLAPBTestType test = LoadAPBTest(Fixture(kFile));
    const TXMLChannelIdTypeList ids = test.Get_ChannelId();
    ASSERT_EQ(ids.Count(), 4);
    EXPECT_EQ(ids.Get_Item(0).Get_ChannelCode(), "MAG X");
    EXPECT_EQ(ids.Get_Item(0).Get_Value(), 37);
    EXPECT_EQ(ids.Get_Item(2).Get_ChannelCode(), "MAG INCLINATION X");
    EXPECT_EQ(ids.Get_Item(3).Get_Value(), 42);
    EXPECT_THROW(ids.Get_Item(4), std::out_of_range);

    EXPECT_EQ(test.Get_UseFactor().Count(), 1);
    EXPECT_EQ(test.Get_Sensitivity().Count(), 0);
    EXPECT_EQ(test.Get_ZeroOffsetsBefore().Get_Item(0).Get_Value(), 0);
    // The offsets after the test are texts.
    EXPECT_EQ(test.Get_ZeroOffsetsAfter().Get_Item(0).Get_Value(), "n/a");
}

// Channel values stay text, so the missing-value mark "-999999999" comes back unchanged. Each data
// line has its own number of channel entries: four on the first, one on the second.
TEST(APBTest, DataLines)
{
    const TXMLDataLineTypeList lines = LoadAPBTest(Fixture(kFile)).Get_DataLine();
    ASSERT_EQ(lines.Count(), 2);
    const TXMLDataLineType first = lines.Get_Item(0);
    EXPECT_EQ(first.Get_SeqNr(), 1);
    EXPECT_EQ(first.Get_Filled(), "true");
    EXPECT_EQ(first.Get_BaseData().Get_Value(), "0.02");
    EXPECT_EQ(first.Get_BaseData().Get_Prefix(), "D");
    EXPECT_EQ(first.Get_MBaseDataList().Get_APBBaseData().Get_Id(), 1);
    ASSERT_EQ(first.Get_ChannelData().Count(), 4);
    EXPECT_EQ(first.Get_ChannelData().Get_Item(1).Get_Id(), 39);
    EXPECT_EQ(first.Get_ChannelData().Get_Item(1).Get_Value(), "-999999999");
    EXPECT_EQ(lines.Get_Item(1).Get_ChannelData().Count(), 1);
}

// Loading never fails on a bad number; Get_TestNr throws when it is read. A leading space and a
// minus sign are accepted. Empty text, a letter, a decimal point or an inner space throw
// EConvertError.
TEST(APBTest, IntegerAttributesAreStrict)
{
    QTemporaryDir dir;
    struct Case {
        QByteArray Text;
        bool Integer;
    };
    for (const Case &c : {Case{" 17", true}, Case{"-3", true}, Case{"", false}, Case{"x", false},
                          Case{"17.0", false}, Case{"1 7", false}}) {
        const QString path = WriteFile(dir, QStringLiteral("t.xml"),
                                       Replaced(kFile, "TestNr=\"17\"", "TestNr=\"" + c.Text + "\""));
        const TXMLAPBTestType test = LoadAPBTest(path);
        if (c.Integer)
            EXPECT_NO_THROW(test.Get_TestNr()) << c.Text.toStdString();
        else
            EXPECT_THROW(test.Get_TestNr(), rtl::EConvertError) << c.Text.toStdString();
    }
    // Absent: the same failure; an absent text reads as empty.
    const QString path = WriteFile(dir, QStringLiteral("t.xml"),
                                   Replaced(kFile, "TestNr=\"17\" DateAndTime=\"2016-03-21T14:05:37\"", ""));
    // Both attributes are removed by one replacement, so TestNr is absent, not empty, and still
    // throws. DateAndTime reads as an empty text.
    EXPECT_THROW(LoadAPBTest(path).Get_TestNr(), rtl::EConvertError);
    EXPECT_EQ(LoadAPBTest(path).Get_DateAndTime(), "");
}

// A missing file, a document cut in half and an empty file all fail while loading, with
// EXMLDocError, before any attribute is read.
TEST(APBTest, FilesThatCannotBeLoaded)
{
    QTemporaryDir dir;
    EXPECT_THROW(LoadAPBTest(dir.filePath(QStringLiteral("missing.xml"))), EXMLDocError);
    const QByteArray whole = exchange_test::ReadFixture(kFile);
    const QString cut = WriteFile(dir, QStringLiteral("cut.xml"), whole.left(whole.size() / 2));
    EXPECT_THROW(LoadAPBTest(cut), EXMLDocError);
    EXPECT_THROW(LoadAPBTest(WriteFile(dir, QStringLiteral("empty.xml"), {})), EXMLDocError);
}

// A document type with an external entity must not make the loader read that file.
TEST(APBTest, ExternalEntitiesAreNotFetched)
{
    // The entity points at a file whose text is known. The test passes if that text never reaches
    // ChannelCode, or if loading refuses the document.
    QTemporaryDir dir;
    WriteFile(dir, QStringLiteral("secret.txt"), "SECRET");
    const QByteArray doc =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE APBTest [<!ENTITY e SYSTEM \"" +
        dir.filePath(QStringLiteral("secret.txt")).toUtf8() +
        "\">]>\n<APBTest TestOperator=\"a\"><ChannelId ChannelCode=\"&e;\" Value=\"1\"/></APBTest>";
    const QString path = WriteFile(dir, QStringLiteral("entity.xml"), doc);
    try {
        const TXMLAPBTestType test = LoadAPBTest(path);
        EXPECT_FALSE(test.Get_ChannelId().Get_Item(0).Get_ChannelCode().contains(QLatin1String("SECRET")));
    } catch (const EXMLDocError &) {
        // Refusing the document is as good.
    }
}

} // namespace
