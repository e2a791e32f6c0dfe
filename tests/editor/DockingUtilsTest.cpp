// The docking of the two tool forms onto each other: the drop zones, the hosts a drop
// makes, and what undocking and closing do to a host.
#include "editor/DockingUtils.h"
#include "editor/ConjoinDockHost.h"
#include "editor/HeaderEditor.h"
#include "editor/ProjectView.h"
#include "editor/TabDockHost.h"

#include <QApplication>
#include <QMimeData>
#include <QSplitter>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <memory>

namespace
{

struct Zone {
    QPoint Mouse;
    TAlign Align;
    QRect Rect; // left, top, width, height
};

// Each zone pairs a client point with the side the test expects and the rectangle it expects for a
// client of 220 by 341. The numbers put the edge bands at a fifth: left is x below 44, right is x
// from 176, top is y below 68, bottom is y from 272. Left, top, right and bottom each take half
// the client. A middle drop takes the centre three fifths. The point (43, 0) lies in both the left
// and top bands, and its expected answer is alLeft.
TEST(ComputeDockingRect, ZonesOfTheProjectViewsClientArea)
{
    const QSize client(220, 341);
    // This is a sentinel rectangle. A miss (alNone) must hand it back unchanged, so the test can
    // tell a miss from a zone that happens to leave the rectangle alone.
    const QRect untouched(1, 2, 3, 4);
    const Zone zones[] = {
        {{10, 100}, alLeft, QRect(0, 0, 110, 341)},
        {{100, 10}, alTop, QRect(0, 0, 220, 170)},
        {{200, 100}, alRight, QRect(110, 0, 110, 341)},
        {{100, 300}, alBottom, QRect(0, 170, 220, 171)},
        {{100, 100}, alClient, QRect(44, 68, 132, 204)},
        {{44, 0}, alTop, QRect(0, 0, 220, 170)},
        {{43, 0}, alLeft, QRect(0, 0, 110, 341)},
        {{176, 100}, alRight, QRect(110, 0, 110, 341)},
        {{100, 272}, alBottom, QRect(0, 170, 220, 171)},
        {{100, 68}, alClient, QRect(44, 68, 132, 204)},
        {{220, 10}, alNone, untouched},
        {{-1, 10}, alNone, untouched},
        {{100, 341}, alNone, untouched},
    };
    for (const Zone &zone : zones) {
        // The rectangle is reset before each zone, so a miss is judged against the sentinel and
        // not against the previous zone's result.
        QRect rect = untouched;
        EXPECT_EQ(ComputeDockingRect(client, zone.Mouse, rect), zone.Align)
            << zone.Mouse.x() << "," << zone.Mouse.y();
        EXPECT_EQ(rect, zone.Rect) << zone.Mouse.x() << "," << zone.Mouse.y();
    }
}

class DockingTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        Projects = std::make_unique<TViewPrjDockForm>();
        Header = std::make_unique<TCPTHeaderDockForm>();
        // The project view gets the same 220 by 341 size as the zone table, so the drop points
        // below land in the zones worked out there.
        Projects->setGeometry(100, 100, 220, 341);
        Header->setGeometry(400, 100, 400, 775);
        Projects->show();
        Header->show();
        // Events are processed so both forms are shown before any test maps client points to
        // screen points.
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The forms are freed first, and only the hosts still left as top-level windows are
        // deleted after them.
        Projects.reset();
        Header.reset();
        // Hosts left over free themselves.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (qobject_cast<TConjoinDockHost *>(top) || qobject_cast<TTabDockHost *>(top))
                delete top;
    }

    // Drops Dragged onto Target at a point of Target's client area.
    static void Drop(TDockToolForm &Dragged, TDockToolForm &Target, QPoint ClientPos)
    {
        TTransparentDragDockObject drag(&Dragged);
        const QPoint screen = Target.mapToGlobal(ClientPos);
        // An assertion here only leaves Drop, so a refused DockOver stops the drop without ending
        // the calling test.
        ASSERT_TRUE(Target.DockOver(drag, screen));
        Target.DockDrop(drag, screen);
    }

    std::unique_ptr<TViewPrjDockForm> Projects;
    std::unique_ptr<TCPTHeaderDockForm> Header;
};

TEST_F(DockingTest, TheFormsCaptionsAndWhatTheyAccept)
{
    EXPECT_EQ(Projects->windowTitle(), "Projects");
    EXPECT_EQ(Header->windowTitle(), "Information on project and Cone Penetration Test ");
    TTransparentDragDockObject dragProjects(Projects.get());
    TTransparentDragDockObject dragHeader(Header.get());
    EXPECT_TRUE(Projects->DockOver(dragHeader, Projects->mapToGlobal(QPoint(10, 100))));
    // The accepted drop rectangle is the left half of the project view in screen coordinates,
    // matching the first zone of the table.
    EXPECT_EQ(dragHeader.DockRect, QRect(Projects->mapToGlobal(QPoint(0, 0)), QSize(110, 341)));
    // The header editor refuses the project view, yet accepts a drag of itself.
    EXPECT_FALSE(Header->DockOver(dragProjects, Header->mapToGlobal(QPoint(10, 100))));
    EXPECT_TRUE(Header->DockOver(dragHeader, Header->mapToGlobal(QPoint(10, 100))));
}

TEST_F(DockingTest, ADropOnTheLeftFifthMakesAConjoinHost)
{
    Drop(*Header, *Projects, QPoint(10, 100));

    auto *host = dynamic_cast<TConjoinDockHost *>(Projects->HostDockSite());
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(Header->HostDockSite(), host);
    // After a left drop, the dropped form is listed before the target, and the caption joins both
    // titles, each followed by a space.
    EXPECT_EQ(host->DockClients(), (QList<TDockClient *>{Header.get(), Projects.get()}));
    EXPECT_EQ(host->windowTitle(), "Information on project and Cone Penetration Test  Projects ");
    EXPECT_FALSE(Projects->DockSite);
    EXPECT_FALSE(Header->DockSite);
    EXPECT_TRUE(host->isVisible());
    // Side by side: the header editor on the left.
    auto *splitter = host->findChild<QSplitter *>();
    ASSERT_NE(splitter, nullptr);
    EXPECT_EQ(splitter->orientation(), Qt::Horizontal);
}

TEST_F(DockingTest, ClosingTheLastVisibleFormOfAConjoinHostHidesIt)
{
    Drop(*Header, *Projects, QPoint(100, 300));
    auto *host = dynamic_cast<TConjoinDockHost *>(Projects->HostDockSite());
    ASSERT_NE(host, nullptr);
    // A bottom drop puts the target first, so the caption's order is reversed compared with the
    // left drop.
    EXPECT_EQ(host->windowTitle(), "Projects Information on project and Cone Penetration Test  ");

    Header->close();
    EXPECT_TRUE(Header->isHidden());
    // Closing a client takes its title out of the caption. The host hides only once no client is
    // visible, and its caption is then empty.
    EXPECT_EQ(host->windowTitle(), "Projects ");
    EXPECT_TRUE(host->isVisible());
    Projects->close();
    EXPECT_EQ(host->windowTitle(), "");
    EXPECT_FALSE(host->isVisible());
}

TEST_F(DockingTest, UndockingOneOfTwoClosesTheHostAndFloatsTheOther)
{
    Drop(*Header, *Projects, QPoint(200, 100));
    QPointer<TConjoinDockHost> host = dynamic_cast<TConjoinDockHost *>(Projects->HostDockSite());
    ASSERT_TRUE(host);
    Header->ManualFloat(QRect(50, 50, 300, 400));
    EXPECT_TRUE(Header->Floating());
    // A floating form has its DockSite set again, while the host already shows only the form that
    // stayed.
    EXPECT_TRUE(Header->DockSite);
    EXPECT_EQ(host->windowTitle(), "Projects ");
    // The host closes after the undock, not inside it.
    EXPECT_EQ(Projects->HostDockSite(), host.data());
    QApplication::processEvents();
    // The host's deletion is posted rather than done at once, so deferred deletions are delivered
    // before the pointer is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(host.isNull());
    EXPECT_TRUE(Projects->Floating());
    EXPECT_TRUE(Projects->isWindow());
    EXPECT_TRUE(Projects->isVisible());
}

TEST_F(DockingTest, ADropInTheMiddleMakesATabHost)
{
    // A middle drop makes a tab host. The target becomes page 0 and the dragged form page 1.
    Drop(*Header, *Projects, QPoint(100, 100));

    auto *host = dynamic_cast<TTabDockHost *>(Projects->HostDockSite());
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->PageControl1->count(), 2);
    EXPECT_EQ(host->PageControl1->widget(0), Projects.get());
    EXPECT_EQ(host->PageControl1->widget(1), Header.get());
    EXPECT_EQ(host->PageControl1->tabText(0), "Projects");

    QPointer<TTabDockHost> watched = host;
    host->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Two pages: the host only hides.
    ASSERT_TRUE(watched);
    EXPECT_FALSE(host->isVisible());
    // Floating one of two pages leaves a single page, and that closes the host and floats the form
    // that remains.
    Header->ManualFloat(QRect(50, 50, 300, 400));
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
    EXPECT_TRUE(Projects->Floating());
}

TEST_F(DockingTest, ADragShowsWhereTheFormWouldLandAndDropsThere)
{
    Header->BeginDockDrag();
    ASSERT_NE(Header->DragObject(), nullptr);
    const QPoint overLeftFifth = Projects->mapToGlobal(QPoint(10, 100));
    // Moving over the left band sets the target and shows the drag image where the form would
    // land.
    Header->MoveDockDrag(overLeftFifth);
    EXPECT_EQ(Header->DragObject()->DragTarget, Projects.get());
    EXPECT_TRUE(TransparentForm()->isVisible());
    EXPECT_EQ(TransparentForm()->geometry(), QRect(Projects->mapToGlobal(QPoint(0, 0)), QSize(110, 341)));
    // Over nothing: no target, no image.
    Header->MoveDockDrag(QPoint(5000, 5000));
    EXPECT_EQ(Header->DragObject()->DragTarget, nullptr);
    EXPECT_FALSE(TransparentForm()->isVisible());

    Header->MoveDockDrag(overLeftFifth);
    // Ending the drag over that band docks the form as DockDrop would, and clears the drag object
    // and the image.
    Header->EndDockDrag(overLeftFifth);
    EXPECT_EQ(Header->DragObject(), nullptr);
    EXPECT_FALSE(TransparentForm()->isVisible());
    EXPECT_NE(dynamic_cast<TConjoinDockHost *>(Header->HostDockSite()), nullptr);

    // Dropped over nothing, a docked form floats where it was let go.
    Header->BeginDockDrag();
    // A drag from a docked form that ends over no form floats it at the point where it was let go.
    Header->EndDockDrag(QPoint(3000, 3000));
    EXPECT_TRUE(Header->Floating());
    EXPECT_TRUE(Header->isWindow());
}

TEST_F(DockingTest, TheDragImageFollowsTheDockRectangle)
{
    TTransparentDragDockObject drag(Header.get());
    EXPECT_FALSE(drag.GetEraseWhenMoving());
    drag.DockRect = QRect(10, 20, 110, 341);
    drag.DrawDragDockImage();
    TTransparentForm *image = TransparentForm();
    // TransparentForm returns the same window on each call, so every drag shares one image.
    EXPECT_EQ(image, TransparentForm());
    EXPECT_TRUE(image->isVisible());
    EXPECT_EQ(image->geometry(), drag.DockRect);
    // The opacity is checked against 100/255, within a tolerance that covers rounding.
    EXPECT_NEAR(image->windowOpacity(), 100.0 / 255.0, 0.005);
    EXPECT_TRUE(image->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(image->windowFlags() & Qt::WindowTransparentForInput);
    EXPECT_TRUE(image->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(image->palette().color(QPalette::Window), image->palette().color(QPalette::Highlight));
    drag.EraseDragDockImage();
    EXPECT_FALSE(image->isVisible());
}

TEST_F(DockingTest, TheProjectViewDragsItsSelectedEntriesInTreeOrder)
{
    TCPTTreeView *tree = Projects->CPTTreeView;
    auto *root = new TCPTFileNode("Projects (/p)", nullptr, 10);
    tree->addTopLevelItem(root);
    auto *folder = new TCPTFileNode("a", std::make_unique<TCPTFileInfo>("/p/a/", false, Unknown), 7);
    root->addChild(folder);
    auto *s1 = new TCPTFileNode("S1.GEF", std::make_unique<TCPTFileInfo>("/p/a/S1.GEF", true, GEF), 2);
    auto *s2 = new TCPTFileNode("S2.GEF", std::make_unique<TCPTFileInfo>("/p/a/S2.GEF", true, GEF), 2);
    folder->addChild(s1);
    folder->addChild(s2);
    s2->setSelected(true);
    // The selection is made in reverse tree order, to show that the mime data follows the tree and
    // not the order of selection.
    s1->setSelected(true);

    std::unique_ptr<QMimeData> data(tree->mimeData(tree->selectedItems()));
    const std::vector<TCPTFileInfo> infos = DecodeCPTFileInfos(data.get());
    ASSERT_EQ(infos.size(), 2u);
    // FilePath holds the folder part of the entry, and FileName holds the file's own name.
    EXPECT_EQ(infos[0].FilePath, "/p/a/");
    EXPECT_EQ(infos[0].FileName, "S1.GEF");
    EXPECT_EQ(infos[1].FileName, "S2.GEF");
    EXPECT_TRUE(infos[1].IsFile);
    EXPECT_EQ(infos[1].CPTFileType, GEF);
    QMimeData other;
    other.setText("/p/a/S1.GEF");
    // Mime data holding only text is not decoded into entries.
    EXPECT_TRUE(DecodeCPTFileInfos(&other).empty());

    // Only siblings are selected together.
    folder->setSelected(true);
    tree->setCurrentItem(folder, 0, QItemSelectionModel::Select);
    // Selecting the folder, which is not a sibling of S1 and S2, drops their selection and leaves
    // the folder alone.
    EXPECT_EQ(tree->selectedItems(), QList<QTreeWidgetItem *>{folder});
}

} // namespace
