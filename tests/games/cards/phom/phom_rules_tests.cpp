// Phỏm's rules: melds, the best lay-down, eating, discarding, "Ù" and the placings.
#include "games/cards/phom/phom_rules.h"

#include "tests/games/cards/common/card_text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace games::cards::phom::rules {
namespace {

using testsupport::cards;

struct MeldCase {
    const char* cards;
    bool meld;
};

TEST(PhomRules, MeldsAreThreeOrFourOfARankOrARunOfOneSuit)
{
    const MeldCase cases[] = {
        {"7S 7C 7H", true},       {"7S 7C 7D 7H", true}, {"AS 2S 3S", true},
        {"9D TD JD QD KD", true}, {"5C 3C 4C", true},  // any order
        {"QH KH AH", false},                           // the ace is low only
        {"7S 7C", false},                              // too few
        {"AS 2S 4S", false},                           // a gap
        {"AS 2S 3C", false},                           // two suits
        {"7S 7C 8C", false},      {"7S 7S 7C", false}, // a card twice
    };
    for (const MeldCase& c : cases)
        EXPECT_EQ(isMeld(cards(c.cards)), c.meld) << c.cards;
    EXPECT_FALSE(isMeld(std::vector<int>{0, 1, 52}));
}

TEST(PhomRules, CandidateMeldsHoldEverySetAndEveryRunSegment)
{
    // Four sevens: the four and each three; the run 2-5 of spades: 2-4, 3-5, 2-5.
    const auto melds = candidateMelds(cards("7S 7C 7D 7H 2S 3S 4S 5S"));
    EXPECT_EQ(melds.size(), 5u + 3u);
    for (const auto& meld : melds)
        EXPECT_TRUE(isMeld(meld));
}

TEST(PhomRules, PointsCountTheRanksAceOneKingThirteen)
{
    EXPECT_EQ(points(cards("AS")[0]), 1);
    EXPECT_EQ(points(cards("KH")[0]), 13);
    EXPECT_EQ(handPoints(cards("AS KH 7C")), 21);
    EXPECT_EQ(points(-1), 0);
}

struct LayoutCase {
    const char* cards;
    const char* eaten;
    bool possible;
    int restPoints;
    int melds;
};

TEST(PhomRules, TheBestLayoutLeavesTheFewestPointsAndLaysEveryEatenCard)
{
    const LayoutCase cases[] = {
        {"7S 7C 7D 2H 3H 4H KS QD", "", true, 25, 2},
        // The seven of hearts fits the set or the run; the run leaves fewer points.
        {"7S 7C 7D 5H 6H 7H", "", true, 0, 2},
        {"7S 7C 7D 7H 8H 9H KC", "", true, 13, 2},
        {"AS 5C 9D KH", "", true, 28, 0},
        // The eaten seven must be in a meld; without partners nothing works.
        {"7S 7C 7D KD", "7S", true, 13, 1},
        {"7S 2C 9D KD", "7S", false, 0, 0},
        // Two eaten cards may not share one meld.
        {"7S 7C 7D", "7S 7C", false, 0, 0},
        {"7S 7C 7D 7H 8H 9H", "7S 9H", true, 0, 2},
    };
    for (const LayoutCase& c : cases) {
        const auto layout = bestLayout(cards(c.cards), cards(c.eaten));
        ASSERT_EQ(layout.has_value(), c.possible) << c.cards;
        if (!layout)
            continue;
        EXPECT_EQ(layout->restPoints, c.restPoints) << c.cards;
        EXPECT_EQ(int(layout->melds.size()), c.melds) << c.cards;
        for (const auto& meld : layout->melds)
            EXPECT_TRUE(isMeld(meld)) << c.cards;
    }
}

TEST(PhomRules, EatingNeedsAMeldWithTheHandAndKeepsEarlierEatenCardsLayable)
{
    EXPECT_TRUE(canEat(cards("7S 7C 2D 9H"), {}, cards("7D")[0]));
    EXPECT_TRUE(canEat(cards("5H 6H KD"), {}, cards("4H")[0]));
    EXPECT_FALSE(canEat(cards("7S 2C 9H"), {}, cards("7D")[0]));
    // The only partners of the eaten seven would go into the new meld too.
    EXPECT_FALSE(canEat(cards("7C 7D 2S"), cards("7S"), cards("7H")[0]));
    EXPECT_TRUE(canEat(cards("7C 7D 8H 9H"), cards("7S"), cards("TH")[0]));
    EXPECT_FALSE(canEat(cards("7S 7C"), {}, cards("7S")[0])); // already held
}

TEST(PhomRules, ADiscardMayNotBreakWhatAnEatenCardNeeds)
{
    const auto hand = cards("7C 7D KS");
    const auto eaten = cards("7S");
    EXPECT_TRUE(canDiscard(hand, eaten, cards("KS")[0]));
    EXPECT_FALSE(canDiscard(hand, eaten, cards("7C")[0]));
    EXPECT_FALSE(canDiscard(hand, eaten, cards("7S")[0])); // eaten cards never go back
    EXPECT_FALSE(canDiscard(hand, eaten, cards("QH")[0])); // not held
    EXPECT_EQ(simpleDiscard(hand, eaten), cards("KS")[0]);
    // Of loose cards the highest goes; a meld is kept.
    EXPECT_EQ(simpleDiscard(cards("2S 3S 4S 9D KC 5H"), {}), cards("KC")[0]);
}

TEST(PhomRules, UIsEveryCardInMeldsButTheDiscard)
{
    EXPECT_TRUE(isU(cards("7S 7C 7D 2H 3H 4H 9C 9D 9S KD"), {}));
    EXPECT_TRUE(isU(cards("7C 7D 2H 3H 4H 9C 9D 9S KD"), cards("7S")));
    EXPECT_FALSE(isU(cards("7S 7C 7D 2H 3H 4H 9C 9D QS KD"), {}));
}

TEST(PhomRules, SendingExtendsAMeld)
{
    EXPECT_TRUE(extends(cards("5H 6H 7H"), cards("8H")));
    EXPECT_TRUE(extends(cards("5H 6H 7H"), cards("3H 4H")));
    EXPECT_TRUE(extends(cards("7S 7C 7D"), cards("7H")));
    EXPECT_FALSE(extends(cards("5H 6H 7H"), cards("9H")));
    EXPECT_FALSE(extends(cards("5H 6H 7H"), {}));
}

struct PlacingCase {
    std::vector<int> points;
    std::vector<bool> laid;
    std::vector<int> placings;
};

TEST(PhomRules, PlacingsRankTheLaidByPointsAndPutTheMeldlessAside)
{
    const PlacingCase cases[] = {
        {{10, 30, 20, 40}, {true, true, true, true}, {First, Third, Second, Last}},
        {{10, 30, 20, 5}, {true, true, true, false}, {First, Third, Second, Mom}},
        {{10, 30}, {true, true}, {First, Last}},
        {{30, 10, 20}, {true, true, true}, {Last, First, Second}},
        {{10, 10, 20}, {true, true, true}, {First, Second, Last}}, // a tie keeps turn order
        {{10, 20}, {false, false}, {Mom, Mom}},
    };
    for (const PlacingCase& c : cases)
        EXPECT_EQ(placings(c.points, c.laid), c.placings);
    EXPECT_EQ(betsOwed(Second), 1);
    EXPECT_EQ(betsOwed(Last), 3);
    EXPECT_EQ(betsOwed(Mom), 4);
    EXPECT_EQ(betsOwed(First), 0);
}

} // namespace
} // namespace games::cards::phom::rules
