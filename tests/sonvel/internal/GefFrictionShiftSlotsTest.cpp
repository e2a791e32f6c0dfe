// The friction shift's slots: the rounding place of q - x is that distance's
// own rounding error, to the bit, and the orders of the slots by it, by their
// place on a grid and by their number find what a look at every slot finds.
#include "GefFrictionShiftSlots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace
{

using namespace sonvel;

TEST(GefFrictionShiftSlotsTest, RoundingPlaceIsWhatTheDistanceLostToRounding)
{
    // q on the grid of u / 2 and x anywhere (on that grid too, half way
    // between its doubles, or far finer) with |q - x| of spacing u: the
    // rounding place is (q - x) - fl(q - x), the parity that of fl(q - x) / u.
    std::mt19937_64 random(20261218);
    std::uniform_real_distribution<double> unit(0, 1);
    int compared = 0;
    for (int round = 0; round < 200000; ++round) {
        const int exponent = -8 + int(random() % 10);
        const double u = std::ldexp(1.0, exponent - 52), half = u / 2;
        const double q = std::round((unit(random) - 0.5) * std::ldexp(1.0, exponent + 2) / half) * half;
        double s = std::ldexp(1 + unit(random), exponent);
        switch (random() % 3) {
        case 0:
            s = std::round(s / half) * half; // x on q's grid, half way or not
            break;
        case 1:
            s = std::nextafter(std::round(s / half) * half, 0.0);
            break;
        default:
            break;
        }
        const double x = random() % 2 == 0 ? q - s : q + s;
        const double d = q - x;
        const double size = std::fabs(d);
        if (!(size >= std::ldexp(1.0, exponent) && size < std::ldexp(1.0, exponent + 1)))
            continue;
        // The exact error of d = fl(q - x).
        const double xPart = d - q;
        const double lost = (q - (d - xPart)) + (-x - xPart);
        double place = std::fmod(q, 2 * u);
        if (place < 0)
            place += 2 * u;
        const RoundingPlace found = roundingPlace(x, u, place);
        SCOPED_TRACE("q " + std::to_string(q) + ", x " + std::to_string(x));
        ASSERT_EQ(found.residual, lost);
        ASSERT_EQ(found.parity, int(std::fmod(std::fabs(d / u), 2.0)));
        ++compared;
    }
    EXPECT_GT(compared, 100000);
}

TEST(GefFrictionShiftSlotsTest, OrdersFindWhatALookAtEverySlotFinds)
{
    std::mt19937_64 random(20261219);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int round = 0; round < 25; ++round) {
        const size_t slots = 1 + random() % 500;
        const double u = std::ldexp(1.0, -55 + int(random() % 4)), half = u / 2;
        std::vector<double> lengths(slots);
        for (double &length : lengths) {
            length = unit(random) * 0.1 - 0.05;
            if (random() % 3 == 0)
                length = std::round(length / half) * half;
        }
        std::sort(lengths.begin(), lengths.end());
        std::vector<bool> open(slots);
        for (size_t k = 0; k < slots; ++k)
            open[k] = random() % 2 == 0;
        const double place = double(random() % 4) * half;
        RoundingOrder order(u, place, lengths, open);
        GridClasses classes(u, lengths, open);
        SlotBits bits(slots);
        for (size_t k = 0; k < slots; ++k) {
            if (open[k])
                bits.set(k);
        }
        for (int step = 0; step < 300; ++step) {
            const size_t slot = random() % slots;
            open[slot] = !open[slot];
            order.set(slot, open[slot]);
            classes.set(slot, open[slot]);
            if (open[slot])
                bits.set(slot);
            else
                bits.clear(slot);

            size_t first = random() % slots, last = random() % slots;
            if (first > last)
                std::swap(first, last);
            const int parity = int(random() % 2);
            const bool most = random() % 2 == 0;
            uint32_t best = SlotBits::kNone;
            for (size_t k = first; k <= last; ++k) {
                const RoundingPlace at = roundingPlace(lengths[k], u, place);
                if (!open[k] || at.parity != parity)
                    continue;
                const double bestResidual =
                    best == SlotBits::kNone ? 0 : roundingPlace(lengths[best], u, place).residual;
                if (best == SlotBits::kNone ||
                    (most ? at.residual > bestResidual : at.residual < bestResidual))
                    best = uint32_t(k);
            }
            const uint32_t found = order.extreme(parity, first, last, most);
            if (best == SlotBits::kNone)
                ASSERT_EQ(found, SlotBits::kNone);
            else
                ASSERT_EQ(roundingPlace(lengths[found], u, place).residual,
                          roundingPlace(lengths[best], u, place).residual);

            // The next open slot on the grid of u / 2 at each place modulo 2u,
            // or off it; the next and the last open slot.
            const int of = int(random() % 5);
            uint32_t next = SlotBits::kNone, nextOpen = SlotBits::kNone, previousOpen = SlotBits::kNone;
            for (size_t k = first; k < slots && next == SlotBits::kNone; ++k) {
                const double phase = std::fmod(lengths[k], 2 * u);
                const double steps = std::floor(phase / half);
                const int at = phase - steps * half == 0 ? (int(steps) + 4) % 4 : GridClasses::kOffGrid;
                if (open[k] && at == of)
                    next = uint32_t(k);
            }
            for (size_t k = first; k < slots && nextOpen == SlotBits::kNone; ++k) {
                if (open[k])
                    nextOpen = uint32_t(k);
            }
            for (size_t k = last + 1; k-- > 0 && previousOpen == SlotBits::kNone;) {
                if (open[k])
                    previousOpen = uint32_t(k);
            }
            ASSERT_EQ(classes.next(of, first), next);
            ASSERT_EQ(bits.next(first), nextOpen);
            ASSERT_EQ(bits.previous(last), previousOpen);
        }
    }
}

} // namespace
