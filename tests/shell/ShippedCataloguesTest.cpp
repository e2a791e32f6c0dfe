// The program with the catalogues it ships: every language switch leaves no text of
// the main window, the header editor or a sounding window in English where the
// language has a translation for it.
#include "RibbonFixture.h"

#include "editor/uCPTHeaderDockForm.h"
#include "platform/Messages.h"
#include "platform/Translation.h"
#include "platform/widgets/MessageBoxes.h"
#include "platform/widgets/Ribbon.h"
#include "platform/widgets/StringGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QTabBar>
#include <QTimer>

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

// Every text a user can read on the widget and its shown children (with allPages,
// also on the pages not in front: the ribbon's other pages, the header editor's other
// tabs). Dialogs that are built once and kept hidden set their texts when they are shown.
QStringList ShownTexts(const QWidget &root, bool allPages = false)
{
    QStringList texts{root.windowTitle()};
    for (const QWidget *w : root.findChildren<QWidget *>()) {
        if (!allPages && !w->isVisible())
            continue;
        if (auto *grid = qobject_cast<const TStringGrid *>(w))
            for (int col = 0; col < grid->ColCount(); ++col)
                for (int row = 0; row < grid->RowCount(); ++row)
                    texts << grid->Cells(col, row);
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
QStringList Untranslated(const QWidget &root, bool allPages = false)
{
    QStringList left;
    for (const QString &text : ShownTexts(root, allPages))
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
        // Every ribbon page, with its hints and box items.
        EXPECT_EQ(Untranslated(*W->TarvaneRibbon, true).join(" | ").toStdString(), "");
        EXPECT_EQ(W->findChild<QComboBox *>(QStringLiteral("OrientationRibbonComboBox"))->itemText(1),
                  i18n::_("Landscape"));
        EXPECT_NE(i18n::_("Landscape"), QStringLiteral("Landscape"));
        if (CPTHeaderDockForm) {
            // All three grids: row captions, list items.
            EXPECT_EQ(Untranslated(*CPTHeaderDockForm, true).join(" | ").toStdString(), "");
            EXPECT_EQ(CPTHeaderDockForm->HeaderStringGrid->Cells(0, 1), i18n::_("Project name"));
            EXPECT_NE(i18n::_("Project name"), QStringLiteral("Project name"));
        }
        EXPECT_EQ(Untranslated(*form).join(" | ").toStdString(), "");
    }

    W->endefault1Click();
    EXPECT_EQ(W->StatusText(), QStringLiteral("Language changed to english"));
    EXPECT_EQ(W->TarvaneRibbon->ShownPageCaption(1), QStringLiteral("Measured signals"));
    EXPECT_EQ(form->PageControl_Charts_data->tabText(0), QStringLiteral("Graph"));
}

// The message boxes' buttons and titles speak the program language.
TEST_F(RibbonTest, MessageBoxButtonsAndTitlesAreTranslated)
{
    LocaleDirReset reset;
    i18n::setLocaleDir(QStringLiteral(TARVANE_BUILD_LOCALE_DIR));
    struct Case {
        const char *language;
        const char *title;
        QStringList buttons; // Yes, No, Cancel, Yes to all, No to all
    };
    const Case cases[] = {
        {"nl", "Bevestigen", {"Ja", "Nee", "Annuleren", "Ja op alles", "Nee op alles"}},
        {"de", "Bestätigen", {"Ja", "Nein", "Abbrechen", "Ja für alle", "Nein für alle"}},
        {"fr", "Confirmer", {"Oui", "Non", "Annuler", "Oui pour tout", "Non pour tout"}},
        {"en", "Confirm", {"Yes", "No", "Cancel", "Yes to all", "No to all"}},
    };
    TMessageBoxPresenter presenter;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        i18n::UseLanguage(QString::fromLatin1(c.language));
        QString title;
        QStringList shown;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            for (auto button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel, QMessageBox::YesToAll,
                                QMessageBox::NoToAll})
                shown << box->button(button)->text();
            box->button(QMessageBox::No)->click();
        });
        const int answer =
            presenter.Present({QStringLiteral("Save?"), msg::mtConfirmation,
                               msg::mbYes | msg::mbNo | msg::mbCancel | msg::mbYesToAll | msg::mbNoToAll});
        EXPECT_EQ(answer, msg::mrNo);
        EXPECT_EQ(title, QString::fromUtf8(c.title));
        QStringList expected;
        for (const QString &b : c.buttons)
            expected << b;
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(msg::ButtonCaption(msg::mbOK), i18n::_("OK"));
    }
}

// A program that starts in Dutch shows the header editor in Dutch too (it is made
// before the settings file names the language).
TEST_F(ShellTest, StartingInDutchTranslatesTheHeaderEditor)
{
    LocaleDirReset reset;
    i18n::setLocaleDir(QStringLiteral(TARVANE_BUILD_LOCALE_DIR));
    WriteSettings(
        QStringLiteral("<Language>nl</Language><ProjectDir>/tmp</ProjectDir><Taskbar>True</Taskbar>"));
    const std::unique_ptr<TMainWindow> window = MakeWindow();
    ASSERT_EQ(i18n::GetCurrentLanguage(), QStringLiteral("nl"));
    ASSERT_NE(CPTHeaderDockForm, nullptr);
    EXPECT_EQ(CPTHeaderDockForm->HeaderStringGrid->Cells(0, 1), QStringLiteral("Projectnaam"));
    EXPECT_EQ(CPTHeaderDockForm->windowTitle(), QStringLiteral("Informatie over project en sondering "));
    EXPECT_EQ(Untranslated(*CPTHeaderDockForm, true).join(" | ").toStdString(), "");
}

} // namespace
