/*
 * Builds a tabbed command ribbon from QActions. TRibbon holds the tab bar, a stack of scrollable
 * pages, the application menu and the quick access row. Each TRibbonPage lines up TRibbonGroups,
 * and each group places buttons, check boxes and captioned controls in columns. Items do not own
 * their commands: they trigger an action and follow its changed signal. Every shown text goes
 * through TRibbon::Translate inside a closure registered with OnRetranslate, so items keep their
 * untranslated captions and can switch language at any time.
 */
#include "platform/widgets/Ribbon.h"

#include "platform/Translation.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace
{

// This is the height of one small item; large items and the page height are built from three of
// them.
constexpr int SmallItemHeight = 24;
constexpr int RowsPerColumn = 3;
constexpr int LargeIconSize = 32;
constexpr int SmallIconSize = 16;

// A menu entry that runs another action and follows its state, with its own caption.
QAction *MirrorAction(QAction *target, const QString &text, QObject *parent)
{
    auto *mirror = new QAction(text, parent);
    auto sync = [mirror, target] {
        mirror->setEnabled(target->isEnabled());
        mirror->setVisible(target->isVisible());
        mirror->setCheckable(target->isCheckable());
        mirror->setChecked(target->isChecked());
        mirror->setIcon(target->icon());
    };
    // The state is copied now and again at every change of the target. The text is not copied, so
    // the mirror keeps its own caption.
    sync();
    QObject::connect(target, &QAction::changed, mirror, sync);
    // Triggering a checkable mirror toggles the mirror itself; the sync afterwards sets it back to
    // the target's state, whichever way the target went.
    QObject::connect(mirror, &QAction::triggered, target, [target, sync] {
        target->trigger();
        sync();
    });
    return mirror;
}

void SetHint(QWidget *widget, const QString &hint)
{
    widget->setToolTip(hint);
    // The same text goes to the tooltip and the status bar tip; an empty hint clears both.
    widget->setStatusTip(hint);
}

} // namespace

// Each & that marks a key tip is dropped and the character after it is kept, so && becomes one &.
// "Save &As" shows as "Save As" and "A&&B" as "A&B"; a & at the very end stays.
QString StripKeyTip(const QString &caption)
{
    QString shown;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) {
            ++i;
        }
        shown += caption[i];
    }
    return shown;
}

QString KeyTipOf(const QString &caption)
{
    // Returns the character after the first single &: "A&&B&c" skips the && and gives "c". If
    // there is no such &, or the & is last, the result is an empty string.
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return caption.mid(i + 1, 1);
        ++i;
    }
    return QString();
}

// ---------------------------------------------------------------- items

TRibbonButton::TRibbonButton(QAction *action, const QString &caption, QWidget *parent)
    : QToolButton(parent), FAction(action), FCaption(caption)
{
    setAutoRaise(true);
    // By the time clicked arrives, a checkable tool button has already toggled itself. Triggering
    // toggles the action, and Sync then makes the button show the action's state.
    connect(this, &QToolButton::clicked, FAction, [this] {
        FAction->trigger();
        Sync();
    });
    connect(FAction, &QAction::changed, this, &TRibbonButton::Sync);
    Sync();
}

void TRibbonButton::SetShownCaption(const QString &text)
{
    setText(StripKeyTip(text));
}

void TRibbonButton::Sync()
{
    setEnabled(FAction->isEnabled());
    setCheckable(FAction->isCheckable());
    setChecked(FAction->isChecked());
    setIcon(FAction->icon());
    // A hidden button is shown only when it has a parent, because a parentless widget that is
    // shown becomes a window of its own.
    if (!FAction->isVisible())
        hide();
    else if (isHidden() && parentWidget())
        show();
}

TRibbonCheck::TRibbonCheck(QAction *action, const QString &caption, QWidget *parent)
    : QCheckBox(parent), FAction(action), FCaption(caption)
{
    connect(this, &QCheckBox::clicked, FAction, [this] {
        FAction->trigger();
        Sync();
    });
    connect(FAction, &QAction::changed, this, &TRibbonCheck::Sync);
    Sync();
}

void TRibbonCheck::Sync()
{
    setEnabled(FAction->isEnabled());
    setChecked(FAction->isChecked());
    // A greyed item says why, when its action tells (its status tip); the reason
    // goes again when the item is available.
    const QString why = FAction->isEnabled() ? QString() : FAction->statusTip();
    if (why != FWhyDisabled) {
        // The tooltip takes a reason, but is cleared only while it still holds the previous
        // reason, so a tooltip set from the hint survives. For example, when the item is disabled
        // with status tip "No data", both tips become "No data"; when it is enabled again, both
        // are cleared unless the tooltip was replaced in between.
        if (!why.isEmpty() || toolTip() == FWhyDisabled)
            setToolTip(why);
        setStatusTip(why);
        FWhyDisabled = why;
    }
    if (!FAction->isVisible())
        hide();
    else if (isHidden() && parentWidget())
        show();
}

// ---------------------------------------------------------------- group

TRibbonGroup::TRibbonGroup(TRibbon *ribbon, const QString &caption, QWidget *parent)
    : QFrame(parent), FRibbon(ribbon), FCaption(caption)
{
    setObjectName(caption);
    setFrameShape(QFrame::StyledPanel);
    // The group is a row of columns above a caption row; the launcher arrow stays hidden until
    // SetDialogLauncher is called.
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 2, 4, 2);
    outer->setSpacing(2);
    FColumns = new QHBoxLayout;
    FColumns->setSpacing(4);
    outer->addLayout(FColumns, 1);
    auto *captionRow = new QHBoxLayout;
    FCaptionLabel = new QLabel(this);
    FCaptionLabel->setAlignment(Qt::AlignCenter);
    FCaptionLabel->setEnabled(false); // drawn in the muted colour of captions
    captionRow->addWidget(FCaptionLabel, 1);
    FLauncherButton = new QToolButton(this);
    FLauncherButton->setAutoRaise(true);
    FLauncherButton->setArrowType(Qt::DownArrow);
    FLauncherButton->setFixedSize(14, 14);
    FLauncherButton->hide();
    captionRow->addWidget(FLauncherButton);
    outer->addLayout(captionRow);
    // The closure runs at once, so the caption shows from the start, and again on every
    // Retranslate.
    FRibbon->OnRetranslate([this] { FCaptionLabel->setText(StripKeyTip(FRibbon->Translate(FCaption))); });
}

void TRibbonGroup::Place(QWidget *item, bool large)
{
    FItems.append(item);
    if (large) {
        FColumns->addWidget(item, 0, Qt::AlignTop);
        FColumn = nullptr;
        return;
    }
    // Small items fill a column from top to bottom, three to a column, so four small items in a
    // row give columns of 3 and 1. A large item or a separator closes the open column, so small,
    // large, small gives three columns.
    if (!FColumn || FColumnCount == RowsPerColumn) {
        FColumn = new QVBoxLayout;
        FColumn->setSpacing(1);
        FColumn->setAlignment(Qt::AlignTop);
        FColumns->addLayout(FColumn);
        FColumnCount = 0;
    }
    FColumn->addWidget(item);
    ++FColumnCount;
}

TRibbonButton *TRibbonGroup::AddButton(QAction *action, const QString &caption, bool large,
                                       const QString &hint)
{
    auto *button = new TRibbonButton(action, caption, this);
    if (large) {
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(QSize(LargeIconSize, LargeIconSize));
        // A large button is at least as tall as a full column of small items: 3 × 24 = 72 pixels.
        button->setMinimumHeight(SmallItemHeight * RowsPerColumn);
    } else {
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setIconSize(QSize(SmallIconSize, SmallIconSize));
        button->setFixedHeight(SmallItemHeight);
    }
    FRibbon->OnRetranslate([this, button, caption, hint] {
        button->SetShownCaption(FRibbon->Translate(caption));
        SetHint(button, hint.isEmpty() ? QString() : FRibbon->Translate(hint));
    });
    Place(button, large);
    return button;
}

TRibbonButton *TRibbonGroup::AddSplitButton(QAction *action, const QString &caption,
                                            const std::vector<std::pair<QAction *, QString>> &menuItems)
{
    // A split button is always large; its menu is a child of the button and is destroyed with it.
    TRibbonButton *button = AddButton(action, caption, true);
    auto *menu = new QMenu(button);
    for (const auto &[target, itemCaption] : menuItems) {
        QAction *mirror = MirrorAction(target, itemCaption, menu);
        menu->addAction(mirror);
        FRibbon->OnRetranslate(
            // A copy, not the binding itself: clang before 16 cannot capture a binding.
            [this, mirror, caption = itemCaption] {
                mirror->setText(StripKeyTip(FRibbon->Translate(caption)));
            });
    }
    button->setMenu(menu);
    // The main part of the button triggers the action, and the arrow opens the menu of mirrors.
    button->setPopupMode(QToolButton::MenuButtonPopup);
    return button;
}

TRibbonCheck *TRibbonGroup::AddCheck(QAction *action, const QString &caption, const QString &hint)
{
    auto *check = new TRibbonCheck(action, caption, this);
    check->setFixedHeight(SmallItemHeight);
    FRibbon->OnRetranslate([this, check, caption, hint] {
        check->setText(StripKeyTip(FRibbon->Translate(caption)));
        SetHint(check, hint.isEmpty() ? QString() : FRibbon->Translate(hint));
    });
    Place(check, false);
    return check;
}

QWidget *TRibbonGroup::Captioned(const QString &caption, QWidget *control, const QString &hint)
{
    // The wrapper holds the label and the control side by side and is not placed here; the callers
    // place it.
    auto *item = new QWidget(this);
    auto *layout = new QHBoxLayout(item);
    layout->setContentsMargins(2, 0, 2, 0);
    auto *label = new QLabel(item);
    layout->addWidget(label);
    layout->addWidget(control, 1);
    item->setFixedHeight(SmallItemHeight);
    FRibbon->OnRetranslate([this, label, control, caption, hint] {
        label->setText(StripKeyTip(FRibbon->Translate(caption)));
        // The hint goes on the control, not on the label.
        SetHint(control, hint.isEmpty() ? QString() : FRibbon->Translate(hint));
    });
    return item;
}

QComboBox *TRibbonGroup::AddCombo(const QString &name, const QString &caption, const QStringList &items,
                                  bool readOnly, const QString &hint)
{
    // The combo is made without a parent; adding it to the wrapper's layout in Captioned reparents
    // it.
    auto *combo = new QComboBox;
    combo->setObjectName(name);
    combo->setEditable(!readOnly);
    combo->addItems(items);
    combo->setMinimumWidth(90);
    // Its items are translated after it is made: it grows with the longest.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The items show translated and keep their index; a new language chooses nothing.
    FRibbon->OnRetranslate([this, combo, items] {
        // Signals are blocked so that renaming items sends no change signals to the combo's
        // listeners.
        const QSignalBlocker blocker(combo);
        // The loop is bounded by both counts, because items may be added or removed after
        // creation.
        for (int i = 0; i < items.size() && i < combo->count(); ++i)
            combo->setItemText(i, FRibbon->Translate(items[i]));
    });
    QWidget *item = Captioned(caption, combo, hint);
    FItems.append(combo);
    Place(item, false);
    // Place listed the wrapper, which is taken out again, so FItems holds the combo itself.
    FItems.removeAll(item);
    return combo;
}

QLineEdit *TRibbonGroup::AddEdit(const QString &name, const QString &caption)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setMaximumWidth(80);
    QWidget *item = Captioned(caption, edit, QString());
    FItems.append(edit);
    Place(item, false);
    // As in AddCombo, the edit is listed rather than its wrapper.
    FItems.removeAll(item);
    return edit;
}

void TRibbonGroup::AddSeparator()
{
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    FColumns->addWidget(line);
    // Closing the column makes the next small item start a new column to the right of the line.
    FColumn = nullptr;
}

void TRibbonGroup::SetDialogLauncher(QAction *action)
{
    FLauncher = action;
    FLauncherButton->show();
    connect(FLauncherButton, &QToolButton::clicked, action, &QAction::trigger);
    // The launcher's enabled state follows the action from now on.
    auto sync = [this] { FLauncherButton->setEnabled(FLauncher->isEnabled()); };
    connect(action, &QAction::changed, FLauncherButton, sync);
    sync();
}

// ---------------------------------------------------------------- page

TRibbonPage::TRibbonPage(TRibbon *ribbon, QWidget *parent) : QWidget(parent), FRibbon(ribbon)
{
    FLayout = new QHBoxLayout(this);
    FLayout->setContentsMargins(2, 2, 2, 2);
    FLayout->setSpacing(3);
    // The stretch stays last and keeps the groups to the left; AddGroup inserts each group just
    // before it, at count() − 1.
    FLayout->addStretch(1);
}

TRibbonGroup *TRibbonPage::AddGroup(const QString &caption)
{
    auto *group = new TRibbonGroup(FRibbon, caption, this);
    FLayout->insertWidget(FLayout->count() - 1, group);
    FGroups.append(group);
    return group;
}

// ---------------------------------------------------------------- ribbon

TRibbon::TRibbon(QWidget *parent) : QFrame(parent), FTranslator([](const QString &s) { return s; })
{
    setObjectName(QStringLiteral("TarvaneRibbon"));
    setFrameShape(QFrame::NoFrame);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *top = new QHBoxLayout;
    top->setContentsMargins(2, 2, 6, 0);
    FAppButton = new QToolButton(this);
    FAppButton->setObjectName(QStringLiteral("ApplicationMenuButton"));
    FAppButton->setText(QStringLiteral("\u2630"));
    FAppButton->setPopupMode(QToolButton::InstantPopup);
    FAppMenu = new QMenu(FAppButton);
    FAppButton->setMenu(FAppMenu);
    // The menu is rebuilt at every opening, so its captions are translated and the recent list is
    // current.
    connect(FAppMenu, &QMenu::aboutToShow, this, &TRibbon::FillApplicationMenu);
    top->addWidget(FAppButton);
    FQuickAccessLayout = new QHBoxLayout;
    FQuickAccessLayout->setSpacing(0);
    top->addLayout(FQuickAccessLayout);
    FTabs = new QTabBar(this);
    FTabs->setDrawBase(false);
    FTabs->setExpanding(false);
    top->addWidget(FTabs);
    top->addStretch(1);
    FDocumentName = new QLabel(this);
    FDocumentName->setObjectName(QStringLiteral("DocumentName"));
    top->addWidget(FDocumentName);
    outer->addLayout(top);

    FStack = new QStackedWidget(this);
    FStack->setFrameShape(QFrame::StyledPanel);
    // The height is three small rows plus 40 pixels: 112 pixels.
    FStack->setFixedHeight(SmallItemHeight * RowsPerColumn + 40);
    outer->addWidget(FStack);
    connect(FTabs, &QTabBar::currentChanged, this, [this](int index) {
        // An item of the page being hidden would hand the focus to the next widget in
        // the chain, often inside a document window, which would then become the
        // active one: the tabs keep it instead.
        if (QWidget *focus = QApplication::focusWidget(); focus && FStack->isAncestorOf(focus))
            FTabs->setFocus(Qt::OtherFocusReason);
        // Tab index and stack index agree, because AddPage adds a tab and a stack entry together.
        FStack->setCurrentIndex(index);
        emit PageChanged(index);
    });
}

void TRibbon::SetCaption(const QString &caption)
{
    FCaption = caption;
    emit CaptionChanged(caption);
}

TRibbonPage *TRibbon::AddPage(const QString &caption)
{
    // A page wider than the window scrolls sideways instead of being cut off.
    auto *scroller = new QScrollArea(FStack);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    // Scrolling is only sideways; the height is fixed by the stack.
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *page = new TRibbonPage(this, scroller);
    scroller->setWidget(page);
    FStack->addWidget(scroller);
    FPages.append(page);
    const int index = FTabs->addTab(QString());
    FPageCaptions.append(caption);
    // The caption is read by index each time, so a caption changed by SetPageCaption is also used
    // at the next Retranslate.
    OnRetranslate([this, index] { FTabs->setTabText(index, StripKeyTip(Translate(FPageCaptions[index]))); });
    return page;
}

int TRibbon::PageCount() const
{
    return int(FPages.size());
}

TRibbonPage *TRibbon::Page(int index) const
{
    // Returns nullptr for an index outside the pages.
    return FPages.value(index);
}

QString TRibbon::PageCaption(int index) const
{
    // Returns an empty string for an index outside the pages.
    return FPageCaptions.value(index);
}

QString TRibbon::ShownPageCaption(int index) const
{
    return FTabs->tabText(index);
}

void TRibbon::SetPageCaption(int index, const QString &caption)
{
    if (index < 0 || index >= FPageCaptions.size())
        return;
    FPageCaptions[index] = caption;
    FTabs->setTabText(index, caption.isEmpty() ? QString() : StripKeyTip(Translate(caption)));
}

int TRibbon::CurrentPage() const
{
    return FTabs->currentIndex();
}

void TRibbon::SetCurrentPage(int index)
{
    FTabs->setCurrentIndex(index);
}

TRibbonGroup *TRibbon::FindGroup(const QString &caption) const
{
    // Searches pages in order and groups in the order they were added; the first group whose
    // Caption() matches wins, and nullptr means none matched.
    for (TRibbonGroup *group : Groups())
        if (group->Caption() == caption)
            return group;
    return nullptr;
}

QList<TRibbonGroup *> TRibbon::Groups() const
{
    QList<TRibbonGroup *> all;
    for (int i = 0; i < PageCount(); ++i)
        all += Page(i)->Groups();
    return all;
}

void TRibbon::AddMenuItem(QAction *action, const QString &caption)
{
    // The caption is kept untranslated; menu entries are made from this list each time the menu
    // opens.
    FMenu.emplace_back(action, caption);
}

QList<QAction *> TRibbon::MenuItems() const
{
    QList<QAction *> actions;
    for (const auto &item : FMenu)
        actions.append(item.first);
    return actions;
}

void TRibbon::FillApplicationMenu()
{
    // clear() deletes the mirrors the menu owned from its previous opening.
    FAppMenu->clear();
    for (const auto &[action, caption] : FMenu)
        FAppMenu->addAction(MirrorAction(action, Translate(caption), FAppMenu));
    // The "Recent documents" section appears only when there is at least one file.
    if (FRecent.isEmpty())
        return;
    FAppMenu->addSection(Translate(QString::fromUtf8(i18n::N_("Recent documents"))));
    for (const QString &file : FRecent) {
        QAction *item = FAppMenu->addAction(file);
        connect(item, &QAction::triggered, this, [this, file] { emit RecentItemClicked(file); });
    }
}

void TRibbon::AddRecentItem(const QString &fileName)
{
    // A name already in the list moves to the front, so there are no duplicates and the newest
    // comes first: adding b to [a, b, c] gives [b, a, c].
    FRecent.removeAll(fileName);
    FRecent.prepend(fileName);
}

TRibbonButton *TRibbon::AddQuickAccess(QAction *action, const QString &caption)
{
    auto *button = new TRibbonButton(action, caption, this);
    // The button shows only its icon; the translated caption appears only as tooltip and status
    // tip.
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIconSize(QSize(SmallIconSize, SmallIconSize));
    OnRetranslate([this, button, caption] {
        const QString shown = StripKeyTip(Translate(caption));
        button->SetShownCaption(shown);
        SetHint(button, shown);
    });
    FQuickAccessLayout->addWidget(button);
    FQuickAccess.append(button);
    return button;
}

void TRibbon::SetDocumentName(const QString &name)
{
    FDocumentName->setText(name);
}

QString TRibbon::DocumentName() const
{
    return FDocumentName->text();
}

void TRibbon::SetTranslator(TRibbonTranslator translator)
{
    FTranslator = std::move(translator);
}

QString TRibbon::Translate(const QString &text) const
{
    // Empty text never reaches the translator.
    return text.isEmpty() ? text : FTranslator(text);
}

void TRibbon::Retranslate()
{
    // The closures run in the order they were registered, which is the order the items were made.
    for (const auto &work : FRetranslators)
        work();
    // Texts of another length: every item asks for its new size, also on the pages
    // not in front, whose layouts would otherwise keep the old widths.
    for (QWidget *item : findChildren<QWidget *>())
        item->updateGeometry();
    for (QLayout *layout : findChildren<QLayout *>())
        layout->invalidate();
}

void TRibbon::OnRetranslate(std::function<void()> work)
{
    // The closure runs once now, so a new item gets its texts at once in the current language.
    work();
    FRetranslators.push_back(std::move(work));
}
