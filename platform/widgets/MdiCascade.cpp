/*
 * Lays out the visible sub-windows of an MDI area as a cascade. CascadeDocumentWindows collects
 * the windows in order. CascadeFrames computes one frame per window from the viewport size and the
 * title-bar height. FrameWithin then enlarges any frame that is smaller than its window's minimum
 * size hint.
 */
#include "platform/widgets/MdiCascade.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

#include <algorithm>

std::vector<QRect> CascadeFrames(const QSize &Area, int Count, int TitleBarHeight)
{
    std::vector<QRect> frames;
    if (Count <= 0 || Area.isEmpty())
        return frames;
    if (Count == 1) {
        frames.emplace_back(QPoint(0, 0), Area);
        return frames;
    }
    // Each side is two thirds of the area, at least one pixel: a 900 by 600 area gives 600 by 400
    // frames.
    const QSize size(std::max(1, Area.width() * 2 / 3), std::max(1, Area.height() * 2 / 3));
    const int step = std::max(1, TitleBarHeight);
    int offset = 0;
    for (int i = 0; i < Count; ++i) {
        // In that area with a 30-pixel step, frames start at offsets 0, 30 and so on up to 180,
        // because 180 + 400 = 580 still fits. The eighth frame, at 210 + 400 = 610, would not fit,
        // so it goes back to 0.
        if (offset + size.width() > Area.width() || offset + size.height() > Area.height())
            offset = 0;
        frames.emplace_back(QPoint(offset, offset), size);
        offset += step;
    }
    return frames;
}

QRect FrameWithin(const QRect &Frame, const QSize &Smallest, const QSize &Area)
{
    if (Frame.width() >= Smallest.width() && Frame.height() >= Smallest.height())
        return Frame;
    const QSize size = Frame.size().expandedTo(Smallest);
    // The frame is pushed left and up only as far as the area needs, never past the top left
    // corner; a frame wider than the area gets x = 0.
    const int x = std::max(0, std::min(Frame.x(), Area.width() - size.width()));
    const int y = std::max(0, std::min(Frame.y(), Area.height() - size.height()));
    return QRect(QPoint(x, y), size);
}

void CascadeDocumentWindows(QMdiArea &Area)
{
    std::vector<QMdiSubWindow *> windows;
    QMdiSubWindow *active = Area.activeSubWindow();
    for (QMdiSubWindow *window : Area.subWindowList(QMdiArea::CreationOrder)) {
        // The active window is left out here and added last, so it gets the final frame and is
        // raised last, ending on top.
        if (window->isHidden() || window == active)
            continue;
        windows.push_back(window);
    }
    if (active && !active->isHidden())
        windows.push_back(active);
    if (windows.empty())
        return;

    const int titleBar = Area.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.front());
    const QSize area = Area.viewport()->size();
    const std::vector<QRect> frames = CascadeFrames(area, int(windows.size()), titleBar);
    for (std::size_t i = 0; i < windows.size(); ++i) {
        QMdiSubWindow *window = windows[i];
        // The window is brought back to normal first, so the frame set below is the one it
        // actually shows.
        if (window->isMinimized() || window->isMaximized())
            window->showNormal();
        window->setGeometry(FrameWithin(frames[i], window->minimumSizeHint(), area));
        window->raise();
    }
    // The same window is made active again after the rearranging.
    if (active)
        Area.setActiveSubWindow(active);
}
