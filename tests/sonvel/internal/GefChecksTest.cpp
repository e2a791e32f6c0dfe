// The checks on records filled the way the header reader fills them, where
// fields can be left out and any value can arrive.
#include "GefChecks.h"
#include "GefCptReport.h"
#include "GefKeywordStore.h"
#include "GefLifecycle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace
{

using namespace sonvel;

// One header line: the keyword name and its fields as text, the way the header reader hands them
// over.
struct Line {
    const char *name;
    std::vector<const char *> fields;
};

// The part of an error record a test compares; the defaulted == lets whole vectors of findings be
// compared member by member.
struct Finding {
    int32_t code;
    int32_t level;
    std::string message;
    bool operator==(const Finding &) const = default;
};

// Lets gtest print a finding in full when a comparison of findings fails.
std::ostream &operator<<(std::ostream &os, const Finding &f)
{
    return os << "{" << f.code << ", " << f.level << ", \"" << f.message << "\"}";
}

// Holds one record that is filled through the keyword store, plus a cursor into its error store,
// so each test sees only the findings its own step produced.
class GefChecksTest : public ::testing::Test
{
  protected:
    // A small valid header: file id, two columns each with its column info, owner, date and
    // project id. The GEFID case below expects true with no findings, so this base passes
    // checkHeader by itself.
    void SetUp() override
    {
        // COLUMN is 2 here, which matches the upper bound 2 in the TIMECOLUMN and COLUMNAMPLIFIER
        // findings below.
        store({{"GEFID", {"1", "1", "0"}},
               {"COLUMN", {"2"}},
               {"COLUMNINFO", {"1", "m", "length", "1"}},
               {"COLUMNINFO", {"2", "MPa", "qc", "2"}},
               {"FILEOWNER", {"me"}},
               {"FILEDATE", {"2024", "1", "2"}},
               {"PROJECTID", {"CPT", "1"}}});
    }

    // Copies at most args.size() fields into a value-initialised GefArgs, so any further fields
    // are dropped and missing fields stay default.
    void store(const std::vector<Line> &lines)
    {
        for (const Line &line : lines) {
            GefArgs args{};
            for (size_t i = 0; i < line.fields.size() && i < args.size(); ++i)
                args[i] = line.fields[i];
            // The value mode is set to Text before each line, so every value reaches storeKeyword
            // as text.
            record.setValueMode(GefValueMode::Text);
            storeKeyword(record, line.name, args);
        }
    }

    // The findings recorded since the previous call.
    std::vector<Finding> findings()
    {
        // seen moves past every record read, so a second call returns only records added since the
        // first.
        std::vector<Finding> out;
        for (; seen < record.errors.size(); ++seen) {
            const GefErrorRecord &r = record.errors.at(seen);
            // The message is formatted now from the stored record, not kept from the time it was
            // recorded.
            out.push_back({r.code, r.level, record.errors.message(r)});
        }
        return out;
    }

    GefRecord record;
    // Index of the first error record not yet returned by findings().
    size_t seen = 0;
};

TEST_F(GefChecksTest, HeaderFindingsOfTextLines)
{
    struct Case {
        std::vector<Line> lines;
        std::vector<Finding> findings;
    };
    // Each case adds its lines on top of the base header and lists, in order, the findings
    // checkHeader must add. One line can give two findings: "60.4999" seconds show as 60 and fail
    // the 0–59 interval.
    const Case cases[] = {
        {{{"XYID", {"31000", "1", "2", "0.01"}}},
         {{42, 4, " GEF 100: Both accuracies of X and Y must be either given or omitted.\n\n"}}},
        {{{"XYID", {"31000", "", "2"}}}, {{43, 3, " GEF 100: In keyword XYID, field 2 is missing.\n"}}},
        {{{"ZID", {"31000"}}}, {{43, 3, " GEF 100: In keyword ZID, field 2 is missing.\n"}}},
        {{{"CHILD", {"3", "c.gef", "1", "m", "q", "", "why"}}},
         {{47, 3, " GEF 110: In keyword CHILD serial number 3 fields previous to 6 are missing.\n"}}},
        {{{"PARENT", {"p.gef", "1", "m", "q", "", "why"}}},
         {{47, 3, " GEF 110: In keyword PARENT serial number 0 fields previous to 6 are missing.\n"}}},
        {{{"COLUMNMINMAX", {"1", "", "5"}}},
         {{43, 3, " GEF 100: In keyword COLUMNMINMAX, serial number 1, field 1 is missing.\n"}}},
        {{{"COLUMNVOID", {"2", ""}}},
         {{43, 2, " GEF 100: In keyword COLUMNVOID, serial number 2, field 1 is missing.\n"}}},
        {{{"COLUMNOFFSET", {"2"}}},
         {{43, 3, " GEF 100: In keyword COLUMNOFFSET, serial number 2, field 1 is missing.\n"}}},
        {{{"COLUMNAMPLIFIER", {"1", "0.5"}}},
         {{43, 3, " GEF 100: In keyword COLUMNAMPLIFIER, serial number 1, field 2 is missing.\n"}}},
        {{{"COLUMNAMPLIFIER", {"3", "0.5", "1"}},
          {"COLUMNMINMAX", {"3", "0", "1"}},
          {"COLUMNOFFSET", {"4", "1", "0"}}},
         {{45, 4, " GEF 100: Keyword COLUMNAMPLIFIER nr. 3 is not allowed (max=2).\n"},
          {45, 4, " GEF 100: Keyword COLUMNMINMAX nr. 3 is not allowed (max=2).\n"},
          {45, 4, " GEF 100: Keyword COLUMNOFFSET nr. 4 is not allowed (max=2).\n"}}},
        {{{"COLUMNTEXT", {""}}}, {{43, 2, " GEF 100: In keyword COLUMNTEXT, field 1 is missing.\n"}}},
        {{{"FIRSTSCAN", {""}}}, {{43, 4, " GEF 100: In keyword FIRSTSCAN, field 1 is missing.\n"}}},
        {{{"LASTSCAN", {""}}}, {{43, 2, " GEF 100: In keyword LASTSCAN, field 1 is missing.\n"}}},
        {{{"DATATYPE", {""}}}, {{43, 3, " GEF 100: In keyword DATATYPE, field 1 is missing.\n"}}},
        {{{"DATAFORMAT", {""}}}, {{43, 2, " GEF 100: In keyword DATAFORMAT, field 1 is missing.\n"}}},
        {{{"TIMECOLUMN", {""}}},
         {{43, 3, " GEF 100: In keyword TIMECOLUMN, field 1 is missing.\n"},
          {36, 2, " GEF 100: The number for keyword TIMECOLUMN is outside the interval (1, 2).\n"}}},
        {{{"STARTDATE", {"2024", "", "40"}}},
         {{43, 3, " GEF 100: In keyword STARTDATE, field 2 is missing.\n"},
          {52, 3, " GEF 100: In startdate the number of the day 40 is outside the interval (1, 31).\n"}}},
        {{{"STARTTIME", {"12", "0", "60.4999"}}},
         {{55, 3, " GEF 100: In starttime the second 60 is outside the interval (0, 59).\n"}}},
        {{{"SCANTIME", {""}}},
         {{43, 3, " GEF 100: In keyword SCANTIME, serial number 1, field 1 is missing.\n"},
          {43, 3, " GEF 100: In keyword SCANTIME, serial number 1, field 2 is missing.\n"}}},
        {{{"DATACONVERSION", {"5", "1", "2", "", "x"}}},
         {{48, 3, " GEF 110: In keyword DATACONVERSION, serial number 5, field 3 is missing.\n"}}},
        {{{"OS", {""}}, {"LANGUAGE", {""}}},
         {{43, 2, " GEF 100: In keyword OS, field 1 is missing.\n"},
          {43, 3, " GEF 100: In keyword LANGUAGE, field 1 is missing.\n"}}},
        {{{"REPORTCODE", {"GEF-CPT-Report", "1", "", "0"}}},
         {{43, 3, " GEF 100: In keyword REPORTCODE, field 3 is missing.\n"}}},
        {{{"ANALYSISTEXT", {"7", ""}}},
         {{43, 3, " GEF 100: In keyword ANALYSISTEXT, serial number 7, field 1 is missing.\n"}}},
        {{{"GEFID", {"1", "", "0"}}}, {}}, // a second GEFID is refused by the store
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lines.front().name);
        // Clearing the record and storing the base header again makes every case start from the
        // same header.
        record.reset();
        SetUp();
        store(c.lines);
        // Drops whatever storing raised, so only checkHeader's own findings are compared.
        findings();
        // checkHeader must return true exactly when the case expects no findings.
        EXPECT_EQ(checkHeader(record), c.findings.empty() ? true : false);
        EXPECT_EQ(findings(), c.findings);
    }
}

// The COLUMN field is empty but a void for column 250 is given; only the missing field may be
// reported, with level 1, and no finding for column 250.
TEST_F(GefChecksTest, ColumnWithoutItsFieldChecksAll250Columns)
{
    store({{"COLUMN", {""}}, {"COLUMNVOID", {"250", "-1"}}});
    // Clears the findings raised while storing.
    findings();
    EXPECT_FALSE(checkHeader(record));
    EXPECT_EQ(findings(),
              (std::vector<Finding>{{43, 1, " GEF 100: In keyword COLUMN, field 1 is missing.\n"}}));
}

// A column count of INT32_MAX would produce far more findings than the store holds; the checks
// must stop with the store at exactly its capacity.
TEST_F(GefChecksTest, HugeColumnCountStopsOnceTheStoreIsFull)
{
    store({{"COLUMN", {"2147483647"}}});
    findings();
    EXPECT_FALSE(checkHeader(record));
    EXPECT_EQ(record.errors.size(), GefErrorStore::kCapacity);
}

// A NaN compares false against both bounds of any interval, yet the test expects code 55, so NaN
// seconds must count as out of range.
TEST_F(GefChecksTest, SecondsThatAreNoNumberFail)
{
    const int32_t hour = 12, minute = 0;
    const float seconds = std::nanf("");
    // storeBinary takes pointers to typed values, so the seconds arrive as a float rather than as
    // text.
    storeBinary(record, "STARTTIME", {&hour, &minute, &seconds});
    findings();
    EXPECT_FALSE(checkHeader(record));
    const std::vector<Finding> found = findings();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].code, 55);
}

// Each case gives the REPORTCODE or PROCEDURECODE lines and whether the file counts as a CPT
// report, with release, version and update; -1 marks a part not found.
TEST_F(GefChecksTest, CptReportRecognitionAndVersion)
{
    struct Case {
        std::vector<Line> lines;
        bool recognised;
        ReportVersion version;
    };
    // A REPORTCODE without its version fields gives way to a full PROCEDURECODE; "gef_cpt_report"
    // and "OLD-CPT_REPORT" are recognised, "GEF-CPT-Report-X" is not, and a release alone does not
    // qualify.
    const Case cases[] = {
        {{{"REPORTCODE", {"gef_cpt_report", "1", "1", "0"}}}, true, {1, 1, 0}},
        {{{"REPORTCODE", {"GEF-CPT-Report", "1"}}, {"PROCEDURECODE", {"GEF-CPT-Report", "1", "0", "0"}}},
         true,
         {1, 0, 0}},
        {{{"PROCEDURECODE", {"GEF-CPT-Report", "1", "0", "0"}}}, true, {1, 0, 0}},
        {{{"PROCEDURECODE", {"OLD-CPT_REPORT", "1", "0"}}}, true, {1, 0, -1}},
        {{{"PROCEDURECODE", {"GEF-CPT-Report", "1"}}}, false, {1, -1, -1}},
        {{{"REPORTCODE", {"GEF-CPT-Report-X", "1", "1", "0"}}}, false, {-1, -1, -1}},
        {{}, false, {-1, -1, -1}},
    };
    for (const Case &c : cases) {
        // The trace shows the first field of the first line, or "nothing" for the empty case.
        SCOPED_TRACE(c.lines.empty() ? "nothing" : c.lines.front().fields.front());
        // The base header is not stored again here, so only the case's own lines are in the
        // record.
        record.reset();
        store(c.lines);
        EXPECT_EQ(isCptReport(record), c.recognised);
        const ReportVersion v = cptReportVersion(record);
        EXPECT_EQ(v.release, c.version.release);
        EXPECT_EQ(v.version, c.version.version);
        EXPECT_EQ(v.update, c.version.update);
    }
}

// A PROCEDURECODE with no update field must pass checkCptReport with no finding at all.
TEST_F(GefChecksTest, UnknownUpdateCountsAsBeforeVersion110)
{
    store({{"COLUMNINFO", {"1", "m", "length", "1"}},
           {"COMPANYID", {"a", "1", "31"}},
           {"TESTID", {"t"}},
           {"LASTSCAN", {"2"}},
           {"PROCEDURECODE", {"OLD-CPT_REPORT", "1", "0"}}});
    // Room for the scans must be made before the matrix values are assigned.
    ASSERT_TRUE(allocateMatrix(record, 2, 2));
    record.data.matrix = {0.0, 0.02, 1.0, 1.0};
    findings();
    EXPECT_TRUE(checkCptReport(record));
    EXPECT_TRUE(findings().empty());
}

// The only depth column carries quantity 11, and checkCptReport must judge the scans by it, giving
// three findings in the order listed.
TEST_F(GefChecksTest, CorrectedDepthStandsInForTheLength)
{
    store({{"COLUMNINFO", {"1", "m", "depth", "11"}},
           {"COMPANYID", {"a", "1", "31"}},
           {"TESTID", {"t"}},
           {"LASTSCAN", {"3"}},
           {"MEASUREMENTTEXT", {"9", "Maaiveld"}},
           {"ZID", {"31000", "0.5"}},
           {"REPORTCODE", {"GEF-CPT-Report", "1", "1", "0"}},
           {"PROCEDURECODE", {"GEF-CPT-Report", "1", "1", "0"}}});
    // Two columns by three scans, to match LASTSCAN 3.
    ASSERT_TRUE(allocateMatrix(record, 2, 3));
    record.data.matrix = {0.3, 0.2, 0.2, 1.0, 1.0, 1.0};
    findings();
    // Levels 13, 3 and 14 are all recorded under code 2005, each with its own text.
    EXPECT_FALSE(checkCptReport(record));
    EXPECT_EQ(
        findings(),
        (std::vector<Finding>{
            {2005, 13, " GEF-CPT-Report 110: Depth is negative\n"},
            {2005, 3, " GEF-CPT-Report 110: First reading does not coincide with pre-excavated depth\n"},
            {2005, 14, " GEF-CPT-Report 110: At scan 3 a non-ascending corrected depth is encountered.\n"}}));
}

} // namespace
