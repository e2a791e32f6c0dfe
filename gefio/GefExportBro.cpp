// GefExport: the BRO-delivery writers, on the own line writer of MyGEF_routines. The
// header carries exactly the keywords, orders and number formats a delivery to the
// Dutch subsurface registry expects; values are fixed-point texts.
#include "gefio/GefExport.h"

#include "gefio/GefExportShared.h"
#include "gefio/MyGEF_routines.h"
#include "model/dissipation.h"
#include "model/factors.h"
#include "platform/Progress.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"

using i18n::_;
using rtl::IntToStr;
using namespace gefexport;

namespace
{

// Measurement variables keep every significant digit: 25.37 m stays "25.37".
constexpr int kAllDigits = 15;
// Decimals enough for any value that needs them at 15 significant digits.
constexpr int kMostDecimals = 20;

// The void value as it stands in a data line, a literal text, so a cell without a sample never
// goes through the number formatting.
const QString kVoidText = QStringLiteral("-9999");

// Runs Write between open_my_gef and close_my_gef; on any failure the unfinished file
// is dropped and the failure passed on.
template <typename Write> void WriteWholeFile(const QString &FileName, Write &&write)
{
    // The open is inside the try, so a failing open_my_gef also ends in discard_my_gef.
    try {
        open_my_gef(FileName);
        write();
        close_my_gef();
    } catch (...) {
        // Dropping the unfinished file leaves the file that was there with its bytes. The bare
        // rethrow passes the caught exception on with its own type, EFileNotWritten included.
        discard_my_gef();
        throw;
    }
}

// Starts at Digits decimals and adds one at a time until the text reads back as the value's
// FloatToStr round trip, stopping at 20 decimals. 1.25 with Digits 0 goes from "1" through a
// one-decimal text to "1.25".
QString Measure(double Value, int Digits)
{
    // The table's decimals are the least a value gets: a zero reading of 0.004 MPa or a
    // penetration length of 33.8197 m is written with the decimals it needs to read
    // back as it was (up to 15 significant digits).
    const double unchanged = rtl::StrToFloat(rtl::FloatToStr(Value));
    QString text = my_gef_fixed(Value, kAllDigits, Digits);
    // When no text up to kMostDecimals reads back equal, the 20-decimal text is returned.
    for (int decimals = Digits + 1; rtl::StrToFloat(text) != unchanged && decimals <= kMostDecimals;
         ++decimals)
        text = my_gef_fixed(Value, kAllDigits, decimals);
    return text;
}

// Writes the column descriptions numbered from 1, then COLUMN, REPORTDATAFORMAT, the voids and
// LASTSCAN. The format has F6.3 for the length column and F7.4 for each further column.
void WriteDataBlockHeader(const TDataBlock &Block, bool VoidRow)
{
    const int columns = int(Block.Columns.size());
    for (int c = 0; c < columns; ++c) {
        const TColumn &column = Block.Columns[std::size_t(c)];
        set_my_COLUMNINFO(c + 1, column.Unit, column.Name, column.Number);
    }
    set_my_COLUMN(columns);
    QString format = QStringLiteral("F6.3");
    for (int c = 1; c < columns; ++c)
        format += QStringLiteral(" F7.4");
    set_my_REPORTDATAFORMAT(format);
    // Starts at the second column: the length column never gets a void. HasGap has no entry for
    // the length column, so column c's flag sits at c - 1.
    for (int c = 1; c < columns; ++c) {
        const bool isDepth = Block.Columns[std::size_t(c)].Signal->SignalIdent == TSignalIdent::Depth_Signal;
        // The depth column was left without a void value: it has one as soon as a row
        // lacks its depth, or the row at 0 m gives it a void.
        if (!isDepth || VoidRow || Block.HasGap[std::size_t(c - 1)])
            set_my_COLUMNVOID(c + 1, My_void_value);
    }
    // The row at 0 m is a scan of its own: 500 rows with VoidRow give LASTSCAN 501.
    set_my_LASTSCAN(Block.RowCount() + (VoidRow ? 1 : 0));
}

void WriteDataLines(const TDataBlock &Block, bool VoidRow)
{
    const std::size_t columns = Block.Columns.size();
    // The depth column can only be the last one, and only when there is more than the length
    // column.
    const bool hasDepth =
        columns > 1 && Block.Columns.back().Signal->SignalIdent == TSignalIdent::Depth_Signal;
    // The row at 0 m is written before all data rows, with -9999 in every column after the length.
    if (VoidRow) {
        QString line = my_gef_fixed(0, 6, 3) + QLatin1Char(' ');
        for (std::size_t c = 1; c < columns; ++c)
            line += kVoidText + QLatin1Char(' ');
        write_my_gef_line(line);
    }
    for (int r = 0; r < Block.RowCount(); ++r) {
        // Progress is reported every RowsPerReport rows. The report after the loop brings it to
        // the end for any row count.
        if (r % RowsPerReport == 0)
            progress::Report(r, Block.RowCount());
        QString line = my_gef_fixed(Block.RowLengths[std::size_t(r)], 7, 4) + QLatin1Char(' ');
        for (std::size_t c = 1; c < columns; ++c) {
            // Cells holds one vector per column after the length column, with one optional per
            // row, hence c - 1.
            const std::optional<double> &cell = Block.Cells[c - 1][std::size_t(r)];
            line += cell ? my_gef_fixed(*cell, 7, 4) : kVoidText;
            // The depth value ends the line without a blank.
            if (!(hasDepth && c + 1 == columns))
                line += QLatin1Char(' ');
        }
        write_my_gef_line(line);
    }
    progress::Report(Block.RowCount(), Block.RowCount());
}

} // namespace

// Builds the whole data block before the file is opened, then writes header and data lines in a
// single WriteWholeFile. Any failure raises, so the return value is true whenever the call
// returns.
bool TExportGef::Write_my_GefFile(TCpt &ACpt, const QString &FileName, const TDissipationList *PPDList)
{
    const QString fileName = BroCptFileName(FileName, ACpt.DepthCorrected);
    // Only ever set, never cleared: the header and the data lines of this save both read it.
    if (DataStartBelowZero(ACpt))
        VoidRow = true;
    // Building the data block takes the progress range from 0 to DataBlockShare. Writing the lines
    // takes the rest, up to 1.
    const TDataBlock block = [&] {
        const progress::TStep making(0, DataBlockShare);
        return MakeDataBlock(ACpt, TVariant::Bro);
    }();

    WriteWholeFile(fileName, [&] {
        set_my_projectid(EmptyStrReplacement(ACpt.JobNumber), QString(), QString());
        set_my_PROJECTNAME(EmptyStrReplacement(ACpt.ProjectName));
        set_my_TESTID(EmptyStrReplacement(ACpt.SoundingNr));
        const TCompanyId company = CompanyId(ACpt, true);
        set_my_COMPANYID(company.Name, company.Number, company.LandCode);
        set_my_FILEOWNER(FileOwner(ACpt));
        set_my_FILEDATE(rtl::Date());
        set_my_STARTDATE(ACpt.StartDate);
        int hour = 0, minute = 0, second = 0, msec = 0;
        rtl::DecodeTime(ACpt.StartTime, hour, minute, second, msec);
        set_my_STARTTIME(hour, minute, second);
        set_my_PROCEDURECODE(QStringLiteral("GEF-CPT-Report"), 1, 1, 0, QStringLiteral("-"));
        set_my_REPORTCODE(QStringLiteral("GEF-CPT-Report"), 1, 1, 0);
        int nr = 0;
        // Children are numbered from 1 in the order Children gives them. That number names each
        // CHILD line ("test 1", "test 2", …).
        for (const TChild &child : Children(ACpt, PPDList)) {
            ++nr;
            set_my_child(nr, child.Reference, child.Depth, QStringLiteral("m"),
                         QStringLiteral("penetration length"), 2, QStringLiteral("test ") + IntToStr(nr));
        }
        // An own reference level is declared in MEASUREMENTTEXT 8 before the ZID that uses it. The
        // same holds for an own coordinate system, declared in MEASUREMENTTEXT 7 before the XYID.
        if (ACpt.Zid == Own)
            set_my_MEASUREMENTTEXT(8, ACpt.ZidSystem, _("Own reference level"), QString());
        set_my_ZID(ZidCode(ACpt.Zid), ACpt.GroundLevel, 0.0001);
        set_my_XYID(XYIDCode(ACpt.XYIDSystemCode), ACpt.XID_EW, ACpt.YID_NS, 0, 0);
        if (ACpt.XYIDSystemCode == OwnC)
            set_my_MEASUREMENTTEXT(7, ACpt.XYIDSystem, _("Own coordinate system"), QString());
        // The texts follow the program's Variant, while the measurement variables are always taken
        // in their BRO form.
        for (const TMeasurementText &text : MeasurementTexts(ACpt, Variant))
            set_my_MEASUREMENTTEXT(text.Number, text.Text, text.Explanation, text.Explanation2);
        for (const TMeasurementVar &var : MeasurementVars(ACpt, TVariant::Bro))
            set_my_MEASUREMENTVAR(var.Number, Measure(var.Value, var.Digits), var.Unit, var.Quantity);
        // The column block, the "#OS= DOS" line and EOH come after all other header items. Only
        // then are the data lines written.
        WriteDataBlockHeader(block, VoidRow);
        write_my_gef_line(QStringLiteral("#OS= DOS"));
        set_my_EOH();
        const progress::TStep writing(DataBlockShare, 1);
        WriteDataLines(block, VoidRow);
    });
    return true;
}

// Writes one file per dissipation test: three columns (time, pore pressure, cone resistance) and
// one data line per ValueList entry. LASTSCAN is that entry count.
bool TExportGef::Write_my_DispGefFile(const TDissipation &ADissipation, TCpt &ACpt, const QString &FileName,
                                      const QString &ParentFileName)
{
    const TFactors &factors = *ACpt.factors;
    // The PARENT line names the sounding's file as the BRO writer names it.
    const QString parent = textfile::fileNamePart(BroCptFileName(ParentFileName, ACpt.DepthCorrected));

    WriteWholeFile(DispFileName(FileName), [&] {
        set_my_FILEOWNER(FileOwner(ACpt));
        set_my_FILEDATE(ACpt.StartDate);
        set_my_projectid(EmptyStrReplacement(ACpt.JobNumber), QString(), QString());
        set_my_COLUMN(3);
        set_my_COLUMNINFO(1, QStringLiteral("s"), _("Time"), 21);
        set_my_COLUMNINFO(2, QStringLiteral("MPa"), _("Pore pressure"), 6);
        set_my_COLUMNINFO(3, QStringLiteral("MPa"), _("Cone resistance"), 2);
        const TCompanyId company = CompanyId(ACpt, false);
        set_my_COMPANYID(company.Name, company.Number, company.LandCode);
        set_my_FIRSTSCAN(1);
        set_my_LASTSCAN(int(ADissipation.ValueList.size()));
        set_my_XYID(XYIDCode(ACpt.XYIDSystemCode), ACpt.XID_EW, ACpt.YID_NS, 0, 0);
        if (ACpt.XYIDSystemCode == OwnC)
            set_my_MEASUREMENTTEXT(7, ACpt.XYIDSystem, QStringLiteral("Own coordinate system"), QString());
        set_my_MEASUREMENTTEXT(4, ACpt.ConeNumber, _("Cone Type"), QString());
        set_my_MEASUREMENTTEXT(6, QStringLiteral("ISO 22476-1"), _("Test class"), QString());
        set_my_MEASUREMENTTEXT(9, _("ground level"), _("Fixed horizontal reference level"), QString());
        // A nonzero MeasureVar1 is written in mm2. Otherwise the cone's channel-1 calibration area
        // is written in cm2, with at least 2 decimals.
        if (factors.MeasureVar1 != 0)
            set_my_MEASUREMENTVAR(1, Measure(factors.MeasureVar1, 0), QStringLiteral("mm2"),
                                  _("Nom. surface area of cone tip"));
        else
            set_my_MEASUREMENTVAR(1, Measure(ACpt.ConeInformation->Channel1Cal().Area, 2),
                                  QStringLiteral("cm2"), _("Nom. surface area of cone tip"));
        if (factors.MeasureVar3 != 0)
            set_my_MEASUREMENTVAR(3, Measure(factors.MeasureVar3, 2), QStringLiteral("-"),
                                  _("Net surface area quotient of cone tip"));
        // MEASUREMENTVAR 13 is always present: a sounding without pre-drilling gets the text "0".
        if (ACpt.PreDrill != 0)
            set_my_MEASUREMENTVAR(13, Measure(ACpt.PreDrill, 2), QStringLiteral("m"),
                                  _("Pre-excavated depth"));
        else
            set_my_MEASUREMENTVAR(13, QStringLiteral("0"), QStringLiteral("m"),
                                  _("Pre-excavated depth (pre drill"));
        set_my_parent(parent, ADissipation.Depth, QStringLiteral("m"), QStringLiteral("penetration length"),
                      1, QStringLiteral("# of test"));
        set_my_PROCEDURECODE(QStringLiteral("GEF-CPT-Report"), 1, 1, 0, QStringLiteral("-"));
        set_my_TESTID(ADissipation.TestNumber);
        set_my_REPORTCODE(QStringLiteral("GEF-DISS-Report"), 1, 1, 0);
        set_my_EOH();
        // Time is written at width 8 with 2 decimals, pore pressure and cone resistance at width 6
        // with 4 decimals.
        for (const TDispValue &value : ADissipation.ValueList)
            write_my_gef_line(my_gef_fixed(value.Time, 8, 2) + QLatin1Char(' ') +
                              my_gef_fixed(value.Value, 6, 4) + QLatin1Char(' ') +
                              my_gef_fixed(value.QcValue, 6, 4));
    });
    return true;
}
