#include "platform/MemoryReuse.h"

// Defines __GLIBC__ with the C library's other headers.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#endif

namespace
{

#if defined(__GLIBC__)
// How many blocks the C library hands out as mappings of their own by default.
constexpr int DefaultMappedBlocks = 65536;
// The size of the system's large pages (transparent huge pages on x86-64).
constexpr std::uintptr_t LargePage = 2 * 1024 * 1024;
#endif

// What the heap keeps now: the setting last made by the calls below.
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

#if defined(__GLIBC__)

// Where the heap ends, and where its free top starts (the C library's "keepcost" is
// the free memory at the top of the heap, which ends at the break).
std::uintptr_t HeapEnd()
{
    return reinterpret_cast<std::uintptr_t>(sbrk(0));
}
std::uintptr_t FreeTopStart()
{
    return HeapEnd() - mallinfo2().keepcost;
}

// Moves the start of the free top up to a large-page boundary with a block that
// stays allocated and is never touched (address space only, no memory), once in a
// run: a large page fills only a range in which no small page has been touched yet,
// and the heap's first blocks would otherwise fill the rest of a touched range page
// by page (a first open of a sounding then takes about three times the CPU time).
// What the C library adds to a block is measured, not assumed: when the free top
// does not start at the boundary, the block is given back and one smaller by what
// the library added is tried. Where the top cannot be moved it stays where it is
// (only the first blocks lose their large page); the tests check that it moves.
void AlignFreeTopToLargePage()
{
    // Room for the smallest block the library hands out, below the boundary.
    constexpr std::uintptr_t SmallestBlock = 4 * sizeof(std::size_t);
    static void *kept = nullptr;
    if (kept != nullptr)
        return;
    // What the library adds to a block of the size asked for, as last measured.
    std::uintptr_t added = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::uintptr_t from = FreeTopStart();
        const std::uintptr_t boundary = (from + added + SmallestBlock + LargePage - 1) & ~(LargePage - 1);
        if (boundary + LargePage > HeapEnd())
            return; // no room for a large page after the boundary
        const std::uintptr_t size = boundary - from - added;
        void *block = std::malloc(size);
        if (block == nullptr)
            return;
        const std::uintptr_t top = FreeTopStart();
        if (top == boundary) {
            kept = block;
            return;
        }
        std::free(block);
        if (top < from + size)
            return; // served from elsewhere: nothing to measure
        added = top - from - size;
    }
}

// Makes room for `bytes` more at the top of the heap now and asks the system to
// fill that room with large pages as it is first touched: a first touch of a small
// page costs a fault each (on a virtual machine more than the work done in the page,
// and the program's start fills tens of megabytes); a large page takes one fault for
// 512 of them. The room is address space only: a page the program never touches
// costs no memory. Only a hint: where the heap cannot grow, or the system has no
// large pages, nothing changes but the fault count.
void GrowHeapInLargePages(std::int64_t bytes)
{
    // The C library grows the heap by what a block needs plus this pad, and keeps
    // the pad when it hands freed memory back.
    mallopt(M_TOP_PAD, int(bytes));
    const std::uintptr_t endBefore = HeapEnd();
    // A block just larger than the free top makes the heap grow by the pad; freed,
    // it joins the free top. Nothing but the block's header is touched.
    if (void *block = std::malloc(mallinfo2().keepcost + 4096))
        std::free(block);
    const std::uintptr_t endAfter = HeapEnd();
    if (endAfter <= endBefore)
        return; // the heap could not grow where it lies
    // Marked before the free top is moved to its boundary: the move writes the top's
    // header there, and a page touched before the mark would keep its range small.
    const std::uintptr_t first = (FreeTopStart() + LargePage - 1) & ~(LargePage - 1);
    const std::uintptr_t last = endAfter & ~(LargePage - 1);
    if (last <= first)
        return;
    madvise(reinterpret_cast<void *>(first), last - first, MADV_HUGEPAGE);
    AlignFreeTopToLargePage();
}

// The settings of a typical sounding. Setting the two thresholds fixes them;
// otherwise the library moves them as blocks come and go, and a freed sounding is
// handed back all the same.
void KeepWhatATypicalSoundingNeeds()
{
    mallopt(M_MMAP_THRESHOLD, HeapBlockLimit);
    mallopt(M_MMAP_MAX, DefaultMappedBlocks);
    mallopt(M_TRIM_THRESHOLD, int(StartKeptMemory));
    mallopt(M_TOP_PAD, int(StartKeptMemory));
    Kept = StartKeptMemory;
}

#endif

} // namespace

void KeepFreedMemoryForReuse()
{
#if defined(__GLIBC__)
    KeepWhatATypicalSoundingNeeds();
    GrowHeapInLargePages(StartKeptMemory);
#endif
}

void KeepFreedMemoryFor(std::int64_t bytes)
{
#if defined(__GLIBC__)
    // Most opens need no more than is kept already: the machine's memory is not asked.
    if (bytes <= Kept)
        return;
    const std::int64_t wanted = std::min(bytes, MostToKeep());
    if (wanted <= Kept)
        return;
    // A sounding this large has sample lists above the largest heap block; they
    // would be mappings of their own, handed back whole when freed.
    if (wanted > HeapBlockLimit)
        mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, int(wanted));
    GrowHeapInLargePages(wanted);
    Kept = wanted;
#else
    (void)bytes;
#endif
}

void GiveBackFreedMemory()
{
#if defined(__GLIBC__)
    if (Kept > StartKeptMemory)
        KeepWhatATypicalSoundingNeeds();
    // Free pages between the blocks in use go back too, not only the free top.
    malloc_trim(std::size_t(StartKeptMemory));
#endif
}

std::int64_t KeptFreeMemory()
{
    return Kept;
}
