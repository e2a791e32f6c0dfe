#include "exchange/XlsxImport.h"

#include "exchange/XlsxHeadingWords.h"
#include "exchange/XlsxImportMessages.h"
#include "exchange/XlsxImportRows.h"
#include "platform/RunTime.h"
#include "platform/Translation.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace xlsximport
{

namespace
{

using i18n::_;

// Headings are looked for in the columns up to this one: the export writes at most 45.
constexpr int LastHeadingColumn = 256;

// The row of headings above the data: the last row above First with a text beside
// column A that is not only a unit; 0 when there is none (titles and units in column A
// alone head a sheet of the layout without headings).
int HeadingRow(const xlsx::TXlsxSheet &Sheet, int First)
{
    for (int row = First - 1; row >= 1; --row) {
        for (int column = 2; column <= LastHeadingColumn; ++column) {
            const xlsx::TXlsxCell &cell = Sheet.Cell(row, column);
            if (cell.Kind == xlsx::TXlsxCell::Text && !cell.TextValue.trimmed().isEmpty() &&
                !IsUnitCell(cell.TextValue))
                return row;
        }
    }
    return 0;
}

// How a row above the data heads the columns.
enum class THeadings {
    // A title ("Sondering S12 | Einddiepte 1,00 m"): the sheet is read by position.
    None,
    // Signals named in words only: column A and the units are read from the row, the
    // signals by position unless a heading places the length elsewhere.
    Words,
    // The program's own export (Length and Depth in columns A and B) or a signal named
    // by its symbol: the columns are read by their headings.
    Symbols
};

// A row heads the columns only when it names a signal column or is the own export's
// row of headings. Any other text above the data is a title ("Depth / Cone resistance
// / Sleeve friction" is one of words; "Project Lekdijk | Max. diepte 1,00 m" names a
// depth but no column), and such a sheet is read by position.
THeadings HeadingsOfRow(const xlsx::TXlsxSheet &Sheet, int row)
{
    if (LengthNameOf(HeadingText(Sheet, row, 1)) == TLengthName::Length &&
        LengthNameOf(HeadingText(Sheet, row, 2)) == TLengthName::Depth)
        return THeadings::Symbols;
    THeadings found = THeadings::None;
    for (int column = 1; column <= LastHeadingColumn; ++column) {
        const QString heading = HeadingText(Sheet, row, column);
        if (!SymbolOfHeading(heading).isEmpty())
            return THeadings::Symbols;
        if (NamesASignalInWords(heading))
            found = THeadings::Words;
    }
    return found;
}

// The first and last data rows below a row of headings by the lengths of `column`:
// from the first row under it, up to row 10, whose length is a number (0 and below
// too: the export's lengths may start there), down to the last before a row whose
// length is none. {0, 0} when there is none.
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

// The column of the import's one pore pressure, u2: the column headed u2, else the
// one column headed by u alone (a sheet headed by symbols, or a workbook that names
// one pore pressure so). 0 with the reason when the sheet's pore pressures are others
// or cannot be told apart; 0 without one when it has none.
int PorePressureColumn(const std::vector<std::pair<QString, int>> &pressures, int headings, QString &Reason)
{
    QStringList held;
    QStringList plainColumns;
    int plain = 0;
    for (const auto &[symbol, column] : pressures) {
        if (symbol == QLatin1String("u2"))
            return column;
        if (symbol == QLatin1String("u")) {
            plain = column;
            plainColumns << xlsx::ColumnLetters(column);
        } else if (!held.contains(symbol)) {
            held << symbol;
        }
    }
    if (plainColumns.size() > 1) {
        Reason = _("Row %1 heads the columns %2 all with the pore pressure u, so it cannot be told which of "
                   "them is u2, the one pore pressure the import reads.")
                     .arg(headings)
                     .arg(plainColumns.join(QStringLiteral(", ")));
        return 0;
    }
    if (plain)
        return plain;
    if (!held.isEmpty()) {
        held.sort();
        Reason =
            _("The sheet holds the pore pressure %1 but no u2, and only u2 is imported. Choose the signals "
              "without u to import the others.")
                .arg(held.join(QStringLiteral(" and ")));
    }
    return 0;
}

// A depth never lies deeper than the penetration length beside it; the export writes
// both to 16 digits, and a depth computed from the length may come out a hair past it.
constexpr double DepthPastLength = 1e-9;

// A real sounding's lengths may fall back a little where the rods were pulled back
// and pushed on, in a step here and there; a column that falls in more than one step
// in this many (an inclination, a cone resistance) holds no lengths.
constexpr int StepsPerFallBack = 10;

// Why a column is no column of lengths over the data rows First to Last: a phrase for
// the messages ("holds the same value in every row"), empty when it is one. A column
// of lengths holds a number in every data row, none below 0 (but for a first sample a
// hair above the surface, where the length beside it is 0 or less) and ending below
// the surface, and rises: it does not hold the same value all the way and falls back
// in one step in StepsPerFallBack at most. Beside the column of the length (`length`,
// 0 for none) a depth also never lies deeper than the length.
QString NotLengthsPhrase(const xlsx::TXlsxSheet &Sheet, int First, int Last, int column, int length)
{
    int fallBacks = 0;
    int firstFall = 0;
    bool aboveSurface = true;
    for (int row = First; row <= Last; ++row) {
        const std::optional<double> value = DepthOf(Sheet.Cell(row, column));
        if (!value)
            return _("holds no number in row %1").arg(row);
        aboveSurface = aboveSurface && *value <= 0 && (!length || LengthOf(Sheet, row, length) <= 0);
        if (*value < 0 && (!aboveSurface || LengthOf(Sheet, Last, column) < 0))
            return _("holds a negative value in row %1 (%2)").arg(row).arg(rtl::FloatToStr(*value));
        if (row > First && *value < LengthOf(Sheet, row - 1, column)) {
            ++fallBacks;
            firstFall = firstFall ? firstFall : row;
        }
    }
    const bool risesOverAll = LengthOf(Sheet, Last, column) > LengthOf(Sheet, First, column);
    if (fallBacks > 0 && (fallBacks * StepsPerFallBack > Last - First || !risesOverAll))
        return _("falls from %1 in row %2 to %3 in row %4")
            .arg(rtl::FloatToStr(LengthOf(Sheet, firstFall - 1, column)))
            .arg(firstFall - 1)
            .arg(rtl::FloatToStr(LengthOf(Sheet, firstFall, column)))
            .arg(firstFall);
    if (Last > First && !risesOverAll)
        return _("holds the same value in every row");
    for (int row = First; length && row <= Last; ++row) {
        const double value = LengthOf(Sheet, row, column);
        const double beside = LengthOf(Sheet, row, length);
        if (value > beside + DepthPastLength)
            return _("lies deeper than the length beside it (%1 in row %2, where the length is %3)")
                .arg(rtl::FloatToStr(value))
                .arg(row)
                .arg(rtl::FloatToStr(beside));
    }
    return QString();
}

// The qc and fs, whose units a heading or title gives.
constexpr std::size_t UnitsChecked[] = {0, 1};

// Whether column A holds row numbers over the data rows: whole numbers that rise by
// exactly 1 from row to row.
bool HoldsRowNumbers(const xlsx::TXlsxSheet &Sheet, const TSheetColumns &Columns)
{
    if (Columns.LastRow <= Columns.FirstRow)
        return false;
    for (int row = Columns.FirstRow; row <= Columns.LastRow; ++row) {
        const double value = LengthOf(Sheet, row, 1);
        if (value != std::floor(value) ||
            (row > Columns.FirstRow && value != LengthOf(Sheet, row - 1, 1) + 1))
            return false;
    }
    return true;
}

// Why column A, read by position under a heading the import does not know, holds no
// lengths: its heading names a row number, a date or a time, or its values are row
// numbers, dates or no lengths that rise from the surface. Empty when it holds lengths
// ("Teufe [m]", "Prof. (m)", "m-mv" over lengths are read).
QString ColumnAUnderHeadingText(const xlsx::TXlsxSheet &Sheet, const TSheetColumns &Columns, int headings)
{
    const QString heading = HeadingText(Sheet, headings, 1);
    if (heading.isEmpty() || IsUnitHeading(heading))
        return ColumnANotLengthText(Sheet, Columns);
    if (NamesARowNumberOrTime(heading))
        return _("No heading in row %1 names the length or the depth, and column A, headed \"%2\", is not "
                 "taken for it: its heading names something else.")
                   .arg(headings)
                   .arg(heading) +
               QLatin1Char(' ') + LengthHeadingHint();
    if (HoldsRowNumbers(Sheet, Columns))
        return _("No heading in row %1 names the length or the depth, and column A, headed \"%2\", is not "
                 "taken for it: it holds row numbers (%3 in row %4 to %5 in row %6).")
                   .arg(headings)
                   .arg(heading)
                   .arg(rtl::FloatToStr(LengthOf(Sheet, Columns.FirstRow, 1)))
                   .arg(Columns.FirstRow)
                   .arg(rtl::FloatToStr(LengthOf(Sheet, Columns.LastRow, 1)))
                   .arg(Columns.LastRow) +
               QLatin1Char(' ') + LengthHeadingHint();
    return ColumnANotLengthText(Sheet, Columns);
}

// The columns a row of headings names as the length and the depth that hold lengths,
// and those it names so that are passed over, with why.
struct TLengthChoice {
    int Length = 0;
    int Depth = 0;
    // The data rows, by the column of the length (or of the depth without one).
    int FirstRow = 0;
    int LastRow = 0;
    // Each column named as a length or depth, and why it is passed over (empty when
    // it holds lengths).
    std::vector<std::pair<int, QString>> Named;
    std::vector<std::pair<int, QString>> PassedOver;
};

// Values first, words second: the length is the first column a heading names as the
// length that holds lengths, the depth the first one named as a depth that holds
// lengths and never lies deeper than the length. A column named so whose values are
// no column of lengths (a water depth the same in every row, an empty column, an
// inclination) or whose heading names a level is passed over.
TLengthChoice ChooseLengthColumns(const xlsx::TXlsxSheet &Sheet, int headings)
{
    TLengthChoice choice;
    std::vector<std::pair<int, TLengthName>> named;
    for (int column = 1; column <= LastHeadingColumn; ++column) {
        const QString heading = HeadingText(Sheet, headings, column);
        if (const TLengthName name = heading.isEmpty() ? TLengthName::None : LengthNameOf(heading);
            name != TLengthName::None)
            named.emplace_back(column, name);
    }
    const auto consider = [&](int column, TLengthName name, int first, int last, int length) {
        const QString heading = HeadingText(Sheet, headings, column);
        QString why;
        if (NamesALevel(heading))
            why = _("names a level below a datum, not a depth below the surface");
        else if (first == 0)
            why = _("holds no number in rows %1 to 10").arg(headings + 1);
        else
            why = NotLengthsPhrase(Sheet, first, last, column, length);
        choice.Named.emplace_back(column, why);
        if (!why.isEmpty())
            choice.PassedOver.emplace_back(column, PassedOverText(column, heading, name, why));
        return why.isEmpty();
    };
    for (const auto &[column, name] : named) {
        if (name != TLengthName::Length)
            continue;
        const auto [first, last] = DataRowsBy(Sheet, headings, column);
        if (consider(column, name, first, last, 0)) {
            choice.Length = column;
            choice.FirstRow = first;
            choice.LastRow = last;
            break;
        }
    }
    for (const auto &[column, name] : named) {
        if (name != TLengthName::Depth)
            continue;
        const auto [first, last] =
            choice.Length ? std::pair{choice.FirstRow, choice.LastRow} : DataRowsBy(Sheet, headings, column);
        if (consider(column, name, first, last, choice.Length)) {
            choice.Depth = column;
            if (!choice.Length) {
                choice.FirstRow = first;
                choice.LastRow = last;
            }
            break;
        }
    }
    return choice;
}

// Why column A, named by its heading as the length or depth and passed over, cannot
// be read by position either: its unit, its negative values, a level that falls, or
// why it holds no lengths. Empty when no heading names it.
QString NamedColumnAText(const xlsx::TXlsxSheet &Sheet, const TSheetColumns &Columns, int headings,
                         const TLengthChoice &choice)
{
    for (const auto &[column, why] : choice.Named) {
        if (column != 1 || why.isEmpty())
            continue;
        if (const QString fault = NamedLengthFaultText(Sheet, Columns, headings, 1); !fault.isEmpty())
            return fault;
        return _("Column A, headed \"%1\", %2: it holds no lengths that rise from the surface, and no other "
                 "column is headed as the length or the depth.")
            .arg(HeadingText(Sheet, headings, 1), why);
    }
    return QString();
}

// A heading as the unit checks read it: with the cell under it when that holds only a
// unit ("qc" over "[kPa]" reads as "qc [kPa]").
QString HeadingWithUnit(const xlsx::TXlsxSheet &Sheet, int headings, int column)
{
    const QString heading = HeadingText(Sheet, headings, column);
    const QString under = HeadingText(Sheet, headings + 1, column);
    if (under.isEmpty() || !IsUnitCell(under))
        return heading;
    const QString unit = IsUnitText(under) ? under : QLatin1Char('[') + under + QLatin1Char(']');
    return heading.isEmpty() ? unit : heading + QLatin1Char(' ') + unit;
}

// What the import says of the columns it read by headings where the layout without
// headings would not have read them so, and of each column passed over.
QStringList ColumnsReadNotes(const xlsx::TXlsxSheet &Sheet, const TSheetColumns &Columns, int headings,
                             const TLengthChoice &choice)
{
    const bool moved = Columns.LengthColumn != 1 ||
                       (Columns.DepthColumn != Columns.LengthColumn && Columns.DepthColumn != 2);
    if (!moved && choice.PassedOver.empty())
        return {};
    const QString length = HeadingText(Sheet, headings, Columns.LengthColumn);
    QStringList notes;
    if (length.isEmpty() && Columns.DepthColumn == Columns.LengthColumn)
        notes << _("Column %1, without a heading, was read as the length and the depth.")
                     .arg(xlsx::ColumnLetters(Columns.LengthColumn));
    else if (Columns.DepthColumn == Columns.LengthColumn)
        notes << _("Column %1, headed \"%2\", was read as the length and the depth.")
                     .arg(xlsx::ColumnLetters(Columns.LengthColumn), length);
    else
        notes << _("Column %1, headed \"%2\", was read as the length, and column %3, headed \"%4\", as the "
                   "depth.")
                     .arg(xlsx::ColumnLetters(Columns.LengthColumn), length,
                          xlsx::ColumnLetters(Columns.DepthColumn),
                          HeadingText(Sheet, headings, Columns.DepthColumn));
    for (const auto &[column, text] : choice.PassedOver)
        notes << text;
    return notes;
}

// A refusal with the columns passed over on the way, which may be why. A refusal of
// column A names its own fault.
QString WithPassedOver(const QString &reason, const TLengthChoice &choice)
{
    QStringList lines{reason};
    for (const auto &[column, text] : choice.PassedOver) {
        if (column != 1)
            lines << text;
    }
    return lines.join(QLatin1Char('\n'));
}

// The layout without headings: the depth in column A from the first data row, the
// chosen signals from column B on. A title over column A, or over the column of qc or
// fs, that gives a unit the import does not read ("Depth [cm]", "[kPa]") refuses the
// sheet: its values would be read as metres and MPa. Under a row that names the
// signals in words (`headings`, 0 for none; `choice`, its columns of lengths), column
// A is read only when it holds lengths, as under a row of headings.
bool PlaceByPosition(const xlsx::TXlsxSheet &Sheet, const TExcelSignals &Signals, int first, int headings,
                     const TLengthChoice &choice, TSheetColumns &Columns, QString &Reason)
{
    if (first == 0) {
        Reason = NoDataText(Sheet, 1, 1, true);
        return false;
    }
    Columns.FirstRow = first;
    Columns.LastRow = LastDataRow(Sheet, first);
    PlaceSignalsFromColumnB(Signals, Columns);
    for (int row = 1; row < first; ++row) {
        Reason = OtherLengthUnitText(HeadingText(Sheet, row, 1), 1);
        for (const std::size_t s : UnitsChecked) {
            if (const int column = Columns.SignalColumn[s]; column && Reason.isEmpty())
                Reason = OtherPressureUnitText(HeadingText(Sheet, row, column), column, s);
        }
        if (!Reason.isEmpty())
            return false;
    }
    if (headings == 0) {
        Reason = ColumnANotLengthText(Sheet, Columns);
        return Reason.isEmpty();
    }
    Reason = NamedColumnAText(Sheet, Columns, headings, choice);
    if (Reason.isEmpty() && LengthNameOf(HeadingText(Sheet, headings, 1)) == TLengthName::None)
        Reason = ColumnAUnderHeadingText(Sheet, Columns, headings);
    if (Reason.isEmpty())
        Reason = ColumnANotLengthText(Sheet, Columns);
    Reason = Reason.isEmpty() ? Reason : WithPassedOver(Reason, choice);
    return Reason.isEmpty();
}

// A row of headings: each chosen signal from the column its heading names, the
// length and depth from the columns their headings name where those hold lengths
// (see ChooseLengthColumns). Where none does, the length (and the depth) is column A,
// as in the layout without headings, unless column A names a signal, or holds no
// lengths ("Nr | qc | fs": the row numbers are none).
bool PlaceByHeadings(const xlsx::TXlsxSheet &Sheet, const TExcelSignals &Signals, int headings,
                     const TLengthChoice &choice, TSheetColumns &Columns, QString &Reason)
{
    Columns.Headed = true;
    std::array<int, 6> found{};
    // Every column that names a pore pressure, with the symbol it names.
    std::vector<std::pair<QString, int>> pressures;
    for (int column = 1; column <= LastHeadingColumn; ++column) {
        const QString heading = HeadingText(Sheet, headings, column);
        if (heading.isEmpty() || column == choice.Length || column == choice.Depth)
            continue;
        const QString symbol = SymbolOfHeading(heading);
        if (symbol.startsWith(QLatin1Char('u'))) {
            pressures.emplace_back(symbol, column);
            continue;
        }
        if (const int s = SignalOfSymbol(symbol); s >= 0 && !found[std::size_t(s)])
            found[std::size_t(s)] = column;
    }
    // No heading names a column of lengths: column A by position, if it holds lengths.
    const bool byPosition = !choice.Length && !choice.Depth;
    const QString columnAHeading = HeadingText(Sheet, headings, 1);
    if (byPosition && LengthNameOf(columnAHeading) == TLengthName::None &&
        !SymbolOfHeading(columnAHeading).isEmpty()) {
        Reason =
            UnknownLayoutText(_("Row %1 holds headings, but none of them is Length or Depth.").arg(headings));
        return false;
    }
    Columns.LengthColumn = byPosition ? 1 : choice.Length ? choice.Length : choice.Depth;
    Columns.DepthColumn = byPosition ? 1 : choice.Depth ? choice.Depth : choice.Length;
    const std::array<bool, 6> wanted = ChosenInOrder(Signals);
    if (wanted[PorePressure]) {
        QString pressureReason;
        found[PorePressure] = PorePressureColumn(pressures, headings, pressureReason);
        if (!pressureReason.isEmpty()) {
            Reason = pressureReason;
            return false;
        }
    }
    QStringList missing;
    for (std::size_t s = 0; s < wanted.size(); ++s) {
        if (!wanted[s])
            continue;
        if (!found[s])
            missing << QString::fromLatin1(SignalNames[s]);
        Columns.SignalColumn[s] = found[s];
    }
    if (!missing.isEmpty()) {
        Reason = UnknownLayoutText(_("Row %1 holds headings, but none of them names %2.")
                                       .arg(headings)
                                       .arg(missing.join(QStringLiteral(", "))));
        return false;
    }
    if (byPosition && IsUnitHeading(columnAHeading)) {
        Reason = OtherLengthUnitText(HeadingWithUnit(Sheet, headings, 1), 1);
    } else {
        for (const int column : {Columns.LengthColumn, Columns.DepthColumn}) {
            if (Reason.isEmpty())
                Reason = OtherLengthUnitText(HeadingWithUnit(Sheet, headings, column), column);
        }
    }
    for (const std::size_t s : UnitsChecked) {
        if (const int column = Columns.SignalColumn[s]; column && Reason.isEmpty())
            Reason = OtherPressureUnitText(HeadingWithUnit(Sheet, headings, column), column, s);
    }
    if (!Reason.isEmpty())
        return false;
    if (!byPosition) {
        Columns.FirstRow = choice.FirstRow;
        Columns.LastRow = choice.LastRow;
        Columns.Notes = ColumnsReadNotes(Sheet, Columns, headings, choice);
        return true;
    }
    std::tie(Columns.FirstRow, Columns.LastRow) = DataRowsBy(Sheet, headings, Columns.LengthColumn);
    if (Columns.FirstRow == 0) {
        Reason = WithPassedOver(NoDataText(Sheet, Columns.LengthColumn, headings + 1, false), choice);
        return false;
    }
    Reason = NamedColumnAText(Sheet, Columns, headings, choice);
    if (Reason.isEmpty())
        Reason = ColumnAUnderHeadingText(Sheet, Columns, headings);
    if (!Reason.isEmpty()) {
        Reason = WithPassedOver(Reason, choice);
        return false;
    }
    Columns.Notes = ColumnsReadNotes(Sheet, Columns, headings, choice);
    return true;
}

} // namespace

bool FindColumns(const xlsx::TXlsxSheet &Sheet, const TExcelSignals &Signals, TSheetColumns &Columns,
                 QString &Reason)
{
    Columns = TSheetColumns();
    const int first = FirstDataRow(Sheet);
    const int headings = HeadingRow(Sheet, first ? first : FirstRowSearchEnd + 1);
    const THeadings kind = headings ? HeadingsOfRow(Sheet, headings) : THeadings::None;
    const TLengthChoice choice =
        kind == THeadings::None ? TLengthChoice() : ChooseLengthColumns(Sheet, headings);
    bool placed = false;
    if (kind == THeadings::Symbols) {
        placed = PlaceByHeadings(Sheet, Signals, headings, choice, Columns, Reason);
    } else if (kind == THeadings::Words) {
        // Signals named in words are read by position, unless a heading places the
        // length elsewhere than column A: then only symbols place the signals.
        const int length = choice.Length ? choice.Length : choice.Depth;
        placed = length > 1 ? PlaceByHeadings(Sheet, Signals, headings, choice, Columns, Reason)
                            : PlaceByPosition(Sheet, Signals, first, headings, choice, Columns, Reason);
    } else {
        placed = PlaceByPosition(Sheet, Signals, first, 0, choice, Columns, Reason);
    }
    if (!placed)
        return false;
    // A length that is a formula never computed would end the data there unnoticed.
    const int after = Columns.LastRow + 1;
    if (const xlsx::TXlsxCell &cell = Sheet.Cell(after, Columns.LengthColumn);
        cell.Kind == xlsx::TXlsxCell::Formula) {
        Reason = FormulaWithoutValueText(cell, after, Columns.LengthColumn);
        return false;
    }
    return true;
}

} // namespace xlsximport
