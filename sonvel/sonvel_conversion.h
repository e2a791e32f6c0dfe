#ifndef SONVEL_CONVERSION_H
#define SONVEL_CONVERSION_H
/*
 * Sonvel: applying the DATACONVERSION entries of the record to its data.
 *
 * Each entry converts the column whose COLUMNINFO quantity number is qn_old,
 * from its scan up to the scan of the next entry of the same method and
 * column: ADD, SUBSTRACT, MULTIPLY and RATIO with the column of the quantity
 * number in info_method, POLYNOMIAL "N;k0;...;k(N-1)", OFFSET "scan;value".
 * A method beginning with "USER" is left alone. Applied entries leave the
 * record and pass their new unit, quantity name and number to the column;
 * COLUMNMINMAX of every changed column is computed anew.
 *
 * volt2phys returns 1 when every entry was recognised and applied; 0 when one
 * was not (warning 42 for an unknown method, which is dropped; an entry that
 * names a missing column or parameter stays) or when there is no data.
 * Its argument is not used.
 */
#include "SonvelExport.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

SONVEL_API int32_t volt2phys(int32_t ignored);

#ifdef __cplusplus
}
#endif

#endif
