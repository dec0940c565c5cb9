// The demo's Xóc đĩa round: the winning gates of the coins, the bets taken off by a cancel and
// a sale, and the settling: every chip staked comes back to someone, the banker and a buyer
// standing in for each other, side bets between two players.
#include "tools/demo_server/xocdia/xocdia_round.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>

namespace demo::xocdia::test {
namespace {

constexpr int kBanker = 0;

// An even count of red coins opens gate 0 and an odd count gate 1; 2 red opens no side gate, which
// the outcome reports as -1.
TEST(XocDiaRound, TheCoinsNameAMainGateAndAtMostOneSideGate)
{
    const Outcome expected[] = {{0, 0, 2}, {1, 1, 4}, {2, 0, -1}, {3, 1, 5}, {4, 0, 3}};
    for (const Outcome& e : expected) {
        SCOPED_TRACE(e.counted);
        const Outcome o = outcomeOf(e.counted);
        EXPECT_EQ(o.mainGate, e.mainGate);
        EXPECT_EQ(o.sideGate, e.sideGate);
    }
}

// In these cases credit is what settling hands out and includes returned stakes, while net leaves
// the stake out: a winning 1000 bet on gate 0 is credited 2000 and nets 1000. Credits add up to
// the chips staked on the gates, and nets add up to 0.
struct SettleCase {
    const char* name;
    std::function<void(Round&)> play;
    int red;
    std::map<int, qint64> credit;
    std::map<int, qint64> net;
};

TEST(XocDiaRound, SettlingPaysTheWinnersFromTheBankerOrTheBuyer)
{
    const SettleCase cases[] = {
        {"CHẴN wins: its bettor doubles, LẺ's goes to the banker",
         [](Round& r) {
             r.addBet(1, 0, 1000);
             r.addBet(2, 1, 5000);
         },
         2, {{0, 4000}, {1, 2000}, {2, 0}}, {{0, 4000}, {1, 1000}, {2, -5000}}},
        {"four red: CHẴN and its small gate both pay",
         [](Round& r) {
             // Gate 0 returns 2000 and gate 3 returns 13000, the stake and 12 times it, which
             // makes 15000. Gate 4 loses its 1000, so the bettor nets 12000.
             r.addBet(1, 0, 1000);
             r.addBet(1, 3, 1000);
             r.addBet(1, 4, 1000);
         },
         4, {{0, -12000}, {1, 15000}}, {{0, -12000}, {1, 12000}}},
        {"a cancel takes the bets off",
         [](Round& r) {
             r.addBet(1, 0, 1000);
             EXPECT_EQ(r.unbet(1), (std::map<int, qint64>{{0, 1000}}));
         },
         1, {{0, 0}}, {{0, 0}}},
        {"LẺ sold and bought, CHẴN wins: the buyer collects LẺ",
         [](Round& r) {
             r.addBet(1, 1, 3000);
             r.addBet(2, 0, 1000);
             // The buyer takes the banker's place for gate 1 alone: the banker still pays the 1000
             // won on gate 0.
             r.sell(1);
             EXPECT_TRUE(r.buy(3));
         },
         0, {{0, -1000}, {1, 0}, {2, 2000}, {3, 3000}}, {{0, -1000}, {1, -3000}, {2, 1000}, {3, 3000}}},
        {"LẺ sold and bought, LẺ wins: the buyer pays",
         [](Round& r) {
             r.addBet(1, 1, 3000);
             r.sell(1);
             r.buy(3);
         },
         1, {{0, 0}, {1, 6000}, {3, -3000}}, {{0, 0}, {1, 3000}, {3, -3000}}},
        {"sold and not bought: its bets come back",
         [](Round& r) {
             r.addBet(1, 0, 3000);
             // One red would lose a bet on gate 0, yet the 3000 comes back because nobody bought
             // the sold gate.
             r.sell(0);
         },
         1, {{0, 0}, {1, 3000}}, {{0, 0}, {1, 0}}},
        {"a side bet: the side named wins for the one who offered it",
         [](Round& r) { r.addSideBet({1, 2, 4000, 1}); },
         3, {{0, 0}, {1, 4000}, {2, -4000}}, {{0, 0}, {1, 4000}, {2, -4000}}},
    };
    for (const SettleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Round round(kBanker);
        c.play(round);
        const Settled s = round.settle(outcomeOf(c.red));
        // The maps are compared whole, so a banker who breaks even must still have an entry of 0.
        EXPECT_EQ(s.credit, c.credit);
        EXPECT_EQ(s.net, c.net);
    }
}

TEST(XocDiaRound, ASaleReturnsTheSmallGatesOfItsSideOnlyAndOneSaleARound)
{
    Round round(kBanker);
    for (int gate = 0; gate < kGates; ++gate)
        round.addBet(1, gate, 1000 * (gate + 1));
    // A second bettor on gate 2 makes three returned bets, which shows that returns are listed by
    // bettor and not merged by gate.
    round.addBet(2, 2, 50);
    const auto back = round.sell(0);
    ASSERT_EQ(back.size(), 3u);
    qint64 sum = 0;
    for (const auto& r : back) {
        EXPECT_TRUE(r.gate == 2 || r.gate == 3);
        sum += r.amount;
    }
    EXPECT_EQ(sum, 3000 + 4000 + 50);
    EXPECT_EQ(round.gateTotal(2), 0);
    EXPECT_EQ(round.gateTotal(4), 5000);
    // Gates 4 and 5 still hold bets, so the empty result means the second sale was refused, not
    // that there was nothing to return.
    EXPECT_TRUE(round.sell(1).empty());
    EXPECT_EQ(round.soldGate(), 0);
    EXPECT_FALSE(round.buy(kBanker));
    EXPECT_TRUE(round.buy(2));
    // Player 2 has already bought the gate, so a second buyer is turned away.
    EXPECT_FALSE(round.buy(1));
}

} // namespace
} // namespace demo::xocdia::test
