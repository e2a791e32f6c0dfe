#include "editor/DataGridCells.h"

#include "platform/RunTime.h"
#include "platform/widgets/StringGrid.h"

#include <QTableWidgetItem>

#include <algorithm>

namespace
{
constexpr int ExactNumberRole = Qt::UserRole + 1;
constexpr int ShownTextRole = Qt::UserRole + 2;
} // namespace

QString GeneralText(double Value)
{
    return rtl::FloatToStr(Value, QLatin1Char('.'));
}

bool StrictNumber(const QString &Text, double &Value)
{
    return rtl::TryStrToFloat(Text, Value, QLatin1Char('.'));
}

QTableWidgetItem *TDataGridCells::DataItem(int Col, int Row) const
{
    if (Col < 1 || Row < 1 || Col >= FGrid->ColCount() || Row >= FGrid->RowCount())
        return nullptr;
    return FGrid->item(Row - 1, Col - 1);
}

QTableWidgetItem *TDataGridCells::Item(int Col, int Row) const
{
    return Col == 0 && Row > 0 ? FGrid->verticalHeaderItem(Row - 1) : DataItem(Col, Row);
}

void TDataGridCells::SetNumber(int Col, int Row, const QString &Text, double Value)
{
    if (Col < 0 || Row < 1 || Col >= FGrid->ColCount() || Row >= FGrid->RowCount()) {
        FGrid->SetCells(Col, Row, Text);
        return;
    }
    // The item gets its text and number while no table holds it, then enters its cell
    // once: each change of an item the table holds makes the table look it up (a row
    // heading among all of them), which for a whole sounding costs rows times rows.
    QTableWidgetItem *item =
        Col == 0 ? FGrid->takeVerticalHeaderItem(Row - 1) : FGrid->takeItem(Row - 1, Col - 1);
    if (item)
        item->setText(Text);
    else
        item = new QTableWidgetItem(Text);
    item->setData(ExactNumberRole, Value);
    item->setData(ShownTextRole, Text);
    if (Col == 0)
        FGrid->setVerticalHeaderItem(Row - 1, item);
    else
        FGrid->setItem(Row - 1, Col - 1, item);
}

bool TDataGridCells::Number(int Col, int Row, double &Value) const
{
    const QString text = FGrid->Cells(Col, Row);
    const QTableWidgetItem *item = Item(Col, Row);
    if (item && item->data(ExactNumberRole).isValid() && item->data(ShownTextRole).toString() == text) {
        Value = item->data(ExactNumberRole).toDouble();
        return true;
    }
    return StrictNumber(text, Value);
}

void TDataGridCells::Move(int FromCol, int FromRow, int ToCol, int ToRow)
{
    const QTableWidgetItem *from = Item(FromCol, FromRow);
    const QString text = FGrid->Cells(FromCol, FromRow);
    if (from && from->data(ExactNumberRole).isValid() && from->data(ShownTextRole).toString() == text)
        SetNumber(ToCol, ToRow, text, from->data(ExactNumberRole).toDouble());
    else
        FGrid->SetCells(ToCol, ToRow, text);
}

double TDataGridCells::RowLength(int Row) const
{
    double value = 0;
    if (Number(0, Row, value))
        return value;
    return rtl::StrToFloat(FGrid->Cells(0, Row), QLatin1Char('.'));
}

int TDataGridCells::LastFilledRow(int Col, int Row) const
{
    while (Row >= 1 && FGrid->Cells(Col, Row).isEmpty())
        --Row;
    return std::max(Row, 0);
}
