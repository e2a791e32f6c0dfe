/*
 * Tests for the program settings file, run through the shell fixture: WriteSettings puts an XML
 * body in place, MakeWindow builds a main window that reads it, and closing the window or calling
 * SaveProgramSettings writes it back, which ReadSettings returns as bytes. The tests cover element
 * order and line ends, a byte-exact round trip, how each kind of element value is read, and bad or
 * broken files that are kept aside with a message. They also cover folders that cannot be written,
 * a missing configuration path, and a full disk. Messages collects every message the window shows,
 * so each test can count them. The helpers find element positions, build a gettext catalogue in
 * memory, and drop root's file-system identity so permission bits take effect.
 */
#include "ShellFixture.h"

#include "model/CPTUtilRouts.h"
#include "model/ProgramSettings.h"
#include "platform/RunTime.h"
#include "platform/Translation.h"
#include "platform/widgets/Ribbon.h"
#include "support/FailingDisk.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <algorithm>
#include <sys/fsuid.h>
#include <unistd.h>

namespace
{

// Positions of the texts in the file, in the order given; -1 for a missing one.
std::vector<qsizetype> Positions(const QByteArray &file, const std::vector<const char *> &texts)
{
    // indexOf gives the first occurrence of each text; a missing text gives -1, which later fails
    // the EXPECT_GE check, and a text out of order fails the strictly-increasing check.
    std::vector<qsizetype> positions;
    for (const char *text : texts)
        positions.push_back(file.indexOf(text));
    return positions;
}

// All twenty unit-weight element names, dry and saturated; the written file must hold each opening
// tag exactly once.
const char *const UnitWeights[] = {
    "gammadry06",       "gammadry08",       "gammadry11",       "gammadry14",        "gammadry20",
    "gammadry30",       "gammadry40",       "gammadry50",       "gammadry100",       "gammadry100p",
    "gammasaturated06", "gammasaturated08", "gammasaturated11", "gammasaturated14",  "gammasaturated20",
    "gammasaturated30", "gammasaturated40", "gammasaturated50", "gammasaturated100", "gammasaturated100p",
};

// As root every folder is writable; taking the file-system identity of "nobody" for
// the moment makes the permission bits count (a no-op for an ordinary user).
class TUnprivilegedFiles
{
  public:
    // FWasRoot is recorded once, so the destructor restores the identities only when the
    // constructor changed them.
    TUnprivilegedFiles() : FWasRoot(geteuid() == 0)
    {
        if (FWasRoot) {
            setfsgid(65534);
            setfsuid(65534);
        }
    }
    // The ids are restored in the reverse order they were set, and this runs on scope exit even
    // when an ASSERT leaves the test body early.
    ~TUnprivilegedFiles()
    {
        if (FWasRoot) {
            setfsuid(0);
            setfsgid(0);
        }
    }

  private:
    bool FWasRoot;
};

// A GNU .mo catalogue with the given pairs (sorted by their English text).
QByteArray MoFile(std::vector<std::pair<QByteArray, QByteArray>> pairs)
{
    // The original strings must be in sorted order. Sorting the pairs sorts by their English text,
    // so "Files" comes before "Measured signals".
    std::sort(pairs.begin(), pairs.end());
    const quint32 n = quint32(pairs.size());
    // The header is seven 4-byte words (28 bytes), and each table entry is a length plus an offset
    // (8 bytes). With n = 2, the originals table starts at 28, the translations table at 44, and
    // the strings at 60.
    const quint32 originals = 28, translations = originals + 8 * n;
    quint32 text = translations + 8 * n;
    QByteArray head, tables, strings;
    auto word = [](QByteArray &to, quint32 w) { to.append(reinterpret_cast<const char *>(&w), 4); };
    // The header words are the catalogue's magic word, revision 0, the string count, the two table
    // offsets, a hash table size of 0, and a hash offset. Each word is written in host byte order.
    for (quint32 w : {0x950412deu, 0u, n, originals, translations, 0u, text + 0})
        word(head, w);
    QByteArray originalTable, translationTable;
    // All originals are written first, then all translations, so the strings area follows the
    // order of the two tables. Each entry records the length without its terminating NUL, and the
    // offset advances by length + 1. For example, "Files" at 60 puts "Measured signals" at 66.
    for (int side = 0; side < 2; ++side)
        for (const auto &pair : pairs) {
            const QByteArray &s = side == 0 ? pair.first : pair.second;
            word(side == 0 ? originalTable : translationTable, quint32(s.size()));
            word(side == 0 ? originalTable : translationTable, text);
            strings += s + '\0';
            text += quint32(s.size()) + 1;
        }
    // The pieces are concatenated in the order their offsets assume: header at 0, tables right
    // after, strings last.
    return head + originalTable + translationTable + strings;
}

} // namespace

// The Dutch catalogue goes in a temporary locale folder. The ribbon shows the translated caption,
// while PageCaption keeps the English source text.
TEST_F(ShellTest, TheLanguageOfTheFileTranslatesTheWindow)
{
    QTemporaryDir catalogues;
    QDir().mkpath(catalogues.path() + "/nl/LC_MESSAGES");
    QFile mo(catalogues.path() + "/nl/LC_MESSAGES/default.mo");
    ASSERT_TRUE(mo.open(QIODevice::WriteOnly));
    mo.write(MoFile({{"Measured signals", "Gemeten signalen"}, {"Files", "Bestanden"}}));
    mo.close();
    const QString before = i18n::localeDir();
    i18n::setLocaleDir(catalogues.path());

    // Taskbar is included because the "no Taskbar" case in ReadCases shows that its absence leaves
    // later settings unread.
    WriteSettings("<Language>nl</Language><ProjectDir></ProjectDir><Taskbar>True</Taskbar>");
    {
        auto w = MakeWindow();
        EXPECT_EQ(i18n::GetCurrentLanguage(), "nl");
        EXPECT_EQ(w->TarvaneRibbon->ShownPageCaption(1), "Gemeten signalen");
        EXPECT_EQ(w->TarvaneRibbon->PageCaption(1), "Measured signals");
        EXPECT_EQ(w->TarvaneRibbon->FindGroup("Files")->findChildren<QLabel *>().value(0)->text(),
                  "Bestanden");
        // Closing writes the settings, and the language chosen from the file must survive that
        // write.
        w->close();
    }
    EXPECT_TRUE(ReadSettings().contains("<Language>nl</Language>"));
    // English and the previous locale folder are restored so later tests see untranslated texts.
    i18n::UseLanguage("en");
    i18n::setLocaleDir(before);
}

TEST_F(ShellTest, ClosingWritesTheSettingsFileInItsOrder)
{
    auto w = MakeWindow();
    w->show();
    EXPECT_TRUE(w->close());
    const QByteArray file = ReadSettings();
    ASSERT_FALSE(file.isEmpty());
    EXPECT_TRUE(file.startsWith("<?xml version=\"1.0\""));
    EXPECT_TRUE(file.contains("<Tarvane xmlns=\"Tarvane\">"));

    // Top-level entries are listed in the order they must appear, ending at the ConstValues block.
    const auto top =
        Positions(file, {"<companyid_LandCode>31</companyid_LandCode>", "<PlotType>DutchPlot</PlotType>",
                         "<Taskbar>True</Taskbar>", "<ConstValues>"});
    const auto constants =
        Positions(file, {"<filterfactor>1</filterfactor>", "<Standard>Test according ISO 22476-1</Standard>",
                         "<StandardBool>True</StandardBool>", "<gammadry14>16.5</gammadry14>",
                         "<drBmin>0.55</drBmin>", "<phiA>0.105</phiA>"});
    // The constants are appended after the top entries, so every constant must also follow the
    // ConstValues tag.
    std::vector<qsizetype> all = top;
    all.insert(all.end(), constants.begin(), constants.end());
    // Each entry must be found and must lie strictly after the one before it.
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_GE(all[i], 0) << "item " << i;
        if (i > 0) {
            EXPECT_LT(all[i - 1], all[i]) << "item " << i;
        }
    }
    // count on the opening tag catches both a missing weight and one written twice.
    for (const char *weight : UnitWeights)
        EXPECT_EQ(file.count(QByteArray("<") + weight + ">"), 1) << weight;
    // Every line ends in CR LF.
    EXPECT_EQ(file.count("\n"), file.count("\r\n"));
    // Writing default settings on close produces no message at all.
    EXPECT_EQ(Messages.Messages().size(), 0u);
}

TEST_F(ShellTest, WrittenSettingsReadBackUnchanged)
{
    QTemporaryDir project;
    {
        auto w = MakeWindow();
        TConstValues &cv = *w->ConstValues;
        w->ProjectDir = project.path();
        w->CompanyLogo = "/logos/firm.bmp";
        w->SetPlotType(InternationalPlot);
        w->GefFileType = GEF_Bro;
        // The ampersand and angle brackets must survive XML escaping and read back unchanged.
        cv.f_CompanyName = "Sondeer & Co <BV>";
        cv.f_CompanyNumber = "12345";
        cv.f_LandCode = "49";
        cv.f_filterbool = true;
        cv.f_filterfs = true;
        cv.f_filterqstqt = true;
        cv.f_filterfactor = 3;
        cv.f_shiftfsbool = false;
        cv.f_correctdepthbool = true;
        cv.f_shiftfscm = 9.5;
        cv.f_shiftfscm15 = 11;
        // Values such as 0.000005, 1E16, 1/3 and -0.0001 must be written with enough digits to
        // compare equal after reading.
        cv.f_shift_module_signals = 0.000005;
        cv.f_standard = "Test according NEN 5140";
        cv.f_standardbool = false;
        cv.f_gammadry11 = 17.25;
        cv.f_gammasaturated08 = 20.125;
        cv.f_gammadry100p = 1E16;
        cv.f_drCmax = 2.675;
        cv.f_AlphaSleeve = 1.0 / 3.0;
        cv.f_N60Pa = -0.0001;
        cv.f_MT101_kvk = "kvk";
        cv.f_MT104_naam = "Borer";
        cv.f_MT106_naam = "Eigenaar";
        cv.f_MT105 = rtl::EncodeDate(2021, 3, 5);
        cv.f_MT107 = rtl::EncodeDate(1999, 12, 31);
        // This date is 29 February of a leap year.
        cv.f_MT112 = rtl::EncodeDate(2024, 2, 29);
        cv.f_MT109 = true;
        cv.f_MT111 = true;
        cv.f_MT128 = "laatste";
        cv.f_MT1020 = "m1020";
        cv.f_MT1110 = "m1110";
        w->SaveProgramSettings();
    }
    // The bytes are captured before the second window is made, because that window reads this
    // file.
    const QByteArray written = ReadSettings();
    auto w = MakeWindow();
    const TConstValues &cv = *w->ConstValues;
    EXPECT_EQ(w->ProjectDir, project.path());
    EXPECT_EQ(w->PlotType(), InternationalPlot);
    EXPECT_EQ(w->TarvaneRibbon->ShownPageCaption(1), "Signals");
    EXPECT_EQ(w->GefFileType, GEF_Bro);
    EXPECT_EQ(w->CompanyLogo, "/logos/firm.bmp");
    EXPECT_EQ(cv.f_CompanyName, "Sondeer & Co <BV>");
    EXPECT_TRUE(cv.f_filterfs && cv.f_filterqstqt && cv.f_filterbool);
    EXPECT_FALSE(cv.f_filterqc || cv.f_filteru || cv.f_shiftfsbool || cv.f_standardbool);
    EXPECT_EQ(cv.f_filterfactor, 3);
    EXPECT_EQ(cv.f_gammadry11, 17.25);
    EXPECT_EQ(cv.f_gammasaturated08, 20.125);
    EXPECT_EQ(cv.f_shift_module_signals, 0.000005);
    EXPECT_EQ(cv.f_gammadry100p, 1E16);
    EXPECT_EQ(cv.f_MT105, rtl::EncodeDate(2021, 3, 5));
    EXPECT_EQ(cv.f_MT107, rtl::EncodeDate(1999, 12, 31));
    EXPECT_EQ(cv.f_MT112, rtl::EncodeDate(2024, 2, 29));
    EXPECT_EQ(cv.f_MT113, 0);
    EXPECT_TRUE(cv.f_MT109);
    EXPECT_FALSE(cv.f_MT110);
    EXPECT_TRUE(cv.f_MT111);
    EXPECT_EQ(cv.f_MT104_naam, "Borer");
    EXPECT_EQ(cv.f_MT1110, "m1110");
    // Everything else: writing the read state gives the same file.
    EXPECT_EQ(BuildProgramSettings(*w), written);
    // Dates are written as day-month-year with a dash between the parts.
    EXPECT_TRUE(written.contains("<MT105>05-03-2021</MT105>"));
}

TEST_F(ShellTest, ReadCases)
{
    // Each case names itself for SCOPED_TRACE, gives the XML children to write, and checks the
    // window built from them.
    struct Case {
        const char *name;
        QString children;
        std::function<void(TMainWindow &)> check;
    };
    // ProjectDir and Taskbar together make a file that reads fully; most cases add their own
    // element after them.
    const QString required = "<ProjectDir></ProjectDir><Taskbar>True</Taskbar>";
    // With no "project" folder beside the program, the missing-folder case has nothing to fall
    // back to.
    ASSERT_FALSE(QDir(QCoreApplication::applicationDirPath() + "/project").exists());
    // Element values match case-sensitively. "dutchplot", "gefstandard" and "true" are not
    // recognised, so the setting gets the value these cases expect instead.
    const Case cases[] = {
        {"PlotType DutchPlot", required + "<PlotType>DutchPlot</PlotType>",
         [](TMainWindow &w) { EXPECT_EQ(w.PlotType(), DutchPlot); }},
        {"PlotType dutchplot", required + "<PlotType>dutchplot</PlotType>",
         [](TMainWindow &w) {
             EXPECT_EQ(w.PlotType(), InternationalPlot);
             EXPECT_EQ(w.TarvaneRibbon->ShownPageCaption(1), "Signals");
         }},
        {"PlotType empty", required + "<PlotType></PlotType>",
         [](TMainWindow &w) { EXPECT_EQ(w.PlotType(), InternationalPlot); }},
        {"GefFileType GEFStandard", required + "<GefFileType>GEFStandard</GefFileType>",
         [](TMainWindow &w) { EXPECT_EQ(w.GefFileType, GEFStandard); }},
        {"GefFileType gefstandard", required + "<GefFileType>gefstandard</GefFileType>",
         [](TMainWindow &w) { EXPECT_EQ(w.GefFileType, GEF_Bro); }},
        {"filterbool True", required + "<ConstValues><filterbool>True</filterbool></ConstValues>",
         [](TMainWindow &w) { EXPECT_TRUE(w.ConstValues->f_filterbool); }},
        {"filterbool true", required + "<ConstValues><filterbool>true</filterbool></ConstValues>",
         [](TMainWindow &w) { EXPECT_FALSE(w.ConstValues->f_filterbool); }},
        {"filtersignals qc u",
         required + "<ConstValues><filtersignals><qc/><u/></filtersignals></ConstValues>",
         [](TMainWindow &w) {
             const TConstValues &cv = *w.ConstValues;
             EXPECT_TRUE(cv.f_filterqc && cv.f_filteru);
             EXPECT_FALSE(cv.f_filterfs || cv.f_filterqstqt);
         }},
        {"no Taskbar",
         "<ProjectDir></ProjectDir><PlotType>InternationalPlot</PlotType><GefFileType>GEF_Bro</GefFileType>"
         "<companyid_LandCode>44</companyid_LandCode>",
         [](TMainWindow &w) {
             EXPECT_EQ(w.PlotType(), DutchPlot);
             EXPECT_EQ(w.GefFileType, GEFStandard);
             EXPECT_EQ(w.ConstValues->f_LandCode, "44"); // read before the stop
         }},
        // Neither the folder named nor one beside the program exists: no project folder,
        // as at a first run, instead of a folder that is not there.
        {"ProjectDir missing folder",
         "<ProjectDir>/no/such/folder/anywhere</ProjectDir><Taskbar>True</Taskbar>",
         [](TMainWindow &w) {
             EXPECT_TRUE(w.ProjectDir.isEmpty());
             EXPECT_TRUE(w.LastUsedDir.isEmpty());
         }},
        {"ProjectDir empty", required, [](TMainWindow &w) { EXPECT_TRUE(w.ProjectDir.isEmpty()); }},
        {"no ProjectDir", "<Taskbar>True</Taskbar><PlotType>InternationalPlot</PlotType>",
         [](TMainWindow &w) {
             EXPECT_TRUE(w.ProjectDir.isEmpty());
             EXPECT_EQ(w.PlotType(), DutchPlot);
         }},
        {"MT109 from older files",
         required + "<ConstValues><MT109>ja</MT109><MT110>Ja</MT110><MT111>Yes</MT111></ConstValues>",
         [](TMainWindow &w) {
             EXPECT_TRUE(w.ConstValues->f_MT109);
             EXPECT_TRUE(w.ConstValues->f_MT110);
             EXPECT_FALSE(w.ConstValues->f_MT111);
         }},
        {"unreadable date",
         required + "<ConstValues><MT105>someday</MT105><MT108>after</MT108></ConstValues>",
         [](TMainWindow &w) {
             EXPECT_EQ(w.ConstValues->f_MT105, 0);
             EXPECT_EQ(w.ConstValues->f_MT108, "after");
         }},
    };
    // Each case writes a fresh file and builds a fresh window, so no case sees another's settings.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WriteSettings(c.children);
        auto w = MakeWindow();
        c.check(*w);
    }
    // None of these cases produces a message, not even the unreadable date.
    EXPECT_EQ(Messages.Messages().size(), 0u);
}

// A number that does not convert keeps its default and costs no other value; the
// start tells which, and the file is kept aside before the close writes the
// settings anew.
TEST_F(ShellTest, ABadNumberKeepsItsDefaultAndIsToldOfAtTheStart)
{
    QTemporaryDir project;
    // filterfactor 2.5 is not whole and "18,5" uses a comma, so both are rejected. The values 25
    // and 30 around them must still be taken.
    WriteSettings("<ProjectDir>" + project.path() +
                  "</ProjectDir><Taskbar>True</Taskbar>"
                  "<PlotType>InternationalPlot</PlotType><ConstValues>"
                  "<correctdepthbool>False</correctdepthbool><filterfactor>2.5</filterfactor>"
                  "<gammadry06>25</gammadry06><gammadry20>18,5</gammadry20><gammadry30>30</gammadry30>"
                  "</ConstValues>");
    const QByteArray before = ReadSettings();
    auto w = MakeWindow();
    // The rejected values fall back to their defaults: 1 for filterfactor, 18.5 for gammadry20.
    EXPECT_EQ(w->ConstValues->f_filterfactor, 1);
    EXPECT_EQ(w->ConstValues->f_gammadry06, 25);
    EXPECT_EQ(w->ConstValues->f_gammadry20, 18.5);
    EXPECT_EQ(w->ConstValues->f_gammadry30, 30);
    EXPECT_EQ(w->ProjectDir, project.path());
    EXPECT_EQ(w->PlotType(), InternationalPlot);
    EXPECT_FALSE(w->CorrectDepthAction->isChecked()); // follows the constant while reading
    // The aside copy gets its own name in the settings folder and must hold the original bytes.
    const QString aside = SettingsFolder() + "/Tarvane.unread.xml";
    ASSERT_EQ(Messages.Messages().size(), 1u);
    EXPECT_EQ(Messages.Messages()[0].Type, msg::mtError);
    EXPECT_EQ(Messages.Messages()[0].Text,
              "Some program settings could not be read:\n"
              "filterfactor holds \"2.5\", which is not written as a whole number: it keeps its default.\n"
              "gammadry20 holds \"18,5\", which is no number: it keeps its default.\n" +
                  SettingsFile() + " is kept as " + aside + ", and the settings are saved anew in " +
                  SettingsFile() + ".");
    QFile kept(aside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), before);

    // Once shown, the action is checked while the constant stays False. The close must still write
    // the constant as False.
    w->show();
    EXPECT_TRUE(w->CorrectDepthAction->isChecked());
    EXPECT_FALSE(w->ConstValues->f_correctdepthbool);
    w->close();
    const QByteArray written = ReadSettings();
    // The close writes every value, including the defaults that replaced the rejected ones.
    for (const char *value : {"<correctdepthbool>False</correctdepthbool>", "<filterfactor>1</filterfactor>",
                              "<gammadry06>25</gammadry06>", "<gammadry20>18.5</gammadry20>",
                              "<gammadry30>30</gammadry30>", "<PlotType>InternationalPlot</PlotType>"})
        EXPECT_TRUE(written.contains(value)) << value;
    // The close adds no second message.
    EXPECT_EQ(Messages.Messages().size(), 1u);
}

// A file that is no settings file keeps every default, is told of, and is kept aside
// (each under a name of its own) for the settings written at the close.
TEST_F(ShellTest, BrokenFilesAreKeptAsideAndTheSettingsWrittenAgain)
{
    // The three contents are not XML, an XML file with the wrong root, and a truncated file.
    const QByteArray contents[] = {"not xml at all", "<Other><Taskbar>True</Taskbar></Other>",
                                   "<Tarvane><ProjectDir>"};
    // The earlier copies stay in the folder, so each later one gets the next free suffix.
    const QString kept[] = {"Tarvane.unread.xml", "Tarvane.unread-2.xml", "Tarvane.unread-3.xml"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(contents[i].toStdString());
        QDir().mkpath(SettingsFolder());
        QFile file(SettingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents[i]);
        file.close();
        // Clearing leaves only this round's message to count; after the loop, the last round's
        // message remains.
        Messages.Clear();
        auto w = MakeWindow();
        // A broken file leaves every default, such as land code 31 and no project folder.
        EXPECT_EQ(w->ConstValues->f_LandCode, "31");
        EXPECT_TRUE(w->ProjectDir.isEmpty());
        ASSERT_EQ(Messages.Messages().size(), 1u);
        EXPECT_TRUE(Messages.Messages()[0].Text.contains(SettingsFolder() + "/" + kept[i]))
            << Messages.Messages()[0].Text.toStdString();
        QFile aside(SettingsFolder() + "/" + kept[i]);
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), contents[i]);
        w->show();
        EXPECT_TRUE(w->close());
        EXPECT_TRUE(ReadSettings().contains("<companyid_LandCode>31</companyid_LandCode>"));
        ASSERT_TRUE(QFile::remove(SettingsFile()));
    }
    EXPECT_EQ(Messages.Messages().size(), 1u);
}

TEST_F(ShellTest, AnUnwritableSettingsFolderKeepsTheOldFileAndStillCloses)
{
    WriteSettings(
        "<ProjectDir></ProjectDir><Taskbar>True</Taskbar><companyid_LandCode>32</companyid_LandCode>");
    const QByteArray before = ReadSettings();
    auto w = MakeWindow();
    w->show();
    // The settings folder becomes read-and-search only, so no file can be created or replaced in
    // it. The config folder gets no group write either.
    ASSERT_TRUE(QFile::setPermissions(SettingsFolder(), QFile::ReadOwner | QFile::ExeOwner |
                                                            QFile::ReadOther | QFile::ExeOther |
                                                            QFile::ReadGroup | QFile::ExeGroup));
    ASSERT_TRUE(QFile::setPermissions(ConfigDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                       QFile::ReadOther | QFile::ExeOther));
    bool closed = false;
    {
        // Under root the permission bits would be ignored, so the close runs with the identity of
        // nobody.
        TUnprivilegedFiles nobody;
        closed = w->close();
    }
    // Owner write is given back so the folder can be changed and removed again.
    QFile::setPermissions(SettingsFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(w->isVisible());
    // The old file must stay byte-identical, and the window must still close with exactly one
    // error naming the settings file.
    EXPECT_EQ(ReadSettings(), before);
    ASSERT_EQ(Messages.Messages().size(), 1u);
    EXPECT_EQ(Messages.Messages()[0].Type, msg::mtError);
    EXPECT_TRUE(Messages.Messages()[0].Text.contains("Tarvane.xml"))
        << Messages.Messages()[0].Text.toStdString();
}

TEST_F(ShellTest, SavingMakesTheWholeConfigurationPath)
{
    auto w = MakeWindow();
    w->SaveProgramSettings();
    EXPECT_TRUE(QFile::exists(SettingsFile()));

    // A new account: the configuration folder itself does not exist yet.
    const QString missing = ConfigDir() + "/not/there";
    // The configuration root now points two levels below an existing folder, as on a new account.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(missing));
    EXPECT_NO_THROW(w->SaveProgramSettings());
    // Saving creates every missing folder down to Tarvane/Tarvane.xml.
    EXPECT_TRUE(QFile::exists(missing + "/Tarvane/Tarvane.xml"));
}

TEST_F(ShellTest, SettingsOnAFullDiskKeepTheOldFile)
{
    WriteSettings(
        "<ProjectDir></ProjectDir><Taskbar>True</Taskbar><companyid_LandCode>32</companyid_LandCode>");
    const QByteArray before = ReadSettings();
    auto w = MakeWindow();
    {
        // The limit holds only inside this block, so the later reads work normally.
        const failing_disk::FileSizeLimit full;
        // A write that hits the size limit surfaces as EProgramSettingsError rather than a partial
        // file.
        EXPECT_THROW(w->SaveProgramSettings(), EProgramSettingsError);
    }
    EXPECT_EQ(ReadSettings(), before);
    // No temporary or partial file remains beside the settings file.
    EXPECT_EQ(QDir(SettingsFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"Tarvane.xml"});
}
