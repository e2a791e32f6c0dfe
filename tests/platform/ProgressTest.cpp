#include "platform/Progress.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

class TRecorder : public progress::TListener
{
  public:
    void Show(int percent) override { Shown.push_back(percent); }
    std::vector<int> Shown;
};

// Installs the recorder for one test and takes it away again.
class ProgressReports : public ::testing::Test
{
  protected:
    void SetUp() override { Before = progress::SetListener(&Recorder); }
    void TearDown() override { progress::SetListener(Before); }

    TRecorder Recorder;
    progress::TListener *Before = nullptr;
};

} // namespace

TEST_F(ProgressReports, StepsMapTheirOwnProgressIntoTheWholeRun)
{
    {
        const progress::TStep reading(0, 0.5);
        progress::Report(0, 100);
        progress::Report(50, 100);
        progress::Report(100, 100);
    }
    {
        const progress::TStep sheets(0.5, 1);
        // A step inside a step: the drawing of the second half of the sheets.
        const progress::TStep secondHalf(0.5, 1);
        progress::Report(0, 4);
        progress::Report(4, 4);
    }
    EXPECT_EQ(Recorder.Shown, (std::vector<int>{0, 25, 50, 75, 100}));
}

TEST_F(ProgressReports, EachPercentIsShownOnceAndOddCountsStayInRange)
{
    for (int line = 0; line < 1000; ++line)
        progress::Report(line, 1000);
    EXPECT_EQ(Recorder.Shown.size(), 100u);
    Recorder.Shown.clear();
    progress::Report(-5, 10); // before the start
    progress::Report(50, 10); // past the end
    progress::Report(3, 0);   // a step of nothing is done
    EXPECT_EQ(Recorder.Shown, (std::vector<int>{0, 100}));
}

TEST(ProgressWithoutListener, ReportsAreDropped)
{
    progress::TListener *before = progress::SetListener(nullptr);
    progress::Report(1, 2);
    EXPECT_EQ(progress::Listener(), nullptr);
    progress::SetListener(before);
}
