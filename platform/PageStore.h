// The pages of one printed document, each kept as a recorded picture in
// units of 0.1 mm (A4 portrait is 2100 x 2970 units), origin top-left and
// y downwards. The preview, the printer, PDF and images all replay these
// pages; nothing is drawn twice.
//
// BeginDoc drops the old pages and opens page 1; NewPage finishes the open
// page and opens the next; EndDoc finishes the last one. EndDoc is safe to
// call whatever happened before (also after a drawing run failed halfway):
// the pages drawn so far stay. Paper type and orientation are kept from one
// document to the next.
//
// A long sounding's curves make pages of megabytes, each point two doubles:
// once a document's pages take more than a few megabytes, they are kept
// deflated, and a page is made back into a picture when it is painted, printed
// or exported; the last page made back is kept, so the page on screen repaints
// without unpacking it again. A store is used from one thread.
#pragma once

#include "platform/PageCanvas.h"
#include "platform/RecordedImages.h"

#include <QByteArray>
#include <QPicture>
#include <QRectF>
#include <QSize>

#include <memory>
#include <vector>

class QPainter;

enum TPaperType { pA4, pA3 };
enum TPrinterOrientation { poPortrait, poLandscape };

class PageStore
{
  public:
    PageStore();
    ~PageStore();
    PageStore(const PageStore &) = delete;
    PageStore &operator=(const PageStore &) = delete;

    TPaperType PaperType() const { return paperType; }
    void SetPaperType(TPaperType value) { paperType = value; }
    TPrinterOrientation Orientation() const { return orientation; }
    void SetOrientation(TPrinterOrientation value) { orientation = value; }
    // Paper size in units for the current paper type and orientation.
    QSize PaperSize() const;
    static QSize PaperSize(TPaperType paper, TPrinterOrientation orientation);

    void BeginDoc();
    void NewPage();
    void EndDoc();
    // Drops every page (and the open one).
    void Clear();
    bool Drawing() const { return recorder != nullptr; }

    // The canvas of the open page; outside a document it draws nothing.
    PageCanvas &Canvas() { return canvas; }

    // Finished pages: while page n is open this reads n - 1.
    int PageCount() const { return int(pages.size()); }
    // The recorded picture (made back from the page's data when packed).
    // Replay it through PaintPage: a picture played directly scales itself by
    // the resolution of the device.
    QPicture Page(int index) const;
    // Size of a stored page, with the paper and orientation it was drawn on.
    QSize PageSize(int index) const { return pages.at(std::size_t(index)).size; }
    TPrinterOrientation PageOrientation(int index) const { return pages.at(std::size_t(index)).orientation; }

    // Replays a page at one unit per painter unit from the painter's origin.
    void PaintPage(int index, QPainter &painter) const;
    // Replays a page stretched into the target rectangle.
    void PaintPage(int index, QPainter &painter, const QRectF &target) const;

  private:
    // A page is either its picture or, packed, the picture's data deflated
    // (qCompress) without spare capacity.
    struct StoredPage {
        QPicture picture;
        QByteArray packed;
        QSize size;
        TPrinterOrientation orientation;
    };
    struct Recorder;
    // The page made back into a picture last; index -1: none.
    struct ShownPage {
        int index = -1;
        QPicture picture;
    };

    void openPage();
    void finishPage();
    void packKeptPages();

    TPaperType paperType = pA4;
    TPrinterOrientation orientation = poPortrait;
    std::vector<StoredPage> pages;
    // What the pages of the document take as recorded.
    qsizetype documentBytes = 0;
    mutable ShownPage shown;
    std::unique_ptr<Recorder> recorder;
    // The logo is encoded once for all pages, not again on each.
    RecordedImages images;
    PageCanvas canvas;
};
