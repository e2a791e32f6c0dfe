// Bore reports through the C interface: the code-text table, layer codes as
// text and as parts, the additional strings of a layer and the recognition
// of a bore report.
#include "ReadTestSupport.h"

#include <string>
#include <vector>

namespace
{

// The code table supplies the descriptions expected in the first test, such as zand for Z, zwak
// siltig for s1 and matig humeus for h2; the bore report supplies scans whose text starts with a
// layer code.
const std::string kCodeTable = testDataPath("bore_codes_zand_siltig_humeus.txt");
const std::string kBoreReport = testDataPath("gef_bore_report_eight_layers_gap_samples_missing.gef");

// Lookups go through the library's global code table, so each test that translates codes loads it
// first; takeErrors collects what load_codetexts records when a load fails.
class BoreCodesTest : public GefReadTest
{
  protected:
    void loadTable() { ASSERT_EQ(load_codetexts(kCodeTable.c_str()), 1); }
};

TEST_F(BoreCodesTest, CodesBecomeTheirDescriptions)
{
    loadTable();
    struct Case {
        const char *code, *separator, *text;
    };
    const Case cases[] = {
        {"Zs1h2", nullptr, "zand, zwak siltig, matig humeus"},
        {"'Zs1h2'", "; ", "zand; zwak siltig; matig humeus"},
        {"Zs1", nullptr, "zwak siltig"}, // three characters: looked up whole as ZS1
        {"zs1", nullptr, "zwak siltig"},
        {"XYZ", nullptr, "XYZ=???"},
        {"Zs1h2 XYZ", nullptr, "zand, zwak siltig, matig humeus, XYZ=???"},
        {"Zs1h9", "/", "zand/zwak siltig/H9=???"},
        {"NBE", nullptr, "NBE=???"}, // never expanded
        {"Q1h2", nullptr, "Q1H2=???"},
        {"", nullptr, "Text is empty or contains unknown code"},
        {nullptr, nullptr, "Text is empty or contains unknown code"},
    };
    // textOrNull names the code in a failure message, so the null case prints too.
    for (const Case &c : cases)
        EXPECT_STREQ(gbr_code2text(c.code, c.separator), c.text) << textOrNull(c.code);
    // Unknown and empty codes are answered in the returned text only; none of them leaves an error
    // record.
    EXPECT_TRUE(takeErrors().empty());
}

TEST_F(BoreCodesTest, TableLinesCommentsAndLimits)
{
    // A code without a description gives nothing; comments, brackets and
    // lines of separators only give no code.
    std::string table = "ZK;zand kleiig\r\n"
                        "H1;zwak humeus ! comment\r\n"
                        "G1\r\n"
                        ";;;\r\n"
                        "[section]\r\n"
                        ";;S2;matig siltig;extra;\r\n"
                        "K;klei]rest\r\n";
    // 1030 further codes: only the table's 1023 places count.
    for (int i = 0; i < 1030; ++i)
        table += "C" + std::to_string(i) + ";code " + std::to_string(i) + "\n";
    // files.write stores the table in a file and gives back the path that is loaded.
    ASSERT_EQ(load_codetexts(files.write("codes.txt", table).c_str()), 1);
    // ZK in the table covers the soil letter and k together, and H1's text keeps the blank left
    // before its comment, hence the trailing blank.
    EXPECT_STREQ(gbr_code2text("Zkh1", nullptr), "zand kleiig, zwak humeus ");
    EXPECT_STREQ(gbr_code2text("G1", nullptr), "Text is empty or contains unknown code");
    // Separators before the code are skipped; the description keeps its inner ';' and loses the
    // trailing one.
    EXPECT_STREQ(gbr_code2text("S2", nullptr), "matig siltig;extra");
    // A ']' ends the description.
    EXPECT_STREQ(gbr_code2text("K", nullptr), "klei");
    // Five lines before the loop take a place (ZK, H1, G1, S2, K); the separator and bracket lines
    // take none, so C0 to C1017 fill places 6 to 1023.
    EXPECT_STREQ(gbr_code2text("C1017", nullptr), "code 1017"); // the 1023rd code
    // C1018 would need place 1024, which the table does not have, so it reads as unknown.
    EXPECT_STREQ(gbr_code2text("C1018", nullptr), "C1018=???");
}

TEST_F(BoreCodesTest, LongLinesAreCut)
{
    const std::string table = "L;" + std::string(2000, 'l') + "\nZ;zand\n";
    ASSERT_EQ(load_codetexts(files.write("long.txt", table).c_str()), 1);
    EXPECT_STREQ(gbr_code2text("Z", nullptr), "zand"); // the rest of the long line is no code
    // The kept description is cut to its first 255 characters.
    EXPECT_EQ(std::string(gbr_code2text("L", nullptr)), std::string(255, 'l'));
}

TEST_F(BoreCodesTest, FileThatCannotBeReadAndTheTableReleased)
{
    loadTable();
    EXPECT_EQ(load_codetexts(files.write("", "").c_str()), 0); // the folder itself
    // A path that does not exist and a null path fail like the folder; each failed load adds one
    // record, three in all.
    EXPECT_EQ(load_codetexts((files.path() + "/missing.txt").c_str()), 0);
    EXPECT_EQ(load_codetexts(nullptr), 0);
    EXPECT_EQ(get_error_level_last(), 11);
    const std::vector<GefError> errors = takeErrors();
    ASSERT_EQ(errors.size(), 3u);
    // The message for a file that cannot be read names the full path that was tried.
    EXPECT_EQ(errors[1].text, " GEF-BORE-Report 100: GEF BORE code file: " + files.path() +
                                  "/missing.txt could not be read.\n");
    // With no path the message names Onbekend bestand in place of a file.
    EXPECT_EQ(
        errors[2],
        (GefError{3001, " GEF-BORE-Report 100: GEF BORE code file: Onbekend bestand could not be read.\n"}));
    // A failed load leaves no table behind.
    EXPECT_STREQ(gbr_code2text("Z", nullptr), "Z=???");

    loadTable();
    // Releasing the table returns 1 and leaves every code unknown again, as after a failed load.
    EXPECT_EQ(free_codetexts(), 1);
    EXPECT_STREQ(gbr_code2text("Z", nullptr), "Z=???");
}

TEST_F(BoreCodesTest, TableStaysWhenAFileIsRead)
{
    loadTable();
    // Reading a GEF file must leave the loaded code table in place.
    ASSERT_EQ(read_gef(kBoreReport.c_str()), 1);
    // Scan 1's first text field holds the code of the fixture's first layer.
    EXPECT_STREQ(gbr_code2text(get_columntext_text_field(1, 1), nullptr), "zand, zwak siltig, matig humeus");
}

// Runs without the fixture and loads no table before splitting.
TEST(BoreCodeSplitTest, CodesSplitIntoTheirParts)
{
    struct Case {
        const char *code, *parts;
    };
    // A code splits into the soil letter and then each lower-case letter with the digits after it;
    // an upper-case code is not split that way, as VMG1 shows.
    const Case cases[] = {
        {"Vmg1", "V m g1"},
        {"Zs1h2", "Z s1 h2"},
        {"Ks1g1h1", "K s1 g1 h1"},
        {"Gs", "G s"},
        {"Zkh1g2", "Z k h1 g2"},
        {"VMG1", "V MG 1"}, // "Vm" in exactly that case only
        {"Z", "Z"},
        {"", ""},
        {"Zs1 ", "Z s1"}, // trailing blanks go
    };
    for (const Case &c : cases)
        EXPECT_STREQ(gbr_NEN5104_splits(c.code), c.parts) << c.code;
    // EXPECT_EQ compares pointers here, so a code that names no soil must come back as the very
    // pointer passed in.
    for (const char *noSoil : {"NBE", "nbe", "GM", "gM"})
        EXPECT_EQ(gbr_NEN5104_splits(noSoil), noSoil);
    EXPECT_EQ(gbr_NEN5104_splits(nullptr), nullptr);
}

TEST_F(BoreCodesTest, AdditionalStringsOfTheComponentColumns)
{
    // Scan 1 of the fixture has two component values that give strings; indexes run from 1 to the
    // count and any other index gives an empty string.
    ASSERT_EQ(read_gef(kBoreReport.c_str()), 1);
    EXPECT_EQ(gbr_get_nr_additional_strings(1), 2);
    EXPECT_STREQ(gbr_get_additional_string(1, 1), "K%=12");
    EXPECT_STREQ(gbr_get_additional_string(1, 2), "ZM=0.250 mm");
    EXPECT_STREQ(gbr_get_additional_string(1, 3), "");
    EXPECT_STREQ(gbr_get_additional_string(1, 0), "");
    // Void values do not count.
    EXPECT_EQ(gbr_get_nr_additional_strings(2), 1);
    EXPECT_STREQ(gbr_get_additional_string(2, 1), "ZM=0.180 mm");
    EXPECT_EQ(gbr_get_nr_additional_strings(3), 1);
    EXPECT_STREQ(gbr_get_additional_string(3, 1), "K%=35");
    // Outside the scans.
    EXPECT_EQ(gbr_get_nr_additional_strings(0), 0);
    // Scan 9 lies past the fixture's eight layers.
    EXPECT_EQ(gbr_get_nr_additional_strings(9), 0);
    EXPECT_STREQ(gbr_get_additional_string(9, 1), "");
}

TEST_F(BoreCodesTest, AdditionalStringsOfEveryComponent)
{
    ASSERT_EQ(init_gef_general(8, 1), 1);
    const double values[8] = {1.5, 99.99, -3.7, 20.0, 5.2, 7.0, 0.5, 1e12};
    for (int32_t c = 1; c <= 8; ++c) {
        // Column 1 gets quantity 1 and columns 2 to 8 get quantities 3 to 9, so each of the seven
        // component columns holds one value in scan 1.
        set_columninfo(c, "-", "component", c == 1 ? 1 : c + 1); // quantity numbers 1, 3 .. 9
        set_data(c, 1, values[c - 1]);
    }
    // The void value equals column 5's data value, so that component is left out.
    set_columnvoid(5, 5.2); // the gravel column is void here
    // Strings follow column order: 99.99 and -3.7 are cut toward zero to 99 and -3, and 0.5 is
    // printed with three decimals and a unit. Only five strings remain for the seven component
    // columns, with void column 5 among those left out.
    const std::vector<std::string> expected = {"K%=99", "S%=-3", "Z%=20", "H%=7", "ZM=0.500 mm"};
    ASSERT_EQ(gbr_get_nr_additional_strings(1), int32_t(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_STREQ(gbr_get_additional_string(1, int32_t(i) + 1), expected[i].c_str()) << i;
}

// The count and the strings look at different columns: a component only in
// column 1 is counted, but gives no string.
TEST_F(BoreCodesTest, ComponentOnlyInTheFirstColumn)
{
    ASSERT_EQ(init_gef_general(2, 1), 1);
    // Column 1 holds the component and column 2 takes quantity 1, so the component appears in
    // column 1 only.
    set_columninfo(1, "%", "lutum", 3);
    set_columninfo(2, "m", "bovenkant", 1);
    set_data(1, 1, 40.0);
    EXPECT_EQ(gbr_get_nr_additional_strings(1), 1);
    EXPECT_STREQ(gbr_get_additional_string(1, 1), "");
}

TEST_F(BoreCodesTest, BoreReportRecognition)
{
    ASSERT_EQ(init_gef_general(2, 1), 1);
    // A new record with no report code is not a bore report.
    EXPECT_EQ(gbr_is_gbr(), 0);
    // The match ignores letter case and takes '_' for '-'.
    for (const char *code : {"GEF-BORE-Report", "gef_bore_report", "GEF-BORE-REPORT"}) {
        set_reportcode(code, 1, 0, 0, nullptr);
        EXPECT_EQ(gbr_is_gbr(), 1) << code;
    }
    // A longer code and other middle parts are rejected, so the whole code must match.
    for (const char *code : {"GEF-CPT-Report", "GEF-BORE-Report-X", "GEF-GBR-Report"}) {
        set_reportcode(code, 1, 0, 0, nullptr);
        EXPECT_EQ(gbr_is_gbr(), 0) << code;
    }
}

} // namespace
