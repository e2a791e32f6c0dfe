#include "exchange/SheetPageExport.h"

#include "platform/Progress.h"
#include "platform/SafeFileWriter.h"
#include "platform/TextFile.h"
#include "platform/VectorState.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <vector>

namespace sheetexport
{

namespace
{

constexpr QSize JpgPortraitSize(1900, 2770);
// How far the page reaches beyond each edge of the image.
constexpr int JpgCutPixels = 50;

QPageLayout PdfPageLayout(const PageStore &store)
{
    const QPageSize paper(store.PaperType() == pA3 ? QPageSize::A3 : QPageSize::A4);
    const QPageLayout::Orientation orientation =
        store.Orientation() == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    // The sheets draw their own margins: the page is the whole paper.
    return QPageLayout(paper, orientation, QMarginsF(0, 0, 0, 0));
}

// The pages of an earlier, longer export beyond the new last page: they would read as
// part of the new series.
void RemovePagesFrom(const QString &FileName, int firstPage)
{
    const QFileInfo first(JpgPageFileName(FileName, firstPage));
    const QString name = first.fileName();
    const QString prefix = name.left(name.size() - QString::number(firstPage).size() - 4);
    const QRegularExpression page(QStringLiteral("^") + QRegularExpression::escape(prefix) +
                                  QStringLiteral("([0-9]+)\\.jpg$"));
    const QDir folder = first.dir();
    for (const QString &entry : folder.entryList({prefix + QStringLiteral("*.jpg")}, QDir::Files)) {
        const QRegularExpressionMatch match = page.match(entry);
        bool number = false;
        const int pageNumber = match.hasMatch() ? match.captured(1).toInt(&number) : 0;
        if (number && pageNumber >= firstPage &&
            QFileInfo(JpgPageFileName(FileName, pageNumber)).fileName() == entry)
            QFile::remove(folder.filePath(entry));
    }
}

} // namespace

QSize JpgImageSize(TPrinterOrientation orientation)
{
    return orientation == poLandscape ? JpgPortraitSize.transposed() : JpgPortraitSize;
}

QRectF JpgPageRect(TPrinterOrientation orientation)
{
    const QSize size = JpgImageSize(orientation);
    return QRectF(-JpgCutPixels, -JpgCutPixels, size.width() + 2 * JpgCutPixels,
                  size.height() + 2 * JpgCutPixels);
}

QString ChangeFileExt(const QString &FileName, const QString &extension)
{
    const qsizetype folderEnd =
        std::max(FileName.lastIndexOf(QLatin1Char('/')), FileName.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = FileName.lastIndexOf(QLatin1Char('.'));
    if (dot <= folderEnd)
        return FileName + extension;
    return FileName.left(dot) + extension;
}

QString JpgPageFileName(const QString &FileName, int page)
{
    return ChangeFileExt(FileName, QLatin1Char('-') + QString::number(page) + QStringLiteral(".jpg"));
}

QString DissipationPdfFileName(const QString &FileName)
{
    return ChangeFileExt(FileName, QStringLiteral(".DIS.PDF"));
}

QImage JpgPageImage(const PageStore &store, int index)
{
    const TPrinterOrientation orientation = store.Orientation();
    QImage image(JpgImageSize(orientation), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    store.PaintPage(index, painter, JpgPageRect(orientation));
    painter.end();
    return image;
}

exportfiles::TWriteResult WriteJpgPages(const QString &FileName, const PageStore &store,
                                        const TPageProgress &progress)
{
    using exportfiles::TWriteResult;
    vectorstate::ClearUpperState();
    if (store.PageCount() == 0)
        return TWriteResult::Done();
    // Every page goes to a new file without a name, and none takes its target's place
    // until all are on the disk and closed: a page that fails to be written, synced or
    // closed, or a killed export, leaves the earlier series whole, never new pages
    // beside old ones.
    std::vector<std::unique_ptr<SafeFileWriter>> pages;
    for (int index = 0; index < store.PageCount(); ++index) {
        const QString pageFile = JpgPageFileName(FileName, index + 1);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpg");
        QString reason;
        bool written = writer.write(JpgPageImage(store, index));
        if (!written) {
            reason = writer.errorString();
        } else {
            auto page = std::make_unique<SafeFileWriter>(pageFile);
            written = page->open() && page->write(bytes) && page->sync();
            if (written)
                pages.push_back(std::move(page));
            else
                reason = page->errorString();
        }
        if (progress)
            progress(index + 1);
        if (!written)
            return TWriteResult::Failure(pageFile, reason);
    }
    // Every page closed before the first is renamed, so that a close that fails leaves
    // no page of the new series in place.
    for (bool (SafeFileWriter::*step)() : {&SafeFileWriter::seal, &SafeFileWriter::commit}) {
        for (int index = 0; index < int(pages.size()); ++index) {
            if (!(*pages[std::size_t(index)].*step)())
                return TWriteResult::Failure(JpgPageFileName(FileName, index + 1),
                                             pages[std::size_t(index)]->errorString());
        }
    }
    RemovePagesFrom(FileName, store.PageCount() + 1);
    return TWriteResult::Done();
}

exportfiles::TWriteResult WritePdf(const QString &FileName, const PageStore &store)
{
    using exportfiles::TWriteResult;
    vectorstate::ClearUpperState();
    if (store.PageCount() == 0)
        return TWriteResult::Done();
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // Qt's PDF engine deflates every content stream with zlib.
        QPdfWriter writer(&buffer);
        writer.setPageLayout(PdfPageLayout(store));
        QPainter painter;
        if (!painter.begin(&writer))
            return TWriteResult::Failure(FileName, QStringLiteral("The PDF document could not be started"));
        const QRectF paper(0, 0, writer.width(), writer.height());
        for (int index = 0; index < store.PageCount(); ++index) {
            if (index > 0)
                writer.newPage();
            progress::Report(index, store.PageCount());
            store.PaintPage(index, painter, paper);
        }
        painter.end();
    }
    QString reason;
    if (!textfile::writeBytes(FileName, bytes, &reason))
        return TWriteResult::Failure(FileName, reason);
    return TWriteResult::Done();
}

} // namespace sheetexport
