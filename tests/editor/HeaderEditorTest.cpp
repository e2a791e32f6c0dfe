// The header editor: what it shows of a sounding, what it writes back of the user's
// changes (and only of those), and how it follows the sounding windows.
#include "RecordingHost.h"
#include "ShownTexts.h"
#include "SoundingFormFixture.h"

#include "editor/HeaderEditor.h"
#include "editor/HeaderItems.h"
#include "editor/HeaderRows.h"
#include "model/factors.h"
#include "platform/Translation.h"
#include "platform/widgets/StringGrid.h"
#include "shell/DialogAnswers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimeEdit>

#include <functional>

using namespace sounding_form_test;

namespace
{

// Counts the redraws of the standard sheets.
class CountingSoundingForm : public TSoundingForm
{
  public:
    using TSoundingForm::TSoundingForm;
    // Counts, then draws as usual, so the real sheets are still built.
    void drawGraph() override
    {
        ++Redraws;
        TSoundingForm::drawGraph();
    }
    int Redraws = 0;
};

// Each test gets an editor on a recording host but bound to nothing. Cpt has factors and cone
// information, which the tip area and other rows read and write.
class HeaderEditorTest : public SoundingFormTest
{
  protected:
    void SetUp() override
    {
        SoundingFormTest::SetUp();
        Form = std::make_unique<TCPTHeaderDockForm>();
        // CPTHeaderDockForm points at the editor for the whole test.
        CPTHeaderDockForm = Form.get();
        Form->SetHost(&Host);
        Cpt.factors = std::make_shared<TFactors>();
        Cpt.ConeInformation = std::make_shared<TConeInfoObject>();
    }
    void TearDown() override
    {
        // The windows go first, while the editor still exists: closing a window unbinds and
        // empties the editor, as the closing test shows.
        Forms.clear();
        CPTHeaderDockForm = nullptr;
        Form.reset();
        SoundingFormTest::TearDown();
    }

    // The editor on Cpt and Settings, filled.
    void Fill()
    {
        // The sounding and settings are set before InitCPTInfo, which fills the pages from both.
        Form->SetSounding(&Cpt);
        Form->SetSetting(&Settings);
        Form->InitCPTInfo();
    }

    // Column 1 holds the value and column 0 the caption. Row 0 is the heading.
    QString Info(int row) const { return Form->HeaderStringGrid->Cells(1, row); }
    QString InfoCaption(int row) const { return Form->HeaderStringGrid->Cells(0, row); }

    // What the user types into a cell: the grid commits it as Enter does.
    void Type(TStringGrid *grid, int col, int row, const QString &text) { grid->SetCells(col, row, text); }

    // A window in the host's list, the first added being the active one; added and
    // shown, then bound, as the shell does.
    CountingSoundingForm &AddWindow(const QString &name, std::unique_ptr<TCpt> cpt = nullptr)
    {
        // The window gets the host and is listed in Host.Forms before its sounding is loaded, so
        // loading it binds the editor, as the binding test shows.
        Forms.push_back(std::make_unique<CountingSoundingForm>(&Host));
        CountingSoundingForm &form = *Forms.back();
        Host.Forms << &form;
        // A given sounding is used as is. Otherwise one is made from the named file in the test
        // folder.
        form.sounding(cpt ? std::move(cpt) : MakeSounding(InFolder(name)));
        return form;
    }

    TRecordingHost Host;
    std::unique_ptr<TCPTHeaderDockForm> Form;
    TCpt Cpt;
    TSettings Settings;
    // Owns the windows. Host.Forms only points at them.
    std::vector<std::unique_ptr<CountingSoundingForm>> Forms;
};

// ------------------------------------------------------------------- filling

// A shown editor is destroyed with its grids after its own destructor: the headers
// and scroll bars of the grids that are left signal as they go, and must reach nothing
// of the editor (its handlers would place buttons over grids already freed).
TEST_F(HeaderEditorTest, AGoingEditorHearsNothingFromItsGrids)
{
    // Shown and events processed, so the grids have live headers and scroll bars.
    Fill();
    Form->show();
    QApplication::processEvents();
    TCPTHeaderDockForm *form = Form.get();
    const std::initializer_list<TStringGrid *> grids = {Form->HeaderStringGrid, Form->ScaleStringGrid,
                                                        Form->BroStringGrid};
    // A QPointer turns null once its object is destroyed, so only the senders still alive are
    // checked.
    std::vector<QPointer<QObject>> senders;
    for (TStringGrid *grid : grids)
        for (QObject *sender :
             std::initializer_list<QObject *>{grid->horizontalHeader(), grid->verticalHeader(),
                                              grid->horizontalScrollBar(), grid->verticalScrollBar()})
            senders.emplace_back(sender);
    // Whenever a grid goes, the others' headers and bars that are still there.
    int checks = 0;
    int heard = 0;
    for (TStringGrid *grid : grids)
        QObject::connect(grid, &QObject::destroyed, [&] {
            for (const QPointer<QObject> &sender : senders)
                if (sender) {
                    ++checks;
                    // Passing null for both the signal and the slot removes every connection from
                    // sender to form, and returns true if there was any.
                    if (QObject::disconnect(sender, nullptr, form, nullptr))
                        ++heard;
                }
        });
    // Cleared before the reset, which destroys the editor and then its grids.
    CPTHeaderDockForm = nullptr;
    Form.reset();
    // checks > 0 proves the hook ran while some senders were still alive, so heard == 0 is a real
    // result.
    EXPECT_GT(checks, 0);
    EXPECT_EQ(heard, 0);
}

TEST_F(HeaderEditorTest, InitCPTInfoShowsTheSoundingAsTheRowTablesSay)
{
    struct Case {
        const char *name;
        std::function<void(TCpt &)> set;
        int row;
        QString value;
    };
    // Each case sets a few fields on a fresh sounding and names the info row and the shown text.
    // The client shows only when there is no project. Numbers get two decimals, for example -1.234
    // shows as -1.23. Pre-drill shows only with its flag and a non-zero value. Water level is
    // blank only when it is 0 and its flag is off. The north coordinate keeps three decimals.
    const std::vector<Case> cases = {
        {"client when no project", [](TCpt &c) { c.ClientName = "ACME"; }, 1, "ACME"},
        {"project before client",
         [](TCpt &c) {
             c.ClientName = "ACME";
             c.ProjectName = "Dike";
         },
         1, "Dike"},
        {"ground level fixed 2", [](TCpt &c) { c.GroundLevel = -1.234; }, 14, "-1.23"},
        {"penetration length", [](TCpt &c) { c.PenetrationLength = 25.456; }, 9, "25.46"},
        {"tip area", [](TCpt &c) { c.ConeInformation->Channel1Cal().Area = 1000; }, 24, "1000.00"},
        {"pre-drill 0 with the flag",
         [](TCpt &c) {
             c.UsePreDrill = true;
             c.PreDrill = 0;
         },
         10, ""},
        {"pre-drill without the flag", [](TCpt &c) { c.PreDrill = 1.5; }, 10, ""},
        {"pre-drill with the flag",
         [](TCpt &c) {
             c.UsePreDrill = true;
             c.PreDrill = 1.5;
         },
         10, "1.50"},
        {"water level 0 with the flag", [](TCpt &c) { c.UseWaterlevel = true; }, 12, "0.00"},
        {"water level without the flag", [](TCpt &c) { c.Waterlevel = -1.5; }, 12, "-1.50"},
        {"water level 0 without the flag", [](TCpt &) {}, 12, ""},
        {"north coordinate general", [](TCpt &c) { c.YID_NS = 452123.456; }, 15, "452123.456"},
        {"remark", [](TCpt &c) { c.Remark = "wet"; }, 21, "wet"},
    };
    for (const Case &c : cases) {
        // A fresh sounding for each case, with factors and cone information restored, because the
        // tip area row reads the cone.
        Cpt = TCpt();
        Cpt.factors = std::make_shared<TFactors>();
        Cpt.ConeInformation = std::make_shared<TConeInfoObject>();
        c.set(Cpt);
        Fill();
        EXPECT_EQ(Info(c.row), c.value) << c.name;
    }
}

TEST_F(HeaderEditorTest, InitCPTInfoSetsTheBoxesAndCaptions)
{
    // RD gives the X and Y captions and a fixed list that cannot be edited.
    Cpt.XYIDSystemCode = RD;
    Fill();
    EXPECT_EQ(InfoCaption(16), "Coordinate X");
    EXPECT_EQ(InfoCaption(15), "Coordinate Y");
    EXPECT_EQ(Form->CoorSysComboBox->currentText(), "RD");
    EXPECT_FALSE(Form->CoorSysComboBox->isEditable());
    // GCS renames the same two rows to E-W and N-S.
    Cpt.XYIDSystemCode = GCS;
    Fill();
    EXPECT_EQ(InfoCaption(16), "Coordinate E-W");
    EXPECT_EQ(InfoCaption(15), "Coordinate N-S");
    // The own system enables the own edit and shows the system's name.
    Cpt.XYIDSystemCode = OwnC;
    Cpt.XYIDSystem = "Site grid";
    Fill();
    EXPECT_TRUE(Form->OwnCoordinateEdit->isEnabled());
    EXPECT_EQ(Form->OwnCoordinateEdit->text(), "Site grid");
    // Code 42 is not a known system, so the box falls back to RD and the own edit is disabled and
    // blanked.
    Cpt.XYIDSystemCode = TCoordinateLevel(42);
    Fill();
    EXPECT_EQ(Form->CoorSysComboBox->currentText(), "RD");
    EXPECT_FALSE(Form->OwnCoordinateEdit->isEnabled());
    EXPECT_EQ(Form->OwnCoordinateEdit->text(), "");

    // The last present pore pressure; none disables the box.
    AddSignal(Cpt, TSignalIdent::u1, "u1", fi4_3);
    AddSignal(Cpt, TSignalIdent::u3, "u3", fi4_3);
    Fill();
    EXPECT_EQ(Form->PorePressureComboBox->currentText(), "u3");
    EXPECT_TRUE(Form->PorePressureComboBox->isEnabled());
    // A fresh sounding without signals.
    Cpt = TCpt();
    Cpt.factors = std::make_shared<TFactors>();
    Fill();
    EXPECT_EQ(Form->PorePressureComboBox->currentText(), "");
    EXPECT_FALSE(Form->PorePressureComboBox->isEnabled());

    // The own level enables its edit and shows the level's name; TAW disables it again.
    Cpt.Zid = Own;
    Cpt.ZidSystem = "Local";
    Fill();
    EXPECT_EQ(Form->RefLevelComboBox->currentText(), "Own Reference Level");
    EXPECT_TRUE(Form->OwnReferenceEdit->isEnabled());
    EXPECT_EQ(Form->OwnReferenceEdit->text(), "Local");
    Cpt.Zid = TAW;
    Fill();
    EXPECT_EQ(Form->RefLevelComboBox->currentText(), "TAW");
    EXPECT_FALSE(Form->OwnReferenceEdit->isEnabled());

    // The stop criterion rounds half to even; a value without an item selects nothing.
    const std::pair<double, int> stops[] = {{2.5, 2}, {3.5, 4}, {-1, -1}, {12, -1}};
    for (const auto &[value, index] : stops) {
        Cpt.factors->MeasureVar17 = value;
        Fill();
        EXPECT_EQ(Form->StopCriteriaComboBox->currentIndex(), index) << value;
    }
    // Unknown enum values select no item, which is index -1.
    Cpt.Reaction_force = rf_unknown;
    Cpt.MT42 = MethVerPos_unknown;
    Fill();
    EXPECT_EQ(Form->ReactionForceComboBox->currentIndex(), -1);
    EXPECT_EQ(Form->MethVerPosComboBox->currentIndex(), -1);
    // A framework text shows exactly as stored.
    Cpt.Delivery_framework = "Rechtsgrond waterwet";
    Fill();
    EXPECT_EQ(Form->KaderAanleveringComboBox->currentText(), "Rechtsgrond waterwet");
}

// The grids show the rows of their tables and the boxes their item lists, each caption
// and item in the program language.
TEST_F(HeaderEditorTest, TheGridsAndItemListsAreThoseOfTheTables)
{
    // The BRO framework boxes hold the texts the files carry, in every language.
    const auto itemTexts = [](const QComboBox *box) {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    };
    // Captured before the language loop. They must read the same under every language.
    const QStringList delivery = itemTexts(Form->KaderAanleveringComboBox);
    const QStringList acquisition = itemTexts(Form->KaderInwinningComboBox);
    ASSERT_FALSE(delivery.isEmpty());
    ASSERT_FALSE(acquisition.isEmpty());
    // English, then German. TranslateTexts after each switch retranslates captions and items in
    // place.
    for (const char *language : {"en", "de"}) {
        i18n::UseLanguage(QString::fromLatin1(language));
        Form->TranslateTexts();
        const std::pair<TStringGrid *, std::vector<THeaderRow>> grids[] = {
            {Form->HeaderStringGrid, HeaderInfoRows(*Form)}, {Form->BroStringGrid, HeaderBroRows(*Form)}};
        for (const auto &[grid, rows] : grids) {
            // Row 0 is the heading, so table row i is grid row i + 1 and the grid has one row more
            // than the table.
            ASSERT_EQ(grid->RowCount(), int(rows.size()) + 1) << language;
            for (std::size_t i = 0; i < rows.size(); ++i)
                EXPECT_EQ(grid->Cells(0, int(i) + 1), i18n::_(rows[i].Caption)) << language << " row " << i;
        }
        // A heading, the table's rows and the row of the button that sets every window.
        ASSERT_EQ(Form->ScaleStringGrid->RowCount(), int(HeaderScaleRows.size()) + 2);
        for (std::size_t i = 0; i < HeaderScaleRows.size(); ++i) {
            const TScaleRow &row = HeaderScaleRows[i];
            // Only rows marked Translated go through i18n. The others keep their caption as
            // written, and the unit column is never translated.
            const QString caption = QString::fromUtf8(row.Caption);
            EXPECT_EQ(Form->ScaleStringGrid->Cells(0, int(i) + 1),
                      row.Translated ? i18n::_(caption) : caption);
            EXPECT_EQ(Form->ScaleStringGrid->Cells(1, int(i) + 1), QString::fromUtf8(row.Unit));
        }
        const std::pair<QComboBox *, const QStringList *> boxes[] = {
            {Form->CoorSysComboBox, &header_items::CoordinateSystems},
            {Form->StopCriteriaComboBox, &header_items::StopCriteria},
            {Form->ApplicationClassComboBox, &header_items::ApplicationClasses},
            {Form->Type_CPT_rigComboBox, &header_items::RigTypes},
            {Form->ReactionForceComboBox, &header_items::ReactionForces},
            {Form->MethVerPosComboBox, &header_items::VerticalMethods},
            {Form->MethHorPosComboBox, &header_items::HorizontalMethods},
        };
        for (const auto &[box, items] : boxes) {
            // A box holds exactly the items of its list, each translated.
            ASSERT_EQ(box->count(), items->size()) << box->objectName().toStdString();
            for (int i = 0; i < box->count(); ++i)
                EXPECT_EQ(box->itemText(i), i18n::_(items->at(i))) << box->objectName().toStdString();
        }
        EXPECT_EQ(itemTexts(Form->KaderAanleveringComboBox), delivery) << language;
        EXPECT_EQ(itemTexts(Form->KaderInwinningComboBox), acquisition) << language;
    }
    // English again, so later tests see English captions.
    i18n::UseLanguage(QStringLiteral("en"));
    Form->TranslateTexts();
}

// The tables themselves: a row dropped from one is a field the user can no longer
// fill, and a few captions are spelled as the files and sheets of other programs
// show them (the non-breaking space, "Magnatic", "Permitivity"), which a tidy-up
// must not correct.
TEST_F(HeaderEditorTest, TheTablesKeepEveryRowAndTheirOwnSpellings)
{
    // 27 = 26 info rows + heading, 25 = 23 scale rows + heading + button row, 31 = 30 extra rows +
    // heading. These are the sizes the row-by-row test relies on.
    EXPECT_EQ(Form->HeaderStringGrid->RowCount(), 27);
    EXPECT_EQ(Form->ScaleStringGrid->RowCount(), 25);
    EXPECT_EQ(Form->ScaleStringGrid->ColCount(), 4);
    EXPECT_EQ(Form->BroStringGrid->RowCount(), 31);
    EXPECT_EQ(Form->MethVerPosComboBox->count(), 11);
    EXPECT_EQ(Form->BroStringGrid->Cells(0, 4), QString::fromUtf8("Name of\u00A0CPT penetrometer rig"));
    EXPECT_EQ(Form->ScaleStringGrid->Cells(0, 5), "v;z, -v;z'");
    EXPECT_EQ(Form->ScaleStringGrid->Cells(0, 17), "Magnatic XYZ");
    EXPECT_EQ(Form->ScaleStringGrid->Cells(0, 23), "Permitivity");
    EXPECT_EQ(Form->ScaleStringGrid->Cells(1, 21), QString::fromUtf8("\u00B0C"));
    EXPECT_EQ(Form->MethHorPosComboBox->itemText(7), "LTA2 tachymetrie 10 tot 50 cm");
}

TEST_F(HeaderEditorTest, EveryCaptionIsWholeAndInTheProgramLanguage)
{
    // The helper gets the language and a callback that retranslates the editor and collects every
    // text it shows.
    shown_texts::ExpectCaptionsIn(QStringLiteral("de"), [this] {
        Form->TranslateTexts();
        return shown_texts::ShownTexts(*Form);
    });
    Form->TranslateTexts();
}

// ------------------------------------------------------------------- writing back

TEST_F(HeaderEditorTest, WriteBackFollowsTheRulesPerRow)
{
    struct Case {
        const char *name;
        std::function<void(TCpt &, TSettings &)> before;
        TStringGrid *grid;
        int col;
        int row;
        QString typed;
        std::function<void(const TCpt &, const TSettings &)> check;
    };
    TStringGrid *info = Form->HeaderStringGrid;
    TStringGrid *scale = Form->ScaleStringGrid;
    TStringGrid *bro = Form->BroStringGrid;
    // Each case sets fields before the fill, names the cell typed into, and says what the sounding
    // or settings hold afterwards. Cleared scale cells fall back to their default, for example 20
    // for qcmax. An empty source-owner number keeps the old value. A push force that is not a
    // number writes 0, while an empty one keeps the old value.
    const std::vector<Case> cases = {
        {"comma water level", [](TCpt &c, TSettings &) { c.Waterlevel = -2; }, info, 1, 12, "12,5",
         [](const TCpt &c, const TSettings &) {
             // "12,5" does not give 12.5: the level becomes 0, yet it still counts as given.
             EXPECT_EQ(c.Waterlevel, 0);
             EXPECT_TRUE(c.UseWaterlevel);
         }},
        {"empty water level",
         [](TCpt &c, TSettings &) {
             c.Waterlevel = -2;
             c.UseWaterlevel = true;
         },
         info, 1, 12, "",
         [](const TCpt &c, const TSettings &) {
             // Empty turns the flag off and leaves the stored level as it was.
             EXPECT_EQ(c.Waterlevel, -2);
             EXPECT_FALSE(c.UseWaterlevel);
         }},
        {"empty pre-drill",
         [](TCpt &c, TSettings &) {
             c.PreDrill = 1;
             c.UsePreDrill = true;
         },
         info, 1, 10, "",
         [](const TCpt &c, const TSettings &) {
             // Empty and 0 both clear the pre-drill and its flag.
             EXPECT_EQ(c.PreDrill, 0);
             EXPECT_FALSE(c.UsePreDrill);
         }},
        {"pre-drill 0",
         [](TCpt &c, TSettings &) {
             c.PreDrill = 1;
             c.UsePreDrill = true;
         },
         info, 1, 10, "0",
         [](const TCpt &c, const TSettings &) {
             EXPECT_EQ(c.PreDrill, 0);
             EXPECT_FALSE(c.UsePreDrill);
         }},
        {"pre-drill 1.2", [](TCpt &, TSettings &) {}, info, 1, 10, "1.2",
         [](const TCpt &c, const TSettings &) {
             // A non-zero value writes the pre-drill and sets its flag.
             EXPECT_EQ(c.PreDrill, 1.2);
             EXPECT_TRUE(c.UsePreDrill);
         }},
        {"cleared qc maximum", [](TCpt &, TSettings &s) { s.qcmax = 35; }, scale, 3, 1, "",
         [](const TCpt &, const TSettings &s) { EXPECT_EQ(s.qcmax, 20); }},
        {"Su minimum", [](TCpt &, TSettings &) {}, scale, 2, 10, "0", [](const TCpt &, const TSettings &) {}},
        {"Su maximum", [](TCpt &, TSettings &s) { s.sumax2_qt = 5; }, scale, 3, 10, "800",
         [](const TCpt &, const TSettings &s) {
             // Writing the Su row also copies its minimum and maximum into the _qt pair, replacing
             // the 5 set before.
             EXPECT_EQ(s.sumax2, 800);
             EXPECT_EQ(s.sumin2_qt, 0);
             EXPECT_EQ(s.sumax2_qt, 800);
         }},
        {"empty source-owner number", [](TCpt &c, TSettings &) { c.MT101_kvk = "12345678"; }, bro, 1, 15, "",
         [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.MT101_kvk, "12345678"); }},
        {"push force not a number", [](TCpt &c, TSettings &) { c.CapacityOfTheRig = 200; }, bro, 1, 7, "abc",
         [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.CapacityOfTheRig, 0); }},
        {"push force empty", [](TCpt &c, TSettings &) { c.CapacityOfTheRig = 200; }, bro, 1, 7, "",
         [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.CapacityOfTheRig, 200); }},
        {"measurer number", [](TCpt &, TSettings &) {}, bro, 1, 19, "77",
         [](const TCpt &c, const TSettings &) {
             // The measurer number is kept both as text and as a number.
             EXPECT_EQ(c.MT104_kvk, "77");
             EXPECT_EQ(c.Measurer_horizontal_location_number, 77);
         }},
        {"casing into both", [](TCpt &, TSettings &) {}, info, 1, 13, "3.5",
         [](const TCpt &c, const TSettings &s) {
             // The casing depth goes into the sounding and into the settings.
             EXPECT_EQ(c.CasingDepth, 3.5);
             EXPECT_EQ(s.CasingDepth, 3.5);
         }},
        {"tip area into both", [](TCpt &, TSettings &) {}, info, 1, 24, "1500",
         [](const TCpt &c, const TSettings &) {
             // The tip area goes into the cone calibration and into factor MeasureVar1.
             EXPECT_EQ(c.ConeInformation->Channel1Cal().Area, 1500);
             EXPECT_EQ(c.factors->MeasureVar1, 1500);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh sounding and settings for each case, so one write cannot leak into the next
        // check.
        Cpt = TCpt();
        Cpt.factors = std::make_shared<TFactors>();
        Cpt.ConeInformation = std::make_shared<TConeInfoObject>();
        Settings = TSettings();
        c.before(Cpt, Settings);
        Fill();
        // The cell write commits at once, so no UpdateValues is needed before the check.
        Type(c.grid, c.col, c.row, c.typed);
        c.check(Cpt, Settings);
    }
    // The stored default shows at the next fill.
    Settings.qcmax = 35;
    Fill();
    Type(scale, 3, 1, "");
    Fill();
    // After a refill from the settings, the cleared cell shows the default 20 that was stored, not
    // 35.
    EXPECT_EQ(scale->Cells(3, 1), "20");
}

// Every row of the three pages gets a value no other row gets, as the user enters it;
// each is then read back from the sounding and its settings by an expectation written
// here, row by row, and not taken from the editor's own tables: a row filled from one
// field and written into another, or into a neighbour's, fails.
TEST_F(HeaderEditorTest, EveryRowWritesItsOwnFieldOfTheSounding)
{
    // Rows whose value lives in a picker, box or edit use put instead of typing.
    struct RowCase {
        int row;
        // Typed into the value cell, unless put says what the user does instead.
        QString typed;
        std::function<void()> put;
        std::function<void(const TCpt &, const TSettings &)> check;
    };
    TCPTHeaderDockForm &f = *Form;
    const auto nothing = [] {};
    // Row 1 writes both project and client. Row 9 is shown only. Row 23 is a button with nothing
    // to check.
    const std::vector<RowCase> infoRows = {
        {1,
         "P01",
         {},
         [](const TCpt &c, const TSettings &) {
             EXPECT_EQ(c.ProjectName, "P01");
             EXPECT_EQ(c.ClientName, "P01");
         }},
        {2, "P02", {}, [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.JobNumber, "P02"); }},
        {3, "P03", {}, [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.SoundingNr, "P03"); }},
        {4, "P04", {}, [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.ConeNumber, "P04"); }},
        {5, "P05", {}, [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.Location, "P05"); }},
        {6, "P06", {}, [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.Operator, "P06"); }},
        {7, "", [&f] { f.StartDatePicker->setDate(QDate(2007, 7, 7)); },
         [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.StartDate, rtl::EncodeDate(2007, 7, 7)); }},
        {8, "", [&f] { f.StartTimePicker->setTime(QTime(8, 8, 8)); },
         [](const TCpt &c, const TSettings &) {
             // Compared with a tolerance, because the encoded time is a floating value.
             EXPECT_NEAR(c.StartTime, rtl::EncodeTime(8, 8, 8, 0), 1e-9);
         }},
        // Shown only: the samples give the length.
        {9, "9.09", {}, [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.PenetrationLength, 0); }},
        {10,
         "10.1",
         {},
         [](const TCpt &c, const TSettings &) {
             EXPECT_EQ(c.PreDrill, 10.1);
             EXPECT_TRUE(c.UsePreDrill);
         }},
        {11, "P11", {}, [](const TCpt &, const TSettings &s) { EXPECT_EQ(s.PredrillText, "P11"); }},
        {12,
         "-12.12",
         {},
         [](const TCpt &c, const TSettings &) {
             EXPECT_EQ(c.Waterlevel, -12.12);
             EXPECT_TRUE(c.UseWaterlevel);
         }},
        {13,
         "13.13",
         {},
         [](const TCpt &c, const TSettings &s) {
             EXPECT_EQ(c.CasingDepth, 13.13);
             EXPECT_EQ(s.CasingDepth, 13.13);
         }},
        {14, "14.14", {}, [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.GroundLevel, 14.14); }},
        {15, "150015.15", {}, [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.YID_NS, 150015.15); }},
        {16, "160016.16", {}, [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.XID_EW, 160016.16); }},
        {17, "", [&f] { f.CoorSysComboBox->setCurrentIndex(0); },
         [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.XYIDSystemCode, OwnC); }},
        {18, "", [&f] { f.OwnCoordinateEdit->setText("P18"); },
         [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.XYIDSystem, "P18"); }},
        {19, "", [&f] { f.RefLevelComboBox->setCurrentIndex(4); },
         [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.Zid, TAW); }},
        {20, "", [&f] { f.OwnReferenceEdit->setText("P20"); },
         [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.ZidSystem, "P20"); }},
        {21, "P21", {}, [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.Remark, "P21"); }},
        {22, "P22", {}, [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.Remark2, "P22"); }},
        // The button opens the remark dialog; there is no value.
        {23, "", nothing, [](const TCpt &, const TSettings &) {}},
        {24,
         "24.24",
         {},
         [](const TCpt &c, const TSettings &) {
             EXPECT_EQ(c.ConeInformation->Channel1Cal().Area, 24.24);
             EXPECT_EQ(c.factors->MeasureVar1, 24.24);
         }},
        {25,
         "25.25",
         {},
         [](const TCpt &c, const TSettings &) {
             EXPECT_EQ(c.ConeInformation->Channel2Cal().Area, 25.25);
             EXPECT_EQ(c.factors->MeasureVar2, 25.25);
         }},
        {26, "", [&f] { f.PorePressureComboBox->setCurrentIndex(0); },
         [](const TCpt &c, const TSettings &) {
             // Index 0 relabels the added u2 signal as u1 and sets MeasureVar7 to 1.
             EXPECT_EQ(c.SignalList[0]->SignalIdent, TSignalIdent::u1);
             EXPECT_EQ(c.factors->MeasureVar7, 1);
         }},
    };
    // Row 6 behaves like row 2: the typed text leaves OtherTypeOfRig empty.
    const std::vector<RowCase> broRows = {
        {1, "", [&f] { f.StopCriteriaComboBox->setCurrentIndex(7); },
         [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.factors->MeasureVar17, 7); }},
        // Neither filled nor written by the header editor (the change-for-all dialog
        // writes it).
        {2, "B02", {}, [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.StopCriteria_other, ""); }},
        {3, "", [&f] { f.ApplicationClassComboBox->setCurrentIndex(3); },
         [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.Application_class, TApplicationclass(3)); }},
        {4, "B04", {}, [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.CPT_Unit_name, "B04"); }},
        {5, "", [&f] { f.Type_CPT_rigComboBox->setCurrentIndex(2); },
         [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.Unit_type, TUnit_type(2)); }},
        {6, "B06", {}, [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.OtherTypeOfRig, ""); }},
        {7, "707", {}, [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.CapacityOfTheRig, 707); }},
        {8, "", [&f] { f.ReactionForceComboBox->setCurrentIndex(1); },
         [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.Reaction_force, TReactionForce(1)); }},
        {9,
         "B09",
         {},
         [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.MT11_unusual_circumstances, "B09"); }},
        {10, "", [&f] { f.CorUsedCheckBox->setChecked(true); },
         [](const TCpt &c, const TSettings &) { EXPECT_TRUE(c.MT20); }},
        {11, "", [&f] { f.BewerkOnderbrCheckBox->setChecked(true); },
         [](const TCpt &c, const TSettings &) { EXPECT_TRUE(c.MT21); }},
        {12, "", [&f] { f.MethVerPosComboBox->setCurrentIndex(5); },
         [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.MT42, TMethVerPos(5)); }},
        {13, "", [&f] { f.MethHorPosComboBox->setCurrentIndex(6); },
         [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.MT43, TMethHorPos(6)); }},
        {14, "B14", {}, [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.MT101_naam, "B14"); }},
        {15, "1515", {}, [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.MT101_kvk, "1515"); }},
        {16, "", [&f] { f.KaderAanleveringComboBox->setCurrentIndex(1); },
         [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.Delivery_framework, "Rechtsgrond waterwet"); }},
        {17, "", [&f] { f.KaderInwinningComboBox->setCurrentIndex(3); },
         [](const TCpt &c, const TSettings &) {
             EXPECT_EQ(c.Acquisition_framework, "Infrastructuur water");
         }},
        {18,
         "B18",
         {},
         [](const TCpt &c, const TSettings &) {
             EXPECT_EQ(c.MT104_naam, "B18");
             EXPECT_EQ(c.Measurer_horizontal_location, "B18");
         }},
        {19,
         "1919",
         {},
         [](const TCpt &c, const TSettings &) {
             EXPECT_EQ(c.MT104_kvk, "1919");
             // Like row 18, row 19 fills the name or number field twice, once as text and once as
             // a number.
             EXPECT_EQ(c.Measurer_horizontal_location_number, 1919);
         }},
        {20, "", [&f] { f.HorPosMeasurementDateTimePicker->setDate(QDate(2020, 2, 20)); },
         [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.MT105, rtl::EncodeDate(2020, 2, 20)); }},
        {21,
         "B21",
         {},
         [](const TCpt &c, const TSettings &) {
             EXPECT_EQ(c.MT106_naam, "B21");
             EXPECT_EQ(c.Measurer_vertical_location, "B21");
         }},
        {22,
         "2222",
         {},
         [](const TCpt &c, const TSettings &) {
             EXPECT_EQ(c.MT106_kvk, "2222");
             EXPECT_EQ(c.Measurer_vertical_location_number, 2222);
         }},
        {23, "", [&f] { f.VertPosMeasurementDateTimePicker->setDate(QDate(2023, 3, 23)); },
         [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.MT107, rtl::EncodeDate(2023, 3, 23)); }},
        {24, "B24", {}, [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.Surface_qualification, "B24"); }},
        {25, "", [&f] { f.PPDUitgevoerdMT109CheckBox->setChecked(true); },
         [](const TCpt &c, const TSettings &) { EXPECT_TRUE(c.MT109); }},
        {26, "", [&f] { f.ExpertCorrecMT110CheckBox->setChecked(true); },
         [](const TCpt &c, const TSettings &) { EXPECT_TRUE(c.MT110); }},
        {27, "", [&f] { f.AanvullendOnderzoekMT111CheckBox->setChecked(true); },
         [](const TCpt &c, const TSettings &) { EXPECT_TRUE(c.MT111); }},
        {28, "", [&f] { f.ReportDateMT112DateTimePicker->setDate(QDate(2028, 8, 28)); },
         [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.MT112, rtl::EncodeDate(2028, 8, 28)); }},
        {29, "", [&f] { f.LastModificationMT113DateTimePicker->setDate(QDate(2029, 9, 29)); },
         [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.MT113, rtl::EncodeDate(2029, 9, 29)); }},
        {30, "", [&f] { f.AanvullendonderzoekMT114DateTimePicker->setDate(QDate(2030, 10, 30)); },
         [](const TCpt &c, const TSettings &) { EXPECT_EQ(c.MT114, rtl::EncodeDate(2030, 10, 30)); }},
    };
    // The Scale page's ranges, row by row.
    const std::pair<double TSettings::*, double TSettings::*> scaleRows[] = {
        {&TSettings::qcmin, &TSettings::qcmax},       {&TSettings::fsmin, &TSettings::fsmax},
        {&TSettings::rfmin, &TSettings::rfmax},       {&TSettings::umin, &TSettings::umax},
        {&TSettings::rovzmin, &TSettings::rovzmax},   {&TSettings::uqcmin, &TSettings::uqcmax},
        {&TSettings::bqmin, &TSettings::bqmax},       {&TSettings::ifamin, &TSettings::ifamax},
        {&TSettings::icmin, &TSettings::icmax},       {&TSettings::sumin2, &TSettings::sumax2},
        {&TSettings::drmin2, &TSettings::drmax2},     {&TSettings::n60min, &TSettings::n60max},
        {&TSettings::qnormmin, &TSettings::qnormmax}, {&TSettings::fnormmin, &TSettings::fnormmax},
        {&TSettings::imin, &TSettings::imax},         {&TSettings::qstmin, &TSettings::qstmax},
        {&TSettings::magmin, &TSettings::magmax},     {&TSettings::magXmin, &TSettings::magXmax},
        {&TSettings::magYmin, &TSettings::magYmax},   {&TSettings::magZmin, &TSettings::magZmax},
        {&TSettings::tempmin, &TSettings::tempmax},   {&TSettings::ecmin, &TSettings::ecmax},
        {&TSettings::ermin, &TSettings::ermax},
    };

    // Every value row of each page once, in row order.
    ASSERT_EQ(int(infoRows.size()), Form->HeaderStringGrid->RowCount() - 1);
    ASSERT_EQ(int(broRows.size()), Form->BroStringGrid->RowCount() - 1);
    ASSERT_EQ(int(std::size(scaleRows)), Form->ScaleStringGrid->RowCount() - 2);
    // Case i must be grid row i + 1, so no case can be skipped or moved out of order.
    for (const auto *rows : {&infoRows, &broRows})
        for (std::size_t i = 0; i < rows->size(); ++i)
            ASSERT_EQ((*rows)[i].row, int(i) + 1);

    // One u2 signal, so that row 26's pore box has something to relabel.
    AddSignal(Cpt, TSignalIdent::u2, "u2", fi4_3);
    Fill();
    for (const auto &[grid, rows] :
         {std::pair{Form->HeaderStringGrid, &infoRows}, {Form->BroStringGrid, &broRows}})
        for (const RowCase &row : *rows) {
            // Each row is either put or typed, in grid order.
            if (row.put)
                row.put();
            else
                Type(grid, 1, row.row, row.typed);
        }
    // Minimums go into column 2 as row + 0.25 and maximums into column 3 as 100 * row + 0.5; row
    // 3, for example, gets 3.25 and 300.5. A value landing in the wrong row or column is caught.
    for (int row = 1; row <= int(std::size(scaleRows)); ++row) {
        Type(Form->ScaleStringGrid, 2, row, QString::number(row) + ".25");
        Type(Form->ScaleStringGrid, 3, row, QString::number(100 * row) + ".5");
    }
    // The boxes that write when the user picks an item, the edits when left.
    Form->UpdateValues();

    for (const auto &[page, rows] : {std::pair{"Info", &infoRows}, {"Extra GEF", &broRows}})
        for (const RowCase &row : *rows) {
            SCOPED_TRACE(QString("%1 row %2").arg(page).arg(row.row).toStdString());
            // Each row's own expectation, traced with its page and row.
            row.check(Cpt, Settings);
        }
    for (int row = 1; row <= int(std::size(scaleRows)); ++row) {
        SCOPED_TRACE("Scale row " + std::to_string(row));
        EXPECT_EQ(Settings.*scaleRows[row - 1].first, row + 0.25);
        EXPECT_EQ(Settings.*scaleRows[row - 1].second, 100 * row + 0.5);
    }
    // Row 10 is Su, so 10.25 and 1000.5 reach the _qt pair as well.
    EXPECT_EQ(Settings.sumin2_qt, 10.25);
    EXPECT_EQ(Settings.sumax2_qt, 1000.5);
}

// Choosing u1 for the one u2 signal changes its kind in place instead of adding a signal. The
// IdentSet bit moves from u2 to u1, and MeasureVar7 is set while 8 and 9 stay 0.
TEST_F(HeaderEditorTest, ThePoreBoxRelabelsTheSignalItShowed)
{
    AddSignal(Cpt, TSignalIdent::u2, "u2", fi4_3);
    Fill();
    ASSERT_EQ(Form->PorePressureComboBox->currentText(), "u2");
    Form->PorePressureComboBox->setCurrentIndex(0);
    ASSERT_EQ(Cpt.SignalList.size(), 1u);
    EXPECT_EQ(Cpt.SignalList[0]->SignalIdent, TSignalIdent::u1);
    EXPECT_TRUE(Cpt.IdentSet.test(TSignalIdent::u1));
    EXPECT_FALSE(Cpt.IdentSet.test(TSignalIdent::u2));
    EXPECT_EQ(Cpt.factors->MeasureVar7, 1);
    EXPECT_EQ(Cpt.factors->MeasureVar8, 0);
    EXPECT_EQ(Cpt.factors->MeasureVar9, 0);
}

TEST_F(HeaderEditorTest, ThePoreBoxNeverMakesTwoSignalsOfOneKind)
{
    // u1 and u2 are present, and the box shows the last one, u2.
    AddSignal(Cpt, TSignalIdent::u1, "u1", fi4_3);
    AddSignal(Cpt, TSignalIdent::u2, "u2", fi4_3);
    Fill();
    ASSERT_EQ(Form->PorePressureComboBox->currentText(), "u2");
    // An edit elsewhere relabels nothing.
    Type(Form->HeaderStringGrid, 1, 21, "note");
    EXPECT_EQ(Cpt.SignalList[0]->SignalIdent, TSignalIdent::u1);
    EXPECT_EQ(Cpt.SignalList[1]->SignalIdent, TSignalIdent::u2);
    // u1 is taken: the box goes back to the signal it showed.
    Form->PorePressureComboBox->setCurrentIndex(0);
    EXPECT_EQ(Cpt.SignalList[0]->SignalIdent, TSignalIdent::u1);
    EXPECT_EQ(Cpt.SignalList[1]->SignalIdent, TSignalIdent::u2);
    // The box text reverts together with the refused relabel.
    EXPECT_EQ(Form->PorePressureComboBox->currentText(), "u2");
    // u3 is free: the shown u2 becomes u3.
    Form->PorePressureComboBox->setCurrentIndex(2);
    EXPECT_EQ(Cpt.SignalList[0]->SignalIdent, TSignalIdent::u1);
    EXPECT_EQ(Cpt.SignalList[1]->SignalIdent, TSignalIdent::u3);
    // The u2 bit is cleared once its signal becomes u3.
    EXPECT_FALSE(Cpt.IdentSet.test(TSignalIdent::u2));
}

TEST_F(HeaderEditorTest, AnEditChangesOnlyWhatTheUserChanged)
{
    Cpt.ClientName = "A";
    Cpt.ProjectName = "B";
    Cpt.GroundLevel = 1.234;
    Cpt.Delivery_framework = "Rechtsgrond waterwet";
    Cpt.Acquisition_framework = "Milieuonderzoek";
    Cpt.MT42 = MDGM;
    Cpt.MT43 = LRG2;
    Cpt.StartDate = 45000.75;
    AddSignal(Cpt, TSignalIdent::u1, "u1", fi4_3);
    AddSignal(Cpt, TSignalIdent::u2, "u2", fi4_3);
    // Another sounding chose other frameworks and methods before.
    TCpt other;
    other.factors = std::make_shared<TFactors>();
    other.Delivery_framework = "Rechtsgrond mijnbouwwet";
    Form->SetSounding(&other);
    Form->InitCPTInfo();
    // A box changed on the other sounding. The later fill of Cpt must not carry this choice over.
    Form->KaderInwinningComboBox->setCurrentIndex(0);

    Fill();
    Type(Form->HeaderStringGrid, 1, 21, "first");
    // Hide and show between two edits. Neither rewrites fields the user left alone.
    Form->hide();
    Form->show();
    Type(Form->HeaderStringGrid, 1, 21, "second");
    Form->UpdateValues();

    // Only the remark changes. Every other field, both signal kinds, the stop factor and the
    // settings' default qcmax keep their values.
    EXPECT_EQ(Cpt.Remark, "second");
    EXPECT_EQ(Cpt.ClientName, "A");
    EXPECT_EQ(Cpt.ProjectName, "B");
    EXPECT_EQ(Cpt.GroundLevel, 1.234);
    EXPECT_EQ(Cpt.Delivery_framework, "Rechtsgrond waterwet");
    EXPECT_EQ(Cpt.Acquisition_framework, "Milieuonderzoek");
    EXPECT_EQ(Cpt.MT42, MDGM);
    EXPECT_EQ(Cpt.MT43, LRG2);
    EXPECT_EQ(Cpt.StartDate, 45000.75);
    EXPECT_EQ(Cpt.SignalList[0]->SignalIdent, TSignalIdent::u1);
    EXPECT_EQ(Cpt.SignalList[1]->SignalIdent, TSignalIdent::u2);
    EXPECT_EQ(Cpt.factors->MeasureVar17, 0);
    EXPECT_EQ(Settings.qcmax, 20);
}

TEST_F(HeaderEditorTest, SystemBoxesAndOwnEditsWriteTheirFields)
{
    Fill();
    // Reference index 0 is Own and enables the own edit; index 3 is OstL and disables it. Each
    // pick writes at once.
    Form->RefLevelComboBox->setCurrentIndex(0);
    EXPECT_EQ(Cpt.Zid, Own);
    EXPECT_TRUE(Form->OwnReferenceEdit->isEnabled());
    Form->RefLevelComboBox->setCurrentIndex(3);
    EXPECT_EQ(Cpt.Zid, OstL);
    EXPECT_FALSE(Form->OwnReferenceEdit->isEnabled());
    // Coordinate index 1 is GCS and renames row 16; index 0 is the own system and enables its
    // edit.
    Form->CoorSysComboBox->setCurrentIndex(1);
    EXPECT_EQ(Cpt.XYIDSystemCode, GCS);
    EXPECT_EQ(InfoCaption(16), "Coordinate E-W");
    Form->CoorSysComboBox->setCurrentIndex(0);
    EXPECT_TRUE(Form->OwnCoordinateEdit->isEnabled());
    Form->OwnCoordinateEdit->setText("Grid 7");
    // The own coordinate text is written when the edit is left, and the exit handler is called
    // directly here.
    Form->OwnCoordinateEditExit();
    EXPECT_EQ(Cpt.XYIDSystem, "Grid 7");
    // Without an active window the start date is written all the same.
    Form->StartDatePicker->setDate(QDate(2024, 3, 1));
    EXPECT_EQ(Cpt.StartDate, rtl::EncodeDate(2024, 3, 1));
}

// ------------------------------------------------------------------- the windows

TEST_F(HeaderEditorTest, BindingAndActivationFillTheEditorAndBindingDocksIt)
{
    // Adding a window binds the editor to its sounding and settings, fills it and docks it on the
    // left. Adding another window rebinds the editor, and activating the first binds it back.
    auto first = MakeSounding(InFolder("a.GEF"));
    first->Remark = "from a";
    CountingSoundingForm &a = AddWindow("a.GEF", std::move(first));
    EXPECT_EQ(Form->Sounding(), a.fssounding());
    EXPECT_EQ(Form->Setting(), &a.Settings);
    EXPECT_EQ(Info(21), "from a");
    EXPECT_EQ(Host.LeftDocked, (QList<TDockClient *>{Form.get()}));

    auto second = MakeSounding(InFolder("b.GEF"));
    second->Remark = "from b";
    CountingSoundingForm &b = AddWindow("b.GEF", std::move(second));
    EXPECT_EQ(Info(21), "from b");
    a.FormActivate();
    EXPECT_EQ(Form->Sounding(), a.fssounding());
    EXPECT_EQ(Info(21), "from a");
    (void)b;
}

TEST_F(HeaderEditorTest, AWriteRedrawsTheActiveWindowAtItsFirstSheet)
{
    // Deep enough for two depth pages.
    CountingSoundingForm &a = AddWindow("a.GEF", MakeSounding(InFolder("a.GEF"), 40));
    // More than one sheet tab, so a return to the first one can be seen.
    ASSERT_GT(a.PlotsPageTabControl->count(), 1);
    a.PlotsPageTabControl->setCurrentIndex(1);
    const int before = a.Redraws;
    // A ground level write reaches both the sounding and its depth-corrected copy. It then redraws
    // once and returns to sheet 0.
    Type(Form->HeaderStringGrid, 1, 14, "2.5");
    EXPECT_EQ(a.fssounding()->GroundLevel, 2.5);
    EXPECT_EQ(a.SoundingCorectedDepth()->GroundLevel, 2.5);
    EXPECT_EQ(a.Redraws, before + 1);
    EXPECT_EQ(a.PlotsPageTabControl->currentIndex(), 0);
    // Enter on an untouched form writes nothing and draws nothing.
    Form->UpdateValues();
    EXPECT_EQ(a.Redraws, before + 1);
}

TEST_F(HeaderEditorTest, ClosingTheShownWindowEmptiesAndDisablesTheEditor)
{
    AddWindow("a.GEF");
    ASSERT_FALSE(Info(3).isEmpty());
    // The window is removed from the host's list and destroyed. The editor unbinds, disables its
    // page control and blanks its cells.
    Host.Forms.clear();
    Forms.clear();
    EXPECT_EQ(Form->Sounding(), nullptr);
    EXPECT_EQ(Form->Setting(), nullptr);
    EXPECT_FALSE(Form->Bro1PageLMDPageControl->isEnabled());
    EXPECT_EQ(Info(3), "");
    // Enter and a picker change write into nothing.
    Form->UpdateValues();
    Form->StartDatePicker->setDate(QDate(2020, 1, 1));
    // With nothing bound, these calls are made to show they write nowhere.
    Form->DefaultScaleValButtonClick();
    // A new window fills and enables it again.
    AddWindow("b.GEF");
    EXPECT_TRUE(Form->Bro1PageLMDPageControl->isEnabled());
}

TEST_F(HeaderEditorTest, DefaultRestoresTheScaleTableAndRedrawsAtTheFirstSheet)
{
    CountingSoundingForm &a = AddWindow("a.GEF", MakeSounding(InFolder("a.GEF"), 40));
    // Two ranges are moved off their defaults. The default button restores qcmax 20 and ecmax 200,
    // shows 20 in the grid, redraws once and returns to sheet 0.
    a.Settings.qcmax = 40;
    a.Settings.ecmax = 700;
    ASSERT_GT(a.PlotsPageTabControl->count(), 1);
    a.PlotsPageTabControl->setCurrentIndex(1);
    const int before = a.Redraws;
    Form->DefaultScaleValButton->click();
    EXPECT_EQ(a.Settings.qcmax, 20);
    EXPECT_EQ(a.Settings.ecmax, 200);
    EXPECT_EQ(Form->ScaleStringGrid->Cells(3, 1), "20");
    EXPECT_EQ(a.Redraws, before + 1);
    EXPECT_EQ(a.PlotsPageTabControl->currentIndex(), 0);
}

TEST_F(HeaderEditorTest, TheButtonsReachTheActiveWindowsCommands)
{
    CountingSoundingForm &a = AddWindow("a.GEF");
    CountingSoundingForm &b = AddWindow("b.GEF");
    // a is the active one: the host lists it first.
    a.FormActivate();
    // Change all scales copies the active window's qcmax to the other window.
    a.Settings.qcmax = 33;
    Form->ChangeAllScaleButton->click();
    EXPECT_EQ(b.Settings.qcmax, 33);

    // "..." is the active window's "Remark on level...".
    DialogAnswers remarks({[](QDialog &dialog) {
        // DialogAnswers answers each dialog as it is shown. This answer checks the title and
        // rejects the dialog, and Shown counts how many appeared.
        EXPECT_EQ(dialog.windowTitle(), "Remark edit");
        dialog.reject();
    }});
    Form->RemarkDepthButton->click();
    EXPECT_EQ(remarks.Shown, 1);

    // With one window listed, both change-for-all buttons show the same information message
    // instead of acting.
    Host.Forms = {&a};
    Form->ChangeForAllButton->click();
    Form->ChangeForAll2Button->click();
    EXPECT_EQ(
        State.texts(TScriptedMainWindow::MessageKind::Information),
        (std::vector<QString>{"There is just one CPT-file opened", "There is just one CPT-file opened"}));
    // Without an active window the buttons do nothing.
    Host.Forms.clear();
    Form->RemarkDepthButton->click();
    Form->ChangeForAllButton->click();
    // Still two messages, so nothing more was shown without a window.
    EXPECT_EQ(State.texts(TScriptedMainWindow::MessageKind::Information).size(), 2u);
}

} // namespace
