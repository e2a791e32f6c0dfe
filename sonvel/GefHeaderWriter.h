#pragma once
// The header of a GEF file as the writer puts it out: one line per keyword
// (per instance of a numbered keyword, per list element) in a fixed order,
// each in the one format that keyword has always been written in.
#include "GefRecord.h"

#include <string>

namespace sonvel
{

// The header lines of every given keyword, up to and including "#EOH=",
// each ending in "\n" alone; the caller chooses the line end on disk.
std::string gefHeaderText(const GefRecord &record);

// Decimals written for an XYID or ZID coordinate v whose accuracy is a (0
// when the accuracy is not given): as many as the accuracy shows, or, for an
// accuracy of 0, as many as v has up to six.
int coordinateDecimals(double v, double a);

} // namespace sonvel
