// A window that holds the two tool forms side by side (or one above the other), made
// when one is dropped onto the edge zone of the other.
#pragma once

#include "platform/widgets/DockSites.h"

#include <QWidget>

class TConjoinDockHost : public QWidget, public TDockSite
{
    Q_OBJECT
  public:
    explicit TConjoinDockHost(QWidget *parent = nullptr);

    QWidget *SiteWidget() const override { return const_cast<TConjoinDockHost *>(this); }

    // The caption: each visible tool form's caption followed by one blank, in client
    // order, leaving out Exclude.
    void UpdateCaption(QWidget *Exclude);
    // Floats the control where it is, at its undocked size.
    void DoFloat(TDockClient *AControl);

    QList<TDockClient *> DockClients() const override { return F_Zone.Clients(); }
    void InsertControl(TDockClient *Client, TAlign Align, TDockClient *DropOn) override;

    // FormGetSiteInfo and FormDockOver: tool forms only.
    bool GetSiteInfo(TDockClient *Client) const override;
    bool DockOver(TDragDockObject &Source, const QPoint &ScreenPos) override;
    // FormDockDrop.
    void DockDropped(TDockClient *Client) override;
    // FormUnDock.
    void UnDock(TDockClient *Client, TDockSite *NewTarget) override;

  protected:
    // FormClose: with one client left it floats that client and frees itself;
    // otherwise it only hides.
    void closeEvent(QCloseEvent *event) override;

  private:
    // The close itself, also when the host closes itself after an undock.
    void FormClose();

  private:
    TDockZone F_Zone;
};
