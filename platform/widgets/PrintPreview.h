// The print preview: a scrollable view of one page at a time of the pages it
// keeps in its page store, on a grey background, at a zoom in percent of the
// real paper size (100 shows a page as large as it prints, by the screen's
// logical resolution).
//
// A drawing run opens the document with BeginDoc, draws on Canvas(), starts
// pages with NewPage and closes with EndDoc; the preview is busy in between
// and shows the new pages once the document is closed. The pages stay until
// the next run, so printing, PDF and images replay what the screen shows.
#pragma once

#include "platform/PageStore.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QRect>
#include <optional>

class PageCanvas;

class TPrintPreview : public QAbstractScrollArea
{
    Q_OBJECT
  public:
    // How the zoom follows the size of the view.
    enum TZoomState { zsZoomOther, zsZoomToFit, zsZoomToWidth };

    static constexpr int ZoomMin = 10;
    static constexpr int ZoomMax = 1000;
    // Grey around the page, in pixels.
    static constexpr int PageMargin = 10;

    explicit TPrintPreview(QWidget *parent = nullptr);

    PageStore &Store() { return FStore; }
    const PageStore &Store() const { return FStore; }

    // Paper of the pages still to be drawn.
    TPaperType PaperType() const { return FStore.PaperType(); }
    void SetPaperType(TPaperType value) { FStore.SetPaperType(value); }
    TPrinterOrientation Orientation() const { return FStore.Orientation(); }
    void SetOrientation(TPrinterOrientation value) { FStore.SetOrientation(value); }

    // The document: drops the old pages and opens page 1; the current page
    // becomes 1.
    void BeginDoc();
    void NewPage();
    // Closes the document and shows it; safe whatever happened before.
    void EndDoc();
    // Drops every page.
    void Clear();
    // The canvas of the open page.
    PageCanvas &Canvas() { return FStore.Canvas(); }

    // True while a document is open.
    bool Busy() const { return FStore.Drawing(); }

    // Finished pages.
    int TotalPages() const { return FStore.PageCount(); }
    // The page shown, from 1; 0 without pages.
    int CurrentPage() const;
    // Shows page n, kept within the pages there are.
    void SetCurrentPage(int n);

    // Zoom in percent, kept within ZoomMin .. ZoomMax; setting it ends fitting.
    int Zoom() const;
    void SetZoom(int percent);
    TZoomState ZoomState() const { return FZoomState; }
    // The whole page in the view, and the page's width across the view; both
    // follow the view's size until the zoom is set.
    void ZoomToFit();
    void ZoomToWidth();

    // Where the current page is drawn, in the view's pixels.
    QRect PageRect() const;

    // A rectangle drawn over the view, in the view's pixels with a one-pixel pen,
    // until it is cleared. It lies on top of the pages and changes none of them, so
    // printing and exports never see it.
    void ShowSelectionRectangle(const QRect &rect, const QColor &colour);
    void ClearSelectionRectangle();
    std::optional<QRect> SelectionRectangle() const { return FSelection; }

  signals:
    void ZoomChanged(int percent);
    void CurrentPageChanged(int page);

  protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    // Pixels per page unit at the current zoom.
    double PixelsPerUnitX() const;
    double PixelsPerUnitY() const;
    // Size in units of the current page, or of the paper without pages.
    QSize ShownPageSize() const;
    QSize PagePixelSize() const;
    void ApplyZoom(double percent);
    void FitToView();
    void UpdateScrollBars();

    PageStore FStore;
    double FZoom = 100;
    TZoomState FZoomState = zsZoomOther;
    int FCurrentPage = 0;
    std::optional<QRect> FSelection;
    QColor FSelectionColour;
};
