#include "platform/Translation.h"

namespace i18n
{
QString _(const QString &text)
{
    return text;
}
QString _(const char *text)
{
    return QString::fromUtf8(text);
}
QString dgettext(const QString &, const QString &text)
{
    return text;
}
QString dgettext(const QString &, const char *text)
{
    return QString::fromUtf8(text);
}
void UseLanguage(const QString &) {}
QString GetCurrentLanguage()
{
    return QStringLiteral("en");
}
QString localeDir()
{
    return {};
}
void setLocaleDir(const QString &) {}
} // namespace i18n
