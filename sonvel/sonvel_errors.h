#ifndef SONVEL_ERRORS_H
#define SONVEL_ERRORS_H
/*
 * Sonvel: the error store. The library never shows a message and never stops
 * the process; every problem it finds is recorded here, and a refused call
 * still returns 1 when its reason was recorded (0 only when the store is
 * full). The store holds up to 1000 records from init_gef until free_gef,
 * across several reads.
 *
 * Reading all errors: call get_error_code until it returns 0, passing each
 * code to get_error_text before the next get_error_code.
 *
 * Levels: 1 "GEF SEVERE", 2 "GEF ERROR", 3 "GEF MINOR", 4 "GEF WARNING"
 * (faults against the GEF syntax); 11 to 14 the same against a report
 * standard. The level class is the level modulo 10, 1 the most severe.
 *
 * Texts returned belong to the library and stay valid until the next call
 * that formats a message.
 */
#include "SonvelExport.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The code of the next record, moving on; 0 when all have been read. */
SONVEL_API int32_t get_error_code(void);

/* The message of the next record when code is its code, moving on;
 * "Error encountered" (moving past it) for another code; "-" for code 0. */
SONVEL_API const char *get_error_text(int32_t code);

/* Code of the last error since the record was last reset; -1 when none. */
SONVEL_API int32_t get_last_error_code(void);

/* Message of the last error; "-" when none since the last reset. */
SONVEL_API const char *get_last_error_text(void);

/* Most severe level class (1..4) of all errors; -1 when there are none. */
SONVEL_API int32_t get_error_level_all(void);

/* Most severe level class of the errors recorded since the last level query;
 * -1 when none. */
SONVEL_API int32_t get_error_level_recent(void);

/* Level of the last error (1..4 or 11..14); -1 when none since the last reset. */
SONVEL_API int32_t get_error_level_last(void);

/* Writes every error, grouped by level, to the file (CR LF line ends).
 * 1 when written; 0 with error 40 and its reason, as for write_gef, when
 * the file cannot be written. */
SONVEL_API int32_t write_error_log(const char *file_name);

#ifdef __cplusplus
}
#endif

#endif
