// The poker tables' hand names and values on card ids.
#include "games/cards/xito_poker/poker_hands.h"

#include "tests/games/cards/common/card_text.h"

#include <gtest/gtest.h>

namespace games::cards::xito_poker::hands {
namespace {

using testsupport::cards;

struct NameCase {
    const char* hand;
    const char* name;
};

TEST(PokerHands, NamesEveryHandFromNoCardToFive)
{
    const NameCase cases[] = {
        {"", "Mậu thầu"},
        {"KH", "Mậu thầu"},
        {"7S 7H", "Đôi"},
        {"7S 7H 7D", "Sám cô"},
        {"2C 9S 9H 9D", "Sám cô"},
        {"AS AC AD AH", "Tứ"},
        {"KS KH 4D 4C", "Thú"}, // two pairs of four cards
        {"KS QH 4D 2C", "Mậu thầu"},
        {"TH JH QH KH AH", "Thùng phá sảnh"},
        {"AD 2D 3D 4D 5D", "Thùng phá sảnh"}, // ace to five of one suit is a straight flush too
        {"9S 9C 9D 9H 2S", "Tứ quý"},
        {"KS KC KD 4H 4S", "Cù lũ"},
        {"4H 4S KS KC KD", "Cù lũ"},
        {"2C 7C 9C JC KC", "Thùng"},
        {"TH JS QH KD AC", "Sảnh"},
        {"AS 2H 3D 4C 5S", "Sảnh"},
        {"KS AH 2D 3C 4S", "Mậu thầu"}, // no wrapping round the ace
        {"8S 8H 8D KC 2S", "Sám cô"},
        {"KS KH 4D 4C 9S", "Thú"},
        {"KS KH 4D 5C 9S", "Đôi"},
        {"2S 5H 9D JC KS", "Mậu thầu"},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(handName(cards(c.hand)), c.name) << c.hand;
}

TEST(PokerHands, BadIdsAndRepeatsAreLeftOutBeforeNaming)
{
    EXPECT_EQ(handName(std::vector<int>{7, 7}), "Mậu thầu");
    EXPECT_EQ(handName(std::vector<int>{7, 20, -1, 52, 99}), "Đôi");
    std::vector<int> flushWithJunk = cards("2C 7C 9C JC KC");
    flushWithJunk.push_back(60);
    EXPECT_EQ(handName(flushWithJunk), "Thùng");
}

TEST(PokerHands, ValuesRankKindsThenTheirCards)
{
    // Each hand beats the one before it.
    const char* ladder[] = {
        "2S 3H 4D 5C 7S",   // high card
        "AS KH QD JC 9S",   // a higher high card
        "2S 2H 4D 5C 7S",   // a pair
        "2S 2H AD KC QS",   // the same pair, better kickers
        "3S 3H 4D 5C 7S",   // a higher pair
        "3S 3H 4D 4C 2S",   // two pairs
        "3S 3H 5D 5C 2S",   // higher two pairs
        "3S 3H 3D 5C 2S",   // three
        "AS 2H 3D 4C 5S",   // the lowest straight
        "2S 3H 4D 5C 6S",   // a higher one
        "TS JH QD KC AS",   // the highest
        "2C 7C 9C JC KC",   // flush
        "3S 3H 3D 2C 2S",   // full house
        "2S 2H 2D 2C 3S",   // four
        "AD 2D 3D 4D 5D",   // straight flush, the lowest
        "TH JH QH KH AH",   // the highest
    };
    for (std::size_t i = 1; i < std::size(ladder); ++i) {
        const auto lower = cards(ladder[i - 1]);
        const auto higher = cards(ladder[i]);
        EXPECT_LT(best(lower).value, best(higher).value) << ladder[i - 1] << " < " << ladder[i];
    }
    // Suits never break a tie.
    EXPECT_EQ(best(cards("AS KH QD JC 9S")).value, best(cards("AH KD QC JS 9H")).value);
}

TEST(PokerHands, TheBestFiveOfSevenAndOpenHandsOfFewerCards)
{
    const Best seven = best(cards("2D 9H TH JH QH KH 2C"));
    EXPECT_EQ(seven.value.kind, Kind::StraightFlush);
    EXPECT_EQ(handName(seven.cards), "Thùng phá sảnh");
    EXPECT_EQ(seven.cards, cards("9H TH JH QH KH"));

    const Best full = best(cards("KS KC 4H 4S 4D KD 9C"));
    EXPECT_EQ(full.value.kind, Kind::FullHouse);
    EXPECT_EQ(full.value.ranks[0], 13) << "kings full beats fours full";

    // Two open cards of a stud hand: a pair beats any two singles.
    EXPECT_LT(best(cards("AS KH")).value, best(cards("2S 2H")).value);
    EXPECT_EQ(best(cards("AS AH AD")).value.kind, Kind::Three);
    EXPECT_EQ(best({}).value.kind, Kind::HighCard);
}

} // namespace
} // namespace games::cards::xito_poker::hands
