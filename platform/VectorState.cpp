#include "platform/VectorState.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace vectorstate
{

namespace
{

#if defined(__x86_64__) || defined(__i386__)

// AVX with the operating system saving the upper halves; read once, as the
// processor does not change under a running program.
bool HasAvx()
{
    static const bool avx = __builtin_cpu_supports("avx");
    return avx;
}

// XGETBV with ECX = 1 reports which register state is in use (not in its
// initial state); older processors have AVX without it.
bool CanReportStateInUse()
{
    static const bool reports = [] {
        unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
        return HasAvx() && __get_cpuid_count(0xD, 1, &eax, &ebx, &ecx, &edx) != 0 && (eax & (1u << 2)) != 0;
    }();
    return reports;
}

// The state components of the upper halves: of ymm0-15 (bit 2) and of zmm0-15
// (bit 6). The registers zmm16-31 (bit 7) cost SSE code nothing.
constexpr unsigned long long UpperHalves = (1ull << 2) | (1ull << 6);

#endif

} // namespace

void ClearUpperState()
{
    // vzeroupper zeroes the upper halves of every vector register the compiler may
    // keep a value in (wide values compiled for AVX): each is named as clobbered, so
    // that the clearing stays right where it is inlined.
#if defined(__x86_64__)
    if (HasAvx())
        __asm__ volatile("vzeroupper" ::
                             : "memory", "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7",
                               "xmm8", "xmm9", "xmm10", "xmm11", "xmm12", "xmm13", "xmm14", "xmm15");
#elif defined(__i386__)
    if (HasAvx())
        __asm__ volatile("vzeroupper" ::
                             : "memory", "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7");
#endif
}

std::optional<bool> UpperStateInUse()
{
#if defined(__x86_64__) || defined(__i386__)
    if (!CanReportStateInUse())
        return std::nullopt;
    unsigned low = 0, high = 0;
    __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
    const unsigned long long inUse = (static_cast<unsigned long long>(high) << 32) | low;
    return (inUse & UpperHalves) != 0;
#else
    return std::nullopt;
#endif
}

namespace
{

TEntryListener entryListener = nullptr;

} // namespace

void EnterNumericWork(TEntry entry)
{
    if (entryListener == nullptr) [[likely]] {
        ClearUpperState();
        return;
    }
    const std::optional<bool> before = UpperStateInUse();
    ClearUpperState();
    entryListener(entry, before, UpperStateInUse());
}

void SetEntryListener(TEntryListener listener)
{
    entryListener = listener;
}

} // namespace vectorstate
