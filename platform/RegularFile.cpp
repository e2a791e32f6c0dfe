#include "platform/RegularFile.h"

#include "platform/Translation.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace regularfile
{

namespace
{

// What the file of Mode is, for a file that is not a regular one.
QString NotRegularText(const QString &FileName, mode_t Mode)
{
    const QString name = QFileInfo(FileName).fileName();
    if (S_ISFIFO(Mode))
        return i18n::_("%1 is not a regular file (a named pipe) and is not read.").arg(name);
    if (S_ISCHR(Mode) || S_ISBLK(Mode))
        return i18n::_("%1 is not a regular file (a device) and is not read.").arg(name);
    if (S_ISSOCK(Mode))
        return i18n::_("%1 is not a regular file (a socket) and is not read.").arg(name);
    if (S_ISDIR(Mode))
        return i18n::_("%1 is not a regular file (a folder) and is not read.").arg(name);
    return i18n::_("%1 is not a regular file and is not read.").arg(name);
}

} // namespace

bool OpenToRead(QFile &File, QString &Reason)
{
    // Without O_NONBLOCK, opening a named pipe waits for a writer.
    const int descriptor =
        ::open(QFile::encodeName(File.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        // The words Qt gives for it ("No such file or directory").
        Reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat status {
    };
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        Reason = NotRegularText(File.fileName(), status.st_mode);
        ::close(descriptor);
        return false;
    }
    // A regular file reads the same either way; the flag is taken off all the same.
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    if (!File.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        Reason = File.errorString();
        ::close(descriptor);
        return false;
    }
    return true;
}

} // namespace regularfile
