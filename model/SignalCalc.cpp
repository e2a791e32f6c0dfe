/*
 * The raw-channel formulas of TCalcValue: calibration products, subtraction-cone friction,
 * inclinations from channel 4's tables, friction ratio, magnetometer and temperature conversions,
 * and the vertical part of a rod step. Helpers in the unnamed namespace hold the shared
 * arithmetic. Any division through divide throws EModelError instead of yielding an infinity.
 */
#include "model/SignalCalc.h"

#include "model/ModelError.h"

#include <cmath>
#include <numbers>

namespace
{

// A calibration that makes a formula divide by zero is no result at all: the file
// that brought it is reported as not opened.
double divide(double numerator, double denominator)
{
    if (denominator == 0)
        throw EModelError("Floating point division by zero");
    return numerator / denominator;
}

double singleCalValue(const TConeInfoObject &Cone, TSignalSource Source)
{
    switch (Source) {
    case ch1:
        return Cone.Channel1Cal().SingleCalValue;
    case ch2:
        return Cone.Channel2Cal().SingleCalValue;
    case ch3:
        return Cone.Channel3Cal().SingleCalValue;
    case ch4:
        return Cone.Channel4Cal().SingleCalValue;
    case ch5:
        return Cone.Channel5Cal().SingleCalValue;
    default:
        // Any source other than ch1 to ch5 contributes 0, so calcm1 and calcm9 give 0 for it.
        return 0;
    }
}

// Channel 2 of a subtraction cone reads cone and sleeve together; take the cone's part
// out, weighted by the ratio of the areas.
double subtractionFriction(const TConeInfoObject &Cone, double F, double Q)
{
    // a is channel 1's area over channel 2's; either area being zero throws. Example: F = 10, Q =
    // 4, a = 2 gives (5 - 4) * 2 = 2.
    const double a = divide(Cone.Channel1Cal().Area, Cone.Channel2Cal().Area);
    return (divide(F, a) - Q) * a;
}

// Angle on a two-sided line through the readings at -20 (m), 0 (z) and +20 (p) degrees.
double twoAxisAngle(double m, double z, double p, double s1)
{
    // Readings at or above the zero point scale by p - z, those below by z - m, which throws if
    // zero. Example: m = 30, z = 60, p = 90, s1 = 270 gives v = 90 and 20 degrees.
    if (p - z == 0)
        return 0;
    const double v = s1 / 3;
    if (v >= z)
        return 20 * (v - z) / (p - z);
    return divide(20 * (v - z), z - m);
}

constexpr double degreesToRadians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

} // namespace

double TCalcValue::calcm1(const TConeInfoObject &Cone, TSignalSource Source, double s1) const
{
    return s1 * singleCalValue(Cone, Source);
}

double TCalcValue::calcm2(const TConeInfoObject &Cone, double s1, double s2) const
{
    const double F = s1 * Cone.Channel2Cal().SingleCalValue;
    const double Q = s2 * Cone.Channel1Cal().SingleCalValue;
    return subtractionFriction(Cone, F, Q);
}

double TCalcValue::calcm3(const TChannel4Cal &Cal, double s1) const
{
    // The table is stored in single precision by the cone files.
    const double t[6] = {static_cast<float>(Cal.Slope0_or_Xmin20), static_cast<float>(Cal.Slope5_or_X0),
                         static_cast<float>(Cal.Slope10_or_X20),   static_cast<float>(Cal.Slope15_or_Ymin20),
                         static_cast<float>(Cal.Slope20_or_Y0),    static_cast<float>(Cal.Slope25_or_Y20)};
    const double v = s1 / 3;
    double result = 0;
    // A reading between 0 and t[0] extrapolates below zero; one at or above t[5] is capped at 25.
    // Example: t = 0, 10, 20, 30, 40, 50 and s1 = 75 give v = 25, interval k = 2, and 12.5
    // degrees.
    if (v < 0)
        result = 0;
    else if (v >= t[5])
        result = 25;
    else if (v < t[1])
        result = 5 * (v - t[0]) / (t[1] - t[0]);
    else {
        // A table that is not ascending leaves a reading that fits no interval at 0.
        for (int k = 1; k <= 4; ++k) {
            if (t[k] <= v && v < t[k + 1]) {
                result = 5 * (v - t[k]) / (t[k + 1] - t[k]) + 5 * k;
                break;
            }
        }
    }
    // A zero-width interval of a bad table gives no angle.
    return std::isfinite(result) ? result : 0;
}

double TCalcValue::calcm4(const TConeInfoObject &Cone, double s1, double s2) const
{
    double F = s1 * Cone.Channel2Cal().SingleCalValue;
    const double Q = s2 * Cone.Channel1Cal().SingleCalValue;
    if (Cone.ConeType() == ctSubtraction)
        F = subtractionFriction(Cone, F, Q);
    // Zero cone resistance counts as 100 %. Example: F = 0.05, Q = 5 gives 1 %.
    const double ratio = Q == 0 ? 100 : 100 * F / Q;
    if (ratio < 0)
        return 0;
    if (ratio > 100)
        return 100;
    return ratio;
}

double TCalcValue::calcm5(const TConeInfoObject &Cone, double s1, double s2) const
{
    return s1 * Cone.Channel2Cal().SingleCalValue + s2 * Cone.Channel1Cal().SingleCalValue;
}

double TCalcValue::calcm6(const TChannel4Cal &Cal, double s1) const
{
    return twoAxisAngle(Cal.Slope0_or_Xmin20, Cal.Slope5_or_X0, Cal.Slope10_or_X20, s1);
}

double TCalcValue::calcm7(const TChannel4Cal &Cal, double s1) const
{
    return twoAxisAngle(Cal.Slope15_or_Ymin20, Cal.Slope20_or_Y0, Cal.Slope25_or_Y20, s1);
}

double TCalcValue::calcm8(const TChannel4Cal &Cal, double s1, double s2) const
{
    const double X = calcm6(Cal, s2);
    const double Y = calcm7(Cal, s1);
    return std::sqrt(X * X + Y * Y);
}

double TCalcValue::calcm9(const TConeInfoObject &Cone, TSignalSource Source, double s1) const
{
    return calcm1(Cone, Source, s1) / 10;
}

double TCalcValue::calcm39(double s1, double s2) const
{
    return s1 / 100 + s2;
}

double TCalcValue::calcm1000(TMagnetoFullScale FullScale, bool InterfaceUsed, double s1) const
{
    switch (FullScale) {
    case MagFS_100mT:
        // With the interface the counts are offset: at 100 mT, s1 = 15000 gives 0. The return
        // after the switch covers values outside the enumeration.
        return InterfaceUsed ? s1 * 20 / 3 - 100000 : s1 * 10 / 3;
    case MagFS_250mT:
        return InterfaceUsed ? s1 * 50 / 3 - 250000 : s1 * 25 / 3;
    case MagFS_GP_Dig:
        return s1 / 10;
    case Magfs_Custom_mT:
        return 0;
    }
    return 0;
}

double TCalcValue::Calcm2000(TTemperatureCalcMethod SensorType, double s1) const
{
    // Example: s1 = 5490 gives 20 degrees for TTemp_GP.
    if (SensorType == TTemp_GP)
        return (s1 - 4140) / 67.5;
    return s1 / 300;
}

double TCalcValue::Calcm2001(double s1) const
{
    // Example: s1 = 843.75 gives 10.
    return s1 * 200 / 3 / 5625;
}

double TCalcValue::Calcm2002(double s1) const
{
    return s1 / 300;
}

double TCalcValue::Calcm3000(const TChannel4Cal &Cal, double s1, double s2) const
{
    // 1 / sqrt(1 + tan²X + tan²Y) is the vertical component of the unit rod direction; dividing by
    // 100 turns one centimetre into metres. With both angles 0 it gives 0.01.
    const double tanX = std::tan(degreesToRadians(calcm6(Cal, s2)));
    const double tanY = std::tan(degreesToRadians(calcm7(Cal, s1)));
    return 1 / std::sqrt(1 + tanX * tanX + tanY * tanY) / 100;
}
