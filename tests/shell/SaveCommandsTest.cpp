// Saving and closing sounding windows: the save questions of a window's own close, of
// "Close all" and of closing the main window, what each answer writes, and Save as.
#include "DialogAnswers.h"
#include "ShellFixture.h"
#include "SoundingWindows.h"
#include "support/FailingDisk.h"

#include "editor/DataEditor.h"
#include "editor/formsounding.h"
#include "gefio/GefExport.h"
#include "model/dissipation.h"
#include "platform/Progress.h"
#include "platform/widgets/StringGrid.h"
#include "shell/SaveCommands.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>

namespace
{

QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

class SaveCommandsTest : public ShellTest
{
  protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(FFolder.isValid());
    }

    QString Path(const QString &name) const { return FFolder.path() + QLatin1Char('/') + name; }

    // A window on a small qc sounding named fileName, whose file holds "field file"
    // bytes until something writes it.
    TSoundingForm *AddWindow(TMainWindow &main, const QString &fileName)
    {
        WriteBytes(fileName, "field file\r\n");
        return shell_test::AddSoundingWindow(
            main, fileName, {{TSignalIdent::PenetrationLength_Signal, 0}, {TSignalIdent::qc, 5}});
    }

    QStringList Texts(msg::TMsgDlgType type) const
    {
        QStringList texts;
        for (const msg::TMessage &m : Messages.Messages())
            if (m.Type == type)
                texts << m.Text;
        return texts;
    }
    QStringList Questions() const { return Texts(msg::mtConfirmation); }
    QStringList Errors() const { return Texts(msg::mtError); }

    QTemporaryDir FFolder;
};

// ---------------------------------------------------------------- a window's own close

TEST_F(SaveCommandsTest, NoWritesOnlyThePlotSettingsAndCancelKeepsTheWindowAskingAgain)
{
    auto w = MakeWindow();
    TSoundingForm *form = AddWindow(*w, Path("x.gef"));
    QPointer<TSoundingForm> guard(form);

    Messages.Answer(msg::mrCancel);
    EXPECT_FALSE(form->close());
    ASSERT_TRUE(guard);
    EXPECT_EQ(form->SaveToGef, TSaveAtClose::Ask);
    EXPECT_FALSE(QFileInfo::exists(Path("XML/x.gef.xml")));

    Messages.Answer(msg::mrNo);
    EXPECT_TRUE(form->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(guard);
    EXPECT_EQ(Questions(), QStringList({"Closing CPT x.gef.. Save file?", "Closing CPT x.gef.. Save file?"}));
    EXPECT_EQ(Bytes(Path("x.gef")), "field file\r\n");
    EXPECT_TRUE(QFileInfo::exists(Path("XML/x.gef.xml")));
    EXPECT_EQ(QDir(FFolder.path()).entryList(QDir::Files), QStringList({"x.gef"}));
    EXPECT_EQ(w->StatusText(), "File closed");
    EXPECT_EQ(w->DocumentName(), "");
}

TEST_F(SaveCommandsTest, YesOnAFieldFileWritesAGefFileBesideIt)
{
    auto w = MakeWindow();
    TSoundingForm *form = AddWindow(*w, Path("x.012"));
    Messages.Answer(msg::mrYes);
    EXPECT_TRUE(form->close());
    EXPECT_EQ(Bytes(Path("x.012")), "field file\r\n");
    EXPECT_TRUE(Bytes(Path("x.012.GEF")).startsWith("#GEFID"));
    EXPECT_TRUE(QFileInfo::exists(Path("XML/x.012.GEF.xml")));
    EXPECT_TRUE(Errors().isEmpty());
}

TEST_F(SaveCommandsTest, AGefFileThatCannotBeWrittenKeepsTheWindowOpen)
{
    auto w = MakeWindow();
    TSoundingForm *form = AddWindow(*w, Path("x.GEF"));
    QPointer<TSoundingForm> guard(form);
    // A read-only file; root meets the file system as nobody, so the bits count.
    QFile::setPermissions(FFolder.path(), QFile::Permissions(0x7777));
    QFile::setPermissions(Path("x.GEF"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    Messages.Answer(msg::mrYes);
    bool closed = true;
    {
        const failing_disk::FilesAsNobody nobody;
        closed = form->close();
    }
    EXPECT_FALSE(closed);
    ASSERT_TRUE(guard);
    EXPECT_EQ(form->SaveToGef, TSaveAtClose::Ask);
    ASSERT_NE(form->fssounding(), nullptr);
    EXPECT_EQ(Errors(),
              QStringList({"File could not be saved\n" + Path("x.GEF") + "\n" + qt_error_string(EACCES)}));
    EXPECT_EQ(Bytes(Path("x.GEF")), "field file\r\n");
    form->SaveToGef = TSaveAtClose::No;
}

TEST_F(SaveCommandsTest, ADissipationTestWithoutAFileNameKeepsTheWindowOpen)
{
    auto w = MakeWindow();
    TSoundingForm *form = AddWindow(*w, Path("S.GEF"));
    QPointer<TSoundingForm> guard(form);
    auto test = std::make_unique<TDissipation>(form->fssounding());
    test->TestNumber = QStringLiteral("D7");
    test->Depth = 0.5;
    test->ValueList.push_back({0, 0.3, 4.5});
    form->sounding(std::move(test));

    Messages.Answer(msg::mrYes);
    EXPECT_FALSE(form->close());
    ASSERT_TRUE(guard);
    EXPECT_EQ(form->SaveToGef, TSaveAtClose::Ask);
    ASSERT_EQ(form->DissipationList.size(), 1u);
    EXPECT_EQ(Errors(), QStringList({"File could not be saved\n"
                                     "Dissipation test(s) without a file name not saved: D7"}));
    // The sounding itself was written; the window still holds the test.
    EXPECT_TRUE(Bytes(Path("S.GEF")).startsWith("#GEFID"));
    EXPECT_NE(w->StatusText(), "File closed");

    // Closing without saving lets it go.
    Messages.Answer(msg::mrNo);
    EXPECT_TRUE(form->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(guard);
}

// ---------------------------------------------------------------- the main window's close

struct ExitCase {
    const char *name;
    std::vector<int> answers;
    int questions;
    std::vector<bool> gefWritten; // per window, in window order
    // Per window: the plot settings, with the remark on depth typed since the window
    // opened (they are its only place), whatever the answer but Cancel.
    std::vector<bool> plotSettingsWritten;
    bool mainCloses;
};

TEST_F(SaveCommandsTest, ExitAsksOncePerWindowUntilAnAnswerForAll)
{
    const std::vector<ExitCase> cases = {
        {"No Yes No", {msg::mrNo, msg::mrYes, msg::mrNo}, 3, {false, true, false}, {true, true, true}, true},
        {"Yes NoToAll", {msg::mrYes, msg::mrNoToAll}, 2, {true, false, false}, {true, true, true}, true},
        {"NoToAll", {msg::mrNoToAll}, 1, {false, false, false}, {true, true, true}, true},
        {"YesToAll", {msg::mrYesToAll}, 1, {true, true, true}, {true, true, true}, true},
        {"Cancel", {msg::mrCancel}, 1, {false, false, false}, {false, false, false}, false},
    };
    for (const ExitCase &c : cases) {
        SCOPED_TRACE(c.name);
        Messages.Clear();
        QFile::remove(SettingsFile());
        auto w = MakeWindow();
        w->show();
        const QStringList names = {Path("A.GEF"), Path("B.GEF"), Path("C.GEF")};
        for (const QString &name : names) {
            QDir(Path("XML")).removeRecursively();
            AddWindow(*w, name)->Settings.remarkondepth = "clay lens at " + QFileInfo(name).fileName();
        }
        // The window order: the active one first, then down the stacking order.
        QStringList order;
        for (TSoundingForm *form : w->SoundingForms())
            order << form->fssounding()->FileName;
        for (int answer : c.answers)
            Messages.Answer(answer);

        const bool closed = w->close();
        EXPECT_EQ(closed, c.mainCloses);
        EXPECT_EQ(Questions().size(), c.questions) << Questions().join("|").toStdString();
        for (const QString &q : Questions())
            EXPECT_EQ(q, "Closing CPT..  Save file?");
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Bytes(order[i]) != "field file\r\n", c.gefWritten[i]) << order[i].toStdString();
            EXPECT_EQ(Bytes(TSoundingForm::PlotSettingsFileName(order[i]))
                          .contains("clay lens at " + QFileInfo(order[i]).fileName().toUtf8()),
                      c.plotSettingsWritten[i])
                << order[i].toStdString();
        }
        EXPECT_TRUE(QFileInfo::exists(SettingsFile()));
        EXPECT_EQ(w->SoundingForms().size(), c.mainCloses ? 0 : 3);
        EXPECT_EQ(Messages.UnscriptedCount(), 0);
        if (!c.mainCloses) {
            // Leave without questions.
            for (TSoundingForm *form : w->SoundingForms())
                form->SaveToGef = TSaveAtClose::No;
        }
    }
}

TEST_F(SaveCommandsTest, CloseAllNamesEachWindowAfterAPlainAnswer)
{
    auto w = MakeWindow();
    w->show();
    AddWindow(*w, Path("B.GEF"));
    TSoundingForm *a = AddWindow(*w, Path("A.GEF"));
    w->MdiArea->setActiveSubWindow(a);
    Messages.Answer(msg::mrNo);
    Messages.Answer(msg::mrNo);
    closeall1Click(*w);
    EXPECT_EQ(Questions(), QStringList({"Closing CPT A.GEF.. Save file?", "Closing CPT B.GEF.. Save file?"}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w->SoundingForms().isEmpty());
}

// A window whose file cannot be written stays open with its error, and that error shows
// before the question about the next window (it came after every question).
TEST_F(SaveCommandsTest, CloseAllShowsAWindowsSaveErrorBeforeTheNextQuestion)
{
    auto w = MakeWindow();
    w->show();
    TSoundingForm *b = AddWindow(*w, Path("B.GEF"));
    TSoundingForm *a = AddWindow(*w, Path("A.GEF"));
    w->MdiArea->setActiveSubWindow(a);
    QPointer<TSoundingForm> aGuard(a), bGuard(b);
    QFile::setPermissions(FFolder.path(), QFile::Permissions(0x7777));
    QFile::setPermissions(Path("A.GEF"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // Every message takes the next answer: Yes for A, OK for its error, No for B.
    for (int answer : {msg::mrYes, msg::mrOk, msg::mrNo})
        Messages.Answer(answer);
    {
        const failing_disk::FilesAsNobody nobody;
        closeall1Click(*w);
    }
    QStringList shown;
    for (const msg::TMessage &m : Messages.Messages())
        shown << (m.Type == msg::mtError ? "error: " : "") + m.Text.section('\n', 0, 0);
    EXPECT_EQ(
        shown.join(" | ").toStdString(),
        "Closing CPT A.GEF.. Save file? | error: File could not be saved | Closing CPT B.GEF.. Save file?");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(aGuard);
    EXPECT_FALSE(bGuard);
    EXPECT_EQ(Bytes(Path("A.GEF")), "field file\r\n");
    a->SaveToGef = TSaveAtClose::No;
}

// "No to all" writes the plot settings as "No" does: the remarks on depth live in them
// alone. In a folder that cannot be written the row of closes says once that they
// could not be saved, and why; the windows close all the same.
TEST_F(SaveCommandsTest, NoToAllWritesThePlotSettingsAndTellsAFailureOnce)
{
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only folder" : "writable folder");
        Messages.Clear();
        QDir(Path("XML")).removeRecursively();
        auto w = MakeWindow();
        w->show();
        AddWindow(*w, Path("B.GEF"))->Settings.remarkondepth = "peat";
        TSoundingForm *a = AddWindow(*w, Path("A.GEF"));
        a->Settings.remarkondepth = "clay lens";
        w->MdiArea->setActiveSubWindow(a);
        QFile::setPermissions(FFolder.path(),
                              readOnly ? QFile::Permissions(0x5555) : QFile::Permissions(0x7777));
        Messages.Answer(msg::mrNoToAll);
        Messages.Answer(msg::mrOk);
        {
            const failing_disk::FilesAsNobody nobody;
            closeall1Click(*w);
        }
        QFile::setPermissions(FFolder.path(), QFile::Permissions(0x7777));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w->SoundingForms().isEmpty());
        EXPECT_EQ(Questions(), QStringList({"Closing CPT A.GEF.. Save file?"}));
        EXPECT_EQ(Bytes(Path("A.GEF")), "field file\r\n");
        EXPECT_EQ(Bytes(Path("B.GEF")), "field file\r\n");
        if (readOnly) {
            EXPECT_EQ(Errors(),
                      QStringList(
                          {"The plot settings could not be saved.\nCannot make the folder " + Path("XML")}));
            EXPECT_FALSE(QFileInfo::exists(Path("XML")));
            EXPECT_NE(w->StatusText(), "GEF-file saved");
        } else {
            EXPECT_TRUE(Errors().isEmpty()) << Errors().join("|").toStdString();
            EXPECT_TRUE(Bytes(Path("XML/A.GEF.xml")).contains("clay lens"));
            EXPECT_TRUE(Bytes(Path("XML/B.GEF.xml")).contains("peat"));
        }
    }
}

// What the data editor holds and has not applied is part of what the close question
// asks about: Yes (and Yes to all) applies it and writes it into the file, No lets it
// go with the window, Cancel keeps window and editor as they were. A value still in its
// cell's editor counts as typed.
TEST_F(SaveCommandsTest, TheCloseQuestionTakesWhatTheDataEditorHoldsOnYesOnly)
{
    const struct {
        const char *name;
        int answer;
        bool closeAll;
        bool stillTyping;
        bool written;
    } cases[] = {
        {"Yes", msg::mrYes, false, false, true},
        {"Yes, still typing", msg::mrYes, false, true, true},
        {"Yes to all", msg::mrYesToAll, true, true, true},
        {"No", msg::mrNo, false, false, false},
        {"Cancel", msg::mrCancel, false, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Messages.Clear();
        auto w = MakeWindow();
        w->show();
        TSoundingForm *form = AddWindow(*w, Path("E.GEF"));
        const double before = form->fssounding()->getSignal(TSignalIdent::qc)->ValueList[0].Value;
        QPointer<TSoundingForm> window(form);
        QPointer<TEditDataNewForm> editor = form->EditClick();
        ASSERT_TRUE(editor);
        TStringGrid *grid = editor->DataGridEdit;
        if (c.stillTyping) {
            grid->setCurrentCell(0, 0);
            grid->edit(grid->currentIndex());
            auto *typing = qobject_cast<QLineEdit *>(grid->indexWidget(grid->currentIndex()));
            ASSERT_NE(typing, nullptr);
            typing->setText("77.125");
        } else {
            grid->SetCells(1, 1, "77.125");
        }
        Messages.Answer(c.answer);
        if (c.closeAll)
            closeall1Click(*w);
        else
            form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(Errors().isEmpty()) << Errors().join("|").toStdString();
        if (c.answer == msg::mrCancel) {
            ASSERT_TRUE(window);
            ASSERT_TRUE(editor);
            EXPECT_EQ(double(form->fssounding()->getSignal(TSignalIdent::qc)->ValueList[0].Value), before);
            ASSERT_TRUE(grid->Editing());
            EXPECT_EQ(qobject_cast<QLineEdit *>(grid->indexWidget(grid->currentIndex()))->text(), "77.125");
            EXPECT_EQ(Bytes(Path("E.GEF")), "field file\r\n");
            editor->CancelButtonClick();
            form->SaveToGef = TSaveAtClose::No;
            continue;
        }
        EXPECT_FALSE(window);
        EXPECT_FALSE(editor);
        if (!c.written) {
            EXPECT_EQ(Bytes(Path("E.GEF")), "field file\r\n");
            continue;
        }
        auto again = MakeWindow();
        again->OpenCPTFile(Path("E.GEF"));
        ASSERT_EQ(again->SoundingForms().size(), 1);
        TSoundingForm *reopened = again->SoundingForms().first();
        EXPECT_DOUBLE_EQ(reopened->fssounding()->getSignal(TSignalIdent::qc)->ValueList[0].Value, 77.125);
        reopened->SaveToGef = TSaveAtClose::No;
    }
}

// ---------------------------------------------------------------- Save, Save as

TEST_F(SaveCommandsTest, EachTestIsWrittenUnderItsOwnFileName)
{
    auto w = MakeWindow();
    TSoundingForm *form = AddWindow(*w, Path("S.GEF"));
    // As opening leaves it: the sounding names two tests, only the second was found.
    *form->fssounding()->ChildFileNames = QStringList({"D1.GEF", "D2.GEF"});
    auto test = std::make_unique<TDissipation>(form->fssounding());
    test->DFileName = Path("D2.GEF");
    test->Depth = 0.5;
    test->ValueList.push_back({0, 0.3, 4.5});
    test->ValueList.push_back({10, 0.25, 4.4});
    form->sounding(std::move(test));
    WriteBytes(Path("D2.GEF"), "old test\r\n");
    w->MdiArea->setActiveSubWindow(form);

    save2Click(*w);
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join('|').toStdString();
    EXPECT_EQ(w->StatusText(), "GEF-file saved");
    EXPECT_TRUE(Bytes(Path("D2.GEF")).startsWith("#GEFID"));
    EXPECT_TRUE(Bytes(Path("D2.GEF")).contains("S.GEF"));
    EXPECT_FALSE(QFileInfo::exists(Path("D1.GEF")));
    EXPECT_TRUE(QFileInfo::exists(Path("XML/S.GEF.xml")));

    // A test without a file name is reported; the sounding is written all the same.
    form->DissipationList.front()->DFileName.clear();
    WriteBytes(Path("S.GEF"), "field file\r\n");
    save2Click(*w);
    EXPECT_EQ(Errors(), QStringList({"File could not be saved"}));
    EXPECT_TRUE(Bytes(Path("S.GEF")).startsWith("#GEFID"));
    form->SaveToGef = TSaveAtClose::No;
}

// A sounding without a sample would be written as a file that no reader opens: Save
// says why it wrote nothing, and a close that was to save keeps the window.
TEST_F(SaveCommandsTest, ASoundingWithoutSamplesIsNotSavedAndTheUserIsTold)
{
    auto w = MakeWindow();
    TSoundingForm *form = AddWindow(*w, Path("S.GEF"));
    for (const auto &signal : form->fssounding()->SignalList)
        signal->ValueList.clear();
    w->MdiArea->setActiveSubWindow(form);
    const QString refusal =
        QStringLiteral("File could not be saved\nThe sounding has no samples, so there is nothing to save.");

    save2Click(*w);
    EXPECT_EQ(Errors(), QStringList({refusal}));
    EXPECT_NE(w->StatusText(), "GEF-file saved");
    EXPECT_EQ(Bytes(Path("S.GEF")), "field file\r\n");

    QPointer<TSoundingForm> guard(form);
    Messages.Answer(msg::mrYes);
    EXPECT_FALSE(form->close());
    ASSERT_TRUE(guard);
    EXPECT_EQ(Errors(), QStringList({refusal, refusal}));
    EXPECT_EQ(Bytes(Path("S.GEF")), "field file\r\n");
    Messages.Answer(msg::mrNo);
    EXPECT_TRUE(form->close());
}

TEST_F(SaveCommandsTest, SaveAsFollowsTheFilterAndTheExtension)
{
    auto w = MakeWindow();
    TSoundingForm *form = AddWindow(*w, Path("S.GEF"));

    SaveSoundingAs(*w, *form, Path("X"), true);
    EXPECT_TRUE(Bytes(Path("X.GEF")).startsWith("#GEFID"));
    EXPECT_TRUE(QFileInfo::exists(Path("XML/X.GEF.xml")));
    EXPECT_EQ(form->windowTitle(), Path("X.GEF"));
    EXPECT_EQ(form->fssounding()->OneFileName(), Path("X.GEF"));
    EXPECT_EQ(w->StatusText(), "GEF-file saved");

    SaveSoundingAs(*w, *form, Path("Y.ags"), false);
    EXPECT_TRUE(QFileInfo::exists(Path("Y.AGS")));
    EXPECT_EQ(form->windowTitle(), Path("X.GEF"));
    EXPECT_EQ(w->StatusText(), "AGS-file saved");

    // With the GEF filter an AGS name becomes a GEF name; another extension writes
    // nothing.
    SaveSoundingAs(*w, *form, Path("Z.ags"), true);
    EXPECT_TRUE(QFileInfo::exists(Path("Z.ags.GEF")));
    SaveSoundingAs(*w, *form, Path("W.txt"), false);
    EXPECT_FALSE(QFileInfo::exists(Path("W.txt")));
    EXPECT_FALSE(QFileInfo::exists(Path("W.txt.GEF")));
    form->SaveToGef = TSaveAtClose::No;
}

// A name is the user's: a sounding opened from an accented name in an accented folder
// is saved over that very file (nothing is written beside it, the ORG copy and the
// plot settings are named after it), Save as names its file as typed, and both open
// again by those names; with either GEF kind.
TEST_F(SaveCommandsTest, SaveWritesOverTheOpenedFileAndSaveAsNamesItAsTyped)
{
    const QByteArray field = Bytes(QStringLiteral(TARVANE_TEST_DATA_DIR) +
                                   "/gef_qc_fs_every_2cm_fs_void_at_108_110_length_void_at_120.gef");
    ASSERT_FALSE(field.isEmpty());
    // A saved file holds the friction ratio, whose import the reopening asks about:
    // closed, the answer is No.
    DialogAnswers rfQuestions{{}, "TImportRfForm"};
    for (const TGefFileType kind : {GEFStandard, GEF_Bro}) {
        SCOPED_TRACE(kind == GEF_Bro ? "BRO" : "standard");
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("Café"));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString opened = folder + QStringLiteral("/Sondering Café Zuid één.gef");
        const QString typed = folder + QStringLiteral("/Zoë std2.gef");
        WriteBytes(opened, field);
        auto w = MakeWindow();
        w->GefFileType = kind;
        w->OpenCPTFile(opened);
        ASSERT_EQ(w->SoundingForms().size(), 1);
        TSoundingForm *form = w->SoundingForms().first();
        const int samples = form->fssounding()->GetSamplesCount();

        save2Click(*w);
        EXPECT_TRUE(Errors().isEmpty()) << Errors().join('|').toStdString();
        EXPECT_EQ(w->StatusText(), "GEF-file saved");
        EXPECT_NE(Bytes(opened), field);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({QFileInfo(opened).fileName()}));
        // The untouched copy and the plot settings are named after the file as well.
        EXPECT_EQ(Bytes(folder + QStringLiteral("/ORG/Sondering Café Zuid één.gef")), field);
        EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/XML/Sondering Café Zuid één.gef.xml")));

        SaveSoundingAs(*w, *form, typed, true);
        EXPECT_EQ(w->StatusText(), "GEF-file saved");
        QStringList both{QFileInfo(opened).fileName(), QFileInfo(typed).fileName()};
        both.sort();
        EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), both);
        EXPECT_EQ(form->windowTitle(), typed);
        form->SaveToGef = TSaveAtClose::No;

        for (const QString &file : {opened, typed}) {
            auto again = MakeWindow();
            again->OpenCPTFile(file);
            ASSERT_EQ(again->SoundingForms().size(), 1) << file.toStdString();
            EXPECT_EQ(again->SoundingForms().first()->fssounding()->GetSamplesCount(), samples)
                << file.toStdString();
            again->SoundingForms().first()->SaveToGef = TSaveAtClose::No;
        }
    }
}

// Save and Save as into a folder the user may not write: the message names the file
// and the system's reason under "File could not be saved", the file keeps its bytes
// and no status says it was saved.
TEST_F(SaveCommandsTest, AFailedSaveNamesTheFileAndTheReason)
{
    const QString folder = Path(QStringLiteral("Café"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString opened = folder + QStringLiteral("/Zoë.GEF");
    const QString typed = folder + QStringLiteral("/Zoë std2.GEF");
    auto w = MakeWindow();
    TSoundingForm *form = AddWindow(*w, opened);
    w->MdiArea->setActiveSubWindow(form);
    const struct {
        const char *What;
        TGefFileType Kind;
        QString File;
        std::function<void()> Save;
    } cases[] = {
        {"Save", GEFStandard, opened, [&] { save2Click(*w); }},
        {"Save, BRO", GEF_Bro, opened, [&] { save2Click(*w); }},
        {"Save as", GEFStandard, typed,
         [&] {
             try {
                 SaveSoundingAs(*w, *form, typed, true);
             } catch (const std::exception &e) {
                 w->ShowError(SaveFailureMessage(e));
             }
         }},
    };
    // Root meets the file system as nobody here, so the bits count.
    QFile::setPermissions(FFolder.path(), QFile::Permissions(0x7777));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    QFile::setPermissions(opened, QFile::ReadOwner | QFile::ReadOther);
    for (const auto &c : cases) {
        Messages.Clear();
        w->GefFileType = c.Kind;
        w->SetStatusText(QStringLiteral("before"));
        {
            const failing_disk::FilesAsNobody nobody;
            c.Save();
        }
        EXPECT_EQ(Errors(),
                  QStringList({"File could not be saved\n" + c.File + "\n" + qt_error_string(EACCES)}))
            << c.What;
        EXPECT_EQ(w->StatusText(), "before") << c.What;
        EXPECT_EQ(Bytes(opened), "field file\r\n") << c.What;
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({"Zoë.GEF"})) << c.What;
    }
    EXPECT_EQ(form->windowTitle(), opened);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    form->SaveToGef = TSaveAtClose::No;
}

// The sounding's file is what the user asked for: plot settings that cannot be written
// (their folder is a file here) are told on their own, after the file was written and
// said so, with Save and Save as alike.
TEST_F(SaveCommandsTest, SettingsThatCannotBeWrittenLeaveTheSaveStanding)
{
    auto w = MakeWindow();
    TSoundingForm *form = AddWindow(*w, Path("S.GEF"));
    w->MdiArea->setActiveSubWindow(form);
    WriteBytes(Path("XML"), "a file where the settings folder goes\r\n");
    const struct {
        const char *What;
        const char *File;
        std::function<void()> Save;
    } cases[] = {
        {"Save", "S.GEF", [&] { save2Click(*w); }},
        {"Save as", "Zoë.GEF", [&] { SaveSoundingAs(*w, *form, Path("Zoë.GEF"), true); }},
    };
    for (const auto &c : cases) {
        Messages.Clear();
        w->SetStatusText(QStringLiteral("before"));
        c.Save();
        EXPECT_TRUE(Bytes(Path(c.File)).startsWith("#GEFID")) << c.What;
        EXPECT_EQ(w->StatusText(), "GEF-file saved") << c.What;
        ASSERT_EQ(Errors().size(), 1) << c.What;
        EXPECT_TRUE(Errors().front().startsWith("The plot settings could not be saved.\n"))
            << Errors().front().toStdString();
    }
    form->SaveToGef = TSaveAtClose::No;
}

TEST_F(SaveCommandsTest, SaveAllWritesEveryWindowThenSaysSo)
{
    auto w = MakeWindow();
    AddWindow(*w, Path("A.GEF"));
    AddWindow(*w, Path("B.GEF"));
    saveall1Click(*w);
    for (const char *name : {"A.GEF", "B.GEF"}) {
        EXPECT_TRUE(Bytes(Path(name)).startsWith("#GEFID")) << name;
        EXPECT_TRUE(QFileInfo::exists(Path(QStringLiteral("XML/") + name + ".xml"))) << name;
    }
    ASSERT_FALSE(Messages.Messages().empty());
    EXPECT_EQ(Messages.Messages().back().Text, "All saved");
    for (TSoundingForm *form : w->SoundingForms())
        form->SaveToGef = TSaveAtClose::No;
}

// Every road of a save (Save, Save as, Save all, Yes at a window's close) writes the
// sounding inside a busy run: the busy cursor while it writes, and the reports of how
// far it is go to the run's progress form once it lasts. The reports are taken here
// by a listener of the test's own, in whose place the run would show them.
TEST_F(SaveCommandsTest, EverySaveWritesUnderTheBusyCursorAndReportsHowFarItIs)
{
    class Recorder : public progress::TListener
    {
      public:
        void Show(int) override
        {
            ++Reports;
            const QCursor *cursor = QApplication::overrideCursor();
            if (cursor == nullptr || cursor->shape() != Qt::WaitCursor)
                ++WithoutBusyCursor;
        }
        int Reports = 0;
        int WithoutBusyCursor = 0;
    };
    auto w = MakeWindow();
    TSoundingForm *form = AddWindow(*w, Path("A.GEF"));
    const struct {
        const char *road;
        std::function<void()> save;
    } roads[] = {
        {"Save", [&] { save2Click(*w); }},
        {"Save as", [&] { SaveSoundingAs(*w, *form, Path("B.GEF"), true); }},
        {"Save all", [&] { saveall1Click(*w); }},
        {"Yes at the close",
         [&] {
             Messages.Answer(msg::mrYes);
             EXPECT_TRUE(form->close());
         }},
    };
    for (const auto &road : roads) {
        SCOPED_TRACE(road.road);
        Recorder recorder;
        progress::TListener *before = progress::SetListener(&recorder);
        road.save();
        progress::SetListener(before);
        EXPECT_TRUE(Errors().isEmpty()) << Errors().join('|').toStdString();
        EXPECT_GT(recorder.Reports, 0);
        EXPECT_EQ(recorder.WithoutBusyCursor, 0);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(SaveCommandsTest, CommandsWithoutASoundingSaySo)
{
    auto w = MakeWindow();
    save2Click(*w);
    saveall1Click(*w);
    close2Click(*w);
    EXPECT_EQ(Messages.Messages().size(), 2u);
    for (const msg::TMessage &m : Messages.Messages())
        EXPECT_EQ(m.Text, "There is no CPT-file opened");
}

} // namespace
