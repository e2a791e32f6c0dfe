// The three files the library writes (GEF file, DIF file, error log) are written
// whole or not at all: on a full disk, into a read-only file, the old file stays
// byte for byte and no temporary file is left, and error 40 says why (the DIF
// export gives its 0 without a record, as its interface says); a written
// file keeps the target's permissions, a symbolic link keeps linking to the file
// it names (made when the link leads nowhere yet), and a name as long as a file
// name may be is written like any other.
#include "SonvelTestSupport.h"
#include "TempFolder.h"
#include "support/FailingDisk.h"
#include "support/NotRegularFiles.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using failing_disk::FilesAsNobody;
using failing_disk::FileSizeLimit;
using failing_disk::SmallTmpfs;

const std::string kOld = "old contents\r\n";

class SafeWritesTest : public GefWritersTest
{
  protected:
    mode_t modeOf(const std::string &path)
    {
        struct stat status {
        };
        EXPECT_EQ(::stat(path.c_str(), &status), 0);
        return status.st_mode & 07777;
    }

    // The refusal: 0, and error 40 naming the file, the step that failed and why it
    // was not written (none from the DIF export).
    void expectRefused(const LibraryWriter &writer, const std::string &path, const std::string &reason,
                       const std::string &step = "opened")
    {
        takeErrors();
        EXPECT_EQ(writer.write(path.c_str()), 0);
        if (!writer.recordsWhy) {
            EXPECT_TRUE(takeErrors().empty());
            return;
        }
        EXPECT_EQ(takeErrors(), (std::vector<GefError>{{40, " GEF 100: File " + path + " cannot be " + step +
                                                                ": " + reason + ".\n"}}));
    }

    std::vector<std::string> sortedNames() const
    {
        std::vector<std::string> names = folder.names();
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder folder;
};

TEST_F(SafeWritesTest, FailedFlushOnAFullDiskKeepsTheOldFile)
{
    for (const LibraryWriter &writer : kLibraryWriters) {
        SCOPED_TRACE(writer.name);
        const std::string path = folder.file("kept.out");
        writeBytes(path, kOld);
        {
            const FileSizeLimit full;
            // Opened, then the bytes did not land: no failed open.
            expectRefused(writer, path, "File too large", "written");
        }
        EXPECT_EQ(readBytes(path), kOld);
        EXPECT_EQ(folder.names(), std::vector<std::string>{"kept.out"});
    }
}

TEST_F(SafeWritesTest, FullTmpfsKeepsTheOldGefFile)
{
    const SmallTmpfs disk;
    SKIP_WITHOUT_TMPFS(disk);
    const std::string path = disk.file("kept.gef");
    writeBytes(path, kOld);
    disk.fill();
    expectRefused(kLibraryWriters[0], path, "No space left on device", "written");
    EXPECT_EQ(readBytes(path), kOld);
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(disk.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"filler", "kept.gef"}));
}

TEST_F(SafeWritesTest, ReadOnlyTargetIsRefusedAndUnchanged)
{
    // The folder lets anyone make files: the refusal must come from the file.
    fs::permissions(folder.file(""), fs::perms::all);
    for (const LibraryWriter &writer : kLibraryWriters) {
        SCOPED_TRACE(writer.name);
        const std::string path = folder.file("read-only.out");
        writeBytes(path, kOld);
        ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
        {
            // Root may write any file: the test meets the file system as "nobody".
            const FilesAsNobody nobody;
            expectRefused(writer, path, "Permission denied");
        }
        EXPECT_EQ(readBytes(path), kOld);
        EXPECT_EQ(modeOf(path), 0444u);
        EXPECT_EQ(folder.names(), std::vector<std::string>{"read-only.out"});
        ::unlink(path.c_str());
    }
}

TEST_F(SafeWritesTest, WrittenFileKeepsTheTargetsPermissions)
{
    for (const LibraryWriter &writer : kLibraryWriters) {
        for (const mode_t mode : {0600u, 0640u, 0755u}) {
            SCOPED_TRACE(std::string(writer.name) + " " + std::to_string(mode));
            const std::string path = folder.file("private.out");
            writeBytes(path, kOld);
            ASSERT_EQ(::chmod(path.c_str(), mode), 0);
            EXPECT_EQ(writer.write(path.c_str()), 1);
            EXPECT_NE(readBytes(path), kOld);
            EXPECT_EQ(modeOf(path), mode);
        }
    }
}

TEST_F(SafeWritesTest, LinkStillLinksToTheFileItNames)
{
    fs::create_directory(folder.file("data"));
    for (const LibraryWriter &writer : kLibraryWriters) {
        SCOPED_TRACE(writer.name);
        const std::string real = folder.file("data/real.out");
        const std::string link = folder.file("link.out");
        writeBytes(real, kOld);
        fs::remove(link);
        fs::create_symlink("data/real.out", link);
        EXPECT_EQ(writer.write(link.c_str()), 1);
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(fs::read_symlink(link), "data/real.out");
        EXPECT_NE(readBytes(real), kOld);
        EXPECT_EQ(readBytes(link), readBytes(real));
        std::vector<std::string> inData;
        for (const auto &entry : fs::directory_iterator(folder.file("data")))
            inData.push_back(entry.path().filename().string());
        EXPECT_EQ(inData, std::vector<std::string>{"real.out"});
    }
}

// A named pipe no one reads, a folder, a device and a socket, named as they are or
// through a link: each writer refuses at once (the pipe would hold the open for
// good, the device would be replaced by a file) and nothing is written.
TEST_F(SafeWritesTest, WhatIsNoRegularFileIsRefusedAndLeftAlone)
{
    const std::tuple<const char *, const char *, bool (*)(const std::string &)> targets[] = {
        {"a named pipe", "(a named pipe)", not_regular::MakeFifo},
        {"a folder", "(a folder)", [](const std::string &path) { return fs::create_directory(path); }},
        {"a device", "(a device)", not_regular::MakeDevice},
        {"a socket", "(a socket)", not_regular::MakeSocket},
    };
    for (const auto &[what, kind, make] : targets) {
        for (const bool link : {false, true}) {
            for (const LibraryWriter &writer : kLibraryWriters) {
                SCOPED_TRACE(std::string(writer.name) + " onto " + what + (link ? " through a link" : ""));
                const std::string path = folder.file("target.out");
                const std::string linked = folder.file("linked");
                ASSERT_TRUE(make(link ? linked : path));
                if (link)
                    fs::create_symlink(linked, path);
                const fs::file_status before = fs::status(path);
                {
                    const not_regular::Deadline deadline(10);
                    expectRefused(writer, path, std::string("not a regular file ") + kind);
                }
                EXPECT_EQ(fs::status(path).type(), before.type());
                std::vector<std::string> names = folder.names();
                std::sort(names.begin(), names.end());
                const std::vector<std::string> expected =
                    link ? std::vector<std::string>{"linked", "target.out"}
                         : std::vector<std::string>{"target.out"};
                EXPECT_EQ(names, expected);
                fs::remove_all(path);
                fs::remove_all(linked);
            }
        }
    }
}

// A name that cannot be looked at for any reason but that nothing is there is
// refused with that reason, and the name stays what it was.
TEST_F(SafeWritesTest, NameThatCannotBeLookedAtIsRefusedWithItsReason)
{
    writeBytes(folder.file("plain.out"), kOld);
    fs::create_symlink("loop.out", folder.file("loop.out"));
    fs::create_symlink("there.out", folder.file("here.out"));
    fs::create_symlink("here.out", folder.file("there.out"));
    const std::pair<std::string, std::string> names[] = {
        {"loop.out", "Too many levels of symbolic links"},
        {"here.out", "Too many levels of symbolic links"},
        {"plain.out/inside.out", "Not a directory"},
    };
    const std::vector<std::string> before = sortedNames();
    for (const LibraryWriter &writer : kLibraryWriters) {
        for (const auto &[name, reason] : names) {
            SCOPED_TRACE(std::string(writer.name) + " onto " + name);
            expectRefused(writer, folder.file(name), reason);
            EXPECT_EQ(sortedNames(), before);
            EXPECT_EQ(fs::read_symlink(folder.file("loop.out")), "loop.out");
            EXPECT_EQ(readBytes(folder.file("plain.out")), kOld);
        }
    }
}

// A link to nothing is written through, as a link to a file is: the file it names
// is made and the link stays; where that file's folder is missing, the write fails
// with that reason and the link is left as it was.
TEST_F(SafeWritesTest, DanglingLinkGetsTheFileItNames)
{
    for (const LibraryWriter &writer : kLibraryWriters) {
        SCOPED_TRACE(writer.name);
        const std::string link = folder.file("link.out");
        fs::create_symlink("made.out", link);
        EXPECT_EQ(writer.write(link.c_str()), 1);
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_TRUE(fs::is_regular_file(folder.file("made.out")));
        EXPECT_EQ(sortedNames(), (std::vector<std::string>{"link.out", "made.out"}));
        fs::remove(link);
        fs::remove(folder.file("made.out"));

        fs::create_symlink("missing/made.out", link);
        expectRefused(writer, link, "No such file or directory");
        EXPECT_EQ(fs::read_symlink(link), "missing/made.out");
        EXPECT_EQ(folder.names(), std::vector<std::string>{"link.out"});
        fs::remove(link);
    }
}

// The new file beside the target has a name of its own: a target whose name is as
// long as a file name may be (255 bytes) is made and replaced like any other.
TEST_F(SafeWritesTest, NameOfTheLongestLengthIsWritten)
{
    // Two-byte characters up to the last byte, so the new file's name is cut between characters.
    std::string name = "S";
    while (name.size() < 251)
        name += "\xC3\xAB";
    name += ".gef";
    ASSERT_EQ(name.size(), 255u);
    const std::string path = folder.file(name);
    for (const LibraryWriter &writer : kLibraryWriters) {
        SCOPED_TRACE(writer.name);
        EXPECT_EQ(writer.write(path.c_str()), 1) << get_last_error_text();
        writeBytes(path, kOld);
        EXPECT_EQ(writer.write(path.c_str()), 1) << get_last_error_text();
        EXPECT_NE(readBytes(path), kOld);
        EXPECT_EQ(folder.names(), std::vector<std::string>{name});
        fs::remove(path);
    }
}

} // namespace
