// What every demo table room does before a match, over a real socket: a player who cannot cover
// the bet is told so and gets no match, unless their seat is the banker's.
#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/table_frames.h"
#include "tools/demo_server/wire_fields.h"

#include "tests/support/ws_test_client.h"
#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/scripted_server.h"

#include <gtest/gtest.h>

#include <QtEndian>

namespace demo {
namespace {

using testsupport::frameWithCode;

quint16 codeIn(const QByteArray& frame)
{
    return frame.size() < 2 ? 0 : qFromBigEndian<quint16>(frame.constData());
}

QByteArray emptyShortText()
{
    return Fields().shortText("").bytes;
}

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
    auto world = std::make_shared<DemoWorld>(settings);
    testsupport::ScriptedServer server;
    addAllRules(server, world);
    world->ledger().open("demo", 0);
    ASSERT_TRUE(server.start());
    testsupport::WsTestClient client;
    client.open(server.url());
    ASSERT_TRUE(client.waitConnected());
    qsizetype read = 0;
    const auto next = [&]() -> QByteArray {
        if (read >= client.binaryMessages().size() && !client.waitForBinary(int(read) + 1))
            return {};
        return client.binaryMessages().at(read++);
    };
    const auto send = [&](const char* command, const QByteArray& fields) {
        client.send(frameWithCode(frames::codeOf(command), fields));
    };

    if (c.place) {
        send("ENTER_CHILD_PLACE", Fields().shortText(c.place).string("").byte(0).bytes);
        const QByteArray entered = next();
        ASSERT_EQ(codeIn(entered), frames::codeOf("ENTER_CHILD_PLACE"));
        ASSERT_EQ(entered.size() > 2 ? int(entered[2]) : -1, 0);
    }
    send("GET_TABLE_DATA_EX", emptyShortText());
    const QByteArray data = next();
    ASSERT_EQ(codeIn(data), frames::codeOf("GET_TABLE_DATA_EX"));
    ASSERT_EQ(data.size() > 2 ? int(data[2]) : -1, 0);

    if (c.kicked) {
        const QByteArray kick = next();
        ASSERT_EQ(codeIn(kick), frames::codeOf("KICK_PLAYER"));
        EXPECT_EQ(frames::readKickPlayer(kick.mid(2)),
                  std::pair(-1, QStringLiteral("Bạn không được vào chơi do không đủ Gold.")));
        // Nothing was started: the next frame is the answer to the next request.
        send("GET_TABLE_DATA_EX", emptyShortText());
        EXPECT_EQ(codeIn(next()), frames::codeOf("GET_TABLE_DATA_EX"));
        EXPECT_EQ(world->ledger().balanceOf("demo"), 0);
        return;
    }
    bool started = false;
    for (int i = 0; i < 50 && !started; ++i) {
        const QByteArray frame = next();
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
