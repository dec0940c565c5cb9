// What every demo table room does before a match, over a real socket: a player who cannot cover
// the bet is told so and gets no match, unless their seat is the banker's.
#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/table/table_frames.h"
#include "tools/demo_server/wire_fields.h"

#include "tests/tools/demo_server/room_client.h"

#include <gtest/gtest.h>

namespace demo {
namespace {

struct BrokeCase {
    const char* name;
    // The game's place entered first; none: Tiến lên.
    const char* place;
    bool playerDeals;
    bool kicked;
};

class TableRoomBrokePlayer : public ::testing::TestWithParam<BrokeCase> {};

TEST_P(TableRoomBrokePlayer, IsToldAndGetsNoMatchUnlessTheyAreTheBanker)
{
    const BrokeCase c = GetParam();
    TableSettings settings{1, Pace::Instant, 1, 2};
    settings.playerDeals = c.playerDeals;
    RoomFixture f(settings);
    f.world->ledger().open("demo", 0);
    ASSERT_TRUE(f.server.start());
    RoomClient player(f.server.url());
    ASSERT_TRUE(player.connected());

    if (c.place) {
        player.send("ENTER_CHILD_PLACE", Fields().shortText(c.place).string("").byte(0).bytes);
        const Reply entered = player.nextReply();
        ASSERT_EQ(entered.code, frames::codeOf("ENTER_CHILD_PLACE"));
        ASSERT_EQ(entered.status, 0);
    }
    player.send("GET_TABLE_DATA_EX", emptyShortText());
    const Reply data = player.nextReply();
    ASSERT_EQ(data.code, frames::codeOf("GET_TABLE_DATA_EX"));
    ASSERT_EQ(data.status, 0);

    if (c.kicked) {
        const QByteArray kick = player.next();
        ASSERT_EQ(codeIn(kick), frames::codeOf("KICK_PLAYER"));
        EXPECT_EQ(frames::readKickPlayer(kick.mid(2)),
                  std::pair(-1, QStringLiteral("Bạn không được vào chơi do không đủ Gold.")));
        // Nothing was started: the next frame is the answer to the next request.
        player.send("GET_TABLE_DATA_EX", emptyShortText());
        EXPECT_EQ(codeIn(player.next()), frames::codeOf("GET_TABLE_DATA_EX"));
        EXPECT_EQ(f.world->ledger().balanceOf("demo"), 0);
        return;
    }
    bool started = false;
    for (int i = 0; i < 50 && !started; ++i) {
        const QByteArray frame = player.next();
        ASSERT_FALSE(frame.isEmpty()) << "the room fell silent";
        ASSERT_NE(codeIn(frame), frames::codeOf("KICK_PLAYER"));
        started = codeIn(frame) == frames::codeOf("START_MATCH");
    }
    EXPECT_TRUE(started);
}

INSTANTIATE_TEST_SUITE_P(Rooms, TableRoomBrokePlayer,
                         ::testing::Values(BrokeCase{"TienLen", nullptr, false, true},
                                           BrokeCase{"XiDachBettor", "blackjack", false, true},
                                           BrokeCase{"XiDachBanker", "blackjack", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace demo
