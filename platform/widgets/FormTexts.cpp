#include "platform/widgets/FormTexts.h"

#include "platform/Translation.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QVariant>
#include <QWidget>

#include <functional>

namespace
{

// One text of a widget, kept as its key and as last shown.
void Translate(QWidget *Widget, const char *Slot, const QString &Shown,
               const std::function<void(const QString &)> &Show)
{
    const QByteArray keyName = QByteArray("englishText.") + Slot;
    const QByteArray shownName = QByteArray("shownText.") + Slot;
    QString key = Widget->property(keyName.constData()).toString();
    if (key.isEmpty() || Shown != Widget->property(shownName.constData()).toString()) {
        key = Shown;
        Widget->setProperty(keyName.constData(), key);
    }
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
    if (!Widget->toolTip().isEmpty())
        Translate(Widget, "toolTip", Widget->toolTip(),
                  [Widget](const QString &t) { Widget->setToolTip(t); });
}

} // namespace

void ShowFormTextsTranslated(QWidget *Form)
{
    TranslateWidget(Form);
    for (QWidget *child : Form->findChildren<QWidget *>())
        TranslateWidget(child);
}
