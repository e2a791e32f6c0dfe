// The string grid with its fixed row and column.
#include "platform/widgets/StringGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>

#include <memory>
#include <vector>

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

namespace
{

// A store of texts by (column, row), rows kept in order.
class TextStore : public TCellStore
{
  public:
    explicit TextStore(int columns) : Columns(columns) {}
    QString Text(int col, int row) const override
    {
        return col < Columns && row >= 1 && row <= int(Rows.size()) ? Rows[std::size_t(row - 1)][col]
                                                                    : QString();
    }
    void SetText(int col, int row, const QString &text) override
    {
        if (col < Columns && row >= 1 && row <= int(Rows.size()))
            Rows[std::size_t(row - 1)][col] = text;
    }
    void InsertRows(int row, int count) override
    {
        Rows.insert(Rows.begin() + (row - 1), std::size_t(count), QStringList(Columns));
    }
    void RemoveRows(int row, int count) override
    {
        Rows.erase(Rows.begin() + (row - 1), Rows.begin() + (row - 1 + count));
    }
    int Columns;
    std::vector<QStringList> Rows;
};

} // namespace

// An edited grid over a store: texts set, typed and copied are the store's, its rows
// come and go with the grid's, and only the current cell has an item, one that reads
// and writes the store.
TEST(StringGrid, ACellStoreHoldsTheTextsSetTypedAndCopied)
{
    TStringGrid grid;
    grid.setEditTriggers(QAbstractItemView::AllEditTriggers);
    auto store = std::make_shared<TextStore>(3);
    grid.SetCellStore(store);
    EXPECT_EQ(grid.CellStore(), store.get());
    grid.SetColCount(3);
    grid.SetRowCount(5);
    ASSERT_EQ(store->Rows.size(), 4u);
    grid.SetCells(0, 0, "Length");
    grid.SetCells(1, 0, "qc");
    for (int row = 1; row < 5; ++row) {
        grid.SetCells(0, row, QString::number(row));
        grid.SetCells(1, row, QStringLiteral("a%1").arg(row));
    }
    EXPECT_EQ(store->Rows[1][0], "2");
    EXPECT_EQ(store->Rows[2][1], "a3");
    EXPECT_EQ(grid.Cells(0, 0), "Length");
    EXPECT_EQ(grid.Cells(1, 0), "qc");
    EXPECT_EQ(grid.Cells(0, 3), "3");
    EXPECT_EQ(grid.Cells(1, 4), "a4");
    EXPECT_EQ(grid.verticalHeaderItem(0), nullptr);
    EXPECT_EQ(grid.item(0, 0), nullptr);

    // Rows go and come at the end and in the middle.
    grid.removeRow(1);
    ASSERT_EQ(store->Rows.size(), 3u);
    EXPECT_EQ(grid.Cells(1, 2), "a3");
    grid.insertRow(0);
    EXPECT_EQ(grid.Cells(1, 1), "");
    EXPECT_EQ(grid.Cells(1, 2), "a1");
    grid.SetRowCount(3);
    ASSERT_EQ(store->Rows.size(), 2u);
    EXPECT_EQ(grid.Cells(1, 2), "a1");

    // The current cell's item stands for the store's cell.
    grid.setCurrentCell(1, 0);
    QTableWidgetItem *current = grid.item(1, 0);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->text(), "a1");
    current->setText("typed");
    EXPECT_EQ(store->Rows[1][1], "typed");
    grid.SetCells(1, 2, "set");
    EXPECT_EQ(current->text(), "set");
    grid.setCurrentCell(0, 1);
    EXPECT_EQ(grid.item(1, 0), nullptr);
    ASSERT_NE(grid.item(0, 1), nullptr);
    int items = 0;
    for (int row = 0; row < grid.rowCount(); ++row)
        for (int col = 0; col < grid.columnCount(); ++col)
            items += grid.item(row, col) != nullptr;
    EXPECT_EQ(items, 1);

    // An edit ends in the store, in the current cell and in any other.
    grid.SetCells(2, 1, "b1");
    grid.SetCells(2, 2, "b2");
    grid.show();
    for (const QModelIndex &at : {grid.model()->index(0, 1), grid.model()->index(1, 1)}) {
        grid.edit(at);
        QLineEdit *editor = nullptr;
        for (QLineEdit *any : grid.viewport()->findChildren<QLineEdit *>())
            if (any->isVisible())
                editor = any;
        ASSERT_NE(editor, nullptr) << at.row();
        EXPECT_EQ(editor->text(), grid.Cells(2, at.row() + 1));
        editor->setText(QStringLiteral("edit %1").arg(at.row()));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(editor, &enter);
        QCoreApplication::processEvents();
        EXPECT_EQ(store->Rows[std::size_t(at.row())][2], QStringLiteral("edit %1").arg(at.row()));
    }

    // Copied: the store's text of the current cell.
    QGuiApplication::clipboard()->clear();
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    QApplication::sendEvent(&grid, &copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "edit 0");

    grid.SetCellStore(nullptr);
    EXPECT_EQ(grid.CellStore(), nullptr);
    EXPECT_EQ(grid.item(0, 1), nullptr);
    EXPECT_EQ(grid.Cells(1, 1), "");
}
