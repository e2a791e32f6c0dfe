// The program settings file against malformed input: a file that is no document
// is refused with a message saying why, and the program state stays as it was.
#include "XmlMalformedInputs.h"

#include "model/ProgramSettings.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"
#include "platform/XmlFile.h"
#include "support/FailingDisk.h"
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

// The name a refused settings file is kept under, the n-th one refused in its folder.
QString KeptAside(const QString &folder, int n)
{
    return QDir(folder).filePath(n == 1 ? QStringLiteral("Tarvane.unread.xml")
                                        : QStringLiteral("Tarvane.unread-%1.xml").arg(n));
}

QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// A file that is no document, or no settings file of ours, is refused with one
// message that names it and says why; it is kept aside under a name the message
// gives, never over a file kept before, so that the settings are saved again.
TEST_F(ProgramSettingsMalformed, NoDocumentIsRefusedWithOneMessageAndKeptAside)
{
    std::vector<xml_malformed::Case> cases = xml_malformed::unreadable(good(), Opening);
    cases.push_back(
        {"another root element",
         "<?xml version=\"1.0\"?>\r\n<Other xmlns=\"Tarvane\"><Taskbar>True</Taskbar></Other>\r\n"});
    const QByteArray before = snapshot();
    int n = 0;
    for (const xml_malformed::Case &c : cases) {
        SCOPED_TRACE(c.name);
        xml_malformed::writeFile(path("Tarvane.xml"), c.bytes);
        ReadProgramSettings(state, path("Tarvane.xml"));
        EXPECT_EQ(snapshot(), before);
        EXPECT_TRUE(state.OptionChecked(TMainOption::CorrectDepth));
        EXPECT_EQ(i18n::GetCurrentLanguage(), "en");
        EXPECT_FALSE(ProgramSettingsFileRefused());
        const QString aside = KeptAside(dir.path(), ++n);
        EXPECT_EQ(Bytes(aside), c.bytes);
        EXPECT_FALSE(QFile::exists(path("Tarvane.xml")));
        ASSERT_EQ(state.messages().size(), 1u);
        EXPECT_EQ(state.messages()[0].Kind, TScriptedMainWindow::MessageKind::Error);
        const QString text = state.messages()[0].Text;
        EXPECT_TRUE(text.startsWith("The program settings could not be read: they keep their defaults.\n"))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith(
            QStringLiteral("\n%1 is kept as %2, and the settings are saved anew in %1.")
                .arg(QDir::toNativeSeparators(path("Tarvane.xml")), QDir::toNativeSeparators(aside))))
            << text.toStdString();
        state.clearMessages();
    }
    EXPECT_TRUE(state.messages().empty());
}

// A file the user may not read is kept aside as well; where the folder may not be
// written either, it is left as it is, and a save says why it does not happen.
TEST_F(ProgramSettingsMalformed, AFileThatCannotBeReadIsKeptAsideOrLeftAlone)
{
    // Anyone may look into the folder; whether anyone may write it is the case.
    for (const bool folderWritable : {true, false}) {
        SCOPED_TRACE(folderWritable ? "folder writable" : "folder read-only");
        xml_malformed::writeFile(path("Tarvane.xml"), good());
        ASSERT_TRUE(QFile::setPermissions(path("Tarvane.xml"), QFileDevice::WriteOwner));
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), folderWritable ? 0777 : 0555), 0);
        {
            // Root may read any file: the test meets the file system as "nobody".
            const failing_disk::FilesAsNobody nobody;
            ReadProgramSettings(state, path("Tarvane.xml"));
        }
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0700), 0);
        EXPECT_EQ(state.OptionChecked(TMainOption::CorrectDepth), true);
        EXPECT_EQ(ProgramSettingsFileRefused(), !folderWritable);
        ASSERT_EQ(state.messages().size(), 1u);
        const QString text = state.messages()[0].Text;
        const QString file = QDir::toNativeSeparators(path("Tarvane.xml"));
        if (folderWritable) {
            EXPECT_FALSE(QFile::exists(path("Tarvane.xml")));
            EXPECT_TRUE(QFile::exists(KeptAside(dir.path(), 1)));
            EXPECT_TRUE(text.contains(QDir::toNativeSeparators(KeptAside(dir.path(), 1))))
                << text.toStdString();
        } else {
            EXPECT_TRUE(QFile::exists(path("Tarvane.xml")));
            EXPECT_TRUE(text.endsWith(file + " is left as it is, and the settings are not saved in it."))
                << text.toStdString();
            try {
                WriteProgramSettings(state);
                ADD_FAILURE() << "a settings file left as it was is written";
            } catch (const EProgramSettingsError &e) {
                EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(
                    file + " could not be read at the start, and is left as it is: "))
                    << e.what();
            }
        }
        state.clearMessages();
    }
}

// A named pipe, a socket and a device named as the settings file are refused at once
// with one message saying what they are; they are neither moved nor written, and a
// save asked for says so.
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
        const QString notRegular =
            QFileInfo(file).fileName() + QStringLiteral(" is not a regular file ") + QLatin1String(kind);
        EXPECT_TRUE(state.messages()[0].Text.contains(notRegular)) << state.messages()[0].Text.toStdString();
        try {
            WriteProgramSettings(state);
            ADD_FAILURE() << "what is no regular file is written";
        } catch (const EProgramSettingsError &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(notRegular)) << e.what();
        }
        state.clearMessages();
    }
    EXPECT_EQ(QFileInfo(fifo).isFile(), false);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name),
              (QStringList{"fifo.xml", "zero.xml"}));
}

// A file just over the settings limit (or far over it) is no settings file: it is
// refused unread with a message naming it, the state keeps its values, and the file
// is kept aside whole, so that the settings are saved again.
TEST_F(ProgramSettingsMalformed, AFileOverTheSettingsLimitIsRefusedWithAMessageAndKept)
{
    const QByteArray before = snapshot();
    int n = 0;
    for (const qint64 size : {xmlfile::MaxSettingsFileSize + 1, textfile::MaxReadableFileSize + 1}) {
        TScriptedMainWindow fresh;
        fresh.ProjectDir = state.ProjectDir;
        fresh.ConstValues->f_CompanyName = state.ConstValues->f_CompanyName;
        xml_malformed::writeOversizeFile(path("Tarvane.xml"), good(), size);
        const QString tooLarge = xmlfile::settingsTooLargeText(path("Tarvane.xml"));
        ReadProgramSettings(fresh, path("Tarvane.xml"));
        EXPECT_EQ(BuildProgramSettings(fresh), before);
        EXPECT_EQ(i18n::GetCurrentLanguage(), "en");
        ASSERT_EQ(fresh.messages().size(), 1u);
        const QString aside = KeptAside(dir.path(), ++n);
        EXPECT_EQ(fresh.messages()[0].Text,
                  tooLarge + QStringLiteral("\n%1 is kept as %2, and the settings are saved anew in %1.")
                                 .arg(QDir::toNativeSeparators(path("Tarvane.xml")),
                                      QDir::toNativeSeparators(aside)));
        EXPECT_FALSE(ProgramSettingsFileRefused());
        EXPECT_FALSE(QFile::exists(path("Tarvane.xml")));
        EXPECT_EQ(QFileInfo(aside).size(), size);
    }
    // A settings file of its size is read again.
    xml_malformed::writeFile(path("Tarvane.xml"), good());
    ReadProgramSettings(state, path("Tarvane.xml"));
    EXPECT_FALSE(ProgramSettingsFileRefused());
    EXPECT_TRUE(state.messages().empty());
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
