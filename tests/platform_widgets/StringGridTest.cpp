// The string grid with its fixed row and column.
#include "platform/widgets/StringGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>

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

// A grid whose cells come from a source answers, paints and copies as one that keeps
// the same texts; a text set on a cell wins over the source.
TEST(StringGrid, CellsFromASourceAreThoseOfAGridOfTexts)
{
    const auto text = [](int col, int row) {
        if (col == 2 && row == 3)
            return QString();
        return col == 0 ? QStringLiteral("%1.000").arg(row) : QStringLiteral("v%1/%2").arg(col).arg(row);
    };
    TStringGrid kept, sourced;
    for (TStringGrid *grid : {&kept, &sourced}) {
        grid->resize(400, 300);
        grid->SetColCount(4);
        grid->SetRowCount(40);
        grid->SetCells(0, 0, "Length");
        for (int col = 1; col < 4; ++col)
            grid->SetCells(col, 0, QStringLiteral("c%1").arg(col));
        grid->SetColWidth(0, 75);
    }
    for (int row = 1; row < 40; ++row)
        for (int col = 0; col < 4; ++col)
            if (!text(col, row).isEmpty())
                kept.SetCells(col, row, text(col, row));
    sourced.SetCellSource(text);
    EXPECT_TRUE(sourced.HasCellSource());

    for (int row = 0; row < 41; ++row)
        for (int col = 0; col < 5; ++col)
            EXPECT_EQ(sourced.Cells(col, row), kept.Cells(col, row)) << col << ", " << row;
    EXPECT_EQ(sourced.item(0, 0), nullptr);
    EXPECT_EQ(sourced.verticalHeaderItem(0), nullptr);
    EXPECT_EQ(sourced.Cells(1, 2), "v1/2");
    EXPECT_EQ(sourced.Cells(0, 5), "5.000");
    EXPECT_EQ(sourced.Cells(2, 3), "");

    // Shown: the same pixels, cells and row headings.
    kept.show();
    sourced.show();
    EXPECT_TRUE(sourced.grab().toImage() == kept.grab().toImage());

    // Copied: the current cell's text.
    for (TStringGrid *grid : {&kept, &sourced}) {
        QGuiApplication::clipboard()->clear();
        grid->setCurrentCell(3, 1);
        QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
        QApplication::sendEvent(grid, &copy);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "v2/4");
    }

    sourced.SetCells(1, 2, "own");
    sourced.SetCells(0, 2, "row own");
    EXPECT_EQ(sourced.Cells(1, 2), "own");
    EXPECT_EQ(sourced.Cells(0, 2), "row own");
    EXPECT_EQ(sourced.Cells(1, 1), "v1/1");

    sourced.SetCellSource(nullptr);
    EXPECT_FALSE(sourced.HasCellSource());
    EXPECT_EQ(sourced.Cells(1, 1), "");
    EXPECT_EQ(sourced.Cells(1, 2), "own");
}

// Typing in a grid whose cells come from a source moves to the cells a grid of the
// same texts moves to.
TEST(StringGrid, TypingFindsCellsFromASourceAsCellsOfText)
{
    const auto text = [](int col, int row) {
        static const char *const words[] = {"apple", "banana", "avocado", "Apricot",
                                            "blue",  "aaron",  "",        "abc"};
        return col == 0 ? QString::number(row) : QString::fromLatin1(words[(row - 1 + col - 1) % 8]);
    };
    TStringGrid kept, sourced;
    for (TStringGrid *grid : {&kept, &sourced}) {
        grid->SetColCount(3);
        grid->SetRowCount(21);
    }
    for (int row = 1; row < 21; ++row)
        for (int col = 0; col < 3; ++col)
            if (!text(col, row).isEmpty())
                kept.SetCells(col, row, text(col, row));
    sourced.SetCellSource(text);
    // Each step a new search (an empty one first, as after the input interval), from
    // the cell given, the keys of its text typed within the interval.
    const struct {
        const char *Typed;
        int Row, Col;
    } steps[] = {
        {"a", 0, 0},   {"a", -1, -1},  {"aa", -1, -1}, {"aaa", -1, -1}, {"ap", -1, -1},
        {"b", 6, 1},   {"bl", -1, -1}, {"x", -1, -1},  {"A", 2, 0},     {"av", -1, -1},
        {"aa", 10, 1}, {"bb", -1, -1}, {"aa", 5, 0},   {"aaa", 5, 0},
    };
    for (const auto &step : steps) {
        for (TStringGrid *grid : {&kept, &sourced}) {
            grid->keyboardSearch(QString());
            if (step.Row >= 0)
                grid->setCurrentCell(step.Row, step.Col);
            for (const QChar key : QString::fromLatin1(step.Typed))
                grid->keyboardSearch(QString(key));
        }
        EXPECT_EQ(sourced.currentRow(), kept.currentRow()) << step.Typed;
        EXPECT_EQ(sourced.currentColumn(), kept.currentColumn()) << step.Typed;
    }
}
