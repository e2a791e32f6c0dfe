#pragma once
// The checks of test_gef: the GEF header syntax, the CPT report standard and
// the data block. Each check runs all of its parts, leaves one error record
// per finding and reports whether none of its parts failed. Checks never
// change the record.
#include "GefRecord.h"

#include <cstdint>
#include <string>

namespace sonvel
{

// The findings of one part of a check: every record it makes fails it.
class GefFindings
{
  public:
    explicit GefFindings(GefRecord &record) : errors_(record.errors) {}

    void record(int32_t code, GefKey key, int64_t number, int64_t field, int32_t level)
    {
        errors_.record(code, key, number, field, level);
        failed_ = true;
    }
    void recordText(int32_t code, const std::string &text, int32_t level, int64_t number = 0,
                    int64_t field = 0)
    {
        errors_.recordText(code, text, number, field, level);
        failed_ = true;
    }
    // A warning that leaves the result alone.
    void warn(int32_t code, const std::string &text, int32_t level)
    {
        errors_.recordText(code, text, 0, 0, level);
    }
    void fail() { failed_ = true; }
    bool passed() const { return !failed_; }
    bool full() const { return errors_.size() >= GefErrorStore::kCapacity; }

  private:
    GefErrorStore &errors_;
    bool failed_ = false;
};

// test_gef: the check the kind names ("HEADER" or "TAAL", "GEF-CPT-Report",
// "GEF-BORE-Report", "DATA", in any letter case). Any other kind records
// error 42 "This feature can not be tested." at level 4. 1 when the check
// passed, else 0.
int testGef(GefRecord &record, const char *kind);

bool checkHeader(GefRecord &record);
// Groups 1 and 2 of the header check alone: the mandatory keywords, then the
// data format and the column keywords. The bore report check runs them too.
bool checkHeaderKeywordsAndColumns(GefRecord &record);
bool checkCptReport(GefRecord &record);
bool checkData(GefRecord &record);

// The recognition of CPT reports and their version is in GefCptReport.h,
// the bore report check in GefBoreReportCheck.h.

// A report code that names the CPT report standard itself: "GEF-CPT-REPORT"
// or "GEF_CPT_REPORT" in any letter case.
bool isCptReportCode(const char *code);
// A procedure code that mentions it: contains "CPT-REPORT" or "CPT_REPORT"
// in any letter case.
bool mentionsCptReport(const char *code);

} // namespace sonvel
