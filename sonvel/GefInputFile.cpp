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

GefInputFile::~GefInputFile()
{
    if (file_ != nullptr)
        std::fclose(file_);
}

bool GefInputFile::open(const char *fileName)
{
    // Only a regular file is read: a named pipe would block the open (hence
    // O_NONBLOCK) and the read, a device such as /dev/zero never ends. The kind is
    // told from the opened descriptor.
    const int descriptor =
        fileName != nullptr ? ::open(fileName, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY) : -1;
    struct stat status {
    };
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
        ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0 ||
        (file_ = ::fdopen(descriptor, "rb")) == nullptr) {
        if (descriptor >= 0)
            ::close(descriptor);
        status_ = Status::CannotRead;
        return false;
    }
    if (status.st_size > kMaxSize) {
        read_ = status.st_size;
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
