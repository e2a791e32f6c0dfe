// The export commands of the ribbon group "Save as": what they ask, which files they
// derive, what they report, and that a cancelled question or a failed writer reports
// nothing.
#include "shell/ExportCommands.h"
#include "editor/ExportSignalsDialog.h"
#include "editor/SoundingFormFixture.h"
#include "exchange/SoundingTextExport.h"
#include "platform/widgets/PrintPreview.h"
#include "shell/DialogAnswers.h"
#include "shell/IntervalPathForm.h"
#include "support/XlsxDump.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace
{

using namespace sounding_form_test;
using TOneOrAll = TExportQuestions::TOneOrAll;

// Answers every question from a script and records what was asked.
class TScriptedExportQuestions : public TExportQuestions
{
  public:
    // Answer to the one-or-all question; ThisSounding unless a test sets another.
    TOneOrAll OneOrAllAnswer = ThisSounding;
    // Runs on the real export-settings dialog; the default confirms what it shows.
    std::function<bool(TIntervalPathForm &)> Settings = [](TIntervalPathForm &form) {
        // The form is shown before Ok is clicked, as a user would see it; OkButtonClick sets its
        // result, and that result decides the return.
        form.show();
        form.OkButtonClick();
        return form.result() == QDialog::Accepted;
    };
    // The file or folder chosen; empty: Cancel.
    QString FileAnswer;
    // Chosen by Folder; empty cancels, as with FileAnswer.
    QString FolderAnswer;
    // Ticks these boxes and confirms with "Ok"; false: Cancel.
    bool ChooseOk = true;
    // Pointers to members name the chooser's boxes before any chooser exists; ChooseSignals ticks
    // each on the chooser it is handed.
    std::vector<QCheckBox * TExportSoundingForm::*> Tick;

    // Every question asked, in order, as a short tag; tests compare the whole sequence, so the
    // order of the questions is part of what they check.
    std::vector<QString> Asked;
    // The name last proposed by the PDF or JPG question.
    QString Proposed;
    // Where the folder question started.
    QString FolderStart;
    // Whether the settings form showed these controls when it was asked; true until then.
    bool ViewFileNameShown = true;
    bool IntervalShown = true;

    TOneOrAll OneOrAll(const QString &caption) override
    {
        // The caption tells which command asked.
        Asked.push_back("one or all: " + caption);
        return OneOrAllAnswer;
    }
    bool ExportSettings(TIntervalPathForm &form) override
    {
        Asked.push_back(QStringLiteral("settings"));
        // Read before Settings runs, so what the command hid for this question is recorded before
        // the script touches the form.
        ViewFileNameShown = !form.ViewFileNameCheckBox->isHidden();
        IntervalShown = !form.DepthIntervalGroup->isHidden();
        // The script's answer is the return value; false stops the export.
        return Settings(form);
    }
    bool PdfFileName(const QString &proposed, QString &chosen) override
    {
        // PDF and JPG differ only in the tag recorded.
        return File("pdf", proposed, chosen);
    }
    bool JpgFileName(const QString &proposed, QString &chosen) override
    {
        return File("jpg", proposed, chosen);
    }
    bool Folder(const QString &start, QString &chosen) override
    {
        Asked.push_back(QStringLiteral("folder"));
        FolderStart = start;
        // An empty FolderAnswer gives false, the cancel.
        chosen = FolderAnswer;
        return !chosen.isEmpty();
    }
    bool ChooseSignals(TExportSoundingForm &chooser) override
    {
        Asked.push_back(QStringLiteral("signals"));
        // Dereferences each member pointer on this chooser and ticks its box.
        for (auto box : Tick)
            (chooser.*box)->setChecked(true);
        (ChooseOk ? chooser.OkButton : chooser.CancelButton)->click();
        return chooser.result() == QDialog::Accepted;
    }

  private:
    // Records the tag and the proposal and answers FileAnswer; an empty answer is Cancel.
    bool File(const char *dialog, const QString &proposed, QString &chosen)
    {
        Asked.push_back(QString::fromLatin1(dialog));
        Proposed = proposed;
        chosen = FileAnswer;
        return !chosen.isEmpty();
    }
};

// Each test works in Folder, with subfolder p beside the soundings and out as a chosen target, and
// with a fresh settings form.
class ExportCommandsTest : public SoundingFormTest
{
  protected:
    void SetUp() override
    {
        SoundingFormTest::SetUp();
        // Soundings live in p; out is where the scripted answers send files.
        ASSERT_TRUE(QDir(Folder.path()).mkpath(QStringLiteral("p")));
        ASSERT_TRUE(QDir(Folder.path()).mkpath(QStringLiteral("out")));
        // One settings form for the whole test, so its controls can be checked after the commands
        // return.
        IntervalPath = std::make_unique<TIntervalPathForm>();
    }

    // A window on D/p/<name> (2 cm sampling, qc and fs) with job number J7.
    TSoundingForm &Open(const QString &name, double depth = 1)
    {
        // depth is the sounding's last depth; at 2 cm sampling 1 m gives 51 samples and 1.04 m
        // gives 53.
        auto cpt = MakeSounding(InFolder("p/" + name), depth);
        cpt->JobNumber = QStringLiteral("J7");
        cpt->DepthInterval_cm = 2;
        // Owned by unique_ptr, so the references handed out stay valid as more windows are added.
        Windows.push_back(std::make_unique<TSoundingForm>());
        Windows.back()->sounding(std::move(cpt));
        return *Windows.back();
    }

    // Built anew for each command from the windows open at that moment.
    TExportContext Context()
    {
        TExportContext context;
        for (const auto &window : Windows)
            context.Windows << window.get();
        // The first window opened stands for the active one.
        context.Active = Windows.empty() ? nullptr : Windows.front().get();
        context.Ask = &Ask;
        context.IntervalPath = IntervalPath.get();
        // Written workbooks are noted instead of opened on the desktop.
        context.ShowWorkbook = [this](const QString &fileName) {
            // Recorded; true reports the workbook as shown.
            Shown << fileName;
            return true;
        };
        return context;
    }

    // Two dissipation tests D1.GEF and D2.GEF of the window.
    void AddTests(TSoundingForm &form)
    {
        // Each test lies in p, at depth 0.5, with two samples at times 0 and 1.
        for (const char *name : {"D1.GEF", "D2.GEF"}) {
            auto test = std::make_unique<TDissipation>(form.fssounding());
            test->DFileName = InFolder(QStringLiteral("p/") + name);
            test->Depth = 0.5;
            test->addValue(0, 0.1, 5);
            test->addValue(1, 0.2, 6);
            form.sounding(std::move(test));
        }
    }

    // Answers each spreadsheet save dialog that comes up: `answer` turns the name it
    // proposes into the name typed (an empty one cancels). The proposals are noted.
    void AnswerSaveDialogs(std::function<QString(const QString &)> answer)
    {
        // The timer is a child of the settings form, so it dies with the fixture; tests that loop
        // delete it themselves so one answer does not reach a later case's dialogs.
        auto *timer = new QTimer(IntervalPath.get());
        timer->setInterval(10);
        // Every 10 ms it looks for a visible modal file dialog; a tick that finds none does
        // nothing.
        QObject::connect(timer, &QTimer::timeout, timer, [this, answer] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            // The proposal is the dialog's folder plus the last path part of its selection, such
            // as D/p and D1.GEF.xlsx.
            const QString proposed =
                dialog->directory().absolutePath() + "/" + dialog->selectedFiles().value(0).section('/', -1);
            SaveProposed << proposed;
            const QString typed = answer(proposed);
            // An empty answer rejects the dialog, the cancel.
            if (typed.isEmpty()) {
                dialog->reject();
                return;
            }
            ChooseInFileDialog(*dialog, typed);
        });
        timer->start();
    }

    // Texts of the recorded messages of one kind, in order.
    std::vector<QString> Infos() const { return State.texts(TScriptedMainWindow::MessageKind::Information); }
    std::vector<QString> Errors() const { return State.texts(TScriptedMainWindow::MessageKind::Error); }
    // File names only, sorted by name, the order the expected lists use.
    QStringList FilesIn(const QString &folder) const
    {
        return QDir(InFolder(folder)).entryList(QDir::Files, QDir::Name);
    }

    // The scripted questions every Context hands to the commands.
    TScriptedExportQuestions Ask;
    std::unique_ptr<TIntervalPathForm> IntervalPath;
    std::vector<std::unique_ptr<TSoundingForm>> Windows;
    // Workbooks the commands would have opened on the desktop.
    QStringList Shown;
    // The proposal of each save dialog answered by the timer.
    QStringList SaveProposed;
};

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened fails the check and yields empty bytes.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

QList<QByteArray> Lines(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    // A final newline leaves an empty last piece after split, which is dropped so the count is the
    // number of text lines.
    QList<QByteArray> lines = file.readAll().split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

TEST_F(ExportCommandsTest, WithoutAWindowEachCommandSaysSo)
{
    // Each of the seven commands, given no window, says so once and asks nothing.
    for (auto command : {&pdf1Click, &jpg1Click, &Ascii1Click, &iDatAsciiExportAllMenuItemClick, &excel1Click,
                         &PPDtoExcelActionExecute, &Ags1Click})
        command(Context());
    EXPECT_EQ(Infos(), std::vector<QString>(7, QStringLiteral("There is no CPT-file opened")));
    EXPECT_TRUE(Ask.Asked.empty());
}

TEST_F(ExportCommandsTest, PdfOfOneWindowProposesFileAndJobNumber)
{
    Open(QStringLiteral("S1.GEF"));
    Ask.FileAnswer = InFolder("out/S1.GEF.PDF");
    pdf1Click(Context());
    // One window: no one-or-all question.
    EXPECT_EQ(Ask.Asked, std::vector<QString>{"pdf"});
    // The proposal lies beside the sounding: its full name plus ".PDF".
    EXPECT_EQ(Ask.Proposed, InFolder("p/S1.GEF.PDF"));
    EXPECT_EQ(FilesIn("out"), QStringList{"S1.GEF.PDF"});
    // The status line names the written file; the message does not.
    EXPECT_EQ(State.StatusText(), "PDF-file(s) created - " + InFolder("out/S1.GEF.PDF"));
    EXPECT_EQ(Infos(), std::vector<QString>{"PDF-file(s) created"});
}

TEST(ProposedSheetFileName, StaysInTheSoundingsFolderWhateverTheJobNumber)
{
    struct Case {
        const char *job;
        const char *proposed;
    };
    const Case cases[] = {
        {"J7", "D/p/S1.GEF.PDF"},
        {"J.7", "D/p/S1.GEF.J.PDF"},
        {"../../x", "D/p/S1.GEF..._..PDF"},
        {"..\\..\\x.y", "D/p/S1.GEF..._.._x.PDF"},
        {"/etc/x.y", "D/p/S1.GEF._etc_x.PDF"},
    };
    // Every proposal stays in D/p/S1.GEF and holds no further slash or backslash, whatever the job
    // number holds.
    for (const Case &c : cases)
        EXPECT_EQ(ProposedSheetFileName("D/p/S1.GEF", c.job, ".PDF"), c.proposed) << c.job;
}

TEST_F(ExportCommandsTest, JpgOfAllWindowsIntoTheChosenFolder)
{
    Open(QStringLiteral("S1.GEF"));
    Open(QStringLiteral("S2.GEF"));
    for (const auto &window : Windows) {
        // Prepares the preview of each window; the files below end -1 and -2, two per window.
        window->PrintPreview1->BeginDoc();
        window->PrintPreview1->NewPage();
        window->PrintPreview1->EndDoc();
    }
    // Two windows and "all": a folder is asked, not a file.
    Ask.OneOrAllAnswer = TExportQuestions::AllSoundings;
    Ask.FolderAnswer = InFolder("out");
    jpg1Click(Context());
    EXPECT_EQ(Ask.Asked, (std::vector<QString>{"one or all: JPG Export", "folder"}));
    // The folder question starts in the first sounding's folder.
    EXPECT_EQ(Ask.FolderStart, InFolder("p/"));
    EXPECT_EQ(FilesIn("out"), (QStringList{"S1.GEF-1.jpg", "S1.GEF-2.jpg", "S2.GEF-1.jpg", "S2.GEF-2.jpg"}));
    // The status names the files written, one per page.
    EXPECT_EQ(State.StatusText(), "JPG-Image created - " + InFolder("out/") +
                                      ": S1.GEF-1.jpg, S1.GEF-2.jpg, S2.GEF-1.jpg, S2.GEF-2.jpg");
    EXPECT_EQ(Infos(), std::vector<QString>{"JPG-file(s) exported"});

    // For this CPT: the active window only, and the message of one.
    Ask.OneOrAllAnswer = TExportQuestions::ThisSounding;
    Ask.FileAnswer = InFolder("out/one.JPG");
    jpg1Click(Context());
    // The proposal is the sounding's name plus ".JPG"; the typed one.JPG gives one-1.jpg and
    // one-2.jpg, its suffix replaced by the page number and ".jpg".
    EXPECT_EQ(Ask.Proposed, InFolder("p/S1.GEF.JPG"));
    EXPECT_TRUE(QFileInfo::exists(InFolder("out/one-2.jpg")));
    EXPECT_EQ(State.StatusText(), "JPG-Image created - " + InFolder("out/") + ": one-1.jpg, one-2.jpg");
    // The message for one sounding ("JPG-File(s)") differs only in case from that for all
    // ("JPG-file(s)").
    EXPECT_EQ(Infos().back(), QStringLiteral("JPG-File(s) exported"));
}

TEST_F(ExportCommandsTest, AsciiOfAllWindowsWithTheChosenInterval)
{
    // 1.04 m at 2 cm: 53 samples.
    Open(QStringLiteral("S1.GEF"), 1.04);
    Open(QStringLiteral("S2.GEF"), 1.04);
    Ask.OneOrAllAnswer = TExportQuestions::AllSoundings;
    Ask.Tick = {&TExportSoundingForm::qcselect};
    const QString out = InFolder("out/");
    // Checks what the form proposes first, then sends the files to out at a 10 cm interval.
    Ask.Settings = [&](TIntervalPathForm &form) {
        EXPECT_EQ(form.F_path, InFolder("p/"));
        EXPECT_EQ(form.F_CptDepthInterval, 2);
        form.show();
        form.F_path = out;
        form.DepthIntervalComboBox->setEditText(QStringLiteral("10"));
        form.OkButtonClick();
        return form.result() == QDialog::Accepted;
    };
    Ascii1Click(Context());
    // The settings come first, before one-or-all and the signal chooser.
    EXPECT_EQ(Ask.Asked, (std::vector<QString>{"settings", "one or all: ASCII Export", "signals"}));
    // The ASCII export hides the view-file-name box and keeps the interval.
    EXPECT_FALSE(Ask.ViewFileNameShown);
    EXPECT_TRUE(Ask.IntervalShown);
    EXPECT_EQ(FilesIn("out"), (QStringList{"S1.GEF.TXT", "S2.GEF.TXT"}));
    // For all soundings the status names the folder once, then the files.
    EXPECT_EQ(State.StatusText(), "Text-Documents exported - " + out + ": S1.GEF.TXT, S2.GEF.TXT");
    EXPECT_EQ(Infos(), std::vector<QString>{"Text-Document exported"});
    // 53 samples 2 cm apart, every 10 cm: samples 0, 5, ..., 50 and the last, 52; eight
    // header lines first.
    for (const char *name : {"out/S1.GEF.TXT", "out/S2.GEF.TXT"}) {
        const QList<QByteArray> lines = Lines(InFolder(name));
        ASSERT_EQ(lines.size(), 8 + 12) << name;
        // Index 7 is the column heading; the samples start at index 8.
        EXPECT_TRUE(lines[7].startsWith("Depth\tqc")) << name;
        EXPECT_TRUE(lines[8].startsWith("0.00\t")) << lines[8].toStdString();
        EXPECT_TRUE(lines[9].startsWith("0.10\t")) << lines[9].toStdString();
        // Index 18 is ten steps of 0.10 after the 0.00 at index 8.
        EXPECT_TRUE(lines[18].startsWith("1.00\t")) << lines[18].toStdString();
        // The last sample, 1.04, follows although it is off the 10 cm grid.
        EXPECT_TRUE(lines.back().startsWith("1.04\t")) << lines.back().toStdString();
    }
    // Controls hidden for the question are shown again.
    EXPECT_FALSE(IntervalPath->ViewFileNameCheckBox->isHidden());
    EXPECT_FALSE(IntervalPath->DepthIntervalGroup->isHidden());
}

TEST_F(ExportCommandsTest, SettingsConfirmedAsShownExportEverySampleBesideTheFirstSounding)
{
    Open(QStringLiteral("S1.GEF"), 1);
    Ask.Tick = {&TExportSoundingForm::qcselect};
    // Settings confirmed as shown keep the folder p and the sounding's own 2 cm, so 1 m gives 51
    // sample lines after the eight header lines.
    Ascii1Click(Context());
    const QList<QByteArray> lines = Lines(InFolder("p/S1.GEF.TXT"));
    EXPECT_EQ(lines.size(), 8 + 51);
    EXPECT_EQ(Infos(), std::vector<QString>{"Text-Document exported"});
}

// Escape and the close box leave the export settings as Cancel leaves any other
// question of an export: nothing more is asked, written or reported.
TEST_F(ExportCommandsTest, EscapeOrTheCloseBoxOnTheSettingsCancelsTheExport)
{
    // Two ways of leaving the settings without Ok.
    struct Way {
        const char *what;
        std::function<void(TIntervalPathForm &)> leave;
    };
    const Way ways[] = {
        {"Escape",
         [](TIntervalPathForm &form) {
             // Escape sent straight to the form.
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&form, &escape);
         }},
        {"close box", [](TIntervalPathForm &form) { form.close(); }},
    };
    // The three commands that ask the export settings.
    const std::pair<const char *, void (*)(const TExportContext &)> commands[] = {
        {"Ascii", &Ascii1Click}, {"IDat", &iDatAsciiExportAllMenuItemClick}, {"CPT", &excel1Click}};
    Open(QStringLiteral("S1.GEF"));
    Open(QStringLiteral("S2.GEF"));
    // Two windows are open; this later answer is never reached.
    Ask.OneOrAllAnswer = TExportQuestions::ThisSounding;
    Ask.Tick = {&TExportSoundingForm::qcselect};
    for (const Way &way : ways) {
        for (const auto &[name, command] : commands) {
            SCOPED_TRACE(std::string(way.what) + ", " + name);
            // Cleared per case, so the sequence checked is this command's alone.
            Ask.Asked.clear();
            bool shown = false;
            Ask.Settings = [&](TIntervalPathForm &form) {
                form.show();
                // Recorded so the test proves the form was on screen before it was left.
                shown = form.isVisible();
                // An edit that must not take effect, since nothing is written.
                form.DepthIntervalComboBox->setEditText(QStringLiteral("10"));
                way.leave(form);
                return form.result() == QDialog::Accepted;
            };
            command(Context());
            EXPECT_TRUE(shown);
            EXPECT_FALSE(IntervalPath->isVisible());
            EXPECT_EQ(Ask.Asked, std::vector<QString>{"settings"});
            EXPECT_EQ(FilesIn("p"), (QStringList{}));
            EXPECT_TRUE(Shown.isEmpty());
            EXPECT_TRUE(State.messages().empty());
            EXPECT_TRUE(State.StatusTexts.empty());
            // The controls hidden for the question are shown again.
            EXPECT_FALSE(IntervalPath->ViewFileNameCheckBox->isHidden());
            EXPECT_FALSE(IntervalPath->DepthIntervalGroup->isHidden());
        }
    }
}

TEST_F(ExportCommandsTest, IdatHidesTheIntervalAndReportsNoSuccessAfterTheWritersRefusal)
{
    // qc and fs but no friction ratio.
    Open(QStringLiteral("S1.GEF"));
    // The default settings confirm; the writer then refuses for the missing Rf.
    iDatAsciiExportAllMenuItemClick(Context());
    EXPECT_FALSE(Ask.ViewFileNameShown);
    // iDat hides the interval as well as the view-file-name box.
    EXPECT_FALSE(Ask.IntervalShown);
    // The writer's refusal is told as information; no status line and no file follow.
    EXPECT_EQ(Infos(), std::vector<QString>{textexport::IdatNeedsQcFsRfText});
    EXPECT_TRUE(State.StatusTexts.empty());
    EXPECT_TRUE(FilesIn("p").isEmpty());
}

TEST_F(ExportCommandsTest, AgsBesideTheSoundingNamedInTheStatus)
{
    Open(QStringLiteral("S1.GEF"));
    Ags1Click(Context());
    // The AGS file replaces the sounding's ".GEF" by ".AGS", and no question is asked.
    EXPECT_TRUE(QFileInfo::exists(InFolder("p/S1.AGS")));
    EXPECT_TRUE(Ask.Asked.empty());
    EXPECT_EQ(State.StatusTexts, std::vector<QString>{"AGS-file saved - " + InFolder("p/S1.AGS")});
    EXPECT_TRUE(State.messages().empty());
}

TEST_F(ExportCommandsTest, AgsAsksBeforeReplacingAFile)
{
    Open(QStringLiteral("S1.GEF"));
    const QString file = InFolder("p/S1.AGS");
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    // No: the file stays and nothing is reported.
    State.ConfirmationAnswers = {mrNo};
    Ags1Click(Context());
    EXPECT_EQ(State.texts(TScriptedMainWindow::MessageKind::Confirmation),
              std::vector<QString>{file + " already exists. Replace it?"});
    // With No the old content stays.
    EXPECT_EQ(FileBytes(file), QByteArray("old"));
    EXPECT_TRUE(State.StatusTexts.empty());
    // Yes: replaced.
    State.ConfirmationAnswers = {mrYes};
    State.clearMessages();
    Ags1Click(Context());
    // With Yes the file now starts with the AGS project group.
    EXPECT_TRUE(FileBytes(file).startsWith("\"**PROJ\""));
    EXPECT_EQ(State.StatusTexts, std::vector<QString>{"AGS-file saved - " + file});
}

TEST_F(ExportCommandsTest, TheSecondTextExportOfASoundingAsksBeforeReplacingTheFirst)
{
    // The tab-separated table and the iDat text of a sounding have one name.
    TSoundingForm &form = Open(QStringLiteral("S1.GEF"));
    // The iDat text needs a friction ratio, so Rf is added first.
    AddSamples(AddSignal(*form.fssounding(), TSignalIdent::Rf, "Rf [%]", fi4_3), 1, 1);
    Ask.Tick = {&TExportSoundingForm::qcselect};
    // The tab-separated table is written first, under S1.GEF.TXT.
    Ascii1Click(Context());
    const QString file = InFolder("p/S1.GEF.TXT");
    const QByteArray table = FileBytes(file);
    ASSERT_TRUE(table.startsWith("Project number:"));
    EXPECT_EQ(Infos(), std::vector<QString>{"Text-Document exported"});
    State.clearMessages();

    struct Case {
        const char *what;
        TModalResult answer;
        const char *starts;
        bool reported;
    };
    // No keeps the table unreported; Yes replaces it with the iDat text, and only then is success
    // told.
    for (const Case &c :
         {Case{"kept", mrNo, "Project number:", false}, Case{"replaced", mrYes, "Objekt Nr.:", true}}) {
        // Cleared per case, so each case's status is checked alone.
        State.StatusTexts.clear();
        State.ConfirmationAnswers = {c.answer};
        iDatAsciiExportAllMenuItemClick(Context());
        EXPECT_EQ(State.texts(TScriptedMainWindow::MessageKind::Confirmation),
                  std::vector<QString>{file + " already exists. Replace it?"})
            << c.what;
        EXPECT_TRUE(FileBytes(file).startsWith(c.starts)) << c.what;
        EXPECT_EQ(Infos(),
                  c.reported ? std::vector<QString>{"IDat Text-Document exported"} : std::vector<QString>{})
            << c.what;
        EXPECT_EQ(State.StatusTexts, c.reported ? std::vector<QString>{"Text-Documents exported - " + file}
                                                : std::vector<QString>{})
            << c.what;
        State.clearMessages();
    }
}

TEST_F(ExportCommandsTest, AllSoundingsAskOnceForAllFilesThatAreThere)
{
    Open(QStringLiteral("S1.GEF"));
    Open(QStringLiteral("S2.GEF"));
    Open(QStringLiteral("S3.GEF"));
    // Each of the three names already exists, holding "old".
    for (const char *name : {"p/S1.GEF.TXT", "p/S2.GEF.TXT", "p/S3.GEF.TXT"}) {
        QFile old(InFolder(name));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    Ask.OneOrAllAnswer = TExportQuestions::AllSoundings;
    Ask.Tick = {&TExportSoundingForm::qcselect};
    // S1 kept, S2 and every later one replaced.
    State.ConfirmationAnswers = {mrNo, mrYesToAll};
    Ascii1Click(Context());
    // Two confirmations: S1 (No) and S2 (Yes to all); S3 is replaced without a question.
    EXPECT_EQ(State.texts(TScriptedMainWindow::MessageKind::Confirmation).size(), 2u);
    EXPECT_EQ(FileBytes(InFolder("p/S1.GEF.TXT")), QByteArray("old"));
    EXPECT_TRUE(FileBytes(InFolder("p/S2.GEF.TXT")).startsWith("Project number:"));
    EXPECT_TRUE(FileBytes(InFolder("p/S3.GEF.TXT")).startsWith("Project number:"));
    // Only the files written are named.
    EXPECT_EQ(State.StatusText(), "Text-Documents exported - " + InFolder("p/") + ": S2.GEF.TXT, S3.GEF.TXT");
    EXPECT_EQ(Infos(), std::vector<QString>{"Text-Document exported"});
}

TEST_F(ExportCommandsTest, CancelAnywhereWritesAndReportsNothing)
{
    // Which question cancels: the one-or-all answer Cancelled, an empty file or folder answer
    // (fileOrFolder false), or Cancel in the chooser (chooseOk false).
    struct Case {
        const char *what;
        void (*command)(const TExportContext &);
        TOneOrAll oneOrAll;
        bool fileOrFolder;
        bool chooseOk;
    };
    const Case cases[] = {
        {"one or all, PDF", &pdf1Click, TExportQuestions::Cancelled, true, true},
        {"one or all, JPG", &jpg1Click, TExportQuestions::Cancelled, true, true},
        {"one or all, Ascii", &Ascii1Click, TExportQuestions::Cancelled, true, true},
        {"one or all, IDat", &iDatAsciiExportAllMenuItemClick, TExportQuestions::Cancelled, true, true},
        {"one or all, CPT", &excel1Click, TExportQuestions::Cancelled, true, true},
        {"PDF file", &pdf1Click, TExportQuestions::ThisSounding, false, true},
        {"JPG file", &jpg1Click, TExportQuestions::ThisSounding, false, true},
        {"PDF folder", &pdf1Click, TExportQuestions::AllSoundings, false, true},
        {"JPG folder", &jpg1Click, TExportQuestions::AllSoundings, false, true},
        {"chooser, one", &Ascii1Click, TExportQuestions::ThisSounding, true, false},
        {"chooser, all", &Ascii1Click, TExportQuestions::AllSoundings, true, false},
        {"chooser, IDat", &iDatAsciiExportAllMenuItemClick, TExportQuestions::AllSoundings, true, false},
        {"chooser, CPT one", &excel1Click, TExportQuestions::ThisSounding, true, false},
        {"chooser, CPT all", &excel1Click, TExportQuestions::AllSoundings, true, false},
    };
    // Two windows, so the one-or-all question is asked.
    Open(QStringLiteral("S1.GEF"));
    Open(QStringLiteral("S2.GEF"));
    for (const Case &c : cases) {
        Ask.OneOrAllAnswer = c.oneOrAll;
        // x.PDF serves any file question; an empty string cancels.
        Ask.FileAnswer = c.fileOrFolder ? InFolder("out/x.PDF") : QString();
        Ask.FolderAnswer = c.fileOrFolder ? InFolder("out") : QString();
        Ask.ChooseOk = c.chooseOk;
        // A box is ticked, so the chooser ends only by its Cancel.
        Ask.Tick = {&TExportSoundingForm::qcselect};
        c.command(Context());
        // Nothing in out or p, no message and no status, whichever question was cancelled.
        EXPECT_TRUE(FilesIn("out").isEmpty()) << c.what;
        EXPECT_EQ(FilesIn("p"), QStringList{}) << c.what;
        EXPECT_TRUE(State.messages().empty()) << c.what;
        EXPECT_TRUE(State.StatusTexts.empty()) << c.what;
    }
}

// A name is the user's: every export of a sounding named with accents and blanks, in
// a folder named so too, is named as typed or as derived from that name.
TEST_F(ExportCommandsTest, FilesAreNamedAsTypedInAnyFolder)
{
    const QString folder = InFolder("Café Zuid");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Open places the sounding at p/../Café Zuid, that is in the new folder.
    TSoundingForm &form = Open(QStringLiteral("../Café Zuid/Zoë één.GEF"));
    // The two tests lie in p, but their workbooks go where the answer below sends them.
    AddTests(form);
    Ask.Tick = {&TExportSoundingForm::qcselect};
    // For a proposal D1.GEF.xlsx the answer is the folder plus "Zoë D1.GEF é.xlsx",
    // completeBaseName dropping only the last suffix.
    AnswerSaveDialogs([&folder](const QString &proposed) {
        return folder + "/Zoë " + QFileInfo(proposed).completeBaseName() + " é.xlsx";
    });
    // typed is the PDF or JPG answer; empty where the command asks no file question and derives
    // the name.
    const struct {
        const char *what;
        void (*command)(const TExportContext &);
        const char *typed;
        QStringList written;
    } cases[] = {
        {"PDF", &pdf1Click, "Zoë één.pdf", {"Zoë één.pdf", "Zoë één.DIS.PDF"}},
        {"JPG", &jpg1Click, "Zoë één jpg.jpg", {"Zoë één jpg-1.jpg"}},
        {"Ascii", &Ascii1Click, "", {"Zoë één.GEF.TXT"}},
        {"CPT workbook", &excel1Click, "", {"Zoë één.GEF.xlsx"}},
        {"AGS", &Ags1Click, "", {"Zoë één.AGS"}},
        {"dissipation workbooks", &PPDtoExcelActionExecute, "", {"Zoë D1.GEF é.xlsx", "Zoë D2.GEF é.xlsx"}},
    };
    QStringList all;
    for (const auto &c : cases) {
        // Only the PDF and JPG commands ask for a file; the others derive their names from the
        // sounding.
        Ask.FileAnswer = folder + "/" + QString::fromUtf8(c.typed);
        c.command(Context());
        for (const QString &file : c.written)
            EXPECT_TRUE(QFileInfo::exists(folder + "/" + file)) << c.what << ": " << file.toStdString();
        // Whatever success each tells; no failure.
        for (const auto &message : State.messages())
            EXPECT_NE(message.Kind, TScriptedMainWindow::MessageKind::Error)
                << c.what << ": " << message.Text.toStdString();
        State.clearMessages();
        all << c.written;
    }
    all.sort();
    // The folder holds exactly the files listed, nothing more.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), all);
    // Stops the save-dialog timer.
    for (QTimer *timer : IntervalPath->findChildren<QTimer *>())
        delete timer;
}

TEST_F(ExportCommandsTest, FailedPdfIsShownWithoutSuccessText)
{
    Open(QStringLiteral("S1.GEF"));
    // A folder that does not exist.
    Ask.FileAnswer = InFolder("missing/S1.GEF.PDF");
    pdf1Click(Context());
    // One error and no success.
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_TRUE(Infos().empty());
    EXPECT_TRUE(State.StatusTexts.empty());
}

TEST_F(ExportCommandsTest, PdfWithTestsAlsoTheirDocument)
{
    TSoundingForm &form = Open(QStringLiteral("S1.GEF"));
    // Two tests, at 2 and 3 m, each with two samples.
    for (double depth : {2.0, 3.0}) {
        auto test = std::make_unique<TDissipation>(form.fssounding());
        test->Depth = depth;
        test->addValue(0, 0.3, 5);
        test->addValue(10, 0.2, 5);
        form.sounding(std::move(test));
    }
    Ask.FileAnswer = InFolder("out/S1.pdf");
    pdf1Click(Context());
    // Beside S1.pdf, the tests' document S1.DIS.PDF.
    EXPECT_EQ(FilesIn("out"), (QStringList{"S1.DIS.PDF", "S1.pdf"}));
    // The command leaves the window on its PPD chart tab.
    EXPECT_EQ(form.PageControl_Charts_data->currentWidget(), form.TabSheet_PPDChart);
    EXPECT_EQ(State.StatusText(), "PDF-file(s) created - " + InFolder("out/") + ": S1.pdf, S1.DIS.PDF");
    EXPECT_EQ(Infos(), std::vector<QString>{"PDF-file(s) created"});
}

TEST_F(ExportCommandsTest, CptOfOneWindowWithTheChosenIntervalAndNoMessage)
{
    Open(QStringLiteral("S1.GEF"));
    Open(QStringLiteral("S2.GEF"));
    Ask.Tick = {&TExportSoundingForm::qcselect};
    // Sends the workbook to out at a 10 cm interval.
    Ask.Settings = [&](TIntervalPathForm &form) {
        form.show();
        form.F_path = InFolder("out/");
        form.DepthIntervalComboBox->setEditText(QStringLiteral("10"));
        form.OkButtonClick();
        return form.result() == QDialog::Accepted;
    };
    excel1Click(Context());
    EXPECT_EQ(Ask.Asked, (std::vector<QString>{"settings", "one or all: Excel Export", "signals"}));
    // Unlike ASCII, the Excel export shows the view-file-name box.
    EXPECT_TRUE(Ask.ViewFileNameShown);
    EXPECT_TRUE(Ask.IntervalShown);
    // Only the active window, S1, is written.
    EXPECT_EQ(FilesIn("out"), QStringList{"S1.GEF.xlsx"});
    EXPECT_EQ(Shown, QStringList{InFolder("out/S1.GEF.xlsx")});
    EXPECT_EQ(State.StatusText(), "Excel-document created - " + InFolder("out/S1.GEF.xlsx"));
    // One workbook: status only, no message.
    EXPECT_TRUE(State.messages().empty());
    // 51 samples 2 cm apart, every 10 cm: a title row and samples 0, 5, ..., 50.
    const QJsonObject book = xlsx_dump::Read(InFolder("out/S1.GEF.xlsx"));
    EXPECT_EQ(xlsx_dump::Cell(book, "Data S1.GEF", "C1")["v"].toString(), "qc [MPa]");
    EXPECT_EQ(book["max_row"].toObject()["Data S1.GEF"].toInt(), 12);
    // The box is visible again after the question.
    EXPECT_FALSE(IntervalPath->ViewFileNameCheckBox->isHidden());
}

TEST_F(ExportCommandsTest, CptOfAllWindowsKeepsTheChoiceForEach)
{
    Open(QStringLiteral("S1.GEF"));
    Open(QStringLiteral("S2.GEF"));
    Ask.OneOrAllAnswer = TExportQuestions::AllSoundings;
    Ask.Tick = {&TExportSoundingForm::qcselect};
    // Settings confirmed as shown: every sample, beside the first sounding.
    excel1Click(Context());
    EXPECT_EQ(FilesIn("p"), (QStringList{"S1.GEF.xlsx", "S2.GEF.xlsx"}));
    // Each workbook written is shown.
    EXPECT_EQ(Shown, (QStringList{InFolder("p/S1.GEF.xlsx"), InFolder("p/S2.GEF.xlsx")}));
    for (const char *name : {"S1.GEF", "S2.GEF"}) {
        const QJsonObject book = xlsx_dump::Read(InFolder(QStringLiteral("p/") + name + ".xlsx"));
        const QString data = QStringLiteral("Data ") + name;
        EXPECT_EQ(xlsx_dump::Cell(book, data, "C1")["v"].toString(), "qc [MPa]") << name;
        // 52 rows: the title and all 51 samples.
        EXPECT_EQ(book["max_row"].toObject()[data].toInt(), 52) << name;
    }
    EXPECT_EQ(State.StatusText(),
              "Excel-document created - " + InFolder("p/") + ": S1.GEF.xlsx, S2.GEF.xlsx");
    EXPECT_EQ(Infos(), std::vector<QString>{"Excel-file(s) exported"});
}

TEST_F(ExportCommandsTest, CptWithViewFileNameAsksForTheFile)
{
    Open(QStringLiteral("S1.GEF"));
    Ask.Tick = {&TExportSoundingForm::qcselect};
    Ask.Settings = [&](TIntervalPathForm &form) {
        form.show();
        // Ticking the box makes the command ask for the file name in a save dialog.
        form.ViewFileNameCheckBox->setChecked(true);
        form.OkButtonClick();
        return form.result() == QDialog::Accepted;
    };
    // Cancelled: nothing written, nothing reported.
    AnswerSaveDialogs([](const QString &) { return QString(); });
    excel1Click(Context());
    // The save dialog proposed the name beside the sounding.
    EXPECT_EQ(SaveProposed, QStringList{InFolder("p/S1.GEF.xlsx")});
    EXPECT_TRUE(FilesIn("p").isEmpty());
    EXPECT_TRUE(State.StatusTexts.empty());
    EXPECT_TRUE(Shown.isEmpty());
}

TEST_F(ExportCommandsTest, FailedWorkbookIsShownWithoutSuccessText)
{
    struct Case {
        const char *what;
        TOneOrAll oneOrAll;
        // One error per workbook the command tried.
        std::size_t errors;
    };
    const Case cases[] = {{"one", TExportQuestions::ThisSounding, 1},
                          {"all", TExportQuestions::AllSoundings, 2}};
    Open(QStringLiteral("S1.GEF"));
    Open(QStringLiteral("S2.GEF"));
    Ask.Tick = {&TExportSoundingForm::qcselect};
    Ask.Settings = [&](TIntervalPathForm &form) {
        form.show();
        // A missing folder makes each write fail.
        form.F_path = InFolder("missing/");
        form.OkButtonClick();
        return form.result() == QDialog::Accepted;
    };
    for (const Case &c : cases) {
        State.clearMessages();
        Ask.OneOrAllAnswer = c.oneOrAll;
        excel1Click(Context());
        // One error for one sounding, two for all.
        EXPECT_EQ(Errors().size(), c.errors) << c.what;
        EXPECT_TRUE(Infos().empty()) << c.what;
        EXPECT_TRUE(State.StatusTexts.empty()) << c.what;
    }
    EXPECT_TRUE(Shown.isEmpty());
}

TEST_F(ExportCommandsTest, DissipationOfTheActiveWindowWithoutQuestions)
{
    TSoundingForm &form = Open(QStringLiteral("S1.GEF"));
    Open(QStringLiteral("S2.GEF"));
    AddTests(form);
    // A bare file name, kept in the dialog's folder p.
    AnswerSaveDialogs([](const QString &proposed) { return QFileInfo(proposed).fileName(); });
    PPDtoExcelActionExecute(Context());
    // Neither one-or-all nor the chooser: only the writer's save dialog per test.
    EXPECT_TRUE(Ask.Asked.empty());
    // Each proposal is the test's file name plus ".xlsx".
    EXPECT_EQ(SaveProposed, (QStringList{InFolder("p/D1.GEF.xlsx"), InFolder("p/D2.GEF.xlsx")}));
    EXPECT_EQ(FilesIn("p"), (QStringList{"D1.GEF.xlsx", "D2.GEF.xlsx"}));
    EXPECT_EQ(Shown, (QStringList{InFolder("p/D1.GEF.xlsx"), InFolder("p/D2.GEF.xlsx")}));
    EXPECT_EQ(State.StatusText(),
              "Excel-document created - " + InFolder("p/D1.GEF.xlsx") + ", " + InFolder("p/D2.GEF.xlsx"));
    EXPECT_TRUE(State.messages().empty());
}

// A window without a test says so (the command did nothing and said nothing); a
// cancelled or failed workbook reports no success.
TEST_F(ExportCommandsTest, DissipationReportsNothingUnlessAWorkbookWasWritten)
{
    struct Case {
        const char *what;
        bool tests;
        std::function<QString(const QString &)> answer;
        std::size_t errors;
        std::vector<QString> infos;
    };
    const Case cases[] = {
        {"no tests",
         false,
         [](const QString &) { return QStringLiteral("x.xlsx"); },
         0,
         {"S1.GEF has no dissipation test to export"}},
        {"cancelled", true, [](const QString &) { return QString(); }, 0, {}},
        {"write failed",
         true,
         [this](const QString &proposed) { return InFolder("missing/" + QFileInfo(proposed).fileName()); },
         2,
         {}},
    };
    for (const Case &c : cases) {
        // The previous case's forms are destroyed, so only this one is open.
        Windows.clear();
        TSoundingForm &form = Open(QStringLiteral("S1.GEF"));
        if (c.tests)
            AddTests(form);
        State.clearMessages();
        SaveProposed.clear();
        // One timer per case.
        AnswerSaveDialogs(c.answer);
        PPDtoExcelActionExecute(Context());
        // The save dialog appears once per test, and not at all without tests.
        EXPECT_EQ(SaveProposed.size(), c.tests ? 2 : 0) << c.what;
        EXPECT_EQ(Errors().size(), c.errors) << c.what;
        EXPECT_TRUE(FilesIn("p").isEmpty()) << c.what;
        EXPECT_TRUE(State.StatusTexts.empty()) << c.what;
        EXPECT_EQ(Infos(), c.infos) << c.what;
        // Deleting the timer keeps it from answering the next case's dialogs.
        for (QTimer *timer : IntervalPath->findChildren<QTimer *>())
            delete timer;
    }
}

// A sounding whose signals hold no sample (a file whose only data line could not be
// read) is written by no export: each says why as the GEF writers do, writes no file
// and reports no success. The dissipation exports follow.
TEST_F(ExportCommandsTest, NoExportWritesASoundingWithoutSamples)
{
    struct Case {
        const char *what;
        void (*command)(const TExportContext &);
        TOneOrAll oneOrAll;
        std::size_t errors;
    };
    // One error per sounding: two for "all"; AGS has no "all" case here, so one.
    const Case cases[] = {
        {"PDF", &pdf1Click, TExportQuestions::ThisSounding, 1},
        {"PDF, all", &pdf1Click, TExportQuestions::AllSoundings, 2},
        {"JPG", &jpg1Click, TExportQuestions::ThisSounding, 1},
        {"JPG, all", &jpg1Click, TExportQuestions::AllSoundings, 2},
        {"Ascii", &Ascii1Click, TExportQuestions::ThisSounding, 1},
        {"Ascii, all", &Ascii1Click, TExportQuestions::AllSoundings, 2},
        {"IDat", &iDatAsciiExportAllMenuItemClick, TExportQuestions::ThisSounding, 1},
        {"IDat, all", &iDatAsciiExportAllMenuItemClick, TExportQuestions::AllSoundings, 2},
        {"CPT workbook", &excel1Click, TExportQuestions::ThisSounding, 1},
        {"CPT workbooks, all", &excel1Click, TExportQuestions::AllSoundings, 2},
        {"AGS", &Ags1Click, TExportQuestions::ThisSounding, 1},
    };
    const QString reason = QStringLiteral("The sounding has no samples, so there is nothing to save.");
    for (const Case &c : cases) {
        Windows.clear();
        for (const char *name : {"S1.GEF", "S2.GEF"}) {
            TSoundingForm &form = Open(QString::fromLatin1(name));
            // The iDat text needs a friction ratio.
            AddSignal(*form.fssounding(), TSignalIdent::Rf, "Rf [%]", fi4_3);
            // Every signal is emptied, Rf too.
            for (const auto &signal : form.fssounding()->SignalList)
                signal->ValueList.clear();
            // The preview is redone for the emptied sounding.
            form.PrintPreview1->BeginDoc();
            form.PrintPreview1->NewPage();
            form.PrintPreview1->EndDoc();
        }
        State.clearMessages();
        State.StatusTexts.clear();
        Ask.OneOrAllAnswer = c.oneOrAll;
        // Answers for the file and folder questions; nothing may end up under them.
        Ask.FileAnswer = InFolder("out/S1.GEF.X");
        Ask.FolderAnswer = InFolder("out");
        Ask.Tick = {&TExportSoundingForm::qcselect};
        c.command(Context());
        const std::vector<QString> errors = Errors();
        EXPECT_EQ(errors.size(), c.errors) << c.what;
        for (const QString &error : errors) {
            // Each error has the form of the GEF writers': the heading line, the file, then the
            // reason.
            EXPECT_TRUE(error.startsWith("File could not be saved\n"))
                << c.what << ": " << error.toStdString();
            EXPECT_TRUE(error.endsWith("\n" + reason)) << c.what << ": " << error.toStdString();
        }
        EXPECT_TRUE(Infos().empty()) << c.what;
        EXPECT_TRUE(State.StatusTexts.empty()) << c.what;
        EXPECT_TRUE(FilesIn("out").isEmpty()) << c.what;
        EXPECT_TRUE(FilesIn("p").isEmpty()) << c.what;
        EXPECT_TRUE(Shown.isEmpty()) << c.what;
    }
}

namespace
{
// Empties every signal of the window's sounding, its sheets with them.
void EmptySounding(TSoundingForm &form)
{
    for (const auto &signal : form.fssounding()->SignalList)
        signal->ValueList.clear();
    form.PrintPreview1->BeginDoc();
    form.PrintPreview1->NewPage();
    form.PrintPreview1->EndDoc();
}
} // namespace

// The dissipation exports hold the tests' data: a sounding without samples does not
// stop them, and only a test without samples of its own is refused, with its reason
// and the file it would have been.
TEST_F(ExportCommandsTest, DissipationExportsNeedSamplesOfTheTestsNotOfTheSounding)
{
    const QString noSounding = QStringLiteral("The sounding has no samples, so there is nothing to save.");
    const QString noTest =
        QStringLiteral("The dissipation test has no samples, so there is nothing to save.");
    struct Case {
        const char *what;
        void (*command)(const TExportContext &);
        bool soundingSamples;
        bool testSamples;
        QStringList written;
        // Each the file and the reason under "File could not be saved".
        QStringList errors;
    };
    // For PDF, S1.pdf needs the sounding and S1.DIS.PDF the tests, each refused on its own; for
    // the workbooks only the tests count.
    const Case cases[] = {
        {"PDF, sounding empty", &pdf1Click, false, true, {"out/S1.DIS.PDF"}, {"out/S1.pdf\n" + noSounding}},
        {"PDF, tests empty", &pdf1Click, true, false, {"out/S1.pdf"}, {"out/S1.DIS.PDF\n" + noTest}},
        {"PDF, both empty",
         &pdf1Click,
         false,
         false,
         {},
         {"out/S1.pdf\n" + noSounding, "out/S1.DIS.PDF\n" + noTest}},
        {"workbooks, sounding empty",
         &PPDtoExcelActionExecute,
         false,
         true,
         {"p/D1.GEF.xlsx", "p/D2.GEF.xlsx"},
         {}},
        {"workbooks, tests empty",
         &PPDtoExcelActionExecute,
         true,
         false,
         {},
         {"p/D1.GEF.xlsx\n" + noTest, "p/D2.GEF.xlsx\n" + noTest}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Windows.clear();
        // The previous case's files are removed, since the folders are shared.
        for (const char *folder : {"out", "p"})
            for (const QString &file : FilesIn(folder))
                QFile::remove(InFolder(QString::fromLatin1(folder) + "/" + file));
        TSoundingForm &form = Open(QStringLiteral("S1.GEF"));
        AddTests(form);
        if (!c.soundingSamples)
            EmptySounding(form);
        // Empties each test's samples.
        if (!c.testSamples)
            for (const auto &test : form.DissipationList)
                test->ValueList.clear();
        State.clearMessages();
        State.StatusTexts.clear();
        SaveProposed.clear();
        Shown.clear();
        Ask.OneOrAllAnswer = TExportQuestions::ThisSounding;
        Ask.FileAnswer = InFolder("out/S1.pdf");
        // Each proposal is taken as is, so the workbooks go to p.
        AnswerSaveDialogs([](const QString &proposed) { return proposed; });
        c.command(Context());

        QStringList written;
        for (const char *folder : {"out", "p"})
            for (const QString &file : FilesIn(folder))
                written << QString::fromLatin1(folder) + "/" + file;
        // out before p, each sorted by name, as c.written lists them.
        EXPECT_EQ(written, c.written);
        std::vector<QString> expected;
        for (const QString &error : c.errors)
            expected.push_back("File could not be saved\n" + InFolder(error));
        EXPECT_EQ(Errors(), expected);
        // Success is told only when every file of the command was written.
        EXPECT_EQ(State.StatusTexts.empty() && Infos().empty(), !c.errors.isEmpty());
        // A refused test is not asked for a name.
        EXPECT_EQ(SaveProposed.size(), c.command == &PPDtoExcelActionExecute && c.testSamples ? 2 : 0);
        // Stops the save-dialog timer before the next case.
        for (QTimer *timer : IntervalPath->findChildren<QTimer *>())
            delete timer;
    }
}
