#pragma once
// The keyword accessors of the C interface, one row per keyword, in the order
// of the keyword codes. GefAccessors.cpp turns each row into the keyword's
// setter, its flag getter and one getter per field.
//
// KEYWORD(range, KEY, setter kind, setter, flag getter, fields...)
//   range: the numbers its getters take (accessors::Range): One, Upto1500,
//          Upto250, Upto57, Column, Column250, Child.
//   setter kind: GEN   the setter takes the number (unless range is One) and
//                      the fields, and hands them to the keyword store;
//                PLAIN the setter takes the fields only (list elements, structure
//                      entries), even though the getters take a number;
//                CUSTOM the setter has rules of its own and is written by hand.
//   fields: (type, getter, field number, policy, absent value, value out of range)
//          type: Int, Long, Float, Double, Char, Text; policy: accessors::Policy.
//          An absent value may use n, the number passed to the getter.
// FIELD_FLAG(range, KEY, getter, field number): whether that field was given.
// ALIAS(ONE or NUM, type, alias, getter): a second name of a getter.

// Families of keywords that share one layout.
#define SV_CODE_ROW(KEYWORD, KEY, kw)                                                                        \
    KEYWORD(One, KEY, GEN, set_##kw, get_##kw##_flag, (Text, get_##kw##_code, 1, Bit, nullptr, nullptr),     \
            (Int, get_##kw##_release, 2, Bit, kAbsentInt, kAbsentInt),                                       \
            (Int, get_##kw##_versie, 3, Bit, kAbsentInt, kAbsentInt),                                        \
            (Int, get_##kw##_update, 4, Bit, kAbsentInt, kAbsentInt),                                        \
            (Text, get_##kw##_isoref, 5, Bit, nullptr, nullptr))

// Numbered free texts (range Upto1500): field 1 tekst and field 2 toelichting, both read by their
// presence bit and null when absent or out of range. ANALYSISTEXT, FILINGTEXT, MEASUREMENTTEXT,
// SPECIMENTEXT and REPORTTEXT use it; being GEN, the setter takes the number with both texts.
#define SV_TEXT_ROW(KEYWORD, KEY, kw)                                                                        \
    KEYWORD(Upto1500, KEY, GEN, set_##kw, get_##kw##_flag,                                                   \
            (Text, get_##kw##_tekst, 1, Bit, nullptr, nullptr),                                              \
            (Text, get_##kw##_toelichting, 2, Bit, nullptr, nullptr))

// Numbered variables (range Upto1500): field 1 waarde, a Float that reads kAbsentFloat both when
// not given and when the number is out of range, then the texts eenheid and grootheid. The five
// *VAR keywords use it, each directly after its *TEXT row.
#define SV_VAR_ROW(KEYWORD, KEY, kw)                                                                         \
    KEYWORD(Upto1500, KEY, GEN, set_##kw, get_##kw##_flag,                                                   \
            (Float, get_##kw##_waarde, 1, Bit, kAbsentFloat, kAbsentFloat),                                  \
            (Text, get_##kw##_eenheid, 2, Bit, nullptr, nullptr),                                            \
            (Text, get_##kw##_grootheid, 3, Bit, nullptr, nullptr))

// One-field texts: the getter tests the keyword's given flag, so a stored
// empty text reads as "".
#define SV_ONE_TEXT_ROW(KEYWORD, KEY, kw)                                                                    \
    KEYWORD(One, KEY, GEN, set_##kw, get_##kw##_flag, (Text, get_##kw, 1, Given, nullptr, nullptr))

// A field list, not a row: it fills the tail of a KEYWORD call after the flag getter. It has six
// fields, reference, value, unit, quantity, qn and explanation, and absentInt sets both the absent
// and the out-of-range value of qn. CHILD uses it with the Child range and PARENT with One, both
// passing kAbsentInt.
#define SV_REFERENCE_FIELDS(kw, absentInt)                                                                   \
    (Text, get_##kw##_reference, 1, Bit, nullptr, nullptr),                                                  \
        (Double, get_##kw##_value, 2, Bit, kAbsentDouble, kAbsentDouble),                                    \
        (Text, get_##kw##_unit, 3, Bit, nullptr, nullptr),                                                   \
        (Text, get_##kw##_quantity, 4, Bit, nullptr, nullptr),                                               \
        (Int, get_##kw##_qn, 5, Bit, absentInt, absentInt),                                                  \
        (Text, get_##kw##_explanation, 6, Bit, nullptr, nullptr)

// A field list of three Ints numbered 1 to 3, jaar, maand and dag, each kAbsentInt when not given
// or out of range; FILEDATE and STARTDATE build their One-range rows from it.
#define SV_DATE_FIELDS(kw)                                                                                   \
    (Int, get_##kw##_jaar, 1, Bit, kAbsentInt, kAbsentInt),                                                  \
        (Int, get_##kw##_maand, 2, Bit, kAbsentInt, kAbsentInt),                                             \
        (Int, get_##kw##_dag, 3, Bit, kAbsentInt, kAbsentInt)

// Numbered structure rows (range Upto57) with a PLAIN setter: the getters take the number, but the
// setter takes only the nine texts type1 to type9. Fields 1 to 8 use the Bit policy and field 9
// uses Given, and every field is null when absent. STRUCTURETEXT and STRUCTURETYPE both use it.
#define SV_STRUCTURE_ROW(KEYWORD, KEY, kw)                                                                   \
    KEYWORD(Upto57, KEY, PLAIN, set_##kw, get_##kw##_flag,                                                   \
            (Text, get_##kw##_type1, 1, Bit, nullptr, nullptr),                                              \
            (Text, get_##kw##_type2, 2, Bit, nullptr, nullptr),                                              \
            (Text, get_##kw##_type3, 3, Bit, nullptr, nullptr),                                              \
            (Text, get_##kw##_type4, 4, Bit, nullptr, nullptr),                                              \
            (Text, get_##kw##_type5, 5, Bit, nullptr, nullptr),                                              \
            (Text, get_##kw##_type6, 6, Bit, nullptr, nullptr),                                              \
            (Text, get_##kw##_type7, 7, Bit, nullptr, nullptr),                                              \
            (Text, get_##kw##_type8, 8, Bit, nullptr, nullptr),                                              \
            /* the ninth field has no presence bit */ (Text, get_##kw##_type9, 9, Given, nullptr, nullptr))

// clang-format off
#define SONVEL_ACCESSOR_TABLE(KEYWORD, FIELD_FLAG, ALIAS)                                                       \
    KEYWORD(One, GEFID, CUSTOM, set_gefid, get_gefid_flag,                                                      \
            (Int, get_gefid_release, 1, Bit, kAbsentInt, kAbsentInt),                                           \
            (Int, get_gefid_versie, 2, Bit, kAbsentInt, kAbsentInt),                                            \
            (Int, get_gefid_update, 3, Bit, kAbsentInt, kAbsentInt))                                            \
    SV_ONE_TEXT_ROW(KEYWORD, FILEOWNER, fileowner)                                                              \
    KEYWORD(One, FILEDATE, GEN, set_filedate, get_filedate_flag, SV_DATE_FIELDS(filedate))                     \
    KEYWORD(One, PROJECTID, GEN, set_projectid, get_projectid_flag,                                             \
            (Text, get_projectid_type, 1, Given, nullptr, nullptr),                                             \
            (Text, get_projectid_nummer, 2, Bit, nullptr, nullptr),                                             \
            (Text, get_projectid_subproject, 3, Bit, nullptr, nullptr))                                         \
    KEYWORD(One, COLUMN, CUSTOM, set_column, get_column_flag, (Int, get_column, 1, Bit, kAbsentInt, kAbsentInt)) \
    KEYWORD(Column, COLUMNINFO, GEN, set_columninfo, get_columninfo_flag,                                       \
            (Text, get_columninfo_eenheid, 1, Bit, nullptr, nullptr),                                           \
            (Text, get_columninfo_grootheid, 2, Bit, nullptr, nullptr),                                         \
            (Int, get_columninfo_nummer, 3, Bit, -n, -n))                                                       \
    SV_CODE_ROW(KEYWORD, ANALYSISCODE, analysiscode)                                                            \
    SV_TEXT_ROW(KEYWORD, ANALYSISTEXT, analysistext)                                                            \
    SV_VAR_ROW(KEYWORD, ANALYSISVAR, analysisvar)                                                               \
    SV_CODE_ROW(KEYWORD, FILINGCODE, filingcode)                                                                \
    SV_TEXT_ROW(KEYWORD, FILINGTEXT, filingtext)                                                                \
    SV_VAR_ROW(KEYWORD, FILINGVAR, filingvar)                                                                   \
    KEYWORD(One, COMPANYID, GEN, set_companyid, get_companyid_flag,                                             \
            (Text, get_companyid_naam, 1, Bit, nullptr, nullptr),                                               \
            (Text, get_companyid_nummer, 2, Bit, nullptr, nullptr),                                             \
            (Int, get_companyid_landcode, 3, Bit, 0, 0))                                                        \
    KEYWORD(Child, CHILD, GEN, set_child, get_child_flag, SV_REFERENCE_FIELDS(child, kAbsentInt))               \
    KEYWORD(Upto1500, COMMENT, PLAIN, set_comment, get_comment_flag, (Text, get_comment, 1, Bit, nullptr, nullptr)) \
    KEYWORD(Upto250, DATACONVERSION, CUSTOM, set_dataconversion, get_dataconversion_flag,                       \
            (Int, get_dataconversion_qn_old, 1, Bit, kAbsentInt, kAbsentInt),                                   \
            (Long, get_dataconversion_scan, 2, Bit, 1, kAbsentScan),                                            \
            (Text, get_dataconversion_method, 3, Bit, nullptr, nullptr),                                        \
            (Text, get_dataconversion_info_method, 4, Bit, nullptr, nullptr),                                   \
            (Text, get_dataconversion_unit_new, 5, Bit, nullptr, nullptr),                                      \
            (Text, get_dataconversion_quantity_new, 6, Bit, nullptr, nullptr),                                  \
            (Int, get_dataconversion_qn_new, 7, Bit, -n, kAbsentInt),                                           \
            (Text, get_dataconversion_explanation, 8, Bit, nullptr, nullptr))                                   \
    FIELD_FLAG(Upto250, DATACONVERSION, get_dataconversion_flag_qn_old, 1)                                      \
    FIELD_FLAG(Upto250, DATACONVERSION, get_dataconversion_flag_scan, 2)                                        \
    FIELD_FLAG(Upto250, DATACONVERSION, get_dataconversion_flag_method, 3)                                      \
    FIELD_FLAG(Upto250, DATACONVERSION, get_dataconversion_flag_info_method, 4)                                 \
    FIELD_FLAG(Upto250, DATACONVERSION, get_dataconversion_flag_unit_new, 5)                                    \
    FIELD_FLAG(Upto250, DATACONVERSION, get_dataconversion_flag_quantity_new, 6)                                \
    FIELD_FLAG(Upto250, DATACONVERSION, get_dataconversion_flag_qn_new, 7)                                      \
    FIELD_FLAG(Upto250, DATACONVERSION, get_dataconversion_flag_explanation, 8)                                 \
    SV_ONE_TEXT_ROW(KEYWORD, DATAFORMAT, dataformat)                                                            \
    SV_ONE_TEXT_ROW(KEYWORD, DATATYPE, datatype)                                                                \
    KEYWORD(One, FIRSTSCAN, GEN, set_firstscan, get_firstscan_flag,                                             \
            (Long, get_firstscan, 1, Given, kAbsentScan, kAbsentScan))                                          \
    KEYWORD(Column250, COLUMNAMPLIFIER, GEN, set_columnamplifier, get_columnamplifier_flag,                     \
            (Float, get_columnamplifier_nulstand, 1, Bit, kAbsentFloat, kAbsentFloat),                          \
            (Float, get_columnamplifier_versterking, 2, Bit, kAbsentFloat, kAbsentFloat),                       \
            (Long, get_columnamplifier_beginscan, 3, Bit, 1, 1),                                                \
            (Long, get_columnamplifier_eindscan, 4, Bit, kAbsentScan, kAbsentScan),                             \
            (Text, get_columnamplifier_eenheid, 5, Bit, nullptr, nullptr))                                      \
    KEYWORD(Column, COLUMNVOID, GEN, set_columnvoid, get_columnvoid_flag,                                       \
            (Double, get_columnvoid, 1, BitOrError7, kAbsentDouble, kAbsentDouble))                             \
    KEYWORD(Column, COLUMNMINMAX, GEN, set_columnminmax, get_columnminmax_flag,                                 \
            (Double, get_columnminmax_min, 1, Bit, -kAbsentDouble, -kAbsentDouble),                             \
            (Double, get_columnminmax_max, 2, Bit, kAbsentDouble, kAbsentDouble))                               \
    KEYWORD(Column, COLUMNOFFSET, GEN, set_columnoffset, get_columnoffset_flag,                                 \
            (Long, get_columnoffset_scan, 1, Bit, kAbsentScan, kAbsentScan),                                    \
            (Double, get_columnoffset_waarde, 2, Bit, kAbsentDouble, kAbsentDouble))                            \
    KEYWORD(One, COLUMNSEPARATOR, GEN, set_columnseparator, get_columnseparator_flag,                           \
            (Char, get_columnseparator, 1, Given, '\0', '\0'))                                                  \
    ALIAS(ONE, Char, get_columnseperator, get_columnseparator)                                                  \
    ALIAS(ONE, Int, get_columnseperator_flag, get_columnseparator_flag)                                         \
    KEYWORD(One, COLUMNTEXT, GEN, set_columntext, get_columntext_flag,                                          \
            (Long, get_columntext_schakelaar, 1, Bit, 0, 0),                                                    \
            (Text, get_columntext_tekst, 2, Bit, nullptr, nullptr))                                             \
    KEYWORD(Column, COLUMNPOWERSUPPLY, GEN, set_columnpowersupply, get_columnpowersupply_flag,                  \
            (Float, get_columnpowersupply_offset, 1, BitOrError7, 0.0f, kAbsentFloat),                          \
            (Float, get_columnpowersupply_versterking, 2, BitOrError7, 1.0f, kAbsentFloat),                     \
            (Int, get_columnpowersupply_voedingskolom, 3, BitOrError7, -32767, 32767),                          \
            (Text, get_columnpowersupply_eenheid, 4, BitOrError7, nullptr, nullptr))                            \
    KEYWORD(One, LASTSCAN, CUSTOM, set_lastscan, get_lastscan_flag,                                             \
            (Long, get_lastscan, 1, Given, kAbsentScan, kAbsentScan))                                           \
    KEYWORD(One, XYID, GEN, set_xyid, get_xyid_flag,                                                            \
            (Int, get_xyid_kaarttype, 1, Bit, -1, -1),                                                          \
            (Double, get_xyid_x, 2, Bit, -kAbsentDouble, -kAbsentDouble),                                       \
            (Double, get_xyid_y, 3, Bit, -kAbsentDouble, -kAbsentDouble),                                       \
            (Double, get_xyid_epsx, 4, Bit, 1.0, 1.0),                                                          \
            (Double, get_xyid_epsy, 5, Bit, 1.0, 1.0))                                                          \
    KEYWORD(One, ZID, GEN, set_zid, get_zid_flag,                                                               \
            (Int, get_zid_hoogtetype, 1, Bit, -1, -1),                                                          \
            (Double, get_zid_z, 2, Bit, -kAbsentDouble, -kAbsentDouble),                                        \
            (Double, get_zid_epsz, 3, Bit, 1.0, 1.0))                                                           \
    ALIAS(ONE, Int, get_zid_hoogtetype_flag, get_zid_flag)                                                      \
    SV_CODE_ROW(KEYWORD, MEASUREMENTCODE, measurementcode)                                                      \
    SV_TEXT_ROW(KEYWORD, MEASUREMENTTEXT, measurementtext)                                                      \
    SV_VAR_ROW(KEYWORD, MEASUREMENTVAR, measurementvar)                                                         \
    SV_CODE_ROW(KEYWORD, SPECIMENCODE, specimencode)                                                            \
    SV_TEXT_ROW(KEYWORD, SPECIMENTEXT, specimentext)                                                            \
    SV_VAR_ROW(KEYWORD, SPECIMENVAR, specimenvar)                                                               \
    KEYWORD(One, OBJECTID, GEN, set_objectid, get_objectid_flag,                                                \
            (Long, get_objectid, 1, Bit, kAbsentObjectId, kAbsentObjectId))                                     \
    KEYWORD(One, PARENT, GEN, set_parent, get_parent_flag, SV_REFERENCE_FIELDS(parent, kAbsentInt))             \
    SV_ONE_TEXT_ROW(KEYWORD, EQUIPMENT, equipment)                                                              \
    SV_CODE_ROW(KEYWORD, PROCEDURECODE, procedurecode)                                                          \
    SV_ONE_TEXT_ROW(KEYWORD, TESTID, testid)                                                                    \
    SV_ONE_TEXT_ROW(KEYWORD, PROJECTNAME, projectname)                                                          \
    SV_CODE_ROW(KEYWORD, REPORTCODE, reportcode)                                                                \
    SV_TEXT_ROW(KEYWORD, REPORTTEXT, reporttext)                                                                \
    SV_VAR_ROW(KEYWORD, REPORTVAR, reportvar)                                                                   \
    SV_ONE_TEXT_ROW(KEYWORD, REPORTDATAFORMAT, reportdataformat)                                                \
    KEYWORD(One, RECORDSEPARATOR, GEN, set_recordseparator, get_recordseparator_flag,                           \
            (Char, get_recordseparator, 1, Given, '\0', '\0'))                                                  \
    ALIAS(ONE, Char, get_recordseperator, get_recordseparator)                                                  \
    ALIAS(ONE, Int, get_recordseperator_flag, get_recordseparator_flag)                                         \
    /* SCANFREQUENCY lines share the scan-time entries: f is kept as 1/f */                                     \
    KEYWORD(Upto250, SCANTIME, CUSTOM, set_scantime, get_scantime_flag,                                         \
            (Float, get_scantime_waarde, 1, GivenOrError6, kAbsentFloat, kAbsentFloat),                         \
            (Long, get_scantime_beginscan, 2, Bit, 1, 1))                                                       \
    ALIAS(NUM, Int, get_scanfreq_flag, get_scantime_flag)                                                       \
    ALIAS(NUM, Long, get_scanfreq_beginscan, get_scantime_beginscan)                                            \
    KEYWORD(One, STARTDATE, GEN, set_startdate, get_startdate_flag, SV_DATE_FIELDS(startdate))                 \
    KEYWORD(One, STARTTIME, GEN, set_starttime, get_starttime_flag,                                             \
            (Int, get_starttime_uur, 1, Bit, kAbsentInt, kAbsentInt),                                           \
            (Int, get_starttime_minuut, 2, Bit, kAbsentInt, kAbsentInt),                                        \
            (Float, get_starttime_seconde, 3, Bit, kAbsentFloat, kAbsentFloat))                                 \
    SV_STRUCTURE_ROW(KEYWORD, STRUCTURETEXT, structuretext)                                                     \
    SV_STRUCTURE_ROW(KEYWORD, STRUCTURETYPE, structuretype)                                                     \
    SV_ONE_TEXT_ROW(KEYWORD, OS, os)                                                                            \
    SV_ONE_TEXT_ROW(KEYWORD, LANGUAGE, language)                                                                \
    KEYWORD(One, TIMECOLUMN, GEN, set_timecolumn, get_timecolumn_flag,                                          \
            (Int, get_timecolumn_kolom, 1, Bit, kAbsentInt, kAbsentInt),                                        \
            (Int, get_timecolumn_code, 2, Bit, kAbsentInt, kAbsentInt),                                         \
            (Text, get_timecolumn_eenheid, 3, Bit, nullptr, nullptr))
// clang-format on
