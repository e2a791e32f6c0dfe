/*
 * Supports dragging and docking tool forms. ComputeDockingRect splits a form into five drop zones
 * and gives the rectangle a drop there would fill. One shared translucent window shows that
 * rectangle during a drag. TDockToolForm uses both to answer dock-over and to dock a dropped form,
 * either into its panel or into a new tab or conjoined host. Closing and showing a form keep its
 * conjoined host's caption and visibility current.
 */
#include "editor/DockingUtils.h"

#include "editor/ConjoinDockHost.h"
#include "editor/TabDockHost.h"

#include <QCloseEvent>
#include <QPalette>

// ---------------------------------------------------------------- zones

TAlign ComputeDockingRect(const QSize &ClientSize, const QPoint &MousePos, QRect &DockRect)
{
    const int W = ClientSize.width();
    const int H = ClientSize.height();
    // Zones are a fifth of the width or height. The left and right strips span the full height, so
    // they take the corners. For example, 500 by 300 gives f 100 and g 60, so the mouse at (250,
    // 30) falls in the top strip and docks into (0, 0, 500, 150).
    const int f = W / 5;
    const int g = H / 5;
    // (left, top, right, bottom), right and bottom outside the zone.
    auto inside = [&MousePos](int left, int top, int right, int bottom) {
        return left <= MousePos.x() && MousePos.x() < right && top <= MousePos.y() && MousePos.y() < bottom;
    };
    auto rect = [](int left, int top, int right, int bottom) {
        return QRect(left, top, right - left, bottom - top);
    };
    if (inside(0, 0, f, H)) {
        DockRect = rect(0, 0, W / 2, H);
        return alLeft;
    }
    if (inside(f, 0, 4 * f, g)) {
        DockRect = rect(0, 0, W, H / 2);
        return alTop;
    }
    if (inside(4 * f, 0, W, H)) {
        DockRect = rect(W / 2, 0, W, H);
        return alRight;
    }
    if (inside(f, 4 * g, 4 * f, H)) {
        DockRect = rect(0, H / 2, W, H);
        return alBottom;
    }
    if (inside(f, g, 4 * f, 4 * g)) {
        // The centre zone fills itself, not half the form.
        DockRect = rect(f, g, 4 * f, 4 * g);
        return alClient;
    }
    // A point outside the client area matches no zone, and DockRect keeps its value.
    return alNone;
}

// ---------------------------------------------------------------- drag image

TTransparentForm::TTransparentForm()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("TransparentForm"));
    // The image takes neither mouse, focus nor activation, so input stays with the windows under
    // it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowOpacity(100.0 / 255.0);
    QPalette colours = palette();
    // Filled with the highlight colour and drawn see-through by the opacity above.
    colours.setColor(QPalette::Window, colours.color(QPalette::Highlight));
    setPalette(colours);
    setAutoFillBackground(true);
}

TTransparentForm *TransparentForm()
{
    // Kept to the end of the program: a drag may start at any time.
    static TTransparentForm *form = new TTransparentForm();
    return form;
}

void TTransparentDragDockObject::DrawDragDockImage()
{
    TTransparentForm *image = TransparentForm();
    // DockRect is in screen coordinates, since the image is a top-level window.
    image->setGeometry(DockRect);
    if (image->isHidden())
        image->show();
}

void TTransparentDragDockObject::EraseDragDockImage()
{
    TransparentForm()->hide();
}

// ---------------------------------------------------------------- tool forms

TDockToolForm::TDockToolForm(QWidget *parent) : TDockClient(parent) {}

TAlign TDockToolForm::ComputeDockingRect(QRect &DockRect, const QPoint &MousePos) const
{
    QRect rect;
    // Zones are computed in the form's own coordinates, then moved to the screen.
    const TAlign align = ::ComputeDockingRect(size(), MousePos, rect);
    if (align != alNone)
        DockRect = rect.translated(mapToGlobal(QPoint(0, 0)));
    return align;
}

bool TDockToolForm::DockOver(TDragDockObject &Source, const QPoint &ScreenPos)
{
    const bool accept = AcceptsDockClient(Source.Control());
    QRect rect;
    // Accepting answers true even over no zone, the earlier DockRect then staying.
    if (accept && ComputeDockingRect(rect, mapFromGlobal(ScreenPos)) != alNone)
        Source.DockRect = rect;
    return accept;
}

void TDockToolForm::DockDrop(TDragDockObject &Source, const QPoint &ScreenPos)
{
    // Only another tool form can be dropped here; anything else is ignored.
    auto *dragged = qobject_cast<TDockToolForm *>(Source.Control());
    if (!dragged)
        return;
    QRect rect;
    const TAlign align = ComputeDockingRect(rect, mapFromGlobal(ScreenPos));
    // Already inside a dock panel, the dragged form joins that panel beside this one.
    if (auto *panel = dynamic_cast<TDockPanel *>(HostDockSite())) {
        dragged->ManualDock(panel, align, this);
        return;
    }
    // The new host takes this form's place on the screen.
    const QRect bounds = isWindow() ? geometry() : QRect(mapToGlobal(QPoint(0, 0)), size());
    if (align == alClient) {
        // A drop in the centre makes both forms tabs of a new tab host.
        auto *host = new TTabDockHost();
        host->setGeometry(bounds);
        ManualDock(host, alClient);
        dragged->ManualDock(host, alClient);
        host->show();
    } else {
        // Otherwise both go into a conjoined host, the dragged one on the chosen side of this one,
        // and neither stays a dock site.
        auto *host = new TConjoinDockHost();
        host->setGeometry(bounds);
        ManualDock(host, alNone);
        DockSite = false;
        dragged->ManualDock(host, align, this);
        dragged->DockSite = false;
        host->show();
    }
}

TDragDockObject *TDockToolForm::StartDock()
{
    return new TTransparentDragDockObject(this);
}

void TDockToolForm::closeEvent(QCloseEvent *event)
{
    // Only a close coming from outside the program emits ClosedByUser.
    if (event->spontaneous())
        emit ClosedByUser();
    if (auto *host = dynamic_cast<TConjoinDockHost *>(HostDockSite())) {
        host->UpdateCaption(this);
        // This form still counts: hidden when it was the last one showing.
        if (host->VisibleDockClientCount() <= 1)
            host->hide();
    }
    if (auto *panel = dynamic_cast<TDockPanel *>(HostDockSite()); panel && panel->ShowDockPanel)
        panel->ShowDockPanel(false, nullptr);
    event->accept();
}

void TDockToolForm::showEvent(QShowEvent *event)
{
    TDockClient::showEvent(event);
    if (auto *host = dynamic_cast<TConjoinDockHost *>(HostDockSite()))
        host->UpdateCaption(nullptr);
}
