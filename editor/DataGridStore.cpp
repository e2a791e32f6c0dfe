/*
 * Keeps the grid's cells as vectors per column: a number and a one-byte show state for each row,
 * plus own texts, which are made only when the column first gets one. Values and Shown always hold
 * FRows entries, and Texts holds either none or FRows. Reset gives the columns and their formats.
 * InsertRows and RemoveRows keep every vector of every column the same length. SetValue,
 * SetGeneral, SetText and Move fill cells, and Text, Number, IsEmpty and WidestTexts read them.
 * Rows count from 1, and each change that passes its checks advances FChanges.
 */
#include "editor/DataGridStore.h"

#include "editor/DataGridCells.h"

#include <algorithm>
#include <optional>

// Leaves no rows: InsertRows adds them afterwards. The count still moves, so a caller comparing
// Changes sees the reset.
void TDataGridStore::Reset(std::vector<TNumberText> Formats)
{
    // Swapped out, not cleared: a long sounding's columns go back to the system.
    std::vector<TColumn>().swap(FColumns);
    FRows = 0;
    ++FChanges;
    FColumns.resize(Formats.size());
    for (std::size_t c = 0; c < Formats.size(); ++c)
        FColumns[c].Format = std::move(Formats[c]);
}

bool TDataGridStore::Inside(int Col, int Row) const
{
    // Row 0 and any column or row past the end fall outside: readers then answer an empty cell and
    // setters do nothing.
    return Col >= 0 && Col < Columns() && Row >= 1 && Row <= FRows;
}

QString TDataGridStore::NumberText(const TColumn &Column, std::size_t At) const
{
    // Only the low two bits are read, so a cell's number text can be rebuilt while it also has an
    // own text.
    switch (Column.Shown[At] & NumberShown) {
    case InFormat:
        // A column made without a format shows its numbers in the general form.
        return Column.Format ? Column.Format(Column.Values[At]) : GeneralText(Column.Values[At]);
    case InGeneral:
        return GeneralText(Column.Values[At]);
    default:
        return QString();
    }
}

QString TDataGridStore::Text(int col, int row) const
{
    if (!Inside(col, row))
        return QString();
    const TColumn &column = FColumns[std::size_t(col)];
    const std::size_t at = std::size_t(row - 1);
    if (column.Shown[at] & OwnText)
        return column.Texts[at];
    return NumberText(column, at);
}

void TDataGridStore::SetText(int col, int row, const QString &text)
{
    if (!Inside(col, row))
        return;
    ++FChanges;
    TColumn &column = FColumns[std::size_t(col)];
    const std::size_t at = std::size_t(row - 1);
    std::uint8_t &shown = column.Shown[at];
    // Typing back the very text the number shows drops the own text, so the unrounded number
    // returns. For example, 1.23456 shown as 1.235 in a three-decimal format and retyped as 1.235
    // keeps 1.23456.
    if ((shown & NumberShown) != NoNumber && text == NumberText(column, at)) {
        shown &= NumberShown;
        if (!column.Texts.empty())
            column.Texts[at] = QString();
        return;
    }
    // Made for the whole column at once, so later row inserts and removals keep the texts in step
    // with the rows.
    if (column.Texts.empty())
        column.Texts.resize(std::size_t(FRows));
    column.Texts[at] = text;
    // The number stays behind the text, which is what lets the branch above restore it later.
    shown |= OwnText;
}

void TDataGridStore::InsertRows(int row, int count)
{
    // Row FRows + 1 appends; new cells hold zero and show no number.
    if (count <= 0 || row < 1 || row > FRows + 1)
        return;
    ++FChanges;
    const std::size_t at = std::size_t(row - 1);
    const std::size_t n = std::size_t(count);
    for (TColumn &column : FColumns) {
        column.Values.insert(column.Values.begin() + std::ptrdiff_t(at), n, 0.0);
        column.Shown.insert(column.Shown.begin() + std::ptrdiff_t(at), n, std::uint8_t(NoNumber));
        if (!column.Texts.empty())
            column.Texts.insert(column.Texts.begin() + std::ptrdiff_t(at), n, QString());
    }
    FRows += count;
}

void TDataGridStore::RemoveRows(int row, int count)
{
    if (row < 1 || row > FRows)
        return;
    // The count is cut to the rows left: with 10 rows, removing 5 from row 8 removes rows 8 to 10.
    count = std::min(count, FRows - row + 1);
    if (count <= 0)
        return;
    ++FChanges;
    const auto first = std::ptrdiff_t(row - 1);
    const auto last = first + count;
    for (TColumn &column : FColumns) {
        column.Values.erase(column.Values.begin() + first, column.Values.begin() + last);
        column.Shown.erase(column.Shown.begin() + first, column.Shown.begin() + last);
        if (!column.Texts.empty())
            column.Texts.erase(column.Texts.begin() + first, column.Texts.begin() + last);
    }
    FRows -= count;
    // A grid emptied gives its memory back.
    if (FRows == 0)
        for (TColumn &column : FColumns) {
            std::vector<double>().swap(column.Values);
            std::vector<std::uint8_t>().swap(column.Shown);
            std::vector<QString>().swap(column.Texts);
        }
}

void TDataGridStore::SetShown(int Col, int Row, double Value, std::uint8_t Shown)
{
    if (!Inside(Col, Row))
        return;
    ++FChanges;
    TColumn &column = FColumns[std::size_t(Col)];
    const std::size_t at = std::size_t(Row - 1);
    column.Values[at] = Value;
    // The whole show state is replaced, OwnText included, so setting a number drops any own text.
    column.Shown[at] = Shown;
    if (!column.Texts.empty())
        column.Texts[at] = QString();
}

void TDataGridStore::SetValue(int Col, int Row, double Value)
{
    SetShown(Col, Row, Value, InFormat);
}

void TDataGridStore::SetGeneral(int Col, int Row, double Value)
{
    SetShown(Col, Row, Value, InGeneral);
}

bool TDataGridStore::Number(int Col, int Row, double &Value) const
{
    if (!Inside(Col, Row))
        return false;
    const TColumn &column = FColumns[std::size_t(Col)];
    const std::size_t at = std::size_t(Row - 1);
    // An own text wins over the number behind it; a text that doesn't read as a number answers
    // false.
    if (column.Shown[at] & OwnText)
        return StrictNumber(column.Texts[at], Value);
    if ((column.Shown[at] & NumberShown) == NoNumber)
        return false;
    Value = column.Values[at];
    return true;
}

bool TDataGridStore::IsEmpty(int Col, int Row) const
{
    if (!Inside(Col, Row))
        return true;
    const TColumn &column = FColumns[std::size_t(Col)];
    const std::size_t at = std::size_t(Row - 1);
    if (column.Shown[at] & OwnText)
        return column.Texts[at].isEmpty();
    // A cell showing a number is never empty.
    return (column.Shown[at] & NumberShown) == NoNumber;
}

void TDataGridStore::Move(int Col, int FromRow, int ToRow)
{
    if (!Inside(Col, ToRow))
        return;
    if (!Inside(Col, FromRow)) {
        // A source outside the grid, such as a row past the last, clears the target to no number
        // and no own text.
        SetShown(Col, ToRow, 0, NoNumber);
        return;
    }
    ++FChanges;
    TColumn &column = FColumns[std::size_t(Col)];
    const std::size_t from = std::size_t(FromRow - 1);
    const std::size_t to = std::size_t(ToRow - 1);
    column.Values[to] = column.Values[from];
    column.Shown[to] = column.Shown[from];
    // Texts is empty only while no cell has OwnText, so copying the show state is then enough.
    if (!column.Texts.empty())
        column.Texts[to] = column.Texts[from];
}

QStringList TDataGridStore::WidestTexts(int Col) const
{
    if (Col < 0 || Col >= Columns())
        return {};
    const TColumn &column = FColumns[std::size_t(Col)];
    // In a fixed format a number's text is the longer the further the number lies from
    // zero (more digits before the point, a minus sign): the smallest and the largest
    // number give its longest texts. The other texts are compared by their length.
    std::optional<std::size_t> least, most;
    QString longestOther;
    for (std::size_t at = 0; at < std::size_t(FRows); ++at) {
        const std::uint8_t shown = column.Shown[at];
        if (shown & OwnText) {
            if (column.Texts[at].size() > longestOther.size())
                longestOther = column.Texts[at];
            continue;
        }
        switch (shown & NumberShown) {
        case InFormat:
            // Only row indices are kept, and ties keep the first row, so least and most can be the
            // same row.
            if (!least || column.Values[at] < column.Values[*least])
                least = at;
            if (!most || column.Values[at] > column.Values[*most])
                most = at;
            break;
        case InGeneral: {
            const QString text = GeneralText(column.Values[at]);
            if (text.size() > longestOther.size())
                longestOther = text;
            break;
        }
        default:
            break;
        }
    }
    QStringList texts;
    if (least)
        texts << NumberText(column, *least);
    // A row that is both the smallest and the largest gives its text once.
    if (most && most != least)
        texts << NumberText(column, *most);
    if (!longestOther.isEmpty())
        texts << longestOther;
    return texts;
}
