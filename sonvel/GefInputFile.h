#pragma once
// A GEF file read front to back in pieces: the reader holds only the bytes it
// is looking at, so a large data block never needs a copy of the whole file
// in memory (nor the fresh pages such a copy costs on every read).
//
// The bytes held begin at begin(); hold() keeps those from a given place on,
// moves them to the front and reads more behind them. A file that is no
// regular file (a device, a pipe) is read whole at once, as is the rest of a
// file whose data block is binary.
#include <cstdint>
#include <cstdio>
#include <memory>

namespace sonvel
{

// Opens a file to read when it is a regular file (a named pipe would hold the
// open and every read, a device such as /dev/zero never ends): the file, and
// its size in size, or nullptr when it cannot be opened or is no regular file.
// The kind is told from the opened descriptor.
std::FILE *openRegularFile(const char *fileName, int64_t &size);

class GefInputFile
{
  public:
    enum class Status {
        Good,
        CannotRead, // the file does not open, or reading it failed
        TooLarge,   // more than kMaxSize bytes
    };
    // The whole file is never needed at once, but no GEF file the library
    // could sensibly hold is larger than this.
    static constexpr int64_t kMaxSize = int64_t(1) << 30;

    GefInputFile() = default;
    ~GefInputFile();
    GefInputFile(const GefInputFile &) = delete;
    GefInputFile &operator=(const GefInputFile &) = delete;

    // Opens the file and reads its first piece; false when it cannot be
    // read or is too large (status() tells which).
    bool open(const char *fileName);

    const char *begin() const { return buffer_.get(); }
    const char *end() const { return buffer_.get() + held_; }
    // Every byte of the file up to its end is held (or reading stopped on a
    // failure).
    bool atEnd() const { return atEnd_; }

    // Drops the bytes before from and reads until count bytes from from on
    // are held, or the file ends. Returns the place from has moved to.
    const char *hold(const char *from, size_t count);
    // As hold, up to the end of the file.
    const char *holdAll(const char *from);

    Status status() const { return status_; }
    // The bytes read so far (for a file that is too large).
    int64_t bytesRead() const { return read_; }

  private:
    void readMore(size_t wanted);

    std::FILE *file_ = nullptr;
    std::unique_ptr<char[]> buffer_;
    size_t capacity_ = 0;
    size_t held_ = 0;
    int64_t read_ = 0;
    bool atEnd_ = true;
    Status status_ = Status::Good;
};

} // namespace sonvel
