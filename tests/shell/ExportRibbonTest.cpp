// The main window's side of the export commands: every "Save as" item works, and the
// two save dialogs of the sheet exports.
#include "ShellFixture.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>

TEST_F(ShellTest, EveryExportConnectedSaveDialogsMade)
{
    auto w = MakeWindow();
    const QList<QAction *> exports{w->pdf,         w->Action1,          w->Ascii,    w->IdatAction,
                                   w->ExcelAction, w->PPDtoExcelAction, w->AGSAction};
    for (QAction *action : exports)
        EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();

    EXPECT_EQ(w->SavePDFDialog->objectName(), QStringLiteral("SavePDFDialog"));
    EXPECT_EQ(w->SavePDFDialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(w->SavePDFDialog->defaultSuffix(), QStringLiteral("pdf"));
    EXPECT_EQ(w->SavePDFDialog->nameFilters(), QStringList{"Save as .pdf (*.pdf)"});
    EXPECT_EQ(w->SaveJpgDialog->objectName(), QStringLiteral("SaveJpgDialog"));
    EXPECT_EQ(w->SaveJpgDialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(w->SaveJpgDialog->defaultSuffix(), QStringLiteral("JPG"));
    EXPECT_EQ(w->SaveJpgDialog->nameFilters(), QStringList{"Save as .jpg (*.jpg)"});

    // Without a sounding window each says so, and nothing is asked.
    for (QAction *action : exports)
        action->trigger();
    ASSERT_EQ(Messages.Messages().size(), 7u);
    for (const msg::TMessage &message : Messages.Messages()) {
        EXPECT_EQ(message.Text, QStringLiteral("There is no CPT-file opened"));
        EXPECT_EQ(message.Type, msg::mtInformation);
    }
}

// The status bar tells what the last command did: a command that has nothing to say
// (here each export without a window, and Print) leaves no text of an earlier one.
TEST_F(ShellTest, ACommandClearsTheStatusTextOfTheOneBefore)
{
    auto w = MakeWindow();
    for (QAction *action : {w->pdf, w->Ascii, w->ExcelAction, w->AGSAction, w->Print, w->PrintDataAction}) {
        w->SetStatusText(QStringLiteral("Excel-document created"));
        action->trigger();
        EXPECT_EQ(w->StatusText(), QString()) << action->objectName().toStdString();
        EXPECT_EQ(w->StatusPanel1->text(), QString()) << action->objectName().toStdString();
    }
    EXPECT_EQ(Messages.Messages().size(), 6u);
}
