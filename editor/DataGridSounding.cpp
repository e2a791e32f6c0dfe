#include "editor/DataGridSounding.h"

#include "model/MySysUtils.h"
#include "model/SampleRows.h"
#include "model/SharedColumn.h"
#include "platform/Progress.h"
#include "platform/RunTime.h"
#include "platform/Translation.h"
#include "platform/widgets/StringGrid.h"

#include <algorithm>

namespace data_grid
{

namespace
{

// The lengths of the grid's rows as the sounding holds them: those of its first signal
// and of each column signal, row by row, as ShowSounding fills the grid.
std::vector<double> RowLengths(const TCpt &Sounding)
{
    std::vector<const TSignal *> rowSignals{Sounding.SignalList.front().get()};
    for (const auto &signal : Sounding.SignalList)
        if (HasColumn(Sounding, *signal))
            rowSignals.push_back(signal.get());
    std::vector<double> lengths;
    if (rowSignals.front()->ValueList.empty())
        return lengths;
    for (const TSampleRow &row : SampleRowsByLength(rowSignals))
        lengths.push_back(row.Length);
    return lengths;
}

// The rows without a reading that still lie between the rows they lay between, those
// rows in their places and at their lengths. A row lies after the rows of shorter
// lengths and after as many rows at its own length as stood before it in the file
// (where the rod stood, it lies among scans at its length). Where the lengths around
// one moved (every length made longer, a row added or deleted above it, a length
// typed over) nothing tells where it would belong: it is not written again, rather
// than at a length the sounding no longer has.
std::vector<TCpt::TRowWithoutReading>
RowsWithoutReadingKept(const std::vector<TCpt::TRowWithoutReading> &Rows, const std::vector<double> &Before,
                       const std::vector<double> &After)
{
    std::vector<TCpt::TRowWithoutReading> kept;
    for (const TCpt::TRowWithoutReading &row : Rows) {
        const double length = row.Length;
        const auto atLength = std::lower_bound(Before.begin(), Before.end(), length - SameLengthTolerance);
        const auto pastLength = std::upper_bound(atLength, Before.end(), length + SameLengthTolerance);
        if (row.ReadingsBefore > std::size_t(pastLength - atLength))
            continue;
        // The row lies between the rows i - 1 and i.
        const auto i = std::size_t(atLength - Before.begin()) + row.ReadingsBefore;
        if (i > 0 && i < Before.size() && i < After.size() && SameLength(After[i - 1], Before[i - 1]) &&
            SameLength(After[i], Before[i]))
            kept.push_back(row);
    }
    return kept;
}

} // namespace

bool IsPressureKind(TSignalIdent Kind)
{
    return Kind == TSignalIdent::qc || Kind == TSignalIdent::qc_a || Kind == TSignalIdent::fs ||
           Kind == TSignalIdent::fs_SubCone || Kind == TSignalIdent::QcPlusFs;
}

bool HasColumn(const TCpt &Sounding, const TSignal &Signal)
{
    if (Signal.SignalIdent == TSignalIdent::PenetrationLength_Signal)
        return false;
    if (Signal.SignalIdent == TSignalIdent::QcPlusFs)
        return true;
    return Signal.StoreInFile &&
           !(Signal.SignalIdent == TSignalIdent::fs && Sounding.getSignal(TSignalIdent::QcPlusFs));
}

QString ColumnCaption(const TSignal &Signal, TActivePressureUnit Unit, const QString &PlotLanguage)
{
    if (Unit == TActivePressureUnit::kg_cmcm) {
        switch (Signal.SignalIdent) {
        case TSignalIdent::qc:
        case TSignalIdent::qc_a:
            return QStringLiteral("qc in kg/cm²");
        case TSignalIdent::fs:
        case TSignalIdent::fs_SubCone:
            return QStringLiteral("fs in kg/cm²");
        case TSignalIdent::QcPlusFs:
            return QStringLiteral("fs +qc  in kg/cm²");
        default:
            break;
        }
    }
    return i18n::dgettext(PlotLanguage, Signal.ShortSignalUnitStr);
}

std::unique_ptr<TCpt> GridSignalsCopy(const TCpt &Sounding)
{
    auto copy = std::make_unique<TCpt>();
    for (std::size_t s = 0; s < Sounding.SignalList.size(); ++s) {
        const TSignal &signal = *Sounding.SignalList[s];
        if (s > 0 && !HasColumn(Sounding, signal))
            continue;
        std::unique_ptr<TSignal> kept = signal.clone();
        // A copy of the list shares the positions, where the clone has copied them.
        kept->ValueList = signal.ValueList;
        copy->AddSignal(std::move(kept));
        copy->IdentSet.set(signal.SignalIdent);
    }
    copy->RowsWithoutReading = Sounding.RowsWithoutReading;
    return copy;
}

std::vector<TSignalIdent> ShowSounding(TDataGridCells &Cells, const TCpt &Sounding, TActivePressureUnit Unit,
                                       const QString &PlotLanguage)
{
    TStringGrid *grid = Cells.Grid();
    grid->clear();
    // Rows go first and come last: a column added to a table of rows is inserted
    // into every row, moving all cells after it each time.
    grid->SetRowCount(1);
    grid->SetColCount(1);

    // The first signal gives the rows; a column signal without a sample at a row's
    // length (a void in its file) leaves that cell empty instead of moving its later
    // values up, and a length only it has adds a row.
    std::vector<const TSignal *> columnSignals{Sounding.SignalList.front().get()};
    for (const auto &signal : Sounding.SignalList)
        if (HasColumn(Sounding, *signal))
            columnSignals.push_back(signal.get());
    const std::vector<TSampleRow> rows = columnSignals.front()->ValueList.empty()
                                             ? std::vector<TSampleRow>{}
                                             : SampleRowsByLength(columnSignals);
    const int rowCount = int(rows.size());
    // The lengths with three decimals, each signal in its own format.
    std::vector<TDataGridStore::TNumberText> formats{
        [](double length) { return rtl::FloatToStrF(length, rtl::ffFixed, 6, 3, QLatin1Char('.')); }};
    for (std::size_t s = 1; s < columnSignals.size(); ++s)
        formats.push_back([format = columnSignals[s]->FormatId](double value) {
            return MyFormatFloatToStrFixedDotSap(value, format);
        });
    Cells.Reset(std::move(formats));
    grid->SetColCount(int(columnSignals.size()));
    grid->SetRowCount(rowCount + 1);
    grid->SetCells(0, 0, i18n::dgettext(PlotLanguage, "Length"));
    for (int r = 0; r < rowCount; ++r)
        Cells.SetValue(0, r + 1, rows[std::size_t(r)].Length);

    std::vector<TSignalIdent> kinds;
    const bool kg = Unit == TActivePressureUnit::kg_cmcm;
    for (std::size_t s = 1; s < columnSignals.size(); ++s) {
        const TSignal *signal = columnSignals[s];
        const int col = int(s);
        grid->SetCells(col, 0, ColumnCaption(*signal, Unit, PlotLanguage));
        kinds.push_back(signal->SignalIdent);
        const double factor = kg && IsPressureKind(signal->SignalIdent) ? KgPerCm2PerMPa : 1.0;
        for (int r = 0; r < rowCount; ++r) {
            const int sample = rows[std::size_t(r)].Samples[s];
            if (sample >= 0)
                Cells.SetValue(col, r + 1, signal->ValueList[std::size_t(sample)].Value * factor);
        }
    }
    return kinds;
}

void ConvertPressures(TDataGridCells &Cells, const TCpt &Sounding, TActivePressureUnit To,
                      const QString &PlotLanguage)
{
    TStringGrid *grid = Cells.Grid();
    const double factor = To == TActivePressureUnit::kg_cmcm ? KgPerCm2PerMPa : 1.0 / KgPerCm2PerMPa;
    int col = 0;
    for (const auto &signal : Sounding.SignalList) {
        if (!HasColumn(Sounding, *signal))
            continue;
        ++col;
        if (!IsPressureKind(signal->SignalIdent))
            continue;
        grid->SetCells(col, 0, ColumnCaption(*signal, To, PlotLanguage));
        // Converted from the number behind each cell, not from its rounded text, so
        // switching back shows the value again; a void stays empty.
        for (int r = 1; r < grid->RowCount(); ++r) {
            if (Cells.IsEmpty(col, r))
                continue;
            double value = 0;
            if (!Cells.Number(col, r, value))
                value = 0;
            Cells.SetValue(col, r, value * factor);
        }
    }
}

void WriteSounding(const TDataGridCells &Cells, TCpt &Sounding, int WrittenRows, TActivePressureUnit Unit)
{
    const TStringGrid *grid = Cells.Grid();
    const int rows = grid->RowCount() - 1;
    const int added = rows - WrittenRows;
    const TSignal *qc = Sounding.getSignal(TSignalIdent::qc);
    // Lengths of qc's samples before anything is rewritten: the derived signals take
    // their new samples at these.
    std::vector<double> qcLengths;
    const bool hasQcPlusFs = Sounding.getSignal(TSignalIdent::QcPlusFs) != nullptr;
    // The place of each row with a length, shared by the columns with a number in every
    // such row; each column is written whole, as a reader writes it, and a column of
    // numbers equal to one met before shares it: a long sounding's columns written back
    // take no more memory than they took when read, in a time that grows with the cells.
    std::vector<int> rowsWithLength;
    const auto places = std::make_shared<TSampleList::TPositions>();
    std::vector<double> lengths;
    for (int r = 1; r <= rows; ++r) {
        double length = 0;
        if (!Cells.Number(0, r, length))
            continue;
        rowsWithLength.push_back(r);
        places->push_back({length, length});
        lengths.push_back(length);
    }
    const std::vector<double> lengthsBefore =
        Sounding.SignalList.empty() ? std::vector<double>{} : RowLengths(Sounding);
    const bool lengthsMoved = lengths.size() != lengthsBefore.size() ||
                              !std::equal(lengths.begin(), lengths.end(), lengthsBefore.begin(), SameLength);
    // Where no length moved, each row without a reading stays where it was, also one
    // among scans at its own length.
    if (lengthsMoved)
        Sounding.RowsWithoutReading =
            RowsWithoutReadingKept(Sounding.RowsWithoutReading, lengthsBefore, lengths);
    // The penetration length is the grid's length column: where the lengths moved, the
    // first signal, which has no column of its own, takes them, as a save writes a row
    // at each of its samples' lengths (the rows it held would stay behind as rows of
    // voids at lengths the sounding no longer has).
    TSignal *penetrationLength =
        lengthsMoved && !Sounding.SignalList.empty() &&
                Sounding.SignalList.front()->SignalIdent == TSignalIdent::PenetrationLength_Signal
            ? Sounding.SignalList.front().get()
            : nullptr;
    if (penetrationLength) {
        TSampleList samples;
        samples.AppendReadings(places, {}, lengths, lengths.size());
        {
            samplelist::TColumnWriter values = samples.ComputedValues();
            std::copy(lengths.begin(), lengths.end(), values.data());
        }
        penetrationLength->ValueList = std::move(samples);
    }
    TEqualColumns met;
    const auto columns = std::int64_t(std::max(1, grid->ColCount() - 1));
    std::vector<std::uint32_t> rowsOf;
    std::vector<double> readings;
    int col = 0;
    for (const auto &signal : Sounding.SignalList) {
        if (!HasColumn(Sounding, *signal))
            continue;
        ++col;
        const bool toMPa = IsPressureKind(signal->SignalIdent) && Unit == TActivePressureUnit::kg_cmcm;
        rowsOf.clear();
        readings.clear();
        for (std::size_t at = 0; at < rowsWithLength.size(); ++at) {
            double value = 0;
            const int r = rowsWithLength[at];
            if (Cells.IsEmpty(col, r) || !Cells.Number(col, r, value))
                continue;
            rowsOf.push_back(std::uint32_t(at));
            readings.push_back(toMPa ? value / KgPerCm2PerMPa : value);
        }
        if (rowsOf.size() == places->size())
            rowsOf.clear();
        // As read from a file: the reading kept as the source, and the computed value
        // (which a filter reset restores Value from) the same.
        TSampleList samples;
        samples.AppendReadings(places, rowsOf, readings, readings.size());
        {
            samplelist::TColumnWriter values = samples.ComputedValues();
            std::copy(readings.begin(), readings.end(), values.data());
        }
        samples.ShareEqualColumns(met);
        signal->ValueList = std::move(samples);
        double last = 0;
        if (rows > 0 && Cells.Number(0, rows, last))
            Sounding.PenetrationLength = last;
        if (signal.get() == qc)
            for (TSampleList::const_reference sample : signal->ValueList)
                qcLengths.push_back(sample.Length);
        progress::Report(col, columns);
    }
    if (qc && qcLengths.empty())
        for (TSampleList::const_reference sample : qc->ValueList)
            qcLengths.push_back(sample.Length);
    if (added != 0) {
        for (const auto &signal : Sounding.SignalList) {
            if (HasColumn(Sounding, *signal) || (signal->SignalIdent == TSignalIdent::fs && hasQcPlusFs) ||
                signal.get() == penetrationLength)
                continue;
            TSampleList &samples = signal->ValueList;
            if (added < 0) {
                samples.resize(std::size_t(std::max<int>(0, int(samples.size()) + added)));
                continue;
            }
            const std::size_t first = samples.size();
            // Without a qc sample for each new one the signal keeps its samples.
            if (first + std::size_t(added) > qcLengths.size())
                continue;
            for (int k = 0; k < added; ++k) {
                const double length = qcLengths[first + std::size_t(k)];
                signal->AddSignalValueGef(0, length, length);
            }
        }
    }
    Sounding.UpdateIRes();
}

} // namespace data_grid
