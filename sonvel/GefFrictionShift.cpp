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

// Finite lengths x from which the walk ends at scan j: a superset, each bound
// moved out by a slack against rounding. The slack of a scan is sized by its
// own length, the one before and the offset: an odd length elsewhere in the
// data widens no other scan's set. A search from x gets past a scan only where
// its e is no larger than the e before or its s is at most b + 0.021, so it
// reaches scan j only through lengths within about 2b of x: x and the lengths
// j compares are of one size, and the rounding of its tests is that of theirs.
class EndingSets
{
  public:
    EndingSets(std::span<const double> length, double offset) : length_(length), b_(offset) {}

    Set at(size_t j) const
    {
        const double q = length_[j];
        if (std::isnan(q))
            return {};
        const double p = j > 0 ? length_[j - 1] : 0.0;
        const double slack = slackOf(q, p);
        Set ending = taking(q, slack);
        if (j > 0) {
            const Set givingUp = givingUpAt(p, q, slack);
            ending.insert(ending.end(), givingUp.begin(), givingUp.end());
        }
        return ending;
    }

  private:
    // Far more than rounding can move a comparison near the bounds of a scan
    // whose lengths are q and p.
    double slackOf(double q, double p) const
    {
        const double magnitude =
            (std::isfinite(q) ? std::fabs(q) : 0) + (std::isfinite(p) ? std::fabs(p) : 0);
        return 1e-12 * (1 + magnitude + std::fabs(b_));
    }

    // b - 0.01 < |q - x| < b + 0.01.
    Set taking(double q, double slack) const
    {
        if (std::isinf(q))
            return {};
        const double low = b_ - 0.01 - slack, high = b_ + 0.01 + slack;
        if (high < 0)
            return {};
        if (low <= 0)
            return {{q - high, q + high}};
        return {{q - high, q - low}, {q + low, q + high}};
    }

    // |q - x| > b + 0.021 and |q - x| - b >= ||p - x| - b|, which is:
    // |q - x| >= |p - x| and |q - x| + |p - x| >= 2b.
    Set givingUpAt(double p, double q, double slack) const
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
        Set far = c - slack <= 0 ? kEverything : Set{{-kInfinity, q - c + slack}, {q + c - slack, kInfinity}};
        const double middle = p / 2 + q / 2;
        Set fromP =
            std::fabs(q - p) <= slack ? kEverything : halfLine(middle + (p < q ? slack : -slack), p < q);
        Set both = std::fabs(q - p) >= 2 * b_ - slack
                       ? kEverything
                       : Set{{-kInfinity, middle - b_ + slack}, {middle + b_ - slack, kInfinity}};
        return intersect(intersect(far, fromP), both);
    }

    std::span<const double> length_;
    double b_;
};

// The scans whose ending sets hold the length being searched from, for "the
// first such scan at or after i": a count of the intervals holding it for each
// scan, and bits of the scans counted, with a bit above for each word of 64
// that is not empty, and so on up.
class ActiveScans
{
  public:
    explicit ActiveScans(size_t scans) : counts_(scans, 0)
    {
        size_t bits = scans;
        do {
            levels_.emplace_back((bits + 63) / 64, 0);
            bits = levels_.back().size();
        } while (bits > 1);
    }

    void add(size_t scan)
    {
        if (counts_[scan]++ == 0)
            mark(scan, true);
    }

    void remove(size_t scan)
    {
        if (--counts_[scan] == 0)
            mark(scan, false);
    }

    // The first scan at or after `from` that is held; kNoSource when none is.
    int64_t first(size_t from) const { return first(0, from); }

  private:
    void mark(size_t at, bool held)
    {
        for (std::vector<uint64_t> &level : levels_) {
            uint64_t &word = level[at / 64];
            const bool wasEmpty = word == 0;
            const uint64_t bit = uint64_t(1) << (at % 64);
            word = held ? word | bit : word & ~bit;
            // The level above changes only where this word became or stopped
            // being empty.
            if (wasEmpty == (word == 0))
                return;
            at /= 64;
        }
    }

    int64_t first(size_t level, size_t from) const
    {
        const std::vector<uint64_t> &words = levels_[level];
        const size_t word = from / 64;
        if (word >= words.size())
            return kNoSource;
        const uint64_t here = words[word] & (~uint64_t(0) << (from % 64));
        if (here != 0)
            return int64_t(word * 64 + size_t(std::countr_zero(here)));
        if (level + 1 == levels_.size())
            return kNoSource;
        const int64_t next = first(level + 1, word + 1);
        if (next == kNoSource)
            return kNoSource;
        return int64_t(size_t(next) * 64 + size_t(std::countr_zero(words[size_t(next)])));
    }

    std::vector<uint8_t> counts_;
    std::vector<std::vector<uint64_t>> levels_;
};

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
// Searches from one length ask the same tests: one that ended at or past scan
// i is where the search from i ends too, so no scan is tested twice for one
// length, however often the length comes back.
class SourceSearch
{
  public:
    SourceSearch(std::span<const double> length, double offset)
        : length_(length), offset_(offset), runEnd_(runEnds(length)), group_(lengthGroups(length)),
          lastEnd_(length.size(), kNotSearched)
    {
    }

    // The scan the search from scan i ends at, when one searched from its
    // length before ended at or past i.
    std::optional<size_t> known(size_t i) const
    {
        const size_t ended = lastEnd_[group_[i]];
        if (ended == kNotSearched || ended < i)
            return std::nullopt;
        return ended;
    }

    void remember(size_t i, size_t ended) { lastEnd_[group_[i]] = ended; }

    // Scan by scan while the budget lasts; nothing when it ran out.
    std::optional<size_t> walk(size_t i, size_t &budget) const
    {
        const double x = length_[i];
        for (size_t j = i; j < length_.size();) {
            if (budget == 0)
                return std::nullopt;
            --budget;
            if (ends(j, x))
                return j;
            const auto [next, ended] = pastRun(j, x);
            if (ended)
                return next;
            j = next;
        }
        return length_.size();
    }

    // The scans the active ones say may end it, each tested as the walk would.
    size_t search(size_t i, const ActiveScans &active) const
    {
        const double x = length_[i];
        for (int64_t j = active.first(i); j != kNoSource;) {
            if (ends(size_t(j), x))
                return size_t(j);
            const auto [next, ended] = pastRun(size_t(j), x);
            if (ended)
                return next;
            j = next < length_.size() ? active.first(next) : kNoSource;
        }
        return length_.size();
    }

  private:
    static constexpr size_t kNotSearched = std::numeric_limits<size_t>::max();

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

    std::span<const double> length_;
    double offset_;
    std::vector<size_t> runEnd_;
    std::vector<size_t> group_;
    std::vector<size_t> lastEnd_;
};

// A bound of a scan's ending set.
struct Bound {
    double at;
    size_t scan;
};

// The searches from the scans `from` on, in the order of their lengths: a sweep
// along the lengths keeps the scans whose sets hold the current one, so that
// each search asks only those. Only scans from `from` on can end them.
void searchInOrderOfLength(std::span<const double> length, double offset, size_t from, SourceSearch &searches,
                           std::vector<size_t> &ended)
{
    std::vector<size_t> order;
    for (size_t i = from; i < length.size(); ++i) {
        if (std::isfinite(length[i]))
            order.push_back(i);
    }
    // Equal lengths in the order of their scans: a search reuses the one
    // before it from the same length.
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return length[a] < length[b] || (length[a] == length[b] && a < b); });

    const EndingSets endings(length, offset);
    std::vector<Bound> opens, closes;
    for (size_t j = from; j < length.size(); ++j) {
        for (const Interval &interval : endings.at(j)) {
            opens.push_back({interval.first, j});
            closes.push_back({interval.second, j});
        }
    }
    const auto byPlace = [](const Bound &a, const Bound &b) { return a.at < b.at; };
    std::sort(opens.begin(), opens.end(), byPlace);
    std::sort(closes.begin(), closes.end(), byPlace);

    ActiveScans active(length.size());
    size_t opened = 0, closed = 0;
    for (const size_t i : order) {
        const double x = length[i];
        // Closed intervals: one holds x from its low bound up to its high one.
        for (; opened < opens.size() && opens[opened].at <= x; ++opened)
            active.add(opens[opened].scan);
        for (; closed < closes.size() && closes[closed].at < x; ++closed)
            active.remove(closes[closed].scan);
        const std::optional<size_t> known = searches.known(i);
        ended[i] = known ? *known : searches.search(i, active);
        searches.remember(i, ended[i]);
    }
}

} // namespace

std::vector<int64_t> frictionShiftSources(std::span<const double> length, double offset, size_t walkBudget)
{
    std::vector<int64_t> sources(length.size(), kNoSource);
    // An offset that is not finite makes every e infinite or not a number: no
    // scan is ever taken.
    if (!std::isfinite(offset) || length.empty())
        return sources;
    constexpr size_t kNoEnd = std::numeric_limits<size_t>::max();
    std::vector<size_t> ended(length.size(), kNoEnd);
    SourceSearch searches(length, offset);
    // Most soundings end each search within a few scans: the sweep is made
    // only when the walks grow long, for the scans not walked yet.
    size_t budget = walkBudget;
    for (size_t i = 0; i < length.size(); ++i) {
        // From a length that is not finite every s is infinite or not a
        // number, and e with it: no scan is taken.
        if (!std::isfinite(length[i]))
            continue;
        std::optional<size_t> end = searches.known(i);
        if (!end)
            end = searches.walk(i, budget);
        if (!end) {
            searchInOrderOfLength(length, offset, i, searches, ended);
            break;
        }
        ended[i] = *end;
        searches.remember(i, *end);
    }
    for (size_t i = 0; i < length.size(); ++i) {
        if (ended[i] < length.size() && takes(length, ended[i], length[i], offset))
            sources[i] = int64_t(ended[i]);
    }
    return sources;
}

std::vector<int64_t> frictionShiftSources(std::span<const double> length, double offset)
{
    return frictionShiftSources(length, offset, 64 * length.size() + 4096);
}

} // namespace sonvel
