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

// Blocks up to this size come from the heap instead of a mapping of their own,
// which would be returned (and its pages lost) when freed. The C library's upper
// limit on 64-bit systems.
constexpr int HeapBlockLimit = 32 * 1024 * 1024;
// Free memory at the top of the heap up to this size stays with the program.
constexpr std::int64_t StartKeptMemory = 64 * 1024 * 1024;
// The size of the system's large pages (transparent huge pages on x86-64).
constexpr std::uintptr_t LargePage = 2 * 1024 * 1024;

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

// Where the heap's free top starts: it ends where the heap does.
std::uintptr_t FreeTopStart()
{
    return reinterpret_cast<std::uintptr_t>(sbrk(0)) - mallinfo2().keepcost;
}

// Moves the start of the free top up to a large-page boundary with a block that
// stays allocated and is never touched (address space only, no memory): a large
// page fills only a range in which no small page has been touched yet, and the
// heap's next blocks would otherwise fill the rest of a touched range page by
// page. The block's size is computed from the free top; when the C library serves
// it from elsewhere (or merges freed blocks into the top first), it is given back
// and tried again.
void AlignFreeTopToLargePage()
{
    // The C library's block header, and its smallest block.
    constexpr std::uintptr_t Header = sizeof(std::size_t);
    constexpr std::uintptr_t SmallestBlock = 4 * sizeof(std::size_t);
    static void *kept = nullptr;
    if (kept != nullptr)
        return;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::uintptr_t from = FreeTopStart();
        const std::uintptr_t boundary = (from + SmallestBlock + LargePage - 1) & ~(LargePage - 1);
        if (boundary + LargePage > reinterpret_cast<std::uintptr_t>(sbrk(0)))
            return; // no room for a large page after the boundary
        void *block = std::malloc(boundary - from - Header);
        if (block == nullptr)
            return;
        if (FreeTopStart() == boundary) {
            kept = block;
            return;
        }
        std::free(block);
    }
}

// Makes room for `bytes` more at the top of the heap now and asks the system to
// fill that room with large pages as it is first touched. A first touch of a small
// page costs a fault each (on a virtual machine more than the work done in the page,
// and the program's start fills tens of megabytes); a large page takes one fault
// for 512 of them. The room is address space only: a page the program never touches
// costs no memory. The heap's own settings decide how far it grows later; growth
// past this room gets small pages again, until the next call.
void GrowHeapInLargePages(std::int64_t bytes)
{
    // The C library grows the heap by what a block needs plus this pad, and keeps
    // the pad when it hands freed memory back.
    mallopt(M_TOP_PAD, int(bytes));
    const auto end = [] { return reinterpret_cast<std::uintptr_t>(sbrk(0)); };
    const std::uintptr_t endBefore = end();
    // A block just larger than the free top makes the heap grow by the pad; freed,
    // it joins the free top. Nothing but the block's header is touched.
    if (void *block = std::malloc(mallinfo2().keepcost + 4096))
        std::free(block);
    const std::uintptr_t endAfter = end();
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

#endif

} // namespace

void KeepFreedMemoryForReuse()
{
#if defined(__GLIBC__)
    // Setting them fixes both values; otherwise the library moves them as blocks
    // come and go, and a freed sounding is handed back all the same.
    mallopt(M_MMAP_THRESHOLD, HeapBlockLimit);
    mallopt(M_TRIM_THRESHOLD, int(StartKeptMemory));
    GrowHeapInLargePages(StartKeptMemory);
    Kept = StartKeptMemory;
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
    // Free pages between the blocks in use go back too, not only the free top.
    malloc_trim(std::size_t(StartKeptMemory));
#endif
}

std::int64_t KeptFreeMemory()
{
    return Kept;
}
