#include "platform/MemoryReuse.h"

// Defines __GLIBC__ with the C library's other headers.
#include <cstdlib>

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
constexpr int KeptFreeMemory = 64 * 1024 * 1024;

} // namespace

void KeepFreedMemoryForReuse()
{
#if defined(__GLIBC__)
    // Setting them fixes both values; otherwise the library moves them as blocks
    // come and go, and a freed sounding is handed back all the same.
    mallopt(M_MMAP_THRESHOLD, HeapBlockLimit);
    mallopt(M_TRIM_THRESHOLD, KeptFreeMemory);
#endif
}
