// A window that holds the two tool forms as tabs, made when one is dropped onto the
// centre zone of the other. Its page control is the dock site.
#pragma once

#include "platform/widgets/DockSites.h"

#include <QWidget>

class QTabWidget;

class TTabDockHost : public QWidget, public TDockSite
{
    Q_OBJECT
  public:
    explicit TTabDockHost(QWidget *parent = nullptr);

    QTabWidget *PageControl1;

    QWidget *SiteWidget() const override;

    QList<TDockClient *> DockClients() const override;
    void InsertControl(TDockClient *Client, TAlign Align, TDockClient *DropOn) override;
    void RemoveControl(TDockClient *Client) override;

    // PageControl1GetSiteInfo and PageControl1DockOver: tool forms only.
    bool GetSiteInfo(TDockClient *Client) const override;
    bool DockOver(TDragDockObject &Source, const QPoint &ScreenPos) override;
    // PageControl1UnDock.
    void UnDock(TDockClient *Client, TDockSite *NewTarget) override;

  protected:
    // FormClose: with one page left it floats that page's form and frees itself;
    // otherwise it only hides.
    void closeEvent(QCloseEvent *event) override;

  private:
    // The close itself, also when the host closes itself after an undock.
    void FormClose();
};
