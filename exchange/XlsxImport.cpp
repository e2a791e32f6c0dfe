#include "exchange/XlsxImport.h"

#include "exchange/XlsxColumnTable.h"
#include "exchange/XlsxImportMessages.h"
#include "exchange/XlsxImportRows.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace xlsximport
{

namespace
{

// The unit each signal is read in, by the order of ChosenInOrder, and whether the
// unit a heading gives is it. No heading's unit is converted: a column in another
// unit is refused.
QString UnitReadIn(std::size_t signal)
{
    switch (signal) {
    case 3:
        return QStringLiteral("\u00b0");
    case 4:
    case 5:
        return QStringLiteral("kN");
    default:
        return QStringLiteral("MPa");
    }
}

bool IsUnitReadIn(const THeadingUnit &unit, std::size_t signal)
{
    switch (signal) {
    case 3:
        return unit.Kind == TUnitKind::None || unit.Kind == TUnitKind::Angle;
    case 4:
    case 5:
        return unit.Kind == TUnitKind::None || unit.IsKiloNewton();
    default:
        return unit.Kind == TUnitKind::None || unit.IsMPa();
    }
}

// The refusal of the unit of a column read as the lengths: another unit of length,
// or no unit of length at all. Empty for metres or none.
QString LengthUnitRefusal(const TTableColumn &column)
{
    switch (column.Unit.Kind) {
    case TUnitKind::None:
    case TUnitKind::Metres:
        return QString();
    case TUnitKind::OtherLength:
        return OtherLengthUnitText(column);
    default:
        return NotALengthUnitText(column);
    }
}

// Whether a column's heading or title names `signal`, by its symbol or in words.
bool NamesSignal(const TTableColumn &column, std::size_t signal)
{
    const int s = int(signal);
    return column.Signal == s || SignalOfSymbol(SymbolOfHeading(column.Heading)) == s ||
           (column.Other == TOtherName::None && SignalInWords(column.Heading) == s);
}

// The refusal of the unit of the first signal column read whose heading gives
// another unit than the signal is read in: the column holds the signal where its
// heading names it, and is read as it by its place where not.
QString SignalUnitRefusal(const TColumnTable &table, const TSheetColumns &Columns)
{
    for (std::size_t s = 0; s < Columns.SignalColumn.size(); ++s) {
        const int column = Columns.SignalColumn[s];
        if (column && !IsUnitReadIn(table[column].Unit, s))
            return NamesSignal(table[column], s) ? SignalUnitText(table[column], s, UnitReadIn(s))
                                                 : PlaceUnitText(table[column], s, UnitReadIn(s));
    }
    return QString();
}

// Why a column a heading names as the length or a depth is not read so by its heading
// alone: it also names a level, an inclination, a time or another quantity, or its
// unit is an angle, a time or no unit of length. None when its values decide.
TLengthsFault HeadingFault(const TTableColumn &column)
{
    TLengthsFault fault;
    if (column.Other != TOtherName::None) {
        fault.Kind = TLengthsFault::NamesOther;
        fault.Other = column.Other;
    } else if (column.Unit.Kind == TUnitKind::Angle) {
        fault.Kind = TLengthsFault::NamesOther;
        fault.Other = TOtherName::Inclination;
    } else if (column.Unit.Kind == TUnitKind::Time) {
        fault.Kind = TLengthsFault::NamesOther;
        fault.Other = TOtherName::Time;
    } else if (column.Unit.Kind != TUnitKind::None && column.Unit.Kind != TUnitKind::Metres) {
        fault.Kind = TLengthsFault::NotALengthUnit;
        fault.Unit = column.Unit;
    }
    return fault;
}

// Why the depth `depth` is not read beside the length `length`: over the length's
// data rows it holds no lengths, lies above the surface where the length is below it,
// or lies deeper than the length. None when it is the depth.
TLengthsFault FaultBesideLength(const xlsx::TXlsxSheet &Sheet, const TTableColumn &depth,
                                const TTableColumn &length)
{
    if (depth.FirstRow == 0 || depth.FirstRow > length.FirstRow)
        return TLengthsFault::At(TLengthsFault::NoNumber, length.FirstRow);
    // Over the length's rows: the depth's own where they are the same.
    const TLengthsFault own = depth.FirstRow == length.FirstRow && depth.LastRow == length.LastRow
                                  ? depth.Fault
                                  : LengthsFault(Sheet, depth.Column, length.FirstRow, length.LastRow, false);
    if (own.Kind == TLengthsFault::NoNumber || own.Kind == TLengthsFault::Negative)
        return own;
    // A depth above the surface (below 0) only where the length is not below it yet.
    bool aboveSurface = true;
    for (int row = length.FirstRow; row <= length.LastRow; ++row) {
        const double value = LengthOf(Sheet, row, depth.Column);
        aboveSurface = aboveSurface && value <= 0 && LengthOf(Sheet, row, length.Column) <= 0;
        if (value < 0 && !aboveSurface)
            return TLengthsFault::At(TLengthsFault::Negative, row, value);
    }
    if (own)
        return own;
    // The export writes both to 16 digits, and a depth computed from the length may
    // come out a hair past it.
    constexpr double DepthPastLength = 1e-9;
    for (int row = length.FirstRow; row <= length.LastRow; ++row) {
        const double value = LengthOf(Sheet, row, depth.Column);
        const double beside = LengthOf(Sheet, row, length.Column);
        if (value > beside + DepthPastLength)
            return TLengthsFault::At(TLengthsFault::DeeperThanLength, row, value, row, beside);
    }
    return {};
}

// The columns a row of headings names as the length and a depth that hold lengths,
// and those it names so that are passed over, with why.
struct TLengthChoice {
    int Length = 0;
    int Depth = 0;
    // The data rows, by the column of the length (or of the depth without one).
    int FirstRow = 0;
    int LastRow = 0;
    // Each column named as the length or a depth that was looked at, and why it is
    // passed over (none for the ones read).
    std::vector<std::pair<int, TLengthsFault>> Named;
    // A column named so whose unit is another unit of length refuses the sheet.
    QString Refusal;
};

// The unit first, then the heading's other names, then the values: the length is the
// first column a heading names as the length that holds lengths, the depth the first
// one named as a depth that holds lengths and never lies deeper than the length.
TLengthChoice ChooseLengthColumns(const xlsx::TXlsxSheet &Sheet, const TColumnTable &table)
{
    TLengthChoice choice;
    const auto ownValues = [&](const TTableColumn &c) {
        return c.FirstRow ? c.Fault : TLengthsFault::At(TLengthsFault::NoNumberInRows, table.HeadingRow + 1);
    };
    const auto consider = [&](const TTableColumn &c, const TLengthsFault &values) {
        // A column in cm, mm or ft is refused where it holds lengths, which would be
        // read as metres; one whose values are none (a water depth the same in every
        // row) is passed over as any other.
        if (c.Unit.Kind == TUnitKind::OtherLength) {
            if (const TLengthsFault own = ownValues(c); own) {
                choice.Named.emplace_back(c.Column, own);
                return false;
            }
            choice.Refusal = OtherLengthUnitText(c);
            return false;
        }
        TLengthsFault why = HeadingFault(c);
        if (!why)
            why = values;
        choice.Named.emplace_back(c.Column, why);
        return !why;
    };
    for (const TTableColumn &c : table.Columns) {
        if (c.LengthName != TLengthName::Length)
            continue;
        if (consider(c, ownValues(c))) {
            choice.Length = c.Column;
            choice.FirstRow = c.FirstRow;
            choice.LastRow = c.LastRow;
            break;
        }
        if (!choice.Refusal.isEmpty())
            return choice;
    }
    for (const TTableColumn &c : table.Columns) {
        if (c.LengthName != TLengthName::Depth)
            continue;
        const bool read =
            consider(c, choice.Length ? FaultBesideLength(Sheet, c, table[choice.Length]) : ownValues(c));
        if (!choice.Refusal.isEmpty())
            return choice;
        if (read) {
            choice.Depth = c.Column;
            if (!choice.Length) {
                choice.FirstRow = c.FirstRow;
                choice.LastRow = c.LastRow;
            }
            break;
        }
    }
    return choice;
}

// Why column A, named by its heading as the length or depth and passed over, cannot
// be read by position either: its negative values, a level that falls, or why it holds
// no lengths. Empty when no heading names it.
QString NamedColumnARefusal(const TColumnTable &table, const TLengthChoice &choice)
{
    for (const auto &[column, why] : choice.Named) {
        if (column != 1 || !why)
            continue;
        const TTableColumn &a = table[1];
        if (a.FirstRow && a.FirstValue <= 0 && a.LastValue < 0)
            return NegativeColumnAText(a);
        if (a.FirstRow && a.LastValue < a.FirstValue)
            return FallingColumnAText(a);
        return NamedColumnAText(a, why);
    }
    return QString();
}

// Why column A, read by position under a row of headings that names no length or
// depth, holds no lengths: its heading names something else, or its values are row
// numbers or no lengths. Empty when it holds lengths ("Teufe [m]", "Prof. (m)", "m-mv"
// over lengths are read).
QString ColumnAUnderHeadingRefusal(const TColumnTable &table)
{
    const TTableColumn &a = table[1];
    if (!a.Heading.isEmpty() && !IsUnitHeading(a.Heading)) {
        if (a.Other != TOtherName::None)
            return ColumnANamesOtherText(table.HeadingRow, a);
        if (a.RowNumbers)
            return ColumnARowNumbersText(table.HeadingRow, a);
    }
    return a.Fault ? ColumnANotLengthsText(a) : QString();
}

// The notes of the columns passed over on the way, other than column A, whose
// refusal names its own fault.
QStringList PassedOverNotes(const TColumnTable &table, const TLengthChoice &choice, bool withColumnA)
{
    QStringList notes;
    for (const auto &[column, why] : choice.Named) {
        if (why && (withColumnA || column != 1))
            notes << PassedOverText(table[column], why);
    }
    return notes;
}

QString WithPassedOver(const QString &reason, const TColumnTable &table, const TLengthChoice &choice)
{
    return (QStringList{reason} + PassedOverNotes(table, choice, false)).join(QLatin1Char('\n'));
}

// What the import says of the columns it read by headings where the layout without
// headings would not have read them so, and of each column passed over.
QStringList ColumnsReadNotes(const TColumnTable &table, const TSheetColumns &Columns,
                             const TLengthChoice &choice)
{
    const bool moved = Columns.LengthColumn != 1 ||
                       (Columns.DepthColumn != Columns.LengthColumn && Columns.DepthColumn != 2);
    if (!moved && choice.Named.end() == std::find_if(choice.Named.begin(), choice.Named.end(),
                                                     [](const auto &named) { return bool(named.second); }))
        return {};
    return QStringList{ColumnsReadText(table[Columns.LengthColumn], table[Columns.DepthColumn])} +
           PassedOverNotes(table, choice, true);
}

// The notes of the hidden columns read by their headings.
QStringList HiddenReadNotes(const TColumnTable &table, const TSheetColumns &Columns)
{
    QStringList notes;
    const int length = Columns.LengthColumn;
    const int depth = Columns.DepthColumn;
    if (table[length].Hidden)
        notes << HiddenReadText(table[length], LengthAndDepthName(true, depth == length));
    if (depth != length && table[depth].Hidden)
        notes << HiddenReadText(table[depth], LengthAndDepthName(false, true));
    for (std::size_t s = 0; s < Columns.SignalColumn.size(); ++s) {
        if (const int column = Columns.SignalColumn[s]; column && table[column].Hidden)
            notes << HiddenReadText(table[column], QString::fromLatin1(SignalNames[s]));
    }
    return notes;
}

// The first hidden column read by its place: column A as the length and, in the layout
// without headings, the signals' columns.
QString HiddenByPositionRefusal(const TColumnTable &table, const TSheetColumns &Columns, bool signalsToo)
{
    if (table[1].Hidden)
        return HiddenByPositionText(1, LengthAndDepthName(true, true));
    for (std::size_t s = 0; signalsToo && s < Columns.SignalColumn.size(); ++s) {
        if (const int column = Columns.SignalColumn[s]; column && table[column].Hidden)
            return HiddenByPositionText(column, QString::fromLatin1(SignalNames[s]));
    }
    return QString();
}

// Why the sheet gives no data rows when their lengths are looked for in `column` from
// row `from` to row 10 (the layout without headings takes numbers above 0 only): the
// first cell there that holds a formula without its value or a number with a decimal
// comma stored as text, else the first row below row 10 with a length, else a sheet
// without any.
QString NoDataRefusal(const xlsx::TXlsxSheet &Sheet, int column, int from, bool positiveOnly)
{
    for (int row = from; row <= FirstRowSearchEnd; ++row) {
        const xlsx::TXlsxCell &cell = Sheet.Cell(row, column);
        if (cell.Kind == xlsx::TXlsxCell::Formula)
            return FormulaWithoutValueText(cell, row, column);
        if (IsCommaDecimalText(cell))
            return CommaDecimalText(cell, row, column);
    }
    for (int row = FirstRowSearchEnd + 1; row <= Sheet.LastRow(); ++row) {
        const std::optional<double> value = DepthOf(Sheet.Cell(row, column));
        if (value && (!positiveOnly || *value > 0))
            return DataBelowRowTenText(row, from);
    }
    return NoDataText(Sheet.Name, column, from);
}

// The layout without headings: the depth in column A from the first data row, the
// chosen signals from column B on. A title over a column read that gives a unit the
// import does not read it in ("Depth [cm]", "[kPa]") refuses the sheet, as does a
// column read that is hidden.
bool PlaceByPosition(const xlsx::TXlsxSheet &Sheet, const TColumnTable &table, const TExcelSignals &Signals,
                     TSheetColumns &Columns, QString &Reason)
{
    if (table.FirstRow == 0) {
        Reason = NoDataRefusal(Sheet, 1, 1, true);
        return false;
    }
    const TTableColumn &a = table[1];
    Columns.FirstRow = a.FirstRow;
    Columns.LastRow = a.LastRow;
    PlaceSignalsFromColumnB(Signals, Columns);
    Reason = LengthUnitRefusal(a);
    if (Reason.isEmpty())
        Reason = SignalUnitRefusal(table, Columns);
    if (Reason.isEmpty())
        Reason = HiddenByPositionRefusal(table, Columns, true);
    if (Reason.isEmpty() && a.Fault)
        Reason = ColumnANotLengthsText(a);
    return Reason.isEmpty();
}

// Whether a column's heading names anything the import knows: a length or depth, a
// signal, or something else it never reads.
bool NamesAnything(const TTableColumn &c)
{
    return c.LengthName != TLengthName::None || !c.Symbol.isEmpty() || c.Signal >= 0 ||
           c.Other != TOtherName::None;
}

// The columns named by a row of headings: each column whose heading names something
// the import knows, for the refusals.
std::vector<const TTableColumn *> NamedColumns(const TColumnTable &table)
{
    std::vector<const TTableColumn *> named;
    for (const TTableColumn &c : table.Columns) {
        if (NamesAnything(c))
            named.push_back(&c);
    }
    return named;
}

// The column of the import's one pore pressure, u2: the column headed u2, else the one
// column headed by u alone; without a heading that names a pore pressure by a symbol,
// the one column that names it in words. 0 with the reason when the sheet's pore
// pressures are others or cannot be told apart; 0 without one when it has none.
int PorePressureColumn(const TColumnTable &table, const std::vector<int> &skipped, QString &Reason)
{
    const auto considered = [&](const TTableColumn &c) {
        return std::find(skipped.begin(), skipped.end(), c.Column) == skipped.end();
    };
    QStringList held;
    QStringList plainColumns;
    int plain = 0;
    int hiddenU2 = 0;
    for (const TTableColumn &c : table.Columns) {
        if (!considered(c) || !c.Symbol.startsWith(QLatin1Char('u')))
            continue;
        if (c.Symbol == QLatin1String("u2") && !c.Hidden)
            return c.Column;
        if (c.Symbol == QLatin1String("u2")) {
            hiddenU2 = hiddenU2 ? hiddenU2 : c.Column;
            continue;
        }
        if (c.Symbol == QLatin1String("u")) {
            plain = c.Column;
            plainColumns << xlsx::ColumnLetters(c.Column);
        } else if (!held.contains(c.Symbol)) {
            held << c.Symbol;
        }
    }
    if (hiddenU2)
        return hiddenU2;
    if (plainColumns.isEmpty() && held.isEmpty()) {
        for (const TTableColumn &c : table.Columns) {
            if (considered(c) && c.Symbol.isEmpty() && c.Signal == PorePressure) {
                plain = c.Column;
                plainColumns << xlsx::ColumnLetters(c.Column);
            }
        }
    }
    if (plainColumns.size() > 1) {
        Reason = SeveralPorePressuresText(table.HeadingRow, plainColumns);
        return 0;
    }
    if (plain)
        return plain;
    if (!held.isEmpty()) {
        held.sort();
        Reason = OtherPorePressuresText(held);
    }
    return 0;
}

// Whether `column` holds anything in the data rows First to Last; true when those
// are not known yet (the sheet is then refused for its rows).
bool HoldsValues(const xlsx::TXlsxSheet &Sheet, int column, int First, int Last)
{
    if (First == 0)
        return true;
    for (int row = First; row <= Last; ++row) {
        if (Sheet.Cell(row, column).Kind != xlsx::TXlsxCell::Empty)
            return true;
    }
    return false;
}

// Each chosen signal from the column whose heading names it, whatever its place: a
// visible column before a hidden one, by its symbol before words; a column read as
// the length or depth is none. A chosen signal that no heading names is read from its
// place in the layout without headings (B, C, ... in the order of the chosen
// signals) where that column's heading names nothing the import knows (empty, or
// words in no list), and said; where the place holds a column whose heading names
// something else, is hidden or holds nothing over the data rows (First to Last), the
// sheet is refused naming it.
bool PlaceSignals(const xlsx::TXlsxSheet &Sheet, const TColumnTable &table, const TExcelSignals &Signals,
                  const std::vector<int> &skipped, int First, int Last, TSheetColumns &Columns,
                  QString &Reason)
{
    // Per signal, the column that names it and how well: a visible one before a
    // hidden one, a symbol before words.
    std::array<int, 6> named{};
    std::array<int, 6> rank{};
    for (const TTableColumn &c : table.Columns) {
        if (c.Signal < 0 || std::find(skipped.begin(), skipped.end(), c.Column) != skipped.end())
            continue;
        const std::size_t s = std::size_t(c.Signal);
        const int r = (c.Hidden ? 2 : 0) + (c.Symbol.isEmpty() ? 1 : 0);
        if (!named[s] || r < rank[s]) {
            named[s] = c.Column;
            rank[s] = r;
        }
    }
    const std::array<bool, 6> wanted = ChosenInOrder(Signals);
    TSheetColumns places;
    PlaceSignalsFromColumnB(Signals, places);
    QStringList refusals;
    QStringList refused;
    for (std::size_t s = 0; s < wanted.size(); ++s) {
        if (!wanted[s])
            continue;
        int column = named[s];
        if (s == PorePressure) {
            column = PorePressureColumn(table, skipped, Reason);
            if (!Reason.isEmpty())
                return false;
        }
        if (!column) {
            const QString name = QString::fromLatin1(SignalNames[s]);
            const TTableColumn &place = table[places.SignalColumn[s]];
            if (NamesAnything(place))
                refusals << PlaceNamesOtherText(table.HeadingRow, name, place);
            else if (place.Hidden)
                refusals << HiddenByPositionText(place.Column, name);
            else if (!HoldsValues(Sheet, place.Column, First, Last))
                refusals << PlaceEmptyText(table.HeadingRow, name, place, First, Last);
            else {
                column = place.Column;
                Columns.Notes << ReadByPlaceText(place, name);
            }
            if (!column)
                refused << name;
        }
        Columns.SignalColumn[s] = column;
    }
    if (!refusals.isEmpty()) {
        Reason = PlaceRefusalText(table.HeadingRow, refusals, refused, NamedColumns(table));
        return false;
    }
    return true;
}

// A row of headings: each chosen signal from the column its heading names, the
// length and depth from the columns their headings name where those hold lengths
// (see ChooseLengthColumns). Where none does, the length (and the depth) is column A,
// as in the layout without headings, unless column A names a signal, or holds no
// lengths ("Nr | qc | fs": the row numbers are none).
bool PlaceByHeadings(const xlsx::TXlsxSheet &Sheet, const TColumnTable &table, const TExcelSignals &Signals,
                     TSheetColumns &Columns, QString &Reason)
{
    Columns.Headed = true;
    const TLengthChoice choice = ChooseLengthColumns(Sheet, table);
    if (!choice.Refusal.isEmpty()) {
        Reason = choice.Refusal;
        return false;
    }
    const TTableColumn &a = table[1];
    // No heading names a column of lengths: column A by position, if it holds lengths.
    const bool byPosition = !choice.Length && !choice.Depth;
    if (byPosition && a.LengthName == TLengthName::None && (!a.Symbol.isEmpty() || a.Signal >= 0)) {
        Reason = NoLengthHeadingText(table.HeadingRow, NamedColumns(table));
        return false;
    }
    Columns.LengthColumn = byPosition ? 1 : choice.Length ? choice.Length : choice.Depth;
    Columns.DepthColumn = byPosition ? 1 : choice.Depth ? choice.Depth : choice.Length;
    if (!PlaceSignals(Sheet, table, Signals, {choice.Length, choice.Depth},
                      byPosition ? a.FirstRow : choice.FirstRow, byPosition ? a.LastRow : choice.LastRow,
                      Columns, Reason))
        return false;
    // The notes of the signals read by their place come after those of the lengths.
    const QStringList placeNotes = Columns.Notes;
    // Column A named in cm and passed over for its values is refused for those below,
    // not for a unit of lengths it does not hold.
    if (byPosition &&
        !(a.Unit.Kind == TUnitKind::OtherLength && a.LengthName != TLengthName::None && a.Fault))
        Reason = LengthUnitRefusal(a);
    if (Reason.isEmpty())
        Reason = SignalUnitRefusal(table, Columns);
    if (Reason.isEmpty() && byPosition)
        Reason = HiddenByPositionRefusal(table, Columns, false);
    if (!Reason.isEmpty())
        return false;
    if (!byPosition) {
        Columns.FirstRow = choice.FirstRow;
        Columns.LastRow = choice.LastRow;
        Columns.Notes =
            ColumnsReadNotes(table, Columns, choice) + placeNotes + HiddenReadNotes(table, Columns);
        return true;
    }
    Columns.FirstRow = a.FirstRow;
    Columns.LastRow = a.LastRow;
    if (Columns.FirstRow == 0) {
        Reason = WithPassedOver(NoDataRefusal(Sheet, 1, table.HeadingRow + 1, false), table, choice);
        return false;
    }
    Reason = NamedColumnARefusal(table, choice);
    if (Reason.isEmpty())
        Reason = ColumnAUnderHeadingRefusal(table);
    if (!Reason.isEmpty()) {
        Reason = WithPassedOver(Reason, table, choice);
        return false;
    }
    Columns.Notes = ColumnsReadNotes(table, Columns, choice) + placeNotes + HiddenReadNotes(table, Columns);
    return true;
}

} // namespace

bool FindColumns(const xlsx::TXlsxSheet &Sheet, const TExcelSignals &Signals, TSheetColumns &Columns,
                 QString &Reason)
{
    Columns = TSheetColumns();
    const TColumnTable table = MakeColumnTable(Sheet);
    const bool placed = table.Headed ? PlaceByHeadings(Sheet, table, Signals, Columns, Reason)
                                     : PlaceByPosition(Sheet, table, Signals, Columns, Reason);
    // A length that is a formula never computed would end the data there unnoticed.
    const int after = Columns.LastRow + 1;
    if (const xlsx::TXlsxCell &cell = Sheet.Cell(after, Columns.LengthColumn);
        placed && cell.Kind == xlsx::TXlsxCell::Formula)
        Reason = FormulaWithoutValueText(cell, after, Columns.LengthColumn);
    // Nor hidden rows among the data.
    if (placed && Reason.isEmpty()) {
        if (const auto hidden = Sheet.HiddenRowsIn(Columns.FirstRow, Columns.LastRow); !hidden.empty())
            Columns.Notes << HiddenRowsReadText(hidden);
    }
    // Nothing hidden is read without a word: the sheet read when hidden ones come first.
    if (!table.HiddenSheetsBefore.isEmpty()) {
        const QString sheetRead = SheetReadText(table.SheetName, table.HiddenSheetsBefore);
        if (Reason.isEmpty())
            Columns.Notes.prepend(sheetRead);
        else
            Reason += QLatin1Char('\n') + sheetRead;
    }
    return Reason.isEmpty();
}

QString RowsLeftOutText(const xlsx::TXlsxSheet &Sheet, const TSheetColumns &Columns)
{
    // The columns read: the length, the depth and the chosen signals.
    std::vector<int> read{Columns.LengthColumn, Columns.DepthColumn};
    for (const int column : Columns.SignalColumn) {
        if (column)
            read.push_back(column);
    }
    const auto holdsNumber = [&](int row) {
        return std::any_of(read.cbegin(), read.cend(), [&](int column) {
            const xlsx::TXlsxCell &cell = Sheet.Cell(row, column);
            return cell.Kind == xlsx::TXlsxCell::Number ||
                   (cell.Kind == xlsx::TXlsxCell::Text && DepthOf(cell).has_value());
        });
    };
    const int end = Columns.LastRow + 1;
    // The rows left out, as runs from-to.
    std::vector<std::pair<int, int>> runs;
    for (int row = end + 1; row <= Sheet.LastRow(); ++row) {
        if (!holdsNumber(row))
            continue;
        if (!runs.empty() && runs.back().second == row - 1)
            runs.back().second = row;
        else
            runs.emplace_back(row, row);
    }
    if (runs.empty())
        return QString();
    return LeftOutRowsText(Columns.FirstRow, Columns.LastRow, CellReference(end, Columns.LengthColumn), end,
                           runs);
}

QString ReadingNoteText(const xlsx::TXlsxSheet &Sheet, const TSheetColumns &Columns)
{
    QStringList lines = Columns.Notes;
    if (const QString leftOut = RowsLeftOutText(Sheet, Columns); !leftOut.isEmpty())
        lines << leftOut;
    return lines.join(QLatin1Char('\n'));
}

} // namespace xlsximport
