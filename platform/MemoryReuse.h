// How the program's heap treats memory it gets back. Opening a sounding fills
// megabytes of samples, and drawing and exporting its sheets take and free as
// much again; by default the C library hands freed blocks of that size back to
// the system at once, and every next open pays again for fresh pages (on a
// virtual machine each new page can cost more than the work done in it). So
// blocks up to HeapBlockLimit come from the heap instead of mappings of their
// own, and the heap keeps up to StartKeptMemory of free memory at its top. That
// room is marked for the system's large pages: the first touch of 2 MiB then costs
// one fault instead of 512, which is most of what the program's start and a first
// open spend on new memory; resident memory grows in steps of up to 2 MiB where the
// heap is in use. A larger sounding is announced before it is opened: the heap
// then keeps as much as it needs, and its larger blocks come from the heap too, so
// that its work and the next open like it reuse the pages. Once something that
// held such a sounding is closed, the program hands the memory back and keeps what
// it kept at the start.
#pragma once

#include <cstdint>

// Blocks up to this size come from the heap instead of a mapping of their own,
// which would be handed back (and its pages lost) when freed: the C library's
// upper limit on 64-bit systems.
inline constexpr int HeapBlockLimit = 32 * 1024 * 1024;
// Free memory at the top of the heap up to this size stays with the program: what
// a typical sounding, its sheets and an export take and free again.
inline constexpr std::int64_t StartKeptMemory = 64 * 1024 * 1024;

// Keeps freed memory (StartKeptMemory) in the program for the next sounding, sheet
// or export. Called once, at the start of the program.
void KeepFreedMemoryForReuse();

// Keeps up to `bytes` of freed memory in the program from now on, blocks of any
// size included, when that is more than it keeps already: called before work
// of that size (a large sounding), so that the work itself and the next one
// like it reuse the pages instead of faulting fresh ones in. Never lowers what
// is kept; at most an eighth of the machine's memory.
void KeepFreedMemoryFor(std::int64_t bytes);

// Hands the freed memory back to the system but for what a typical sounding needs:
// called when something that held a large sounding's worth of memory (a data
// editor, a sounding window) is gone, so that the program shrinks to what it holds.
// What the call above raised falls back to StartKeptMemory: blocks larger than
// HeapBlockLimit are mappings of their own again, handed back when freed, until the
// next large sounding is announced.
void GiveBackFreedMemory();

// The memory the program's heap keeps for reuse now, in bytes (what the calls
// above set; 0 where the C library offers no such setting).
std::int64_t KeptFreeMemory();
