#ifndef SONVEL_TEXTS_H
#define SONVEL_TEXTS_H
/*
 * Sonvel: positioned report texts, the escaping of header texts, and the
 * texts of single scans.
 *
 * Texts these functions return belong to the library. A returned text stays
 * valid until the same function is called again (get_columntext_text: until
 * the scan texts change); results are cut at 255 characters.
 */
#include "SonvelExport.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Escaping ----
 * gg_add_slash puts a backslash before every '#', ',' and backslash.
 * gg_remove_slash undoes it: a backslash and 't' become a tab, a backslash
 * and 'n' stay those two characters, a backslash and any other character
 * become that character; a backslash at the very end stays. NULL for NULL. */
SONVEL_API const char *gg_add_slash(const char *text);
SONVEL_API const char *gg_remove_slash(const char *text);

/* ---- Positioned texts ----
 * A positioned text n is REPORTTEXT n with the explanation "pi" and the text
 *     x; y; "tekst"; "velinfo"; "fontinfo"; "fontsize"; "hoek"
 * (x and y with six decimals, each text escaped as by gg_add_slash).
 *
 * put_pi stores it; n above 1500 stores nothing and returns n, n below 1 is
 * refused by the keyword store (error 36). Otherwise 1. NULL texts count as
 * empty. */
SONVEL_API int32_t put_pi(int32_t n, double x, double y, const char *tekst, const char *velinfo,
                          const char *fontinfo, const char *fontsize, const char *hoek);

/* The parts of REPORTTEXT n: x and y (0.0 when they cannot be read), and the
 * contents of the first to fifth pair of double quotes, trimmed and
 * unescaped (NULL when there is no such pair). A double quote inside a text
 * ends it there. */
SONVEL_API double get_pi_x(int32_t n);
SONVEL_API double get_pi_y(int32_t n);
SONVEL_API const char *get_pi_tekst(int32_t n);
SONVEL_API const char *get_pi_velinfo(int32_t n);
SONVEL_API const char *get_pi_fontinfo(int32_t n);
SONVEL_API const char *get_pi_fontsize(int32_t n);
SONVEL_API const char *get_pi_hoek(int32_t n);

/* The first REPORTTEXT number from n (from 1 when n is below 1) up to 1499
 * whose explanation begins with "pi"; -1 when none. */
SONVEL_API int32_t get_pi_nextnr(int32_t n);

/* The first REPORTTEXT number from n (from 1 when n is below 1) that is not
 * stored; -1 when that would be 1500 or more. */
SONVEL_API int32_t get_reptxt_nextnr(int32_t n);

/* Removes every REPORTTEXT whose explanation is "pi" in any letter case. 1. */
SONVEL_API int32_t clear_all_reptxt_pi(void);

/* ---- Texts of single scans ----
 * A data block with COLUMNTEXT 1 carries a text after the values of a scan.
 * Its fields are separated by the column separator; runs of separators count
 * as one, leading ones are skipped, and fields count from 1. */

/* Stores a copy of the text for scan 1..scans of a record with room for
 * scan texts: a data block read with COLUMNTEXT 1, or a record made by
 * init_gef_for_editing, init_gef_general or create_new_empty_datablock.
 * Does nothing otherwise, and for a NULL text. */
SONVEL_API void set_columntext_text(int32_t scan, const char *text);

/* 1 when the scan has a text; 0 otherwise, and for a scan outside 1..scans
 * error 38. */
SONVEL_API int32_t get_columntext_text_flag(int32_t scan);

/* The scan's text itself; NULL when it has none or lies outside 1..scans. */
SONVEL_API const char *get_columntext_text(int32_t scan);

/* Field n of the scan's text; NULL when there is none. */
SONVEL_API const char *get_columntext_text_field(int32_t scan, int32_t n);
SONVEL_API int32_t get_columntext_text_field_flag(int32_t scan, int32_t n);

/* Part n of the text (its first 2051 characters) split at any of the
 * separator characters, the same way; NULL for a NULL text or separators
 * and when there is no such part. */
SONVEL_API const char *get_columntext_text_field_item(const char *text, int32_t n, const char *separators);
SONVEL_API int32_t get_columntext_text_field_item_flag(const char *text, int32_t n, const char *separators);

#ifdef __cplusplus
}
#endif

#endif
