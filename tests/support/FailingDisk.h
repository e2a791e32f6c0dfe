// Disks that fail the way real ones do, for the tests of the writers.
//
// FileSizeLimit: while it lives, no file of this process may grow past a few bytes
// (RLIMIT_FSIZE): a write beyond fails with "File too large", as a write onto a full
// disk fails with "No space left on device". Small files are held in the writers'
// buffers until they flush, so the failure comes at the flush, where a full disk
// shows it. Works for every user.
//
// SmallTmpfs: a real file system of a few kilobytes, mounted for the test; only root
// may mount, so the test skips with a message for other users.
//
// FilesAsNobody: while it lives, the process meets the file system as the user
// "nobody", so that permission bits count for root too (a no-op for other users).
#pragma once

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace failing_disk
{

class FileSizeLimit
{
  public:
    explicit FileSizeLimit(rlim_t bytes = 16)
    {
        getrlimit(RLIMIT_FSIZE, &previous_);
        // Past the limit the kernel also sends SIGXFSZ, which would end the test.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

  private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

class SmallTmpfs
{
  public:
    // Mounts a file system of the given size; mounted() says whether that worked.
    explicit SmallTmpfs(const std::string &size = "64k")
    {
        if (geteuid() != 0)
            return;
        std::string pattern = "/tmp/tarvane-tmpfs-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        path_ = pattern;
        const std::string options = "size=" + size + ",mode=0777";
        mounted_ = mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallTmpfs()
    {
        if (mounted_)
            umount2(path_.c_str(), MNT_DETACH);
        if (!path_.empty())
            rmdir(path_.c_str());
    }
    SmallTmpfs(const SmallTmpfs &) = delete;
    SmallTmpfs &operator=(const SmallTmpfs &) = delete;

    bool mounted() const { return mounted_; }
    const std::string &path() const { return path_; }
    std::string file(const std::string &name) const { return path_ + "/" + name; }

    // Takes all the room that is left with one file of filler.
    void fill() const
    {
        std::ofstream filler(file("filler"), std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), std::streamsize(block.size())))
            filler.flush();
        filler.clear();
        // The last partial block: byte by byte.
        while (filler.put('x') && filler.flush()) {
        }
    }

  private:
    std::string path_;
    bool mounted_ = false;
};

#define SKIP_WITHOUT_TMPFS(fs)                                                                               \
    do {                                                                                                     \
        if (!(fs).mounted())                                                                                 \
            GTEST_SKIP() << "A small tmpfs is needed, which only root may mount; running as uid "            \
                         << geteuid();                                                                       \
    } while (false)

class FilesAsNobody
{
  public:
    FilesAsNobody() : wasRoot_(geteuid() == 0)
    {
        if (wasRoot_) {
            setfsgid(65534);
            setfsuid(65534);
        }
    }
    ~FilesAsNobody()
    {
        if (wasRoot_) {
            setfsuid(0);
            setfsgid(0);
        }
    }
    FilesAsNobody(const FilesAsNobody &) = delete;
    FilesAsNobody &operator=(const FilesAsNobody &) = delete;

  private:
    bool wasRoot_;
};

} // namespace failing_disk
