/*
 * Checks that a page recorded by the page store holds exactly the same QPicture bytes as the same
 * drawing made on a PageCanvas over a QPainter on a bare QPicture, above all for stretched images.
 * Pattern makes repeatable images from a size and a seed, Bytes copies a picture's raw data, and
 * ExpectSameBytes runs one drawing both ways and compares them. RecordedImages::Checksum is also
 * held against qChecksum for many lengths.
 */
#include "platform/RecordedImages.h"
#include "platform/PageCanvas.h"
#include "platform/PageStore.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QPicture>

#include <gtest/gtest.h>

#include <functional>

namespace
{

QImage Pattern(int width, int height, int seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Each channel mixes x, y and the seed masked to one byte, so images of another size or seed
    // differ in their pixels.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * seed) & 0xFF, (y * 7 + seed) & 0xFF, (x + y) & 0xFF));
    return image;
}

QByteArray Bytes(const QPicture &picture)
{
    return QByteArray(picture.data(), qsizetype(picture.size()));
}

// The same drawing on a page of the store and on a picture recorded directly.
void ExpectSameBytes(const std::function<void(PageCanvas &)> &draw)
{
    PageStore store;
    store.BeginDoc();
    draw(store.Canvas());
    store.EndDoc();
    // With no NewPage between BeginDoc and EndDoc, the drawing must land on exactly one page.
    ASSERT_EQ(store.PageCount(), 1);

    QPicture direct;
    {
        QPainter painter(&direct);
        PageCanvas canvas(&painter);
        canvas.Reset(&painter);
        draw(canvas);
    }
    // The inner scope destroyed the painter, which ends the recording; only then is the direct
    // picture complete enough to compare.
    EXPECT_EQ(Bytes(store.Page(0)), Bytes(direct));
}

} // namespace

TEST(RecordedImages, WorkWithThisQt)
{
    EXPECT_TRUE(RecordedImages::Work());
}

TEST(RecordedImages, ChecksumIsQtsChecksum)
{
    QByteArray bytes;
    for (int i = 0; i < 1000; ++i)
        bytes.append(char((i * 131 + i / 7) & 0xFF));
    // Lengths from empty up to the whole buffer, each compared with Qt's own checksum of the same
    // bytes.
    for (qsizetype length : {0, 1, 2, 3, 4, 5, 7, 8, 9, 255, 256, 999, 1000})
        EXPECT_EQ(RecordedImages::Checksum(QByteArrayView(bytes.constData(), length)),
                  qChecksum(QByteArrayView(bytes.constData(), length)))
            << "length " << length;
}

TEST(RecordedImages, PageHoldsTheBytesOfImagesDrawnDirectly)
{
    const QImage logo = Pattern(120, 50, 3);
    const QImage other = Pattern(9, 31, 11);
    // A small image (record under 255 bytes), a large one, the same one twice,
    // texts and lines around them.
    ExpectSameBytes([&](PageCanvas &canvas) {
        canvas.MoveTo(10, 10);
        canvas.LineTo(200, 300);
        canvas.StretchDraw(100, 100, 400, 250, logo);
        canvas.TextOut(50, 60, QStringLiteral("Sondering"));
        canvas.StretchDraw(500, 500, 520, 560, other);
        canvas.StretchDraw(20, 900, 320, 1025, logo);
        canvas.LineTo(0, 0);
    });
}

TEST(RecordedImages, ImageIntoAnEmptyTargetIsPassedOver)
{
    const QImage logo = Pattern(64, 20, 5);
    // Nothing is recorded for the first image; the second still comes back.
    ExpectSameBytes([&](PageCanvas &canvas) {
        // Left and right are both 100, so the target has zero width; both paths must record
        // nothing for it and still match on the image that follows.
        canvas.StretchDraw(100, 100, 100, 300, logo);
        canvas.StretchDraw(10, 10, 330, 110, Pattern(16, 16, 2));
        canvas.TextOut(5, 5, QStringLiteral("Tarvane"));
    });
}

TEST(RecordedImages, EveryPageOfADocumentGetsItsImages)
{
    const QImage logo = Pattern(80, 30, 7);
    PageStore store;
    store.BeginDoc();
    for (int page = 0; page < 3; ++page) {
        if (page > 0)
            store.NewPage();
        // Each page starts its image at a different x (0, 10, 20), so a page that got another
        // page's record would show different bytes.
        store.Canvas().StretchDraw(10 * page, 0, 300, 100, logo);
    }
    store.EndDoc();
    ASSERT_EQ(store.PageCount(), 3);
    for (int page = 0; page < 3; ++page) {
        QPicture direct;
        {
            QPainter painter(&direct);
            PageCanvas canvas(&painter);
            canvas.Reset(&painter);
            canvas.StretchDraw(10 * page, 0, 300, 100, logo);
        }
        EXPECT_EQ(Bytes(store.Page(page)), Bytes(direct)) << "page " << page + 1;
    }
}
