// A seat's line of table cards: where each card sits, what it accepts, cards taken and given,
// and the drawn card the own hand takes in.
#include "tests/games/cards/common/hand_world.h"

#include "core/protocol/in_packet.h"
#include "games/cards/common/board_lines.h"
#include "games/cards/common/card.h"
#include "games/cards/common/card_line.h"
#include "games/cards/common/card_node.h"
#include "tests/support/wire_fields.h"

#include <gtest/gtest.h>

namespace games::cards::test {
namespace {

namespace wire = testsupport::wire;

// One line of cards in its own engine. The order of the fields matters: members are destroyed in
// reverse, so the line goes first, while the registry and the engine it was built on still exist.
struct LineWorld {
    LineWorld(CardLine::Look look)
    {
        node = engine.root().createChild(QStringLiteral("Line"));
        line = std::make_unique<CardLine>(node, look, registry);
    }
    // Runs whole frames of a sixtieth of a second until the time is used up; the last frame may
    // overshoot slightly, so tests wait a little longer than a motion takes.
    void step(double seconds)
    {
        for (double t = 0; t < seconds; t += 1.0 / 60)
            engine.step(1.0 / 60);
    }
    engine::Engine engine;
    CardRegistry registry;
    engine::Node* node = nullptr;
    std::unique_ptr<CardLine> line;
};

struct PlaceCase {
    const char* name;
    CardLine::Look look;
    int count;
    std::vector<QPointF> places;
};

// A line that isn't centred puts card i at i times the step. A centred one starts half its length
// before the origin: four cards with a step of -65 span 195, so the first lies at 97.5 and the
// last at -97.5. With an odd count the middle card sits exactly on the origin.
TEST(CardLine, CardsSitAStepApartFromTheOriginOrAboutItsMiddle)
{
    const PlaceCase cases[] = {
        {"across", {{65, 0}, false, false, 1}, 3, {{0, 0}, {65, 0}, {130, 0}}},
        {"leftwards", {{-65, 0}, false, true, 1}, 2, {{0, 0}, {-65, 0}}},
        {"a centred column of four", {{0, -65}, true, false, 1}, 4, {{0, 97.5}, {0, 32.5}, {0, -32.5}, {0, -97.5}}},
        {"a centred column of three", {{0, -65}, true, false, 1}, 3, {{0, 65}, {0, 0}, {0, -65}}},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        LineWorld w(c.look);
        for (int i = 0; i < c.count; ++i)
            EXPECT_TRUE(w.line->lay(i));
        for (int i = 0; i < c.count; ++i) {
            // The computed place and the node's real position are checked separately, since laying
            // a further card must also move those already lying in a centred line.
            EXPECT_EQ(w.line->place(i, c.count), c.places[size_t(i)]);
            EXPECT_EQ(w.line->nodeOf(i)->position(), c.places[size_t(i)]);
        }
    }
}

TEST(CardLine, BadOrRepeatedCardsAreSkippedAndTheNewestIsDrawnWhereTheLookSays)
{
    // The look gives the step, whether the line is centred, whether new cards go under the old
    // ones, and the scale.
    LineWorld below({{-65, 0}, false, true, 0.7});
    EXPECT_TRUE(below.line->lay(5));
    EXPECT_TRUE(below.line->lay(6));
    // Refused cards: 5 is already held, 52 is one past the last id, and -1 is below the first.
    // None of them may change the list or its order.
    EXPECT_FALSE(below.line->lay(5));
    EXPECT_FALSE(below.line->lay(52));
    EXPECT_FALSE(below.line->flyIn(-1, {0, 0}, true));
    EXPECT_EQ(below.line->ids(), (std::vector<int>{5, 6}));
    // Each new card under the ones before: the newest is the first child.
    EXPECT_EQ(below.node->children().front().get(), below.line->nodeOf(6));
    EXPECT_DOUBLE_EQ(below.line->nodeOf(6)->scale().x(), 0.7);
    LineWorld above({{65, 0}, false, false, 1});
    above.line->lay(5);
    above.line->lay(6);
    EXPECT_EQ(above.node->children().back().get(), above.line->nodeOf(6));
}

TEST(CardLine, ATakenCardLeavesAliveAndTheRestCloseUp)
{
    LineWorld from({{65, 0}, false, false, 1});
    for (int id : {1, 2, 3})
        from.line->lay(id);
    // Taking hands out the node itself together with its id, still alive, so that another line can
    // adopt it. An id the line doesn't hold gives an empty result, as the second take of 2 shows.
    const auto taken = from.line->take(2);
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->id, 2);
    EXPECT_FALSE(from.line->take(2).has_value());
    EXPECT_EQ(from.line->ids(), (std::vector<int>{1, 3}));
    from.step(0.3);
    // Card 3 was third at x = 130 and is now second, so it has slid one step back to 65.
    EXPECT_EQ(from.line->nodeOf(3)->position(), QPointF(65, 0));
    // Another line takes it in at its own scale, and gives it back.
    CardLine to(from.engine.root().createChild(QStringLiteral("Column")), {{0, -65}, true, false, 0.7}, from.registry);
    EXPECT_TRUE(to.adopt(taken->node, 2));
    from.step(0.3);
    EXPECT_EQ(taken->node->parent(), to.node());
    EXPECT_DOUBLE_EQ(taken->node->scale().x(), 0.7);
    // A single card in a centred column has no length to halve, so it lies on the origin.
    EXPECT_EQ(taken->node->position(), QPointF(0, 0));
    // The returning card joins at the end rather than at its former place: the order becomes 1, 3,
    // 2, which puts card 2 at x = 130.
    EXPECT_TRUE(from.line->adopt(to.take(2)->node, 2));
    EXPECT_FALSE(to.takeNewest().has_value());
    from.step(0.3);
    EXPECT_EQ(from.line->nodeOf(3)->position(), QPointF(65, 0));
    EXPECT_EQ(from.line->nodeOf(2)->position(), QPointF(130, 0));
    // Newest means last to join this line, not the highest id: card 2 came back after card 3 was
    // laid.
    EXPECT_EQ(from.line->takeNewest()->id, 2);
    EXPECT_TRUE(from.line->remove(1));
    EXPECT_FALSE(from.line->remove(1));
    EXPECT_EQ(from.line->count(), 1);
    from.line->clear();
    EXPECT_EQ(from.line->count(), 0);
}

TEST(CardLine, ACardFlownInTurnsFaceUpOnArrival)
{
    LineWorld w({{65, 0}, false, false, 1});
    w.line->lay(1);
    // The last argument asks for the card to be turned up; until it lands it shows its back,
    // though the line already knows its id.
    ASSERT_TRUE(w.line->flyIn(9, {400, 300}, true));
    EXPECT_EQ(cardPicture(w.line->nodeOf(9)), backPicture());
    w.step(0.6);
    EXPECT_EQ(cardPicture(w.line->nodeOf(9)), facePicture(9));
    EXPECT_EQ(w.line->nodeOf(9)->position(), QPointF(65, 0));
}

TEST(HandRowDraw, ADrawnCardGoesToItsPlaceAndTheCardsBehindMoveOn)
{
    HandWorld w;
    w.hand->setCards({1, 2, 3, 4});
    EXPECT_TRUE(w.hand->insert(9, 1, {500, 400}));
    EXPECT_FALSE(w.hand->idle());
    // The card list changes at once, before the flight ends, so callers already see the new order
    // while the hand is still busy.
    EXPECT_EQ(w.hand->cards(), (std::vector<int>{1, 9, 2, 3, 4}));
    EXPECT_EQ(cardPicture(w.hand->nodeAt(1)), backPicture());
    w.step(0.7);
    EXPECT_TRUE(w.hand->idle());
    EXPECT_EQ(cardPicture(w.hand->nodeAt(1)), facePicture(9));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(w.hand->nodeAt(i)->position(), HandRow::slot(i)) << i;
    // Beyond the end: the last place; a held, bad or thirteenth-plus card: nothing.
    EXPECT_TRUE(w.hand->insert(10, 99, {500, 400}));
    // Index 99 is cut down to the end of the five cards held, so card 10 becomes index 5.
    EXPECT_EQ(w.hand->cardAt(5), 10);
    EXPECT_FALSE(w.hand->insert(9, 0, {}));
    EXPECT_FALSE(w.hand->insert(52, 0, {}));
    w.hand->setCards(HandWorld::firstCards(13));
    // Card 40 is valid and not held, so the full hand of thirteen is the sole reason for the
    // refusal.
    EXPECT_FALSE(w.hand->insert(40, 0, {}));
    EXPECT_EQ(w.hand->count(), 13);
}

TEST(HandRowDraw, WorkWaitingForTheHandRunsAfterTheDrawnCardLies)
{
    HandWorld w;
    w.hand->setCards({1, 2, 3});
    w.hand->insert(9, 3, {500, 400});
    int ran = 0;
    // The flight of the drawn card counts as work in progress, so the action is queued instead of
    // being called here.
    w.hand->runWhenIdle([&] { ++ran; });
    EXPECT_EQ(ran, 0);
    w.step(0.7);
    EXPECT_EQ(ran, 1);
}

TEST(BoardLines, ListsAndCountsPerSlotAndNothingWhileNoMatchRuns)
{
    // Two blocks. Slot 1 has two lines: kind 1 with the count -1, which announces a list, then a
    // two-byte length of 2 and the cards 7 and 8; and kind 4 with a count of 0. Slot 3 has one
    // line, kind 1 with 9 hidden cards.
    const QByteArray body = wire::byte(2) + wire::byte(1) + wire::byte(2) + wire::byte(1) + wire::byte(-1)
                            + wire::int16(2) + wire::byte(7) + wire::byte(8) + wire::byte(4) + wire::byte(0)
                            + wire::byte(3) + wire::byte(1) + wire::byte(1) + wire::byte(9);
    protocol::InPacket frame(QByteArray::fromHex("0000") + body);
    const BoardLines board = BoardLines::read(frame, true);
    ASSERT_EQ(board.blocks.size(), 2u);
    EXPECT_EQ(board.blocks[0].slotId, 1);
    ASSERT_EQ(board.blocks[0].lines.size(), 2u);
    EXPECT_TRUE(board.blocks[0].lines[0].isList());
    EXPECT_EQ(board.blocks[0].lines[0].cards, (std::vector<int>{7, 8}));
    EXPECT_FALSE(board.blocks[0].lines[1].isList());
    EXPECT_EQ(board.blocks[1].lines[0].count, 9);
    // The same bytes with the flag for a running match off: the result must stay empty even though
    // a full board follows.
    protocol::InPacket idle(QByteArray::fromHex("0000") + body);
    EXPECT_TRUE(BoardLines::read(idle, false).blocks.empty());
    // Cut short: the reader throws and readWhole turns it into nothing.
    protocol::InPacket cut(QByteArray::fromHex("0000") + body.left(6));
    // Six bytes end in the middle of the two-byte list length, so the length itself can't be read.
    EXPECT_ANY_THROW(BoardLines::read(cut, true));
}

} // namespace
} // namespace games::cards::test
