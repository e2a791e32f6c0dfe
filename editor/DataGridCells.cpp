/*
 * Puts a TDataGridStore behind a TStringGrid. Each call that changes cells goes to the store and
 * then calls StoreChanged so the grid shows the change; reads go to the store alone. Numbers are
 * written and read with "." as the decimal sign.
 */
#include "editor/DataGridCells.h"

#include "platform/RunTime.h"
#include "platform/widgets/StringGrid.h"

#include <algorithm>

QString GeneralText(double Value)
{
    return rtl::FloatToStr(Value, QLatin1Char('.'));
}

bool StrictNumber(const QString &Text, double &Value)
{
    return rtl::TryStrToFloat(Text, Value, QLatin1Char('.'));
}

TDataGridCells::TDataGridCells(TStringGrid *Grid) : FGrid(Grid)
{
    // A null grid gets no store. Every other method uses both the grid and the store, so only an
    // instance made with a grid may be called.
    if (!FGrid)
        return;
    FStore = std::make_shared<TDataGridStore>();
    FGrid->SetCellStore(FStore);
}

void TDataGridCells::Reset(std::vector<TDataGridStore::TNumberText> Formats)
{
    FStore->Reset(std::move(Formats));
    FStore->InsertRows(1, FGrid->RowCount() - 1);
    FGrid->StoreChanged();
}

void TDataGridCells::SetValue(int Col, int Row, double Value)
{
    FStore->SetValue(Col, Row, Value);
    FGrid->StoreChanged();
}

void TDataGridCells::SetGeneral(int Col, int Row, double Value)
{
    FStore->SetGeneral(Col, Row, Value);
    FGrid->StoreChanged();
}

bool TDataGridCells::Number(int Col, int Row, double &Value) const
{
    return FStore->Number(Col, Row, Value);
}

bool TDataGridCells::IsEmpty(int Col, int Row) const
{
    return FStore->IsEmpty(Col, Row);
}

void TDataGridCells::Move(int Col, int FromRow, int ToRow)
{
    FStore->Move(Col, FromRow, ToRow);
    FGrid->StoreChanged();
}

std::uint64_t TDataGridCells::Changes() const
{
    return FStore->Changes();
}

QStringList TDataGridCells::WidestTexts(int Col) const
{
    return FStore->WidestTexts(Col);
}

double TDataGridCells::RowLength(int Row) const
{
    double value = 0;
    // Without a number behind the cell, its text is converted instead, and that conversion throws
    // for an empty or non-numeric length.
    if (Number(0, Row, value))
        return value;
    return rtl::StrToFloat(FGrid->Cells(0, Row), QLatin1Char('.'));
}

int TDataGridCells::LastFilledRow(int Col, int Row) const
{
    // Row 0, the captions, is never tested: with rows 1 to 3 empty, LastFilledRow(c, 3) gives 0.
    while (Row >= 1 && IsEmpty(Col, Row))
        --Row;
    return std::max(Row, 0);
}
