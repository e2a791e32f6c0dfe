// The curve feeders of the standard sheet. A feeder walks the samples of one
// signal and hands each to one curve operation of the sheet object, which
// places it in the sheet's depth window and scale. The feeder decides where
// the walk starts (below the pre-drilled part when that is not drawn), the
// vertical coordinate of a sample (depth, or penetration length for a signal
// placed by length; from ground level or from the height reference), and
// which end value it records for the end-value boxes.
//
// Every depth page feeds the whole signal again; the sheet object drops the
// samples outside its window. The feeders place the pen but leave the
// first-point flags to the caller (TCPTPlot::FirstPointsForNewPlot).
#pragma once

class PageCanvas;
class TCPTPlot;
class TCpt;
class TSettings;
class TSignal;

// Each feeder is named after a signal kind, but another kind may use it for
// the scale it draws on (rovztotal through Plot_qc).

// Top-left scale, end value "qc".
void Plot_qc(const TCpt &ACpt, int PageNo, const TSignal &ASignal, TCPTPlot &CPTplot, PageCanvas &ACanvas,
             bool StartAtGroundLevel, bool DoNotPlotPredrill);
// Top-left scale, end value "qc_a".
void Plot_qc_a(const TCpt &ACpt, int PageNo, const TSignal &ASignal, TCPTPlot &CPTplot, PageCanvas &ACanvas,
               bool StartAtGroundLevel, bool DoNotPlotPredrill);
// Top-left scale, end value "qc" (their sheets show no end box).
void Plot_vs(const TCpt &ACpt, int PageNo, const TSignal &ASignal, TCPTPlot &CPTplot, PageCanvas &ACanvas,
             bool StartAtGroundLevel, bool DoNotPlotPredrill);
void Plot_MagXYZ(const TCpt &ACpt, int PageNo, const TSignal &ASignal, TCPTPlot &CPTplot, PageCanvas &ACanvas,
                 bool StartAtGroundLevel, bool DoNotPlotPredrill);
void Plot_Ec_Plot(const TCpt &ACpt, int PageNo, const TSignal &ASignal, TCPTPlot &CPTplot,
                  PageCanvas &ACanvas, bool StartAtGroundLevel, bool DoNotPlotPredrill);
void Plot_Er_Plot(const TCpt &ACpt, int PageNo, const TSignal &ASignal, TCPTPlot &CPTplot,
                  PageCanvas &ACanvas, bool StartAtGroundLevel, bool DoNotPlotPredrill);
void Plot_Temperature(const TCpt &ACpt, int PageNo, const TSignal &ASignal, TCPTPlot &CPTplot,
                      PageCanvas &ACanvas, bool StartAtGroundLevel, bool DoNotPlotPredrill);
// Top-left scale, no end value.
void Plot_qt(const TCpt &ACpt, int PageNo, const TSignal &ASignal, TCPTPlot &CPTplot, PageCanvas &ACanvas,
             bool StartAtGroundLevel, bool DoNotPlotPredrill);
void Plot_du(const TCpt &ACpt, int PageNo, const TSignal &ASignal, TCPTPlot &CPTplot, PageCanvas &ACanvas,
             bool StartAtGroundLevel, bool DoNotPlotPredrill);
void Plot_qe(const TCpt &ACpt, int PageNo, const TSignal &ASignal, TCPTPlot &CPTplot, PageCanvas &ACanvas,
             bool StartAtGroundLevel, bool DoNotPlotPredrill);
void Plot_Qt_a(const TCpt &ACpt, int PageNo, const TSignal &ASignal, TCPTPlot &CPTplot, PageCanvas &ACanvas,
               bool StartAtGroundLevel, bool DoNotPlotPredrill);
// Top-left scale; a value of 0 or less breaks the curve instead of being fed.
void Plot_IFA(const TCpt &ACpt, int PageNo, const TSignal &ASignal, TCPTPlot &CPTplot, PageCanvas &ACanvas,
              bool StartAtGroundLevel, bool DoNotPlotPredrill);
// Top-left scale, end value "u".
void Plot_u(const TCpt &ACpt, int PageNo, const TSignal &ASignal, TCPTPlot &CPTplot, PageCanvas &ACanvas,
            bool StartAtGroundLevel, bool DoNotPlotPredrill);
// Bottom-left scale, dotted.
void Plot_u0(const TCpt &ACpt, int PageNo, const TSignal &ASignal, TCPTPlot &CPTplot, PageCanvas &ACanvas,
             bool StartAtGroundLevel, bool DoNotPlotPredrill);
// Bottom-left scale as a dashed line printed after the walk; end value "fs".
void Plot_fs(const TCpt &ACpt, int PageNo, const TSignal &ASignal, TCPTPlot &CPTplot, PageCanvas &ACanvas,
             bool StartAtGroundLevel, bool DoNotPlotPredrill);
// The same without end value.
void Plot_Qst(const TCpt &ACpt, int PageNo, const TSignal &ASignal, TCPTPlot &CPTplot, PageCanvas &ACanvas,
              bool StartAtGroundLevel, bool DoNotPlotPredrill);
// Top-right scale.
void Plot_Rf(const TCpt &ACpt, int PageNo, const TSignal &ASignal, TCPTPlot &CPTplot, PageCanvas &ACanvas,
             bool StartAtGroundLevel, bool DoNotPlotPredrill);
// Top-right scale; the caller places the pen.
void Plot_uqc(const TCpt &ACpt, int PageNo, const TSignal &ASignal, TCPTPlot &CPTplot, PageCanvas &ACanvas,
              bool StartAtGroundLevel, bool DoNotPlotPredrill);
// The inclination at every whole metre, end value "I".
void Plot_inclination(const TCpt &ACpt, int PageNo, const TSignal &ASignal, TCPTPlot &CPTplot,
                      PageCanvas &ACanvas, bool StartAtGroundLevel, bool DoNotPlotPredrill);

// The soil classes in column SoilId (0 by friction ratio, 1 by pore-pressure
// ratio, 2 their average), each sample with the length of its run of equal
// classes so far.
void Plot_Soil(const TCpt &ACpt, int PageNo, const TSignal &ASignal, TCPTPlot &CPTplot, PageCanvas &ACanvas,
               bool StartAtGroundLevel, bool DoNotPlotPredrill, int SoilId, const TSettings &ASettings);
