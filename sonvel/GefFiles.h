#pragma once
// Files the library writes never damage what was there: the contents go into
// a new file beside the target, which replaces the target only once it is
// complete. On failure the old file stays.
#include <cstdio>
#include <string>

namespace sonvel
{

class GefSafeFile
{
  public:
    GefSafeFile() = default;
    ~GefSafeFile() { abandon(); }
    GefSafeFile(const GefSafeFile &) = delete;
    GefSafeFile &operator=(const GefSafeFile &) = delete;

    // Creates the temporary file beside fileName; false when that fails.
    bool open(const char *fileName);
    std::FILE *file() const { return file_; }
    bool write(const std::string &text);
    // Closes the temporary file and renames it over the target.
    bool commit();
    // Closes and removes the temporary file; the target stays as it was.
    void abandon();

  private:
    std::FILE *file_ = nullptr;
    std::string target_;
    std::string temporary_;
    bool failed_ = false;
};

bool writeFileSafely(const char *fileName, const std::string &contents);

} // namespace sonvel
