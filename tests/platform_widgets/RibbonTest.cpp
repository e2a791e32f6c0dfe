/*
 * Tests for the ribbon's captions, items and menus. A stored caption's "&" marks its key tip and
 * is stripped from the shown text. A check or button added to a group has its own caption but
 * takes its checked and enabled state from its QAction, and it runs the action only while the
 * action is enabled. Groups are looked up across pages by exact caption. Translation, including
 * combo items, takes effect only when Retranslate is called after SetTranslator. Recent items keep
 * the newest first and are rebuilt into the application menu when that menu is about to show.
 */
#include "platform/widgets/Ribbon.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <gtest/gtest.h>

TEST(Ribbon, KeyTipMarkIsNotShown)
{
    // Each case holds a caption as stored with its mark, the text expected on screen and the
    // expected key tip; a doubled "&&" is a literal ampersand and yields no key tip.
    struct Case {
        const char *stored, *shown, *keyTip;
    };
    // Example: "S&ave as" shows "Save as" with key tip "a", keeping the letter's case; "Salt &&
    // pepper" shows "Salt & pepper" with an empty key tip.
    const Case cases[] = {
        {"&Open", "Open", "O"},
        {"S&ave as", "Save as", "a"},
        {"I&mporting from Excel ", "Importing from Excel ", "m"},
        {"Ui = &Own value", "Ui = Own value", "O"},
        {"Salt && pepper", "Salt & pepper", ""},
        {"Plain", "Plain", ""},
    };
    for (const Case &c : cases) {
        // Streaming the stored caption into the failure message names the row that failed.
        EXPECT_EQ(StripKeyTip(QString::fromUtf8(c.stored)), QString::fromUtf8(c.shown)) << c.stored;
        EXPECT_EQ(KeyTipOf(QString::fromUtf8(c.stored)), QString::fromUtf8(c.keyTip)) << c.stored;
    }
}

TEST(Ribbon, ItemShowsItsOwnCaptionAndFollowsTheAction)
{
    TRibbon ribbon;
    TRibbonGroup *group = ribbon.AddPage("Calculated signals 1")->AddGroup("Calculated signals");
    // The action's text deliberately differs from the item's caption ("Fr" against "Rf"), so the
    // checks below show which of the two the item displays.
    QAction action("Friction ratio (Fr)", &ribbon);
    action.setCheckable(true);
    TRibbonCheck *check = group->AddCheck(&action, "&Friction ratio (Rf)");
    EXPECT_EQ(check->text(), "Friction ratio (Rf)");
    // Caption keeps the key-tip mark, while text() returns it stripped.
    EXPECT_EQ(check->Caption(), "&Friction ratio (Rf)");

    action.setChecked(true);
    EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(check->text(), "Friction ratio (Rf)"); // the action's change does not reset it
    action.setEnabled(false);
    EXPECT_FALSE(check->isEnabled());
}

TEST(Ribbon, ClickFlipsTheCheckedStateBeforeTheHandlerRuns)
{
    TRibbon ribbon;
    TRibbonGroup *group = ribbon.AddPage("Measured signals")->AddGroup("Change");
    QAction action("Change for all", &ribbon);
    action.setCheckable(true);
    action.setChecked(true);
    // Starts true, so a handler that never ran would leave it true and fail the check below.
    bool seen = true;
    QObject::connect(&action, &QAction::triggered, [&] { seen = action.isChecked(); });
    TRibbonCheck *check = group->AddCheck(&action, "&Change for all");
    // The action starts checked; the handler must already see it unchecked, so the flip happens
    // before triggered is emitted.
    check->click();
    EXPECT_FALSE(seen);
    EXPECT_FALSE(action.isChecked());
    EXPECT_FALSE(check->isChecked());

    QAction button("Save", &ribbon);
    int runs = 0;
    QObject::connect(&button, &QAction::triggered, [&] { ++runs; });
    group->AddButton(&button, "&Save")->click();
    EXPECT_EQ(runs, 1);
    button.setEnabled(false);
    // The action is disabled, then its item is forced enabled; the click below must still leave
    // runs at 1.
    group->Items().last()->setEnabled(true); // even a forced click must not run a disabled command
    // The cast calls the plain QAbstractButton click on the last item added, the Save button.
    static_cast<QAbstractButton *>(group->Items().last())->click();
    EXPECT_EQ(runs, 1);
}

TEST(Ribbon, GroupsArePerPageAndFoundByExactCaption)
{
    TRibbon ribbon;
    TRibbonGroup *a = ribbon.AddPage("One")->AddGroup("Calculated signals");
    // Differs from the first caption only in the case of one letter, on another page.
    TRibbonGroup *b = ribbon.AddPage("Two")->AddGroup("Calculated Signals");
    EXPECT_EQ(ribbon.FindGroup("Calculated signals"), a);
    EXPECT_EQ(ribbon.FindGroup("Calculated Signals"), b);
    // The lookup is case-sensitive, and a caption that matches no group gives nullptr.
    EXPECT_EQ(ribbon.FindGroup("calculated signals"), nullptr);
    EXPECT_EQ(ribbon.PageCount(), 2);
}

TEST(Ribbon, PageCaptionsAndGroupsRetranslate)
{
    TRibbon ribbon;
    ribbon.AddPage("Start")->AddGroup("Files");
    ribbon.SetTranslator([](const QString &s) { return s == "Start" ? QString("Begin") : s; });
    // Setting a translator alone leaves the shown caption untranslated until Retranslate runs.
    EXPECT_EQ(ribbon.ShownPageCaption(0), "Start");
    ribbon.Retranslate();
    EXPECT_EQ(ribbon.ShownPageCaption(0), "Begin");
    // An empty caption set after translation is both stored and shown as empty.
    ribbon.SetPageCaption(0, "");
    EXPECT_EQ(ribbon.ShownPageCaption(0), "");
    EXPECT_EQ(ribbon.PageCaption(0), "");
}

TEST(Ribbon, SplitButtonMenuRunsItsActions)
{
    TRibbon ribbon;
    TRibbonGroup *group = ribbon.AddPage("Start")->AddGroup("Files");
    QAction open("Open", &ribbon), filter("Filter", &ribbon);
    // Disabled before the split button is built, so the menu entry must start disabled and then
    // follow the action once it is enabled.
    filter.setEnabled(false);
    int filters = 0;
    QObject::connect(&filter, &QAction::triggered, [&] { ++filters; });
    TRibbonButton *button = group->AddSplitButton(&open, "&Open", {{&filter, "&Filter"}});
    ASSERT_NE(button->menu(), nullptr);
    // value(0) gives nullptr on an empty menu, which the assertion below catches.
    QAction *entry = button->menu()->actions().value(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), "Filter");
    EXPECT_FALSE(entry->isEnabled());
    filter.setEnabled(true);
    EXPECT_TRUE(entry->isEnabled());
    entry->trigger();
    EXPECT_EQ(filters, 1);
}

TEST(Ribbon, RecentItemsNewestFirstWithoutRepeats)
{
    TRibbon ribbon;
    ribbon.AddRecentItem("/p/a.gef");
    ribbon.AddRecentItem("/p/b.gef");
    // Adding an existing path again moves it to the front instead of listing it twice.
    ribbon.AddRecentItem("/p/a.gef");
    EXPECT_EQ(ribbon.RecentItems(), QStringList({"/p/a.gef", "/p/b.gef"}));

    QStringList clicked;
    QObject::connect(&ribbon, &TRibbon::RecentItemClicked, [&](const QString &f) { clicked << f; });
    // Emitting aboutToShow makes the menu build its recent entries as it would when opened.
    emit ribbon.ApplicationMenu()->aboutToShow();
    QList<QAction *> entries = ribbon.ApplicationMenu()->actions();
    ASSERT_FALSE(entries.isEmpty());
    // The last entry is the oldest path, b.gef, so the click must report that path.
    entries.last()->trigger();
    EXPECT_EQ(clicked, QStringList({"/p/b.gef"}));
}

TEST(Ribbon, ComboKeepsItsNameAndItems)
{
    TRibbon ribbon;
    TRibbonGroup *group = ribbon.AddPage("Plot settings")->AddGroup("CPT");
    QComboBox *combo = group->AddCombo("PapersizeRibbonComboBox", "P&aper size", {"A4", "A3", "A3_A4"}, true);
    EXPECT_EQ(combo->objectName(), "PapersizeRibbonComboBox");
    EXPECT_EQ(combo->count(), 3);
    EXPECT_FALSE(combo->isEditable());
    // The combo itself, not a wrapper, is the group's first item.
    EXPECT_EQ(group->Items().value(0), combo);
}

TEST(Ribbon, ComboItemsRetranslateKeepingTheChoiceWithoutAChange)
{
    TRibbon ribbon;
    QComboBox *box =
        ribbon.AddPage("Plot")->AddGroup("CPT")->AddCombo("Box", "&Box", {"None", "Water level"}, true);
    // The choice is set before the counter is connected, so only changes made by Retranslate are
    // counted.
    box->setCurrentIndex(1);
    int changes = 0;
    QObject::connect(box, &QComboBox::currentIndexChanged, [&changes] { ++changes; });
    ribbon.SetTranslator(
        [](const QString &text) { return text == "Water level" ? QString("Waterstand") : text; });
    ribbon.Retranslate();
    EXPECT_EQ(box->currentIndex(), 1);
    EXPECT_EQ(box->currentText(), "Waterstand");
    EXPECT_EQ(box->itemText(0), "None");
    // Retranslation rewrites item texts in place, leaving the index at 1 and emitting no
    // currentIndexChanged.
    EXPECT_EQ(changes, 0);
}
