// The preferences dialog on a real main window: loading, checking and storing the
// constants, "Default values" and "Cancel", the filter controls, the choices that take
// effect at once and the default plot settings.
#include "ShellFixture.h"

#include "editor/formsounding.h"
#include "model/ProgramSettings.h"
#include "platform/Translation.h"
#include "shell/EditConstValuesForm.h"
#include "support/FailingDisk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <optional>
#include <sys/stat.h>

namespace
{

// The folder and picture choices come from the test.
class ScriptedPreferences : public TEditConstValues
{
  public:
    // The answer the folder button gets in place of a file dialog; clearing it plays a cancelled
    // choice, which leaves the project folder unchanged.
    QString ChosenFolder;
    QString ChosenLogo;

  protected:
    // Both questions are overridden so that clicks on the folder and logo buttons return the
    // test's strings without showing any file dialog.
    QString AskProjectFolder(const QString &) override { return ChosenFolder; }
    QString AskLogoFile() override { return ChosenLogo; }
};

// Counts calls to drawGraph and drawGraph2 so a test can tell which redraw a command asked for,
// and how many times.
class CountingSoundingForm : public TSoundingForm
{
  public:
    void drawGraph() override { ++Standard; }
    void drawGraph2() override { ++PageLayout; }
    int Standard = 0;
    int PageLayout = 0;
};

// Each test gets a shown main window and a fresh preferences dialog; the constants the dialog
// loads and stores are the window's own.
class PreferencesTest : public ShellTest
{
  protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Window = MakeWindow();
        Window->show();
        Dialog = std::make_unique<ScriptedPreferences>();
    }
    // The dialog goes before the window it works on. The language is set back to English because
    // the language test switches it for the whole program, and later tests compare English texts.
    void TearDown() override
    {
        Dialog.reset();
        Window.reset();
        i18n::UseLanguage("en");
        ShellTest::TearDown();
    }

    // The window's constants, which the dialog fills its controls from on showing and writes back
    // on OK.
    TConstValues &Constants() { return *Window->ConstValues; }

    // A sounding window in the document area, made the active one.
    CountingSoundingForm *AddSoundingWindow()
    {
        // addSubWindow below hands the form to the document area, which deletes it with the
        // window, so the raw pointer is never freed here.
        auto *form = new CountingSoundingForm;
        form->sounding(std::make_unique<TCpt>());
        // Count the redraws after the binding's own.
        form->Standard = 0;
        form->PageLayout = 0;
        // Each tab bar gets two tabs with the second selected, so the OK test can see them put
        // back to the first tab.
        for (QTabBar *tabs : {form->PrintPreviewTabControl, form->PlotsPageTabControl}) {
            tabs->addTab("one");
            tabs->addTab("two");
            tabs->setCurrentIndex(1);
        }
        Window->MdiArea->addSubWindow(form);
        form->show();
        // Made active so that ActiveSoundingForm returns it, and the preferences command and "Use
        // as default" act on this form.
        Window->MdiArea->setActiveSubWindow(form);
        return form;
    }

    std::unique_ptr<TMainWindow> Window;
    std::unique_ptr<ScriptedPreferences> Dialog;
};

// Fields the test leaves alone show their starting values, for example gamma saturated 9 as "11",
// Dr over-consolidated 2 as "2.61", shift fs as "8" and the land code as "31". Only the set values
// are traced through to the controls.
TEST_F(PreferencesTest, ShowingLoadsTheConstantsAndTheProgramSettings)
{
    Constants().f_gammadry14 = 16.5;
    Constants().f_phiA = 0.105;
    Constants().f_shift_module_signals = 36;
    Constants().f_filterfactor = 3;
    Constants().setStandard("NEN 5140");
    Constants().setStandardbool(false);
    Constants().setCompanyName("Sonde BV");
    Window->ProjectDir = "/data/project";
    Window->SetPlotType(InternationalPlot);
    Window->GefFileType = GEF_Bro;
    Dialog->show();

    EXPECT_EQ(Dialog->GammaDryEdits[3]->text(), "16.5");
    EXPECT_EQ(Dialog->PhiAEdit->text(), "0.105");
    EXPECT_EQ(Dialog->GammaSaturatedEdits[9]->text(), "11");
    EXPECT_EQ(Dialog->DrOverConsolidatedEdits[2]->text(), "2.61");
    EXPECT_EQ(Dialog->ShiftMagEcLabeledEdit->text(), "36");
    EXPECT_EQ(Dialog->ShiftFsEdit->text(), "8");
    EXPECT_EQ(Dialog->filterfactorcombo->currentText(), "3");
    EXPECT_EQ(Dialog->StandardComboBox->currentText(), "NEN 5140");
    EXPECT_FALSE(Dialog->StandardCheck->isChecked());
    EXPECT_EQ(Dialog->CompanyNameEdit->text(), "Sonde BV");
    EXPECT_EQ(Dialog->LandCodeEdit->text(), "31");
    EXPECT_EQ(Dialog->ProjectDirEdit->text(), "/data/project");
    EXPECT_TRUE(Dialog->InternationalPlotSelect->isChecked());
    EXPECT_FALSE(Dialog->DutchPlotSelect->isChecked());
    EXPECT_TRUE(Dialog->GefBroSelect->isChecked());
    EXPECT_EQ(Dialog->LanguageComboBox->currentIndex(), 0);
    EXPECT_TRUE(Dialog->ShiftFsBoolCheck->isChecked());
    // The depth correction and alpha sleeve controls are hidden from the dialog, and alpha sleeve
    // is also disabled, so the user cannot change either.
    EXPECT_FALSE(Dialog->CorrectDepthBoolCheck->isVisibleTo(Dialog.get()));
    EXPECT_FALSE(Dialog->AlphaSleeveEdit->isVisibleTo(Dialog.get()));
    EXPECT_FALSE(Dialog->AlphaSleeveEdit->isEnabled());
    EXPECT_EQ(Dialog->UseAsDefaultButton->text(), "Use current plot settings as default");
}

// Sets fields from every page, then OK; each value must reach the constants, the window or the
// settings file. The leading space in " 20.25" still reads as 20.25.
TEST_F(PreferencesTest, OkStoresEveryFieldInTheDialogsOrder)
{
    CountingSoundingForm *form = AddSoundingWindow();
    Dialog->show();
    Dialog->GammaDryEdits[0]->setText("19.5");
    Dialog->GammaSaturatedEdits[4]->setText(" 20.25");
    Dialog->DrConsolidatedEdits[1]->setText("0.6");
    Dialog->NkMaxEdit->setText("25");
    Dialog->IcBEdit->setText("1.3");
    Dialog->N60PaEdit->setText("101");
    Dialog->AlphaTipEdit->setText("0.75");
    Dialog->ShiftFsEdit->setText("7.5");
    Dialog->ShiftFs15Edit->setText("12");
    Dialog->InternationalPlotSelect->setChecked(true);
    Dialog->GefBroSelect->setChecked(true);
    Dialog->CompanyNameEdit->setText("Sonde BV");
    Dialog->CompanyNumberEdit->setText("12345678");
    Dialog->LandCodeEdit->setText("49");
    Dialog->filterfactorcombo->setEditText("10");
    Dialog->StandardComboBox->setEditText("ASTM D5778-12");
    Dialog->StandardCheck->setChecked(false);
    Dialog->ShiftFsBoolCheck->setChecked(false);
    Dialog->SettingsOkButton->click();

    EXPECT_EQ(Dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(Dialog->isVisible());
    EXPECT_EQ(Constants().f_gammadry06, 19.5);
    EXPECT_EQ(Constants().f_gammasaturated20, 20.25);
    EXPECT_EQ(Constants().f_drBmin, 0.6);
    EXPECT_EQ(Constants().f_SuNkmax, 25);
    EXPECT_EQ(Constants().f_icB, 1.3);
    EXPECT_EQ(Constants().f_N60Pa, 101);
    EXPECT_EQ(Constants().f_AlphaTip, 0.75);
    // Alpha sleeve is never edited here; it must come out as 1.
    EXPECT_EQ(Constants().f_AlphaSleeve, 1);
    EXPECT_EQ(Constants().f_shiftfscm, 7.5);
    EXPECT_EQ(Constants().f_shiftfscm15, 12);
    // Plot type and GEF file type are stored on the window itself, not in the constants.
    EXPECT_EQ(Window->PlotType(), InternationalPlot);
    EXPECT_EQ(Window->GefFileType, GEF_Bro);
    EXPECT_EQ(Constants().CompanyName(), "Sonde BV");
    EXPECT_EQ(Constants().CompanyNumber(), "12345678");
    EXPECT_EQ(Constants().LandCode(), "49");
    EXPECT_EQ(Constants().f_filterfactor, 10);
    EXPECT_EQ(Constants().standard(), "ASTM D5778-12");
    EXPECT_FALSE(Constants().standardbool());
    EXPECT_FALSE(Constants().f_shiftfsbool);
    // The file holds the last step's values.
    const QByteArray file = ReadSettings();
    EXPECT_TRUE(file.contains("<gammadry06>19.5</gammadry06>"));
    EXPECT_TRUE(file.contains("<Standard>ASTM D5778-12</Standard>"));
    EXPECT_TRUE(file.contains("<filterfactor>10</filterfactor>"));
    EXPECT_TRUE(file.contains("<GefFileType>GEF_Bro</GefFileType>"));
    // Every sounding window shows its first page tabs.
    EXPECT_EQ(form->PrintPreviewTabControl->currentIndex(), 0);
    EXPECT_EQ(form->PlotsPageTabControl->currentIndex(), 0);
    EXPECT_EQ(Messages.Messages().size(), 0u);
}

// A settings file refused at the start (one the user may not read, no XML, empty, cut
// short, another program's) is kept aside under the name the message gives; OK in the
// preferences saves them as usual, and the next start has them, the old file still
// aside with its bytes.
TEST_F(PreferencesTest, ARefusedSettingsFileIsKeptAsideAndOkSavesThePreferences)
{
    // A valid settings file under the expected root and namespace. It is used whole for the
    // unreadable case, and its first half for the cut-short case, so its company name must never
    // reach the constants.
    const QByteArray ours = "<?xml version=\"1.0\"?>\r\n<Tarvane xmlns=\"Tarvane\"><ProjectDir></ProjectDir>"
                            "<Taskbar>True</Taskbar><companyid_CompanyName>Grond BV</companyid_CompanyName>"
                            "</Tarvane>\r\n";
    const struct {
        const char *name;
        QByteArray bytes;
        bool readable;
    } cases[] = {
        {"a file the user may not read", ours, false},
        {"no XML", "not xml at all", true},
        {"an empty file", "", true},
        {"cut short", ours.left(ours.size() / 2), true},
        {"another root element", "<?xml version=\"1.0\"?>\r\n<Other><Taskbar>True</Taskbar></Other>\r\n",
         true},
    };
    // The refused file is renamed to this path, next to where the new settings file goes.
    const QString aside = SettingsFolder() + "/Tarvane.unread.xml";
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts with no window and an empty settings folder, so no earlier case's kept
        // file or saved settings can satisfy this one.
        Dialog.reset();
        Window.reset();
        QDir(SettingsFolder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(SettingsFolder()));
        {
            QFile file(SettingsFile());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(c.bytes), c.bytes.size());
        }
        // Only the message the start gives is counted.
        Messages.Clear();
        {
            // Root may read any file: the program meets the file system as "nobody",
            // who may make files in the settings folder.
            std::optional<failing_disk::FilesAsNobody> nobody;
            // A file only its owner may write, in a settings folder anyone may write to, under a
            // config folder anyone may enter: the program running as "nobody" can open neither the
            // file for reading nor stop the rename. The optional ends with this block, so only the
            // start runs as "nobody".
            if (!c.readable) {
                ASSERT_TRUE(QFile::setPermissions(SettingsFile(), QFileDevice::WriteOwner));
                ASSERT_EQ(::chmod(QFile::encodeName(ConfigDir()).constData(), 0755), 0);
                ASSERT_EQ(::chmod(QFile::encodeName(SettingsFolder()).constData(), 0777), 0);
                nobody.emplace();
            }
            Window = MakeWindow();
        }
        // Each refused file gives exactly one error at the start, and its text ends by naming both
        // the settings file and the kept path.
        ASSERT_EQ(Messages.Messages().size(), 1u);
        EXPECT_EQ(Messages.Messages()[0].Type, msg::mtError);
        EXPECT_TRUE(Messages.Messages()[0].Text.endsWith(
            QStringLiteral("%1 is kept as %2, and the settings are saved anew in %1.")
                .arg(SettingsFile(), aside)))
            << Messages.Messages()[0].Text.toStdString();
        // Nothing from the refused file is used, not even the readable company name in the
        // unreadable case.
        EXPECT_EQ(Constants().CompanyName(), "");
        Window->show();
        Dialog = std::make_unique<ScriptedPreferences>();
        Dialog->show();
        Dialog->CompanyNameEdit->setText("Sonde BV");
        Dialog->GammaDryEdits[0]->setText("19.5");
        Dialog->SettingsOkButton->click();
        // Saving over the refused file must succeed silently: the count is still the one start
        // message.
        EXPECT_EQ(Messages.Messages().size(), 1u);

        Dialog.reset();
        // A restart must read the file OK wrote, with no new message, and the refused bytes must
        // be kept unchanged.
        Window = MakeWindow();
        EXPECT_EQ(Constants().CompanyName(), "Sonde BV");
        EXPECT_EQ(Constants().f_gammadry06, 19.5);
        EXPECT_EQ(Messages.Messages().size(), 1u);
        QFile kept(aside);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), c.bytes);
    }
}

// A named pipe under the settings file's name is refused at the start and left alone:
// OK in the preferences says the settings were not saved and why, and nothing is
// written or moved, at OK nor at the close.
TEST_F(PreferencesTest, OkOntoASettingsFileThatIsANamedPipeSaysTheSettingsWereNotSaved)
{
    // The window and dialog from SetUp are dropped so that a new start meets the pipe.
    Dialog.reset();
    Window.reset();
    ASSERT_TRUE(QDir().mkpath(SettingsFolder()));
    // A FIFO with owner read/write under the settings file's name.
    ASSERT_EQ(::mkfifo(QFile::encodeName(SettingsFile()).constData(), 0600), 0);
    Window = MakeWindow();
    Window->show();
    ASSERT_EQ(Messages.Messages().size(), 1u);
    EXPECT_TRUE(Messages.Messages()[0].Text.contains("Tarvane.xml is not a regular file (a named pipe)"))
        << Messages.Messages()[0].Text.toStdString();
    Dialog = std::make_unique<ScriptedPreferences>();
    Dialog->show();
    Dialog->CompanyNameEdit->setText("Sonde BV");
    Dialog->SettingsOkButton->click();
    EXPECT_EQ(Dialog->result(), QDialog::Accepted);
    // OK still accepts the dialog, but adds a second error that names the file and repeats why it
    // was refused.
    ASSERT_EQ(Messages.Messages().size(), 2u);
    EXPECT_EQ(Messages.Messages()[1].Type, msg::mtError);
    EXPECT_EQ(
        Messages.Messages()[1].Text.toStdString(),
        QStringLiteral("The program settings could not be saved.\n%1 could not be read at the start, and is "
                       "left as it is: Tarvane.xml is not a regular file (a named pipe) and is not read.")
            .arg(SettingsFile())
            .toStdString());
    // Closing saves nothing either: no third message, and the pipe is still the only entry in the
    // folder.
    EXPECT_TRUE(Window->close());
    EXPECT_EQ(Messages.Messages().size(), 2u);
    EXPECT_TRUE(QFileInfo(SettingsFile()).isFile() == false && QFileInfo::exists(SettingsFile()));
    // QDir::System is needed for the FIFO to appear in the list at all.
    EXPECT_EQ(QDir(SettingsFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              QStringList{"Tarvane.xml"});
}

// A non-integer filter factor is passed over without a message and without keeping the dialog
// open, unlike the number fields in the next test.
TEST_F(PreferencesTest, AFilterFactorThatIsNoIntegerStaysAsItWas)
{
    Constants().f_filterfactor = 4;
    Dialog->show();
    Dialog->filterfactorcombo->setEditText("2.5");
    Dialog->SettingsOkButton->click();
    EXPECT_EQ(Dialog->result(), QDialog::Accepted);
    EXPECT_EQ(Constants().f_filterfactor, 4);
}

// Each case writes one unreadable number: "19,5" with a comma, "abc", or an empty field. OK must
// name the field, switch to its page, focus it, and leave every other change unstored.
TEST_F(PreferencesTest, ANumberThatDoesNotReadKeepsTheDialogOpenAndStoresNothing)
{
    const struct {
        QLineEdit *TEditConstValues::*edit;
        int index;
        const char *text;
        const char *fieldName;
        int tab;
    } cases[] = {
        {nullptr, 2, "19,5", "Gamma dry (kN/m3), 0.8 - 1.1 %", 1},
        {&TEditConstValues::ShiftFsEdit, -1, "abc", "Shift fs (cm) (10 cm² cone)", 0},
        {&TEditConstValues::N60PaEdit, -1, "", "Reference stress (pa)", 1},
    };
    for (const auto &c : cases) {
        Messages.Clear();
        Dialog->show();
        // Starting on page 2 shows that the dialog switches to the page of the bad field: page 1
        // for gamma dry and reference stress, page 0 for shift fs.
        Dialog->PageControl->setCurrentIndex(2);
        Dialog->GammaDryEdits[0]->setText("30");
        Dialog->CompanyNameEdit->setText("Changed");
        Dialog->InternationalPlotSelect->setChecked(true);
        Dialog->GefBroSelect->setChecked(true);
        // A null member pointer means the case's field is the gamma dry edit at that index.
        QLineEdit *bad = c.edit ? Dialog.get()->*c.edit : Dialog->GammaDryEdits[c.index];
        bad->setText(c.text);
        Dialog->SettingsOkButton->click();

        EXPECT_TRUE(Dialog->isVisible()) << c.text;
        EXPECT_NE(Dialog->result(), QDialog::Accepted) << c.text;
        ASSERT_EQ(Messages.Messages().size(), 1u) << c.text;
        EXPECT_EQ(Messages.Messages()[0].Type, msg::mtError);
        EXPECT_TRUE(Messages.Messages()[0].Text.contains(QString::fromUtf8(c.fieldName)))
            << Messages.Messages()[0].Text.toStdString();
        EXPECT_EQ(Dialog->PageControl->currentIndex(), c.tab) << c.text;
        EXPECT_EQ(Dialog->focusWidget(), bad) << c.text;

        // These are the starting values. Gamma dry 0 was typed as 30 and company, plot and GEF
        // type were changed too, so partial storing before the bad field would show here.
        EXPECT_EQ(Constants().f_gammadry06, 19) << c.text;
        EXPECT_EQ(Constants().f_gammadry11, 17) << c.text;
        EXPECT_EQ(Constants().f_shiftfscm, 8) << c.text;
        EXPECT_EQ(Constants().f_N60Pa, 100) << c.text;
        EXPECT_EQ(Constants().CompanyName(), "") << c.text;
        EXPECT_EQ(Window->PlotType(), DutchPlot) << c.text;
        EXPECT_EQ(Window->GefFileType, GEFStandard) << c.text;
        // No settings file may be written before all fields read.
        EXPECT_FALSE(QFile::exists(SettingsFile())) << c.text;
        // Cancel closes the dialog, so the next case's show loads the unchanged constants again.
        Dialog->SettingsCancelButton->click();
    }
}

// "Default values" only fills the controls; Cancel must leave every constant as it was, including
// gamma dry 20 set to 15 here.
TEST_F(PreferencesTest, DefaultValuesThenCancelLeavesTheConstantsAsShown)
{
    Constants().f_gammadry20 = 15;
    Dialog->show();
    Dialog->ResetButton->click();
    // The controls show the reset values at once.
    EXPECT_EQ(Dialog->ShiftFsEdit->text(), "7");
    EXPECT_TRUE(Dialog->CorrectDepthBoolCheck->isChecked());
    EXPECT_EQ(Dialog->GammaDryEdits[4]->text(), "18.5");
    Dialog->SettingsCancelButton->click();

    EXPECT_EQ(Dialog->result(), QDialog::Rejected);
    EXPECT_EQ(Constants().f_shiftfscm, 8);
    EXPECT_FALSE(Constants().f_correctdepthbool);
    EXPECT_EQ(Constants().f_gammadry20, 15);
    EXPECT_EQ(Constants().f_MT105, 0);

    // Escape and the close box cancel alike.
    Dialog->show();
    Dialog->ResetButton->click();
    Dialog->close();
    EXPECT_EQ(Constants().f_shiftfscm, 8);
}

// The reset values pass through OK like typed ones, both into the constants and into the settings
// file.
TEST_F(PreferencesTest, DefaultValuesThenOkStoresTheResetValues)
{
    Dialog->show();
    Dialog->ResetButton->click();
    Dialog->SettingsOkButton->click();
    EXPECT_EQ(Constants().f_shiftfscm, 7);
    EXPECT_TRUE(Constants().f_correctdepthbool);
    EXPECT_TRUE(ReadSettings().contains("<shiftfscm>7</shiftfscm>"));
}

TEST_F(PreferencesTest, FilterChoicesFollowTheFilterSwitch)
{
    // Member pointers to the four filter switches, so all of them can be checked in one loop.
    QCheckBox *TEditConstValues::*const boxes[] = {
        &TEditConstValues::filterqccheck, &TEditConstValues::filterucheck, &TEditConstValues::filterfscheck,
        &TEditConstValues::filterqstqtcheck};
    Constants().f_filterbool = true;
    Constants().f_filterqc = true;
    Constants().f_filteru = true;
    Dialog->show();
    EXPECT_TRUE(Dialog->filterqccheck->isEnabled());
    EXPECT_TRUE(Dialog->filterqccheck->isChecked());
    EXPECT_TRUE(Dialog->filterucheck->isChecked());
    EXPECT_FALSE(Dialog->filterfscheck->isChecked());
    Dialog->SettingsCancelButton->click();

    // Filter off: the choices are disabled and keep the states they showed.
    Constants().f_filterbool = false;
    Constants().f_filterqc = false;
    Constants().f_filterfs = true;
    Dialog->show();
    for (auto box : boxes)
        EXPECT_FALSE((Dialog.get()->*box)->isEnabled());
    EXPECT_FALSE(Dialog->filterfactorcombo->isEnabled());
    EXPECT_TRUE(Dialog->filterqccheck->isChecked());
    EXPECT_FALSE(Dialog->filterfscheck->isChecked());
    Dialog->SettingsOkButton->click();
    EXPECT_TRUE(Constants().f_filterqc);
    EXPECT_TRUE(Constants().f_filteru);
    EXPECT_FALSE(Constants().f_filterfs);
    EXPECT_FALSE(Constants().f_filterqstqt);
    EXPECT_FALSE(Constants().f_filterbool);

    // Switching the filter on shows the constants' switches again.
    Constants().f_filterfs = true;
    Dialog->show();
    Dialog->FilterBoolCheck->click();
    for (auto box : boxes)
        EXPECT_TRUE((Dialog.get()->*box)->isEnabled());
    EXPECT_TRUE(Dialog->filterfscheck->isChecked());
    Dialog->FilterBoolCheck->click();
    EXPECT_FALSE(Dialog->filterfscheck->isEnabled());
    EXPECT_TRUE(Dialog->filterfscheck->isChecked());
}

// Language indices, as used here: 0 English, 2 German, 3 French.
TEST_F(PreferencesTest, ChoosingALanguageSwitchesAtOnceAndStaysAfterCancel)
{
    Dialog->show();
    EXPECT_EQ(Window->MyGetCurrentLanguage(), TLanguageType::en);
    Dialog->LanguageComboBox->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, so the signal a user's choice would send is emitted
    // by hand.
    emit Dialog->LanguageComboBox->activated(2);
    EXPECT_EQ(i18n::GetCurrentLanguage(), "de");
    EXPECT_EQ(Window->MyGetCurrentLanguage(), TLanguageType::de);
    // The language switch is not undone by Cancel.
    Dialog->SettingsCancelButton->click();
    EXPECT_EQ(Window->MyGetCurrentLanguage(), TLanguageType::de);
    // The next showing selects the current language.
    Dialog->LanguageComboBox->setCurrentIndex(0);
    Dialog->show();
    EXPECT_EQ(Dialog->LanguageComboBox->currentIndex(), 2);
    Dialog->LanguageComboBox->setCurrentIndex(3);
    // The slot is called directly, without the signal, and still switches to French.
    Dialog->LanguageComboBoxChange();
    EXPECT_EQ(Window->MyGetCurrentLanguage(), TLanguageType::fr);
}

TEST_F(PreferencesTest, ProjectFolderAndLogoTakeEffectAtOnceAndStayAfterCancel)
{
    QTemporaryDir folder;
    const QString logo = folder.filePath("logo.bmp");
    // A real 8 by 4 picture; the second file has a picture extension but text content, so only its
    // content can make it fail.
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(logo, "BMP"));
    const QString notAPicture = folder.filePath("text.bmp");
    {
        QFile file(notAPicture);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("no picture");
    }
    Dialog->show();
    Dialog->ChosenFolder = folder.path();
    Dialog->ProjectDirButton->click();
    EXPECT_EQ(Window->ProjectDir, folder.path());
    EXPECT_EQ(Dialog->ProjectDirEdit->text(), folder.path());
    // The chosen folder becomes the starting folder of the window's four open and save dialogs at
    // once.
    for (QFileDialog *dialog : {Window->OpenZQM, Window->OpenXML, Window->SaveGef, Window->SaveXML})
        EXPECT_EQ(dialog->directory().absolutePath(), QDir(folder.path()).absolutePath());

    Dialog->ChosenLogo = logo;
    Dialog->LogoButton->click();
    EXPECT_EQ(Window->CompanyLogo, logo);
    EXPECT_FALSE(Dialog->LogoImage->pixmap().isNull());
    Dialog->ChosenLogo = notAPicture;
    // A file that does not load as a picture leaves the logo as it was, and gives no message.
    Dialog->LogoButton->click();
    EXPECT_EQ(Window->CompanyLogo, logo);
    // Cancelled choices change nothing.
    Dialog->ChosenFolder.clear();
    Dialog->ProjectDirButton->click();
    EXPECT_EQ(Window->ProjectDir, folder.path());

    // Both choices stay after Cancel, since they took effect when made.
    Dialog->SettingsCancelButton->click();
    EXPECT_EQ(Window->ProjectDir, folder.path());
    EXPECT_EQ(Window->CompanyLogo, logo);
    EXPECT_EQ(Messages.Messages().size(), 0u);
}

// The folder chosen is stored and shown again after a restart; without one (a first
// run) none is shown after a restart either, instead of a folder "project" beside the
// program that is not there.
TEST_F(PreferencesTest, TheProjectFolderComesBackAfterARestart)
{
    QTemporaryDir project;
    struct Case {
        const char *name;
        QString chosen;
    };
    for (const Case &c : {Case{"folder chosen", project.path()}, Case{"first run", QString()}}) {
        SCOPED_TRACE(c.name);
        // Each case starts as a first run with no settings file.
        QFile::remove(SettingsFile());
        Window = MakeWindow();
        Window->show();
        Dialog = std::make_unique<ScriptedPreferences>();
        Dialog->show();
        Dialog->ChosenFolder = c.chosen;
        Dialog->ProjectDirButton->click();
        Dialog->SettingsOkButton->click();
        // Closing the window writes the settings; the ProjectDir element holds the chosen path, or
        // nothing in the first-run case.
        ASSERT_TRUE(Window->close());
        EXPECT_TRUE(ReadSettings().contains("<ProjectDir>" + c.chosen.toUtf8() + "</ProjectDir>"));

        Dialog.reset();
        // The restart must read the folder back into both the window and the dialog's edit.
        Window = MakeWindow();
        EXPECT_EQ(Window->ProjectDir, c.chosen);
        Dialog = std::make_unique<ScriptedPreferences>();
        Dialog->show();
        EXPECT_EQ(Dialog->ProjectDirEdit->text(), c.chosen);
    }
    EXPECT_EQ(Messages.Messages().size(), 0u);
}

// With no sounding window, the button only gives an information message and writes no default
// settings file.
TEST_F(PreferencesTest, UseAsDefaultWithoutASoundingWindowOnlySaysSo)
{
    Dialog->show();
    Dialog->UseAsDefaultButton->click();
    ASSERT_EQ(Messages.Messages().size(), 1u);
    EXPECT_EQ(Messages.Messages()[0].Text, "There is no CPT-file opened");
    EXPECT_EQ(Messages.Messages()[0].Type, msg::mtInformation);
    EXPECT_FALSE(QFile::exists(TSoundingForm::DefaultPlotSettingsFileName()));
}

TEST_F(PreferencesTest, UseAsDefaultWritesTheActiveWindowsSettingsWithoutRemarks)
{
    CountingSoundingForm *form = AddSoundingWindow();
    ASSERT_EQ(Window->ActiveSoundingForm(), form);
    // A remark and a plot choice are set so both can be checked after reading the default file
    // back.
    form->Settings.remarkondepth = "Obstacle at 3 m";
    form->Settings.rfplot = true;
    Dialog->show();
    Dialog->UseAsDefaultButton->click();
    ASSERT_EQ(Messages.Messages().size(), 1u);
    EXPECT_EQ(Messages.Messages()[0].Text, "Settings saved as default.");

    TSettings read;
    // Read back through the form's sounding. The plot choice must be kept, but the remark must be
    // left out.
    read.importXML(TSoundingForm::DefaultPlotSettingsFileName(), form->fssounding());
    EXPECT_TRUE(read.rfplot);
    EXPECT_EQ(read.remarkondepth, "");
}

TEST_F(PreferencesTest, PreferencesCommandRedrawsTheActiveSoundingWindow)
{
    // The preferences command uses this global dialog, so the test's dialog is the one it shows.
    EditConstValues = Dialog.get();
    // The command does not return until the dialog closes; the queued click runs once the dialog
    // is shown and events are handled.
    QTimer::singleShot(0, Dialog.get(), [this] { Dialog->SettingsCancelButton->click(); });
    Window->SettingsFactorsAction->trigger();
    EXPECT_EQ(Dialog->result(), QDialog::Rejected);

    CountingSoundingForm *form = AddSoundingWindow();
    QTimer::singleShot(0, Dialog.get(), [this] { Dialog->SettingsOkButton->click(); });
    Window->SettingsFactorsAction->trigger();
    // With a sounding window active and the Dutch plot, OK redraws it once through drawGraph.
    EXPECT_EQ(form->Standard, 1);
    Window->SetPlotType(InternationalPlot);
    QTimer::singleShot(0, Dialog.get(), [this] { Dialog->SettingsCancelButton->click(); });
    Window->SettingsFactorsAction->trigger();
    // With the international plot the redraw goes through drawGraph2, and it happens after Cancel
    // too.
    EXPECT_EQ(form->PageLayout, 1);
    // Cleared so that the global does not point at the dialog TearDown deletes.
    EditConstValues = nullptr;
    EXPECT_EQ(Messages.Messages().size(), 0u);
}

} // namespace
