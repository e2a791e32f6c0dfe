// The captions a form shows, for tests that every one of them is whole and in the
// program language: its title, then the texts of its labels, buttons, group boxes and
// tabs in the order of its children (a widget that shows no text gives an empty one).
#pragma once

#include "platform/Translation.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace shown_texts
{

inline QStringList ShownTexts(const QWidget &form)
{
    QStringList texts{form.windowTitle()};
    for (const QLabel *label : form.findChildren<QLabel *>())
        texts << label->text();
    for (const QAbstractButton *button : form.findChildren<QAbstractButton *>())
        texts << button->text();
    for (const QGroupBox *group : form.findChildren<QGroupBox *>())
        texts << group->title();
    for (const QTabWidget *tabs : form.findChildren<QTabWidget *>())
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    return texts;
}

// The captions shown in English, and in `language` by the same form made or translated
// by `show` there: each is the catalogue's translation of its English text, whole (not
// cut, nothing added), and the title reads otherwise than in English (a title that is
// no key of the catalogue, one cut short, stays English).
inline void ExpectCaptionsIn(const QString &language, const std::function<QStringList()> &show)
{
    i18n::UseLanguage(QStringLiteral("en"));
    const QStringList english = show();
    i18n::UseLanguage(language);
    const QStringList translated = show();
    QStringList expected;
    for (const QString &text : english)
        expected << (text.isEmpty() ? text : i18n::_(text));
    i18n::UseLanguage(QStringLiteral("en"));
    ASSERT_EQ(translated.size(), english.size());
    for (int i = 0; i < english.size(); ++i)
        EXPECT_EQ(translated[i].toStdString(), expected[i].toStdString()) << english[i].toStdString();
    EXPECT_NE(translated.front().toStdString(), english.front().toStdString());
}

} // namespace shown_texts
