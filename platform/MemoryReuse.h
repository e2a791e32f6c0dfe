// How the program's heap treats memory it gets back. Opening a sounding fills
// megabytes of samples, and drawing and exporting its sheets take and free as
// much again; by default the C library hands freed blocks of that size back to
// the system at once, and every next open pays again for fresh pages (on a
// virtual machine each new page can cost more than the work done in it).
#pragma once

// Keeps freed memory (up to a few tens of megabytes) in the program for the
// next sounding, sheet or export. Called once, at the start of the program.
void KeepFreedMemoryForReuse();
