// The texts of a translation template, for tests that check what the program can
// show against what the catalogues hold.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>

namespace catalogue
{

// The msgids of a template (one line each: the templates are written unwrapped);
// empty when the template cannot be read.
inline QSet<QString> TemplateKeys(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> keys;
    static const QRegularExpression msgid(QStringLiteral("^msgid \"(.*)\"$"));
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QRegularExpressionMatch match = msgid.match(QString::fromUtf8(line));
        if (match.hasMatch())
            keys.insert(match.captured(1).replace(QLatin1String("\\\""), QLatin1String("\"")));
    }
    keys.remove(QString());
    return keys;
}

} // namespace catalogue
