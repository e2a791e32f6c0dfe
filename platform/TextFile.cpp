#include "platform/TextFile.h"

namespace textfile
{
QString fromCp1252(const QByteArray &)
{
    return {};
}
QByteArray toCp1252(const QString &)
{
    return {};
}
QStringList splitLines(const QString &)
{
    return {};
}
bool readText(const QString &, QString &, QString *)
{
    return false;
}
bool readLines(const QString &, QStringList &, QString *)
{
    return false;
}
bool writeLines(const QString &, const QStringList &, QString *)
{
    return false;
}
bool writeText(const QString &, const QString &, QString *)
{
    return false;
}
bool writeBytes(const QString &, const QByteArray &, QString *)
{
    return false;
}
QString fileNamePart(const QString &p)
{
    return p;
}
} // namespace textfile
