// A small translation catalogue of a test's own, written as a GNU .mo file into a
// temporary locale folder that the translation reads from while the catalogue lives.
#pragma once

#include "platform/Translation.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <utility>
#include <vector>

class TestCatalogue
{
  public:
    using Pairs = std::vector<std::pair<QByteArray, QByteArray>>;

    // The user-interface domain of `language` with these English texts and translations.
    TestCatalogue(const QString &language, Pairs pairs) : FBefore(i18n::localeDir())
    {
        QDir().mkpath(FFolder.path() + "/" + language + "/LC_MESSAGES");
        QFile mo(FFolder.path() + "/" + language + "/LC_MESSAGES/default.mo");
        if (mo.open(QIODevice::WriteOnly))
            mo.write(MoFile(std::move(pairs)));
        mo.close();
        i18n::setLocaleDir(FFolder.path());
    }
    ~TestCatalogue()
    {
        i18n::UseLanguage("en");
        i18n::setLocaleDir(FBefore);
    }

    // Header, the two tables of lengths and offsets (sorted by the English text), then
    // the texts, each ended by a zero byte.
    static QByteArray MoFile(Pairs pairs)
    {
        std::sort(pairs.begin(), pairs.end());
        const quint32 n = quint32(pairs.size());
        const quint32 originals = 28, translations = originals + 8 * n;
        quint32 text = translations + 8 * n;
        QByteArray head, originalTable, translationTable, strings;
        auto word = [](QByteArray &to, quint32 w) { to.append(reinterpret_cast<const char *>(&w), 4); };
        for (quint32 w : {0x950412deu, 0u, n, originals, translations, 0u, text + 0})
            word(head, w);
        for (int side = 0; side < 2; ++side)
            for (const auto &pair : pairs) {
                const QByteArray &s = side == 0 ? pair.first : pair.second;
                word(side == 0 ? originalTable : translationTable, quint32(s.size()));
                word(side == 0 ? originalTable : translationTable, text);
                strings += s + '\0';
                text += quint32(s.size()) + 1;
            }
        return head + originalTable + translationTable + strings;
    }

  private:
    QTemporaryDir FFolder;
    QString FBefore;
};
