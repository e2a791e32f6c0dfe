// "Change for all files opened..": one header value into every open sounding, the
// red "Change" buttons, and the test variables written per sounding.
#include "RecordingHost.h"
#include "ShownTexts.h"
#include "SoundingFormFixture.h"

#include "editor/ColorBtn.h"
#include "editor/FormChangeForAll.h"
#include "editor/HeaderEditor.h"
#include "model/factors.h"
#include "platform/Messages.h"
#include "platform/widgets/StringGrid.h"
#include "shell/DialogAnswers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QTableWidget>

#include <functional>
#include <stdexcept>

using namespace sounding_form_test;

namespace
{

// Counts its sheet redraws, and fails them on request.
class CountingForm : public TSoundingForm
{
  public:
    using TSoundingForm::TSoundingForm;
    // Each call, whether for the standard or the page-layout sheet (drawGraph2 forwards here),
    // counts before the optional throw, so a failing window still counts its attempt.
    void drawGraph() override
    {
        ++Redraws;
        if (FailRedraw)
            throw std::runtime_error("The sheets could not be drawn");
    }
    void drawGraph2() override { drawGraph(); }
    int Redraws = 0;
    bool FailRedraw = false;
};

class ChangeForAllFormTest : public SoundingFormTest
{
  protected:
    // Two windows, A first; B's header values stay at their defaults unless a test sets them.
    void SetUp() override
    {
        SoundingFormTest::SetUp();
        A = &Add("a.GEF", "P-12", "S01");
        B = &Add("b.GEF", "P-13", "S02");
    }

    // The host lists A first: it is the active window.
    CountingForm &Add(const QString &name, const QString &job, const QString &number)
    {
        // FForms holds the forms while the host's Forms list only points at them, so they live
        // until the fixture is destroyed.
        FForms.push_back(std::make_unique<CountingForm>(&Host));
        CountingForm &form = *FForms.back();
        Host.Forms << &form;
        auto cpt = MakeSounding(InFolder(name), 1);
        cpt->JobNumber = job;
        cpt->SoundingNr = number;
        // Factors are given so that the stop-criteria field, kept in factors->MeasureVar17, can be
        // read and written.
        cpt->factors = std::make_shared<TFactors>();
        form.sounding(std::move(cpt));
        // Zeroed after binding so the counts hold only the redraws the form under test causes.
        form.Redraws = 0;
        return form;
    }
    TCpt &CptA() const { return *A->fssounding(); }
    TCpt &CptB() const { return *B->fssounding(); }
    std::unique_ptr<TChangeForAllForm> Open() { return std::make_unique<TChangeForAllForm>(&Host); }
    // Gives an empty string for a cell with no item instead of dereferencing null.
    static QString Cell(const TChangeForAllForm &form, int row, int col)
    {
        const QTableWidgetItem *item = form.StringGrid->item(row, col);
        return item ? item->text() : QString();
    }
    static void SetCell(TChangeForAllForm &form, int row, const QString &text)
    {
        // Column 1 holds the editable value; column 0 holds the window's label.
        form.StringGrid->item(row, 1)->setText(text);
    }
    // Collects the colour buttons now painted red, which mark fields edited but not yet written.
    static QList<TColorBtn *> RedButtons(const TChangeForAllForm &form)
    {
        QList<TColorBtn *> red;
        for (TColorBtn *button : form.findChildren<TColorBtn *>())
            if (button->ButtonColor() == clRed)
                red << button;
        return red;
    }

    TRecordingHost Host;
    CountingForm *A = nullptr;
    CountingForm *B = nullptr;

  private:
    std::vector<std::unique_ptr<CountingForm>> FForms;
};

TEST_F(ChangeForAllFormTest, OpensOnTheActiveWindowsValuesWithNoRedButton)
{
    CptA().ProjectName = "Harbour";
    CptB().ProjectName = "Dike";
    CptA().Zid = TAW;
    CptA().XYIDSystemCode = UTM3N;
    CptA().ZidSystem = "own zid";
    CptA().MT43 = LRG2;
    CptA().factors->MeasureVar17 = 2.5; // ties to even: item 2
    CptA().CapacityOfTheRig = 200;
    CptA().Reaction_force = rf_unknown;
    CptA().MT20 = true;

    auto form = Open();
    EXPECT_EQ(form->ProjectNameEdit->text(), "Harbour");
    EXPECT_EQ(form->JobNumberEdit->text(), "P-12");
    // The own level is the first item, the others follow in their order.
    EXPECT_EQ(form->ZIDComboBox->currentIndex(), int(TAW) + 1);
    EXPECT_EQ(form->OwnReferenceEdit->text(), "own zid");
    EXPECT_EQ(form->CoordinateComboBox->currentIndex(), int(UTM3N));
    EXPECT_EQ(form->MethHorPosComboBox->currentIndex(), int(LRG2));
    EXPECT_EQ(form->StopCriteriaComboBox->currentIndex(), 2);
    EXPECT_EQ(form->MaxPushForceEdit->text(), "200");
    // rf_unknown has no item in the reaction-force list, so the combo box shows no selection.
    EXPECT_EQ(form->ReactionForceComboBox->currentIndex(), -1);
    EXPECT_TRUE(form->CorUsedCheckBox->isChecked());
    // InitDialog is false once the form is open, and loading the values turned no button red.
    EXPECT_FALSE(form->InitDialog);
    EXPECT_TRUE(RedButtons(*form).isEmpty());

    // The variables page: one row per window, pre-drill first.
    EXPECT_EQ(form->VariableDataTabControl->currentIndex(), TChangeForAllForm::vtPreDrill);
    ASSERT_EQ(form->StringGrid->rowCount(), 2);
    // Each label joins job number and sounding number, in the host's window order.
    EXPECT_EQ(Cell(*form, 0, 0), "P-12, S01");
    EXPECT_EQ(Cell(*form, 1, 0), "P-13, S02");
}

TEST_F(ChangeForAllFormTest, EveryCaptionIsWholeAndInTheProgramLanguage)
{
    // A lambda is passed instead of a form, so the form is opened anew for the check under the
    // language code "de".
    shown_texts::ExpectCaptionsIn(QStringLiteral("de"), [this] { return shown_texts::ShownTexts(*Open()); });
}

// Every "Change" button writes its field into every window: editing nothing and
// pressing them all leaves the second window with the active one's header.
TEST_F(ChangeForAllFormTest, EveryChangeButtonWritesIntoEveryWindow)
{
    CptA().ProjectName = "Harbour";
    CptA().Location = "Quay";
    CptA().Operator = "J. Smith";
    CptA().CPT_Unit_name = "Rig 7";
    CptA().XYIDSystemCode = UTM3N;
    CptA().Zid = TAW;
    CptA().CapacityOfTheRig = 200;
    CptA().MT20 = true;
    auto form = Open();
    // One button per field that can be changed for all: a button lost is a field lost.
    const QList<TColorBtn *> buttons = form->findChildren<TColorBtn *>();
    // The variable-data button is left out of the clicks because it writes the grid's rows, not a
    // header field.
    ASSERT_EQ(buttons.size(), 23);
    for (TColorBtn *button : buttons)
        if (button != form->ChangeVariableData2Button)
            button->click();
    EXPECT_EQ(CptB().ProjectName, "Harbour");
    EXPECT_EQ(CptB().JobNumber, "P-12");
    EXPECT_EQ(CptB().Location, "Quay");
    EXPECT_EQ(CptB().Operator, "J. Smith");
    EXPECT_EQ(CptB().CPT_Unit_name, "Rig 7");
    EXPECT_EQ(CptB().XYIDSystemCode, UTM3N);
    EXPECT_EQ(CptB().Zid, TAW);
    EXPECT_EQ(CptB().CapacityOfTheRig, 200);
    EXPECT_TRUE(CptB().MT20);
    // Clicking buttons that were not red still writes, and afterwards none is red.
    EXPECT_TRUE(RedButtons(*form).isEmpty());
}

TEST_F(ChangeForAllFormTest, ProjectNameGoesIntoEveryWindowWhichIsRedrawnAndTheButtonTurnsBack)
{
    // A header editor showing B is set up first, to check that writing also refreshes editors of
    // other soundings, not only the windows' sheets.
    TCPTHeaderDockForm headerEditor;
    headerEditor.SetSounding(&CptB());
    headerEditor.InitCPTInfo();

    auto form = Open();
    form->ProjectNameEdit->setText("Canal");
    // Editing one field turns only that field's button red.
    EXPECT_EQ(RedButtons(*form), QList<TColorBtn *>{form->Projectnamebutton});

    form->Projectnamebutton->click();
    EXPECT_EQ(CptA().ProjectName, "Canal");
    EXPECT_EQ(CptB().ProjectName, "Canal");
    // The project name appears on the sheets, so each window redraws exactly once.
    EXPECT_EQ(A->Redraws, 1);
    EXPECT_EQ(B->Redraws, 1);
    EXPECT_TRUE(RedButtons(*form).isEmpty());
    // Every header editor shows the new value.
    EXPECT_EQ(headerEditor.HeaderStringGrid->Cells(1, 1), "Canal");

    // A field the sheets do not show is written without a redraw.
    form->OwnCoordinateEdit->setText("Local grid");
    form->OwnCoordinateButton->click();
    EXPECT_EQ(CptB().XYIDSystem, "Local grid");
    EXPECT_EQ(B->Redraws, 1);
}

TEST_F(ChangeForAllFormTest, EnterInAnEditorWritesNothing)
{
    auto form = Open();
    form->show();
    form->ProjectNameEdit->setText("Canal");
    form->LocationEdit->setText("Quay");
    form->LocationEdit->setFocus();
    // Return goes first to the focused line edit and then to the dialog itself; neither may close
    // the form or write a field.
    for (QWidget *target : {static_cast<QWidget *>(form->LocationEdit), static_cast<QWidget *>(form.get())}) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
    }
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(CptB().ProjectName, "");
    EXPECT_EQ(CptB().Location, "");
    // Both edited fields stay red because nothing was written.
    EXPECT_EQ(RedButtons(*form).size(), 2);
}

TEST_F(ChangeForAllFormTest, EachFieldReachesItsTargetAndAListWithoutChoiceWritesNothing)
{
    // Both soundings start at rf_Other so the case with no reaction force chosen can show that an
    // empty choice leaves the value as it was.
    for (TCpt *cpt : {&CptA(), &CptB()})
        cpt->Reaction_force = rf_Other;
    // Each case edits one control, clicks its button and checks both soundings.
    const struct {
        const char *what;
        std::function<void(TChangeForAllForm &)> edit;
        std::function<TColorBtn *(TChangeForAllForm &)> button;
        std::function<bool(const TCpt &)> written;
    } cases[] = {
        {"own reference level", [](auto &f) { f.ZIDComboBox->setCurrentIndex(0); },
         [](auto &f) { return f.referencelevelbutton; }, [](const TCpt &c) { return c.Zid == Own; }},
        {"Normal Null", [](auto &f) { f.ZIDComboBox->setCurrentIndex(5); },
         [](auto &f) { return f.referencelevelbutton; }, [](const TCpt &c) { return c.Zid == NNULL; }},
        {"typed level that is no item", [](auto &f) { f.ZIDComboBox->setEditText("Sea level"); },
         [](auto &f) { return f.referencelevelbutton; }, [](const TCpt &c) { return c.Zid == NNULL; }},
        {"Gauss-Kruger", [](auto &f) { f.CoordinateComboBox->setCurrentIndex(7); },
         [](auto &f) { return f.CoordinateButton; }, [](const TCpt &c) { return c.XYIDSystemCode == GK; }},
        {"stop criteria", [](auto &f) { f.StopCriteriaComboBox->setCurrentIndex(6); },
         [](auto &f) { return f.StopCritButton; },
         [](const TCpt &c) { return c.factors->MeasureVar17 == 6; }},
        {"force", [](auto &f) { f.MaxPushForceEdit->setText("150"); },
         [](auto &f) { return f.MaxPushForceColorBtn; },
         [](const TCpt &c) { return c.CapacityOfTheRig == 150; }},
        {"force that is no whole number", [](auto &f) { f.MaxPushForceEdit->setText("1.5"); },
         [](auto &f) { return f.MaxPushForceColorBtn; },
         [](const TCpt &c) { return c.CapacityOfTheRig == 0; }},
        {"no reaction force chosen", [](auto &f) { f.ReactionForceComboBox->setCurrentIndex(-1); },
         [](auto &f) { return f.ReactionForceButton; },
         [](const TCpt &c) { return c.Reaction_force == rf_Other; }},
        {"zid method", [](auto &f) { f.MethVerPosComboBox->setCurrentIndex(2); },
         [](auto &f) { return f.MethVerPosButton; }, [](const TCpt &c) { return c.MT42 == MRG1; }},
        {"correction method", [](auto &f) { f.CorUsedCheckBox->setChecked(true); },
         [](auto &f) { return f.CorMethodeUsedColorBtn; }, [](const TCpt &c) { return c.MT20; }},
        {"rig name", [](auto &f) { f.NameOfRigEdit->setText("Rig 7"); },
         [](auto &f) { return f.NameOfRigButton; }, [](const TCpt &c) { return c.CPT_Unit_name == "Rig 7"; }},
        {"other stop criteria", [](auto &f) { f.StopCritOtherEdit->setText("refusal"); },
         [](auto &f) { return f.StopCritOtherButton; },
         [](const TCpt &c) { return c.StopCriteria_other == "refusal"; }},
    };
    auto form = Open();
    // The cases run in order on one form: the typed level that is no item passes only because the
    // Normal Null case before it left Zid at NNULL, and a force of 1.5 writes 0 over the 150
    // written before.
    for (const auto &c : cases) {
        c.edit(*form);
        c.button(*form)->click();
        EXPECT_TRUE(c.written(CptA())) << c.what;
        EXPECT_TRUE(c.written(CptB())) << c.what;
    }
}

TEST_F(ChangeForAllFormTest, EmptyingARowSwitchesThatSoundingsPreDrillOff)
{
    for (TCpt *cpt : {&CptA(), &CptB()}) {
        cpt->UsePreDrill = true;
        cpt->PreDrill = 1.5;
    }
    auto form = Open();
    // 1.5 is shown as its shortest text.
    EXPECT_EQ(Cell(*form, 1, 1), "1.5");
    // Emptying B's row marks only the variable-data button red.
    SetCell(*form, 1, "");
    EXPECT_EQ(RedButtons(*form), QList<TColorBtn *>{form->ChangeVariableData2Button});

    form->ChangeVariableData2Button->click();
    // The empty cell switches pre-drill off and zeroes the depth for B alone; A's untouched row is
    // not written.
    EXPECT_FALSE(CptB().UsePreDrill);
    EXPECT_EQ(CptB().PreDrill, 0);
    EXPECT_TRUE(CptA().UsePreDrill);
    EXPECT_EQ(CptA().PreDrill, 1.5);
    EXPECT_TRUE(RedButtons(*form).isEmpty());
    // Every window is redrawn afterwards.
    EXPECT_EQ(A->Redraws, 1);
    EXPECT_EQ(B->Redraws, 1);
}

TEST_F(ChangeForAllFormTest, AWaterLevelThatIsNoNumberSwitchesTheLevelOnAndKeepsTheValue)
{
    CptB().Waterlevel = -1.25;
    CptB().UseWaterlevel = false;
    auto form = Open();
    form->VariableDataTabControl->setCurrentIndex(TChangeForAllForm::vtWaterlevel);
    EXPECT_EQ(Cell(*form, 1, 1), "-1.25");
    // The comma text is not read as a number: the water level is switched on but the earlier -1.25
    // is kept.
    SetCell(*form, 1, "1,5");
    form->ChangeVariableData2Button->click();
    EXPECT_TRUE(CptB().UseWaterlevel);
    EXPECT_EQ(CptB().Waterlevel, -1.25);
}

TEST_F(ChangeForAllFormTest, LevelsAndCoordinatesShowInFullAndOnlyEditedRowsAreWritten)
{
    CptA().GroundLevel = 123.45;
    CptB().GroundLevel = -0.123456789;
    CptA().YID_NS = 52.123456;
    CptB().XID_EW = 100000;
    auto form = Open();

    form->VariableDataTabControl->setCurrentIndex(TChangeForAllForm::vtGroundLevel);
    // Values show with every significant digit, not a fixed count of decimals: -0.123456789 keeps
    // all nine.
    EXPECT_EQ(Cell(*form, 0, 1), "123.45");
    EXPECT_EQ(Cell(*form, 1, 1), "-0.123456789");
    // No row was edited, so the click leaves both levels exactly as they were.
    form->ChangeVariableData2Button->click();
    EXPECT_EQ(CptA().GroundLevel, 123.45);
    EXPECT_EQ(CptB().GroundLevel, -0.123456789);

    // Only B's row is edited, so only B's ground level becomes 2.5.
    SetCell(*form, 1, "2.5");
    form->ChangeVariableData2Button->click();
    EXPECT_EQ(CptA().GroundLevel, 123.45);
    EXPECT_EQ(CptB().GroundLevel, 2.5);

    // Each tab loads the grid with its own quantity: the north-south coordinate, then the
    // east-west one.
    form->VariableDataTabControl->setCurrentIndex(TChangeForAllForm::vtCoordinateNS);
    EXPECT_EQ(Cell(*form, 0, 1), "52.123456");
    form->VariableDataTabControl->setCurrentIndex(TChangeForAllForm::vtCoordinateEW);
    EXPECT_EQ(Cell(*form, 1, 1), "100000");
    // The click after both tab switches leaves both coordinates as they were.
    form->ChangeVariableData2Button->click();
    EXPECT_EQ(CptA().YID_NS, 52.123456);
    EXPECT_EQ(CptB().XID_EW, 100000);
}

TEST_F(ChangeForAllFormTest, ClickingIntoTheGridTurnsTheButtonRedAndAnotherTabTurnsItBack)
{
    auto form = Open();
    // A click into a cell, with no text changed, is enough to turn the button red; moving to
    // another tab brings back clBtnFace.
    emit form->StringGrid->cellClicked(0, 1);
    EXPECT_EQ(form->ChangeVariableData2Button->ButtonColor(), clRed);
    form->VariableDataTabControl->setCurrentIndex(TChangeForAllForm::vtGroundLevel);
    EXPECT_EQ(form->ChangeVariableData2Button->ButtonColor(), clBtnFace);
}

TEST_F(ChangeForAllFormTest, AWindowThatFailsIsSkippedAndTheFailureShownAfterTheOthers)
{
    // Collects the messages shown while the test runs.
    msg::TMessageRecorder messages;
    A->FailRedraw = true;
    auto form = Open();
    form->LocationEdit->setText("Quay");
    // A, the first window, throws while redrawing; B is still written and redrawn, and one message
    // with the exception's text follows.
    form->locationbutton->click();
    EXPECT_EQ(CptB().Location, "Quay");
    EXPECT_EQ(B->Redraws, 1);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages().front().Text, "The sheets could not be drawn");
}

TEST_F(ChangeForAllFormTest, EditAllOpensTheDialogModallyOnlyWithTwoWindows)
{
    int shown = 0;
    // The handler counts each dialog shown, checks that it is the active modal widget, and rejects
    // it so the call returns.
    DialogAnswers answers({[&shown](QDialog &dialog) {
        ++shown;
        EXPECT_EQ(&dialog, dynamic_cast<TChangeForAllForm *>(QApplication::activeModalWidget()));
        dialog.reject();
    }});
    A->ChangeHeaderProjectButtonClick();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // With only A in the host's list the dialog is not opened; an information message is shown
    // instead.
    Host.Forms = {A};
    A->ChangeHeaderProjectButtonClick();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(State.texts(TScriptedMainWindow::MessageKind::Information),
              std::vector<QString>{"There is just one CPT-file opened"});
}

} // namespace
