// test_gef("GEF-BORE-Report"): the bore report check.
#include "ReadTestSupport.h"

#include <functional>
#include <string>
#include <vector>

namespace
{

const std::string kBoreReport = testDataPath("gef_bore_report_eight_layers_gap_samples_missing.gef");

// bore, nen5104 and nen5119 rebuild the exact text of a record: a leading blank, the prefix of the
// rule set and a closing newline. A text passed in with its own \n, as in the column findings,
// ends in two newlines.
std::string bore(const std::string &text)
{
    return " GEF-BORE-Report 100: " + text + "\n";
}

std::string nen5104(const std::string &text)
{
    return " GEF-BORE-Report 100 NEN5104: " + text + "\n";
}

std::string nen5119(const std::string &text)
{
    return " GEF-BORE-Report 100 NEN5119: " + text + "\n";
}

class BoreReportCheckTest : public GefReadTest
{
  protected:
    // A bore report of two layers, 0-1 m and 1-2 m, that passes the check.
    void validReport()
    {
        // Two columns and two scans, one scan per layer.
        ASSERT_EQ(init_gef_general(2, 2), 1);
        set_fileowner("Tarvane tests");
        set_filedate(2024, 5, 17);
        set_projectid("BORING", "4711", "1");
        set_companyid("Proefbedrijf", "12345678", 31);
        // Version 1.0.0 of the report code exists; 1.1.0 is reported as not existing.
        set_reportcode("GEF-BORE-Report", 1, 0, 0, "-");
        set_measurementcode("NEN 5104", 1, 0, 0, "-");
        set_testid("B-01");
        set_xyid(31000, 155000.0, 463000.0, 0.01, 0.01);
        set_zid(31000, 1.25, 0.01);
        // Quantity 1 marks the column of layer tops and quantity 2 the column of layer bottoms;
        // giving the bottom column any other quantity makes the check miss it.
        set_columninfo(1, "m", "bovenkant laag", 1);
        set_columninfo(2, "m", "onderkant laag", 2);
        // The check asks for exactly ';' between fields and '!' between records.
        set_columnseparator(';');
        set_recordseparator('!');
        // Column text is switched on for column 1 only; switching it on for column 2 is reported.
        set_columntext(1, "aan");
        set_measurementtext(3, "Proeflocatie", "naam locatie");
        set_measurementtext(5, "2024-05-18", "datum beschrijving");
        set_measurementtext(6, "J. Jansen", "naam beschrijver");
        // Measurementtext 9 is asked for by the base rules; the other texts set here are asked for
        // only by the NEN 5104 header rules.
        set_measurementtext(9, "maaiveld", "vast horizontaal niveau");
        set_measurementtext(13, "Proefboringen", "boorbedrijf");
        set_measurementtext(16, "2024-05-17", "datum boring");
        // Core method 1 is text 31 with its lower depth in var 31 and its tube diameter in var 32;
        // each value needs a unit for the method to be complete.
        set_measurementtext(31, "edelmanboor", "boormethode");
        set_measurementvar(31, 2.0f, "m", "ondergrens");
        set_measurementvar(32, 70.0f, "mm", "diameter boorbuis");
        // The final depth in var 16 must match the bottom of the last layer, 2.0 m here.
        set_measurementvar(16, 2.0f, "m", "einddiepte");
        // Layers 0 to 1 and 1 to 2 touch, so there is no gap or overlap.
        set_data(1, 1, 0.0);
        set_data(2, 1, 1.0);
        set_data(1, 2, 1.0);
        set_data(2, 2, 2.0);
        // Each scan's text is a layer code, then ';', then a free description; only the code is
        // checked.
        set_columntext_text(1, "Zs1h2;zand zwak siltig, matig humeus");
        set_columntext_text(2, "Ks2;klei");
        // The records left by the setters are dropped so a later check starts from none.
        takeErrors();
    }

    struct Outcome {
        int32_t result;
        std::vector<GefError> errors;
        int32_t lastLevel;
    };

    // The level is read right after test_gef; only then are the records collected.
    Outcome check()
    {
        Outcome o;
        o.result = test_gef("GEF-BORE-Report");
        o.lastLevel = get_error_level_last();
        o.errors = takeErrors();
        return o;
    }
};

TEST_F(BoreReportCheckTest, ValidReportPasses)
{
    validReport();
    const Outcome o = check();
    EXPECT_EQ(o.result, 1);
    EXPECT_EQ(o.errors, std::vector<GefError>{});
    // The kind is named in any letter case.
    EXPECT_EQ(test_gef("gef-bore-report"), 1);
}

TEST_F(BoreReportCheckTest, RecordThatIsNoBoreReport)
{
    validReport();
    // With a CPT report code that one record is all the check produces.
    set_reportcode("GEF-CPT-Report", 1, 1, 0, "-");
    const Outcome o = check();
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(o.errors, (std::vector<GefError>{{3033, bore("This is not a Bore Report")}}));
    EXPECT_EQ(o.lastLevel, 11);
}

// Each case changes the valid report and names what the check records then;
// level is the level of the last record.
struct FindingCase {
    const char *name;
    std::function<void()> change;
    std::vector<GefError> errors;
    int32_t level;
};

// Every case starts from the valid report, so each list shows only what that one change brings;
// the result is 1 exactly when the list is empty.
TEST_F(BoreReportCheckTest, FindingsOfEachPart)
{
    const FindingCase cases[] = {
        // A: base rules
        {"report version",
         [] { set_reportcode("gef_bore_report", 1, 1, 0, "-"); },
         {{3037, bore("Reportcode release 1 version 1 update 0 does not exist.")}},
         11},
        {"procedure version",
         [] { set_procedurecode("GEF-GBR-Report", 1, 0, 1, "-"); },
         {{3037, bore("Procedurecode release 1 version 0 update 1 does not exist.")}},
         11},
        {"other procedure", [] { set_procedurecode("GEF-XYZ-Report", 9, 9, 9, "-"); }, {}, -1},
        {"procedure of version 1.0.0", [] { set_procedurecode("GEF_GBR_REPORT", 1, 0, 0, "-"); }, {}, -1},
        {"bottom column",
         [] { set_columninfo(2, "m", "onderkant laag", 5); },
         {{3033, bore("Column with bottom height of layers is missing.\n")}},
         12},
        {"column text switch",
         [] { set_columntext(2, "aan"); },
         {{3032, bore("Field 1 of keyword columntext is not equal to 1.")}},
         11},
        {"record separator",
         [] { set_recordseparator('#'); },
         {{3033, bore("Field of recordseparator is not equal to '!'.")}},
         11},
        // The description is then split at ":" and the whole field is taken
        // for a layer code.
        {"column separator",
         [] { set_columnseparator(':'); },
         {{3033, bore("Field of columnseparator is not equal to ';'.")},
          {3137, nen5104("In scan 1 the description Zs1h2;zand is incorrect.")},
          {3137, nen5104("In scan 2 the description Ks2;klei is incorrect.")}},
         12},
        {"company number",
         [] { set_companyid("Proefbedrijf", "", 31); },
         {{3034, bore("In keyword COMPANYID, field 2 is missing.")}},
         12},
        {"report code text",
         [] { set_reportcode("", 1, 0, 0, "-"); },
         {{3033, bore("This is not a Bore Report")}},
         11},
        {"measurement code fields",
         [] { set_measurementcode("", 1, 0, 0, "-"); },
         {{3034, bore("In keyword MEASUREMENTCODE, field 1 is missing.")}},
         12},
        {"test id", [] { set_testid(""); }, {{3033, bore("field of keyword testid is missing.")}}, 12},
        {"fixed level",
         [] { set_measurementtext(9, "", "niveau"); },
         {{3034, bore("In keyword MEASUREMENTTEXT, serial number 9, field 1 is missing.")}},
         12},
        {"header syntax",
         [] { set_columninfo(2, "", "onderkant laag", 2); },
         {{43, " GEF 100: In keyword COLUMNINFO, serial number 2, field 1 is missing.\n"}},
         2},
        // B: samples
        {"no samples", [] { set_measurementtext(4, "nee", "monsters"); }, {}, -1},
        {"samples without number",
         [] { set_measurementtext(4, "Ja", "monsters"); },
         {{3202, nen5119("Number of samples is required.")}},
         12},
        {"neither yes nor no",
         [] {
             // The number, top depth and code of sample 1 are all given, so only the answer that
             // is neither Ja nor Nee is reported.
             set_measurementtext(4, "misschien", "monsters");
             set_specimenvar(1, 1.0f, "-", "aantal");
             set_specimenvar(11, 0.5f, "m", "bovenkant");
             set_specimentext(11, "M1", "code");
         },
         {{3036, bore("In measurementtext 4 Ja or Nee expected.")}},
         13},
        {"half a sample",
         [] {
             // JA passes as yes in upper case, but half a sample is outside 1 to 200.
             set_measurementtext(4, "JA", "monsters");
             set_specimenvar(1, 0.5f, "-", "aantal");
         },
         {{3033, bore("Number of samples should be between 1 and 200.")}},
         13},
        // C: header rules of NEN 5104
        {"date boring without dashes",
         [] { set_measurementtext(16, "20240517", "datum boring"); },
         {{3133, nen5104("Format of date not compatible with yyyy-mm-dd.")}},
         13},
        {"date boring of two-digit year",
         [] { set_measurementtext(16, "24-05-17", "datum boring"); },
         {{3133, nen5104("Date is not Y2k compliant.")}},
         12},
        {"describer",
         [] { set_measurementtext(6, "", "naam beschrijver"); },
         {{3134, nen5104("In keyword MEASUREMENTTEXT, serial number 6, field 1 is missing.")}},
         12},
        {"partial core method",
         [] {
             // Core method 2 gets a method text and a lower depth without unit but no diameter,
             // giving three findings; method 1 stays complete, so no record asks for a core
             // method.
             set_measurementtext(32, "pulsboor", "boormethode");
             set_measurementvar(33, 3.0f, "", "ondergrens");
         },
         {{3135, nen5104("In core method 2 the unit of lower depth is missing.")},
          {3135, nen5104("In core method 2 the diameter boring tube is missing.")},
          {3135, nen5104("In core method 2 the unit of diameter boring tube is missing.")}},
         12},
        {"no complete core method",
         [] { set_measurementvar(32, 70.0f, "", "diameter"); },
         {{3133, nen5104("At least one core method is required.")},
          {3135, nen5104("In core method 1 the unit of diameter boring tube is missing.")}},
         12},
        {"not a NEN 5104 description",
         [] {
             // Under another measurement code the NEN 5104 header rules are not applied, so the
             // empty describer goes unreported.
             set_measurementcode("NEN 5105", 1, 0, 0, "-");
             set_measurementtext(6, "", "naam beschrijver");
         },
         {},
         -1},
        // D: layer codes
        {"quoted layer code", [] { set_columntext_text(1, "'Zs1h2' ;zand"); }, {}, -1},
        {"layer without code",
         [] { set_columntext_text(2, ";;"); },
         {{3136, nen5104("In scan 2 the description is missing.")}},
         11},
        {"invalid layer code",
         [] { set_columntext_text(2, "Zs5;zand"); },
         {{3137, nen5104("In scan 2 the description Zs5 is incorrect.")}},
         12},
        // E: layers and yes/no items
        {"final depth",
         [] { set_measurementvar(16, 2.5f, "m", "einddiepte"); },
         {{3033, bore("Last layer does not end at bottom depth.")}},
         12},
        {"final depth within a thousandth",
         [] { set_measurementvar(16, 2.0019f, "m", "einddiepte"); },
         {},
         -1},
        {"overlap", [] { set_data(1, 2, 0.9); }, {{3035, bore("Gap/Overlap between layers 1 and 2.")}}, 12},
        {"yes/no items",
         [] {
             // Item 17 needs Nat or Droog, 18 needs Ja or Nee in full, and 15 and 19 need a
             // yyyy-mm-dd date; nee and JA pass. The records come in the order 15, 19, 18, 17, not
             // the order the items were set.
             set_measurementtext(17, "vochtig", "-");
             set_measurementtext(21, "nee", "-");
             set_measurementtext(18, "j", "-");
             set_measurementtext(19, "24-05-17", "-");
             set_measurementtext(15, "2024/05/17", "-");
             set_measurementtext(14, "JA", "-");
         },
         {{3036, bore("In measurementtext 15 format of date not compatible with yyyy-mm-dd.")},
          {3036, bore("In measurementtext 19 date is not Y2k compliant.")},
          {3036, bore("In measurementtext 18 Ja or Nee expected.")},
          {3036, bore("In measurementtext 17 Nat or Droog expected.")}},
         12},
        {"date 15 of two-digit year",
         [] { set_measurementtext(15, "17-05-2024", "-"); },
         {{3036, bore("In measurementtext 15 Date is not Y2k compliant.")}},
         12},
    };
    for (const FindingCase &c : cases) {
        validReport();
        c.change();
        // The change may record findings of its own; dropping them keeps only what the check
        // records.
        takeErrors();
        const Outcome o = check();
        EXPECT_EQ(o.result, c.errors.empty() ? 1 : 0) << c.name;
        EXPECT_EQ(o.errors, c.errors) << c.name;
        // With no findings the level is not compared.
        if (!c.errors.empty()) {
            EXPECT_EQ(o.lastLevel, c.level) << c.name;
        }
    }
}

TEST_F(BoreReportCheckTest, EmptyBoreReportMissesEverything)
{
    // Only the report code is set, so every base and bore rule reports what it lacks.
    ASSERT_EQ(init_gef_general(2, 1), 1);
    set_reportcode("GEF-BORE-Report", 1, 0, 0, "-");
    takeErrors();
    const Outcome o = check();
    EXPECT_EQ(o.result, 0);
    // The general header records come first, then the bore rules in a fixed order; no NEN 5104
    // record appears, since no measurement code is set.
    EXPECT_EQ(o.errors, (std::vector<GefError>{
                            {43, " GEF 100: In keyword COLUMNINFO, serial number 1, field 0 is missing.\n"},
                            {43, " GEF 100: In keyword COLUMNINFO, serial number 2, field 0 is missing.\n"},
                            {43, " GEF 100: Keyword FILEOWNER is missing.\n"},
                            {43, " GEF 100: Keyword FILEDATE is missing.\n"},
                            {43, " GEF 100: Keyword PROJECTID is missing.\n"},
                            {3033, bore("Column with top height of layers is missing.\n")},
                            {3033, bore("Column with bottom height of layers is missing.\n")},
                            {3030, bore("Keyword columntext not found.")},
                            {3033, bore("Keyword recordseparator is missing.")},
                            {3033, bore("Keyword columnseparator is missing.")},
                            {3033, bore("keyword companyid is missing.")},
                            {3033, bore("keyword measurementcode is missing.")},
                            {3033, bore("keyword testid is missing.")},
                            {3033, bore("keyword zid is missing.")},
                            {3033, bore("Measurementtext 9 (Fixed horizontal level) is missing.")},
                        }));
}

TEST_F(BoreReportCheckTest, NewReportWithoutHeaderRulesOfNen5104)
{
    // A fresh report with the NEN 5104 code but none of its header items.
    ASSERT_EQ(init_gef_general(2, 2), 1);
    // The measurement code is recognised as NEN 5104 in lower case and with a dash.
    set_measurementcode("nen-5104", 1, 0, 0, "-");
    set_reportcode("GEF-BORE-Report", 1, 0, 0, "-");
    takeErrors();
    const std::vector<GefError> errors = check().errors;
    const std::vector<GefError> expected = {
        {3133, nen5104("keyword xyid is missing.")},
        {3133, nen5104("Measurementtext 3 (name location) is missing.")},
        {3133, nen5104("Measurementtext 16 (date boring) is missing.")},
        {3133, nen5104("Measurementtext 13 (boring company) is missing.")},
        {3133, nen5104("Measurementtext 5 (date description) is missing.")},
        {3133, nen5104("Measurementtext 6 (name desciber) is missing.")},
        {3133, nen5104("At least one core method is required.")},
    };
    // They follow the records of the base rules.
    ASSERT_GE(errors.size(), expected.size());
    // Only the last seven records are compared; whatever the base rules report before them is left
    // out.
    EXPECT_EQ(std::vector<GefError>(errors.end() - std::ptrdiff_t(expected.size()), errors.end()), expected);
}

TEST_F(BoreReportCheckTest, SamplesAreCheckedUpToSpecimen1500)
{
    validReport();
    set_measurementtext(4, "JA", "monsters");
    // 250 samples are declared, more than the 200 allowed.
    set_specimenvar(1, 250.0f, "-", "aantal");
    takeErrors();
    const std::vector<GefError> errors = check().errors;
    // 213 samples fit: 7 x 213 + 4 = 1495.
    ASSERT_EQ(errors.size(), 1u + 2 * 213);
    EXPECT_EQ(errors.front(), (GefError{3033, bore("Number of samples should be between 1 and 200.")}));
    EXPECT_EQ(errors.back(),
              (GefError{3201, nen5119("For sample 213 (specimentext 1495) the sample code is missing.")}));
}

TEST_F(BoreReportCheckTest, FixtureWithLayerCodesGapAndMissingSamples)
{
    // The fixture reads without any record and is recognised as a bore report.
    ASSERT_EQ(read_gef(kBoreReport.c_str()), 1);
    EXPECT_EQ(takeErrors(), std::vector<GefError>{});
    EXPECT_EQ(gbr_is_gbr(), 1);
    const Outcome o = check();
    EXPECT_EQ(o.result, 0);
    // Samples 1 to 3, at 11, 18 and 25, lack a top and a code; scans 6 to 8 have codes the rules
    // reject; and layers 2 and 3 do not meet.
    EXPECT_EQ(o.errors, (std::vector<GefError>{
                            {3200, nen5119("For sample 1 (specimenvar 11) the depth of its top is missing.")},
                            {3201, nen5119("For sample 1 (specimentext 11) the sample code is missing.")},
                            {3200, nen5119("For sample 2 (specimenvar 18) the depth of its top is missing.")},
                            {3201, nen5119("For sample 2 (specimentext 18) the sample code is missing.")},
                            {3200, nen5119("For sample 3 (specimenvar 25) the depth of its top is missing.")},
                            {3201, nen5119("For sample 3 (specimentext 25) the sample code is missing.")},
                            {3137, nen5104("In scan 6 the description Zs5 is incorrect.")},
                            {3137, nen5104("In scan 7 the description Ks1g1h1h2 is incorrect.")},
                            {3137, nen5104("In scan 8 the description Q1 is incorrect.")},
                            {3035, bore("Gap/Overlap between layers 2 and 3.")},
                        }));
    // 12 is the level of the gap record, the last one.
    EXPECT_EQ(o.lastLevel, 12);
}

} // namespace
