// The board controller's hand cards under the finger: a tap raises or lowers a card (not while
// it moves), a drag moves a card only after it was held a quarter of a second, and a drop puts
// it at the place it was let go, lowered, with the controller told the move.
#include "tests/games/cards/tlmn/tlmn_table_world.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/node.h"
#include "games/cards/tlmn/board_manager.h"
#include "games/cards/tlmn/card_control.h"

#include <gtest/gtest.h>

namespace games::cards::tlmn::test {
namespace {

QPointF centreOf(const engine::Node* card)
{
    return card->localToWorld(card->rect().center());
}

struct HandWorld : TlmnWorld {
    HandWorld() : TlmnWorld(&buildBoard) {}
    BoardManager* open()
    {
        const QByteArray full =
            fullState(2, true, kThree, 2, 20, 0, kTurnState, {{2, 1, -1, kHand}, {0, 0, 13}, {3, 0, 13}});
        return openTable(full) ? BoardManager::instance() : nullptr;
    }
    // Presses on `from`, holds it `hold` seconds, moves to `to` in steps and lets go.
    void dragCard(QPointF from, QPointF to, double hold)
    {
        engine::Input& input = engine().input();
        input.pointerDown(-1, from);
        step(hold);
        const int steps = 8;
        for (int i = 1; i <= steps; ++i) {
            input.pointerMove(-1, from + (to - from) * (double(i) / steps));
            step(1.0 / 60);
        }
        input.pointerUp(-1, to);
    }
};

TEST(BoardCards, ATapRaisesOrLowersACardButNotWhileItMoves)
{
    HandWorld world;
    BoardManager* table = world.open();
    ASSERT_NE(table, nullptr);
    engine::Node* card = table->cardAt(4);
    CardControl* control = table->controlAt(4);
    world.engine().input().click(centreOf(card));
    EXPECT_TRUE(control->realSelected()) << "marked at the tap, before the move ends";
    world.step(0.02);
    const double midway = card->position().y();
    EXPECT_GT(midway, CardControl::kRestY);
    EXPECT_LT(midway, CardControl::kRaisedY);
    control->onClickMe(); // still moving: nothing
    EXPECT_TRUE(control->realSelected());
    world.step(0.1);
    EXPECT_NEAR(card->position().y(), CardControl::kRaisedY, 0.5);
    world.engine().input().click(centreOf(card));
    EXPECT_FALSE(control->realSelected());
    world.step(0.1);
    EXPECT_NEAR(card->position().y(), CardControl::kRestY, 0.5);
    EXPECT_EQ(table->myCardIds(), kHand);
}

struct DragCase {
    const char* name;
    int from;
    int over;      // the card whose right edge the drop passes; -1: the last card's
    double hold;
    std::vector<int> ids;
    bool raisedAfter;
};

TEST(BoardCards, ADropPutsTheCardWhereItWasLetGo)
{
    std::vector<int> toRight = kHand; // place 2 dropped right of place 3
    std::rotate(toRight.begin() + 2, toRight.begin() + 3, toRight.begin() + 4);
    std::vector<int> toEnd = kHand; // place 1 dropped right of every card
    std::rotate(toEnd.begin() + 1, toEnd.begin() + 2, toEnd.end());
    const DragCase cases[] = {
        {"held, over the right-hand neighbour", 2, 3, 0.35, toRight, false},
        {"held, past every card", 1, -1, 0.35, toEnd, false},
        // Moved before the hold time: the card stays, and toggles when the finger lifts.
        {"not held long enough", 2, 3, 0.0, kHand, true},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        HandWorld world;
        BoardManager* table = world.open();
        ASSERT_NE(table, nullptr);
        engine::Node* card = table->cardAt(c.from);
        // Raised first when held: a dropped card lands lowered all the same.
        if (c.hold > 0) {
            table->controlAt(c.from)->onClickMe();
            world.step(0.1);
        }
        const engine::Node* past = table->cardAt(c.over < 0 ? 12 : c.over);
        const QPointF to = centreOf(past) + QPointF(70, 0);
        world.dragCard(centreOf(card), to, c.hold);
        world.step(0.3);
        EXPECT_EQ(table->myCardIds(), c.ids);
        const int place = table->placeOf(card);
        ASSERT_GE(place, 0);
        EXPECT_EQ(table->myCardIds()[std::size_t(place)], kHand[std::size_t(c.from)]) << "the object moved with its id";
        EXPECT_EQ(table->controlAt(place)->realSelected(), c.raisedAfter);
        world.step(0.3);
        EXPECT_NEAR(card->position().y(), c.raisedAfter ? CardControl::kRaisedY : CardControl::kRestY, 0.5);
        EXPECT_NEAR(card->position().x(), BoardManager::restPlace(place).x(), 0.5);
        EXPECT_EQ(table->shownCards(), table->myCardIds());
    }
}

} // namespace
} // namespace games::cards::tlmn::test
