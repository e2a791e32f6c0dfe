// Qt's own texts (file dialogs and the like) follow the program language through the
// catalogues Qt ships.
#include "platform/QtCatalogue.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

namespace
{

// Its destructor switches Qt back to English when the test ends, even after a failed ASSERT
// returns early, so later tests see the untranslated texts.
struct EnglishAgain {
    ~EnglishAgain() { i18n::UseQtCatalogue(QStringLiteral("en")); }
};

// One text from Qt's file dialog; which translation comes back shows which catalogue is loaded.
QString LookIn()
{
    return QCoreApplication::translate("QFileDialog", "Look in:");
}

TEST(QtCatalogue, FileDialogTextsFollowTheLanguageAndEnglishComesBack)
{
    EnglishAgain reset;
    ASSERT_TRUE(QFile::exists(i18n::qtCatalogueDir() + QStringLiteral("/qtbase_de.qm")))
        << "Qt's catalogues are missing from " << i18n::qtCatalogueDir().toStdString()
        << " (Debian package qt6-translations-l10n, installed by tools/setup.sh)";
    EXPECT_TRUE(i18n::UseQtCatalogue(QStringLiteral("de")));
    EXPECT_EQ(LookIn(), QStringLiteral("Suchen in:"));
    const QString german = LookIn();
    // Dutch and French must each give a text that is neither the English source nor the German
    // one, so a German catalogue left loaded would fail here.
    for (const char *language : {"nl", "fr"}) {
        EXPECT_TRUE(i18n::UseQtCatalogue(QString::fromLatin1(language))) << language;
        EXPECT_NE(LookIn(), QStringLiteral("Look in:")) << language;
        EXPECT_NE(LookIn(), german) << language;
    }
    // English returns false, yet the English text must come back, so the German-free state is
    // restored without loading anything.
    EXPECT_FALSE(i18n::UseQtCatalogue(QStringLiteral("en")));
    EXPECT_EQ(LookIn(), QStringLiteral("Look in:"));
}

TEST(QtCatalogue, ALanguageWithoutACatalogueLeavesQtInEnglish)
{
    EnglishAgain reset;
    i18n::UseQtCatalogue(QStringLiteral("de"));
    // An unknown language returns false and must also unload the German catalogue loaded just
    // before.
    EXPECT_FALSE(i18n::UseQtCatalogue(QStringLiteral("xx")));
    EXPECT_EQ(LookIn(), QStringLiteral("Look in:"));
}

} // namespace
