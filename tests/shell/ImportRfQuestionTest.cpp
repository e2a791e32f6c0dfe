// "Importing friction ratio (Rf) from GEF-file?" asked in the main window's dialog when
// a GEF file has a friction-ratio column, answered by timer as a user would.
#include "DialogAnswers.h"
#include "ShellFixture.h"

#include "editor/formsounding.h"
#include "platform/widgets/ImportRfForm.h"
#include "support/Samples.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>

namespace
{

class ImportRfQuestionTest : public ShellTest
{
  protected:
    // minimal.gef (its Rf column starts with 1.5) copied under this name.
    QString Copy(const QString &name)
    {
        const QString copy = Folder.path() + "/" + name;
        EXPECT_TRUE(QFile::copy(samples::qpath("minimal.gef"), copy));
        return copy;
    }

    // Opens the file as one Open command.
    TSoundingForm *OpenCommand(TMainWindow &w, const QString &file)
    {
        w.StartFile = file;
        w.OpenFileClick();
        return w.ActiveSoundingForm();
    }

    static const TSignal *Rf(const TSoundingForm *form)
    {
        return form ? form->fssounding()->getSignal(TSignalIdent::Rf) : nullptr;
    }

    QTemporaryDir Folder;
};

void Yes(QDialog &dialog)
{
    static_cast<TImportRfForm &>(dialog).YesButton->click();
}

TEST_F(ImportRfQuestionTest, YesKeepsTheFilesColumnNoGivesTheComputedOne)
{
    SKIP_WITHOUT_SAMPLES();
    auto w = MakeWindow();
    w->show();
    DialogAnswers answers(
        {Yes, [](QDialog &dialog) { static_cast<TImportRfForm &>(dialog).NoButton->click(); }},
        "TImportRfForm");

    const TSignal *fromFile = Rf(OpenCommand(*w, Copy("yes.gef")));
    ASSERT_NE(fromFile, nullptr);
    ASSERT_FALSE(fromFile->ValueList.empty());
    EXPECT_EQ(double(fromFile->ValueList.front().Srcvalue1), 1.5);
    EXPECT_TRUE(fromFile->StoreInFile);

    const TSignal *computed = Rf(OpenCommand(*w, Copy("no.gef")));
    ASSERT_NE(computed, nullptr);
    ASSERT_FALSE(computed->ValueList.empty());
    EXPECT_NE(double(computed->ValueList.front().Srcvalue1), 1.5);
    EXPECT_EQ(answers.Shown, 2);
}

TEST_F(ImportRfQuestionTest, UseForAllAnswersTheRestOfOneOpenCommand)
{
    SKIP_WITHOUT_SAMPLES();
    auto w = MakeWindow();
    w->show();
    DialogAnswers answers({[](QDialog &dialog) {
                               auto &question = static_cast<TImportRfForm &>(dialog);
                               question.UseForallCheckBox->click();
                               question.YesButton->click();
                           },
                           Yes},
                          "TImportRfForm");
    // One Open command with two files: the state is cleared once, then both are opened.
    w->InitImportRfForm();
    w->OpenCPTFile(Copy("one.gef"));
    w->OpenCPTFile(Copy("two.gef"));
    EXPECT_EQ(answers.Shown, 1);
    for (TSoundingForm *form : w->SoundingForms()) {
        ASSERT_NE(Rf(form), nullptr);
        EXPECT_EQ(double(Rf(form)->ValueList.front().Srcvalue1), 1.5);
    }
    // The next Open command asks again.
    OpenCommand(*w, Copy("three.gef"));
    EXPECT_EQ(answers.Shown, 2);
}

} // namespace
