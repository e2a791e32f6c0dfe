// One dissipation test: pore pressure (and cone resistance) recorded over time while
// the cone stood still at one depth of its sounding.
#pragma once

#include <QString>
#include <vector>

class TCpt;

// One sample of a dissipation test.
struct TDispValue {
    // Time since the start of the test, as the file gives it.
    double Time = 0;
    // Pore pressure, MPa.
    double Value = 0;
    // Cone resistance at the test depth, MPa.
    double QcValue = 0;
};

class TDissipation
{
  public:
    // The sounding is not owned and must outlive the test.
    explicit TDissipation(TCpt *ASounding);

    TCpt *Sounding() const { return F_Sounding; }

    // The cone resistance is taken from the sounding at the test depth.
    void addValue(double Time, double Value);
    // QcValue is kept when it lies strictly between -100 and 100; larger magnitudes
    // are void values of GEF files and are replaced by the sounding's cone resistance.
    void addValue(double Time, double Value, double QcValue);
    // The time at which the pore-pressure curve passes Value, searched from the end.
    double getTimeFromValue(double Value) const;

    std::vector<TDispValue> ValueList;
    QString DFileName;
    double Depth = 0;
    QString TestNumber;
    double UMax = -1000;
    double UMin = 1000;

  private:
    double QcFromSounding() const;

    TCpt *F_Sounding;
};
