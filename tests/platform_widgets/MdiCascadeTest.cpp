// Cascading the document windows: two thirds of the area each, a title bar's height
// apart, the active one on top; one window fills the area.
#include "platform/widgets/MdiCascade.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <gtest/gtest.h>

TEST(CascadeFrames, TwoThirdsOfTheAreaATitleBarApart)
{
    const QSize area(900, 600);
    const std::vector<QRect> three = CascadeFrames(area, 3, 20);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[0], QRect(0, 0, 600, 400));
    EXPECT_EQ(three[1], QRect(20, 20, 600, 400));
    EXPECT_EQ(three[2], QRect(40, 40, 600, 400));

    EXPECT_EQ(CascadeFrames(area, 1, 20), std::vector<QRect>({QRect(0, 0, 900, 600)}));
    EXPECT_TRUE(CascadeFrames(area, 0, 20).empty());
    EXPECT_TRUE(CascadeFrames(QSize(0, 0), 2, 20).empty());

    // Past the bottom of the area the cascade starts again at the top left.
    const std::vector<QRect> many = CascadeFrames(area, 12, 20);
    for (const QRect &frame : many)
        EXPECT_TRUE(QRect(QPoint(0, 0), area).contains(frame)) << frame.x() << "," << frame.y();
    EXPECT_EQ(many[10].topLeft(), QPoint(200, 200));
    EXPECT_EQ(many[11].topLeft(), QPoint(0, 0));
}

// A window whose contents need more than its cascade frame gets the room they need,
// moved back into the area as far as that takes; where the area is smaller still, it
// starts at the area's top left.
TEST(CascadeFrames, AWindowIsGivenTheRoomItsContentsNeedWithinTheArea)
{
    const QSize area(900, 600);
    const struct {
        const char *name;
        QRect frame;
        QSize smallest;
        QRect given;
    } cases[] = {
        {"room enough", {40, 40, 600, 400}, {300, 200}, {40, 40, 600, 400}},
        {"taller, room below", {20, 20, 600, 400}, {550, 572}, {20, 20, 600, 572}},
        {"taller, moved up", {100, 100, 600, 400}, {550, 572}, {100, 28, 600, 572}},
        {"wider, moved left", {200, 100, 600, 400}, {800, 300}, {100, 100, 800, 400}},
        {"larger than the area", {60, 60, 600, 400}, {1000, 700}, {0, 0, 1000, 700}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FrameWithin(c.frame, c.smallest, area), c.given) << c.name;
}

TEST(CascadeDocumentWindows, WindowsOfTheAreaInTheirOrderTheActiveOnTop)
{
    QMdiArea area;
    area.resize(960, 660);
    area.show();
    std::vector<QMdiSubWindow *> windows;
    for (int i = 0; i < 3; ++i) {
        QMdiSubWindow *window = area.addSubWindow(new QLabel(QStringLiteral("sounding %1").arg(i)));
        window->resize(200, 150);
        window->show();
        windows.push_back(window);
    }
    area.setActiveSubWindow(windows[0]);

    CascadeDocumentWindows(area);
    const QSize viewport = area.viewport()->size();
    const int step = area.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows[0]);
    const QSize size(viewport.width() * 2 / 3, viewport.height() * 2 / 3);
    // The active window goes last, on top of the others.
    EXPECT_EQ(windows[1]->geometry(), QRect(QPoint(0, 0), size));
    EXPECT_EQ(windows[2]->geometry(), QRect(QPoint(step, step), size));
    EXPECT_EQ(windows[0]->geometry(), QRect(QPoint(2 * step, 2 * step), size));
    EXPECT_EQ(area.activeSubWindow(), windows[0]);
    EXPECT_EQ(area.subWindowList(QMdiArea::StackingOrder).last(), windows[0]);

    // One window left fills the area, also when it was maximised.
    delete windows[1];
    delete windows[2];
    windows[0]->showMaximized();
    CascadeDocumentWindows(area);
    EXPECT_FALSE(windows[0]->isMaximized());
    EXPECT_EQ(windows[0]->geometry(), QRect(QPoint(0, 0), viewport));
}
