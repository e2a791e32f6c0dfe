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
#include "model/sounding.h"

#include "model/MainWindowState.h"
#include "model/ModelError.h"
#include "model/SampleRows.h"
#include "model/SignalCalc.h"
#include "model/factors.h"

#include <algorithm>
#include <array>

namespace
{

using I = TSignalIdent;
// An input signal with, for each sample of the derived signal, the index of its own
// sample at the same length (-1: none).
struct TPairedInput {
    const TSignal *Signal;
    std::vector<int> At;
};
using TInputs = std::vector<TPairedInput>;

enum class TInputRule { Keep, Zero, One, Required };

struct TInput {
    I Kind;
    TInputRule Rule;
};

TInputs signalsOfKind(const TCpt &ACpt, I AKind, const TSignal &derived)
{
    TInputs result;
    for (const auto &signal : ACpt.SignalList) {
        if (signal->SignalIdent == AKind)
            result.push_back({signal.get(), SamplesAtSameLength(derived, *signal)});
    }
    return result;
}

// True when the input lacks a sample at a length before its last one. Past its last
// sample an input has simply ended (the sleeve's last readings are dropped).
bool isVoid(const TPairedInput &input, std::size_t k, double length)
{
    if (input.At[k] >= 0 || input.Signal->ValueList.empty())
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
        if (isVoid(input, k, length))
            read = false;
        else if (input.At[k] >= 0)
            slot = input.Signal->ValueList[std::size_t(input.At[k])].Value;
        else if (ARule == TInputRule::One)
            slot = 1.0;
        else if (ARule != TInputRule::Keep)
            slot = 0;
    }
    return read;
}

// Removes the samples that an input's void left without a value.
void removeVoids(TSignal &derived, const std::vector<bool> &voids)
{
    derived.ValueList.RemoveFlagged(voids);
}

void store(TSampleList::reference sample, double value)
{
    sample.SetComputed(value);
}

// The common shape: s1 and s2 from two inputs, the result from them alone.
template <typename TFormula>
void computeFromTwo(const TCpt &ACpt, TSignal &derived, TInput first, TInput second, TFormula formula)
{
    const TInputs firstInputs = signalsOfKind(ACpt, first.Kind, derived);
    const TInputs secondInputs = signalsOfKind(ACpt, second.Kind, derived);
    std::vector<bool> voids(derived.ValueList.size(), false);
    for (std::size_t k = 0; k < derived.ValueList.size(); ++k) {
        auto sample = derived.ValueList[k];
        const bool read1 = readInput(firstInputs, k, sample.Length, first.Rule, sample.Srcvalue1);
        const bool read2 = readInput(secondInputs, k, sample.Length, second.Rule, sample.Srcvalue2);
        voids[k] = !read1 || !read2;
        store(sample, formula(sample.Srcvalue1, sample.Srcvalue2));
    }
    removeVoids(derived, voids);
}

// Magnetometer results read their inputs at k and k - 1 into values of their own,
// leaving Srcvalue1 and Srcvalue2 alone. A horizontal angle that cannot be computed
// ends the signal's pass; its remaining samples keep their values.
template <std::size_t N, typename TFormula>
void computeMagnetometer(const TCpt &ACpt, TSignal &derived, const std::array<I, N> &kinds, TFormula formula)
{
    std::array<TInputs, N> inputs;
    for (std::size_t i = 0; i < N; ++i)
        inputs[i] = signalsOfKind(ACpt, kinds[i], derived);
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
        for (const auto sample : qc->ValueList)
            values.push_back(sample.Value);
    }
    return TClampedWindowAverage(std::move(values));
}

double TCpt::CalcAvgQc(int Sample) const
{
    return AvgQcWindow().Average(Sample, AvgQcHalfWidth());
}

void TCpt::CalculateDerived()
{
    TCalcValue calc;
    // One water table for the pore pressures and the stresses: the water level is
    // stored below ground as a negative number.
    const double waterDepth = -Waterlevel;
    const bool movingAverage = MainWindow->OptionChecked(TMainOption::MovingAverage);

    for (const auto &signalOwner : SignalList) {
        TSignal &signal = *signalOwner;
        TSampleList &samples = signal.ValueList;
        switch (signal.CalcMethod) {
        case calcm11: {
            const double A = factors->MeasureVar3;
            // A missing u2 sample adds no pore pressure.
            computeFromTwo(*this, signal, {I::qc, Zero}, {I::u2, Zero},
                           [&](double s1, double s2) { return calc.calcm11(s1, s2, A); });
            break;
        }
        case calcm12:
            for (auto sample : samples)
                store(sample, calc.calcm12(sample.Length, waterDepth));
            break;
        case calcm13:
            computeFromTwo(*this, signal, {I::u2, Zero}, {I::qc, One},
                           [&](double s1, double s2) { return calc.calcm13(s1, s2); });
            break;
        case calcm14: {
            const double area = ConeInformation->Channel2Cal().Area;
            computeFromTwo(*this, signal, {I::fs, Keep}, {I::u2, Required},
                           [&](double s1, double s2) { return calc.calcm14(s1, s2, area); });
            break;
        }
        case calcm16: {
            const TInputs u2 = signalsOfKind(*this, I::u2, signal);
            const TInputs u0 = signalsOfKind(*this, I::u0, signal);
            std::vector<bool> voids(samples.size(), false);
            for (std::size_t k = 0; k < samples.size(); ++k) {
                auto sample = samples[k];
                voids[k] = !readInput(u2, k, sample.Length, Required, sample.Srcvalue1);
                for (const TPairedInput &input : u0) {
                    if (input.At[k] >= 0) {
                        const auto hydrostatic = input.Signal->ValueList[std::size_t(input.At[k])];
                        sample.Srcvalue2 = hydrostatic.Length > waterDepth ? double(hydrostatic.Value) : 0.0;
                    }
                }
                store(sample, calc.calcm16(sample.Srcvalue1, sample.Srcvalue2));
            }
            removeVoids(signal, voids);
            break;
        }
        case calcm17:
            computeFromTwo(*this, signal, {I::qc, Zero}, {I::u2, Required},
                           [&](double s1, double s2) { return calc.calcm17(s1, s2); });
            break;
        case calcm18: {
            const TInputs rf = signalsOfKind(*this, I::Rf, signal);
            // The rows of the sounding's first signal: the soil of rows that a void left
            // without a sample here weighs as the soil of the next sample.
            const std::vector<int> rowOf = SamplesAtSameLength(signal, *SignalList.front());
            std::vector<bool> voids(samples.size(), false);
            double stress = 0;
            int previousRow = -1;
            for (std::size_t k = 0; k < samples.size(); ++k) {
                auto sample = samples[k];
                voids[k] = !readInput(rf, k, sample.Length, Keep, sample.Srcvalue1);
                if (voids[k])
                    continue;
                const int row = rowOf[k];
                const int layers = previousRow >= 0 && row > previousRow ? row - previousRow : 1;
                previousRow = row;
                const bool aboveWater = waterDepth > sample.Length;
                stress += layers * calc.calcm18(sample.Srcvalue1, aboveWater, DepthInterval_cm);
                store(sample, stress);
            }
            removeVoids(signal, voids);
            break;
        }
        case calcm19:
            computeFromTwo(*this, signal, {I::rovztotal, Keep}, {I::u0, Keep},
                           [&](double s1, double s2) { return calc.calcm19(s1, s2); });
            break;
        case calcm20: {
            const I coneResistance = IdentSet.test(I::Qt) ? I::Qt : I::qc;
            computeFromTwo(*this, signal, {coneResistance, Keep}, {I::rovztotal, Keep},
                           [&](double s1, double s2) { return calc.calcm20(s1, s2); });
            break;
        }
        case calcm21:
            computeFromTwo(*this, signal, {I::du, Keep}, {I::qn, Keep},
                           [&](double s1, double s2) { return calc.calcm21(s1, s2); });
            break;
        case calcm22:
            computeFromTwo(*this, signal, {I::qn, Keep}, {I::rovzeffective, Keep},
                           [&](double s1, double s2) { return calc.calcm22(s1, s2); });
            break;
        case calcm23:
            computeFromTwo(*this, signal, {I::fs, Zero}, {I::qn, Keep},
                           [&](double s1, double s2) { return calc.calcm23(s1, s2); });
            break;
        case calcm24:
            computeFromTwo(*this, signal, {I::qc, Keep}, {I::rovzeffective, Keep},
                           [&](double s1, double s2) { return calc.calcm24(s1, s2); });
            break;
        case calcm25:
            computeFromTwo(*this, signal, {I::qc, Keep}, {I::rovzeffective, Keep},
                           [&](double s1, double s2) { return calc.calcm25(s1, s2); });
            break;
        case calcm26: {
            const TInputs qc = signalsOfKind(*this, I::qc, signal);
            const TInputs effective = signalsOfKind(*this, I::rovzeffective, signal);
            // The class comes from the first signal of its kind.
            TInputs soilClass;
            if (const TSignal *classes = getSignal(IdentSet.test(I::soilavg) ? I::soilavg : I::soilfr))
                soilClass.push_back({classes, SamplesAtSameLength(signal, *classes)});
            std::vector<bool> voids(samples.size(), false);
            for (std::size_t k = 0; k < samples.size(); ++k) {
                auto sample = samples[k];
                const double length = sample.Length;
                double c = 0;
                voids[k] = !readInput(qc, k, length, Keep, sample.Srcvalue1) |
                           !readInput(effective, k, length, Keep, sample.Srcvalue2) |
                           !readInput(soilClass, k, length, Required, c);
                store(sample, calc.calcm26(sample.Srcvalue1, sample.Srcvalue2, c));
            }
            removeVoids(signal, voids);
            break;
        }
        case calcm27:
            computeFromTwo(*this, signal, {I::qc, Keep}, {I::rovztotal, Keep},
                           [&](double s1, double s2) { return calc.calcm27(s1, s2); });
            break;
        case calcm28:
            computeFromTwo(*this, signal, {I::qc, Keep}, {I::rovztotal, Keep},
                           [&](double s1, double s2) { return calc.calcm28(s1, s2); });
            break;
        case calcm27qt:
            computeFromTwo(*this, signal, {I::Qt, Keep}, {I::rovztotal, Keep},
                           [&](double s1, double s2) { return calc.calcm27qt(s1, s2); });
            break;
        case calcm28qt:
            computeFromTwo(*this, signal, {I::Qt, Keep}, {I::rovztotal, Keep},
                           [&](double s1, double s2) { return calc.calcm28qt(s1, s2); });
            break;
        case calcm29:
            computeFromTwo(*this, signal, {I::qnorm, Keep}, {I::fnorm, Keep},
                           [&](double s1, double s2) { return calc.calcm29(s1, s2); });
            break;
        case calcm30:
            computeFromTwo(*this, signal, {I::qnorm, Keep}, {I::bq, Keep},
                           [&](double s1, double s2) { return calc.calcm30(s1, s2); });
            break;
        case calcm31:
            computeFromTwo(*this, signal, {I::qnorm, Keep}, {I::fnorm, Keep},
                           [&](double s1, double s2) { return calc.calcm31(s1, s2); });
            break;
        case calcm32:
            computeFromTwo(*this, signal, {I::soilbq, Keep}, {I::soilfr, Keep},
                           [&](double s1, double s2) { return calc.calcm32(s1, s2); });
            break;
        case calcm33: {
            const TInputs fs = signalsOfKind(*this, I::fs, signal);
            // The average is taken around the cone resistance at the sample's length,
            // with the running sums made once.
            std::vector<int> qcAt;
            if (const TSignal *qc = getSignal(I::qc))
                qcAt = SamplesAtSameLength(signal, *qc);
            const TClampedWindowAverage qcWindow = AvgQcWindow();
            const std::int64_t half = AvgQcHalfWidth();
            std::vector<bool> voids(samples.size(), false);
            for (std::size_t k = 0; k < samples.size(); ++k) {
                auto sample = samples[k];
                voids[k] = !readInput(fs, k, sample.Length, Zero, sample.Srcvalue1);
                const int centre = k < qcAt.size() && qcAt[k] >= 0 ? qcAt[k] : static_cast<int>(k);
                store(sample, calc.calcm33(sample.Srcvalue1, qcWindow.Average(centre, half)));
            }
            removeVoids(signal, voids);
            break;
        }
        case calcm34:
            computeFromTwo(*this, signal, {I::qc, Keep}, {I::ic, Keep},
                           [&](double s1, double s2) { return calc.calcm34(s1, s2); });
            break;
        case calcm35:
            computeFromTwo(*this, signal, {I::qc, Keep}, {I::Qst, Keep},
                           [&](double s1, double s2) { return calc.calcm35(s1, s2); });
            break;
        case calcm36:
            computeFromTwo(*this, signal, {I::qc, Keep}, {I::Qt_a, Keep},
                           [&](double s1, double s2) { return calc.calcm36(s1, s2); });
            break;
        case calcm37:
            computeFromTwo(*this, signal, {I::i_x, Keep}, {I::i_y, Keep},
                           [&](double s1, double s2) { return calc.calcm37(s1, s2); });
            break;
        case calcm38: {
            const TInputs time = signalsOfKind(*this, I::SampleTime, signal);
            for (std::size_t k = 0; k < samples.size(); ++k) {
                auto sample = samples[k];
                readInput(time, k, sample.Length, Keep, sample.Srcvalue1);
                if (k == 0)
                    sample.Srcvalue2 = 0;
                else
                    readInput(time, k - 1, samples[k - 1].Length, Keep, sample.Srcvalue2);
                store(sample, calc.calcm38(static_cast<int>(k), sample.Srcvalue1, sample.Srcvalue2,
                                           DepthInterval_cm, movingAverage));
            }
            break;
        }
        case calcm200: {
            // The total-force channel reads cone plus sleeve; the sleeve sits one sample
            // above, so sample k of the total pairs with qc and fs of sample k - 1. The
            // last fs sample has no partner and keeps its value.
            TSignal *fs = getSignal(I::fs);
            if (!fs)
                break;
            const TInputs qc = signalsOfKind(*this, I::qc, *fs);
            for (std::size_t k = 0; k < samples.size(); ++k) {
                const std::size_t target = k > 0 ? k - 1 : 0;
                if (target >= fs->ValueList.size())
                    break;
                double qcValue = 0;
                readInput(qc, target, fs->ValueList[target].Length, Required, qcValue);
                store(fs->ValueList[target], calc.calcm200(samples[k].Value, qcValue));
            }
            break;
        }
        case calcm1001:
            computeMagnetometer(
                *this, signal, std::array{I::MagX, I::MagY, I::MagZ},
                [&](const auto &v, const auto &) { return calc.calcm1001(v[0], v[1], v[2]); });
            break;
        case calcm1002:
            computeMagnetometer(*this, signal, std::array{I::MagZ},
                                [&](const auto &v, const auto &p) { return calc.calcm1002(v[0], p[0]); });
            break;
        case calcm1003:
            computeMagnetometer(*this, signal, std::array{I::MagResultant_B2},
                                [&](const auto &v, const auto &p) { return calc.calcm1003(v[0], p[0]); });
            break;
        case calcm1004:
            computeMagnetometer(
                *this, signal, std::array{I::MagX2, I::MagY2, I::MagZ2},
                [&](const auto &v, const auto &) { return calc.calcm1004(v[0], v[1], v[2]); });
            break;
        case calcm1005:
            computeMagnetometer(*this, signal, std::array{I::MagResultant_B2, I::MagResultant_B1},
                                [&](const auto &v, const auto &) { return calc.calcm1005(v[0], v[1]); });
            break;
        case calcm1007:
            computeMagnetometer(*this, signal, std::array{I::MagX2, I::MagY2},
                                [&](const auto &v, const auto &) { return calc.calcm1007(v[0], v[1]); });
            break;
        case calcm1008:
            computeMagnetometer(*this, signal, std::array{I::MagX, I::MagY},
                                [&](const auto &v, const auto &) { return calc.calcm1008(v[0], v[1]); });
            break;
        case calcm1009:
            computeMagnetometer(*this, signal, std::array{I::MagX2, I::MagY2},
                                [&](const auto &v, const auto &) { return calc.calcm1009(v[0], v[1]); });
            break;
        case calcm1010:
            computeMagnetometer(*this, signal, std::array{I::MagX, I::MagY},
                                [&](const auto &v, const auto &) { return calc.calcm1010(v[0], v[1]); });
            break;
        case calcm1011:
            computeMagnetometer(*this, signal, std::array{I::MagX, I::MagX2},
                                [&](const auto &v, const auto &) { return calc.calcm1011(v[0], v[1]); });
            break;
        case calcm1012:
            computeMagnetometer(*this, signal, std::array{I::MagY, I::MagY2},
                                [&](const auto &v, const auto &) { return calc.calcm1012(v[0], v[1]); });
            break;
        case calcm1013:
            computeMagnetometer(*this, signal, std::array{I::MagZ, I::MagZ2},
                                [&](const auto &v, const auto &) { return calc.calcm1013(v[0], v[1]); });
            break;
        case calcm1014:
            computeMagnetometer(*this, signal,
                                std::array{I::MagResultant_Hor_H2_inc, I::MagResultant_Hor_H1_inc},
                                [&](const auto &v, const auto &) { return calc.calcm1014(v[0], v[1]); });
            break;
        default:
            // Raw methods are TCpt::Calculate's; calcm15 and calcm1006 are evaluated by
            // nothing.
            break;
        }
        // The removed voids gave the signal positions of its own.
        SharePositions(signal);
    }
}
