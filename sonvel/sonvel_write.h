#ifndef SONVEL_WRITE_H
#define SONVEL_WRITE_H
/*
 * Sonvel: writing the record as a GEF file.
 */
#include "SonvelExport.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Writes the header and the data block to the file: a text file (every line
 * ending in CR LF) unless DATAFORMAT begins with "BINA", then the header with
 * LF line ends and the values in DATATYPE's binary form. Stores OS "DOS",
 * DATAFORMAT "ASCII" or "BINAIR" and, for binary output, DATATYPE "DOUBLE"
 * when it has no value; these stay in the record.
 * The file is replaced only when everything was written: 1. Otherwise 0 and
 * an existing file keeps its contents: error 40 when the file cannot be
 * written (when writing or completing it failed, errno then holds the
 * system's reason, ENOSPC for a full disk), 1002 when COLUMN or the scans are unknown, 1003 when COLUMN
 * exceeds 250, 42 "Illegal datatype" for a binary DATATYPE other than INT,
 * INT2, INT4, LONG, FLOAT, REAL4, DOUBLE and REAL8 (any letter case). */
SONVEL_API int32_t write_gef(const char *file_name);

#ifdef __cplusplus
}
#endif

#endif
