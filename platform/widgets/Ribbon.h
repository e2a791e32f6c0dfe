// A ribbon made of Qt widgets: tabbed pages of captioned groups whose items run
// QActions, an application menu with a list of recent files, a quick-access
// toolbar, a caption and a document name.
//
// Items keep their own caption apart from their action's text (a ribbon item
// often reads differently from its command elsewhere), stored as given: "&"
// marks the item's key-tip letter and is not displayed. Items create no keyboard
// shortcuts. Every caption and hint is kept in English and shown through the
// ribbon's translator, so Retranslate() can show them in another language.
#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QStringList>
#include <QToolButton>
#include <functional>
#include <vector>

class QAction;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QStackedWidget;
class QTabBar;
class QVBoxLayout;
class TRibbon;

using TRibbonTranslator = std::function<QString(const QString &)>;

// "&Open" → "Open"; "&&" stands for one "&".
QString StripKeyTip(const QString &caption);
// The letter after the single "&" of a caption, or an empty text.
QString KeyTipOf(const QString &caption);

// A button that runs its action and follows the action's availability, visibility,
// check state and icon, but shows its own caption.
class TRibbonButton : public QToolButton
{
    Q_OBJECT
  public:
    TRibbonButton(QAction *action, const QString &caption, QWidget *parent = nullptr);
    QAction *Action() const { return FAction; }
    QString Caption() const { return FCaption; }
    void SetShownCaption(const QString &text);

  private:
    void Sync();
    QAction *FAction;
    QString FCaption;
};

// A check box item bound to a checkable action.
class TRibbonCheck : public QCheckBox
{
    Q_OBJECT
  public:
    TRibbonCheck(QAction *action, const QString &caption, QWidget *parent = nullptr);
    QAction *Action() const { return FAction; }
    QString Caption() const { return FCaption; }

  private:
    void Sync();
    QAction *FAction;
    QString FCaption;
    // The reason shown while the action is unavailable.
    QString FWhyDisabled;
};

class TRibbonGroup : public QFrame
{
    Q_OBJECT
  public:
    TRibbonGroup(TRibbon *ribbon, const QString &caption, QWidget *parent);

    QString Caption() const { return FCaption; }
    QString KeyTip() const { return FKeyTip; }
    void SetKeyTip(const QString &keyTip) { FKeyTip = keyTip; }

    // A small button (three stack in one column) or a large one (a column of its own).
    TRibbonButton *AddButton(QAction *action, const QString &caption, bool large = false,
                             const QString &hint = QString());
    // A large button whose arrow opens a menu of further actions, each with its caption.
    TRibbonButton *AddSplitButton(QAction *action, const QString &caption,
                                  const std::vector<std::pair<QAction *, QString>> &menuItems);
    TRibbonCheck *AddCheck(QAction *action, const QString &caption, const QString &hint = QString());
    // A captioned drop-down list; readOnly lists accept only their items.
    QComboBox *AddCombo(const QString &name, const QString &caption, const QStringList &items, bool readOnly,
                        const QString &hint = QString());
    QLineEdit *AddEdit(const QString &name, const QString &caption);
    void AddSeparator();
    // The small button beside the group caption.
    void SetDialogLauncher(QAction *action);
    QAction *DialogLauncher() const { return FLauncher; }

    // Every item widget in order (buttons, check boxes, combos, edits).
    QList<QWidget *> Items() const { return FItems; }

  private:
    void Place(QWidget *item, bool large);
    QWidget *Captioned(const QString &caption, QWidget *control, const QString &hint);

    TRibbon *FRibbon;
    QString FCaption;
    QString FKeyTip;
    QLabel *FCaptionLabel;
    QHBoxLayout *FColumns;
    QVBoxLayout *FColumn = nullptr;
    int FColumnCount = 0;
    QToolButton *FLauncherButton;
    QAction *FLauncher = nullptr;
    QList<QWidget *> FItems;
};

class TRibbonPage : public QWidget
{
    Q_OBJECT
  public:
    TRibbonPage(TRibbon *ribbon, QWidget *parent);
    TRibbonGroup *AddGroup(const QString &caption);
    QList<TRibbonGroup *> Groups() const { return FGroups; }

  private:
    TRibbon *FRibbon;
    QHBoxLayout *FLayout;
    QList<TRibbonGroup *> FGroups;
};

class TRibbon : public QFrame
{
    Q_OBJECT
  public:
    explicit TRibbon(QWidget *parent = nullptr);

    // Caption of the ribbon, which the owner shows in its title bar.
    void SetCaption(const QString &caption);
    QString Caption() const { return FCaption; }

    TRibbonPage *AddPage(const QString &caption);
    int PageCount() const;
    TRibbonPage *Page(int index) const;
    // The caption as set (before translation) and as shown.
    QString PageCaption(int index) const;
    QString ShownPageCaption(int index) const;
    void SetPageCaption(int index, const QString &caption);
    int CurrentPage() const;
    void SetCurrentPage(int index);

    // The first group with exactly this caption (letter case counts), on any page.
    TRibbonGroup *FindGroup(const QString &caption) const;
    QList<TRibbonGroup *> Groups() const;

    // Application menu entries, each with the caption shown for its action.
    void AddMenuItem(QAction *action, const QString &caption);
    QList<QAction *> MenuItems() const;
    QMenu *ApplicationMenu() const { return FAppMenu; }

    // Files opened since start-up, newest first; a file already listed moves up.
    void AddRecentItem(const QString &fileName);
    QStringList RecentItems() const { return FRecent; }

    // The quick-access toolbar shows its buttons without caption.
    TRibbonButton *AddQuickAccess(QAction *action, const QString &caption);
    QList<TRibbonButton *> QuickAccessItems() const { return FQuickAccess; }

    void SetDocumentName(const QString &name);
    QString DocumentName() const;

    // Shows every caption and hint through translator (the identity at creation).
    void SetTranslator(TRibbonTranslator translator);
    QString Translate(const QString &text) const;
    void Retranslate();
    // Registers work to redo on Retranslate (runs once now).
    void OnRetranslate(std::function<void()> work);

  signals:
    void CaptionChanged(const QString &caption);
    void RecentItemClicked(const QString &fileName);
    void PageChanged(int index);

  private:
    void FillApplicationMenu();

    QString FCaption;
    QToolButton *FAppButton;
    QMenu *FAppMenu;
    QHBoxLayout *FQuickAccessLayout;
    QTabBar *FTabs;
    QLabel *FDocumentName;
    QStackedWidget *FStack;
    QStringList FPageCaptions;
    QList<TRibbonPage *> FPages;
    std::vector<std::pair<QAction *, QString>> FMenu;
    QStringList FRecent;
    QList<TRibbonButton *> FQuickAccess;
    TRibbonTranslator FTranslator;
    std::vector<std::function<void()>> FRetranslators;
};
