// The answers the tests give to dialogs: a file chosen in Qt's file dialog is taken
// whatever has the focus, and a dialog is answered once per showing.
#include "DialogAnswers.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest-spi.h>
#include <memory>

namespace
{

class DialogAnswersTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(FFolder.isValid());
        for (const char *name : {"a.gef", "b.gef", "c.gef"}) {
            QFile file(Path(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }

    QString Path(const QString &name) const { return FFolder.path() + QLatin1Char('/') + name; }

    // An Open dialog on the folder that proposes a.gef, as the program's dialogs
    // propose a name before they are shown.
    std::unique_ptr<QFileDialog> OpenDialog(QFileDialog::FileMode mode) const
    {
        auto dialog = std::make_unique<QFileDialog>(nullptr, QStringLiteral("Open"), FFolder.path());
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->setFileMode(mode);
        dialog->selectFile(Path("a.gef"));
        return dialog;
    }

  private:
    QTemporaryDir FFolder;
};

TEST_F(DialogAnswersTest, TheChosenFilesAreTakenWhateverHasTheFocus)
{
    struct Case {
        const char *focus;
        QFileDialog::FileMode mode;
        QStringList names;
        bool fullNames; // as the save and load commands are answered
    };
    const Case cases[] = {
        {"fileNameEdit", QFileDialog::ExistingFile, {"b.gef"}, false},
        {"file list", QFileDialog::ExistingFile, {"b.gef"}, false},
        {"fileNameEdit", QFileDialog::ExistingFiles, {"c.gef", "b.gef"}, false},
        {"file list", QFileDialog::ExistingFiles, {"c.gef", "b.gef"}, false},
        {"fileNameEdit", QFileDialog::AnyFile, {"b.gef"}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.focus) + " " + c.names.join(' ').toStdString());
        QStringList chosen = c.names;
        QStringList expected;
        for (QString &name : chosen) {
            expected << Path(name);
            if (c.fullNames)
                name = Path(name);
        }
        expected.sort();
        auto dialog = OpenDialog(c.mode);
        bool focused = false;
        DialogAnswers answers({[&](QDialog &shown) {
            // Where the focus lands when the window is activated before the answer.
            QApplication::setActiveWindow(&shown);
            // The file list is the list or the detail view, whichever is shown.
            QWidget *target = shown.findChild<QWidget *>(QLatin1String(c.focus));
            if (!target)
                for (auto *view : shown.findChildren<QAbstractItemView *>())
                    if (view->isVisible() && view->objectName().endsWith(QLatin1String("View")))
                        target = view;
            if (target)
                target->setFocus(Qt::OtherFocusReason);
            focused = target && target->hasFocus();
            ChooseInFileDialog(static_cast<QFileDialog &>(shown), chosen);
        }});
        EXPECT_EQ(dialog->exec(), QDialog::Accepted);
        EXPECT_TRUE(focused);
        EXPECT_EQ(answers.Shown, 1);
        QStringList selected = dialog->selectedFiles();
        selected.sort();
        EXPECT_EQ(selected, expected);
    }
}

TEST_F(DialogAnswersTest, EachShowingIsAnsweredOnce)
{
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Question"));
    int result = -1;
    EXPECT_NONFATAL_FAILURE(
        {
            DialogAnswers answers({[](QDialog &) {}});
            result = dialog.exec();
        },
        "The dialog QDialog \"Question\" is still open after its answer");
    EXPECT_EQ(result, QDialog::Rejected);

    // The same dialog shown again is a new question.
    DialogAnswers answers({[](QDialog &shown) { shown.reject(); }, [](QDialog &shown) { shown.accept(); }});
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(answers.Shown, 2);
}

} // namespace
