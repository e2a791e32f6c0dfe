/*
 * Lets client widgets be dragged by their grip strip onto sites that take them into a layout, or
 * off them into a floating window. Each site adds itself to one shared list when built and leaves
 * it when destroyed, and FindDockSite searches that list by screen position. A press, a move past
 * the drag distance, further moves and the release run BeginDockDrag, MoveDockDrag and
 * EndDockDrag, which fill a TDragDockObject through the site's GetSiteInfo and DockOver and end in
 * DockDrop, a move or ManualFloat. TDockPanel is a site inside a title-less QDockWidget whose
 * TDockZone places its clients in one splitter.
 */
#include "platform/widgets/DockSites.h"

#include <QApplication>
#include <QDockWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// Built on first use; it holds raw pointers, kept valid by the removal in the destructor.
QList<TDockSite *> &Sites()
{
    static QList<TDockSite *> sites;
    return sites;
}

QRect ScreenRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// The margin around a site within which a drag still finds it: what lets a hidden,
// zero-wide panel take a drop at all.
constexpr int InfluenceMargin = 10;

} // namespace

// ---------------------------------------------------------------- TDockSite

TDockSite::TDockSite()
{
    Sites().append(this);
}

TDockSite::~TDockSite()
{
    Sites().removeAll(this);
}

// A hidden site gives an empty rectangle, which contains no point, so FindDockSite never picks it.
QRect TDockSite::InfluenceRect() const
{
    const QWidget *widget = SiteWidget();
    if (!widget->isVisible())
        return QRect();
    return ScreenRect(widget).adjusted(-InfluenceMargin, -InfluenceMargin, InfluenceMargin, InfluenceMargin);
}

bool TDockSite::GetSiteInfo(TDockClient *) const
{
    return true;
}

// By default the drop fills the whole site, with no client to place beside.
bool TDockSite::DockOver(TDragDockObject &Source, const QPoint &)
{
    Source.DockRect = ScreenRect(SiteWidget());
    Source.DropAlign = alClient;
    Source.DropOnControl = nullptr;
    return true;
}

void TDockSite::DockDrop(TDragDockObject &Source, const QPoint &)
{
    // Docks Source.Control() here with the align and client that DockOver left in Source.
    Source.Control()->ManualDock(this, Source.DropAlign, Source.DropOnControl);
}

int TDockSite::VisibleDockClientCount() const
{
    int count = 0;
    for (TDockClient *client : DockClients())
        if (!client->isHidden())
            ++count;
    return count;
}

// The base site keeps no layout of its own; TDockPanel places clients through its zone and passes
// UnDock and DockDropped to its handlers.
void TDockSite::InsertControl(TDockClient *, TAlign, TDockClient *) {}

void TDockSite::RemoveControl(TDockClient *) {}

void TDockSite::UnDock(TDockClient *, TDockSite *) {}

void TDockSite::DockDropped(TDockClient *) {}

// A site whose DockSite flag is off, the dragged client itself and every site inside it are passed
// over, so a client never docks into itself.
TDockSite *TDockSite::FindDockSite(const QPoint &ScreenPos, TDockClient *Dragged)
{
    QList<TDockSite *> candidates;
    for (TDockSite *site : Sites()) {
        QWidget *widget = site->SiteWidget();
        if (!site->DockSite || widget == Dragged || (Dragged && Dragged->isAncestorOf(widget)))
            continue;
        if (site->InfluenceRect().contains(ScreenPos))
            candidates << site;
    }
    // Sites inside others (a form docked in a panel) come before their container.
    for (TDockSite *site : candidates) {
        bool inner = true;
        for (TDockSite *other : candidates)
            if (other != site && site->SiteWidget()->isAncestorOf(other->SiteWidget()))
                inner = false;
        if (inner)
            return site;
    }
    return nullptr;
}

// ---------------------------------------------------------------- TDockZone

TDockZone::TDockZone(QWidget *Site)
{
    // The zone fills its site with a single splitter, vertical until Insert turns it; its children
    // cannot be collapsed, so the handle cannot shrink a client away.
    auto *layout = new QVBoxLayout(Site);
    layout->setContentsMargins(0, 0, 0, 0);
    F_Splitter = new QSplitter(Qt::Vertical, Site);
    F_Splitter->setChildrenCollapsible(false);
    layout->addWidget(F_Splitter);
}

QList<TDockClient *> TDockZone::Clients() const
{
    QList<TDockClient *> clients;
    for (int i = 0; i < F_Splitter->count(); ++i)
        if (auto *client = qobject_cast<TDockClient *>(F_Splitter->widget(i)))
            clients << client;
    return clients;
}

void TDockZone::Insert(TDockClient *Client, TAlign Align, TDockClient *DropOn)
{
    // others is the count without Client itself. The orientation follows Align only while the zone
    // holds no other client or exactly one, when the first split is made; after that the splitter
    // keeps its direction.
    const int others = F_Splitter->count() - (F_Splitter->indexOf(Client) >= 0 ? 1 : 0);
    if (others <= 0 || (others == 1 && F_Splitter->indexOf(Client) < 0)) {
        if (Align == alLeft || Align == alRight)
            F_Splitter->setOrientation(Qt::Horizontal);
        else if (Align == alTop || Align == alBottom)
            F_Splitter->setOrientation(Qt::Vertical);
    }
    // Example: the zone holds A, and B dropped with alRight on A turns the splitter horizontal and
    // goes to index indexOf(A) + 1 = 1. alClient, or alRight and alBottom without DropOn, append
    // at the end; alLeft or alTop without DropOn put the client first. A DropOn equal to Client is
    // ignored.
    const int dropIndex = DropOn && DropOn != Client ? F_Splitter->indexOf(DropOn) : -1;
    int index = F_Splitter->count();
    if (Align == alLeft || Align == alTop)
        index = dropIndex >= 0 ? dropIndex : 0;
    else if ((Align == alRight || Align == alBottom) && dropIndex >= 0)
        index = dropIndex + 1;
    F_Splitter->insertWidget(index, Client);
}

// The first visible client under the point becomes DropOn, and the side whose edge is nearest is
// the align, ties going to left or right. Example: in a client 200 × 100, the point (30, 40) gives
// dx = 30, dy = 40, so alLeft; (100, 10) gives dx = 100, dy = 10, so alTop. No client under the
// point gives alClient and no DropOn.
TAlign TDockZone::AlignAt(const QPoint &ScreenPos, TDockClient *&DropOn) const
{
    DropOn = nullptr;
    for (TDockClient *client : Clients()) {
        if (client->isHidden())
            continue;
        const QRect rect = ScreenRect(client);
        if (!rect.contains(ScreenPos))
            continue;
        DropOn = client;
        const QPoint p = ScreenPos - rect.topLeft();
        const int dx = std::min(p.x(), rect.width() - p.x());
        const int dy = std::min(p.y(), rect.height() - p.y());
        if (dy < dx)
            return p.y() < rect.height() / 2 ? alTop : alBottom;
        return p.x() < rect.width() / 2 ? alLeft : alRight;
    }
    return alClient;
}

// ---------------------------------------------------------------- TDockClient

TDockClient::TDockClient(QWidget *parent) : QWidget(parent)
{
    // The grip strip, with caption and close button, sits above the body; the filters on strip and
    // caption hand their mouse events to eventFilter for dragging. A client built without a parent
    // starts as a floating window.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    F_Grip = new QWidget(this);
    F_Grip->setObjectName(QStringLiteral("GripStrip"));
    F_Grip->setCursor(Qt::SizeAllCursor);
    F_Grip->setAutoFillBackground(true);
    F_Grip->setBackgroundRole(QPalette::Mid);
    auto *grip = new QHBoxLayout(F_Grip);
    grip->setContentsMargins(4, 1, 1, 1);
    F_GripCaption = new QLabel(F_Grip);
    F_CloseButton = new QToolButton(F_Grip);
    F_CloseButton->setObjectName(QStringLiteral("GripCloseButton"));
    F_CloseButton->setAutoRaise(true);
    F_CloseButton->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    F_CloseButton->setCursor(Qt::ArrowCursor);
    grip->addWidget(F_GripCaption, 1);
    grip->addWidget(F_CloseButton);
    connect(F_CloseButton, &QToolButton::clicked, this, [this] {
        // ClosedByUser goes out before close(), while the client is still open.
        emit ClosedByUser();
        close();
    });
    F_Grip->installEventFilter(this);
    F_GripCaption->installEventFilter(this);
    F_Body = new QWidget(this);
    layout->addWidget(F_Grip);
    layout->addWidget(F_Body, 1);
    if (!parent)
        setWindowFlags(FloatingFlags());
}

TDockClient::~TDockClient()
{
    F_Drag.reset();
}

QRect TDockClient::InfluenceRect() const
{
    // A form is found only over itself: the margin would put a drop beside it into
    // none of its zones.
    return isVisible() ? ScreenRect(this) : QRect();
}

Qt::WindowFlags TDockClient::FloatingFlags() const
{
    return Qt::Tool;
}

void TDockClient::Reparent(QWidget *NewParent, Qt::WindowFlags Flags)
{
    setParent(NewParent, Flags);
}

void TDockClient::ManualDock(TDockSite *Site, TAlign Align, TDockClient *DropOn)
{
    // The old host hears of the move first, together with the new site, before it lets the client
    // go.
    TDockSite *old = F_Host;
    if (old)
        old->UnDock(this, Site);
    // Taken before reparenting: setParent hides a widget, and setVisible below restores what it
    // was.
    const bool visible = !isHidden();
    if (old)
        old->RemoveControl(this);
    // Reparenting is skipped when the client already sits in this site's widget.
    if (old != Site || parentWidget() != Site->SiteWidget())
        Reparent(Site->SiteWidget(), Qt::Widget);
    F_Host = Site;
    Site->InsertControl(this, Align, DropOn);
    setVisible(visible);
    // DockDropped comes last, when the client is placed and shown as before.
    Site->DockDropped(this);
}

void TDockClient::ManualFloat(const QRect &ScreenRect)
{
    TDockSite *old = F_Host;
    if (old)
        old->UnDock(this, nullptr);
    const bool visible = !isHidden();
    if (old)
        old->RemoveControl(this);
    if (!isWindow())
        Reparent(nullptr, FloatingFlags());
    F_Host = nullptr;
    setGeometry(ScreenRect);
    // The floating size is kept for a later drag off a site.
    UndockWidth = ScreenRect.width();
    UndockHeight = ScreenRect.height();
    setVisible(visible);
}

TDragDockObject *TDockClient::StartDock()
{
    return new TDragDockObject(this);
}

void TDockClient::BeginDockDrag()
{
    F_Drag.reset(StartDock());
    // The cursor's place on the client, so a floating client moves with the cursor where it was
    // grabbed; a cursor already outside the client gets (10, 10).
    F_GrabOffset = QCursor::pos() - mapToGlobal(QPoint(0, 0));
    if (!rect().contains(F_GrabOffset))
        F_GrabOffset = QPoint(10, 10);
}

void TDockClient::MoveDockDrag(const QPoint &ScreenPos)
{
    if (!F_Drag)
        return;
    TDockSite *site = TDockSite::FindDockSite(ScreenPos, this);
    bool accept = false;
    if (site && site->GetSiteInfo(this)) {
        // Align and target are reset before each DockOver, so an answer from an earlier site never
        // stays.
        F_Drag->DropAlign = alClient;
        F_Drag->DropOnControl = nullptr;
        accept = site->DockOver(*F_Drag, ScreenPos);
    }
    if (F_Drag->GetEraseWhenMoving())
        F_Drag->EraseDragDockImage();
    // No site, or one that refuses, leaves no target, and the image is erased.
    F_Drag->DragTarget = accept ? site : nullptr;
    if (accept)
        F_Drag->DrawDragDockImage();
    else
        F_Drag->EraseDragDockImage();
}

void TDockClient::EndDockDrag(const QPoint &ScreenPos)
{
    if (!F_Drag)
        return;
    // One last move makes the target match the release point.
    MoveDockDrag(ScreenPos);
    // F_Drag is empty from here on, so events during DockDrop find no drag running.
    const std::unique_ptr<TDragDockObject> drag = std::move(F_Drag);
    drag->EraseDragDockImage();
    // Example: grabbed at (10, 10) and released over no site at (500, 300), a floating client
    // moves its top-left to (490, 290), and a docked one floats there with its last floating size.
    if (drag->DragTarget) {
        drag->DragTarget->DockDrop(*drag, ScreenPos);
    } else if (Floating()) {
        move(ScreenPos - F_GrabOffset);
    } else {
        ManualFloat(QRect(ScreenPos - F_GrabOffset, QSize(UndockWidth, UndockHeight)));
    }
}

bool TDockClient::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == F_Grip || watched == F_GripCaption) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton) {
                F_Pressed = true;
                F_PressPos = mouse->globalPosition().toPoint();
                return true;
            }
            break;
        }
        case QEvent::MouseMove: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            const QPoint pos = mouse->globalPosition().toPoint();
            // The drag starts only once the pointer has moved the start drag distance from the
            // press, as Manhattan length; a press and release without it does nothing, as
            // EndDockDrag finds no drag.
            if (F_Pressed && !F_Drag &&
                (pos - F_PressPos).manhattanLength() >= QApplication::startDragDistance())
                BeginDockDrag();
            if (F_Drag)
                MoveDockDrag(pos);
            // Moves are taken from the grip while the button is held, and passed on otherwise.
            return F_Pressed;
        }
        case QEvent::MouseButtonRelease: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton && F_Pressed) {
                F_Pressed = false;
                EndDockDrag(mouse->globalPosition().toPoint());
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TDockClient::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowTitleChange)
        F_GripCaption->setText(windowTitle());
    QWidget::changeEvent(event);
}

void TDockClient::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Only a floating size is kept; the size a splitter gives a docked client leaves it alone.
    if (isWindow()) {
        UndockWidth = width();
        UndockHeight = height();
    }
}

// ---------------------------------------------------------------- TDockPanel

TDockPanel::TDockPanel(QMainWindow *Window, Qt::DockWidgetArea Area, const QString &Name)
    : QWidget(nullptr), F_Window(Window), F_Area(Area), F_Zone(this)
{
    // The panel is the content of a dock widget that cannot be moved, floated or closed, in one
    // area only, and hidden until SetWidth gives it a width.
    setObjectName(Name);
    F_Dock = new QDockWidget(Window);
    F_Dock->setObjectName(Name + QStringLiteral("Dock"));
    // No title bar: an empty widget in its place. A bare QWidget has no size hint
    // (-1 x -1), which the dock adds to its content and then asks for a negative
    // minimum height; an empty layout without margins makes it 0 x 0.
    auto *noTitleBar = new QWidget(F_Dock);
    auto *noTitleBarLayout = new QHBoxLayout(noTitleBar);
    noTitleBarLayout->setContentsMargins(0, 0, 0, 0);
    F_Dock->setTitleBarWidget(noTitleBar);
    F_Dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    F_Dock->setAllowedAreas(Area);
    F_Dock->setWidget(this);
    Window->addDockWidget(Area, F_Dock);
    F_Dock->hide();
}

QRect TDockPanel::InfluenceRect() const
{
    if (F_Dock->isVisible())
        return TDockSite::InfluenceRect();
    // A hidden panel still takes drops along the edge of the central widget on its side, in a
    // strip 2 × InfluenceMargin wide. Example: a central widget from x 100 to 899 gives a left
    // panel x 90 to 109, and a right one, from x 900, x 890 to 909; any area but the left is taken
    // as the right.
    const QWidget *centre = F_Window->centralWidget();
    if (!centre || !centre->isVisible())
        return QRect();
    const QRect c = ScreenRect(centre);
    const int x = F_Area == Qt::LeftDockWidgetArea ? c.left() : c.right() + 1;
    return QRect(x, c.top(), 0, c.height()).adjusted(-InfluenceMargin, 0, InfluenceMargin, 0);
}

void TDockPanel::SetWidth(int Value)
{
    F_Width = Value;
    // A width of zero or less hides the dock; a positive one shows it and asks the main window for
    // that width.
    if (Value <= 0) {
        F_Dock->hide();
        return;
    }
    F_Dock->show();
    F_Window->resizeDocks({F_Dock}, {Value}, Qt::Horizontal);
}

void TDockPanel::InsertControl(TDockClient *Client, TAlign Align, TDockClient *DropOn)
{
    F_Zone.Insert(Client, Align, DropOn);
}

bool TDockPanel::GetSiteInfo(TDockClient *Client) const
{
    // With no handler set, every client is accepted.
    return OnGetSiteInfo ? OnGetSiteInfo(Client) : true;
}

bool TDockPanel::DockOver(TDragDockObject &Source, const QPoint &ScreenPos)
{
    // The base fills DockRect with the whole panel, the zone then picks align and target client,
    // and OnDockOver, when set, has the last word.
    TDockSite::DockOver(Source, ScreenPos);
    Source.DropAlign = F_Zone.AlignAt(ScreenPos, Source.DropOnControl);
    return OnDockOver ? OnDockOver(Source, ScreenPos) : true;
}

void TDockPanel::UnDock(TDockClient *Client, TDockSite *NewTarget)
{
    if (OnUnDock)
        OnUnDock(Client, NewTarget);
}

void TDockPanel::DockDropped(TDockClient *Client)
{
    if (OnDockDrop)
        OnDockDrop(Client);
}
