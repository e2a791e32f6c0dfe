// What a sounding's derived signals are computed from, taken at one moment: the
// program constants and the moving-average option, the sounding's water level,
// sampling interval, measurement variables and sleeve area, and its signals (kind,
// method and the version of their samples). Two equal records mean that a new
// computation would give what the last one gave, so the sounding window computes the
// derived signals again only when the record it finds differs from the one the last
// computation left.
#pragma once

#include "model/ConstValues.h"
#include "model/factors.h"
#include "model/sounding.h"

#include <cstdint>
#include <vector>

class TDerivedInputs
{
  public:
    // The inputs of the sounding's derived signals as they are now.
    explicit TDerivedInputs(const TCpt &ACpt);

    bool operator==(const TDerivedInputs &) const = default;

  private:
    struct TSignalInputs {
        const TSignal *Signal = nullptr;
        TSignalIdent Ident = TSignalIdent::PenetrationLength_Signal;
        TCalcMethod Method = calcm1;
        std::uint64_t Samples = 0;
        bool operator==(const TSignalInputs &) const = default;
    };

    TConstValues Constants;
    bool MovingAverage = false;
    double Waterlevel = 0;
    double DepthInterval_cm = 0;
    TFactors Factors;
    double SleeveArea = 0;
    TSignalSet Kinds;
    std::vector<TSignalInputs> Signals;
};
