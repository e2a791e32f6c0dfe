#include "platform/Progress.h"

#include <algorithm>

namespace progress
{

namespace
{

TListener *Current = nullptr;
// The part of the whole run that the current step covers.
double From = 0;
double To = 1;
// The last figure shown, so that a listener hears of each percent once.
int Shown = -1;

} // namespace

TStep::TStep(double from, double to) : OuterFrom(From), OuterTo(To)
{
    const double span = OuterTo - OuterFrom;
    From = OuterFrom + span * std::clamp(from, 0.0, 1.0);
    To = OuterFrom + span * std::clamp(to, 0.0, 1.0);
}

TStep::~TStep()
{
    From = OuterFrom;
    To = OuterTo;
}

void Report(std::int64_t done, std::int64_t total)
{
    if (Current == nullptr)
        return;
    const double part = total > 0 ? std::clamp(double(done) / double(total), 0.0, 1.0) : 1.0;
    const int percent = int((From + (To - From) * part) * 100.0);
    if (percent == Shown)
        return;
    Shown = percent;
    Current->Show(percent);
}

bool StopAsked()
{
    return Current != nullptr && Current->StopAsked();
}

TListener *SetListener(TListener *listener)
{
    TListener *before = Current;
    Current = listener;
    Shown = -1;
    return before;
}

TListener *Listener()
{
    return Current;
}

} // namespace progress
