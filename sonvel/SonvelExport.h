#pragma once
// Marks the functions of the library's C interface. Everything else is hidden.

#if defined(SONVEL_BUILDING)
#define SONVEL_API extern "C" __attribute__((visibility("default")))
#elif defined(__cplusplus)
#define SONVEL_API extern "C"
#else
#define SONVEL_API extern
#endif
