// The ribbon's commands on the document windows: "&Centre", tiling, "&Cascade",
// "&Paste CPT", and the zoom caption the sounding windows keep in the main window.
#include "DialogAnswers.h"
#include "ShellFixture.h"
#include "SoundingWindows.h"

#include "editor/formsounding.h"
#include "platform/widgets/PrintPreview.h"
#include "shell/OneOrAllForm.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTabBar>

namespace
{

// A sounding with qc and the three magnetometer axes, the magnetometer sheet shown.
TSoundingForm *AddMagnetometerWindow(TMainWindow &main, const QString &fileName)
{
    using enum TSignalIdent;
    // The flag is set through the callback before the sounding is bound and again after it. The
    // MagX samples are 40 plus 0.5 times (i mod 5), so the last one (i = 100) is 40, never 0,
    // until centring.
    TSoundingForm *form = shell_test::AddSoundingWindow(
        main, fileName, {{PenetrationLength_Signal, 0}, {qc, 5}, {MagX, 40}, {MagY, -20}, {MagZ, 30}},
        [](TSoundingForm &window) { window.Settings.MagnetoXYZplot = true; });
    form->Settings.MagnetoXYZplot = true;
    return form;
}

// Centring zeroes the axes at the last MagX reading that is not 0.
bool Centred(const TSoundingForm &form)
{
    // This reads only the last MagX sample; before centring it is 40, as traced in
    // AddMagnetometerWindow.
    const TSignal *mx = form.fssounding()->getSignal(TSignalIdent::MagX);
    return mx->ValueList.back().Value == 0;
}

bool ShowsMagnetometerSheet(const TSoundingForm &form)
{
    // An index of 0 or less means there is no magnetometer sheet. The preview page is counted
    // across all sheets: with 3 plot tabs and index 2, the preview must show page 7.
    const int index = form.TabindexMagXYZDutchPlot;
    return index > 0 && form.PrintPreviewTabControl->currentIndex() == index &&
           form.PrintPreview1->CurrentPage() == form.PlotsPageTabControl->count() * index + 1;
}

class WindowCommandsTest : public ShellTest
{
  protected:
    // The fixed size and the event pass let the main window lay out its document area before any
    // test adds windows or measures the viewport.
    void SetUp() override
    {
        ShellTest::SetUp();
        Main = MakeWindow();
        Main->resize(1200, 800);
        Main->show();
        QApplication::processEvents();
    }
    // The main window is destroyed before the base fixture tears down, so its windows close while
    // the fixture's state still exists.
    void TearDown() override
    {
        Main.reset();
        ShellTest::TearDown();
    }
    QString File(const char *name) const { return Folder.path() + "/" + name; }

    // Declared before Main, so it outlives the window and the files File() names stay on disk
    // while windows refer to them.
    QTemporaryDir Folder;
    std::unique_ptr<TMainWindow> Main;
};

// With a single window, Centre acts at once; DialogAnswers records that no dialog was shown.
TEST_F(WindowCommandsTest, CentreWithOneWindowAsksNothing)
{
    TSoundingForm *form = AddMagnetometerWindow(*Main, File("S1.GEF"));
    ASSERT_FALSE(Centred(*form));
    DialogAnswers answers;
    ASSERT_TRUE(Main->Centre->isEnabled());
    Main->Centre->trigger();
    EXPECT_EQ(answers.Shown, 0);
    EXPECT_TRUE(Centred(*form));
    EXPECT_TRUE(ShowsMagnetometerSheet(*form));
}

TEST_F(WindowCommandsTest, CentreForAllCentresEveryWindowCancelNone)
{
    TSoundingForm *first = AddMagnetometerWindow(*Main, File("S1.GEF"));
    TSoundingForm *second = AddMagnetometerWindow(*Main, File("S2.GEF"));

    {
        // The braces end this answer's life before the next trigger, so only the first Centre is
        // rejected, and it leaves both windows uncentred.
        DialogAnswers cancel({[](QDialog &dialog) { dialog.reject(); }});
        Main->Centre->trigger();
        EXPECT_EQ(cancel.Shown, 1);
    }
    EXPECT_FALSE(Centred(*first));
    EXPECT_FALSE(Centred(*second));

    QString caption;
    DialogAnswers forAll({[&caption](QDialog &dialog) {
        caption = dialog.windowTitle();
        // Item 1 is the choice that centres every window, as the test's name and its checks below
        // show.
        dynamic_cast<TOneOrAllForm_Form &>(dialog).SetItemIndex(1);
        dialog.accept();
    }});
    Main->Centre->trigger();
    EXPECT_EQ(forAll.Shown, 1);
    EXPECT_EQ(caption, "Centre magneto");
    for (TSoundingForm *form : {first, second}) {
        EXPECT_TRUE(Centred(*form));
        EXPECT_TRUE(ShowsMagnetometerSheet(*form));
    }
}

TEST_F(WindowCommandsTest, CentreForThisCptCentresTheActiveWindowOnly)
{
    TSoundingForm *first = AddMagnetometerWindow(*Main, File("S1.GEF"));
    TSoundingForm *second = AddMagnetometerWindow(*Main, File("S2.GEF"));
    ASSERT_EQ(Main->ActiveSoundingForm(), second);
    // Accepting without changing the choice centres only the active window, which is the one added
    // last.
    DialogAnswers thisOne({[](QDialog &dialog) { dialog.accept(); }});
    Main->Centre->trigger();
    EXPECT_TRUE(Centred(*second));
    EXPECT_FALSE(Centred(*first));
}

TEST_F(WindowCommandsTest, TilingSplitsTheAreaAmongTheWindows)
{
    TSoundingForm *first = AddMagnetometerWindow(*Main, File("S1.GEF"));
    TSoundingForm *second = AddMagnetometerWindow(*Main, File("S2.GEF"));
    const QRect area = Main->MdiArea->viewport()->rect();

    // The active window is placed first. With a viewport 1001 wide, it gets x 0..500 and the other
    // gets the remaining 501, so the odd pixel goes to the last window.
    Main->TileVAction->trigger();
    // The active window first, from the left; each the full height.
    EXPECT_FALSE(second->isMaximized());
    EXPECT_EQ(second->geometry(), QRect(0, 0, area.width() / 2, area.height()));
    EXPECT_EQ(first->geometry(), QRect(area.width() / 2, 0, area.width() - area.width() / 2, area.height()));

    Main->TileHAction->trigger();
    EXPECT_EQ(second->geometry(), QRect(0, 0, area.width(), area.height() / 2));
    EXPECT_EQ(first->geometry(),
              QRect(0, area.height() / 2, area.width(), area.height() - area.height() / 2));

    // A minimised window keeps out of the way.
    first->showMinimized();
    // With one window minimised, only the other is tiled, and it takes the whole area.
    Main->TileVAction->trigger();
    EXPECT_EQ(second->geometry(), QRect(0, 0, area.width(), area.height()));

    first->showNormal();
    // Cascade restores normal windows at offset positions instead of maximising either.
    Main->CascadeAction->trigger();
    EXPECT_FALSE(first->isMaximized());
    EXPECT_FALSE(second->isMaximized());
    EXPECT_NE(first->pos(), second->pos());
    // Each about two thirds of the area, not the small windows of QMdiArea's cascade.
    EXPECT_GE(first->width(), area.width() / 2);
    EXPECT_GE(second->height(), area.height() / 2);
}

TEST_F(WindowCommandsTest, PasteCptWithoutAWindowSaysSo)
{
    ASSERT_TRUE(Main->PastCPTAction->isEnabled());
    // The action stays enabled without a window and answers with a message instead of a file
    // dialog.
    Main->PastCPTAction->trigger();
    ASSERT_EQ(Messages.Messages().size(), 1u);
    EXPECT_EQ(Messages.Messages()[0].Text, "There is no CPT-file opened");
    // Centre and the window arrangements do nothing without windows.
    Main->Centre->trigger();
    Main->TileVAction->trigger();
    Main->TileHAction->trigger();
    EXPECT_EQ(Messages.Messages().size(), 1u);
}

// A paste that gives nothing says which file and why, and the window keeps its
// sounding as it was.
TEST_F(WindowCommandsTest, PasteCptFailureIsReportedAndTheWindowStays)
{
    // A shared header that describes a length column and a qc column; each case adds its own
    // column count, scans and data.
    const QByteArray described = "#GEFID= 1, 1, 0\r\n#COLUMNINFO= 1, m, length, 1\r\n"
                                 "#COLUMNINFO= 2, MPa, qc, 2\r\n";
    const struct {
        const char *file;
        QByteArray text;
        QString error;
    } cases[] = {
        // A column count no file can hold.
        {"broken.GEF",
         described + "#COLUMN= 2000000000\r\n#COLUMNINFO= 3, MPa, fs, 3\r\n#LASTSCAN= 2\r\n#EOH=\r\n"
                     "1.00 3\r\n1.02 3\r\n",
         "Nothing was pasted: broken.GEF - The file declares 2000000000 columns, more than its 2 scans hold"},
        {"voids.GEF",
         described + "#COLUMN= 2\r\n#COLUMNVOID= 2, -9999\r\n#LASTSCAN= 2\r\n#EOH=\r\n"
                     "1.00 -9999\r\n1.02 -9999\r\n",
         "Nothing was pasted: voids.GEF - holds nothing but void values"},
    };
    TSoundingForm *form = AddMagnetometerWindow(*Main, File("S1.GEF"));
    const std::size_t before = form->fssounding()->SignalList.size();
    const double interval = form->fssounding()->DepthInterval_cm;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        QFile file(File(c.file));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.text);
        file.close();
        // Counting before each paste lets each case check that it adds exactly one message, and
        // that the window's sounding is unchanged.
        const std::size_t shown = Messages.Messages().size();
        // The paste's file dialog is answered with the file just written.
        DialogAnswers chooseFile({ChooseFile(file.fileName())});
        Main->PastCPTAction->trigger();
        EXPECT_EQ(chooseFile.Shown, 1);
        ASSERT_EQ(Messages.Messages().size(), shown + 1);
        EXPECT_EQ(Messages.Messages().back().Text, c.error);
        EXPECT_EQ(form->fssounding()->SignalList.size(), before);
        EXPECT_EQ(form->fssounding()->DepthInterval_cm, interval);
        EXPECT_EQ(Main->ActiveSoundingForm(), form);
    }
    // Both failed pastes report as errors, one per case.
    EXPECT_EQ(Messages.CountOf(msg::mtError), 2);
}

TEST_F(WindowCommandsTest, ZoomCaptionFollowsTheSheetPreview)
{
    // The zoom caption is hidden while no sounding window is open.
    EXPECT_FALSE(Main->ScrollPositionAction->isVisible());
    TSoundingForm *form = AddMagnetometerWindow(*Main, File("S1.GEF"));
    // Starting from 100, one Zoom1 step must leave the caption at 125.
    form->PrintPreview1->SetZoom(100);
    form->Zoom1->trigger();
    EXPECT_EQ(Main->ScrollPositionAction->text(), "125");
    // A language switch keeps it.
    Main->SwitchLanguage("nl");
    EXPECT_EQ(Main->ScrollPositionAction->text(), "125");
    Main->SwitchLanguage("en");
}

} // namespace
