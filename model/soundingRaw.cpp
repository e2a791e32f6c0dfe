// The raw pipeline of a sounding: channel readings to engineering values, spike filter
// and moving average, the sleeve, conductivity and magnetometer shifts, depth from the
// depth signal or from the inclination, and the centring of the magnetometer axes.
#include "model/ConstValues.h"
#include "model/MainWindowState.h"
#include "model/ModelError.h"
#include "model/SignalCalc.h"
#include "model/SoundingUtils.h"
#include "model/sounding.h"

#include "model/SampleRows.h"
#include "platform/VectorState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <utility>

namespace
{

bool isOneOf(TSignalIdent Ident, std::initializer_list<TSignalIdent> Kinds)
{
    return std::find(Kinds.begin(), Kinds.end(), Ident) != Kinds.end();
}

bool isMagnetoAxis(TSignalIdent Ident)
{
    using enum TSignalIdent;
    return isOneOf(Ident, {MagX, MagY, MagZ, MagX2, MagY2, MagZ2});
}

bool evaluatedByCalculate(TCalcMethod Method)
{
    switch (Method) {
    case calcm1:
    case calcm2:
    case calcm3:
    case calcm4:
    case calcm5:
    case calcm6:
    case calcm7:
    case calcm8:
    case calcm9:
    case calcm10:
    case calcm39:
    case calcm1000:
    case Calcm2000:
    case Calcm2001:
    case Calcm2002:
    case Calcm3000:
        return true;
    default:
        return false;
    }
}

// One sample of a signal whose method works sample by sample on its own readings.
double rawValue(const TCalcValue &Calc, const TCpt &Cpt, const TSignal &Signal,
                TSampleList::const_reference Sample)
{
    const TConeInfoObject &cone = *Cpt.ConeInformation;
    const double s1 = Sample.Srcvalue1;
    const double s2 = Sample.Srcvalue2;
    switch (Signal.CalcMethod) {
    case calcm1:
        return Calc.calcm1(cone, Signal.SignalSource, s1);
    case calcm2:
        return Calc.calcm2(cone, s1, s2);
    case calcm3:
        return Calc.calcm3(cone.Channel4Cal(), s1);
    case calcm4:
        return Calc.calcm4(cone, s1, s2);
    case calcm5:
        return Calc.calcm5(cone, s1, s2);
    case calcm6:
        return Calc.calcm6(cone.Channel4Cal(), s1);
    case calcm7:
        return Calc.calcm7(cone.Channel4Cal(), s1);
    case calcm8:
        return Calc.calcm8(cone.Channel4Cal(), s1, s2);
    case calcm9:
        return Calc.calcm9(cone, Signal.SignalSource, s1);
    case calcm10:
        return Calc.calcm10(s1);
    case calcm39:
        return Calc.calcm39(s1, s2);
    case calcm1000:
        return Calc.calcm1000(Cpt.MagnetoFullScale, Cpt.MagnetoInterfaceUsed, s1);
    case Calcm2000:
        return Calc.Calcm2000(Cpt.TempSensorType, s1);
    case Calcm2001:
        return Calc.Calcm2001(s1);
    case Calcm2002:
        return Calc.Calcm2002(s1);
    default:
        return 0;
    }
}

void storeComputed(TSampleList::reference Sample, double Value)
{
    if (!std::isfinite(Value))
        throw EModelError("Invalid floating point operation");
    Sample.SetComputed(Value);
}

// Number of samples a shift of CM centimetres moves.
std::size_t shiftSamples(const TCpt &Cpt, double CM)
{
    if (Cpt.DepthInterval_cm == 0)
        throw EModelError("Floating point division by zero");
    const double samples = CM / Cpt.DepthInterval_cm;
    if (!std::isfinite(samples))
        throw EModelError("Invalid floating point operation");
    const std::int64_t n = rtl::Round(samples);
    // Moving readings down the rod would read samples before the first one.
    if (n < 0)
        throw EModelError("List index out of bounds");
    return static_cast<std::size_t>(n);
}

// Sample i - n takes the readings and values of sample i; time, length and depth stay
// with their samples. The last n samples, now without readings of their own, go.
void moveReadingsUp(TSignal &Signal, std::size_t n)
{
    TSampleList &samples = Signal.ValueList;
    for (std::size_t i = n; i < samples.size(); ++i) {
        TSampleList::reference target = samples[i - n];
        TSampleList::const_reference source = samples[i];
        target.Srcvalue1 = source.Srcvalue1;
        target.Srcvalue2 = source.Srcvalue2;
        target.SetValues(source.Value, source.RealValue);
    }
    samples.resize(samples.size() - n);
}

// Subtracts the value of sample k from samples 0 .. k. A signal that has no sample k
// (shorter than MagX) is left as it is.
void centreOn(TSignal &Signal, std::size_t k)
{
    TSampleList &samples = Signal.ValueList;
    if (k >= samples.size())
        return;
    const double zero = samples[k].Value;
    for (std::size_t i = 0; i <= k; ++i)
        samples[i].Value -= zero;
}

bool hasTwoSamples(const TSignal *Signal)
{
    return Signal && Signal->ValueList.size() >= 2;
}

} // namespace

// --- TSignal filters ------------------------------------------------------------------

void TSignal::Filter(int ffactor)
{
    using enum TSignalIdent;
    const bool peaksAndValleys = isOneOf(SignalIdent, {qc, Qt_a, Qst, fs, i_res});
    // Peaks of pore pressure are real: only the valleys are spikes.
    const bool valleysOnly = isOneOf(SignalIdent, {u1, u2, u3});
    if (!peaksAndValleys && !valleysOnly)
        return;
    const std::size_t count = ValueList.size();
    if (count < 5)
        return;
    for (int pass = 0; pass < ffactor; ++pass) {
        // In place: a sample filtered in this pass is the neighbour of the next one.
        for (std::size_t n = 2; n + 2 < count; ++n) {
            const double centre = ValueList[n].Value;
            const double neighbours[4] = {ValueList[n - 2].Value, ValueList[n - 1].Value,
                                          ValueList[n + 1].Value, ValueList[n + 2].Value};
            const bool valley = std::all_of(std::begin(neighbours), std::end(neighbours),
                                            [centre](double v) { return centre <= v; });
            const bool peak = std::all_of(std::begin(neighbours), std::end(neighbours),
                                          [centre](double v) { return centre >= v; });
            if (valley || (peaksAndValleys && peak))
                ValueList[n].Value = (ValueList[n - 1].Value + ValueList[n + 1].Value) / 2;
        }
    }
}

void TSignal::FilterMAVG(int MAVGfactor)
{
    using enum TSignalIdent;
    if (!isOneOf(SignalIdent, {i_res, i_x, i_y}) && !isMagnetoAxis(SignalIdent))
        return;
    // A window below one sample averages nothing.
    if (MAVGfactor < 1)
        return;
    const int window = std::min(MAVGfactor, AMVGBufferSize);
    for (std::size_t i = 0; i < ValueList.size(); ++i)
        ValueList[i].Value = EnterEnGetAMVGValue(static_cast<int>(i), window, ValueList[i].Value);
}

double TSignal::EnterEnGetAMVGValue(int i, int MAVGfactor, double Value)
{
    std::copy_backward(AMVGBuffer.begin(), AMVGBuffer.end() - 1, AMVGBuffer.end());
    AMVGBuffer[0] = Value;
    const int count = std::min({i + 1, MAVGfactor, AMVGBufferSize});
    if (count < 1)
        return Value;
    double sum = 0;
    for (int k = 0; k < count; ++k)
        sum += AMVGBuffer[k];
    return sum / count;
}

// --- TCpt -----------------------------------------------------------------------------

void TCpt::Calculate()
{
    vectorstate::EnterNumericWork(vectorstate::TEntry::Calculate);
    const TCalcValue calc;
    for (const auto &signal : SignalList) {
        if (!evaluatedByCalculate(signal->CalcMethod))
            continue;
        TSampleList &samples = signal->ValueList;
        if (signal->CalcMethod == Calcm3000) {
            // Depth along the rod, summed from the second sample on; the first keeps its value.
            const TChannel4Cal &cal = ConeInformation->Channel4Cal();
            double depth = 0;
            for (std::size_t j = 1; j < samples.size(); ++j) {
                depth += calc.Calcm3000(cal, samples[j].Srcvalue1, samples[j].Srcvalue2);
                storeComputed(samples[j], depth);
            }
            continue;
        }
        // Worked out whole, then written as one column; a value that is no number
        // stops the pass with the samples before it stored, as storing one by one does.
        const auto computeAll = [&samples](auto valueOf) {
            const auto computed = std::make_unique_for_overwrite<double[]>(samples.size());
            for (std::size_t j = 0; j < samples.size(); ++j) {
                const double value = valueOf(j);
                if (!std::isfinite(value)) [[unlikely]] {
                    for (std::size_t i = 0; i < j; ++i)
                        storeComputed(samples[i], computed[i]);
                    storeComputed(samples[j], value);
                }
                computed[j] = value;
            }
            auto values = samples.ComputedValues();
            std::copy_n(computed.get(), samples.size(), values.data());
        };
        const TSampleList &readings = samples;
        // The reading itself (every signal a GEF file gives): no method to look up per
        // sample.
        if (signal->CalcMethod == calcm10)
            computeAll([&](std::size_t j) { return calc.calcm10(readings[j].Srcvalue1); });
        else
            computeAll([&](std::size_t j) { return rawValue(calc, *this, *signal, readings[j]); });
    }
}

void TCpt::UpdateDepthValues()
{
    TSignal *depthSignal = getSignal(TSignalIdent::Depth_Signal);
    if (!depthSignal)
        return;
    for (const auto &signal : SignalList) {
        const std::size_t count = std::min(signal->ValueList.size(), depthSignal->ValueList.size());
        for (std::size_t j = 0; j < count; ++j) {
            const double depth = depthSignal->ValueList[j].Value;
            depthSignal->ValueList[j].Depth = depth;
            signal->ValueList[j].Depth = depth;
        }
    }
}

void TCpt::Filter(int ffactor)
{
    vectorstate::ClearUpperState();
    using enum TSignalIdent;
    const TConstValues &constants = *MainWindow->ConstValues;
    const auto present = [this](TSignalIdent Ident) {
        return IdentSet.test(Ident) ? getSignal(Ident) : nullptr;
    };
    const auto spikes = [&](TSignalIdent Ident) {
        if (TSignal *signal = present(Ident))
            signal->Filter(ffactor);
    };
    const auto average = [&](TSignal *signal) {
        if (signal)
            signal->FilterMAVG(ffactor);
    };

    if (constants.f_filterqc)
        spikes(qc);
    if (constants.f_filterfs)
        spikes(fs);
    // Of the pore pressures only u2 is filtered.
    if (constants.f_filteru)
        spikes(u2);
    if (constants.f_filterqstqt) {
        spikes(Qst);
        spikes(Qt_a);
    }
    if (constants.f_filter_ires)
        spikes(i_res);
    if (constants.f_filter_ires_MAVG)
        average(present(i_res));
    if (constants.f_filter_magneto_MAVG && IdentSet.test(MagX)) {
        for (TSignalIdent axis : {MagX, MagY, MagZ, MagX2, MagY2, MagZ2})
            average(getSignal(axis));
    }
    for (TSignalIdent axis : {i_x, i_y}) {
        if (constants.f_filter_ires)
            spikes(axis);
        if (constants.f_filter_ires_MAVG)
            average(present(axis));
    }
}

void TCpt::ShiftFS(double CM)
{
    for (const auto &signal : SignalList) {
        if (signal->SignalIdent != TSignalIdent::fs)
            continue;
        const std::size_t n = shiftSamples(*this, CM);
        if (signal->ValueList.size() < n)
            continue;
        // The sleeve sits CM above the tip, so its reading at sample i belongs to
        // sample i - n. The top samples keep the readings moved into them.
        moveReadingsUp(*signal, n);
    }
}

void TCpt::ShiftMagEc(double CM)
{
    for (const auto &signal : SignalList) {
        if (signal->Shifted)
            continue;
        if (signal->SignalIdent != TSignalIdent::Ec_GeoPoint && !isMagnetoAxis(signal->SignalIdent))
            continue;
        signal->Shifted = true;
        if (signal->ValueList.empty())
            continue;
        const std::size_t n = shiftSamples(*this, CM);
        if (signal->ValueList.size() < n)
            continue;
        moveReadingsUp(*signal, n);
    }
}

void TCpt::UpdateIRes()
{
    TSignal *resultant = getSignal(TSignalIdent::i_res);
    const TSignal *x = getSignal(TSignalIdent::i_x);
    const TSignal *y = getSignal(TSignalIdent::i_y);
    if (!resultant || !x || !y)
        return;
    resultant->ValueList.clear();
    const std::size_t count = std::min(x->ValueList.size(), y->ValueList.size());
    for (std::size_t j = 0; j < count; ++j) {
        TSampleList::reference sample = resultant->ValueList.emplace_back(
            x->ValueList[j].Value, y->ValueList[j].Value, x->ValueList[j].Length, x->ValueList[j].Depth);
        sample.Value = std::sqrt(sample.Srcvalue1 * sample.Srcvalue1 + sample.Srcvalue2 * sample.Srcvalue2);
    }
}

void TCpt::CorrectDepth(bool RawInclination)
{
    using enum TSignalIdent;
    if (SignalList.empty() || SignalList.front()->ValueList.empty())
        return;
    const TSampleList &first = SignalList.front()->ValueList;
    if (const TSignal *depthSignal = GetASignal(*this, Depth_Signal);
        depthSignal && !depthSignal->ValueList.empty()) {
        const std::size_t last = std::min(depthSignal->ValueList.size(), first.size()) - 1;
        // Depths already shorter than the lengths have been corrected before.
        if (first[last].Depth < first[last].Length)
            return;
    }

    const bool twoAxes = IdentSet.test(i_x) && IdentSet.test(i_y);
    const TSignal *x = twoAxes ? getSignal(i_x) : nullptr;
    const TSignal *y = twoAxes ? getSignal(i_y) : nullptr;
    const TSignal *resultant = !twoAxes && IdentSet.test(i_res) ? getSignal(i_res) : nullptr;
    if (!twoAxes && !resultant)
        return;
    const TSignal *along = twoAxes ? x : resultant;
    if (!along || (twoAxes && !y))
        return;
    const auto inclinationOf = [RawInclination](const TSampleList::const_reference &sample) {
        return RawInclination ? double(sample.Srcvalue1) : double(sample.Value);
    };

    // The depth along the inclination signal's samples: the first lies where it was
    // measured, each further one adds the vertical part of the rod between it and the
    // one before (the step files really make, which need not be the sampling interval).
    struct TDepthAt {
        double Length;
        double Depth;
        double Cosine;
    };
    std::vector<TDepthAt> profile;
    profile.reserve(along->ValueList.size());
    const std::vector<int> yAt = twoAxes ? SamplesAtSameLength(*x, *y) : std::vector<int>();
    // Inclinations are read to a tenth of a degree and stay the same over many
    // samples: the cosine of the one before is taken again.
    double lastInclination = std::numeric_limits<double>::quiet_NaN();
    double lastCosine = 0;
    for (std::size_t j = 0; j < along->ValueList.size(); ++j) {
        TSampleList::const_reference sample = along->ValueList[j];
        double inclination = inclinationOf(sample);
        if (twoAxes) {
            if (yAt[j] < 0)
                continue;
            const double iy = inclinationOf(y->ValueList[std::size_t(yAt[j])]);
            inclination = std::sqrt(inclination * inclination + iy * iy);
        }
        if (!(inclination == lastInclination)) {
            lastCosine = std::cos(inclination * std::numbers::pi / 180);
            lastInclination = inclination;
        }
        const double cosine = lastCosine;
        if (profile.empty()) {
            profile.push_back({sample.Length, sample.Length, cosine});
            continue;
        }
        const TDepthAt &previous = profile.back();
        // A length that does not go on down the rod adds nothing.
        const double step = std::max(0.0, sample.Length - previous.Length);
        profile.push_back(
            {std::max<double>(sample.Length, previous.Length), previous.Depth + cosine * step, cosine});
    }
    if (profile.empty())
        return;

    // Every sample of every signal gets the depth at its length: between two points of
    // the profile on the line between them, beyond its ends as steep as the end.
    // The profile's lengths never go down, so the first point not short of a length
    // lies mostly (the samples follow each other down the rod) at or just after the
    // one of the sample before; a search finds it elsewhere, and always when a length
    // of the profile is not a number.
    const bool ordered = std::none_of(profile.begin(), profile.end(),
                                      [](const TDepthAt &point) { return std::isnan(point.Length); });
    const auto firstNotShortOf = [&profile, ordered](double length, std::vector<TDepthAt>::iterator hint) {
        const auto fits = [&](std::vector<TDepthAt>::iterator at) {
            return (at == profile.begin() || (at - 1)->Length < length) &&
                   (at == profile.end() || !(at->Length < length));
        };
        if (ordered && fits(hint))
            return hint;
        if (ordered && hint != profile.end() && fits(hint + 1))
            return hint + 1;
        return std::lower_bound(profile.begin(), profile.end(), length,
                                [](const TDepthAt &point, double l) { return point.Length < l; });
    };
    const auto between = [](const TDepthAt &before, const TDepthAt &after, double length) {
        const double share = (length - before.Length) / (after.Length - before.Length);
        return before.Depth + share * (after.Depth - before.Depth);
    };
    // Most samples stand at the very length of a point of the profile: the depth there,
    // worked out as for any length, is worked out once for all signals.
    std::vector<double> depthAtPoint(profile.size());
    depthAtPoint[0] = profile[0].Depth;
    for (std::size_t j = 1; j < profile.size(); ++j)
        depthAtPoint[j] = between(profile[j - 1], profile[j], profile[j].Length);
    const auto depthOf = [&](double length, std::vector<TDepthAt>::iterator &hint) {
        const auto after = firstNotShortOf(length, hint);
        hint = after;
        if (after != profile.end() && length == after->Length)
            return depthAtPoint[std::size_t(after - profile.begin())];
        if (after == profile.begin())
            return length < after->Length ? length - (after->Length - after->Depth) : after->Depth;
        const TDepthAt &before = *(after - 1);
        if (after == profile.end())
            return before.Depth + before.Cosine * (length - before.Length);
        return between(before, *after, length);
    };
    // A depth depends on the length alone: the signals that share their positions
    // share the corrected ones too, worked out once by the first of them. Who shares
    // with whom is settled before any list changes (a corrected list has positions of
    // its own).
    const std::size_t count = SignalList.size();
    std::vector<std::size_t> firstSharing(count);
    for (std::size_t i = 0; i < count; ++i) {
        const TSampleList &samples = SignalList[i]->ValueList;
        std::size_t first = 0;
        while (first < i && !SignalList[first]->ValueList.SamePositionsAs(samples))
            ++first;
        firstSharing[i] = first;
    }
    for (std::size_t i = 0; i < count; ++i) {
        TSampleList &samples = SignalList[i]->ValueList;
        if (firstSharing[i] != i) {
            samples.TakePositionsOf(SignalList[firstSharing[i]]->ValueList);
            continue;
        }
        auto hint = profile.begin();
        samples.SetDepthsByLength([&](double length) { return depthOf(length, hint); });
    }
}

void TCpt::CentreMagnetoSignals()
{
    using enum TSignalIdent;
    TSignal *mx = getSignal(MagX);
    TSignal *my = getSignal(MagY);
    TSignal *mz = getSignal(MagZ);
    if (!hasTwoSamples(mx) || !hasTwoSamples(my) || !hasTwoSamples(mz))
        return;
    // k: the last MagX reading that is not 0, searched from the end.
    std::size_t k = 0;
    for (std::size_t i = mx->ValueList.size(); i-- > 0;) {
        if (mx->ValueList[i].Value != 0) {
            k = i;
            break;
        }
    }
    centreOn(*mx, k);
    centreOn(*my, k);
    centreOn(*mz, k);
    TSignal *mx2 = getSignal(MagX2);
    TSignal *my2 = getSignal(MagY2);
    TSignal *mz2 = getSignal(MagZ2);
    if (hasTwoSamples(mx2) && hasTwoSamples(my2) && hasTwoSamples(mz2)) {
        centreOn(*mx2, k);
        centreOn(*my2, k);
        centreOn(*mz2, k);
    }
}
