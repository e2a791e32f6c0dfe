// Averages of a series of values over windows of 2h + 1 indexes around a sample, each
// index clamped into the series: indexes before the first value count as the first
// value, those after the last as the last. The friction ratio divides by such an
// average of the cone resistance over the length of the friction sleeve.
//
// Windows of a few samples are added up one by one. Wider ones take the clamped
// indexes as counts times the end values and the rest from running sums, so the time
// does not grow with the window: a cone-to-sleeve distance read from a file may ask
// for millions of samples, or more than a 64-bit count holds.
#pragma once

#include <cstdint>
#include <vector>

class TClampedWindowAverage
{
  public:
    explicit TClampedWindowAverage(std::vector<double> Values);

    // The average over the indexes Centre - Half .. Centre + Half; 0 when Half is
    // negative or the series is empty.
    double Average(std::int64_t Centre, std::int64_t Half) const;

    // Windows up to this half-width are added up one by one.
    static constexpr std::int64_t AddedUpHalfWidth = 15;

  private:
    // The sum of the values First .. Last (both within the series).
    double RangeSum(std::size_t First, std::size_t Last) const;

    // The running sums below, made when a wide window first asks for them (the
    // friction ratio's window is mostly narrow).
    void MakeRunningSums() const;

    std::vector<double> FValues;
    // Running sums of the finite values before each index, with the part a long double
    // could not hold (compensated summation), and running counts of the values that
    // are not finite, which would make every later running sum useless.
    mutable bool FRunningSumsMade = false;
    mutable std::vector<long double> FSums, FCompensation;
    mutable std::vector<std::int64_t> FNotANumber, FPlusInfinity, FMinusInfinity;
};
