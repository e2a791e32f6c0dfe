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

enum class TUse { Read, Write };

// What the file of Mode is, for a file that is not a regular one.
QString NotRegularText(const QString &FileName, mode_t Mode, TUse Use)
{
    const QString name = QFileInfo(FileName).fileName();
    const bool read = Use == TUse::Read;
    if (S_ISFIFO(Mode))
        return (read ? i18n::_("%1 is not a regular file (a named pipe) and is not read.")
                     : i18n::_("%1 is not a regular file (a named pipe) and is not written."))
            .arg(name);
    if (S_ISCHR(Mode) || S_ISBLK(Mode))
        return (read ? i18n::_("%1 is not a regular file (a device) and is not read.")
                     : i18n::_("%1 is not a regular file (a device) and is not written."))
            .arg(name);
    if (S_ISSOCK(Mode))
        return (read ? i18n::_("%1 is not a regular file (a socket) and is not read.")
                     : i18n::_("%1 is not a regular file (a socket) and is not written."))
            .arg(name);
    if (S_ISDIR(Mode))
        return (read ? i18n::_("%1 is not a regular file (a folder) and is not read.")
                     : i18n::_("%1 is not a regular file (a folder) and is not written."))
            .arg(name);
    return (read ? i18n::_("%1 is not a regular file and is not read.")
                 : i18n::_("%1 is not a regular file and is not written."))
        .arg(name);
}

// The system's words for a failed open ("No such file or directory"): the C
// library's for a read, as before; Qt's for a write, as every writer gives them.
QString SystemReason(int Error, TUse Use)
{
    return Use == TUse::Read ? QString::fromLocal8Bit(std::strerror(Error)) : qt_error_string(Error);
}

// The reason an open of Name failed with Error. A socket cannot be opened at all
// (ENXIO, which also says that a named pipe has no reader): asked what the name is,
// the reason says what it is rather than "No such device or address".
QString OpenFailure(const QByteArray &Name, const QString &FileName, int Error, TUse Use)
{
    struct stat status {
    };
    if (Error == ENXIO && ::stat(Name.constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return NotRegularText(FileName, status.st_mode, Use);
    return SystemReason(Error, Use);
}

} // namespace

bool OpenToRead(QFile &File, QString &Reason)
{
    const QByteArray name = QFile::encodeName(File.fileName());
    // Without O_NONBLOCK, opening a named pipe waits for a writer.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        Reason = OpenFailure(name, File.fileName(), errno, TUse::Read);
        return false;
    }
    struct stat status {
    };
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        Reason = NotRegularText(File.fileName(), status.st_mode, TUse::Read);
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

bool MayWriteOver(const QString &FileName, QString &Reason)
{
    const QByteArray name = QFile::encodeName(FileName);
    // What the name is, asked first (through links): a named pipe is never opened.
    struct stat status {
    };
    if (::stat(name.constData(), &status) != 0) {
        // Nothing there, or a link to nothing: the file is made. Anything else (a
        // link that loops, a folder that may not be searched, a path through a
        // file) keeps the name from being written at all.
        if (errno == ENOENT)
            return true;
        Reason = SystemReason(errno, TUse::Write);
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        Reason = NotRegularText(FileName, status.st_mode, TUse::Write);
        return false;
    }
    // Opened to append, so nothing of it is cut, and without waiting, should the name
    // have become a named pipe since.
    const int descriptor = ::open(name.constData(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        // Gone since: nothing stands in the way.
        if (errno == ENOENT)
            return true;
        Reason = OpenFailure(name, FileName, errno, TUse::Write);
        return false;
    }
    const bool regular = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    if (!regular)
        Reason = NotRegularText(FileName, status.st_mode, TUse::Write);
    ::close(descriptor);
    return regular;
}

} // namespace regularfile
