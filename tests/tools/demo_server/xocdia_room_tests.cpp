// A Xóc đĩa room of the demo server over a real socket: the player's bets judged against the
// bets' time, the gates and the ledger, refused with the text the player sees, and a cancel
// giving the chips back.
#include "tools/demo_server/demo_options.h"
#include "tools/demo_server/xocdia/xocdia_frames.h"
#include "tools/demo_server/xocdia/xocdia_bet_frames.h"
#include "tools/demo_server/xocdia/xocdia_room.h"

#include "tests/tools/demo_server/room_client.h"

#include <gtest/gtest.h>

namespace demo {
namespace {

// Reads the room's frames up to the reply to `command`; the pushes passed over are handed to
// `seen`. An empty reply when none comes.
template <class Seen>
Reply replyTo(RoomClient& player, const char* command, Seen seen)
{
    for (int i = 0; i < 400; ++i) {
        const QByteArray frame = player.next();
        if (frame.isEmpty())
            break;
        if (codeIn(frame) == frames::codeOf(command))
            return replyOf(frame);
        seen(frame);
    }
    return {};
}

struct Refusal {
    const char* name;
    xocdia::BetRequest bet;
    const char* text;
};

TEST(XocDiaRoom, BetsAreJudgedAgainstTheTimeTheGatesAndTheLedger)
{
    TableSettings settings{3, Pace::Instant, 1, 6};
    // The bets close at the player's fifth request.
    settings.xocdiaInstantRequests = 5;
    RoomFixture f(settings);
    ASSERT_TRUE(f.server.start());
    RoomClient player(f.server.url());
    ASSERT_TRUE(player.connected());
    player.send("ENTER_CHILD_PLACE", Fields().shortText("xocdia").string("").byte(0).bytes);
    ASSERT_EQ(player.nextReply().status, 0);
    player.send("GET_TABLE_DATA_EX", emptyShortText());
    const Reply data = replyTo(player, "GET_TABLE_DATA_EX", [](const QByteArray&) {});
    ASSERT_EQ(data.status, 0);
    const auto table = xocdia::readTableData(data.rest);
    ASSERT_TRUE(table.has_value());
    const int me = table->first.mySlot;
    const qint64 bet = betOfLevel("xocdia", 0);
    ASSERT_GT(bet, 0);
    const qint64 opening = f.world->ledger().balanceOf(kDemoPlayerName).value_or(0);

    std::vector<frames::PlayerAttr> mine;
    const auto keep = [&](const QByteArray& frame) {
        if (codeIn(frame) == frames::codeOf("SET_PLAYER_ATTR"))
            if (const auto a = frames::readPlayerAttr(frame.mid(2)); a && a->slot == me)
                mine.push_back(*a);
    };
    const Refusal refusals[] = {
        {"a gate past the six", {1, 6}, "Cửa không hợp lệ."},
        {"more than the player holds", {32767, 0}, "Bạn không đủ Gold."},
        {"no chip", {0, 1}, "Mức cược không hợp lệ."},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        player.send(xocdia::betRequestFrame(r.bet));
        const Reply reply = replyTo(player, "BET", keep);
        EXPECT_EQ(reply.status, 1);
        EXPECT_EQ(reply.error(), QString::fromUtf8(r.text));
    }
    EXPECT_TRUE(mine.empty());
    EXPECT_EQ(f.world->ledger().balanceOf(kDemoPlayerName), opening);

    // A bet taken out of the ledger, and given back by the cancel.
    player.send(xocdia::betRequestFrame({5, 2}));
    EXPECT_EQ(replyTo(player, "BET", keep).status, 0);
    player.send("UNBET");
    EXPECT_EQ(replyTo(player, "UNBET", keep).status, 0);
    // The room plays on to the match's end; the next bet comes too late.
    player.send(xocdia::betRequestFrame({1, 0}));
    const Reply late = replyTo(player, "BET", keep);
    EXPECT_EQ(late.status, 1);
    EXPECT_EQ(late.error(), QStringLiteral("Chưa đến lúc đặt cửa."));
    // The bank is a bot's: the player sells nothing.
    player.send(xocdia::gateRequestFrame("SELL_GATE", 0));
    const Reply sale = replyTo(player, "SELL_GATE", keep);
    EXPECT_EQ(sale.status, 1);
    EXPECT_EQ(sale.error(), QStringLiteral("Bạn không phải nhà cái."));
    ASSERT_EQ(mine.size(), 2u);
    EXPECT_EQ(mine[0].name, QByteArray("bet"));
    EXPECT_EQ(mine[0].detail, QByteArray::number(5 * bet) + "-2");
    EXPECT_EQ(mine[1].name, QByteArray("unbet"));
    EXPECT_EQ(mine[1].detail, QByteArray::number(5 * bet) + "-2");
    EXPECT_EQ(f.world->ledger().balanceOf(kDemoPlayerName), opening);
}

} // namespace
} // namespace demo
