#include "GefFrictionShift.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace sonvel
{

namespace
{

constexpr double kInfinity = std::numeric_limits<double>::infinity();

using Interval = std::pair<double, double>; // closed, low <= high
using Set = std::vector<Interval>;

const Set kEverything{{-kInfinity, kInfinity}};

Set intersect(const Set &a, const Set &b)
{
    Set both;
    for (const Interval &x : a) {
        for (const Interval &y : b) {
            const double low = std::max(x.first, y.first), high = std::min(x.second, y.second);
            if (low <= high)
                both.emplace_back(low, high);
        }
    }
    return both;
}

// x with x <= at (below) or x >= at.
Set halfLine(double at, bool below)
{
    return below ? Set{{-kInfinity, at}} : Set{{at, kInfinity}};
}

// The walk's test at scan j for a search from length x.
bool endsSearch(std::span<const double> length, size_t j, double x, double offset)
{
    const double s = std::fabs(length[j] - x);
    const double e = std::fabs(s - offset);
    if (e < 0.01)
        return true;
    return j > 0 && e >= std::fabs(std::fabs(length[j - 1] - x) - offset) && s > offset + 0.021;
}

// Whether the scan was taken (not given up at): only then is it a source.
bool takes(std::span<const double> length, size_t j, double x, double offset)
{
    return std::fabs(std::fabs(length[j] - x) - offset) < 0.01;
}

// Finite lengths x from which the walk ends at scan j: a superset,
// each bound moved out by `slack` against rounding.
class EndingSets
{
  public:
    EndingSets(std::span<const double> length, double offset, double slack)
        : length_(length), b_(offset), slack_(slack)
    {
    }

    Set at(size_t j) const
    {
        const double q = length_[j];
        if (std::isnan(q))
            return {};
        Set ending = taking(q);
        if (j > 0) {
            const Set givingUp = givingUpAt(length_[j - 1], q);
            ending.insert(ending.end(), givingUp.begin(), givingUp.end());
        }
        return ending;
    }

  private:
    // b - 0.01 < |q - x| < b + 0.01.
    Set taking(double q) const
    {
        if (std::isinf(q))
            return {};
        const double low = b_ - 0.01 - slack_, high = b_ + 0.01 + slack_;
        if (high < 0)
            return {};
        if (low <= 0)
            return {{q - high, q + high}};
        return {{q - high, q - low}, {q + low, q + high}};
    }

    // |q - x| > b + 0.021 and |q - x| - b >= ||p - x| - b|, which is:
    // |q - x| >= |p - x| and |q - x| + |p - x| >= 2b.
    Set givingUpAt(double p, double q) const
    {
        if (std::isnan(p))
            return {};
        // From a finite length: s is infinite at an infinite q, and beats any e
        // of p; an infinite p has the infinite e that no finite q beats.
        if (std::isinf(q))
            return kEverything;
        if (std::isinf(p))
            return {};
        const double c = b_ + 0.021;
        Set far =
            c - slack_ <= 0 ? kEverything : Set{{-kInfinity, q - c + slack_}, {q + c - slack_, kInfinity}};
        const double middle = p / 2 + q / 2;
        Set fromP =
            std::fabs(q - p) <= slack_ ? kEverything : halfLine(middle + (p < q ? slack_ : -slack_), p < q);
        Set both = std::fabs(q - p) >= 2 * b_ - slack_
                       ? kEverything
                       : Set{{-kInfinity, middle - b_ + slack_}, {middle + b_ - slack_, kInfinity}};
        return intersect(intersect(far, fromP), both);
    }

    std::span<const double> length_;
    double b_;
    double slack_;
};

// The sets of all scans in a segment tree over the scan index: a node knows
// how many of its intervals start at or below x and end below x, so whether
// one of them holds x is two binary searches.
class EndingTree
{
  public:
    EndingTree(const std::vector<Set> &sets) : leaves_(1)
    {
        while (leaves_ < sets.size())
            leaves_ *= 2;
        lows_.resize(2 * leaves_);
        highs_.resize(2 * leaves_);
        for (size_t j = 0; j < sets.size(); ++j) {
            for (size_t node = j + leaves_; node > 0; node /= 2) {
                for (const Interval &interval : sets[j]) {
                    lows_[node].push_back(interval.first);
                    highs_[node].push_back(interval.second);
                }
            }
        }
        for (size_t node = 1; node < 2 * leaves_; ++node) {
            std::sort(lows_[node].begin(), lows_[node].end());
            std::sort(highs_[node].begin(), highs_[node].end());
        }
    }

    // The first scan j >= from whose set holds x; kNoSource when none does.
    int64_t first(size_t from, double x) const { return first(1, 0, leaves_, from, x); }

  private:
    bool holds(size_t node, double x) const
    {
        const auto &lows = lows_[node], &highs = highs_[node];
        const size_t started = size_t(std::upper_bound(lows.begin(), lows.end(), x) - lows.begin());
        const size_t ended = size_t(std::lower_bound(highs.begin(), highs.end(), x) - highs.begin());
        return started > ended;
    }

    int64_t first(size_t node, size_t begin, size_t end, size_t from, double x) const
    {
        if (end <= from || !holds(node, x))
            return kNoSource;
        if (end - begin == 1)
            return int64_t(begin);
        const size_t middle = (begin + end) / 2;
        const int64_t left = first(2 * node, begin, middle, from, x);
        return left != kNoSource ? left : first(2 * node + 1, middle, end, from, x);
    }

    size_t leaves_;
    std::vector<std::vector<double>> lows_, highs_;
};

std::vector<Set> endingSets(std::span<const double> length, double offset)
{
    double largest = 0;
    for (const double value : length) {
        if (std::isfinite(value))
            largest = std::max(largest, std::fabs(value));
    }
    // Far more than rounding can move a comparison of these values.
    const double slack = 1e-9 * (1 + largest + std::fabs(offset));
    const EndingSets endings(length, offset, slack);
    std::vector<Set> sets(length.size());
    for (size_t j = 0; j < length.size(); ++j)
        sets[j] = endings.at(j);
    return sets;
}

} // namespace

std::vector<int64_t> frictionShiftSources(std::span<const double> length, double offset, size_t walkBudget)
{
    std::vector<int64_t> sources(length.size(), kNoSource);
    // An offset that is not finite makes every e infinite or not a number: no
    // scan is ever taken.
    if (!std::isfinite(offset) || length.empty())
        return sources;
    std::optional<EndingTree> tree;
    size_t walked = 0;
    for (size_t i = 0; i < length.size(); ++i) {
        const double x = length[i];
        // From a length that is not finite every s is infinite or not a
        // number, and e with it: no scan is taken.
        if (!std::isfinite(x))
            continue;
        if (!tree) {
            // Most soundings end each search within a few scans: walk them as
            // they are, and build the tree only when the walks grow long.
            size_t j = i;
            for (; j < length.size() && walked <= walkBudget; ++j, ++walked) {
                if (endsSearch(length, j, x, offset))
                    break;
            }
            if (walked <= walkBudget || j == length.size()) {
                if (j < length.size() && takes(length, j, x, offset))
                    sources[i] = int64_t(j);
                continue;
            }
            tree.emplace(endingSets(length, offset));
        }
        for (int64_t j = tree->first(i, x); j != kNoSource; j = tree->first(size_t(j) + 1, x)) {
            if (endsSearch(length, size_t(j), x, offset)) {
                if (takes(length, size_t(j), x, offset))
                    sources[i] = j;
                break;
            }
        }
    }
    return sources;
}

std::vector<int64_t> frictionShiftSources(std::span<const double> length, double offset)
{
    return frictionShiftSources(length, offset, 64 * length.size() + 4096);
}

} // namespace sonvel
