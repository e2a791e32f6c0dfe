// The calculator behind the calculation methods of signals: each formula is an
// operation named after its method. One calculator serves one computation pass over a
// sounding and is discarded afterwards.
//
// Raw readings: s1 and s2 are a sample's Srcvalue1 and Srcvalue2, the cone's
// calibration turns them into engineering units. A formula that would divide by zero
// throws EModelError (model/ModelError.h).
#pragma once

#include "model/ConeInformation.h"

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
};
