#include "platform/PageStore.h"

#include <QPainter>

#include <utility>

struct PageStore::Recorder {
    QPicture picture;
    QPainter painter;
    QSize size;
    TPrinterOrientation orientation;
};

PageStore::PageStore() = default;

PageStore::~PageStore()
{
    if (recorder)
        recorder->painter.end();
}

QSize PageStore::PaperSize(TPaperType paper, TPrinterOrientation orientation)
{
    const QSize portrait = paper == pA3 ? QSize(2970, 4200) : QSize(2100, 2970);
    return orientation == poLandscape ? portrait.transposed() : portrait;
}

QSize PageStore::PaperSize() const
{
    return PaperSize(paperType, orientation);
}

void PageStore::openPage()
{
    recorder = std::make_unique<Recorder>();
    recorder->size = PaperSize();
    recorder->orientation = orientation;
    recorder->painter.begin(&recorder->picture);
    canvas.Reset(&recorder->painter, RecordedImages::Work() ? &images : nullptr);
}

void PageStore::finishPage()
{
    if (!recorder)
        return;
    canvas.Reset(nullptr);
    recorder->painter.end();
    StoredPage page{std::move(recorder->picture), recorder->size, recorder->orientation};
    images.PutBack(page.picture);
    // Off-page drawing is legal; the page itself is the paper.
    page.picture.setBoundingRect(QRect(QPoint(0, 0), page.size));
    pages.push_back(std::move(page));
    recorder.reset();
}

void PageStore::BeginDoc()
{
    Clear();
    openPage();
}

void PageStore::NewPage()
{
    if (!recorder)
        return;
    finishPage();
    openPage();
}

void PageStore::EndDoc()
{
    finishPage();
}

void PageStore::Clear()
{
    if (recorder) {
        canvas.Reset(nullptr);
        recorder->painter.end();
        recorder.reset();
        images.Forget();
    }
    pages.clear();
}

void PageStore::PaintPage(int index, QPainter &painter) const
{
    const QPicture &picture = Page(index);
    painter.save();
    // A picture scales itself by the resolution of the device it is played
    // on against its own; a page is in units whatever the device.
    if (const QPaintDevice *device = painter.device())
        painter.scale(double(picture.logicalDpiX()) / device->logicalDpiX(),
                      double(picture.logicalDpiY()) / device->logicalDpiY());
    painter.drawPicture(0, 0, picture);
    painter.restore();
}

void PageStore::PaintPage(int index, QPainter &painter, const QRectF &target) const
{
    const QSize size = PageSize(index);
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / size.width(), target.height() / size.height());
    PaintPage(index, painter);
    painter.restore();
}
