// The keyword accessors through the C interface: what a setter stores, what
// each getter returns when a field is given or absent, and the errors.
#include "SonvelTestSupport.h"

#include <cfloat>
#include <charconv>
#include <functional>
#include <string>
#include <vector>

namespace
{

// Values as comparable texts: numbers exactly (shortest round-trip form),
// texts quoted, the null text as NULL.
std::string show(int32_t v)
{
    // Plain decimal digits, so flags, counts and absent values compare as texts such as "1" or
    // "32767".
    return std::to_string(v);
}
std::string show(double v)
{
    // Sixty-four characters is more than the shortest round-trip form of any double needs,
    // exponent included, as for DBL_MAX.
    char buffer[64];
    // Without a format argument to_chars writes the shortest text that reads back to the same
    // double; for example the float 0.1f, widened, shows as "0.10000000149011612".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    // to_chars writes no terminating NUL, so the string is built from the range that ends at
    // result.ptr.
    return std::string(buffer, result.ptr);
}
std::string show(float v)
{
    // Widening float to double is exact, so 0.5f shows as "0.5" and FLT_MAX keeps its float value
    // in kFloatMax.
    return show(double(v)); // the caller receives the float widened
}
std::string show(char v)
{
    // A NUL character is kept as a real byte, giving a three-byte text that
    // NeverStoredKeywordsReadAbsent compares with std::string("'\0'", 3).
    return std::string("'") + v + "'";
}
std::string show(const char *v)
{
    // Keeps a null pointer apart from an empty text: nullptr gives NULL, while "" gives two quote
    // marks.
    return v != nullptr ? "\"" + std::string(v) + "\"" : "NULL";
}

// One deferred getter call together with the text it must produce.
struct Read {
    // The getter expression as source text, streamed on a mismatch so the failing call is named.
    const char *call;
    // Deferred so the getter runs only after the case's setters, and in vector order; this order
    // matters because getters also record errors, which are compared in sequence.
    std::function<std::string()> value;
    // The show() form of the expected result; strings such as kMax keep both sides formatted the
    // same way.
    std::string expected;
};
// Stringizes the call for the message and wraps it in a capture-free lambda; overload resolution
// on the getter's return type picks the matching show().
#define READ(call, expected)                                                                                 \
    Read                                                                                                     \
    {                                                                                                        \
#call, [] { return show(call); }, expected                                                           \
    }

// One row of the parameterized SetThenRead test: setters first, then reads, then the full error
// list.
struct AccessorCase {
    // Passed to SCOPED_TRACE so a failure names its case.
    const char *what;
    // May also check get_error_level_last right after a setter, before a later call changes it.
    std::function<void()> set; // setters whose results must all be 1
    std::vector<Read> reads;
    // Compared as a whole, code and exact message text, so the count and order of recorded errors
    // both matter.
    std::vector<GefError> errors; // recorded by the setters and the reads, in order
};

// Absent double fields read as DBL_MAX, or -DBL_MAX for minima and coordinates; absent float
// fields read as FLT_MAX.
const std::string kMax = show(DBL_MAX);
const std::string kMinusMax = show(-DBL_MAX);
const std::string kFloatMax = show(FLT_MAX);

// Text of error 7, raised by column-indexed getters; the double space and the trailing newline
// must match byte for byte. The bound is the column count, for example 3 from
// init_gef_for_editing(3, 10).
std::string column7(int n, int bound)
{
    return " GEF 100: The column required: " + std::to_string(n) + " is outside the interval (1,  " +
           std::to_string(bound) + ")\n";
}
// Text of error 6, raised for an entry outside its table; it has no trailing newline, unlike
// errors 7 and 36.
std::string column6(int n, int bound)
{
    return " GEF 100: Column " + std::to_string(n) + " is outside the interval (1, " + std::to_string(bound) +
           ")";
}
// Text of error 36, raised by setters given an entry number outside the keyword's range, for
// example 1501 against 1500.
std::string number36(const char *keyword, int bound)
{
    return std::string(" GEF 100: The number for keyword ") + keyword + " is outside the interval (1, " +
           std::to_string(bound) + ").\n";
}

// Every setter in these cases returns 1, even when it refuses the value and records an error.
void expectSet(int32_t result)
{
    EXPECT_EQ(result, 1);
}

// Built once on first use; the instantiation below calls it for size() at registration, and each
// test then indexes the same static vector.
const std::vector<AccessorCase> &accessorCases()
{
    static const std::vector<AccessorCase> cases = {
        {"empty one-field text is present and reads as empty",
         [] { expectSet(set_fileowner("")); },
         {READ(get_fileowner_flag(), "1"), READ(get_fileowner(), "\"\"")},
         {}},
        {"a NULL text leaves a one-field keyword present without text",
         [] { expectSet(set_testid(nullptr)); },
         {READ(get_testid_flag(), "1"), READ(get_testid(), "NULL")},
         {}},
        {"empty texts of a multi-field keyword read as absent",
         [] { expectSet(set_projectid("A", "", "")); },
         {READ(get_projectid_flag(), "1"), READ(get_projectid_type(), "\"A\""), READ(get_projectid_nummer(), "NULL"),
          READ(get_projectid_subproject(), "NULL")},
         {}},
        {"third text of PROJECTID",
         [] { expectSet(set_projectid("B", "12", "sub")); },
         {READ(get_projectid_nummer(), "\"12\""), READ(get_projectid_subproject(), "\"sub\"")},
         {}},
        {"number out of range is refused at level 3",
         [] {
             // Entry 1501 is one past the last entry, 1500: the setter still returns 1 but records
             // error 36. Afterwards flag(1500) reads 0 without an error, while tekst(1501) records
             // error 6.
             expectSet(set_measurementtext(1501, "x", "y"));
             // Must be read here, straight after the setter, because the level belongs to the last
             // recorded error.
             EXPECT_EQ(get_error_level_last(), 3);
         },
         {READ(get_measurementtext_flag(1500), "0"), READ(get_measurementtext_tekst(1501), "NULL")},
         {{36, number36("MEASUREMENTTEXT", 1500)}, {6, column6(1501, 1500)}}},
        {"column out of range is refused at level 2",
         [] {
             // Column 251 is refused against the fixed limit of 250, not against the 3 columns
             // given to init, and at level 2 rather than the level 3 of the text keywords.
             expectSet(set_columninfo(251, "m", "length", 1));
             EXPECT_EQ(get_error_level_last(), 2);
         },
         {},
         {{36, number36("COLUMNINFO", 250)}}},
        {"other numbered keywords are refused at level 3",
         [] {
             // Entry 0 is below the lower bound of 1, so the low side of the range is refused with
             // error 36 just like the high side.
             expectSet(set_child(0, "a.gef", 1.0, "m", "q", 1, "e"));
             EXPECT_EQ(get_error_level_last(), 3);
             // COLUMNVOID shares COLUMNINFO's 250 limit but is refused at level 3, not 2.
             expectSet(set_columnvoid(251, -1.0));
             EXPECT_EQ(get_error_level_last(), 3);
         },
         {},
         {{36, number36("CHILD", 1500)}, {36, number36("COLUMNVOID", 250)}}},
        {"column without void records error 7",
         [] {},
         {READ(get_columnvoid_flag(2), "0"), READ(get_columnvoid(2), kMax)},
         {{7, column7(2, 3)}}},
        {"column void",
         [] { expectSet(set_columnvoid(1, -9999.0)); },
         {READ(get_columnvoid_flag(1), "1"), READ(get_columnvoid(1), "-9999")},
         {}},
        {"storing again replaces fields; a NULL text keeps the text but reads absent",
         [] {
             // Stores all three fields once so the second call can show what replacement does.
             expectSet(set_companyid("N", "1", 31));
             // The second call replaces every field; the null name reads back as NULL rather than
             // "N", while nummer and landcode take the new values.
             expectSet(set_companyid(nullptr, "2", 32));
         },
         {READ(get_companyid_flag(), "1"), READ(get_companyid_naam(), "NULL"), READ(get_companyid_nummer(), "\"2\""),
          READ(get_companyid_landcode(), "32")},
         {}},
        {"structure entry chosen by a keyword abbreviation",
         [] { expectSet(set_structuretext("COL", "a", "b", "c", "d", "e", "f", "g", "h")); },
         {READ(get_structuretext_flag(5), "1"), READ(get_structuretext_type1(5), "\"COL\""),
          READ(get_structuretext_type2(5), "\"a\""), READ(get_structuretext_type8(5), "\"g\""),
          READ(get_structuretext_type9(5), "\"h\""), READ(get_structuretext_flag(6), "0")},
         {}},
        {"structure type entry by full name; the ninth text has no bit",
         [] { expectSet(set_structuretype("COLUMNINFO", "", "", "", "", "", "", "", "")); },
         {READ(get_structuretype_flag(6), "1"), READ(get_structuretype_type2(6), "NULL"),
          READ(get_structuretype_type9(6), "\"\""), READ(get_structuretype_type1(58), "NULL")},
         {{6, column6(58, 57)}}},
        {"scan time and frequency share the entries",
         [] { expectSet(set_scantime(99, 0.5f, 1)); },
         {READ(get_scantime_flag(1), "1"), READ(get_scanfreq_flag(1), "1"), READ(get_scantime_waarde(1), "0.5"),
          READ(get_scanfreq_waarde(1), "2"), READ(get_scantime_beginscan(1), "1"),
          READ(get_scanfreq_beginscan(1), "1"), READ(get_scantime_flag(2), "0")},
         {}},
        {"scan-time values record error 6 for an entry never stored",
         [] {},
         {READ(get_scantime_waarde(1), kFloatMax), READ(get_scanfreq_waarde(2), kFloatMax),
          READ(get_scantime_beginscan(3), "1"), READ(get_scantime_waarde(251), kFloatMax)},
         {{6, column6(1, 250)}, {6, column6(2, 250)}, {6, column6(251, 250)}}},
        {"scan-time entries take the first free place",
         [] {
             // The first argument, 7, does not choose the entry: this call takes entry 1, the
             // first free one.
             expectSet(set_scantime(7, 0.25f, 1));
             // Same first argument again, yet it lands in entry 2, the next free place, as the
             // reads check.
             expectSet(set_scantime(7, 0.5f, 100));
         },
         {READ(get_scantime_waarde(2), "0.5"), READ(get_scantime_beginscan(2), "100")},
         {}},
        {"file date with a short year is stored with warning 25 at level 4",
         [] {
             // Year 999 has only three digits, so warning 25 is recorded; the date is still stored
             // and its flag set.
             expectSet(set_filedate(999, 1, 1));
             // A file date with a short year warns at level 4, while the start date case below
             // uses level 3 for the same code.
             EXPECT_EQ(get_error_level_last(), 4);
         },
         {READ(get_filedate_flag(), "1"), READ(get_filedate_jaar(), "999"), READ(get_filedate_maand(), "1"),
          READ(get_filedate_dag(), "1")},
         {{25, " GEF 100:\tThe year should be written as yyyy.\n"}}},
        {"file dates without warning",
         [] {
             // An all-zero date records no warning, so the short-year check does not treat year 0
             // as short when month and day are 0.
             expectSet(set_filedate(0, 0, 0));
             // 30 February is stored unchanged: no calendar check is made, only the year's form.
             expectSet(set_filedate(2004, 2, 30));
         },
         {READ(get_filedate_jaar(), "2004"), READ(get_filedate_maand(), "2"), READ(get_filedate_dag(), "30")},
         {}},
        {"start date with year 0 and a month is stored with warning 25 at level 3",
         [] {
             // Year 0 together with a nonzero month does trigger warning 25, unlike the all-zero
             // file date above.
             expectSet(set_startdate(0, 5, 1));
             EXPECT_EQ(get_error_level_last(), 3);
         },
         {READ(get_startdate_jaar(), "0"), READ(get_startdate_maand(), "5")},
         {{25, " GEF 100:\tThe year should be written as yyyy.\n"}}},
        {"float fields are stored as 32-bit floats",
         [] { expectSet(set_measurementvar(1, 0.1f, "mm2", "area")); },
         {READ(get_measurementvar_flag(1), "1"), READ(get_measurementvar_waarde(1), "0.10000000149011612"),
          READ(get_measurementvar_eenheid(1), "\"mm2\""), READ(get_measurementvar_grootheid(1), "\"area\"")},
         {}},
        {"column info; nummer reads minus the column when absent",
         [] { expectSet(set_columninfo(2, "m", "length", 1)); },
         {READ(get_columninfo_eenheid(2), "\"m\""), READ(get_columninfo_grootheid(2), "\"length\""),
          READ(get_columninfo_nummer(2), "1"), READ(get_columninfo_nummer(3), "-3"),
          READ(get_columninfo_nummer(4), "-4"), READ(get_columninfo_eenheid(0), "NULL")},
         {{7, column7(4, 3)}, {7, column7(0, 3)}}},
        {"child entries record no range error",
         [] { expectSet(set_child(3, "sub.gef", 1.5, "m", "depth", 7, "why")); },
         {READ(get_child_flag(3), "1"), READ(get_child_reference(3), "\"sub.gef\""), READ(get_child_value(3), "1.5"),
          READ(get_child_unit(3), "\"m\""), READ(get_child_quantity(3), "\"depth\""), READ(get_child_qn(3), "7"),
          READ(get_child_explanation(3), "\"why\""), READ(get_child_value(2), kMax), READ(get_child_qn(2), "32767"),
          READ(get_child_flag(1501), "0"), READ(get_child_value(0), kMax)},
         {}},
        {"parent",
         [] { expectSet(set_parent("cpt.gef", 2.5, "m", "depth", 5, "")); },
         {READ(get_parent_flag(), "1"), READ(get_parent_reference(), "\"cpt.gef\""), READ(get_parent_value(), "2.5"),
          READ(get_parent_qn(), "5"), READ(get_parent_explanation(), "NULL")},
         {}},
        {"comments take the first free entry",
         [] {
             expectSet(set_comment("one"));
             expectSet(set_comment("two"));
         },
         {READ(get_comment(1), "\"one\""), READ(get_comment(2), "\"two\""), READ(get_comment_flag(3), "0"),
          READ(get_comment(0), "NULL")},
         {{6, column6(0, 1500)}}},
        {"data conversion with its field flags",
         [] { expectSet(set_dataconversion(1, 2, 5, "ADD", "3", "kPa", "", 8, "e")); },
         {READ(get_dataconversion_flag(1), "1"), READ(get_dataconversion_qn_old(1), "2"),
          READ(get_dataconversion_scan(1), "5"), READ(get_dataconversion_method(1), "\"ADD\""),
          READ(get_dataconversion_info_method(1), "\"3\""), READ(get_dataconversion_unit_new(1), "\"kPa\""),
          READ(get_dataconversion_quantity_new(1), "NULL"), READ(get_dataconversion_qn_new(1), "8"),
          READ(get_dataconversion_explanation(1), "\"e\""), READ(get_dataconversion_flag_qn_old(1), "1"),
          READ(get_dataconversion_flag_scan(1), "1"), READ(get_dataconversion_flag_method(1), "1"),
          READ(get_dataconversion_flag_info_method(1), "1"), READ(get_dataconversion_flag_unit_new(1), "1"),
          READ(get_dataconversion_flag_quantity_new(1), "0"), READ(get_dataconversion_flag_qn_new(1), "1"),
          READ(get_dataconversion_flag_explanation(1), "1")},
         {}},
        {"data conversion absent and out of range",
         [] {},
         {READ(get_dataconversion_scan(2), "1"), READ(get_dataconversion_qn_new(2), "-2"),
          READ(get_dataconversion_qn_old(2), "32767"), READ(get_dataconversion_scan(251), "2147483647"),
          READ(get_dataconversion_qn_new(0), "32767"), READ(get_dataconversion_flag_scan(251), "0")},
         {{6, column6(251, 250)}, {6, column6(0, 250)}, {6, column6(251, 250)}}},
        {"data conversion checks its arguments at level 2",
         [] {
             // Entry 251 is past the 250 data conversions, so error 6 is recorded at level 2 and
             // nothing is stored.
             expectSet(set_dataconversion(251, 2, 5, "ADD", "3", "", "", 8, ""));
             EXPECT_EQ(get_error_level_last(), 2);
             // Scan 0 gets its own error 42 instead of a range error.
             expectSet(set_dataconversion(1, 2, 0, "ADD", "3", "", "", 8, ""));
             // Scan 11 exceeds the 10 scans given to init_gef_for_editing, so error 6 uses 10 as
             // its bound. None of the three calls stores, so flag(1) stays 0.
             expectSet(set_dataconversion(1, 2, 11, "ADD", "3", "", "", 8, ""));
         },
         {READ(get_dataconversion_flag(1), "0")},
         {{6, column6(251, 250)},
          {42, " GEF 100: Zero or negative scan numbers are not allowed\n"},
          {6, column6(1, 10)}}},
        {"first scan",
         [] { expectSet(set_firstscan(5)); },
         {READ(get_firstscan_flag(), "1"), READ(get_firstscan(), "5")},
         {}},
        {"column amplifier takes columns up to 250 whatever COLUMN is",
         [] { expectSet(set_columnamplifier(5, 1.0f, 2.0f, 3, 40, "V")); },
         {READ(get_columnamplifier_flag(5), "1"), READ(get_columnamplifier_nulstand(5), "1"),
          READ(get_columnamplifier_versterking(5), "2"), READ(get_columnamplifier_beginscan(5), "3"),
          READ(get_columnamplifier_eindscan(5), "40"), READ(get_columnamplifier_eenheid(5), "\"V\""),
          READ(get_columnamplifier_beginscan(6), "1"), READ(get_columnamplifier_nulstand(6), kFloatMax),
          READ(get_columnamplifier_eenheid(251), "NULL")},
         {{7, column7(251, 250)}}},
        {"column min and max",
         [] { expectSet(set_columnminmax(1, -1.0, 2.0)); },
         {READ(get_columnminmax_min(1), "-1"), READ(get_columnminmax_max(1), "2"),
          READ(get_columnminmax_min(2), kMinusMax), READ(get_columnminmax_max(2), kMax)},
         {}},
        {"column offset",
         [] { expectSet(set_columnoffset(3, 5, 0.25)); },
         {READ(get_columnoffset_scan(3), "5"), READ(get_columnoffset_waarde(3), "0.25"),
          READ(get_columnoffset_scan(1), "2147483647")},
         {}},
        {"separators and their second names; NUL becomes a blank",
         [] {
             // Each separator is read through both spellings of its getter, and both return the
             // same value and flag.
             expectSet(set_columnseparator(';'));
             // A NUL record separator is stored as set, flag 1, but reads back as a blank.
             expectSet(set_recordseparator('\0'));
         },
         {READ(get_columnseparator(), "';'"), READ(get_columnseperator(), "';'"),
          READ(get_columnseparator_flag(), "1"), READ(get_columnseperator_flag(), "1"),
          READ(get_recordseparator(), "' '"), READ(get_recordseperator(), "' '"),
          READ(get_recordseperator_flag(), "1")},
         {}},
        {"column text",
         [] { expectSet(set_columntext(1, "layer")); },
         {READ(get_columntext_schakelaar(), "1"), READ(get_columntext_tekst(), "\"layer\"")},
         {}},
        {"column power supply; absent fields also record error 7",
         [] { expectSet(set_columnpowersupply(2, 0.5f, 2.0f, 3, "V")); },
         {READ(get_columnpowersupply_offset(2), "0.5"), READ(get_columnpowersupply_versterking(2), "2"),
          READ(get_columnpowersupply_voedingskolom(2), "3"), READ(get_columnpowersupply_eenheid(2), "\"V\""),
          READ(get_columnpowersupply_offset(1), "0"), READ(get_columnpowersupply_versterking(1), "1"),
          READ(get_columnpowersupply_voedingskolom(1), "-32767"), READ(get_columnpowersupply_eenheid(1), "NULL"),
          READ(get_columnpowersupply_voedingskolom(4), "32767"), READ(get_columnpowersupply_offset(4), kFloatMax)},
         {{7, column7(1, 3)}, {7, column7(1, 3)}, {7, column7(1, 3)}, {7, column7(1, 3)}, {7, column7(4, 3)},
          {7, column7(4, 3)}}},
        {"coordinates",
         [] { expectSet(set_xyid(31000, 1.5, 2.5, 0.01, 0.02)); },
         {READ(get_xyid_flag(), "1"), READ(get_xyid_kaarttype(), "31000"), READ(get_xyid_x(), "1.5"),
          READ(get_xyid_y(), "2.5"), READ(get_xyid_epsx(), "0.01"), READ(get_xyid_epsy(), "0.02")},
         {}},
        {"height",
         [] { expectSet(set_zid(31000, -1.25, 0.001)); },
         {READ(get_zid_flag(), "1"), READ(get_zid_hoogtetype_flag(), "1"), READ(get_zid_hoogtetype(), "31000"),
          READ(get_zid_z(), "-1.25"), READ(get_zid_epsz(), "0.001")},
         {}},
        {"object id, start time, time column",
         [] {
             // Three unrelated one-entry keywords are stored together; none records an error, so
             // the case's error list is empty.
             expectSet(set_objectid(42));
             expectSet(set_starttime(12, 30, 15.5f));
             expectSet(set_timecolumn(4, 1, "s"));
         },
         {READ(get_objectid(), "42"), READ(get_starttime_uur(), "12"), READ(get_starttime_minuut(), "30"),
          READ(get_starttime_seconde(), "15.5"), READ(get_timecolumn_kolom(), "4"), READ(get_timecolumn_code(), "1"),
          READ(get_timecolumn_eenheid(), "\"s\"")},
         {}},
        {"one-field texts",
         [] {
             // Each of these keywords keeps a single text; the case checks that each one is
             // returned unchanged.
             expectSet(set_equipment("rig"));
             expectSet(set_projectname("p"));
             expectSet(set_dataformat("ASCII"));
             expectSet(set_datatype("REAL8"));
             expectSet(set_os("DOS"));
             expectSet(set_language("NL"));
             expectSet(set_reportdataformat("F8.3"));
         },
         {READ(get_equipment(), "\"rig\""), READ(get_projectname(), "\"p\""), READ(get_dataformat(), "\"ASCII\""),
          READ(get_datatype(), "\"REAL8\""), READ(get_os(), "\"DOS\""), READ(get_language(), "\"NL\""),
          READ(get_reportdataformat(), "\"F8.3\"")},
         {}},
    };
    // Returns a reference to the function-local static, which lives for the whole program, so
    // holding the reference across tests is fine.
    return cases;
}

// The size_t parameter is an index into accessorCases(), not a case itself.
class AccessorTest : public GefLibraryTest, public ::testing::WithParamInterface<size_t>
{
};

TEST_P(AccessorTest, SetThenRead)
{
    // GetParam ranges over 0 to size()-1, as set up by INSTANTIATE_TEST_SUITE_P below.
    const AccessorCase &c = accessorCases()[GetParam()];
    SCOPED_TRACE(c.what);
    // Bounds in the expected messages follow from these arguments: 3 columns for error 7 and 10
    // scans for the DATACONVERSION scan check.
    ASSERT_EQ(init_gef_for_editing(3, 10), 1);
    // Setters run before any read, so reads see the stored state and errors come out setters
    // first.
    c.set();
    // The call text is added to the failure message so the mismatching getter is named.
    for (const Read &r : c.reads)
        EXPECT_EQ(r.value(), r.expected) << r.call;
    // Errors from both setters and getters are collected once at the end and compared in recording
    // order.
    EXPECT_EQ(takeErrors(), c.errors);
}

// One test per case, named by its index; accessorCases() is evaluated here to get the count.
INSTANTIATE_TEST_SUITE_P(Families, AccessorTest, ::testing::Range(size_t(0), accessorCases().size()));

// Every getter of a keyword that was never stored returns its absent value
// without recording an error.
TEST_F(GefLibraryTest, NeverStoredKeywordsReadAbsent)
{
    // Nothing is stored after init, so every read below meets an absent field.
    ASSERT_EQ(init_gef_for_editing(3, 10), 1);
    // Absent values differ by field, for example 32767, -2147483647, -1, 1, -DBL_MAX or FLT_MAX,
    // so each one is pinned here individually.
    const Read reads[] = {
        READ(get_fileowner_flag(), "0"),
        READ(get_fileowner(), "NULL"),
        READ(get_filedate_jaar(), "32767"),
        READ(get_projectid_type(), "NULL"),
        READ(get_columninfo_flag(1), "0"),
        READ(get_columninfo_eenheid(1), "NULL"),
        READ(get_columninfo_nummer(1), "-1"),
        READ(get_companyid_landcode(), "0"),
        READ(get_companyid_naam(), "NULL"),
        READ(get_firstscan(), "2147483647"),
        READ(get_objectid(), "-2147483647"),
        READ(get_xyid_kaarttype(), "-1"),
        READ(get_xyid_x(), kMinusMax),
        READ(get_xyid_y(), kMinusMax),
        READ(get_xyid_epsx(), "1"),
        READ(get_xyid_epsy(), "1"),
        READ(get_zid_hoogtetype(), "-1"),
        READ(get_zid_z(), kMinusMax),
        READ(get_zid_epsz(), "1"),
        READ(get_columnseparator(), std::string("'\0'", 3)),
        READ(get_columnseparator_flag(), "0"),
        READ(get_columntext_schakelaar(), "0"),
        READ(get_columntext_tekst(), "NULL"),
        READ(get_starttime_seconde(), kFloatMax),
        READ(get_timecolumn_code(), "32767"),
        READ(get_timecolumn_eenheid(), "NULL"),
        READ(get_comment_flag(1), "0"),
        READ(get_structuretext_type9(1), "NULL"),
        READ(get_parent_value(), kMax),
        READ(get_parent_qn(), "32767"),
        READ(get_columnoffset_waarde(1), kMax),
        READ(get_columnamplifier_eindscan(1), "2147483647"),
        READ(get_reportcode_flag(), "0"),
        READ(get_reportvar_waarde(1), kFloatMax),
    };
    // Each getter runs in array order; a mismatch names the call.
    for (const Read &r : reads)
        EXPECT_EQ(r.value(), r.expected) << r.call;
    // Unlike the column getters in SetThenRead, none of these reads records an error.
    EXPECT_TRUE(takeErrors().empty());
}

// The five families that share one layout each, as tables of their functions.
struct CodeFamily {
    // Used in SCOPED_TRACE so a failure names the family.
    const char *keyword;
    // Arguments in order: code, release, versie, update, isoref.
    int32_t (*set)(const char *, int32_t, int32_t, int32_t, const char *);
    int32_t (*flag)();
    const char *(*code)();
    int32_t (*release)();
    int32_t (*versie)();
    int32_t (*update)();
    const char *(*isoref)();
};

// One row per keyword; each row's pointers must all belong to the same keyword or the loop would
// mix families.
const CodeFamily kCodeFamilies[] = {
    {"ANALYSISCODE", set_analysiscode, get_analysiscode_flag, get_analysiscode_code, get_analysiscode_release,
     get_analysiscode_versie, get_analysiscode_update, get_analysiscode_isoref},
    {"FILINGCODE", set_filingcode, get_filingcode_flag, get_filingcode_code, get_filingcode_release,
     get_filingcode_versie, get_filingcode_update, get_filingcode_isoref},
    {"MEASUREMENTCODE", set_measurementcode, get_measurementcode_flag, get_measurementcode_code,
     get_measurementcode_release, get_measurementcode_versie, get_measurementcode_update,
     get_measurementcode_isoref},
    {"SPECIMENCODE", set_specimencode, get_specimencode_flag, get_specimencode_code, get_specimencode_release,
     get_specimencode_versie, get_specimencode_update, get_specimencode_isoref},
    {"PROCEDURECODE", set_procedurecode, get_procedurecode_flag, get_procedurecode_code,
     get_procedurecode_release, get_procedurecode_versie, get_procedurecode_update, get_procedurecode_isoref},
    {"REPORTCODE", set_reportcode, get_reportcode_flag, get_reportcode_code, get_reportcode_release,
     get_reportcode_versie, get_reportcode_update, get_reportcode_isoref},
};

TEST_F(GefLibraryTest, CodeFamilies)
{
    // init_gef_general is enough for these single-entry keywords; no column or scan counts are
    // involved.
    ASSERT_EQ(init_gef_general(1, 1), 1);
    // Checking each flag before its own setter shows that storing one family never sets another's
    // flag.
    for (const CodeFamily &f : kCodeFamilies) {
        SCOPED_TRACE(f.keyword);
        EXPECT_EQ(f.flag(), 0);
        // The empty isoref text is stored as absent and reads back as nullptr.
        EXPECT_EQ(f.set("GEF-CPT-Report", 1, 1, 0, ""), 1);
        EXPECT_EQ(f.flag(), 1);
        EXPECT_STREQ(f.code(), "GEF-CPT-Report");
        EXPECT_EQ(f.release(), 1);
        EXPECT_EQ(f.versie(), 1);
        EXPECT_EQ(f.update(), 0);
        EXPECT_EQ(f.isoref(), nullptr);
    }
    // No family records any error for these values.
    EXPECT_TRUE(takeErrors().empty());
}

// Numbered text keywords sharing one layout: entry number, text, explanation.
struct TextFamily {
    const char *keyword;
    int32_t (*set)(int32_t, const char *, const char *);
    int32_t (*flag)(int32_t);
    const char *(*tekst)(int32_t);
    const char *(*toelichting)(int32_t);
};

// Every family here has entries 1 to 1500, as the loop checks with entry 1500.
const TextFamily kTextFamilies[] = {
    {"ANALYSISTEXT", set_analysistext, get_analysistext_flag, get_analysistext_tekst,
     get_analysistext_toelichting},
    {"FILINGTEXT", set_filingtext, get_filingtext_flag, get_filingtext_tekst, get_filingtext_toelichting},
    {"MEASUREMENTTEXT", set_measurementtext, get_measurementtext_flag, get_measurementtext_tekst,
     get_measurementtext_toelichting},
    {"SPECIMENTEXT", set_specimentext, get_specimentext_flag, get_specimentext_tekst,
     get_specimentext_toelichting},
    {"REPORTTEXT", set_reporttext, get_reporttext_flag, get_reporttext_tekst, get_reporttext_toelichting},
};

// Same setup as the code families; only the entry range is exercised.
TEST_F(GefLibraryTest, TextFamilies)
{
    ASSERT_EQ(init_gef_general(1, 1), 1);
    for (const TextFamily &f : kTextFamilies) {
        SCOPED_TRACE(f.keyword);
        // 1500 is the last valid entry; storing it sets only that entry's flag.
        EXPECT_EQ(f.set(1500, "last", "entry"), 1);
        EXPECT_EQ(f.flag(1500), 1);
        // The neighbouring entry 1499 stays unset.
        EXPECT_EQ(f.flag(1499), 0);
        EXPECT_STREQ(f.tekst(1500), "last");
        EXPECT_STREQ(f.toelichting(1500), "entry");
        EXPECT_EQ(f.tekst(1), nullptr);
        // Entry 0 is refused with error 36, yet the setter still returns 1.
        EXPECT_EQ(f.set(0, "x", "y"), 1);
        // Reading 1501 returns nullptr and records error 6 against 1500.
        EXPECT_EQ(f.tekst(1501), nullptr);
        // Errors are taken inside the loop, so each family's two errors are checked apart from the
        // others.
        EXPECT_EQ(takeErrors(),
                  (std::vector<GefError>{{36, number36(f.keyword, 1500)}, {6, column6(1501, 1500)}}));
    }
}

// Numbered value keywords: entry number, float value, unit, quantity.
struct VarFamily {
    const char *keyword;
    int32_t (*set)(int32_t, float, const char *, const char *);
    int32_t (*flag)(int32_t);
    float (*waarde)(int32_t);
    const char *(*eenheid)(int32_t);
    const char *(*grootheid)(int32_t);
};

// Same keyword set as the text families, plus FILINGVAR, each with value fields.
const VarFamily kVarFamilies[] = {
    {"ANALYSISVAR", set_analysisvar, get_analysisvar_flag, get_analysisvar_waarde, get_analysisvar_eenheid,
     get_analysisvar_grootheid},
    {"FILINGVAR", set_filingvar, get_filingvar_flag, get_filingvar_waarde, get_filingvar_eenheid,
     get_filingvar_grootheid},
    {"MEASUREMENTVAR", set_measurementvar, get_measurementvar_flag, get_measurementvar_waarde,
     get_measurementvar_eenheid, get_measurementvar_grootheid},
    {"SPECIMENVAR", set_specimenvar, get_specimenvar_flag, get_specimenvar_waarde, get_specimenvar_eenheid,
     get_specimenvar_grootheid},
    {"REPORTVAR", set_reportvar, get_reportvar_flag, get_reportvar_waarde, get_reportvar_eenheid,
     get_reportvar_grootheid},
};

TEST_F(GefLibraryTest, VarFamilies)
{
    ASSERT_EQ(init_gef_general(1, 1), 1);
    for (const VarFamily &f : kVarFamilies) {
        SCOPED_TRACE(f.keyword);
        // An empty quantity text is stored as absent, as the null grootheid read shows.
        EXPECT_EQ(f.set(13, -0.5f, "m", ""), 1);
        EXPECT_EQ(f.flag(13), 1);
        // -0.5 is exact in float, so direct equality holds.
        EXPECT_EQ(f.waarde(13), -0.5f);
        EXPECT_STREQ(f.eenheid(13), "m");
        EXPECT_EQ(f.grootheid(13), nullptr);
        // An unset entry reads FLT_MAX and records no error, since only error 36 is expected
        // below.
        EXPECT_EQ(f.waarde(12), FLT_MAX);
        // Entry 1501 is refused with error 36 but still returns 1.
        EXPECT_EQ(f.set(1501, 1.0f, "m", "q"), 1);
        EXPECT_EQ(takeErrors(), (std::vector<GefError>{{36, number36(f.keyword, 1500)}}));
    }
}

// The stored text must survive changes to the caller's buffer.
TEST_F(GefLibraryTest, TextsAreCopiedAndOwnedByTheLibrary)
{
    ASSERT_EQ(init_gef_general(1, 1), 1);
    std::string owner = "first";
    // The return value is not checked; only the copy matters here.
    set_fileowner(owner.c_str());
    // Reassigning replaces the buffer that c_str() pointed at, so the library must not keep that
    // pointer.
    owner = "changed";
    EXPECT_STREQ(get_fileowner(), "first");
}

// Overflowing the comment table is silent: no error and no failing return.
TEST_F(GefLibraryTest, CommentsBeyondTheLastEntryAreDropped)
{
    ASSERT_EQ(init_gef_general(1, 1), 1);
    // Comment i lands in entry i while free places last; the 1501st call still returns 1.
    for (int i = 1; i <= 1501; ++i)
        EXPECT_EQ(set_comment(std::to_string(i).c_str()), 1);
    // Entry 1500 keeps "1500", so the extra call did not overwrite the last entry.
    EXPECT_STREQ(get_comment(1500), "1500");
    // No error is recorded for the dropped comment.
    EXPECT_TRUE(takeErrors().empty());
}

// Scan times fill the 250 entries in order; the 251st call returns 1 and is dropped.
TEST_F(GefLibraryTest, ScanTimesBeyondTheLastEntryAreDropped)
{
    ASSERT_EQ(init_gef_general(1, 1), 1);
    for (int i = 1; i <= 251; ++i)
        EXPECT_EQ(set_scantime(0, float(i), i), 1);
    // Entry 250 holds 250.0f from the 250th call, not 251 from the dropped one.
    EXPECT_EQ(get_scantime_waarde(250), 250.0f);
    // No error is recorded for the dropped scan time.
    EXPECT_TRUE(takeErrors().empty());
}

// init_gef() sets no column count, so a report format cannot be checked against columns.
TEST_F(GefLibraryTest, ReportDataFormatWithoutColumnRecordsError35)
{
    ASSERT_EQ(init_gef(), 1);
    // The format is stored even though error 35 is recorded.
    EXPECT_EQ(set_reportdataformat("F8.3 I5"), 1);
    // Error 35 is recorded at level 1.
    EXPECT_EQ(get_error_level_last(), 1);
    EXPECT_EQ(takeErrors(), (std::vector<GefError>{{35, " GEF 100: Unknown number of columns.\n"}}));
    // Text is kept exactly, including the space between the two items.
    EXPECT_STREQ(get_reportdataformat(), "F8.3 I5");
}

TEST_F(GefLibraryTest, ColumnKeywordsStopAt250WhateverColumnSays)
{
    // Without a matrix COLUMN may be set above 250; column entries still end at 250.
    ASSERT_EQ(init_gef(), 1);
    // COLUMN is accepted at 300, above the 250 the column keywords allow.
    ASSERT_EQ(set_column(300), 1);
    // Column 260 lies above 250 but within COLUMN's 300: it reads absent, DBL_MAX, and records
    // error 7 with bound 300.
    EXPECT_EQ(get_columnvoid(260), DBL_MAX);
    // Even the flag getter records error 7 here, although the column-info flag read in
    // NeverStoredKeywordsReadAbsent records none.
    EXPECT_EQ(get_columninfo_flag(251), 0);
    // Both messages name 300, the COLUMN value, as the bound, though entries stop at 250.
    EXPECT_EQ(takeErrors(), (std::vector<GefError>{{7, column7(260, 300)}, {7, column7(251, 300)}}));
}

} // namespace
