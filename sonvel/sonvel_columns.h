#ifndef SONVEL_COLUMNS_H
#define SONVEL_COLUMNS_H
/*
 * Sonvel: operations on the columns of the data matrix, a new empty data
 * block, and the data block exported as a DIF spreadsheet file.
 */
#include "SonvelExport.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Appends a column of zeros with COLUMNINFO (unit, quantity name, quantity
 * number), COLUMNMINMAX 0, 0 and COLUMNVOID void_value; COLUMN grows by one.
 * With REPORTDATAFORMAT the column gets an output format too. The number of
 * the new column; 0 when the scans are unknown or memory runs out (error 22). */
SONVEL_API int32_t add_data_column(const char *eenheid, const char *grootheid, int32_t quantity_number,
                                   double void_value);

/* Deletes column c: its COLUMNINFO, COLUMNVOID, COLUMNMINMAX, COLUMNOFFSET,
 * COLUMNAMPLIFIER and COLUMNPOWERSUPPLY go, those of later columns and their
 * data move down by one, supply columns and TIMECOLUMN above c are lowered,
 * COLUMN falls by one. DATACONVERSION entries and output formats keep their
 * column numbers; the matrix keeps its size. 1; 0 when refused: error 7 for
 * c outside 1..COLUMN, 1013 when c is TIMECOLUMN's column, 1014 when c is
 * the supply column of a COLUMNPOWERSUPPLY. */
SONVEL_API int32_t delete_column(int32_t column);

/* Stores COLUMNMINMAX c from the values of column c, void values left out;
 * nothing when no value counts. 1; 0 with error 2 (no COLUMN), 7 (c outside
 * 1..COLUMN) or 8 (scans unknown). */
SONVEL_API int32_t calc_columnminmax(int32_t column);

/* calc_columnminmax for every column. The number of columns plus one. */
SONVEL_API int32_t calc_all_columnminmax(void);

/* Replaces the data matrix by one of columns x scans zeros, sets LASTSCAN
 * and the COLUMN value (whether COLUMN counts as given stays as it was), and
 * gives every scan room for a text. 1; 0 with error 1003 for columns outside
 * 1..250, 1015 for scans of 0 or less, 22 when memory runs out. */
SONVEL_API int32_t create_new_empty_datablock(int32_t columns, int32_t scans);

/* Writes the data block as a DIF file: a vector per column, a tuple of
 * quantity names, one of units and one per scan; a void value (COLUMNVOID)
 * is a blank string cell. Lines end in CR LF; the file is replaced only when
 * it was written completely. 1; 0 when it cannot be written (no error
 * record), or with error 1003 when COLUMN exceeds 250. */
SONVEL_API int32_t write_dif(const char *file_name);

#ifdef __cplusplus
}
#endif

#endif
