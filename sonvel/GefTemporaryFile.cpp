/*
 * Creates a unique scratch file with mkstemp in the folder TMP names (or /tmp), unlinks its name
 * at once and keeps only the open stream. remove() closes that stream and retries an unlink that
 * failed during create.
 */
#include "GefTemporaryFile.h"

#include <cerrno>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace sonvel
{

bool GefTemporaryFile::create(const char *name)
{
    // Drops any file from an earlier call first, so one object holds at most one file.
    remove();
    const char *folder = std::getenv("TMP");
    std::string path = folder != nullptr && *folder != '\0' ? folder : "/tmp";
    if (path.back() != '/')
        path += '/';
    path += name;
    path += ".XXXXXX";
    // mkstemp rewrites the six X characters in place, so it needs a writable, zero-terminated copy
    // of the path.
    std::vector<char> pattern(path.begin(), path.end());
    pattern.push_back('\0');
    const int fd = mkstemp(pattern.data());
    if (fd < 0)
        return false;
    // The name is not needed once the file is open.
    if (::unlink(pattern.data()) != 0 && errno != ENOENT)
        path_ = pattern.data();
    file_ = fdopen(fd, "w+b");
    if (file_ == nullptr) {
        ::close(fd);
        remove();
        return false;
    }
    return true;
}

bool GefTemporaryFile::remove()
{
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (path_.empty())
        return true;
    // A name that is already gone (ENOENT) counts as removed.
    const bool removed = ::unlink(path_.c_str()) == 0 || errno == ENOENT;
    path_.clear();
    return removed;
}

} // namespace sonvel
