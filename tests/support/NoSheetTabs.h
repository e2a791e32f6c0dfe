// The tabs a sounding window would show for its standard sheets, answered and
// otherwise ignored: for drawing the sheets without a window.
#pragma once

#include "plot/PlotRoutines.h"

class TNoSheetTabs : public TStandardSheetTabs
{
  public:
    void ClearDepthPageTabs() override {}
    void ShowDepthPageTabs() override {}
    void AddDepthPageTab(const QString &) override {}
    int AddPageKindTab(const QString &) override { return kinds++; }
    void SetTabindexMagXYZDutchPlot(int) override {}

  private:
    int kinds = 0;
};
