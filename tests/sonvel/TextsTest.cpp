// Escaping of header texts, positioned report texts and the texts of single
// scans, through the C interface.
#include "ReadTestSupport.h"
#include "TempFolder.h"
#include "support/Samples.h"

#include <string>
#include <vector>

namespace
{

// The cases show gg_add_slash putting a backslash before each '#', ',' and backslash, while every
// other byte passes unchanged, including a high Windows-1252 byte. A null text gives a null
// result, not an empty string.
TEST(EscapingTest, AddSlashEscapesHashCommaAndBackslash)
{
    struct Case {
        const char *text, *escaped;
    };
    const Case cases[] = {
        {"a,b#c\\d", "a\\,b\\#c\\\\d"}, {"", ""}, {"plain text", "plain text"}, {"#,\\", "\\#\\,\\\\"},
        {"Caf\xe9, 1", "Caf\xe9\\, 1"}, // Windows-1252 letters pass unchanged
    };
    for (const Case &c : cases)
        EXPECT_STREQ(gg_add_slash(c.text), c.escaped) << c.text;
    EXPECT_EQ(gg_add_slash(nullptr), nullptr);
}

// gg_remove_slash drops one backslash and keeps the character after it. The exceptions are "\t",
// which becomes a tab, and "\n", which stays as its two characters. A lone backslash at the end is
// kept. The work is done in one pass: backslash, backslash, comma becomes backslash, comma,
// because the first backslash escapes the second and the comma is not looked at again.
TEST(EscapingTest, RemoveSlashUndoesEscapesOnce)
{
    struct Case {
        const char *text, *unescaped;
    };
    const Case cases[] = {
        {"a\\,b\\#c\\\\d", "a,b#c\\d"},
        {"x\\ty", "x\ty"},
        {"x\\ny", "x\\ny"},   // stays the two characters
        {"\\n\\,", "\\n,"},   // the character after "\n" is read as usual
        {"a\\\\,b", "a\\,b"}, // one pass: the result is not unescaped again
        {"end\\", "end\\"},   // a single backslash at the end stays
        {"\\\\", "\\"},
        {"\\q", "q"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_STREQ(gg_remove_slash(c.text), c.unescaped) << c.text;
    EXPECT_EQ(gg_remove_slash(nullptr), nullptr);
}

// 200 commas would escape to 400 characters, but the result stops at 255. That is 127
// backslash-comma pairs and then a lone backslash, so the cut can fall inside an escape.
TEST(EscapingTest, ResultsAreCutAt255Characters)
{
    const std::string commas(200, ',');
    const std::string escaped = gg_add_slash(commas.c_str());
    EXPECT_EQ(escaped.size(), 255u);
    EXPECT_EQ(escaped.substr(0, 4), "\\,\\,");
    // The unescaping result is cut at the same length: 1000 plain characters come back as 255.
    const std::string longText(1000, 'x');
    EXPECT_EQ(std::string(gg_remove_slash(longText.c_str())), std::string(255, 'x'));
}

// Both pointers are read only after both calls. The test passes only if the two functions do not
// hand back one shared result buffer.
TEST(EscapingTest, EachFunctionKeepsItsOwnBuffer)
{
    const char *added = gg_add_slash("a,b");
    const char *removed = gg_remove_slash("c\\#d");
    EXPECT_STREQ(added, "a\\,b");
    EXPECT_STREQ(removed, "c#d");
}

// Each positioned-text test starts from a fresh library that holds a record of 2 columns and 2
// scans made for editing.
class PositionedTextTest : public GefLibraryTest
{
  protected:
    void SetUp() override
    {
        GefLibraryTest::SetUp();
        ASSERT_EQ(init_gef_for_editing(2, 2), 1);
    }
};

// put_pi stores report text 3 in this form: x and y with six decimals, then five quoted fields,
// all separated by "; ". The comma of the text is escaped, and the explanation is set to "pi". The
// get_pi readers parse that text back and undo the escape.
TEST_F(PositionedTextTest, PutStoresAnEscapedReportTextWithExplanationPi)
{
    EXPECT_EQ(put_pi(3, 10.0, 20.0, "a,b", "v", "f", "12", "0"), 1);
    EXPECT_STREQ(get_reporttext_tekst(3), "10.000000; 20.000000; \"a\\,b\"; \"v\"; \"f\"; \"12\"; \"0\"");
    EXPECT_STREQ(get_reporttext_toelichting(3), "pi");

    EXPECT_EQ(get_pi_nextnr(1), 3);
    EXPECT_DOUBLE_EQ(get_pi_x(3), 10.0);
    EXPECT_DOUBLE_EQ(get_pi_y(3), 20.0);
    EXPECT_STREQ(get_pi_tekst(3), "a,b");
    EXPECT_STREQ(get_pi_velinfo(3), "v");
    EXPECT_STREQ(get_pi_fontinfo(3), "f");
    EXPECT_STREQ(get_pi_fontsize(3), "12");
    EXPECT_STREQ(get_pi_hoek(3), "0");
    EXPECT_TRUE(takeErrors().empty());

    // Clearing removes the text entirely: get_pi_nextnr finds nothing from 1, and the flag of
    // number 3 drops to 0.
    EXPECT_EQ(clear_all_reptxt_pi(), 1);
    EXPECT_EQ(get_pi_nextnr(1), -1);
    EXPECT_EQ(get_reporttext_flag(3), 0);
}

// A negative, fractional x is stored with a '.' decimal point and reads back exactly. Empty fields
// are stored as "" and return as empty strings rather than null.
TEST_F(PositionedTextTest, NumbersAreWrittenAndReadInTheCLocale)
{
    ASSERT_EQ(put_pi(1, -1234.5678, 0.125, "t", "", "", "", ""), 1);
    EXPECT_STREQ(get_reporttext_tekst(1), "-1234.567800; 0.125000; \"t\"; \"\"; \"\"; \"\"; \"\"");
    EXPECT_DOUBLE_EQ(get_pi_x(1), -1234.5678);
    EXPECT_DOUBLE_EQ(get_pi_y(1), 0.125);
    EXPECT_STREQ(get_pi_velinfo(1), "");
}

TEST_F(PositionedTextTest, TextsAreTrimmedAndUnescapedWhenRead)
{
    set_reporttext(7, " 1.5 ;2.5; \"  a\\#b \\\\ \"; \"\tx\\ty\"; \"f\"; \"9\"; \"45\"", "pi");
    EXPECT_DOUBLE_EQ(get_pi_x(7), 1.5);
    EXPECT_DOUBLE_EQ(get_pi_y(7), 2.5);
    EXPECT_STREQ(get_pi_tekst(7), "a#b \\");
    EXPECT_STREQ(get_pi_velinfo(7), "x\ty");
    EXPECT_STREQ(get_pi_hoek(7), "45");
}

TEST_F(PositionedTextTest, NumberOutsideTheRangeOrWithoutPositionedText)
{
    // Number 1501 lies beyond the report texts. put_pi returns the number itself instead of 1,
    // stores nothing (number 1 is still free) and records no error, while number 0 records error
    // 36.
    EXPECT_EQ(put_pi(1501, 1.0, 2.0, "a", "b", "c", "d", "e"), 1501);
    EXPECT_EQ(get_reptxt_nextnr(1), 1);
    EXPECT_TRUE(takeErrors().empty());

    put_pi(0, 1.0, 2.0, "a", "b", "c", "d", "e");
    const std::vector<GefError> errors = takeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, 36);

    // A plain report text, and a number with no report text at all.
    set_reporttext(2, "no position here", "remark");
    // Several cases get the same answer: a report text whose explanation is not "pi", a free
    // number, a negative number, and one far past the range. In each case the readers give 0.0 for
    // the coordinates and null for the texts.
    for (int32_t n : {2, 5, -1, 2000}) {
        EXPECT_DOUBLE_EQ(get_pi_x(n), 0.0) << n;
        EXPECT_DOUBLE_EQ(get_pi_y(n), 0.0) << n;
        EXPECT_EQ(get_pi_tekst(n), nullptr) << n;
        EXPECT_EQ(get_pi_hoek(n), nullptr) << n;
    }
    EXPECT_EQ(get_pi_nextnr(1), -1);
}

TEST_F(PositionedTextTest, DoubleQuoteInsideATextCutsItThere)
{
    // The text field ends at its first double quote, so "say \"hi\"" reads back as "say".
    ASSERT_EQ(put_pi(4, 1.0, 2.0, "say \"hi\"", "v", "f", "s", "h"), 1);
    EXPECT_STREQ(get_pi_tekst(4), "say");
    // What follows is read pair by pair, never past the text.
    EXPECT_NE(get_pi_velinfo(4), nullptr);
    // These three readers are only called, not checked: the point is that they return without
    // reading past the stored text.
    get_pi_fontinfo(4);
    get_pi_fontsize(4);
    get_pi_hoek(4);
}

TEST_F(PositionedTextTest, LongTextsComeBackCutAt255Characters)
{
    // 300 commas would escape to 600 characters; what comes back from get_pi_tekst is cut at 255.
    const std::string text(300, ',');
    ASSERT_EQ(put_pi(5, 0, 0, text.c_str(), "", "", "", ""), 1);
    EXPECT_EQ(std::string(get_pi_tekst(5)), std::string(255, ','));
}

TEST_F(PositionedTextTest, NextNumbersSkipOtherReportTexts)
{
    // get_reptxt_nextnr(n) gives the first free report-text number at or after n. Numbers 1 and 2
    // are taken, so from 1 or 2 the answer is 3. A start below 1 counts from 1. The search ends
    // before 1500: 1500 gives -1 while 1499 is still free.
    set_reporttext(1, "first", "remark");
    set_reporttext(2, "second", "remark");
    EXPECT_EQ(get_reptxt_nextnr(1), 3);
    EXPECT_EQ(get_reptxt_nextnr(2), 3);
    EXPECT_EQ(get_reptxt_nextnr(7), 7);
    EXPECT_EQ(get_reptxt_nextnr(-4), 3); // counting starts at 1
    EXPECT_EQ(get_reptxt_nextnr(1500), -1);
    EXPECT_EQ(get_reptxt_nextnr(1499), 1499);

    // get_pi_nextnr looks for an explanation that begins with lowercase "pi". So "picture" at 20
    // is found after 11, and "PI text" at 12 is passed over.
    put_pi(10, 0, 0, "a", "", "", "", "");
    set_reporttext(12, "not a positioned text", "PI text"); // begins with "PI", not "pi"
    set_reporttext(20, "x", "picture");                     // begins with "pi"
    EXPECT_EQ(get_pi_nextnr(-3), 10);
    EXPECT_EQ(get_pi_nextnr(11), 20);
    EXPECT_EQ(get_pi_nextnr(21), -1);

    // A positioned text at 1499 is found, but one at 1500 is not: the pi search stops at the same
    // bound as the free-number search.
    set_reporttext(1499, "last", "pi");
    set_reporttext(1500, "beyond the search", "pi");
    EXPECT_EQ(get_pi_nextnr(1400), 1499);
    EXPECT_EQ(get_pi_nextnr(1500), -1);
}

TEST_F(PositionedTextTest, ClearRemovesOnlyPositionedTexts)
{
    // clear_all_reptxt_pi matches the explanation differently from get_pi_nextnr. It compares the
    // whole explanation with "pi", ignoring letter case: "PI" at 3 and "Pi" at 1500 are cleared,
    // while "picture" at 4 stays. It also reaches 1500, which the search does not.
    put_pi(1, 0, 0, "a", "", "", "", "");
    set_reporttext(2, "kept", "remark");
    set_reporttext(3, "x", "PI");
    set_reporttext(4, "y", "picture");
    set_reporttext(1500, "z", "Pi");
    clear_all_reptxt_pi();
    EXPECT_EQ(get_reporttext_flag(1), 0);
    EXPECT_EQ(get_reporttext_flag(2), 1);
    EXPECT_EQ(get_reporttext_flag(3), 0);
    EXPECT_EQ(get_reporttext_flag(4), 1);
    EXPECT_EQ(get_reporttext_flag(1500), 0);
    EXPECT_EQ(get_reptxt_nextnr(1), 1);
}

// A positioned text written by write_gef and read back by read_gef: the
// escapes keep the commas of the texts inside their field.
TEST_F(PositionedTextTest, SurvivesWritingAndReading)
{
    // init_gef_general replaces the editing record. read_gef then replaces it again, so finding
    // number 3 afterwards shows that its fields came from the file.
    ASSERT_EQ(init_gef_general(2, 2), 1);
    ASSERT_EQ(put_pi(3, 10.0, 20.5, "a,b#c", "v", "Arial,bold", "12", "90"), 1);
    TempFolder folder;
    const std::string path = folder.file("pi.gef");
    ASSERT_EQ(write_gef(path.c_str()), 1);
    ASSERT_EQ(read_gef(path.c_str()), 1);
    EXPECT_EQ(get_pi_nextnr(1), 3);
    EXPECT_DOUBLE_EQ(get_pi_y(3), 20.5);
    EXPECT_STREQ(get_pi_tekst(3), "a,b#c");
    EXPECT_STREQ(get_pi_fontinfo(3), "Arial,bold");
    EXPECT_STREQ(get_pi_hoek(3), "90");
}

// ScanTextTest adds nothing to GefReadTest; it only groups the scan-text tests under their own
// name.
class ScanTextTest : public GefReadTest
{
};

TEST_F(ScanTextTest, FieldsSplitAtTheColumnSeparator)
{
    ASSERT_EQ(init_gef_general(2, 3), 1);
    // With ';' as separator, fields are numbered from 1 and empty fields are skipped. ";;Ks2;;klei
    // matig siltig;" gives "Ks2" as field 1. "Zs1;zand;;" has two fields, so field 3 is null with
    // flag 0, and field 0 is null as well.
    set_columnseparator(';');
    set_columntext_text(1, "Zs1;zand;;");
    set_columntext_text(2, ";;Ks2;;klei matig siltig;");
    EXPECT_STREQ(get_columntext_text(1), "Zs1;zand;;");
    EXPECT_STREQ(get_columntext_text_field(1, 1), "Zs1");
    EXPECT_STREQ(get_columntext_text_field(1, 2), "zand");
    EXPECT_EQ(get_columntext_text_field(1, 3), nullptr);
    EXPECT_EQ(get_columntext_text_field(1, 0), nullptr);
    EXPECT_EQ(get_columntext_text_field_flag(1, 2), 1);
    EXPECT_EQ(get_columntext_text_field_flag(1, 3), 0);
    EXPECT_STREQ(get_columntext_text_field(2, 1), "Ks2");
    EXPECT_STREQ(get_columntext_text_field(2, 2), "klei matig siltig");

    // Scan 3 has no text; scan 4 does not exist.
    EXPECT_EQ(get_columntext_text_flag(1), 1);
    EXPECT_EQ(get_columntext_text_flag(3), 0);
    EXPECT_EQ(get_columntext_text(3), nullptr);
    EXPECT_EQ(get_columntext_text_field(3, 1), nullptr);
    EXPECT_TRUE(takeErrors().empty());

    // Asking for the text of scan 4 returns null and records nothing. The flag reader, though,
    // records error 38 for each scan number outside 1 to 3, once per call.
    EXPECT_EQ(get_columntext_text(4), nullptr);
    EXPECT_TRUE(takeErrors().empty());
    EXPECT_EQ(get_columntext_text_flag(4), 0);
    EXPECT_EQ(get_columntext_text_flag(0), 0);
    EXPECT_EQ(takeErrors(),
              (std::vector<GefError>{{38, " GEF 100: Scan number 4 is outside the interval (1, 3).\n"},
                                     {38, " GEF 100: Scan number 0 is outside the interval (1, 3).\n"}}));

    // Texts for scans outside the record are dropped: scan 4 still has none afterwards.
    set_columntext_text(4, "ignored");
    set_columntext_text(0, "ignored");
    EXPECT_EQ(get_columntext_text(4), nullptr);
}

TEST_F(ScanTextTest, WithoutColumnSeparatorTheWholeTextIsOneField)
{
    ASSERT_EQ(init_gef_general(1, 1), 1);
    set_columntext_text(1, "a;b");
    // Without set_columnseparator the ';' splits nothing: the whole text is field 1 and there is
    // no field 2.
    EXPECT_STREQ(get_columntext_text_field(1, 1), "a;b");
    EXPECT_EQ(get_columntext_text_field(1, 2), nullptr);
}

// The settled case: a record made for editing has room for a text per scan.
TEST_F(ScanTextTest, RecordForEditingTakesScanTexts)
{
    ASSERT_EQ(init_gef_for_editing(2, 2), 1);
    set_columntext_text(2, "text of scan 2");
    EXPECT_STREQ(get_columntext_text(2), "text of scan 2");
    EXPECT_EQ(get_columntext_text_flag(2), 1);
    set_columntext_text(2, "replaced");
    EXPECT_STREQ(get_columntext_text(2), "replaced");
}

TEST_F(ScanTextTest, ItemsSplitAtAnyOfTheSeparators)
{
    struct Case {
        const char *text;
        int32_t n;
        const char *separators;
        const char *item; // nullptr: none
    };
    // get_columntext_text_field_item splits at any character of the separator set and skips runs
    // of separators, so ",, a ,,b" has "a" and "b" as its items. An empty set leaves the whole
    // text as item 1. A null text or null set, an n below 1, or an n past the last item gives null
    // and flag 0.
    const Case cases[] = {
        {"Zs1 h2,klei", 1, " ,", "Zs1"},
        {"Zs1 h2,klei", 2, " ,", "h2"},
        {"Zs1 h2,klei", 3, " ,", "klei"},
        {"Zs1 h2,klei", 4, " ,", nullptr},
        {",, a ,,b", 2, " ,", "b"},
        {"abc", 1, "", "abc"},
        {"", 1, ";", nullptr},
        {";;;", 1, ";", nullptr},
        {"a;b", 0, ";", nullptr},
        {"a;b", -1, ";", nullptr},
        {nullptr, 1, ";", nullptr},
        {"a;b", 1, nullptr, nullptr},
    };
    for (const Case &c : cases) {
        const std::string label = textOrNull(c.text) + " #" + std::to_string(c.n);
        EXPECT_EQ(textOrNull(get_columntext_text_field_item(c.text, c.n, c.separators)), textOrNull(c.item))
            << label;
        EXPECT_EQ(get_columntext_text_field_item_flag(c.text, c.n, c.separators), c.item != nullptr ? 1 : 0)
            << label;
    }
}

TEST_F(ScanTextTest, ItemSplitLooksAtTheFirst2051Characters)
{
    // Only the first 2051 characters are split. With 2050 'a's the first ';' is character 2051 and
    // "b" starts at 2052, so there is no item 2. With 2049 'a's, "b" is character 2051 and is
    // found. Item 1 itself is cut at 255 characters.
    const std::string text = std::string(2050, 'a') + ";b;c";
    EXPECT_EQ(std::string(get_columntext_text_field_item(text.c_str(), 1, ";")), std::string(255, 'a'));
    EXPECT_EQ(get_columntext_text_field_item(text.c_str(), 2, ";"), nullptr); // "b" lies beyond
    const std::string shorter = std::string(2049, 'a') + ";b;c";
    EXPECT_STREQ(get_columntext_text_field_item(shorter.c_str(), 2, ";"), "b");
}

TEST_F(ScanTextTest, TextsOfARealDissipationReport)
{
    SKIP_WITHOUT_SAMPLES();
    // A record read from a dissipation report in the samples: scan 3 carries a text and scan 1
    // carries none.
    ASSERT_EQ(read_gef(samplePath("CPT-F3b-i3-23913-completion-DISS.GEF").c_str()), 1);
    EXPECT_STREQ(get_columntext_text(3), "voorbeeld vermelding");
    EXPECT_EQ(get_columntext_text_flag(3), 1);
    EXPECT_EQ(get_columntext_text_flag(1), 0);
    EXPECT_EQ(get_columntext_text(1), nullptr);
    // The column separator of this file is ":".
    EXPECT_STREQ(get_columntext_text_field(3, 1), "voorbeeld vermelding");
    EXPECT_TRUE(takeErrors().empty());
}

} // namespace
