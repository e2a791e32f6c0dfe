/*
 * Shows the pages of a PageStore one at a time, scaled from 0.1 mm units to screen pixels by the
 * zoom and the logical resolution, and moved by the two scroll bars. The zoom state decides
 * whether FitToView recomputes the zoom when the view or the page changes. ApplyZoom clamps the
 * zoom and reports it. UpdateScrollBars sizes the scroll ranges from the page's pixel size.
 * PageRect turns the scroll values back into the page's position in the view, which is where
 * paintEvent draws.
 */
#include "platform/widgets/PrintPreview.h"

#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace
{
// Page units per inch: the pages are in 0.1 mm.
constexpr double UnitsPerInch = 254.0;
} // namespace

TPrintPreview::TPrintPreview(QWidget *parent) : QAbstractScrollArea(parent)
{
    // A mid grey is set behind the page and filled by the viewport itself.
    QPalette grey = viewport()->palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    viewport()->setPalette(grey);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);
    UpdateScrollBars();
}

void TPrintPreview::BeginDoc()
{
    FStore.BeginDoc();
    // Page 0 means no page is shown until EndDoc picks one.
    FCurrentPage = 0;
    viewport()->update();
}

void TPrintPreview::NewPage()
{
    FStore.NewPage();
}

void TPrintPreview::EndDoc()
{
    FStore.EndDoc();
    // BeginDoc left the page at 0, so when there are pages this counts as a change and emits
    // CurrentPageChanged.
    SetCurrentPage(1);
    // The view is fitted again here, even when SetCurrentPage returned early (for example with no
    // pages).
    FitToView();
    UpdateScrollBars();
    viewport()->update();
}

void TPrintPreview::Clear()
{
    FStore.Clear();
    FCurrentPage = 0;
    UpdateScrollBars();
    viewport()->update();
}

int TPrintPreview::CurrentPage() const
{
    // While a run is still drawing, the page is hidden, so paintEvent and ShownPageSize never read
    // a half-drawn document.
    return Busy() ? 0 : FCurrentPage;
}

void TPrintPreview::SetCurrentPage(int n)
{
    // With 5 pages, n = 7 shows page 5 and n = 0 shows page 1; with no pages the current page is
    // 0.
    const int page = TotalPages() == 0 ? 0 : std::clamp(n, 1, TotalPages());
    if (page == FCurrentPage)
        return;
    FCurrentPage = page;
    FitToView();
    UpdateScrollBars();
    viewport()->update();
    emit CurrentPageChanged(page);
}

int TPrintPreview::Zoom() const
{
    return int(std::lround(FZoom));
}

void TPrintPreview::SetZoom(int percent)
{
    FZoomState = zsZoomOther;
    ApplyZoom(percent);
}

void TPrintPreview::ZoomToFit()
{
    FZoomState = zsZoomToFit;
    FitToView();
}

void TPrintPreview::ZoomToWidth()
{
    FZoomState = zsZoomToWidth;
    FitToView();
}

void TPrintPreview::ApplyZoom(double percent)
{
    const double zoom = std::clamp(percent, double(ZoomMin), double(ZoomMax));
    // An unchanged zoom repaints nothing and emits no ZoomChanged.
    if (zoom == FZoom)
        return;
    FZoom = zoom;
    UpdateScrollBars();
    viewport()->update();
    // The emitted value is the rounded percent, the same value Zoom() returns.
    emit ZoomChanged(Zoom());
}

void TPrintPreview::FitToView()
{
    if (FZoomState == zsZoomOther)
        return;
    const QSize page = ShownPageSize();
    // At 96 dpi one unit is 96 / 254 ≈ 0.378 px at 100 %. A page 2100 units wide in a 600-pixel
    // view (580 inside the margins) gets 100 × 580 / (2100 × 0.378) ≈ 73 %.
    const double atFull = logicalDpiX() / UnitsPerInch; // pixels per unit at 100 %
    const double atFullY = logicalDpiY() / UnitsPerInch;
    const double width = std::max(1, viewport()->width() - 2 * PageMargin);
    const double height = std::max(1, viewport()->height() - 2 * PageMargin);
    double percent = 100 * width / (page.width() * atFull);
    // Fit takes the smaller of the width and height percentages; fitting to width leaves the
    // height to scroll.
    if (FZoomState == zsZoomToFit)
        percent = std::min(percent, 100 * height / (page.height() * atFullY));
    ApplyZoom(percent);
}

double TPrintPreview::PixelsPerUnitX() const
{
    return FZoom / 100 * logicalDpiX() / UnitsPerInch;
}

double TPrintPreview::PixelsPerUnitY() const
{
    return FZoom / 100 * logicalDpiY() / UnitsPerInch;
}

QSize TPrintPreview::ShownPageSize() const
{
    if (CurrentPage() > 0)
        return FStore.PageSize(CurrentPage() - 1);
    return FStore.PaperSize();
}

QSize TPrintPreview::PagePixelSize() const
{
    const QSize page = ShownPageSize();
    return QSize(int(std::lround(page.width() * PixelsPerUnitX())),
                 int(std::lround(page.height() * PixelsPerUnitY())));
}

QRect TPrintPreview::PageRect() const
{
    const QSize size = PagePixelSize();
    const QSize view = viewport()->size();
    // A page narrower or lower than the view stands in its middle.
    const int x = size.width() + 2 * PageMargin <= view.width() ? (view.width() - size.width()) / 2
                                                                : PageMargin - horizontalScrollBar()->value();
    const int y = size.height() + 2 * PageMargin <= view.height() ? (view.height() - size.height()) / 2
                                                                  : PageMargin - verticalScrollBar()->value();
    return QRect(QPoint(x, y), size);
}

void TPrintPreview::UpdateScrollBars()
{
    const QSize size = PagePixelSize();
    const QSize view = viewport()->size();
    // The range is how far the page plus its two margins reaches beyond the view: 1000 + 20 − 800
    // = 220 for the page above, and 0 when the page fits.
    horizontalScrollBar()->setRange(0, std::max(0, size.width() + 2 * PageMargin - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setRange(0, std::max(0, size.height() + 2 * PageMargin - view.height()));
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setSingleStep(20);
}

void TPrintPreview::ShowSelectionRectangle(const QRect &rect, const QColor &colour)
{
    FSelection = rect;
    FSelectionColour = colour;
    viewport()->update();
}

void TPrintPreview::ClearSelectionRectangle()
{
    // Nothing is repainted unless a rectangle was being shown.
    if (!FSelection)
        return;
    FSelection.reset();
    viewport()->update();
}

void TPrintPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    if (const int page = CurrentPage(); page > 0) {
        // The painter state is saved and restored so the clip to the page does not cut off the
        // selection outline drawn afterwards.
        painter.save();
        const QRect rect = PageRect();
        // A dark shadow is drawn 3 pixels right and down, under the white page.
        painter.fillRect(rect.translated(3, 3), QColor(64, 64, 64));
        painter.fillRect(rect, Qt::white);
        painter.setClipRect(rect);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // Pages in the store count from 0, so page n is drawn from index n − 1, scaled into the
        // page rectangle.
        FStore.PaintPage(page - 1, painter, QRectF(rect));
        painter.restore();
    }
    if (FSelection) {
        // A pen width of 0 is Qt's cosmetic one-pixel pen at any scale.
        painter.setPen(QPen(FSelectionColour, 0));
        painter.setBrush(Qt::NoBrush);
        // The outline runs along the rectangle's own edge pixels.
        painter.drawRect(FSelection->adjusted(0, 0, -1, -1));
    }
}

void TPrintPreview::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The scroll bars are always updated after the fit, because ApplyZoom updates them only when
    // the zoom changes, while a new view size changes both ranges and page steps.
    FitToView();
    UpdateScrollBars();
}

void TPrintPreview::scrollContentsBy(int, int)
{
    // Nothing is moved here: PageRect takes the page position from the scroll bar values, so a
    // repaint is enough.
    viewport()->update();
}
