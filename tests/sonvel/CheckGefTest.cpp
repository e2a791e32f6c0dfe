// test_gef: the header syntax, CPT report and data checks.
#include "SonvelTestSupport.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{

// validReport builds a CPT record that passes every check, and each test changes one thing in it.
class CheckGefTest : public GefLibraryTest
{
  protected:
    // A complete CPT report 1.1.0: penetration length and cone resistance.
    void validReport(const std::vector<double> &length = {0.0, 0.02, 0.04, 0.06})
    {
        const auto scans = int32_t(length.size());
        // The loops below rely on this call to start every case again from the same record.
        ASSERT_EQ(init_gef_for_editing(2, scans), 1);
        for (int32_t s = 1; s <= scans; ++s) {
            set_data(1, s, length[size_t(s - 1)]);
            // Cone resistance runs 2, 3, 4 and on, so column 2's minimum is 2 and its maximum is 1
            // plus the number of scans.
            set_data(2, s, 1.0 + s);
        }
        set_columninfo(1, "m", "penetration length", 1);
        set_columninfo(2, "MPa", "cone resistance", 2);
        set_fileowner("Sonvel tests");
        set_filedate(2024, 3, 15);
        set_projectid("CPT", "P-17", nullptr);
        set_companyid("Acme", "12345", 31);
        set_testid("CPT-01");
        // Version 1.1.0 brings ground level in measurementtext 9 and ZID into the CPT rules, so
        // both are set below.
        set_reportcode("GEF-CPT-Report", 1, 1, 0, nullptr);
        set_measurementtext(9, "Maaiveld", "Startniveau");
        set_zid(31000, 0.5, 0.01);
        // The setters must record nothing, so every record a test sees comes from its check.
        ASSERT_TRUE(takeErrors().empty());
    }

    // The errors of one check, with the level of the last of them.
    struct Outcome {
        int32_t result;
        std::vector<GefError> errors;
        int32_t lastLevel;
    };
    Outcome check(const char *kind)
    {
        // The level is taken before takeErrors collects the records.
        const int32_t result = test_gef(kind);
        const int32_t level = get_error_level_last();
        return {result, takeErrors(), level};
    }
};

// Code 42 at level 4 with this text answers any kind that names no check.
const std::string kNotTestable = " GEF 100: This feature can not be tested.\n\n";

TEST_F(CheckGefTest, KindsThatNameNoCheckCannotBeTested)
{
    validReport();
    // Only whole names count: HEADERS and GEF-BORE are refused, and so are the empty and the null
    // kind.
    for (const char *kind : {"CPT", "", "HEADERS", "GEF-BORE", static_cast<const char *>(nullptr)}) {
        SCOPED_TRACE(kind != nullptr ? kind : "(null)");
        const Outcome o = check(kind);
        EXPECT_EQ(o.result, 0);
        EXPECT_EQ(o.errors, (std::vector<GefError>{{42, kNotTestable}}));
        EXPECT_EQ(o.lastLevel, 4);
    }
}

TEST_F(CheckGefTest, CompleteReportPassesEveryCheckInAnyLetterCase)
{
    validReport();
    // Taal is accepted as a kind name and passes on this record as well.
    for (const char *kind :
         {"HEADER", "header", "Taal", "DATA", "data", "GEF-CPT-Report", "gef-cpt-REPORT"}) {
        SCOPED_TRACE(kind);
        const Outcome o = check(kind);
        EXPECT_EQ(o.result, 1);
        // front() is streamed only when the expectation fails, that is only when errors is not
        // empty.
        EXPECT_TRUE(o.errors.empty()) << o.errors.front();
    }
}

TEST_F(CheckGefTest, ChecksDoNotChangeTheRecord)
{
    validReport();
    // Q1 is a valid reportdataformat field here, unlike Q2 further down.
    set_reportdataformat("F8.3 Q1");
    takeErrors();
    for (const char *kind : {"HEADER", "DATA", "GEF-CPT-Report"})
        test_gef(kind);
    // Checking neither rewrites the data format, nor sets the os or data format flags, nor changes
    // the data.
    EXPECT_STREQ(get_reportdataformat(), "F8.3 Q1");
    EXPECT_EQ(get_os_flag(), 0);
    EXPECT_EQ(get_dataformat_flag(), 0);
    EXPECT_EQ(get_data(1, 4), 0.06);
}

// ---- Header syntax ----

struct HeaderCase {
    const char *what;
    std::function<void()> change;
    std::vector<GefError> errors;
    int32_t lastLevel;
};

TEST_F(CheckGefTest, HeaderFindings)
{
    // The second is shown as a whole number, so 60.2 appears as 60 while exactly 60 passes; a '\0'
    // column separator is taken as a blank and passes.
    const HeaderCase cases[] = {
        {"COLUMNINFO beyond COLUMN",
         [] { set_columninfo(4, "m", "x", 4); },
         {{45, " GEF 100: Keyword COLUMNINFO nr. 4 is not allowed (max=2).\n"}},
         4},
        {"COLUMNVOID beyond COLUMN",
         [] { set_columnvoid(3, -1); },
         {{45, " GEF 100: Keyword COLUMNVOID nr. 3 is not allowed (max=2).\n"}},
         4},
        {"separator that is part of numbers",
         [] { set_columnseparator('.'); },
         {{49, " GEF 100: In COLUMNSEPARATOR the separator used: '.' is invalid.\n"}},
         2},
        {"record separator that is a digit",
         [] { set_recordseparator('7'); },
         {{49, " GEF 100: In RECORDSEPARATOR the separator used: '7' is invalid.\n"}},
         2},
        {"equal separators",
         [] {
             // Each separator is valid on its own; only their being equal is reported.
             set_columnseparator(';');
             set_recordseparator(';');
         },
         {{50, " GEF 100: Columnseparator ';' equal to recordseparator ';' is not allowed.\n"}},
         2},
        {"datatype", [] { set_datatype("INT3"); }, {{42, " GEF 100: Illegal datatype\n"}}, 2},
        {"dataformat", [] { set_dataformat("EBCDIC"); }, {{42, " GEF 100: Illegal dataformat\n"}}, 2},
        {"binary data without DATATYPE and OS",
         [] { set_dataformat("binair"); },
         {{44, " GEF 100: Binary data require the keywords DATATYPE and OS.\n"}},
         1},
        {"time column outside the columns",
         [] { set_timecolumn(3, 1, "s"); },
         {{36, " GEF 100: The number for keyword TIMECOLUMN is outside the interval (1, 2).\n"}},
         2},
        {"start date",
         [] { set_startdate(2024, 13, 32); },
         {{51, " GEF 100: In startdate the number of the month 13 is outside the interval (1, 12).\n"},
          {52, " GEF 100: In startdate the number of the day 32 is outside the interval (1, 31).\n"}},
         3},
        {"leap second passes", [] { set_starttime(12, 0, 60.0f); }, {}, -1},
        {"second beyond 60",
         [] { set_starttime(12, 0, 60.2f); },
         {{55, " GEF 100: In starttime the second 60 is outside the interval (0, 59).\n"}},
         3},
        {"start time",
         [] { set_starttime(24, 60, -1.0f); },
         {{53, " GEF 100: In starttime the hour 24 is outside the interval (0, 23).\n"},
          {54, " GEF 100: In starttime the minute 60 is outside the interval (0, 59).\n"},
          {55, " GEF 100: In starttime the second 0 is outside the interval (0, 59).\n"}},
         3},
        {"child without unit and quantity",
         [] { set_child(1, "c.gef", 1.0, nullptr, nullptr, 0, nullptr); },
         {{46,
           " GEF 110: In keyword CHILD value, unit and quantity are either all mandatory or all optional\n"}},
         3},
        {"child without reference",
         [] { set_child(2, nullptr, 1.0, "m", "q", 0, nullptr); },
         {{48, " GEF 110: In keyword CHILD, serial number 2, field 1 is missing.\n"}},
         2},
        {"parent without reference",
         [] { set_parent(nullptr, 1.0, "m", "q", 0, nullptr); },
         {{48, " GEF 110: In keyword PARENT, field 1 is missing.\n"}},
         2},
        {"empty project name",
         [] { set_projectname(""); },
         {{43, " GEF 100: In keyword PROJECTNAME, field 1 is missing.\n"}},
         3},
        {"measurement variable without unit",
         [] { set_measurementvar(12, 4.0f, nullptr, nullptr); },
         {{43, " GEF 100: In keyword MEASUREMENTVAR, serial number 12, field 2 is missing.\n"}},
         3},
        {"procedure code without its code",
         [] { set_procedurecode(nullptr, 1, 0, 0, "-"); },
         {{43, " GEF 100: In keyword PROCEDURECODE, field 1 is missing.\n"}},
         3},
        {"LASTSCAN other than the scans",
         [] { set_lastscan(3); },
         {{1009, " GEF 100: The number of scans read=4 is not in agreement with LASTSCAN=3\n"}},
         4},
        {"empty file owner",
         [] { set_fileowner(""); },
         {{43, " GEF 100: In keyword FILEOWNER, field 1 is missing.\n"}},
         2},
        {"column without quantity name",
         [] { set_columninfo(2, "MPa", nullptr, 2); },
         {{43, " GEF 100: In keyword COLUMNINFO, serial number 2, field 2 is missing.\n"}},
         2},
        {"empty separator is a blank", [] { set_columnseparator('\0'); }, {}, -1},
    };
    for (const HeaderCase &c : cases) {
        SCOPED_TRACE(c.what);
        validReport();
        c.change();
        // The change may not record anything itself; every record must come from the HEADER check.
        ASSERT_TRUE(takeErrors().empty());
        const Outcome o = check("HEADER");
        EXPECT_EQ(o.result, c.errors.empty() ? 1 : 0);
        EXPECT_EQ(o.errors, c.errors);
        // A case without findings expects -1 as the last level.
        EXPECT_EQ(o.lastLevel, c.lastLevel);
    }
}

TEST_F(CheckGefTest, HeaderWithColumn3AndColumninfo4)
{
    // Three columns but COLUMNINFO up to 4, so the maximum in the message follows COLUMN.
    ASSERT_EQ(init_gef_for_editing(3, 1), 1);
    for (int32_t c = 1; c <= 4; ++c)
        set_columninfo(c, "m", "x", c);
    set_fileowner("o");
    set_filedate(2024, 1, 1);
    set_projectid("p", nullptr, nullptr);
    // Only the COLUMNINFO beyond COLUMN is reported; projectid with only its first field set is
    // enough.
    const Outcome o = check("HEADER");
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(o.errors,
              (std::vector<GefError>{{45, " GEF 100: Keyword COLUMNINFO nr. 4 is not allowed (max=3).\n"}}));
    EXPECT_EQ(o.lastLevel, 4);
}

TEST_F(CheckGefTest, EmptyRecordMissesTheMandatoryKeywords)
{
    // With nothing set every mandatory keyword is reported, GEFID under its own code 9.
    const Outcome o = check("HEADER");
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(o.errors, (std::vector<GefError>{{9, " GEF 100: Keyword GEFID is missing.\n"},
                                               {43, " GEF 100: Keyword COLUMN is missing.\n"},
                                               {43, " GEF 100: Keyword FILEOWNER is missing.\n"},
                                               {43, " GEF 100: Keyword FILEDATE is missing.\n"},
                                               {43, " GEF 100: Keyword PROJECTID is missing.\n"}}));
}

TEST_F(CheckGefTest, InvalidReportDataFormatFailsTheHeader)
{
    validReport();
    set_reportdataformat("F8.3 Q2");
    takeErrors();
    const Outcome o = check("HEADER");
    EXPECT_EQ(o.result, 0);
    // An invalid field gives two records: one naming the field and a general one after it.
    EXPECT_EQ(o.errors,
              (std::vector<GefError>{{23, " GEF 100:\tInvalid format field in reportdataformat: Q2\n"},
                                     {42, " GEF 100: Het rapportdataformatveld bevat ongeldige formats\n"}}));
    EXPECT_EQ(o.lastLevel, 3);
}

// ---- CPT report ----

TEST_F(CheckGefTest, NonAscendingLengthsAreReportedByScanAndRun)
{
    struct Case {
        std::vector<double> length;
        std::vector<GefError> errors;
        int32_t lastLevel;
    };
    // Scans whose length does not rise above the previous one are grouped: a single scan is
    // reported as At scan, a run as From scan until. In the second case scans 3 and 4 both repeat
    // scan 2's 0.01, giving one run from 3 to 4; in the third the repeats fall into scans 3, 5 and
    // 7 to 8.
    const Case cases[] = {
        {{0.0, 0.02, 0.02, 0.06},
         {{2005, " GEF-CPT-Report 110: At scan 3 a non-ascending penetration length is encountered.\n"}},
         14},
        {{0.0, 0.01, 0.01, 0.01, 0.05},
         {{2005,
           " GEF-CPT-Report 110: From scan 3 until 4 non-ascending penetration lengths are encountered.\n"}},
         14},
        {{0.0, 0.01, 0.01, 0.02, 0.02, 0.03, 0.03, 0.03},
         {{2005, " GEF-CPT-Report 110: At scan 3 a non-ascending penetration length is encountered.\n"},
          {2005, " GEF-CPT-Report 110: At scan 5 a non-ascending penetration length is encountered.\n"},
          {2005,
           " GEF-CPT-Report 110: From scan 7 until 8 non-ascending penetration lengths are encountered.\n"}},
         14},
        // A step of less than 0.0001 does not count as a step.
        {{0.0, 0.00005, 0.1},
         {{2005, " GEF-CPT-Report 110: At scan 2 a non-ascending penetration length is encountered.\n"}},
         14},
        // A falling column passes the ascending part but has negative lengths.
        {{0.0, -0.02, -0.04},
         {{2005,
           " GEF-CPT-Report 110: No negative penetration length allowed for version 1.1.0 and above.\n"},
          {2005, " GEF-CPT-Report 110: Penetration length is negative\n"}},
         13},
    };
    for (const Case &c : cases) {
        // Every case has at least one record, so front() names the case.
        SCOPED_TRACE(c.errors.front().text);
        validReport(c.length);
        const Outcome o = check("GEF-CPT-Report");
        EXPECT_EQ(o.result, 0);
        EXPECT_EQ(o.errors, c.errors);
        EXPECT_EQ(o.lastLevel, c.lastLevel);
    }
}

TEST_F(CheckGefTest, VoidLengthsTakeNoPartInTheAscendingCheck)
{
    // The void value sits at scan 3, and scan 4 repeats scan 2's 0.02, yet no non-ascending record
    // appears: pairs that include a void value are passed over.
    validReport({0.0, 0.02, -9999.0, 0.02, 0.04});
    set_columnvoid(1, -9999.0);
    const Outcome o = check("GEF-CPT-Report");
    // The void value is still a negative length.
    EXPECT_EQ(
        o.errors,
        (std::vector<GefError>{
            {2005,
             " GEF-CPT-Report 110: No negative penetration length allowed for version 1.1.0 and above.\n"}}));
}

TEST_F(CheckGefTest, VersionThatDoesNotExist)
{
    validReport();
    // Release 1 version 2 does not exist, giving code 2010 at level 11.
    set_reportcode("GEF-CPT-Report", 1, 2, 0, nullptr);
    const Outcome o = check("GEF-CPT-Report");
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(o.errors,
              (std::vector<GefError>{
                  {2010, " GEF-CPT-Report 100: Reportcode release 1 version 2 update 0 does not exist.\n"}}));
    EXPECT_EQ(o.lastLevel, 11);

    validReport();
    // The procedure code's version is checked the same way.
    set_procedurecode("GEF-CPT-Report", 1, 0, 3, "-");
    EXPECT_EQ(
        check("GEF-CPT-Report").errors,
        (std::vector<GefError>{
            {2010, " GEF-CPT-Report 100: Procedurecode release 1 version 0 update 3 does not exist.\n"}}));
}

TEST_F(CheckGefTest, RecordsThatAreNoCptReport)
{
    const std::vector<GefError> notCpt = {{2005, " GEF-CPT-Report 110: This is not a CPT Report\n"}};
    validReport();
    // With bore codes in both the report and the procedure code, the record is no CPT report and
    // only that is recorded.
    set_reportcode("GEF-BORE-Report", 1, 0, 0, nullptr);
    set_procedurecode("GEF-BORE-Report", 1, 0, 0, nullptr);
    Outcome o = check("GEF-CPT-Report");
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(o.errors, notCpt);
    EXPECT_EQ(o.lastLevel, 11);

    // A procedure code that merely contains the standard's name is too
    // little from 1.1.0 on.
    ASSERT_EQ(init_gef_for_editing(2, 2), 1);
    // From 1.1.0 the procedure code must be exactly GEF-CPT-Report, so this record is also refused
    // as a CPT report.
    set_procedurecode("MY-CPT-REPORT", 1, 1, 0, nullptr);
    o = check("GEF-CPT-Report");
    EXPECT_EQ(o.errors,
              (std::vector<GefError>{
                  {2005, " GEF-CPT-Report 110: 1,1,0 and higher requires Procedurecode: GEF-CPT-Report\n"},
                  notCpt.front()}));

    // Before 1.1.0 it is enough: the record is checked as a CPT report.
    ASSERT_EQ(init_gef_for_editing(2, 2), 1);
    set_procedurecode("MY-CPT-REPORT", 1, 0, 0, nullptr);
    // Version 1.0.0 lets the record through to the CPT rules, whose first record is code 2004 on
    // the columns; the not-a-CPT record is absent.
    o = check("GEF-CPT-Report");
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(std::count(o.errors.begin(), o.errors.end(), notCpt.front()), 0);
    EXPECT_EQ(o.errors.front().code, 2004);
}

TEST_F(CheckGefTest, Version110NeedsGroundLevelAndZid)
{
    // A report without MEASUREMENTTEXT 9 and ZID.
    ASSERT_EQ(init_gef_for_editing(2, 4), 1);
    // Lengths 0, 0.02, 0.04 and 0.06 rise, so only the keywords this record lacks are reported.
    for (int32_t s = 1; s <= 4; ++s) {
        set_data(1, s, 0.02 * (s - 1));
        set_data(2, s, 1.0);
    }
    set_columninfo(1, "m", "penetration length", 1);
    set_columninfo(2, "MPa", "cone resistance", 2);
    set_companyid("Acme", "12345", 31);
    set_testid("CPT-01");
    set_reportcode("GEF-CPT-Report", 1, 1, 0, nullptr);
    // Two records, both with code 2007: one for ground level and one for ZID.
    Outcome o = check("GEF-CPT-Report");
    EXPECT_EQ(
        o.errors,
        (std::vector<GefError>{
            {2007, " GEF-CPT-Report 110: In MEASUREMENTTEXT serial number 9 field 1 is mandatory.\n"},
            {2007, " GEF-CPT-Report 110: Keyword ZID is mandatory, however not present in your data\n"}}));
    EXPECT_EQ(o.lastLevel, 12);

    // Declared 1.0.0 the same record passes.
    set_reportcode("GEF-CPT-Report", 1, 0, 0, nullptr);
    o = check("GEF-CPT-Report");
    EXPECT_EQ(o.result, 1);
    EXPECT_TRUE(o.errors.empty());
}

TEST_F(CheckGefTest, RequiredKeywordsAndColumns)
{
    ASSERT_EQ(init_gef_for_editing(2, 2), 1);
    set_data(1, 2, 1.0);
    set_data(2, 2, 1.0);
    // Length and cone resistance in each other's place.
    set_columninfo(1, "MPa", "cone resistance", 2);
    set_columninfo(2, "m", "penetration length", 1);
    set_testid("");
    const Outcome o = check("GEF-CPT-Report");
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(
        o.errors,
        (std::vector<GefError>{
            {2008, " GEF-CPT-Report 100: Penetration length must be in column 1.\n"},
            {2009, " GEF-CPT-Report 100: Cone resistance must be in column 2.\n"},
            {2006, " GEF-CPT-Report 100: Keyword COMPANYID is mandatory, however not present in your data\n"},
            {2006, " GEF-CPT-Report 100: In TESTID field 1 is mandatory.\n"}}));

    ASSERT_EQ(init_gef_for_editing(2, 2), 1);
    set_companyid("Acme", "1", 31);
    set_testid("t");
    // Only column 1 of scan 2 gets a value and no COLUMNINFO is set; the check then gives the same
    // 2004 record twice.
    set_data(1, 2, 1.0);
    EXPECT_EQ(check("GEF-CPT-Report").errors,
              (std::vector<GefError>{
                  {2004, " GEF-CPT-Report 100: Column 1 and 2 are mandatory. Missing or incomplete.\n"},
                  {2004, " GEF-CPT-Report 100: Column 1 and 2 are mandatory. Missing or incomplete.\n"}}));
}

TEST_F(CheckGefTest, FirstReadingAgainstPreExcavatedDepth)
{
    const std::string message =
        " GEF-CPT-Report 110: First reading does not coincide with pre-excavated depth\n";
    validReport({0.5, 0.52, 0.54});
    // Pre-excavated depth in var 13 equals the first length of 0.5, so the report passes.
    set_measurementvar(13, 0.5f, "m", "voorgeboorde diepte");
    EXPECT_EQ(check("GEF-CPT-Report").result, 1);

    // 0.3 differs from the first reading of 0.5, giving one record at level 13.
    set_measurementvar(13, 0.3f, "m", "voorgeboorde diepte");
    Outcome o = check("GEF-CPT-Report");
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(o.errors, (std::vector<GefError>{{2005, message}}));
    EXPECT_EQ(o.lastLevel, 13);

    // A new record without var 13 and a first reading of 0.5 gives the same message, at level 3.
    validReport({0.5, 0.52, 0.54});
    o = check("GEF-CPT-Report");
    EXPECT_EQ(o.errors, (std::vector<GefError>{{2005, message}}));
    EXPECT_EQ(o.lastLevel, 3);

    // Within 0.001 of zero no pre-excavation is needed.
    validReport({0.0009, 0.02, 0.04});
    EXPECT_EQ(check("GEF-CPT-Report").result, 1);
}

// ---- Data ----

TEST_F(CheckGefTest, ReportedMinimumAndMaximumOffBy10ppmOnlyWarn)
{
    // Header maximum 1.0 against the actual 1.0001 differs by 100 ppm, over the 10 ppm limit; the
    // record is at level 4 and the result stays 1.
    validReport({0.0, 0.5, 1.0001});
    set_columnminmax(1, 0.0, 1.0);
    Outcome o = check("DATA");
    EXPECT_EQ(o.result, 1);
    EXPECT_EQ(o.errors,
              (std::vector<GefError>{{1012, " GEF-DATA: for column 1 the actual maximum 1.000100e+00 differs "
                                            "more than 10 ppm from its value reported in the header: "
                                            "1.000000e+00\n\n"}}));
    EXPECT_EQ(o.lastLevel, 4);

    // 1.000100005 lies within about 0.005 ppm of the actual 1.0001, so no record.
    set_columnminmax(1, 0.0, 1.000100005);
    EXPECT_TRUE(check("DATA").errors.empty());

    // Column 2 holds 2, 3 and 4; the stated minimum of 2.5 is 25% off, while the maximum of 4
    // matches.
    set_columnminmax(2, 2.5, 4.0);
    o = check("DATA");
    EXPECT_EQ(o.result, 1);
    EXPECT_EQ(o.errors,
              (std::vector<GefError>{{1012, " GEF-DATA: for column 2 the actual minimum 2.000000e+00 differs "
                                            "more than 10 ppm from its value reported in the header: "
                                            "2.500000e+00\n\n"}}));
}

TEST_F(CheckGefTest, VoidValuesAreLeftOutOfTheMinimumAndMaximum)
{
    // With the void -9999 left out, the column runs from 0.5 to 1.0, matching the header.
    validReport({-9999.0, 0.5, 1.0});
    set_columnvoid(1, -9999.0);
    set_columnminmax(1, 0.5, 1.0);
    EXPECT_EQ(check("DATA").result, 1);
    EXPECT_TRUE(takeErrors().empty());

    // Both values are void: no valid data, code 1010 at level 3 and result 0.
    validReport({-9999.0, -9999.0});
    set_columnvoid(1, -9999.0);
    set_columnminmax(1, 0.5, 1.0);
    const Outcome o = check("DATA");
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(o.errors, (std::vector<GefError>{{1010, " GEF-DATA: No valid data found in column 1.\n"}}));
    EXPECT_EQ(o.lastLevel, 3);
}

TEST_F(CheckGefTest, DataCheckFindings)
{
    validReport();
    // LASTSCAN 2 against four scans read gives code 1009 at level 4.
    set_lastscan(2);
    Outcome o = check("DATA");
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(o.errors,
              (std::vector<GefError>{
                  {1009, " GEF 100: The number of scans read=4 is not in agreement with LASTSCAN=2\n"}}));
    EXPECT_EQ(o.lastLevel, 4);

    // Without scans the difference is severe.
    ASSERT_EQ(init_gef_for_editing(0, 0), 1);
    set_lastscan(3);
    o = check("DATA");
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(o.lastLevel, 1);

    free_gef();
    // After init_gef without COLUMN, the data check reports only that keyword.
    ASSERT_EQ(init_gef(), 1);
    o = check("DATA");
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(o.errors, (std::vector<GefError>{{43, " GEF 100: Keyword COLUMN is missing.\n"}}));
    EXPECT_EQ(o.lastLevel, 1);
}

TEST_F(CheckGefTest, NothingHappensWithoutTheRecord)
{
    free_gef();
    // Without a record test_gef returns 0.
    EXPECT_EQ(test_gef("HEADER"), 0);
    // A record is created again so the library holds one after the test.
    init_gef();
}

} // namespace
