/*
 * Keeps the friction shift's slots in ordered sets and answers range queries over them. SlotBits
 * is a bitset layered like a tree: each level has one bit for every non-empty word of the level
 * below, so finding the first set bit at or after a slot, or the last at or before it, walks only
 * a few words. RoundingOrder gives each slot a residual and a parity from roundingPlace. It keeps
 * a tree of per-block least and most residuals over the open slots, so extreme can find a range's
 * minimum or maximum without scanning every slot. GridClasses splits the open slots into five
 * SlotBits by where each length lies on the half-spacing grid.
 */
#include "GefFrictionShiftSlots.h"

#include <bit>
#include <cmath>

namespace sonvel
{

SlotBits::SlotBits(size_t slots)
{
    size_t bits = slots;
    // Levels are added until one word covers the level below. For 5000 slots that is 79 words,
    // then 2, then 1, so three levels. With 0 slots there is one empty level, and next and
    // previous return kNone.
    do {
        levels_.emplace_back((bits + 63) / 64, 0);
        bits = levels_.back().size();
    } while (bits > 1);
}

void SlotBits::mark(size_t at, bool on)
{
    for (std::vector<uint64_t> &level : levels_) {
        uint64_t &word = level[at / 64];
        const bool wasEmpty = word == 0;
        const uint64_t bit = uint64_t(1) << (at % 64);
        word = on ? word | bit : word & ~bit;
        // The level above changes only where this word became or stopped
        // being empty.
        if (wasEmpty == (word == 0))
            return;
        // The bit for this word in the level above is the word's index.
        at /= 64;
    }
}

uint32_t SlotBits::next(size_t level, size_t from) const
{
    const std::vector<uint64_t> &words = levels_[level];
    const size_t word = from / 64;
    if (word >= words.size())
        return kNone;
    // The mask keeps the bits at and above from % 64.
    const uint64_t here = words[word] & (~uint64_t(0) << (from % 64));
    if (here != 0)
        return uint32_t(word * 64 + size_t(std::countr_zero(here)));
    if (level + 1 == levels_.size())
        return kNone;
    // The level above only flags non-empty words, so the word it returns has a set bit. Its lowest
    // set bit is therefore the answer.
    const uint32_t above = next(level + 1, word + 1);
    if (above == kNone)
        return kNone;
    return uint32_t(size_t(above) * 64 + size_t(std::countr_zero(words[above])));
}

uint32_t SlotBits::previous(size_t level, size_t from) const
{
    const std::vector<uint64_t> &words = levels_[level];
    if (words.empty())
        return kNone;
    size_t word = from / 64;
    uint64_t here;
    // A start past the end clamps to the last word and takes all of that word's bits.
    if (word >= words.size()) {
        word = words.size() - 1;
        here = words[word];
    } else {
        // The mask keeps the bits at and below from % 64. For from % 64 = 5, the shift is 58,
        // which leaves the low six bits.
        here = words[word] & (~uint64_t(0) >> (63 - from % 64));
    }
    if (here != 0)
        return uint32_t(word * 64 + 63 - size_t(std::countl_zero(here)));
    if (level + 1 == levels_.size() || word == 0)
        return kNone;
    const uint32_t above = previous(level + 1, word - 1);
    if (above == kNone)
        return kNone;
    return uint32_t(size_t(above) * 64 + 63 - size_t(std::countl_zero(words[above])));
}

RoundingPlace roundingPlace(double x, double u, double a)
{
    // x = X h + f + 2u t with h = u / 2, 0 <= f < h and X in 0..3; then
    // a - x = M h - f modulo 2u with M = a / h - X. fmod and these
    // subtractions are exact.
    const double half = u / 2;
    const double phase = std::fmod(x, 2 * u);
    const double steps = std::floor(phase / half);
    const double f = phase - steps * half;
    // The + 8 keeps the remainder non-negative when steps exceeds a / half.
    const int m = ((int(a / half) - int(steps)) % 4 + 8) % 4;
    if (f == 0) {
        if (m % 2 == 0)
            return {0.0, m / 2};
        // Half way: the even multiple of u wins.
        return m == 1 ? RoundingPlace{half, 0} : RoundingPlace{-half, 0};
    }
    // M is even, so M h is a multiple of u, and f < h makes it the nearest one.
    if (m % 2 == 0)
        return {-f, m / 2};
    // Example: u = 1, a = 1, x = 2.75 gives phase 0.75, steps 1, f 0.25, m 1. The result is
    // residual 0.25 with parity 0. Indeed Q - x ≡ 0.25 modulo 2, which rounds to 0.
    return {half - f, m / 2};
}

RoundingOrder::RoundingOrder(double u, double a, std::span<const double> lengths,
                             const std::vector<bool> &open)
    : residual_(lengths.size()), parity_(lengths.size()), state_(lengths.size())
{
    for (size_t k = 0; k < lengths.size(); ++k) {
        const RoundingPlace place = roundingPlace(lengths[k], u, a);
        residual_[k] = place.residual;
        parity_[k] = uint8_t(place.parity);
        state_[k] = open[k] ? parity_[k] : kClosed;
    }
    const size_t blocks = (lengths.size() + kBlock - 1) / kBlock;
    // The leaf count is the least power of two covering the blocks: 100 lengths make 7 blocks, so
    // 8 leaves. Spare leaves hold infinities, which never win a comparison.
    while (leaves_ < blocks)
        leaves_ *= 2;
    tree_.assign(2 * leaves_, Extremes{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}});
    for (size_t at = 0; at < blocks; ++at)
        tree_[leaves_ + at] = block(at);
    // Node 0 is unused; the root is node 1, and the children of n are 2n and 2n + 1.
    for (size_t node = leaves_ - 1; node > 0; --node) {
        for (int parity = 0; parity < 2; ++parity) {
            tree_[node].least[parity] =
                std::min(tree_[2 * node].least[parity], tree_[2 * node + 1].least[parity]);
            tree_[node].most[parity] =
                std::max(tree_[2 * node].most[parity], tree_[2 * node + 1].most[parity]);
        }
    }
}

RoundingOrder::Extremes RoundingOrder::block(size_t at) const
{
    Extremes found{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    const size_t end = std::min(residual_.size(), (at + 1) * kBlock);
    for (size_t k = at * kBlock; k < end; ++k) {
        if (state_[k] == kClosed)
            continue;
        found.least[state_[k]] = std::min(found.least[state_[k]], residual_[k]);
        found.most[state_[k]] = std::max(found.most[state_[k]], residual_[k]);
    }
    return found;
}

void RoundingOrder::set(size_t slot, bool open)
{
    const uint8_t state = open ? parity_[slot] : kClosed;
    // Reopening a slot that is already open, or closing one already closed, changes no extremes.
    if (state == state_[slot])
        return;
    state_[slot] = state;
    size_t node = leaves_ + slot / kBlock;
    tree_[node] = block(slot / kBlock);
    for (node /= 2; node > 0; node /= 2) {
        for (int parity = 0; parity < 2; ++parity) {
            tree_[node].least[parity] =
                std::min(tree_[2 * node].least[parity], tree_[2 * node + 1].least[parity]);
            tree_[node].most[parity] =
                std::max(tree_[2 * node].most[parity], tree_[2 * node + 1].most[parity]);
        }
    }
}

void RoundingOrder::scan(size_t first, size_t last, int parity, bool most, uint32_t &best) const
{
    for (size_t k = first; k <= last; ++k) {
        if (state_[k] == uint8_t(parity) &&
            (best == SlotBits::kNone || better(residual_[k], residual_[best], most)))
            best = uint32_t(k);
    }
}

uint32_t RoundingOrder::extreme(int parity, size_t first, size_t last, bool most) const
{
    uint32_t best = SlotBits::kNone;
    const size_t firstBlock = first / kBlock, lastBlock = last / kBlock;
    // Ranges that span at most two blocks are scanned directly.
    if (lastBlock - firstBlock < 2) {
        scan(first, last, parity, most, best);
        return best;
    }
    scan(first, (firstBlock + 1) * kBlock - 1, parity, most, best);
    scan(lastBlock * kBlock, last, parity, most, best);
    // The blocks between, as the few nodes that cover them; then down from
    // the node that holds their extreme to its block.
    const auto valueOf = [&](size_t node) {
        return most ? tree_[node].most[parity] : tree_[node].least[parity];
    };
    size_t bestNode = 0;
    double bestValue = most ? -INFINITY : INFINITY;
    // This is a bottom-up walk over the half-open leaf range of the blocks strictly between the
    // two edge blocks.
    for (size_t low = leaves_ + firstBlock + 1, high = leaves_ + lastBlock; low < high; low /= 2, high /= 2) {
        if (low % 2 == 1) {
            if (better(valueOf(low), bestValue, most)) {
                bestValue = valueOf(low);
                bestNode = low;
            }
            ++low;
        }
        if (high % 2 == 1) {
            --high;
            if (better(valueOf(high), bestValue, most)) {
                bestValue = valueOf(high);
                bestNode = high;
            }
        }
    }
    // If no node beat the infinite start, no open slot of this parity lies between the edge
    // blocks.
    if (bestNode == 0)
        return best;
    while (bestNode < leaves_)
        bestNode = valueOf(2 * bestNode) == bestValue ? 2 * bestNode : 2 * bestNode + 1;
    const size_t inner = bestNode - leaves_;
    scan(inner * kBlock, (inner + 1) * kBlock - 1, parity, most, best);
    return best;
}

GridClasses::GridClasses(double u, std::span<const double> lengths, const std::vector<bool> &open)
    : class_(lengths.size())
{
    for (int k = 0; k <= kOffGrid; ++k)
        bits_.emplace_back(lengths.size());
    const double half = u / 2;
    for (size_t k = 0; k < lengths.size(); ++k) {
        const double phase = std::fmod(lengths[k], 2 * u);
        const double steps = std::floor(phase / half);
        // Only lengths whose phase falls exactly on a multiple of u / 2 get classes 0 to 3. A
        // negative length gives a negative fmod: -0.5 with u = 1 has steps -1, which maps to class
        // 3, matching -0.5 ≡ 1.5 modulo 2.
        class_[k] = phase - steps * half == 0 ? uint8_t((int(steps) + 4) % 4) : uint8_t(kOffGrid);
        if (open[k])
            bits_[class_[k]].set(k);
    }
}

void GridClasses::set(size_t slot, bool open)
{
    // A slot's class is fixed at construction; only its membership in that class's set changes.
    if (open)
        bits_[class_[slot]].set(slot);
    else
        bits_[class_[slot]].clear(slot);
}

} // namespace sonvel
