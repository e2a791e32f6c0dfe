// read_gef: text data in its six layouts, binary data, the column
// corrections, and the temporary files of the text reader.
#include "ReadTestSupport.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{

using ReadDataBlockTest = GefReadTest;

const std::string kTwoColumns = "#COLUMN= 2\n";
// Header using ";" between values and "!" after each record, the layout with both separators.
const std::string kSemicolonAndBang = "#COLUMN= 2\n#COLUMNSEPARATOR= ;\n#RECORDSEPARATOR= !\n";

TEST_F(ReadDataBlockTest, BothSeparatorsFollowingEveryValueAndRecord)
{
    // Each value is followed by ";" and each record by "!" and CRLF. After a good read the
    // temporary folder holds nothing.
    ASSERT_EQ(readText(gefFile(kSemicolonAndBang, "1.0;2.0;!\r\n3.0;4.0;!\r\n")), 1);
    EXPECT_EQ(get_nr_scans(), 2);
    EXPECT_DOUBLE_EQ(get_data(1, 1), 1.0);
    EXPECT_DOUBLE_EQ(get_data(2, 2), 4.0);
    EXPECT_TRUE(takeErrors().empty());
    EXPECT_TRUE(tmpFolder.entries().empty());
}

TEST_F(ReadDataBlockTest, MissingColumnSeparatorNamesScanAndColumn)
{
    const std::string file = files.write("sep.gef", gefFile(kSemicolonAndBang, "1.0;2.0!\r\n"));
    // "1.0;2.0!" lacks the ";" after the second value. The reader records 1006 naming scan 1,
    // column 2, then the summary 1001 naming the file, leaving the last level at 2 and no
    // temporary files.
    EXPECT_EQ(read_gef(file.c_str()), 0);
    EXPECT_EQ(takeErrors(),
              (std::vector<GefError>{
                  {1006, " GEF-DATA: No valid columnseparator was found after scan 1, column 2\n"},
                  {1001, " GEF-DATA: Errors found while reading the data block of " + file + ".\n"}}));
    EXPECT_EQ(get_error_level_last(), 2);
    EXPECT_TRUE(tmpFolder.entries().empty());
}

TEST_F(ReadDataBlockTest, IncompleteLastRecordIsDroppedWithWarning1004)
{
    // The lone 5 cannot fill a third two-column scan. Two scans are kept, warning 1004 is recorded
    // at level 4, and the read still succeeds.
    ASSERT_EQ(readText(gefFile(kTwoColumns, "1 2\n3 4\n5\n")), 1);
    EXPECT_EQ(get_nr_scans(), 2);
    EXPECT_DOUBLE_EQ(get_data(2, 2), 4.0);
    EXPECT_EQ(
        takeErrors(),
        (std::vector<GefError>{
            {1004, " GEF-DATA: Warning. Last scan processed, however still data remains. Ignored.\n"}}));
    EXPECT_EQ(get_error_level_last(), 4);
}

TEST_F(ReadDataBlockTest, NonNumberNamesScanAndColumn)
{
    // The "x" in scan 2, column 1 is recorded as 1005 with its position, followed by 1001, and the
    // read fails.
    EXPECT_EQ(readText(gefFile("#COLUMN= 3\n", "1 2 3\r\nx 5 6\r\n")), 0);
    const std::vector<GefError> errors = takeErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], (GefError{1005, " GEF-DATA: Unknown data entry is found in scan 2, column 1.\n"}));
    EXPECT_EQ(errors[1].code, 1001);
}

TEST_F(ReadDataBlockTest, MissingRecordSeparatorCountsTheValues)
{
    // The second record runs on to 3 4 5 6 with no "!" after its two values, which gives error
    // 1007.
    EXPECT_EQ(readText(gefFile("#COLUMN= 2\n#RECORDSEPARATOR= !\n", "1 2 !\n3 4 5 6\n")), 0);
    EXPECT_EQ(takeErrors()[0],
              (GefError{1007, " GEF-DATA: No valid recordseparator was found after 4 data fields.\n"}));
}

TEST_F(ReadDataBlockTest, CtrlZAfterTheLastRecordEndsTheDataInEveryLayout)
{
    struct Case {
        const char *name;
        std::string header;
        std::string data;
    };
    // Layouts A to F combine the optional column separator, record separator and column text, and
    // a Ctrl-Z byte ends the data in each. In layout C the "!" may stand on a line of its own. In
    // the second A case, a Ctrl-Z between two values of a record does not cut the record short: 4
    // still lands in scan 2.
    const Case cases[] = {
        {"A", kTwoColumns, "1 2\n3 4\n\x1a"},
        {"A, inside a record", kTwoColumns, "1 2\n3 \x1a 4\n"},
        {"B", kTwoColumns + "#COLUMNSEPARATOR= ;\n", "1;2;\n3;4;\n\x1a"},
        {"C", kTwoColumns + "#RECORDSEPARATOR= !\n", "1 2 !\n3 4\n!\n\x1a"},
        {"D", kSemicolonAndBang, "1;2;!\n3;4;!\n\x1a"},
        {"E", kTwoColumns + "#RECORDSEPARATOR= !\n#COLUMNTEXT= 1\n", "1 2 a!\n3 4 b!\n\x1a"},
        {"F", kSemicolonAndBang + "#COLUMNTEXT= 1\n", "1;2;a!\n3;4;b!\n\x1a"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(readText(gefFile(c.header, c.data)), 1) << c.name;
        EXPECT_EQ(get_nr_scans(), 2) << c.name;
        EXPECT_DOUBLE_EQ(get_data(2, 2), 4.0) << c.name;
        EXPECT_TRUE(takeErrors().empty()) << c.name;
    }
}

TEST_F(ReadDataBlockTest, NumbersAreReadTheCWayWhateverTheLocale)
{
    struct Case {
        const char *text;
        double value;
    };
    // Numbers are read in C notation, whatever the process locale. Overflow gives HUGE_VAL and
    // underflow gives 0.
    const Case cases[] = {
        {"0.0000e+000", 0.0}, {"-7.6145e-004", -7.6145e-4}, {"+2.5", 2.5},   {".5", 0.5}, {"5.", 5.0},
        {"1E2", 100.0},       {"1e400", HUGE_VAL},          {"1e-400", 0.0},
    };
    for (const Case &c : cases) {
        ASSERT_EQ(readText(gefFile("#COLUMN= 1\n", std::string(c.text) + "\n")), 1) << c.text;
        EXPECT_EQ(get_data(1, 1), c.value) << c.text;
    }
    // Forms strtod would take but GEF never writes.
    for (const char *text : {"inf", "nan", "0x10", "1.0D+00"}) {
        // Each of these forms fails the read, with 1005 as the first record.
        EXPECT_EQ(readText(gefFile("#COLUMN= 1\n", std::string(text) + "\n")), 0) << text;
        EXPECT_EQ(takeErrors()[0].code, 1005) << text;
    }
}

TEST_F(ReadDataBlockTest, ColumnTextKeepsItsLeadingBlankAndHasALimit)
{
    const std::string header = kTwoColumns + "#RECORDSEPARATOR= !\n#COLUMNTEXT= 1\n";
    // Scan 2 has no text after its values, and that is accepted; get_columntext_schakelaar reports
    // 1.
    ASSERT_EQ(readText(gefFile(header, "1 2 text one!\n3 4!\n")), 1);
    EXPECT_EQ(get_nr_scans(), 2);
    EXPECT_EQ(get_columntext_schakelaar(), 1);

    // 1022 characters of text are accepted. One more gives 1008, and the temporary file is still
    // removed.
    const std::string longest(1022, 't');
    ASSERT_EQ(readText(gefFile(header, "1 2" + longest + "!\n")), 1);
    EXPECT_TRUE(takeErrors().empty());

    EXPECT_EQ(readText(gefFile(header, "1 2" + longest + "t!\n")), 0);
    EXPECT_EQ(takeErrors()[0],
              (GefError{1008, " GEF-DATA: Columntext in scan 1 is too long (max = 1024).\n"}));
    EXPECT_TRUE(tmpFolder.entries().empty());
}

TEST_F(ReadDataBlockTest, ColumnTextWithoutRecordSeparatorIsRefused)
{
    // Column text needs a record separator. Without one the read fails, with code 21 as the first
    // record.
    EXPECT_EQ(readText(gefFile(kTwoColumns + "#COLUMNTEXT= 1\n", "1 2 a\n")), 0);
    EXPECT_EQ(takeErrors()[0], (GefError{21, " GEF 100:\tUnknown return code, please contact the CUR.\n"}));
    EXPECT_TRUE(tmpFolder.entries().empty());
}

TEST_F(ReadDataBlockTest, MissingOrZeroColumnCountFailsTheDataBlock)
{
    // A missing COLUMN keyword, a count of 0 and a negative count all give 35 and then 1001.
    for (const char *header : {"", "#COLUMN= 0\n", "#COLUMN= -3\n"}) {
        EXPECT_EQ(readText(gefFile(header, "1 2\n")), 0) << header;
        const std::vector<GefError> errors = takeErrors();
        ASSERT_EQ(errors.size(), 2u) << header;
        EXPECT_EQ(errors[0], (GefError{35, " GEF 100: Unknown number of columns.\n"}));
        EXPECT_EQ(errors[1].code, 1001);
    }
}

TEST_F(ReadDataBlockTest, AmplifierSparesVoidValuesAndIsAppliedOnce)
{
    // Column 2's values 3 and 4 become 7 and 9 (2x + 1 for these numbers), while the void −9999
    // stays. The amplifier is then cleared (flag 0, nulstand FLT_MAX) so it cannot apply again,
    // and min and max are recomputed from the converted, non-void values.
    ASSERT_EQ(readText(gefFile(kTwoColumns + "#COLUMNVOID= 2, -9999\n#COLUMNMINMAX= 2, 0, 0\n"
                                             "#COLUMNAMPLIFIER= 2, 1, 2\n",
                               "1 3.0\n2 -9999\n3 4.0\n")),
              1);
    EXPECT_DOUBLE_EQ(get_data(2, 1), 7.0);
    EXPECT_DOUBLE_EQ(get_data(2, 2), -9999.0);
    EXPECT_DOUBLE_EQ(get_data(2, 3), 9.0);
    EXPECT_EQ(get_columnamplifier_flag(2), 0);
    EXPECT_EQ(get_columnamplifier_nulstand(2), FLT_MAX);
    EXPECT_DOUBLE_EQ(get_columnminmax_min(2), 7.0);
    EXPECT_DOUBLE_EQ(get_columnminmax_max(2), 9.0);
}

TEST_F(ReadDataBlockTest, AmplifierScanRange)
{
    // The last two fields limit the amplifier to scans 2 and 3. Those scans become 10, and scans 1
    // and 4 keep their 1.
    ASSERT_EQ(readText(gefFile("#COLUMN= 1\n#COLUMNAMPLIFIER= 1, 0, 10, 2, 3\n", "1\n1\n1\n1\n")), 1);
    EXPECT_DOUBLE_EQ(get_data(1, 1), 1.0);
    EXPECT_DOUBLE_EQ(get_data(1, 2), 10.0);
    EXPECT_DOUBLE_EQ(get_data(1, 3), 10.0);
    EXPECT_DOUBLE_EQ(get_data(1, 4), 1.0);
}

TEST_F(ReadDataBlockTest, OffsetMakesTheGivenScanTakeTheGivenValue)
{
    // Scan 1 of column 1 must become 0, so 0.5 is subtracted from the whole column and 1.5 becomes
    // 1.0; the keyword is then cleared.
    ASSERT_EQ(readText(gefFile(kTwoColumns + "#COLUMNOFFSET= 1, 1, 0\n", "0.5 1\n1.5 1\n")), 1);
    EXPECT_DOUBLE_EQ(get_data(1, 1), 0.0);
    EXPECT_DOUBLE_EQ(get_data(1, 2), 1.0);
    EXPECT_EQ(get_columnoffset_flag(1), 0);
}

TEST_F(ReadDataBlockTest, PowerSupplyDividesByTheSupplyColumn)
{
    // Column 1 is divided by 2 times the value in supply column 2, and 0.5 is added: 8 / (2·2) +
    // 0.5 = 2.5. The keyword is then cleared.
    ASSERT_EQ(readText(gefFile(kTwoColumns + "#COLUMNPOWERSUPPLY= 1, 0.5, 2, 2\n", "8 2\n6 3\n")), 1);
    EXPECT_DOUBLE_EQ(get_data(1, 1), 8.0 / (2 * 2) + 0.5);
    EXPECT_DOUBLE_EQ(get_data(1, 2), 6.0 / (2 * 3) + 0.5);
    EXPECT_EQ(get_columnpowersupply_flag(1), 0);
}

TEST_F(ReadDataBlockTest, CorrectionsOutsideTheBlockAreSkippedWithAnError)
{
    // A supply column of 99 (error 7) and an offset at scan 7 (error 38) point outside the 2 × 2
    // block. Both are skipped, the read still succeeds and the data stays raw.
    ASSERT_EQ(readText(gefFile(kTwoColumns + "#COLUMNPOWERSUPPLY= 1, 0, 1, 99\n#COLUMNOFFSET= 2, 7, 0\n",
                               "1 2\n3 4\n")),
              1);
    EXPECT_EQ(takeErrors(), (std::vector<GefError>{
                                {7, " GEF 100: The column required: 99 is outside the interval (1,  2)\n"},
                                {38, " GEF 100: Scan number 7 is outside the interval (1, 2).\n"}}));
    EXPECT_DOUBLE_EQ(get_data(1, 1), 1.0);
    EXPECT_DOUBLE_EQ(get_data(2, 1), 2.0);
}

// Builds a one-column INT2 block of five bytes, with an optional OS keyword.
std::string int2Block(const char *os)
{
    std::string header = "#COLUMN= 1\n#DATAFORMAT= BINAIR\n#DATATYPE= INT2\n";
    if (os != nullptr)
        header += "#OS= " + std::string(os) + "\n";
    return gefFile(header, std::string("\x01\x02\x03\x04\x05", 5));
}

TEST_F(ReadDataBlockTest, BinaryInt2TakesItsByteOrderFromOs)
{
    // Under UNIX the first byte of each pair is the high byte: 0x01·256 + 0x02 = 258 and 0x03·256
    // + 0x04 = 772. The fifth byte completes no value.
    ASSERT_EQ(readText(int2Block("UNIX")), 1);
    EXPECT_EQ(get_nr_scans(), 2); // the odd byte at the end is ignored
    EXPECT_DOUBLE_EQ(get_data(1, 1), 258.0);
    EXPECT_DOUBLE_EQ(get_data(1, 2), 772.0);
    // DOS, and also a missing OS keyword, read the low byte first: 0x02·256 + 0x01 = 513.
    ASSERT_EQ(readText(int2Block("DOS")), 1);
    EXPECT_DOUBLE_EQ(get_data(1, 1), 513.0);
    ASSERT_EQ(readText(int2Block(nullptr)), 1);
    EXPECT_DOUBLE_EQ(get_data(1, 1), 513.0);
}

TEST_F(ReadDataBlockTest, BinaryTypesOfEverySize)
{
    const float f = -2.5f;
    const double d = 1e10;
    const int32_t i = -70000;
    // The bytes are copied from host memory, so they are in the host's byte order, and no OS
    // keyword is given.
    std::string bytes(reinterpret_cast<const char *>(&i), 4);
    bytes += std::string(reinterpret_cast<const char *>(&f), 4);
    // "long" is read as a 4-byte integer and REAL4 as a 4-byte float. With no DATATYPE, an 8-byte
    // double is read.
    ASSERT_EQ(readText(gefFile("#COLUMN= 1\n#DATAFORMAT= BINAIR\n#DATATYPE= long\n", bytes.substr(0, 4))), 1);
    EXPECT_DOUBLE_EQ(get_data(1, 1), -70000.0);
    ASSERT_EQ(readText(gefFile("#COLUMN= 1\n#DATAFORMAT= BINAIR\n#DATATYPE= REAL4\n", bytes.substr(4))), 1);
    EXPECT_DOUBLE_EQ(get_data(1, 1), -2.5);
    ASSERT_EQ(readText(gefFile("#COLUMN= 1\n#DATAFORMAT= BINAIR\n",
                               std::string(reinterpret_cast<const char *>(&d), 8))),
              1);
    EXPECT_DOUBLE_EQ(get_data(1, 1), 1e10);
}

TEST_F(ReadDataBlockTest, UnknownBinaryDatatypeFailsInsteadOfInventingData)
{
    // CHAR is refused with 42 and 1001, and no matrix remains (get_nr_scans is −1).
    EXPECT_EQ(readText(gefFile("#COLUMN= 1\n#DATAFORMAT= BINAIR\n#DATATYPE= CHAR\n", "abcdefgh")), 0);
    const std::vector<GefError> errors = takeErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], (GefError{42, " GEF 100: Illegal datatype\n"}));
    EXPECT_EQ(errors[1].code, 1001);
    EXPECT_EQ(get_nr_scans(), -1);
}

TEST_F(ReadDataBlockTest, BinaryRecordSizeBeyond32BitsReadsNoScans)
{
    // 2147483647 columns × 8 bytes make a record size beyond 32 bits. The 8 bytes present make no
    // full record, so zero scans are read and the read still succeeds.
    ASSERT_EQ(readText(gefFile("#COLUMN= 2147483647\n#DATAFORMAT= BINAIR\n#DATATYPE= DOUBLE\n", "12345678")),
              1);
    EXPECT_EQ(get_nr_scans(), 0);
}

TEST_F(ReadDataBlockTest, HugeColumnCountOverFewTextValuesReadsNoScans)
{
    // Three values cannot fill one scan of 2000000000 columns, so the read gives zero scans and
    // warning 1004.
    ASSERT_EQ(readText(gefFile("#COLUMN= 2000000000\n", "1 2 3\n")), 1);
    EXPECT_EQ(get_nr_scans(), 0);
    EXPECT_EQ(takeErrors()[0].code, 1004);
}

TEST_F(ReadDataBlockTest, TemporaryFilesAreUniqueAndLeaveOthersAlone)
{
    // Files of the old fixed names belong to someone else.
    tmpFolder.write("gef.bin", "not ours");
    tmpFolder.write("gef.tk", "not ours either");
    const std::string header = kTwoColumns + "#RECORDSEPARATOR= !\n#COLUMNTEXT= 1\n";
    // Neither the successful read nor the one that fails on "x" may overwrite or remove gef.bin
    // and gef.tk. Afterwards they are the only files in the folder.
    ASSERT_EQ(readText(gefFile(header, "1 2 a!\n3 4 b!\n")), 1);
    EXPECT_EQ(readText(gefFile(header, "1 2 a!\nx")), 0);
    auto names = tmpFolder.entries();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"gef.bin", "gef.tk"}));
}

TEST_F(ReadDataBlockTest, UnusableTemporaryFolderIsError40Then20)
{
    // TMP points at a folder that does not exist, so the temporary file cannot be created. The
    // read records 40, then 20, then 1001.
    ScopedEnv tmp("TMP", files.path() + "/no such folder");
    EXPECT_EQ(readText(gefFile(kTwoColumns, "1 2\n")), 0);
    const std::vector<GefError> errors = takeErrors();
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], (GefError{40, " GEF 100: File gef.bin cannot be opened.\n"}));
    EXPECT_EQ(errors[1],
              (GefError{20, " GEF 100:\tRecordseparator as required by keyword columntext is missing.\n"}));
    EXPECT_EQ(errors[2].code, 1001);
}

} // namespace
