#pragma once
// Files the library writes never damage what was there: the contents go into
// a new file beside the target, which replaces the target only once it is
// complete and on the disk (synced). On failure the old file stays.
//
// The new file has no name while it is written (O_TMPFILE), so a process that
// is killed on the way leaves nothing behind; it gets a name just before it is
// renamed over the target. File systems without unnamed files get a named one
// (".~<pid>-<n>" beside the target), removed on every failure.
//
// A target that cannot be opened for writing (a read-only file), that cannot be
// looked at (a link that loops, a path through a file), or that is no regular
// file (a named pipe, a device, a socket, a folder), is refused before anything
// is written, with the reason. The new file takes the target's permissions, and a
// target that is a symbolic link is written through: the file the link names is
// replaced (or made, when the link leads nowhere yet), the link stays.
//
// The named new file's name is cut so that it stays within the 255 bytes a file
// name may have: a target whose name is as long as a name can be is written too.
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

    // Creates the new file for fileName; false when the target cannot be
    // written or no file can be made beside it.
    bool open(const char *fileName);
    std::FILE *file() const { return file_; }
    bool write(const std::string &text);
    // Checks that every byte landed, then puts the new file in the target's
    // place; false (target unchanged, nothing left) otherwise.
    bool commit();
    // Closes and removes the new file; the target stays as it was.
    void abandon();
    // The system's reason (an errno value) for the first step that failed, such
    // as ENOSPC for a full disk or ELOOP for a link that loops; 0 when there was
    // none, or when the target was refused for what it is.
    int errorNumber() const { return errorNumber_; }
    // Why the file could not be written, in words: what the target is when it is
    // no regular file ("not a regular file (a named pipe)"), else the system's
    // words for errorNumber(); empty when nothing failed.
    std::string reason() const;
    // The step that failed first, as a message says the file "cannot be" so:
    // "opened" (also when nothing failed), "written" (a write or the flush at the
    // end), "synced", "closed" or "renamed" (the new file could not be named or
    // take the target's place).
    const char *failedStep() const { return failedStep_; }

  private:
    // Keeps the reason of a refused open; false.
    bool refuse(int errorNumber);
    bool openUnnamed(const std::string &folder, int mode);
    bool openNamed(int mode);
    bool nameUnnamed();
    // Keeps errno as the reason, and Step as the step that failed, when a step
    // failed and no earlier one did.
    void keepFirstErrorNumber(bool succeeded, const char *step);

    std::FILE *file_ = nullptr;
    std::string target_;
    // Empty while the new file has no name.
    std::string temporary_;
    bool failed_ = false;
    int errorNumber_ = 0;
    // What the target is, when it was refused as no regular file.
    const char *notRegular_ = nullptr;
    const char *failedStep_ = "opened";
    bool stepFailed_ = false;
};

// For the tests of the internals: a stand-in for fsync, which a real disk cannot be
// made to fail on demand (nullptr: fsync itself). Not exported.
void setSyncForTests(int (*sync)(int fd));

// The whole file in one go; false with the reason (GefSafeFile::reason), and the
// step that failed (GefSafeFile::failedStep) when asked, when it could not be written.
bool writeFileSafely(const char *fileName, const std::string &contents, std::string &reason,
                     const char **failedStep = nullptr);

} // namespace sonvel
