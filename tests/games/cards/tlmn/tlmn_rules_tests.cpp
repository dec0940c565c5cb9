// Tiến lên's rules: classifying, beating, chops and the lowest answer of a hand.
#include "games/cards/tlmn/tlmn_rules.h"

#include "tests/games/cards/common/card_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace games::cards::tlmn::rules {
namespace {

using testsupport::cards;

Combo combo(const std::string& text)
{
    return classify(cards(text));
}

TEST(TlmnRules, CardOrderIsRankThenSuit)
{
    EXPECT_EQ(cardPower(kThreeOfSpades), 0);
    EXPECT_EQ(cards("3S").front(), kThreeOfSpades);
    EXPECT_EQ(cardPower(cards("2H").front()), 51);
    const char* ascending[] = {"3S", "3C", "3D", "3H", "4S", "TH", "JS", "KH", "AS", "AH", "2S", "2H"};
    for (size_t i = 1; i < std::size(ascending); ++i)
        EXPECT_LT(cardPower(cards(ascending[i - 1]).front()), cardPower(cards(ascending[i]).front()))
            << ascending[i - 1] << " < " << ascending[i];
    EXPECT_TRUE(isTwo(40)); // the two of hearts
    EXPECT_FALSE(isTwo(0));
    EXPECT_FALSE(isTwo(52));
    EXPECT_EQ(cardName(2), "3bích");
    EXPECT_EQ(cardName(13), "A tép");
    EXPECT_EQ(cardName(51), "K cơ");
}

struct ClassifyCase {
    const char* cards;
    Kind kind;
    const char* top;
};

TEST(TlmnRules, Classifies)
{
    const ClassifyCase cases[] = {
        {"7D", Kind::Single, "7D"},
        {"9S 9H", Kind::Pair, "9H"},
        {"2C 2D", Kind::Pair, "2D"},
        {"KS KC KH", Kind::Triple, "KH"},
        {"5S 5C 5D 5H", Kind::Quad, "5H"},
        {"3S 4C 5D", Kind::Straight, "5D"},
        {"5D 3S 4C", Kind::Straight, "5D"}, // any order
        {"TS JS QS KD AC", Kind::Straight, "AC"},
        {"3S 3C 4D 4H 5S 5C", Kind::PairRun, "5C"},
        {"8S 8C 9D 9H TS TC JD JH", Kind::PairRun, "JH"},
        {"QS QC KD KH AS AC", Kind::PairRun, "AC"},
        // Not combinations.
        {"", Kind::Invalid, nullptr},
        {"3S 4S", Kind::Invalid, nullptr},
        {"3S 4S 6S", Kind::Invalid, nullptr},
        {"KS AS 2S", Kind::Invalid, nullptr}, // a straight never holds a two
        {"AS 2S 3S", Kind::Invalid, nullptr}, // nor wraps round
        {"3S 3C 4D 4H", Kind::Invalid, nullptr}, // two pairs are no run
        {"3S 3C 4D 4H 6S 6C", Kind::Invalid, nullptr},
        {"KS KC AD AH 2S 2C", Kind::Invalid, nullptr},
        {"3S 3C 3D 4H 4S 4C", Kind::Invalid, nullptr},
    };
    for (const ClassifyCase& c : cases) {
        SCOPED_TRACE(c.cards);
        const Combo got = combo(c.cards);
        EXPECT_EQ(got.kind, c.kind);
        if (c.top) {
            EXPECT_EQ(got.top, cards(c.top).front());
        }
    }
}

TEST(TlmnRules, RefusesBadIds)
{
    const std::vector<std::vector<int>> bad = {{-1}, {52}, {5, 5}, {127}};
    for (const auto& set : bad)
        EXPECT_FALSE(classify(set).valid());
}

struct BeatCase {
    const char* play;
    const char* table;
    bool beats;
    const char* chop; // the special name, "" for none
};

TEST(TlmnRules, Beats)
{
    const BeatCase cases[] = {
        {"4S", "3H", true, ""},
        {"3H", "3D", true, ""},
        {"3D", "3H", false, ""},
        {"2S", "AH", true, ""},
        {"9S 9H", "9C 9D", true, ""}, // the higher top decides
        {"9C 9D", "9S 9H", false, ""},
        {"4S 5S 6S", "3H 4H 5H", true, ""},
        {"4S 5S 6S 7S", "3H 4H 5H", false, ""}, // a different size never beats
        {"3S 4S 5S", "3H 4H 5H", false, ""},
        {"9S", "9S 9H", false, ""},
        {"KS KC KD", "QH QS QD", true, ""},
        // Chops of a two.
        {"3S 3C 4D 4H 5S 5C", "2H", true, "3_sequence_pair"},
        {"6S 6C 6D 6H", "2H", true, "quad_pair"},
        {"3S 3C 4D 4H 5S 5C 6D 6H", "2S", true, "4_sequence_pair"},
        {"3S 3C 4D 4H 5S 5C", "AH", false, ""}, // only a two is chopped
        // A pair of twos falls to four of a kind and four pairs, not three pairs.
        {"6S 6C 6D 6H", "2S 2H", true, "quad_pair"},
        {"3S 3C 4D 4H 5S 5C 6D 6H", "2S 2H", true, "4_sequence_pair"},
        {"3S 3C 4D 4H 5S 5C", "2S 2H", false, ""},
        // Chop over chop.
        {"6S 6C 6D 6H", "9S 9C TD TH JS JC", true, "quad_pair"},
        {"3S 3C 4D 4H 5S 5C 6D 6H", "KS KC KD KH", true, "4_sequence_pair"},
        {"9S 9C TD TH JS JC", "6S 6C 6D 6H", false, ""},
        {"7S 7C 7D 7H", "6S 6C 6D 6H", true, ""},
        {"4S 4C 5D 5H 6S 6H", "3S 3C 4D 4H 5S 5C", true, ""},
        // Anything valid opens an empty table; nothing invalid ever beats.
        {"3S", "", true, ""},
        {"3S 5S", "", false, ""},
    };
    for (const BeatCase& c : cases) {
        SCOPED_TRACE(std::string(c.play) + " on " + c.table);
        const Combo play = combo(c.play);
        const Combo table = combo(c.table);
        EXPECT_EQ(beats(play, table), c.beats);
        EXPECT_EQ(chopName(play, table), c.chop);
    }
}

struct LowestCase {
    const char* hand;
    const char* table;
    const char* answer; // "" when the hand holds none
};

TEST(TlmnRules, LowestBeating)
{
    const LowestCase cases[] = {
        {"3S 5D 9H 2S", "4C", "5D"},
        {"3S 5D 9H 2S", "9H", "2S"},
        {"3S 5D", "2C", ""},
        {"7S 7H 7C 9S 9D", "6S 6H", "7S 7C"},    // the lowest pair, kept low besides its top
        {"7S 7D 9S 9D", "7C 7H", "9S 9D"},
        {"7S 7C 7D 7H", "7C 7D", "7S 7H"},       // the lowest top that beats, then the lowest partner
        {"3S 4S 5S 6S 7D", "3H 4H 5H", "4S 5S 6S"},
        {"3S 4S 5H 5S", "3C 4C 5C", "3S 4S 5H"},
        {"QS KS AS 2S", "JH QH KH", "QS KS AS"},
        {"KS AS 2S", "JH QH KH", ""},
        // Against a two: a higher two first, a chop only when there is none.
        {"2H 6S 6C 6D 6H", "2S", "2H"},
        {"6S 6C 6D 6H 3S 3C 4D 4H 5S 5C", "2S", "3S 3C 4D 4H 5S 5C"},
        {"6S 6C 6D 6H 9S", "2S 2C", "6S 6C 6D 6H"},
        {"3S 3C 4D 4H 5S 5C", "2S 2C", ""},
        {"3S 3C 4D 4H 5S 5C 6S 6C", "KS KC KD KH", "3S 3C 4D 4H 5S 5C 6S 6C"},
        {"", "3S", ""},
        {"3S", "", ""}, // an empty table is led, not beaten
    };
    for (const LowestCase& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " against " + c.table);
        const std::optional<Combo> got = lowestBeating(cards(c.hand), combo(c.table));
        if (std::string(c.answer).empty()) {
            EXPECT_FALSE(got.has_value());
            continue;
        }
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, combo(c.answer));
    }
}

TEST(TlmnRules, LowestBeatingSkipsBadAndRepeatedIds)
{
    // The ten of spades twice is one card, so no pair of tens.
    const std::vector<int> hand = {-3, 60, 9, 9};
    const auto got = lowestBeating(hand, classify(std::vector<int>{8}));
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->cards, std::vector<int>{9});
    EXPECT_FALSE(lowestBeating(hand, classify(std::vector<int>{21, 8})).has_value());
}

TEST(TlmnRules, LowestCardAndFirstTurn)
{
    EXPECT_EQ(lowestCard(cards("9H 3D 2S 3C")), cards("3C").front());
    EXPECT_EQ(lowestCard({}), -1);
    EXPECT_TRUE(meetsFirstTurn(combo("3S 4S 5S"), kThreeOfSpades));
    EXPECT_FALSE(meetsFirstTurn(combo("3C 4S 5S"), kThreeOfSpades));
    EXPECT_TRUE(meetsFirstTurn(combo("3C"), -1));
}

TEST(TlmnRules, SimplePlayLeadsLowAnswersLowOrPasses)
{
    const struct {
        const char* hand;
        const char* last;
        const char* play; // empty: a pass
    } cases[] = {
        {"9H 3D 2S 3C", "", "3C"},
        {"9H 3D 2S 3C", "8S", "9H"},
        {"9H 9D 2S 3C", "8S 8C", "9D 9H"},
        {"9H 3D 4S 3C", "2H", ""},
        {"", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(simplePlay(cards(c.hand), cards(c.last)), cards(c.play)) << c.hand << " | " << c.last;
}

} // namespace
} // namespace games::cards::tlmn::rules
