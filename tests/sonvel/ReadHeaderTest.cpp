// read_gef: the version line and the header grammar.
#include "ReadTestSupport.h"

namespace
{

using ReadHeaderTest = GefReadTest;

const std::string kData = "1 2\n";
const std::string kColumns = "#COLUMN= 2\n";

TEST_F(ReadHeaderTest, EscapedCommaStaysInTheFieldWithItsBackslash)
{
    // The backslash keeps the comma inside the single COMMENT field, and the stored text keeps the
    // backslash too, so the value comes back exactly as written and no error is recorded.
    ASSERT_EQ(readText(gefFile(kColumns + "#COMMENT= a\\, b\n", kData)), 1);
    EXPECT_STREQ(get_comment(1), "a\\, b");
    EXPECT_TRUE(takeErrors().empty());
}

TEST_F(ReadHeaderTest, TwoBackslashesLeaveTheCommaASeparator)
{
    // In the file this is a\\, b: the two backslashes escape each other, so the comma separates.
    // COMMENT keeps "a\\", and the extra field " b" is error 34 because COMMENT takes one
    // parameter.
    ASSERT_EQ(readText(gefFile(kColumns + "#COMMENT= a\\\\, b\n", kData)), 1);
    EXPECT_STREQ(get_comment(1), "a\\\\");
    EXPECT_EQ(takeErrors(),
              (std::vector<GefError>{
                  {34, " GEF 100: In keyword COMMENT more parameters than allowed (=1) are found.\n"}}));
}

TEST_F(ReadHeaderTest, EscapesAtTheStartOfAField)
{
    // Position 1 after a backslash, position 2 after one backslash, and the
    // three-backslash rule; a separator at position 0 always ends the field.
    ASSERT_EQ(readText(gefFile(kColumns + "#COMMENT=\\,x\n#COMMENT=a\\,y\n#COMMENT= a\\\\\\,z\n"
                                          "#COMMENT=,w\n#COMMENT= a\\#b\n",
                               kData)),
              1);
    // A backslash at position 0 escapes the comma at position 1, so both characters stay in the
    // field.
    EXPECT_STREQ(get_comment(1), "\\,x");
    // A comma at position 2 after a single backslash also stays in the field.
    EXPECT_STREQ(get_comment(2), "a\\,y");
    // In the file this is a\\\,z: the first two backslashes pair up and the third escapes the
    // comma, so the whole text is one field.
    EXPECT_STREQ(get_comment(3), "a\\\\\\,z");
    // The fourth line starts with a comma, which ends an empty first field; its w becomes a second
    // field.
    EXPECT_EQ(get_comment(4), nullptr); // an empty text counts as not given
    // The backslash is kept before '#' as well, and the text stays one field.
    EXPECT_STREQ(get_comment(5), "a\\#b");
    // The only error comes from the fourth line, whose w is a second COMMENT field.
    EXPECT_EQ(takeErrors(),
              (std::vector<GefError>{
                  {34, " GEF 100: In keyword COMMENT more parameters than allowed (=1) are found.\n"}}));
}

TEST_F(ReadHeaderTest, FieldsAreTrimmedOfBlanksAndControlCharactersOnly)
{
    // The trailing blank, tab and \r around abc are all trimmed, so both \n and \r\n line ends are
    // covered here.
    ASSERT_EQ(readText(gefFile(
                  kColumns + "#PROJECTNAME=  abc \t\r\n#FILEOWNER= Caf\xE9\r\n#TESTID= \xE9t\xE9 \n", kData)),
              1);
    EXPECT_STREQ(get_projectname(), "abc");
    // Windows-1252 letters are no blanks.
    EXPECT_STREQ(get_fileowner(), "Caf\xE9");
    // The \xE9 byte at both ends of the field survives the trim.
    EXPECT_STREQ(get_testid(), "\xE9t\xE9");
    EXPECT_TRUE(takeErrors().empty());
}

TEST_F(ReadHeaderTest, KeywordsInAnyCaseWithBlanksBeforeTheEqualsSign)
{
    // This file has no gefFile wrapper. It has a blank before '=' in GEFID, a lower-case keyword,
    // a tab after '#' and around the keyword, and a lower-case EOH, and all are accepted. The
    // single row 1 2 therefore reads as scan 1.
    ASSERT_EQ(readText("#GEFID = 1,0,0\n#column   = 2\n#\tFileOwner\t=x\n#eoh=\n1 2\n"), 1);
    EXPECT_EQ(get_gefid_release(), 1);
    EXPECT_EQ(get_gefid_versie(), 0);
    EXPECT_EQ(get_column(), 2);
    EXPECT_STREQ(get_fileowner(), "x");
    EXPECT_EQ(get_nr_scans(), 1);
}

TEST_F(ReadHeaderTest, LineWithoutHashAddsFieldsToTheKeywordBefore)
{
    // The line without '#' adds "second" as a further FILEOWNER field. FILEOWNER allows one, so
    // error 34 follows and "first" is kept.
    ASSERT_EQ(readText(gefFile(kColumns + "#FILEOWNER= first\nsecond\n", kData)), 1);
    EXPECT_STREQ(get_fileowner(), "first");
    EXPECT_EQ(takeErrors(),
              (std::vector<GefError>{
                  {34, " GEF 100: In keyword FILEOWNER more parameters than allowed (=1) are found.\n"}}));
}

TEST_F(ReadHeaderTest, EscapedLineEndInTheLastFieldIsCutThere)
{
    ASSERT_EQ(readText(gefFile(kColumns + "#FILEOWNER= first\\\nsecond\n", kData)), 1);
    EXPECT_STREQ(get_fileowner(), "first\\");
}

TEST_F(ReadHeaderTest, DataStartsBehindTheEohLine)
{
    // The EOH line is tried with CR LF, with LF, and with blanks on both sides of '='. Each form
    // must leave the data starting on the next line.
    for (const char *eoh : {"#EOH=\r\n", "#EOH=\n", "#EOH    =   \r\n"}) {
        // With COLUMN= 1, the values 7 and 8 are one scan each, so two scans are expected.
        ASSERT_EQ(readText("#GEFID= 1, 1, 0\r\n#COLUMN= 1\r\n" + std::string(eoh) + "7\r\n8\r\n"), 1) << eoh;
        EXPECT_EQ(get_nr_scans(), 2) << eoh;
        EXPECT_DOUBLE_EQ(get_data(1, 1), 7.0) << eoh;
    }
}

TEST_F(ReadHeaderTest, DatatypeReal8WhenAbsent)
{
    // With no DATATYPE keyword, the reader fills in REAL8 and sets the flag to 1.
    ASSERT_EQ(readText(gefFile(kColumns, kData)), 1);
    EXPECT_EQ(get_datatype_flag(), 1);
    EXPECT_STREQ(get_datatype(), "REAL8");
}

TEST_F(ReadHeaderTest, VersionLineIsCheckedBeforeAnythingElse)
{
    struct Case {
        const char *line;
        int32_t result;
    };
    // The first row is accepted: blanks after commas, a blank before '=' and lower case are
    // allowed. The rest are refused: version 1,1,1, release 2, a blank before the first comma,
    // only two numbers, a misspelled keyword, and a file whose first line is not GEFID.
    const Case cases[] = {
        {"#GEFID= 1, 1, 0\n", 1}, {"#GEFID = 1,0,0\n", 1},  {"#gefid=1, 1,0\n", 1},
        {"#GEFID= 1, 1, 1\n", 0}, {"#GEFID= 2, 0, 0\n", 0}, {"#GEFID= 1 , 1, 0\n", 0},
        {"#GEFID= 1, 1\n", 0},    {"#GEFIX= 1, 1, 0\n", 0}, {"#COLUMN= 2\n", 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(readText(std::string(c.line) + kColumns + "#EOH=\n" + kData), c.result) << c.line;
        // Drains each case's errors so they do not pile up; their content is not checked here.
        takeErrors();
    }
}

TEST_F(ReadHeaderTest, RefusedVersionRecordsErrors9And37)
{
    // The file is written directly because error 37 names the file's full path.
    const std::string file = files.write("v111.gef", "#GEFID= 1, 1, 1\n#COLUMN= 2\n#EOH=\n1 2\n");
    EXPECT_EQ(read_gef(file.c_str()), 0);
    EXPECT_EQ(takeErrors(), (std::vector<GefError>{
                                {9, " GEF 100: Keyword GEFID is missing.\n"},
                                {37, " GEF 100: Error found while reading the header of " + file + ".\n"}}));
    // The refused version leaves error level 1, and the COLUMN line after it is not stored.
    EXPECT_EQ(get_error_level_last(), 1);
    EXPECT_EQ(get_column_flag(), 0);
}

TEST_F(ReadHeaderTest, VersionLineLooksAtItsFirst254Characters)
{
    // "#COMMENT= " is 10 characters, so the x's fill positions 10 to 259 and "GEFID" starts at
    // 261. That is past the first 254 characters, so the file is refused.
    const std::string late = "#COMMENT= " + std::string(250, 'x') + " GEFID= 1, 1, 0\n";
    EXPECT_EQ(readText(late + kColumns + "#EOH=\n" + kData), 0);
}

TEST_F(ReadHeaderTest, HeaderWithoutEohFails)
{
    EXPECT_EQ(readText("#GEFID= 1, 1, 0\n#COLUMN= 2\n"), 0);
    EXPECT_EQ(takeErrors(), (std::vector<GefError>{{10, " GEF 100:\tKeyword EOH is missing.\n"}}));
    // A missing EOH gives error level 2 and a result of 0.
    EXPECT_EQ(get_error_level_last(), 2);
    // What was stored stays readable.
    EXPECT_EQ(get_column(), 2);
    // A count of -1 shows that no data block was read.
    EXPECT_EQ(get_nr_scans(), -1);
}

TEST_F(ReadHeaderTest, KeywordLongerThanTheLineLimitEndsTheHeader)
{
    // 2000 letters before '=' exceed the reader's line limit.
    const std::string longLine = "#" + std::string(2000, 'A') + "= 1\n";
    EXPECT_EQ(readText(gefFile(kColumns + longLine, kData)), 0);
    const std::vector<GefError> errors = takeErrors();
    // Only the first two errors and the last one are fixed. The number of data errors in between
    // depends on how the remaining header lines are read.
    ASSERT_GE(errors.size(), 3u);
    EXPECT_EQ(errors[0], (GefError{13, " GEF 100:\tIncomplete keyword.\n"}));
    EXPECT_EQ(errors[1], (GefError{10, " GEF 100:\tKeyword EOH is missing.\n"}));
    // The rest of the header is taken as data.
    EXPECT_EQ(errors.back().code, 1001);
}

TEST_F(ReadHeaderTest, LineLimitsOfTheOtherScans)
{
    struct Case {
        std::string file;
        int32_t code;
    };
    // Text after a line end belongs to the keyword before it, so only the
    // first line can lack its "#".
    const Case cases[] = {
        {"GEFID= 1, 1, 0" + std::string(1100, ' ') + "#COLUMN= 2\n#EOH=\n1 2\n", 11},
        {"#GEFID= 1, 1, 0\n#" + std::string(1100, ' ') + "COLUMN= 2\n#EOH=\n1 2\n", 12},
        {"#GEFID= 1, 1, 0\n#COLUMN" + std::string(1100, ' ') + "= 2\n#EOH=\n1 2\n", 14},
    };
    // The 1100 blanks sit before the first '#' (error 11), between '#' and the keyword (12), or
    // between the keyword and '=' (14).
    for (const Case &c : cases) {
        EXPECT_EQ(readText(c.file), 0) << c.code;
        const std::vector<GefError> errors = takeErrors();
        ASSERT_GE(errors.size(), 2u) << c.code;
        EXPECT_EQ(errors[0].code, c.code);
        // Each case then also fails to find EOH.
        EXPECT_EQ(errors[1].code, 10);
    }
}

TEST_F(ReadHeaderTest, LongFieldsAndManyFieldsAreCut)
{
    const std::string longText(3000, 'x');
    ASSERT_EQ(readText(gefFile(kColumns + "#FILEOWNER= " + longText +
                                   "\n#MEASUREMENTTEXT= 3, a, b, c, d, e, f, g, "
                                   "h, i, j, k, l, m, n\n",
                               kData)),
              1);
    // std::string(1023, 'x').substr(1) is 1022 x's, so the 3000-character field is cut to 1022
    // characters.
    EXPECT_EQ(std::string(get_fileowner()), std::string(1023, 'x').substr(1));
    // Only the number, text and explanation of MEASUREMENTTEXT are stored; the fields d to n are
    // dropped, and the read still returns 1.
    EXPECT_STREQ(get_measurementtext_tekst(3), "a");
    EXPECT_STREQ(get_measurementtext_toelichting(3), "b");
}

TEST_F(ReadHeaderTest, MissingFileIsError5)
{
    const std::string missing = files.path() + "/missing.gef";
    EXPECT_EQ(read_gef(missing.c_str()), 0);
    // Error 5 names the path that could not be opened.
    EXPECT_EQ(takeErrors(), (std::vector<GefError>{{5, " GEF 100: Cannot open file " + missing + ".\n"}}));
    // A null path also gives 0; its errors are not checked.
    EXPECT_EQ(read_gef(nullptr), 0);
}

TEST_F(ReadHeaderTest, ReadingResetsTheRecordAndKeepsTheValueMode)
{
    ASSERT_EQ(readText(gefFile(kColumns + "#PROJECTNAME= one\n", kData)), 1);
    ASSERT_EQ(readText(gefFile(kColumns, kData)), 1);
    // The second read clears PROJECTNAME left from the first.
    EXPECT_EQ(get_projectname_flag(), 0);
    // Still binary mode: a setter's number is taken as a number.
    EXPECT_EQ(set_column(1), 1);
    EXPECT_EQ(get_column(), 1);
}

TEST_F(ReadHeaderTest, APlaceGivenTwiceKeepsTheLineInANamedSystem)
{
    // A marine sounding gives its own reference level first, then the named system;
    // of two named lines the first stays, and a repeated single keyword of any other
    // kind is still replaced by its last line.
    const struct {
        std::string lines;
        int32_t zidCode;
        double z;
        int32_t xyidCode;
        double x;
    } cases[] = {
        {"#ZID= 00000, 0.00\n#ZID= 31000, -17.69\n#XYID= 0, 1, 2\n#XYID= 31000, 70000, 450000\n", 31000,
         -17.69, 31000, 70000},
        {"#ZID= 31000, -17.69\n#ZID= 00000, 0.00\n#XYID= 31000, 70000, 450000\n#XYID= 0, 1, 2\n", 31000,
         -17.69, 31000, 70000},
        {"#ZID= 31000, -1.5\n#ZID= 32000, -2.5\n#XYID= 31000, 10, 20\n#XYID= 32000, 30, 40\n", 31000, -1.5,
         31000, 10},
        {"#ZID= 0, 1.25\n#ZID= 00000, 2.25\n#XYID= 0, 5, 6\n#XYID= , 7, 8\n", 0, 1.25, 0, 5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lines);
        // Each case also repeats FILEOWNER, to check that a plain keyword still keeps its last
        // line.
        ASSERT_EQ(readText(gefFile(kColumns + c.lines + "#FILEOWNER= first\n#FILEOWNER= last\n", kData)), 1);
        // Case 1 has 00000 then 31000, and case 2 the reverse; both keep 31000. Case 3 keeps the
        // first of two named codes, 31000. Case 4 has two zero codes, and its first line stays.
        EXPECT_EQ(get_zid_hoogtetype(), c.zidCode);
        EXPECT_DOUBLE_EQ(get_zid_z(), c.z);
        EXPECT_EQ(get_xyid_kaarttype(), c.xyidCode);
        EXPECT_DOUBLE_EQ(get_xyid_x(), c.x);
        EXPECT_STREQ(get_fileowner(), "last");
        EXPECT_TRUE(takeErrors().empty());
    }
    // A setter still replaces the place.
    EXPECT_EQ(set_zid(0, 3.5, 0.01), 1);
    EXPECT_EQ(get_zid_hoogtetype(), 0);
    EXPECT_DOUBLE_EQ(get_zid_z(), 3.5);
}

TEST_F(ReadHeaderTest, CptReportWithoutVersionFieldsIsError2005)
{
    // REPORTCODE without release, version and update numbers leaves them at -1, which is error
    // 2005 at level 11 and a result of 0.
    EXPECT_EQ(
        readText(gefFile(kColumns + "#REPORTCODE= GEF-CPT-Report\n#COLUMNINFO= 1, m, lengte, 1\n", kData)),
        0);
    EXPECT_EQ(takeErrors(),
              (std::vector<GefError>{
                  {2005, " GEF-CPT-Report 110: Illegal release -1, version -1, or update -1.\n"}}));
    EXPECT_EQ(get_error_level_last(), 11);
}

} // namespace
