// How the two tool forms (project view, header editor) dock: the zones of a form that
// a dragged form can be dropped into, the translucent rectangle that shows where it
// would land, and the rules the two forms share: what they accept, what a drop onto
// them makes (a tab host, a conjoin host, or a place in their panel) and what closing
// and showing them does to their host.
#pragma once

#include "platform/widgets/DockSites.h"

#include <QRect>
#include <QWidget>

// Where a form dropped at MousePos (client coordinates) onto a form of ClientSize would
// dock. With f = W div 5 and g = H div 5 the zones are, tested in this order, each
// holding x in [left, right) and y in [top, bottom):
//   left (0,0)-(f,H) → alLeft, left half     top (f,0)-(4f,g) → alTop, top half
//   right (4f,0)-(W,H) → alRight, right half bottom (f,4g)-(4f,H) → alBottom, bottom half
//   centre (f,g)-(4f,4g) → alClient, the centre zone itself
// Outside them all: alNone, DockRect unchanged. DockRect is in client coordinates.
TAlign ComputeDockingRect(const QSize &ClientSize, const QPoint &MousePos, QRect &DockRect);

// The drag image: a borderless, always-on-top window in the highlight colour at
// opacity 100/255 that lets the mouse through to the windows below.
class TTransparentForm : public QWidget
{
    Q_OBJECT
  public:
    TTransparentForm();
};

// The one drag image, made at the first drag and kept to the end of the program.
TTransparentForm *TransparentForm();

// The drag of a tool form: shows the drag image over the dock rectangle.
class TTransparentDragDockObject : public TDragDockObject
{
  public:
    using TDragDockObject::TDragDockObject;

    bool GetEraseWhenMoving() override { return false; }
    void DrawDragDockImage() override;
    void EraseDragDockImage() override;
};

// What the project view and the header editor share.
class TDockToolForm : public TDockClient
{
    Q_OBJECT
  public:
    explicit TDockToolForm(QWidget *parent = nullptr);

    // ComputeDockingRect on this form: MousePos in its client coordinates, DockRect
    // in screen coordinates.
    TAlign ComputeDockingRect(QRect &DockRect, const QPoint &MousePos) const;

    // FormDockOver: accepts what AcceptsDockClient accepts and shows its zone.
    bool DockOver(TDragDockObject &Source, const QPoint &ScreenPos) override;
    // CMDockClient: the drop of a tool form onto this one.
    void DockDrop(TDragDockObject &Source, const QPoint &ScreenPos) override;

  protected:
    virtual bool AcceptsDockClient(TDockClient *Client) const = 0;
    // FormStartDock.
    TDragDockObject *StartDock() override;
    // FormClose: the host learns of it; the form is hidden, never freed.
    void closeEvent(QCloseEvent *event) override;
    // FormShow.
    void showEvent(QShowEvent *event) override;
};
