/*
 * Checks a record against the bore report standard in five separate passes: base rules, samples
 * (NEN 5119), the NEN 5104 header, the layer codes, and the layers with their yes/no items. Each
 * pass builds its own GefFindings on the record, writes its findings to the record's error store
 * and returns whether it passed. run evaluates all five before combining them, so every pass
 * reports even when an earlier one failed. checkBoreReport runs the passes only after isBoreReport
 * accepts the record.
 */
#include "GefBoreReportCheck.h"

#include "GefBoreCodes.h"
#include "GefChecks.h"
#include "GefColumnTexts.h"
#include "GefColumns.h"
#include "GefFormat.h"
#include "GefNumbers.h"
#include "GefText.h"

#include <cstring>
#include <initializer_list>
#include <span>
#include <string>

namespace sonvel
{

namespace
{

using K = GefKey;

// Layers must meet, and the last one end at the final depth, within this
// relative tolerance.
constexpr double kDepthTolerance = 0.001;

// MEASUREMENTTEXT numbers of the header.
constexpr int32_t kSamplesTaken = 4;
// MEASUREMENTTEXT number of the fixed horizontal level, which the base rules require.
constexpr int32_t kFixedLevel = 9;
constexpr int32_t kDateBoring = 16;
// MEASUREMENTVAR number of the final depth.
constexpr int32_t kFinalDepth = 16;
// Sample s is described by SPECIMENVAR and SPECIMENTEXT 7s + 4.
constexpr int32_t kMaxSpecimenNumber = 1500;
// Core method c uses MEASUREMENTTEXT 30 + c for its method, MEASUREMENTVAR 29 + 2c for its lower
// depth and 30 + 2c for its tube diameter: c = 1 gives text 31 with vars 31 and 32, and c = 10
// gives text 40 with vars 49 and 50.
constexpr int32_t kCoreMethods = 10;

// A null text contains nothing.
bool contains(const char *text, const char *part)
{
    return text != nullptr && std::strstr(text, part) != nullptr;
}

// A date written yyyy-mm-dd: a "-" with at least four characters before it.
enum class DateForm { NoDash, ShortYear, Good };

// "2004-05-01" has its dash at offset 4 and is Good, "04-05-01" has it at offset 2 and is
// ShortYear, and "20040501" or a null text is NoDash.
DateForm dateForm(const char *text)
{
    const char *dash = text != nullptr ? std::strchr(text, '-') : nullptr;
    if (dash == nullptr)
        return DateForm::NoDash;
    return dash - text < 4 ? DateForm::ShortYear : DateForm::Good;
}

class BoreReportCheck
{
  public:
    explicit BoreReportCheck(GefRecord &record) : record_(record) {}

    // Each pass goes into its own constant first, because a plain && chain would stop at the first
    // failed pass and leave the later passes unrecorded.
    bool run()
    {
        const bool a = baseRules();
        const bool b = samples();
        const bool c = nen5104Header();
        const bool d = layerCodes();
        const bool e = layersAndItems();
        return a && b && c && d && e;
    }

  private:
    const GefInstance &in(GefKey key, int32_t n = 0) const { return record_.instance(key, n); }

    // ---- A: base rules ----

    void codeVersion(GefFindings &f, GefKey key, const char *dashed, const char *underscored,
                     const char *name)
    {
        // Only a code whose text is one of the two spellings is checked. Any other code text is
        // left to other checks, and for these codes only release 1, version 0, update 0 exists.
        const GefInstance &code = in(key);
        if (!code.given || !code.has(1))
            return;
        if (!equalsIgnoringCase(code.text(1), dashed) && !equalsIgnoringCase(code.text(1), underscored))
            return;
        if (code.intValue(2) != 1 || code.intValue(3) != 0 || code.intValue(4) != 0)
            f.recordText(3037,
                         formatC("%s release %d version %d update %d does not exist", name, code.intValue(2),
                                 code.intValue(3), code.intValue(4)),
                         kStandardSevere);
    }

    void separator(GefFindings &f, GefKey key, char expected, const char *name)
    {
        // A missing keyword, a missing field and a wrong character each give their own 3033 text.
        const GefInstance &s = in(key);
        if (!s.given)
            f.recordText(3033, formatC("Keyword %s is missing.", name), kStandardSevere);
        else if (!s.has(1))
            f.recordText(3033, formatC("Field of %s is missing.", name), kStandardSevere);
        else if (s.charValue(1) != expected)
            f.recordText(3033, formatC("Field of %s is not equal to '%c'.", name, expected), kStandardSevere);
    }

    // A keyword that must be there with the given fields.
    void requiredFields(GefFindings &f, GefKey key, const char *missing, std::initializer_list<int> fields,
                        int32_t level)
    {
        // A missing keyword is reported once with its own text and skips the field checks.
        // Otherwise each missing field gets its own 3034.
        const GefInstance &kw = in(key);
        if (!kw.given) {
            f.recordText(3033, missing, level);
            return;
        }
        for (int field : fields) {
            if (!kw.has(field))
                f.record(3034, key, 0, field, level);
        }
    }

    bool baseRules()
    {
        // The keyword-and-column part of the header check writes its own findings to the store.
        // Its failure only fails this pass.
        GefFindings f(record_);
        if (!checkHeaderKeywordsAndColumns(record_))
            f.fail();
        codeVersion(f, K::PROCEDURECODE, "GEF-GBR-REPORT", "GEF_GBR_REPORT", "Procedurecode");
        codeVersion(f, K::REPORTCODE, "GEF-BORE-REPORT", "GEF_BORE_REPORT", "Reportcode");
        // columnOfQuantity gives 0 when no column carries that quantity number.
        if (record_.columnOfQuantity(kLayerTop) == 0)
            f.recordText(3033, "Column with top height of layers is missing.\n", kStandardError);
        if (record_.columnOfQuantity(kLayerBottom) == 0)
            f.recordText(3033, "Column with bottom height of layers is missing.\n", kStandardError);

        // COLUMNTEXT must be given, and its field 1 must be 1. Each way this can go wrong has its
        // own code.
        const GefInstance &columnText = in(K::COLUMNTEXT);
        if (!columnText.given)
            f.record(3030, K::None, 0, 0, kStandardSevere);
        else if (!columnText.has(1))
            f.record(3031, K::None, 0, 0, kStandardSevere);
        else if (columnText.intValue(1) != 1)
            f.record(3032, K::None, 0, 0, kStandardSevere);
        separator(f, K::RECORDSEPARATOR, '!', "recordseparator");
        separator(f, K::COLUMNSEPARATOR, ';', "columnseparator");

        requiredFields(f, K::COMPANYID, "keyword companyid is missing.", {1, 2, 3}, kStandardError);
        requiredFields(f, K::REPORTCODE, "keyword reportcode is missing.", {1, 2, 3, 4}, kStandardSevere);
        requiredFields(f, K::MEASUREMENTCODE, "keyword measurementcode is missing.", {1, 2, 3, 4},
                       kStandardError);
        const GefInstance &testId = in(K::TESTID);
        if (!testId.given)
            f.recordText(3033, "keyword testid is missing.", kStandardError);
        else if (!testId.has(1))
            f.recordText(3033, "field of keyword testid is missing.", kStandardError);
        requiredFields(f, K::ZID, "keyword zid is missing.", {1, 2}, kStandardError);
        const GefInstance &fixedLevel = in(K::MEASUREMENTTEXT, kFixedLevel);
        if (!fixedLevel.given)
            f.recordText(3033,
                         formatC("Measurementtext %d (Fixed horizontal level) is missing.", kFixedLevel),
                         kStandardError);
        else if (!fixedLevel.has(1))
            f.record(3034, K::MEASUREMENTTEXT, kFixedLevel, 1, kStandardError);
        return f.passed();
    }

    // ---- B: samples (NEN 5119) ----

    bool samples()
    {
        GefFindings f(record_);
        // The sample rules apply only when MEASUREMENTTEXT 4 is given. "NEE" ends the pass as
        // passed. Another value than "JA" is a minor finding, and the samples are still checked
        // after it, as they are when field 1 is absent.
        const GefInstance &taken = in(K::MEASUREMENTTEXT, kSamplesTaken);
        if (!taken.given)
            return true;
        if (taken.has(1)) {
            if (equalsIgnoringCase(taken.text(1), "NEE"))
                return true;
            if (!equalsIgnoringCase(taken.text(1), "JA"))
                f.recordText(3036, "Ja or Nee expected.", kStandardMinor, kSamplesTaken);
        }
        const GefInstance &count = in(K::SPECIMENVAR, 1);
        // Without a sample count nothing can be checked per sample, so the pass fails at once.
        if (!count.given || !count.has(1)) {
            f.recordText(3202, "Number of samples is required.", kStandardError);
            return false;
        }
        const double number = count.floatValue(1);
        // Written as a negation so that a count that is no number is reported as well.
        if (!(number >= 1 && number <= 200))
            f.recordText(3033, "Number of samples should be between 1 and 200.", kStandardMinor);
        // 2.95 samples count as 3.
        const double last = number + 0.1;
        // The loop also stops where 7s + 4 would pass 1500, that is after s = 213. A count of 3
        // gives last = 3.1 and checks s = 1, 2, 3, which are specimen numbers 11, 18 and 25.
        for (int32_t s = 1; s <= last && 7 * s + 4 <= kMaxSpecimenNumber; ++s) {
            const int32_t n = 7 * s + 4;
            if (!in(K::SPECIMENVAR, n).has(1))
                f.recordText(3200, "depth of its top", kStandardError, s, n);
            if (!in(K::SPECIMENTEXT, n).has(1))
                f.recordText(3201, "sample code", kStandardError, s, n);
        }
        return f.passed();
    }

    // ---- C: header rules of NEN 5104 ----

    void measurementText(GefFindings &f, int32_t n, const char *name)
    {
        const GefInstance &text = in(K::MEASUREMENTTEXT, n);
        if (!text.given)
            f.recordText(3133, formatC("Measurementtext %d (%s) is missing.", n, name), kStandardError);
        else if (!text.has(1))
            f.record(3134, K::MEASUREMENTTEXT, n, 1, kStandardError);
    }

    void coreMethods(GefFindings &f)
    {
        static constexpr const char *kItemNames[5] = {"method", "lower depth", "unit of lower depth",
                                                      "diameter boring tube", "unit of diameter boring tube"};
        // First pass: record which of its five items each method has. Second pass: demand at least
        // one complete method, then report each missing item of a method that is only partly
        // filled. Methods with no items at all are ignored.
        bool items[kCoreMethods][5] = {};
        bool anyComplete = false;
        for (int32_t c = 1; c <= kCoreMethods; ++c) {
            const GefInstance &depth = in(K::MEASUREMENTVAR, 29 + 2 * c);
            const GefInstance &diameter = in(K::MEASUREMENTVAR, 30 + 2 * c);
            bool *has = items[c - 1];
            has[0] = in(K::MEASUREMENTTEXT, 30 + c).has(1);
            has[1] = depth.has(1);
            has[2] = depth.has(2);
            has[3] = diameter.has(1);
            has[4] = diameter.has(2);
            anyComplete = anyComplete || (has[0] && has[1] && has[2] && has[3] && has[4]);
        }
        if (!anyComplete)
            f.recordText(3133, "At least one core method is required.", kStandardError);
        for (int32_t c = 1; c <= kCoreMethods; ++c) {
            const bool *has = items[c - 1];
            const int count = int(has[0]) + has[1] + has[2] + has[3] + has[4];
            // A method with none or all five items needs no per-item report.
            if (count == 0 || count == 5)
                continue;
            for (int i = 0; i < 5; ++i) {
                if (!has[i])
                    f.recordText(3135, kItemNames[i], kStandardError, c);
            }
        }
    }

    bool nen5104Header()
    {
        GefFindings f(record_);
        const GefInstance &code = in(K::MEASUREMENTCODE);
        // The NEN 5104 header rules apply only when MEASUREMENTCODE field 1 contains both "NEN"
        // and "5104" in any letter case. Every other record passes this step.
        const std::string upper = upperCopy(code.has(1) ? code.text(1) : nullptr);
        if (!code.has(1) || !contains(upper.c_str(), "NEN") || !contains(upper.c_str(), "5104"))
            return true;

        const GefInstance &xyid = in(K::XYID);
        if (!xyid.given) {
            f.recordText(3133, "keyword xyid is missing.", kStandardError);
        } else {
            for (int field : {1, 2, 3}) {
                if (!xyid.has(field))
                    f.record(3134, K::XYID, 0, field, kStandardError);
            }
        }
        measurementText(f, 3, "name location");
        measurementText(f, kDateBoring, "date boring");
        measurementText(f, 13, "boring company");
        const GefInstance &dateBoring = in(K::MEASUREMENTTEXT, kDateBoring);
        // The format is checked only when the date is present; a missing date was already reported
        // just above.
        if (dateBoring.has(1)) {
            switch (dateForm(dateBoring.text(1))) {
            case DateForm::NoDash:
                f.recordText(3133, "Format of date not compatible with yyyy-mm-dd.", kStandardMinor);
                break;
            case DateForm::ShortYear:
                f.recordText(3133, "Date is not Y2k compliant.", kStandardError);
                break;
            case DateForm::Good:
                break;
            }
        }
        measurementText(f, 5, "date description");
        measurementText(f, 6, "name desciber");
        coreMethods(f);
        return f.passed();
    }

    // ---- D: layer codes (NEN 5104) ----

    bool layerCodes()
    {
        GefFindings f(record_);
        // Without these three keywords the pass fails with no finding of its own, because the base
        // rules already report them.
        if (!record_.given(K::RECORDSEPARATOR) || !record_.given(K::COLUMNSEPARATOR) ||
            !record_.given(K::COLUMNTEXT))
            return false;
        // When the scan count is unknown, no layer is checked.
        const int32_t scans = record_.data.scansKnown ? record_.data.scans : 0;
        for (int32_t i = 1; i <= scans; ++i) {
            // The first text field of each scan is split at blanks and quotes, and its first token
            // is the layer code. A missing or empty description is severe, and an invalid code is
            // reported with the code itself.
            const std::optional<std::string> description = scanTextField(record_, i, 1);
            const std::vector<std::string> tokens =
                description ? splitFields(*description, " '") : std::vector<std::string>{};
            if (tokens.empty())
                f.recordText(3136, "description", kStandardSevere, i);
            else if (!isValidLayerCode(tokens.front()))
                f.recordText(3137, tokens.front(), kStandardError, i);
        }
        return f.passed();
    }

    // ---- E: layers and yes/no items ----

    void yesNo(GefFindings &f, int32_t n)
    {
        // The callers only get here when field 1 is present.
        const char *text = in(K::MEASUREMENTTEXT, n).text(1);
        if (!equalsIgnoringCase(text, "JA") && !equalsIgnoringCase(text, "NEE"))
            f.recordText(3036, "Ja or Nee expected.", kStandardError, n);
    }

    void date(GefFindings &f, int32_t n, const char *notY2k)
    {
        switch (dateForm(in(K::MEASUREMENTTEXT, n).text(1))) {
        case DateForm::NoDash:
            f.recordText(3036, "format of date not compatible with yyyy-mm-dd.", kStandardMinor, n);
            break;
        case DateForm::ShortYear:
            f.recordText(3036, notY2k, kStandardError, n);
            break;
        case DateForm::Good:
            break;
        }
    }

    bool layersAndItems()
    {
        GefFindings f(record_);
        // Both spans are empty when the column is missing. A missing column then skips the depth
        // checks, since the base rules report it.
        const std::span<const double> tops = columnValues(record_, record_.columnOfQuantity(kLayerTop));
        const std::span<const double> bottoms = columnValues(record_, record_.columnOfQuantity(kLayerBottom));
        const GefInstance &finalDepth = in(K::MEASUREMENTVAR, kFinalDepth);
        // The final depth is compared only when MEASUREMENTVAR 16 has both fields and there is at
        // least one layer.
        if (finalDepth.has(1) && finalDepth.has(2) && !bottoms.empty() &&
            !equalWithin(double(finalDepth.floatValue(1)), bottoms.back(), kDepthTolerance))
            f.recordText(3033, "Last layer does not end at bottom depth.", kStandardError);
        if (!tops.empty() && bottoms.size() > 1) {
            // Layer i + 1 must end where layer i + 2 begins. Error 3035 carries the 1-based number
            // of the layer whose bottom does not meet the next top.
            for (size_t i = 0; i + 1 < bottoms.size(); ++i) {
                if (!equalWithin(bottoms[i], tops[i + 1], kDepthTolerance))
                    f.record(3035, K::None, int64_t(i) + 1, 0, kStandardError);
            }
        }
        // Absent items are skipped. Items 15 and 19 are dates, 17 must be Nat or Droog, and the
        // rest must be Ja or Nee. The list order is the order of the findings.
        for (int32_t n : {14, 15, 19, 18, 21, 17}) {
            if (!in(K::MEASUREMENTTEXT, n).has(1))
                continue;
            switch (n) {
            case 15:
                date(f, n, "Date is not Y2k compliant.");
                break;
            case 19:
                date(f, n, "date is not Y2k compliant.");
                break;
            case 17:
                if (!equalsIgnoringCase(in(K::MEASUREMENTTEXT, n).text(1), "NAT") &&
                    !equalsIgnoringCase(in(K::MEASUREMENTTEXT, n).text(1), "DROOG"))
                    f.recordText(3036, "Nat or Droog expected.", kStandardError, n);
                break;
            default:
                yesNo(f, n);
                break;
            }
        }
        return f.passed();
    }

    GefRecord &record_;
};

} // namespace

bool checkBoreReport(GefRecord &record)
{
    // Other reports are turned away with a severe finding before any pass runs.
    if (!isBoreReport(record)) {
        record.errors.recordText(3033, "This is not a Bore Report", 0, 0, kStandardSevere);
        return false;
    }
    return BoreReportCheck(record).run();
}

} // namespace sonvel
