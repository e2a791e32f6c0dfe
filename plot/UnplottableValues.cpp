#include "plot/UnplottableValues.h"

#include <cmath>

namespace
{
// Drawing runs one at a time on the user-interface thread.
int skipped = 0;

constexpr double LargestPlottable = 1e15;
} // namespace

bool IsUnplottable(double Value)
{
    return !std::isfinite(Value) || std::fabs(Value) >= LargestPlottable;
}

void BeginUnplottableCount()
{
    skipped = 0;
}

void NoteUnplottable()
{
    ++skipped;
}

int UnplottableCount()
{
    return skipped;
}
