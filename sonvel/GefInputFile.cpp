#include "GefInputFile.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sonvel
{

namespace
{

// A piece this large keeps the reads few and the copies of the bytes still
// needed (a number cut at the end of a piece) short.
constexpr size_t kPiece = 65536;

} // namespace

std::FILE *openRegularFile(const char *fileName, int64_t &size)
{
    // Without O_NONBLOCK, opening a named pipe waits for a writer.
    const int descriptor =
        fileName != nullptr ? ::open(fileName, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY) : -1;
    if (descriptor < 0)
        return nullptr;
    struct stat status {
    };
    std::FILE *file = nullptr;
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
        ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) == 0)
        file = ::fdopen(descriptor, "rb");
    if (file == nullptr) {
        ::close(descriptor);
        return nullptr;
    }
    size = int64_t(status.st_size);
    return file;
}

GefInputFile::~GefInputFile()
{
    if (file_ != nullptr)
        std::fclose(file_);
}

bool GefInputFile::open(const char *fileName)
{
    int64_t size = 0;
    file_ = openRegularFile(fileName, size);
    if (file_ == nullptr) {
        status_ = Status::CannotRead;
        return false;
    }
    if (size > kMaxSize) {
        read_ = size;
        status_ = Status::TooLarge;
        return false;
    }
    atEnd_ = false;
    hold(begin(), kPiece);
    return status_ == Status::Good;
}

const char *GefInputFile::hold(const char *from, size_t count)
{
    const size_t kept = size_t(end() - from);
    if (from != begin() && kept > 0)
        std::memmove(buffer_.get(), from, kept);
    held_ = kept;
    if (held_ < count && !atEnd_)
        readMore(count);
    return begin();
}

const char *GefInputFile::holdAll(const char *from)
{
    hold(from, 0);
    while (!atEnd_)
        readMore(std::max(capacity_ * 2, kPiece));
    // Growing may have moved the bytes.
    return begin();
}

void GefInputFile::readMore(size_t wanted)
{
    if (wanted > capacity_) {
        const size_t capacity = std::max({wanted, capacity_ * 2, kPiece});
        std::unique_ptr<char[]> bigger(new char[capacity]);
        if (held_ > 0)
            std::memcpy(bigger.get(), buffer_.get(), held_);
        buffer_ = std::move(bigger);
        capacity_ = capacity;
    }
    while (held_ < wanted && !atEnd_) {
        const size_t asked = std::min(capacity_ - held_, kPiece);
        const size_t got = std::fread(buffer_.get() + held_, 1, asked, file_);
        held_ += got;
        read_ += int64_t(got);
        if (read_ > kMaxSize) {
            status_ = Status::TooLarge;
            atEnd_ = true;
        } else if (got < asked) {
            // fread gives less than asked only at the end or on a failure.
            if (std::ferror(file_))
                status_ = Status::CannotRead;
            atEnd_ = true;
        }
    }
}

} // namespace sonvel
