#include "shell/StartFolder.h"

#include <QDir>
#include <QFileInfo>

namespace
{

bool IsWritableFolder(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

} // namespace

QString WritableStartFolder(const QString &ProjectDir, const QString &LastUsedDir)
{
    for (const QString &folder : {ProjectDir, LastUsedDir})
        if (IsWritableFolder(folder))
            return folder;
    return QDir::homePath();
}
