// The Tiến lên table as the player sees it at 1706 x 960: before the start, in the middle of a
// match with raised cards and a play in the middle, and at the result. With
// PORTAL_SCREENSHOT_DIR set the pictures are kept there.
#include "tests/games/cards/tlmn/tlmn_table_world.h"

#include "engine/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "games/cards/tlmn/tlmn_controler.h"
#include "tests/support/screen_check.h"
#include "tests/support/wire_fields.h"

#include <gtest/gtest.h>

namespace games::cards::tlmn::test {
namespace {

using testsupport::inkOf;

namespace wire = testsupport::wire;

// Before a match the clock belongs to the table and not to a player: SET_TURN with slot -2 starts
// the countdown to the start, here 10 seconds with none gone.
TEST(TlmnScreen, BeforeTheStart)
{
    TlmnWorld world;
    TLMNControler* table = world.open(TlmnWorld::fullState(2, false, kFour, -1, 0, 0, 0, {}));
    ASSERT_NE(table, nullptr);
    world.pushFields("SET_TURN", wire::byte(-2) + wire::int16(10) + wire::int16(0));
    ASSERT_TRUE(table->countdown().running());
    world.step(0.6); // the avatars' pictures are in
    // Sent again to begin the countdown anew, so that the picture is taken 0.2 s into it however
    // long the avatars took to load.
    world.pushFields("SET_TURN", wire::byte(-2) + wire::int16(10) + wire::int16(0));
    world.step(0.2);
    ASSERT_TRUE(table->widgets().countdown->node()->activeSelf());
    EXPECT_EQ(table->widgets().countdown->text(), QStringLiteral("CHUẨN BỊ"));
    const QImage shot = testsupport::screenshot(world.engine(), "tlmn_table_before_start.png");
    // The ink figures are lower bounds. They tell that something was drawn in the node's place,
    // not what it says; the words are checked through the widgets.
    EXPECT_GT(inkOf(shot, table->widgets().countdown->node()), 200);
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_GT(inkOf(shot, table->widgets().seats[std::size_t(seat)].name->node()), 30) << seat;
    // No match is on, so there is nothing to play and the buttons stay away.
    EXPECT_FALSE(table->widgets().playButtons[0]->activeSelf());
}

TEST(TlmnScreen, MidMatchWithRaisedCardsAndAPlayInTheMiddle)
{
    TlmnWorld world;
    // All four slots are taken and 4 of the turn's 20 seconds are gone.
    TLMNControler* table = world.open(TlmnWorld::fullState(2, true, kFour, 2, 20, 4, TlmnWorld::kTurnState,
                                                           {{2, 1, -1, kHand}, {0, 0, 13}, {1, 0, 13}, {3, 0, 13}}));
    ASSERT_NE(table, nullptr);
    world.pushFields("MOVE", TlmnWorld::move({7, 20, 33}, 1));
    // Gives the three played cards time to reach the middle before the hand is touched and the
    // picture taken.
    world.step(0.7);
    // The taps go straight to the hand, without the pointer input. Indexes 3 and 7 hold cards 41
    // and 42.
    table->hand().tap(*table->hand().ctrlAt(3));
    table->hand().tap(*table->hand().ctrlAt(7));
    ASSERT_EQ(table->hand().raisedCards(), (std::vector<int>{41, 42}));
    const QImage shot = testsupport::screenshot(world.engine(), "tlmn_table_mid_match.png");
    EXPECT_GT(inkOf(shot, table->widgets().playButtons[0]), 100);
    EXPECT_EQ(table->middle().lastPlay(), (std::vector<int>{7, 20, 33}));
    // Slot 1 held 13 cards and played 3, which leaves 10.
    EXPECT_EQ(table->widgets().counts[3]->text(), QStringLiteral("10")); // slot 1 sits at seat 3
    // The raised cards stand out above the row: card ink where the felt shows elsewhere.
    auto above = [&](int index) {
        const QRect r = testsupport::onScreen(table->hand().nodeAt(index));
        return QRect(r.left() + 40, r.top() - 10, 30, 8).translated(0, index == 3 || index == 7 ? 65 : 0);
    };
    // The card's face is much redder in value than the felt, so the red channel alone tells the
    // two samples apart.
    const QColor raised = shot.pixelColor(above(3).center());
    const QColor lowered = shot.pixelColor(above(4).center());
    EXPECT_GT(raised.red(), lowered.red() + 60);
}

TEST(TlmnScreen, AtTheResult)
{
    TlmnWorld world;
    TLMNControler* table = world.open(TlmnWorld::fullState(2, true, kFour, 2, 20, 0, TlmnWorld::kTurnState,
                                                           {{2, 1, -1, kHand}, {0, 0, 13}, {1, 0, 13}, {3, 0, 13}}));
    ASSERT_NE(table, nullptr);
    // The freeze must come before GAMEOVER, while the match is on; seat 1 then keeps CÓNG as its
    // grade at the result.
    world.pushFields("SET_PLAYER_ATTR", wire::byte(3) + wire::ascii("freeze") + wire::ascii("") + wire::byte(0));
    world.pushFields("GAMEOVER", TlmnWorld::gameOver({{2, 26000}, {0, -8000}, {1, -9000}, {3, -9000}}));
    // Early enough that the result is still on the table, well before the delayed clear takes it
    // away.
    world.step(0.3);
    const table::SeatView& me = table->widgets().seats[0];
    EXPECT_EQ(me.grade->text(), QStringLiteral("NHẤT"));
    EXPECT_EQ(me.money->text(), QStringLiteral("+26,000"));
    EXPECT_EQ(table->widgets().seats[1].grade->text(), QStringLiteral("CÓNG"));
    EXPECT_EQ(table->widgets().seats[1].money->text(), QStringLiteral("-9,000"));
    EXPECT_EQ(table->widgets().seats[2].grade->text(), QStringLiteral("HÒA"));
    const QImage shot = testsupport::screenshot(world.engine(), "tlmn_table_result.png");
    // The ink check alone would pass for an amount printed over an avatar, so the boxes of the
    // grade and the amount are also tested against the seat's avatar and panel.
    for (int seat = 0; seat < 4; ++seat) {
        const table::SeatView& view = table->widgets().seats[std::size_t(seat)];
        EXPECT_GT(inkOf(shot, view.money->node()), 50) << seat;
        // The result reads clear of the seat's avatar and panel.
        for (const engine::Node* result : {view.grade->node(), view.money->node()}) {
            const QRect box = testsupport::onScreen(result);
            EXPECT_FALSE(box.intersects(testsupport::onScreen(view.avatar->node()))) << seat;
            EXPECT_FALSE(box.intersects(testsupport::onScreen(view.panel.get()))) << seat;
        }
    }
    // The turn had 20 seconds to run when the match ended; GAMEOVER must stop it.
    EXPECT_FALSE(table->turnClock().running());
}

TEST(TlmnScreen, TheHelpPanel)
{
    TlmnWorld world;
    TLMNControler* table = world.open(TlmnWorld::fullState(2, false, kFour, -1, 0, 0, 0, {}));
    ASSERT_NE(table, nullptr);
    // Opened with no match on, so the panel does not depend on a hand or a turn.
    table->showHelpPanel(true);
    const QImage shot = testsupport::screenshot(world.engine(), "tlmn_table_help.png");
    // Children without a text of their own are passed over; those with one must show a good amount
    // of ink.
    for (const auto& child : table->widgets().help->children())
        if (child->getComponent<engine::Text>()) {
            EXPECT_GT(inkOf(shot, child.get()), 500) << child->name().toStdString();
        }
}

} // namespace
} // namespace games::cards::tlmn::test
