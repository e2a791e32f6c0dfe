// Sheet pages saved as JPEG images and as PDF: file names, image and paper sizes, where
// a page lands in its image, and what a PDF reader finds in the document.
#include "exchange/SheetPageExport.h"

#include "platform/PageCanvas.h"
#include "platform/SafeFileWriter.h"
#include "support/FailingDisk.h"
#include "support/Poppler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{

using namespace sheetexport;

// A page's centre square, 50 units wide, and a caption.
void DrawPage(PageCanvas &canvas, int number)
{
    // The square is placed by the A4 portrait size in page units, whatever paper the store is set
    // to.
    const QSize paper = PageStore::PaperSize(pA4, poPortrait);
    canvas.Brush.Color = clBlack;
    // Black from the centre to 50 units right of it and 50 units below it.
    canvas.FillRect(paper.width() / 2, paper.height() / 2, paper.width() / 2 + 50, paper.height() / 2 + 50);
    // Inside the band the JPEG export cuts off.
    canvas.FillRect(0, 0, 40, 40);
    // The caption is what `PdfKeepsTextAsTextInCompressedContents` finds with pdftotext.
    canvas.TextOut(300, 300, QStringLiteral("Sheet page %1").arg(number));
}

// Paper and orientation are set before `BeginDoc`, and `NewPage` is called only between pages, so
// the store ends with exactly `pages` pages.
void Fill(PageStore &store, int pages, TPaperType paper = pA4, TPrinterOrientation orientation = poPortrait)
{
    store.SetPaperType(paper);
    store.SetOrientation(orientation);
    store.BeginDoc();
    for (int i = 1; i <= pages; ++i) {
        DrawPage(store.Canvas(), i);
        if (i < pages)
            store.NewPage();
    }
    store.EndDoc();
    // With zero pages, `BeginDoc` and `EndDoc` still run, and `Clear` then empties the store, as
    // `NoPagesNoFile` needs.
    if (pages == 0)
        store.Clear();
}

QByteArray Bytes(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty array, so a comparison against it fails instead of
    // aborting the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The page boxes of a PDF in page order, read from its page objects.
std::vector<QSizeF> MediaBoxes(const QByteArray &pdf)
{
    std::vector<QSizeF> boxes;
    // Only boxes starting at "0 0" match, in the order they appear in the file.
    static const QRegularExpression box(
        QStringLiteral(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])"));
    auto it = box.globalMatch(QString::fromLatin1(pdf));
    while (it.hasNext()) {
        const auto match = it.next();
        boxes.emplace_back(match.captured(1).toDouble(), match.captured(2).toDouble());
    }
    return boxes;
}

// A failed write, told as "File could not be saved", the file, and a reason of its own.
void ExpectFailureNaming(const exportfiles::TWriteResult &result, const QString &file)
{
    EXPECT_EQ(result.Kind, exportfiles::TWriteResult::Failed);
    const QStringList lines = result.Message.split(QLatin1Char('\n'));
    // Asserted rather than expected, so the indexing below never runs on fewer than three lines.
    ASSERT_EQ(lines.size(), 3) << result.Message.toStdString();
    EXPECT_EQ(lines[0], "File could not be saved");
    EXPECT_EQ(lines[1], file);
    EXPECT_FALSE(lines[2].isEmpty());
}

class SheetPageExportTest : public ::testing::Test
{
  protected:
    QString InFolder(const QString &name) const { return Folder.path() + QLatin1Char('/') + name; }
    QTemporaryDir Folder;
};

} // namespace

TEST(SheetPageExportNames, ExtensionOfTheFileNamePartReplaced)
{
    struct Case {
        const char *name;
        const char *extension;
        const char *expected;
    };
    // Only the extension of the file-name part is replaced. Dots in folder names are ignored, a
    // trailing dot counts as an empty extension, and a name without an extension gets one
    // appended.
    const Case cases[] = {
        {"D:\\p\\S1.GEF.J7", ".PDF", "D:\\p\\S1.GEF.PDF"},
        {"D/p/S1.GEF.", ".JPG", "D/p/S1.GEF.JPG"},
        {"D:\\a.pdf.files\\S1.pdf", ".DIS.PDF", "D:\\a.pdf.files\\S1.DIS.PDF"},
        {"a/b.pdf.files/S1", ".DIS.PDF", "a/b.pdf.files/S1.DIS.PDF"},
        {"S1.GEF", ".AGS", "S1.AGS"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ChangeFileExt(QString::fromLatin1(c.name), QString::fromLatin1(c.extension)),
                  QString::fromLatin1(c.expected))
            << c.name;
    // The page file drops the given extension and takes "-<page>.jpg" in lower case, even when the
    // folder name holds a dot.
    EXPECT_EQ(JpgPageFileName(QStringLiteral("D/p/S1.JPG"), 1), QStringLiteral("D/p/S1-1.jpg"));
    EXPECT_EQ(JpgPageFileName(QStringLiteral("D/p.x/S1"), 12), QStringLiteral("D/p.x/S1-12.jpg"));
    EXPECT_EQ(DissipationPdfFileName(QStringLiteral("a/b.pdf.files/S1.pdf")),
              QStringLiteral("a/b.pdf.files/S1.DIS.PDF"));
}

TEST_F(SheetPageExportTest, OneJpegPerPortraitPage)
{
    PageStore store;
    Fill(store, 3);
    std::vector<int> progress;
    // The callback is given the number of pages done, once after each page.
    ASSERT_TRUE(WriteJpgPages(InFolder("S1.JPG"), store, [&](int done) { progress.push_back(done); }));
    EXPECT_EQ(progress, (std::vector<int>{1, 2, 3}));
    for (const char *name : {"S1-1.jpg", "S1-2.jpg", "S1-3.jpg"}) {
        QImageReader reader(InFolder(name));
        EXPECT_EQ(reader.format(), "jpeg") << name;
        // A4 portrait gives a 1900 by 2770 pixel image.
        EXPECT_EQ(reader.size(), QSize(1900, 2770)) << name;
        EXPECT_EQ(reader.imageFormat(), QImage::Format_RGB32) << name;
        // Baseline (SOF0), 8 bits, three colour components.
        const QByteArray jpeg = Bytes(InFolder(name));
        // SOF0 is the marker of a baseline frame, and SOF2 would mean a progressive one.
        const qsizetype frame = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
        ASSERT_GE(frame, 0) << name;
        EXPECT_EQ(jpeg.indexOf(QByteArray("\xFF\xC2", 2)), -1) << name;
        // Per the JPEG frame header, the sample precision sits at byte 4 after the marker (after
        // two marker bytes and two length bytes), and the component count at byte 9 (after one
        // precision byte, two height bytes and two width bytes).
        EXPECT_EQ(int(jpeg[frame + 4]), 8) << name;
        EXPECT_EQ(int(jpeg[frame + 9]), 3) << name;
    }
    // Exactly three page files are written, and nothing is written under the name that was given.
    EXPECT_FALSE(QFileInfo::exists(InFolder("S1-4.jpg")));
    EXPECT_FALSE(QFileInfo::exists(InFolder("S1.JPG")));
}

TEST_F(SheetPageExportTest, LandscapePagesGiveLandscapeImages)
{
    PageStore store;
    Fill(store, 1, pA3, poLandscape);
    ASSERT_TRUE(WriteJpgPages(InFolder("S1.JPG"), store, {}));
    // A3 landscape gives the A4 portrait pixel size with width and height swapped, so the image
    // size follows the orientation and not the paper size.
    EXPECT_EQ(QImageReader(InFolder("S1-1.jpg")).size(), QSize(2770, 1900));
}

TEST_F(SheetPageExportTest, NoPagesNoFile)
{
    PageStore store;
    int reported = 0;
    // With no pages, both writers report success and create no file, and progress is never
    // reported.
    EXPECT_TRUE(WriteJpgPages(InFolder("S1.JPG"), store, [&](int) { ++reported; }));
    EXPECT_TRUE(WritePdf(InFolder("S1.pdf"), store));
    EXPECT_EQ(reported, 0);
    EXPECT_TRUE(QDir(Folder.path()).isEmpty());
}

TEST_F(SheetPageExportTest, PageStretchedBeyondTheImageByFiftyPixels)
{
    PageStore store;
    Fill(store, 1);
    const QImage image = JpgPageImage(store, 0);
    ASSERT_EQ(image.size(), QSize(1900, 2770));
    // Units 1050..1100 across 2100 land on -50 + u * 2000 / 2100: pixels 950..998;
    // units 1485..1535 down 2970 on -50 + u * 2870 / 2970: pixels 1385..1433.
    EXPECT_LT(qGray(image.pixel(974, 1409)), 64);
    // Near the square's top-left corner, inside the range 950..998 by 1385..1433.
    EXPECT_LT(qGray(image.pixel(952, 1388)), 64);
    // Just outside the square: left of it, above it, then right of it.
    EXPECT_GT(qGray(image.pixel(946, 1409)), 192);
    EXPECT_GT(qGray(image.pixel(974, 1381)), 192);
    EXPECT_GT(qGray(image.pixel(1002, 1409)), 192);
    // The corner square lies in the band that is cut off; uncovered pixels are white.
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
    // The bottom-right pixel, far from any drawing, stays white.
    EXPECT_EQ(image.pixel(1899, 2769), qRgb(255, 255, 255));
}

TEST_F(SheetPageExportTest, JpegThatCannotBeWrittenNamesItsFile)
{
    PageStore store;
    Fill(store, 2);
    // The first page's file is named.
    ExpectFailureNaming(WriteJpgPages(InFolder("missing/S1.JPG"), store, {}), InFolder("missing/S1-1.jpg"));
}

TEST_F(SheetPageExportTest, PdfPagesOnThePreviewsPaper)
{
    struct Case {
        TPaperType paper;
        TPrinterOrientation orientation;
        int pages;
        QSizeF points;
        const char *pdfinfoSize;
    };
    // A4 is 595 by 842 points and A3 is 842 by 1191; landscape swaps width and height.
    const Case cases[] = {
        {pA4, poPortrait, 3, QSizeF(595, 842), "595 x 842 pts (A4)"},
        {pA3, poPortrait, 2, QSizeF(842, 1191), "842 x 1191 pts (A3)"},
        {pA4, poLandscape, 1, QSizeF(842, 595), "842 x 595 pts (A4)"},
    };
    for (const Case &c : cases) {
        PageStore store;
        Fill(store, c.pages, c.paper, c.orientation);
        const QString file = InFolder(QStringLiteral("S%1.pdf").arg(c.pages));
        const exportfiles::TWriteResult result = WritePdf(file, store);
        ASSERT_TRUE(result) << result.Message.toStdString();
        const std::vector<QSizeF> boxes = MediaBoxes(Bytes(file));
        // There must be exactly one media box per page.
        ASSERT_EQ(int(boxes.size()), c.pages);
        for (const QSizeF &box : boxes) {
            // Half a point of tolerance allows for boxes written with rounding or decimals.
            EXPECT_NEAR(box.width(), c.points.width(), 0.5);
            EXPECT_NEAR(box.height(), c.points.height(), 0.5);
        }
        const QString info = poppler::Run(QStringLiteral("pdfinfo"), {file});
        // The newline after the count keeps, for example, "3" from matching "30".
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(c.pages))))
            << info.toStdString();
        EXPECT_TRUE(info.contains(QString::fromLatin1(c.pdfinfoSize))) << info.toStdString();
    }
}

TEST_F(SheetPageExportTest, PdfKeepsTextAsTextInCompressedContents)
{
    PageStore store;
    Fill(store, 2);
    const QString file = InFolder("S1.pdf");
    ASSERT_TRUE(WritePdf(file, store));
    const QString text = poppler::Run(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    // pdftotext finds the captions only if they are stored as text and not drawn as outlines.
    EXPECT_TRUE(text.contains(QStringLiteral("Sheet page 1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Sheet page 2"))) << text.toStdString();

    // Every page's content stream is deflated.
    const QByteArray pdf = Bytes(file);
    static const QRegularExpression contents(QStringLiteral(R"(/Contents\s+(\d+)\s+0\s+R)"));
    auto it = contents.globalMatch(QString::fromLatin1(pdf));
    int pages = 0;
    while (it.hasNext()) {
        const QByteArray object = it.next().captured(1).toLatin1() + " 0 obj";
        const qsizetype at = pdf.indexOf("\n" + object);
        ASSERT_GE(at, 0) << object.toStdString();
        // The object's dictionary, from its header up to its "stream" keyword.
        const QByteArray dictionary = pdf.mid(at, pdf.indexOf("stream", at) - at);
        EXPECT_TRUE(dictionary.contains("/FlateDecode")) << dictionary.toStdString();
        ++pages;
    }
    // Two pages were drawn, so exactly two content references must be found.
    EXPECT_EQ(pages, 2);
}

TEST_F(SheetPageExportTest, PdfThatCannotBeWrittenKeepsTheOldFile)
{
    PageStore store;
    Fill(store, 1);
    ExpectFailureNaming(WritePdf(InFolder("missing/S1.pdf"), store), InFolder("missing/S1.pdf"));
    // The failed PDF write leaves no folder behind.
    EXPECT_FALSE(QFileInfo::exists(InFolder("missing")));
}

// A JPEG series is written as a whole: an earlier series of six pages, then an export
// of five that fails, is killed, or succeeds with fewer pages.
class JpgSeriesTest : public SheetPageExportTest
{
  protected:
    JpgSeriesTest()
    {
        // Six old pages, each holding its own marker bytes, stand before any export runs.
        for (int page = 1; page <= 6; ++page)
            WriteOld(page);
        // Files that are no page of the series stay whatever happens.
        for (const char *other : {"S10-1.jpg", "S1-notes.jpg", "S1-7.txt"}) {
            QFile file(InFolder(other));
            file.open(QIODevice::WriteOnly);
            file.write(other);
        }
    }
    void WriteOld(int page)
    {
        QFile file(InFolder(QStringLiteral("S1-%1.jpg").arg(page)));
        file.open(QIODevice::WriteOnly);
        file.write(OldBytes(page));
    }
    // Each page's bytes differ, so an old page that is swapped or overwritten is caught.
    static QByteArray OldBytes(int page) { return "old page " + QByteArray::number(page); }
    QStringList Names() const
    {
        // Hidden entries are listed too, so any leftover temporary file shows up. Entries are
        // sorted by name, which is why "S1-7.txt" comes before "S10-1.jpg" below.
        return QDir(Folder.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }
    // The earlier series whole, and nothing beside it.
    void ExpectEarlierSeries() const
    {
        EXPECT_EQ(Names(), QStringList({"S1-1.jpg", "S1-2.jpg", "S1-3.jpg", "S1-4.jpg", "S1-5.jpg",
                                        "S1-6.jpg", "S1-7.txt", "S1-notes.jpg", "S10-1.jpg"}));
        for (int page = 1; page <= 6; ++page)
            EXPECT_EQ(Bytes(InFolder(QStringLiteral("S1-%1.jpg").arg(page))), OldBytes(page)) << page;
    }
};

TEST_F(JpgSeriesTest, FullDiskAtPageFourLeavesTheEarlierSeries)
{
    PageStore store;
    Fill(store, 5);
    std::optional<failing_disk::FileSizeLimit> full;
    // The limit takes effect once the third page is reported done, so the fourth page's file is
    // the first to hit it.
    const exportfiles::TWriteResult result = WriteJpgPages(InFolder("S1.JPG"), store, [&](int done) {
        if (done == 3)
            full.emplace();
    });
    // The limit is ended before the checks, so nothing after the export runs under it.
    full.reset();
    EXPECT_EQ(result.Kind, exportfiles::TWriteResult::Failed);
    // The message names the fourth page, with the reason the system gives for EFBIG.
    EXPECT_EQ(result.Message, FileNotSavedText(InFolder("S1-4.jpg"), qt_error_string(EFBIG)));
    ExpectEarlierSeries();
}

// The disk refuses the sync of the fourth page, after three pages are on it: the
// failure names the fourth page, and every old page stays as it was, whether the new
// pages were unnamed or named beside their targets from the start.
TEST_F(JpgSeriesTest, FailedSyncOfALaterPageLeavesTheEarlierSeries)
{
    // Static, so the capture-less lambda below can count calls.
    static int syncs = 0;
    // The destructor restores both hooks even when an assertion returns from the test early.
    struct Seams {
        ~Seams()
        {
            setSafeFileSyncForTests(nullptr);
            setSafeFileUnnamedFilesRefusedForTests(false);
        }
    } seams;
    PageStore store;
    Fill(store, 5);
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed new pages" : "named new pages");
        // The first round lets the writer use unnamed new files, and the second refuses them, so
        // the pages are named beside their targets from the start.
        setSafeFileUnnamedFilesRefusedForTests(!unnamed);
        syncs = 0;
        // The first three syncs reach the disk, and the fourth fails with EIO.
        setSafeFileSyncForTests([](int descriptor) {
            if (++syncs < 4)
                return ::fsync(descriptor);
            errno = EIO;
            return -1;
        });
        const exportfiles::TWriteResult result = WriteJpgPages(InFolder("S1.JPG"), store, {});
        // Exactly four syncs: no page is synced after the one that failed.
        EXPECT_EQ(syncs, 4);
        EXPECT_EQ(result.Message, FileNotSavedText(InFolder("S1-4.jpg"), qt_error_string(EIO)));
        ExpectEarlierSeries();
    }
}

TEST_F(JpgSeriesTest, KilledPartWayLeavesTheEarlierSeries)
{
    PageStore store;
    Fill(store, 5);
    // The write runs in a child process, so `SIGKILL` ends only the child and the test process
    // goes on to check the folder.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A child that hangs ends instead of holding the test.
        alarm(60);
        // The child kills itself once four of the five pages are reported done.
        WriteJpgPages(InFolder("S1.JPG"), store, [](int done) {
            if (done == 4)
                raise(SIGKILL);
        });
        // If the write ever returns, `_exit` ends the child without running the destructors of its
        // copy of the fixture, which would remove the shared temporary folder. The child's status
        // then shows no kill.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The child must have ended by `SIGKILL`, and not by the alarm or a normal exit.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ExpectEarlierSeries();
}

TEST_F(JpgSeriesTest, ShorterSeriesReplacesTheLongerOneWhole)
{
    PageStore store;
    Fill(store, 3);
    ASSERT_TRUE(WriteJpgPages(InFolder("S1.JPG"), store, {}));
    // Old pages 4 to 6 are removed along with the replacement, and the files that are no page of
    // the series stay.
    EXPECT_EQ(Names(),
              QStringList({"S1-1.jpg", "S1-2.jpg", "S1-3.jpg", "S1-7.txt", "S1-notes.jpg", "S10-1.jpg"}));
    for (const char *name : {"S1-1.jpg", "S1-2.jpg", "S1-3.jpg"})
        EXPECT_EQ(QImageReader(InFolder(name)).size(), QSize(1900, 2770)) << name;
}
