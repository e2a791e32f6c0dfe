// Title-block values and the scale settings of each page kind of the
// standard sheet.
#include "plot/PlotRoutines.h"

#include "model/SettingsXML.h"
#include "model/SoundingUtils.h"
#include "model/sounding.h"
#include "platform/RunTime.h"
#include "platform/Translation.h"
#include "plot/CPTplot.h"
#include "plot/MyCanvasRout.h"

#include <cmath>

// --- title block ---------------------------------------------------------------------

namespace
{

// The pre-drill depth as the depth markers read it back: a whole number
// plainly, else two decimals of three significant digits (12.345 is "12.30").
QString preDrillText(double PreDrill)
{
    if (PreDrill == 0)
        return QString();
    if (std::trunc(PreDrill) == PreDrill)
        return rtl::FloatToStr(PreDrill);
    return rtl::FloatToStrF(PreDrill, rtl::ffFixed, 3, 2);
}

} // namespace

void SetInfoOnPlot(TCPTPlot &ACPTPlot, const TCpt &ACpt, PageCanvas &ACanvas, const QImage *ABitMap)
{
    ACPTPlot.ConeValueStr = ACpt.ConeNumber;
    int year, month, day;
    rtl::DecodeDate(ACpt.StartDate, year, month, day);
    ACPTPlot.DateValueStr = QStringLiteral("%1-%2-%3").arg(day).arg(month).arg(year);
    ACPTPlot.ProjectNoValueStr = ACpt.JobNumber;
    ACPTPlot.TestNoValueStr = ACpt.SoundingNr.trimmed();
    ACPTPlot.ProjectValueStr = ACpt.ProjectName;
    ACPTPlot.LocationValueStr = ACpt.Location;
    const QString eastWest = ACpt.XID_EW_Str + rtl::FloatToStr(ACpt.XID_EW);
    const QString northSouth = ACpt.YID_NS_Str + rtl::FloatToStr(ACpt.YID_NS);
    // Geographic coordinates are written latitude first.
    const bool geographic = ACpt.XYIDSystemCode == GCS;
    ACPTPlot.CoordinateX = geographic ? northSouth : eastWest;
    ACPTPlot.CoordinateY = geographic ? eastWest : northSouth;
    ACPTPlot.CoordinateSystem = CoordinateSystemText(ACpt);
    // The A3 title block has room for a longer own height-system name.
    ACPTPlot.RefLevelStandardStr = HeightSystemText(ACpt, PaperSizeFlags.PlotA3Bool ? 80 : 48);
    ACPTPlot.RefLevelValueStr = rtl::Format(QStringLiteral("%2.2f"), {ACpt.GroundLevel});
    if (ABitMap) {
        ACPTPlot.LogoBitmap = ABitMap;
        ACPTPlot.DrawLogoBitmap(ACanvas);
    }
    ACPTPlot.PreDrilledValueStr = preDrillText(ACpt.PreDrill);
    ACPTPlot.CasingDepth = ACpt.CasingDepth;
}

// --- scale settings ------------------------------------------------------------------
//
// Each page kind has up to three curve scales (top-left, top-right,
// bottom-left). A scale is given as a list of choices; the last choice that
// holds carries the scale, so a later choice overrides an earlier one (Qst
// over fs on the main sheet, Qt_a over Qt) and a list of candidates is
// written lowest priority first.

namespace
{

enum class CurveColour { Unchanged, Black, OfSignal };

struct ScaleChoice {
    // The signal whose caption titles the scale.
    TSignalIdent Signal;
    // False: the flag alone decides (the main sheet's qc, Rf and fs, and the
    // shear strength sheets).
    bool NeedsSignal;
    bool TSettings::*Flag;
    // A second flag that serves as well.
    bool TSettings::*OrFlag = nullptr;
    // A fixed title instead of the signal's caption, translated.
    const char *Title = nullptr;
    // Under the Dutch plot language this fixed title, untranslated.
    const char *DutchTitle = nullptr;
    const char *Suffix = nullptr;
    // The range from a pair of settings limits...
    double TSettings::*Min = nullptr;
    double TSettings::*Max = nullptr;
    // ...or fixed, or none at all.
    bool FixedRange = false;
    double FullScale = 0;
    double Start = 0;
    CurveColour Colour = CurveColour::Unchanged;
};

struct ScaleRow {
    std::vector<ScaleChoice> TopLeft, TopRight, BottomLeft;
    // The flag that shows the inclination column.
    bool TSettings::*Inclination = nullptr;
    // The soil columns come with the top-left signal.
    bool SoilColumns = false;
    // The curve area keeps its full width whatever the top-right scale says.
    bool FullWidth = false;
};

using S = TSignalIdent;
using T = TSettings;

// u1, u2 and u3 share the pore-pressure scale, titled by u2, else u1, else u3.
ScaleChoice porePressure(TSignalIdent ASignal)
{
    return {ASignal, true, &T::uplot, nullptr, nullptr, nullptr, nullptr, &T::umin, &T::umax};
}

ScaleChoice magnetometer(TSignalIdent ASignal)
{
    return {ASignal, true,    &T::MagnetoXYZplot, nullptr,    nullptr,
            nullptr, nullptr, &T::magmin,         &T::magmax, false,
            0,       0,       CurveColour::Black};
}

// The gradients are drawn on a fixed scale from -800 over 1000.
ScaleChoice gradient(TSignalIdent ASignal)
{
    return {ASignal, true, &T::MagnetoXYZplot, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, true,
            1000,    -800, CurveColour::Black};
}

ScaleChoice ranged(TSignalIdent ASignal, bool T::*AFlag, double T::*AMin, double T::*AMax)
{
    return {ASignal, true, AFlag, nullptr, nullptr, nullptr, nullptr, AMin, AMax};
}

// One row per settings function, in the order of the page kinds.
enum class Row {
    qcrffs,
    PP,
    Correct,
    Du,
    Qe,
    Rovz,
    bq,
    qfnorm,
    Ic,
    Su,
    Dr,
    n60,
    SoundingSpeed,
    Soil,
    Ec,
    Er,
    MagXYZ,
    MagGradient,
    Ec_Plot,
    Er_Plot,
    Temperature,
    IFA
};

const std::vector<ScaleRow> &scaleRows()
{
    static const std::vector<ScaleRow> rows = {
        // Main sheet.
        {{{S::qc, false, &T::qcplot, nullptr, "Cone resistance in MPa (qc)", nullptr, nullptr, &T::qcmin,
           &T::qcmax}},
         {{S::Rf, false, &T::rfplot, nullptr, "Friction ratio (%)", nullptr, nullptr, &T::rfmin, &T::rfmax}},
         {{S::fs, false, &T::fsplot, nullptr, "Sleeve friction (fs) in MPa", nullptr, nullptr, &T::fsmin,
           &T::fsmax},
          {S::Qst, true, &T::qstplot, nullptr, nullptr, "Totale zijdelingse wrijvingsweerstand (Qst) in kN",
           nullptr, &T::qstmin, &T::qstmax}},
         &T::Iresplot,
         false,
         true},
        // Pore pressure. Without a measured pore pressure drawn, the equilibrium
        // pore pressure titles the scale: the sheet reads on the pore-pressure
        // range, never on the one of the sheet drawn before.
        {{ranged(S::u0, &T::u0plot, &T::umin, &T::umax), porePressure(S::u3), porePressure(S::u1),
          porePressure(S::u2)},
         {},
         {ranged(S::u0, &T::u0plot, &T::umin, &T::umax)},
         &T::Iresplot,
         false,
         true},
        // Corrected cone resistance. Qt_a is a force in kN, like Qst.
        {{ranged(S::Qt, &T::qtplot, &T::qcmin, &T::qcmax),
          ranged(S::Qt_a, &T::qt_aplot, &T::qstmin, &T::qstmax)},
         {},
         {}},
        // Excess pore pressure.
        {{ranged(S::du, &T::duplot, &T::umin, &T::umax)},
         {ranged(S::uqc, &T::uqcplot, &T::uqcmin, &T::uqcmax)},
         {}},
        {{ranged(S::qe, &T::qeplot, &T::qcmin, &T::qcmax)}, {}, {}},
        {{ranged(S::rovztotal, &T::rovztotalplot, &T::rovzmin, &T::rovzmax)},
         {},
         {ranged(S::rovzeffective, &T::rovzeffectiveplot, &T::rovzmin, &T::rovzmax)}},
        {{ranged(S::qn, &T::qnplot, &T::qcmin, &T::qcmax)},
         {ranged(S::bq, &T::bqplot, &T::bqmin, &T::bqmax)},
         {}},
        {{ranged(S::qnorm, &T::qnormplot, &T::qnormmin, &T::qnormmax)},
         {ranged(S::fnorm, &T::fnormplot, &T::fnormmin, &T::fnormmax)},
         {}},
        {{ranged(S::ic, &T::icplot, &T::icmin, &T::icmax)}, {}, {}},
        // Both shear strength kinds, on one scale.
        {{{S::sumin, false, &T::suplot, &T::suplot_qt, "Undrained shear strength (Su) in kPa", nullptr,
           nullptr, &T::sumin2, &T::sumax2}},
         {},
         {}},
        {{ranged(S::drmin, &T::drplot, &T::drmin2, &T::drmax2)},
         {},
         {ranged(S::drmax, &T::drnonconsplot, &T::drmin2, &T::drmax2)}},
        {{ranged(S::n60, &T::n60plot, &T::n60min, &T::n60max)}, {}, {}},
        {{{S::SoundingSpeed, true, &T::vsplot, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, true, 5,
           0}},
         {},
         {}},
        // Soil classification: the form has no top-left scale to range.
        {{{S::soilfr, true, &T::soilplot}}, {}, {}, nullptr, true},
        // The lower bounds of conductivity and resistivity are dashed curves
        // on the bottom-left scale.
        {{ranged(S::U_Ec, &T::ecplot, &T::ecmin, &T::ecmax)},
         {},
         {ranged(S::L_Ec, &T::ecplot, &T::ecmin, &T::ecmax)}},
        {{ranged(S::U_Er, &T::erplot, &T::ermin, &T::ermax)},
         {},
         {ranged(S::L_Er, &T::erplot, &T::ermin, &T::ermax)}},
        // Without MagX (or VertMagGradient) the first present signal of the
        // sheet titles it.
        {{magnetometer(S::MagResultant_B2), magnetometer(S::MagZ), magnetometer(S::MagY),
          magnetometer(S::MagX)},
         {},
         {}},
        {{gradient(S::TotalMagGradient), gradient(S::VertMagGradient)}, {}, {}},
        {{{S::Ec_GeoPoint, true, &T::ecplot, nullptr, nullptr, nullptr, nullptr, &T::ecmin, &T::ecmax, false,
           0, 0, CurveColour::Black}},
         {},
         {}},
        {{{S::Er_GeoPoint, true, &T::erplot, nullptr, nullptr, nullptr, " \u0190r", &T::ermin, &T::ermax,
           false, 0, 0, CurveColour::Black}},
         {},
         {}},
        {{{S::Temperature, true, &T::TemperaturePlot, nullptr, nullptr, nullptr, " (\u00B0C)", &T::tempmin,
           &T::tempmax, false, 0, 0, CurveColour::OfSignal}},
         {},
         {}},
        {{ranged(S::IFA, &T::IFAplot, &T::ifamin, &T::ifamax)}, {}, {}},
    };
    return rows;
}

// What a scale gets from the choice that carries it.
struct CarriedScale {
    QString Title;
    bool HasRange = false;
    double FullScale = 0;
    double Start = 0;
    CurveColour Colour = CurveColour::Unchanged;
    const TSignal *Signal = nullptr;
};

bool carried(const ScaleChoice &AChoice, const TCpt *ACpt, const TSettings &ASettings, CarriedScale &AScale)
{
    const bool flag = ASettings.*AChoice.Flag || (AChoice.OrFlag && ASettings.*AChoice.OrFlag);
    if (!flag)
        return false;
    const TSignal *signal = ACpt ? ACpt->getSignal(AChoice.Signal) : nullptr;
    if (AChoice.NeedsSignal && !signal)
        return false;
    AScale = CarriedScale();
    AScale.Signal = signal;
    if (AChoice.DutchTitle && ASettings.PlotLanguage == QLatin1String("plotDutch"))
        AScale.Title = QString::fromUtf8(AChoice.DutchTitle);
    else if (AChoice.Title)
        AScale.Title = i18n::dgettext(ASettings.PlotLanguage, AChoice.Title);
    else if (signal)
        AScale.Title = i18n::dgettext(ASettings.PlotLanguage, signal->SignalUnitStr);
    if (AChoice.Suffix)
        AScale.Title += QString::fromUtf8(AChoice.Suffix);
    if (AChoice.Min && AChoice.Max) {
        // The scale runs from min to max: full scale max - min from min.
        AScale.HasRange = true;
        AScale.FullScale = ASettings.*AChoice.Max - ASettings.*AChoice.Min;
        AScale.Start = ASettings.*AChoice.Min;
    } else if (AChoice.FixedRange) {
        AScale.HasRange = true;
        AScale.FullScale = AChoice.FullScale;
        AScale.Start = AChoice.Start;
    }
    AScale.Colour = AChoice.Colour;
    return true;
}

// The last choice that holds; False when none does.
bool carriedScale(const std::vector<ScaleChoice> &AChoices, const TCpt *ACpt, const TSettings &ASettings,
                  CarriedScale &AScale)
{
    bool found = false;
    for (const ScaleChoice &choice : AChoices) {
        CarriedScale scale;
        if (carried(choice, ACpt, ASettings, scale)) {
            AScale = scale;
            found = true;
        }
    }
    return found;
}

void applyRow(Row ARow, TCPTPlot &ACPTPlot, const TSettings &ASettings)
{
    const ScaleRow &row = scaleRows().at(std::size_t(ARow));
    const TCpt *cpt = ACPTPlot.CPT;
    CarriedScale scale;

    const bool topLeft = carriedScale(row.TopLeft, cpt, ASettings, scale);
    if (topLeft) {
        ACPTPlot.TopScaleLeftStr = scale.Title;
        if (scale.HasRange) {
            ACPTPlot.LeftScaleTopFSValue = scale.FullScale;
            ACPTPlot.LeftScaleTopFSStartValue = scale.Start;
        }
        if (scale.Colour == CurveColour::Black)
            ACPTPlot.LeftScaleTopColor = clBlack;
        else if (scale.Colour == CurveColour::OfSignal && scale.Signal)
            ACPTPlot.LeftScaleTopColor = TColor(scale.Signal->Color);
    } else {
        ACPTPlot.TopScaleLeftStr.clear();
    }

    ACPTPlot.RightScaleTopEnabled = carriedScale(row.TopRight, cpt, ASettings, scale);
    if (ACPTPlot.RightScaleTopEnabled) {
        ACPTPlot.TopScaleRightStr = scale.Title;
        ACPTPlot.RightScaleTopFSValue = scale.FullScale;
        ACPTPlot.RightScaleTopFSStartValue = scale.Start;
    }

    ACPTPlot.LeftScaleBottomEnabled = carriedScale(row.BottomLeft, cpt, ASettings, scale);
    if (ACPTPlot.LeftScaleBottomEnabled) {
        ACPTPlot.BottomScaleLeftStr = scale.Title;
        ACPTPlot.LeftScaleBottomFSValue = scale.FullScale;
        ACPTPlot.LeftScaleBottomFSStartValue = scale.Start;
    }

    ACPTPlot.RightScaleBottomEnabled = row.SoilColumns && topLeft;
    ACPTPlot.InclinationEnabled = row.Inclination && ASettings.*row.Inclination;

    const bool A3 = ASettings.PlotSize == ps_a3;
    const bool narrow = ACPTPlot.RightScaleTopEnabled && !row.FullWidth;
    if (A3)
        ACPTPlot.LeftCurveUnitsMax = narrow ? 22 : 27;
    else
        ACPTPlot.LeftCurveUnitsMax = narrow ? 12 : 17.5f;
}

} // namespace

void SetqcrffsSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings)
{
    applyRow(Row::qcrffs, ACPTPlot, ASettings);
}

void SetPPSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings)
{
    applyRow(Row::PP, ACPTPlot, ASettings);
}

void SetCorrectSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings)
{
    applyRow(Row::Correct, ACPTPlot, ASettings);
}

void SetDuSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings)
{
    applyRow(Row::Du, ACPTPlot, ASettings);
}

void SetQeSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings)
{
    applyRow(Row::Qe, ACPTPlot, ASettings);
}

void SetRovzSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings)
{
    applyRow(Row::Rovz, ACPTPlot, ASettings);
}

void SetbqSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings)
{
    applyRow(Row::bq, ACPTPlot, ASettings);
}

void SetqfnormSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings)
{
    applyRow(Row::qfnorm, ACPTPlot, ASettings);
}

void SetIcSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings)
{
    applyRow(Row::Ic, ACPTPlot, ASettings);
}

void SetSuSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings)
{
    applyRow(Row::Su, ACPTPlot, ASettings);
}

void SetDrSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings)
{
    applyRow(Row::Dr, ACPTPlot, ASettings);
}

void Setn60Settings(TCPTPlot &ACPTPlot, const TSettings &ASettings)
{
    applyRow(Row::n60, ACPTPlot, ASettings);
}

void SetSoundingSpeedSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings)
{
    applyRow(Row::SoundingSpeed, ACPTPlot, ASettings);
}

void SetSoilSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings)
{
    applyRow(Row::Soil, ACPTPlot, ASettings);
}

void SetEcSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings)
{
    applyRow(Row::Ec, ACPTPlot, ASettings);
}

void SetErSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings)
{
    applyRow(Row::Er, ACPTPlot, ASettings);
}

void SetMagXYZSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings)
{
    applyRow(Row::MagXYZ, ACPTPlot, ASettings);
}

void SetMagGradientSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings)
{
    applyRow(Row::MagGradient, ACPTPlot, ASettings);
}

void SetEc_PlotSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings)
{
    applyRow(Row::Ec_Plot, ACPTPlot, ASettings);
}

void SetEr_PlotSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings)
{
    applyRow(Row::Er_Plot, ACPTPlot, ASettings);
}

void SetTemperatureSettings(TCPTPlot &ACPTPlot, const TSettings &ASettings)
{
    applyRow(Row::Temperature, ACPTPlot, ASettings);
}

void SetIFASettings(TCPTPlot &ACPTPlot, const TSettings &ASettings)
{
    applyRow(Row::IFA, ACPTPlot, ASettings);
}
