// The read-only grid whose cells come from a source: what it shows, answers, copies
// and finds is what a string grid of the same texts shows, answers, copies and finds,
// and a long table costs it nothing per row.
#include "platform/widgets/SourceGrid.h"
#include "platform/widgets/StringGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace
{

constexpr int Columns = 4;
constexpr int Rows = 40;

// Row headings as lengths, one empty cell, the rest named after their place.
QString Text(int col, int row)
{
    if (col == 2 && row == 3)
        return QString();
    return col == 0 ? QStringLiteral("%1.000").arg(row) : QStringLiteral("v%1/%2").arg(col).arg(row);
}

// The two grids side by side: `kept` holds the texts, `sourced` asks for them.
struct GridPair {
    TStringGrid Kept;
    TSourceGrid Sourced;

    GridPair()
    {
        const auto shape = [](auto &grid) {
            grid.resize(400, 300);
            grid.SetColCount(Columns);
            grid.SetRowCount(Rows);
            grid.SetCells(0, 0, "Length");
            for (int col = 1; col < Columns; ++col)
                grid.SetCells(col, 0, QStringLiteral("c%1").arg(col));
            grid.SetDefaultColWidth(90);
            grid.SetColWidth(0, 75);
        };
        shape(Kept);
        shape(Sourced);
        for (int row = 1; row < Rows; ++row)
            for (int col = 0; col < Columns; ++col)
                if (!Text(col, row).isEmpty())
                    Kept.SetCells(col, row, Text(col, row));
        Sourced.SetCellSource(Text);
    }
};

QString Copied(QAbstractItemView &grid)
{
    QGuiApplication::clipboard()->clear();
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    QApplication::sendEvent(&grid, &copy);
    return QGuiApplication::clipboard()->text();
}

TEST(SourceGrid, AnswersShowsAndCopiesAsAGridOfTheSameTexts)
{
    GridPair grids;
    EXPECT_TRUE(grids.Sourced.HasCellSource());
    ASSERT_EQ(grids.Sourced.ColCount(), Columns);
    ASSERT_EQ(grids.Sourced.RowCount(), Rows);
    // Inside and one past each edge.
    for (int row = -1; row <= Rows; ++row)
        for (int col = -1; col <= Columns; ++col)
            EXPECT_EQ(grids.Sourced.Cells(col, row), grids.Kept.Cells(col, row)) << col << ", " << row;
    EXPECT_EQ(grids.Sourced.Cells(0, 0), "Length");
    EXPECT_EQ(grids.Sourced.Cells(3, 0), "c3");
    EXPECT_EQ(grids.Sourced.Cells(0, 5), "5.000");
    EXPECT_EQ(grids.Sourced.Cells(1, 2), "v1/2");
    EXPECT_EQ(grids.Sourced.Cells(2, 3), "");

    // Shown: the same pixels (headings, corner, cells, the current cell), scrolled too.
    grids.Kept.show();
    grids.Sourced.show();
    for (const int row : {0, 2, 30}) {
        grids.Kept.setCurrentCell(row, 1);
        grids.Sourced.setCurrentIndex(grids.Sourced.model()->index(row, 1));
        QApplication::processEvents();
        EXPECT_TRUE(grids.Sourced.grab().toImage() == grids.Kept.grab().toImage()) << row;
    }

    // Copied: the current cell's text, an empty one too.
    for (const auto &[row, col, text] : {std::tuple{3, 1, "v2/4"}, std::tuple{2, 1, ""}}) {
        grids.Kept.setCurrentCell(row, col);
        grids.Sourced.setCurrentIndex(grids.Sourced.model()->index(row, col));
        EXPECT_EQ(Copied(grids.Kept), text);
        EXPECT_EQ(Copied(grids.Sourced), text);
    }
}

// Only the headings of row 0 are the grid's own; its other cells are the source's.
TEST(SourceGrid, HoldsTheHeadingsAndClearsThem)
{
    TSourceGrid grid;
    EXPECT_EQ(grid.ColCount(), 1);
    EXPECT_EQ(grid.RowCount(), 1);
    grid.SetColCount(3);
    grid.SetRowCount(4);
    grid.SetCells(0, 0, "corner");
    grid.SetCells(2, 0, "heading");
    grid.SetCells(1, 2, "cell");
    grid.SetCells(0, 2, "row heading");
    grid.SetCells(3, 0, "outside");
    EXPECT_EQ(grid.Cells(0, 0), "corner");
    EXPECT_EQ(grid.Cells(2, 0), "heading");
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), "heading");
    EXPECT_EQ(grid.Cells(1, 0), "");
    EXPECT_EQ(grid.Cells(1, 2), "");
    EXPECT_EQ(grid.Cells(0, 2), "");
    EXPECT_EQ(grid.Cells(3, 0), "");
    EXPECT_FALSE(grid.HasCellSource());

    grid.SetCellSource([](int col, int row) { return QStringLiteral("%1:%2").arg(col).arg(row); });
    EXPECT_EQ(grid.Cells(1, 2), "1:2");
    EXPECT_EQ(grid.model()->headerData(2, Qt::Vertical).toString(), "0:3");
    // Fewer columns: their headings go.
    grid.SetColCount(2);
    EXPECT_EQ(grid.Cells(2, 0), "");
    EXPECT_EQ(grid.Cells(2, 1), "");
    grid.SetColCount(0);
    EXPECT_EQ(grid.ColCount(), 1);

    grid.SetColCount(3);
    grid.SetCells(1, 0, "again");
    grid.setCurrentIndex(grid.model()->index(1, 1));
    grid.Clear();
    EXPECT_EQ(grid.ColCount(), 3);
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_FALSE(grid.HasCellSource());
    EXPECT_EQ(grid.Cells(0, 0), "");
    EXPECT_EQ(grid.Cells(1, 0), "");
    EXPECT_EQ(grid.Cells(1, 2), "");
    EXPECT_FALSE(grid.currentIndex().isValid());
}

// Typing moves to the cells a string grid of the same texts moves to.
TEST(SourceGrid, TypingFindsTheCellsAGridOfTextsFinds)
{
    const auto text = [](int col, int row) {
        static const char *const words[] = {"apple", "banana", "avocado", "Apricot",
                                            "blue",  "aaron",  "",        "abc"};
        return col == 0 ? QString::number(row) : QString::fromLatin1(words[(row - 1 + col - 1) % 8]);
    };
    TStringGrid kept;
    TSourceGrid sourced;
    kept.SetColCount(3);
    kept.SetRowCount(21);
    sourced.SetColCount(3);
    sourced.SetRowCount(21);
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
        {"aa", 10, 1}, {"bb", -1, -1}, {"aa", 5, 0},   {"aaa", 5, 0},   {"2", 19, 1},
    };
    for (const auto &step : steps) {
        kept.keyboardSearch(QString());
        sourced.keyboardSearch(QString());
        if (step.Row >= 0) {
            kept.setCurrentCell(step.Row, step.Col);
            sourced.setCurrentIndex(sourced.model()->index(step.Row, step.Col));
        }
        for (const QChar key : QString::fromLatin1(step.Typed)) {
            kept.keyboardSearch(QString(key));
            sourced.keyboardSearch(QString(key));
        }
        EXPECT_EQ(sourced.currentIndex().row(), kept.currentRow()) << step.Typed;
        EXPECT_EQ(sourced.currentIndex().column(), kept.currentColumn()) << step.Typed;
    }
}

// A million rows: the view has them all, of one height, and the source is asked only
// for the cells and row headings in view, never outside the grid.
TEST(SourceGrid, ALongTableAsksOnlyForTheCellsInView)
{
    constexpr int LongRows = 1000000;
    int asked = 0;
    int outside = 0;
    TSourceGrid grid;
    grid.resize(400, 300);
    grid.SetColCount(Columns);
    grid.SetCellSource([&](int col, int row) {
        ++asked;
        outside += col < 0 || col >= Columns || row < 1 || row > LongRows;
        return QString::number(row);
    });
    grid.SetRowCount(LongRows + 1);
    EXPECT_EQ(grid.model()->rowCount(), LongRows);
    EXPECT_EQ(grid.verticalHeader()->count(), LongRows);
    EXPECT_EQ(grid.verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_EQ(grid.verticalHeader()->sectionSize(LongRows - 1), grid.verticalHeader()->defaultSectionSize());
    EXPECT_EQ(asked, 0);

    grid.show();
    grid.grab();
    // A few paints of the rows in view (about 16 of them, 4 texts each), not a row's
    // worth of the million.
    constexpr int AFewPaints = 2000;
    EXPECT_GT(asked, 0);
    EXPECT_LT(asked, AFewPaints);

    // The last rows, scrolled to.
    asked = 0;
    grid.scrollToBottom();
    grid.setCurrentIndex(grid.model()->index(LongRows - 1, 2));
    grid.grab();
    EXPECT_LT(asked, AFewPaints);
    EXPECT_EQ(grid.Cells(3, LongRows), QString::number(LongRows));
    EXPECT_EQ(grid.Cells(3, LongRows + 1), "");
    EXPECT_EQ(Copied(grid), QString::number(LongRows));
    EXPECT_EQ(outside, 0);
}

// Column 0 is the fixed one; the plain columns take the default width, new ones too,
// and each may have its own.
TEST(SourceGrid, ColumnWidths)
{
    TSourceGrid grid;
    grid.SetColCount(3);
    grid.SetColWidth(2, 40);
    grid.SetDefaultColWidth(120);
    grid.SetColWidth(0, 75);
    grid.SetColCount(4);
    grid.SetColWidth(2, 50);
    const struct {
        int Col, Width;
    } widths[] = {{0, 75}, {1, 120}, {2, 50}, {3, 120}};
    for (const auto &[col, width] : widths)
        EXPECT_EQ(grid.ColWidth(col), width) << col;
    EXPECT_EQ(grid.DefaultColWidth(), 120);
    EXPECT_EQ(grid.verticalHeader()->width(), 75);
}

} // namespace
