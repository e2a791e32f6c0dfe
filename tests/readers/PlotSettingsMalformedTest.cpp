// The plot-settings file against malformed input: a file that is no document ends in
// an error to the caller, with the settings, their pages and the window's boxes as
// they were.
#include "XmlMalformedInputs.h"

#include "model/SettingsXML.h"
#include "model/sounding.h"
#include "platform/RunTime.h"
#include "support/ScriptedMainWindow.h"

#include "platform/XmlFile.h"
#include <QElapsedTimer>

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

using enum TSignalIdent;

const QByteArray Opening = "<Settings xmlns=\"Tarvane\">";

QByteArray document(const QByteArray &children)
{
    return "<?xml version=\"1.0\"?>\r\n" + Opening + "\r\n" + children + "</Settings>\r\n";
}

// A file that changes every kind of value, so that a read that got anywhere shows.
const QByteArray Good =
    document("<Color>False</Color><WaterCollapseIcon>wcWater</WaterCollapseIcon>"
             "<RemarkOnDepth>Klei</RemarkOnDepth><RemarkOnDepth_Depth>-2</RemarkOnDepth_Depth>"
             "<Signals><fs/></Signals>"
             "<PlotRange><Start>0</Start><End>-30</End><qcmin>1</qcmin></PlotRange>"
             "<Page1><fs/></Page1><Page2><qc/></Page2>");

class PlotSettingsMalformed : public ::testing::Test
{
  protected:
    PlotSettingsMalformed()
    {
        for (TSignalIdent kind : {PenetrationLength_Signal, qc, fs}) {
            auto signal = std::make_unique<TSignal>();
            signal->SignalIdent = kind;
            sounding.AddSignal(std::move(signal));
            sounding.IdentSet.set(kind);
        }
        pages.push_back(std::make_unique<TPage>());
        pages.back()->setSignalArray({qc});
        settings.setPages(&pages);
        settings.remarkondepth = "Zand";
    }

    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }

    // Everything the file stores, to compare the object by.
    QByteArray stored() const
    {
        const QString file = path("stored.xml");
        settings.exportXML(file, true);
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    // Reads the file; the error it ended in, empty when it ended well.
    std::string read(const QString &file)
    {
        try {
            settings.importXML(file, &sounding);
        } catch (const ESettingsFileError &e) {
            return e.what();
        }
        return {};
    }

    void expectUnchanged(const QByteArray &before) const
    {
        EXPECT_EQ(stored(), before);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pages[0]->getSignalArray(), (ArrayOfTSignalIdent{qc}));
        EXPECT_TRUE(state.messages().empty());
        EXPECT_EQ(state.WaterOrCollapseText(), QString());
    }

    TScriptedMainWindow state;
    QTemporaryDir dir;
    TCpt sounding;
    TPageList pages;
    TSettings settings;
};

TEST_F(PlotSettingsMalformed, TheGoodFileIsRead)
{
    xml_malformed::writeFile(path("good.xml"), Good);
    EXPECT_EQ(read(path("good.xml")), "");
    EXPECT_FALSE(settings.Color);
    EXPECT_EQ(pages.size(), 2u);
}

TEST_F(PlotSettingsMalformed, NoDocumentEndsInAnErrorAndChangesNothing)
{
    const QByteArray before = stored();
    for (const xml_malformed::Case &c : xml_malformed::unreadable(Good, Opening)) {
        SCOPED_TRACE(c.name);
        xml_malformed::writeFile(path("bad.xml"), c.bytes);
        // The parser's reason and where it stopped.
        EXPECT_NE(read(path("bad.xml")).find("(line "), std::string::npos);
        expectUnchanged(before);
    }
}

// A file just over the settings limit is no settings file: it is refused unread
// with a message naming it, and the settings keep their values.
TEST_F(PlotSettingsMalformed, AFileOverTheSettingsLimitIsRefusedUnreadWithAMessage)
{
    const QByteArray before = stored();
    for (const qint64 size : {xmlfile::MaxSettingsFileSize + 1, textfile::MaxReadableFileSize + 1}) {
        xml_malformed::writeOversizeFile(path("huge.xml"), Good, size);
        EXPECT_EQ(read(path("huge.xml")), "");
        ASSERT_EQ(state.messages().size(), 1u);
        EXPECT_EQ(state.messages()[0].Text, xmlfile::settingsTooLargeText(path("huge.xml")));
        EXPECT_TRUE(state.messages()[0].Text.startsWith("huge.xml "));
        state.clearMessages();
        expectUnchanged(before);
    }
}

// Page numbers are the file's only count: a page numbered 2,000,000,000 is one that
// is not reached, since the pages end at the first number missing.
TEST_F(PlotSettingsMalformed, APageNumberedTwoBillionMakesNoPage)
{
    xml_malformed::writeFile(path("pages.xml"),
                             document("<Page1><fs/></Page1><Page2000000000><fs/></Page2000000000>"
                                      "<Page99999999999999999999><fs/></Page99999999999999999999>"));
    EXPECT_EQ(read(path("pages.xml")), "");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0]->getSignalArray(), (ArrayOfTSignalIdent{fs}));
}

// Long texts are taken whole, a long unknown column name is dropped, a long number is
// no number.
TEST_F(PlotSettingsMalformed, ElementsOf100000Characters)
{
    const QByteArray letters(100000, 'x');
    xml_malformed::writeFile(path("long.xml"),
                             document("<PredrillText>" + letters + "</PredrillText><Page1><" +
                                      QByteArray(1000, 'x') + "/></Page1>"));
    EXPECT_EQ(read(path("long.xml")), "");
    EXPECT_EQ(settings.PredrillText.size(), 100000);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0]->getSignalArray(), (ArrayOfTSignalIdent{qc}));

    xml_malformed::writeFile(path("number.xml"),
                             document("<CasingDepth>" + QByteArray(100000, '9') + "x</CasingDepth>"));
    EXPECT_THROW(settings.importXML(path("number.xml"), &sounding), rtl::EConvertError);
}

// The pages are found in one pass over the file: a lookup of each page number among
// all elements made 12,000 pages take a quarter of a minute.
TEST_F(PlotSettingsMalformed, ManyPagesReadInGoodTime)
{
    QByteArray children;
    for (int j = 1; j <= 12000; ++j)
        children += "<Page" + QByteArray::number(j) + "><fs/></Page" + QByteArray::number(j) + ">";
    xml_malformed::writeFile(path("many.xml"), document(children));
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(read(path("many.xml")), "");
    EXPECT_EQ(pages.size(), 12000u);
    EXPECT_LT(timer.elapsed(), 5000);
}

} // namespace
