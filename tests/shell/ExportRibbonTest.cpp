// The main window's side of the export commands: which "Save as" items work and the
// two save dialogs of the sheet exports.
#include "ShellFixture.h"

#include <QAction>
#include <QFileDialog>

TEST_F(ShellTest, SheetAndTextExportsConnectedSaveDialogsMade)
{
    auto w = MakeWindow();
    for (QAction *action : {w->pdf, w->Action1, w->Ascii, w->IdatAction, w->AGSAction})
        EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
    // The spreadsheet exports arrive with their writer.
    EXPECT_FALSE(w->ExcelAction->isEnabled());
    EXPECT_FALSE(w->PPDtoExcelAction->isEnabled());

    EXPECT_EQ(w->SavePDFDialog->objectName(), QStringLiteral("SavePDFDialog"));
    EXPECT_EQ(w->SavePDFDialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(w->SavePDFDialog->defaultSuffix(), QStringLiteral("pdf"));
    EXPECT_EQ(w->SavePDFDialog->nameFilters(), QStringList{"Save as .pdf (*.pdf)"});
    EXPECT_EQ(w->SaveJpgDialog->objectName(), QStringLiteral("SaveJpgDialog"));
    EXPECT_EQ(w->SaveJpgDialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(w->SaveJpgDialog->defaultSuffix(), QStringLiteral("JPG"));
    EXPECT_EQ(w->SaveJpgDialog->nameFilters(), QStringList{"Save as .jpg (*.jpg)"});

    // Without a sounding window each says so, and nothing is asked.
    for (QAction *action : {w->pdf, w->Action1, w->Ascii, w->IdatAction, w->AGSAction})
        action->trigger();
    ASSERT_EQ(Messages.Messages().size(), 5u);
    for (const msg::TMessage &message : Messages.Messages()) {
        EXPECT_EQ(message.Text, QStringLiteral("There is no CPT-file opened"));
        EXPECT_EQ(message.Type, msg::mtInformation);
    }
}
