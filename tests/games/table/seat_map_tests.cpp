// The seat map: which seat shows which slot, for every table size the games use.
#include "games/table/seat_map.h"

#include <gtest/gtest.h>

#include <vector>

namespace games::table::test {
namespace {

// seatOfSlot is indexed by slot and holds seats, and ownSeatZero tells whether seat 0 belongs to
// the player.
struct SeatCase {
    const char* name;
    int seats;
    int mySlot;
    std::vector<int> seatOfSlot; // seat of slot 0, 1, ...
    bool ownSeatZero;
};

// A seated player's slot goes to seat 0 and the rest follow in order: seat = (slot - mySlot)
// modulo seats. For five seats and slot 4, slot 0 gives -4 modulo 5 = 1. With -1, or a slot equal
// to the seat count, the player watches: seats equal slots and seat 0 is nobody's own.
const SeatCase kCases[] = {
    {"two, watching", 2, -1, {0, 1}, false},
    {"two, in slot 1", 2, 1, {1, 0}, true},
    {"four, watching", 4, -1, {0, 1, 2, 3}, false},
    {"four, in slot 1", 4, 1, {3, 0, 1, 2}, true},
    {"four, in slot 2", 4, 2, {2, 3, 0, 1}, true},
    {"four, a slot past the table watches", 4, 4, {0, 1, 2, 3}, false},
    {"five, in slot 4", 5, 4, {1, 2, 3, 4, 0}, true},
    {"six, in slot 3", 6, 3, {3, 4, 5, 0, 1, 2}, true},
    {"seven, in slot 6", 7, 6, {1, 2, 3, 4, 5, 6, 0}, true},
    {"nine, in slot 0", 9, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}, true},
    {"nine, in slot 5", 9, 5, {4, 5, 6, 7, 8, 0, 1, 2, 3}, true},
    {"nine, watching", 9, -1, {0, 1, 2, 3, 4, 5, 6, 7, 8}, false},
};

TEST(SeatMap, RotatesEverySlotRoundTheOwnSeat)
{
    for (const SeatCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const SeatMap map = SeatMap(c.seats).withMySlot(c.mySlot);
        ASSERT_EQ(int(c.seatOfSlot.size()), c.seats);
        for (int slot = 0; slot < c.seats; ++slot) {
            EXPECT_EQ(map.seatOf(slot), c.seatOfSlot[std::size_t(slot)]) << "slot " << slot;
            // slotOf() has to undo seatOf() for the same map, so both directions are checked from
            // one table.
            EXPECT_EQ(map.slotOf(c.seatOfSlot[std::size_t(slot)]), slot) << "slot " << slot;
        }
        EXPECT_EQ(map.isOwnSeat(0), c.ownSeatZero);
        // Numbers outside the table give no seat. They must not be wrapped by the modulo, or slot
        // 4 of four would pass for slot 0.
        for (int outside : {-2, -1, c.seats, c.seats + 7}) {
            EXPECT_EQ(map.seatOf(outside), std::nullopt) << "slot " << outside;
            EXPECT_EQ(map.slotOf(outside), std::nullopt) << "seat " << outside;
        }
    }
}

struct HookCase {
    const char* name;
    SeatMap map;
    std::vector<int> seatOfSlot;
    bool ownSeatZero;
};

TEST(SeatMap, TheBankerSeatAndTheTurnedBoardKeepOneSeatPerSlot)
{
    // A banker swaps seats with whoever holds the wanted one, so no seat is used twice. With the
    // player in slot 1 of four the plain order is {3, 0, 1, 2}; moving slot 1 to seat 3 sends slot
    // 0 to seat 0. withFixedBanker() leaves a banker who is the player at seat 0. turned(n) adds n
    // to each seat, modulo the seats.
    const HookCase cases[] = {
        {"banker in slot 2 kept at seat 3", SeatMap(4).withMySlot(0).withBanker(2, 3), {0, 1, 3, 2}, true},
        {"banker is the player", SeatMap(4).withMySlot(1).withBanker(1, 3), {0, 3, 1, 2}, false},
        {"banker hook dropped", SeatMap(4).withMySlot(1).withBanker(-1, 3), {3, 0, 1, 2}, true},
        {"fixed banker in slot 1 kept at seat 3", SeatMap(7).withMySlot(0).withFixedBanker(1, 3), {0, 3, 2, 1, 4, 5, 6}, true},
        {"fixed banker who is the player keeps seat 0", SeatMap(7).withMySlot(2).withFixedBanker(2, 3),
         {5, 6, 0, 1, 2, 3, 4}, true},
        {"fixed banker while watching", SeatMap(7).withFixedBanker(0, 3), {3, 1, 2, 0, 4, 5, 6}, false},
        {"board turned by two", SeatMap(4).withMySlot(0).turned(2), {2, 3, 0, 1}, false},
        {"board turned back by one", SeatMap(5).withMySlot(2).turned(-1), {2, 3, 4, 0, 1}, false},
        {"turned a whole round", SeatMap(6).withMySlot(3).turned(6), {3, 4, 5, 0, 1, 2}, true},
    };
    for (const HookCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int slot = 0; slot < c.map.seats(); ++slot)
            EXPECT_EQ(c.map.seatOf(slot), c.seatOfSlot[std::size_t(slot)]) << "slot " << slot;
        EXPECT_EQ(c.map.isOwnSeat(0), c.ownSeatZero);
    }
}

// The % of C++ keeps the sign of the left side: -9 % 4 is -1, which must become 3. Slots below the
// player's own give such negative differences.
TEST(SeatMap, TheModuloNeverGoesNegative)
{
    EXPECT_EQ(trueModulo(-1, 4), 3);
    EXPECT_EQ(trueModulo(-9, 4), 3);
    EXPECT_EQ(trueModulo(8, 4), 0);
    EXPECT_EQ(trueModulo(-7, 9), 2);
}

} // namespace
} // namespace games::table::test
