// TGefImport, the data half: the data columns of a sounding, the data paste and the
// dissipation tests.
#include "gefio/gefimport.h"

#include "model/MainWindowState.h"
#include "model/MySysUtils.h"
#include "model/SampleRows.h"
#include "model/dissipation.h"
#include "model/factors.h"
#include "platform/Progress.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace
{

// How often the reading of the data block says how far it is: often enough for a
// bar that moves, seldom enough to cost nothing beside the lines.
constexpr std::int64_t ProgressLines = 8192;
// The part of the columns' read the lines take; the rest appends their readings.
constexpr double LinesShare = 0.65;

// Quantities the column pass treats apart.
constexpr int kLengthQuantity = 1;
constexpr int kFsQuantity = 3;
constexpr int kRfQuantity = 4;
constexpr int kDepthQuantity = 11;

int ClampToInt(std::int64_t Value)
{
    return int(
        std::clamp<std::int64_t>(Value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The scans the file holds: every data line that is not blank, also past the scan
// LASTSCAN names (as the GEF library reads them); a LASTSCAN past the data (a cut-off
// file, or a corrupt count in the millions) adds none.
std::int64_t ScansToRead(const TMyGefReader &Reader)
{
    return Reader.ScanLineCount();
}

bool IsBlankLine(QStringView Line)
{
    return std::all_of(Line.cbegin(), Line.cend(), [](QChar c) { return c.unicode() <= ' '; });
}

// A length or depth of a file that counts downward as negative, made positive as the
// GEF library does (a void value stays void).
double Positive(double Value, double Void)
{
    return Value == Void ? Value : std::fabs(Value);
}

// The void value of each column of the file, by field (from 0).
std::vector<double> ColumnVoids(TMyGefReader &Reader, int Colcount)
{
    std::vector<double> voids;
    for (int r = 1; r <= Colcount; ++r)
        voids.push_back(Reader.get_my_Columnvoid(r));
    return voids;
}

// A row on which every column the program reads, but the length and the depth, holds
// its void value: the row at 0 m that writers (ours too) put in front of data that
// start deeper. It has no reading, and its step to the first reading is no sampling
// interval. A column the program makes no signal of (a soil-behaviour zone) does not
// count: a row that holds only such a value would come back from a save as a row of
// voids, and the interval taken from it would change.
bool IsRowWithoutData(const std::vector<double> &Fields, const std::vector<double> &Voids,
                      const std::vector<bool> &ReadFields, int LengthField, int DepthField)
{
    bool dataColumn = false;
    for (std::size_t f = 0; f < Voids.size(); ++f) {
        if (int(f) == LengthField || int(f) == DepthField || !ReadFields[f])
            continue;
        dataColumn = true;
        if (f >= Fields.size() || Fields[f] != Voids[f])
            return false;
    }
    return dataColumn;
}

// One data column read into its signal over the data lines.
struct ColumnRead {
    int Field;
    TSignal *Signal;
    double Void;
    bool IsDepth;
    // A sleeve-friction column that drops the lines of the sleeve offset (an Rf
    // column before the fs column drops none).
    bool DropsOffset;
    // The lines the column keeps when it drops the sleeve offset (known once the
    // interval is).
    std::int64_t Lines = 0;
    // Whether it has a value on the last line that holds a reading.
    bool OnLastReading = false;
    // What it reads, and on which of the kept rows (none while it has read on every
    // row); appended to its signal at the end, all at once.
    std::vector<double> Readings = {};
    std::vector<std::uint32_t> RowsOf = {};
    bool RowNumbered = false;

    // Takes its field X of row Row at depth Depth; a column that lacks a reading
    // numbers its rows in room for Rows.
    void Take(double X, double Depth, std::uint32_t Row, std::size_t Rows)
    {
        OnLastReading = X != Void;
        if (OnLastReading) {
            // The first row it lacks a reading on gives it its row numbers.
            if (!RowNumbered && Readings.size() != Row) [[unlikely]] {
                RowNumbered = true;
                RowsOf.reserve(Rows);
                for (std::uint32_t r = 0; r < Readings.size(); ++r)
                    RowsOf.push_back(r);
            }
            if (RowNumbered)
                RowsOf.push_back(Row);
            Readings.push_back(IsDepth ? Depth : X);
        }
    }

    // Its readings on the rows before row Row.
    std::size_t ReadingsBefore(std::uint32_t Row) const
    {
        if (!RowNumbered)
            return std::min<std::size_t>(Row, Readings.size());
        return std::size_t(std::lower_bound(RowsOf.begin(), RowsOf.end(), Row) - RowsOf.begin());
    }
};

// The lengths the sampling interval is taken from, gathered as the column pass reads
// the lines: the first field of every line that holds a scan, by the open's rules
// for the paste too (the file's own length and depth columns, its first column made
// positive where the columns are), so a file gives one interval whether it is opened
// or pasted; a first row without a reading is passed over.
struct IntervalLengths {
    const std::vector<double> &Voids;
    std::vector<bool> ReadFields;
    int LengthField = 0;
    int DepthField = 0;
    bool FirstByMagnitude = false;
    double FirstVoid = 0;
    std::vector<double> Lengths = {};
    bool FirstScan = true;

    void Take(const std::vector<double> &Fields)
    {
        if (std::exchange(FirstScan, false) &&
            IsRowWithoutData(Fields, Voids, ReadFields, LengthField, DepthField))
            return;
        Lengths.push_back(FirstByMagnitude ? Positive(Fields.front(), FirstVoid) : Fields.front());
    }
};

// The fields of a line up to its last that is a number.
std::size_t FieldsUpToANumber(const std::vector<double> &Fields)
{
    std::size_t held = Fields.size();
    while (held > 0 && std::isnan(Fields[held - 1]))
        --held;
    return held;
}

// What a data line is, by the rules of its file.
enum class LineCase {
    // A line of letters, a line cut off inside a number, a line short of a column that
    // is read: no value of it can be placed, so none is kept (a 0 in its place would
    // be drawn as a reading at the top of the sheet).
    Unreadable,
    // A row without its penetration length has no place along the rod: none of its
    // values is kept.
    VoidLength,
    // Every column the program reads holds its void (IsRowWithoutData).
    WithoutReading,
    Reading,
};

struct LineRules {
    // The rules of the length and depth columns (from 1) of a file of Colcount columns.
    // (Asked before the data are reached: a header question rewinds.)
    LineRules(TMyGefReader &Reader, int Colcount, int LengthColumn, int DepthColumn)
        : Needed{LengthColumn - 1, DepthColumn - 1}, LengthField(LengthColumn - 1),
          DepthField(DepthColumn - 1), LengthVoid(Reader.get_my_Columnvoid(LengthColumn)),
          LengthHasVoid(LengthVoid != 0), OwnDepths(DepthColumn != LengthColumn),
          DepthVoid(Reader.get_my_Columnvoid(DepthColumn)), Voids(ColumnVoids(Reader, Colcount))
    {
    }

    // The fields a line must hold as numbers to give its samples: the length, the
    // depth and every column that makes a signal. A column the program does not read
    // (a quantity it makes no signal of, a free text) may hold anything.
    std::vector<int> Needed;
    int LengthField = 0;
    int DepthField = 0;
    // A void of 0 declared for the length is none: a sounding starts at 0 m, and a
    // file that declares it so has its first reading there.
    double LengthVoid = 0;
    bool LengthHasVoid = false;
    // A void depth cell (writers fill the depth column so where a row lacks its
    // depth) is no depth: the row lies at its length, as in a file without depths.
    bool OwnDepths = false;
    double DepthVoid = 0;
    bool PositiveLength = false;
    bool PositiveDepth = false;
    // A pasted file's rows without a reading are read.
    bool Paste = false;
    std::vector<double> Voids;
    std::vector<bool> ReadFields;

    // The case of a line of these fields, its length and depth read where it has them
    // (the fields of a downward-counting length or depth made positive).
    LineCase Case(std::vector<double> &Fields, double &Length, double &Depth) const
    {
        const bool readable = std::none_of(Needed.begin(), Needed.end(), [&](int number) {
            return std::size_t(number) >= Fields.size() || std::isnan(Fields[std::size_t(number)]);
        });
        if (!readable)
            return LineCase::Unreadable;
        if (PositiveLength)
            Fields[std::size_t(LengthField)] = Positive(Fields[std::size_t(LengthField)], LengthVoid);
        if (PositiveDepth && OwnDepths)
            Fields[std::size_t(DepthField)] = Positive(Fields[std::size_t(DepthField)], DepthVoid);
        Length = FieldOrLast(Fields, LengthField);
        if (LengthHasVoid && Length == LengthVoid)
            return LineCase::VoidLength;
        if (!Paste && IsRowWithoutData(Fields, Voids, ReadFields, LengthField, DepthField))
            return LineCase::WithoutReading;
        Depth = FieldOrLast(Fields, DepthField);
        if (OwnDepths && Depth == DepthVoid)
            Depth = Length;
        return LineCase::Reading;
    }

    // Field Number of the line, or its last field when it has fewer.
    static double FieldOrLast(const std::vector<double> &Fields, int Number)
    {
        return Fields[std::min<std::size_t>(std::size_t(Number), Fields.size() - 1)];
    }
};

// The columns (from 1) that hold values, HeldFields of them, but are not read as the
// header does not say what they are. (The length and depth a file without their
// description is read with are placed.)
TGefImport::TUnreadColumns UnreadColumnsOf(const std::vector<int> &Quantities,
                                           const std::vector<bool> &WithoutColumnInfo, std::size_t HeldFields,
                                           int LengthColumn, int DepthColumn)
{
    TGefImport::TUnreadColumns unread;
    for (int r = 1; std::size_t(r) <= Quantities.size() && std::size_t(r) <= HeldFields; ++r) {
        if (Quantities[std::size_t(r - 1)] != TMyGefReader::NoQuantity || r == LengthColumn ||
            r == DepthColumn)
            continue;
        if (WithoutColumnInfo[std::size_t(r - 1)])
            unread.WithoutColumnInfo.push_back(r);
        else
            unread.WithoutQuantity.push_back(r);
    }
    return unread;
}

// Appends what each column read to its signal, on the rows (RowScans the scan of each,
// from 0); returns the samples kept. The sleeve-friction columns drop the readings of
// their last lines, where the cone had no reading at their depth. A column that
// already ends above the last reading has had them taken away (a file of ours is
// written so): it keeps what it has, and a save and reopen loses nothing. (A pasted
// file's rows of voids are kept, so it drops as it always has.)
std::int64_t AppendColumns(std::vector<ColumnRead> &Columns,
                           const std::shared_ptr<TSampleList::TPositions> &Rows,
                           const std::vector<std::uint32_t> &RowScans, std::int64_t Lines, bool Paste)
{
    std::int64_t kept = 0;
    std::int64_t appended = 0;
    for (ColumnRead &column : Columns) {
        progress::Report(appended++, std::int64_t(Columns.size()));
        TSampleList &samples = column.Signal->ValueList;
        const bool drops = column.Lines < Lines && (column.OnLastReading || Paste);
        // The rows read from the lines the column keeps.
        const auto keptRows = [&] {
            return std::uint32_t(
                std::lower_bound(RowScans.begin(), RowScans.end(), std::max<std::int64_t>(column.Lines, 0),
                                 [](std::uint32_t scan, std::int64_t lines) { return scan < lines; }) -
                RowScans.begin());
        };
        const std::size_t count = drops ? column.ReadingsBefore(keptRows()) : column.Readings.size();
        samples.AppendReadings(Rows, column.RowsOf, column.Readings, count);
        kept += std::int64_t(count);
    }
    return kept;
}

} // namespace

// --- Sounding columns -------------------------------------------------------------------

void TGefImport::ReadDataColumns(int FirstScan, int LastScan)
{
    const int Colcount = Reader().get_my_column();
    ColumnPass pass;
    pass.Separator = Reader().GetSeperatorStr();
    pass.DepthColumn = GetDepthColumnPos(Colcount);
    pass.LengthColumn = GetLengthColumnPos(Colcount);
    TakeDownwardCounting(pass, Colcount);
    pass.FirstScan = FirstScan;
    pass.LastScan = LastScan;
    {
        // What follows the columns passes over a few signals' samples once.
        const progress::TStep columns(0, 0.85);
        ReadColumns(pass);
    }
    progress::Report(85, 100);
    AddResultantInclination();
    progress::Report(95, 100);
    CorrectDepthWhenUncorrected();
}

bool TGefImport::ReadByMagnitude(int Column, int Colcount)
{
    if (Column <= 0)
        return false;
    // A corrected depth lies below the surface whatever its sign: makers of both GEF
    // versions write it as a negative level.
    if (Column == FirstColumnWithQuantity(Colcount, kDepthQuantity))
        return true;
    // The lengths of a GEF 1.0.0 CPT report may count downward as negative too.
    TMyGefReader &reader = Reader();
    return reader.IsVersion100CptReport() && ScansToRead(reader) >= 2 &&
           Column == FirstColumnWithQuantity(Colcount, kLengthQuantity);
}

void TGefImport::TakeDownwardCounting(ColumnPass &Pass, int Colcount)
{
    Pass.PositiveLength = ReadByMagnitude(Pass.LengthColumn, Colcount);
    Pass.PositiveDepth = ReadByMagnitude(Pass.DepthColumn, Colcount);
}

std::vector<int> TGefImport::ColumnQuantities(int Colcount)
{
    TMyGefReader &reader = Reader();
    const bool lengthDescribed = FirstColumnWithQuantity(Colcount, kLengthQuantity) > 0;
    std::vector<int> quantities;
    quantities.reserve(std::size_t(std::max(Colcount, 0)));
    for (int r = 1; r <= Colcount; ++r) {
        if (reader.HasColumnInfo(r))
            quantities.push_back(reader.DescribedQuantity(r));
        else
            quantities.push_back(r == 1 && !lengthDescribed ? kLengthQuantity : TMyGefReader::NoQuantity);
    }
    return quantities;
}

std::vector<bool> TGefImport::ReadFields(const std::vector<int> &Quantities, bool Paste)
{
    std::vector<bool> fields;
    fields.reserve(Quantities.size());
    for (const int quantity : Quantities)
        fields.push_back(FactoryOfQuantity(quantity, Paste) != nullptr);
    return fields;
}

int TGefImport::SleeveOffset() const
{
    // The sleeve's centre lies MeasureVar5 cm above the tip: its last readings have no
    // cone reading at their depth. At 20 cm sampling the offset is one scan.
    const double interval = F_Sounding->DepthInterval_cm;
    if (interval == 0)
        return 0;
    if (rtl::Round(interval) == 20)
        return 1;
    return ClampToInt(rtl::Round(F_Sounding->factors->MeasureVar5 / interval));
}

void TGefImport::CheckColumnCount(int Colcount)
{
    // Every column has a character on each scan it is read from, and its description
    // in the header: a count beyond that is no count of this file's columns.
    const TMyGefReader &reader = Reader();
    const std::int64_t scans = ScansToRead(reader);
    if (Colcount > 0 && std::int64_t(Colcount) * (scans + 1) > reader.CharacterCount())
        throw EInOutError(QStringLiteral("The file declares %1 columns, more than its %2 scans hold")
                              .arg(Colcount)
                              .arg(scans)
                              .toStdString());
}

void TGefImport::ReadColumns(const ColumnPass &Pass)
{
    TMyGefReader &reader = Reader();
    const int Colcount = reader.get_my_column();
    CheckColumnCount(Colcount);
    const std::int64_t scans = ScansToRead(reader);
    F_SkippedDataLines = 0;
    F_SamplesRead = 0;
    F_ScanCounts = {Pass.FirstScan, Pass.LastScan, scans};
    F_UnreadColumns = {};

    // The signals first, in column order (the questions are asked in that order too),
    // then one pass over the data lines fills them all.
    const std::vector<int> quantities = ColumnQuantities(Colcount);
    LineRules rules(reader, Colcount, Pass.LengthColumn, Pass.DepthColumn);
    rules.PositiveLength = Pass.PositiveLength;
    rules.PositiveDepth = Pass.PositiveDepth;
    rules.Paste = Pass.Paste;
    rules.ReadFields = ReadFields(quantities, Pass.Paste);
    std::vector<ColumnRead> columns;
    // An Rf column before the fs column drops nothing.
    bool afterFs = false;
    for (int r = 1; r <= Colcount; ++r) {
        const int q = quantities[std::size_t(r - 1)];
        const Factory factory = FactoryOfQuantity(q, Pass.Paste);
        if (!factory)
            continue;
        if (q == kRfQuantity && !MainWindow->ImportFrictionRatio())
            continue;
        afterFs = afterFs || q == kFsQuantity;
        TSignal *signal = (this->*factory)();
        const double Void = r == Pass.LengthColumn && !rules.LengthHasVoid
                                ? std::numeric_limits<double>::quiet_NaN()
                                : reader.get_my_Columnvoid(r);
        columns.push_back(
            {r - 1, signal, Void, q == kDepthQuantity, afterFs && (q == kFsQuantity || q == kRfQuantity)});
        rules.Needed.push_back(r - 1);
    }
    // The columns the header does not place, and why (asked before the data too).
    std::vector<bool> withoutColumnInfo;
    for (int r = 1; r <= Colcount; ++r)
        withoutColumnInfo.push_back(!reader.HasColumnInfo(r));
    IntervalLengths interval{rules.Voids,
                             ReadFields(quantities, false),
                             GetLengthColumnPos(Colcount) - 1,
                             GetDepthColumnPos(Colcount) - 1,
                             ReadByMagnitude(1, Colcount),
                             reader.get_my_Columnvoid(1)};
    const auto takeInterval = [&] {
        F_IntervalTaken = TMyGefReader::SamplingIntervalOfLengths(interval.Lengths, interval.FirstVoid);
        F_Sounding->DepthInterval_cm = 100 * F_IntervalTaken.Interval;
    };
    if (!reader.get_my_BeginData()) {
        takeInterval();
        return;
    }

    // Every column reads every line; the sleeve offset is dropped afterwards.
    const std::int64_t lines = columns.empty() ? 0 : scans;
    // The rows that hold readings, shared by the signals that have a reading on each.
    const auto rows = std::make_shared<TSampleList::TPositions>();
    rows->reserve(std::size_t(lines));
    // The scan each row was read from.
    std::vector<std::uint32_t> rowScans;
    rowScans.reserve(std::size_t(lines));
    interval.Lengths.reserve(std::size_t(scans));
    for (ColumnRead &column : columns)
        column.Readings.reserve(std::size_t(lines));
    const std::int64_t dataLines = reader.DataLineCount();
    std::int64_t scan = 0;
    // One list of fields for all lines.
    std::vector<double> fields;
    // The rows without a reading below the first reading.
    std::vector<TCpt::TRowWithoutReading> rowsWithoutReading;
    // The most fields up to a number a line holds: the columns that hold values.
    std::size_t heldFields = 0;
    // The lines, then their readings appended to the signals column by column.
    std::optional<progress::TStep> part(std::in_place, 0, LinesShare);
    for (std::int64_t l = 0; l < dataLines; ++l) {
        if (l % ProgressLines == 0)
            progress::Report(l, dataLines);
        const QStringView line = reader.ReadLine();
        // A blank line holds no scan.
        if (IsBlankLine(line))
            continue;
        const std::int64_t i = scan++;
        TMyGefReader::ReadDataFieldsAsWritten(line, Pass.Separator, fields);
        interval.Take(fields);
        heldFields = std::max(heldFields, FieldsUpToANumber(fields));
        double length = 0;
        double depth = 0;
        switch (rules.Case(fields, length, depth)) {
        case LineCase::Unreadable:
            ++F_SkippedDataLines;
            continue;
        case LineCase::VoidLength:
            continue;
        case LineCase::WithoutReading:
            // One below a reading is kept to be written back (those in front of the
            // first reading come back as the row at 0 m a writer puts there).
            if (!rows->empty()) {
                std::uint32_t readingsBefore = 0;
                for (auto at = rows->rbegin(); at != rows->rend() && SameLength(at->Length, length); ++at)
                    ++readingsBefore;
                rowsWithoutReading.push_back({length, readingsBefore});
            }
            continue;
        case LineCase::Reading:
            break;
        }
        const auto row = std::uint32_t(rows->size());
        rows->push_back({length, depth});
        rowScans.push_back(std::uint32_t(i));
        // Every column's field is one the line was checked to hold.
        for (ColumnRead &column : columns)
            column.Take(fields[std::size_t(column.Field)], depth, row, std::size_t(lines));
    }
    // The sleeve offset follows from the interval; a negative one (a negative
    // tip-to-sleeve distance) adds no line the file does not have.
    takeInterval();
    const int offset = SleeveOffset();
    for (ColumnRead &column : columns)
        column.Lines = column.DropsOffset ? std::min(scans, scans - offset) : scans;
    // The rows without a reading between the readings (not those below the last: a
    // save ends with the last reading). One at the last reading's length lies between
    // readings when a reading at that length follows it: fewer stood before it than
    // the length has.
    if (!Pass.Paste) {
        const double lastReading = rows->empty() ? 0 : rows->back().Length;
        std::uint32_t readingsAtLast = 0;
        for (auto at = rows->rbegin(); at != rows->rend() && SameLength(at->Length, lastReading); ++at)
            ++readingsAtLast;
        std::erase_if(rowsWithoutReading, [&](const TCpt::TRowWithoutReading &row) {
            const bool amongTheLast =
                SameLength(row.Length, lastReading) && row.ReadingsBefore < readingsAtLast;
            return !(row.Length < lastReading || amongTheLast);
        });
        F_Sounding->RowsWithoutReading = std::move(rowsWithoutReading);
    }
    // A column that holds values the header does not place is named: the sounding
    // opens without it.
    F_UnreadColumns =
        UnreadColumnsOf(quantities, withoutColumnInfo, heldFields, Pass.LengthColumn, Pass.DepthColumn);
    part.reset();
    part.emplace(LinesShare, 1);
    F_SamplesRead = AppendColumns(columns, rows, rowScans, lines, Pass.Paste);
}

void TGefImport::AddResultantInclination()
{
    using enum TSignalIdent;
    const TSignal *x = F_Sounding->getSignal(i_x);
    const TSignal *y = F_Sounding->getSignal(i_y);
    if (!x || !y || F_Sounding->getSignal(i_res))
        return;
    TSignal *resultant = Create_inc_res();
    resultant->ValueList.reserve(std::min(x->ValueList.size(), y->ValueList.size()));
    // A void in one component leaves the two lists of different lengths: samples are
    // paired by their length along the rod, in file order.
    std::size_t next = 0;
    for (TSampleList::const_reference xs : x->ValueList) {
        std::size_t j = next;
        while (j < y->ValueList.size() && y->ValueList[j].Length != xs.Length)
            ++j;
        if (j == y->ValueList.size())
            continue;
        TSampleList::const_reference ys = y->ValueList[j];
        next = j + 1;
        resultant->AddSignalValue(std::sqrt(xs.Srcvalue1 * xs.Srcvalue1 + ys.Srcvalue1 * ys.Srcvalue1), 0,
                                  xs.Length, xs.Depth);
    }
}

void TGefImport::CorrectDepthWhenUncorrected()
{
    using enum TSignalIdent;
    TCpt &S = *F_Sounding;
    const bool inclined = (S.getSignal(i_x) && S.getSignal(i_y)) || S.getSignal(i_res);
    if (!inclined || S.SignalList.empty())
        return;
    const TSignal *resultant = S.getSignal(i_res);
    const TSignal *first = S.SignalList.front().get();
    if (!resultant || resultant->ValueList.empty() || first->ValueList.empty())
        return;
    // Depths equal to the lengths: the file has no depth of its own.
    TSampleList::const_reference last = first->ValueList.back();
    if (last.Depth == last.Length && resultant->ValueList.back().Srcvalue1 != 0)
        S.CorrectDepth(true);
}

// --- Data paste -------------------------------------------------------------------------

bool TGefImport::my_GEF_ImportExtended(const QString &AFileName)
{
    F_RefusalReason.clear();
    TMyGefReader reader;
    ReaderScope scope(*this, reader);
    reader.open_my_gef_to_read(AFileName);
    // A file refused leaves the sounding as it was. Unlike the open, the paste has
    // always refused a file that names no scans.
    if (!HasLastScan())
        return Refuse(i18n::_("has no #LASTSCAN"));
    if (const QString reason = DataRefusalReason(true); !reason.isEmpty())
        return Refuse(reason);
    ColumnPass pass;
    pass.Paste = true;
    pass.Separator = reader.GetSeperatorStr();
    pass.FirstScan = reader.get_my_firstscan();
    pass.LastScan = reader.get_my_lastscan();
    const int Colcount = reader.get_my_column();
    // Length and depth are the first column, made positive as the open makes them.
    TakeDownwardCounting(pass, Colcount);
    // What the paste changes, put back when it reads nothing.
    TCpt &sounding = *F_Sounding;
    const std::size_t signalsBefore = sounding.SignalList.size();
    const TSignalSet kindsBefore = sounding.IdentSet;
    const double intervalBefore = sounding.DepthInterval_cm;
    // The pasted file's interval replaces the sounding's (the column pass takes it).
    ReadColumns(pass);
    if (F_SamplesRead == 0) {
        sounding.SignalList.resize(signalsBefore);
        sounding.IdentSet = kindsBefore;
        sounding.DepthInterval_cm = intervalBefore;
        return Refuse(HoldsOnlyVoids() ? i18n::_("holds nothing but void values")
                                       : i18n::_("has no data line that could be read"));
    }
    // The growth counts the scans read, in 64 bits: the scan numbers of the header may
    // lie far apart (-2147483648 to 2147483647) while the file holds a few lines.
    const std::int64_t scans = ScansToRead(reader);
    sounding.PenetrationLength += sounding.DepthInterval_cm / 100 * double(scans - 1);
    reader.close_my_gef_to_read();
    return true;
}

// --- Dissipation tests ------------------------------------------------------------------

bool TGefImport::my_GEF_ImportDisp(TDissipation *ADissipation)
{
    // The own reader keeps no error log, so the message names the file it did not find.
    // What is there but no regular file (a named pipe, a device) the reader refuses,
    // naming what it is.
    if (!QFileInfo::exists(FName)) {
        MainWindow->ShowError(QStringLiteral("Gef-disp-file is uncorrect. ") + FName +
                              QStringLiteral(" does not exist."));
        return false;
    }
    F_RefusalReason.clear();
    F_TestWithoutLastScan = false;
    TMyGefReader reader;
    ReaderScope scope(*this, reader);
    OpenToRead(reader, FName);
    // A test without scans still names its file.
    ADissipation->DFileName = FName;
    if (const QString reason = NoScansReason(); !reason.isEmpty())
        return Refuse(reason);
    const bool lastScanGiven = HasLastScan();
    if (!reader.HasEndOfHeader())
        return Refuse(i18n::_("has no #EOH= line"));
    // The sounding lies beside its test, whatever folders the PARENT line names.
    const QString parentFile =
        GefFolderOf(FName) + textfile::fileNamePart(reader.get_my_get_parent_reference());
    // The test is read into a copy that takes its place only when the whole file has
    // been read: a test that fails halfway keeps what it had.
    TDissipation test = *ADissipation;
    test.Depth = reader.get_my_parent_value();
    test.TestNumber = reader.get_my_testid();

    // A test opened by itself comes before its sounding, and its values may need the
    // sounding's cone resistance: read the sounding first.
    bool soundingRead = false;
    if (F_Sounding->SignalList.empty()) {
        if (!QFileInfo(parentFile).isFile()) {
            const QString parentName = textfile::fileNamePart(parentFile);
            return Refuse(parentName.isEmpty() ? i18n::_("names no parent file")
                                               : i18n::_("its parent file %1 is missing").arg(parentName));
        }
        const QString testFile = FName;
        FName = parentFile;
        try {
            soundingRead = my_GEF_import();
        } catch (...) {
            FName = testFile;
            throw;
        }
        FName = testFile;
        if (!soundingRead)
            return Refuse(
                i18n::_("its parent file %1 %2").arg(textfile::fileNamePart(parentFile), F_RefusalReason));
        F_Sounding->Calculate();
    }

    ReadDissipationValues(test);
    reader.close_my_gef_to_read();
    if (F_Sounding->OneFileName().isEmpty())
        F_Sounding->SetOneFileName(parentFile);
    if (soundingRead)
        F_SoundingReadByTest = parentFile;
    F_TestWithoutLastScan = !lastScanGiven;
    *ADissipation = std::move(test);
    return true;
}

void TGefImport::ReadDissipationValues(TDissipation &ADissipation)
{
    TMyGefReader &reader = Reader();
    const int Colcount = reader.get_my_column();
    const QString S = reader.GetSeperatorStr();

    // Field numbers (from 0; -1: none). This program writes time, pore pressure and
    // cone resistance in that order (time as quantity 21); other writers order their
    // columns freely and name the elapsed time with quantity 12.
    int timeField = 0;
    int uField = 1;
    int qcField = Colcount < 3 ? -1 : 2;
    if (const int timeColumn = FirstColumnWithQuantity(Colcount, 12); timeColumn > 0) {
        timeField = timeColumn - 1;
        int uColumn = FirstColumnWithQuantity(Colcount, 6);
        if (uColumn == 0)
            uColumn = FirstColumnWithQuantity(Colcount, 5);
        if (uColumn == 0)
            uColumn = FirstColumnWithQuantity(Colcount, 7);
        uField = uColumn - 1;
        qcField = FirstColumnWithQuantity(Colcount, 2) - 1;
    }

    if (!reader.get_my_BeginData())
        return;
    const std::int64_t lines = reader.DataLineCount();
    const auto field = [](const std::vector<double> &fields, int number) {
        return fields[std::min<std::size_t>(std::size_t(number), fields.size() - 1)];
    };
    for (std::int64_t i = 0; i < lines; ++i) {
        const QStringView line = reader.ReadLine();
        // A blank line holds no scan.
        if (IsBlankLine(line))
            continue;
        const std::vector<double> fields = TMyGefReader::get_my_data_fields(line, S);
        const double time = field(fields, timeField);
        const double u = uField >= 0 ? field(fields, uField) : 0;
        if (qcField >= 0)
            ADissipation.addValue(time, u, field(fields, qcField));
        else
            ADissipation.addValue(time, u);
    }
}
