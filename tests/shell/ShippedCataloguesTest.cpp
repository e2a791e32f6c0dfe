// The program with the catalogues it ships: every language switch leaves no text of
// the main window, the header editor or a sounding window in English where the
// language has a translation for it.
#include "RibbonFixture.h"

#include "editor/uCPTHeaderDockForm.h"
#include "platform/Translation.h"
#include "platform/widgets/Ribbon.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>

using namespace ribbon_test;

namespace
{

struct LocaleDirReset {
    ~LocaleDirReset()
    {
        i18n::UseLanguage(QStringLiteral("en"));
        i18n::setLocaleDir(QString());
    }
};

// Every text a user can read on the widget and its shown children. Dialogs that are
// built once and kept hidden set their texts when they are shown.
QStringList ShownTexts(const QWidget &root)
{
    QStringList texts{root.windowTitle()};
    for (const QWidget *w : root.findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        if (auto *label = qobject_cast<const QLabel *>(w))
            texts << label->text();
        if (auto *button = qobject_cast<const QAbstractButton *>(w))
            texts << button->text();
        if (auto *group = qobject_cast<const QGroupBox *>(w))
            texts << group->title();
        if (auto *tabs = qobject_cast<const QTabBar *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        if (auto *box = qobject_cast<const QComboBox *>(w))
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i);
        texts << w->toolTip();
    }
    texts.removeAll(QString());
    return texts;
}

// The shown texts that are still a key of the interface catalogue with another text
// in the current language.
QStringList Untranslated(const QWidget &root)
{
    QStringList left;
    for (const QString &text : ShownTexts(root))
        if (i18n::_(text) != text)
            left << text;
    left.removeDuplicates();
    return left;
}

TEST_F(RibbonTest, EveryLanguageTranslatesTheRibbonStatusHeaderEditorAndWindows)
{
    LocaleDirReset reset;
    i18n::setLocaleDir(QStringLiteral(TARVANE_BUILD_LOCALE_DIR));
    TSoundingForm *form = Open("a.gef");
    const QString path = form->windowTitle();

    struct Case {
        void (TMainWindowState::*switchTo)();
        const char *status;
        const char *firstPage;
        const char *graphTab;
    };
    const Case cases[] = {
        {&TMainWindowState::nl1Click, "Taal gewijzigd naar Nederlands", "Start", "Grafiek"},
        {&TMainWindowState::de1Click, "Sprache zu Deutsch gewechselt", "Start", "Diagramm"},
        {&TMainWindowState::be1Click, "Langue changée en français", "Accueil", "Graphique"},
    };
    for (const Case &c : cases) {
        (W.get()->*c.switchTo)();
        SCOPED_TRACE(i18n::GetCurrentLanguage().toStdString());
        EXPECT_EQ(W->StatusText(), QString::fromUtf8(c.status));
        EXPECT_EQ(W->TarvaneRibbon->ShownPageCaption(0), QString::fromUtf8(c.firstPage));
        EXPECT_EQ(W->TarvaneRibbon->ShownPageCaption(1), i18n::_("Measured signals"));
        EXPECT_NE(W->TarvaneRibbon->ShownPageCaption(1), QStringLiteral("Measured signals"));
        EXPECT_EQ(form->PageControl_Charts_data->tabText(0), QString::fromUtf8(c.graphTab));
        EXPECT_EQ(form->windowTitle(), path);
        EXPECT_EQ(Untranslated(*W).join(" | ").toStdString(), "");
        if (CPTHeaderDockForm) {
            EXPECT_EQ(Untranslated(*CPTHeaderDockForm).join(" | ").toStdString(), "");
        }
        EXPECT_EQ(Untranslated(*form).join(" | ").toStdString(), "");
    }

    W->endefault1Click();
    EXPECT_EQ(W->StatusText(), QStringLiteral("Language changed to english"));
    EXPECT_EQ(W->TarvaneRibbon->ShownPageCaption(1), QStringLiteral("Measured signals"));
    EXPECT_EQ(form->PageControl_Charts_data->tabText(0), QStringLiteral("Graph"));
}

} // namespace
