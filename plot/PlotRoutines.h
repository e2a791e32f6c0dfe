// The routines around the standard sheet object: the curve feeders, the page
// kinds and depth pages of a series, the title-block values and scale
// settings of each kind, the remarks on depth and the driver that draws a
// sounding as its whole series of sheets.
//
// A feeder walks the samples of one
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

#include <QString>

#include <vector>

class PageCanvas;
class PageStore;
class QImage;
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

// --- pages and depth windows ---------------------------------------------------------
//
// A sounding is drawn as a series of sheets: one page kind per group of
// signals, each kind as many depth pages as the sounding needs. Page n of a
// kind shows the vertical coordinate v (m, positive downwards) from
// (n - 1) x L - S to that + L, L = 37 on A3 and A3_5, else 24, with the
// series start S of the settings (0 from ground level, else the whole metre
// at or above the ground level).

// The page kinds, in the order a run draws them.
enum class TPageKind {
    Main,               // qc, fs, Rf, Qst, I
    PorePressure,       // u1, u2, u3
    CorrectedCone,      // Qt_a, Qt
    ExcessPorePressure, // du, uqc
    EffectiveCone,      // qe
    VerticalStress,     // rovztotal, rovzeffective
    NetCone,            // qn, bq
    Normalised,         // qnorm, fnorm
    SoilBehaviourIndex, // ic, A4 only
    ShearStrength,      // sumin, sumax
    ShearStrengthQt,    // sumin_qt, sumax_qt
    RelativeDensity,    // drmin, drmax
    N60,                // n60
    SoundingSpeed,      // SoundingSpeed
    SoilClassification, // soilfr, soilbq, soilavg, A4 only
    ConductivityBounds, // L_Ec, U_Ec
    ResistivityBounds,  // L_Er, U_Er
    Magnetometer,       // MagX, MagY, MagZ, MagResultant_B2
    MagneticGradients,  // VertMagGradient, TotalMagGradient
    Conductivity,       // Ec_GeoPoint
    Resistivity,        // Er_GeoPoint
    Temperature,        // Temperature
    IFA,                // IFA
};
inline constexpr int PageKindCount = int(TPageKind::IFA) + 1;

// Whether a run draws that page kind: one of its signals is present with its
// plot flag on (the soil behaviour index and soil classification only on the
// A4 form, which letter paper shares). The main sheet is always drawn.
bool PageKindDrawn(TPageKind AKind, const TCpt &ACpt, const TSettings &ASettings);
// The kinds a run draws, in drawing order.
std::vector<TPageKind> PageKindsOfRun(const TCpt &ACpt, const TSettings &ASettings);

// The series start S: 0 from ground level, else Ceil(GroundLevel).
int SeriesStart(const TCpt &ACpt, const TSettings &ASettings);
// Depth pages each kind gets (at least 1), from the penetration length of the
// first signal's last sample; the paper comes from the paper-size flags.
int GetNumberOfPages(const TCpt &ACpt, const TSettings &ASettings);
// The window of depth page PageNo (from 1) on the sheet object, from the
// series window of the settings; with Overlap every page after the first
// starts 4 m higher.
void SetPageSettings(TCPTPlot &ACPTPlot, int PageNo, double DepthStart, double DepthEnd, bool Overlap);
// Sheets in the run: drawn kinds times depth pages.
int TotalPages(const TCpt &ACpt, const TSettings &ASettings);

// --- title block and scale settings --------------------------------------------------

// The title-block values of the sounding; draws the logo on ACanvas when one
// is given.
void SetInfoOnPlot(TCPTPlot &ACPTPlot, const TCpt &ACpt, PageCanvas &ACanvas, const QImage *ABitMap);

// The scales of one page kind: titles, full scale and start, which scales
// are on, the width of the curve area, and on a few kinds the top-left
// curve colour. The signals are looked up in the sheet object's sounding.
void SetqcrffsSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings);
void SetPPSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings);
void SetCorrectSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings);
void SetDuSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings);
void SetQeSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings);
void SetRovzSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings);
void SetbqSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings);
void SetqfnormSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings);
void SetIcSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings);
void SetSuSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings);
void SetDrSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings);
void Setn60Settings(TCPTPlot &ACPTPlot, const TSettings &ASettings);
void SetSoundingSpeedSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings);
void SetSoilSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings);
void SetEcSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings);
void SetErSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings);
void SetMagXYZSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings);
void SetMagGradientSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings);
void SetEc_PlotSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings);
void SetEr_PlotSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings);
void SetTemperatureSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings);
void SetIFASettings(TCPTPlot &ACPTPlot, const TSettings &ASettings);

// --- remarks on depth ----------------------------------------------------------------

// The zero-level line (when the settings ask for it) and the five remarks on
// depth that have a text, on the sheet object's current window.
void DrawAllRemarks(const TSettings &ASettings, PageCanvas &ACanvas, TCPTPlot &ACPTPlot);

// --- the driver ----------------------------------------------------------------------

// The tabs of the window that shows the sheets: one per depth page and one
// per page kind drawn.
class TStandardSheetTabs
{
  public:
    virtual ~TStandardSheetTabs() = default;
    virtual void ClearDepthPageTabs() = 0;
    virtual void ShowDepthPageTabs() = 0;
    virtual void AddDepthPageTab(const QString &ACaption) = 0;
    // Returns the index of the new tab.
    virtual int AddPageKindTab(const QString &ACaption) = 0;
    // The page-kind tab of the magnetometer sheets.
    virtual void SetTabindexMagXYZDutchPlot(int AIndex) = 0;
};

// Draws the sounding as its whole series of standard sheets into the open
// document of the page store, from its current page on, and reports the tabs.
// The caller sets paper and orientation, clears the page-kind tabs, begins
// the document and ends it (also when this throws). Writes the series window
// into the settings' DepthStart and DepthEnd. The logo and collapse pictures
// are borrowed; either may be missing.
void PlotASounding(TCpt &ACpt, TSettings &ASettings, const QImage *ABitMap, const QImage *CollapseBMP,
                   PageStore &APrintPreview, TStandardSheetTabs &ASoundingForm);
