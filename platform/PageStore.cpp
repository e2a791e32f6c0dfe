#include "platform/PageStore.h"

#include <QByteArrayView>
#include <QPainter>

#include <optional>

namespace
{

// zlib's fastest level. On a long sounding's pages it keeps 16 % of the data
// at 250 MB/s; the default level keeps 14 % at a third of the speed.
constexpr int PackLevel = 1;

// The pages of a document are packed once they take this much. Packing takes
// half again as long as drawing the pages; a sounding of a few thousand scans,
// every sheet drawn, makes 5 MB of pages, which are kept as recorded.
constexpr qsizetype PackFrom = qsizetype(8) << 20;

QByteArray Packed(QByteArrayView data)
{
    if (data.isEmpty())
        return {};
    QByteArray packed = qCompress(reinterpret_cast<const uchar *>(data.data()), data.size(), PackLevel);
    // qCompress leaves room for the data as it was; giving it back shrinks the
    // block where it stands.
    packed.squeeze();
    return packed;
}

} // namespace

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
    const QPicture &recorded = recorder->picture;
    const QByteArrayView recordedData(recorded.data(), qsizetype(recorded.size()));
    const std::optional<QByteArray> withImages = images.PutBack(recordedData);
    const QByteArrayView data = withImages ? QByteArrayView(*withImages) : recordedData;
    StoredPage page{QPicture(), QByteArray(), recorder->size, recorder->orientation};
    const bool packedBefore = documentBytes > PackFrom;
    documentBytes += data.size();
    if (documentBytes > PackFrom) {
        page.packed = Packed(data);
        if (!packedBefore)
            packKeptPages();
    }
    if (page.packed.isEmpty()) {
        // Exactly the data: the recorded picture grew with room to spare.
        page.picture.setData(data.data(), uint(data.size()));
        // Off-page drawing is legal; the page itself is the paper.
        page.picture.setBoundingRect(QRect(QPoint(0, 0), page.size));
    }
    pages.push_back(std::move(page));
    recorder.reset();
}

void PageStore::packKeptPages()
{
    for (StoredPage &page : pages) {
        if (page.packed.isEmpty())
            page.packed = Packed(QByteArrayView(page.picture.data(), qsizetype(page.picture.size())));
        if (!page.packed.isEmpty())
            page.picture = QPicture();
    }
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
    documentBytes = 0;
    shown = ShownPage();
}

QPicture PageStore::Page(int index) const
{
    const StoredPage &page = pages.at(std::size_t(index));
    if (page.packed.isEmpty())
        return page.picture;
    if (shown.index != index) {
        // The page made back before goes first: no more than one page is
        // unpacked at a time.
        shown = ShownPage();
        const QByteArray data = qUncompress(page.packed);
        shown.picture.setData(data.constData(), uint(data.size()));
        // Off-page drawing is legal; the page itself is the paper.
        shown.picture.setBoundingRect(QRect(QPoint(0, 0), page.size));
        shown.index = index;
    }
    return shown.picture;
}

void PageStore::PaintPage(int index, QPainter &painter) const
{
    const QPicture picture = Page(index);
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
