#include "model/dissipation.h"

#include "model/sounding.h"

#include <cmath>
#include <stdexcept>

TDissipation::TDissipation(TCpt *ASounding) : F_Sounding(ASounding) {}

void TDissipation::addValue(double Time, double Value)
{
    ValueList.push_back({Time, Value, QcFromSounding()});
}

void TDissipation::addValue(double Time, double Value, double QcValue)
{
    if (!(-100 < QcValue && QcValue < 100))
        QcValue = QcFromSounding();
    ValueList.push_back({Time, Value, QcValue});
}

// The cone resistance of the sample nearest to the test depth. The first signal of a
// GEF sounding is its penetration length, and samples need not start at 0 m nor lie
// 1 cm apart, so the sample is found by kind and by its length.
double TDissipation::QcFromSounding() const
{
    if (F_Sounding->SignalList.empty())
        throw std::out_of_range("List index out of bounds (0)");

    const TSignal *cone = F_Sounding->getSignal(TSignalIdent::qc);
    if (!cone)
        cone = F_Sounding->getSignal(TSignalIdent::qc_a);
    if (!cone)
        return 0;

    // Lengths sum up sampling steps, so allow for the last bits of rounding.
    const double reach = F_Sounding->DepthInterval_cm / 100 + 1e-9;
    const TSampleList &samples = cone->ValueList;
    std::size_t nearest = samples.size();
    double nearestDistance = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double distance = std::fabs(samples[i].Length - Depth);
        if (nearest == samples.size() || distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    if (nearest == samples.size() || nearestDistance > reach)
        return 0;
    return samples[nearest].Value;
}

double TDissipation::getTimeFromValue(double Value) const
{
    for (std::size_t i = ValueList.size(); i-- > 1;) {
        const TDispValue &earlier = ValueList[i - 1];
        const TDispValue &later = ValueList[i];
        if (earlier.Value == Value)
            return earlier.Time;
        const bool falling = earlier.Value > later.Value;
        if ((falling && later.Value < Value && Value < earlier.Value) ||
            (!falling && earlier.Value < Value && Value < later.Value))
            return (earlier.Time + later.Time) / 2;
    }
    return 0;
}
