// The heap's settings change how the whole process treats freed memory: these tests
// are a program of their own, so that no other test runs under what they set.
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

#include <malloc.h>

namespace
{

// The address sanitizer brings a heap of its own, which keeps freed blocks aside
// for a while and takes none of the C library's settings: what the program's
// resident memory does cannot be seen under it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool CLibraryHeap = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool CLibraryHeap = false;
#else
constexpr bool CLibraryHeap = true;
#endif
#else
constexpr bool CLibraryHeap = true;
#endif

#define SKIP_WITHOUT_C_LIBRARY_HEAP()                                                                        \
    if (!CLibraryHeap)                                                                                       \
    GTEST_SKIP() << "the sanitizer's heap replaces the C library's"

// The program's resident memory in bytes.
std::int64_t ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

std::int64_t EighthOfTheMachine()
{
    return std::int64_t(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE) / 8;
}

// A block of `bytes` with every page touched.
char *TouchedBlock(std::size_t bytes)
{
    char *block = static_cast<char *>(std::malloc(bytes));
    std::memset(block, 1, bytes);
    // Seen by the compiler as read: the block and its writes are not left out.
    asm volatile("" : : "r"(block) : "memory");
    return block;
}

} // namespace

// At the start the free top of the heap begins on a large-page boundary, so that the
// first blocks of the run get a large page too. (It is moved once in a run: this test
// is the first to call KeepFreedMemoryForReuse.) Where the C library lays out its
// heap otherwise, this fails instead of the first open growing slower unseen.
TEST(MemoryReuse, TheFreeTopStartsOnALargePageBoundary)
{
    SKIP_WITHOUT_C_LIBRARY_HEAP();
    constexpr std::uintptr_t LargePage = 2 * 1024 * 1024;
    KeepFreedMemoryForReuse();
    const auto freeTopStart = reinterpret_cast<std::uintptr_t>(sbrk(0)) - mallinfo2().keepcost;
    EXPECT_EQ(freeTopStart % LargePage, 0u);
}

// What the program keeps grows with the work it is told of, never shrinks while
// that work goes on, stops at an eighth of the machine's memory however large the
// work, and falls back to what it kept at the start once the memory is given back.
TEST(MemoryReuse, KeptMemoryGrowsWithTheWorkUpToAnEighthOfTheMachineUntilGivenBack)
{
    KeepFreedMemoryForReuse();
    EXPECT_EQ(KeptFreeMemory(), StartKeptMemory);

    KeepFreedMemoryFor(StartKeptMemory / 2);
    EXPECT_EQ(KeptFreeMemory(), StartKeptMemory) << "a smaller piece of work lowered what is kept";

    const std::int64_t larger = std::min<std::int64_t>(StartKeptMemory * 2, EighthOfTheMachine());
    KeepFreedMemoryFor(larger);
    EXPECT_EQ(KeptFreeMemory(), std::max(larger, StartKeptMemory));

    KeepFreedMemoryFor(std::int64_t(1) << 50);
    EXPECT_LE(KeptFreeMemory(), std::max(EighthOfTheMachine(), StartKeptMemory));
    EXPECT_LE(KeptFreeMemory(), std::int64_t(INT_MAX));
    EXPECT_GE(KeptFreeMemory(), larger);

    GiveBackFreedMemory();
    EXPECT_EQ(KeptFreeMemory(), StartKeptMemory);
    KeepFreedMemoryFor(larger);
    EXPECT_EQ(KeptFreeMemory(), std::max(larger, StartKeptMemory)) << "a later large sounding keeps less";
    GiveBackFreedMemory();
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
    SKIP_WITHOUT_C_LIBRARY_HEAP();
    if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage"))
        GTEST_SKIP() << "the system has no large pages for programs";
    // The large pages that the start and the end of the room can share with memory
    // in use.
    constexpr std::int64_t TwoLargePages = 4 * 1024 * 1024;
    KeepFreedMemoryForReuse();
    const std::int64_t atStart = HeapMarkedForLargePages();
    EXPECT_GE(atStart, StartKeptMemory - TwoLargePages);

    KeepFreedMemoryFor(KeptFreeMemory() + StartKeptMemory);
    EXPECT_GE(HeapMarkedForLargePages(), atStart + StartKeptMemory - TwoLargePages);
    GiveBackFreedMemory();
}

// Memory freed below a block still in use (the cells of a closed editor, with the
// sounding's later blocks above them) stays with the program until it is given
// back; then it goes to the system.
TEST(MemoryReuse, FreedMemoryBelowBlocksInUseGoesBack)
{
    SKIP_WITHOUT_C_LIBRARY_HEAP();
    KeepFreedMemoryForReuse();
    constexpr std::size_t Blocks = 160 * 1024;
    constexpr std::size_t BlockSize = 1024;
    std::vector<char *> cells;
    cells.reserve(Blocks);
    for (std::size_t i = 0; i < Blocks; ++i)
        cells.push_back(TouchedBlock(BlockSize));
    char *above = TouchedBlock(BlockSize);
    for (char *cell : cells)
        std::free(cell);
    const std::int64_t held = ResidentBytes();
    GiveBackFreedMemory();
    EXPECT_LT(ResidentBytes(), held - 100 * 1024 * 1024) << "the freed 160 MiB stayed";
    std::free(above);
}

// A block larger than the heap takes by default, freed while a large sounding is
// worked with, stays for the next one; once that sounding's memory is given back, a
// block larger than what is kept goes back to the system as soon as it is freed.
TEST(MemoryReuse, LargeBlocksStayOnlyWhileALargeSoundingIsWorkedWith)
{
    SKIP_WITHOUT_C_LIBRARY_HEAP();
    constexpr std::size_t Large = 2 * std::size_t(HeapBlockLimit);
    constexpr std::int64_t Announced = 8 * std::int64_t(Large);
    constexpr std::int64_t Slack = 8 * 1024 * 1024;
    if (EighthOfTheMachine() < Announced)
        GTEST_SKIP() << "the machine's memory is too small to keep a large sounding's blocks";
    KeepFreedMemoryForReuse();
    KeepFreedMemoryFor(Announced);

    char *block = TouchedBlock(Large);
    const std::int64_t held = ResidentBytes();
    std::free(block);
    EXPECT_GT(ResidentBytes(), held - Slack) << "a large sounding's block went back when freed";

    GiveBackFreedMemory();
    const std::int64_t before = ResidentBytes();
    block = TouchedBlock(std::size_t(StartKeptMemory) + Large);
    std::free(block);
    EXPECT_LT(ResidentBytes(), before + Slack) << "after the large sounding, a large block stayed when freed";
}

#else

TEST(MemoryReuse, TheHeapsSettingsAreTheGnuCLibrarys)
{
    GTEST_SKIP() << "the heap's settings are the GNU C library's, and this C library is another";
}

#endif
