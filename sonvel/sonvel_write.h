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
 * written, its message naming the step that failed and ending in the reason
 * ("... cannot be written: No space left on device.", "... cannot be synced:
 * Input/output error.", "... cannot be opened: not a regular file (a named
 * pipe).", "... cannot be opened: Too many levels of symbolic links."), errno
 * then holding the system's reason (ENOSPC
 * for a full disk; 0 for a file that is no regular file), 1002 when COLUMN or
 * the scans are unknown, 1003 when COLUMN
 * exceeds 250, 42 "Illegal datatype" for a binary DATATYPE other than INT,
 * INT2, INT4, LONG, FLOAT, REAL4, DOUBLE and REAL8 (any letter case). */
SONVEL_API int32_t write_gef(const char *file_name);

/* Who hears how far write_gef has come through the data block, which for a
 * long sounding takes seconds: callback(rows written, rows in all, context),
 * after every few thousand rows and once all are written. A null callback
 * hears nothing. Kept with the record until it is made anew (init_gef,
 * init_gef_for_editing, init_gef_general, read_gef) or freed; the callback
 * must not call the library. */
typedef void (*sonvel_write_progress)(int64_t rows_written, int64_t rows, void *context);
SONVEL_API void set_write_progress(sonvel_write_progress callback, void *context);

#ifdef __cplusplus
}
#endif

#endif
