// TCpt::CalculateDerived: the derived signals, computed sample by sample from the
// other signals' samples at the same penetration length.
//
// A GEF file leaves a value out with its column's void value, so an input can lack the
// sample of a length: a derived sample that needs it has no value and is removed (a
// void in fs leaves Rf, and what is computed from Rf, without a sample there). Lengths
// past the input's last sample are no void (the sleeve's last readings are dropped):
// there the input's rule below applies.
//
// Inputs are read by walking the whole signal list, so where a sounding holds a kind
// twice the later signal decides. Each input has a rule for a sample it cannot give:
// keep (the slot keeps what the previous pass or the placeholder left), zero, one, or
// required (a missing input counts as 0; the derived-signal set never makes a signal
// longer than its inputs, but a data edit can shorten them).
//
// Each derived calculation method has one routine, found in a table by the method; the
// signals are computed in list order, so one computed from another derived signal finds
// it done.
#include "model/sounding.h"

#include "model/DerivedInputs.h"
#include "model/MainWindowState.h"
#include "model/ModelError.h"
#include "model/SampleRows.h"
#include "model/SignalCalc.h"
#include "model/factors.h"
#include "platform/Progress.h"
#include "platform/VectorState.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <unordered_map>

namespace
{

using I = TSignalIdent;

// How many of each signal's first samples stand at the very lengths of the same
// samples of the sounding's first signal. Two signals that both do so over their common
// samples pair sample i with sample i, which most derived signals do with their inputs:
// each signal's lengths are compared once per pass instead of once per pairing.
class TLengthsAlongFirst
{
  public:
    explicit TLengthsAlongFirst(const TCpt &ACpt)
    {
        if (ACpt.SignalList.empty())
            return;
        first = ACpt.SignalList.front().get();
        firstLengths.reserve(first->ValueList.size());
        for (TSampleList::const_reference sample : first->ValueList)
            firstLengths.push_back(sample.Length);
    }

    std::size_t of(const TSignal &signal)
    {
        // Looked up by key, not by a walk over the signals counted: a sounding may have
        // tens of thousands of columns.
        if (const auto known = counts.find(&signal); known != counts.end())
            return known->second;
        const TSampleList &samples = signal.ValueList;
        // Positions shared with another signal already compared are the same lengths:
        // the count is that signal's (while it still holds them).
        if (const auto sharer = sharers.find(samples.PositionsKey()); sharer != sharers.end()) {
            const TSignal *known = sharer->second;
            const auto count = counts.find(known);
            if (count != counts.end() && known->ValueList.SamePositionsAs(samples))
                return remember(signal, count->second);
        }
        const std::size_t common = std::min(samples.size(), firstLengths.size());
        std::size_t count = 0;
        while (count < common && samples[count].Length == firstLengths[count])
            ++count;
        return remember(signal, count);
    }

    // The signal's lengths have changed (a void removed samples).
    void forget(const TSignal &signal)
    {
        if (&signal == first) {
            *this = TLengthsAlongFirst();
            return;
        }
        counts.erase(&signal);
    }

  private:
    TLengthsAlongFirst() = default;

    std::size_t remember(const TSignal &signal, std::size_t count)
    {
        counts.emplace(&signal, count);
        sharers.insert_or_assign(signal.ValueList.PositionsKey(), &signal);
        return count;
    }

    const TSignal *first = nullptr;
    std::vector<double> firstLengths;
    std::unordered_map<const TSignal *, std::size_t> counts;
    // A signal counted with each column of positions; it may have left them since.
    std::unordered_map<const void *, const TSignal *> sharers;
};

// An input signal with, for each sample of the derived signal, the index of its own
// sample at the same length (-1: none). Most derived signals stand at the very lengths
// of their inputs, sample i at sample i: that pairing is kept as a count instead of a
// list of indexes.
class TPairedInput
{
  public:
    TPairedInput(const TSignal &Input, const TSignal &Derived, TLengthsAlongFirst &Lengths) : Signal(&Input)
    {
        const TSampleList &derived = Derived.ValueList;
        const TSampleList &input = Input.ValueList;
        const std::size_t common = std::min(derived.size(), input.size());
        if (std::min(Lengths.of(Derived), Lengths.of(Input)) >= common) {
            SameIndexCount = common;
            return;
        }
        std::size_t same = 0;
        while (same < common && derived[same].Length == input[same].Length)
            ++same;
        if (same == common)
            SameIndexCount = common;
        else
            At = SamplesAtSameLength(Derived, Input);
    }

    int at(std::size_t k) const
    {
        if (At.empty())
            return k < SameIndexCount ? int(k) : -1;
        return At[k];
    }

    // True when every one of the derived signal's `count` samples pairs with the
    // input's sample of the same index.
    bool pairsEveryIndex(std::size_t count) const { return At.empty() && SameIndexCount >= count; }

    const TSignal *Signal;

  private:
    std::size_t SameIndexCount = 0;
    std::vector<int> At;
};
using TInputs = std::vector<TPairedInput>;

enum class TInputRule { Keep, Zero, One, Required };

struct TInput {
    I Kind;
    TInputRule Rule;
};

TInputs signalsOfKind(const TCpt &ACpt, I AKind, const TSignal &derived, TLengthsAlongFirst &lengths)
{
    TInputs result;
    for (const auto &signal : ACpt.SignalList) {
        if (signal->SignalIdent == AKind)
            result.emplace_back(*signal, derived, lengths);
    }
    return result;
}

// The one input that gives every sample of the derived signal at its own index, or
// null (none, several, or paired otherwise): then the samples are read one by one.
const TSignal *inputAtEveryIndex(const TInputs &AInputs, std::size_t count)
{
    if (AInputs.size() != 1 || !AInputs.front().pairsEveryIndex(count))
        return nullptr;
    return AInputs.front().Signal;
}

// True when the input lacks a sample at a length before its last one. Past its last
// sample an input has simply ended (the sleeve's last readings are dropped).
bool isVoid(const TPairedInput &input, std::size_t k, double length)
{
    if (input.at(k) >= 0 || input.Signal->ValueList.empty())
        return false;
    const double first = input.Signal->ValueList.front().Length;
    const double last = input.Signal->ValueList.back().Length;
    return first <= last ? length < last - SameLengthTolerance : length > last + SameLengthTolerance;
}

// Reads the inputs' value for sample k of the derived signal into the slot; False when
// an input has a void there (the slot is then left as it was).
template <class TSlot>
bool readInput(const TInputs &AInputs, std::size_t k, double length, TInputRule ARule, TSlot &slot)
{
    if (AInputs.empty() && ARule == TInputRule::Required)
        slot = 0;
    bool read = true;
    for (const TPairedInput &input : AInputs) {
        const int at = input.at(k);
        if (isVoid(input, k, length))
            read = false;
        else if (at >= 0)
            slot = input.Signal->ValueList[std::size_t(at)].Value;
        else if (ARule == TInputRule::One)
            slot = 1.0;
        else if (ARule != TInputRule::Keep)
            slot = 0;
    }
    return read;
}

// The samples of a derived signal that an input's void left without a value: none
// at all in nearly every sounding, so the flags are made at the first one.
class TVoids
{
  public:
    explicit TVoids(std::size_t Count) : count(Count) {}

    void mark(std::size_t k, bool isVoid)
    {
        if (!isVoid)
            return;
        if (flags.empty())
            flags.assign(count, false);
        flags[k] = true;
    }

    // Removes the marked samples.
    void removeFrom(TSignal &derived) const
    {
        if (flags.empty())
            return;
        derived.ValueList.RemoveFlagged(flags);
    }

  private:
    std::size_t count;
    std::vector<bool> flags;
};

void store(const TSampleList::reference &sample, double value)
{
    sample.SetComputed(value);
}

// The columns of a derived signal whose every sample gets its value written below
// and its inputs read (an input's rule may keep what a sample held), pass by pass
// over whole columns.
struct TWrittenColumns {
    samplelist::TColumnWriter Sources1;
    samplelist::TColumnWriter Sources2;
    samplelist::TColumnWriter Values;
};

TWrittenColumns WrittenWhole(TSampleList &samples)
{
    return {samples.Sources1(), samples.Sources2(), samples.ComputedValues()};
}

// The inputs' values at every index are the derived signal's Srcvalue1 and Srcvalue2:
// it shares their columns instead of holding copies. The values it computes from them
// are written into a column of their own (ComputedValues), so the sources stay what
// they are, also where an input is the derived signal itself.
struct TSharedSources {
    const double *Sources1;
    const double *Sources2;
};

TSharedSources SourcesFromValuesOf(TSampleList &samples, const TSignal &first, const TSignal *second)
{
    samples.Sources1FromValuesOf(first.ValueList);
    if (second)
        samples.Sources2FromValuesOf(second->ValueList);
    using samplelist::TField;
    return {samples.Column(TField::Srcvalue1).data(), samples.Column(TField::Srcvalue2).data()};
}

// The common shape: s1 and s2 from two inputs, the result from them alone.
template <typename TFormula>
void computeFromTwo(const TCpt &ACpt, TLengthsAlongFirst &lengths, TSignal &derived, TInput first,
                    TInput second, TFormula formula)
{
    const TInputs firstInputs = signalsOfKind(ACpt, first.Kind, derived, lengths);
    const TInputs secondInputs = signalsOfKind(ACpt, second.Kind, derived, lengths);
    TSampleList &samples = derived.ValueList;
    const std::size_t count = samples.size();
    // Both inputs give every sample at its own index (the usual case): no void can
    // occur and every rule reads the input's value.
    const TSignal *firstSignal = inputAtEveryIndex(firstInputs, count);
    const TSignal *secondSignal = inputAtEveryIndex(secondInputs, count);
    if (firstSignal && secondSignal) {
        const auto [sources1, sources2] = SourcesFromValuesOf(samples, *firstSignal, secondSignal);
        auto values = samples.ComputedValues();
        for (std::size_t k = 0; k < count; ++k)
            values[k] = formula(sources1[k], sources2[k]);
        return;
    }
    // Every sample is stored below: the columns are written whole, and their writers
    // end before the voids are removed.
    TVoids voids(count);
    {
        auto [sources1, sources2, values] = WrittenWhole(samples);
        for (std::size_t k = 0; k < count; ++k) {
            const double length = samples[k].Length;
            const bool read1 = readInput(firstInputs, k, length, first.Rule, sources1[k]);
            const bool read2 = readInput(secondInputs, k, length, second.Rule, sources2[k]);
            voids.mark(k, !read1 || !read2);
            values[k] = formula(sources1[k], sources2[k]);
        }
    }
    voids.removeFrom(derived);
}

// Magnetometer results read their inputs at k and k - 1 into values of their own,
// leaving Srcvalue1 and Srcvalue2 alone. A horizontal angle that cannot be computed
// ends the signal's pass; its remaining samples keep their values.
template <std::size_t N, typename TFormula>
void computeMagnetometer(const TCpt &ACpt, TLengthsAlongFirst &lengths, TSignal &derived,
                         const std::array<I, N> &kinds, TFormula formula)
{
    std::array<TInputs, N> inputs;
    for (std::size_t i = 0; i < N; ++i)
        inputs[i] = signalsOfKind(ACpt, kinds[i], derived, lengths);
    const TSampleList &samples = derived.ValueList;
    for (std::size_t k = 0; k < samples.size(); ++k) {
        std::array<double, N> now{};
        std::array<double, N> previous{};
        for (std::size_t i = 0; i < N; ++i) {
            readInput(inputs[i], k, samples[k].Length, TInputRule::Required, now[i]);
            if (k > 0)
                readInput(inputs[i], k - 1, samples[k - 1].Length, TInputRule::Required, previous[i]);
        }
        try {
            store(derived.ValueList[k], formula(now, previous));
        } catch (const EModelError &) {
            return;
        }
    }
}

constexpr TInputRule Keep = TInputRule::Keep;
constexpr TInputRule Zero = TInputRule::Zero;
constexpr TInputRule One = TInputRule::One;
constexpr TInputRule Required = TInputRule::Required;

} // namespace

std::int64_t TCpt::AvgQcHalfWidth() const
{
    // Half the sleeve length in samples: the friction ratio compares fs with the cone
    // resistance along the same stretch.
    const double m5 = factors->MeasureVar5;
    std::int64_t h = m5 > 0 ? rtl::Round(m5) - 1 : 0;
    if (DepthInterval_cm == 2)
        h = rtl::Trunc(m5 / 2);
    return h;
}

TClampedWindowAverage TCpt::AvgQcWindow() const
{
    std::vector<double> values;
    if (const TSignal *qc = getSignal(I::qc)) {
        values.reserve(qc->ValueList.size());
        for (TSampleList::const_reference sample : qc->ValueList)
            values.push_back(sample.Value);
    }
    return TClampedWindowAverage(std::move(values));
}

double TCpt::CalcAvgQc(int Sample) const
{
    return AvgQcWindow().Average(Sample, AvgQcHalfWidth());
}

namespace
{

// What the routines of the derived signals share during one pass over a sounding.
struct TDerivedPass {
    TCpt &Cpt;
    TCalcValue Calc;
    // One water table for the pore pressures and the stresses: the water level is
    // stored below ground as a negative number.
    double WaterDepth;
    bool MovingAverage;
    // The averages of qc that the friction ratio divides by, made when asked, and
    // the half-width of their window.
    std::function<TClampedWindowAverage()> QcWindow;
    std::int64_t QcHalfWidth;
    TLengthsAlongFirst Lengths;
};

using TDerivedRoutine = void (*)(TDerivedPass &, TSignal &);
using TTwoInputFormula = double (TCalcValue::*)(double, double) const;

// A signal computed by a formula of two inputs alone.
template <TInput First, TInput Second, TTwoInputFormula Formula>
void fromTwo(TDerivedPass &pass, TSignal &signal)
{
    const TCalcValue &calc = pass.Calc;
    computeFromTwo(pass.Cpt, pass.Lengths, signal, First, Second,
                   [&calc](double s1, double s2) { return (calc.*Formula)(s1, s2); });
}

// Corrected cone resistance; a missing u2 sample adds no pore pressure.
void correctedConeResistance(TDerivedPass &pass, TSignal &signal)
{
    const double A = pass.Cpt.factors->MeasureVar3;
    const TCalcValue &calc = pass.Calc;
    computeFromTwo(pass.Cpt, pass.Lengths, signal, {I::qc, Zero}, {I::u2, Zero},
                   [&](double s1, double s2) { return calc.calcm11(s1, s2, A); });
}

void hydrostaticPressure(TDerivedPass &pass, TSignal &signal)
{
    TSampleList &samples = signal.ValueList;
    auto values = samples.ComputedValues();
    for (std::size_t k = 0; k < samples.size(); ++k)
        values[k] = pass.Calc.calcm12(samples[k].Length, pass.WaterDepth);
}

void totalSleeveFriction(TDerivedPass &pass, TSignal &signal)
{
    const double area = pass.Cpt.ConeInformation->Channel2Cal().Area;
    const TCalcValue &calc = pass.Calc;
    computeFromTwo(pass.Cpt, pass.Lengths, signal, {I::fs, Keep}, {I::u2, Required},
                   [&](double s1, double s2) { return calc.calcm14(s1, s2, area); });
}

// Excess pore pressure: u2 less the hydrostatic pressure below the water table.
void excessPorePressure(TDerivedPass &pass, TSignal &signal)
{
    TSampleList &samples = signal.ValueList;
    const TInputs u2 = signalsOfKind(pass.Cpt, I::u2, signal, pass.Lengths);
    const TInputs u0 = signalsOfKind(pass.Cpt, I::u0, signal, pass.Lengths);
    TVoids voids(samples.size());
    for (std::size_t k = 0; k < samples.size(); ++k) {
        TSampleList::reference sample = samples[k];
        voids.mark(k, !readInput(u2, k, sample.Length, Required, sample.Srcvalue1));
        for (const TPairedInput &input : u0) {
            if (const int at = input.at(k); at >= 0) {
                TSampleList::const_reference hydrostatic = input.Signal->ValueList[std::size_t(at)];
                sample.Srcvalue2 = hydrostatic.Length > pass.WaterDepth ? double(hydrostatic.Value) : 0.0;
            }
        }
        store(sample, pass.Calc.calcm16(sample.Srcvalue1, sample.Srcvalue2));
    }
    voids.removeFrom(signal);
}

// The weight of the soil from the surface to the top of the step of the first sample of
// the total vertical stress, at Length, weighed as that sample's soil (its friction
// ratio Rf): dry above the water and saturated below it. A pre-drilled top, or friction
// ratios void down to some depth, leave metres of soil above that sample, which would
// otherwise weigh nothing and turn the effective stress below the water negative. A
// sounding that starts within one interval of the surface starts at nothing, as it
// did; the micrometre keeps a length that equals the interval but for its last bits
// from adding a trace.
double soilAboveFirstStep(const TDerivedPass &pass, double Rf, double Length)
{
    constexpr double micrometre = 1e-6;
    const double above = Length - pass.Cpt.DepthInterval_cm / 100;
    if (!(above >= micrometre / 2))
        return 0;
    const double dry = std::clamp(pass.WaterDepth, 0.0, above);
    return pass.Calc.calcm18(Rf, true, 100 * dry) + pass.Calc.calcm18(Rf, false, 100 * (above - dry));
}

// Total vertical stress, summed down the rows from the soil the friction ratio gives.
void totalVerticalStress(TDerivedPass &pass, TSignal &signal)
{
    TSampleList &samples = signal.ValueList;
    const TInputs rf = signalsOfKind(pass.Cpt, I::Rf, signal, pass.Lengths);
    // The rows of the sounding's first signal: the soil of rows that a void left
    // without a sample here weighs as the soil of the next sample.
    const std::vector<int> rowOf = SamplesAtSameLength(signal, *pass.Cpt.SignalList.front());
    const std::size_t count = samples.size();
    const TSignal *rfSignal = inputAtEveryIndex(rf, count);
    // Every sample has its friction ratio and stands on the row after the one before:
    // each adds one layer.
    bool rowAfterRow = true;
    for (std::size_t k = 0; k < count && rowAfterRow; ++k)
        rowAfterRow = rowOf[k] == int(k);
    if (rfSignal && rowAfterRow) {
        const double *sources1 = SourcesFromValuesOf(samples, *rfSignal, nullptr).Sources1;
        auto values = samples.ComputedValues();
        double stress = count > 0 ? soilAboveFirstStep(pass, sources1[0], samples[0].Length) : 0;
        for (std::size_t k = 0; k < count; ++k) {
            const bool aboveWater = pass.WaterDepth > samples[k].Length;
            stress += pass.Calc.calcm18(sources1[k], aboveWater, pass.Cpt.DepthInterval_cm);
            values[k] = stress;
        }
        return;
    }
    TVoids voids(samples.size());
    double stress = 0;
    int previousRow = -1;
    for (std::size_t k = 0; k < samples.size(); ++k) {
        TSampleList::reference sample = samples[k];
        const bool isVoid = !readInput(rf, k, sample.Length, Keep, sample.Srcvalue1);
        voids.mark(k, isVoid);
        if (isVoid)
            continue;
        const int row = rowOf[k];
        const int layers = previousRow >= 0 && row > previousRow ? row - previousRow : 1;
        if (previousRow < 0)
            stress = soilAboveFirstStep(pass, sample.Srcvalue1, sample.Length);
        previousRow = row;
        const bool aboveWater = pass.WaterDepth > sample.Length;
        stress += layers * pass.Calc.calcm18(sample.Srcvalue1, aboveWater, pass.Cpt.DepthInterval_cm);
        store(sample, stress);
    }
    voids.removeFrom(signal);
}

// Net cone resistance from qt where the sounding has it, else from qc.
void netConeResistance(TDerivedPass &pass, TSignal &signal)
{
    const I coneResistance = pass.Cpt.IdentSet.test(I::Qt) ? I::Qt : I::qc;
    const TCalcValue &calc = pass.Calc;
    computeFromTwo(pass.Cpt, pass.Lengths, signal, {coneResistance, Keep}, {I::rovztotal, Keep},
                   [&calc](double s1, double s2) { return calc.calcm20(s1, s2); });
}

// Friction angle; the soil class comes from the first signal of its kind.
void frictionAngle(TDerivedPass &pass, TSignal &signal)
{
    const TCpt &cpt = pass.Cpt;
    TSampleList &samples = signal.ValueList;
    const TInputs qc = signalsOfKind(cpt, I::qc, signal, pass.Lengths);
    const TInputs effective = signalsOfKind(cpt, I::rovzeffective, signal, pass.Lengths);
    TInputs soilClass;
    if (const TSignal *classes = cpt.getSignal(cpt.IdentSet.test(I::soilavg) ? I::soilavg : I::soilfr))
        soilClass.emplace_back(*classes, signal, pass.Lengths);
    const std::size_t count = samples.size();
    const TSignal *qcSignal = inputAtEveryIndex(qc, count);
    const TSignal *effectiveSignal = inputAtEveryIndex(effective, count);
    const TSignal *classSignal = inputAtEveryIndex(soilClass, count);
    if (qcSignal && effectiveSignal && classSignal) {
        const auto [sources1, sources2] = SourcesFromValuesOf(samples, *qcSignal, effectiveSignal);
        const double *classes = classSignal->ValueList.Values();
        auto values = samples.ComputedValues();
        for (std::size_t k = 0; k < count; ++k)
            values[k] = pass.Calc.calcm26(sources1[k], sources2[k], classes[k]);
        return;
    }
    TVoids voids(samples.size());
    for (std::size_t k = 0; k < samples.size(); ++k) {
        TSampleList::reference sample = samples[k];
        const double length = sample.Length;
        double c = 0;
        voids.mark(k, !readInput(qc, k, length, Keep, sample.Srcvalue1) |
                          !readInput(effective, k, length, Keep, sample.Srcvalue2) |
                          !readInput(soilClass, k, length, Required, c));
        store(sample, pass.Calc.calcm26(sample.Srcvalue1, sample.Srcvalue2, c));
    }
    voids.removeFrom(signal);
}

// Friction ratio: fs over qc averaged around the sample's length, qc gathered once
// for all samples.
void frictionRatio(TDerivedPass &pass, TSignal &signal)
{
    TSampleList &samples = signal.ValueList;
    const TInputs fs = signalsOfKind(pass.Cpt, I::fs, signal, pass.Lengths);
    // The average is taken around the cone resistance at the sample's length.
    std::optional<TPairedInput> qcAt;
    if (const TSignal *qc = pass.Cpt.getSignal(I::qc))
        qcAt.emplace(*qc, signal, pass.Lengths);
    const TClampedWindowAverage qcWindow = pass.QcWindow();
    const std::size_t count = samples.size();
    if (const TSignal *fsSignal = inputAtEveryIndex(fs, count)) {
        const double *sources1 = SourcesFromValuesOf(samples, *fsSignal, nullptr).Sources1;
        auto values = samples.ComputedValues();
        for (std::size_t k = 0; k < count; ++k) {
            const int at = qcAt ? qcAt->at(k) : -1;
            const int centre = at >= 0 ? at : static_cast<int>(k);
            values[k] = pass.Calc.calcm33(sources1[k], qcWindow.Average(centre, pass.QcHalfWidth));
        }
        return;
    }
    TVoids voids(samples.size());
    for (std::size_t k = 0; k < samples.size(); ++k) {
        TSampleList::reference sample = samples[k];
        voids.mark(k, !readInput(fs, k, sample.Length, Zero, sample.Srcvalue1));
        const int at = qcAt ? qcAt->at(k) : -1;
        const int centre = at >= 0 ? at : static_cast<int>(k);
        store(sample, pass.Calc.calcm33(sample.Srcvalue1, qcWindow.Average(centre, pass.QcHalfWidth)));
    }
    voids.removeFrom(signal);
}

// Sounding speed from the sample times at k and k - 1.
void soundingSpeed(TDerivedPass &pass, TSignal &signal)
{
    TSampleList &samples = signal.ValueList;
    const TInputs time = signalsOfKind(pass.Cpt, I::SampleTime, signal, pass.Lengths);
    const std::size_t count = samples.size();
    if (const TSignal *timeSignal = inputAtEveryIndex(time, count)) {
        const double *sources1 = SourcesFromValuesOf(samples, *timeSignal, nullptr).Sources1;
        auto sources2 = samples.FillSources2();
        auto values = samples.ComputedValues();
        for (std::size_t k = 0; k < count; ++k) {
            sources2[k] = k == 0 ? 0.0 : sources1[k - 1];
            values[k] = pass.Calc.calcm38(static_cast<int>(k), sources1[k], sources2[k],
                                          pass.Cpt.DepthInterval_cm, pass.MovingAverage);
        }
        return;
    }
    for (std::size_t k = 0; k < samples.size(); ++k) {
        TSampleList::reference sample = samples[k];
        readInput(time, k, sample.Length, Keep, sample.Srcvalue1);
        if (k == 0)
            sample.Srcvalue2 = 0;
        else
            readInput(time, k - 1, samples[k - 1].Length, Keep, sample.Srcvalue2);
        store(sample, pass.Calc.calcm38(static_cast<int>(k), sample.Srcvalue1, sample.Srcvalue2,
                                        pass.Cpt.DepthInterval_cm, pass.MovingAverage));
    }
}

// The total-force channel reads cone plus sleeve; the sleeve sits one sample above,
// so sample k of the total pairs with qc and fs of sample k - 1. The last fs sample
// has no partner and keeps its value.
void sleeveFromTotalForce(TDerivedPass &pass, TSignal &signal)
{
    TSignal *fs = pass.Cpt.getSignal(I::fs);
    if (!fs)
        return;
    const TSampleList &samples = signal.ValueList;
    const TInputs qc = signalsOfKind(pass.Cpt, I::qc, *fs, pass.Lengths);
    for (std::size_t k = 0; k < samples.size(); ++k) {
        const std::size_t target = k > 0 ? k - 1 : 0;
        if (target >= fs->ValueList.size())
            break;
        double qcValue = 0;
        readInput(qc, target, fs->ValueList[target].Length, Required, qcValue);
        store(fs->ValueList[target], pass.Calc.calcm200(samples[k].Value, qcValue));
    }
}

// A magnetometer result of the inputs' values at the sample (and, where the formula
// names them, at the sample before).
template <double (TCalcValue::*Formula)(double, double, double) const, I X, I Y, I Z>
void magnetometerOfThree(TDerivedPass &pass, TSignal &signal)
{
    const TCalcValue &calc = pass.Calc;
    computeMagnetometer(pass.Cpt, pass.Lengths, signal, std::array{X, Y, Z},
                        [&calc](const auto &v, const auto &) { return (calc.*Formula)(v[0], v[1], v[2]); });
}

template <TTwoInputFormula Formula, I A, I B> void magnetometerOfTwo(TDerivedPass &pass, TSignal &signal)
{
    const TCalcValue &calc = pass.Calc;
    computeMagnetometer(pass.Cpt, pass.Lengths, signal, std::array{A, B},
                        [&calc](const auto &v, const auto &) { return (calc.*Formula)(v[0], v[1]); });
}

template <TTwoInputFormula Formula, I A> void magnetometerStep(TDerivedPass &pass, TSignal &signal)
{
    const TCalcValue &calc = pass.Calc;
    computeMagnetometer(pass.Cpt, pass.Lengths, signal, std::array{A},
                        [&calc](const auto &v, const auto &p) { return (calc.*Formula)(v[0], p[0]); });
}

constexpr std::size_t CalcMethodCount = std::size_t(Calcm4000) + 1;

// The routine of each derived calculation method; none for the raw methods (they are
// TCpt::Calculate's) and for calcm15 and calcm1006, which nothing evaluates.
constexpr std::array<TDerivedRoutine, CalcMethodCount> DerivedRoutines = [] {
    using C = TCalcValue;
    std::array<TDerivedRoutine, CalcMethodCount> table{};
    table[calcm11] = correctedConeResistance;
    table[calcm12] = hydrostaticPressure;
    table[calcm13] = fromTwo<TInput{I::u2, Zero}, TInput{I::qc, One}, &C::calcm13>;
    table[calcm14] = totalSleeveFriction;
    table[calcm16] = excessPorePressure;
    table[calcm17] = fromTwo<TInput{I::qc, Zero}, TInput{I::u2, Required}, &C::calcm17>;
    table[calcm18] = totalVerticalStress;
    table[calcm19] = fromTwo<TInput{I::rovztotal, Keep}, TInput{I::u0, Keep}, &C::calcm19>;
    table[calcm20] = netConeResistance;
    table[calcm21] = fromTwo<TInput{I::du, Keep}, TInput{I::qn, Keep}, &C::calcm21>;
    table[calcm22] = fromTwo<TInput{I::qn, Keep}, TInput{I::rovzeffective, Keep}, &C::calcm22>;
    table[calcm23] = fromTwo<TInput{I::fs, Zero}, TInput{I::qn, Keep}, &C::calcm23>;
    table[calcm24] = fromTwo<TInput{I::qc, Keep}, TInput{I::rovzeffective, Keep}, &C::calcm24>;
    table[calcm25] = fromTwo<TInput{I::qc, Keep}, TInput{I::rovzeffective, Keep}, &C::calcm25>;
    table[calcm26] = frictionAngle;
    table[calcm27] = fromTwo<TInput{I::qc, Keep}, TInput{I::rovztotal, Keep}, &C::calcm27>;
    table[calcm28] = fromTwo<TInput{I::qc, Keep}, TInput{I::rovztotal, Keep}, &C::calcm28>;
    table[calcm27qt] = fromTwo<TInput{I::Qt, Keep}, TInput{I::rovztotal, Keep}, &C::calcm27qt>;
    table[calcm28qt] = fromTwo<TInput{I::Qt, Keep}, TInput{I::rovztotal, Keep}, &C::calcm28qt>;
    table[calcm29] = fromTwo<TInput{I::qnorm, Keep}, TInput{I::fnorm, Keep}, &C::calcm29>;
    table[calcm30] = fromTwo<TInput{I::qnorm, Keep}, TInput{I::bq, Keep}, &C::calcm30>;
    table[calcm31] = fromTwo<TInput{I::qnorm, Keep}, TInput{I::fnorm, Keep}, &C::calcm31>;
    table[calcm32] = fromTwo<TInput{I::soilbq, Keep}, TInput{I::soilfr, Keep}, &C::calcm32>;
    table[calcm33] = frictionRatio;
    table[calcm34] = fromTwo<TInput{I::qc, Keep}, TInput{I::ic, Keep}, &C::calcm34>;
    table[calcm35] = fromTwo<TInput{I::qc, Keep}, TInput{I::Qst, Keep}, &C::calcm35>;
    table[calcm36] = fromTwo<TInput{I::qc, Keep}, TInput{I::Qt_a, Keep}, &C::calcm36>;
    table[calcm37] = fromTwo<TInput{I::i_x, Keep}, TInput{I::i_y, Keep}, &C::calcm37>;
    table[calcm38] = soundingSpeed;
    table[calcm200] = sleeveFromTotalForce;
    table[calcm1001] = magnetometerOfThree<&C::calcm1001, I::MagX, I::MagY, I::MagZ>;
    table[calcm1002] = magnetometerStep<&C::calcm1002, I::MagZ>;
    table[calcm1003] = magnetometerStep<&C::calcm1003, I::MagResultant_B2>;
    table[calcm1004] = magnetometerOfThree<&C::calcm1004, I::MagX2, I::MagY2, I::MagZ2>;
    table[calcm1005] = magnetometerOfTwo<&C::calcm1005, I::MagResultant_B2, I::MagResultant_B1>;
    table[calcm1007] = magnetometerOfTwo<&C::calcm1007, I::MagX2, I::MagY2>;
    table[calcm1008] = magnetometerOfTwo<&C::calcm1008, I::MagX, I::MagY>;
    table[calcm1009] = magnetometerOfTwo<&C::calcm1009, I::MagX2, I::MagY2>;
    table[calcm1010] = magnetometerOfTwo<&C::calcm1010, I::MagX, I::MagY>;
    table[calcm1011] = magnetometerOfTwo<&C::calcm1011, I::MagX, I::MagX2>;
    table[calcm1012] = magnetometerOfTwo<&C::calcm1012, I::MagY, I::MagY2>;
    table[calcm1013] = magnetometerOfTwo<&C::calcm1013, I::MagZ, I::MagZ2>;
    table[calcm1014] =
        magnetometerOfTwo<&C::calcm1014, I::MagResultant_Hor_H2_inc, I::MagResultant_Hor_H1_inc>;
    return table;
}();

} // namespace

void TCpt::CalculateDerived()
{
    vectorstate::EnterNumericWork(vectorstate::TEntry::CalculateDerived);
    TDerivedPass pass{*this,
                      TCalcValue(),
                      -Waterlevel,
                      MainWindow->OptionChecked(TMainOption::MovingAverage),
                      [this] { return AvgQcWindow(); },
                      AvgQcHalfWidth(),
                      TLengthsAlongFirst(*this)};
    // The columns of the signals passed so far: a column that holds what one of them
    // holds shares it (a reading taken as the value, an input's values as the
    // readings of a derived signal that lost samples to voids, placeholders no
    // routine wrote). Shared as each signal is done, so that the copies are given
    // back before the next signal makes its own.
    TEqualColumns met;
    // In list order: a signal computed from another derived one finds it done. A long
    // sounding's signals take seconds together.
    std::int64_t done = 0;
    for (const auto &signal : SignalList) {
        progress::Report(done++, std::int64_t(SignalList.size()));
        const auto method = std::size_t(signal->CalcMethod);
        if (const TDerivedRoutine routine =
                method < DerivedRoutines.size() ? DerivedRoutines[method] : nullptr) {
            // A routine changes no length; it may remove samples that a void left
            // without a value.
            const std::size_t samples = signal->ValueList.size();
            routine(pass, *signal);
            if (signal->ValueList.size() != samples)
                pass.Lengths.forget(*signal);
        }
        // Removed voids give a signal positions of its own; where they equal another
        // signal's, the two share them again.
        SharePositions(*signal);
        signal->ValueList.ShareEqualColumns(met);
    }
    FDerivedInputs = std::make_unique<TDerivedInputs>(*this);
}
