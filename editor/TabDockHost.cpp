/*
 * A tool window whose tab control holds docked tool forms, one tab each. The docking code calls
 * InsertControl and RemoveControl to add and remove pages, GetSiteInfo and DockOver to accept only
 * TDockToolForm clients, and UnDock when a client leaves. When a single client remains, FormClose
 * floats it as a window of its own and deletes the host; closing the window takes the same path.
 */
#include "editor/TabDockHost.h"

#include "editor/DockingUtils.h"

#include <QCloseEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{

bool IsToolForm(const QWidget *control)
{
    // qobject_cast gives null for any widget that is not a TDockToolForm, and for null.
    return qobject_cast<const TDockToolForm *>(control) != nullptr;
}

} // namespace

TTabDockHost::TTabDockHost(QWidget *parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("TabDockHost"));
    setWindowTitle(QStringLiteral("TabDockHost"));
    resize(492, 275);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1);
}

QWidget *TTabDockHost::SiteWidget() const
{
    return PageControl1;
}

QList<TDockClient *> TTabDockHost::DockClients() const
{
    QList<TDockClient *> clients;
    for (int i = 0; i < PageControl1->count(); ++i)
        if (auto *client = qobject_cast<TDockClient *>(PageControl1->widget(i)))
            clients << client;
    return clients;
}

void TTabDockHost::InsertControl(TDockClient *Client, TAlign, TDockClient *)
{
    // Alignment and drop target are ignored: each client is appended as a new tab captioned with
    // its window title.
    PageControl1->addTab(Client, Client->windowTitle());
}

void TTabDockHost::RemoveControl(TDockClient *Client)
{
    const int index = PageControl1->indexOf(Client);
    // A client that is not on any page (index -1) is ignored.
    if (index >= 0)
        PageControl1->removeTab(index);
}

bool TTabDockHost::GetSiteInfo(TDockClient *Client) const
{
    return IsToolForm(Client);
}

bool TTabDockHost::DockOver(TDragDockObject &Source, const QPoint &ScreenPos)
{
    TDockSite::DockOver(Source, ScreenPos);
    // The base feedback runs first; the drop is allowed only for tool forms.
    return IsToolForm(Source.Control());
}

// A move within this host (NewTarget == this) never closes it. The queued FormClose acts only if a
// single client is left by the time it runs.
void TTabDockHost::UnDock(TDockClient *, TDockSite *NewTarget)
{
    // Closing now would free the host under the undock; it closes once that is done.
    if (DockClientCount() == 2 && NewTarget != this)
        QMetaObject::invokeMethod(
            this, [this] { FormClose(); }, Qt::QueuedConnection);
}

void TTabDockHost::closeEvent(QCloseEvent *event)
{
    FormClose();
    // Always accepted; FormClose has already floated the last client or left the clients in place.
    event->accept();
}

void TTabDockHost::FormClose()
{
    const QList<TDockClient *> clients = DockClients();
    // With one client left, it is floated at its current screen position with its undock size and
    // the host is deleted later. With more clients, the host is only hidden.
    if (clients.size() == 1) {
        TDockClient *client = clients.first();
        client->ManualFloat(
            QRect(client->mapToGlobal(QPoint(0, 0)), QSize(client->UndockWidth, client->UndockHeight)));
        // deleteLater rather than delete, because this can run inside the host's own event
        // handling.
        deleteLater();
    }
    hide();
}
