// Round the Chắn table's cards: a seat's tap (a profile, the own panel, an invitation), chat
// bubbles over the sender's seat, and balance changes on the seats.
#include "tests/games/cards/chan/chan_table_world.h"

#include "engine/node.h"
#include "engine/widgets/text.h"
#include "games/cards/chan/chan_controller.h"
#include "tests/support/wire_fields.h"

#include <gtest/gtest.h>

namespace games::cards::chan::test {
namespace {

namespace wire = testsupport::wire;

// The player at slot 1: slot 2 is seat 1, slot 3 seat 2, slot 0 seat 3.
const std::vector<Player> kPlayers{{1, ChanWorld::kMe}, {2, "binh"}, {3, "cu"}};

TEST(ChanChrome, SeatTapsAskAProfileOnlyForAnotherPlayer)
{
    ChanWorld world;
    ChanController* t = world.open(ChanWorld::tableData(1, false, kPlayers));
    ASSERT_NE(t, nullptr);
    t->showPlayerInfo(1);
    ASSERT_TRUE(world.stepUntil([&] { return !world.sentFields("PLAYER_PROFILE").empty(); }));
    EXPECT_EQ(world.sentFields("PLAYER_PROFILE"),
              std::vector<QByteArray>{wire::int64(102) + wire::byte(15) + wire::ascii("")});
    t->showPlayerInfo(0); // the own seat
    t->showPlayerInfo(3); // empty: an invitation
    t->showPlayerInfo(7);
    world.settle();
    EXPECT_EQ(world.sentFields("PLAYER_PROFILE").size(), 1u);
}

TEST(ChanChrome, ChatBubblesShowOverTheSendersSeat)
{
    ChanWorld world;
    ChanController* t = world.open(ChanWorld::tableData(1, false, kPlayers));
    ASSERT_NE(t, nullptr);
    t->showChatPanels(QStringLiteral("cu"), QStringLiteral("Ăn đê"), QString(), QString());
    const table::SeatView& cu = t->widgets().seats[2];
    EXPECT_TRUE(cu.bubble->activeSelf());
    EXPECT_EQ(cu.bubbleText->shownText(), QStringLiteral("Ăn đê"));
    // Nobody of that name sits here.
    t->showChatPanels(QStringLiteral("la"), QStringLiteral("ai đó"), QString(), QString());
    for (int seat : {0, 1, 3})
        EXPECT_FALSE(t->widgets().seats[std::size_t(seat)].bubble->activeSelf()) << seat;
    world.step(3.2);
    EXPECT_FALSE(cu.bubble->activeSelf());
}

TEST(ChanChrome, BalanceChangesReachTheSeats)
{
    const struct {
        const char* name;
        int slot;
        std::int64_t chips;
        int seat;
        const char* shown;
    } cases[] = {
        {"the own balance", -1, 2400, 0, "2,400"},
        {"another seat's", 3, 2400, 2, "2 K"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChanWorld world;
        ChanController* t = world.open(ChanWorld::tableData(1, false, kPlayers));
        ASSERT_NE(t, nullptr);
        t->balanceChanged(c.slot, c.chips, 0);
        EXPECT_EQ(t->widgets().seats[std::size_t(c.seat)].balance->text(), QString::fromUtf8(c.shown));
    }
}

} // namespace
} // namespace games::cards::chan::test
