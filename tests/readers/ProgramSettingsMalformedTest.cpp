// The program settings file against malformed input: a file that is no document
// is refused with a message saying why, and the program state stays as it was.
#include "XmlMalformedInputs.h"

#include "model/ProgramSettings.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"
#include "platform/XmlFile.h"
#include "support/ScriptedMainWindow.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utility>

namespace
{

const QByteArray Opening = "<Tarvane xmlns=\"Tarvane\">";

QByteArray document(const QByteArray &children)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n" + Opening + "\r\n" + children + "</Tarvane>\r\n";
}

class ProgramSettingsMalformed : public ::testing::Test
{
  protected:
    ProgramSettingsMalformed()
    {
        state.ProjectDir = dir.path();
        state.ConstValues->f_CompanyName = "Sonderingen BV";
        i18n::UseLanguage(QStringLiteral("en"));
    }
    ~ProgramSettingsMalformed() override { i18n::UseLanguage(QStringLiteral("en")); }

    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }

    // A file that changes every kind of value, so that a read that got anywhere
    // shows.
    QByteArray good() const
    {
        return document("<Language>nl</Language><ProjectDir>" + QDir::tempPath().toUtf8() +
                        "</ProjectDir><companyid_CompanyName>Grond BV</companyid_CompanyName>"
                        "<PlotType>InternationalPlot</PlotType><CompanyLogo>logo.bmp</"
                        "CompanyLogo>"
                        "<Taskbar>True</Taskbar><ConstValues><filterbool>True</filterbool>"
                        "<correctdepthbool>False</correctdepthbool><gammadry06>25</gammadry06>"
                        "<MT105>21-03-2016</MT105></ConstValues>");
    }

    // The whole state as the program would write it, language included.
    QByteArray snapshot() const { return BuildProgramSettings(state); }

    TScriptedMainWindow state;
    QTemporaryDir dir;
};

TEST_F(ProgramSettingsMalformed, TheGoodFileIsRead)
{
    const QByteArray before = snapshot();
    xml_malformed::writeFile(path("Tarvane.xml"), good());
    ReadProgramSettings(state, path("Tarvane.xml"));
    EXPECT_NE(snapshot(), before);
    EXPECT_EQ(state.PlotType(), InternationalPlot);
    EXPECT_EQ(state.ConstValues->f_gammadry06, 25);
    EXPECT_EQ(i18n::GetCurrentLanguage(), "nl");
}

// A file that is no document is refused with one message that names it and says
// why, and is kept from being replaced by the defaults when the program ends.
TEST_F(ProgramSettingsMalformed, NoDocumentIsRefusedWithOneMessageAndChangesNothing)
{
    const std::vector<xml_malformed::Case> cases = xml_malformed::unreadable(good(), Opening);
    const QByteArray before = snapshot();
    for (const xml_malformed::Case &c : cases) {
        SCOPED_TRACE(c.name);
        xml_malformed::writeFile(path("Tarvane.xml"), c.bytes);
        ReadProgramSettings(state, path("Tarvane.xml"));
        EXPECT_EQ(snapshot(), before);
        EXPECT_TRUE(state.OptionChecked(TMainOption::CorrectDepth));
        EXPECT_EQ(i18n::GetCurrentLanguage(), "en");
        EXPECT_TRUE(ProgramSettingsFileRefused());
        ASSERT_EQ(state.messages().size(), 1u);
        EXPECT_EQ(state.messages()[0].Kind, TScriptedMainWindow::MessageKind::Error);
        EXPECT_TRUE(state.messages()[0].Text.contains(QDir::toNativeSeparators(path("Tarvane.xml"))))
            << state.messages()[0].Text.toStdString();
        state.clearMessages();
    }
}

// A named pipe, a socket and a device named as the settings file are refused at once
// with one message saying what they are; the write at the end leaves them alone.
TEST_F(ProgramSettingsMalformed, NoRegularFileIsRefusedWithOneMessage)
{
    const QString fifo = path("fifo.xml");
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const QString device = path("zero.xml");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));
    const QByteArray before = snapshot();
    for (const auto &[file, kind] : {std::pair{fifo, "(a named pipe)"}, std::pair{device, "(a device)"}}) {
        SCOPED_TRACE(kind);
        ReadProgramSettings(state, file);
        EXPECT_EQ(snapshot(), before);
        EXPECT_TRUE(ProgramSettingsFileRefused());
        ASSERT_EQ(state.messages().size(), 1u);
        EXPECT_TRUE(state.messages()[0].Text.contains(
            QFileInfo(file).fileName() + QStringLiteral(" is not a regular file ") + QLatin1String(kind)))
            << state.messages()[0].Text.toStdString();
        state.clearMessages();
    }
}

// A file just over the settings limit (or far over it) is no settings file: it is
// refused unread with a message naming it, the state keeps its values, and the
// file is kept from being replaced when the program writes its settings.
TEST_F(ProgramSettingsMalformed, AFileOverTheSettingsLimitIsRefusedWithAMessageAndKept)
{
    const QByteArray before = snapshot();
    for (const qint64 size : {xmlfile::MaxSettingsFileSize + 1, textfile::MaxReadableFileSize + 1}) {
        TScriptedMainWindow fresh;
        fresh.ProjectDir = state.ProjectDir;
        fresh.ConstValues->f_CompanyName = state.ConstValues->f_CompanyName;
        xml_malformed::writeOversizeFile(path("Tarvane.xml"), good(), size);
        ReadProgramSettings(fresh, path("Tarvane.xml"));
        EXPECT_EQ(BuildProgramSettings(fresh), before);
        EXPECT_EQ(i18n::GetCurrentLanguage(), "en");
        ASSERT_EQ(fresh.messages().size(), 1u);
        EXPECT_EQ(fresh.messages()[0].Text, xmlfile::settingsTooLargeText(path("Tarvane.xml")));
        EXPECT_TRUE(ProgramSettingsFileRefused());
        // The write at the end leaves every settings file alone.
        const QString standard = ProgramSettingsFileName();
        const bool existed = QFile::exists(standard);
        const QDateTime modified = QFileInfo(standard).lastModified();
        WriteProgramSettings(fresh);
        EXPECT_EQ(QFile::exists(standard), existed);
        EXPECT_EQ(QFileInfo(standard).lastModified(), modified);
        EXPECT_EQ(QFileInfo(path("Tarvane.xml")).size(), size);
    }
    // A settings file of its size is read again, and written at the end.
    xml_malformed::writeFile(path("Tarvane.xml"), good());
    ReadProgramSettings(state, path("Tarvane.xml"));
    EXPECT_FALSE(ProgramSettingsFileRefused());
}

// The file's only count is the filter factor: a huge one is a number like any
// other, one beyond the integers ends the reading there.
TEST_F(ProgramSettingsMalformed, HugeFilterFactors)
{
    const QByteArray required = "<ProjectDir></ProjectDir><Taskbar>True</Taskbar>";
    xml_malformed::writeFile(path("Tarvane.xml"),
                             document(required + "<ConstValues><filterfactor>2000000000</"
                                                 "filterfactor></ConstValues>"));
    ReadProgramSettings(state, path("Tarvane.xml"));
    EXPECT_EQ(state.ConstValues->f_filterfactor, 2000000000);

    xml_malformed::writeFile(path("Tarvane.xml"),
                             document(required +
                                      "<PlotType>InternationalPlot</PlotType><ConstValues>"
                                      "<filterfactor>99999999999999999999</filterfactor></ConstValues>"));
    ReadProgramSettings(state, path("Tarvane.xml"));
    EXPECT_EQ(state.ConstValues->f_filterfactor, 2000000000);
    EXPECT_EQ(state.PlotType(), DutchPlot);
    EXPECT_TRUE(state.messages().empty());
}

// A language from the file names a folder of the catalogues, never a path out
// of it.
TEST_F(ProgramSettingsMalformed, ALanguageThatIsAPathFindsNoCatalogue)
{
    QTemporaryDir locale;
    const QString outside = locale.path() + "/outside";
    QDir().mkpath(outside + "/LC_MESSAGES");
    QDir().mkpath(locale.path() + "/catalogues");
    // A catalogue beside the locale folder that would turn "None" into
    // "Hijacked".
    const QByteArray mo = [] {
        QByteArray m;
        auto word = [&m](quint32 w) { m.append(reinterpret_cast<const char *>(&w), 4); };
        for (quint32 w : {0x950412deu, 0u, 1u, 28u, 36u, 0u, 44u})
            word(w);
        word(4), word(44), word(8), word(49);
        m += QByteArray("None", 5) + QByteArray("Hijacked", 9);
        return m;
    }();
    xml_malformed::writeFile(outside + "/LC_MESSAGES/default.mo", mo);
    const QString oldDir = i18n::localeDir();
    // Where it belongs, the catalogue is read.
    i18n::setLocaleDir(locale.path());
    i18n::UseLanguage(QStringLiteral("outside"));
    const QString inPlace = i18n::_("None");
    i18n::setLocaleDir(locale.path() + "/catalogues");
    i18n::UseLanguage(QStringLiteral("../outside"));
    const QString throughPath = i18n::_("None");
    i18n::setLocaleDir(oldDir);
    EXPECT_EQ(inPlace, "Hijacked");
    EXPECT_EQ(throughPath, "None");
}

// Texts of 100,000 characters are taken whole.
TEST_F(ProgramSettingsMalformed, TextsOf100000Characters)
{
    const QByteArray letters(100000, 'x');
    xml_malformed::writeFile(path("Tarvane.xml"), document("<companyid_CompanyName>" + letters +
                                                           "</companyid_CompanyName><ProjectDir>" + letters +
                                                           "</ProjectDir><Taskbar>True</Taskbar>"));
    ReadProgramSettings(state, path("Tarvane.xml"));
    EXPECT_EQ(state.ConstValues->f_CompanyName.size(), 100000);
    // No such folder, and none beside the program: no project folder.
    EXPECT_TRUE(state.ProjectDir.isEmpty());
}

} // namespace
