// Values a sheet leaves out. Some files hold a number of a size no measured
// quantity has (1E300, an undeclared void value) or one that is no number at
// all; drawn, it would pull its curve to the edge of the sheet as if it were
// a reading. The sheets skip such samples and count them over one drawing
// run; the window that drew them tells the user.
#pragma once

// Not finite, or beyond 15 integer digits, where the program's number texts
// turn scientific and no reading of a sounding reaches.
bool IsUnplottable(double Value);

// One drawing run: the count starts at the run's start and every skipped
// sample is noted.
void BeginUnplottableCount();
void NoteUnplottable();
// Samples skipped since the count began.
int UnplottableCount();
