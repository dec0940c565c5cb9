// The demo's Tài xỉu bets over a socket, against the ledger: a bet outside the bet phase or
// above the balance refused with its text, a bet taken from the wallet, the balancing's
// refund paid back and the payout paid in, each change told as "BALANCE_CHANGED".
#include "tests/tools/demo_server/room_client.h"
#include "tools/demo_server/taixiu/taixiu_clock.h"

#include <gtest/gtest.h>

#include <functional>

namespace demo {
namespace {

class TaiXiuBets : public ::testing::Test {
protected:
    TaiXiuBets() : f(TableSettings{.seed = 3, .pace = Pace::Fast, .roundSecondMs = 15}) {}

    void SetUp() override
    {
        ASSERT_TRUE(f.server.start());
        client = std::make_unique<RoomClient>(f.server.url());
        ASSERT_TRUE(client->connected());
        client->send("TAIXIU.ENTER");
        ASSERT_EQ(client->nextReply().status, 0);
    }
    // Reads on to the next frame of `command`, handing each frame on the way to `seen`.
    QByteArray until(const char* command, const std::function<void(const QByteArray&)>& seen = {})
    {
        for (int i = 0; i < 2000; ++i) {
            const QByteArray frame = client->next();
            if (frame.isEmpty())
                return {};
            if (seen)
                seen(frame);
            if (codeIn(frame) == frames::codeOf(command))
                return frame;
        }
        return {};
    }
    void bet(qint64 amount, int gate) { client->send("TAIXIU.BET", Fields().int64(amount).byte(gate).bytes); }
    qint64 ledger() const { return f.world->ledger().balanceOf(kDemoPlayerName).value_or(-1); }

    RoomFixture f;
    std::unique_ptr<RoomClient> client;
    qint64 told = -1; // the last balance told
    void listen(const QByteArray& frame)
    {
        if (codeIn(frame) == frames::codeOf("BALANCE_CHANGED"))
            if (std::optional<frames::BalanceChange> c = frames::readBalanceChanged(frame.mid(2)))
                told = c->chips;
    }
};

TEST_F(TaiXiuBets, ARoundAgainstTheWallet)
{
    const auto hear = [this](const QByteArray& frame) { listen(frame); };
    ASSERT_FALSE(until("TAIXIU.PREPARE").isEmpty());
    bet(1'000, 0);
    Reply refused = replyOf(until("TAIXIU.BET"));
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.error(), TaiXiuClock::kNotBetting);

    ASSERT_FALSE(until("TAIXIU.START").isEmpty());
    const qint64 opening = kDemoOpeningChips;
    bet(opening + 1, 0);
    refused = replyOf(until("TAIXIU.BET", hear));
    EXPECT_EQ(refused.error(), TaiXiuClock::kNotEnough);
    EXPECT_EQ(told, -1) << "nothing moved";
    bet(1'000'000, 0);
    EXPECT_EQ(replyOf(until("TAIXIU.BET", hear)).status, 0);
    // The wallet's push may follow its reply.
    if (told < 0)
        until("BALANCE_CHANGED", hear);
    EXPECT_EQ(told, opening - 1'000'000);

    // Far above the bots: most of it comes back.
    const QByteArray refund = until("TAIXIU.REFUND", hear);
    ASSERT_FALSE(refund.isEmpty());
    WireReader r{refund.mid(2)};
    r.byte();
    const qint64 remaining = r.int64();
    EXPECT_EQ(r.byte(), 0);
    EXPECT_GT(remaining, 0);
    EXPECT_LT(remaining, 1'000'000);
    until("BALANCE_CHANGED", hear);
    EXPECT_EQ(told, opening - remaining);
    EXPECT_EQ(ledger(), told);

    const QByteArray result = until("TAIXIU.SHOW_RESULT", hear);
    ASSERT_FALSE(result.isEmpty());
    const int gate = int(qint8(result[2 + 4]));
    WireReader d{until("TAIXIU.DIVIDE_CHIP", hear).mid(2)};
    d.byte();
    EXPECT_EQ(d.int32(), gate == 0 ? remaining : -remaining);
    ASSERT_FALSE(until("TAIXIU.GAMEOVER", hear).isEmpty());
    EXPECT_EQ(ledger(), gate == 0 ? opening + remaining : opening - remaining);
    EXPECT_EQ(told, ledger());
}

} // namespace
} // namespace demo
