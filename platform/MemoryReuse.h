// How the program's heap treats memory it gets back. Opening a sounding fills
// megabytes of samples, and drawing and exporting its sheets take and free as
// much again; by default the C library hands freed blocks of that size back to
// the system at once, and every next open pays again for fresh pages (on a
// virtual machine each new page can cost more than the work done in it). The
// room kept at the top of the heap is also marked for the system's large pages:
// the first touch of 2 MiB then costs one fault instead of 512, which is most of
// what the program's start and a first open spend on new memory. Resident memory
// then grows in steps of up to 2 MiB where the heap is in use.
#pragma once

#include <cstdint>

// Keeps freed memory (up to a few tens of megabytes) in the program for the
// next sounding, sheet or export. Called once, at the start of the program.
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
// What is kept for reuse by the calls above is kept again from the next free on.
void GiveBackFreedMemory();

// The memory the program's heap keeps for reuse now, in bytes (what the two
// calls above set; 0 where the C library offers no such setting).
std::int64_t KeptFreeMemory();
