// The demo server's Phỏm match: whole simple matches, the turn's steps, refusals, "Ù" and the
// settlement.
#include "tools/demo_server/phom/phom_match.h"

#include "tests/games/cards/common/card_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

namespace demo::phom {
namespace {

namespace rules = games::cards::phom::rules;
using testsupport::cards;

MatchSetup setupOf(std::vector<int> players, qint64 bet = 1000, qint64 chips = 1000000)
{
    MatchSetup setup;
    setup.players = std::move(players);
    setup.bet = bet;
    for (int slot : setup.players)
        setup.balances[slot] = chips;
    return setup;
}

// Every card of the match, wherever it is now.
std::multiset<int> everyCard(const Match& match)
{
    std::multiset<int> all;
    for (const int slot : match.players()) {
        for (const int c : match.hand(slot))
            all.insert(c);
        for (const int c : match.eaten(slot))
            all.insert(c);
        for (const int c : match.discards(slot))
            all.insert(c);
        for (const auto& meld : match.melds(slot))
            for (const int c : meld)
                all.insert(c);
    }
    return all;
}

struct Tally {
    int steps = 0;
    int draws = 0;
    int eats = 0;
    int discards = 0;
    int lays = 0;
    int sends = 0;
};

Tally playOut(Match& match)
{
    Tally t;
    const size_t dealt = everyCard(match).size();
    while (!match.over() && t.steps < 400) {
        ++t.steps;
        const Choice choice = match.simpleChoice(match.turn());
        const Outcome out = match.playSimple();
        EXPECT_TRUE(out.accepted) << out.error;
        if (!out.accepted)
            break;
        EXPECT_EQ(everyCard(match).size(), dealt + size_t(t.draws) + (choice.kind == Choice::Draw ? 1 : 0));
        for (const CardMove& m : out.moves) {
            if (m.toLine == kMeldLine && m.fromLine == kDiscardLine)
                ++t.eats;
            else if (m.toLine == kMeldLine && m.fromSlot == m.toSlot)
                ++t.lays;
            else if (m.toLine == kMeldLine)
                ++t.sends;
            else if (m.toLine == kDiscardLine)
                ++t.discards;
            else if (m.fromSlot == kDeckSlot)
                ++t.draws;
        }
    }
    return t;
}

TEST(PhomMatch, SimpleMatchesEndWithZeroSumMoneyAndOnePlaceFirst)
{
    int eats = 0;
    int sends = 0;
    int us = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        const std::vector<int> players = seed % 3 == 0 ? std::vector<int>{1, 2} : std::vector<int>{0, 1, 2, 3};
        std::mt19937 random(seed);
        Match match(setupOf(players), random);
        EXPECT_EQ(match.hand(players[0]).size(), 10u);
        EXPECT_EQ(match.hand(players[1]).size(), 9u);
        EXPECT_EQ(match.phase(), Phase::Discard);
        const Tally t = playOut(match);
        ASSERT_TRUE(match.over()) << "seed " << seed;
        std::set<int> all;
        for (const int c : everyCard(match))
            EXPECT_TRUE(all.insert(c).second) << "card twice, seed " << seed;
        eats += t.eats;
        sends += t.sends;
        const auto results = match.results();
        ASSERT_EQ(results.size(), players.size());
        const qint64 sum = std::accumulate(results.begin(), results.end(), qint64(0),
                                           [](qint64 s, const SlotResult& r) { return s + r.money; });
        EXPECT_EQ(sum, 0) << "seed " << seed;
        if (match.uSlot() >= 0) {
            ++us;
            continue;
        }
        EXPECT_EQ(t.discards, int(players.size()) * rules::kDiscardsPerPlayer) << "seed " << seed;
        const bool hasFirst =
            std::any_of(results.begin(), results.end(), [](const SlotResult& r) { return r.placing == rules::First; });
        for (const SlotResult& r : results) {
            if (!hasFirst)
                EXPECT_EQ(r.money, 0);
            else if (r.placing == rules::First)
                EXPECT_GE(r.money, 0);
            else
                EXPECT_EQ(r.money, -1000 * rules::betsOwed(r.placing)) << "seed " << seed;
            EXPECT_EQ(r.points, rules::handPoints(match.hand(r.slot)));
        }
    }
    // The simple players eat and send now and then over forty matches.
    EXPECT_GT(eats, 0);
    EXPECT_GT(sends, 0);
    (void)us;
}

TEST(PhomMatch, TheTurnGoesDrawOrEatThenDiscardAndTheLastTurnLaysDown)
{
    // Slot 0 opens with ten cards; slot 1 can eat the seven of diamonds.
    const std::map<int, std::vector<int>> hands{{0, cards("7D 2C 3D 4H 5S 6C 8D 9H TS JC")},
                                                {1, cards("7S 7C AH 2H 4H KS QS 9S 9D")}};
    Match match(setupOf({0, 1}), hands, cards("KD KC KH QD QC QH 5D 5C"));
    EXPECT_FALSE(match.draw(0).accepted);                    // the opener discards first
    EXPECT_FALSE(match.discard(1, cards("7S")[0]).accepted); // not their turn
    const Outcome discarded = match.discard(0, cards("7D")[0]);
    ASSERT_TRUE(discarded.accepted);
    EXPECT_EQ(discarded.moves, (std::vector<CardMove>{{cards("7D"), 0, kHandLine, 0, kDiscardLine, 0}}));
    EXPECT_EQ(match.turn(), 1);
    EXPECT_EQ(match.eatable(), cards("7D")[0]);
    EXPECT_TRUE(match.canEat());
    const Outcome ate = match.eat(1);
    ASSERT_TRUE(ate.accepted) << ate.error;
    EXPECT_EQ(ate.moves, (std::vector<CardMove>{{cards("7D"), 0, kDiscardLine, 1, kMeldLine, 0}}));
    EXPECT_TRUE(match.discards(0).empty());
    EXPECT_EQ(match.eaten(1), cards("7D"));
    // A partner of the eaten card may not go.
    EXPECT_FALSE(match.discard(1, cards("7S")[0]).accepted);
    ASSERT_TRUE(match.discard(1, cards("KS")[0]).accepted);
    // Slot 0 cannot eat the king: it draws, and the draw lands at the end of the hand.
    EXPECT_FALSE(match.eat(0).accepted);
    const Outcome drew = match.draw(0);
    ASSERT_TRUE(drew.accepted);
    EXPECT_EQ(drew.moves, (std::vector<CardMove>{{cards("KD"), kDeckSlot, kDeckLine, 0, kHandLine, 9}}));
    EXPECT_EQ(match.phase(), Phase::Discard);
    // The king is no longer eatable once the next player drew.
    EXPECT_EQ(match.eatable(), -1);
}

TEST(PhomMatch, LayingDownChosenMeldsThenTheRestThenSending)
{
    // Both have discarded three times already; slot 1 lays, slot 0 has laid a run to send to.
    const std::map<int, std::vector<int>> hands{{0, cards("2C 3C 4C 9D KH")}, {1, cards("5C 6C 7C 8S 8C 8D 2H 3S KS")}};
    Match match(setupOf({0, 1}), hands, cards("QD JH 9H TC KC 5H 3D AD"));
    // Fast-forward: three discards each by playing simple turns until slot 1's lay turn.
    int guard = 0;
    while (!(match.turn() == 1 && match.phase() == Phase::Lay) && guard++ < 40 && !match.over())
        ASSERT_TRUE(match.playSimple().accepted);
    ASSERT_EQ(match.phase(), Phase::Lay);
    EXPECT_FALSE(match.send(1, cards("5C")).accepted); // lay first
    const auto handBefore = match.hand(1);
    // A chosen meld, then the rest laid best in one step.
    const bool hasRun = std::find(handBefore.begin(), handBefore.end(), cards("5C")[0]) != handBefore.end();
    if (hasRun) {
        const Outcome first = match.lay(1, cards("5C 6C 7C"));
        ASSERT_TRUE(first.accepted) << first.error;
        EXPECT_EQ(first.moves.size(), 1u);
        EXPECT_FALSE(match.lay(1, cards("2H 3S KS")).accepted);
    }
    const Outcome rest = match.layAll(1);
    ASSERT_TRUE(rest.accepted);
    EXPECT_FALSE(match.melds(1).empty());
    for (const auto& meld : match.melds(1))
        EXPECT_TRUE(rules::isMeld(meld));
}

TEST(PhomMatch, SendingPutsACardOntoAnotherPlayersMeld)
{
    // Slot 0 lays the clubs run first (its last turn), slot 1 then sends the five of clubs.
    const std::map<int, std::vector<int>> hands{{0, cards("2C 3C 4C KH QH JD 9S 8D 6H TS")},
                                                {1, cards("5C 7S 7C 7D 9H JH KD QS TH")}};
    std::vector<int> deck = cards("AD 2D 3D 4D 5D 6D 7H 8H 9D TD");
    Match match(setupOf({0, 1}), hands, deck);
    int guard = 0;
    // Play simple steps but keep the five of clubs in slot 1's hand.
    while (!match.over() && guard++ < 60) {
        if (match.turn() == 1 && match.phase() == Phase::Send) {
            const auto sendable = match.sendable(1);
            if (std::find(sendable.begin(), sendable.end(), cards("5C")[0]) != sendable.end()) {
                const Outcome sent = match.send(1, cards("5C"));
                ASSERT_TRUE(sent.accepted) << sent.error;
                EXPECT_EQ(sent.moves, (std::vector<CardMove>{{cards("5C"), 1, kHandLine, 0, kMeldLine, 0}}));
                const auto& melds = match.melds(0);
                EXPECT_TRUE(std::any_of(melds.begin(), melds.end(), [](const std::vector<int>& m) {
                    return std::find(m.begin(), m.end(), cards("5C")[0]) != m.end() && rules::isMeld(m);
                }));
                return;
            }
        }
        if (match.turn() == 1 && match.phase() == Phase::Discard) {
            std::vector<int> kept = match.hand(1);
            std::erase(kept, cards("5C")[0]);
            ASSERT_TRUE(match.discard(1, rules::simpleDiscard(kept, match.eaten(1))).accepted);
            continue;
        }
        ASSERT_TRUE(match.playSimple().accepted);
    }
    FAIL() << "the five of clubs was never sent";
}

TEST(PhomMatch, UEndsTheMatchAndTakesFiveBetsFromEach)
{
    // Slot 1 draws the king of diamonds and holds three melds with it.
    const std::map<int, std::vector<int>> hands{{0, cards("AS 2D 4C 6H 8S TD QC KS 3H 5D")},
                                                {1, cards("7S 7C 7D 2H 3H 4H 9C 9D 9S")},
                                                {2, cards("AC 2C 3S 5H 6S 8C TH JS QD")}};
    MatchSetup setup = setupOf({0, 1, 2});
    setup.balances[2] = 3000; // pays only what it holds
    Match match(setup, hands, cards("KD 8D 8H"));
    ASSERT_TRUE(match.discard(0, cards("KS")[0]).accepted);
    const Outcome drew = match.draw(1);
    ASSERT_TRUE(drew.accepted);
    EXPECT_TRUE(drew.u);
    EXPECT_TRUE(match.over());
    EXPECT_EQ(match.uSlot(), 1);
    EXPECT_EQ(drew.moves.size(), 1u + 3u); // the draw and three melds laid
    const auto results = match.results();
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[1].placing, rules::U);
    EXPECT_EQ(results[0].money, -5000);
    EXPECT_EQ(results[2].money, -3000);
    EXPECT_EQ(results[1].money, 8000);
}

struct RefusalCase {
    const char* what;
    std::function<Outcome(Match&)> act;
};

TEST(PhomMatch, OutOfTurnAndUnheldMovesAreRefusedWithATextAndChangeNothing)
{
    const std::map<int, std::vector<int>> hands{{0, cards("7D 2C 3D 4H 5S 6C 8D 9H TS JC")},
                                                {1, cards("7S 7C AH 2H 3H KS QS JS 9D")}};
    const RefusalCase cases[] = {
        {"draw before the discard", [](Match& m) { return m.draw(0); }},
        {"eat with nothing to eat", [](Match& m) { return m.eat(0); }},
        {"discard out of turn", [](Match& m) { return m.discard(1, cards("KS")[0]); }},
        {"discard of a card not held", [](Match& m) { return m.discard(0, cards("KS")[0]); }},
        {"lay before the last turn", [](Match& m) { return m.layAll(0); }},
        {"a chosen lay before the last turn", [](Match& m) { return m.lay(0, cards("2C 3D 4H")); }},
        {"send before laying", [](Match& m) { return m.send(0, cards("2C")); }},
    };
    for (const RefusalCase& c : cases) {
        Match match(setupOf({0, 1}), hands, cards("KD KC"));
        const Outcome out = c.act(match);
        EXPECT_FALSE(out.accepted) << c.what;
        EXPECT_FALSE(out.error.empty()) << c.what;
        EXPECT_TRUE(out.moves.empty()) << c.what;
        EXPECT_EQ(match.hand(0).size(), 10u) << c.what;
        EXPECT_EQ(match.turn(), 0) << c.what;
    }
}

} // namespace
} // namespace demo::phom
