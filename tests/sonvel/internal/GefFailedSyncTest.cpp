// A sync the disk refuses at the end of a write (an error of the device, a full disk
// that takes the space only now) fails each of the library's writers with error 40,
// saying the sync failed (not the open), with the system's reason, and the old file
// stays whole with nothing beside it; a
// file system that cannot sync at all (EINVAL) is written as any other.
#include "GefFiles.h"
#include "sonvel/SonvelTestSupport.h"
#include "sonvel/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace
{

// The sync's stand-in, taken out again when the test ends.
class FailingSync
{
  public:
    explicit FailingSync(int (*sync)(int)) { sonvel::setSyncForTests(sync); }
    ~FailingSync() { sonvel::setSyncForTests(nullptr); }
    FailingSync(const FailingSync &) = delete;
    FailingSync &operator=(const FailingSync &) = delete;
};

template <int Error> int syncFailing(int)
{
    errno = Error;
    return -1;
}

const std::string kOld = "old contents\r\n";

class GefFailedSyncTest : public GefWritersTest
{
  protected:
    TempFolder folder;
};

TEST_F(GefFailedSyncTest, RefusedSyncFailsTheWriteAndKeepsTheOldFile)
{
    const std::pair<std::string, int (*)(int)> refusals[] = {
        {"Input/output error", syncFailing<EIO>},
        {"No space left on device", syncFailing<ENOSPC>},
    };
    for (const LibraryWriter &writer : kLibraryWriters) {
        for (const auto &[reason, sync] : refusals) {
            SCOPED_TRACE(std::string(writer.name) + ": " + reason);
            const std::string path = folder.file("kept.out");
            writeBytes(path, kOld);
            takeErrors();
            {
                const FailingSync failing(sync);
                EXPECT_EQ(writer.write(path.c_str()), 0);
            }
            const std::vector<GefError> why{
                {40, " GEF 100: File " + path + " cannot be synced: " + reason + ".\n"}};
            EXPECT_EQ(takeErrors(), writer.recordsWhy ? why : std::vector<GefError>{});
            EXPECT_EQ(readBytes(path), kOld);
            EXPECT_EQ(folder.names(), std::vector<std::string>{"kept.out"});
        }
    }
}

TEST_F(GefFailedSyncTest, AFileSystemThatCannotSyncIsWritten)
{
    const FailingSync cannot(syncFailing<EINVAL>);
    for (const LibraryWriter &writer : kLibraryWriters) {
        SCOPED_TRACE(writer.name);
        const std::string path = folder.file("kept.out");
        writeBytes(path, kOld);
        EXPECT_EQ(writer.write(path.c_str()), 1) << get_last_error_text();
        EXPECT_NE(readBytes(path), kOld);
        EXPECT_EQ(folder.names(), std::vector<std::string>{"kept.out"});
    }
}

} // namespace
