// A sync the disk refuses at the end of a write (an error of the device, a full disk
// that takes the space only now) fails each of the library's writers with error 40
// and the system's reason, and the old file stays whole with nothing beside it; a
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

struct LibraryWriter {
    const char *name;
    int32_t (*write)(const char *);
};

const LibraryWriter kWriters[] = {
    {"write_gef", write_gef},
    {"write_dif", write_dif},
    {"write_error_log", write_error_log},
};

const std::string kOld = "old contents\r\n";

class GefFailedSyncTest : public GefLibraryTest
{
  protected:
    void SetUp() override
    {
        GefLibraryTest::SetUp();
        ASSERT_EQ(init_gef_for_editing(2, 10), 1);
        for (int32_t scan = 1; scan <= 10; ++scan) {
            set_data(1, scan, 0.02 * scan);
            set_data(2, scan, 1.5 + scan);
        }
        // Something for the error log to hold.
        set_columninfo(251, "m", "length", 1);
    }

    TempFolder folder;
};

TEST_F(GefFailedSyncTest, RefusedSyncFailsTheWriteAndKeepsTheOldFile)
{
    const std::pair<std::string, int (*)(int)> refusals[] = {
        {"Input/output error", syncFailing<EIO>},
        {"No space left on device", syncFailing<ENOSPC>},
    };
    for (const LibraryWriter &writer : kWriters) {
        for (const auto &[reason, sync] : refusals) {
            SCOPED_TRACE(std::string(writer.name) + ": " + reason);
            const std::string path = folder.file("kept.out");
            writeBytes(path, kOld);
            takeErrors();
            {
                const FailingSync failing(sync);
                EXPECT_EQ(writer.write(path.c_str()), 0);
            }
            EXPECT_EQ(takeErrors(),
                      (std::vector<GefError>{
                          {40, " GEF 100: File " + path + " cannot be opened: " + reason + ".\n"}}));
            EXPECT_EQ(readBytes(path), kOld);
            EXPECT_EQ(folder.names(), std::vector<std::string>{"kept.out"});
        }
    }
}

TEST_F(GefFailedSyncTest, AFileSystemThatCannotSyncIsWritten)
{
    const FailingSync cannot(syncFailing<EINVAL>);
    for (const LibraryWriter &writer : kWriters) {
        SCOPED_TRACE(writer.name);
        const std::string path = folder.file("kept.out");
        writeBytes(path, kOld);
        EXPECT_EQ(writer.write(path.c_str()), 1) << get_last_error_text();
        EXPECT_NE(readBytes(path), kOld);
        EXPECT_EQ(folder.names(), std::vector<std::string>{"kept.out"});
    }
}

} // namespace
