#pragma once

// The rules of Tiến lên miền nam on card ids alone: what a set of cards is, what beats what,
// and the lowest answer a hand holds. Plain C++, shared by the table and the demo server.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace games::cards::tlmn::rules {

inline constexpr int kDeckSize = 52;
inline constexpr int kHandSize = 13;
// The three of spades: the lowest card of the deck.
inline constexpr int kThreeOfSpades = 2;

// A card's rank in play order: 0 for the three ... 11 for the ace, 12 for the two.
int playRank(int card);
// Rank first, then suit (spades, clubs, diamonds, hearts): 0 (three of spades) .. 51 (two of hearts).
int cardPower(int card);
bool isTwo(int card);
bool isValidCard(int card);

enum class Kind {
    Invalid,
    Single,
    Pair,
    Triple,
    Quad,     // four of a kind
    Straight, // three or more consecutive ranks, no two
    PairRun,  // three or more consecutive pairs, no two
};

struct Combo {
    Kind kind = Kind::Invalid;
    // The cards, lowest power first.
    std::vector<int> cards;
    // The highest card, which decides between two combinations of the same kind and size.
    int top = -1;

    bool valid() const { return kind != Kind::Invalid; }
    int size() const { return int(cards.size()); }
    bool operator==(const Combo&) const = default;
};

// Invalid for an empty set, a bad id, a repeated card or cards that form no combination.
Combo classify(std::span<const int> cards);

// Whether `play` may be laid on `table` (a valid play on an empty table: pass an invalid one).
bool beats(const Combo& play, const Combo& table);

// The name of the special beat when `play` beats `table` by a chop ("3_sequence_pair",
// "4_sequence_pair", "quad_pair"), empty otherwise.
std::string_view chopName(const Combo& play, const Combo& table);

// The lowest combination of `hand` that beats `table`: the same kind first (lowest top, then
// the lowest cards besides it), a chop only when nothing of that kind does. Nothing when the
// hand holds no answer or `table` is empty.
std::optional<Combo> lowestBeating(std::span<const int> hand, const Combo& table);

// The hand's lowest card, or -1 for an empty hand.
int lowestCard(std::span<const int> hand);

// A simple player's move: its lowest card when it leads (`lastPlay` empty), else the lowest
// answer to `lastPlay`; empty for a pass.
std::vector<int> simplePlay(std::span<const int> hand, std::span<const int> lastPlay);

// The first play of the first match must hold the lowest card dealt (the three of spades when
// four play); `mustHold` -1 means no such rule.
bool meetsFirstTurn(const Combo& play, int mustHold);

// "A " style names for logs: rank text then suit name.
std::string cardName(int card);

} // namespace games::cards::tlmn::rules
