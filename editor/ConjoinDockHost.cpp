/*
 * Holds tool forms docked together in one tool window, with the dock zone F_Zone laying them out
 * and supplying the client list that every other method reads. A drag over the host asks the zone
 * which side the drop takes, and each drop or undock rebuilds the caption from the visible tool
 * forms. An undock that leaves one form closes the host, which floats that form and frees itself.
 */
#include "editor/ConjoinDockHost.h"

#include "editor/DockingUtils.h"

#include <QCloseEvent>
#include <QSplitter>

namespace
{

bool IsToolForm(const QWidget *control)
{
    return qobject_cast<const TDockToolForm *>(control) != nullptr;
}

} // namespace

TConjoinDockHost::TConjoinDockHost(QWidget *parent) : QWidget(parent, Qt::Tool), F_Zone(this)
{
    setObjectName(QStringLiteral("ConjoinDockHost"));
    setWindowTitle(QStringLiteral("ConjoinDockHost"));
    resize(590, 303);
}

void TConjoinDockHost::UpdateCaption(QWidget *Exclude)
{
    QString caption;
    for (TDockClient *client : DockClients())
        if (IsToolForm(client) && !client->isHidden() && client != Exclude)
            caption += client->windowTitle() + QLatin1Char(' ');
    setWindowTitle(caption);
}

void TConjoinDockHost::DoFloat(TDockClient *AControl)
{
    // The new rectangle starts at the control's current top-left corner on screen and takes the
    // size kept in UndockWidth and UndockHeight, so the control floats in place.
    AControl->ManualFloat(
        QRect(AControl->mapToGlobal(QPoint(0, 0)), QSize(AControl->UndockWidth, AControl->UndockHeight)));
}

void TConjoinDockHost::InsertControl(TDockClient *Client, TAlign Align, TDockClient *DropOn)
{
    F_Zone.Insert(Client, Align, DropOn);
}

bool TConjoinDockHost::GetSiteInfo(TDockClient *Client) const
{
    return IsToolForm(Client);
}

bool TConjoinDockHost::DockOver(TDragDockObject &Source, const QPoint &ScreenPos)
{
    TDockSite::DockOver(Source, ScreenPos);
    // After the base handling, the zone chooses the drop side from the pointer position and the
    // control dropped on; only tool forms are accepted.
    Source.DropAlign = F_Zone.AlignAt(ScreenPos, Source.DropOnControl);
    return IsToolForm(Source.Control());
}

void TConjoinDockHost::DockDropped(TDockClient *)
{
    UpdateCaption(nullptr);
    F_Zone.Splitter()->refresh();
}

void TConjoinDockHost::UnDock(TDockClient *Client, TDockSite *NewTarget)
{
    if (IsToolForm(Client))
        Client->DockSite = true;
    // Closing now would free the host under the undock; it closes once that is done.
    if (DockClientCount() == 2 && NewTarget != this)
        QMetaObject::invokeMethod(
            this, [this] { FormClose(); }, Qt::QueuedConnection);
    // The leaving client is passed as Exclude because, as the count above shows, it is still among
    // the clients while the undock runs.
    UpdateCaption(Client);
}

void TConjoinDockHost::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

void TConjoinDockHost::FormClose()
{
    const QList<TDockClient *> clients = DockClients();
    // With exactly one client, that client is floated and the host is deleted later; with any
    // other count the host is only hidden.
    if (clients.size() == 1) {
        DoFloat(clients.first());
        deleteLater();
    }
    hide();
}
