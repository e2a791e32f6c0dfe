#include "GefFiles.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace sonvel
{

bool GefSafeFile::open(const char *fileName)
{
    abandon();
    if (fileName == nullptr || *fileName == '\0')
        return false;
    target_ = fileName;
    failed_ = false;
    // A name nobody else uses: the process id and a counter, created exclusively
    // with the permissions a plain fopen would give.
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary_ = target_ + ".~" + std::to_string(getpid()) + "-" + std::to_string(counter++);
        const int fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            break;
        }
        file_ = fdopen(fd, "wb");
        if (file_ == nullptr) {
            ::close(fd);
            std::remove(temporary_.c_str());
            break;
        }
        return true;
    }
    temporary_.clear();
    return false;
}

bool GefSafeFile::write(const std::string &text)
{
    if (file_ == nullptr)
        return false;
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), file_) != text.size())
        failed_ = true;
    return !failed_;
}

bool GefSafeFile::commit()
{
    if (file_ == nullptr)
        return false;
    const bool flushed = std::fflush(file_) == 0 && !std::ferror(file_) && !failed_;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!flushed || !closed || std::rename(temporary_.c_str(), target_.c_str()) != 0) {
        std::remove(temporary_.c_str());
        temporary_.clear();
        return false;
    }
    temporary_.clear();
    return true;
}

void GefSafeFile::abandon()
{
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temporary_.empty()) {
        std::remove(temporary_.c_str());
        temporary_.clear();
    }
}

bool writeFileSafely(const char *fileName, const std::string &contents)
{
    GefSafeFile file;
    return file.open(fileName) && file.write(contents) && file.commit();
}

} // namespace sonvel
