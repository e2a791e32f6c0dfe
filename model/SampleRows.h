// Samples of several signals taken together row by row, by their penetration length.
//
// A GEF file leaves a value out with its column's void value, so one signal can lack a
// sample at a length where the others have one: samples are paired by their length,
// never by their place in the list. Whatever puts signals side by side (the derived
// formulas, the data table, the GEF writers, the exports) builds its rows here.
#pragma once

#include <cmath>
#include <vector>

class TSignal;

// Two lengths this close (metres) are one row: files write lengths to the millimetre.
inline constexpr double SameLengthTolerance = 0.0005;

// Whether two lengths are one row's.
inline bool SameLength(double a, double b)
{
    return std::fabs(a - b) <= SameLengthTolerance;
}

struct TSampleRow {
    double Length = 0;
    // Per signal, the index of its sample in this row, or -1 where it has none.
    std::vector<int> Samples;
};

// The rows of the signals, in the order of their lengths: every sample of every signal
// stands in exactly one row, lengths equal within SameLengthTolerance share one. The
// first signal's samples give the rows in their order (repeated lengths stay separate
// rows); the others join them in order and add rows where they have lengths the
// earlier ones lack. Where several scans stand at one length, a sample joins the row
// of its own place among them (TSampleList::PlacesAtLength), so that a void stays on
// its scan. Signals with the same lengths give one row per sample index.
std::vector<TSampleRow> SampleRowsByLength(const std::vector<const TSignal *> &Signals);

// For each sample of Derived, the index of Input's sample at its length (and its place
// among the scans there), or -1.
std::vector<int> SamplesAtSameLength(const TSignal &Derived, const TSignal &Input);
