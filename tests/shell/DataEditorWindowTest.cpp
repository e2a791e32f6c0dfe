// The data editor among the program's windows: docked into the main window and back
// with edits not yet applied, and the questions the program asks while it stands on top.
#include "DialogAnswers.h"
#include "ShellFixture.h"
#include "SoundingWindows.h"

#include "editor/DataEditor.h"
#include "editor/HeaderEditor.h"
#include "platform/widgets/StringGrid.h"
#include "shell/ProgramEntry.h"
#include "shell/WindowCommands.h"
#include "support/Samples.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>
#include <functional>
#include <string>

using namespace shell_test;

namespace
{

class DataEditorWindowTest : public ShellTest
{
  protected:
    QString FileIn(const QString &name) const { return FFolder.filePath(name); }

    // Sounding windows on S0.GEF, S1.GEF, ... in the main window, shown at 1200 x 800.
    QList<TSoundingForm *> SoundingWindows(TMainWindow &main, int count) const
    {
        main.resize(1200, 800);
        main.show();
        QList<TSoundingForm *> forms;
        for (int i = 0; i < count; ++i)
            forms << AddSoundingWindow(main, FileIn(QStringLiteral("S%1.GEF").arg(i)),
                                       {{TSignalIdent::qc, 3}});
        return forms;
    }

    static double QcAt(const TSoundingForm &form, std::size_t sample)
    {
        return form.fssounding()->getSignal(TSignalIdent::qc)->ValueList[sample].Value;
    }

  private:
    QTemporaryDir FFolder;
};

bool StaysOnTop(const QWidget &window)
{
    return window.windowHandle() && window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
}

// "Dock window" takes the editor into the main window's document area and out again;
// what was typed, pasted and calculated and not yet applied is shown all the while, and
// Apply writes it.
TEST_F(DataEditorWindowTest, DockingAndUndockingKeepsTheEditsNotYetApplied)
{
    auto main = MakeWindow();
    main->resize(1200, 800);
    main->show();
    TSoundingForm *form = AddSoundingWindow(*main, FileIn("A.GEF"), {{TSignalIdent::qc, 6}});
    const double third = QcAt(*form, 2);
    QPointer<TEditDataNewForm> editor = form->EditClick();
    ASSERT_TRUE(editor);
    TStringGrid *grid = editor->DataGridEdit;
    grid->SetCells(1, 1, "7.777");
    editor->SetSelection({1, 2, 1, 2});
    editor->PasteText("9\r\n");
    editor->SetSelection({1, 3, 1, 3});
    editor->pluswaarde->setText("Selection");
    editor->CalcOperatorClick("*");
    editor->CalcValueEdit->setText("2");
    editor->CalcEqualsClick();
    const QStringList edited{grid->Cells(1, 1), grid->Cells(1, 2), grid->Cells(1, 3)};
    ASSERT_EQ(edited, QStringList({"7.777", "9", GeneralText(third * 2)}));

    for (const bool docked : {true, false}) {
        SCOPED_TRACE(docked ? "docked" : "undocked");
        editor->DockWindowCheckBox->click();
        QApplication::processEvents();
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->isWindow(), !docked);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(QStringList({grid->Cells(1, 1), grid->Cells(1, 2), grid->Cells(1, 3)}), edited);
    }
    editor->ApplyButtonClick();
    EXPECT_DOUBLE_EQ(QcAt(*form, 0), 7.777);
    EXPECT_DOUBLE_EQ(QcAt(*form, 1), 9);
    EXPECT_DOUBLE_EQ(QcAt(*form, 2), third * 2);
    editor->CancelButtonClick();
}

// With several windows cascaded, "Dock window" tiles them beside the editor; the
// editor closed by any way out gives every window back its place and size.
// The ways a docked editor ends: each of its buttons and keys, and undocking first.
struct TWayOut {
    const char *way;
    std::function<void(TEditDataNewForm &)> close;

    // Ends the editor this way, then lets what its end posted happen, its deletion too.
    void closeAndSettle(TEditDataNewForm &editor) const
    {
        close(editor);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// "Dock window" checked, and the tiling its timer would do done at once.
void Dock(TEditDataNewForm &editor)
{
    editor.DockWindowCheckBox->click();
    editor.Tile66ProTimer->stop();
    editor.Tile66ProTimerTimer();
    QApplication::processEvents();
}

const TWayOut WaysOut[] = {
    {"Cancel", [](TEditDataNewForm &editor) { editor.CancelButton->click(); }},
    {"Escape", [](TEditDataNewForm &editor) { Press(editor, Qt::Key_Escape); }},
    {"OK", [](TEditDataNewForm &editor) { editor.OkButton->click(); }},
    {"Dock window unchecked, then Cancel",
     [](TEditDataNewForm &editor) {
         editor.DockWindowCheckBox->click();
         QApplication::processEvents();
         editor.CancelButton->click();
     }},
};

TEST_F(DataEditorWindowTest, ClosingTheDockedEditorGivesEveryWindowItsPlaceBack)
{
    for (const int count : {4, 12})
        for (const auto &way : WaysOut) {
            SCOPED_TRACE(std::to_string(count) + " windows, " + way.way);
            auto main = MakeWindow();
            const QList<TSoundingForm *> forms = SoundingWindows(*main, count);
            main->CascadeWindows();
            QApplication::processEvents();
            // Each window's place and size, and what it shows within them.
            const auto layout = [&] {
                QList<QRect> places;
                for (const TSoundingForm *form : forms)
                    places << form->geometry() << form->widget()->geometry();
                return places;
            };
            const QList<QRect> before = layout();
            QPointer<TEditDataNewForm> editor = forms.back()->EditClick();
            ASSERT_TRUE(editor);
            Dock(*editor);
            ASSERT_NE(layout(), before) << "docking tiles the windows";
            way.closeAndSettle(*editor);
            EXPECT_FALSE(editor && editor->isVisible());
            EXPECT_EQ(main->ActiveSoundingForm(), forms.back());
            const QList<QRect> after = layout();
            for (qsizetype i = 0; i < after.size(); ++i)
                EXPECT_EQ(after[i], before[i]) << (i % 2 ? "contents of window " : "window ") << i / 2;
        }
}

// Tiled windows, one of them maximised: docking the editor tiles them all beside it
// and restores the one it edits; any way out gives each window its state back, and
// each window, the maximised one too, its normal place and size (Restore puts the
// maximised one where it was tiled).
TEST_F(DataEditorWindowTest, AMaximisedWindowAmongTiledOnesKeepsItsStateAndNormalPlace)
{
    for (const int count : {4, 12})
        for (const auto &way : WaysOut) {
            SCOPED_TRACE(std::to_string(count) + " windows, " + way.way);
            auto main = MakeWindow();
            const QList<TSoundingForm *> forms = SoundingWindows(*main, count);
            main->TileVertical();
            QApplication::processEvents();
            const auto layout = [&] {
                QList<QRect> places;
                for (const TSoundingForm *form : forms)
                    places << form->geometry();
                return places;
            };
            const auto states = [&] {
                QList<Qt::WindowStates> all;
                for (const TSoundingForm *form : forms)
                    all << form->windowState();
                return all;
            };
            // Where Restore puts the maximised window without the editor: where it was
            // tiled, at least as large as its frame can be made.
            TSoundingForm *maximised = forms[1];
            main->MdiArea->setActiveSubWindow(maximised);
            maximised->showMaximized();
            maximised->showNormal();
            const QList<QRect> normal = layout();
            maximised->showMaximized();
            QApplication::processEvents();
            const QList<Qt::WindowStates> before = states();
            ASSERT_TRUE(before[1].testFlag(Qt::WindowMaximized));

            QPointer<TEditDataNewForm> editor = maximised->EditClick();
            ASSERT_TRUE(editor);
            Dock(*editor);
            ASSERT_FALSE(maximised->isMaximized()) << "docking restores the window it edits";
            way.closeAndSettle(*editor);
            EXPECT_FALSE(editor && editor->isVisible());
            EXPECT_EQ(main->ActiveSoundingForm(), maximised);
            EXPECT_EQ(states(), before);
            // Restore: the window where it was tiled, beside the others in theirs.
            maximised->showNormal();
            QApplication::processEvents();
            const QList<QRect> after = layout();
            for (qsizetype i = 0; i < after.size(); ++i)
                EXPECT_EQ(after[i], normal[i]) << "window " << i;
        }
}

// A file opened while the editor is docked cascades the windows: the editor's frame is
// one of them, given the room its contents need and kept within the document area, so
// that its buttons are there to be clicked once it is brought to the front.
TEST_F(DataEditorWindowTest, AFileOpenedWhileTheEditorIsDockedLeavesItsButtonsInSight)
{
    for (const QSize size : {QSize(1200, 800), QSize(1000, 900)}) {
        SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
        auto main = MakeWindow();
        main->resize(size);
        main->show();
        TSoundingForm *form = AddSoundingWindow(*main, FileIn("A.GEF"), {{TSignalIdent::qc, 3}});
        QPointer<TEditDataNewForm> editor = form->EditClick();
        ASSERT_TRUE(editor);
        Dock(*editor);
        QWidget *frame = editor->parentWidget();
        ASSERT_TRUE(qobject_cast<QMdiSubWindow *>(frame));
        for (int opened = 0; opened < 3; ++opened) {
            SCOPED_TRACE(opened + 1);
            // Opening writes a copy beside the file: the file is one of the test's own.
            const QString file = FileIn(QStringLiteral("B%1-%2.GEF").arg(opened).arg(size.width()));
            ASSERT_TRUE(
                QFile::copy(QStringLiteral(TARVANE_TEST_DATA_DIR
                                           "/gef_qc_fs_every_2cm_fs_void_at_108_110_length_void_at_120.gef"),
                            file));
            const qsizetype before = main->MdiArea->subWindowList().size();
            main->OpenCPTFile(file);
            QApplication::processEvents();
            ASSERT_EQ(main->MdiArea->subWindowList().size(), before + 1);
            const QRect area = main->MdiArea->viewport()->rect();
            const QRect place = frame->geometry();
            EXPECT_TRUE(area.contains(place))
                << place.x() << "," << place.y() << " " << place.width() << "x" << place.height() << " in "
                << area.width() << "x" << area.height();
            EXPECT_GE(place.width(), frame->minimumSizeHint().width());
            EXPECT_GE(place.height(), frame->minimumSizeHint().height());
            for (const QPushButton *button : {editor->OkButton, editor->ApplyButton, editor->CancelButton}) {
                const QRect at(button->mapTo(main->MdiArea->viewport(), QPoint(0, 0)), button->size());
                EXPECT_TRUE(place.contains(at)) << button->text().toStdString();
            }
        }
        editor->CancelButton->click();
    }
}

// A question asked while the undocked editor stands on top is modal over every window
// of the program and nothing stands in front of it: the editor steps back while it is
// asked and stays on top again once it is answered, and its buttons then answer.
TEST_F(DataEditorWindowTest, AQuestionStandsInFrontOfTheUndockedEditorWhoseButtonsAnswerAfterIt)
{
    TMainWindowOptions options;
    options.ShowSplash = false;
    TProgramWindows program(options);
    TMainWindow &main = program.MainWindow();
    // A second window, so that "Centre magneto" asks whether for this one or all.
    AddSoundingWindow(main, FileIn("B.GEF"), {{TSignalIdent::qc, 3}});
    TSoundingForm *form = AddSoundingWindow(main, FileIn("A.GEF"), {{TSignalIdent::qc, 6}});
    QPointer<TEditDataNewForm> editor = form->EditClick();
    ASSERT_TRUE(editor);
    ASSERT_TRUE(editor->isWindow());
    ASSERT_TRUE(StaysOnTop(*editor));

    const struct {
        const char *question;
        std::function<void()> ask;
        const char *typed;
    } cases[] = {
        {"Closing CPT A.GEF.. Save file?", [&] { form->close(); }, "7.777"},
        {"Centre magneto", [&] { CentreExecute(main); }, "8.888"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.question);
        editor->DataGridEdit->SetCells(1, 1, c.typed);
        QStringList inFrontOfIt;
        DialogAnswers answers({[&](QDialog &question) {
            const auto *box = qobject_cast<QMessageBox *>(&question);
            EXPECT_EQ(box ? box->text() : question.windowTitle(), c.question);
            EXPECT_EQ(question.windowModality(), Qt::ApplicationModal);
            EXPECT_EQ(question.parentWidget(), &main);
            for (QWidget *window : QApplication::topLevelWidgets())
                if (window != &question && window->isVisible() && StaysOnTop(*window))
                    inFrontOfIt << window->metaObject()->className();
            Press(question, Qt::Key_Escape);
        }});
        c.ask();
        EXPECT_EQ(answers.Shown, 1);
        EXPECT_EQ(inFrontOfIt, QStringList());

        // Cancelled: the windows stay, the editor on top again, and its Apply answers.
        ASSERT_TRUE(editor);
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(StaysOnTop(*editor));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        editor->ApplyButton->click();
        EXPECT_EQ(QcAt(*form, 0), QString::fromLatin1(c.typed).toDouble());
    }
    editor->CancelButton->click();
}

// The sample has no penetration length in its header: it opens with 0, and the
// editor's Ok writes the grid's last length. The info panel shows what the sounding
// holds after each Ok, the first as well (the window it shows stayed active all along).
TEST_F(DataEditorWindowTest, TheInfoPanelShowsThePenetrationLengthAfterEveryOk)
{
    SKIP_WITHOUT_SAMPLES();
    // Opening writes a copy beside the file: the sample is linked into a folder of ours.
    const QString file = FileIn("AZZ158_gem_rotterdam.gef");
    ASSERT_TRUE(QFile::link(samples::qpath("AZZ158_gem_rotterdam.gef"), file));
    TMainWindowOptions options;
    options.ShowSplash = false;
    options.StartFiles = {file};
    TMainWindow main(options);
    main.resize(1200, 800);
    main.show();
    QApplication::processEvents();
    ASSERT_EQ(main.SoundingForms().size(), 1);
    TSoundingForm *form = main.SoundingForms().first();
    ASSERT_EQ(CPTHeaderDockForm->Sounding(), form->fssounding());
    const TStringGrid *panel = CPTHeaderDockForm->HeaderStringGrid;
    int lengthRow = -1;
    for (int row = 1; row < panel->RowCount(); ++row)
        if (panel->Cells(0, row) == "Penetration Length")
            lengthRow = row;
    ASSERT_GT(lengthRow, 0);
    EXPECT_EQ(panel->Cells(1, lengthRow), "0.00");

    for (const char *ok : {"first Ok", "second Ok"}) {
        SCOPED_TRACE(ok);
        QPointer<TEditDataNewForm> editor = form->EditClick();
        ASSERT_TRUE(editor);
        QApplication::processEvents();
        editor->OkButton->click();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(editor);
        EXPECT_DOUBLE_EQ(form->fssounding()->PenetrationLength, 59.5);
        EXPECT_EQ(CPTHeaderDockForm->Sounding(), form->fssounding());
        EXPECT_EQ(panel->Cells(1, lengthRow), "59.50");
    }
}

} // namespace
