// The writer on records filled the way the header reader fills them: every
// field a text, so fields can be left out.
#include "GefWrite.h"
#include "GefHeaderWriter.h"
#include "GefKeywordStore.h"
#include "GefLifecycle.h"
#include "sonvel/TempFolder.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

namespace
{

using namespace sonvel;

// One header line as the header reader hands it over: a keyword name and its fields as texts, in
// order, with an empty text for a field that was left out.
struct Line {
    const char *name;
    std::vector<const char *> fields;
};

// Stores one header line, its fields as texts.
void store(GefRecord &record, const Line &line)
{
    // Fields past the capacity of GefArgs are dropped, and the entries after the last given field
    // stay as args{} leaves them.
    GefArgs args{};
    for (size_t i = 0; i < line.fields.size() && i < args.size(); ++i)
        args[i] = line.fields[i];
    // Text mode is set before the keyword is stored, so every field is kept as a text the way the
    // header reader fills records, not parsed into numbers.
    record.setValueMode(GefValueMode::Text);
    storeKeyword(record, line.name, args);
}

// The header lines before "#EOH=".
std::string linesOf(const GefRecord &record)
{
    std::string header = gefHeaderText(record);
    // Relies on gefHeaderText ending in "#EOH=" with a bare "\n"; the file writeGef makes ends its
    // lines with "\r\n" instead, as dataOf shows.
    header.erase(header.size() - std::string("#EOH=\n").size());
    return header;
}

// Each case stores its lines in order into a fresh record and compares the whole header. For
// example, GEFID with fields "", "", "7" is written "1, 1, 7": the two left-out fields become 1.
TEST(GefHeaderWriterTest, FieldsLeftOutOfTextLines)
{
    struct Case {
        std::vector<Line> lines;
        const char *written;
    };
    const Case cases[] = {
        {{{"GEFID", {"1"}}}, "#GEFID= 1, 1, 0\n"},
        {{{"GEFID", {"", "", "7"}}}, "#GEFID= 1, 1, 7\n"},
        {{{"FILEOWNER", {""}}}, "#FILEOWNER= Unfortunately unknown\n"},
        {{{"PROJECTID", {"", "17"}}}, "#PROJECTID= Unfortunately unknown\n"},
        {{{"COLUMNINFO", {"3", "m", "length"}}}, "#COLUMNINFO= 3, m, length\n"},
        {{{"ANALYSISCODE", {"A", "1", "0", "0", "iso"}}}, "#ANALYSISCODE= A, 1, 0, 0, iso\n"},
        {{{"SPECIMENTEXT", {"4", "", "note"}}}, "#SPECIMENTEXT= 4, , note\n"},
        {{{"REPORTVAR", {"2", "x", "", "q"}}}, "#REPORTVAR= 2, 0.000000, , q\n"},
        {{{"CHILD", {"2", "ref"}}}, "#CHILD= 2, ref\n"},
        {{{"CHILD", {"2", "ref", "1.5", "m", "q"}}}, "#CHILD= 2, ref, 1.5, m, q\n"},
        // An explanation is written only after a quantity number.
        {{{"CHILD", {"2", "ref", "1.5", "m", "q", "", "why"}}}, "#CHILD= 2, ref, 1.5, m, q\n"},
        {{{"PARENT", {"p.gef", "", "m"}}}, "#PARENT= p.gef\n"},
        {{{"DATACONVERSION", {"1", "2", "3", "m", "i", "u"}}}, "#DATACONVERSION= 1, 2, 3, m, i, u\n"},
        {{{"DATACONVERSION", {"1", "2", "3", "m", "i", "u", "", "5"}}},
         "#DATACONVERSION= 1, 2, 3, m, i, u\n"},
        {{{"FIRSTSCAN", {""}}}, "#FIRSTSCAN= 1\n"},
        {{{"COLUMNAMPLIFIER", {"1", "0.5", "2"}}}, "#COLUMNAMPLIFIER= 1, 0.500000, 2.000000\n"},
        {{{"COLUMNAMPLIFIER", {"1", "0.5", "2", "3", "", "mV"}}},
         "#COLUMNAMPLIFIER= 1, 0.500000, 2.000000, 3\n"},
        {{{"COLUMNOFFSET", {"1", "7"}}}, "#COLUMNOFFSET= 1, 7, 0.0\n"},
        {{{"COLUMNPOWERSUPPLY", {"1", "", "", "2"}}}, "#COLUMNPOWERSUPPLY= 1, 0.000000, 1.000000, 2\n"},
        {{{"XYID", {"31000", "155000.123", "463000.5"}}}, "#XYID= 31000, 155000.123, 463000.5\n"},
        {{{"XYID", {"31000", "155000.123", "463000.5", "0.5"}}},
         "#XYID= 31000, 155000.1, 463000.5, 0.5, 0.0\n"},
        {{{"ZID", {"31000", "1.5"}}}, "#ZID= 31000, 1.5\n"},
        {{{"ZID", {"31000", "1.5", "0.001"}}}, "#ZID= 31000, 1.500, 0.001\n"},
        {{{"TIMECOLUMN", {"1"}}}, "#TIMECOLUMN= 1, 1, s\n"},
        {{{"TIMECOLUMN", {"1", "", "min"}}}, "#TIMECOLUMN= 1, 1, s\n"},
        {{{"SCANFREQUENCY", {"50"}}, {"SCANTIME", {"0.1", "20"}}},
         "#SCANTIME= 0.020000, 1\n#SCANTIME= 0.100000, 20\n"},
        {{{"COMMENT", {"one"}}, {"COMMENT", {""}}, {"COMMENT", {"three"}}},
         "#COMMENT= one\n#COMMENT= \n#COMMENT= three\n"},
        {{{"RECORDSEPARATOR", {""}}}, "#RECORDSEPARATOR=  \n"},
        {{{"STARTTIME", {"12", "0"}}}, "#STARTTIME= 12, 0, 0.000000\n"},
        // A second line for the same keyword replaces the first.
        {{{"LASTSCAN", {"5"}}, {"LASTSCAN", {"6"}}}, "#LASTSCAN= 6\n"},
    };
    // A new record per case keeps the keywords of one case out of the next.
    for (const Case &c : cases) {
        // The expected text names the failing case in the output.
        SCOPED_TRACE(c.written);
        GefRecord record;
        for (const Line &l : c.lines)
            store(record, l);
        EXPECT_EQ(linesOf(record), c.written);
    }
}

// COLUMN says 1, yet both COLUMNVOID instances are written, sorted by number (1 before 250) though
// 250 was stored first. STRUCTURETEXT is written before STRUCTURETYPE, and its empty fields are
// left out, so nine fields become "COLUMNVOID, x, nine".
TEST(GefHeaderWriterTest, ANumberedKeywordIsWrittenForEveryGivenInstanceWhateverColumnSays)
{
    GefRecord record;
    storeText(record, "COLUMN", {"1"});
    storeText(record, "COLUMNVOID", {"250", "-1"});
    storeText(record, "COLUMNVOID", {"1", "-2"});
    storeText(record, "STRUCTURETYPE", {"COLUMNVOID", "t"});
    storeText(record, "STRUCTURETEXT", {"COLUMNVOID", "", "", "x", "", "", "", "", "nine"});
    EXPECT_EQ(linesOf(record), "#COLUMN= 1\n"
                               "#STRUCTURETEXT= COLUMNVOID, x, nine\n"
                               "#STRUCTURETYPE= COLUMNVOID, t\n"
                               "#COLUMNVOID= 1, -2.000000\n"
                               "#COLUMNVOID= 250, -1.000000\n");
}

// A STRUCTURETYPE with no matching STRUCTURETEXT is dropped from the header.
TEST(GefHeaderWriterTest, StructureTypeWithoutStructureTextIsNotWritten)
{
    GefRecord record;
    storeText(record, "COLUMN", {"1"});
    storeText(record, "STRUCTURETYPE", {"COLUMN", "t"});
    EXPECT_EQ(linesOf(record), "#COLUMN= 1\n");
}

// Only the year is given, so the month and day are filled from the local date at write time.
TEST(GefHeaderWriterTest, MissingFiledateFieldsAreToday)
{
    GefRecord record;
    storeText(record, "FILEDATE", {"2020"});
    std::vector<std::string> todays;
    // The expected line is built once before and once after writing, so a date change during the
    // write still matches one of them. tm_mon counts from 0, hence the +1.
    auto today = [&todays] {
        const std::time_t now = std::time(nullptr);
        std::tm t{};
        localtime_r(&now, &t);
        todays.push_back("#FILEDATE= 2020, " + std::to_string(t.tm_mon + 1) + ", " +
                         std::to_string(t.tm_mday) + "\n");
    };
    today();
    const std::string written = linesOf(record);
    today();
    EXPECT_TRUE(written == todays[0] || written == todays[1]) << written;

    // Only the day is given now. The first 15 characters are "#FILEDATE= " (11) plus the
    // four-digit current year.
    storeText(record, "FILEDATE", {"", "", "9"});
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    EXPECT_EQ(linesOf(record).substr(0, 15), "#FILEDATE= " + std::to_string(t.tm_year + 1900));
}

// Each decimal steps up once the accuracy falls below a power of ten: 0.1 gives 1, 0.099999 gives
// 2. A negative accuracy gives 0. With accuracy 0 the value's own digits decide: 123456.7 gives 1,
// 0.1234567 gives 6, 0.0000001 gives 0. For 155000.123 the table expects an accuracy of 5e-11 to
// give 3.
TEST(GefHeaderWriterTest, CoordinateDecimalsFollowTheAccuracy)
{
    struct Case {
        double value, accuracy;
        int decimals;
    };
    const Case cases[] = {
        {1.0, -0.1, 0},   {1.0, 1.0, 0},      {1.0, 0.99999, 1},      {1.0, 0.5, 1},
        {1.0, 0.1, 1},    {1.0, 0.099999, 2}, {1.0, 0.05, 2},         {1.0, 0.01, 2},
        {1.0, 0.001, 3},  {1.0, 0.0001, 4},   {1.0, 1e-9, 9},         {1.0, 9.9999e-10, 10},
        {1.0, 1e-10, 10}, {123456.7, 0, 1},   {0.1234567, 0, 6},      {-2.5, 0, 1},
        {12.0, 0, 0},     {0.0000001, 0, 0},  {155000.123, 5e-11, 3},
    };
    for (const Case &c : cases)
        EXPECT_EQ(coordinateDecimals(c.value, c.accuracy), c.decimals) << c.value << " " << c.accuracy;
}

TEST(GefWriteTest, OutputFormatOfReportDataFormatTokens)
{
    struct Case {
        const char *token;
        const char *format; // nullptr: not a format
    };
    const Case cases[] = {
        {"F8.3", "%8.3lf"}, {"E12.4", "%12.4le"}, {"g10", "%10lg"},     {"f", "%lf"},
        {"I5", "%5.0lf"},   {"i", "%.0lf"},       {"F-8.3", "%-8.3lf"}, {"E+9.2", "%+9.2le"},
        {"X7", nullptr},    {"I5.2", nullptr},    {"F8.3x", nullptr},   {"F%n", nullptr},
        {"F1234", nullptr}, {"F8.1234", nullptr}, {"5F", nullptr},      {"D8.3", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.token);
        const std::optional<std::string> format = outputFormat(c.token);
        if (c.format == nullptr)
            EXPECT_FALSE(format.has_value());
        else
            EXPECT_EQ(format.value_or("none"), c.format);
    }
}

// columnFormats is indexed from 1, so entry 0 stays empty. With COLUMN 4 and three tokens, column
// 4 repeats the last token E9.2, and column 5, past COLUMN, stays empty. Blanks and tabs both
// separate tokens.
TEST(GefWriteTest, ColumnFormatsRepeatTheLastTokenUpToColumn)
{
    GefRecord record;
    storeText(record, "COLUMN", {"4"});
    storeText(record, "REPORTDATAFORMAT", {"F8.3  I5\tE9.2"});
    const std::vector<std::optional<std::string>> expected = {std::nullopt, "%8.3lf", "%5.0lf",
                                                              "%9.2le",     "%9.2le", std::nullopt};
    for (size_t c = 0; c < expected.size(); ++c)
        EXPECT_EQ(record.columnFormats[c], expected[c]) << c;

    // More tokens than columns: each token has its column, up to 250.
    std::string many;
    // Token i goes to column i+1. Column 5 gets token 4, "F4" to "%4lf"; column 250 gets token
    // 249, "F9" to "%9lf". The ten tokens past 250 add no error.
    for (int i = 0; i < 260; ++i)
        many += "F" + std::to_string(i % 10) + " ";
    storeText(record, "REPORTDATAFORMAT", {many.c_str()});
    EXPECT_EQ(record.columnFormats[5], "%4lf");
    EXPECT_EQ(record.columnFormats[250], "%9lf");
    EXPECT_EQ(record.errors.size(), 0u);

    // reset clears the formats worked out from REPORTDATAFORMAT.
    record.reset();
    EXPECT_FALSE(record.columnFormats[1].has_value());
}

// A lowercase "e4" passes. In "Q1 F8.3 %d" each bad token is recorded as its own error carrying
// its text, while the good F8.3 adds none.
TEST(GefWriteTest, ReportDataFormatCheckRecordsEveryBadToken)
{
    GefRecord record;
    storeText(record, "COLUMN", {"1"});
    storeText(record, "REPORTDATAFORMAT", {"F8.3 e4"});
    EXPECT_TRUE(reportDataFormatValid(record));
    storeText(record, "REPORTDATAFORMAT", {"Q1 F8.3 %d"});
    // Errors are counted from here, because the earlier stores may already have recorded some.
    const size_t before = record.errors.size();
    EXPECT_FALSE(reportDataFormatValid(record));
    ASSERT_EQ(record.errors.size(), before + 2);
    EXPECT_EQ(record.errors.at(before).text, "Q1");
    EXPECT_EQ(record.errors.at(before + 1).text, "%d");
    EXPECT_EQ(record.errors.at(before + 1).level, kGefMinor);
}

class GefWriteFileTest : public ::testing::Test
{
  protected:
    // A record of columns x scans as init_gef_for_editing leaves it, without
    // its PROCEDURECODE.
    void prepare(int32_t columns, int32_t scans)
    {
        // The record is reset first, so that each prepare starts from an empty record whatever an
        // earlier step stored.
        record.reset();
        ASSERT_TRUE(allocateMatrix(record, columns, scans));
        // Scan texts are sized to the scans; setText takes scan numbers from 1, as the test below
        // uses 1 and 3 of 3.
        record.data.scanTexts.reset(scans);
        setColumn(record, columns);
        setLastscan(record, scans);
    }

    // Writes into the test's temporary folder and reads the bytes back; a failing writeGef is
    // reported but its partial file is still returned.
    std::string written()
    {
        const std::string path = folder.file("out.gef");
        EXPECT_TRUE(writeGef(record, path.c_str()));
        const std::string file = readBytes(path);
        return file;
    }

    // 7 is the length of "#EOH=\r\n"; everything after it is the data block.
    static std::string dataOf(const std::string &file) { return file.substr(file.find("#EOH=\r\n") + 7); }

    GefRecord record;
    TempFolder folder;
};

TEST_F(GefWriteFileTest, ScanTextsFollowTheValuesWhenColumntextIsOn)
{
    prepare(2, 3);
    // The matrix holds one column after another: with 2 columns and 3 scans, column 1 is 1, 2, 3
    // and column 2 is 4, 5, 6, as the expected lines show.
    record.data.matrix = {1, 2, 3, 4, 5, 6};
    // A text containing the column separator is written unchanged.
    record.data.scanTexts.setText(1, "Zs1;zand");
    record.data.scanTexts.setText(3, "Kz");
    storeText(record, "COLUMNSEPARATOR", {";"});
    storeText(record, "RECORDSEPARATOR", {"!"});
    storeText(record, "COLUMNTEXT", {"1"});
    // Each scan's text follows the last value and its separator; a scan with no text leaves the
    // field empty before the record separator "!" and CRLF.
    EXPECT_EQ(dataOf(written()), "1.0000e+00;4.0000e+00;Zs1;zand!\r\n"
                                 "2.0000e+00;5.0000e+00;!\r\n"
                                 "3.0000e+00;6.0000e+00;Kz!\r\n");
    // Other switches leave the texts out.
    storeText(record, "COLUMNTEXT", {"2"});
    EXPECT_EQ(dataOf(written()), "1.0000e+00;4.0000e+00;!\r\n"
                                 "2.0000e+00;5.0000e+00;!\r\n"
                                 "3.0000e+00;6.0000e+00;!\r\n");
}

TEST_F(GefWriteFileTest, ColumnBeyondTheMatrixWritesNoData)
{
    prepare(2, 2);
    // The header reader stores COLUMN without asking the matrix.
    storeText(record, "COLUMN", {"3"});
    // The write refuses with exactly one error, code 1002, and leaves no file in the folder.
    EXPECT_FALSE(writeGef(record, folder.file("out.gef").c_str()));
    ASSERT_EQ(record.errors.size(), 1u);
    EXPECT_EQ(record.errors.at(0).code, 1002);
    EXPECT_TRUE(folder.names().empty());
}

// With the pending flag set, the gef_cpt_report REPORTCODE and the PROCEDURECODE are written as
// version 1, 1, 0, while MEASUREMENTCODE stays 1, 0, 0. The write clears the flag, so the next
// write leaves a REPORTCODE of 1, 0, 0 as stored.
TEST_F(GefWriteFileTest, ConvertedReportGetsVersion1OnTheNextWriteOnly)
{
    prepare(1, 1);
    storeText(record, "REPORTCODE", {"gef_cpt_report", "1", "0", "0"});
    storeText(record, "PROCEDURECODE", {"MY-CPT-REPORT", "1", "0", "0"});
    storeText(record, "MEASUREMENTCODE", {"GEF-CPT-Report", "1", "0", "0"});
    record.pendingVersionUpdate = true;
    std::string file = written();
    EXPECT_NE(file.find("#REPORTCODE= gef_cpt_report, 1, 1, 0\r\n"), std::string::npos) << file;
    EXPECT_NE(file.find("#PROCEDURECODE= MY-CPT-REPORT, 1, 1, 0\r\n"), std::string::npos) << file;
    EXPECT_NE(file.find("#MEASUREMENTCODE= GEF-CPT-Report, 1, 0, 0\r\n"), std::string::npos) << file;
    EXPECT_FALSE(record.pendingVersionUpdate);

    storeText(record, "REPORTCODE", {"GEF-CPT-Report", "1", "0", "0"});
    file = written();
    EXPECT_NE(file.find("#REPORTCODE= GEF-CPT-Report, 1, 0, 0\r\n"), std::string::npos) << file;
}

// A report code that only begins with the standard's name keeps its version even with the flag
// set.
TEST_F(GefWriteFileTest, ReportCodeOfAnotherStandardIsNotStamped)
{
    prepare(1, 1);
    storeText(record, "REPORTCODE", {"GEF-CPT-Report-X", "1", "0", "0"});
    record.pendingVersionUpdate = true;
    EXPECT_NE(written().find("#REPORTCODE= GEF-CPT-Report-X, 1, 0, 0\r\n"), std::string::npos);
}

} // namespace
