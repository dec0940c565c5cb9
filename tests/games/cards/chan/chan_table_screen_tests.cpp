// The Chắn table as the player sees it at 1706 x 960: a match mid-way with cards on every
// seat's lines and the turn clock running, and the result. With PORTAL_SCREENSHOT_DIR set the
// pictures are kept there.
#include "tests/games/cards/chan/chan_table_world.h"

#include "engine/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "games/cards/chan/chan_controller.h"
#include "tests/support/screen_check.h"
#include "tools/demo_server/table/table_frames.h"

#include <gtest/gtest.h>

namespace games::cards::chan::test {
namespace {

using testsupport::inkOf;
namespace frames = demo::frames;
namespace ch = demo::chan;

// The player holds slot 1, which is seat 0; slot 3 therefore sits at seat 2.
const std::vector<Player> kFour{
    {0, "an", 4800000, true}, {1, ChanWorld::kMe, 50000}, {2, "binh", 250000}, {3, "cu", 9000}};

const std::vector<SlotLines> kBoard{{0, {{}, {1, 1, 7, 7}, {3, 12, 20}}},
                                    {1, {{}, {5, 5}, {9, 26, 28, 14}}},
                                    {2, {{}, {}, {2, 17}}},
                                    {3, {{}, {21, 21, 27, 27}, {11, 29, 0}}}};

TEST(ChanScreen, AMatchMidWay)
{
    ChanWorld world;
    ChanController* t = world.open(ChanWorld::tableData(1, true, kFour, {2, 20, 4}, kBoard), QStringLiteral("1000"));
    ASSERT_NE(t, nullptr);
    world.step(0.6); // the avatars' pictures are in
    // Card 8 joins slot 2's discards 2 and 17. The second that follows is long enough for it to
    // land before the picture is taken.
    world.pushFrame(ch::moveFrame(ch::dealMove(2, {8})));
    world.step(1);
    const QImage shot = testsupport::screenshot(world.engine(), "chan_table_mid_match.png");
    const ChanLines& lines = t->lines();
    EXPECT_EQ(lines.discardCount(3), 3); // slot 2
    // Taking front() of a row needs at least one card in it, so a slot without discards in kBoard
    // would break this loop.
    for (int seat = 0; seat < ChanController::kSeats; ++seat) {
        EXPECT_GT(inkOf(shot, lines.rowOf(seat, 2)->children().front().get()), 100) << seat;
        EXPECT_GT(inkOf(shot, t->widgets().seats[std::size_t(seat)].name->node()), 30) << seat;
    }
    // The own pair of fives puts one card in this row.
    EXPECT_GT(inkOf(shot, lines.rowOf(0, 1)->children().front().get()), 100);
    EXPECT_GT(inkOf(shot, t->widgets().seats[3].ring->node()), 50);
}

TEST(ChanScreen, TheResult)
{
    ChanWorld world;
    ChanController* t = world.open(ChanWorld::tableData(1, true, kFour, {0, 20, 4}, kBoard), QStringLiteral("1000"));
    ASSERT_NE(t, nullptr);
    world.step(0.6);
    // The spread names the winning slot and the titles; the amounts come only with the frame after
    // it.
    world.pushFrame(ch::spreadFrame({1, {{1, 1}}, QStringLiteral("Ù"), QStringLiteral("Thua")}));
    // One slot wins 3,000 and the other three lose 1,000 each, so the amounts add up to nothing.
    world.pushFrame(
        ch::gameOverFrame({{0, 0, -1000}, {1, 1, 3000}, {2, 0, -1000}, {3, 0, -1000}}, QStringLiteral("me ù")));
    world.step(0.5);
    const QImage shot = testsupport::screenshot(world.engine(), "chan_table_result.png");
    // Ink is asked for at every seat, since a text can be set and still not be drawn.
    for (int seat = 0; seat < ChanController::kSeats; ++seat)
        EXPECT_GT(inkOf(shot, t->widgets().seats[std::size_t(seat)].money->node()), 50) << seat;
    // A win carries its plus sign and thousands are parted by commas. Seat 0 is slot 1 with 3000,
    // and seat 2 is slot 3 with -1000.
    EXPECT_EQ(t->widgets().seats[0].money->text(), QStringLiteral("+3,000"));
    EXPECT_EQ(t->widgets().seats[2].money->text(), QStringLiteral("-1,000"));
    // The cards stay to be seen.
    EXPECT_EQ(t->lines().discardCount(0), 4);
}

} // namespace
} // namespace games::cards::chan::test
