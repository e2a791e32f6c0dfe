#ifndef SONVEL_CPT_H
#define SONVEL_CPT_H
/*
 * Sonvel: operations on the data of a cone penetration test.
 *
 * Columns are found by their COLUMNINFO quantity number: 1 penetration
 * length, 2 cone resistance, 3 sleeve friction, 4 friction ratio, 8 resultant
 * inclination, 9 and 10 inclination in x and y, 11 corrected depth.
 * MEASUREMENTVAR 5 is the distance from the cone tip to the middle of the
 * friction sleeve (mm), MEASUREMENTVAR 13 the pre-excavated depth (m).
 * Operations that add a column append it with COLUMNINFO and COLUMNMINMAX.
 */
#include "SonvelExport.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The first column with that quantity number; 0 when none. */
SONVEL_API int32_t qn2column(int32_t quantity_number);

/* Appends the friction ratio "Wrijvingsgetal" (%, quantity number 4, void
 * value 0.0) from sleeve friction and the cone resistance averaged over the
 * sleeve length; with correct non-zero the friction is placed over the sleeve.
 * 1; 0 without length, cone or friction column, or with a friction ratio. */
SONVEL_API int32_t calc_rf(int32_t correct);

/* Shift the sleeve friction (or friction ratio) column over the distance
 * from cone tip to sleeve middle. 1; 0 without that column or a length
 * column. */
SONVEL_API int32_t gca_shift_friction(void);
SONVEL_API int32_t gca_shift_rf(void);

/* Appends the corrected depth "Diepte" (m, quantity number 11) from the
 * penetration length and the inclination. 1, also when a depth column exists;
 * 0 without a length column or inclination. */
SONVEL_API int32_t gca_add_diepte(void);

/* Adds the pre-excavated depth (made positive first) to a rising length
 * column, or subtracts it from a falling one; void values stay. 1; 0 without
 * MEASUREMENTVAR 13, a length column or a second scan. */
SONVEL_API int32_t gca_pre_excavate(void);

/* As gca_pre_excavate, with the pre-excavated depth taken with its sign. */
SONVEL_API int32_t gca_pre_excavate_corr(void);

/* Orders the columns by quantity number, their column keywords with them.
 * 1; 0 when a column has quantity number 0 or memory runs out. */
SONVEL_API int32_t gcr_shift_columns(void);

/* Appends the time "Tijd" (s) of every scan from SCANTIME / SCANFREQUENCY
 * and sets TIMECOLUMN. 1; 0 without scan times, STARTDATE or STARTTIME, with
 * a TIMECOLUMN, or when no scan time begins before the last scan. */
SONVEL_API int32_t maak_tijdkolom(int32_t quantity_number);

#ifdef __cplusplus
}
#endif

#endif
