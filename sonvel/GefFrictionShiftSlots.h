#pragma once
// The friction shift's searches kept by the length they start from ("slots",
// numbered along the lengths), and the orders in which the sweep asks them
// where a scan's test turns on how a distance was rounded.
//
// Where a search from x compares two e's that differ only by rounding, what a
// scan does to it turns on where Q - x lies between the doubles it rounds to,
// Q being the scan's length: within a stretch of lengths whose distances keep
// their binary exponents, the walk's test answers once one way and then the
// other as that place moves across a rounding cell, the same in every cell of
// one parity. So those slots are asked in the order of that place.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace sonvel
{

// A set of slots with "the first at or after" and "the last at or before":
// bits of the slots, with a bit above for each word of 64 that is not empty,
// and so on up.
class SlotBits
{
  public:
    static constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

    explicit SlotBits(size_t slots);
    void set(size_t at) { mark(at, true); }
    void clear(size_t at) { mark(at, false); }
    uint32_t next(size_t from) const { return next(0, from); }
    uint32_t previous(size_t from) const { return previous(0, from); }

  private:
    void mark(size_t at, bool on);
    uint32_t next(size_t level, size_t from) const;
    uint32_t previous(size_t level, size_t from) const;

    std::vector<std::vector<uint64_t>> levels_;
};

// Where Q - x lies against its rounding to the doubles of spacing u (a power
// of two), for a Q with Q mod 2u = a, a multiple of u / 2 in [0, 2u), and
// Q - x within one binary exponent whose spacing is u: (Q - x) - fl(Q - x),
// exactly, and the parity of fl(Q - x) / u. Both repeat with x every 2u.
struct RoundingPlace {
    double residual;
    int parity;
};
RoundingPlace roundingPlace(double x, double u, double a);

// The open slots by their rounding place for one u and a: of each parity,
// the one with the least or the most residual among a range of slots.
class RoundingOrder
{
  public:
    RoundingOrder(double u, double a, std::span<const double> lengths, const std::vector<bool> &open);
    void set(size_t slot, bool open);
    uint32_t extreme(int parity, size_t first, size_t last, bool most) const;

  private:
    static constexpr size_t kBlock = 16;
    static constexpr uint8_t kClosed = 2;
    struct Extremes {
        double least[2], most[2];
    };

    Extremes block(size_t at) const;
    void scan(size_t first, size_t last, int parity, bool most, uint32_t &best) const;
    bool better(double candidate, double than, bool most) const
    {
        return most ? candidate > than : candidate < than;
    }

    std::vector<double> residual_;
    std::vector<uint8_t> parity_;
    std::vector<uint8_t> state_; // the parity while open, else kClosed
    size_t leaves_ = 1;
    std::vector<Extremes> tree_;
};

// The slots whose lengths lie on the grid of spacing u / 2, by their place on
// it modulo 2u (four classes), and the slots whose lengths lie off it: the
// open ones of each.
class GridClasses
{
  public:
    static constexpr int kOffGrid = 4;

    GridClasses(double u, std::span<const double> lengths, const std::vector<bool> &open);
    void set(size_t slot, bool open);
    // The first open slot of the class (0 to 3, or kOffGrid) at or after `from`.
    uint32_t next(int of, size_t from) const { return bits_[size_t(of)].next(from); }

  private:
    std::vector<uint8_t> class_;
    std::vector<SlotBits> bits_;
};

} // namespace sonvel
