#include "plot/PageSamples.h"

#include "model/sounding.h"
#include "plot/UnplottableValues.h"

#include <map>
#include <tuple>

namespace
{
TPageSamplesScope *Running = nullptr;
bool FindByDepth = true;
} // namespace

struct TPageSamplesScope::TEntries {
    // A signal's samples by the version of what they hold (never given twice, so a
    // list refilled where another was is counted anew), their count and the depth read.
    using TKey = std::tuple<std::uint64_t, std::size_t, bool>;
    std::map<TKey, TSignalSampleCounts> BySignal;
};

TPageSamplesScope::TPageSamplesScope() : FEntries(std::make_unique<TEntries>()), FOuter(Running)
{
    Running = this;
}

TPageSamplesScope::~TPageSamplesScope()
{
    Running = FOuter;
}

const TSignalSampleCounts *TPageSamplesScope::Counts(const TSignal &ASignal, bool UseDepth)
{
    if (Running == nullptr || !FindByDepth)
        return nullptr;
    const auto key = std::make_tuple(ASignal.ValueList.ContentVersion(), ASignal.ValueList.size(), UseDepth);
    auto &entries = Running->FEntries->BySignal;
    if (const auto found = entries.find(key); found != entries.end())
        return &found->second;
    TSignalSampleCounts &counts = entries[key];
    const TSampleList &samples = ASignal.ValueList;
    counts.Rising = true;
    counts.Unplottable.assign(samples.size() + 1, 0);
    counts.NonPositive.assign(samples.size() + 1, 0);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double depth = UseDepth ? double(samples[i].Depth) : double(samples[i].Length);
        // A depth that is no number is neither above nor below its neighbours.
        if (depth != depth ||
            (i > 0 && !(depth >= (UseDepth ? double(samples[i - 1].Depth) : double(samples[i - 1].Length)))))
            counts.Rising = false;
        const bool unplottable = IsUnplottable(samples[i].Value);
        counts.Unplottable[i + 1] = counts.Unplottable[i] + (unplottable ? 1 : 0);
        counts.NonPositive[i + 1] = counts.NonPositive[i] + (!unplottable && samples[i].Value <= 0 ? 1 : 0);
    }
    return &counts;
}

void TPageSamplesScope::SetFindByDepth(bool on)
{
    FindByDepth = on;
}
