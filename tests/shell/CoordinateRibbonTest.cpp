// The main window's side of the coordinate and UXO commands: the five items work, and
// without a sounding window they ask and show nothing.
#include "RibbonFixture.h"
#include "ShellFixture.h"
#include "shell/DialogAnswers.h"

#include "editor/formsounding.h"

#include <QAction>
#include <QFileDialog>

TEST_F(ShellTest, CoordinateAndUxoCommandsConnected)
{
    auto w = MakeWindow();
    const QList<QAction *> actions{w->ImportCoorAction, w->ExportXYZAction, w->BorePlanAction,
                                   w->UXO_export_Vallon_Action, w->UXO_export_Sensys_Action};
    for (QAction *action : actions)
        EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
    EXPECT_EQ(w->ImportCoorFileOpenDialog->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(w->ExportCoorFileOpenDialog->acceptMode(), QFileDialog::AcceptSave);
    auto *uxoSave = w->findChild<QFileDialog *>(QStringLiteral("UxoSaveDialog"));
    ASSERT_NE(uxoSave, nullptr);
    EXPECT_EQ(uxoSave->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_TRUE(uxoSave->testOption(QFileDialog::DontConfirmOverwrite));

    for (QAction *action : actions)
        action->trigger();
    EXPECT_TRUE(Messages.Messages().empty());
    EXPECT_FALSE(w->ImportCoorFileOpenDialog->isVisible());
}

// The import redraws every window through the first in the window order, which gives
// the others its sheet settings, even when no file was chosen.
using ribbon_test::RibbonTest;

TEST_F(RibbonTest, ACancelledCoordinateImportGivesEveryWindowTheFirstWindowsSheet)
{
    TSoundingForm *a = Open("a.gef");
    TSoundingForm *b = Open("b.gef");
    ASSERT_EQ(W->SoundingForms().first(), b);
    b->Settings.Grid = !a->Settings.Grid;
    b->Settings.Color = !a->Settings.Color;

    DialogAnswers cancel({[](QDialog &dialog) { dialog.reject(); }});
    W->ImportCoorAction->trigger();
    EXPECT_EQ(cancel.Shown, 1);
    EXPECT_EQ(a->Settings.Grid, b->Settings.Grid);
    EXPECT_EQ(a->Settings.Color, b->Settings.Color);
}
