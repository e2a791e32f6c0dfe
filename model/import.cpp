#include "model/import.h"

#include "model/CreateNewSignals.h"
#include "model/MainWindowState.h"
#include "platform/MemoryReuse.h"
#include "platform/VectorState.h"

#include <QFileInfo>

#include <vector>

namespace
{

// A sounding in memory, with what its open and its sheets take and free on the
// way, measured at up to 35 times its file; the rest is room for the sheets.
constexpr std::int64_t OpeningBytesPerFileByte = 48;

using I = TSignalIdent;
using TSignalFactory = TSignal *(*)(TCpt &);

// Samples cut from the end of the trimmed derived signals: the sleeve sits above the
// tip, so the last fs readings (shifted up by the tip-to-sleeve distance) have no
// partner. Always the program constant, not the sounding's own sleeve offset.
std::int64_t TrimmedSamples(const TCpt &ASounding)
{
    return rtl::Round(MainWindow->ConstValues->f_shiftfscm / ASounding.DepthInterval_cm);
}

// The number of placeholder samples taken from a reference of `count` samples. A
// negative sleeve shift would reach past the reference's end, so it keeps them all.
int SampleLimit(int count, std::int64_t trimmed, bool trim)
{
    if (!trim || trimmed <= 0)
        return count;
    return trimmed >= count ? 0 : count - static_cast<int>(trimmed);
}

// Appends placeholder samples (1.0, 1.0) at the positions of the reference's samples
// from the signal's own count up to `limit`.
void AppendPlaceholders(TSignal &ASignal, const TSignal &AReference, int limit)
{
    if (limit > 0)
        ASignal.ValueList.AppendAtPositionsOf(AReference.ValueList, static_cast<std::size_t>(limit), 1.0,
                                              1.0);
}

class TDerivedSignalSet
{
  public:
    explicit TDerivedSignalSet(TCpt &ASounding) : cpt(ASounding), trimmed(TrimmedSamples(ASounding)) {}

    bool has(I AIdent) const { return cpt.IdentSet.test(AIdent); }
    TSignal *signal(I AIdent) const { return cpt.getSignal(AIdent); }
    TSignal *qcElseIx() const
    {
        TSignal *qc = signal(I::qc);
        return qc ? qc : signal(I::i_x);
    }

    // Makes the signals with placeholder samples from the reference; nothing at all
    // when the reference is missing.
    void make(std::initializer_list<TSignalFactory> factories, const TSignal *reference, bool trim)
    {
        if (!reference)
            return;
        const int limit = SampleLimit(static_cast<int>(reference->ValueList.size()), trimmed, trim);
        for (TSignalFactory factory : factories) {
            TSignal &made = *factory(cpt);
            // Most signals are placed along qc, trimmed alike: the placeholders made
            // along the same reference to the same count are copied, positions shared.
            if (const TSignal *same = placedAlong(*reference, limit); same && made.ValueList.empty()) {
                made.ValueList = same->ValueList;
                continue;
            }
            const bool fresh = made.ValueList.empty();
            AppendPlaceholders(made, *reference, limit);
            cpt.SharePositions(made);
            if (fresh && limit > 0)
                placeholders.push_back({reference, limit, &made});
        }
    }

    // Extends the first signal of a kind to the first qc signal.
    void extend(I AIdent, const TSignal &qc, bool trim)
    {
        TSignal *derived = signal(AIdent);
        if (!derived)
            return;
        AppendPlaceholders(*derived, qc, SampleLimit(static_cast<int>(qc.ValueList.size()), trimmed, trim));
        cpt.SharePositions(*derived);
    }

  private:
    // A signal made here that holds nothing but the placeholders along the reference
    // up to the limit, or null.
    const TSignal *placedAlong(const TSignal &reference, int limit) const
    {
        for (const TPlaced &placed : placeholders) {
            if (placed.Reference == &reference && placed.Limit == limit &&
                placed.Signal->ValueList.size() == std::size_t(limit))
                return placed.Signal;
        }
        return nullptr;
    }

    struct TPlaced {
        const TSignal *Reference;
        int Limit;
        const TSignal *Signal;
    };

    TCpt &cpt;
    const std::int64_t trimmed;
    std::vector<TPlaced> placeholders;
};

constexpr bool All = false;
constexpr bool Trimmed = true;

} // namespace

TImport::~TImport() = default;

void TImport::CalcSignals()
{
    vectorstate::EnterNumericWork(vectorstate::TEntry::CalcSignals);
    TCpt &cpt = *F_Sounding;
    TDerivedSignalSet set(cpt);
    auto has = [&set](I AIdent) { return set.has(AIdent); };

    if (has(I::qc) && has(I::Qst) && !has(I::Qt_a))
        set.make({createQT_A}, set.signal(I::qc), All);
    if (has(I::i_x) && has(I::i_y) && !has(I::Qt_a) && !has(I::i_res))
        set.make({createI_RES}, set.qcElseIx(), All);
    if (has(I::qc) && has(I::Qt_a) && !has(I::Qst))
        set.make({createQST}, set.qcElseIx(), All);
    if (has(I::qc) && has(I::fs) && !has(I::Rf))
        set.make({createRF}, set.signal(I::qc), Trimmed);
    set.make({createU0}, set.qcElseIx(), Trimmed);
    if (has(I::qc) && has(I::u2))
        set.make({createUQC}, set.signal(I::qc), Trimmed);
    if (has(I::qc) && has(I::u2))
        set.make({createQT}, set.signal(I::qc), Trimmed);
    if (has(I::u0) && has(I::u2))
        set.make({createDU}, set.qcElseIx(), Trimmed);
    if (has(I::qc) && has(I::u2))
        set.make({createQE}, set.signal(I::qc), Trimmed);
    if (has(I::Rf))
        set.make({createRovztotal}, set.qcElseIx(), Trimmed);
    if (has(I::rovztotal) && has(I::u0))
        set.make({createRovzeffective}, set.qcElseIx(), Trimmed);
    if (has(I::rovztotal) && has(I::Qt))
        set.make({createQN}, set.qcElseIx(), Trimmed);
    if (has(I::rovztotal) && has(I::qc) && !has(I::qn))
        set.make({createQN}, set.qcElseIx(), Trimmed);
    if (has(I::du) && has(I::qn))
        set.make({createBQ}, set.qcElseIx(), Trimmed);
    if (has(I::qn) && has(I::rovztotal))
        set.make({createQNorm}, set.signal(I::qc), Trimmed);
    if (has(I::qc) && has(I::rovztotal) && !has(I::qnorm))
        set.make({createQNorm}, set.signal(I::qc), Trimmed);
    if (has(I::fs) && has(I::qn))
        set.make({createFNorm}, set.signal(I::qc), Trimmed);
    if (has(I::fs) && has(I::qc) && !has(I::fnorm))
        set.make({createFNorm}, set.signal(I::qc), Trimmed);
    if (has(I::qc) && has(I::rovzeffective))
        set.make({createDRMin, createDRMax}, set.signal(I::qc), Trimmed);
    if (has(I::qnorm) && has(I::fnorm))
        set.make({createIC}, set.signal(I::qc), Trimmed);
    if (has(I::qc) && has(I::rovztotal))
        set.make({createSumin, createSumax}, set.signal(I::qc), Trimmed);
    // Placed along the corrected cone resistance, which is itself already trimmed.
    if (has(I::qc) && has(I::rovztotal) && has(I::u2))
        set.make({createSumin_qt, createSumax_qt}, set.signal(I::Qt), Trimmed);
    if (has(I::qnorm) && has(I::fnorm))
        set.make({createSOILFR}, set.signal(I::qc), Trimmed);
    if (has(I::qnorm) && has(I::bq))
        set.make({createSOILBQ}, set.signal(I::qc), Trimmed);
    if (has(I::soilbq) && has(I::soilfr))
        set.make({createSOILAVG}, set.signal(I::qc), Trimmed);
    if (has(I::qc) && has(I::rovzeffective))
        set.make({createIFA}, set.signal(I::qc), Trimmed);
    if (has(I::qc) && has(I::ic))
        set.make({createN60}, set.signal(I::qc), Trimmed);
    if (has(I::SampleTime))
        set.make({CreateSoundingSpeed}, set.qcElseIx(), Trimmed);

    // Magnetometer results keep every sample: the magnetometer channels have no
    // sleeve offset to trim.
    if (cpt.Magnetometer || has(I::MagX)) {
        set.make({CreateMagResultant_B2}, set.signal(I::MagX), All);
        set.make({CreateVertMagGradient}, set.signal(I::MagY), All);
        set.make({CreateTotalMagGradient}, set.signal(I::MagZ), All);
        set.make({CreateMag_MagResultantH2}, set.signal(I::MagX), All);
        set.make({CreateMag_MagResultantH2_Angle}, set.signal(I::MagX), All);
    }
    if ((cpt.Magnetometer && set.signal(I::MagX2)) || has(I::MagX2)) {
        set.make({CreateMagResultant_B1}, set.signal(I::MagX2), All);
        set.make({CreateMag_X2_X1}, set.signal(I::MagX), All);
        set.make({CreateMag_Y2_Y1}, set.signal(I::MagY), All);
        set.make({CreateMag_Z2_Z1}, set.signal(I::MagZ), All);
        set.make({CreateMag_MagResultantH1}, set.signal(I::MagX2), All);
        set.make({CreateMag_MagResultantH1_Angle}, set.signal(I::MagX), All);
        set.make({CreateMag_B2_min_B1}, set.signal(I::MagX), All);
        set.make({CreateMag_H2_inc_Min_H2_inc}, set.signal(I::MagX), All);
    }
}

void TImport::FillDerivedSignalsAfterCPTPast()
{
    TCpt &cpt = *F_Sounding;
    const TSignal *qc = cpt.getSignal(I::qc);
    if (!qc)
        return;
    TDerivedSignalSet set(cpt);
    auto has = [&set](I AIdent) { return set.has(AIdent); };

    if (has(I::qc) && has(I::Qst))
        set.extend(I::Qt_a, *qc, All);
    if (has(I::i_x) && has(I::i_y))
        set.extend(I::i_res, *qc, Trimmed);
    if (has(I::qc) && has(I::Qt_a))
        set.extend(I::Qst, *qc, All);
    if (has(I::qc) && has(I::fs))
        set.extend(I::Rf, *qc, Trimmed);
    set.extend(I::u0, *qc, Trimmed);
    if (has(I::qc) && has(I::u2)) {
        set.extend(I::uqc, *qc, Trimmed);
        set.extend(I::Qt, *qc, Trimmed);
    }
    if (has(I::u0) && has(I::u2))
        set.extend(I::du, *qc, Trimmed);
    if (has(I::qc) && has(I::u2))
        set.extend(I::qe, *qc, Trimmed);
    if (has(I::Rf))
        set.extend(I::rovztotal, *qc, Trimmed);
    if (has(I::rovztotal) && has(I::u0))
        set.extend(I::rovzeffective, *qc, Trimmed);
    if (has(I::rovztotal) && has(I::Qt))
        set.extend(I::qn, *qc, Trimmed);
    if (has(I::du) && has(I::qn))
        set.extend(I::bq, *qc, Trimmed);
    if (has(I::qn) && has(I::rovztotal))
        set.extend(I::qnorm, *qc, Trimmed);
    if (has(I::fs) && has(I::qn))
        set.extend(I::fnorm, *qc, Trimmed);
    if (has(I::qc) && has(I::rovzeffective)) {
        set.extend(I::drmin, *qc, Trimmed);
        set.extend(I::drmax, *qc, Trimmed);
    }
    if (has(I::qnorm) && has(I::fnorm))
        set.extend(I::ic, *qc, Trimmed);
    if (has(I::qc) && has(I::rovztotal)) {
        set.extend(I::sumin, *qc, Trimmed);
        set.extend(I::sumax, *qc, Trimmed);
    }
    if (has(I::qnorm) && has(I::fnorm))
        set.extend(I::soilfr, *qc, Trimmed);
    if (has(I::qnorm) && has(I::bq))
        set.extend(I::soilbq, *qc, Trimmed);
    if (has(I::soilbq) && has(I::soilfr))
        set.extend(I::soilavg, *qc, Trimmed);
    if (has(I::qc) && has(I::rovzeffective))
        set.extend(I::IFA, *qc, Trimmed);
    if (has(I::qc) && has(I::ic))
        set.extend(I::n60, *qc, Trimmed);
    if (has(I::SampleTime))
        set.extend(I::SoundingSpeed, *qc, Trimmed);
}

void KeepMemoryForOpening(const QString &AFile)
{
    KeepFreedMemoryFor(QFileInfo(AFile).size() * OpeningBytesPerFileByte);
}
