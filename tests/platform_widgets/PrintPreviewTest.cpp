// The print preview: documents, page navigation, zoom and the fitting modes, and that
// what it shows is the stored page.
#include "platform/widgets/PrintPreview.h"

#include "platform/PageCanvas.h"

#include <QImage>

#include <gtest/gtest.h>
#include <vector>

namespace
{

// Three pages, page n filled black over its top n tenths.
void DrawThreePages(TPrintPreview &preview)
{
    // BeginDoc opens page 1 and NewPage comes only before pages 2 and 3, so the document has three
    // pages.
    preview.BeginDoc();
    for (int n = 1; n <= 3; ++n) {
        if (n > 1)
            preview.NewPage();
        PageCanvas &canvas = preview.Canvas();
        canvas.Brush.Color = clBlack;
        // The A4 page is 2970 units high in tenths of a millimetre, so 297 × n units is its top n
        // tenths; page 3 is black down to 891.
        canvas.FillRect(0, 0, preview.Store().PaperSize().width(), 297 * n);
    }
    preview.EndDoc();
}

QImage Grab(TPrintPreview &preview)
{
    // The viewport's rendering is grabbed as an image so single pixels can be checked.
    return preview.viewport()->grab().toImage();
}

TEST(PrintPreview, BusyWhileADocumentIsOpenThenShowsPageOne)
{
    TPrintPreview preview;
    // With no document there is no page, so the current page is 0; it stays 0 while the document
    // is open.
    EXPECT_EQ(preview.CurrentPage(), 0);
    preview.BeginDoc();
    EXPECT_TRUE(preview.Busy());
    EXPECT_EQ(preview.CurrentPage(), 0);
    preview.NewPage();
    preview.EndDoc();
    EXPECT_FALSE(preview.Busy());
    EXPECT_EQ(preview.TotalPages(), 2);
    // Closing a two-page document shows its first page.
    EXPECT_EQ(preview.CurrentPage(), 1);
    // EndDoc twice is harmless.
    preview.EndDoc();
    EXPECT_EQ(preview.TotalPages(), 2);
}

TEST(PrintPreview, CurrentPageStaysWithinThePages)
{
    TPrintPreview preview;
    DrawThreePages(preview);
    int changes = 0;
    QObject::connect(&preview, &TPrintPreview::CurrentPageChanged, [&changes] { ++changes; });
    const struct {
        int asked, shown;
    } cases[] = {{2, 2}, {3, 3}, {4, 3}, {0, 1}, {-5, 1}};
    for (const auto &c : cases) {
        preview.SetCurrentPage(c.asked);
        EXPECT_EQ(preview.CurrentPage(), c.shown) << c.asked;
    }
    EXPECT_EQ(changes, 3);
    // After Clear there are no pages, and the current page cannot leave 0.
    preview.Clear();
    EXPECT_EQ(preview.TotalPages(), 0);
    EXPECT_EQ(preview.CurrentPage(), 0);
    preview.SetCurrentPage(2);
    EXPECT_EQ(preview.CurrentPage(), 0);
}

TEST(PrintPreview, ZoomIsPercentOfThePaperWithinLimits)
{
    TPrintPreview preview;
    preview.resize(400, 300);
    DrawThreePages(preview);
    std::vector<int> zooms;
    QObject::connect(&preview, &TPrintPreview::ZoomChanged,
                     [&zooms](int percent) { zooms.push_back(percent); });
    preview.SetZoom(50);
    EXPECT_EQ(preview.Zoom(), 50);
    // A4 is 210 mm wide: at 50 % half of 210 / 25.4 inches.
    EXPECT_NEAR(preview.PageRect().width(), 0.5 * 2100 / 254.0 * preview.logicalDpiX(), 1);
    // Values below ZoomMin or above ZoomMax are clamped, and ZoomChanged carries the clamped
    // value.
    preview.SetZoom(5);
    EXPECT_EQ(preview.Zoom(), TPrintPreview::ZoomMin);
    preview.SetZoom(5000);
    EXPECT_EQ(preview.Zoom(), TPrintPreview::ZoomMax);
    EXPECT_EQ(zooms, (std::vector<int>{50, TPrintPreview::ZoomMin, TPrintPreview::ZoomMax}));
}

TEST(PrintPreview, FitToWidthAndToPageFollowTheView)
{
    TPrintPreview preview;
    preview.resize(500, 400);
    preview.show();
    DrawThreePages(preview);

    preview.ZoomToWidth();
    EXPECT_EQ(preview.ZoomState(), TPrintPreview::zsZoomToWidth);
    // PageMargin is left on both sides of the page.
    const int margins = 2 * TPrintPreview::PageMargin;
    EXPECT_NEAR(preview.PageRect().width(), preview.viewport()->width() - margins, 1);
    // When fitted to the width, the tall A4 page runs past the 400-pixel view, and a wider view
    // widens it again.
    EXPECT_GT(preview.PageRect().height(), preview.viewport()->height());
    preview.resize(700, 400);
    EXPECT_NEAR(preview.PageRect().width(), preview.viewport()->width() - margins, 1);

    preview.ZoomToFit();
    EXPECT_EQ(preview.ZoomState(), TPrintPreview::zsZoomToFit);
    // Fitting to the page matches its height to the view and keeps its width inside the view.
    EXPECT_NEAR(preview.PageRect().height(), preview.viewport()->height() - margins, 1);
    EXPECT_LE(preview.PageRect().width(), preview.viewport()->width() - margins);
    const QRect page = preview.PageRect();
    EXPECT_GE(page.left(), 0);
    EXPECT_GE(page.top(), 0);

    // A zoom of one's own ends the fitting.
    preview.SetZoom(30);
    preview.resize(300, 200);
    EXPECT_EQ(preview.Zoom(), 30);
    EXPECT_EQ(preview.ZoomState(), TPrintPreview::zsZoomOther);
}

TEST(PrintPreview, ShowsTheCurrentStoredPageOnGrey)
{
    TPrintPreview preview;
    preview.resize(300, 400);
    preview.show();
    DrawThreePages(preview);
    preview.ZoomToFit();
    const QRect page = preview.PageRect();
    // A fifth down the page: white on page 1 (black over its top tenth), black on
    // page 3 (black over its top three tenths).
    const QPoint at20(page.center().x(), page.top() + page.height() / 5);
    QImage image = Grab(preview);
    EXPECT_EQ(image.pixelColor(at20), QColor(Qt::white));
    // Outside the page the view shows grey 128.
    EXPECT_EQ(image.pixelColor(QPoint(2, 2)), QColor(128, 128, 128));
    preview.SetCurrentPage(3);
    image = Grab(preview);
    EXPECT_EQ(image.pixelColor(at20), QColor(Qt::black));
}

TEST(PrintPreview, SelectionRectangleLiesOverThePageWithoutChangingIt)
{
    TPrintPreview preview;
    preview.resize(300, 400);
    preview.show();
    DrawThreePages(preview);
    preview.ZoomToFit();
    const QRect page = preview.PageRect();
    // The box lies 20 pixels in and 60 down from the page's corner, and measures 50 by 30.
    const QRect box(page.left() + 20, page.top() + 60, 50, 30);
    const QColor blue(0, 0, 255);
    preview.ShowSelectionRectangle(box, blue);
    EXPECT_EQ(preview.SelectionRectangle(), box);
    QImage image = Grab(preview);
    // Its outline is its own edge pixels, over white page and black alike; inside,
    // the page shows through.
    for (QPoint edge : {box.topLeft(), box.bottomRight(), QPoint(box.left(), box.center().y()),
                        QPoint(box.center().x(), box.bottom())})
        EXPECT_EQ(image.pixelColor(edge), blue) << edge.x() << "," << edge.y();
    // The pixel just past the bottom-right corner is not blue, so the outline stays within the
    // box.
    EXPECT_NE(image.pixelColor(box.bottomRight() + QPoint(1, 1)), blue);
    // Inside the outline the page shows through; this far down page 1 is white.
    EXPECT_EQ(image.pixelColor(box.center()), QColor(Qt::white));
    // Over grey too, with no page.
    TPrintPreview empty;
    empty.resize(200, 200);
    empty.ShowSelectionRectangle(QRect(10, 10, 20, 20), blue);
    // Point (10, 20) lies on the left edge of a box that spans 10..29 down, so the outline is also
    // drawn over the grey of a view without pages.
    EXPECT_EQ(Grab(empty).pixelColor(10, 20), blue);

    preview.ClearSelectionRectangle();
    // After clearing there is no rectangle, and the page pixels return; the three pages are
    // untouched.
    EXPECT_FALSE(preview.SelectionRectangle());
    EXPECT_NE(Grab(preview).pixelColor(box.topLeft()), blue);
    EXPECT_EQ(preview.TotalPages(), 3);
}

TEST(PrintPreview, PaperAndOrientationOfTheNextPages)
{
    TPrintPreview preview;
    // Paper and orientation are set before BeginDoc so they apply to the new pages. A3 landscape
    // is stored as 4200 × 2970, that is 420 × 297 mm in tenths of a millimetre.
    preview.SetPaperType(pA3);
    preview.SetOrientation(poLandscape);
    preview.BeginDoc();
    preview.EndDoc();
    EXPECT_EQ(preview.PaperType(), pA3);
    EXPECT_EQ(preview.Store().PageSize(0), QSize(4200, 2970));
}

} // namespace
