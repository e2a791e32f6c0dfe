/*
 * Translates the texts of a form and all its descendant widgets in place. Each text's English key
 * and the translation last shown are kept as dynamic properties of the widget, so a later call
 * after a language change translates from the key, not from the translated text. Afterwards
 * KeepTitleWhole widens the window for a possibly longer title, through a spacer of its own in the
 * window's layout or through its minimum width.
 */
#include "platform/widgets/FormTexts.h"

#include "platform/Translation.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpacerItem>
#include <QTabBar>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <functional>

namespace
{

// One text of a widget, kept as its key and as last shown.
void Translate(QWidget *Widget, const char *Slot, const QString &Shown,
               const std::function<void(const QString &)> &Show)
{
    // Each slot has two properties, for example englishText.text and shownText.text: the key, and
    // the text this function last showed.
    const QByteArray keyName = QByteArray("englishText.") + Slot;
    const QByteArray shownName = QByteArray("shownText.") + Slot;
    QString key = Widget->property(keyName.constData()).toString();
    // A shown text that differs from the one last written here was set by the program since, so it
    // becomes the key. A label showing Open keeps the key Open while it shows its translations,
    // until the program sets Close.
    if (key.isEmpty() || Shown != Widget->property(shownName.constData()).toString()) {
        key = Shown;
        Widget->setProperty(keyName.constData(), key);
    }
    // An empty key stays empty and is not looked up.
    const QString translated = key.isEmpty() ? key : i18n::_(key);
    Widget->setProperty(shownName.constData(), translated);
    if (translated != Shown)
        Show(translated);
}

void TranslateWidget(QWidget *Widget)
{
    if (Widget->isWindow())
        Translate(Widget, "title", Widget->windowTitle(),
                  [Widget](const QString &t) { Widget->setWindowTitle(t); });
    if (auto *label = qobject_cast<QLabel *>(Widget); label && label->textFormat() != Qt::RichText)
        Translate(label, "text", label->text(), [label](const QString &t) { label->setText(t); });
    if (auto *button = qobject_cast<QAbstractButton *>(Widget))
        Translate(button, "text", button->text(), [button](const QString &t) { button->setText(t); });
    if (auto *group = qobject_cast<QGroupBox *>(Widget))
        Translate(group, "title", group->title(), [group](const QString &t) { group->setTitle(t); });
    if (auto *tabs = qobject_cast<QTabBar *>(Widget))
        for (int i = 0; i < tabs->count(); ++i)
            Translate(tabs, QByteArray::number(i).constData(), tabs->tabText(i),
                      [tabs, i](const QString &t) { tabs->setTabText(i, t); });
    // A widget without a tooltip gets no tooltip properties.
    if (!Widget->toolTip().isEmpty())
        Translate(Widget, "toolTip", Widget->toolTip(),
                  [Widget](const QString &t) { Widget->setToolTip(t); });
}

} // namespace

void ShowFormTextsTranslated(QWidget *Form)
{
    TranslateWidget(Form);
    // findChildren searches recursively, so nested widgets are reached too.
    for (QWidget *child : Form->findChildren<QWidget *>())
        TranslateWidget(child);
    // This runs after the texts, so the title is measured as translated.
    KeepTitleWhole(Form);
}

namespace
{

// An empty item of a window's layout as wide as the window's title needs: the layout
// keeps it, also a layout that fixes the window's size to its contents.
class TTitleStrut : public QSpacerItem
{
  public:
    TTitleStrut() : QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed) {}
};

TTitleStrut *FindStrut(QLayout *Layout)
{
    for (int i = 0; i < Layout->count(); ++i)
        if (auto *strut = dynamic_cast<TTitleStrut *>(Layout->itemAt(i)->spacerItem()))
            return strut;
    return nullptr;
}

} // namespace

void KeepTitleWhole(QWidget *Window)
{
    const int needed = QFontMetrics(Window->font()).horizontalAdvance(Window->windowTitle()) + TitleBarRoom;
    QLayout *layout = Window->layout();
    auto *box = qobject_cast<QBoxLayout *>(layout);
    auto *grid = qobject_cast<QGridLayout *>(layout);
    // With no layout, or one that is neither box nor grid, only the minimum width is raised, and
    // it is never lowered.
    if (!box && !grid) {
        if (Window->minimumWidth() < needed)
            Window->setMinimumWidth(needed);
        return;
    }
    // A strut from an earlier call is found again, so repeated calls resize one spacer instead of
    // adding more.
    TTitleStrut *strut = FindStrut(layout);
    if (!strut) {
        strut = new TTitleStrut;
        // In a box layout it goes last. In a grid it goes in a new row below all others, spanning
        // every column.
        if (box)
            box->addItem(strut);
        else
            grid->addItem(strut, grid->rowCount(), 0, 1, std::max(grid->columnCount(), 1));
    }
    // The margins lie outside the strut, so they are taken off: a title 200 wide needs 320, and
    // margins of 9 on each side give a strut 302 wide; the width never drops below 0.
    const QMargins margins = layout->contentsMargins();
    strut->changeSize(std::max(needed - margins.left() - margins.right(), 0), 0, QSizePolicy::Fixed,
                      QSizePolicy::Fixed);
    // Makes the layout recompute its size with the new strut width.
    layout->invalidate();
}
