// Draws one dissipation test of a sounding as its sheet on the current page:
// title block and axes from the sounding, the test and the window's
// settings, the start pore pressure Ui and the equilibrium pore pressure U0,
// the pore-pressure and cone-resistance curves and the two time lines Tp
// (the times at which p percent of the excess pore pressure has gone).
#pragma once

#include <QImage>

class PageCanvas;
class TCpt;
class TDissipation;
class TPPDPlot;
class TSettings;

// ABitMap is the logo, none for no logo. Always True.
bool PlotAPPD(PageCanvas &ACanvas, const TCpt &ACPT, const TDissipation &ADissipation,
              const TSettings &ASettings, const QImage *ABitMap);

// The routines below work on the test's samples. The first-sample routines
// expect at least one sample.

// Time of the first sample + 0.000001 s (a first sample at time 0 then lands
// left of the logarithmic axis and is held at its edge), and its pore pressure.
void GetFirstPoint(double &X, double &Y, double PPCalfac, int TimeVal, const TDissipation &ADissipation);
// The same with the cone resistance.
void GetFirstPointQC(double &X, double &Y, const TDissipation &ADissipation);
void GetLastPoint(double &X, double &Y, double PPCalfac, const TDissipation &ADissipation);
// Largest and smallest pore pressure, from -1e39 and 1e39.
void GetMinMaxValue(double &MaxValue, double &MinValue, const TDissipation &ADissipation);
// The pore pressure at which p percent of the excess Ui - U0 has gone.
double GetValueFromPercentage(double Perc, double U0, double Ui, const TDissipation &ADissipation);
// The latest time at which the test passes that pressure; 0 when it never does.
double GetTimeFromPercentage(double Perc, double U0, double Ui, const TDissipation &ADissipation);
void DrawPPCurve(TPPDPlot &PPDPlot, double PPCalfac, PageCanvas &ACanvas, const TDissipation &ADissipation);
void DrawQcCurve(TPPDPlot &PPDPlot, double PPCalfac, PageCanvas &ACanvas, const TDissipation &ADissipation);
