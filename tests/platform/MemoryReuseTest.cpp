#include "platform/MemoryReuse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#if defined(__GLIBC__)

// What the program keeps grows with the work it is told of, never shrinks, and
// stops at an eighth of the machine's memory however large the work.
TEST(MemoryReuse, KeptMemoryGrowsWithTheWorkUpToAnEighthOfTheMachine)
{
    KeepFreedMemoryForReuse();
    const std::int64_t atStart = KeptFreeMemory();
    EXPECT_EQ(atStart, 64 * 1024 * 1024);

    KeepFreedMemoryFor(atStart / 2);
    EXPECT_EQ(KeptFreeMemory(), atStart) << "a smaller piece of work lowered what is kept";

    const std::int64_t eighth = std::int64_t(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE) / 8;
    const std::int64_t larger = std::min<std::int64_t>(atStart * 2, eighth);
    KeepFreedMemoryFor(larger);
    EXPECT_EQ(KeptFreeMemory(), std::max(larger, atStart));

    KeepFreedMemoryFor(std::int64_t(1) << 50);
    EXPECT_LE(KeptFreeMemory(), std::max(eighth, atStart));
    EXPECT_LE(KeptFreeMemory(), std::int64_t(INT_MAX));
    EXPECT_GE(KeptFreeMemory(), larger);
}

// The bytes of the heap that the system fills with large pages as they are first
// touched (the heap's mappings marked "hg" in /proc/self/smaps).
std::int64_t HeapMarkedForLargePages()
{
    std::ifstream smaps("/proc/self/smaps");
    std::int64_t marked = 0, size = 0;
    bool heap = false;
    for (std::string line; std::getline(smaps, line);) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first.find('-') != std::string::npos && first.back() != ':') {
            // A mapping's first line: its range, and "[heap]" at the end for the heap.
            const auto dash = first.find('-');
            size = std::int64_t(std::stoull(first.substr(dash + 1), nullptr, 16) -
                                std::stoull(first.substr(0, dash), nullptr, 16));
            heap = line.size() >= 6 && line.compare(line.size() - 6, 6, "[heap]") == 0;
        } else if (first == "VmFlags:" && heap) {
            for (std::string flag; words >> flag;)
                if (flag == "hg")
                    marked += size;
        }
    }
    return marked;
}

// The room kept at the top of the heap gets large pages (one fault for 2 MiB instead
// of one per 4 KiB), and more room with larger work.
TEST(MemoryReuse, TheRoomAtTheTopOfTheHeapIsMarkedForLargePages)
{
    if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage"))
        GTEST_SKIP() << "the system has no large pages for programs";
    KeepFreedMemoryForReuse();
    const std::int64_t atStart = HeapMarkedForLargePages();
    // All of the room but the part of a large page where the free top began.
    EXPECT_GE(atStart, KeptFreeMemory() - 4 * 1024 * 1024);

    KeepFreedMemoryFor(KeptFreeMemory() + 64 * 1024 * 1024);
    EXPECT_GE(HeapMarkedForLargePages(), atStart + 60 * 1024 * 1024);
}

// The program's resident memory in bytes.
std::int64_t ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// Memory freed below a block still in use (the cells of a closed editor, with the
// sounding's later blocks above them) stays with the program until it is given
// back; then it goes to the system.
TEST(MemoryReuse, FreedMemoryBelowBlocksInUseGoesBack)
{
    KeepFreedMemoryForReuse();
    constexpr std::size_t Blocks = 160 * 1024;
    constexpr std::size_t BlockSize = 1024;
    std::vector<char *> cells;
    cells.reserve(Blocks);
    for (std::size_t i = 0; i < Blocks; ++i) {
        cells.push_back(static_cast<char *>(std::malloc(BlockSize)));
        std::memset(cells.back(), 1, BlockSize);
    }
    char *above = static_cast<char *>(std::malloc(BlockSize));
    std::memset(above, 1, BlockSize);
    for (char *cell : cells)
        std::free(cell);
    const std::int64_t held = ResidentBytes();
    GiveBackFreedMemory();
    EXPECT_LT(ResidentBytes(), held - 100 * 1024 * 1024) << "the freed 160 MiB stayed";
    std::free(above);
}

#endif
