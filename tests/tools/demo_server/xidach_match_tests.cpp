// The demo server's Xì dách match: bets and their limits, the deal, hits and stays in turn, the
// dealer's turn and a settlement that sums to zero within everyone's chips.
#include "tools/demo_server/xidach/xidach_match.h"

#include "tests/games/cards/common/card_text.h"

#include <gtest/gtest.h>

#include <numeric>

namespace demo::xidach {
namespace {

using testsupport::cards;

MatchSetup setupOf(std::vector<int> players, int dealer, qint64 bet = 100, qint64 chips = 100000)
{
    MatchSetup setup;
    setup.players = std::move(players);
    setup.dealer = dealer;
    setup.bet = bet;
    for (int slot : setup.players)
        setup.balances[slot] = chips;
    return setup;
}

qint64 sumOf(const Settlement& s)
{
    return std::accumulate(s.results.begin(), s.results.end(), qint64(0),
                           [](qint64 a, const SlotResult& r) { return a + r.money; });
}

TEST(XiDachMatch, BetsAreCheckedAgainstTheTableAndTheBalance)
{
    MatchSetup setup = setupOf({0, 1, 2}, 0, 100);
    setup.balances[2] = 350; // three steps at most
    Match match(setup, cards("KS 9D"));
    EXPECT_EQ(match.maxStepsOf(1), kDefaultMaxSteps);
    EXPECT_EQ(match.maxStepsOf(2), 3);
    EXPECT_EQ(match.maxStepsOf(0), 0); // the dealer
    EXPECT_EQ(match.maxStepsOf(4), 0); // not seated

    struct Case {
        int slot;
        int steps;
        bool accepted;
    };
    const Case cases[] = {
        {0, 1, false},  // the dealer does not bet
        {4, 1, false},  // nobody sits there
        {1, 0, false},  // below one step
        {1, -3, false},
        {1, kDefaultMaxSteps + 1, false},
        {2, 4, false},  // more than the balance
        {2, 3, true},
        {2, 1, false},  // once only
        {1, kDefaultMaxSteps, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(match.bet(c.slot, c.steps).accepted, c.accepted) << c.slot << " bets " << c.steps;
    EXPECT_EQ(match.betOf(2), 300);
    EXPECT_EQ(match.betOf(1), 5000);
    EXPECT_EQ(match.bettors(), (std::vector<int>{1, 2}));
}

TEST(XiDachMatch, AZeroBetOrHugeNumbersNeverDivideOrWrap)
{
    Match zero(setupOf({0, 1}, 0, 0), cards(""));
    EXPECT_EQ(zero.maxStepsOf(1), 0);
    EXPECT_FALSE(zero.bet(1, 1).accepted);

    MatchSetup big = setupOf({0, 1}, 0, 1);
    big.balances[1] = std::numeric_limits<qint64>::max();
    big.maxSteps = std::numeric_limits<int>::max();
    Match huge(big, cards(""));
    EXPECT_EQ(huge.maxStepsOf(1), 32767);
}

TEST(XiDachMatch, ARoundPlaysThroughToTheDealerAndSettles)
{
    // Dealt round by round: slot 1, slot 2, dealer 0; then the hits.
    Match match(setupOf({0, 1, 2}, 0), cards("KS 9S TD  7S 5D 8D  4C 3C 9C"));
    ASSERT_TRUE(match.bet(1, 2).accepted);
    ASSERT_TRUE(match.bet(2, 1).accepted);
    EXPECT_FALSE(match.hit(1).accepted); // no cards before the deal
    match.deal();
    ASSERT_EQ(match.phase(), Phase::Players);
    EXPECT_EQ(match.hand(1), cards("KS 7S"));
    EXPECT_EQ(match.hand(2), cards("9S 5D"));
    EXPECT_EQ(match.hand(0), cards("TD 8D"));
    EXPECT_FALSE(match.bet(1, 1).accepted); // betting is over
    EXPECT_FALSE(match.hit(0).accepted);    // the dealer waits for the players

    const Outcome hit = match.hit(2);
    ASSERT_TRUE(hit.accepted);
    EXPECT_EQ(hit.card, cards("4C").front());
    EXPECT_FALSE(hit.done);
    EXPECT_TRUE(match.stay(2).accepted);
    EXPECT_FALSE(match.hit(2).accepted); // stayed
    EXPECT_FALSE(match.stay(2).accepted);
    EXPECT_EQ(match.phase(), Phase::Players);
    EXPECT_TRUE(match.stay(1).accepted);
    ASSERT_EQ(match.phase(), Phase::Dealer);

    EXPECT_FALSE(match.hit(1).accepted);
    EXPECT_FALSE(match.botHits(0)); // 18 stays
    EXPECT_TRUE(match.stay(0).accepted);
    ASSERT_EQ(match.phase(), Phase::Over);

    const Settlement s = match.settle();
    ASSERT_EQ(s.results.size(), 3u);
    // Slot 1's 17 loses two steps to the dealer's 18; slot 2's 18 draws.
    EXPECT_EQ(s.results[0], (SlotResult{1, rules::Outcome::Loss, -200}));
    EXPECT_EQ(s.results[1], (SlotResult{2, rules::Outcome::Draw, 0}));
    EXPECT_EQ(s.results[2], (SlotResult{0, rules::Outcome::Win, 200}));
    EXPECT_EQ(sumOf(s), 0);
}

TEST(XiDachMatch, QuacAndFiveCardsEndAHandByThemselves)
{
    Match match(setupOf({0, 3}, 3), cards("KS 2S  6D 2D  9C 2H 2C 3C 4C"));
    ASSERT_TRUE(match.bet(0, 1).accepted);
    match.deal();
    const Outcome bust = match.hit(0); // 16 + 9
    EXPECT_TRUE(bust.accepted);
    EXPECT_TRUE(bust.done);
    // The only player is done: the dealer's turn.
    ASSERT_EQ(match.phase(), Phase::Dealer);
    EXPECT_TRUE(match.botHits(3));
    EXPECT_FALSE(match.hit(3).done); // 4, 2 more
    EXPECT_FALSE(match.hit(3).done);
    EXPECT_TRUE(match.hit(3).done); // five cards: ngũ linh
    EXPECT_EQ(match.phase(), Phase::Over);
    const Settlement s = match.settle();
    ASSERT_EQ(s.results.size(), 2u);
    // A quắc player pays the ngũ linh dealer twice.
    EXPECT_EQ(s.results[0], (SlotResult{0, rules::Outcome::Loss, -200}));
    EXPECT_EQ(s.results[1].money, 200);
}

TEST(XiDachMatch, NobodyPaysMoreThanTheyHold)
{
    // The dealer holds 150 and loses to two xì bàng bets of 100 each (200 each).
    MatchSetup setup = setupOf({0, 1, 2}, 0, 100);
    setup.balances[0] = 150;
    Match match(setup, cards("AS AC KD  AH AD 5D"));
    ASSERT_TRUE(match.bet(1, 1).accepted);
    ASSERT_TRUE(match.bet(2, 1).accepted);
    match.deal();
    // Both players hold xì bàng: done at the deal; the dealer's 15 must stay or hit.
    ASSERT_EQ(match.phase(), Phase::Dealer);
    match.closeDealer();
    const Settlement s = match.settle();
    ASSERT_EQ(s.results.size(), 3u);
    EXPECT_EQ(s.results[0].money, 150);
    EXPECT_EQ(s.results[1].money, 0);
    EXPECT_EQ(s.results[2].money, -150);
    EXPECT_EQ(sumOf(s), 0);
}

TEST(XiDachMatch, NoBetsMeansNoRound)
{
    Match match(setupOf({0, 1}, 0), cards("KS 9S TD 7S"));
    match.deal();
    EXPECT_EQ(match.phase(), Phase::Over);
    EXPECT_TRUE(match.hand(0).empty());
    EXPECT_TRUE(match.settle().results.size() == 1u && match.settle().results[0].money == 0);
}

TEST(XiDachMatch, BotRoundsSumToZero)
{
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        MatchSetup setup = setupOf({0, 1, 2, 3, 4, 5}, round % 6, 500, 2000 + round * 37);
        Match match(setup, random);
        for (int slot : match.punters()) {
            if (const int steps = match.botSteps(slot, random); steps > 0) {
                EXPECT_TRUE(match.bet(slot, steps).accepted);
            }
        }
        match.deal();
        int guard = 0;
        while (match.phase() == Phase::Players && ++guard < 100)
            for (int slot : match.bettors()) {
                if (!match.done(slot))
                    match.botHits(slot) ? match.hit(slot) : match.stay(slot);
            }
        while (match.phase() == Phase::Dealer && ++guard < 100)
            match.botHits(match.dealer()) ? match.hit(match.dealer()) : match.stay(match.dealer());
        ASSERT_EQ(match.phase(), Phase::Over) << round;
        const Settlement s = match.settle();
        EXPECT_EQ(sumOf(s), 0) << round;
        for (const SlotResult& r : s.results)
            EXPECT_GE(r.money, -setup.balances[r.slot]) << round;
        for (int slot : match.bettors())
            EXPECT_LE(match.hand(slot).size(), std::size_t(rules::kMaxCards));
    }
}

} // namespace
} // namespace demo::xidach
