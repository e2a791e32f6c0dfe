// Which samples of a curve can lie on a page. A sheet's page shows a window of
// depths, and a curve's samples off that window draw nothing; on a long sounding a
// run of 84 depth pages would otherwise go through every sample of every curve on
// every page. While a drawing run holds a TPageSamplesScope, the curves find the
// samples of each page by their depth, once the signal's depths are known to rise;
// what the samples off the page stand for (values left out, breaks of a curve, the
// last sample) is counted once per signal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class TSignal;

// What a signal's samples hold, by counts up to each index, for one way of reading
// their depth (the corrected depth or the length).
struct TSignalSampleCounts {
    // The depths never fall from one sample to the next.
    bool Rising = false;
    // Samples before index i whose value is left out (IsUnplottable), respectively
    // drawable and 0 or less.
    std::vector<std::uint32_t> Unplottable;
    std::vector<std::uint32_t> NonPositive;
};

class TPageSamplesScope
{
  public:
    TPageSamplesScope();
    ~TPageSamplesScope();
    TPageSamplesScope(const TPageSamplesScope &) = delete;
    TPageSamplesScope &operator=(const TPageSamplesScope &) = delete;

    // The counts of the signal in the running scope, made at their first use;
    // nullptr without a scope. The signal stays as it is while the scope lives.
    static const TSignalSampleCounts *Counts(const TSignal &ASignal, bool UseDepth);

    // Off, the scopes find nothing and every curve goes through all its samples on
    // every page: the tests draw a sounding both ways and compare the pages.
    static void SetFindByDepth(bool on);

  private:
    struct TEntries;
    std::unique_ptr<TEntries> FEntries;
    TPageSamplesScope *FOuter;
};
