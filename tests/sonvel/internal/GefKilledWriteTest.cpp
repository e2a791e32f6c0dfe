// A process killed while the library writes leaves no file behind: neither the
// new GEF file on its way to the target nor the reader's temporary data file.
#include "GefFiles.h"
#include "GefTemporaryFile.h"
#include "sonvel/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{

using namespace sonvel;

// Runs the steps in a child process that then kills itself; true when it died
// of the signal (and so got through the steps).
template <typename Steps> bool killedAfter(Steps steps)
{
    const pid_t child = fork();
    if (child == 0) {
        steps();
        std::raise(SIGKILL);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST(GefKilledWriteTest, NewFileOfAKilledWriteLeavesNoTrace)
{
    TempFolder folder;
    const std::string target = folder.file("kept.gef");
    writeBytes(target, "old contents\r\n");
    ASSERT_TRUE(killedAfter([&] {
        GefSafeFile file;
        if (!file.open(target.c_str()) || !file.write(std::string(100000, 'x')))
            _exit(1);
        std::fflush(file.file());
    }));
    EXPECT_EQ(readBytes(target), "old contents\r\n");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"kept.gef"});
}

TEST(GefKilledWriteTest, DataFileHasNoNameOnceMade)
{
    TempFolder folder;
    const char *old = std::getenv("TMP");
    const std::string previous = old != nullptr ? old : "";
    ::setenv("TMP", folder.file("").c_str(), 1);
    {
        GefTemporaryFile values;
        ASSERT_TRUE(values.create("gef.bin"));
        // The file lives on through its stream only.
        EXPECT_TRUE(folder.names().empty());
        const double written[2] = {1.5, -2.25};
        ASSERT_EQ(std::fwrite(written, sizeof(double), 2, values.file()), 2u);
        ASSERT_EQ(std::fseek(values.file(), 0, SEEK_SET), 0);
        double read[2] = {};
        ASSERT_EQ(std::fread(read, sizeof(double), 2, values.file()), 2u);
        EXPECT_EQ(read[1], -2.25);
        EXPECT_TRUE(values.remove());
    }
    EXPECT_TRUE(killedAfter([] {
        GefTemporaryFile values;
        if (!values.create("gef.bin"))
            _exit(1);
        std::fputs("values", values.file());
        std::fflush(values.file());
    }));
    EXPECT_TRUE(folder.names().empty());
    if (old != nullptr)
        ::setenv("TMP", previous.c_str(), 1);
    else
        ::unsetenv("TMP");
}

} // namespace
