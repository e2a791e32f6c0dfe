// GefExport: the standard writers. They fill the GEF library's one record through its C
// interface and let the library write the file, which fixes the header order, the
// number formats and the data layout. The record is used in one uninterrupted sequence
// from init_gef to free_gef; header texts cross as Windows-1252 bytes, the file name as
// the file system spells it.
#include "gefio/GefExport.h"

#include "gefio/GefExportShared.h"
#include "model/MySysUtils.h"
#include "model/dissipation.h"
#include "model/factors.h"
#include "platform/Progress.h"
#include "platform/RegularFile.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"
#include "sonvel/sonvel.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstdint>

using i18n::_;
using rtl::IntToStr;
using namespace gefexport;

namespace
{

constexpr double kVoid = -9999;

// The part of a save at which the library's record holds every value: the library
// writes the file in what follows.
constexpr double RecordFilledAt = 0.5;

// A text for the library: Windows-1252 bytes on one line (a line break inside a header
// text would split its keyword line).
class Ansi
{
  public:
    explicit Ansi(const QString &Text)
    {
        QString line = Text;
        line.replace(QLatin1Char('\r'), QLatin1Char(' '));
        line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        F_Bytes = textfile::toCp1252(line);
    }
    operator const char *() const { return F_Bytes.constData(); }

  private:
    QByteArray F_Bytes;
};

// The library's record from init_gef to free_gef, released on every path.
class LibraryRecord
{
  public:
    LibraryRecord() { init_gef(); }
    ~LibraryRecord() { free_gef(); }
    LibraryRecord(const LibraryRecord &) = delete;
    LibraryRecord &operator=(const LibraryRecord &) = delete;
};

// The library's reason for what it refused last.
QString LibraryReason(const QString &What)
{
    return What + QStringLiteral(": ") + QString::fromLatin1(get_last_error_text());
}

[[noreturn]] void LibraryFailure(const QString &What)
{
    throw EInOutError(LibraryReason(What).toStdString());
}

void InitForEditing(int Columns, int Scans)
{
    if (!init_gef_for_editing(Columns, Scans))
        LibraryFailure(QStringLiteral("The GEF library cannot hold the data"));
}

// The library writes the data block row by row: a long sounding's takes seconds.
void ReportRowsWritten(std::int64_t Written, std::int64_t Rows, void *)
{
    progress::Report(Written, Rows);
}

// A target that cannot be written (no regular file, a read-only file) is refused
// before the record is built: the library, which uses nothing of ours, would refuse
// it only in its own words.
void RefuseTargetNotWritable(const QString &FileName)
{
    QString reason;
    if (!regularfile::MayWriteOver(FileName, reason))
        throw EFileNotWritten(FileName, reason);
}

// A value the library refused, or a record it would not write, must not end as a file
// that silently lacks it: the old file stays and the save reports the failure.
void WriteRecord(const QString &FileName)
{
    const int level = get_error_level_all();
    if (level >= 1 && level <= 3)
        throw EFileNotWritten(FileName, LibraryReason(QStringLiteral("The GEF library refused the record")));
    errno = 0;
    set_write_progress(&ReportRowsWritten, nullptr);
    // The name as the file system spells it, as every Qt writer does: the header
    // texts' Windows-1252 would give "Zoë.gef" other bytes than the user typed.
    if (!write_gef(QFile::encodeName(FileName).constData())) {
        // A full disk says so, as every other writer does; the library's own
        // "cannot be opened" would send the user looking for the wrong fault.
        const int reason = errno;
        if (reason != 0)
            throw EFileNotWritten(FileName, qt_error_string(reason));
        throw EFileNotWritten(FileName, LibraryReason(QStringLiteral("The GEF library could not write it")));
    }
}

void DateParts(rtl::TDateTime Date, int &Year, int &Month, int &Day)
{
    rtl::DecodeDate(Date, Year, Month, Day);
}

} // namespace

void TExportGef::AddVoidRow(int Cols)
{
    set_data(1, 1, 0.0);
    for (int c = 2; c <= Cols; ++c) {
        set_columnvoid(c, kVoid);
        set_data(c, 1, kVoid);
    }
}

bool TExportGef::WriteGefFile(TCpt &ACpt, const QString &FileName, const TDissipationList *PPDList)
{
    const QString fileName = StandardCptFileName(FileName, ACpt.DepthCorrected);
    RefuseTargetNotWritable(fileName);
    if (DataStartBelowZero(ACpt))
        VoidRow = true;
    const TDataBlock block = [&] {
        const progress::TStep making(0, DataBlockShare);
        return MakeDataBlock(ACpt, TVariant::Standard);
    }();
    const int columns = int(block.Columns.size());
    const int firstScan = VoidRow ? 2 : 1;

    LibraryRecord record;
    InitForEditing(columns, block.RowCount() + (VoidRow ? 1 : 0));
    set_projectid(Ansi(EmptyStrReplacement(ACpt.JobNumber)), "", "");
    set_projectname(Ansi(EmptyStrReplacement(ACpt.ProjectName)));
    set_testid(Ansi(EmptyStrReplacement(ACpt.SoundingNr)));
    const TCompanyId company = CompanyId(ACpt, true);
    set_companyid(Ansi(company.Name), Ansi(company.Number), company.LandCode);
    set_fileowner(Ansi(FileOwner(ACpt)));
    int year = 0, month = 0, day = 0;
    DateParts(ACpt.StartDate, year, month, day);
    // The file date is the start date here.
    set_filedate(year, month, day);
    set_startdate(year, month, day);
    int hour = 0, minute = 0, second = 0, msec = 0;
    rtl::DecodeTime(ACpt.StartTime, hour, minute, second, msec);
    set_starttime(hour, minute, float(second));
    set_datatype("REAL8");
    set_procedurecode("GEF-CPT-Report", 1, 1, 0, "-");
    set_reportcode("GEF-CPT-Report", 1, 1, 0, "-");
    int nr = 0;
    for (const TChild &child : Children(ACpt, PPDList)) {
        ++nr;
        set_child(nr, Ansi(child.Reference), child.Depth, "m", "penetration length", 2,
                  Ansi(QStringLiteral("test ") + IntToStr(nr)));
    }
    if (ACpt.Zid == Own)
        set_measurementtext(8, Ansi(ACpt.ZidSystem), Ansi(_("Own reference level")));
    set_zid(ZidCode(ACpt.Zid), ACpt.GroundLevel, 0.0001);
    set_xyid(XYIDCode(ACpt.XYIDSystemCode), ACpt.XID_EW, ACpt.YID_NS, 0, 0);
    if (ACpt.XYIDSystemCode == OwnC)
        set_measurementtext(7, Ansi(ACpt.XYIDSystem), Ansi(_("Own coordinate system")));
    for (const TMeasurementText &text : MeasurementTexts(ACpt, Variant)) {
        // A date's month and day share the explanation.
        const QString explanation = text.Explanation2.isEmpty()
                                        ? text.Explanation
                                        : text.Explanation + QStringLiteral(", ") + text.Explanation2;
        set_measurementtext(text.Number, Ansi(text.Text), Ansi(explanation));
    }
    if (Variant == GEF_Bro)
        set_measurementtext(1002, Ansi(ACpt.Operator), Ansi(_("equipment operator")));
    // The library keeps the last data type given.
    set_datatype("int2");

    std::vector<TMeasurementVar> vars = MeasurementVars(ACpt, TVariant::Standard);
    // Pre-drill, water level and penetration length first.
    std::stable_partition(vars.begin(), vars.end(), [](const TMeasurementVar &v) {
        return v.Number == 13 || v.Number == 14 || v.Number == 16;
    });
    for (const TMeasurementVar &var : vars)
        set_measurementvar(var.Number, float(var.Value), Ansi(var.Unit), Ansi(var.Quantity));

    if (VoidRow)
        AddVoidRow(columns);
    // The values go into the library's record column by column; the library then
    // writes them row by row.
    {
        const progress::TStep filling(DataBlockShare, RecordFilledAt);
        const std::int64_t cellsToFill = std::int64_t(columns) * block.RowCount();
        const TColumn &lengthColumn = block.Columns.front();
        set_columninfo(1, Ansi(lengthColumn.Unit), Ansi(lengthColumn.Name), lengthColumn.Number);
        for (int r = 0; r < block.RowCount(); ++r)
            set_data(1, firstScan + r, block.RowLengths[std::size_t(r)]);
        set_column(columns);
        for (int c = 2; c <= columns; ++c) {
            const TColumn &column = block.Columns[std::size_t(c - 1)];
            const std::vector<std::optional<double>> &cells = block.Cells[std::size_t(c - 2)];
            set_columninfo(c, Ansi(column.Unit), Ansi(column.Name), column.Number);
            if (block.HasGap[std::size_t(c - 2)])
                set_columnvoid(c, kVoid);
            for (int r = 0; r < block.RowCount(); ++r) {
                if (r % RowsPerReport == 0)
                    progress::Report(std::int64_t(c - 1) * block.RowCount() + r, cellsToFill);
                const std::optional<double> &cell = cells[std::size_t(r)];
                set_data(c, firstScan + r, cell ? *cell : kVoid);
            }
        }
    }
    const progress::TStep writing(RecordFilledAt, 1);
    WriteRecord(fileName);
    return true;
}

bool TExportGef::WriteDispGefFile(const TDissipation &ADissipation, TCpt &ACpt, const QString &FileName,
                                  const QString &ParentFileName)
{
    const TFactors &factors = *ACpt.factors;
    const int count = int(ADissipation.ValueList.size());
    // The PARENT line names the sounding's file as the standard writer names it.
    const QString parent = textfile::fileNamePart(StandardCptFileName(ParentFileName, ACpt.DepthCorrected));
    RefuseTargetNotWritable(DispFileName(FileName));

    LibraryRecord record;
    InitForEditing(3, count);
    set_os("WIN32");
    set_datatype("int2");
    set_parent(Ansi(parent), ADissipation.Depth, "m", "penetration length", 1, "# of test");
    set_projectid(Ansi(ACpt.JobNumber), "", "");
    set_testid(Ansi(ADissipation.TestNumber));
    const TCompanyId company = CompanyId(ACpt, false);
    set_companyid(Ansi(company.Name), Ansi(company.Number), company.LandCode);
    int year = 0, month = 0, day = 0;
    DateParts(ACpt.StartDate, year, month, day);
    set_filedate(year, month, day);
    set_fileowner(Ansi(FileOwner(ACpt)));
    set_procedurecode("GEF-CPT-Report", 1, 1, 0, "-");
    set_reportcode("GEF-DISS-Report", 1, 1, 0, "-");
    set_xyid(XYIDCode(ACpt.XYIDSystemCode), ACpt.XID_EW, ACpt.YID_NS, 0, 0);
    if (ACpt.XYIDSystemCode == OwnC)
        set_measurementtext(7, Ansi(ACpt.XYIDSystem), "Own coordinate system");
    set_measurementtext(4, Ansi(ACpt.ConeNumber), Ansi(_("Cone Type")));
    set_measurementtext(6, "ISO 22476-1", Ansi(_("Test class")));
    set_measurementtext(9, Ansi(_("ground level")), Ansi(_("Fixed horizontal reference level")));
    set_measurementvar(1, float(ACpt.ConeInformation->Channel1Cal().Area), "cm2",
                       Ansi(_("Nom. surface area of cone tip")));
    set_measurementvar(3, float(factors.MeasureVar3), "-", Ansi(_("Net surface area quotient of cone tip")));
    switch (rtl::Round(factors.MeasureVar12)) {
    case 0:
        set_measurementvar(12, float(factors.MeasureVar12), "-", Ansi(_("electrical penetration test")));
        break;
    case 1:
        set_measurementvar(12, float(factors.MeasureVar12), "-", Ansi(_("mechanical discontinue")));
        break;
    case 2:
        set_measurementvar(12, float(factors.MeasureVar12), "-", Ansi(_("mechanical continue")));
        break;
    default:
        break;
    }
    if (ACpt.UsePreDrill)
        set_measurementvar(13, float(ACpt.PreDrill), "m", Ansi(_("Pre-excavated depth")));
    set_column(3);
    set_firstscan(1);
    set_lastscan(count);
    set_columninfo(1, "s", Ansi(_("Time")), 21);
    set_columninfo(2, "MPa", Ansi(_("Pore pressure")), 6);
    set_columninfo(3, "MPa", Ansi(_("Cone resistance")), 2);
    for (int n = 1; n <= count; ++n)
        set_data(1, n, ADissipation.ValueList[std::size_t(n - 1)].Time);
    for (int n = 1; n <= count; ++n)
        set_data(2, n, ADissipation.ValueList[std::size_t(n - 1)].Value);
    for (int n = 1; n <= count; ++n)
        set_data(3, n, ADissipation.ValueList[std::size_t(n - 1)].QcValue);
    WriteRecord(DispFileName(FileName));
    return true;
}
