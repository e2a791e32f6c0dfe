/*
 * Builds the dissipation sheet for one test in a fixed order. PlotAPPD fills a TPPDPlot's
 * title-block strings from the sounding and the test. It takes the axis ranges from the settings
 * and picks the start pressure Ui and the equilibrium pressure U0, either from the user's values
 * or from the samples. It then draws the logo, the layout, the two curves and the time lines. The
 * helper routines only read the test's sample list, so any routine that reads a first sample needs
 * a non-empty list. PlotAPPD keeps that rule by checking hasSamples before each such call.
 */
#include "plot/DispPlotRoutines.h"

#include "model/SettingsXML.h"
#include "model/dissipation.h"
#include "model/sounding.h"
#include "platform/PageCanvas.h"
#include "platform/RunTime.h"
#include "platform/Translation.h"
#include "platform/VectorState.h"
#include "plot/DispPlot.h"
#include "plot/PrintLine.h"

namespace
{

// A fixed axis needs two different bounds; equal ones (a settings file is
// not checked) take the default range of the settings.
void axisOrDefault(double &min, double &max, double defaultMin, double defaultMax)
{
    // Only exact equality is caught; a min above max passes through unchanged.
    if (min == max) {
        min = defaultMin;
        max = defaultMax;
    }
}

// U0 from the sounding's u0 signal: its sample at the test depth, else its
// last sample. Without a u0 signal with samples, the user's value.
double EquilibriumPressure(const TCpt &ACPT, const TDissipation &ADissipation, const TSettings &ASettings)
{
    const TSignal *u0 = ACPT.getSignal(TSignalIdent::u0);
    if (!u0 || u0->ValueList.empty())
        return ASettings.OwnUo;
    // A depth index outside the list, negative or past its end, falls back to the last sample
    // rather than failing.
    const int id = u0->GetIdOfDepth(ADissipation.Depth);
    if (id >= 0 && std::size_t(id) < u0->ValueList.size())
        return u0->ValueList[std::size_t(id)].Value;
    return u0->ValueList.back().Value;
}

QString pressureText(double MPa)
{
    // Fixed notation, so 0.022 gives "0.022 MPa".
    return rtl::FloatToStrF(MPa, rtl::ffFixed, 5, 3) + QStringLiteral(" MPa");
}

} // namespace

void GetFirstPoint(double &X, double &Y, double, int, const TDissipation &ADissipation)
{
    // front() on an empty list is undefined, which is why every caller checks for samples first.
    const TDispValue &first = ADissipation.ValueList.front();
    X = first.Time + 0.000001;
    Y = first.Value;
}

void GetFirstPointQC(double &X, double &Y, const TDissipation &ADissipation)
{
    const TDispValue &first = ADissipation.ValueList.front();
    X = first.Time + 0.000001;
    Y = first.QcValue;
}

void GetLastPoint(double &X, double &Y, double, const TDissipation &ADissipation)
{
    // Unlike the first point, the last time gets no offset because it is never at 0.
    const TDispValue &last = ADissipation.ValueList.back();
    X = last.Time;
    Y = last.Value;
}

void GetMinMaxValue(double &MaxValue, double &MinValue, const TDissipation &ADissipation)
{
    // With no samples the loop leaves MaxValue below MinValue; PlotAPPD calls this only when
    // samples exist.
    MaxValue = -1e39;
    MinValue = 1e39;
    for (const TDispValue &sample : ADissipation.ValueList) {
        if (sample.Value > MaxValue)
            MaxValue = sample.Value;
        if (sample.Value < MinValue)
            MinValue = sample.Value;
    }
}

double GetValueFromPercentage(double Perc, double U0, double Ui, const TDissipation &)
{
    // Example with U0 = 0.1 and Ui = 0.5 at Perc = 90: 0.1 + 0.4 × 10 / 100 = 0.14 MPa. When U0
    // equals Ui, both branches give U0.
    if (U0 < Ui)
        return U0 + (Ui - U0) * (100 - Perc) / 100;
    return U0 + (Ui - U0) * Perc / 100;
}

double GetTimeFromPercentage(double Perc, double U0, double Ui, const TDissipation &ADissipation)
{
    // PlotAPPD drops a result of 0 or less, so a test that never reaches the pressure gets no time
    // line.
    return ADissipation.getTimeFromValue(GetValueFromPercentage(Perc, U0, Ui, ADissipation));
}

void DrawPPCurve(TPPDPlot &PPDPlot, double, PageCanvas &ACanvas, const TDissipation &ADissipation)
{
    // Each point continues from the pen position that SetCusorToFirstPoint set just before.
    for (const TDispValue &sample : ADissipation.ValueList)
        PPDPlot.PlotCurvePoint(sample.Time, sample.Value, ACanvas);
}

void DrawQcCurve(TPPDPlot &PPDPlot, double, PageCanvas &ACanvas, const TDissipation &ADissipation)
{
    if (PPDPlot.ColorPlot) {
        for (const TDispValue &sample : ADissipation.ValueList)
            PPDPlot.PlotQcPoint(sample.Time, sample.QcValue, ACanvas);
        return;
    }
    // In black and white the qc curve goes through a TDotLine; Print is called once, only after
    // all points have been handed over.
    TDotLine dashed(ACanvas, clBlack, 2);
    for (const TDispValue &sample : ADissipation.ValueList)
        PPDPlot.PlotQcPoint(sample.Time, sample.QcValue, ACanvas, dashed);
    dashed.Print();
}

bool PlotAPPD(PageCanvas &ACanvas, const TCpt &ACPT, const TDissipation &ADissipation,
              const TSettings &ASettings, const QImage *ABitMap)
{
    vectorstate::ClearUpperState();
    const double PPCalfac = 1;
    TPPDPlot plot;
    // ColorPlot must be set here, because DrawQcCurve reads it to choose between the solid and the
    // dashed qc curve.
    plot.ColorPlot = ASettings.DispColor;

    plot.DateValueStr = rtl::DateToStr(ACPT.StartDate);
    plot.ProjectNoValueStr = ACPT.JobNumber;
    plot.CptNoValueStr = ACPT.SoundingNr;
    plot.PPDNoStr = i18n::dgettext(ASettings.PlotLanguage, "Test number: ");
    plot.PPDNoValueStr = ADissipation.TestNumber;
    plot.DepthValueStr = rtl::FloatToStr(ADissipation.Depth) + QStringLiteral(" m");
    plot.WaterLevelValueStr = rtl::FloatToStr(ACPT.Waterlevel);
    // This sheet's "Project" line shows the client.
    plot.ProjectValueStr = ACPT.ClientName;
    plot.LocationValueStr = ACPT.Location;

    // A default-constructed TSettings supplies the fallback ranges used by axisOrDefault.
    const TSettings defaults;
    plot.RightScaleMin = ASettings.qcdispmin;
    plot.RightScaleMax = ASettings.qcdispmax;
    axisOrDefault(plot.RightScaleMin, plot.RightScaleMax, defaults.qcdispmin, defaults.qcdispmax);
    plot.LeftScaleMin = ASettings.udispmin;
    plot.LeftScaleMax = ASettings.udispmax;
    axisOrDefault(plot.LeftScaleMin, plot.LeftScaleMax, defaults.udispmin, defaults.udispmax);
    plot.PlotU = ASettings.dispuplot;
    plot.PlotQc = ASettings.dispqcplot;
    if (ABitMap) {
        plot.LogoBitmap = ABitMap;
        // The logo is drawn before the layout, so the form is drawn on top of it.
        plot.DrawLogoBitmap(ACanvas);
    }

    // A test without samples gets the form and title block with the user's
    // pressures and the settings' axes, and no curves.
    const bool hasSamples = !ADissipation.ValueList.empty();
    double X = 0, Y = 0;
    double Ui = ASettings.OwnUi;
    // Ui is the first sample's pore pressure only when the settings ask for it and a sample
    // exists; otherwise it is the user's OwnUi.
    if (ASettings.UseCalcUi && hasSamples) {
        GetFirstPoint(X, Y, PPCalfac, 0, ADissipation);
        Ui = Y;
    }
    double U0 = ASettings.OwnUo;
    if (ASettings.UseCalcUo && hasSamples)
        U0 = EquilibriumPressure(ACPT, ADissipation, ASettings);
    plot.UStartValueStr = pressureText(Ui);
    // The start label reads "Ui" for a user value and keeps "Ubegin" for a calculated one.
    if (!ASettings.UseCalcUi)
        plot.UStartStr = QStringLiteral("Ui");
    plot.UEndValueStr = pressureText(U0);
    // A data-driven axis replaces the settings' pore-pressure range only when there are samples to
    // measure.
    if (ASettings.DispUCalcVertical && hasSamples) {
        double maxValue, minValue;
        GetMinMaxValue(maxValue, minValue, ADissipation);
        plot.SetVertScale(maxValue, minValue);
    }

    plot.DrawPPDPlotLayout(ACanvas, ASettings);
    if (!hasSamples)
        return true;

    // The first point is read again because X and Y are still 0 when UseCalcUi is off.
    GetFirstPoint(X, Y, PPCalfac, 0, ADissipation);
    // The pen is placed even when the curve is switched off; the qc curve gets its own start point
    // next.
    plot.SetCusorToFirstPoint(X, Y, ACanvas, true);
    if (ASettings.dispuplot)
        DrawPPCurve(plot, PPCalfac, ACanvas, ADissipation);
    GetFirstPointQC(X, Y, ADissipation);
    plot.SetCusorToFirstPoint(X, Y, ACanvas, false);
    if (ASettings.dispqcplot)
        DrawQcCurve(plot, PPCalfac, ACanvas, ADissipation);

    // Example: TimeLine1 = 50 with Tp = 120 draws a line labelled "T50 = 120 sec" up to the 50 %
    // pressure.
    for (double p : {ASettings.TimeLine1, ASettings.TimeLine2}) {
        const double Vp = GetValueFromPercentage(p, U0, Ui, ADissipation);
        const double Tp = GetTimeFromPercentage(p, U0, Ui, ADissipation);
        if (Tp > 0)
            plot.PlotTLine(Tp, Vp,
                           QStringLiteral("T") + rtl::FloatToStr(p) + QStringLiteral(" = ") +
                               rtl::FloatToStr(Tp) + QStringLiteral(" sec"),
                           ACanvas);
    }
    // Every path returns true, including the one for a test without samples.
    return true;
}
