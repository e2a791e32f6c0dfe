// The main window's dock panels with the two tool forms, and the project tree that
// "View all projects" fills.
#include "DialogAnswers.h"
#include "ShellFixture.h"
#include "support/Samples.h"

#include "editor/CPTUtilRoutsEditor.h"
#include "editor/ConjoinDockHost.h"
#include "editor/DataEditor.h"
#include "editor/HeaderEditor.h"
#include "editor/ProjectView.h"
#include "editor/formsounding.h"
#include "model/sounding.h"
#include "platform/widgets/DockSites.h"
#include "platform/widgets/Ribbon.h"
#include "platform/widgets/StringGrid.h"
#include "shell/ProjectTree.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDockWidget>
#include <QMdiArea>
#include <QMimeData>
#include <QPointer>
#include <QTreeWidgetItemIterator>

namespace
{

void WriteText(const QString &path, const QByteArray &bytes)
{
    // QFile makes no folders, so the file's folder is made first; Truncate makes the file hold
    // exactly these bytes.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

// The tree as indented captions, one node a line.
QStringList Outline(const QTreeWidget *tree)
{
    // The iterator walks the tree in pre-order, and the depth is the count of parents, two spaces
    // for each level: a file under GEF, under a, under the root has depth 3 and gets six spaces,
    // as "      D1.GEF".
    QStringList lines;
    // The iterator takes a non-const tree; the walk only reads it.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(tree)); *it; ++it) {
        int depth = 0;
        for (QTreeWidgetItem *p = (*it)->parent(); p; p = p->parent())
            ++depth;
        lines << QString(2 * depth, QLatin1Char(' ')) + (*it)->text(0);
    }
    return lines;
}

QTreeWidgetItem *NodeNamed(const QTreeWidget *tree, const QString &caption)
{
    // Returns the first match in pre-order; captions repeat ("GEF" sits under a and under c), so
    // "GEF" finds the group under a.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(tree)); *it; ++it)
        if ((*it)->text(0) == caption)
            return *it;
    return nullptr;
}

class DockPanelsTest : public ShellTest
{
  protected:
    std::unique_ptr<TMainWindow> Shown()
    {
        // The window is sized and shown, and events are processed, so layout and show events have
        // settled before the tests read panel widths.
        auto w = MakeWindow();
        w->resize(1200, 800);
        w->show();
        QApplication::processEvents();
        return w;
    }
};

// ---------------------------------------------------------------- header editor

// A window made as the open road makes it: added to the document area and shown (it is
// then the active one, still unbound), then bound.
TSoundingForm *OpenWindow(TMainWindow &w, const QString &remark)
{
    // The window is parented to the main window, and it is added and shown before the sounding is
    // bound, so at activation it is still unbound.
    auto *form = new TSoundingForm(&w);
    w.MdiArea->addSubWindow(form);
    form->show();
    auto cpt = std::make_unique<TCpt>();
    cpt->FileName = QDir::temp().filePath(remark + ".GEF");
    cpt->Remark = remark;
    form->sounding(std::move(cpt));
    // Lets the activation and the binding reach the docked header editor before the caller checks
    // it.
    QApplication::processEvents();
    return form;
}

TEST_F(DockPanelsTest, ABoundWindowShowsItsSoundingInTheDockedHeaderEditorActivationRefills)
{
    auto w = Shown();
    TSoundingForm *a = OpenWindow(*w, "first");
    EXPECT_EQ(CPTHeaderDockForm->Sounding(), a->fssounding());
    // Row 21 of the header grid shows the sounding's Remark.
    EXPECT_EQ(CPTHeaderDockForm->HeaderStringGrid->Cells(1, 21), "first");
    EXPECT_TRUE(CPTHeaderDockForm->isVisible());
    EXPECT_EQ(CPTHeaderDockForm->HostDockSite(), w->LeftDockPanel);

    TSoundingForm *b = OpenWindow(*w, "second");
    EXPECT_EQ(CPTHeaderDockForm->HeaderStringGrid->Cells(1, 21), "second");
    // Activating a again must refill the editor from a's sounding, not keep b's.
    w->MdiArea->setActiveSubWindow(a);
    QApplication::processEvents();
    EXPECT_EQ(CPTHeaderDockForm->Sounding(), a->fssounding());
    EXPECT_EQ(CPTHeaderDockForm->HeaderStringGrid->Cells(1, 21), "first");

    // The header editor writes into the active window's sounding.
    CPTHeaderDockForm->HeaderStringGrid->SetCells(1, 22, "typed");
    // Row 22 holds Remark2, and only a, the active window, receives the typed text.
    EXPECT_EQ(a->fssounding()->Remark2, "typed");
    EXPECT_EQ(b->fssounding()->Remark2, "");
}

// The header editor keeps the state the user left it in: closed by the user, it stays
// closed when the next sounding is bound or the data editor is done, until "CPT Info"
// brings it back. The ribbon spans the window whatever the panel does.
TEST_F(DockPanelsTest, AHeaderEditorTheUserClosedStaysClosedUntilCptInfo)
{
    auto w = Shown();
    // The ribbon width is taken before any panel is shown, for comparison at the end.
    const int ribbonWidth = w->TarvaneRibbon->width();
    TSoundingForm *a = OpenWindow(*w, "first");
    ASSERT_TRUE(CPTHeaderDockForm->isVisible());
    EXPECT_EQ(w->TarvaneRibbon->width(), ribbonWidth);

    // A close by the program (the last window closes, the data editor docks) is no
    // choice of the user's: the next sounding shows the header editor again.
    CPTHeaderDockForm->close();
    OpenWindow(*w, "second");
    EXPECT_TRUE(CPTHeaderDockForm->isVisible());

    // The user's close goes through the grip's close button, unlike the program's close() above,
    // and only this close is kept across later bindings.
    CPTHeaderDockForm->findChild<QAbstractButton *>(QStringLiteral("GripCloseButton"))->click();
    QApplication::processEvents();
    ASSERT_TRUE(CPTHeaderDockForm->isHidden());
    // A panel with no visible form collapses to no width.
    EXPECT_EQ(w->LeftDockPanel->Width(), 0);
    OpenWindow(*w, "third");
    EXPECT_TRUE(CPTHeaderDockForm->isHidden());
    // Held by QPointer, since OK may destroy the data editor.
    QPointer<TEditDataNewForm> editor = a->EditClick();
    ASSERT_TRUE(editor);
    editor->OkButtonClick();
    QApplication::processEvents();
    EXPECT_TRUE(CPTHeaderDockForm->isHidden());
    EXPECT_EQ(w->LeftDockPanel->Width(), 0);

    // CPT Info is the only way back; the panel then regains its width of 350.
    w->ViewCPTInfoAction->trigger();
    EXPECT_TRUE(CPTHeaderDockForm->isVisible());
    OpenWindow(*w, "fourth");
    EXPECT_TRUE(CPTHeaderDockForm->isVisible());
    EXPECT_EQ(w->LeftDockPanel->Width(), 350);
    EXPECT_EQ(w->TarvaneRibbon->width(), ribbonWidth);
}

// ---------------------------------------------------------------- panels

TEST_F(DockPanelsTest, CptInfoDocksTheHeaderEditorLeftAndClosingItHidesThePanel)
{
    auto w = Shown();
    // A fresh window starts with both panels collapsed and the header editor hidden.
    EXPECT_EQ(w->LeftDockPanel->Width(), 0);
    EXPECT_EQ(w->RightDockPanel->Width(), 0);
    EXPECT_TRUE(CPTHeaderDockForm->isHidden());

    w->ViewCPTInfoAction->trigger();
    QApplication::processEvents();
    EXPECT_EQ(CPTHeaderDockForm->HostDockSite(), w->LeftDockPanel);
    EXPECT_TRUE(CPTHeaderDockForm->isVisible());
    EXPECT_EQ(w->LeftDockPanel->Width(), 350);
    // The panel's width and the width of its dock widget must agree.
    EXPECT_EQ(w->LeftDockPanel->Dock()->width(), 350);
    EXPECT_EQ(w->dockWidgetArea(w->LeftDockPanel->Dock()), Qt::LeftDockWidgetArea);

    CPTHeaderDockForm->close();
    EXPECT_TRUE(CPTHeaderDockForm->isHidden());
    EXPECT_EQ(w->LeftDockPanel->Width(), 0);
    // Closing the only form in the panel hides the panel's dock widget too.
    EXPECT_TRUE(w->LeftDockPanel->Dock()->isHidden());
}

TEST_F(DockPanelsTest, WithTwoFormsDockedClosingOneKeepsThePanel)
{
    auto w = Shown();
    w->ViewCPTInfoAction->trigger();
    ViewPrjDockForm->show();
    // alBottom next to the header editor places the project view below it, so the clients are
    // listed header first.
    ViewPrjDockForm->ManualDock(w->LeftDockPanel, alBottom, CPTHeaderDockForm);
    EXPECT_EQ(w->LeftDockPanel->DockClients(), (QList<TDockClient *>{CPTHeaderDockForm, ViewPrjDockForm}));

    ViewPrjDockForm->close();
    // One visible form is enough to keep the panel at 350.
    EXPECT_EQ(w->LeftDockPanel->Width(), 350);
    CPTHeaderDockForm->close();
    EXPECT_EQ(w->LeftDockPanel->Width(), 0);
}

TEST_F(DockPanelsTest, ViewAllProjectsDocksTheProjectViewRight)
{
    QTemporaryDir project;
    auto w = Shown();
    // An empty folder is set as the project folder before the action, since the action reads it to
    // fill the tree.
    w->ProjectDir = project.path();
    w->ViewallprojectsAction->trigger();
    QApplication::processEvents();
    EXPECT_EQ(ViewPrjDockForm->HostDockSite(), w->RightDockPanel);
    EXPECT_TRUE(ViewPrjDockForm->isVisible());
    // The right panel opens at 200, narrower than the left panel's 350.
    EXPECT_EQ(w->RightDockPanel->Width(), 200);
    EXPECT_EQ(w->RightDockPanel->Dock()->width(), 200);
    // An empty project folder: the root alone.
    EXPECT_EQ(Outline(ViewPrjDockForm->CPTTreeView), QStringList({"Projects (" + project.path() + ")"}));

    // Undocking the only form hides the panel; docking it into the left panel is allowed.
    ViewPrjDockForm->ManualDock(w->LeftDockPanel, alClient);
    EXPECT_EQ(w->RightDockPanel->Width(), 0);
    EXPECT_EQ(w->LeftDockPanel->Width(), 350);
    // Floating takes the form out of the left panel, which collapses, and makes the form its own
    // window.
    ViewPrjDockForm->ManualFloat(QRect(100, 100, 220, 341));
    EXPECT_EQ(w->LeftDockPanel->Width(), 0);
    EXPECT_TRUE(ViewPrjDockForm->isWindow());
}

TEST_F(DockPanelsTest, ThePanelsTakeOnlyTheToolForms)
{
    auto w = Shown();
    // A dock client that is neither tool form: both panels must refuse it, both in GetSiteInfo and
    // in the drag-over handlers.
    TDockClient stranger;
    TDragDockObject drag(&stranger);
    EXPECT_FALSE(w->LeftDockPanel->GetSiteInfo(&stranger));
    EXPECT_FALSE(w->LeftDockPanelDockOver(drag, QPoint()));
    EXPECT_FALSE(w->RightDockPanelDockOver(drag, QPoint()));

    TDragDockObject header(CPTHeaderDockForm);
    EXPECT_TRUE(w->LeftDockPanel->GetSiteInfo(CPTHeaderDockForm));
    EXPECT_TRUE(w->RightDockPanel->GetSiteInfo(ViewPrjDockForm));
    ASSERT_TRUE(w->LeftDockPanelDockOver(header, QPoint()));
    const QPoint left = w->LeftDockPanel->Dock()->mapToGlobal(QPoint(0, 0));
    // Over the left panel the drop rectangle starts at the dock's top-left corner, is 400 wide and
    // is as tall as the dock.
    EXPECT_EQ(header.DockRect, QRect(left, QSize(400, w->LeftDockPanel->Dock()->height())));
    CPTHeaderDockForm->resize(400, 775);
    ASSERT_TRUE(w->RightDockPanelDockOver(header, QPoint()));
    const QPoint right = w->RightDockPanel->Dock()->mapToGlobal(QPoint(0, 0));
    // Over the right panel the rectangle ends at the dock's left edge and reaches 400 to its left,
    // at the dock's height.
    EXPECT_EQ(header.DockRect, QRect(right.x() - 400, right.y(), 400, w->RightDockPanel->Dock()->height()));
}

TEST_F(DockPanelsTest, AHiddenPanelTakesADragAtItsEdge)
{
    auto w = Shown();
    CPTHeaderDockForm->setGeometry(600, 100, 400, 600);
    CPTHeaderDockForm->show();
    QApplication::processEvents();
    // Three pixels inside the central widget's left edge, where the collapsed left panel lies.
    const QPoint edge = w->centralWidget()->mapToGlobal(QPoint(3, 300));
    // Begin, move and end must come in this order; the move sets the drag target that the end
    // docks into.
    CPTHeaderDockForm->BeginDockDrag();
    CPTHeaderDockForm->MoveDockDrag(edge);
    EXPECT_EQ(CPTHeaderDockForm->DragObject()->DragTarget, w->LeftDockPanel);
    CPTHeaderDockForm->EndDockDrag(edge);
    EXPECT_EQ(CPTHeaderDockForm->HostDockSite(), w->LeftDockPanel);
    EXPECT_EQ(w->LeftDockPanel->Width(), 350);
}

TEST_F(DockPanelsTest, ADropOntoAFormInAPanelDocksIntoThatPanel)
{
    auto w = Shown();
    w->ViewallprojectsAction->trigger();
    CPTHeaderDockForm->show();
    QApplication::processEvents();
    TTransparentDragDockObject drag(CPTHeaderDockForm);
    // Two pixels below the project view's top edge, centred, so the drop lands above that form.
    const QPoint top = ViewPrjDockForm->mapToGlobal(QPoint(ViewPrjDockForm->width() / 2, 2));
    ASSERT_TRUE(ViewPrjDockForm->DockOver(drag, top));
    ViewPrjDockForm->DockDrop(drag, top);

    EXPECT_EQ(CPTHeaderDockForm->HostDockSite(), w->RightDockPanel);
    // The header editor joins the right panel above the project view, and the panel keeps its
    // width of 200.
    EXPECT_EQ(w->RightDockPanel->DockClients(), (QList<TDockClient *>{CPTHeaderDockForm, ViewPrjDockForm}));
    EXPECT_EQ(w->RightDockPanel->Width(), 200);
}

TEST_F(DockPanelsTest, AConjoinHostOfBothFormsNamesBoth)
{
    auto w = Shown();
    ViewPrjDockForm->setGeometry(100, 100, 220, 341);
    ViewPrjDockForm->show();
    CPTHeaderDockForm->show();
    QApplication::processEvents();
    TTransparentDragDockObject drag(CPTHeaderDockForm);
    // Near the bottom of the 341-high floating project view, so neither form is in a panel and a
    // conjoin host is made for both.
    const QPoint bottom = ViewPrjDockForm->mapToGlobal(QPoint(100, 300));
    ViewPrjDockForm->DockDrop(drag, bottom);
    auto *host = dynamic_cast<TConjoinDockHost *>(ViewPrjDockForm->HostDockSite());
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->windowTitle(), "Projects Information on project and Cone Penetration Test  ");
    // Floated again, the forms leave the host, which closes itself.
    QPointer<TConjoinDockHost> watched = host;
    CPTHeaderDockForm->ManualFloat(QRect(400, 100, 400, 775));
    QApplication::processEvents();
    // The host removes itself later by deferred deletion, which processEvents alone does not run
    // outside an event loop; sending the posted DeferredDelete events runs it, so the QPointer
    // goes null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
    // Left alone by the host, the project view floats again.
    EXPECT_TRUE(ViewPrjDockForm->Floating());
}

// ---------------------------------------------------------------- project tree

class ProjectTreeTest : public DockPanelsTest
{
  protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SAMPLES();
        DockPanelsTest::SetUp();
        ASSERT_TRUE(FProject.isValid());
        // Real soundings where a drop opens them; small headers where only the kind counts.
        QDir().mkpath(P("a"));
        // A real sample is linked where a drop opens the file; D1.GEF only needs a header whose
        // report code marks it as a dissipation file.
        ASSERT_TRUE(QFile::link(samples::qpath("minimal.gef"), P("a/S1.GEF")));
        WriteText(P("a/D1.GEF"), "#GEFID= 1, 1, 0\r\n#REPORTCODE= GEF-DISS-Report, 1, 1, 0\r\n#EOH=\r\n");
        // The fixture files are named S1.*; the replace writes them as a/S2.012 and a/S2.112.
        for (const char *name : {"S1.012", "S1.112"})
            WriteText(P(QStringLiteral("a/") + QString(name).replace("S1", "S2")),
                      ReadFixture(QStringLiteral("zero_one_cfip_sounding_with_dissipation/") + name));
        // A text file, and further down an empty folder named v1.0, which the expected outline
        // leaves out.
        WriteText(P("a/readme.dat"), "Notes on the project\r\n");
        QDir().mkpath(P("b/c"));
        ASSERT_TRUE(QFile::link(samples::qpath("tabs.gef"), P("b/c/S3.GEF")));
        QDir().mkpath(P("v1.0"));
    }

    QString P(const QString &name) const { return FProject.path() + QLatin1Char('/') + name; }

    // A missing fixture gives empty bytes, so SetUp still writes an empty file instead of failing
    // here.
    static QByteArray ReadFixture(const QString &name)
    {
        QFile file(QStringLiteral(TARVANE_TEST_DATA_DIR) + QLatin1Char('/') + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The temporary project folder and everything written into it go when the fixture is
    // destroyed.
    QTemporaryDir FProject;
};

TEST_F(ProjectTreeTest, FoldersGroupsAndFilesOfTheProjectFolder)
{
    auto w = Shown();
    w->ProjectDir = FProject.path();
    w->ViewallprojectsAction->trigger();
    const TCPTTreeView *tree = ViewPrjDockForm->CPTTreeView;
    // Files are grouped by kind under each folder ("GEF", "Raw data(0&1)"). Only S2.012 of the
    // pair is listed, readme.dat and v1.0 are missing, and b, which holds no files of its own, has
    // no group.
    EXPECT_EQ(Outline(tree), QStringList({"Projects (" + FProject.path() + ")", "  a", "    GEF",
                                          "      D1.GEF", "      S1.GEF", "    Raw data(0&1)", "      S2.012",
                                          "  b", "    c", "      GEF", "        S3.GEF"}));

    // A node missing from the tree fails here, before its file entry is read.
    for (const char *caption : {"S1.GEF", "D1.GEF", "S2.012", "Raw data(0&1)", "c", "S3.GEF", "a", "GEF"})
        ASSERT_NE(NodeNamed(tree, caption), nullptr) << caption;
    const TCPTFileInfo *s1 = CPTFileInfoOf(NodeNamed(tree, "S1.GEF"));
    ASSERT_NE(s1, nullptr);
    // FilePath is the folder with a trailing slash, and FileName is the bare name.
    EXPECT_EQ(s1->FilePath, P("a/"));
    EXPECT_EQ(s1->FileName, "S1.GEF");
    EXPECT_EQ(s1->CPTFileType, GEF);
    EXPECT_TRUE(s1->IsFile);
    EXPECT_EQ(CPTFileInfoOf(NodeNamed(tree, "D1.GEF"))->CPTFileType, GEF_PPD);
    EXPECT_EQ(CPTFileInfoOf(NodeNamed(tree, "S2.012"))->CPTFileType, CPT0_1);
    const TCPTFileInfo *group = CPTFileInfoOf(NodeNamed(tree, "Raw data(0&1)"));
    ASSERT_NE(group, nullptr);
    // The group's path is a 0_1 subfolder of a, though its files were written into a.
    EXPECT_EQ(group->FilePath, P("a/0_1/"));
    EXPECT_FALSE(group->IsFile);
    EXPECT_EQ(CPTFileInfoOf(NodeNamed(tree, "c"))->FilePath, P("b/c/"));
    // GetSubmap finds a group node by its path: the GEF group of c is S3.GEF's parent.
    EXPECT_EQ(GetSubmap(P("b/c/GEF/"), tree), NodeNamed(tree, "S3.GEF")->parent());

    const std::pair<const char *, int> images[] = {
        {"a", 7}, {"GEF", 6}, {"S1.GEF", 2}, {"Raw data(0&1)", 12}};
    for (const auto &[caption, image] : images)
        EXPECT_EQ(static_cast<TCPTFileNode *>(NodeNamed(tree, caption))->ImageIndex(), image) << caption;
    // The root node has an image of its own, 10.
    EXPECT_EQ(static_cast<TCPTFileNode *>(tree->topLevelItem(0))->ImageIndex(), 10);

    // Filled again, the tree is the same, not doubled.
    w->ViewallprojectsInTreeview(ViewPrjDockForm->CPTTreeView);
    // Refilling the same tree gives the same 11 lines, so the fill clears before adding.
    EXPECT_EQ(Outline(tree).size(), 11);
}

TEST_F(ProjectTreeTest, ADropOfSelectedNodesOpensTheFilesInTreeOrder)
{
    auto w = Shown();
    w->ProjectDir = FProject.path();
    w->ViewallprojectsAction->trigger();
    TCPTTreeView *tree = ViewPrjDockForm->CPTTreeView;
    {
        // Chosen across parents, as a drop may bring them.
        const QSignalBlocker block(tree->selectionModel());
        for (const char *caption : {"S3.GEF", "b", "S2.012", "S1.GEF"})
            NodeNamed(tree, caption)->setSelected(true);
    }
    std::unique_ptr<QMimeData> data(tree->mimeData(tree->selectedItems()));
    // Mime data made by the project tree is accepted for a drop.
    EXPECT_TRUE(w->FormDragOver(data.get()));
    // The friction-ratio question of S1.GEF, closed: No.
    DialogAnswers rfQuestion({}, "TImportRfForm");
    w->FormDragDrop(data.get());

    // The last opened is active and first, the others down the stacking order.
    QStringList opened;
    for (TSoundingForm *form : w->SoundingForms())
        opened << form->fssounding()->FileName;
    // Tree order is S1.GEF, S2.012, then S3.GEF, so S3 opens last and comes first; the folder b
    // opens nothing.
    EXPECT_EQ(opened, QStringList({P("b/c/S3.GEF"), P("a/S2.012"), P("a/S1.GEF")}));

    QMimeData text;
    text.setText(P("a/S1.GEF"));
    // Plain text holding a file path is refused.
    EXPECT_FALSE(w->FormDragOver(&text));
}

TEST(ProjectTreeScan, UnreadableFilesAndLookAlikeFoldersAreLeftOut)
{
    QTemporaryDir project;
    QDir().mkpath(project.path() + "/data.d");
    // Folders named like data files, and no files at all, leave only the root.
    QDir().mkpath(project.path() + "/x.gef");
    QTreeWidget tree;
    ViewallprojectsInTreeview(project.path(), &tree, nullptr);
    EXPECT_EQ(Outline(&tree), QStringList({"Projects (" + project.path() + ")"}));
    // Without a project folder nothing is searched.
    ViewallprojectsInTreeview(QString(), &tree, nullptr);
    // An empty folder name gives the caption "Projects ()", and the tree is refilled, not added
    // to.
    EXPECT_EQ(Outline(&tree), QStringList({"Projects ()"}));
}

} // namespace
