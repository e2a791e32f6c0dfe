// The leak check at the exit of a sanitized program survives the thread-local block
// of a library opened at run time that starts 16 bytes past a page boundary, where
// GCC 12's leak checker would take the heap's chunk header for the block's bounds and
// its tracer die (cmake/SanitizerDefaults.cpp says why no program lets it guess).
//
// With the heap's quarantine off (CTest sets ASAN_OPTIONS) a freed chunk is handed out
// again at once: chunks of the block's size are taken until one starts at that offset,
// it is freed, and the first use of the library's variable allocates the block into
// it. The verdict is the leak check after main returns: a tracer that dies there makes
// the exit status 1.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{

// CTest counts this exit status as skipped: the block did not land where it was
// planted, so the run proves nothing.
constexpr int Skipped = 77;
constexpr std::uintptr_t PageSize = 4096;
constexpr std::uintptr_t MisreadOffset = 16;
constexpr int MaxChunks = 100000;

// The chunks taken on the way, held until the exit (held, so no leak).
void *Taken[MaxChunks];

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <library with a thread-local variable>\n", argv[0]);
        return 2;
    }
    void *module = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    auto slotOf = reinterpret_cast<long *(*)()>(dlsym(module, "dynamic_tls_slot"));
    if (!slotOf) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }

    void *planted = nullptr;
    for (int i = 0; i < MaxChunks && !planted; ++i) {
        void *chunk = std::malloc(sizeof(long));
        if (reinterpret_cast<std::uintptr_t>(chunk) % PageSize == MisreadOffset)
            planted = chunk;
        else
            Taken[i] = chunk;
    }
    if (!planted) {
        std::printf("No chunk of %zu bytes started %zu bytes past a page in %d.\n", sizeof(long),
                    std::size_t(MisreadOffset), MaxChunks);
        return Skipped;
    }
    const std::uintptr_t plantedAt = reinterpret_cast<std::uintptr_t>(planted);
    std::free(planted);
    long *slot = slotOf();
    *slot = 1;
    if (reinterpret_cast<std::uintptr_t>(slot) != plantedAt) {
        std::printf("The thread-local block is at %p, not in the chunk freed for it at %p "
                    "(is the heap's quarantine off?).\n",
                    static_cast<void *>(slot), reinterpret_cast<void *>(plantedAt));
        return Skipped;
    }
    std::printf("The thread-local block is at %p; the leak check follows.\n", static_cast<void *>(slot));
    // Said before the check, which ends the program without flushing if its tracer dies.
    std::fflush(stdout);
    return 0;
}
