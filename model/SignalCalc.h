// The calculator behind the calculation methods of signals: each formula is an
// operation named after its method. One calculator serves one computation pass over a
// sounding and is discarded afterwards.
//
// Raw readings: s1 and s2 are a sample's Srcvalue1 and Srcvalue2, the cone's
// calibration turns them into engineering units. A formula that would divide by zero
// throws EModelError (model/ModelError.h).
#pragma once

#include "model/ConeInformation.h"

#include <array>

class TCalcValue
{
  public:
    // --- Raw channel readings (TCpt::Calculate) ------------------------------------

    // s1 times the SingleCalValue of the source channel (ch1 .. ch5); 0 for any other
    // source.
    double calcm1(const TConeInfoObject &Cone, TSignalSource Source, double s1) const;
    // Sleeve friction of a subtraction cone: channel 2 carries cone plus sleeve.
    double calcm2(const TConeInfoObject &Cone, double s1, double s2) const;
    // Inclination (degrees) of a one-axis sensor by the six-point table of channel 4.
    double calcm3(const TChannel4Cal &Cal, double s1) const;
    // Friction ratio (%) from channels 1 and 2, limited to 0 .. 100.
    double calcm4(const TConeInfoObject &Cone, double s1, double s2) const;
    // Sum of the calibrated channels 1 and 2.
    double calcm5(const TConeInfoObject &Cone, double s1, double s2) const;
    // Inclination (degrees) about the X axis from the readings at -20, 0 and +20 degrees.
    double calcm6(const TChannel4Cal &Cal, double s1) const;
    // The same about the Y axis.
    double calcm7(const TChannel4Cal &Cal, double s1) const;
    // Resultant inclination: X from s2, Y from s1.
    double calcm8(const TChannel4Cal &Cal, double s1, double s2) const;
    // As calcm1, divided by 10.
    double calcm9(const TConeInfoObject &Cone, TSignalSource Source, double s1) const;
    // The reading itself.
    double calcm10(double s1) const;
    // Sample time (s): s1 carries hundredths, s2 whole seconds.
    double calcm39(double s1, double s2) const;
    // Magnetometer axis (nT) from counts.
    double calcm1000(TMagnetoFullScale FullScale, bool InterfaceUsed, double s1) const;
    // Temperature (degrees C) by the sounding's sensor type.
    double Calcm2000(TTemperatureCalcMethod SensorType, double s1) const;
    double Calcm2001(double s1) const;
    double Calcm2002(double s1) const;
    // The vertical part (m) of one centimetre along the rod, X from s2 and Y from s1;
    // TCpt::Calculate adds it up sample by sample.
    double Calcm3000(const TChannel4Cal &Cal, double s1, double s2) const;

    // --- derived signals (TCpt::CalculateDerived, model/SignalCalcDerived.cpp) ------
    // Cone resistances, friction and pore pressures in MPa, vertical stresses in kPa,
    // lengths in metres. The formulas read the program constants; a formula whose
    // divisor or logarithm breaks down gives 0 instead of failing, because the
    // derived signals are recomputed before every drawing.

    // Corrected cone resistance qt from qc, u2 and the net area ratio.
    double calcm11(double QCValue, double U2Value, double AValue) const;
    // Hydrostatic pore pressure at a penetration length, water WaterDepth metres deep.
    double calcm12(double Length, double WaterDepth) const;
    // u2 / qc.
    double calcm13(double s1, double s2) const;
    // fs plus the pore pressure on the sleeve's end area.
    double calcm14(double s1, double s2, double Channel2Area) const;
    // Excess pore pressure u2 - u0.
    double calcm16(double s1, double s2) const;
    // Effective cone resistance qc - u2.
    double calcm17(double s1, double s2) const;
    // Rise (kPa) of the total vertical stress over one sampling interval: the unit
    // weight of the friction-ratio band of s1, dry above the water, saturated below.
    double calcm18(double s1, bool AboveWater, double DepthInterval_cm) const;
    // Effective vertical stress (kPa) from the total one (kPa) and u0 (MPa).
    double calcm19(double s1, double s2) const;
    // Net cone resistance from qt (or qc) and the total vertical stress.
    double calcm20(double s1, double s2) const;
    // Pore pressure ratio du / qn.
    double calcm21(double s1, double s2) const;
    // Normalised cone resistance qn / effective vertical stress.
    double calcm22(double s1, double s2) const;
    // Normalised friction ratio (%) fs / qn.
    double calcm23(double s1, double s2) const;
    // Relative density (%), consolidated and over-consolidated constants.
    double calcm24(double s1, double s2) const;
    double calcm25(double s1, double s2) const;
    // Internal friction angle (degrees) from qc, the effective stress and the soil class.
    double calcm26(double s1, double s2, double SoilClass) const;
    // Undrained shear strength (kPa), minimum and maximum, from qc or qt.
    double calcm27(double s1, double s2) const;
    double calcm28(double s1, double s2) const;
    double calcm27qt(double s1, double s2) const;
    double calcm28qt(double s1, double s2) const;
    // Soil behaviour type index Ic from qnorm and fnorm.
    double calcm29(double s1, double s2) const;
    // Soil class by the pore-pressure chart (qnorm, Bq) and the friction-ratio chart
    // (qnorm, fnorm), and the class of both.
    double calcm30(double s1, double s2) const;
    double calcm31(double s1, double s2) const;
    double calcm32(double s1, double s2) const;
    // Friction ratio (%) of fs over the averaged cone resistance.
    double calcm33(double s1, double AvgQc) const;
    // Equivalent SPT N60 from qc and Ic.
    double calcm34(double s1, double s2) const;
    // Total force from qc and the total friction, and the reverse.
    double calcm35(double s1, double s2) const;
    double calcm36(double s1, double s2) const;
    // Resultant inclination from the two axes.
    double calcm37(double s1, double s2) const;
    // Sounding speed (cm/s) from this and the previous sample time; Sample 0 empties
    // the ten-value window that the moving average runs over.
    double calcm38(int Sample, double s1, double s2, double DepthInterval_cm, bool MovingAverage);
    // fs from the total force and qc.
    double calcm200(double TotalForce, double QCValue) const;
    // Magnetometer results (nT, nT/cm, degrees).
    double calcm1001(double MagX, double MagY, double MagZ) const;
    double calcm1002(double MagZ, double PreviousMagZ) const;
    double calcm1003(double B2, double PreviousB2) const;
    double calcm1004(double MagX2, double MagY2, double MagZ2) const;
    double calcm1005(double B2, double B1) const;
    double calcm1007(double MagX2, double MagY2) const;
    double calcm1008(double MagX, double MagY) const;
    // Horizontal angles; throw EModelError when rounding makes the cosine exceed 1.
    double calcm1009(double MagX2, double MagY2) const;
    double calcm1010(double MagX, double MagY) const;
    double calcm1011(double MagX, double MagX2) const;
    double calcm1012(double MagY, double MagY2) const;
    double calcm1013(double MagZ, double MagZ2) const;
    double calcm1014(double H2Angle, double H1Angle) const;

    // Angle (0 to 360 degrees) of the horizontal field (x, y); on an axis its
    // direction, 0 for (0, 0).
    static double HorizontalAngle(double x, double y);

  private:
    // The latest ten speeds of calcm38, newest first; single precision as they always
    // were.
    std::array<float, 10> F_SpeedWindow{};
};

// The formulas of plain arithmetic, defined here so that the passes over every
// sample of a signal inline them.
inline double TCalcValue::calcm10(double s1) const
{
    return s1;
}

inline double TCalcValue::calcm11(double QCValue, double U2Value, double AValue) const
{
    return QCValue + (1 - AValue) * U2Value;
}

inline double TCalcValue::calcm12(double Length, double WaterDepth) const
{
    // 0.01 MPa per metre of water.
    return Length >= WaterDepth ? (Length - WaterDepth) * 0.01 : 0;
}

inline double TCalcValue::calcm13(double s1, double s2) const
{
    return s2 != 0 ? s1 / s2 : 0;
}

inline double TCalcValue::calcm14(double s1, double s2, double Channel2Area) const
{
    return s1 + Channel2Area * s2;
}

inline double TCalcValue::calcm16(double s1, double s2) const
{
    return s1 - s2;
}

inline double TCalcValue::calcm17(double s1, double s2) const
{
    return s1 - s2;
}

inline double TCalcValue::calcm19(double s1, double s2) const
{
    return s1 - 1000 * s2;
}

inline double TCalcValue::calcm20(double s1, double s2) const
{
    return s2 != 0 ? s1 - s2 / 1000 : 0;
}

inline double TCalcValue::calcm21(double s1, double s2) const
{
    return s2 != 0 ? s1 / s2 : 0;
}

inline double TCalcValue::calcm22(double s1, double s2) const
{
    return s2 != 0 ? s1 / (s2 / 1000) : 0;
}

inline double TCalcValue::calcm23(double s1, double s2) const
{
    return s2 != 0 ? s1 / s2 * 100 : 0;
}

inline double TCalcValue::calcm33(double s1, double AvgQc) const
{
    return AvgQc != 0 ? s1 / AvgQc * 100 : 0;
}

inline double TCalcValue::calcm35(double s1, double s2) const
{
    return s1 + s2;
}

inline double TCalcValue::calcm36(double s1, double s2) const
{
    return s2 - s1;
}
