// Writing the record as a GEF file through write_gef.
#include "SonvelTestSupport.h"
#include "TempFolder.h"

#include <clocale>
#include <string>
#include <vector>

namespace
{

// Each test gets a fresh library and a folder of its own. written() always writes out.gef, so each
// call replaces the file from the previous call.
class WriteGefTest : public GefLibraryTest
{
  protected:
    // Writes the record and returns the file's bytes; "" when nothing was written.
    std::string written(int32_t expectedResult = 1)
    {
        const std::string path = folder.file("out.gef");
        EXPECT_EQ(write_gef(path.c_str()), expectedResult);
        // When write_gef fails and no file exists, the ifstream in readBytes fails to open and an
        // empty string comes back.
        return readBytes(path);
    }

    // The two-column record of the basic example.
    void twoByTwo()
    {
        // The tests call this again to start over, relying on init_gef_for_editing to make the
        // record anew along with its separators and listener.
        ASSERT_EQ(init_gef_for_editing(2, 2), 1);
        set_data(1, 1, 0.0);
        set_data(1, 2, 0.02);
        set_data(2, 1, 1.5);
        set_data(2, 2, -0.25);
    }

    TempFolder folder;
};

// The header lines end in CR LF, and each value is written as %.4e followed by a blank, the last
// blank included.
const std::string kTwoByTwoFile = "#GEFID= 1, 1, 0\r\n"
                                  "#COLUMN= 2\r\n"
                                  "#DATAFORMAT= ASCII\r\n"
                                  "#LASTSCAN= 2\r\n"
                                  "#PROCEDURECODE= GEF-CPT-Report, 1, 0, 0, -\r\n"
                                  "#OS= DOS\r\n"
                                  "#EOH=\r\n"
                                  "0.0000e+00 1.5000e+00 \r\n"
                                  "2.0000e-02 -2.5000e-01 \r\n";

// The header lines of the file, each with its line end.
std::vector<std::string> headerLines(const std::string &file)
{
    // Lines are split at '\n' and keep their line end. The split stops after the "#EOH=" line,
    // whether it ends in CR LF or LF, so data rows are never returned. A trailing piece without
    // '\n' is dropped.
    std::vector<std::string> lines;
    size_t begin = 0;
    while (begin < file.size()) {
        const size_t end = file.find('\n', begin);
        if (end == std::string::npos)
            break;
        lines.push_back(file.substr(begin, end + 1 - begin));
        if (lines.back() == "#EOH=\r\n" || lines.back() == "#EOH=\n")
            break;
        begin = end + 1;
    }
    return lines;
}

bool hasLine(const std::string &file, const std::string &line)
{
    // Lines are compared whole, line end included: a line matches only in the header and only with
    // its exact CR LF.
    for (const std::string &l : headerLines(file)) {
        if (l == line)
            return true;
    }
    return false;
}

TEST_F(WriteGefTest, SmallRecordIsWrittenLineForLineWithCrLf)
{
    twoByTwo();
    EXPECT_EQ(written(), kTwoByTwoFile);
    EXPECT_TRUE(takeErrors().empty());
    // The write steps leave their keywords in the record.
    EXPECT_STREQ(get_os(), "DOS");
    EXPECT_STREQ(get_dataformat(), "ASCII");
}

TEST_F(WriteGefTest, NumbersIgnoreTheProcessLocale)
{
    // The setting is copied into a std::string because the pointer setlocale returns can be
    // overwritten by the next call.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // A German locale writes decimal commas through printf. The expected lines still use '.',
    // which shows the writer does not follow the process locale.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "no German locale installed";
    twoByTwo();
    set_columnvoid(1, -9999.5);
    set_xyid(31000, 123456.7, 456789.1, 0.01, 0.01);
    const std::string file = written();
    // The locale is restored before the checks, so later tests run under the one they started
    // with.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_TRUE(hasLine(file, "#COLUMNVOID= 1, -9999.500000\r\n")) << file;
    EXPECT_TRUE(hasLine(file, "#XYID= 31000, 123456.70, 456789.10, 0.01, 0.01\r\n")) << file;
    EXPECT_NE(file.find("2.0000e-02 -2.5000e-01 \r\n"), std::string::npos) << file;
}

TEST_F(WriteGefTest, EveryKeywordIsWrittenInItsOrderAndFormat)
{
    // Keywords are set in a scrambled order, and the file is compared byte for byte with a stored
    // reference file, so any change in order or format fails here.
    ASSERT_EQ(init_gef_for_editing(3, 2), 1);
    const double rows[2][3] = {{0.0, 1.5, 0.01}, {0.02, -0.25, 0.015}};
    for (int32_t s = 1; s <= 2; ++s)
        for (int32_t c = 1; c <= 3; ++c)
            set_data(c, s, rows[s - 1][c - 1]);
    // Set in an order of their own: the writer has its fixed one.
    set_timecolumn(3, 1, "s");
    set_language("NL");
    set_starttime(9, 30, 15.5f);
    set_startdate(2024, 3, 14);
    set_scantime(0, 0.02f, 1);
    set_recordseparator('!');
    set_reportvar(1, 1.0f, "m", "q");
    set_reporttext(1, "report", "r");
    set_reportcode("GEF-CPT-Report", 1, 1, 0, nullptr);
    set_projectname("Harbour");
    set_testid("CPT-01");
    set_parent("parent.gef", 1.0, "m", "level", 3, nullptr);
    set_equipment("rig 7");
    set_objectid(42);
    set_specimenvar(1, 2.0f, "kg", nullptr);
    set_specimentext(1, "sample", nullptr);
    set_specimencode("SC", 1, 0, 0, "-");
    set_measurementvar(13, 0.0f, "m", "pre-excavated depth");
    set_measurementtext(9, "Maaiveld", "Startniveau");
    set_measurementcode("MC", 1, 0, 0, nullptr);
    set_zid(31000, -1.25, 0.001);
    set_xyid(31000, 155000.0, 463000.0, 0.01, 0.01);
    set_columnpowersupply(2, 0.5f, 1.0f, 3, "V");
    set_columntext(1, "text");
    set_columnseparator(';');
    set_columnoffset(3, 5, 0.25);
    set_columnminmax(1, 0.0, 0.02);
    set_columnvoid(1, 999.0);
    set_columnamplifier(2, 0.1f, 2.0f, 1, 100, "mV");
    set_firstscan(1);
    set_datatype("DOUBLE");
    set_dataconversion(1, 2, 2, "lin", "info", "MPa", "qc", 2, "expl");
    set_comment("first comment");
    set_comment("second comment");
    set_child(1, "child.gef", 2.5, "m", "depth", 7, "first");
    set_companyid("Acme", "12345", 31);
    set_filingvar(3, -1.5f, "kPa", "pressure");
    set_filingtext(1, "filed", nullptr);
    set_filingcode("FIL", 1, 0, 0, "iso");
    set_analysisvar(1, 0.5f, "m", nullptr);
    set_analysistext(2, "text two", "note");
    set_analysiscode("ANA", 1, 2, 3, nullptr);
    set_columninfo(3, "MPa", "sleeve friction", 3);
    set_columninfo(2, "MPa", "cone resistance", 2);
    set_columninfo(1, "m", "penetration length", 1);
    set_structuretype("COLUMNINFO", "x", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    set_structuretext("COLUMNINFO", "a", "b", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    set_structuretext("GEFID", "g", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    set_projectid("CPT", "P-17", "north");
    set_filedate(2024, 3, 15);
    set_fileowner("Sonvel tests");
    // A clean setup means any difference in the file comes from the writer, not from a refused
    // setter.
    ASSERT_TRUE(takeErrors().empty());

    EXPECT_EQ(written(), readBytes(TARVANE_TEST_DATA_DIR "/gef_written_every_keyword_separated_data.gef"));
    EXPECT_TRUE(takeErrors().empty());
}

TEST_F(WriteGefTest, LineFormatsOfSingleKeywords)
{
    struct Case {
        const char *line;
        void (*set)();
    };
    // Each case builds the two-by-two record anew and applies one setter, so no keyword leaks into
    // the next case. In XYID each coordinate gets the decimals of its own precision. 0.01 gives
    // two, as in 123456.70. 0.5 gives one. A precision of 1 or more gives none, so 12.3 becomes 12
    // and 456.7 becomes 457. A precision of 0 gives one decimal.
    const Case cases[] = {
        {"#XYID= 31000, 123456.7, 456789.1, 0.0, 0.0\r\n", [] { set_xyid(31000, 123456.7, 456789.1, 0, 0); }},
        {"#XYID= 0, 123456.70, 456789.1, 0.01, 0.5\r\n", [] { set_xyid(0, 123456.7, 456789.1, 0.01, 0.5); }},
        {"#XYID= 0, 12, 457, 1, -1\r\n", [] { set_xyid(0, 12.3, 456.7, 1.2, -1); }},
        {"#ZID= 31000, -1.2500, 0.0001\r\n", [] { set_zid(31000, -1.25, 0.0001); }},
        {"#ZID= 31000, 0.5000000000, 0.0000000005\r\n", [] { set_zid(31000, 0.5, 5e-10); }},
        {"#COLUMNVOID= 2, -9999.000000\r\n", [] { set_columnvoid(2, -9999); }},
        // A variable is written with six decimals where those are the value's own digits,
        // and otherwise as the shortest text that reads back as the same float.
        {"#MEASUREMENTVAR= 16, 25.37, m, x\r\n", [] { set_measurementvar(16, 25.37f, "m", "x"); }},
        {"#MEASUREMENTVAR= 16, 2.500000, m, x\r\n", [] { set_measurementvar(16, 2.5f, "m", "x"); }},
        {"#MEASUREMENTVAR= 16, -0.012500, m, x\r\n", [] { set_measurementvar(16, -0.0125f, "m", "x"); }},
        {"#MEASUREMENTVAR= 16, 0.000010, m, x\r\n", [] { set_measurementvar(16, 1e-5f, "m", "x"); }},
        {"#MEASUREMENTVAR= 16, 1.5e-07, m, x\r\n", [] { set_measurementvar(16, 1.5e-7f, "m", "x"); }},
        {"#MEASUREMENTVAR= 16, 123456.79, m, x\r\n", [] { set_measurementvar(16, 123456.789f, "m", "x"); }},
        {"#MEASUREMENTVAR= 16, 1e+30, m, x\r\n", [] { set_measurementvar(16, 1e30f, "m", "x"); }},
        {"#ANALYSISVAR= 3, 20.47, kPa\r\n", [] { set_analysisvar(3, 20.47f, "kPa", nullptr); }},
        {"#STARTTIME= 14, 5, 30.000000\r\n", [] { set_starttime(14, 5, 30.0f); }},
        {"#FILEOWNER= Unfortunately unknown\r\n", [] { set_fileowner(""); }},
        {"#PROJECTID= Unfortunately unknown\r\n", [] { set_projectid(nullptr, "17", "a"); }},
        {"#PROJECTID= CPT, 17\r\n", [] { set_projectid("CPT", "17", nullptr); }},
        {"#PROJECTID= CPT\r\n", [] { set_projectid("CPT", nullptr, "north"); }},
        {"#COLUMNINFO= 2, , , 0\r\n", [] { set_columninfo(2, nullptr, nullptr, 0); }},
        {"#CHILD= 4, a.gef, 1e+06, m, , 0\r\n", [] { set_child(4, "a.gef", 1e6, "m", nullptr, 0, nullptr); }},
        {"#COLUMNOFFSET= 1, 0, -0.5 \r\n", [] { set_columnoffset(1, 0, -0.5); }},
        {"#COLUMNTEXT= 1\r\n", [] { set_columntext(1, "ignored"); }},
        {"#OBJECTID= -7\r\n", [] { set_objectid(-7); }},
        {"#SCANTIME= 0.500000, 20\r\n", [] { set_scantime(9, 0.5f, 20); }},
        {"#TIMECOLUMN= 1, 2, min\r\n", [] { set_timecolumn(1, 2, "min"); }},
        {"#TIMECOLUMN= 1, 2\r\n", [] { set_timecolumn(1, 2, nullptr); }},
        {"#STRUCTURETEXT= COLUMNVOID, c\r\n",
         [] {
             // An empty first structure text is left out of the line; only "c" follows the
             // keyword.
             set_structuretext("COLUMNVOID", "", "c", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        twoByTwo();
        c.set();
        set_columnvoid(1, -1); // the structure line comes with a COLUMNVOID line
        EXPECT_TRUE(hasLine(written(), c.line));
    }
}

TEST_F(WriteGefTest, StructureLinesOfUnwrittenCodesAreLeftOut)
{
    // SCANFREQUENCY, an unknown keyword and STRUCTURETYPE get no structure lines. The whole file
    // still equals the plain two-by-two file, so not even a stray line is added.
    twoByTwo();
    set_structuretext("SCANFREQUENCY", "f", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    set_structuretext("NOSUCHKEYWORD", "f", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    set_structuretext("STRUCTURETYPE", "f", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    // A structure entry for a keyword that is not given is not written either.
    set_structuretext("ZID", "f", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(written(), kTwoByTwoFile);
}

TEST_F(WriteGefTest, ReportDataFormatGivesEachColumnItsFormat)
{
    // "F8.3 I5" gives column 1 "%8.3f", so 1.23456 becomes "   1.235". Column 2 gets I5, so 2.6
    // becomes "    3". Column 3 has no token of its own and takes the last one, I5, so 3.4 becomes
    // "    3". COLUMNMINMAX for column 2 is written in I5 too: -0.5 appears as "   -0".
    ASSERT_EQ(init_gef_for_editing(3, 1), 1);
    set_data(1, 1, 1.23456);
    set_data(2, 1, 2.6);
    set_data(3, 1, 3.4);
    set_columnminmax(2, -0.5, 2.6);
    set_reportdataformat("F8.3 I5");
    EXPECT_TRUE(takeErrors().empty());
    const std::string file = written();
    EXPECT_TRUE(hasLine(file, "#REPORTDATAFORMAT= F8.3 I5\r\n")) << file;
    EXPECT_TRUE(hasLine(file, "#COLUMNMINMAX= 2,    -0,     3\r\n")) << file;
    EXPECT_EQ(file.substr(file.find("#EOH=\r\n") + 7), "   1.235     3     3 \r\n");
}

TEST_F(WriteGefTest, ReportDataFormatTokenThatIsNoFormatRecordsError23)
{
    ASSERT_EQ(init_gef_for_editing(2, 1), 1);
    set_data(1, 1, 0.25);
    set_data(2, 1, 1234.5);
    // The refused X7 records error 23 at level 3 but does not stop the rest: lowercase e10.2 still
    // formats column 2 as "  1.23e+03". Column 1 comes out as "0.25", not in the %.4e form of a
    // file without REPORTDATAFORMAT.
    set_reportdataformat("X7 e10.2");
    EXPECT_EQ(get_error_level_last(), 3);
    EXPECT_EQ(takeErrors(),
              (std::vector<GefError>{{23, " GEF 100:\tInvalid format field in reportdataformat: X7\n"}}));
    const std::string file = written();
    EXPECT_EQ(file.substr(file.find("#EOH=\r\n") + 7), "0.25   1.23e+03 \r\n");

    // A later REPORTDATAFORMAT replaces the formats.
    set_reportdataformat("F4.1");
    EXPECT_TRUE(takeErrors().empty());
    const std::string again = written();
    EXPECT_EQ(again.substr(again.find("#EOH=\r\n") + 7), " 0.2 1234.5 \r\n");
}

TEST_F(WriteGefTest, ReportDataFormatTokensNeverReachPrintfAsConversions)
{
    // A file's format text is split into printf formats; anything but a
    // width and a precision after the letter is refused, never obeyed.
    ASSERT_EQ(init_gef_for_editing(4, 1), 1);
    // Each of the four tokens is refused with its own error 23, in the order given, and the four
    // zero columns are written as plain "0".
    set_reportdataformat("F%s%s I5.2 E4444 G8.3n");
    EXPECT_EQ(takeErrors(),
              (std::vector<GefError>{{23, " GEF 100:\tInvalid format field in reportdataformat: F%s%s\n"},
                                     {23, " GEF 100:\tInvalid format field in reportdataformat: I5.2\n"},
                                     {23, " GEF 100:\tInvalid format field in reportdataformat: E4444\n"},
                                     {23, " GEF 100:\tInvalid format field in reportdataformat: G8.3n\n"}}));
    const std::string file = written();
    EXPECT_EQ(file.substr(file.find("#EOH=\r\n") + 7), "0 0 0 0 \r\n");
}

TEST_F(WriteGefTest, ReportDataFormatWithoutColumnRecordsError35)
{
    // A bare init_gef knows no column count, so formats cannot be given to columns and error 35 is
    // recorded.
    ASSERT_EQ(init_gef(), 1);
    set_reportdataformat("F8.3");
    EXPECT_EQ(takeErrors(), (std::vector<GefError>{{35, " GEF 100: Unknown number of columns.\n"}}));
}

TEST_F(WriteGefTest, SeparatorsEndEachValueAndTheLine)
{
    // A column separator follows every value, the last one included, and a blank still ends the
    // line.
    twoByTwo();
    set_columnseparator(';');
    std::string file = written();
    EXPECT_EQ(file.substr(file.find("#EOH=\r\n") + 7),
              "0.0000e+00;1.5000e+00; \r\n2.0000e-02;-2.5000e-01; \r\n");

    // A record separator takes the place of the final blank. With a column separator, F8.3 values
    // lose their padding: "0.000", not the eight-character "   0.000".
    set_recordseparator('!');
    set_reportdataformat("F8.3");
    file = written();
    EXPECT_EQ(file.substr(file.find("#EOH=\r\n") + 7), "0.000;1.500;!\r\n0.020;-0.250;!\r\n");

    // A record separator alone separates the columns by blanks.
    twoByTwo();
    set_recordseparator('!');
    file = written();
    EXPECT_EQ(file.substr(file.find("#EOH=\r\n") + 7),
              "0.0000e+00 1.5000e+00 !\r\n2.0000e-02 -2.5000e-01 !\r\n");
}

TEST_F(WriteGefTest, SmallerLastscanLimitsTheRows)
{
    // Only scans 1 to LASTSCAN are written: 50 rows end in CR LF. The last row, "5.0000e+01 \r\n",
    // is 13 characters, hence size() - 13.
    ASSERT_EQ(init_gef_for_editing(1, 100), 1);
    for (int32_t s = 1; s <= 100; ++s)
        set_data(1, s, s);
    set_lastscan(50);
    const std::string file = written();
    const std::string data = file.substr(file.find("#EOH=\r\n") + 7);
    size_t rows = 0;
    for (size_t at = data.find("\r\n"); at != std::string::npos; at = data.find("\r\n", at + 2))
        ++rows;
    EXPECT_EQ(rows, 50u);
    EXPECT_EQ(data.substr(data.size() - 13), "5.0000e+01 \r\n");
}

TEST_F(WriteGefTest, WriteStepsReplaceOsAndDataformat)
{
    // Writing needs OS to say DOS and DATAFORMAT to say ASCII. Values that differ are replaced in
    // the record itself, while values that match in another letter case are kept as given.
    twoByTwo();
    set_os("UNIX");
    set_dataformat("ascii-ish");
    EXPECT_EQ(written(), kTwoByTwoFile);
    EXPECT_STREQ(get_os(), "DOS");
    EXPECT_STREQ(get_dataformat(), "ASCII");
    // Values that already say so in another letter case stay as they are.
    set_os("dos");
    set_dataformat("Ascii");
    const std::string file = written();
    EXPECT_TRUE(hasLine(file, "#OS= dos\r\n"));
    EXPECT_TRUE(hasLine(file, "#DATAFORMAT= Ascii\r\n"));
}

TEST_F(WriteGefTest, BinaryInt2IsRoundedToNearestAfterLfHeader)
{
    // With binary data the header ends each line in LF alone, and DATATYPE follows DATAFORMAT.
    // Four INT2 values give eight data bytes with no line ends after "#EOH=\n".
    ASSERT_EQ(init_gef_for_editing(1, 4), 1);
    set_data(1, 1, 2.95);
    set_data(1, 2, -2.0);
    set_data(1, 3, -2.5);
    set_data(1, 4, 1e9);
    set_dataformat("BINAIR");
    set_datatype("INT2");
    const std::string file = written();
    const std::string header = "#GEFID= 1, 1, 0\n"
                               "#COLUMN= 1\n"
                               "#DATAFORMAT= BINAIR\n"
                               "#DATATYPE= INT2\n"
                               "#LASTSCAN= 4\n"
                               "#PROCEDURECODE= GEF-CPT-Report, 1, 0, 0, -\n"
                               "#OS= DOS\n"
                               "#EOH=\n";
    EXPECT_EQ(file, header + std::string("\x03\x00\xFE\xFF\xFD\xFF\xFF\x7F", 8));
    EXPECT_TRUE(takeErrors().empty());
}

TEST_F(WriteGefTest, BinaryTypesAndTheDefaultDouble)
{
    struct Case {
        const char *datatype;
        std::string bytes;
    };
    // Spellings for the same type give the same bytes: INT4 and "long", REAL4 and FLOAT, and REAL8
    // and no DATATYPE at all. The data starts right after the six characters of "#EOH=\n".
    const Case cases[] = {
        {"INT4", std::string("\xFE\xFF\xFF\xFF\x03\x00\x00\x00", 8)},
        {"long", std::string("\xFE\xFF\xFF\xFF\x03\x00\x00\x00", 8)},
        {"REAL4", std::string("\x00\x00\x00\xC0\x00\x00\x20\x40", 8)},
        {"FLOAT", std::string("\x00\x00\x00\xC0\x00\x00\x20\x40", 8)},
        {"REAL8", std::string("\x00\x00\x00\x00\x00\x00\x00\xC0\x00\x00\x00\x00\x00\x00\x04\x40", 16)},
        {nullptr, std::string("\x00\x00\x00\x00\x00\x00\x00\xC0\x00\x00\x00\x00\x00\x00\x04\x40", 16)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.datatype != nullptr ? c.datatype : "no DATATYPE");
        ASSERT_EQ(init_gef_for_editing(2, 1), 1);
        set_data(1, 1, -2.0);
        set_data(2, 1, 2.5);
        set_dataformat("binary");
        if (c.datatype != nullptr)
            set_datatype(c.datatype);
        const std::string file = written();
        EXPECT_EQ(file.substr(file.find("#EOH=\n") + 6), c.bytes);
        // "binary" is stored as "BINAIR", a missing DATATYPE is stored as "DOUBLE", and no CR
        // appears anywhere in the file.
        EXPECT_STREQ(get_dataformat(), "BINAIR");
        EXPECT_STREQ(get_datatype(), c.datatype != nullptr ? c.datatype : "DOUBLE");
        EXPECT_EQ(file.find('\r'), std::string::npos);
    }
}

TEST_F(WriteGefTest, UnknownBinaryDatatypeIsRefused)
{
    // An unknown binary type is refused before any file exists: error 42 at level 2, and the
    // folder stays empty.
    twoByTwo();
    set_dataformat("BINAIR");
    set_datatype("INT3");
    EXPECT_EQ(written(0), "");
    EXPECT_EQ(get_error_level_last(), 2);
    EXPECT_EQ(takeErrors(), (std::vector<GefError>{{42, " GEF 100: Illegal datatype\n"}}));
    EXPECT_TRUE(folder.names().empty());
}

TEST_F(WriteGefTest, RefusedWriteLeavesTheOldFileAsItWas)
{
    const std::string path = folder.file("kept.gef");
    writeBytes(path, "old contents\r\n");
    // 251 columns are more than the writer prints. Error 1003 at level 1 leaves the old file byte
    // for byte, and no other name appears in the folder.
    ASSERT_EQ(init_gef_for_editing(251, 1), 1);
    EXPECT_EQ(write_gef(path.c_str()), 0);
    EXPECT_EQ(get_error_level_last(), 1);
    EXPECT_EQ(takeErrors(), (std::vector<GefError>{{1003, " GEF-DATA: Too many columns to print.\n"}}));
    EXPECT_EQ(readBytes(path), "old contents\r\n");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"kept.gef"});

    // A good record replaces it.
    twoByTwo();
    EXPECT_EQ(write_gef(path.c_str()), 1);
    EXPECT_EQ(readBytes(path), kTwoByTwoFile);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"kept.gef"});
}

TEST_F(WriteGefTest, UnknownColumnsOrScansRecordError1002)
{
    // A column count without scans is not enough to write: error 1002, and no file is made.
    ASSERT_EQ(init_gef(), 1);
    set_column(2);
    EXPECT_EQ(written(0), "");
    EXPECT_EQ(get_error_level_last(), 1);
    EXPECT_EQ(takeErrors(),
              (std::vector<GefError>{{1002, " GEF-DATA: Number of columns and/or scans is unknown.\n"}}));
    EXPECT_TRUE(folder.names().empty());
}

TEST_F(WriteGefTest, UnwritableFileRecordsError40)
{
    twoByTwo();
    // The folder does not exist, so error 40 carries the system's reason text along with the path.
    // A null path also returns 0 and leaves error 40 as the last code.
    const std::string path = folder.file("no-such-folder/out.gef");
    EXPECT_EQ(write_gef(path.c_str()), 0);
    EXPECT_EQ(get_error_level_last(), 1);
    EXPECT_EQ(takeErrors(),
              (std::vector<GefError>{
                  {40, " GEF 100: File " + path + " cannot be opened: No such file or directory.\n"}}));
    EXPECT_EQ(write_gef(nullptr), 0);
    EXPECT_EQ(get_last_error_code(), 40);
}

// What a write tells its listener: the rows written so far, every 4096 rows and once at
// the end, for text and binary data alike; the file is the one written without a
// listener. A record made anew has none.
TEST_F(WriteGefTest, TheListenerHearsHowFarTheDataBlockHasCome)
{
    // hear takes the rows written so far, the total rows, and the context pointer given to
    // set_write_progress, here the Heard object.
    struct Heard {
        std::vector<std::pair<int64_t, int64_t>> calls;
        static void hear(int64_t written, int64_t rows, void *context)
        {
            static_cast<Heard *>(context)->calls.emplace_back(written, rows);
        }
    };
    constexpr int32_t rows = 10000;
    const auto fill = [] {
        ASSERT_EQ(init_gef_for_editing(2, rows), 1);
        for (int32_t r = 1; r <= rows; ++r) {
            set_data(1, r, 0.02 * r);
            set_data(2, r, 1.5);
        }
    };
    // With 10000 rows the listener hears 0 at the start, 4096 and 8192 along the way, and 10000 at
    // the end, each time with the total.
    const std::vector<std::pair<int64_t, int64_t>> expected = {
        {0, rows}, {4096, rows}, {8192, rows}, {rows, rows}};
    for (const char *format : {"ASCII", "BINAIR"}) {
        SCOPED_TRACE(format);
        fill();
        set_dataformat(format);
        const std::string unheard = written();
        Heard heard;
        set_write_progress(&Heard::hear, &heard);
        // A listener changes nothing in the file: it must equal the bytes written without one.
        EXPECT_EQ(written(), unheard);
        EXPECT_EQ(heard.calls, expected);
        // Made anew, the record has no listener.
        fill();
        set_dataformat(format);
        heard.calls.clear();
        written();
        EXPECT_TRUE(heard.calls.empty());
    }
    // Clearing the listener with null is accepted, and the write after it runs without one.
    set_write_progress(nullptr, nullptr);
    fill();
    written();
}

TEST_F(WriteGefTest, NothingHappensWithoutTheRecord)
{
    // Without a library, write_gef returns 0 and makes no file.
    free_gef();
    EXPECT_EQ(write_gef(folder.file("out.gef").c_str()), 0);
    EXPECT_TRUE(folder.names().empty());
    // init_gef makes the library anew before TearDown frees it.
    init_gef();
}

} // namespace
