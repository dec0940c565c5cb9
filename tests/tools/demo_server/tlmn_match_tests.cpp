// The demo server's Tiến lên match: whole bot matches, refused plays, rounds and settlement.
#include "tools/demo_server/tlmn/tlmn_match.h"

#include "tests/games/cards/common/card_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <sstream>
#include <string>

namespace demo::tlmn {
namespace {

namespace rules = games::cards::tlmn::rules;

using testsupport::cards;

// Builds the setup the tests start from, with the same chips for every listed slot. The leader is
// left at its default, so a match made from it falls under the first-turn rule; a test of a later
// match sets the leader itself.
MatchSetup setupOf(std::vector<int> players, qint64 bet = 1000, qint64 chips = 1000000)
{
    MatchSetup setup;
    setup.players = std::move(players);
    setup.bet = bet;
    // Walks setup.players and not the parameter, which has just been moved from and can no longer
    // be relied on to hold the slots. With players {1, 3} the balances get exactly the keys 1 and
    // 3.
    for (int slot : setup.players)
        setup.balances[slot] = chips;
    return setup;
}

struct Played {
    std::vector<int> cards; // every card laid, in order
    int steps = 0;
    int firstPlaySlot = -1;
    std::vector<int> firstPlay;
};

// Lets every seat play as a bot until the match ends; every move must be accepted.
Played playOut(Match& match)
{
    Played played;
    // The step limit ends a match that never finishes, so it shows up as a failed over() check in
    // the caller and not as a hanging test.
    while (!match.over() && played.steps < 1000) {
        ++played.steps;
        const int slot = match.turn();
        const std::vector<int> choice = match.botChoice(slot);
        const Outcome out = choice.empty() ? match.pass(slot) : match.play(slot, choice);
        EXPECT_TRUE(out.accepted) << out.error;
        // A refused move leaves the turn where it was, so going on would only ask the same seat
        // again.
        if (!out.accepted)
            break;
        // Keeps the opening play alone: once firstPlay is filled, later plays no longer match the
        // condition. The caller uses it to check that the lowest card was led.
        if (played.firstPlay.empty() && !choice.empty()) {
            played.firstPlay = choice;
            played.firstPlaySlot = slot;
        }
        played.cards.insert(played.cards.end(), choice.begin(), choice.end());
    }
    return played;
}

struct BotMatchCase {
    unsigned seed;
    std::vector<int> players;
};

TEST(TlmnMatch, WholeBotMatchesEndWithEveryCardPlayedOrCountedAndMoneySummingToZero)
{
    // The cases cover four, three and two seats, and slots that are neither in ascending order nor
    // adjacent, so nothing may assume that slots run from 0 to n - 1.
    const BotMatchCase cases[] = {{1, {0, 1, 2, 3}}, {2, {0, 1, 2, 3}}, {42, {0, 1, 2, 3}}, {7, {3, 1, 0, 2}},
                                  {5, {0, 2, 3}},    {9, {1, 3}}};
    for (const BotMatchCase& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        std::mt19937 random(c.seed);
        const qint64 bet = 500;
        Match match(setupOf(c.players, bet), random);
        const size_t n = c.players.size();
        std::multiset<int> dealt;
        for (int slot : c.players) {
            EXPECT_EQ(match.hand(slot).size(), size_t(rules::kHandSize));
            dealt.insert(match.hand(slot).begin(), match.hand(slot).end());
        }
        // The set drops duplicates while the expected count does not, so one card dealt to two
        // seats makes the set one short.
        EXPECT_EQ(std::set<int>(dealt.begin(), dealt.end()).size(), n * rules::kHandSize); // no card twice

        // The lowest card dealt leads and is in the first play.
        const int lowest = rules::lowestCard(std::vector<int>(dealt.begin(), dealt.end()));
        EXPECT_EQ(match.mustHold(), lowest);
        const Played played = playOut(match);
        ASSERT_TRUE(match.over());
        EXPECT_EQ(match.turn(), -1);
        ASSERT_FALSE(played.firstPlay.empty());
        EXPECT_NE(std::find(played.firstPlay.begin(), played.firstPlay.end(), lowest), played.firstPlay.end());
        // Only a full table is sure to have the three of spades dealt. With two or three seats it
        // may stay out of the deal, and the lowest card that was dealt takes over its role.
        if (n == 4) {
            EXPECT_EQ(lowest, rules::kThreeOfSpades);
        }

        // Played plus still held is the deal, each card once.
        std::multiset<int> seen(played.cards.begin(), played.cards.end());
        for (int slot : c.players)
            seen.insert(match.hand(slot).begin(), match.hand(slot).end());
        EXPECT_EQ(seen, dealt);

        ASSERT_EQ(match.finishOrder().size(), n);
        EXPECT_TRUE(match.hand(match.finishOrder().front()).empty());
        const std::vector<SlotResult> results = match.results();
        ASSERT_EQ(results.size(), n);
        qint64 sum = 0;
        std::multiset<int> grades;
        // First place is grade 1 and last place grade 4 whatever the number of seats; smaller
        // tables leave out grades in between. At a bet of 500 the winner of four gets 1000 and the
        // last pays 1000, while with two or three seats it is 500 each way. The end cases further
        // down show a doubled payment for a loser who laid no card, so a new seed that leads to
        // one may not fit these amounts.
        for (const SlotResult& r : results) {
            sum += r.money;
            grades.insert(r.grade);
            if (r.slot == match.finishOrder().front()) {
                EXPECT_EQ(r.grade, 1);
                EXPECT_EQ(r.money, bet * (n == 4 ? 2 : 1));
            }
            if (r.slot == match.finishOrder().back()) {
                EXPECT_EQ(r.grade, 4);
                EXPECT_EQ(r.money, -bet * (n == 4 ? 2 : 1));
            }
        }
        EXPECT_EQ(sum, 0);
        const std::multiset<int> expectedGrades = n == 4 ? std::multiset<int>{1, 2, 3, 4}
                                                  : n == 3 ? std::multiset<int>{1, 2, 4}
                                                           : std::multiset<int>{1, 4};
        EXPECT_EQ(grades, expectedGrades);
    }
}

TEST(TlmnMatch, TheSameSeedDealsTheSameHands)
{
    // Dealing draws from the generator it is given, so each match needs its own; one shared
    // generator would have moved on before the second deal.
    std::mt19937 a(11);
    std::mt19937 b(11);
    std::mt19937 c(12);
    const Match first(setupOf({0, 1, 2, 3}), a);
    const Match again(setupOf({0, 1, 2, 3}), b);
    const Match other(setupOf({0, 1, 2, 3}), c);
    EXPECT_EQ(first.hand(2), again.hand(2));
    EXPECT_NE(first.hand(2), other.hand(2));
}

// Slot 0 holds the three of spades, so it leads the first match.
std::map<int, std::vector<int>> fixedHands()
{
    // The hands are built for the tests that use them: slot 0 has a straight from the three of
    // spades, a pair of nines and a two, and slot 1 has a 3C that beats 3S by suit alone and four
    // sixes to chop the two with.
    return {{0, cards("3S 4S 5S 9D 9H 2H")},
            {1, cards("3C 6C 6D 6H 6S 2S")},
            {2, cards("4C 7C 8C 8D KH AH")},
            {3, cards("5C 7D TD JD QD KD")}};
}

// One refused move. When pass is set, play is not looked at.
struct RefusedCase {
    const char* what;
    int slot;
    bool pass;
    std::vector<int> play;
    const char* error;
};

TEST(TlmnMatch, RefusesIllegalPlaysWithTheReason)
{
    // The messages also pin down which check wins when several would fail. Slot 0 playing 3C
    // breaks two rules, as the card is not held and the three of spades is missing, and the answer
    // must be that it is not held.
    const RefusedCase cases[] = {
        {"out of turn", 1, false, cards("3C"), "Chưa đến lượt của bạn."},
        {"a pass out of turn", 2, true, {}, "Chưa đến lượt của bạn."},
        {"a card not held", 0, false, cards("3C"), "Bạn không có lá bài này."},
        {"a card id out of range", 0, false, {60}, "Bạn không có lá bài này."},
        {"a card twice", 0, false, cards("3S 3S"), "Bộ bài không hợp lệ."},
        {"no combination", 0, false, cards("3S 5S"), "Bộ bài không hợp lệ."},
        {"the first play without the three of spades", 0, false, cards("9D 9H"), "Lượt đầu phải đánh quân 3 bích."},
        {"a pass while leading", 0, true, {}, "Bạn đang đi đầu, không được bỏ lượt."},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new match, so a refusal that did change something could not spill over
        // into the next case.
        Match match(setupOf({0, 1, 2, 3}), fixedHands());
        // A copy, not a reference: a reference would follow the hand and the comparison below
        // could never fail.
        const std::vector<int> before = match.hand(c.slot);
        const Outcome out = c.pass ? match.pass(c.slot) : match.play(c.slot, c.play);
        EXPECT_FALSE(out.accepted);
        EXPECT_EQ(out.error, c.error);
        EXPECT_EQ(match.hand(c.slot), before);
        EXPECT_EQ(match.turn(), 0);
        EXPECT_EQ(match.mustHold(), rules::kThreeOfSpades);
    }
}

TEST(TlmnMatch, AWeakerPlayIsRefusedAndTheTurnStays)
{
    Match match(setupOf({0, 1, 2, 3}), fixedHands());
    // The opening straight contains the three of spades, which meets the first-turn rule and sets
    // mustHold to -1. The single 3C that follows is then refused for not beating the straight, not
    // for a missing card.
    ASSERT_TRUE(match.play(0, cards("3S 4S 5S")).accepted);
    EXPECT_EQ(match.turn(), 1);
    const Outcome out = match.play(1, cards("3C"));
    EXPECT_FALSE(out.accepted);
    EXPECT_EQ(out.error, "Bài không đủ lớn để chặn.");
    EXPECT_EQ(match.turn(), 1);
    EXPECT_EQ(match.mustHold(), -1);
}

TEST(TlmnMatch, EveryoneElsePassingClearsTheRoundForTheLastPlayer)
{
    Match match(setupOf({0, 1, 2, 3}), fixedHands());
    ASSERT_TRUE(match.play(0, cards("3S")).accepted);
    ASSERT_TRUE(match.play(1, cards("3C")).accepted);
    const Outcome p2 = match.pass(2);
    EXPECT_TRUE(p2.accepted);
    EXPECT_FALSE(p2.roundCleared);
    EXPECT_TRUE(match.pass(3).accepted);
    // Slot 0 laid 3S but was beaten by slot 1, so it is still in the round and has to pass as
    // well. Its pass is the third against 3C and the one that clears the table.
    const Outcome p0 = match.pass(0);
    EXPECT_TRUE(p0.roundCleared);
    EXPECT_FALSE(match.table().valid());
    EXPECT_EQ(match.turn(), 1); // who laid the last play leads
    // A seat that passed in a round is left out until it is cleared.
    ASSERT_TRUE(match.play(1, cards("6C 6D")).accepted);
    EXPECT_EQ(match.turn(), 2);
}

TEST(TlmnMatch, AChopOfATwoIsNamed)
{
    Match match(setupOf({0, 1, 2, 3}), fixedHands());
    ASSERT_TRUE(match.play(0, cards("3S")).accepted);
    // Three passes give the lead back to slot 0, which can then lay 2H alone; the three of spades
    // is already out, so no card is demanded any more.
    ASSERT_TRUE(match.pass(1).accepted);
    ASSERT_TRUE(match.pass(2).accepted);
    ASSERT_TRUE(match.pass(3).accepted);
    ASSERT_TRUE(match.play(0, cards("2H")).accepted);
    const Outcome chop = match.play(1, cards("6C 6D 6H 6S"));
    EXPECT_TRUE(chop.accepted);
    EXPECT_EQ(chop.chop, "quad_pair");
}

struct EndCase {
    const char* what;
    std::vector<int> players;
    std::map<int, std::vector<int>> hands;
    std::vector<std::pair<int, std::vector<int>>> plays; // slot and cards; empty cards: a pass
    std::vector<int> finishOrder;
    std::vector<SlotResult> results;
    std::vector<int> frozen;
};

TEST(TlmnMatch, FinishingOrderGradesAndMoney)
{
    // In the second case slot 0 opens with 3S, slot 1 answers 9C, slot 0 passes and slot 1 goes
    // out with 3C. The finish order is 1, 0, yet the results are listed by slot, so slot 0 comes
    // first with its loss.
    const EndCase cases[] = {
        {"a player who never laid a card pays twice",
         {0, 1},
         {{0, cards("3S 4S 5S")}, {1, cards("3C 9C")}},
         {{0, cards("3S 4S 5S")}},
         {0, 1},
         {{0, 1, 2000}, {1, 4, -2000}},
         {1}},
        {"two players who both laid cards",
         {0, 1},
         {{0, cards("3S 4S")}, {1, cards("3C 9C")}},
         {{0, cards("3S")}, {1, cards("9C")}, {0, {}}, {1, cards("3C")}},
         {1, 0},
         {{0, 4, -1000}, {1, 1, 1000}},
         {}},
        {"the middle of three wins nothing",
         {0, 1, 2},
         {{0, cards("3S 8S")}, {1, cards("4C 9C")}, {2, cards("5D TD")}},
         {{0, cards("3S")}, {1, cards("4C")}, {2, cards("5D")}, {0, cards("8S")}, {1, cards("9C")}},
         {0, 1, 2},
         {{0, 1, 1000}, {1, 2, 0}, {2, 4, -1000}},
         {}},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.what);
        Match match(setupOf(c.players), c.hands);
        for (const auto& [slot, play] : c.plays) {
            const Outcome out = play.empty() ? match.pass(slot) : match.play(slot, play);
            ASSERT_TRUE(out.accepted) << out.error;
        }
        ASSERT_TRUE(match.over());
        EXPECT_EQ(match.finishOrder(), c.finishOrder);
        EXPECT_EQ(match.results().size(), c.results.size());
        // The size check above does not stop the test, so the loop is bounded by both lists to
        // avoid reading past the shorter one.
        for (size_t i = 0; i < c.results.size() && i < match.results().size(); ++i) {
            EXPECT_EQ(match.results()[i].slot, c.results[i].slot);
            EXPECT_EQ(match.results()[i].grade, c.results[i].grade);
            EXPECT_EQ(match.results()[i].money, c.results[i].money);
        }
        for (int slot : c.players)
            EXPECT_EQ(match.frozen(slot), std::find(c.frozen.begin(), c.frozen.end(), slot) != c.frozen.end());
        // The last finisher still holds cards in every case, so this offers a real play, which
        // must be refused because the match is over.
        EXPECT_FALSE(match.play(c.finishOrder.back(), match.hand(c.finishOrder.back())).accepted);
    }
}

TEST(TlmnMatch, LosersPayNoMoreThanTheyHoldAndTheMoneyStillSumsToZero)
{
    MatchSetup setup = setupOf({0, 1, 2, 3}, 1000);
    // Slot 3 holds less than one bet of 1000. If it loses it can pay 300 at most, and the winnings
    // must shrink by the same amount for the sum to stay zero.
    setup.balances[3] = 300;
    std::mt19937 random(3);
    Match match(setup, random);
    playOut(match);
    ASSERT_TRUE(match.over());
    qint64 sum = 0;
    for (const SlotResult& r : match.results()) {
        sum += r.money;
        EXPECT_GE(r.money, -setup.balances[r.slot]);
    }
    EXPECT_EQ(sum, 0);
}

TEST(TlmnMatch, ALaterMatchIsLedByTheGivenSlotWithNoFirstTurnRule)
{
    MatchSetup setup = setupOf({0, 1, 2, 3});
    setup.leader = 2;
    std::mt19937 random(4);
    Match match(setup, random);
    EXPECT_EQ(match.turn(), 2);
    EXPECT_EQ(match.mustHold(), -1);
}

} // namespace
} // namespace demo::tlmn
