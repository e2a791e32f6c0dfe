#ifndef SONVEL_H
#define SONVEL_H
/*
 * Sonvel, the GEF file library: one process-wide GEF record (the header
 * keywords of a GEF file and its data matrix), its error store, and the
 * functions that read, check, change and write it.
 *
 * A C interface: integers are 32 bits (int32_t), real values doubles unless
 * a field is a float, texts zero-terminated 8-bit strings. The library never
 * throws and never prints; functions return 1 or 0 and keep the reasons in
 * the error store.
 *
 * Each part of the interface has a header of its own, included here.
 */
#include "sonvel_bore.h"
#include "sonvel_checks.h"
#include "sonvel_columns.h"
#include "sonvel_conversion.h"
#include "sonvel_cpt.h"
#include "sonvel_errors.h"
#include "sonvel_keywords.h"
#include "sonvel_lifecycle.h"
#include "sonvel_read.h"
#include "sonvel_texts.h"
#include "sonvel_write.h"

#endif
