// The data editor's cells kept as numbers: the texts they show, the numbers behind
// them, texts of their own, and rows that come, go and move.
#include "editor/DataGridStore.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// Column 0 with two decimals, column 1 with one; three rows, the last empty.
TDataGridStore ThreeRows()
{
    TDataGridStore store;
    store.Reset({[](double v) { return QString::number(v, 'f', 2); },
                 [](double v) { return QString::number(v, 'f', 1); }});
    store.InsertRows(1, 3);
    store.SetValue(0, 1, 0.5);
    store.SetValue(1, 1, 1.26);
    store.SetGeneral(0, 2, 0.75);
    store.SetValue(1, 2, 2.04);
    return store;
}

TEST(DataGridStore, CellsShowTheirNumbersInTheirFormatOrTheirOwnText)
{
    TDataGridStore store = ThreeRows();
    ASSERT_EQ(store.Rows(), 3);
    ASSERT_EQ(store.Columns(), 2);
    store.SetText(1, 3, "x");
    const struct {
        int col, row;
        const char *text;
        bool number;
        double value;
    } cells[] = {
        {0, 1, "0.50", true, 0.5}, {1, 1, "1.3", true, 1.26}, {0, 2, "0.75", true, 0.75},
        {1, 2, "2.0", true, 2.04}, {0, 3, "", false, 0},      {1, 3, "x", false, 0},
        {2, 1, "", false, 0},      {0, 0, "", false, 0},      {0, 4, "", false, 0},
    };
    for (const auto &c : cells) {
        EXPECT_EQ(store.Text(c.col, c.row), c.text) << c.col << ", " << c.row;
        EXPECT_EQ(store.IsEmpty(c.col, c.row), QString::fromLatin1(c.text).isEmpty())
            << c.col << ", " << c.row;
        double value = -1;
        EXPECT_EQ(store.Number(c.col, c.row, value), c.number) << c.col << ", " << c.row;
        if (c.number) {
            EXPECT_EQ(value, c.value) << c.col << ", " << c.row;
        }
    }
}

TEST(DataGridStore, AnOwnTextIsReadAsTextUntilItIsTheNumbersTextAgain)
{
    TDataGridStore store = ThreeRows();
    double value = 0;
    store.SetText(1, 1, "7");
    EXPECT_EQ(store.Text(1, 1), "7");
    ASSERT_TRUE(store.Number(1, 1, value));
    EXPECT_EQ(value, 7);
    store.SetText(1, 1, "");
    EXPECT_TRUE(store.IsEmpty(1, 1));
    EXPECT_FALSE(store.Number(1, 1, value));
    // The rounded text of the number it was made from: the number again, not its text.
    store.SetText(1, 1, "1.3");
    ASSERT_TRUE(store.Number(1, 1, value));
    EXPECT_EQ(value, 1.26);
    // A text set on a cell in the general form.
    store.SetText(0, 2, "0.75");
    ASSERT_TRUE(store.Number(0, 2, value));
    EXPECT_EQ(value, 0.75);
    // A number set again drops the text of its own.
    store.SetText(1, 2, "abc");
    store.SetValue(1, 2, 3.0);
    EXPECT_EQ(store.Text(1, 2), "3.0");
}

TEST(DataGridStore, RowsComeGoAndMoveWithTheirNumbersAndTexts)
{
    TDataGridStore store = ThreeRows();
    store.SetText(1, 2, "own");
    store.InsertRows(2, 2);
    ASSERT_EQ(store.Rows(), 5);
    EXPECT_EQ(store.Text(1, 1), "1.3");
    EXPECT_TRUE(store.IsEmpty(1, 2));
    EXPECT_TRUE(store.IsEmpty(0, 3));
    EXPECT_EQ(store.Text(0, 4), "0.75");
    EXPECT_EQ(store.Text(1, 4), "own");

    store.Move(1, 1, 3);
    store.Move(1, 4, 2);
    store.Move(1, 5, 1);
    double value = 0;
    ASSERT_TRUE(store.Number(1, 3, value));
    EXPECT_EQ(value, 1.26);
    EXPECT_EQ(store.Text(1, 2), "own");
    EXPECT_TRUE(store.IsEmpty(1, 1));

    store.RemoveRows(1, 2);
    ASSERT_EQ(store.Rows(), 3);
    EXPECT_EQ(store.Text(1, 1), "1.3");
    EXPECT_EQ(store.Text(0, 2), "0.75");
    // Past the end: only the rows there are.
    store.RemoveRows(2, 10);
    EXPECT_EQ(store.Rows(), 1);
    store.RemoveRows(1, 1);
    EXPECT_EQ(store.Rows(), 0);
    EXPECT_EQ(store.Text(0, 1), "");
}

// The texts a column is measured by hold its longest: the smallest and largest number
// in its format wherever they lie, and its longest text of its own or general number.
TEST(DataGridStore, TheWidestTextsOfAColumnHoldItsLongest)
{
    const struct {
        const char *what;
        std::function<void(TDataGridStore &)> change;
        QStringList texts;
    } cases[] = {
        {"as made", [](TDataGridStore &) {}, {"1.3", "2.0"}},
        {"a far negative number",
         [](TDataGridStore &store) { store.SetValue(1, 3, -12345.6); },
         {"-12345.6", "2.0"}},
        {"texts of its own",
         [](TDataGridStore &store) {
             store.SetText(1, 1, "12");
             store.SetText(1, 3, "typed text");
         },
         {"2.0", "typed text"}},
        {"a general number longer than any text",
         [](TDataGridStore &store) { store.SetGeneral(1, 3, 1.0 / 3); },
         {"1.3", "2.0", "0.333333333333333"}},
        {"no number left", [](TDataGridStore &store) { store.RemoveRows(1, 3); }, {}},
    };
    for (const auto &c : cases) {
        TDataGridStore store = ThreeRows();
        c.change(store);
        EXPECT_EQ(store.WidestTexts(1), c.texts) << c.what;
    }
    EXPECT_EQ(ThreeRows().WidestTexts(2), QStringList()) << "a column the grid does not have";
}

} // namespace
