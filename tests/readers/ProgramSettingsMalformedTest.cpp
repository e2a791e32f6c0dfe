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
// other, one beyond the integers keeps the value it had, and the rest is read.
TEST_F(ProgramSettingsMalformed, HugeFilterFactors)
{
    const QByteArray required = "<ProjectDir></ProjectDir><Taskbar>True</Taskbar>";
    xml_malformed::writeFile(path("Tarvane.xml"),
                             document(required + "<ConstValues><filterfactor>2000000000</"
                                                 "filterfactor></ConstValues>"));
    ReadProgramSettings(state, path("Tarvane.xml"));
    EXPECT_EQ(state.ConstValues->f_filterfactor, 2000000000);
    EXPECT_TRUE(state.messages().empty());

    xml_malformed::writeFile(path("Tarvane.xml"),
                             document(required +
                                      "<PlotType>InternationalPlot</PlotType><ConstValues>"
                                      "<filterfactor>99999999999999999999</filterfactor></ConstValues>"));
    ReadProgramSettings(state, path("Tarvane.xml"));
    EXPECT_EQ(state.ConstValues->f_filterfactor, 2000000000);
    EXPECT_EQ(state.PlotType(), InternationalPlot);
    ASSERT_EQ(state.messages().size(), 1u);
    EXPECT_TRUE(state.messages()[0].Text.contains("filterfactor holds \"99999999999999999999\", a number "
                                                  "beyond what it can hold: it keeps its default."))
        << state.messages()[0].Text.toStdString();
}

// The element's text in a document the program wrote.
QByteArray ElementText(const QByteArray &file, const QByteArray &element)
{
    const QByteArray open = "<" + element + ">";
    const qsizetype from = file.indexOf(open);
    const qsizetype to = file.indexOf("</" + element + ">", from);
    return from < 0 || to < 0 ? QByteArray("(missing)")
                              : file.mid(from + open.size(), to - from - open.size());
}

// The document with the element's text replaced.
QByteArray WithText(QByteArray file, const QByteArray &element, const QByteArray &text)
{
    const QByteArray old = "<" + element + ">" + ElementText(file, element) + "</" + element + ">";
    EXPECT_EQ(file.count(old), 1) << element.toStdString();
    return file.replace(old, "<" + element + ">" + text + "</" + element + ">");
}

// A value that does not convert keeps its default, every other value of the file is
// read, one message names each such element with its text, and the file is kept
// aside before a save writes the defaults over the user's texts.
TEST_F(ProgramSettingsMalformed, ABadValueKeepsItsDefaultAndEveryOtherIsRead)
{
    // A file whose every value read before, among and after the constants is not its
    // default, so that a value lost after the bad one shows.
    TScriptedMainWindow full;
    full.ProjectDir = dir.path();
    full.CompanyLogo = QStringLiteral("logo.bmp");
    full.SetPlotType(InternationalPlot);
    full.GefFileType = GEF_Bro;
    TConstValues &cv = *full.ConstValues;
    cv.f_CompanyName = QStringLiteral("Grond BV");
    cv.f_filterbool = true;
    cv.f_filterfs = true;
    cv.f_filterfactor = 3;
    cv.f_correctdepthbool = false;
    cv.f_shiftfscm = 9.5;
    cv.f_shift_module_signals = 0.25;
    cv.f_gammadry06 = 25;
    cv.f_gammadry14 = 17.25;
    cv.f_gammasaturated100p = 22;
    cv.f_drCmax = 2.5;
    cv.f_AlphaSleeve = 0.75;
    cv.f_standard = QStringLiteral("NEN 5140");
    cv.f_standardbool = false;
    cv.f_MT105 = 42000;
    cv.f_MT109 = true;
    cv.f_MT1110 = QStringLiteral("last");
    const QByteArray good = BuildProgramSettings(full);
    const QByteArray defaults = BuildProgramSettings(TScriptedMainWindow());

    struct Bad {
        QByteArray Element, Text;
        QString Why;
    };
    struct Case {
        const char *Name;
        std::vector<Bad> Values;
    };
    const Case cases[] = {
        {"at the start, no number",
         {{"filterfactor", "eight",
           "filterfactor holds \"eight\", which is no number: it keeps its default."}}},
        {"at the start, no whole number",
         {{"filterfactor", "2.5",
           "filterfactor holds \"2.5\", which is not written as a whole number: it keeps its default."}}},
        {"the first real",
         {{"shiftfscm", "eight", "shiftfscm holds \"eight\", which is no number: it keeps its default."}}},
        {"in the middle, a decimal comma",
         {{"gammadry14", "16,5", "gammadry14 holds \"16,5\", which is no number: it keeps its default."}}},
        {"in the middle, too large",
         {{"gammasaturated100p", "1E999",
           "gammasaturated100p holds \"1E999\", a number beyond what it can hold: it keeps its default."}}},
        {"at the end, empty",
         {{"AlphaSleeve", "", "AlphaSleeve holds \"\", which is no number: it keeps its default."}}},
        {"several, each named in the order read",
         {{"filterfactor", "-99999999999",
           "filterfactor holds \"-99999999999\", a number beyond what it can hold: it keeps its default."},
          {"gammadry14", "16,5", "gammadry14 holds \"16,5\", which is no number: it keeps its default."},
          {"AlphaSleeve", QByteArray(60, 'x'),
           "AlphaSleeve holds \"" + QString(40, u'x') + QChar(0x2026) +
               "\", which is no number: it keeps its default."}}},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        QByteArray bytes = good;
        QByteArray expected = good;
        QStringList why;
        for (const Bad &bad : c.Values) {
            bytes = WithText(bytes, bad.Element, bad.Text);
            expected = WithText(expected, bad.Element, ElementText(defaults, bad.Element));
            why << bad.Why;
        }
        ASSERT_NE(expected, good);
        xml_malformed::writeFile(path("Tarvane.xml"), bytes);
        TScriptedMainWindow read;
        ReadProgramSettings(read, path("Tarvane.xml"));
        EXPECT_EQ(BuildProgramSettings(read), expected);
        EXPECT_FALSE(read.OptionChecked(TMainOption::CorrectDepth));
        EXPECT_FALSE(ProgramSettingsFileRefused());
        const QString aside = KeptAside(dir.path(), ++n);
        EXPECT_EQ(Bytes(aside), bytes);
        EXPECT_FALSE(QFile::exists(path("Tarvane.xml")));
        ASSERT_EQ(read.messages().size(), 1u);
        EXPECT_EQ(read.messages()[0].Kind, TScriptedMainWindow::MessageKind::Error);
        EXPECT_EQ(
            read.messages()[0].Text,
            (why.size() == 1 ? "A program setting could not be read:\n"
                             : "Some program settings could not be read:\n") +
                why.join('\n') +
                QStringLiteral("\n%1 is kept as %2, and the settings are saved anew in %1.")
                    .arg(QDir::toNativeSeparators(path("Tarvane.xml")), QDir::toNativeSeparators(aside)));
    }
    // The whole file is read without a word.
    xml_malformed::writeFile(path("Tarvane.xml"), good);
    TScriptedMainWindow read;
    ReadProgramSettings(read, path("Tarvane.xml"));
    EXPECT_EQ(BuildProgramSettings(read), good);
    EXPECT_TRUE(read.messages().empty());
    EXPECT_TRUE(QFile::exists(path("Tarvane.xml")));
}

// Where the folder may not be written, a file with a bad value is left as it is
// and never written over, and a save says why.
TEST_F(ProgramSettingsMalformed, ABadValueInAFolderThatMayNotBeWrittenLeavesTheFileAlone)
{
    const QByteArray bytes = document("<ProjectDir></ProjectDir><Taskbar>True</Taskbar>"
                                      "<PlotType>InternationalPlot</PlotType>"
                                      "<ConstValues><gammadry14>16,5</gammadry14></ConstValues>");
    xml_malformed::writeFile(path("Tarvane.xml"), bytes);
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    {
        const failing_disk::FilesAsNobody nobody;
        ReadProgramSettings(state, path("Tarvane.xml"));
    }
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0700), 0);
    EXPECT_EQ(state.PlotType(), InternationalPlot);
    EXPECT_TRUE(ProgramSettingsFileRefused());
    EXPECT_EQ(Bytes(path("Tarvane.xml")), bytes);
    const QString file = QDir::toNativeSeparators(path("Tarvane.xml"));
    const QString why = "gammadry14 holds \"16,5\", which is no number: it keeps its default.";
    ASSERT_EQ(state.messages().size(), 1u);
    EXPECT_EQ(state.messages()[0].Text, "A program setting could not be read:\n" + why + "\n" + file +
                                            " is left as it is, and the settings are not saved in it.");
    try {
        WriteProgramSettings(state);
        ADD_FAILURE() << "a settings file left as it was is written";
    } catch (const EProgramSettingsError &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  file + " was not read whole at the start, and is left as it is: " + why);
    }
    // The next read starts afresh: the folder may be written now, and the file is
    // kept aside.
    ReadProgramSettings(state, path("Tarvane.xml"));
    EXPECT_FALSE(ProgramSettingsFileRefused());
    EXPECT_EQ(Bytes(KeptAside(dir.path(), 1)), bytes);
    ASSERT_EQ(state.messages().size(), 2u);
    EXPECT_TRUE(state.messages()[1].Text.contains(" is kept as ")) << state.messages()[1].Text.toStdString();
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
