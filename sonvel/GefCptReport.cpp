/*
 * Decides from REPORTCODE and PROCEDURECODE whether a record is a CPT report and which release,
 * version and update it claims. An exact REPORTCODE code settles both questions. Failing that, a
 * PROCEDURECODE whose code merely contains the CPT report name is accepted, but isCptReport holds
 * its newer versions to the exact code.
 */
#include "GefCptReport.h"

#include "GefText.h"

#include <string>

namespace sonvel
{

namespace
{

// "GEF-CPT-REPORT" or "GEF_CPT_REPORT" in any letter case.
bool isCptCode(const char *code)
{
    const std::string u = upperCopy(code);
    return u == "GEF-CPT-REPORT" || u == "GEF_CPT_REPORT";
}

bool containsCptCode(const char *code)
{
    const std::string u = upperCopy(code);
    return u.find("CPT-REPORT") != std::string::npos || u.find("CPT_REPORT") != std::string::npos;
}

bool cptReportCode(const GefInstance &reportCode)
{
    return reportCode.given && isCptCode(reportCode.text(1));
}

bool cptProcedureCode(const GefInstance &procedureCode)
{
    return procedureCode.given && containsCptCode(procedureCode.text(1));
}

} // namespace

bool isCptReport(GefRecord &record)
{
    if (cptReportCode(record.instance(GefKey::REPORTCODE)))
        return true;
    const GefInstance &procedure = record.instance(GefKey::PROCEDURECODE);
    if (!cptProcedureCode(procedure) || !procedure.has(2) || !procedure.has(3))
        return false;
    // Only release and version count, taken in 64 bits so large numbers cannot overflow.
    // PROCEDURECODE 1,0,0 gives 10000 and passes; 1,1,0 gives 10100, above 10096, and then needs
    // the exact code.
    if (int64_t(procedure.intValue(2)) * 10000 + int64_t(procedure.intValue(3)) * 100 > 10096 &&
        !isCptCode(procedure.text(1))) {
        record.errors.recordText(2005, "1,1,0 and higher requires Procedurecode: GEF-CPT-Report", 0, 0,
                                 kStandardError);
        return false;
    }
    return true;
}

ReportVersion cptReportVersion(const GefRecord &record)
{
    const GefInstance &report = record.instance(GefKey::REPORTCODE);
    const GefInstance &procedure = record.instance(GefKey::PROCEDURECODE);
    const bool fromReport = cptReportCode(report);
    const bool fromProcedure = cptProcedureCode(procedure);
    // Each field falls back on its own, so a REPORTCODE without its third number can take that
    // number from PROCEDURECODE.
    auto number = [&](int field) {
        if (fromReport && report.has(field))
            return report.intValue(field);
        if (fromProcedure && procedure.has(field))
            return procedure.intValue(field);
        return int32_t(-1);
    };
    return ReportVersion{number(2), number(3), number(4)};
}

} // namespace sonvel
