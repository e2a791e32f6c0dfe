// The plot and display settings of one sounding window (sheet options, the dissipation
// sheet, one plot flag and one horizontal scale range per signal group, six remarks on
// depth, the window's plot pages) and their plot-settings file.
#pragma once

#include "model/PlotPage.h"
#include "model/sounding.h"

#include <QString>
#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

class TCpt;

// Vertical scale: 1 cm on paper for 1 m, 1 cm for 2 m, 2 cm for 1 m, 5 cm for 1 m.
enum TScale { cm_m, cm_2m, cm2_m, cm5_m };
// A3, A4, A3 height with A4 width, letter.
enum TPlotSize { ps_a3, ps_a4, ps_a3_5, ps_letter };
// Symbol drawn at the water level.
enum TWaterCollapseIcon { wcNone, wcWater, wcCollapse };

// A plot-settings file that cannot be written, loaded or parsed, or lacks an element it
// must have. Numbers that do not convert raise rtl::EConvertError.
class ESettingsFileError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

// The undrained shear strength from qt is drawn on the scale of the one from qc.
inline constexpr bool SameScaleSu = true;

// The plot flags stored in the settings file, in the order the file lists them.
enum TPlotFlag {
    pf_unorm,
    pf_n60,
    pf_ic,
    pf_su,
    pf_su_qt,
    pf_qe,
    pf_rovztotal,
    pf_rovzeffective,
    pf_qn,
    pf_bq,
    pf_qnorm,
    pf_fnorm,
    pf_soil,
    pf_vs,
    pf_dr,
    pf_drnoncons,
    pf_IFA,
    pf_du,
    pf_rt,
    pf_ft,
    pf_qt,
    pf_uqc,
    pf_u0,
    pf_u,
    pf_Ires,
    pf_rf,
    pf_fs,
    pf_qc,
    pf_qst,
    pf_qt_a,
    pf_qt_Hydr,
    pf_ec,
    pf_er,
    pf_Gamma,
    pf_Magneto,
    pf_Temperature,
};
inline constexpr int PlotFlagCount = pf_Temperature + 1;

class TSettings
{
  public:
    TSettings(); // Create

    // The owning window's page list; the settings neither create nor free it. Reading a
    // file replaces its contents.
    void setPages(TPageList *APages) { F_Pages = APages; }

    // Sheet options.
    bool Color = true;
    bool Grid = false; // the centimetre grid, also known as GridCM
    bool GridMM = false;
    bool Waterlevel = true;
    bool EndValues = false;
    QString PlotLanguage = QStringLiteral("plotEnglish");
    TPlotSize PlotSize = ps_a4;
    TWaterCollapseIcon WaterCollapseIcon = wcNone;
    QString PlotOrientation = QStringLiteral("poPortrait");
    bool PlotPredrill = true;
    bool Overlap = false;
    double DepthStart = 0;
    double DepthEnd = -24;
    bool RangeIsset = false;
    QString StartPlotAt = QStringLiteral("Referencelevel");
    double XOffcm = 1.0;
    double YOffcm = 0.5;
    TScale Scale = cm_m;
    QString PredrillText = QStringLiteral("Predrilled");

    bool GridCM() const { return Grid; }
    void setGridCM(bool Value) { Grid = Value; }

    // Dissipation sheet.
    bool DispColor = true;
    bool DispUCalcVertical = true;
    bool IncludeDispInPrint = true;
    bool UseCalcUi = true;
    double OwnUi = 0;
    bool UseCalcUo = true;
    double OwnUo = 0;
    double TimeLine1 = 50;
    double TimeLine2 = 70;

    // Plot flags.
    bool unormplot = false;
    bool n60plot = false;
    bool icplot = false;
    bool suplot = false;
    bool suplot_qt = false;
    bool qeplot = false;
    bool rovztotalplot = false;
    bool rovzeffectiveplot = false;
    bool qnplot = false;
    bool bqplot = false;
    bool qnormplot = false;
    bool fnormplot = false;
    bool soilplot = false;
    bool vsplot = false;
    bool drplot = false;
    bool drnonconsplot = false;
    bool IFAplot = false;
    bool duplot = false;
    bool rtplot = false;
    bool ftplot = false;
    bool qtplot = false;
    bool uqcplot = false;
    bool u0plot = false;
    bool uplot = false;
    bool Iresplot = false;
    bool rfplot = false;
    bool fsplot = false;
    bool qcplot = true;
    bool qstplot = false;
    bool qt_aplot = false;
    bool ecplot = false;
    bool erplot = false;
    bool dispqcplot = true;
    bool dispuplot = true;
    bool MagnetoXYZplot = false;
    bool TemperaturePlot = false;

    // Horizontal scale ranges, one pair per signal group.
    double qcmin = 0, qcmax = 20;
    double fsmin = 0, fsmax = 0.5;
    double rfmin = 0, rfmax = 10;
    double umin = -0.2, umax = 0.8;
    double tempmin = 0, tempmax = 30;
    double magmin = -160000, magmax = 40000;
    double magXmin = -100000, magXmax = 100000;
    double magYmin = -100000, magYmax = 100000;
    double magZmin = -100000, magZmax = 100000;
    double rovzmin = 0, rovzmax = 500;
    double uqcmin = -1, uqcmax = 4;
    double bqmin = -0.2, bqmax = 0.8;
    double ifamin = 0, ifamax = 50;
    double icmin = 0, icmax = 5;
    double sumin2 = 0, sumax2 = 1000;
    double sumin2_qt = 0, sumax2_qt = 1000;
    double drmin2 = 0, drmax2 = 100;
    double n60min = 0, n60max = 50;
    double fnormmin = 0, fnormmax = 10;
    double qnormmin = 0, qnormmax = 500;
    double qstmin = 0, qstmax = 50;
    double qcdispmin = 0, qcdispmax = 40;
    double udispmin = 0, udispmax = 200;
    double soilmin = 0, soilmax = 10;
    double imin = 0, imax = 15;
    double ecmin = 0, ecmax = 500;
    double ermin = 0, ermax = 100;

    double CasingDepth = 0;

    // Remarks on depth: text, level in m, horizontal position on the sheet.
    QString remarkondepth;
    double remarkondepth_depth = 0;
    int remarkondepth_xpos = 1;
    QString remarkondepth1;
    double remarkondepth1_depth = 0;
    int remarkondepth1_xpos = 1;
    QString remarkondepth2;
    double remarkondepth2_depth = 0;
    int remarkondepth2_xpos = 1;
    QString remarkondepth3;
    double remarkondepth3_depth = 0;
    int remarkondepth3_xpos = 1;
    QString remarkondepth4;
    double remarkondepth4_depth = 0;
    int remarkondepth4_xpos = 1;
    QString remarkondepth5;
    double remarkondepth5_depth = 0;
    int remarkondepth5_xpos = 1;

    bool PlotDoubleDepthAxis = false;
    bool DraftPlot = false;
    bool ZeroLevelLine = false;
    bool DepthCorrected = false;
    bool GammaPlot = false;
    bool qt_Hydr_plot = false;

    // Reads and writes the plot-settings file.
    void importXML(const QString &FileName, const TCpt *ACpt);
    void exportXML(const QString &FileName, bool StoreRemarks) const;
    // The last file importXML refused for its size, else empty. It may be the user's
    // only copy of these settings: the window does not write its own over it.
    QString FileRefusedForSize;

    // Pre-drill text, every scale range and both sheet offsets to their defaults.
    void SetDefaultValuesScale();

    // The horizontal scale of a signal kind.
    double getMin(TSignalIdent ASignalIdent) const;
    double getMax(TSignalIdent ASignalIdent) const;
    // The plot flag that governs the kind; False for a kind without one.
    bool plotSignal(TSignalIdent ASignalIdent) const;

    bool plotFlag(TPlotFlag AFlag) const;
    void setPlotFlag(TPlotFlag AFlag, bool Value);

  private:
    TPageList *F_Pages = nullptr;
};

// One stored plot flag: its field, its name in the settings file, the kinds whose
// curves it switches on the sheets (plotSignal) and the kinds whose ribbon toggle sets
// it. The kinds of the two lists differ on purpose: rt, ft, the magnetometer channels
// and the temperature have toggles but are not drawn by their flags.
struct TPlotFlagInfo {
    TPlotFlag flag;
    bool TSettings::*field;
    const char *signalsName;
    std::vector<TSignalIdent> plottedKinds;
    std::vector<TSignalIdent> toggleKinds;
};

const std::array<TPlotFlagInfo, PlotFlagCount> &plotFlagTable();

// The flag whose ribbon toggle belongs to a kind; none for a kind without a toggle.
std::optional<TPlotFlag> plotFlagOfToggleKind(TSignalIdent ASignalIdent);
