#ifndef SONVEL_LIFECYCLE_H
#define SONVEL_LIFECYCLE_H
/*
 * Sonvel: opening and closing the library's one GEF record, preparing it for
 * a new file, and the data matrix.
 *
 * Use the library in one uninterrupted sequence: init_gef, then read_gef or
 * init_gef_for_editing / init_gef_general, then the set_ and get_ calls,
 * set_data and get_data, optionally test_gef and write_gef, and last free_gef.
 * Every function is safe before init_gef and after free_gef: it then does
 * nothing and returns 0, NULL or the absent value.
 */
#include "SonvelExport.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Opens the record. 1; 0 when memory runs out. The record is not reset. */
SONVEL_API int32_t init_gef(void);

/* The record itself, as an opaque pointer; NULL before init_gef. */
SONVEL_API void *the_header(void);

/* Resets the record for writing a new file of the given columns and scans:
 * COLUMN, LASTSCAN, GEFID 1, 1, 0, PROCEDURECODE "GEF-CPT-Report", 1, 0, 0,
 * "-" and a matrix of zeros. Returns the result of storing PROCEDURECODE (1);
 * 0 when the matrix cannot be allocated (error 22; the scans stay unknown).
 * Columns x scans may not exceed 268435455 cells. */
SONVEL_API int32_t init_gef_for_editing(int32_t columns, int32_t scans);

/* Like init_gef_for_editing, but stores only COLUMN, LASTSCAN and GEFID and
 * gives every scan room for a text. 1; 0 when the matrix cannot be allocated. */
SONVEL_API int32_t init_gef_general(int32_t columns, int32_t scans);

/* Stores the value of column 1..COLUMN at scan 1..scans. Out of range it
 * records error 7 or 38 and stores nothing. */
SONVEL_API void set_data(int32_t column, int32_t scan, double value);

/* The value of column 1..COLUMN at scan 1..scans; out of range (error 7 or 38)
 * the largest double, 1.7976931348623157e308. */
SONVEL_API double get_data(int32_t column, int32_t scan);

/* The number of scans of the data matrix once it is known, else -1. */
SONVEL_API int32_t get_nr_scans(void);

/* Releases the record, its texts, the data matrix and the error store. 1. */
SONVEL_API int32_t free_gef(void);

#ifdef __cplusplus
}
#endif

#endif
