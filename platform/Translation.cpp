#include "platform/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>

namespace i18n
{

namespace
{

using Catalogue = QHash<QString, QString>;

// GNU .mo file: a header of 32-bit words, then two tables of (length, offset) pairs
// for the original and the translated strings. Strings are UTF-8 (our .po files say
// so). A plural entry's key is its singular form; its first form is taken.
Catalogue readMo(const QString &path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return catalogue;
    }
    const QByteArray data = file.readAll();
    const auto size = quint64(data.size());
    if (size < 28) {
        return catalogue;
    }
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    const quint32 magic =
        quint32(bytes[0]) | quint32(bytes[1]) << 8 | quint32(bytes[2]) << 16 | quint32(bytes[3]) << 24;
    bool bigEndian = false;
    if (magic == 0xde120495u) {
        bigEndian = true;
    } else if (magic != 0x950412deu) {
        return catalogue;
    }
    auto word = [&](quint64 offset) -> quint32 {
        const uchar *p = bytes + offset;
        return bigEndian ? quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3])
                         : quint32(p[3]) << 24 | quint32(p[2]) << 16 | quint32(p[1]) << 8 | quint32(p[0]);
    };
    const quint64 count = word(8);
    const quint64 originals = word(12);
    const quint64 translations = word(16);
    if (originals + count * 8 > size || translations + count * 8 > size) {
        return catalogue;
    }
    auto string = [&](quint64 table, quint64 index, bool &ok) -> QByteArray {
        const quint64 length = word(table + index * 8);
        const quint64 offset = word(table + index * 8 + 4);
        ok = offset + length <= size;
        return ok ? QByteArray(data.constData() + offset, qsizetype(length)) : QByteArray();
    };
    for (quint64 i = 0; i < count; ++i) {
        bool okKey = false, okValue = false;
        QByteArray key = string(originals, i, okKey);
        QByteArray value = string(translations, i, okValue);
        if (!okKey || !okValue || key.isEmpty()) {
            continue; // the empty key holds the catalogue's header
        }
        key.truncate(key.indexOf('\0') < 0 ? key.size() : key.indexOf('\0'));
        value.truncate(value.indexOf('\0') < 0 ? value.size() : value.indexOf('\0'));
        catalogue.insert(QString::fromUtf8(key), QString::fromUtf8(value));
    }
    return catalogue;
}

struct State {
    QMutex mutex;
    QString language = QStringLiteral("en");
    QString localeDirOverride;
    QHash<QString, Catalogue> catalogues; // by "<language>/<domain>"
};

State &state()
{
    static State s;
    return s;
}

QString defaultLocaleDir()
{
    const QString fromEnvironment = qEnvironmentVariable("TARVANE_LOCALE_DIR");
    if (!fromEnvironment.isEmpty()) {
        return fromEnvironment;
    }
    const QString appDir = QCoreApplication::applicationDirPath();
    // Beside the executable; in the build tree the executable sits one folder lower.
    for (const QString &candidate :
         {appDir + QStringLiteral("/locale"), appDir + QStringLiteral("/../locale")}) {
        if (QDir(candidate).exists()) {
            return QDir::cleanPath(candidate);
        }
    }
    return appDir + QStringLiteral("/locale");
}

QString localeDirLocked(State &s)
{
    return s.localeDirOverride.isEmpty() ? defaultLocaleDir() : s.localeDirOverride;
}

// The plot domains print in their own language whatever the program speaks.
QString languageOfDomain(const QString &domain, const QString &programLanguage)
{
    if (domain == QLatin1String(kPlotEnglish)) {
        return QStringLiteral("en");
    }
    if (domain == QLatin1String(kPlotDutch)) {
        return QStringLiteral("nl");
    }
    if (domain == QLatin1String(kPlotGerman)) {
        return QStringLiteral("de");
    }
    if (domain == QLatin1String(kPlotFrench)) {
        return QStringLiteral("fr");
    }
    return programLanguage;
}

// The language code comes from the program settings file, so it names a folder of
// the locale folder only when it is a plain folder name ("nl", "pt_BR"), never a path.
bool isLanguageFolderName(const QString &language)
{
    return !language.isEmpty() && language != QLatin1String(".") && language != QLatin1String("..") &&
           !language.contains(QLatin1Char('/')) && !language.contains(QLatin1Char('\\'));
}

const Catalogue &catalogue(State &s, const QString &language, const QString &domain)
{
    static const Catalogue none;
    if (!isLanguageFolderName(language))
        return none;
    const QString key = language + QLatin1Char('/') + domain;
    auto it = s.catalogues.find(key);
    if (it == s.catalogues.end()) {
        const QString file =
            QStringLiteral("%1/%2/LC_MESSAGES/%3.mo").arg(localeDirLocked(s), language, domain);
        it = s.catalogues.insert(key, readMo(file));
    }
    return *it;
}

// GNU .mo files key an entry with a context as the context, the byte 4 and the text.
QString contextKey(const QString &context, const QString &text)
{
    return context + QChar(4) + text;
}

// The translation of key; the text itself when no catalogue has it.
QString translate(const QString &domain, const QString &key, const QString &text)
{
    if (text.isEmpty()) {
        return text; // the empty key is the catalogue header, never a translation
    }
    State &s = state();
    QMutexLocker lock(&s.mutex);
    const QString language = languageOfDomain(domain, s.language);
    // "nl_BE" falls back to "nl".
    QStringList languages{language};
    const qsizetype cut = language.indexOf(QLatin1Char('_'));
    if (cut > 0) {
        languages << language.left(cut);
    }
    for (const QString &lang : languages) {
        const Catalogue &c = catalogue(s, lang, domain);
        const auto found = c.constFind(key);
        if (found != c.constEnd()) {
            return *found;
        }
    }
    return text;
}

QString translate(const QString &domain, const QString &text)
{
    return translate(domain, text, text);
}

} // namespace

QString _(const QString &text)
{
    return translate(QLatin1String(kUiDomain), text);
}
QString _(const char *text)
{
    return translate(QLatin1String(kUiDomain), QString::fromUtf8(text));
}

QString pgettext(const char *context, const char *text)
{
    return pgettext(QString::fromUtf8(context), QString::fromUtf8(text));
}
QString pgettext(const QString &context, const QString &text)
{
    return translate(QLatin1String(kUiDomain), contextKey(context, text), text);
}

QString DGetText(const QString &domain, const QString &text)
{
    return translate(domain, text);
}
QString DGetText(const QString &domain, const char *text)
{
    return translate(domain, QString::fromUtf8(text));
}

QString dgettext(const QString &domain, const QString &text)
{
    return translate(domain, text);
}
QString dgettext(const QString &domain, const char *text)
{
    return translate(domain, QString::fromUtf8(text));
}

void UseLanguage(const QString &languageCode)
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    s.language = languageCode.isEmpty() ? QStringLiteral("en") : languageCode;
}

QString GetCurrentLanguage()
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    return s.language;
}

QString ProgramPlotDomain()
{
    const QString language = GetCurrentLanguage();
    if (language == QLatin1String("nl"))
        return QString::fromLatin1(kPlotDutch);
    if (language == QLatin1String("de"))
        return QString::fromLatin1(kPlotGerman);
    if (language == QLatin1String("fr"))
        return QString::fromLatin1(kPlotFrench);
    return QString::fromLatin1(kPlotEnglish);
}

QString localeDir()
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    return localeDirLocked(s);
}

void setLocaleDir(const QString &dir)
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    s.localeDirOverride = dir;
    s.catalogues.clear();
}

} // namespace i18n
