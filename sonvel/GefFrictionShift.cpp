#include "GefFrictionShift.h"

#include "GefFrictionShiftSlots.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

namespace sonvel
{

namespace
{

constexpr double kInfinity = std::numeric_limits<double>::infinity();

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

// The largest double s >= 0 for which `holds` is true, where `holds` is true
// from 0 up to some s and false past it (the bit patterns of doubles >= 0 are
// in the order of the doubles). -1 when it holds for no s.
template <typename Holds> double largestHolding(Holds holds)
{
    uint64_t low = 0, high = std::bit_cast<uint64_t>(kInfinity);
    if (!holds(0.0))
        return -1;
    if (holds(kInfinity))
        return kInfinity;
    while (high - low > 1) {
        const uint64_t middle = low + (high - low) / 2;
        (holds(std::bit_cast<double>(middle)) ? low : high) = middle;
    }
    return std::bit_cast<double>(low);
}

// What a + b lost to rounding: a + b = fl(a + b) + error, exactly.
double additionError(double a, double b, double sum)
{
    const double bPart = sum - a;
    return (a - (sum - bPart)) + (b - bPart);
}

// The distance between d and the next larger double.
double spacingAbove(double d)
{
    return std::nextafter(d, kInfinity) - d;
}

// The numbers every search compares with, for an offset b of 0.01 or more.
struct Bounds {
    explicit Bounds(double offset) : b(offset), c(offset + 0.021), twoB(2 * offset)
    {
        takenUpTo = largestHolding([this](double s) { return s - b < 0.01; });
        const double beforeTaken = largestHolding([this](double s) { return !(s - b > -0.01); });
        takenFrom = std::nextafter(beforeTaken, kInfinity);
        // Past the largest double 2b has no spacing: every pair is left to
        // the rounding.
        spacingOfTwoB = std::isfinite(twoB) ? spacingAbove(twoB) : kInfinity;
        zoneOfTwoB = 4 * spacingOfTwoB;
    }

    double b, c, twoB;
    // |e| < 0.01 for s = |L - x| from takenFrom up to takenUpTo: e rises
    // with s, so the s that take are one run of doubles.
    double takenFrom, takenUpTo;
    double spacingOfTwoB;
    // A pair of lengths this close to 2b apart can compare either way.
    double zoneOfTwoB;
};

// What a scan at q after one at p < q does to a search from x with
// x - p < b and q - x in (c, 2b): the walk compares e at q, (q - x) - b,
// with e at p, b - (x - p). In exact numbers that is q - p against 2b; the
// rounding of the distances and of e moves each side by less than the spacing
// of 2b, so only a pair that close to 2b apart is left to the rounding.
enum class PairVerdict { GivesUp, GoesOn, RoundingDecides };

PairVerdict verdictAcross(double p, double q, const Bounds &bounds)
{
    const double high = q - p;
    if (!std::isfinite(high) || !std::isfinite(bounds.twoB) || !std::isfinite(bounds.zoneOfTwoB))
        return PairVerdict::RoundingDecides;
    const double low = additionError(q, -p, high);
    if (high < bounds.b)
        return PairVerdict::GoesOn;
    if (high > 2 * bounds.twoB)
        return PairVerdict::GivesUp;
    const double past = high - bounds.twoB; // exact: high lies within a factor 2 of 2b
    if (std::fabs(past) <= bounds.zoneOfTwoB + std::fabs(low))
        return PairVerdict::RoundingDecides;
    return past > 0 ? PairVerdict::GivesUp : PairVerdict::GoesOn;
}

// The binary exponent of a positive finite double, the subnormals counted
// with the smallest normal ones (they share its spacing), and the spacing of
// the doubles of that exponent.
uint64_t biasedExponent(double v)
{
    return std::max<uint64_t>(std::bit_cast<uint64_t>(v) >> 52 & 0x7ff, 1);
}

int exponentOf(double v)
{
    return int(biasedExponent(v)) - 1023;
}

// A positive double whose mantissa is all zeros (a power of two), or all ones
// (the last double below one); subnormals are neither.
constexpr uint64_t kMantissa = (uint64_t(1) << 52) - 1;

bool isPowerOfTwo(double v)
{
    return v >= std::numeric_limits<double>::min() && (std::bit_cast<uint64_t>(v) & kMantissa) == 0;
}

bool isLastBelowPowerOfTwo(double v)
{
    return v >= std::numeric_limits<double>::min() && (std::bit_cast<uint64_t>(v) & kMantissa) == kMantissa;
}

double spacingOf(double v)
{
    const uint64_t exponent = biasedExponent(v);
    return exponent > 52 ? std::bit_cast<double>((exponent - 52) << 52)
                         : std::ldexp(1.0, int(exponent) - 1075);
}

// Whether v is a multiple of `step`, a power of two.
bool onGrid(double v, double step)
{
    // v is a whole number of its spacing 2^(exponent - 52).
    const int below = exponentOf(step) - (exponentOf(std::fabs(v)) - 52);
    if (v == 0 || below <= 0)
        return true;
    return below <= 52 && (std::bit_cast<uint64_t>(v) & ((uint64_t(1) << below) - 1)) == 0;
}

// The searches not walked to their end, made scan by scan: at scan j every
// search that started at or before j and has not ended asks whether j ends it,
// so each one still open there has passed every scan before j. The searches are
// kept by their length (one slot per length: searches from equal lengths ask
// the same tests), and scan j ends exactly the slots whose lengths it ends. A
// test of a distance against a bound changes its answer once as the length
// grows past the scan's, and so do the walk's tests within each stretch below,
// so the slots j ends lie in runs found by a search among the lengths and then
// passed slot by slot, each slot ended there once.
//
// Where the two e's of a give-up test differ only by rounding (scan j and the
// one before it 2b apart, to 2b's spacing, or so close that the distances from
// beyond j round to one double), the slots j ends are not one run: within a
// stretch where each rounded distance keeps its exponent they are those whose
// place in the rounding cell of |L[j] - x| lies past a bound, the same bound in
// every cell of one parity (GefFrictionShiftSlots.h), and the slots are asked
// in that order.
class Sweep
{
  public:
    Sweep(std::span<const double> length, double offset, size_t from, std::vector<int64_t> &sources)
        : length_(length), bounds_(offset), sources_(sources), from_(from)
    {
        std::vector<std::pair<double, uint32_t>> byLength;
        for (size_t i = from; i < length.size(); ++i) {
            if (std::isfinite(length[i]))
                byLength.emplace_back(length[i], uint32_t(i));
        }
        // Equal lengths in the order of their scans: a slot's searches start
        // in that order.
        std::sort(byLength.begin(), byLength.end());
        searches_.resize(byLength.size());
        slotOf_.assign(length.size() - from, SlotBits::kNone);
        for (size_t k = 0; k < byLength.size(); ++k) {
            if (k == 0 || byLength[k].first != byLength[k - 1].first) {
                value_.push_back(byLength[k].first);
                firstSearch_.push_back(uint32_t(k));
            }
            searches_[k] = byLength[k].second;
            slotOf_[byLength[k].second - from] = uint32_t(value_.size() - 1);
        }
        firstSearch_.push_back(uint32_t(byLength.size()));
        byLength = {};
        pendingFrom_.assign(firstSearch_.begin(), firstSearch_.end() - 1);
        started_ = pendingFrom_;
        pending_.emplace(value_.size());
    }

    void run()
    {
        for (size_t j = from_; j < length_.size(); ++j) {
            const uint32_t own = slotOf_[j - from_];
            if (own != SlotBits::kNone) {
                if (!isOpen(own))
                    opened(own, true);
                ++started_[own];
            }
            endAt(j);
        }
    }

  private:
    // The slots ranked along their lengths, or against them (`mirrored`: the
    // lengths negated, the walk's tests are the same), so that what a scan
    // does after one above it is written once, as after one below it.
    struct View {
        const Sweep &sweep;
        bool mirrored;

        size_t size() const { return sweep.value_.size(); }
        size_t slot(size_t rank) const { return mirrored ? size() - 1 - rank : rank; }
        double at(size_t rank) const { return mirrored ? -sweep.value_[slot(rank)] : sweep.value_[rank]; }
        // The first open rank at or after `rank`; size() when none.
        size_t open(size_t rank) const
        {
            if (rank >= size())
                return size();
            if (!mirrored) {
                const uint32_t next = sweep.pending_->next(rank);
                return next == SlotBits::kNone ? size() : next;
            }
            const uint32_t previous = sweep.pending_->previous(size() - 1 - rank);
            return previous == SlotBits::kNone ? size() : size() - 1 - previous;
        }
        // The last open rank; size() when none.
        size_t lastOpen() const
        {
            const uint32_t found = mirrored ? sweep.pending_->next(0) : sweep.pending_->previous(size());
            return found == SlotBits::kNone ? size() : slot(found);
        }
        // The first rank whose length makes `holds` true, where it is false
        // for lower lengths and true from there on.
        template <typename Holds> size_t first(Holds holds) const
        {
            size_t low = 0, high = size();
            while (low < high) {
                const size_t middle = low + (high - low) / 2;
                if (holds(at(middle)))
                    high = middle;
                else
                    low = middle + 1;
            }
            return low;
        }
        // The last rank from `rank` on for which `holds`, true at `rank`, is
        // still true: it holds up to some length and not past it.
        template <typename Holds> size_t last(size_t rank, Holds holds) const
        {
            size_t low = rank, high = size() - 1;
            while (low < high) {
                const size_t middle = high - (high - low) / 2;
                if (holds(at(middle)))
                    low = middle;
                else
                    high = middle - 1;
            }
            return low;
        }
    };

    bool isOpen(size_t slot) const { return pendingFrom_[slot] < started_[slot]; }

    // A slot opened or ended: every order of the slots kept for the rounding
    // hears of it.
    void opened(size_t slot, bool open)
    {
        if (open)
            pending_->set(slot);
        else
            pending_->clear(slot);
        for (const Kept<RoundingOrder> &order : orders_)
            order.kept->set(slot, open);
        for (const Kept<GridClasses> &classes : classes_)
            classes.kept->set(slot, open);
    }

    // Every open search of the slot ends at scan j.
    void end(size_t slot, size_t j)
    {
        if (takes(length_, j, value_[slot], bounds_.b)) {
            for (uint32_t k = pendingFrom_[slot]; k < started_[slot]; ++k)
                sources_[searches_[k]] = int64_t(j);
        }
        pendingFrom_[slot] = started_[slot];
        opened(slot, false);
    }

    // From rank `rank` on, the open slots end at j while `ends` holds: it holds
    // up to some length and not past it. The open rank where it stopped.
    template <typename Ends> size_t endRun(const View &view, size_t rank, size_t j, Ends ends)
    {
        size_t r = view.open(rank);
        for (; r < view.size(); r = view.open(r + 1)) {
            if (!ends(view.at(r)))
                break;
            end(view.slot(r), j);
        }
        return r;
    }

    // From rank `rank` on, while `within` holds (up to some length), each open
    // slot is asked the walk's own test. The open rank where it stopped.
    template <typename Within> size_t testEach(const View &view, size_t rank, size_t j, Within within)
    {
        size_t r = view.open(rank);
        for (; r < view.size(); r = view.open(r + 1)) {
            if (!within(view.at(r)))
                break;
            if (endsSearch(length_, j, value_[view.slot(r)], bounds_.b))
                end(view.slot(r), j);
        }
        return r;
    }

    void endAt(size_t j)
    {
        const double q = length_[j];
        if (std::isnan(q))
            return;
        const double p = j > 0 ? length_[j - 1] : std::numeric_limits<double>::quiet_NaN();
        if (std::isinf(q)) {
            // s and e are infinite: every search with a number before it gives up.
            if (j > 0 && !std::isnan(p))
                endRun(View{*this, false}, 0, j, [](double) { return true; });
            return;
        }
        endTaken(q, j);
        // Before a scan that is not a number, or infinitely far, no finite e
        // reaches e at j - 1.
        if (j == 0 || !std::isfinite(p))
            return;
        if (p == q)
            endEqualPair(q, j);
        else if (p < q)
            endGivenUp(View{*this, false}, p, q, j);
        else
            endGivenUp(View{*this, true}, -p, -q, j);
    }

    // The searches from x with |q - x| in [takenFrom, takenUpTo].
    void endTaken(double q, size_t j)
    {
        const View view{*this, false};
        const Bounds &b = bounds_;
        endRun(view, view.first([&](double x) { return q - x <= b.takenUpTo; }), j,
               [&](double x) { return q - x >= b.takenFrom; });
        endRun(view, view.first([&](double x) { return x - q >= b.takenFrom; }), j,
               [&](double x) { return x - q <= b.takenUpTo; });
    }

    // Two scans of one length: e is the e before it, so the search gives up
    // where s > c, on either side.
    void endEqualPair(double q, size_t j)
    {
        const Bounds &b = bounds_;
        endRun(View{*this, false}, 0, j, [&](double x) { return q - x > b.c; });
        endRun(View{*this, true}, 0, j, [&](double x) { return -q - x > b.c; });
    }

    // Scan j at q after scan j - 1 at p < q (lengths as the view shows them).
    void endGivenUp(const View &view, double p, double q, size_t j)
    {
        const Bounds &b = bounds_;
        // e at j against e at j - 1, from an x below q.
        const auto givesUp = [&](double x) {
            const double s = q - x;
            return s > b.c && std::fabs(s - b.b) >= std::fabs(std::fabs(p - x) - b.b);
        };

        // x <= p: s at j exceeds s at j - 1, so e does while s at j - 1 is
        // past b; nearer p, e at j falls as e at j - 1 rises.
        endRun(view, 0, j, [&](double x) { return x <= p && givesUp(x); });

        // p < x with x - p < b: e at j - 1 is b - (x - p) and e at j is
        // (q - x) - b; where s at j is below 2b they compare as q - p does
        // with 2b, but for the rounding; farther from q e at j is past b.
        const size_t abovePrevious = firstAbove(view, p, j);
        size_t stopped = view.size();
        switch (verdictAcross(p, q, b)) {
        case PairVerdict::GivesUp:
            stopped = endRun(view, abovePrevious, j, [&](double x) { return x - p < b.b && q - x > b.c; });
            break;
        case PairVerdict::GoesOn:
            stopped = endRun(view, abovePrevious, j,
                             [&](double x) { return x - p < b.b && q - x >= b.twoB && q - x > b.c; });
            break;
        case PairVerdict::RoundingDecides:
            stopped = endAcrossByRounding(view, abovePrevious, p, q, j);
            break;
        }

        // p < x with x - p >= b: e at j - 1 rises with x and e at j falls.
        const bool pastPrevious = stopped < view.size() && view.at(stopped) - p >= b.b;
        endRun(view, pastPrevious ? stopped : view.first([&](double x) { return x - p >= b.b; }), j, givesUp);

        endBeyond(view, p, q, j);
    }

    // q - p is 2b to the rounding: between p and p + b the slots where s at j
    // is 2b or more give up (e at j is b or more, e at j - 1 at most b), and
    // from where it is below 2b on the rounding decides. There e at j is
    // exactly s - b, and e at j - 1 = fl(b - fl(x - p)) is at most it where
    // fl(x - p) reaches a bound set by s at j; along a stretch where s at j,
    // s - b and that bound keep their exponents, the slots that give up are
    // those whose rounding place of q - x lies at or below one bound for each
    // parity of s at j. The open rank where the stretch ended.
    size_t endAcrossByRounding(const View &view, size_t rank, double p, double q, size_t j)
    {
        const Bounds &b = bounds_;
        if (!std::isfinite(b.twoB))
            return testEach(view, rank, j, [&](double x) { return x - p < b.b && q - x > b.c; });
        size_t r =
            endRun(view, rank, j, [&](double x) { return x - p < b.b && q - x >= b.twoB && q - x > b.c; });
        while (r < view.size()) {
            const double x = view.at(r);
            if (!(x - p < b.b && q - x > b.c))
                break;
            const Stretch stretch = stretchAcross(q - x);
            const auto within = [&](double y) { return y - p < b.b && q - y > b.c; };
            // Mostly one stretch reaches to the end of these lengths.
            size_t last = view.last(r, within);
            if (stretchAcross(q - view.at(last)) != stretch)
                last = view.last(r, [&](double y) { return within(y) && stretchAcross(q - y) == stretch; });
            if (stretch.everyPlace) {
                const double upTo = view.at(last);
                endRun(view, r, j, [&](double y) { return y <= upTo; });
            } else {
                endByRounding(view, r, last, spacingOf(q - x), j, false);
            }
            r = view.open(last + 1);
        }
        return r;
    }

    // What stays the same along a stretch of lengths whose slots are asked
    // in the order of their rounding place: the exponents of the values the
    // test rounds, and marks where a rounding cell meets one of another
    // spacing. everyPlace: every slot of the stretch gives up.
    struct Stretch {
        bool everyPlace = false;
        std::array<int, 4> marks{};
        bool operator==(const Stretch &) const = default;
    };

    // For s at j in (c, 2b): the exponents of s and of v = s - b, and where
    // fl(x - p) must reach for e at j - 1 to be at most v: the least double
    // beta with fl(b - beta) <= v, its exponent and whether it is a power of
    // two (the spacing below it is then half that above). everyPlace where
    // beta is not above 0.
    Stretch stretchAcross(double s) const
    {
        const double b = bounds_.b;
        const double v = s - b;            // exact: s lies within a factor 2 of b
        const double w = bounds_.twoB - s; // exact likewise
        // fl(b - beta) <= v: b - beta up to v plus half a spacing, the half
        // way itself rounding down only to an even v (v is normal).
        const double half = spacingOf(v) / 2;
        const bool evenV = (std::bit_cast<uint64_t>(v) & 1) == 0;
        if (w <= half)
            return Stretch{true};
        const double t = w - half;
        const double lost = additionError(w, -half, t);
        double beta;
        if (lost == 0)
            beta = evenV ? t : std::nextafter(t, kInfinity);
        else
            beta = lost < 0 ? t : std::nextafter(t, kInfinity);
        return Stretch{false, {exponentOf(s), exponentOf(v), exponentOf(beta), isPowerOfTwo(beta) ? 1 : 0}};
    }

    // Beyond q, s at j - 1 is not below s at j and neither is e: the search
    // gives up only where both e round to one double, that is where x - p
    // lies within the last rounding cell of the distances whose e is that of
    // x - q. Those are one cell, or two in a row where fl(s - b) rounds half
    // way to one double (the even one), so the search gives up where the
    // rounding place of q - x is at least q - p less half a spacing, or less
    // one and a half: one bound for each parity of fl(x - q) along a stretch
    // where s and e keep their exponents. The cells are at most two spacings
    // of s wide, and p and q that close only to that spacing, which grows
    // with x.
    void endBeyond(const View &view, double p, double q, size_t j)
    {
        const Bounds &b = bounds_;
        const size_t lastOpen = view.lastOpen();
        const double apart = std::nextafter(q - p, 0.0); // not above q - p
        const auto mayTie = [&](double x) {
            const double s = x - q;
            return s > b.c && 2 * spacingOf(s) >= apart;
        };
        if (lastOpen >= view.size() || !mayTie(view.at(lastOpen)))
            return;
        for (size_t r = view.open(view.first(mayTie)); r < view.size();) {
            const double s = view.at(r) - q;
            if (!(s < kInfinity)) {
                // Both s and e infinite: every search there gives up.
                endRun(view, r, j, [](double) { return true; });
                return;
            }
            const Stretch stretch = stretchBeyond(s);
            const size_t last =
                view.last(r, [&](double x) { return x - q < kInfinity && stretchBeyond(x - q) == stretch; });
            endByRounding(view, r, last, spacingOf(s), j, true);
            r = view.open(last + 1);
        }
    }

    // For s at j beyond q: the exponents of s and of e = fl(s - b), and
    // whether s is the last double below a power of two or e a power of two,
    // where the cells pair with ones of another spacing.
    Stretch stretchBeyond(double s) const
    {
        const double e = s - bounds_.b;
        return Stretch{
            false, {exponentOf(s), exponentOf(e), isLastBelowPowerOfTwo(s) ? 1 : 0, isPowerOfTwo(e) ? 1 : 0}};
    }

    // The open slots of ranks `first` to `last`, whose lengths x keep the
    // exponents of the stretch: the walk's test turns on where q - x lies in
    // its rounding cell of spacing u (q being scan j's length), at or below
    // one bound for each parity, or (`most`) at or above it. Those places are
    // kept for every q of one place modulo 2u on a grid of u / 2; a q off that
    // grid has every x in the stretch on it (|q| < s / 2 puts x above s / 2),
    // and the test then turns on x's place on the grid modulo 2u.
    void endByRounding(const View &view, size_t first, size_t last, double u, size_t j, bool most)
    {
        size_t low = view.slot(first), high = view.slot(last);
        if (low > high)
            std::swap(low, high);
        const double q = length_[j];
        const double half = u / 2;
        if (onGrid(q, half)) {
            // q / half is a whole number; beyond 2^62 a multiple of 4.
            const double steps = q / half;
            const int64_t quarter = std::fabs(steps) < 0x1p62 ? (int64_t(steps) % 4 + 4) % 4 : 0;
            RoundingOrder &order = orderFor(u, double(quarter) * half);
            // Mirrored, q - x is negated and so is its place.
            const bool mostHere = most != view.mirrored;
            for (int parity = 0; parity < 2; ++parity) {
                for (uint32_t slot; (slot = order.extreme(parity, low, high, mostHere)) != SlotBits::kNone;) {
                    if (!endsSearch(length_, j, value_[slot], bounds_.b))
                        break;
                    end(slot, j);
                }
            }
            return;
        }
        GridClasses &classes = classesFor(u);
        for (int of = 0; of < 4; ++of) {
            uint32_t slot = classes.next(of, low);
            if (slot > high || !endsSearch(length_, j, value_[slot], bounds_.b))
                continue;
            for (; slot <= high; slot = classes.next(of, slot + 1))
                end(slot, j);
        }
        // A length off the grid lies within a quarter spacing of s / 2: one or
        // two at most, each asked.
        for (uint32_t slot = classes.next(GridClasses::kOffGrid, low); slot <= high;) {
            const uint32_t next = classes.next(GridClasses::kOffGrid, slot + 1);
            if (endsSearch(length_, j, value_[slot], bounds_.b))
                end(slot, j);
            slot = next;
        }
    }

    std::vector<bool> openSlots() const
    {
        std::vector<bool> open(value_.size());
        for (size_t slot = 0; slot < value_.size(); ++slot)
            open[slot] = isOpen(slot);
        return open;
    }

    RoundingOrder &orderFor(double u, double place)
    {
        for (const Kept<RoundingOrder> &order : orders_) {
            if (order.u == u && order.place == place)
                return *order.kept;
        }
        orders_.push_back({u, place, std::make_unique<RoundingOrder>(u, place, value_, openSlots())});
        return *orders_.back().kept;
    }

    GridClasses &classesFor(double u)
    {
        for (const Kept<GridClasses> &classes : classes_) {
            if (classes.u == u)
                return *classes.kept;
        }
        classes_.push_back({u, 0, std::make_unique<GridClasses>(u, value_, openSlots())});
        return *classes_.back().kept;
    }

    // The first rank above p: p is a searched length unless scan j - 1 lies
    // before the sweep.
    size_t firstAbove(const View &view, double p, size_t j) const
    {
        if (j - 1 >= from_) {
            const uint32_t slot = slotOf_[j - 1 - from_];
            if (slot != SlotBits::kNone)
                return (view.mirrored ? view.size() - 1 - slot : slot) + 1;
        }
        return view.first([&](double x) { return x > p; });
    }

    std::span<const double> length_;
    Bounds bounds_;
    std::vector<int64_t> &sources_;
    size_t from_;
    // The slots' lengths, rising; the searches of each slot, rising by scan,
    // from firstSearch_[slot] up to firstSearch_[slot + 1]; of these, those
    // from pendingFrom_ up to started_ have started and not ended. (Scans
    // fit 32 bits: the library holds fewer than 2^28 numbers.)
    std::vector<double> value_;
    std::vector<uint32_t> searches_, firstSearch_, pendingFrom_, started_;
    // The slot of each scan's length from `from_` on.
    std::vector<uint32_t> slotOf_;
    std::optional<SlotBits> pending_;
    // The orders by rounding place, made where first needed: by spacing and
    // place of q, and by spacing.
    template <typename T> struct Kept {
        double u, place;
        std::unique_ptr<T> kept;
    };
    std::vector<Kept<RoundingOrder>> orders_;
    std::vector<Kept<GridClasses>> classes_;
};

} // namespace

std::vector<int64_t> frictionShiftSources(std::span<const double> length, double offset, size_t walkBudget)
{
    std::vector<int64_t> sources(length.size(), kNoSource);
    // An offset that is not finite makes every e infinite or not a number, and
    // one of -0.01 or below makes e = s + |b| at least 0.01: no scan is taken.
    if (!std::isfinite(offset) || offset <= -0.01)
        return sources;
    // Otherwise below 0.01, e of the search's own scan (s = 0) is |b|: taken.
    if (offset < 0.01) {
        for (size_t i = 0; i < length.size(); ++i) {
            if (std::isfinite(length[i]))
                sources[i] = int64_t(i);
        }
        return sources;
    }
    size_t walked = 0;
    for (size_t i = 0; i < length.size(); ++i) {
        const double x = length[i];
        // From a length that is not finite every s is infinite or not a
        // number, and e with it: no scan is taken.
        if (!std::isfinite(x))
            continue;
        // Most soundings end each search within a few scans: walk them as they
        // are, and sweep only when the walks grow long.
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
        Sweep(length, offset, i, sources).run();
        break;
    }
    return sources;
}

std::vector<int64_t> frictionShiftSources(std::span<const double> length, double offset)
{
    return frictionShiftSources(length, offset, 64 * length.size() + 4096);
}

} // namespace sonvel
