// The demo's Tài xỉu book as a table of rounds: who bet what on which gate, what the
// balancing gives back and leaves, and what the settlement pays.
#include "tools/demo_server/taixiu/taixiu_book.h"

#include <gtest/gtest.h>

#include <vector>

namespace demo {

// Each row of a table is played through a fresh book: the bets go in, the gates are balanced, then
// the winning gate is settled, and refunds, pots and payouts are compared at each stage. Balancing
// comes before settling because the payouts rest on what it leaves of each bet. The printers give
// failed comparisons readable text, and they stand outside the unnamed namespace because the test
// library finds them by argument-dependent lookup in the namespace of the book.
void PrintTo(const TaiXiuBook::Refund& r, std::ostream* os)
{
    *os << "{player " << r.player << ", gate " << r.gate << ", back " << r.back << ", left " << r.remaining << "}";
}
void PrintTo(const TaiXiuBook::Payout& p, std::ostream* os)
{
    *os << "{player " << p.player << ", result " << p.result << ", credit " << p.credit << "}";
}

namespace {

struct PlayerBet {
    quint64 player;
    int gate;
    qint64 amount;
};
struct BotBet {
    int gate;
    qint64 amount;
};

// Refunds and payouts are compared as whole vectors, so their order counts too. Bots' bets move
// the pots but appear in neither list.
struct BookCase {
    const char* name;
    std::vector<PlayerBet> players;
    std::vector<BotBet> bots;
    std::vector<TaiXiuBook::Refund> refunds;
    qint64 potsAfter[2];
    int winner;
    std::vector<TaiXiuBook::Payout> payouts;
};

const std::vector<BookCase>& cases()
{
    // In the first row gate 0 holds 1,500,000 against 750,000, so half of each bet stays: the
    // player gets 500,000 back, and winning with the other 500,000 credits 1,000,000. In the
    // rounding row 30 stands against 10, so a third stays: 10 keeps 3 and 20 keeps 6, which leaves
    // that pot at 9, not 10.
    static const std::vector<BookCase> all = {
        {"the bigger gate gives back its excess in shares",
         {{1, 0, 1'000'000}}, {{0, 500'000}, {1, 750'000}},
         {{1, 0, 500'000, 500'000}}, {750'000, 750'000}, 0, {{1, 500'000, 1'000'000}}},
        {"the smaller gate keeps every bet and loses it",
         {{1, 1, 100'000}}, {{0, 400'000}},
         {}, {100'000, 100'000}, 0, {{1, -100'000, 0}}},
        {"even gates give nothing back",
         {{1, 0, 300}, {2, 1, 300}}, {},
         {}, {300, 300}, 1, {{1, -300, 0}, {2, 300, 600}}},
        {"no one against it: all is given back",
         {{1, 0, 5'000}}, {},
         {{1, 0, 5'000, 0}}, {0, 0}, 0, {}},
        {"shares are rounded down",
         {{1, 0, 10}, {2, 0, 20}}, {{1, 10}},
         {{1, 0, 7, 3}, {2, 0, 14, 6}}, {9, 10}, 0, {{1, 3, 6}, {2, 6, 12}}},
        {"bets on both gates are set against each other",
         {{1, 0, 1'000}, {1, 1, 1'000}}, {},
         {}, {1'000, 1'000}, 1, {{1, 0, 2'000}}},
    };
    return all;
}

class TaiXiuBookCase : public ::testing::TestWithParam<BookCase> {};

TEST_P(TaiXiuBookCase, BalancesAndSettles)
{
    const BookCase& c = GetParam();
    TaiXiuBook book;
    for (const PlayerBet& b : c.players)
        book.bet(b.player, b.gate, b.amount);
    for (const BotBet& b : c.bots)
        book.botBet(b.gate, b.amount);
    EXPECT_EQ(book.balanceGates(), c.refunds);
    EXPECT_EQ(book.pot(0), c.potsAfter[0]);
    EXPECT_EQ(book.pot(1), c.potsAfter[1]);
    for (const PlayerBet& b : c.players)
        EXPECT_LE(book.own(b.player, b.gate), b.amount);
    EXPECT_EQ(book.settle(c.winner), c.payouts);
}

INSTANTIATE_TEST_SUITE_P(Rounds, TaiXiuBookCase, ::testing::ValuesIn(cases()), [](const auto& info) {
    // Test names may hold only letters, digits and underscores, so the spaces and colons of the
    // row names are replaced. The cast matters because isalnum is undefined for negative values.
    std::string name;
    for (const char* p = info.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

TEST(TaiXiuBook, BadBetsAndBettorsAreCounted)
{
    TaiXiuBook book;
    // A gate outside 0 and 1 or an amount of zero is dropped without an error, so both pots stay
    // empty.
    book.bet(1, 2, 1'000);
    book.bet(1, 0, 0);
    book.botBet(-1, 50);
    EXPECT_EQ(book.pot(0) + book.pot(1), 0);
    book.bet(1, 0, 10);
    book.bet(1, 0, 10);
    book.botBet(0, 5);
    // The two are player 1, whose bets add up to 20, and one bot.
    EXPECT_EQ(book.bettors(0), 2) << "a player once, however many bets";
    EXPECT_EQ(book.own(1, 0), 20);
    // Withdrawing returns the player's amounts by gate and takes them out of the pots, which
    // leaves the bot's 5.
    EXPECT_EQ(book.withdraw(1)[0], 20);
    EXPECT_EQ(book.own(1, 0), 0);
    EXPECT_EQ(book.pot(0), 5);
}

} // namespace
} // namespace demo
