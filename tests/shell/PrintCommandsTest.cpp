// The print commands: the page range split into sheet and dissipation pages, the
// data table's interval, and the messages without a window.
#include "DialogAnswers.h"
#include "ShellFixture.h"
#include "SoundingWindows.h"

#include "platform/SafeFileWriter.h"
#include "platform/widgets/PrintPreview.h"
#include "shell/PrintCommands.h"
#include "support/Poppler.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>

namespace
{

class PrintCommandsTest : public ShellTest
{
};

TEST_F(PrintCommandsTest, RangeSplitsIntoSheetAndDissipationPages)
{
    struct Case {
        int from, to, g, d;
        TPrintPages pages;
    };
    const std::vector<Case> cases = {
        {1, 5, 3, 2, {1, 3, 1, 2}}, // the whole document
        {2, 5, 3, 2, {2, 3, 1, 2}}, // sheets, then dissipation from its first page
        {4, 5, 3, 2, {1, 0, 1, 2}}, // dissipation only
        {5, 5, 3, 2, {1, 0, 2, 2}}, //
        {2, 3, 3, 2, {2, 3, 1, 0}}, // sheets only
        {1, 3, 3, 0, {1, 3, 1, 0}}, // without dissipation the maximum is G
    };
    for (const Case &c : cases)
        EXPECT_EQ(MapPrintRange(c.from, c.to, c.g, c.d), c.pages) << c.from << ".." << c.to;
}

TEST_F(PrintCommandsTest, DataTableIntervalFallsBackToTen)
{
    const std::vector<std::pair<const char *, int>> cases = {{"10", 10}, {"3", 3}, {"2.5", 10}, {"0", 10},
                                                             {"-4", 10}, {"", 10}, {"abc", 10}};
    for (const auto &[answer, interval] : cases)
        EXPECT_EQ(DataTableInterval(answer), interval) << answer;
}

TEST_F(PrintCommandsTest, WithoutAWindowEachCommandSaysSo)
{
    auto w = MakeWindow();
    print1Click(*w);
    Printall1Click(*w);
    drawdataClick(*w);
    ASSERT_EQ(Messages.Messages().size(), 3u);
    EXPECT_EQ(Messages.Messages()[0].Text, "There is no file opened");
    EXPECT_EQ(Messages.Messages()[1].Text, "There is no CPT-file opened");
    EXPECT_EQ(Messages.Messages()[2].Text, "There is no CPT-file opened");
}

// "Print to File (PDF)" chosen in the print dialog with this file name, and the dialog
// confirmed, as a user does it.
std::function<void(QDialog &)> PrintToFile(const QString &pdf)
{
    return [pdf](QDialog &dialog) {
        auto *printers = dialog.findChild<QComboBox *>(QStringLiteral("printers"));
        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
        ASSERT_NE(printers, nullptr);
        ASSERT_NE(name, nullptr);
        // The file is the last entry, after any printer.
        printers->setCurrentIndex(printers->count() - 1);
        name->setText(pdf);
        dialog.accept();
    };
}

// The test numbers on each page of the PDF, page by page.
QStringList NumbersByPage(const QString &pdf, const QStringList &numbers)
{
    QStringList pages;
    for (const poppler::TWord &word : poppler::Words(pdf)) {
        if (!numbers.contains(word.Text))
            continue;
        while (pages.size() < word.Page)
            pages << QString();
        if (!pages[word.Page - 1].split(' ', Qt::SkipEmptyParts).contains(word.Text))
            pages[word.Page - 1] = (pages[word.Page - 1] + ' ' + word.Text).trimmed();
    }
    return pages;
}

int PdfPages(const QString &pdf)
{
    const QString info = poppler::Run(QStringLiteral("pdfinfo"), {pdf});
    static const QRegularExpression pages(QStringLiteral(R"(\nPages:\s+(\d+))"));
    const auto match = pages.match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

class PrintAllIntoAFileTest : public PrintCommandsTest
{
  protected:
    void SetUp() override
    {
        PrintCommandsTest::SetUp();
        ASSERT_TRUE(Folder.isValid());
        Main = MakeWindow();
        Main->resize(1200, 800);
        Main->show();
        // Each sounding's sheets carry its test number.
        for (const char *number : {"CPT-A", "CPT-B", "CPT-C"}) {
            TSoundingForm *form = shell_test::AddSoundingWindow(
                *Main, Folder.filePath(QString::fromLatin1(number) + ".GEF"), {{TSignalIdent::qc, 3}});
            form->fssounding()->SoundingNr = QString::fromLatin1(number);
            form->RedrawSheets();
        }
        for (TSoundingForm *form : Main->SoundingForms())
            Order << form->fssounding()->SoundingNr;
    }

    // Print all graphs, confirmed, into the file.
    void PrintAll(const QString &pdf)
    {
        Messages.Answer(mrYes);
        DialogAnswers answers({PrintToFile(pdf)}, "QPrintDialog");
        Printall1Click(*Main);
        EXPECT_EQ(answers.Shown, 1);
    }

    QTemporaryDir Folder;
    std::unique_ptr<TMainWindow> Main;
    // The test numbers in the windows' order.
    QStringList Order;
};

// Every window's pages go into the one file, window after window; the windows' pages
// written one over the other left only the last window's.
TEST_F(PrintAllIntoAFileTest, EveryWindowsPagesGoIntoTheOneFileInTheWindowsOrder)
{
    ASSERT_EQ(Order.size(), 3);
    QStringList expected;
    int pages = 0;
    for (TSoundingForm *form : Main->SoundingForms()) {
        const int own = form->PrintPreview1->TotalPages();
        ASSERT_GT(own, 0);
        pages += own;
        for (int page = 0; page < own; ++page)
            expected << form->fssounding()->SoundingNr;
    }
    const QString pdf = Folder.filePath("all graphs.pdf");
    PrintAll(pdf);

    EXPECT_EQ(PdfPages(pdf), pages);
    EXPECT_EQ(NumbersByPage(pdf, Order), expected);
    EXPECT_EQ(Main->StatusText(), "");
    // The printer keeps the file for the next print.
    EXPECT_EQ(Main->Printer()->outputFileName(), pdf);
    EXPECT_EQ(Messages.Messages().size(), 1u) << "only the confirmation";
    // Nothing is left beside the file.
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList({"all graphs.pdf"}));
}

// A document that cannot be written leaves the file that was there and says why.
TEST_F(PrintAllIntoAFileTest, AFileThatCannotBeWrittenStaysAsItWasAndIsReported)
{
    const QString pdf = Folder.filePath("kept.pdf");
    {
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the earlier document");
    }
    setSafeFileSyncForTests([](int) {
        errno = EIO;
        return -1;
    });
    PrintAll(pdf);
    setSafeFileSyncForTests(nullptr);

    QFile kept(pdf);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "the earlier document");
    ASSERT_EQ(Messages.CountOf(msg::mtError), 1);
    const msg::TMessage &error = Messages.Messages().back();
    EXPECT_EQ(error.Type, msg::mtError);
    EXPECT_EQ(error.Text.toStdString(),
              ("File could not be saved\n" + pdf + "\n" + qt_error_string(EIO)).toStdString());
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList({"kept.pdf"}));
}

} // namespace
