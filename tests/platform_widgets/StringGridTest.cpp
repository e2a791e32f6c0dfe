// The string grid with its fixed row and column.
#include "platform/widgets/StringGrid.h"

#include <gtest/gtest.h>

namespace
{

TEST(StringGrid, CellsCountTheFixedRowAndColumn)
{
    TStringGrid grid;
    EXPECT_EQ(grid.ColCount(), 1);
    EXPECT_EQ(grid.RowCount(), 1);
    grid.SetColCount(3);
    grid.SetRowCount(4);
    EXPECT_EQ(grid.columnCount(), 2);
    EXPECT_EQ(grid.rowCount(), 3);
    grid.SetCells(0, 0, "corner");
    grid.SetCells(2, 0, "heading");
    grid.SetCells(0, 3, "row");
    grid.SetCells(1, 2, "cell");
    grid.SetCells(1, 2, "cell again");
    grid.SetCells(3, 1, "outside");
    EXPECT_EQ(grid.Cells(0, 0), "corner");
    EXPECT_EQ(grid.Cells(2, 0), "heading");
    EXPECT_EQ(grid.horizontalHeaderItem(1)->text(), "heading");
    EXPECT_EQ(grid.Cells(0, 3), "row");
    EXPECT_EQ(grid.verticalHeaderItem(2)->text(), "row");
    EXPECT_EQ(grid.Cells(1, 2), "cell again");
    EXPECT_EQ(grid.item(1, 0)->text(), "cell again");
    EXPECT_EQ(grid.Cells(1, 1), "");
    EXPECT_EQ(grid.Cells(3, 1), "");

    grid.SetColCount(0);
    EXPECT_EQ(grid.ColCount(), 1);
    EXPECT_EQ(grid.Cells(0, 0), "corner");
}

TEST(StringGrid, ColumnWidths)
{
    TStringGrid grid;
    grid.SetColCount(3);
    grid.SetDefaultColWidth(120);
    grid.SetColWidth(0, 75);
    EXPECT_EQ(grid.DefaultColWidth(), 120);
    EXPECT_EQ(grid.ColWidth(1), 120);
    EXPECT_EQ(grid.ColWidth(2), 120);
    EXPECT_EQ(grid.ColWidth(0), 75);
    grid.SetColWidth(2, 40);
    EXPECT_EQ(grid.ColWidth(2), 40);
}

} // namespace
