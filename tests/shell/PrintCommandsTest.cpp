// The print commands: the page range split into sheet and dissipation pages, the
// data table's interval, and the messages without a window.
#include "ShellFixture.h"

#include "shell/PrintCommands.h"

namespace
{

class PrintCommandsTest : public ShellTest
{
};

TEST_F(PrintCommandsTest, RangeSplitsIntoSheetAndDissipationPages)
{
    struct Case {
        int from, to, g, d;
        TPrintPages pages;
    };
    const std::vector<Case> cases = {
        {1, 5, 3, 2, {1, 3, 1, 2}}, // the whole document
        {2, 5, 3, 2, {2, 3, 1, 2}}, // sheets, then dissipation from its first page
        {4, 5, 3, 2, {1, 0, 1, 2}}, // dissipation only
        {5, 5, 3, 2, {1, 0, 2, 2}}, //
        {2, 3, 3, 2, {2, 3, 1, 0}}, // sheets only
        {1, 3, 3, 0, {1, 3, 1, 0}}, // without dissipation the maximum is G
    };
    for (const Case &c : cases)
        EXPECT_EQ(MapPrintRange(c.from, c.to, c.g, c.d), c.pages) << c.from << ".." << c.to;
}

TEST_F(PrintCommandsTest, DataTableIntervalFallsBackToTen)
{
    const std::vector<std::pair<const char *, int>> cases = {{"10", 10}, {"3", 3}, {"2.5", 10}, {"0", 10},
                                                             {"-4", 10}, {"", 10}, {"abc", 10}};
    for (const auto &[answer, interval] : cases)
        EXPECT_EQ(DataTableInterval(answer), interval) << answer;
}

TEST_F(PrintCommandsTest, WithoutAWindowEachCommandSaysSo)
{
    auto w = MakeWindow();
    print1Click(*w);
    Printall1Click(*w);
    drawdataClick(*w);
    ASSERT_EQ(Messages.Messages().size(), 3u);
    EXPECT_EQ(Messages.Messages()[0].Text, "There is no file opened");
    EXPECT_EQ(Messages.Messages()[1].Text, "There is no CPT-file opened");
    EXPECT_EQ(Messages.Messages()[2].Text, "There is no CPT-file opened");
}

} // namespace
