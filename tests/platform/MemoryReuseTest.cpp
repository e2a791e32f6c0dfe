#include "platform/MemoryReuse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>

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

#endif
