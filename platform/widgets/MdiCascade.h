// Cascading the document windows the way desktop programs do: each window about two
// thirds of the document area, every next one a title bar's height lower and further
// right, the active one on top; a single window fills the area. Qt's own cascade
// shrinks every window to the smallest size its contents allow.
#pragma once

#include <QRect>
#include <QSize>

#include <vector>

class QMdiArea;

// The frames of Count cascaded windows in an area of that size, first window first.
// When the next frame would leave the area the cascade starts again at the top left.
std::vector<QRect> CascadeFrames(const QSize &Area, int Count, int TitleBarHeight);

// A cascade frame for a window that cannot be made smaller than Smallest without
// cutting off its contents (the docked data editor, whose buttons are at its bottom):
// the frame grown to that size and moved back into the area as far as it takes, so
// that the whole window can be seen when it is brought to the front. Other frames
// stay as they are.
QRect FrameWithin(const QRect &Frame, const QSize &Smallest, const QSize &Area);

// Cascades the area's visible windows in the order they were made, the active window
// last (on top). Minimised and maximised windows are brought back to normal first; a
// window is given no less room than its contents need (FrameWithin).
void CascadeDocumentWindows(QMdiArea &Area);
