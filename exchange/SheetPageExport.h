// The sheet pages of a sounding window saved as they are: every page as a JPEG image,
// or all pages as one PDF document. Both replay the recorded pages of a page store,
// nothing is drawn again, so the files show exactly what the preview shows.
//
// JPEG: one image per page, always 1900 x 2770 pixels (2770 x 1900 in landscape)
// whatever the paper. The page is stretched into a rectangle 50 pixels larger than the
// image on every side, so the outer band of the page margin is cut off and the scale
// differs a little between x and y; sheets have always been delivered like this.
// Pixels the page leaves uncovered are white; the encoder's defaults are used
// (baseline, quality 75).
//
// PDF: one page per stored page on the store's paper and orientation, drawn as vectors
// with text kept as text; the page contents are deflate-compressed.
//
// Files are replaced only when complete; a failed write leaves the old file.
#pragma once

#include "exchange/ExportFiles.h"
#include "platform/PageStore.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>

namespace sheetexport
{

// Told the number of pages written so far after each page.
using TPageProgress = std::function<void(int pagesDone)>;

// The image size and the rectangle a page is stretched into, by orientation.
QSize JpgImageSize(TPrinterOrientation orientation);
QRectF JpgPageRect(TPrinterOrientation orientation);

// The file name's extension (of its file-name part) replaced by `extension`, or
// `extension` appended when it has none: ("D:/a.pdf.files/S1.pdf", ".DIS.PDF") gives
// "D:/a.pdf.files/S1.DIS.PDF". Windows and Unix separators both end the folder part.
QString ChangeFileExt(const QString &FileName, const QString &extension);
// Page `page` (from 1) of a JPEG export: "S1.JPG" gives "S1-1.jpg", "S1-2.jpg", ...
QString JpgPageFileName(const QString &FileName, int page);
// The document of the dissipation sheets beside the sheet document: "S1.pdf" gives
// "S1.DIS.PDF".
QString DissipationPdfFileName(const QString &FileName);

// Page `index` (from 0) as the image a JPEG export writes, sized by the store's
// orientation.
QImage JpgPageImage(const PageStore &store, int index);

// Writes every page of the store as JPEG (see JpgPageFileName), reporting each page.
// A store without pages writes nothing and succeeds. The series is written as a whole:
// the pages are made aside and take their places only when all are written, and the
// pages of an earlier, longer series beyond the new last page are removed. Stops at the
// first page that cannot be written: a failure naming that page's file and the reason,
// and the folder holds what it held before.
exportfiles::TWriteResult WriteJpgPages(const QString &FileName, const PageStore &store,
                                        const TPageProgress &progress);

// Writes the store's pages as one PDF document. A store without pages writes nothing
// and succeeds. A failure naming the file and the reason when it cannot be written.
exportfiles::TWriteResult WritePdf(const QString &FileName, const PageStore &store);

} // namespace sheetexport
