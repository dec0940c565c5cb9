// Mậu binh's rules: each band's category and value, the order of the three bands, the hands
// that win at once, the comparison of two players and the simple player's arrangement.
#include "games/cards/maubinh/maubinh_rules.h"

#include "tests/games/cards/common/card_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace games::cards::maubinh::rules {
namespace {

using testsupport::cards;

// Builds each band straight from its own text with no check on size, so a case can hold a band of
// the wrong length. Passing the same cards through bandsOf would refill the bands from the front
// and hide the gap.
Bands bands(const char* b0, const char* b1, const char* b2)
{
    return {cards(b0), cards(b1), cards(b2)};
}

struct BandCase {
    const char* cards;
    const char* name;
    // The category times 10^10, then five two-digit places for ranks, counted from 2 as 1 up to
    // the ace as 13. Plain number order is therefore band order: a K-J-8-5-2 flush reads
    // 5|12|10|07|04|01, which is 51210070401.
    std::int64_t value;
    // The worth with the straight or flush ignored. Rows that leave it out expect -1, meaning the
    // band has no second worth.
    std::int64_t plain = -1;
};

TEST(MaubinhRules, EveryCategoryOfFiveCardsHasItsNameAndValue)
{
    // Groups come before kickers whatever the order of the cards: 5-5-9-9-K gives
    // 2|08|04|12|00|00, the higher pair first. A straight is ranked by its top card alone, so
    // A-2-3-4-5 counts as 4 (the five) and stays below 2-3-4-5-6 with 5.
    const BandCase cases[] = {
        {"TH JH QH KH AH", "Thùng phá sảnh", 80000000013},
        {"9S TS JS QS KS", "Thùng phá sảnh", 80000000012},
        // The ace low: of one suit the lowest straight flush, mixed the lowest straight.
        {"AS 2S 3S 4S 5S", "Thùng phá sảnh", 80000000004},
        {"2D 3D 4D 5D 6D", "Thùng phá sảnh", 80000000005},
        {"AS 2C 3D 4H 5S", "Sảnh", 40400000000},
        {"2S 3C 4D 5H 6S", "Sảnh", 40500000000},
        {"5S 6C 7D 8H 9S", "Sảnh", 40800000000},
        {"7S 7C 7D 7H KD", "Tứ quý", 70600000012},
        {"2S AS AC AD AH", "Tứ quý", 71300000001},
        {"3S 3C 3D KH KD", "Cù lũ", 60212000000},
        {"3S 3C KD KH KS", "Cù lũ", 61202000000},
        {"2C 5C 8C JC KC", "Thùng", 51210070401},
        {"8S 8C 8D KH 3S", "Sám cô", 30700120002},
        {"5S 5C 9D 9H KS", "Thú", 20804120000},
        {"5S 5C 6D 9H 9S", "Thú", 20804050000},
        {"2S 5C 5D 9H 9S", "Thú", 20804010000},
        {"AS AC KD 7H 2S", "Đôi", 11312060100},
        {"AS JC 9D 5H 3S", "Mậu thầu", 1310080402},
        // Not a band: a wrong count, a repeated card.
        {"AS JC 9D 5H", "Lủng", 0},
        {"AS JC 9D 5H 5H", "Lủng", 0},
        {"", "Lủng", 0},
    };
    for (const BandCase& c : cases) {
        const BandResult r = evaluateBand(cards(c.cards));
        EXPECT_EQ(r.name, c.name) << c.cards;
        EXPECT_EQ(r.value, c.value) << c.cards;
        // Five cards never carry a plain worth, not even a straight or a flush; only three-card
        // bands do.
        EXPECT_EQ(r.plainValue, -1) << c.cards;
    }
}

TEST(MaubinhRules, ThreeCardBandsAndTheirPlainWorth)
{
    // A three-card straight or flush leaves the leading rank places at zero and writes its ranks
    // at the low end, as in 4|00|00|00|00|08 for 7-8-9. Its plain worth is the high-card value of
    // the same cards, 08|07|06|00|00. Triples and pairs use the usual places and have no plain
    // worth.
    const BandCase cases[] = {
        {"7S 8C 9D", "Sảnh", 40000000008, 807060000},
        {"QS KC AD", "Sảnh", 40000000013, 1312110000},
        {"AS 2C 3D", "Mậu thầu", 1302010000}, // A-2-3 is no straight
        {"2H 5H 9H", "Thùng", 50000080401, 804010000},
        {"4S 4C 4D", "Sám cô", 30300000000},
        {"6S 6C KD", "Đôi", 10512000000},
        {"6S KC KD", "Đôi", 11205000000},
        {"2S 7C KD", "Mậu thầu", 1206010000},
    };
    for (const BandCase& c : cases) {
        const BandResult r = evaluateBand(cards(c.cards));
        EXPECT_EQ(r.name, c.name) << c.cards;
        EXPECT_EQ(r.value, c.value) << c.cards;
        EXPECT_EQ(r.plainValue, c.plain) << c.cards;
    }
    // Under any five-card band of the same name.
    EXPECT_LT(evaluateBand(cards("QS KC AD")).value, evaluateBand(cards("AS 2C 3D 4H 5S")).value);
    // 50000080401 against 50604030201: the empty leading place keeps even a nine-high flush of
    // three below a seven-high flush of five.
    EXPECT_LT(evaluateBand(cards("2H 5H 9H")).value, evaluateBand(cards("2C 3C 4C 5C 7C")).value);
}

struct ArrangementCase {
    const char* what;
    Bands bands;
    bool fouled;
    // Index of the band that breaks the order or is no band at all; -1 when the arrangement
    // stands.
    int foulBand;
    std::array<const char*, 3> names; // as far as they were named
    std::int64_t lastValue;           // the value of the last band named
};

TEST(MaubinhRules, TheBandsMustNotGrowStrongerAndBandTwoCountsPlainUnlessAllThreeMatch)
{
    // Band 0 must be the strongest, and equal values are allowed. In the first row 7-8-9 as a
    // straight would be 40000000008 and beat the two pairs at 20804120000, but it counts plain as
    // 807060000, so the order holds. In the row of kings over queens, 11203000000 exceeds
    // 11108040200 and band 2 is the foul.
    const ArrangementCase cases[] = {
        {"a straight in band 2 under a straight and two pairs is plain",
         bands("2S 3C 4D 5H 6S", "5S 5C 9D 9H KS", "7S 8C 9C"), false, -1, {"Sảnh", "Thú", "Mậu thầu"}, 807060000},
        {"three straights keep the name",
         bands("9S TC JD QH KS", "2C 3D 4H 5S 6C", "7S 8C 9C"), false, -1, {"Sảnh", "Sảnh", "Sảnh"}, 40000000008},
        {"three flushes keep the name",
         bands("AS KS 9S 5S 3S", "AH TH 8H 4H 2H", "9C 7C 6C"), false, -1, {"Thùng", "Thùng", "Thùng"}, 50000080605},
        {"a straight flush in band 0 is no flush for band 2",
         bands("9S TS JS QS KS", "AH TH 8H 4H 2H", "9C 7C 6C"), false, -1, {"Thùng phá sảnh", "Thùng", "Mậu thầu"}, 806050000},
        {"a full house under a flush fouls",
         bands("2C 5C 8C JC KC", "3S 3C 3D KH KD", "4S 7H 9D"), true, 1, {"Thùng", "Cù lũ", ""}, 60212000000},
        {"equal high cards in two suits are in order",
         bands("AS JC 9D 5H 3S", "AC JD 9H 5S 3C", "2S 7C KD"), false, -1, {"Mậu thầu", "Mậu thầu", "Mậu thầu"}, 1206010000},
        {"kings in band 2 over queens in band 1 foul",
         bands("AS AC 7D 7H 2S", "QS QC 9D 5H 3S", "KS KC 4D"), true, 2, {"Thú", "Đôi", "Đôi"}, 11203000000},
        {"the ace-low straight flush over four of a kind is in order",
         bands("AS 2S 3S 4S 5S", "7S 7C 7D 7H KD", "9C JD QH"), false, -1, {"Thùng phá sảnh", "Tứ quý", "Mậu thầu"}, 1110080000},
        {"a short band fouls",
         bands("AS 2S 3S 4S 5S", "7S 7C 7D 7H", "9C JD QH"), true, 1, {"Thùng phá sảnh", "Lủng", ""}, 0},
    };
    for (const ArrangementCase& c : cases) {
        const Arrangement a = checkArrangement(c.bands);
        EXPECT_EQ(a.fouled, c.fouled) << c.what;
        EXPECT_EQ(a.foulBand, c.foulBand) << c.what;
        // Only the bands up to the foul are compared, since the rows give no expectation for those
        // after it. Without a foul all three are checked.
        const int named = c.fouled ? c.foulBand : 2;
        for (int i = 0; i <= named; ++i)
            EXPECT_EQ(a.names[std::size_t(i)], c.names[std::size_t(i)]) << c.what << " band " << i;
        EXPECT_EQ(a.values[std::size_t(named)], c.lastValue) << c.what;
    }
}

TEST(MaubinhRules, InstantWins)
{
    struct Case {
        const char* what;
        Bands bands;
        InstantWin win;
        const char* code;
    };
    // Several hands fit more than one win, so the rows also fix which goes first: A to K across
    // the bands is three straights too, yet must give FullStraight. Pairs are counted over all
    // thirteen cards, so four aces with pairs of 3, 4, 5 and 6 make six. They ignore band order,
    // as the three sixes in band 2 show, while three flushes need it.
    const Case cases[] = {
        {"thirteen ranks", bands("AS 2C 3D 4H 5S", "6C 7D 8H 9S TC", "JD QH KS"), InstantWin::FullStraight, "FullStraight"},
        {"thirteen ranks of one suit", bands("AH 2H 3H 4H 5H", "6H 7H 8H 9H TH", "JH QH KH"), InstantWin::FullStraightFlush,
         "FullStraightFlush"},
        {"six pairs", bands("AS AC 2D 2H 3S", "3C 4D 4H 5S 5C", "6D 6H 7S"), InstantWin::SixPair, "SixPair"},
        {"four of a kind counts as two pairs", bands("AS AC AD AH 3S", "3C 4D 4H 5S 5C", "6D 6H 7S"), InstantWin::SixPair,
         "SixPair"},
        {"five pairs and a triple", bands("AS AC 2D 2H 3S", "3C 4D 4H 5S 5C", "6D 6H 6S"), InstantWin::FivePairAndATriple,
         "FivePairAndATriple"},
        {"three flushes", bands("AS KS 9S 5S 3S", "AH TH 8H 4H 2H", "9C 7C 6C"), InstantWin::AllFlush, "AllFlush"},
        {"three straights", bands("9S TC JD QH KS", "4S 5C 6D 7H 8S", "2C 3D 4H"), InstantWin::AllStraight, "AllStraight"},
        {"three flushes out of order win nothing", bands("AH TH 8H 4H 2H", "AS KS 9S 5S 3S", "9C 7C 6C"), InstantWin::None, ""},
        {"an ordinary hand", bands("AS AC 7D 7H 2S", "QS QC 9D 5H 3S", "KS 8C 4D"), InstantWin::None, ""},
        {"twelve cards", bands("AS 2C 3D 4H 5S", "6C 7D 8H 9S TC", "JD QH"), InstantWin::None, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(instantWinOf(c.bands), c.win) << c.what;
        EXPECT_EQ(instantWinCode(instantWinOf(c.bands)), c.code) << c.what;
    }
}

TEST(MaubinhRules, TwoPlayersCompareBandByBand)
{
    const Bands strong = bands("7S 7C 7D 7H KD", "2C 5C 8C JC KC", "AS AC 4D");
    const Bands middling = bands("AD AH 9D 9H 2S", "QS QC 9S 5H 3S", "KS 8H 4C");
    const Bands mixed = bands("2S 3C 4D 5H 6S", "TS TC 8D 7H 3D", "9C 6H 2D");
    const Bands fouled = bands("QS QC 9S 5H 3S", "AD AH 9D 9H 2S", "KS 8H 4C");
    const Bands otherFoul = bands("3H 5D 7C 9C JC", "TS TC 8D 6H 3D", "JS JH 2D");
    const Bands dragon = bands("AS 2C 3D 4H 5S", "6C 7D 8H 9S TC", "JD QH KS");
    struct Case {
        const char* what;
        Bands first;
        Bands second;
        // One entry a band, 1, 0 or -1 from the first player's side; empty when an instant win
        // settles the pair.
        std::vector<int> bandPoints;
        int bonus;
        const char* title;
        int total;
    };
    // The total is the band points plus the bonus: three bands won give 3 + 3 = 6, while 1, -1, -1
    // gives -1 with no bonus. The bonus needs all three bands to go one way. An instant win
    // replaces both parts with kInstantChi, even against a fouled hand.
    const Case cases[] = {
        {"every band won", strong, middling, {1, 1, 1}, 3, "win3band", 6},
        {"every band lost", middling, strong, {-1, -1, -1}, -3, "lost3band", -6},
        {"won, lost, won", mixed, middling, {1, -1, -1}, 0, "", -1},
        {"a fouled hand loses every band", fouled, middling, {-1, -1, -1}, -3, "lost3band", -6},
        {"two fouled hands draw", fouled, otherFoul, {0, 0, 0}, 0, "", 0},
        {"equal bands draw", middling, middling, {0, 0, 0}, 0, "", 0},
        {"an instant win compares no band", dragon, strong, {}, kInstantChi, "", kInstantChi},
        {"against an instant win", fouled, dragon, {}, -kInstantChi, "", -kInstantChi},
    };
    for (const Case& c : cases) {
        const PairResult r = comparePlayers(c.first, c.second);
        EXPECT_EQ(r.bandPoints, c.bandPoints) << c.what;
        EXPECT_EQ(r.bonus, c.bonus) << c.what;
        EXPECT_EQ(r.title, c.title) << c.what;
        EXPECT_EQ(r.total(), c.total) << c.what;
    }
    // Guards the fixtures: mixed must be in order for its points to come from the bands, and
    // otherFoul must be fouled for the draw to come from two fouls.
    ASSERT_FALSE(checkArrangement(mixed).fouled);
    ASSERT_TRUE(checkArrangement(otherFoul).fouled);
}

TEST(MaubinhRules, TheSimplePlayerNeverFoulsAndKeepsItsCards)
{
    // A fixed seed, so a failing deal number can be reproduced by running again with the same
    // library.
    std::mt19937 random(7);
    std::vector<int> deck(kDeckSize);
    for (int i = 0; i < kDeckSize; ++i)
        deck[std::size_t(i)] = i;
    for (int deal = 0; deal < 300; ++deal) {
        std::shuffle(deck.begin(), deck.end(), random);
        const std::vector<int> hand(deck.begin(), deck.begin() + kHandSize);
        const Bands arranged = simpleArrangement(hand);
        ASSERT_FALSE(checkArrangement(arranged).fouled) << "deal " << deal;
        // Arranging changes the order of the cards, so both lists are sorted first; equality then
        // means that no card was lost, added or doubled.
        std::vector<int> a = flatten(arranged);
        std::vector<int> b = hand;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        ASSERT_EQ(a, b) << "deal " << deal;
    }
    // Its top band is the strongest five of the hand.
    const Bands quads = simpleArrangement(cards("7S 2C 7C 9D 7D JH 7H 3S 4C KD QH 5S 8C"));
    // The four sevens are scattered through the hand, so finding them takes a search and not a
    // split in the given order.
    EXPECT_EQ(evaluateBand(quads[0]).name, "Tứ quý");
}

TEST(MaubinhRules, SplitsAndTexts)
{
    const std::vector<int> all = cards("AS 2C 3D 4H 5S 6C 7D 8H 9S TC JD QH KS");
    const Bands b = bandsOf(all);
    EXPECT_EQ(b[0].size(), 5u);
    EXPECT_EQ(b[1].size(), 5u);
    EXPECT_EQ(b[2], cards("JD QH KS"));
    EXPECT_EQ(flatten(b), all);
    // Bands fill from the front: two cards go to band 0 and the later ones stay empty.
    EXPECT_EQ(bandsOf(cards("AS 2C"))[1].size(), 0u);
    // The last card first.
    EXPECT_EQ(cardListText(std::vector<int>{0, 14}), "2tép|Abích|");
    // An id is thirteen times the suit plus the rank from the ace as 0, so 51 = 3 * 13 + 12 is a
    // king. An id outside the deck prints as "?" but keeps its place.
    EXPECT_EQ(cardListText(std::vector<int>{51, 9, 60}), "?60|10bích|Kcơ|");
    // The ace has id rank 0 but the highest number, 13; an id past the deck gives -1.
    EXPECT_EQ(rankNumber(0), 13);
    EXPECT_EQ(rankNumber(1), 1);
    EXPECT_EQ(rankNumber(52), -1);
}

} // namespace
} // namespace games::cards::maubinh::rules
