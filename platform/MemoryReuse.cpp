#include "platform/MemoryReuse.h"

// Defines __GLIBC__ with the C library's other headers.
#include <algorithm>
#include <climits>
#include <cstdlib>

#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace
{

// Blocks up to this size come from the heap instead of a mapping of their own,
// which would be returned (and its pages lost) when freed. The C library's upper
// limit on 64-bit systems.
constexpr int HeapBlockLimit = 32 * 1024 * 1024;
// Free memory at the top of the heap up to this size stays with the program.
constexpr std::int64_t StartKeptMemory = 64 * 1024 * 1024;

std::int64_t Kept = 0;

// An eighth of the machine's memory: a sounding that needs more cannot be worked
// with anyway, and the rest of the machine keeps its share.
std::int64_t MostToKeep()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    const std::int64_t eighth =
        pages > 0 && pageSize > 0 ? std::int64_t(pages) * pageSize / 8 : StartKeptMemory;
    // The C library takes the setting as an int.
    return std::clamp<std::int64_t>(eighth, StartKeptMemory, INT_MAX);
}

} // namespace

void KeepFreedMemoryForReuse()
{
#if defined(__GLIBC__)
    // Setting them fixes both values; otherwise the library moves them as blocks
    // come and go, and a freed sounding is handed back all the same.
    mallopt(M_MMAP_THRESHOLD, HeapBlockLimit);
    mallopt(M_TRIM_THRESHOLD, int(StartKeptMemory));
    Kept = StartKeptMemory;
#endif
}

void KeepFreedMemoryFor(std::int64_t bytes)
{
#if defined(__GLIBC__)
    const std::int64_t wanted = std::min(bytes, MostToKeep());
    if (wanted <= Kept)
        return;
    // A sounding this large has sample lists above the largest heap block; they
    // would be mappings of their own, handed back whole when freed.
    if (wanted > HeapBlockLimit)
        mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, int(wanted));
    Kept = wanted;
#else
    (void)bytes;
#endif
}

std::int64_t KeptFreeMemory()
{
    return Kept;
}
