#include "exchange/XlsxColumnTable.h"

#include "exchange/XlsxImportRows.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace xlsximport
{

namespace
{

// The row above the data that heads or titles the columns: the last row above First
// with a text beside column A that is not only a unit; 0 when there is none (titles
// and units in column A alone head a sheet of the layout without headings).
int HeadingRow(const xlsx::TXlsxSheet &Sheet, int First)
{
    for (int row = First - 1; row >= 1; --row) {
        for (int column = 2; column <= LastHeadingColumn; ++column) {
            const QString text = HeadingText(Sheet, row, column);
            if (!text.isEmpty() && !IsUnitCell(text))
                return row;
        }
    }
    return 0;
}

// A heading with the cell under it when that holds only a unit ("qc" over "[kPa]"
// reads as "qc [kPa]").
QString HeadingWithUnitUnder(const xlsx::TXlsxSheet &Sheet, int headings, int column)
{
    const QString heading = HeadingText(Sheet, headings, column);
    const QString under = HeadingText(Sheet, headings + 1, column);
    if (under.isEmpty() || !IsUnitCell(under))
        return heading;
    const QString unit = IsUnitText(under) ? under : QLatin1Char('[') + under + QLatin1Char(']');
    return heading.isEmpty() ? unit : heading + QLatin1Char(' ') + unit;
}

// The column as a row of headings heads it.
TTableColumn HeadedColumn(const xlsx::TXlsxSheet &Sheet, int headings, int column)
{
    TTableColumn c;
    c.Column = column;
    c.Heading = HeadingText(Sheet, headings, column);
    c.HeadingWithUnit = HeadingWithUnitUnder(Sheet, headings, column);
    if (c.HeadingWithUnit.isEmpty())
        return c;
    c.Unit = UnitOf(c.HeadingWithUnit);
    c.Other = OtherNameOf(c.HeadingWithUnit);
    if (!c.Heading.isEmpty()) {
        c.LengthName = LengthNameOf(c.Heading);
        c.Symbol = SymbolOfHeading(c.Heading);
        // "qc gecorrigeerd" is the corrected cone resistance, whose symbol is qt.
        if (c.Other == TOtherName::Derived && c.Symbol == QLatin1String("qc"))
            c.Symbol.clear();
        // A symbol names its signal whatever the words around it ("Inclination in ° (I)"
        // is I res); words name one only where the heading names nothing else.
        if (!c.Symbol.isEmpty())
            c.Signal = SignalOfSymbol(c.Symbol);
        else if (c.Other == TOtherName::None)
            c.Signal = SignalInWords(c.Heading);
    }
    return c;
}

// The column under titles: the first title above the data that gives a unit is its
// heading.
TTableColumn TitledColumn(const xlsx::TXlsxSheet &Sheet, int first, int column)
{
    TTableColumn c;
    c.Column = column;
    for (int row = 1; row < (first ? first : FirstRowSearchEnd + 1); ++row) {
        const QString title = HeadingText(Sheet, row, column);
        const THeadingUnit unit = UnitOf(title);
        // A title gives a unit of length or pressure wherever it stands in it; any
        // other unit ("Sondering S12, helling 0,5°") only when the title is the unit
        // or names the column's quantity.
        const bool lengthOrPressure = unit.Kind == TUnitKind::Metres || unit.Kind == TUnitKind::OtherLength ||
                                      unit.Kind == TUnitKind::Pressure;
        const bool namesColumn = IsUnitCell(title) || LengthNameOf(title) != TLengthName::None ||
                                 SignalInWords(title) >= 0 || !SymbolOfHeading(title).isEmpty();
        if (unit.Kind != TUnitKind::None && (lengthOrPressure || namesColumn)) {
            c.Heading = c.HeadingWithUnit = title;
            c.Unit = unit;
            break;
        }
    }
    return c;
}

// A row heads the columns when it names a signal or is the export's own row.
bool HeadsTheColumns(const xlsx::TXlsxSheet &Sheet, int row, const std::vector<TTableColumn> &columns)
{
    if (LengthNameOf(HeadingText(Sheet, row, 1)) == TLengthName::Length &&
        LengthNameOf(HeadingText(Sheet, row, 2)) == TLengthName::Depth)
        return true;
    return std::any_of(columns.cbegin(), columns.cend(),
                       [](const TTableColumn &c) { return !c.Symbol.isEmpty() || c.Signal >= 0; });
}

// An inclination heading in degrees that names no signal by its symbol and no axis:
// "Inclination [deg]", "Helling [\u00b0]", but not "Inclination X [\u00b0]", one of
// the inclinations I res is made from.
bool NamesTheInclination(const TTableColumn &c)
{
    static const QStringList axes{QStringLiteral("x"),  QStringLiteral("y"),   QStringLiteral("ix"),
                                  QStringLiteral("iy"), QStringLiteral("n-s"), QStringLiteral("e-w"),
                                  QStringLiteral("ns"), QStringLiteral("ew")};
    if (c.Other != TOtherName::Inclination || !c.Symbol.isEmpty() || c.Unit.Kind != TUnitKind::Angle)
        return false;
    const QStringList words = HeadingWords(c.Heading);
    return std::none_of(words.cbegin(), words.cend(),
                        [](const QString &word) { return axes.contains(word); });
}

// Whether the values of `column` over First to Last are whole numbers that rise by
// exactly 1 from row to row.
bool HoldsRowNumbers(const xlsx::TXlsxSheet &Sheet, int column, int First, int Last)
{
    if (Last <= First)
        return false;
    for (int row = First; row <= Last; ++row) {
        const double value = LengthOf(Sheet, row, column);
        if (value != std::floor(value) || (row > First && value != LengthOf(Sheet, row - 1, column) + 1))
            return false;
    }
    return true;
}

// The data rows of a column that may hold lengths, and what its values are.
void ClassifyValues(const xlsx::TXlsxSheet &Sheet, int first, int last, bool byPosition, TTableColumn &c)
{
    c.FirstRow = first;
    c.LastRow = last;
    if (first == 0)
        return;
    c.FirstValue = LengthOf(Sheet, first, c.Column);
    c.LastValue = LengthOf(Sheet, last, c.Column);
    c.Fault = LengthsFault(Sheet, c.Column, first, last, byPosition);
    c.RowNumbers = HoldsRowNumbers(Sheet, c.Column, first, last);
}

} // namespace

std::pair<int, int> DataRowsBy(const xlsx::TXlsxSheet &Sheet, int headings, int column)
{
    int row = headings + 1;
    while (row <= FirstRowSearchEnd && !DepthOf(Sheet.Cell(row, column)))
        ++row;
    if (!DepthOf(Sheet.Cell(row, column)))
        return {0, 0};
    const int first = row;
    while (DepthOf(Sheet.Cell(row + 1, column)))
        ++row;
    return {first, row};
}

TLengthsFault LengthsFault(const xlsx::TXlsxSheet &Sheet, int column, int First, int Last, bool byPosition)
{
    TLengthsFault fault;
    const double last = LengthOf(Sheet, Last, column);
    bool aboveSurface = true;
    // The first fall, and the first fall back further than PullBack below the deepest
    // value before it.
    TLengthsFault fall = TLengthsFault::At(TLengthsFault::Falls);
    TLengthsFault fallBack = TLengthsFault::At(TLengthsFault::FallsBack);
    int deepestRow = First;
    for (int row = First; row <= Last; ++row) {
        const std::optional<double> value = DepthOf(Sheet.Cell(row, column));
        if (!value)
            return TLengthsFault::At(TLengthsFault::NoNumber, row);
        aboveSurface = aboveSurface && *value <= 0;
        if (*value < 0 && (!aboveSurface || last < 0))
            return TLengthsFault::At(TLengthsFault::Negative, row, *value);
        if (row == First)
            continue;
        const double before = LengthOf(Sheet, row - 1, column);
        if (*value < before && fall.Row == 0)
            fall = TLengthsFault::At(TLengthsFault::Falls, row, *value, row - 1, before);
        // Lengths written in centimetres are a hair off in binary: 0.40 - 0.35 is
        // 0.05000000000000002.
        constexpr double Hair = 1e-9;
        const double deepest = LengthOf(Sheet, deepestRow, column);
        if (deepest - *value > PullBack + Hair && fallBack.Row == 0)
            fallBack = TLengthsFault::At(TLengthsFault::FallsBack, row, *value, deepestRow, deepest);
        if (*value > deepest)
            deepestRow = row;
    }
    const double first = LengthOf(Sheet, First, column);
    if (byPosition && first > DeepestStart)
        return TLengthsFault::At(TLengthsFault::StartsDeep, First, first);
    if (Last > First && !(last > first))
        return fall.Row ? fall : TLengthsFault::At(TLengthsFault::Same);
    if (fallBack.Row)
        return fallBack;
    return fault;
}

TColumnTable MakeColumnTable(const xlsx::TXlsxSheet &Sheet)
{
    TColumnTable table;
    table.SheetName = Sheet.Name;
    table.HiddenSheetsBefore = Sheet.HiddenSheetsBefore;
    table.FirstRow = FirstDataRow(Sheet);
    table.HeadingRow = HeadingRow(Sheet, table.FirstRow ? table.FirstRow : FirstRowSearchEnd + 1);
    table.Columns.reserve(LastHeadingColumn);
    if (table.HeadingRow) {
        for (int column = 1; column <= LastHeadingColumn; ++column)
            table.Columns.push_back(HeadedColumn(Sheet, table.HeadingRow, column));
        table.Headed = HeadsTheColumns(Sheet, table.HeadingRow, table.Columns);
        // An inclination in degrees is what the import reads as I res, though no row
        // heads the columns by it alone.
        for (TTableColumn &c : table.Columns) {
            if (NamesTheInclination(c))
                c.Signal = InclinationSignal;
        }
    }
    if (!table.Headed) {
        table.Columns.clear();
        for (int column = 1; column <= LastHeadingColumn; ++column)
            table.Columns.push_back(TitledColumn(Sheet, table.FirstRow, column));
    }
    for (TTableColumn &c : table.Columns) {
        c.Hidden = Sheet.ColumnHidden(c.Column);
        if (!table.Headed) {
            if (c.Column == 1)
                ClassifyValues(Sheet, table.FirstRow, table.FirstRow ? LastDataRow(Sheet, table.FirstRow) : 0,
                               true, c);
        } else if (c.Column == 1 || c.LengthName != TLengthName::None) {
            const auto [first, last] = DataRowsBy(Sheet, table.HeadingRow, c.Column);
            ClassifyValues(Sheet, first, last, c.LengthName == TLengthName::None, c);
        }
    }
    return table;
}

} // namespace xlsximport
