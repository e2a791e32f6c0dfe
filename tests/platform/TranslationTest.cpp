// Translation through the catalogues the build compiles from locale/*.po.
#include "platform/Translation.h"

#include <QDir>
#include <QFile>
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
