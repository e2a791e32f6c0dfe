#pragma once
// Memory of a large data matrix, taken in large pages where the system offers
// them. Every page of fresh memory costs a fault on first use; a matrix of
// millions of values spans tens of thousands of 4 KiB pages, and where faults
// are dear (a virtual machine) filling it took longer than reading the file.
// Large pages make that a few dozen faults. Only a hint: values, sizes and
// errors stay the same whether the system takes it or not.
#include <cstddef>

namespace sonvel
{

// Blocks at least this large get their own mapping from the allocator (not a
// piece of its heap, which later allocations would share), so the hint ends
// with the block.
constexpr size_t kLargePagesFrom = size_t(32) << 20;

// Asks for large pages in the memory [data, data + bytes), not touched yet;
// nothing for smaller blocks or on systems without the hint.
void adviseLargePages(void *data, size_t bytes);

} // namespace sonvel
