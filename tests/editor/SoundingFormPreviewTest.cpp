// What the user does on a sounding window itself: the previews' popup menus and zoom,
// project files dropped on the sheet preview, the Alt + left-drag rectangle, the remark
// dialog started from the popup, and pasting the columns of another GEF file.
#include "RecordingHost.h"
#include "SoundingFormFixture.h"

#include "editor/ProjectView.h"
#include "editor/RemarkEditDlg.h"
#include "platform/Graphics.h"
#include "platform/Translation.h"
#include "platform/widgets/PrintPreview.h"
#include "platform/widgets/SourceGrid.h"
#include "shell/DialogAnswers.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTabWidget>

using namespace sounding_form_test;

namespace
{

// A main window that lists the windows a test gives it, the first as the active one,
// and records the files it is asked to open and the zoom caption.
class TPreviewHost : public TRecordingHost
{
  public:
    // Keeps every path handed to OpenCPTFile in call order, so the drop test can check both the
    // order and which entries were left out.
    QStringList Opened;
    // Holds only the last caption written; the zoom test clears it before a resize to see whether
    // that resize writes it again.
    QString ZoomCaption;

    void OpenCPTFile(const QString &AFile) override { Opened << AFile; }
    void SetZoomCaption(const QString &caption) override { ZoomCaption = caption; }
};

// Counts the redraws of the sheets; draws nothing.
class CountingSoundingForm : public TSoundingForm
{
  public:
    using TSoundingForm::TSoundingForm;
    // Counts calls without drawing, so a test can tell which of two windows was redrawn.
    void drawGraph() override { ++Redraws; }
    int Redraws = 0;
};

// Runs the event loop instead of sleeping, so timers, resize and paint events are delivered during
// the wait; each processEvents call is limited to 10 ms, so the clock is checked often and the
// wait ends close to `ms`.
void Wait(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// `button` is the button that changed and `buttons` those held; for moves the tests pass
// Qt::NoButton with the held button in `buttons`, as Qt reports real moves.
void Mouse(QWidget *target, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
           Qt::KeyboardModifiers modifiers, QPoint pos)
{
    // sendEvent delivers the event synchronously to `target`, so no real pointer, focus or window
    // system is involved.
    QMouseEvent event(type, QPointF(pos), target->mapToGlobal(QPointF(pos)), button, buttons, modifiers);
    QApplication::sendEvent(target, &event);
}

// Every action of the menu in order, separators included as empty texts, so comparing whole lists
// also checks that there are none.
QStringList Captions(const QMenu *menu)
{
    QStringList captions;
    for (const QAction *item : menu->actions())
        captions << item->text();
    return captions;
}

TEST_F(SoundingFormTest, PopupMenusListTheirItemsInOrder)
{
    TSoundingForm form;
    EXPECT_EQ(Captions(form.PrintPreviewPopUp),
              QStringList({"Zoom To Fit", "Zoom To Fit Width", "Zoom In (+25%)", "Zoom Out (-25%)", "Print",
                           "Filter", "Remark on level..."}));
    EXPECT_EQ(Captions(form.DissipationPopUp),
              QStringList({"Zoom To Fit", "Zoom In (+25%)", "Zoom Out (-25%)", "Print"}));
    // Printing and the filter are connected: every item is available.
    EXPECT_TRUE(form.Print1->isEnabled());
    EXPECT_TRUE(form.Filter1->isEnabled());
    EXPECT_TRUE(form.DispPrint->isEnabled());
    EXPECT_TRUE(form.CommentondepthMenuItem->isEnabled());

    // A language switch retranslates them with the window.
    i18n::UseLanguage("nl");
    // Called while Dutch is in use, then English is restored before the checks: the texts stay
    // Dutch until the next TranslateTexts call, which shows they are set once per call and not
    // looked up on each read.
    form.TranslateTexts();
    i18n::UseLanguage("en");
    EXPECT_EQ(form.Zoom1->text(), "Inzoomen (+25%)");
    EXPECT_EQ(form.CommentondepthMenuItem->text(), "Opmerking op niveau...");
    EXPECT_EQ(form.DispZoomToFit->text(), "Passend zoomen");
    form.TranslateTexts();
    EXPECT_EQ(form.Zoom1->text(), "Zoom In (+25%)");

    // A right click on a preview opens its menu.
    form.resize(600, 500);
    form.show();
    // The event goes to the viewport, where a scroll area's preview receives mouse events; the
    // menu must already be visible when sendEvent returns, and hide() closes it before the next
    // preview is tried.
    for (auto [preview, menu] : {std::pair{form.PrintPreview1, form.PrintPreviewPopUp},
                                 std::pair{form.DissipationPrintPreview, form.DissipationPopUp}}) {
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(30, 30),
                                preview->viewport()->mapToGlobal(QPoint(30, 30)));
        QApplication::sendEvent(preview->viewport(), &click);
        EXPECT_TRUE(menu->isVisible()) << menu->objectName().toStdString();
        menu->hide();
    }
}

TEST_F(SoundingFormTest, ZoomCommandsFollowTheTabShownAndStepByTwentyFivePoints)
{
    TPreviewHost host;
    TSoundingForm form(&host);
    host.Forms = {&form};
    form.resize(700, 600);
    form.show();
    form.sounding(MakeSounding(InFolder("x.GEF")));
    // A known starting zoom makes the steps checkable: 100 + 25 = 125, then 125 - 25 - 25 = 75.
    form.PrintPreview1->SetZoom(100);
    form.DissipationPrintPreview->SetZoom(100);

    // On the Data tab the fit commands leave both previews alone.
    form.PageControl_Charts_data->setCurrentIndex(1);
    form.ZoomToFit1->trigger();
    form.ZoomToFitWidth1->trigger();
    for (TPrintPreview *preview : {form.PrintPreview1, form.DissipationPrintPreview}) {
        EXPECT_EQ(preview->Zoom(), 100);
        EXPECT_EQ(preview->ZoomState(), TPrintPreview::zsZoomOther);
    }

    form.Zoom1->trigger();
    EXPECT_EQ(form.PrintPreview1->Zoom(), 125);
    EXPECT_EQ(host.ZoomCaption, "125");
    form.ZoomOut1->trigger();
    form.ZoomOut1->trigger();
    EXPECT_EQ(form.PrintPreview1->Zoom(), 75);
    EXPECT_EQ(host.ZoomCaption, "75");
    // At the preview's limit the step is refused quietly.
    form.PrintPreview1->SetZoom(TPrintPreview::ZoomMax);
    form.Zoom1->trigger();
    EXPECT_EQ(form.PrintPreview1->Zoom(), TPrintPreview::ZoomMax);

    // The dissipation items zoom the dissipation preview only.
    form.PrintPreview1->SetZoom(100);
    form.DispZoomIn->trigger();
    EXPECT_EQ(form.DissipationPrintPreview->Zoom(), 125);
    form.DispZoomOut->trigger();
    form.DispZoomOut->trigger();
    EXPECT_EQ(form.DissipationPrintPreview->Zoom(), 75);
    EXPECT_EQ(form.PrintPreview1->Zoom(), 100);
    form.DispZoomToFit->trigger();
    EXPECT_EQ(form.DissipationPrintPreview->ZoomState(), TPrintPreview::zsZoomToFit);

    // A resize writes the zoom too.
    form.PageControl_Charts_data->setCurrentIndex(0);
    // Lets pending layout and resize events pass before the caption is cleared, so any caption
    // seen afterwards comes from the resize below.
    Wait(20);
    host.ZoomCaption.clear();
    form.resize(500, 450);
    Wait(20);
    EXPECT_EQ(host.ZoomCaption, "100");
}

TEST_F(SoundingFormTest, ADropOpensTheSelectedFileEntriesInTreeOrder)
{
    TPreviewHost host;
    TSoundingForm form(&host);
    host.Forms = {&form};

    // The third constructor arguments are passed as they stand; only the file infos matter to the
    // drop.
    TCPTTreeView tree;
    auto *root = new TCPTFileNode("Projects (/p)", nullptr, 10);
    tree.addTopLevelItem(root);
    auto *a = new TCPTFileNode("S1.GEF", std::make_unique<TCPTFileInfo>("/p/a/S1.GEF", true, GEF), 2);
    // The folder entry is built with false and an Unknown type; it is selected but is expected not
    // to be opened.
    auto *folder = new TCPTFileNode("b", std::make_unique<TCPTFileInfo>("/p/a/b/", false, Unknown), 7);
    auto *b = new TCPTFileNode("S2.012", std::make_unique<TCPTFileInfo>("/p/a/S2.012", true, CPT0_1), 3);
    auto *c = new TCPTFileNode("S3.GEF", std::make_unique<TCPTFileInfo>("/p/a/S3.GEF", true, GEF), 2);
    root->addChildren({a, folder, b, c});
    // Selected in an order different from the tree's (c, folder, a, b), so the expected a, b, c
    // order can only come from tree order.
    for (TCPTFileNode *node : {c, folder, a, b})
        node->setSelected(true);
    // QTreeWidget::mimeData returns a new object owned by the caller, hence the unique_ptr.
    std::unique_ptr<QMimeData> data(tree.mimeData(tree.selectedItems()));

    QWidget *viewport = form.PrintPreview1->viewport();
    EXPECT_TRUE(viewport->acceptDrops());
    // Qt accepts a drop only after an accepted drag enter, so the enter event is sent and checked
    // first.
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    EXPECT_EQ(host.Opened, QStringList({"/p/a/S1.GEF", "/p/a/S2.012", "/p/a/S3.GEF"}));

    // Anything else is refused.
    QMimeData text;
    text.setText("/p/a/S1.GEF");
    QDragEnterEvent other(QPoint(20, 20), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &other);
    EXPECT_FALSE(other.isAccepted());
    // The handler is also called directly with plain text, which must be refused the same way.
    EXPECT_FALSE(form.PrintPreview1DragOver(&text));
}

TEST_F(SoundingFormTest, OnlyAltWithTheLeftButtonDrawsTheRectangleOncePerTick)
{
    const QColor blue = ColorToQColor(clBlue);
    // Each case pairs a button and modifiers with whether a rectangle is expected; only left
    // button with Alt draws.
    const struct {
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        bool drawn;
    } cases[] = {
        {Qt::LeftButton, Qt::NoModifier, false},
        {Qt::LeftButton, Qt::ControlModifier, false},
        {Qt::RightButton, Qt::AltModifier, false},
        {Qt::LeftButton, Qt::AltModifier, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.button << " modifiers " << c.modifiers.toInt());
        // A new window for each case, so no rectangle or tick from the previous case carries over.
        TSoundingForm form;
        form.resize(600, 500);
        form.show();
        QWidget *viewport = form.PrintPreview1->viewport();
        // The press at (20, 20) is the corner the rectangle is drawn from.
        Mouse(viewport, QEvent::MouseButtonPress, c.button, c.button, c.modifiers, QPoint(20, 20));
        // Before the first tick a move draws nothing.
        Mouse(viewport, QEvent::MouseMove, Qt::NoButton, c.button, c.modifiers, QPoint(60, 40));
        EXPECT_FALSE(form.PrintPreview1->SelectionRectangle());
        // Past a tick of 250 ms, with room for a busy machine.
        Wait(1000);
        Mouse(viewport, QEvent::MouseMove, Qt::NoButton, c.button, c.modifiers, QPoint(120, 90));
        ASSERT_EQ(form.PrintPreview1->SelectionRectangle().has_value(), c.drawn);
        const QImage shown = viewport->grab().toImage();
        // For the rectangle (20, 20)-(120, 90), (120, 50) lies on its right edge and (70, 20) on
        // its top edge.
        EXPECT_EQ(shown.pixelColor(120, 50) == blue, c.drawn);
        EXPECT_EQ(shown.pixelColor(70, 20) == blue, c.drawn);
        if (c.drawn) {
            // At most once per tick: the next move, still within it, leaves the rectangle.
            Mouse(viewport, QEvent::MouseMove, Qt::NoButton, c.button, c.modifiers, QPoint(200, 150));
            EXPECT_EQ(form.PrintPreview1->SelectionRectangle(), QRect(QPoint(20, 20), QPoint(120, 90)));
            Wait(1000);
            Mouse(viewport, QEvent::MouseMove, Qt::NoButton, c.button, c.modifiers, QPoint(10, 200));
            // From the corner (20, 20) to (10, 200) the rectangle is normalised: left 10, right
            // 20, top 20, bottom 200.
            EXPECT_EQ(form.PrintPreview1->SelectionRectangle(), QRect(QPoint(10, 20), QPoint(20, 200)));
        }
        // Releasing the button takes it away.
        Mouse(viewport, QEvent::MouseButtonRelease, c.button, Qt::NoButton, Qt::NoModifier, QPoint(10, 200));
        EXPECT_FALSE(form.PrintPreview1->SelectionRectangle());
        // (20, 100) lay on the last rectangle's right edge, so it must no longer be blue.
        EXPECT_NE(viewport->grab().toImage().pixelColor(20, 100), blue);
    }
}

TEST_F(SoundingFormTest, RemarkOnLevelEditsThisWindowAndRedrawsTheActiveOne)
{
    TPreviewHost host;
    // The host lists `active` first, which makes it the active window, while the remark is started
    // from `form`.
    CountingSoundingForm active(&host);
    CountingSoundingForm form(&host);
    host.Forms = {&active, &form};
    active.sounding(MakeSounding(InFolder("active.GEF")));
    form.sounding(MakeSounding(InFolder("x.GEF")));
    form.PageControl_Charts_data->setCurrentIndex(1);
    // Loading the soundings redraws the sheets, so the counts are reset before the remark is made.
    active.Redraws = form.Redraws = 0;

    bool global = false;
    // Runs when the dialog is shown; it checks that the dialog is the application's modal widget,
    // fills the fields and presses OK.
    DialogAnswers answers({[&](QDialog &dialog) {
        auto &remarks = dynamic_cast<TRemarkEditDlg &>(dialog);
        global = dynamic_cast<TRemarkEditDlg *>(QApplication::activeModalWidget()) == &remarks;
        EXPECT_EQ(remarks.windowTitle(), "Remark edit");
        // Index 1 is what sends the entry to the remarkondepth2 fields checked below.
        remarks.RemarkNumberComboBox->setCurrentIndex(1);
        remarks.RemarkOnDepthEdit->setText("sand");
        remarks.RemarkDepthEdit->setText("3.5");
        remarks.XposRemarkSpinEdit->setValue(7);
        remarks.OKBtnClick();
    }});
    form.CommentondepthMenuItem->trigger();
    EXPECT_EQ(answers.Shown, 1);
    EXPECT_TRUE(global);
    // Once trigger returns no modal widget is left, so the dialog was closed and not left open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(form.Settings.remarkondepth2, "sand");
    EXPECT_EQ(form.Settings.remarkondepth2_depth, 3.5);
    EXPECT_EQ(form.Settings.remarkondepth2_xpos, 7);
    EXPECT_TRUE(active.Settings.remarkondepth2.isEmpty());
    // This window shows its sheets; the active one is redrawn.
    EXPECT_EQ(form.PageControl_Charts_data->currentIndex(), 0);
    EXPECT_EQ(form.Redraws, 0);
    EXPECT_EQ(active.Redraws, 1);
}

// Three columns with four rows at 10.02 to 10.08 m, just past the 10 m that MakeSounding fills.
const char PastedColumns[] = "#GEFID= 1, 1, 0\r\n"
                             "#COLUMN= 3\r\n"
                             "#COLUMNINFO= 1, m, length, 1\r\n"
                             "#COLUMNINFO= 2, MPa, qc, 2\r\n"
                             "#COLUMNINFO= 3, MPa, fs, 3\r\n"
                             "#LASTSCAN= 4\r\n"
                             "#EOH=\r\n"
                             "10.02 6.1 0.06\r\n10.04 6.2 0.06\r\n10.06 6.3 0.07\r\n10.08 6.4 0.07\r\n";

TEST_F(SoundingFormTest, PastingAGefFileAddsItsColumnsAndPadsTheDerivedSignals)
{
    auto cpt = MakeSounding(InFolder("x.GEF"));
    // Matches the 2 cm sampling of AddSamples; the trimmed count below divides by it.
    cpt->DepthInterval_cm = 2;
    // A derived signal that stops short of qc, as after samples were appended.
    TSignal &rf = AddSignal(*cpt, TSignalIdent::Rf, "Rf [%]", fi4_2, false);
    AddSamples(rf, 4, 1);
    TSoundingForm form;
    form.resize(700, 600);
    form.sounding(std::move(cpt));
    // Counts taken before the paste, to compare with afterwards.
    const int columns = form.DataGrid->ColCount();
    const std::size_t qcSamples = form.fssounding()->getSignal(TSignalIdent::qc)->ValueList.size();
    const std::size_t copySignals = form.SoundingCorectedDepth()->SignalList.size();

    QFile file(InFolder("more.GEF"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(PastedColumns);
    file.close();
    DialogAnswers answers({[&](QDialog &dialog) {
        auto &files = dynamic_cast<QFileDialog &>(dialog);
        EXPECT_EQ(files.nameFilters(), QStringList("Gef (*.GEF)"));
        ChooseInFileDialog(files, file.fileName());
    }});
    form.Addcpttosounding1Click();
    EXPECT_EQ(answers.Shown, 1);

    const TCpt &sounding = *form.fssounding();
    EXPECT_NE(sounding.GetsignalSecond(TSignalIdent::qc), nullptr);
    EXPECT_NE(sounding.GetsignalSecond(TSignalIdent::fs), nullptr);
    // Two more columns: the pasted qc and fs.
    EXPECT_EQ(form.DataGrid->ColCount(), columns + 2);
    // Rf stops where the sleeve offset of the program constants cuts qc short.
    const auto trimmed = rtl::Round(State.ConstValues->f_shiftfscm / sounding.DepthInterval_cm);
    // Rf is padded up to the qc length measured before the paste, less the trimmed samples.
    EXPECT_EQ(sounding.getSignal(TSignalIdent::Rf)->ValueList.size(), qcSamples - std::size_t(trimmed));
    // The depth-corrected copy stays as it was.
    EXPECT_EQ(form.SoundingCorectedDepth()->SignalList.size(), copySignals);
}

TEST_F(SoundingFormTest, PasteEndsWhenNoFileIsChosen)
{
    TSoundingForm form;
    form.sounding(MakeSounding(InFolder("x.GEF")));
    const std::size_t before = form.fssounding()->SignalList.size();
    // With no answer the dialog is closed without a file, so the signal count must stay as it was.
    DialogAnswers answers; // closes the dialog
    form.Addcpttosounding1Click();
    EXPECT_EQ(answers.Shown, 1);
    EXPECT_EQ(form.fssounding()->SignalList.size(), before);
}

} // namespace
