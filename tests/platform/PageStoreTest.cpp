/*
 * Checks that PageStore records each page drawn through its PageCanvas and gives the same picture
 * bytes back when read in any order. This holds when the pages of a very large document are
 * packed, after Clear, and after a new document has begun. It also checks page counts, sizes and
 * orientation, and that a failure partway through keeps the pages already drawn. PageCanvas is
 * checked command by command through RecordingPaintDevice: its reset at each page, colours, font
 * sizes, text cells and the Greek charset. Finally it checks Graphics colour conversion and how
 * text scales on devices of other resolutions.
 */
#include "platform/PageStore.h"
#include "platform/Graphics.h"
#include "platform/PageCanvas.h"
#include "support/RecordingPaintDevice.h"

#include <QDir>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace
{

QString outputDir()
{
    // The macro is pasted into the string literal at compile time, and mkpath creates the folder
    // so that renderPage can write its image there.
    const QString dir = QStringLiteral(TARVANE_BUILD_DIR "/test-output/platform");
    QDir().mkpath(dir);
    return dir;
}

} // namespace

TEST(PageStore, PagesAreCountedAsTheyAreFinished)
{
    struct Case {
        TPrinterOrientation orientation;
        QSize size;
    };
    for (const Case &c : {Case{poPortrait, QSize(2100, 2970)}, Case{poLandscape, QSize(2970, 2100)}}) {
        PageStore store;
        store.SetOrientation(c.orientation);
        std::vector<int> countWhileDrawing;
        store.BeginDoc();
        countWhileDrawing.push_back(store.PageCount());
        store.NewPage();
        countWhileDrawing.push_back(store.PageCount());
        store.NewPage();
        countWhileDrawing.push_back(store.PageCount());
        store.EndDoc();
        EXPECT_EQ(countWhileDrawing, (std::vector<int>{0, 1, 2}));
        ASSERT_EQ(store.PageCount(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(store.PageSize(i), c.size);
        // After EndDoc the store is no longer drawing.
        EXPECT_FALSE(store.Drawing());
    }
}

namespace
{

using DrawPage = std::function<void(PageCanvas &)>;

QByteArray Bytes(const QPicture &picture)
{
    // QPicture::data exposes the recorded bytes, so pages are compared byte for byte.
    return QByteArray(picture.data(), qsizetype(picture.size()));
}

// The data of a picture the page is drawn on directly, as drawing on a page of
// the store does.
QByteArray DrawnDirectly(const DrawPage &draw)
{
    // The painter lives in an inner scope so it is ended, and the picture finished, before its
    // data is read.
    QPicture direct;
    {
        QPainter painter(&direct);
        PageCanvas canvas(&painter);
        canvas.Reset(&painter);
        draw(canvas);
    }
    return Bytes(direct);
}

QImage Logo(int width, int height, int seed)
{
    // Each pixel comes from its position and the seed, so a different seed or size gives a
    // different image.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * seed) & 0xFF, (y * 5 + seed) & 0xFF, (x ^ y) & 0xFF));
    return image;
}

// A curve of many points that go up and down irregularly, as measured values
// do: hundreds of kilobytes of coordinates.
void DrawCurve(PageCanvas &canvas, int points, unsigned seed)
{
    unsigned random = seed;
    int x = 1000;
    canvas.MoveTo(x, 0);
    for (int y = 1; y <= points; ++y) {
        // This is a linear congruential step whose unsigned overflow wraps modulo 2^32. The top 8
        // bits give 0..255, and "% 41 - 20" turns them into a step of -20..20.
        random = random * 1664525u + 1013904223u;
        // The curve is kept between 200 and 1900 across the page.
        x = std::clamp(x + int(random >> 24) % 41 - 20, 200, 1900);
        // The points are spread evenly over 0..2900; with 260,000 points the largest product,
        // 754,000,000, still fits an int.
        canvas.LineTo(x, y * 2900 / points);
    }
}

struct PageSpec {
    const char *name;
    TPrinterOrientation orientation;
    DrawPage draw;
};

// A page of 260,000 points: 8.8 MB recorded, more than a document of a few
// thousand scans makes, so the pages of its document are packed.
PageSpec LongCurvePage(unsigned seed)
{
    // The seed is captured by value so each long page keeps its own curve after this call returns.
    return {"a curve of 260,000 points", poPortrait, [seed](PageCanvas &c) { DrawCurve(c, 260000, seed); }};
}

void Record(PageStore &store, const std::vector<PageSpec> &document)
{
    // BeginDoc opens the first page, so NewPage is called only between pages, and each page's
    // orientation is set before its drawing begins.
    store.BeginDoc();
    for (std::size_t i = 0; i < document.size(); ++i) {
        store.SetOrientation(document[i].orientation);
        if (i > 0)
            store.NewPage();
        document[i].draw(store.Canvas());
    }
    store.EndDoc();
}

// Each page read once in order, then backwards and twice over: a page is never
// another's, whichever was read before.
void ExpectEveryPageAsDrawn(const PageStore &store, const std::vector<PageSpec> &document)
{
    ASSERT_EQ(store.PageCount(), int(document.size()));
    std::vector<QByteArray> drawn;
    for (const PageSpec &page : document)
        drawn.push_back(DrawnDirectly(page.draw));
    // For 3 pages the order is 0,1,2 and then 2,2,1,1,0,0, so each page is read straight after
    // itself, after a later page and after an earlier one.
    std::vector<int> order;
    for (int i = 0; i < store.PageCount(); ++i)
        order.push_back(i);
    for (int i = store.PageCount() - 1; i >= 0; --i)
        order.insert(order.end(), {i, i});
    for (const int i : order) {
        const PageSpec &spec = document[std::size_t(i)];
        SCOPED_TRACE(testing::Message() << "page " << i + 1 << ": " << spec.name);
        // The bytes must equal a direct drawing of the page, and the picture's bounds must be
        // exactly the paper rectangle for that page's orientation.
        const QPicture page = store.Page(i);
        EXPECT_EQ(Bytes(page), drawn[std::size_t(i)]);
        const QSize paper = PageStore::PaperSize(pA4, spec.orientation);
        EXPECT_EQ(store.PageSize(i), paper);
        EXPECT_EQ(store.PageOrientation(i), spec.orientation);
        EXPECT_EQ(page.boundingRect(), QRect(QPoint(0, 0), paper));
    }
}

} // namespace

TEST(PageStore, EveryPageReplaysTheDataItWasRecordedWith)
{
    const QImage logo = Logo(120, 48, 3);
    const std::vector<PageSpec> pages = {
        {"nothing drawn", poPortrait, [](PageCanvas &) {}},
        {"a long curve", poPortrait, [](PageCanvas &c) { DrawCurve(c, 20000, 1); }},
        {"the logo, texts and a curve", poLandscape,
         [&](PageCanvas &c) {
             c.StretchDraw(100, 100, 700, 340, logo);
             c.TextOut(50, 400, QStringLiteral("Sondering"));
             DrawCurve(c, 3000, 2);
         }},
        {"the logo twice and another image", poPortrait,
         [&](PageCanvas &c) {
             c.StretchDraw(100, 100, 700, 340, logo);
             c.StretchDraw(10, 10, 40, 90, Logo(9, 31, 11));
             c.StretchDraw(1200, 2500, 1800, 2740, logo);
         }},
        {"a short curve", poLandscape, [](PageCanvas &c) { DrawCurve(c, 50, 3); }},
    };
    // The pages as recorded, and packed: those before the long page are packed
    // when it is finished, those after it as they are finished.
    std::vector<PageSpec> longDocument = pages;
    // The long document is the short pages, the long page, then the short pages again, 11 pages in
    // all, so that both packing moments are exercised.
    longDocument.push_back(LongCurvePage(4));
    longDocument.insert(longDocument.end(), pages.begin(), pages.end());
    for (const std::vector<PageSpec> &document : {pages, longDocument}) {
        SCOPED_TRACE(testing::Message() << document.size() << " pages");
        PageStore store;
        Record(store, document);
        ExpectEveryPageAsDrawn(store, document);
    }
}

TEST(PageStore, APictureReadKeepsItsPageWhenTheStoreMovesOn)
{
    const std::vector<PageSpec> document = {
        LongCurvePage(5), {"a curve", poPortrait, [](PageCanvas &c) { DrawCurve(c, 500, 6); }}};
    PageStore store;
    Record(store, document);
    // The picture read from page 0 must stay intact after the store records a new document.
    const QPicture first = store.Page(0);
    const QByteArray firstBytes = Bytes(first);
    EXPECT_EQ(Bytes(store.Page(1)), DrawnDirectly(document[1].draw));
    store.BeginDoc();
    store.Canvas().LineTo(10, 10);
    store.EndDoc();
    EXPECT_EQ(Bytes(first), firstBytes);
    EXPECT_EQ(firstBytes, DrawnDirectly(document[0].draw));
}

TEST(PageStore, ANewDocumentShowsItsOwnPagesNotTheOldOnes)
{
    const QImage logo = Logo(64, 20, 5);
    const QImage other = Logo(16, 16, 2);
    const DrawPage line = [](PageCanvas &c) {
        c.MoveTo(0, 0);
        c.LineTo(100, 0);
    };
    PageStore store;
    Record(store, {{"a line", poPortrait, line}, LongCurvePage(7)});
    // Page 1 is read, and so made back into a picture.
    ASSERT_EQ(RecordingPaintDevice::record(store, 0)->lines().size(), 1u);

    // Cleared in the middle of the next document, a stand-in drawn on its open
    // page: nothing of it stays, neither the page nor its image.
    store.BeginDoc();
    store.Canvas().StretchDraw(10, 10, 330, 110, logo);
    store.NewPage();
    store.Canvas().StretchDraw(10, 10, 330, 110, logo);
    store.Clear();
    EXPECT_EQ(store.PageCount(), 0);
    EXPECT_FALSE(store.Drawing());
    // After Clear, no page can be read, and asking for one throws out_of_range.
    EXPECT_THROW(store.Page(0), std::out_of_range);
    store.EndDoc(); // after Clear, ends nothing
    EXPECT_EQ(store.PageCount(), 0);

    const DrawPage drawn = [&](PageCanvas &c) {
        c.MoveTo(0, 0);
        c.LineTo(0, 200);
        c.StretchDraw(20, 900, 320, 1025, other);
    };
    // The same page is recorded alone and then followed by a long page that forces packing. Either
    // way, page 0 must replay the new line to (0, 200) and the new image's size, not the old logo.
    for (const std::vector<PageSpec> &document :
         {std::vector<PageSpec>{{"a line and an image", poPortrait, drawn}},
          std::vector<PageSpec>{{"a line and an image", poPortrait, drawn}, LongCurvePage(7)}}) {
        SCOPED_TRACE(testing::Message() << document.size() << " pages");
        Record(store, document);
        ExpectEveryPageAsDrawn(store, document);
        const auto replayed = RecordingPaintDevice::record(store, 0);
        ASSERT_EQ(replayed->lines().size(), 1u);
        EXPECT_EQ(replayed->lines()[0].p2, QPointF(0, 200));
        ASSERT_EQ(replayed->images().size(), 1u);
        EXPECT_EQ(replayed->images()[0].imageSize, other.size());
    }
}

TEST(PageStore, PaperTypeAndOrientationStayForTheNextDocument)
{
    PageStore store;
    // A new store starts on A4 portrait. After SetPaperType(pA3), portrait is 2970x4200 and
    // landscape swaps it.
    EXPECT_EQ(store.PaperSize(), QSize(2100, 2970));
    store.SetPaperType(pA3);
    store.BeginDoc();
    // Even an empty document yields one page, because BeginDoc already opened it.
    store.EndDoc();
    EXPECT_EQ(store.PageSize(0), QSize(2970, 4200));
    store.SetOrientation(poLandscape);
    store.BeginDoc();
    store.EndDoc();
    ASSERT_EQ(store.PageCount(), 1);
    EXPECT_EQ(store.PageSize(0), QSize(4200, 2970));
    EXPECT_EQ(store.PaperType(), pA3);
    EXPECT_EQ(store.Orientation(), poLandscape);
    store.Clear();
    EXPECT_EQ(store.PageCount(), 0);
}

TEST(PageStore, FailureHalfwayKeepsThePagesDrawnSoFar)
{
    PageStore store;
    store.BeginDoc();
    try {
        store.Canvas().MoveTo(0, 0);
        store.Canvas().LineTo(100, 0);
        store.NewPage();
        store.Canvas().MoveTo(0, 0);
        store.Canvas().LineTo(0, 200);
        // The exception is thrown with page 2 still open. The following EndDoc still finishes that
        // page, so its line is kept.
        throw std::runtime_error("drawing failed");
    } catch (const std::runtime_error &) {
    }
    store.EndDoc();
    store.EndDoc(); // a second end changes nothing
    ASSERT_EQ(store.PageCount(), 2);
    const auto page2 = RecordingPaintDevice::record(store, 1)->lines();
    ASSERT_EQ(page2.size(), 1u);
    EXPECT_EQ(page2[0].p2, QPointF(0, 200));
}

TEST(PageStore, BeginDropsTheOldPages)
{
    PageStore store;
    store.BeginDoc();
    store.NewPage();
    store.EndDoc();
    store.BeginDoc();
    // BeginDoc drops the previous document's pages at once, not at EndDoc.
    EXPECT_EQ(store.PageCount(), 0);
    store.EndDoc();
    EXPECT_EQ(store.PageCount(), 1);
}

TEST(PageCanvas, EveryPageStartsWithAFreshCanvas)
{
    PageStore store;
    store.BeginDoc();
    // The reference is held across NewPage, so the same canvas object serves every page.
    PageCanvas &canvas = store.Canvas();
    canvas.Pen.Color = clRed;
    canvas.Pen.Width = 5;
    canvas.Pen.Style = psDash;
    canvas.Brush.Style = bsClear;
    canvas.Font.Name = QStringLiteral("Liberation Serif");
    canvas.Font.Size = 20;
    canvas.Font.Style = fsBold;
    canvas.MoveTo(500, 500);
    store.NewPage();
    // The line starts at (0, 0), not at the (500, 500) moved to before NewPage, because the pen
    // position resets along with pen, brush and font.
    canvas.LineTo(10, 20);
    canvas.TextOut(100, 100, QStringLiteral("x"));
    store.EndDoc();

    const auto log = RecordingPaintDevice::record(store, 1);
    const auto lines = log->lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].p1, QPointF(0, 0));
    EXPECT_EQ(lines[0].p2, QPointF(10, 20));
    EXPECT_EQ(lines[0].penColor, QColor(Qt::black));
    EXPECT_EQ(lines[0].penWidth, 1);
    EXPECT_EQ(lines[0].penStyle, Qt::SolidLine);
    const auto texts = log->texts();
    ASSERT_EQ(texts.size(), 1u);
    // After the reset, the font is Arial, not bold, and black, whatever was set on the earlier
    // page.
    EXPECT_EQ(texts[0].family, QStringLiteral("Arial"));
    EXPECT_FALSE(texts[0].bold);
    EXPECT_EQ(texts[0].textColor, QColor(Qt::black));
    // The white solid brush paints the text cell first.
    const auto fills = log->rects();
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_TRUE(fills[0].isFill());
    EXPECT_EQ(fills[0].brushColor, QColor(Qt::white));
}

TEST(PageCanvas, CommandsAreRecordedInPageUnits)
{
    PageStore store;
    store.BeginDoc();
    PageCanvas &c = store.Canvas();
    c.Pen.Width = 3;
    c.Pen.Color = 0x0080FF;
    // LineTo draws from the previous point, so the two LineTo calls become two line commands. The
    // FillRect further down uses whatever brush colour is current.
    c.MoveTo(100, 200);
    c.LineTo(300, 200);
    c.LineTo(300, -50); // a curve joins the previous point; off the page is fine
    c.Pen.Style = psDot;
    c.Brush.Color = clYellow;
    c.Rectangle(400, 500, 600, 650);
    c.Brush.Color = 0x57AE00;
    c.FillRect(700, 800, 710, 900);
    QImage logo(200, 100, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    c.StretchDraw(10, 20, 510, 270, logo);
    store.EndDoc();

    // Exactly five commands are expected: two lines, the rectangle, the fill and the image. The
    // image keeps its own 200x100 size while being drawn into the target rectangle.
    const auto log = RecordingPaintDevice::record(store, 0);
    const auto &cmds = log->commands();
    ASSERT_EQ(cmds.size(), 5u);
    EXPECT_EQ(cmds[0].kind, DrawCommand::Line);
    EXPECT_EQ(cmds[0].p1, QPointF(100, 200));
    EXPECT_EQ(cmds[0].p2, QPointF(300, 200));
    EXPECT_EQ(cmds[0].penColor, QColor(255, 128, 0)); // orange
    EXPECT_EQ(cmds[0].penWidth, 3);
    EXPECT_EQ(cmds[1].p1, QPointF(300, 200));
    EXPECT_EQ(cmds[1].p2, QPointF(300, -50));

    EXPECT_EQ(cmds[2].kind, DrawCommand::Rect);
    EXPECT_EQ(cmds[2].p1, QPointF(400, 500));
    EXPECT_EQ(cmds[2].p2, QPointF(600, 650));
    EXPECT_EQ(cmds[2].penStyle, Qt::DotLine);
    EXPECT_EQ(cmds[2].penWidth, 3); // a wide dotted pen stays dotted
    EXPECT_EQ(cmds[2].brushColor, QColor(Qt::yellow));
    EXPECT_EQ(cmds[2].brushStyle, Qt::SolidPattern);

    EXPECT_TRUE(cmds[3].isFill());
    EXPECT_EQ(cmds[3].p1, QPointF(700, 800));
    EXPECT_EQ(cmds[3].p2, QPointF(710, 900));
    EXPECT_EQ(cmds[3].brushColor, QColor(0, 174, 87));

    EXPECT_EQ(cmds[4].kind, DrawCommand::Image);
    EXPECT_EQ(cmds[4].p1, QPointF(10, 20));
    EXPECT_EQ(cmds[4].p2, QPointF(510, 270));
    EXPECT_EQ(cmds[4].imageSize, QSize(200, 100));
}

TEST(PageCanvas, FontSizesBecomeEmHeightsInUnits)
{
    struct Case {
        int points, units;
    };
    // Units are points times 254/72, rounded half away from zero. For example, 7 gives 24.69 and
    // so 25, 10 gives 35.28 and so 35, and 89 gives 313.97 and so 314.
    for (const Case &c : {Case{7, 25}, Case{8, 28}, Case{9, 32}, Case{10, 35}, Case{72, 254}, Case{89, 314}})
        EXPECT_EQ(PageCanvas::FontSizeToUnits(c.points), c.units) << c.points;
    EXPECT_EQ(PageCanvas::MulDiv(-7, 254, 72), -25);
    // 1*3/2 is 1.5, which rounds to 2, and -1.5 rounds to -2.
    EXPECT_EQ(PageCanvas::MulDiv(1, 3, 2), 2); // halves away from zero
    EXPECT_EQ(PageCanvas::MulDiv(-1, 3, 2), -2);

    PageCanvas canvas;
    // The default Arial request resolves to the family installed here, and a size of 9 points
    // becomes a pixel size of 32 units.
    EXPECT_EQ(QFontInfo(canvas.QtFont()).family(), QStringLiteral("Liberation Sans"));
    canvas.Font.Size = 9;
    EXPECT_EQ(canvas.QtFont().pixelSize(), 32);
}

TEST(PageCanvas, TextIsPlacedByTheTopLeftOfItsCell)
{
    PageStore store;
    store.BeginDoc();
    PageCanvas &c = store.Canvas();
    c.Font.Size = 9;
    c.Font.Style = fsBold;
    c.Font.Color = clBlue;
    const QString text = QStringLiteral("Time in Seconds");
    const int w = c.TextWidth(text);
    const int h = c.TextHeight(text);
    const QFontMetrics metrics(c.QtFont());
    // The text height is the font's ascent plus its descent, so the cell is exactly as tall as the
    // font metrics.
    EXPECT_EQ(h, metrics.ascent() + metrics.descent());
    EXPECT_GT(w, 0);
    c.TextOut(1000, 500, text);
    c.Brush.Style = bsClear;
    // The angle is given in tenths of a degree: 900 is 90, recorded as text reading upwards.
    c.TextOutRotated(300, 1350, 900, QStringLiteral("up"));
    c.TextOut(300, 1400, QStringLiteral("flat"));
    store.EndDoc();

    const auto log = RecordingPaintDevice::record(store, 0);
    const auto &cmds = log->commands();
    // Four commands are expected. Only the first text has a fill, drawn before the brush is set to
    // clear. The text itself is placed by its cell's top-left corner, not its baseline.
    ASSERT_EQ(cmds.size(), 4u);
    // Opaque text: the cell in the brush colour, then the text over it.
    EXPECT_TRUE(cmds[0].isFill());
    EXPECT_EQ(cmds[0].p1, QPointF(1000, 500));
    EXPECT_EQ(cmds[0].p2, QPointF(1000 + w, 500 + h));
    EXPECT_EQ(cmds[1].kind, DrawCommand::Text);
    EXPECT_EQ(cmds[1].text, text);
    EXPECT_NEAR(cmds[1].p1.x(), 1000, 1e-6);
    EXPECT_NEAR(cmds[1].p1.y(), 500, 1e-6);
    EXPECT_EQ(cmds[1].points, 9);
    EXPECT_TRUE(cmds[1].bold);
    EXPECT_EQ(cmds[1].textColor, QColor(Qt::blue));
    EXPECT_NEAR(cmds[1].textWidth, w, 1.0);
    // A clear brush writes transparently; the turned text reads upwards.
    EXPECT_EQ(cmds[2].kind, DrawCommand::Text);
    EXPECT_NEAR(cmds[2].angle, 90, 1e-9);
    EXPECT_NEAR(cmds[2].p1.x(), 300, 1e-6);
    EXPECT_NEAR(cmds[2].p1.y(), 1350, 1e-6);
    EXPECT_EQ(cmds[3].angle, 0);
    EXPECT_NEAR(cmds[3].p1.y(), 1400, 1e-6);
}

TEST(PageCanvas, GreekCharsetPrintsLatinLettersAsGreek)
{
    PageStore store;
    store.BeginDoc();
    store.Canvas().Font.Charset = PageCanvas::GREEK_CHARSET;
    // With the Greek charset, "ó" (U+00F3) prints as σ (U+03C3). Under the default charset, the
    // same letter prints unchanged.
    store.Canvas().TextOut(0, 0, QStringLiteral("Su = (qc-\u00F3v_z)/Nk"));
    store.Canvas().Font.Charset = PageCanvas::DEFAULT_CHARSET;
    store.Canvas().TextOut(0, 100, QStringLiteral("\u00F3"));
    store.EndDoc();
    const auto texts = RecordingPaintDevice::record(store, 0)->texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, QStringLiteral("Su = (qc-\u03C3v_z)/Nk"));
    EXPECT_EQ(texts[1].text, QStringLiteral("\u00F3"));
}

namespace
{

// Width in pixels of the inked part of the image.
int inkWidth(const QImage &image)
{
    // These are the leftmost and rightmost columns holding a pixel darker than mid-grey in any
    // row. If there is none, right stays below left and the width is 0.
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right < left ? 0 : right - left + 1;
}

} // namespace

TEST(PageCanvas, TextReplaysAtTheSameRelativeSizeOnEveryDevice)
{
    PageStore store;
    store.BeginDoc();
    store.Canvas().Font.Size = 72;
    store.Canvas().Brush.Style = bsClear;
    const QString text = QStringLiteral("HHHHHHHH");
    const int width = store.Canvas().TextWidth(text);
    store.Canvas().TextOut(100, 100, text);
    store.EndDoc();

    // The text is rendered at half and full zoom: full must match TextWidth within 3%, and half
    // doubled must match full.
    const int atHalf = inkWidth(renderPage(store, 0, 0.5));
    const int atFull = inkWidth(renderPage(store, 0, 1.0, outputDir() + "/text-zoom.png"));
    EXPECT_NEAR(atFull, width, width * 0.03);
    EXPECT_NEAR(atHalf * 2.0, atFull, atFull * 0.03);

    // A device of 1200 dots per inch, as the PDF writer is: the page is
    // stretched onto it and the text keeps its share of the page.
    RecordingPaintDevice fine(QSize(9921, 14031), 1200);
    QPainter painter(&fine);
    // The 2100-wide page is stretched onto 9921 device pixels, a factor of about 4.724, so x=100
    // lands near 472.4 and the text width grows by the same factor.
    store.PaintPage(0, painter, QRectF(0, 0, 9921, 14031));
    painter.end();
    const auto texts = fine.texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(texts[0].textWidth, width * 9921.0 / 2100.0, width * 0.03 * 9921.0 / 2100.0);
    EXPECT_NEAR(texts[0].p1.x(), 100 * 9921.0 / 2100.0, 1.0);

    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath("page.pdf"));
    pdf.setResolution(1200);
    QPainter pdfPainter(&pdf);
    // The page is painted into the PDF painter's whole viewport, and end() returning true together
    // with a non-empty file shows the output was written.
    const QRect target = pdfPainter.viewport();
    store.PaintPage(0, pdfPainter, QRectF(target));
    EXPECT_TRUE(pdfPainter.end());
    EXPECT_GT(QFileInfo(dir.filePath("page.pdf")).size(), 0);
}

TEST(Graphics, ColorValuesAreBlueGreenRed)
{
    // The lowest byte of a colour value is red, then green, then blue. So 0x0080FF is red 255,
    // green 128 and blue 0, and 0x57AE00 is red 0, green 174 and blue 87. QColorToColor reverses
    // this.
    EXPECT_EQ(ColorToQColor(0x0080FF), QColor(255, 128, 0));
    EXPECT_EQ(ColorToQColor(0x57AE00), QColor(0, 174, 87));
    EXPECT_EQ(ColorToQColor(clMoneyGreen), QColor(192, 220, 192));
    EXPECT_EQ(ColorToQColor(clGreen), QColor(0, 128, 0));
    EXPECT_EQ(QColorToColor(QColor(255, 128, 0)), 0x0080FF);
}
