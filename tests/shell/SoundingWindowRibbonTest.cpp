// A sounding window in the main window: binding and activation name its file in the
// ribbon and enable "Correct depth with inclination" only for a sounding that is not
// depth-corrected.
#include "ShellFixture.h"

#include "editor/formsounding.h"
#include "platform/widgets/Ribbon.h"

#include <QAction>
#include <QMdiArea>
#include <QTemporaryDir>

namespace
{

TSoundingForm *AddBoundWindow(TMainWindow &window, const QString &fileName)
{
    auto *form = new TSoundingForm;
    window.MdiArea->addSubWindow(form);
    form->show();
    auto cpt = std::make_unique<TCpt>();
    cpt->FileName = fileName;
    form->sounding(std::move(cpt));
    return form;
}

TEST_F(ShellTest, SoundingWindowsNameTheirFileAndGuardCorrectDepth)
{
    QTemporaryDir folder;
    auto window = MakeWindow();
    window->show();
    TSoundingForm *corrected = AddBoundWindow(*window, folder.path() + "/S1.dc.GEF");
    EXPECT_EQ(window->TarvaneRibbon->DocumentName(), "S1.dc.GEF");
    TSoundingForm *plain = AddBoundWindow(*window, folder.path() + "/S2.GEF");
    EXPECT_EQ(window->TarvaneRibbon->DocumentName(), "S2.GEF");

    // The active one fills the document area.
    EXPECT_TRUE(plain->isMaximized());
    EXPECT_EQ(plain->size(), window->MdiArea->viewport()->size());

    window->MdiArea->setActiveSubWindow(corrected);
    EXPECT_EQ(window->ActiveSoundingForm(), corrected);
    EXPECT_FALSE(window->CorrectDepthAction->isEnabled());
    EXPECT_EQ(window->TarvaneRibbon->DocumentName(), "S1.dc.GEF");
    EXPECT_TRUE(corrected->isMaximized());
    window->MdiArea->setActiveSubWindow(plain);
    EXPECT_TRUE(window->CorrectDepthAction->isEnabled());
    EXPECT_EQ(window->TarvaneRibbon->DocumentName(), "S2.GEF");
}

} // namespace
