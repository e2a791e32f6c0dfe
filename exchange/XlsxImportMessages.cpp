#include "exchange/XlsxImportMessages.h"

#include "exchange/XlsxImportRows.h"
#include "platform/RunTime.h"
#include "platform/Translation.h"

#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace xlsximport
{

namespace
{

using i18n::_;

// No sounding starts deeper than this, in metres (offshore and downhole soundings
// start deep, but not this deep): a column A that starts below it holds something
// else (dates, whose day count passes 36,000, or levels in millimetres).
constexpr double DeepestStart = 1000;

} // namespace

QString CellReference(int row, int column)
{
    return xlsx::ColumnLetters(column) + QString::number(row);
}

QString FormulaWithoutValueText(const xlsx::TXlsxCell &cell, int row, int column)
{
    return _("Cell %1 holds the formula =%2 without its value: the workbook was written by a program "
             "that does not compute formulas. Open it in a spreadsheet program and save it, so that the "
             "values are stored with the formulas.")
        .arg(CellReference(row, column), cell.TextValue);
}

QString CommaDecimalText(const xlsx::TXlsxCell &cell, int row, int column)
{
    return _("Cell %1 holds \"%2\" as a text with a decimal comma, and the import reads numbers. "
             "Store the values of column %3 as numbers (or write them with a decimal point).")
        .arg(CellReference(row, column), cell.TextValue, xlsx::ColumnLetters(column));
}

QString NoDataText(const xlsx::TXlsxSheet &Sheet, int column, int from, bool positiveOnly)
{
    const auto isLength = [&](const xlsx::TXlsxCell &cell) {
        const std::optional<double> value = DepthOf(cell);
        return value && (!positiveOnly || *value > 0);
    };
    for (int row = from; row <= FirstRowSearchEnd; ++row) {
        const xlsx::TXlsxCell &cell = Sheet.Cell(row, column);
        if (cell.Kind == xlsx::TXlsxCell::Formula)
            return FormulaWithoutValueText(cell, row, column);
        if (IsCommaDecimalText(cell))
            return CommaDecimalText(cell, row, column);
    }
    for (int row = FirstRowSearchEnd + 1; row <= Sheet.LastRow(); ++row) {
        if (isLength(Sheet.Cell(row, column)))
            return _("The data of the first worksheet start in row %1, and the import looks for them in rows "
                     "%2 to 10. Delete rows above the data so that they start in row 10 or higher.")
                .arg(row)
                .arg(from);
    }
    return _("The first worksheet, \"%1\", holds no data: column %2 holds no depth in rows %3 to 10. The "
             "import reads the first worksheet of the workbook only; move the sheet with the data to the "
             "front.")
        .arg(Sheet.Name, xlsx::ColumnLetters(column))
        .arg(from);
}

QString LengthHeadingHint()
{
    return _("Head the column of lengths \"Length [m]\" or \"Depth [m]\" so that the import finds it "
             "wherever it stands.");
}

QString ColumnANotLengthText(const xlsx::TXlsxSheet &Sheet, const TSheetColumns &Columns)
{
    const double first = LengthOf(Sheet, Columns.FirstRow, 1);
    const double last = LengthOf(Sheet, Columns.LastRow, 1);
    const QString hint = LengthHeadingHint();
    if (first > DeepestStart)
        return _("No heading names the length, and column A, which is then taken for it, does not hold "
                 "lengths: it starts at %1 in row %2, deeper than any sounding starts (%3 m).")
                   .arg(rtl::FloatToStr(first))
                   .arg(Columns.FirstRow)
                   .arg(rtl::FloatToStr(DeepestStart)) +
               QLatin1Char(' ') + hint;
    if (Columns.LastRow > Columns.FirstRow && !(last > first))
        return _("No heading names the length, and column A, which is then taken for it, does not hold "
                 "lengths that rise from the surface: it goes from %1 in row %2 to %3 in row %4.")
                   .arg(rtl::FloatToStr(first))
                   .arg(Columns.FirstRow)
                   .arg(rtl::FloatToStr(last))
                   .arg(Columns.LastRow) +
               QLatin1Char(' ') + hint;
    return QString();
}

QString OtherLengthUnitText(const QString &heading, int column)
{
    if (const QString unit = OtherLengthUnit(heading); !unit.isEmpty())
        return _("Column %1, headed \"%2\", holds lengths in %3, and the import reads lengths in metres.")
            .arg(xlsx::ColumnLetters(column), heading, unit);
    return QString();
}

QString OtherPressureUnitText(const QString &heading, int column, std::size_t signal)
{
    if (const QString unit = OtherPressureUnit(heading); !unit.isEmpty())
        return _("Column %1, headed \"%2\", holds %3 in %4, and the import reads qc and fs in MPa: it "
                 "converts no units.")
            .arg(xlsx::ColumnLetters(column), heading, QString::fromLatin1(SignalNames[signal]), unit);
    return QString();
}

QString PassedOverText(int column, const QString &heading, TLengthName named, const QString &why)
{
    return named == TLengthName::Length ? _("Column %1, headed \"%2\", %3: it is not read as the length.")
                                              .arg(xlsx::ColumnLetters(column), heading, why)
                                        : _("Column %1, headed \"%2\", %3: it is not read as the depth.")
                                              .arg(xlsx::ColumnLetters(column), heading, why);
}

QString NamedLengthFaultText(const xlsx::TXlsxSheet &Sheet, const TSheetColumns &Columns, int headings,
                             int column)
{
    const QString heading = HeadingText(Sheet, headings, column);
    if (const QString unit = OtherLengthUnitText(heading, column); !unit.isEmpty())
        return unit;
    const double first = LengthOf(Sheet, Columns.FirstRow, column);
    const double last = LengthOf(Sheet, Columns.LastRow, column);
    if (first <= 0 && last < 0)
        return _("Column %1, headed \"%2\", holds negative values (%3 in row %4, %5 in row %6), and the "
                 "import reads the penetration length or the depth below the surface, which count down from "
                 "0 as positive numbers.")
            .arg(xlsx::ColumnLetters(column), heading, rtl::FloatToStr(first),
                 QString::number(Columns.FirstRow), rtl::FloatToStr(last), QString::number(Columns.LastRow));
    if (last < first)
        return _("Column %1, headed \"%2\", falls from %3 in row %4 to %5 in row %6: it holds levels, not "
                 "lengths that rise from the surface. The import reads the penetration length or the depth "
                 "below the surface.")
            .arg(xlsx::ColumnLetters(column), heading, rtl::FloatToStr(first))
            .arg(Columns.FirstRow)
            .arg(rtl::FloatToStr(last))
            .arg(Columns.LastRow);
    return QString();
}

QString UnknownLayoutText(const QString &detail)
{
    return detail + QLatin1Char('\n') +
           _("The first worksheet is read in one of two layouts: the data sheet of the program's own "
             "Excel export, with a row of headings (Length [m], Depth [m], then one column per signal "
             "named by qc, fs, u, I, Qst or Qt); or, without headings, the depth in column A and the "
             "chosen signals in columns B, C, ... in the order qc, fs, u, I res, Qst, Qt.");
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
    // A list that names every run of a long sheet would fill the screen.
    constexpr std::size_t RunsNamed = 8;
    QStringList named;
    for (std::size_t r = 0; r < runs.size() && r < RunsNamed; ++r) {
        const auto [from, to] = runs[r];
        named << (from == to ? QString::number(from) : _("%1 to %2").arg(from).arg(to));
    }
    if (runs.size() > RunsNamed)
        named << QStringLiteral("…");
    return _("The import read rows %1 to %2: the data end above cell %3, which holds no length. Further "
             "down, these rows hold numbers and were not read: %4. Delete row %5 if they belong to the same "
             "sounding.")
        .arg(Columns.FirstRow)
        .arg(Columns.LastRow)
        .arg(CellReference(end, Columns.LengthColumn), named.join(QStringLiteral(", ")))
        .arg(end);
}

QString ReadingNoteText(const xlsx::TXlsxSheet &Sheet, const TSheetColumns &Columns)
{
    QStringList lines = Columns.Notes;
    if (const QString leftOut = RowsLeftOutText(Sheet, Columns); !leftOut.isEmpty())
        lines << leftOut;
    return lines.join(QLatin1Char('\n'));
}

} // namespace xlsximport
