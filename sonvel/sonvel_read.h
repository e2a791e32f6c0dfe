#ifndef SONVEL_READ_H
#define SONVEL_READ_H
/*
 * Sonvel: reading a GEF file into the record.
 *
 * read_gef resets the record, then reads the header and the data block of a
 * GEF 1.0.0 or 1.1.0 file (text in any of its separator layouts, or binary),
 * applies the column corrections the header asks for (COLUMNPOWERSUPPLY,
 * COLUMNAMPLIFIER, COLUMNOFFSET; each is then removed from the header) and
 * converts a CPT report of version 1.0.0 to what version 1.1.0 demands (the
 * next write_gef stamps the new version).
 *
 * Returns 1 when the file was read; 0 otherwise, with the reasons in the
 * error store. What was stored before a failure stays readable. A CPT report
 * of another version than 1.0.0 or 1.1.0 is read completely but returns 0
 * (error 58 at level 12).
 *
 * Text data needs two temporary files, made with unique names in the folder
 * named by the environment variable TMP (or /tmp) and removed afterwards;
 * messages name them "gef.bin" and "gef.tk".
 */
#include "SonvelExport.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

SONVEL_API int32_t read_gef(const char *file_name);

#ifdef __cplusplus
}
#endif

#endif
