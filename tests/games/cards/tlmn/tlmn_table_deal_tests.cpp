// The deal at the Tiến lên table: the other seats' face-down hands after their card backs have
// flown from the deck, and the cover that keeps touches off the hand while its cards move.
#include "tests/games/cards/tlmn/tlmn_table_world.h"

#include "engine/input.h"
#include "engine/node.h"
#include "engine/widgets/text.h"
#include "games/cards/tlmn/tlmn_controler.h"
#include "tests/support/node_checks.h"

#include <gtest/gtest.h>

namespace games::cards::tlmn::test {
namespace {

using testsupport::shown;

TEST(TlmnDeal, AnotherSeatsHandShowsItsCountAtOnceAndItselfAfterNineBacksHaveFlown)
{
    TlmnWorld world;
    TLMNControler* table = world.open(TlmnWorld::fullState(2, false, kThree, -1, 0, 0, 0, {}));
    ASSERT_NE(table, nullptr);
    world.pushFields("START_MATCH", TlmnWorld::startMatch({{2, 1, -1, kHand}, {0, 0, 13}, {3, 0, 12}}));
    const auto& w = table->widgets();
    // Slot 0 sits at seat 2, slot 3 at seat 1.
    EXPECT_EQ(table->seatCount(2), 13);
    EXPECT_EQ(w.counts[2]->text(), QStringLiteral("13"));
    EXPECT_EQ(w.counts[1]->text(), QStringLiteral("12"));
    EXPECT_FALSE(shown(w.backs[2]));
    EXPECT_FALSE(shown(w.backs[1]));
    world.step(0.55);
    EXPECT_GT(table->backsFlying(), 0);
    EXPECT_FALSE(shown(w.backs[2]));
    world.step(0.55); // 1.1 s: the ninth is still in the air
    EXPECT_FALSE(shown(w.backs[2]));
    world.step(0.3);
    EXPECT_TRUE(shown(w.backs[2]));
    EXPECT_TRUE(shown(w.backs[1]));
    EXPECT_EQ(table->backsFlying(), 0);
    EXPECT_EQ(table->seatCount(2), 13);
}

TEST(TlmnDeal, ASeatLeftDuringItsDealShowsNoHand)
{
    TlmnWorld world;
    TLMNControler* table = world.open(TlmnWorld::fullState(2, false, kThree, -1, 0, 0, 0, {}));
    ASSERT_NE(table, nullptr);
    world.pushFields("START_MATCH", TlmnWorld::startMatch({{2, 1, -1, kHand}, {0, 0, 13}, {3, 0, 13}}));
    world.step(0.3);
    world.pushFields("SLOT_IN_TABLE_CHANGED", TlmnWorld::slotChange({3, ""}));
    world.step(1.5);
    EXPECT_FALSE(shown(table->widgets().backs[1]));
    EXPECT_EQ(table->seatCount(1), -1);
    EXPECT_TRUE(shown(table->widgets().backs[2]));
}

TEST(TlmnDeal, TheFullStateShowsTheOtherHandsAtOnce)
{
    TlmnWorld world;
    TLMNControler* table = world.open(
        TlmnWorld::fullState(2, true, kThree, 2, 20, 0, TlmnWorld::kTurnState, {{2, 1, -1, kHand}, {0, 0, 9}}));
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(shown(table->widgets().backs[2]));
    EXPECT_EQ(table->widgets().counts[2]->text(), QStringLiteral("9"));
    EXPECT_EQ(table->backsFlying(), 0);
}

QPointF centreOf(const engine::Node* card)
{
    return card->localToWorld(card->rect().center());
}

struct CoverCase {
    const char* name;
    std::function<void(TlmnWorld&, TLMNControler&)> act;
    double coveredFor; // seconds the cover must still be up after the act
    double goneBy;     // and gone by then
};

TEST(TlmnDeal, TheCoverKeepsTouchesOffTheHandWhileItsCardsMove)
{
    const CoverCase cases[] = {
        {"a dealt hand",
         [](TlmnWorld& w, TLMNControler&) { w.pushFields("START_MATCH", TlmnWorld::startMatch({{2, 1, -1, kHand}})); },
         1.6, 2.4},
        // The hand closes up behind the two cards that left it.
        {"an own play",
         [](TlmnWorld& w, TLMNControler&) { w.pushFields("MOVE", TlmnWorld::move({15, 28}, 2)); }, 0.1, 0.4},
        {"a swap",
         [](TlmnWorld& w, TLMNControler& t) {
             w.engine().input().drag(centreOf(t.hand().nodeAt(0)), centreOf(t.hand().nodeAt(4)), 8);
         },
         0.1, 0.4},
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        TlmnWorld world;
        TLMNControler* table = world.open(
            TlmnWorld::fullState(2, true, kThree, 2, 20, 0, TlmnWorld::kTurnState, {{2, 1, -1, kHand}}));
        ASSERT_NE(table, nullptr);
        engine::Node* cover = table->widgets().handCover;
        ASSERT_FALSE(shown(cover)) << "a hand laid at once does not move";
        c.act(world, *table);
        world.step(1.0 / 60);
        ASSERT_TRUE(shown(cover));
        world.step(c.coveredFor);
        EXPECT_TRUE(shown(cover));
        // The cover takes what would touch the hand.
        const int last = table->hand().count() - 1;
        const QPointF at = centreOf(table->hand().nodeAt(last));
        EXPECT_EQ(world.engine().input().hitTest(at), cover);
        world.step(c.goneBy - c.coveredFor);
        EXPECT_FALSE(shown(cover));
        EXPECT_NE(world.engine().input().hitTest(at), cover);
        world.engine().input().click(at);
        EXPECT_EQ(table->hand().raisedCards(), std::vector<int>{table->hand().cardAt(last)});
    }
}

} // namespace
} // namespace games::cards::tlmn::test
