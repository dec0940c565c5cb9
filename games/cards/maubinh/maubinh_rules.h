#pragma once

// The rules of Mậu binh on card ids alone: what each of the three bands ("chi") of an
// arrangement is worth, the order the bands must keep (else the hand is fouled, "Binh lủng"),
// the hands that win at once, the band-by-band comparison of two players and a simple
// player's arrangement. Plain C++, shared by the table and the demo server.
//
//   const Arrangement a = checkArrangement(bands);   // names, values, fouled
//   const PairResult r = comparePlayers(mine, theirs);

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace games::cards::maubinh::rules {

inline constexpr int kDeckSize = 52;
inline constexpr int kHandSize = 13;
inline constexpr int kBands = 3;
// Bands 0 and 1 hold five cards, band 2 three.
inline constexpr std::array<int, kBands> kBandSizes{5, 5, 3};

// Names as the labels show them.
inline constexpr std::string_view kFouled = "Lủng";
inline constexpr std::string_view kHandFouled = "Binh lủng";
inline constexpr std::string_view kHighCard = "Mậu thầu";
inline constexpr std::string_view kFlush = "Thùng";
inline constexpr std::string_view kStraight = "Sảnh";

enum Category : int {
    HighCard = 0,
    Pair = 1,
    TwoPairs = 2,
    Triple = 3,
    Straight = 4,
    Flush = 5,
    FullHouse = 6,
    Quads = 7,
    StraightFlush = 8,
};

// A card's rank number for these rules: 2..10 are 1..9, J 10, Q 11, K 12 and the ace 13.
// -1 for an id that is no card.
int rankNumber(int card);

// One band's worth: the category's name and a value that grows with the band's strength
// (C * 10^10 + k1 * 10^8 + k2 * 10^6 + k3 * 10^4 + k4 * 100 + k5). A three-card flush or
// straight also carries its worth as a plain hand, which it counts as unless all three bands
// are flushes (or all straights).
struct BandResult {
    std::string name;
    std::int64_t value = 0;
    std::int64_t plainValue = -1;
    int category = HighCard;
    bool operator==(const BandResult&) const = default;
};

// Five or three cards; any other count (or a bad or repeated id) is "Lủng" with value 0.
// A-2-3-4-5 counts as the lowest straight, and of one suit as the lowest straight flush.
BandResult evaluateBand(std::span<const int> cards);

using Bands = std::array<std::vector<int>, kBands>;

// The three bands named in order: band 2's three-card flush or straight keeps its name only
// when bands 0 and 1 carry that same name; a band stronger than the band before it (equal is
// allowed), or a band of the wrong size, fouls the whole hand.
struct Arrangement {
    std::array<std::string, kBands> names;
    std::array<std::int64_t, kBands> values{-1, -1, -1};
    bool fouled = false;
    // The first band found out of order (or of a wrong size); -1 when none.
    int foulBand = -1;
};
Arrangement checkArrangement(const Bands& bands);

// Splits 13 cards in band order (5, 5, 3) into bands; fewer cards leave the last bands short.
Bands bandsOf(std::span<const int> thirteen);
std::vector<int> flatten(const Bands& bands);

// The hands that win at once, strongest first; None for an ordinary hand. The codes are the
// names the server sends ("SixPair" ...); a fouled arrangement wins nothing by its bands.
enum class InstantWin { None, FullStraightFlush, FullStraight, FivePairAndATriple, SixPair, AllFlush, AllStraight };
InstantWin instantWinOf(const Bands& bands);
std::string_view instantWinCode(InstantWin win);

// One player against another, band by band, from the first player's side: +1 for a band won,
// -1 lost, 0 equal. Winning all three bands ("win3band") doubles the pair: a bonus of 3 more.
// A fouled hand loses every band to a sound one (two fouled hands draw); an instant win takes
// kInstantChi from an ordinary hand and no bands are compared (two instant wins: the stronger
// takes it, equal ones draw).
inline constexpr int kSweepBonus = 3;
inline constexpr int kInstantChi = 6;
struct PairResult {
    // Empty when an instant win decided the pair.
    std::vector<int> bandPoints;
    int bonus = 0;
    std::string title; // "win3band", "lost3band" or empty
    int total() const;
};
PairResult comparePlayers(const Bands& first, const Bands& second);

// A simple player's arrangement of 13 cards: the strongest five it can make, then the strongest
// five of the rest, then the last three, moved about when needed so it never fouls.
Bands simpleArrangement(std::span<const int> thirteen);

// "K cơ|2 tép|" style text of a band, the last card first, for logs.
std::string cardListText(std::span<const int> cards);

} // namespace games::cards::maubinh::rules
