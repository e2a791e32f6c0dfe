#pragma once
// A temporary data file of the text reader: made with a unique name in the
// folder named by TMP (or /tmp), so that two readers never share one, and
// unlinked at once: it lives on through its open stream only, so neither the
// end of the read nor a killed process leaves it behind.
#include <cstdio>
#include <string>

namespace sonvel
{

class GefTemporaryFile
{
  public:
    GefTemporaryFile() = default;
    ~GefTemporaryFile() { remove(); }
    GefTemporaryFile(const GefTemporaryFile &) = delete;
    GefTemporaryFile &operator=(const GefTemporaryFile &) = delete;

    // Makes the file from the name ("gef.bin" becomes "gef.bin.XXXXXX");
    // false when it cannot be made.
    bool create(const char *name);
    // Open for writing and reading back.
    std::FILE *file() const { return file_; }
    // Closes the file; false when its name could not be unlinked on creation
    // and cannot be now.
    bool remove();

  private:
    std::FILE *file_ = nullptr;
    // Only while the name could not be unlinked yet.
    std::string path_;
};

} // namespace sonvel
