#include "platform/SafeFileWriter.h"

#include "platform/RegularFile.h"

#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Stand-ins the tests put in place (SafeFileWriter.h).
using TSync = int (*)(int);
TSync SyncForTests = nullptr;
bool UnnamedFilesRefusedForTests = false;

int Sync(int descriptor)
{
    return SyncForTests ? SyncForTests(descriptor) : ::fsync(descriptor);
}

QByteArray FolderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// The file a chain of symbolic links ends at (the path itself when it is no link),
// whether or not that file is there; empty, with errno set, when the chain cannot
// be followed.
QByteArray FollowLinks(QByteArray path)
{
    for (int hop = 0; hop < 40; ++hop) {
        struct stat status {
        };
        if (::lstat(path.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        QByteArray target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.constData(), target.data(), size_t(target.size()));
        if (length < 0)
            return {};
        if (length >= target.size()) {
            errno = ENAMETOOLONG;
            return {};
        }
        target.truncate(length);
        path = target.startsWith('/') ? target : FolderOf(path) + '/' + target;
    }
    errno = ELOOP;
    return {};
}

// A name for the new file beside Target: the target's name, cut where the whole
// would pass the longest name a file may have (at the start of a character), then a
// dot and six random letters or digits.
QByteArray NewFileName(const QByteArray &Target)
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray suffix(".");
    for (int k = 0; k < 6; ++k)
        suffix += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    const qsizetype slash = Target.lastIndexOf('/');
    QByteArray name = Target.mid(slash + 1);
    qsizetype room = NAME_MAX - suffix.size();
    if (name.size() > room) {
        while (room > 0 && (uchar(name[room]) & 0xC0) == 0x80)
            --room;
        name.truncate(room);
    }
    return Target.left(slash + 1) + name + suffix;
}

// Makes a file under a new name beside Target (NewFileName), asking Make for one
// name after another while the name it was given is taken. The name made; empty,
// with errno set, when none could be.
template <typename TMake> QByteArray MakeBeside(const QByteArray &Target, TMake Make)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = NewFileName(Target);
        if (Make(name))
            return name;
        if (errno != EEXIST)
            break;
    }
    return {};
}

} // namespace

SafeFileWriter::SafeFileWriter(const QString &path) : path_(path) {}

SafeFileWriter::~SafeFileWriter()
{
    cancel();
}

bool SafeFileWriter::open()
{
    cancel();
    error_.clear();
    failed_ = false;
    // A target that is no regular file (a named pipe would hold a test of it for
    // good), that cannot be looked at (a link that loops), or a file that cannot be
    // opened for writing, is refused before anything is written.
    QString refusal;
    if (!regularfile::MayWriteOver(path_, refusal))
        return fail(refusal);
    final_ = FollowLinks(QFile::encodeName(path_));
    if (final_.isEmpty())
        return fail(qt_error_string(errno));
    struct stat status {
    };
    const bool exists = ::stat(final_.constData(), &status) == 0;
    if (!openNew(FolderOf(final_), status.st_mode & 0777, exists))
        return fail(qt_error_string(errno));
    return true;
}

bool SafeFileWriter::openNew(const QByteArray &folder, mode_t mode, bool keepMode)
{
    int descriptor = -1;
#ifdef O_TMPFILE
    // Made with the mode a new file gets (the umask applies), as a named one would be.
    if (UnnamedFilesRefusedForTests)
        errno = EOPNOTSUPP;
    else
        descriptor = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    // Naming it goes through /proc; without it the new file is named at once.
    if (descriptor >= 0 &&
        ::access(("/proc/self/fd/" + QByteArray::number(descriptor)).constData(), F_OK) != 0) {
        ::close(descriptor);
        descriptor = -1;
        errno = EOPNOTSUPP;
    }
    // A folder that is missing or refuses new files says so here; only a file
    // system without unnamed files is given a named one.
    if (descriptor < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        return false;
#else
    (void)folder;
#endif
    if (descriptor < 0) {
        named_ = MakeBeside(final_, [&](const QByteArray &name) {
            descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            return descriptor >= 0;
        });
        if (named_.isEmpty())
            return false;
    }
    if ((keepMode && ::fchmod(descriptor, mode) != 0) ||
        !file_.open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        const int error = errno;
        ::close(descriptor);
        if (!named_.isEmpty())
            ::unlink(named_.constData());
        named_.clear();
        errno = error;
        return false;
    }
    return true;
}

bool SafeFileWriter::nameNew()
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(file_.handle());
    named_ = MakeBeside(final_, [&](const QByteArray &name) {
        return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0;
    });
    return !named_.isEmpty();
}

bool SafeFileWriter::write(const QByteArray &bytes)
{
    return write(bytes.constData(), bytes.size());
}

bool SafeFileWriter::write(const char *data, qint64 size)
{
    if (failed_)
        return false;
    if (!file_.isOpen())
        return fail(QStringLiteral("The file is not open"));
    // Bytes after the sync would miss the disk.
    if (step_ != TStep::Writing)
        return fail(QStringLiteral("The file is already synced"));
    if (file_.write(data, size) != size)
        return fail(writeFailure());
    return true;
}

bool SafeFileWriter::checkWritten()
{
    if (failed_)
        return false;
    if (!file_.isOpen())
        return fail(QStringLiteral("The file is not open"));
    // The device holds back a last block: flush it here, where a failure shows, and
    // check what any writer that streamed into the device left.
    if (!file_.flush() || file_.error() != QFileDevice::NoError)
        return fail(writeFailure());
    return true;
}

bool SafeFileWriter::sync()
{
    if (step_ != TStep::Writing)
        return true;
    if (!checkWritten())
        return false;
    // Onto the disk before it takes the target's place: a disk that fails here (an
    // error of the device, or a full one where the space is taken only now) leaves
    // the old file. A file system that cannot be asked to (EINVAL) is no failure.
    if (Sync(file_.handle()) != 0 && errno != EINVAL)
        return fail(qt_error_string(errno));
    step_ = TStep::Synced;
    return true;
}

bool SafeFileWriter::seal()
{
    if (step_ == TStep::Sealed)
        return true;
    if (!sync())
        return false;
    if (named_.isEmpty() && !nameNew())
        return fail(qt_error_string(errno));
    // The close may give the last word on the bytes (a network file system writes
    // them back then); a failed one keeps the old file too.
    file_.close();
    if (file_.error() != QFileDevice::NoError)
        return fail(file_.errorString());
    step_ = TStep::Sealed;
    return true;
}

bool SafeFileWriter::commit()
{
    if (!seal())
        return false;
    if (::rename(named_.constData(), final_.constData()) != 0)
        return fail(qt_error_string(errno));
    named_.clear();
    step_ = TStep::Writing;
    return true;
}

void SafeFileWriter::cancel()
{
    step_ = TStep::Writing;
    if (file_.isOpen())
        file_.close();
    if (!named_.isEmpty()) {
        ::unlink(named_.constData());
        named_.clear();
    }
}

QString SafeFileWriter::writeFailure()
{
    // When part of a block landed before the disk filled up, Qt gives no reason
    // ("Unknown error"): one more byte into the new file, which is dropped anyway,
    // makes the system name it.
    const QString unknown = QFile().errorString();
    if (file_.errorString() != unknown && !file_.errorString().isEmpty())
        return file_.errorString();
    const char probe = 0;
    if (file_.handle() >= 0 && ::write(file_.handle(), &probe, 1) < 0)
        return qt_error_string(errno);
    return QStringLiteral("Not every byte could be written");
}

bool SafeFileWriter::fail(const QString &reason)
{
    // The reason first: closing the device replaces its error text.
    if (error_.isEmpty())
        error_ = reason.isEmpty() ? QStringLiteral("Cannot write %1").arg(path_) : reason;
    failed_ = true;
    cancel();
    return false;
}

void setSafeFileSyncForTests(int (*sync)(int descriptor))
{
    SyncForTests = sync;
}

void setSafeFileUnnamedFilesRefusedForTests(bool refused)
{
    UnnamedFilesRefusedForTests = refused;
}

bool writeFileSafely(const QString &path, const QByteArray &bytes, QString *errorText)
{
    SafeFileWriter file(path);
    const bool ok = file.open() && file.write(bytes) && file.commit();
    if (!ok && errorText)
        *errorText = file.errorString();
    return ok;
}
