#include "GefFiles.h"

#include "GefFormat.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sonvel
{

namespace
{

// The stand-in the tests put in place of fsync (GefFiles.h).
using Sync = int (*)(int);
Sync syncForTests = nullptr;

int syncFile(int fd)
{
    return syncForTests != nullptr ? syncForTests(fd) : ::fsync(fd);
}

std::string folderOf(const std::string &path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a chain of symbolic links ends at (the path itself when it is no
// link); empty, with errno set, when the chain does not end.
std::string followLinks(std::string path)
{
    for (int hop = 0; hop < 40; ++hop) {
        struct stat status {
        };
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        std::string target(size_t(PATH_MAX), '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0)
            return {};
        if (size_t(length) >= target.size()) {
            errno = ENAMETOOLONG;
            return {};
        }
        target.resize(size_t(length));
        path = target.front() == '/' ? target : folderOf(path) + "/" + target;
    }
    errno = ELOOP;
    return {};
}

// The permissions the new file gets: the target's, or those a newly created
// file would have.
bool targetMode(const std::string &target, int &mode)
{
    struct stat status {
    };
    if (::stat(target.c_str(), &status) == 0) {
        mode = int(status.st_mode & 07777);
        return true;
    }
    if (errno != ENOENT)
        return false;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = int(0666 & ~mask);
    return true;
}

// What a file of this mode is, for one that is no regular file.
const char *notRegularKind(mode_t mode)
{
    if (S_ISFIFO(mode))
        return "not a regular file (a named pipe)";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "not a regular file (a device)";
    if (S_ISSOCK(mode))
        return "not a regular file (a socket)";
    if (S_ISDIR(mode))
        return "not a regular file (a folder)";
    return "not a regular file";
}

// The target may be written: an existing regular file opens for writing (without
// truncating it, so a refusal leaves it whole), a new one may be made in its
// folder. What is no regular file (a named pipe, a device, a socket, a folder) is
// refused before it is opened: a pipe would hold the open until someone reads it,
// a device would be replaced by the new file. The opened file is asked again, in
// case the name changed in between. False with notRegular set to what the target
// is, or with errno set.
bool writable(const std::string &target, const char *&notRegular)
{
    struct stat status {
    };
    if (::stat(target.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        notRegular = notRegularKind(status.st_mode);
        return false;
    }
    const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0) {
        const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
        if (!regular)
            notRegular = notRegularKind(status.st_mode);
        ::close(fd);
        return regular;
    }
    return errno == ENOENT && ::access(folderOf(target).c_str(), W_OK | X_OK) == 0;
}

// A name for the new file beside the target: the target's name and
// ".~<pid>-<n>", the name cut (at the start of a character) where the whole
// would be longer than a file name may be.
std::string temporaryName(const std::string &target, unsigned counter)
{
    const std::string suffix = ".~" + std::to_string(getpid()) + "-" + std::to_string(counter);
    const size_t slash = target.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    std::string name = target.substr(nameStart);
    size_t room = NAME_MAX - suffix.size();
    if (name.size() > room) {
        while (room > 0 && (static_cast<unsigned char>(name[room]) & 0xC0) == 0x80)
            --room;
        name.resize(room);
    }
    return target.substr(0, nameStart) + name + suffix;
}

// Makes a file under a name nobody else uses beside the target (the process id
// and a counter, temporaryName), asking make for one name after another while
// the name it was given is taken. The name made; empty, with errno set, when
// none could be.
template <typename Make> std::string makeBeside(const std::string &target, Make make)
{
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = temporaryName(target, counter++);
        if (make(name))
            return name;
        if (errno != EEXIST)
            break;
    }
    return {};
}

} // namespace

bool GefSafeFile::open(const char *fileName)
{
    abandon();
    failed_ = false;
    errorNumber_ = 0;
    notRegular_ = nullptr;
    if (fileName == nullptr || *fileName == '\0')
        return refuse(ENOENT);
    // A name that cannot be looked at for any reason but that nothing is there
    // (a link that loops, a folder that may not be searched, a path through a
    // file) is refused with that reason. A link to nothing is written through.
    struct stat status {
    };
    if (::stat(fileName, &status) != 0 && errno != ENOENT)
        return refuse(errno);
    target_ = followLinks(fileName);
    if (target_.empty())
        return refuse(errno);
    int mode = 0;
    if (!writable(target_, notRegular_) || !targetMode(target_, mode))
        return refuse(notRegular_ != nullptr ? 0 : errno);
    if (!openUnnamed(folderOf(target_), mode) && !openNamed(mode))
        return refuse(errno);
    return true;
}

bool GefSafeFile::refuse(int errorNumber)
{
    errorNumber_ = errorNumber;
    return false;
}

std::string GefSafeFile::reason() const
{
    if (notRegular_ != nullptr)
        return notRegular_;
    return errorNumber_ != 0 ? systemErrorText(errorNumber_) : std::string();
}

bool GefSafeFile::openUnnamed(const std::string &folder, int mode)
{
#ifdef O_TMPFILE
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // Naming it at commit goes through /proc; without /proc a named file is used.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::fchmod(fd, mode_t(mode)) != 0 || ::access(self.c_str(), F_OK) != 0) {
        ::close(fd);
        return false;
    }
    file_ = fdopen(fd, "wb");
    if (file_ == nullptr) {
        ::close(fd);
        return false;
    }
    return true;
#else
    (void)folder;
    (void)mode;
    return false;
#endif
}

bool GefSafeFile::openNamed(int mode)
{
    int fd = -1;
    temporary_ = makeBeside(target_, [&](const std::string &name) {
        fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        return fd >= 0;
    });
    if (temporary_.empty())
        return false;
    if (::fchmod(fd, mode_t(mode)) == 0)
        file_ = fdopen(fd, "wb");
    if (file_ == nullptr) {
        ::close(fd);
        ::unlink(temporary_.c_str());
        temporary_.clear();
        return false;
    }
    return true;
}

bool GefSafeFile::nameUnnamed()
{
    const std::string self = "/proc/self/fd/" + std::to_string(fileno(file_));
    temporary_ = makeBeside(target_, [&](const std::string &name) {
        return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
    });
    return !temporary_.empty();
}

bool GefSafeFile::write(const std::string &text)
{
    if (file_ == nullptr)
        return false;
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), file_) != text.size() && !failed_) {
        failed_ = true;
        errorNumber_ = errno;
        failedStep_ = "written";
        stepFailed_ = true;
    }
    return !failed_;
}

bool GefSafeFile::commit()
{
    if (file_ == nullptr)
        return false;
    // Every byte on the device before the file gets a name: a full disk shows here.
    errno = 0;
    const bool flushed = std::fflush(file_) == 0 && !std::ferror(file_) && !failed_;
    keepFirstErrorNumber(flushed, "written");
    // On the disk before it takes the target's place: a disk that fails here (an
    // error of the device, a full one where the space is taken only now) leaves the
    // old file. A file system that cannot be asked to (EINVAL) is no failure.
    const bool synced = flushed && (syncFile(fileno(file_)) == 0 || errno == EINVAL);
    keepFirstErrorNumber(synced, "synced");
    const bool named = synced && (!temporary_.empty() || nameUnnamed());
    keepFirstErrorNumber(named, "renamed");
    const bool closed = std::fclose(file_) == 0;
    keepFirstErrorNumber(closed, "closed");
    file_ = nullptr;
    const bool renamed = named && closed && std::rename(temporary_.c_str(), target_.c_str()) == 0;
    keepFirstErrorNumber(renamed, "renamed");
    if (!renamed) {
        abandon();
        return false;
    }
    temporary_.clear();
    return true;
}

void GefSafeFile::keepFirstErrorNumber(bool succeeded, const char *step)
{
    if (succeeded || stepFailed_)
        return;
    stepFailed_ = true;
    failedStep_ = step;
    if (errorNumber_ == 0)
        errorNumber_ = errno;
}

void GefSafeFile::abandon()
{
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

void setSyncForTests(int (*sync)(int fd))
{
    syncForTests = sync;
}

bool writeFileSafely(const char *fileName, const std::string &contents, std::string &reason,
                     const char **failedStep)
{
    GefSafeFile file;
    if (file.open(fileName) && file.write(contents) && file.commit())
        return true;
    reason = file.reason();
    if (failedStep != nullptr)
        *failedStep = file.failedStep();
    return false;
}

} // namespace sonvel
