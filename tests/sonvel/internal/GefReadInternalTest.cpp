// The reader's internals: void rules, column append and minimum/maximum,
// per-scan texts, header error levels and number scanning at buffer ends.
#include "GefColumns.h"
#include "GefDataBlock.h"
#include "GefKeywordStore.h"
#include "GefLifecycle.h"
#include "GefRead.h"
#include "support/Samples.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <locale.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

using namespace sonvel;

// Rules A and B decide whether value v counts as the void value w. Both rules accept equal and
// nearly equal values. For a tiny void (1e-42), rule A also accepts the smaller 1e-45 but not the
// larger 1e-41. Rule B accepts 1e-41 as well, because both are tiny. Under either rule a void of 0
// matches nothing, not even 0.
TEST(GefVoidRulesTest, RulesAAndB)
{
    struct Case {
        double v, w;
        bool a, b;
    };
    const Case cases[] = {
        {-9999.0, -9999.0, true, true},   {-9999.0 * (1 + 1e-12), -9999.0, true, true},
        {-9999.1, -9999.0, false, false}, {1e-45, 1e-42, true, true}, // tiny void: smaller values match
        {1e-41, 1e-42, false, true},                                  // rule B: both tiny
        {0.0, 0.0, false, false},                                     // a void value of 0 matches nothing
        {1e-50, 0.0, false, false},       {0.0, -1e7, false, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(isVoidRuleA(c.v, c.w), c.a) << c.v << " " << c.w;
        EXPECT_EQ(isVoidRuleB(c.v, c.w), c.b) << c.v << " " << c.w;
    }
}

// Fixture that owns one GefRecord, which the helpers below fill and inspect.
class GefRecordTest : public ::testing::Test
{
  protected:
    // Cells are given column after column. The scan count is the integer quotient of cells by
    // columns, so {1, 2, 3} with one column is three scans. COLUMN is stored as well, so the
    // keyword's count agrees with the matrix. A failed ASSERT here ends only this helper, not the
    // test.
    void matrix(int32_t columns, const std::vector<double> &cells)
    {
        const int32_t scans = int32_t(cells.size()) / columns;
        ASSERT_TRUE(allocateMatrix(record, columns, scans));
        record.data.matrix = cells;
        storeBinary(record, "COLUMN", {&columns});
    }

    std::vector<int32_t> codes() const
    {
        // Error codes in the order the record stored them.
        std::vector<int32_t> out;
        for (size_t i = 0; i < record.errors.size(); ++i)
            out.push_back(record.errors.at(i).code);
        return out;
    }

    GefRecord record;
};

// appendColumn returns the new column's number and puts its cells after the existing ones. It
// fills COLUMNINFO with the unit, the name and the number passed in. The column's minimum and
// maximum skip -1, because a COLUMNVOID for column 2 was stored before that column existed.
// Appending also sets the value mode to Binary.
TEST_F(GefRecordTest, AppendedColumnGetsInfoAndRangeWithoutItsVoids)
{
    matrix(1, {1, 2, 3});
    const double voidValue = -1;
    const int32_t column = 2;
    storeBinary(record, "COLUMNVOID", {&column, &voidValue});
    const std::vector<double> values = {5, -1, 7};
    EXPECT_EQ(appendColumn(record, "kPa", "druk", 6, values), 2);
    EXPECT_EQ(record.columnCount(), 2);
    EXPECT_EQ(record.data.matrix, (std::vector<double>{1, 2, 3, 5, -1, 7}));
    const GefInstance &info = record.instance(GefKey::COLUMNINFO, 2);
    EXPECT_STREQ(info.text(1), "kPa");
    EXPECT_STREQ(info.text(2), "druk");
    EXPECT_EQ(info.intValue(3), 6);
    EXPECT_EQ(record.instance(GefKey::COLUMNMINMAX, 2).number(1), 5.0);
    EXPECT_EQ(record.instance(GefKey::COLUMNMINMAX, 2).number(2), 7.0);
    EXPECT_EQ(record.valueMode(), GefValueMode::Binary);
}

// Storing REPORTDATAFORMAT fills the existing columns' output formats, turning "F8.3" into
// "%8.3lf". An appended column copies the format shared by the two columns before it, and gets
// none when they differ. With no REPORTDATAFORMAT there are no formats at all.
TEST_F(GefRecordTest, AppendedColumnTakesAnOutputFormatWithReportDataFormat)
{
    const std::vector<double> values = {0};
    matrix(1, {1});
    EXPECT_EQ(appendColumn(record, "m", "x", 1, values), 2);
    EXPECT_FALSE(record.columnFormats[2]); // no REPORTDATAFORMAT: no formats

    storeText(record, "REPORTDATAFORMAT", {"F8.3 F8.3 I5"});
    ASSERT_EQ(record.columnFormats[2], "%8.3lf");
    EXPECT_EQ(appendColumn(record, "m", "x", 1, values), 3);
    EXPECT_EQ(record.columnFormats[3], "%8.3lf"); // columns 1 and 2 agree
    EXPECT_EQ(appendColumn(record, "m", "x", 1, values), 4);
    EXPECT_EQ(record.columnFormats[4], "%8.3lf");
    record.columnFormats[4] = "%5.0lf";
    EXPECT_EQ(appendColumn(record, "m", "x", 1, values), 5);
    EXPECT_FALSE(record.columnFormats[5]); // columns 3 and 4 differ

    GefRecord fresh;
    // Starts over from an empty record, so the single-column case below sees no leftover keywords
    // or formats.
    record = std::move(fresh);
    matrix(1, {1});
    storeText(record, "REPORTDATAFORMAT", {"F8.3"});
    EXPECT_EQ(appendColumn(record, "m", "x", 1, values), 2);
    // With only one column there is no pair to compare, and the new column gets "%13.5le" rather
    // than the F8.3 format.
    EXPECT_EQ(record.columnFormats[2], "%13.5le");
}

// Appending fails with 0 and leaves the record as it was in two cases: when there is no matrix,
// and when the value count differs from the scan count (2 values against 3 scans).
TEST_F(GefRecordTest, AppendNeedsAMatrixOfTheScans)
{
    const std::vector<double> values = {1, 2};
    EXPECT_EQ(appendColumn(record, "m", "x", 1, values), 0);
    matrix(1, {1, 2, 3});
    EXPECT_EQ(appendColumn(record, "m", "x", 1, values), 0);
    EXPECT_EQ(record.columnCount(), 1);
}

TEST_F(GefRecordTest, MinimumAndMaximumOfAColumn)
{
    // Two columns of three scans: column 1 is {1, 2, 3} and column 2 is {-5, 8, -5}. With -5 as
    // the void of column 2, both its minimum and its maximum are 8.
    matrix(2, {1, 2, 3, -5, 8, -5});
    const int32_t column = 2;
    const double voidValue = -5;
    storeBinary(record, "COLUMNVOID", {&column, &voidValue});
    EXPECT_EQ(calcColumnMinMax(record, 2), 1);
    EXPECT_EQ(record.instance(GefKey::COLUMNMINMAX, 2).number(1), 8.0);
    EXPECT_EQ(record.instance(GefKey::COLUMNMINMAX, 2).number(2), 8.0);
    // Only void values: nothing stored.
    record.data.matrix[4] = -5;
    // Without clearing, the earlier COLUMNMINMAX would stay, and the given() check below could not
    // tell whether a new one was stored.
    record.clearInstance(GefKey::COLUMNMINMAX, 2);
    EXPECT_EQ(calcColumnMinMax(record, 2), 1);
    EXPECT_FALSE(record.given(GefKey::COLUMNMINMAX, 2));
    // Column 3 does not exist, so the result is 0 and the record's only error is code 7.
    EXPECT_EQ(calcColumnMinMax(record, 3), 0);
    EXPECT_EQ(codes(), (std::vector<int32_t>{7}));
}

TEST(GefScanNumberTest, NumbersEndingAtTheBufferEnd)
{
    // Buffers without a terminating zero: the scan must stop at their end.
    struct Case {
        std::string text;
        size_t length;
        double value;
    };
    const Case cases[] = {
        {"12", 2, 12.0}, {"1.5e", 3, 1.5}, {"1.5e+", 3, 1.5}, {"-.25", 4, -0.25}, {"7e3x", 3, 7000.0},
    };
    for (const Case &c : cases) {
        std::vector<char> bytes(c.text.begin(), c.text.end());
        double value = 0;
        // scanNumber takes a begin and an end pointer, writes the value, and returns where the
        // number ends. A dangling exponent is left out: "1.5e+" ends after 3 bytes with value 1.5.
        const char *end = scanNumber(bytes.data(), bytes.data() + bytes.size(), value);
        EXPECT_EQ(size_t(end - bytes.data()), c.length) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    for (const char *text : {"-", ".", "+.", "e5", ""}) {
        const std::string s = text;
        double value = 0;
        // When no digit can be read, the begin pointer comes back, meaning nothing was taken.
        EXPECT_EQ(scanNumber(s.data(), s.data() + s.size(), value), s.data()) << text;
    }
}

// What strtod makes of the number at the start of text in the "C" locale,
// whatever the process locale is: its value and how many bytes it takes.
struct StrtodResult {
    double value = 0;
    size_t length = 0;
};

StrtodResult strtodInCLocale(const std::string &text)
{
    // The "C" locale is made once and kept for every call. strtod_l then reads '.' as the decimal
    // point whatever locale the test main set for the process.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    char *stop = nullptr;
    const double value = strtod_l(text.c_str(), &stop, c);
    // The length comes from strtod's stop pointer, and is 0 when it read no number.
    return {value, size_t(stop - text.c_str())};
}

bool sameBits(double a, double b)
{
    // Compares the bit patterns, so 0 and -0 differ, where == would take them as equal.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Compares scanNumber with strtod on the text; inf, nan and hexadecimal forms
// are not asked for here.
void expectAsStrtod(const std::string &text, const std::string &where)
{
    // The copy has no terminating zero, so scanNumber must respect the end pointer just as the
    // strtod text is bounded by its zero. The value is checked only when strtod read a number.
    std::vector<char> bytes(text.begin(), text.end());
    double value = -1;
    const char *end = scanNumber(bytes.data(), bytes.data() + bytes.size(), value);
    const StrtodResult expected = strtodInCLocale(text);
    EXPECT_EQ(size_t(end - bytes.data()), expected.length) << where << ": " << text;
    if (expected.length > 0) {
        EXPECT_TRUE(sameBits(value, expected.value))
            << where << ": " << text << " gives " << value << ", strtod " << expected.value;
    }
}

TEST(GefScanNumberTest, ValuesEqualStrtodBitForBit)
{
    // Covers values near the limits of a double, ties in rounding, more significant digits than
    // fit in 64 bits, exponents with many digits, leading zeros, and texts with a stray tail where
    // only the valid start counts.
    const char *const cases[] = {
        "0",
        "-0",
        "+0.0",
        "-0.000e+000",
        "00000000000000000000001.5",
        ".5",
        "5.",
        "-.25e1",
        "1e",
        "1e+",
        "1e-",
        "3.4020e+001",
        "-1.2345e-005",
        "1E5",
        "9.9990e+003",
        "-9999.000000",
        "0.1",
        "0.2",
        "0.3",
        "123456.7",
        "1e22",
        "1e23",
        "1e-22",
        "1e-23",
        "9007199254740992",
        "9007199254740993",
        "9007199254740994",
        "9007199254740995",
        "900719925474099.3e1",
        "1234567890123456789",
        "12345678901234567890",
        "1234567890123456789e-10",
        "9999999999999999999",
        "18446744073709551615",
        "18446744073709551616e-3",
        "0.000000000000000000000000000001",
        "123.456e-20",
        "4.35679e22",
        "4.35679e-22",
        "2.2250738585072011e-308",
        "2.2250738585072014e-308",
        "4.9e-324",
        "2.4703282292062327e-324",
        "2.4703282292062328e-324",
        "1e-400",
        "1.7976931348623157e308",
        "1.7976931348623158e308",
        "1.8e308",
        "1e400",
        "-1e400",
        "1.00000000000000011102230246251565404236316680908203125",
        "1.00000000000000011102230246251565404236316680908203124",
        "1.00000000000000011102230246251565404236316680908203126",
        "0.500000000000000166533453693773481063544750213623046875",
        "3.14159265358979323846264338327950288",
        "1e0000000000000000000000000005",
        "1.5e+99999999999999",
        "0e999999",
        "2e-22",
        "7e22",
        "8.98846567431158e307",
        "123456789012345678e-25",
        "+1.25",
        "1.",
        "-.",
        "+",
        "1.2.3",
        "1e5e6",
        "1,5",
    };
    for (const char *text : cases)
        expectAsStrtod(text, "table");
}

TEST(GefScanNumberTest, EveryNumberOfTheSamplesEqualsStrtod)
{
    SKIP_WITHOUT_SAMPLES();
    size_t numbers = 0;
    // Each sample file is split into runs of number characters. Inside a run, every digit that
    // follows a non-digit starts a check, and the check begins one character earlier so that a
    // sign or a point is included. For "-1.5e3" the checks are "-1.5e3", ".5e3" and "e3". The last
    // one must scan nothing, as strtod does.
    for (const auto &entry : std::filesystem::directory_iterator(samples::dir())) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto partOfNumber = [](char c) {
            return (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E';
        };
        // Every run of number characters, from each place a number may start.
        for (size_t i = 0; i < text.size(); ++i) {
            // Positions inside a run are skipped, so each run is taken once, from its start.
            if (i > 0 && partOfNumber(text[i - 1]))
                continue;
            size_t j = i;
            while (j < text.size() && partOfNumber(text[j]))
                ++j;
            if (j == i)
                continue;
            const std::string run = text.substr(i, j - i);
            for (size_t k = 0; k < run.size(); ++k) {
                if (run[k] >= '0' && run[k] <= '9' && (k == 0 || !(run[k - 1] >= '0' && run[k - 1] <= '9'))) {
                    expectAsStrtod(run.substr(k == 0 ? 0 : k - 1), entry.path().filename().string());
                    ++numbers;
                }
            }
            // Stops at the first failing file, so one fault does not flood the output.
            if (::testing::Test::HasFailure())
                return;
        }
    }
    // Makes sure the walk actually reached a large number of sample numbers, rather than passing
    // with nothing checked.
    EXPECT_GT(numbers, 10000u);
}

// Writes the GEF text to a file and reads it into the fixture's record. readGef returns 1 on
// success and 0 in the failing cases below.
class GefReadFileTest : public GefRecordTest
{
  protected:
    int32_t read(const std::string &gef)
    {
        // The same file name is rewritten on every call, so a test can read several texts in turn.
        const std::string name = folder + "/internal.gef";
        std::ofstream(name, std::ios::binary) << gef;
        return readGef(record, name.c_str());
    }
    void SetUp() override
    {
        // The process id keeps folders apart when test processes run side by side.
        folder = (std::filesystem::temp_directory_path() / ("sonvel-internal-" + std::to_string(::getpid())))
                     .string();
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string folder;
};

TEST_F(GefReadFileTest, ColumnTextsOfEachScanInLayoutsEAndF)
{
    // With COLUMNTEXT 1, whatever follows a scan's last value up to the record separator is kept
    // as that scan's text. This includes a leading space and line breaks ("x\r\ny"). A scan with
    // nothing after its values has no text.
    ASSERT_EQ(read("#GEFID= 1, 1, 0\n#COLUMN= 2\n#RECORDSEPARATOR= !\n#COLUMNTEXT= 1\n#EOH=\n"
                   "1 2 text one!\n3 4!\n5 6 x\r\ny!\n"),
              1);
    EXPECT_EQ(record.data.scanTexts.scans(), 3);
    ASSERT_NE(record.data.scanTexts.text(1), nullptr);
    EXPECT_EQ(*record.data.scanTexts.text(1), " text one");
    EXPECT_EQ(record.data.scanTexts.text(2), nullptr);
    EXPECT_EQ(*record.data.scanTexts.text(3), " x\r\ny");

    // With a column separator, the separator after the last value is not part of the text. An
    // empty text ("3:4:!") gives no text.
    ASSERT_EQ(read("#GEFID= 1, 1, 0\n#COLUMN= 2\n#COLUMNSEPARATOR= :\n#RECORDSEPARATOR= !\n#COLUMNTEXT= 1\n"
                   "#EOH=\n1:2:zand;klei!\n3:4:!\n"),
              1);
    EXPECT_EQ(*record.data.scanTexts.text(1), "zand;klei");
    EXPECT_EQ(record.data.scanTexts.text(2), nullptr);
}

// The reader takes a file in pieces of 64 KiB. A header padded by one byte
// more each time moves every byte of the data across the end of the first
// piece: the values and texts must come out the same at every shift.
TEST_F(GefReadFileTest, ValuesAndTextsCutByTheEndOfAPieceReadWhole)
{
    constexpr size_t kPiece = 65536;
    struct Layout {
        const char *keywords;
        const char *row; // one scan: three values, then a text for layout F
        bool texts;
    };
    const Layout layouts[] = {
        {"", "1.2345e+001 -2.5000e-003\t+300\r\n", false},
        {"#COLUMNSEPARATOR= ;\n#RECORDSEPARATOR= !\n", "1.2345e+001;-2.5000e-003;+300;!\r\n", false},
        {"#COLUMNSEPARATOR= ;\n#RECORDSEPARATOR= !\n#COLUMNTEXT= 1\n", "1.2345e+001;-2.5000e-003;+300;zand!",
         true},
    };
    for (const Layout &layout : layouts) {
        const std::string row = layout.row;
        // Shifts run from 0 to the row length inclusive, so every byte of a row lands at the end
        // of the first piece once.
        for (size_t shift = 0; shift <= row.size(); ++shift) {
            std::string header = std::string("#GEFID= 1, 1, 0\n#COLUMN= 3\n") + layout.keywords +
                                 "#COMMENT= " + std::string(shift, 'x') + "\n#EOH=\n";
            // The first piece ends within the third row from its end.
            const size_t rows = (kPiece - header.size()) / row.size() + 3;
            std::string data;
            for (size_t r = 0; r < rows; ++r)
                data += row;
            SCOPED_TRACE(std::string(layout.keywords) + " shift " + std::to_string(shift));
            ASSERT_EQ(read(header + data), 1);
            ASSERT_EQ(record.data.scans, int32_t(rows));
            const double *m = record.data.matrix.data();
            size_t wrong = 0;
            for (size_t r = 0; r < rows; ++r) {
                // The matrix is column after column, so scan r of column c is at m[(c - 1) * rows
                // + r]. Exact comparison expects the parse to give the same doubles as these
                // literals.
                wrong += m[r] != 12.345 || m[rows + r] != -0.0025 || m[2 * rows + r] != 300.0;
                if (layout.texts)
                    wrong += record.data.scanTexts.text(int32_t(r + 1)) == nullptr ||
                             *record.data.scanTexts.text(int32_t(r + 1)) != "zand";
            }
            EXPECT_EQ(wrong, 0u);
        }
    }
}

// A header longer than a piece, and a number longer than what the reader
// looks ahead (thousands of zeros) lying across the end of a piece.
TEST_F(GefReadFileTest, LongHeadersAndNumbersReachIntoFurtherPieces)
{
    std::string header = "#GEFID= 1, 1, 0\n#COLUMN= 2\n";
    // A thousand comment lines of about 160 bytes each make the header span more than two pieces.
    for (int line = 0; line < 1000; ++line)
        header += "#COMMENT= " + std::string(150, 'c') + " " + std::to_string(line) + "\n";
    header += "#EOH=\n";
    ASSERT_GT(header.size(), 2 * size_t(65536));
    // The mantissa is 15 × 10^-100002, and the exponent 100001 brings it to 1.5. Reading it needs
    // every one of the 100000 zeros.
    const std::string longNumber = "0." + std::string(100000, '0') + "15e+100001";
    std::string data;
    // Filler rows bring the file past three pieces, so the two long numbers start beyond that
    // point and span further pieces.
    for (int r = 0; data.size() + header.size() < 3 * size_t(65536); ++r)
        data += "1 2\n";
    data += longNumber + " " + longNumber + "\n7 8\n";
    ASSERT_EQ(read(header + data), 1);
    // COMMENT instances are numbered from 1, so the last of 1000 lines is instance 1000 and there
    // is no 1001.
    EXPECT_EQ(std::string(record.instance(GefKey::COMMENT, 1000).text(1)), std::string(150, 'c') + " 999");
    EXPECT_FALSE(record.given(GefKey::COMMENT, 1001));
    const int32_t scans = record.data.scans;
    ASSERT_GT(scans, 2);
    const double *m = record.data.matrix.data();
    // Index scans - 2 is column 1 of the scan that holds the long numbers. Index 2 * scans - 2 is
    // column 2 of that same scan.
    EXPECT_EQ(m[scans - 2], 1.5);
    EXPECT_EQ(m[2 * scans - 2], 1.5);
    EXPECT_EQ(m[scans - 1], 7.0);
    EXPECT_EQ(m[2 * scans - 1], 8.0);
}

// A binary block is taken whole, however many pieces it spans.
TEST_F(GefReadFileTest, BinaryBlockLongerThanAPiece)
{
    std::string gef = "#GEFID= 1, 1, 0\n#COLUMN= 2\n#DATAFORMAT= BINARY\n#DATATYPE= REAL8\n#EOH=\n";
    constexpr int32_t kScans = 20000;
    // Each scan's two REAL8 values are written next to each other, least significant byte first.
    // 20000 scans of 16 bytes make 320000 bytes, several pieces long. The check below reads them
    // back column after column.
    for (int32_t s = 0; s < kScans; ++s) {
        for (const double v : {double(s) + 0.5, -double(s)}) {
            uint64_t bits = 0;
            std::memcpy(&bits, &v, sizeof v);
            for (int byte = 0; byte < 8; ++byte)
                gef += char((bits >> (8 * byte)) & 0xff);
        }
    }
    ASSERT_EQ(read(gef), 1);
    ASSERT_EQ(record.data.scans, kScans);
    const double *m = record.data.matrix.data();
    size_t wrong = 0;
    for (int32_t s = 0; s < kScans; ++s)
        wrong += m[s] != double(s) + 0.5 || m[kScans + s] != -double(s);
    EXPECT_EQ(wrong, 0u);
}

TEST_F(GefReadFileTest, TextsOfASwitchOtherThanOneAreNotKept)
{
    // With a COLUMNTEXT switch of 2, the scans are still read, but no text is kept.
    ASSERT_EQ(read("#GEFID= 1, 1, 0\n#COLUMN= 1\n#RECORDSEPARATOR= !\n#COLUMNTEXT= 2\n#EOH=\n1 a!\n2 b!\n"),
              1);
    EXPECT_EQ(record.data.scans, 2);
    EXPECT_EQ(record.data.scanTexts.text(1), nullptr);
}

TEST_F(GefReadFileTest, LevelsOfTheHeaderErrors)
{
    struct Case {
        std::string file;
        int32_t code, level;
    };
    const Case cases[] = {
        {"GEFID= 1, 1, 0" + std::string(1100, ' ') + "#EOH=\n", 11, 2},
        {"#GEFID= 1, 1, 0\n#" + std::string(1100, ' ') + "COLUMN= 2\n", 12, 2},
        {"#GEFID= 1, 1, 0\n#" + std::string(1100, 'C') + "= 2\n", 13, 3},
        {"#GEFID= 1, 1, 0\n#COLUMN" + std::string(1100, ' ') + "= 2\n", 14, 3},
    };
    for (const Case &c : cases) {
        // The store is emptied between cases, so at(0) is this case's own error.
        record.errors = GefErrorStore{};
        EXPECT_EQ(read(c.file), 0);
        ASSERT_GE(record.errors.size(), 2u);
        EXPECT_EQ(record.errors.at(0).code, c.code);
        EXPECT_EQ(record.errors.at(0).level, c.level) << c.code;
        EXPECT_EQ(record.errors.at(1).code, 10);
        EXPECT_EQ(record.errors.at(1).level, 2);
    }
    record.errors = GefErrorStore{};
    EXPECT_EQ(read("#GEFID= 1, 1, 0\n#COLUMN" + std::string(1100, ' ') + "= 2\n"), 0);
    // The message text expected for that error.
    EXPECT_EQ(record.errors.message(record.errors.at(0)), " GEF 100:\tInfo of keyword COLUMN is missing.\n");
}

TEST_F(GefReadFileTest, DataErrorLevelFollowsTheMostSevereRecentError)
{
    // The data line "1 x" cannot be read. Error 1001 is stored with level 4, the same level as the
    // error before it.
    EXPECT_EQ(read("#GEFID= 1, 1, 0\n#COLUMN= 2\n#EOH=\n1 x\n"), 0);
    ASSERT_EQ(record.errors.size(), 2u);
    EXPECT_EQ(record.errors.at(0).level, 4);
    EXPECT_EQ(record.errors.at(1).code, 1001);
    EXPECT_EQ(record.errors.at(1).level, 4);
}

TEST_F(GefReadFileTest, RealDissipationFileKeepsItsFreeTexts)
{
    SKIP_WITHOUT_SAMPLES();
    // A sample file whose third scan's free text must survive reading.
    ASSERT_EQ(readGef(record, (samples::dir() + "/CPT-F3b-i3-23913-completion-DISS.GEF").c_str()), 1);
    ASSERT_NE(record.data.scanTexts.text(3), nullptr);
    EXPECT_EQ(*record.data.scanTexts.text(3), "voorbeeld vermelding");
}

} // namespace
