#ifndef SONVEL_CHECKS_H
#define SONVEL_CHECKS_H
/*
 * Sonvel: checking the record against the GEF syntax and the report
 * standards. Every finding becomes a record in the error store.
 */
#include "SonvelExport.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Runs the check that kind names, in any letter case: "HEADER" or "TAAL"
 * (header syntax), "GEF-CPT-Report" (CPT report standard), "GEF-BORE-Report"
 * (bore report standard), "DATA" (data block). 1 when it found nothing
 * (warnings 1012 on COLUMNMINMAX apart), else 0. Any other kind records
 * error 42 "This feature can not be tested." at level 4 and gives 0. The
 * record is not changed. */
SONVEL_API int32_t test_gef(const char *kind);

#ifdef __cplusplus
}
#endif

#endif
