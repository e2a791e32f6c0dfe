#include "shell/StartFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace
{

// A file can be made in it. The permission bits alone do not say so: the
// super-user passes them, and a folder of the kernel's file systems (/sys, /proc)
// says it can be written and makes no file; so a file is made and removed at once.
bool IsWritableFolder(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isWritable())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("tarvane-write-test-XXXXXX")));
    return probe.open();
}

} // namespace

QString WritableStartFolder(const QString &ProjectDir, const QString &LastUsedDir)
{
    for (const QString &folder : {ProjectDir, LastUsedDir})
        if (IsWritableFolder(folder))
            return folder;
    return QDir::homePath();
}
