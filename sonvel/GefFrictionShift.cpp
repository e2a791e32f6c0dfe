#include "GefFrictionShift.h"

#include <algorithm>
#include <bit>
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
            for (const Interval &interval : sets[j]) {
                lows_[j + leaves_].push_back(interval.first);
                highs_[j + leaves_].push_back(interval.second);
            }
            std::sort(lows_[j + leaves_].begin(), lows_[j + leaves_].end());
            std::sort(highs_[j + leaves_].begin(), highs_[j + leaves_].end());
        }
        // Each node holds its children's bounds merged: every level is built in
        // one pass over the bounds, with no sort.
        for (size_t node = leaves_ - 1; node > 0; --node) {
            mergeChildren(lows_, node);
            mergeChildren(highs_, node);
        }
    }

    // The first scan j >= from whose set holds x; kNoSource when none does.
    int64_t first(size_t from, double x) const { return first(1, 0, leaves_, from, x); }

  private:
    static void mergeChildren(std::vector<std::vector<double>> &bounds, size_t node)
    {
        const std::vector<double> &left = bounds[2 * node], &right = bounds[2 * node + 1];
        bounds[node].resize(left.size() + right.size());
        std::merge(left.begin(), left.end(), right.begin(), right.end(), bounds[node].begin());
    }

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

// Where each scan's run of equal lengths ends: the first scan past it. Equal
// to the bit, so that every test in the run computes the same numbers.
std::vector<size_t> runEnds(std::span<const double> length)
{
    std::vector<size_t> ends(length.size());
    size_t end = length.size();
    for (size_t j = length.size(); j-- > 0;) {
        if (j + 1 < length.size() &&
            std::bit_cast<uint64_t>(length[j]) != std::bit_cast<uint64_t>(length[j + 1]))
            end = j + 1;
        ends[j] = end;
    }
    return ends;
}

// For every scan, a number shared by the scans of the same length (to the
// bit) and by no other: searches from equal lengths ask the same tests.
std::vector<size_t> lengthGroups(std::span<const double> length)
{
    std::vector<size_t> order(length.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    const auto bits = [&](size_t i) { return std::bit_cast<uint64_t>(length[i]); };
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return bits(a) < bits(b); });
    std::vector<size_t> group(length.size());
    size_t groups = 0;
    for (size_t k = 0; k < order.size(); ++k) {
        if (k > 0 && bits(order[k]) != bits(order[k - 1]))
            ++groups;
        group[order[k]] = groups;
    }
    return group;
}

// The searches of all scans, each ending at the first scan whose test ends it.
class SourceSearch
{
  public:
    SourceSearch(std::span<const double> length, double offset, size_t walkBudget)
        : length_(length), offset_(offset), budget_(walkBudget), runEnd_(runEnds(length))
    {
    }

    // The scan the search from scan i ends at; the number of scans when none
    // ends it.
    size_t end(size_t i)
    {
        if (!tree_) {
            if (const std::optional<size_t> ended = walk(i))
                return *ended;
            // Most soundings end each search within a few scans: the tree is
            // built only when the walks grow long.
            tree_.emplace(endingSets(length_, offset_));
        }
        return search(i);
    }

  private:
    bool ends(size_t j, double x) const { return endsSearch(length_, j, x, offset_); }

    // Past scan j, whose test did not end the search: the rest of j's run
    // repeats the test of the scan after j, as each compares with a scan of the
    // same length. Gives the scan that ends the search there, or the run's end.
    std::pair<size_t, bool> pastRun(size_t j, double x) const
    {
        if (j + 1 >= runEnd_[j])
            return {j + 1, false};
        if (ends(j + 1, x))
            return {j + 1, true};
        return {runEnd_[j], false};
    }

    // Scan by scan while the budget lasts; nothing when it ran out.
    std::optional<size_t> walk(size_t i)
    {
        const double x = length_[i];
        for (size_t j = i; j < length_.size();) {
            if (walked_++ > budget_)
                return std::nullopt;
            if (ends(j, x))
                return j;
            const auto [next, ended] = pastRun(j, x);
            if (ended)
                return next;
            j = next;
        }
        return length_.size();
    }

    // The scans whose sets hold x, each tested as the walk would.
    size_t search(size_t i) const
    {
        const double x = length_[i];
        for (int64_t j = tree_->first(i, x); j != kNoSource;) {
            if (ends(size_t(j), x))
                return size_t(j);
            const auto [next, ended] = pastRun(size_t(j), x);
            if (ended)
                return next;
            j = next < length_.size() ? tree_->first(next, x) : kNoSource;
        }
        return length_.size();
    }

    std::span<const double> length_;
    double offset_;
    size_t budget_;
    size_t walked_ = 0;
    std::vector<size_t> runEnd_;
    std::optional<EndingTree> tree_;
};

} // namespace

std::vector<int64_t> frictionShiftSources(std::span<const double> length, double offset, size_t walkBudget)
{
    std::vector<int64_t> sources(length.size(), kNoSource);
    // An offset that is not finite makes every e infinite or not a number: no
    // scan is ever taken.
    if (!std::isfinite(offset) || length.empty())
        return sources;
    // Searches from one length ask the same tests: one that ended at or past
    // scan i is where the search from i ends too, so no scan is tested twice
    // for one length, however often the length comes back.
    const std::vector<size_t> group = lengthGroups(length);
    constexpr size_t kNotSearched = std::numeric_limits<size_t>::max();
    std::vector<size_t> lastEnd(length.size(), kNotSearched);
    SourceSearch searches(length, offset, walkBudget);
    for (size_t i = 0; i < length.size(); ++i) {
        const double x = length[i];
        // From a length that is not finite every s is infinite or not a
        // number, and e with it: no scan is taken.
        if (!std::isfinite(x))
            continue;
        size_t &ended = lastEnd[group[i]];
        if (ended == kNotSearched || ended < i)
            ended = searches.end(i);
        if (ended < length.size() && takes(length, ended, x, offset))
            sources[i] = int64_t(ended);
    }
    return sources;
}

std::vector<int64_t> frictionShiftSources(std::span<const double> length, double offset)
{
    return frictionShiftSources(length, offset, 64 * length.size() + 4096);
}

} // namespace sonvel
