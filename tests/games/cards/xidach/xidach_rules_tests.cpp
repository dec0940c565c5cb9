// Xì dách's rules: points with the ace's three values, the hands' kinds, settling a player
// against the dealer and what a bot does.
#include "games/cards/xidach/xidach_rules.h"

#include "tests/games/cards/common/card_text.h"

#include <gtest/gtest.h>

#include <string>

namespace games::cards::xidach::rules {
namespace {

using testsupport::cards;

Hand hand(const std::string& text)
{
    const std::vector<int> ids = cards(text);
    return judge(ids);
}

TEST(XiDachRules, CardValues)
{
    EXPECT_EQ(baseValue(cards("AS").front()), 1);
    EXPECT_EQ(baseValue(cards("7D").front()), 7);
    EXPECT_EQ(baseValue(cards("TC").front()), 10);
    EXPECT_EQ(baseValue(cards("KH").front()), 10);
    EXPECT_EQ(baseValue(52), 0);
    EXPECT_EQ(baseValue(-1), 0);
    EXPECT_TRUE(isAce(13));
    EXPECT_FALSE(isAce(52));
}

struct PointCase {
    const char* cards;
    int points;
    Standing standing;
    const char* key;
};

TEST(XiDachRules, JudgesHands)
{
    const PointCase cases[] = {
        {"AS AH", 21, Standing::XiBang, "point20"},
        {"AS KD", 21, Standing::XiLat, "point10"},
        {"TC AD", 21, Standing::XiLat, "point10"},
        {"AS 5D", 16, Standing::Enough, "point0"},      // the ace as eleven
        {"AS 9D", 20, Standing::Enough, "point0"},
        {"AS 4D", 15, Standing::Under, "point-3"},
        {"AS 5D 5C", 20, Standing::Enough, "point0"},   // ten in three cards
        {"AS 6D 5C", 21, Standing::Enough, "point-1"},  // ten in three cards
        {"AS 6D 7C", 14, Standing::Under, "point-3"},   // ten would pass 21: one
        {"AS AD 9C", 20, Standing::Enough, "point0"},   // one ace ten, the other one
        {"AS 2D 3C 4H", 10, Standing::Under, "point-3"}, // one in four cards
        {"7S 7D 7C", 21, Standing::Enough, "point-1"},
        {"KS QD", 20, Standing::Enough, "point0"},
        {"KS QD 2C", 22, Standing::Bust, "point-2"},
        {"2S 3D 4C 5H AS", 15, Standing::FiveCard, "point5"},
        {"2S 3D 4C 5H 8S", 22, Standing::Bust, "point-2"}, // five cards past 21 are quắc
        {"9S 6D", 15, Standing::Under, "point-3"},
        {"9S 7D", 16, Standing::Enough, "point0"},
    };
    for (const PointCase& c : cases) {
        const Hand h = hand(c.cards);
        EXPECT_EQ(h.points, c.points) << c.cards;
        EXPECT_EQ(h.standing, c.standing) << c.cards;
        EXPECT_EQ(pointKey(h), c.key) << c.cards;
    }
    // Ids outside the deck count nothing.
    const std::vector<int> odd{52, 99, -3};
    EXPECT_EQ(points(odd), 0);
}

struct SettleCase {
    const char* player;
    const char* dealer;
    Outcome outcome;
    std::int64_t payout; // for a bet of 100
};

TEST(XiDachRules, SettlesAgainstTheDealer)
{
    const SettleCase cases[] = {
        {"KS 9D", "KS 8D", Outcome::Win, 100},
        {"KS 8D", "KS 9D", Outcome::Loss, -100},
        {"KS 8D", "TC 8H", Outcome::Draw, 0},
        {"KS 8D", "KC 6H 9S", Outcome::Win, 100},        // dealer quắc
        {"KS 8D", "KC 5H", Outcome::Win, 100},           // dealer non
        {"KS 5D", "KC 8H", Outcome::Loss, -100},         // non pays
        {"KS 5D", "KC 5H", Outcome::Draw, 0},            // both non
        {"KS 5D 9C", "KC 5H 9H", Outcome::Draw, 0},      // both quắc
        {"KS 5D 9C", "KC 5H", Outcome::Loss, -100},      // quắc pays even to a non dealer
        {"AS AH", "AC KD", Outcome::Win, 200},           // xì bàng paid twice
        {"AS KH", "KC 9D", Outcome::Win, 100},
        {"KC 9D", "AS KH", Outcome::Loss, -100},
        {"KC 9D", "AS AH", Outcome::Loss, -200},         // the dealer's xì bàng takes twice
        {"AS KH", "AD TC", Outcome::Draw, 0},
        {"2S 3D 4C 5H AS", "KC QD", Outcome::Win, 200},  // ngũ linh over đủ, twice
        {"2S 3D 4C 5H AS", "2C 3H 4D 5S 6S", Outcome::Win, 200}, // the lower ngũ linh
        {"2C 3H 4D 5S 6S", "2S 3D 4C 5H AS", Outcome::Loss, -200},
        {"KC QD", "2S 3D 4C 5H AS", Outcome::Loss, -200},
        {"AS KH", "2S 3D 4C 5H AS", Outcome::Win, 100},  // xì lát over ngũ linh
    };
    for (const SettleCase& c : cases) {
        const Hand player = hand(c.player);
        const Hand dealer = hand(c.dealer);
        EXPECT_EQ(settle(player, dealer), c.outcome) << c.player << " vs " << c.dealer;
        EXPECT_EQ(payout(player, dealer, 100), c.payout) << c.player << " vs " << c.dealer;
    }
}

TEST(XiDachRules, BotsHitBelowFifteen)
{
    EXPECT_TRUE(botHits(hand("KS 4D")));
    EXPECT_FALSE(botHits(hand("KS 5D")));
    EXPECT_FALSE(botHits(hand("AS KD")));
    EXPECT_FALSE(botHits(hand("2S 3D 4C 2H 2C"))); // five cards
    EXPECT_TRUE(botHits(hand("2S 3D 4C 2H")));
}

} // namespace
} // namespace games::cards::xidach::rules
