// "New": the proposed name, the dialog's entries and the sounding made of them.
#include "DialogAnswers.h"
#include "ShellFixture.h"
#include "editor/DataEditor.h"

#include "editor/formsounding.h"
#include "model/sounding.h"
#include "shell/NewCptForm.h"
#include "shell/NewSounding.h"
#include "shell/OpenFiles.h"
#include "shell/SaveCommands.h"
#include "shell/StartFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>

namespace
{

class NewSoundingTest : public ShellTest
{
  protected:
    // The user's home is a folder of the test's own.
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(FHome.isValid());
        FOldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(FHome.path()));
    }
    void TearDown() override
    {
        qputenv("HOME", FOldHome);
        ShellTest::TearDown();
    }
    QString Home() const { return QDir(FHome.path()).absolutePath(); }

  private:
    QTemporaryDir FHome;
    QByteArray FOldHome;
};

struct NewCase {
    const char *interval;
    const char *length;
    bool accepted;
    std::size_t rows;
    int intervalCm;
    double step;
};

TEST_F(NewSoundingTest, EntriesMakeZeroSamplesAtRegularDepths)
{
    const std::vector<NewCase> cases = {
        {"20", "5", true, 26, 20, 0.2},
        {"2", "1.5", true, 76, 2, 0.02},
        {"2.5", "5", true, 201, 2, 0.025},
        // Unreadable: a length of 20 m and an interval of 5 cm.
        {"x", "abc", true, 401, 5, 0.05},
        {"0", "5", false, 0, 0, 0},
        {"5", "-1", false, 0, 0, 0},
    };
    // The derived signals read the program's constants.
    auto w = MakeWindow();
    for (const NewCase &c : cases) {
        SCOPED_TRACE(std::string(c.interval) + " cm, " + c.length + " m");
        TNewCptForm form;
        form.DepthIntervalComboBox->setCurrentText(c.interval);
        form.PenLengthEdit->setText(c.length);
        form.Button1Click();
        EXPECT_EQ(form.result() == QDialog::Accepted, c.accepted);
        if (!c.accepted)
            continue;
        const auto cpt = MakeManualSounding(form, "/p/N.GEF");
        EXPECT_EQ(cpt->DepthInterval_cm, c.intervalCm);
        EXPECT_EQ(cpt->OneFileName(), "/p/N.GEF");
        const TSignal *length = cpt->getSignal(TSignalIdent::PenetrationLength_Signal);
        ASSERT_NE(length, nullptr);
        ASSERT_EQ(length->ValueList.size(), c.rows);
        EXPECT_DOUBLE_EQ(length->ValueList.front().Length, 0);
        EXPECT_NEAR(length->ValueList[1].Length, c.step, 1e-12);
        for (TSignalIdent kind : {TSignalIdent::qc, TSignalIdent::Qt_a}) {
            const TSignal *signal = cpt->getSignal(kind);
            ASSERT_NE(signal, nullptr);
            ASSERT_EQ(signal->ValueList.size(), c.rows);
            for (TSampleList::const_reference sample : signal->ValueList)
                EXPECT_EQ(double(sample.Value), 0);
        }
        EXPECT_EQ(cpt->getSignal(TSignalIdent::fs), nullptr);
    }
}

// Docked, the data editor of a new sounding sits in a frame of the main window, not in
// its sounding window: the window closed first closes its editor, frame and all, instead
// of leaving it on a sounding that is gone (a later Cancel or Ok used the freed window).
TEST_F(NewSoundingTest, ClosingTheWindowClosesItsDockedDataEditor)
{
    auto w = MakeWindow();
    w->show();
    TNewCptForm entries;
    entries.Button1Click();
    TSoundingForm *form = MakeSoundingWindow(*w);
    form->sounding(MakeManualSounding(entries, "/p/N.GEF"));
    const QPointer<TEditDataNewForm> editor = form->EditClick();
    ASSERT_FALSE(editor.isNull());
    editor->DockWindowCheckBox->click();
    ASSERT_EQ(w->MdiArea->subWindowList().size(), 2);

    delete form;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull());
    EXPECT_TRUE(w->MdiArea->subWindowList().isEmpty());
}

TEST_F(NewSoundingTest, DefaultsAndTheLastEntriesStay)
{
    auto w = MakeWindow();
    TNewCptForm form;
    EXPECT_EQ(form.DepthIntervalComboBox->currentText(), "20");
    EXPECT_EQ(form.PenLengthEdit->text(), "5");
    EXPECT_TRUE(form.qccheck->isChecked());
    EXPECT_TRUE(form.QtCheck->isChecked());
    EXPECT_FALSE(form.fscheck->isChecked());
    form.fscheck->setChecked(true);
    form.QcPlusFsCheckBox->setChecked(true);
    form.Button1Click();
    const auto cpt = MakeManualSounding(form, "/p/N.GEF");
    // Two fs signals: the chosen one and the one that goes with qc + fs.
    int fsCount = 0;
    for (const auto &signal : cpt->SignalList)
        fsCount += signal->SignalIdent == TSignalIdent::fs;
    EXPECT_EQ(fsCount, 2);
    EXPECT_NE(cpt->getSignal(TSignalIdent::QcPlusFs), nullptr);
    EXPECT_TRUE(form.fscheck->isChecked());
}

TEST_F(NewSoundingTest, ProposedNameHasNoLeadingZeros)
{
    const rtl::TDateTime at = rtl::EncodeDate(2024, 3, 7) + rtl::EncodeTime(9, 5, 2, 0);
    EXPECT_EQ(ManualSoundingFileName("P", at), "P/Manualcpt 2024-3-7 9h5m2s.GEF");
    EXPECT_EQ(ManualSoundingFileName("", at), "/Manualcpt 2024-3-7 9h5m2s.GEF");
}

// Without a project folder (every first run) the name was proposed in the root
// folder, and the save failed: the folder of the last file opened, else the home
// folder, is proposed instead; a folder that is not there is never proposed.
TEST_F(NewSoundingTest, NewProposesAFolderTheUserCanWrite)
{
    QTemporaryDir project, lastOpened;
    struct Case {
        const char *name;
        QString ProjectDir;
        QString LastUsedDir;
        QString proposedIn;
    };
    const Case cases[] = {
        {"first run", "", "", Home()},
        {"project folder gone", "/no/such/project", "", Home()},
        {"a file opened", "", lastOpened.path() + "/", lastOpened.path()},
        {"project folder", project.path(), lastOpened.path() + "/", project.path()},
    };
    auto w = MakeWindow();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        w->ProjectDir = c.ProjectDir;
        w->LastUsedDir = c.LastUsedDir;
        QString proposed;
        DialogAnswers answers({[&](QDialog &d) {
            proposed = static_cast<QFileDialog &>(d).selectedFiles().value(0);
            d.reject();
        }});
        new1Click(*w);
        EXPECT_EQ(QFileInfo(proposed).absolutePath(), QDir(c.proposedIn).absolutePath());
        EXPECT_TRUE(QFileInfo(proposed).fileName().startsWith("Manualcpt ")) << proposed.toStdString();
    }
}

TEST_F(NewSoundingTest, AFirstNewIsSavedInTheHomeFolder)
{
    auto w = MakeWindow();
    ASSERT_TRUE(w->ProjectDir.isEmpty());
    DialogAnswers answers(
        {[](QDialog &d) { d.accept(); }, [](QDialog &d) { static_cast<TNewCptForm &>(d).Button1Click(); }});
    new1Click(*w);
    ASSERT_EQ(w->SoundingForms().size(), 1);
    TSoundingForm *form = w->SoundingForms().first();
    save2Click(*w);
    EXPECT_TRUE(Messages.Messages().empty()) << Messages.Messages().front().Text.toStdString();
    EXPECT_EQ(w->StatusText(), "GEF-file saved");
    const QString saved = form->fssounding()->OneFileName();
    EXPECT_EQ(QFileInfo(saved).absolutePath(), Home());
    EXPECT_TRUE(QFileInfo(saved).isFile()) << saved.toStdString();
    form->SaveToGef = TSaveAtClose::No;
}

TEST(WritableStartFolder, TakesTheFirstWritableFolderElseTheHomeFolder)
{
    QTemporaryDir a, b;
    EXPECT_EQ(WritableStartFolder(a.path(), b.path()), a.path());
    EXPECT_EQ(WritableStartFolder("", b.path()), b.path());
    EXPECT_EQ(WritableStartFolder(a.path() + "/missing", b.path()), b.path());
    EXPECT_EQ(WritableStartFolder("", ""), QDir::homePath());
    // Folders that exist but in which no file can be made, also by the super-user
    // (whom the permission bits do not stop): the kernel's own file systems.
    int existing = 0;
    for (const char *unwritable : {"/sys/kernel", "/proc/self"}) {
        if (!QFileInfo(unwritable).isDir())
            continue;
        ++existing;
        EXPECT_EQ(WritableStartFolder(unwritable, b.path()), b.path()) << unwritable;
        EXPECT_EQ(WritableStartFolder(unwritable, ""), QDir::homePath()) << unwritable;
    }
    if (existing == 0)
        GTEST_SKIP() << "no folder of the kernel's file systems here to stand for one that cannot be written";
}

TEST_F(NewSoundingTest, CancelInEitherDialogMakesNoWindow)
{
    auto w = MakeWindow();
    {
        DialogAnswers answers({[](QDialog &d) { d.reject(); }});
        new1Click(*w);
    }
    EXPECT_TRUE(w->SoundingForms().isEmpty());
    {
        QTemporaryDir folder;
        w->ProjectDir = folder.path();
        DialogAnswers answers({[](QDialog &d) { d.accept(); }, [](QDialog &d) { d.reject(); }});
        new1Click(*w);
        EXPECT_EQ(answers.Shown, 2);
    }
    EXPECT_TRUE(w->SoundingForms().isEmpty());
}

TEST_F(NewSoundingTest, OkOpensAWindowOnTheNewSounding)
{
    auto w = MakeWindow();
    QTemporaryDir folder;
    w->ProjectDir = folder.path();
    DialogAnswers answers(
        {[](QDialog &d) { d.accept(); }, [](QDialog &d) { static_cast<TNewCptForm &>(d).Button1Click(); }});
    new1Click(*w);
    ASSERT_EQ(w->SoundingForms().size(), 1);
    TSoundingForm *form = w->SoundingForms().first();
    ASSERT_NE(form->fssounding(), nullptr);
    EXPECT_TRUE(form->fssounding()->OneFileName().contains("/Manualcpt "));
    EXPECT_EQ(form->windowTitle(), form->fssounding()->OneFileName());
    EXPECT_EQ(form->fssounding()->getSignal(TSignalIdent::qc)->ValueList.size(), 26u);
    // Its data editor is open on it.
    EXPECT_NE(form->findChild<TEditDataNewForm *>(), nullptr);
    EXPECT_FALSE(form->EditButton->isEnabled());
    // Nothing is written until it is saved.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    form->SaveToGef = TSaveAtClose::No;
}

} // namespace
