// The main window's side of the coordinate and UXO commands: the five items work, and
// without a sounding window they ask and show nothing.
#include "ShellFixture.h"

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
