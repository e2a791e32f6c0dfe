// How far a long run is. The layers below the user interface (a reader going
// through a large file, the sheets drawing their pages, an export writing them)
// report how far their step has come; who shows it is a listener: the user
// interface's busy scope (platform/widgets/BusyRun.h) installs one while a run
// lasts. Without a listener a report costs a comparison.
#pragma once

#include <cstdint>

namespace progress
{

class TListener
{
  public:
    virtual ~TListener() = default;
    // The whole run is `percent` (0..100) along.
    virtual void Show(int percent) = 0;
    // The user asked the run to stop (a run that can stop asks between its steps).
    virtual bool StopAsked() const { return false; }
};

// While it lives, the reports cover the part from..to (0..1) of the step around
// it: a step of the open that draws the sheets maps the drawing's own 0..1 there.
class TStep
{
  public:
    TStep(double from, double to);
    ~TStep();
    TStep(const TStep &) = delete;
    TStep &operator=(const TStep &) = delete;

  private:
    double OuterFrom;
    double OuterTo;
};

// The current step is `done` of `total` along.
void Report(std::int64_t done, std::int64_t total);

// The listener says the user asked the run to stop; false without a listener.
bool StopAsked();

// The listener of the runs from now on (nullptr: none); returns the one before.
TListener *SetListener(TListener *listener);
TListener *Listener();

} // namespace progress
