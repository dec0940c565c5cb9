// The board controller's turns and deal: every "SET_TURN" puts out the ring running before it,
// and a match's deal gives every taken seat its face-down hand, with or without count lines.
#include "tests/games/cards/tlmn/tlmn_table_world.h"

#include "engine/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "games/cards/tlmn/board_manager.h"
#include "tests/support/wire_fields.h"

#include <gtest/gtest.h>

#include <array>

namespace games::cards::tlmn::test {
namespace {

namespace wire = testsupport::wire;

// Opens the table from the given snapshot. A failed opening gives null, so each test asserts on
// the pointer before using it.
BoardManager* openBoard(TlmnWorld& world, const QByteArray& full)
{
    return world.openTable(full) ? BoardManager::instance() : nullptr;
}

TEST(BoardTurns, EverySetTurnPutsOutTheRingRunningBeforeIt)
{
    // The first two payloads carry slot, length and seconds gone; the count-down form, slot -2,
    // carries the length alone.
    const struct {
        const char* name;
        QByteArray fields;
    } cases[] = {
        {"a turn of no slot", wire::byte(-1) + wire::int16(20) + wire::int16(0)},
        {"a turn of no length", wire::byte(0) + wire::int16(0) + wire::int16(0)},
        {"the count-down", wire::byte(-2) + wire::int16(10)},
        {"the count-down stopped", wire::byte(-2) + wire::int16(0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TlmnWorld world(&TlmnWorld::buildBoard);
        BoardManager* table = openBoard(world, TlmnWorld::fullState(2, true, kThree, 2, 20, 5, TlmnWorld::kTurnState,
                                                                    {{2, 1, -1, kHand}, {0, 0, 13}, {3, 0, 10}}));
        ASSERT_NE(table, nullptr);
        const engine::Image* ring = table->widgets().table.seats[0].ring.get();
        // The clock and the ring must be on before the push, or the checks after it would also
        // hold for a turn that had never started.
        ASSERT_TRUE(table->turnClock().running());
        ASSERT_TRUE(ring->node()->activeSelf());
        world.pushFields("SET_TURN", c.fields);
        EXPECT_FALSE(table->turnClock().running());
        EXPECT_FALSE(ring->node()->activeSelf());
    }
}

TEST(BoardTurns, ATurnOfAnotherSeatMovesTheRingThere)
{
    TlmnWorld world(&TlmnWorld::buildBoard);
    BoardManager* table = openBoard(world, TlmnWorld::fullState(2, true, kThree, 2, 20, 5, TlmnWorld::kTurnState,
                                                                {{2, 1, -1, kHand}, {0, 0, 13}, {3, 0, 10}}));
    ASSERT_NE(table, nullptr);
    // The own slot is 2, so slot 3 is one seat further on: the ring leaves seat 0 and lights at
    // seat 1.
    world.pushFields("SET_TURN", wire::byte(3) + wire::int16(20) + wire::int16(0));
    EXPECT_FALSE(table->widgets().table.seats[0].ring->node()->activeSelf());
    EXPECT_TRUE(table->widgets().table.seats[1].ring->node()->activeSelf());
    EXPECT_TRUE(table->turnClock().running());
}

struct DealCase {
    const char* name;
    std::vector<Player> players;
    std::vector<BoardLine> lines;
    std::array<int, 4> counts; // per seat after the deal; -1 none shown
};

// A taken seat without a line falls back to 13 cards. With one line giving slot 0 twelve, seat 2
// shows 12 while seats 1 and 3 show 13; a free slot stays at -1.
TEST(BoardDeal, EveryTakenSeatIsDealtItsHandWithOrWithoutCountLines)
{
    // "me" at slot 2: slot 3 is seat 1, slot 0 seat 2, slot 1 seat 3.
    const DealCase cases[] = {
        {"no count lines, four players", kFour, {{2, 1, -1, kHand}}, {-1, 13, 13, 13}},
        {"no count lines, slot 1 free", kThree, {{2, 1, -1, kHand}}, {-1, 13, 13, -1}},
        {"count lines", kFour, {{2, 1, -1, kHand}, {0, 0, 13}, {1, 0, 10}, {3, 0, 13}}, {-1, 13, 13, 10}},
        {"a line for one seat only", kFour, {{2, 1, -1, kHand}, {0, 0, 12}}, {-1, 13, 12, 13}},
    };
    for (const DealCase& c : cases) {
        SCOPED_TRACE(c.name);
        TlmnWorld world(&TlmnWorld::buildBoard);
        // The table opens with no match running and no lines, so the counts read below come from
        // "START_MATCH".
        BoardManager* table = openBoard(world, TlmnWorld::fullState(2, false, c.players, -1, 0, 0, 0, {}));
        ASSERT_NE(table, nullptr);
        world.pushFields("START_MATCH", TlmnWorld::startMatch(c.lines));
        // The deal runs over time, so the counts are read only after the clock has been stepped
        // on.
        world.step(2.5);
        // Seat 0 is the player's own and shows no count; its hand is checked by ids after the
        // loop.
        for (int seat = 1; seat < 4; ++seat) {
            const int want = c.counts[std::size_t(seat)];
            EXPECT_EQ(table->seatCount(seat), want) << seat;
            // For a free seat the wanted count is -1, so its face-down cards must be hidden and
            // its count text is not read.
            EXPECT_EQ(table->widgets().table.backs[std::size_t(seat)]->activeSelf(), want > 0) << seat;
            if (want > 0) {
                EXPECT_EQ(table->widgets().table.counts[std::size_t(seat)]->text(), QString::number(want)) << seat;
            }
        }
        EXPECT_EQ(table->myCardIds(), kHand);
    }
}

} // namespace
} // namespace games::cards::tlmn::test
