// Translation through the catalogues the build compiles from locale/*.po.
#include "platform/Translation.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace i18n;

namespace
{
struct LanguageReset {
    ~LanguageReset()
    {
        UseLanguage(QStringLiteral("en"));
        setLocaleDir(QString());
    }
};
// Compiles a .po text with msgfmt, as the build does, into <dir>/<language>/LC_MESSAGES/default.mo.
void CompileCatalogue(const QString &dir, const QString &language, const QByteArray &po)
{
    const QString msgfmt = QStandardPaths::findExecutable(QStringLiteral("msgfmt"));
    ASSERT_FALSE(msgfmt.isEmpty()) << "msgfmt (gettext) is not installed";
    const QString folder = dir + QLatin1Char('/') + language + QStringLiteral("/LC_MESSAGES");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile source(dir + QStringLiteral("/catalogue.po"));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly | QIODevice::Truncate));
    source.write(po);
    source.close();
    QProcess process;
    process.start(msgfmt, {QStringLiteral("--check"), QStringLiteral("-o"),
                           folder + QStringLiteral("/default.mo"), source.fileName()});
    ASSERT_TRUE(process.waitForFinished());
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}
} // namespace

TEST(Translation, CataloguesOfTheBuildAreFound)
{
    // The test run points TARVANE_LOCALE_DIR at the build's catalogues.
    EXPECT_TRUE(QFile::exists(localeDir() + "/nl/LC_MESSAGES/default.mo")) << localeDir().toStdString();
}

TEST(Translation, UserInterfaceFollowsTheProgramLanguage)
{
    LanguageReset reset;
    EXPECT_EQ(GetCurrentLanguage(), QStringLiteral("en"));
    EXPECT_EQ(_("Water level"), QStringLiteral("Water level"));
    UseLanguage(QStringLiteral("nl"));
    EXPECT_EQ(GetCurrentLanguage(), QStringLiteral("nl"));
    EXPECT_EQ(_("Water level"), QStringLiteral("Waterstand"));
    UseLanguage(QStringLiteral("de"));
    EXPECT_EQ(_(QStringLiteral("Pore pressure")), QString::fromUtf8("Porenwasserdruck"));
    // Texts the GEF files carry stay English in every language so that a file reads
    // back whatever language wrote it.
    EXPECT_EQ(_(QStringLiteral("Unknown rig type")), QStringLiteral("Unknown rig type"));
    UseLanguage(QStringLiteral("fr"));
    EXPECT_EQ(_("Collapse level"), QString::fromUtf8("Niveau d'effondrement"));
    // A text without a translation, and a language without catalogues, stay English.
    EXPECT_EQ(_("No such text"), QStringLiteral("No such text"));
    EXPECT_EQ(_(""), QString());
    UseLanguage(QStringLiteral("it"));
    EXPECT_EQ(_("Water level"), QStringLiteral("Water level"));
    UseLanguage(QStringLiteral("nl_BE"));
    EXPECT_EQ(_("Water level"), QStringLiteral("Waterstand"));
}

TEST(Translation, PlotDomainsKeepTheirOwnLanguage)
{
    LanguageReset reset;
    for (const char *program : {"en", "fr", "nl"}) {
        UseLanguage(QString::fromLatin1(program));
        EXPECT_EQ(DGetText(kPlotDutch, "Friction ratio (%)"), QStringLiteral("Wrijvingsgetal (%)"))
            << program;
        EXPECT_EQ(DGetText(kPlotGerman, "Friction ratio (%)"), QString::fromUtf8("Reibungsverhältnis (%)"));
        EXPECT_EQ(DGetText(kPlotFrench, "Sleeve friction (fs) in MPa"),
                  QString::fromUtf8("Frottement latéral (fs) en MPa"));
        EXPECT_EQ(DGetText(kPlotEnglish, "Friction ratio (%)"), QStringLiteral("Friction ratio (%)"));
    }
}

// Captions have no catalogue: they stay English so that each sheet can translate them
// into its own plot language.
TEST(Translation, CaptionDomainStaysEnglish)
{
    LanguageReset reset;
    EXPECT_EQ(DGetText(kCaptionDomain, "Friction ratio (Rf) in %"),
              QStringLiteral("Friction ratio (Rf) in %"));
    UseLanguage(QStringLiteral("nl"));
    EXPECT_EQ(DGetText(kCaptionDomain, "Friction ratio (Rf) in %"),
              QStringLiteral("Friction ratio (Rf) in %"));
    // The user-interface domain does not hold the captions, nor the other way round.
    EXPECT_EQ(_("Friction ratio (Rf) in %"), QStringLiteral("Friction ratio (Rf) in %"));
    EXPECT_EQ(DGetText(kCaptionDomain, "Water level"), QStringLiteral("Water level"));
    EXPECT_EQ(DGetText(QStringLiteral("nosuchdomain"), "Water level"), QStringLiteral("Water level"));
    EXPECT_EQ(i18n::dgettext(kCaptionDomain, "Friction ratio (Rf) in %"),
              QStringLiteral("Friction ratio (Rf) in %"));
    // The sheets translate the stored English caption in their own language.
    EXPECT_EQ(DGetText(kPlotGerman, "Friction ratio (Rf) in %"),
              QString::fromUtf8("Reibungsverhältnis (Rf) in %"));
}

TEST(Translation, BrokenCatalogueTranslatesNothing)
{
    LanguageReset reset;
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("nl/LC_MESSAGES");
    for (const QByteArray &bytes : {QByteArray("not a catalogue"),
                                    QByteArray("\xde\x12\x04\x95\0\0\0\0\xff\xff\xff\xff\0\0\0\x1c\0\0\0\x1c"
                                               "\0\0\0\0\0\0\0\0",
                                               28)}) {
        QFile file(dir.filePath("nl/LC_MESSAGES/default.mo"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        setLocaleDir(dir.path());
        UseLanguage(QStringLiteral("nl"));
        EXPECT_EQ(_("Water level"), QStringLiteral("Water level"));
    }
}

// One text with and without a context: the form's words translated, the file's kept.
TEST(Translation, ContextEntriesAreLookedUpApart)
{
    LanguageReset reset;
    QTemporaryDir dir;
    CompileCatalogue(dir.path(), QStringLiteral("de"),
                     "msgid \"\"\n"
                     "msgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                     "msgid \"Own reference level\"\n"
                     "msgstr \"Eigenes Bezugsniveau\"\n\n"
                     "msgctxt \"file\"\n"
                     "msgid \"Own reference level\"\n"
                     "msgstr \"Own reference level\"\n\n"
                     "msgctxt \"file\"\n"
                     "msgid \"Truck-based\"\n"
                     "msgstr \"Auf Lastwagen\"\n\n"
                     "msgid \"Crawler based\"\n"
                     "msgstr \"Auf Raupenfahrwerk\"\n");
    setLocaleDir(dir.path());
    UseLanguage(QStringLiteral("de"));

    EXPECT_EQ(_("Own reference level"), QStringLiteral("Eigenes Bezugsniveau"));
    EXPECT_EQ(pgettext("file", "Own reference level"), QStringLiteral("Own reference level"));
    EXPECT_EQ(pgettext(QString::fromLatin1(kFileContext), QStringLiteral("Truck-based")),
              QStringLiteral("Auf Lastwagen"));
    // An entry with a context is not found without it, nor under another context...
    EXPECT_EQ(_("Truck-based"), QStringLiteral("Truck-based"));
    EXPECT_EQ(pgettext("form", "Truck-based"), QStringLiteral("Truck-based"));
    // ...and a context without an entry gives the text, not the translation without one.
    EXPECT_EQ(pgettext("file", "Crawler based"), QStringLiteral("Crawler based"));
    EXPECT_EQ(pgettext("file", ""), QString());

    UseLanguage(QStringLiteral("en"));
    EXPECT_EQ(pgettext("file", "Truck-based"), QStringLiteral("Truck-based"));
}

// The build's catalogues: the texts files carry stay English in every language, the
// same words in the forms do not.
TEST(Translation, FileTextsStayEnglishWhileTheFormsAreTranslated)
{
    LanguageReset reset;
    for (const char *language : {"nl", "de", "fr"}) {
        UseLanguage(QString::fromLatin1(language));
        for (const char *text : {"Own reference level", "Crawler based", "Other, namely:", "Truck-based",
                                 "Anchoring used", "Application class 2", "Geographic Coordinate System"})
            EXPECT_EQ(pgettext("file", text), QString::fromUtf8(text)) << language;
        for (const char *text :
             {"Own reference level", "Own coordinate system", "Crawler based", "Other, namely:"})
            EXPECT_NE(_(text), QString::fromUtf8(text)) << language;
    }
}
