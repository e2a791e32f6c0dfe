// The formulas of the derived signals. They run before every drawing, on whatever the
// user has typed into the data and the constants, so none of them fails: a divisor of
// 0 or a logarithm out of its domain gives 0, like the guarded cases.
#include "model/SignalCalc.h"

#include "model/ConstValues.h"
#include "model/MainWindowState.h"
#include "model/ModelError.h"
#include "model/SoilClassification.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>

namespace
{

const TConstValues &constants()
{
    return *MainWindow->ConstValues;
}

double finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0;
}

double relativeDensity(double s1, double s2, double A, double B, double C)
{
    if (s1 > 0 && s2 > 0)
        return finiteOrZero(100 * std::log(1000 * s1 / (A * std::pow(s2, B))) / C);
    return 0;
}

double undrainedShearStrength(double s1, double s2, double Nk)
{
    return finiteOrZero((1000 * s1 - s2) / Nk);
}

// The smallest double that is not below the limit (the double nearest it, or the
// next one up when that lies below).
double FirstDoubleNotBelow(long double limit)
{
    double nearest = static_cast<double>(limit);
    if (static_cast<long double>(nearest) < limit)
        nearest = std::nextafter(nearest, std::numeric_limits<double>::infinity());
    return nearest;
}

double magnitude(double x, double y, double z = 0)
{
    return std::sqrt(x * x + y * y + z * z);
}

} // namespace

double TCalcValue::calcm18(double s1, bool AboveWater, double DepthInterval_cm) const
{
    const TConstValues &c = constants();
    // The band limits compare in extended precision: a friction ratio read as exactly
    // 0.6 or 1.4 (a hair below in double) falls in the band below the limit, one read
    // as exactly 0.8 or 1.1 (a hair above) in the band above it. A double lies below
    // such a limit exactly when it lies below the first double not below it.
    static const double below06 = FirstDoubleNotBelow(0.6L);
    static const double below08 = FirstDoubleNotBelow(0.8L);
    static const double below11 = FirstDoubleNotBelow(1.1L);
    static const double below14 = FirstDoubleNotBelow(1.4L);
    const double rf = s1;
    double gamma;
    if (rf < 0)
        gamma = 1;
    else if (rf < below06)
        gamma = AboveWater ? c.f_gammadry06 : c.f_gammasaturated06;
    else if (rf < below08)
        gamma = AboveWater ? c.f_gammadry08 : c.f_gammasaturated08;
    else if (rf < below11)
        gamma = AboveWater ? c.f_gammadry11 : c.f_gammasaturated11;
    else if (rf < below14)
        gamma = AboveWater ? c.f_gammadry14 : c.f_gammasaturated14;
    else if (rf < 2)
        gamma = AboveWater ? c.f_gammadry20 : c.f_gammasaturated20;
    else if (rf < 3)
        gamma = AboveWater ? c.f_gammadry30 : c.f_gammasaturated30;
    else if (rf < 4)
        gamma = AboveWater ? c.f_gammadry40 : c.f_gammasaturated40;
    else if (rf < 5)
        gamma = AboveWater ? c.f_gammadry50 : c.f_gammasaturated50;
    else if (rf < 10)
        gamma = AboveWater ? c.f_gammadry100 : c.f_gammasaturated100;
    else
        gamma = AboveWater ? c.f_gammadry100p : c.f_gammasaturated100p;
    return gamma / 100 * DepthInterval_cm;
}

double TCalcValue::calcm24(double s1, double s2) const
{
    const TConstValues &c = constants();
    return relativeDensity(s1, s2, c.f_drAmin, c.f_drBmin, c.f_drCmin);
}

double TCalcValue::calcm25(double s1, double s2) const
{
    const TConstValues &c = constants();
    return relativeDensity(s1, s2, c.f_drAmax, c.f_drBmax, c.f_drCmax);
}

double TCalcValue::calcm26(double s1, double s2, double SoilClass) const
{
    if (s2 <= 0 || s1 <= 0 || SoilClass < 4)
        return 0;
    const TConstValues &c = constants();
    double phi = std::atan(c.f_phiA + c.f_phiB * std::log(1000 * s1 / s2)) * 360 / (2 * std::numbers::pi);
    // Silty and clayey sands take a smaller angle.
    if (SoilClass == 5)
        phi -= 5;
    else if (SoilClass == 4)
        phi -= 7.5;
    return finiteOrZero(phi);
}

double TCalcValue::calcm27(double s1, double s2) const
{
    return undrainedShearStrength(s1, s2, constants().f_SuNkmax);
}

double TCalcValue::calcm28(double s1, double s2) const
{
    return undrainedShearStrength(s1, s2, constants().f_SuNkmin);
}

double TCalcValue::calcm27qt(double s1, double s2) const
{
    return undrainedShearStrength(s1, s2, constants().f_SuNkmax);
}

double TCalcValue::calcm28qt(double s1, double s2) const
{
    return undrainedShearStrength(s1, s2, constants().f_SuNkmin);
}

double TCalcValue::calcm29(double s1, double s2) const
{
    if (s1 > 1e-6 && s2 > 1e-6) {
        const TConstValues &c = constants();
        const double a = c.f_icA - std::log10(s1);
        const double b = std::log10(s2) + c.f_icB;
        return std::sqrt(a * a + b * b);
    }
    return 4;
}

double TCalcValue::calcm30(double s1, double s2) const
{
    return BQnClass(s1, s2);
}

double TCalcValue::calcm31(double s1, double s2) const
{
    return FRnClass(s1, s2);
}

double TCalcValue::calcm32(double s1, double s2) const
{
    return CombinedSoilClass(s1, s2);
}

double TCalcValue::calcm34(double s1, double s2) const
{
    return finiteOrZero((s1 / (constants().f_N60Pa / 1000)) / (8.5 * (1 - s2 / 4.6)));
}

double TCalcValue::calcm37(double s1, double s2) const
{
    return magnitude(s1, s2);
}

double TCalcValue::calcm38(int Sample, double s1, double s2, double DepthInterval_cm, bool MovingAverage)
{
    if (Sample == 0)
        F_SpeedWindow.fill(0);
    const double d = s1 - s2;
    if (!MovingAverage)
        return d > 0 ? DepthInterval_cm / d : 0;
    const double v = d != 0 ? DepthInterval_cm / d : 0;
    std::copy_backward(F_SpeedWindow.begin(), F_SpeedWindow.end() - 1, F_SpeedWindow.end());
    F_SpeedWindow[0] = static_cast<float>(v);
    // The first nine samples average in the zeros the window started with.
    const double sum = std::accumulate(F_SpeedWindow.begin(), F_SpeedWindow.end(), 0.0);
    return finiteOrZero(sum / F_SpeedWindow.size());
}

double TCalcValue::calcm200(double TotalForce, double QCValue) const
{
    return TotalForce - QCValue;
}

double TCalcValue::calcm1001(double MagX, double MagY, double MagZ) const
{
    return magnitude(MagX, MagY, MagZ);
}

double TCalcValue::calcm1002(double MagZ, double PreviousMagZ) const
{
    return MagZ - PreviousMagZ;
}

double TCalcValue::calcm1003(double B2, double PreviousB2) const
{
    return B2 - PreviousB2;
}

double TCalcValue::calcm1004(double MagX2, double MagY2, double MagZ2) const
{
    return magnitude(MagX2, MagY2, MagZ2);
}

double TCalcValue::calcm1005(double B2, double B1) const
{
    return B2 - B1;
}

double TCalcValue::calcm1007(double MagX2, double MagY2) const
{
    return magnitude(MagX2, MagY2);
}

double TCalcValue::calcm1008(double MagX, double MagY) const
{
    return magnitude(MagX, MagY);
}

double TCalcValue::calcm1009(double MagX2, double MagY2) const
{
    return HorizontalAngle(MagX2, MagY2);
}

double TCalcValue::calcm1010(double MagX, double MagY) const
{
    return HorizontalAngle(MagX, MagY);
}

double TCalcValue::calcm1011(double MagX, double MagX2) const
{
    return MagX - MagX2;
}

double TCalcValue::calcm1012(double MagY, double MagY2) const
{
    return MagY - MagY2;
}

double TCalcValue::calcm1013(double MagZ, double MagZ2) const
{
    return MagZ - MagZ2;
}

double TCalcValue::calcm1014(double H2Angle, double H1Angle) const
{
    return H2Angle - H1Angle;
}

double TCalcValue::HorizontalAngle(double x, double y)
{
    const double R = magnitude(x, y);
    double a = 0;
    if (R != 0) {
        const double cosine = std::fabs(x) / R;
        // Tiny readings lose precision when squared, so the cosine may come out a
        // hair above 1 (or not a number at all).
        if (!(cosine <= 1))
            throw EModelError("Invalid floating point operation");
        a = std::acos(cosine) * 180 / std::numbers::pi;
    }
    if (x > 0 && y > 0)
        return a;
    if (x < 0 && y > 0)
        return 180 - a;
    if (x < 0 && y < 0)
        return 180 + a;
    if (x > 0 && y < 0)
        return 360 - a;
    // On an axis: its direction.
    if (x == 0 && y > 0)
        return 90;
    if (x < 0)
        return 180;
    if (x == 0 && y < 0)
        return 270;
    return 0;
}
