// The JPEG and PDF writing of the export commands on a sounding window: which files
// come from the stored pages, what happens to the window's tabs, and that a failure is
// no success.
#include "editor/SoundingFormFixture.h"
#include "platform/PageCanvas.h"
#include "platform/widgets/PrintPreview.h"
#include "shell/ExportWriting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QTabWidget>

namespace
{

using namespace sounding_form_test;

// Counts the redraws of the sheets, which an export must not cause.
class CountingSoundingForm : public TSoundingForm
{
  public:
    // Both redraw entry points raise the same counter, so a test sees a redraw whichever of the
    // two an export would call.
    void drawGraph() override { ++Redraws; }
    void drawGraph2() override { ++Redraws; }
    // Binding and storing pages come before the export, so the tests zero this again just before
    // the write and count only the export's redraws.
    int Redraws = 0;
};

// Replaces the sheet preview's pages by `count` pages of that orientation.
void StorePages(TSoundingForm &form, int count, TPrinterOrientation orientation)
{
    // Paper and orientation are set before BeginDoc so that the new document takes A4 in that
    // orientation; the JPEG test expects 1900x2770 for portrait and the swapped size for
    // landscape.
    TPrintPreview &preview = *form.PrintPreview1;
    preview.SetPaperType(pA4);
    preview.SetOrientation(orientation);
    preview.BeginDoc();
    for (int i = 0; i < count; ++i) {
        // BeginDoc already opens the first page, so NewPage is called only between pages: a count
        // of 3 makes two calls and three pages.
        if (i > 0)
            preview.NewPage();
        preview.Canvas().TextOut(200, 200, QStringLiteral("page %1").arg(i + 1));
    }
    preview.EndDoc();
    // With a count of zero the loop adds nothing, and Clear then empties the preview, the state
    // the test for a window without pages needs.
    if (count == 0)
        preview.Clear();
}

// Adds one dissipation test per depth, each with 20 values at times 0, 10, ... 190 whose second
// value falls by 0.01 from 0.4 to 0.21.
void AddTests(TSoundingForm &form, std::initializer_list<double> depths)
{
    for (double depth : depths) {
        auto test = std::make_unique<TDissipation>(form.fssounding());
        test->Depth = depth;
        for (int t = 0; t < 20; ++t)
            test->addValue(t * 10, 0.4 - t * 0.01, 5);
        // The form takes ownership of each test.
        form.sounding(std::move(test));
    }
}

// The page count pdfinfo would give, read from the document's page tree.
int PdfPages(const QString &path)
{
    QFile file(path);
    // -1 tells an unreadable file apart from a document with zero pages.
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // The lookahead drops /Type /Pages, the page tree's inner nodes, so each page object is
    // counted once.
    static const QRegularExpression page(QStringLiteral(R"(/Type\s*/Page\b(?!s))"));
    return int(QString::fromLatin1(file.readAll()).count(page));
}

class ExportSheetPagesTest : public SoundingFormTest
{
  protected:
    void Bind(TSoundingForm &form) { form.sounding(MakeSounding(InFolder("S1.GEF"), 5)); }
};

using exportwriting::WriteJpg;
// The files written, where a test does not look at them.
QStringList Unused;
using exportwriting::WritePdf;

} // namespace

TEST_F(ExportSheetPagesTest, JpegPerStoredPageNamedAfterThePage)
{
    TSoundingForm form;
    Bind(form);
    AddTests(form, {3});
    StorePages(form, 3, poPortrait);
    QStringList files;
    // The chosen name S1.JPG becomes one file per page, numbered from 1 with a lowercase
    // extension.
    ASSERT_TRUE(WriteJpg(nullptr, InFolder("S1.JPG"), form, files));
    // What the status names: the files written, not the name chosen.
    EXPECT_EQ(files, (QStringList{InFolder("S1-1.jpg"), InFolder("S1-2.jpg"), InFolder("S1-3.jpg")}));
    const QStringList written =
        QDir(Folder.path()).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    EXPECT_EQ(written, (QStringList{"S1-1.jpg", "S1-2.jpg", "S1-3.jpg"}));
    for (const QString &name : written)
        EXPECT_EQ(QImageReader(InFolder(name)).size(), QSize(1900, 2770)) << name.toStdString();

    // The same form is reused: new landscape pages replace the three portrait ones, and the width
    // and height of the images swap.
    StorePages(form, 2, poLandscape);
    ASSERT_TRUE(WriteJpg(nullptr, InFolder("L.JPG"), form, files));
    EXPECT_EQ(QImageReader(InFolder("L-1.jpg")).size(), QSize(2770, 1900));
    EXPECT_EQ(QImageReader(InFolder("L-2.jpg")).size(), QSize(2770, 1900));
}

TEST_F(ExportSheetPagesTest, JpegOfAWindowWithoutPagesWritesNothing)
{
    TSoundingForm form;
    Bind(form);
    StorePages(form, 0, poPortrait);
    // Writing nothing still counts as success and shows no message.
    EXPECT_TRUE(WriteJpg(nullptr, InFolder("S1.JPG"), form, Unused));
    EXPECT_TRUE(QDir(Folder.path()).entryList({QStringLiteral("*.jpg")}, QDir::Files).isEmpty());
    EXPECT_TRUE(State.messages().empty());
}

TEST_F(ExportSheetPagesTest, PdfWithoutTestsOneDocumentTabUnchanged)
{
    CountingSoundingForm form;
    Bind(form);
    StorePages(form, 3, poPortrait);
    // A tab other than the first is chosen so the test can see that the export leaves it as it
    // was.
    form.PageControl_Charts_data->setCurrentIndex(1);
    form.Redraws = 0;
    ASSERT_TRUE(WritePdf(nullptr, InFolder("S1.pdf"), form, Unused));
    EXPECT_EQ(PdfPages(InFolder("S1.pdf")), 3);
    // Without tests no dissipation document is written.
    EXPECT_FALSE(QFileInfo::exists(InFolder("S1.DIS.PDF")));
    EXPECT_EQ(form.PageControl_Charts_data->currentIndex(), 1);
    EXPECT_EQ(form.Redraws, 0);
}

TEST_F(ExportSheetPagesTest, PdfWithTestsAlsoTheirSheetsAndTheWindowOnTheirTab)
{
    CountingSoundingForm form;
    Bind(form);
    AddTests(form, {2.5, 4});
    StorePages(form, 2, poPortrait);
    form.Redraws = 0;
    // A folder whose name ends in .pdf.files checks that the dissipation PDF is placed next to
    // S1.pdf and that nothing else appears under a.
    QDir(Folder.path()).mkpath(QStringLiteral("a/b.pdf.files"));
    const QString file = InFolder("a/b.pdf.files/S1.pdf");
    ASSERT_TRUE(WritePdf(nullptr, file, form, Unused));
    EXPECT_EQ(PdfPages(file), 2);
    EXPECT_EQ(PdfPages(InFolder("a/b.pdf.files/S1.DIS.PDF")), 2);
    EXPECT_EQ(QDir(InFolder("a")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"b.pdf.files"});
    EXPECT_EQ(form.PageControl_Charts_data->currentWidget(), form.TabSheet_PPDChart);
    EXPECT_EQ(form.PageControl_Charts_data->tabText(form.PageControl_Charts_data->currentIndex()),
              "Dissipation graph");
    EXPECT_EQ(form.DissipationPrintPreview->TotalPages(), 2);
    EXPECT_EQ(form.Redraws, 0);
}

TEST_F(ExportSheetPagesTest, FailedWriteIsShownAndNoSuccess)
{
    TSoundingForm form;
    Bind(form);
    StorePages(form, 2, poPortrait);
    // The missing folder is not created, so both writes fail and return false.
    EXPECT_FALSE(WritePdf(nullptr, InFolder("missing/S1.pdf"), form, Unused));
    EXPECT_FALSE(WriteJpg(nullptr, InFolder("missing/S1.JPG"), form, Unused));
    const auto errors = State.texts(TScriptedMainWindow::MessageKind::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(errors[0].contains(InFolder("missing/S1.pdf")));
    // The JPEG error names the first page's file, not the chosen name, and the errors come in the
    // order of the calls.
    EXPECT_TRUE(errors[1].contains(InFolder("missing/S1-1.jpg")));
}
