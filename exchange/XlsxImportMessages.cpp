/*
 * Builds the translated texts the spreadsheet import shows the user: refusals of a sheet, notes on
 * the columns and rows it read, and hints on how to go on. Each function fills a template from _()
 * with the facts it is given (cells, table columns, length faults, row numbers) through
 * QString::arg. The helpers in the anonymous namespace turn columns into letters, values into
 * FloatToStr text, runs of rows into a short list, and what a heading names into words. The
 * functions keep no state of their own.
 */
#include "exchange/XlsxImportMessages.h"

#include "platform/RunTime.h"
#include "platform/Translation.h"

namespace xlsximport
{

namespace
{

using i18n::_;

// Column numbers count from 1 for column A, so CellReference(12, 2) gives "B12".
QString Letters(int column)
{
    return xlsx::ColumnLetters(column);
}

// FloatToStr is the form FirstDataRow reads stored values in, so a message quotes a value as
// stored, not as Excel displays it under the cell's format and locale.
QString Number(double value)
{
    return rtl::FloatToStr(value);
}

// Runs of rows ("7", "9 to 12"), the first eight of them: a list that names every run
// of a long sheet would fill the screen.
QString RunsText(const std::vector<std::pair<int, int>> &runs)
{
    // Worked example: runs {(7,7), (9,12)} give "7, 9 to 12"; with nine runs, the ninth is dropped
    // and an ellipsis follows the eighth.
    constexpr std::size_t RunsNamed = 8;
    QStringList named;
    for (std::size_t r = 0; r < runs.size() && r < RunsNamed; ++r) {
        const auto [from, to] = runs[r];
        // A run of one row shows as its single number rather than "7 to 7".
        named << (from == to ? QString::number(from) : _("%1 to %2").arg(from).arg(to));
    }
    if (runs.size() > RunsNamed)
        named << QStringLiteral("\u2026");
    return named.join(QStringLiteral(", "));
}

// What a heading names that is no length, depth or signal, as the messages name it.
QString OtherName(TOtherName other)
{
    // The switch has no default, so None, and any value outside the enum, leave it and give the
    // empty string.
    switch (other) {
    case TOtherName::Level:
        return _("a level below a datum");
    case TOtherName::Inclination:
        return _("an inclination");
    case TOtherName::Time:
        return _("a time or date");
    case TOtherName::RowNumber:
        return _("a row number");
    case TOtherName::FrictionRatio:
        return _("a friction ratio");
    case TOtherName::Derived:
        return _("a quantity computed from the signals");
    case TOtherName::None:
        break;
    }
    return QString();
}

// What a heading names, as the list of a refusal names it: "the length", "qc", "u1",
// "a friction ratio"; empty for nothing the import knows.
QString WhatItNames(const TTableColumn &column)
{
    // The order of the checks decides the name: a length or depth word comes first, then a symbol,
    // then an inclination, then a signal in words. A heading carrying both a depth word and a
    // symbol is named "a depth", and a symbol such as "u1" is quoted as it stands.
    if (column.LengthName == TLengthName::Length)
        return _("the length");
    if (column.LengthName == TLengthName::Depth)
        return _("a depth");
    if (!column.Symbol.isEmpty())
        return column.Symbol;
    // An inclination in degrees stands for I res, but is named for what it is.
    if (column.Other == TOtherName::Inclination)
        return OtherName(column.Other);
    // Signal is an index into SignalNames and must lie within it; a negative value means no signal
    // and falls through to the other name.
    if (column.Signal >= 0)
        return QString::fromLatin1(SignalNames[std::size_t(column.Signal)]);
    return OtherName(column.Other);
}

// The layouts the import reads, for the refusals of headings it cannot place.
QString LayoutsRead()
{
    // NoLengthHeadingText and PlaceRefusalText append this after a newline, so it stands on its
    // own line below the refusal.
    return _(
        "The first worksheet is read in one of two layouts: with a row of headings, each chosen signal "
        "from the column whose heading names it, by its symbol (qc, fs, u2, I, Qst, Qt) or in words "
        "(Cone resistance, Conusweerstand, Spitzenwiderstand, Résistance de pointe, and so on), a chosen "
        "signal that no heading names from its place as without headings, and the length from the column "
        "headed Length [m] or Depth [m]; or, without headings, the depth in column A and the chosen signals "
        "in columns B, C, ... in the order qc, fs, u, I res, Qst, Qt.");
}

// How to go on where a chosen signal is not in the sheet: the choice is made anew at
// every import, and its default (qc and Qst) is not every sheet's.
QString UntickHint(const QString &signal)
{
    // %1 appears twice and both take the same text. PlaceRefusalText passes a comma-joined list
    // here, e.g. "fs, u", so one hint covers every refused signal.
    return _("If the sheet holds no %1, untick %1 in the signal choice when you import it again.")
        .arg(signal);
}

} // namespace

QString CellReference(int row, int column)
{
    return Letters(column) + QString::number(row);
}

QString FormulaWithoutValueText(const xlsx::TXlsxCell &cell, int row, int column)
{
    // The formula text is in TextValue; the message puts "=" before it so the user sees it as
    // typed.
    return _("Cell %1 holds the formula =%2 without its value: the workbook was written by a program "
             "that does not compute formulas. Open it in a spreadsheet program and save it, so that the "
             "values are stored with the formulas.")
        .arg(CellReference(row, column), cell.TextValue);
}

QString CommaDecimalText(const xlsx::TXlsxCell &cell, int row, int column)
{
    // The text is quoted as stored, e.g. "1,25", and the column is named apart from the cell
    // because the whole column is to be stored as numbers.
    return _("Cell %1 holds \"%2\" as a text with a decimal comma, and the import reads numbers. "
             "Store the values of column %3 as numbers (or write them with a decimal point).")
        .arg(CellReference(row, column), cell.TextValue, Letters(column));
}

QString NoNumberText(const xlsx::TXlsxCell &cell, int row, int column)
{
    return _("Cell %1 holds no number: %2").arg(CellReference(row, column), cell.ValueText());
}

QString DataBelowRowTenText(int row, int from)
{
    // from is the first row searched; the upper bound 10 is written into the text, matching the
    // range FirstDataRow searches.
    return _("The data of the first worksheet start in row %1, and the import looks for them in rows "
             "%2 to 10. Delete rows above the data so that they start in row 10 or higher.")
        .arg(row)
        .arg(from);
}

QString NoDataText(const QString &sheet, int column, int from)
{
    // arg(sheet, Letters(column)) fills %1 and %2 in one call, and from then fills %3.
    return _("The first worksheet, \"%1\", holds no data: column %2 holds no depth in rows %3 to 10. The "
             "import reads the first worksheet of the workbook only; move the sheet with the data to the "
             "front.")
        .arg(sheet, Letters(column))
        .arg(from);
}

QString LengthHeadingHint()
{
    return _("Head the column of lengths \"Length [m]\" or \"Depth [m]\" so that the import finds it "
             "wherever it stands.");
}

QString ColumnANotLengthsText(const TTableColumn &columnA)
{
    const TLengthsFault &fault = columnA.Fault;
    // The hint is appended after a space in every case of the switch.
    const QString hint = LengthHeadingHint();
    switch (fault.Kind) {
    case TLengthsFault::StartsDeep:
        return _("No heading names the length, and column A, which is then taken for it, does not hold "
                 "lengths: it starts at %1 in row %2, deeper than any sounding starts (%3 m).")
                   .arg(Number(fault.Value))
                   .arg(fault.Row)
                   .arg(Number(DeepestStart)) +
               QLatin1Char(' ') + hint;
    // Same and Falls share one text, built from the column's first and last values and rows rather
    // than the fault's. A column holding 5 in every row reads "goes from 5 in row 3 to 5 in row
    // 40".
    case TLengthsFault::Same:
    case TLengthsFault::Falls:
        return _("No heading names the length, and column A, which is then taken for it, does not hold "
                 "lengths that rise from the surface: it goes from %1 in row %2 to %3 in row %4.")
                   .arg(Number(columnA.FirstValue))
                   .arg(columnA.FirstRow)
                   .arg(Number(columnA.LastValue))
                   .arg(columnA.LastRow) +
               QLatin1Char(' ') + hint;
    // Every other kind is worded by LengthsFaultPhrase, so both texts stay alike.
    default:
        return _("No heading names the length, and column A, which is then taken for it, does not hold "
                 "lengths: it %1.")
                   .arg(LengthsFaultPhrase(fault)) +
               QLatin1Char(' ') + hint;
    }
}

QString OtherLengthUnitText(const TTableColumn &column)
{
    // It quotes HeadingWithUnit and Unit.Text, as NotALengthUnitText does; the two differ only in
    // calling the values lengths or values.
    return _("Column %1, headed \"%2\", holds lengths in %3, and the import reads lengths in metres.")
        .arg(Letters(column.Column), column.HeadingWithUnit, column.Unit.Text);
}

QString NotALengthUnitText(const TTableColumn &column)
{
    return _("Column %1, headed \"%2\", holds values in %3, and the import reads lengths in metres.")
        .arg(Letters(column.Column), column.HeadingWithUnit, column.Unit.Text);
}

QString SignalUnitText(const TTableColumn &column, std::size_t signal, const QString &expected)
{
    // The one pore pressure the import reads is u2, which the signal choice calls u.
    const QString name =
        signal == PorePressure ? QStringLiteral("u2") : QString::fromLatin1(SignalNames[signal]);
    // %3 appears twice and both take name. expected is the unit the import reads, given by the
    // caller.
    return _("Column %1, headed \"%2\", holds %3 in %4, and the import reads %3 in %5: it converts no units.")
        .arg(Letters(column.Column), column.HeadingWithUnit, name, column.Unit.Text, expected);
}

QString PlaceUnitText(const TTableColumn &column, std::size_t signal, const QString &expected)
{
    // Unlike SignalUnitText, the pore pressure keeps its SignalNames name here, because it is the
    // name UntickHint tells the user to untick.
    const QString name = QString::fromLatin1(SignalNames[signal]);
    return _("Column %1, headed \"%2\", is read as %3 by its place, and its heading gives %4, where the "
             "import reads %3 in %5: it converts no units.")
               .arg(Letters(column.Column), column.HeadingWithUnit, name, column.Unit.Text, expected) +
           QLatin1Char(' ') + UntickHint(name);
}

QString LengthsFaultPhrase(const TLengthsFault &fault)
{
    // Each kind uses its own fields. Value and Row hold the faulting row, From and FromRow the row
    // before it; DeeperThanLength keeps the length in From. Example: From 2.5, FromRow 7, Value
    // 2.4, Row 8 give "falls from 2.5 in row 7 to 2.4 in row 8".
    switch (fault.Kind) {
    case TLengthsFault::NoNumber:
        return _("holds no number in row %1").arg(fault.Row);
    case TLengthsFault::NoNumberInRows:
        // Here Row is the first row searched, not a row that was read.
        return _("holds no number in rows %1 to 10").arg(fault.Row);
    case TLengthsFault::Negative:
        return _("holds a negative value in row %1 (%2)").arg(fault.Row).arg(Number(fault.Value));
    case TLengthsFault::StartsDeep:
        return _("starts at %1 in row %2, deeper than any sounding starts (%3 m)")
            .arg(Number(fault.Value))
            .arg(fault.Row)
            .arg(Number(DeepestStart));
    case TLengthsFault::Same:
        return _("holds the same value in every row");
    case TLengthsFault::Falls:
        return _("falls from %1 in row %2 to %3 in row %4")
            .arg(Number(fault.From))
            .arg(fault.FromRow)
            .arg(Number(fault.Value))
            .arg(fault.Row);
    case TLengthsFault::FallsBack:
        return _("falls back from %1 in row %2 to %3 in row %4, further than rods pulled back go (%5 m)")
            .arg(Number(fault.From))
            .arg(fault.FromRow)
            .arg(Number(fault.Value))
            .arg(fault.Row)
            .arg(Number(PullBack));
    case TLengthsFault::DeeperThanLength:
        return _("lies deeper than the length beside it (%1 in row %2, where the length is %3)")
            .arg(Number(fault.Value))
            .arg(fault.Row)
            .arg(Number(fault.From));
    case TLengthsFault::NamesOther:
        return _("names %1, not a depth below the surface").arg(OtherName(fault.Other));
    case TLengthsFault::NotALengthUnit:
        return _("holds values in %1, not lengths in metres").arg(fault.Unit.Text);
    case TLengthsFault::None:
        break;
    }
    // None leaves the switch and gives the empty string.
    return QString();
}

QString PassedOverText(const TTableColumn &column, const TLengthsFault &why)
{
    const QString phrase = LengthsFaultPhrase(why);
    // Any LengthName other than Length gets the depth text. The plain Heading is quoted here,
    // while the unit refusals quote HeadingWithUnit.
    return column.LengthName == TLengthName::Length
               ? _("Column %1, headed \"%2\", %3: it is not read as the length.")
                     .arg(Letters(column.Column), column.Heading, phrase)
               : _("Column %1, headed \"%2\", %3: it is not read as the depth.")
                     .arg(Letters(column.Column), column.Heading, phrase);
}

QString NegativeColumnAText(const TTableColumn &columnA)
{
    // A multi-argument arg takes strings only, so the row numbers are turned into text with
    // QString::number.
    return _("Column %1, headed \"%2\", holds negative values (%3 in row %4, %5 in row %6), and the "
             "import reads the penetration length or the depth below the surface, which count down from "
             "0 as positive numbers.")
        .arg(Letters(columnA.Column), columnA.Heading, Number(columnA.FirstValue),
             QString::number(columnA.FirstRow), Number(columnA.LastValue), QString::number(columnA.LastRow));
}

QString FallingColumnAText(const TTableColumn &columnA)
{
    // The first value, say 0 in row 3, and the last, say -12.4 in row 60, show the column falling.
    return _("Column %1, headed \"%2\", falls from %3 in row %4 to %5 in row %6: it holds levels, not "
             "lengths that rise from the surface. The import reads the penetration length or the depth "
             "below the surface.")
        .arg(Letters(columnA.Column), columnA.Heading, Number(columnA.FirstValue))
        .arg(columnA.FirstRow)
        .arg(Number(columnA.LastValue))
        .arg(columnA.LastRow);
}

QString NamedColumnAText(const TTableColumn &columnA, const TLengthsFault &why)
{
    // The reason comes from why rather than columnA.Fault, so the caller decides which fault is
    // named.
    return _("Column A, headed \"%1\", %2: it holds no lengths that rise from the surface, and no other "
             "column is headed as the length or the depth.")
        .arg(columnA.Heading, LengthsFaultPhrase(why));
}

QString ColumnANamesOtherText(int headings, const TTableColumn &columnA)
{
    // headings is the number of the row of headings.
    return _("No heading in row %1 names the length or the depth, and column A, headed \"%2\", is not "
             "taken for it: its heading names something else.")
               .arg(headings)
               .arg(columnA.Heading) +
           QLatin1Char(' ') + LengthHeadingHint();
}

QString ColumnARowNumbersText(int headings, const TTableColumn &columnA)
{
    // The first and last values with their rows show the count, e.g. 1 in row 3 to 38 in row 40.
    return _("No heading in row %1 names the length or the depth, and column A, headed \"%2\", is not "
             "taken for it: it holds row numbers (%3 in row %4 to %5 in row %6).")
               .arg(headings)
               .arg(columnA.Heading)
               .arg(Number(columnA.FirstValue))
               .arg(columnA.FirstRow)
               .arg(Number(columnA.LastValue))
               .arg(columnA.LastRow) +
           QLatin1Char(' ') + LengthHeadingHint();
}

QString SeveralPorePressuresText(int headings, const QStringList &columns)
{
    // The caller forms the column names; they are joined with commas.
    return _("Row %1 heads the columns %2 all with the pore pressure u, so it cannot be told which of "
             "them is u2, the one pore pressure the import reads.")
        .arg(headings)
        .arg(columns.join(QStringLiteral(", ")));
}

QString OtherPorePressuresText(const QStringList &held)
{
    // Several pore pressures are joined with "and", e.g. "u1 and u3".
    return _("The sheet holds the pore pressure %1 but no u2, and only u2 is imported. Choose the signals "
             "without u to import the others.")
        .arg(held.join(QStringLiteral(" and ")));
}

QString HeadingsNameText(int headings, const std::vector<const TTableColumn *> &named)
{
    QStringList names;
    for (const TTableColumn *column : named)
        names << _("%1 in column %2").arg(WhatItNames(*column), Letters(column->Column));
    return _("The headings of row %1 name %2.").arg(headings).arg(names.join(QStringLiteral(", ")));
}

QString NoLengthHeadingText(int headings, const std::vector<const TTableColumn *> &named)
{
    // The order is the refusal sentence, a space, what the headings name, then a newline and the
    // layouts.
    return _("Row %1 holds headings, but none of them is Length or Depth.").arg(headings) + QLatin1Char(' ') +
           HeadingsNameText(headings, named) + QLatin1Char('\n') + LayoutsRead();
}

QString PlaceNamesOtherText(int headings, const QString &signal, const TTableColumn &place)
{
    // The headings row goes through QString::number because all five arguments are filled in one
    // call, which takes strings only.
    return _("No heading in row %1 names %2, and column %3, where %2 stands without a heading, is headed "
             "\"%4\", which names %5.")
        .arg(QString::number(headings), signal, Letters(place.Column), place.HeadingWithUnit,
             WhatItNames(place));
}

QString PlaceEmptyText(int headings, const QString &signal, const TTableColumn &place, int first, int last)
{
    // first and last are the rows of data searched for a value in the place.
    return _("No heading in row %1 names %2, and column %3, where %2 stands without a heading, holds nothing "
             "in rows %4 to %5.")
        .arg(QString::number(headings), signal, Letters(place.Column), QString::number(first),
             QString::number(last));
}

QString PlaceRefusalText(int headings, const QStringList &refusals, const QStringList &refused,
                         const std::vector<const TTableColumn *> &named)
{
    // Several refusals are joined by spaces and followed by a single untick hint for all refused
    // signals: {"fs", "u"} gives "untick fs, u".
    return refusals.join(QLatin1Char(' ')) + QLatin1Char(' ') +
           UntickHint(refused.join(QStringLiteral(", "))) + QLatin1Char(' ') +
           HeadingsNameText(headings, named) + QLatin1Char('\n') + LayoutsRead();
}

QString ReadByPlaceText(const TTableColumn &place, const QString &signal)
{
    // A column without a heading gets its own text, so no empty pair of quotes is shown.
    if (place.Heading.isEmpty())
        return _("Column %1, without a heading, is read as %2 by its place: no heading names %2.")
            .arg(Letters(place.Column), signal);
    return _("Column %1, headed \"%2\", is read as %3 by its place: no heading names %3.")
        .arg(Letters(place.Column), place.Heading, signal);
}

QString HiddenRowsReadText(const std::vector<std::pair<int, int>> &runs)
{
    // RunsText names at most eight runs of hidden rows.
    return _("These rows of the data are hidden, and the import read them: %1.").arg(RunsText(runs));
}

QString HiddenByPositionText(int column, const QString &what)
{
    return _("Column %1 is hidden, and the import would read it as %2 by its place. Show the column or "
             "delete it, or head the columns by what they hold.")
        .arg(Letters(column), what);
}

QString HiddenReadText(const TTableColumn &column, const QString &what)
{
    return _("Column %1, headed \"%2\", is hidden; it was read as %3 by its heading.")
        .arg(Letters(column.Column), column.Heading, what);
}

QString LengthAndDepthName(bool length, bool depth)
{
    if (length && depth)
        return _("the length and the depth");
    return length ? _("the length") : _("the depth");
}

QString ColumnsReadText(const TTableColumn &length, const TTableColumn &depth)
{
    // Three cases: one column without a heading, one column with a heading, or two columns, each
    // quoted with its heading.
    if (length.Heading.isEmpty() && depth.Column == length.Column)
        return _("Column %1, without a heading, was read as the length and the depth.")
            .arg(Letters(length.Column));
    if (depth.Column == length.Column)
        return _("Column %1, headed \"%2\", was read as the length and the depth.")
            .arg(Letters(length.Column), length.Heading);
    return _("Column %1, headed \"%2\", was read as the length, and column %3, headed \"%4\", as the "
             "depth.")
        .arg(Letters(length.Column), length.Heading, Letters(depth.Column), depth.Heading);
}

QString SheetReadText(const QString &sheet, const QStringList &hiddenBefore)
{
    QStringList quoted;
    // Each hidden sheet is quoted, e.g. "Cover", "Notes".
    for (const QString &name : hiddenBefore)
        quoted << QLatin1Char('"') + name + QLatin1Char('"');
    return _("The import read the worksheet \"%1\", the first one that is not hidden, and passed over the "
             "hidden worksheets in front of it: %2.")
        .arg(sheet, quoted.join(QStringLiteral(", ")));
}

QString LeftOutRowsText(int first, int last, const QString &endCell, int end,
                        const std::vector<std::pair<int, int>> &runs)
{
    // first and last are filled as numbers, then endCell and the runs in one call, then end, the
    // row to delete. Example: 3, 40, "A41", "45 to 60", 41.
    return _("The import read rows %1 to %2: the data end above cell %3, which holds no length. Further "
             "down, these rows hold numbers and were not read: %4. Delete row %5 if they belong to the same "
             "sounding.")
        .arg(first)
        .arg(last)
        .arg(endCell, RunsText(runs))
        .arg(end);
}

} // namespace xlsximport
