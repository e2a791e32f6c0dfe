/*
 * Holds the general GEF checks: the header syntax check, the CPT report check, and the data check
 * that compares column extremes with COLUMNMINMAX. testGef picks one of them by name, and the
 * exported test_gef runs it on the current record. Each check class keeps a reference to the
 * record and collects findings in a GefFindings bound to it. A check returns whether its findings
 * let it pass, and every finding is written to the record's error store. HeaderCheck also serves
 * the bore report check through checkHeaderKeywordsAndColumns.
 */
#include "GefChecks.h"

#include "GefBoreReportCheck.h"
#include "GefColumns.h"
#include "GefCptReport.h"
#include "GefFormat.h"
#include "GefNumbers.h"
#include "GefText.h"
#include "GefWrite.h"
#include "sonvel_checks.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace sonvel
{

namespace
{

using K = GefKey;

// Quantity numbers of the columns the CPT report standard asks for.
constexpr int32_t kPenetrationLength = 1;
constexpr int32_t kConeResistance = 2;
constexpr int32_t kCorrectedDepth = 11;
// MEASUREMENTVAR number of the pre-excavated depth.
constexpr int32_t kPreExcavatedDepth = 13;

// The column's void value, when COLUMNVOID gives it one.
std::optional<double> voidValue(const GefRecord &record, int32_t column)
{
    // The void value is COLUMNVOID field 1 of that column, and only when that field is present.
    const GefInstance &v = record.instance(K::COLUMNVOID, column);
    if (v.given && v.has(1))
        return v.number(1);
    return std::nullopt;
}

bool isVoid(const std::optional<double> &voidValue, double x)
{
    // Without a void value, no value counts as void.
    return voidValue && !differsFromVoid(x, *voidValue);
}

// Records error 43 (key, n, field) for each of the fields that is missing.
void requireFields(GefFindings &f, const GefInstance &in, GefKey key, int32_t n,
                   std::initializer_list<int> fields, int32_t level, int32_t code = 43)
{
    // Callers can pass another code than 43, as DATACONVERSION does with 48.
    for (int field : fields) {
        if (!in.has(field))
            f.record(code, key, n, field, level);
    }
}

// A keyword that must be there with its first field.
void requireKeyword(GefFindings &f, const GefRecord &record, GefKey key, int32_t level)
{
    // An absent keyword is reported with field 0, and a given keyword without field 1 with field
    // 1.
    const GefInstance &in = record.instance(key);
    if (!in.given)
        f.record(43, key, 0, 0, level);
    else if (!in.has(1))
        f.record(43, key, 0, 1, level);
}

// Characters that would make the data block ambiguous as separators.
bool forbiddenSeparator(char c)
{
    // '\0' is left out explicitly, since strchr would otherwise match the terminator of the set.
    // Digits and the listed characters are forbidden, and '\0' itself is not.
    return (c >= '0' && c <= '9') || (c != '\0' && std::strchr("\\#=+-.,DEGdeg", c) != nullptr);
}

// The number a value prints as in error 55: the seconds plus 0.5, cut
// toward zero, within the 32 bits of the message.
int64_t roundedSeconds(float seconds)
{
    // 61.4 becomes 61.9 and then 61, and -3.7 becomes -3.2 and then -3. A result that is no number
    // or lies outside int32 prints as the int32 minimum.
    const double s = std::trunc(double(seconds) + 0.5);
    if (std::isnan(s) || s < double(std::numeric_limits<int32_t>::min()) ||
        s > double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::min();
    return int64_t(s);
}

// ---- Header syntax check ----

class HeaderCheck
{
  public:
    // m_ is the column count from COLUMN field 1. Without that field it is kMaxGefColumns, so the
    // per-column checks then cover every column that can exist.
    explicit HeaderCheck(GefRecord &record) : record_(record), f_(record)
    {
        const GefInstance &column = record.instance(K::COLUMN);
        m_ = column.given && column.has(1) ? column.intValue(1) : kMaxGefColumns;
    }

    bool run()
    {
        // All parts share f_, so the result covers the findings of each part run.
        mandatoryKeywords();
        columnKeywords();
        otherKeywords();
        return f_.passed();
    }

    // Used by the bore report base rules, which skip the other keyword checks.
    bool runKeywordsAndColumns()
    {
        mandatoryKeywords();
        columnKeywords();
        return f_.passed();
    }

  private:
    const GefInstance &in(GefKey key, int32_t n = 0) const { return record_.instance(key, n); }

    void mandatoryKeywords()
    {
        // A missing GEFID gets its own code, 9, instead of the field checks.
        if (!in(K::GEFID).given)
            f_.record(9, K::None, 0, 0, kGefSevere);
        else
            requireFields(f_, in(K::GEFID), K::GEFID, 0, {1, 2, 3}, kGefSevere);
        requireKeyword(f_, record_, K::COLUMN, kGefSevere);
        // Columns beyond 250 can have no COLUMNINFO; once the store is full
        // further findings would be dropped anyway.
        for (int64_t c = 1; c <= record_.columnCount(); ++c) {
            const GefInstance &info = in(K::COLUMNINFO, c);
            if (!info.given)
                f_.record(43, K::COLUMNINFO, c, 0, kGefError);
            else
                requireFields(f_, info, K::COLUMNINFO, c, {1, 2}, kGefError);
            if (c > kMaxGefColumns && f_.full())
                break;
        }
        requireKeyword(f_, record_, K::FILEOWNER, kGefError);
        requireKeyword(f_, record_, K::FILEDATE, kGefError);
        requireKeyword(f_, record_, K::PROJECTID, kGefError);
    }

    void columnKeywords()
    {
        // Binary data needs both DATATYPE and OS, each with field 1.
        if (equalsIgnoringCase(in(K::DATAFORMAT).text(1), "BINAIR")) {
            const bool typed = in(K::DATATYPE).given && in(K::DATATYPE).has(1);
            const bool os = in(K::OS).given && in(K::OS).has(1);
            if (!typed || !os)
                f_.record(44, K::None, 0, 0, kGefSevere);
        }
        // Column keywords are not allowed after the last declared column. The clamp keeps the
        // start between 1 and kMaxGefColumns + 1: m_ = 3 checks columns 4 up to the maximum, an m_
        // at or above the maximum checks none, and a negative m_ starts at 1.
        for (int32_t c = int32_t(std::clamp<int64_t>(int64_t(m_) + 1, 1, kMaxGefColumns + 1));
             c <= kMaxGefColumns; ++c) {
            for (GefKey key :
                 {K::COLUMNVOID, K::COLUMNINFO, K::COLUMNAMPLIFIER, K::COLUMNMINMAX, K::COLUMNOFFSET}) {
                if (in(key, c).given)
                    f_.record(45, key, c, m_, kGefWarning);
            }
        }
        // Field checks run only up to the declared count, never past kMaxGefColumns.
        const int32_t last = std::min(m_, kMaxGefColumns);
        columnFields(K::COLUMNMINMAX, last, {1, 2}, kGefMinor);
        columnFields(K::COLUMNVOID, last, {1}, kGefError);
        columnFields(K::COLUMNOFFSET, last, {1}, kGefMinor);
        columnFields(K::COLUMNAMPLIFIER, last, {1, 2}, kGefMinor);
    }

    void columnFields(GefKey key, int32_t last, std::initializer_list<int> fields, int32_t level)
    {
        for (int32_t c = 1; c <= last; ++c) {
            if (in(key, c).given)
                requireFields(f_, in(key, c), key, c, fields, level);
        }
    }

    void separator(GefKey key)
    {
        const GefInstance &s = in(key);
        // An absent separator is accepted here. The character goes into the finding as unsigned
        // char, so characters above 127 stay positive.
        if (!s.given)
            return;
        if (!s.has(1)) {
            f_.record(43, key, 0, 1, kGefError);
            return;
        }
        if (forbiddenSeparator(s.charValue(1)))
            f_.record(49, key, static_cast<unsigned char>(s.charValue(1)), 0, kGefError);
    }

    // Fields of a keyword that is only checked when it is given.
    void givenFields(GefKey key, std::initializer_list<int> fields, int32_t level)
    {
        if (in(key).given)
            requireFields(f_, in(key), key, 0, fields, level);
    }

    void numberedFields(GefKey key, std::initializer_list<int> fields, int32_t level, int32_t code = 43)
    {
        // Only the numbers that are given are checked, from 1 up to the highest number the record
        // holds.
        for (int32_t n = 1; n <= record_.lastNumber(key); ++n) {
            if (in(key, n).given)
                requireFields(f_, in(key, n), key, n, fields, level, code);
        }
    }

    // A given keyword's text field 1 must be present and one of the names.
    void namedValue(GefKey key, int32_t missingLevel, std::initializer_list<const char *> names,
                    const char *illegal)
    {
        const GefInstance &kw = in(key);
        if (!kw.given)
            return;
        if (!kw.has(1)) {
            f_.record(43, key, 0, 1, missingLevel);
            return;
        }
        for (const char *name : names) {
            // The comparison ignores letter case. The first name that matches ends the check.
            if (equalsIgnoringCase(kw.text(1), name))
                return;
        }
        f_.recordText(42, illegal, kGefError);
    }

    void reference(GefKey key, int32_t n)
    {
        const GefInstance &r = in(key, n);
        if (!r.given)
            return;
        // Field 1 is required. Fields 2 to 4 must be all given or all absent, and that finding
        // carries number 0. When all three are given, field 6 needs field 5.
        if (!r.has(1))
            f_.record(48, key, n, 1, kGefError);
        const int described = int(r.has(2)) + int(r.has(3)) + int(r.has(4));
        if (described != 0 && described != 3)
            f_.record(46, key, 0, 0, kGefMinor);
        if (described == 3 && r.has(6) && !r.has(5))
            f_.record(47, key, n, 6, kGefMinor);
    }

    void otherKeywords()
    {
        if (in(K::COLUMNTEXT).given && !in(K::COLUMNTEXT).has(1))
            f_.record(43, K::COLUMNTEXT, 0, 1, kGefError);
        separator(K::COLUMNSEPARATOR);
        separator(K::RECORDSEPARATOR);
        const GefInstance &cs = in(K::COLUMNSEPARATOR), &rs = in(K::RECORDSEPARATOR);
        // Equal column and record separators would make the data ambiguous, so both characters are
        // reported.
        if (cs.given && cs.has(1) && rs.given && rs.has(1) && cs.charValue(1) == rs.charValue(1))
            f_.record(50, K::None, static_cast<unsigned char>(cs.charValue(1)),
                      static_cast<unsigned char>(rs.charValue(1)), kGefError);

        for (GefKey key : {K::PROCEDURECODE, K::ANALYSISCODE, K::MEASUREMENTCODE, K::FILINGCODE,
                           K::REPORTCODE, K::SPECIMENCODE})
            givenFields(key, {1, 2, 3, 4}, kGefMinor);
        const std::pair<GefKey, GefKey> kVarText[] = {{K::MEASUREMENTVAR, K::MEASUREMENTTEXT},
                                                      {K::ANALYSISVAR, K::ANALYSISTEXT},
                                                      {K::FILINGVAR, K::FILINGTEXT},
                                                      {K::SPECIMENVAR, K::SPECIMENTEXT},
                                                      {K::REPORTVAR, K::REPORTTEXT}};
        for (const auto &[var, text] : kVarText) {
            numberedFields(var, {1, 2}, kGefMinor);
            numberedFields(text, {1}, kGefMinor);
        }

        if (in(K::REPORTDATAFORMAT).given) {
            if (!in(K::REPORTDATAFORMAT).has(1))
                f_.record(43, K::REPORTDATAFORMAT, 0, 1, kGefMinor);
            // The formats are checked whenever the keyword is given, even when field 1 is missing.
            if (!reportDataFormatValid(record_))
                f_.recordText(42, "Het rapportdataformatveld bevat ongeldige formats", kGefMinor);
        }
        givenFields(K::COMPANYID, {1, 2, 3}, kGefMinor);
        givenFields(K::PROJECTNAME, {1}, kGefMinor);
        namedValue(K::DATAFORMAT, kGefError, {"ASCII", "BINAIR"}, "Illegal dataformat");
        namedValue(K::DATATYPE, kGefMinor,
                   {"INT", "INT2", "LONG", "INT4", "FLOAT", "REAL4", "DOUBLE", "REAL8"}, "Illegal datatype");
        givenFields(K::FIRSTSCAN, {1}, kGefWarning);
        const GefInstance &lastscan = in(K::LASTSCAN);
        if (lastscan.given) {
            if (!lastscan.has(1))
                f_.record(43, K::LASTSCAN, 0, 1, kGefError);
            // Compared only when the scan count is known. A mismatch is a warning, carrying both
            // counts.
            if (record_.data.scansKnown && record_.data.scans != lastscan.intValue(1))
                f_.record(1009, K::None, record_.data.scans, lastscan.intValue(1), kGefWarning);
        }
        for (GefKey key : {K::OBJECTID, K::EQUIPMENT, K::TESTID})
            givenFields(key, {1}, kGefMinor);
        const GefInstance &xyid = in(K::XYID);
        if (xyid.given) {
            requireFields(f_, xyid, K::XYID, 0, {1, 2, 3}, kGefMinor);
            // Accuracy fields 4 and 5 must be given together or not at all.
            if (xyid.has(4) != xyid.has(5))
                f_.recordText(42, "Both accuracies of X and Y must be either given or omitted.\n",
                              kGefWarning);
        }
        givenFields(K::ZID, {1, 2}, kGefMinor);
        const GefInstance &timecolumn = in(K::TIMECOLUMN);
        if (timecolumn.given) {
            if (!timecolumn.has(1))
                f_.record(43, K::TIMECOLUMN, 0, 1, kGefMinor);
            // The time column must be one of the declared columns, 1 to m_.
            if (timecolumn.intValue(1) < 1 || timecolumn.intValue(1) > m_)
                f_.record(36, K::TIMECOLUMN, 1, m_, kGefError);
        }
        startDate();
        startTime();
        numberedFields(K::SCANTIME, {1, 2}, kGefMinor);
        givenFields(K::OS, {1}, kGefError);
        givenFields(K::LANGUAGE, {1}, kGefMinor);
        for (int32_t n = 1; n <= record_.lastNumber(K::CHILD); ++n)
            reference(K::CHILD, n);
        reference(K::PARENT, 0);
        numberedFields(K::DATACONVERSION, {1, 2, 3, 4}, kGefMinor, 48);
    }

    void startDate()
    {
        const GefInstance &d = in(K::STARTDATE);
        if (!d.given)
            return;
        requireFields(f_, d, K::STARTDATE, 0, {1, 2, 3}, kGefMinor);
        // The month must be 1 to 12 and the day 1 to 31. Each value is checked only when its field
        // is present.
        if (d.has(2) && (d.intValue(2) < 1 || d.intValue(2) > 12))
            f_.record(51, K::None, d.intValue(2), 0, kGefMinor);
        if (d.has(3) && (d.intValue(3) < 1 || d.intValue(3) > 31))
            f_.record(52, K::None, d.intValue(3), 0, kGefMinor);
    }

    void startTime()
    {
        const GefInstance &t = in(K::STARTTIME);
        if (!t.given)
            return;
        requireFields(f_, t, K::STARTTIME, 0, {1, 2, 3}, kGefMinor);
        if (t.has(1) && (t.intValue(1) < 0 || t.intValue(1) > 23))
            f_.record(53, K::None, t.intValue(1), 0, kGefMinor);
        if (t.has(2) && (t.intValue(2) < 0 || t.intValue(2) > 59))
            f_.record(54, K::None, t.intValue(2), 0, kGefMinor);
        // A leap second of 60 passes; a value that is no number does not.
        const float seconds = t.floatValue(3);
        if (t.has(3) && !(seconds >= 0 && seconds <= 60))
            f_.record(55, K::None, roundedSeconds(seconds), 0, kGefMinor);
    }

    GefRecord &record_;
    GefFindings f_;
    int32_t m_ = kMaxGefColumns;
};

// ---- CPT report check ----

// The first column whose COLUMNINFO quantity number is qn; 0 when none.
int32_t columnOf(const GefRecord &record, int32_t qn)
{
    // The first column whose COLUMNINFO quantity number is qn, or 0 when there is none.
    return record.columnOfQuantity(qn);
}

class CptReportCheck
{
  public:
    // The version is captured once and steers the version-dependent rules.
    CptReportCheck(GefRecord &record, const ReportVersion &v) : record_(record), v_(v) {}

    bool run()
    {
        // As in the bore report check, every step runs before the results are combined.
        const bool a = requiredKeywordsAndColumns();
        const bool b = firstRows();
        const bool c = ascending();
        return a && b && c;
    }

  private:
    const GefInstance &in(GefKey key, int32_t n = 0) const { return record_.instance(key, n); }

    // The version-existence step of one code keyword.
    void versionExists(GefFindings &f, GefKey key, const char *name)
    {
        const GefInstance &code = in(key);
        // Only codes whose text mentions CPT-REPORT or CPT_REPORT are checked. The id packs
        // release, version and update, so 1.0.0 gives 10000 and 1.1.0 gives 10100, and only these
        // two exist. 1.0.1 gives 10001 and is reported.
        if (!code.given || !code.has(1) || !mentionsCptReport(code.text(1)))
            return;
        const int64_t id =
            int64_t(code.intValue(2)) * 10000 + int64_t(code.intValue(3)) * 100 + code.intValue(4);
        if (id != 10000 && id != 10100)
            f.recordText(2010,
                         formatC("%s release %d version %d update %d does not exist", name, code.intValue(2),
                                 code.intValue(3), code.intValue(4)),
                         kStandardSevere);
    }

    void negativeValues(GefFindings &f, int32_t qn, const char *text, bool mayRecord, bool &recorded)
    {
        const int32_t column = columnOf(record_, qn);
        if (column == 0)
            return;
        for (double x : columnValues(record_, column)) {
            // A value that is no number also fails x >= 0 and lands below.
            if (x >= 0)
                continue;
            // Below zero, or no number at all.
            if (mayRecord && !recorded) {
                // The shared flag lets both columns together record at most one message, while
                // every offending value still fails the pass.
                f.recordText(2005, text, kStandardMinor);
                recorded = true;
            }
            f.fail();
        }
    }

    bool requiredKeywordsAndColumns()
    {
        GefFindings f(record_);
        // 1.1.0 gives 110 and 1.0.0 gives 100. From 110 on, either code keyword is enough, and
        // field checks for ground level and ZID are added.
        const int64_t v = int64_t(v_.release) * 100 + int64_t(v_.version) * 10 + v_.update;
        const bool fromVersion110 = v >= 110;
        if (!fromVersion110) {
            if (!in(K::PROCEDURECODE).given)
                f.record(2006, K::PROCEDURECODE, 0, 0, kStandardSevere);
        } else if (!in(K::PROCEDURECODE).given && !in(K::REPORTCODE).given) {
            f.recordText(2005, "Either one of Reportcode or Procedurecode mandatory.", kStandardSevere);
        }
        versionExists(f, K::PROCEDURECODE, "Procedurecode");
        versionExists(f, K::REPORTCODE, "Reportcode");

        // Penetration length falls back to corrected depth. Whichever is found must be column 1,
        // and cone resistance must be column 2.
        int32_t length = columnOf(record_, kPenetrationLength);
        if (length == 0)
            length = columnOf(record_, kCorrectedDepth);
        const int32_t cone = columnOf(record_, kConeResistance);
        if (length == 0)
            f.record(2004, K::COLUMN, 1, 2, kStandardSevere);
        else if (length != 1)
            f.recordText(2008, "", kStandardSevere);
        if (cone == 0)
            f.record(2004, K::COLUMN, 1, 2, kStandardSevere);
        else if (cone != 2)
            f.recordText(2009, "", kStandardSevere);

        for (GefKey key : {K::COMPANYID, K::TESTID, K::LASTSCAN}) {
            if (!in(key).given)
                f.record(2006, key, 0, 0, kStandardError);
            else if (!in(key).has(1))
                f.record(2006, key, 0, 1, kStandardError);
        }
        if (fromVersion110) {
            const GefInstance &groundLevel = in(K::MEASUREMENTTEXT, 9);
            if (!groundLevel.given || !groundLevel.has(1))
                f.record(2007, K::MEASUREMENTTEXT, 9, 1, kStandardError);
            if (!in(K::ZID).given)
                f.record(2007, K::ZID, 0, 0, kStandardError);
            else if (!in(K::ZID).has(1))
                f.record(2007, K::ZID, 0, 1, kStandardError);
        }
        // Void values are not exempt here.
        if (v_.release != 0 && v_.version > 0 && record_.data.scansKnown && record_.data.scans >= 2) {
            bool recorded = false;
            negativeValues(f, kPenetrationLength,
                           "No negative penetration length allowed for version 1.1.0 and above.", true,
                           recorded);
            // The second column may only record when the first did not.
            negativeValues(f, kCorrectedDepth, "No negative depth allowed for version 1.1.0 and above.",
                           !recorded, recorded);
        }
        return f.passed();
    }

    bool firstRows()
    {
        GefFindings f(record_);
        // The update is left out, so 1.0.x gives 10000 and skips this step, while 1.1.x gives
        // 10100 and is checked. A negative id fails with no finding.
        const int64_t id = int64_t(v_.release) * 10000 + int64_t(v_.version) * 100;
        if (id < 0)
            return false;
        if (id < 10097)
            return true;
        const std::span<const double> length = columnValues(record_, columnOf(record_, kPenetrationLength));
        const std::span<const double> depth = columnValues(record_, columnOf(record_, kCorrectedDepth));
        // Only the first two readings are compared here.
        if (length.size() >= 2 && length[1] < length[0])
            f.recordText(2005, "Penetration length is negative", kStandardMinor);
        if (depth.size() >= 2 && depth[1] < depth[0])
            f.recordText(2005, "Depth is negative", kStandardMinor);

        // The first reading is taken from penetration length, or else from corrected depth. With
        // neither column, the step fails.
        const std::span<const double> first = !length.empty() ? length : depth;
        if (first.empty()) {
            f.fail();
            return false;
        }
        // A first reading within 0.001 of zero, or of the pre-excavated depth, is accepted.
        // Otherwise the level depends on whether the pre-excavated depth was given.
        if (std::fabs(first[0]) < 0.001)
            return f.passed();
        const GefInstance &preExcavated = in(K::MEASUREMENTVAR, kPreExcavatedDepth);
        if (preExcavated.given && preExcavated.has(1) &&
            equalWithin(first[0], double(preExcavated.floatValue(1)), 0.001))
            return f.passed();
        f.recordText(2005, "First reading does not coincide with pre-excavated depth",
                     preExcavated.given ? kStandardMinor : kGefMinor);
        return false;
    }

    // Each step must move at least 0.0001 in the column's overall direction.
    void ascendingColumn(GefFindings &f, int32_t qn, const char *name)
    {
        const int32_t column = columnOf(record_, qn);
        const std::span<const double> values = columnValues(record_, column);
        if (column == 0 || values.size() < 2)
            return;
        const std::optional<double> voidOf = voidValue(record_, column);
        // differences[i] is values[i] - values[i + 1], left empty when either value is void. The
        // sign of their sum sets the direction: a positive sum means the values fall.
        std::vector<std::optional<double>> differences(values.size() - 1);
        double sum = 0;
        for (size_t i = 0; i + 1 < values.size(); ++i) {
            if (isVoid(voidOf, values[i]) || isVoid(voidOf, values[i + 1]))
                continue;
            differences[i] = values[i] - values[i + 1];
            sum += *differences[i];
        }
        // Values 1, 2, 2, 3 give differences -1, 0, -1 with sum -2, so they rise. Pair 1 moves by
        // 0 and is flagged as scan 3.
        const bool falling = sum > 0;
        // Scan numbers count from 1: pair i flags scan i + 2.
        auto flagged = [&](size_t i) {
            return differences[i] && (falling ? *differences[i] < 0.0001 : *differences[i] > -0.0001);
        };
        for (size_t i = 0; i < differences.size(); ++i) {
            if (!flagged(i))
                continue;
            size_t last = i;
            // A run of flagged pairs gives one message. A void pair ends the run, because it is
            // never flagged.
            while (last + 1 < differences.size() && flagged(last + 1))
                ++last;
            const long from = long(i + 2), until = long(last + 2);
            f.recordText(2005,
                         from == until ? formatC("At scan %ld a non-ascending %s is encountered.", from, name)
                                       : formatC("From scan %ld until %ld non-ascending %ss are encountered.",
                                                 from, until, name),
                         kStandardWarning);
            // Continues after the run, so no pair is reported twice.
            i = last;
        }
    }

    bool ascending()
    {
        GefFindings f(record_);
        ascendingColumn(f, kPenetrationLength, "penetration length");
        ascendingColumn(f, kCorrectedDepth, "corrected depth");
        return f.passed();
    }

    GefRecord &record_;
    ReportVersion v_;
};

// ---- Data check ----

bool dataCheck(GefRecord &record)
{
    GefFindings f(record);
    requireKeyword(f, record, K::COLUMN, kGefSevere);
    const GefInstance &lastscan = record.instance(K::LASTSCAN);
    const GefDataBlock &data = record.data;
    if (lastscan.given) {
        if (!lastscan.has(1))
            f.record(43, K::LASTSCAN, 0, 1, kGefError);
        // The count mismatch is severe when no scan was counted.
        if (data.scansKnown && data.scans != lastscan.intValue(1))
            f.record(1009, K::None, data.scans, lastscan.intValue(1),
                     data.scans > 0 ? kGefWarning : kGefSevere);
    }
    // Without COLUMN or a known scan count, the column extremes cannot be compared.
    if (!record.given(K::COLUMN) || !data.scansKnown)
        return f.passed();
    const int32_t columns = std::min(record.columnCount(), kMaxGefColumns);
    for (int32_t c = 1; c <= columns; ++c) {
        const GefInstance &minmax = record.instance(K::COLUMNMINMAX, c);
        // Only columns whose COLUMNMINMAX has both fields are compared.
        if (!minmax.given || !minmax.has(1) || !minmax.has(2))
            continue;
        const std::optional<double> voidOf = voidValue(record, c);
        // Start values that any real value replaces. The any flag tells apart a column with only
        // void values.
        double lowest = 1e300, highest = -1e300;
        bool any = false;
        for (double x : columnValues(record, c)) {
            if (isVoid(voidOf, x))
                continue;
            any = true;
            lowest = std::min(lowest, x);
            highest = std::max(highest, x);
        }
        if (!any) {
            f.record(1010, K::None, c, 0, kGefMinor);
            continue;
        }
        // 1e-5 prints as "10" ppm through %2.0lf.
        constexpr double kTolerance = 1e-5;
        if (!equalWithin(lowest, minmax.number(1), kTolerance))
            f.warn(1012,
                   formatC("for column %d the actual minimum %le differs more than %2.0lf ppm from its value "
                           "reported in the header: %le\n",
                           c, lowest, kTolerance * 1e6, minmax.number(1)),
                   kGefWarning);
        if (!equalWithin(highest, minmax.number(2), kTolerance))
            f.warn(1012,
                   formatC("for column %d the actual maximum %le differs more than %2.0lf ppm from its value "
                           "reported in the header: %le\n",
                           c, highest, kTolerance * 1e6, minmax.number(2)),
                   kGefWarning);
    }
    return f.passed();
}

} // namespace

bool isCptReportCode(const char *code)
{
    // Exact match with either spelling, in any letter case.
    const std::string upper = upperCopy(code);
    return code != nullptr && (upper == "GEF-CPT-REPORT" || upper == "GEF_CPT_REPORT");
}

bool mentionsCptReport(const char *code)
{
    // Any text containing either spelling, in any letter case.
    const std::string upper = upperCopy(code);
    return code != nullptr &&
           (upper.find("CPT-REPORT") != std::string::npos || upper.find("CPT_REPORT") != std::string::npos);
}

bool checkHeader(GefRecord &record)
{
    return HeaderCheck(record).run();
}

bool checkHeaderKeywordsAndColumns(GefRecord &record)
{
    return HeaderCheck(record).runKeywordsAndColumns();
}

bool checkCptReport(GefRecord &record)
{
    if (!isCptReport(record)) {
        record.errors.recordText(2005, "This is not a CPT Report", 0, 0, kStandardSevere);
        return false;
    }
    return CptReportCheck(record, cptReportVersion(record)).run();
}

bool checkData(GefRecord &record)
{
    return dataCheck(record);
}

int testGef(GefRecord &record, const char *kind)
{
    // The name is matched in any letter case, and HEADER and TAAL run the same header check. A
    // null or unknown name records a warning and gives 0.
    const std::string name = upperCopy(kind);
    if (kind != nullptr) {
        if (name == "HEADER" || name == "TAAL")
            return checkHeader(record) ? 1 : 0;
        if (name == "GEF-CPT-REPORT")
            return checkCptReport(record) ? 1 : 0;
        if (name == "GEF-BORE-REPORT")
            return checkBoreReport(record) ? 1 : 0;
        if (name == "DATA")
            return checkData(record) ? 1 : 0;
    }
    record.errors.recordText(42, "This feature can not be tested.\n", 0, 0, kGefWarning);
    return 0;
}

} // namespace sonvel

using namespace sonvel;

SONVEL_API int32_t test_gef(const char *kind)
{
    // Without a current record there is nothing to check, and the result is 0.
    GefRecord *record = currentRecord();
    if (record == nullptr)
        return 0;
    // Running out of memory gives 0, so the exception does not leave the exported function.
    try {
        return testGef(*record, kind);
    } catch (const std::bad_alloc &) {
        return 0;
    }
}
