// Switching the program language with sounding windows open: the main window, the
// header editor and every sounding window follow; the windows keep their file paths
// as captions.
#include "RibbonFixture.h"
#include "TestCatalogue.h"

#include "editor/HeaderEditor.h"
#include "platform/widgets/Ribbon.h"
#include "platform/widgets/StringGrid.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QTabWidget>

using namespace ribbon_test;

namespace
{

// Only the texts this test reads are given Dutch translations. Every other text keeps its English
// source.
TEST_F(RibbonTest, DutchReachesTheRibbonTheBoxesAndEveryWindow)
{
    TestCatalogue dutch("nl", {{"Language changed to dutch", "Taal gewijzigd naar Nederlands"},
                               {"Measured signals", "Gemeten signalen"},
                               {"Water level", "Waterstand"},
                               {"Graph", "Grafiek"},
                               {"Information on project and Cone Penetration Test ", "Projectinformatie "}});
    TSoundingForm *a = Open("a.gef");
    // b's stored plot settings choose the water icon, so opening b moves the ribbon box to index
    // 1. The assertion below checks this before the switch.
    WritePlotSettings("b.gef", [](TSettings &s) { s.WaterCollapseIcon = wcWater; });
    TSoundingForm *b = Open("b.gef");
    ASSERT_EQ(W->WaterOrCollapseRibbonComboBox->currentIndex(), 1);

    W->nl1Click();
    EXPECT_EQ(W->MyGetCurrentLanguage(), TLanguageType::nl);
    EXPECT_EQ(W->StatusText(), "Taal gewijzigd naar Nederlands");
    EXPECT_EQ(W->TarvaneRibbon->ShownPageCaption(1), "Gemeten signalen");
    EXPECT_EQ(W->WaterOrCollapseRibbonComboBox->currentText(), "Waterstand");
    EXPECT_EQ(CPTHeaderDockForm->windowTitle(), "Projectinformatie ");
    // A sounding window's caption is its file path, which no translation touches, while its tab
    // texts are translated.
    for (TSoundingForm *form : {a, b}) {
        EXPECT_EQ(form->windowTitle(), form->fssounding()->FileName);
        EXPECT_EQ(form->PageControl_Charts_data->tabText(0), "Grafiek");
    }
    // The water icon stays what the window read.
    EXPECT_EQ(b->Settings.WaterCollapseIcon, wcWater);

    // A window opened under Dutch finds its item by index, not by the English text.
    WritePlotSettings("c.gef", [](TSettings &s) { s.WaterCollapseIcon = wcNone; });
    // c and d are opened after the switch, when the box's item texts are Dutch. The indices 0 and
    // 1 still follow each window's icon setting.
    Open("c.gef");
    EXPECT_EQ(W->WaterOrCollapseRibbonComboBox->currentIndex(), 0);
    WritePlotSettings("d.gef", [](TSettings &s) { s.WaterCollapseIcon = wcWater; });
    Open("d.gef");
    EXPECT_EQ(W->WaterOrCollapseRibbonComboBox->currentIndex(), 1);

    W->close();
    // Closing the main window stores the chosen language in the settings file.
    EXPECT_TRUE(ReadSettings().contains("<Language>nl</Language>"));
}

TEST_F(RibbonTest, DutchRetranslatesTheHeaderEditorInPlaceAndKeepsItsChoices)
{
    TestCatalogue dutch("nl", {{"Project name", "Projectnaam"},
                               {"Coordinate Y", "Coordinaat Y"},
                               {"Anchoring", "Verankering"},
                               {"Info", "Algemeen"}});
    TSoundingForm *a = Open("a.gef");
    // The sounding's reaction force, coordinate system and remark are set, and the grid is filled
    // from them before the switch. The checks after the switch then show which texts were re-read
    // and which were kept.
    a->fssounding()->Reaction_force = rf_Anchoring;
    a->fssounding()->XYIDSystemCode = RD;
    a->fssounding()->Remark = "kept";
    CPTHeaderDockForm->InitCPTInfo();

    W->nl1Click();
    const TStringGrid *info = CPTHeaderDockForm->HeaderStringGrid;
    // Column 0 holds the translated row labels. The value column keeps the remark, and the combo
    // box keeps its index while its text becomes Dutch.
    EXPECT_EQ(info->Cells(0, 1), "Projectnaam");
    EXPECT_EQ(info->Cells(0, 15), "Coordinaat Y");
    EXPECT_EQ(info->Cells(1, 21), "kept");
    EXPECT_EQ(CPTHeaderDockForm->ReactionForceComboBox->currentIndex(), int(rf_Anchoring));
    EXPECT_EQ(CPTHeaderDockForm->ReactionForceComboBox->currentText(), "Verankering");
    EXPECT_EQ(CPTHeaderDockForm->Bro1PageLMDPageControl->tabText(0), "Algemeen");
}

TEST_F(RibbonTest, EachLanguageSaysSoInTheStatusBar)
{
    const std::pair<void (TMainWindowState::*)(), const char *> cases[] = {
        {&TMainWindowState::nl1Click, "Language changed to dutch"},
        {&TMainWindowState::de1Click, "Sprache zu Deutsch gewechselt"},
        {&TMainWindowState::be1Click, "Language changed to french"},
        {&TMainWindowState::endefault1Click, "Language changed to english"},
    };
    // The Dutch catalogue is empty, so the Dutch status message stays in its English source text.
    // Each switch replaces the status text, in the order listed.
    TestCatalogue none("nl", {});
    for (const auto &[switchTo, text] : cases) {
        (W.get()->*switchTo)();
        EXPECT_EQ(W->StatusText(), text);
    }
}

// Qt's own dialogs follow the program language through every switch, away from French
// too: the print dialogs of a window and of the main window (which take their texts
// when they are made) and a file dialog made before the switch.
TEST_F(RibbonTest, QtsOwnDialogsFollowEverySwitch)
{
    TestCatalogue none("nl", {});
    TSoundingForm *a = Open("a.gef");
    QFileDialog &fileDialog = *W->SaveGef;
    const auto qt = [](const char *context, const char *text) {
        return QCoreApplication::translate(context, text);
    };
    // A switch to French comes between each of the others, so that each switch away from French is
    // checked as well.
    const std::pair<void (TMainWindowState::*)(), const char *> switches[] = {
        {&TMainWindowState::be1Click, "Imprimer"},     {&TMainWindowState::endefault1Click, "Print"},
        {&TMainWindowState::be1Click, "Imprimer"},     {&TMainWindowState::nl1Click, "Afdrukken"},
        {&TMainWindowState::be1Click, "Imprimer"},     {&TMainWindowState::de1Click, "Drucken"},
        {&TMainWindowState::endefault1Click, "Print"},
    };
    for (const auto &[switchTo, print] : switches) {
        (W.get()->*switchTo)();
        // Pending events are handled before the texts are read, so widgets that update on a posted
        // event have done so.
        QCoreApplication::processEvents();
        SCOPED_TRACE(W->StatusText().toStdString());
        // The expected title is Qt's own translation of "Print" for the current language. Both
        // print dialogs are compared against it.
        EXPECT_EQ(qt("QPrintDialog", "Print").toStdString(), print);
        EXPECT_EQ(a->PrinterSetupDialog()->windowTitle().toStdString(), print);
        EXPECT_EQ(W->PrinterSetupDialog()->windowTitle().toStdString(), print);
        // This file dialog was made before the first switch. Its "Look in:" label must match Qt's
        // translation after each switch.
        const auto *lookIn = fileDialog.findChild<QLabel *>(QStringLiteral("lookInLabel"));
        ASSERT_NE(lookIn, nullptr);
        EXPECT_EQ(lookIn->text().toStdString(), qt("QFileDialog", "Look in:").toStdString());
    }
}

} // namespace
