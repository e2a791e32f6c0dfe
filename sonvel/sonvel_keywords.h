#ifndef SONVEL_KEYWORDS_H
#define SONVEL_KEYWORDS_H
/*
 * Sonvel: the get and set accessors of the GEF header keywords, one family per
 * keyword, in the order of the keyword codes.
 *
 * Setters store one instance of the keyword (a numbered keyword takes its
 * number first). Every number passed counts as given; a text counts as given
 * only when it is not empty (an empty text is stored all the same); a NULL
 * text keeps the text stored before but counts as not given. Storing a
 * keyword again replaces its fields. Texts are copied.
 *
 * A setter returns 1 whenever it could look at the call, also when it refused
 * it (a number out of range, a second GEFID) or stored it with a warning: the
 * reason is then in the error store (sonvel_errors.h). It returns 0 before
 * init_gef and after free_gef, and when set_gefid, set_column, set_lastscan
 * or set_dataconversion refuse a call and the error store is full.
 *
 * Flag getters return 1 when the keyword (or its numbered entry) is given.
 * Field getters return the field when it was given, else the absent value:
 * 32767 for integers; 2147483647 for FIRSTSCAN, LASTSCAN, the COLUMNAMPLIFIER
 * end scan and the COLUMNOFFSET scan; -2147483647 for OBJECTID; NULL for texts;
 * 3.4028235e38 for floats; 1.7976931348623157e308 for doubles, and its
 * negative for the XYID coordinates, the ZID height and the COLUMNMINMAX
 * minimum; the exceptions are noted per keyword. A number out of range
 * records error 6 (numbered texts, variables, comments, scan times, structure
 * entries and DATACONVERSION) or error 7 (the column keywords, bound COLUMN)
 * at level 3 and returns the absent value; flag getters then return 0.
 *
 * Returned texts belong to the library. They stay valid until the keyword is
 * stored again or the record is reset or freed; copy what you keep.
 */
#include "SonvelExport.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* GEFID. Stored only for versions up to 1, 1, 0 (else error 42); a second GEFID is refused (error 24). */
SONVEL_API int32_t set_gefid(int32_t release, int32_t versie, int32_t update);
SONVEL_API int32_t get_gefid_flag(void);
SONVEL_API int32_t get_gefid_release(void);
SONVEL_API int32_t get_gefid_versie(void);
SONVEL_API int32_t get_gefid_update(void);

/* FILEOWNER. The text getter tests the flag: a stored "" reads as "". */
SONVEL_API int32_t set_fileowner(const char *text);
SONVEL_API int32_t get_fileowner_flag(void);
SONVEL_API const char *get_fileowner(void);

/* FILEDATE. A year of 0 with a month or day, or below 1000, is stored with warning 25 (level 4). */
SONVEL_API int32_t set_filedate(int32_t jaar, int32_t maand, int32_t dag);
SONVEL_API int32_t get_filedate_flag(void);
SONVEL_API int32_t get_filedate_jaar(void);
SONVEL_API int32_t get_filedate_maand(void);
SONVEL_API int32_t get_filedate_dag(void);

/* PROJECTID. get_projectid_type tests the flag: a stored "" reads as "". */
SONVEL_API int32_t set_projectid(const char *type, const char *nummer, const char *subproject);
SONVEL_API int32_t get_projectid_flag(void);
SONVEL_API const char *get_projectid_type(void);
SONVEL_API const char *get_projectid_nummer(void);
SONVEL_API const char *get_projectid_subproject(void);

/* COLUMN. Refused (error 1011, level 2) when columns x scans would exceed the matrix. */
SONVEL_API int32_t set_column(int32_t columns);
SONVEL_API int32_t get_column_flag(void);
SONVEL_API int32_t get_column(void);

/* COLUMNINFO. n = column, 1..250 (error 36, level 2); getters take 1..COLUMN (error 7). nummer reads -n when
 * absent. */
SONVEL_API int32_t set_columninfo(int32_t n, const char *eenheid, const char *grootheid, int32_t nummer);
SONVEL_API int32_t get_columninfo_flag(int32_t n);
SONVEL_API const char *get_columninfo_eenheid(int32_t n);
SONVEL_API const char *get_columninfo_grootheid(int32_t n);
SONVEL_API int32_t get_columninfo_nummer(int32_t n);

/* ANALYSISCODE */
SONVEL_API int32_t set_analysiscode(const char *code, int32_t release, int32_t versie, int32_t update,
                                    const char *isoref);
SONVEL_API int32_t get_analysiscode_flag(void);
SONVEL_API const char *get_analysiscode_code(void);
SONVEL_API int32_t get_analysiscode_release(void);
SONVEL_API int32_t get_analysiscode_versie(void);
SONVEL_API int32_t get_analysiscode_update(void);
SONVEL_API const char *get_analysiscode_isoref(void);

/* ANALYSISTEXT */
SONVEL_API int32_t set_analysistext(int32_t n, const char *tekst, const char *toelichting);
SONVEL_API int32_t get_analysistext_flag(int32_t n);
SONVEL_API const char *get_analysistext_tekst(int32_t n);
SONVEL_API const char *get_analysistext_toelichting(int32_t n);

/* ANALYSISVAR */
SONVEL_API int32_t set_analysisvar(int32_t n, float waarde, const char *eenheid, const char *grootheid);
SONVEL_API int32_t get_analysisvar_flag(int32_t n);
SONVEL_API float get_analysisvar_waarde(int32_t n);
SONVEL_API const char *get_analysisvar_eenheid(int32_t n);
SONVEL_API const char *get_analysisvar_grootheid(int32_t n);

/* FILINGCODE */
SONVEL_API int32_t set_filingcode(const char *code, int32_t release, int32_t versie, int32_t update,
                                  const char *isoref);
SONVEL_API int32_t get_filingcode_flag(void);
SONVEL_API const char *get_filingcode_code(void);
SONVEL_API int32_t get_filingcode_release(void);
SONVEL_API int32_t get_filingcode_versie(void);
SONVEL_API int32_t get_filingcode_update(void);
SONVEL_API const char *get_filingcode_isoref(void);

/* FILINGTEXT */
SONVEL_API int32_t set_filingtext(int32_t n, const char *tekst, const char *toelichting);
SONVEL_API int32_t get_filingtext_flag(int32_t n);
SONVEL_API const char *get_filingtext_tekst(int32_t n);
SONVEL_API const char *get_filingtext_toelichting(int32_t n);

/* FILINGVAR */
SONVEL_API int32_t set_filingvar(int32_t n, float waarde, const char *eenheid, const char *grootheid);
SONVEL_API int32_t get_filingvar_flag(int32_t n);
SONVEL_API float get_filingvar_waarde(int32_t n);
SONVEL_API const char *get_filingvar_eenheid(int32_t n);
SONVEL_API const char *get_filingvar_grootheid(int32_t n);

/* COMPANYID */
SONVEL_API int32_t set_companyid(const char *naam, const char *nummer, int32_t landcode);
SONVEL_API int32_t get_companyid_flag(void);
SONVEL_API const char *get_companyid_naam(void);
SONVEL_API const char *get_companyid_nummer(void);
SONVEL_API int32_t get_companyid_landcode(void);

/* CHILD. Getters outside 1..1500 return the absent values without an error. */
SONVEL_API int32_t set_child(int32_t n, const char *reference, double value, const char *unit,
                             const char *quantity, int32_t qn, const char *explanation);
SONVEL_API int32_t get_child_flag(int32_t n);
SONVEL_API const char *get_child_reference(int32_t n);
SONVEL_API double get_child_value(int32_t n);
SONVEL_API const char *get_child_unit(int32_t n);
SONVEL_API const char *get_child_quantity(int32_t n);
SONVEL_API int32_t get_child_qn(int32_t n);
SONVEL_API const char *get_child_explanation(int32_t n);

/* COMMENT. set_comment takes the first free of 1500 entries; when all are used the text is dropped. */
SONVEL_API int32_t set_comment(const char *text);
SONVEL_API int32_t get_comment_flag(int32_t n);
SONVEL_API const char *get_comment(int32_t n);

/* DATACONVERSION. n 1..250 (error 6, level 2); a scan of 0 or less (error 42) or beyond the scans (error 6)
 * is refused. get_dataconversion_scan reads 1 when absent, 2147483647 for n out of range; qn_new -n, or 32767
 * out of range. */
SONVEL_API int32_t set_dataconversion(int32_t n, int32_t qn_old, int32_t scan, const char *method,
                                      const char *info_method, const char *unit_new, const char *quantity_new,
                                      int32_t qn_new, const char *explanation);
SONVEL_API int32_t get_dataconversion_flag(int32_t n);
SONVEL_API int32_t get_dataconversion_qn_old(int32_t n);
SONVEL_API int32_t get_dataconversion_scan(int32_t n);
SONVEL_API const char *get_dataconversion_method(int32_t n);
SONVEL_API const char *get_dataconversion_info_method(int32_t n);
SONVEL_API const char *get_dataconversion_unit_new(int32_t n);
SONVEL_API const char *get_dataconversion_quantity_new(int32_t n);
SONVEL_API int32_t get_dataconversion_qn_new(int32_t n);
SONVEL_API const char *get_dataconversion_explanation(int32_t n);
SONVEL_API int32_t get_dataconversion_flag_qn_old(int32_t n);
SONVEL_API int32_t get_dataconversion_flag_scan(int32_t n);
SONVEL_API int32_t get_dataconversion_flag_method(int32_t n);
SONVEL_API int32_t get_dataconversion_flag_info_method(int32_t n);
SONVEL_API int32_t get_dataconversion_flag_unit_new(int32_t n);
SONVEL_API int32_t get_dataconversion_flag_quantity_new(int32_t n);
SONVEL_API int32_t get_dataconversion_flag_qn_new(int32_t n);
SONVEL_API int32_t get_dataconversion_flag_explanation(int32_t n);

/* DATAFORMAT */
SONVEL_API int32_t set_dataformat(const char *text);
SONVEL_API int32_t get_dataformat_flag(void);
SONVEL_API const char *get_dataformat(void);

/* DATATYPE */
SONVEL_API int32_t set_datatype(const char *text);
SONVEL_API int32_t get_datatype_flag(void);
SONVEL_API const char *get_datatype(void);

/* FIRSTSCAN. The getter tests the flag. */
SONVEL_API int32_t set_firstscan(int32_t scan);
SONVEL_API int32_t get_firstscan_flag(void);
SONVEL_API int32_t get_firstscan(void);

/* COLUMNAMPLIFIER. n = column; getters take 1..250 (error 7 with 250). */
SONVEL_API int32_t set_columnamplifier(int32_t n, float nulstand, float versterking, int32_t beginscan,
                                       int32_t eindscan, const char *eenheid);
SONVEL_API int32_t get_columnamplifier_flag(int32_t n);
SONVEL_API float get_columnamplifier_nulstand(int32_t n);
SONVEL_API float get_columnamplifier_versterking(int32_t n);
SONVEL_API int32_t get_columnamplifier_beginscan(int32_t n);
SONVEL_API int32_t get_columnamplifier_eindscan(int32_t n);
SONVEL_API const char *get_columnamplifier_eenheid(int32_t n);

/* COLUMNVOID. get_columnvoid also records error 7 when the column has no void value. */
SONVEL_API int32_t set_columnvoid(int32_t n, double void_value);
SONVEL_API int32_t get_columnvoid_flag(int32_t n);
SONVEL_API double get_columnvoid(int32_t n);

/* COLUMNMINMAX */
SONVEL_API int32_t set_columnminmax(int32_t n, double min, double max);
SONVEL_API int32_t get_columnminmax_flag(int32_t n);
SONVEL_API double get_columnminmax_min(int32_t n);
SONVEL_API double get_columnminmax_max(int32_t n);

/* COLUMNOFFSET */
SONVEL_API int32_t set_columnoffset(int32_t n, int32_t scan, double waarde);
SONVEL_API int32_t get_columnoffset_flag(int32_t n);
SONVEL_API int32_t get_columnoffset_scan(int32_t n);
SONVEL_API double get_columnoffset_waarde(int32_t n);

/* COLUMNSEPARATOR. A NUL character is stored as a blank; the getter tests the flag. */
SONVEL_API int32_t set_columnseparator(char separator);
SONVEL_API int32_t get_columnseparator_flag(void);
SONVEL_API char get_columnseparator(void);
SONVEL_API char get_columnseperator(void);
SONVEL_API int32_t get_columnseperator_flag(void);

/* COLUMNTEXT */
SONVEL_API int32_t set_columntext(int32_t schakelaar, const char *tekst);
SONVEL_API int32_t get_columntext_flag(void);
SONVEL_API int32_t get_columntext_schakelaar(void);
SONVEL_API const char *get_columntext_tekst(void);

/* COLUMNPOWERSUPPLY. An absent field reads 0.0, 1.0, -32767 or NULL and records error 7; out of range
 * 3.4028235e38, 3.4028235e38, 32767 or NULL. */
SONVEL_API int32_t set_columnpowersupply(int32_t n, float offset, float versterking, int32_t voedingskolom,
                                         const char *eenheid);
SONVEL_API int32_t get_columnpowersupply_flag(int32_t n);
SONVEL_API float get_columnpowersupply_offset(int32_t n);
SONVEL_API float get_columnpowersupply_versterking(int32_t n);
SONVEL_API int32_t get_columnpowersupply_voedingskolom(int32_t n);
SONVEL_API const char *get_columnpowersupply_eenheid(int32_t n);

/* LASTSCAN. Changes the keyword, not the scans of the matrix. Refused (error 1011, level 1) when
 * COLUMN x scans would exceed the matrix. The getter tests the flag. */
SONVEL_API int32_t set_lastscan(int32_t scans);
SONVEL_API int32_t get_lastscan_flag(void);
SONVEL_API int32_t get_lastscan(void);

/* XYID. Absent: kaarttype -1, x and y -1.7976931348623157e308, accuracies 1.0. */
SONVEL_API int32_t set_xyid(int32_t kaarttype, double x, double y, double epsx, double epsy);
SONVEL_API int32_t get_xyid_flag(void);
SONVEL_API int32_t get_xyid_kaarttype(void);
SONVEL_API double get_xyid_x(void);
SONVEL_API double get_xyid_y(void);
SONVEL_API double get_xyid_epsx(void);
SONVEL_API double get_xyid_epsy(void);

/* ZID. Absent: hoogtetype -1, z -1.7976931348623157e308, epsz 1.0. */
SONVEL_API int32_t set_zid(int32_t hoogtetype, double z, double epsz);
SONVEL_API int32_t get_zid_flag(void);
SONVEL_API int32_t get_zid_hoogtetype(void);
SONVEL_API double get_zid_z(void);
SONVEL_API double get_zid_epsz(void);
SONVEL_API int32_t get_zid_hoogtetype_flag(void);

/* MEASUREMENTCODE */
SONVEL_API int32_t set_measurementcode(const char *code, int32_t release, int32_t versie, int32_t update,
                                       const char *isoref);
SONVEL_API int32_t get_measurementcode_flag(void);
SONVEL_API const char *get_measurementcode_code(void);
SONVEL_API int32_t get_measurementcode_release(void);
SONVEL_API int32_t get_measurementcode_versie(void);
SONVEL_API int32_t get_measurementcode_update(void);
SONVEL_API const char *get_measurementcode_isoref(void);

/* MEASUREMENTTEXT */
SONVEL_API int32_t set_measurementtext(int32_t n, const char *tekst, const char *toelichting);
SONVEL_API int32_t get_measurementtext_flag(int32_t n);
SONVEL_API const char *get_measurementtext_tekst(int32_t n);
SONVEL_API const char *get_measurementtext_toelichting(int32_t n);

/* MEASUREMENTVAR */
SONVEL_API int32_t set_measurementvar(int32_t n, float waarde, const char *eenheid, const char *grootheid);
SONVEL_API int32_t get_measurementvar_flag(int32_t n);
SONVEL_API float get_measurementvar_waarde(int32_t n);
SONVEL_API const char *get_measurementvar_eenheid(int32_t n);
SONVEL_API const char *get_measurementvar_grootheid(int32_t n);

/* SPECIMENCODE */
SONVEL_API int32_t set_specimencode(const char *code, int32_t release, int32_t versie, int32_t update,
                                    const char *isoref);
SONVEL_API int32_t get_specimencode_flag(void);
SONVEL_API const char *get_specimencode_code(void);
SONVEL_API int32_t get_specimencode_release(void);
SONVEL_API int32_t get_specimencode_versie(void);
SONVEL_API int32_t get_specimencode_update(void);
SONVEL_API const char *get_specimencode_isoref(void);

/* SPECIMENTEXT */
SONVEL_API int32_t set_specimentext(int32_t n, const char *tekst, const char *toelichting);
SONVEL_API int32_t get_specimentext_flag(int32_t n);
SONVEL_API const char *get_specimentext_tekst(int32_t n);
SONVEL_API const char *get_specimentext_toelichting(int32_t n);

/* SPECIMENVAR */
SONVEL_API int32_t set_specimenvar(int32_t n, float waarde, const char *eenheid, const char *grootheid);
SONVEL_API int32_t get_specimenvar_flag(int32_t n);
SONVEL_API float get_specimenvar_waarde(int32_t n);
SONVEL_API const char *get_specimenvar_eenheid(int32_t n);
SONVEL_API const char *get_specimenvar_grootheid(int32_t n);

/* OBJECTID */
SONVEL_API int32_t set_objectid(int32_t id);
SONVEL_API int32_t get_objectid_flag(void);
SONVEL_API int32_t get_objectid(void);

/* PARENT */
SONVEL_API int32_t set_parent(const char *reference, double value, const char *unit, const char *quantity,
                              int32_t qn, const char *explanation);
SONVEL_API int32_t get_parent_flag(void);
SONVEL_API const char *get_parent_reference(void);
SONVEL_API double get_parent_value(void);
SONVEL_API const char *get_parent_unit(void);
SONVEL_API const char *get_parent_quantity(void);
SONVEL_API int32_t get_parent_qn(void);
SONVEL_API const char *get_parent_explanation(void);

/* EQUIPMENT */
SONVEL_API int32_t set_equipment(const char *text);
SONVEL_API int32_t get_equipment_flag(void);
SONVEL_API const char *get_equipment(void);

/* PROCEDURECODE */
SONVEL_API int32_t set_procedurecode(const char *code, int32_t release, int32_t versie, int32_t update,
                                     const char *isoref);
SONVEL_API int32_t get_procedurecode_flag(void);
SONVEL_API const char *get_procedurecode_code(void);
SONVEL_API int32_t get_procedurecode_release(void);
SONVEL_API int32_t get_procedurecode_versie(void);
SONVEL_API int32_t get_procedurecode_update(void);
SONVEL_API const char *get_procedurecode_isoref(void);

/* TESTID */
SONVEL_API int32_t set_testid(const char *text);
SONVEL_API int32_t get_testid_flag(void);
SONVEL_API const char *get_testid(void);

/* PROJECTNAME */
SONVEL_API int32_t set_projectname(const char *text);
SONVEL_API int32_t get_projectname_flag(void);
SONVEL_API const char *get_projectname(void);

/* REPORTCODE */
SONVEL_API int32_t set_reportcode(const char *code, int32_t release, int32_t versie, int32_t update,
                                  const char *isoref);
SONVEL_API int32_t get_reportcode_flag(void);
SONVEL_API const char *get_reportcode_code(void);
SONVEL_API int32_t get_reportcode_release(void);
SONVEL_API int32_t get_reportcode_versie(void);
SONVEL_API int32_t get_reportcode_update(void);
SONVEL_API const char *get_reportcode_isoref(void);

/* REPORTTEXT */
SONVEL_API int32_t set_reporttext(int32_t n, const char *tekst, const char *toelichting);
SONVEL_API int32_t get_reporttext_flag(int32_t n);
SONVEL_API const char *get_reporttext_tekst(int32_t n);
SONVEL_API const char *get_reporttext_toelichting(int32_t n);

/* REPORTVAR */
SONVEL_API int32_t set_reportvar(int32_t n, float waarde, const char *eenheid, const char *grootheid);
SONVEL_API int32_t get_reportvar_flag(int32_t n);
SONVEL_API float get_reportvar_waarde(int32_t n);
SONVEL_API const char *get_reportvar_eenheid(int32_t n);
SONVEL_API const char *get_reportvar_grootheid(int32_t n);

/* REPORTDATAFORMAT */
SONVEL_API int32_t set_reportdataformat(const char *text);
SONVEL_API int32_t get_reportdataformat_flag(void);
SONVEL_API const char *get_reportdataformat(void);

/* RECORDSEPARATOR. A NUL character is stored as a blank; the getter tests the flag. */
SONVEL_API int32_t set_recordseparator(char separator);
SONVEL_API int32_t get_recordseparator_flag(void);
SONVEL_API char get_recordseparator(void);
SONVEL_API char get_recordseperator(void);
SONVEL_API int32_t get_recordseperator_flag(void);

/* SCANTIME. Each entry holds the seconds per scan and the scan it applies from; a SCANFREQUENCY f read
 * from a file is kept as 1/f. set_scantime ignores its first argument and takes the first free of
 * 250 entries. The value getters record error 6 also for an entry never stored. */
SONVEL_API int32_t set_scantime(int32_t ignored, float waarde, int32_t beginscan);
SONVEL_API int32_t get_scantime_flag(int32_t n);
SONVEL_API float get_scantime_waarde(int32_t n);
SONVEL_API float get_scanfreq_waarde(int32_t n);
SONVEL_API int32_t get_scantime_beginscan(int32_t n);
SONVEL_API int32_t get_scanfreq_flag(int32_t n);
SONVEL_API int32_t get_scanfreq_beginscan(int32_t n);

/* STARTDATE. A year of 0 with a month or day, or below 1000, is stored with warning 25 (level 3). */
SONVEL_API int32_t set_startdate(int32_t jaar, int32_t maand, int32_t dag);
SONVEL_API int32_t get_startdate_flag(void);
SONVEL_API int32_t get_startdate_jaar(void);
SONVEL_API int32_t get_startdate_maand(void);
SONVEL_API int32_t get_startdate_dag(void);

/* STARTTIME */
SONVEL_API int32_t set_starttime(int32_t uur, int32_t minuut, float seconde);
SONVEL_API int32_t get_starttime_flag(void);
SONVEL_API int32_t get_starttime_uur(void);
SONVEL_API int32_t get_starttime_minuut(void);
SONVEL_API float get_starttime_seconde(void);

/* STRUCTURETEXT. The first text names a keyword (abbreviations allowed); its code 1..57 selects the entry. */
SONVEL_API int32_t set_structuretext(const char *type1, const char *type2, const char *type3,
                                     const char *type4, const char *type5, const char *type6,
                                     const char *type7, const char *type8, const char *type9);
SONVEL_API int32_t get_structuretext_flag(int32_t n);
SONVEL_API const char *get_structuretext_type1(int32_t n);
SONVEL_API const char *get_structuretext_type2(int32_t n);
SONVEL_API const char *get_structuretext_type3(int32_t n);
SONVEL_API const char *get_structuretext_type4(int32_t n);
SONVEL_API const char *get_structuretext_type5(int32_t n);
SONVEL_API const char *get_structuretext_type6(int32_t n);
SONVEL_API const char *get_structuretext_type7(int32_t n);
SONVEL_API const char *get_structuretext_type8(int32_t n);
SONVEL_API const char *get_structuretext_type9(int32_t n);

/* STRUCTURETYPE. As STRUCTURETEXT. */
SONVEL_API int32_t set_structuretype(const char *type1, const char *type2, const char *type3,
                                     const char *type4, const char *type5, const char *type6,
                                     const char *type7, const char *type8, const char *type9);
SONVEL_API int32_t get_structuretype_flag(int32_t n);
SONVEL_API const char *get_structuretype_type1(int32_t n);
SONVEL_API const char *get_structuretype_type2(int32_t n);
SONVEL_API const char *get_structuretype_type3(int32_t n);
SONVEL_API const char *get_structuretype_type4(int32_t n);
SONVEL_API const char *get_structuretype_type5(int32_t n);
SONVEL_API const char *get_structuretype_type6(int32_t n);
SONVEL_API const char *get_structuretype_type7(int32_t n);
SONVEL_API const char *get_structuretype_type8(int32_t n);
SONVEL_API const char *get_structuretype_type9(int32_t n);

/* OS */
SONVEL_API int32_t set_os(const char *text);
SONVEL_API int32_t get_os_flag(void);
SONVEL_API const char *get_os(void);

/* LANGUAGE */
SONVEL_API int32_t set_language(const char *text);
SONVEL_API int32_t get_language_flag(void);
SONVEL_API const char *get_language(void);

/* TIMECOLUMN. A line without code stores code 1; without code and unit also the unit "s". */
SONVEL_API int32_t set_timecolumn(int32_t kolom, int32_t code, const char *eenheid);
SONVEL_API int32_t get_timecolumn_flag(void);
SONVEL_API int32_t get_timecolumn_kolom(void);
SONVEL_API int32_t get_timecolumn_code(void);
SONVEL_API const char *get_timecolumn_eenheid(void);

#ifdef __cplusplus
}
#endif

#endif
