#ifndef SONVEL_BORE_H
#define SONVEL_BORE_H
/*
 * Sonvel: bore reports (REPORTCODE GEF-BORE-Report). One scan per soil
 * layer: its top and bottom in the columns of quantity numbers 1 and 2, the
 * percentages of clay, silt, sand, gravel and humus in 3 to 7, the sand and
 * gravel medians (mm) in 8 and 9, and the layer description as the scan's
 * text (COLUMNTEXT 1), whose first field is the NEN 5104 layer code.
 *
 * Texts these functions return belong to the library and stay valid until
 * the same function is called again; they are cut at 255 characters.
 * test_gef("GEF-BORE-Report") checks a bore report.
 */
#include "SonvelExport.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Reads the table of code texts from a text file. Each line holds a code
 * and its description separated by ';' ("ZS1;zwak siltig;"); a line is cut
 * at '!' (a comment follows), '[' or ']', and a description at its last ';'.
 * At most 1023 codes are kept; lines beyond 1023 characters are cut. A
 * second call replaces the table. 1 when read; 0 with error 3001 when the
 * file cannot be opened, 22 when memory runs out (the table is empty then).
 * Load after init_gef, free with free_codetexts before free_gef. */
SONVEL_API int32_t load_codetexts(const char *file_name);

/* Empties the code table. 1. */
SONVEL_API int32_t free_codetexts(void);

/* The description of a layer code: the code, upper-cased and split into its
 * parts ("Zs1h2": Z, S1, H2; a quoted 'Zs1h2' the same), each part's
 * description from the code table, joined with the separator (NULL: ", ").
 * A part not in the table shows as the part followed by "=???". Codes of
 * three characters or less are looked up whole. */
SONVEL_API const char *gbr_code2text(const char *code, const char *separator);

/* The code split into its parts with blanks, in its own letter case
 * ("Zs1h2": "Z s1 h2", "Vmg1": "V m g1"). "NBE" and "GM" (any case) are
 * returned as they are: the argument itself. */
SONVEL_API const char *gbr_NEN5104_splits(const char *code);

/* The component values of a scan (quantity numbers 3 to 8) that are not
 * void: their number, and the n-th (from 1) as a text: "K%=12" (clay), "S%="
 * (silt), "Z%=" (sand), "G%=" (gravel), "H%=" (humus), the percentage cut to
 * an integer, or "ZM=0.250 mm" (sand median). 0 or an empty text for a scan
 * outside 1..scans; an empty text when no column after the first holds a
 * component. */
SONVEL_API int32_t gbr_get_nr_additional_strings(int32_t scan);
SONVEL_API const char *gbr_get_additional_string(int32_t scan, int32_t n);

/* 1 when REPORTCODE is "GEF-BORE-Report" or "GEF_BORE_Report" in any
 * letter case, else 0. */
SONVEL_API int32_t gbr_is_gbr(void);

#ifdef __cplusplus
}
#endif

#endif
