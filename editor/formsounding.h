// The sounding document window: one sounding with its plot settings, dissipation tests
// and plot pages, shown as a child window of the main window's document area. A
// document window is a sounding window when it is a TSoundingForm.
//
// So far the window holds what the preferences dialog and the signal toggles use: its
// sounding, settings, the two rows of page tabs and the redraw entry points. Reading
// the plot settings, the previews and the drawing arrive with the window's own work.
#pragma once

#include "model/PlotPage.h"
#include "model/SettingsXML.h"
#include "model/dissipation.h"
#include "model/sounding.h"

#include <QMdiSubWindow>
#include <memory>
#include <vector>

class QTabBar;

class TSoundingForm : public QMdiSubWindow
{
    Q_OBJECT
  public:
    explicit TSoundingForm(QWidget *parent = nullptr);
    ~TSoundingForm() override;

    // The sounding shown; nullptr until one is given. Owned by the window.
    TCpt *fssounding() const { return F_Sounding.get(); }
    // Gives the window its sounding; from then on the window owns it.
    void sounding(std::unique_ptr<TCpt> ASounding);
    // Appends a dissipation test of the sounding; the window owns it.
    void sounding(std::unique_ptr<TDissipation> ADissipation);

    // The window's plot settings; they use the window's page list.
    TSettings Settings;
    // Dissipation tests in the order of the sounding's ChildFileNames.
    std::vector<std::unique_ptr<TDissipation>> DissipationList;
    // Plot pages of the page-layout plot.
    TPageList Pages;

    // The two rows of page tabs above the plot preview; setting an index selects a tab.
    QTabBar *PrintPreviewTabControl;
    QTabBar *PlotsPageTabControl;

    // Recompute the derived signals and redraw the standard sheets, respectively the
    // page-layout sheets (one per plot page).
    virtual void drawGraph();
    virtual void drawGraph2();

  private:
    std::unique_ptr<TCpt> F_Sounding;
};
