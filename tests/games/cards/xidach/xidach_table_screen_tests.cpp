// The Xì dách table as the player sees it at 1706 x 960: betting with the panel open, in the
// middle of a round with the points shown and the clocks running, and at the settlement. With
// PORTAL_SCREENSHOT_DIR set the pictures are kept there.
#include "tests/games/cards/xidach/xidach_table_world.h"

#include "engine/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "games/cards/xidach/xidach_controller.h"
#include "tests/games/cards/common/card_text.h"
#include "tests/support/screen_check.h"
#include "tools/demo_server/table/table_frames.h"

#include <gtest/gtest.h>

namespace games::cards::xidach::test {
namespace {

using testsupport::inkOf;

namespace frames = demo::frames;
namespace xd = demo::xidach;
using testsupport::cards;

// The dealer at slot 0; the player at slot 2 (seat 0); four others round the table.
const std::vector<Player> kSix{{0, "nha_cai", 4800000, true}, {1, "binh", 250000}, {2, XiDachWorld::kMe, 50000},
                               {3, "chi", 9000},             {4, "dung", 1200000}, {5, "em_ut", 70000}};

// The content may be left out because marks such as "done" are named by the icon alone, while
// "bet" and the point keys carry a number in it.
QByteArray attr(int slot, const QByteArray& icon, const QByteArray& content = {})
{
    return frames::playerAttrFrame({slot, icon, content, 0});
}

// Seats count round from the own slot: seat = (slot - 2 + 6) % 6 here, so slot 1 shows at seat 5,
// slot 4 at seat 2 and the dealer's slot 0 at seat 4. The indices below are seats, the frames name
// slots.
TEST(XiDachScreen, Betting)
{
    XiDachWorld world;
    XiDachController* t = world.open(XiDachWorld::tableData(2, true, kSix, {-1, 10, 0}, XiDachWorld::kBetState),
                                     QStringLiteral("1000"));
    ASSERT_NE(t, nullptr);
    world.step(0.6); // the avatars' pictures are in
    world.pushFrame(attr(1, "bet", "3000"));
    world.pushFrame(attr(4, "bet", "1000"));
    // The panel starts at one step of 1,000, so two presses make three steps and the text must
    // read 3,000.
    t->sliderChaned2(QStringLiteral("cong"));
    t->sliderChaned2(QStringLiteral("cong"));
    world.step(0.5);
    ASSERT_TRUE(t->widgets().betPanel->activeSelf());
    const QImage shot = testsupport::screenshot(world.engine(), "xidach_table_betting.png");
    EXPECT_EQ(t->widgets().betAmount->text(), QStringLiteral("3,000"));
    EXPECT_GT(inkOf(shot, t->widgets().betAmount->node()), 100);
    EXPECT_GT(inkOf(shot, t->widgets().stacks[5]), 100); // slot 1's bet
    EXPECT_EQ(t->stacks().amountAt(2), 1000);            // slot 4's
    EXPECT_GT(inkOf(shot, t->widgets().stateButtons[2]), 100);
    for (int seat = 0; seat < XiDachController::kSeats; ++seat)
        EXPECT_GT(inkOf(shot, t->widgets().seats[std::size_t(seat)].name->node()), 30) << seat;
}

// The own hand opens as 9 + 7 = 16 and grows by a four to 20. The card and the new points arrive
// in separate frames, so both have to be pushed before the label can read 20.
TEST(XiDachScreen, MidRoundWithThePointsShown)
{
    XiDachWorld world;
    xd::Board board;
    // 52 stands for a card's back, so the other hands have a length but no faces. "done" at slot 1
    // marks a hand that is over, while slot 3, whose clock is checked below at seat 1, is still
    // playing.
    board.hands = {{2, cards("9H 7S"), "point0", "16", {}}, {0, {52, 52}, {}, {}, {}}, {1, {52, 52, 52}, {}, {}, "done"},
                   {3, {52, 52}, {}, {}, {}},            {4, {52, 52}, {}, {}, {}},  {5, {52, 52, 52, 52}, {}, {}, {}}};
    board.bets = {{1, 3000}, {2, 2000}, {3, 1000}, {4, 1000}, {5, 5000}};
    // The turn is 20 seconds long with 6 already gone, so the clocks are still running after the
    // one second stepped below.
    XiDachController* t = world.open(XiDachWorld::tableData(2, true, kSix, {-1, 20, 6}, XiDachWorld::kPrepareState, board),
                                     QStringLiteral("1000"));
    ASSERT_NE(t, nullptr);
    world.pushFrame(xd::takeCardFrame(2, cards("4D").front()));
    world.pushFrame(attr(2, "point-1", "20"));
    world.step(1);
    const QImage shot = testsupport::screenshot(world.engine(), "xidach_table_mid_round.png");
    EXPECT_EQ(t->myCardCount(), 3);
    EXPECT_EQ(t->points().textAt(0), QStringLiteral("Đủ - 20 điểm"));
    EXPECT_GT(inkOf(shot, t->widgets().pointBoxes[0]), 100);
    EXPECT_GT(inkOf(shot, t->widgets().stateButtons[0]), 100);
    EXPECT_GT(inkOf(shot, t->widgets().myRow->children().front().get()), 500);
    EXPECT_TRUE(t->clocks().showing(0));
    EXPECT_TRUE(t->clocks().showing(1));
    EXPECT_FALSE(t->clocks().showing(4)); // the dealer's seat
}

// The dealer takes 3,000 from slot 1 and pays 2,000 each to slots 2 and 4, which makes the -1,000
// in its result: 3,000 - 4,000. The two winners end with bet plus payment, 2,000 + 2,000 and 1,000
// + 2,000.
TEST(XiDachScreen, Settlement)
{
    XiDachWorld world;
    xd::Board board;
    board.hands = {{2, cards("9H 7S 4D"), "point-1", "20", "done"}, {0, {52, 52}, {}, {}, {}},
                   {1, {52, 52, 52}, {}, {}, "done"},               {4, {52, 52}, {}, {}, "done"}};
    board.bets = {{1, 3000}, {2, 2000}, {4, 1000}};
    XiDachController* t = world.open(XiDachWorld::tableData(2, true, kSix, {}, XiDachWorld::kPrepareState, board),
                                     QStringLiteral("1000"));
    ASSERT_NE(t, nullptr);
    world.step(0.6);
    world.pushFrame(xd::showHandFrame({0, cards("KS 8D"), "point0", "18", {}}));
    world.pushFrame(xd::showHandFrame({1, cards("QH 5C 9S"), "point-2", "24", {}}));
    world.pushFrame(xd::showHandFrame({4, cards("AS AH"), "point20", "21", {}}));
    world.pushFrame(xd::divideChipFrame(0, {{1, -3000}, {2, 2000}, {4, 2000}}));
    world.pushFrame(xd::gameOverFrame({{1, xd::kGradeLoss, -3000}, {2, xd::kGradeWin, 2000}, {4, xd::kGradeWin, 2000},
                                       {0, xd::kGradeLoss, -1000}}));
    // Long enough for both legs of the chip moves, to the dealer and then out to the winners, and
    // short of the five seconds after which the table clears its results. A much shorter or longer
    // step would picture another state.
    world.step(1.5);
    const QImage shot = testsupport::screenshot(world.engine(), "xidach_table_settlement.png");
    EXPECT_EQ(t->stacks().amountAt(0), 4000); // the bet and the payment
    EXPECT_EQ(t->stacks().amountAt(2), 3000); // slot 4: its bet and the payment
    EXPECT_EQ(t->stacks().amountAt(4), 0);    // the dealer's stack paid out
    const table::SeatView& mine = t->widgets().seats[0];
    EXPECT_EQ(mine.grade.get()->text(), QStringLiteral("Thắng"));
    // The result frame gives the change in money, not the stack: the seat shows +2,000 although
    // 4,000 lies in front of it.
    EXPECT_EQ(mine.money.get()->text(), QStringLiteral("+2,000"));
    EXPECT_GT(inkOf(shot, mine.money.get()->node()), 50);
    EXPECT_GT(inkOf(shot, t->widgets().pointBoxes[2]), 100); // the seat of slot 4
    EXPECT_EQ(t->points().textAt(4), QStringLiteral("Đủ - 18 điểm")); // the dealer's, at its seat
}

} // namespace
} // namespace games::cards::xidach::test
