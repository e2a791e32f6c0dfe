#include "model/SoilClassification.h"

#include "platform/RunTime.h"

#include <cmath>

namespace
{

const double Ln10 = std::log(10.0);

double polynomial(double x, double c0, double c1, double c2, double c3, double c4)
{
    return c0 + c1 * x + c2 * x * x + c3 * x * x * x + c4 * x * x * x * x;
}

// 10 ^ (a log10 x + c) from ln x, evaluated through the natural logarithm so that the
// zone limits fall exactly where they always have.
double powerCurveOfLog(double lnX, double a, double c)
{
    return std::exp((lnX / Ln10 * a + c) * Ln10);
}

// The same of x itself; x must be positive.
double powerCurve(double x, double a, double c)
{
    return powerCurveOfLog(std::log(x), a, c);
}

// The curves of the friction-ratio chart that are power curves, of the ratio's
// logarithm: a sample is tested against up to four of them, and the logarithm is
// taken once.
constexpr double FCbExponent = 5.3558, FCbLevel = -1.2027;
constexpr double FCcExponent = 12.8928, FCcLevel = -6.1783;
constexpr double FFaExponent = -2.3866, FFaLevel = 3.3177;
constexpr double FFbExponent = -1.9115, FFbLevel = 3.1199;

// 10 ^ (a x + c), through the natural exponential.
double exponentialCurve(double x, double a, double c)
{
    return std::exp(Ln10 * (a * x + c));
}

} // namespace

double FA(double x)
{
    return polynomial(x, 151.18, -78.04, 1576.83, -2307.44, 1624.55);
}

double FB(double x)
{
    return polynomial(x, 26.15, 7.04, 49.38, -23.55, 6.16);
}

double FCa(double x)
{
    return polynomial(x, 7.673, 0.68, 11.4002, -4.721, 0.8294);
}

double FD(double x)
{
    return polynomial(x, 5.0123, -2.1898, 3.351, -0.7415, 0.08035);
}

double FE(double x)
{
    return polynomial(x, 0.07886, 0.82224, -0.1838, 0.025918, -0.00083187);
}

double FFc(double x)
{
    return polynomial(x, 605.16, -280.8, 54.73, -4.77, 0.1557);
}

double FG(double x)
{
    return polynomial(x, 11.66, -13.23, 4.41, 0.7095, -0.5156);
}

double FCb(double x)
{
    return powerCurve(x, FCbExponent, FCbLevel);
}

double FCc(double x)
{
    return powerCurve(x, FCcExponent, FCcLevel);
}

double FFa(double x)
{
    return powerCurve(x, FFaExponent, FFaLevel);
}

double FFb(double x)
{
    return powerCurve(x, FFbExponent, FFbLevel);
}

double F1(double x)
{
    return exponentialCurve(x, 23.74157, 3.967879);
}

double F2(double x)
{
    return exponentialCurve(x, -1.775331, 0.2698504);
}

double F3(double x)
{
    return exponentialCurve(x, -11.20391, 3.718103);
}

double F4(double x)
{
    return exponentialCurve(x, -0.8030466, 2.137132);
}

double F5(double x)
{
    return exponentialCurve(x, 1.700884, -1.365927);
}

double F6(double x)
{
    return exponentialCurve(x, -0.6085044, 2.221018);
}

double F7(double x)
{
    return exponentialCurve(x, 2.055385, 2.221018);
}

double F8(double x)
{
    return exponentialCurve(x, -0.75822, 1.447429);
}

double F9(double x)
{
    return exponentialCurve(x, 2.432609, 1.447429);
}

double F10(double x)
{
    return exponentialCurve(x, -1.135938, 1.029044);
}

double F11(double x)
{
    return exponentialCurve(x, 1.891431, 1.029044);
}

double F12(double x)
{
    return exponentialCurve(x, -0.8438376, 0.6689503);
}

double F13(double x)
{
    return exponentialCurve(x, 1.648806, 0.6689503);
}

// The chart limits are compared in extended precision, so a friction ratio of 0.1 or
// a Bq of 1.4 read from a file (each a hair off in double) is still classified.
int FRnClass(double CRn, double Frn)
{
    const long double frn = Frn;
    if (CRn <= 0 || frn >= 15.0L || frn <= 0.1L)
        return 0;
    if (FG(Frn) > CRn)
        return 1;
    if (FA(Frn) < CRn)
        return 7;
    // The power curves of Frn (between 0.1 and 15 here), its logarithm taken once.
    bool logTaken = false;
    double lnFrn = 0;
    const auto powerCurveOfFrn = [&](double exponent, double level) {
        if (!logTaken) {
            lnFrn = std::log(Frn);
            logTaken = true;
        }
        return powerCurveOfLog(lnFrn, exponent, level);
    };
    if (FB(Frn) < CRn && powerCurveOfFrn(FFaExponent, FFaLevel) > CRn)
        return 6;
    if (FCa(Frn) < CRn && powerCurveOfFrn(FFbExponent, FFbLevel) > CRn)
        return 5;
    if (FD(Frn) < CRn && FFc(Frn) > CRn)
        return 4;
    if (FE(Frn) < CRn && FFc(Frn) > CRn)
        return 3;
    if (FE(Frn) > CRn)
        return 2;
    if (powerCurveOfFrn(FCbExponent, FCbLevel) < CRn && powerCurveOfFrn(FCcExponent, FCcLevel) < CRn)
        return 8;
    return 9;
}

int BQnClass(double CRn, double BQn)
{
    const long double bqn = BQn;
    if (CRn <= 0 || bqn >= 1.4L || bqn <= -0.2L)
        return 0;
    if (BQn < 0) {
        if (CRn > F1(BQn) || CRn < F2(BQn))
            return 0;
        if (F12(BQn) > CRn)
            return 3;
        if (F10(BQn) > CRn)
            return 4;
        if (F8(BQn) > CRn)
            return 5;
        if (F6(BQn) > CRn)
            return 6;
        return 7;
    }
    if (CRn > F3(BQn) && CRn > F4(BQn))
        return 0;
    if (CRn < F2(BQn))
        return 0;
    if (F5(BQn) > CRn)
        return 1;
    if (F13(BQn) > CRn)
        return 3;
    if (F11(BQn) > CRn)
        return 4;
    if (F9(BQn) > CRn)
        return 5;
    if (F7(BQn) > CRn)
        return 6;
    return 7;
}

int CombinedSoilClass(double BqClass, double FrClass)
{
    if (BqClass == 0 || FrClass == 0)
        return 0;
    if (std::fabs(BqClass - FrClass) > 1)
        return 0;
    return static_cast<int>(rtl::Round((BqClass + FrClass) / 2));
}
