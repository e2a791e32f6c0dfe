#pragma once
// DATACONVERSION: raw channel values turned into physical values by the
// entries of the header.
#include "GefRecord.h"

#include <cstdint>

namespace sonvel
{

// Applies every DATACONVERSION entry to the data matrix (volt2phys). 1 when
// all were recognised and applied; 0 otherwise or without data.
int32_t convertData(GefRecord &record);

} // namespace sonvel
